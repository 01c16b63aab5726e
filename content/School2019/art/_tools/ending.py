"""The ending in the lane behind the school, Ms Reed on her bicycle, and the end screen at home."""
from common import *
from s02 import NIGHT, PAVE, BRICK

SKIN, HAIR = '#F2C6A0', '#5A3A2A'
BLUE = '#4F86C6'


def pupil(c, cx, top, s=1.0, wave=False, sheepish=True):
    """Me: yellow raincoat, blue schoolbag, round head, dot eyes, mitten hands. `top` = the head's top."""
    def P(x, y):
        return (cx + x * s, top + y * s)

    def R(x, y, w, h, r=10):
        return rrect(cx + x * s, top + y * s, w * s, h * s, r * s)
    # legs and boots
    for dx in (-26, 8):
        c.shape(R(dx, 300, 20, 80, 6), DUSK, line=2.5 * s, wob=0)
        c.shape(R(dx - 6, 368, 34, 26, 10), BRICK, line=2.5 * s, wob=0)
    # the schoolbag behind (its strap over the shoulder)
    c.shape(R(-84, 150, 56, 120, 14), BLUE, line=3 * s, wob=0, shade=('l', .35))
    c.shape(star(*P(-56, 200), 10 * s), YELLOW, line=1.6, wob=0)
    # the raincoat
    coat = [P(-50, 120), P(50, 120), P(70, 310), P(-70, 310)]
    c.shape(coat, YELLOW, line=3 * s, wob=0, shade=('l', .3), rim=True)
    c.line([P(0, 126), P(0, 306)], 2 * s, wob=0)
    for y in (170, 220, 270):
        c.shape(ell(*P(8, y), 4 * s), PAPER, line=1.5, wob=0)
    c.line([P(-40, 122), P(30, 300)], 4 * s, '#2F5A9A', wob=0)   # the bag's strap
    # arms
    if wave:
        c.line([P(44, 140), P(90, 100), P(104, 40)], 22 * s, YELLOW, wob=0)
        c.shape(ell(*P(106, 26), 17 * s), SKIN, line=2.5 * s, wob=0)
        for k in (-1, 0, 1):
            c.line([P(120, 10 + k * 14), P(132, 4 + k * 16)], 2 * s, wob=0)
    else:
        c.line([P(46, 140), P(70, 220), P(62, 276)], 22 * s, YELLOW, wob=0)
        c.shape(ell(*P(62, 284), 15 * s), SKIN, line=2.5 * s, wob=0)
    if sheepish:
        # the other hand scratching the back of my head
        c.line([P(-46, 140), P(-78, 90), P(-56, 30)], 22 * s, YELLOW, wob=0)
        c.shape(ell(*P(-52, 26), 15 * s), SKIN, line=2.5 * s, wob=0)
    else:
        c.line([P(-46, 140), P(-70, 220), P(-62, 276)], 22 * s, YELLOW, wob=0)
        c.shape(ell(*P(-62, 284), 15 * s), SKIN, line=2.5 * s, wob=0)
    # the head, the hood down, hair
    c.shape(ell(*P(0, 128), 56 * s, 16 * s), YELLOW, line=2.5 * s, wob=0)
    c.shape(ell(*P(0, 66), 56 * s), SKIN, line=3 * s, wob=0, shade=('l', .25))
    c.shape([P(-56, 60), P(-50, 22), P(-20, 6), P(20, 6), P(50, 22), P(56, 60), P(30, 36), P(-10, 40)], HAIR, line=2.5 * s, wob=0, smooth=True)
    c.flat(ell(*P(-18, 74), 5 * s), INK, slip=False)
    c.flat(ell(*P(18, 74), 5 * s), INK, slip=False)
    if sheepish:
        c.line([P(-14, 98), P(0, 94), P(14, 98)], 2.5 * s, wob=0)
        c.flat(ell(*P(-34, 90), 8 * s, 4 * s), '#E8A0A0', slip=False)
        c.flat(ell(*P(34, 90), 8 * s, 4 * s), '#E8A0A0', slip=False)
        c.line([P(64, 40), P(70, 56)], 3 * s, '#9DB4D8', wob=0)
    else:
        c.line([P(-16, 92), P(0, 104), P(16, 92)], 2.8 * s, smooth=True, wob=0)
        c.flat(ell(*P(-34, 88), 8 * s, 4 * s), '#E8A0A0', slip=False)
        c.flat(ell(*P(34, 88), 8 * s, 4 * s), '#E8A0A0', slip=False)


