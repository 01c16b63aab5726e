"""s04: the staff room, the only room with a lamp on, and its close-ups (the tea corner, the key box)."""
from common import *
from s03 import cabinet_inside, keybox_door, hook_key

PAPERW, PAPERS = '#6E5A78', '#62506C'   # the striped wallpaper in dusk
LAMPXY = (520, 830)


def shell(c):
    c.fillrect(0, 0, 750, 1334, DUSK)
    c.shape(rect(-10, -10, 770, 170), '#3A3050', line=3, wob=0)
    c.shape(rect(-10, 160, 770, 700), PAPERW, line=0, wob=0)
    for x in range(0, 750, 36):
        c.fillrect(x, 160, 14, 700, PAPERS)
    c.dotted(rect(0, 160, 750, 700), 0.2)
    c.shape(rect(-10, 760, 770, 100), WOODSH, line=3, wob=0, shade=('b', .3))
    c.line([(0, 770), (750, 770)], 2, wob=0)
    # the floor: a worn rug under the desk
    c.shape(rect(-10, 860, 770, 490), '#4A3A48', line=3, wob=0)
    for y in (900, 960, 1050, 1180):
        c.line([(0, y), (750, y)], 1.4, INK, wob=0, op=0.3)
    c.shape([(120, 1120), (640, 1120), (720, 1300), (40, 1300)], BRICK, line=3, wob=0, shade=('b', .4))
    c.shape([(150, 1140), (610, 1140), (680, 1280), (80, 1280)], None, line=2, lc=YELLOW, wob=0)
    # the lamp's warm light over everything near the desk
    c.glow(LAMPXY[0], LAMPXY[1] + 60, 380, 320, LAMP, 0.45)


def whiteboard(c):
    # x 50..390, SVG 244..464: the teachers' tea order in marker
    c.castsh(rect(50, 244, 340, 220), 8, 8)
    c.shape(rrect(50, 244, 340, 220, 6), STEEL, line=3, wob=0, rim=True)
    c.shape(rect(62, 256, 316, 190), PAPER, line=2, wob=0, shade=('r', .15))
    c.shape(rect(60, 446, 320, 12), STEELD, line=2, wob=0)
    for x, col in ((120, RED), (140, DUSK), (160, LEAF)):
        c.shape(rrect(x, 436, 16, 8, 3), col, line=1.5, wob=0)
    kinds = ('milk', 'honey', 'lemon')
    for k, kind in enumerate(kinds):
        x = 110 + k * 92
        y = 360
        # the mug in blue marker
        c.line([(x - 30, y - 40), (x - 26, y + 36), (x + 26, y + 36), (x + 30, y - 40), (x - 30, y - 40)], 3.5, '#4F86C6', wob=0)
        c.line([(x + 29, y - 20), (x + 44, y - 18), (x + 44, y + 8), (x + 27, y + 12)], 3.5, '#4F86C6', smooth=True, wob=0)
        c.line([(x - 10, y - 52), (x - 4, y - 66), (x - 10, y - 80)], 2.5, '#4F86C6', smooth=True, wob=0, op=0.7)
        if kind == 'milk':
            c.line([(x - 9, y + 24), (x - 9, y - 6), (x - 4, y - 16), (x - 4, y - 24), (x + 4, y - 24), (x + 4, y - 16), (x + 9, y - 6), (x + 9, y + 24), (x - 9, y + 24)], 3, INK, wob=0)
            c.line([(x - 9, y + 6), (x + 9, y + 6)], 2.5, '#4F86C6', wob=0)
        elif kind == 'honey':
            c.line([(x - 14, y - 8), (x - 16, y + 10), (x - 10, y + 24), (x + 10, y + 24), (x + 16, y + 10), (x + 14, y - 8), (x - 14, y - 8)], 3, '#C88A1E', smooth=True, wob=0)
            c.line([(x - 16, y - 12), (x + 16, y - 12)], 3, '#C88A1E', wob=0)
            c.line([(x + 6, y - 12), (x + 14, y - 28)], 3, '#C88A1E', wob=0)
            c.line([(x - 10, y + 6), (x + 10, y + 6)], 2, '#C88A1E', wob=0, dash='3 4')
        else:
            c.line([(x - 18, y + 16)] + [(x - 18 * math.cos(t * math.pi / 8), y + 16 - 18 * math.sin(t * math.pi / 8)) for t in range(9)] + [(x - 18, y + 16)], 3, '#C8B81E', wob=0)
            for t in (2, 4, 6):
                a = t * math.pi / 8
                c.line([(x, y + 16), (x - 15 * math.cos(a), y + 16 - 15 * math.sin(a))], 2, '#C8B81E', wob=0)
    # the tea-tin doodle in red, and numbered ticks by each mug
    c.line([(350, 320), (350, 280), (372, 280), (372, 320), (350, 320)], 3, RED, wob=0)
    c.line([(346, 280), (376, 280)], 3, RED, wob=0)
    c.line([(353, 300), (369, 300)], 2, RED, wob=0)


