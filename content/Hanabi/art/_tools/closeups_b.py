"""Close-ups of the garden, the workshop, the study, Hana's room and the platform; the two mini-game
backgrounds and their pieces.  x as in the design space, y through S()."""
import math
from kit import *
from room_s08_s09 import puzzle_picture, KNOB_COLS
from room_s12_s18 import pixel_fruit


def night_garden(c):
    c.sky(40, 300, 680, 560, NIGHT, AI)
    c.flat(circ_d(600, 400, 30), MOON)
    c.glow(600, 400, 120, MOON, 0.3)
    c.flat(rect_d(40, 800, 680, 400), MOSS)
    c.flat(rect_d(40, 800, 680, 400), c.pat('dots', shade_of(MOSS, 0.75)), 0.5)


# -- s06_p05: the fox shrine -----------------------------------------------------------------

def fox(c, cx, cy, s=1.0):
    """The white stone fox sitting, vermilion markings; (cx, cy) its muzzle."""
    k = lambda pts: [(cx + x * s, cy + y * s) for x, y in pts]
    c.shape(smooth_d(k([(-60, 180), (-70, 100), (-40, 40), (40, 40), (70, 100), (60, 180)])), MOON, 4,
            shade=(rect_d(cx + 20 * s, cy, 60 * s, 200 * s), '#E4E1DA'))
    c.shape(smooth_d(k([(50, 170), (110, 150), (120, 60), (96, 40), (90, 120), (50, 140)])), MOON, 4)  # tail
    c.flat(smooth_d(k([(104, 56), (120, 60), (112, 40), (96, 40)])), VERM)
    c.shape(pts_d(k([(-50, -40), (-40, -100), (-12, -50), (12, -50), (40, -100), (50, -40), (30, 10), (0, 20), (-30, 10)])), MOON, 4)
    c.flat(pts_d(k([(-40, -86), (-20, -52), (-42, -46)])), VERM)
    c.flat(pts_d(k([(40, -86), (20, -52), (42, -46)])), VERM)
    c.line(k([(-30, -20), (-14, -16)]), VERM, 4 * s)
    c.line(k([(30, -20), (14, -16)]), VERM, 4 * s)
    c.line(k([(-6, 10), (0, 14), (6, 10)]), KEY, 3 * s)
    c.shape(pts_d(k([(-40, 40), (40, 40), (30, 60), (-30, 60)])), VERM, 3)  # bib


def s06_p05(open_=False):
    c = closeup('s06_p05')
    night_garden(c)
    # the stone base and step (y 430)
    c.rect(120, S(520), 510, 120, STONE, 4, shade=(rect_d(560, S(520), 80, 130), shade_of(STONE, 0.8)))
    c.rect(200, S(460), 350, 60, STONE_L, 4, shade=(rect_d(500, S(460), 60, 70), STONE), sh=(-8, 8))
    # the shrine: a low broad roof, the lintel with the empty peg (375, 950)
    c.rect(170, S(930), 410, 530, VERM, 5, shade=(rect_d(520, S(930), 70, 540), shade_of(VERM)))
    c.poly([(110, S(960)), (640, S(960)), (596, S(995)), (154, S(995))], LACQ, 5, sh=(-8, 8))
    c.rect(150, S(930), 450, 30, DWOOD, 4)
    c.rect(350, S(975), 50, 46, WOOD, 3, r=6)
    c.rect(366, S(950), 18, 28, DWOOD, 2.5)
    for x in (185, 540):
        c.rect(x, S(900), 28, 490, shade_of(VERM, 0.9), 3)
    c.rect(170, S(905), 410, 20, shade_of(VERM, 0.8), 3)
    # the two doors closed
    for i in range(2):
        dx = 215 + i * 162
        c.rect(dx, S(880), 158, 360, shade_of(VERM, 0.92), 4)
        for k in range(1, 6):
            c.line([(dx + 8, S(880) + k * 60), (dx + 150, S(880) + k * 60)], shade_of(VERM, 0.7), 2.5)
        c.rect(dx + 8, S(880) + 8, 142, 344, 'none', 2)
    c.circ(363, S(700), 8, BRASS, 2)
    c.circ(387, S(700), 8, BRASS, 2)
    c.rect(88, S(880), 14, 360, DWOOD, 3)
    c.line([(95, S(880)), (95, S(860))], KEY, 2)
    lantern(c, 95, S(826), 46, 60, VERM, True, 3, 140)
    c.line([(655, S(880)), (655, S(860))], KEY, 2)
    c.rect(648, S(880), 14, 360, DWOOD, 3)
    lantern(c, 655, S(826), 46, 60, VERM, True, 3, 140)
    if open_:
        c.rect(185, S(890), 380, 380, LACQ, 4)
        c.glow(375, S(700), 220, GOLD, 0.35)
        fox(c, 375, S(730), 1.0)
        c.ell(375, S(560), 70, 16, STONE_L, 3)  # the empty dish
        c.ell(375, S(565), 52, 8, STONE, 0)
        c.poly([(185, S(890)), (215, S(880)), (215, S(520)), (185, S(510))], shade_of(VERM, 0.8), 3)  # door edges swung in
        c.poly([(565, S(890)), (535, S(880)), (535, S(520)), (565, S(510))], shade_of(VERM, 0.8), 3)
    return finish(c)


