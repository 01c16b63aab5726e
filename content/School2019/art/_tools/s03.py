"""s03: the science lab at dusk, and its close-ups (the bench drawer, the lighter, the key cabinet)."""
from common import *
from s00 import drawer_open, drawer_front

TILE, TILED = '#55708A', '#3F5670'
PT = ['H................He', 'LiBe..........BCNOFNe', 'NaMg..........AlSiPSClAr',
      'KCaScTiVCrMnFeCoNiCuZnGaGeAsSeBrKr', 'RbSrYZrNbMoTcRuRhPdAgCdInSnSbTeIXe',
      'CsBaLaHfTaWReOsIrPtAuHgTlPbBiPoAtRn', 'FrRaAcRfDbSgBhHsMtDsRgCnNhFlMcLvTsOg']
LAN = ['CePrNdPmSmEuGdTbDyHoErTmYbLu', 'ThPaUNpPuAmCmBkCfEsFmMdNoLr']
RINGS = {'C': RED, 'O': YELLOW, 'P': LEAF, 'Y': '#4F86C6'}


def split(row):
    """'LiBe..B' -> ['Li', 'Be', '.', ...]: a capital starts a symbol, a dot is an empty cell."""
    out = []
    for ch in row:
        if ch == '.' or ch.isupper():
            out.append(ch)
        else:
            out[-1] += ch
    return out


def cells():
    res = []
    for r, row in enumerate(PT):
        syms = split(row)
        if len(syms) < 18:  # rows 1..3: the gap in the middle
            if r == 0:
                syms = ['H'] + ['.'] * 16 + ['He']
            else:
                syms = syms[:2] + ['.'] * 10 + syms[-6:]
        for col, s in enumerate(syms):
            if s != '.':
                res.append((r, col, s))
    for r, row in enumerate(LAN):
        for k, s in enumerate(split(row)):
            res.append((7.4 + r, 3 + k, s))
    return res


def group_colour(r, col):
    if r >= 7:
        return '#F2D6C8'
    if col <= 1:
        return '#F6C9A0' if col == 0 else '#F7DE8A'
    if col >= 12:
        return '#C9E4D6' if col < 17 else '#C9D6EE'
    return '#E6DCEC'


def periodic_table(c):
    x0, y0, w, h = 75, 174, 600, 300
    c.castsh(rect(x0, y0, w, h), 8, 8)
    c.shape(rect(x0, y0, w, h), PAPER, line=3, wob=0, shade=('r', .15))
    cw, ch = 32, 29
    gx, gy = x0 + (w - 18 * cw) / 2, y0 + 8
    for r, col, s in cells():
        x, y = gx + col * cw, gy + r * ch
        c.shape(rect(x + 1, y + 1, cw - 2, ch - 2), group_colour(r, col), line=1.3, wob=0)
        c.text(x + cw / 2, y + ch / 2 + 5, s, 13 if len(s) < 2 else 12, INK)
    for r, col, s in cells():
        x, y = gx + col * cw, gy + r * ch
        if s in RINGS and r < 7:
            c.shape(ell(x + cw / 2, y + ch / 2, 17), None, line=5, lc=RINGS[s], wob=0)
            c.shape(ell(x + cw / 2, y + ch / 2, 20), None, line=1.2, wob=0)
    c.shape(ell(x0 + 10, y0 + 8, 4), RED, line=1.2, wob=0)
    c.shape(ell(x0 + w - 10, y0 + 8, 4), RED, line=1.2, wob=0)


