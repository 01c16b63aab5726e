"""The other close-ups: the frozen pond, the striker's padlock, striking the bell, the turning figure's niche
and the toy chest, with their pieces."""
from common import *
from room_s03 import STONE


# ---- s00_p02: the frozen pond --------------------------------------------------------------

def lotus_pod(c, x, y, hh, lean):
    tx, ty = x + lean, y - hh
    c.line([(x, y), (x + lean * 0.5, y - hh * 0.5), (tx, ty)], INK, 7, smooth=True)
    c.line([(x, y), (x + lean * 0.5, y - hh * 0.5), (tx, ty)], BRONZESH, 3.5, smooth=True)
    c.blk(poly([(tx - 22, ty - 18), (tx + 22, ty - 22), (tx + 6, ty + 4), (tx - 4, ty + 4)], smooth=False), BRONZE, lw=2.6, shade=0.35)
    for k in range(4):
        c.fill(ell(tx - 12 + k * 8, ty - 18 - k * 0.8, 2.4, 1.6), BRONZESH)


def lotus_broken(c, x, y, hh, lean):
    # a stalk snapped over, its withered leaf hanging crumpled
    kx, ky = x + lean, y - hh
    ex, ey = kx + (40 if lean >= 0 else -40), ky + 40
    c.line([(x, y), (kx, ky), (ex, ey)], INK, 7)
    c.line([(x, y), (kx, ky), (ex, ey)], BRONZESH, 3.5)
    c.blk(poly([(ex - 18, ey - 4), (ex + 14, ey - 8), (ex + 24, ey + 10), (ex + 12, ey + 8), (ex + 16, ey + 28), (ex + 2, ey + 16), (ex - 6, ey + 30),
                (ex - 8, ey + 12), (ex - 24, ey + 16)]), BRONZESH, lw=2.4, shade=0.3, shcol=WOODSH)


def pond_cu(c):
    c.fill(rect(0, 0, 660, 820), NIGHT)
    # the far bank: snowy stones, pines, and the hall's warm doors far off
    c.glow(420, 60, 90, 50, GOLD, 0.5)
    c.blk(rect(340, 30, 160, 60), CINSH, lw=3, shade=0)
    c.blk(rect(392, 44, 56, 46, 2), mix(GOLD, WOOD, 0.3), lw=2, shade=0)
    c.blk(poly([(320, 34), (520, 34), (490, 10), (350, 10)]), SLATE, lw=3, shade=0)
    c.snowcap([(350, 10), (420, 8), (490, 10)], 5, 'farhall')
    for x, hgt in ((40, 90), (100, 70), (560, 100), (620, 80)):
        c.blk(poly([(x, 100 - hgt), (x + 28, 104), (x - 28, 104)]), PINE, lw=2.4, shade=0.4)
        c.snowcap([(x - 10, 100 - hgt + 30), (x, 100 - hgt + 10), (x + 10, 100 - hgt + 30)], 5, 'pp%d' % x)
    for x, w in ((-10, 150), (130, 120), (240, 160), (390, 130), (510, 170)):
        c.blk(ell(x + w / 2, 110, w / 2, 26), mix(SLATE, PAPER, 0.3), lw=3, shade=0.3, sdir='b')
        c.snowcap([(x + 10 + k * (w - 20) / 5, 92 - math.sin(k / 5 * math.pi) * 8) for k in range(6)], 8, 'bank%d' % x)
    # the ice: grey-blue, drifts, reflections, cracks round the middle
    c.blk(rect(-10, 124, 680, 590), '#8FA3C4', lw=4, shade=0, grain=0)
    c.flat(poly([(-10, 124), (260, 124), (60, 714), (-10, 714)]), PAPER, op=0.16, slip=False)
    c.glow(420, 200, 60, 120, GOLD, 0.25)
    c.glow(150, 330, 70, 40, PAPER, 0.35)
    r = rng('pondcu')
    for i in range(9):
        x, y = r.uniform(20, 640), r.uniform(150, 690)
        c.fill(ell(x, y, r.uniform(30, 70), r.uniform(6, 14)), PAPER, op=0.45)
    kx, ky = cu(375, 640)
    for k in range(11):
        a = k * 2 * math.pi / 11 + r.uniform(-0.2, 0.2)
        pts = [(kx + math.cos(a) * 60, ky + math.sin(a) * 36)]
        for j in range(4):
            pts.append((pts[-1][0] + math.cos(a + r.uniform(-0.5, 0.5)) * 45, pts[-1][1] + math.sin(a + r.uniform(-0.5, 0.5)) * 30))
        c.line(pts, PAPER, 2, op=0.85)
        c.line([(x + 1, y + 1) for x, y in pts], SLATE, 1.2, op=0.5)
    c.line(circ_pts(kx, ky, 90, 50, n=20), PAPER, 1.6, op=0.5, smooth=True)
    # dry lotus standing in the ice: seed pods and snapped stalks
    for x, y, hh, lean in [(80, 420, 190, -16), (540, 360, 210, 14), (470, 620, 110, 6), (210, 300, 120, -6)]:
        c.fill(ell(x + 3, y + 2, 14, 4), SLATE, op=0.6)
        lotus_pod(c, x, y, hh, lean)
    for x, y, hh, lean in [(130, 580, 120, 10), (590, 540, 130, -10), (300, 250, 70, 8)]:
        c.fill(ell(x + 3, y + 2, 14, 4), SLATE, op=0.6)
        lotus_broken(c, x, y, hh, lean)
    # the stone rim at the front
    c.blk(rect(-10, 700, 680, 130, 6), mix(SLATE, PAPER, 0.35), lw=4, shade=0.0)
    for x in range(20, 660, 110):
        c.line([(x, 704), (x + 10, 820)], SLATE, 2.4)
    c.snowcap([(k * 50 - 10, 702) for k in range(15)], 14, 'pondcurim')
    c.snow('pondcu', 90, 0, 0, 660, 820, 1.5, 3.4)
    c.vignette(660, 820, 0.45)


