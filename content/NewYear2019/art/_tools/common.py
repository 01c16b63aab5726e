"""Shared figures of the NewYear2019 backgrounds: lanterns, roofs, studs, tiles, clouds, Doudou."""
import math
from wb import *


def lantern(c, cx, cy, w, h, col=CIN, glow=True, lw=2.5, tassel=True):
    """A round festival lantern hanging at (cx, cy) = its centre."""
    if glow:
        c.glow(cx, cy, w * 1.3, h * 1.3, GOLD, 0.35)
    cap = max(3, h * 0.14)
    c.blk(rectc(cx, cy - h / 2 + cap * 0.3, w * 0.5, cap, 2), GOLD, lw=lw * 0.8, shade=0.3)
    c.blk(ell(cx, cy, w / 2, h * 0.42), col, lw=lw, shade=0.3)
    # the ribs of the silk
    for k in (-0.22, 0.22):
        c.line([(cx + w * k * 0.3, cy - h * 0.4), (cx + w * k, cy), (cx + w * k * 0.3, cy + h * 0.4)], INK, max(1, lw * 0.5), smooth=True, op=0.7)
    c.flat(ell(cx - w * 0.18, cy - h * 0.12, w * 0.08, h * 0.12), YELLOW, op=0.55)
    c.blk(rectc(cx, cy + h / 2 - cap * 0.3, w * 0.5, cap, 2), GOLD, lw=lw * 0.8, shade=0.3)
    if tassel:
        t0 = cy + h / 2 + cap * 0.2
        c.blk(poly([(cx - w * 0.08, t0), (cx + w * 0.08, t0), (cx + w * 0.12, t0 + h * 0.4), (cx - w * 0.12, t0 + h * 0.4)]), YELLOW,
              lw=lw * 0.6, shade=0.4)


def studs(c, x0, y0, cols, rows, dx, dy, r=5):
    for i in range(cols):
        for j in range(rows):
            x, y = x0 + i * dx, y0 + j * dy
            c.blk(ell(x, y, r), GOLD, lw=max(1.4, r * 0.35), shade=0.4, sdir='br')


def cloud(c, cx, cy, s, col=GOLD, lw=2):
    """A curled auspicious cloud (flat gold, keyline), the pattern of couplets and plaques."""
    pts = []
    for k, (ox, oy, r) in enumerate([(-1.2, 0.2, 0.6), (-0.45, -0.35, 0.75), (0.45, -0.2, 0.7), (1.15, 0.25, 0.55)]):
        pts.append((ox, oy, r))
    for ox, oy, r in pts:
        c.blk(ell(cx + ox * s, cy + oy * s, r * s), col, lw=lw, shade=0.0)
    c.blk(rectc(cx, cy + 0.35 * s, 2.6 * s, 0.5 * s, 0.25 * s), col, lw=lw, shade=0)
    for ox, oy, r in pts[1:3]:
        c.line(circ_pts(cx + ox * s, cy + oy * s, r * s * 0.45, n=10, a0=0.5, a1=5.2), INK, lw * 0.7, smooth=True)


def plum(c, x, y, r, col=PEACH):
    for k in range(5):
        a = -math.pi / 2 + k * 2 * math.pi / 5
        c.blk(ell(x + math.cos(a) * r * 0.9, y + math.sin(a) * r * 0.9, r * 0.62), col, lw=1.2, shade=0)
    c.flat(ell(x, y, r * 0.35), GOLD)


