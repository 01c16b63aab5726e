"""The attic's close-ups: the treasure map, the telescope and its view, the flag locker; the sea chest's click puzzle."""
from common import *
from closeups_s00 import cu, cpiece
from room_s03 import WOODWALL, compass, flag_icon


def attic_wall(c):
    c.flat(rect(0, 300, 750, 850), WOODWALL)
    for x in range(20, 750, 56):
        c.line([(x, 300), (x, 1150)], 2.5, color=WOOD, wob=0.6, slip=None, op=0.5)
    c.sheet_grain(0, 300, 750, 850)


# ------------------------------------------------------------------ s03_p01: the treasure map

def crayon(c, pts, col, w=5, closed=False):
    c.line(pts + ([pts[0]] if closed else []), w, color=col, wob=1.6, slip=None)


def treasure_map(c):
    attic_wall(c)
    # the sheet (x 75..675, y 344..1104), a little crumpled
    sheet = [(80, 350), (670, 344), (676, 1100), (74, 1106)]
    c.castsh(sheet, -14, 16)
    c.shape(sheet, PAPER, line=3, wob=1.2)
    for x in (275, 475):
        c.line([(x, 348), (x + 2, 1102)], 2, color=SAND, wob=1, slip=None)
    c.line([(76, 724), (674, 720)], 2, color=SAND, wob=1, slip=None)
    # the garden from above
    c.flat(rect(140, 410, 470, 630), RIND, op=0.5)
    crayon(c, rect(140, 410, 470, 630), LEAF, 5, True)
    crayon(c, rect(150, 420, 120, 150), CORAL, 6, True)                      # the cottage
    crayon(c, [(150, 420), (210, 470), (270, 420)], CORAL, 5)
    crayon(c, ell(230, 640, 40, 26, 14), SEA, 5, True)                         # the tub
    crayon(c, [(310, 700), (370, 730), (430, 700)], CORAL, 6)                  # the hammock
    crayon(c, rect(490, 440, 100, 150), SEA, 6, True)                          # the shed
    crayon(c, [(490, 440), (540, 410), (590, 440)], SEA, 5)
    crayon(c, ell(250, 920, 70, 50, 14), LEAF, 6, True)                        # the vegetable patch
    crayon(c, rect(400, 840, 190, 160), BRASS, 6, True)                        # the sandpit
    c.shape([(430, 880), (466, 880), (460, 920), (436, 920)], WMRED, line=0, wob=0)   # the red bucket
    crayon(c, [(430, 880), (448, 866), (466, 880)], WMRED, 3)
    crayon(c, [(500, 900), (560, 960)], WMRED, 10)                             # the big X right of it
    crayon(c, [(560, 900), (500, 960)], WMRED, 10)
    crayon(c, [(300, 560), (340, 620), (380, 640), (420, 700), (460, 800), (520, 880)], MARINE, 3)
    # the border: 3 gulls, 5 shells, 2 starfish, spread out among palm-tree doodles
    border = [('gull', 210, 380), ('palm', 300, 374), ('shell', 390, 380), ('palm', 480, 376), ('starfish', 570, 380),
              ('shell', 630, 470), ('palm', 636, 590), ('gull', 634, 700), ('shell', 636, 820), ('palm', 640, 930),
              ('shell', 600, 1070), ('palm', 480, 1068), ('starfish', 370, 1066), ('gull', 250, 1070), ('palm', 130, 1064),
              ('shell', 110, 940), ('palm', 110, 820), ('palm', 112, 600), ('palm', 108, 480)]
    for kind, x, y in border:
        if kind == 'gull':
            for side in (-1, 1):
                crayon(c, [(x, y), (x + side * 12, y - 10), (x + side * 24, y - 4)], MARINE, 4)
        elif kind == 'shell':
            shell(c, x, y, 16, CORAL, 2)
        elif kind == 'starfish':
            starfish(c, x, y, 18, SUN, line=2)
        else:
            palm(c, x, y - 10, 24)
    c.sheet_grain(74, 344, 602, 762)


# ------------------------------------------------------------------ s03_p02: the telescope

