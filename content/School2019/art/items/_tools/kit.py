"""School2019's "Risograph Dusk" print for the small pictures: items, previews, lock pictures, answer cards.

The same print as the rooms (ink #2B3340 outlines with round joins, one flat spot colour per shape laid
3 px left and 2 px up off its line, halftone dots r 1.3 on a 6 px grid on the side away from the light,
paper glints) but every object is drawn once in its own units and placed with `Art.at(...)`: points are
transformed in Python, so line widths, the slip and the dot screen stay output pixels whether an object is
printed 50 px tall in the bar, 300 px in its preview or 60 px on an answer card.
"""
import contextlib
import math

from artkit import paths as _paths, points as _points, texture as _texture
from artkit.canvas import Canvas as _Canvas
from artkit.document import document
from artkit.numbers import f2 as f
from artkit.rim import rim as _rim
from artkit.points import area, bbox, rect, rng, rot, star

INK, PAPER = '#2B3340', '#F4EFE1'
DUSK, VIOLET = '#3D4A7A', '#5C4B8A'
BOARD, BOARDD, CHALK = '#2F5D50', '#23463C', '#E9EDE6'
APRICOT, YELLOW, BRICK = '#F4A261', '#F2C14E', '#B5523B'
TEAL, TEALL = '#2A9D8F', '#7CC6BC'
WOOD, WOODSH = '#C08552', '#8C5A32'
LEAF, LAMP, RED = '#6A994E', '#FFE8A3', '#D62828'
STEEL, STEELD = '#A9B3C4', '#6F7B91'
RULE, MARGIN = '#9DB4D8', '#D96C6C'
BLUE = '#4F86C6'   # the relay team's blue, the staff key's tag (a brighter dusk blue)


# ---------------------------------------------------------------- point lists (local units, y down)

def rrect(x, y, w, h, r=6, n=3):
    return _points.rrect(x, y, w, h, r, n)


def ell(cx, cy, rx, ry=None, n=28, a0=0):
    ry = rx if ry is None else ry
    return [(cx + rx * math.cos(math.radians(a0) + 2 * math.pi * i / n), cy + ry * math.sin(math.radians(a0) + 2 * math.pi * i / n)) for i in range(n)]


def arc(cx, cy, r, a0, a1, n=16, ry=None):
    ry = r if ry is None else ry
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)), cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def gear(cx, cy, r, teeth=10, depth=None):
    return _points.gear(cx, cy, r, teeth, r * 0.2 if depth is None else depth)


def move(pts, dx, dy):
    return [(x + dx, y + dy) for x, y in pts]


def wobble(pts, amp=0.8, step=36, closed=True):
    # this print's wobble has always been seeded by the first six points and the count of points
    return _points.wobble(pts, amp, step, closed, seed=('w', _points.traced(pts[:6]), len(pts)))


def poly_d(pts, closed=True):
    return _paths.poly_d(pts, closed, f)


def smooth_d(pts, closed=True, t=0.5):
    return _paths.smooth_d(pts, closed, t, f)


