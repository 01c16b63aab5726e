"""s00: classroom 5B at dusk, and its close-ups (the teacher's desk, the door, my two homework pages)."""
from common import *

WALL, WALLD = '#4A5A8C', DUSK  # the back wall in dusk blue; nearer walls darker


def room_shell(c):
    # ceiling strip under the item bar, the high windows above the blackboard
    c.fillrect(0, 0, 750, 1334, DUSK)
    c.shape(rect(-10, -10, 770, 180), VIOLET, line=3, wob=0)
    c.shape(rect(150, 160, 440, 620), WALL, shade=('r', .25), line=0, wob=0)
    # the transom windows: the sky at dusk
    for i in range(4):
        x = 176 + i * 104
        c.shape(rect(x, 166, 92, 40), VIOLET, line=2.5, wob=0)
        c.flat(rect(x, 190, 92, 16), APRICOT, op=0.85)
        c.flat(rect(x, 200, 92, 6), YELLOW, op=0.7)
        c.line([(x + 46, 166), (x + 46, 206)], 2, wob=0)
    # light shafts from the windows on the left, falling down and to the right
    c.flat([(0, 160), (150, 160), (520, 780), (250, 780)], APRICOT, op=0.10, slip=False)
    c.flat([(0, 330), (80, 330), (330, 800), (170, 800)], APRICOT, op=0.08, slip=False)
    # floor
    c.shape([(150, 780), (590, 780), (750, 930), (750, 1344), (0, 1344), (0, 860)], '#6B5B7B', line=3, wob=0)
    for i in range(12):
        x0 = 150 + i * 40
        c.line([(x0, 780), (375 + (x0 - 375) * 3.2, 1334)], 1.5, INK, wob=0, op=0.35)
    for y in (820, 880, 970, 1100, 1260):
        c.line([(0, y), (750, y)], 1.5, INK, wob=0, op=0.25)
    c.dotted([(0, 1040), (750, 1040), (750, 1344), (0, 1344)], 0.18)
    c.flat([(60, 1000), (330, 880), (520, 1000), (300, 1150)], APRICOT, op=0.12, slip=False)
    # left near wall (poster, cupboard) and right near wall (clock, door)
    c.shape([(-10, 160), (158, 160), (158, 860), (-10, 860)], WALLD, shade=('b', .25), line=3, wob=0, rim=True)
    c.shape([(584, 160), (760, 160), (760, 930), (584, 930)], WALLD, shade=('r', .5), line=3, wob=0)
    c.shape(rect(-10, 840, 170, 22), WOODSH, line=2.5, wob=0)
    c.shape(rect(584, 914, 176, 18), WOODSH, line=2.5, wob=0)
    c.shape(rect(150, 764, 440, 18), WOODSH, line=2.5, wob=0)
    c.dotted(rect(150, 160, 12, 620), 0.5)
    c.dotted(rect(572, 160, 14, 620), 0.5)


TT = [[0, 1, 3, 5], [4, 0, 1, 2], [1, 3, 0, 4], [2, 5, 1, 0], [5, 1, 4, 2]]  # five days x four lessons; today = the last


def blackboard(c):
    x0, y0, x1, y1 = 160, 214, 640, 454
    c.castsh(rect(x0, y0, x1 - x0, y1 - y0), 8, 8)
    c.shape(rrect(x0, y0, x1 - x0, y1 - y0, 6), WOOD, line=3, wob=0, rim=True)
    c.shape(rect(x0 + 14, y0 + 14, x1 - x0 - 28, y1 - y0 - 36), BOARD, shade=('r', .3), line=2.5, wob=0)
    # chalk dust smears
    c.flat([(190, 400), (300, 380), (320, 410), (200, 420)], CHALK, op=0.08, slip=False)
    # the timetable grid: five columns, four rows
    gx0, gy0, cw, rh = 200, 250, 80, 42
    for i in range(6):
        c.line([(gx0 + i * cw, gy0 - 14), (gx0 + i * cw, gy0 + 4 * rh)], 2, CHALK, wob=0.8, op=0.75)
    for j in range(5):
        c.line([(gx0 - 10, gy0 + j * rh), (gx0 + 5 * cw + 6, gy0 + j * rh)], 2, CHALK, wob=0.8, op=0.75)
    for i, col in enumerate(TT):
        c.flat(ell(gx0 + i * cw + cw / 2, gy0 - 7, 4 + i, 3), CHALK, op=0.7, slip=False)  # day dots: 1..5
        for j, kind in enumerate(col):
            picto(c, kind, gx0 + i * cw + cw / 2, gy0 + j * rh + rh / 2, 30, CHALK, 2.6)
    # today circled in chalk
    cx = gx0 + 4 * cw + cw / 2
    c.line([(cx + 30, gy0 - 20)] + [(cx + 44 * math.sin(t / 20 * 2.1 * math.pi), gy0 + 2 * rh + (2 * rh + 26) * -math.cos(t / 20 * 2.1 * math.pi)) for t in range(21)],
           3.5, CHALK, smooth=True, wob=0)
    # a chalk smiley and a star in the corner
    c.shape(star(600, 420, 10), None, line=2, lc=CHALK, wob=0)
    # the ledge
    c.shape(rect(x0 - 8, y1 - 8, x1 - x0 + 16, 14), WOOD, shade=('b', .4), line=2.5, wob=0)
    for x in (250, 262, 520):
        c.shape(rect(x, y1 - 14, 9, 6), CHALK, line=1.5, wob=0)


