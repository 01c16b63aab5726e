"""Close-ups of the courtyard and the hall: s00_p01, s00_p04, s00_p07, s01_p03, s01_p05, s01_p07, s01_p08."""
from common import *
from room_s01 import moon_tile

CL = frame_clip()


def cu(name, content, comment):
    def fn(c):
        frame(c)
        c.group(content, clip=CL)
    closeup(name, fn, comment)


def wheels(c, xs, y, w, h, col=JET, ring=BRASS):
    """Code-lock windows: one dark rectangle per position, in a brass band."""
    c.p(rect(xs[0] - w / 2 - 18, y - h / 2 - 14, xs[-1] - xs[0] + w + 36, h + 28), ring, wob=1, sh=True, rim=True)
    for x in xs:
        c.p(rect(x - w / 2, y - h / 2, w, h), col, wob=0, sh=(2, 3), rim=False)
        c.flat(rect(x - w / 2, y - h / 2, w, 6), '#000000', op=0.4)


def wall_bg(c, fill, shade, key):
    c.p(rect(40, 300, 680, 860), fill, wob=0, sh=False, grain=True)
    r = rng('cw', key)
    for i in range(30):
        c.flat(wobble(rect(r.uniform(40, 680), r.uniform(310, 1120), r.uniform(50, 90), r.uniform(30, 48)), 1.2, 20), shade, op=0.6)


# ------------------------------------------------------------------ s00_p01: the front door
def p01(c):
    c.p(rect(40, 300, 680, 860), STONEL, wob=0, sh=False, grain=True)
    c.p(arch(90, 300, 570, 1000), JET, wob=1.5, sh=True, rim=True, grain=True)
    for x in (185, 280, 375, 470, 565):
        c.flat(rect(x - 1.5, 420, 3, 720), '#000000', op=0.7)
    for y in (480, 1060):
        c.p(rect(100, y, 550, 20), '#2A2432', wob=1, sh=(3, 4))
        for x in (140, 610):
            c.p(circ(x, y + 10, 7, 10), '#6B6478', wob=0, sh=False)
    # bat knocker
    bat(c, 375, 430, 3.0, BRASS)
    c.p(circ(375, 470, 26, 20), BRASS, wob=0, sh=True)
    c.flat(circ(375, 470, 17, 18), JET)
    # the plate with the grinning pumpkin
    c.p(wobble(rect(245, 579, 260, 110), 1.5, 26), BRASS, wob=0, sh=True, rim=True)
    c.flat(rect(255, 589, 240, 90), '#B5832C')
    pumpkin_shell(c, 375, 638, 120, 72, fill='#8C6A26', shade='#6E5020', sh=False)
    pumpkin_face(c, 375, 638, 120, 72, 4, '#3A2A0E', '#8C6A26')
    # the four number wheels
    wheels(c, [265, 335, 405, 475], 774, 56, 80)


# ------------------------------------------------------------------ s00_p04: the candy jar
def porch(c):
    c.p(rect(40, 300, 680, 860), GRAPE, wob=0, sh=False, grain=True)
    for x in range(60, 720, 70):
        c.flat(rect(x, 300, 4, 760), AUB, op=0.7)
    c.p(rect(40, 1040, 680, 120), COPPER, wob=2, sh=True, grain=True)
    c.flat(rect(40, 1060, 680, 100), '#8A4A2A')
    c.p(foliage(c, [(40, 320), (110, 340), (160, 320)], 'p04f', amp=10) + [(40, 300)], INK, wob=0, sh=True)


def jar_glass(c):
    c.p([(205, 650), (545, 650), (560, 690), (560, 1010), (540, 1044), (210, 1044), (190, 1010), (190, 690)], '#B9F3E4', wob=0, sh=True, rim=True, op=0.22)
    c.flat([(210, 700), (236, 700), (236, 1010), (210, 1010)], BONE, op=0.3)
    c.flat([(500, 700), (520, 700), (520, 820), (500, 820)], BONE, op=0.2)
    c.flat(ell(375, 1036, 170, 10, 30), '#B9F3E4', op=0.25)


