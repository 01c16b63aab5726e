"""The item close-ups (the night-blue card "in my hand"): Mia's first note, her warmed card, her lighter."""
from common import *
from closeups_s00 import cu, cpiece


def hand_glow(c):
    c.glow(375, 714, 330, 360, NAVYSH, 0.9)
    r = rng('handstars')
    for i in range(30):
        c.flat(ell(r.uniform(70, 680), r.uniform(340, 1100), r.uniform(0.8, 1.8)), LAVENDER, op=0.6)


# ------------------------------------------------------------------ note 1

def cup(c, x, y, s=1.0):
    c.shape([(x - 34 * s, y - 30 * s), (x + 34 * s, y - 30 * s), (x + 26 * s, y + 30 * s), (x - 26 * s, y + 30 * s)], PAPER, line=2.5, shade=('r', .35))
    c.line([(x + 32 * s, y - 16 * s), (x + 50 * s, y - 8 * s), (x + 30 * s, y + 12 * s)], 3, smooth=True)
    c.shape(ell(x, y + 34 * s, 52 * s, 8 * s), PAPER, line=2.2)
    c.flat(ell(x, y - 30 * s, 30 * s, 6 * s), WOODSH)


def note1(c, open_=False):
    hand_glow(c)
    if not open_:
        # the folded card (x 175..575, y 514..914): its front, the fold at the top, a coral heart sticker
        c.castsh(rect(185, 530, 380, 370), 12, 12)
        c.shape([(185, 560), (565, 540), (575, 900), (175, 910)], PAPER, shade=('r', .25), line=3)
        c.shape([(185, 560), (565, 540), (560, 520), (192, 536)], PSHADE, line=2.2)
        c.shape(heart(375, 560, 70, 60), CORAL, line=2.5, gap=False, shade=('rb', .3))
        c.line([(220, 860), (330, 856)], 1.6, color=NAVYSH, op=0.5, dash='6 6')
        c.shape(star(520, 860, 14, 6), SUN, line=1.6, gap=False, wob=0)
    else:
        # open flat (x 85..665, y 504..924): two cups with a heart of steam, a little till, 27·04
        c.castsh(rect(95, 514, 560, 400), 12, 12)
        c.shape(rect(90, 510, 570, 404), PAPER, line=3, shade=('r', .12))
        c.line([(375, 514), (375, 910)], 1.8, color=PSHADE, wob=0.4)
        c.dotted(rect(375, 512, 285, 400), PSHADE, False, 0.5)
        cup(c, 170, 640)
        cup(c, 300, 640)
        c.line([(176, 604), (186, 570), (220, 556), (236, 584)], 2.5, color=CORAL, smooth=True)
        c.line([(294, 604), (284, 570), (250, 556), (236, 584)], 2.5, color=CORAL, smooth=True)
        c.shape(heart(236, 560, 34, 30), CORAL, line=0, wob=0)
        # the little till
        c.shape([(460, 590), (600, 590), (612, 690), (448, 690)], SUN, line=2.5, shade=('r', .35))
        c.shape(rect(478, 560, 104, 30), SUN, line=2.2)
        for k in range(4):
            c.flat(rect(486 + k * 24, 566, 18, 18), PAPER)
        c.shape(rect(470, 670, 120, 16), HONEY, line=1.8, wob=0)
        c.line([(600, 620), (630, 590)], 3, color=SUN)
        # the date, large in coral ink
        c.text(375, 850, '27·04', 120, CORAL)
        c.shape(heart(612, 868, 26, 22), CORAL, line=1.8, gap=False)


def gen_note1():
    cu('s00_p03_zuoyeOK_1_use', lambda c: note1(c), "s00_p03_zuoyeOK_1_use: Mia's first note, folded, in my hand", night=True)
    cpiece('note1_open', 375, 620, 580, 420, lambda c: note1(c, open_=True),
           'note1_open: the note open flat: two cups with a heart of steam, a little till and 27·04 in coral', night=True)


# ------------------------------------------------------------------ note 2: drawn in brown heat ink

INK = WOODSH