def pointer(c):
    # 330,872 220x24 -> x 220..440, SVG y 450..474
    c.castsh([(226, 466), (440, 458), (440, 464), (226, 472)], 4, 6)
    c.shape([(222, 460), (420, 452), (420, 466), (222, 470)], WOOD, shade=('b', .45), line=2.5, wob=0, rim=True)
    c.shape([(420, 451), (437, 452), (437, 467), (420, 467)], RED, line=2.5, wob=0)


def seasons_poster(c):
    x0, y0, w, h = 15, 274, 130, 240
    c.castsh(rect(x0, y0, w, h), 6, 6)
    c.shape(rect(x0, y0, w, h), PAPER, line=3, wob=0)
    cols = ['#F6C9C9', '#F7DE8A', '#F4C08D', '#C9D6EE']
    for k in range(4):
        py = y0 + 6 + k * 57
        c.shape(rect(x0 + 6, py, w - 12, 54), cols[k], line=1.8, wob=0, shade=('r', .2))
        cx = x0 + 84
        # stem and leaf
        c.line([(cx, py + 30), (cx, py + 52)], 2.5, LEAF, wob=0)
        c.shape([(cx, py + 46), (cx + 12, py + 38), (cx + 4, py + 48)], LEAF, line=1.4, wob=0)
        flower(c, k, cx, py + 22, 0.75, 1.8)
        sx = x0 + 30
        if k == 0:  # blossom
            for dx, dy in ((0, 12), (12, 26), (-4, 36)):
                c.shape(star(sx + dx, py + dy, 6, 4, 5), '#F4EFE1', line=1.4, wob=0)
        elif k == 1:  # sun
            c.shape(ell(sx, py + 24, 10), YELLOW, line=1.6, wob=0)
            for a in range(0, 360, 45):
                r = math.radians(a)
                c.line([(sx + 13 * math.cos(r), py + 24 + 13 * math.sin(r)), (sx + 18 * math.cos(r), py + 24 + 18 * math.sin(r))], 1.6, wob=0)
        elif k == 2:  # falling leaves
            for dx, dy, a in ((-6, 14, 20), (8, 30, -30), (-2, 44, 60)):
                c.shape(rot(ell(sx + dx, py + dy, 7, 3.5, 10), sx + dx, py + dy, a), BRICK, line=1.4, wob=0)
        else:  # snowman
            c.shape(ell(sx, py + 40, 11), PAPER, line=1.6, wob=0)
            c.shape(ell(sx, py + 22, 8), PAPER, line=1.6, wob=0)
            c.flat(rect(sx - 6, py + 10, 12, 4), INK, slip=False)
            c.line([(sx, py + 22), (sx + 6, py + 23)], 1.8, APRICOT, wob=0)
    c.shape(ell(x0 + 8, y0 + 6, 3.5), RED, line=1.2, wob=0)
    c.shape(ell(x0 + w - 8, y0 + 6, 3.5), RED, line=1.2, wob=0)


def cupboard_inside(c):
    # x 10..150, SVG y 544..844: the carcass, open
    c.castsh(rect(10, 544, 140, 300), 8, 4)
    c.shape(rect(10, 544, 140, 300), WOOD, line=3, wob=0, rim=True)
    c.shape(rect(22, 556, 116, 276), WOODSH, line=2.5, wob=0, shade=('all', 1))
    for y in (620, 690):
        c.shape(rect(22, y, 116, 8), WOOD, line=2, wob=0)
    # paint pots on the top shelf, glue and glitter on the second
    for i, col in enumerate((RED, YELLOW, TEAL, LEAF)):
        x = 32 + i * 27
        c.shape(rect(x, 592, 20, 28), col, line=2, wob=0, shade=('r', .35))
        c.shape(rect(x - 1, 588, 22, 6), PAPER, line=1.5, wob=0)
    c.shape(rrect(30, 580, 20, 10, 3), DUSK, line=1.5, wob=0)
    for i, col in enumerate((PAPER, YELLOW)):
        x = 34 + i * 34
        c.shape([(x, 690), (x + 22, 690), (x + 18, 650), (x + 4, 650)], col, line=2, wob=0, shade=('r', .3))
        c.shape(rect(x + 7, 642, 8, 8), RED, line=1.5, wob=0)
    c.flat(star(118, 668, 9), YELLOW, slip=False)
    # the bottom shelf: the paper roll's place (an empty ring on the shelf board) and a stack of card
    c.shape(rect(98, 800, 36, 30), '#E0B6A0', line=2, wob=0)
    c.shape(rect(104, 790, 34, 12), '#9DB4D8', line=2, wob=0)
    c.flat(ell(80, 826, 26, 5), INK, op=0.35, slip=False)


