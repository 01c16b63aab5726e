"""The garden's close-ups: the vegetable patch, the watermelon, the sandpit, the shed, the hammock, the tub."""
from common import *
from closeups_s00 import cu, cpiece, window_box
from room_s02 import cottage


def grass_bg(c, top=300):
    c.flat(rect(0, top, 750, 1150 - top), LEAF)
    r = rng('cu-grass', top)
    for i in range(160):
        x, y = r.uniform(0, 750), r.uniform(top, 1150)
        c.line([(x, y), (x + r.uniform(-5, 5), y - 16)], 3, color=RIND, wob=0, slip=None, op=0.8)
    c.sheet_grain(0, top, 750, 1150 - top)


# ------------------------------------------------------------------ s02_p01: the vegetable patch

def soil(c):
    c.flat(rect(0, 300, 750, 850), WOOD)
    c.dotted(rect(0, 300, 750, 850), PLUM, True, op=0.5)
    r = rng('clods')
    for i in range(70):
        c.flat(ell(r.uniform(60, 700), r.uniform(330, 1130), r.uniform(6, 16), r.uniform(4, 8), 10), PLUM, op=0.6)
    for y in (430, 1060):
        c.line([(60, y), (690, y)], 10, color=PLUM, wob=1, slip=None, op=0.5)
    # tomato canes with fruit
    for x in (110, 640):
        c.line([(x, 1100), (x, 360)], 6, color=SAND, wob=0, slip=None)
        for y in (420, 520, 640):
            c.shape(rot(ell(x + 20, y, 26, 10, 12), x + 20, y, -30), LEAF, line=2, wob=0, gap=False)
            c.shape(ell(x - 14, y + 30, 16), WMRED, shade=('rb', .3), line=2.2, wob=0, gap=False)
    # the vine and the leaves pushed aside round the melon's place (x 225..525, y 724..944)
    c.line([(110, 980), (200, 930), (300, 960)], 6, color=LEAF, smooth=True, wob=0, slip=None)
    for x, y, a in ((170, 700, -30), (580, 700, 30), (160, 980, 20), (590, 990, -20), (375, 1030, 0)):
        big_leaf(c, x, y, 90, a)
    c.flat(ell(375, 850, 170, 60, 24), PLUM, op=0.6)


def big_leaf(c, x, y, r, a):
    pts = []
    for i in range(24):
        t = 2 * math.pi * i / 24
        k = 1 + 0.18 * math.sin(5 * t)
        pts.append((x + r * k * math.cos(t), y + r * 0.8 * k * math.sin(t)))
    pts = rot(pts, x, y, a)
    c.castsh(pts, -10, 12, smooth=True)
    c.shape(pts, LEAF, shade=('b', .3), line=3, smooth=True, wob=0, gap=False)
    for t in (-60, 0, 60, 180):
        aa = math.radians(t + a)
        c.line([(x, y), (x + r * 0.8 * math.cos(aa), y + r * 0.6 * math.sin(aa))], 3, color=RIND, wob=0, slip=None)


def leaves_cover(c):
    # (375, 560) 520x360 → x 115..635, y 594..954: a dome of huge leaves over the melon
    for x, y, r, a in ((230, 720, 120, -20), (520, 720, 120, 20), (375, 660, 130, 0), (240, 860, 110, 30), (510, 860, 110, -30), (375, 840, 140, 10)):
        big_leaf(c, x, y, r, a)


def dusty_melon(c):
    # (375, 500) 300x220 → x 225..525, y 724..944
    melon(c, 380, 830, 140, 96, stage=0)


# ------------------------------------------------------------------ s02_p01_xigua: the watermelon

def towel(c):
    cols = (CORAL, PAPER, SUN, PAPER, AQUA, PAPER)
    for i in range(22):
        c.flat(rect(0, 300 + i * 40, 750, 40), cols[i % len(cols)])
    c.sheet_grain(0, 300, 750, 850)
    c.mult(rect(0, 300, 750, 850), SUN, 0.12)
    # fringe along the bottom
    for x in range(60, 700, 16):
        c.line([(x, 1110), (x, 1130)], 3, color=CORAL, wob=0, slip=None)


def melon_stage(st):
    def draw(c):
        melon(c, 375, 734, 210, 150, stage=st)
    return draw


