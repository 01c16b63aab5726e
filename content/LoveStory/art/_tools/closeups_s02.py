"""The terrace's close-ups: the river through the telescope, the flower box, the deck box."""
from common import *
from closeups_s00 import cu, cpiece
from room_s02 import lanterns

# the telescope's round view (SVG space): centred a little below the card's middle, so the three boats
# (y 1024) and the rockets' start ride inside it
VX, VY, VR = 375, 760, 300


def boat(c, x, y, col):
    c.shape([(x - 44, y - 10), (x + 44, y - 10), (x + 32, y + 12), (x - 32, y + 12)], col, shade=('b', .4), line=2.5)
    c.line([(x - 6, y - 10), (x - 6, y - 70)], 2.5, color=PAPER, wob=0)
    c.shape([(x - 4, y - 68), (x + 30, y - 20), (x - 4, y - 20)], PAPER, line=2, wob=0)
    c.shape([(x - 8, y - 60), (x - 30, y - 20), (x - 8, y - 20)], col, line=2, wob=0)
    # the lantern at the stern
    c.line([(x + 36, y - 10), (x + 36, y - 30)], 2, color=PAPER, wob=0)
    c.glow(x + 36, y - 34, 20, 20, SUN, 0.9)
    c.shape(ell(x + 36, y - 34, 6, 8, 10), SUN, line=1.4, gap=False, wob=0)
    for k in range(3):
        c.line([(x - 30 + k * 6, y + 18 + k * 5), (x + 30 - k * 6, y + 18 + k * 5)], 1.4, color=SUN, op=0.6 - k * 0.15, wob=0.8)


