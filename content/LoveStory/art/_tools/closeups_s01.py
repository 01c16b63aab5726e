"""The counter room's close-ups: the till, the drinks fridge, the cake dome, the music box."""
from common import *
from closeups_s00 import cu, cpiece


def counter_backdrop(c, top=314, split=900):
    c.flat(rect(0, top, 750, split - top), TEAL)
    for yy in range(top, split, 40):
        c.line([(0, yy), (750, yy)], 1.6, color=TEALL, wob=0)
    for row, yy in enumerate(range(top, split, 40)):
        for xx in range(0 if row % 2 else 40, 750, 80):
            c.line([(xx, yy), (xx, yy + 40)], 1.6, color=TEALL, wob=0)
    c.raw('<rect x="0" y="%d" width="750" height="%d" fill="%s"/>' % (top, split - top, c.hearts(MINT, 0.3, 9, 80)))
    c.shape(rect(-4, split, 758, 30), HONEY, shade=('b', .4), line=3)
    c.flat(rect(0, split + 30, 750, 1134 - split - 30), PAPER)
    c.sheet_grain(0, split + 30, 750, 300)
    for k in range(5):
        c.shape(rrect(20 + k * 150, split + 50, 130, 200, 12), CORAL, line=2, shade=('r', .3))


# ------------------------------------------------------------------ s01_p01: the till

def till_face(c, open_=False):
    counter_backdrop(c, split=1000)
    c.glow(375, 330, 400, 160, SUN, 0.35)
    # the ornate brass body
    c.castsh([(120, 400), (630, 400), (660, 1000), (90, 1000)], 14, 8)
    c.shape([(130, 600), (620, 600), (660, 1000), (90, 1000)], SUN, shade=('r', .3), deep=('b', .08))
    c.shape([(150, 420), (600, 420), (620, 600), (130, 600)], SUN, shade=('r', .3))
    # the crest on top with a star and scrolls
    c.shape(arch(270, 360, 210, 120, 14)[:-1] + [(480, 440), (270, 440)], SUN, shade=('r', .3), line=3)
    c.shape(star(375, 410, 30, 13), CORAL, line=2, gap=False)
    for sx in (-1, 1):
        c.line([(375 + sx * 60, 440), (375 + sx * 100, 420), (375 + sx * 92, 396), (375 + sx * 76, 404)], 2.5, color=HONEY, smooth=True)
    # the key rows under the windows (the till's top, y 394..594)
    for r_ in range(2):
        for k in range(6):
            x, y = 200 + k * 70, 500 + r_ * 50
            c.castsh(ell(x, y, 22, 16), 3, 3)
            c.shape(ell(x, y, 22, 16), PAPER, shade=('rb', .35), line=2.2, gap=False)
            c.text(x, y + 6, str((r_ * 6 + k) % 10), 18, NAVY)
    # the four cream number windows (x 195..555, y 659..769)
    c.shape(rrect(180, 648, 390, 132, 14), HONEY, shade=('b', .3), line=3)
    for x in (240, 330, 420, 510):
        c.shape(rrect(x - 34, 670, 68, 88, 8), PAPER, shade=('t', .12), line=2.2)
    # ornate side scrolls
    for sx in (-1, 1):
        x = 375 + sx * 255
        c.shape(ell(x, 790, 24, 40), SUN, shade=('r', .4), line=2.5)
        c.line([(x, 760), (x + sx * 10, 790), (x, 820)], 2.2, color=HONEY, smooth=True)
    # the receipt roll on the left
    c.shape(ell(150, 560, 40, 28), PAPER, shade=('rb', .3), line=2.5)
    c.shape(ell(150, 560, 12, 9), PSHADE, line=1.8)
    c.shape([(118, 580), (150, 588), (146, 680), (112, 670)], PAPER, line=2, shade=('r', .3))
    for k in range(3):
        c.line([(122, 610 + k * 18), (140, 614 + k * 18)], 1.6, color=NAVYSH, op=0.6)
    # the crank lever on the right
    c.line([(630, 700), (690, 620)], 7, color=SUN)
    c.line([(630, 700), (690, 620)], 2, wob=0, op=0.6)
    c.shape(ell(692, 612, 16), CORAL, line=2.2, gap=False)
    # the drawer (x 135..615, y 854..1074)
    if not open_:
        c.shape(rrect(150, 870, 450, 160, 12), SUN, shade=('r', .3), deep=('b', .12), line=3)
        c.shape(rrect(330, 904, 90, 22, 10), HONEY, line=2)
        c.shape(heart(375, 980, 30, 26), CORAL, line=1.8, gap=False)
    else:
        c.shape(rrect(150, 870, 450, 60, 12), NAVY, line=3)
        c.castsh([(136, 920), (614, 920), (614, 1070), (136, 1070)], 8, 8)
        c.shape([(140, 920), (610, 920), (614, 1070), (136, 1070)], SUN, shade=('r', .3), deep=('b', .2), line=3)
        c.shape(rect(160, 930, 430, 70), NAVYSH, line=2)
        for k in range(4):
            c.shape(rect(166 + k * 106, 936, 96, 58), LAVENDER, line=1.8, shade=('b', .4))
        for x, y in ((190, 962), (206, 956), (300, 964), (520, 960), (540, 966)):
            c.shape(ell(x, y, 12, 8), SUN, line=1.6, gap=False, wob=0)
        c.shape(rot(rect(410, 944, 70, 34), 445, 961, -6), KIWI, line=1.6, shade=('r', .3))
        c.shape(rot(ell(445, 961, 9), 445, 961, 0), PAPER, line=1.2, gap=False, wob=0)