# ------------------------------------------------------------------ s02_p02: the sandpit

def sandpit(c):
    c.flat(rect(0, 300, 750, 850), SAND)
    c.sheet_grain(0, 300, 750, 850)
    c.shape(rect(40, 300, 670, 60), WOOD, shade=('b', .35), line=3, wob=0)
    c.shape(rect(40, 1080, 670, 70), WOOD, shade=('b', .35), line=3, wob=0)
    c.shape(rect(40, 300, 50, 850), WOOD, shade=('r', .4), line=3, wob=0)
    c.shape(rect(660, 300, 50, 850), WOOD, shade=('l', .4), line=3, wob=0)
    r = rng('sand-lines')
    for k in range(16):
        x, y = r.uniform(120, 600), r.uniform(400, 1050)
        c.line([(x, y), (x + 40, y + 4)], 2.5, color=SANDSH, wob=0, slip=None)
    # the sandcastle with a paper flag (200, 620 → 200, 714)
    castle = [(110, 820), (290, 820), (290, 720), (268, 720), (268, 700), (246, 700), (246, 720), (220, 720), (220, 660), (180, 660), (180, 720), (154, 720), (154, 700), (132, 700), (132, 720), (110, 720)]
    c.castsh(castle, -12, 12)
    c.shape(castle, SUN6, shade=('r', .25), line=3, wob=0)
    c.shape(arch(184, 770, 32, 50, 8), PLUM, line=2.5, wob=0)
    c.line([(200, 660), (200, 604)], 3, wob=0)
    c.shape([(200, 604), (240, 616), (200, 630)], PAPER, line=2.2, wob=0)
    c.flat([(206, 612), (224, 616), (206, 622)], SEA, op=0.6)
    for x in (160, 250):
        shell(c, x, 804, 10, PAPER, 1.6)
    # the red bucket (540, 640 → 540, 694) and a rake
    bucket = [(496, 650), (584, 650), (572, 740), (508, 740)]
    c.castsh(bucket, -12, 12)
    c.shape(bucket, WMRED, shade=('r', .3), line=3, wob=0)
    c.shape(ell(540, 650, 44, 12, 20), WMRED, line=3, wob=0, gap=False)
    c.flat(ell(540, 652, 38, 8, 16), PLUM)
    c.line([(498, 652), (540, 600), (582, 652)], 3, smooth=True, wob=0)
    starfish(c, 540, 700, 14, SUN, line=1.8)
    c.line([(150, 980), (300, 920)], 6, color=AQUA, wob=0, slip=None)
    for k in range(5):
        c.line([(290 + k * 4, 900 + k * 10), (310 + k * 4, 930 + k * 10)], 4, color=AQUA, wob=0, slip=None)
    # the smooth patch right of the bucket (the map's X, unmarked)
    c.flat(ell(620, 814, 48, 30, 16), PAPER, op=0.35)
    # footprints
    for x, y in ((420, 1000), (450, 960), (480, 1010), (510, 970)):
        c.flat(ell(x, y, 9, 14, 10), SANDSH)


def tin_closed(c):
    # (375, 470) 300x200 → x 225..525, y 764..964: the dug hole, the biscuit tin and its wheel lid
    c.flat(ell(375, 870, 150, 96, 30), SANDSH)
    c.flat(ell(375, 876, 132, 80, 30), PLUM)
    for x, y in ((240, 800), (520, 820), (260, 950), (500, 950)):
        c.flat(ell(x, y, 24, 10, 12), SANDSH)
    c.castsh(rrect(240, 784, 270, 170, 22), -8, 8)
    c.shape(rrect(240, 784, 270, 170, 22), SEA, shade=('b', .2), line=3, wob=0)
    c.shape(rrect(250, 794, 250, 150, 18), AQUA6, line=2, wob=0)
    gull(c, 258, 814, 0.42, flying=True)
    shell(c, 340, 812, 11, CORAL, 1.6)
    starfish(c, 420, 812, 12, CORAL, line=1.6)
    for x in (260, 340, 420):
        window_box(c, x, 870, 52, 64)


