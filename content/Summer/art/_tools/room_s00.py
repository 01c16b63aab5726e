"""s00: Grandma Cora's living room at midday (the attic hatch shut; its open state is the overlay)."""
from common import *

FLOOR = 915     # where the back wall meets the floor (SVG y)
CEIL = 200      # the flat ceiling's edge on the back wall


def slope_y(x):
    """The sloping ceiling's edge on the left: from (0, 440) up to (300, CEIL)."""
    return CEIL if x >= 300 else 440 - (440 - CEIL) * x / 300


def walls(c):
    # the back wall: white-washed planks, a sea-blue skirting and picture rail
    planks(c, 0, 0, 750, FLOOR, PAPER, 44, True, SAND)
    c.flat(rect(0, FLOOR - 34, 750, 34), SEA)
    c.line([(0, FLOOR - 34), (750, FLOOR - 34)], 3, wob=0)
    c.flat(rect(0, 300, 750, 12), SEA6)
    # the ceiling: flat boards, and on the left the slope under the roof
    ceil = [(0, 0), (750, 0), (750, CEIL), (300, CEIL), (0, 440)]
    c.flat(ceil, SAND)
    for k in range(1, 6):
        y = CEIL * k / 6
        c.line([(300 - 300 * (1 - k / 6) * 0, y), (750, y)], 2, color=SANDSH, wob=0, slip=None)
    # the slope's boards run down to the wall line
    for k in range(0, 8):
        x0 = 40 * k
        c.line([(x0, 0), (x0 + 20, slope_y(x0 + 20))], 2, color=SANDSH, wob=0, slip=None)
    c.flat([(0, 440), (300, CEIL), (750, CEIL), (750, CEIL + 10), (300, CEIL + 10), (0, 452)], SEA)
    c.line([(0, 440), (300, CEIL), (750, CEIL)], 3, wob=0)
    # a beam
    c.shape(rect(560, 0, 36, CEIL), WOOD, shade=('r', .35), line=2.5, wob=0)
    c.flat(rect(0, 0, 750, 150), MARINE, op=0.06)


def floor(c):
    c.flat(rect(0, FLOOR, 750, 1334 - FLOOR), WOOD)
    vx = 375
    for i in range(-6, 20):
        xa = i * 46
        xb = vx + (xa - vx) * 2.4
        c.line([(xa, FLOOR), (xb, 1334)], 2.4, color=PLUM, op=0.45, wob=0.4, slip=None)
    c.flat(rect(0, FLOOR, 750, 14), MARINE, op=0.25)
    c.sheet_grain(0, FLOOR, 750, 1334 - FLOOR)
    # the rag rug: coral, sunflower and aqua bands
    rug = ell(390, 1110, 300, 90, 40)
    c.castsh(rug, -6, 8)
    c.shape(rug, CORAL, line=2.5, wob=0, gap=False)
    c.flat(ell(390, 1110, 240, 70, 40), SUN)
    c.flat(ell(390, 1110, 180, 52, 40), AQUA)
    c.flat(ell(390, 1110, 120, 34, 40), PAPER)
    c.flat(ell(390, 1110, 60, 16, 30), CORAL)


HATCH = [(44, 232), (226, 178), (240, 238), (62, 294)]
HATCH_IN = [(56, 236), (220, 188), (232, 232), (68, 282)]


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def hatch(c):
    """The square attic hatch in the sloping ceiling (box x 40..240, y 174..294), padlocked shut."""
    c.shape(HATCH, WOOD, line=3, wob=0)
    c.shape(HATCH_IN, SEA, line=2.5, wob=0)
    c.mult([HATCH_IN[2], HATCH_IN[3], lerp(HATCH_IN[3], HATCH_IN[0], 0.2), lerp(HATCH_IN[2], HATCH_IN[1], 0.2)], MARINE, 0.3)
    for t in (0.33, 0.66):
        c.line([lerp(HATCH_IN[0], HATCH_IN[1], t), lerp(HATCH_IN[3], HATCH_IN[2], t)], 2.5, wob=0, op=0.7)
    # the padlocked hasp at the lower edge
    c.shape(rect(140, 232, 24, 12), BRASS, line=2, wob=0)
    c.shape(rrect(142, 242, 22, 20, 5), SUN, line=2.2, wob=0)
    c.line([(146, 244), (146, 236), (160, 236), (160, 244)], 2.5, wob=0)
    c.flat(ell(153, 252, 3), MARINE)
    c.line(ell(200, 214, 7, 7, 12) + [ell(200, 214, 7, 7, 12)[0]], 2.5, color=BRASS, wob=0, slip=None)


