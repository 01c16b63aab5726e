"""The front room's close-ups: the front door, the jukebox, our table, the piano."""
from common import *


def cu(name, body, comment, night=False):
    closeup(name, lambda c: card(c, body, night), comment)


def cpiece(name, cx, cy, w, h, body, comment, night=False):
    piece(name, cx, cy, w, h, lambda c: card(c, body, night), comment)


def wood_backdrop(c, top=314, bottom=1134, fill=HONEY):
    c.flat(rect(0, top, 750, bottom - top), fill)
    for x in range(60, 720, 58):
        c.line([(x, top), (x + 3, bottom)], 1.6, color=WOODSH, wob=1.2, op=0.6)
    c.sheet_grain(0, top, 750, bottom - top)


# ------------------------------------------------------------------ s00_p01: the front door

def dish(c, kind, x, y):
    if kind == 0:  # coffee cup
        c.shape([(x - 20, y - 10), (x + 20, y - 10), (x + 15, y + 16), (x - 15, y + 16)], PAPER, line=2.2, lc=PAPER, slip=False, wob=0.8)
        c.line([(x + 20, y - 4), (x + 28, y), (x + 18, y + 8)], 2.2, color=PAPER)
        c.line([(x - 6, y - 16), (x - 2, y - 26), (x - 6, y - 34)], 1.8, color=PAPER, smooth=True, op=0.7)
        c.line([(x + 6, y - 16), (x + 10, y - 26), (x + 6, y - 34)], 1.8, color=PAPER, smooth=True, op=0.7)
        c.line([(x - 30, y + 20), (x + 30, y + 20)], 2, color=PAPER)
    elif kind == 1:  # cake slice
        c.shape([(x - 26, y + 16), (x + 24, y + 16), (x + 24, y - 8), (x - 26, y - 2)], None, line=2.2, lc=PAPER)
        c.line([(x - 26, y - 2), (x + 8, y - 22), (x + 24, y - 8)], 2.2, color=PAPER)
        c.line([(x - 24, y + 6), (x + 22, y + 4)], 1.6, color=CORAL)
        c.shape(ell(x + 10, y - 24, 5), CORAL, line=0)
    elif kind == 2:  # lemonade bottle
        c.shape([(x - 4, y - 34), (x + 4, y - 34), (x + 5, y - 20), (x + 12, y - 8), (x + 12, y + 20), (x - 12, y + 20), (x - 12, y - 8), (x - 5, y - 20)],
                None, line=2.2, lc=PAPER)
        c.flat(rect(x - 10, y, 20, 18), BLUSH)
        c.line([(x - 4, y - 36), (x + 4, y - 36)], 3, color=SUN)
    else:  # cookie
        c.shape(ell(x, y, 22, 20), None, line=2.2, lc=PAPER, gap=False)
        for dx, dy in ((-8, -6), (6, -8), (2, 6), (-6, 8), (10, 4)):
            c.flat(ell(x + dx, y + dy, 2.2), PAPER)


