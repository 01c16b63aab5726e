"""Close-ups of the study, the crypt and the kitchen, and the three mini-game backdrops."""
from common import *
from closeups_a import cu, wheels, CL
from room_s02 import symbol, moon_sym

PANEL, PANELSH = '#2F4A3A', '#223629'
WOOD, WOODSH = '#5A3424', '#3A1F14'


def panelling(c):
    c.p(rect(40, 300, 680, 860), PANEL, wob=0, sh=False, grain=True)
    for x in range(60, 720, 150):
        c.flat(wobble(rect(x, 330, 120, 300), 1, 30), PANELSH)
        c.flat(wobble(rect(x, 680, 120, 300), 1, 30), PANELSH)
    c.p(rect(40, 640, 680, 14), BRASS, wob=1, sh=True)


# ------------------------------------------------------------------ s02_p03: the writing desk
def desk_top(c):
    panelling(c)
    c.p([(40, 560), (720, 560), (720, 830), (40, 830)], WOOD, wob=1.5, sh=True, grain=True)
    c.flat(rect(40, 800, 680, 30), WOODSH)
    c.p(ell(170, 700, 44, 22, 20), INK, wob=0, sh=True, rim=True)
    c.p(rect(146, 650, 48, 50), '#1A1226', wob=0, sh=True, rim=True)
    c.flat(ell(170, 650, 24, 8, 16), '#000000')
    c.p([(182, 640), (300, 470), (318, 462), (312, 480), (194, 648)], BONE, wob=0, sh=True, rim=True)
    c.p(rect(580, 640, 40, 70), IVORY, wob=0, sh=True)
    c.glow(600, 620, 70, 70, GOLD, 0.5)
    c.p([(592, 640), (600, 612), (608, 640)], GOLD, wob=0, sh=False)
    c.p(ell(600, 712, 46, 12, 16), BRASS, wob=0, sh=True)
    for i in range(3):
        c.p(rect(330 + i * 10, 740 - i * 14, 170, 14), ['#3E5A8A', BERRY, BONE][i], wob=0, sh=(3, 4))


def drawer(c, open_=False):
    c.p(rect(80, 830, 600, 300), WOODSH, wob=1.5, sh=True, grain=True)
    if not open_:
        c.p(rect(115, 824, 520, 240), WOOD, wob=1, sh=(4, 6), rim=True, grain=True)
        wheels(c, [265, 335, 405, 475], 914, 56, 80, col=JET, ring=BRASS)
        c.flat(ell(375, 1014, 80, 42, 20), '#2A150C', op=0.6)
    else:
        c.flat(rect(115, 824, 520, 40), '#120A08')
        c.p([(95, 850), (655, 850), (655, 1104), (95, 1104)], WOOD, wob=1, sh=(5, 7), rim=True, grain=True)
        c.flat(rect(115, 870, 520, 200), '#2A150C')
        c.flat(rect(115, 870, 520, 14), '#120A08')
        c.p(circ(375, 1088, 10, 12), BRASS, wob=0, sh=(2, 3))


def match(c, x=300, y=964):
    c.p([(x - 92, y - 4), (x + 78, y - 4), (x + 78, y + 4), (x - 92, y + 4)], '#E8C890', wob=0, sh=(3, 4), rim=True)
    c.p(ell(x + 84, y, 14, 9, 14), BERRY, wob=0, sh=(3, 4), rim=True)


def card(c):
    x0, y0 = 434, 882
    c.p(rect(x0, y0, 92, 144), BONE, wob=1, sh=(4, 5), rim=True)
    c.line([(480, y0 + 144), (486, y0 + 160)], INK, 2.5)
    syms = ['moon', 'bat', 'cat', 'ghost']
    for i, sname in enumerate(syms):
        y = y0 + 20 + i * 34
        c.flat(arch(466, y - 14, 28, 28), '#D8CBA8')
        if sname == 'moon':
            moon_sym(c, 480, y, 0.9, INK, '#D8CBA8')
        else:
            symbol(c, sname, 480, y, 0.9, INK)


def ok_button(c):
    c.p([(10, 8), (130, 8), (132, 58), (8, 58)], BRASS, wob=0, smooth=False, sh=(3, 4), rim=True)
    c.flat(rect(16, 14, 108, 38), '#8C6A26')
    c.text(70, 46, 'OK', 32, BRASSL)