# ---- s03_p01: the striker's padlock --------------------------------------------------------

def padlock_wall(c):
    c.fill(rect(0, 0, 660, 820), STONE)
    for j, y in enumerate(range(0, 820, 60)):
        c.line([(0, y), (660, y)], SLATE, 2.4, op=0.7)
        off = (j % 2) * 70
        for x in range(-70 + off, 660, 140):
            c.line([(x, y), (x, y + 60)], SLATE, 2.4, op=0.7)
    c.glow(120, 80, 340, 300, SNOWSH, 0.35)
    c.blk(rect(-10, 660, 680, 170), mix(WOOD, SLATE, 0.35), lw=4, shade=0)
    for i in range(-6, 12):
        c.line([(330 + i * 60, 660), (330 + i * 110, 830)], WOODSH, 2, op=0.6)
    c.soft(rect(-10, 656, 680, 20), INK, 0.4, 8)
    # the log across the top, bound with rope, the chain wrapped round it
    c.soft(rect(-20, 80, 700, 130, 60), INK, 0.45, 12)
    c.blk(rect(-20, 60, 700, 130, 60), WOOD, lw=5, shade=0.3, sdir='b', grain=4)
    for x in (60, 600):
        c.blk(rect(x - 18, 52, 36, 146, 6), mix(GOLD, WOOD, 0.5), lw=3, shade=0)
        for k in range(5):
            c.line([(x - 16, 66 + k * 28), (x + 16, 78 + k * 28)], WOODSH, 2)
    for x0 in (196, 256, 316):
        chain_run(c, (x0, 64), (x0 + 40, 186), 7)
    # its end hangs towards the padlock (the open lock lets it drop from here)
    chain_run(c, (354, 206), (350, 229), 2, face=False)
    floor_ring(c)


CHAIN, CHAIN_DARK, CHAIN_SH, CHAIN_HOLE = '#5A5A6A', '#4A4A58', '#2A2A36', '#1E1E28'