def shell(c):
    c.fillrect(0, 0, 750, 1334, DUSK)
    c.shape(rect(-10, -10, 770, 160), '#2C365A', line=3, wob=0)
    c.shape(rect(-10, 150, 770, 700), TILE, line=0, wob=0)
    for x in range(0, 750, 40):
        c.line([(x, 150), (x, 850)], 1.2, TILED, wob=0)
    for y in range(150, 850, 40):
        c.line([(0, y), (750, y)], 1.2, TILED, wob=0)
    c.dotted(rect(380, 150, 370, 700), 0.25)
    c.shape(rect(-10, 700, 770, 150), TEAL, line=2.5, wob=0, shade=('b', .4))
    for x in range(0, 750, 40):
        c.line([(x, 700), (x, 850)], 1.2, '#1F6F66', wob=0)
    # the window at the top left: the last violet light, and its shafts
    c.shape(rect(2, 180, 62, 300), WOODSH, line=3, wob=0)
    c.flat(rect(8, 186, 50, 288), VIOLET, slip=False)
    c.flat(rect(8, 380, 50, 60), APRICOT, op=0.7, slip=False)
    c.line([(33, 186), (33, 474)], 3, WOODSH, wob=0)
    c.flat([(60, 200), (64, 480), (420, 1000), (300, 700)], VIOLET, op=0.14, slip=False)
    # floor
    c.shape(rect(-10, 850, 770, 500), '#37425E', line=3, wob=0)
    for k in range(10):
        y = 860 + k * k * 7
        c.line([(0, y), (750, y)], 1.3, INK, wob=0, op=0.3)
    for i in range(-8, 20):
        c.line([(i * 50, 850), (375 + (i * 50 - 375) * 2.6, 1334)], 1.3, INK, wob=0, op=0.3)


def key_cabinet(c):
    # x 30..150, SVG 529..699
    c.castsh(rect(30, 529, 120, 170), 8, 6)
    c.shape(rrect(30, 529, 120, 170, 6), STEEL, line=3, wob=0, shade=('r', .3), rim=True)
    c.shape(rrect(40, 540, 100, 148, 4), None, line=1.8, wob=0)
    key(c, 80, 586, ang=90, s=0.45, col=PAPER, lw=2)
    for x in (58, 76, 94, 112):
        c.shape(rrect(x - 7, 642, 14, 20, 2), INK, line=1.4, wob=0)
    c.shape(ell(128, 612, 5), YELLOW, line=1.5, wob=0)


def skeleton(c):
    # Mr Bones, x 640..740, SVG 474..834, on his stand
    cx = 690
    c.line([(cx, 490), (cx, 820)], 4, STEELD, wob=0)
    c.shape([(650, 820), (730, 820), (740, 834), (640, 834)], STEELD, line=2.5, wob=0)
    c.shape(ell(cx, 510, 22, 26), PAPER, line=2.5, wob=0, shade=('r', .3))
    c.flat(ell(cx - 8, 508, 6, 7), INK, slip=False)
    c.flat(ell(cx + 8, 508, 6, 7), INK, slip=False)
    c.flat([(cx - 2, 520), (cx + 2, 520), (cx, 526)], INK, slip=False)
    for k in range(4):
        c.line([(cx - 9 + k * 6, 532), (cx - 9 + k * 6, 538)], 1.6, wob=0)
    c.shape(rrect(cx - 10, 536, 20, 10, 3), PAPER, line=2, wob=0)
    c.line([(cx, 546), (cx, 690)], 5, PAPER, wob=0)
    c.line([(cx, 546), (cx, 690)], 1.4, wob=0, dash='4 3')
    for k in range(5):
        y = 566 + k * 18
        c.line([(cx - 4, y), (cx - 26 + k, y + 10), (cx - 28 + k, y + 18)], 3.5, PAPER, smooth=True, wob=0)
        c.line([(cx + 4, y), (cx + 26 - k, y + 10), (cx + 28 - k, y + 18)], 3.5, PAPER, smooth=True, wob=0)
    c.shape([(cx - 22, 690), (cx + 22, 690), (cx + 16, 716), (cx - 16, 716)], PAPER, line=2.5, wob=0)
    for s in (-1, 1):
        c.line([(cx + s * 20, 554), (cx + s * 34, 620), (cx + s * 40, 690)], 4, PAPER, wob=0)
        c.shape(ell(cx + s * 42, 700, 7, 9), PAPER, line=1.8, wob=0)
        c.line([(cx + s * 12, 714), (cx + s * 16, 770), (cx + s * 18, 812)], 4.5, PAPER, wob=0)
        c.shape(ell(cx + s * 22, 816, 10, 5), PAPER, line=1.8, wob=0)
    # a party hat someone left on him
    c.shape([(cx - 12, 488), (cx + 12, 488), (cx + 4, 456)], RED, line=2, wob=0)
    c.flat(ell(cx + 4, 454, 3), YELLOW, slip=False)