def p03(c):
    desk_top(c)
    drawer(c)


# ------------------------------------------------------------------ s02_p05: the Judge's balance
def bureau_top(c, small_plate=False):
    panelling(c)
    c.p(rect(40, 880, 680, 280), WOOD, wob=1.5, sh=True, grain=True)
    c.p(rect(40, 870, 680, 20), WOODSH, wob=1, sh=True)
    for x in (60, 400):
        c.flat(wobble(rect(x, 920, 300, 200), 1, 30), WOODSH)
    px, py, pw, ph = (375, 1004, 200, 70) if not small_plate else (375, 950, 110, 40)
    c.p(rect(px - pw / 2, py - ph / 2, pw, ph), BRASS, wob=1, sh=True, rim=True)
    c.flat(rect(px - pw / 2 + 6, py - ph / 2 + 6, pw - 12, ph - 12), '#B5832C')
    s = pw / 200
    c.flat(ell(px, py, 40 * s, 16 * s, 20), '#F2E8CF')
    c.flat(circ(px - 22 * s, py, 9 * s, 12), INK)
    c.line([(px - 40 * s, py), (px, py - 16 * s), (px + 40 * s, py)], '#3A2A0E', 2)
    c.line([(px - 40 * s, py), (px, py + 16 * s), (px + 40 * s, py)], '#3A2A0E', 2)


def pillar(c, top, base):
    c.p(rect(360, top, 30, base - top), BRASS, wob=0, sh=True, rim=True)
    c.flat(rect(378, top, 12, base - top), '#8C6A26')
    c.p([(320, base), (430, base), (446, base + 24), (304, base + 24)], BRASS, wob=0, sh=True, rim=True)
    c.p(circ(375, top, 18, 16), BRASSL, wob=0, sh=(3, 4), rim=True)


def scales_art(c, level):
    a = 0 if level else -0.22
    L = 180
    lx, rx = 375 - L * math.cos(a), 375 + L * math.cos(a)
    ly, ry = 520 + 40 * (0 if level else 1), 520 - 40 * (0 if level else 1)  # tipped: the left pan low
    c.p([(lx, ly - 6), (rx, ry - 6), (rx, ry + 6), (lx, ly + 6)], BRASS, wob=0, sh=True, rim=True)
    c.p(circ(375, 520, 16, 14), BRASSL, wob=0, sh=(3, 4))
    for (x, y), side in (((lx, ly), 0), ((rx, ry), 1)):
        c.p(circ(x, y, 10, 12), BRASSL, wob=0, sh=(3, 4))
        for dx in (-50, 0, 50):
            c.line([(x, y), (x + dx, y + 180)], BRASSL, 2)
        c.p([(x - 70, y + 180), (x + 70, y + 180), (x + 50, y + 210), (x - 50, y + 210)], BRASS, wob=0, sh=True, rim=True)
        c.flat([(x + 10, y + 180), (x + 70, y + 180), (x + 50, y + 210), (x + 10, y + 210)], '#8C6A26')
        if level and side == 1:
            feather(c, x, y + 170, 110)


def feather(c, cx, cy, L):
    c.p([(cx - L / 2, cy + 2), (cx - L / 2 + 14, cy - 8), (cx, cy - 14), (cx + L / 2 - 10, cy - 8), (cx + L / 2, cy - 2), (cx + L / 2 - 10, cy + 6), (cx, cy + 9), (cx - L / 2 + 14, cy + 7)], JET, wob=0, smooth=True, sh=(3, 4), rim=True)
    c.line([(cx - L / 2 - 8, cy + 3), (cx + L / 2, cy - 2)], '#5A5070', 1.6)
    for k in range(6):
        x = cx - L / 2 + 16 + k * (L - 28) / 6
        c.line([(x, cy), (x + 10, cy - 9)], '#2A2432', 1.0)


def p05(c):
    bureau_top(c)
    pillar(c, 520, 846)


def p05_lock(c):
    bureau_top(c, small_plate=True)
    pillar(c, 554, 900)


def beam(c):
    c.p(rect(14, 8, 372, 12), BRASS, wob=0, sh=(2, 3), rim=True)
    c.flat(rect(14, 14, 372, 6), '#8C6A26')
    for x in (12, 388):
        c.p(circ(x, 14, 11, 14), BRASSL, wob=0, sh=False, rim=False)
    c.p(circ(200, 14, 13, 14), BRASSL, wob=0, sh=False, rim=False)


