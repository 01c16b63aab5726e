"""s05: the beach in the late-afternoon sun, the party and the cold watermelon (the closing scene)."""
from common import *
from closeups_s00 import grandma

SKIN = (SUN3, CORAL3, WOOD)


def person(c, x, y, s=1.0, shirt=CORAL, skin=SUN3, hair=WOOD, pose='up', blind=False, shorts=SEA):
    """A friend, simple and round (x, y: the shoulders)."""
    # legs
    if pose == 'run':
        c.line([(x - 6 * s, y + 70 * s), (x - 30 * s, y + 110 * s)], 11 * s, color=skin, wob=0, slip=None)
        c.line([(x + 6 * s, y + 70 * s), (x + 26 * s, y + 104 * s), (x + 44 * s, y + 96 * s)], 11 * s, color=skin, wob=0, slip=None)
    else:
        for dx in (-10, 10):
            c.line([(x + dx * s, y + 70 * s), (x + dx * 1.3 * s, y + 114 * s)], 11 * s, color=skin, wob=0, slip=None)
    c.castsh(ell(x, y + 118 * s, 30 * s, 7 * s, 14), -12 * s, 4 * s)
    c.shape(rect(x - 22 * s, y + 50 * s, 44 * s, 26 * s), shorts, line=2.5 * s, wob=0)
    # arms
    if pose == 'up':
        arms = [[(x - 18 * s, y + 8 * s), (x - 34 * s, y - 22 * s), (x - 40 * s, y - 50 * s)],
                [(x + 18 * s, y + 8 * s), (x + 34 * s, y - 22 * s), (x + 40 * s, y - 50 * s)]]
    elif pose == 'run':
        arms = [[(x - 18 * s, y + 10 * s), (x - 44 * s, y - 4 * s), (x - 56 * s, y - 26 * s)],
                [(x + 18 * s, y + 10 * s), (x + 44 * s, y + 20 * s), (x + 64 * s, y + 8 * s)]]
    else:   # the stick raised over the head
        arms = [[(x - 18 * s, y + 8 * s), (x - 10 * s, y - 30 * s), (x + 4 * s, y - 50 * s)],
                [(x + 18 * s, y + 8 * s), (x + 16 * s, y - 30 * s), (x + 6 * s, y - 50 * s)]]
    for a in arms:
        c.line(a, 10 * s, color=skin, smooth=True, wob=0, slip=None)
    if pose == 'stick':
        c.line([(x + 4 * s, y - 44 * s), (x + 70 * s, y - 130 * s)], 8 * s, color=WOOD, wob=0, slip=None)
        c.line([(x + 4 * s, y - 44 * s), (x + 70 * s, y - 130 * s)], 2.5 * s, wob=0, op=0.6)
    c.shape(rrect(x - 24 * s, y, 48 * s, 56 * s, 14 * s), shirt, shade=('r', .3), line=2.5 * s, wob=0)
    # the head
    c.shape(ell(x, y - 26 * s, 24 * s), skin, line=2.5 * s, wob=0, gap=False)
    c.flat(ell(x, y - 40 * s, 24 * s, 12 * s, 16), hair)
    if blind:
        c.flat(rect(x - 25 * s, y - 34 * s, 50 * s, 12 * s), WMRED)
        c.line([(x + 22 * s, y - 28 * s), (x + 34 * s, y - 18 * s)], 4 * s, color=WMRED, wob=0, slip=None)
    else:
        for dx in (-8, 8):
            c.flat(ell(x + dx * s, y - 28 * s, 2.6 * s), MARINE)
    for dx in (-13, 13):
        c.flat(ell(x + dx * s, y - 18 * s, 5 * s, 3.5 * s, 8), CORAL6)
    c.shape(ell(x, y - 14 * s, 7 * s, 5 * s, 10, 0, math.pi), PLUM, line=0, wob=0)