def teacher(c):
    """Ms Reed pushing her green bicycle, its lamp on, one hand on her hip (box x 400..680, SVG 434..954)."""
    # the bicycle (she walks behind it on its right side): wheels, frame, the lamp's beam to the left
    c.glow(440, 762, 38, 30, LAMP, 0.8)
    for wx in (452, 612):
        c.shape(ell(wx, 880, 56), None, line=6, lc=INK, wob=0)
        c.shape(ell(wx, 880, 48), None, line=1.5, lc=STEELD, wob=0)
        for a in range(0, 180, 30):
            r = math.radians(a)
            c.line([(wx - 48 * math.cos(r), 880 - 48 * math.sin(r)), (wx + 48 * math.cos(r), 880 + 48 * math.sin(r))], 1.2, STEELD, wob=0)
    c.line([(452, 880), (510, 790), (600, 790), (612, 880)], 7, LEAF, wob=0)
    c.line([(510, 790), (540, 880), (600, 790)], 7, LEAF, wob=0)
    c.line([(452, 880), (480, 760)], 7, LEAF, wob=0)
    c.line([(480, 760), (470, 740), (500, 738)], 5, INK, wob=0)
    c.shape(rrect(582, 768, 44, 14, 6), INK, line=2, wob=0)
    c.shape(rrect(440, 752, 26, 20, 6), STEEL, line=2, wob=0)
    c.shape(ell(440, 762, 6, 8), LAMP, line=1.5, wob=0)
    c.shape(rect(432, 780, 56, 40), WOOD, line=2.5, wob=0, shade=('l', .3))   # the basket with her marking
    c.shape(rect(436, 770, 46, 14), PAPER, line=1.5, wob=0)
    # Ms Reed: tall, a long blue coat, a red scarf; one hand on the handlebar, the other on her hip
    c.shape([(560, 560), (630, 560), (660, 900), (540, 900)], '#2F5A9A', line=3, wob=0, shade=('l', .35), rim=True)
    for dx in (570, 616):
        c.shape(rrect(dx, 896, 22, 46, 6), INK, line=2.5, wob=0)
    c.line([(566, 580), (520, 680), (492, 744)], 22, '#2F5A9A', wob=0)
    c.shape(ell(492, 748, 14), SKIN, line=2.5, wob=0)
    c.line([(626, 582), (668, 650), (636, 700)], 22, '#2F5A9A', wob=0)
    c.shape(ell(634, 700, 14), SKIN, line=2.5, wob=0)
    c.shape(rrect(562, 548, 70, 34, 14), RED, line=2.5, wob=0)
    c.shape([(610, 570), (630, 640), (612, 644), (598, 578)], RED, line=2.5, wob=0)
    c.shape(ell(596, 504, 44, 46), SKIN, line=3, wob=0, shade=('l', .25))
    c.shape([(552, 500), (556, 466), (580, 450), (616, 452), (640, 474), (642, 512), (628, 482), (590, 478), (560, 496)], BRICK, line=2.5, wob=0, smooth=True)
    c.shape(ell(620, 452, 16, 14), BRICK, line=2.5, wob=0)
    c.flat(ell(582, 508, 4.5), INK, slip=False)
    c.flat(ell(612, 508, 4.5), INK, slip=False)
    c.line([(576, 494), (588, 490)], 2.5, wob=0)
    c.line([(606, 490), (618, 494)], 2.5, wob=0)
    c.line([(586, 530), (600, 528)], 2.5, wob=0)
    # round glasses
    c.shape(ell(582, 508, 11), None, line=2, wob=0)
    c.shape(ell(612, 508, 11), None, line=2, wob=0)


