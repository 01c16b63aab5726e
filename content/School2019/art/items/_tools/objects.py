"""Every School2019 item drawn once, in local units around the origin (y down).

OBJECTS[name] = (draw, bbox, deg): `bbox` is the drawing's box in local units (before the turn), `deg` the
turn it is printed at, so long things lie diagonally and fill the bar box and the preview disc.
"""
import math

from kit import *


# ---------------------------------------------------------------- shared pieces

def key_blade(a, metal, x0=-20):
    """A key pointing right: round bow at x0, shaft and bit. Bow centre (x0, 0)."""
    mshade = ('rb', 0.4)
    a.shape([(x0 + 20, -11), (150, -11), (158, -4), (158, 4), (150, 11), (x0 + 20, 11)], metal, shade=('b', 0.45))
    a.shape([(100, 8), (145, 8), (145, 30), (136, 30), (136, 22), (126, 22), (126, 34), (114, 34), (114, 22), (106, 22), (100, 16)], metal, shade=('b', 0.5), wob=0.4)
    a.shape(ell(x0, 0, 36, 36, 30), metal, shade=mshade, glint=ell(x0 - 14, -14, 9, 5, 12))
    a.shape(ell(x0, 0, 12, 12, 16), PAPER, shade=None, slip=False)
    if not a.small:
        a.line([(x0 + 40, -3), (140, -3)], w=a.S, wob=0.3)


def key_ring(a, x, y, r=16):
    a.line(ell(x, y, r, r, 24) + [ell(x, y, r, r, 24)[0]], w=a.L + (0 if a.small else 1), color=STEELD, wob=0.3)


def tag_disc(a, cx, cy, r, fill):
    a.shape(ell(cx, cy, r, r, 30), fill, shade=('rb', 0.35), glint=ell(cx - r * 0.45, cy - r * 0.5, r * 0.22, r * 0.12, 12))
    a.shape(ell(cx + r * 0.62, cy, 6, 6, 12), PAPER, shade=None, slip=False, line=a.S)


# ---------------------------------------------------------------- keys

def tag_zoom(a, cx=-140):
    """In the 64 px bar the tag is what tells the keys apart, so it is printed larger there."""
    k = 1.4 if a.small else 1.0
    return a.at(cx * (1 - k) + 18 * (k - 1), 0, k)


def cupboard_key(a):
    with tag_zoom(a):
        # paper tag, splashed with paint, on a string
        a.line([(-60, 0), (-95, -10)], w=a.S + 0.5, wob=0.3)
        tag = rrect(-190, -45, 100, 90, 10)
        a.shape(rot(tag, -140, 0, -8), PAPER, shade=('rb', 0.3))
        for (x, y, r, c) in ((-160, -18, 16, RED), (-122, 14, 13, TEAL), (-170, 22, 10, YELLOW), (-118, -22, 8, LEAF)):
            blob = [(x + r * (1 + 0.25 * math.sin(i * 2.3)) * math.cos(i * math.pi / 5), y + r * (1 + 0.25 * math.cos(i * 1.7)) * math.sin(i * math.pi / 5)) for i in range(10)]
            a.shape(blob, c, shade=None, smooth=True, line=a.S)
        a.shape(ell(-104, -3, 5, 5, 10), PAPER, shade=None, slip=False, line=a.S)
    key_blade(a, YELLOW, x0=-30)


def door_key(a):
    with tag_zoom(a):
        key_ring(a, -82, 0, 18)
        tag_disc(a, -140, 0, 56, LEAF)
        a.shape(star(-146, 0, 30, 13), None, line=a.S + 1.5, wob=0.3)
        a.shape(star(-146, 0, 30, 13), CHALK, shade=None, line=0, wob=0.3)
    key_blade(a, YELLOW, x0=-30)


def garden_key(a):
    with tag_zoom(a):
        key_ring(a, -80, 0, 18)
        leaf = [(-95, 0), (-115, -34), (-150, -52), (-195, -44), (-220, 0), (-195, 44), (-150, 52), (-115, 34)]
        a.shape(leaf, LEAF, shade=('rb', 0.4), smooth=True, glint=ell(-170, -26, 14, 6, 12))
        a.line([(-100, 0), (-205, 0)], w=a.S + 0.5, smooth=False)
        for t in (-125, -150, -175):
            a.line([(t, 0), (t - 20, -22)], w=a.S)
            a.line([(t, 0), (t - 20, 22)], w=a.S)
    key_blade(a, STEEL, x0=-30)


