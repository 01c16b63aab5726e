"""Drawing kit of the "Riso Love Letter" print for LoveStory's rooms and close-ups (art/bg).

The palette and the print are the ones of the item kit (art/items/_tools/kit.py): flat soy-ink fills on
cream paper, the coral/blush layer slipped 3 px right and 2 px down, halftone dots for shade, bare-paper
highlights, flat navy cast shadows at 18 %, and a navy line traced by hand on top with a small gap left open
at one corner of the big shapes.

Scenes are drawn in one world space (the 750x1334 SVG space, y down). A file is a crop of that space (its
viewBox), and every wobble is seeded by the shape's own points, so an overlay cut from the same drawing as
its background lines up with it to the pixel (paper grain and dots included: the patterns are anchored to
the world origin).
"""
import hashlib
import math
import random

PAPER, GRAIN, PSHADE = '#FFF4E4', '#E9D8C0', '#D9C3A5'
NAVY, NAVYSH = '#24324A', '#3B4B66'
CORAL, BLUSH, ROSE = '#F4736B', '#F7C6C7', '#D7263D'
TEAL, TEALL, MINT = '#2A9D8F', '#7CC6B6', '#A8DCCB'
SUN, HONEY, WOODSH = '#F6C453', '#D99A4E', '#A8683A'
VIOLET, LAVENDER = '#6C5B9E', '#B9AEDC'
LEMON, STRAWB, CHERRY, ORANGE, KIWI = '#F6D743', '#E8505B', '#B3123A', '#F39237', '#8DBF4C'

SHADE = {
    PAPER: PSHADE, PSHADE: WOODSH, GRAIN: PSHADE, NAVY: VIOLET, NAVYSH: NAVY, CORAL: ROSE, BLUSH: CORAL,
    ROSE: CHERRY, TEAL: NAVY, TEALL: TEAL, MINT: TEAL, SUN: HONEY, HONEY: WOODSH, WOODSH: NAVYSH,
    VIOLET: NAVY, LAVENDER: VIOLET, LEMON: HONEY, STRAWB: ROSE, CHERRY: NAVY, ORANGE: WOODSH, KIWI: TEAL,
}
SLIPPED = {CORAL, BLUSH}
SLIP = (3, 2)


def rng(*key):
    return random.Random(hashlib.md5(repr(key).encode()).hexdigest())


def f(v):
    return ('%.1f' % v).rstrip('0').rstrip('.')


# ---------------------------------------------------------------- point lists

def rect(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def rrect(x, y, w, h, r, n=4):
    r = min(r, w / 2, h / 2)
    pts = []
    for cx, cy, a0 in ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180)):
        for i in range(n + 1):
            a = math.radians(a0 + 90 * i / n)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def ell(cx, cy, rx, ry=None, n=None, a0=0.0, a1=2 * math.pi):
    ry = rx if ry is None else ry
    n = n or max(14, int((rx + ry) / 4))
    full = abs(a1 - a0 - 2 * math.pi) < 1e-6
    m = n if full else n + 1
    return [(cx + rx * math.cos(a0 + (a1 - a0) * i / n), cy + ry * math.sin(a0 + (a1 - a0) * i / n)) for i in range(m)]


def arch(x, y, w, h, n=12):
    r = w / 2
    pts = [(x, y + h), (x, y + r)]
    for i in range(1, n):
        a = math.pi + math.pi * i / n
        pts.append((x + r + r * math.cos(a), y + r + r * math.sin(a)))
    return pts + [(x + w, y + r), (x + w, y + h)]


def heart(cx, cy, w, h, n=28):
    """A heart (point down) filling a w x h box centred at cx, cy."""
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        pts.append((cx + x / 32 * w, cy + (y + 2.5) / 29 * h))
    return pts


def star(cx, cy, r1, r2, n=5, rot=-90):
    return [(cx + (r1 if i % 2 == 0 else r2) * math.cos(math.radians(rot + i * 180 / n)),
             cy + (r1 if i % 2 == 0 else r2) * math.sin(math.radians(rot + i * 180 / n))) for i in range(2 * n)]


