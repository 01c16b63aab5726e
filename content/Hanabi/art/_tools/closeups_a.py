"""Close-ups of the shop, the tatami room and the kitchen, with their pieces.
Coordinates: x as in the design space, y through S() (design y up to SVG y down)."""
import math
from kit import *
from room_s00 import LETTERS
from room_s04 import fruit


def wall(c, color, pat=None, glow=(520, 420)):
    c.flat(rect_d(40, 300, 680, 860), color)
    if pat:
        c.flat(rect_d(40, 300, 680, 860), c.pat(*pat), 0.3)
    c.glow(glow[0], glow[1], 420, GOLD, 0.45)


# -- s00_p01: the cash register -----------------------------------------------------------

def s00_p01(open_=False):
    c = closeup('s00_p01')
    wall(c, '#E5D6B4', ('grid', PAPER))
    c.rect(40, S(260), 680, 300, WOOD, 4, pat=('boards', DWOOD), pop=0.4)  # the counter
    # the register body
    c.shadow(rect_d(90, S(880), 580, 640, 20), 0.35, -12, 12)
    c.rect(110, S(880), 540, 200, BRASS, 5, r=24, shade=(rect_d(560, S(880), 100, 220), BRASS_SH))
    c.rect(150, S(850), 460, 40, shade_of(BRASS, 0.9), 3, r=10)
    for k in range(7):
        c.flat(circ_d(180 + k * 66, S(830), 6), BRASS_SH)
    c.rect(100, S(680), 560, 200, BRASS, 5, r=10, shade=(rect_d(570, S(680), 100, 220), BRASS_SH))
    wheel_windows(c, (265, 335, 405, 475), 600, 56, 80, (RED, S_GREEN, FGOLD, HYDR), plate=(200, 120, 360, LACQ))
    # keys either side
    for side in (130, 560):
        for r_ in range(3):
            for k in range(2):
                c.circ(side + 18 + k * 34, S(650) + r_ * 34, 12, WASHI, 2.5)
    # the cash drawer (y 300..480)
    c.rect(110, S(480), 540, 180, shade_of(BRASS, 0.92), 5, r=8, shade=(rect_d(560, S(480), 100, 190), BRASS_SH))
    c.rect(330, S(400) - 10, 100, 20, LACQ, 3, r=8)
    c.line([(130, S(470)), (630, S(470))], BRASS_SH, 3)
    if open_:
        # the drawer slid out towards us: coin trays
        c.shadow(rect_d(118, S(500), 520, 230, 10), 0.35, -10, 12)
        c.rect(125, S(510), 500, 220, shade_of(BRASS, 0.95), 5, r=10)
        c.rect(140, S(495), 470, 150, '#5A3E2E', 3, r=6)
        for k in range(4):
            c.rect(150 + k * 116, S(485), 106, 56, '#6B4A34', 2.5, r=6)
            for j in range(3):
                c.circ(180 + k * 116 + j * 24, S(460) + (j % 2) * 6, 10, (BRASS, STONE_L, BRASS)[j], 2)
        c.rect(150, S(420), 460, 70, '#6B4A34', 2.5, r=6)  # the key's tray
        c.rect(130, S(345), 490, 50, shade_of(BRASS, 0.92), 4, r=8)
        c.rect(330, S(320) - 10, 100, 20, LACQ, 3, r=8)
    return finish(c)


# -- s00_p02: the ice shaver ----------------------------------------------------------------