# -- s06_p08: the water basin --------------------------------------------------------------

def s06_p08(open_=False):
    c = closeup('s06_p08')
    night_garden(c)
    # bamboo spout into the basin behind
    c.line([(620, S(1000)), (460, S(880))], BAMBOO, 22)
    c.line([(620, S(1000)), (460, S(880))], KEY, 3)
    c.line([(456, S(878)), (452, S(840))], '#CFE3F0', 6, 0.8)
    c.ell(430, S(820), 200, 50, STONE, 5, shade=(ell_d(500, S(810), 160, 50), shade_of(STONE, 0.8)))
    c.ell(430, S(830), 160, 30, AI, 3)
    c.flat(ell_d(400, S(836), 60, 8), MOON, 0.4)
    c.line([(430, S(830)), (470, S(860))], WOOD, 6)  # the ladle
    c.ell(476, S(864), 20, 9, WOOD, 2.5)
    # the wooden box with three dial windows (y 640)
    c.rect(140, S(720), 470, 470, WOOD, 5, sh=(-10, 10), shade=(rect_d(550, S(720), 70, 480), shade_of(WOOD)))
    c.rect(170, S(705), 410, 130, DWOOD, 3, r=10)
    sockets(c, (245, 375, 505), 640, 55, VERM)
    c.rect(170, S(560), 410, 280, '#9A6848', 4, pat=('hboards', DWOOD), pop=0.4)
    c.rect(340, S(440), 70, 24, IRON, 3, r=8)
    if open_:
        c.rect(155, S(620), 440, 280, '#5A3E2E', 4)
        c.rect(175, S(600), 400, 200, LACQ, 3)
        c.poly([(155, S(620)), (595, S(620)), (560, S(560)), (190, S(560))], '#9A6848', 3)
        c.rect(155, S(370), 440, 30, WOOD, 4)
    return finish(c)


# -- s08_p01_zhihe_i_use: inside the paper box ------------------------------------------------

