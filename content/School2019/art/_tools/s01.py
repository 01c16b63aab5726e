"""s01: the corridor in emergency light, and its close-ups (my locker, the vending machine)."""
from common import *

VP = (322, 520)             # the corridor's vanishing point (SVG space)
FLOOR = '#34405E'
LAB_DOOR = [(15, 504), (185, 512), (185, 700), (15, 924)]
LOCKERS = [(570, 510), (740, 504), (740, 938), (570, 768)]
STAFF_DOOR = [(475, 474), (565, 447), (565, 754), (475, 673)]


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def quad_pt(q, u, v):
    """A point of a quad (tl, tr, br, bl) at u across, v down."""
    top = lerp(q[0], q[1], u)
    bot = lerp(q[3], q[2], u)
    return lerp(top, bot, v)


def sub(q, u0, v0, u1, v1):
    return [quad_pt(q, u0, v0), quad_pt(q, u1, v0), quad_pt(q, u1, v1), quad_pt(q, u0, v1)]


def shell(c):
    c.fillrect(0, 0, 750, 1334, DUSK)
    # ceiling, walls, end wall, floor
    c.shape([(0, 0), (750, 0), (750, 115), (470, 380), (200, 380), (0, 150)], '#2C365A', line=3, wob=0)
    c.shape([(0, 150), (200, 380), (200, 680), (0, 942)], DUSK, line=3, wob=0, shade=('b', .3))
    c.shape([(750, 115), (470, 380), (470, 670), (750, 938)], '#34406C', line=3, wob=0, shade=('all', 1))
    c.shape(rect(200, 380, 270, 300), VIOLET, line=3, wob=0, shade=('b', .25))
    c.shape([(0, 942), (200, 680), (470, 670), (750, 938), (760, 1344), (-10, 1344)], FLOOR, line=3, wob=0)
    # the teal dado along both walls and the end wall
    c.flat([(0, 760), (200, 596), (200, 680), (0, 942)], TEAL, op=0.55)
    c.flat([(470, 600), (750, 760), (750, 938), (470, 670)], TEAL, op=0.45)
    c.line([(0, 760), (200, 596)], 2, wob=0)
    c.line([(470, 600), (750, 760)], 2, wob=0)
    # floor tiles converging on the end
    for i in range(-6, 13):
        x = 200 + i * 30
        far = (min(max(x, 200), 470), 675)
        near = (VP[0] + (x - VP[0]) * 4.2, 1334)
        c.line([far, near], 1.4, INK, wob=0, op=0.35)
    y = 690
    step = 12
    while y < 1334:
        c.line([(0, y), (750, y)], 1.4, INK, wob=0, op=0.3)
        step *= 1.35
        y += step
    c.dotted([(0, 1000), (750, 1000), (750, 1344), (0, 1344)], 0.2)
    # ceiling lights, off
    for t in (0.25, 0.5, 0.75):
        yy = 380 - (380 - 10) * t * 1.15
        w = 40 + 220 * t
        c.shape(rect(335 - w / 2, yy, w, 8 + 10 * t), '#8A93AE', line=2, wob=0)


def exit_signs(c):
    exit_sign(c, 240, 395, 46, 22)
    exit_sign(c, 660, 180, 70, 34)
    # their green on the floor
    c.glow(375, 700, 150, 26, LEAF, 0.35)
    c.glow(600, 980, 180, 60, LEAF, 0.18)


def drawings(c):
    for i, (kind, col) in enumerate(((0, BRICK), (1, None), (2, YELLOW))):
        x = 22 + i * 54
        top = 150 + 1.15 * x + 70
        notice(c, x, top, 44, 56, col or DUSK, ang=(i - 1) * 4, kind=kind)
    for i, (kind, col) in enumerate(((2, TEALL), (0, LEAF), (1, None))):
        x = 590 + i * 52
        top = 115 + (470 - x) * -0.95 + 250
        notice(c, x, top - i * 30 - 110, 44, 56, col or DUSK, ang=(1 - i) * 4, kind=kind)


