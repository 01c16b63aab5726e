"""s03: the crypt, and its overlay pieces."""
from common import *

ST, STSH = STONE, '#3A4446'
CANDLE_X = [240 + i * 64 for i in range(6)]
BURNT = [210, 130, 180, 180, 210, 130]


def walls(c):
    c.raw('<rect x="-10" y="-10" width="770" height="1354" fill="%s"/>' % '#0E1214')
    c.p([(-10, 150), (760, 150), (760, 1000), (-10, 1000)], ST, wob=0, sh=False, grain=True)
    r = rng('crypt')
    for row in range(16):
        for k in range(10):
            if r.random() < 0.5:
                c.flat(wobble(rect(k * 80 + (row % 2) * 40, 160 + row * 52, 72, 44), 1.2, 20), STSH, op=0.7)
    # vaults
    for cx in (130, 375, 620):
        c.p([(cx - 130, 150), (cx + 130, 150), (cx + 130, 200)] + [(cx + 120 * math.cos(a / 10 * math.pi), 330 - 140 * math.sin(a / 10 * math.pi)) for a in range(0, 11)] + [(cx - 130, 200)], '#2A3234', wob=1.5, sh=True)
    c.p([(-10, 990), (760, 990), (760, 1344), (-10, 1344)], '#3A4446', wob=0, sh=False, grain=True)
    for i in range(8):
        c.flat(rect(-10, 1000 + i * i * 5 + i * 14, 770, 2), '#2A3234')
    c.glow(375, 1060, 460, 260, MINT, 0.42)
    c.glow(110, 860, 160, 120, MINT, 0.25)
    r = rng('mistc')
    for i in range(10):
        c.flat(ell(r.uniform(0, 750), r.uniform(1000, 1180), r.uniform(40, 90), r.uniform(6, 12), 16), MINT, op=0.12)


def altar(c, lit=False):
    c.p(rect(214, 730, 372, 36), STONEL, wob=1.5, sh=True, grain=True)
    c.p(rect(234, 766, 332, 58), ST, wob=1.5, sh=True, grain=True)
    c.flat(rect(520, 766, 46, 58), STSH)
    c.flat(arch(380, 776, 40, 40), '#2A3234')
    for i, x in enumerate(CANDLE_X):
        h = 120 if not lit else 120 - (210 - BURNT[i]) * 0.45
        if lit:
            c.glow(x, 730 - h, 46, 56, GOLD, 0.45)
        c.p(rect(x - 9, 730 - h, 18, h), IVORY, wob=0.6, sh=(4, 5), rim=True)
        c.flat(rect(x + 4, 730 - h, 5, h), '#CFC2A0')
        c.line([(x, 730 - h), (x, 724 - h)], INK, 1.5)
        if lit:
            c.p([(x - 5, 722 - h), (x, 700 - h), (x + 5, 722 - h), (x, 728 - h)], GOLD, wob=0, sh=False, rim=False)
            c.flat([(x - 2, 722 - h), (x, 712 - h), (x + 2, 722 - h)], CREAM)
        c.p([(x - 16, 724), (x + 16, 724), (x + 12, 732), (x - 12, 732)], BRASS, wob=0, sh=(3, 4))
    if lit:
        c.glow(400, 700, 200, 80, GOLD, 0.25)


def wall_lit(c):
    c.glow(400, 434, 190, 100, GOLD, 0.35)
    for i, ch in enumerate('BONE'):
        c.text(312 + i * 58, 400, ch, 44, GOLD)
    for i, k in enumerate([0, 1, None, 1, None, 0]):
        x = 258 + i * 57
        c.flat(arch(x - 22, 438, 44, 76), '#2A2018')
        if k is not None:
            skull(c, x, 486, 0.5, k, sh=False)