def key_box(c):
    # Mr Pike's key box x 565..675, SVG 274..414
    c.castsh(rect(565, 274, 110, 140), 6, 6)
    c.shape(rrect(565, 274, 110, 140, 6), STEEL, line=3, wob=0, shade=('r', .3), rim=True)
    c.shape(rrect(574, 284, 92, 120, 4), None, line=1.5, wob=0)
    c.shape(ell(620, 318, 16), PAPER, line=2, wob=0)
    key(c, 612, 318, ang=0, s=0.3, col=INK, lw=1.6)
    for x in (590, 608, 626, 644):
        c.shape(rrect(x - 7, 370, 14, 20, 2), INK, line=1.4, wob=0)


def switch_plate(c):
    # x 10..210, SVG 594..754: the plate of four switches, their levers missing here (the switches are
    # drawn by the lock pictures at x 35..185, SVG 674)
    c.castsh(rect(10, 594, 200, 160), 6, 6)
    c.shape(rrect(10, 594, 200, 160, 10), '#D9C7A0', line=3, wob=0, shade=('r', .25), rim=True)
    for x in (35, 85, 135, 185):
        c.shape(rrect(x - 19, 634, 38, 80, 6), '#B8A47E', line=2, wob=0)
        c.flat(ell(x, 674, 5), INK, op=0.5, slip=False)
    c.flat(ell(190, 612, 6), '#2A3A2E', slip=False)
    c.shape(ell(190, 612, 6), None, line=1.5, wob=0)


def embed_svg(c, path, x, y, w, h, prefix):
    """Places another picture of the episode (an SVG file) in a box, its ids prefixed so they stay apart."""
    import re
    src = open(path).read()
    vb = re.search(r'viewBox="([^"]+)"', src).group(1)
    body = src[src.index('>', src.index('<svg')) + 1:src.rindex('</svg>')]
    body = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (prefix, m.group(1)), body)
    body = re.sub(r'url\(#([^)]+)\)', lambda m: 'url(#%s%s)' % (prefix, m.group(1)), body)
    c.raw('<svg x="%s" y="%s" width="%s" height="%s" viewBox="%s">%s</svg>' % (f(x), f(y), f(w), f(h), vb, body))


def switches_done(c):
    """The plate with the levers up, down, down, up: the switches are the lock's own pictures (art/items),
    so the solved plate looks exactly like the last state of the lock; rerun after they change."""
    import os
    items = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'items')
    switch_plate(c)
    for k, (x, up) in enumerate(zip((35, 85, 135, 185), (1, 0, 0, 1))):
        embed_svg(c, os.path.join(items, 's04_switch_%d.svg' % up), x - 22, 629, 44, 90, 'sw%d_' % k)
    c.glow(190, 612, 16, 16, LEAF, 0.9)
    c.shape(ell(190, 612, 6), '#9BE07A', line=1.5, wob=0)


