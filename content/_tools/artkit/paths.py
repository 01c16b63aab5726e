"""Path data from point lists and the circle, ellipse and box commands every print writes."""
from .numbers import f1, f2


def poly_d(pts, closed=True, f=f1, z=' Z'):
    """Straight segments through the points; `z` is how the print writes the closing command."""
    s = 'M' + ' L'.join('%s %s' % (f(x), f(y)) for x, y in pts)
    return s + (z if closed else '')


def smooth_d(pts, closed=True, t=0.5, f=f1, z=' Z', short=True):
    """A Catmull-Rom curve through the points as cubic Beziers (tension `t`). Fewer than three points
    make straight segments, unless `short` is off (the prints that never had that guard)."""
    n = len(pts)
    if short and n < 3:
        return poly_d(pts, closed, f, z)
    s = 'M%s %s' % (f(pts[0][0]), f(pts[0][1]))
    for i in (range(n) if closed else range(n - 1)):
        p0 = pts[(i - 1) % n] if closed or i > 0 else pts[0]
        p1, p2 = pts[i], pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if closed or i + 2 < n else pts[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) * t / 3, p1[1] + (p2[1] - p0[1]) * t / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * t / 3, p2[1] - (p3[1] - p1[1]) * t / 3)
        s += ' C%s %s %s %s %s %s' % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1]))
    return s + (z if closed else '')


def ellipse_d(cx, cy, rx, ry, f=f1):
    """An ellipse as two relative half arcs (one string serves fill, clip and outline)."""
    return 'M%s %sa%s %s 0 1 0 %s 0a%s %s 0 1 0 %s 0Z' % (f(cx - rx), f(cy), f(rx), f(ry), f(2 * rx), f(rx), f(ry), f(-2 * rx))


def box_d(x, y, w, h, r=0, f=f1):
    """A box, its corners rounded by `r` (clamped to half the shorter side) when r > 0."""
    if r <= 0:
        return 'M%s %sh%sv%sh%sZ' % (f(x), f(y), f(w), f(h), f(-w))
    r = min(r, w / 2, h / 2)
    return ('M%s %sh%sa%s %s 0 0 1 %s %sv%sa%s %s 0 0 1 %s %sh%sa%s %s 0 0 1 %s %sv%sa%s %s 0 0 1 %s %sZ' %
            (f(x + r), f(y), f(w - 2 * r), f(r), f(r), f(r), f(r), f(h - 2 * r), f(r), f(r), f(-r), f(r),
             f(-(w - 2 * r)), f(r), f(r), f(-r), f(-r), f(-(h - 2 * r)), f(r), f(r), f(r), f(-r)))


def arc_ellipse_d(cx, cy, rx, ry, f=f1):
    """An ellipse as two absolute half arcs, left point to right point and back."""
    return 'M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 0 %s %s Z' % (f(cx - rx), f(cy), f(rx), f(ry), f(cx + rx), f(cy), f(rx),
                                                             f(ry), f(cx - rx), f(cy))


def arc_box_d(x, y, w, h, r, f=f1):
    """A box with corners rounded by `r` (clamped to half the shorter side), in absolute commands."""
    r = min(r, w / 2, h / 2)
    return ('M%s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s Z'
            % (f(x + r), f(y), f(x + w - r), f(r), f(r), f(x + w), f(y + r), f(y + h - r), f(r), f(r), f(x + w - r),
               f(y + h), f(x + r), f(r), f(r), f(x), f(y + h - r), f(y + r), f(r), f(r), f(x + r), f(y)))


class PathData:
    """The path commands of one print, bound to its number writer and closing command."""

    def __init__(self, f, z):
        self.f, self.z = f, z

    def circ(self, cx, cy, r):
        return ellipse_d(cx, cy, r, r, self.f)

    def ell(self, cx, cy, rx, ry):
        return ellipse_d(cx, cy, rx, ry, self.f)

    def rect(self, x, y, w, h, r=0):
        return box_d(x, y, w, h, r, self.f)

    def poly(self, pts, close=True):
        return poly_d(pts, close, self.f, self.z)


# the item prints: drawn in small units and scaled, so two decimals; closed without a space
ITEMS = PathData(f2, 'Z')
