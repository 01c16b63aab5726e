"""The ending at the front door (Mia), the river bank under the fireworks, the heart padlock board."""
from common import *

DOOR = (130, 220, 490, 790)   # the door's opening in s00_p01_over (x, y, w, h; SVG space)


def burst(c, x, y, r, col, n=14, dots=True):
    for k in range(n):
        a = 2 * math.pi * k / n
        c.line([(x + r * 0.3 * math.cos(a), y + r * 0.3 * math.sin(a)), (x + r * math.cos(a), y + r * math.sin(a))], 3, color=col, wob=0)
        if dots:
            c.flat(ell(x + r * 1.15 * math.cos(a), y + r * 1.15 * math.sin(a) + 4, 3), col)
    c.glow(x, y, r * 0.8, r * 0.8, col, 0.5)
    c.flat(ell(x, y, 5), PAPER)


def mia(c, pose='cake'):
    """Mia in the doorway (centre x 375, feet at y ~1000)."""
    # legs and shoes (the same in both poses)
    c.shape([(340, 900), (366, 900), (364, 990), (342, 990)], NAVY, line=2.5)
    c.shape([(384, 900), (410, 900), (408, 990), (386, 990)], NAVY, line=2.5)
    c.shape(ell(350, 996, 22, 10), CORAL, line=2.2, gap=False)
    c.shape(ell(400, 996, 22, 10), CORAL, line=2.2, gap=False)
    c.castsh(ell(375, 1004, 80, 10), 10, 4)
    # the skirt, the cream striped top, the teal apron
    c.shape([(300, 760), (450, 760), (476, 910), (274, 910)], LAVENDER, shade=('r', .35), line=3)
    c.shape([(310, 560), (440, 560), (458, 620), (452, 780), (298, 780), (292, 620)], PAPER, line=3, smooth=False)
    for k in range(6):
        c.line([(298, 590 + k * 32), (452, 590 + k * 32)], 3, color=CORAL, wob=0.6, op=0.9)
    c.shape([(326, 600), (424, 600), (440, 920), (310, 920)], TEAL, shade=('r', .3), line=3)
    c.shape(rrect(346, 760, 58, 46, 8), TEALL, line=2)
    c.shape(heart(375, 700, 26, 22), PAPER, line=0, wob=0, slip=True)
    c.line([(326, 600), (350, 560)], 3, wob=0)
    c.line([(424, 600), (400, 560)], 3, wob=0)
    # the neck, the head, the hair in a bun with a pencil through it
    c.shape(rect(362, 530, 26, 34), PAPER, line=2.5)
    c.shape(ell(375, 400, 36), SUN, shade=('r', .35), line=3, gap=False)
    c.line([(322, 420), (428, 376)], 5, color=CORAL, wob=0)
    c.line([(322, 420), (428, 376)], 1.8, wob=0)
    c.flat(ell(330, 416, 5), SUN)
    c.shape([(308, 470), (320, 428), (375, 408), (430, 428), (442, 470), (446, 540), (420, 530), (375, 520), (330, 530), (304, 540)], SUN,
            smooth=True, shade=('r', .3), line=3)
    c.shape(ell(375, 480, 54, 58), PAPER, line=3, shade=('r', .2), ink=BLUSH)
    c.shape([(322, 462), (340, 430), (375, 422), (410, 430), (428, 462), (400, 450), (375, 446), (350, 450)], SUN, smooth=True, line=2.5)
    for sx in (-1, 1):
        c.flat(ell(375 + sx * 20, 484, 5), NAVY)
        for k in range(3):
            c.flat(ell(375 + sx * (30 + (k % 2) * 6) - 3, 504 + k * 5 - (k == 2) * 8, 2.2), CORAL)
    c.line([(362, 512), (375, 520), (388, 512)], 3, smooth=True, wob=0)
    if pose == 'cake':
        # both hands hold the heart cake with its one candle
        c.line([(300, 610), (290, 680), (320, 720)], 14, color=PAPER, smooth=True, wob=0)
        c.line([(450, 610), (460, 680), (430, 720)], 14, color=PAPER, smooth=True, wob=0)
        c.castsh(heart(375, 690, 190, 130), 8, 8)
        c.shape(heart(375, 690, 190, 130), BLUSH, shade=('rb', .35), line=3)
        c.shape(heart(375, 670, 150, 90), PAPER, line=2, shade=('rb', .3))
        for x, y in ((330, 650), (420, 650), (375, 700)):
            c.shape(ell(x, y, 8), CHERRY, line=1.6, gap=False, wob=0)
        c.shape(rect(370, 606, 10, 40), SUN, line=1.8, wob=0)
        c.glow(375, 594, 30, 34, SUN, 0.9)
        c.shape([(375, 572), (384, 594), (375, 606), (366, 594)], SUN, smooth=True, line=1.6, gap=False, wob=0)
        for sx in (-1, 1):
            c.shape(ell(375 + sx * 60, 722, 16, 13), PAPER, line=2.2, gap=False)
    else:
        # one hand holds the cake at her side, the other reaches out to me
        c.line([(450, 610), (470, 680), (470, 730)], 14, color=PAPER, smooth=True, wob=0)
        c.castsh(heart(480, 760, 120, 84), 8, 8)
        c.shape(heart(480, 760, 120, 84), BLUSH, shade=('rb', .35), line=3)
        c.shape(heart(480, 748, 92, 56), PAPER, line=2)
        c.shape(rect(476, 700, 8, 28), SUN, line=1.6, wob=0)
        c.glow(480, 692, 20, 24, SUN, 0.9)
        c.shape([(480, 676), (486, 690), (480, 700), (474, 690)], SUN, smooth=True, line=1.4, gap=False, wob=0)
        c.line([(302, 610), (250, 660), (196, 690)], 18, color=PAPER, smooth=True, wob=0)
        c.line([(302, 610), (250, 660), (196, 690)], 3, smooth=True, wob=0, op=0.5)
        c.shape(ell(180, 694, 30, 24), PAPER, line=2.5, gap=False, shade=('rb', .3))
        for k in range(4):
            c.line([(160 + k * 10, 676), (154 + k * 10, 660)], 5, color=PAPER, wob=0)
            c.line([(160 + k * 10, 676), (154 + k * 10, 660)], 1.6, wob=0, op=0.6)