def door_face(c, glow=False, cover_open=False):
    wood_backdrop(c)
    # the glass pane at the top: the street at dusk
    c.shape(rrect(96, 330, 558, 330, 30), PAPER, line=3)
    window_street(c, 110, 344, 530, 302)
    c.line([(375, 344), (375, 646)], 6, color=HONEY, wob=0)
    c.flat([(124, 400), (140, 400), (126, 560), (118, 560)], PAPER, op=0.7)
    # the navy ribbon for the scene text
    c.shape([(95, 321), (655, 321), (640, 349), (655, 377), (95, 377), (110, 349)], NAVY, line=0, wob=0.6)
    c.line([(112, 329), (640, 329)], 1.4, color=LAVENDER, wob=0.5, dash='6 6')
    c.line([(112, 369), (640, 369)], 1.4, color=LAVENDER, wob=0.5, dash='6 6')
    # the menu board (x 155..595, y 384..764) on its string
    c.line([(260, 392), (375, 350), (490, 392)], 2.2, wob=0)
    c.castsh(rect(155, 384, 440, 380), 10, 8)
    c.shape(rect(155, 384, 440, 380), HONEY, shade=('r', .25), line=3)
    c.shape(rect(173, 402, 404, 344), NAVY, line=2, wob=0.6)
    c.dotted(rect(173, 402, 404, 344), NAVYSH)
    for i, y in enumerate((454, 534, 614, 694)):
        dish(c, i, 250, y)
        c.line([(300, y + 6), (440, y + 4)], 1.6, color=PAPER, wob=1.5, op=0.35, dash='3 7')
    # chalk doodles: hearts and stars in the corners
    c.shape(heart(545, 420, 18, 16, 16), None, line=1.8, lc=CORAL, gap=False, wob=0)
    c.shape(star(196, 726, 10, 4.5), None, line=1.6, lc=SUN, gap=False, wob=0)
    if glow:
        for i, y in enumerate((454, 534, 614, 694)):
            note_sticker(c, 530, y, i, r=26, glow=True)
    # the brass heart over the lock (x 215..535, y 794..1034) and its ring holder at (375, 1069)
    if not cover_open:
        c.castsh(heart(375, 914, 320, 240), 10, 8)
        c.shape(heart(375, 914, 320, 240), SUN, shade=('r', .35), deep=('b', .12), line=3,
                glint=[(262, 840), (300, 822), (276, 880), (256, 878)])
        c.shape(heart(375, 904, 240, 172), None, line=2, lc=HONEY)
        c.shape(ell(215 + 14, 860, 9), HONEY, line=2, gap=False)  # the hinge pin
        c.line([(375, 1030), (375, 1052)], 3, wob=0)
        c.shape(ell(375, 1069, 17), None, line=5, lc=SUN, gap=False, wob=0)
        c.shape(ell(375, 1069, 17), None, line=1.6, gap=False, wob=0)
    else:
        # the heart swung down on its hinge under the band of four letter windows, the rose laid on it
        fl = [(x, 960 + (y - 794) * 0.32) for x, y in heart(375, 914, 300, 240)]
        fl = [(x, 1996 - y) for x, y in fl]   # upside down: its back, the tip at the hinge
        c.castsh(fl, 8, 6)
        c.shape(fl, HONEY, shade=('b', .5), line=3)
        c.dotted(fl, WOODSH)
        c.castsh(rect(200, 850, 350, 108), 8, 6)
        c.shape(rrect(198, 848, 354, 112, 14), SUN, shade=('b', .3), line=3)
        for x in (240, 330, 420, 510):
            c.shape(rrect(x - 34, 860, 68, 88, 8), PAPER, shade=('t', .12), line=2.2)
        for x in (300, 450):
            c.shape(rrect(x - 14, 956, 28, 12, 5), HONEY, line=2)
        # the rose laid across the swung heart
        c.line([(300, 1010), (440, 1000)], 3.5, color=TEAL, wob=0.6)
        c.shape(rot(ell(340, 996, 14, 5, 10), 340, 996, -20), KIWI, line=1.6, gap=False, wob=0)
        c.shape(rot(ell(400, 1014, 14, 5, 10), 400, 1014, 20), KIWI, line=1.6, gap=False, wob=0)
        c.shape(ell(456, 998, 21, 18), ROSE, shade=('rb', .4), line=2.2, gap=False)
        c.line([(446, 996), (456, 986), (466, 998), (456, 1008), (450, 998)], 1.8, color=CHERRY, smooth=True, wob=0)
        c.shape([(372, 1004), (356, 990), (352, 1016)], CORAL, line=1.6, wob=0)
        c.shape([(378, 1004), (394, 1022), (372, 1026)], CORAL, line=1.6, wob=0)


