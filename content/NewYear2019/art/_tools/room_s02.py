"""s02: Grandpa Lu's lodge (the one warm room), its pieces, and the close-ups of the lodge door, Mei's box
and the stove."""
from common import *

PLASTER = mix(PAPER, TANG, 0.18)
BRICK = mix(WOOD, VERM, 0.25)


# ---- the room --------------------------------------------------------------------------------

def walls(c):
    c.fill(rect(-5, -5, 760, 1345), '#2A1710')
    c.blk(rect(-10, 150, 770, 790), PLASTER, lw=4, shade=0)
    # the lamp's warm light on the plaster
    c.glow(400, 640, 420, 420, GOLD, 0.5)
    # beams
    c.blk(rect(-10, 150, 770, 40), WOOD, lw=4, shade=0.0, grain=2)
    for x in (-10, 250, 560):
        pass
    c.blk(rect(-10, 720, 770, 24), WOOD, lw=3, shade=0)
    # wainscot of dark boards below the rail
    c.blk(rect(-10, 744, 770, 196), mix(WOOD, INK, 0.35), lw=4, shade=0, grain=0)
    for x in range(20, 760, 46):
        c.line([(x, 748), (x, 936)], WOODSH, 2, op=0.7)
    # floor boards converging
    c.blk(rect(-10, 936, 770, 410), mix(WOOD, GOLDSH, 0.3), lw=4, shade=0)
    for i in range(-6, 14):
        c.line([(375 + i * 30, 936), (375 + i * 95, 1340)], WOODSH, 2, op=0.6)
    for y in (990, 1070, 1180, 1320):
        c.line([(-10, y), (760, y)], WOODSH, 1.2, op=0.35)
    c.soft(rect(-10, 936, 770, 24), INK, 0.35, 8)


def window(c):
    # a paper-cut window, snow light outside
    x0, y0, w, h = 590, 210, 130, 130
    c.blk(rect(x0 - 10, y0 - 10, w + 20, h + 20, 4), WOOD, lw=4, shade=0.3)
    c.fill(rect(x0, y0, w, h), SLATE)
    c.snow('win', 14, x0 + 4, y0 + 4, x0 + w - 4, y0 + h - 4, 1.2, 2.2)
    for k in range(1, 4):
        c.line([(x0 + w * k / 4, y0), (x0 + w * k / 4, y0 + h)], WOODSH, 3)
        c.line([(x0, y0 + h * k / 4), (x0 + w, y0 + h * k / 4)], WOODSH, 3)
    # a red paper-cut of a fish in the middle
    cx, cy = x0 + w / 2, y0 + h / 2
    c.blk(poly([(cx - 30, cy), (cx - 10, cy - 16), (cx + 16, cy - 8), (cx + 26, cy - 18), (cx + 24, cy), (cx + 26, cy + 18), (cx + 16, cy + 8),
                (cx - 10, cy + 16)], smooth=True), CIN, lw=2, shade=0)
    c.fill(ell(cx - 16, cy - 2, 3), PAPER)
    c.snowcap([(x0 - 8 + k * (w + 16) / 6, y0 + h + 10) for k in range(7)], 5, 'winsill')


def poster(c):
    # the New Year picture: a chubby child hugging a carp, three fruits below
    x0, y0, x1, y1 = 280, 308, 470, 560
    c.soft(rect(x0 + 6, y0 + 8, x1 - x0, y1 - y0), INK, 0.3, 6)
    c.blk(rect(x0, y0, x1 - x0, y1 - y0), PAPER, lw=4, shade=0, shcol=SNOWSH)
    c.blk(rect(x0 + 10, y0 + 10, x1 - x0 - 20, 160), mix(PAPER, PEACH, 0.35), lw=2, shade=0)
    cx = (x0 + x1) / 2
    # carp
    c.blk(poly([(cx - 62, 420), (cx - 30, 380), (cx + 30, 392), (cx + 56, 370), (cx + 60, 404), (cx + 52, 440), (cx + 24, 420), (cx - 30, 446)], smooth=True),
          TANG, lw=3, shade=0.3)
    for x in (cx - 20, cx, cx + 20):
        c.line([(x - 6, 400), (x, 410), (x - 6, 420)], CINSH, 2)
    c.fill(ell(cx - 46, 414, 3.5), INK)
    # the child: round head, hair tufts, red bib
    c.blk(ell(cx, 378, 44, 40), CIN, lw=3, shade=0.3)
    c.blk(ell(cx, 336, 28, 26), mix(PAPER, PEACH, 0.4), lw=3, shade=0.2)
    for sx in (-1, 1):
        c.blk(ell(cx + sx * 22, 316, 9), INK, lw=2, shade=0)
        c.flat(ell(cx + sx * 13, 346, 5, 3.5), PEACH)
        c.fill(ell(cx + sx * 9, 334, 2.6), INK)
    c.line([(cx - 6, 347), (cx, 351), (cx + 6, 347)], INK, 2)
    for sx in (-1, 1):
        c.blk(ell(cx + sx * 40, 410, 12, 10), mix(PAPER, PEACH, 0.4), lw=2.5, shade=0)
    # three fruits on a strip: persimmon, peach, tangerine
    c.blk(rect(x0 + 10, 478, x1 - x0 - 20, 70), mix(PAPER, GOLD, 0.3), lw=2, shade=0)
    fruit(c, x0 + 42, 514, 'persimmon', 20)
    fruit(c, cx, 514, 'peach', 20)
    fruit(c, x1 - 42, 514, 'tangerine', 20)
    # gold cloud corners
    cloud(c, x0 + 28, 462, 6, GOLD, 1.2)
    cloud(c, x1 - 28, 462, 6, GOLD, 1.2)


