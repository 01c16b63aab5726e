"""s01: the main hall (cold until the great lantern burns), its pieces."""
from common import *

RING = (375, 234, 236, 62)  # the painted zodiac ring on the ceiling (SVG space)
ANIMALS = ['rat', 'ox', 'tiger', 'rabbit', 'dragon', 'snake', 'horse', 'goat', 'monkey', 'rooster', 'dog', 'pig']
HALLWALL = mix(WOOD, NIGHT, 0.35)


def ceiling(c):
    c.fill(rect(-5, -5, 760, 340), mix(WOODSH, NIGHT, 0.3))
    # coffers
    for j, y in enumerate((150, 230)):
        for i in range(8):
            x = -20 + i * 100
            c.blk(rect(x + 6, y + 6, 88, 70, 4), mix(JADE, NIGHT, 0.45), lw=3, shade=0.25, sdir='b')
            c.blk(ell(x + 50, y + 41, 18, 14), mix(GOLD, NIGHT, 0.5), lw=2, shade=0)
    c.blk(rect(-10, 306, 770, 26), CINSH, lw=4, shade=0)
    # the round painted panel carrying the ring (dark)
    cx, cy, rx, ry = RING
    c.blk(ell(cx, cy, rx + 20, ry + 16), mix(WOODSH, NIGHT, 0.5), lw=4, shade=0)
    ring(c, lit=False)


def ring(c, lit):
    cx, cy, rx, ry = RING
    base = mix(NIGHT, INK, 0.3) if not lit else mix(CIN, GOLD, 0.1)
    c.blk(ell(cx, cy, rx + 12, ry + 10), base, lw=3, shade=0)
    c.blk(ell(cx, cy, rx - 38, ry - 24), mix(WOODSH, NIGHT, 0.4) if not lit else GOLD, lw=3, shade=0)
    if lit:
        # a sun in the middle and the clockwise arrow from the rat
        for k in range(12):
            a = k * math.pi / 6
            c.line([(cx + math.cos(a) * 40, cy + math.sin(a) * 12), (cx + math.cos(a) * 70, cy + math.sin(a) * 22)], CIN, 3)
        c.blk(ell(cx, cy, 34, 14), YELLOW, lw=2, shade=0)
    for i, name in enumerate(ANIMALS):
        a = -math.pi / 2 + i * math.pi / 6
        x, y = cx + math.cos(a) * (rx - 14), cy + math.sin(a) * (ry - 8)
        if lit:
            c.blk(ell(x, y, 24, 19), PAPER, lw=2, shade=0)
            animal_relief(c, x, y + 1, 36, name, col=GOLD if i % 2 else VERM, lw=1.4)
        else:
            c.fill(ell(x + 3, y + 2, 22, 17), mix(NIGHT, SLATE, 0.3))
    if lit:
        # arrow, clockwise from the rat at the top
        pts = [(cx + math.cos(-math.pi / 2 + t * 0.09) * (rx - 60), cy + math.sin(-math.pi / 2 + t * 0.09) * (ry - 36)) for t in range(-2, 12)]
        c.line(pts, INK, 6, smooth=True)
        c.line(pts, CIN, 3, smooth=True)
        x1, y1 = pts[-1]
        c.blk(poly([(x1 + 12, y1 + 4), (x1 - 6, y1 - 6), (x1 - 2, y1 + 10)]), CIN, lw=2, shade=0)