def mug_pict(a, cx, cy, s, color=PAPER, lw=None):
    lw = lw or a.S + 1
    a.shape(rrect(cx - 18 * s, cy - 16 * s, 30 * s, 34 * s, 5 * s), color, shade=None, line=lw, wob=0.2)
    a.line(arc(cx + 12 * s, cy, 11 * s, -80, 80, 8), w=lw + 1.5, color=color, wob=0)
    a.line(arc(cx + 12 * s, cy, 11 * s, -80, 80, 8), w=lw * 0.5 if a.small else 1.5, wob=0)


def staff_key(a):
    with tag_zoom(a):
        key_ring(a, -82, 0, 18)
        a.shape(rrect(-205, -50, 110, 100, 16), BLUE, shade=('rb', 0.35), glint=ell(-180, -34, 14, 5, 10))
        a.shape(ell(-107, 0, 6, 6, 12), PAPER, shade=None, slip=False, line=a.S)
        mug_pict(a, -156, 2, 1.35)
    key_blade(a, YELLOW, x0=-30)


def gate_pict(a, cx, cy, s, color=PAPER, lw=None):
    lw = lw or a.S + 1
    a.line(arc(cx, cy - 8 * s, 24 * s, 180, 360, 10), w=lw, color=color, wob=0)
    a.line([(cx - 24 * s, cy - 8 * s), (cx - 24 * s, cy + 22 * s), (cx + 24 * s, cy + 22 * s), (cx + 24 * s, cy - 8 * s)], w=lw, color=color, wob=0)
    for dx in (-12, 0, 12):
        a.line([(cx + dx * s, cy - (30 if dx == 0 else 26) * s), (cx + dx * s, cy + 22 * s)], w=lw, color=color, wob=0)


def box_key(a):
    with tag_zoom(a):
        key_ring(a, -80, 0, 16)
        a.shape(rrect(-195, -46, 100, 92, 14), RED, shade=('rb', 0.35), glint=ell(-172, -30, 12, 5, 10))
        a.shape(ell(-106, 0, 6, 6, 12), PAPER, shade=None, slip=False, line=a.S)
        gate_pict(a, -150, 0, 1.15, lw=(2.2 if a.small else 4))
    key_blade(a, STEEL, x0=-30)


# ---------------------------------------------------------------- classroom

def paper_roll(a):
    # a roll lying along x, its open spiral end on the left, held by a red band
    body = [(-130, -42), (130, -42), (130, 42), (-130, 42)]
    a.shape(body, PAPER, shade=('b', 0.4), glint=rect(-100, -32, 190, 8))
    a.line([(-130, -42), (130, -42)], w=a.L)
    a.shape(ell(130, 0, 20, 42, 24), '#E4DCC8', shade=('r', 0.5))
    a.shape(ell(-130, 0, 20, 42, 24), PAPER, shade=('rb', 0.3))
    spiral = [(-130 + 16 * (1 - i / 30) * math.cos(i * 0.7) * 0.9, 34 * (1 - i / 30) * math.sin(i * 0.7)) for i in range(30)]
    a.line(spiral, w=a.S, smooth=True, wob=0)
    a.shape(rect(-10, -44, 26, 88), RED, shade=('b', 0.4), line=a.S + 0.8)
    # the sheet's loose edge
    a.line([(60, 42), (74, 30), (110, 30)], w=a.S, wob=0)


def pointer(a):
    # long tapering wooden pointer, rubber tip on the right
    a.shape([(-150, -14), (118, -7), (118, 7), (-150, 14)], WOOD, shade=('b', 0.5), glint=rect(-130, -7, 200, 3), rim=True)
    a.shape([(-150, -15), (-124, -14), (-124, 14), (-150, 15)], WOODSH, shade=None, line=a.S + 0.5)
    a.shape(rrect(112, -9, 36, 18, 7), RED, shade=('b', 0.4), line=a.S + 0.8)
    a.line([(-162, 0), (-150, 0)], w=a.S)
    a.line(ell(-170, 0, 8, 8, 12) + [ell(-170, 0, 8, 8, 12)[0]], w=a.S + 0.5, wob=0)