def fruit(c, x, y, kind, r):
    if kind == 'persimmon':
        c.blk(ell(x, y + 2, r * 1.1, r * 0.85), '#E8641E', lw=2.4, shade=0.3)
        c.blk(poly([(x - r * 0.6, y - r * 0.6), (x, y - r * 0.9), (x + r * 0.6, y - r * 0.6), (x, y - r * 0.4)]), JADE, lw=1.6, shade=0)
    elif kind == 'peach':
        c.blk(poly([(x, y - r), (x + r * 0.9, y - r * 0.2), (x + r * 0.7, y + r * 0.8), (x - r * 0.7, y + r * 0.8), (x - r * 0.9, y - r * 0.2)], smooth=True),
              PEACH, lw=2.4, shade=0.3)
        c.line([(x, y - r * 0.9), (x - r * 0.2, y + r * 0.6)], CINSH, 1.5, smooth=True, op=0.7)
        c.blk(ell(x + r * 0.6, y - r, r * 0.4, r * 0.2), JADE, lw=1.4, shade=0)
    elif kind == 'tangerine':
        c.blk(ell(x, y, r), TANG, lw=2.4, shade=0.3)
        c.blk(ell(x + r * 0.3, y - r * 0.95, r * 0.35, r * 0.18), JADE, lw=1.4, shade=0)
        c.fill(ell(x - r * 0.35, y - r * 0.3, 2), YELLOW)
    elif kind == 'pomegranate':
        c.blk(ell(x, y, r), CIN, lw=2.4, shade=0.3)
        c.blk(poly([(x - 5, y - r + 2), (x - 6, y - r - 6), (x, y - r - 2), (x + 6, y - r - 6), (x + 5, y - r + 2)]), CIN, lw=1.6, shade=0)


def calendar(c):
    x0, y0, x1, y1 = 486, 368, 576, 500
    c.line([(531, 358), (531, 368)], INK, 2)
    c.fill(ell(531, 356, 3), INK)
    c.soft(rect(x0 + 5, y0 + 6, x1 - x0, y1 - y0), INK, 0.3, 5)
    c.blk(rect(x0, y0, x1 - x0, y1 - y0), PAPER, lw=3, shade=0)
    c.blk(rect(x0, y0, x1 - x0, 30), CIN, lw=3, shade=0)
    cloud(c, 531, 382, 5, GOLD, 1.0)
    for j in range(4):
        for i in range(5):
            x, y = x0 + 12 + i * 16.5, y0 + 44 + j * 20
            c.fill(rect(x - 5, y - 5, 10, 9, 1), SNOWSH if (i + j) % 7 else mix(SNOWSH, CIN, 0.4))
    # the 4th circled red
    cx, cy = x0 + 12 + 3 * 16.5, y0 + 44
    c.line(circ_pts(cx, cy, 10, 8, n=16, a0=0, a1=2 * math.pi * 0.95), CIN, 2.6, smooth=True)


def drawing(c):
    # Mei's crayon drawing: a girl and a pig, signed M E I
    x0, y0, x1, y1 = 600, 474, 720, 594
    c.soft(rect(x0 + 5, y0 + 6, x1 - x0, y1 - y0), INK, 0.3, 5)
    c.blk(poly([(x0, y0 + 4), (x1 - 2, y0), (x1, y1 - 3), (x0 + 3, y1)]), PAPER, lw=3, shade=0)
    c.fill(ell(x0 + 10, y0 + 8, 4), CIN)
    c.fill(ell(x1 - 10, y0 + 8, 4), CIN)
    # the girl (crayon: wobbly colour lines)
    gx = 630
    c.line(circ_pts(gx, 504, 11, n=12), INK, 2.2, smooth=True)
    c.line([(gx - 12, 496), (gx - 18, 490)], INK, 3)
    c.line([(gx + 12, 496), (gx + 18, 490)], INK, 3)
    c.line([(gx - 12, 544), (gx, 515), (gx + 12, 544), (gx - 12, 544)], CIN, 3)
    c.line([(gx - 4, 544), (gx - 4, 556)], INK, 2)
    c.line([(gx + 4, 544), (gx + 4, 556)], INK, 2)
    # the pig
    px = 685
    c.line(circ_pts(px, 536, 20, 14, n=14), PEACH, 4, smooth=True)
    c.line(circ_pts(px - 20, 534, 5, n=8), PEACH, 3, smooth=True)
    c.fill(ell(px - 8, 530, 2), INK)
    c.line([(px - 10, 550), (px - 10, 558)], PEACH, 3)
    c.line([(px + 10, 550), (px + 10, 558)], PEACH, 3)
    # a crayon sun
    c.line(circ_pts(702, 494, 7, n=10), TANG, 3, smooth=True)
    # the signature in big crayon letters
    glyphs(c, 'MEI', 612, 566, 20, PORC, sw=3.2, gap=9)