def hatch_open(c):
    """The hatch swung down, warm light from the attic, a wooden ladder down to y 694."""
    c.flat(HATCH, MARINE)
    c.flat(HATCH_IN, SUN, op=0.9)
    c.dotted(HATCH_IN, MARINE, True, op=0.2)
    c.line(HATCH + [HATCH[0]], 3, wob=0)
    # the light falling down from the hole
    c.flat([HATCH[3], HATCH[2], (250, 694), (30, 694)], SUN, op=0.2)
    # the hatch door hanging down on its hinge
    c.shape([(226, 178), (240, 238), (246, 400), (232, 344)], SEA, line=2.5, wob=0)
    # the ladder
    for x0, x1 in ((84, 70), (184, 198)):
        c.shape([(x0 - 6, 262), (x0 + 6, 262), (x1 + 7, 694), (x1 - 7, 694)], SUN, shade=('r', .4), line=2.5, wob=0, cast=(-10, 12))
    for k in range(9):
        y = 300 + k * 46
        t = (y - 262) / 432
        xa = 84 + (70 - 84) * t
        xb = 184 + (198 - 184) * t
        c.shape(rect(xa + 4, y - 6, xb - xa - 8, 12), BRASS, line=2.2, wob=0, cast=(-6, 8))


def window(c):
    # x 320..540, y 234..394 (box), the sea behind
    c.castsh(rect(320, 234, 220, 160), -10, 12)
    c.shape(rect(316, 230, 228, 168), SEA, line=3, wob=0)
    sky(c, 328, 242, 204, 80)
    sea_bands(c, 328, 322, 204, 64)
    boat(c, 460, 350, 0.16, flags=False, letters=False)
    gull(c, 370, 272, 0.45, flying=True)
    gull(c, 400, 262, 0.35, flying=True)
    c.line([(430, 242), (430, 386)], 6, color=PAPER, wob=0, slip=None)
    c.line([(328, 316), (532, 316)], 6, color=PAPER, wob=0, slip=None)
    c.flat([(340, 250), (356, 250), (336, 300), (330, 300)], PAPER, op=0.7)
    # the sill with shells
    c.shape(rect(304, 396, 252, 14), PAPER, shade=('b', .4), line=2.5, wob=0, cast=True)
    shell(c, 346, 386, 10, CORAL, 1.8)
    starfish(c, 378, 388, 9, SUN, line=1.6)
    shell(c, 520, 386, 9, PAPER, 1.8)
    # sea-blue shutters
    for x in (286, 546):
        c.shape(rect(x, 232, 28, 166), SEA6, shade=('r', .3), line=2.5, wob=0)
        for k in range(8):
            c.line([(x + 4, 246 + k * 18), (x + 24, 246 + k * 18)], 2, color=SEA, wob=0, slip=None)


def photo(c):
    # x 255..405, y 439..549: the framed sailboat photo (the same picture as s00_p02, small)
    c.castsh(rect(255, 439, 150, 110))
    c.shape(rect(255, 439, 150, 110), WOOD, shade=('r', .2), line=3, wob=0)
    x0, y0, w, h = 267, 451, 126, 86
    c.flat(rect(x0, y0, w, h), SKY)
    c.flat(rect(x0, y0 + h * 0.62, w, h * 0.38), SEA)
    c.flat(ell(x0 + 22, y0 + 18, 10), SUN)
    boat(c, x0 + 66, y0 + 70, 0.18, flags=False, letters=False)
    gull(c, x0 + 104, y0 + 16, 0.3, flying=True)
    c.flat([(x0 + 4, y0 + 4), (x0 + 18, y0 + 4), (x0 + 4, y0 + 30)], PAPER, op=0.5)