def tiles_roof(c, x0, x1, y, h, col=SLATE, lw=3, key='r', curl=18, cap=True):
    """A sweeping tiled roof whose eaves curl up at both ends; y is the eave line."""
    w = x1 - x0
    top = [(x0 + w * 0.12, y - h), (x1 - w * 0.12, y - h)]
    shape = poly([(x0 - 6, y - curl), (x0 + w * 0.06, y - 2), (x0 + w * 0.5, y + 6), (x1 - w * 0.06, y - 2), (x1 + 6, y - curl),
                  (x1 - w * 0.05, y - h * 0.35), top[1], top[0], (x0 + w * 0.05, y - h * 0.35)], smooth=False)
    c.blk(shape, col, lw=lw, shade=0.3, sdir='r')
    # tile rows
    n = int(w / 16)
    for i in range(1, n):
        xb = x0 + w * i / n
        xt = x0 + w * 0.12 + (w * 0.76) * i / n
        c.line([(xt, y - h + 3), (xb, y + 2)], INK, 1.3, op=0.55)
    # the ridge
    c.blk(rect(x0 + w * 0.1, y - h - 10, w * 0.8, 12, 3), mix(col, INK, 0.3), lw=lw * 0.8, shade=0)
    for sx in (x0 + w * 0.1, x1 - w * 0.1):
        c.blk(poly([(sx - 6, y - h - 6), (sx + 6, y - h - 6), (sx + 8 * (1 if sx > x0 + w / 2 else -1), y - h - 24)]), mix(col, INK, 0.3), lw=2, shade=0)
    # tile-end discs along the eave
    for i in range(n + 1):
        xx = x0 + w * i / n
        t = abs(i / n - 0.5) * 2
        c.blk(ell(xx, y + 4 - (t ** 3) * curl * 0.8, 4), mix(col, INK, 0.2), lw=1.4, shade=0)
    if cap:
        c.snowcap([(x0 + w * 0.12 + (w * 0.76) * i / 10, y - h - 10 - (0 if 0 < i < 10 else -2)) for i in range(11)], 9, key + 'ridge')
        pts = []
        for i in range(13):
            t = i / 12
            xx = x0 + w * 0.06 + (w * 0.88) * t
            yy = y - h * 0.45 + 4 + abs(t - 0.5) * 2 * -4
            pts.append((xx, yy))
        c.snowcap(pts, 12, key + 'slope')


def tile_plaque(c, cx, cy, s, animal, lw=3, slip=(3, 2)):
    """A square bronze zodiac plaque (s = side) seen straight on, the animal in relief in bronze light."""
    h = s / 2
    c.blk(rectc(cx, cy, s, s, s * 0.08), BRONZE, lw=lw, shade=0.25, sdir='br')
    c.blk(rectc(cx, cy, s * 0.74, s * 0.74, s * 0.06), BRONZESH, lw=lw * 0.6, shade=0)
    animal_relief(c, cx, cy, s * 0.64, animal)


