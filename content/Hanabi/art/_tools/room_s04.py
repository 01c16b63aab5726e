"""s04: the narrow old kitchen, and the top cupboard hanging open."""
from kit import *


def fruit(c, kind, cx, cy, r, lw=2.5):
    if kind == 'lemon':
        c.ell(cx, cy, r * 1.2, r * 0.85, FGOLD, lw, shade=(ell_d(cx + r * 0.5, cy + r * 0.4, r, r * 0.6), GOLD))
        c.flat(ell_d(cx - r * 0.4, cy - r * 0.3, r * 0.3, r * 0.18), MOON, 0.7)
    elif kind == 'peach':
        c.circ(cx, cy, r, '#F6A98C', lw, shade=(circ_d(cx + r * 0.5, cy + r * 0.4, r * 0.8), '#E58870'))
        c.line([(cx, cy - r), (cx - r * 0.2, cy + r * 0.2)], '#E07A66', lw * 0.6)
        c.ell(cx + r * 0.5, cy - r * 0.95, r * 0.45, r * 0.2, MATCHA, lw * 0.6)
    elif kind == 'grape':
        for dx, dy in ((-0.5, -0.5), (0.5, -0.5), (0, -0.5), (-0.25, 0.1), (0.25, 0.1), (0, 0.65)):
            c.circ(cx + dx * r * 1.2, cy + dy * r * 1.1, r * 0.42, VIOLET, lw * 0.7)
        c.line([(cx, cy - r * 1.1), (cx + r * 0.3, cy - r * 1.5)], MOSS, lw)
    elif kind == 'melon':
        c.circ(cx, cy, r, MATCHA, lw, shade=(circ_d(cx + r * 0.5, cy + r * 0.4, r * 0.8), shade_of(MATCHA)))
        for k in (-0.5, 0, 0.5):
            c.line([(cx - r * 0.9, cy + k * r), (cx + r * 0.9, cy - k * r * 0.6)], '#E9F0C8', lw * 0.5, 0.8)
        c.line([(cx, cy - r), (cx, cy - r * 1.4)], MOSS, lw)


def cupboard(c, open_):
    x0, y0, w, h = 70, 179, 260, 150
    c.rect(x0, y0, w, h, WOOD, 4, sh=True, shade=(rect_d(x0 + 220, y0, 50, h), shade_of(WOOD)))
    if open_:
        c.rect(x0 + 10, y0 + 10, w - 20, h - 20, LACQ, 0)
        c.rect(x0 + 10, y0 + 76, w - 20, 8, WOOD, 2.5)
        for i, col in enumerate((PAPER, AI, WASHI, VERM)):
            c.rect(x0 + 30 + i * 34, y0 + 40, 26, 36, col, 2, r=5)
        c.rect(x0 + 150, y0 + 100, 70, 30, PAPER, 2)
        # the door hangs down from its hinge on the left, swung open towards us
        c.poly([(x0 + 4, y0 + 8), (x0 + 40, y0 + 20), (x0 + 40, y0 + h - 6), (x0 + 4, y0 + h + 4)], shade_of(WOOD, 0.9), 3)
        c.circ(x0 + 26, y0 + 80, 6, IRON, 2)
    else:
        for i in range(2):
            lx = x0 + 10 + i * 120
            c.rect(lx, y0 + 10, 120, h - 20, '#9A6848', 3, pat=('hboards', DWOOD), pop=0.4)
        c.shape(circ_d(200, y0 + 75, 12), 'none', 4, stroke=IRON)  # the iron ring
        c.line([(200, y0 + 55), (200, y0 + 64)], IRON, 4)


