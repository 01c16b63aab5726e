"""s12: Hana's room under the roof (TV on, window open).  s18: the roof platform (the cat on the bench or the railing)."""
import math
from kit import *


def pixel_fruit(c, kind, x, y, p):
    """Pixel-art fruit on a p-pixel grid, top-left x, y (8x8 cells)."""
    maps = {
        'watermelon': ['........', '........', 'G......G', 'GRRRRRRG', 'GRRKRKRG', '.GRRRRG.', '..GGGG..', '........'],
        'cherry': ['.....G..', '....GG..', '...G.G..', '..G...G.', '.RR...RR', 'RRRR.RRRR'[:8], 'RRRR.RRR', '.RR...R.'],
        'banana': ['......B.', '.....YY.', '....YYY.', '...YYY..', '.YYYY...', 'YYYY....', '.YY.....', '........'],
        'grape': ['....G...', '...G....', '.VVVV...', 'VVVVVV..', '.VVVVV..', '..VVV...', '...V....', '........'],
    }
    cols = {'G': MOSS, 'R': RED, 'K': LACQ, 'Y': FGOLD, 'B': DWOOD, 'V': VIOLET}
    for r, row in enumerate(maps[kind]):
        for k, ch in enumerate(row):
            if ch in cols:
                c.flat(rect_d(x + k * p, y + r * p, p, p), cols[ch])


def tv_screen(c, on):
    x0, y0, w, h = 270, 594, 260, 180
    c.rect(x0, y0, w, h, LACQ, 4, r=14, sh=True)
    if on:
        c.rect(x0 + 16, y0 + 14, w - 32, h - 40, AI, 3, r=6)
        c.glow(400, 660, 140, HYDR, 0.6)
        c.flat(rect_d(x0 + 16, y0 + 14, w - 32, h - 40), c.pat('sei', DUSK), 0.3)
        c.poly([(370, 620), (380, 604), (390, 616), (400, 600), (410, 616), (420, 604), (430, 620)], FGOLD, 2)  # crown
        c.raw('<text x="400" y="682" font-family="DejaVu Sans" font-weight="bold" font-size="44" text-anchor="middle" fill="%s" stroke="%s" stroke-width="2">5826</text>' % (FGOLD, KEY))
        c.raw('<text x="400" y="710" font-family="DejaVu Sans" font-weight="bold" font-size="16" text-anchor="middle" fill="%s">BEST</text>' % MOON)
        goldfish(c, 310, 700, 0.4, ORANGE, 0, 2)
        goldfish(c, 490, 640, 0.4, RED, 180, 2)
    else:
        c.rect(x0 + 16, y0 + 14, w - 32, h - 40, '#1E2A3A', 3, r=6)
        c.line([(x0 + 40, y0 + 34), (x0 + 90, y0 + 90)], DUSK, 6, 0.35)
        c.line([(x0 + 60, y0 + 30), (x0 + 100, y0 + 70)], DUSK, 3, 0.3)
    c.circ(x0 + w - 30, y0 + h - 13, 5, S_RED if on else IRON, 1.5)
    c.rect(x0 + 30, y0 + h - 20, 60, 8, IRON, 0)