def rell(cx, cy, rx, ry, ang):
    ca, sa = math.cos(ang), math.sin(ang)
    return poly([(cx + rx * math.cos(t) * ca - ry * math.sin(t) * sa, cy + rx * math.cos(t) * sa + ry * math.sin(t) * ca)
                 for t in (k * math.pi / 12 for k in range(24))], smooth=True)


def chain_link(c, x, y, ang, face):
    """One link along the direction ang: seen flat (a ring with its hole) or edge-on (a bar)."""
    if face:
        c.blk(rell(x, y, 15, 9, ang), CHAIN, lw=3, shade=0.4, shcol=CHAIN_SH)
        c.fill(rell(x, y, 8, 3.5, ang), CHAIN_HOLE)
    else:
        c.blk(rell(x, y, 14, 4.5, ang), CHAIN_DARK, lw=3, shade=0.35, shcol=CHAIN_SH)


def chain_run(c, p0, p1, n, face=True):
    """n links from p0 to p1, flat and edge-on by turns, the first one flat when face."""
    ang = math.atan2(p1[1] - p0[1], p1[0] - p0[0])
    for k in range(n):
        t = k / (n - 1) if n > 1 else 0
        chain_link(c, p0[0] + (p1[0] - p0[0]) * t, p0[1] + (p1[1] - p0[1]) * t, ang, (k % 2 == 0) == face)


def chain_curve(c, pts, face=True):
    """Links along a polyline of link centres, each turned along its stretch."""
    for k, (x, y) in enumerate(pts):
        a, b = pts[max(k - 1, 0)], pts[min(k + 1, len(pts) - 1)]
        chain_link(c, x, y, math.atan2(b[1] - a[1], b[0] - a[0]), (k % 2 == 0) == face)


RING = (372, 730)


def floor_ring(c):
    # the iron ring in the floor that the chain is locked to, as in the room
    x, y = RING
    c.blk(ell(x, y + 12, 40, 12), CHAIN_SH, lw=3, shade=0)
    c.line(circ_pts(x, y - 6, 17, 19, n=24) + [(x + 17, y - 6)], INK, 10)
    c.line(circ_pts(x, y - 6, 17, 19, n=24) + [(x + 17, y - 6)], CHAIN_DARK, 5)


SHACKLE_Y = 256  # the middle of the shackle's top bar


def padlock_closed(c):
    x, y = cu(375, 600)
    # the chain from the floor ring goes up behind the lock into the shackle
    chain_run(c, (372, 262), (372, 712), 20, face=False)
    # the shackle through the chain's last links
    sh = [(x - 56, y - 120), (x - 56, y - 150), (x - 40, y - 164), (x + 40, y - 164), (x + 56, y - 150), (x + 56, y - 120)]
    chain_link(c, 346, 252, math.pi / 2, True)
    c.line(sh, INK, 28)
    c.line(sh, BRONZEL, 18)
    c.line([(x - 46, y - 150), (x - 30, y - 158)], PAPER, 3, op=0.7)
    # the hanging link's lower loop passes in front of the bar
    c.raw('<g clip-path="url(#%s)">' % c.clip(rect(300, SHACKLE_Y + 2, 100, 20)))
    chain_link(c, 346, 252, math.pi / 2, True)
    c.raw('</g>')
    c.soft(rectc(x + 10, y + 14, 260, 270, 30), INK, 0.5, 12)
    c.blk(rectc(x, y, 260, 270, 30), GOLD, lw=5, shade=0.28, shcol=GOLDSH)
    c.raw('<rect x="%d" y="%d" width="236" height="246" rx="24" fill="none" stroke="%s" stroke-width="2" opacity="0.7"/>' % (x - 118, y - 123, GOLDSH))
    for sx in (-1, 1):
        for sy in (-1, 1):
            c.blk(ell(x + sx * 104, y + sy * 108, 7), GOLDSH, lw=1.6, shade=0)
    # the little engraved bell
    bx, by = cu(375, 700)
    c.blk(rectc(bx, by, 150, 74, 10), GOLDSH, lw=3, shade=0)
    c.blk(path('M%d %d C%d %d %d %d %d %d L%d %d L%d %d C%d %d %d %d %d %d Z' % (bx - 6, by - 26, bx - 20, by - 24, bx - 22, by - 10, bx - 22, by + 10, bx - 30, by + 22,
                                                                             bx + 30, by + 22, bx + 22, by + 10, bx + 22, by - 10, bx + 6, by - 26), (bx - 30, by - 26, bx + 30, by + 22)),
          GOLD, lw=2.4, shade=0)
    c.fill(ell(bx, by + 26, 5), INK)
    c.line([(bx - 6, by - 26), (bx, by - 32), (bx + 6, by - 26)], INK, 2.4)
    # a cloud between the bell and the wheels, clear of both
    cloud(c, x, y - 28, 10, GOLDSH, 1.6)
    # three number wheels
    wx, wy = cu(375, 540)
    c.blk(rectc(wx, wy, 250, 110, 10), GOLDSH, lw=4, shade=0)
    for i in range(3):
        c.blk(rectc(wx - 80 + i * 80, wy, 64, 90, 8), INK, lw=3, shade=0, paper=False)
        for k in (-1, 1):
            c.line([(wx - 108 + i * 80, wy + k * 30), (wx - 52 + i * 80, wy + k * 30)], SLATE, 2, op=0.6)


