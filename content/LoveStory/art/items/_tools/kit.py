"""Drawing kit of the "Riso Love Letter" print for LoveStory's items, lock pictures and answer cards.

Every shape is printed like a page of a small risograph zine: flat soy-ink fills on cream paper, the coral
and blush layer slipped right and down (out of register), shade as halftone dots in the surface's shade
ink, paper highlights, and a navy line traced by hand on top (a slight wobble, a small gap left open at
one corner of the big shapes). Line widths, slip, dots and wobble are output pixels, so one drawing gives
the 64 px bar picture, the 400 px preview and the small copies on the answer cards the same print.
"""
import math
import random

from artkit import ids as _ids, paths as _paths
from artkit.document import document
from artkit.numbers import f2 as f
from artkit.points import rot as rot_pts, star

PAPER = '#FFF4E4'
GRAIN = '#E9D8C0'
PSHADE = '#D9C3A5'
NAVY = '#24324A'
NAVYSH = '#3B4B66'
CORAL = '#F4736B'
BLUSH = '#F7C6C7'
ROSE = '#D7263D'
TEAL = '#2A9D8F'
TEALL = '#7CC6B6'
MINT = '#A8DCCB'
SUN = '#F6C453'
HONEY = '#D99A4E'
WOODSH = '#A8683A'
VIOLET = '#6C5B9E'
LAVENDER = '#B9AEDC'
LEMON = '#F6D743'
STRAWB = '#E8505B'
CHERRY = '#B3123A'
ORANGE = '#F39237'
KIWI = '#8DBF4C'

# the ink a surface's dots are printed in
SHADE = {
    PAPER: PSHADE, PSHADE: WOODSH, GRAIN: PSHADE, NAVY: VIOLET, NAVYSH: NAVY, CORAL: ROSE, BLUSH: CORAL,
    ROSE: CHERRY, TEAL: NAVY, TEALL: TEAL, MINT: TEAL, SUN: HONEY, HONEY: WOODSH, WOODSH: NAVYSH,
    VIOLET: NAVY, LAVENDER: VIOLET, LEMON: HONEY, STRAWB: ROSE, CHERRY: NAVY, ORANGE: WOODSH, KIWI: TEAL,
}
# the coral layer is the one printed out of register
SLIPPED = {CORAL, BLUSH}


# ---------------------------------------------------------------- path data

circ, ell, rect, poly = _paths.ITEMS.circ, _paths.ITEMS.ell, _paths.ITEMS.rect, _paths.ITEMS.poly


def smooth(pts, close=True, k=1.0):
    """A curve through the points (Catmull-Rom as cubic Beziers)."""
    # k is this print's tension scale: k = 1 is the shared curve's t = 0.5
    return _paths.smooth_d(pts, close, k / 2, f, 'Z')


def heart(cx, cy, w, h):
    """A heart whose box is w x h centred at cx, cy (point down)."""
    x0, y0 = cx - w / 2, cy - h / 2
    X = lambda u: x0 + u * w
    Y = lambda v: y0 + v * h
    return ('M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %sZ' % (
        f(X(.5)), f(Y(1)),
        f(X(.38)), f(Y(.86)), f(X(0)), f(Y(.62)), f(X(0)), f(Y(.3)),
        f(X(0)), f(Y(.02)), f(X(.42)), f(Y(-.06)), f(X(.5)), f(Y(.22)),
        f(X(.58)), f(Y(-.06)), f(X(1)), f(Y(.02)), f(X(1)), f(Y(.3)),
        f(X(1)), f(Y(.62)), f(X(.62)), f(Y(.86)), f(X(.5)), f(Y(1))))


_IDS = _ids.Ids()


def reset_ids():
    """Each picture numbers its clip paths and patterns from 1, so a file does not depend on what was
    written before it."""
    _IDS.reset()


def uid(p='k'):
    return _IDS(p)