def homework_page(a, kind):
    page = rot(rect(-105, -140, 210, 280), 0, 0, -4)
    a.shape(page, PAPER, shade=('rb', 0.25))
    with a.at(0, 0, 1, -4) as b:
        if kind == 1:
            for x in range(-90, 106, 20):
                a.line([(x, -130), (x, 130)], w=0.8 if a.small else 1.2, color=RULE, wob=0)
            for y in range(-120, 131, 20):
                a.line([(-95, y), (95, y)], w=0.8 if a.small else 1.2, color=RULE, wob=0)
            # four sums: a shape, a pencil line of figures, a box with the answer
            shapes = ['tri', 'sq', 'ci', 'st']
            for i, sh in enumerate(shapes):
                y = -90 + i * 60
                if sh == 'tri':
                    a.shape([(-78, y + 12), (-62, y - 14), (-46, y + 12)], RED, shade=None, line=a.S + 0.5, wob=0)
                elif sh == 'sq':
                    a.shape(rect(-76, y - 12, 26, 24), RED, shade=None, line=a.S + 0.5, wob=0)
                elif sh == 'ci':
                    a.shape(ell(-62, y, 13, 13, 14), RED, shade=None, line=a.S + 0.5, wob=0)
                else:
                    a.shape(star(-62, y, 16, 7), RED, shade=None, line=a.S + 0.5, wob=0)
                if a.small:
                    a.line([(-34, y), (30, y)], w=4, color=STEELD, wob=0.5)
                else:
                    txt = {'tri': '3 + 4 =', 'sq': '9 \u2212 7 =', 'ci': '2 \u00d7 3 =', 'st': '8 \u00f7 2 ='}[sh]
                    a.text(-34, y + 10, txt, 28, fill=STEELD, anchor='start', weight='normal')
                a.shape(rect(50, y - 20, 36, 40), PAPER, shade=None, line=a.S + 0.5, wob=0, slip=False)
                if not a.small:
                    a.text(68, y + 11, {'tri': '7', 'sq': '2', 'ci': '6', 'st': '4'}[sh], 30, fill=STEELD)
        else:
            # four thermometers with red columns at 3, 8, 1, 5
            for i, v in enumerate((3, 8, 1, 5)):
                x = -66 + i * 44
                tube = rrect(x - 9, -118, 18, 210, 9)
                a.shape(tube, PAPER, shade=None, line=a.S + 1)
                top = 86 - v * 18.5
                a.shape(rect(x - 4.5, top, 9, 92 - top), RED, shade=None, line=0, slip=False)
                a.shape(ell(x, 104, 17, 17, 18), RED, shade=('rb', 0.4), line=a.S + 1)
                if not a.small:
                    for t in range(11):
                        yy = 86 - t * 18.5
                        a.line([(x + 10, yy), (x + (18 if t % 5 == 0 else 14), yy)], w=1.2, wob=0)
                    a.text(x, 136, str(v), 20, fill=STEELD)


def maths_page(a):
    homework_page(a, 1)


def science_page(a):
    homework_page(a, 2)


# ---------------------------------------------------------------- corridor

def coin(a):
    a.shape(ell(6, 10, 120, 120, 40), STEELD, shade=('rb', 0.5))
    a.shape(ell(0, 0, 120, 120, 40), STEEL, shade=('rb', 0.35), glint=ell(-52, -64, 30, 12, 14))
    a.line(ell(0, 0, 96, 96, 36) + [ell(0, 0, 96, 96, 36)[0]], w=a.S + (0.5 if a.small else 1), wob=0.4)
    # an embossed star, as on the coin in my purse
    a.shape(star(0, 0, 62, 27), '#C7CEDA', shade=('rb', 0.4), line=a.S + (0.5 if a.small else 1))
    if not a.small:
        for i in range(36):
            ang = i * 10
            a.line([(108 * math.cos(math.radians(ang)), 108 * math.sin(math.radians(ang))),
                    (116 * math.cos(math.radians(ang)), 116 * math.sin(math.radians(ang)))], w=1.2, wob=0)


