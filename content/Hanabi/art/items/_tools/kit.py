"""Drawing kit of the "Summer Night Woodblock" look for Hanabi's small pictures.

Every shape is a flat fill with one flat shade along its lower-left side (light comes from the upper
right), bounded by an indigo key line. Pictures are drawn in a 100x100 space; the writers scale them
to the item bar (64x64) or the preview (400x400) and pick the key-line weight for that size, so the
line reads the same on screen at both sizes.
"""
import math
import os

from artkit import paths as _paths, points as _points, run as _run
from artkit.ink import mix
from artkit.numbers import formatter

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.normpath(os.path.join(HERE, '..', '..'))

INK = '#1B2A4A'
NIGHT = '#14203F'
AI = '#2E4A7D'
DUSK = '#4F6FA8'
WASHI = '#F3E9D2'
PAPER_SHADE = '#D9CBAA'
TATAMI = '#C9B47A'
TATAMI_SHADE = '#A08C54'
WOOD = '#8A5A3B'
DARK_WOOD = '#4A2E22'
LACQUER = '#231A1A'
VERMILION = '#D9452B'
FEST_RED = '#E8402F'
ORANGE = '#F26A2E'
LANTERN = '#F4B942'
FW_GOLD = '#FFD66B'
MOON = '#FFFDF5'
MOSS = '#4E6B3F'
MATCHA = '#9DB46B'
BAMBOO = '#B8C46A'
VIOLET = '#8E6BB8'
HYDRANGEA = '#5B8FD6'
SAKURA = '#F2A7B8'
STONE = '#6E7480'
STONE_LIGHT = '#A7ADB5'
IRON = '#3A3F4A'
CHEEK = '#F2A07B'
STAR_RED, STAR_GOLD, STAR_GREEN, STAR_BLUE, STAR_VIOLET = '#E8402F', '#FFD66B', '#5FBF6A', '#5B8FD6', '#8E6BB8'
BRASS = '#D9A441'
BRASS_SHADE = '#A87A2E'
SILVER = '#C9CED6'

# Named shades for the palette pairs the art direction gives; everything else is mixed towards indigo.
SHADES = {WASHI: PAPER_SHADE, TATAMI: TATAMI_SHADE, WOOD: DARK_WOOD, BRASS: BRASS_SHADE, LANTERN: '#C98F2A',
          MOON: '#E4DCC8', SILVER: '#8E96A3'}


def shade_of(fill):
    return SHADES.get(fill.upper() if fill.startswith('#') else fill, mix(fill, INK, 0.3))


# ---- path helpers (SVG space, y down) ----------------------------------------------------------------

f = formatter(2, plain_zero=True)
_PATHS = _paths.PathData(f, 'Z')
circle, ellipse = _PATHS.circ, _PATHS.ell


def rrect(x, y, w, h, r=0):
    # clamped before the test, so a box too thin for its corners is drawn square
    return _paths.box_d(x, y, w, h, min(r, w / 2, h / 2), f)


def poly(pts, closed=True):
    return _PATHS.poly(pts, closed)


def star_pts(cx, cy, ro, ri, n=5, rot=-90):
    return _points.star(cx, cy, ro, ri, n, rot)


def hexagon(cx, cy, r):
    """Pointy-top hexagon of circumradius r."""
    return poly([(cx + r * math.cos(math.radians(-90 + 60 * i)), cy + r * math.sin(math.radians(-90 + 60 * i)))
                 for i in range(6)])


# ---- the drawing context --------------------------------------------------------------------------------