def stove(c, lit=False):
    # brick stove: chimney, hotplate with the wok, cold kettle and steamer, the firebox door open on wood
    c.blk(rect(60, 190, 70, 430), BRICK, lw=4, shade=0.3)
    for y in range(210, 620, 20):
        c.line([(62, y), (128, y)], WOODSH, 1.3, op=0.6)
    c.soft(rect(30, 640, 300, 390), INK, 0.35, 10)
    c.blk(rect(22, 640, 292, 376, 6), BRICK, lw=4, shade=0.28)
    for j, y in enumerate(range(660, 1010, 24)):
        c.line([(26, y), (310, y)], WOODSH, 1.3, op=0.55)
        off = 0 if j % 2 else 24
        for x in range(26 + off, 310, 48):
            c.line([(x, y), (x, y + 24)], WOODSH, 1.3, op=0.55)
    c.blk(rect(14, 622, 308, 26, 4), mix(SLATE, INK, 0.3), lw=4, shade=0.2)
    # firebox
    c.blk(rect(92, 846, 156, 124, 10), '#2A2A36', lw=4, shade=0)
    c.fill(rect(104, 858, 132, 104, 6), '#120C0A')
    for i, (x, y) in enumerate([(130, 944), (170, 946), (210, 944), (150, 928), (190, 928)]):
        c.blk(ell(x, y, 22, 9), WOOD, lw=2, shade=0.3)
        c.fill(ell(x - 18, y, 5, 7), mix(WOOD, GOLD, 0.4))
    # the door swung open to the left
    c.blk(poly([(92, 846), (66, 856), (66, 962), (92, 970)]), '#34343F', lw=3, shade=0)
    # wok and the steamer and the cold kettle on top
    c.blk(ell(270, 616, 44, 12), '#2A2A36', lw=3, shade=0)
    c.blk(rect(218, 586, 100, 32, 8), mix(GOLD, WOOD, 0.3), lw=3, shade=0.3, grain=2)
    c.blk(ell(268, 586, 50, 10), mix(GOLD, WOOD, 0.2), lw=3, shade=0)
    if not lit:
        # the cold kettle
        c.blk(poly([(146, 560), (196, 560), (206, 616), (136, 616)], smooth=False), SNOWSH, lw=3, shade=0.32, shcol=SLATE)
        c.blk(poly([(198, 580), (228, 560), (232, 566), (204, 596)]), SNOWSH, lw=2.5, shade=0, shcol=SLATE)
        c.line([(150, 560), (160, 530), (182, 530), (192, 560)], INK, 3, smooth=True)
    # lamp-lit edge of the stove
    c.glow(300, 700, 60, 160, GOLD, 0.25)


def stove_fire(c):
    c.glow(170, 960, 100, 40, GOLD, 0.75)
    c.glow(170, 910, 70, 50, VERM, 0.6)
    for x, hh, col in [(130, 62, VERM), (170, 80, TANG), (208, 60, VERM), (150, 46, GOLD), (190, 52, YELLOW)]:
        c.blk(poly([(x - 18, 944), (x - 14, 924), (x - 6, 944 - hh * 0.6), (x, 944 - hh), (x + 6, 944 - hh * 0.55), (x + 14, 926), (x + 18, 944)], smooth=True),
              col, lw=2, shade=0)


def table(c):
    # the round reunion table with covered dishes and the small oil lamp
    c.shadow(404, 950, 150, 18, 0.4)
    for x in (300, 500):
        c.blk(rect(x - 10, 800, 20, 150), CIN, lw=3, shade=0.35)
    c.blk(rect(300, 880, 200, 12), CINSH, lw=2, shade=0)
    c.blk(ell(400, 800, 138, 36), WOOD, lw=4, shade=0.0, grain=3)
    c.blk(rect(262, 800, 276, 18, 4), WOODSH, lw=3, shade=0)
    c.blk(ell(400, 794, 130, 30), CIN, lw=3, shade=0.3)
    for x, y, r in [(320, 790, 26), (470, 786, 28), (382, 808, 24)]:
        c.blk(ell(x, y + 6, r + 6, 8), PORC, lw=2, shade=0)
        c.blk(poly([(x - r, y + 6), (x - r * 0.7, y - r * 0.6), (x, y - r * 0.8), (x + r * 0.7, y - r * 0.6), (x + r, y + 6)], smooth=True), mix(PAPER, SNOWSH, 0.3),
              lw=2.4, shade=0.3)
        c.blk(ell(x, y - r * 0.8, 5, 3.5), CIN, lw=1.4, shade=0)
    # the oil lamp
    lx, ly = 420, 760
    c.blk(ell(lx, ly + 16, 20, 6), BRONZE, lw=2, shade=0.3)
    c.blk(rect(lx - 5, ly - 6, 10, 22), BRONZE, lw=2, shade=0.3)
    c.blk(ell(lx, ly - 8, 16, 5), BRONZE, lw=2, shade=0.3)
    c.glow(lx, ly - 22, 70, 70, GOLD, 0.9)
    c.blk(poly([(lx - 5, ly - 12), (lx, ly - 34), (lx + 5, ly - 12)], smooth=True), YELLOW, lw=1.4, shade=0)


