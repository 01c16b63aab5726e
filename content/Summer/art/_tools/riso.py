"""Drawing kit of the "Riso Postcard" print for Summer's rooms and close-ups (art/bg).

Five spot inks on paper (marine, sea blue, aqua, sunflower, coral) at 100, 60 or 30 %, overlaps printed
with multiply, the marine key layer (the few lines) 2 px right and 2 px up of the colour fills, one hard
flat marine shadow per object down and to the left, shaded faces in the ink's 60 % tint, halftone dots for
the darkest corners and a fine paper-speck grain over the inks.

Blocks, lines, shadows and paper come from the shared kit's risograph canvas (content/_tools/artkit/riso.py,
found through gen.py); here are Summer's five inks, the speck grain, the tinted shade faces and the
off-register key layer. Files are crops of one drawing (artkit/crops.py): overlays match to the pixel.
"""
import math

from artkit import crops as _crops, points as _points, riso as _riso
from artkit.crops import Y, box
from artkit.numbers import f1 as f
from artkit.paths import poly_d, smooth_d
from artkit.points import arch, bbox, ell, heart, open_outline, rect, rng, rot, rrect, star, tr

MARINE, SEA, AQUA, SKY = '#1F3A68', '#2D7DD2', '#48C9C4', '#A7E3F0'
SUN, CORAL, PAPER, SAND = '#FFC93C', '#FF6F61', '#FFF8E7', '#F3DDB0'
WMRED, LEAF, PLUM, WOOD = '#E84855', '#2E9E5B', '#5A4A8A', '#C98B5A'
SANDSH, RIND, BRASS = '#E2BF86', '#9BD770', '#D9A441'
LEAFSH = '#22794B'   # leaf green under marine at 30 %
# 60 % tints of the inks on paper
MARINE6, SEA6, AQUA6, SUN6, CORAL6 = '#7C8AA2', '#80B2E5', '#8FDDD6', '#FFDD83', '#FFA597'
# 30 % tints
SEA3, AQUA3, SUN3, CORAL3 = '#C1D7EE', '#C6EDE6', '#FFEDBD', '#FFD1C6'
WHITE = PAPER
NAVY = MARINE

# the shaded face of each fill: the ink at 60 % under, or the next darker ink
SHADE = {
    PAPER: SAND, SAND: SANDSH, SANDSH: WOOD, SKY: AQUA, AQUA: SEA, SEA: MARINE, MARINE: MARINE,
    SUN: BRASS, BRASS: WOOD, CORAL: WMRED, WMRED: PLUM, LEAF: LEAFSH, LEAFSH: MARINE, RIND: LEAF, WOOD: PLUM, PLUM: MARINE,
    SEA6: SEA, AQUA6: AQUA, SUN6: SUN, CORAL6: CORAL, SEA3: SEA6, AQUA3: AQUA6, SUN3: SUN6, CORAL3: CORAL6,
    MARINE6: MARINE,
}
SLIPPED = set()
# the marine key layer sits 2 px right and 2 px up of the colour fills
SLIP = (2, -2)
KEY = 'translate(2 -2)'
# the sun is high on the right: hard flat shadows down and to the left
CAST = (-10, 12)


def wobble(pts, amp=1.4, step=40, closed=True):
    """A hand-traced edge: a point every `step` px drifted sideways by up to `amp` (seeded by the points)."""
    return _points.wobble(pts, amp, step, closed)


# ---------------------------------------------------------------- the canvas

class Canvas(_riso.Print):
    PAPER, KEY_INK, SHADE, SLIPPED, SLIP, KEY_SHIFT, CAST = PAPER, MARINE, SHADE, SLIPPED, SLIP, KEY, CAST
    CAST_STYLE = ' fill-opacity="0.28" style="mix-blend-mode:multiply"'
    GRAIN = True
    DOTS_OP = 0.2  # halftone: marine at 20 % for the darkest corners

    def grain(self):
        """The riso grain: 1 px paper specks every 3-5 px (anchored to the world, so crops line up)."""
        if 'grain' not in self.defs:
            specks = ''.join('<rect x="%d" y="%d" width="1" height="1"/>' % p for p in
                             ((1, 0), (5, 1), (9, 0), (3, 4), (7, 3), (11, 5), (0, 7), (4, 8), (8, 7), (2, 11), (6, 10), (10, 11)))
            self.defs['grain'] = ('<pattern id="grain" patternUnits="userSpaceOnUse" width="12" height="12">'
                                  '<g fill="%s" fill-opacity="0.22">%s</g>'
                                  '<rect x="6" y="5" width="1" height="1" fill="%s" fill-opacity="0.07"/></pattern>' % (PAPER, specks, MARINE))
        return 'url(#grain)'

    def shading(self, w, ink, shade, deep):
        """The shaded face is the ink's flat tint; only the deepest corner gets marine dots."""
        if shade:
            self.el.append('<path d="%s" fill="%s"/>' % (poly_d(self.side(w, shade)), ink))
        if deep:
            self.el.append('<path d="%s" fill="%s"/>' % (poly_d(self.side(w, deep)), self.dots(MARINE, True, 0.35)))

    def line_shift(self, color, slip):
        """Marine lines are the key layer and sit off register (slip=None keeps one in place)."""
        return ' transform="%s"' % KEY if (slip or color == MARINE) and slip is not None else ''

    def mult(self, pts, fill, op=1.0, smooth=False):
        """An ink printed over what is below: the overlap multiplies."""
        d = smooth_d(pts) if smooth else poly_d(pts)
        self.el.append('<path d="%s" fill="%s" fill-opacity="%s" style="mix-blend-mode:multiply"/>' % (d, fill, f(op)))


# ---------------------------------------------------------------- the writers

FILES = _crops.Crops(Canvas)  # its `out` (the art/bg directory) is set by gen.py
write, world, piece, closeup, alone = FILES.write, FILES.world, FILES.piece, FILES.closeup, FILES.alone