def paper_roll(c):
    # 80,600 70x170 -> x 45..115, SVG y 649..819
    c.castsh(rect(52, 660, 52, 156), 6, 2)
    c.shape(rrect(52, 664, 52, 152, 6), PAPER, shade=('r', .35), line=2.5, wob=0)
    c.shape(ell(78, 664, 26, 9), PAPER, line=2.5, wob=0)
    c.shape(ell(78, 664, 9, 3.5), INK, line=0, wob=0, slip=False)
    c.line([(60, 700), (60, 800)], 1.5, INK, wob=0, op=0.5)
    c.shape(rect(52, 730, 52, 10), RED, line=2, wob=0)


def cupboard_door(c):
    c.shape(rect(10, 544, 140, 300), WOOD, line=3, wob=0, rim=True, shade=('r', .18))
    c.shape(rect(24, 560, 112, 124), None, line=2, wob=0)
    c.shape(rect(24, 700, 112, 130), None, line=2, wob=0)
    c.dotted(rect(110, 560, 26, 270), 0.3)
    # a child's painted handprint and a palette sticker
    c.shape(ell(60, 620, 20, 15), PAPER, line=2, wob=0)
    for dx, dy, col in ((-8, -4, RED), (2, -7, YELLOW), (10, -1, TEAL), (-2, 6, LEAF)):
        c.flat(ell(60 + dx, 620 + dy, 3.5), col, slip=False)
    # handle and the little lock
    c.shape(rect(128, 676, 8, 44), STEEL, line=2, wob=0)
    c.shape(ell(132, 736, 6), YELLOW, line=2, wob=0)
    c.line([(132, 734), (132, 740)], 2, wob=0)
    # hinges
    for y in (580, 800):
        c.shape(rect(10, y, 8, 22), STEEL, line=1.5, wob=0)


def clock(c):
    cx, cy = 665, 434
    c.castsh(ell(cx, cy, 38), 5, 5)
    c.shape(ell(cx, cy, 38), BRICK, line=3, wob=0, rim=True)
    c.shape(ell(cx, cy, 30), PAPER, line=2, wob=0, shade=('rb', .3))
    for i in range(12):
        a = math.radians(i * 30)
        c.line([(cx + 24 * math.sin(a), cy - 24 * math.cos(a)), (cx + 28 * math.sin(a), cy - 28 * math.cos(a))], 2 if i % 3 else 3, wob=0)
    ha = math.radians(195)  # half past six: the hour hand between 6 and 7
    c.line([(cx, cy), (cx + 15 * math.sin(ha), cy - 15 * math.cos(ha))], 4, wob=0)
    c.line([(cx, cy), (cx, cy + 24)], 2.6, wob=0)
    c.flat(ell(cx, cy, 3), RED, slip=False)


def door_closed(c):
    # 665,620 150x400 -> x 590..740, SVG y 514..914
    c.shape(rect(590, 514, 150, 400), WOODSH, line=3, wob=0)
    c.shape(rect(600, 524, 130, 390), WOOD, line=2.5, wob=0, shade=('r', .25))
    c.shape(rect(624, 548, 82, 130), '#1E2A3A', line=2.5, wob=0)  # the glass pane: dark corridor
    c.glow(665, 640, 40, 30, LEAF, 0.35)
    c.flat([(632, 560), (646, 560), (634, 620), (628, 620)], PAPER, op=0.25, slip=False)
    c.shape(rect(620, 720, 90, 150), None, line=2, wob=0)
    c.shape(rect(704, 700, 22, 30), YELLOW, line=2, wob=0)
    c.shape(rrect(698, 690, 28, 8, 3), YELLOW, line=2, wob=0)
    c.flat(ell(715, 718, 2.5), INK, slip=False)
    c.shape(rect(610, 880, 110, 12), STEEL, line=1.5, wob=0)
    # the gap under the door: a thin green line of the corridor's light
    c.line([(596, 911), (734, 911)], 2, LEAF, wob=0)


def doorway(c):
    c.shape(rect(590, 514, 150, 400), WOODSH, line=3, wob=0)
    c.shape(rect(600, 524, 130, 390), '#1C2636', line=2.5, wob=0)
    c.glow(650, 600, 80, 90, LEAF, 0.6)
    exit_sign(c, 650, 560, 50, 24, glow=False)
    # the corridor beyond: floor receding, the far lockers
    c.flat([(600, 800), (730, 800), (730, 912), (600, 912)], '#2E3B4F')
    c.line([(600, 800), (730, 800)], 1.5, LEAF, wob=0, op=0.6)
    c.shape(rect(690, 640, 36, 160), TEAL, line=2, wob=0, shade=('all', 1), op=0.8)
    c.flat([(600, 912), (640, 800), (660, 800), (680, 912)], LEAF, op=0.18)
    # the door leaf swung inwards against the wall
    c.shape([(730, 524), (740, 514), (740, 914), (730, 912)], WOOD, line=2, wob=0)


