"""s00_LoopAction: the courtyard of Marrow Manor, and its overlay pieces."""
from common import *

MOON = (560, 190, 72)
PUMPKINS = [(120, 1074, 2), (290, 1094, 5), (460, 1094, 1), (630, 1074, 4)]
WIN = [(520, 335), (615, 335), (705, 335)]


def sky(c):
    c.raw('<rect x="-10" y="-10" width="770" height="1354" fill="%s"/>' % PLUM)
    stars(c, 's00', 40, 10, 155, 740, 560, avoid=(MOON[0], MOON[1], 120))
    mx, my, r = MOON
    c.glow(mx, my, r * 2.2, r * 2.2, CREAM, 0.35)
    c.p(circ(mx, my, r, 40), '#E9D49A', wob=1, sh=False, rim=False)
    c.group(lambda g: g.flat(circ(mx - 14, my - 12, r, 40), CREAM), clip=smooth_d(circ(mx, my, r, 40)))
    for (x, y, rr) in [(-30, -20, 13), (22, 10, 9), (-8, 36, 15), (36, -34, 7)]:
        c.flat(circ(mx + x, my + y, rr, 14), '#E9D49A', op=0.8)


def hills(c):
    c.p([(-10, 640), (80, 600), (200, 615), (330, 585), (430, 600), (560, 570), (760, 610), (760, 760), (-10, 760)], AUB, wob=3, sh=True, grain=True)
    c.p([(-10, 690), (120, 660), (260, 675), (380, 650), (520, 668), (760, 655), (760, 760), (-10, 760)], GRAPE, wob=3, sh=True, grain=True)
    # the lane winding down to town, the town's lights
    c.flat([(372, 745), (385, 745), (400, 720), (352, 700), (340, 690), (352, 686), (410, 712), (395, 745)], STONEL, op=0.55)
    r = rng('town')
    for i in range(16):
        x, y = r.uniform(290, 460), r.uniform(668, 700)
        c.flat(rect(x, y, 3, 3), GOLD, op=0.9)
    c.glow(380, 685, 90, 24, GOLD, 0.25)


def wall(c):
    c.p([(-10, 470), (250, 480), (250, 750), (-10, 750)], AUB, sh=True, grain=True)
    c.p([(500, 470), (760, 460), (760, 750), (500, 750)], AUB, sh=True, grain=True)
    c.flat([(-10, 470), (250, 480), (250, 492), (-10, 484)], GRAPE)
    r = rng('bricks')
    for row in range(8):
        y = 500 + row * 30
        off = (row % 2) * 22
        for x in range(-20 + off, 250, 44):
            if r.random() < 0.45:
                c.flat(wobble(rect(x, y, 38, 22), 1, 20), PLUM, op=0.6)
    for x0, x1 in ((248, 288), (462, 502)):
        c.p(rect(x0, 380, x1 - x0, 372), GRAPE, sh=True, grain=True)
        c.flat(rect(x1 - 12, 380, 12, 372), AUB)
        c.p(rect(x0 - 6, 366, x1 - x0 + 12, 18), STONEL, sh=True)
        c.p(circ((x0 + x1) / 2, 350, 15, 16), STONEL, sh=True)


def gate(c, v):
    # two wings of iron bars with bat-wing scrolls, a chain and the padlock
    bars = [292 + i * 20.6 for i in range(9)]
    for x in bars:
        top = 372 + abs(x - 375) * 0.32
        c.p([(x - 3, top), (x, top - 12), (x + 3, top), (x + 3, 748), (x - 3, 748)], JET, wob=0, sh=(4, 6), rim=False)
    for y in (470, 660):
        c.p(rect(288, y, 174, 7), JET, wob=0, sh=(4, 6), rim=False)
    c.p([(288, 396), (330, 384), (375, 378), (420, 384), (462, 396), (462, 404), (420, 392), (375, 386), (330, 392), (288, 404)], JET, wob=0, sh=(4, 6), rim=False)
    for sx in (-1, 1):
        bat(c, 375 + sx * 48, 428, 1.1, JET)
    c.p([(373, 380), (377, 380), (377, 748), (373, 748)], INK, wob=0, sh=False, rim=False)
    if not v.get('lock_open'):
        # chain wound through the bars
        for i in range(9):
            x = 322 + i * 13
            c.p(ell(x, 548 + (i % 2) * 3, 7, 4.5, 10), '#6B6478', wob=0, sh=(2, 3), rim=False)
        padlock(c, 375, 572)
    else:
        for i in range(6):
            c.p(ell(340 + (i % 2) * 3, 552 + i * 11, 4.5, 7, 10), '#6B6478', wob=0, sh=(2, 3), rim=False)
        padlock_open(c, 378, 585)