def lab_door(c):
    q = LAB_DOOR
    c.shape(q, WOODSH, line=3, wob=0)
    d = sub(q, 0.08, 0.03, 0.92, 1.0)
    c.shape(d, WOOD, line=2.5, wob=0, shade=('r', .3), rim=True)
    pane = sub(d, 0.2, 0.08, 0.8, 0.45)
    c.shape(pane, '#222C3E', line=2.5, wob=0)
    cx, cy = quad_pt(d, 0.5, 0.26)
    picto(c, 5, cx, cy, 64, PAPER, 4)
    c.shape(sub(d, 0.78, 0.55, 0.9, 0.62), YELLOW, line=2, wob=0)
    c.shape(sub(d, 0.1, 0.93, 0.9, 0.985), STEEL, line=1.5, wob=0)


def lab_doorway(c):
    q = LAB_DOOR
    c.shape(q, WOODSH, line=3, wob=0)
    d = sub(q, 0.08, 0.03, 0.92, 1.0)
    c.shape(d, '#4E5E7E', line=2.5, wob=0)
    # the lab's blue-grey dusk: tiles, a bench edge, a window's violet
    for v in (0.2, 0.35, 0.5):
        c.line([quad_pt(d, 0, v), quad_pt(d, 1, v)], 1.2, TEALL, wob=0, op=0.45)
    for u in (0.25, 0.5, 0.75):
        c.line([quad_pt(d, u, 0), quad_pt(d, u, 0.62)], 1.2, TEALL, wob=0, op=0.45)
    c.shape(sub(d, 0.45, 0.12, 0.95, 0.4), VIOLET, line=2, wob=0)
    c.flat(sub(d, 0.45, 0.3, 0.95, 0.4), APRICOT, op=0.6)
    c.shape(sub(d, 0.0, 0.62, 1.0, 0.7), BOARDD, line=2, wob=0)
    c.shape(sub(d, 0.05, 0.7, 0.95, 1.0), '#2E3850', line=2, wob=0, shade=('all', 1))
    c.flat(sub(d, 0.1, 0.1, 0.3, 0.6), PAPER, op=0.08)
    # the door leaf swung into the lab
    c.shape([quad_pt(d, 0, 0), quad_pt(d, 0.14, 0.04), quad_pt(d, 0.14, 0.96), quad_pt(d, 0, 1)], WOOD, line=2, wob=0)


def vending_machine(c):
    # x 210..310, SVG 444..644 (plus its dark plinth to the floor)
    c.glow(260, 540, 90, 120, BRICK, 0.35)
    c.shape(rect(214, 640, 96, 38), INK, line=2, wob=0)
    c.shape(rect(210, 444, 100, 200), BRICK, line=3, wob=0, shade=('r', .3), rim=True)
    c.shape(rect(220, 456, 60, 130), '#2A2230', line=2, wob=0)
    for r in range(4):
        for k in range(3):
            col = (YELLOW, TEALL, '#8C5A32')[r % 3] if r < 3 else WOODSH
            c.shape(rect(226 + k * 18, 464 + r * 31, 12, 24), col, line=1.2, wob=0)
    c.glow(250, 520, 40, 70, LAMP, 0.25)
    c.shape(rect(286, 470, 16, 12), '#7A1F1F', line=1.5, wob=0)
    c.shape(rect(288, 496, 12, 30), INK, line=1.2, wob=0)
    c.shape(rect(224, 598, 56, 26), INK, line=2, wob=0)
    c.shape(star(294, 560, 7), YELLOW, line=1.2, wob=0)