def animal_relief(c, cx, cy, s, animal, col=BRONZEL, lw=2):
    """Simple round animal silhouettes (side view, facing left) for tiles, panels and the ceiling ring."""
    k = s / 100.0
    P = lambda pts: [(cx + x * k, cy + y * k) for x, y in pts]
    E = lambda x, y, rx, ry=None: ell(cx + x * k, cy + y * k, rx * k, (ry if ry is not None else rx) * k)
    dot = lambda x, y: c.fill(E(x, y, 3.6), INK)
    if animal == 'rat':
        c.blk(E(8, 10, 30, 22), col, lw=lw, shade=0)
        c.blk(poly(P([(-40, 14), (-18, -8), (-6, 4), (-14, 24)]), smooth=True), col, lw=lw, shade=0)
        c.blk(E(-8, -12, 10), col, lw=lw, shade=0)
        c.line(P([(36, 20), (46, 4), (40, -14), (46, -26)]), INK, 2.6 * k, smooth=True)
        dot(-26, 6)
        c.blk(E(-30, 26, 6, 4), GOLD, lw=1.2, shade=0)  # the grain
    elif animal == 'ox':
        c.blk(E(10, 10, 34, 22), col, lw=lw, shade=0)
        c.blk(E(-28, -2, 16, 14), col, lw=lw, shade=0)
        c.line(P([(-38, -12), (-46, -26), (-36, -32)]), INK, 4 * k, smooth=True)
        c.line(P([(-20, -12), (-12, -26), (-22, -32)]), INK, 4 * k, smooth=True)
        dot(-30, -2)
        for x in (-10, 28):
            c.line(P([(x, 28), (x, 40)]), INK, 5 * k)
    elif animal == 'tiger':
        c.blk(E(8, 8, 36, 22), col, lw=lw, shade=0)
        c.blk(E(-30, -6, 18), col, lw=lw, shade=0)
        c.blk(E(-40, -22, 6), col, lw=lw, shade=0)
        c.blk(E(-20, -22, 6), col, lw=lw, shade=0)
        for x in (-6, 8, 22):
            c.line(P([(x, -12), (x + 4, 0), (x, 10)]), INK, 3 * k)
        c.line(P([(-38, -8), (-30, -10), (-22, -8)]), INK, 2 * k)
        dot(-36, -6)
        dot(-24, -6)
        c.line(P([(42, 4), (52, -12), (46, -26)]), INK, 4 * k, smooth=True)
    elif animal == 'rabbit':
        c.blk(E(8, 14, 30, 22), col, lw=lw, shade=0)
        c.blk(E(-22, -4, 15), col, lw=lw, shade=0)
        c.blk(poly(P([(-28, -14), (-36, -50), (-26, -52), (-20, -16)]), smooth=True), col, lw=lw, shade=0)
        c.blk(poly(P([(-18, -14), (-14, -48), (-4, -46), (-10, -12)]), smooth=True), col, lw=lw, shade=0)
        c.blk(E(38, 10, 8), PAPER, lw=lw * 0.7, shade=0)
        dot(-26, -4)
    elif animal == 'dragon':
        pts = [(-44, -18), (-24, -30), (-4, -10), (14, -30), (36, -12), (44, 10), (26, 30), (4, 14), (-14, 34), (-30, 14)]
        c.line(P(pts), INK, 22 * k, smooth=True)
        c.line(P(pts), col, 14 * k, smooth=True)
        c.blk(E(-44, -20, 14, 11), col, lw=lw, shade=0)
        c.line(P([(-48, -30), (-58, -44)]), INK, 3 * k)
        c.line(P([(-40, -30), (-38, -46)]), INK, 3 * k)
        for x, y in [(-24, -30), (14, -30), (44, 10)]:
            c.blk(poly(P([(x - 5, y - 6), (x, y - 16), (x + 5, y - 6)])), CIN, lw=1.2, shade=0)
        dot(-48, -22)
    elif animal == 'snake':
        pts = [(-40, -18), (-20, -26), (0, -8), (-14, 10), (6, 26), (30, 16), (44, 26)]
        c.line(P(pts), INK, 20 * k, smooth=True)
        c.line(P(pts), col, 13 * k, smooth=True)
        c.blk(E(-44, -18, 12, 9), col, lw=lw, shade=0)
        c.line(P([(-56, -16), (-64, -14), (-68, -18)]), CIN, 2 * k)
        dot(-48, -20)
    elif animal == 'horse':
        c.blk(E(14, 10, 32, 20), col, lw=lw, shade=0)
        c.blk(poly(P([(-16, 6), (-30, -26), (-52, -20), (-54, -8), (-36, -8), (-6, 16)]), smooth=True), col, lw=lw, shade=0)
        c.line(P([(-26, -28), (-14, -18), (-4, -4)]), INK, 6 * k, smooth=True)
        dot(-40, -18)
        for x in (-4, 32):
            c.line(P([(x, 26), (x, 44)]), INK, 5 * k)
        c.line(P([(44, 4), (56, 16), (52, 30)]), INK, 5 * k, smooth=True)
    elif animal == 'goat':
        c.blk(E(10, 12, 30, 20), PAPER if col == BRONZEL else col, lw=lw, shade=0)
        c.blk(E(-28, -6, 14, 12), PAPER if col == BRONZEL else col, lw=lw, shade=0)
        c.line(P([(-24, -16), (-14, -30), (-4, -22), (-10, -12)]), INK, 4 * k, smooth=True)
        c.line(P([(-38, 4), (-40, 16)]), INK, 3 * k)
        dot(-32, -8)
    elif animal == 'monkey':
        c.blk(E(8, 16, 22, 24), col, lw=lw, shade=0)
        c.blk(E(-4, -20, 18), col, lw=lw, shade=0)
        c.blk(E(-6, -16, 10, 9), PEACH, lw=1.2, shade=0)
        c.blk(E(-22, -24, 6), PEACH, lw=1.2, shade=0)
        c.blk(E(14, -24, 6), PEACH, lw=1.2, shade=0)
        dot(-10, -20)
        dot(-1, -20)
        c.line(P([(28, 30), (46, 24), (44, 4), (36, 2)]), INK, 4 * k, smooth=True)
    elif animal == 'rooster':
        c.blk(E(8, 10, 28, 22), col, lw=lw, shade=0)
        c.blk(E(-22, -18, 13), col, lw=lw, shade=0)
        c.blk(poly(P([(-30, -30), (-26, -42), (-20, -34), (-14, -44), (-12, -30)])), CIN, lw=1.4, shade=0)
        c.blk(poly(P([(-36, -18), (-48, -14), (-36, -10)])), GOLD, lw=1.2, shade=0)
        c.blk(poly(P([(30, 0), (48, -26), (52, -6), (44, 16)]), smooth=True), JADE, lw=1.4, shade=0)
        dot(-24, -20)
    elif animal == 'dog':
        # sitting, with a floppy ear and a curled tail: the pose of the Dog tile the player carries
        Q = lambda pts: P([(x * 1.6, y * 1.6) for x, y in pts])
        G = lambda x, y, rx, ry=None: E(x * 1.6, y * 1.6, rx * 1.6, (ry if ry is not None else rx) * 1.6)
        c.line(Q([(20, 0), (28, -6), (26, -14), (21, -12)]), INK, 3 * k, smooth=True)
        c.blk(G(9, 10, 14, 12), col, lw=lw, shade=0)
        c.blk(poly(Q([(-12, -10), (0, -12), (2, 10), (-2, 22), (-12, 22), (-14, 6)]), smooth=True), col, lw=lw, shade=0)
        c.blk(poly(Q([(-10, 8), (-3, 8), (-3, 23), (-10, 23)])), col, lw=lw, shade=0)
        c.blk(G(12, 22, 8, 3), col, lw=lw, shade=0)
        c.line(Q([(-15, -9), (-2, -7)]), CIN, 3 * k)
        c.blk(G(-10, -18, 10), col, lw=lw, shade=0)
        c.blk(G(-20, -14, 7, 5), col, lw=lw, shade=0)
        c.blk(poly(Q([(-6, -26), (0, -22), (-1, -10), (-5, -12)]), smooth=True), col, lw=lw, shade=0)
        c.fill(G(-26, -15, 1.8), INK)
        dot(-13 * 1.6, -21 * 1.6)
    elif animal == 'pig':
        c.blk(E(6, 8, 38, 28), col, lw=lw, shade=0)
        c.blk(E(-32, 6, 10, 9), col, lw=lw, shade=0)
        c.fill(E(-34, 4, 2.4), INK)
        c.fill(E(-29, 8, 2.4), INK)
        c.blk(poly(P([(-20, -16), (-14, -30), (-6, -14)])), col, lw=lw, shade=0)
        dot(-18, -2)
        c.line(P([(44, 0), (52, -6), (48, -12), (46, -6)]), INK, 2.6 * k, smooth=True)
        for x in (-14, 26):
            c.line(P([(x, 32), (x, 42)]), INK, 5 * k)