def padlock(c, x, y, s=1.0):
    c.p([(x - 13 * s, y - 10 * s), (x - 13 * s, y - 24 * s), (x, y - 33 * s), (x + 13 * s, y - 24 * s), (x + 13 * s, y - 10 * s),
         (x + 8 * s, y - 10 * s), (x + 8 * s, y - 22 * s), (x, y - 27 * s), (x - 8 * s, y - 22 * s), (x - 8 * s, y - 10 * s)], '#6B6478', wob=0, sh=(3, 4), rim=False)
    c.p([(x - 22 * s, y - 12 * s), (x + 22 * s, y - 12 * s), (x + 20 * s, y + 18 * s), (x, y + 24 * s), (x - 20 * s, y + 18 * s)], JET, wob=0, sh=(4, 5), rim=True)
    c.flat(circ(x, y, 6 * s, 12), '#000000')
    c.flat([(x - 3 * s, y + 3 * s), (x + 3 * s, y + 3 * s), (x + 2 * s, y + 12 * s), (x - 2 * s, y + 12 * s)], '#000000')


def padlock_open(c, x, y, s=1.0):
    c.p([(x - 13 * s, y - 10 * s), (x - 13 * s, y - 24 * s), (x - 26 * s, y - 34 * s), (x - 40 * s, y - 24 * s), (x - 40 * s, y - 14 * s),
         (x - 34 * s, y - 14 * s), (x - 34 * s, y - 22 * s), (x - 26 * s, y - 28 * s), (x - 18 * s, y - 22 * s), (x - 8 * s, y - 10 * s)], '#6B6478', wob=0, sh=(3, 4), rim=False)
    c.p([(x - 22 * s, y - 10 * s), (x + 22 * s, y - 10 * s), (x + 20 * s, y + 20 * s), (x, y + 26 * s), (x - 20 * s, y + 20 * s)], JET, wob=0, sh=(4, 5), rim=True)
    c.flat(circ(x, y + 2 * s, 6 * s, 12), '#000000')


def house(c, v):
    c.p([(480, 272), (690, 272), (690, 160), (722, 120), (760, 150), (760, 1000), (480, 1000)], GRAPE, sh=True, grain=True)
    c.flat([(718, 150), (760, 150), (760, 1000), (718, 1000)], AUB)
    c.p([(464, 262), (700, 262), (700, 276), (464, 276)], INK, wob=1.5, sh=True)
    c.p([(680, 170), (722, 100), (766, 150), (760, 160), (722, 118), (692, 172)], INK, wob=1, sh=True)
    c.p([(640, 262), (640, 224), (662, 224), (662, 262)], AUB, wob=1, sh=True)
    # shingle line and the upstairs windows
    c.p(rect(478, 420, 290, 14), AUB, sh=True)
    for x, y in WIN:
        c.p(arch(x - 34, y - 52, 68, 104), BONE, wob=1, sh=True)
        c.flat(arch(x - 28, y - 46, 56, 94), INK)
        c.flat(rect(x - 2, y - 46, 4, 94), AUB)
        c.flat(rect(x - 28, y - 4, 56, 4), AUB)
        c.p(rect(x - 40, y + 50, 80, 8), BONE, wob=1, sh=True)
    # door frame, steps
    c.p(arch(516, 522, 198, 340), STONEL, wob=1.5, sh=True, grain=True)
    c.flat(arch(530, 534, 170, 322), '#0B0610')
    c.p(rect(508, 856, 214, 22), STONEL, sh=True, grain=True)
    c.p(rect(496, 876, 238, 26), STONE, sh=True, grain=True)
    c.flat(rect(496, 896, 238, 6), INK, op=0.4)


def front_door(c):
    c.p(arch(530, 534, 170, 320), JET, wob=0, sh=False, rim=True, grain=True)
    for x in (572, 615, 658):
        c.flat(rect(x - 1, 600, 2, 254), '#000000', op=0.6)
    c.flat(arch(640, 540, 60, 314), '#000000', op=0.25)
    # brass dial plate and the bat knocker
    c.p(wobble(rect(580, 670, 70, 50), 1, 20), BRASS, wob=0, sh=(3, 4), rim=True)
    c.flat(rect(586, 676, 58, 38), '#8C6A26')
    for i in range(4):
        c.flat(rect(589 + i * 14, 684, 11, 22), '#2B1D0A')
    bat(c, 615, 630, 0.9, BRASS)
    c.p(circ(615, 648, 8, 12), BRASS, wob=0, sh=(2, 3), rim=False)
    c.flat(circ(615, 648, 4.5, 10), JET)
    c.p(circ(680, 760, 6, 10), BRASS, wob=0, sh=(2, 3))


