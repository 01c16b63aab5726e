"""The garden's close-ups: the sports shed, the flower bed, the back gate and its gear box."""
from common import *
from s02 import NIGHT, GRASS, PAVE, sky

BLUE = '#4F86C6'
BUTTONS = ((240, RED), (330, YELLOW), (420, LEAF), (510, BLUE))


# ------------------------------------------------------------------ s02_p04: the sports shed

def shed_inside(c):
    c.fillrect(40, 300, 680, 850, '#3A2E2A')
    for x in range(40, 720, 34):
        c.line([(x, 300), (x, 1150)], 1.4, '#2A201C', wob=0)
    c.dotted(rect(40, 300, 680, 850), 0.3)
    # the door frame of the open shed
    c.shape(rect(110, 370, 530, 730), None, line=8, lc=WOOD, wob=0)
    c.shape(rect(106, 366, 538, 738), None, line=2.5, wob=0)
    # hurdles, a net of balls, skipping ropes
    for x0 in (140, 200):
        c.line([(x0, 800), (x0, 560)], 5, PAPER, wob=0)
        c.line([(x0 + 150, 800), (x0 + 150, 560)], 5, PAPER, wob=0)
        c.shape(rect(x0 - 4, 560, 158, 24), RED, line=2.5, wob=0)
        c.shape(rect(x0 + 40, 560, 30, 24), PAPER, line=1.5, wob=0)
    for cx, cy, col in ((520, 520, PAPER), (566, 552, YELLOW), (500, 580, APRICOT), (560, 610, PAPER), (520, 640, TEAL)):
        c.shape(ell(cx, cy, 28), col, line=2.5, wob=0, shade=('r', .35))
    for k in range(6):
        c.line([(470 + k * 22, 480), (480 + k * 20, 670)], 1.4, INK, wob=0)
    for k in range(5):
        c.line([(470, 500 + k * 36), (600, 500 + k * 36)], 1.4, INK, wob=0)
    c.line([(460, 470), (610, 470)], 3, INK, wob=0)
    for k, col in enumerate((LEAF, BLUE)):
        c.line([(190 + k * 40, 420), (180 + k * 40, 500), (200 + k * 40, 520), (170 + k * 40, 540)], 3, col, smooth=True, wob=0)
        c.shape(rrect(184 + k * 40, 408, 12, 26, 4), WOOD, line=1.8, wob=0)
    c.shape(rect(130, 400, 500, 10), WOODSH, line=2, wob=0)
    # the empty rack (375,450 -> SVG 884)
    c.shape(rect(220, 900, 310, 14), WOOD, line=2.5, wob=0, shade=('b', .3))
    for x in (250, 500):
        c.shape(rect(x - 8, 864, 16, 40), WOOD, line=2, wob=0)
    c.shape(rect(130, 1000, 500, 90), '#2A201C', line=0, wob=0)
    c.shape(rrect(160, 960, 120, 60, 8), APRICOT, line=2.5, wob=0)   # a box of bean bags
    c.shape(ell(560, 1010, 40, 26), RED, line=2.5, wob=0, shade=('r', .3))