def street(c, fireworks=False):
    x, y, w, h = DOOR
    c.flat(rect(x, y, w, h), NAVY)
    c.dotted(rect(x, y, w, 360), VIOLET)
    c.flat(rect(x, y + 360, w, 120), VIOLET, op=0.6)
    r = rng('streetnight')
    for i in range(30):
        c.flat(ell(r.uniform(x, x + w), r.uniform(y, y + 300), r.uniform(0.8, 2)), PAPER, op=0.8)
    hx = x
    while hx < x + w:
        hw = r.uniform(50, 90)
        top = y + r.uniform(360, 430)
        c.flat([(hx, y + h), (hx, top + 14), (hx + hw / 2, top - 10), (hx + hw, top + 14), (hx + hw, y + h)], NAVYSH)
        for k in range(2):
            c.flat(rect(hx + 12 + k * 30, top + 40, 10, 14), SUN)
        hx += hw + 4
    c.flat(rect(x, y + h - 120, w, 120), NAVY)
    c.dotted(rect(x, y + h - 120, w, 120), VIOLET, True)
    fairy_lights(c, x, x + w, y + 40, 40, 11, True, 0.7)
    if fireworks:
        burst(c, 240, 300, 70, CORAL)
        burst(c, 500, 260, 56, SUN)
        burst(c, 420, 400, 40, TEALL, 12)