def tr(pts, dx=0, dy=0, s=1.0, ox=0, oy=0):
    return [(ox + (x - ox) * s + dx, oy + (y - oy) * s + dy) for x, y in pts]


def rot(pts, cx, cy, deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in pts]


def bbox(pts):
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


def wobble(pts, amp=1.4, step=40, closed=True):
    """A hand-traced edge: a point every `step` px drifted sideways by up to `amp` (seeded by the points)."""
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
    n = len(pts)
    if n < 3:
        return poly_d(pts, closed)
    s = 'M%s %s' % (f(pts[0][0]), f(pts[0][1]))
    for i in (range(n) if closed else range(n - 1)):
        p0 = pts[(i - 1) % n] if closed or i > 0 else pts[0]
        p1, p2 = pts[i], pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if closed or i + 2 < n else pts[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) * t / 3, p1[1] + (p2[1] - p0[1]) * t / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * t / 3, p2[1] - (p3[1] - p1[1]) * t / 3)
        s += ' C%s %s %s %s %s %s' % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1]))
    return s + (' Z' if closed else '')


def open_outline(pts, gap=7.0):
    """The closed outline as an open line that stops `gap` px short of where it started."""
    x0, y0 = pts[0]
    x1, y1 = pts[-1]
    L = math.hypot(x0 - x1, y0 - y1)
    if L <= gap + 1:
        return pts[:-1]
    t = 1 - gap / L
    return pts + [(x1 + (x0 - x1) * t, y1 + (y0 - y1) * t)]


# ---------------------------------------------------------------- the canvas