def shed_door(c):
    # 375,600 500x700 -> x 125..625, SVG 384..1084: a green plank door
    c.castsh(rect(125, 384, 500, 700), 10, 6)
    c.shape(rect(125, 384, 500, 700), '#3F7A4E', line=3, wob=0, shade=('r', .25), rim=True)
    for x in range(175, 625, 50):
        c.line([(x, 388), (x, 1080)], 2, '#2E5A3A', wob=0.6)
    c.shape([(140, 440), (610, 440), (610, 470), (140, 470)], '#4A8A5A', line=2.5, wob=0)
    c.shape([(140, 1000), (610, 1000), (610, 1030), (140, 1030)], '#4A8A5A', line=2.5, wob=0)
    c.line([(150, 990), (600, 480)], 4, '#2E5A3A', wob=0)
    # the medal sticker (375,780 -> SVG 554): a gold medal with four short ribbons marked 1 2 3 4
    c.shape(rrect(305, 494, 140, 120, 14), PAPER, line=2.5, wob=0)
    for k, col in enumerate((RED, YELLOW, LEAF, BLUE)):
        x = 330 + k * 30
        c.shape([(x - 11, 504), (x + 11, 504), (x + 11, 548), (x, 540), (x - 11, 548)], col, line=1.8, wob=0)
        c.text(x, 528, str(k + 1), 16, INK if col == YELLOW else PAPER)
    c.shape(ell(375, 578, 26), YELLOW, line=2.5, wob=0, shade=('r', .3))
    c.shape(star(375, 578, 14), None, line=2, lc=WOODSH, wob=0)
    # the metal plate with four round buttons (SVG 694)
    c.shape(rrect(185, 639, 380, 110, 12), STEEL, line=3, wob=0, shade=('b', .3))
    for x, col in BUTTONS:
        c.shape(ell(x, 694, 40), INK, line=0, wob=0, slip=False)
        c.shape(ell(x, 692, 36), col, line=2.5, wob=0, shade=('rb', .3))
        c.flat([(x - 18, 676), (x - 8, 670), (x - 14, 684)], PAPER, op=0.6, slip=False)
    # the hinges and a handle
    for y in (420, 1040):
        c.shape(rect(125, y, 50, 16), STEELD, line=2, wob=0)
    c.shape(rrect(570, 800, 20, 70, 6), STEELD, line=2.5, wob=0)


def baton_piece(c):
    # 375,450 240x50 -> x 255..495, SVG 859..909: the red-and-white relay baton on the rack
    c.castsh(rrect(262, 872, 226, 30, 14), 5, 5)
    c.shape(rrect(260, 870, 230, 30, 14), PAPER, line=2.5, wob=0, shade=('b', .35))
    for x in (280, 340, 400, 460):
        c.flat(rect(x, 870, 28, 30), RED)
    c.shape(rrect(260, 870, 230, 30, 14), None, line=2.5, wob=0)


# ------------------------------------------------------------------ s02_p05: the flower bed

POTS = (180, 310, 440, 570)


def bed_cu(c):
    sky(c, 40, 720, 700)
    c.glow(640, 380, 200, 160, LAMP, 0.5)
    # the sign on its stake (375,860 -> SVG 404..544), blank: the scene writes on it
    c.line([(375, 540), (375, 760)], 10, WOODSH, wob=0)
    c.castsh(rect(155, 404, 440, 140), -8, 6)
    c.shape(rrect(155, 404, 440, 140, 10), WOOD, line=3, wob=0, shade=('l', .25), rim=True)
    c.shape(rrect(170, 418, 410, 112, 6), '#E4C9A0', line=2, wob=0)
    # the raised bed and its dark soil with four pot places (SVG 854)
    c.shape(rect(60, 700, 630, 60), WOODSH, line=3, wob=0, rim=True)
    c.shape(rect(60, 760, 630, 200), '#3E2A20', line=3, wob=0)
    c.dotted(rect(60, 760, 630, 200), 0.4)
    for x in POTS:
        c.shape(ell(x, 920, 52, 14), '#2A1C16', line=2, wob=0)
    c.shape(rect(50, 950, 650, 40), WOOD, line=3, wob=0, shade=('l', .35), rim=True)
    # the paving in front (SVG 974..1114)
    c.shape(rect(40, 990, 680, 170), PAVE, line=3, wob=0)
    for x in range(40, 720, 90):
        c.line([(x, 990), (x - 20, 1160)], 1.5, INK, wob=0, op=0.5)
    c.line([(40, 1070), (720, 1070)], 1.5, INK, wob=0, op=0.5)