def pan(c):
    c.p(circ(85, 10, 8, 12), BRASSL, wob=0, sh=False, rim=False)
    for dx in (-62, 0, 62):
        c.line([(85, 14), (85 + dx, 196)], BRASSL, 2)
    c.p([(10, 196), (160, 196), (138, 224), (32, 224)], BRASS, wob=0, sh=(3, 4), rim=True)
    c.flat([(95, 196), (160, 196), (138, 224), (95, 224)], '#8C6A26')


def pan_feather(c):
    feather(c, 65, 28, 118)


# ------------------------------------------------------------------ s03_p05: the altar candles
CX = [125 + 100 * i for i in range(6)]
HEIGHTS = [210, 130, 180, 180, 210, 130]


def crypt_wall(c, key):
    c.p(rect(40, 300, 680, 860), STONE, wob=0, sh=False, grain=True)
    r = rng('cwall', key)
    for row in range(16):
        for k in range(9):
            if r.random() < 0.5:
                c.flat(wobble(rect(40 + k * 80 + (row % 2) * 40, 310 + row * 54, 72, 46), 1.2, 20), '#3A4446', op=0.7)


def altar_close(c):
    crypt_wall(c, 'p05')
    c.p(rect(80, 330, 600, 290), '#B8B0A0', wob=2, sh=True, grain=True)
    r = rng('scratch')
    for i in range(12):
        x, y = r.uniform(110, 650), r.uniform(350, 600)
        c.line([(x, y), (x + r.uniform(-20, 20), y + r.uniform(4, 14))], '#8A8274', 1.2)
    c.p(rect(60, 914, 640, 36), STONEL, wob=1.5, sh=True, grain=True)
    c.p(rect(90, 950, 580, 84), STONE, wob=1.5, sh=True, grain=True)
    c.flat(rect(600, 950, 70, 84), '#3A4446')
    for x in CX:
        c.p([(x - 34, 904), (x + 34, 904), (x + 26, 920), (x - 26, 920)], BRASS, wob=0, sh=True, rim=True)


def p05_lit(c):
    altar_close(c)
    c.glow(375, 760, 330, 200, GOLD, 0.3)
    for i, x in enumerate(CX):
        h = HEIGHTS[i]
        top = 914 - h
        c.glow(x, top - 10, 60, 70, GOLD, 0.55)
        wax_at(c, x, top, h)
        c.line([(x, top), (x, top - 6)], INK, 2)
        flame_at(c, x, top - 4)
        c.p([(x - 34, 904), (x + 34, 904), (x + 26, 920), (x - 26, 920)], BRASS, wob=0, sh=False, rim=True)


def wax_at(c, x, top, h, flip=False):
    c.p(rect(x - 22, top, 44, h), IVORY, wob=0.6, sh=(4, 5), rim=True)
    c.flat(rect(x + 10, top, 12, h), '#D8CCAA')
    for dx, l in ((-14, 28), (4, 18), (16, 36)):
        c.flat(arch(x + dx - 4, top, 8, l), '#F8F0DC')


def wax(c):
    # drawn upside down (the panel is flipped): the drips at the bottom of the picture
    c.raw('<g transform="translate(0 240) scale(1 -1)">')
    wax_at(c, 22, 0, 240)
    c.raw('</g>')


def flame_at(c, x, base, s=1.0):
    c.p([(x - 9 * s, base), (x - 6 * s, base - 16 * s), (x, base - 34 * s), (x + 6 * s, base - 16 * s), (x + 9 * s, base)], GOLD, wob=0, smooth=True, sh=False, rim=False)
    c.flat([(x - 4 * s, base), (x - 2 * s, base - 10 * s), (x, base - 18 * s), (x + 2 * s, base - 10 * s), (x + 4 * s, base)], CREAM, smooth=True)


def flame(c):
    c.glow(12, 22, 12, 18, GOLD, 0.6)
    flame_at(c, 12, 38, 1.0)


def lit_match(c):
    c.p(rect(9, 30, 6, 58), '#E8C890', wob=0, sh=False, rim=True)
    c.p(ell(12, 30, 5, 7, 10), BERRY, wob=0, sh=False)
    c.glow(12, 16, 12, 16, GOLD, 0.7)
    flame_at(c, 12, 28, 0.7)


