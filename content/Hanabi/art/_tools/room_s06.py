"""s06: the walled garden at night, with the shed door, the open workshop and the slid lid."""
from kit import *


def stone_lantern(c, cx, by, s=1.0):
    k = lambda x, y: (cx + x * s, by + y * s)
    c.glow(cx, by - 84 * s, 110 * s, GOLD, 0.6)
    c.poly([k(-26, 0), k(26, 0), k(20, -14), k(-20, -14)], STONE, 3, sh=True)
    c.rect(cx - 9 * s, by - 56 * s, 18 * s, 42 * s, STONE, 3, shade=(rect_d(cx + 2 * s, by - 60 * s, 10 * s, 50 * s), IRON))
    c.rect(cx - 24 * s, by - 66 * s, 48 * s, 12 * s, STONE_L, 3)
    c.rect(cx - 16 * s, by - 96 * s, 32 * s, 30 * s, STONE_L, 3)
    c.rect(cx - 10 * s, by - 90 * s, 20 * s, 18 * s, FGOLD, 2)
    c.poly([k(-34, -96), k(34, -96), k(14, -116), k(-14, -116)], STONE_L, 3, shade=(pts_d([k(0, -120), k(40, -120), k(40, -90), k(0, -90)]), STONE))
    c.circ(cx, by - 120 * s, 6 * s, STONE_L, 2.5)


def shed(c, door):
    c.poly([(20, 372), (260, 372), (240, 300), (40, 300)], IRON, 4, sh=True, shade=(rect_d(150, 290, 120, 90), '#2A2E38'))
    for k in range(8):
        c.line([(48 + k * 26, 304), (36 + k * 28, 370)], '#2A2E38', 2)
    c.rect(30, 368, 220, 310, WOOD, 4, pat=('boards', DWOOD), pop=0.5, shade=(rect_d(210, 368, 40, 310), shade_of(WOOD)))
    c.rect(50, 364, 180, 300, DWOOD, 4)
    c.rect(58, 372, 164, 292, LACQ, 0)  # the dark inside
    c.rect(58, 470, 164, 8, WOOD, 2.5)
    c.rect(58, 630, 164, 10, WOOD, 2.5)
    c.rect(74, 430, 22, 40, BAMBOO, 2)
    c.rect(104, 440, 30, 30, VERM, 2, r=4)
    c.line([(190, 390), (170, 620)], BAMBOO, 5)  # a rake
    c.line([(160, 620), (182, 626)], BAMBOO, 5)
    c.glow(140, 560, 90, GOLD, 0.08)
    if door:
        c.rect(50, 364, 180, 300, WOOD, 4, shade=(rect_d(190, 360, 40, 310), shade_of(WOOD)))
        c.flat(rect_d(50, 364, 180, 300), c.pat('boards', DWOOD), 0.5)
        c.line([(56, 380), (224, 648)], DWOOD, 8)
        c.line([(56, 380), (224, 648)], WOOD, 4)
        c.rect(190, 500, 14, 44, IRON, 2.5, r=4)
        c.shape(rect_d(50, 364, 180, 300), 'none', 4)


