"""s03: the attic under the rafters, sun through the round window (the open chest and the net are overlays)."""
from common import *

FLOOR = 760
WOODWALL = '#FFC493'   # sunflower 60 % printed over coral 30 %


def compass(c, x, y, r, needle=True):
    c.shape(ell(x, y, r), BRASS, line=2.5, wob=0, gap=False)
    c.flat(ell(x, y, r * 0.8), PAPER)
    c.flat(star(x, y, r * 0.75, r * 0.18, 4, -90), SEA6)
    if needle:
        c.flat([(x, y - r * 0.7), (x + r * 0.14, y), (x - r * 0.14, y)], CORAL)
        c.flat([(x, y + r * 0.7), (x + r * 0.14, y), (x - r * 0.14, y)], MARINE)


def walls(c):
    c.flat(rect(0, 0, 750, FLOOR), WOODWALL)
    for x in range(0, 750, 50):
        c.line([(x, 0), (x, FLOOR)], 2, color=WOOD, wob=0.6, slip=None, op=0.5)
    c.sheet_grain(0, 0, 750, FLOOR)
    # the sloping rafters: the roof comes down on both sides
    c.flat([(0, 0), (260, 0), (0, 520)], WOOD)
    c.flat([(750, 0), (560, 0), (750, 300)], WOOD)
    halftone(c, [(0, 0), (200, 0), (0, 400)])
    for k in range(5):
        x = 60 + k * 150
        c.shape([(x, 0), (x + 22, 0), (x + 22, 130), (x, 130)], WOOD, shade=('r', .4), line=2.5, wob=0)
    c.shape([(0, 130), (750, 130), (750, 156), (0, 156)], WOOD, shade=('b', .4), line=2.5, wob=0)
    c.shape([(0, 500), (250, 0), (280, 0), (0, 560)], WOOD, shade=('r', .4), line=2.5, wob=0)
    c.shape([(750, 280), (580, 0), (550, 0), (750, 330)], WOOD, shade=('l', .4), line=2.5, wob=0)
    # the round window
    c.shape(ell(610, 330, 78), WOOD, line=3, wob=0, gap=False)
    c.raw('<g clip-path="url(#%s)">' % c.clip(poly_d(ell(610, 330, 64))))
    sky(c, 540, 260, 140, 140)
    sea_bands(c, 540, 350, 140, 60)
    boat(c, 620, 374, 0.1, flags=False, letters=False)
    c.raw('</g>')
    c.line([(546, 330), (674, 330)], 5, color=WOOD, wob=0, slip=None)
    c.line([(610, 266), (610, 394)], 5, color=WOOD, wob=0, slip=None)
    c.shape(ell(610, 330, 64), None, line=3, wob=0, gap=False)


def floor(c):
    c.flat(rect(0, FLOOR, 750, 1334 - FLOOR), WOOD)
    for i in range(-8, 22):
        xa = i * 40
        xb = 375 + (xa - 375) * 2.2
        c.line([(xa, FLOOR), (xb, 1334)], 2.2, color=PLUM, op=0.4, wob=0.4, slip=None)
    c.flat(rect(0, FLOOR, 750, 16), MARINE, op=0.3)
    c.sheet_grain(0, FLOOR, 750, 1334 - FLOOR)
    # the hatch we came up through, warm light from the living room
    c.shape([(150, 1130), (360, 1130), (380, 1210), (130, 1210)], MARINE, line=3, wob=0)
    c.flat([(164, 1140), (346, 1140), (362, 1210), (148, 1210)], SUN, op=0.35)
    for x in (196, 316):
        c.shape([(x - 6, 1150), (x + 6, 1150), (x + 8, 1212), (x - 8, 1212)], SUN, line=2, wob=0)
    c.shape(rect(190, 1170, 134, 10), BRASS, line=2, wob=0)
    c.shape([(360, 1130), (430, 1110), (448, 1190), (380, 1210)], SEA, line=2.5, wob=0)


def sunshaft(c):
    # the shaft of sunlight from the round window, down to the left over the floor
    c.flat([(560, 290), (660, 380), (440, 810), (320, 790)], PAPER, op=0.3)


def chest(c):
    # x 50..350, y 824..1044: Grandpa's blue sea chest, shut, four compass roses on its lid
    c.castsh(rect(60, 860, 280, 180), -8, 8)
    c.shape([(60, 840), (340, 840), (348, 900), (52, 900)], SEA6, line=3, wob=0)          # the lid top
    for k in range(4):
        compass(c, 100 + k * 66, 870, 18)
    c.shape(rect(52, 900, 296, 34), SEA, shade=('b', .3), line=3, wob=0)                 # the lid's front
    c.shape(rect(60, 934, 280, 100), SEA, shade=('r', .12), line=3, wob=0)               # the body
    for x in (110, 290):
        c.shape(rect(x - 10, 836, 20, 200), CORAL, line=2.2, wob=0)                       # the coral straps
    c.shape(rrect(186, 914, 28, 34, 6), BRASS, line=2.2, wob=0)
    c.flat(ell(200, 930, 3), MARINE)
    for x in (52, 348):
        c.line(ell(x, 980, 12, 8, 12), 4, color=BRASS, wob=0, slip=None)
    halftone(c, rect(60, 1010, 280, 24))