def note2(c):
    hand_glow(c)
    c.castsh(rect(85, 490, 580, 450), 12, 12)
    c.shape(rot(rect(80, 486, 590, 450), 375, 711, -1.5), PAPER, line=3, shade=('r', .1))
    # left: a phone held over the cake box with its square sticker, an arrow from phone to sticker
    c.shape([(120, 800), (320, 800), (330, 880), (110, 880)], None, line=3, lc=INK)
    c.line([(110, 800), (330, 800)], 3, color=INK)
    c.line([(220, 800), (220, 880)], 2.5, color=INK)
    c.shape(rect(150, 810, 36, 36), None, line=2.5, lc=INK, gap=False)
    for i in range(3):
        for j in range(3):
            if (i + j) % 2 == 0:
                c.flat(heart(157 + i * 11, 817 + j * 11, 7, 6, 10), INK)
    c.shape(rot(rrect(170, 560, 90, 150, 14), 215, 635, 12), None, line=3, lc=INK)
    c.shape(rot(rrect(182, 576, 66, 110, 8), 215, 635, 12), None, line=2, lc=INK)
    c.line([(230, 716), (200, 770), (176, 796)], 3, color=INK, smooth=True, dash='8 6')
    c.line([(170, 780), (174, 798), (192, 794)], 3, color=INK)
    # right: a round cake with three toppers, left to right cherry, heart, strawberry
    c.shape([(420, 700), (640, 700), (640, 840), (420, 840)], None, line=3, lc=INK)
    c.line(ell(530, 700, 110, 24, 30) + [ell(530, 700, 110, 24, 30)[0]], 3, color=INK)
    c.line([(420, 840), (470, 860), (590, 860), (640, 840)], 3, color=INK, smooth=True)
    c.line([(420, 770), (640, 770)], 2, color=INK, dash='10 6')
    # cherry
    c.line([(456, 640), (470, 596), (492, 586)], 3, color=INK, smooth=True)
    c.line([(486, 640), (486, 600)], 3, color=INK)
    c.shape(ell(454, 654, 20), None, line=3.2, lc=INK, gap=False)
    c.shape(ell(488, 652, 18), None, line=3.2, lc=INK, gap=False)
    c.flat(ell(448, 648, 4), INK)
    # heart
    c.line([(536, 690), (536, 660)], 3, color=INK)
    c.shape(heart(536, 628, 56, 50), None, line=3.4, lc=INK, gap=False)
    # strawberry
    c.line([(604, 690), (604, 672)], 3, color=INK)
    c.shape([(580, 612), (628, 612), (622, 644), (604, 670), (586, 644)], None, smooth=True, line=3.4, lc=INK, gap=False)
    c.line([(582, 610), (604, 594), (626, 610)], 3, color=INK)
    for x, y in ((594, 628), (612, 630), (604, 648)):
        c.flat(ell(x, y, 2.6), INK)
    c.shape(heart(640, 530, 24, 20), None, line=2.2, lc=INK, gap=False)
    c.shape(star(110, 540, 12, 5), None, line=2, lc=INK, gap=False)


def gen_note2():
    cu('s00_p03_zuoyeOK_2_use', note2, "s00_p03_zuoyeOK_2_use: Mia's warmed card: the phone over the cake box's sticker, the cake with cherry, heart, strawberry",
       night=True)


# ------------------------------------------------------------------ the lighter

def lighter(c, open_=False):
    hand_glow(c)
    c.castsh(rrect(250, 700, 250, 290, 24), 14, 10)
    # the body (x 245..505, y 700..990) with the heart engraved on its front
    c.shape(rrect(245, 700, 260, 290, 26), LAVENDER, shade=('r', .35), deep=('b', .1), line=3,
            glint=[(262, 720), (276, 720), (276, 960), (262, 960)])
    c.line([(245, 720), (505, 720)], 2.5, wob=0)
    c.shape(heart(375, 850, 90, 80), None, line=3, lc=NAVYSH, gap=False)
    c.shape(heart(375, 850, 70, 62), None, line=1.6, lc=PAPER, gap=False)
    if not open_:
        # the closed lid on top (y 560..700), its hinge on the right
        c.shape(rrect(245, 560, 260, 150, 26), LAVENDER, shade=('r', .35), line=3,
                glint=[(262, 580), (276, 580), (276, 690), (262, 690)])
        c.shape(rect(480, 690, 30, 24), LAVENDER, line=2, shade=('r', .5))
    else:
        # the chimney with a small flame, and the lid flipped back on its hinge showing 15·06 under a heart
        c.shape(rrect(265, 610, 120, 96, 8), LAVENDER, line=2.5, shade=('r', .3))
        for i in range(3):
            for j in range(3):
                c.flat(ell(285 + i * 22, 632 + j * 24, 5), NAVYSH)
        c.glow(325, 560, 70, 80, SUN, 0.85)
        c.shape([(325, 490), (350, 560), (342, 600), (325, 608), (308, 600), (300, 560)], SUN, smooth=True, line=2, gap=False, wob=0)
        c.flat([(325, 540), (334, 574), (325, 596), (316, 574)], PAPER)
        c.castsh([(400, 440), (550, 440), (550, 700), (400, 700)], 8, 6)
        c.shape(rrect(395, 430, 155, 280, 20), LAVENDER, shade=('r', .3), line=3)
        c.shape(rrect(410, 448, 125, 244, 14), PAPER, line=2, shade=('r', .2))
        c.shape(heart(472, 510, 46, 40), None, line=2.8, lc=NAVYSH, gap=False)
        c.text(472, 600, '15·06', 40, NAVY)
        c.line([(420, 630), (524, 630)], 1.6, color=NAVYSH, dash='5 5', op=0.6)
        c.shape(rect(486, 690, 30, 24), LAVENDER, line=2, shade=('r', .5))


def gen_lighter():
    cu('s03_p05_zippo_use', lambda c: lighter(c), "s03_p05_zippo_use: Mia's silver lighter, lid closed, a heart engraved on its front", night=True)
    cpiece('zippo_open', 375, 640, 360, 560, lambda c: lighter(c, open_=True),
           'zippo_open: the lid flipped back, a small flame, 15·06 under a heart engraved inside the lid', night=True)


def gen():
    gen_note1()
    gen_note2()
    gen_lighter()