def fish_tank(c):
    # shelf under it: x 380..560, SVG y 624..764; the tank x 400..540, y 524..624
    c.shape(rect(380, 624, 180, 140), WOOD, line=3, wob=0, rim=True, shade=('r', .3))
    c.shape(rect(392, 640, 156, 50), WOODSH, line=2, wob=0)
    for i, col in enumerate((RED, TEAL, YELLOW, DUSK, LEAF)):
        c.shape(rect(396 + i * 14, 648 - (i % 2) * 4, 12, 42 + (i % 2) * 4), col, line=1.5, wob=0)
    c.shape(rect(392, 704, 156, 50), WOODSH, line=2, wob=0)
    c.shape(rect(400, 532, 140, 92), '#6FA8A0', line=3, wob=0, shade=('r', .3))
    c.flat(rect(404, 610, 132, 12), APRICOT, op=0.6)
    for x, h in ((418, 40), (430, 52), (520, 36)):
        c.line([(x, 612), (x - 4, 612 - h / 2), (x + 2, 612 - h)], 3, LEAF, smooth=True, wob=0)
    fx, fy = 470, 576
    c.shape(ell(fx, fy, 16, 10), APRICOT, line=2, wob=0, shade=('b', .3))
    c.shape([(fx + 14, fy), (fx + 26, fy - 9), (fx + 26, fy + 9)], APRICOT, line=2, wob=0)
    c.flat(ell(fx - 8, fy - 2, 2), INK, slip=False)
    for dx, dy, r in ((-20, -18, 3), (-24, -30, 2.5), (-19, -40, 2)):
        c.shape(ell(fx + dx, fy + dy, r), None, line=1.3, lc=PAPER, wob=0)
    c.shape(rect(396, 524, 148, 10), INK, line=0, wob=0)
    c.flat([(408, 540), (418, 540), (410, 600), (404, 600)], PAPER, op=0.35, slip=False)


def pupil_desk(c, x, y, w=120, h=44, chair=True):
    c.castsh(rect(x, y, w, h), 6, 10)
    if chair:
        c.shape(rect(x + w * 0.3, y - 40, w * 0.4, 34), TEAL, line=2.5, wob=0, shade=('r', .35))
    c.shape([(x + 6, y), (x + w - 6, y), (x + w, y + 16), (x, y + 16)], WOOD, line=2.5, wob=0, rim=True)
    c.shape(rect(x, y + 16, w, 6), WOODSH, line=2, wob=0)
    for lx in (x + 8, x + w - 12):
        c.shape(rect(lx, y + 22, 5, h - 6), STEELD, line=1.5, wob=0)


def teacher_desk(c):
    # x 150..450, SVG y 824..1004
    c.castsh(rect(150, 850, 300, 156), 12, 8)
    c.shape([(162, 834), (440, 834), (452, 866), (150, 866)], WOOD, line=3, wob=0, rim=True)
    c.shape(rect(156, 866, 290, 136), WOODSH, line=3, wob=0, shade=('r', .3))
    c.shape(rect(176, 882, 150, 44), WOOD, line=2.5, wob=0)  # the drawer
    c.shape(rrect(236, 912, 30, 8, 3), YELLOW, line=2, wob=0)
    c.shape(rect(344, 882, 86, 104), WOOD, line=2.5, wob=0, shade=('r', .25))
    # on top: a mug of pens, a pile of exercise books, a sticky note
    c.shape(rect(190, 806, 26, 30), BRICK, line=2.5, wob=0, shade=('r', .35))
    for dx, col in ((-4, RED), (4, DUSK), (10, YELLOW)):
        c.line([(203 + dx, 806), (203 + dx * 1.6, 786)], 3, col, wob=0)
    for k, col in enumerate(('#9DB4D8', YELLOW, LEAF, '#E8A0A0')):
        c.shape(rect(338 - k * 2, 822 - k * 8, 76, 9), col, line=2, wob=0)
    c.shape(rot(rect(252, 822, 40, 14), 272, 829, -4), YELLOW, line=1.8, wob=0)


def my_desk(c, folder=True):
    # x 420..700, SVG y 1009..1159: desk and chair nearest the viewer
    c.castsh(rect(420, 1040, 280, 120), 12, 10)
    c.shape(rect(470, 970, 120, 60), TEAL, line=3, wob=0, shade=('r', .35))  # the chair back behind
    c.shape([(432, 1010), (690, 1010), (702, 1060), (420, 1060)], WOOD, line=3, wob=0, rim=True)
    c.shape(rect(420, 1060, 282, 12), WOODSH, line=2.5, wob=0)
    for lx in (430, 686):
        c.shape(rect(lx, 1072, 8, 88), STEELD, line=2, wob=0)
    c.shape(rect(440, 1072, 244, 34), WOODSH, line=2, wob=0, shade=('all', 1))
    # the sleepy puddle where my head was, and a pencil
    c.shape(ell(660, 1040, 16, 5), '#9DB4D8', line=1.5, wob=0)
    c.shape(rot(rect(446, 1036, 60, 6), 476, 1039, -8), YELLOW, line=1.5, wob=0)