def chest_open(c):
    """The lid up: the cousins' folded map tucked in it, the coiled net's place inside."""
    c.castsh(rect(60, 860, 280, 180), -8, 8)
    c.shape([(50, 770), (350, 770), (350, 880), (50, 880)], SEA, line=3, wob=0)          # the lid's inside
    c.shape([(64, 784), (336, 784), (336, 866), (64, 866)], SEA6, line=2, wob=0)
    for x in (110, 290):
        c.shape(rect(x - 10, 766, 20, 118), CORAL, line=2.2, wob=0)
    # the folded map (x 90..210, y 809..899) under a strap
    c.castsh([(98, 816), (204, 812), (208, 890), (94, 894)], -6, 8)
    c.shape([(98, 816), (204, 812), (208, 890), (94, 894)], PAPER, line=2.5, wob=0)
    c.line([(150, 814), (152, 892)], 2, color=SANDSH, wob=0, slip=None)
    c.line([(96, 854), (206, 850)], 2, color=SANDSH, wob=0, slip=None)
    c.line([(112, 878), (132, 862)], 3, color=WMRED, wob=0, slip=None)
    c.line([(112, 862), (132, 878)], 3, color=WMRED, wob=0, slip=None)
    c.line([(160, 830), (190, 840), (180, 870)], 2, color=SEA, wob=0, slip=None, dash='4 4')
    # the inside and the front
    c.shape([(52, 880), (348, 880), (348, 940), (52, 940)], MARINE, line=3, wob=0)
    c.dotted([(52, 880), (348, 880), (348, 940), (52, 940)], SUN, True, op=0.3)
    c.shape(rect(52, 934, 296, 100), SEA, shade=('r', .12), line=3, wob=0)
    for x in (110, 290):
        c.shape(rect(x - 10, 934, 20, 102), CORAL, line=2.2, wob=0)
    c.shape(rrect(186, 934, 28, 30, 6), BRASS, line=2.2, wob=0)
    for x in (52, 348):
        c.line(ell(x, 980, 12, 8, 12), 4, color=BRASS, wob=0, slip=None)
    halftone(c, rect(52, 1010, 296, 24))


def net_piece(c):
    # x 185..315, y 909..999: the coiled net bag hanging over the chest's rim
    for k in range(4):
        c.line(ell(250, 944 + k * 6, 56 - k * 6, 22 - k * 2, 20) + [ell(250, 944 + k * 6, 56 - k * 6, 22 - k * 2, 20)[0]], 4, color=AQUA, wob=0, slip=None)
    for k in range(7):
        c.line([(200 + k * 16, 940), (206 + k * 16, 990)], 3, color=AQUA, wob=0, slip=None)
    c.line([(196, 988), (304, 988)], 3, color=AQUA, wob=0, slip=None)
    c.shape(rrect(220, 914, 60, 12, 6), WOOD, line=2.5, wob=0, cast=(-4, 6))


def telescope(c):
    # x 450..670, y 364..664: the brass telescope on its tripod, aimed at the round window
    for a, b in (((560, 530), (470, 662)), ((560, 530), (650, 662)), ((560, 530), (566, 666))):
        c.line([a, b], 7, color=WOOD, wob=0, slip=None)
        c.line([a, b], 2, wob=0, op=0.5)
    c.castsh([(470, 520), (640, 410), (652, 432), (484, 546)], -10, 12)
    tube = [(470, 520), (640, 410), (652, 432), (484, 546)]
    c.shape(tube, BRASS, line=3, wob=0)
    c.flat([(476, 524), (642, 416), (646, 424), (480, 532)], SUN)
    c.shape([(630, 400), (662, 380), (678, 408), (646, 430)], BRASS, line=3, wob=0)
    for t in (0.3, 0.6):
        p = (470 + 170 * t, 520 - 110 * t)
        c.line([p, (p[0] + 14, p[1] + 24)], 4, color=WOOD, wob=0)
    # the empty eyepiece end
    c.shape(ell(474, 534, 12, 14, 12), WOOD, line=2.5, wob=0, gap=False)
    c.flat(ell(474, 534, 6, 7, 10), MARINE)


def locker(c):
    # x 450..670, y 784..1084: Grandpa's tall navy flag locker, four flag buttons on its door
    c.castsh(rect(456, 790, 208, 290), -12, 12)
    c.shape(rect(456, 790, 208, 290), MARINE, line=3, wob=0, lc=MARINE)
    c.shape(rect(470, 804, 180, 262), SEA, line=2.5, wob=0)
    c.shape(rect(500, 824, 120, 18), BRASS, line=2, wob=0)
    for k, kind in enumerate((2, 0, 1, 3)):
        x = 486 + k * 38
        c.shape(ell(x + 14, 880, 17), PAPER, line=2, wob=0, gap=False)
        flag_icon(c, x + 14, 880, 11, kind)
    c.shape(rrect(626, 930, 14, 50, 6), BRASS, line=2, wob=0)
    for y in (1000, 1030):
        c.line([(484, y), (636, y)], 2, color=MARINE, wob=0, op=0.4)


