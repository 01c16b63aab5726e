"""s01: the entrance hall, and its overlay pieces."""
from common import *

WALL, WALLSH = '#3C4A3E', '#2C382F'


def batwing(c, x, y, col, op):
    c.flat([(x, y), (x + 8, y - 6), (x + 16, y - 4), (x + 12, y + 2), (x + 6, y + 1), (x, y + 6), (x - 6, y + 1), (x - 12, y + 2), (x - 16, y - 4), (x - 8, y - 6)], col, op=op)


def walls(c):
    c.raw('<rect x="-10" y="-10" width="770" height="1354" fill="%s"/>' % PLUM)
    c.p([(-10, 150), (760, 150), (760, 1000), (-10, 1000)], WALL, wob=0, sh=False, grain=True)
    for row in range(14):
        for k in range(11):
            batwing(c, k * 72 + (row % 2) * 36, 190 + row * 58, WALLSH, 0.3)
    c.p(rect(-10, 700, 770, 300), AUB, wob=1.5, sh=True, grain=True)
    for x in range(10, 750, 90):
        c.flat(wobble(rect(x, 730, 70, 230), 1, 30), '#2E1840', op=0.8)
    c.p(rect(-10, 690, 770, 14), GRAPE, wob=1, sh=True)
    # the floor: plum and aubergine tiles
    c.p([(-10, 990), (760, 990), (760, 1344), (-10, 1344)], PLUM, wob=0, sh=False, grain=True)
    for row in range(7):
        y0 = 990 + row * row * 8 + row * 22
        y1 = 990 + (row + 1) ** 2 * 8 + (row + 1) * 22
        for k in range(-8, 9):
            if (k + row) % 2 == 0:
                w0 = 60 + row * 12
                w1 = 60 + (row + 1) * 12
                c.flat([(375 + k * w0, y0), (375 + (k + 1) * w0, y0), (375 + (k + 1) * w1, y1), (375 + k * w1, y1)], AUB, op=0.9)
    c.flat(rect(-10, 990, 770, 10), INK, op=0.5)
    # a worn rug from the front door to the stairs
    c.p([(170, 1040), (560, 1040), (640, 1300), (90, 1300)], BERRY, wob=2.5, sh=True, grain=True)
    c.flat([(196, 1056), (536, 1056), (604, 1282), (126, 1282)], '#7A0E2C')
    for i in range(4):
        y = 1090 + i * 56
        w = 24 + i * 3
        c.flat([(375, y - w * 0.7), (375 + w, y), (375, y + w * 0.7), (375 - w, y)], PUMP, op=0.45)
        for sx in (-1, 1):
            batwing(c, 375 + sx * (110 + i * 18), y, '#4A0818', 0.8)
    # the archway to the kitchen, far right
    c.p(arch(690, 560, 120, 440), '#0F0818', wob=1.5, sh=False, rim=False)
    c.glow(730, 800, 60, 160, LIME, 0.18)


def lamp(c):
    c.line([(330, 150), (330, 214)], INK, 3)
    c.glow(330, 250, 200, 170, GOLD, 0.45)
    c.p([(290, 232), (370, 232), (356, 214), (304, 214)], BRASS, wob=0, sh=True)
    for x in (298, 330, 362):
        c.p(rect(x - 5, 240, 10, 22), BONE, wob=0, sh=(3, 4))
        c.p([(x - 4, 240), (x, 226), (x + 4, 240)], GOLD, wob=0, sh=False, rim=False)
    c.p([(286, 262), (374, 262), (366, 272), (294, 272)], BRASS, wob=0, sh=True)


def study_frame(c):
    c.p(arch(10, 536, 200, 384), '#5A3424', wob=1.5, sh=True, grain=True)
    c.p(rect(2, 912, 216, 12), '#35190F', wob=1, sh=True)
    c.flat(arch(25, 554, 170, 362), '#07040B')


def study_leaf(c):
    c.p(arch(25, 554, 170, 360), '#2A4A36', wob=0, sh=False, rim=True, grain=True)
    c.flat(arch(140, 560, 55, 354), '#1E3628')
    for x in (70, 110, 150):
        c.flat(rect(x - 1, 640, 2, 274), INK, op=0.5)
    for y in (680, 820):
        c.p(rect(40, y, 140, 10), '#1E3628', wob=0, sh=(2, 3), rim=False)
    c.p(circ(170, 740, 8, 12), BRASS, wob=0, sh=(2, 3))
    c.flat(rect(167, 752, 6, 14), '#2B1D0A')