def mei_corner(c):
    # stool and Mei's red treasure box with the painted pig
    c.shadow(654, 952, 70, 10, 0.4)
    for x in (604, 700):
        c.blk(rect(x - 7, 850, 14, 100), mix(WOOD, GOLD, 0.35), lw=3, shade=0.35)
    c.blk(rect(586, 838, 134, 18, 4), mix(WOOD, GOLD, 0.35), lw=3, shade=0.3, grain=1)
    c.blk(rect(592, 780, 120, 60, 4), CIN, lw=3, shade=0.3)
    c.blk(poly([(586, 782), (718, 782), (710, 752), (594, 752)]), CIN, lw=3, shade=0.25, shcol=CINSH)
    c.blk(ell(652, 767, 16, 9), PEACH, lw=1.6, shade=0)
    c.fill(ell(646, 766, 1.5), INK)
    c.blk(rect(636, 800, 34, 20, 3), GOLD, lw=2, shade=0.3)
    for i in range(3):
        c.fill(rect(640 + i * 10, 805, 7, 10, 1), INK)
    for x in (594, 710):
        c.fill(rect(x - 3, 782, 6, 58), GOLD)


def basket(c, front_only=False):
    cx, cy = 610, 1100
    if not front_only:
        c.shadow(cx + 6, cy + 50, 96, 14, 0.4)
        c.blk(ell(cx, cy, 92, 34), mix(GOLD, WOOD, 0.45), lw=4, shade=0)
        c.blk(ell(cx, cy + 2, 76, 24), CIN, lw=3, shade=0.3)
        c.fill(ell(cx - 20, cy - 4, 26, 8), VERM, op=0.6)
    # the woven front rim
    front = [(cx - 92, cy), (cx - 88, cy + 30), (cx - 50, cy + 50), (cx, cy + 56), (cx + 50, cy + 50), (cx + 88, cy + 30), (cx + 92, cy),
             (cx + 76, cy + 14), (cx, cy + 26), (cx - 76, cy + 14)]
    c.blk(poly(front, smooth=True), mix(GOLD, WOOD, 0.3), lw=4, shade=0.3, shcol=mix(GOLD, WOOD, 0.6))
    for k in range(-4, 5):
        c.line([(cx + k * 18, cy + 24 - abs(k) * 2), (cx + k * 19, cy + 50 - abs(k) * 4)], WOODSH, 2, op=0.7)


def mat(c):
    c.blk(ell(380, 1060, 112, 30), PORC, lw=3, shade=0.3)
    c.blk(ell(380, 1060, 94, 22), mix(PORC, PAPER, 0.3), lw=2, shade=0)
    for k in range(-3, 4):
        c.line([(380 + k * 24 - 6, 1050), (380 + k * 24 + 6, 1070)], PAPER, 2, op=0.6)


def draw_bg(c):
    walls(c)
    window(c)
    poster(c)
    calendar(c)
    drawing(c)
    stove(c)
    table(c)
    mei_corner(c)
    mat(c)
    basket(c)
    # a string of paper cuttings along the beam
    for i in range(12):
        x = 30 + i * 62
        c.blk(poly([(x - 14, 190), (x + 14, 190), (x + 10, 214), (x, 222), (x - 10, 214)]), CIN if i % 2 else GOLD, lw=2, shade=0)
    c.line([(-10, 190), (760, 190)], INK, 2)
    c.vignette(750, 1334, 0.5, '#1C0E08')


def dog_free(c):
    doudou_sleeping(c, 92, 112, 0.95)


def dog_awake(c):
    # Doudou sitting up in his basket, wagging, a red cord on his collar (the tile is its own node)
    cx = 610
    c.raw('<g>')
    # wagging tail (motion strokes)
    c.blk(poly([(650, 1060), (690, 1030), (704, 1000), (692, 994), (676, 1024), (646, 1046)], smooth=True), YELLOW, lw=2.6, shade=0.3, shcol=GOLD)
    for k in range(3):
        c.line([(700 - k * 2, 980 - k * 6), (712 - k * 2, 990 - k * 6)], INK, 1.6)
    c.blk(poly([(560, 1110), (564, 1050), (584, 1012), (636, 1012), (656, 1050), (660, 1110)], smooth=True), YELLOW, lw=3, shade=0.3, shcol=GOLD)
    c.blk(ell(cx, 990, 40, 34), YELLOW, lw=3, shade=0.28, shcol=GOLD)
    for sx in (-1, 1):
        c.blk(poly([(cx + sx * 26, 968), (cx + sx * 48, 990), (cx + sx * 40, 1004), (cx + sx * 28, 984)], smooth=True), GOLD, lw=2.4, shade=0.3)
        c.fill(ell(cx + sx * 14, 986, 4.2), INK)
        c.fill(ell(cx + sx * 13, 984, 1.4), PAPER)
        c.flat(ell(cx + sx * 24, 1000, 6, 4), PEACH, op=0.8)
    c.blk(ell(cx, 1004, 15, 11), mix(YELLOW, PAPER, 0.5), lw=2, shade=0)
    c.fill(ell(cx, 998, 5, 3.6), INK)
    c.line([(cx - 8, 1008), (cx, 1012), (cx + 8, 1008)], INK, 2)
    c.blk(poly([(cx - 5, 1011), (cx + 5, 1011), (cx + 3, 1022), (cx - 3, 1022)], smooth=True), PEACH, lw=1.4, shade=0)
    # collar and cord
    c.blk(rect(cx - 30, 1024, 60, 10, 4), CIN, lw=2.4, shade=0)
    c.line([(cx, 1034), (cx, 1044)], CIN, 3)
    for sx in (-1, 1):
        c.blk(ell(cx + sx * 22, 1104, 13, 9), YELLOW, lw=2.4, shade=0.3, shcol=GOLD)
    c.raw('</g>')
    basket(c, front_only=True)


