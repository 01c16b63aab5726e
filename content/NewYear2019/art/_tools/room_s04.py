"""s04: the storeroom (wood with bursts of red and gold), the lion-dance head."""
from common import *


def store(c):
    c.fill(rect(-5, -5, 760, 1345), mix(WOODSH, INK, 0.3))
    c.blk(rect(-10, 150, 770, 720), mix(WOOD, NIGHT, 0.25), lw=4, shade=0, grain=8, gdir='v')
    for x in range(0, 760, 60):
        c.line([(x, 154), (x, 866)], WOODSH, 2.4, op=0.8)
    # the low ceiling beams
    for y in (150, 200):
        c.blk(rect(-10, y, 770, 26, 3), WOODSH, lw=3, shade=0)
    # floor
    c.blk(rect(-10, 864, 770, 480), mix(WOOD, GOLDSH, 0.2), lw=4, shade=0)
    for i in range(-8, 16):
        c.line([(375 + i * 40, 864), (375 + i * 110, 1340)], WOODSH, 2, op=0.6)
    c.soft(rect(-10, 860, 770, 24), INK, 0.45, 8)
    # the doorway light from the hall behind me (a warm wedge on the floor)
    c.flat(poly([(300, 1340), (460, 1340), (420, 1100), (340, 1100)]), GOLD, op=0.12, slip=False)
    # a hanging paper lamp: the warm light of the room
    c.line([(300, 176), (300, 226)], INK, 2)
    lantern(c, 300, 246, 40, 34)
    c.glow(300, 300, 260, 260, GOLD, 0.35)


def high_shelf(c):
    c.blk(rect(400, 404, 330, 18, 3), WOOD, lw=3, shade=0.3, grain=1)
    for x in (420, 710):
        c.blk(poly([(x - 8, 422), (x + 8, 422), (x, 452)]), WOOD, lw=2, shade=0)
    for x, col in ((470, JADE), (560, CIN), (650, GOLD)):
        c.shadow(x + 4, 402, 36, 5, 0.4)
        c.blk(rect(x - 7, 268, 14, 14, 2), INK, lw=1.4, shade=0, paper=False)
        c.blk(ell(x, 336, 40, 56), col, lw=3, shade=0.3)
        for k in (-0.5, 0, 0.5):
            c.line([(x + 40 * k * 0.4, 282), (x + 40 * k, 336), (x + 40 * k * 0.4, 390)], shade_of(col), 2, smooth=True)
        c.blk(rectc(x, 282, 36, 10, 2), GOLDSH if col != GOLD else CIN, lw=2, shade=0)
        c.blk(rectc(x, 392, 36, 10, 2), GOLDSH if col != GOLD else CIN, lw=2, shade=0)


def lion_shelf(c):
    c.blk(rect(40, 684, 320, 18, 3), WOOD, lw=3, shade=0.3, grain=1)
    for x in (60, 340):
        c.blk(poly([(x - 8, 702), (x + 8, 702), (x, 730)]), WOOD, lw=2, shade=0)
    # drum and flags leaning under the shelf
    c.blk(rect(60, 760, 110, 90, 14), CIN, lw=4, shade=0.3, shcol=CINSH)
    c.blk(ell(115, 760, 55, 14), mix(PAPER, GOLD, 0.35), lw=3, shade=0)
    for x, col in ((220, CIN), (250, GOLD), (280, JADE)):
        c.line([(x, 880), (x + 30, 620)], WOODSH, 5)
        c.blk(poly([(x + 28, 634), (x + 80, 650), (x + 26, 690)]), col, lw=2.4, shade=0.3)