def teacher_bench(c):
    # x 60..400, SVG 844..1064; black top, wood cabinets, the drawer
    c.castsh(rect(60, 860, 340, 210), 12, 8)
    c.shape(rect(52, 844, 356, 30), BOARDD, line=3, wob=0, rim=True)
    c.shape(rect(64, 874, 332, 190), WOOD, line=3, wob=0, shade=('r', .3))
    c.shape(rect(84, 890, 140, 44), WOOD, line=2.5, wob=0)
    c.shape(rrect(136, 918, 36, 9, 3), YELLOW, line=2, wob=0)
    for x, col in ((102, RED), (126, YELLOW), (150, LEAF), (174, '#4F86C6')):
        c.flat(ell(x, 882, 4), col, slip=False)
    c.shape(rect(244, 890, 136, 160), WOOD, line=2.5, wob=0)
    c.shape(rect(84, 948, 140, 102), WOOD, line=2.5, wob=0)
    # on the bench: goggles, a beaker, a rack of test tubes
    c.shape(rrect(280, 812, 44, 32, 5), PAPER, line=2.5, wob=0, shade=('r', .3))
    c.flat(rect(282, 826, 40, 16), TEALL, op=0.8)
    c.shape(rect(120, 828, 90, 16), WOOD, line=2, wob=0)
    for k, col in enumerate((RED, TEALL, YELLOW, LEAF)):
        c.shape(rrect(128 + k * 20, 792, 12, 44, 6), col, line=1.8, wob=0)
    c.shape(ell(346, 836, 20, 6), '#7A8499', line=2, wob=0)
    c.line([(326, 836), (366, 836)], 2, wob=0)


def side_bench(c):
    # the bench under the burner (x 410..750, top at SVG 934)
    c.castsh(rect(410, 950, 340, 200), 10, 6)
    c.shape(rect(402, 934, 360, 28), BOARDD, line=3, wob=0, rim=True)
    c.shape(rect(414, 962, 340, 200), WOOD, line=3, wob=0, shade=('r', .35))
    for x in (434, 594):
        c.shape(rect(x, 980, 140, 160), WOOD, line=2.5, wob=0)
        c.shape(rrect(x + 60, 1000, 24, 8, 3), YELLOW, line=2, wob=0)
    # a gas tap on the bench's edge and the hose to the burner
    c.shape(rect(604, 912, 18, 22), YELLOW, line=2, wob=0)
    c.line([(612, 914), (600, 890), (560, 920), (524, 928)], 5, '#E07B39', smooth=True, wob=0)
    # a flask and a jar at the far end
    c.shape([(676, 860), (690, 860), (690, 884), (712, 930), (654, 930), (676, 884)], TEALL, line=2.5, wob=0, shade=('r', .3))


def burner(c):
    # the tripod and Bunsen burner, box 440..600, SVG 794..934; the nozzle top at SVG 830
    c.shape(ell(520, 926, 34, 8), STEELD, line=2.5, wob=0)
    c.shape(rect(510, 832, 20, 92), STEEL, line=2.5, wob=0, shade=('r', .4))
    c.shape(rect(506, 872, 28, 12), STEELD, line=2, wob=0)
    for x0, x1 in ((448, 462), (592, 578)):
        c.line([(x0, 932), (x1, 816)], 4, '#4A4F5A', wob=0)
    c.shape(rect(446, 806, 148, 12), '#4A4F5A', line=2.5, wob=0)
    c.shape(rect(470, 796, 100, 10), STEEL, line=1.8, wob=0)  # the gauze


def card_stand(c):
    # the clip stand and the blank card (430..610, SVG 644..744)
    c.line([(628, 930), (628, 640)], 4, STEELD, wob=0)
    c.line([(628, 650), (600, 650)], 3, STEELD, wob=0)
    c.shape(rect(596, 640, 20, 20), STEEL, line=2, wob=0)
    c.castsh(rect(432, 646, 176, 96), 6, 5)
    c.shape(rect(432, 646, 176, 96), PAPER, line=2.5, wob=0, shade=('rb', .15))