def tin_open(c):
    # (375, 470) 320x220 → x 215..535, y 754..974: the lid off, toy coins, a plastic ring
    c.flat(ell(375, 870, 158, 104, 30), SANDSH)
    c.flat(ell(375, 876, 140, 88, 30), PLUM)
    c.castsh(rrect(240, 784, 270, 170, 22), -8, 8)
    c.shape(rrect(240, 784, 270, 170, 22), SEA, line=3, wob=0)
    c.flat(rrect(254, 798, 242, 142, 16), MARINE)
    for x, y in ((280, 830), (300, 900), (330, 850), (470, 910), (480, 830)):
        c.shape(ell(x, y, 14, 10, 12), SUN, line=2, wob=0, gap=False)
        c.flat(ell(x, y - 1, 6, 3, 8), BRASS)
    c.shape(ell(330, 910, 20, 12, 14), None, line=5, lc=CORAL, wob=0, gap=False)
    # the lid leaning on the hole's edge
    c.shape([(480, 760), (540, 770), (534, 974), (476, 960)], SEA6, line=2.5, wob=0)


def lens(c):
    # (420, 470) 90x70 → x 375..465, y 829..899: the brass eyepiece, a little sandy
    c.castsh(rot(rect(386, 846, 70, 36), 421, 864, -12), -6, 6)
    c.shape(rot(rect(386, 846, 70, 36), 421, 864, -12), BRASS, shade=('b', .3), line=2.5, wob=0)
    c.shape(rot(ell(388, 870, 10, 18, 12), 388, 870, -12), SKY, line=2.5, wob=0, gap=False)
    for k in range(3):
        c.line(rot([(400 + k * 16, 848), (400 + k * 16, 882)], 421, 864, -12), 2, color=WOOD, wob=0, slip=None)
    c.flat(ell(440, 880, 8, 4, 8), SANDSH)


# ------------------------------------------------------------------ s02_p03: the shed

def shed_door(c):
    grass_bg(c, 1000)
    c.flat(rect(0, 300, 750, 700), SEA)
    for x in range(40, 750, 50):
        c.line([(x, 300), (x, 1000)], 3, wob=0, op=0.5)
    c.shape(rect(90, 330, 570, 700), SEA6, line=3.5, wob=0)
    for x in range(140, 660, 50):
        c.line([(x, 340), (x, 1020)], 2.5, color=SEA, wob=0, slip=None)
    c.line([(110, 360), (640, 1000)], 12, color=SEA, wob=0, slip=None)
    for y in (380, 960):
        c.shape(rect(70, y - 16, 140, 32), MARINE, line=0, wob=0)
        c.flat(ell(90, y, 6), BRASS)
    # the hasp and the big padlock (375, 560 360x300 → x 195..555, y 624..924)
    c.shape(rrect(250, 600, 250, 60, 14), MARINE, line=0, wob=0)
    c.line([(280, 690), (280, 604), (470, 604), (470, 690)], 22, color=PAPER, wob=0, slip=None)
    c.line([(280, 690), (280, 604), (470, 604), (470, 690)], 3, wob=0)
    c.castsh(rrect(195, 680, 360, 244, 40), -14, 16)
    c.shape(rrect(195, 680, 360, 244, 40), SUN, shade=('b', .25), line=3.5, wob=0)
    c.shape(rrect(205, 730, 340, 128, 22), MARINE, line=0, wob=0, grain=False)
    for x in (265, 375, 485):
        c.flat(rect(x - 50, 744, 100, 100), MARINE)
    c.flat(ell(375, 888, 10), MARINE)
    c.flat([(370, 890), (380, 890), (383, 912), (367, 912)], MARINE)
    # a watering can and flower pots at the foot
    c.shape([(560, 1020), (640, 1020), (632, 1090), (568, 1090)], CORAL, line=2.5, wob=0, cast=True)
    c.shape(ell(600, 1010, 34, 28, 12), LEAF, line=2, wob=0, gap=False)