def pot(c, kind, cx, cy, lit=False):
    """A terracotta pot (120x170 box centred at cx, cy) with flower `kind` at the top."""
    if lit:
        c.glow(cx, cy - 20, 70, 90, LAMP, 0.45)
    c.line([(cx, cy + 20), (cx, cy - 38)], 4, LEAF, wob=0)
    c.shape([(cx, cy), (cx + 24, cy - 16), (cx + 6, cy + 4)], LEAF, line=2, wob=0)
    c.shape([(cx, cy - 12), (cx - 22, cy - 26), (cx - 6, cy - 6)], LEAF, line=2, wob=0)
    flower(c, kind, cx, cy - 50, 1.35, 2.5)
    c.shape([(cx - 44, cy + 16), (cx + 44, cy + 16), (cx + 34, cy + 80), (cx - 34, cy + 80)], BRICK, line=2.5, wob=0, shade=('l', .35), rim=True)
    c.shape(rect(cx - 48, cy + 10, 96, 16), '#C8664C', line=2.5, wob=0)


def pot_sel(c, cx, cy):
    c.glow(cx, cy + 40, 70, 40, YELLOW, 0.8)
    c.shape(ell(cx, cy + 40, 46, 14), '#3E2A20', line=3, lc=YELLOW, wob=0)
    c.shape(ell(cx, cy + 40, 34, 9), '#2A1C16', line=0, wob=0)


def bed_dark(c):
    # deep night shadow over the pots (375,450 620x460 -> x 65..685, SVG 654..1114), soft edges
    for k in range(6):
        m = k * 14
        c.flat(rrect(65 + m, 654 + m, 620 - 2 * m, 460 - 2 * m, 60), '#121830', op=0.22, slip=False)
    c.dotted(rrect(100, 690, 550, 390, 50), 0.5)


def shears_piece(c):
    # 375,290 200x80 -> x 275..475, SVG 1004..1084: green-handled secateurs on the paving
    c.castsh([(290, 1040), (460, 1030), (460, 1060), (290, 1070)], -4, 5)
    c.shape([(378, 1036), (470, 1018), (474, 1030), (384, 1048)], STEEL, line=2.5, wob=0, shade=('b', .3), rim=True)
    c.shape([(378, 1046), (462, 1052), (458, 1062), (376, 1056)], STEEL, line=2.5, wob=0)
    c.shape(ell(380, 1046, 8), STEELD, line=2, wob=0)
    c.shape([(372, 1040), (290, 1018), (282, 1032), (368, 1052)], LEAF, line=2.5, wob=0, shade=('l', .3))
    c.shape([(372, 1052), (296, 1068), (292, 1056), (366, 1044)], LEAF, line=2.5, wob=0, shade=('l', .3))
    c.line([(330, 1036), (334, 1054)], 2.5, '#B8B4B8', wob=0)


# ------------------------------------------------------------------ s02_p06: the back gate

