"""The gate: the zodiac lock close-up (s00_p03) and its pieces, the ending (s00_p03_over) with the open
gate, and the closing scene s05."""
from common import *

TILES = ['dog', 'rat', 'horse', 'pig', 'tiger', 'dragon']
SOCKETS = [(210, 380), (330, 380), (450, 380), (210, 540), (330, 540), (450, 540)]  # local, tile index order
PLATE = (330, 460, 220, 180)


def gate_doors(c):
    c.fill(rect(0, 0, 660, 820), CINSH)
    for a, b in ((0, 330), (330, 660)):
        c.blk(rect(a + 2, -10, b - a - 4, 840), CIN, lw=4, shade=0.2 if a else 0, grain=6, gdir='v', shcol=CINSH)
    for row in range(6):
        for col in range(8):
            x = 40 + col * 83
            y = 230 + row * 110
            if abs(x - 330) < 30:
                continue
            if (x - PLATE[0]) ** 2 / (PLATE[2] + 30) ** 2 + (y - PLATE[1]) ** 2 / (PLATE[3] + 30) ** 2 < 1:
                continue
            if y > 620 and 40 < x < 620:
                continue
            c.blk(ell(x, y, 11), GOLD, lw=2, shade=0.4, sdir='br')
            c.fill(ell(x - 3, y - 3, 3), YELLOW)
    # the seam down the middle
    c.line([(330, -10), (330, 830)], INK, 5)
    # iron brackets of the bar, the hook on the left door (both hidden under the bar until it lifts)
    for x in (150, 510):
        c.blk(rect(x - 24, 60, 48, 120, 4), '#2A2A36', lw=3, shade=0.3)
        c.fill(ell(x, 76, 4), BRONZEL)
        c.fill(ell(x, 164, 4), BRONZEL)
    c.blk(rect(56, 104, 20, 22, 3), '#2A2A36', lw=2, shade=0)
    c.line([(66, 124), (66, 150), (76, 160), (88, 150)], INK, 7, smooth=True)
    c.line([(66, 124), (66, 150), (76, 160), (88, 150)], '#4A4A58', 3.5, smooth=True)


def plate(c):
    x, y, rx, ry = PLATE
    c.soft(ell(x + 8, y + 12, rx + 6, ry + 6), INK, 0.5, 10)
    c.blk(ell(x, y, rx, ry), BRONZE, lw=5, shade=0.28, sdir='br')
    c.blk(ell(x, y, rx - 20, ry - 18), BRONZESH, lw=3, shade=0)
    c.blk(ell(x, y, rx - 28, ry - 26), BRONZE, lw=2, shade=0.2, sdir='br')
    # a ring of cloud scrolls on the rim
    for k in range(12):
        a = k * math.pi / 6
        c.blk(ell(x + math.cos(a) * (rx - 10), y + math.sin(a) * (ry - 9), 6), BRONZEL, lw=1.4, shade=0)
    for i, (sx, sy) in enumerate(SOCKETS):
        c.blk(rectc(sx, sy, 108, 108, 8), BRONZESH, lw=3, shade=0)
        c.fill(rectc(sx + 2, sy + 2, 92, 92, 6), '#1A130A')
        c.fill(rectc(sx + 8, sy + 8, 80, 80, 4), '#2A1E10')
        if TILES[i] in ('horse', 'tiger'):
            tile_plaque(c, sx, sy, 96, TILES[i])


def hint_plaque(c):
    x, y = cu(375, 330)
    c.soft(rectc(x + 6, y + 8, 560, 96, 10), INK, 0.5, 8)
    c.blk(rectc(x, y, 560, 96, 10), WOOD, lw=4, shade=0.25, sdir='b', grain=3)
    c.blk(rectc(x, y, 530, 74, 6), mix(WOODSH, INK, 0.3), lw=2, shade=0)
    for sx in (-1, 1):
        c.blk(ell(x + sx * 270, y, 6), GOLD, lw=1.6, shade=0)


def gate_cu(c):
    gate_doors(c)
    plate(c)
    hint_plaque(c)
    # a crust of snow blown against the bottom of the doors
    c.snowcap([(k * 60, 800 - (k % 3) * 6) for k in range(12)], 20, 'gatefoot')
    c.vignette(660, 820, 0.45)


def tile_piece(c, i):
    tile_plaque(c, 50, 50, 92, TILES[i], lw=3)


