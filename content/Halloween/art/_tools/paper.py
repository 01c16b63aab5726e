"""Paper-Moon Theatre drawing kit for the Halloween backgrounds (art/bg).

Every shape is a cut-paper piece: a wobbly outline, a flat drop shadow 8 px down and
6 px right (#120A1A at 45 %), a 1.5 px lighter rim on the side facing the light and,
for planes, the fine paper grain.  Scenes are drawn in one world space (the 750x1334
SVG space, y down); a file is a crop of that space (its viewBox), so an overlay piece
cut from the same drawing as its background lines up with it exactly.
"""
import hashlib
import math
import random

INK, PLUM, AUB, GRAPE = '#120A1A', '#1E1030', '#3A1F4F', '#5E3A7A'
MOSS, SAGE, STONE, STONEL = '#2F4A3A', '#6F8F5E', '#4E5A5C', '#8A9A94'
PUMP, EMBER, GOLD, CREAM = '#F28C28', '#D9480F', '#FFC857', '#FFF1C9'
BONE, IVORY, JET = '#F2E8CF', '#EDE3C8', '#17121F'
MINT, LIME, BERRY = '#B9F3E4', '#9BE564', '#A4133C'
BRASS, BRASSL, COPPER = '#C9973A', '#F2CF7A', '#B8643A'
PGREEN, PPURPLE, PORANGE, PBONE = '#4FBF5A', '#8E4FC9', '#F28C28', '#F2E8CF'


def rng(*key):
    return random.Random(hashlib.md5(repr(key).encode()).hexdigest())


def f(v):
    return ('%.1f' % v).rstrip('0').rstrip('.')


def wobble(pts, amp=2.2, step=30, closed=True):
    """Scissor-cut outline: extra points every `step` px, pushed sideways by up to `amp`."""
    r = rng('w', [(round(x, 1), round(y, 1)) for x, y in pts], amp, step)
    out = []
    n = len(pts)
    for i in range(n if closed else n - 1):
        x0, y0 = pts[i]
        x1, y1 = pts[(i + 1) % n]
        L = math.hypot(x1 - x0, y1 - y0) or 1
        k = max(1, int(L / step))
        nx, ny = -(y1 - y0) / L, (x1 - x0) / L
        for j in range(k):
            t = j / k
            d = 0 if j == 0 else r.uniform(-amp, amp)
            out.append((x0 + (x1 - x0) * t + nx * d, y0 + (y1 - y0) * t + ny * d))
    if not closed:
        out.append(pts[-1])
    return out


def poly_d(pts, closed=True):
    s = 'M' + ' L'.join('%s %s' % (f(x), f(y)) for x, y in pts)
    return s + (' Z' if closed else '')


def smooth_d(pts, closed=True, t=0.5):
    """Closed Catmull-Rom curve through pts as cubic Beziers."""
    n = len(pts)
    s = 'M%s %s' % (f(pts[0][0]), f(pts[0][1]))
    rng_ = range(n) if closed else range(n - 1)
    for i in rng_:
        p0 = pts[(i - 1) % n] if closed or i > 0 else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if closed or i + 2 < n else pts[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) * t / 3, p1[1] + (p2[1] - p0[1]) * t / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * t / 3, p2[1] - (p3[1] - p1[1]) * t / 3)
        s += ' C%s %s %s %s %s %s' % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1]))
    return s + (' Z' if closed else '')


def circ(cx, cy, r, n=None, a0=0.0):
    n = n or max(10, int(r / 3))
    return [(cx + r * math.cos(a0 + 2 * math.pi * i / n), cy + r * math.sin(a0 + 2 * math.pi * i / n)) for i in range(n)]


def ell(cx, cy, rx, ry, n=None, a0=0.0, a1=2 * math.pi):
    n = n or max(12, int((rx + ry) / 5))
    full = abs(a1 - a0 - 2 * math.pi) < 1e-6
    m = n if full else n + 1
    return [(cx + rx * math.cos(a0 + (a1 - a0) * i / n), cy + ry * math.sin(a0 + (a1 - a0) * i / n)) for i in range(m)]


