"""s03: the bell tower (bronze and slate), the chain piece."""
from common import *

STONE = mix(SLATE, PAPER, 0.18)


def tower_inside(c):
    c.fill(rect(-5, -5, 760, 1345), mix(SLATE, INK, 0.3))
    c.blk(rect(-10, 150, 770, 650), STONE, lw=4, shade=0)
    r = rng('stones')
    for j, y in enumerate(range(170, 800, 44)):
        c.line([(-10, y), (760, y)], SLATE, 2, op=0.7)
        off = (j % 2) * 50
        for x in range(-10 + off, 760, 100):
            c.line([(x, y), (x, y + 44)], SLATE, 2, op=0.7)
            if r.random() < 0.2:
                c.fill(rect(x + 6, y + 6, 88, 32, 3), mix(STONE, SNOWSH, 0.5), op=0.5)
    # a high window with the snowy night and the moon's cold light falling in
    c.blk(rect(70, 180, 120, 170, 6), WOOD, lw=4, shade=0.3)
    c.fill(rect(84, 194, 92, 142), NIGHT)
    c.snow('towerwin', 16, 86, 196, 174, 334, 1.2, 2.4)
    for x in (115, 145):
        c.line([(x, 194), (x, 336)], WOODSH, 4)
    c.snowcap([(72 + k * 20, 352) for k in range(7)], 6, 'twinsill')
    c.flat(poly([(84, 336), (176, 336), (420, 800), (200, 800)]), SNOWSH, op=0.12, slip=False)
    # floor boards
    c.blk(rect(-10, 796, 770, 550), mix(WOOD, SLATE, 0.35), lw=4, shade=0)
    for i in range(-8, 16):
        c.line([(375 + i * 40, 796), (375 + i * 110, 1340)], WOODSH, 2, op=0.6)
    c.soft(rect(-10, 792, 770, 24), INK, 0.45, 8)
    # the great beam and its posts
    for x in (20, 700):
        c.blk(rect(x, 230, 36, 570), WOOD, lw=4, shade=0.35, grain=2, gdir='v')
    c.blk(rect(-10, 250, 770, 56, 4), WOOD, lw=4, shade=0.3, sdir='b', grain=3)
    c.snow('towerair', 14, 60, 340, 500, 790, 1, 1.8, 0.4)
    # the trapdoor we came up through, the ladder's top poking out of it
    c.blk(poly([(150, 1000), (330, 1000), (350, 1090), (130, 1090)]), mix(WOODSH, INK, 0.2), lw=4, shade=0)
    c.fill(poly([(162, 1008), (318, 1008), (334, 1082), (146, 1082)]), '#0E0A08')
    c.glow(240, 1050, 90, 30, GOLD, 0.25)
    c.blk(poly([(130, 1090), (350, 1090), (354, 1104), (126, 1104)]), WOOD, lw=3, shade=0)
    c.blk(poly([(150, 1000), (330, 1000), (300, 940), (170, 940)]), WOOD, lw=4, shade=0.3, grain=2)
    for x in (200, 280):
        c.line([(x, 1090), (x + 4, 1010)], INK, 12)
        c.line([(x, 1090), (x + 4, 1010)], mix(WOOD, GOLD, 0.3), 7)
    for y in (1030, 1066):
        c.line([(202, y), (282, y)], INK, 9)
        c.line([(202, y), (282, y)], mix(WOOD, GOLD, 0.3), 5)
    c.shadow(520, 1180, 80, 14, 0.4)
    c.blk(ell(510, 1164, 76, 26), mix(GOLD, WOOD, 0.35), lw=4, shade=0.3, sdir='b')
    for k in range(5):
        c.line(circ_pts(510, 1160, 14 + k * 12, 4 + k * 4, n=16), mix(GOLD, WOOD, 0.6), 1.6, smooth=True)