def crown_side(a, cx, cy, w, h, fill=RED):
    pts = [(cx - w / 2, cy + h / 2)]
    n = 7
    for i in range(n + 1):
        x = cx - w / 2 + w * i / n
        pts.append((x, cy - h / 2 + (0 if i % 2 == 0 else h * 0.25)))
    pts.append((cx + w / 2, cy + h / 2))
    a.shape(pts, fill, shade=('r', 0.4), wob=0.3)


def bottle(a):
    # brown ginger-beer bottle standing, crown cap on top
    body = [(-22, -120), (22, -120), (24, -60), (56, -6), (58, 150), (52, 160), (-52, 160), (-58, 150), (-56, -6), (-24, -60)]
    a.shape(body, WOODSH, shade=('r', 0.4), smooth=False, wob=0.5, glint=[(-42, 0), (-36, -8), (-34, 130), (-40, 136)])
    a.shape(rrect(-25, -124, 50, 14, 5), WOODSH, shade=None, line=a.S + 1)
    crown_side(a, 0, -136, 58, 24, YELLOW)
    # paper label with a ginger root pictogram
    a.shape(rrect(-56, 36, 112, 84, 6), YELLOW, shade=('b', 0.35))
    root = [(-30, 88), (-20, 64), (0, 70), (8, 54), (24, 62), (30, 80), (16, 96), (-10, 92)]
    a.shape(root, APRICOT, shade=None, smooth=True, line=a.S + 0.5)
    a.line([(8, 54), (14, 44)], w=a.S + 0.5)
    a.line([(-36, 22), (-20, 10), (36, 10)], w=a.S, wob=0) if False else None


def torch(a):
    # little yellow torch lying along x, lens on the right, key ring at the tail
    a.line([(-142, 0), (-118, 0)], w=a.S + 1)
    key_ring(a, -158, 0, 20)
    a.shape(rrect(-120, -30, 170, 60, 14), YELLOW, shade=('b', 0.45), glint=rect(-100, -22, 120, 6), rim=True)
    a.shape([(50, -30), (96, -46), (110, -46), (110, 46), (96, 46), (50, 30)], YELLOW, shade=('b', 0.45))
    a.shape(ell(110, 0, 13, 46, 20), LAMP, shade=None)
    a.shape(rrect(-40, -42, 40, 14, 6), RED, shade=None, line=a.S)
    for x in (-100, -86, -72):
        a.line([(x, -24), (x, 24)], w=a.S, wob=0)


# ---------------------------------------------------------------- lab

def lighter(a):
    # closed chrome flip-top lighter
    a.shape(rrect(-70, -40, 140, 180, 16), STEEL, shade=('r', 0.4), glint=rect(-56, -20, 12, 130))
    a.shape(rrect(-70, -130, 140, 86, 14), STEEL, shade=('r', 0.4), glint=rect(-56, -114, 12, 50))
    a.line([(-70, -42), (70, -42)], w=a.L)
    a.shape(rrect(58, -60, 16, 30, 5), STEELD, shade=None, line=a.S + 0.5)
    flame = [(0, 110), (-26, 80), (-18, 40), (0, 0), (4, 30), (22, 40), (26, 80)]
    a.shape(flame, APRICOT, shade=None, smooth=True, line=a.S + 0.5)
    a.shape([(0, 100), (-10, 82), (0, 50), (10, 82)], LAMP, shade=None, smooth=True, line=0, slip=False)