def flag_icon(c, x, y, r, kind):
    """0 yellow square, 1 blue-and-white check, 2 red pennant, 3 red-and-white diagonal."""
    x0, y0, w, h = x - r, y - r * 0.7, r * 2, r * 1.4
    if kind == 0:
        c.shape(rect(x0, y0, w, h), SUN, line=2, wob=0)
    elif kind == 1:
        c.flat(rect(x0, y0, w, h), PAPER)
        for a in range(2):
            for b in range(2):
                if (a + b) % 2 == 0:
                    c.flat(rect(x0 + a * w / 2, y0 + b * h / 2, w / 2, h / 2), SEA)
        c.shape(rect(x0, y0, w, h), None, line=2, wob=0)
    elif kind == 2:
        c.shape([(x0, y0), (x0 + w, y), (x0, y0 + h)], WMRED, line=2, wob=0)
    else:
        c.flat(rect(x0, y0, w, h), PAPER)
        c.flat([(x0, y0), (x0 + w, y0), (x0 + w, y0 + h)], WMRED)
        c.shape(rect(x0, y0, w, h), None, line=2, wob=0)


def decor(c):
    # fishing rods against the wall, a life ring, a model boat on a shelf
    for x, top in ((340, 240), (370, 220)):
        c.line([(x, FLOOR + 10), (x - 40, top)], 4, color=WOOD, wob=0, slip=None)
        c.line([(x - 40, top), (x - 46, top + 120)], 1.4, color=MARINE, wob=0, op=0.6)
    c.castsh(ell(410, 470, 50), -10, 12)
    c.shape(ell(410, 470, 50), PAPER, line=3, wob=0, gap=False)
    for k in range(4):
        c.flat([(410, 470)] + ell(410, 470, 50, 50, 24, math.radians(k * 90 + 20), math.radians(k * 90 + 60)), CORAL)
    c.shape(ell(410, 470, 26), WOODWALL, line=3, wob=0, gap=False)
    c.shape(rect(120, 480, 190, 12), WOOD, line=2.5, wob=0, cast=True)
    boat(c, 200, 468, 0.28, flags=False, letters=False)
    # a hanging lamp
    c.line([(420, 156), (420, 230)], 2.5, wob=0)
    c.shape([(396, 250), (444, 250), (432, 226), (408, 226)], SEA, line=2.5, wob=0)
    c.flat(ell(420, 254, 10, 5, 10), SUN)
    # a row of jars of shells
    for i, x in enumerate((140, 180, 220)):
        c.shape(rrect(x, 680, 30, 40, 6), AQUA3, line=2.2, wob=0, cast=True)
        shell(c, x + 15, 706, 7, (CORAL, SUN, PAPER)[i], 1.4)
    c.shape(rect(120, 720, 140, 10), WOOD, line=2, wob=0)


def clutter(c):
    # a lobster pot, a coiled rope and an old suitcase on the attic floor (decor)
    c.castsh(rrect(470, 1120, 200, 110, 20), -12, 12)
    c.shape(rrect(470, 1120, 200, 110, 20), CORAL, shade=('r', .3), line=3, wob=0)
    c.shape(rect(470, 1164, 200, 12), WOOD, line=2, wob=0)
    c.shape(rrect(544, 1100, 52, 24, 10), None, line=5, lc=WOOD, wob=0)
    for x in (500, 640):
        c.shape(rect(x - 10, 1124, 20, 100), WOOD, line=2, wob=0)
    for k in range(4):
        c.line(ell(420, 1000 + k * 4, 50 - k * 10, 20 - k * 4, 20) + [ell(420, 1000 + k * 4, 50 - k * 10, 20 - k * 4, 20)[0]], 6, color=SAND, wob=0, slip=None)
    c.castsh(arch(676, 1000, 70, 90, 10), -6, 12)
    c.shape(arch(676, 1000, 70, 90, 10), SEA6, line=3, wob=0)
    for x in range(686, 742, 14):
        c.line([(x, 1020), (x, 1086)], 2.5, color=SEA, wob=0, slip=None)


def room(c):
    walls(c)
    floor(c)
    decor(c)
    sunshaft(c)
    telescope(c)
    locker(c)
    clutter(c)
    chest(c)
    c.sheet_grain(0, 0, 750, 1334)


def gen():
    world('s03', room, 's03: the attic, the sea chest shut (chest_open and the net are overlays)')
    piece('s03_chest_open', 200, 430, 320, 300, chest_open, 's03_chest_open: the chest open, the map tucked in its lid')
    piece('s03_net', 250, 380, 130, 90, net_piece, 's03_net: the net bag coiled over the chest rim')