def grille_niches(c, done=False):
    c.p(rect(34, 460, 152, 350), STSH, wob=1.5, sh=True, grain=True)
    for i in range(6):
        x = 72 + (i % 2) * 76
        y = 470 + (i // 2) * 112
        c.flat(arch(x - 30, y, 60, 96), '#14181A')
        kinds = [0, 1, None, 1, None, 0] if done else [0, None, None, None, None, None]
        if kinds[i] is not None:
            if done:
                c.glow(x, y + 66, 34, 30, MINT, 0.4)
            skull(c, x, y + 66, 0.62, kinds[i])


def grille(c):
    for x in range(40, 184, 18):
        c.p(rect(x, 460, 5, 350), JET, wob=0, sh=(4, 6), rim=False)
    for y in (470, 630, 800):
        c.p(rect(36, y, 148, 7), JET, wob=0, sh=(4, 6), rim=False)
    c.p(rect(150, 680, 30, 40), '#4A4652', wob=0, sh=(3, 4))
    for i in range(4):
        c.flat(rect(153 + i * 6.5, 690, 5, 18), '#1A1226')


def grille_open(c):
    c.p([(30, 454), (190, 454), (190, 470), (30, 470)], JET, wob=0, sh=(4, 6))
    for x in range(40, 184, 18):
        c.p(rect(x, 454, 5, 40), JET, wob=0, sh=(4, 6), rim=False)
    c.p(rect(36, 488, 148, 6), JET, wob=0, sh=(4, 6), rim=False)


def sarcophagus(c):
    c.p([(200, 960), (550, 960), (556, 1000), (194, 1000)], STONEL, wob=1.5, sh=True, grain=True)
    c.p(rect(208, 1000, 334, 130), ST, wob=1.5, sh=True, grain=True)
    c.flat(rect(490, 1000, 52, 130), STSH)
    c.flat(wobble([(300, 964), (450, 964), (440, 994), (310, 994)], 1, 20), ST)
    skull(c, 375, 1060, 0.6, 0, sh=False)


def ledge_coffin(c, open_=False):
    c.p(rect(566, 952, 170, 20), STONEL, wob=1, sh=True, grain=True)
    c.p(rect(590, 972, 122, 24), ST, wob=1, sh=True)
    if not open_:
        c.p([(600, 950), (616, 878), (684, 878), (700, 950)], JET, wob=0, sh=True, rim=True)
        skull(c, 650, 910, 0.36, 0, sh=False)
    else:
        c.p([(600, 950), (616, 910), (684, 910), (700, 950)], '#2A0F22', wob=0, sh=True, rim=True)
        c.flat([(608, 946), (620, 916), (680, 916), (692, 946)], PPURPLE)
        c.p([(690, 950), (712, 880), (730, 884), (712, 954)], JET, wob=0, sh=(4, 5), rim=True)
        c.flat(rect(636, 926, 28, 12), GOLD)


def frontframe(c):
    c.p([(-10, 1230), (60, 1250), (130, 1344), (-10, 1344)], INK, wob=3, sh=True)
    c.p([(760, 1220), (690, 1250), (610, 1344), (760, 1344)], INK, wob=3, sh=True)
    for x0, s in ((0, 1), (750, -1)):
        for i in range(5):
            a = math.pi / 2 * i / 4
            c.line([(x0, 150), (x0 + s * 110 * math.cos(a), 150 + 110 * math.sin(a))], BONE, 1.0, op=0.3)
        for rr in (35, 65, 95):
            c.line([(x0 + s * rr * math.cos(math.pi / 2 * i / 8), 150 + rr * math.sin(math.pi / 2 * i / 8)) for i in range(9)], BONE, 1.0, op=0.28)


def room(c, v):
    walls(c)
    altar(c)
    grille_niches(c)
    grille(c)
    sarcophagus(c)
    ledge_coffin(c)
    frontframe(c)


def gen():
    world('s03', lambda c: room(c, {}), 's03: the crypt: altar with six cold candles, blank wall, skull niches behind a grille, sarcophagus, tiny coffin')
    piece('s03_altar_lit', 400, 640, 380, 260, lambda c: (walls(c), altar(c, True)), 'the altar candles burnt down and burning')
    piece('s03_wall_lit', 400, 900, 380, 200, wall_lit, 'the lit wall: B O N E and the six-niche mural')
    piece('s03_grille_open', 110, 700, 160, 360, lambda c: (walls(c), grille_niches(c), grille_open(c)), 'the grille swung up')
    piece('s03_shelf_done', 110, 700, 160, 360, lambda c: (walls(c), grille_niches(c, True), grille_open(c)), 'the niches with the four skulls in place')
    piece('s03_coffin_open', 650, 420, 150, 100, lambda c: (walls(c), ledge_coffin(c, True)), 'the tiny coffin with its lid off')
