"""s04: Mia's bakery kitchen in coral tiles and teal cupboards (and the shortbread with a heart cut out)."""
from common import *

TOP = 740     # the worktop
BACK = 852    # the back cupboards' foot


def checker(c, x, y, w, h, s=36):
    c.flat(rect(x, y, w, h), PAPER)
    for j in range(int(h // s) + 1):
        for i in range(int(w // s) + 1):
            if (i + j) % 2 == 0:
                c.flat(rect(x + i * s, y + j * s, s, s), CORAL, slip=False)
    c.raw('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (x, y, w, h, c.hearts(ROSE, 0.25, 10, 72)))


def kitchen_window(c):
    # the room's light: a window over the worktop (x 300..440, y 250..470)
    c.shape(rect(296, 244, 152, 232), PAPER, line=3, shade=('r', .2))
    c.flat(rect(308, 256, 128, 208), SUN)
    c.flat(rect(308, 380, 128, 84), CORAL, op=0.5, slip=False)
    c.glow(372, 330, 80, 80, PAPER, 0.8)
    c.shape(ell(400, 300, 20), PAPER, line=0)
    for k in range(3):
        x = 320 + k * 44
        c.flat([(x, 464), (x + 10, 420), (x + 30, 404), (x + 40, 464)], KIWI)
    c.line([(372, 256), (372, 464)], 5, color=PAPER, wob=0)
    c.shape(rect(308, 256, 128, 208), None, line=2.5, gap=False)
    c.shape(rect(288, 470, 168, 14), PAPER, line=2.5, shade=('b', .4))
    # a pot of herbs on the sill
    c.shape([(344, 440), (372, 440), (368, 470), (348, 470)], CORAL, line=2, shade=('r', .4))
    for a in (-30, 0, 30):
        x = 358 + 24 * math.sin(math.radians(a))
        c.shape(rot(ell(x, 424, 6, 13, 10), x, 424, a), KIWI, line=1.6, gap=False, wob=0)
    # the gingham curtain valance
    c.shape([(290, 236), (454, 236), (454, 274), (290, 274)], BLUSH, line=2.5)
    c.raw('<rect x="290" y="236" width="164" height="38" fill="%s" transform="translate(3 2)"/>' % c.dots(CORAL, True))


def oven(c):
    # the tall teal unit (x 30..300) with the cream enamel oven (x 50..290, y 474..754)
    c.shape(rect(30, 180, 270, BACK - 180), TEAL, shade=('r', .25), deep=('b', .06))
    c.shape(rrect(50, 200, 230, 250, 10), TEALL, line=2, shade=('r', .3))
    c.shape(rect(150, 300, 30, 10), SUN, line=1.6, wob=0)
    c.castsh(rrect(54, 474, 232, 280, 18), 8, 6)
    c.shape(rrect(54, 474, 232, 280, 18), PAPER, shade=('r', .28), line=3)
    # knobs along the top and the timer above the door
    for k in range(4):
        c.shape(ell(86 + k * 30, 500, 10), NAVY, line=1.8, gap=False, wob=0)
        c.line([(86 + k * 30, 500), (86 + k * 30, 492)], 2, color=PAPER, wob=0)
    c.shape(rrect(200, 488, 70, 26, 6), NAVY, line=2)
    for k in range(4):
        c.flat(rect(206 + k * 16, 494, 10, 14), CORAL if k != 1 else CORAL, op=0.9)
    c.shape(rrect(72, 530, 196, 200, 14), PAPER, line=2.5, shade=('r', .3))
    c.shape(rrect(96, 568, 148, 126, 12), NAVY, line=2.5)
    c.dotted(rrect(96, 568, 148, 126, 12), VIOLET)
    c.flat([(112, 580), (130, 580), (108, 640), (102, 640)], LAVENDER, op=0.7)
    c.line([(96, 548), (244, 548)], 6, color=LAVENDER, wob=0)
    c.line([(96, 548), (244, 548)], 2, wob=0)
    c.shape(rrect(76, 760, 188, 70, 10), TEALL, line=2, shade=('r', .3))


def wall_cupboards(c):
    c.shape(rect(470, 180, 280, 230), TEAL, shade=('r', .25))
    for x in (478, 612):
        c.shape(rrect(x, 192, 126, 206, 10), TEALL, line=2, shade=('r', .3))
        c.shape(ell(x + (116 if x == 478 else 10), 360, 6), SUN, line=1.6, gap=False, wob=0)
    # the shelf under them with the baking tray: three cookies, left to right star, heart, moon
    c.shape(rect(440, 572, 310, 14), HONEY, line=2.5, shade=('b', .4), cast=(6, 6))
    for x in (470, 720):
        c.line([(x, 586), (x, 604)], 4, color=WOODSH, wob=0)
    c.castsh([(456, 556), (664, 556), (664, 572), (456, 572)], 6, 6)
    c.shape(rrect(454, 548, 212, 24, 6), LAVENDER, shade=('b', .4), line=2.5)
    ck = dict(line=2.2, gap=False, shade=('rb', .35))
    c.shape(star(500, 526, 26, 12), HONEY, **ck)
    c.shape(heart(560, 528, 50, 44), HONEY, **ck)
    moon = ell(620, 526, 24, 24, 24, math.radians(50), math.radians(310))
    inner = ell(633, 522, 18, 18, 16, math.radians(300), math.radians(60))
    c.shape(moon + inner, HONEY, **ck)
    for x, y in ((496, 522), (556, 522), (612, 520)):
        c.flat(ell(x, y, 3), PAPER, op=0.8)
    # jars and a rolling pin beside it
    c.shape(rrect(680, 516, 40, 56, 8), LAVENDER, line=2, shade=('r', .4))
    c.flat(rrect(684, 534, 32, 34, 6), PAPER)
    c.shape(rect(676, 508, 48, 10), CORAL, line=1.8, wob=0)


def worktop(c, cut=False):
    # the back cupboards and the worktop
    c.shape(rect(290, TOP + 10, 470, BACK - TOP - 10), TEAL, shade=('r', .25))
    for k in range(4):
        c.shape(rrect(304 + k * 112, TOP + 22, 100, BACK - TOP - 34, 8), TEALL, line=2, shade=('r', .3))
        c.shape(rect(340 + k * 112, TOP + 30, 28, 8), SUN, line=1.4, wob=0)
    c.shape([(290, TOP - 10), (760, TOP - 10), (760, TOP + 12), (284, TOP + 12)], PAPER, shade=('b', .4), line=3)
    # the board with the shortbread slab (x 340..500, y 649..739)
    c.castsh(rrect(330, 700, 184, 40, 10), 8, 5)
    c.shape(rrect(326, 698, 190, 40, 10), HONEY, shade=('b', .4), line=2.5)
    c.shape(ell(516, 718, 10, 6), HONEY, line=2, gap=False)
    slab = [(352, 664), (488, 664), (496, 712), (344, 712)]
    if not cut:
        c.shape(slab, SUN, shade=('b', .35), line=2.5)
        c.shape([(352, 664), (488, 664), (484, 676), (356, 676)], LEMON, line=0)
        for x, y in ((372, 690), (404, 684), (440, 694), (468, 686)):
            c.flat(ell(x, y, 2), HONEY)
    else:
        c.shape(slab, SUN, shade=('b', .35), line=2.5)
        c.shape([(352, 664), (488, 664), (484, 676), (356, 676)], LEMON, line=0)
        c.shape(heart(420, 688, 54, 34), HONEY, line=2.5, gap=False)
        c.dotted(heart(420, 688, 54, 34), WOODSH, True)
        for x, y in ((372, 690), (468, 686)):
            c.flat(ell(x, y, 2), HONEY)
    # a flour bag, a bowl with a whisk, eggs
    c.shape([(560, 640), (610, 640), (620, 730), (550, 730)], PAPER, shade=('r', .35), line=2.5)
    c.shape(heart(585, 690, 26, 22), CORAL, line=1.6, gap=False, wob=0)
    c.shape([(630, 690), (720, 690), (706, 730), (644, 730)], MINT, shade=('r', .35), line=2.5)
    c.line([(676, 690), (700, 640)], 3, color=LAVENDER, wob=0)
    c.shape(ell(704, 630, 10, 14), None, line=2, lc=LAVENDER, gap=False)
    for x in (302, 318):
        c.shape(ell(x, 720, 8, 10), PAPER, line=1.8, gap=False, shade=('rb', .4))


def drawer_unit(c):
    # x 80..320, y 854..1014, in front on the left
    c.castsh(rect(84, 858, 236, 160), 12, 8)
    c.shape(rect(80, 850, 240, 14), PAPER, line=2.5, shade=('b', .4))
    c.shape(rect(86, 864, 228, 150), TEAL, shade=('r', .3), deep=('b', .08))
    c.shape(rrect(98, 874, 204, 60, 8), TEALL, line=2, shade=('r', .3))
    c.shape(rrect(98, 942, 204, 60, 8), TEALL, line=2, shade=('r', .3))
    # the drawer's three knobs in their brass band
    c.shape(rrect(138, 888, 124, 32, 14), SUN, line=2)
    for k, col in enumerate((CORAL, TEAL, NAVY)):
        c.shape(ell(162 + k * 38, 904, 10), PAPER, line=1.6, gap=False, wob=0)
    c.shape(rect(184, 964, 32, 10), SUN, line=1.6, wob=0)


def cake_table(c):
    # a small round table on the right with the pink cake box (x 480..680, y 814..974)
    c.castsh(ell(580, 1150, 90, 18), 10, 6)
    c.line([(580, 990), (580, 1140)], 10, color=WOODSH, wob=0)
    c.line([(580, 990), (580, 1140)], 2.5, wob=0)
    c.shape(ell(580, 1148, 70, 14), HONEY, line=2.5, shade=('b', .4))
    c.shape(ell(580, 980, 120, 24), HONEY, line=3, shade=('b', .45))
    c.castsh(rect(500, 838, 160, 134), 8, 6)
    c.shape(rect(500, 868, 160, 104), BLUSH, shade=('r', .35), line=3)
    c.shape([(490, 838), (670, 838), (670, 874), (490, 874)], BLUSH, shade=('r', .35), line=3)
    c.shape(rect(570, 838, 22, 134), CORAL, line=1.8, wob=0.4)
    c.shape(rect(490, 850, 180, 14), CORAL, line=1.8, wob=0.4)
    c.shape([(580, 840), (548, 814), (544, 834)], CORAL, line=2, wob=0)
    c.shape([(582, 840), (614, 814), (618, 834)], CORAL, line=2, wob=0)
    c.shape(rect(604, 880, 28, 28), PAPER, line=1.8, wob=0)
    for i in range(3):
        for j in range(3):
            if (i * 3 + j) % 2 == 0:
                c.flat(heart(610 + i * 8, 886 + j * 8, 6, 5, 10), NAVY)


def room(c, cut=False):
    c.paper()
    checker(c, 0, 150, 750, BACK - 150)
    c.shape(rect(-4, 136, 758, 20), HONEY, line=2.5, shade=('b', .5))
    kitchen_window(c)
    wall_cupboards(c)
    plank_floor(c, BACK, 1334, base=HONEY, n=12)
    c.shape(rect(-4, BACK - 6, 758, 10), WOODSH, line=2, wob=0)
    worktop(c, cut)
    oven(c)
    # hanging utensils on a rail between the oven and the window
    c.line([(306, 500), (444, 500)], 4, color=LAVENDER, wob=0)
    for k, x in enumerate((326, 366, 406)):
        c.line([(x, 500), (x, 540 + k * 6)], 3, color=WOODSH, wob=0)
        if k == 0:
            c.shape(ell(x, 560, 14, 20), WOODSH, line=2, gap=False)
        elif k == 1:
            c.shape(rect(x - 12, 546, 24, 30), LAVENDER, line=2)
        else:
            c.shape(ell(x, 570, 12, 16), None, line=2, lc=LAVENDER, gap=False)
    # the light from the window across the floor
    c.flat([(300, 860), (460, 860), (620, 1250), (200, 1250)], SUN, op=0.4)
    drawer_unit(c)
    cake_table(c)
    # a stool with a basket of lemons by the drawer unit, the shade at the front of the floor
    c.castsh(ell(360, 1210, 60, 14), 10, 6)
    c.shape(rect(318, 1140, 84, 70), WOODSH, line=2.5, shade=('r', .4))
    c.shape(ell(360, 1140, 50, 14), HONEY, line=2.5, shade=('b', .4))
    for x, y in ((342, 1126), (372, 1120), (358, 1112)):
        c.shape(ell(x, y, 14, 11), LEMON, line=1.8, gap=False, shade=('rb', .35))
    c.dotted(rect(0, 1250, 750, 84), WOODSH, True)


def gen():
    world('s04', lambda c: room(c), 's04: the kitchen: oven, drawer unit, the shortbread slab, the cookie tray, the cake box table')
    piece('s04_shortbread_cut', 420, 640, 160, 90, lambda c: room(c, cut=True),
          's04_shortbread_cut: the slab with a heart-shaped hole cut out')
