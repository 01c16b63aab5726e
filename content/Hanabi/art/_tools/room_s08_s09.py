"""s08: Grandpa's workshop.  s09: Grandpa's study, with the mended picture (s09_frame_done)."""
import math
from kit import *

KNOB_KINDS = ('peony', 'chrys', 'willow', 'star')
KNOB_COLS = {'peony': [RED, FGOLD], 'chrys': [FGOLD], 'willow': [FGOLD], 'star': [VIOLET]}


def shell(c, cx, cy, r, kind):
    c.circ(cx, cy, r, '#C7B48A', 3, sh=(-6, 6), shade=(circ_d(cx + r * 0.45, cy + r * 0.4, r * 0.85), '#A8966C'))
    for k in (-0.5, 0, 0.5):
        c.line([(cx - r * 0.95, cy + k * r * 0.8), (cx + r * 0.95, cy + k * r * 0.8)], '#A8966C', 1.5)
    c.line([(cx, cy - r), (cx, cy - r - 12)], KEY, 2.5)
    c.rect(cx - 29, cy - 24, 58, 50, WASHI, 2, r=3)
    c.rect(cx - 25, cy - 20, 50, 42, NIGHT, 0)
    burst(c, kind, cx, cy + (-2 if kind == 'willow' else 1), 17, KNOB_COLS[kind], glow=False)