def keypad(c):
    # the plate x 190..330, SVG 684..864, on a short post; windows at x 208..313, y 754; OK at 260,834
    c.shape(rect(252, 860, 16, 110), STEELD, line=2.5, wob=0, shade=('r', .4))
    c.shape(ell(260, 972, 34, 9), STEELD, line=2.5, wob=0)
    c.castsh(rect(190, 684, 140, 180), 8, 6)
    c.shape(rrect(190, 684, 140, 180, 8), STEEL, line=3, wob=0, shade=('r', .3), rim=True)
    # the thermometer sticker on top
    c.shape(rrect(236, 690, 48, 40, 6), PAPER, line=2, wob=0)
    c.shape(rrect(256, 694, 8, 26, 4), PAPER, line=1.8, wob=0)
    c.shape(ell(260, 722, 6), RED, line=1.8, wob=0)
    c.flat(rect(258, 704, 4, 14), RED, slip=False)
    for t in range(4):
        c.line([(266, 698 + t * 6), (272, 698 + t * 6)], 1.3, wob=0)
    for x in (208, 243, 278, 313):
        c.shape(rrect(x - 16, 730, 32, 48, 5), '#142018', line=2.2, wob=0)
        c.glow(x, 754, 20, 26, LEAF, 0.3)
    c.shape(rrect(210, 812, 100, 44, 10), LEAF, line=2.5, wob=0, shade=('b', .35))
    c.text(260, 845, 'OK', 26, PAPER)


def garden_door(c, open_=False):
    # x 315..465, SVG 444..704: the glass double door, the leaf pictogram above (SVG 414)
    c.shape(rrect(298, 396, 34, 30, 4), LEAF, line=2, wob=0)
    c.glow(315, 411, 40, 30, LEAF, 0.5)
    leaf_picto(c, 315, 411, 0.7, PAPER, 3)
    c.shape(rect(315, 444, 150, 236), '#3A3350', line=3, wob=0)
    garden_view(c, 323, 452, 134, 228, lit=open_)
    if not open_:
        for x0 in (323, 390):
            c.shape(rect(x0, 452, 67, 228), None, line=6, lc='#4A4F6A', wob=0)
            c.shape(rect(x0, 452, 67, 228), None, line=2, wob=0)
            c.flat([(x0 + 10, 470), (x0 + 22, 470), (x0 + 8, 560), (x0 + 4, 560)], PAPER, op=0.35, slip=False)
        c.shape(rect(380, 560, 6, 30), STEEL, line=1.5, wob=0)
        c.shape(rect(394, 560, 6, 30), STEEL, line=1.5, wob=0)
    else:
        c.shape([(315, 444), (333, 452), (333, 672), (315, 690)], '#4A4F6A', line=2, wob=0)
        c.shape([(465, 444), (447, 452), (447, 672), (465, 690)], '#4A4F6A', line=2, wob=0)
    # the doormat in front
    c.shape([(318, 680), (462, 680), (470, 704), (310, 704)], BRICK, line=2.5, wob=0, shade=('all', 1))


def garden_view(c, x, y, w, h, lit=False):
    c.flat(rect(x, y, w, h), VIOLET, slip=False)
    c.flat(rect(x, y + h * 0.42, w, h * 0.18), APRICOT, op=0.55, slip=False)
    c.flat(rect(x, y + h * 0.55, w, h * 0.45), '#2D3A5C', slip=False)
    c.flat([(x, y + h * 0.55), (x + w * 0.2, y + h * 0.45), (x + w * 0.45, y + h * 0.52), (x + w * 0.7, y + h * 0.44), (x + w, y + h * 0.5), (x + w, y + h * 0.6), (x, y + h * 0.6)], '#283452', slip=False)
    # the brick wall and the lamp at the back right
    c.flat(rect(x, y + h * 0.58, w, h * 0.1), BRICK, op=0.7, slip=False)
    lx = x + w * 0.78
    c.line([(lx, y + h * 0.62), (lx, y + h * 0.3)], 3, wob=0)
    c.glow(lx, y + h * 0.3, 34 if lit else 22, 34 if lit else 22, LAMP, 0.8 if lit else 0.5)
    c.flat(ell(lx, y + h * 0.3, 5), LAMP, slip=False)
    if lit:
        c.flat([(x + w * 0.3, y + h), (x + w * 0.5, y + h * 0.68), (x + w * 0.9, y + h * 0.68), (x + w, y + h)], LAMP, op=0.18, slip=False)
    for k in range(3):
        c.flat(ell(x + w * (0.2 + k * 0.3), y + h * 0.1 + k * 9, 1.6), LAMP, slip=False)