class Pen:
    """Prints the shapes of one picture. `s` is output pixels per drawing unit; `small` is the lighter
    print of the 64 px bar pictures (finer slip, no corner gaps)."""

    def __init__(self, s=1.0, small=False, seed=7, defs=None):
        self.s = s
        self.small = small
        self.rng = random.Random(seed)
        self.defs = defs if defs is not None else []
        self._pat = {}
        if small:
            self.lw = {'L': 2.6, 'M': 2.2, 'S': 1.5}
            self.slip = (1.5, 1.0)
            self.wob = 0.35
        else:
            self.lw = {'L': 5.0, 'M': 4.0, 'S': 2.6}
            self.slip = (3.0, 2.0)
            self.wob = 1.1

    def u(self, px):
        return px / self.s

    # ---- hand-traced shapes: point lists with a gentle drift
    def _j(self, amt=1.0):
        return self.rng.uniform(-1, 1) * self.u(self.wob) * amt

    def wobble(self, pts, close=True, step=40):
        """Straight segments traced by hand: each edge split every `step` output px, the points drifted."""
        out = []
        n = len(pts)
        rng = range(n) if close else range(n - 1)
        for i in rng:
            a, b = pts[i], pts[(i + 1) % n]
            L = math.hypot(b[0] - a[0], b[1] - a[1]) * self.s
            k = max(1, int(L / step))
            for j in range(k):
                t = j / k
                out.append((a[0] + (b[0] - a[0]) * t + self._j(0.6 if j == 0 else 1),
                            a[1] + (b[1] - a[1]) * t + self._j(0.6 if j == 0 else 1)))
        if not close:
            out.append(pts[-1])
        return out

    def wpoly(self, pts, close=True):
        return poly(self.wobble(pts, close), close)

    def wcirc(self, cx, cy, r, ry=None):
        ry = r if ry is None else ry
        n = max(10, int(2 * math.pi * max(r, ry) * self.s / 32))
        pts = []
        for i in range(n):
            a = 2 * math.pi * i / n
            d = 1 + self._j() / max(r, 1e-6)
            pts.append((cx + r * d * math.cos(a), cy + ry * d * math.sin(a)))
        return smooth(pts)

    def wrect(self, x, y, w, h, r=0):
        """A rounded box traced by hand (corners as short arcs)."""
        r = min(r, w / 2, h / 2)
        if r <= 0:
            return self.wpoly([(x, y), (x + w, y), (x + w, y + h), (x, y + h)])
        pts = []
        for (cx, cy, a0) in ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180)):
            for t in (0, 45, 90):
                a = math.radians(a0 + t)
                pts.append((cx + r * math.cos(a) + self._j(0.5), cy + r * math.sin(a) + self._j(0.5)))
        # long edges get a drifting midpoint
        full = []
        for i in range(len(pts)):
            full.append(pts[i])
            if i % 3 == 2:
                a, b = pts[i], pts[(i + 1) % len(pts)]
                L = math.hypot(b[0] - a[0], b[1] - a[1]) * self.s
                for k in range(1, int(L / 45) + 1):
                    t = k / (int(L / 45) + 1)
                    full.append((a[0] + (b[0] - a[0]) * t + self._j(), a[1] + (b[1] - a[1]) * t + self._j()))
        return smooth(full, k=0.9)

    # ---- inks
    def dots(self, color, deep=False):
        """The halftone of one ink: dots 4 px apart on a 45 degree grid."""
        key = (color, deep)
        if key not in self._pat:
            pid = uid('d')
            g, r = self.u(4.0), self.u(1.8 if deep else 1.2)
            self.defs.append('<pattern id="%s" patternUnits="userSpaceOnUse" width="%s" height="%s" '
                             'patternTransform="rotate(45)"><circle cx="%s" cy="%s" r="%s" fill="%s"/></pattern>'
                             % (pid, f(g), f(g), f(g / 2), f(g / 2), f(r), color))
            self._pat[key] = pid
        return 'url(#%s)' % self._pat[key]

    def outline(self, d, w='M', color=NAVY, gap=False, length=None):
        lw = self.u(self.lw[w]) if isinstance(w, str) else self.u(w)
        dash = ''
        if gap and not self.small and length:
            g = self.u(6)
            dash = ' stroke-dasharray="%s %s"' % (f(length - g), f(g * 4))
        return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
                'stroke-linecap="round"%s/>' % (d, color, f(lw), dash))

    def shape(self, d, fill, shade=None, deep=None, w='M', glint=None, line=True, gap=None, slip=None,
              opacity=None, shade_ink=None, evenodd=False):
        """One printed block: `shade` (path data, clipped to the block) in light dots, `deep` in deep dots,
        `glint` a bare-paper highlight. Coral and blush blocks print slipped."""
        o = []
        fr = ' fill-rule="evenodd"' if evenodd else ''
        op = ' opacity="%s"' % f(opacity) if opacity is not None else ''
        o.append('<g%s>' % op)
        slipped = (fill in SLIPPED) if slip is None else slip
        t = ' transform="translate(%s %s)"' % (f(self.u(self.slip[0])), f(self.u(self.slip[1]))) if slipped else ''
        o.append('<g%s>' % t)
        o.append('<path d="%s" fill="%s"%s/>' % (d, fill, fr))
        ink = shade_ink or SHADE.get(fill, NAVY)
        if shade or deep:
            cid = uid('c')
            self.defs.append('<clipPath id="%s"><path d="%s"%s/></clipPath>' % (cid, d, ' clip-rule="evenodd"' if evenodd else ''))
            o.append('<g clip-path="url(#%s)">' % cid)
            if shade:
                o.append('<path d="%s" fill="%s"/>' % (shade, self.dots(ink)))
            if deep:
                o.append('<path d="%s" fill="%s"/>' % (deep, self.dots(ink, True)))
            o.append('</g>')
        o.append('</g>')
        if glint:
            o.append('<path d="%s" fill="%s" opacity="0.9"/>' % (glint, PAPER))
        if line:
            if gap is None:
                o.append(self.outline(d, w))
            else:
                o.append(self.outline(d, w, gap=True, length=gap))
        o.append('</g>')
        return ''.join(o)

    def line(self, d, w='S', color=NAVY):
        return self.outline(d, w, color)

    def flat(self, d, fill, opacity=1.0, slip=None):
        slipped = (fill in SLIPPED) if slip is None else slip
        t = ' transform="translate(%s %s)"' % (f(self.u(self.slip[0])), f(self.u(self.slip[1]))) if slipped else ''
        return '<path d="%s" fill="%s" opacity="%s"%s/>' % (d, fill, f(opacity), t)

    def cast(self, d, dx=6, dy=5):
        """A flat navy cast shadow at 18 %, down-right (left out of the bar pictures' stickers)."""
        if self.small:
            return ''
        return '<path d="%s" fill="%s" opacity="0.18" transform="translate(%s %s)"/>' % (d, NAVY, f(self.u(dx)), f(self.u(dy)))

    def text(self, x, y, s, size, fill=NAVY, anchor='middle', halo=None, slip=None, weight='bold'):
        """Digits and code letters only (no words anywhere)."""
        slipped = (fill in SLIPPED) if slip is None else slip
        t = ' transform="translate(%s %s)"' % (f(self.u(self.slip[0])), f(self.u(self.slip[1]))) if slipped else ''
        st = ''
        if halo:
            st = ' stroke="%s" stroke-width="%s" paint-order="stroke" stroke-linejoin="round"' % (halo[0], f(self.u(halo[1])))
        return ('<text x="%s" y="%s" font-family="URW Gothic, DejaVu Sans" font-weight="%s" font-size="%s" '
                'fill="%s" text-anchor="%s"%s%s>%s</text>' % (f(x), f(y), weight, f(size), fill, anchor, st, t, s))

    def defs_svg(self):
        return '<defs>%s</defs>' % ''.join(self.defs) if self.defs else ''


def svg(w, h, body, comment, defs=''):
    return document(w, h, None, comment, defs, body, indent='  ')
