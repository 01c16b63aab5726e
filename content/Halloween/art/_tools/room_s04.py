"""s04: the witch's kitchen, and its overlay pieces."""
from common import *

WALL, WALLSH = '#2F4A3A', '#24392D'
WOOD, WOODSH = '#5A3424', '#3A1F14'
JARS = ['wings', 'toad', 'eyes', 'spiders']


def walls(c):
    c.raw('<rect x="-10" y="-10" width="770" height="1354" fill="%s"/>' % PLUM)
    c.p([(-10, 150), (760, 150), (760, 1000), (-10, 1000)], WALL, wob=0, sh=False, grain=True)
    r = rng('kitchen')
    for row in range(15):
        for k in range(10):
            if r.random() < 0.35:
                c.flat(wobble(rect(k * 80 + (row % 2) * 40, 160 + row * 56, 70, 46), 1.2, 20), WALLSH, op=0.8)
    # beams
    c.p(rect(-10, 150, 770, 30), WOODSH, wob=1.5, sh=True)
    for x in (120, 620):
        c.p(rect(x, 150, 26, 60), WOODSH, wob=1, sh=True)
    c.p([(-10, 990), (760, 990), (760, 1344), (-10, 1344)], '#4E3A30', wob=0, sh=False, grain=True)
    for i in range(9):
        c.flat(rect(-10, 1000 + i * i * 4 + i * 14, 770, 2), '#2E2018')
    # hanging herbs and copper pans
    for x, l in ((190, 70), (240, 90), (290, 60)):
        c.line([(x, 180), (x, 180 + l)], INK, 1.5)
        c.p([(x - 10, 180 + l), (x + 10, 180 + l), (x + 4, 220 + l), (x - 4, 220 + l)], SAGE, wob=2, sh=(3, 4))
    for x, rr in ((390, 26), (440, 20)):
        c.line([(x, 180), (x, 226)], INK, 1.5)
        c.p(circ(x, 226 + rr, rr, 18), COPPER, wob=0, sh=True)
        c.flat(circ(x + 6, 230 + rr, rr * 0.7, 14), '#8A4A2A')


def window(c):
    c.p(rect(452, 176, 256, 350), WOOD, wob=1.5, sh=True)
    c.flat(rect(466, 190, 228, 322), PLUM)
    stars(c, 's04w', 10, 470, 200, 690, 500)
    c.glow(620, 250, 60, 60, CREAM, 0.4)
    c.flat(circ(620, 250, 30, 24), CREAM)
    c.flat(circ(610, 244, 30, 24), PLUM)
    c.flat([(466, 512), (466, 440), (520, 420), (600, 450), (694, 410), (694, 512)], INK)
    c.flat(rect(577, 190, 6, 322), WOOD)
    c.flat(rect(466, 300, 228, 6), WOOD)
    # the recipe pinned on the window: eyeball, bat wing, spider, toad, into the cauldron
    c.p(rect(494, 318, 132, 174), BONE, wob=1.5, sh=True)
    c.p(circ(560, 326, 5, 10), BERRY, wob=0, sh=(2, 3))
    # a witch-hat doodle heads the recipe; the steps are below, where the cat sits
    c.flat([(530, 372), (590, 372), (578, 366), (566, 346), (560, 336), (552, 352), (542, 366)], INK, op=0.85)
    c.flat(rect(546, 362, 28, 4), PUMP)
    for x in (512, 608):
        c.flat(star4(x, 358, 6), EMBER, op=0.8)
    recipe_icons(c)