def workshop(c, open_):
    c.poly([(420, 330), (720, 330), (700, 240), (440, 240)], '#2A2E38', 4, sh=True)
    for k in range(10):
        c.line([(450 + k * 26, 244), (430 + k * 30, 328)], IRON, 2)
    c.rect(430, 326, 280, 354, DWOOD, 4, pat=('boards', LACQ), pop=0.5, shade=(rect_d(670, 326, 40, 354), LACQ))
    x0, y0, w, h = 460, 324, 200, 340
    c.rect(x0, y0, w, h, LACQ, 4)
    if open_:
        c.rect(x0 + 8, y0 + 8, w - 16, h - 8, '#5B3A28', 0)
        c.glow(x0 + 100, y0 + 120, 200, GOLD, 0.7)
        for i in range(3):
            c.rect(x0 + 24 + i * 56, y0 + 40, 44, 60, WASHI, 2, pat=('asa', PAPER), pop=0.8)
        c.rect(x0 + 20, y0 + 200, 160, 14, WOOD, 3)
        c.rect(x0 + 30, y0 + 214, 10, 110, WOOD, 2.5)
        c.rect(x0 + 160, y0 + 214, 10, 110, WOOD, 2.5)
        for i, col in enumerate((RED, FGOLD, HYDR)):
            c.circ(x0 + 60 + i * 36, y0 + 186, 14, col, 2.5)
        c.line([(x0 + 100, y0 + 8), (x0 + 100, y0 + 30)], KEY, 2)
        lantern(c, x0 + 100, y0 + 50, 30, 40, VERM, True, 2)
        c.rect(x0 + 8, y0 + 8, 36, h - 8, WOOD, 3, pat=('boards', DWOOD), pop=0.5)  # the leaf pushed aside
    else:
        c.rect(x0 + 8, y0 + 8, w - 16, h - 8, WOOD, 3, pat=('boards', DWOOD), pop=0.6, shade=(rect_d(x0 + 150, y0, 60, h), shade_of(WOOD)))
        for yy in (y0 + 60, y0 + 280):
            c.rect(x0 + 8, yy, w - 16, 16, IRON, 2.5)
            for k in range(5):
                c.circ(x0 + 24 + k * 38, yy + 8, 3, STONE_L, 0)
        c.rect(x0 + 70, y0 + 150, 60, 50, IRON, 3, r=6)  # heavy lock box
        c.flat(circ_d(x0 + 100, y0 + 168, 6), LACQ)
        c.rect(x0 + 97, y0 + 170, 6, 16, LACQ, 0)
        c.circ(x0 + 100, y0 + 140, 9, FGOLD, 2)  # a firework-shell mark
    # the lamp by the workshop door
    c.line([(450, 350), (450, 372)], KEY, 2)
    lantern(c, 450, 394, 28, 36, VERM, True, 2, 120)


def pond(c):
    d = smooth_d([(150, 840), (230, 772), (400, 756), (560, 770), (640, 820), (610, 900), (470, 930), (280, 928), (170, 900)])
    c.shape(d, STONE, 5, sh=(-10, 10))
    d2 = smooth_d([(170, 842), (240, 784), (400, 770), (550, 782), (624, 824), (596, 892), (466, 916), (282, 914), (184, 890)])
    g = c.lin(AI, NIGHT, 0, 770, 0, 916)
    c.shape(d2, g, 3)
    c.flat(d2, c.pat('sei', DUSK), 0.25)
    c.flat(ell_d(520, 820, 60, 10), MOON, 0.25)  # moon in the water
    c.ell(560, 860, 26, 10, MOSS, 2)  # lily pads
    c.ell(520, 880, 18, 7, MOSS, 2)
    c.circ(548, 856, 5, SAKURA, 1.5)
    # the three goldfish resting under the bridge: black, red, calico (left to right)
    goldfish(c, 240, 860, 0.6, '#2B2B33', 10, 2)
    goldfish(c, 300, 872, 0.6, RED, -5, 2)
    goldfish(c, 360, 860, 0.6, MOON, 8, 2)
    c.flat(circ_d(352, 858, 5), ORANGE)
    c.flat(circ_d(364, 864, 4), '#2B2B33')
    c.flat(circ_d(370, 854, 3.5), ORANGE)
    # the red arched bridge over them (deck high, fish readable below it)
    c.shape(smooth_d([(190, 842), (240, 800), (300, 790), (360, 800), (410, 842), (400, 846), (356, 812), (300, 804), (244, 812), (200, 846)]), VERM, 4)
    for x in (220, 260, 300, 340, 380):
        c.line([(x, 820 - (30 - abs(x - 300) * 0.3)), (x, 800 - (30 - abs(x - 300) * 0.3) + 10)], VERM, 4)
    c.line([(192, 812), (240, 776), (300, 768), (360, 776), (408, 812)], VERM, 5, smooth=True)
    c.line([(192, 812), (240, 776), (300, 768), (360, 776), (408, 812)], KEY, 1.5, smooth=True)