def telescope_bg(c):
    attic_wall(c)
    # the round window behind (upper right)
    c.shape(ell(500, 560, 200), WOOD, line=3.5, wob=0, gap=False, cast=True)
    c.raw('<g clip-path="url(#%s)">' % c.clip(poly_d(ell(500, 560, 176))))
    sky(c, 300, 380, 400, 220)
    sea_bands(c, 300, 600, 400, 200)
    boat(c, 540, 650, 0.22, flags=False, letters=False)
    c.raw('</g>')
    c.line([(324, 560), (676, 560)], 10, color=WOOD, wob=0, slip=None)
    c.line([(500, 384), (500, 736)], 10, color=WOOD, wob=0, slip=None)
    c.shape(ell(500, 560, 176), None, line=3, wob=0, gap=False)
    c.flat([(430, 420), (470, 410), (380, 520)], PAPER, op=0.5)
    # the sunlight shaft
    c.flat([(420, 700), (600, 720), (330, 1150), (60, 1150)], PAPER, op=0.25)
    # the tripod
    for a, b in (((330, 780), (150, 1140)), ((330, 780), (480, 1140)), ((330, 780), (330, 1150))):
        c.line([a, b], 14, color=WOOD, wob=0, slip=None)
        c.line([(a[0] + 4, a[1]), (b[0] + 4, b[1])], 3, wob=0, op=0.5)
    c.shape(ell(330, 780, 26), BRASS, line=3, wob=0, gap=False)
    # the brass tube from the empty eyepiece end (200, 914) up to the window
    tube = [(196, 880), (560, 640), (592, 690), (226, 944)]
    c.castsh(tube, -14, 16)
    c.shape(tube, BRASS, shade=[(226, 944), (592, 690), (584, 676), (220, 930)], line=3.5, wob=0)
    c.flat([(200, 886), (560, 648), (566, 658), (206, 898)], SUN)
    c.shape([(550, 620), (630, 566), (666, 626), (586, 680)], BRASS, line=3.5, wob=0)
    c.flat([(556, 626), (626, 578), (634, 590), (564, 638)], SUN)
    for t in (0.35, 0.7):
        p = (196 + (560 - 196) * t, 880 + (640 - 880) * t)
        q = (226 + (592 - 226) * t, 944 + (690 - 944) * t)
        c.line([p, q], 6, color=WOOD, wob=0)
    # the empty eyepiece end
    c.shape(ell(210, 912, 30, 40, 16), BRASS, line=3.5, wob=0, gap=False)
    c.flat(ell(210, 912, 18, 26, 14), MARINE)
    c.flat(ell(206, 906, 8, 12, 10), PLUM)
    # a coiled rope and a chart on the wall
    c.shape(rect(90, 420, 150, 110), PAPER, line=2.5, wob=0, cast=True)
    crayon(c, [(110, 500), (150, 450), (200, 480), (220, 440)], SEA, 3)
    compass(c, 200, 500, 18)


def sea_view(c):
    """The round telescope view: the bay, Grandma's sailboat CORA large, its four flags, friends on the beach."""
    cx, cy, r = 375, 714, 300
    c.raw('<g clip-path="url(#%s)">' % c.clip(poly_d(ell(cx, cy, r - 20, r - 20, 60))))
    sky(c, 75, 414, 600, 300)
    c.flat(ell(560, 520, 46), SUN)
    # the far beach with the friends waving
    c.flat(rect(75, 640, 600, 40), SAND)
    for x, col in ((120, CORAL), (150, SUN), (185, AQUA)):
        c.flat(rect(x - 5, 630, 10, 18), col)
        c.flat(ell(x, 624, 5), SUN3)
        c.line([(x + 4, 630), (x + 10, 614)], 3, color=SUN3, wob=0, slip=None)
    sea_bands(c, 75, 680, 600, 340)
    boat(c, 400, 880, 0.95)
    c.raw('</g>')
    # the brass ring
    c.raw('<path d="%s" fill="none" stroke="%s" stroke-width="40"/>' % (poly_d(ell(cx, cy, r - 20, r - 20, 60)), BRASS))
    c.raw('<path d="%s" fill="none" stroke="%s" stroke-width="3" transform="%s"/>' % (poly_d(ell(cx, cy, r - 2, r - 2, 60)), MARINE, KEY))
    c.raw('<path d="%s" fill="none" stroke="%s" stroke-width="3" transform="%s"/>' % (poly_d(ell(cx, cy, r - 40, r - 40, 60)), MARINE, KEY))
    c.raw('<path d="%s" fill="none" stroke="%s" stroke-width="6" stroke-opacity="0.6"/>' % (poly_d(ell(cx, cy, r - 14, r - 14, 60, math.radians(190), math.radians(260))), SUN))