def s00_p02():
    c = closeup('s00_p02')
    wall(c, '#E5D6B4', ('grid', PAPER), (200, 400))
    c.rect(40, S(330), 680, 300, WOOD, 4, pat=('boards', DWOOD), pop=0.4)
    c.shadow(ell_d(375, S(330), 230, 26), 0.4, -12, 6)
    # the red cast-iron frame: a foot, a pillar on the left and the head arm over the ice cage
    c.rect(180, S(350), 390, 46, RED, 5, r=12, shade=(rect_d(470, S(350), 120, 60), shade_of(RED)))  # foot
    c.rect(190, S(990), 60, 640, RED, 5, r=10, shade=(rect_d(226, S(990), 30, 660), shade_of(RED)))  # pillar
    c.rect(180, S(990), 420, 76, RED, 5, r=20, shade=(rect_d(180, S(940), 440, 30), shade_of(RED)))  # head arm
    goldfish(c, 280, S(952), 1.1, GOLD, 0, 2.5)  # decal
    c.circ(280, S(952), 38, 'none', 2)
    # the press screw coming down from the head to a press plate
    c.rect(364, S(914), 22, 16, IRON, 3)
    c.ell(375, S(898), 66, 10, IRON, 3)
    # the ice cage (375, 820): two posts and a ring at the bottom, empty
    for x in (300, 450):
        c.rect(x - 5, S(914), 10, 184, IRON, 2.5)
    c.ell(375, S(735), 84, 14, '#CFE3F0', 3, op=0.85)
    c.flat(ell_d(375, S(735), 60, 6), MOON, 0.5)
    # the crank wheel on the right and its empty axle (580, 760)
    c.circ(520, S(760), 40, IRON, 4)
    c.circ(520, S(760), 12, LACQ, 0)
    for k in range(6):
        a_ = k * math.pi / 3
        c.line([(520 + 16 * math.cos(a_), S(760) + 16 * math.sin(a_)), (520 + 36 * math.cos(a_), S(760) + 36 * math.sin(a_))], STONE_L, 3)
    c.line([(480, S(760)), (420, S(735))], IRON, 6)  # the drive to the cage ring
    c.rect(560, S(772), 40, 24, IRON, 3, r=4)
    c.circ(590, S(760), 12, LACQ, 3)
    # the blade under the ring, and the glass dish under it (375, 400), shaped like the dish of shaved ice
    c.poly([(320, S(720)), (430, S(720)), (412, S(702)), (338, S(702))], STONE_L, 3)
    c.line([(348, S(708)), (402, S(708))], MOON, 2, 0.8)
    c.shape('M321 927 H429 Q426 960 375 963 Q324 960 321 927 Z', '#CFE3F0', 3, op=0.85)
    c.rect(366, 963, 18, 10, '#CFE3F0', 2.5, op=0.85)
    c.shape('M354 972 H396 L402 987 H348 Z', '#CFE3F0', 3, op=0.85)
    c.flat(ell_d(375, 928, 52, 5), MOON, 0.7)
    # spare dishes stacked on the foot, and a jar of wooden spoons
    for k in range(3):
        c.shape('M%d %d H%d Q%d %d %d %d Q%d %d %d %d Z' % (460, 970 - k * 14, 540, 538, 984 - k * 14, 500, 986 - k * 14, 462, 984 - k * 14, 460, 970 - k * 14),
                '#CFE3F0', 2.5, op=0.85)
    c.rect(88, 930, 64, 74, '#CFE3F0', 3, r=8, op=0.8)
    for k in range(4):
        c.line([(100 + k * 13, 940), (94 + k * 16, 880)], WOOD, 5)
        c.flat(ell_d(94 + k * 16, 878, 5, 8), WOOD)
    # a little flag banner for flavour
    c.line([(640, S(900)), (640, S(380))], DWOOD, 6)
    c.poly([(644, S(900)), (700, S(900)), (700, S(700)), (672, S(720)), (644, S(700))], AI, 3, pat=('sei', DUSK), pop=0.6)
    c.circ(672, S(820), 20, WASHI, 2.5)
    c.shape(smooth_d([(660, S(816)), (664, S(832)), (672, S(837)), (680, S(832)), (684, S(816))]), RED, 2)
    return finish(c)


# -- s00_p04: the letter board ----------------------------------------------------------------