def gen_door():
    cu('s00_p01', lambda c: door_face(c), 's00_p01: the inside of the front door, the menu board, the brass heart over the lock')
    cpiece('s00_p01_notes_glow', 530, 760, 90, 360, lambda c: door_face(c, glow=True),
           's00_p01_notes_glow: four mint glow-paint notes beside the dishes (black note, flag, hollow, joined)')
    cpiece('s00_p01_cover_open', 375, 420, 360, 260, lambda c: door_face(c, cover_open=True),
           's00_p01_cover_open: the heart swung down on its hinge, four letter windows, the rose laid on it')


# ------------------------------------------------------------------ s00_p02: the jukebox

def jukebox_face(c, lit=False, tray=False):
    c.flat(rect(0, 314, 750, 820), CORAL)
    c.raw('<rect x="0" y="314" width="750" height="820" fill="%s"/>' % c.hearts(ROSE, 0.25))
    c.castsh(arch(80, 330, 590, 800, 16), 12, 8)
    c.shape(arch(80, 330, 590, 800, 16), TEAL, shade=('r', .22), deep=[(640, 300), (700, 300), (700, 1140), (640, 1140)])
    c.shape(arch(110, 350, 530, 300, 16), PAPER, line=2.5, shade=('r', .2))
    # the arched record window (x 120..630, y 360..640)
    c.shape(arch(130, 370, 490, 260, 16), NAVY if not lit else VIOLET, line=2.5)
    if lit:
        c.glow(375, 520, 260, 150, SUN, 0.55)
    for i, y in enumerate((470, 520, 570)):
        c.flat(ell(375, y, 200, 22, 30), NAVYSH if not lit else NAVY)
        c.line(ell(375, y, 150, 16, 30) + [ell(375, y, 150, 16, 30)[0]], 1.2, color=VIOLET if not lit else LAVENDER, wob=0)
        c.flat(ell(375, y, 30, 6, 12), (CORAL, SUN, TEALL)[i] if lit else PSHADE)
    if lit:
        # the turning record: a glint across it, warm bulbs round the arch
        c.flat([(300, 460), (330, 460), (260, 482), (240, 482)], PAPER, op=0.6)
        for k in range(13):
            a = math.pi + math.pi * (k + 0.5) / 13
            x, y = 375 + 262 * math.cos(a), 500 + 262 * math.sin(a) * 0.56
            c.glow(x, y, 16, 16, SUN, 0.9)
            c.shape(ell(x, y, 6), PAPER, line=1.4, gap=False, wob=0)
    # the bubble tubes beside the window
    for x in (110, 640):
        c.shape(rect(x - 12, 380, 24, 320), CORAL if lit else BLUSH, line=2.5, wob=0.6)
        for k in range(8):
            c.flat(ell(x + 2, 400 + k * 38 + (k % 2) * 10, 4), PAPER if lit else PSHADE)
    # the grille plate and the button panel (buttons at y 814, x 210, 320, 430, 540)
    c.shape(rrect(130, 740, 490, 150, 20), PAPER, line=2.5, shade=('r', .2))
    for i, col in enumerate((ROSE, SUN, KIWI, JBLUE)):
        x = 210 + i * 110
        c.shape(ell(x, 814, 40), PSHADE, line=2, gap=False)
        c.shape(ell(x, 810, 34), col, shade=('rb', .4), line=2.5, gap=False, glint=ell(x - 12, 798, 9, 5, 10))
    # the coin slot (x 510..610, y 624..744)
    c.shape(rrect(516, 634, 88, 104, 14), LAVENDER, shade=('r', .35), line=2.5)
    c.shape(rrect(550, 652, 20, 56, 6), NAVY, line=1.8)
    c.flat([(530, 646), (538, 646), (532, 720), (528, 720)], PAPER, op=0.8)
    # the chrome speaker grille below
    c.shape(rrect(150, 640, 340, 96, 16), SUN, shade=('r', .3), line=2.5)
    for k in range(6):
        c.line([(170 + k * 60, 652), (170 + k * 60, 724)], 2.6, color=HONEY, wob=0)
    # the record tray flap (x 225..525, y 904..1044)
    if not tray:
        c.shape(rrect(230, 910, 290, 128, 14), SUN, shade=('r', .3), deep=('b', .1), line=3)
        c.shape(rrect(330, 930, 90, 16, 8), HONEY, line=2)
        c.line([(250, 1000), (500, 1000)], 1.6, color=HONEY)
    else:
        c.shape(rrect(230, 910, 290, 60, 14), NAVY, line=3)
        c.shape([(230, 960), (520, 960), (540, 1040), (210, 1040)], SUN, shade=('b', .3), line=3)
        # the record sleeve lying in the tray
        c.shape(rot(rect(268, 930, 120, 90), 328, 975, -8), BLUSH, line=2.2, shade=('r', .3))
        c.shape(ell(322, 976, 26), NAVY, line=0)
        c.shape(ell(322, 976, 8), CORAL, line=0)
    c.flat(rect(80, 1090, 590, 44), NAVYSH)
    for x in (150, 600):
        c.shape(rect(x - 30, 1070, 60, 40), HONEY, line=2.5, shade=('r', .4))


