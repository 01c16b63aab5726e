"""s00: the snowy courtyard of Cloudgate Temple, and its overlay pieces."""
from common import *

WALL = mix(PAPER, SLATE, 0.28)
STRINGS = [(110, 3), (285, 1), (465, 4), (640, 2)]
GATE = (28, 232, 516, 874)  # x0, x1, y0, y1 of the two leaves (SVG space)


def sky(c):
    c.fill(rect(-5, -5, 760, 1345), NIGHT)
    # moon, top left, behind everything
    c.glow(105, 410, 120, 120, SNOWSH, 0.35)
    c.blk(ell(105, 410, 38), PAPER, lw=3, shade=0.28, sdir='r', shcol=SNOWSH)
    # far hills with pines
    c.blk(poly([(-10, 520), (60, 470), (150, 490), (250, 455), (380, 470), (520, 440), (640, 470), (760, 450), (760, 600), (-10, 600)], smooth=False),
          SLATE, lw=3, shade=0)
    r = rng('pines')
    for i in range(16):
        x = 10 + i * 48 + r.uniform(-10, 10)
        y = 490 - r.uniform(0, 35)
        hh = r.uniform(40, 70)
        c.blk(poly([(x, y - hh), (x + 16, y), (x - 16, y)]), PINE, lw=2, shade=0.45)
        c.snowcap([(x - 6, y - hh + 18), (x, y - hh + 6), (x + 6, y - hh + 18)], 4, 'p%d' % i)
    c.snow('sky', 70, 0, 150, 750, 560, 1.4, 2.6, 0.8)


def back_wall(c):
    # the white courtyard wall behind the hall, with its grey tile coping
    c.blk(rect(-10, 540, 780, 330), WALL, lw=4, shade=0.0, grain=0)
    for x in range(-10, 760, 40):
        c.line([(x, 545), (x, 866)], SNOWSH, 1, op=0.25)
    c.blk(poly([(-10, 520), (770, 520), (770, 548), (-10, 548)]), SLATE, lw=3, shade=0, sdir='b')
    c.snowcap([(x, 520) for x in range(-10, 780, 40)], 10, 'wallcap')


def hall(c):
    # the hall's body: red pillars, lattice, the doors open on warm light
    x0, x1 = 200, 550
    c.blk(rect(x0, 430, x1 - x0, 370), WOOD, lw=4, shade=0.2, grain=5, gdir='v')
    # warm doorway
    c.fill(rect(265, 484, 220, 300), '#3A1A12')
    c.glow(375, 700, 170, 220, GOLD, 0.75)
    c.blk(rect(300, 560, 150, 224), mix(GOLD, WOOD, 0.6), lw=3, shade=0, line=False)
    c.glow(375, 690, 90, 130, YELLOW, 0.45)
    for x in (318, 432):
        c.blk(rect(x - 4, 650, 8, 40), CIN, lw=1.5, shade=0)
        c.blk(ell(x, 644, 3, 6), YELLOW, lw=0, shade=0, line=False)
        c.glow(x, 644, 18, 22, YELLOW, 0.8)
    # the altar and the statue's silhouette far inside
    c.glow(375, 610, 60, 60, YELLOW, 0.5)
    c.blk(ell(375, 612, 34), mix(GOLD, YELLOW, 0.5), lw=2, shade=0)
    c.blk(rect(320, 690, 110, 40), CINSH, lw=2, shade=0.3)
    c.blk(poly([(336, 690), (340, 668), (356, 660), (360, 636), (390, 636), (394, 660), (410, 668), (414, 690)], smooth=True), GOLDSH, lw=2, shade=0.3)
    c.blk(ell(375, 622, 16, 18), GOLDSH, lw=2, shade=0.3)
    c.blk(ell(375, 603, 8, 6), GOLDSH, lw=1.6, shade=0)
    c.blk(ell(375, 672, 20, 8), mix(GOLDSH, GOLD, 0.4), lw=1.6, shade=0)
    c.keyline(rect(265, 484, 220, 300), 4)
    # open door leaves folded back
    for (a, b) in ((265, 300), (450, 485)):
        c.blk(rect(a, 490, b - a, 290), CIN, lw=3, shade=0.35)
        for y in range(510, 770, 26):
            c.line([(a + 5, y), (b - 5, y)], CINSH, 1.6, op=0.8)
    # pillars
    for px in (232, 518):
        c.blk(rect(px - 16, 430, 32, 372), CIN, lw=4, shade=0.35)
        c.blk(rect(px - 22, 784, 44, 18, 3), SLATE, lw=3, shade=0.3)
    # lintel with cloud patterns
    c.blk(rect(x0 - 10, 436, x1 - x0 + 20, 44), CIN, lw=4, shade=0.0)
    for cx in (290, 375, 460):
        cloud(c, cx, 458, 8, GOLD, 1.5)
    tiles_roof(c, 160, 590, 432, 100, SLATE, 4, 'hall', 22)
    # steps
    for i in range(5):
        y = 802 + i * 14
        w = 250 + i * 20
        c.blk(rect(375 - w / 2, y, w, 14), mix(SLATE, PAPER, 0.35), lw=2.5, shade=0.0)
        c.snowcap([(375 - w / 2 + 6 + k * (w - 12) / 8, y + 3) for k in range(9)], 4, 'step%d' % i)
    # warm light spilling down the steps
    c.glow(375, 830, 150, 40, GOLD, 0.45)