def bonbon(c, x=375, y=974, s=1.0):
    c.p(circ(x, y, 46 * s, 28), PUMP, wob=0, sh=(4, 6), rim=True)
    for k in (-1, 0, 1):
        c.flat([(x + k * 24 * s - 6 * s, y - 43 * s), (x + k * 24 * s + 6 * s, y - 43 * s), (x + k * 20 * s + 10 * s, y + 43 * s), (x + k * 20 * s - 2 * s, y + 43 * s)], JET, op=0.85)
    c.flat(circ(x - 16 * s, y - 18 * s, 9 * s, 10), CREAM, op=0.6)


def lid(c):
    pumpkin_shell(c, 375, 560, 400, 150, fill='#C9772A', shade='#9A5420')
    c.p(rect(185, 524, 380, 100), '#9A7A4A', wob=1, sh=(3, 4), rim=True)
    for x in (245, 375, 505):
        c.p(circ(x, 574, 58, 28), BRASS, wob=0, sh=(3, 4), rim=True)
        c.flat(circ(x, 574, 50, 28), '#2B1D0A')


def lid_open(c):
    c.flat(ell(375, 652, 172, 14, 30), '#0B0610')
    c.group(lambda g: pumpkin_shell(g, 375, 520, 400, 140, fill='#C9772A', shade='#9A5420'), transform='rotate(-14 375 520)')


def p04(c):
    porch(c)
    jar_glass(c)
    bonbon(c)
    c.flat(ell(375, 652, 172, 14, 30), '#0B0610')


# ------------------------------------------------------------------ s00_p07: the swing
def p07(c):
    c.raw('<rect x="40" y="300" width="680" height="860" fill="%s"/>' % PLUM)
    stars(c, 'p07', 16, 60, 330, 700, 700)
    c.p([(40, 760), (260, 720), (520, 740), (720, 700), (720, 1160), (40, 1160)], AUB, wob=3, sh=True, grain=True)
    c.p([(40, 900), (300, 880), (720, 900), (720, 1160), (40, 1160)], MOSS, wob=3, sh=True, grain=True)
    r = rng('leaves')
    for i in range(40):
        x, y = r.uniform(60, 700), r.uniform(920, 1140)
        col = r.choice([PUMP, EMBER, COPPER, '#8A4A2A'])
        c.p([(x - 10, y), (x, y - 6), (x + 10, y), (x, y + 6)], col, wob=0, sh=(2, 3), rim=False)
    # the branch and the swing
    c.p([(40, 350), (200, 380), (420, 370), (640, 390), (720, 370), (720, 420), (640, 430), (420, 410), (200, 420), (40, 410)], JET, wob=3, sh=True, rim=True)
    c.p([(520, 395), (600, 330), (620, 340), (560, 405)], JET, wob=2, sh=True)
    c.line([(222, 410), (222, 770)], '#C9B48A', 5)
    c.line([(528, 405), (528, 770)], '#C9B48A', 5)
    c.p(rect(205, 764, 340, 22), COPPER, wob=1.5, sh=True, grain=True)
    c.flat(rect(205, 778, 340, 8), '#8A4A2A')
    # the pumpkin bucket hanging from the right rope
    c.cline([(520, 810), (540, 784), (560, 770), (580, 784), (600, 810)], INK, 4)
    bucket(c)


def bucket(c, full=False):
    if full:
        c.p(circ(560, 812, 24, 16), GOLD, wob=0, sh=(3, 4), rim=True)
        for sx in (-1, 1):
            c.p([(560 + sx * 20, 812), (560 + sx * 44, 796), (560 + sx * 42, 826)], GOLD, wob=0, sh=False)
    c.p(ell(560, 874, 70, 60, 30), PUMP, wob=0, sh=True, rim=True)
    c.flat(ell(582, 878, 40, 56, 24), EMBER)
    c.flat(ell(560, 820, 60, 9, 24), '#4A1A05')
    if full:
        c.p(circ(560, 818, 20, 14), GOLD, wob=0, sh=False, rim=False)
    pumpkin_face(c, 560, 880, 120, 90, 3, '#2A0E05', PUMP)


def gate_key(c):
    x, y = 375, 974
    c.p(ell(x - 70, y, 24, 20, 16), JET, wob=0, sh=(4, 5), rim=True)
    c.flat(ell(x - 70, y, 10, 8, 12), '#3A2A1F')
    for sx in (-1, 1):
        c.p([(x - 70, y + sx * 10), (x - 96, y + sx * 30), (x - 78, y + sx * 16)], JET, wob=0, sh=False)
    c.p(rect(x - 48, y - 6, 130, 12), JET, wob=0, sh=(4, 5), rim=True)
    c.p([(x + 60, y + 6), (x + 82, y + 6), (x + 82, y + 28), (x + 72, y + 28), (x + 72, y + 18), (x + 60, y + 18)], JET, wob=0, sh=False, rim=True)