def shed_inside(c):
    """Door open over the closed door: rakes, a hose reel, a shelf and a hook (the opener's and the spade's places)."""
    c.shape(rect(75, 334, 600, 780), SEA, line=3, wob=0)
    c.flat(rect(95, 354, 560, 740), WOOD)
    halftone(c, rect(95, 354, 560, 740))
    for x in range(130, 650, 46):
        c.line([(x, 354), (x, 1094)], 2, color=PLUM, wob=0, slip=None, op=0.5)
    # the shelf under the opener (x 240..360, y 584..644)
    c.shape(rect(110, 644, 290, 16), SAND, shade=('b', .4), line=2.5, wob=0, cast=(-6, 10))
    for x, col in ((140, CORAL), (190, SUN)):
        c.shape(rrect(x - 18, 590, 36, 54, 8), col, line=2.5, wob=0, cast=True)
    c.shape(rect(372, 604, 24, 40), AQUA6, line=2, wob=0)
    # the hook for the spade (x 445..555, y 724..984)
    c.line([(500, 700), (500, 724)], 5, color=BRASS, wob=0, slip=None)
    c.flat(ell(500, 728, 6), BRASS)
    # rakes, the hose reel, a sack of sand
    for x in (140, 190):
        c.line([(x, 700), (x + 10, 1080)], 6, color=SAND, wob=0, slip=None)
        c.shape(rect(x - 22, 690, 44, 14), SEA6, line=2, wob=0)
    c.shape(ell(290, 900, 64), AQUA, line=3, wob=0, gap=False, cast=True)
    for r_ in (50, 36):
        c.line(ell(290, 900, r_, r_, 24) + [ell(290, 900, r_, r_, 24)[0]], 3, color=AQUA6, wob=0, slip=None)
    c.flat(ell(290, 900, 16), PLUM)
    c.shape([(560, 980), (640, 980), (650, 1080), (550, 1080)], SAND, line=2.5, wob=0, cast=True)
    c.shape(rect(560, 420, 80, 160), PAPER, line=2.5, wob=0)
    c.flat(rect(570, 430, 60, 140), SKY)
    c.line([(600, 430), (600, 570)], 4, color=PAPER, wob=0, slip=None)


def opener(c):
    # (300, 720) 120x60 → x 240..360, y 584..644: the brass fish bottle opener
    c.castsh(ell(300, 614, 52, 22, 16), -6, 6)
    fish(c, 296, 614, 54, BRASS)
    c.flat(ell(278, 614, 12, 8, 10), PLUM)


def spade(c):
    # (500, 480) 110x260 → x 445..555, y 724..984: the child's red beach spade on its hook
    c.castsh(rect(492, 736, 16, 140), -6, 8)
    c.shape(rect(492, 736, 16, 150), WOOD, line=2.5, wob=0)
    c.shape(ell(500, 736, 12, 8, 10), WMRED, line=2.2, wob=0, gap=False)
    blade = [(458, 880), (542, 880), (540, 940), (500, 978), (460, 940)]
    c.castsh(blade, -6, 8)
    c.shape(blade, WMRED, shade=('r', .3), line=3, wob=0)
    c.flat([(468, 890), (480, 890), (474, 940)], PAPER, op=0.5)


# ------------------------------------------------------------------ s02_p04: the hammock

def hammock_bg(c):
    sky(c, 0, 300, 750, 300)
    c.flat(rect(0, 460, 750, 120), PAPER)
    for x in range(0, 750, 36):
        c.shape([(x, 470), (x + 12, 460), (x + 24, 470), (x + 24, 590), (x, 590)], PAPER, line=2, wob=0)
    grass_bg(c, 590)
    for x in (80, 670):
        c.castsh(rect(x - 16, 420, 32, 560), -12, 14)
        c.shape(rect(x - 16, 420, 32, 560), WOOD, shade=('r', .4), line=3, wob=0)
    c.line([(80, 520), (130, 650)], 4, wob=0)
    c.line([(670, 520), (620, 650)], 4, wob=0)
    # the empty canvas, under Uncle Hal's picture
    c.shape([(120, 640), (375, 780), (630, 640), (620, 700), (375, 850), (130, 700)], CORAL, line=3, smooth=True, wob=0)
    c.castsh(ell(375, 960, 230, 24, 24), 0, 0)
    # the stool with a cold drink ring
    c.shape(rect(560, 900, 110, 22), WOOD, line=2.5, wob=0, cast=True)
    for x in (572, 656):
        c.line([(x, 922), (x, 990)], 8, color=WOOD, wob=0, slip=None)
    c.line(ell(610, 908, 22, 6, 14) + [ell(610, 908, 22, 6, 14)[0]], 3, color=AQUA, wob=0, slip=None)
    # flip-flops in the grass
    for x in (160, 210):
        c.shape(ell(x, 1060, 20, 36, 14), SUN, line=2.5, wob=0, gap=False, cast=True)
        c.line([(x - 12, 1046), (x, 1030), (x + 12, 1046)], 3, color=CORAL, wob=0, slip=None)