def window(c, open_):
    x0, y0, w, h = 520, 274, 200, 320
    c.rect(x0, y0, w, h, '#F0D9DD', 4, sh=True)
    c.sky(x0 + 12, y0 + 12, w - 24, h - 24, NIGHT, AI)
    for i in range(12):
        rr = C('st%d' % i).rng
        c.flat(circ_d(x0 + 20 + rr.uniform(0, 160), y0 + 20 + rr.uniform(0, 160), 1.5), MOON, 0.8)
    if open_:
        # the platform's boards lead out, the night beyond
        c.poly([(x0 + 12, y0 + 200), (x0 + w - 12, y0 + 200), (x0 + w - 12, y0 + h - 12), (x0 + 12, y0 + h - 12)], WOOD, 0)
        for k in range(5):
            c.line([(x0 + 12, y0 + 214 + k * 20), (x0 + w - 12, y0 + 214 + k * 20)], DWOOD, 2)
        c.line([(x0 + 12, y0 + 190), (x0 + w - 12, y0 + 190)], DWOOD, 5)
        for k in range(5):
            c.line([(x0 + 24 + k * 40, y0 + 190), (x0 + 24 + k * 40, y0 + 210)], DWOOD, 4)
        c.glow(x0 + 150, y0 + 120, 60, FGOLD, 0.5)
        burst(c, 'ring', x0 + 150, y0 + 100, 24, [SAKURA], 0.8)
        c.rect(x0 + 4, y0 + 4, 30, h - 8, '#E7C9CF', 3)  # the sash pushed aside
        c.rect(x0 + 10, y0 + 10, 18, h - 20, '#CFE3F0', 2, op=0.4)
    else:
        c.line([(x0 + w / 2, y0 + 12), (x0 + w / 2, y0 + h - 12)], '#E7C9CF', 8)
        c.line([(x0 + w / 2, y0 + 12), (x0 + w / 2, y0 + h - 12)], KEY, 2)
        c.flat(rect_d(x0 + 12, y0 + 12, w - 24, h - 24), '#CFE3F0', 0.18)
        c.line([(x0 + 30, y0 + 40), (x0 + 70, y0 + 120)], MOON, 4, 0.35)
        c.rect(x0 + w / 2 - 12, y0 + 160, 24, 30, BRASS, 2.5, r=4)  # the latch lock
        c.flat(circ_d(x0 + w / 2, y0 + 172, 4), KEY)
    c.shape(rect_d(x0, y0, w, h), 'none', 4)
    c.rect(x0 - 10, y0 + h - 6, w + 20, 14, '#E7C9CF', 3)
    # hydrangea curtains
    c.shape(smooth_d([(x0 + w + 34, y0 - 10), (x0 + w - 8, y0 - 10), (x0 + w, y0 + 160), (x0 + w - 12, y0 + 330), (x0 + w + 34, y0 + 330)]), HYDR, 3,
            pat=('dots', MOON), pop=0.35, shade=(rect_d(x0 + w + 10, y0 - 20, 30, 360), shade_of(HYDR)))