# ------------------------------------------------------------------ s01_p03: the grandfather clock
def clock_face(c, running=False):
    c.p(arch(120, 330, 510, 370), '#5A3424', wob=1.5, sh=True, rim=True, grain=True)
    c.p(arch(140, 350, 470, 340), BRASS, wob=0, sh=False, rim=True)
    c.flat(arch(150, 360, 450, 324), '#1A1226')
    c.p(rect(130, 463, 490, 142), '#3A1F14', wob=0, sh=(3, 4))
    for i in range(12):
        a = math.pi * (1 + i / 11)
        c.flat(rect(375 + 200 * math.cos(a) - 3, 610 + 230 * math.sin(a) * 0.95 - 8, 6, 16), BRASS)
    if running:
        for i in range(4):
            tile(c, 195 + i * 120, 534, i, False)
        # a quarter to midnight: the minute hand on the nine, the hour hand just short of twelve
        c.line([(375, 640), (190, 640)], BRASSL, 7)
        c.p([(180, 640), (198, 632), (198, 648)], BRASSL, wob=0, sh=False, rim=False)
        c.line([(375, 640), (355, 488)], BRASSL, 13)
        c.p([(353, 474), (345, 494), (365, 492)], BRASSL, wob=0, sh=False, rim=False)
        c.p(circ(375, 640, 14, 14), BRASS, wob=0, sh=(3, 4))
    else:
        for x in (195, 315, 435, 555):
            c.flat(rect(x - 58, 476, 116, 116), '#0B0610')


def tile(c, cx, cy, ph, sel):
    x0, y0 = cx - 55, cy - 55
    if sel:
        c.flat(wobble(rect(x0, y0, 110, 110), 1.2, 24), MINT)
        c.p(rect(x0 + 7, y0 + 7, 96, 96), GRAPE, wob=1, sh=False, rim=True)
    else:
        c.p(rect(x0 + 3, y0 + 3, 100, 100), GRAPE, wob=1, sh=(4, 5), rim=True)
    r = 32
    if ph == 0:
        c.flat(circ(cx, cy, r, 30), CREAM)
        c.flat(circ(cx, cy, r - 3.5, 30), '#1E1030')
    else:
        c.flat(circ(cx, cy, r, 30), CREAM)
        if ph == 1:
            c.flat(circ(cx - r * 0.5, cy - 2, r * 0.95, 30), GRAPE)
        elif ph == 2:
            c.flat(rect(cx - r - 1, cy - r - 1, r + 1, 2 * r + 2), GRAPE)
        else:
            c.flat(circ(cx + 8, cy - 6, 6, 10), '#E9D49A')
            c.flat(circ(cx - 10, cy + 10, 8, 10), '#E9D49A')


def clock_case(c):
    c.p(rect(200, 690, 350, 440), '#4A2A1C', wob=1.5, sh=True, grain=True)
    c.flat(rect(500, 690, 50, 440), '#35190F')
    c.flat(rect(225, 704, 300, 340), '#07040B')
    c.p(rect(200, 1044, 350, 20), '#35190F', wob=0, sh=True)


def case_door(c):
    c.p(rect(225, 704, 300, 340), '#5A3424', wob=0, sh=False, rim=True, grain=True)
    c.flat(arch(255, 724, 240, 300), '#1A1226')
    c.flat([(265, 744), (300, 744), (275, 880), (265, 880)], BONE, op=0.18)
    c.p(rect(500, 860, 14, 30), BRASS, wob=0, sh=(2, 3))


def case_open(c):
    c.flat(rect(225, 704, 300, 340), '#07040B')
    c.glow(375, 940, 120, 90, GOLD, 0.18)
    c.p([(225, 704), (245, 716), (245, 1032), (225, 1044)], '#5A3424', wob=0, sh=(4, 0), rim=True)


def pendulum(c):
    # box 345..405 x 734..994
    c.p(rect(371, 736, 8, 190), BRASS, wob=0, sh=(3, 4), rim=True)
    c.p(circ(375, 956, 28, 24), BRASS, wob=0, sh=(3, 4), rim=True)
    c.flat(circ(375, 956, 18, 20), BRASSL)
    c.flat(circ(368, 948, 6, 10), CREAM, op=0.7)