def calendar(c):
    # x 550..670, y 329..479: the wall calendar, August, the 14th under a watermelon sticker
    c.line([(610, 318), (610, 332)], 3, wob=0)
    c.flat(ell(610, 318, 4), BRASS)
    c.castsh(rect(552, 332, 116, 146))
    c.shape(rect(552, 332, 116, 146), PAPER, line=2.5, wob=0)
    c.flat(rect(552, 332, 116, 50), CORAL)
    sun_sym(c, 580, 356, 14, SUN)
    c.text(632, 374, '8', 44, PAPER)
    for r_ in range(5):
        for k in range(7):
            x = 562 + k * 15
            y = 392 + r_ * 16
            n = r_ * 7 + k + 1
            if n > 31:
                continue
            if n == 14:
                continue
            c.flat(rect(x, y, 9, 8), SEA6 if k < 5 else CORAL6)
    # the 14th: a watermelon-slice sticker
    x, y = 562 + 6 * 15 + 4, 392 + 16 + 4
    x = 562 + 6 * 15
    y = 392 + 1 * 16
    c.shape([(x - 6, y - 2), (x + 16, y - 2), (x + 5, y + 14)], WMRED, line=1.6, wob=0)
    c.line([(x - 6, y - 2), (x + 16, y - 2)], 3, color=LEAF, wob=0, slip=None)
    c.flat(ell(x + 5, y + 4, 1.3), MARINE)
    c.flat(ell(x + 1, y + 2, 1.3), MARINE)
    c.flat(ell(x + 9, y + 2, 1.3), MARINE)


def key_box(c):
    # x 410..490, y 624..724: the little wooden key box with a sailboat on its door
    c.castsh(rect(412, 626, 76, 96))
    c.shape(rect(412, 626, 76, 96), WOOD, shade=('r', .3), line=3, wob=0)
    c.shape(rect(420, 634, 60, 58), SEA6, line=2, wob=0)
    boat(c, 444, 674, 0.12, flags=False, letters=False)
    for k in range(4):
        c.shape(rect(419 + k * 16, 700, 12, 14), PAPER, line=1.6, wob=0)
    c.flat(ell(476, 664, 3), BRASS)


def front_door(c):
    # x 510..710, y 514..914: blue planks, a brass handle, keyhole below, deadbolt above, the starfish
    c.shape(rect(500, 504, 220, 411), PAPER, shade=('r', .15), line=3, wob=0)   # the frame
    c.castsh(rect(514, 518, 192, 397), -6, 6)
    c.shape(rect(514, 518, 192, 397), SEA, shade=('r', .1), line=3, wob=0)
    for x in range(514 + 38, 706, 38):
        c.line([(x, 522), (x, 911)], 2.5, wob=0, op=0.6)
    # a little porthole window
    c.shape(ell(610, 580, 34), BRASS, line=3, wob=0, gap=False)
    c.flat(ell(610, 580, 26), SKY)
    c.flat(rect(584, 592, 52, 14), SEA6)
    c.flat([(596, 564), (606, 560), (592, 586)], PAPER, op=0.8)
    # the coral starfish on the door: the room's accent
    c.castsh(star(610, 660, 52, 22, 5, -90), -8, 10, smooth=True)
    starfish(c, 610, 660, 52, CORAL, line=3)
    # the deadbolt, the handle, the keyhole
    c.shape(rect(650, 720, 40, 44), BRASS, line=2.5, wob=0)
    for k in range(4):
        c.flat(rect(654 + k * 9, 730, 6, 22), PAPER)
    c.shape(rrect(656, 780, 26, 70, 10), BRASS, line=2.5, wob=0)
    c.shape(rrect(640, 794, 54, 14, 6), SUN, line=2.5, wob=0, cast=(-6, 8))
    starfish(c, 669, 830, 10, BRASS, line=1.6)
    c.flat(ell(669, 830, 3), MARINE)
    # the doormat
    c.shape([(522, 918), (698, 918), (720, 944), (500, 944)], SUN, line=2.5, wob=0)
    for x in range(520, 700, 14):
        c.line([(x, 922), (x - 4, 940)], 2, color=BRASS, wob=0, slip=None)