def staff_door(c, open_=False):
    q = STAFF_DOOR
    c.shape(q, WOODSH, line=3, wob=0)
    d = sub(q, 0.08, 0.03, 0.92, 1.0)
    if not open_:
        c.shape(d, WOOD, line=2.5, wob=0, shade=('all', 1))
        sign = sub(d, 0.2, 0.12, 0.8, 0.26)
        c.shape(sign, PAPER, line=2, wob=0)
        cx, cy = quad_pt(d, 0.48, 0.19)
        mug_picto(c, cx, cy, 0.8, INK, 3)
        c.shape(sub(d, 0.08, 0.52, 0.22, 0.58), YELLOW, line=2, wob=0)
    else:
        c.shape(d, '#6B4A3A', line=2.5, wob=0)
        cx, cy = quad_pt(d, 0.55, 0.4)
        c.glow(cx, cy, 70, 110, LAMP, 0.8)
        c.shape(sub(d, 0.25, 0.55, 0.9, 0.62), WOOD, line=2, wob=0)
        c.shape(sub(d, 0.45, 0.36, 0.65, 0.52), YELLOW, line=1.5, wob=0)
        c.flat(sub(d, 0.0, 0.7, 1, 1), APRICOT, op=0.35)
        c.shape([quad_pt(d, 0.86, 0), quad_pt(d, 1, 0.0), quad_pt(d, 1, 1), quad_pt(d, 0.86, 0.97)], WOOD, line=2, wob=0)


def lockers(c):
    q = LOCKERS
    c.shape(q, TEAL, line=3, wob=0, shade=('r', .25))
    n = 4
    for i in range(n):
        u0, u1 = i / n, (i + 1) / n
        dq = sub(q, u0 + 0.01, 0.02, u1 - 0.01, 0.98)
        c.shape(dq, TEAL, line=2.5, wob=0, shade=('b', .2))
        for k in range(4):
            v = 0.06 + k * 0.035
            c.line([quad_pt(dq, 0.25, v), quad_pt(dq, 0.75, v)], 2, INK, wob=0, op=0.8)
        c.shape(sub(dq, 0.7, 0.45, 0.85, 0.55), STEELD, line=1.5, wob=0)
        c.shape(sub(dq, 0.2, 0.7, 0.8, 0.78), PAPER, line=1.2, wob=0, op=0.8)
    # the star sticker on mine (the third door)
    cx, cy = quad_pt(sub(q, 0.5, 0, 0.75, 1), 0.5, 0.3)
    c.shape(star(cx, cy, 16), YELLOW, line=2, wob=0)
    c.flat([quad_pt(q, 0, 1), quad_pt(q, 1, 1), (750, 960), (560, 790)], INK, op=0.3)  # their shadow on the floor


def corridor(c):
    shell(c)
    drawings(c)
    exit_signs(c)
    vending_machine(c)
    garden_door(c)
    staff_door(c)
    lab_door(c)
    lockers(c)
    keypad(c)
    # a mop bucket by the lockers, a forgotten PE bag, the exit signs' green on the wet floor
    c.shape([(560, 1010), (640, 1010), (632, 1090), (568, 1090)], YELLOW, line=3, wob=0, shade=('r', .35), rim=True)
    c.shape(ell(600, 1010, 40, 10), '#5A6A80', line=2.5, wob=0)
    c.line([(612, 1008), (660, 860)], 5, WOOD, wob=0)
    c.shape([(640, 860), (680, 850), (690, 880), (650, 890)], '#D9D2C0', line=2, wob=0)
    c.flat(ell(340, 1140, 160, 22), LEAF, op=0.12)
    c.shape(rrect(430, 940, 70, 40, 12), RED, line=2.5, wob=0, shade=('r', .35))
    c.line([(444, 940), (465, 918), (486, 940)], 2.5, wob=0, smooth=True)


# ------------------------------------------------------------------ close-ups