def workshop_room():
    c = C('s08')
    base(c)
    c.rect(-4, -4, 758, 1100, DWOOD, 0)
    c.flat(rect_d(-4, -4, 758, 1100), c.pat('boards', LACQ), 0.6)
    c.glow(400, 330, 560, GOLD, 0.5)
    c.rect(-4, 120, 758, 26, LACQ, 4)
    # paper patterns pinned to the planks
    for (x, y, w, h, kind) in ((70, 180, 90, 110, 'asa'), (190, 196, 96, 84, 'sei'), (500, 190, 80, 96, 'sei'), (600, 206, 100, 120, 'dots')):
        c.rect(x, y, w, h, WASHI, 2.5, sh=(-5, 5), pat=(kind, VERM if kind == 'dots' else AI), pop=0.5)
        c.circ(x + w / 2, y + 6, 4, VERM, 1.5)
    c.poly([(520, 300), (560, 290), (580, 330), (540, 350)], WASHI, 2, pat=('asa', PAPER), pop=0.8)
    # a string of paper shell halves drying under the beam
    c.line([(300, 170), (370, 196), (470, 196), (540, 170)], KEY, 1.5, smooth=True)
    for k, x in enumerate((322, 350, 378, 406, 434, 462, 490, 518)):
        y = 180 + (16 if 2 <= k <= 5 else 8)
        c.line([(x, y), (x, y + 10)], KEY, 1.2)
        c.shape(smooth_d([(x - 10, y + 10), (x + 10, y + 10), (x + 7, y + 22), (x, y + 25), (x - 7, y + 22)]), (WASHI, PAPER)[k % 2], 2)
    # the rack of four shells, labels: chrysanthemum, willow, peony, star
    c.rect(42, 340, 276, 14, WOOD, 3)
    c.rect(42, 496, 276, 16, WOOD, 3, sh=(-6, 6))
    for x in (50, 300):
        c.rect(x, 340, 12, 172, WOOD, 2.5)
    for i, kind in enumerate(('chrys', 'willow', 'peony', 'star')):
        shell(c, 82 + i * 66, 450, 31, kind)
    # the low cabinet under the rack
    c.rect(40, 724, 280, 262, WOOD, 4, sh=True, shade=(rect_d(280, 724, 40, 262), shade_of(WOOD)))
    c.rect(54, 740, 122, 230, '#9A6848', 3)
    c.rect(184, 740, 122, 230, '#9A6848', 3)
    c.rect(66, 810, 228, 40, NIGHT, 2.5, r=6)
    for k in range(4):
        c.circ(95 + k * 57, 830, 14, IRON, 2)
    c.rect(166, 880, 8, 40, IRON, 2)
    c.rect(186, 880, 8, 40, IRON, 2)
    # the long workbench with paste pots and paper strips
    c.rect(300, 792, 240, 22, WOOD, 4, sh=(-10, 10))
    c.rect(312, 814, 16, 200, DWOOD, 3)
    c.rect(512, 814, 16, 200, DWOOD, 3)
    c.rect(312, 930, 216, 12, DWOOD, 3)
    c.rect(346, 758, 30, 34, WASHI, 2.5, r=5)
    c.flat(ell_d(361, 760, 13, 4), PAPER)
    c.line([(368, 740), (384, 770)], WOOD, 3)
    for k in range(4):
        c.rect(460 + k * 12, 780 - k * 2, 60, 6, (VERM, FGOLD, HYDR, WASHI)[k], 1.5)
    c.shadow(ell_d(400, 794, 56, 8), 0.3)
    # the tall locker on the right
    c.rect(520, 414, 200, 560, '#6B4A34', 4, sh=True, shade=(rect_d(680, 414, 40, 560), shade_of('#6B4A34')))
    c.rect(534, 430, 172, 528, WOOD, 3, pat=('boards', DWOOD), pop=0.4)
    for y in (470, 920):
        c.rect(534, y, 172, 14, IRON, 2.5)
    c.rect(560, 650, 120, 36, NIGHT, 2.5, r=6)
    for k in range(4):
        c.circ(575 + k * 30, 668, 11, IRON, 2)
    c.rect(686, 600, 10, 60, IRON, 2.5, r=4)
    # floor: boards and a straw mat
    c.rect(-4, 1000, 758, 340, '#3A2A20', 4)
    for k in range(5):
        c.line([(-4, 1030 + k * 60), (754, 1030 + k * 60)], LACQ, 2)
    c.shadow(rect_d(40, 984, 300, 24), 0.3)
    c.poly([(250, 1040), (620, 1040), (660, 1170), (210, 1170)], TATAMI, 4, pat=('dots', TATAMI_SH), pop=0.5)
    c.line([(230, 1105), (640, 1105)], TATAMI_SH, 2)
    # paper tubes rolled and tied in a bundle on the mat
    for k in range(5):
        c.ell(330 + k * 20, 1090 - (k % 2) * 10, 10, 10, (WASHI, VERM, PAPER, HYDR, WASHI)[k], 2)
    c.rect(300, 1100, 140, 20, PAPER, 2.5, r=8)
    c.line([(370, 1100), (370, 1120)], VERM, 3)
    # a bucket of sand and a stack of crates: a careful firework maker
    c.shadow(ell_d(560, 1200, 60, 12))
    c.poly([(520, 1120), (600, 1120), (590, 1196), (530, 1196)], RED, 4, shade=(rect_d(570, 1110, 40, 90), shade_of(RED)))
    c.ell(560, 1120, 40, 9, '#C7B48A', 3)
    c.line([(526, 1150), (594, 1150)], shade_of(RED, 0.7), 2)
    c.rect(40, 1070, 140, 90, WOOD, 4, sh=True, shade=(rect_d(150, 1070, 30, 90), shade_of(WOOD)))
    c.rect(60, 1000, 110, 72, WOOD, 4, shade=(rect_d(140, 1000, 30, 72), shade_of(WOOD)))
    for (x, y, w) in ((40, 1070, 140), (60, 1000, 110)):
        c.line([(x + 4, y + 20), (x + w - 4, y + 20)], DWOOD, 2)
    c.circ(115, 1036, 12, FGOLD, 2)
    c.flat(circ_d(115, 1036, 4), VERM)
    # the lamp over the bench
    c.line([(420, 146), (420, 200)], KEY, 2.5)
    c.glow(420, 240, 240, GOLD, 0.55)
    c.poly([(384, 232), (456, 232), (438, 200), (402, 200)], IRON, 3)
    c.circ(420, 238, 10, FGOLD, 0)
    c.flat(rect_d(-4, 1190, 758, 150), NIGHT, 0.3)
    vignette(c, 0.5, 400, 500)
    return c