def hana_room(tv_on=False, window_open=False):
    c = C('s12')
    base(c)
    # the sloping ceiling and sakura walls
    c.rect(-4, -4, 758, 1100, '#E9C3CB', 0)
    c.flat(rect_d(-4, -4, 758, 1100), c.pat('asa', '#D9A9B4'), 0.5)
    c.glow(380, 380, 520, GOLD, 0.4)
    c.poly([(-4, -4), (754, -4), (754, 150), (-4, 300)], WOOD, 4, pat=('hboards', DWOOD), pop=0.4)
    c.line([(-4, 300), (754, 150)], DWOOD, 10)
    c.line([(-4, 300), (754, 150)], KEY, 3)
    # paper-star garland
    for i in range(9):
        x = 40 + i * 80
        y = 300 - x * 0.2 + 26 + (10 if i % 2 else 0)
        c.poly(star_pts(x, y, 12), (S_RED, S_GOLD, S_GREEN, S_BLUE, S_VIOLET)[i % 5], 2)
    c.line([(10, 318), (750, 170)], KEY, 1.5)
    # Hana's pixel poster: watermelon, cherry, banana, grape
    c.rect(52, 226, 196, 256, WASHI, 4, sh=True)
    c.rect(64, 238, 172, 232, '#263457', 2.5)
    fishmap = ['...OOOO...O', '.OOOOOOO.OO', 'OKOOOOOOOO.', 'OOOOOOOOOO.', '.OOOOOOO.OO', '...OOOO...O']
    for r_, row in enumerate(fishmap):
        for k_, ch in enumerate(row):
            if ch != '.':
                c.flat(rect_d(92 + k_ * 10, 256 + r_ * 10, 10, 10), ORANGE if ch == 'O' else LACQ)
    for (px, py) in ((200, 250), (212, 238), (190, 232)):
        c.circ(px, py, 4, '#CFE3F0', 1.5)
    c.flat(rect_d(64, 330, 172, 4), FGOLD, 0.6)
    for i, kind in enumerate(('watermelon', 'cherry', 'banana', 'grape')):
        pixel_fruit(c, kind, 72 + i * 41, 360, 5)
        c.raw('<text x="%d" y="430" font-family="DejaVu Sans" font-weight="bold" font-size="14" text-anchor="middle" fill="%s">%d</text>' % (92 + i * 41, FGOLD, i + 1))
    for k in range(8):
        c.flat(rect_d(72 + k * 20, 446, 10, 10), (S_RED, S_GOLD, S_GREEN, S_BLUE)[k % 4], 0.8)
    for x in (66, 234):
        c.circ(x, 232, 5, VERM, 1.5)
    # the wall shelf with the glass game case
    c.rect(290, 412, 220, 14, WOOD, 3, sh=(-6, 6))
    c.rect(306, 260, 188, 152, '#CFE3F0', 4, r=6, op=0.6)
    c.rect(306, 384, 188, 28, HYDR, 3, r=4)
    for k in range(4):
        c.circ(336 + k * 43, 398, 9, WASHI, 2)
    c.rect(372, 344, 56, 40, WOOD, 2)  # the stand
    c.rect(378, 300, 44, 44, RED, 2.5, r=4)  # the cartridge behind the glass
    c.rect(384, 306, 32, 20, WASHI, 1.5)
    goldfish(c, 400, 316, 0.22, ORANGE, 0, 2)
    c.line([(320, 276), (350, 330)], MOON, 4, 0.5)
    # window
    window(c, window_open)
    # the TV on its low cabinet, the empty dock
    tv_screen(c, tv_on)
    c.rect(380, 774, 40, 30, IRON, 3)
    c.rect(350, 800, 100, 20, IRON, 3, r=4)
    c.rect(260, 820, 280, 80, WOOD, 4, sh=True, shade=(rect_d(500, 820, 40, 80), shade_of(WOOD)))
    c.rect(356, 830, 88, 30, LACQ, 3, r=6)  # the dock
    c.rect(380, 836, 40, 8, IRON, 0)
    c.rect(260, 900, 280, 120, '#9A6848', 4)
    c.line([(400, 900), (400, 1020)], KEY, 3)
    # Hana's desk with the round treasure tin
    c.rect(40, 896, 230, 20, '#F0D9DD', 4, sh=(-8, 8))
    c.rect(56, 916, 16, 140, '#E7C9CF', 3)
    c.rect(238, 916, 16, 140, '#E7C9CF', 3)
    c.shape(smooth_d([(74, 800), (80, 788), (150, 782), (220, 788), (226, 800), (226, 880), (150, 892), (74, 880)]), HYDR, 4,
            shade=(rect_d(190, 780, 40, 120), shade_of(HYDR)))
    c.ell(150, 792, 76, 12, '#7FA8E4', 3)
    for (x, y, col) in ((104, 824, SAKURA), (150, 846, FGOLD), (196, 824, S_GREEN)):
        c.poly(star_pts(x, y, 12), col, 2)
    c.rect(96, 858, 108, 22, WASHI, 2, r=4)
    for k in range(4):
        c.rect(104 + k * 25, 861, 18, 16, LACQ, 1, r=2)
    c.circ(60, 880, 8, RED, 1.5)
    # floor and a round rug, Hana's futon and her goldfish cushion
    c.rect(-4, 1020, 758, 320, '#B58A66', 4, pat=('hboards', WOOD), pop=0.5)
    c.ell(450, 1160, 270, 78, HYDR, 4, pat=('sei', shade_of(HYDR)), pop=0.5)
    c.ell(450, 1160, 190, 50, SAKURA, 3)
    c.poly([(-10, 1070), (180, 1070), (220, 1200), (-10, 1200)], WASHI, 4, sh=True)
    c.poly([(-10, 1110), (196, 1110), (220, 1200), (-10, 1200)], SAKURA, 3, pat=('asa', shade_of(SAKURA)), pop=0.5)
    c.ell(70, 1090, 56, 18, MOON, 3)
    goldfish(c, 470, 1150, 2.0, ORANGE, -8, 3)
    c.rect(200, 950, 60, 60, RED, 3, r=14, shade=(rect_d(240, 950, 20, 60), shade_of(RED)))  # her school bag
    c.line([(214, 950), (214, 930), (246, 930), (246, 950)], shade_of(RED, 0.7), 4)
    c.flat(rect_d(-4, 1200, 758, 150), NIGHT, 0.25)
    # a cat-shaped desk lamp: the room's warm light
    c.glow(230, 760, 150, GOLD, 0.55)
    c.rect(222, 840, 40, 10, WASHI, 2.5)
    c.line([(242, 840), (236, 790)], WASHI, 4)
    c.ell(236, 778, 26, 18, FGOLD, 2.5)
    vignette(c, 0.45, 400, 600)
    return c