def s00_p04(stencil=False):
    c = closeup('s00_p04')
    wall(c, '#E5D6B4', ('grid', PAPER))
    c.rect(95, S(880), 560, 540, DWOOD, 6, r=10, sh=(-12, 12), shade=(rect_d(600, S(880), 60, 560), LACQ))
    for r in range(5):
        for k in range(5):
            x, y = 125 + k * 100, S(860) + r * 100
            c.rect(x + 6, y + 6, 88, 88, PAPER if (r + k) % 2 else WASHI, 3, r=8, shade=(rect_d(x + 70, y, 30, 100), '#CDBF9E'))
            c.raw('<text x="%s" y="%s" font-family="DejaVu Sans" font-weight="bold" font-size="56" text-anchor="middle" fill="%s">%s</text>'
                  % (f(x + 50), f(y + 70), KEY, LETTERS[r][k]))
    c.line([(375, S(890)), (300, S(960))], KEY, 3)
    c.line([(375, S(890)), (450, S(960))], KEY, 3)
    c.circ(375, S(960), 8, BRASS, 2.5)
    if stencil:
        cells = [(0, 1), (1, 3), (3, 0), (4, 2)]  # (row, col) of S, T, A, R
        d = rect_d(110, S(875), 530, 530, 6)
        holes = ''.join(rect_d(125 + k * 100 + 8, S(860) + r * 100 + 8, 84, 84) for r, k in cells)
        c.shadow(d, 0.35, -8, 8)
        c.raw('<path d="%s %s" fill="%s" fill-rule="evenodd"/>' % (d, holes, WASHI))
        c.raw('<path d="%s %s" fill="%s" fill-opacity="0.6" fill-rule="evenodd"/>' % (d, holes, c.pat('grid', PAPER)))
        for r in range(1, 5):
            c.line([(125, S(860) + r * 100), (625, S(860) + r * 100)], '#B8AA88', 1.5, 0.8)
            c.line([(125 + r * 100, S(860)), (125 + r * 100, S(360))], '#B8AA88', 1.5, 0.8)
        for r, k in cells:
            x, y = 125 + k * 100, S(860) + r * 100
            c.glow(x + 50, y + 50, 70, FGOLD, 0.45)
            c.shape(rect_d(x + 8, y + 8, 84, 84), 'none', 3)
            c.rect(x + 4, y + 4, 92, 92, 'none', 2, stroke=VERM)
        c.shape(d, 'none', 4)
    return finish(c)


# -- s00_p05: the front door ------------------------------------------------------------------