LOCKER_WIN = (270, 340, 410, 480)


def locker_inside(c):
    c.fillrect(40, 300, 680, 850, TEAL)
    c.shape(rect(165, 384, 420, 700), '#1F3A44', line=3, wob=0)
    c.shape(rect(180, 400, 390, 680), '#2A4F5A', line=2, wob=0, shade=('r', .3))
    c.shape(rect(180, 640, 390, 14), STEELD, line=2, wob=0)
    c.shape(rect(180, 960, 390, 14), STEELD, line=2, wob=0)
    # my PE bag on the shelf, a lunch box, stickers on the inside
    c.shape([(230, 640), (250, 520), (360, 510), (390, 640)], DUSK, line=2.5, wob=0, shade=('r', .35))
    c.line([(260, 520), (300, 460), (340, 516)], 3, smooth=True, wob=0)
    c.shape(star(300, 580, 14), YELLOW, line=2, wob=0)
    c.shape(rrect(420, 580, 120, 60, 10), RED, line=2.5, wob=0, shade=('r', .3))
    c.shape(rect(420, 596, 120, 8), PAPER, line=1.5, wob=0)
    for x, y, col in ((200, 420, YELLOW), (520, 430, LEAF), (540, 700, APRICOT)):
        c.shape(ell(x, y, 14), col, line=2, wob=0)
    # the purse on the bottom shelf (375,430 -> SVG 904)
    c.castsh(rrect(310, 880, 130, 80, 18), 8, 4)
    c.shape(rrect(310, 880, 130, 80, 18), '#E8A0A0', line=2.5, wob=0, shade=('r', .3))
    c.line([(316, 900), (434, 900)], 2, wob=0, dash='4 5')
    c.shape(ell(375, 880, 8), YELLOW, line=2, wob=0)
    c.shape(rrect(220, 990, 140, 70, 10), APRICOT, line=2.5, wob=0)  # trainers
    c.shape(rrect(380, 1000, 150, 60, 10), APRICOT, line=2.5, wob=0, shade=('r', .3))
    c.dotted(rect(40, 300, 680, 850), 0.2)
    c.shape(rect(165, 384, 420, 700), None, line=3, wob=0)


def locker_door(c):
    # 375,600 420x700 -> x 165..585, SVG 384..1084
    c.castsh(rect(165, 384, 420, 700), 10, 6)
    c.shape(rrect(165, 384, 420, 700, 8), TEAL, line=3, wob=0, shade=('r', .25), rim=True)
    for k in range(6):
        y = 430 + k * 22
        c.shape(rrect(265, y, 220, 9, 4), '#1F3A44', line=1.6, wob=0)
    c.shape(star(470, 620, 30), YELLOW, line=2.5, wob=0, shade=('r', .3))
    # the band of four number windows (SVG 774) with a white shape under each (SVG 844)
    c.shape(rrect(220, 720, 310, 150, 10), STEELD, line=2.5, wob=0, shade=('b', .3))
    for x in LOCKER_WIN:
        digit_window(c, x, 774, 56, 76)
    shapes = ('circ', 'tri', 'star', 'sq')
    for x, s in zip(LOCKER_WIN, shapes):
        y = 844
        if s == 'circ':
            c.shape(ell(x, y, 13), PAPER, line=2, wob=0)
        elif s == 'tri':
            c.shape([(x, y - 15), (x + 15, y + 12), (x - 15, y + 12)], PAPER, line=2, wob=0)
        elif s == 'star':
            c.shape(star(x, y, 16), PAPER, line=2, wob=0)
        else:
            c.shape(rect(x - 12, y - 12, 24, 24), PAPER, line=2, wob=0)
    for k in range(4):
        y = 930 + k * 22
        c.shape(rrect(265, y, 220, 9, 4), '#1F3A44', line=1.6, wob=0)
    c.shape(rect(195, 900, 16, 60), STEEL, line=2, wob=0)