def lane(c):
    c.fillrect(0, 0, 750, 1334, NIGHT)
    r = rng('endstars')
    for _ in range(30):
        c.flat(ell(r.uniform(0, 750), r.uniform(150, 420), r.uniform(1, 2.2)), LAMP, op=0.8, slip=False)
    c.shape(ell(610, 220, 30), LAMP, line=2.5, wob=0)
    c.flat(ell(598, 212, 26), NIGHT, slip=False)
    # the school dark behind its wall on the left, the open gate, houses on the right
    c.shape([(-10, 330), (120, 260), (250, 330), (250, 560), (-10, 560)], '#2C365A', line=3, wob=0, shade=('r', .35))
    for x in (30, 90, 150, 200):
        c.shape(rect(x, 380, 30, 40), '#1E2640', line=2, wob=0)
    c.shape(rect(-10, 520, 380, 150), BRICK, line=3, wob=0, shade=('r', .4))
    for k, y in enumerate(range(536, 670, 22)):
        c.line([(0, y), (370, y)], 1.2, '#7E3526', wob=0)
    c.shape(rect(268, 460, 40, 210), BRICK, line=3, wob=0, rim=True)
    c.shape(rect(368, 460, 60, 210), BRICK, line=3, wob=0, rim=True)
    c.flat(rect(308, 480, 60, 190), '#3A4468')   # the open gate's gap: the garden beyond
    for k in range(3):
        c.line([(404 + k * 6, 470), (404 + k * 6, 668)], 3, INK, wob=0, op=0.8)
    c.shape([(428, 600), (760, 600), (760, 670), (428, 670)], '#243A34', line=3, wob=0)
    c.shape([(470, 420), (560, 360), (650, 420), (650, 600), (470, 600)], '#34406C', line=3, wob=0, shade=('r', .3))
    c.shape(rect(520, 470, 40, 50), LAMP, line=2.5, wob=0)
    c.glow(540, 495, 60, 60, LAMP, 0.5)
    # the lane
    c.shape(rect(-10, 670, 770, 680), PAVE, line=3, wob=0)
    for y in (720, 800, 910, 1060, 1250):
        c.line([(0, y), (750, y)], 1.4, INK, wob=0, op=0.35)
    c.shape([(-10, 1000), (760, 960), (760, 1000), (-10, 1040)], '#4A5270', line=2.5, wob=0)
    # the streetlamp at the back right and its pool of light
    lx = 700
    c.line([(lx, 300), (lx, 700)], 7, INK, wob=0)
    c.shape([(lx - 24, 296), (lx + 24, 296), (lx + 14, 316), (lx - 14, 316)], INK, line=2, wob=0)
    c.glow(lx, 330, 220, 220, LAMP, 0.7)
    c.flat(ell(lx, 318, 12, 7), LAMP, slip=False)
    c.glow(560, 900, 300, 160, LAMP, 0.25)
    c.dotted(rect(0, 670, 300, 680), 0.25)


def ending(c):
    lane(c)
    c.castsh(ell(230, 920, 90, 14), 20, 0)
    pupil(c, 230, 520, 1.0)


