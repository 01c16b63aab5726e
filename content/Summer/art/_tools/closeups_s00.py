"""The living room's close-ups: the sideboard drawer, the photo, the key box, the front door, the puzzle box."""
from common import *


def cu(name, body, comment):
    closeup(name, lambda c: postcard(c, body), comment)


def cpiece(name, cx, cy, w, h, body, comment):
    """An opened state cut from the same postcard, so it lines up with the close-up to the pixel."""
    piece(name, cx, cy, w, h, lambda c: postcard(c, body), comment)


def wall_planks(c, fill=PAPER, col=SAND):
    planks(c, 0, 300, 750, 850, fill, 52, True, col)


def window_box(c, x, y, w=56, h=80):
    """A code window: a paper slot sunk in brass (no grain over it)."""
    c.shape(rrect(x - w / 2 - 6, y - h / 2 - 6, w + 12, h + 12, 10), MARINE, line=0, wob=0, grain=False)
    c.flat(rrect(x - w / 2, y - h / 2, w, h, 8), PAPER)
    c.flat(rect(x - w / 2, y - 2, w, 4), SAND)
    if hasattr(c, 'nograin'):
        c.nograin.append(rect(x - w / 2 - 6, y - h / 2 - 6, w + 12, h + 12))


# ------------------------------------------------------------------ s00_p01: the sideboard drawer

WHEELS_Y = 774     # the wheel band (design y 560)


def sideboard_front(c, open_=False):
    wall_planks(c)
    c.flat(rect(0, 300, 750, 130), SKY, op=0.25)
    # the bowl of shells on top
    c.castsh(ell(375, 420, 120, 26, 24), -14, 12)
    c.shape([(250, 380), (500, 380), (470, 440), (280, 440)], AQUA, shade=('r', .25), line=3, wob=0)
    for x, kind in ((300, 0), (340, 1), (380, 0), (420, 2), (455, 1)):
        if kind == 0:
            shell(c, x, 366, 22, CORAL if x < 350 else SUN, 2.2)
        elif kind == 1:
            starfish(c, x, 368, 20, SUN if x < 400 else PAPER, line=2)
        else:
            shell(c, x, 364, 20, PAPER, 2.2)
    # the top board and the body
    c.shape(rect(70, 440, 610, 40), PAPER, shade=('b', .4), line=3.5, wob=0)
    c.castsh(rect(90, 480, 570, 660), -14, 0)
    c.shape(rect(90, 480, 570, 660), PAPER, shade=('r', .1), line=3.5, wob=0)
    # the brass plate with a calendar pictogram (design y 760)
    c.shape(rrect(265, 530, 220, 88, 14), BRASS, shade=('b', .3), line=3, wob=0, cast=(-6, 8))
    c.shape(rect(335, 542, 80, 64), PAPER, line=2.5, wob=0)
    c.flat(rect(335, 542, 80, 18), CORAL)
    for r_ in range(3):
        for k in range(4):
            c.flat(rect(343 + k * 17, 566 + r_ * 12, 11, 8), SEA6 if (r_, k) != (1, 2) else WMRED)
    for x in (290, 460):
        c.flat(ell(x, 574, 6), SUN)
        c.flat(ell(x, 574, 2.5), MARINE)
    # the drawer front with the wheel band
    c.shape(rect(110, 650, 530, 250), SEA3, shade=('b', .12), line=3, wob=0)
    c.shape(rrect(205, 714, 340, 120, 20), BRASS, line=3, wob=0, cast=(-6, 8))
    for x in (265, 335, 405, 475):
        window_box(c, x, WHEELS_Y)
    # the cupboard doors below
    for x in (110, 385):
        c.shape(rect(x, 920, 255, 200), PAPER, line=3, wob=0)
        c.shape(rect(x + 20, 940, 215, 160), PAPER, shade=('r', .12), line=2, wob=0)
        c.shape(ell(x + (235 if x == 110 else 20), 1020, 9), BRASS, line=2, wob=0, gap=False)


