"""Drawing kit of the "Snow-Night Woodblock" style for the item, lock and answer pictures.

Every shape is printed like a New Year woodblock: paper under it, the colour block slipped a little right
and down (so a sliver of paper shows at its top left), one hard-edged flat shade clipped to the block, and
an ink keyline on top that swells and thins (a second, thinner line pushed down-right). Line widths and
the slip are given in output pixels, so one drawing serves the 64 px bar picture, the 400 px preview and
the small copies in the answer pictures with the same printed look.
"""
import math

from artkit import ids as _ids, paths as _paths, points as _points
from artkit.document import document
from artkit.numbers import f2 as f

INK = '#1B1B26'
PAPER = '#F4F1EA'
NIGHT = '#1D2A4D'
SLATE = '#34466E'
SNOWSH = '#B9C4D9'
CINNABAR = '#C8102E'
CINSH = '#8E0B21'
VERMILION = '#E4572E'
GOLD = '#F6C343'
YELLOW = '#FFD95A'
GOLDSH = '#B8862B'
JADE = '#2E8B6F'
PINE = '#1F5A4A'
WOOD = '#7A3B26'
WOODSH = '#4E2418'
BRONZE = '#8C6A3D'
BRONZEL = '#C9A15B'
BRONZESH = '#5C4426'
PORCELAIN = '#2F5DA8'
PEACH = '#F29CA3'
TANGERINE = '#F28C28'

# Shades of the fills that the palette leaves to the artist: the fill darkened, hard-edged.
SHADE = {
    CINNABAR: CINSH, VERMILION: '#A63C1E', GOLD: GOLDSH, YELLOW: '#D9A93A', JADE: PINE, PINE: '#123A30',
    WOOD: WOODSH, BRONZE: BRONZESH, BRONZEL: BRONZE, PORCELAIN: NIGHT, PEACH: '#C96B78',
    TANGERINE: '#B9601B', PAPER: '#D8D0BF', SNOWSH: '#8593B0', SLATE: NIGHT, NIGHT: '#121A33',
    '#FFFFFF': SNOWSH, '#F5CDA7': '#D9A07A', '#E9D9B0': '#C2AE7E', '#E9D9B0': '#C2AE7E', '#D9B77A': '#A98650', '#A6512F': '#6E3220',
}


def shade_of(c):
    return SHADE.get(c, c)


# ---- path helpers (all shapes are path data, so one string serves fill, clip and keyline) ----

circ, ell, rect, poly = _paths.ITEMS.circ, _paths.ITEMS.ell, _paths.ITEMS.rect, _paths.ITEMS.poly


def smooth(pts, close=True, k=0.5):
    """A closed (or open) curve through the points (Catmull-Rom turned into cubic Beziers)."""
    return _paths.smooth_d(pts, close, k, f, 'Z')


def star(cx, cy, r1, r2, n, rot=-90):
    return poly(_points.star(cx, cy, r1, r2, n, rot))


_IDS = _ids.Ids()
# each part of a run (the items, the answer pictures) numbers its clip paths and glows from 1, so
# `gen.py hints` and a whole `gen.py` write the same files
reset_ids = _IDS.reset