class Pen:
    """Collects the shapes of one picture. `w` is the main key line, `d` the detail line, in picture units."""

    def __init__(self, w, d, shade_off=None):
        self.w, self.d = w, d
        self.parts = []
        self.defs = []
        self.n = 0
        self.off = shade_off if shade_off is not None else max(2.2, w * 1.1)

    def raw(self, s):
        self.parts.append(s)

    def uid(self, p='c'):
        self.n += 1
        return '%s%d' % (p, self.n)

    def shape(self, d, fill, shade=True, line=True, lw=None, off=None, extra=''):
        """A filled shape, its shade crescent along the lower-left, its key line."""
        lw = self.w if lw is None else lw
        if shade and fill != 'none':
            sc = shade_of(fill) if shade is True else shade
            o = self.off if off is None else off
            cid = self.uid()
            self.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
            self.parts.append('<path d="%s" fill="%s"%s/>' % (d, sc, extra))
            self.parts.append('<g clip-path="url(#%s)"><path d="%s" fill="%s" transform="translate(%s %s)"/></g>'
                              % (cid, d, fill, f(o * 0.75), f(-o)))
        elif fill != 'none':
            self.parts.append('<path d="%s" fill="%s"%s/>' % (d, fill, extra))
        if line:
            self.parts.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
                              'stroke-linecap="round"/>' % (d, INK, f(lw)))

    def flat(self, d, fill, opacity=None):
        """A flat area without a key line (a pattern, a shade, a print block)."""
        op = '' if opacity is None else ' opacity="%s"' % f(opacity)
        self.parts.append('<path d="%s" fill="%s"%s/>' % (d, fill, op))

    def line(self, d, color=INK, lw=None, opacity=None, dash=None):
        lw = self.d if lw is None else lw
        op = '' if opacity is None else ' opacity="%s"' % f(opacity)
        da = '' if dash is None else ' stroke-dasharray="%s"' % dash
        self.parts.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
                          'stroke-linecap="round"%s%s/>' % (d, color, f(lw), op, da))

    def text(self, x, y, s, size, fill=INK, weight='bold', family='DejaVu Sans', anchor='middle', extra=''):
        self.parts.append('<text x="%s" y="%s" font-family="%s" font-weight="%s" font-size="%s" fill="%s" '
                          'text-anchor="%s"%s>%s</text>' % (f(x), f(y), family, weight, f(size), fill, anchor, extra, s))

    def group(self, inner_fn, transform):
        self.parts.append('<g transform="%s">' % transform)
        inner_fn()
        self.parts.append('</g>')

    def open(self, transform=None, clip=None):
        attrs = ''
        if transform:
            attrs += ' transform="%s"' % transform
        if clip:
            cid = self.uid()
            self.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, clip))
            attrs += ' clip-path="url(#%s)"' % cid
        self.parts.append('<g%s>' % attrs)

    def close(self):
        self.parts.append('</g>')

    def body(self):
        return '\n'.join(self.parts)

    def defs_xml(self):
        return '\n'.join(self.defs)


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    _run.write(path, text)


def rim_filter(fid, radius):
    """The washi rim outside the key line, so an item reads on any box."""
    return ('<filter id="%s" x="-20%%" y="-20%%" width="140%%" height="140%%" color-interpolation-filters="sRGB">'
            '<feMorphology in="SourceAlpha" operator="dilate" radius="%s" result="grown"/>'
            '<feFlood flood-color="%s"/><feComposite in2="grown" operator="in" result="rim"/>'
            '<feMerge><feMergeNode in="rim"/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
            % (fid, f(radius), WASHI))


# Item bar 64x64: object about 52 px (81 units), key line 2.5 px, washi rim 2 px.
# Preview 400x400: object about 340 px (85 units), key line 6 px, washi rim 5 px.
KINDS = {
    'i': dict(px=64, w=3.7, d=2.3, rim=3.1, off=4.2),
    'p': dict(px=400, w=1.6, d=0.95, rim=1.25, off=2.8),
}


def item_pictures(name, comment, draw):
    """Writes art/items/<name>_i.svg and <name>_p.svg from one drawing function draw(pen, kind)."""
    for kind in ('i', 'p'):
        k = KINDS[kind]
        pen = Pen(k['w'], k['d'], k['off'])
        draw(pen, kind)
        px = k['px']
        svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 100 100">\n'
               '  <!-- %s %s: %s -->\n<defs>%s\n%s</defs>\n<g filter="url(#rim)">\n%s\n</g>\n</svg>\n'
               % (px, px, 'item' if kind == 'i' else 'preview', name + '_' + kind + '.png', comment,
                  rim_filter('rim', k['rim']), pen.defs_xml(), pen.body()))
        write(os.path.join(ART, 'items', '%s_%s.svg' % (name, kind)), svg)


def picture(path, w, h, comment, body, defs='', viewbox=None):
    vb = viewbox or '0 0 %s %s' % (w, h)
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%s">\n  <!-- %s -->\n'
           '<defs>%s</defs>\n%s\n</svg>\n' % (w, h, vb, comment, defs, body))
    write(os.path.join(ART, path), svg)