def s08_box(open_=False):
    c = closeup('s08_p01_zhihe_i_use')
    c.flat(rect_d(40, 300, 680, 860), '#1A2546')  # the indigo cloth on the workbench
    c.flat(rect_d(40, 300, 680, 860), c.pat('sei', AI), 0.5)
    c.glow(480, 500, 400, GOLD, 0.3)
    cx, cy = 375, S(610)
    if open_:
        # flaps spread flat like a star, the floor empty but for the card's shadow
        for a in range(4):
            ang = a * 90
            c.group(transform='rotate(%d %s %s)' % (ang, f(cx), f(cy)))
            c.poly([(cx - 110, cy - 110), (cx + 110, cy - 110), (cx + 60, cy - 250), (cx - 60, cy - 250)], WASHI, 3,
                   pat=('asa', PAPER), pop=0.7, sh=(-6, 6))
            c.line([(cx - 100, cy - 118), (cx + 100, cy - 118)], PAPER, 2)
            c.end()
        c.rect(cx - 122, cy - 122, 244, 244, HYDR, 4, pat=('sei', AI), pop=0.5)  # the box's blue walls, folded down flat
        c.rect(cx - 110, cy - 110, 220, 220, '#E9DCC0', 4, shade=(rect_d(cx + 60, cy - 110, 50, 220), PAPER))
        c.flat(rect_d(cx - 70, cy - 64, 150, 150), '#B9A77E', 0.5)
    else:
        c.shadow(rect_d(cx - 212, cy - 212, 424, 424, 6), 0.4, -14, 14)
        c.rect(cx - 212, cy - 212, 424, 424, HYDR, 4)  # the blue walls seen from above
        c.rect(cx - 200, cy - 200, 400, 400, WASHI, 3, pat=('asa', PAPER), pop=0.7)
        for a in range(4):
            c.group(transform='rotate(%d %s %s)' % (a * 90, f(cx), f(cy)))
            c.poly([(cx - 200, cy - 200), (cx + 200, cy - 200), (cx + 30, cy - 5), (cx - 10, cy - 30)], (WASHI, PAPER, '#E9DCC0', PAPER)[a], 3,
                   shade=(pts_d([(cx, cy - 200), (cx + 200, cy - 200), (cx + 30, cy - 5)]), '#CFC2A0'))
            c.end()
        c.circ(cx, cy, 16, VERM, 3)  # the seal
        c.flat(circ_d(cx - 5, cy - 5, 5), MOON, 0.5)
    return finish(c)


# -- s08_p02: the shell cabinet; s08_p03: the tall locker --------------------------------------

def s08_p02(open_=False):
    c = closeup('s08_p02')
    c.flat(rect_d(40, 300, 680, 860), DWOOD)
    c.flat(rect_d(40, 300, 680, 860), c.pat('boards', LACQ), 0.5)
    c.glow(520, 420, 380, GOLD, 0.4)
    c.rect(90, S(760), 570, 560, WOOD, 5, sh=(-12, 12), shade=(rect_d(600, S(760), 70, 570), shade_of(WOOD)))
    c.rect(120, S(710), 510, 140, NIGHT, 4, r=16)
    sockets(c, (195, 315, 435, 555), 640, 48)
    for i in range(2):
        c.rect(115 + i * 262, S(600), 258, 390, '#9A6848', 4)
        c.rect(115 + i * 262 + 20, S(580), 218, 350, 'none', 2)
    c.rect(360, S(420), 10, 60, IRON, 3, r=4)
    c.rect(380, S(420), 10, 60, IRON, 3, r=4)
    if open_:
        c.rect(115, S(610), 520, 300, LACQ, 4)
        c.glow(375, S(460), 200, GOLD, 0.2)
        c.rect(130, S(460), 490, 12, WOOD, 3)
        for k in range(6):
            c.rect(150 + k * 30, S(600), 24, 130, (WASHI, VERM, PAPER, HYDR, WASHI, FGOLD)[k], 2.5, r=4)
        c.rect(450, S(580), 120, 110, BRASS, 3, r=14, shade=(rect_d(540, S(580), 40, 120), BRASS_SH))
        c.circ(510, S(525), 20, FGOLD, 2)
        c.rect(160, S(440), 400, 16, DWOOD, 0)
    return finish(c)


