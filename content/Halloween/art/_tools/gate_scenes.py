"""The gate at three zooms and times: the close-up s00_p03 (night), the ending s00_p03_over (first light)
and the closing scene s05 (sunrise down the hill)."""
from common import *
from room_s00 import padlock, padlock_open

PINK, ROSE, DAWNGOLD = '#E8829A', '#B8527A', '#FFD27A'


def sky_bands(c, dawn, x0, y0, x1, y1):
    if not dawn:
        c.raw('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (x0, y0, x1 - x0, y1 - y0, PLUM))
        stars(c, ('gate', x0, y0), 26, x0 + 10, y0 + 10, x1 - 10, y0 + (y1 - y0) * 0.55)
        return
    h = y1 - y0
    bands = [(PLUM, 0.0), (AUB, 0.18), (GRAPE, 0.32), (ROSE, 0.46), (PINK, 0.6), ('#F5B08A', 0.72), (DAWNGOLD, 0.82)]
    for col, t in bands:
        yy = y0 + h * t
        c.p([(x0 - 10, yy), (x1 + 10, yy - 6), (x1 + 10, y1 + 10), (x0 - 10, y1 + 10)], col, wob=3, step=40, sh=False, rim=False)
    stars(c, ('gated', x0, y0), 8, x0 + 10, y0 + 10, x1 - 10, y0 + h * 0.2)


def lane_beyond(c, dawn, hy, x0, x1, scale=1.0):
    """Hills and the lane winding down to the town, horizon at hy."""
    far = '#6E4A7A' if dawn else AUB
    near = '#4E6A4A' if dawn else GRAPE
    c.p([(x0 - 10, hy), (x0 + 120, hy - 30), (375, hy - 10), (x1 - 120, hy - 40), (x1 + 10, hy - 14), (x1 + 10, hy + 400), (x0 - 10, hy + 400)], far, wob=3, sh=True, grain=True)
    c.p([(x0 - 10, hy + 60), (250, hy + 30), (480, hy + 50), (x1 + 10, hy + 30), (x1 + 10, hy + 400), (x0 - 10, hy + 400)], near, wob=3, sh=True, grain=True)
    lane = STONEL if not dawn else '#E8D4B0'
    left = [(372, hy + 30), (420, hy + 70), (400, hy + 120), (330, hy + 170), (360, hy + 240), (420, hy + 300)]
    right = [(384, hy + 30), (450, hy + 70), (440, hy + 120), (380, hy + 170), (420, hy + 240), (500, hy + 300)]
    c.flat(left + right[::-1], lane, op=0.8, smooth=False)
    r = rng('townl', hy)
    for i in range(22):
        x, y = r.uniform(x0 + 120, x1 - 120), r.uniform(hy + 4, hy + 30)
        c.flat(rect(x, y, 4 * scale, 4 * scale), GOLD, op=0.9 if not dawn else 0.4)
    if not dawn:
        c.glow(375, hy + 18, 240, 40, GOLD, 0.3)


def gate_bars(c, cx, cy, s, x0, x1, y_top, y_bot, wings_open=False):
    """Wrought-iron bars with bat-wing scrolls; (cx, cy) is where the padlock hangs."""
    if wings_open:
        for side in (-1, 1):
            xa = cx + side * 236 * s
            for k in range(5):
                x = xa + side * k * 16 * s
                t = k * 22 * s
                c.p([(x - 5 * s, y_top + 40 * s - t * 0.6), (x, y_top + 10 * s - t * 0.6), (x + 5 * s, y_top + 40 * s - t * 0.6), (x + 5 * s, y_bot + t * 0.3), (x - 5 * s, y_bot + t * 0.3)], JET, wob=0, sh=True, rim=True)
            for yy in (y_top + 80 * s, cy + 240 * s):
                c.p([(xa, yy), (xa + side * 70 * s, yy - 60 * s if yy < cy else yy + 30 * s), (xa + side * 70 * s, yy - 46 * s if yy < cy else yy + 44 * s), (xa, yy + 16 * s)], JET, wob=0, sh=True, rim=True)
            bat(c, xa + side * 36 * s, y_top + 30 * s, 1.2 * s, JET)
        return
    step = 92 * s
    k0 = int((x0 - cx) / step) - 1
    k1 = int((x1 - cx) / step) + 1
    for k in range(k0, k1 + 1):
        x = cx + k * step + step / 2
        top = y_top + abs(x - cx) * 0.15
        c.p([(x - 8 * s, top), (x, top - 30 * s), (x + 8 * s, top), (x + 8 * s, y_bot), (x - 8 * s, y_bot)], JET, wob=0, sh=True, rim=True)
    for yy in (y_top + 80 * s, min(cy + 240 * s, y_bot - 30)):
        c.p(rect(x0 - 10, yy, x1 - x0 + 20, 18 * s), JET, wob=0, sh=True, rim=True)
    for sx in (-1, 1):
        bat(c, cx + sx * 138 * s, y_top + 40 * s, 2.6 * s, JET)
        c.cline([(cx + sx * 20 * s, y_top + 76 * s), (cx + sx * 60 * s, y_top + 20 * s), (cx + sx * 100 * s, y_top + 40 * s), (cx + sx * 90 * s, y_top + 70 * s)], JET, 7 * s)
    c.p(rect(cx - 3 * s, y_top - 10, 6 * s, y_bot - y_top + 10), INK, wob=0, sh=False, rim=False)


def chain(c, cx, cy, s, loose=False):
    if not loose:
        for i in range(-7, 8):
            x = cx + i * 24 * s
            y = cy - 100 * s + (i % 2) * 5 * s + abs(i) * 3 * s
            c.p(ell(x, y, 14 * s, 8 * s, 12), '#6B6478', wob=0, sh=(3, 4), rim=True)
            c.flat(ell(x, y, 7 * s, 3 * s, 10), INK)
    else:
        for i in range(10):
            x = cx - 120 * s + (i % 2) * 6 * s
            y = cy - 110 * s + i * 22 * s
            c.p(ell(x, y, 8 * s, 13 * s, 12), '#6B6478', wob=0, sh=(3, 4), rim=True)
            c.flat(ell(x, y, 3 * s, 7 * s, 10), INK)


def big_padlock(c, x, y, s=1.0, open_=False):
    """The big black padlock with a skull keyhole, 200x240 at s=1, centred at (x, y)."""
    if open_:
        c.p([(x - 62 * s, y - 30 * s), (x - 62 * s, y - 90 * s), (x - 100 * s, y - 130 * s), (x - 140 * s, y - 92 * s), (x - 140 * s, y - 56 * s),
             (x - 116 * s, y - 56 * s), (x - 116 * s, y - 84 * s), (x - 100 * s, y - 104 * s), (x - 84 * s, y - 86 * s), (x - 40 * s, y - 30 * s)], '#6B6478', wob=0, sh=True, rim=True)
    else:
        c.p([(x - 62 * s, y - 30 * s), (x - 62 * s, y - 80 * s), (x, y - 118 * s), (x + 62 * s, y - 80 * s), (x + 62 * s, y - 30 * s),
             (x + 38 * s, y - 30 * s), (x + 38 * s, y - 70 * s), (x, y - 94 * s), (x - 38 * s, y - 70 * s), (x - 38 * s, y - 30 * s)], '#6B6478', wob=0, sh=True, rim=True)
    c.p([(x - 96 * s, y - 40 * s), (x + 96 * s, y - 40 * s), (x + 90 * s, y + 80 * s), (x + 60 * s, y + 116 * s), (x - 60 * s, y + 116 * s), (x - 90 * s, y + 80 * s)], JET, wob=1.5, sh=True, rim=True)
    c.flat([(x + 40 * s, y - 40 * s), (x + 96 * s, y - 40 * s), (x + 90 * s, y + 80 * s), (x + 60 * s, y + 116 * s), (x + 36 * s, y + 116 * s)], '#000000', op=0.5)
    c.p(rect(x - 96 * s, y - 40 * s, 192 * s, 14 * s), '#2A2432', wob=0, sh=False, rim=False)
    # skull-shaped keyhole plate
    c.p(circ(x, y + 30 * s, 44 * s, 24), BRASS, wob=0, sh=(3, 4), rim=True)
    c.flat(circ(x, y + 26 * s, 20 * s, 16), '#1A0E05')
    c.flat(rect(x - 12 * s, y + 40 * s, 24 * s, 14 * s), '#1A0E05')
    for sx in (-8, 8):
        c.flat(circ(x + sx * s, y + 24 * s, 5 * s, 10), BRASS)
    c.flat([(x - 3 * s, y + 36 * s), (x + 3 * s, y + 36 * s), (x, y + 30 * s)], BRASS)
    for i in range(3):
        c.flat(rect(x - 9 * s + i * 7 * s, y + 44 * s, 4 * s, 6 * s), BRASS)


def cobbles(c, x0, y0, x1, y1, key, dawn=False):
    c.p([(x0 - 10, y0), (x1 + 10, y0 - 6), (x1 + 10, y1 + 10), (x0 - 10, y1 + 10)], STONE if not dawn else '#6A6A78', wob=2, sh=True, grain=True)
    r = rng('cob', key)
    for i in range(int((x1 - x0) * (y1 - y0) / 900)):
        x, y = r.uniform(x0, x1), r.uniform(y0 + 6, y1)
        sz = r.uniform(12, 22)
        c.flat(wobble(ell(x, y, sz, sz * 0.45, 8, r.random()), 1.5, 8), STONEL, op=0.45)


# ---------------------------------------------------------------- s00_p03: the gate close-up

def p03_content(c, v):
    x0, y0, x1, y1 = 59, 326, 685, 1112
    sky_bands(c, False, x0, y0, x1, y1)
    lane_beyond(c, False, 720, x0, x1, 1.4)
    gate_bars(c, 375, 734, 1.0, x0, x1, 420, 1000)
    chain(c, 375, 734, 1.0)
    big_padlock(c, 375, 734, 0.92)
    cobbles(c, x0, 960, x1, y1, 'p03')


def p03(c):
    frame(c)
    c.group(lambda g: p03_content(g, {}), clip=frame_clip())


def feather(c, cx, cy, L, ang=0.0, s=1.0):
    ca, sa = math.cos(ang), math.sin(ang)
    P = lambda pts: [(cx + (x * ca - y * sa) * s, cy + (x * sa + y * ca) * s) for x, y in pts]
    c.p(P([(-L / 2, 2), (-L / 2 + 14, -8), (0, -16), (L / 2 - 10, -10), (L / 2, -2), (L / 2 - 10, 6), (0, 10), (-L / 2 + 14, 8)]), JET, wob=0, smooth=True, sh=(3, 4), rim=True)
    c.line(P([(-L / 2 - 10, 4), (L / 2, -2)]), '#5A5070', 1.6)
    for k in range(6):
        x = -L / 2 + 16 + k * (L - 28) / 6
        c.line(P([(x, 0), (x + 10, -10)]), '#2A2432', 1.0)


# ---------------------------------------------------------------- s00_p03_over: first light

def over_base(c, v):
    sky_bands(c, True, 0, 0, 750, 1334)
    lane_beyond(c, True, 760, 0, 750, 1.6)
    if v.get('open'):
        c.glow(375, 760, 300, 300, DAWNGOLD, 0.5)
        gate_bars(c, 375, 694, 1.0, 0, 750, 270, 946, wings_open=True)
    else:
        gate_bars(c, 375, 694, 1.0, 0, 750, 270, 946)
        chain(c, 375, 694, 1.0, loose=True)
    cobbles(c, 0, 940, 750, 1334, 'over', dawn=True)
    # wall pillars at the sides
    for x in (-10, 690):
        c.p(rect(x, 220, 70, 800), '#4A3A5A', wob=1.5, sh=True, grain=True)
        c.p(rect(x - 8, 204, 86, 22), '#8A7A94', wob=1, sh=True)
    c.p(foliage(c, [(-10, 1220), (70, 1240), (150, 1344)], 'ofl') + [(-10, 1344)], INK, wob=0, sh=True)
    c.p(foliage(c, [(760, 1200), (680, 1240), (600, 1344)], 'ofr')[::-1] + [(760, 1344)], INK, wob=0, sh=True)


def dialog_box(c):
    pts = wobble(rect(8, 18, 684, 234), 2, 26)
    edge = foliage(c, [(4, 14), (696, 14)], 'dlg', amp=5)
    c.p(edge + [(696, 250), (4, 250)], PUMP, wob=0, sh=(6, 8), rim=False)
    c.p(pts, PLUM, wob=0, sh=False, rim=True, op=0.9)
    c.flat(rect(24, 34, 652, 4), GRAPE, op=0.6)


def footprints(c):
    for i in range(8):
        t = i / 7
        x = 375 + math.sin(t * 3) * 30 + (12 if i % 2 else -12)
        y = 840 - t * 520
        s = 1.0 - t * 0.6
        c.glow(x, y, 30 * s, 30 * s, DAWNGOLD, 0.6)
        c.flat(ell(x, y, 10 * s, 15 * s, 14), CREAM, op=0.9)
        c.flat(ell(x, y - 20 * s, 7 * s, 6 * s, 10), CREAM, op=0.9)


# ---------------------------------------------------------------- s05: down the hill at sunrise

def s05(c):
    sky_bands(c, True, 0, 0, 750, 1334)
    c.glow(560, 560, 260, 200, DAWNGOLD, 0.6)
    c.p(ell(560, 560, 80, 80, 40, math.pi, 2 * math.pi) + [(640, 560)], '#FFE3A0', wob=1, sh=False, rim=False)
    c.p([(-10, 520), (120, 470), (260, 440), (400, 520), (560, 560), (760, 520), (760, 1344), (-10, 1344)], '#8A5A8A', wob=3, sh=True, grain=True)
    # the manor on its hill, small, windows dark again; Wisp waving at the open gate
    c.p([(40, 470), (40, 370), (90, 330), (140, 370), (140, 350), (170, 320), (200, 350), (200, 470)], '#3A1F4F', wob=1, sh=True)
    for x, y in ((70, 400), (110, 400), (170, 390)):
        c.flat(arch(x - 7, y - 10, 14, 22), INK)
    c.p(rect(200, 440, 80, 30), '#3A1F4F', wob=1, sh=True)
    c.flat(rect(226, 446, 28, 24), '#F5B08A')
    for x in (222, 258):
        c.p(rect(x - 3, 436, 6, 34), INK, wob=0, sh=(2, 3))
    wisp(c, 240, 468, 0.28, sh=False, wave=True)
    c.p([(-10, 640), (180, 560), (340, 600), (520, 640), (760, 600), (760, 1344), (-10, 1344)], '#6F8F5E', wob=3, sh=True, grain=True)
    c.p([(-10, 860), (200, 780), (420, 820), (760, 760), (760, 1344), (-10, 1344)], '#4E7A4A', wob=3, sh=True, grain=True)
    # the lane winding down from the manor to the town
    lane = [(230, 472), (250, 472), (300, 560), (240, 640), (360, 760), (560, 900), (700, 1344), (430, 1344), (330, 900), (180, 760), (200, 640), (270, 560)]
    c.p(lane, '#E8D4B0', wob=2, sh=True, grain=True)
    # the town at the bottom left, roofs catching the sun
    for i, (x, w, h) in enumerate(((20, 70, 90), (96, 60, 120), (160, 80, 80), (250, 50, 100))):
        c.p([(x, 1344), (x, 1230 - h + 40), (x + w / 2, 1200 - h + 40), (x + w, 1230 - h + 40), (x + w, 1344)], ['#5E3A7A', '#3A1F4F', '#5E3A7A', '#3A1F4F'][i], wob=1, sh=True)
        c.flat(rect(x + w / 2 - 6, 1260 - h + 40, 12, 16), GOLD, op=0.6)
    # fence and the crow on a post
    for k in range(6):
        x = 560 + k * 34
        c.p(rect(x, 700 + k * 6, 10, 70), '#6B3F2A', wob=0.8, sh=True)
    c.line([(560, 724), (740, 754)], '#6B3F2A', 5)
    crow(c, 604, 690, 0.6, flip=True)
    # the player walking down, from behind: witch hat, cloak, pumpkin bucket
    player(c, 520, 814)
    c.p(foliage(c, [(-10, 1180), (60, 1200), (120, 1344)], 's5l') + [(-10, 1344)], INK, wob=0, sh=True)
    c.p(foliage(c, [(760, 1160), (700, 1210), (640, 1344)], 's5r')[::-1] + [(760, 1344)], INK, wob=0, sh=True)
    for x, y in ((90, 200), (150, 250), (640, 260), (700, 200)):
        bat(c, x, y, 0.5, '#3A1F4F', sh=False)


def player(c, cx, cy):
    # box 410..630 x 634..994
    c.flat(ell(cx + 10, 990, 80, 10, 20), INK, op=0.35)
    c.p([(cx - 60, 980), (cx - 50, 850), (cx - 34, 760), (cx + 34, 760), (cx + 50, 850), (cx + 64, 980)], '#5E3A7A', wob=1.5, sh=True, grain=True)
    c.flat([(cx + 10, 760), (cx + 34, 760), (cx + 50, 850), (cx + 64, 980), (cx + 20, 980)], '#3A1F4F')
    c.p(rect(cx - 34, 976, 24, 16), JET, wob=0, sh=(3, 4))
    c.p(rect(cx + 14, 970, 24, 16), JET, wob=0, sh=(3, 4))
    c.p(circ(cx, 742, 30, 20), '#6B3F2A', wob=0, sh=True)
    c.p(ell(cx, 712, 84, 16, 30), JET, wob=0, sh=True, rim=True)
    c.p([(cx - 36, 712), (cx - 10, 660), (cx + 20, 634), (cx + 16, 664), (cx + 36, 712)], JET, wob=0, sh=True, rim=True)
    c.flat(rect(cx - 34, 700, 68, 9), PUMP)
    # the bucket swinging from the right hand
    c.p([(cx + 46, 830), (cx + 70, 860), (cx + 64, 870), (cx + 42, 842)], '#5E3A7A', wob=0, sh=False)
    c.cline([(cx + 54, 880), (cx + 70, 856), (cx + 86, 880)], INK, 3)
    c.p(ell(cx + 70, 900, 26, 22, 20), PUMP, wob=0, sh=True, rim=True)
    c.flat(ell(cx + 70, 880, 22, 5, 16), '#7A3A10')
    c.flat(rect(cx + 62, 872, 16, 8), GOLD)


def gen():
    closeup('s00_p03', p03, "s00_p03: the gate's padlock from inside the courtyard, the lane to town beyond the bars")
    piece('s00_p03_crow', 375, 690, 220, 240, lambda c: crow(c, 392, 640, 2.4), 'the crow perched on the padlock, head cocked')
    piece('s00_p03_feather', 300, 330, 160, 70, lambda c: feather(c, 300, 1004, 130, -0.15), 'the black feather on the cobbles')
    world('s00_p03_over', lambda c: over_base(c, {}), 's00_p03_over: the gate at first light, the chain hanging loose')
    piece('s00_p03_dawn', 375, 900, 750, 700, lambda c: (c.glow(375, 560, 420, 260, PINK, 0.55), c.glow(375, 640, 260, 160, DAWNGOLD, 0.6)), 'pink and gold light rising behind the bars')
    piece('s00_p03_padlock_open', 375, 640, 200, 240, lambda c: big_padlock(c, 405, 704, 0.8, True), 'the open padlock, about to drop')
    piece('s00_p03_open', 375, 760, 620, 760, lambda c: over_base(c, {'open': True}), 'both gate wings swung wide, the lane bright beyond')
    piece('s00_p03_go', 375, 760, 420, 560, footprints, 'glowing footprints leading through the gate')
    write('s00_p03_dialog_box', 700, 260, (0, 0, 700, 260), dialog_box, 'the dialogue box: night-plum paper with a torn pumpkin edge')
    world('s05', s05, 's05: sunrise, the lane down from Marrow Manor, the player walking home, the crow on a fence post, Wisp waving at the gate')
