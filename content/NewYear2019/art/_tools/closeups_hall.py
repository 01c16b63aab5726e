"""The close-ups of the main hall: offering table, slip cabinet, altar drawer, folding screen, great lantern,
merit box, and their pieces.  Drawing space: the 660x820 close-up (cu() maps design coordinates)."""
from common import *
from room_s02 import fruit
from room_s01 import lantern_big

HALLWALL = mix(WOOD, NIGHT, 0.35)


def hall_wall(c, floor=700):
    c.fill(rect(0, 0, 660, 820), HALLWALL)
    for x in range(30, 660, 80):
        c.line([(x, 0), (x, floor)], mix(WOODSH, INK, 0.3), 3, op=0.8)
    c.blk(rect(-10, floor, 680, 140), mix(SLATE, INK, 0.45), lw=4, shade=0)
    for i in range(-6, 12):
        c.line([(330 + i * 60, floor), (330 + i * 110, 830)], INK, 2, op=0.5)


# ---- s01_p01: the offering table -------------------------------------------------------------

def offering_cu(c):
    hall_wall(c, 760)
    # table top with three empty porcelain plates
    c.blk(rect(20, 130, 620, 40, 6), WOOD, lw=4, shade=0.2, grain=2)
    for x in (150, 330, 510):
        c.blk(ell(x, 126, 76, 18), PAPER, lw=3, shade=0.3, shcol=SNOWSH)
        c.blk(ell(x, 122, 56, 11), PORC, lw=2, shade=0)
        c.blk(ell(x, 121, 40, 7), PAPER, lw=1.4, shade=0)
    # the cabinet front
    c.soft(rect(48, 176, 570, 590), INK, 0.45, 10)
    c.blk(rect(40, 166, 580, 590, 4), CIN, lw=4, shade=0.24, shcol=CINSH)
    # carved panel with a bowl of fruit
    px, py = cu(375, 760)
    c.blk(rectc(px, py, 300, 130, 8), CINSH, lw=4, shade=0)
    c.blk(poly([(px - 80, py + 4), (px + 80, py + 4), (px + 60, py + 44), (px - 60, py + 44)]), GOLD, lw=3, shade=0.3)
    fruit(c, px - 44, py - 12, 'persimmon', 20)
    fruit(c, px, py - 22, 'peach', 20)
    fruit(c, px + 44, py - 12, 'tangerine', 20)
    fruit(c, px - 2, py + 2, 'pomegranate', 16)
    for sx in (-1, 1):
        cloud(c, px + sx * 118, py, 10, GOLD, 1.6)
    # three round dial windows in a bronze band
    dx, dy = cu(375, 620)
    c.blk(rectc(dx, dy, 420, 150, 16), BRONZE, lw=4, shade=0.25, sdir='b')
    for i in range(3):
        x = dx - 130 + i * 130
        c.blk(ell(x, dy, 62), BRONZESH, lw=4, shade=0)
        c.blk(ell(x, dy, 56), mix(INK, NIGHT, 0.3), lw=2, shade=0, paper=False)
        c.blk(poly([(x - 7, dy - 72), (x + 7, dy - 72), (x, dy - 62)]), GOLD, lw=1.6, shade=0)
    # the little cabinet door's frame (its door is a piece)
    cx, cy = cu(375, 360)
    c.blk(rectc(cx, cy, 400, 240, 8), CINSH, lw=4, shade=0)
    c.fill(rectc(cx, cy, 380, 220, 4), '#140A0C')
    c.fill(rectc(cx, cy + 30, 340, 140, 4), '#1E1014')
    c.vignette(660, 820, 0.4)


def cab_closed(c):
    cx, cy = cu(375, 360)
    c.blk(rectc(cx, cy, 356, 196, 6), CIN, lw=4, shade=0.3, shcol=CINSH, grain=3)
    c.blk(rectc(cx, cy, 300, 140, 4), CINSH, lw=3, shade=0)
    cloud(c, cx, cy, 22, GOLD, 2.4)
    c.blk(ell(cx + 140, cy, 10), GOLD, lw=2, shade=0.3)


def cab_open(c):
    cx, cy = cu(375, 360)
    c.fill(rectc(cx, cy, 376, 216, 4), '#140A0C')
    c.fill(rectc(cx + 10, cy + 30, 320, 130, 4), '#24141A')
    c.glow(cx, cy + 40, 140, 40, GOLD, 0.15)
    # the door swung out to the left, seen edge-on
    c.blk(poly([(cx - 190, cy - 110), (cx - 150, cy - 96), (cx - 150, cy + 96), (cx - 190, cy + 110)]), CIN, lw=4, shade=0.4, shcol=CINSH)
    c.keyline(rectc(cx, cy, 376, 216, 4), 3)