def s08_p03(open_=False):
    c = closeup('s08_p03')
    c.flat(rect_d(40, 300, 680, 860), DWOOD)
    c.flat(rect_d(40, 300, 680, 860), c.pat('boards', LACQ), 0.5)
    c.glow(200, 400, 380, GOLD, 0.35)
    c.rect(130, 310, 490, 900, '#6B4A34', 5, shade=(rect_d(560, 310, 70, 900), shade_of('#6B4A34')))
    c.rect(150, 330, 450, 860, WOOD, 4, pat=('boards', DWOOD), pop=0.4)
    for y in (380, 1000):
        c.rect(150, y, 450, 26, IRON, 3)
        for k in range(8):
            c.circ(170 + k * 58, y + 13, 4, STONE_L, 0)
    c.rect(120, S(710), 510, 140, IRON, 4, r=16)
    sockets(c, (195, 315, 435, 555), 640, 48)
    c.rect(570, S(520), 24, 120, IRON, 3, r=8)
    if open_:
        c.rect(155, S(860), 440, 380, LACQ, 4)
        c.glow(375, S(700), 220, GOLD, 0.25)
        c.line([(170, S(820)), (580, S(820))], IRON, 6)
        for k, (col, pat) in enumerate(((AI, 'sei'), (SAKURA, 'fish'), (VIOLET, 'asa'))):
            x = 200 + k * 130
            c.circ(x + 40, S(820), 6, BRASS, 2)
            c.poly([(x, S(812)), (x + 80, S(812)), (x + 100, S(520)), (x - 20, S(520))], col, 3, pat=(pat, shade_of(col, 0.7)), pop=0.6)
            c.rect(x - 10, S(680), 100, 22, (FGOLD, RED, FGOLD)[k], 2.5)
        c.rect(155, S(520), 440, 40, WOOD, 3)
    return finish(c)


# -- s09_p03: Grandpa's desk drawer -----------------------------------------------------------

def s09_p03(open_=False):
    c = closeup('s09_p03')
    c.flat(rect_d(40, 300, 680, 860), '#3B2A22')
    c.glow(560, 380, 360, '#C8F0A0', 0.35)
    # the desk top with an inkstone and brushes
    c.poly([(40, S(900)), (720, S(900)), (720, S(680)), (40, S(680))], '#5E3A28', 5)
    c.rect(120, S(860), 150, 90, LACQ, 4, r=12, sh=(-6, 6))
    c.ell(195, S(815), 50, 26, '#111', 2)
    for k in range(3):
        c.line([(330 + k * 30, S(780)), (400 + k * 30, S(870))], (WOOD, BAMBOO, WOOD)[k], 8)
        c.line([(330 + k * 30, S(780)), (340 + k * 30, S(793))], LACQ, 9)
    c.rect(500, S(860), 140, 80, WASHI, 3)
    c.line([(520, S(840)), (610, S(840))], KEY, 2, 0.5)
    c.line([(520, S(820)), (590, S(820))], KEY, 2, 0.5)
    # the drawer front with four letter wheels (y 600)
    c.rect(60, S(680), 630, 380, '#5E3A28', 5, shade=(rect_d(620, S(680), 80, 390), LACQ))
    c.rect(100, S(660), 550, 210, WOOD, 4)
    wheel_windows(c, (270, 340, 410, 480), 600, 56, 72, None, plate=(215, 110, 320, BRASS))
    c.rect(325, S(500), 100, 24, BRASS, 3, r=8)
    if open_:
        c.shadow(rect_d(120, S(570), 510, 260, 8), 0.4, -10, 12)
        c.rect(115, S(570), 520, 260, WOOD, 5)
        c.rect(135, S(555), 480, 190, '#4A2E22', 3)
        c.rect(160, S(540), 160, 110, WASHI, 3, sh=(-4, 4))  # letters
        c.line([(160, S(540)), (240, S(490)), (320, S(540))], PAPER, 2)
        c.rect(190, S(520), 170, 100, '#F0E4C8', 3)
        c.poly([(470, S(470)), (520, S(500)), (560, S(470)), (600, S(500)), (560, S(440)), (520, S(430)), (480, S(440))], WASHI, 2.5)  # paper crane
        c.rect(115, S(330), 520, 20, DWOOD, 3)
    return finish(c)


# -- s12_p01: Hana's game case --------------------------------------------------------------