def sideboard(c):
    # x 40..300, y 804..1004: the low white sideboard with a drawer, a bowl of shells on top
    c.castsh(rect(44, 812, 250, 190), -12, 12)
    c.shape(rect(36, 800, 268, 20), PAPER, shade=('b', .4), line=3, wob=0)
    c.shape(rect(46, 820, 248, 162), PAPER, shade=('r', .18), line=3, wob=0)
    c.shape(rect(60, 832, 220, 56), SEA3, line=2.5, wob=0)                  # the drawer with its wheels
    c.shape(rect(150, 850, 60, 20), BRASS, line=2, wob=0)
    for k in range(4):
        c.flat(rect(154 + k * 14, 854, 10, 12), PAPER)
    for x in (60, 170):
        c.shape(rect(x, 898, 110, 76), PAPER, line=2.5, wob=0)
        c.shape(ell(x + (96 if x == 60 else 14), 936, 5), BRASS, line=1.6, wob=0, gap=False)
    halftone(c, rect(50, 982, 240, 22))
    for x in (56, 284):
        c.shape(rect(x - 6, 982, 12, 24), PAPER, line=2.5, wob=0)
    # the bowl of shells and a lamp
    c.shape([(100, 770), (170, 770), (160, 800), (110, 800)], AQUA, line=2.5, wob=0, cast=(-8, 6))
    shell(c, 118, 766, 10, CORAL, 1.6)
    shell(c, 140, 762, 11, SUN, 1.6)
    starfish(c, 158, 768, 9, PAPER, line=1.6)
    c.shape([(228, 800), (256, 800), (250, 760), (234, 760)], CORAL, line=2.5, wob=0, cast=(-8, 6))
    c.shape([(210, 760), (274, 760), (262, 716), (222, 716)], SUN3, line=2.5, wob=0)


def armchair(c):
    # the wicker armchair in front, between the sideboard and the door (decor)
    c.castsh(ell(420, 1060, 80, 18, 20), -12, 6)
    c.shape([(340, 870), (380, 830), (460, 830), (500, 870), (490, 1000), (350, 1000)], SUN, shade=('r', .3),
            line=3, smooth=True, wob=0)
    for k in range(7):
        c.line([(350 + k * 22, 846), (352 + k * 20, 996)], 2, color=BRASS, wob=0, slip=None)
    c.shape(rrect(352, 930, 136, 40, 16), CORAL, shade=('b', .35), line=2.5, wob=0)   # the cushion
    c.shape(rrect(376, 870, 88, 62, 16), CORAL6, line=2.5, wob=0)
    for x in (362, 478):
        c.line([(x, 996), (x - 6 if x < 400 else x + 6, 1062)], 6, color=BRASS, wob=0, slip=None)


def fan(c):
    c.line([(420, 150), (420, 178)], 4, wob=0)
    c.shape(ell(420, 182, 14, 8, 12), BRASS, line=2, wob=0, gap=False)
    for dx in (-1, 1):
        c.shape([(420, 180), (420 + dx * 110, 172), (420 + dx * 112, 188), (420, 188)], WOOD, line=2.5, wob=0, cast=(-6, 10))


def plants(c):
    # a potted palm in the front right corner, flip-flops and a beach bag on the floor (decor)
    c.castsh([(600, 1000), (700, 1000), (690, 1110), (610, 1110)], -12, 12)
    for a in (200, 230, 260, 290, 320, 345):
        aa = math.radians(a)
        tip = (650 + 90 * math.cos(aa), 985 + 80 * math.sin(aa) * 0.8)
        c.shape([(650, 1000), (tip[0] - 10, tip[1]), tip, (tip[0] + 12, tip[1] + 8)], LEAF, line=2.5, wob=0, cast=True)
    c.shape([(600, 1000), (700, 1000), (690, 1110), (610, 1110)], CORAL, shade=('r', .3), line=3, wob=0)
    c.flat(rect(600, 1020, 100, 12), PAPER)
    for x in (90, 140):
        c.shape(ell(x, 1250, 22, 40, 16), SUN, line=2.5, wob=0, gap=False, cast=True)
        c.line([(x - 14, 1236), (x, 1218), (x + 14, 1236)], 4, color=CORAL, wob=0, slip=None)
    c.shape([(520, 960), (590, 960), (600, 1030), (510, 1030)], AQUA, shade=('r', .3), line=3, wob=0, cast=True)
    c.line([(530, 962), (555, 920), (580, 962)], 4, smooth=True, wob=0)
    c.flat(rect(514, 990, 84, 12), PAPER)


def room(c):
    walls(c)
    floor(c)
    window(c)
    photo(c)
    calendar(c)
    key_box(c)
    front_door(c)
    sideboard(c)
    armchair(c)
    plants(c)
    fan(c)
    hatch(c)
    c.sheet_grain(0, 0, 750, 1334)


def gen():
    world('s00', room, 's00: the living room at midday, the attic hatch shut (hatch_open is its overlay)')
    piece('s00_hatch_open', 140, 900, 220, 520, hatch_open, 's00_hatch_open: the attic hatch open, a ladder down, light from above')
