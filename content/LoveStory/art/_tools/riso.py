"""Drawing kit of the "Riso Love Letter" print for LoveStory's rooms and close-ups (art/bg).

The palette and the print are the ones of the item kit (art/items/_tools/kit.py): flat soy-ink fills on
cream paper, the coral/blush layer slipped 3 px right and 2 px down, halftone dots for shade, bare-paper
highlights, flat navy cast shadows at 18 %, and a navy line traced by hand on top with a small gap left open
at one corner of the big shapes.

The print itself is the risograph canvas of the shared kit (content/_tools/artkit/riso.py, on the path
through gen.py); this file gives it LoveStory's inks, its grain and its all-dots shading. Each file is a
crop of one world-space drawing (artkit/crops.py), so overlays line up with their backgrounds to the pixel.
"""
import math

from artkit import crops as _crops, points as _points, riso as _riso
from artkit.crops import Y, box
from artkit.numbers import f1 as f
from artkit.paths import poly_d, smooth_d
from artkit.points import arch, bbox, ell, heart, open_outline, rect, rng, rot, rrect, star, tr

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


def wobble(pts, amp=1.4, step=40, closed=True):
    """A hand-traced edge: a point every `step` px drifted sideways by up to `amp` (seeded by the points)."""
    return _points.wobble(pts, amp, step, closed)


# ---------------------------------------------------------------- the canvas

class Canvas(_riso.Print):
    PAPER, KEY_INK, SHADE, SLIPPED, SLIP = PAPER, NAVY, SHADE, SLIPPED, SLIP
    FAMILY = 'URW Gothic, DejaVu Sans'

    def grain(self):
        if 'grain' not in self.defs:
            self.defs['grain'] = ('<pattern id="grain" patternUnits="userSpaceOnUse" width="7" height="7">'
                                  '<rect x="3" y="3" width="1" height="1" fill="%s" fill-opacity="0.35"/>'
                                  '<rect x="0" y="6" width="1" height="1" fill="%s" fill-opacity="0.2"/></pattern>' % (GRAIN, GRAIN))
        return 'url(#grain)'

    def shading(self, w, ink, shade, deep):
        """Both the shaded side and the deep one are halftone dots of the shade ink (light and heavy)."""
        for shading, dp in ((shade, False), (deep, True)):
            if shading:
                self.el.append('<path d="%s" fill="%s"/>' % (poly_d(self.side(w, shading)), self.dots(ink, dp)))


# ---------------------------------------------------------------- the writers

FILES = _crops.Crops(Canvas)  # its `out` (the art/bg directory) is set by gen.py
write, world, piece, closeup, alone = FILES.write, FILES.world, FILES.piece, FILES.closeup, FILES.alone