def padlock_open(c):
    # the whole patch redrawn: wall and log as they are, the lock sprung on the floor, the chain fallen
    padlock_wall(c)
    # the end from the log drops straight down and piles up on the floor
    chain_curve(c, [(350, 252), (349, 275), (348, 298), (347, 321), (346, 344), (345, 367), (344, 390), (343, 413), (342, 436),
                    (341, 459), (340, 482), (339, 505), (338, 528), (337, 551), (336, 574), (335, 597), (334, 620), (335, 643),
                    (342, 664), (360, 677), (382, 683), (404, 688), (426, 695), (446, 704)])
    # the end from the floor ring lies slack beside it
    chain_curve(c, [(372, 706), (354, 716), (334, 726), (312, 734), (290, 740)], face=False)
    x, y = 226, 664
    c.soft(rectc(x + 10, y + 46, 200, 36, 18), INK, 0.45, 8)
    c.raw('<g transform="rotate(-14 %d %d)">' % (x, y))
    c.line([(x - 50, y - 40), (x - 50, y - 110), (x - 28, y - 132), (x + 28, y - 132), (x + 50, y - 110), (x + 50, y - 92)], INK, 24)
    c.line([(x - 50, y - 40), (x - 50, y - 110), (x - 28, y - 132), (x + 28, y - 132), (x + 50, y - 110), (x + 50, y - 92)], BRONZEL, 15)
    c.blk(rectc(x, y, 180, 140, 22), GOLD, lw=5, shade=0.28, shcol=GOLDSH)
    c.blk(rectc(x, y, 140, 56, 8), GOLDSH, lw=3, shade=0)
    for i in range(3):
        c.blk(rectc(x - 42 + i * 42, y, 34, 44, 6), INK, lw=2, shade=0, paper=False)
    glyphs_c(c, '108', x, y, 26, GOLD, w=16, sw=4, gap=28)
    c.raw('</g>')
    c.vignette(660, 820, 0.4)


# ---- s03_p06_OnceAction: striking the bell ----------------------------------------------------

