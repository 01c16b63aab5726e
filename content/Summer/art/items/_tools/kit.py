"""Drawing kit of the "Riso Postcard" print for Summer's items, lock pictures and answer cards.

Five spot inks on paper: every colour is one ink as a flat tint (100, 60 or 30 %) or two inks multiplied.
The marine key layer (the darkest shapes and the few lines) is printed 2 px right and 2 px up against the
colour fills; objects cast one hard marine shadow down and to the left. Offsets and line widths are output
pixels, so one drawing prints the 64 px bar sticker, the 400 px preview and the small answer-card copies
alike (`Pen.s` is output pixels per drawing unit).
"""
import math

from artkit import ids as _ids, paths as _paths
from artkit.document import document
from artkit.ink import mix, mul
from artkit.numbers import f2 as f
from artkit.points import rot as rot_pts, star

PAPER = '#FFF8E7'
MARINE = '#1F3A68'
SEA = '#2D7DD2'
AQUA = '#48C9C4'
SKY = '#A7E3F0'
SUN = '#FFC93C'
CORAL = '#FF6F61'
SAND = '#F3DDB0'
RED = '#E84855'
LEAF = '#2E9E5B'
PLUM = '#5A4A8A'
WOOD = '#C98B5A'
SANDSH = '#E2BF86'
RIND = '#9BD770'
BRASS = '#D9A441'


def tint(c, k):
    """One ink printed as a flat k tint on the paper."""
    return mix(PAPER, c, k)


SUN30 = tint(SUN, 0.3)
SUN60 = tint(SUN, 0.6)
CORAL60 = tint(CORAL, 0.6)
CORAL30 = tint(CORAL, 0.3)
SEA60 = tint(SEA, 0.6)
SEA30 = tint(SEA, 0.3)
AQUA60 = tint(AQUA, 0.6)
AQUA30 = tint(AQUA, 0.3)
MARINE60 = tint(MARINE, 0.6)
MARINE30 = tint(MARINE, 0.3)
BROWN = mul(WOOD, tint(PLUM, 0.6))          # the beer bottle's glass
BROWNSH = mul(BROWN, tint(MARINE, 0.6))
WOODSH = mul(WOOD, CORAL60)                 # the shaded side of wood
BRASSSH = mul(BRASS, CORAL60)
LEAFSH = mul(LEAF, tint(MARINE, 0.6))       # the melon's dark stripes
IRON = mul(MARINE60, SEA30)


# ---------------------------------------------------------------- path data

circ, ell, rect, poly = _paths.ITEMS.circ, _paths.ITEMS.ell, _paths.ITEMS.rect, _paths.ITEMS.poly


def smooth(pts, close=True, k=1.0):
    """A curve through the points (Catmull-Rom as cubic Beziers)."""
    # k is this print's tension scale: k = 1 is the shared curve's t = 0.5
    return _paths.smooth_d(pts, close, k / 2, f, 'Z')


_IDS = _ids.Ids()


def reset_ids():
    _IDS.reset()


def uid(p='k'):
    return _IDS(p)