def door_scene(c, state='closed'):
    """state: 'closed' (the dim room and the shut door), 'mia' (open, Mia with the cake), 'open' (her hand out)."""
    # the dimmed front room at night: navy walls with violet dots, a violet wainscot, the floor in shade
    c.paper(fill=NAVYSH)
    c.raw('<rect x="0" y="0" width="750" height="1050" fill="%s"/>' % c.hearts(CORAL, 0.3))
    c.dotted(rect(0, 0, 750, 1050), VIOLET)
    c.shape(rect(-4, 880, 758, 170), VIOLET, line=0, wob=0)
    c.dotted(rect(0, 880, 750, 170), NAVY)
    c.shape(rect(-4, 872, 758, 12), WOODSH, line=2.5)
    plank_floor(c, 1050, 1334, base=WOODSH, dark=NAVY, n=10)
    c.dotted(rect(0, 1050, 750, 284), NAVY)
    x, y, w, h = DOOR
    c.glow(375, 620, 420, 520, SUN, 0.25)
    # the frame
    c.shape(rect(x - 26, y - 26, w + 52, h + 40), HONEY, shade=('r', .3), line=3)
    if state == 'closed':
        c.shape(rect(x, y, w, h), HONEY, shade=('r', .3), deep=('b', .06), line=3)
        c.shape(arch(x + 60, y + 40, w - 120, 330, 14), NAVY, line=3)
        c.group(lambda c: fairy_lights(c, x + 60, x + w - 60, y + 150, 30, 8, True, 0.7), clip=poly_d(arch(x + 60, y + 40, w - 120, 330, 14)))
        c.line([(375, y + 40), (375, y + 370)], 4, color=HONEY, wob=0)
        c.shape(rrect(x + 60, y + 430, w - 120, 300, 12), HONEY, line=2.5, shade=('r', .35))
        c.shape(heart(375, y + 560, 120, 100), SUN, shade=('r', .35), line=2.5)
        c.shape(ell(x + 30, y + 430, 12), SUN, line=2, gap=False)
    else:
        street(c, fireworks=(state == 'open'))
        c.glow(375, 960, 260, 60, SUN, 0.45)
        mia(c, 'cake' if state == 'mia' else 'hand')
        # the door leaf swung in on the left
        c.shape([(x, y), (x + 50, y - 20), (x + 50, y + h + 16), (x, y + h)], HONEY, shade=('r', .5), line=3)
    # hearts of fairy light round the frame, a heart wreath over it
    for k in range(14):
        t = k / 13
        c.glow(x - 14 + (w + 28) * t, y - 40, 10, 10, SUN, 0.8)
        c.flat(ell(x - 14 + (w + 28) * t, y - 40, 3), PAPER)
    c.shape(heart(375, y - 60, 70, 60), CORAL, line=2.5, gap=False, shade=('rb', .3))


def dialog_box(c):
    # night-blue paper so the dialogue's yellow lines read on it
    c.raw('<g opacity="0.92">')
    c.shape(rrect(8, 8, 684, 244, 26), NAVY, line=4, lc=PAPER, shade=[(560, 0), (700, 0), (700, 260), (560, 260)], ink=VIOLET)
    c.raw('</g>')
    c.raw('<path d="%s" fill="none" stroke="%s" stroke-width="3" stroke-opacity="0.6" transform="translate(3 2)"/>' % (poly_d(rrect(16, 16, 668, 228, 20)), CORAL))
    c.shape(heart(44, 42, 40, 34), CORAL, line=2.2, gap=False)


def gen_door():
    world('s00_p01_over', lambda c: door_scene(c, 'closed'), 's00_p01_over: the front door from inside, the dim room, fairy lights outside the glass')
    piece('s00_p01_over_mia', 375, 720, 520, 820, lambda c: door_scene(c, 'mia'),
          's00_p01_over_mia: the door open, Mia in the doorway with a heart cake and one candle')
    piece('s00_p01_over_open', 375, 760, 620, 760, lambda c: door_scene(c, 'open'),
          's00_p01_over_open: Mia holding out her hand, the first fireworks over the street')
    alone('s00_p01_dialog_box', 700, 260, dialog_box, 's00_p01_dialog_box: the night-blue paper dialogue box with a cream line and a coral heart')


# ------------------------------------------------------------------ s05: the river bank

def padlock(c, x, y, s, col, heart_=True):
    c.line(arch(x - 10 * s, y - 26 * s, 20 * s, 24 * s, 8)[:-1] + [(x + 10 * s, y - 8 * s)], 3 * s ** 0.5, color=LAVENDER, wob=0)
    if heart_:
        c.shape(heart(x, y, 30 * s, 26 * s, 20), col, line=2, gap=False, wob=0)
    else:
        c.shape(rrect(x - 12 * s, y - 10 * s, 24 * s, 22 * s, 4 * s), col, line=2, wob=0)


