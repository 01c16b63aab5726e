"""Drawing kit of the "Summer Night Woodblock" look: key-lined flat shapes with one shade, flat
indigo cast shadows (down-left), bokashi gradients, textile patterns and washi grain.

Everything is drawn in one world space per picture: the design space of the room (750x1334, SVG
orientation, y down). Close-ups are drawn in the same space at the place they are shown (x 45..705,
SVG y 314..1134), so overlay pieces are crops (viewBox) of the same drawing and line up exactly.
"""
import math
import os
import random

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'bg')

KEY, NIGHT, AI, DUSK = '#1B2A4A', '#14203F', '#2E4A7D', '#4F6FA8'
WASHI, PAPER, TATAMI, TATAMI_SH = '#F3E9D2', '#D9CBAA', '#C9B47A', '#A08C54'
WOOD, DWOOD, LACQ = '#8A5A3B', '#4A2E22', '#231A1A'
VERM, RED, ORANGE = '#D9452B', '#E8402F', '#F26A2E'
GOLD, FGOLD, MOON = '#F4B942', '#FFD66B', '#FFFDF5'
MOSS, MATCHA, BAMBOO = '#4E6B3F', '#9DB46B', '#B8C46A'
VIOLET, HYDR, SAKURA = '#8E6BB8', '#5B8FD6', '#F2A7B8'
STONE, STONE_L, IRON = '#6E7480', '#A7ADB5', '#3A3F4A'
S_RED, S_GOLD, S_GREEN, S_BLUE, S_VIOLET = '#E8402F', '#FFD66B', '#5FBF6A', '#5B8FD6', '#8E6BB8'
CHEEK = '#F2A07B'
BRASS, BRASS_SH = '#C99A3E', '#9A7230'

H = 1334


def Y(y):
    """Design y (up) to SVG y (down)."""
    return H - y


def box(cx, cy, w, h):
    """A design box (centre, size) as an SVG rect (x, y, w, h)."""
    return (cx - w / 2, H - cy - h / 2, w, h)


def shade_of(hexc, k=0.78):
    r, g, b = int(hexc[1:3], 16), int(hexc[3:5], 16), int(hexc[5:7], 16)
    return '#%02X%02X%02X' % (int(r * k), int(g * k), int(b * k))


def mix(a, b, t):
    ra, ga, ba = int(a[1:3], 16), int(a[3:5], 16), int(a[5:7], 16)
    rb, gb, bb = int(b[1:3], 16), int(b[3:5], 16), int(b[5:7], 16)
    return '#%02X%02X%02X' % (int(ra + (rb - ra) * t), int(ga + (gb - ga) * t), int(ba + (bb - ba) * t))


def f(v):
    return ('%.1f' % v).rstrip('0').rstrip('.')


def pts_d(pts, close=True):
    s = 'M' + ' L'.join('%s %s' % (f(x), f(y)) for x, y in pts)
    return s + (' Z' if close else '')


def rect_d(x, y, w, h, r=0):
    if r <= 0:
        return 'M%s %s H%s V%s H%s Z' % (f(x), f(y), f(x + w), f(y + h), f(x))
    r = min(r, w / 2, h / 2)
    return ('M%s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s Z'
            % (f(x + r), f(y), f(x + w - r), f(r), f(r), f(x + w), f(y + r), f(y + h - r), f(r), f(r), f(x + w - r),
               f(y + h), f(x + r), f(r), f(r), f(x), f(y + h - r), f(y + r), f(r), f(r), f(x + r), f(y)))


def circ_d(cx, cy, r):
    return 'M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 0 %s %s Z' % (f(cx - r), f(cy), f(r), f(r), f(cx + r), f(cy), f(r), f(r), f(cx - r), f(cy))


def ell_d(cx, cy, rx, ry):
    return 'M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 0 %s %s Z' % (f(cx - rx), f(cy), f(rx), f(ry), f(cx + rx), f(cy), f(rx), f(ry), f(cx - rx), f(cy))


def smooth_d(pts, close=True):
    """Catmull-Rom through the points, as cubic Beziers."""
    n = len(pts)
    if n < 3:
        return pts_d(pts, close)
    P = pts + pts[:3] if close else [pts[0]] + pts + [pts[-1]]
    d = 'M%s %s' % (f(P[1][0] if close else pts[0][0]), f(P[1][1] if close else pts[0][1]))
    rng_ = range(1, n + 1) if close else range(1, n)
    for i in rng_:
        p0, p1, p2, p3 = P[i - 1], P[i], P[i + 1], P[i + 2]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += ' C%s %s %s %s %s %s' % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1]))
    return d + (' Z' if close else '')