def tower(c):
    x0, x1 = 572, 732
    c.blk(rect(x0, 420, x1 - x0, 330), mix(SLATE, PAPER, 0.2), lw=4, shade=0.3, grain=0)
    # stone courses
    for y in range(450, 740, 34):
        c.line([(x0 + 4, y), (x1 - 4, y)], SLATE, 1.4, op=0.6)
    # upper bell chamber: open arch with the bell inside
    c.blk(rect(x0 + 10, 340, x1 - x0 - 20, 92), WOOD, lw=3, shade=0.3)
    c.fill(rect(x0 + 32, 352, x1 - x0 - 64, 76), INK)
    c.line([(652, 352), (652, 362)], INK, 3)
    c.blk(path('M652 362 C640 362 636 372 636 392 L630 420 L674 420 L668 392 C668 372 664 362 652 362 Z', (630, 362, 674, 420)), BRONZE, lw=2.5, shade=0.35)
    c.blk(rect(x0 + 4, 426, x1 - x0 - 8, 12), CIN, lw=3, shade=0)
    c.snowcap([(x0 + 4 + k * (x1 - x0 - 8) / 6, 426) for k in range(7)], 6, 'towerrail')
    tiles_roof(c, x0 - 26, x1 + 26, 342, 56, SLATE, 4, 'tower', 16)
    # the dark doorway (the leaf is its own piece) in a stone frame
    c.blk(rect(584, 458, 132, 232), mix(SLATE, INK, 0.2), lw=4, shade=0)
    c.fill(rect(590, 464, 120, 220), '#0F1222')
    c.fill(rect(596, 600, 108, 84), '#151A30')
    c.keyline(rect(590, 464, 120, 220), 3)
    c.blk(rect(580, 684, 140, 12, 2), SLATE, lw=3, shade=0)
    c.snowcap([(582 + k * 17, 684) for k in range(9)], 5, 'towersill')


def tower_leaf(c):
    c.blk(rect(591, 465, 118, 218), WOOD, lw=4, shade=0.25, grain=0)
    for x in (620, 650, 680):
        c.line([(x, 470), (x, 680)], WOODSH, 2.2)
    for y in (500, 640):
        c.blk(rect(594, y - 8, 112, 16, 2), INK, lw=1.5, shade=0, line=False)
        c.fill(rect(594, y - 8, 112, 16, 2), '#2A2A36')
        for x in (602, 700):
            c.fill(ell(x, y, 3.5), BRONZEL)
    # a round iron plate with a bell-shaped keyhole
    c.blk(ell(690, 575, 13), '#2A2A36', lw=2, shade=0)
    c.fill(poly([(687, 567), (693, 567), (696, 580), (684, 580)]), '#0A0A10')
    c.fill(ell(690, 566, 3.5), '#0A0A10')
    c.snowcap([(592 + k * 29, 466) for k in range(5)], 3, 'leafcap')