def puzzle_picture(c, x, y, s):
    """The sliding puzzle's picture in the square x, y, s: the chrysanthemum over the river, bridge, torii."""
    k = s / 300.0
    c.sky(x, y, s, s * 0.7, NIGHT, AI)
    cx, cy = x + s * 0.5, y + s * 0.36
    c.glow(cx, cy, s * 0.45, FGOLD, 0.25)
    for i, (col, rr) in enumerate(((S_VIOLET, 0.34), (S_BLUE, 0.27), (S_GREEN, 0.2), (S_GOLD, 0.13), (S_RED, 0.07))):
        n = 26 - i * 3
        for j in range(n):
            a = 2 * math.pi * j / n + i * 0.2
            r1 = s * rr
            c.line([(cx + r1 * 0.6 * math.cos(a), cy + r1 * 0.6 * math.sin(a)), (cx + r1 * math.cos(a), cy + r1 * math.sin(a))], col, 2.5 * k)
            c.flat(circ_d(cx + r1 * math.cos(a), cy + r1 * math.sin(a), 3 * k), col)
    c.flat(circ_d(cx, cy, 4 * k), S_RED)
    # river
    c.sky(x, y + s * 0.7, s, s * 0.3, AI, NIGHT)
    c.flat(rect_d(x, y + s * 0.7, s, s * 0.3), c.pat('sei', DUSK), 0.3)
    for j, col in enumerate((S_RED, S_GOLD, S_GREEN, S_BLUE, S_VIOLET)):
        c.flat(rect_d(cx - 40 * k + j * 16 * k, y + s * 0.76, 6 * k, 16 * k), col, 0.5)  # reflections
    # the wooden bridge
    c.shape(smooth_d([(x, y + s * 0.74), (x + s * 0.3, y + s * 0.66), (x + s * 0.62, y + s * 0.72), (x + s * 0.62, y + s * 0.76),
                      (x + s * 0.3, y + s * 0.71), (x, y + s * 0.79)]), WOOD, 2.5 * k)
    for j in range(5):
        px = x + s * (0.05 + j * 0.13)
        c.line([(px, y + s * 0.7 - j * 0), (px, y + s * 0.86)], DWOOD, 3 * k)
    # the torii on the far bank
    tx, ty = x + s * 0.82, y + s * 0.7
    c.rect(tx - 26 * k, ty - 60 * k, 6 * k, 60 * k, VERM, 1.5 * k)
    c.rect(tx + 20 * k, ty - 60 * k, 6 * k, 60 * k, VERM, 1.5 * k)
    c.rect(tx - 36 * k, ty - 66 * k, 72 * k, 8 * k, VERM, 1.5 * k)
    c.rect(tx - 30 * k, ty - 52 * k, 60 * k, 5 * k, VERM, 1.5 * k)
    c.rect(x + s * 0.7, ty - 2 * k, s * 0.3, 6 * k, MOSS, 0)
    for j in range(4):
        c.glow(x + s * (0.2 + j * 0.2), y + s * 0.9, 10 * k, GOLD, 0.8)


def jumbled(c, x, y, s, order):
    """The picture cut in 3x3 and shown in the given order (order[cell] = source cell)."""
    cs = s / 3
    for cell, src in enumerate(order):
        cu, cv = cell % 3, cell // 3
        su, sv = src % 3, src // 3
        dx, dy = (cu - su) * cs, (cv - sv) * cs
        c.group(clip=rect_d(x + cu * cs, y + cv * cs, cs, cs))
        c.group(transform='translate(%s %s)' % (f(dx), f(dy)))
        puzzle_picture(c, x, y, s)
        c.end()
        c.end()
        c.shape(rect_d(x + cu * cs, y + cv * cs, cs, cs), 'none', 3, stroke=WASHI)