def gen_till():
    cu('s01_p01', lambda c: till_face(c), 's01_p01: the brass till: keys, four number windows, the closed drawer')
    cpiece('s01_p01_open', 375, 370, 480, 220, lambda c: till_face(c, open_=True),
           's01_p01_open: the drawer out: coin trays, a few notes')


# ------------------------------------------------------------------ s01_p02: the drinks fridge

def bottles(c, x0, x1, y, frost=True):
    r = rng('bottles', y)
    x = x0
    while x < x1 - 30:
        w = r.uniform(30, 40)
        h = r.uniform(80, 110)
        col = r.choice((BLUSH, SUN, TEALL, CORAL, LEMON, KIWI))
        c.shape([(x + w * 0.38, y - h), (x + w * 0.62, y - h), (x + w * 0.62, y - h * 0.7), (x + w, y - h * 0.55), (x + w, y), (x, y), (x, y - h * 0.55), (x + w * 0.38, y - h * 0.7)],
                col, line=2, shade=('r', .35), op=0.55 if frost else 1)
        x += w + r.uniform(8, 16)


def fridge_face(c, open_=False):
    c.flat(rect(0, 314, 750, 820), SUN)
    c.raw('<rect x="0" y="314" width="750" height="820" fill="%s"/>' % c.hearts(HONEY, 0.3))
    c.castsh(rect(80, 340, 590, 780), 14, 8)
    c.shape(rect(80, 340, 590, 780), PAPER, shade=('r', .2), line=3)   # the cabinet
    # the cabinet's header above the door: a light strip and a heart badge
    c.shape(rrect(120, 372, 510, 70, 14), TEAL, shade=('r', .3), line=2.5)
    c.shape(rrect(150, 392, 360, 30, 10), MINT, line=2)
    c.glow(330, 407, 200, 30, PAPER, 0.8)
    c.shape(heart(572, 407, 40, 34), CORAL, line=2, gap=False)
    G = rect(110, 480, 530, 590)
    # inside: shelves and bottles in the cold light
    c.flat(G, MINT)
    c.glow(375, 500, 260, 120, PAPER, 0.8)
    for y in (620, 800, 970):
        c.shape(rect(106, y, 538, 12), LAVENDER, line=2, wob=0)
    if not open_:
        for y in (620, 800, 970):
            bottles(c, 120, 630, y)
        bottles(c, 120, 630, 1066)
        # the frosty glass door
        c.flat(G, PAPER, op=0.45)
        c.dotted(G, PAPER)
        c.flat([(140, 500), (190, 500), (130, 700), (116, 700)], PAPER, op=0.8)
        c.flat([(520, 800), (560, 800), (500, 1040), (488, 1040)], PAPER, op=0.6)
        c.shape(G, None, line=3, gap=False)
        # the chrome bar with the three magnet windows (y 534; x 245, 375, 505)
        c.shape(rrect(160, 478, 430, 112, 40), LAVENDER, shade=('b', .35), line=3)
        for x in (245, 375, 505):
            c.shape(ell(x, 534, 60), NAVYSH, line=2.5, gap=False)
        c.shape(rect(650, 640, 14, 160), LAVENDER, line=2.5, shade=('r', .4))   # the handle
    else:
        for y in (620, 800):
            bottles(c, 120, 630, y, frost=False)
        # the front shelf with one gap in the middle where the lemonade stands (x 315..435)
        bottles(c, 120, 310, 970, frost=False)
        bottles(c, 445, 630, 970, frost=False)
        c.flat(ell(375, 976, 56, 8), TEAL, op=0.4)
        bottles(c, 120, 630, 1066, frost=False)
        c.glow(375, 760, 200, 280, PAPER, 0.4)
        # the door swung right: its glass seen edge-on
        c.shape([(610, 480), (668, 462), (668, 1120), (610, 1090)], LAVENDER, shade=('r', .4), line=3, op=0.95)
        c.flat([(620, 500), (630, 496), (630, 1000), (620, 1000)], PAPER, op=0.7)
        c.line([(639, 640), (639, 720)], 4, color=NAVY)
    c.shape(rect(80, 1080, 590, 40), NAVYSH, line=2.5)