def gen_room():
    world('s02', draw_bg)
    room_piece('s02_stove_fire', stove_fire, 170, 420, 200, 120)
    free('s02_dog', dog_free, 180, 120)
    room_piece('s02_dog_awake', dog_awake, 610, 290, 180, 200)


# ---- s00_p04: the lodge door --------------------------------------------------------------------

def lodge_door_cu(c):
    c.fill(rect(0, 0, 660, 820), '#2A1710')
    # weathered red planks
    c.blk(rect(30, 20, 600, 800), CIN, lw=4, shade=0.22, grain=5, gdir='v')
    for x in (130, 230, 330, 430, 530):
        c.line([(x, 20), (x, 820)], CINSH, 3)
    r = rng('weather')
    for i in range(26):
        x, y = r.uniform(40, 620), r.uniform(30, 800)
        c.line([(x, y), (x + r.uniform(-3, 3), y + r.uniform(10, 40))], PAPER, 1.4, op=0.35)
    # the window with the plum paper-cut
    c.blk(rect(120, 50, 420, 190, 8), WOOD, lw=4, shade=0.3)
    c.fill(rect(136, 64, 388, 162), PAPER)
    c.glow(330, 150, 220, 100, GOLD, 0.55)
    br = [(150, 220), (220, 170), (300, 150), (380, 110), (470, 90), (510, 70)]
    c.line(br, CIN, 9, smooth=True)
    c.line([(300, 150), (330, 200), (360, 214)], CIN, 6, smooth=True)
    c.line([(380, 110), (400, 80)], CIN, 5)
    for x, y, rr in [(210, 160, 16), (290, 132, 18), (360, 196, 14), (400, 90, 15), (460, 112, 16), (250, 196, 12), (500, 86, 12)]:
        plum(c, x, y, rr, CIN)
    for k in (1, 2):
        c.line([(136 + 388 * k / 3, 64), (136 + 388 * k / 3, 226)], WOODSH, 4)
    # the brass plate with a lantern engraved
    px, py = cu(375, 720)
    c.soft(rectc(px + 6, py + 8, 240, 100, 10), INK, 0.35, 6)
    c.blk(rectc(px, py, 240, 100, 10), GOLD, lw=4, shade=0.28)
    for sx in (-1, 1):
        c.blk(ell(px + sx * 100, py, 6), GOLDSH, lw=1.6, shade=0)
    c.line([(px, py - 40), (px, py - 30)], GOLDSH, 3)
    c.raw('<g opacity="0.9">')
    c.keyline(ell(px, py, 30, 24), 3)
    c.keyline(rectc(px, py - 26, 22, 6), 2)
    c.keyline(rectc(px, py + 26, 22, 6), 2)
    for k in (-12, 12):
        c.line([(px + k * 0.4, py - 22), (px + k, py), (px + k * 0.4, py + 22)], INK, 2, smooth=True)
    c.line([(px - 4, py + 30), (px, py + 42), (px + 4, py + 30)], INK, 2)
    c.raw('</g>')
    # the box lock with four number windows
    lx, ly = cu(375, 560)
    c.soft(rectc(lx + 8, ly + 10, 360, 150, 12), INK, 0.4, 8)
    c.blk(rectc(lx, ly, 360, 150, 12), GOLD, lw=4, shade=0.25, sdir='b')
    c.blk(rectc(lx, ly, 330, 116, 8), GOLDSH, lw=3, shade=0)
    for i in range(4):
        wx = lx - 105 + i * 70
        c.blk(rectc(wx, ly, 60, 86, 6), INK, lw=3, shade=0, paper=False)
        c.fill(rectc(wx + 2, ly - 30, 50, 10, 3), SLATE, op=0.6)
    for sx in (-1, 1):
        c.blk(ell(lx + sx * 168, ly, 7), GOLDSH, lw=1.6, shade=0)
    # the shackle loop into the frame
    c.blk(rect(lx + 120, ly + 75, 40, 90, 6), '#2A2A36', lw=3, shade=0.3)
    # a red diamond of luck below, and the iron door ring
    c.blk(poly([(330, 660), (400, 720), (330, 780), (260, 720)]), VERM, lw=3, shade=0.3)
    cloud(c, 330, 718, 14, GOLD, 2)
    c.blk(ell(560, 640, 30), GOLD, lw=4, shade=0.3)
    c.fill(ell(560, 640, 20), CIN)
    c.keyline(ell(560, 640, 20), 3)
    c.vignette(660, 820, 0.35)


