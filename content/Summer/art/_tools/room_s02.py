"""s02: the walled cottage garden at noon (the gull in the tub is the overlay)."""
from common import *

GROUND = 500


def uncle_small(c, x, y, s=1.0):
    """Uncle Hal asleep on his back, straw hat over his face (x, y: his middle)."""
    c.shape(ell(x + 40 * s, y - 10 * s, 52 * s, 26 * s, 20), AQUA, line=2.5, wob=0, gap=False)      # belly in the shirt
    for dx, dy, col in ((20, -18, CORAL), (52, -6, SUN), (66, -20, CORAL), (34, 2, PAPER)):
        c.flat(ell(x + dx * s, y + dy * s, 6 * s, 5 * s, 8), col)
    c.shape(rect(x - 40 * s, y - 14 * s, 44 * s, 22 * s), SEA6, line=2.2, wob=0)                     # shorts
    for k in (0, 1):
        c.shape(rect(x - 90 * s, y - 12 * s + k * 10 * s, 52 * s, 10 * s), CORAL6, line=2, wob=0)     # sunburnt legs
    c.shape(ell(x + 104 * s, y - 16 * s, 20 * s, 18 * s, 16), CORAL6, line=2.2, wob=0, gap=False)     # head
    c.shape(ell(x + 108 * s, y - 26 * s, 32 * s, 12 * s, 18), SUN, line=2.2, wob=0, gap=False)         # the straw hat
    c.shape(ell(x + 108 * s, y - 32 * s, 16 * s, 10 * s, 14), SUN, shade=('b', .3), line=2, wob=0, gap=False)
    c.line([(x + 94 * s, y - 30 * s), (x + 122 * s, y - 30 * s)], 3 * s, color=CORAL, wob=0, slip=None)


def hammock(c):
    # x 240..500, y 629..799: two posts and the striped canvas
    for x in (252, 488):
        c.castsh(rect(x - 8, 640, 16, 160), -10, 12)
        c.shape(rect(x - 8, 640, 16, 160), WOOD, shade=('r', .4), line=2.5, wob=0)
        c.shape(ell(x, 640, 10, 5, 10), WOOD, line=2, wob=0, gap=False)
    c.castsh([(260, 700), (370, 760), (480, 700), (470, 730), (370, 790), (270, 730)], -10, 30, smooth=True)
    canvas = [(262, 690), (370, 742), (478, 690), (470, 716), (370, 772), (270, 716)]
    c.line([(252, 660), (262, 692)], 2.5, wob=0)
    c.line([(488, 660), (478, 692)], 2.5, wob=0)
    uncle_small(c, 326, 704, 0.9)
    c.shape(canvas, CORAL, line=3, smooth=True, wob=0)
    for k in range(5):
        t = (k + 0.5) / 5
        x = 270 + 200 * t
        c.line([(x, 700 + 40 * math.sin(math.pi * t)), (x + 4, 730 + 38 * math.sin(math.pi * t))], 8, color=PAPER, wob=0, slip=None, op=0.9)
    # a stool with a drink ring (empty)
    c.shape(rect(440, 770, 46, 10), WOOD, line=2, wob=0, cast=(-6, 8))
    c.line([(448, 780), (446, 800)], 4, color=WOOD, wob=0, slip=None)
    c.line([(478, 780), (480, 800)], 4, color=WOOD, wob=0, slip=None)


