"""s01: the kitchen, sunflower walls and sea-blue tiles (the back door's leaf is the overlay)."""
from common import *

FLOOR = 925


def walls(c):
    c.flat(rect(0, 0, 750, FLOOR), SUN6)
    c.sheet_grain(0, 0, 750, FLOOR)
    # the ceiling
    c.flat([(0, 0), (750, 0), (750, 190), (0, 190)], SUN3)
    for y in (40, 80, 120, 160):
        c.line([(0, y), (750, y)], 2, color=SUN6, wob=0, slip=None)
    c.flat(rect(0, 190, 750, 12), SEA)
    c.line([(0, 190), (750, 190)], 3, wob=0)
    # sea-blue tiles behind the counter band
    for y in range(560, FLOOR - 30, 36):
        for x in range(0, 750, 36):
            col = SEA if (x // 36 + y // 36) % 2 == 0 else SEA6
            c.flat(rect(x + 1, y + 1, 34, 34), col)
            if (x // 36 + y // 36) % 5 == 0:
                c.flat(ell(x + 18, y + 18, 6, 6, 8), PAPER, op=0.7)
    c.flat(rect(0, FLOOR - 30, 750, 30), MARINE)
    c.flat(rect(0, 548, 750, 12), PAPER)
    c.line([(0, 560), (750, 560)], 3, wob=0)


def floor(c):
    """Blue-and-white tiles in perspective, vanishing at the back door."""
    c.flat(rect(0, FLOOR, 750, 1334 - FLOOR), PAPER)
    vx, vy = 375, 560

    def xat(k, y):
        return vx + (k * 64 - 32 - vx) * (y - vy) / (FLOOR - vy)
    ys = [FLOOR]
    step = 26
    while ys[-1] < 1334:
        ys.append(ys[-1] + step)
        step *= 1.22
    for r_ in range(len(ys) - 1):
        y0, y1 = ys[r_], ys[r_ + 1]
        for k in range(-14, 28):
            if (k + r_) % 2 == 0:
                c.flat([(xat(k, y0), y0), (xat(k + 1, y0), y0), (xat(k + 1, y1), y1), (xat(k, y1), y1)], SEA3)
    c.flat(rect(0, FLOOR, 750, 12), MARINE, op=0.25)
    c.sheet_grain(0, FLOOR, 750, 1334 - FLOOR)


def pans(c):
    # a rail of pans and a ladle on the wall over the pantry, and a little framed postcard
    c.line([(520, 300), (720, 300)], 5, color=BRASS, wob=0, slip=None)
    for x, r_, col in ((550, 30, CORAL), (620, 24, SEA), (690, 34, SEA6)):
        c.line([(x, 300), (x, 330)], 3, wob=0)
        c.line([(x, 330), (x, 352)], 7, color=MARINE, wob=0, slip=None)
        c.shape(ell(x, 352 + r_, r_), col, shade=('rb', .3), line=3, wob=0, gap=False, cast=True)
    c.shape(rect(600, 420, 110, 80), PAPER, line=2.5, wob=0, cast=True)
    c.flat(rect(610, 430, 90, 40), SKY)
    c.flat(rect(610, 470, 90, 20), SEA)
    c.flat(ell(680, 444, 10), SUN)


def basket(c):
    # the beach basket with towels and a ball, ready by the back door (decor, lower right)
    c.castsh([(540, 1120), (700, 1120), (690, 1220), (550, 1220)], -12, 12)
    c.shape(rrect(546, 1060, 60, 70, 20), CORAL, line=2.5, wob=0)
    c.shape(rrect(600, 1050, 70, 80, 20), AQUA, line=2.5, wob=0)
    for k in range(3):
        c.line([(606 + k * 20, 1056), (606 + k * 20, 1126)], 6, color=PAPER, wob=0, slip=None)
    c.shape(ell(660, 1080, 30), PAPER, line=2.5, wob=0, gap=False)
    c.flat([(660, 1080)] + ell(660, 1080, 30, 30, 10, -1.6, -0.4), CORAL)
    c.flat([(660, 1080)] + ell(660, 1080, 30, 30, 10, 1.0, 2.2), SEA)
    c.shape([(540, 1120), (700, 1120), (690, 1220), (550, 1220)], SUN, shade=('r', .3), line=3, wob=0)
    for k in range(4):
        c.line([(548, 1140 + k * 22), (694, 1140 + k * 22)], 2.5, color=BRASS, wob=0, slip=None)
    c.line([(560, 1120), (620, 1040), (680, 1120)], 5, color=BRASS, smooth=True, wob=0, slip=None)
    # a cat's water bowl by the fridge
    c.shape(ell(110, 1110, 44, 14, 16), SEA, line=2.5, wob=0, gap=False, cast=True)
    c.flat(ell(110, 1106, 34, 8, 14), SKY)


def doorway(c):
    """The back doorway opened on the garden path (behind the door leaf)."""
    x0, y0, w, h = 275, 504, 200, 420
    c.shape(rect(x0 - 14, y0 - 14, w + 28, h + 14), PAPER, line=3, wob=0)
    sky(c, x0, y0, w, 160)
    c.flat(rect(x0, y0 + 160, w, h - 160), LEAF)
    c.flat(rect(x0, y0 + 150, w, 40), RIND)
    # the fence and a sunflower in the distance, the path
    for x in range(x0 + 6, x0 + w, 22):
        c.shape([(x, y0 + 110), (x + 7, y0 + 100), (x + 14, y0 + 110), (x + 14, y0 + 170), (x, y0 + 170)], PAPER, line=1.8, wob=0)
    c.flat([(x0 + 70, y0 + h), (x0 + 130, y0 + h), (x0 + 108, y0 + 190), (x0 + 92, y0 + 190)], SAND)
    for k in range(6):
        yy = y0 + 210 + k * 36
        c.flat(ell(x0 + 100 + (k % 2) * 10 - 5, yy, 10 + k * 3, 5 + k, 10), SANDSH)
    for sx in (x0 + 30, x0 + 168):
        c.line([(sx, y0 + 260), (sx, y0 + 160)], 4, color=LEAF, wob=0, slip=None)
        c.shape(ell(sx, y0 + 150, 16), SUN, line=2, wob=0, gap=False)
        c.flat(ell(sx, y0 + 150, 7), WOOD)
    c.flat(ell(x0 + 150, y0 + 40, 18), SUN)
    c.flat(rect(x0, y0, w, h), SUN, op=0.12)
    c.line([(x0, y0 + h), (x0 + w, y0 + h)], 4, wob=0)


def backdoor(c):
    """The closed back door: sea-blue planks, a window of garden light, the brass dial plate."""
    x0, y0, w, h = 275, 504, 200, 420
    c.shape(rect(x0, y0, w, h), SEA, shade=('r', .08), line=3, wob=0)
    for x in range(x0 + 40, x0 + w, 40):
        c.line([(x, y0 + 4), (x, y0 + h - 4)], 2.5, wob=0, op=0.5)
    # the window with green garden light
    c.shape(rect(x0 + 30, y0 + 30, w - 60, 130), PAPER, line=3, wob=0)
    c.flat(rect(x0 + 40, y0 + 40, w - 80, 110), AQUA3)
    c.flat(rect(x0 + 40, y0 + 100, w - 80, 50), RIND)
    c.line([(x0 + w / 2, y0 + 40), (x0 + w / 2, y0 + 150)], 5, color=PAPER, wob=0, slip=None)
    c.flat([(x0 + 50, y0 + 48), (x0 + 62, y0 + 48), (x0 + 48, y0 + 90)], PAPER, op=0.8)
    # the brass dial plate with three dials
    c.shape(rrect(x0 + 20, y0 + 200, w - 40, 64, 14), BRASS, line=3, wob=0, cast=(-6, 8))
    for k, animal in enumerate((fish, crab, starfish)):
        cx = x0 + 52 + k * 48
        c.shape(ell(cx, y0 + 232, 19), PAPER, line=2.2, wob=0, gap=False)
    fish(c, x0 + 52, y0 + 232, 12, SEA)
    crab(c, x0 + 100, y0 + 234, 11, SEA)
    starfish(c, x0 + 148, y0 + 232, 12, SEA, line=1.6)
    # the handle
    c.shape(rrect(x0 + 150, y0 + 290, 34, 14, 6), SUN, line=2.5, wob=0, cast=(-6, 8))
    c.flat(ell(x0 + 160, y0 + 318, 4), MARINE)
    c.sheet_grain(x0, y0, w, h)


def lemons(c):
    pts = [(210, 236), (300, 270), (375, 280), (450, 270), (540, 236)]
    c.line(pts, 2.5, smooth=True, wob=0)
    for i in range(9):
        t = (i + 0.5) / 9
        x = 210 + 330 * t
        y = 236 + 44 * math.sin(math.pi * t) + 14
        c.shape(ell(x, y, 13, 10, 14), SUN, shade=('rb', .3), line=2, wob=0, gap=False)
        c.flat(ell(x - 8, y - 10, 5, 3, 8), LEAF)


def fridge(c):
    # x 40..260, y 454..1014: a rounded old fridge; the freezer at the top under frost
    c.castsh(rrect(40, 454, 220, 560, 40), -12, 12)
    c.shape(rrect(40, 454, 220, 560, 40), PAPER, shade=('r', .14), line=3.5, wob=0)
    c.line([(46, 620), (254, 620)], 3, wob=0)
    # frost crust on the freezer
    r = rng('frost')
    frost = [(56, 610)]
    for k in range(14):
        frost.append((56 + k * 14, 474 + r.uniform(-6, 10)))
    frost.append((244, 610))
    c.flat(rrect(56, 470, 188, 140, 24), SKY)
    for k in range(10):
        c.flat(ell(66 + k * 18, 478 + r.uniform(0, 20), 12, 8, 10), PAPER, op=0.9)
        c.flat(ell(70 + k * 18, 600 - r.uniform(0, 16), 10, 6, 10), PAPER, op=0.8)
    for k in range(6):
        x = 70 + k * 32
        c.flat([(x, 610), (x + 8, 610), (x + 4, 628 + r.uniform(0, 10))], SKY)
    c.shape(rrect(226, 520, 14, 60, 6), SEA6, line=2, wob=0)
    c.glow(150, 540, 110, 80, AQUA, 0.35)
    # the handle of the big door
    c.shape(rrect(228, 660, 16, 110, 7), SEA6, line=2.5, wob=0)
    # the crayon drawing with magnets: a beach, a starfish, a crab, a shell (the room's accent)
    c.castsh(rect(66, 660, 150, 116))
    c.shape(rot(rect(66, 660, 150, 116), 141, 718, -3), PAPER, line=2.5, wob=0)
    c.group(lambda c: drawing(c, 141, 718, 1.0), transform='rotate(-3 141 718)')
    for x, col in ((82, CORAL), (200, SEA)):
        c.shape(ell(x, 664, 8), col, line=2, wob=0, gap=False)
    # a few magnets and a postcard
    c.shape(rect(80, 820, 60, 40), AQUA6, line=2, wob=0)
    c.flat(ell(110, 840, 10), SUN)
    c.shape(ell(180, 850, 10), SUN, line=2, wob=0, gap=False)
    # the little feet
    for x in (64, 236):
        c.shape(rect(x - 10, 1010, 20, 14), MARINE, line=0, wob=0)


def drawing(c, x, y, s):
    """The cousins' crayon drawing: sand, sea, and left to right a starfish, a crab and a shell."""
    c.flat(rect(x - 68 * s, y - 50 * s, 136 * s, 40 * s), SKY)
    c.flat(rect(x - 68 * s, y - 14 * s, 136 * s, 16 * s), AQUA)
    c.flat(rect(x - 68 * s, y + 2 * s, 136 * s, 46 * s), SUN6)
    c.flat(ell(x + 46 * s, y - 36 * s, 10 * s), SUN)
    starfish(c, x - 44 * s, y + 22 * s, 18 * s, CORAL, line=2)
    crab(c, x, y + 26 * s, 16 * s, CORAL)
    shell(c, x + 44 * s, y + 22 * s, 17 * s, CORAL, line=2)


def pantry(c):
    # x 500..700, y 634..994: the pantry cupboard, its door painted with lemons, a shell keyhole
    c.castsh(rect(500, 634, 200, 360), -12, 12)
    c.shape(rect(494, 624, 212, 22), PAPER, shade=('b', .4), line=3, wob=0)
    c.shape(rect(502, 646, 196, 340), PAPER, shade=('r', .15), line=3, wob=0)
    c.shape(rect(516, 660, 168, 306), SEA3, line=2.5, wob=0)
    for x, y in ((560, 720), (630, 760), (580, 860), (650, 900), (540, 930)):
        c.shape(ell(x, y, 16, 12, 14), SUN, line=2, wob=0, gap=False, shade=('rb', .3))
        c.flat(rot(ell(x - 12, y - 12, 8, 4, 8), x - 12, y - 12, -30), LEAF)
    shell(c, 668, 810, 10, BRASS, 1.8)
    c.flat(ell(668, 812, 2.5), MARINE)
    c.shape(rrect(664, 780, 10, 20, 4), BRASS, line=1.6, wob=0)
    halftone(c, rect(502, 986, 196, 10))
    # on top: a kettle and a jar
    c.shape([(540, 624), (600, 624), (594, 574), (546, 574)], CORAL, shade=('r', .3), line=3, wob=0, cast=(-8, 6))
    c.line([(552, 574), (570, 546), (590, 574)], 4, wob=0, smooth=True)
    c.line([(600, 600), (624, 580)], 5, color=CORAL, wob=0, slip=None)
    c.shape(rrect(630, 584, 44, 40, 8), AQUA6, line=2.5, wob=0, cast=(-6, 6))
    c.shape(rect(628, 576, 48, 10), CORAL, line=2, wob=0)


def shelf(c):
    # a shelf over the fridge with jars and a little clock (decor)
    c.shape(rect(20, 394, 250, 12), WOOD, line=2.5, wob=0, cast=(-8, 8))
    for i, (x, col) in enumerate(((50, CORAL), (100, AQUA6), (150, SUN))):
        c.shape(rrect(x - 18, 340, 36, 54, 8), col, line=2.5, wob=0, cast=(-6, 6))
        c.shape(rect(x - 20, 334, 40, 10), SEA, line=2, wob=0)
    c.shape(ell(220, 362, 26), PAPER, line=3, wob=0, gap=False, cast=(-6, 8))
    c.line([(220, 362), (220, 344)], 3, wob=0)
    c.line([(220, 362), (234, 366)], 3, wob=0)


def room(c, door=True):
    walls(c)
    floor(c)
    doorway(c)
    lemons(c)
    shelf(c)
    pans(c)
    fridge(c)
    pantry(c)
    basket(c)
    # a little rug at the door
    c.shape([(284, 930), (466, 930), (500, 980), (250, 980)], CORAL, line=2.5, wob=0)
    c.flat([(300, 944), (450, 944), (470, 966), (280, 966)], CORAL6)
    c.sheet_grain(0, 0, 750, 1334)


def gen():
    world('s01', room, 's01: the kitchen, the back doorway open on the garden (backdoor_closed covers it)')
    piece('s01_backdoor', 375, 620, 200, 420, backdoor, 's01_backdoor: the closed back door with its brass dial plate')