def gate_cu(c):
    # the lane beyond the bars, dark
    c.fillrect(40, 300, 680, 850, '#1E2644')
    c.flat(rect(40, 300, 430, 300), NIGHT, slip=False)
    c.flat(rect(40, 600, 430, 120), '#243A34', slip=False)
    c.flat(rect(40, 720, 430, 440), '#3A4262', slip=False)
    c.glow(520, 420, 300, 260, LAMP, 0.35)
    # the iron bars (x 60..470)
    c.shape(rect(50, 380, 430, 16), INK, line=0, wob=0)
    c.shape(rect(50, 1040, 430, 16), INK, line=0, wob=0)
    for k in range(8):
        x = 76 + k * 55
        c.line([(x, 340), (x, 1100)], 10, INK, wob=0)
        c.line([(x + 3, 340), (x + 3, 1100)], 2, '#4A5468', wob=0)
        c.shape([(x - 10, 350), (x, 320), (x + 10, 350)], INK, line=0, wob=0)
    c.line([(50, 700), (480, 700)], 8, INK, wob=0)
    # the brick post on the right (x 480..705)
    c.shape(rect(478, 300, 250, 860), BRICK, line=3, wob=0, shade=('l', .35), rim=True)
    for k, y in enumerate(range(320, 1150, 30)):
        c.line([(480, y), (720, y)], 1.5, '#7E3526', wob=0)
        for x in range(480 + (k % 2) * 30, 720, 60):
            c.line([(x, y - 30), (x, y)], 1.5, '#7E3526', wob=0)
    # the grey box, drawn open (x 490..690, SVG 454..934)
    c.castsh(rect(490, 454, 200, 480), -8, 6)
    c.shape(rrect(490, 454, 200, 480, 8), STEEL, line=3, wob=0, rim=True)
    c.shape(rrect(504, 468, 172, 452, 6), '#4A5468', line=2.5, wob=0, shade=('l', .3))
    # the sticker (590,820 -> SVG 514): four switches up, down, down, up, and a lightning bolt
    c.shape(rrect(530, 469, 120, 90, 8), PAPER, line=2.2, wob=0)
    for k, up in enumerate((1, 0, 0, 1)):
        x = 548 + k * 20
        c.shape(rrect(x - 7, 482, 14, 34, 4), None, line=2, wob=0)
        c.flat(rrect(x - 5, 484 if up else 500, 10, 14, 3), INK, slip=False)
    c.shape([(596, 526), (586, 544), (594, 544), (588, 556), (604, 536), (596, 536), (602, 526)], YELLOW, line=1.6, wob=0)
    # the dark pilot LED (545,740 -> SVG 594), the gear window (SVG 714), the green button (SVG 904)
    c.shape(ell(545, 594, 12), '#2A3A2E', line=2.2, wob=0)
    c.shape(ell(590, 714, 74), STEELD, line=3, wob=0)
    c.shape(ell(590, 714, 70), '#1A2030', line=2.5, wob=0)
    c.flat([(548, 690), (566, 668), (572, 676), (556, 700)], PAPER, op=0.2, slip=False)
    c.shape(ell(590, 880, 50), STEELD, line=3, wob=0)
    c.shape(ell(590, 876, 43), LEAF, line=3, wob=0, shade=('rb', .3))
    c.flat([(566, 858), (580, 848), (574, 862)], PAPER, op=0.6, slip=False)


def chain_piece(c):
    # 270,600 440x380 -> x 50..490, SVG 544..924: the chain wound three times through the bars,
    # the open padlock hanging from it
    for k in range(3):
        y0 = 640 + k * 70
        pts = [(60, y0 + 10), (200, y0 - 20), (340, y0 + 16), (470, y0 - 12)]
        for i in range(len(pts) - 1):
            (x0, ya), (x1, yb) = pts[i], pts[i + 1]
            for j in range(9):
                t = (j + 0.5) / 9
                x, y = x0 + (x1 - x0) * t, ya + (yb - ya) * t
                if j % 2:
                    c.shape(ell(x, y, 9, 5), None, line=4, lc='#8E8A90', wob=0)
                    c.shape(ell(x, y, 9, 5), None, line=1.2, wob=0)
                else:
                    c.shape(ell(x, y, 9, 9), None, line=4, lc='#B8B4B8', wob=0)
                    c.shape(ell(x, y, 9, 9), None, line=1.2, wob=0)
    # the open padlock (hidden behind the closed one until that opens)
    c.line([(232, 780), (232, 720), (262, 704), (292, 720)], 8, '#B8B4B8', smooth=True, wob=0)
    c.shape(rrect(178, 770, 184, 150, 20), YELLOW, line=3, wob=0, shade=('l', .3), rim=True)
    for x in (195, 245, 295, 345):
        c.shape(rrect(x - 20, 818, 40, 56, 4), '#6F5A2A', line=2, wob=0)