def folder_piece(c):
    # 560,300 170x110 -> x 475..645, SVG y 979..1089
    c.castsh([(486, 1000), (636, 994), (640, 1078), (482, 1084)], 5, 3)
    c.shape(rot(rect(504, 986, 118, 80), 563, 1026, -8), PAPER, line=2, wob=0)  # page 1 peeking out
    for k in range(4):
        c.line(rot([(514, 998 + k * 12), (600, 998 + k * 12)], 563, 1026, -8), 1.2, '#9DB4D8', wob=0)
    c.shape(rot(rect(516, 990, 110, 78), 571, 1029, 5), PAPER, line=2, wob=0)  # page 2
    c.shape(rot([(538, 1000), (546, 1000), (546, 1024), (538, 1024)], 571, 1029, 5), RED, line=1.2, wob=0)
    c.shape([(482, 1014), (636, 1010), (640, 1080), (480, 1086)], '#4F86C6', line=2.5, wob=0, shade=('r', .3), rim=True)
    c.shape([(482, 1014), (556, 1012), (560, 1002), (520, 1002)], '#4F86C6', line=2.5, wob=0)
    c.shape(star(560, 1048, 12), YELLOW, line=1.8, wob=0)


def gen():
    room('s00', lambda c: _bg(c), 's00: classroom 5B at dusk (the cupboard open under its door overlay)')
    piece('s00_cupboard_door', 80, 640, 140, 300, cupboard_door, 's00_cupboard_door: the art cupboard closed, a little lock', size=(150, 320))
    piece('s00_pointer', 330, 872, 220, 24, pointer, 's00_pointer: the wooden pointer on the ledge')
    piece('s00_paper', 80, 600, 70, 170, paper_roll, 's00_paper: the roll of drawing paper standing in the cupboard')
    piece('s00_folder', 560, 300, 170, 110, folder_piece, 's00_folder: my blue folder, two pages peeking out')
    piece('s00_doorway', 665, 620, 150, 400, doorway, 's00_doorway: the door open, the corridor in green emergency light')
    gen_closeups()


def _bg(c):
    room_shell(c)
    blackboard(c)
    seasons_poster(c)
    cupboard_inside(c)
    clock(c)
    fish_tank(c)
    door_closed(c)
    for x, y in ((180, 760), (320, 770)):
        pupil_desk(c, x, y, 110, 40)
    pupil_desk(c, 460, 800, 110, 44)
    teacher_desk(c)
    my_desk(c)
    c.shape(rrect(612, 1100, 74, 56, 12), DUSK, line=2.5, wob=0, shade=('r', .4))  # my schoolbag
    c.shape(rect(630, 1090, 38, 14), DUSK, line=2, wob=0)
    c.shape(star(650, 1126, 8), YELLOW, line=1.5, wob=0)


# ------------------------------------------------------------------ close-ups (card space: SVG x 45..705, y 314..1134)

def desk_backdrop(c, top=WOOD):
    c.fillrect(40, 300, 680, 850, WOODSH)
    c.shape(rect(30, 300, 700, 340), top, line=3, wob=0, rim=True, shade=('b', .25))
    for y in (360, 430, 520, 600):
        c.line([(40, y), (700, y + 6)], 1.5, WOODSH, wob=2, op=0.5)
    c.shape(rect(30, 640, 700, 30), WOOD, line=3, wob=0, shade=('b', .5))
    c.shape(rect(30, 670, 700, 480), WOODSH, line=3, wob=0, shade=('r', .3))


def drawer_open(c):
    # the drawer pulled out: its inside (x 115..635, SVG 684..904) seen from above, empty wood
    c.shape(rect(100, 676, 550, 236), INK, line=3, wob=0)
    c.shape([(115, 690), (635, 690), (650, 740), (100, 740)], WOOD, line=2.5, wob=0, shade=('t', .5))
    c.shape(rect(100, 740, 550, 150), '#D9A371', line=2.5, wob=0, shade=('r', .25))
    c.shape(rect(100, 880, 550, 30), WOOD, line=2.5, wob=0)
    c.shape(rrect(330, 890, 90, 14, 5), YELLOW, line=2.5, wob=0)


def drawer_front(c):
    c.castsh(rect(115, 684, 520, 220), 8, 8)
    c.shape(rrect(115, 684, 520, 220, 8), WOOD, line=3, wob=0, rim=True, shade=('r', .2))
    c.shape(rrect(130, 699, 490, 190, 6), None, line=1.8, wob=0)
    for x in (195, 315, 435, 555):
        c.shape(rrect(x - 58, 716, 116, 116, 10), WOODSH, line=2.5, wob=0)
        c.shape(rrect(x - 55, 719, 110, 110, 8), '#1F2630', line=2, wob=0)
    # the brass handle at the bottom
    c.shape(rrect(315, 852, 120, 24, 10), YELLOW, line=2.5, wob=0, shade=('b', .4))
    c.shape(rrect(335, 858, 80, 10, 4), WOODSH, line=1.5, wob=0)