def walls(c):
    c.blk(rect(-10, 330, 770, 590), HALLWALL, lw=4, shade=0, grain=6, gdir='v')
    for x in range(0, 760, 75):
        c.line([(x, 334), (x, 916)], mix(WOODSH, INK, 0.3), 2, op=0.8)
    # snow light from the open doors behind the player, top left
    c.flat(poly([(-10, 330), (300, 330), (120, 920), (-10, 920)]), mix(SNOWSH, NIGHT, 0.5), op=0.18, slip=False)
    # floor: dark stone tiles
    c.blk(rect(-10, 910, 770, 430), mix(SLATE, INK, 0.45), lw=4, shade=0)
    for i in range(-8, 16):
        c.line([(375 + i * 42, 910), (375 + i * 120, 1340)], INK, 2, op=0.55)
    for y in (950, 1010, 1100, 1220):
        c.line([(-10, y), (760, y)], INK, 2, op=0.5)
    c.flat(poly([(-10, 910), (260, 910), (80, 1340), (-10, 1340)]), SNOWSH, op=0.1, slip=False)
    c.soft(rect(-10, 906, 770, 20), INK, 0.5, 8)
    # pillars: the winch pillar left of the altar, and the frame of the hall
    for x0, x1 in ((-10, 22), (208, 262), (728, 760)):
        c.blk(rect(x0, 320, x1 - x0, 600), CIN, lw=4, shade=0.4, shcol=CINSH)
        c.blk(rect(x0 - 6, 890, x1 - x0 + 12, 26, 3), SLATE, lw=3, shade=0.3)
    # rope from the winch up the pillar to the pulley and across to the lantern's place
    c.line([(246, 620), (246, 318), (375, 314), (375, 449)], INK, 4)
    c.line([(246, 620), (246, 318), (375, 314), (375, 449)], mix(GOLD, WOOD, 0.5), 2)
    c.blk(ell(375, 312, 9), BRONZE, lw=2, shade=0)
    c.blk(ell(246, 318, 7), BRONZE, lw=2, shade=0)


def winch(c):
    # the winch drum on the pillar, its square socket empty
    c.blk(rect(214, 600, 52, 44, 4), WOOD, lw=3, shade=0.3, grain=2)
    c.blk(ell(240, 622, 20, 18), BRONZE, lw=3, shade=0.3)
    c.fill(rectc(243, 624, 10, 10), INK)
    for y in (606, 614, 630, 638):
        c.line([(220, y), (262, y)], mix(GOLD, WOOD, 0.5), 2)


def altar(c):
    # the stone dais
    c.blk(rect(200, 866, 350, 46, 3), mix(SLATE, PAPER, 0.2), lw=4, shade=0.25)
    # the tablet and its stand, candlesticks
    c.blk(rect(344, 600, 62, 112, 6), mix(WOODSH, INK, 0.2), lw=3, shade=0.3)
    c.blk(rect(350, 608, 50, 96, 4), GOLDSH, lw=2, shade=0)
    cloud(c, 375, 630, 8, GOLD, 1.4)
    c.blk(rect(330, 706, 90, 16, 3), WOOD, lw=3, shade=0.2)
    for x in (268, 482):
        c.blk(rect(x - 6, 672, 12, 48), BRONZE, lw=2, shade=0.3)
        c.blk(ell(x, 720, 16, 5), BRONZE, lw=2, shade=0)
        c.blk(rect(x - 5, 648, 10, 26, 2), CIN, lw=2, shade=0)
    # incense bowl
    c.blk(poly([(350, 706), (400, 706), (394, 690), (356, 690)]), BRONZE, lw=2, shade=0.3)
    # the altar table: carved front, drawer with a keyhole
    c.soft(rect(240, 726, 290, 150), INK, 0.4, 8)
    c.blk(rect(232, 716, 286, 20, 4), WOOD, lw=4, shade=0.2, grain=1)
    c.blk(rect(242, 734, 266, 134), CIN, lw=4, shade=0.3, shcol=CINSH)
    c.blk(rect(290, 760, 170, 44, 4), CINSH, lw=3, shade=0)
    c.blk(ell(375, 782, 7, 9), GOLD, lw=2, shade=0)
    c.fill(rectc(376, 784, 3, 8), INK)
    for x in (262, 488):
        cloud(c, x, 830, 9, GOLD, 1.4)


def slip_cabinet(c):
    c.soft(rect(34, 348, 172, 232), INK, 0.45, 8)
    c.blk(rect(28, 340, 166, 226, 4), WOOD, lw=4, shade=0.28)
    for j in range(3):
        for i in range(3):
            x, y = 38 + i * 51, 350 + j * 70
            c.blk(rect(x, y, 45, 62, 3), mix(WOOD, CIN, 0.3), lw=2.4, shade=0.25, sdir='b')
            c.blk(rect(x + 12, y + 8, 21, 14, 2), GOLD, lw=1.4, shade=0)
            glyphs_c(c, str(j * 3 + i + 1), x + 23, y + 15, 9, INK, sw=1.8)
            c.blk(ell(x + 22, y + 42, 4), GOLD, lw=1.2, shade=0)
    c.blk(rect(22, 332, 178, 12, 3), WOODSH, lw=3, shade=0)
    # the stand of the fortune cylinder below
    c.blk(rect(74, 748, 72, 20, 3), WOOD, lw=3, shade=0.3)
    for x in (80, 140):
        c.blk(rect(x - 4, 766, 8, 140), WOOD, lw=2.4, shade=0.3)
    # the bamboo cylinder full of sticks
    c.soft(rect(86, 632, 56, 120), INK, 0.35, 5)
    for k in range(9):
        x = 90 + k * 5.5
        c.line([(x, 638 - (k % 3) * 8), (x + (k - 4) * 1.5, 680)], mix(GOLD, PAPER, 0.3), 4)
        c.line([(x, 638 - (k % 3) * 8), (x, 646 - (k % 3) * 8)], CIN, 4)
    c.blk(rect(86, 660, 48, 88, 6), JADE, lw=3, shade=0.3)
    for y in (680, 724):
        c.line([(88, y), (132, y)], PINE, 3)