def bell_cu(c):
    c.fill(rect(0, 0, 660, 820), mix(SLATE, INK, 0.35))
    for j, y in enumerate(range(0, 820, 64)):
        c.line([(0, y), (660, y)], SLATE, 2.4, op=0.6)
    c.blk(rect(-10, 0, 680, 40), WOOD, lw=4, shade=0, grain=2)
    c.blk(rect(-10, 720, 680, 110), mix(WOOD, SLATE, 0.35), lw=4, shade=0)
    cx = 330
    # the dragon-shaped hanging loop
    dx, dy = cu(375, 960)
    c.line([(dx - 50, dy + 26), (dx - 40, dy - 10), (dx, dy - 26), (dx + 40, dy - 10), (dx + 50, dy + 26)], INK, 26, smooth=True)
    c.line([(dx - 50, dy + 26), (dx - 40, dy - 10), (dx, dy - 26), (dx + 40, dy - 10), (dx + 50, dy + 26)], BRONZEL, 16, smooth=True)
    c.blk(ell(dx - 52, dy + 16, 22, 16), BRONZEL, lw=3, shade=0, shcol=BRONZE)
    c.fill(ell(dx - 60, dy + 12, 4), INK)
    c.blk(poly([(dx - 56, dy), (dx - 70, dy - 20), (dx - 46, dy - 4)]), BRONZEL, lw=2, shade=0)
    for k in range(4):
        c.blk(poly([(dx - 30 + k * 20, dy - 18 - (2 - abs(k - 1.5)) * 4), (dx - 24 + k * 20, dy - 36), (dx - 18 + k * 20, dy - 20)]), CIN, lw=1.6, shade=0)
    # the bell seen close and a little from below
    d = ('M%d 90 C%d 84 %d 96 %d 150 C%d 300 %d 500 %d 620 C%d 660 %d 690 %d 706 L%d 706 C%d 690 %d 660 %d 620 C%d 500 %d 300 %d 150 C%d 96 %d 84 %d 90 Z'
         % (cx, cx + 150, cx + 200, cx + 206, cx + 212, cx + 214, cx + 226, cx + 256, cx + 290, cx + 296, cx - 296, cx - 290, cx - 256, cx - 226, cx - 214,
            cx - 212, cx - 206, cx - 200, cx - 150, cx))
    c.soft(path(d, (0, 0, 660, 820)), INK, 0.45, 14)
    c.blk(path(d, (cx - 296, 84, cx + 296, 706)), BRONZE, lw=6, shade=0.3, sdir='r')
    c.blk(ell(cx, 702, 294, 34), BRONZESH, lw=5, shade=0)
    c.fill(ell(cx, 708, 270, 22), '#1E160C')
    for y, w in ((240, 424), (470, 434), (640, 520)):
        c.blk(rectc(cx, y, w, 16, 4), BRONZESH, lw=3, shade=0)
    for row in range(3):
        for col in range(7):
            x = cx - 150 + col * 50
            y = 140 + row * 34
            c.blk(ell(x, y, 12), BRONZEL, lw=2, shade=0.4, sdir='br', shcol=BRONZE)
    cloud(c, cx - 90, 340, 30, BRONZEL, 3)
    cloud(c, cx + 90, 400, 26, BRONZEL, 3)
    # the worn striking boss where the log hits
    c.blk(ell(cx - 190, cu(0, 560)[1], 30, 40), BRONZEL, lw=3, shade=0.3, shcol=BRONZE)
    c.glow(cx - 90, 300, 80, 200, SNOWSH, 0.2)
    c.vignette(660, 820, 0.45)


def striker_end(c):
    # the log's end bound with rope (300x90)
    c.blk(rect(-10, 12, 300, 66, 30), WOOD, lw=4, shade=0.3, sdir='b', grain=3)
    c.blk(ell(282, 45, 14, 33), mix(WOOD, GOLD, 0.45), lw=3, shade=0)
    c.line(circ_pts(282, 45, 7, 18, n=10), WOODSH, 1.6, smooth=True)
    for x in (80, 190):
        c.blk(rect(x - 10, 6, 20, 78, 4), mix(GOLD, WOOD, 0.5), lw=2.4, shade=0)
        for k in range(3):
            c.line([(x - 9, 18 + k * 22), (x + 9, 26 + k * 22)], WOODSH, 1.6)
        c.line([(x, 6), (x, -10)], mix(GOLD, WOOD, 0.5), 4)


# ---- s03_p08: the turning figure's niche -----------------------------------------------------