def s12_p01(open_=False):
    c = closeup('s12_p01')
    c.flat(rect_d(40, 300, 680, 860), '#E9C3CB')
    c.flat(rect_d(40, 300, 680, 860), c.pat('asa', '#D9A9B4'), 0.5)
    c.glow(375, S(760), 300, GOLD, 0.35)
    c.rect(80, S(460), 590, 40, WOOD, 4, sh=(-8, 8))  # the shelf
    # the base with its lock (y 560)
    c.rect(110, S(640), 530, 160, HYDR, 5, r=14, shade=(rect_d(580, S(640), 70, 170), shade_of(HYDR)))
    sockets(c, (195, 315, 435, 555), 560, 55, WASHI)
    # the little stand and the cartridge behind the glass
    c.rect(315, S(680), 120, 50, WOOD, 3)
    c.poly([(330, S(680)), (420, S(680)), (400, S(700)), (350, S(700))], DWOOD, 3)
    if not open_:
        c.rect(325, S(820), 100, 120, RED, 4, r=8)
        c.rect(340, S(805), 70, 50, WASHI, 2.5)
        goldfish(c, 375, S(780), 0.6, ORANGE, 0, 2)
        for k in range(5):
            c.rect(335 + k * 17, S(710), 10, 12, BRASS, 1.5)
    # the glass lid
    if open_:
        # the front pane swung up on its top hinge, seen edge-on and tilted towards us
        c.poly([(150, S(922)), (600, S(922)), (630, S(872)), (120, S(872))], '#CFE3F0', 4, op=0.55)
        c.line([(180, S(900)), (330, S(880))], MOON, 5, 0.7)
        c.rect(140, S(930), 470, 12, LACQ, 3)
        c.rect(345, S(700), 60, 16, BRASS, 2.5, r=4)  # the stand's empty clip
    else:
        c.rect(150, S(920), 450, 280, '#CFE3F0', 4, r=10, op=0.35)
        c.line([(180, S(900)), (260, S(700))], MOON, 6, 0.5)
        c.line([(220, S(900)), (280, S(760))], MOON, 3, 0.4)
    for x in (150, 600):
        c.rect(x - 6, S(930), 12, 290, LACQ, 2)
    # stickers
    c.poly(star_pts(630, S(860), 20), FGOLD, 3)
    pixel_fruit(c, 'cherry', 90, S(900), 6)
    return finish(c)


# -- s12_p03: Hana's treasure tin ------------------------------------------------------------

def s12_p03(open_=False):
    c = closeup('s12_p03')
    c.flat(rect_d(40, 300, 680, 860), '#F0D9DD')
    c.glow(375, 500, 380, GOLD, 0.35)
    c.rect(40, S(420), 680, 300, '#F0D9DD', 4)  # the desk top
    c.flat(rect_d(40, S(420), 680, 300), c.pat('grid', '#E2BFC6'), 0.6)
    # the tin body with its band of wheels (y 560)
    c.shape(smooth_d([(150, S(700)), (600, S(700)), (600, S(440)), (560, S(410)), (375, S(400)), (190, S(410)), (150, S(440))]), HYDR, 5,
            shade=(rect_d(530, S(720), 80, 330), shade_of(HYDR)), sh=(-12, 12))
    c.rect(150, S(620), 450, 120, '#7FA8E4', 4)
    wheel_windows(c, (265, 335, 405, 475), 560, 56, 80)
    for (x, y, col) in ((180, 460, SAKURA), (560, 470, FGOLD), (560, 660, S_GREEN), (190, 660, VERM)):
        c.poly(star_pts(x, S(y), 20), col, 3)
    if open_:
        c.ell(375, S(700), 226, 50, '#3F63A0', 5)  # open top
        c.ell(375, S(700), 200, 38, '#1E3460', 3)
        for k, col in enumerate((RED, FGOLD, S_GREEN, HYDR, VIOLET, MOON, SAKURA)):
            c.circ(260 + k * 38, S(700) + ((k * 7) % 3 - 1) * 8, 14, col, 2.5)
            c.flat(circ_d(255 + k * 38, S(705) + ((k * 7) % 3 - 1) * 8, 4), MOON, 0.7)
        c.rect(460, S(830), 120, 90, WASHI, 3)  # a page of stickers peeking
        for j in range(3):
            c.poly(star_pts(482 + j * 36, S(790), 12), (VERM, FGOLD, HYDR)[j], 2)
        # the lid set aside, tilted against the wall
        c.ell(170, S(830), 100, 40, HYDR, 4)
        c.ell(170, S(830), 80, 28, '#7FA8E4', 2.5)
    else:
        c.ell(375, S(720), 232, 56, HYDR, 5, shade=(ell_d(470, S(710), 160, 40), shade_of(HYDR)))
        c.ell(375, S(740), 200, 40, '#7FA8E4', 3)
        goldfish(c, 375, S(740), 1.3, ORANGE, 0, 2.5)
        for (x, col) in ((250, SAKURA), (500, FGOLD)):
            c.poly(star_pts(x, S(742), 16), col, 2.5)
    return finish(c)