def s00_p05(padlock=True, open_=False):
    c = closeup('s00_p05')
    c.flat(rect_d(40, 300, 680, 860), DWOOD)
    c.rect(75, S(1000), 600, 780, DWOOD, 5)
    if open_:
        # the lane outside: lantern light and the first burst in the sky
        c.sky(85, S(990), 580, 760, NIGHT, AI)
        burst(c, 'chrys', 470, S(880), 80, [FGOLD, RED], 1)
        burst(c, 'ring', 220, S(900), 40, [SAKURA], 0.8)
        # the far hill with the shrine's lanterns
        c.shape(smooth_d([(80, S(640)), (250, S(700)), (420, S(690)), (670, S(660)), (670, S(600)), (80, S(600))]), '#1D3A3A', 3)
        for i in range(9):
            c.glow(300 + i * 14, S(668) + i * 4, 5, GOLD, 0.95)
        # the lane between the houses, lanterns strung across it
        c.poly([(85, S(640)), (330, S(600)), (330, S(230)), (85, S(230))], '#24304E', 3)
        c.poly([(665, S(640)), (420, S(600)), (420, S(230)), (665, S(230))], '#2A3656', 3)
        for (x0_, x1_) in ((110, 300), (450, 640)):
            for k in range(2):
                wx = x0_ + 20 + k * 100
                c.rect(wx, S(520), 60, 70, GOLD, 2.5, op=0.9)
                c.glow(wx + 30, S(485), 60, GOLD, 0.45)
                c.line([(wx + 30, S(520)), (wx + 30, S(450))], DWOOD, 3)
        c.poly([(330, S(600)), (420, S(600)), (520, S(230)), (230, S(230))], STONE, 3)
        c.line([(85, S(580)), (375, S(560)), (665, S(580))], KEY, 2, smooth=True)
        for i in range(5):
            x = 130 + i * 120
            lantern(c, x, S(545) + abs(x - 375) * -0.06, 36, 46, (VERM, FGOLD, VERM, FGOLD, VERM)[i], True, 2.5, 100)
        c.rect(85, S(990), 60, 760, WOOD, 4)  # the leaf pushed aside
        c.rect(95, S(975), 40, 460, '#CFE3F0', 2, op=0.4)
    else:
        c.rect(90, S(985), 570, 750, WOOD, 5, shade=(rect_d(600, S(985), 70, 760), shade_of(WOOD)))
        c.sky(120, S(960), 510, 420, '#2B3F6B', '#4F6FA8')
        c.glow(520, S(880), 220, GOLD, 0.4)
        c.flat(rect_d(120, S(960), 510, 420), '#DCE6F0', 0.4)
        c.flat(rect_d(120, S(960), 510, 420), c.pat('fish', '#FFFFFF'), 0.4)
        for (x, y, a) in ((220, 880, 20), (470, 830, -15), (240, 630, 10)):
            goldfish(c, x, S(y), 1.4, '#F7FAFF', a, 2)
        c.shape(rect_d(120, S(960), 510, 420), 'none', 4)
        c.line([(375, S(960)), (375, S(540))], WOOD, 8)
        c.line([(375, S(960)), (375, S(540))], KEY, 2)
        c.rect(120, S(520), 510, 270, shade_of(WOOD, 0.9), 3)
        for k in range(1, 10):
            c.line([(120 + k * 51, S(520)), (120 + k * 51, S(250))], DWOOD, 2)
        # the star lock: five brass stars (y 760) red, gold, green, blue, violet
        c.rect(105, S(820), 540, 120, LACQ, 4, r=20, sh=(-8, 8))
        for x, col in zip((167, 271, 375, 479, 583), (S_RED, S_GOLD, S_GREEN, S_BLUE, S_VIOLET)):
            c.circ(x, S(760), 44, BRASS, 3, shade=(circ_d(x + 16, S(760) + 16, 40), BRASS_SH))
            c.poly(star_pts(x, S(760) + 2, 34), col, 3, shade=(pts_d([(x, S(760)), (x + 40, S(760)), (x + 40, S(720)), (x, S(720))]), shade_of(col, 0.85)))
            c.flat(circ_d(x - 8, S(760) - 10, 5), MOON, 0.6)
        # the hasp: a hinged iron strap whose slot is shut over the staple's ring, where the padlock
        # hangs (the room draws the same lock: an iron strap, a brass padlock)
        c.rect(344, S(602), 62, 18, IRON, 3, r=7)
        c.rect(352, S(586), 46, 80, IRON, 4, r=8, shade=(rect_d(384, S(586), 14, 80), shade_of(IRON)))
        for y in (570, 546):
            c.circ(368, S(y), 4, STONE_L, 2)
        c.rect(363, S(520), 24, 9, NIGHT, 2, r=3)
        ring = circ_d(375, S(498), 15)
        c.shape(ring, 'none', 11, stroke=KEY)
        c.shape(ring, 'none', 6, stroke=IRON)
        if padlock:
            # the shackle hangs through the ring: in front of its lower half, behind its upper one
            shackle = smooth_d([(353, S(452)), (353, S(486)), (375, S(503)), (397, S(486)), (397, S(452))], False)
            c.shape(shackle, 'none', 14, stroke=KEY)
            c.shape(shackle, 'none', 8, stroke=STONE_L)
            top = 'M%s %s A15 15 0 0 1 %s %s' % (f(362), f(S(506)), f(388), f(S(506)))
            c.shape(top, 'none', 11, stroke=KEY)
            c.shape(top, 'none', 6, stroke=IRON)
            c.rect(319, S(468), 112, 72, BRASS, 4, r=14, sh=(-6, 6), shade=(rect_d(404, S(468), 27, 72), BRASS_SH))
            c.line([(331, S(458)), (419, S(458))], BRASS_SH, 3)
            c.circ(375, S(438), 9, KEY, 2)
            c.poly([(371, S(436)), (379, S(436)), (382, S(414)), (368, S(414))], KEY, 2)
            c.flat(circ_d(338, S(456), 4), MOON, 0.6)
    return finish(c)


# -- s00_p06: the syrup fridge ----------------------------------------------------------------

BOTTLES = ((210, RED), (310, S_GREEN), (410, FGOLD), (510, HYDR))