def front_doorway(c):
    c.flat(arch(530, 534, 170, 322), '#F7B24A')
    c.glow(615, 720, 120, 200, GOLD, 0.8)
    c.flat(rect(530, 800, 170, 56), '#D9822A')
    # the hall inside: a stair rail and the door leaf swung inward
    c.flat([(560, 800), (600, 640), (610, 640), (572, 800)], '#A45A1E', op=0.7)
    c.p([(530, 560), (556, 578), (556, 840), (530, 856)], JET, wob=0, sh=(3, 0), rim=True)


def candy_table(c):
    c.p(rect(640, 912, 104, 12), COPPER, sh=True)
    c.flat(rect(640, 920, 104, 4), '#8A4A2A')
    c.p(rect(650, 924, 9, 48), '#8A4A2A', sh=True, rim=False)
    c.p(rect(726, 924, 9, 48), '#8A4A2A', sh=True, rim=False)
    # the jar: glass, one bonbon, a tin pumpkin lid
    c.p([(664, 858), (722, 858), (728, 872), (728, 906), (722, 912), (664, 912), (658, 906), (658, 872)], '#B9F3E4', wob=0, sh=True, rim=True, op=0.28)
    c.flat(circ(690, 902, 8, 12), PUMP)
    c.flat([(662, 870), (668, 870), (668, 904), (662, 904)], BONE, op=0.35)
    c.p(ell(693, 852, 36, 12, 20), PUMP, wob=0, sh=(3, 4))
    c.flat(ell(693, 850, 36, 5, 20, math.pi, 2 * math.pi), EMBER)
    c.p(rect(690, 832, 6, 10), MOSS, wob=0, sh=False)


def oak(c):
    c.p([(-20, 1010), (-10, 780), (0, 560), (10, 420), (0, 300), (-20, 160), (30, 200), (50, 330), (62, 430), (80, 462), (150, 470),
         (232, 452), (270, 430), (276, 444), (240, 470), (180, 490), (90, 500), (70, 560), (62, 800), (78, 1010)], JET, wob=2.5, sh=True, rim=True)
    c.p([(40, 300), (80, 230), (140, 190), (150, 200), (90, 250), (56, 330)], JET, wob=2, sh=True)
    c.p([(30, 230), (20, 160), (60, 150), (35, 180), (42, 230)], JET, wob=2, sh=True)
    c.p([(150, 470), (190, 400), (200, 360), (212, 364), (198, 410), (170, 466)], JET, wob=1.5, sh=True)
    c.flat([(40, 520), (62, 520), (60, 1000), (40, 1000)], INK, op=0.7)
    c.flat(ell(30, 640, 8, 14, 12), '#000000')


def swing(c):
    c.line([(90, 486), (90, 640)], '#C9B48A', 3)
    c.line([(170, 474), (170, 640)], '#C9B48A', 3)
    c.p(rect(76, 636, 108, 12), COPPER, wob=1, sh=True)
    c.flat(rect(76, 644, 108, 4), '#8A4A2A')


def ground(c):
    c.p([(-10, 745), (760, 745), (760, 1344), (-10, 1344)], MOSS, wob=0, sh=False, grain=True)
    c.flat([(-10, 745), (760, 745), (760, 770), (-10, 770)], '#24392D')
    c.p([(355, 748), (395, 748), (470, 900), (560, 1000), (700, 1344), (70, 1344), (200, 1000), (290, 900)], STONE, wob=3, sh=True, grain=True)
    r = rng('cobbles')
    for i in range(70):
        t = r.random() ** 0.8
        y = 760 + t * 570
        half = 20 + (y - 750) * 0.55
        x = 375 + (y - 750) * 0.05 + r.uniform(-half, half) * 0.9
        sz = 6 + t * 22
        c.flat(wobble(ell(x, y, sz * r.uniform(0.8, 1.3), sz * 0.42, 7, r.uniform(0, 1)), sz * 0.12, 8), STONEL, op=0.45)
    # the porch path
    c.p([(430, 905), (740, 905), (750, 960), (470, 960)], STONE, wob=2, sh=False, grain=True)
    # grass tufts and fallen leaves on the moss
    r = rng('tufts')
    for i in range(26):
        x, y = r.choice([(r.uniform(0, 300), r.uniform(960, 1180)), (r.uniform(520, 750), r.uniform(980, 1180)), (r.uniform(300, 480), r.uniform(770, 820))])
        if 280 + (y - 750) * 0.2 < x < 470 + (y - 750) * 0.5:
            continue
        k = r.uniform(0.7, 1.3)
        c.flat([(x - 10 * k, y), (x - 6 * k, y - 14 * k), (x - 2 * k, y - 4 * k), (x + 2 * k, y - 18 * k), (x + 5 * k, y - 4 * k), (x + 10 * k, y - 12 * k), (x + 12 * k, y)], SAGE, op=0.8)
    for i in range(30):
        x, y = r.uniform(0, 750), r.uniform(780, 1180)
        col = r.choice([PUMP, EMBER, COPPER, '#8A4A2A'])
        a = r.uniform(0, 3.1)
        c.flat([(x + 7 * math.cos(a), y + 4 * math.sin(a)), (x - 3 * math.sin(a), y + 3 * math.cos(a)), (x - 7 * math.cos(a), y - 4 * math.sin(a)), (x + 3 * math.sin(a), y - 3 * math.cos(a))], col, op=0.75)
    # a little leaning gravestone by the wall
    c.p([(300, 748), (300, 722), (312, 708), (326, 722), (326, 748)], STONEL, wob=0.8, sh=True)
    c.flat(rect(311, 716, 4, 14), STONE)
    c.flat(rect(306, 721, 14, 4), STONE)