def bell(c):
    cx = 375
    # the hanger
    c.blk(rect(cx - 30, 300, 60, 30, 4), mix(INK, SLATE, 0.4), lw=3, shade=0)
    c.blk(poly([(cx - 26, 330), (cx - 34, 364), (cx + 34, 364), (cx + 26, 330)]), BRONZE, lw=3, shade=0.3)
    c.soft(rect(215, 390, 340, 400), INK, 0.4, 14)
    d = ('M%d 366 C%d 360 %d 372 %d 410 C%d 480 %d 620 %d 700 C%d 740 %d 770 %d 784 L%d 784 C%d 770 %d 740 %d 700 C%d 620 %d 480 %d 410 C%d 372 %d 360 %d 366 Z'
         % (cx, cx + 70, cx + 110, cx + 114, cx + 118, cx + 120, cx + 132, cx + 150, cx + 168, cx + 172, cx - 172, cx - 168, cx - 150, cx - 132, cx - 120,
            cx - 118, cx - 114, cx - 110, cx - 70, cx))
    c.blk(path(d, (cx - 172, 360, cx + 172, 784)), BRONZE, lw=5, shade=0.3, sdir='r', grain=0)
    for y, w in ((470, 240), (650, 250), (748, 320)):
        c.blk(rectc(cx, y, w, 10, 3), BRONZESH, lw=2, shade=0)
    # bosses in rows
    for row in range(3):
        for col in range(5):
            x = cx - 70 + col * 35
            y = 400 + row * 22
            c.blk(ell(x, y, 7), BRONZEL, lw=1.6, shade=0.4, sdir='br', shcol=BRONZE)
    # the panel of clouds and the striking boss
    cloud(c, cx - 50, 560, 16, BRONZEL, 2)
    cloud(c, cx + 50, 600, 14, BRONZEL, 2)
    c.blk(ell(cx - 120, 700, 22), BRONZEL, lw=3, shade=0.3, shcol=BRONZE)
    c.glow(cx - 60, 500, 40, 120, SNOWSH, 0.25)


def striker(c):
    # the log hung on two ropes, pointing at the bell
    for x in (90, 180):
        c.line([(x, 306), (x, 560)], INK, 5)
        c.line([(x, 306), (x, 560)], mix(GOLD, WOOD, 0.5), 2.5)
    c.blk(rect(40, 548, 178, 52, 24), WOOD, lw=4, shade=0.3, sdir='b', grain=3)
    c.blk(ell(212, 574, 12, 24), mix(WOOD, GOLD, 0.45), lw=3, shade=0)
    for x in (90, 180):
        c.blk(rect(x - 8, 544, 16, 60, 3), mix(GOLD, WOOD, 0.5), lw=2, shade=0)
    # the iron ring in the floor
    c.blk(ell(150, 790, 24, 8), '#2A2A36', lw=3, shade=0)
    c.blk(ell(150, 784, 14, 12), mix(INK, SLATE, 0.3), lw=3, shade=0, paper=False)


def chain(c):
    # links from the log down to the floor ring, and the padlock
    for k in range(12):
        t = k / 11
        x = 150 + math.sin(t * 3) * 4
        y = 600 + t * 184
        if k % 2:
            c.blk(ell(x, y, 5, 9), '#4A4A58', lw=2, shade=0)
        else:
            c.blk(ell(x, y, 9, 5), '#4A4A58', lw=2, shade=0)
    c.blk(rect(100, 588, 100, 14, 4), '#4A4A58', lw=2, shade=0)
    c.line([(136, 680), (136, 664), (164, 664), (164, 680)], INK, 7)
    c.line([(136, 680), (136, 664), (164, 664), (164, 680)], BRONZEL, 3)
    c.blk(rect(124, 678, 52, 46, 8), GOLD, lw=3, shade=0.3, shcol=GOLDSH)
    c.blk(poly([(150, 685), (155, 688), (156, 696), (160, 701), (140, 701), (144, 696), (145, 688)], smooth=True), GOLDSH, lw=1.2, shade=0)
    c.fill(ell(150, 703, 1.8), INK)
    # its three number wheels, as in the close-up (no keyhole: it opens by a code)
    for i in range(3):
        c.fill(rectc(138 + i * 12, 712, 9, 10), INK)