def gate_wall(c):
    # the courtyard wall of the gate, with its own little roof
    c.blk(rect(-10, 470, 270, 410), WALL, lw=4, shade=0)
    tiles_roof(c, -30, 272, 470, 54, SLATE, 4, 'gateroof', 10)
    gx0, gx1, gy0, gy1 = GATE
    c.blk(rect(gx0 - 8, gy0 - 10, gx1 - gx0 + 16, gy1 - gy0 + 10), WOODSH, lw=4, shade=0)


def gate_leaves(c, slit=False):
    gx0, gx1, gy0, gy1 = GATE
    mid = (gx0 + gx1) / 2
    for a, b in ((gx0, mid), (mid, gx1)):
        c.blk(rect(a, gy0, b - a, gy1 - gy0), CIN, lw=4, shade=0.28, grain=4, gdir='v')
        studs(c, a + 18, gy0 + 34, 4, 7, (b - a - 36) / 3, 46, 4.2)
    # door rings on the seam
    for x in (mid - 16, mid + 16):
        c.blk(ell(x, 680, 9), GOLD, lw=2, shade=0.3)
        c.fill(ell(x, 680, 4.5), CINSH)
    c.line([(mid, gy0 + 2), (mid, gy1 - 2)], INK, 4)


def gate_bar(c):
    gx0, gx1, gy0, gy1 = GATE
    for x in (gx0 + 12, gx1 - 26):
        c.blk(rect(x, 534, 16, 34, 2), '#2A2A36', lw=2, shade=0)
    c.blk(rect(gx0 + 4, 540, gx1 - gx0 - 8, 24, 4), WOOD, lw=3, shade=0.35, sdir='b', grain=2)
    c.blk(ell(130, 552, 14), BRONZE, lw=2.4, shade=0.35, sdir='br')
    c.fill(ell(130, 552, 4), INK)
    c.snowcap([(gx0 + 6 + k * 19, 540) for k in range(11)], 4, 'barcap')


def courtyard(c):
    # snowy paving from the wall to the front, with cold blue shadows
    c.blk(rect(-10, 860, 770, 480), mix(PAPER, SNOWSH, 0.35), lw=0, shade=0, line=False)
    r = rng('paving')
    for i in range(10):
        y = 880 + i * i * 5.2
        c.line([(-10, y), (760, y + r.uniform(-4, 4))], SNOWSH, 1.5 + i * 0.2, op=0.55)
    # flagstones peeking out of the snow
    for i in range(22):
        x, y = r.uniform(0, 750), r.uniform(900, 1320)
        w = 30 + (y - 880) * 0.12
        c.fill(poly([(x - w / 2, y), (x + w / 2, y - 2), (x + w / 2 + 4, y + w * 0.18), (x - w / 2 + 2, y + w * 0.2)], smooth=True), SLATE, op=0.35)
    # the moon is at the top left: long soft shadows fall to the lower right
    c.soft(poly([(232, 874), (300, 874), (480, 1010), (330, 1030)]), SLATE, 0.35, 14)
    c.soft(poly([(730, 760), (760, 760), (760, 830)]), SLATE, 0.35, 10)
    c.soft(poly([(-10, 870), (760, 870), (760, 905), (-10, 900)]), SLATE, 0.35, 8)
    # the lane from the hall to the gate, trodden into slate
    c.flat(poly([(300, 872), (450, 872), (520, 1334), (220, 1334)]), mix(SNOWSH, PAPER, 0.4), op=0.9, slip=False)
    # footprints of Grandpa Lu from the lodge to the gate
    for i in range(11):
        t = i / 10
        x = 600 - 440 * t + (6 if i % 2 else -6)
        y = 1040 - 140 * t + math.sin(t * 3) * 20
        c.fill(ell(x, y, 6 - t * 1.5, 3.4 - t), SLATE, op=0.55)


