"""s01: the counter room under its pendant lamp (and the two doors open)."""
from common import *

BACK = 600     # where the back wall meets the floor behind the counter
TOP = 760      # the counter top's front edge
FRONT = 1000   # the counter's foot


def tiles(c, x, y, w, h):
    c.flat(rect(x, y, w, h), TEAL)
    for yy in range(int(y), int(y + h), 30):
        c.line([(x, yy), (x + w, yy)], 1.6, color=TEALL, wob=0, op=0.9)
    for row, yy in enumerate(range(int(y), int(y + h), 30)):
        off = 0 if row % 2 == 0 else 30
        for xx in range(int(x) + off, int(x + w), 60):
            c.line([(xx, yy), (xx, min(yy + 30, y + h))], 1.6, color=TEALL, wob=0, op=0.9)
    c.raw('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (f(x), f(y), f(w), f(h), c.hearts(MINT, 0.3, 9, 60)))


def kitchen_door(c, open_=False):
    # x 0..110, y 494..894 (left wall, seen at a slant)
    c.shape([(-4, 480), (118, 500), (118, 900), (-4, 912)], PAPER, line=3, shade=('r', .3))
    if open_:
        c.flat([(0, 494), (108, 510), (108, 892), (0, 904)], CORAL)
        for k in range(8):
            for j in range(4):
                if (k + j) % 2 == 0:
                    yy = 540 + k * 46
                    c.flat(rect(j * 27, yy, 27, 46), PAPER, op=0.85)
        c.glow(60, 700, 110, 200, SUN, 0.65)
        c.flat([(0, 820), (108, 810), (108, 892), (0, 904)], HONEY)
        c.dotted([(0, 820), (108, 810), (108, 892), (0, 904)], WOODSH)
        # the door leaf swung into the kitchen: a thin slice with its porthole
        c.shape([(80, 506), (108, 510), (108, 892), (80, 884)], TEALL, shade=('l', .6), line=2.5)
        c.flat(ell(94, 620, 8, 30, 12), SUN)
        c.flat([(108, 880), (200, 930), (300, 960), (108, 940)], SUN, op=0.3)
        return
    c.shape([(4, 498), (106, 512), (106, 890), (4, 902)], TEAL, shade=('r', .3), deep=('b', .08))
    c.shape(ell(56, 620, 30, 36), SUN, line=2.5, gap=False)
    c.shape(ell(56, 620, 21, 27), NAVYSH, line=2, gap=False)
    c.glow(56, 620, 22, 26, SUN, 0.6)
    c.flat([(44, 604), (52, 600), (44, 626)], PAPER, op=0.8)
    c.shape([(16, 760), (96, 768), (96, 792), (16, 786)], LAVENDER, line=2, wob=0.5)  # push plate
    c.line([(56, 512), (56, 496)], 2, wob=0)


def stair_door(c, open_=False):
    # x 325..475, y 269..599
    c.shape(rect(318, 262, 164, 340), PAPER, line=3, shade=('r', .25))
    if open_:
        c.flat(rect(330, 274, 140, 326), VIOLET)
        c.glow(400, 300, 120, 110, LAVENDER, 0.7)
        c.dotted(rect(330, 274, 140, 140), NAVY)
        for k in range(7):
            y = 600 - k * 44
            x0 = 330 + k * 4
            c.shape([(x0, y - 14), (470, y - 14), (470, y), (x0, y)], HONEY, line=2, wob=0, shade=('b', .5))
            c.flat(rect(x0, y - 44, 140, 30), LAVENDER, op=0.5)
        c.line([(460, 300), (350, 600)], 3, color=SUN, wob=0)
        c.shape([(330, 274), (356, 286), (356, 596), (330, 600)], TEAL, shade=('l', .5), line=2.5)
        return
    c.shape(rect(330, 274, 140, 326), TEAL, shade=('r', .3), deep=('b', .06))
    c.shape(rrect(348, 292, 104, 130, 8), TEALL, line=2, shade=('r', .3))
    c.shape(rrect(348, 444, 104, 138, 8), TEALL, line=2, shade=('r', .3))
    c.shape(star(400, 356, 22, 9), SUN, line=2, gap=False)   # the star on the door: the key's shape
    c.shape(ell(454, 440, 7), SUN, line=1.8, gap=False, wob=0)
    c.shape(rect(450, 452, 8, 14), NAVY, line=0, wob=0)


def specials(c):
    # x 120..320, y 289..459
    c.castsh(rect(124, 292, 192, 164), 8, 6)
    c.shape(rect(122, 290, 196, 166), HONEY, line=3, shade=('r', .2))
    c.shape(rect(134, 302, 172, 142), NAVY, line=1.8, wob=0.5)
    c.dotted(rect(134, 302, 172, 142), NAVYSH)
    # cherry, lemon, strawberry in chalk and colour
    c.line([(165, 350), (172, 330), (182, 326)], 2, color=KIWI, smooth=True)
    c.line([(180, 352), (176, 334)], 2, color=KIWI)
    c.shape(ell(160, 370, 13), CHERRY, line=1.8, gap=False, lc=PAPER)
    c.shape(ell(186, 372, 13), CHERRY, line=1.8, gap=False, lc=PAPER)
    c.shape(ell(222, 368, 24, 17), LEMON, line=1.8, gap=False, lc=PAPER, shade=('rb', .3))
    c.flat(ell(214, 362, 5, 3), PAPER, op=0.8)
    c.shape([(262, 352), (290, 352), (286, 372), (276, 392), (266, 372)], STRAWB, smooth=True, line=1.8, lc=PAPER)
    c.shape([(262, 350), (276, 340), (290, 350), (276, 356)], KIWI, line=1.4, lc=PAPER, wob=0)
    for x, y in ((270, 362), (282, 364), (276, 376)):
        c.flat(ell(x, y, 1.6), LEMON)
    for x in (160, 222, 276):
        c.line([(x - 18, 414), (x + 18, 414)], 1.8, color=PAPER, op=0.5, dash='4 5')
    c.shape(heart(296, 316, 12, 11, 14), CORAL, line=0, wob=0)
    c.shape(star(148, 318, 7, 3), SUN, line=0, wob=0)


def shelf(c, music_gap=True):
    # the high shelf near the ceiling (y ~266), jars either side of the music box's gap (x 515..605)
    c.castsh(rect(440, 264, 260, 14), 6, 6)
    c.shape(rect(436, 262, 268, 14), HONEY, line=2.5, shade=('b', .4))
    for x in (470, 650):
        c.line([(x, 276), (x - 14, 300)], 4, color=WOODSH, wob=0)
    for x, w, h, lid, fill in ((452, 40, 62, CORAL, SUN), (498, 22, 40, TEAL, BLUSH), (622, 34, 54, SUN, MINT), (662, 30, 44, CORAL, LEMON)):
        c.shape(rrect(x, 262 - h, w, h, 6), LAVENDER, line=2, shade=('r', .35), glint=[(x + 4, 262 - h + 8), (x + 8, 262 - h + 8), (x + 8, 254), (x + 4, 254)])
        c.flat(rrect(x + 4, 262 - h * 0.7, w - 8, h * 0.7 - 4, 4), fill)
        c.shape(rect(x - 2, 262 - h - 8, w + 4, 9), lid, line=1.8, wob=0)


def espresso(c):
    # x 500..620, y 429..579 on its little ledge
    c.castsh(rect(504, 432, 112, 148), 8, 6)
    c.shape(rrect(504, 432, 112, 150, 12), LAVENDER, shade=('r', .35), deep=('b', .1), line=3)
    c.shape(rect(498, 424, 124, 18), NAVYSH, line=2.5)
    for x in (520, 540, 560):
        c.shape(rrect(x - 6, 418 - 10, 14, 12, 4), PAPER, line=1.4, wob=0)
    c.shape(ell(560, 470, 18), PAPER, line=2, gap=False, shade=('rb', .35))
    c.line([(560, 470), (570, 462)], 2, wob=0)
    c.shape(rect(520, 500, 80, 14), NAVY, line=2, wob=0)
    c.line([(548, 514), (548, 530)], 3, wob=0)
    c.line([(572, 514), (572, 530)], 3, wob=0)
    c.shape(rect(536, 540, 28, 22), PAPER, line=1.8, wob=0)
    c.flat(heart(550, 550, 10, 9, 12), CORAL)
    c.line([(600, 506), (618, 540)], 3, color=NAVY)
    c.flat([(512, 444), (520, 444), (516, 560), (510, 560)], PAPER, op=0.8)
    c.shape(rect(478, 580, 164, 14), HONEY, line=2.5, shade=('b', .4), cast=(6, 6))


def till(c):
    # x 95..245, y 629..759
    c.castsh(rect(104, 640, 136, 120), 10, 6)
    c.shape([(110, 690), (230, 690), (240, 758), (100, 758)], SUN, shade=('r', .35), deep=('b', .15), line=3)
    c.shape([(118, 636), (222, 636), (230, 690), (110, 690)], SUN, shade=('r', .3), line=3)
    c.shape(rect(130, 646, 80, 22), PAPER, line=2, wob=0.4)
    for k in range(4):
        c.flat(rect(136 + k * 19, 651, 12, 12), PSHADE)
    for r_ in range(2):
        for k in range(5):
            c.shape(ell(128 + k * 21, 702 + r_ * 18, 6, 5, 10), PAPER, line=1.4, gap=False, wob=0)
    c.shape(rect(120, 740, 100, 12), HONEY, line=1.8, wob=0)
    c.shape(ell(110, 632, 14, 10), PAPER, line=1.8)   # the receipt roll
    c.line([(110, 640), (112, 672)], 2, color=PSHADE)
    c.line([(238, 700), (256, 676)], 3.5, color=SUN)
    c.shape(ell(258, 672, 6), CORAL, line=1.6, gap=False, wob=0)


def cake_dome(c):
    # x 295..465, y 609..759
    c.castsh(ell(380, 752, 80, 12), 10, 6)
    c.shape([(330, 744), (430, 744), (420, 758), (340, 758)], SUN, line=2.5, shade=('r', .4))
    c.shape(ell(380, 744, 82, 12), SUN, line=2.5, shade=('b', .4))
    c.shape(rect(344, 680, 72, 58), BLUSH, line=2.2, shade=('r', .35))
    c.flat(rect(344, 680, 72, 12), PAPER)
    for k in range(5):
        c.shape(ell(352 + k * 14, 678, 7, 6, 10), PAPER, line=1.4, gap=False, wob=0)
    c.shape(ell(380, 664, 8), CHERRY, line=1.6, gap=False, wob=0)
    # the frosted glass dome over it
    c.shape(arch(302, 614, 156, 134, 14), LAVENDER, line=2.5, op=0.55)
    c.dotted(arch(302, 614, 156, 134, 14), PAPER, op=0.9)
    c.flat([(318, 672), (326, 650), (344, 632), (340, 652), (326, 700)], PAPER, op=0.85)
    c.shape(ell(380, 612, 10, 7), SUN, line=2, gap=False, wob=0)


def stand(c):
    # the small empty brass stand (x 470..570, y 679..749); the music box sits on it (470..570, 651..729)
    c.castsh(ell(520, 752, 46, 8), 8, 4)
    c.shape(ell(520, 728, 46, 9), SUN, line=2.5, shade=('b', .4))
    c.shape([(508, 734), (532, 734), (536, 752), (504, 752)], SUN, line=2.2, shade=('r', .4))
    c.shape(ell(520, 754, 30, 6), HONEY, line=2, wob=0)
    c.shape(heart(520, 742, 10, 9, 12), CORAL, line=0, wob=0)


def fridge(c):
    # x 620..750, y 524..944, on the right wall
    c.castsh([(620, 520), (760, 500), (760, 950), (620, 944)], -10, 6)
    c.shape([(624, 520), (754, 500), (754, 952), (624, 944)], PAPER, shade=('r', .3), line=3)
    c.shape([(636, 540), (744, 524), (744, 900), (636, 900)], MINT, line=2.5, op=0.9)
    for y in (620, 720, 820):
        c.line([(638, y), (742, y - 10)], 2.5, color=TEAL, wob=0)
        for k in range(5):
            x = 646 + k * 20
            col = (BLUSH, SUN, TEALL, CORAL, LEMON)[(k + y // 100) % 5]
            c.shape(rrect(x, y - 56 - k * 2, 12, 52, 5), col, line=1.4, wob=0, op=0.7)
    c.dotted([(636, 540), (744, 524), (744, 900), (636, 900)], PAPER, op=0.9)
    c.flat([(650, 560), (664, 556), (648, 700), (642, 700)], PAPER, op=0.8)
    c.line([(640, 800), (740, 786)], 6, color=LAVENDER, wob=0)   # the chrome bar with its magnets
    for k in range(3):
        c.shape(ell(660 + k * 32, 796 - k * 4, 9), (CHERRY, LEMON, STRAWB)[k], line=1.6, gap=False, wob=0)
    c.shape(rect(628, 908, 120, 30), NAVYSH, line=2)
    c.shape(ell(690, 922, 30, 6), SUN, line=0)


def room(c, kitchen_open=False, stair_open=False):
    c.paper(fill=SUN)
    c.raw('<rect x="0" y="0" width="750" height="%d" fill="%s"/>' % (BACK, c.hearts(HONEY, 0.3)))
    c.sheet_grain()
    # the ceiling beam and the back wall's teal tiles behind the counter
    c.shape(rect(-4, 136, 758, 22), HONEY, line=2.5, shade=('b', .5))
    tiles(c, 118, 400, 500, BACK - 400)
    c.line([(118, 400), (618, 400)], 3, wob=0.6)
    c.dotted([(560, 150), (620, 150), (620, BACK), (560, BACK)], HONEY)
    # the floor behind the counter
    c.flat(rect(0, BACK, 750, TOP - BACK), HONEY)
    c.dotted(rect(0, BACK, 750, TOP - BACK), WOODSH, True)
    c.shape(rect(110, BACK - 8, 520, 10), WOODSH, line=2, wob=0)
    # the left wall (kitchen door) and the right wall (fridge), in shade
    c.flat([(0, 150), (118, 170), (118, BACK), (0, 980)], SUN)
    c.dotted([(0, 150), (118, 170), (118, BACK), (0, 980)], HONEY, True)
    c.flat([(630, 150), (750, 130), (750, 1000), (630, BACK)], SUN)
    c.dotted([(630, 150), (750, 130), (750, 1000), (630, BACK)], HONEY)
    c.line([(118, 150), (118, BACK)], 2.5, wob=0.6)
    c.line([(630, 150), (630, BACK)], 2.5, wob=0.6)
    # the front floor
    plank_floor(c, FRONT, 1334, n=12)
    c.flat([(0, 980), (118, BACK), (118, TOP), (0, 1000)], HONEY)
    c.flat([(630, BACK), (750, 1000), (630, 1000)], HONEY)
    kitchen_door(c, kitchen_open)
    specials(c)
    stair_door(c, stair_open)
    shelf(c)
    espresso(c)
    pendant(c, 250, 150, 230, 32)
    pendant(c, 400, 150, 200, 24)
    # the counter: a honey top, a cream front with coral panels
    c.castsh(rect(100, TOP, 520, FRONT - TOP), 10, 12)
    c.shape(rect(100, TOP, 520, FRONT - TOP), PAPER, shade=('r', .25), deep=('b', .1))
    for k in range(4):
        c.shape(rrect(118 + k * 125, TOP + 40, 110, FRONT - TOP - 70, 10), CORAL, line=2, shade=('r', .3))
        c.shape(heart(173 + k * 125, TOP + 118, 26, 22), PAPER, line=1.6, gap=False, wob=0, slip=True)
    c.shape([(88, TOP - 14), (632, TOP - 14), (640, TOP + 8), (80, TOP + 8)], HONEY, shade=('b', .4), line=3)
    fridge(c)
    till(c)
    cake_dome(c)
    stand(c)
    # a tip jar and a little stack of cups between the dome and the stand
    c.shape(rrect(436, 718, 26, 30, 6), LAVENDER, line=2, shade=('r', .4), op=0.9)
    c.flat(ell(449, 738, 8, 5), SUN)
    c.shape(rect(584, 724, 26, 22), TEAL, line=1.8, shade=('r', .4))
    c.shape(rect(586, 704, 22, 20), CORAL, line=1.8)
    # the light pool under the lamps
    c.flat([(150, 1000), (420, 1000), (520, 1180), (80, 1180)], SUN, op=0.35)
    c.dotted(rect(0, 1240, 750, 94), WOODSH, True)
    # a bar stool in front
    for x in (330, 560):
        c.castsh(ell(x, 1170, 50, 14), 10, 6)
        c.line([(x - 30, 1060), (x - 40, 1180)], 6, color=NAVY, wob=0)
        c.line([(x + 30, 1060), (x + 40, 1180)], 6, color=NAVY, wob=0)
        c.line([(x - 36, 1130), (x + 36, 1130)], 4, color=NAVY, wob=0)
        c.shape(ell(x, 1052, 52, 16), CORAL, shade=('b', .45), line=3)


def gen():
    world('s01', lambda c: room(c), 's01: the counter: till, cake dome, empty brass stand, specials board, stair door, high shelf, fridge')
    piece('s01_kitchen_open', 55, 640, 110, 400, lambda c: room(c, kitchen_open=True),
          's01_kitchen_open: the swing door open on the warm kitchen')
    piece('s01_stair_open', 400, 900, 150, 330, lambda c: room(c, stair_open=True),
          's01_stair_open: the stair door open, stairs going up into violet dusk light')