def study_doorway(c):
    c.flat(arch(25, 554, 170, 362), '#1F3A2A')
    c.glow(110, 760, 120, 200, '#7FE08A', 0.5)
    c.flat(rect(25, 860, 170, 56), '#2F5A3C')
    c.flat([(60, 860), (70, 760), (150, 760), (160, 860)], '#16281D', op=0.9)
    c.glow(110, 740, 30, 30, GOLD, 0.6)
    c.p([(25, 560), (46, 572), (46, 900), (25, 914)], '#2A4A36', wob=0, sh=(3, 0), rim=True)


def clock(c, running=False):
    x0, x1 = 214, 326
    c.p([(220, 520), (240, 504), (300, 504), (320, 520), (320, 606), (220, 606)], '#5A3424', wob=1, sh=True, grain=True)
    c.p(rect(232, 606, 76, 236), '#4A2A1C', wob=1, sh=True, grain=True)
    c.p(rect(214, 842, 112, 82), '#5A3424', wob=1, sh=True, grain=True)
    c.flat(rect(300, 606, 8, 236), '#35190F')
    # the face: a dark dial with the row of moon tiles
    c.p(circ(270, 558, 38, 28), BRASS, wob=0, sh=(3, 4))
    c.flat(circ(270, 558, 33, 28), '#1A1226')
    tiles = [2, 0, 3, 1] if not running else [0, 1, 2, 3]
    for i, ph in enumerate(tiles):
        moon_tile(c, 243 + i * 18, 558, 15, ph)
    if running:
        c.line([(270, 558), (240, 558)], BRASSL, 2.2)
        c.line([(270, 558), (267, 538)], BRASSL, 3.8)
    c.flat(circ(270, 558, 3, 8), BRASSL)
    # the case door
    if running:
        c.flat(rect(242, 630, 56, 196), '#0B0610')
        c.glow(270, 720, 30, 60, GOLD, 0.2)
        c.line([(270, 636), (262, 760)], BRASS, 2)
        c.p(circ(262, 770, 11, 14), BRASS, wob=0, sh=(2, 3))
        c.p([(298, 630), (316, 640), (316, 816), (298, 826)], '#4A2A1C', wob=0, sh=(3, 4))
        c.flat([(300, 640), (312, 648), (312, 810), (300, 816)], '#6E8A90', op=0.35)
    else:
        c.p(rect(242, 630, 56, 196), '#0B0610', wob=0, sh=False, rim=True)
        c.flat([(246, 636), (256, 636), (250, 700), (246, 700)], BONE, op=0.18)
    c.p(rect(210, 916, 120, 10), '#35190F', wob=0, sh=True)


def moon_tile(c, x, y, s, ph):
    c.flat(rect(x - s / 2, y - s / 2, s, s), GRAPE)
    r = s * 0.34
    if ph == 0:
        c.flat(circ(x, y, r, 12), CREAM)
        c.flat(circ(x, y, r - 1.2, 12), '#1A1226')
    else:
        c.flat(circ(x, y, r, 12), CREAM)
        if ph == 1:
            c.flat(circ(x - r * 0.55, y, r * 0.92, 12), GRAPE)
        elif ph == 2:
            c.flat(rect(x - r, y - r, r, 2 * r), GRAPE)