def star_pts(cx, cy, r, r2=None, n=5, rot=-90):
    r2 = r * 0.45 if r2 is None else r2
    out = []
    for i in range(n * 2):
        a = math.radians(rot + i * 180 / n)
        rr = r if i % 2 == 0 else r2
        out.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return out


class C:
    """One picture under construction."""

    def __init__(self, seed='x'):
        self.el = []
        self.defs = {}
        self.rng = random.Random(seed)

    # -- defs --------------------------------------------------------------------------------
    def lin(self, c0, c1, x0=0, y0=0, x1=0, y1=1, stops=None):
        key = 'lg%d' % len(self.defs)
        st = stops or [(0, c0, 1), (1, c1, 1)]
        s = ''.join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (o, c, a) for o, c, a in st)
        self.defs[key] = ('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                          % (key, f(x0), f(y0), f(x1), f(y1), s))
        return 'url(#%s)' % key

    def rad(self, cx, cy, r, color, op=0.7, mid=None):
        key = 'rg%d' % len(self.defs)
        s = '<stop offset="0" stop-color="%s" stop-opacity="%s"/>' % (color, op)
        if mid:
            s += '<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (mid[0], color, op * mid[1])
        s += '<stop offset="1" stop-color="%s" stop-opacity="0"/>' % color
        self.defs[key] = ('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">%s</radialGradient>'
                          % (key, f(cx), f(cy), f(r), s))
        return 'url(#%s)' % key

    def pat(self, kind, color):
        key = 'p_%s_%s' % (kind, color[1:])
        if key in self.defs:
            return 'url(#%s)' % key
        if kind == 'sei':  # seigaiha: rows of concentric half circles
            w, h = 48, 24
            arcs = ''
            for cx, cy in ((0, 24), (48, 24), (24, 12), (0, 0), (48, 0)):
                for r in (22, 15, 8):
                    arcs += '<circle cx="%d" cy="%d" r="%d" fill="none" stroke="%s" stroke-width="2"/>' % (cx, cy, r, color)
            body = arcs
        elif kind == 'asa':  # asanoha: hemp-leaf stars on a triangle grid
            w, h = 40, 69.28
            ln = []
            cx, cy = 20, 34.64
            verts = [(0, 0), (40, 0), (0, 69.28), (40, 69.28), (20, 34.64), (0, 34.64), (40, 34.64)]
            for (ax, ay, bx, by) in [(0, 0, 40, 0), (0, 0, 0, 69.28), (0, 0, 20, 34.64), (40, 0, 20, 34.64), (20, 34.64, 0, 69.28),
                                     (20, 34.64, 40, 69.28), (0, 34.64, 40, 34.64), (20, 0, 20, 69.28)]:
                ln.append((ax, ay, bx, by))
            for (tx, ty) in ((20, 11.55), (20, 57.73), (6.7, 23.1), (33.3, 23.1), (6.7, 46.2), (33.3, 46.2)):
                pass
            body = ''.join('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="1.5"/>' % (f(a), f(b), f(c), f(d), color)
                           for a, b, c, d in ln)
        elif kind == 'dots':
            w, h = 14, 14
            body = '<circle cx="7" cy="7" r="1.6" fill="%s"/>' % color
        elif kind == 'fish':  # small goldfish scattered
            w, h = 90, 80
            body = ''
            for (x, y, a) in ((22, 22, 20), (66, 60, -30)):
                body += ('<g transform="translate(%d %d) rotate(%d)"><ellipse cx="0" cy="0" rx="9" ry="5.5" fill="%s"/>'
                         '<path d="M8 0 L18 -7 L15 0 L18 7 Z" fill="%s"/></g>' % (x, y, a, color, color))
        elif kind == 'grid':
            w, h = 30, 30
            body = '<path d="M0 0 H30 M0 0 V30" stroke="%s" stroke-width="1.5" fill="none"/>' % color
        elif kind == 'boards':  # plank lines
            w, h = 60, 400
            body = '<path d="M0 0 V400" stroke="%s" stroke-width="2" fill="none"/><path d="M30 120 V160 M10 300 V330" stroke="%s" stroke-width="1.2"/>' % (color, color)
        elif kind == 'hboards':
            w, h = 400, 36
            body = '<path d="M0 0 H400" stroke="%s" stroke-width="2" fill="none"/><path d="M80 12 H140 M260 24 H330" stroke="%s" stroke-width="1.2"/>' % (color, color)
        elif kind == 'grain':
            w, h = 200, 200
            r = random.Random(7)
            body = ''
            for i in range(150):
                x, y = r.uniform(0, 200), r.uniform(0, 200)
                a = r.uniform(0, math.pi)
                L = r.uniform(2, 6)
                body += '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="1" stroke-opacity="0.09"/>' % (
                    f(x), f(y), f(x + L * math.cos(a)), f(y + L * math.sin(a)), WASHI if i % 3 else '#8A7B5A')
        else:
            raise ValueError(kind)
        self.defs[key] = '<pattern id="%s" width="%s" height="%s" patternUnits="userSpaceOnUse">%s</pattern>' % (key, f(w), f(h), body)
        return 'url(#%s)' % key

    def clip(self, d):
        key = 'cp%d' % len(self.defs)
        self.defs[key] = '<clipPath id="%s"><path d="%s"/></clipPath>' % (key, d)
        return 'url(#%s)' % key

    # -- drawing -----------------------------------------------------------------------------
    def raw(self, s):
        self.el.append(s)

    def shape(self, d, fill, lw=4, op=1, sh=False, pat=None, pop=0.25, stroke=KEY, shade=None):
        """A key-lined flat shape. sh: cast a flat indigo shadow down-left (True or (dx, dy)).
        pat: (kind, colour) textile pattern over the fill. shade: (d, colour) flat shade inside."""
        if sh:
            dx, dy = (-8, 8) if sh is True else sh
            self.el.append('<path d="%s" transform="translate(%s %s)" fill="%s" fill-opacity="0.35"/>' % (d, f(dx), f(dy), NIGHT))
        self.el.append('<path d="%s" fill="%s"%s/>' % (d, fill, '' if op == 1 else ' fill-opacity="%s"' % op))
        if shade:
            sd, sc = shade
            cp = self.clip(d)
            self.el.append('<path d="%s" fill="%s" clip-path="%s"/>' % (sd, sc, cp))
        if pat:
            self.el.append('<path d="%s" fill="%s" fill-opacity="%s"/>' % (d, self.pat(*pat), pop))
        if lw:
            self.el.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"/>'
                           % (d, stroke, f(lw)))

    def flat(self, d, fill, op=1):
        self.el.append('<path d="%s" fill="%s"%s/>' % (d, fill, '' if op == 1 else ' fill-opacity="%s"' % op))

    def rect(self, x, y, w, h, fill, lw=4, r=0, **k):
        self.shape(rect_d(x, y, w, h, r), fill, lw, **k)

    def brect(self, cx, cy, w, h, fill, lw=4, r=0, **k):
        """Rect from a design box (centre and size, y up)."""
        x, y, w, h = box(cx, cy, w, h)
        self.shape(rect_d(x, y, w, h, r), fill, lw, **k)

    def poly(self, pts, fill, lw=4, **k):
        self.shape(pts_d(pts), fill, lw, **k)

    def circ(self, cx, cy, r, fill, lw=4, **k):
        self.shape(circ_d(cx, cy, r), fill, lw, **k)

    def ell(self, cx, cy, rx, ry, fill, lw=4, **k):
        self.shape(ell_d(cx, cy, rx, ry), fill, lw, **k)

    def line(self, pts, color=KEY, lw=2.5, op=1, smooth=False, dash=None):
        d = smooth_d(pts, False) if smooth else pts_d(pts, False)
        self.el.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"%s%s/>'
                       % (d, color, f(lw), '' if op == 1 else ' stroke-opacity="%s"' % op,
                          ' stroke-dasharray="%s"' % dash if dash else ''))

    def glow(self, cx, cy, r, color=GOLD, op=0.7, mid=(0.35, 0.45)):
        self.el.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(cx), f(cy), f(r), self.rad(cx, cy, r, color, op, mid)))

    def sky(self, x, y, w, h, top=NIGHT, bottom=AI, d=None):
        g = self.lin(top, bottom, 0, y, 0, y + h)
        self.el.append('<path d="%s" fill="%s"/>' % (d or rect_d(x, y, w, h), g))

    def group(self, clip=None, op=1, transform=None):
        a = ''
        if clip:
            a += ' clip-path="%s"' % self.clip(clip)
        if op != 1:
            a += ' opacity="%s"' % op
        if transform:
            a += ' transform="%s"' % transform
        self.el.append('<g%s>' % a)

    def end(self):
        self.el.append('</g>')

    def shadow(self, d, op=0.35, dx=0, dy=0):
        self.el.append('<path d="%s" transform="translate(%s %s)" fill="%s" fill-opacity="%s"/>' % (d, f(dx), f(dy), NIGHT, op))

    # -- output ------------------------------------------------------------------------------
    def write(self, name, view, size=None, note='', clip=None, grain=True, grain_clip=None):
        """Write art/bg/NAME.svg showing the world rect view = (x, y, w, h) at its own size."""
        vx, vy, vw, vh = view
        w, h = size or (vw, vh)
        body = list(self.el)
        if grain:
            gd = grain_clip or rect_d(vx, vy, vw, vh)
            body.append('<path d="%s" fill="%s"/>' % (gd, self.pat('grain', WASHI)))
        defs = ''.join(self.defs.values())
        inner = ''.join(body)
        if clip:
            key = 'viewclip'
            defs += '<clipPath id="%s"><path d="%s"/></clipPath>' % (key, clip)
            inner = '<g clip-path="url(#%s)">%s</g>' % (key, inner)
        svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%s %s %s %s">\n<!-- %s -->\n<defs>%s</defs>\n%s\n</svg>\n'
               % (w, h, f(vx), f(vy), f(vw), f(vh), note, defs, inner))
        os.makedirs(OUT, exist_ok=True)
        with open(os.path.join(OUT, name + '.svg'), 'w') as fh:
            fh.write(svg)