# -- s18_p02: the view through the telescope ----------------------------------------------------

VIEW = (375, S(640), 240)  # the round view: centre and radius of the pieces


def telescope_view(c):
    cx, cy, r = VIEW
    x0, y0 = cx - r, cy - r
    c.sky(x0, y0, 2 * r, 2 * r * 0.55, NIGHT, AI)
    for i in range(30):
        rr = C('tv%d' % i).rng
        c.flat(circ_d(x0 + rr.uniform(0, 480), y0 + rr.uniform(0, 220), rr.uniform(1, 2.5)), MOON, rr.uniform(0.4, 0.9))
    c.shape(smooth_d([(x0 - 10, y0 + 250), (x0 + 120, y0 + 210), (x0 + 260, y0 + 230), (x0 + 400, y0 + 200), (x0 + 490, y0 + 230), (x0 + 490, y0 + 270), (x0 - 10, y0 + 270)]),
            '#1D3A3A', 3)
    for i in range(10):
        c.glow(x0 + 40 + i * 44, y0 + 226 - (i % 3) * 6, 7, GOLD, 0.9)
    burst(c, 'ring', x0 + 380, y0 + 110, 40, [SAKURA], 0.7)
    g = c.lin(AI, NIGHT, 0, y0 + 260, 0, y0 + 480)
    c.flat(rect_d(x0, y0 + 260, 480, 220), g)
    c.flat(rect_d(x0, y0 + 260, 480, 220), c.pat('sei', DUSK), 0.3)
    for (bx, by) in ((60, 300), (420, 290), (150, 440), (360, 450)):
        c.glow(x0 + bx, y0 + by - 8, 22, GOLD, 0.8)
        c.flat(ell_d(x0 + bx, y0 + by, 22, 6), LACQ)
        c.rect(x0 + bx - 5, y0 + by - 20, 10, 14, VERM, 1.5)
    # the barge with its four launch tubes, flags left to right: willow, star, peony, chrysanthemum
    by = y0 + 390
    c.poly([(x0 + 40, by), (x0 + 440, by), (x0 + 410, by + 40), (x0 + 70, by + 40)], DWOOD, 4, shade=(rect_d(x0 + 40, by + 24, 420, 20), LACQ))
    for i, kind in enumerate(('willow', 'star', 'peony', 'chrys')):
        tx = (x0 + 62, x0 + 152, x0 + 262, x0 + 352)[i]
        c.rect(tx - 12, by - 40, 24, 40, IRON, 3)
        c.line([(tx + 12, by - 40), (tx + 12, by - 126)], DWOOD, 4)
        c.rect(tx + 14, by - 126, 74, 62, WASHI, 3)
        c.rect(tx + 19, by - 121, 64, 52, NIGHT, 0)
        burst(c, kind, tx + 51, by - 95 - (4 if kind == 'willow' else 0), 21, KNOB_COLS[kind], glow=False)


def s18_p02():
    c = closeup('s18_p02', IRON)
    cx, cy, r = VIEW
    c.flat(rect_d(40, 300, 680, 860), LACQ)
    c.glow(cx, cy, 380, BRASS, 0.25)
    c.circ(cx, cy, 290, BRASS, 5, shade=(circ_d(cx + 40, cy + 40, 280), BRASS_SH))
    c.circ(cx, cy, 262, BRASS_SH, 3)
    for k in range(24):
        a = k * math.pi / 12
        c.line([(cx + 270 * math.cos(a), cy + 270 * math.sin(a)), (cx + 284 * math.cos(a), cy + 284 * math.sin(a))], KEY, 2.5)
    c.circ(cx, cy, 250, NIGHT, 4)
    return finish(c)