class Canvas:
    def __init__(self):
        self.el = []
        self.defs = {}
        self.n = 0

    def raw(self, s):
        self.el.append(s)

    def uid(self, p):
        self.n += 1
        return '%s%d' % (p, self.n)

    def dots(self, color, deep=False, op=1.0):
        pid = 'd%s%s%s' % (color.strip('#'), 'D' if deep else 'L', f(op * 100))
        if pid not in self.defs:
            self.defs[pid] = ('<pattern id="%s" patternUnits="userSpaceOnUse" width="4" height="4" '
                              'patternTransform="rotate(45)"><circle cx="2" cy="2" r="%s" fill="%s" fill-opacity="%s"/>'
                              '</pattern>' % (pid, '1.8' if deep else '1.2', color, f(op)))
        return 'url(#%s)' % pid

    def hearts(self, color, op=0.25, size=10, gap=38):
        pid = 'h%s%s' % (color.strip('#'), size)
        if pid not in self.defs:
            hd = poly_d(heart(gap / 4, gap / 4, size, size * 0.9, 18))
            hd2 = poly_d(heart(gap * 3 / 4, gap * 3 / 4, size, size * 0.9, 18))
            self.defs[pid] = ('<pattern id="%s" patternUnits="userSpaceOnUse" width="%s" height="%s">'
                              '<path d="%s %s" fill="%s" fill-opacity="%s"/></pattern>' % (pid, gap, gap, hd, hd2, color, f(op)))
        return 'url(#%s)' % pid

    def grain(self):
        if 'grain' not in self.defs:
            self.defs['grain'] = ('<pattern id="grain" patternUnits="userSpaceOnUse" width="7" height="7">'
                                  '<rect x="3" y="3" width="1" height="1" fill="%s" fill-opacity="0.35"/>'
                                  '<rect x="0" y="6" width="1" height="1" fill="%s" fill-opacity="0.2"/></pattern>' % (GRAIN, GRAIN))
        return 'url(#grain)'

    def clip(self, d):
        cid = self.uid('c')
        self.defs[cid] = '<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d)
        return cid

    # ---- blocks
    def shape(self, pts, fill, shade=None, deep=None, line=3.0, gap=True, smooth=False, wob=1.4, glint=None,
              cast=None, op=None, slip=None, ink=None, grain=False, lc=NAVY):
        """One printed block from a point list. `shade`/`deep`: a side ('r', 'b', 'l', 't', 'rb') with a
        fraction, e.g. ('r', .35), or a point list, clipped to the block and printed as dots in the block's
        shade ink. `glint`: a point list of bare paper. `cast`: (dx, dy) of a flat navy shadow."""
        w = wobble(pts, wob) if wob else list(pts)
        d = smooth_d(w) if smooth else poly_d(w)
        slipped = (fill in SLIPPED) if slip is None else slip
        opa = '' if op is None else ' opacity="%s"' % f(op)
        if cast:
            self.el.append('<path d="%s" fill="%s" fill-opacity="0.18" transform="translate(%s %s)"/>' % (d, NAVY, f(cast[0]), f(cast[1])))
        g = ' transform="translate(%d %d)"' % SLIP if slipped else ''
        self.el.append('<g%s%s>' % (opa, g))
        if fill:
            self.el.append('<path d="%s" fill="%s"/>' % (d, fill))
        if grain:
            self.el.append('<path d="%s" fill="%s"/>' % (d, self.grain()))
        if shade or deep:
            cid = self.clip(d)
            self.el.append('<g clip-path="url(#%s)">' % cid)
            sink = ink or SHADE.get(fill, NAVY)
            for shading, dp in ((shade, False), (deep, True)):
                if shading:
                    self.el.append('<path d="%s" fill="%s"/>' % (poly_d(self._side(w, shading)), self.dots(sink, dp)))
            self.el.append('</g>')
        self.el.append('</g>')
        if glint:
            self.el.append('<path d="%s" fill="%s" fill-opacity="0.9"/>' % (poly_d(glint), PAPER))
        if line:
            lp = open_outline(w) if gap else w + [w[0]]
            self.el.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
                           'stroke-linecap="round"%s/>' % (smooth_d(lp, False) if smooth else poly_d(lp, False), lc, f(line), opa))
        return d

    def _side(self, pts, shading):
        if isinstance(shading, list):
            return shading
        side, k = shading
        x0, y0, x1, y1 = bbox(pts)
        x0, y0, x1, y1 = x0 - 4, y0 - 4, x1 + 4, y1 + 4
        W, H = x1 - x0, y1 - y0
        if side == 'r':
            return rect(x1 - W * k, y0, W * k, H)
        if side == 'l':
            return rect(x0, y0, W * k, H)
        if side == 'b':
            return rect(x0, y1 - H * k, W, H * k)
        if side == 't':
            return rect(x0, y0, W, H * k)
        if side == 'rb':  # a diagonal: the lower right corner
            return [(x1, y1 - H * k * 2), (x1, y1), (x1 - W * k * 2, y1)]
        if side == 'all':
            return rect(x0, y0, W, H)
        raise ValueError(side)

    def flat(self, pts, fill, op=None, smooth=False, wob=0, slip=None):
        w = wobble(pts, wob) if wob else pts
        d = smooth_d(w) if smooth else poly_d(w)
        slipped = (fill in SLIPPED) if slip is None else slip
        t = ' transform="translate(%d %d)"' % SLIP if slipped else ''
        o = '' if op is None else ' fill-opacity="%s"' % f(op)
        self.el.append('<path d="%s" fill="%s"%s%s/>' % (d, fill, o, t))

    def dotted(self, pts, color, deep=False, smooth=False, op=1.0):
        """A free patch of halftone dots (shade on a surface drawn before)."""
        d = smooth_d(pts) if smooth else poly_d(pts)
        self.el.append('<path d="%s" fill="%s"/>' % (d, self.dots(color, deep, op)))

    def castsh(self, pts, dx=8, dy=6, smooth=False):
        d = smooth_d(pts) if smooth else poly_d(pts)
        self.el.append('<path d="%s" fill="%s" fill-opacity="0.18" transform="translate(%s %s)"/>' % (d, NAVY, f(dx), f(dy)))

    def line(self, pts, w=3.0, color=NAVY, smooth=False, wob=1.0, op=None, slip=False, dash=None):
        p = wobble(pts, wob, closed=False) if wob else pts
        d = smooth_d(p, False) if smooth else poly_d(p, False)
        o = '' if op is None else ' stroke-opacity="%s"' % f(op)
        t = ' transform="translate(%d %d)"' % SLIP if slip or color in SLIPPED else ''
        da = '' if not dash else ' stroke-dasharray="%s"' % dash
        self.el.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                       'stroke-linejoin="round"%s%s%s/>' % (d, color, f(w), o, t, da))

    def glow(self, cx, cy, rx, ry, color, op=0.55):
        gid = 'g%s%s' % (color.strip('#'), f(op * 100))
        if gid not in self.defs:
            self.defs[gid] = ('<radialGradient id="%s"><stop offset="0" stop-color="%s" stop-opacity="%s"/>'
                              '<stop offset="0.5" stop-color="%s" stop-opacity="%s"/>'
                              '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>'
                              % (gid, color, f(op), color, f(op * 0.35), color))
        self.el.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#%s)"/>' % (f(cx), f(cy), f(rx), f(ry), gid))

    def text(self, x, y, s, size, fill=NAVY, weight='bold', anchor='middle', op=None, family='URW Gothic, DejaVu Sans', slip=None):
        """Digits, symbols and the code letters only: no words in the pictures."""
        slipped = (fill in SLIPPED) if slip is None else slip
        t = ' transform="translate(%d %d)"' % SLIP if slipped else ''
        o = '' if op is None else ' fill-opacity="%s"' % f(op)
        self.el.append('<text x="%s" y="%s" font-family="%s" font-size="%s" font-weight="%s" fill="%s" '
                       'text-anchor="%s"%s%s>%s</text>' % (f(x), f(y), family, f(size), weight, fill, anchor, o, t, s))

    def group(self, fn, transform=None, op=None, clip=None):
        a = ''
        if transform:
            a += ' transform="%s"' % transform
        if op is not None:
            a += ' opacity="%s"' % f(op)
        if clip:
            a += ' clip-path="url(#%s)"' % self.clip(clip)
        self.el.append('<g%s>' % a)
        fn(self)
        self.el.append('</g>')

    def paper(self, x=0, y=0, w=750, h=1334, fill=PAPER):
        self.el.append('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (f(x), f(y), f(w), f(h), fill))
        self.el.append('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (f(x), f(y), f(w), f(h), self.grain()))

    def sheet_grain(self, x=0, y=0, w=750, h=1334):
        self.el.append('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (f(x), f(y), f(w), f(h), self.grain()))

    def svg(self, w, h, vb, comment):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%s">\n<!-- %s -->\n<defs>%s</defs>\n%s\n</svg>\n'
                % (w, h, ' '.join(f(v) for v in vb), comment, ''.join(self.defs.values()), '\n'.join(self.el)))


# ---------------------------------------------------------------- the writers

OUT = None  # set by gen.py: the art/bg directory


def write(name, w, h, vb, fn, comment):
    c = Canvas()
    fn(c)
    with open('%s/%s.svg' % (OUT, name), 'w') as fh:
        fh.write(c.svg(w, h, vb, comment))


def box(cx, cy, w, h):
    """The viewBox of a design box (centre, size; origin bottom-left, y up) in the 750x1334 SVG space."""
    return (cx - w / 2, 1334 - cy - h / 2, w, h)


def Y(y):
    """A design y (up from the bottom) in SVG space."""
    return 1334 - y


def world(name, fn, comment):
    write(name, 750, 1334, (0, 0, 750, 1334), fn, comment)


def piece(name, cx, cy, w, h, fn, comment):
    write(name, w, h, box(cx, cy, w, h), fn, comment)


def closeup(name, fn, comment):
    """A close-up picture: 660x820 shown at x 45..705, y 200..1020 of the design space."""
    write(name, 660, 820, (45, 314, 660, 820), fn, comment)


def alone(name, w, h, fn, comment):
    write(name, w, h, (0, 0, w, h), fn, comment)