def recipe_icons(c):
    x = 548
    ys = [412, 434, 456, 478]
    c.flat(circ(x, ys[0], 9, 14), '#FFFFFF')
    c.flat(circ(x + 2, ys[0], 4.5, 10), '#3E8A5A')
    c.flat(circ(x + 2, ys[0], 2, 6), INK)
    c.flat([(x - 12, ys[1] - 4), (x - 4, ys[1] - 9), (x + 4, ys[1] - 8), (x + 12, ys[1] - 10), (x + 8, ys[1] - 2), (x + 10, ys[1] + 6), (x + 2, ys[1] + 2), (x - 4, ys[1] + 7), (x - 8, ys[1] + 2), (x - 14, ys[1] + 4)], INK)
    c.flat(circ(x, ys[2], 5, 10), INK)
    for sx in (-1, 1):
        for a in (-0.6, 0, 0.6):
            c.line([(x, ys[2]), (x + sx * 7, ys[2] + a * 8 - 3), (x + sx * 11, ys[2] + a * 10 + 3)], INK, 1.4)
    c.flat(ell(x, ys[3] + 2, 11, 7, 14), '#5A7A3A')
    c.flat(circ(x - 5, ys[3] - 4, 3, 8), '#5A7A3A')
    c.flat(circ(x + 5, ys[3] - 4, 3, 8), '#5A7A3A')
    c.flat(circ(x - 5, ys[3] - 4, 1.3, 6), INK)
    c.flat(circ(x + 5, ys[3] - 4, 1.3, 6), INK)
    for y in ys[:3]:
        c.line([(x, y + 9), (x, y + 13)], EMBER, 1.5)
    c.line([(x + 13, ys[3]), (571, ys[3])], EMBER, 2)
    c.line([(566, ys[3] - 4), (572, ys[3]), (566, ys[3] + 4)], EMBER, 2)
    c.flat([(574, ys[3] - 7), (594, ys[3] - 7), (591, ys[3] + 7), (577, ys[3] + 7)], INK)
    c.flat(ell(584, ys[3] - 7, 10, 2.5, 10), LIME)
    c.p(rect(452, 514, 256, 14), WOOD, wob=1, sh=True)


def shelf(c):
    c.p(rect(30, 489, 340, 14), WOOD, wob=1, sh=True)
    for x in (50, 340):
        c.p([(x, 503), (x + 18, 503), (x, 530)], WOODSH, wob=0, sh=(3, 4))


def jar(c, i):
    x = 80 + i * 80
    y0, y1 = 384, 488
    c.p([(x - 26, y0 + 18), (x + 26, y0 + 18), (x + 30, y0 + 30), (x + 30, y1 - 6), (x + 24, y1), (x - 24, y1), (x - 30, y1 - 6), (x - 30, y0 + 30)], '#B9F3E4', wob=0, sh=(4, 5), rim=True, op=0.3)
    kind = JARS[i]
    r = rng('jar', i)
    if kind == 'eyes':
        for k in range(6):
            ex, ey = x + r.uniform(-18, 18), r.uniform(y0 + 50, y1 - 12)
            c.flat(circ(ex, ey, 9, 12), '#FFFFFF')
            c.flat(circ(ex + 2, ey, 4.5, 10), '#3E8A5A')
            c.flat(circ(ex + 2, ey, 2, 6), INK)
    elif kind == 'wings':
        for k in range(4):
            bx, by = x + r.uniform(-12, 12), r.uniform(y0 + 50, y1 - 14)
            bat(c, bx, by, 0.55, INK, sh=False)
    elif kind == 'spiders':
        for k in range(5):
            sx_, sy = x + r.uniform(-16, 16), r.uniform(y0 + 48, y1 - 12)
            c.flat(circ(sx_, sy, 5, 10), INK)
            for sx in (-1, 1):
                for a in (-0.6, 0, 0.6):
                    c.line([(sx_, sy), (sx_ + sx * 7, sy + a * 8 - 3), (sx_ + sx * 10, sy + a * 10 + 3)], INK, 1.3)
    else:
        c.flat(ell(x, y1 - 22, 20, 14, 16), '#5A7A3A')
        c.flat(circ(x - 9, y1 - 36, 6, 10), '#5A7A3A')
        c.flat(circ(x + 9, y1 - 36, 6, 10), '#5A7A3A')
        c.flat(circ(x - 9, y1 - 36, 2.5, 8), INK)
        c.flat(circ(x + 9, y1 - 36, 2.5, 8), INK)
        c.line([(x - 8, y1 - 24), (x, y1 - 21), (x + 8, y1 - 24)], INK, 1.5)
    c.flat([(x - 24, y0 + 34), (x - 18, y0 + 34), (x - 18, y1 - 10), (x - 24, y1 - 10)], BONE, op=0.35)
    c.p(rect(x - 28, y0 + 6, 56, 14), [COPPER, BERRY, PPURPLE, MOSS][i], wob=0, sh=(2, 3), rim=True)
    c.p(circ(x, y0 + 4, 6, 10), BRASS, wob=0, sh=False)