def gen_jukebox():
    cu('s00_p02', lambda c: jukebox_face(c), "s00_p02: the jukebox's face: the dark record window, the coin slot, four buttons, the tray flap")
    cpiece('s00_p02_lights', 375, 860, 560, 300, lambda c: jukebox_face(c, lit=True),
           's00_p02_lights: the arch lit: warm bulbs, bright bubble tubes, a record turning')
    cpiece('s00_p02_tray_open', 375, 360, 300, 140, lambda c: jukebox_face(c, tray=True),
           's00_p02_tray_open: the tray flap down, a record sleeve in the tray')


# ------------------------------------------------------------------ s00_p03: our table

def table_top(c, card_o=False):
    # the floor and the wainscot behind the table
    c.flat(rect(0, 314, 750, 140), CORAL)
    c.dotted(rect(0, 314, 750, 140), ROSE)
    c.shape(rect(-4, 440, 758, 16), HONEY, line=2.5)
    plank_floor(c, 456, 1134, vx=375, n=10)
    c.castsh(ell(375, 760, 350, 300), 14, 12)
    c.shape(ell(375, 760, 350, 300, 60), PAPER, shade=[(375, 900), (760, 900), (760, 1140), (375, 1140)],
            deep=[(560, 1000), (760, 1000), (760, 1140), (560, 1140)], line=3)
    # lace: a ring of small scallops and a pattern of holes
    for i in range(40):
        a = 2 * math.pi * i / 40
        c.shape(ell(375 + 340 * math.cos(a), 760 + 290 * math.sin(a), 12, 9, 10), PAPER, line=1.4, gap=False, wob=0)
    for i in range(24):
        a = 2 * math.pi * i / 24
        c.flat(ell(375 + 290 * math.cos(a), 760 + 245 * math.sin(a), 4, 3, 8), PSHADE)
    # the candle jar in the middle and the sugar bowl
    c.castsh(ell(375, 520, 40, 16), 8, 6)
    c.glow(375, 470, 70, 60, SUN, 0.6)
    c.shape(rrect(345, 446, 60, 80, 10), LAVENDER, shade=('r', .35), line=2.5, glint=[(354, 456), (362, 456), (362, 510), (354, 510)])
    c.flat(rrect(355, 470, 40, 50, 6), PAPER)
    c.flat(ell(375, 458, 5, 11, 10), SUN)
    c.flat(ell(375, 462, 2, 5, 8), PAPER)
    c.shape(ell(230, 520, 36, 22), BLUSH, shade=('rb', .35), line=2.2)
    c.shape(ell(230, 512, 28, 10), PAPER, line=1.6)
    # rose petals on the cloth and a bud vase
    for x, y, a in ((200, 600, 20), (540, 580, -30), (300, 1000, 40), (610, 900, 10), (170, 960, -20), (460, 1040, 60)):
        c.shape(rot(heart(x, y, 18, 15, 16), x, y, a), CORAL, line=1.4, gap=False, wob=0)
    c.castsh(ell(520, 520, 16, 8), 6, 4)
    c.shape([(508, 470), (532, 470), (538, 510), (528, 526), (512, 526), (502, 510)], TEALL, smooth=True, shade=('r', .4), line=2)
    c.line([(520, 470), (516, 430)], 2, color=TEAL)
    c.shape(ell(516, 424, 10, 9), SUN, line=1.6, gap=False)
    c.line([(522, 470), (534, 440)], 2, color=TEAL)
    c.shape(ell(536, 434, 8, 7), BLUSH, line=1.6, gap=False)
    # two cups (ours left, hers right)
    for x, y in ((130, 680), (640, 700)):
        c.castsh(ell(x, y, 52, 36), 6, 5)
        c.shape(ell(x, y, 54, 38), PAPER, line=2, shade=('rb', .3))
        c.shape(ell(x, y - 4, 38, 26), TEAL, line=2.2, shade=('r', .3))
        c.flat(ell(x, y - 4, 29, 19), WOODSH)
        c.flat(heart(x, y - 5, 14, 11, 14), PAPER, op=0.8)
        c.line([(x + 38, y - 4), (x + 56, y - 12)], 5, color=TEAL, wob=0)
    # our plate (250, 854): bare, the note lies on it (the overlay)
    for x in (250, 500):
        c.castsh(ell(x, 854, 104, 66), 8, 7)
        c.shape(ell(x, 854, 104, 66), PAPER, line=2.5, shade=('rb', .3))
        c.line(ell(x, 854, 80, 50, 30) + [ell(x, 854, 80, 50, 30)[0]], 1.6, color=CORAL, wob=0)
    # Mia's doily with a heart cut in its middle
    sc = []
    for i in range(48):
        a = 2 * math.pi * i / 48
        r = 1 + 0.06 * (i % 2)
        sc.append((500 + 82 * r * math.cos(a), 852 + 52 * r * math.sin(a)))
    c.shape(sc, PAPER, line=1.6, gap=False, wob=0)
    for i in range(16):
        a = 2 * math.pi * i / 16
        c.flat(ell(500 + 66 * math.cos(a), 852 + 41 * math.sin(a), 3, 2, 8), PSHADE)
    c.shape(heart(500, 852, 58, 40), BLUSH, line=1.6, gap=False, wob=0)
    # cutlery
    for x in (130, 620):
        c.shape(rrect(x - 4, 800, 8, 110, 4), LAVENDER, line=1.8, wob=0)
    c.shape(ell(370, 860, 5, 50), None, line=0)
    # Mia's folded place card (500, 654) with a coral heart on its front, or turned over: a note and O
    c.castsh([(420, 704), (580, 704), (568, 640), (432, 640)], 8, 6)
    c.shape([(430, 604), (570, 604), (580, 704), (420, 704)], PAPER, line=2.5, shade=('r', .25))
    c.line([(430, 604), (570, 604)], 2.2, wob=0)
    c.shape([(436, 596), (564, 596), (570, 604), (430, 604)], PSHADE, line=1.6, wob=0)
    if not card_o:
        c.shape(heart(500, 654, 46, 40), CORAL, line=2, gap=False)
    else:
        note_sticker(c, 458, 654, 0, r=30)
        c.text(530, 680, 'O', 72, CORAL)