def p03(c):
    wall_bg(c, '#3C4A3E', '#2C382F', 'p03')
    clock_case(c)
    clock_face(c)


# ------------------------------------------------------------------ s01_p05: the cupboard under the stairs
def cupboard_wall(c):
    c.p(rect(40, 300, 680, 860), '#4A2A1C', wob=0, sh=False, grain=True)
    c.p([(40, 300), (720, 300), (720, 420), (40, 560)], '#6B3F2A', wob=2, sh=True, rim=True)
    for i in range(8):
        x = 40 + i * 85
        c.flat([(x, 560 - i * 17.5), (x + 6, 558 - i * 17.5), (x + 6, 1160), (x, 1160)], '#35190F', op=0.6)
    c.p(rect(40, 1100, 680, 60), PLUM, wob=1, sh=True)


def cupboard_door(c):
    c.p([(135, 1044), (615, 1044), (615, 504), (135, 700)], '#5A3424', wob=1, sh=False, rim=True, grain=True)
    for x in (215, 295, 375, 455, 535):
        c.flat([(x - 2, 1044), (x + 2, 1044), (x + 2, 700 - (x - 135) * 0.408), (x - 2, 700 - (x - 135) * 0.408)], '#35190F')
    for y in (760, 980):
        c.p([(140, y), (610, y - 40 if y < 800 else y), (610, y - 22 if y < 800 else y + 18), (140, y + 18)], '#2A2432', wob=0, sh=(3, 4))
    c.p(rect(500, 800, 70, 100), '#4A4652', wob=1, sh=(4, 5), rim=True)
    c.flat(circ(535, 836, 10, 12), INK)
    c.flat([(530, 840), (540, 840), (544, 872), (526, 872)], INK)


def cupboard_nook(c):
    c.flat([(115, 1054), (635, 1054), (635, 494), (115, 706)], '#0B0610')
    c.flat([(145, 1040), (605, 1040), (605, 540), (145, 730)], '#1A0F22')
    for i in range(6):
        c.line([(605, 540), (605 - 30 * i, 600 + 14 * i)], BONE, 1, op=0.35)
    for rr in (40, 80, 120):
        c.line([(605 - rr * math.cos(a / 6 * math.pi / 2.4), 540 + rr * math.sin(a / 6 * math.pi / 2.4) * 0.8) for a in range(7)], BONE, 1, op=0.3)
    c.flat(rect(145, 1010, 460, 30), '#2A1F36')


def cupboard_open(c):
    cupboard_nook(c)
    c.p([(100, 690), (135, 700), (135, 1044), (100, 1060)], '#5A3424', wob=0, sh=(4, 0), rim=True)


def sack(c):
    # box 215..385 x 819..1009
    c.p([(230, 1006), (222, 940), (240, 880), (275, 856), (268, 838), (300, 826), (332, 838), (325, 856), (360, 880), (378, 940), (370, 1006)], '#B08A5A', wob=0, smooth=True, sh=True, rim=True, grain=True)
    c.flat([(320, 870), (360, 890), (376, 950), (368, 1004), (330, 1004), (345, 940)], '#8A6A40', smooth=True)
    c.p(ell(300, 852, 26, 9, 14), '#6B4A2A', wob=0, sh=False)
    c.p(circ(300, 846, 11, 12), '#6B4A2A', wob=0, sh=False)
    for k in range(5):
        c.flat(ell(250 + k * 22, 990 - (k % 2) * 40, 5, 3, 8), '#6B4A2A', op=0.5)


def broom(c):
    # box 440..560 x 544..1004
    c.p([(482, 548), (492, 546), (512, 840), (502, 842)], '#8A4A2A', wob=0, sh=True, rim=True)
    c.p([(496, 834), (520, 828), (552, 1000), (450, 1004), (470, 900)], '#C9A24A', wob=0, smooth=False, sh=True, rim=True)
    for k in range(7):
        c.line([(498 + k * 3, 850), (458 + k * 14, 1000)], '#8C6A26', 1.5)
    c.p([(492, 836), (522, 828), (526, 842), (496, 850)], BERRY, wob=0, sh=False)


def p05(c):
    cupboard_wall(c)
    cupboard_nook(c)