def ice(c):
    x, y, rx, ry = PLATE
    c.blk(ell(x, y, 236, 186), mix(SNOWSH, PAPER, 0.2), lw=3, shade=0.3, sdir='br', shcol=mix(SNOWSH, SLATE, 0.4))
    r = rng('icecrust')
    for i in range(14):
        cx, cy = x + r.uniform(-170, 170), y + r.uniform(-130, 130)
        c.fill(ell(cx, cy, r.uniform(20, 50), r.uniform(10, 24)), PAPER, op=0.55)
    for k in range(9):
        a = r.uniform(0, 2 * math.pi)
        pts = [(x + r.uniform(-40, 40), y + r.uniform(-30, 30))]
        for j in range(3):
            pts.append((pts[-1][0] + math.cos(a) * 50, pts[-1][1] + math.sin(a) * 40 + r.uniform(-10, 10)))
        c.line(pts, mix(SNOWSH, SLATE, 0.5), 2, op=0.8)
    # the sockets show dimly through the ice
    for sx, sy in SOCKETS:
        c.fill(rectc(sx, sy, 90, 90, 6), SLATE, op=0.25)
    # icicles along the lower edge
    for k in range(11):
        ax = x - 180 + k * 36
        ay = y + ry * math.sqrt(max(0, 1 - ((ax - x) / 236) ** 2)) + 2
        L = 18 + (k * 37 % 5) * 5
        c.blk(poly([(ax - 8, ay - 6), (ax + 8, ay - 6), (ax + 1, ay + L)]), mix(SNOWSH, PAPER, 0.3), lw=1.8, shade=0.4, shcol=SNOWSH)


def bar(c):
    c.soft(rect(0, 92, 660, 80), INK, 0.5, 8)
    c.blk(rect(-10, 82, 680, 72, 8), WOOD, lw=4, shade=0.32, sdir='b', grain=4)
    for x in (150, 510):
        c.blk(rect(x - 26, 76, 52, 84, 4), '#2A2A36', lw=3, shade=0.3)
        c.fill(ell(x, 90, 4), BRONZEL)
        c.fill(ell(x, 146, 4), BRONZEL)
    # the round bronze padlock in the middle, a coin-shaped keyhole
    c.line([(300, 100), (300, 80), (360, 80), (360, 100)], INK, 10)
    c.line([(300, 100), (300, 80), (360, 80), (360, 100)], BRONZE, 5)
    c.blk(ell(330, 120, 44, 40), BRONZE, lw=4, shade=0.3, sdir='br')
    c.blk(ell(330, 120, 18), BRONZEL, lw=2, shade=0)
    c.fill(rectc(330, 120, 9, 9), INK)
    c.snowcap([(-6 + k * 56, 83) for k in range(13)], 6, 'barsnow')


def gap(c):
    # the doors parted: a dark slit, the snow light outside
    c.fill(rect(300, 10, 60, 260), CINSH)
    c.fill(rect(312, 10, 36, 260), NIGHT)
    c.glow(330, 140, 30, 130, SNOWSH, 0.6)
    c.snow('gap', 10, 314, 12, 346, 268, 1, 2)
    for a, b in ((300, 314), (346, 360)):
        c.blk(rect(a, 6, b - a, 268), CIN, lw=3, shade=0.3 if a > 330 else 0)