def fence(c):
    sky(c, 0, 0, 750, GROUND)
    c.flat(ell(600, 80, 60, 60, 30), SUN)
    for k in range(12):
        a = math.radians(k * 30)
        c.line([(600 + 70 * math.cos(a), 80 + 70 * math.sin(a)), (600 + 92 * math.cos(a), 80 + 92 * math.sin(a))], 6, color=SUN, wob=0, slip=None)
    for x, y, s in ((140, 70, 0.8), (330, 120, 1.1), (460, 60, 0.7)):
        c.flat(ell(x, y, 70 * s, 22 * s, 20), PAPER)
        c.flat(ell(x + 30 * s, y - 14 * s, 40 * s, 24 * s, 20), PAPER)
    gull(c, 240, 190, 0.8, flying=True)
    gull(c, 690, 200, 0.6, flying=True)
    # the picket fence, high, with the gate in the middle (x 245..505, y 254..494)
    c.flat(rect(0, 300, 750, 40), MARINE, op=0.08)
    for x in list(range(120, 245, 30)) + list(range(506, 760, 30)):
        c.castsh([(x, 230), (x + 12, 214), (x + 24, 230), (x + 24, GROUND), (x, GROUND)], -8, 10)
        c.shape([(x, 230), (x + 12, 214), (x + 24, 230), (x + 24, GROUND), (x, GROUND)], PAPER, shade=('r', .25), line=2.5, wob=0)
    for y in (280, 440):
        c.shape(rect(110, y, 640, 14), PAPER, shade=('b', .4), line=2, wob=0)
    # the gate: an arch of planks, rusty hinges and a rusted latch
    c.shape(rect(240, 250, 14, 250), WOOD, line=2.5, wob=0)
    c.shape(rect(496, 250, 14, 250), WOOD, line=2.5, wob=0)
    c.shape([(246, 250), (375, 200), (504, 250), (504, 262), (375, 214), (246, 262)], SEA, line=2.5, wob=0)
    for x in range(258, 494, 26):
        c.shape(rect(x, 268, 22, 226), PAPER, shade=('r', .25), line=2.2, wob=0)
    c.shape(rect(258, 320, 236, 14), SAND, line=2, wob=0)
    c.shape(rect(258, 430, 236, 14), SAND, line=2, wob=0)
    c.line([(262, 444), (490, 326)], 8, color=SAND, wob=0, slip=None)
    for y in (326, 436):
        c.shape(rect(250, y - 6, 30, 14), WOOD, line=2, wob=0)
        c.flat(ell(266, y, 6, 4, 8), CORAL, op=0.8)
    c.shape(rect(464, 370, 34, 16), WOOD, line=2, wob=0)
    c.flat(ell(480, 378, 10, 6, 10), WMRED, op=0.7)
    # ivy over the gate
    for k in range(9):
        c.shape(rot(ell(250 + k * 30, 224 + (k % 3) * 8, 12, 7, 10), 250 + k * 30, 224, 30 * k), LEAF, line=1.6, wob=0, gap=False)
    # sunflowers along the fence
    for x, top in ((150, 260), (200, 300), (560, 280), (700, 250)):
        c.line([(x, GROUND + 30), (x, top)], 5, color=LEAF, wob=0, slip=None)
        c.shape(rot(ell(x - 14, top + 90, 16, 7, 10), x - 14, top + 90, 30), LEAF, line=1.6, wob=0, gap=False)
        for k in range(12):
            a = math.radians(k * 30)
            c.flat(rot(ell(x + 22 * math.cos(a), top + 22 * math.sin(a), 12, 6, 10), x + 22 * math.cos(a), top + 22 * math.sin(a), k * 30), SUN)
        c.shape(ell(x, top, 13), WOOD, line=2, wob=0, gap=False)
        c.dotted(ell(x, top, 12), MARINE, True, op=0.4)


def cottage(c):
    # the cottage wall on the left (x 0..130): white boards, a blue window, the brass tap
    c.castsh(rect(0, 140, 134, 680), -4, 12)
    planks(c, 0, 140, 130, 680, PAPER, 26, False, SAND)
    c.line([(130, 140), (130, 820)], 3, wob=0)
    c.shape([(0, 110), (160, 190), (160, 206), (0, 128)], CORAL, line=2.5, wob=0)         # the eaves
    c.shape(rect(20, 260, 84, 110), SEA, line=3, wob=0)
    c.flat(rect(28, 268, 68, 94), SKY)
    c.line([(62, 268), (62, 362)], 4, color=PAPER, wob=0, slip=None)
    c.shape(rect(14, 370, 96, 14), PAPER, line=2, wob=0, cast=True)
    for x in (30, 60, 90):
        c.shape(ell(x, 358, 12, 10, 10), CORAL, line=1.6, wob=0, gap=False)
    # the garden tap (x 35..105, y 634..754)
    c.shape(rect(44, 650, 18, 90), BRASS, line=2.5, wob=0)                                # the pipe
    c.shape(rect(40, 660, 56, 24), BRASS, shade=('b', .35), line=2.5, wob=0, cast=(-6, 8))
    c.shape([(88, 680), (100, 680), (100, 720), (88, 712)], BRASS, line=2.5, wob=0)        # the spout
    c.shape(rect(60, 638, 12, 24), BRASS, line=2, wob=0)
    c.shape(rect(48, 634, 36, 10), CORAL, line=2, wob=0)                                   # the handle
    c.flat([(92, 722), (97, 722), (96, 744), (93, 744)], SKY)
    c.flat(ell(94, 748, 3, 4, 8), SKY)
    # a watering can at the foot of the wall
    c.shape([(10, 770), (60, 770), (56, 810), (14, 810)], AQUA, line=2.5, wob=0, cast=True)
    c.line([(60, 780), (84, 760)], 5, color=AQUA, wob=0, slip=None)