def card_digits(c):
    c.text(470, 716, '4', 50, '#7A4A22')
    c.text(510, 716, '0', 50, '#7A4A22')
    c.text(550, 716, '7', 50, '#7A4A22')
    c.text(590, 716, '2', 50, '#7A4A22', op=0.95)
    # the little key pictogram
    c.shape(ell(452, 660, 6), None, line=2.5, lc='#7A4A22', wob=0)
    c.line([(458, 660), (478, 660), (478, 666)], 2.5, '#7A4A22', wob=0)
    c.line([(472, 660), (472, 665)], 2.5, '#7A4A22', wob=0)
    c.flat(ell(520, 736, 60, 6), '#7A4A22', op=0.15, slip=False)


def wall_things(c):
    # a shelf of jars and a potted cactus on the tiles, a round goggles sign, a fire blanket box
    c.shape(rect(190, 600, 230, 12), WOOD, line=2.5, wob=0, rim=True)
    for k, (col, h) in enumerate(((TEALL, 40), (YELLOW, 30), (BRICK, 46), (LEAF, 34), (PAPER, 38))):
        x = 206 + k * 38
        c.shape(rrect(x, 600 - h, 26, h, 5), col, line=2, wob=0, shade=('r', .35))
        c.shape(rect(x - 2, 596 - h, 30, 7), STEELD, line=1.5, wob=0)
    c.shape(ell(270, 520, 30), '#4F86C6', line=2.5, wob=0, rim=True)
    c.shape(ell(258, 520, 9), PAPER, line=2, wob=0)
    c.shape(ell(282, 520, 9), PAPER, line=2, wob=0)
    c.line([(267, 520), (273, 520)], 2.5, PAPER, wob=0)
    c.shape(rrect(330, 494, 70, 70, 6), RED, line=2.5, wob=0, shade=('r', .3))
    c.line([(344, 528), (386, 528)], 3, PAPER, wob=0)
    c.line([(365, 508), (365, 550)], 3, PAPER, wob=0)
    # the window's violet falling on the benches and the floor
    c.flat([(60, 860), (240, 860), (330, 1000), (120, 1000)], VIOLET, op=0.18, slip=False)


def lab(c):
    shell(c)
    periodic_table(c)
    wall_things(c)
    key_cabinet(c)
    skeleton(c)
    side_bench(c)
    card_stand(c)
    burner(c)
    teacher_bench(c)
    # a stool in front
    c.shape(ell(470, 1110, 50, 12), WOODSH, line=2.5, wob=0)
    for x0, x1 in ((430, 420), (510, 520)):
        c.line([(x0, 1116), (x1, 1240)], 5, STEELD, wob=0)


def flame(c):
    """The flame, drawn in its own 50x80 box: it is shown at 50x80 and 70x120."""
    c.glow(25, 52, 25, 30, APRICOT, 0.7)
    c.shape([(25, 4), (34, 24), (42, 44), (40, 62), (32, 74), (18, 74), (10, 62), (8, 44), (16, 24)], APRICOT, line=2, smooth=True, wob=0)
    c.shape([(25, 24), (31, 40), (33, 54), (28, 68), (22, 68), (17, 54), (19, 40)], YELLOW, line=0, smooth=True, wob=0, slip=False)
    c.shape([(25, 42), (29, 54), (27, 66), (23, 66), (21, 54)], LAMP, line=0, smooth=True, wob=0, slip=False)


# ------------------------------------------------------------------ close-ups