class Pen:
    """Prints shapes in one picture. `s` is output pixels per drawing unit; `small` selects the lighter
    lines and slip of the 64 px bar pictures (the print would drown them otherwise)."""

    def __init__(self, s, small=False):
        self.s = s
        self.small = small
        self._n = 0
        self.defs = []
        if small:
            self.lw = {'L': 2.4, 'M': 1.9, 'S': 1.3}
            self.slip = (1.1, 0.8)
        else:
            self.lw = {'L': 4.0, 'M': 3.0, 'S': 2.0}
            self.slip = (3.0, 2.0)

    def u(self, px):
        return px / self.s

    def uid(self, p='c'):
        return _IDS(p)

    def keyline(self, d, w='M', color=INK, cap='round'):
        lw = self.u(self.lw[w]) if isinstance(w, str) else self.u(w)
        t = lw * 0.32
        return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="%s"/>'
                '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="%s" '
                'transform="translate(%s %s)"/>' % (d, color, f(lw), cap, d, color, f(lw * 0.6), cap, f(t), f(t)))

    def shape(self, d, fill, shade=None, w='M', grain=None, paper=True, line=True, glint=None, opacity=None,
              shade_color=None):
        """One printed block: `shade` is path data of the shaded part (clipped to the block), `grain` a
        list of path data drawn as thin lines in the shade colour at 25 %, `glint` path data of a paper
        highlight (drawn unslipped, no line)."""
        ox, oy = self.u(self.slip[0]), self.u(self.slip[1])
        sc = shade_color or shade_of(fill)
        o = []
        op = ' opacity="%s"' % f(opacity) if opacity is not None else ''
        o.append('<g%s>' % op)
        if paper:
            o.append('<path d="%s" fill="%s"/>' % (d, PAPER))
        o.append('<g transform="translate(%s %s)">' % (f(ox), f(oy)))
        o.append('<path d="%s" fill="%s"/>' % (d, fill))
        if shade or grain:
            cid = self.uid()
            self.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
            o.append('<g clip-path="url(#%s)">' % cid)
            if shade:
                o.append('<path d="%s" fill="%s"/>' % (shade, sc))
            for g in grain or []:
                o.append('<path d="%s" fill="none" stroke="%s" stroke-opacity="0.25" stroke-width="%s" '
                         'stroke-linecap="round"/>' % (g, sc, f(self.u(self.lw['S'] * 0.8))))
            o.append('</g>')
        o.append('</g>')
        if glint:
            o.append('<path d="%s" fill="%s" opacity="0.85"/>' % (glint, PAPER))
        if line:
            o.append(self.keyline(d, w))
        o.append('</g>')
        return ''.join(o)

    def line(self, d, w='S', color=INK, cap='round'):
        """A carved ink line that is not the outline of a block (cords, folds, rings)."""
        return self.keyline(d, w, color, cap)

    def cord(self, d, color, w=6, line='S'):
        """A coloured cord or rope: an ink line with the colour printed inside it, slipped."""
        lw = self.u(w)
        ink = self.u(w + 2 * self.lw[line])
        ox, oy = self.u(self.slip[0]) * 0.5, self.u(self.slip[1]) * 0.5
        return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>'
                '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round" '
                'transform="translate(%s %s)"/>' % (d, INK, f(ink), d, color, f(lw), f(ox), f(oy)))

    def flat(self, d, fill, opacity=1.0):
        return '<path d="%s" fill="%s" opacity="%s"/>' % (d, fill, f(opacity))

    def glow(self, cx, cy, r, color=GOLD, a=0.7):
        gid = self.uid('g')
        self.defs.append('<radialGradient id="%s"><stop offset="0" stop-color="%s" stop-opacity="%s"/>'
                         '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>' % (gid, color, f(a), color))
        return '<circle cx="%s" cy="%s" r="%s" fill="url(#%s)"/>' % (f(cx), f(cy), f(r), gid)

    def text(self, x, y, s, size, fill=INK, weight='bold', family='DejaVu Sans', anchor='middle', stroke=None):
        st = ''
        if stroke:
            st = ' stroke="%s" stroke-width="%s" paint-order="stroke" stroke-linejoin="round"' % (stroke[0], f(self.u(stroke[1])))
        return ('<text x="%s" y="%s" font-family="%s" font-weight="%s" font-size="%s" fill="%s" text-anchor="%s"%s>%s</text>'
                % (f(x), f(y), family, weight, f(size), fill, anchor, st, s))

    def defs_svg(self):
        return '<defs>%s</defs>' % ''.join(self.defs) if self.defs else ''


def svg(w, h, body, comment, defs=''):
    return document(w, h, None, comment, defs, body, indent='  ')
