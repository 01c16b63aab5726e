"""s02: the Judge's study, and its overlay pieces."""
from common import *

PANEL, PANELSH = '#2F4A3A', '#223629'
WOOD, WOODSH = '#5A3424', '#3A1F14'
BOOKS = ['bat', 'ghost', 'moon', 'spider', 'cat']


def symbol(c, kind, x, y, s, col):
    if kind == 'bat':
        bat(c, x, y, s * 0.5, col, sh=False)
    elif kind == 'ghost':
        c.flat([(x - 7 * s, y + 9 * s), (x - 7 * s, y - 3 * s), (x, y - 10 * s), (x + 7 * s, y - 3 * s), (x + 7 * s, y + 9 * s), (x + 3.5 * s, y + 6 * s), (x, y + 9 * s), (x - 3.5 * s, y + 6 * s)], col, smooth=False)
    elif kind == 'spider':
        c.flat(circ(x, y, 4.5 * s, 10), col)
        for sx in (-1, 1):
            for a in (-0.5, 0, 0.5):
                c.line([(x, y), (x + sx * 6 * s, y + a * 8 * s - 3 * s), (x + sx * 9 * s, y + a * 10 * s + 3 * s)], col, 1.3 * s)
    elif kind == 'cat':
        c.flat([(x - 7 * s, y + 9 * s), (x - 6 * s, y - 2 * s), (x - 7 * s, y - 10 * s), (x - 2 * s, y - 5 * s), (x + 2 * s, y - 5 * s), (x + 7 * s, y - 10 * s), (x + 6 * s, y - 2 * s), (x + 7 * s, y + 9 * s)], col)


def moon_sym(c, x, y, s, col, bgcol):
    c.flat(circ(x, y, 8 * s, 16), col)
    c.flat(circ(x + 4 * s, y - 2 * s, 7 * s, 16), bgcol)


def book(c, i):
    cols = [BERRY, '#3E5A8A', '#6E4A9A', MOSS, '#8A4A2A']
    x = 96 + i * 52
    c.p(rect(x - 22, 531, 44, 88), cols[i], wob=0.8, sh=(3, 4), rim=True)
    c.flat(rect(x + 12, 531, 10, 88), '#000000', op=0.25)
    c.flat(rect(x - 22, 540, 44, 4), BRASS)
    c.flat(rect(x - 22, 604, 44, 4), BRASS)
    c.flat(arch(x - 13, 556, 26, 36), '#1A1226', op=0.7)
    if BOOKS[i] == 'moon':
        moon_sym(c, x, 576, 1.0, BRASSL, '#2A1F30')
    else:
        symbol(c, BOOKS[i], x, 576, 1.0, BRASSL)


def walls(c):
    c.raw('<rect x="-10" y="-10" width="770" height="1354" fill="%s"/>' % PLUM)
    c.p([(-10, 150), (760, 150), (760, 1000), (-10, 1000)], PANEL, wob=0, sh=False, grain=True)
    for x in range(0, 760, 110):
        c.flat(wobble(rect(x + 10, 170, 90, 480), 1, 30), PANELSH)
        c.flat(wobble(rect(x + 10, 700, 90, 270), 1, 30), PANELSH)
    c.p(rect(-10, 668, 770, 14), BRASS, wob=1, sh=True)
    c.p([(-10, 990), (760, 990), (760, 1344), (-10, 1344)], WOOD, wob=0, sh=False, grain=True)
    for i in range(12):
        c.flat(rect(-10, 1000 + i * i * 3 + i * 12, 770, 2), WOODSH)
    c.p(ell(420, 1150, 300, 90, 40), BERRY, wob=2, sh=True)
    c.flat(ell(420, 1150, 260, 70, 40), '#7A0E2C')