def drum(c):
    cx, cy = 620, 900
    c.shadow(cx, 1026, 96, 12, 0.45)
    for x in (550, 690):
        c.blk(poly([(x - 6, 930), (x + 6, 930), (x + 16 * (1 if x > cx else -1) + 6, 1024), (x + 16 * (1 if x > cx else -1) - 6, 1024)]), WOOD, lw=3, shade=0.3)
    c.blk(rect(cx - 84, 836, 168, 120, 20), CIN, lw=4, shade=0.3, shcol=CINSH)
    c.blk(ell(cx, 836, 84, 22), mix(PAPER, GOLD, 0.35), lw=4, shade=0)
    for k in range(9):
        c.fill(ell(cx - 76 + k * 19, 852 + abs(k - 4) * -2, 3), GOLD)
        c.fill(ell(cx - 76 + k * 19, 944 - abs(k - 4) * -1, 3), GOLD)
    cloud(c, cx, 902, 14, GOLD, 2)
    c.line([(cx - 40, 820), (cx - 100, 780)], WOOD, 6)
    c.line([(cx + 30, 826), (cx + 90, 796)], WOOD, 6)
    c.blk(ell(cx - 100, 780, 8), CIN, lw=1.6, shade=0)
    c.blk(ell(cx + 90, 796, 8), CIN, lw=1.6, shade=0)


def shelf(c):
    c.blk(rect(548, 534, 150, 16, 3), WOOD, lw=3, shade=0.3, grain=1)
    for x in (570, 676):
        c.blk(poly([(x - 6, 550), (x + 6, 550), (x, 576)]), WOOD, lw=2, shade=0)
    # a little oil lamp beside the figure, its warm glow
    c.glow(690, 500, 60, 60, GOLD, 0.7)
    c.blk(ell(690, 528, 12, 5), BRONZE, lw=2, shade=0)
    c.blk(poly([(686, 522), (690, 500), (694, 522)], smooth=True), YELLOW, lw=1.2, shade=0)
    # the turntable and Damo in his red robe
    cx = 620
    c.blk(ell(cx, 528, 46, 9), mix(CIN, INK, 0.3), lw=3, shade=0)
    c.blk(rect(cx - 46, 520, 92, 10), CINSH, lw=2, shade=0)
    c.blk(poly([(cx - 36, 522), (cx - 34, 440), (cx - 20, 420), (cx + 20, 420), (cx + 34, 440), (cx + 36, 522)], smooth=True), CIN, lw=3, shade=0.3)
    c.blk(ell(cx, 408, 24), mix(PAPER, PEACH, 0.35), lw=3, shade=0.2)
    c.blk(poly([(cx - 18, 410), (cx + 18, 410), (cx + 12, 434), (cx, 440), (cx - 12, 434)], smooth=True), INK, lw=2, shade=0, paper=False)
    c.line([(cx - 16, 396), (cx - 5, 392)], INK, 4)
    c.line([(cx + 5, 392), (cx + 16, 396)], INK, 4)
    c.blk(ell(cx - 9, 402, 5), PAPER, lw=1.6, shade=0)
    c.blk(ell(cx + 9, 402, 5), PAPER, lw=1.6, shade=0)
    c.fill(ell(cx - 9, 402, 2), INK)
    c.fill(ell(cx + 9, 402, 2), INK)
    c.blk(rect(cx - 20, 462, 40, 22, 8), mix(PAPER, PEACH, 0.35), lw=2, shade=0)
    c.line([(cx - 2, 466), (cx - 2, 480)], INK, 1.6)


def ribbons(c):
    # red wishing ribbons tied to the beam, a coil of spare rope on a peg
    for i, x in enumerate((262, 300, 450, 490, 530)):
        L = 60 + (i * 23) % 40
        c.blk(poly([(x - 5, 304), (x + 5, 304), (x + 7 + (i % 2) * 4, 304 + L), (x - 3 + (i % 2) * 4, 304 + L - 8)]), CIN if i % 2 else VERM, lw=2, shade=0)
        c.blk(ell(x, 306, 6, 4), GOLD, lw=1.4, shade=0)
    c.blk(rect(560, 640, 12, 12, 2), WOOD, lw=2, shade=0)
    for k in range(4):
        c.line(circ_pts(566, 690, 34 - k * 3, 40 - k * 3, n=18), INK, 6, smooth=True)
        c.line(circ_pts(566, 690, 34 - k * 3, 40 - k * 3, n=18), mix(GOLD, WOOD, 0.5), 3, smooth=True)


def draw_bg(c):
    def cold(c):
        tower_inside(c)
        ribbons(c)
        bell(c)
        striker(c)
        drum(c)
        shelf(c)
    c.wash(cold, NIGHT, 0.2)
    c.glow(690, 500, 50, 50, GOLD, 0.5)
    c.vignette(750, 1334, 0.55)


def gen():
    world('s03', draw_bg)
    room_piece('s03_chain', lambda c: c.wash(chain, NIGHT, 0.2), 150, 660, 160, 220)