def rect(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def arch(x, y, w, h, n=10):
    """A round-topped arch, x,y top-left of its bounding box."""
    r = w / 2
    pts = [(x, y + h), (x, y + r)]
    for i in range(1, n):
        a = math.pi + math.pi * i / n
        pts.append((x + r + r * math.cos(a), y + r + r * math.sin(a)))
    pts += [(x + w, y + r), (x + w, y + h)]
    return pts


def star4(cx, cy, r):
    k = r * 0.22
    return [(cx, cy - r), (cx + k, cy - k), (cx + r, cy), (cx + k, cy + k), (cx, cy + r), (cx - k, cy + k), (cx - r, cy), (cx - k, cy - k)]


def tr(pts, dx=0, dy=0, s=1.0, ox=0, oy=0):
    return [(ox + (x - ox) * s + dx, oy + (y - oy) * s + dy) for x, y in pts]


class Canvas:
    def __init__(self, light=(-1.5, -1.5)):
        self.el = []
        self.defs = {}
        self.light = light

    def raw(self, s):
        self.el.append(s)

    def _grad(self, color, op, kind='r'):
        gid = 'g%s%s' % (color.strip('#'), str(op).replace('.', ''))
        if gid not in self.defs:
            self.defs[gid] = ('<radialGradient id="%s"><stop offset="0" stop-color="%s" stop-opacity="%s"/>'
                              '<stop offset="0.45" stop-color="%s" stop-opacity="%s"/>'
                              '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>'
                              % (gid, color, op, color, f(op * 0.4), color))
        return gid

    def grain_id(self):
        if 'grain' not in self.defs:
            self.defs['grain'] = ('<pattern id="grain" width="6" height="6" patternUnits="userSpaceOnUse">'
                                  '<circle cx="3" cy="3" r="0.6" fill="#F2E8CF" fill-opacity="0.05"/></pattern>')
        return 'grain'

    def d(self, d, fill, sh=True, rim=True, grain=False, op=None, extra=''):
        """One paper piece from a path string."""
        o = '' if op is None else ' fill-opacity="%s"' % f(op)
        if sh:
            dx, dy = (6, 8) if sh is True else sh
            self.el.append('<path d="%s" transform="translate(%s %s)" fill="#120A1A" fill-opacity="0.45"/>' % (d, dx, dy))
        if rim:
            self.el.append('<path d="%s" transform="translate(%s %s)" fill="#F2E8CF" fill-opacity="0.25"/>' % (d, f(self.light[0]), f(self.light[1])))
        self.el.append('<path d="%s" fill="%s"%s%s/>' % (d, fill, o, extra))
        if grain:
            self.el.append('<path d="%s" fill="url(#%s)"/>' % (d, self.grain_id()))

    def p(self, pts, fill, wob=2.2, step=30, smooth=False, **kw):
        pts = wobble(pts, wob, step) if wob else pts
        self.d(smooth_d(pts) if smooth else poly_d(pts), fill, **kw)

    def flat(self, pts, fill, op=None, wob=0, smooth=False):
        """A flat shade shape or detail: no shadow, no rim."""
        self.p(pts, fill, wob=wob, smooth=smooth, sh=False, rim=False, op=op)

    def glow(self, cx, cy, rx, ry, color, op=0.6):
        gid = self._grad(color, op)
        self.el.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#%s)"/>' % (f(cx), f(cy), f(rx), f(ry), gid))

    def line(self, pts, color, w, op=None, cap='round'):
        o = '' if op is None else ' stroke-opacity="%s"' % f(op)
        self.el.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="%s" stroke-linejoin="round"%s/>'
                       % (poly_d(pts, False), color, f(w), cap, o))

    def cline(self, pts, color, w, op=None):
        o = '' if op is None else ' stroke-opacity="%s"' % f(op)
        self.el.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"%s/>'
                       % (smooth_d(pts, False), color, f(w), o))

    def text(self, x, y, s, size, fill, weight='bold', op=None):
        o = '' if op is None else ' fill-opacity="%s"' % f(op)
        self.el.append('<text x="%s" y="%s" font-family="DejaVu Serif, serif" font-size="%s" font-weight="%s" fill="%s" text-anchor="middle"%s>%s</text>'
                       % (f(x), f(y), f(size), weight, fill, o, s))

    def group(self, fn, transform=None, op=None, clip=None):
        """Draw fn(self) inside a <g>."""
        attrs = ''
        if transform:
            attrs += ' transform="%s"' % transform
        if op is not None:
            attrs += ' opacity="%s"' % f(op)
        if clip:
            cid = 'c%d' % len(self.defs)
            self.defs[cid] = '<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, clip)
            attrs += ' clip-path="url(#%s)"' % cid
        self.el.append('<g%s>' % attrs)
        fn(self)
        self.el.append('</g>')

    def svg(self, w, h, vb, comment):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%s">\n<!-- %s -->\n<defs>%s</defs>\n%s\n</svg>\n'
                % (w, h, ' '.join(f(v) for v in vb), comment, ''.join(self.defs.values()), '\n'.join(self.el)))


OUT = None  # set by the generator: the art/bg directory


def write(name, w, h, vb, fn, comment, light=(-1.5, -1.5)):
    c = Canvas(light)
    fn(c)
    with open('%s/%s.svg' % (OUT, name), 'w') as fh:
        fh.write(c.svg(w, h, vb, comment))


def box(cx, cy, w, h):
    """viewBox of a design box (centre, size; origin bottom-left, y up) in the 750x1334 SVG space."""
    return (cx - w / 2, 1334 - cy - h / 2, w, h)


def world(name, fn, comment, light=(-1.5, -1.5)):
    write(name, 750, 1334, (0, 0, 750, 1334), fn, comment, light)


def piece(name, cx, cy, w, h, fn, comment, light=(-1.5, -1.5)):
    write(name, w, h, box(cx, cy, w, h), fn, comment, light)


def closeup(name, fn, comment, light=(-1.5, -1.5)):
    """A close-up picture: 660x820 shown at x 45..705, y 200..1020 of the design space."""
    write(name, 660, 820, (45, 314, 660, 820), fn, comment, light)