# ---- s02_p01: Mei's treasure box ---------------------------------------------------------------

def mei_room_cu(c):
    c.fill(rect(0, 0, 660, 820), PLASTER)
    c.glow(330, 300, 420, 320, GOLD, 0.45)
    c.blk(rect(-10, 560, 680, 30), WOOD, lw=4, shade=0)
    c.blk(rect(-10, 590, 680, 240), WOOD, lw=4, shade=0, grain=0)
    for x in range(20, 660, 60):
        c.line([(x, 594), (x, 820)], WOODSH, 2, op=0.7)
    # the stool
    c.shadow(336, 800, 250, 16, 0.45)
    for x in (160, 500):
        c.blk(poly([(x - 16, 640), (x + 16, 640), (x + 22 * (1 if x > 330 else -1) + 12, 800), (x + 22 * (1 if x > 330 else -1) - 12, 800)]), WOOD, lw=4, shade=0.35)
    c.blk(rect(80, 616, 500, 34, 6), WOOD, lw=4, shade=0.3, grain=2)
    c.blk(rect(150, 720, 360, 16, 3), WOODSH, lw=3, shade=0)


def mei_box_closed(c):
    # box body
    c.soft(rect(118, 392, 450, 232, 8), INK, 0.4, 10)
    c.blk(rect(110, 380, 440, 236, 8), CIN, lw=4, shade=0.26, grain=3)
    for x in (110, 540):
        c.blk(rect(x - 2, 380, 12, 236), GOLD, lw=2, shade=0.3)
    cloud(c, 190, 560, 16, GOLD, 2)
    cloud(c, 470, 560, 16, GOLD, 2)
    # lid, seen a little from above, the round pig painted on it
    c.blk(poly([(96, 386), (564, 386), (540, 214), (120, 214)]), CIN, lw=4, shade=0.26, shcol=CINSH)
    c.blk(rect(92, 376, 476, 20, 6), CINSH, lw=3, shade=0)
    pig_painting(c, 330, 298)
    # the toy brass lock with three letter windows
    lx, ly = cu(375, 520)
    c.blk(rectc(lx, ly, 270, 110, 14), GOLD, lw=4, shade=0.28, sdir='b')
    for i in range(3):
        wx = lx - 75 + i * 75
        c.blk(rectc(wx, ly, 58, 76, 6), INK, lw=3, shade=0, paper=False)
    c.blk(rectc(lx, ly - 70, 40, 36, 8), GOLD, lw=3, shade=0.3)


def pig_painting(c, x, y):
    c.blk(ell(x, y, 110, 56), mix(PAPER, GOLD, 0.35), lw=3, shade=0)
    c.blk(ell(x, y + 4, 70, 44), PEACH, lw=3, shade=0.3)
    c.blk(ell(x - 62, y + 8, 18, 16), PEACH, lw=2.6, shade=0)
    c.fill(ell(x - 67, y + 6, 3), INK)
    c.fill(ell(x - 57, y + 10, 3), INK)
    c.blk(poly([(x - 34, y - 30), (x - 24, y - 54), (x - 12, y - 32)]), PEACH, lw=2.4, shade=0)
    c.fill(ell(x - 34, y - 8, 4), INK)
    c.line([(x + 68, y), (x + 82, y - 10), (x + 76, y - 18), (x + 72, y - 8)], INK, 3, smooth=True)
    for xx in (x - 30, x + 36):
        c.blk(rect(xx - 7, y + 40, 14, 16, 4), PEACH, lw=2, shade=0)
    for sx in (-1, 1):
        plum(c, x + sx * 96, y - 30, 9, CIN)