def bottle(c, x, col, y=560):
    c.rect(x - 30, S(y) - 40, 60, 96, col, 3.5, r=10, shade=(rect_d(x + 10, S(y) - 50, 24, 110), shade_of(col)))
    c.rect(x - 12, S(y) - 64, 24, 26, WASHI, 3, r=3)
    c.rect(x - 14, S(y) - 72, 28, 12, LACQ, 2.5, r=3)
    c.rect(x - 22, S(y) - 6, 44, 34, WASHI, 2.5, r=4)
    c.flat(circ_d(x, S(y) + 11, 9), col)
    c.line([(x - 20, S(y) - 34), (x - 20, S(y) + 44)], MOON, 3, 0.5)


def s00_p06(door=True):
    c = closeup('s00_p06')
    c.flat(rect_d(40, 300, 680, 860), IRON)
    c.rect(80, S(860), 600, 640, '#E9E2CF', 5, r=24, sh=(-12, 12), shade=(rect_d(620, S(860), 70, 650), PAPER))
    c.rect(105, S(820), 540, 520, '#2E4A7D', 4, r=14)
    c.glow(375, S(700), 300, '#CFE3F0', 0.3)
    c.rect(125, S(500), 500, 14, STONE_L, 3)  # shelf
    c.rect(125, S(700), 500, 14, STONE_L, 3)
    for k in range(6):  # syrup jars on the top shelf
        c.rect(150 + k * 80, S(790), 50, 60, '#CFE3F0', 2.5, r=6, op=0.6)
    for x, col in BOTTLES[1:]:
        bottle(c, x, col)
    c.ell(210, S(505), 36, 6, '#1E3460', 0)  # the strawberry syrup's empty place
    c.rect(110, S(400), 530, 40, '#D9CFB6', 3, r=6)
    if door:
        bottle(c, 210, RED)
        d = rect_d(95, S(820), 560, 520, 16)
        c.flat(rect_d(105, S(810), 540, 500), '#DCE6F0', 0.28)
        c.flat(rect_d(105, S(810), 540, 500), c.pat('fish', '#FFFFFF'), 0.25)
        for (x, y) in ((130, 790), (600, 360), (160, 340)):
            c.flat(ell_d(x, S(y), 50, 30), MOON, 0.35)  # frost patches
        c.line([(150, S(800)), (260, S(330))], MOON, 6, 0.35)
        c.line([(190, S(800)), (280, S(420))], MOON, 3, 0.3)
        c.shape(d, 'none', 12, stroke='#E9E2CF')
        c.shape(d, 'none', 4)
        c.rect(588, S(680), 24, 240, '#E9E2CF', 4, r=10)  # the handle
        # the little padlock with a painted strawberry (600, 560)
        c.shape(smooth_d([(580, S(580)), (580, S(610)), (600, S(622)), (620, S(610)), (620, S(580))], False), 'none', 7, stroke=IRON)
        c.rect(566, S(585), 68, 64, BRASS, 4, r=10, shade=(rect_d(615, S(585), 24, 70), BRASS_SH))
        c.shape(smooth_d([(588, S(560)), (592, S(574)), (600, S(578)), (608, S(574)), (612, S(560)), (600, S(542))]), RED, 2)
        c.poly([(592, S(575)), (600, S(584)), (608, S(575))], MOSS, 1.5)
    return finish(c)


# -- s03_p01: the tansu chest ------------------------------------------------------------------