# ------------------------------------------------------------------ s03_p03: the flag locker

FLAGS = (2, 0, 1, 3)    # flag0..3: red pennant, yellow square, blue-and-white check, red-and-white diagonal


def locker_bg(c):
    attic_wall(c)
    c.castsh(rect(110, 350, 530, 780), -18, 14)
    c.shape(rect(110, 350, 530, 780), MARINE, line=0, wob=0)
    c.shape(rect(125, 364, 500, 760), SEA, shade=('r', .08), line=3, wob=0)
    # the name plate (tip area, x 225..525, y 394..474) with an anchor
    c.shape(rrect(225, 394, 300, 80, 16), BRASS, line=3, wob=0, cast=(-6, 8))
    c.line([(375, 410), (375, 458)], 5, wob=0)
    c.line([(350, 446), (375, 462), (400, 446)], 5, smooth=True, wob=0)
    c.line([(358, 420), (392, 420)], 4, wob=0)
    # four flag buttons in a row (world centres 210/320/430/540, design y 760 → 574)
    c.shape(rrect(150, 510, 450, 130, 24), MARINE, line=0, wob=0)
    for k, kind in enumerate(FLAGS):
        x = 210 + k * 110
        c.shape(ell(x, 574, 46), PAPER, shade=('b', .12), line=3, wob=0, gap=False, cast=(-5, 6))
        flag_icon(c, x, 574, 28, kind)
    # the handle and louvres
    c.shape(rrect(580, 700, 22, 90, 10), BRASS, line=2.5, wob=0, cast=True)
    for y in range(860, 1080, 30):
        c.shape(rect(190, y, 370, 12), SEA6, line=2, wob=0)


def locker_open(c):
    """The door open: fishing reels, floats, the ice pick's place."""
    c.shape(rect(125, 454, 500, 640), MARINE, line=3, wob=0)
    c.flat(rect(140, 468, 470, 612), PLUM)
    halftone(c, rect(140, 468, 470, 612))
    for y in (640, 960):
        c.shape(rect(140, y, 470, 14), WOOD, line=2.5, wob=0, cast=(-6, 10))
    for x, col in ((190, CORAL), (260, PAPER)):
        c.shape(ell(x, 600, 30), col, line=3, wob=0, gap=False, cast=True)
        c.shape(ell(x, 600, 10), SEA, line=2, wob=0, gap=False)
    for x in (480, 530, 580):
        c.shape(ell(x, 600, 14, 24, 12), CORAL if x != 530 else SUN, line=2.5, wob=0, gap=False, cast=True)
        c.flat(rect(x - 14, 596, 28, 8), PAPER)
    # the hook for the ice pick (x 335..415, y 694..934)
    c.line([(375, 672), (375, 694)], 5, color=BRASS, wob=0, slip=None)
    c.flat(ell(375, 698, 6), BRASS)
    for x in (190, 260, 520):
        c.shape(rect(x - 30, 900, 60, 60), SEA6 if x != 260 else SUN6, line=2.5, wob=0, cast=True)
    c.shape(rrect(170, 990, 180, 80, 16), AQUA6, line=2.5, wob=0, cast=True)
    c.line(ell(520, 1030, 40, 30, 20) + [ell(520, 1030, 40, 30, 20)[0]], 5, color=CORAL, wob=0, slip=None)
    # the door swung out to the right
    c.shape([(600, 454), (625, 440), (625, 1108), (600, 1094)], SEA, line=2.5, wob=0)


def ice_pick(c):
    # (375, 520) 80x240 → x 335..415, y 694..934: the ice pick with a wooden handle
    c.castsh(rect(362, 706, 26, 100), -6, 8)
    c.shape(rrect(360, 702, 30, 110, 12), WOOD, shade=('r', .35), line=3, wob=0)
    c.shape(rect(356, 812, 38, 12), BRASS, line=2.2, wob=0)
    c.shape([(370, 824), (380, 824), (376, 928), (374, 928)], MARINE6, line=2.2, wob=0)
    c.line(ell(375, 702, 8, 8, 10) + [ell(375, 702, 8, 8, 10)[0]], 3, color=CORAL, wob=0, slip=None)