def tub(c):
    # x 100..280, y 514..634: the tin tub with plain water
    c.castsh(ell(190, 630, 92, 16, 24), -10, 10)
    c.shape([(104, 560), (276, 560), (262, 630), (118, 630)], SEA6, shade=('r', .25), line=3, wob=0)
    for y in (580, 604):
        c.line([(108, y), (272, y)], 2.5, color=SEA, wob=0, slip=None)
    c.shape(ell(190, 560, 88, 18, 28), SEA6, line=3, wob=0, gap=False)
    c.flat(ell(190, 562, 78, 13, 28), AQUA)
    c.flat(ell(170, 560, 24, 3, 10), PAPER, op=0.8)
    c.flat(ell(222, 565, 14, 2, 8), PAPER, op=0.8)
    for x in (100, 280):
        c.shape(ell(x, 566, 7, 6, 10), SEA6, line=2, wob=0, gap=False)


def gull_room(c):
    gull(c, 186, 550, 0.78)
    c.flat(ell(186, 566, 38, 6, 16), AQUA)
    c.flat(ell(176, 566, 14, 2, 8), PAPER, op=0.8)


def shed(c):
    # x 510..730, y 374..774: the sea-blue shed
    c.castsh(rect(520, 420, 210, 354), -12, 10)
    c.shape([(500, 430), (620, 360), (742, 430)], CORAL, line=3, wob=0, shade=('b', .3))   # the roof
    c.shape(rect(520, 430, 200, 344), SEA, shade=('r', .1), line=3, wob=0)
    for x in range(540, 720, 20):
        c.line([(x, 434), (x, 770)], 2, wob=0, op=0.45)
    c.shape(rect(560, 480, 120, 280), SEA6, line=3, wob=0)
    c.line([(566, 500), (674, 740)], 6, color=SEA, wob=0, slip=None)
    c.shape(rrect(596, 580, 48, 56, 10), SUN, line=2.5, wob=0, cast=(-6, 8))              # the padlock
    c.line([(606, 582), (606, 566), (634, 566), (634, 582)], 4, wob=0)
    for k in range(3):
        c.flat(rect(600 + k * 14, 598, 10, 12), PAPER)
    c.shape(ell(620, 400, 16), SUN, line=2.5, wob=0, gap=False)
    c.flat(ell(620, 400, 10), SKY)


def patch(c):
    # x 30..330, y 874..1074: the vegetable patch, big leaves
    c.castsh(rrect(30, 890, 300, 184, 30), -8, 10)
    c.shape(rrect(30, 890, 300, 184, 30), WOOD, line=3, wob=0)
    c.flat(rrect(44, 902, 272, 160, 24), PLUM)
    c.dotted(rrect(44, 902, 272, 160, 24), WOOD, True, op=0.6)
    for x in (70, 290):
        c.line([(x, 1050), (x, 860)], 4, color=WOOD, wob=0, slip=None)
        for y in (900, 950):
            c.shape(ell(x + 8, y, 8), WMRED, line=1.6, wob=0, gap=False)
    for i, (x, y, r) in enumerate(((130, 960, 50), (210, 945, 56), (175, 1010, 48), (255, 1005, 40), (105, 1030, 34))):
        leaf = rot(ell(x, y, r, r * 0.7, 20), x, y, i * 40)
        c.shape(leaf, LEAF, shade=('b', .3), line=2.5, wob=0, gap=False)
        c.line([(x - r * 0.6, y), (x + r * 0.6, y)], 2, color=RIND, wob=0, slip=None)
    c.flat(ell(190, 1000, 30, 10, 12), MARINE, op=0.3)