def mirror(c, v):
    c.p(rect(332, 376, 156, 196), BRASS, wob=1, sh=True)
    c.p(circ(410, 372, 16, 14), BRASS, wob=0, sh=True)
    c.flat(rect(476, 376, 12, 196), '#8C6A26')
    c.flat(rect(340, 384, 140, 180), '#2B3550')
    c.flat([(340, 384), (380, 384), (340, 470)], '#8DA3C0', op=0.25)
    # the reflection: me in my witch costume with the pumpkin bucket
    c.flat([(380, 564), (388, 500), (398, 470), (422, 470), (432, 500), (440, 564)], '#3A1F4F')
    c.flat(circ(410, 458, 14, 14), '#EBC9A8')
    c.flat([(384, 446), (436, 446), (424, 440), (414, 404), (406, 402), (396, 440)], INK)
    c.flat(ell(410, 446, 28, 5, 14), INK)
    c.flat(ell(446, 530, 13, 11, 14), PUMP)
    c.line([(434, 522), (446, 512), (458, 522)], INK, 1.5)
    # the glass's sheen lies over the reflection, so the mirror does not read as a painting
    c.flat([(452, 384), (470, 384), (398, 564), (380, 564)], '#C9D9EE', op=0.16)
    c.flat([(474, 384), (480, 384), (480, 398), (414, 564), (408, 564)], '#C9D9EE', op=0.12)
    if v.get('mist') or v.get('drawing'):
        c.flat(rect(340, 384, 140, 180), '#E8EEF2', op=0.82)
        r = rng('mist')
        for i in range(14):
            c.flat(ell(r.uniform(345, 475), r.uniform(390, 560), r.uniform(10, 24), r.uniform(6, 14), 12), BONE, op=0.35)
    if v.get('drawing'):
        g = '#2B3550'
        # beans -> crow
        for dx, dy in ((0, 0), (8, 3), (3, 9)):
            c.flat(ell(362 + dx, 410 + dy, 4, 3, 8), g)
        c.line([(378, 414), (398, 414)], g, 2.5)
        c.line([(393, 409), (399, 414), (393, 419)], g, 2.5)
        c.flat([(412, 420), (420, 404), (432, 400), (446, 408), (458, 418), (440, 422), (424, 426)], g, smooth=True)
        c.flat([(412, 404), (404, 406), (412, 410)], g)
        # crow -> feather
        c.line([(440, 438), (440, 458)], g, 2.5)
        c.line([(435, 452), (440, 459), (445, 452)], g, 2.5)
        c.cline([(396, 480), (420, 468), (452, 470), (470, 474)], g, 4)
        c.line([(404, 478), (410, 472)], g, 1.5)
        # feather -> the right pan of a balance
        c.line([(430, 488), (446, 506)], g, 2.5)
        c.line([(440, 506), (447, 507), (447, 500)], g, 2.5)
        c.line([(410, 520), (410, 552)], g, 3)
        c.line([(372, 522), (448, 522)], g, 3)
        c.cline([(360, 534), (372, 546), (386, 534)], g, 3)
        c.cline([(434, 534), (448, 546), (462, 534)], g, 3)
        c.line([(372, 522), (360, 534)], g, 1.5)
        c.line([(448, 522), (462, 534)], g, 1.5)
        c.flat(circ(452, 540, 5, 8), g)


def stairs(c):
    # the panelling under the stairs and the slanted run of steps to the upper right
    c.p([(420, 990), (760, 632), (760, 990)], '#4A2A1C', wob=1.5, sh=True, grain=True)
    for i in range(5):
        x = 470 + i * 60
        c.flat(wobble([(x, 990), (x + 40, 990), (x + 40, 990 - (x + 40 - 420) * 1.053 + 20), (x, 990 - (x - 420) * 1.053 + 20)], 1, 30), '#3A1F14', op=0.6)
    steps = []
    x, y = 392, 990
    while x < 760:
        steps += [(x, y), (x, y - 26)]
        x += 25
        y -= 26
    steps += [(760, y), (760, 632), (420, 990)]
    c.p(steps, '#6B3F2A', wob=0, sh=True, rim=True)
    c.p([(420, 990), (760, 632), (760, 656), (440, 994)], '#35190F', wob=0, sh=False, rim=False)
    # banister
    for i in range(14):
        bx = 404 + i * 25
        by = 990 - (bx - 392) * 1.04 - 22
        c.p(rect(bx, by - 78, 5, 78), '#2A150C', wob=0, sh=(3, 4), rim=False)
    c.p([(398, 900), (760, 524), (760, 540), (398, 916)], '#5A3424', wob=0, sh=True)
    c.p(rect(390, 890, 20, 104), '#35190F', wob=0, sh=True)
    c.p(circ(400, 884, 12, 12), BRASS, wob=0, sh=(3, 4))


def cupboard(c):
    c.flat([(462, 984), (608, 984), (608, 808), (462, 962)], '#08040C')
    c.p([(462, 984), (608, 984), (608, 808), (462, 962)], '#5A3424', wob=0, sh=False, rim=True, grain=True)
    for x in (500, 540, 580):
        c.flat([(x - 1, 984), (x + 1, 984), (x + 1, 930 - (x - 462) * 1.0), (x - 1, 932 - (x - 462) * 1.0)], '#35190F')
    c.p(rect(570, 880, 22, 30), '#4A4652', wob=0, sh=(2, 3))
    c.flat(circ(581, 890, 3, 8), INK)
    c.flat(rect(579.5, 891, 3, 10), INK)


def cupboard_open(c):
    c.flat([(462, 984), (608, 984), (608, 808), (462, 962)], '#0B0610')
    c.flat([(470, 984), (600, 984), (600, 830), (470, 968)], '#1A0F22')
    c.p([(440, 970), (462, 962), (462, 984), (440, 994)], '#5A3424', wob=0, sh=False, rim=True)
    for i in range(4):
        c.line([(600, 820), (600 - 20 * i, 850 + 10 * i)], BONE, 0.8, op=0.4)