def lid(c, open_):
    cx, cy = 470, 974
    if open_:
        c.ell(cx, cy, 78, 50, IRON, 4)
        c.ell(cx, cy + 6, 64, 38, NIGHT, 2.5)
        c.flat(ell_d(cx, cy + 8, 56, 30), c.pat('sei', AI), 0.4)
        c.ell(cx - 50, cy + 10, 40, 24, STONE, 3)  # the lid slid aside (down-left)
        c.flat(ell_d(cx - 50, cy + 8, 30, 16), c.pat('dots', STONE_L), 0.5)
    else:
        c.ell(cx, cy + 6, 80, 50, '#4C5260', 0)
        c.ell(cx, cy, 78, 48, STONE, 4, shade=(ell_d(cx + 20, cy + 14, 70, 40), shade_of(STONE, 0.85)))
        c.ell(cx, cy, 60, 34, '#5E6472', 2.5)
        for i, col in enumerate((MOON, '#2B2B33', GOLD, HYDR, RED, GOLD, MOON)):
            a = i / 7 * 6.283
            hx, hy = cx + 34 * math.cos(a), cy + 18 * math.sin(a)
            c.poly([(hx + 9 * math.cos(t * 1.047), hy + 6 * math.sin(t * 1.047)) for t in range(6)], col, 1.5)
        c.poly([(cx + 9 * math.cos(t * 1.047), cy + 6 * math.sin(t * 1.047)) for t in range(6)], RED, 1.5)
        goldfish(c, cx, cy - 40, 0.3, RED, 0, 2)  # the red fish carved on the rim


import math


