"""s03: the little office under the sloping roof, lit by the desk lamp (and the candle's flame)."""
from common import *

FLOOR = 990


def photo_board(c):
    # x 70..330, y 324..544: cork in honey with coral pins, photos and tickets
    c.castsh(rect(74, 328, 252, 212), 10, 8)
    c.shape(rect(70, 324, 260, 220), WOODSH, line=3)
    c.shape(rect(82, 336, 236, 196), HONEY, line=1.8, wob=0.5)
    c.dotted(rect(82, 336, 236, 196), WOODSH)
    # the cut photo in the middle (four pieces, a little apart), tickets and a postcard round it
    for i, (dx, dy, a) in enumerate(((0, 0, -4), (58, 2, 3), (2, 44, 2), (60, 46, -3))):
        x, y = 150 + dx, 384 + dy
        p = rot(rect(x, y, 52, 38), x + 26, y + 19, a)
        c.shape(p, SUN, line=1.6, wob=0)
        c.flat(rot(rect(x + 4, y + 20, 44, 14), x + 26, y + 19, a), HONEY)
    c.shape(rot(rect(92, 350, 48, 26), 116, 363, -10), BLUSH, line=1.6, wob=0)
    c.line(rot([(100, 358), (132, 358)], 116, 363, -10), 1.2, color=CORAL, dash='3 3')
    c.shape(rot(rect(270, 350, 38, 60), 289, 380, 8), TEALL, line=1.6, wob=0)
    c.shape(rot(rect(96, 470, 56, 36), 124, 488, 6), PAPER, line=1.6, wob=0)
    c.shape(heart(124, 488, 16, 14, 14), CORAL, line=0, wob=0)
    c.shape(rot(rect(272, 456, 34, 58), 289, 485, -6), LAVENDER, line=1.6, wob=0)
    for x, y in ((116, 352), (289, 356), (124, 474), (289, 460), (176, 384), (234, 386)):
        c.shape(ell(x, y, 4.5), CORAL, line=1.2, gap=False, wob=0)
    # a pressed flower
    c.line([(300, 530), (296, 500)], 1.6, color=TEAL, wob=0)
    for a in range(0, 360, 72):
        c.shape(rot(ell(296, 490, 4, 8, 10), 296, 498, a), BLUSH, line=1, gap=False, wob=0)


def safe(c):
    # x 545..695, y 494..654
    c.castsh(rrect(550, 498, 140, 152, 16), 10, 8)
    c.shape(rrect(548, 496, 144, 156, 18), PAPER, shade=('r', .3), deep=('b', .08), line=3)
    c.shape(rrect(562, 510, 116, 128, 12), PAPER, line=2, shade=('r', .25))
    c.line([(610, 522), (606, 530), (612, 538), (614, 530), (610, 522)], 1.6, color=WOODSH, wob=0)
    c.shape(rrect(576, 544, 80, 20, 4), NAVY, line=1.6, wob=0)
    for r_ in range(2):
        for k in range(3):
            c.shape(ell(590 + k * 26, 584 + r_ * 22, 6, 5, 10), PSHADE, line=1.2, gap=False, wob=0)
    c.shape(rrect(664, 556, 10, 40, 4), SUN, line=1.8, wob=0)


def ladder(c):
    # down from the open skylight (top right) to the floor, right of the safe
    c.flat([(690, 140), (760, 140), (760, 170), (690, 170)], SUN)
    c.glow(725, 160, 60, 40, LAVENDER, 0.6)
    for x0, x1 in ((706, 700), (748, 744)):
        c.line([(x0, 150), (x1, 1150)], 8, color=HONEY, wob=0)
        c.line([(x0 + 3, 150), (x1 + 3, 1150)], 2, wob=0, op=0.6)
    for k in range(16):
        y = 200 + k * 62
        c.line([(705, y), (747, y)], 6, color=WOODSH, wob=0)
    c.castsh([(700, 1150), (744, 1150), (760, 1160), (716, 1160)], 10, 4)


def desk(c):
    # the desk top (y 740..820) and front (x 230..570, y 820..1004)
    c.castsh(rect(210, 760, 380, 330), 12, 10)
    for x in (230, 560):
        c.shape(rect(x - 8, 900, 20, 200), HONEY, line=2.5, shade=('r', .45))
    c.shape([(212, 750), (588, 750), (600, 826), (200, 826)], HONEY, shade=('b', .3), line=3)
    c.shape(rect(230, 826, 340, 176), HONEY, shade=('r', .3), deep=('b', .08), line=3)
    c.shape(rrect(250, 846, 300, 70, 8), HONEY, line=2.2, shade=('r', .3))
    c.shape(heart(400, 880, 12, 11, 12), NAVY, line=0, wob=0)      # the tiny heart keyhole
    c.shape(rrect(250, 926, 300, 64, 8), HONEY, line=2.2, shade=('r', .3))
    c.shape(rect(385, 950, 30, 10), SUN, line=1.6, wob=0)
    # papers, a stack of recipe cards, a cup of pencils
    c.shape(rot(rect(300, 760, 90, 40), 345, 780, -6), PAPER, line=1.8, shade=('r', .3))
    c.shape(rot(rect(310, 752, 90, 40), 355, 772, 4), PAPER, line=1.8)
    c.line(rot([(320, 764), (380, 764)], 355, 772, 4), 1.2, color=NAVYSH, op=0.6)
    c.line(rot([(320, 774), (370, 774)], 355, 772, 4), 1.2, color=NAVYSH, op=0.6)
    c.shape(heart(390, 790, 14, 12, 12), CORAL, line=0, wob=0)
    c.shape(rect(420, 730, 34, 40), TEAL, line=2, shade=('r', .4))
    for k, col in enumerate((CORAL, SUN, LAVENDER)):
        c.line([(426 + k * 10, 730), (422 + k * 14, 690)], 4, color=col, wob=0)