# ---- s01_p02: the slip cabinet ---------------------------------------------------------------

DRAW_X = [210, 330, 450]
DRAW_Y = [260, 400, 540]


def slips_cu(c):
    hall_wall(c, 760)
    c.soft(rect(112, 170, 452, 462), INK, 0.45, 12)
    c.blk(rect(100, 150, 460, 470, 6), WOOD, lw=4, shade=0.24, grain=4)
    c.blk(rect(86, 134, 488, 24, 4), WOODSH, lw=4, shade=0)
    for j, y in enumerate(DRAW_Y):
        for i, x in enumerate(DRAW_X):
            n = j * 3 + i + 1
            c.fill(rectc(x, y, 116, 116, 4), '#1A0C08')
            drawer_front(c, x, y, n)
    # the table under it, fortune slips scattered
    c.blk(rect(60, 640, 540, 30, 4), CIN, lw=4, shade=0.2)
    for x, a in [(160, -8), (260, 6), (420, 14), (500, -4)]:
        c.raw('<g transform="rotate(%d %d 690)">' % (a, x))
        c.blk(rectc(x, 690, 18, 60, 2), mix(PAPER, GOLD, 0.3), lw=2, shade=0)
        c.line([(x, 670), (x, 710)], CIN, 2)
        c.raw('</g>')
    c.vignette(660, 820, 0.4)


def drawer_front(c, x, y, n):
    c.blk(rectc(x, y, 110, 110, 4), mix(WOOD, CIN, 0.35), lw=3, shade=0.25, sdir='b', grain=2)
    c.blk(rectc(x, y - 26, 50, 34, 3), GOLD, lw=2, shade=0.3)
    glyphs_c(c, str(n), x, y - 26, 22, INK, sw=3.6)
    c.blk(ell(x, y + 24, 10), GOLD, lw=2, shade=0.3)
    c.fill(ell(x, y + 24, 4), GOLDSH)
    if n == 7:
        # a tiny lock
        c.blk(rectc(x + 34, y + 34, 18, 16, 2), BRONZE, lw=1.6, shade=0)
        c.line([(x + 28, y + 26), (x + 28, y + 20), (x + 40, y + 20), (x + 40, y + 26)], INK, 2)


def drawer7_open(c):
    x, y = 210, 540
    # pulled out and lower: its side, its floor, its front
    c.fill(rectc(x, y, 116, 116, 4), '#1A0C08')
    c.blk(poly([(x - 62, y - 40), (x + 62, y - 40), (x + 68, y + 34), (x - 68, y + 34)]), mix(WOOD, GOLD, 0.25), lw=3, shade=0, grain=2)
    c.blk(poly([(x - 56, y - 34), (x + 56, y - 34), (x + 58, y + 30), (x - 58, y + 30)]), mix(WOODSH, INK, 0.2), lw=2, shade=0)
    c.blk(rectc(x, y + 50, 136, 36, 3), mix(WOOD, CIN, 0.35), lw=3, shade=0.25, sdir='b')
    c.blk(rectc(x, y + 50, 40, 18, 2), GOLD, lw=2, shade=0)
    glyphs_c(c, '7', x, y + 50, 13, INK, sw=2.6)


# ---- s01_p03: the altar drawer ---------------------------------------------------------------

def altar_cu(c):
    hall_wall(c, 800)
    # the tablet and candlesticks above
    c.blk(rect(260, 40, 140, 240, 10), mix(WOODSH, INK, 0.2), lw=4, shade=0.3)
    c.blk(rect(274, 56, 112, 208, 6), GOLDSH, lw=3, shade=0)
    cloud(c, 330, 110, 18, GOLD, 2)
    cloud(c, 330, 210, 14, GOLD, 2)
    c.blk(rect(230, 272, 200, 28, 5), WOOD, lw=3, shade=0.2)
    for x in (110, 550):
        c.blk(rect(x - 14, 190, 28, 100), BRONZE, lw=3, shade=0.35)
        c.blk(ell(x, 296, 42, 12), BRONZE, lw=3, shade=0.3)
        c.blk(rect(x - 14, 120, 28, 72, 4), CIN, lw=3, shade=0.3)
        c.line([(x, 120), (x, 108)], INK, 3)
    # the altar table: top and carved front
    c.blk(rect(10, 300, 640, 40, 6), WOOD, lw=4, shade=0.2, grain=2)
    c.blk(rect(30, 338, 600, 470), CIN, lw=4, shade=0.24, shcol=CINSH)
    c.blk(rectc(330, 500, 470, 210, 6), CINSH, lw=3, shade=0)
    # clouds and bats in relief on the front
    for x, y in [(110, 690), (330, 700), (550, 690)]:
        cloud(c, x, y, 20, GOLD, 2.4)
    for x, y in [(90, 380), (570, 380)]:
        bat(c, x, y, 1.2)
    c.vignette(660, 820, 0.4)


