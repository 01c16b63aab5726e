"""Snow-Night Woodblock drawing kit for the NewYear2019 backgrounds (art/bg).

Every shape is a carved block: a paper underlay, the colour block slipped 3 px right and 2 px down
(a sliver of paper stays at its top left), an optional hard-edged shade on the side away from the
top-left moonlight, woodgrain lines, and an ink keyline of two widths so it swells and thins like a
carved line.  Warm light is the only gradient (radial glows).  A file is a crop (viewBox) of one
drawing space, so an overlay piece cut from the same drawing lines up with its background exactly.

Spaces: rooms use the 750x1334 SVG space (y down; design y -> 1334 - y).  Close-ups use the
660x820 space of their scene_bg (design x -> x - 45, design y -> 1020 - y).
"""
import math
import os

from artkit import paths as _paths, points as _points, run as _run
from artkit.document import document
from artkit.ink import mix
from artkit.numbers import f1 as f
from artkit.points import bbox, rng

INK, NIGHT, SLATE, SNOWSH = '#1B1B26', '#1D2A4D', '#34466E', '#B9C4D9'
PAPER, SNOW = '#F4F1EA', '#FFFFFF'
CIN, CINSH, VERM = '#C8102E', '#8E0B21', '#E4572E'
GOLD, YELLOW, GOLDSH = '#F6C343', '#FFD95A', '#B8862B'
JADE, PINE, WOOD, WOODSH = '#2E8B6F', '#1F5A4A', '#7A3B26', '#4E2418'
BRONZE, BRONZEL, BRONZESH = '#8C6A3D', '#C9A15B', '#5C4426'
PORC, PEACH, TANG = '#2F5DA8', '#F29CA3', '#F28C28'

SHADES = {CIN: CINSH, VERM: CINSH, GOLD: GOLDSH, YELLOW: GOLD, JADE: PINE, WOOD: WOODSH, BRONZE: BRONZESH,
          BRONZEL: BRONZE, PAPER: SNOWSH, SNOW: SNOWSH, SLATE: NIGHT, SNOWSH: SLATE, PORC: NIGHT,
          TANG: '#B4601A', PEACH: '#C96F78', PINE: '#123A30', NIGHT: INK, WOODSH: '#2E140D', BRONZESH: '#3A2A16'}

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'bg')


def shade_of(c):
    return SHADES.get(c, mix(c, INK, 0.38))


# ---- shapes: (path d, bbox) -------------------------------------------------------------------

class S:
    def __init__(self, d, bb):
        self.d, self.bb = d, bb


def poly(pts, smooth=False):
    if smooth:
        return S(smooth_d(pts), bbox(pts))
    return S('M' + ' L'.join('%s %s' % (f(x), f(y)) for x, y in pts) + ' Z', bbox(pts))


def smooth_d(pts, closed=True, t=0.5):
    # no straight fallback for two points: several lines of these rooms are two-point curves
    return _paths.smooth_d(pts, closed, t, short=False)


def rect(x, y, w, h, r=0):
    if r:
        return S(_paths.arc_box_d(x, y, w, h, r), (x, y, x + w, y + h))
    return S('M%s %sH%sV%sH%sZ' % (f(x), f(y), f(x + w), f(y + h), f(x)), (x, y, x + w, y + h))


def rectc(cx, cy, w, h, r=0):
    return rect(cx - w / 2, cy - h / 2, w, h, r)


def ell(cx, cy, rx, ry=None):
    ry = rx if ry is None else ry
    return S(_paths.arc_ellipse_d(cx, cy, rx, ry), (cx - rx, cy - ry, cx + rx, cy + ry))


def circ_pts(cx, cy, rx, ry=None, n=24, a0=0.0, a1=2 * math.pi):
    return _points.ell(cx, cy, rx, ry, n, a0, a1)


def path(d, bb):
    return S(d, bb)


def tr(pts, dx, dy):
    return [(x + dx, y + dy) for x, y in pts]


# ---- the canvas ---------------------------------------------------------------------------------