def lamp(c):
    # the desk lamp at the desk's right end: the room's one warm light
    c.glow(520, 700, 190, 150, SUN, 0.5)
    c.castsh(ell(530, 782, 34, 8), 8, 4)
    c.shape(ell(530, 778, 32, 9), NAVY, line=2, wob=0)
    c.line([(530, 776), (508, 700), (540, 640)], 5, color=NAVY, wob=0)
    c.shape(rot([(520, 620), (570, 620), (586, 660), (504, 660)], 545, 640, 25), CORAL, line=2.5, shade=('r', .4))
    c.flat(rot(ell(545, 660, 30, 8, 12), 545, 640, 25), SUN)


def candle(c):
    # the glass jar on the desk's left end (x 210..290, y 639..749); the flame is its own picture
    c.castsh(rrect(218, 680, 64, 70, 12), 8, 4)
    c.shape(rrect(218, 680, 64, 70, 12), LAVENDER, line=2.5, op=0.85, glint=[(226, 690), (232, 690), (232, 736), (226, 736)])
    c.shape(rect(232, 690, 36, 56), PAPER, line=1.8, shade=('r', .4))
    c.shape(ell(250, 690, 18, 5), PAPER, line=1.6, wob=0)
    c.line([(250, 690), (250, 676)], 2.2, wob=0)


def room(c):
    c.paper(fill=BLUSH)
    c.raw('<rect x="0" y="0" width="750" height="%d" fill="%s"/>' % (FLOOR, c.hearts(CORAL, 0.25)))
    c.sheet_grain()
    # the sloping roof: beams across the upper left
    c.flat([(0, 140), (480, 140), (0, 520)], PAPER)
    c.dotted([(0, 140), (480, 140), (0, 520)], PSHADE)
    c.line([(0, 520), (480, 140)], 10, color=HONEY, wob=0)
    c.line([(0, 520), (480, 140)], 2.5, wob=0)
    for k in range(4):
        t = (k + 0.6) / 4.2
        x, y = 480 * (1 - t), 140 + 380 * t
        c.line([(x, y), (x - 60, 140)], 8, color=HONEY, wob=0)
        c.line([(x, y), (x - 60, 140)], 2, wob=0)
    # the round window onto the violet sky
    c.shape(ell(450, 320, 74), HONEY, line=3, shade=('r', .3))
    c.flat(ell(450, 320, 60), VIOLET)
    c.dotted(ell(450, 320, 60), NAVY)
    c.flat(ell(450, 356, 60, 24), LAVENDER, op=0.7)
    for x, y in ((420, 290), (470, 300), (440, 330), (486, 340)):
        c.flat(ell(x, y, 1.6), PAPER)
    c.line([(390, 320), (510, 320)], 4, color=HONEY, wob=0)
    c.line([(450, 260), (450, 380)], 4, color=HONEY, wob=0)
    c.shape(ell(450, 320, 60), None, line=2, gap=False)
    # the floor
    plank_floor(c, FLOOR, 1334, n=12)
    c.shape(rect(-4, FLOOR - 10, 758, 12), WOODSH, line=2)
    c.shape(ell(360, 1150, 250, 70), CORAL, shade=('r', .35), line=3)
    c.shape(ell(360, 1150, 210, 52), None, line=2, gap=False, lc=BLUSH)
    c.dotted(rect(0, 1250, 750, 84), WOODSH, True)
    photo_board(c)
    safe(c)
    # a shelf with box files and a framed drawing on the right wall
    c.shape(rect(60, 640, 130, 12), HONEY, line=2.5, shade=('b', .4), cast=(6, 5))
    for k, col in enumerate((TEAL, CORAL, SUN, LAVENDER)):
        c.shape(rect(70 + k * 28, 580, 24, 60), col, line=2, shade=('r', .4))
    ladder(c)
    c.group(lamp, transform="translate(-40 0)")
    desk(c)
    candle(c)
    # the chair pushed under the desk
    # the chair turned away from the desk, on the left
    c.castsh(ell(120, 1120, 80, 18), 10, 6)
    c.shape(arch(60, 880, 120, 120, 10), CORAL, line=3, shade=('r', .35))
    c.shape(ell(120, 1010, 80, 20), CORAL, line=3, shade=('b', .4))
    for x in (54, 186):
        c.line([(x, 1010), (x + (10 if x < 120 else -10), 1120)], 6, color=NAVY, wob=0)
    # a waste basket and crumpled paper
    c.shape([(600, 1030), (670, 1030), (660, 1110), (610, 1110)], TEAL, shade=('r', .4), line=2.5, cast=(8, 5))
    c.shape(ell(630, 1024, 18, 14), PAPER, line=1.8, gap=False, shade=('rb', .4))


def gen():
    world('s03', room, 's03: the office under the roof: the pin board, the desk with its unlit candle, the wall safe, the ladder')
    piece('s03_flame', 250, 690, 40, 60, flame_only, 's03_flame: the candle flame with a warm halo')


def flame_only(c):
    c.glow(250, 650, 22, 28, SUN, 0.8)
    c.shape([(250, 620), (261, 648), (257, 668), (250, 672), (243, 668), (239, 648)], SUN, smooth=True, line=1.8, gap=False, wob=0)
    c.flat([(250, 640), (255, 656), (250, 667), (245, 656)], PAPER)
