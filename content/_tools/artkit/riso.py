"""The risograph print of the room pictures: flat ink blocks from point lists, the shading clipped to each
block, a hand-traced key line, flat cast shadows, the paper and its grain.

Two episodes print this way with their own inks (LoveStory's soy inks on cream, Summer's five spot inks).
An episode's canvas subclasses `Print`, sets the class attributes below to its choices and gives its own
`dots`, `grain` and `shading` (how a shaded side is inked), the parts where the two prints differ.
"""
from . import points
from .canvas import Canvas
from .numbers import f1 as f
from .paths import poly_d, smooth_d
from .points import open_outline
from .texture import dot_pattern


class Print(Canvas):
    PAPER = None        # the paper colour (bare-paper glints, the sheet)
    KEY_INK = None      # the line ink (outlines, lines and digits by default)
    SHADE = {}          # fill -> the ink its shaded side is printed in
    SLIPPED = set()     # the fills printed out of register ...
    SLIP = (0, 0)       # ... and by how much
    KEY_SHIFT = None    # a transform of the key layer (outlines) against the fills, or None
    CAST = (8, 6)       # where cast shadows fall
    CAST_STYLE = ' fill-opacity="0.18"'   # how they print
    FAMILY = 'DejaVu Sans'
    GRAIN = False       # whether blocks carry the grain unless told
    DOTS_OP = 1.0       # the halftone's strength unless told
    STEP = 40           # the wobble's point spacing (px)

    def _slip(self):
        return ' transform="translate(%d %d)"' % self.SLIP

    def _cast(self, d, dx, dy):
        return ('<path d="%s" fill="%s"%s transform="translate(%s %s)"/>'
                % (d, self.KEY_INK, self.CAST_STYLE, f(dx), f(dy)))

    # ---- blocks
    def shape(self, pts, fill, shade=None, deep=None, line=3.0, gap=True, smooth=False, wob=1.4, glint=None,
              cast=None, op=None, slip=None, ink=None, grain=None, lc=None):
        """One printed block from a point list. `shade`/`deep`: a side ('r', 'b', 'l', 't', 'rb') with a
        fraction, e.g. ('r', .35), or a point list, clipped to the block and printed in the block's shade
        ink (`shading`). `glint`: a point list of bare paper. `cast`: (dx, dy) of a flat shadow, or True
        for the print's own."""
        grain = self.GRAIN if grain is None else grain
        lc = self.KEY_INK if lc is None else lc
        w = points.wobble(pts, wob, self.STEP) if wob else list(pts)
        d = smooth_d(w) if smooth else poly_d(w)
        slipped = (fill in self.SLIPPED) if slip is None else slip
        opa = '' if op is None else ' opacity="%s"' % f(op)
        if cast:
            cast = self.CAST if cast is True else cast
            self.el.append(self._cast(d, cast[0], cast[1]))
        self.el.append('<g%s%s>' % (opa, self._slip() if slipped else ''))
        if fill:
            self.el.append('<path d="%s" fill="%s"/>' % (d, fill))
        if grain:
            self.el.append('<path d="%s" fill="%s"/>' % (d, self.grain()))
        if shade or deep:
            cid = self.clip(d)
            self.el.append('<g clip-path="url(#%s)">' % cid)
            self.shading(w, ink or self.SHADE.get(fill, self.KEY_INK), shade, deep)
            self.el.append('</g>')
        self.el.append('</g>')
        if glint:
            self.el.append('<path d="%s" fill="%s" fill-opacity="0.9"/>' % (poly_d(glint), self.PAPER))
        if line:
            lp = open_outline(w) if gap else w + [w[0]]
            key = '' if self.KEY_SHIFT is None else ' transform="%s"' % self.KEY_SHIFT
            self.el.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
                           'stroke-linecap="round"%s%s/>' % (smooth_d(lp, False) if smooth else poly_d(lp, False), lc, f(line), opa, key))
        return d

    def side(self, pts, shading):
        """The area of a block's shaded side: a point list as it is, or (side, fraction) of its box."""
        return shading if isinstance(shading, list) else points.side(pts, *shading)

    def flat(self, pts, fill, op=None, smooth=False, wob=0, slip=None):
        w = points.wobble(pts, wob, self.STEP) if wob else pts
        d = smooth_d(w) if smooth else poly_d(w)
        slipped = (fill in self.SLIPPED) if slip is None else slip
        t = self._slip() if slipped else ''
        o = '' if op is None else ' fill-opacity="%s"' % f(op)
        self.el.append('<path d="%s" fill="%s"%s%s/>' % (d, fill, o, t))

    def dotted(self, pts, color, deep=False, smooth=False, op=1.0):
        """A free patch of halftone dots (shade on a surface drawn before)."""
        d = smooth_d(pts) if smooth else poly_d(pts)
        self.el.append('<path d="%s" fill="%s"/>' % (d, self.dots(color, deep, op)))

    def castsh(self, pts, dx=None, dy=None, smooth=False):
        d = smooth_d(pts) if smooth else poly_d(pts)
        self.el.append(self._cast(d, self.CAST[0] if dx is None else dx, self.CAST[1] if dy is None else dy))

    def line_shift(self, color, slip):
        """The transform attribute of a line: coloured lines of the slipped layer print with it."""
        return self._slip() if slip or color in self.SLIPPED else ''

    def line(self, pts, w=3.0, color=None, smooth=False, wob=1.0, op=None, slip=False, dash=None):
        color = self.KEY_INK if color is None else color
        p = points.wobble(pts, wob, self.STEP, closed=False) if wob else pts
        d = smooth_d(p, False) if smooth else poly_d(p, False)
        o = '' if op is None else ' stroke-opacity="%s"' % f(op)
        da = '' if not dash else ' stroke-dasharray="%s"' % dash
        self.el.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                       'stroke-linejoin="round"%s%s%s/>' % (d, color, f(w), o, self.line_shift(color, slip), da))

    def glow(self, cx, cy, rx, ry, color, op=0.55):
        super().glow(cx, cy, rx, ry, color, op, mid=(0.5, 0.35))

    def text(self, x, y, s, size, fill=None, weight='bold', anchor='middle', op=None, family=None, slip=None):
        """Digits, symbols and the code letters only: no words in the pictures."""
        fill = self.KEY_INK if fill is None else fill
        slipped = (fill in self.SLIPPED) if slip is None else slip
        t = self._slip() if slipped else ''
        o = '' if op is None else ' fill-opacity="%s"' % f(op)
        self.el.append('<text x="%s" y="%s" font-family="%s" font-size="%s" font-weight="%s" fill="%s" '
                       'text-anchor="%s"%s%s>%s</text>' % (f(x), f(y), family or self.FAMILY, f(size), weight, fill, anchor, o, t, s))

    def hearts(self, color, op=0.25, size=10, gap=38):
        """A wallpaper of small hearts."""
        pid = 'h%s%s' % (color.strip('#'), size)
        if pid not in self.defs:
            hd = poly_d(points.heart(gap / 4, gap / 4, size, size * 0.9, 18))
            hd2 = poly_d(points.heart(gap * 3 / 4, gap * 3 / 4, size, size * 0.9, 18))
            self.defs[pid] = ('<pattern id="%s" patternUnits="userSpaceOnUse" width="%s" height="%s">'
                              '<path d="%s %s" fill="%s" fill-opacity="%s"/></pattern>' % (pid, gap, gap, hd, hd2, color, f(op)))
        return 'url(#%s)' % pid

    def paper(self, x=0, y=0, w=750, h=1334, fill=None):
        fill = self.PAPER if fill is None else fill
        self.el.append('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (f(x), f(y), f(w), f(h), fill))
        self.el.append('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (f(x), f(y), f(w), f(h), self.grain()))

    def sheet_grain(self, x=0, y=0, w=750, h=1334):
        self.el.append('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (f(x), f(y), f(w), f(h), self.grain()))

    def dots(self, color=None, deep=False, op=None):
        """The halftone of an ink (the key ink unless told): dots on a 4 px grid turned 45 degrees, light
        or `deep`. Anchored to the world origin, so every crop shows the same dots."""
        color = self.KEY_INK if color is None else color
        op = self.DOTS_OP if op is None else op
        pid = 'd%s%s%s' % (color.strip('#'), 'D' if deep else 'L', f(op * 100))
        if pid not in self.defs:
            self.defs[pid] = dot_pattern(pid, 4, 1.8 if deep else 1.2, color, op, 45)
        return 'url(#%s)' % pid

    # ---- what each print gives

    def grain(self):
        raise NotImplementedError

    def shading(self, w, ink, shade, deep):
        """Prints the shaded sides of block `w` (inside its clip) in `ink`."""
        raise NotImplementedError
