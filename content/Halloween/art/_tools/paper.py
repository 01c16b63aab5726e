"""Paper-Moon Theatre drawing kit for the Halloween backgrounds (art/bg).

Every shape is a cut-paper piece: a wobbly outline, a flat drop shadow 8 px down and
6 px right (#120A1A at 45 %), a 1.5 px lighter rim on the side facing the light and,
for planes, the fine paper grain.  Scenes are drawn in one world space (the 750x1334
SVG space, y down); a file is a crop of that space (its viewBox), so an overlay piece
cut from the same drawing as its background lines up with it exactly.
"""
import math

from artkit import crops as _crops, paths as _paths, points as _points
from artkit.canvas import Canvas as _Canvas
from artkit.crops import box
from artkit.numbers import f1 as f
from artkit.paths import poly_d
from artkit.points import rect, rng, tr

INK, PLUM, AUB, GRAPE = '#120A1A', '#1E1030', '#3A1F4F', '#5E3A7A'
MOSS, SAGE, STONE, STONEL = '#2F4A3A', '#6F8F5E', '#4E5A5C', '#8A9A94'
PUMP, EMBER, GOLD, CREAM = '#F28C28', '#D9480F', '#FFC857', '#FFF1C9'
BONE, IVORY, JET = '#F2E8CF', '#EDE3C8', '#17121F'
MINT, LIME, BERRY = '#B9F3E4', '#9BE564', '#A4133C'
BRASS, BRASSL, COPPER = '#C9973A', '#F2CF7A', '#B8643A'
PGREEN, PPURPLE, PORANGE, PBONE = '#4FBF5A', '#8E4FC9', '#F28C28', '#F2E8CF'


def wobble(pts, amp=2.2, step=30, closed=True):
    """Scissor-cut outline: extra points every `step` px, pushed sideways by up to `amp`."""
    return _points.wobble(pts, amp, step, closed)


def smooth_d(pts, closed=True, t=0.5):
    """Closed Catmull-Rom curve through pts as cubic Beziers."""
    return _paths.smooth_d(pts, closed, t, short=False)


def circ(cx, cy, r, n=None, a0=0.0):
    n = n or max(10, int(r / 3))
    return [(cx + r * math.cos(a0 + 2 * math.pi * i / n), cy + r * math.sin(a0 + 2 * math.pi * i / n)) for i in range(n)]


def ell(cx, cy, rx, ry, n=None, a0=0.0, a1=2 * math.pi):
    return _points.ell(cx, cy, rx, ry, n, a0, a1, spacing=5, fewest=12)


def arch(x, y, w, h, n=10):
    """A round-topped arch, x,y top-left of its bounding box."""
    return _points.arch(x, y, w, h, n)


def star4(cx, cy, r):
    k = r * 0.22
    return [(cx, cy - r), (cx + k, cy - k), (cx + r, cy), (cx + k, cy + k), (cx, cy + r), (cx - k, cy + k), (cx - r, cy), (cx - k, cy - k)]


class Canvas(_Canvas):
    def __init__(self, light=(-1.5, -1.5)):
        super().__init__()
        self.light = light

    def clip(self, d):
        # numbered by the defs so far (the paper print has always counted this way)
        cid = 'c%d' % len(self.defs)
        self.defs[cid] = '<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d)
        return cid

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


FILES = _crops.Crops(Canvas)  # its `out` (the art/bg directory) is set by gen.py


def write(name, w, h, vb, fn, comment, light=(-1.5, -1.5)):
    FILES.write(name, w, h, vb, fn, comment, light=light)


def world(name, fn, comment, light=(-1.5, -1.5)):
    FILES.world(name, fn, comment, light=light)


def piece(name, cx, cy, w, h, fn, comment, light=(-1.5, -1.5)):
    FILES.piece(name, cx, cy, w, h, fn, comment, light=light)


def closeup(name, fn, comment, light=(-1.5, -1.5)):
    """A close-up picture: 660x820 shown at x 45..705, y 200..1020 of the design space."""
    FILES.closeup(name, fn, comment, light=light)