def drawer_open(c):
    """The drawer pulled out over the closed front: empty inside but for string and a pencil."""
    # the pulled-out drawer seen from above, its front lowered
    c.shape([(84, 676), (666, 676), (666, 1040), (84, 1040)], PAPER, line=3, wob=0)
    c.shape([(100, 690), (650, 690), (650, 930), (100, 930)], WOOD, line=3, wob=0)
    c.flat([(112, 702), (638, 702), (638, 918), (112, 918)], SANDSH)
    halftone(c, [(112, 702), (638, 702), (638, 740), (112, 740)])
    # string and a pencil
    for k in range(3):
        c.line(ell(200, 860, 40 - k * 10, 22 - k * 6, 16) + [ell(200, 860, 40 - k * 10, 22 - k * 6, 16)[0]], 3, color=CORAL, wob=0, slip=None)
    c.shape(rot(rect(510, 870, 110, 12), 565, 876, -14), SUN, line=2.2, wob=0)
    c.flat(rot([(620, 870), (636, 876), (620, 882)], 565, 876, -14), WOOD)
    # the drawer front
    c.shape(rect(84, 930, 582, 110), SEA3, shade=('b', .2), line=3, wob=0)
    c.shape(rrect(325, 966, 100, 30, 12), BRASS, line=2.5, wob=0)


def puzzle_box(c, cx, cy, s=1.0):
    """Grandma's puzzle box lying in the drawer: driftwood, a lid of four tiles, a front drawer."""
    w, h = 190 * s, 120 * s
    c.castsh(rect(cx - w / 2, cy - h / 2, w, h), -10, 12)
    c.shape([(cx - w / 2, cy - h / 2 + 20 * s), (cx + w / 2, cy - h / 2 + 20 * s), (cx + w / 2, cy + h / 2), (cx - w / 2, cy + h / 2)], WOOD, shade=('b', .4), line=3, wob=0)
    c.shape([(cx - w / 2 + 10 * s, cy - h / 2), (cx + w / 2 - 10 * s, cy - h / 2), (cx + w / 2, cy - h / 2 + 20 * s), (cx - w / 2, cy - h / 2 + 20 * s)], SAND, line=3, wob=0)
    tiles = ((SUN, 0), (SKY, 1), (SEA, 2), (CORAL6, 3))
    for col, k in tiles:
        tx = cx - 40 * s + (k % 2) * 40 * s
        c.flat([(tx, cy - h / 2 + 3 * s), (tx + 38 * s, cy - h / 2 + 3 * s), (tx + 40 * s, cy - h / 2 + 18 * s), (tx - 2 * s, cy - h / 2 + 18 * s)][:4], col) if k < 2 else None
    c.shape(rect(cx - 40 * s, cy - h / 2 + 40 * s, 80 * s, 44 * s), WOOD, line=2.5, wob=0)
    c.shape(rrect(cx - 14 * s, cy - h / 2 + 52 * s, 28 * s, 12 * s, 5), BRASS, line=2, wob=0)
    c.flat(ell(cx, cy - h / 2 + 74 * s, 3 * s), MARINE)


def whatbox_piece(c):
    # (375, 470) 220x160: the puzzle box in the open drawer
    puzzle_box(c, 375, 864, 1.05)


# ------------------------------------------------------------------ s00_p02: the photo

PH = (115, 454, 520, 520)     # the photo, x 115..635, y 454..974