def offering_table(c):
    c.shadow(156, 1010, 130, 14, 0.45)
    for x in (50, 250):
        c.blk(rect(x - 9, 900, 18, 106), mix(WOODSH, INK, 0.1), lw=3, shade=0.3)
    c.blk(rect(30, 866, 240, 22, 4), WOOD, lw=4, shade=0.2, grain=2)
    c.blk(rect(46, 886, 208, 96, 3), CIN, lw=3, shade=0.3)
    c.blk(rect(78, 892, 144, 24, 3), CINSH, lw=2, shade=0)
    for x in (104, 150, 196):
        c.blk(ell(x, 904, 9), BRONZE, lw=1.6, shade=0)
    c.blk(rect(100, 930, 100, 46, 3), CINSH, lw=2, shade=0)
    for x in (70, 150, 230):
        c.blk(ell(x, 864, 26, 6), PAPER, lw=2.4, shade=0.3, shcol=SNOWSH)
        c.blk(ell(x, 862, 18, 3.5), PORC, lw=1.4, shade=0)


def screen(c):
    # the four-panel folding screen
    c.soft(rect(530, 326, 200, 280), INK, 0.45, 10)
    c.blk(rect(520, 314, 200, 266, 4), INK, lw=4, shade=0, paper=False)
    for i, name in enumerate(['snake', 'horse', 'rabbit', 'dragon']):
        x = 526 + i * 48.5
        c.blk(rect(x, 322, 44, 200, 3), mix(INK, NIGHT, 0.4), lw=2, shade=0, paper=False)
        c.keyline(ell(x + 22, 400, 17), 1.6)
        c.raw('<g opacity="0.8">')
        c.blk(ell(x + 22, 400, 16), GOLDSH, lw=1.4, shade=0)
        animal_relief(c, x + 22, 400, 24, name, col=GOLD, lw=1)
        c.raw('</g>')
        cloud(c, x + 22, 480, 6, GOLDSH, 1)
    c.blk(rect(520, 526, 200, 54, 3), mix(INK, WOODSH, 0.5), lw=3, shade=0, paper=False)
    c.blk(rect(580, 540, 80, 24, 3), GOLDSH, lw=2, shade=0)
    for x in (530, 710):
        c.blk(rect(x - 6, 580, 12, 16), INK, lw=2, shade=0, paper=False)


def back_doorway(c):
    c.blk(rect(566, 624, 168, 294, 3), mix(WOODSH, INK, 0.2), lw=4, shade=0)
    c.fill(rect(575, 634, 150, 280), '#0D0F1A')
    c.fill(rect(585, 690, 130, 224), '#161A2C')
    # the storeroom's clutter in the dark: a red roll, a gold glint
    c.fill(rect(610, 820, 20, 60, 4), CINSH)
    c.fill(ell(680, 760, 6), GOLDSH)
    c.keyline(rect(575, 634, 150, 280), 3)


def back_door_leaf(c):
    c.blk(rect(576, 635, 148, 278), WOOD, lw=4, shade=0.25, grain=4, gdir='v')
    for x in (612, 650, 688):
        c.line([(x, 640), (x, 908)], WOODSH, 2)
    for y in (670, 870):
        c.blk(rect(580, y - 7, 140, 14, 2), mix(INK, SLATE, 0.3), lw=1.6, shade=0)
    c.blk(rect(690, 752, 22, 40, 4), BRONZE, lw=2, shade=0.3)
    c.fill(ell(701, 766, 3.5), INK)
    c.fill(rectc(701, 774, 3, 9), INK)
    # a red tassel knot on the door: the key is the same
    c.blk(poly([(640, 720), (656, 736), (640, 752), (624, 736)]), CIN, lw=2, shade=0)
    c.line([(640, 752), (640, 780)], CIN, 3)