def coin_piece(c):
    # 375,430 80x80 -> SVG 864..944
    c.castsh(ell(375, 904, 34), 4, 4)
    c.shape(ell(375, 904, 34), STEEL, line=2.5, wob=0, shade=('r', .35))
    c.shape(ell(375, 904, 25), None, line=1.6, wob=0)
    c.shape(star(375, 904, 14), PAPER, line=1.5, wob=0)
    c.flat([(352, 890), (358, 884), (364, 890)], PAPER, op=0.8, slip=False)


def vending_front(c):
    c.fillrect(40, 300, 680, 850, BRICK)
    c.shape(rect(60, 330, 630, 800), BRICK, line=3, wob=0, shade=('r', .12), rim=True)
    # the glass (x 110..490, design y 510..930 -> SVG 404..824) with rows of drinks
    c.shape(rrect(104, 398, 392, 432, 10), INK, line=3, wob=0)
    c.shape(rect(110, 404, 380, 420), '#2A2230', line=2, wob=0)
    c.glow(300, 520, 200, 140, LAMP, 0.25)
    rows = [(YELLOW, 'can'), (TEALL, 'can'), (APRICOT, 'can'), (WOODSH, 'bottle')]
    for r, (col, kind) in enumerate(rows):
        y = 420 + r * 100
        c.shape(rect(116, y + 84, 368, 8), STEELD, line=1.5, wob=0)
        for k in range(6):
            x = 140 + k * 60
            if kind == 'can':
                c.shape(rrect(x - 18, y + 20, 36, 64, 6), col, line=2, wob=0, shade=('r', .35))
                c.shape(star(x, y + 52, 7), PAPER, line=1, wob=0)
            else:
                c.shape([(x - 6, y + 8), (x + 6, y + 8), (x + 6, y + 28), (x + 16, y + 42), (x + 16, y + 84), (x - 16, y + 84), (x - 16, y + 42), (x - 6, y + 28)],
                        col, line=2, wob=0, shade=('r', .35))
                c.shape(rect(x - 16, y + 54, 32, 16), YELLOW, line=1.5, wob=0)
                c.shape(rect(x - 8, y + 2, 16, 7), YELLOW, line=1.5, wob=0)
            c.shape(rrect(x - 16, y + 93, 32, 6, 2), PAPER, line=1, wob=0)
    c.flat([(130, 410), (160, 410), (120, 600), (112, 600)], PAPER, op=0.12, slip=False)
    # the right column: prize sticker (580,860 -> SVG 474), coin slot (580,700 -> 634),
    # display (580,580 -> 754), OK key (580,520 -> 814)
    c.shape(rrect(512, 398, 140, 532, 10), '#8E3F2E', line=2.5, wob=0, shade=('r', .3))
    c.shape(rrect(510, 416, 140, 116, 10), PAPER, line=2.5, wob=0)
    c.shape(ell(545, 474, 22), YELLOW, line=2, wob=0)
    for a in range(0, 360, 30):
        r = math.radians(a)
        c.line([(545 + 22 * math.cos(r), 474 + 22 * math.sin(r)), (545 + 27 * math.cos(r), 474 + 27 * math.sin(r))], 2, wob=0)
    c.shape(star(545, 474, 11), RED, line=1.2, wob=0)
    c.line([(572, 474), (596, 474)], 2.5, RED, wob=0)
    c.line([(590, 467), (597, 474), (590, 481)], 2.5, RED, wob=0)
    c.shape(rect(604, 462, 34, 28), RED, line=2, wob=0)
    c.line([(621, 462), (621, 490)], 2, YELLOW, wob=0)
    c.line([(604, 474), (638, 474)], 2, YELLOW, wob=0)
    c.shape(rrect(530, 584, 100, 100, 12), STEEL, line=2.5, wob=0, shade=('r', .3))
    c.shape(rrect(574, 604, 12, 60, 5), INK, line=2, wob=0)
    c.shape(rrect(490, 719, 180, 70, 8), INK, line=2.5, wob=0)
    for x in (520, 580, 640):
        c.shape(rrect(x - 22, 724, 44, 60, 4), '#3A0F0F', line=1.5, wob=0)
        c.glow(x, 754, 28, 34, RED, 0.25)
    c.shape(rrect(530, 792, 100, 44, 10), STEEL, line=2.5, wob=0, shade=('b', .35))
    c.text(580, 824, 'OK', 26, INK)
    # the delivery flap, open and empty (330,320 -> SVG 1014)
    c.shape(rrect(150, 920, 360, 180, 12), '#8E3F2E', line=3, wob=0)
    c.shape(rect(170, 950, 320, 130), INK, line=2.5, wob=0)
    c.shape([(170, 950), (490, 950), (470, 980), (190, 980)], STEELD, line=2, wob=0, shade=('b', .3))
    c.dotted(rect(170, 980, 320, 100), 0.5)


