"""s02: the garden behind the school at nightfall, and its close-ups (the shed, the flower bed, the gate)."""
from common import *

NIGHT, GRASS, GRASSD, PAVE = '#2B3560', '#3E5A4A', '#2F4A3C', '#5E6680'
LAMP_AT = (668, 238)   # the streetlamp's head beyond the wall, back right


def sky(c, x0=0, x1=750, y1=420):
    c.fillrect(x0, 0, x1 - x0, y1, NIGHT)
    c.flat(rect(x0, 260, x1 - x0, y1 - 260), VIOLET, op=0.7, slip=False)
    c.flat(rect(x0, 340, x1 - x0, y1 - 340), APRICOT, op=0.25, slip=False)
    r = rng('stars')
    for _ in range(26):
        c.flat(ell(r.uniform(x0, x1), r.uniform(150, 300), r.uniform(1, 2)), LAMP, op=0.8, slip=False)
    c.shape(ell(120, 190, 20), LAMP, line=2, wob=0)
    c.flat(ell(112, 184, 17), NIGHT, slip=False)


def streetlamp(c):
    x, y = LAMP_AT
    c.line([(x, y + 10), (x, 420)], 6, INK, wob=0)
    c.glow(x, y + 30, 150, 150, LAMP, 0.7)
    c.shape([(x - 20, y - 4), (x + 20, y - 4), (x + 12, y + 14), (x - 12, y + 14)], INK, line=2, wob=0)
    c.shape(ell(x, y + 16, 10, 6), LAMP, line=2, wob=0)


def school_back(c):
    # the school's dark back beyond the left of the wall: a roof line, dark windows, one apricot pane
    c.shape([(0, 250), (170, 220), (230, 260), (230, 420), (0, 420)], '#323C66', line=3, wob=0, shade=('l', .4))
    for x in (24, 84, 144):
        c.shape(rect(x, 290, 36, 46), '#202844', line=2, wob=0)
    c.flat(rect(84, 320, 36, 16), APRICOT, op=0.6)


def wall(c):
    # the brick garden wall (top at SVG 380) across the back, behind the gate
    c.shape(rect(-10, 380, 770, 270), BRICK, line=3, wob=0, shade=('l', .5), rim=True)
    for k, y in enumerate(range(396, 650, 22)):
        c.line([(0, y), (750, y)], 1.2, '#7E3526', wob=0, op=0.8)
        for x in range((k % 2) * 22, 760, 44):
            c.line([(x, y - 22), (x, y)], 1.2, '#7E3526', wob=0, op=0.8)
    c.shape(rect(-10, 370, 770, 14), '#8E8A90', line=2.5, wob=0, rim=True)
    c.dotted(rect(0, 380, 260, 270), 0.2)


def lane(c, lit=False):
    """What lies beyond the gate: the lane under the lamp."""
    c.flat(rect(300, 324, 180, 300), '#242C4C', slip=False)
    c.flat([(300, 520), (480, 520), (480, 624), (300, 624)], PAVE, slip=False)
    c.flat([(300, 520), (480, 520), (480, 540), (300, 540)], '#3A4468', slip=False)
    c.flat(rect(300, 380, 180, 140), '#2E3760', slip=False)
    # the hedge and houses across the lane
    c.flat([(300, 470), (340, 440), (400, 452), (450, 436), (480, 450), (480, 520), (300, 520)], '#243A34', slip=False)
    c.flat(rect(340, 400, 60, 50), '#343E6A', slip=False)
    c.flat(rect(356, 414, 12, 14), LAMP, op=0.8 if lit else 0.5, slip=False)
    if lit:
        c.flat([(360, 624), (440, 540), (480, 540), (480, 624)], LAMP, op=0.3, slip=False)
        c.glow(470, 560, 120, 70, LAMP, 0.5)


def arch_and_crest(c):
    # the iron arch over the gate and the school crest (420,1080 -> SVG 254; box 340..500, 204..304)
    c.line([(282, 330)] + [(420 - 138 * math.cos(t * math.pi / 12), 330 - 70 * math.sin(t * math.pi / 12)) for t in range(13)] + [(558, 330)], 5, INK, smooth=True, wob=0)
    c.line([(300, 330)] + [(420 - 120 * math.cos(t * math.pi / 12), 330 - 52 * math.sin(t * math.pi / 12)) for t in range(13)] + [(540, 330)], 3, INK, smooth=True, wob=0)
    for t in range(1, 12, 2):
        a = t * math.pi / 12
        c.line([(420 - 120 * math.cos(a), 330 - 52 * math.sin(a)), (420 - 138 * math.cos(a), 330 - 70 * math.sin(a))], 2.5, wob=0)
    c.castsh([(380, 208), (460, 208), (460, 260), (420, 300), (380, 260)], 5, 4)
    c.shape([(380, 208), (460, 208), (460, 260), (420, 300), (380, 260)], '#4F86C6', line=3, wob=0, shade=('l', .35), rim=True)
    c.shape([(420, 222), (436, 242), (428, 268), (420, 280), (412, 268), (404, 242)], LEAF, line=2, wob=0)
    c.line([(420, 234), (420, 284)], 1.6, PAPER, wob=0)
    c.shape(rect(352, 270, 136, 30), YELLOW, line=2.5, wob=0)
    c.text(420, 293, '1927', 24, INK)