def uncle(beer=False):
    """Uncle Hal in the hammock, straw hat over his eyes; closed fist on the cork float, or the beer and a smile."""
    def draw(c):
        # his shirt, shorts and sunburnt legs, then the canvas over his back
        c.shape([(150, 676), (250, 620), (360, 650), (460, 640), (600, 660), (600, 700), (375, 780), (150, 712)], AQUA, line=3, smooth=True, wob=0)
        for x, y, col in ((300, 680, CORAL), (360, 700, SUN), (420, 690, CORAL), (250, 690, SUN), (470, 680, PAPER), (330, 730, PAPER)):
            for k in range(5):
                a = math.radians(k * 72)
                c.flat(ell(x + 9 * math.cos(a), y + 9 * math.sin(a), 7, 7, 8), col)
            c.flat(ell(x, y, 4), SUN if col != SUN else CORAL)
        c.shape([(460, 650), (590, 660), (600, 700), (470, 720)], SEA6, line=2.5, wob=0)          # shorts
        for y in (670, 700):
            c.shape(rrect(560, y - 8, 70, 22, 10), CORAL6, line=2.5, wob=0)                         # legs
            c.shape(ell(634, y + 2, 12, 14, 10), CORAL6, line=2.2, wob=0, gap=False)
        # the head and the straw hat
        c.shape(ell(200, 640, 52, 46, 20), CORAL6, line=3, wob=0, gap=False)
        c.flat(ell(214, 664, 10, 7, 10), CORAL)
        if beer:
            c.line([(210, 668), (224, 676), (238, 668)], 3.5, smooth=True, wob=0)
        else:
            c.shape(ell(222, 672, 7, 5, 10), PLUM, line=2, wob=0, gap=False)
            # sleep marks, drawn (no letters)
            for zx, zy, zs in ((112, 596, 16), (90, 568, 12)):
                c.line([(zx - zs / 2, zy - zs / 2), (zx + zs / 2, zy - zs / 2), (zx - zs / 2, zy + zs / 2), (zx + zs / 2, zy + zs / 2)], 3.5, wob=0)
        c.shape(ell(196, 606, 92, 26, 24), SUN, line=3, wob=0, gap=False)
        c.shape(ell(196, 592, 52, 30, 20), SUN, shade=('b', .3), line=3, wob=0, gap=False)
        c.line([(148, 600), (244, 600)], 6, color=CORAL, wob=0, slip=None)
        for k in range(5):
            c.line([(130 + k * 30, 612), (150 + k * 30, 606)], 2, color=BRASS, wob=0, slip=None)
        # the canvas with its stripes
        canvas = [(120, 700), (375, 780), (630, 700), (620, 740), (375, 860), (130, 740)]
        c.shape(canvas, CORAL, line=3, smooth=True, wob=0)
        for k in range(7):
            t = (k + 0.5) / 7
            x = 130 + 490 * t
            c.line([(x, 712 + 70 * math.sin(math.pi * t)), (x + 4, 744 + 100 * math.sin(math.pi * t))], 12, color=PAPER, wob=0, slip=None, op=0.9)
        # the arm and the hand over the canvas edge
        c.shape([(330, 700), (350, 690), (330, 780), (312, 784)], CORAL6, line=2.5, wob=0)
        if beer:
            bottle = [(306, 790), (330, 790), (332, 720), (342, 700), (342, 660), (348, 650), (336, 650), (330, 700), (306, 720)]
            c.shape([(300, 700), (336, 700), (336, 790), (300, 790)], WOOD, shade=('r', .3), line=2.5, wob=0)
            c.shape([(310, 660), (326, 660), (326, 700), (310, 700)], WOOD, line=2.5, wob=0)
            c.flat(ell(318, 656, 10, 6, 10), PAPER)
            c.shape(rect(302, 730, 32, 26), SUN, line=1.8, wob=0)
            c.shape(ell(322, 792, 16, 12, 12), CORAL6, line=2.5, wob=0, gap=False)
        else:
            c.shape(ell(322, 792, 20, 16, 12), CORAL6, line=2.5, wob=0, gap=False)            # the closed fist
            c.shape(rect(312, 806, 22, 26), WOOD, line=2.2, wob=0)                              # the cork float
            c.line([(322, 832), (330, 846)], 4, color=MARINE, wob=0, slip=None)
    return draw