def nian(c):
    # Nian peeking in: a huge round eye under a gold brow, red-gold fur, the stubby horn, a tiny fang
    c.blk(ell(330, 124, 60, 78), CIN, lw=4, shade=0.25, shcol=CINSH)
    # the curly gold mane round the face
    for k in range(9):
        a = math.pi * (0.95 + k * 0.14)
        x, y = 330 + math.cos(a) * 62, 124 + math.sin(a) * 78
        c.blk(ell(x, y, 13), GOLD, lw=2, shade=0.3)
        c.line(circ_pts(x, y, 5, n=8, a0=0.3, a1=4.8), GOLDSH, 1.6, smooth=True)
    c.blk(poly([(318, 52), (324, 12), (336, 8), (342, 52)], smooth=True), mix(PAPER, GOLD, 0.4), lw=3, shade=0.35, shcol=GOLDSH)
    c.line([(322, 34), (340, 30)], GOLDSH, 2)
    # the bushy brow and the eye
    c.blk(poly([(290, 86), (312, 70), (350, 70), (372, 86), (350, 92), (312, 92)], smooth=True), GOLD, lw=2.6, shade=0.3)
    c.blk(ell(330, 122, 32, 30), PAPER, lw=3, shade=0)
    c.fill(ell(336, 126, 17, 18), INK)
    c.fill(ell(342, 118, 6), PAPER)
    c.fill(ell(331, 132, 2.5), PAPER)
    # a round snout with a nostril and a tiny fang below the eye
    c.blk(ell(330, 190, 34, 22), VERM, lw=3, shade=0.3, shcol=CIN)
    c.fill(ell(322, 184, 5, 4), INK)
    c.fill(ell(340, 184, 5, 4), INK)
    c.blk(poly([(318, 208), (324, 226), (330, 208)]), PAPER, lw=1.6, shade=0)
    c.blk(poly([(334, 208), (340, 222), (346, 208)]), PAPER, lw=1.6, shade=0)
    # fur tufts poking round the door edges
    for y in (150, 176):
        c.blk(poly([(298, y), (266, y + 8), (288, y + 16), (258, y + 28), (298, y + 30)], smooth=True), GOLD, lw=2.4, shade=0)
        c.blk(poly([(362, y), (394, y + 8), (372, y + 16), (402, y + 28), (362, y + 30)], smooth=True), GOLD, lw=2.4, shade=0)


# ---- the ending: the gate opens ---------------------------------------------------------------