# ------------------------------------------------------------------ fun_board: the sea chest's lid

def chest_lid(c):
    attic_wall(c)
    c.castsh(rrect(70, 380, 610, 700, 30), -18, 16)
    c.shape(rrect(70, 380, 610, 700, 30), SEA, shade=('b', .06), line=3.5, wob=0)
    c.shape(rrect(96, 406, 558, 648, 20), SEA6, line=2.5, wob=0)
    for x in (140, 610):
        c.shape(rect(x - 14, 380, 28, 700), CORAL, line=2.5, wob=0)
    for x, y in ((110, 420), (640, 420), (110, 1040), (640, 1040)):
        c.shape(ell(x, y, 12), BRASS, line=2, wob=0, gap=False)
    # the four compass-rose plates at the wheel centres (design y 715 → 619), N above each
    for k, x in enumerate((180, 310, 440, 570)):
        c.shape(ell(x, 619, 64), BRASS, line=3.5, wob=0, gap=False, cast=(-6, 8))
        c.flat(ell(x, 619, 54), PAPER)
        c.flat(star(x, 619, 50, 12, 4, -90), SEA3)
        c.flat(star(x, 619, 36, 9, 4, -45), SUN3)
        for j in range(16):
            a = math.radians(j * 22.5)
            c.line([(x + 48 * math.cos(a), 619 + 48 * math.sin(a)), (x + 54 * math.cos(a), 619 + 54 * math.sin(a))], 2, wob=0)
        c.shape(rrect(x - 18, 520, 36, 32, 8), PAPER, line=2.5, wob=0)
        c.text(x, 546, 'N', 26, CORAL if k == 0 else MARINE)
    # a plaque for the fixed needle and a rope line between the plates
    c.line([(120, 720), (630, 720)], 4, color=SAND, wob=0, slip=None, dash='10 8')
    # the button sockets (design y 460 → 874)
    for x in (180, 310, 440, 570):
        c.shape(ell(x, 874, 56), MARINE, line=0, wob=0)
    c.shape(rrect(300, 980, 150, 40, 14), BRASS, line=2.5, wob=0)
    c.flat(ell(375, 1000, 6), MARINE)


def needle(c):
    # 120x120, on transparent: the needle, coral tip up (north), a brass pin
    c.flat([(62, 14), (74, 60), (62, 66)], '#1F3A68', op=0.28)
    c.shape([(60, 10), (71, 60), (49, 60)], CORAL, line=2.5, wob=0, grain=False)
    c.shape([(60, 110), (71, 60), (49, 60)], MARINE, line=2.5, wob=0, grain=False)
    c.flat([(60, 14), (66, 56), (60, 56)], PAPER, op=0.5)
    c.shape(ell(60, 60, 9), BRASS, line=2.2, wob=0, gap=False, grain=False)


def shell_button(c):
    # 100x100: a round shell button
    c.castsh(ell(52, 52, 42), -4, 5)
    c.shape(ell(50, 50, 42), SUN, shade=('b', .25), line=3, wob=0, gap=False)
    shell(c, 50, 52, 26, CORAL, 2.5)


def gen():
    cu('s03_p01', treasure_map, "s03_p01: the cousins' treasure map: the garden, the X by the bucket, pictures round the edge")
    cu('s03_p02', telescope_bg, 's03_p02: the brass telescope at the round window, its eyepiece end empty')
    piece('s03_p02_view', 375, 620, 600, 600, sea_view, 's03_p02_view: the telescope view: CORA, 5271 on the sail, four flags')
    cu('s03_p03', locker_bg, "s03_p03: Grandpa's flag locker, four flag buttons on its door")
    cpiece('s03_p03_open', 375, 560, 500, 640, lambda c: (locker_bg(c), locker_open(c)), 's03_p03_open: the locker open')
    piece('s03_p03_pick', 375, 520, 80, 240, ice_pick, 's03_p03_pick: the ice pick on its hook')
    cu('fun_board', chest_lid, "fun_board: the sea chest's lid, four compass roses and their shell buttons")
    alone('fun_board_needle', 120, 120, needle, 'fun_board_needle: a compass needle, coral tip north')
    alone('fun_board_button', 100, 100, shell_button, 'fun_board_button: a shell button')
