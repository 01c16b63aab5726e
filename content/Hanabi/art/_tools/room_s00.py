"""s00: Grandma's shaved-ice shop at night, and its overlay piece (the inner door slid open)."""
import math
from kit import *

LETTERS = ['KSMOE', 'ULNTP', 'GIWEO', 'AYDCU', 'BHRFN']  # rows from the top: S r1c2, T r2c4, A r4c1, R r5c3


def beams(c, x0, x1):
    c.rect(x0 - 4, -4, x1 - x0 + 8, 150, DWOOD, 4, shade=(rect_d(x0 - 4, 110, x1 - x0 + 8, 40), LACQ))
    for x in range(x0 + 40, x1, 150):
        c.rect(x, -4, 26, 150, WOOD, 3, shade=(rect_d(x + 16, -4, 12, 150), shade_of(WOOD)))


def inner_doorway(c, open_):
    """The sliding door behind the counter, x 440..600, SVG y 304..604, with its noren."""
    x0, y0, x1, y1 = 440, 304, 600, 604
    c.rect(x0, y0, x1 - x0, y1 - y0, DWOOD, 4)
    if open_:
        # lamplit tatami room beyond
        c.rect(x0 + 10, y0 + 10, 140, 286, '#E9C98A', 0)
        c.glow(520, 380, 180, GOLD, 0.8)
        c.poly([(x0 + 10, 520), (x1 - 10, 520), (x1 - 10, y1 - 6), (x0 + 10, y1 - 6)], TATAMI, 0)
        for yy in (545, 575):
            c.line([(x0 + 10, yy), (x1 - 10, yy)], TATAMI_SH, 2)
        c.line([(520, 520), (520, y1 - 6)], TATAMI_SH, 2)
        c.rect(x0 + 18, 330, 50, 190, WASHI, 2.5, pat=('asa', PAPER), pop=0.6)  # a far fusuma
        c.rect(x0 + 100, 400, 40, 40, GOLD, 2, r=8)  # andon glow
        c.glow(x0 + 120, 420, 60, FGOLD, 0.7)
        c.line([(x0 + 10, 520), (x1 - 10, 520)], KEY, 2.5)
        # the leaf slid aside behind the post
        c.rect(x0 + 6, y0 + 6, 26, 292, WOOD, 3, shade=(rect_d(x0 + 22, y0, 20, 300), shade_of(WOOD)))
    else:
        for i in range(2):
            lx = x0 + 8 + i * 74
            c.rect(lx, y0 + 8, 70, 284, WOOD, 3, shade=(rect_d(lx + 52, y0, 30, 300), shade_of(WOOD)))
            c.rect(lx + 10, y0 + 22, 50, 250, WASHI, 2.5)
            c.flat(rect_d(lx + 10, y0 + 22, 50, 250), c.pat('asa', PAPER), 0.8)
            c.glow(lx + 35, y0 + 150, 90, GOLD, 0.25)
            for k in range(1, 4):
                c.line([(lx + 10, y0 + 22 + 62 * k), (lx + 60, y0 + 22 + 62 * k)], DWOOD, 2)
            c.rect(lx + (50 if i == 0 else 8), y0 + 150, 10, 24, LACQ, 2, r=4)
    # noren: indigo split curtain with seigaiha and a goldfish crest
    for i in range(3):
        nx = x0 + 6 + i * 50
        d = pts_d([(nx, y0 + 4), (nx + 48, y0 + 4), (nx + 48, y0 + 96), (nx, y0 + 100)])
        c.shape(d, AI, 3, pat=('sei', DUSK), pop=0.6, shade=(rect_d(nx + 36, y0, 14, 110), shade_of(AI, 0.75)))
    c.circ(520, y0 + 52, 22, WASHI, 2.5)
    goldfish(c, 520, y0 + 52, 0.55, RED, 0, 2)
    c.rect(x0 - 6, y0 - 2, x1 - x0 + 12, 10, LACQ, 3)