def attic_key(c):
    # (300, 330) 130x80 → x 235..365, y 964..1044: the iron key on its cork float in the grass
    c.castsh(rrect(246, 980, 44, 52, 12), -6, 8)
    c.shape(rrect(246, 980, 44, 52, 12), WOOD, shade=('r', .3), line=2.5, wob=0)
    c.dotted(rrect(246, 980, 44, 52, 12), PLUM, True, op=0.4)
    c.line([(282, 1004), (302, 1006)], 3, color=CORAL, wob=0, slip=None)
    c.shape(ell(310, 1006, 12), MARINE6, line=2.5, wob=0, gap=False)
    c.flat(ell(310, 1006, 5), LEAF)
    c.shape(rect(320, 1002, 36, 8), MARINE6, line=2.2, wob=0)
    c.shape(rect(346, 1008, 8, 12), MARINE6, line=2, wob=0)
    for x in (240, 360):
        c.line([(x, 1044), (x + 4, 1024)], 3, color=RIND, wob=0, slip=None)


# ------------------------------------------------------------------ s02_p05: the tin tub

def tub_bg(c):
    planks(c, 0, 300, 750, 520, PAPER, 40, False, SAND)
    c.sheet_grain(0, 300, 750, 520)
    grass_bg(c, 820)
    # the tap on the wall, dripping
    c.shape(rect(600, 300, 30, 200), BRASS, line=3, wob=0)
    c.shape(rect(560, 480, 110, 50), BRASS, shade=('b', .3), line=3, wob=0, cast=True)
    c.shape([(560, 510), (530, 510), (530, 580), (560, 560)], BRASS, line=3, wob=0)
    c.shape(rect(590, 440, 50, 20), CORAL, line=2.5, wob=0)
    c.flat(ell(545, 600, 5, 8, 8), SKY)
    # the tin tub, full of plain water (rim centre 375, 800; water x 145..605, y 714..914)
    c.castsh(ell(375, 1020, 260, 40, 30), -14, 8)
    c.shape([(130, 800), (620, 800), (580, 1040), (170, 1040)], SEA6, shade=('r', .22), line=3.5, wob=0)
    for y in (880, 960):
        c.line([(140, y), (606, y)], 3, color=SEA, wob=0, slip=None)
    for x in (120, 630):
        c.shape(ell(x, 830, 18, 14, 12), SEA6, line=2.5, wob=0, gap=False)
    c.shape(ell(375, 800, 250, 100, 40), SEA6, line=3.5, wob=0, gap=False)
    c.flat(ell(375, 806, 228, 84, 40), AQUA)
    c.flat(ell(375, 812, 200, 64, 40), AQUA6, op=0.7)
    for x, y, w in ((290, 780, 60), (430, 830, 40), (350, 850, 30), (470, 770, 30)):
        c.line([(x - w / 2, y), (x + w / 2, y)], 3, color=PAPER, wob=0, slip=None, op=0.8)
    # a rubber duck and a towel on the grass
    c.shape([(620, 1060), (720, 1060), (710, 1120), (630, 1120)], CORAL, line=2.5, wob=0, cast=True)


def tub_ice(c):
    # (375, 520) 460x200 → x 145..605, y 714..914: ice cubes floating, a blue chill on the water
    c.flat(ell(375, 806, 228, 84, 40), SKY)
    c.glow(375, 806, 230, 86, AQUA, 0.6)
    r = rng('tub-ice')
    for k in range(16):
        a = r.uniform(0, 2 * math.pi)
        d = math.sqrt(r.random()) * 0.85
        x, y = 375 + 200 * d * math.cos(a), 806 + 66 * d * math.sin(a)
        cube = rot(rect(x - 16, y - 12, 32, 24), x, y, r.uniform(-30, 30))
        c.shape(cube, PAPER, line=2, wob=0)
        c.flat(rect(x - 10, y - 8, 10, 5), AQUA3)
    for x in (200, 540):
        c.line([(x, 760), (x, 740)], 2.5, color=PAPER, wob=0, slip=None)
        c.line([(x - 10, 750), (x + 10, 750)], 2.5, color=PAPER, wob=0, slip=None)