def teacher_desk_cu(c):
    desk_backdrop(c)
    # the mug of pens (left) and the exercise books (560,760 -> SVG 574)
    c.castsh(rect(110, 470, 90, 120), 10, 6)
    c.shape(rrect(110, 470, 90, 120, 10), BRICK, line=3, wob=0, rim=True, shade=('r', .35))
    c.shape(rect(200, 500, 20, 60), None, line=6, lc=INK, wob=0)
    for dx, col, h in ((-30, RED, 90), (-8, DUSK, 110), (14, YELLOW, 80), (30, LEAF, 100)):
        c.shape(rot(rect(155 + dx - 5, 470 - h, 10, h), 155 + dx, 470, dx / 4), col, line=2, wob=0)
    books = ('#9DB4D8', YELLOW, LEAF, '#E8A0A0', '#9DB4D8', APRICOT)
    for k, col in enumerate(books):
        y = 620 - k * 18
        c.shape(rot(rect(462, y, 196, 18), 560, y + 9, (k % 3 - 1) * 2), col, line=2.5, wob=0, shade=('r', .2))
    c.shape(star(600, 520, 14), YELLOW, line=2, wob=0)
    # the teacher's red pen, a star stamp and an apple
    c.shape(rot(rrect(420, 600, 120, 12, 5), 480, 606, -12), RED, line=2.2, wob=0, shade=('b', .4))
    c.shape(rot(rect(530, 600, 16, 12), 538, 606, -12), PAPER, line=1.8, wob=0)
    c.shape(rrect(620, 580, 54, 40, 8), WOODSH, line=2.5, wob=0, rim=True)
    c.shape(rrect(632, 556, 30, 28, 8), BRICK, line=2.2, wob=0)
    c.shape(star(647, 626, 9), None, line=2, lc=RED, wob=0)
    c.shape(ell(110, 620, 26, 24), RED, line=2.5, wob=0, shade=('r', .35), rim=True)
    c.line([(112, 598), (116, 584)], 3, WOODSH, wob=0)
    c.shape([(118, 590), (136, 582), (130, 594)], LEAF, line=1.8, wob=0)
    # the sticky note (375,860 420x160 -> SVG 394..554), empty: the scene writes on it
    c.castsh(rect(165, 394, 420, 160), 6, 6)
    c.shape(rect(165, 394, 420, 160), YELLOW, line=2.5, wob=0, shade=('rb', .18))
    c.flat(rect(165, 394, 420, 14), '#E0AE3A', slip=False)
    drawer_open(c)
    # the knee hole below: the teacher's bag and a waste-paper basket with crumpled drafts
    c.shape(rect(60, 940, 630, 200), WOODSH, line=0, wob=0, shade=('all', 1))
    c.shape(rect(60, 930, 630, 14), INK, line=0, wob=0, slip=False)
    c.shape([(120, 1000), (250, 1000), (262, 1140), (108, 1140)], BRICK, line=3, wob=0, shade=('r', .3), rim=True)
    c.line([(140, 1000), (160, 960), (210, 960), (230, 1000)], 5, WOODSH, smooth=True, wob=0)
    c.shape(rect(170, 1020, 30, 18), YELLOW, line=2, wob=0)
    c.shape([(500, 1010), (640, 1010), (624, 1140), (516, 1140)], STEEL, line=3, wob=0, shade=('r', .35), rim=True)
    for k in range(6):
        c.line([(512 + k * 24, 1016), (524 + k * 20, 1136)], 1.5, STEELD, wob=0)
    for x, y in ((530, 1000), (570, 992), (606, 1002)):
        c.shape(ell(x, y, 20, 16), PAPER, line=2, wob=0)
        c.line([(x - 10, y - 4), (x + 4, y + 6), (x + 10, y - 6)], 1.4, wob=0)


def cupboard_key_piece(c):
    # 375,500 120x60 -> x 315..435, SVG 804..864: the little brass key with its paint-splashed tag
    c.castsh([(326, 830), (430, 830), (430, 846), (326, 846)], 4, 4)
    key(c, 346, 834, ang=0, s=1.05, col=YELLOW, lw=2.5)
    c.shape(rot(rrect(318, 812, 28, 22, 5), 332, 823, -10), PAPER, line=2, wob=0)
    for dx, dy, col in ((-6, -4, RED), (4, 2, TEAL), (0, -6, YELLOW)):
        c.flat(ell(332 + dx, 823 + dy, 3.4), col, slip=False)