def grandma(c, x, y, s=1.0, wave=True, basket=False):
    """Grandma Cora: white hair in a bun, a coral dress, waving (x, y: her shoulders)."""
    c.shape([(x - 22 * s, y), (x + 22 * s, y), (x + 30 * s, y + 70 * s), (x - 30 * s, y + 70 * s)], CORAL, shade=('r', .3), line=2.5 * s, wob=0)
    c.shape(ell(x, y - 22 * s, 18 * s), SUN3, line=2.5 * s, wob=0, gap=False)
    c.shape(ell(x, y - 34 * s, 18 * s, 10 * s, 14), PAPER, line=2.2 * s, wob=0, gap=False)
    c.shape(ell(x + 4 * s, y - 46 * s, 8 * s), PAPER, line=2 * s, wob=0, gap=False)
    c.flat(ell(x - 6 * s, y - 22 * s, 2 * s), MARINE)
    c.flat(ell(x + 6 * s, y - 22 * s, 2 * s), MARINE)
    c.flat(ell(x - 10 * s, y - 14 * s, 4 * s, 3 * s, 8), CORAL6)
    c.flat(ell(x + 10 * s, y - 14 * s, 4 * s, 3 * s, 8), CORAL6)
    c.line([(x - 5 * s, y - 12 * s), (x, y - 9 * s), (x + 5 * s, y - 12 * s)], 2 * s, wob=0, smooth=True)
    if wave:
        c.line([(x + 18 * s, y + 6 * s), (x + 40 * s, y - 20 * s), (x + 44 * s, y - 44 * s)], 9 * s, color=CORAL, wob=0, slip=None)
        c.shape(ell(x + 44 * s, y - 50 * s, 7 * s), SUN3, line=2 * s, wob=0, gap=False)
    if basket:
        c.shape([(x - 40 * s, y + 30 * s), (x - 6 * s, y + 30 * s), (x - 10 * s, y + 60 * s), (x - 36 * s, y + 60 * s)], SUN, line=2.2 * s, wob=0)
        c.line([(x - 38 * s, y + 32 * s), (x - 23 * s, y + 8 * s), (x - 8 * s, y + 32 * s)], 3 * s, smooth=True, wob=0)
        c.flat(ell(x - 28 * s, y + 26 * s, 8 * s), WMRED)
        c.flat(ell(x - 16 * s, y + 24 * s, 7 * s), LEAF)


def grandpa(c, x, y, s=1.0):
    """Grandpa at the tiller: a sailor's cap, a white beard, a striped top."""
    c.shape([(x - 24 * s, y), (x + 24 * s, y), (x + 28 * s, y + 64 * s), (x - 28 * s, y + 64 * s)], PAPER, line=2.5 * s, wob=0)
    for k in range(4):
        c.line([(x - 24 * s, y + 12 * s + k * 14 * s), (x + 24 * s, y + 12 * s + k * 14 * s)], 4 * s, color=SEA, wob=0, slip=None)
    c.shape(ell(x, y - 22 * s, 18 * s), SUN3, line=2.5 * s, wob=0, gap=False)
    c.shape(ell(x, y - 10 * s, 14 * s, 10 * s, 12), PAPER, line=2 * s, wob=0, gap=False)
    c.shape([(x - 20 * s, y - 34 * s), (x + 20 * s, y - 34 * s), (x + 16 * s, y - 48 * s), (x - 16 * s, y - 48 * s)], MARINE, line=0, wob=0)
    c.flat(rect(x - 22 * s, y - 36 * s, 44 * s, 6 * s), PAPER)
    c.flat(ell(x - 6 * s, y - 24 * s, 2 * s), MARINE)
    c.flat(ell(x + 6 * s, y - 24 * s, 2 * s), MARINE)
    c.line([(x - 24 * s, y + 20 * s), (x - 60 * s, y + 30 * s)], 8 * s, color=PAPER, wob=0, slip=None)
    c.line([(x - 40 * s, y + 36 * s), (x - 80 * s, y + 22 * s)], 6 * s, color=WOOD, wob=0, slip=None)   # the tiller