# ------------------------------------------------------------------ s01_p07: the suit of armour
def armour_body(c):
    c.p(rect(40, 300, 680, 860), '#3C4A3E', wob=0, sh=False, grain=True)
    for row in range(10):
        for k in range(8):
            c.flat([(k * 96 + (row % 2) * 48 + 60, 330 + row * 86), (k * 96 + (row % 2) * 48 + 76, 322 + row * 86), (k * 96 + (row % 2) * 48 + 92, 330 + row * 86), (k * 96 + (row % 2) * 48 + 76, 336 + row * 86)], '#2C382F', op=0.35)
    # shoulders, breastplate
    c.p([(150, 700), (240, 630), (510, 630), (600, 700), (620, 820), (570, 840), (560, 1160), (190, 1160), (180, 840), (130, 820)], STONEL, wob=1.5, sh=True, rim=True)
    c.flat([(375, 630), (510, 630), (600, 700), (620, 820), (570, 840), (560, 1160), (400, 1160)], STONE)
    c.p([(230, 660), (520, 660), (500, 1000), (250, 1000)], '#9AAAA4', wob=1, sh=(4, 5), rim=True)
    c.flat([(375, 660), (520, 660), (500, 1000), (375, 1000)], '#7A8A84')
    # the engraved clock
    c.p(circ(375, 734, 56, 30), '#7A8A84', wob=0, sh=(3, 4), rim=True)
    c.flat(circ(375, 734, 48, 30), '#6A7A74')
    for i in range(12):
        a = 2 * math.pi * i / 12
        c.flat(circ(375 + 40 * math.cos(a), 734 + 40 * math.sin(a), 3, 8), '#3A4446')
    c.line([(375, 734), (375, 702)], '#3A4446', 3)
    c.line([(375, 734), (396, 734)], '#3A4446', 4)
    wheels(c, [265, 335, 405, 475], 904, 56, 80, col=JET, ring='#6A7A74')
    # the helmet neck
    c.p(rect(300, 600, 150, 40), STONE, wob=1, sh=True)


def helmet_hollow(c):
    c.p([(245, 630), (245, 470), (290, 400), (375, 380), (460, 400), (505, 470), (505, 630)], STONEL, wob=1, sh=True, rim=True)
    c.flat([(375, 380), (460, 400), (505, 470), (505, 630), (375, 630)], STONE)
    c.flat(ell(375, 520, 100, 90, 30), '#3A2F46')
    c.flat(ell(375, 500, 90, 60, 30), '#2A1F36')


def visor(c):
    c.p([(240, 624), (240, 490), (280, 420), (375, 398), (470, 420), (510, 490), (510, 624), (375, 632)], '#9AAAA4', wob=1, sh=(5, 6), rim=True)
    c.flat([(375, 398), (470, 420), (510, 490), (510, 624), (375, 632)], '#7A8A84')
    for y in (500, 530, 560):
        c.flat(rect(270, y, 210, 9), '#1A1226')
    c.flat(rect(373, 404, 4, 224), STONE)
    c.p(circ(245, 520, 9, 10), '#7A8A84', wob=0, sh=(2, 3))
    c.p(circ(505, 520, 9, 10), '#7A8A84', wob=0, sh=(2, 3))
    c.p([(360, 398), (375, 350), (390, 398)], BERRY, wob=0, sh=(3, 4))


def visor_open(c):
    helmet_hollow(c)
    c.p([(230, 470), (255, 390), (375, 368), (495, 390), (520, 470), (490, 450), (375, 440), (260, 450)], '#9AAAA4', wob=1, sh=(5, 6), rim=True)
    for y in (400, 418):
        c.flat(rect(280, y, 190, 6), '#1A1226')


def p07a(c):
    armour_body(c)
    helmet_hollow(c)


# ------------------------------------------------------------------ s01_p08: the portraits on the stairs
LOOK = [-1, 1, -1, -1, 1, 1]


def p08(c):
    c.p(rect(40, 300, 680, 860), '#3C4A3E', wob=0, sh=False, grain=True)
    c.p([(40, 1160), (40, 1100), (720, 700), (720, 1160)], '#6B3F2A', wob=2, sh=True, rim=True)
    c.p([(40, 1060), (720, 660), (720, 680), (40, 1080)], '#35190F', wob=1, sh=True)
    for i, x in enumerate([135, 231, 327, 423, 519, 615]):
        portrait(c, x, 534, LOOK[i], i)
    judge_frame_back(c)