def gen_table():
    cu('s00_p03', lambda c: table_top(c), 's00_p03: our table for two from above: lace, cups, candle jar, two plates, her place card')
    cpiece('s00_p03_card_o', 500, 680, 180, 120, lambda c: table_top(c, card_o=True),
           's00_p03_card_o: the place card turned over: a navy black note on mint and a big coral O')


# ------------------------------------------------------------------ s00_p04: the piano

def piano_face(c, lid_open=False):
    c.flat(rect(0, 314, 750, 820), PAPER)
    c.raw('<rect x="0" y="314" width="750" height="820" fill="%s"/>' % c.hearts(CORAL, 0.22))
    c.flat(rect(0, 1040, 750, 94), HONEY)
    c.castsh(rect(70, 330, 610, 720), 14, 8)
    c.shape(rect(70, 330, 610, 720), TEAL, shade=('r', .22), deep=[(640, 320), (700, 320), (700, 1060), (640, 1060)])
    # the music stand (375, 534) with a sheet of hand-drawn notes
    c.shape(rrect(150, 420, 450, 220, 14), TEALL, line=2.5, shade=('r', .25))
    c.shape(rot(rect(270, 440, 210, 180), 375, 530, -3), PAPER, line=2.2, shade=('r', .2))
    for k in range(5):
        c.line([(286, 470 + k * 12), (464, 462 + k * 12)], 1.2, color=NAVYSH, wob=0.4, op=0.7)
    for x, y in ((300, 500), (330, 488), (362, 508), (396, 494), (430, 480)):
        c.flat(rot(ell(x, y, 6, 4.5, 10), x, y, -20), NAVY)
        c.line([(x + 5, y - 1), (x + 5, y - 22)], 1.6, wob=0)
    c.shape(heart(375, 585, 30, 26), CORAL, line=1.8, gap=False)
    c.line([(150, 646), (600, 646)], 5, color=SUN, wob=0.5)
    # the closed key lid (fallboard, x 95..655, y 714..914) with its little brass lock plate
    if not lid_open:
        c.shape(rect(95, 720, 560, 190), TEAL, shade=('b', .35), line=3, glint=[(110, 730), (640, 730), (640, 738), (110, 738)])
        c.shape(rrect(120, 740, 510, 30, 6), TEALL, line=1.8)
        c.shape(rrect(350, 790, 50, 40, 8), SUN, shade=('r', .35), line=2.2)
        c.shape(ell(375, 806, 5), NAVY, line=0)
        c.flat(rect(373, 806, 4, 12), NAVY)
        c.flat(rect(95, 900, 560, 14), NAVYSH)
    else:
        # the lid folded up and the ivory keys, a mint sticker with a hollow note and R on the middle keys
        c.shape(rect(85, 668, 580, 60), TEAL, shade=('b', .45), line=3)
        c.shape(rect(95, 728, 560, 190), NAVY, line=3)
        c.shape(rect(105, 760, 540, 150), PAPER, line=2.5, shade=('b', .2))
        for k in range(1, 22):
            x = 105 + k * 540 / 22
            c.line([(x, 760), (x, 910)], 1.6, wob=0.4)
        for k in range(22):
            if k % 7 in (0, 1, 3, 4, 5):
                x = 105 + (k + 1) * 540 / 22
                c.shape(rect(x - 7, 760, 14, 88), NAVY, line=0, wob=0)
        c.flat(rect(95, 728, 560, 32), NAVYSH)
        c.shape(ell(350, 852, 36), MINT, shade=('rb', .3), line=2.2, gap=False)
        note_sticker(c, 350, 852, 2, r=34)
        c.text(428, 884, 'R', 84, CORAL)
    # the case below, the pedals and the legs
    c.shape(rect(110, 930, 530, 110), TEAL, shade=('r', .3), line=2.5)
    c.shape(rrect(150, 950, 450, 70, 10), TEALL, line=2, shade=('r', .3))
    for x in (330, 375, 420):
        c.shape(rrect(x - 12, 1040, 24, 40, 8), SUN, shade=('r', .4), line=2)


def gen_piano():
    cu('s00_p04', lambda c: piano_face(c), 's00_p04: the front of the teal piano: the music stand and the closed key lid')
    cpiece('s00_p04_lid_open', 375, 540, 580, 260, lambda c: piano_face(c, lid_open=True),
           's00_p04_lid_open: the lid folded up, the keys, a mint sticker with a hollow note and a coral R')


def gen():
    gen_door()
    gen_jukebox()
    gen_table()
    gen_piano()