def well(c, v):
    c.p([(110, 812), (270, 812), (272, 945), (108, 945)], STONE, wob=2, sh=True, grain=True)
    c.flat([(230, 812), (270, 812), (272, 945), (236, 945)], '#3A4446')
    r = rng('wellstones')
    for row in range(4):
        for k in range(5):
            if r.random() < 0.7:
                c.flat(wobble(rect(114 + k * 32 + (row % 2) * 14, 826 + row * 30, 26, 20), 1, 12), STONEL, op=0.45)
    c.p(ell(190, 812, 84, 17, 30), STONEL, wob=1, sh=True)
    c.flat(ell(190, 813, 70, 11, 30), '#050308')
    # posts, axle, crank
    for x in (112, 256):
        c.p(rect(x, 748, 13, 68), '#8A4A2A', wob=1, sh=True)
    c.p(rect(100, 752, 184, 12), COPPER, wob=1, sh=True)
    c.line([(284, 758), (300, 758), (300, 790)], JET, 5)
    c.p(rect(294, 786, 12, 18), '#8A4A2A', wob=0, sh=(3, 4))
    if v.get('bucket'):
        c.line([(190, 764), (190, 760)], '#C9B48A', 2.5)
    else:
        c.line([(190, 764), (190, 812)], '#C9B48A', 2.5)


def well_bucket(c):
    c.line([(190, 764), (190, 744)], '#C9B48A', 2.5)
    c.cline([(162, 774), (170, 750), (190, 744), (210, 750), (218, 774)], JET, 3)
    c.p([(158, 772), (222, 772), (216, 812), (164, 812)], COPPER, wob=1, sh=(5, 6), rim=True, grain=True)
    c.flat([(204, 772), (222, 772), (216, 812), (202, 812)], '#8A4A2A')
    c.p(rect(156, 768, 68, 7), '#5A5060', wob=0, sh=False)
    c.p(rect(160, 796, 60, 5), '#5A5060', wob=0, sh=False)


def iron_key(c):
    c.p(ell(176, 768, 12, 10, 14), '#6E4A3A', wob=0, sh=(3, 4), rim=True)
    c.flat(ell(176, 768, 6, 5, 12), COPPER)
    c.p([(186, 764), (212, 760), (214, 766), (188, 770)], '#6E4A3A', wob=0, sh=(3, 4), rim=True)
    c.p([(206, 760), (214, 760), (216, 752), (210, 752)], '#6E4A3A', wob=0, sh=False, rim=False)


def pumpkins(c):
    for x, y, t in PUMPKINS:
        c.flat(ell(x + 6, y + 44, 62, 12, 20), INK, op=0.45)
        pumpkin_shell(c, x, y, 118, 88)
        pumpkin_face(c, x, y, 118, 88, t, '#2A0E05', PUMP)


def pumpkin_glow(c, i):
    x, y, t = PUMPKINS[i]
    c.glow(x, y + 4, 75, 65, PUMP, 0.45)
    pumpkin_face(c, x, y, 118, 88, t, CREAM, EMBER)
    c.glow(x, y + 8, 30, 18, GOLD, 0.35)


