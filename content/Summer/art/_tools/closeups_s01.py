"""The kitchen's close-ups: the fridge, the back door's dials, the pantry."""
from common import *
from closeups_s00 import cu, cpiece
from room_s01 import drawing


def kitchen_wall(c):
    c.flat(rect(0, 300, 750, 850), SUN6)
    for y in range(300, 1150, 40):
        for x in range(0, 750, 40):
            if (x // 40 + y // 40) % 2 == 0:
                c.flat(rect(x + 1, y + 1, 38, 38), SEA3)
    c.sheet_grain(0, 300, 750, 850)


# ------------------------------------------------------------------ s01_p02: the fridge

def fridge_front(c):
    kitchen_wall(c)
    c.castsh(rrect(90, 330, 570, 820, 60), -16, 10)
    c.shape(rrect(90, 330, 570, 840, 60), PAPER, shade=('r', .1), line=3.5, wob=0)
    c.line([(96, 600), (654, 600)], 4, wob=0)
    # the freezer door (SVG y 374..574) under a thick crust of frost
    c.flat(rrect(115, 374, 520, 200, 30), SKY)
    r = rng('frost-cu')
    for k in range(22):
        c.flat(ell(130 + k * 23, 384 + r.uniform(0, 30), r.uniform(14, 24), r.uniform(8, 14), 10), PAPER, op=0.9)
        c.flat(ell(130 + k * 23, 560 - r.uniform(0, 30), r.uniform(12, 20), r.uniform(6, 12), 10), PAPER, op=0.8)
    for k in range(14):
        x = 140 + k * 36
        c.flat([(x, 572), (x + 12, 572), (x + 6, 594 + r.uniform(0, 20))], SKY)
    c.glow(375, 474, 280, 110, AQUA, 0.45)
    for k in range(6):
        x, y = 180 + k * 80, 450 + (k % 2) * 40
        for a in (0, 60, 120):
            aa = math.radians(a)
            c.line([(x - 12 * math.cos(aa), y - 12 * math.sin(aa)), (x + 12 * math.cos(aa), y + 12 * math.sin(aa))], 2.5, color=PAPER, wob=0, slip=None)
    c.shape(rrect(596, 420, 22, 110, 10), SEA6, line=2.5, wob=0)
    # the big door with the drawing held by magnets (375,520 340x260 → x 205..545, y 684..944)
    c.shape(rrect(600, 650, 24, 200, 10), SEA6, line=2.5, wob=0)
    c.castsh(rect(205, 684, 340, 260), -10, 12)
    c.shape(rot(rect(205, 684, 340, 260), 375, 814, -2), PAPER, line=3, wob=0)
    c.group(lambda c: drawing(c, 375, 814, 2.3), transform='rotate(-2 375 814)')
    for x, col in ((222, CORAL), (528, SEA)):
        c.shape(ell(x, 690, 14), col, line=2.5, wob=0, gap=False)
    # magnets and a shopping list with a melon doodle
    c.shape(ell(170, 990, 22), SUN, line=2.5, wob=0, gap=False)
    c.shape(rect(420, 980, 120, 90), PAPER, line=2.5, wob=0, cast=True)
    c.shape(ell(480, 966, 12), CORAL, line=2, wob=0, gap=False)
    for k in range(4):
        c.line([(436, 1004 + k * 16), (520 - k * 10, 1004 + k * 16)], 2.5, color=SEA6, wob=1, slip=None)


def freezer_open(c):
    """The freezer open: a cold dark box, mist, the bag of ice's place."""
    c.shape(rrect(105, 364, 540, 220, 30), PAPER, line=3, wob=0)
    c.flat(rrect(125, 382, 500, 184, 20), MARINE)
    c.glow(375, 474, 260, 100, AQUA, 0.6)
    c.flat(rect(125, 520, 500, 8), SKY)
    for k in range(5):
        c.flat(ell(150 + k * 110, 556, 50, 14, 14), PAPER, op=0.35)
    c.shape(rect(150, 410, 100, 60), SKY, line=2, wob=0)
    c.shape(rect(510, 420, 90, 90), SKY, line=2, wob=0)


def ice_bag(c):
    # (375, 850) 160x120 → x 295..455, y 424..544
    bag = [(310, 440), (440, 440), (450, 530), (300, 530)]
    c.castsh(bag, -8, 8)
    c.shape(bag, SKY, line=2.5, wob=0)
    r = rng('cubes')
    for k in range(9):
        x, y = 320 + (k % 3) * 42 + r.uniform(-4, 4), 460 + (k // 3) * 24
        c.shape(rot(rect(x, y, 26, 22), x + 13, y + 11, r.uniform(-20, 20)), PAPER, line=1.8, wob=0)
        c.flat(rect(x + 4, y + 4, 8, 4), AQUA3)
    c.line([(330, 440), (375, 428), (420, 440)], 3.5, color=SEA, wob=0, slip=None)
    c.flat(ell(375, 428, 8, 5, 8), SEA)


# ------------------------------------------------------------------ s01_p03: the back door's dials

def dial_plate(c):
    c.flat(rect(0, 300, 750, 850), SEA)
    for x in range(60, 750, 80):
        c.line([(x, 300), (x, 1150)], 3, wob=0, op=0.45)
    c.sheet_grain(0, 300, 750, 850)
    # the brass lock plate
    c.castsh(rrect(130, 520, 490, 400, 40), -16, 16)
    c.shape(rrect(130, 520, 490, 400, 40), BRASS, shade=('b', .15), line=3.5, wob=0)
    c.shape(rrect(150, 540, 450, 360, 30), SUN, line=2, wob=0)
    for x, y in ((170, 560), (580, 560), (170, 880), (580, 880)):
        c.shape(ell(x, y, 9), BRASS, line=2, wob=0, gap=False)
        c.line([(x - 5, y), (x + 5, y)], 2, wob=0)
    # the little engraved wave above the dials
    c.line([(290, 630), (320, 610), (350, 630), (380, 610), (410, 630), (440, 610), (470, 630)], 4, smooth=True, wob=0)
    # three round dial windows in a row (design y 600 → 734)
    for x in (235, 375, 515):
        c.shape(ell(x, 734, 66), BRASS, line=3, wob=0, gap=False, cast=(-6, 8))
        c.flat(ell(x, 734, 58), MARINE)
        c.flat([(x - 6, 660), (x + 6, 660), (x, 672)], CORAL)
    # the handle below
    c.shape(rrect(300, 830, 150, 40, 18), SUN, shade=('b', .35), line=3, wob=0, cast=(-10, 12))
    c.flat(ell(320, 850, 9), BRASS)
    # the door's window of garden light at the top
    c.shape(rect(180, 340, 390, 150), PAPER, line=3, wob=0)
    c.flat(rect(192, 352, 366, 126), AQUA3)
    c.flat(rect(192, 420, 366, 58), RIND)
    c.line([(375, 352), (375, 478)], 6, color=PAPER, wob=0, slip=None)
    c.flat([(206, 362), (230, 362), (200, 430)], PAPER, op=0.7)


# ------------------------------------------------------------------ s01_p05: the pantry

def pantry_door(c):
    kitchen_wall(c)
    c.castsh(rect(110, 360, 530, 700), -16, 14)
    c.shape(rect(110, 360, 530, 700), PAPER, shade=('r', .08), line=3.5, wob=0)
    # the door (SVG y 394..1034) painted with lemons
    c.shape(rect(135, 394, 480, 640), SEA3, line=3, wob=0)
    c.shape(rect(165, 424, 420, 580), SEA3, shade=('r', .1), line=2.2, wob=0)
    for x, y, a in ((240, 500, -20), (400, 540, 10), (300, 660, 30), (480, 720, -10), (230, 860, 15), (420, 900, -25), (520, 480, 0)):
        c.group(lambda c, x=x, y=y: lemon(c, x, y, 34), transform='rotate(%d %d %d)' % (a, x, y))
    # the small shell keyhole
    c.castsh(ell(560, 714, 26), -6, 8)
    shell(c, 560, 714, 26, BRASS, 2.5)
    c.flat(ell(560, 716, 5), MARINE)
    c.flat([(557, 718), (563, 718), (565, 734), (555, 734)], MARINE)
    c.shape(rrect(572, 760, 20, 60, 8), BRASS, line=2.5, wob=0)


def lemon(c, x, y, r):
    c.shape(ell(x, y, r, r * 0.72, 20), SUN, shade=('rb', .3), line=2.5, wob=0, gap=False)
    c.flat(ell(x - r * 0.3, y - r * 0.25, r * 0.25, r * 0.12, 10), PAPER, op=0.8)
    c.shape(rot(ell(x - r * 0.8, y - r * 0.7, r * 0.5, r * 0.22, 12), x - r * 0.8, y - r * 0.7, -35), LEAF, line=2, wob=0, gap=False)


def pantry_open(c):
    """The door open: shelves of jars and tins, gaps where the beer and the crisps sit."""
    c.shape(rect(115, 374, 520, 680), PAPER, line=3, wob=0)
    c.flat(rect(135, 394, 480, 640), WOOD)
    halftone(c, rect(135, 394, 480, 640))
    for y in (540, 734, 944):
        c.shape(rect(135, y, 480, 16), SAND, shade=('b', .4), line=2.5, wob=0, cast=(-6, 10))
    # the top shelf: jars of jam and a tin
    for i, (x, col) in enumerate(((180, CORAL), (250, WMRED), (330, SUN), (520, AQUA6))):
        c.shape(rrect(x - 26, 470, 52, 70, 10), col, shade=('r', .3), line=2.5, wob=0, cast=True)
        c.shape(rect(x - 28, 460, 56, 14), PAPER, line=2, wob=0)
    c.shape(rect(400, 480, 70, 60), SEA6, shade=('r', .3), line=2.5, wob=0, cast=True)
    # the middle shelf: tins, and a gap for the beer (x 250..330)
    for x, col in ((170, SEA6), (380, CORAL6), (460, SUN6)):
        c.shape(rect(x - 32, 640, 64, 94), col, shade=('r', .3), line=2.5, wob=0, cast=True)
        c.flat(rect(x - 32, 670, 64, 30), PAPER)
    c.shape(rrect(530, 650, 60, 84, 20), SUN3, line=2.5, wob=0, cast=True)     # a jar of honey
    # the bottom shelf: a basket of lemons, flour, a gap for the crisps (x 390..550)
    c.shape([(150, 890), (280, 890), (268, 944), (162, 944)], SUN, line=2.5, wob=0, cast=True)
    for x in (180, 215, 250):
        c.shape(ell(x, 880, 18, 13, 12), SUN, line=2, wob=0, gap=False)
    c.shape(rrect(300, 830, 80, 114, 14), PAPER, line=2.5, wob=0, cast=True)
    c.flat(rect(300, 870, 80, 24), SEA6)
    c.shape(rect(570, 860, 36, 84), AQUA6, line=2.5, wob=0, cast=True)
    # the door, swung open to the right edge
    c.shape([(615, 384), (640, 374), (640, 1054), (615, 1044)], SEA3, line=2.5, wob=0)
    c.sheet_grain(115, 374, 520, 680)


def beer(c):
    # (290, 700) 80x200 → x 250..330, y 534..734: the brown bottle with the yellow sun label
    bottle = [(282, 544), (298, 544), (300, 600), (320, 630), (320, 728), (260, 728), (260, 630), (280, 600)]
    c.castsh(bottle, -8, 6)
    c.shape(bottle, WOOD, shade=('r', .3), line=3, wob=0)
    c.shape(rect(278, 538, 24, 12), SUN, line=2, wob=0)
    c.shape(rect(262, 650, 56, 48), SUN, line=2, wob=0)
    sun_sym(c, 290, 674, 16, CORAL)
    c.flat([(266, 640), (272, 636), (272, 720), (266, 720)], PAPER, op=0.5)


def chips(c):
    # (470, 480) 160x180 → x 390..550, y 764..944: a crinkly bag of crisps, coral and yellow
    bag = [(404, 780), (428, 772), (452, 782), (476, 772), (500, 782), (524, 772), (540, 782), (530, 860), (544, 938), (396, 938), (410, 860)]
    c.castsh(bag, -8, 4)
    c.shape(bag, CORAL, shade=('r', .25), line=3, wob=0)
    c.flat(ell(470, 860, 44, 38, 18), SUN)
    for k in range(3):
        c.shape(rot(ell(452 + k * 18, 862 + (k % 2) * 10, 14, 10, 10), 452 + k * 18, 862, k * 40), SUN6, line=1.8, wob=0, gap=False)
    for y in (790, 926):
        c.line([(404, y), (536, y)], 2.5, color=PAPER, wob=0, slip=None, dash='6 6')


def gen():
    cu('s01_p02', fridge_front, 's01_p02: the fridge, the freezer frozen shut, the drawing on the big door')
    cpiece('s01_p02_open', 375, 860, 540, 220, lambda c: (fridge_front(c), freezer_open(c)), 's01_p02_open: the freezer chipped open')
    piece('s01_p02_ice', 375, 850, 160, 120, ice_bag, 's01_p02_ice: the bag of ice in the freezer')
    cu('s01_p03', dial_plate, "s01_p03: the back door's brass plate with three dial windows")
    cu('s01_p05', pantry_door, 's01_p05: the pantry door painted with lemons, a shell keyhole')
    cpiece('s01_p05_open', 375, 620, 520, 680, lambda c: (pantry_door(c), pantry_open(c)), 's01_p05_open: the pantry shelves')
    piece('s01_p05_beer', 290, 700, 80, 200, beer, 's01_p05_beer: the beer on its shelf')
    piece('s01_p05_chips', 470, 480, 160, 180, chips, 's01_p05_chips: the bag of crisps on its shelf')