def tea_corner(c):
    # x 495..725, SVG 484..864: the fridge, the counter, the kettle, the red tea tin
    c.shape(rect(640, 484, 95, 380), PAPER, line=3, wob=0, shade=('r', .35), rim=True)
    c.line([(642, 620), (733, 620)], 2.5, wob=0)
    c.shape(rrect(652, 560, 10, 44, 4), STEEL, line=1.5, wob=0)
    c.shape(rrect(652, 640, 10, 60, 4), STEEL, line=1.5, wob=0)
    for x, y, col in ((690, 520, YELLOW), (710, 560, RED), (676, 660, '#4F86C6')):
        c.shape(rect(x - 10, y - 8, 20, 16), col, line=1.5, wob=0)
    c.shape(rect(495, 700, 150, 20), WOOD, line=3, wob=0, rim=True)
    c.shape(rect(500, 720, 140, 144), WOODSH, line=3, wob=0, shade=('r', .3))
    c.shape(rect(512, 734, 56, 116), WOOD, line=2, wob=0)
    c.shape(rect(574, 734, 56, 116), WOOD, line=2, wob=0)
    # the kettle, the red tea tin, mugs on a shelf above
    c.shape([(512, 700), (506, 650), (520, 630), (560, 630), (574, 650), (568, 700)], STEEL, line=2.5, wob=0, shade=('r', .35), rim=True)
    c.line([(520, 632), (540, 610), (560, 632)], 4, INK, smooth=True, wob=0)
    c.line([(574, 660), (592, 646)], 5, STEEL, wob=0)
    c.shape(rrect(590, 652, 44, 48, 6), BRICK, line=2.5, wob=0, shade=('r', .35))
    c.shape(rect(588, 664, 48, 10), YELLOW, line=1.5, wob=0)
    c.shape(rect(500, 540, 136, 10), WOOD, line=2.5, wob=0)
    for k, col in enumerate((APRICOT, '#4F86C6', LEAF, YELLOW)):
        x = 512 + k * 32
        c.shape(rrect(x, 512, 22, 28, 4), col, line=2, wob=0)
        c.line([(x + 22, 518), (x + 28, 522), (x + 22, 532)], 2, wob=0)


def desk(c):
    # Ms Reed's desk x 190..570, SVG 954..1114; the lamp (its glow is in the shell), marking piles
    c.castsh(rect(190, 964, 380, 150), 12, 8)
    c.shape([(204, 930), (556, 930), (572, 966), (188, 966)], WOOD, line=3, wob=0, rim=True)
    c.shape(rect(192, 966, 376, 148), WOODSH, line=3, wob=0, shade=('r', .3))
    c.shape(rect(212, 984, 150, 46), WOOD, line=2.5, wob=0)
    c.shape(rrect(270, 1002, 34, 9, 3), YELLOW, line=2, wob=0)
    c.shape(rect(212, 1044, 150, 56), WOOD, line=2.5, wob=0)
    c.shape(rect(420, 984, 130, 116), WOOD, line=2.5, wob=0)
    # piles of marking on the desk (left), the lamp on the right
    for k, col in enumerate((PAPER, '#9DB4D8', PAPER, YELLOW, PAPER)):
        c.shape(rot(rect(196 - k, 920 - k * 9, 60, 10), 226, 925 - k * 9, (k % 3 - 1) * 4), col, line=1.8, wob=0)
    x, y = LAMPXY
    c.shape(ell(x + 40, 946, 34, 9), '#4F5A3A', line=2.5, wob=0)
    c.line([(x + 40, 944), (x + 20, 870), (x - 4, 830)], 5, '#4F5A3A', wob=0)
    c.shape([(x - 40, 850), (x - 12, 806), (x + 20, 818), (x + 8, 866)], '#6A994E', line=2.5, wob=0, shade=('r', .3))
    c.glow(x - 14, 860, 60, 40, LAMP, 0.9)
    c.flat(ell(x - 14, 858, 18, 8), LAMP, slip=False)


def tray(c):
    # the wire homework tray (300,390 -> x 215..385, SVG 894..994) standing on the desk's front
    c.castsh([(222, 944), (380, 944), (384, 990), (218, 990)], 6, 4)
    c.shape([(222, 944), (378, 944), (384, 990), (216, 990)], None, line=3, lc=STEELD, wob=0)
    for k in range(1, 8):
        x = 222 + k * 20
        c.line([(x, 946), (x, 988)], 2, STEELD, wob=0)
    c.shape(rot(rect(240, 926, 120, 36), 300, 944, -3), PAPER, line=2, wob=0)
    c.line([(246, 938), (350, 934)], 1.2, '#9DB4D8', wob=0)
    c.line([(216, 990), (384, 990)], 3, STEELD, wob=0)


def note_piece(c):
    # 470,380 140x100 -> x 400..540, SVG 904..1004: a yellow sticky note, a key-box pictogram and 6 1 9 2
    c.castsh(rot(rect(406, 912, 128, 86), 470, 955, 3), 4, 4)
    c.shape(rot(rect(406, 912, 128, 86), 470, 955, 3), YELLOW, line=2.2, wob=0, shade=('rb', .2))
    c.shape(rect(416, 920, 22, 26), None, line=2.2, wob=0)
    c.line([(422, 930), (432, 930)], 2, wob=0)
    c.line([(422, 938), (432, 938)], 2, wob=0)
    c.text(470, 988, '6192', 34, INK, rotate=3)


