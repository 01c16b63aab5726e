"""The rim light of a block: a wide stroke in the light's colour along the edges that face the light (the
block's clip keeps only its inner half)."""
import math

from .numbers import f1
from .points import area


def rim(w, light, color, f=f1):
    """The rim of outline `w` lit from direction `light` (x, y), or '' when no edge faces it."""
    sgn = 1 if area(w) > 0 else -1
    lx, ly = light
    L = math.hypot(lx, ly)
    segs = []
    n = len(w)
    for i in range(n):
        (x0, y0), (x1, y1) = w[i], w[(i + 1) % n]
        dl = math.hypot(x1 - x0, y1 - y0) or 1
        nx, ny = (y1 - y0) / dl * sgn, -(x1 - x0) / dl * sgn  # outward normal
        if (nx * lx + ny * ly) / L > 0.35:
            segs.append('M%s %s L%s %s' % (f(x0), f(y0), f(x1), f(y1)))
    if not segs:
        return ''
    return '<path d="%s" fill="none" stroke="%s" stroke-width="8" stroke-linecap="round"/>' % (' '.join(segs), color)