def bat(c, x, y, s):
    pts = [(-34, -4), (-20, -14), (-8, -6), (0, -12), (8, -6), (20, -14), (34, -4), (22, 2), (10, 10), (0, 4), (-10, 10), (-22, 2)]
    c.blk(poly([(x + px * s, y + py * s) for px, py in pts]), CIN, lw=2, shade=0)
    c.fill(ell(x, y - 2, 3), GOLD)


def drawer_closed(c):
    x, y = cu(375, 520)
    c.blk(rectc(x, y, 436, 176, 6), CIN, lw=4, shade=0.28, sdir='b', shcol=CINSH, grain=3)
    c.blk(rectc(x, y, 380, 126, 4), mix(CIN, CINSH, 0.5), lw=3, shade=0)
    for sx in (-1, 1):
        cloud(c, x + sx * 130, y, 14, GOLD, 2)
    c.blk(ell(x, y, 22, 30), GOLD, lw=3, shade=0.3)
    c.fill(ell(x, y - 6, 6), INK)
    c.fill(rectc(x, y + 6, 5, 16), INK)


def drawer_open(c):
    x, y = cu(375, 500)
    # the opening behind, the drawer pulled out towards me, red cloth inside
    c.fill(rectc(x, y - 20, 440, 180, 4), '#16080A')
    c.blk(poly([(x - 220, y - 70), (x + 220, y - 70), (x + 236, y + 40), (x - 236, y + 40)]), WOOD, lw=4, shade=0, grain=2)
    c.blk(poly([(x - 204, y - 60), (x + 204, y - 60), (x + 216, y + 34), (x - 216, y + 34)]), CIN, lw=3, shade=0.3, sdir='b')
    for k in range(5):
        c.line([(x - 190 + k * 90, y - 56), (x - 170 + k * 90, y + 30)], CINSH, 3, op=0.6, smooth=True)
    c.blk(rectc(x, y + 74, 476, 70, 6), CIN, lw=4, shade=0.3, sdir='b', shcol=CINSH)
    c.blk(ell(x, y + 74, 16, 20), GOLD, lw=3, shade=0.3)
    c.fill(ell(x, y + 70, 4), INK)


# ---- s01_p04: the folding screen -------------------------------------------------------------

PANEL_X = [120, 260, 400, 540]  # local centres, y 380, 130x260
PANEL_ANIMALS = ['snake', 'horse', 'rabbit', 'dragon']


def screen_cu(c):
    hall_wall(c, 720)
    c.soft(rect(46, 224, 586, 420), INK, 0.5, 12)
    c.blk(rect(36, 210, 588, 326, 6), INK, lw=4, shade=0, paper=False)
    for x in PANEL_X:
        c.fill(rectc(x, 380, 124, 254, 3), mix(INK, NIGHT, 0.4))
    c.blk(rect(36, 190, 588, 26, 6), mix(INK, WOODSH, 0.4), lw=4, shade=0, paper=False)
    for x in (60, 600):
        c.blk(ell(x, 190, 14), GOLD, lw=2, shade=0.3)
    # base with its carved drawer
    c.blk(rect(36, 536, 588, 220, 6), mix(INK, WOODSH, 0.45), lw=4, shade=0, paper=False)
    bx, by = cu(375, 330)
    c.blk(rectc(bx, by, 424, 124, 6), mix(INK, WOODSH, 0.25), lw=3, shade=0, paper=False)
    c.blk(rectc(bx, by, 400, 100, 4), GOLDSH, lw=3, shade=0)
    for sx in (-1, 1):
        cloud(c, bx + sx * 120, by, 14, GOLD, 2)
    plum(c, bx, by, 16, CIN)
    for x in (70, 590):
        c.blk(rect(x - 16, 756, 32, 30, 4), INK, lw=3, shade=0, paper=False)
    c.vignette(660, 820, 0.4)