class Pen:
    """Prints the shapes of one picture at `s` output pixels per unit; `small` is the bar sticker's print
    (thinner lines, a smaller slip)."""

    def __init__(self, s=1.0, small=False, defs=None):
        self.s = s
        self.small = small
        self.defs = defs if defs is not None else []
        self.lw = 1.7 if small else 3.0
        self.reg = 1.2 if small else 2.0

    def u(self, px):
        return px / self.s

    def _reg(self):
        return ' transform="translate(%s %s)"' % (f(self.u(self.reg)), f(-self.u(self.reg)))

    def fill(self, d, c, op=None, evenodd=False):
        o = ' opacity="%s"' % f(op) if op is not None else ''
        e = ' fill-rule="evenodd"' if evenodd else ''
        return '<path d="%s" fill="%s"%s%s/>' % (d, c, o, e)

    def shaded(self, d, c, shade_d, shade_c, evenodd=False):
        """A fill with its shaded part (clipped to it) in the darker tint."""
        cid = uid('c')
        e = ' clip-rule="evenodd"' if evenodd else ''
        self.defs.append('<clipPath id="%s"><path d="%s"%s/></clipPath>' % (cid, d, e))
        return self.fill(d, c, evenodd=evenodd) + '<g clip-path="url(#%s)">%s</g>' % (cid, self.fill(shade_d, shade_c))

    def clip(self, d, body):
        cid = uid('c')
        self.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
        return '<g clip-path="url(#%s)">%s</g>' % (cid, body)

    def key(self, d, w=None, c=MARINE, op=None):
        """A marine line of the key layer (off register)."""
        lw = self.u(self.lw if w is None else w * (0.6 if self.small else 1.0))
        o = ' opacity="%s"' % f(op) if op is not None else ''
        return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                'stroke-linejoin="round"%s%s/>' % (d, c, f(lw), o, self._reg()))

    def keyfill(self, d, c=MARINE, op=None):
        o = ' opacity="%s"' % f(op) if op is not None else ''
        return '<path d="%s" fill="%s"%s%s/>' % (d, c, o, self._reg())

    def line(self, d, w, c):
        """A line in a colour ink (in register)."""
        return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                'stroke-linejoin="round"/>' % (d, c, f(self.u(w))))

    def part(self, d, w, c):
        """A thin part of the object itself (a cord, a thread, a leg): w in drawing units."""
        return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                'stroke-linejoin="round"/>' % (d, c, f(w)))

    def glint(self, d):
        return '<path d="%s" fill="%s" opacity="0.95"/>' % (d, PAPER)

    def text(self, x, y, s, size, fill=MARINE, weight='bold', reg=False):
        """Digits and code letters only."""
        t = self._reg() if reg else ''
        return ('<text x="%s" y="%s" font-family="URW Gothic, DejaVu Sans" font-weight="%s" font-size="%s" '
                'fill="%s" text-anchor="middle"%s>%s</text>' % (f(x), f(y), weight, f(size), fill, t, s))


def grain_filter(fid, x, y, w, h, seed=3, freq=0.9):
    """Riso grain: sparse 1 px paper specks at 10 % over the inked area only."""
    return ('<filter id="%s" filterUnits="userSpaceOnUse" x="%s" y="%s" width="%s" height="%s" color-interpolation-filters="sRGB">'
            '<feTurbulence type="fractalNoise" baseFrequency="%s" numOctaves="1" seed="%d" result="n"/>'
            '<feColorMatrix in="n" type="matrix" values="0 0 0 0 1  0 0 0 0 0.973  0 0 0 0 0.906  9 0 0 0 -5.2" result="a"/>'
            '<feComponentTransfer in="a" result="g"><feFuncA type="discrete" tableValues="0 0.1"/></feComponentTransfer>'
            '<feComposite in="g" in2="SourceAlpha" operator="in" result="gs"/>'
            '<feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="gs"/></feMerge></filter>'
            % (fid, f(x), f(y), f(w), f(h), freq, seed))


def sticker_filter(fid, x, y, w, h, line, margin, reg, shadow=None):
    """The die-cut sticker: the drawing, a marine outline (off register) and a paper margin outside it;
    `shadow` (dx, dy) adds the hard marine cast shadow under the whole sticker."""
    sh = ''
    shn = ''
    if shadow:
        sh = ('<feOffset in="cut" dx="%s" dy="%s" result="so"/><feFlood flood-color="%s" flood-opacity="0.28"/>'
              '<feComposite in2="so" operator="in" result="shadow"/>' % (f(shadow[0]), f(shadow[1]), MARINE))
        shn = '<feMergeNode in="shadow"/>'
    return ('<filter id="%s" filterUnits="userSpaceOnUse" x="%s" y="%s" width="%s" height="%s" color-interpolation-filters="sRGB">'
            '<feMorphology in="SourceAlpha" operator="dilate" radius="%s" result="d"/>'
            '<feOffset in="d" dx="%s" dy="%s" result="do"/>'
            '<feFlood flood-color="%s"/><feComposite in2="do" operator="in" result="ol"/>'
            '<feMerge result="u"><feMergeNode in="do"/><feMergeNode in="SourceAlpha"/></feMerge>'
            '<feMorphology in="u" operator="dilate" radius="%s" result="cut0"/>'
            '<feComponentTransfer in="cut0" result="cut"><feFuncA type="linear" slope="8" intercept="0"/></feComponentTransfer>'
            '<feFlood flood-color="%s"/><feComposite in2="cut" operator="in" result="paper"/>'
            '%s'
            '<feMerge>%s<feMergeNode in="paper"/><feMergeNode in="ol"/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
            % (fid, f(x), f(y), f(w), f(h), f(line), f(reg), f(-reg), MARINE, f(margin), PAPER, sh, shn))


def svg(w, h, body, comment, defs=''):
    return document(w, h, None, comment, '<defs>%s</defs>' % defs, body, indent='  ')
