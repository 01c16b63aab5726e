"""Drawing kit of the "Summer Night Woodblock" look: key-lined flat shapes with one shade, flat
indigo cast shadows (down-left), bokashi gradients, textile patterns and washi grain.

Everything is drawn in one world space per picture: the design space of the room (750x1334, SVG
orientation, y down). Close-ups are drawn in the same space at the place they are shown (x 45..705,
SVG y 314..1134), so overlay pieces are crops (viewBox) of the same drawing and line up exactly.
"""
import math
import os
import random

from artkit import paths as _paths, points as _points, run as _run
from artkit.crops import H, Y, box
from artkit.document import document
from artkit.numbers import f1 as f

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


def shade_of(hexc, k=0.78):
    r, g, b = int(hexc[1:3], 16), int(hexc[3:5], 16), int(hexc[5:7], 16)
    return '#%02X%02X%02X' % (int(r * k), int(g * k), int(b * k))


def mix(a, b, t):
    ra, ga, ba = int(a[1:3], 16), int(a[3:5], 16), int(a[5:7], 16)
    rb, gb, bb = int(b[1:3], 16), int(b[3:5], 16), int(b[5:7], 16)
    return '#%02X%02X%02X' % (int(ra + (rb - ra) * t), int(ga + (gb - ga) * t), int(ba + (bb - ba) * t))


def pts_d(pts, close=True):
    return _paths.poly_d(pts, close)


def rect_d(x, y, w, h, r=0):
    if r <= 0:
        return 'M%s %s H%s V%s H%s Z' % (f(x), f(y), f(x + w), f(y + h), f(x))
    return _paths.arc_box_d(x, y, w, h, r)


def circ_d(cx, cy, r):
    return _paths.arc_ellipse_d(cx, cy, r, r)


def ell_d(cx, cy, rx, ry):
    return _paths.arc_ellipse_d(cx, cy, rx, ry)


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
    return _points.star(cx, cy, r, r2, n, rot)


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
            for (ax, ay, bx, by) in [(0, 0, 40, 0), (0, 0, 0, 69.28), (0, 0, 20, 34.64), (40, 0, 20, 34.64), (20, 34.64, 0, 69.28),
                                     (20, 34.64, 40, 69.28), (0, 34.64, 40, 34.64), (20, 0, 20, 69.28)]:
                ln.append((ax, ay, bx, by))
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
        os.makedirs(OUT, exist_ok=True)
        _run.write(os.path.join(OUT, name + '.svg'), document(w, h, view, note, '<defs>%s</defs>' % defs, inner))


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
        for i in range(12):
            a = 2 * math.pi * i / 12 + 0.26
            pts = []
            for t in range(9):
                tt = t / 8
                x = cx + r * 0.75 * tt * math.cos(a)
                y = cy + r * 0.6 * tt * math.sin(a) + r * 0.75 * tt * tt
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


def closeup_frame_outline(c=None):
    x0, y0, w, h = CLOSEUP
    return rect_d(x0, y0, w, h, 30)


def face(c, cx, cy, r, s=1.0):
    c.flat(circ_d(cx - r * 0.35, cy, max(1.2, r * 0.09)), KEY)
    c.flat(circ_d(cx + r * 0.35, cy, max(1.2, r * 0.09)), KEY)
    c.line([(cx - r * 0.18, cy + r * 0.35), (cx, cy + r * 0.45), (cx + r * 0.18, cy + r * 0.35)], KEY, max(1.2, r * 0.07))
    c.flat(ell_d(cx - r * 0.6, cy + r * 0.25, r * 0.16, r * 0.1), CHEEK, 0.9)
    c.flat(ell_d(cx + r * 0.6, cy + r * 0.25, r * 0.16, r * 0.1), CHEEK, 0.9)


def grandpa(c, cx, cy, s=1.0, wave=False, lw=3):
    """Grandpa Gen, head centre (cx, cy): bald, twisted towel, white moustache, white summer kimono."""
    k = lambda pts: [(cx + x * s, cy + y * s) for x, y in pts]
    c.shape(smooth_d(k([(-40, 40), (-52, 120), (-56, 170), (56, 170), (52, 120), (40, 40), (0, 30)])), MOON, lw,
            shade=(pts_d(k([(20, 30), (60, 30), (60, 180), (24, 180)])), PAPER))
    c.line(k([(-20, 34), (0, 80), (20, 34)]), KEY, lw * 0.8)
    c.rect(cx - 50 * s, cy + 96 * s, 100 * s, 18 * s, AI, lw * 0.8)
    if wave:
        c.shape(smooth_d(k([(40, 50), (70, 10), (80, -30), (94, -26), (84, 20), (54, 70)])), MOON, lw)
        c.circ(cx + 88 * s, cy - 36 * s, 11 * s, '#F6D2B0', lw * 0.8)
    c.circ(cx, cy, 34 * s, '#F6D2B0', lw)
    c.shape(pts_d(k([(-36, -12), (36, -12), (34, -24), (-34, -24)])), WASHI, lw * 0.8, pat=('dots', HYDR), pop=0.6)
    for x in (-24, -8, 8, 24):
        c.line(k([(x - 4, -24), (x + 4, -12)]), HYDR, lw * 0.6)
    face(c, cx, cy + 2 * s, 30 * s)
    c.shape(smooth_d(k([(-16, 14), (-4, 8), (0, 12), (4, 8), (16, 14), (8, 20), (0, 16), (-8, 20)])), MOON, lw * 0.6)