def portrait(c, x, y, look, i):
    c.p(ell(x, y, 40, 50, 24), BRASS, wob=0, sh=True, rim=True)
    c.flat(ell(x, y, 33, 43, 24), ['#2A1F36', '#1F2A36', '#2A1F36', '#362A1F', '#1F3626', '#2A1F36'][i])
    hx = x + look * 8
    c.flat([(x - 26, y + 42), (x - 22, y + 22), (x + 22, y + 22), (x + 26, y + 42)], ['#5E3A7A', BERRY, MOSS, '#3E5A8A', COPPER, '#5E3A7A'][i])
    c.flat(ell(hx, y - 4, 15, 19, 18), '#EBC9A8')
    c.flat(ell(hx, y - 20, 16, 8, 14), ['#6B3F2A', BONE, INK, '#C9A24A', '#6B3F2A', BONE][i])
    # eyes, nose and mouth all turned to the side the Marrow is looking
    for ex in (-6, 6):
        c.flat(ell(hx + look * 3 + ex, y - 5, 4.6, 3.4, 10), '#FFFFFF')
        c.flat(circ(hx + look * 3 + ex + look * 2.6, y - 5, 2.3, 8), INK)
    c.flat([(hx + look * 8, y - 2), (hx + look * 15, y + 5), (hx + look * 8, y + 6)], '#C98A78')
    c.line([(hx + look * 2, y + 11), (hx + look * 10, y + 10)], '#8A4A3A', 1.6)


def judge_frame_back(c):
    c.flat(rect(245, 699, 260, 330), '#0B0610')
    c.flat(rect(265, 719, 220, 290), '#14181A')
    c.glow(375, 880, 110, 120, MINT, 0.18)


def judge(c):
    c.p(rect(245, 699, 260, 330), BRASS, wob=1.5, sh=True, rim=True)
    c.flat(rect(262, 716, 226, 296), '#231833')
    c.flat([(280, 1012), (300, 880), (340, 850), (410, 850), (450, 880), (470, 1012)], JET)
    c.flat([(360, 850), (390, 850), (375, 900)], BONE)
    c.flat(ell(375, 810, 34, 42, 20), '#EBC9A8')
    for sx in (-1, 1):
        c.flat(ell(375 + sx * 34, 800, 16, 30, 14), BONE)
    c.flat(ell(375, 776, 36, 16, 16), BONE)
    c.line([(358, 800), (368, 803)], INK, 3)
    c.line([(382, 803), (392, 800)], INK, 3)
    c.flat(circ(363, 808, 3, 8), INK)
    c.flat(circ(387, 808, 3, 8), INK)
    c.line([(366, 830), (384, 830)], '#8A4A3A', 2.5)
    # his brass balance
    c.line([(440, 900), (440, 980)], BRASS, 4)
    c.line([(405, 905), (475, 905)], BRASS, 4)
    for x in (405, 475):
        c.line([(x, 905), (x - 10, 930)], BRASSL, 1.5)
        c.line([(x, 905), (x + 10, 930)], BRASSL, 1.5)
        c.flat([(x - 14, 930), (x + 14, 930), (x + 8, 936), (x - 8, 936)], BRASS)
    c.flat(ell(440, 980, 14, 10, 12), '#EBC9A8')


def judge_open(c):
    judge_frame_back(c)
    c.group(lambda g: judge(g), transform='translate(245 0) scale(0.16 1) translate(-245 0)')
    c.p([(225, 684), (260, 699), (260, 1029), (225, 1044)], BRASS, wob=0, sh=(5, 0), rim=True)


def cobwebs(c):
    r = rng('webs')
    for i, x in enumerate([135, 231, 327, 423, 519, 615]):
        c.flat(ell(x, 534, 44, 54, 20), '#C8C8D0', op=0.55)
        for k in range(7):
            a = 2 * math.pi * k / 7 + r.random() * 0.3
            c.line([(x, 534), (x + 52 * math.cos(a), 534 + 62 * math.sin(a))], '#E8E8EE', 1.5, op=0.8)
        for rr in (14, 28, 42):
            c.line([(x + rr * math.cos(2 * math.pi * k / 12), 534 + rr * 1.2 * math.sin(2 * math.pi * k / 12)) for k in range(13)], '#E8E8EE', 1.2, op=0.7)
    for x0 in (183, 279, 375, 471, 567):
        c.cline([(x0 - 20, 470), (x0, 500), (x0 + 20, 470)], '#E8E8EE', 1.4, op=0.6)
        c.cline([(x0 - 20, 600), (x0, 575), (x0 + 20, 600)], '#E8E8EE', 1.4, op=0.6)