def front_door(c):
    """Glass sliding front door, x 30..270, SVG y 434..954."""
    x0, y0, x1, y1 = 30, 434, 270, 954
    c.rect(x0 - 10, y0 - 14, x1 - x0 + 20, y1 - y0 + 14, DWOOD, 4, sh=True)
    for i in range(2):
        lx = x0 + i * 116
        c.rect(lx + 2, y0, 118, y1 - y0 - 4, WOOD, 4, shade=(rect_d(lx + 100, y0, 22, 520), shade_of(WOOD)))
        gx, gy, gw, gh = lx + 14, y0 + 16, 92, 300
        c.sky(gx, gy, gw, gh, '#2B3F6B', '#4F6FA8')
        c.glow(gx + 60, gy + 60, 90, GOLD, 0.35)  # lantern lane outside
        c.flat(rect_d(gx, gy, gw, gh), '#DCE6F0', 0.35)  # frost
        c.flat(rect_d(gx, gy, gw, gh), c.pat('fish', '#FFFFFF'), 0.35)
        c.shape(rect_d(gx, gy, gw, gh), 'none', 2.5)
        c.line([(gx + gw / 2, gy), (gx + gw / 2, gy + gh)], WOOD, 4)
        c.line([(gx, gy + gh / 2), (gx + gw, gy + gh / 2)], WOOD, 4)
        c.rect(lx + 14, y0 + 334, 92, 160, shade_of(WOOD, 0.9), 2.5)
        for k in range(1, 6):
            c.line([(lx + 14 + 15.3 * k, y0 + 334), (lx + 14 + 15.3 * k, y0 + 494)], DWOOD, 1.5)
    # Grandpa's puzzle lock: hasp, padlock and a row of five enamel stars
    c.rect(136, 660, 28, 50, IRON, 2.5, r=4)
    c.shape(smooth_d([(138, 712), (138, 690), (150, 680), (162, 690), (162, 712)], False), 'none', 4)
    c.rect(128, 704, 44, 50, BRASS, 2.5, r=8, shade=(rect_d(154, 700, 30, 60), BRASS_SH))
    c.flat(circ_d(150, 724, 5), KEY)
    for i, col in enumerate((S_RED, S_GOLD, S_GREEN, S_BLUE, S_VIOLET)):
        c.poly(star_pts(86 + i * 32, 610, 11), col, 2)
    c.rect(x0 - 14, y1 - 6, x1 - x0 + 28, 14, LACQ, 3)


def menu(c):
    """Menu board x 280..560, SVG y 184..324: four cups with 3, 1, 4, 2 dots."""
    c.rect(282, 186, 276, 136, WOOD, 4, sh=True, shade=(rect_d(282, 300, 276, 30), shade_of(WOOD)))
    c.rect(294, 196, 252, 114, WASHI, 2.5)
    for i, (col, n) in enumerate(((RED, 3), (S_GREEN, 1), (FGOLD, 4), (HYDR, 2))):
        cx = 326 + i * 63
        c.poly([(cx - 22, 230), (cx + 22, 230), (cx + 14, 268), (cx - 14, 268)], '#CFE3F0', 2.5)  # glass
        c.shape(smooth_d([(cx - 22, 232), (cx - 16, 212), (cx, 204), (cx + 16, 212), (cx + 22, 232)]), col, 2.5)
        c.flat(ell_d(cx - 6, 214, 6, 4), MOON, 0.6)
        c.rect(cx - 16, 268, 32, 6, '#CFE3F0', 2)
        for k in range(n):
            c.circ(cx - (n - 1) * 6 + k * 12, 290, 4.2, KEY, 0)
    c.line([(300, 186), (330, 150)], KEY, 2)
    c.line([(540, 186), (510, 150)], KEY, 2)