def mei_box_open(c):
    # the lid up behind, the tray of Mei's treasures, the front with the lock sprung
    c.soft(rect(118, 392, 450, 232, 8), INK, 0.4, 10)
    c.blk(poly([(120, 330), (540, 330), (560, 186), (100, 186)]), CIN, lw=4, shade=0.28, shcol=CINSH)
    c.blk(poly([(136, 320), (524, 320), (540, 200), (120, 200)]), CINSH, lw=2, shade=0)
    cloud(c, 330, 262, 18, GOLD, 2)
    c.blk(rect(104, 320, 452, 80, 6), '#3A0A14', lw=4, shade=0)
    # treasures: marbles, a folded paper fan, ribbons
    for i, (x, y, col) in enumerate([(170, 370, PORC), (196, 382, JADE), (224, 372, GOLD), (520, 376, CIN), (496, 384, PORC)]):
        c.blk(ell(x, y, 11), col, lw=2, shade=0.3)
        c.fill(ell(x - 4, y - 4, 3), PAPER)
    for k in range(7):
        a = math.pi * (1.1 + k * 0.13)
        c.blk(poly([(430, 400), (430 + 70 * math.cos(a), 400 + 70 * math.sin(a)), (430 + 70 * math.cos(a + 0.13), 400 + 70 * math.sin(a + 0.13))]),
              PEACH if k % 2 else PAPER, lw=1.6, shade=0)
    c.line([(250, 350), (280, 330), (300, 362), (330, 340)], JADE, 6, smooth=True)
    c.line([(540, 340), (520, 360), (548, 384)], YELLOW, 6, smooth=True)
    c.blk(rect(110, 396, 440, 220, 8), CIN, lw=4, shade=0.26, grain=3)
    for x in (110, 540):
        c.blk(rect(x - 2, 396, 12, 220), GOLD, lw=2, shade=0.3)
    cloud(c, 190, 560, 16, GOLD, 2)
    cloud(c, 470, 560, 16, GOLD, 2)
    lx, ly = cu(375, 520)
    c.blk(rectc(lx, ly + 10, 200, 70, 12), GOLD, lw=4, shade=0.28, sdir='b')
    c.blk(poly([(lx - 30, ly - 24), (lx - 30, ly - 60), (lx + 30, ly - 60), (lx + 30, ly - 46), (lx + 18, ly - 46), (lx + 18, ly - 48), (lx - 18, ly - 48),
                (lx - 18, ly - 24)]), GOLD, lw=3, shade=0)
    c.fill(ell(lx, ly + 10, 7), INK)


# ---- s02_p02: the stove -----------------------------------------------------------------------

def stove_cu(c):
    c.fill(rect(0, 0, 660, 820), PLASTER)
    c.glow(330, 260, 420, 320, GOLD, 0.4)
    # the stove body in bricks
    c.blk(rect(30, 420, 600, 420, 8), BRICK, lw=4, shade=0.22)
    for j, y in enumerate(range(440, 820, 30)):
        c.line([(34, y), (626, y)], WOODSH, 1.6, op=0.55)
        off = 0 if j % 2 else 30
        for x in range(34 + off, 626, 60):
            c.line([(x, y), (x, y + 30)], WOODSH, 1.6, op=0.55)
    # hotplate
    c.blk(rect(14, 396, 632, 40, 6), mix(SLATE, INK, 0.35), lw=4, shade=0.2)
    # firebox: dark iron door open on stacked wood
    fx, fy = cu(375, 340)
    c.blk(rectc(fx, fy, 300, 200, 16), '#2A2A36', lw=4, shade=0)
    c.fill(rectc(fx, fy, 260, 164, 10), '#120C0A')
    for x, y in [(fx - 80, fy + 50), (fx - 10, fy + 54), (fx + 60, fy + 50), (fx - 46, fy + 20), (fx + 26, fy + 20), (fx - 10, fy - 10)]:
        c.blk(ell(x, y, 44, 17), WOOD, lw=3, shade=0.3, grain=1)
        c.blk(ell(x - 38, y, 8, 14), mix(WOOD, GOLD, 0.45), lw=2, shade=0)
    c.blk(poly([(fx - 150, fy - 100), (fx - 210, fy - 80), (fx - 210, fy + 100), (fx - 150, fy + 100)]), '#34343F', lw=4, shade=0.2)
    c.blk(ell(fx - 196, fy, 8), GOLD, lw=2, shade=0)
    # steamer: open bamboo basket with frosty dumplings
    sx, sy = cu(500, 700)
    c.soft(rectc(sx + 6, sy + 40, 230, 60), INK, 0.4, 8)
    c.blk(rectc(sx, sy + 30, 220, 70, 10), mix(GOLD, WOOD, 0.3), lw=4, shade=0.3, grain=3)
    c.blk(ell(sx, sy - 6, 112, 28), mix(GOLD, WOOD, 0.15), lw=4, shade=0)
    c.blk(ell(sx, sy - 4, 96, 20), mix(PAPER, JADE, 0.25), lw=2, shade=0)
    for x, y in [(sx - 50, sy - 6), (sx + 4, sy - 10), (sx + 56, sy - 4), (sx - 20, sy + 8), (sx + 34, sy + 10)]:
        dumpling(c, x, y, frost=True)
    # lid leaning against the wall
    c.line([(sx + 30, sy - 190), (sx - 10, sy - 150)], INK, 2)
    c.line([(sx + 30, sy - 190), (sx + 70, sy - 150)], INK, 2)
    c.fill(ell(sx + 30, sy - 192, 4), INK)
    c.blk(ell(sx + 30, sy - 120, 100, 34), mix(GOLD, WOOD, 0.25), lw=4, shade=0.3, grain=2)
    c.blk(ell(sx + 30, sy - 124, 70, 20), mix(GOLD, WOOD, 0.4), lw=2, shade=0)
    # the cold tin kettle (the hot one is an item picture over it)
    kx, ky = cu(260, 700)
    kettle(c, kx, ky, frost=True)
    # a pair of chopsticks, a bowl
    c.blk(ell(560, 388, 40, 10), PORC, lw=2, shade=0)
    c.blk(poly([(520, 388), (600, 388), (590, 366), (530, 366)]), PAPER, lw=3, shade=0.3)
    c.line([(40, 384), (140, 360)], CIN, 4)
    c.line([(44, 390), (146, 370)], CIN, 4)
    c.vignette(660, 820, 0.35, '#1C0E08')