def coat_hooks(c):
    # a row of coat hooks above the switches: Mr Pike's flat cap and his high-visibility vest, an umbrella
    c.shape(rect(20, 500, 190, 14), WOOD, line=2.5, wob=0, rim=True)
    for x in (50, 110, 170):
        c.line([(x, 514), (x, 528), (x + 8, 532)], 3, STEELD, wob=0)
    c.shape([(26, 532), (74, 532), (84, 548), (70, 556), (30, 556), (18, 548)], '#6F5A4A', line=2.5, wob=0, shade=('r', .3))
    c.shape([(20, 548), (84, 548), (92, 556), (16, 556)], '#5A483A', line=2, wob=0)
    c.shape([(90, 530), (130, 530), (140, 588), (80, 588)], YELLOW, line=2.5, wob=0, shade=('r', .3), rim=True)
    c.line([(84, 566), (136, 566)], 4, PAPER, wob=0)
    c.line([(110, 530), (110, 588)], 1.5, wob=0)
    c.line([(170, 530), (170, 586)], 3, '#4F86C6', wob=0)
    c.shape([(158, 540), (182, 540), (176, 584), (164, 584)], '#4F86C6', line=2.2, wob=0, shade=('r', .4))


def staff_room(c):
    shell(c)
    coat_hooks(c)
    whiteboard(c)
    key_box(c)
    switch_plate(c)
    tea_corner(c)
    desk(c)
    tray(c)
    # a noticeboard of photos (no words), a plant, a coat on a stand on the left
    c.shape(rect(250, 520, 170, 130), WOOD, line=3, wob=0, rim=True, shade=('r', .2))
    for k, (x, y, col) in enumerate(((264, 534, PAPER), (318, 540, '#9DB4D8'), (370, 530, YELLOW), (280, 590, '#E8A0A0'), (344, 596, PAPER))):
        c.shape(rot(rect(x, y, 44, 40), x + 22, y + 20, (k % 3 - 1) * 5), col, line=1.8, wob=0)
        c.shape(ell(x + 22, y + 3, 3), RED, line=1, wob=0)
    c.shape(rrect(60, 800, 90, 60, 10), BRICK, line=2.5, wob=0, shade=('r', .35))
    for a in (-50, -20, 10, 40):
        r = math.radians(a - 90)
        c.shape(rot(ell(105, 770, 12, 34, 12), 105, 800, a), LEAF, line=2, wob=0)
    c.shape(rrect(640, 1010, 70, 100, 12), '#4F86C6', line=2.5, wob=0, shade=('r', .35))   # a chair
    c.shape(rect(630, 1110, 90, 14), WOODSH, line=2, wob=0)


# ------------------------------------------------------------------ close-ups

def tea_cu(c):
    c.fillrect(40, 300, 680, 850, PAPERW)
    for x in range(40, 720, 36):
        c.fillrect(x, 300, 14, 560, PAPERS)
    c.glow(520, 600, 400, 360, LAMP, 0.35)
    c.dotted(rect(40, 300, 680, 560), 0.2)
    # the counter top and its cupboards
    c.shape(rect(30, 860, 700, 40), WOOD, line=3, wob=0, rim=True)
    c.shape(rect(30, 900, 700, 260), WOODSH, line=3, wob=0, shade=('r', .3))
    for x in (60, 390):
        c.shape(rect(x, 920, 300, 220), WOOD, line=2.5, wob=0)
    # the kettle (180,760 -> SVG 574)
    c.shape([(110, 860), (100, 560), (130, 500), (230, 500), (260, 560), (250, 860)], STEEL, line=3, wob=0, shade=('r', .35), rim=True)
    c.line([(130, 500), (180, 440), (230, 500)], 8, INK, smooth=True, wob=0)
    c.line([(100, 600), (60, 560)], 14, STEEL, wob=0)
    c.line([(100, 600), (60, 560)], 2, INK, wob=0)
    c.flat([(124, 560), (136, 560), (134, 820), (122, 820)], PAPER, op=0.6, slip=False)
    # mugs and a biscuit tin at the right
    c.shape(rrect(590, 760, 90, 100, 10), '#4F86C6', line=3, wob=0, shade=('r', .35))
    c.line([(680, 780), (700, 790), (680, 830)], 4, smooth=True, wob=0)
    c.shape(rrect(580, 620, 110, 110, 14), '#4F86C6', line=3, wob=0, shade=('r', .3))
    c.shape(rect(572, 610, 126, 20), '#3A6AA6', line=2.5, wob=0)
    c.shape(star(635, 680, 20), YELLOW, line=2, wob=0)
    # the red tea tin open (x 195..555, SVG 604..864): tea bags inside, the lid leaning against it
    c.shape(rrect(470, 460, 190, 140, 14), BRICK, line=3, wob=0, shade=('r', .3))
    c.castsh(rect(215, 700, 320, 164), 8, 4)
    c.shape(rect(215, 700, 320, 160), BRICK, line=3, wob=0, shade=('r', .3), rim=True)
    c.shape(rect(225, 700, 300, 40), '#3A1F1A', line=2.5, wob=0)
    for k in range(7):
        x = 240 + k * 40
        c.shape(rot(rrect(x - 16, 690, 32, 40, 4), x, 710, (k % 3 - 1) * 6), PAPER, line=2, wob=0)
        c.line([(x, 690), (x + 4, 660)], 1.2, wob=0)
        c.shape(rect(x, 650, 10, 12), YELLOW, line=1, wob=0)
    c.shape(rect(215, 800, 320, 26), '#D9A33E', line=2, wob=0)