def gen_fridge():
    cu('s01_p02', lambda c: fridge_face(c), 's01_p02: the drinks fridge: frosty glass, bottles, the chrome bar with three magnet windows')
    cpiece('s01_p02_open', 375, 540, 580, 640, lambda c: fridge_face(c, open_=True),
           's01_p02_open: the door swung right, cold light, a gap on the front shelf where the lemonade stands')


# ------------------------------------------------------------------ s01_p03: the cake dome

def cake(c):
    # a round two-layer cake, its top at y ~650, cream swirls round the rim
    c.shape([(195, 660), (555, 660), (555, 880), (195, 880)], BLUSH, shade=('r', .35), line=3)
    c.shape(ell(375, 880, 180, 40), BLUSH, line=3, shade=('b', .5))
    c.flat(rect(195, 760, 360, 20), PAPER)
    c.line([(195, 760), (555, 760)], 2, wob=0.8)
    c.line([(195, 780), (555, 780)], 2, wob=0.8)
    c.shape(ell(375, 660, 180, 40), PAPER, line=3, shade=('rb', .25))
    for k in range(11):
        a = math.pi * (k / 10)
        x, y = 375 - 165 * math.cos(a), 662 + 30 * math.sin(a)
        c.shape(ell(x, y, 16, 12, 12), PAPER, shade=('rb', .4), line=1.8, gap=False)
    for k in range(6):
        x = 210 + k * 66
        c.line([(x, 680), (x + 4, 700 + (k % 2) * 14)], 5, color=PAPER, wob=0)


def dome_face(c, open_=False):
    counter_backdrop(c, split=980)
    c.glow(375, 330, 360, 140, SUN, 0.4)
    # the stand: a plate on a brass foot; the foot ring (y 954) carries the three topper windows
    c.castsh(ell(375, 940, 230, 40), 10, 8)
    c.shape(rrect(170, 900, 410, 110, 50), SUN, shade=('r', .3), deep=('b', .15), line=3)
    for x in (245, 375, 505):
        c.shape(ell(x, 954, 60), HONEY, line=2.5, gap=False)
    c.shape(ell(375, 890, 240, 30), PAPER, line=3, shade=('b', .45))
    if not open_:
        cake(c)
        # the frosted glass dome
        c.shape(arch(150, 492, 450, 408, 20), LAVENDER, line=3, op=0.6)
        c.dotted(arch(150, 492, 450, 408, 20), PAPER, op=0.95)
        c.flat(arch(150, 492, 450, 408, 20), PAPER, op=0.35)
        c.flat([(186, 700), (200, 630), (240, 560), (250, 580), (214, 650), (204, 760)], PAPER, op=0.9)
        c.shape(ell(375, 484, 22, 12), SUN, line=2.5, gap=False, shade=('rb', .3))
        c.shape(ell(375, 900, 225, 18), None, line=3, gap=False)
    else:
        # the dome lifted off, standing behind the cake on the right
        c.shape(arch(470, 560, 150, 330, 14), LAVENDER, line=3, op=0.6)
        c.dotted(arch(470, 560, 150, 330, 14), PAPER, op=0.9)
        c.flat([(488, 700), (496, 640), (510, 600), (518, 620), (500, 740)], PAPER, op=0.9)
        c.shape(ell(545, 552, 18, 10), SUN, line=2.2, gap=False)
        cake(c)
        # the chocolate topper: a note with a flag, and a big coral U
        c.line([(330, 650), (330, 560)], 4, color=WOODSH, wob=0)
        c.flat(rot(ell(318, 566, 16, 12, 14), 318, 566, -22), WOODSH)
        c.shape(rot(ell(318, 566, 16, 12, 14), 318, 566, -22), None, line=2.2, gap=False, wob=0)
        c.shape([(330, 500), (336, 500), (336, 566), (330, 566)], WOODSH, line=2, wob=0)
        c.line([(336, 500), (364, 524), (360, 548)], 5, color=WOODSH, smooth=True, wob=0)
        c.line([(336, 500), (364, 524), (360, 548)], 1.6, smooth=True, wob=0)
        c.text(420, 620, 'U', 110, CORAL)


def gen_dome():
    cu('s01_p03', lambda c: dome_face(c), 's01_p03: the cake dome: frosted glass over a cake, three topper windows in the brass foot ring')
    cpiece('s01_p03_open', 375, 640, 500, 460, lambda c: dome_face(c, open_=True),
           's01_p03_open: the dome lifted off to the right, the cake with its note topper and a coral U')