def screen_panel(c, animal, sel):
    """A panel button (130x260): black lacquer, a gold-outlined paper roundel of the animal, like the
    ceiling ring's (on a dark roundel the animals' ink legs, manes and eyes would vanish)."""
    c.blk(rect(3, 3, 124, 254, 4), mix(INK, NIGHT, 0.25), lw=3, shade=0, paper=False)
    c.blk(rect(10, 10, 110, 240, 3), '#15151F', lw=1.4, shade=0, paper=False)
    cloud(c, 65, 40, 9, GOLDSH, 1.4)
    c.blk(ell(65, 120, 48), GOLD, lw=3, shade=0.0)
    c.blk(ell(65, 120, 40), PAPER, lw=2, shade=0)
    animal_relief(c, 65, 122, 64, animal, col=GOLD, lw=1.8)
    for k in range(3):
        plum(c, 36 + k * 29, 200 + (k % 2) * 14, 7, CIN)
    c.line([(24, 226), (50, 206), (80, 216), (106, 196)], GOLDSH, 2, smooth=True)
    if sel:
        c.raw('<rect x="3" y="3" width="124" height="254" rx="4" fill="none" stroke="%s" stroke-width="6"/>' % GOLD)
        c.glow(65, 130, 70, 140, GOLD, 0.25)


def base_open(c):
    bx, by = cu(375, 330)
    c.fill(rectc(bx, by - 8, 420, 104, 4), '#0A0A10')
    c.blk(poly([(bx - 190, by - 40), (bx + 190, by - 40), (bx + 206, by + 20), (bx - 206, by + 20)]), mix(WOODSH, INK, 0.3), lw=3, shade=0)
    c.blk(poly([(bx - 176, by - 34), (bx + 176, by - 34), (bx + 188, by + 16), (bx - 188, by + 16)]), CIN, lw=2, shade=0.3, sdir='b')
    c.blk(rectc(bx, by + 40, 416, 36, 4), GOLDSH, lw=3, shade=0)
    plum(c, bx, by + 40, 10, CIN)


# ---- s01_p05: the great lantern --------------------------------------------------------------

def lantern_cu_bg(c):
    c.fill(rect(0, 0, 660, 820), mix(HALLWALL, NIGHT, 0.3))
    for x in range(30, 660, 80):
        c.line([(x, 0), (x, 820)], mix(WOODSH, INK, 0.3), 3, op=0.8)
    c.line([(330, 0), (330, 124)], INK, 6)
    c.line([(330, 0), (330, 124)], mix(GOLD, WOOD, 0.5), 3)
    lx, ly = cu(375, 640)
    lantern_big(c, lx, ly - 260, 440, 520)
    # under the open bottom, the fat red candle on its dish, hung from the frame on three wires
    cx, cy = cu(375, 420)
    for dx in (-150, 0, 150):
        c.line([(lx + dx, ly + 130), (cx + dx * 0.25, cy + 36)], INK, 2.4)
    c.blk(rectc(cx, cy - 10, 56, 90, 8), CIN, lw=3, shade=0.3)
    c.blk(ell(cx, cy - 54, 28, 8), VERM, lw=2, shade=0)
    c.line([(cx, cy - 56), (cx + 2, cy - 72)], INK, 3)
    c.blk(ell(cx, cy + 40, 46, 12), BRONZE, lw=3, shade=0.3)
    c.vignette(660, 820, 0.5)


def lantern_cu_lit(c):
    lx, ly = cu(375, 640)
    c.glow(lx, ly, 258, 298, GOLD, 0.6)
    lantern_big(c, lx, ly - 260, 440, 520, lit=True, glow=(256, 296))
    # bright cut-outs 2 0 1 9 in the four panels
    w = 440 * 0.92
    for k, ch in enumerate('2019'):
        x = lx - w / 2 + w * (k + 0.5) / 4
        glyphs_c(c, ch, x, ly - 40, 110, INK, w=62, sw=20)
        glyphs_c(c, ch, x, ly - 40, 110, YELLOW, w=62, sw=12)
    cx, cy = cu(375, 420)
    for dx in (-150, 0, 150):
        c.line([(lx + dx, ly + 130), (cx + dx * 0.25, cy + 36)], INK, 2.4)
    c.blk(rectc(cx, cy - 10, 56, 90, 8), CIN, lw=3, shade=0.3)
    c.glow(cx, cy - 84, 60, 70, YELLOW, 0.9)
    c.blk(poly([(cx - 9, cy - 58), (cx, cy - 100), (cx + 9, cy - 58)], smooth=True), YELLOW, lw=2, shade=0)
    c.blk(ell(cx, cy + 40, 46, 12), BRONZE, lw=3, shade=0.3)