def frontframe(c):
    c.p(foliage(c, [(-10, 1180), (60, 1200), (130, 1250), (170, 1344)], 'fl') + [(-10, 1344)], INK, wob=0, sh=True)
    c.p(foliage(c, [(760, 1150), (690, 1200), (610, 1260), (580, 1344)], 'fr')[::-1] + [(760, 1344)], INK, wob=0, sh=True)
    c.p([(760, 120), (700, 170), (660, 170), (690, 182), (730, 178), (760, 200)], INK, wob=0, sh=True)
    # a corner cobweb at the top left
    for i in range(5):
        a = math.pi / 2 * i / 4
        c.line([(0, 150), (90 * math.cos(a), 150 + 90 * math.sin(a))], BONE, 1.0, op=0.35)
    for rr in (30, 55, 80):
        c.line([(rr * math.cos(math.pi / 2 * i / 8), 150 + rr * math.sin(math.pi / 2 * i / 8)) for i in range(9)], BONE, 1.0, op=0.3)


def room(c, v):
    sky(c)
    hills(c)
    wall(c)
    gate(c, v)
    house(c, v)
    ground(c)
    oak(c)
    swing(c)
    well(c, v)
    candy_table(c)
    pumpkins(c)
    frontframe(c)


def windows_lit(c):
    for (x, y), who in zip(WIN, ('cat', 'ghost', 'bat')):
        c.glow(x, y, 70, 80, PUMP, 0.5)
        c.flat(arch(x - 28, y - 46, 56, 94), '#F7A23A')
        c.glow(x, y + 10, 30, 40, CREAM, 0.7)
        if who == 'cat':
            c.flat([(x - 14, y + 48), (x - 16, y + 18), (x - 10, y + 6), (x - 14, y - 10), (x - 6, y - 4), (x + 6, y - 4), (x + 14, y - 10),
                    (x + 10, y + 6), (x + 16, y + 18), (x + 14, y + 48)], JET)
        elif who == 'ghost':
            c.flat([(x - 14, y + 48), (x - 16, y + 4), (x - 10, y - 14), (x, y - 20), (x + 10, y - 14), (x + 16, y + 4), (x + 16, y + 48),
                    (x + 8, y + 40), (x, y + 48), (x - 8, y + 40)], JET, smooth=False)
            c.flat(ell(x - 5, y - 2, 2.5, 4, 8), '#F7A23A')
            c.flat(ell(x + 5, y - 2, 2.5, 4, 8), '#F7A23A')
        else:
            bat(c, x, y + 4, 0.75, JET, sh=False)
        c.flat(rect(x - 2, y - 46, 4, 94), AUB)
        c.flat(rect(x - 28, y - 4, 56, 4), AUB)


def gen():
    world('s00_LoopAction', lambda c: room(c, {}), 's00_LoopAction: the courtyard at night: gate, manor porch, oak and swing, well, four jack-o-lanterns (2, 5, 1, 4 teeth)')
    mx, my, r = MOON
    piece('s00_moon_glow', 560, 1090, 260, 160, lambda c: c.glow(560, 262, 128, 62, CREAM, 0.5), 'halo around the lower half of the moon')

    def bats(c):
        bat(c, 215, 240, 1.2)
        bat(c, 300, 218, 0.9)
        bat(c, 370, 250, 0.7)
    piece('s00_bats', 300, 1100, 220, 90, bats, 'three bats crossing the moon')
    piece('s00_windows_lit', 600, 1000, 330, 140, windows_lit, 'the upstairs windows lit: cat, ghost, bat')
    piece('s00_front_door', 615, 640, 170, 320, front_door, 'the closed front door with its brass dial plate and bat knocker')
    piece('s00_front_doorway', 615, 640, 170, 320, front_doorway, 'the open front door: warm hall light')
    piece('s00_gate_crow', 375, 790, 80, 70, lambda c: crow(c, 378, 552, 0.62), 'the crow on the padlock')

    def lock_open(c):
        sky(c); hills(c); gate(c, {'lock_open': True})
    piece('s00_gate_lock_open', 375, 770, 60, 80, lock_open, 'the gate padlock hanging open')
    piece('s00_ghost_room', 130, 760, 110, 150, lambda c: wisp(c, 130, 636, 0.78), 'Wisp on the swing seat')
    piece('s00_well_bucket', 190, 560, 90, 80, well_bucket, 'the well bucket up on the rim')
    piece('s00_iron_key', 190, 560, 70, 40, iron_key, 'the iron key in the bucket')
    for i in range(4):
        x, y, t = PUMPKINS[i]
        piece('s00_pumpkin_glow_%d' % i, x, 1334 - y, 150, 130, lambda c, i=i: pumpkin_glow(c, i), 'jack-o-lantern %d lit (%d teeth)' % (i, t))