# ---- fireworks: dots and strokes from a centre, each ring its own colour, no key lines ----------------------

def glow(gid, color, opacity=0.7):
    return ('<radialGradient id="%s"><stop offset="0" stop-color="%s" stop-opacity="%s"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>' % (gid, color, f(opacity), color))


def burst(kind, cx, cy, r, colors, dot=None, lw=None, n=None, rot=0.0):
    """One firework as SVG markup. colors: one per ring, from the centre out (chrysanthemum, peony) or one."""
    out = []
    dot = dot or max(1.2, r * 0.07)
    lw = lw or max(0.8, r * 0.035)
    if kind == 'chrysanthemum':
        rings = len(colors)
        for k, c in enumerate(colors):
            r1 = r * (0.18 + 0.82 * k / rings)
            r2 = r * (0.18 + 0.82 * (k + 1) / rings) - dot * 1.2
            cnt = n or (10 + 4 * k)
            for i in range(cnt):
                a = math.radians(rot + (i + 0.5 * (k % 2)) * 360 / cnt)
                x1, y1 = cx + r1 * math.cos(a), cy + r1 * math.sin(a)
                x2, y2 = cx + r2 * math.cos(a), cy + r2 * math.sin(a)
                out.append('<path d="M%s %sL%s %s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
                           % (f(x1), f(y1), f(x2), f(y2), c, f(lw)))
                out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(x2), f(y2), f(dot), c))
        out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(cx), f(cy), f(dot * 1.4), colors[0]))
    elif kind == 'peony':
        rings = len(colors)
        out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(cx), f(cy), f(dot * 1.3), colors[0]))
        for k, c in enumerate(colors):
            rr = r * (k + 1) / rings
            cnt = n or (8 + 6 * k) if rings > 1 else (n or 12)
            for i in range(cnt):
                a = math.radians(rot + (i + 0.5 * (k % 2)) * 360 / cnt)
                out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>'
                           % (f(cx + rr * math.cos(a)), f(cy + rr * math.sin(a)), f(dot * (1.25 if rings == 1 else 1)), c))
            if rings == 1:
                for i in range(cnt // 2 + 2):
                    a = math.radians(rot + 15 + i * 360 / (cnt // 2 + 2))
                    out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>'
                               % (f(cx + rr * 0.55 * math.cos(a)), f(cy + rr * 0.55 * math.sin(a)), f(dot), c))
    elif kind == 'willow':
        # strands thrown up and out from the centre, then drooping, sparks trailing down them
        c = colors[0]
        cnt = n or 9
        for i in range(cnt):
            t = (i - (cnt - 1) / 2) / ((cnt - 1) / 2)
            qx, qy = cx + t * r * 1.05, cy - r * (1.45 - 0.9 * t * t)
            ex, ey = cx + t * r * 1.2, cy + r * (0.75 + 0.25 * (1 - abs(t)))
            out.append('<path d="M%s %sQ%s %s %s %s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                       'stroke-dasharray="%s %s"/>' % (f(cx), f(cy), f(qx), f(qy), f(ex), f(ey), c, f(lw), f(lw * 4), f(lw * 1.6)))
            out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(ex), f(ey), f(dot * 0.9), c))
        out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(cx), f(cy), f(dot * 1.3), c))
    elif kind == 'star':
        c = colors[0]
        pts = star_pts(cx, cy, r, r * 0.42, 5, -90 + rot)
        per = 4
        for i in range(10):
            (x1, y1), (x2, y2) = pts[i], pts[(i + 1) % 10]
            for j in range(per):
                t = j / per
                out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>'
                           % (f(x1 + (x2 - x1) * t), f(y1 + (y2 - y1) * t), f(dot * (1.25 if j == 0 and i % 2 == 0 else 0.95)), c))
        out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(cx), f(cy), f(dot * 1.3), c))
    elif kind == 'ring':
        c = colors[0]
        cnt = n or 16
        for i in range(cnt):
            a = math.radians(rot + i * 360 / cnt)
            out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(cx + r * math.cos(a)), f(cy + r * math.sin(a)), f(dot), c))
    return '\n'.join(out)