def over_bg(c):
    # the gate from inside, the bar gone, the doors a hand's breadth open
    c.fill(rect(-5, -5, 760, 1345), NIGHT)
    c.blk(rect(-10, 120, 770, 900), mix(PAPER, SLATE, 0.4), lw=4, shade=0)
    tiles_roof(c, -40, 790, 190, 70, SLATE, 4, 'overroof', 12)
    c.blk(rect(55, 184, 640, 780), WOODSH, lw=4, shade=0)
    c.fill(rect(350, 194, 50, 760), NIGHT)
    # firework light through the gap
    for y, col in [(330, CIN), (460, GOLD), (600, VERM), (760, GOLD)]:
        c.glow(375, y, 40, 70, col, 0.8)
    c.glow(375, 560, 60, 380, GOLD, 0.6)
    for a, b in ((65, 350), (400, 685)):
        c.blk(rect(a, 194, b - a, 760), CIN, lw=4, shade=0.22 if a > 300 else 0, grain=6, gdir='v', shcol=CINSH)
        for row in range(7):
            for col in range(3):
                c.blk(ell(a + 50 + col * (b - a - 100) / 2, 260 + row * 100, 11), GOLD, lw=2, shade=0.4, sdir='br')
    # the empty brackets of the bar, the lock plate, every tile in
    for x in (160, 590):
        c.blk(rect(x - 24, 300, 48, 110, 4), '#2A2A36', lw=3, shade=0.3)
    c.blk(ell(375, 620, 120, 96), BRONZE, lw=4, shade=0.28, sdir='br')
    for i, t in enumerate(TILES):
        x = 375 + (i % 3 - 1) * 64
        y = 590 + (i // 3) * 64
        tile_plaque(c, x, y, 54, t, lw=2)
    # snowy courtyard ground, the light falling through the gap onto the snow
    c.blk(rect(-10, 954, 770, 390), PAPER, lw=4, shade=0)
    c.soft(rect(-10, 950, 770, 30), SLATE, 0.4, 10)
    c.flat(poly([(350, 958), (400, 958), (620, 1340), (130, 1340)]), GOLD, op=0.35, slip=False)
    c.glow(375, 1100, 260, 220, GOLD, 0.5)
    for x, y, col in [(300, 1050, CIN), (450, 1120, GOLD), (330, 1200, VERM), (420, 1000, YELLOW)]:
        c.fill(ell(x, y, 5), col, op=0.8)
    c.snow('over', 160, 0, 0, 750, 1334, 1.5, 3.4)
    c.vignette(750, 1334, 0.5)


def firework(c, x, y, r, col, col2=GOLD, n=14):
    c.glow(x, y, r * 1.5, r * 1.5, col, 0.45)
    for k in range(n):
        a = k * 2 * math.pi / n
        c.line([(x + math.cos(a) * r * 0.25, y + math.sin(a) * r * 0.25), (x + math.cos(a) * r, y + math.sin(a) * r)], col, 4)
        c.fill(ell(x + math.cos(a) * r * 1.1, y + math.sin(a) * r * 1.1, 4), col2)
    c.fill(ell(x, y, r * 0.14), YELLOW)


def village_view(c, x0, y0, x1, y1, key):
    """Night sky with fireworks over tiled roofs, the snowy steps going down."""
    c.fill(rect(x0, y0, x1 - x0, y1 - y0), NIGHT)
    w, h = x1 - x0, y1 - y0
    firework(c, x0 + w * 0.3, y0 + h * 0.16, w * 0.16, CIN)
    firework(c, x0 + w * 0.72, y0 + h * 0.1, w * 0.13, GOLD, CIN)
    firework(c, x0 + w * 0.58, y0 + h * 0.3, w * 0.09, VERM, YELLOW, 10)
    # hills and roofs of the village with lit windows
    c.blk(poly([(x0 - 10, y0 + h * 0.5), (x0 + w * 0.3, y0 + h * 0.44), (x0 + w * 0.7, y0 + h * 0.48), (x1 + 10, y0 + h * 0.42), (x1 + 10, y1), (x0 - 10, y1)]),
          SLATE, lw=3, shade=0)
    r = rng('vill', key)
    for i in range(7):
        rx = x0 + w * (0.02 + i * 0.14) + r.uniform(-8, 8)
        ry = y0 + h * (0.52 + (i % 2) * 0.05)
        ww = w * 0.13
        c.blk(rect(rx, ry, ww, h * 0.08), mix(PAPER, SLATE, 0.3), lw=2.5, shade=0.3)
        c.blk(poly([(rx - 8, ry + 2), (rx + ww + 8, ry + 2), (rx + ww * 0.8, ry - h * 0.04), (rx + ww * 0.2, ry - h * 0.04)]), mix(SLATE, INK, 0.3), lw=2.5, shade=0)
        c.snowcap([(rx + ww * 0.2, ry - h * 0.04), (rx + ww * 0.5, ry - h * 0.045), (rx + ww * 0.8, ry - h * 0.04)], 5, 'vr%d%s' % (i, key))
        c.fill(rect(rx + ww * 0.35, ry + h * 0.025, ww * 0.3, h * 0.035), GOLD)
        c.glow(rx + ww * 0.5, ry + h * 0.04, ww * 0.5, h * 0.04, GOLD, 0.5)
    # the snowy steps down from the gate, stone showing at their edges, lanterns on posts either side
    for k in range(9):
        t = k / 8
        yy = y0 + h * (0.64 + t * 0.36)
        ww = w * (0.3 + t * 0.7)
        sx = x0 + w / 2 - ww / 2
        c.blk(rect(sx, yy, ww, h * 0.045), mix(SLATE, PAPER, 0.3), lw=2.5, shade=0)
        c.fill(rect(sx + 2, yy + 1, ww - 4, h * 0.022), PAPER)
        c.line([(sx + 4, yy + h * 0.024), (sx + ww - 4, yy + h * 0.024)], SNOWSH, 2)
    for k in range(4):
        t = (k + 0.5) / 4
        yy = y0 + h * (0.62 + t * 0.34)
        ww = w * (0.3 + t * 0.7)
        for side in (-1, 1):
            px = x0 + w / 2 + side * (ww / 2 + 10 + t * 12)
            c.blk(rect(px - 3 - t * 2, yy - h * (0.04 + t * 0.04), 6 + t * 4, h * (0.04 + t * 0.04)), mix(SLATE, INK, 0.3), lw=2, shade=0)
            lantern(c, px, yy - h * (0.05 + t * 0.05), 10 + t * 14, 9 + t * 12)
    c.snow('view' + key, 60, x0, y0, x1, y1, 1.2, 2.6)


def over_open(c):
    # both doors swung wide: the snowy steps down to the village under the fireworks
    village_view(c, 95, 200, 655, 954, 'open')
    for a, b, inner in ((65, 120, 95), (630, 685, 655)):
        c.blk(poly([(a, 194), (b, 214), (b, 934), (a, 954)] if a < 300 else [(a, 214), (b, 194), (b, 954), (a, 934)]), CIN, lw=4, shade=0.3, shcol=CINSH)
    c.glow(375, 900, 260, 80, GOLD, 0.35)


def over_go(c):
    # footprints in the snow leading out through the gate, glowing gold
    c.glow(375, 600, 190, 270, GOLD, 0.25)
    for k in range(9):
        t = k / 8
        y = 840 - t * 520
        x = 375 + (1 if k % 2 else -1) * (24 - t * 14)
        s = 1.4 - t * 0.8
        c.glow(x, y, 26 * s, 24 * s, YELLOW, 0.6)
        c.blk(ell(x, y - 6 * s, 9 * s, 12 * s), GOLD, lw=2, shade=0)
        c.blk(ell(x, y + 12 * s, 7 * s, 6 * s), GOLD, lw=2, shade=0)
    # an arrow of light out through the gate
    c.blk(poly([(375, 300), (420, 360), (395, 360), (395, 420), (355, 420), (355, 360), (330, 360)]), YELLOW, lw=3, shade=0)


def dialog_box(c):
    c.raw('<g opacity="0.9">')
    c.fill(rect(6, 6, 688, 248, 18), NIGHT)
    c.raw('</g>')
    c.raw('<rect x="8" y="8" width="684" height="244" rx="16" fill="none" stroke="%s" stroke-width="8"/>' % CIN)
    c.raw('<rect x="3" y="3" width="694" height="254" rx="20" fill="none" stroke="%s" stroke-width="3"/>' % INK)
    c.raw('<rect x="18" y="18" width="664" height="224" rx="10" fill="none" stroke="%s" stroke-width="2" opacity="0.8"/>' % GOLDSH)
    for x, y in [(40, 36), (660, 36), (40, 224), (660, 224)]:
        cloud(c, x, y, 9, GOLD, 1.4)


# ---- s05: home at midnight ----------------------------------------------------------------------

def s05(c):
    c.fill(rect(-5, -5, 760, 1345), NIGHT)
    c.glow(375, 420, 520, 380, mix(NIGHT, PORC, 0.3), 0.8)
    firework(c, 200, 290, 110, CIN)
    firework(c, 560, 230, 90, GOLD, CIN)
    firework(c, 420, 420, 60, VERM, YELLOW, 10)
    firework(c, 110, 470, 46, GOLD, JADE, 10)
    # the temple gate small at the top of the hill
    c.blk(poly([(-10, 640), (180, 560), (330, 520), (460, 540), (760, 600), (760, 1340), (-10, 1340)]), mix(SLATE, NIGHT, 0.3), lw=4, shade=0)
    c.blk(rect(330, 470, 110, 70), mix(PAPER, SLATE, 0.3), lw=3, shade=0)
    tiles_roof(c, 318, 452, 474, 30, SLATE, 3, 's05gate', 6)
    c.fill(rect(364, 496, 42, 44), GOLD)
    c.glow(385, 515, 60, 50, GOLD, 0.7)
    for x in (350, 420):
        lantern(c, x, 500, 14, 12)
    # the snowy steps winding down to the lane
    for k in range(14):
        t = k / 13
        cx = 385 + math.sin(t * 2.2) * 120 * t
        yy = 540 + t * 520
        ww = 50 + t * 260
        hh = 16 + t * 22
        c.blk(rect(cx - ww / 2, yy, ww, hh), mix(SLATE, PAPER, 0.3), lw=2 + t * 2, shade=0)
        c.fill(rect(cx - ww / 2 + 2, yy + 1, ww - 4, hh * 0.5), PAPER)
        c.line([(cx - ww / 2 + 4, yy + hh * 0.52), (cx + ww / 2 - 4, yy + hh * 0.52)], SNOWSH, 1.5 + t)
        if k % 3 == 1:
            for side in (-1, 1):
                px = cx + side * (ww / 2 + 8 + t * 10)
                c.blk(rect(px - 2 - t * 2, yy - 10 - t * 30, 4 + t * 4, 10 + t * 30), mix(SLATE, INK, 0.3), lw=1.6, shade=0)
                lantern(c, px, yy - 14 - t * 38, 10 + t * 16, 9 + t * 14)
    # snowy pines on the hillside
    for x, y, hh in [(120, 640, 90), (200, 600, 70), (620, 640, 90), (700, 660, 80), (520, 590, 60)]:
        c.blk(poly([(x, y - hh), (x + 30, y), (x - 30, y)]), PINE, lw=3, shade=0.4)
        c.blk(poly([(x, y - hh * 0.6), (x + 38, y + 22), (x - 38, y + 22)]), PINE, lw=3, shade=0.4)
        c.snowcap([(x - 12, y - hh + 30), (x, y - hh + 8), (x + 12, y - hh + 30)], 5, 'sp%d' % x)
    # village roofs, left and right of the steps
    for (x, y, w, lit) in [(20, 700, 190, True), (560, 720, 200, True), (-20, 900, 220, False), (600, 960, 170, True)]:
        c.blk(rect(x, y, w, 130), mix(PAPER, SLATE, 0.3), lw=4, shade=0.25)
        c.blk(poly([(x - 20, y + 6), (x + w + 20, y + 6), (x + w - 20, y - 40), (x + 20, y - 40)]), SLATE, lw=4, shade=0.3)
        c.snowcap([(x + 20 + k * (w - 40) / 5, y - 40) for k in range(6)], 8, 's05r%d' % x)
        if lit:
            c.fill(rect(x + w * 0.3, y + 36, w * 0.4, 56, 4), GOLD)
            c.glow(x + w * 0.5, y + 64, w * 0.5, 60, GOLD, 0.5)
        for k in range(4):
            lantern(c, x + 20 + k * (w - 40) / 3, y + 20, 18, 15, CIN)
    # the lit window with the family at the round table (lower left)
    wx, wy = 40, 1030
    c.blk(rect(wx - 30, wy - 60, 300, 320), mix(WOOD, CIN, 0.2), lw=4, shade=0.2)
    tiles_roof(c, wx - 50, wx + 290, wy - 56, 40, SLATE, 4, 's05home', 8)
    c.glow(wx + 120, wy + 100, 170, 140, GOLD, 0.8)
    c.blk(rect(wx, wy, 240, 180, 6), GOLD, lw=4, shade=0)
    c.blk(ell(wx + 120, wy + 150, 90, 20), CIN, lw=3, shade=0.3)
    for k, (px, col) in enumerate([(wx + 40, PORC), (wx + 100, JADE), (wx + 150, CIN), (wx + 205, PORC)]):
        c.blk(ell(px, wy + 70 + (k % 2) * 8, 16), mix(PAPER, PEACH, 0.4), lw=2.4, shade=0)
        c.blk(rect(px - 20, wy + 86 + (k % 2) * 8, 40, 50, 12), col, lw=2.4, shade=0.3)
        c.fill(ell(px - 5, wy + 68 + (k % 2) * 8, 2), INK)
        c.fill(ell(px + 5, wy + 68 + (k % 2) * 8, 2), INK)
    c.blk(ell(wx + 120, wy + 144, 20, 8), PAPER, lw=2, shade=0)
    for k in range(1, 3):
        c.line([(wx + 80 * k, wy), (wx + 80 * k, wy + 180)], WOODSH, 4)
    c.line([(wx, wy + 90), (wx + 240, wy + 90)], WOODSH, 4)
    # Grandpa Lu coming up with a lantern, waving
    grandpa(c, 560, 1120)
    # me running down with Doudou at my heels
    runner(c, 380, 1180)
    dog_running(c, 470, 1240)
    c.snow('s05', 160, 0, 150, 750, 1334, 1.5, 3.4)
    c.vignette(750, 1334, 0.45)


def grandpa(c, x, y):
    c.shadow(x, y + 94, 40, 8, 0.4)
    c.blk(poly([(x - 30, y + 90), (x - 26, y + 10), (x + 26, y + 10), (x + 30, y + 90)], smooth=False), PORC, lw=3, shade=0.3)
    c.blk(ell(x, y - 10, 22), mix(PAPER, PEACH, 0.4), lw=3, shade=0.2)
    c.blk(poly([(x - 18, y - 2), (x + 18, y - 2), (x + 8, y + 30), (x, y + 36), (x - 8, y + 30)], smooth=True), PAPER, lw=2.4, shade=0, shcol=SNOWSH)
    c.blk(ell(x, y - 28, 22, 8), INK, lw=2, shade=0)
    c.fill(ell(x - 7, y - 12, 2), INK)
    c.fill(ell(x + 7, y - 12, 2), INK)
    # waving arm and the lantern on a pole
    c.blk(poly([(x + 22, y + 20), (x + 48, y - 20), (x + 58, y - 14), (x + 32, y + 30)]), PORC, lw=2.4, shade=0)
    c.blk(ell(x + 54, y - 22, 8), mix(PAPER, PEACH, 0.4), lw=2, shade=0)
    c.line([(x - 24, y + 30), (x - 60, y - 30)], WOODSH, 4)
    c.line([(x - 60, y - 30), (x - 60, y - 14)], INK, 2)
    lantern(c, x - 60, y + 2, 28, 24)


def runner(c, x, y):
    c.shadow(x, y + 98, 44, 8, 0.4)
    # legs mid-stride
    c.blk(poly([(x - 8, y + 50), (x - 40, y + 90), (x - 30, y + 98), (x + 4, y + 60)]), INK, lw=2, shade=0, paper=False)
    c.blk(poly([(x + 4, y + 50), (x + 30, y + 96), (x + 42, y + 90), (x + 16, y + 52)]), INK, lw=2, shade=0, paper=False)
    c.blk(poly([(x - 26, y + 58), (x - 22, y - 10), (x + 22, y - 10), (x + 28, y + 58)], smooth=False), CIN, lw=3, shade=0.3)
    c.blk(rect(x - 24, y - 14, 48, 12, 4), GOLD, lw=2, shade=0)
    c.blk(ell(x, y - 36, 22), mix(PAPER, PEACH, 0.4), lw=3, shade=0.2)
    c.blk(poly([(x - 24, y - 40), (x - 18, y - 62), (x + 18, y - 62), (x + 24, y - 40), (x, y - 50)], smooth=True), INK, lw=2, shade=0, paper=False)
    c.fill(ell(x - 7, y - 34, 2.2), INK)
    c.fill(ell(x + 7, y - 34, 2.2), INK)
    c.line([(x - 6, y - 24), (x, y - 20), (x + 6, y - 24)], INK, 2)
    # arms swinging, a scarf flying
    c.blk(poly([(x + 20, y), (x + 46, y - 26), (x + 54, y - 18), (x + 26, y + 14)]), CIN, lw=2.4, shade=0)
    c.blk(poly([(x - 20, y), (x - 44, y + 30), (x - 36, y + 38), (x - 14, y + 14)]), CIN, lw=2.4, shade=0)
    c.blk(poly([(x - 14, y - 14), (x - 60, y - 26), (x - 70, y - 12), (x - 22, y - 2)], smooth=True), JADE, lw=2.4, shade=0)


def dog_running(c, x, y):
    c.shadow(x, y + 40, 50, 6, 0.4)
    c.blk(ell(x, y, 46, 26), YELLOW, lw=3, shade=0.3, shcol=GOLD)
    c.blk(ell(x - 42, y - 20, 24, 20), YELLOW, lw=3, shade=0.2, shcol=GOLD)
    c.blk(poly([(x - 50, y - 36), (x - 62, y - 14), (x - 48, y - 14)], smooth=True), GOLD, lw=2, shade=0)
    c.fill(ell(x - 50, y - 22, 3), INK)
    c.fill(ell(x - 66, y - 16, 3.4), INK)
    c.line([(x + 40, y - 10), (x + 60, y - 36), (x + 52, y - 46), (x + 46, y - 36)], INK, 5, smooth=True)
    c.line([(x + 40, y - 10), (x + 60, y - 36), (x + 52, y - 46), (x + 46, y - 36)], YELLOW, 2.5, smooth=True)
    c.blk(rect(x - 30, y - 12, 12, 24, 3), CIN, lw=1.6, shade=0)
    for dx, dy in [(-30, 26), (-12, 30), (18, 28), (34, 22)]:
        c.line([(x + dx, y + dy - 10), (x + dx + (6 if dx < 0 else -6), y + dy + 8)], INK, 8)
        c.line([(x + dx, y + dy - 10), (x + dx + (6 if dx < 0 else -6), y + dy + 8)], YELLOW, 4)


def gen():
    closeup('s00_p03', gate_cu)
    for i in range(6):
        free('s00_p03_tile_%d' % i, lambda c, i=i: tile_piece(c, i), 100, 100)
    cu_piece('s00_p03_ice', ice, 375, 560, 480, 380)
    cu_piece('s00_p03_bar', bar, 375, 900, 660, 90)
    cu_piece('s00_p03_gap', gap, 375, 880, 60, 260)
    cu_piece('s00_p03_nian', nian, 375, 880, 150, 220)
    world('s00_p03_over', over_bg)
    room_piece('s00_p03_open', over_open, 375, 760, 620, 760)
    room_piece('s00_p03_go', over_go, 375, 760, 420, 560)
    free('s00_p03_dialog_box', dialog_box, 700, 260)
    world('s05', s05)