def couplets(c):
    c.shadow(604, 778, 80, 10, 0.4)
    c.blk(poly([(530, 690), (670, 690), (656, 776), (544, 776)]), mix(GOLD, WOOD, 0.45), lw=4, shade=0.3, shcol=mix(GOLD, WOOD, 0.7))
    for k in range(-3, 4):
        c.line([(600 + k * 18, 694), (600 + k * 16, 772)], WOODSH, 2, op=0.7)
    for i, (x, a) in enumerate([(556, -14), (586, -4), (614, 6), (644, 16), (600, 0)]):
        c.raw('<g transform="rotate(%d %d 690)">' % (a, x))
        c.blk(rect(x - 12, 604, 24, 96, 4), CIN, lw=3, shade=0.3)
        c.blk(ell(x, 604, 12, 5), CINSH, lw=2, shade=0)
        c.fill(rect(x - 2, 620, 4, 60), GOLD, op=0.8)
        c.raw('</g>')
    c.blk(poly([(524, 690), (676, 690), (670, 706), (530, 706)]), mix(GOLD, WOOD, 0.3), lw=3, shade=0)


def toy_chest(c):
    c.shadow(566, 1026, 130, 12, 0.45)
    c.blk(rect(444, 886, 232, 136, 6), PORC, lw=4, shade=0.28)
    c.blk(poly([(436, 890), (684, 890), (676, 846), (444, 846)]), PORC, lw=4, shade=0.25, shcol=NIGHT)
    c.blk(rect(436, 884, 248, 12, 3), GOLD, lw=2, shade=0)
    for x in (480, 640):
        cloud(c, x, 996, 10, PAPER, 1.4)
    c.blk(ell(560, 920, 10, 12), CIN, lw=1.6, shade=0)
    for k, col in enumerate((CIN, CIN, CIN)):
        c.blk(ell(520 + k * 40, 960, 10), col, lw=1.6, shade=0.3)


def lion_head(c):
    # the lion-dance head: red and gold, a big red mouth, a wobbly jaw
    cx, cy = 200, 580
    c.shadow(cx + 6, 684, 120, 10, 0.45)
    c.blk(poly([(cx - 120, 600), (cx - 110, 520), (cx - 60, 478), (cx, 470), (cx + 60, 478), (cx + 110, 520), (cx + 120, 600), (cx + 90, 640), (cx - 90, 640)], smooth=True),
          CIN, lw=4, shade=0.25, shcol=CINSH)
    # fur trim
    for k in range(12):
        a = math.pi * (1.05 + k * 0.075)
        x, y = cx + math.cos(a) * 120, cy + 10 + math.sin(a) * 100
        c.blk(ell(x, y, 12), PAPER, lw=2, shade=0, shcol=SNOWSH)
    # the horn, brows, eyes
    c.blk(poly([(cx - 12, 482), (cx, 452), (cx + 12, 482)]), GOLD, lw=2.6, shade=0.3)
    for sx in (-1, 1):
        c.blk(poly([(cx + sx * 18, 512), (cx + sx * 76, 500), (cx + sx * 82, 524), (cx + sx * 24, 530)], smooth=True), GOLD, lw=2.6, shade=0.3)
        c.blk(ell(cx + sx * 46, 550, 24, 22), PAPER, lw=3, shade=0)
        c.fill(ell(cx + sx * 44, 552, 11), INK)
        c.fill(ell(cx + sx * 40, 548, 3.5), PAPER)
    c.blk(ell(cx, 588, 24, 18), GOLD, lw=3, shade=0.3)
    # the mouth and the jaw
    c.blk(poly([(cx - 90, 606), (cx + 90, 606), (cx + 70, 640), (cx - 70, 640)], smooth=True), '#3A0A14', lw=3, shade=0)
    for k in range(6):
        x = cx - 62 + k * 25
        c.blk(poly([(x - 8, 607), (x + 8, 607), (x, 620)]), PAPER, lw=1.6, shade=0)
    c.blk(poly([(cx - 96, 636), (cx + 96, 636), (cx + 80, 676), (cx - 80, 676)], smooth=True), CIN, lw=4, shade=0.3, sdir='b', shcol=CINSH)
    c.blk(rect(cx - 70, 646, 140, 10, 4), GOLD, lw=2, shade=0)
    for sx in (-1, 1):
        c.blk(ell(cx + sx * 112, 600, 14, 20), GOLD, lw=2.4, shade=0.3)