def cauldron(c, boil=False):
    c.glow(400, 800, 170, 110, LIME, 0.45)
    c.p([(280, 810), (520, 810), (530, 860), (520, 940), (490, 1000), (310, 1000), (280, 940), (270, 860)], JET, wob=0, smooth=False, sh=True, rim=True)
    c.flat([(440, 812), (520, 810), (530, 860), (520, 940), (490, 1000), (440, 1000)], '#0A0810')
    for x in (300, 500):
        c.p([(x - 10, 996), (x + 10, 996), (x + 16, 1040), (x - 4, 1040)], JET, wob=0, sh=(4, 5))
    c.p(ell(400, 806, 128, 22, 36), '#2A2432', wob=0, sh=False, rim=True)
    c.flat(ell(400, 806, 112, 15, 36), LIME)
    c.flat(ell(390, 803, 80, 8, 30), '#C8F59A')
    # no fire beneath, only cold ash
    c.flat(ell(400, 1040, 110, 10, 24), '#2E2018')


def bubbles(c):
    r = rng('bub')
    for k in range(9):
        x, y, rr = r.uniform(310, 490), r.uniform(716, 800), r.uniform(5, 14)
        c.p(circ(x, y, rr, 14), LIME, wob=0, sh=False, rim=False, op=0.85)
        c.flat(circ(x - rr * 0.35, y - rr * 0.35, rr * 0.3, 8), '#FFFFFF', op=0.6)


def boil(c):
    c.glow(400, 720, 150, 110, LIME, 0.5)
    c.p([(290, 820), (270, 760), (300, 700), (340, 660), (380, 640), (430, 646), (480, 672), (520, 720), (530, 780), (510, 820)], '#B8F08A', wob=0, smooth=True, sh=False, rim=False, op=0.55)
    c.p([(330, 790), (320, 740), (360, 700), (410, 690), (460, 710), (480, 760), (470, 800)], '#E4FFC8', wob=0, smooth=True, sh=False, rim=False, op=0.5)


def study_key(c):
    c.p(ell(362, 762, 16, 14, 16), PGREEN, wob=0, sh=(3, 4), rim=True, op=0.9)
    c.flat(ell(362, 762, 8, 6, 12), '#0A0810')
    c.p([(376, 756), (446, 756), (446, 768), (376, 768)], PGREEN, wob=0, sh=(3, 4), rim=True, op=0.9)
    c.p([(430, 768), (440, 768), (440, 782), (430, 782)], PGREEN, wob=0, sh=False)
    c.p([(446, 768), (446, 784), (436, 784)], PGREEN, wob=0, sh=False)
    c.flat(rect(380, 758, 60, 3), '#C8F59A', op=0.8)
    c.flat(ell(418, 790, 4, 6, 10), LIME, op=0.9)