ROOM = (0, 0, 750, 1334)
CLOSEUP = (45, 314, 660, 820)


def piece_view(cx, cy, w, h):
    """The world rect of an overlay at a design box."""
    return box(cx, cy, w, h)


# -- shared motifs ---------------------------------------------------------------------------

def burst(c, kind, cx, cy, r, colors, op=1, glow=True, lw=None):
    """A firework: rings of dots and strokes from a centre, no outline, faint glow."""
    cols = colors if isinstance(colors, (list, tuple)) else [colors]
    if glow:
        c.glow(cx, cy, r * 1.35, cols[0], 0.28 * op)
    s = r / 100.0
    if kind == 'chrys':
        for ring, col in enumerate(cols):
            rr = r * (1 - ring * (0.8 / max(1, len(cols))))
            n = 22 - ring * 3
            for i in range(n):
                a = 2 * math.pi * i / n + ring * 0.13
                x0, y0 = cx + rr * 0.35 * math.cos(a), cy + rr * 0.35 * math.sin(a)
                x1, y1 = cx + rr * 0.9 * math.cos(a), cy + rr * 0.9 * math.sin(a)
                c.line([(x0, y0), (x1, y1)], col, max(1.2, 3 * s), op)
                c.flat(circ_d(cx + rr * math.cos(a), cy + rr * math.sin(a), max(1.3, 4.5 * s)), col, op)
    elif kind == 'peony':
        for ring, col in enumerate(cols):
            rr = r * (1 - ring * 0.3)
            n = 20 - ring * 5
            for i in range(n):
                a = 2 * math.pi * i / n + ring * 0.2
                c.flat(circ_d(cx + rr * math.cos(a), cy + rr * math.sin(a), max(1.5, 7 * s * (1 - ring * 0.2))), col, op)
        c.flat(circ_d(cx, cy, max(1.5, 7 * s)), cols[-1], op)
    elif kind == 'willow':
        col = cols[0]
        for i in range(11):
            a = math.pi * (1.05 + i * 0.09)
            pts = []
            for t in range(9):
                tt = t / 8
                x = cx + r * 0.9 * tt * math.cos(a)
                y = cy + r * 0.9 * tt * math.sin(a) + r * 0.9 * tt * tt * 1.0
                pts.append((x, y))
            c.line(pts, col, max(1.2, 3.5 * s), op, smooth=True)
            c.flat(circ_d(pts[-1][0], pts[-1][1], max(1.3, 4 * s)), col, op)
        c.flat(circ_d(cx, cy, max(1.5, 6 * s)), col, op)
    elif kind == 'star':
        col = cols[0]
        pts = star_pts(cx, cy, r, r * 0.42)
        for i in range(10):
            a, b = pts[i], pts[(i + 1) % 10]
            for t in range(4):
                tt = t / 4
                c.flat(circ_d(a[0] + (b[0] - a[0]) * tt, a[1] + (b[1] - a[1]) * tt, max(1.3, 5 * s)), col, op)
    elif kind == 'ring':
        col = cols[0]
        for i in range(24):
            a = 2 * math.pi * i / 24
            c.flat(circ_d(cx + r * math.cos(a), cy + r * math.sin(a), max(1.3, 4.5 * s)), col, op)