def merit_box(c):
    c.shadow(566, 1076, 96, 12, 0.5)
    c.blk(rect(484, 944, 152, 126, 4), CIN, lw=4, shade=0.3, shcol=CINSH)
    c.blk(rect(478, 934, 164, 16, 3), CINSH, lw=3, shade=0)
    c.blk(rect(538, 926, 44, 10, 2), GOLD, lw=2, shade=0)
    c.fill(rect(548, 929, 24, 4), INK)
    c.blk(rect(510, 968, 100, 30, 3), GOLD, lw=2, shade=0.3)
    for i in range(4):
        c.fill(rect(516 + i * 23, 974, 18, 18, 2), INK)
    c.blk(ell(560, 1022, 12), GOLD, lw=2, shade=0.3)
    cloud(c, 510, 1046, 6, GOLD, 1)
    cloud(c, 610, 1046, 6, GOLD, 1)


def lantern_big(c, cx, top, w, h, lit=False, rope_from=None, glow=None):
    """The great drum lantern: dark wood frame, red silk in four panels, gold tassels, a pig on top."""
    if rope_from is not None:
        c.line([(cx, rope_from), (cx, top)], INK, 4)
        c.line([(cx, rope_from), (cx, top)], mix(GOLD, WOOD, 0.5), 2)
    if lit:
        gx, gy = glow or (w * 0.8, h * 0.7)
        c.glow(cx, top + h * 0.5, gx, gy, GOLD, 0.7)
    # the pig on the top: body, head with its snout, an ear, a curly tail
    k = w / 100.0
    c.blk(ell(cx + 2 * k, top + h * 0.055, 16 * k, h * 0.05), PEACH, lw=max(1.4, 2.2 * k / 1.5), shade=0.3)
    c.line([(cx + 17 * k, top + h * 0.045), (cx + 22 * k, top + h * 0.03), (cx + 20 * k, top + h * 0.02)], INK, max(1, 1.2 * k), smooth=True)
    c.blk(ell(cx - 14 * k, top + h * 0.05, 7 * k, h * 0.035), PEACH, lw=max(1.4, 2 * k / 1.5), shade=0)
    c.blk(ell(cx - 20 * k, top + h * 0.055, 3 * k, h * 0.018), PEACH, lw=max(1, 1.4 * k / 1.5), shade=0)
    c.blk(poly([(cx - 14 * k, top + h * 0.02), (cx - 10 * k, top + h * 0.005), (cx - 8 * k, top + h * 0.025)]), PEACH, lw=max(1, 1.4 * k / 1.5), shade=0)
    c.fill(ell(cx - 13 * k, top + h * 0.043, max(0.8, 1.2 * k)), INK)
    for dx in (-8, 10):
        c.blk(rect(cx + dx * k - 1.5 * k, top + h * 0.085, 3 * k, h * 0.02), PEACH, lw=max(1, 1.2 * k / 1.5), shade=0)
    c.blk(rect(cx - w * 0.5, top + h * 0.1, w, h * 0.08, 4), mix(WOODSH, INK, 0.2), lw=3, shade=0.3)
    silk = CIN if not lit else mix(VERM, GOLD, 0.35)
    c.blk(rect(cx - w * 0.46, top + h * 0.18, w * 0.92, h * 0.58), silk, lw=3, shade=0.28 if not lit else 0, shcol=CINSH)
    for k in range(1, 4):
        x = cx - w * 0.46 + w * 0.92 * k / 4
        c.line([(x, top + h * 0.18), (x, top + h * 0.76)], mix(WOODSH, INK, 0.2), max(2, w * 0.03))
    c.blk(rect(cx - w * 0.5, top + h * 0.74, w, h * 0.08, 4), mix(WOODSH, INK, 0.2), lw=3, shade=0.3)
    for k in range(5):
        x = cx - w * 0.44 + w * 0.88 * k / 4
        c.blk(poly([(x - w * 0.03, top + h * 0.82), (x + w * 0.03, top + h * 0.82), (x + w * 0.04, top + h), (x - w * 0.04, top + h)]), GOLD, lw=1.6, shade=0.3)
    if lit:
        c.glow(cx, top + h * 0.47, w * 0.5, h * 0.32, YELLOW, 0.7)