def posts(c):
    # the left post x 260..298 and the right post x 484..580, SVG 324..624 (+ caps)
    for x0, w in ((260, 38), (484, 96)):
        c.shape(rect(x0, 324, w, 306), BRICK, line=3, wob=0, shade=('l', .4), rim=True)
        for k, y in enumerate(range(344, 630, 22)):
            c.line([(x0, y), (x0 + w, y)], 1.2, '#7E3526', wob=0)
        c.shape(rect(x0 - 6, 312, w + 12, 16), '#8E8A90', line=2.5, wob=0, rim=True)


def gate_bars(c):
    c.shape(rect(298, 340, 186, 10), INK, line=0, wob=0)
    c.shape(rect(298, 590, 186, 10), INK, line=0, wob=0)
    for k in range(10):
        x = 308 + k * 18.5
        c.line([(x, 336), (x, 620)], 5, INK, wob=0)
        c.shape([(x - 5, 338), (x, 326), (x + 5, 338)], INK, line=0, wob=0)
    c.line([(300, 460), (482, 460)], 4, INK, wob=0)
    # the chain and its padlock through the bars at the right edge
    for k in range(6):
        c.shape(ell(446 + (k % 2) * 4, 430 + k * 11, 6, 7), None, line=3, lc='#8E8A90', wob=0)
    c.shape(rrect(436, 494, 30, 32, 6), YELLOW, line=2.5, wob=0)
    # the grey box on the right post
    c.shape(rrect(500, 420, 64, 120, 6), STEEL, line=2.5, wob=0, shade=('l', .4), rim=True)
    c.shape(ell(550, 480, 4), INK, line=0, wob=0)


def gate_open(c):
    lane(c, lit=True)
    c.shape(rect(298, 340, 186, 10), INK, line=0, wob=0)  # the track at the top
    for k in range(3):
        c.line([(470 + k * 5, 336), (470 + k * 5, 620)], 4, INK, wob=0, op=0.7)


def ivy(c):
    """Thick ivy over the gate and its right post (x 250..590, SVG 314..634)."""
    r = rng('ivy')
    mass = [(270, 340), (330, 326), (420, 332), (500, 324), (572, 336), (576, 470), (570, 618), (480, 610), (400, 620), (300, 612), (268, 620), (274, 480)]
    c.shape(mass, '#2F4A2A', line=0, wob=0, smooth=True)
    c.dotted(mass, 0.35, smooth=True)
    for _ in range(16):
        x = r.uniform(260, 580)
        c.line([(x, 318), (x + r.uniform(-30, 30), 470), (x + r.uniform(-30, 30), 630)], 3, '#3A4A30', smooth=True, wob=0)
    for _ in range(420):
        x, y = r.uniform(272, 568), r.uniform(336, 612)
        s = r.uniform(12, 19)
        a = r.uniform(0, 360)
        col = r.choice((LEAF, LEAF, '#557F3E', '#4A6E36', '#7DAA5E'))
        # an ivy leaf: a rounded point at the tip, two shoulders, the stalk notch at the bottom
        pts = rot([(x, y - s), (x + s * 0.55, y - s * 0.55), (x + s * 0.85, y - s * 0.1), (x + s * 0.6, y + s * 0.5), (x, y + s * 0.6),
                   (x - s * 0.6, y + s * 0.5), (x - s * 0.85, y - s * 0.1), (x - s * 0.55, y - s * 0.55)], x, y, a)
        c.shape(pts, col, line=1.5, wob=0, smooth=True, shade=('l', .4) if x < 420 else None, rim=(x > 470))
        c.line(rot([(x, y + s * 0.45), (x, y - s * 0.6)], x, y, a), 1, '#2F4A2A', wob=0, op=0.7)