def letter_board(c):
    """Letter board x 605..745, SVG y 214..414, 5x5 tiles."""
    c.rect(608, 216, 134, 196, DWOOD, 4, sh=True)
    for r in range(5):
        for k in range(5):
            x, y = 616 + k * 24.4, 226 + r * 36.5
            c.rect(x, y, 21, 32, PAPER if (r + k) % 2 else WASHI, 1.5, r=3)
            c.raw('<text x="%s" y="%s" font-family="DejaVu Sans" font-weight="bold" font-size="17" text-anchor="middle" fill="%s">%s</text>'
                  % (f(x + 10.5), f(y + 22), KEY, LETTERS[r][k]))


def shaver(c):
    """Red cast-iron ice shaver on the counter, x 300..420, SVG y 474..654."""
    c.shadow(rect_d(292, 640, 120, 16, 8), 0.35)
    c.rect(312, 632, 96, 18, RED, 3, r=4, shade=(rect_d(380, 630, 40, 30), shade_of(RED)))  # foot
    c.rect(318, 500, 16, 140, RED, 3, shade=(rect_d(328, 500, 10, 140), shade_of(RED)))  # pillar
    c.rect(318, 490, 86, 36, RED, 3, r=6, shade=(rect_d(318, 512, 90, 20), shade_of(RED)))  # head
    c.circ(362, 482, 16, IRON, 2.5)  # wheel hub (no crank)
    c.circ(362, 482, 5, LACQ, 0)
    c.rect(404, 500, 12, 8, IRON, 2)  # empty axle
    c.rect(340, 528, 44, 40, '#CFE3F0', 2.5, op=0.7)  # the empty ice holder
    c.line([(348, 534), (348, 560)], MOON, 2.5, 0.7)
    c.poly([(336, 568), (388, 568), (380, 578), (344, 578)], STONE_L, 2)  # blade
    goldfish(c, 345, 508, 0.35, GOLD, 0, 2)
    c.poly([(344, 606), (384, 606), (378, 630), (350, 630)], '#CFE3F0', 2.5)  # glass dish
    c.flat(ell_d(364, 606, 20, 4), MOON, 0.8)


def register(c):
    """Brass cash register x 585..715, SVG y 529..639."""
    c.shadow(rect_d(580, 628, 130, 14, 6))
    c.poly([(592, 560), (708, 560), (714, 636), (586, 636)], BRASS, 3, shade=(rect_d(672, 540, 50, 100), BRASS_SH))
    c.rect(600, 532, 100, 34, BRASS, 3, r=6)
    for i, col in enumerate((RED, S_GREEN, FGOLD, HYDR)):
        c.rect(608 + i * 23, 539, 17, 20, col, 2, r=3)
    for r_ in range(2):
        for k in range(5):
            c.circ(604 + k * 22, 580 + r_ * 16, 5.5, WASHI, 2)
    c.rect(594, 612, 112, 20, shade_of(BRASS, 0.9), 2.5)
    c.rect(640, 618, 20, 6, KEY, 0)


def fridge(c):
    """Small glass-front syrup fridge x 290..490, SVG y 834..1074."""
    c.shadow(rect_d(280, 840, 200, 240, 10))
    c.rect(292, 836, 196, 236, '#E9E2CF', 4, r=10, shade=(rect_d(450, 830, 50, 250), PAPER))
    c.rect(306, 852, 168, 150, '#3A5888', 3, r=6)
    c.glow(390, 900, 110, '#CFE3F0', 0.35)
    for i, col in enumerate((RED, S_GREEN, FGOLD, HYDR)):
        bx = 314 + i * 36
        c.rect(bx, 910, 24, 60, col, 2.5, r=5, shade=(rect_d(bx + 16, 900, 10, 80), shade_of(col)))
        c.rect(bx + 7, 896, 10, 16, WASHI, 2)
        c.rect(bx + 4, 928, 16, 18, WASHI, 1.5)
    c.line([(306, 972), (474, 972)], IRON, 3)
    c.flat(rect_d(306, 852, 168, 150), c.pat('fish', '#FFFFFF'), 0.12)
    c.line([(320, 862), (350, 990)], MOON, 3, 0.35)
    c.rect(468, 900, 12, 60, IRON, 2.5, r=4)
    c.rect(460, 946, 26, 26, BRASS, 2.5, r=5)
    c.circ(473, 959, 6, RED, 1.5)  # strawberry on the padlock
    c.rect(306, 1014, 168, 44, '#D9CFB6', 2.5, r=4)
    for k in range(6):
        c.line([(316 + k * 28, 1024), (316 + k * 28, 1048)], PAPER, 2)