def view_canvas(sel=False):
    c = C('s18_p02_view')
    telescope_view(c)
    cx, cy, r = VIEW
    c.shape(circ_d(cx, cy, r - 1.5), 'none', 3)
    if sel:
        c.shape(circ_d(cx, cy, r - 4), 'none', 8, stroke=GOLD)
    return c


def quarters():
    cx, cy, r = VIEW
    for j, (qx, qy) in enumerate(((cx - r, cy - r), (cx, cy - r), (cx - r, cy), (cx, cy))):
        # the quarter disc: the circle's part inside this 240x240 square
        clip = circ_d(cx, cy, r)
        for sel in (False, True):
            c = view_canvas(False)
            if sel:
                # lantern-gold rim around the quarter itself
                c.group(clip=rect_d(qx, qy, r, r))
                c.shape(circ_d(cx, cy, r - 5), 'none', 10, stroke=GOLD)
                c.end()
                c.shape(rect_d(qx + 1, qy + 1, r - 2, r - 2), 'none', 8, stroke=GOLD)
            name = 's18_p02_q%d%s' % (j, '_sel' if sel else '')
            c.write(name, (qx, qy, r, r), note='quarter %d of the telescope view%s' % (j, ', selected' if sel else ''), clip=clip,
                    grain_clip=clip)
    c = view_canvas(False)
    c.write('s18_p02_done', (cx - r, cy - r, 2 * r, 2 * r), note='the whole view: the barge with its four flags', clip=circ_d(cx, cy, r),
            grain_clip=circ_d(cx, cy, r))


# -- s06_p03_game: the goldfish tiles' stone lid --------------------------------------------------

def fish_game_bg():
    c = C('s06_p03_game')
    view = (5, S(1040), 740, 860)
    x0, y0, w, h = view
    c.shape(rect_d(x0, y0, w, h, 30), KEY, 0)
    c.group(clip=rect_d(x0 + 14, y0 + 14, w - 28, h - 28, 24))
    c.sky(x0, y0, w, h, '#1E3460', NIGHT)
    c.flat(rect_d(x0, y0, w, h), c.pat('sei', AI), 0.4)
    for (lx, ly) in ((60, 420), (690, 1000), (80, 1060)):
        c.ell(lx, ly, 44, 22, MOSS, 3)
    c.glow(600, 380, 200, GOLD, 0.2)
    cx, cy = 375, S(640)
    c.circ(cx, cy + 14, 372, '#0E1830', 0)
    c.circ(cx, cy, 368, STONE, 5, shade=(circ_d(cx + 60, cy + 60, 350), shade_of(STONE, 0.85)))
    c.circ(cx, cy, 330, '#5E6472', 3)
    c.flat(circ_d(cx, cy, 330), c.pat('dots', STONE_L), 0.25)
    for k in range(36):
        a = k * math.pi / 18
        c.line([(cx + 340 * math.cos(a), cy + 340 * math.sin(a)), (cx + 360 * math.cos(a), cy + 360 * math.sin(a))], IRON, 2.5)
    goldfish(c, cx, cy - 349, 0.7, RED, 90, 2.5)  # the one red fish carved on the rim
    # the move-dot strip at the bottom
    c.rect(160, S(270), 430, 60, IRON, 3, r=30)
    c.end()
    c.shape(rect_d(x0 + 14, y0 + 14, w - 28, h - 28, 24), 'none', 6)
    c.write('s06_p03_game', view, note='the stone lid of goldfish tiles, seen from above', clip=rect_d(x0, y0, w, h, 30),
            grain_clip=rect_d(x0, y0, w, h, 30))