def view_far(c):
    """The town at night beyond the railing: fireworks, the shrine's hill, the river with lantern boats and the barge."""
    c.sky(-4, -4, 758, 320, NIGHT, AI)
    for i in range(60):
        rr = C('sky%d' % i).rng
        c.flat(circ_d(rr.uniform(0, 750), rr.uniform(150, 260), rr.uniform(0.8, 2.2)), MOON, rr.uniform(0.4, 0.9))
    burst(c, 'chrys', 560, 200, 50, [S_GOLD], 0.85)
    burst(c, 'ring', 200, 180, 28, [SAKURA], 0.7)
    c.line([(430, 300), (436, 240), (440, 220)], FGOLD, 2, 0.6)  # a shell climbing
    # the far bank: the shrine's hill with its lanterns, the torii
    c.shape(smooth_d([(-10, 300), (80, 250), (200, 236), (300, 262), (420, 280), (560, 270), (680, 258), (760, 276), (760, 310), (-10, 310)]), '#1D3A3A', 3)
    for i in range(12):
        c.glow(60 + i * 20, 262 - math.sin(i / 3) * 8, 5, GOLD, 0.95)
    c.rect(196, 240, 4, 18, VERM, 1)
    c.rect(218, 240, 4, 18, VERM, 1)
    c.rect(190, 236, 38, 5, VERM, 1)
    # the river across the view
    g = c.lin('#2E4A7D', '#1E3460', 0, 300, 0, 460)
    c.flat(rect_d(-4, 300, 758, 160), g)
    c.flat(rect_d(-4, 300, 758, 160), c.pat('sei', DUSK), 0.3)
    c.flat(ell_d(560, 330, 60, 6), FGOLD, 0.3)  # the burst mirrored
    for i in range(16):
        x = 20 + (i * 97) % 730
        y = 330 + (i * 37) % 110
        sc = 0.6 + (y - 330) / 110 * 0.8
        c.glow(x, y - 4 * sc, 16 * sc, GOLD, 0.8)
        c.flat(ell_d(x, y, 14 * sc, 3.5 * sc), LACQ)
        c.flat(rect_d(x - 3 * sc, y - 10 * sc, 6 * sc, 8 * sc), FGOLD if i % 3 else VERM)
    c.rect(470, 322, 90, 12, LACQ, 2)  # the fireworks barge far out
    for k in range(4):
        c.line([(480 + k * 22, 322), (480 + k * 22, 308)], IRON, 2)
    # town roofs on the near bank
    for i in range(10):
        x = -20 + i * 84
        c.poly([(x, 486), (x + 42, 456), (x + 84, 486)], '#24304E', 2.5)
        c.rect(x + 8, 484, 68, 60, '#2A3656', 2)
        c.flat(rect_d(x + 30, 496, 14, 12), GOLD, 0.9)