def draw(door=False, work_open=False, lid_open=False):
    c = C('s06')
    base(c, NIGHT)
    c.sky(-4, -4, 758, 700, NIGHT, AI)
    c.flat(circ_d(610, 190, 42), MOON)
    c.glow(610, 190, 170, MOON, 0.35)
    r = C('stars').rng
    for i in range(40):
        c.flat(circ_d(r.uniform(0, 750), r.uniform(150, 480), r.uniform(0.8, 2)), MOON, r.uniform(0.4, 0.9))
    # a far pine and the shrine's roof beyond the wall
    c.shape(smooth_d([(260, 470), (300, 420), (360, 400), (420, 424), (440, 470)]), '#1D3A3A', 3)
    c.shape(pts_d([(290, 520), (340, 470), (390, 520)]), '#1D3A3A', 3)
    # the garden wall: plaster under a tiled cap
    c.rect(-4, 470, 758, 220, '#C9C1A8', 4, shade=(rect_d(-4, 640, 758, 50), '#B0A88E'))
    c.rect(-4, 452, 758, 26, IRON, 4, pat=('grid', STONE), pop=0.6)
    c.flat(rect_d(-4, 470, 758, 220), NIGHT, 0.35)
    shed(c, door)
    workshop(c, work_open)
    # the ground: moss, gravel raked in lines
    c.rect(-4, 680, 758, 660, MOSS, 4)
    c.flat(rect_d(-4, 680, 758, 660), c.pat('dots', shade_of(MOSS, 0.75)), 0.5)
    c.glow(300, 900, 420, GOLD, 0.12)
    for y in range(700, 760, 14):
        c.line([(250, y), (440, y)], '#7C8A6A', 2, 0.6)
    # hydrangeas along the foot of the wall
    for (bx, by, r_) in ((290, 664, 34), (340, 650, 40), (400, 668, 30), (250, 676, 26)):
        c.circ(bx, by, r_, MOSS, 3)
        for k in range(5):
            a = k * 1.256 + bx
            c.circ(bx + r_ * 0.5 * math.cos(a), by - 6 + r_ * 0.4 * math.sin(a), r_ * 0.32, (HYDR, VIOLET, HYDR, SAKURA, HYDR)[k], 2)
    pond(c)
    lid(c, lid_open)
    stone_lantern(c, 300, 740, 0.9)
    # stepping stones
    for (x, y, rx) in ((280, 1010, 40), (360, 1080, 44), (300, 1150, 46), (560, 1120, 40), (480, 1200, 44)):
        c.ell(x, y, rx, rx * 0.45, STONE_L, 3, sh=(-6, 6), shade=(ell_d(x + 12, y + 6, rx, rx * 0.4), STONE))
    # the stone water basin under its bamboo spout
    c.ell(140, 1060, 96, 22, '#3C4A34', 0)
    c.shape(smooth_d([(50, 990), (230, 990), (220, 1060), (60, 1060)]), STONE, 4, sh=True, shade=(rect_d(170, 980, 80, 90), shade_of(STONE, 0.8)))
    c.ell(140, 990, 90, 20, STONE_L, 4)
    c.ell(140, 992, 72, 13, AI, 2.5)
    c.flat(ell_d(126, 990, 20, 4), MOON, 0.5)
    c.rect(70, 1000, 60, 44, WOOD, 2.5, r=4)  # the little box beside it
    for k in range(3):
        c.circ(84 + k * 16, 1022, 6, WASHI, 1.5)
    c.line([(236, 920), (176, 960)], BAMBOO, 10)
    c.line([(236, 920), (176, 960)], KEY, 1.5)
    c.rect(232, 910, 14, 100, BAMBOO, 3)
    c.line([(172, 962), (168, 986)], '#CFE3F0', 3, 0.8)
    # the little fox shrine on its stone base
    c.rect(570, 980, 140, 56, STONE, 4, sh=True, shade=(rect_d(660, 980, 60, 60), shade_of(STONE, 0.8)))
    c.rect(588, 880, 104, 100, VERM, 4, shade=(rect_d(668, 880, 30, 100), shade_of(VERM)))
    c.rect(602, 900, 36, 70, shade_of(VERM, 0.85), 2.5)
    c.rect(642, 900, 36, 70, shade_of(VERM, 0.85), 2.5)
    c.poly([(566, 884), (714, 884), (690, 846), (590, 846)], LACQ, 4)
    c.poly([(580, 850), (700, 850), (670, 818), (610, 818)], DWOOD, 3)
    c.rect(632, 862, 16, 10, WOOD, 2)  # the empty peg
    for k in range(3):
        c.rect(592 + k * 34, 1000, 28, 14, STONE_L, 2, r=3)
    c.glow(640, 920, 120, GOLD, 0.2)
    # the shrine's lantern pair
    c.line([(720, 780), (720, 840)], LACQ, 3)
    lantern(c, 720, 860, 26, 34, VERM, True, 2, 100)
    # grass tufts, a bush in front, and fireflies over the pond
    for (gx, gy) in ((110, 1180), (200, 1240), (420, 1260), (620, 1230), (700, 1160), (60, 1110), (520, 1060)):
        c.line([(gx - 8, gy), (gx - 12, gy - 20)], '#3E5A32', 3)
        c.line([(gx, gy), (gx, gy - 26)], '#3E5A32', 3)
        c.line([(gx + 8, gy), (gx + 13, gy - 18)], '#3E5A32', 3)
    c.shape(smooth_d([(600, 1250), (610, 1200), (650, 1176), (700, 1170), (750, 1190), (760, 1260)]), '#3E5A32', 4, sh=True)
    for (bx, by) in ((650, 1200), (690, 1190), (720, 1214), (670, 1230)):
        c.circ(bx, by, 16, HYDR, 2.5)
        c.flat(circ_d(bx - 4, by - 4, 4), MOON, 0.6)
    for (fx, fy) in ((200, 720), (430, 760), (560, 730), (150, 900), (620, 800), (480, 700), (260, 960), (90, 760)):
        c.glow(fx, fy, 16, FGOLD, 0.9)
        c.flat(circ_d(fx, fy, 2.5), MOON)
    c.flat(rect_d(-4, 1190, 758, 150), NIGHT, 0.3)
    vignette(c, 0.45, 380, 700)
    return c


def gen():
    draw().write('s06', ROOM, note='the garden at night (the shed drawn open, the lid closed)')
    draw(door=True).write('s06_shed_door', piece_view(140, 820, 180, 300), note='the stuck shed door')
    draw(work_open=True).write('s06_workshop_open', piece_view(560, 840, 200, 340), note='the workshop door slid open')
    draw(lid_open=True).write('s06_lid_open', piece_view(470, 360, 160, 110), note='the stone lid slid aside')


if __name__ == '__main__':
    gen()