def shed(c):
    # x 20..260, SVG 474..794
    c.castsh(rect(20, 520, 240, 280), -10, 6)
    c.shape([(10, 528), (140, 474), (270, 528), (260, 540), (20, 540)], '#4A3A3A', line=3, wob=0, rim=True)
    c.shape(rect(28, 536, 224, 258), WOOD, line=3, wob=0, shade=('l', .45), rim=True)
    for x in range(44, 252, 20):
        c.line([(x, 540), (x, 792)], 1.4, WOODSH, wob=0.6)
    # its green door with the four buttons on a plate and the medal sticker
    c.shape(rect(80, 580, 120, 214), '#3F7A4E', line=3, wob=0, shade=('l', .35), rim=True)
    for x in (100, 120, 140, 160, 180):
        c.line([(x, 584), (x, 792)], 1.2, '#2E5A3A', wob=0)
    c.line([(84, 620), (196, 760)], 3, '#2E5A3A', wob=0)
    c.shape(rrect(100, 690, 80, 22, 4), STEEL, line=2, wob=0)
    for k, col in enumerate((RED, YELLOW, LEAF, '#4F86C6')):
        c.shape(ell(110 + k * 20, 701, 5.5), col, line=1.4, wob=0)
    c.shape(ell(140, 650, 12), YELLOW, line=1.8, wob=0)
    c.shape(rect(184, 680, 8, 30), STEELD, line=1.5, wob=0)
    # a window with a hurdle inside, a football on the grass
    c.shape(rect(216, 592, 28, 40), '#1E2640', line=2, wob=0)
    c.shape(ell(240, 812, 16), PAPER, line=2.5, wob=0, shade=('l', .4))
    picto(c, 4, 240, 812, 36, INK, 2)


def ground(c):
    c.shape(rect(-10, 640, 770, 710), GRASS, line=3, wob=0)
    c.dotted(rect(0, 640, 380, 710), 0.3)
    # the paved path from the gate down through the garden
    c.shape([(300, 640), (480, 640), (640, 1344), (120, 1344)], PAVE, line=3, wob=0, shade=('l', .3))
    for k in range(12):
        y = 640 + k * k * 5.5
        xa = 300 - (y - 640) * 0.255
        xb = 480 + (y - 640) * 0.227
        c.line([(xa, y), (xb, y)], 1.4, INK, wob=0, op=0.45)
    c.line([(390, 640), (380, 1334)], 1.4, INK, wob=0, op=0.45)
    # the lamp's light spilling over the wall onto the grass on the right
    c.flat([(480, 640), (750, 640), (750, 1000), (600, 900)], LAMP, op=0.1, slip=False)
    r = rng('grass')
    for _ in range(60):
        x, y = r.uniform(0, 750), r.uniform(660, 1330)
        c.line([(x, y), (x + r.uniform(-3, 3), y - 8)], 1.5, GRASSD, wob=0)


def fountain(c, water=False, key=False):
    # the stone drinking fountain: x 540..720, SVG 624..924; basin at SVG 689 (x 555..705, 654..724)
    stone, stoned = '#B8B4B8', '#8E8A90'
    c.shape([(548, 912), (724, 912), (744, 1000), (560, 1004)], PAVE, line=2.5, wob=0, shade=('l', .3), rim=True)  # its paved apron
    c.line([(600, 912), (610, 1002)], 1.4, INK, wob=0, op=0.5)
    c.line([(664, 912), (676, 1000)], 1.4, INK, wob=0, op=0.5)
    c.castsh(rect(570, 720, 120, 200), -12, 6)
    c.shape([(586, 724), (674, 724), (666, 904), (594, 904)], stone, line=3, wob=0, shade=('l', .45), rim=True)
    c.shape(rect(570, 900, 120, 24), stoned, line=3, wob=0, rim=True)
    c.shape(rect(544, 640, 172, 88), stone, line=3, wob=0, shade=('l', .3), rim=True)
    c.shape(rect(560, 654, 140, 62), '#4A4F5A', line=2.5, wob=0)
    c.shape(rect(560, 654, 140, 14), '#3A3F4A', line=0, wob=0)
    # the drain and its glint (the key overlay lies here)
    c.shape(ell(630, 696, 16, 7), INK, line=2, wob=0)
    for k in range(3):
        c.line([(620 + k * 10, 690), (620 + k * 10, 702)], 1.5, '#8E8A90', wob=0)
    c.flat(star(642, 692, 5), LAMP, slip=False)
    # the spout and tap on a little pillar
    c.shape(rect(618, 610, 24, 34), stone, line=2.5, wob=0, rim=True)
    c.line([(630, 614), (630, 600), (650, 600), (652, 616)], 4, STEELD, wob=0)
    # the oak-leaf relief on the pedestal
    c.shape([(630, 760), (646, 780), (640, 810), (630, 824), (620, 810), (614, 780)], None, line=2, lc=stoned, wob=0)


def water(c):
    c.shape(rect(557, 656, 146, 62), '#6A6A48', line=0, wob=0)
    c.flat(rect(557, 656, 146, 14), '#84845A', slip=False)
    c.dotted(rect(557, 656, 146, 62), 0.35)
    for x, y in ((590, 690), (660, 700), (620, 710)):
        c.line([(x - 10, y), (x + 10, y)], 1.5, LAMP, wob=0, op=0.5)
    c.flat(ell(600, 676, 6, 3), '#A9A070', slip=False)
    c.line([(557, 656), (703, 656)], 2, INK, wob=0)