def pond(c):
    c.shadow(194, 1050, 160, 70, 0.35)
    c.blk(ell(190, 1036, 150, 94), mix(SLATE, PAPER, 0.45), lw=4, shade=0)
    c.blk(ell(190, 1030, 128, 74), '#8FA3C4', lw=3, shade=0.28, sdir='b', shcol='#6F85AD')
    # cracks and frost
    r = rng('ice')
    for k in range(7):
        a = r.uniform(0, 2 * math.pi)
        pts = [(190, 1026)]
        for j in range(1, 4):
            pts.append((190 + math.cos(a + r.uniform(-0.3, 0.3)) * 30 * j, 1026 + math.sin(a) * 17 * j))
        c.line(pts, PAPER, 1.3, op=0.8)
    c.fill(ell(150, 1004, 40, 10), PAPER, op=0.5)
    # the key glinting in the middle
    c.fill(rect(182, 1022, 18, 4, 1), INK)
    c.fill(ell(180, 1024, 5), INK)
    c.glow(188, 1024, 14, 8, SNOW, 0.7)
    # dry lotus stalks
    for x, y, hh, lean in [(90, 1030, 70, -8), (110, 1060, 54, 6), (262, 1012, 80, 10), (290, 1046, 50, -4), (236, 1070, 40, 4)]:
        c.line([(x, y), (x + lean, y - hh)], WOODSH, 3)
        tx, ty = x + lean, y - hh
        c.blk(poly([(tx - 4, ty - 4), (tx + 14, ty - 2), (tx + 20, ty + 10), (tx + 12, ty + 8), (tx + 14, ty + 20), (tx + 4, ty + 12), (tx - 2, ty + 18),
                    (tx - 6, ty + 6), (tx - 16, ty + 10)], smooth=False), BRONZESH, lw=2, shade=0)
    c.snowcap([(40 + k * 37.5, 1036 - 94 * math.sqrt(max(0, 1 - ((40 + k * 37.5 - 190) / 150) ** 2))) for k in range(1, 8)], 7, 'pondrim')


def burner(c):
    cx = 420
    c.shadow(cx + 6, 1030, 80, 14, 0.4)
    # three legs
    for x in (cx - 50, cx, cx + 50):
        c.blk(poly([(x - 8, 960), (x + 8, 960), (x + 5, 1024), (x - 5, 1024)]), BRONZE, lw=3, shade=0.4)
    # the bowl
    c.blk(poly([(cx - 72, 900), (cx + 72, 900), (cx + 60, 960), (cx + 30, 974), (cx - 30, 974), (cx - 60, 960)], smooth=False), BRONZE, lw=4, shade=0.32)
    for x in (cx - 30, cx, cx + 30):
        c.fill(ell(x, 936, 7), BRONZESH)
        c.fill(ell(x - 1, 934, 3), BRONZEL)
    # handles
    for sx in (-1, 1):
        c.blk(rect(cx + sx * 62 - 8, 872, 16, 30, 4), BRONZE, lw=3, shade=0.3)
        c.fill(rect(cx + sx * 62 - 3, 878, 6, 18), INK)
    # rim and ash, incense sticks with thin smoke
    c.blk(rect(cx - 80, 892, 160, 14, 4), BRONZEL, lw=3, shade=0.3, shcol=BRONZE)
    c.snowcap([(cx - 78 + k * 19.5, 893) for k in range(9)], 6, 'burner')
    for x in (cx - 14, cx, cx + 12):
        c.line([(x, 892), (x + 2, 852)], CIN, 2.4)
        c.fill(ell(x + 2, 851, 2.4), VERM)
        c.glow(x + 2, 851, 10, 10, GOLD, 0.7)
    c.line([(cx + 2, 846), (cx - 8, 820), (cx + 10, 790), (cx - 4, 760)], SNOWSH, 2, op=0.5, smooth=True)