def couple(c):
    # the two of us from behind on a bench (x 195..555, y 664..964)
    c.castsh(rect(200, 900, 360, 30), 10, 8)
    for x in (220, 530):
        c.line([(x, 880), (x - 6, 960)], 7, color=NAVY, wob=0)
    c.shape(rect(196, 860, 360, 30), HONEY, shade=('b', .4), line=3)
    c.shape(rect(196, 800, 360, 22), HONEY, shade=('b', .4), line=3)
    c.line([(230, 822), (230, 860)], 6, color=HONEY, wob=0)
    c.line([(520, 822), (520, 860)], 6, color=HONEY, wob=0)
    # me: navy jacket, brown hair
    c.shape([(250, 860), (260, 760), (300, 730), (350, 730), (388, 760), (396, 860)], NAVY, smooth=True, line=3, shade=('r', .3))
    c.shape(ell(322, 700, 40, 44), WOODSH, line=3, shade=('r', .35))
    c.flat(ell(322, 740, 22, 8), PAPER, op=0.7)
    # Mia: sunflower-ginger hair in a bun with a pencil, teal apron straps over cream stripes, her head on my shoulder
    c.shape([(380, 860), (388, 780), (420, 750), (470, 750), (500, 780), (506, 860)], PAPER, smooth=True, line=3)
    for k in range(3):
        c.line([(388, 790 + k * 24), (502, 790 + k * 24)], 3, color=CORAL, wob=0.5)
    c.line([(420, 756), (424, 860)], 6, color=TEAL, wob=0)
    c.line([(470, 756), (466, 860)], 6, color=TEAL, wob=0)
    c.shape(rot(ell(408, 716, 40, 44), 408, 716, -18), SUN, line=3, shade=('r', .35))
    c.shape(ell(396, 668, 22), SUN, line=2.5, gap=False, shade=('r', .35))
    c.line([(374, 680), (424, 650)], 4, color=CORAL, wob=0)
    c.line([(374, 680), (424, 650)], 1.5, wob=0)
    c.line([(346, 790), (400, 800)], 6, color=NAVY, wob=0)     # my arm round her
    c.shape(heart(375, 640, 28, 24), CORAL, line=1.8, gap=False, wob=0)