# ---- s01_p06: the merit box ------------------------------------------------------------------

def merit_cu(c):
    hall_wall(c, 760)
    c.soft(rect(96, 170, 488, 600), INK, 0.5, 12)
    c.blk(rect(90, 160, 480, 600, 6), CIN, lw=4, shade=0.24, shcol=CINSH, grain=3)
    # the top with the gold coin slot
    c.blk(rect(70, 130, 520, 40, 6), CINSH, lw=4, shade=0)
    c.blk(rectc(330, 150, 200, 24, 4), GOLD, lw=3, shade=0.3)
    c.fill(rectc(330, 150, 150, 8, 2), INK)
    # gold corners
    for x, y in [(100, 176), (560, 176), (100, 744), (560, 744)]:
        c.blk(ell(x, y, 14), GOLD, lw=2, shade=0.3)
    # the brass lock with four number windows
    lx, ly = cu(375, 600)
    c.blk(rectc(lx, ly, 360, 130, 12), GOLD, lw=4, shade=0.25, sdir='b')
    for i in range(4):
        wx = lx - 105 + i * 70
        c.blk(rectc(wx, ly, 60, 86, 6), INK, lw=3, shade=0, paper=False)
    # the small front door (closed): drawn here, the open one is a piece
    dx, dy = cu(375, 400)
    c.blk(rectc(dx, dy, 400, 240, 6), CINSH, lw=4, shade=0)
    c.blk(rectc(dx, dy, 370, 210, 4), CIN, lw=3, shade=0.28, shcol=CINSH)
    cloud(c, dx - 110, dy + 10, 16, GOLD, 2)
    cloud(c, dx + 110, dy + 10, 16, GOLD, 2)
    for k in range(3):
        c.blk(ell(dx - 40 + k * 40, dy + 70, 14), GOLD, lw=2, shade=0.3)
        c.fill(rectc(dx - 40 + k * 40, dy + 70, 7, 7), CINSH)
    c.vignette(660, 820, 0.4)


def merit_open(c):
    dx, dy = cu(375, 400)
    c.fill(rectc(dx, dy, 396, 236, 4), '#1A0608')
    # coins heaped inside
    r = rng('coins')
    for i in range(26):
        x, y = dx + r.uniform(-170, 170), dy + 60 + r.uniform(-30, 46) + abs(r.uniform(-1, 1)) * 10
        c.blk(ell(x, y, 16, 8), GOLD, lw=2, shade=0.3)
        c.fill(rectc(x, y, 5, 3), INK)
    c.glow(dx, dy + 60, 160, 50, GOLD, 0.25)
    # the door swung down
    c.blk(poly([(dx - 196, dy + 118), (dx + 196, dy + 118), (dx + 210, dy + 130), (dx - 210, dy + 130)]), CIN, lw=3, shade=0)
    c.keyline(rectc(dx, dy, 396, 236, 4), 3)


def ok_button(c):
    c.blk(rect(4, 4, 130, 60, 28), GOLD, lw=4, shade=0.3, sdir='b')
    c.blk(rect(14, 12, 110, 42, 20), YELLOW, lw=2, shade=0)
    glyphs_c(c, 'OK', 70, 34, 26, CINSH, w=20, sw=5, gap=10)


def gen():
    closeup('s01_p01', offering_cu)
    cu_piece('s01_p01_closed', cab_closed, 375, 360, 360, 200)
    cu_piece('s01_p01_open', cab_open, 375, 360, 380, 220)
    closeup('s01_p02', slips_cu)
    cu_piece('s01_p02_open', drawer7_open, 255, 470, 140, 140)
    closeup('s01_p03', altar_cu)
    cu_piece('s01_p03_closed', drawer_closed, 375, 520, 440, 180)
    cu_piece('s01_p03_open', drawer_open, 375, 500, 480, 240)
    closeup('s01_p04', screen_cu)
    for i, a in enumerate(PANEL_ANIMALS):
        free('s01_p04_panel%d' % i, lambda c, a=a: screen_panel(c, a, False), 130, 260)
        free('s01_p04_panel%d_sel' % i, lambda c, a=a: screen_panel(c, a, True), 130, 260)
    cu_piece('s01_p04_open', base_open, 375, 330, 420, 120)
    closeup('s01_p05', lantern_cu_bg)
    cu_piece('s01_p05_lit', lantern_cu_lit, 375, 640, 520, 600)
    closeup('s01_p06', merit_cu)
    cu_piece('s01_p06_open', merit_open, 375, 400, 420, 260)
    free('s01_p06_ok', ok_button, 140, 70)