# ------------------------------------------------------------------ s01_p04: the music box

def musicbox_face(c, open_=False):
    counter_backdrop(c, split=980)
    c.glow(375, 330, 360, 140, SUN, 0.4)
    # the brass stand
    c.castsh(ell(375, 980, 230, 30), 10, 6)
    c.shape(ell(375, 970, 220, 34), SUN, shade=('b', .45), line=3)
    c.shape([(340, 1000), (410, 1000), (430, 1060), (320, 1060)], SUN, shade=('r', .4), line=2.5)
    # the box (x 200..560, y 700..940), the crank's axle on its right side at (580, 814)
    c.castsh(rect(200, 700, 360, 240), 10, 8)
    c.shape(rect(200, 720, 360, 220), HONEY, shade=('r', .3), deep=('b', .1), line=3)
    c.shape(rrect(230, 750, 300, 150, 10), WOODSH, line=2, shade=('r', .3))
    for k in range(5):
        c.line([(244, 770 + k * 28), (516, 770 + k * 28)], 1.4, color=HONEY, wob=1, op=0.7)
    c.shape(heart(380, 826, 60, 52), CORAL, line=2.2, gap=False)
    c.shape(ell(580, 814, 16), SUN, line=2.2, gap=False)   # the axle boss (the crank is its own picture)
    if not open_:
        c.shape(rect(190, 680, 380, 44), HONEY, shade=('b', .4), line=3)
        c.shape(rect(352, 712, 56, 16), SUN, line=2)
        c.flat([(206, 688), (560, 688), (560, 694), (206, 694)], PAPER, op=0.6)
    else:
        # the lid up, the tiny couple turning on their disc
        c.shape([(190, 540), (570, 540), (570, 700), (190, 700)], WOODSH, line=3, shade=('r', .3))
        c.shape(rect(206, 556, 348, 130), BLUSH, line=2)
        c.raw('<rect x="206" y="556" width="348" height="130" fill="%s"/>' % c.hearts(CORAL, 0.5, 12, 40))
        c.shape(rect(200, 700, 360, 24), NAVYSH, line=2.5)
        c.shape(ell(380, 712, 70, 12), SUN, line=2, shade=('b', .4))
        c.line([(380, 712), (380, 690)], 3, wob=0)
        # the couple: Mia in a teal dress, me in navy, holding hands
        c.shape([(360, 690), (374, 690), (378, 640), (352, 640)], NAVY, line=2, wob=0)
        c.shape(ell(364, 626, 11), PAPER, line=2, gap=False, wob=0)
        c.flat(ell(364, 618, 11, 6), WOODSH)
        c.shape([(386, 690), (412, 690), (402, 650), (392, 650)], TEAL, line=2, wob=0)
        c.shape(ell(397, 634, 10), PAPER, line=2, gap=False, wob=0)
        c.flat(ell(397, 626, 11, 6), SUN)
        c.flat(ell(404, 620, 5), SUN)
        c.line([(374, 656), (392, 660)], 2.5, wob=0)
        for x, y in ((330, 600), (440, 590), (460, 630)):
            c.shape(heart(x, y, 14, 12, 14), CORAL, line=0, wob=0)
        # the little drawer slid out of the base: a mint joined note and a big coral S
        c.castsh(rect(232, 886, 300, 70), 6, 6)
        c.shape([(230, 884), (530, 884), (540, 958), (220, 958)], HONEY, line=3, shade=('r', .35))
        c.shape(rect(250, 884, 260, 52), NAVYSH, line=2)
        note_sticker(c, 330, 912, 3, r=24)
        c.text(416, 936, 'S', 64, CORAL)


def crank(c):
    c.castsh([(56, 52), (102, 52), (102, 68), (56, 68)], 4, 4)
    c.shape(rrect(54, 52, 50, 16, 8), SUN, shade=('b', .45), line=2.5)
    c.shape(ell(60, 60, 16), SUN, shade=('rb', .4), line=2.5, gap=False)
    c.shape(ell(60, 60, 5), HONEY, line=1.6, gap=False, wob=0)
    c.shape(rrect(92, 42, 20, 36, 9), CORAL, shade=('r', .4), line=2.2)


def gen_musicbox():
    cu('s01_p04', lambda c: musicbox_face(c), 's01_p04: the music box closed on its brass stand')
    cpiece('s01_p04_open', 375, 600, 500, 460, lambda c: musicbox_face(c, open_=True),
           's01_p04_open: the lid up, the tiny couple, the drawer out with a joined note and a coral S')
    alone('s01_p04_crank', 120, 120, crank, 's01_p04_crank: the brass crank, its pivot at the centre of the picture')


def gen():
    gen_till()
    gen_fridge()
    gen_dome()
    gen_musicbox()