def door_cu(c):
    # the door's lower two thirds: painted wood, the lock plate, the green gap, the floor
    c.fillrect(40, 300, 680, 850, WOOD)
    c.shape(rect(40, 300, 680, 754), WOOD, line=3, wob=0, rim=True, shade=('r', .2))
    c.shape(rect(110, 330, 530, 300), None, line=2.5, wob=0)
    c.shape(rect(110, 800, 530, 220), None, line=2.5, wob=0)
    c.dotted(rect(560, 330, 80, 300), 0.3)
    c.dotted(rect(560, 800, 80, 220), 0.3)
    # the brass lock plate (375,640 -> SVG 694)
    c.castsh(rrect(305, 560, 140, 270, 14), 8, 6)
    c.shape(rrect(305, 560, 140, 270, 14), YELLOW, line=3, wob=0, shade=('r', .3))
    c.shape(rrect(340, 590, 70, 30, 10), '#D9A33E', line=2.5, wob=0)  # the handle
    c.shape(rect(410, 592, 70, 26), '#D9A33E', line=2.5, wob=0, shade=('b', .4))
    c.shape([(362, 664), (388, 664), (388, 690), (396, 738), (354, 738), (362, 690)], INK, line=2, wob=0)
    c.shape(ell(375, 666, 17), INK, line=2, wob=0)
    for y in (576, 814):
        c.shape(ell(375, y, 5), '#D9A33E', line=1.5, wob=0)
    # kick plate
    c.shape(rect(40, 1010, 680, 44), STEEL, line=2.5, wob=0, shade=('r', .3))
    # the gap under the door (design y 240..280 -> SVG 1054..1094): the corridor's green light
    c.fillrect(40, 1054, 680, 40, '#10161F')
    c.glow(375, 1076, 360, 30, LEAF, 0.9)
    c.line([(40, 1074), (720, 1074)], 3, LAMP, wob=0, op=0.5)
    # the classroom floor
    c.shape(rect(30, 1094, 700, 60), '#6B5B7B', line=3, wob=0, shade=('b', .5))
    c.flat([(100, 1094), (650, 1094), (700, 1140), (60, 1140)], LEAF, op=0.18)


def key_tip_piece(c):
    # the key's tip filling the keyhole from the other side (375,640 60x90 -> SVG 649..739)
    c.shape(ell(375, 666, 13), '#B58A2E', line=2, wob=0, shade=('r', .4))
    c.shape([(368, 676), (382, 676), (386, 730), (364, 730)], '#B58A2E', line=2, wob=0, shade=('r', .4))
    c.line([(375, 656), (375, 726)], 2, INK, wob=0, op=0.6)


def paper_under_piece(c):
    # the sheet's edge poking in under the door (375,255 440x80 -> SVG 1039..1119)
    c.shape([(160, 1070), (590, 1070), (594, 1112), (156, 1114)], PAPER, line=2.5, wob=0.6, shade=('b', .35))
    c.flat([(160, 1070), (590, 1070), (590, 1078), (160, 1078)], LEAF, op=0.35, slip=False)


def paper_key_piece(c):
    # the sheet pulled in (375,330 440x200 -> SVG 904..1104), the classroom key on it
    c.castsh([(170, 930), (580, 916), (590, 1090), (160, 1100)], 8, 6)
    c.shape([(170, 930), (580, 916), (590, 1090), (160, 1100)], PAPER, line=2.5, wob=0.6, shade=('rb', .2))
    c.line([(250, 934), (246, 1096)], 1.2, '#9DB4D8', wob=0, op=0.6)
    c.line([(480, 924), (486, 1090)], 1.2, '#9DB4D8', wob=0, op=0.6)
    # the classroom key, brass, on its round green tag with a chalk star
    c.shape(ell(300, 1006, 34), LEAF, line=2.5, wob=0, shade=('r', .3))
    c.shape(star(300, 1006, 16), None, line=3, lc=CHALK, wob=0)
    c.line([(334, 1006), (352, 1006)], 2.5, wob=0)
    key(c, 368, 1006, ang=0, s=1.3, col=YELLOW)


def homework_card(c):
    c.fillrect(40, 300, 680, 850, '#E4DCC6')
    c.dotted(rect(40, 300, 680, 850), 0.12)


def maths_page(c):
    homework_card(c)
    c.castsh(rect(95, 350, 560, 740), 10, 10)
    c.shape(rect(95, 350, 560, 740), PAPER, line=3, wob=0.5)
    for x in range(107, 655, 24):
        c.line([(x, 352), (x, 1088)], 1, '#9DB4D8', wob=0, op=0.7)
    for y in range(362, 1090, 24):
        c.line([(97, y), (653, y)], 1, '#9DB4D8', wob=0, op=0.7)
    sums = [('tri', '3', '+', '4', '7'), ('sq', '9', '\u2212', '7', '2'), ('circ', '2', '\u00d7', '3', '6'), ('star', '8', '\u00f7', '2', '4')]
    for i, (shp, a, op, b, r) in enumerate(sums):
        y = 470 + i * 160
        sx = 170
        if shp == 'tri':
            c.shape([(sx, y - 34), (sx + 32, y + 20), (sx - 32, y + 20)], RED, line=3, wob=0)
        elif shp == 'sq':
            c.shape(rect(sx - 26, y - 28, 52, 52), DUSK, line=3, wob=0)
        elif shp == 'circ':
            c.shape(ell(sx, y - 2, 28), LEAF, line=3, wob=0)
        else:
            c.shape(star(sx, y - 2, 32), YELLOW, line=3, wob=0)
        c.text(330, y + 22, '%s %s %s =' % (a, op, b), 62, '#4A4F5A', weight='normal', family='DejaVu Sans')
        c.shape(rect(480, y - 42, 84, 84), None, line=3, wob=0.6, lc='#4A4F5A')
        c.text(522, y + 24, r, 66, INK)
    # a cat doodle in the margin
    cx, cy = 600, 1010
    c.line(ell(cx, cy, 22, 18, 16) + [ell(cx, cy, 22, 18, 16)[0]], 2, '#4A4F5A', wob=0)
    c.line([(cx - 18, cy - 10), (cx - 14, cy - 28), (cx - 4, cy - 17)], 2, '#4A4F5A', wob=0)
    c.line([(cx + 4, cy - 17), (cx + 14, cy - 28), (cx + 18, cy - 10)], 2, '#4A4F5A', wob=0)
    c.flat(ell(cx - 8, cy - 2, 2.2), INK, slip=False)
    c.flat(ell(cx + 8, cy - 2, 2.2), INK, slip=False)
    c.line([(cx + 22, cy + 8), (cx + 40, cy - 6), (cx + 42, cy - 24)], 2, '#4A4F5A', smooth=True, wob=0)