def lantern(c, cx, cy, w, h, color=VERM, lit=True, lw=2.5, glow_r=None):
    """A round paper chochin lantern hanging from its top at (cx, cy - h/2)."""
    if lit:
        c.glow(cx, cy, glow_r or w * 1.6, GOLD, 0.55)
    d = smooth_d([(cx - w * 0.32, cy - h / 2), (cx - w / 2, cy - h * 0.2), (cx - w / 2, cy + h * 0.2), (cx - w * 0.32, cy + h / 2),
                  (cx + w * 0.32, cy + h / 2), (cx + w / 2, cy + h * 0.2), (cx + w / 2, cy - h * 0.2), (cx + w * 0.32, cy - h / 2)])
    c.shape(d, color, lw, shade=(rect_d(cx + w * 0.18, cy - h, w, h * 2), shade_of(color, 0.8)))
    for t in (-0.25, 0, 0.25):
        c.line([(cx - w * 0.48, cy + h * t), (cx + w * 0.48, cy + h * t)], shade_of(color, 0.65), 1.2, 0.8)
    c.rect(cx - w * 0.3, cy - h / 2 - 5, w * 0.6, 7, LACQ, lw * 0.6)
    c.rect(cx - w * 0.3, cy + h / 2 - 2, w * 0.6, 7, LACQ, lw * 0.6)
    if lit:
        c.flat(ell_d(cx - w * 0.1, cy - h * 0.05, w * 0.18, h * 0.28), FGOLD, 0.35)