def boxes(c):
    # stacked boxes of festival things and a pile of spare lanterns
    c.shadow(250, 1064, 110, 12, 0.45)
    c.blk(rect(150, 960, 200, 100, 4), CIN, lw=4, shade=0.3)
    c.blk(rect(150, 992, 200, 14), GOLD, lw=2, shade=0)
    c.blk(rect(180, 884, 140, 80, 4), mix(WOOD, GOLD, 0.3), lw=4, shade=0.3, grain=2)
    c.blk(rect(236, 884, 24, 80), CIN, lw=2, shade=0)
    for x, y, col in [(380, 1040, CIN), (420, 1050, GOLD), (400, 1010, CIN)]:
        c.blk(ell(x, y, 28, 22), col, lw=3, shade=0.3)
        c.blk(rectc(x, y - 22, 18, 6), GOLDSH, lw=1.4, shade=0)


def window(c):
    x0, y0, w, h = 70, 250, 130, 130
    c.blk(rect(x0 - 10, y0 - 10, w + 20, h + 20, 4), WOODSH, lw=4, shade=0.3)
    c.fill(rect(x0, y0, w, h), NIGHT)
    c.fill(ell(x0 + 40, y0 + 40, 14), PAPER, op=0.9)
    c.snow('storewin', 14, x0 + 4, y0 + 4, x0 + w - 4, y0 + h - 4, 1.2, 2.2)
    for k in range(1, 3):
        c.line([(x0 + w * k / 3, y0), (x0 + w * k / 3, y0 + h)], WOODSH, 4)
        c.line([(x0, y0 + h * k / 3), (x0 + w, y0 + h * k / 3)], WOODSH, 4)
    c.snowcap([(x0 - 8 + k * (w + 16) / 6, y0 + h + 10) for k in range(7)], 5, 'storesill')
    c.flat(poly([(x0, y0 + h), (x0 + w, y0 + h), (x0 + w + 160, 860), (x0 + 60, 860)]), SNOWSH, op=0.08, slip=False)


def dragon_costume(c):
    # the dragon-dance costume lying along the floor: a long scaly body in jade and gold
    pts = [(330, 1130), (420, 1100), (520, 1130), (610, 1110), (700, 1140), (770, 1120)]
    c.soft(poly([(320, 1150), (770, 1150), (770, 1180), (320, 1180)]), INK, 0.35, 10)
    c.line(pts, INK, 58, smooth=True)
    c.line(pts, JADE, 48, smooth=True)
    c.line([(x, y + 12) for x, y in pts], PINE, 18, smooth=True, op=0.8)
    c.line([(x, y - 20) for x, y in pts], GOLD, 8, smooth=True)
    for i in range(18):
        t = i / 17
        x = 340 + t * 420
        y = 1120 + math.sin(t * 9) * 12
        c.line([(x - 8, y - 6), (x, y + 4), (x + 8, y - 6)], YELLOW, 2.4)
    # the tail fin at the near end
    c.blk(poly([(330, 1110), (290, 1080), (300, 1120), (276, 1140), (316, 1150), (334, 1140)]), GOLD, lw=3, shade=0.3)


def draw_bg(c):
    def cold(c):
        store(c)
        window(c)
        boxes(c)
        dragon_costume(c)
        high_shelf(c)
        lion_shelf(c)
        couplets(c)
        toy_chest(c)
    c.wash(cold, NIGHT, 0.15)
    c.glow(300, 246, 80, 80, GOLD, 0.5)
    c.vignette(750, 1334, 0.55)


def gen():
    world('s04', draw_bg)
    room_piece('s04_lion', lambda c: c.wash(lion_head, NIGHT, 0.15), 200, 760, 260, 220)