def tin_lid(c):
    # 375,600 360x260 -> x 195..555, SVG 604..864: the closed tin, a gold band of three windows (SVG 734)
    c.castsh(rect(205, 620, 340, 244), 8, 4)
    c.shape(rrect(205, 620, 340, 244, 10), BRICK, line=3, wob=0, shade=('r', .3), rim=True)
    c.shape(rrect(197, 606, 356, 36, 10), '#9A3F2E', line=3, wob=0, rim=True)
    c.shape(rect(205, 676, 340, 116), '#D9A33E', line=2.5, wob=0, shade=('b', .25))
    for x in (265, 375, 485):
        c.shape(ell(x, 734, 52), '#8C6A2A', line=2.5, wob=0)
        c.shape(ell(x, 734, 48), '#2A2218', line=2, wob=0)
    mug_picto(c, 375, 830, 0.9, '#D9A33E', 3)


def opener_piece(c):
    # 375,560 150x60 -> x 300..450, SVG 744..804: the fish-shaped bottle opener on the tea bags
    body = [(318, 774), (340, 756), (380, 750), (414, 760), (430, 774), (414, 788), (380, 798), (340, 792)]
    c.castsh(body, 5, 4)
    c.shape(body, '#7CC6BC', line=2.5, wob=0, shade=('b', .35))
    c.shape([(430, 774), (448, 756), (446, 792)], '#7CC6BC', line=2.5, wob=0)
    c.shape(ell(350, 774, 12, 8), INK, line=2, wob=0)
    c.flat(ell(402, 768, 3), INK, slip=False)
    for x in (374, 388):
        c.line([(x, 758), (x - 6, 774), (x, 790)], 1.6, wob=0)


def box_key_piece(c):
    def gate_pic(x, y):
        for k in range(3):
            c.line([(x - 6 + k * 6, y - 10), (x - 6 + k * 6, y + 10)], 1.8, PAPER, wob=0)
        c.line([(x - 9, y - 4), (x + 9, y - 4)], 1.6, PAPER, wob=0)
    hook_key(c, 375, STEEL, RED, gate_pic)


def gen():
    room('s04', staff_room, 's04: the staff room in lamplight, the switch plate without its levers')
    piece('s04_switches_done', 110, 660, 200, 160, switches_done, 's04_switches_done: the levers up, down, down, up and a green pilot light')
    piece('s04_note', 470, 380, 140, 100, note_piece, 's04_note: a yellow sticky note, a key-box pictogram and 6 1 9 2')
    closeup('s04_p02', tea_cu, 's04_p02: the tea corner, the red tea tin open')
    cpiece('s04_p02_tin', 375, 600, 360, 260, tin_lid, 's04_p02_tin: the closed red tea tin, a gold band with three windows')
    cpiece('s04_p02_opener', 375, 560, 150, 60, opener_piece, 's04_p02_opener: the fish-shaped bottle opener')
    closeup('s04_p03', lambda c: cabinet_inside(c, wallpaper=True), "s04_p03: Mr Pike's key box open, the middle hook free")
    cpiece('s04_p03_key', 375, 640, 80, 160, box_key_piece, 's04_p03_key: the small silver key with a red gate tag')