def gallery(c, judge_open=False):
    for i in range(6):
        x = 470 + (i % 3) * 44
        y = 250 + (i // 3) * 62
        c.p(ell(x, y, 18, 24, 16), BRASS, wob=0, sh=(3, 4))
        c.flat(ell(x, y, 14, 20, 16), '#2A1F36')
        c.flat(circ(x, y - 2, 7, 10), '#EBC9A8')
    # cobwebs over them until swept are part of the close-up only; here they are small and grey
    if not judge_open:
        c.p(rect(605, 229, 90, 126), BRASS, wob=1, sh=True)
        c.flat(rect(612, 236, 76, 112), '#231833')
        c.flat([(625, 348), (632, 300), (650, 290), (668, 300), (675, 348)], INK)
        c.flat(circ(650, 276, 13, 12), '#EBC9A8')
        c.flat(ell(650, 266, 17, 9, 12), BONE)
        c.line([(628, 312), (672, 312)], BRASS, 2)
    else:
        c.flat(rect(606, 230, 90, 126), '#08040C')
        c.glow(650, 292, 40, 50, MINT, 0.2)
        c.p([(600, 229), (612, 238), (612, 352), (600, 359)], BRASS, wob=0, sh=(4, 0), rim=True)


def armour(c):
    c.p(rect(630, 946, 100, 18), STONE, wob=1, sh=True)
    for x in (652, 686):
        c.p(rect(x, 800, 22, 148), STONEL, wob=1, sh=True)
        c.flat(rect(x + 14, 800, 8, 148), STONE)
    c.p([(640, 668), (720, 668), (724, 720), (710, 800), (650, 800), (636, 720)], STONEL, wob=1, sh=True)
    c.flat([(690, 668), (720, 668), (724, 720), (710, 800), (690, 800)], STONE)
    c.p(circ(680, 730, 11, 14), '#7A8A84', wob=0, sh=(2, 3))
    c.p(rect(628, 668, 20, 90), STONEL, wob=1, sh=True)
    c.p(rect(712, 668, 20, 90), STONE, wob=1, sh=True)
    c.p([(652, 600), (708, 600), (712, 640), (700, 666), (660, 666), (648, 640)], STONEL, wob=0, sh=True)
    c.flat(rect(656, 628, 48, 5), '#1A1226')
    c.flat(rect(656, 640, 48, 3), '#1A1226')
    c.p([(676, 600), (680, 584), (684, 600)], BERRY, wob=0, sh=False)


def frontframe(c):
    c.p(foliage(c, [(-10, 150), (60, 170), (120, 160), (170, 150)], 'c1', amp=8) + [(-10, 150)], INK, wob=0, sh=True)
    c.p([(-10, 150), (80, 150), (40, 220), (0, 420), (-10, 420)], '#2A0F22', wob=2, sh=True, rim=True)
    c.p([(760, 150), (690, 150), (730, 210), (760, 330)], '#2A0F22', wob=2, sh=True, rim=True)
    c.p([(-10, 1250), (60, 1270), (140, 1344), (-10, 1344)], INK, wob=3, sh=True)
    c.p([(760, 1240), (700, 1268), (620, 1344), (760, 1344)], INK, wob=3, sh=True)


def room(c, v):
    walls(c)
    lamp(c)
    study_frame(c)
    stairs(c)
    cupboard(c) if not v.get('cupboard_open') else cupboard_open(c)
    clock(c, v.get('clock'))
    mirror(c, v)
    gallery(c, v.get('judge_open'))
    armour(c)
    frontframe(c)


def gen():
    world('s01', lambda c: room(c, {}), 's01: the entrance hall: study door, grandfather clock, mirror, stairs with the portraits, cupboard, armour')
    piece('s01_clock_running', 270, 620, 120, 420, lambda c: (walls(c), clock(c, True)), 'the clock running, case open, 11:45')
    piece('s01_cupboard_open', 530, 450, 160, 200, lambda c: (walls(c), stairs(c), cupboard_open(c)), 'the cupboard under the stairs open')
    piece('s01_judge_open', 650, 1040, 100, 130, lambda c: (walls(c), gallery(c, True)), "the Judge's frame swung aside")
    piece('s01_study_door', 110, 600, 170, 360, study_leaf, 'the study door leaf, hinge on the left')
    piece('s01_study_doorway', 110, 600, 170, 360, study_doorway, 'the open study doorway, green lamplight')
    piece('s01_mirror_mist', 410, 860, 140, 180, lambda c: mirror(c, {'mist': True}), 'the misted mirror glass')
    piece('s01_mirror_drawing', 410, 860, 140, 180, lambda c: mirror(c, {'drawing': True}), 'drawn in the mist: beans to crow, crow to feather, feather to the right pan')
