"""s02: the roof terrace at dusk over the river (telescope turned, skylight lifted, lanterns lit)."""
from common import *

RAIL = 640    # the railing's top rail
DECK = 720    # where the deck meets the railing's foot


def skyline(c, night=False):
    # the dusk sky: violet above, lavender and a sunflower glow low over the city
    c.flat(rect(0, 0, 750, DECK), VIOLET)
    c.dotted(rect(0, 0, 750, 240), NAVY, True)
    c.dotted(rect(0, 240, 750, 80), NAVY)
    c.dotted(rect(0, 320, 750, 60), NAVY, False, 0.55)
    c.dotted(rect(0, 380, 750, 50), NAVY, False, 0.25)
    c.flat(rect(0, 420, 750, 130), LAVENDER, op=0.35)
    c.flat(rect(0, 450, 750, 100), LAVENDER, op=0.5)
    c.flat(rect(0, 500, 750, 60), SUN, op=0.35)
    c.flat(rect(0, 525, 750, 40), SUN, op=0.45)
    c.glow(520, 540, 260, 70, SUN, 0.7)
    r = rng('stars')
    for i in range(40):
        x, y = r.uniform(0, 750), r.uniform(150, 420)
        c.flat(ell(x, y, r.uniform(1, 2.2)), PAPER, op=0.8)
    c.shape(ell(640, 210, 26), PAPER, line=2, gap=False)          # the moon
    c.flat(ell(652, 202, 22), VIOLET)
    # the city roofs beyond the river, with lit windows
    r = rng('city')
    x = -10
    while x < 760:
        w = r.uniform(36, 80)
        top = r.uniform(470, 540)
        c.flat([(x, 600), (x, top + 12), (x + w * 0.5, top - 12 if r.random() < 0.5 else top), (x + w, top + 12), (x + w, 600)], NAVY)
        for k in range(int(w // 18)):
            if r.random() < 0.5:
                c.flat(rect(x + 6 + k * 18, top + 24 + r.choice((0, 22)), 7, 10), SUN)
        x += w + 2
    # the river with its bridge
    c.flat(rect(0, 590, 750, DECK - 590), NAVYSH)
    for k in range(8):
        y = 600 + k * 14
        c.line([(20 + k * 30, y), (120 + k * 30, y)], 1.6, color=LAVENDER, op=0.6, wob=0.8)
        c.line([(420 - k * 10, y + 4), (520 - k * 10, y + 4)], 1.6, color=SUN, op=0.5, wob=0.8)
    c.flat([(380, 580), (750, 560), (750, 580), (380, 596)], NAVY)
    for k in range(5):
        x = 400 + k * 80
        c.flat(arch(x, 586 - k * 4, 60, 40, 8)[1:-1], NAVYSH)
        c.glow(x + 30, 572 - k * 4, 9, 9, SUN, 0.9)


def railing(c):
    c.line([(-4, RAIL), (754, RAIL)], 9, color=HONEY, wob=0.6)
    c.line([(-4, RAIL - 4), (754, RAIL - 4)], 3, wob=0.6)
    c.line([(-4, RAIL + 5), (754, RAIL + 5)], 2.5, wob=0.6)
    for x in range(14, 750, 38):
        c.line([(x, RAIL + 6), (x, DECK)], 5, color=HONEY, wob=0)
        c.line([(x + 2.5, RAIL + 6), (x + 2.5, DECK)], 1.5, color=NAVY, op=0.7, wob=0)
    c.line([(-4, DECK), (754, DECK)], 4, wob=0.6)
    fairy_lights(c, -10, 760, RAIL - 2, 18, 16, True, 0.6)


def lanterns(c, lit=False):
    """The three paper lanterns on their string (x 200, 375, 550; y 334, 294, 334 in SVG space)."""
    pts = [(60 + i * 630 / 24, 250 + 60 * math.sin(math.pi * i / 24)) for i in range(25)]
    c.line(pts, 2, smooth=True, wob=0)
    for x, y in ((200, 334), (375, 294), (550, 334)):
        c.line([(x, y - 70), (x, y - 48)], 2, wob=0)
        if lit:
            c.glow(x, y, 90, 90, SUN, 0.75)
            c.glow(x, y, 60, 70, CORAL, 0.35)
        body = ell(x, y, 38, 48, 28)
        c.shape(body, SUN if lit else BLUSH, shade=('r', .3) if not lit else None, line=2.5, slip=False if lit else None)
        if lit:
            c.flat(ell(x - 6, y - 4, 22, 32, 18), PAPER, op=0.85)
        for k in (-1, 0, 1):
            c.line([(x + k * 18, y - 44), (x + k * 24, y), (x + k * 18, y + 44)], 1.4, color=CORAL if lit else ROSE, smooth=True, wob=0, op=0.8)
        c.shape(rect(x - 18, y - 54, 36, 10), NAVY, line=1.6, wob=0)
        c.shape(rect(x - 14, y + 44, 28, 8), NAVY, line=1.6, wob=0)
        c.line([(x, y + 52), (x, y + 66)], 2, color=CORAL, wob=0)


def telescope(c, turned=False):
    # the tripod stands on the deck at y ~790; the box is x 70..230, y 454..774
    P = (150, 590)
    c.castsh([(80, 786), (220, 786), (230, 796), (70, 796)], 10, 6)
    for dx in (-66, 0, 66):
        c.line([P, (150 + dx, 790)], 7, color=WOODSH, wob=0)
        c.line([P, (150 + dx, 790)], 2, wob=0, op=0.6)
    c.line([(110, 700), (190, 700)], 3, color=WOODSH, wob=0)
    a = -30 if turned else 52     # degrees: up toward the river, or tipped down at the street
    tube = rot([(62, 570), (226, 570), (226, 606), (62, 606)], P[0], P[1], a)
    lens = rot([(218, 560), (242, 560), (242, 616), (218, 616)], P[0], P[1], a)
    eye = rot([(52, 578), (68, 578), (68, 598), (52, 598)], P[0], P[1], a)
    c.castsh(tube, 8, 6)
    c.shape(tube, SUN, shade=('b', .4), line=3)
    for u in (100, 180):
        c.line(rot([(u, 570), (u, 606)], P[0], P[1], a), 3, color=HONEY, wob=0)
    c.shape(lens, SUN, shade=('r', .4), line=2.5)
    c.shape(eye, NAVY, line=2, wob=0)
    c.flat(rot([(196, 574), (206, 574), (206, 586), (196, 586)], P[0], P[1], a), PAPER, op=0.9)
    c.shape(ell(P[0], P[1], 14, 12), HONEY, line=2.2, gap=False, wob=0)


def flower_box(c):
    # x 230..490, y 734..854
    for i in range(9):
        x = 250 + i * 28
        h = 60 + (i % 3) * 14
        c.line([(x, 790), (x + (i % 2) * 6 - 3, 790 - h)], 3, color=TEAL, wob=0.8)
        c.shape(rot(ell(x - 8, 770, 6, 16, 10), x - 8, 770, -25), KIWI, line=1.6, gap=False, wob=0)
        col = (ROSE, LEMON, CORAL)[i % 3]
        tx, ty = x + (i % 2) * 6 - 3, 790 - h
        c.shape([(tx - 11, ty - 14), (tx - 4, ty - 6), (tx, ty - 16), (tx + 4, ty - 6), (tx + 11, ty - 14), (tx + 10, ty + 4), (tx, ty + 12), (tx - 10, ty + 4)],
                col, smooth=True, line=1.8, gap=False, shade=('r', .4))
    c.castsh(rect(232, 786, 256, 66), 10, 6)
    c.shape([(228, 786), (492, 786), (484, 852), (236, 852)], HONEY, shade=('r', .3), deep=('b', .12), line=3)
    c.line([(232, 806), (488, 806)], 1.8, color=WOODSH, wob=0.6)
    c.shape(heart(360, 830, 24, 20), CORAL, line=1.8, gap=False)
    # the green watering can on the soil at the right end
    c.shape([(440, 754), (476, 754), (478, 788), (438, 788)], KIWI, shade=('r', .4), line=2.2)
    c.line([(440, 770), (418, 752)], 3, color=KIWI, wob=0)
    c.line([(476, 762), (486, 770), (476, 780)], 2.2, wob=0)


def deck_box(c):
    # x 500..720, y 834..994, cushions piled on its lid, a latch like a little lantern
    c.castsh(rect(506, 880, 210, 114), 12, 8)
    c.shape(rect(506, 880, 210, 114), HONEY, shade=('r', .3), deep=('b', .1), line=3)
    for y in (916, 952):
        c.line([(510, y), (712, y)], 1.8, color=WOODSH, wob=0.6)
    c.shape([(498, 864), (724, 864), (724, 884), (498, 884)], HONEY, shade=('b', .4), line=3)
    c.shape(rrect(520, 830, 110, 40, 16), CORAL, shade=('r', .35), line=2.5)
    c.shape(rrect(600, 836, 110, 34, 14), TEAL, shade=('r', .35), line=2.5)
    c.shape(rrect(552, 812, 90, 28, 12), SUN, shade=('r', .35), line=2.2)
    c.shape(heart(576, 850, 16, 14, 14), PAPER, line=0, wob=0, slip=True)
    # the lantern latch
    c.shape(rrect(600, 888, 22, 30, 8), SUN, line=2, shade=('r', .4))
    c.shape(rect(604, 884, 14, 6), NAVY, line=1.2, wob=0)


def skylight(c, open_=False):
    # x 210..450, y 994..1114 (a square of glass in the deck, seen in perspective)
    frame = [(236, 1000), (424, 1000), (446, 1110), (214, 1110)]
    c.shape(frame, NAVY, line=3)
    inner = [(248, 1010), (412, 1010), (430, 1098), (230, 1098)]
    if not open_:
        c.flat(inner, LAVENDER)
        c.dotted(inner, VIOLET)
        c.line([(330, 1010), (330, 1098)], 4, color=NAVY, wob=0)
        c.line([(240, 1054), (420, 1054)], 4, color=NAVY, wob=0)
        c.flat([(262, 1016), (290, 1016), (262, 1050), (250, 1050)], PAPER, op=0.8)
        c.flat([(350, 1060), (370, 1060), (350, 1090), (342, 1090)], PAPER, op=0.6)
        c.glow(330, 1054, 80, 30, SUN, 0.3)
        c.shape(rect(316, 1100, 28, 8), SUN, line=1.6, wob=0)
    else:
        # the hole: warm lamplight from the office below, the ladder's top rungs
        c.flat(inner, SUN)
        c.glow(310, 1070, 100, 40, PAPER, 0.8)
        c.line([(266, 1010), (256, 1098)], 5, color=WOODSH, wob=0)
        c.line([(344, 1010), (352, 1098)], 5, color=WOODSH, wob=0)
        for k in range(3):
            y = 1030 + k * 26
            c.line([(264 - k * 3, y), (346 + k * 3, y)], 4, color=WOODSH, wob=0)
        # the glass lifted off and leaning on the frame's right side
        lid = [(372, 1004), (440, 998), (448, 1108), (384, 1112)]
        c.castsh(lid, 6, 4)
        c.shape(lid, LAVENDER, line=3, shade=('r', .4), ink=VIOLET)
        c.line([(406, 1001), (416, 1110)], 3, color=NAVY, wob=0)
        c.flat([(382, 1016), (392, 1014), (396, 1050), (386, 1052)], PAPER, op=0.8)


def room(c, turned=False, sky_open=False, lit=False):
    c.paper()
    skyline(c)
    railing(c)
    lanterns(c, lit)
    # the deck, honey planks in perspective
    c.flat(rect(0, DECK, 750, 614), HONEY)
    for i in range(16):
        xa = -40 + i * 56
        c.line([(xa, DECK), (375 + (xa - 375) * 2.4, 1344)], 2, color=WOODSH, wob=0.8, op=0.8)
    c.dotted([(0, DECK), (750, DECK), (750, 760), (0, 760)], WOODSH, True)
    c.sheet_grain(0, DECK, 750, 614)
    c.flat([(80, DECK), (700, DECK), (750, 900), (750, 1334), (0, 1334), (0, 900)], SUN, op=0.18)
    c.dotted(rect(0, 1240, 750, 94), WOODSH, True)
    telescope(c, turned)
    flower_box(c)
    deck_box(c)
    skylight(c, sky_open)
    # pots and a string chair on the deck
    c.castsh(ell(110, 1010, 50, 14), 8, 6)
    c.shape([(70, 940), (150, 940), (140, 1010), (80, 1010)], CORAL, shade=('r', .4), line=2.5)
    for a in (-40, -10, 20, 50):
        x = 110 + 60 * math.sin(math.radians(a))
        c.shape([(110, 940), (x - 10, 900), (x, 870), (x + 10, 900)], KIWI, smooth=True, line=2, shade=('r', .4))
    # a round pouf with a folded blanket, two mugs waiting on a tray
    c.castsh(ell(620, 1150, 76, 22), 10, 6)
    c.shape([(546, 1100), (694, 1100), (694, 1150), (546, 1150)], TEAL, shade=('r', .35), line=0)
    c.shape(ell(620, 1150, 74, 22), TEAL, shade=('r', .35), line=3)
    c.shape(ell(620, 1100, 74, 22), TEALL, shade=('rb', .3), line=3)
    c.line([(546, 1100), (546, 1150)], 3, wob=0)
    c.line([(694, 1100), (694, 1150)], 3, wob=0)
    c.shape([(574, 1090), (660, 1084), (668, 1104), (580, 1112)], CORAL, shade=('b', .4), line=2.2)
    for x in (606, 636):
        c.shape(rect(x - 10, 1062, 20, 22), PAPER, line=1.8, shade=('r', .4))
        c.shape(heart(x, 1072, 8, 7, 12), CORAL, line=0, wob=0)


def gen():
    world('s02', lambda c: room(c), 's02: the roof terrace at dusk: lanterns unlit, the telescope tipped at the street, the skylight closed')
    piece('s02_telescope_river', 150, 720, 160, 320, lambda c: room(c, turned=True),
          's02_telescope_river: the telescope turned up toward the river')
    piece('s02_skylight_open', 330, 280, 240, 120, lambda c: room(c, sky_open=True),
          's02_skylight_open: the glass lifted and leaning, the ladder going down into lamplight')
    piece('s02_lanterns_lit', 375, 1010, 560, 180, lambda c: room(c, lit=True),
          's02_lanterns_lit: the three lanterns glowing sunflower-coral with halos')