def podium_photo(a, x0, y0, w, h):
    """The relay results board as photographed: four plain team flags on a podium, each step hung with
    a rosette whose ribbon carries the place (1st green, 2nd red, 3rd yellow, 4th blue)."""
    a.shape(rect(x0, y0, w, h), TEALL, shade=None, line=0, slip=False, wob=0)
    a.shape(rect(x0, y0 + h * 0.72, w, h * 0.28), LEAF, shade=('all', 1), line=0, slip=False, wob=0, dots_op=0.2)
    colours = [LEAF, RED, YELLOW, BLUE]
    sw = w * 0.235
    gap = (w - 4 * sw) / 5
    base = y0 + h * 0.93
    order = [1, 0, 2, 3]   # standing left to right: 2nd, 1st, 3rd, 4th
    for slot, place in enumerate(order):
        hh = h * (0.40, 0.32, 0.25, 0.18)[place]
        x = x0 + gap + slot * (sw + gap)
        a.shape(rect(x, base - hh, sw, hh), PAPER, shade=('r', 0.3), line=a.S + 0.5, wob=0.3)
        top = base - hh - h * 0.26
        px = x + sw * 0.22
        a.line([(px, base - hh), (px, top)], w=a.S + 0.5, wob=0)
        a.shape([(px, top), (x + sw * 1.0, top + h * 0.055), (px, top + h * 0.11)], colours[place], shade=None, line=a.S + 0.5, wob=0)
        # the rosette on the step's front, its ribbon tails below, the digit in its middle
        rx, ry = x + sw * 0.5, base - hh + min(hh * 0.42, sw * 0.55)
        r = sw * 0.42
        a.shape([(rx - r * 0.75, ry + r * 0.3), (rx - r * 0.95, ry + r * 1.9), (rx - r * 0.45, ry + r * 1.6), (rx - r * 0.1, ry + r * 2.0), (rx, ry)], colours[place], shade=None, line=a.S, wob=0)
        a.shape([(rx + r * 0.75, ry + r * 0.3), (rx + r * 0.95, ry + r * 1.9), (rx + r * 0.45, ry + r * 1.6), (rx + r * 0.1, ry + r * 2.0), (rx, ry)], colours[place], shade=None, line=a.S, wob=0)
        a.shape(star(rx, ry, r * 1.08, r * 0.9, n=9), colours[place], shade=None, line=a.S, wob=0)
        a.shape(ell(rx, ry, r * 0.68, r * 0.68, 16), PAPER, shade=None, line=a.S * 0.7, wob=0, slip=False)
        a.text(rx, ry + r * 0.42, str(place + 1), r * 1.15, fill=INK)


def phone(a):
    a.shape(rrect(-82, -150, 164, 300, 24), BLUE, shade=('r', 0.4), glint=rect(-76, -120, 3, 200))
    a.shape(rrect(-70, -128, 140, 250, 8), '#1E2430', shade=None, line=a.S, slip=False)
    # status line: the red 1 % battery
    a.shape(rect(-70, -128, 140, 20), PAPER, shade=None, line=0, slip=False, wob=0)
    a.shape(rrect(24, -124, 36, 12, 2), PAPER, shade=None, line=a.S, slip=False, wob=0)
    a.shape(rect(26, -122, 5, 8), RED, shade=None, line=0, slip=False, wob=0)
    a.shape(rect(60, -121, 3, 6), INK, shade=None, line=0, slip=False, wob=0)
    if not a.small:
        a.text(8, -113, '1 %', 11, fill=RED, anchor='end')
    podium_photo(a, -70, -108, 140, 230)
    a.shape(star(52, 136, 10, 4.5), YELLOW, shade=None, line=a.S, wob=0)


# ---------------------------------------------------------------- garden

def baton(a):
    # a relay baton along x: red and white stripes
    body = rrect(-150, -24, 300, 48, 20)
    a.shape(body, '#FFFFFF', shade=('b', 0.4))
    for i in range(5):
        x = -150 + 30 + i * 60
        a.shape(rect(x - 15, -24, 30, 48), RED, shade=('b', 0.4), line=0, wob=0)
    a.shape(body, None, line=a.L)
    a.shape(ell(150 - 6, 0, 8, 22, 14), '#E4DCC8', shade=None, line=a.S + 0.5)