def goldfish(c, cx, cy, s=1.0, color=ORANGE, ang=0, lw=2, belly=None):
    """A goldfish seen from the side, facing left, centre (cx, cy), about 60*s long."""
    tr = 'translate(%s %s) rotate(%s) scale(%s)' % (f(cx), f(cy), f(ang), f(s))
    c.group(transform=tr)
    tail = smooth_d([(18, 0), (38, -16), (34, 0), (40, 14)])
    c.shape(tail, color, lw / s if s else lw)
    body = smooth_d([(-26, 0), (-14, -11), (6, -12), (20, -3), (20, 3), (6, 12), (-14, 11)])
    c.shape(body, color, lw / s, shade=(rect_d(-30, 3, 60, 20), shade_of(color, 0.82)))
    c.shape(pts_d([(-2, -11), (8, -19), (12, -10)]), color, lw / s)
    c.flat(circ_d(-16, -3, 2.6), KEY)
    c.flat(circ_d(-16.8, -3.8, 0.9), MOON)
    c.end()


def washi_sheet(c, inner_fill=WASHI):
    """The close-up frame: indigo mount, 6 px key-line border, rounded sheet, seigaiha band."""
    x0, y0, w, h = CLOSEUP
    c.shape(rect_d(x0, y0, w, h, 30), KEY, 0)
    c.shape(rect_d(x0 + 14, y0 + 14, w - 28, h - 28, 24), inner_fill, 6)


def sheet_clip():
    x0, y0, w, h = CLOSEUP
    return rect_d(x0 + 17, y0 + 17, w - 34, h - 34, 21)


def sheet_band(c):
    x0, y0, w, h = CLOSEUP
    c.group(clip=sheet_clip())
    c.flat(rect_d(x0, y0 + h - 80, w, 70), c.pat('sei', KEY), 0.2)
    c.end()
    c.shape(rect_d(x0 + 14, y0 + 14, w - 28, h - 28, 24), 'none', 6)


def closeup_frame_outline(c):
    x0, y0, w, h = CLOSEUP
    return rect_d(x0, y0, w, h, 30)
