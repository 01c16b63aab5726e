"""Drawing kit of School2019's "Risograph Dusk" print for the rooms and close-ups (art/bg).

Inked shapes (#2B3340, round joins), one flat spot colour per shape laid 3 px left and 2 px up off its line,
halftone dots (r 1.3 on a 6 px grid, ink at 35 %) on the side away from the light, an apricot rim on the
lit edges, glows as the only gradients.

Every scene is drawn once in world space (the 750x1334 SVG space, y down) and a file is a crop of it (its
viewBox). Wobbles are seeded by the shape's own points and the dot screen is anchored to the world origin,
so an overlay cut from the same drawing in another state lines up with its background to the pixel.
"""
import math

from artkit import crops as _crops, points as _points, texture as _texture
from artkit.canvas import Canvas as _Canvas
from artkit.crops import Y, box
from artkit.numbers import f1 as f
from artkit.paths import poly_d, smooth_d
from artkit.rim import rim as _rim
from artkit.points import area, bbox, rect, rng, rot, star, tr

INK, PAPER = '#2B3340', '#F4EFE1'
DUSK, VIOLET = '#3D4A7A', '#5C4B8A'
BOARD, BOARDD, CHALK = '#2F5D50', '#23463C', '#E9EDE6'
APRICOT, YELLOW, BRICK = '#F4A261', '#F2C14E', '#B5523B'
TEAL, TEALL = '#2A9D8F', '#7CC6BC'
WOOD, WOODSH = '#C08552', '#8C5A32'
LEAF, LAMP, RED = '#6A994E', '#FFE8A3', '#D62828'
STEEL, STEELD = '#A9B3C4', '#6F7B91'  # metal greys (locks, the key boxes, the fountain's stone)
SLIP = (-3, -2)


def rrect(x, y, w, h, r=6, n=3):
    return _points.rrect(x, y, w, h, r, n)


def ell(cx, cy, rx, ry=None, n=None):
    return _points.ell(cx, cy, rx, ry, n, spacing=3)


def gear(cx, cy, r, teeth=10, depth=None):
    return _points.gear(cx, cy, r, teeth, depth)


def wobble(pts, amp=1.0, step=36, closed=True):
    # this print's wobble has always been seeded by the points and amp alone
    return _points.wobble(pts, amp, step, closed, seed=('w', _points.traced(pts), amp))