def bottle_piece(c):
    # 330,330 90x150 -> SVG 929..1079: the ginger beer lying in the flap (tilted)
    def body(c2):
        x, y = 330, 1004
        pts = [(x - 8, y - 70), (x + 8, y - 70), (x + 8, y - 44), (x + 22, y - 24), (x + 22, y + 64), (x - 22, y + 64), (x - 22, y - 24), (x - 8, y - 44)]
        pts = rot(pts, x, y, 24)
        c2.castsh(pts, 5, 4)
        c2.shape(pts, WOODSH, line=2.5, wob=0, shade=('r', .35))
        c2.shape(rot(rect(x - 22, y + 4, 44, 26), x, y, 24), YELLOW, line=2, wob=0)
        c2.shape(rot(rect(x - 10, y - 78, 20, 10), x, y, 24), YELLOW, line=2, wob=0)
        c2.flat(rot([(x - 14, y - 20), (x - 9, y - 20), (x - 9, y + 50), (x - 14, y + 50)], x, y, 24), PAPER, op=0.4, slip=False)
    body(c)


def torch_piece(c):
    # 330,320 130x80 -> SVG 974..1054: the little yellow torch on its key ring
    c.castsh(rrect(290, 1000, 90, 34, 10), 5, 4)
    c.shape(ell(282, 1016, 14), None, line=3.5, lc=STEEL, wob=0)
    c.shape(ell(282, 1016, 14), None, line=1.4, wob=0)
    c.shape(rrect(294, 1002, 72, 30, 10), YELLOW, line=2.5, wob=0, shade=('b', .35))
    c.shape(rrect(360, 996, 26, 42, 6), YELLOW, line=2.5, wob=0, shade=('r', .35))
    c.shape(ell(386, 1017, 6, 16), LAMP, line=2, wob=0)
    c.shape(rrect(322, 1008, 14, 8, 3), RED, line=1.5, wob=0)


def gen():
    room('s01', corridor, 's01: the corridor in green emergency light, all doors closed')
    piece('s01_lab_open', 100, 620, 170, 420, lambda c: (shell(c), lab_doorway(c)), 's01_lab_open: the lab door open, the lab in blue-grey dusk')
    piece('s01_garden_open', 390, 760, 150, 260, lambda c: (shell(c), garden_door(c, True)), 's01_garden_open: both glass leaves open, the garden and its lamp')
    piece('s01_staff_open', 520, 720, 90, 280, lambda c: (shell(c), staff_door(c, True)), 's01_staff_open: the staff room door open, a warm lamp inside')
    closeup('s01_p01', locker_inside, 's01_p01: inside my locker, the purse on the bottom shelf')
    cpiece('s01_p01_door', 375, 600, 420, 700, locker_door, 's01_p01_door: my locker door, four number windows over four shapes')
    cpiece('s01_p01_coin', 375, 430, 80, 80, coin_piece, 's01_p01_coin: the big silver coin')
    closeup('s01_p02', vending_front, "s01_p02: the vending machine's front, the flap open and empty")
    cpiece('s01_p02_bottle', 330, 330, 90, 150, bottle_piece, 's01_p02_bottle: the ginger beer in the flap')
    cpiece('s01_p02_torch', 330, 320, 130, 80, torch_piece, 's01_p02_torch: the yellow torch key ring in the flap')