def window(c):
    c.p(arch(296, 160, 248, 228), WOOD, wob=1, sh=True)
    c.flat(arch(306, 170, 228, 208), PLUM)
    stars(c, 's02w', 8, 310, 180, 530, 370)
    c.glow(440, 250, 90, 90, PUMP, 0.5)
    c.flat(circ(440, 250, 44, 30), PUMP)
    c.flat(circ(452, 240, 10, 12), EMBER, op=0.6)
    c.flat(circ(428, 268, 7, 10), EMBER, op=0.6)
    c.flat([(306, 378), (306, 330), (360, 310), (430, 325), (534, 300), (534, 378)], INK)
    c.flat(rect(418, 170, 6, 208), WOOD)
    c.flat(rect(306, 280, 228, 6), WOOD)
    c.p(rect(290, 380, 260, 12), WOOD, wob=1, sh=True)


def calendar(c):
    c.line([(440, 392), (440, 402)], BRASS, 2)
    c.p(rect(372, 402, 136, 166), BONE, wob=1.5, sh=True)
    c.flat(rect(372, 402, 136, 34), EMBER)
    c.flat(circ(440, 419, 11, 12), PUMP)
    c.flat(rect(438, 404, 4, 6), MOSS)
    c.text(396, 428, '10', 16, BONE)
    for r_ in range(5):
        for k in range(7):
            n = r_ * 7 + k + 1
            if n > 31:
                continue
            x, y = 384 + k * 19, 448 + r_ * 24
            if n == 31:
                c.text(x, y + 12, '31', 13, INK)
                c.line([(x - 11, y + 4), (x - 9, y - 3), (x, y - 5), (x + 10, y - 2), (x + 12, y + 8), (x + 2, y + 16), (x - 9, y + 14), (x - 12, y + 6)], EMBER, 2)
                c.flat(circ(x + 11, y - 4, 4, 8), PUMP)
            else:
                c.flat(rect(x - 5, y + 2, 10, 7), INK, op=0.25)


def passage(c, lit=False):
    c.flat(rect(50, 394, 300, 560), '#4E5A5C')
    c.p(arch(80, 420, 240, 534), '#0A0C0E', wob=1.5, sh=False, rim=False)
    for i in range(7):
        y = 954 - i * 34
        w = 240 - i * 22
        c.p(rect(200 - w / 2, y - 34, w, 34), '#3A4446' if not lit else '#4E6A60', wob=1, sh=(4, 6), rim=True)
    if lit:
        c.glow(200, 760, 160, 200, MINT, 0.45)


def bookcase(c):
    c.p(rect(50, 394, 300, 560), WOOD, wob=1.5, sh=True, rim=True, grain=True)
    c.flat(rect(330, 394, 20, 560), WOODSH)
    c.p(rect(40, 384, 320, 20), WOODSH, wob=1, sh=True)
    shelves = [404, 514, 624, 734, 844]
    r = rng('shelfbooks')
    cols = [BERRY, '#3E5A8A', '#6E4A9A', MOSS, '#8A4A2A', '#4E5A5C', BONE]
    for si in range(len(shelves)):
        top = shelves[si]
        bottom = top + 110 if si < 4 else 944
        c.flat(rect(62, top + 6, 276, bottom - top - 6), '#1C0F0A')
        if si != 1:
            x = 66
            while x < 330:
                w = r.uniform(12, 22)
                h = r.uniform(60, 96) if si < 4 else r.uniform(60, 86)
                if x + w > 334:
                    break
                if r.random() < 0.12:
                    x += w
                    continue
                c.p(rect(x, bottom - h, w, h), r.choice(cols), wob=0, sh=(2, 3), rim=False)
                c.flat(rect(x, bottom - h + 10, w, 3), BRASS, op=0.6)
                x += w + 1
        else:
            c.flat(rect(62, 520, 276, 100), '#120A08')
        c.p(rect(56, bottom, 288, 10), WOOD, wob=0.8, sh=(3, 4))
    # a skull bookend and a candle stub, on the top shelf
    c.flat(ell(300, 500, 14, 3, 10), INK, op=0.4)