def s03_p01(open_=False):
    c = closeup('s03_p01')
    c.flat(rect_d(40, 300, 680, 860), TATAMI)
    c.glow(500, 400, 400, GOLD, 0.4)
    c.rect(85, S(990), 580, 700, DWOOD, 5, sh=(-12, 12), shade=(rect_d(600, S(990), 70, 710), LACQ))
    # the top drawer with its three knob windows (y 640)
    c.rect(110, S(760), 530, 250, WOOD, 4, shade=(rect_d(580, S(760), 70, 260), shade_of(WOOD)))
    for (x, y) in ((110, 760), (580, 760), (110, 570), (580, 570)):
        c.poly([(x, S(y)), (x + 60, S(y)), (x + 60, S(y) + 20), (x + 20, S(y) + 60), (x, S(y) + 60)] if y == 760 else
               [(x, S(y)), (x + 60, S(y)), (x + 60, S(y) - 20), (x + 20, S(y) - 60), (x, S(y) - 60)], IRON, 3)
    c.rect(200, S(700), 350, 120, IRON, 3, r=10)
    sockets(c, (255, 375, 495), 640, 48)
    c.rect(335, S(540), 80, 26, IRON, 3, r=8)
    # the lower drawers
    for k in range(2):
        c.rect(110, S(500) + k * 130, 530, 116, WOOD, 4)
        c.rect(330, S(450) + k * 130, 90, 26, IRON, 3, r=8)
        for x in (110, 590):
            c.rect(x, S(500) + k * 130, 50, 50, IRON, 3)
    if open_:
        c.shadow(rect_d(115, S(670), 520, 260, 8), 0.4, -10, 12)
        c.rect(115, S(670), 520, 260, WOOD, 5, shade=(rect_d(570, S(670), 70, 270), shade_of(WOOD)))
        c.rect(140, S(650), 470, 190, '#5A3E2E', 3)
        c.shape(smooth_d([(160, S(600)), (380, S(620)), (590, S(600)), (590, S(470)), (160, S(470))]), VIOLET, 3,
                pat=('asa', shade_of(VIOLET)), pop=0.5)
        c.rect(160, S(520), 430, 40, HYDR, 3, pat=('sei', shade_of(HYDR)), pop=0.5)
        c.rect(115, S(430), 520, 20, IRON, 3)
    return finish(c)


# -- s03_p03: the stair door -------------------------------------------------------------------

def s03_p03():
    c = closeup('s03_p03')
    c.flat(rect_d(40, 300, 680, 860), '#E2D2AE')
    c.rect(160, 300, 430, 900, WOOD, 5, pat=('boards', DWOOD), pop=0.6, shade=(rect_d(520, 300, 80, 900), shade_of(WOOD)))
    for y in (420, 1000):
        c.rect(160, y, 430, 26, DWOOD, 4)
    c.rect(120, 300, 44, 900, DWOOD, 5)
    c.rect(586, 300, 44, 900, DWOOD, 5)
    # Hana's winking sticker above the plate (375, 760)
    c.circ(375, S(760), 64, WASHI, 4, sh=(-6, 6))
    c.circ(375, S(760), 54, SAKURA, 2)
    c.flat(circ_d(350, S(770), 7), KEY)
    c.line([(388, S(770)), (408, S(772))], KEY, 5)
    c.shape(smooth_d([(350, S(740)), (375, S(728)), (400, S(740))], False), 'none', 4)
    c.flat(ell_d(338, S(748), 10, 6), CHEEK)
    c.flat(ell_d(412, S(748), 10, 6), CHEEK)
    c.poly(star_pts(420, S(810), 14), FGOLD, 2.5)
    # the brass plate with four letter wheels (y 560)
    wheel_windows(c, (270, 340, 410, 480), 560, 56, 72, None, plate=(205, 130, 340, BRASS))
    for x in (222, 528):
        c.circ(x, S(560), 7, BRASS_SH, 2)
    c.rect(540, S(420), 26, 70, IRON, 3, r=8)
    return finish(c)


# -- s03_p04: the study's lock plate -----------------------------------------------------------

def s03_p04():
    c = closeup('s03_p04')
    c.flat(rect_d(40, 300, 680, 860), WASHI)
    c.flat(rect_d(40, 300, 680, 860), c.pat('asa', PAPER), 0.9)
    c.glow(375, 600, 380, GOLD, 0.3)
    c.rect(360, 300, 30, 860, DWOOD, 4)
    c.rect(185, S(740), 380, 420, LACQ, 6, r=40, sh=(-12, 12), shade=(rect_d(500, S(740), 80, 430), '#000000'))
    c.rect(200, S(725), 350, 390, 'none', 2, r=30, stroke=BRASS)
    wheel_windows(c, (265, 335, 405, 475), 600, 56, 80)
    study_button(c)
    return finish(c)