def p05_wall(c):
    c.glow(375, 470, 300, 140, GOLD, 0.4)
    for i, ch in enumerate('BONE'):
        c.glow(255 + i * 80, 370, 40, 40, GOLD, 0.5)
        c.text(255 + i * 80, 390, ch, 60, GOLD)
    for i, k in enumerate([0, 1, None, 1, None, 0]):
        x = 150 + i * 90
        c.flat(arch(x - 34, 450, 68, 130), '#5A4A38', op=0.8)
        c.flat(arch(x - 28, 456, 56, 120), '#2A2018')
        if k is not None:
            skull(c, x, 540, 0.85, k, sh=False)


# ------------------------------------------------------------------ s03_p06: the tiny coffin
COFFIN = [(160, 775), (250, 640), (590, 680), (590, 870), (250, 910)]


def ledge(c):
    crypt_wall(c, 'p06')
    c.p(rect(40, 860, 680, 300), STONEL, wob=2, sh=True, grain=True)
    c.flat(rect(40, 1000, 680, 160), STONE)


def coffin(c, open_=False):
    if not open_:
        c.p(COFFIN, JET, wob=0, sh=True, rim=True, grain=True)
        c.flat([(250, 640), (590, 680), (590, 700), (250, 662), (172, 776), (160, 775)], '#2A2432')
        skull(c, 390, 770, 1.3, 0, sh=True)
        c.group(lambda g: g.flat(rect(330, 700, 120, 140), '#C8D0D8', op=0.35), clip=smooth_d(circ(390, 760, 48, 20)))
        for i in range(6):
            x = 250 + i * 62
            c.flat(arch(x - 9, 870 - (x - 250) * 0.12 + 10, 18, 20), '#050308')
    else:
        c.p([(375 + (p[0] - 375) * 0.92, 610 + (p[1] - 640) * 0.28) for p in COFFIN], '#2A2432', wob=0, sh=True, rim=True)
        c.p(COFFIN, JET, wob=0, sh=True, rim=True)
        c.flat([(178, 775), (258, 658), (574, 694), (574, 856), (258, 892)], PPURPLE)
        c.flat([(220, 775), (275, 690), (550, 720), (550, 830), (275, 860)], '#6E3AA0')


def wrapper(c):
    x, y = 375, 774
    c.p([(x - 30, y - 18), (x + 30, y - 18), (x + 34, y + 18), (x - 34, y + 18)], GOLD, wob=0, sh=(4, 5), rim=True)
    for sx in (-1, 1):
        c.p([(x + sx * 30, y - 12), (x + sx * 66, y - 30), (x + sx * 60, y), (x + sx * 66, y + 30), (x + sx * 30, y + 12)], GOLD, wob=0, sh=(3, 4), rim=True)
    c.flat([(x - 24, y - 12), (x - 4, y - 12), (x - 10, y + 12), (x - 28, y + 12)], CREAM, op=0.6)
    c.flat([(x + 10, y - 16), (x + 30, y - 16), (x + 32, y + 16), (x + 14, y + 16)], BRASS, op=0.5)


# ------------------------------------------------------------------ s03_p07 and s03_p07_game: the skull niches
def niches(c, key, skulls=None, glow=False):
    crypt_wall(c, key)
    c.p(rect(85, 610, 580, 220), '#3A4446', wob=2, sh=True, grain=True)
    for s in range(6):
        x = 105 + 90 * s
        c.p(arch(x + 4, 634, 82, 170), '#6A7470', wob=1, sh=False, rim=True)
        c.flat(arch(x + 10, 642, 70, 162), '#161A1C')
        c.flat(rect(x + 6, 798, 78, 10), '#8A9A94')
        if skulls and skulls[s] is not None:
            if glow:
                c.glow(x + 45, 760, 44, 40, MINT, 0.5)
            skull(c, x + 45, 762, 0.95, skulls[s])
    c.p(rect(85, 806, 580, 24), STONEL, wob=1.5, sh=True)


def candlelight(c):
    c.glow(80, 740, 200, 300, GOLD, 0.35)
    c.p(rect(70, 760, 22, 50), IVORY, wob=0, sh=True)
    c.p([(60, 806), (102, 806), (96, 816), (66, 816)], BRASS, wob=0, sh=True)
    c.line([(81, 760), (81, 754)], INK, 1.5)
    flame_at(c, 81, 754, 1.0)