def bench_front(c):
    c.fillrect(40, 300, 680, 850, TILE)
    for x in range(40, 720, 40):
        c.line([(x, 300), (x, 600)], 1.2, TILED, wob=0)
    for y in range(300, 600, 40):
        c.line([(40, y), (720, y)], 1.2, TILED, wob=0)
    c.dotted(rect(40, 300, 680, 300), 0.2)
    # the black bench top with goggles and a beaker (560,860 -> SVG 474)
    c.shape(rect(30, 560, 700, 50), BOARDD, line=3, wob=0, rim=True)
    c.shape([(480, 470), (640, 470), (650, 520), (470, 520)], PAPER, line=2.5, wob=0, shade=('r', .3))
    c.flat(rect(488, 478, 60, 34), TEALL, op=0.8)
    c.flat(rect(570, 478, 60, 34), TEALL, op=0.8)
    c.line([(470, 490), (440, 470), (430, 520)], 3, INK, smooth=True, wob=0)
    c.line([(650, 490), (680, 470), (690, 520)], 3, INK, smooth=True, wob=0)
    c.shape([(560, 440), (620, 440), (626, 560), (554, 560)], None, line=2.5, wob=0)
    c.shape([(558, 500), (622, 500), (626, 560), (554, 560)], TEALL, line=0, wob=0, op=0.6)
    c.shape([(140, 430), (172, 430), (172, 480), (214, 560), (98, 560), (140, 480)], PAPER, line=2.5, wob=0, shade=('r', .3))
    c.shape([(122, 516), (190, 516), (212, 556), (100, 556)], TEALL, line=0, wob=0)
    c.shape(rect(134, 420, 44, 12), WOOD, line=2, wob=0)
    # the bench body and its edge with four coloured dots (x 195..555, SVG 644)
    c.shape(rect(30, 610, 700, 540), WOOD, line=3, wob=0, shade=('r', .2))
    c.shape(rect(30, 610, 700, 66), WOODSH, line=2.5, wob=0)
    for x, col in zip((195, 315, 435, 555), (RED, YELLOW, LEAF, '#4F86C6')):
        c.shape(ell(x, 644, 20), col, line=2.5, wob=0)
    drawer_open(c)
    # a phone pictogram on the tray's bottom
    c.shape(rrect(250, 770, 40, 64, 6), None, line=3, lc=WOODSH, wob=0)
    c.shape(ell(270, 824, 3), WOODSH, line=0, wob=0)
    # the bench's cupboards below, a gas tap and a bin for broken glass
    c.shape(rect(30, 930, 700, 220), WOODSH, line=0, wob=0, shade=('all', 1))
    for x in (70, 390):
        c.shape(rect(x, 950, 290, 190), WOOD, line=2.5, wob=0, rim=True)
        c.shape(rrect(x + 125, 980, 40, 10, 4), YELLOW, line=2, wob=0)


def lighter_piece(c):
    # 300,500 80x120 -> x 260..340, SVG 774..894: the chrome lighter standing shut
    c.castsh(rrect(268, 800, 64, 90, 8), 5, 3)
    c.shape(rrect(266, 800, 68, 90, 8), STEEL, line=2.5, wob=0, shade=('r', .4))
    c.shape(rrect(266, 778, 68, 26, 6), STEEL, line=2.5, wob=0, shade=('r', .4))
    c.line([(268, 804), (332, 804)], 2, wob=0)
    c.flat([(274, 812), (280, 812), (280, 880), (274, 880)], PAPER, op=0.8, slip=False)
    c.line([(300, 860), (306, 846), (300, 836), (312, 848), (308, 862)], 2, APRICOT, wob=0)


def phone_piece(c):
    # 460,500 100x160 -> x 410..510, SVG 754..914: my phone, screen dark
    c.castsh(rrect(418, 760, 86, 148, 12), 5, 3)
    c.shape(rrect(416, 760, 86, 148, 12), '#4F86C6', line=2.5, wob=0, shade=('r', .3))
    c.shape(rrect(424, 772, 70, 120, 6), '#1B2230', line=2, wob=0)
    c.flat([(432, 780), (444, 780), (430, 830), (428, 830)], PAPER, op=0.25, slip=False)
    c.shape(star(486, 900, 5), YELLOW, line=1, wob=0)