def runner(c):
    # the red runner down the middle and the cushion I fell asleep on
    c.blk(poly([(300, 912), (450, 912), (520, 1340), (230, 1340)]), CIN, lw=4, shade=0.0)
    c.blk(poly([(316, 912), (434, 912), (492, 1340), (258, 1340)]), CINSH, lw=2, shade=0)
    for y in (980, 1080, 1200):
        cloud(c, 375, y, 8 + (y - 900) / 40, GOLDSH, 1.6)
    c.shadow(400, 1178, 92, 16, 0.5)
    c.blk(ell(392, 1160, 90, 30), GOLD, lw=4, shade=0.3, sdir='b')
    c.blk(ell(392, 1150, 70, 18), mix(GOLD, YELLOW, 0.5), lw=2, shade=0)
    for a in range(8):
        x = 392 + math.cos(a * math.pi / 4) * 50
        y = 1150 + math.sin(a * math.pi / 4) * 12
        c.line([(392, 1150), (x, y)], GOLDSH, 1.6)
    # snow blown in over the threshold behind me
    for x, y, r in [(20, 1300, 60), (110, 1330, 50)]:
        c.blk(ell(x, y, r, r * 0.4), PAPER, lw=3, shade=0.3, shcol=SNOWSH)


def draw_cold(c):
    ceiling(c)
    walls(c)
    runner(c)
    winch(c)
    back_doorway(c)
    altar(c)
    slip_cabinet(c)
    screen(c)
    offering_table(c)
    merit_box(c)


def draw_bg(c):
    c.wash(draw_cold, NIGHT, 0.34)
    c.glow(268, 640, 20, 24, GOLD, 0.25)
    c.snow('hallair', 10, 0, 600, 200, 1300, 1, 1.6, 0.3)
    c.vignette(750, 1334, 0.55)


def ceiling_lit(c):
    c.glow(375, 234, 300, 110, GOLD, 0.55)
    cx, cy, rx, ry = RING
    c.blk(ell(cx, cy, rx + 20, ry + 16), mix(WOOD, GOLD, 0.2), lw=4, shade=0)
    ring(c, lit=True)


def lantern_high(c):
    c.wash(lambda c: lantern_big(c, 375, 318, 120, 154, rope_from=314), NIGHT, 0.34)


def lantern_low(c):
    c.wash(lambda c: lantern_big(c, 375, 452, 150, 204, rope_from=449), NIGHT, 0.34)


def lantern_lit(c):
    c.glow(375, 560, 130, 150, GOLD, 0.75)
    lantern_big(c, 375, 452, 150, 204, lit=True, rope_from=404, glow=(126, 146))
    w = 150 * 0.92
    for k, ch in enumerate('2019'):
        x = 375 - w / 2 + w * (k + 0.5) / 4
        glyphs_c(c, ch, x, 452 + 204 * 0.47, 38, INK, w=21, sw=7)
        glyphs_c(c, ch, x, 452 + 204 * 0.47, 38, YELLOW, w=21, sw=4)


def stick(c):
    x0, y0 = 80, 764
    c.shadow(152, 790, 70, 5, 0.45)
    c.blk(poly([(x0, y0 + 6), (x0 + 130, y0), (x0 + 134, y0 + 14), (x0 + 2, y0 + 20)]), mix(GOLD, PAPER, 0.3), lw=2.4, shade=0.3, sdir='b', shcol=GOLDSH)
    c.blk(poly([(x0 + 108, y0 + 1), (x0 + 134, y0), (x0 + 136, y0 + 14), (x0 + 110, y0 + 15)]), CIN, lw=2, shade=0)
    glyphs_c(c, '7', x0 + 56, y0 + 10, 14, CIN, sw=3)


def gen():
    world('s01', draw_bg)
    room_piece('s01_ceiling_lit', ceiling_lit, 375, 1100, 520, 150)
    room_piece('s01_lantern_high', lantern_high, 375, 940, 130, 160)
    room_piece('s01_lantern_low', lantern_low, 375, 780, 160, 210)
    room_piece('s01_lantern_lit', lantern_lit, 375, 780, 260, 300)
    room_piece('s01_stick', stick, 150, 560, 150, 40)
    room_piece('s01_back_door', lambda c: c.wash(back_door_leaf, NIGHT, 0.34), 650, 560, 150, 280)