class Canvas(_Canvas):
    def __init__(self, outdoor=False):
        super().__init__()
        # where the light comes from: indoors the windows at the upper left, outdoors the sunset at the right
        self.light = (1, -1) if outdoor else (-1, -1)
        self.rimc = LAMP if outdoor else APRICOT

    def dots(self, op=0.35, color=INK):
        pid = 'dt%s%s' % (color.strip('#'), f(op * 100))
        if pid not in self.defs:
            self.defs[pid] = _texture.dot_pattern(pid, 6, 1.3, color, op)
        return 'url(#%s)' % pid

    def _side(self, pts, shading):
        if isinstance(shading, list):
            return shading
        side, k = shading
        if side == 'auto':
            side = 'r' if self.light[0] < 0 else 'l'
        return _points.side(pts, side, k)

    def shape(self, pts, fill, shade=None, line=3.0, smooth=False, wob=1.0, rim=False, cast=None, op=None,
              lc=INK, dots_op=0.35, glint=None, slip=True):
        """One printed block: the fill slipped off its line, dots on the shaded side (`shade`: ('r', .3) and
        friends, 'auto' = away from the light, or a point list), an optional rim on the lit edges."""
        w = wobble(pts, wob) if wob else list(pts)
        d = smooth_d(w) if smooth else poly_d(w)
        opa = '' if op is None else ' opacity="%s"' % f(op)
        if cast:
            self.el.append('<path d="%s" fill="%s" fill-opacity="0.22" transform="translate(%s %s)"/>' % (d, INK, f(cast[0]), f(cast[1])))
        if fill or shade or rim:
            g = ' transform="translate(%d %d)"' % SLIP if slip else ''
            self.el.append('<g%s%s>' % (opa, g))
            if fill:
                self.el.append('<path d="%s" fill="%s"/>' % (d, fill))
            if shade or rim:
                cid = self.clip(d)
                self.el.append('<g clip-path="url(#%s)">' % cid)
                if shade:
                    self.el.append('<path d="%s" fill="%s"/>' % (poly_d(self._side(w, shade)), self.dots(dots_op)))
                if rim:
                    self.el.append(self._rim(w))
                self.el.append('</g>')
            self.el.append('</g>')
        if glint:
            self.el.append('<path d="%s" fill="%s" fill-opacity="0.85"/>' % (poly_d(glint), PAPER))
        if line:
            self.el.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
                           'stroke-linecap="round"%s/>' % (d, lc, f(line), opa))
        return d

    def _rim(self, w):
        return _rim(w, self.light, self.rimc)

    def flat(self, pts, fill, op=None, smooth=False, wob=0, slip=True):
        w = wobble(pts, wob) if wob else pts
        d = smooth_d(w) if smooth else poly_d(w)
        t = ' transform="translate(%d %d)"' % SLIP if slip else ''
        o = '' if op is None else ' fill-opacity="%s"' % f(op)
        self.el.append('<path d="%s" fill="%s"%s%s/>' % (d, fill, o, t))

    def dotted(self, pts, op=0.35, smooth=False, color=INK):
        d = smooth_d(pts) if smooth else poly_d(pts)
        self.el.append('<path d="%s" fill="%s"/>' % (d, self.dots(op, color)))

    def castsh(self, pts, dx=8, dy=6, op=0.22):
        self.el.append('<path d="%s" fill="%s" fill-opacity="%s" transform="translate(%s %s)"/>' % (poly_d(pts), INK, f(op), f(dx), f(dy)))

    def line(self, pts, w=3.0, color=INK, smooth=False, wob=0.8, op=None, dash=None, cap='round'):
        p = wobble(pts, wob, closed=False) if wob else pts
        d = smooth_d(p, False) if smooth else poly_d(p, False)
        o = '' if op is None else ' stroke-opacity="%s"' % f(op)
        da = '' if not dash else ' stroke-dasharray="%s"' % dash
        self.el.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="%s" '
                       'stroke-linejoin="round"%s%s/>' % (d, color, f(w), cap, o, da))

    def glow(self, cx, cy, rx, ry, color=LAMP, op=0.7):
        super().glow(cx, cy, rx, ry, color, op)

    def text(self, x, y, s, size, fill=INK, weight='bold', anchor='middle', op=None, family='DejaVu Sans', rotate=None):
        """Digits, symbols and the puzzle's letters only: no words in the pictures."""
        o = '' if op is None else ' fill-opacity="%s"' % f(op)
        t = '' if rotate is None else ' transform="rotate(%s %s %s)"' % (f(rotate), f(x), f(y))
        self.el.append('<text x="%s" y="%s" font-family="%s" font-size="%s" font-weight="%s" fill="%s" '
                       'text-anchor="%s"%s%s>%s</text>' % (f(x), f(y), family, f(size), weight, fill, anchor, o, t, s))

    def fillrect(self, x, y, w, h, fill):
        self.el.append('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (f(x), f(y), f(w), f(h), fill))


FILES = _crops.Crops(Canvas)  # its `out` (the art/bg directory) is set by gen.py


def write(name, w, h, vb, fn, comment, outdoor=False):
    FILES.write(name, w, h, vb, fn, comment, outdoor=outdoor)


def room(name, fn, comment, outdoor=False):
    FILES.world(name, fn, comment, outdoor=outdoor)


def piece(name, cx, cy, w, h, fn, comment, outdoor=False, size=None):
    """A crop of a room drawing at a design box; `size` when the file's pixel size differs from the box."""
    FILES.piece(name, cx, cy, w, h, fn, comment, size=size, outdoor=outdoor)


# the close-up card: x 45..705, y 200..1020 of the design space = SVG x 45..705, y 314..1134
CX0, CY0, CW, CH = 45, 314, 660, 820


def closeup(name, fn, comment, outdoor=False):
    write(name, 660, 820, (CX0, CY0, CW, CH), lambda c: card(c, fn), comment, outdoor)


def cpiece(name, cx, cy, w, h, fn, comment, outdoor=False):
    """An overlay cut from a close-up drawing (clipped to the card like the close-up itself)."""
    write(name, w, h, box(cx, cy, w, h), lambda c: card(c, fn, frame=False), comment, outdoor)


def B(x0, y0, x1, y1):
    """The rectangle of a design range (x0..x1, y0..y1, y up) in the SVG space."""
    return rect(x0, 1334 - y1, x1 - x0, y1 - y0)


def card(c, body, frame=True):
    outer = rrect(CX0 + 5, CY0 + 5, CW - 10, CH - 10, 24, 5)
    d = poly_d(outer)
    if frame:
        c.raw('<path d="%s" fill="%s"/>' % (d, PAPER))
    c.group(body, clip=poly_d(rrect(CX0 + 15, CY0 + 15, CW - 30, CH - 30, 16, 5)))
    if frame:
        c.raw('<path d="%s" fill="none" stroke="%s" stroke-width="10" stroke-linejoin="round"/>' % (poly_d(rrect(CX0 + 10, CY0 + 10, CW - 20, CH - 20, 20, 5)), PAPER))
        c.raw('<path d="%s" fill="none" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (d, INK))
        c.raw('<path d="%s" fill="none" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % (poly_d(rrect(CX0 + 15, CY0 + 15, CW - 30, CH - 30, 16, 5)), INK))


def alone(name, w, h, fn, comment):
    FILES.alone(name, w, h, fn, comment)