def gen():
    cu('s00_p01', p01, 's00_p01: the front door: bat knocker, the plate with the grinning pumpkin, four number wheels')
    cu('s00_p04', p04, 's00_p04: the candy jar on the porch table, one bonbon at the bottom')
    piece('s00_p04_lid', 375, 780, 420, 200, lid, 'the tin pumpkin lid with three dial windows')
    piece('s00_p04_lid_open', 375, 820, 440, 220, lid_open, 'the pumpkin lid tipped back')
    piece('s00_p04_candy', 375, 360, 130, 110, bonbon, 'the bonbon, reachable now')
    cu('s00_p07', p07, "s00_p07: the oak's branch, the swing, the pumpkin bucket on the right rope, dead leaves")
    piece('s00_p07_ghost', 375, 700, 240, 320, lambda c: wisp(c, 375, 760, 2.0), 'Wisp sitting on the swing seat')
    piece('s00_p07_bucket_full', 560, 490, 160, 160, lambda c: bucket(c, True), 'the bucket with the golden treat peeking out')
    piece('s00_p07_key', 375, 360, 200, 70, gate_key, 'the gate key on the leaves')
    cu('s01_p03', p03, "s01_p03: the grandfather clock's hood, the dark dial with four tile windows, the closed case")
    piece('s01_p03_running', 375, 800, 480, 300, lambda c: clock_face(c, True), 'the face with the moons in order and the hands at 11:45')
    piece('s01_p03_case_door', 375, 460, 300, 340, case_door, 'the glass door of the pendulum case')
    piece('s01_p03_case_open', 375, 460, 300, 340, case_open, 'the case door open')
    piece('s01_p03_pendulum', 375, 470, 60, 260, pendulum, 'the pendulum, hanging from its top')
    piece('s01_p03_skull', 375, 400, 130, 140, lambda c: skull(c, 375, 934, 1.6, 0), 'the ivory skull at the bottom of the case')
    for ph in range(4):
        write('s01_p03_tile%d' % ph, 110, 110, (0, 0, 110, 110), lambda c, ph=ph: tile(c, 55, 55, ph, False), 'moon tile, phase %d' % ph)
        write('s01_p03_tile%d_sel' % ph, 110, 110, (0, 0, 110, 110), lambda c, ph=ph: tile(c, 55, 55, ph, True), 'moon tile, phase %d, selected' % ph)
    cu('s01_p05', p05, 's01_p05: the cupboard under the stairs (the nook behind its door)')
    piece('s01_p05_door', 375, 560, 480, 540, cupboard_door, 'the slanted cupboard door with its lock plate')
    piece('s01_p05_open', 375, 560, 520, 560, cupboard_open, 'the cupboard open: a dusty nook')
    piece('s01_p05_sack', 300, 420, 170, 190, sack, 'the sack of beans')
    piece('s01_p05_broom', 500, 560, 120, 460, broom, 'the broom leaning in the corner')
    cu('s01_p07', p07a, 's01_p07: the suit of armour: helmet, breastplate with an engraved clock, four number wheels')
    piece('s01_p07_visor', 375, 820, 280, 240, visor, 'the visor down')
    piece('s01_p07_visor_open', 375, 840, 300, 260, visor_open, 'the visor up, the helmet hollow')
    piece('s01_p07_skull', 375, 820, 120, 130, lambda c: skull(c, 375, 514, 1.5, 1), 'the black skull inside the helmet')
    cu('s01_p08', p08, 's01_p08: six oval portraits looking left, right, left, left, right, right; the niche behind the Judge')
    piece('s01_p08_judge', 375, 470, 260, 330, judge, 'Judge Marrow with his balance')
    piece('s01_p08_judge_open', 375, 470, 300, 360, judge_open, "the Judge's portrait swung open, a niche behind")
    piece('s01_p08_cobwebs', 375, 800, 620, 200, cobwebs, 'thick cobwebs over the six faces')
    piece('s01_p08_skull', 375, 470, 120, 130, lambda c: skull(c, 375, 864, 1.5, 1), 'the black skull in the niche')