def lodge(c):
    x0, x1 = 496, 780
    c.blk(rect(x0, 770, x1 - x0, 272), mix(WOOD, CIN, 0.15), lw=4, shade=0.0, grain=0)
    # bricks
    for j, y in enumerate(range(780, 1040, 22)):
        off = 0 if j % 2 else 20
        for x in range(x0 + off, x1, 40):
            c.line([(x, y), (x, y + 22)], WOODSH, 1.3, op=0.6)
        c.line([(x0 + 2, y), (x1, y)], WOODSH, 1.3, op=0.6)
    # paper-cut round window, lit warm from the oil lamp inside
    c.glow(532, 836, 46, 46, GOLD, 0.7)
    c.blk(ell(532, 836, 24), GOLD, lw=3, shade=0)
    for a in range(4):
        ang = a * math.pi / 4
        c.line([(532 - 22 * math.cos(ang), 836 - 22 * math.sin(ang)), (532 + 22 * math.cos(ang), 836 + 22 * math.sin(ang))], CIN, 2.4)
    plum(c, 532, 836, 6, CIN)
    # the doorway, dark with a line of warm light at the floor
    c.blk(rect(558, 768, 164, 272), WOODSH, lw=4, shade=0)
    c.fill(rect(565, 774, 150, 260), '#1C1210')
    c.glow(640, 1020, 80, 30, GOLD, 0.5)
    c.fill(rect(590, 800, 100, 220), '#2A1A14')
    c.keyline(rect(565, 774, 150, 260), 3)
    # couplets either side of the door carry gold clouds (no writing)
    for x in (546, 734):
        pass
    tiles_roof(c, x0 - 30, x1 + 40, 770, 56, SLATE, 4, 'lodge', 10)
    # a little lantern by the lodge door
    c.line([(548, 742), (548, 770)], INK, 2)
    lantern(c, 548, 790, 22, 22)


def lodge_leaf(c):
    c.blk(rect(566, 775, 148, 258), CIN, lw=4, shade=0.25, grain=4, gdir='v', shcol=CINSH)
    # weathered planks
    for x in (603, 640, 677):
        c.line([(x, 778), (x, 1030)], CINSH, 2)
    # window with a plum paper-cut
    c.blk(rect(592, 800, 96, 70, 4), PAPER, lw=3, shade=0, shcol=SNOWSH)
    c.glow(640, 835, 50, 34, GOLD, 0.55)
    c.line([(600, 860), (620, 840), (650, 830), (676, 812)], CIN, 3, smooth=True)
    for x, y in [(616, 842), (640, 826), (664, 818), (630, 852)]:
        plum(c, x, y, 5, CIN)
    # brass plate with a lantern and the box lock below
    c.blk(rect(612, 886, 56, 24, 3), GOLD, lw=2, shade=0.3)
    c.blk(ell(640, 898, 5, 7), CIN, lw=1, shade=0)
    c.blk(rect(604, 918, 72, 26, 3), GOLD, lw=2.5, shade=0.3)
    for i in range(4):
        c.fill(rect(610 + i * 16.5, 924, 12, 14, 2), INK)
    c.blk(ell(690, 950, 7), GOLD, lw=2, shade=0.3)


def lanterns(c):
    # the foreground eave the strings hang from (top, under the item bar)
    c.blk(poly([(-10, 120), (760, 120), (760, 168), (-10, 168)]), WOODSH, lw=4, shade=0, grain=2)
    c.blk(rect(-10, 160, 770, 14), CIN, lw=3, shade=0)
    for x in range(10, 750, 50):
        c.blk(rect(x, 172, 16, 12, 2), GOLD, lw=1.6, shade=0)
    c.snowcap([(x, 122) for x in range(-10, 780, 45)], 10, 'eave')
    for x, n in STRINGS:
        c.line([(x, 180), (x, 186 + n * 31)], INK, 2)
        for k in range(n):
            lantern(c, x, 204 + k * 31, 36, 26, CIN, glow=True, lw=2.2, tassel=(k == n - 1))
        c.snowcap([(x - 12, 193), (x, 190), (x + 12, 193)], 4, 'lc%d' % x)