def street(c):
    c.fillrect(0, 0, 750, 1334, NIGHT)
    r = rng('homestars')
    for _ in range(34):
        c.flat(ell(r.uniform(0, 750), r.uniform(150, 520), r.uniform(1, 2.2)), LAMP, op=0.8, slip=False)
    # the moon
    c.glow(150, 240, 110, 110, LAMP, 0.5)
    c.shape(ell(150, 240, 46), LAMP, line=3, wob=0, shade=('r', .2))
    for x, y, rr in ((138, 226, 8), (164, 256, 6), (160, 222, 4)):
        c.flat(ell(x, y, rr), '#E8D08A', slip=False)
    # the street receding to the school at its far end (a small dark building with a clock)
    c.shape([(-10, 700), (760, 700), (760, 1344), (-10, 1344)], PAVE, line=3, wob=0)
    c.shape([(330, 700), (420, 700), (700, 1344), (50, 1344)], '#4A5270', line=2.5, wob=0)
    c.line([(375, 720), (375, 1334)], 4, YELLOW, wob=0, dash='30 40', op=0.7)
    # Hollybrook School at the far end, dark: a long roof, a little clock tower
    c.shape(rect(300, 620, 150, 80), '#2C365A', line=2.5, wob=0, shade=('l', .3))
    c.shape([(296, 624), (375, 596), (454, 624)], '#3A3050', line=2.5, wob=0)
    c.shape(rect(360, 560, 30, 50), '#2C365A', line=2.5, wob=0)
    c.shape([(356, 562), (375, 540), (394, 562)], '#3A3050', line=2, wob=0)
    c.shape(ell(375, 582, 8), PAPER, line=1.5, wob=0)
    for x in (312, 336, 402, 426):
        c.shape(rect(x, 650, 12, 16), '#1E2640', line=1.2, wob=0)
    # rows of houses on both sides with warm windows
    houses = [(170, 520, 150, 200, BRICK), (20, 470, 150, 260, '#5C4B8A'), (430, 540, 120, 170, '#3D4A7A'), (560, 480, 200, 240, BRICK)]
    for x, y, w, h, col in houses:
        c.shape([(x, y + 40), (x + w / 2, y - 20), (x + w, y + 40), (x + w, y + h), (x, y + h)], col, line=3, wob=0, shade=('r', .3))
        for wx in (x + w * 0.2, x + w * 0.6):
            c.shape(rect(wx, y + 60, w * 0.2, 40), LAMP, line=2, wob=0)
            c.glow(wx + w * 0.1, y + 80, 40, 40, LAMP, 0.45)
    c.group(home, transform='translate(-110 0)')
    c.shape([(520, 1010), (520, 930), (560, 900), (640, 890), (720, 900), (760, 930), (760, 1010)], '#243A34', line=3, wob=0, smooth=False, shade=('l', .3))   # the neighbours' hedge


def home(c):
    # our house in front, left: the door open, warm light, me waving on the step
    c.shape([(20, 640), (230, 520), (440, 640), (440, 1010), (20, 1010)], '#C08552', line=3, wob=0, shade=('r', .3), rim=True)
    c.shape([(0, 650), (230, 510), (460, 650), (430, 660), (230, 540), (30, 660)], BRICK, line=3, wob=0)
    c.shape(rect(300, 700, 90, 80), LAMP, line=3, wob=0)
    c.line([(345, 700), (345, 780)], 3, wob=0)
    c.glow(345, 740, 80, 70, LAMP, 0.5)
    c.shape(rect(60, 700, 90, 80), LAMP, line=3, wob=0)
    c.line([(105, 700), (105, 780)], 3, wob=0)
    c.shape(rect(160, 740, 130, 270), '#6B4A2A', line=3, wob=0)
    c.shape(rect(172, 752, 106, 258), LAMP, line=2, wob=0)
    c.glow(225, 900, 200, 200, LAMP, 0.6)
    c.shape(rect(140, 1006, 170, 20), '#8E8A90', line=2.5, wob=0)
    c.shape(ell(250, 670, 14), YELLOW, line=2, wob=0)
    pupil(c, 225, 620 + 20, 0.95, wave=True, sheepish=False)


def gen():
    room('s02_garden_p03_over', ending, 's02_garden_p03_over: the lane outside the open back gate at night, me with my schoolbag', outdoor=True)
    piece('s02_over_teacher', 540, 640, 280, 520, teacher, 's02_over_teacher: Ms Reed pushing her green bicycle, its lamp on', outdoor=True)
    room('UI_End', street, 'UI_End: my street at night, me waving from our front door, the school far away', outdoor=True)