def photo_pic(c):
    x0, y0, w, h = PH
    sky(c, x0, y0, w, 290)
    sea_bands(c, x0, y0 + 290, w, h - 290)
    # top left: the sun and the top of the white sail
    c.flat(ell(200, 540, 46), SUN)
    for k in range(12):
        a = math.radians(k * 30)
        c.line([(200 + 56 * math.cos(a), 540 + 56 * math.sin(a)), (200 + 72 * math.cos(a), 540 + 72 * math.sin(a))], 6, color=SUN, wob=0, slip=None)
    # the sail: from the mast at x 400 to the left, its top in the top-left quarter
    c.shape([(396, 500), (396, 820), (230, 820)], PAPER, shade=[(396, 500), (396, 820), (330, 820)], line=3, wob=0)
    c.line([(320, 700), (396, 700)], 2, color=SAND, wob=0, slip=None)
    c.line([(402, 490), (402, 830)], 6, color=WOOD, wob=0, slip=None)
    c.flat([(402, 490), (440, 500), (402, 512)], WMRED)
    # top right: a gull in the blue sky
    gull(c, 540, 580, 1.2, flying=True)
    for x, y, s_ in ((470, 640, 50), (590, 500, 36)):
        c.flat(ell(x, y, s_, s_ * 0.35, 16), PAPER)
    # the hull across the bottom half: bow on the left with Grandma, stern on the right with Grandpa
    grandma(c, 250, 780, 1.1)
    grandpa(c, 540, 782, 1.05)
    hull = [(150, 830), (620, 830), (600, 890), (210, 900)]
    c.shape(hull, SEA, shade=('b', .3), line=3, wob=0)
    c.flat(rect(160, 830, 450, 10), PAPER)
    # a wave splashes over where the name would be
    c.shape([(300, 880), (340, 850), (380, 866), (420, 846), (470, 880), (470, 900), (300, 900)], PAPER, smooth=True, line=2.5, wob=0)
    for k in range(3):
        c.line([(150 + k * 170, 930), (230 + k * 170, 930)], 4, color=PAPER, wob=0, slip=None, op=0.8)


def photo_frame(c):
    c.flat(rect(0, 300, 750, 850), SEA6)
    for y in range(330, 1140, 40):
        c.line([(0, y), (750, y)], 2, color=SEA3, wob=0, slip=None, op=0.6)
    x0, y0, w, h = PH
    c.castsh(rect(x0 - 40, y0 - 40, w + 80, h + 80), -16, 16)
    c.shape(rect(x0 - 40, y0 - 40, w + 80, h + 80), WOOD, shade=('r', .15), line=3.5, wob=0)
    c.shape(rect(x0 - 12, y0 - 12, w + 24, h + 24), PAPER, line=2.5, wob=0)
    photo_pic(c)
    c.shape(rect(x0, y0, w, h), None, line=3, wob=0, gap=False)
    # a glint on the glass
    c.flat([(x0 + 20, y0 + 20), (x0 + 70, y0 + 20), (x0 + 20, y0 + 120)], PAPER, op=0.35)
    # a shell hook at the top
    shell(c, 375, 392, 16, SUN, 2)