def padlock_piece(c):
    # 270,520 220x240 -> x 160..380, SVG 694..934: the closed brass combination padlock
    c.line([(214, 780), (214, 730), (270, 700), (326, 730), (326, 780)], 12, '#B8B4B8', smooth=True, wob=0)
    c.line([(214, 780), (214, 730), (270, 700), (326, 730), (326, 780)], 2, INK, smooth=True, wob=0)
    c.castsh(rrect(164, 770, 212, 160, 22), -6, 4)
    c.shape(rrect(164, 770, 212, 160, 22), YELLOW, line=3, wob=0, shade=('l', .3), rim=True)
    # the crest stamped on its body
    c.shape([(256, 782), (284, 782), (284, 800), (270, 814), (256, 800)], None, line=2, lc='#8C6A2A', wob=0)
    c.line([(270, 788), (270, 808)], 1.6, '#8C6A2A', wob=0)
    for x in (195, 245, 295, 345):
        digit_window(c, x, 844, 44, 64, 5, '#2A2218')


def led_piece(c):
    c.glow(545, 594, 20, 20, LEAF, 0.9)
    c.shape(ell(545, 594, 10), '#9BE07A', line=2, wob=0)
    c.flat(ell(541, 590, 3), PAPER, slip=False)


def box_door(c):
    # 590,640 200x480 -> x 490..690, SVG 454..934: the box's grey door, a keyhole, a gate pictogram
    c.shape(rrect(490, 454, 200, 480, 8), STEEL, line=3, wob=0, shade=('l', .3), rim=True)
    c.shape(rrect(506, 470, 168, 448, 6), None, line=1.8, wob=0)
    c.shape(rrect(540, 520, 100, 84, 8), PAPER, line=2.2, wob=0)
    for k in range(5):
        c.line([(556 + k * 17, 540), (556 + k * 17, 590)], 3, INK, wob=0)
    c.line([(550, 548), (630, 548)], 2.5, INK, wob=0)
    c.shape(ell(640, 720, 16), YELLOW, line=2.5, wob=0)
    c.shape([(636, 716), (644, 716), (646, 732), (634, 732)], INK, line=0, wob=0)
    c.flat(ell(640, 714, 5), INK, slip=False)
    # lightning bolt warning
    c.shape([(590, 820), (574, 850), (588, 850), (578, 876), (606, 842), (592, 842), (602, 820)], YELLOW, line=2, wob=0)


# ------------------------------------------------------------------ fun_board: the gears

AXLES = (150, 300, 450, 600)
LINKS = {0: (1, 2), 1: (1, 2), 2: (2, 3), 3: (1, 3)}
ROD = (RED, YELLOW, TEAL, BLUE)


def fun_board(c):
    c.fillrect(40, 300, 680, 850, '#1A2030')
    c.glow(375, 720, 420, 380, LAMP, 0.35)
    c.shape(rrect(60, 360, 630, 720, 24), '#C9A24A', line=3, wob=0, shade=('r', .25), rim=True)
    c.shape(rrect(80, 380, 590, 680, 16), None, line=2, lc='#8C6A2A', wob=0)
    for x, y in ((90, 390), (660, 390), (90, 1050), (660, 1050)):
        c.shape(ell(x, y, 8), '#8C6A2A', line=2, wob=0)
    # the rods from every knob (SVG 914) to the two gears it turns (SVG 634)
    for k, (a, b) in LINKS.items():
        for j, g in enumerate((a, b)):
            off = (k - 1.5) * 11
            x0, x1 = AXLES[k] + off, AXLES[g] + off
            mid = 780 + k * 26
            c.line([(x0, 914), (x0, mid), (x1, mid), (x1, 700)], 4, ROD[k], wob=0)
            c.line([(x0, 914), (x0, mid), (x1, mid), (x1, 700)], 1, INK, wob=0, op=0.6)
    # the engraved up-arrow ticks (SVG 534) and the axle wells
    for x in AXLES:
        c.line([(x, 552), (x, 520)], 4, '#6F5222', wob=0)
        c.line([(x - 10, 530), (x, 518), (x + 10, 530)], 4, '#6F5222', wob=0)
        c.shape(ell(x, 634, 74), '#8C6A2A', line=2.5, wob=0)
        c.shape(ell(x, 634, 12), INK, line=0, wob=0)
    # the knobs (110 across, SVG 914)
    for k, x in enumerate(AXLES):
        c.shape(ell(x, 918, 48), '#6F5222', line=0, wob=0, slip=False)
        c.shape(ell(x, 914, 44), INK, line=3, wob=0)
        c.shape(ell(x, 914, 30), '#3A4254', line=2, wob=0)
        c.shape(ell(x, 914, 8), ROD[k], line=2, wob=0)
        for a in range(0, 360, 45):
            r = math.radians(a)
            c.line([(x + 36 * math.cos(r), 914 + 36 * math.sin(r)), (x + 42 * math.cos(r), 914 + 42 * math.sin(r))], 2.5, '#5A6274', wob=0)