class C:
    def __init__(self):
        self.defs, self.body, self.n = [], [], 0

    def uid(self, p='u'):
        self.n += 1
        return '%s%d' % (p, self.n)

    def raw(self, s):
        self.body.append(s)

    def fill(self, s, col, op=1.0, extra=''):
        o = '' if op >= 1 else ' opacity="%s"' % f(op) if op * 10 % 1 == 0 else ' opacity="%.2f"' % op
        self.raw('<path d="%s" fill="%s"%s%s/>' % (s.d, col, o, extra))

    def line(self, pts, col=INK, w=2, op=1.0, smooth=False, cap='round'):
        d = smooth_d(pts, closed=False) if smooth else 'M' + ' L'.join('%s %s' % (f(x), f(y)) for x, y in pts)
        o = '' if op >= 1 else ' opacity="%.2f"' % op
        self.raw('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="%s" stroke-linejoin="round"%s/>'
                 % (d, col, f(w), cap, o))

    def iline(self, pts, w=3, smooth=False, col=INK):
        """An ink line that swells: two passes, the second thinner and nudged down-right."""
        self.line(pts, col, w * 0.8, smooth=smooth)
        self.raw('<g transform="translate(0.8 1)">')
        self.line(pts, col, w * 0.6, smooth=smooth)
        self.raw('</g>')

    def clip(self, s):
        i = self.uid('c')
        self.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (i, s.d))
        return i

    def blk(self, s, col, lw=3, shade=0.32, sdir='r', grain=0, gdir='h', line=True, paper=True, shcol=None,
            slip=(3, 2), op=1.0):
        """A carved block: paper, the slipped colour with its hard shade and grain, the two-width keyline."""
        if op < 1:
            self.raw('<g opacity="%.2f">' % op)
        x0, y0, x1, y1 = s.bb
        w, h = x1 - x0, y1 - y0
        if paper:
            self.fill(s, PAPER)
        dx, dy = slip
        self.raw('<g transform="translate(%s %s)">' % (f(dx), f(dy)))
        self.fill(s, col)
        sc = shcol or shade_of(col)
        if shade or grain:
            cid = self.clip(s)
            self.raw('<g clip-path="url(#%s)">' % cid)
            if shade:
                if sdir == 'r':
                    xa = x1 - w * shade
                    pts = [(xa + w * 0.06, y0 - 2), (x1 + 4, y0 - 2), (x1 + 4, y1 + 4), (xa - w * 0.06, y1 + 4)]
                elif sdir == 'b':
                    ya = y1 - h * shade
                    pts = [(x0 - 4, ya - h * 0.03), (x1 + 4, ya + h * 0.03), (x1 + 4, y1 + 4), (x0 - 4, y1 + 4)]
                elif sdir == 'l':
                    xa = x0 + w * shade
                    pts = [(x0 - 4, y0 - 2), (xa, y0 - 2), (xa, y1 + 4), (x0 - 4, y1 + 4)]
                else:  # 'br': a diagonal cut
                    pts = [(x1 + 4, y0 + h * (1 - shade) - 4), (x1 + 4, y1 + 4), (x0 + w * (1 - shade) - 4, y1 + 4)]
                self.fill(poly(pts), sc)
            if grain:
                r = rng('g', s.d[:60], grain)
                if gdir == 'h':
                    for i in range(grain):
                        yy = y0 + h * (i + 0.5 + r.uniform(-0.3, 0.3)) / grain
                        amp = r.uniform(1, 4)
                        pts = [(x0 + w * t / 6, yy + amp * math.sin(t * 1.3 + i)) for t in range(7)]
                        self.line(pts, sc, r.uniform(1.2, 2), op=0.35, smooth=True)
                else:
                    for i in range(grain):
                        xx = x0 + w * (i + 0.5 + r.uniform(-0.3, 0.3)) / grain
                        amp = r.uniform(1, 4)
                        pts = [(xx + amp * math.sin(t * 1.3 + i), y0 + h * t / 6) for t in range(7)]
                        self.line(pts, sc, r.uniform(1.2, 2), op=0.35, smooth=True)
            self.raw('</g>')
        self.raw('</g>')
        if line:
            self.keyline(s, lw)
        if op < 1:
            self.raw('</g>')

    def keyline(self, s, lw=3):
        self.raw('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (s.d, INK, f(lw * 0.8)))
        self.raw('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" transform="translate(0.9 1.1)"/>'
                 % (s.d, INK, f(lw * 0.55)))

    def flat(self, s, col, op=1.0, slip=True):
        """A flat printed spot (no line): detail colour, slipped like every colour block."""
        if slip:
            self.raw('<g transform="translate(3 2)">')
        self.fill(s, col, op)
        if slip:
            self.raw('</g>')

    def glow(self, cx, cy, rx, ry=None, col=GOLD, op=0.7):
        ry = rx if ry is None else ry
        i = self.uid('gl')
        self.defs.append('<radialGradient id="%s"><stop offset="0" stop-color="%s" stop-opacity="%s"/>'
                         '<stop offset="0.45" stop-color="%s" stop-opacity="%s"/>'
                         '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>'
                         % (i, col, f(op), col, f(op * 0.4), col))
        self.raw('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#%s)"/>' % (f(cx), f(cy), f(rx), f(ry), i))

    def shadow(self, cx, cy, rx, ry, op=0.3):
        i = self.uid('bl')
        self.defs.append('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%"><feGaussianBlur stdDeviation="%s"/></filter>'
                         % (i, f(max(2, ry * 0.35))))
        self.raw('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="%s" filter="url(#%s)"/>'
                 % (f(cx), f(cy), f(rx), f(ry), INK, f(op), i))

    def soft(self, s, col=INK, op=0.3, blur=6):
        i = self.uid('bl')
        self.defs.append('<filter id="%s" x="-30%%" y="-30%%" width="160%%" height="160%%"><feGaussianBlur stdDeviation="%s"/></filter>'
                         % (i, f(blur)))
        self.raw('<path d="%s" fill="%s" opacity="%s" filter="url(#%s)"/>' % (s.d, col, f(op), i))

    def vignette(self, w, h, op=0.45, col=INK):
        i = self.uid('vg')
        self.defs.append('<radialGradient id="%s" cx="0.5" cy="0.45" r="0.75"><stop offset="0.55" stop-color="%s" stop-opacity="0"/>'
                         '<stop offset="1" stop-color="%s" stop-opacity="%s"/></radialGradient>' % (i, col, col, f(op)))
        self.raw('<rect x="0" y="0" width="%d" height="%d" fill="url(#%s)"/>' % (w, h, i))

    def group(self, fn, clip=None, op=None, tf=None):
        attrs = ''
        if clip is not None:
            attrs += ' clip-path="url(#%s)"' % self.clip(clip)
        if op is not None:
            attrs += ' opacity="%.2f"' % op
        if tf:
            attrs += ' transform="%s"' % tf
        self.raw('<g%s>' % attrs)
        fn(self)
        self.raw('</g>')

    def snow(self, key, n, x0, y0, x1, y1, rmin=1.5, rmax=3, op=0.9):
        r = rng('snow', key)
        for _ in range(n):
            x, y = r.uniform(x0, x1), r.uniform(y0, y1)
            # thicker at the front (bottom of the picture)
            t = (y - y0) / max(1, y1 - y0)
            rad = rmin + (rmax - rmin) * (0.4 * r.random() + 0.6 * t)
            self.raw('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="%s"/>' % (f(x), f(y), f(rad), SNOW, f(op * r.uniform(0.75, 1))))

    def snowcap(self, pts, thick=10, key='cap'):
        """A snow cap along a top edge (pts left to right): lumpy white block with its shade line under it."""
        r = rng('cap', key, pts[0])
        top, bot = [], []
        for i, (x, y) in enumerate(pts):
            top.append((x, y - thick * r.uniform(0.6, 1.1)))
            bot.append((x, y + thick * 0.25 * r.uniform(0, 1)))
        # droop at the ends
        bot[0] = (bot[0][0] - 2, bot[0][1] + 2)
        bot[-1] = (bot[-1][0] + 2, bot[-1][1] + 2)
        self.line([(x + 1, y + 3) for x, y in bot], SNOWSH, 3, smooth=True)
        s = poly(top + bot[::-1], smooth=True)
        self.fill(s, SNOW)
        self.raw('<path d="%s" fill="none" stroke="%s" stroke-width="1.6"/>' % (s.d, INK))

    def wash(self, fn, col=NIGHT, op=0.3):
        """Draws fn under a cold night wash laid only over what fn paints (pieces stay transparent)."""
        i = self.uid('wa')
        self.defs.append('<filter id="%s" x="-0.1" y="-0.1" width="1.2" height="1.2">'
                         '<feFlood flood-color="%s" flood-opacity="%s" result="f"/><feComposite in="f" in2="SourceAlpha" operator="in" result="t"/>'
                         '<feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="t"/></feMerge></filter>' % (i, col, f(op)))
        self.raw('<g filter="url(#%s)">' % i)
        fn(self)
        self.raw('</g>')

    def svg(self, vb, w, h):
        return document(w, h, vb, None, '<defs>%s</defs>' % '\n'.join(self.defs), '\n'.join(self.body))


# ---- writers ------------------------------------------------------------------------------------

def _write(name, text):
    _run.write(os.path.join(OUT, name + '.svg'), text)


def world(name, fn):
    """A full-screen picture, 750x1334."""
    c = C()
    fn(c)
    _write(name, c.svg((0, 0, 750, 1334), 750, 1334))


def room_piece(name, fn, cx, cy, w, h):
    """An overlay piece of a room, drawn in the room's space and cropped to its design box."""
    c = C()
    fn(c)
    _write(name, c.svg((cx - w / 2, 1334 - cy - h / 2, w, h), w, h))


def closeup(name, fn):
    c = C()
    frame(c)
    c.raw('<g clip-path="url(#%s)">' % c.clip(inner()))
    fn(c)
    c.raw('</g>')
    frame_line(c)
    _write(name, c.svg((0, 0, 660, 820), 660, 820))


def cu_piece(name, fn, cx, cy, w, h):
    """An overlay piece of a close-up, cropped to its design box (design centre cx, cy)."""
    c = C()
    fn(c)
    _write(name, c.svg((cx - 45 - w / 2, 1020 - cy - h / 2, w, h), w, h))


def free(name, fn, w, h):
    c = C()
    fn(c)
    _write(name, c.svg((0, 0, w, h), w, h))


def cu(x, y):
    """Design coordinates to close-up drawing coordinates."""
    return (x - 45, 1020 - y)


def rm(x, y):
    return (x, 1334 - y)


# ---- the close-up frame: paper sheet, 6 px ink border cut at the corners, on a cinnabar card ----

FX0, FY0, FX1, FY1 = 8, 6, 646, 806


def notched(x0, y0, x1, y1, k=16):
    return poly([(x0 + k, y0), (x1 - k, y0), (x1, y0 + k), (x1, y1 - k), (x1 - k, y1), (x0 + k, y1), (x0, y1 - k), (x0, y0 + k)])


def frame(c):
    c.fill(notched(FX0 + 6, FY0 + 8, FX1 + 6, FY1 + 8), CIN)
    c.fill(notched(FX0 + 6, FY0 + 8, FX1 + 6, FY1 + 8), INK, op=0.0)
    c.fill(notched(FX0, FY0, FX1, FY1), PAPER)


def inner():
    return notched(FX0 + 14, FY0 + 14, FX1 - 14, FY1 - 14, 10)


def frame_line(c):
    s = notched(FX0, FY0, FX1, FY1)
    c.raw('<path d="%s" fill="none" stroke="%s" stroke-width="6" stroke-linejoin="miter"/>' % (s.d, INK))
    c.raw('<path d="%s" fill="none" stroke="%s" stroke-width="3"/>' % (inner().d, INK))


# ---- a small carved numeral set (digits and the few puzzle letters), as ink or colour strokes ----

GLYPHS = {
    '0': [[(0, 0.15), (0.15, 0), (0.85, 0), (1, 0.15), (1, 0.85), (0.85, 1), (0.15, 1), (0, 0.85), (0, 0.15)]],
    '1': [[(0.25, 0.2), (0.55, 0), (0.55, 1)], [(0.2, 1), (0.9, 1)]],
    '2': [[(0, 0.2), (0.2, 0), (0.8, 0), (1, 0.2), (1, 0.4), (0, 1), (1, 1)]],
    '3': [[(0, 0), (1, 0), (0.45, 0.42), (0.8, 0.42), (1, 0.6), (1, 0.85), (0.85, 1), (0.15, 1), (0, 0.88)]],
    '4': [[(0.7, 1), (0.7, 0), (0, 0.7), (1, 0.7)]],
    '5': [[(1, 0), (0.1, 0), (0.05, 0.45), (0.75, 0.42), (1, 0.6), (1, 0.85), (0.85, 1), (0.1, 1), (0, 0.9)]],
    '6': [[(0.9, 0), (0.4, 0), (0, 0.45), (0, 0.85), (0.15, 1), (0.85, 1), (1, 0.85), (1, 0.6), (0.85, 0.45), (0.1, 0.45)]],
    '7': [[(0, 0), (1, 0), (0.4, 1)], [(0.3, 0.5), (0.8, 0.5)]],
    '8': [[(0.5, 0.45), (0.1, 0.3), (0.1, 0.1), (0.25, 0), (0.75, 0), (0.9, 0.1), (0.9, 0.3), (0.5, 0.45), (0.05, 0.65), (0.05, 0.88),
           (0.2, 1), (0.8, 1), (0.95, 0.88), (0.95, 0.65), (0.5, 0.45)]],
    '9': [[(0.9, 0.55), (0.15, 0.55), (0, 0.4), (0, 0.15), (0.15, 0), (0.85, 0), (1, 0.15), (1, 0.6), (0.6, 1), (0.1, 1)]],
    'M': [[(0, 1), (0, 0), (0.5, 0.55), (1, 0), (1, 1)]],
    'E': [[(1, 0), (0, 0), (0, 1), (1, 1)], [(0, 0.5), (0.75, 0.5)]],
    'I': [[(0.5, 0), (0.5, 1)], [(0.15, 0), (0.85, 0)], [(0.15, 1), (0.85, 1)]],
    'O': [[(0.5, 0), (0.9, 0.15), (1, 0.5), (0.9, 0.85), (0.5, 1), (0.1, 0.85), (0, 0.5), (0.1, 0.15), (0.5, 0)]],
    'K': [[(0, 0), (0, 1)], [(1, 0), (0, 0.6)], [(0.3, 0.42), (1, 1)]],
}


def glyphs(c, text, x, y, h, col=INK, w=None, sw=None, gap=None):
    """Draws text with its top-left at (x, y), glyph height h."""
    gw = w or h * 0.6
    sw = sw or h * 0.16
    gap = gap if gap is not None else gw * 0.45
    cx = x
    for ch in text:
        if ch == ' ':
            cx += gw + gap
            continue
        for st in GLYPHS[ch]:
            pts = [(cx + px * gw, y + py * h) for px, py in st]
            c.line(pts, col, sw, cap='round')
        cx += gw + gap
    return cx - gap


def glyphs_c(c, text, cx, cy, h, col=INK, w=None, sw=None, gap=None):
    gw = w or h * 0.6
    gap = gap if gap is not None else gw * 0.45
    tw = len(text) * gw + (len(text) - 1) * gap
    return glyphs(c, text, cx - tw / 2, cy - h / 2, h, col, gw, sw, gap)