class Art(_Canvas):
    """One picture. `small` is the 64 px bar print (thinner detail lines). Shapes are given in local units
    and mapped through the current placement (`at`)."""

    def __init__(self, w, h, small=False, dots_op=0.25, light=(-1, -1), rimc=APRICOT):
        super().__init__()
        self.w, self.h = w, h
        self.small = small
        self.dots_op = dots_op
        self.light = light
        self.rimc = rimc
        self.M = [(1.0, 0.0, 0.0, 1.0, 0.0, 0.0)]
        self.ext = (1e9, 1e9, -1e9, -1e9)   # output box of every point placed so far
        self.slip = (-3, -2)
        self.L = 3.0             # main outline
        self.S = 1.5             # detail line

    # ---- placement
    @contextlib.contextmanager
    def at(self, ox, oy, s=1.0, deg=0.0):
        a = math.radians(deg)
        c, si = math.cos(a) * s, math.sin(a) * s
        A, B, C, D, E, F = self.M[-1]
        # new point = cur(ox + R*s*p)
        m = (A * c + C * si, B * c + D * si, A * -si + C * c, B * -si + D * c, A * ox + C * oy + E, B * ox + D * oy + F)
        self.M.append(m)
        try:
            yield self
        finally:
            self.M.pop()

    def P(self, pts):
        A, B, C, D, E, F = self.M[-1]
        out = [(A * x + C * y + E, B * x + D * y + F) for x, y in pts]
        for x, y in out:
            e = self.ext
            self.ext = (min(e[0], x), min(e[1], y), max(e[2], x), max(e[3], y))
        return out

    def p(self, x, y):
        return self.P([(x, y)])[0]

    def scale(self):
        A, B, C, D, E, F = self.M[-1]
        return math.hypot(A, B)

    def angle(self):
        A, B, C, D, E, F = self.M[-1]
        return math.degrees(math.atan2(B, A))

    # ---- defs
    def dots(self, op=None, color=INK, r=1.3, g=6):
        op = self.dots_op if op is None else op
        pid = 'dt%s%s%s' % (color.strip('#'), f(op * 100).replace('.', '_'), f(r * 10).replace('.', '_'))
        if pid not in self.defs:
            self.defs[pid] = _texture.dot_pattern(pid, g, r, color, op, f=f)
        return 'url(#%s)' % pid

    # ---- printing
    def _shade_area(self, w, shading):
        if isinstance(shading, list):
            return self.P(shading)
        side, k = shading
        x0, y0, x1, y1 = bbox(w)
        x0, y0, x1, y1 = x0 - 4, y0 - 4, x1 + 4, y1 + 4
        W, H = x1 - x0, y1 - y0
        return {'r': rect(x1 - W * k, y0, W * k, H), 'l': rect(x0, y0, W * k, H),
                'b': rect(x0, y1 - H * k, W, H * k), 't': rect(x0, y0, W, H * k),
                'rb': [(x1 + W, y1 - H * k * 2 - H * 0.0), (x1 + W, y1 + H), (x1 - W * k * 2, y1 + H), (x1 - W * k * 2, y1), (x1, y1 - H * k * 2)],
                'all': rect(x0, y0, W, H)}[side]

    def shape(self, pts, fill, shade=('rb', 0.35), line=None, smooth=False, wob=0.8, glint=None, rim=False,
              slip=True, op=None, lc=INK, dots_op=None):
        """One printed block: fill slipped off its line, dots (`shade` side of the block, in output space:
        'r', 'b', 'rb' (the corner away from the upper-left light), 'all', or local points), an optional
        apricot rim on the lit edges, a paper glint (local points)."""
        line = self.L if line is None else line
        w = self.P(pts)
        if wob:
            w = wobble(w, wob)
        d = smooth_d(w) if smooth else poly_d(w)
        opa = '' if op is None else ' opacity="%s"' % f(op)
        self.el.append('<g%s>' % opa)
        if fill:
            g = ' transform="translate(%s %s)"' % (f(self.slip[0]), f(self.slip[1])) if slip else ''
            self.el.append('<g%s>' % g)
            self.el.append('<path d="%s" fill="%s"/>' % (d, fill))
            if shade or rim:
                cid = self.clip(d)
                self.el.append('<g clip-path="url(#%s)">' % cid)
                if shade:
                    self.el.append('<path d="%s" fill="%s"/>' % (poly_d(self._shade_area(w, shade)), self.dots(dots_op)))
                if rim:
                    self.el.append(self._rim(w))
                self.el.append('</g>')
            self.el.append('</g>')
        if glint:
            gp = self.P(glint)
            self.el.append('<path d="%s" fill="%s" fill-opacity="0.9"/>' % (smooth_d(gp), PAPER))
        if line:
            self.el.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
                           'stroke-linecap="round"/>' % (d, lc, f(line)))
        self.el.append('</g>')
        return d

    def _rim(self, w):
        return _rim(w, self.light, self.rimc, f)

    def flat(self, pts, fill, op=None, smooth=False, slip=True):
        w = self.P(pts)
        d = smooth_d(w) if smooth else poly_d(w)
        t = ' transform="translate(%s %s)"' % (f(self.slip[0]), f(self.slip[1])) if slip else ''
        o = '' if op is None else ' fill-opacity="%s"' % f(op)
        self.el.append('<path d="%s" fill="%s"%s%s/>' % (d, fill, o, t))

    def dotted(self, pts, op=None, smooth=False, color=INK, r=1.3):
        w = self.P(pts)
        d = smooth_d(w) if smooth else poly_d(w)
        self.el.append('<path d="%s" fill="%s"/>' % (d, self.dots(op, color, r)))

    def line(self, pts, w=None, color=INK, smooth=False, wob=0.6, op=None, dash=None, cap='round'):
        w = self.S if w is None else w
        p = self.P(pts)
        if wob:
            p = wobble(p, wob, closed=False)
        d = smooth_d(p, False) if smooth else poly_d(p, False)
        o = '' if op is None else ' stroke-opacity="%s"' % f(op)
        da = '' if not dash else ' stroke-dasharray="%s"' % dash
        self.el.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="%s" '
                       'stroke-linejoin="round"%s%s/>' % (d, color, f(w), cap, o, da))

    def glow(self, cx, cy, rx, ry=None, color=LAMP, op=0.7):
        ry = rx if ry is None else ry
        gid = 'g%s%s' % (color.strip('#'), f(op * 100))
        if gid not in self.defs:
            self.defs[gid] = ('<radialGradient id="%s"><stop offset="0" stop-color="%s" stop-opacity="%s"/>'
                              '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>' % (gid, color, f(op), color))
        pts = self.P(ell(cx, cy, rx, ry, 40))
        x0, y0, x1, y1 = bbox(pts)
        self.el.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#%s)"/>' % (f((x0 + x1) / 2), f((y0 + y1) / 2), f((x1 - x0) / 2), f((y1 - y0) / 2), gid))

    def text(self, x, y, s, size, fill=INK, weight='bold', anchor='middle', halo=None, family='DejaVu Sans', deg=0, op=None):
        """Digits, symbols and the puzzle's letters only: no words in the pictures."""
        X, Yy = self.p(x, y)
        sz = size * self.scale()
        a = self.angle() + deg
        t = '' if abs(a) < 0.01 else ' transform="rotate(%s %s %s)"' % (f(a), f(X), f(Yy))
        h = ''
        if halo:
            h = ' stroke="%s" stroke-width="%s" paint-order="stroke" stroke-linejoin="round"' % (halo[0], f(halo[1]))
        o = '' if op is None else ' fill-opacity="%s"' % f(op)
        self.el.append('<text x="%s" y="%s" font-family="%s" font-size="%s" font-weight="%s" fill="%s" '
                       'text-anchor="%s"%s%s%s>%s</text>' % (f(X), f(Yy), family, f(sz), weight, fill, anchor, h, o, t, s))

    def group_open(self, attrs):
        self.el.append('<g %s>' % attrs)

    def group_close(self):
        self.el.append('</g>')

    def svg(self, comment, extra_defs=''):
        return document(self.w, self.h, None, comment, '<defs>%s%s</defs>' % (extra_defs, ''.join(self.defs.values())),
                        '\n'.join(self.el))


def arrow(a, pts, color=RED, w=5, head=13, smooth=True):
    """The teacher's red-pen arrow through the points (output space of the current placement), head at the
    last point."""
    P = a.P(pts)
    p = wobble(P, 0.6, closed=False) if len(P) > 1 else P
    d = smooth_d(p, False) if smooth and len(p) > 2 else poly_d(p, False)
    x1, y1 = P[-1]
    x0, y0 = P[-2]
    ang = math.atan2(y1 - y0, x1 - x0)
    # shorten the shaft a little so the round cap does not poke through the head
    a.el.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>' % (d, color, f(w)))
    hx = [(x1 + math.cos(ang) * 3, y1 + math.sin(ang) * 3),
          (x1 - math.cos(ang - 0.45) * head, y1 - math.sin(ang - 0.45) * head),
          (x1 - math.cos(ang + 0.45) * head, y1 - math.sin(ang + 0.45) * head)]
    a.el.append('<path d="%s" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % (poly_d(hx), color, color))