def sandpit(c):
    # x 410..710, y 894..1094: the sandpit with toys
    c.castsh(rect(410, 900, 300, 190), -10, 12)
    c.shape([(430, 900), (690, 900), (712, 1090), (408, 1090)], WOOD, line=3, wob=0)
    c.flat([(446, 914), (676, 914), (694, 1074), (426, 1074)], SAND)
    c.flat([(446, 914), (676, 914), (694, 1074), (426, 1074)], c.grain())
    for k in range(4):
        c.line([(470 + k * 40, 1000 + k * 10), (520 + k * 40, 1004 + k * 10)], 2.5, color=SANDSH, wob=0, slip=None)
    # a sandcastle, a red bucket, a flag
    c.shape([(470, 1000), (530, 1000), (530, 960), (520, 960), (520, 950), (480, 950), (480, 960), (470, 960)], SUN6, line=2.5, wob=0, cast=True)
    c.line([(500, 950), (500, 920)], 2.5, wob=0)
    c.flat([(500, 920), (520, 928), (500, 936)], CORAL)
    c.shape([(620, 960), (660, 960), (654, 1000), (626, 1000)], WMRED, line=2.5, wob=0, cast=True)
    c.line([(620, 962), (640, 938), (660, 962)], 2.5, smooth=True, wob=0)
    shell(c, 560, 1040, 9, PAPER, 1.6)
    starfish(c, 660, 1046, 10, CORAL, line=1.6)


def grass(c):
    c.flat(rect(0, GROUND, 750, 1334 - GROUND), LEAF)
    c.flat(rect(0, GROUND, 750, 20), MARINE, op=0.2)
    r = rng('grass')
    for i in range(180):
        x, y = r.uniform(0, 750), r.uniform(GROUND + 20, 1334)
        c.line([(x, y), (x + r.uniform(-4, 4), y - 10 - (y - GROUND) * 0.015)], 2.5, color=RIND, wob=0, slip=None, op=0.8)
    # the stepping stones of the path from the back door (bottom left)
    for x, y, rx in ((260, 1160, 40), (330, 1240, 46), (210, 1300, 52), (350, 860, 28), (390, 800, 22)):
        c.shape(ell(x, y, rx, rx * 0.45, 16), SAND, line=2.2, wob=0, gap=False, cast=(-4, 6))
    # flowers
    for x, y, col in ((360, 1000, CORAL), (390, 1060, SUN), (30, 1120, CORAL), (700, 1150, SUN), (640, 820, CORAL), (420, 880, PAPER)):
        for k in range(5):
            a = math.radians(k * 72)
            c.flat(ell(x + 8 * math.cos(a), y + 8 * math.sin(a), 6, 6, 8), col)
        c.flat(ell(x, y, 4), SUN if col != SUN else CORAL)
    c.sheet_grain(0, GROUND, 750, 1334 - GROUND)


def extras(c):
    # a kite over the fence, a wheelbarrow by the patch, a beach ball on the path (decor)
    kite = [(470, 110), (500, 70), (530, 110), (500, 170)]
    c.shape(kite, CORAL, line=2.5, wob=0)
    c.flat([(470, 110), (530, 110), (500, 170)], SUN)
    c.line([(500, 170), (480, 220), (506, 260), (470, 320)], 2, smooth=True, wob=0)
    for y, col in ((200, AQUA), (240, SUN), (280, CORAL)):
        c.flat([(486, y), (500, y - 8), (500, y + 8)], col)
    c.castsh([(360, 1130), (470, 1130), (450, 1190), (380, 1190)], -12, 12)
    c.shape([(360, 1130), (470, 1130), (450, 1190), (380, 1190)], SEA6, shade=('r', .3), line=3, wob=0)
    c.flat(ell(415, 1132, 50, 10, 14), PLUM)
    c.line([(460, 1160), (520, 1220)], 6, color=WOOD, wob=0, slip=None)
    c.line([(440, 1170), (500, 1232)], 6, color=WOOD, wob=0, slip=None)
    c.shape(ell(400, 1204, 18), MARINE, line=0, wob=0)
    c.flat(ell(400, 1204, 7), SAND)
    c.shape(ell(560, 1220, 30), PAPER, line=3, wob=0, gap=False, cast=True)
    c.flat([(560, 1220)] + ell(560, 1220, 30, 30, 10, -1.6, -0.5), CORAL)
    c.flat([(560, 1220)] + ell(560, 1220, 30, 30, 10, 0.5, 1.6), SEA)
    c.flat([(560, 1220)] + ell(560, 1220, 30, 30, 10, 2.6, 3.7), SUN)


def room(c):
    fence(c)
    grass(c)
    cottage(c)
    shed(c)
    hammock(c)
    tub(c)
    patch(c)
    sandpit(c)
    extras(c)
    c.sheet_grain(0, 0, 750, 1334)


def gen():
    world('s02', room, 's02: the walled garden at noon, the tub with plain water (the gull is gull_room)')
    piece('s02_gull_room', 190, 790, 90, 80, gull_room, 's02_gull_room: the gull sitting in the tin tub')