def dumpling(c, x, y, frost=False):
    c.blk(poly([(x - 22, y + 6), (x - 16, y - 10), (x, y - 16), (x + 16, y - 10), (x + 22, y + 6), (x, y + 10)], smooth=True), PAPER if not frost else mix(PAPER, SNOWSH, 0.6),
          lw=2.4, shade=0.3, shcol=SNOWSH)
    for k in (-8, 0, 8):
        c.line([(x + k - 3, y - 12), (x + k, y - 4)], SNOWSH, 1.6)
    if frost:
        for k in (-12, 6, 14):
            c.fill(ell(x + k, y - 4, 2.2), SNOW, op=0.9)


def kettle(c, x, y, frost=False):
    """The cold tin kettle, shaped like its item picture so the hot one covers it."""
    body = mix(SNOWSH, PORC, 0.15)
    bx, by = x + 6, y + 16
    c.soft(rectc(bx + 6, by + 42, 130, 16), INK, 0.4, 6)
    c.blk(poly([(bx - 60, by - 24), (bx - 86, by - 52), (bx - 78, by - 58), (bx - 50, by - 36)]), body, lw=3, shade=0, shcol=SLATE)
    c.blk(poly([(bx - 58, by + 38), (bx - 60, by + 4), (bx - 40, by - 30), (bx, by - 40), (bx + 40, by - 30), (bx + 60, by + 4), (bx + 58, by + 38)], smooth=False),
          body, lw=4, shade=0.3, shcol=SLATE)
    c.blk(rect(bx - 62, by + 36, 124, 8, 2), SLATE, lw=2.4, shade=0)
    c.line([(bx - 30, by - 34), (bx - 24, by - 74), (bx + 24, by - 74), (bx + 30, by - 34)], INK, 8, smooth=True)
    c.line([(bx - 30, by - 34), (bx - 24, by - 74), (bx + 24, by - 74), (bx + 30, by - 34)], WOOD, 4, smooth=True)
    c.blk(ell(bx, by - 40, 9, 7), WOOD, lw=2, shade=0)
    if frost:
        for k in range(9):
            c.fill(ell(bx - 52 + k * 13, by + 34 - (k % 3) * 3, 2.6), SNOW, op=0.9)
        c.line([(bx - 54, by + 20), (bx - 30, by + 16), (bx - 10, by + 22), (bx + 20, by + 16), (bx + 54, by + 20)], SNOW, 3, smooth=True, op=0.85)
        c.line([(bx - 30, by - 28), (bx - 10, by - 34), (bx + 10, by - 32)], SNOW, 3, smooth=True, op=0.8)


def stove_lit(c):
    """Flames in the firebox, steam from the kettle and steamer, the dumplings without their frost."""
    fx, fy = cu(375, 340)
    c.glow(fx, fy + 20, 200, 140, GOLD, 0.8)
    c.glow(fx, fy + 30, 130, 90, VERM, 0.6)
    for x, hh, col in [(fx - 80, 110, VERM), (fx - 20, 140, TANG), (fx + 50, 120, VERM), (fx - 50, 80, GOLD), (fx + 20, 96, YELLOW), (fx + 90, 70, GOLD)]:
        c.blk(poly([(x - 30, fy + 66), (x - 22, fy + 30), (x - 10, fy + 66 - hh * 0.6), (x, fy + 66 - hh), (x + 10, fy + 66 - hh * 0.5), (x + 22, fy + 34),
                    (x + 30, fy + 66)], smooth=True), col, lw=2.4, shade=0)
    sx, sy = cu(500, 700)
    c.blk(ell(sx, sy - 4, 96, 20), mix(PAPER, JADE, 0.25), lw=2, shade=0)
    for x, y in [(sx - 50, sy - 6), (sx + 4, sy - 10), (sx + 56, sy - 4), (sx - 20, sy + 8), (sx + 34, sy + 10)]:
        dumpling(c, x, y, frost=False)
    kx, ky = cu(260, 700)
    for x0, y0 in ((kx + 108, ky - 40), (sx - 30, sy - 30), (sx + 40, sy - 30)):
        for k in range(2):
            c.line([(x0 + k * 16, y0), (x0 + k * 16 - 14, y0 - 40), (x0 + k * 16 + 10, y0 - 80), (x0 + k * 16 - 6, y0 - 120), (x0 + k * 16 + 8, y0 - 160)],
                   PAPER, 7, smooth=True, op=0.75)
    c.glow(kx, ky + 20, 120, 80, GOLD, 0.3)


def gen():
    gen_room()
    closeup('s00_p04', lodge_door_cu)

    def mei(c):
        mei_room_cu(c)
        mei_box_closed(c)
        c.vignette(660, 820, 0.35, '#1C0E08')
    closeup('s02_p01', mei)
    cu_piece('s02_p01_open', mei_box_open, 375, 620, 480, 440)
    closeup('s02_p02', stove_cu)
    cu_piece('s02_p02_lit', stove_lit, 375, 560, 600, 700)