def foreground(c):
    # a plum tree reaching in from the lower left, red blossoms in the snow
    br = [(-10, 1250), (60, 1215), (130, 1195), (200, 1160), (250, 1150)]
    c.line(br, INK, 16, smooth=True)
    c.line(br, WOODSH, 10, smooth=True)
    c.line([(60, 1215), (90, 1260), (120, 1275)], INK, 9, smooth=True)
    c.line([(60, 1215), (90, 1260), (120, 1275)], WOODSH, 5, smooth=True)
    c.line([(130, 1195), (150, 1230)], INK, 7)
    c.line([(130, 1195), (150, 1230)], WOODSH, 3.5)
    c.snowcap([(20, 1232), (60, 1208), (100, 1196), (140, 1186), (190, 1160), (240, 1146)], 6, 'plumbr')
    for x, y in [(80, 1206), (120, 1186), (170, 1170), (208, 1150), (246, 1140), (104, 1268), (150, 1232), (40, 1228), (232, 1166)]:
        plum(c, x, y, 8, CIN)
    # a stone lantern at the lower right
    cx = 660
    c.shadow(cx + 6, 1318, 56, 10, 0.35)
    c.blk(rect(cx - 40, 1290, 80, 30, 3), mix(SLATE, PAPER, 0.25), lw=4, shade=0.3)
    c.blk(rect(cx - 14, 1220, 28, 70), mix(SLATE, PAPER, 0.25), lw=4, shade=0.3)
    c.blk(rect(cx - 34, 1160, 68, 60, 3), mix(SLATE, PAPER, 0.25), lw=4, shade=0.3)
    c.fill(rect(cx - 16, 1174, 32, 32, 2), '#3A2210')
    c.glow(cx, 1190, 30, 30, GOLD, 0.8)
    c.blk(poly([(cx - 58, 1160), (cx + 58, 1160), (cx + 20, 1126), (cx - 20, 1126)]), SLATE, lw=4, shade=0.3)
    c.snowcap([(cx - 56, 1158), (cx - 20, 1126), (cx + 20, 1126), (cx + 56, 1158)], 10, 'stonel')


def nian_slit(c):
    """The gate ajar: the leaves' edges either side of a dark slit, two round glowing eyes in it."""
    gx0, gx1, gy0, gy1 = GATE
    c.fill(rect(100, 574, 60, 120), '#0F1222')
    c.glow(130, 634, 22, 60, SNOWSH, 0.35)
    for a, b in ((100, 118), (142, 160)):
        c.blk(rect(a, 570, b - a, 130), CIN, lw=4, shade=0.3 if a > 120 else 0, grain=0)
    for x, y in [(108, 586), (152, 586), (108, 632), (152, 632), (108, 678), (152, 678)]:
        c.blk(ell(x, y, 4.2), GOLD, lw=1.5, shade=0.4, sdir='br')
    c.glow(130, 612, 20, 14, GOLD, 0.8)
    for x in (124, 136):
        c.blk(ell(x, 612, 5), YELLOW, lw=1.5, shade=0)
        c.fill(ell(x, 613, 2), INK)
    c.fill(poly([(121, 596), (128, 600), (120, 602)]), VERM)


def draw_bg(c):
    c.wash(draw_cold)
    draw_warm(c)


def draw_cold(c):
    sky(c)
    back_wall(c)
    hall(c)
    tower(c)
    gate_wall(c)
    gate_leaves(c)
    gate_bar(c)
    courtyard(c)
    pond(c)
    burner(c)
    lodge(c)
    lanterns(c)
    foreground(c)


def draw_warm(c):
    # the warm lights shine through the cold wash
    c.glow(375, 660, 150, 200, GOLD, 0.35)
    c.glow(375, 830, 160, 40, GOLD, 0.3)
    c.glow(532, 836, 44, 44, GOLD, 0.45)
    c.glow(660, 1190, 40, 40, GOLD, 0.3)
    for x, n in STRINGS:
        for k in range(n):
            c.glow(x, 204 + k * 31, 30, 24, GOLD, 0.35)
    c.glow(420, 846, 20, 20, GOLD, 0.5)
    # warm pools on the snow
    c.glow(375, 900, 200, 40, GOLD, 0.3)
    c.glow(540, 1050, 70, 16, GOLD, 0.3)
    c.glow(660, 1300, 70, 14, GOLD, 0.25)
    c.snow('s00front', 160, 0, 180, 750, 1334, 1.5, 3.4)
    c.vignette(750, 1334, 0.5)


def gen():
    world('s00', draw_bg)
    room_piece('s00_lodge_door', lambda c: c.wash(lodge_leaf), 640, 430, 150, 260)
    room_piece('s00_tower_door', lambda c: c.wash(tower_leaf), 650, 760, 120, 220)
    room_piece('s00_nian_room', lambda c: c.wash(nian_slit), 130, 700, 60, 120)