def gacha(c):
    """Red capsule machine x 555..685, SVG y 824..1084; coin slot at (620, 904)."""
    c.shadow(rect_d(548, 840, 140, 248, 12))
    c.rect(566, 884, 108, 200, RED, 4, r=10, shade=(rect_d(644, 880, 40, 210), shade_of(RED)))
    c.circ(620, 856, 46, '#CFE3F0', 4, op=0.9)
    cols = [GOLD, HYDR, S_GREEN, SAKURA, VIOLET, ORANGE, MOON]
    r = c.rng
    for i, (dx, dy) in enumerate([(-26, 18), (-6, 24), (16, 20), (30, 4), (-18, -2), (4, 2), (-30, -8), (22, -16), (0, -22), (-10, -30)]):
        c.circ(620 + dx, 856 + dy, 11, cols[i % len(cols)], 2)
    c.line([(598, 830), (590, 852)], MOON, 4, 0.7)
    c.rect(588, 890, 64, 34, LACQ, 3, r=6)  # coin slot plate
    c.rect(614, 898, 12, 20, KEY, 2, r=3)
    goldfish(c, 598, 907, 0.3, GOLD, 0, 2)
    c.circ(620, 966, 24, WASHI, 3)  # turn knob
    c.rect(606, 960, 28, 12, IRON, 2, r=3)
    c.rect(596, 1018, 48, 40, LACQ, 3, r=8)  # chute
    c.rect(562, 1070, 116, 16, shade_of(RED, 0.6), 3, r=4)


def shelf(c):
    """A little shelf above the front door: a goldfish bowl and a daruma."""
    c.rect(24, 388, 250, 12, WOOD, 3, sh=(-6, 6))
    c.line([(40, 400), (54, 414)], DWOOD, 4)
    c.line([(258, 400), (244, 414)], DWOOD, 4)
    c.circ(90, 356, 32, '#CFE3F0', 3, op=0.75)
    c.flat(rect_d(60, 356, 60, 30), AI, 0.35)
    c.ell(90, 330, 22, 6, '#CFE3F0', 2.5)
    goldfish(c, 82, 360, 0.4, ORANGE, -10, 2)
    goldfish(c, 100, 372, 0.32, RED, 15, 2)
    c.line([(72, 344), (78, 364)], MOON, 3, 0.6)
    c.shape(smooth_d([(170, 388), (162, 360), (170, 338), (190, 332), (210, 338), (218, 360), (210, 388)]), RED, 3,
            shade=(rect_d(200, 330, 20, 60), shade_of(RED)))
    c.ell(190, 356, 13, 12, WASHI, 2)
    c.flat(circ_d(185, 356, 2), KEY)
    c.flat(circ_d(195, 356, 2), KEY)
    c.line([(176, 376), (204, 376)], FGOLD, 2.5)
    c.rect(232, 350, 30, 38, WASHI, 2.5, r=4)  # a stack of paper cups
    c.rect(236, 340, 22, 12, WASHI, 2)


def ramune(c):
    """A wooden tub of ramune bottles cooling in ice water, front left."""
    c.shadow(ell_d(140, 1160, 100, 18), 0.35)
    c.shape(smooth_d([(50, 1060), (230, 1060), (218, 1150), (62, 1150)]), WOOD, 4, shade=(rect_d(180, 1050, 60, 110), shade_of(WOOD)))
    for y in (1082, 1126):
        c.line([(54, y), (226, y)], IRON, 4)
    c.ell(140, 1060, 90, 16, '#7FA8E4', 3)
    for k, col in enumerate(('#9FD4C8', '#7FC4B8', '#9FD4C8', '#7FC4B8', '#9FD4C8')):
        x = 82 + k * 28
        c.rect(x - 8, 1016 + (k % 2) * 8, 16, 48, col, 2.5, r=6)
        c.rect(x - 5, 1006 + (k % 2) * 8, 10, 12, HYDR, 2)
        c.flat(circ_d(x, 1034 + (k % 2) * 8, 4), MOON, 0.8)
    for (x, y) in ((70, 1060), (206, 1058), (150, 1066)):
        c.rect(x - 7, y - 7, 14, 12, MOON, 1.5, op=0.8)


