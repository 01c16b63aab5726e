"""Writing the files of a world-space drawing: the whole room, a piece cropped at its design box, a
close-up, a free-standing picture.

Design boxes are given as the content files give them (centre and size, origin bottom left, y up); the
drawing space is the 750x1334 SVG space (y down). Each file is the same drawing with another viewBox, so an
overlay lines up with its background to the pixel.
"""
import os

H = 1334
# where a close-up picture is shown: x 45..705, y 200..1020 of the design space
CLOSEUP = (45, 314, 660, 820)


def Y(y):
    """A design y (up from the bottom) in SVG space."""
    return H - y


def box(cx, cy, w, h):
    """The viewBox of a design box (centre, size; origin bottom-left, y up) in the 750x1334 SVG space."""
    return (cx - w / 2, H - cy - h / 2, w, h)


class Crops:
    """Writes the files of one art/bg folder (`out`, set by gen.py); `canvas` makes a fresh picture (its
    keyword arguments come from the writers' own)."""

    def __init__(self, canvas, out=None):
        self.canvas = canvas
        self.out = out

    def write(self, name, w, h, vb, fn, comment, **style):
        c = self.canvas(**style)
        fn(c)
        with open(os.path.join(self.out, name + '.svg'), 'w') as fh:
            fh.write(c.svg(w, h, vb, comment))

    def world(self, name, fn, comment, **style):
        self.write(name, 750, H, (0, 0, 750, H), fn, comment, **style)

    def piece(self, name, cx, cy, w, h, fn, comment, size=None, **style):
        """A crop of a room drawing at a design box; `size` when the file's pixel size differs from the box."""
        W, H_ = size or (w, h)
        self.write(name, W, H_, box(cx, cy, w, h), fn, comment, **style)

    def closeup(self, name, fn, comment, **style):
        """A close-up picture: 660x820 of the drawing space, where the close-up is shown."""
        self.write(name, 660, 820, CLOSEUP, fn, comment, **style)

    def alone(self, name, w, h, fn, comment, **style):
        self.write(name, w, h, (0, 0, w, h), fn, comment, **style)