def niche_cu(c):
    c.fill(rect(0, 0, 660, 820), STONE)
    for j, y in enumerate(range(0, 820, 60)):
        c.line([(0, y), (660, y)], SLATE, 2.4, op=0.7)
        off = (j % 2) * 70
        for x in range(-70 + off, 660, 140):
            c.line([(x, y), (x, y + 60)], SLATE, 2.4, op=0.7)
    # the arched niche, warm from the little oil lamp
    c.blk(path('M100 720 L100 260 C100 120 560 120 560 260 L560 720 Z', (100, 120, 560, 720)), mix(WOODSH, INK, 0.35), lw=5, shade=0)
    c.glow(330, 420, 280, 320, GOLD, 0.55)
    c.blk(rect(80, 700, 500, 40, 6), WOOD, lw=4, shade=0.3, sdir='b', grain=2)
    lx, ly = 500, 640
    c.blk(ell(lx, ly + 50, 30, 10), BRONZE, lw=3, shade=0.3)
    c.blk(rect(lx - 8, ly + 10, 16, 40), BRONZE, lw=2, shade=0.3)
    c.blk(ell(lx, ly + 8, 24, 8), BRONZE, lw=3, shade=0.3)
    c.glow(lx, ly - 20, 70, 70, YELLOW, 0.9)
    c.blk(poly([(lx - 7, ly + 4), (lx, ly - 30), (lx + 7, ly + 4)], smooth=True), YELLOW, lw=2, shade=0)
    # the round lacquered turntable
    tx, ty = cu(375, 400)
    c.soft(ell(tx + 8, ty + 30, 170, 30), INK, 0.5, 8)
    c.blk(rect(tx - 160, ty - 6, 320, 40, 6), CINSH, lw=4, shade=0.3)
    c.blk(ell(tx, ty - 6, 160, 30), CIN, lw=4, shade=0.25)
    for k in range(8):
        a = k * math.pi / 4
        c.fill(ell(tx + math.cos(a) * 130, ty - 6 + math.sin(a) * 22, 5), GOLD)
    # curved arrows on the plinth: it turns
    c.line(circ_pts(tx, ty + 56, 120, 14, n=12, a0=0.4, a1=2.6), GOLDSH, 3, smooth=False)


# ---- s04_p06: the toy chest ------------------------------------------------------------------

def chest_room(c):
    c.fill(rect(0, 0, 660, 820), mix(WOOD, NIGHT, 0.25))
    for x in range(0, 660, 60):
        c.line([(x, 0), (x, 700)], WOODSH, 2.4, op=0.8)
    c.blk(rect(-10, 690, 680, 140), mix(WOOD, GOLDSH, 0.2), lw=4, shade=0)
    c.glow(330, 300, 400, 300, GOLD, 0.3)


def chest_body(c):
    c.soft(rect(70, 320, 540, 400), INK, 0.5, 12)
    c.blk(rect(60, 300, 540, 420, 8), PORC, lw=5, shade=0.26, grain=3)
    for x in (140, 520):
        cloud(c, x, 640, 22, PAPER, 2.4)
    cloud(c, 330, 660, 18, GOLD, 2.4)
    for x in (60, 594):
        c.blk(rect(x - 4, 300, 14, 420), GOLD, lw=2, shade=0.3)