def doudou_sleeping(c, cx, cy, s=1.0):
    """Doudou curled asleep, cy = the floor line; about 170x100 at s=1."""
    P = lambda pts: [(cx + x * s, cy + y * s) for x, y in pts]
    c.shadow(cx + 4 * s, cy - 2 * s, 80 * s, 10 * s, 0.35)
    body = [(-70, -4), (-74, -30), (-56, -58), (-20, -72), (24, -70), (58, -52), (74, -24), (70, -4)]
    c.blk(poly(P(body), smooth=True), YELLOW, lw=3, shade=0.3, shcol=GOLD)
    # fluff tufts on the back
    for x, y in [(-30, -68), (0, -73), (30, -66)]:
        c.line(P([(x - 8, y + 4), (x, y - 4), (x + 8, y + 4)]), INK, 2 * s, smooth=True)
    # curly tail over the rump
    c.blk(poly(P([(50, -40), (76, -58), (86, -40), (74, -28), (64, -38), (58, -30)]), smooth=True), YELLOW, lw=2.6, shade=0.3, shcol=GOLD)
    c.line(P([(76, -48), (72, -40)]), INK, 2 * s)
    # head resting on the paws, at the left
    c.blk(ell(cx - 50 * s, cy - 30 * s, 32 * s, 26 * s), YELLOW, lw=3, shade=0.25, shcol=GOLD)
    c.blk(poly(P([(-72, -48), (-86, -24), (-70, -22), (-62, -44)]), smooth=True), GOLD, lw=2.4, shade=0.3)
    c.blk(poly(P([(-34, -50), (-22, -30), (-36, -26), (-42, -44)]), smooth=True), GOLD, lw=2.4, shade=0.3)
    # closed eyes and nose
    c.line(P([(-64, -30), (-58, -26), (-52, -30)]), INK, 2.4 * s)
    c.line(P([(-44, -30), (-38, -26), (-32, -30)]), INK, 2.4 * s)
    c.fill(ell(cx - 50 * s, cy - 18 * s, 5 * s, 3.6 * s), INK)
    # red collar
    c.blk(poly(P([(-30, -10), (-22, -44), (-14, -42), (-22, -8)])), CIN, lw=2, shade=0)
    # paws
    for x in (-60, -36):
        c.blk(ell(cx + x * s, cy - 6 * s, 12 * s, 7 * s), YELLOW, lw=2.4, shade=0.3, shcol=GOLD)
    # zzz as little snow-white puffs of breath (no letters)
    for i, (x, y, r) in enumerate([(-72, -62, 4), (-80, -76, 5.5), (-72, -90, 7)]):
        c.fill(ell(cx + x * s, cy + y * s, r * s), PAPER, op=0.75)