def zippo_cu(c):
    # the lighter on the black bench, lid flipped open to the left
    c.fillrect(40, 300, 680, 850, TILE)
    for x in range(40, 720, 40):
        c.line([(x, 300), (x, 900)], 1.2, TILED, wob=0)
    for y in range(300, 900, 40):
        c.line([(40, y), (720, y)], 1.2, TILED, wob=0)
    c.dotted(rect(380, 300, 340, 600), 0.25)
    c.shape(rect(30, 900, 700, 260), BOARDD, line=3, wob=0, shade=('b', .5), rim=True)
    c.castsh(rrect(245, 644, 260, 380, 22), 16, 10)
    # the lid, hinged at the body's left edge, swung open and down
    # the lid flipped open about its hinge at the body's top left corner: it stands beside the chimney
    c.shape(rrect(112, 396, 130, 252, 18), STEEL, line=3, wob=0, shade=('l', .35), rim=True)
    c.shape(rrect(126, 410, 102, 224, 12), None, line=1.6, lc=STEELD, wob=0)
    c.flat([(212, 420), (224, 420), (224, 620), (212, 620)], PAPER, op=0.6, slip=False)
    c.shape(rrect(232, 620, 26, 40, 6), STEELD, line=2.5, wob=0)
    # the chimney (SVG ~520..644) with its holes and the wick (400,800 -> SVG 534)
    c.shape(rrect(290, 510, 190, 140, 8), STEEL, line=3, wob=0, shade=('r', .4))
    for r in range(3):
        for k in range(4):
            c.shape(ell(372 + k * 28, 548 + r * 30, 7), INK, line=0, wob=0, slip=False)
    c.shape(rrect(392, 500, 16, 40, 6), '#E4DCC6', line=2, wob=0)
    c.flat(rect(392, 500, 16, 10), INK, op=0.6, slip=False)
    # the ridged striker wheel (330,760 -> SVG 574)
    c.shape(ell(330, 574, 40), STEELD, line=3, wob=0)
    for a in range(0, 360, 20):
        r = math.radians(a)
        c.line([(330 + 28 * math.cos(r), 574 + 28 * math.sin(r)), (330 + 38 * math.cos(r), 574 + 38 * math.sin(r))], 2.5, wob=0)
    c.shape(ell(330, 574, 12), STEEL, line=2, wob=0)
    # the body (375,500 -> x 245..505, SVG 644..1024) with a flame engraving
    c.shape(rrect(245, 644, 260, 380, 22), STEEL, line=3, wob=0, shade=('r', .3), rim=True)
    c.line([(250, 660), (500, 660)], 2.5, wob=0)
    c.flat([(270, 680), (290, 680), (290, 1000), (270, 1000)], PAPER, op=0.7, slip=False)
    c.line([(375, 920), (345, 880), (352, 830), (375, 790), (382, 840), (400, 820), (408, 870), (400, 910), (375, 920)], 3, STEELD, smooth=True, wob=0)
    c.line([(375, 900), (366, 870), (380, 850), (388, 880), (375, 900)], 2.5, STEELD, smooth=True, wob=0)


def cabinet_inside(c, wallpaper=False):
    """The open key box: a hook board against the wall, the middle hook (375,720 -> SVG 614) free."""
    if wallpaper:
        c.fillrect(40, 300, 680, 850, '#8C6A5A')
        for x in range(40, 720, 36):
            c.fillrect(x, 300, 14, 850, '#9C7A66')
        c.dotted(rect(40, 300, 680, 850), 0.2)
    else:
        c.fillrect(40, 300, 680, 850, TILE)
        for x in range(40, 720, 40):
            c.line([(x, 300), (x, 1150)], 1.2, TILED, wob=0)
        for y in range(300, 1150, 40):
            c.line([(40, y), (720, y)], 1.2, TILED, wob=0)
        c.dotted(rect(40, 300, 680, 850), 0.2)
    c.castsh(rect(150, 440, 450, 590), 10, 8)
    c.shape(rect(150, 440, 450, 590), STEELD, line=3, wob=0)
    c.shape(rect(165, 454, 420, 560), WOOD if wallpaper else '#C9B79C', line=2.5, wob=0, shade=('r', .25))
    for x in (245, 375, 505):
        c.shape(ell(x, 614, 7), STEEL, line=2, wob=0)
    if wallpaper:
        # Mr Pike's big ring of keys (left) and his bicycle key (right)
        c.shape(ell(245, 680, 42), None, line=4, lc=STEEL, wob=0)
        c.shape(ell(245, 680, 42), None, line=1.4, wob=0)
        for k, a in enumerate((200, 240, 280, 320, 160)):
            r = math.radians(a)
            key(c, 245 + 42 * math.cos(r) * -1, 680 + 42 * math.sin(r) * -1 + 20, ang=60 + k * 15, s=0.8, col=(YELLOW, STEEL, YELLOW, STEEL, '#B58A2E')[k], lw=2)
        hook_key(c, 525, STEEL, '#4F86C6')
    else:
        hook_key(c, 245, STEEL)
        hook_key(c, 525, YELLOW)
    c.shape(rect(190, 880, 370, 110), WOOD if wallpaper else '#C9B79C', line=0, wob=0, shade=('all', 1))


