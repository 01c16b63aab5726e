"""Halftone screens: the dot patterns prints shade with, anchored to the drawing's origin so that every
crop of a drawing shows the same dots in the same places."""
from .numbers import f1


def dot_pattern(pid, grid, r, color, op=None, turn=None, f=f1):
    """One dot of radius `r` a `grid` cell, in `color` at `op` (None: left to the fill), the screen turned
    by `turn` degrees (None: upright)."""
    t = '' if turn is None else ' patternTransform="rotate(%s)"' % f(turn)
    o = '' if op is None else ' fill-opacity="%s"' % f(op)
    return ('<pattern id="%s" patternUnits="userSpaceOnUse" width="%s" height="%s"%s><circle cx="%s" cy="%s" r="%s" '
            'fill="%s"%s/></pattern>' % (pid, f(grid), f(grid), t, f(grid / 2), f(grid / 2), f(r), color, o))