def chest_cu(c):
    chest_room(c)
    chest_body(c)
    # the lid
    c.blk(poly([(44, 310), (616, 310), (596, 200), (64, 200)]), PORC, lw=5, shade=0.25, shcol=NIGHT)
    c.blk(rect(40, 296, 580, 24, 4), GOLD, lw=3, shade=0.3)
    cloud(c, 200, 252, 20, PAPER, 2.4)
    cloud(c, 460, 252, 20, PAPER, 2.4)
    # the painted lantern above the knobs
    px, py = cu(375, 680)
    c.blk(rectc(px, py, 170, 86, 10), PAPER, lw=3, shade=0, shcol=SNOWSH)
    # a lantern drawn in ink only: the colours are for the player to find
    c.keyline(ell(px, py, 24, 28), 3)
    for k in (-10, 10):
        c.line([(px + k * 0.4, py - 26), (px + k, py), (px + k * 0.4, py + 26)], INK, 2, smooth=True)
    c.keyline(rectc(px, py - 30, 18, 6), 2)
    c.keyline(rectc(px, py + 30, 18, 6), 2)
    c.line([(px, py + 34), (px, py + 40)], INK, 2)
    cloud(c, px - 56, py, 8, GOLD, 1.4)
    cloud(c, px + 56, py, 8, GOLD, 1.4)
    # three knob sockets in a bronze band
    kx, ky = cu(375, 560)
    c.blk(rectc(kx, ky, 380, 130, 16), BRONZE, lw=4, shade=0.25, sdir='b')
    for i in range(3):
        c.blk(ell(kx - 120 + i * 120, ky, 54), BRONZESH, lw=3, shade=0)
    c.blk(rectc(kx, ky + 100, 60, 30, 6), GOLD, lw=3, shade=0.3)


def chest_open(c):
    # redrawn patch: the chest body, the lid thrown back, a kite and a rattle drum inside
    x0, y0 = 50, 150
    c.group(lambda g: (chest_room(g), chest_body(g)), clip=rect(x0, y0, 560, 460))
    c.blk(poly([(64, 250), (596, 250), (616, 150), (44, 150)]), PORC, lw=5, shade=0.25, shcol=NIGHT)
    c.blk(poly([(84, 242), (576, 242), (592, 162), (68, 162)]), NIGHT, lw=2, shade=0)
    c.blk(rect(60, 250, 540, 96, 4), '#141A30', lw=4, shade=0)
    # the kite: a swallow in red and gold
    c.blk(poly([(120, 330), (200, 270), (280, 300), (200, 340)]), CIN, lw=3, shade=0.3)
    c.blk(poly([(200, 270), (230, 250), (250, 280)]), GOLD, lw=2, shade=0)
    c.line([(200, 340), (180, 380)], INK, 2)
    # the rattle drum on its stick
    c.blk(ell(500, 300, 36, 30), CIN, lw=3, shade=0.3)
    c.blk(ell(500, 300, 20, 16), PAPER, lw=2, shade=0)
    c.line([(500, 330), (520, 346)], WOOD, 6)
    for sx in (-1, 1):
        c.line([(500 + sx * 36, 300), (500 + sx * 52, 314)], INK, 1.6)
        c.fill(ell(500 + sx * 54, 316, 5), GOLD)
    c.blk(rect(60, 340, 540, 24, 4), GOLD, lw=3, shade=0.3)
    # the front, its knobs gone quiet behind the open lock
    c.group(chest_body, clip=rect(40, 362, 580, 260))
    kx, ky = cu(375, 560)
    c.blk(rectc(kx, ky, 380, 110, 16), BRONZE, lw=4, shade=0.25, sdir='b')
    for i, col in enumerate((JADE, CIN, GOLD)):
        c.blk(ell(kx - 120 + i * 120, ky, 34), col, lw=3, shade=0.3)
        c.fill(ell(kx - 130 + i * 120, ky - 10, 7), PAPER, op=0.7)


def gen():
    closeup('s00_p02', pond_cu)

    def pad(c):
        padlock_wall(c)
        padlock_closed(c)
        c.vignette(660, 820, 0.4)
    closeup('s03_p01', pad)
    cu_piece('s03_p01_open', padlock_open, 375, 520, 420, 540)
    closeup('s03_p06_OnceAction', bell_cu)
    free('s03_p06_striker', striker_end, 300, 90)

    def niche(c):
        niche_cu(c)
        c.vignette(660, 820, 0.4)
    closeup('s03_p08', niche)
    closeup('s04_p06', lambda c: (chest_cu(c), c.vignette(660, 820, 0.4)))
    cu_piece('s04_p06_open', chest_open, 375, 640, 560, 460)