def hana(c, cx, cy, s=1.0, wave=False, lw=3):
    """Cousin Hana, head centre (cx, cy): short black bob, goldfish-pattern yukata."""
    k = lambda pts: [(cx + x * s, cy + y * s) for x, y in pts]
    c.shape(smooth_d(k([(-30, 30), (-40, 90), (-42, 130), (42, 130), (40, 90), (30, 30), (0, 24)])), '#F9E2E6', lw,
            pat=('fish', RED), pop=0.9, shade=(pts_d(k([(16, 24), (50, 24), (50, 140), (18, 140)])), '#E9C3CB'))
    c.rect(cx - 38 * s, cy + 66 * s, 76 * s, 16 * s, RED, lw * 0.8)
    if wave:
        c.shape(smooth_d(k([(-30, 44), (-58, 10), (-64, -24), (-76, -20), (-68, 20), (-40, 64)])), '#F9E2E6', lw)
        c.circ(cx - 70 * s, cy - 30 * s, 9 * s, '#F6D2B0', lw * 0.8)
    c.shape(smooth_d(k([(-34, 10), (-36, -20), (-16, -36), (16, -36), (36, -20), (34, 10), (30, 18), (-30, 18)])), LACQ, lw)
    c.circ(cx, cy + 2 * s, 27 * s, '#F6D2B0', lw)
    c.shape(smooth_d(k([(-30, 6), (-28, -22), (0, -32), (28, -22), (30, 6), (24, -8), (0, -14), (-24, -8)])), LACQ, lw * 0.7)
    face(c, cx, cy + 6 * s, 24 * s)
    c.circ(cx + 24 * s, cy - 18 * s, 7 * s, RED, lw * 0.6)


def cat(c, cx, cy, s=1.0, lw=3, sitting=False):
    """Daifuku: a fat white cat with grey patches. Lying: cy is the surface. Sitting: cy is the feet."""
    k = lambda pts: [(cx + x * s, cy + y * s) for x, y in pts]
    if not sitting:
        c.shape(smooth_d(k([(-96, 0), (-100, -30), (-70, -56), (-10, -64), (50, -58), (90, -36), (100, -6), (96, 0)])), MOON, lw,
                sh=(-8 * s, 6 * s), shade=(ell_d(cx + 20 * s, cy, 90 * s, 18 * s), '#E4E1DA'))
        c.flat(smooth_d(k([(-20, -60), (20, -62), (30, -40), (0, -34), (-24, -40)])), STONE_L)
        c.flat(smooth_d(k([(50, -50), (84, -30), (70, -16), (44, -28)])), STONE_L)
        c.shape(smooth_d(k([(90, -10), (120, -18), (132, 4), (110, 2)])), MOON, lw)  # tail
        head = k([(-110, -6), (-118, -40), (-112, -64), (-104, -86), (-90, -70), (-66, -70), (-54, -88), (-46, -62), (-40, -36), (-48, -6)])
        c.shape(smooth_d(head), MOON, lw)
        c.flat(smooth_d(k([(-104, -80), (-92, -68), (-80, -70), (-96, -58)])), STONE_L)
        for ex in (-96, -64):
            c.line(k([(ex - 7, -40), (ex, -36), (ex + 7, -40)]), KEY, lw * 0.7)
        c.flat(pts_d(k([(-84, -30), (-76, -30), (-80, -25)])), SAKURA)
        c.flat(ell_d(cx - 104 * s, cy - 26 * s, 7 * s, 4 * s), CHEEK, 0.8)
        c.flat(ell_d(cx - 56 * s, cy - 26 * s, 7 * s, 4 * s), CHEEK, 0.8)
        c.shape(smooth_d(k([(-60, -4), (-40, -12), (-20, -4)]), False), 'none', lw * 0.7)
    else:
        c.shape(smooth_d(k([(-36, 0), (-42, -30), (-30, -58), (30, -58), (42, -30), (36, 0)])), MOON, lw, sh=(-6 * s, 6 * s),
                shade=(rect_d(cx + 14 * s, cy - 60 * s, 40 * s, 60 * s), '#E4E1DA'))
        c.shape(smooth_d(k([(30, -4), (56, -10), (60, -34), (50, -36), (46, -16), (28, -14)])), MOON, lw)
        c.flat(smooth_d(k([(-30, -50), (-6, -56), (-10, -36), (-30, -34)])), STONE_L)
        head = k([(-34, -56), (-38, -82), (-30, -104), (-14, -92), (14, -92), (30, -104), (38, -82), (34, -56), (0, -50)])
        c.shape(smooth_d(head), MOON, lw)
        c.flat(smooth_d(k([(10, -94), (28, -100), (32, -80), (14, -82)])), STONE_L)
        for ex in (-12, 12):
            c.flat(circ_d(cx + ex * s, cy - 76 * s, 2.8 * s), KEY)
        c.flat(pts_d(k([(-4, -70), (4, -70), (0, -66)])), SAKURA)
        c.flat(ell_d(cx - 22 * s, cy - 68 * s, 6 * s, 3.5 * s), CHEEK, 0.8)
        c.flat(ell_d(cx + 22 * s, cy - 68 * s, 6 * s, 3.5 * s), CHEEK, 0.8)