def telescope_view(c):
    c.flat(rrect(64, 334, 622, 780, 22), NAVY)
    c.dotted(rrect(64, 334, 622, 780, 22), NAVYSH, True)
    view = ell(VX, VY, VR, VR, 90)
    d = poly_d(view)

    def inside(c):
        c.flat(rect(0, 314, 750, 820), NAVY)
        c.dotted(rect(0, 400, 750, 300), VIOLET)
        c.dotted(rect(0, 720, 750, 150), VIOLET, True)
        r = rng('nightstars')
        for i in range(60):
            c.flat(ell(r.uniform(60, 690), r.uniform(420, 860), r.uniform(0.8, 2)), PAPER, op=0.8)
        # the far shore: roofs and lit windows
        x = 40
        while x < 720:
            w = r.uniform(30, 60)
            top = r.uniform(860, 900)
            c.flat([(x, 940), (x, top + 10), (x + w / 2, top - 8), (x + w, top + 10), (x + w, 940)], NAVYSH)
            for k in range(int(w // 16)):
                if r.random() < 0.6:
                    c.flat(rect(x + 5 + k * 16, top + 20, 6, 8), SUN)
            x += w + 2
        # the river and the bridge with its lights
        c.flat(rect(0, 930, 750, 220), NAVYSH)
        c.dotted(rect(0, 930, 750, 220), NAVY, True)
        c.flat(rect(40, 920, 670, 14), NAVY)
        for k in range(9):
            bx = 70 + k * 76
            c.flat(arch(bx, 930, 56, 34, 8)[1:-1], NAVYSH)
            c.glow(bx + 28, 914, 12, 12, SUN, 0.9)
            c.flat(ell(bx + 28, 914, 3), PAPER)
            c.line([(bx + 20, 948), (bx + 36, 948)], 2, color=SUN, op=0.5, wob=0)
        for x, col in ((275, CORAL), (375, TEAL), (475, SUN)):
            boat(c, x, 1024, col)
    c.group(inside, clip=d)
    # the brass eyepiece ring
    c.raw('<path d="%s" fill="none" stroke="%s" stroke-width="22"/>' % (d, SUN))
    c.raw('<path d="%s" fill="none" stroke="%s" stroke-width="22" stroke-opacity="0.6" transform="translate(3 2)"/>' % (d, HONEY))
    c.shape(ell(VX, VY, VR + 11, VR + 11, 90), None, line=3, gap=False)
    c.shape(ell(VX, VY, VR - 11, VR - 11, 90), None, line=2, gap=False)
    for a in range(0, 360, 30):
        x, y = VX + (VR + 1) * math.cos(math.radians(a)), VY + (VR + 1) * math.sin(math.radians(a))
        c.flat(ell(x, y, 3), HONEY)
    c.shape(heart(640, 1080, 28, 24), CORAL, line=1.8, gap=False)


def gen_view():
    cu('s02_p01', telescope_view, 's02_p01: the night river through the telescope: the bridge lights and three festival boats')


# ------------------------------------------------------------------ s02_p03: the flower box

def can(c, x, y):
    c.castsh(ell(x, y + 72, 60, 12), 8, 4)
    c.shape([(x - 46, y - 50), (x + 46, y - 50), (x + 50, y + 70), (x - 50, y + 70)], KIWI, shade=('r', .35), line=3)
    c.shape(ell(x, y - 50, 46, 12), KIWI, line=2.5, shade=('b', .4))
    c.line([(x - 46, y - 20), (x - 110, y - 80)], 10, color=KIWI, wob=0)
    c.line([(x - 46, y - 20), (x - 110, y - 80)], 2.5, wob=0)
    c.shape(ell(x - 116, y - 86, 14, 10), KIWI, line=2.2, gap=False)
    c.line([(x + 46, y - 40), (x + 80, y - 20), (x + 80, y + 30), (x + 48, y + 44)], 5, color=NAVY, smooth=True, wob=0)
    c.shape(heart(x, y + 14, 34, 30), PAPER, line=1.6, gap=False, wob=0, slip=True)
    c.flat([(x - 38, y - 34), (x - 30, y - 34), (x - 32, y + 50), (x - 38, y + 50)], PAPER, op=0.6)


def flowerbox_face(c, moved=False):
    c.flat(rect(0, 314, 750, 820), VIOLET)
    c.dotted(rect(0, 314, 750, 200), NAVY, True)
    c.flat(rect(0, 560, 750, 70), LAVENDER, op=0.5)
    c.flat(rect(0, 600, 750, 40), SUN, op=0.4)
    # the railing behind
    c.line([(-4, 650), (754, 650)], 12, color=HONEY, wob=0.5)
    c.line([(-4, 644), (754, 644)], 3, wob=0.5)
    for x in range(20, 750, 60):
        c.line([(x, 660), (x, 900)], 8, color=HONEY, wob=0)
        c.line([(x + 4, 660), (x + 4, 900)], 2, wob=0, op=0.6)
    fairy_lights(c, -10, 760, 652, 20, 10, True, 0.6)
    # tulips, red and yellow
    r = rng('tulips')
    for i in range(15):
        x = 90 + i * 40 + r.uniform(-8, 8)
        h = r.uniform(220, 320)
        top = 880 - h
        c.line([(x, 880), (x + r.uniform(-10, 10), top)], 4, color=TEAL, wob=1, smooth=True)
        c.shape(rot(ell(x - 14, 820, 10, 34, 12), x - 14, 820, -20), KIWI, line=2, gap=False, shade=('r', .4))
        col = ROSE if i % 2 == 0 else LEMON
        tx, ty = x, top
        c.shape([(tx - 22, ty - 26), (tx - 8, ty - 12), (tx, ty - 30), (tx + 8, ty - 12), (tx + 22, ty - 26), (tx + 20, ty + 8), (tx, ty + 22), (tx - 20, ty + 8)],
                col, smooth=True, line=2.2, gap=False, shade=('r', .4))
    # the box and its soil (the soil's top at y 880)
    c.flat(rect(50, 866, 650, 40), WOODSH)
    c.dotted(rect(50, 866, 650, 40), NAVYSH, True)
    c.castsh(rect(40, 900, 670, 160), 12, 8)
    c.shape([(36, 896), (714, 896), (700, 1064), (50, 1064)], HONEY, shade=('r', .3), deep=('b', .12), line=3)
    for y in (940, 990, 1030):
        c.line([(50, y), (700, y)], 2, color=WOODSH, wob=1)
    c.shape(heart(375, 990, 48, 42), CORAL, line=2, gap=False)
    if not moved:
        can(c, 470, 864)
    else:
        # the round print where the can stood, and the can set down on the left
        c.shape(ell(470, 930, 52, 12), WOODSH, line=2, gap=False)
        c.dotted(ell(470, 930, 52, 12), NAVY, True)
        can(c, 260, 864)


def gen_flowerbox():
    cu('s02_p03', lambda c: flowerbox_face(c), 's02_p03: the flower box of tulips along the railing, a green watering can on the soil')
    cpiece('s02_p03_can_moved', 400, 470, 440, 240, lambda c: flowerbox_face(c, moved=True),
           's02_p03_can_moved: the can set down on the left, a round print on the soil where it stood')


# ------------------------------------------------------------------ s02_p04: the deck box

def deckbox_face(c, open_=False):
    c.flat(rect(0, 314, 750, 820), HONEY)
    for i in range(12):
        xa = -40 + i * 76
        c.line([(xa, 314), (375 + (xa - 375) * 1.5, 1134)], 2, color=WOODSH, wob=1, op=0.7)
    c.sheet_grain()
    c.glow(375, 330, 380, 120, LAVENDER, 0.5)
    c.castsh(rect(110, 700, 530, 350), 16, 10)
    # the front panel (identical in both states below y 964)
    c.shape(rect(110, 790, 530, 260), HONEY, shade=('r', .3), deep=('b', .1), line=3)
    for y in (860, 930, 1000):
        c.line([(114, y), (636, y)], 2, color=WOODSH, wob=1)
    for x in (150, 600):
        c.shape(rect(x - 12, 800, 24, 240), WOODSH, line=2.2, shade=('r', .4))
    if not open_:
        # the closed lid seen from above (y 640..790) with cushions piled on it
        c.shape([(130, 640), (620, 640), (646, 760), (104, 760)], HONEY, shade=('r', .3), line=3)
        c.shape([(104, 760), (646, 760), (646, 792), (104, 792)], WOODSH, line=3, shade=('b', .4))
        c.shape(rrect(160, 560, 250, 110, 40), CORAL, shade=('r', .35), line=3)
        c.shape(rrect(340, 590, 260, 100, 40), TEAL, shade=('r', .35), line=3)
        c.shape(rrect(250, 500, 220, 90, 36), SUN, shade=('r', .35), line=3)
        for x, y in ((285, 615), (470, 640), (360, 545)):
            c.flat(ell(x, y, 4), PAPER)
        c.shape(heart(285, 612, 40, 34), PAPER, line=1.8, gap=False, wob=0, slip=True)
        # the lantern latch (375, 774)
        c.shape(rect(360, 752, 30, 12), NAVY, line=1.6, wob=0)
        c.shape(rrect(352, 762, 46, 56, 14), SUN, shade=('r', .4), line=2.5)
        c.line([(362, 790), (388, 790)], 1.6, color=HONEY, wob=0)
        c.flat(ell(375, 790, 6, 10, 10), CORAL, op=0.9)
    else:
        # the lid up behind, the inside full of blankets, the latch sprung open
        c.shape([(130, 470), (620, 470), (630, 690), (120, 690)], HONEY, shade=('l', .5), line=3)
        for y in (540, 610):
            c.line([(128, y), (622, y)], 2, color=WOODSH, wob=1)
        c.shape([(120, 690), (630, 690), (646, 800), (104, 800)], NAVYSH, line=3)
        c.shape([(130, 700), (620, 700), (600, 790), (150, 790)], LAVENDER, shade=('r', .35), line=2.2, smooth=False)
        c.shape(rrect(150, 722, 200, 80, 30), BLUSH, line=2.2, shade=('r', .35))
        c.shape(rrect(380, 712, 230, 86, 30), MINT, line=2.2, shade=('r', .35))
        for k in range(4):
            c.line([(170 + k * 40, 730), (186 + k * 40, 796)], 2, color=CORAL, wob=0.5, op=0.7)
        c.shape([(104, 790), (646, 790), (646, 812), (104, 812)], WOODSH, line=3)
        c.shape(rrect(352, 812, 46, 56, 14), SUN, shade=('r', .4), line=2.5)
        c.line([(362, 814), (352, 790)], 3, wob=0)
        c.line([(388, 814), (398, 790)], 3, wob=0)


def gen_deckbox():
    cu('s02_p04', lambda c: deckbox_face(c), 's02_p04: the deck box, cushions on its closed lid, a latch like a little lantern')
    cpiece('s02_p04_open', 375, 620, 560, 500, lambda c: deckbox_face(c, open_=True),
           's02_p04_open: the latch sprung, the lid up, blankets inside')


def gen():
    gen_view()
    gen_flowerbox()
    gen_deckbox()