def study_button(c):
    c.circ(375, S(450), 58, BRASS_SH, 0)
    c.circ(375, S(450), 54, BRASS, 4, shade=(circ_d(393, S(450) + 18, 50), BRASS_SH))
    c.circ(375, S(450), 36, '#D9AE55', 3)
    c.flat(ell_d(362, S(466), 14, 8), MOON, 0.6)


def s03_p04_button():
    c = C('s03_p04_button')
    study_button(c)
    c.write('s03_p04_button', piece_view(375, 450, 120, 120), note='the round brass button', clip=circ_d(375, S(450), 59),
            grain_clip=circ_d(375, S(450), 58))


# -- s04_p01: the freezer drawer --------------------------------------------------------------

def s04_p01(open_=False):
    c = closeup('s04_p01')
    c.flat(rect_d(40, 300, 680, 860), '#F1E6C8')
    c.rect(70, S(940), 610, 720, '#F1E6C8', 5, r=20, shade=(rect_d(620, S(940), 70, 730), PAPER))
    c.rect(70, S(940), 610, 16, IRON, 3)
    c.rect(100, S(900), 550, 660, '#E9E2CF', 4, r=14)
    c.flat(rect_d(100, S(900), 550, 660), '#DCE6F0', 0.35)
    for k in range(9):
        c.line([(130 + k * 60, S(880)), (160 + k * 60, S(260))], MOON, 3, 0.5)
    c.rect(170, S(705), 410, 130, '#DCE6F0', 3, r=14)
    sockets(c, (245, 375, 505), 640, 55, STONE_L)
    c.rect(225, S(810), 300, 40, IRON, 4, r=16)  # handle
    c.line([(245, S(800)), (505, S(800))], STONE_L, 3)
    # frost creeping in from the corners, and one of Hana's stickers
    for (fx, fy, fr) in ((110, 420, 70), (640, 410, 60), (120, 980, 50), (630, 990, 64)):
        c.flat(ell_d(fx, S(fy), fr, fr * 0.7), MOON, 0.55)
        for k in range(5):
            a = k * 1.256
            c.line([(fx, S(fy)), (fx + fr * 0.8 * math.cos(a), S(fy) + fr * 0.6 * math.sin(a))], MOON, 2.5, 0.8)
    c.circ(560, S(500), 34, WASHI, 3, sh=(-4, 4))
    c.poly([(542, S(508)), (578, S(508)), (572, S(484)), (548, S(484))], '#CFE3F0', 2)
    c.shape(smooth_d([(540, S(506)), (548, S(522)), (560, S(528)), (572, S(522)), (580, S(506))]), S_GREEN, 2)
    c.rect(240, S(460), 150, 60, '#DCE6F0', 2.5, r=6)  # a frosted window onto the ice trays
    for k in range(5):
        c.rect(250 + k * 28, S(450), 22, 40, '#B9D2E6', 1.5, r=3)
    if open_:
        c.shadow(rect_d(120, S(640), 510, 320, 10), 0.4, -10, 12)
        c.rect(115, S(640), 520, 320, '#E9E2CF', 5, r=12)
        c.rect(140, S(620), 470, 230, '#CFE3F0', 3, r=8)
        c.flat(rect_d(140, S(620), 470, 230), c.pat('grid', MOON), 0.6)
        for k in range(2):
            c.rect(160 + k * 320, S(600), 110, 190, '#B9D2E6', 3, r=6)
            for j in range(3):
                c.rect(172 + k * 320, S(590) + j * 60, 86, 50, '#E4F0F8', 2, r=4)
        c.rect(115, S(385), 520, 60, '#E9E2CF', 4, r=10)
        c.rect(275, S(370), 200, 30, IRON, 4, r=12)
    return finish(c)


# -- s04_p04: under the sink ------------------------------------------------------------------

SINK_FRUITS = ('peach', 'lemon', 'melon', 'grape')


def sink_lock(c):
    """The child lock's rail across the top of the doors (y 620), four fruit buttons."""
    c.rect(150, S(680), 450, 120, '#E9E2CF', 4, r=26, sh=(-8, 8))
    for x, kind in zip((225, 325, 425, 525), SINK_FRUITS):
        c.circ(x, S(620), 40, WASHI, 3, shade=(circ_d(x + 14, S(620) + 14, 36), PAPER))
        fruit(c, kind, x, S(620) + 4, 22, 2.5)