def gear_pic(c):
    """The brass gear with a red arrow up (140x140 box, rotation 0)."""
    c.shape(gear(70, 70, 64, 12, 12), '#D9A33E', line=2.5, wob=0, shade=('r', .3))
    c.shape(ell(70, 70, 40), '#C08A2E', line=2, wob=0)
    c.shape(ell(70, 70, 10), INK, line=0, wob=0)
    c.shape([(70, 16), (90, 44), (78, 44), (78, 60), (62, 60), (62, 44), (50, 44)], RED, line=2.2, wob=0)


def gen():
    closeup('s02_p04', shed_inside, 's02_p04: inside the open sports shed, the empty rack', outdoor=True)
    cpiece('s02_p04_door', 375, 600, 500, 700, shed_door, 's02_p04_door: the green shed door, four buttons, the medal sticker', outdoor=True)
    cpiece('s02_p04_baton', 375, 450, 240, 50, baton_piece, 's02_p04_baton: the relay baton on the rack', outdoor=True)
    closeup('s02_p05', bed_cu, 's02_p05: the flower bed at night, four pot places, the blank sign', outdoor=True)
    for k in range(4):
        alone('s02_p05_pot%d' % k, 120, 170, lambda c, k=k: pot(c, k, 60, 92), 's02_p05_pot%d: a terracotta pot with its season flower' % k)
    alone('s02_p05_pot_sel', 120, 170, lambda c: pot_sel(c, 60, 92), 's02_p05_pot_sel: the pot lifted, a ring of soil glowing yellow')
    cpiece('s02_p05_done', 375, 480, 520, 180, lambda c: [pot(c, k, x, 861, lit=True) for k, x in enumerate(POTS)],
           's02_p05_done: the four pots in season order, every flower open', outdoor=True)
    cpiece('s02_p05_dark', 375, 450, 620, 460, bed_dark, 's02_p05_dark: deep night shadow over the pots', outdoor=True)
    cpiece('s02_p05_shears', 375, 290, 200, 80, shears_piece, 's02_p05_shears: green-handled secateurs on the paving', outdoor=True)
    closeup('s02_p06', gate_cu, 's02_p06: the back gate seen close, the grey box drawn open', outdoor=True)
    cpiece('s02_p06_chain', 270, 600, 440, 380, chain_piece, 's02_p06_chain: a heavy chain through the bars, an open padlock', outdoor=True)
    cpiece('s02_p06_padlock', 270, 520, 220, 240, padlock_piece, 's02_p06_padlock: the closed brass combination padlock', outdoor=True)
    cpiece('s02_p06_led', 545, 740, 40, 40, led_piece, 's02_p06_led: the pilot LED glowing green', outdoor=True)
    cpiece('s02_p06_box_door', 590, 640, 200, 480, box_door, "s02_p06_box_door: the grey box's door, a keyhole, a gate pictogram", outdoor=True)
    closeup('fun_board', fun_board, 'fun_board: the brass plate of the gate box, four axles, four knobs and their rods')
    alone('fun_board_gear', 140, 140, gear_pic, 'fun_board_gear: a brass gear, a red arrow pointing up')