def tatami_floor(c, y0, y1, xb0, xb1, xf0, xf1, rows=4, cols=3):
    """A tatami floor in a simple perspective: back edge y0 from xb0..xb1, front edge y1 from xf0..xf1."""
    c.poly([(xb0, y0), (xb1, y0), (xf1, y1), (xf0, y1)], TATAMI, 4)
    c.flat(pts_d([(xb0, y0), (xb1, y0), (xf1, y1), (xf0, y1)]), c.pat('dots', TATAMI_SH), 0.35)
    def at(u, v):
        # u 0..1 across, v 0..1 back to front (foreshortened)
        vv = v ** 1.35
        y = y0 + (y1 - y0) * vv
        xl = xb0 + (xf0 - xb0) * vv
        xr = xb1 + (xf1 - xb1) * vv
        return (xl + (xr - xl) * u, y)
    for r in range(1, rows):
        v = r / rows
        c.line([at(0, v), at(1, v)], '#3B4A3A', 5)
    for r in range(rows):
        for k in range(1, cols):
            u = k / cols + (0.5 / cols if r % 2 else 0) * 0
            c.line([at(u, r / rows), at(u, (r + 1) / rows)], '#3B4A3A', 5)


def base(c, color=LACQ):
    c.flat(rect_d(-10, -10, 770, 1354), color)


def vignette(c, op=0.5, cx=375, cy=600):
    key = 'vg%d' % len(c.defs)
    c.defs[key] = ('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="820">'
                   '<stop offset="0.45" stop-color="%s" stop-opacity="0"/><stop offset="1" stop-color="%s" stop-opacity="%s"/></radialGradient>'
                   % (key, cx, cy, NIGHT, NIGHT, op))
    c.flat(rect_d(-10, -10, 770, 1354), 'url(#%s)' % key)


# -- close-ups -------------------------------------------------------------------------------

def S(y):
    """Design y to SVG y (alias of Y, reads better in the close-ups)."""
    return H - y


def closeup(name, fill=WASHI):
    c = C(name)
    washi_sheet(c, fill)
    c.group(clip=sheet_clip())
    return c


def finish(c):
    c.end()
    sheet_band(c)
    return c


def write_closeup(c, name, note):
    c.write(name, CLOSEUP, note=note, clip=closeup_frame_outline(c), grain_clip=closeup_frame_outline(c))


def write_piece(c, name, cx, cy, w, h, note, clip=None):
    c.write(name, piece_view(cx, cy, w, h), note=note, clip=clip or closeup_frame_outline(c),
            grain_clip=closeup_frame_outline(c))


def wheel_windows(c, xs, y, w, h, tints=None, plate=None):
    """Dark windows for the num/char wheels (their digits are texts drawn over them). y is design."""
    if plate:
        c.rect(plate[0], S(y) - plate[1] / 2, plate[2], plate[1], plate[3], 4, r=12, sh=True)
    for i, x in enumerate(xs):
        if tints:
            c.rect(x - w / 2 - 8, S(y) - h / 2 - 8, w + 16, h + 16, tints[i], 3, r=8)
        c.rect(x - w / 2, S(y) - h / 2, w, h, NIGHT, 3, r=6)
        c.flat(rect_d(x - w / 2 + 3, S(y) - h / 2 + 3, w - 6, 10), '#000000', 0.35)
        c.line([(x - w / 2 + 4, S(y)), (x + w / 2 - 4, S(y))], AI, 1.5, 0.6)


def sockets(c, xs, y, r, ring=BRASS):
    """Round recesses under the dial/knob pictures. y is design."""
    for x in xs:
        c.circ(x, S(y), r + 8, ring, 3, sh=(-5, 5))
        c.circ(x, S(y), r, NIGHT, 2.5)