def p07(c):
    niches(c, 'p07', [0, None, None, None, None, None])
    lock_plate(c)


def lock_plate(c):
    c.p(rect(200, 950, 350, 110), '#2A2432', wob=1.5, sh=True, rim=True)
    wheels(c, [270, 340, 410, 480], 1004, 56, 72, col=JET, ring='#6B6478')


def grille(c):
    for x in range(95, 660, 32):
        c.p(rect(x, 540, 8, 388), JET, wob=0, sh=True, rim=True)
    for y in (548, 730, 912):
        c.p(rect(88, y, 574, 12), JET, wob=0, sh=True, rim=True)
    for x in range(120, 640, 96):
        c.cline([(x, 560), (x + 24, 580), (x + 48, 560)], JET, 5)


def grille_open(c):
    for x in range(80, 670, 32):
        c.p(rect(x, 506, 8, 60), JET, wob=0, sh=True, rim=True)
    for y in (506, 560):
        c.p(rect(76, y, 598, 10), JET, wob=0, sh=True, rim=True)


def p07_glow(c):
    for s in range(6):
        x = 105 + 90 * s
        pts = arch(x + 4, 634, 82, 170)
        for w, op in ((14, 0.15), (8, 0.3), (3, 0.8)):
            c.line(pts, MINT, w, op=op)


def p07_game(c):
    niches(c, 'p07g')
    candlelight(c)


# ------------------------------------------------------------------ s04_p03: the knife drawer
def cabinet(c, open_=False):
    c.p(rect(40, 300, 680, 860), '#2F4A3A', wob=0, sh=False, grain=True)
    c.p(rect(60, 540, 640, 600), WOOD, wob=1.5, sh=True, grain=True)
    c.p(rect(50, 530, 660, 24), WOODSH, wob=1, sh=True)
    c.p(rect(295, 614, 160, 80), BRASS, wob=1, sh=True, rim=True)
    c.flat(rect(303, 622, 144, 64), '#B5832C')
    c.flat([(367, 680), (367, 660), (359, 650), (359, 640), (391, 640), (391, 650), (383, 660), (383, 680)], '#6E5020')
    c.flat(rect(369, 630, 12, 10), '#6E5020')
    if not open_:
        c.p(rect(105, 734, 540, 180), WOOD, wob=1, sh=(4, 6), rim=True, grain=True)
        c.flat(rect(105, 900, 540, 14), WOODSH)
        for x in (255, 375, 495):
            c.p(circ(x, 814, 52, 24), BRASS, wob=0, sh=(3, 4), rim=True)
            c.flat(circ(x, 814, 46, 24), '#2B1D0A')
    else:
        c.flat(rect(105, 734, 540, 40), '#120A08')
        c.p([(85, 760), (665, 760), (665, 1044), (85, 1044)], WOOD, wob=1, sh=(5, 7), rim=True, grain=True)
        c.flat(rect(105, 780, 540, 220), '#2A150C')
        c.flat(rect(105, 780, 540, 14), '#120A08')
        for i, x in enumerate((150, 190)):
            c.line([(x, 800), (x + 10, 960)], STONEL, 5)
            c.p(ell(x + 12, 970, 12, 18, 12), STONEL, wob=0, sh=(2, 3))
        c.line([(580, 800), (600, 940)], COPPER, 6)
        c.p(circ(604, 960, 26, 16), COPPER, wob=0, sh=(3, 4))
        c.flat(circ(604, 960, 18, 14), '#8A4A2A')
    c.p(rect(60, 1000, 640, 12), WOODSH, wob=1, sh=False)


def knife(c):
    x, y = 375, 874
    c.p([(x - 150, y - 8), (x - 40, y - 10), (x - 40, y + 10), (x - 150, y + 8)], JET, wob=0, sh=(4, 5), rim=True)
    bat(c, x - 36, y, 1.1, '#2A2432')
    c.p([(x - 30, y - 14), (x + 140, y - 6), (x + 156, y), (x - 30, y + 10)], '#C8D0D8', wob=0, sh=(4, 5), rim=True)
    c.flat([(x - 30, y + 2), (x + 150, y + 1), (x + 156, y), (x - 30, y + 10)], '#9AA4AE')
    for k in range(3):
        c.flat(circ(x - 130 + k * 36, y, 3, 8), BRASS)