def draw(open_=False):
    c = C('s00')
    base(c)
    # back wall: washi plaster between dark posts, lantern-warm
    c.rect(-4, 140, 758, 680, '#E5D6B4', 0)
    c.flat(rect_d(-4, 140, 758, 680), c.pat('grid', PAPER), 0.35)
    c.glow(250, 240, 520, GOLD, 0.5)
    c.rect(-4, 700, 758, 130, WOOD, 4, pat=('boards', DWOOD), pop=0.35)  # wainscot
    for x in (280, 600):
        c.rect(x, 140, 22, 690, DWOOD, 4)
    # floor: dark doma flagstones
    c.rect(-4, 820, 758, 520, IRON, 4)
    for row in range(6):
        y = 830 + row * 88
        off = (row % 2) * 60
        for k in range(-1, 7):
            c.rect(k * 130 + off, y, 124, 82, mix(IRON, STONE, 0.25 + 0.1 * ((row + k) % 3)), 2.5, r=6)
    c.flat(rect_d(-4, 820, 758, 520), NIGHT, 0.25)
    c.glow(250, 900, 380, GOLD, 0.18)
    # the left wall section with the front door
    c.rect(-4, 140, 300, 815, '#D8C6A0', 4)
    c.flat(rect_d(-4, 140, 300, 815), c.pat('grid', PAPER), 0.3)
    front_door(c)
    # raised floor edge behind the counter and the inner door
    c.rect(302, 604, 450, 100, DWOOD, 4)
    inner_doorway(c, open_)
    menu(c)
    letter_board(c)
    # the counter
    c.rect(288, 636, 470, 20, WOOD, 4, sh=(-10, 10))
    c.rect(296, 656, 460, 170, WOOD, 4, pat=('boards', DWOOD), pop=0.45, shade=(rect_d(296, 790, 460, 40), shade_of(WOOD)))
    c.rect(296, 656, 460, 18, shade_of(WOOD, 0.6), 0, op=0.6)
    c.rect(330, 690, 140, 96, AI, 3, pat=('sei', DUSK), pop=0.7)  # a small noren banner on the counter
    c.circ(400, 738, 26, WASHI, 2.5)
    c.shape(smooth_d([(384, 744), (390, 728), (400, 722), (410, 728), (416, 744)]), RED, 2)
    c.poly([(386, 744), (414, 744), (408, 758), (392, 758)], '#CFE3F0', 2)
    shaver(c)
    register(c)
    fridge(c)
    gacha(c)
    shelf(c)
    ramune(c)
    beams(c, 0, 750)
    # the hanging lantern: the shop's warm light
    c.line([(200, 150), (200, 176)], KEY, 2.5)
    lantern(c, 200, 222, 70, 90, VERM, True, 2.5, 200)
    # a stool in front and a fan of night from the door
    c.shadow(ell_d(520, 1150, 90, 20), 0.35)
    c.rect(470, 1080, 100, 18, WOOD, 3, r=4)
    c.rect(480, 1098, 12, 60, DWOOD, 3)
    c.rect(548, 1098, 12, 60, DWOOD, 3)
    c.flat(rect_d(-4, 1180, 758, 160), NIGHT, 0.35)
    vignette(c, 0.5, 250, 350)
    return c


def gen():
    draw(False).write('s00', ROOM, note='the shaved-ice shop at night')
    draw(True).write('s00_inner_open', piece_view(520, 880, 160, 300), note='the inner door slid aside, lamplit tatami beyond')


if __name__ == '__main__':
    gen()