def study_room(done=False):
    c = C('s09')
    base(c)
    c.rect(-4, -4, 758, 1100, '#3B2A22', 0)
    c.glow(180, 560, 520, '#A8E0A0', 0.18)
    c.glow(375, 420, 600, GOLD, 0.28)
    # books to the ceiling along the back wall
    for r in range(3):
        y = 150 + r * 70
        for i in range(22):
            col = (HYDR, VERM, PAPER, MOSS, AI, VIOLET, GOLD, WOOD)[(i * 3 + r) % 8]
            w = 16 + (i * 7 + r * 5) % 12
            xx = -10 + i * 36
            if 210 < xx < 540 and r < 3:
                continue
            c.rect(xx, y + 8, w, 56, col, 2)
        c.rect(-4, y + 64, 758, 8, DWOOD, 2.5)
    c.flat(rect_d(-4, 150, 758, 220), NIGHT, 0.3)
    c.rect(-4, 370, 758, 730, '#5A3E2E', 4, pat=('boards', '#3B2A22'), pop=0.5)
    # the framed picture, centred high: 375,1000 300x300
    x0, y0 = 225, 184
    c.rect(x0 + 6, y0 + 6, 288, 288, LACQ, 4, sh=True)
    c.rect(x0 + 16, y0 + 16, 268, 268, DWOOD, 3)
    if done:
        puzzle_picture(c, x0 + 26, y0 + 26, 248)
        for k in (1, 2):
            c.line([(x0 + 26 + k * 82.7, y0 + 26), (x0 + 26 + k * 82.7, y0 + 274)], WASHI, 2, 0.6)
            c.line([(x0 + 26, y0 + 26 + k * 82.7), (x0 + 274, y0 + 26 + k * 82.7)], WASHI, 2, 0.6)
        c.poly([(x0 + 284, y0 + 20), (x0 + 296, y0 + 30), (x0 + 296, y0 + 290), (x0 + 284, y0 + 280)], LACQ, 2.5)  # swung a little open
    else:
        jumbled(c, x0 + 26, y0 + 26, 248, [5, 2, 7, 0, 8, 3, 6, 1, 4])
    c.rect(x0 + 120, y0 + 290, 60, 14, BRASS, 2, r=3)
    # Grandpa's shell diagrams pinned to the wall, and the clock
    for k, (x, y) in enumerate(((270, 540), (400, 560))):
        c.rect(x, y, 110, 130, '#2E4A7D', 3, sh=(-6, 6))
        c.flat(rect_d(x, y, 110, 130), c.pat('grid', DUSK), 0.5)
        c.circ(x + 55, y + 62, 40, 'none', 2, stroke=MOON)
        c.circ(x + 55, y + 62, 26, 'none', 1.5, stroke=MOON)
        for j in range(8 if k == 0 else 5):
            a = j * 2 * math.pi / (8 if k == 0 else 5)
            c.flat(circ_d(x + 55 + 33 * math.cos(a), y + 62 + 33 * math.sin(a), 4), (FGOLD, SAKURA)[k])
        c.line([(x + 55, y + 22), (x + 55, y + 8)], MOON, 2)
        c.circ(x + 55, y + 6, 4, VERM, 1.5)
    cx_, cy_ = 140, 440
    c.circ(cx_, cy_, 40, DWOOD, 4, sh=(-6, 6))
    c.circ(cx_, cy_, 31, WASHI, 2.5)
    for j in range(12):
        a = j * math.pi / 6
        c.line([(cx_ + 25 * math.cos(a), cy_ + 25 * math.sin(a)), (cx_ + 29 * math.cos(a), cy_ + 29 * math.sin(a))], KEY, 2)
    c.line([(cx_, cy_), (cx_, cy_ - 20)], KEY, 3)
    c.line([(cx_, cy_), (cx_ + 15, cy_ + 7)], KEY, 3)
    c.rect(cx_ - 4, cy_ + 40, 8, 30, BRASS, 2)
    c.circ(cx_, cy_ + 76, 9, BRASS, 2)
    # the side table with the printer (green button on top)
    c.rect(70, 710, 160, 16, WOOD, 4, sh=(-8, 8))
    c.rect(84, 726, 14, 250, DWOOD, 3)
    c.rect(202, 726, 14, 250, DWOOD, 3)
    c.rect(84, 860, 132, 10, DWOOD, 3)
    c.rect(86, 636, 128, 74, WASHI, 4, r=8, shade=(rect_d(180, 630, 40, 80), PAPER))
    c.rect(102, 640, 96, 8, LACQ, 2, r=3)  # the paper slot on top: the printout comes up out of it
    c.rect(96, 660, 60, 30, '#2E4A7D', 2.5, r=4)  # a little screen
    c.flat(rect_d(100, 664, 52, 22), '#5FBF6A', 0.35)
    c.circ(180, 676, 12, S_GREEN, 2.5)  # the green button
    c.glow(180, 676, 30, S_GREEN, 0.5)
    c.rect(108, 700, 84, 10, PAPER, 2)
    # the low desk with its drawer, the green lamp
    c.rect(236, 840, 328, 26, DWOOD, 4, sh=(-10, 10))
    c.rect(252, 866, 296, 120, '#5E3A28', 4, shade=(rect_d(500, 866, 60, 130), LACQ))
    c.rect(300, 890, 200, 70, WOOD, 3)
    c.rect(340, 910, 120, 28, NIGHT, 2, r=4)
    for k in range(4):
        c.rect(348 + k * 28, 914, 22, 20, LACQ, 1.5, r=2)
    c.rect(266, 986, 18, 40, DWOOD, 3)
    c.rect(516, 986, 18, 40, DWOOD, 3)
    c.rect(500, 826, 40, 14, BRASS, 2.5, r=3)
    c.line([(520, 826), (520, 770), (480, 752)], BRASS, 5)
    c.poly([(450, 760), (510, 742), (512, 762), (456, 778)], S_GREEN, 3)
    c.glow(480, 790, 150, '#C8F0A0', 0.45)
    c.rect(300, 826, 70, 14, LACQ, 2.5, r=3)  # inkstone
    c.line([(390, 836), (440, 820)], DWOOD, 4)
    # the bookshelf on the right: five coloured books on its middle shelf
    c.rect(548, 390, 184, 488, DWOOD, 4, sh=True, shade=(rect_d(700, 390, 40, 490), LACQ))
    c.rect(560, 404, 160, 460, '#2A1C16', 0)
    for y in (504, 640, 760, 864):
        c.rect(556, y, 168, 12, WOOD, 3)
    for i in range(7):
        c.rect(566 + i * 22, 430 + (i % 2) * 6, 18, 74 - (i % 2) * 6, (PAPER, WOOD, AI, PAPER, MOSS, DWOOD, PAPER)[i], 2)
    for i, col in enumerate((S_BLUE, S_RED, S_VIOLET, S_GOLD, S_GREEN)):
        bx = 560 + i * 34
        c.rect(bx, 520, 30, 118, col, 3, shade=(rect_d(bx + 22, 516, 12, 124), shade_of(col)))
        c.rect(bx + 4, 540, 22, 8, WASHI, 1.5)
        c.rect(bx + 4, 610, 22, 4, shade_of(col, 0.7), 0)
    c.rect(566, 700, 60, 40, PAPER, 2)  # scrolls on the lower shelf
    c.rect(660, 690, 50, 70, BRASS, 2.5, r=6)
    # floor
    c.rect(-4, 1000, 758, 340, '#2E211A', 4)
    c.rect(120, 1010, 520, 200, '#6A2B2B', 3, pat=('asa', '#8A3B34'), pop=0.6)
    c.poly([(330, 1050), (470, 1050), (486, 1120), (314, 1120)], AI, 4, sh=True, pat=('sei', DUSK), pop=0.6)  # zabuton
    for k, (w, col) in enumerate(((110, VERM), (96, PAPER), (120, MOSS), (90, HYDR))):
        c.rect(40 + (120 - w) / 2, 1150 - k * 22, w, 22, col, 3)
        c.line([(48 + (120 - w) / 2, 1156 - k * 22), (48 + (120 - w) / 2, 1166 - k * 22)], WASHI, 2)
    c.shadow(ell_d(640, 1150, 60, 12))
    c.circ(640, 1090, 44, HYDR, 4, shade=(circ_d(660, 1110, 40), shade_of(HYDR)))  # a globe
    c.shape(smooth_d([(612, 1070), (636, 1060), (650, 1080), (630, 1100), (614, 1094)]), MATCHA, 2)
    c.line([(640, 1134), (640, 1150)], BRASS, 5)
    c.rect(610, 1146, 60, 10, BRASS, 2.5, r=4)
    c.flat(rect_d(-4, 1190, 758, 150), NIGHT, 0.3)
    vignette(c, 0.5, 420, 650)
    return c


def gen():
    workshop_room().write('s08', ROOM, note="Grandpa's workshop")
    study_room(False).write('s09', ROOM, note="Grandpa's study, the picture jumbled")
    study_room(True).write('s09_frame_done', piece_view(375, 1000, 300, 300), note='the picture whole, the frame swung a little open')


if __name__ == '__main__':
    gen()