def reset_button():
    c = C('s06_p03_reset')
    cx, cy = 640, S(250)
    c.circ(cx, cy, 44, STONE_L, 4, shade=(circ_d(cx + 14, cy + 14, 40), STONE))
    # a curling wave: the crest rolls over from left to right, spray dots at its lip
    c.shape(smooth_d([(cx - 32, cy + 24), (cx - 30, cy), (cx - 14, cy - 20), (cx + 10, cy - 26), (cx + 28, cy - 14),
                      (cx + 30, cy + 2), (cx + 16, cy + 6), (cx + 18, cy - 6), (cx + 6, cy - 10), (cx - 6, cy - 2), (cx - 8, cy + 14), (cx + 4, cy + 24)]), AI, 3)
    c.line([(cx - 20, cy + 12), (cx - 16, cy - 6), (cx - 2, cy - 16)], DUSK, 3, smooth=True)
    for (dx, dy) in ((30, -24), (36, -12), (24, -32)):
        c.flat(circ_d(cx + dx, cy + dy, 3), MOON)
    c.line([(cx - 34, cy + 28), (cx + 34, cy + 28)], AI, 4)
    c.write('s06_p03_reset', piece_view(640, 250, 96, 96), note='a curling wave on a stone disc', clip=circ_d(cx, cy, 48), grain_clip=circ_d(cx, cy, 47))


# -- s09_p01_game: the picture's frame ---------------------------------------------------------

def picture_game_bg():
    c = C('s09_p01_game')
    view = (0, S(1035), 750, 820)
    x0, y0, w, h = view
    c.shape(rect_d(x0, y0, w, h, 20), LACQ, 0)
    c.rect(x0 + 6, y0 + 6, w - 12, h - 12, DWOOD, 6, r=16, shade=(rect_d(x0 + w - 40, y0, 40, h), LACQ))
    c.rect(0, S(1000), 750, 750, '#1E1612', 4)
    for k in (1, 2):
        c.line([(k * 250, S(1000)), (k * 250, S(250))], '#3B2A22', 8)
        c.line([(0, S(1000) + k * 250), (750, S(1000) + k * 250)], '#3B2A22', 8)
    c.group(op=0.12)
    puzzle_picture(c, 0, S(1000), 750)
    c.end()
    c.rect(300, S(245), 150, 26, BRASS, 3, r=6, shade=(rect_d(420, S(245), 30, 26), BRASS_SH))
    for x in (312, 438):
        c.circ(x, S(232), 4, BRASS_SH, 1.5)
    c.write('s09_p01_game', view, note="the picture's dark frame with its 3x3 grooves", clip=rect_d(x0, y0, w, h, 20), grain_clip=rect_d(x0, y0, w, h, 20))


def gen():
    write_closeup(s06_p05(), 's06_p05', 'the fox shrine, doors closed')
    write_piece(s06_p05(True), 's06_p05_open', 375, 700, 380, 380, 'the shrine open: the stone fox')
    write_closeup(s06_p08(), 's06_p08', 'the water basin and its box')
    write_piece(s06_p08(True), 's06_p08_open', 375, 480, 440, 280, "the box's lid up")
    write_closeup(s08_box(), 's08_p01_zhihe_i_use', 'the paper box, flaps folded')
    write_piece(s08_box(True), 's08_box_open', 375, 610, 520, 520, 'the flaps spread flat')
    write_closeup(s08_p02(), 's08_p02', 'the shell cabinet')
    write_piece(s08_p02(True), 's08_p02_open', 375, 460, 520, 300, 'the cabinet open')
    write_closeup(s08_p03(), 's08_p03', 'the tall locker')
    write_piece(s08_p03(True), 's08_p03_open', 375, 480, 440, 380, 'the locker open: festival costumes')
    write_closeup(s09_p03(), 's09_p03', "Grandpa's desk drawer")
    write_piece(s09_p03(True), 's09_p03_open', 375, 440, 520, 260, 'the drawer out')
    write_closeup(s12_p01(), 's12_p01', "Hana's game case")
    write_piece(s12_p01(True), 's12_p01_open', 375, 780, 440, 300, 'the glass lid lifted')
    write_closeup(s12_p03(), 's12_p03', "Hana's treasure tin")
    write_piece(s12_p03(True), 's12_p03_open', 375, 700, 480, 300, 'the tin open')
    write_closeup(s18_p02(), 's18_p02', "the telescope's brass rim")
    quarters()
    fish_game_bg()
    reset_button()
    picture_game_bg()


if __name__ == '__main__':
    gen()