def beach(c):
    # the late-afternoon sky: the aqua fades down to paper, a warm sunflower sun low on the right
    sky(c, 0, 0, 750, 460)
    c.flat(rect(0, 300, 750, 160), SUN, op=0.18)
    c.flat(ell(610, 330, 70), SUN)
    c.flat(ell(610, 330, 70), CORAL, op=0.2)
    for x, y, s in ((120, 200, 1.0), (420, 250, 0.8)):
        c.flat(ell(x, y, 80 * s, 20 * s, 20), PAPER)
        c.flat(ell(x + 30 * s, y - 12 * s, 44 * s, 22 * s, 20), PAPER)
    gull(c, 300, 330, 0.8, flying=True)
    gull(c, 360, 300, 0.6, flying=True)
    # the bay and the boat CORA
    sea_bands(c, 0, 440, 750, 200)
    c.flat([(580, 450), (650, 450), (700, 640), (540, 640)], SUN, op=0.2)
    boat(c, 545, 580, 0.48)
    # the dune on the upper left with the cottage
    c.shape([(0, 420), (60, 380), (200, 370), (300, 430), (350, 620), (0, 660)], SAND, smooth=True, line=3, wob=0)
    c.dotted([(0, 560), (330, 560), (350, 620), (0, 660)], SANDSH, True, op=0.6)
    cx, cy = 140, 380
    c.castsh(rect(cx - 70, cy - 40, 140, 80), -12, 10)
    c.shape(rect(cx - 70, cy - 40, 140, 80), PAPER, shade=('r', .2), line=3, wob=0)
    c.shape([(cx - 84, cy - 38), (cx, cy - 96), (cx + 84, cy - 38)], SEA, line=3, wob=0)
    c.shape(rect(cx - 14, cy - 8, 28, 48), SEA, line=2.5, wob=0)
    starfish(c, cx, cy + 8, 7, CORAL, line=1.4)
    for wx in (cx - 46, cx + 36):
        c.shape(rect(wx, cy - 20, 20, 20), SKY, line=2, wob=0)
    c.line([(cx + 40, cy - 70), (cx + 40, cy - 100)], 8, color=CORAL, wob=0, slip=None)
    for x, y in ((40, 430), (260, 430), (320, 480), (80, 520)):
        for k in range(4):
            c.line([(x, y), (x - 10 + k * 7, y - 30 - k * 4)], 3, color=LEAF, wob=0, slip=None)
    # the sand
    c.flat([(0, 620), (750, 620), (750, 1334), (0, 1334)], SAND)
    c.flat([(0, 620), (750, 620), (750, 650), (0, 650)], SANDSH)
    c.line([(0, 622), (150, 630), (300, 620), (450, 632), (600, 622), (750, 630)], 4, color=PAPER, smooth=True, wob=0, slip=None)
    c.sheet_grain(0, 620, 750, 714)
    r = rng('beach')
    for i in range(30):
        x, y = r.uniform(0, 750), r.uniform(700, 1320)
        c.line([(x, y), (x + 30, y + 2)], 2.5, color=SANDSH, wob=0, slip=None)
    # the boardwalk down from the cottage, Grandma waving on it with her market basket
    for k in range(7):
        y = 470 + k * 40
        x = 150 + k * 22
        c.shape([(x - 46, y), (x + 46, y), (x + 50, y + 30), (x - 42, y + 30)], WOOD, shade=('b', .3), line=2.5, wob=0)
    grandma(c, 240, 690, 1.0, wave=True, basket=True)
    # the striped towel with the cold watermelon in its net
    tw = [(300, 820), (620, 820), (660, 960), (270, 960)]
    c.castsh(tw, -10, 10)
    c.shape(tw, PAPER, line=3, wob=0)
    for k in range(5):
        t0, t1 = k / 5 + 0.04, k / 5 + 0.14
        c.flat([(300 + 320 * t0 - 30 * t0 * 0, 820), (300 + 320 * t1, 820), (270 + 390 * t1, 960), (270 + 390 * t0, 960)], (CORAL, SUN, AQUA, CORAL, SUN)[k])
    melon(c, 470, 880, 76, 54, stage=3)
    # the friends: one blindfolded with the stick, two cheering
    person(c, 330, 760, 1.0, shirt=SUN, skin=CORAL3, hair=MARINE, pose='stick', blind=True, shorts=CORAL)
    person(c, 610, 760, 1.0, shirt=AQUA, skin=WOOD, hair=MARINE, pose='up', shorts=SEA)
    person(c, 700, 840, 0.95, shirt=CORAL, skin=SUN3, hair=SUN, pose='up', shorts=SEA6)
    # the player running in from the left
    person(c, 90, 940, 1.1, shirt=SEA, skin=SUN3, hair=WOOD, pose='run', shorts=SUN)
    for k in range(3):
        c.line([(20 - k * 6, 930 + k * 20), (40 - k * 6, 930 + k * 20)], 4, color=PAPER, wob=0, slip=None)
    # a gull with a crisp bag on a post
    c.shape(rect(650, 1130, 26, 180), WOOD, shade=('r', .4), line=3, wob=0, cast=True)
    gull(c, 660, 1110, 0.9)
    c.shape([(700, 1090), (726, 1080), (734, 1110), (708, 1118)], CORAL, line=2.2, wob=0)
    c.flat(ell(717, 1100, 6, 5, 8), SUN)
    # a bucket and spade, a beach ball, shells
    c.shape(ell(140, 1200, 36), PAPER, line=3, wob=0, gap=False, cast=True)
    c.flat([(140, 1200)] + ell(140, 1200, 36, 36, 12, -1.6, -0.6), CORAL)
    c.flat([(140, 1200)] + ell(140, 1200, 36, 36, 12, 0.5, 1.5), SEA)
    c.flat([(140, 1200)] + ell(140, 1200, 36, 36, 12, 2.6, 3.6), SUN)
    shell(c, 560, 1240, 14, PAPER, 2)
    starfish(c, 420, 1250, 16, CORAL, line=2)
    c.sheet_grain(0, 0, 750, 1334)


def gen():
    world('s05', beach, 's05: the beach party, the cold watermelon on a towel, Grandma waving, CORA in the bay')