def melon_in_tub(c):
    # (375, 540) 300x200 → x 225..525, y 694..894: the netted melon bobbing among the ice
    def body(c):
        melon(c, 375, 790, 120, 86, stage=2)
    c.raw('<g clip-path="url(#%s)">' % c.clip(poly_d(rect(200, 680, 350, 140))))
    body(c)
    c.raw('</g>')
    c.flat([(225, 820), (525, 820), (525, 894), (225, 894)], AQUA, op=0.0)
    c.line([(260, 820), (490, 820)], 3, color=PAPER, wob=0, slip=None)
    for x in (250, 500):
        c.shape(rot(rect(x - 14, 812, 28, 20), x, 822, 15), PAPER, line=2, wob=0)


def gull_tub(c):
    # (375, 600) 300x280 → x 225..525, y 594..874: the gull standing in the water, wings half open
    gull(c, 402, 772, 2.2, wings_half=True)
    c.flat(ell(370, 820, 90, 14, 20), AQUA6)
    c.line([(300, 822), (440, 822)], 3, color=PAPER, wob=0, slip=None)


def gen():
    cu('s02_p01', soil, 's02_p01: the vegetable patch, the leaves pushed aside round the melon')
    piece('s02_p01_leaves', 375, 560, 520, 360, leaves_cover, 's02_p01_leaves: the huge leaves closed over the melon')
    piece('s02_p01_melon', 375, 500, 300, 220, dusty_melon, 's02_p01_melon: the dusty watermelon on the soil')
    cu('s02_p01_xigua', towel, 's02_p01_xigua: a striped beach towel (the melon is one of four pictures on it)')
    for st, (w, h) in enumerate(((480, 360), (480, 360), (500, 380), (500, 380))):
        piece('s02_p01_xigua_%d' % st, 375, 600, w, h, melon_stage(st),
              's02_p01_xigua_%d: the watermelon, %s' % (st, ('caked in soil', 'washed, its farm sticker: a gull, a shell, a wave', 'in the string net', 'in the net, ice-cold and dripping')[st]))
    cu('s02_p02', sandpit, 's02_p02: the sandpit, the castle, the red bucket, the bare patch right of it')
    piece('s02_p02_tin', 375, 470, 300, 200, tin_closed, 's02_p02_tin: the biscuit tin in its hole, three wheels under a gull, a shell, a starfish')
    piece('s02_p02_tin_open', 375, 470, 320, 220, tin_open, 's02_p02_tin_open: the tin open')
    piece('s02_p02_lens', 420, 470, 90, 70, lens, 's02_p02_lens: the eyepiece in the tin')
    cu('s02_p03', shed_door, "s02_p03: the shed's plank door and its picture padlock")
    cpiece('s02_p03_inside', 375, 610, 600, 780, lambda c: (shed_door(c), shed_inside(c)), 's02_p03_inside: inside the shed')
    piece('s02_p03_opener', 300, 720, 120, 60, opener, 's02_p03_opener: the fish bottle opener on the shelf')
    piece('s02_p03_spade', 500, 480, 110, 260, spade, 's02_p03_spade: the red spade on its hook')
    cu('s02_p04', hammock_bg, 's02_p04: the hammock between its posts, the stool, the grass')
    piece('s02_p04_uncle', 375, 620, 520, 320, uncle(False), 's02_p04_uncle: Uncle Hal asleep, his fist closed on a cork float')
    piece('s02_p04_uncle_beer', 375, 620, 520, 320, uncle(True), 's02_p04_uncle_beer: Uncle Hal asleep with the beer, smiling')
    piece('s02_p04_key', 300, 330, 130, 80, attic_key, 's02_p04_key: the attic key on its cork float in the grass')
    cu('s02_p05', tub_bg, 's02_p05: the tin tub full of plain water, the wall and the tap behind')
    piece('s02_p05_ice', 375, 520, 460, 200, tub_ice, 's02_p05_ice: ice cubes floating in the tub')
    piece('s02_p05_melon', 375, 540, 300, 200, melon_in_tub, 's02_p05_melon: the netted melon bobbing among the ice')
    piece('s02_p05_gull', 375, 600, 300, 280, gull_tub, 's02_p05_gull: the gull standing in the tub')