def rubber_cup(a, y=0):
    # the cup seen from the side, mouth down: a socket, a round bulb and a flared lip
    bell = [(-118, 62 + y), (-96, 46 + y), (-92, 14 + y), (-70, -22 + y), (-34, -42 + y), (34, -42 + y), (70, -22 + y), (92, 14 + y), (96, 46 + y), (118, 62 + y)]
    a.shape(bell + [(96, 72 + y), (0, 78 + y), (-96, 72 + y)], BRICK, shade=('r', 0.4), smooth=True, glint=[(-66, 4 + y), (-48, -20 + y), (-36, -16 + y), (-54, 10 + y)])
    a.shape(ell(0, 66 + y, 112, 13, 24), '#7E3526', shade=None, line=a.S + 0.5)
    a.line([(-92, 44 + y), (92, 44 + y)], w=a.S, wob=0.3, smooth=False) if not a.small else None
    a.shape(rrect(-24, -70 + y, 48, 34, 8), BRICK, shade=('r', 0.4))


def plunger_cup(a):
    rubber_cup(a, 20)
    a.shape(ell(0, -46, 14, 5, 12), INK, shade=None, line=0, slip=False)


def plunger(a):
    # the baton stuck into the cup's socket, pointing up
    with a.at(0, -42, 0.9, -90) as b:
        baton(a)
    with a.at(0, 130, 0.62) as b:
        rubber_cup(a)


def shears(a):
    # secateurs, closed: two steel blades from the pivot, two green handles
    blade1 = [(0, 0), (40, -30), (120, -40), (150, -30), (60, 10)]
    blade2 = [(0, 0), (60, -18), (130, -14), (150, -28), (80, 14), (10, 16)]
    a.shape(blade2, STEELD, shade=('b', 0.4), smooth=True)
    a.shape(blade1, STEEL, shade=('b', 0.3), smooth=True, glint=[(40, -24), (110, -34), (112, -30), (42, -20)])
    h1 = [(0, -8), (-60, -28), (-140, -30), (-150, -12), (-140, -4), (-60, -2), (-6, 10)]
    h2 = [(0, 10), (-60, 22), (-140, 40), (-152, 26), (-142, 14), (-60, 2), (-6, -4)]
    a.shape(h2, '#4E7A38', shade=('b', 0.4), smooth=True)
    a.shape(h1, LEAF, shade=('b', 0.4), smooth=True, glint=[(-130, -24), (-70, -22), (-70, -19), (-130, -20)])
    a.shape(ell(0, 2, 12, 12, 14), STEEL, shade=None, line=a.S + 1)
    a.shape(ell(0, 2, 4, 4, 8), INK, shade=None, line=0, slip=False)
    a.line([(-40, -6), (-52, 6), (-64, -4), (-76, 8), (-88, -2)], w=a.S + 0.5, color=STEELD, wob=0)


# ---------------------------------------------------------------- staff room

def opener(a):
    # a fish: the opener's mouth is the hole at its head (left)
    body = [(-130, -6), (-104, -44), (-40, -60), (30, -50), (80, -20), (104, -2), (80, 22), (30, 50), (-40, 58), (-104, 42), (-130, 8)]
    tail = [(92, 0), (140, -50), (150, -40), (134, 0), (150, 40), (140, 50)]
    a.shape(tail, TEAL, shade=('rb', 0.4), smooth=False, wob=0.5)
    a.shape(body, TEAL, shade=('b', 0.4), smooth=True, glint=[(-80, -34), (-20, -46), (-16, -40), (-76, -28)])
    a.shape(ell(-96, 2, 20, 15, 20), PAPER, shade=None, slip=False, line=a.L)
    a.line([(-112, -8), (-98, -14)], w=a.S + 1, wob=0)
    a.shape(ell(-44, -18, 10, 10, 14), PAPER, shade=None, line=a.S + 0.5, slip=False)
    a.shape(ell(-42, -17, 4, 4, 8), INK, shade=None, line=0, slip=False)
    for x in (0, 26, 52):
        a.line(arc(x, 0, 20, 120, 240, 6), w=a.S + 0.5, wob=0)