def dresser(c):
    c.p(rect(545, 629, 190, 420), WOOD, wob=1.5, sh=True, grain=True)
    c.flat(rect(700, 629, 35, 420), WOODSH)
    c.p(rect(538, 622, 204, 14), WOODSH, wob=1, sh=True)
    c.flat(rect(560, 644, 160, 130), '#1C0F0A')
    c.p(rect(540, 772, 200, 14), WOODSH, wob=1, sh=True)
    for y in (800, 890, 970):
        c.flat(wobble(rect(562, y, 156, 70), 1, 30), WOODSH)
        c.p(circ(640, y + 35, 5, 10), COPPER, wob=0, sh=(2, 3))
    # three potion bottles: green, purple, orange
    for x, col in ((590, PGREEN), (640, PPURPLE), (690, PORANGE)):
        c.glow(x, 740, 30, 30, col, 0.35)
        c.p([(x - 18, 772), (x - 18, 730), (x - 6, 716), (x - 6, 694), (x + 6, 694), (x + 6, 716), (x + 18, 730), (x + 18, 772)], col, wob=0, sh=(4, 5), rim=True)
        c.flat([(x + 6, 730), (x + 18, 732), (x + 18, 772), (x + 8, 772)], '#000000', op=0.25)
        c.p(rect(x - 7, 684, 14, 12), COPPER, wob=0, sh=False)
        c.flat(rect(x - 14, 738, 5, 24), BONE, op=0.5)


def cabinet(c):
    c.p(rect(44, 924, 192, 168), WOOD, wob=1.5, sh=True, grain=True)
    c.p(rect(36, 914, 208, 14), WOODSH, wob=1, sh=True)
    c.flat(rect(206, 924, 30, 168), WOODSH)
    c.p(rect(58, 940, 164, 50), WOODSH, wob=1, sh=(3, 4))
    for k, col in enumerate((PORANGE, PORANGE, PORANGE)):
        c.p(circ(96 + k * 44, 965, 9, 12), col, wob=0, sh=(2, 3))
    c.p(rect(116, 926, 48, 12), BRASS, wob=0, sh=(2, 3))
    c.flat(rect(60, 1006, 76, 76), WOODSH)
    c.flat(rect(144, 1006, 76, 76), WOODSH)
    c.p(rect(60, 888, 40, 26), COPPER, wob=0, sh=True)
    c.p(circ(200, 900, 14, 14), '#6E4A3A', wob=0, sh=True)


def frontframe(c):
    c.p([(-10, 150), (90, 150), (40, 230), (0, 430), (-10, 430)], '#1A2A20', wob=2, sh=True, rim=True)
    # a spider on its thread above the jars
    c.line([(150, 180), (150, 300)], BONE, 0.8, op=0.5)
    c.flat(circ(150, 304, 5, 10), INK)
    for sx in (-1, 1):
        for a_ in (-0.6, 0, 0.6):
            c.line([(150, 304), (150 + sx * 7, 304 + a_ * 8 - 3), (150 + sx * 10, 304 + a_ * 10 + 3)], INK, 1.2)
    c.p(foliage(c, [(760, 160), (700, 190), (730, 260), (760, 330)], 'kf', amp=9), SAGE, wob=0, sh=True)
    c.p([(-10, 1240), (70, 1262), (140, 1344), (-10, 1344)], INK, wob=3, sh=True)
    c.p([(760, 1230), (690, 1262), (620, 1344), (760, 1344)], INK, wob=3, sh=True)


def room(c, v):
    walls(c)
    window(c)
    shelf(c)
    dresser(c)
    cabinet(c)
    cauldron(c)
    frontframe(c)


def gen():
    world('s04', lambda c: room(c, {}), "s04: the witch's kitchen: jar shelf, window with the recipe, cauldron without fire, dresser with three potions, drawer cabinet")
    piece('s04_bubbles', 400, 560, 240, 140, bubbles, 'green bubbles above the cauldron rim')
    piece('s04_boil', 400, 600, 300, 220, boil, 'a green puff of steam')
    piece('s04_cat', 560, 880, 150, 130, lambda c: cat_sitting(c, 556, 516, 1.05), 'the black cat on the sill')
    piece('s04_cat_moved', 640, 760, 140, 110, lambda c: cat_curled(c, 646, 622, 1.0), 'the cat curled up on the dresser')
    piece('s04_study_key', 400, 570, 120, 60, study_key, 'the green glass key on the rim')
    for i in range(4):
        piece('s04_jar_%d' % i, 80 + i * 80, 900, 70, 110, lambda c, i=i: jar(c, i), 'jar of %s' % JARS[i])