def bank(c):
    c.paper(fill=NAVY)
    c.dotted(rect(0, 0, 750, 260), VIOLET, True)
    c.dotted(rect(0, 260, 750, 200), VIOLET)
    c.flat(rect(0, 400, 750, 200), VIOLET, op=0.5)
    r = rng('s05stars')
    for i in range(50):
        c.flat(ell(r.uniform(0, 750), r.uniform(150, 500), r.uniform(0.8, 2)), PAPER, op=0.8)
    # frozen bursts in the episode's colours
    burst(c, 200, 260, 90, CORAL, 16)
    burst(c, 470, 200, 110, SUN, 18)
    burst(c, 620, 360, 70, TEALL, 14)
    burst(c, 340, 420, 56, BLUSH, 12)
    for x, y in ((200, 260), (470, 200), (620, 360)):
        c.line([(x, y + 20), (x + 4, 600)], 2, color=SUN, dash='3 9', op=0.6)
    # the far bank: roofs, and the café on the left with its lanterns lit
    hx = -10
    while hx < 760:
        hw = r.uniform(40, 80)
        top = r.uniform(520, 570)
        c.flat([(hx, 620), (hx, top + 12), (hx + hw / 2, top - 8), (hx + hw, top + 12), (hx + hw, 620)], NAVYSH)
        for k in range(int(hw // 20)):
            if r.random() < 0.5:
                c.flat(rect(hx + 6 + k * 20, top + 24, 7, 10), SUN)
        hx += hw + 2
    c.shape(rect(40, 470, 150, 150), CORAL, line=2.5, shade=('r', .35))
    c.shape([(30, 474), (115, 420), (200, 474)], NAVY, line=2.5)
    c.shape(star(115, 446, 14, 6), SUN, line=1.5, gap=False, wob=0)
    for x in (70, 130):
        c.shape(rect(x - 16, 510, 32, 40), SUN, line=1.8, wob=0)
        c.glow(x, 530, 34, 34, SUN, 0.7)
    c.shape(rect(100, 570, 30, 50), NAVY, line=1.8, wob=0)
    fairy_lights(c, 40, 190, 486, 14, 6, True, 0.8)
    for x in (60, 115, 170):
        c.glow(x, 460, 16, 16, CORAL, 0.9)
        c.shape(ell(x, 460, 7, 9, 10), SUN, line=1.4, gap=False, wob=0)
    # the river with the bursts' reflections
    c.flat(rect(0, 610, 750, 170), NAVYSH)
    c.dotted(rect(0, 610, 750, 170), NAVY, True)
    for x, col in ((200, CORAL), (470, SUN), (620, TEALL)):
        for k in range(6):
            c.line([(x - 40 + k * 6, 630 + k * 22), (x + 40 - k * 6, 630 + k * 22)], 2.5, color=col, op=0.7, wob=0.8)
    # the grass bank in front
    c.shape([(-10, 780), (200, 760), (400, 770), (760, 750), (760, 1344), (-10, 1344)], TEAL, line=3, smooth=False)
    c.dotted([(-10, 900), (760, 880), (760, 1344), (-10, 1344)], NAVY)
    c.dotted([(-10, 1150), (760, 1130), (760, 1344), (-10, 1344)], NAVY, True)
    for k in range(40):
        x, y = r.uniform(0, 750), r.uniform(800, 1300)
        c.line([(x, y), (x - 3, y - 12)], 2, color=TEALL, wob=0)
        c.line([(x + 5, y), (x + 7, y - 10)], 2, color=TEALL, wob=0)
    for x, y in ((90, 1000), (660, 1180), (130, 1220), (600, 960)):
        c.shape(heart(x, y, 18, 16, 14), CORAL, line=1.4, gap=False, wob=0)
    # the bridge railing on the right with love padlocks
    c.line([(560, 700), (760, 660)], 8, color=LAVENDER, wob=0)
    c.line([(560, 700), (760, 660)], 2.5, wob=0)
    c.line([(560, 820), (760, 800)], 6, color=LAVENDER, wob=0)
    for k in range(6):
        x = 570 + k * 36
        y0 = 700 - (x - 560) * 0.2
        c.line([(x, y0), (x, 820 - (x - 560) * 0.1)], 4, color=LAVENDER, wob=0)
    for x, y, col, h_ in ((578, 732, SUN, False), (700, 700, TEALL, True), (730, 740, BLUSH, True), (600, 780, LEMON, False), (716, 790, CORAL, False)):
        padlock(c, x, y, 0.9, col, h_)
    c.shape([(540, 720), (560, 700), (560, 960), (540, 980)], LAVENDER, line=2.5, shade=('r', .4))
    couple(c)


def funboard_button(c):
    # the big coral heart padlock on the railing (its own picture, 130x130)
    c.line(arch(42, 14, 46, 52, 10)[:-1] + [(88, 48)], 8, color=LAVENDER, wob=0)
    c.line(arch(42, 14, 46, 52, 10)[:-1] + [(88, 48)], 2.2, wob=0)
    c.castsh(heart(65, 80, 100, 86), 5, 4)
    c.shape(heart(65, 80, 100, 86), CORAL, shade=('rb', .35), line=3, gap=False)
    c.shape(heart(65, 80, 40, 34), SUN, line=2, gap=False, wob=0)
    c.flat(ell(65, 80, 5), NAVY)
    c.shape(star(104, 30, 13, 4, 4), SUN, line=1.6, gap=False, wob=0)
    c.shape(star(20, 44, 7, 2.5, 4), PAPER, line=0, wob=0)


def gen_bank():
    world('s05', bank, 's05: the river bank at night under the fireworks: the two of us on a bench, the café far away, the padlock railing')
    alone('s05_funboard', 130, 130, funboard_button, 's05_funboard: a big coral heart padlock with a sparkle')


# ------------------------------------------------------------------ fun_board: the heart padlock

RINGS = [(265, 534, PAPER), (485, 534, TEAL), (265, 754, SUN), (485, 754, LAVENDER)]
KNOBS = [(165, (1, 2)), (295, (1, 2)), (455, (2, 3)), (585, (1, 3))]


def board(c):
    from common import card

    def body(c):
        c.flat(rect(0, 314, 750, 820), NAVY)
        c.dotted(rect(0, 314, 750, 820), VIOLET)
        r = rng('boardstars')
        for i in range(40):
            c.flat(ell(r.uniform(60, 690), r.uniform(330, 1120), r.uniform(0.8, 1.8)), PAPER, op=0.7)
        # the shackle and the heart body
        c.line(arch(255, 330, 240, 220, 16)[:-1] + [(495, 470)], 30, color=LAVENDER, wob=0)
        c.line(arch(255, 330, 240, 220, 16)[:-1] + [(495, 470)], 3, wob=0)
        c.line(arch(285, 360, 180, 190, 16)[:-1] + [(465, 470)], 2, wob=0)
        hb = heart(375, 660, 600, 520, 40)
        c.castsh(hb, 12, 10)
        c.shape(hb, CORAL, shade=('rb', .3), line=4)
        # the ring seats, each in its ring's colour
        for x, y, col in RINGS:
            c.shape(ell(x, y, 98), NAVY, line=2.5, gap=False)
            c.shape(ell(x, y, 64), col, line=2, gap=False, shade=('rb', .3))
        # the goal mark under the first ring
        c.line([(265, 430), (265, 412)], 4, color=PAPER, wob=0)
        # the knob plate and the four knobs, each with the two dots of the rings it turns
        c.castsh(rrect(100, 914, 550, 120, 40), 8, 6)
        c.shape(rrect(100, 914, 550, 120, 40), SUN, shade=('b', .35), line=3)
        for x, (a, b) in KNOBS:
            c.shape(ell(x, 974, 46), LAVENDER, shade=('rb', .35), line=3, gap=False)
            c.shape(ell(x, 974, 30), PAPER, line=2, gap=False)
            for k, ring in enumerate((a, b)):
                c.shape(ell(x - 11 + k * 22, 974, 9), RINGS[ring][2], line=1.8, gap=False, wob=0)
    card(c, body)


def ring(c):
    d = '%s %s' % (poly_d(ell(95, 95, 90, 90, 60)), poly_d(ell(95, 95, 62, 62, 48)[::-1]))
    c.raw('<path d="%s" fill="%s" fill-rule="evenodd" transform="translate(4 4)" fill-opacity="0.18"/>' % (d, NAVY))
    c.raw('<path d="%s" fill="%s" fill-rule="evenodd"/>' % (d, SUN))
    cid = c.clip(d)
    c.raw('<g clip-path="url(#%s)"><rect x="95" y="0" width="95" height="190" fill="%s"/><rect x="0" y="120" width="190" height="70" fill="%s"/></g>'
          % (cid, c.dots(HONEY, True), c.dots(HONEY)))
    c.shape(ell(95, 95, 90, 90, 60), None, line=3, gap=False)
    c.shape(ell(95, 95, 62, 62, 48), None, line=2.5, gap=False)
    for a in range(0, 360, 30):
        x, y = 95 + 76 * math.cos(math.radians(a)), 95 + 76 * math.sin(math.radians(a))
        if a != 270:
            c.flat(ell(x, y, 3), HONEY)
    c.shape(heart(95, 22, 30, 26, 20), CORAL, line=2, gap=False, wob=0)


def gen_board():
    closeup('fun_board', board, 'fun_board: the heart padlock: four ring seats in their colours, four knobs with the dots of the rings they turn')
    alone('fun_board_ring', 190, 190, ring, 'fun_board_ring: a brass ring with its coral heart mark at the top (the code turns it)')


def gen():
    gen_door()
    gen_bank()
    gen_board()