def desk(c):
    c.p(rect(372, 846, 296, 20), WOOD, wob=1, sh=True, grain=True)
    c.p(rect(384, 866, 272, 190), WOODSH, wob=1, sh=True, grain=True)
    c.p(rect(420, 890, 200, 60), WOOD, wob=1, sh=(3, 4))
    c.p(circ(520, 920, 8, 12), BRASS, wob=0, sh=(2, 3))
    c.flat(rect(400, 966, 40, 90), '#2A150C')
    c.flat(rect(600, 966, 40, 90), '#2A150C')
    c.p(ell(420, 838, 14, 8, 12), INK, wob=0, sh=(3, 4))
    c.line([(424, 832), (452, 790)], BONE, 2.5)
    c.p([(452, 790), (462, 776), (458, 796), (444, 808)], BONE, wob=0, sh=False)
    c.p(rect(610, 820, 14, 26), BONE, wob=0, sh=(3, 4))
    c.glow(617, 812, 40, 40, GOLD, 0.5)
    c.p([(612, 820), (617, 806), (622, 820)], GOLD, wob=0, sh=False, rim=False)
    for i in range(3):
        c.p(rect(480 + i * 6, 836 - i * 5, 70, 6), ['#3E5A8A', BERRY, BONE][i], wob=0, sh=(2, 3))


def bureau(c):
    c.p(rect(578, 660, 154, 164), WOOD, wob=1, sh=True, grain=True)
    c.p(rect(572, 652, 166, 12), WOODSH, wob=1, sh=True)
    for y in (680, 730, 780):
        c.flat(wobble(rect(590, y, 130, 40), 1, 30), WOODSH)
        c.p(circ(655, y + 20, 5, 10), BRASS, wob=0, sh=(2, 3))


def balance(c, level=False):
    c.p(rect(640, 644, 30, 10), BRASS, wob=0, sh=(3, 4))
    c.p(rect(651, 570, 8, 76), BRASS, wob=0, sh=(3, 4))
    c.p(circ(655, 566, 6, 10), BRASSL, wob=0, sh=(2, 3))
    a = 0 if level else -0.26
    L = 62
    lx, rx = 655 - L * math.cos(a), 655 + L * math.cos(a)
    ly, ry = 566 + L * math.sin(-a), 566 - L * math.sin(-a)  # tipped: the left pan low
    c.line([(lx, ly), (rx, ry)], BRASS, 4)
    for (x, y), side in (((lx, ly), 0), ((rx, ry), 1)):
        c.line([(x, y), (x - 14, y + 40)], BRASSL, 1.2)
        c.line([(x, y), (x + 14, y + 40)], BRASSL, 1.2)
        c.p([(x - 20, y + 40), (x + 20, y + 40), (x + 12, y + 48), (x - 12, y + 48)], BRASS, wob=0, sh=(3, 4))
        if level and side == 1:
            c.cline([(x - 16, y + 38), (x - 2, y + 33), (x + 14, y + 34), (x + 20, y + 30)], JET, 3.5)


def frontframe(c):
    c.p([(-10, 150), (100, 150), (50, 210), (0, 400), (-10, 400)], '#1A2A20', wob=2, sh=True, rim=True)
    c.p([(760, 150), (660, 150), (720, 220), (760, 360)], '#1A2A20', wob=2, sh=True, rim=True)
    c.p([(-10, 1240), (70, 1262), (140, 1344), (-10, 1344)], INK, wob=3, sh=True)
    c.p([(760, 1230), (690, 1262), (620, 1344), (760, 1344)], INK, wob=3, sh=True)


def room(c, v):
    walls(c)
    window(c)
    calendar(c)
    passage(c)
    bureau(c)
    balance(c, v.get('level'))
    desk(c)
    frontframe(c)


def gen():
    world('s02', lambda c: room(c, {}), "s02: the Judge's study: bookcase (the passage behind it), window with the orange moon, calendar, desk, bureau with the tipped balance")
    piece('s02_bookcase', 200, 660, 300, 560, bookcase, 'the bookcase without the five symbol books')
    piece('s02_passage', 200, 660, 300, 560, lambda c: passage(c, True), 'the open passage to the crypt, green glow from below')
    piece('s02_balance_level', 655, 730, 150, 110, lambda c: (walls(c), bureau(c), balance(c, True)), 'the balance level, the feather on its right pan')
    for i in range(5):
        piece('s02_book_%d' % i, 96 + i * 52, 760, 52, 90, lambda c, i=i: book(c, i), 'book with the %s on its spine' % BOOKS[i])