def science_page(c):
    homework_card(c)
    c.castsh(rect(95, 350, 560, 740), 10, 10)
    c.shape(rect(95, 350, 560, 740), PAPER, line=3, wob=0.5)
    for y in range(380, 1090, 30):
        c.line([(97, y), (653, y)], 1, '#9DB4D8', wob=0, op=0.6)
    c.line([(122, 352), (122, 1088)], 1.5, '#D96C6C', wob=0)
    readings = (3, 8, 1, 5)
    y0, y10 = 930, 520  # SVG y of 0 and 10 on the scale
    for i, x in enumerate((170, 290, 410, 530)):
        v = readings[i]
        # the weather pictogram above: sun, cloud, rain, wind
        py = 440
        if i == 0:
            c.shape(ell(x, py, 18), YELLOW, line=2.5, wob=0)
            for a in range(0, 360, 45):
                r = math.radians(a)
                c.line([(x + 24 * math.cos(r), py + 24 * math.sin(r)), (x + 32 * math.cos(r), py + 32 * math.sin(r))], 2.5, wob=0)
        elif i in (1, 2):
            c.shape([(x - 30, py + 12), (x - 30, py - 2), (x - 18, py - 14), (x - 4, py - 22), (x + 12, py - 16), (x + 22, py - 6), (x + 30, py + 4), (x + 30, py + 12)],
                    '#C9D6EE', line=2.5, wob=0, smooth=True)
            if i == 2:
                for dx in (-16, 0, 16):
                    c.line([(x + dx, py + 22), (x + dx - 5, py + 36)], 2.5, '#4F86C6', wob=0)
        else:
            for k, L in enumerate((46, 56, 36)):
                yy = py - 14 + k * 14
                c.line([(x - 28, yy), (x - 28 + L, yy), (x - 28 + L + 8, yy - 8)], 2.5, '#4A4F5A', smooth=True, wob=0)
        # the thermometer: the tube from 980 up to 504, the bulb at 1004
        c.shape(rrect(x - 13, 494, 26, 500, 13), PAPER, line=2.5, wob=0)
        c.shape(ell(x, 1004, 24), RED, line=2.5, wob=0, shade=('r', .3))
        top = y0 + (y10 - y0) * v / 10
        c.shape(rect(x - 6, top, 12, 1000 - top), RED, line=0, wob=0)
        for t in range(11):
            ty = y0 + (y10 - y0) * t / 10
            L = 16 if t % 5 == 0 else 9
            c.line([(x + 14, ty), (x + 14 + L, ty)], 2, '#4A4F5A', wob=0)
            if t % 5 == 0:
                c.text(x + 46, ty + 7, str(t), 20, '#4A4F5A', weight='normal')
        # my reading in a box under the bulb
        c.shape(rect(x - 30, 1040, 60, 60), None, line=3, wob=0.6, lc='#4A4F5A')
        c.text(x, 1089, str(v), 50, INK)


def gen_closeups():
    closeup('s00_p01', teacher_desk_cu, "s00_p01: the teacher's desk, the drawer pulled open (empty), the sticky note blank")
    cpiece('drawer_front', 375, 540, 520, 220, drawer_front, 'drawer_front: a wooden drawer front, four dark picture windows, a brass handle')
    cpiece('s00_p01_key', 375, 500, 120, 60, cupboard_key_piece, "s00_p01_key: the art cupboard's little brass key")
    closeup('s00_p02', door_cu, 's00_p02: the classroom door from inside, the lock plate, the green gap under the door')
    cpiece('s00_p02_key_tip', 375, 640, 60, 90, key_tip_piece, "s00_p02_key_tip: the key's tip in the keyhole")
    cpiece('s00_p02_paper', 375, 255, 440, 80, paper_under_piece, "s00_p02_paper: the sheet's edge under the door")
    cpiece('s00_p02_paper_key', 375, 330, 440, 200, paper_key_piece, 's00_p02_paper_key: the sheet pulled in with the key on it')
    closeup('s00_p03_zuoyeOK_1_use', maths_page, 's00_p03_zuoyeOK_1_use: my maths homework, four sums')
    closeup('s00_p03_zuoyeOK_2_use', science_page, 's00_p03_zuoyeOK_2_use: my science homework, four thermometers')