def quarter(name, q):
    x0, y0, w, h = PH
    qx = x0 + (q % 2) * w / 2
    qy = y0 + (q // 2) * h / 2

    def body(c):
        photo_pic(c)
        c.sheet_grain(qx, qy, w / 2, h / 2)
        c.raw('<rect x="%s" y="%s" width="%s" height="%s" fill="none" stroke="%s" stroke-width="14"/>' % (f(qx), f(qy), f(w / 2), f(h / 2), WOOD))
        c.raw('<rect x="%s" y="%s" width="%s" height="%s" fill="none" stroke="%s" stroke-width="3"/>' % (f(qx + 7), f(qy + 7), f(w / 2 - 14), f(h / 2 - 14), MARINE))
    write(name, 150, 150, (qx, qy, w / 2, h / 2), body, '%s: quarter %d of the sailboat photo, a tile of the box lid' % (name, q))


# ------------------------------------------------------------------ s00_p04: the key box

def key_box_front(c, open_=False):
    wall_planks(c)
    c.castsh(rect(165, 440, 420, 600), -16, 16)
    c.shape(rect(165, 440, 420, 600), WOOD, shade=('r', .2), line=3.5, wob=0)
    c.shape([(150, 440), (375, 380), (600, 440)], WOOD, shade=('b', .3), line=3, wob=0)
    if not open_:
        c.shape(rect(190, 464, 370, 552), SEA6, line=3, wob=0)
        # the brass name plate (tip area) with a little sailboat painted on the door
        c.shape(rrect(240, 494, 270, 120, 14), SEA3, line=2.5, wob=0)
        sky(c, 250, 504, 250, 60)
        sea_bands(c, 250, 564, 250, 40)
        boat(c, 370, 588, 0.3, flags=False, letters=False)
        c.shape(rrect(205, 724, 340, 140, 20), BRASS, line=3, wob=0, cast=(-6, 8))
        for x in (265, 335, 405, 475):
            window_box(c, x, 794)
        for k in range(3):
            c.line([(230, 900 + k * 30), (520, 900 + k * 30)], 3, color=SEA, wob=0, slip=None)
        for y in (500, 960):
            c.shape(rect(180, y, 18, 40), BRASS, line=2, wob=0)


def key_box_open(c):
    """The door swung to the left: hooks, the tiny key's place, the pictogram card."""
    key_box_front(c, True)
    c.shape(rect(190, 464, 370, 552), PLUM, line=3, wob=0)
    c.flat(rect(204, 478, 342, 524), WOOD)
    halftone(c, rect(204, 478, 342, 60))
    for x in (270, 375, 480):
        c.shape(ell(x, 700, 7), BRASS, line=2, wob=0, gap=False)
        c.line([(x, 700), (x, 722)], 4, color=BRASS, wob=0, slip=None)
    # the pictogram card: the tiny key, an arrow, the puzzle box's drawer
    c.castsh(rect(250, 868, 250, 110), -6, 8)
    c.shape(rect(250, 868, 250, 110), PAPER, line=2.5, wob=0)
    brass_key(c, 288, 922, 0.45, bow='round')
    c.line([(346, 922), (390, 922)], 4, color=CORAL, wob=0, slip=None)
    c.flat([(390, 910), (408, 922), (390, 934)], CORAL)
    puzzle_box(c, 452, 926, 0.42)
    # the door, seen edge-on on the left
    c.shape([(150, 460), (190, 464), (190, 1016), (150, 1030)], SEA6, shade=('l', .4), line=3, wob=0)


def tiny_key(c):
    # (375, 560) 90x110: the tiny silver key on its red thread, hanging from the middle hook
    c.line([(375, 722), (366, 744), (384, 760), (375, 722)], 3, color=WMRED, wob=0, slip=None)
    c.shape(ell(375, 772, 14), PAPER, shade=('r', .3), line=2.5, wob=0, gap=False)
    c.flat(ell(375, 772, 5), WOOD)
    c.shape(rect(370, 784, 10, 36), PAPER, line=2.2, wob=0)
    c.shape([(380, 806), (392, 806), (392, 812), (386, 812), (386, 818), (380, 818)], PAPER, line=2, wob=0)


# ------------------------------------------------------------------ s00_p05: the front door

def door_inside(c, bolt_open=False, key_turned=False):
    c.flat(rect(0, 300, 750, 850), PAPER)
    c.shape(rect(40, 300, 640, 850), SEA, shade=('r', .08), line=3.5, wob=0)
    for x in range(100, 680, 64):
        c.line([(x, 310), (x, 1140)], 3, wob=0, op=0.45)
    c.shape(rect(660, 300, 60, 850), PAPER, shade=('l', .3), line=3, wob=0)        # the frame
    # the deadbolt case and its four wheels
    c.shape(rrect(195, 420, 360, 200, 20), BRASS, shade=('b', .2), line=3.5, wob=0, cast=(-8, 10))
    c.flat(rect(285, 440, 180, 28), MARINE)
    if bolt_open:
        c.shape(rrect(288, 444, 70, 20, 6), SUN, line=2.2, wob=0)
        c.flat(rect(362, 444, 100, 20), PLUM)
    else:
        c.shape(rrect(288, 444, 190, 20, 6), SUN, line=2.2, wob=0)
        c.shape(rect(470, 436, 20, 36), SEA6, line=2.2, wob=0)
    for x in (265, 335, 405, 475):
        window_box(c, x, 534)
    # the round recess of the OK button (world 505, 700 → SVG 634)
    c.shape(rrect(452, 600, 106, 68, 30), BRASS, line=3, wob=0)
    c.flat(rrect(460, 606, 90, 56, 26), PLUM)
    # the handle
    c.shape(rrect(300, 700, 150, 30, 14), BRASS, line=3, wob=0, cast=(-8, 10))
    c.shape(rrect(320, 714, 180, 40, 18), SUN, shade=('b', .35), line=3, wob=0, cast=(-10, 12))
    c.flat(ell(330, 734, 10), BRASS)
    # the keyhole with its starfish escutcheon
    c.castsh(star(375, 854, 58, 26, 5, -90), -8, 10, smooth=True)
    starfish(c, 375, 854, 58, SUN, line=3)
    c.flat(ell(375, 846, 9), MARINE)
    c.flat([(370, 850), (380, 850), (384, 878), (366, 878)], MARINE)
    if key_turned:
        # the key in the lock, turned a quarter: its starfish bow stands out flat, seen edge-on
        c.shape(rect(369, 842, 12, 30), BRASS, line=2.2, wob=0)
        c.castsh(ell(375, 884, 40, 13, 20), -8, 10)
        c.shape(ell(375, 884, 40, 13, 20), BRASS, shade=('b', .35), line=3, wob=0, gap=False)
        c.flat(ell(375, 881, 26, 5, 16), SUN)
        for dx in (-22, -11, 11, 22):
            c.line([(375 + dx, 878), (375 + dx, 890)], 2, color=BRASS, wob=0, slip=None)
        c.line([(340, 892), (328, 906)], 3, color=CORAL, wob=0, slip=None)
    # Grandma's note pinned on the left: a key, four dots, a little sailboat
    c.castsh(rot(rect(94, 502, 112, 144), 150, 574, -4), -6, 8)
    c.shape(rot(rect(94, 502, 112, 144), 150, 574, -4), PAPER, line=2.5, wob=0)
    c.flat(ell(150, 510, 6), CORAL)
    brass_key(c, 118, 544, 0.38, bow='starfish')
    for k in range(4):
        c.flat(ell(120 + k * 20, 584, 5), SEA)
    boat(c, 148, 628, 0.14, flags=False, letters=False)
    # a straw hat on a hook and the coral life ring decor at the bottom
    c.shape(ell(560, 980, 60, 18, 20), SUN, line=2.5, wob=0, gap=False, cast=True)
    c.shape(ell(560, 964, 32, 22, 16), SUN, shade=('b', .3), line=2.5, wob=0, gap=False)
    c.line([(530, 968), (590, 968)], 6, color=CORAL, wob=0, slip=None)


def door_open(c):
    """The door swung wide: bright sun, the dune path and the sea."""
    sky(c, 60, 314, 600, 380)
    c.flat(ell(540, 420, 60), SUN)
    sea_bands(c, 60, 690, 620, 140)
    boat(c, 300, 760, 0.22, flags=False, letters=False)
    c.flat([(60, 800), (720, 780), (720, 1134), (60, 1134)], SAND)
    c.flat([(60, 830), (250, 800), (420, 820), (720, 790), (720, 840), (60, 880)], SANDSH)
    c.flat([(300, 1134), (470, 1134), (400, 840), (370, 840)], SUN3)
    for k in range(8):
        x = 330 + k * 10
        y = 860 + k * 34
        c.line([(x - 20 - k * 6, y), (x + 20 + k * 6, y)], 3, color=WOOD, wob=0, slip=None)
    # dune grass
    for x, y in ((120, 880), (160, 900), (600, 870), (650, 900), (220, 1000), (560, 1020)):
        for k in range(4):
            c.line([(x, y), (x - 12 + k * 8, y - 40 - k * 6)], 3, color=LEAF, wob=0, slip=None)
    # the friends far off on the beach
    for x, col in ((200, CORAL), (240, SUN), (460, AQUA)):
        c.flat(rect(x - 6, 760, 12, 22), col)
        c.flat(ell(x, 754, 6), SUN3)
    gull(c, 260, 440, 0.8, flying=True)
    # the door frame and the door leaf swung wide against the wall
    c.shape(rect(40, 300, 36, 850), PAPER, shade=('r', .3), line=3, wob=0)
    c.shape(rect(660, 300, 60, 850), PAPER, shade=('l', .3), line=3, wob=0)
    c.shape([(76, 320), (150, 360), (150, 1110), (76, 1150)], SEA, shade=('r', .4), line=3, wob=0)
    c.shape(rrect(124, 720, 20, 40, 8), SUN, line=2, wob=0)
    c.flat([(76, 1134), (720, 1134), (720, 1150), (76, 1150)], WOOD)


def ok_button(c):
    c.castsh(rrect(8, 6, 78, 46, 23), -3, 4)
    c.shape(rrect(6, 4, 78, 48, 24), CORAL, shade=('b', .3), line=3, wob=0, grain=False)
    c.text(45, 40, 'OK', 28, PAPER)


# ------------------------------------------------------------------ s00_p06_box: the puzzle box

def box_top(c, inside=False, drawer=False):
    # a white cloth
    c.flat(rect(0, 300, 750, 850), PAPER)
    for y in range(330, 1150, 56):
        c.flat(rect(0, y, 750, 22), SEA3)
    c.sheet_grain(0, 300, 750, 850)
    # the box: the lid seen from above (x 175..575, y 390..790), the front (y 790..1030)
    c.castsh([(175, 390), (575, 390), (575, 1030), (175, 1030)], -18, 20)
    c.shape([(160, 790), (590, 790), (580, 1030), (170, 1030)], WOOD, shade=('r', .18), line=3.5, wob=0)
    for y in (830, 990):
        c.line([(172, y), (578, y)], 2, color=PLUM, wob=0.8, slip=None, op=0.5)
    c.shape([(175, 390), (575, 390), (590, 790), (160, 790)], SAND, shade=('b', .06), line=3.5, wob=0)
    for y in (420, 470, 760):
        c.line([(180, y), (572, y)], 2, color=SANDSH, wob=0.8, slip=None)
    # the lid's rim (the tip area) and the square recess for the tiles
    c.shape(rrect(205, 404, 340, 56, 12), WOOD, line=2.5, wob=0)
    for k in range(5):
        shell(c, 245 + k * 65, 430, 12, (CORAL, PAPER, SUN, PAPER, CORAL)[k], 1.8)
    c.shape(rect(219, 448, 312, 312), PLUM, line=3, wob=0)
    c.flat(rect(225, 454, 300, 300), MARINE)
    # the small drawer with a tiny keyhole
    c.shape(rect(235, 869, 280, 130), SAND, shade=('b', .2), line=3, wob=0)
    c.shape(rrect(345, 900, 60, 26, 10), BRASS, line=2.2, wob=0)
    c.flat(ell(375, 944, 6), MARINE)
    c.flat([(372, 946), (378, 946), (380, 962), (370, 962)], MARINE)


def box_inside(c):
    """The lid lifted: a shell-lined compartment (the shell key's place in the middle)."""
    c.shape([(195, 434), (555, 434), (555, 774), (195, 774)], WOOD, line=3, wob=0)
    c.shape(rect(212, 452, 326, 304), CORAL6, line=2.5, wob=0)
    halftone(c, rect(212, 452, 326, 60))
    for k in range(6):
        for j in range(2):
            shell(c, 240 + k * 54, 490 + j * 230 if j else 540, 12, (SUN, PAPER)[(k + j) % 2], 1.6)
    c.flat(ell(375, 614, 80, 40, 20), CORAL, op=0.6)
    # the lid standing up behind (its edge along the top)
    c.shape(rect(190, 420, 370, 16), WOOD, line=2.5, wob=0)


def shell_key(c):
    # (375, 720) 120x80: the small brass key with a shell-shaped bow
    brass_key(c, 340, 614, 0.78, bow='shell', ang=-8)


def box_drawer_open(c):
    """The drawer pulled out (its front lower), a place for the front-door key inside."""
    c.shape([(225, 869), (525, 869), (525, 1039), (225, 1039)], SAND, line=3, wob=0)
    c.flat([(240, 880), (510, 880), (510, 980), (240, 980)], PLUM)
    halftone(c, [(240, 880), (510, 880), (510, 910), (240, 910)])
    c.shape(rect(225, 984, 300, 55), SAND, shade=('b', .25), line=3, wob=0)
    c.shape(rrect(345, 998, 60, 22, 10), BRASS, line=2, wob=0)


def door_key(c):
    # (375, 370) 180x70: the big brass front-door key with a starfish bow
    brass_key(c, 318, 964, 0.95, bow='starfish')


def gen():
    cu('s00_p01', lambda c: sideboard_front(c), 's00_p01: the sideboard front, the drawer shut behind its four number wheels')
    cpiece('s00_p01_open', 375, 480, 600, 380, lambda c: (sideboard_front(c), drawer_open(c)), 's00_p01_open: the drawer pulled out')
    piece('s00_p01_box', 375, 470, 220, 160, whatbox_piece, 's00_p01_box: the puzzle box lying in the drawer')
    cu('s00_p02', photo_frame, 's00_p02: the sailboat photo; its four quarters are the box-lid tiles')
    for q in range(4):
        quarter('s00_p06_q%d' % q, q)
    cu('s00_p04', lambda c: key_box_front(c), 's00_p04: the key box, shut behind its four letter wheels')
    cpiece('s00_p04_open', 375, 600, 460, 560, key_box_open, 's00_p04_open: the key box open')
    piece('s00_p04_key', 375, 560, 90, 110, tiny_key, 's00_p04_key: the tiny key on its red thread')
    cu('s00_p05', lambda c: door_inside(c), 's00_p05: the front door, the bolt shut and the keyhole empty')
    cpiece('s00_p05_bolt_open', 375, 880, 200, 60, lambda c: door_inside(c, bolt_open=True), 's00_p05_bolt_open: the bolt drawn back')
    cpiece('s00_p05_key_turned', 375, 480, 90, 120, lambda c: door_inside(c, key_turned=True), 's00_p05_key_turned: the key turned in the lock')
    cpiece('s00_p05_open', 375, 610, 600, 800, door_open, 's00_p05_open: the front door wide open on the dunes')
    alone('ok_button', 90, 60, ok_button, 'ok_button: the round coral OK button')
    cu('s00_p06_box', lambda c: box_top(c), "s00_p06_box: Grandma's puzzle box on a cloth, the lid's tile recess and the front drawer")
    cpiece('s00_p06_inside', 375, 730, 360, 340, lambda c: (box_top(c), box_inside(c)), 's00_p06_inside: the lid lifted, a shell-lined compartment')
    piece('s00_p06_key', 375, 720, 120, 80, shell_key, 's00_p06_key: the shell key in the compartment')
    cpiece('s00_p06_drawer_open', 375, 380, 300, 170, lambda c: (box_top(c), box_drawer_open(c)), "s00_p06_drawer_open: the box's drawer pulled out")
    piece('s00_p06_doorkey', 375, 370, 180, 70, door_key, 's00_p06_doorkey: the front-door key in the drawer')