def draw(open_=False):
    c = C('s04')
    base(c)
    # cream tiled walls
    c.rect(-4, 130, 758, 900, '#EEE3C4', 0)
    c.flat(rect_d(-4, 130, 758, 900), c.pat('grid', '#D5C9A6'), 0.9)
    c.glow(420, 280, 520, GOLD, 0.45)
    c.rect(-4, 110, 758, 30, DWOOD, 4)
    for i in range(8):
        c.rect(i * 100 + 20, -4, 40, 116, WOOD, 3, shade=(rect_d(i * 100 + 46, 0, 14, 116), shade_of(WOOD)))
    # the window with the wind chime's nail
    c.rect(496, 220, 234, 560, WOOD, 4)
    c.sky(508, 232, 210, 540, NIGHT, AI)
    c.flat(circ_d(680, 300, 18), MOON)
    c.glow(680, 300, 70, MOON, 0.35)
    for x, y in ((560, 620), (600, 650), (650, 610), (700, 660)):
        c.glow(x, y, 18, GOLD, 0.8)
    c.poly([(508, 700), (560, 660), (640, 690), (718, 650), (718, 772), (508, 772)], NIGHT, 0)
    c.line([(613, 232), (613, 772)], WOOD, 6)
    c.line([(508, 500), (718, 500)], WOOD, 6)
    c.rect(500, 212, 226, 26, BAMBOO, 3, r=10, pat=('hboards', shade_of(BAMBOO)), pop=0.6)  # rolled blind
    c.line([(600, 238), (600, 268)], KEY, 2)
    c.rect(594, 266, 12, 10, IRON, 2)  # the nail
    c.rect(490, 772, 246, 14, WOOD, 3)  # sill
    # the fridge
    c.rect(50, 336, 200, 666, '#F1E6C8', 4, r=14, sh=True, shade=(rect_d(210, 330, 50, 680), PAPER))
    c.line([(54, 820), (246, 820)], KEY, 4)
    c.rect(226, 380, 12, 120, IRON, 2.5, r=5)
    c.rect(70, 838, 160, 14, IRON, 2.5, r=6)  # freezer handle
    c.flat(rect_d(66, 870, 168, 110), '#DCE6F0', 0.5)
    for k in range(5):
        c.line([(80 + k * 34, 880), (96 + k * 34, 960)], MOON, 2, 0.8)
    for cy, kind, n in ((460, 'lemon', '1'), (510, 'peach', '2'), (560, 'grape', '3'), (610, 'melon', '4')):
        fruit(c, kind, 130, cy, 16)
        c.raw('<text x="178" y="%d" font-family="DejaVu Sans" font-weight="bold" font-size="26" fill="%s" transform="rotate(-6 178 %d)">%s</text>' % (cy + 9, VERM, cy, n))
    c.rect(80, 680, 60, 44, WASHI, 2)  # a child's drawing
    c.circ(98, 700, 8, RED, 1.5)
    c.line([(112, 712), (130, 692)], HYDR, 2)
    cupboard(c, open_)
    # the counter
    c.poly([(250, 752), (754, 752), (754, 812), (250, 812)], '#E8DDBE', 4)
    c.rect(250, 810, 504, 20, WOOD, 4)
    c.rect(256, 828, 498, 250, WOOD, 4, pat=('boards', DWOOD), pop=0.3, shade=(rect_d(256, 1040, 500, 40), shade_of(WOOD)))
    for k in range(2):
        c.rect(270, 846 + k * 110, 190, 96, '#9A6848', 3)
        c.rect(345, 886 + k * 110, 40, 12, IRON, 2, r=4)
    c.rect(482, 836, 236, 236, '#9A6848', 4)
    c.line([(600, 836), (600, 1072)], KEY, 4)
    c.rect(586, 930, 8, 40, IRON, 2, r=3)
    c.rect(606, 930, 8, 40, IRON, 2, r=3)
    c.rect(520, 980, 160, 40, '#E9E2CF', 2.5, r=6)  # the child lock's row of buttons
    for i, col in enumerate(('#F6A98C', FGOLD, MATCHA, VIOLET)):
        c.circ(540 + i * 40, 1000, 12, col, 2)
    # sink and tap
    c.poly([(510, 758), (720, 758), (712, 800), (518, 800)], STONE_L, 3)
    c.poly([(526, 764), (704, 764), (698, 792), (532, 792)], STONE, 2.5)
    c.rect(660, 724, 10, 40, IRON, 2.5)
    c.rect(630, 720, 40, 10, IRON, 2.5, r=4)
    # the basket of corn, eggplant, watermelon
    c.shadow(ell_d(420, 760, 96, 12))
    c.shape(smooth_d([(344, 690), (516, 690), (500, 752), (360, 752)]), BAMBOO, 3, pat=('grid', shade_of(BAMBOO, 0.7)), pop=0.5)
    c.ell(382, 690, 26, 14, FGOLD, 2.5, shade=(rect_d(382, 680, 40, 30), GOLD))
    c.poly([(360, 684), (372, 668), (384, 688)], MATCHA, 2)
    c.ell(432, 682, 26, 18, VIOLET, 2.5, shade=(rect_d(432, 676, 40, 30), shade_of(VIOLET)))
    c.poly([(452, 670), (464, 660), (466, 676)], MOSS, 2)
    c.circ(484, 680, 22, MOSS, 2.5)
    for k in (-10, 0, 10):
        c.line([(484 + k, 660), (484 + k * 1.2, 700)], '#2F4526', 2.5)
    c.line([(344, 706), (516, 706)], shade_of(BAMBOO, 0.7), 3)
    # kettle on a little gas ring
    c.rect(280, 730, 50, 22, IRON, 3, r=4)
    c.shape(smooth_d([(282, 730), (286, 700), (306, 692), (326, 700), (330, 730)]), '#6E9AA8', 3)
    c.line([(290, 700), (306, 684), (322, 700)], KEY, 3)
    # the warm light: a pendant lamp under a bamboo shade
    c.line([(420, 140), (420, 190)], KEY, 2.5)
    c.glow(420, 230, 260, GOLD, 0.65)
    c.poly([(380, 222), (460, 222), (440, 190), (400, 190)], BAMBOO, 3, pat=('grid', shade_of(BAMBOO, 0.7)), pop=0.5)
    c.circ(420, 232, 12, FGOLD, 0)
    # floor: wooden boards
    c.rect(-4, 1078, 758, 270, DWOOD, 4)
    for k in range(6):
        c.line([(-4, 1100 + k * 40), (754, 1100 + k * 40)], LACQ, 2)
    c.rect(-4, 1002, 256, 80, '#D8CCA8', 0)
    c.rect(-4, 1060, 260, 22, WOOD, 3)
    c.flat(rect_d(-4, 1190, 758, 150), NIGHT, 0.3)
    vignette(c, 0.5, 420, 450)
    return c


def gen():
    draw(False).write('s04', ROOM, note='the kitchen, the chime nail empty')
    draw(True).write('s04_cupboard_open', piece_view(200, 1080, 260, 150), note='the top cupboard hanging open')


if __name__ == '__main__':
    gen()