def roof(c, cat_on_bench=True, cat_on_rail=False):
    view_far(c)
    # the drying platform
    c.rect(-4, 540, 758, 800, '#7A5236', 4)
    for k in range(12):
        c.line([(-4, 560 + k * 60), (754, 560 + k * 60)], DWOOD, 3)
    c.flat(rect_d(-4, 540, 758, 800), NIGHT, 0.2)
    # the railing (top rail at SVG y 626)
    c.rect(-4, 620, 758, 14, WOOD, 3, sh=(-6, 6))
    c.rect(-4, 680, 758, 10, WOOD, 3)
    for k in range(16):
        c.rect(10 + k * 50, 630, 10, 100, WOOD, 2.5)
    # laundry poles with a yukata drying
    c.rect(60, 360, 12, 400, DWOOD, 3)
    c.rect(680, 360, 12, 300, DWOOD, 3)
    c.line([(66, 380), (686, 380)], BAMBOO, 6)
    c.line([(66, 380), (686, 380)], KEY, 1.5)
    c.poly([(120, 384), (200, 384), (210, 500), (110, 500)], '#F9E2E6', 3, pat=('fish', RED), pop=0.9)
    c.poly([(250, 384), (290, 384), (292, 430), (248, 430)], WASHI, 2.5)
    # the warm light: a string of lanterns along the pole
    for i in range(5):
        x = 330 + i * 72
        c.line([(x, 380), (x, 392)], KEY, 1.5)
        lantern(c, x, 410, 24, 32, (VERM, FGOLD, VERM, SAKURA, VERM)[i], True, 2, 60)
    # the telescope on its tripod, eyepiece missing (at 540, 554)
    c.line([(560, 700), (520, 840)], BRASS_SH, 6)
    c.line([(560, 700), (600, 840)], BRASS_SH, 6)
    c.line([(560, 700), (566, 846)], BRASS_SH, 6)
    for l in ([(560, 700), (520, 840)], [(560, 700), (600, 840)], [(560, 700), (566, 846)]):
        c.line(l, KEY, 1.5)
    c.rect(548, 600, 24, 104, BRASS, 3, shade=(rect_d(562, 600, 12, 104), BRASS_SH))
    # the tube points up over the river, clear of the railing where Daifuku will sit
    c.shape(pts_d([(530, 548), (578, 478), (600, 492), (552, 564)]), BRASS, 3, shade=(pts_d([(544, 560), (592, 488), (604, 496), (556, 570)]), BRASS_SH))
    c.shape(pts_d([(572, 472), (590, 446), (618, 464), (600, 490)]), BRASS, 3)
    c.ell(604, 455, 8, 15, '#CFE3F0', 2)
    c.line([(560, 596), (556, 560)], IRON, 10)
    c.line([(560, 596), (556, 560)], KEY, 1.5)
    c.circ(560, 590, 10, IRON, 2.5)
    c.circ(556, 562, 7, IRON, 2)
    c.circ(540, 556, 10, LACQ, 2.5)  # the empty eyepiece socket
    # the bench
    c.shadow(rect_d(120, 900, 260, 30, 8), 0.35)
    c.rect(130, 880, 240, 22, WOOD, 4, shade=(rect_d(130, 894, 240, 10), shade_of(WOOD)))
    c.rect(146, 902, 16, 60, DWOOD, 3)
    c.rect(338, 902, 16, 60, DWOOD, 3)
    if cat_on_bench:
        cat(c, 260, 884, 0.9, 3)
    if cat_on_rail:
        cat(c, 640, 628, 0.95, 3, sitting=True)
    # a watering can and potted morning glories
    c.line([(470, 1100), (470, 960)], BAMBOO, 4)
    for (lx, ly) in ((450, 1060), (490, 1030), (455, 1000), (488, 980)):
        c.ell(lx, ly, 16, 10, MOSS, 2.5)
    for (fx, fy) in ((440, 1020), (500, 1000), (470, 960)):
        c.circ(fx, fy, 13, VIOLET, 2.5)
        c.circ(fx, fy, 4, MOON, 0)
    c.poly([(430, 1090), (510, 1090), (500, 1150), (440, 1150)], VERM, 3, shade=(rect_d(480, 1090, 40, 60), shade_of(VERM)))
    # a tray of watermelon slices, a pair of geta, the mosquito-coil pig
    c.shadow(ell_d(600, 1004, 80, 14))
    c.ell(600, 990, 78, 22, LACQ, 3)
    for k in range(3):
        x = 560 + k * 40
        c.shape(smooth_d([(x - 20, 990), (x, 964), (x + 20, 990)]), RED, 2.5)
        c.line([(x - 20, 990), (x + 20, 990)], MOSS, 4)
        for j in (-6, 0, 6):
            c.flat(ell_d(x + j, 978 + abs(j) * 0.4, 1.6, 2.6), LACQ)
    for k in range(2):
        x = 150 + k * 44
        c.rect(x, 1060 + k * 8, 34, 70, WOOD, 3, r=10, sh=(-5, 5))
        c.line([(x + 6, 1076 + k * 8), (x + 17, 1090 + k * 8), (x + 28, 1076 + k * 8)], RED, 3)
    c.shadow(ell_d(640, 1180, 46, 10))
    c.shape(smooth_d([(600, 1150), (608, 1126), (640, 1116), (672, 1126), (680, 1150), (672, 1174), (640, 1180), (608, 1174)]), '#6E9A7A', 3,
            shade=(rect_d(650, 1110, 40, 80), shade_of('#6E9A7A')))
    c.ell(600, 1150, 10, 16, LACQ, 2.5)
    c.flat(circ_d(626, 1136, 3), KEY)
    c.line([(682, 1150), (692, 1146)], '#6E9A7A', 4)
    c.line([(600, 1140), (590, 1110), (604, 1080), (592, 1050)], STONE_L, 2.5, 0.6, smooth=True)
    c.flat(rect_d(-4, 1200, 758, 150), NIGHT, 0.3)
    vignette(c, 0.4, 380, 600)


def roof_room(bench=False, rail=False):
    c = C('s18')
    base(c, NIGHT)
    roof(c, bench, rail)
    return c


def gen():
    hana_room().write('s12', ROOM, note="Hana's room, the TV dark")
    hana_room(tv_on=True).write('s12_tv_on', piece_view(400, 650, 260, 180), note='the TV showing the best score')
    hana_room(window_open=True).write('s12_window_open', piece_view(620, 900, 200, 320), note='the window open onto the platform')
    roof_room().write('s18', ROOM, note='the roof platform, the bench empty')
    roof_room(bench=True).write('s18_cat', piece_view(250, 500, 220, 130), note='Daifuku sprawled on the bench')
    roof_room(rail=True).write('s18_cat_railing', piece_view(640, 760, 140, 110), note='Daifuku on the railing')


if __name__ == '__main__':
    gen()