def cap_below(a, digits=True):
    """The crown cap seen from below: the crimped rim and the printed plastic liner."""
    pts = []
    n = 42
    for i in range(n):
        r = 140 if i % 2 == 0 else 126
        ang = 2 * math.pi * i / n
        pts.append((r * math.cos(ang), r * math.sin(ang)))
    a.shape(pts, YELLOW, shade=('rb', 0.4), wob=0.3)
    a.shape(ell(0, 0, 112, 112, 40), APRICOT, shade=None, line=a.S + 0.5)
    a.shape(ell(0, 0, 100, 100, 40), '#DDE3EA', shade=('rb', 0.25), glint=ell(-48, -52, 22, 9, 12))
    a.shape(star(0, -46, 26, 11), RED, shade=None, line=a.S + (0.5 if a.small else 1))
    if digits and not a.small:
        a.text(0, 52, '5 8 3', 62, fill=INK)
    elif a.small:
        a.line([(-44, 38), (44, 38)], w=6, color=INK, wob=0, dash='14 10')


# ---------------------------------------------------------------- the list

OBJECTS = {
    's00_p03_zuoyeOK_1': (maths_page, (-112, -146, 112, 146), 0),
    's00_p03_zuoyeOK_2': (science_page, (-112, -146, 112, 146), 0),
    's00_p01_key': (cupboard_key, (-196, -52, 160, 40), -40),
    's00_paper': (paper_roll, (-152, -46, 152, 46), -35),
    's00_pointer': (pointer, (-180, -16, 150, 16), -40),
    's00_p02_doorkey': (door_key, (-198, -58, 160, 40), -40),
    's01_p01_coin': (coin, (-122, -122, 128, 132), 0),
    's01_p02_pijiu': (bottle, (-60, -150, 60, 162), 20),
    's03_p05_zippo': (lighter, (-74, -132, 76, 142), 0),
    's03_p05_shoujiScan': (phone, (-84, -152, 84, 152), 0),
    's03_p04_gardenkey': (garden_key, (-222, -54, 160, 40), -40),
    's02_p04_jielibang': (baton, (-152, -26, 152, 26), -40),
    's02_p03_xipan': (plunger_cup, (-112, -48, 112, 98), 0),
    's02_p03_matongOK': (plunger, (-72, -200, 72, 180), 25),
    's02_p03_staffkey': (staff_key, (-207, -52, 160, 40), -40),
    's04_p02_qizi': (opener, (-134, -62, 152, 60), -20),
    's04_p02_pinggai': (cap_below, (-142, -142, 142, 142), 0),
    's01_p02_torch': (torch, (-180, -48, 124, 48), -30),
    's02_p05_shears': (shears, (-154, -42, 152, 42), -35),
    's04_p03_boxkey': (box_key, (-197, -48, 160, 40), -40),
}

ABOUT = {
    's00_p03_zuoyeOK_1': 'my maths homework: a squared-paper page, four sums done in pencil',
    's00_p03_zuoyeOK_2': 'my science homework: a page with four thermometers',
    's00_p01_key': 'a small brass key with a paint-splashed tag',
    's00_paper': 'a big sheet of drawing paper, rolled up',
    's00_pointer': "the teacher's long wooden pointer with a rubber tip",
    's00_p02_doorkey': 'the classroom key: brass, on a round green tag with a chalk star',
    's01_p01_coin': 'a big silver coin with a star',
    's01_p02_pijiu': 'a brown glass bottle of ginger beer with a crown cap',
    's03_p05_zippo': "the science teacher's chrome flip-top lighter",
    's03_p05_shoujiScan': 'my phone, 1 % battery, showing the relay results: 1st green, 2nd red, 3rd yellow, 4th blue',
    's03_p04_gardenkey': 'a steel key with a green leaf-shaped tag',
    's02_p04_jielibang': 'a red-and-white relay baton',
    's02_p03_xipan': 'a red rubber plunger cup without its handle',
    's02_p03_matongOK': 'the cup pushed onto the baton: a plunger',
    's02_p03_staffkey': 'a brass key with a blue tag showing a white mug',
    's04_p02_qizi': 'a bottle opener shaped like a fish',
    's04_p02_pinggai': 'the crown cap from below, its liner printed with a star and 5 8 3',
    's01_p02_torch': 'a little yellow torch on a key ring',
    's02_p05_shears': 'green-handled garden secateurs',
    's04_p03_boxkey': 'a small silver key with a red tag showing a gate',
}

# the three items that open a close-up instead of a preview
POP = {'s00_p03_zuoyeOK_1', 's00_p03_zuoyeOK_2', 's03_p05_zippo'}