def keybox_door(c):
    # 375,600 420x560 -> x 165..585, SVG 454..1014: grey door, key pictogram (SVG 634), windows (SVG 914)
    c.castsh(rect(165, 454, 420, 560), 10, 8)
    c.shape(rrect(165, 454, 420, 560, 8), STEEL, line=3, wob=0, shade=('r', .25), rim=True)
    c.shape(rrect(185, 474, 380, 520, 6), None, line=1.8, wob=0)
    c.shape(ell(375, 634, 70), PAPER, line=2.5, wob=0, shade=('rb', .2))
    c.shape(ell(340, 634, 22), None, line=6, wob=0)
    c.line([(362, 634), (420, 634), (420, 654)], 6, wob=0)
    c.line([(400, 634), (400, 650)], 6, wob=0)
    c.shape(rrect(225, 866, 300, 96, 10), STEELD, line=2.5, wob=0)
    for x in (270, 340, 410, 480):
        digit_window(c, x, 914, 56, 76)
    for y in (500, 960):
        c.shape(rect(165, y, 12, 34), STEELD, line=1.5, wob=0)


def hook_key(c, x, col, tagc=None, tagpic=None):
    """A key hanging by its bow on the hook at (x, SVG 614), an optional tag hanging beside it."""
    c.shape(ell(x, 614, 7), STEEL, line=2, wob=0)
    if tagc:
        c.line([(x - 8, 640), (x - 22, 652)], 1.8, wob=0)
        c.shape([(x - 22, 648), (x - 8, 664), (x - 10, 696), (x - 26, 712), (x - 38, 690), (x - 36, 662)], tagc, line=2.5, wob=0, shade=('r', .3))
        if tagpic:
            tagpic(x - 23, 682)
    key(c, x, 634, ang=90, s=1.4, col=col, lw=2.5)


def garden_key_piece(c):
    # 375,640 80x160 -> x 335..415, SVG 614..774: the steel key with its green leaf tag on the hook
    hook_key(c, 375, STEEL, LEAF, lambda x, y: c.line([(x - 6, y + 12), (x + 6, y - 12)], 1.8, PAPER, wob=0))


def gen():
    room('s03', lab, 's03: the science lab at dusk, the burner unlit, the card blank')
    alone('flame', 50, 80, flame, 'flame: the lighter and Bunsen flame, a simple shape that scales')
    piece('s03_card_digits', 520, 640, 180, 100, card_digits, 's03_card_digits: scorched brown digits 4 0 7 2 and a little key on the card')
    closeup('s03_p05', bench_front, "s03_p05: the teacher's bench, four coloured dots, the drawer pulled open")
    cpiece('s03_p05_lighter', 300, 500, 80, 120, lighter_piece, "s03_p05_lighter: the science teacher's chrome lighter")
    cpiece('s03_p05_phone', 460, 500, 100, 160, phone_piece, 's03_p05_phone: my phone, screen dark')
    closeup('s03_p05_zippo_use', zippo_cu, 's03_p05_zippo_use: the lighter open on the black bench, the striker wheel')
    closeup('s03_p04', cabinet_inside, "s03_p04: the lab's key cabinet open, the middle hook free")
    cpiece('keybox_door', 375, 600, 420, 560, keybox_door, 'keybox_door: a grey key box door, a key pictogram, four digit windows')
    cpiece('s03_p04_key', 375, 640, 80, 160, garden_key_piece, 's03_p04_key: the steel key with the green leaf tag')