def gen():
    cu('s02_p03', p03, 's02_p03: the writing desk: ink pot, quill, candle stub; the drawer with four digit windows')
    piece('s02_p03_drawer', 375, 390, 520, 240, lambda c: (desk_top(c), drawer(c)), 'the closed drawer front with its digit windows')
    piece('s02_p03_drawer_open', 375, 380, 560, 300, lambda c: (desk_top(c), drawer(c, True)), 'the drawer pulled out')
    piece('s02_p03_match', 300, 370, 200, 50, match, 'the long red-headed match')
    piece('s02_p03_card', 480, 380, 100, 150, card, "the Judge's bookmark: moon, bat, cat, ghost")
    write('s02_p03_ok', 140, 70, (0, 0, 140, 70), ok_button, 'the brass OK button')
    cu('s02_p05', p05, "s02_p05: the bureau top, the balance's pillar, the eye plate")
    piece('s02_p05_tipped', 375, 700, 480, 360, lambda c: scales_art(c, False), 'beam and pans tipped to the left')
    piece('s02_p05_level', 375, 700, 480, 360, lambda c: scales_art(c, True), 'beam and pans level, the feather on the right pan')
    cu('s02_p05_lock', p05_lock, "s02_p05_lock: the balance's pillar rising to the pivot, the study panelling")
    write('s02_p05_beam', 400, 28, (0, 0, 400, 28), beam, 'the brass beam, a knob at each end')
    write('s02_p05_pan', 170, 230, (0, 0, 170, 230), pan, 'a pan: three chains from a ring to a brass dish')
    write('s02_p05_feather', 130, 50, (0, 0, 130, 50), pan_feather, 'the feather lying in the dish')
    piece('s02_p05_glow', 375, 780, 520, 300, lambda c: c.glow(375, 554, 260, 150, GOLD, 0.55), 'a soft gold glow around the beam')
    cu('s03_p05', altar_close, 's03_p05: the altar slab with six brass candle cups, the blank plastered wall above')
    piece('s03_p05_wall', 375, 860, 560, 260, p05_wall, 'the lit wall: B O N E and the mural of the six niches')
    write('s03_p05_wax', 44, 240, (0, 0, 44, 240), wax, 'a cream wax column, drawn upside down')
    write('s03_p05_flame', 24, 40, (0, 0, 24, 40), flame, 'a small steady flame')
    write('s03_p05_match', 24, 90, (0, 0, 24, 90), lit_match, 'a lit match, the flame at its top')
    piece('s03_p05_lit', 375, 510, 600, 420, p05_lit, 'the six candles burnt down and burning')
    cu('s03_p06', lambda c: (ledge(c), coffin(c)), 's03_p06: the stone ledge and the tiny black coffin')
    piece('s03_p06_closed', 375, 560, 440, 300, lambda c: (ledge(c), coffin(c)), 'the coffin closed, a silver skull on its lid')
    piece('s03_p06_open', 375, 580, 480, 340, lambda c: (ledge(c), coffin(c, True)), 'the lid slid aside, purple velvet inside')
    piece('s03_p06_wrapper', 375, 560, 140, 90, wrapper, 'the golden twist wrapper')
    cu('s03_p07', p07, 's03_p07: the six skull niches, the ivory skull in the first, the letter lock plate')
    piece('s03_p07_grille', 375, 600, 580, 400, grille, 'the iron grille over the niches')
    piece('s03_p07_grille_open', 375, 620, 600, 420, grille_open, 'the grille swung up')
    piece('s03_p07_done', 375, 600, 540, 220, lambda c: niches(c, 'p07', [0, 1, None, 1, None, 0], glow=True), 'the niches filled: white, black, empty, black, empty, white')
    cu('s03_p07_game', p07_game, 's03_p07_game: the six empty niches, candlelight from the left')
    piece('s03_p07_glow', 375, 600, 600, 260, p07_glow, 'a ghost-mint glow outlining the six arches')
    cu('s04_p03', cabinet, 's04_p03: the cabinet front, the drawer with three knob rings, the potion plate')
    piece('s04_p03_closed', 375, 510, 540, 300, cabinet, 'the closed drawer')
    piece('s04_p03_open', 375, 480, 580, 380, lambda c: cabinet(c, True), 'the drawer pulled out: spoons and a ladle')
    piece('s04_p03_knife', 375, 460, 320, 80, knife, 'the kitchen knife with a bat-shaped guard')