def s04_p04(open_=False):
    c = closeup('s04_p04')
    c.flat(rect_d(40, 300, 680, 860), WOOD)
    c.rect(40, S(1000), 680, 80, STONE_L, 4)  # the counter edge
    c.rect(90, S(920), 570, 680, '#9A6848', 5, shade=(rect_d(600, S(920), 70, 690), shade_of('#9A6848')))
    sink_lock(c)
    if open_:
        # the doors swung away: pipes and a bucket, the released strap hanging from the rail
        c.rect(115, S(590), 520, 340, LACQ, 4)
        c.glow(375, S(420), 260, GOLD, 0.15)
        c.line([(300, S(590)), (300, S(480)), (420, S(480)), (420, S(400))], IRON, 22)
        c.line([(300, S(590)), (300, S(480)), (420, S(480)), (420, S(400))], STONE, 16)
        c.shape(smooth_d([(450, S(330)), (600, S(330)), (590, S(260)), (460, S(260))]), HYDR, 4, shade=(rect_d(560, S(340), 60, 90), shade_of(HYDR)))
        c.ell(525, S(330), 75, 12, '#7FA8E4', 3)
        c.rect(150, S(360), 80, 90, WASHI, 3, r=6)  # a sponge box
        c.poly([(115, S(590)), (150, S(575)), (150, S(265)), (115, S(250))], '#9A6848', 3)  # door edges
        c.poly([(635, S(590)), (600, S(575)), (600, S(265)), (635, S(250))], '#9A6848', 3)
        c.line([(375, S(590)), (372, S(520))], WASHI, 10)  # the strap
        c.line([(375, S(590)), (372, S(520))], KEY, 2)
        sink_lock(c)  # the rail stays in front of the open doors
    else:
        c.line([(375, S(560)), (375, S(250))], KEY, 4)
        c.rect(340, S(470), 10, 70, IRON, 3, r=4)
        c.rect(400, S(470), 10, 70, IRON, 3, r=4)
        c.rect(356, S(580), 38, 40, WASHI, 3, r=6)  # the strap across the seam
    return finish(c)


def gen():
    write_closeup(s00_p01(), 's00_p01', 'the cash register')
    write_piece(s00_p01(True), 's00_p01_open', 375, 400, 500, 220, 'the cash drawer out')
    write_closeup(s00_p02(), 's00_p02', 'the ice shaver, no crank, no ice')
    write_closeup(s00_p04(), 's00_p04', 'the letter board')
    write_piece(s00_p04(True), 's00_p04_stencil', 375, 610, 540, 540, 'the stencil over the board: S, T, A, R')
    write_closeup(s00_p05(padlock=False), 's00_p05', 'the front door (the padlock is a piece)')
    write_piece(s00_p05(), 's00_p05_padlock', 375, 480, 140, 180, 'the padlock on the hasp')
    write_piece(s00_p05(padlock=False, open_=True), 's00_p05_open', 375, 610, 600, 780, 'the door slid open onto the lane')
    write_closeup(s00_p06(door=False), 's00_p06', 'inside the syrup fridge, the strawberry place empty')
    write_piece(s00_p06(), 's00_p06_door', 375, 560, 560, 520, 'the fridge glass door, padlocked')
    write_closeup(s03_p01(), 's03_p01', 'the tansu chest')
    write_piece(s03_p01(True), 's03_p01_open', 375, 540, 520, 260, 'the drawer pulled out')
    write_closeup(s03_p03(), 's03_p03', 'the stair door')
    write_closeup(s03_p04(), 's03_p04', "the study's lock plate")
    s03_p04_button()
    write_closeup(s04_p01(), 's04_p01', 'the freezer drawer')
    write_piece(s04_p01(True), 's04_p01_open', 375, 480, 520, 320, 'the freezer drawer out')
    write_closeup(s04_p04(), 's04_p04', 'the child lock under the sink')
    write_piece(s04_p04(True), 's04_p04_open', 375, 420, 520, 340, 'the cabinet doors open')


if __name__ == '__main__':
    gen()