def staff_key_piece(c):
    # 630,645 80x50 -> x 590..670, SVG 664..714: the blue-tag key in the drain
    c.shape(rrect(596, 676, 30, 26, 5), '#4F86C6', line=2, wob=0, shade=('l', .3))
    mug_picto(c, 610, 689, 0.55, PAPER, 3)
    c.line([(626, 689), (634, 689)], 1.6, wob=0)
    key(c, 646, 689, ang=0, s=0.8, col=YELLOW, lw=2.2)


def cup_piece(c):
    # 650,380 90x60 -> x 605..695, SVG 924..984: the red rubber cup lying on its side, a dome
    c.castsh(ell(650, 974, 38, 8), -4, 2)
    dome = [(616, 930)] + [(616 + 58 * math.sin(t * math.pi / 12), 955 - 25 * math.cos(t * math.pi / 12)) for t in range(13)] + [(616, 980)]
    c.shape(dome, BRICK, line=2.5, wob=0, smooth=True, shade=('l', .35), rim=True)
    c.shape(ell(616, 955, 9, 26), '#7E3526', line=2.5, wob=0)
    c.shape(rrect(672, 946, 18, 18, 5), '#7E3526', line=2.2, wob=0)
    c.flat([(640, 940), (652, 936), (648, 950)], LAMP, op=0.5, slip=False)


def flower_bed(c):
    # the raised bed x 155..595, SVG 904..1104, deep in shadow
    c.castsh(rect(155, 920, 440, 190), -10, 8)
    c.shape(rect(155, 920, 440, 184), WOODSH, line=3, wob=0, shade=('l', .5), rim=True)
    c.shape(rect(155, 904, 440, 34), '#2A2020', line=3, wob=0)
    for x in range(175, 595, 60):
        c.line([(x, 940), (x, 1102)], 1.4, INK, wob=0.6)
    for x in (190, 300, 410, 520):
        c.shape(ell(x + 24, 910, 22, 8), '#3E2A20', line=1.8, wob=0)
        c.line([(x + 24, 908), (x + 24, 880)], 2, '#2F4A3C', wob=0)
    c.dotted(rect(155, 880, 440, 224), 0.5)
    c.flat(rect(155, 880, 440, 224), INK, op=0.25)


def garden(c):
    sky(c)
    school_back(c)
    streetlamp(c)
    wall(c)
    lane(c)
    gate_bars(c)
    posts(c)
    gate_bars_box(c)
    arch_and_crest(c)
    ground(c)
    shed(c)
    fountain(c)
    flower_bed(c)
    # a bench in the dark on the left, a bin
    c.shape(rect(30, 1000, 110, 14), WOOD, line=2.5, wob=0, shade=('l', .4))
    c.line([(40, 1014), (40, 1050)], 4, INK, wob=0)
    c.line([(130, 1014), (130, 1050)], 4, INK, wob=0)
    c.shape(rect(30, 960, 110, 12), WOOD, line=2.5, wob=0)


def gate_bars_box(c):
    c.shape(rrect(500, 420, 64, 120, 6), STEEL, line=2.5, wob=0, shade=('l', .4), rim=True)
    c.shape(ell(550, 480, 4), INK, line=0, wob=0)
    c.shape(rect(522, 436, 20, 16), PAPER, line=1.5, wob=0)


def gate_scene_open(c):
    sky(c)
    streetlamp(c)
    wall(c)
    gate_open(c)
    posts(c)
    # the bars slid into the right post's shadow
    for k in range(4):
        c.line([(488 + k * 6, 336), (488 + k * 6, 620)], 3, INK, wob=0, op=0.6)
    gate_bars_box(c)


def gen():
    room('s02', garden, 's02: the garden behind the school at nightfall, the gate bare and closed, the basin empty', outdoor=True)
    piece('s02_ivy', 420, 860, 340, 320, ivy, 's02_ivy: thick ivy over the gate and its post', outdoor=True)
    piece('s02_water', 630, 645, 150, 70, water, 's02_water: murky water to the brim of the basin', outdoor=True)
    piece('s02_staff_key', 630, 645, 80, 50, staff_key_piece, 's02_staff_key: the blue-tag key in the drain', outdoor=True)
    piece('s02_cup', 650, 380, 90, 60, cup_piece, 's02_cup: the red rubber cup on its side', outdoor=True)
    piece('s02_gate_open', 420, 860, 320, 300, gate_scene_open, 's02_gate_open: the gate slid aside, the lane lit by the streetlamp', outdoor=True)
    import s02_close
    s02_close.gen()
