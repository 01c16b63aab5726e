"""Shared pieces of the Halloween backgrounds: pumpkins, crow, cat, Wisp, skulls, bats, frames."""
import math
from paper import *


def bat(c, cx, cy, s=1.0, fill=INK, sh=True):
    pts = [(-2, -6), (0, -11), (3, -6), (10, -9), (20, -14), (34, -10), (28, -4), (22, -2), (16, 2), (9, 1), (4, 5),
           (0, 8), (-4, 5), (-9, 1), (-16, 2), (-22, -2), (-28, -4), (-34, -10), (-20, -14), (-10, -9), (-3, -6)]
    pts = [(cx + x * s, cy + y * s) for x, y in pts]
    c.p(pts, fill, wob=0, sh=(3, 4) if sh else False, rim=False)


def pumpkin_shell(c, cx, cy, w, h, fill=PUMP, shade=EMBER, sh=True):
    # ribs: five overlapping lobes, the outer ones in shade
    c.p(ell(cx, cy, w / 2, h / 2, 28), fill, wob=1.5, sh=sh, rim=True)
    c.flat(ell(cx + w * 0.30, cy + 2, w * 0.22, h * 0.46, 20), shade, wob=0)
    c.flat(ell(cx - w * 0.30, cy, w * 0.20, h * 0.46, 20), fill, wob=0)
    for dx in (-0.14, 0.14):
        c.line([(cx + w * dx, cy - h * 0.42), (cx + w * dx * 1.25, cy), (cx + w * dx, cy + h * 0.42)], shade, 2.2, op=0.8)
    c.p([(cx - 5, cy - h / 2 + 4), (cx - 3, cy - h / 2 - 14), (cx + 6, cy - h / 2 - 18), (cx + 5, cy - h / 2 - 12), (cx + 4, cy - h / 2 + 4)],
        MOSS, wob=0, sh=(3, 4), rim=False)


def pumpkin_face(c, cx, cy, w, h, teeth, hole, tooth, glow=False):
    """Carved face: triangle eyes, a nose and a wide grin with `teeth` teeth hanging from its top edge."""
    ew, eh = w * 0.16, h * 0.2
    for sx in (-1, 1):
        ex = cx + sx * w * 0.2
        c.flat([(ex - ew, cy - h * 0.05), (ex + ew, cy - h * 0.05), (ex + sx * ew * 0.3, cy - h * 0.05 - eh)], hole)
    c.flat([(cx - 5, cy + h * 0.08), (cx + 5, cy + h * 0.08), (cx, cy + h * 0.0)], hole)
    mw = w * 0.64
    x0, x1 = cx - mw / 2, cx + mw / 2
    top = []
    bot = []
    for i in range(13):
        t = i / 12
        x = x0 + mw * t
        top.append((x, cy + h * 0.14 + math.sin(math.pi * t) * h * 0.10))
        bot.append((x, cy + h * 0.14 + math.sin(math.pi * t) * h * 0.27))
    c.flat(top + bot[::-1], hole)
    tw = mw / (teeth * 2 + 1) if teeth > 1 else mw * 0.16
    for k in range(teeth):
        if teeth == 1:
            tx = cx - tw / 2
        else:
            tx = x0 + mw * (2 * k + 1) / (teeth * 2 + 1)
        t = (tx + tw / 2 - x0) / mw
        ty = cy + h * 0.14 + math.sin(math.pi * t) * h * 0.10 - 1
        c.flat([(tx, ty), (tx + tw, ty), (tx + tw, ty + h * 0.11), (tx, ty + h * 0.11)], tooth)


def crow(c, cx, cy, s=1.0, eye=GOLD, flip=False, sh=True):
    """The crow perched, head cocked, facing left (or right when flip)."""
    k = -1 if flip else 1
    P = lambda pts: [(cx + k * x * s, cy + y * s) for x, y in pts]
    body = [(-30, -28), (-18, -40), (-4, -38), (6, -26), (18, -14), (34, -6), (56, 2), (58, 8), (36, 10), (20, 22), (-2, 24),
            (-18, 16), (-26, 2), (-26, -14)]
    c.p(P(body), JET, wob=0, smooth=True, sh=(4 * s, 5 * s) if sh else False, rim=True)
    c.p(P([(-30, -34), (-52, -27), (-30, -24)]), JET, wob=0, sh=False, rim=True)  # beak
    c.flat(P([(-2, -12), (24, -2), (44, 4), (20, 12), (0, 12), (-10, 4)]), INK, smooth=True)  # wing shade
    c.flat(P([(-16, 24), (-18, 40), (-12, 40), (-8, 24)]), INK)
    c.flat(P([(4, 24), (2, 40), (8, 40), (10, 24)]), INK)
    c.flat(circ(cx + k * -18 * s, cy - 31 * s, 4.2 * s, 12), eye)
    c.flat(circ(cx + k * -19 * s, cy - 31 * s, 1.8 * s, 8), INK)


def cat_sitting(c, cx, cy, s=1.0, sh=True):
    """Black cat sitting, facing the player, arched a little; cy is its feet."""
    P = lambda pts: [(cx + x * s, cy + y * s) for x, y in pts]
    body = [(-34, 0), (-40, -26), (-34, -52), (-22, -70), (-26, -96), (-30, -118), (-14, -104), (0, -106), (14, -104), (30, -118),
            (26, -96), (22, -70), (34, -52), (40, -26), (34, 0)]
    c.p(P(body), JET, wob=0, smooth=False, sh=(5 * s, 6 * s) if sh else False, rim=True)
    c.p(P([(30, -4), (52, -8), (66, -28), (62, -48), (56, -30), (44, -16), (30, -14)]), JET, wob=0, smooth=True, sh=False, rim=True)
    c.flat(P([(8, -60), (30, -52), (36, -28), (30, 0), (12, 0)]), INK, smooth=True)
    for sx in (-1, 1):
        c.flat(ell(cx + sx * 11 * s, cy - 88 * s, 6.5 * s, 5 * s, 14), LIME)
        c.flat(ell(cx + sx * 11 * s, cy - 88 * s, 1.8 * s, 4.5 * s, 10), INK)
    c.flat(P([(-3, -80), (3, -80), (0, -76)]), '#D98BA0')
    for sx in (-1, 1):
        c.line(P([(sx * 6, -77), (sx * 26, -80)]), BONE, 0.9 * s, op=0.5)
        c.line(P([(sx * 6, -75), (sx * 25, -72)]), BONE, 0.9 * s, op=0.5)


def cat_curled(c, cx, cy, s=1.0, sh=True):
    """The cat curled up asleep; cy is the surface it lies on."""
    P = lambda pts: [(cx + x * s, cy + y * s) for x, y in pts]
    body = [(-58, 0), (-62, -22), (-48, -44), (-20, -54), (14, -52), (40, -42), (56, -24), (58, 0)]
    c.p(P(body), JET, wob=0, smooth=True, sh=(5 * s, 6 * s) if sh else False, rim=True)
    head = [(-64, -8), (-70, -30), (-64, -50), (-60, -66), (-50, -56), (-38, -58), (-28, -68), (-26, -50), (-22, -30), (-30, -8)]
    c.p(P(head), JET, wob=0, sh=False, rim=True)
    c.flat(P([(-30, -4), (10, -10), (52, -6), (58, 0), (-30, 0)]), INK, smooth=True)
    c.p(P([(56, -6), (40, 4), (0, 6), (-40, 4), (-54, 0), (-20, -6), (30, -8)]), JET, wob=0, smooth=True, sh=False, rim=True)
    for sx in (-55, -38):
        c.line(P([(sx - 5, -36), (sx, -33), (sx + 5, -36)]), LIME, 2 * s)


def wisp(c, cx, cy, s=1.0, sh=True, wave=False):
    """Wisp: a round-headed mint paper ghost in a tiny witch hat; (cx, cy) is the centre of her seat."""
    P = lambda pts: [(cx + x * s, cy + y * s) for x, y in pts]
    body = [(-34, -60), (-40, -30), (-40, -4), (-30, 8), (-22, 2), (-12, 12), (-2, 4), (8, 12), (18, 2), (28, 10), (38, -4),
            (40, -30), (34, -60), (18, -82), (0, -88), (-18, -82)]
    c.p(P(body), MINT, wob=0, smooth=True, sh=(5 * s, 6 * s) if sh else False, rim=False)
    c.flat(P([(-24, -70), (-12, -80), (0, -82), (-10, -74), (-20, -58), (-26, -40), (-30, -50)]), BONE, smooth=True)
    c.flat(P([(20, -60), (36, -48), (38, -20), (30, 2), (24, -16), (26, -40)]), '#8FD9C6', smooth=True)
    # arms
    if wave:
        c.p(P([(30, -40), (52, -62), (58, -58), (40, -32)]), MINT, wob=0, smooth=True, sh=False, rim=False)
    else:
        c.p(P([(30, -34), (48, -20), (44, -14), (28, -22)]), MINT, wob=0, smooth=True, sh=False, rim=False)
    c.p(P([(-30, -34), (-48, -20), (-44, -14), (-28, -22)]), MINT, wob=0, smooth=True, sh=False, rim=False)
    for sx in (-12, 12):
        c.flat(ell(cx + sx * s, cy - 52 * s, 5 * s, 7.5 * s, 14), INK)
        c.flat(circ(cx + (sx - 1.5) * s, cy - 55 * s, 1.6 * s, 8), BONE)
    c.line(P([(-7, -38), (0, -34), (7, -38)]), INK, 2.2 * s)
    c.flat(ell(cx - 22 * s, cy - 40 * s, 5 * s, 3 * s, 10), '#F5A3B5', op=0.7)
    c.flat(ell(cx + 22 * s, cy - 40 * s, 5 * s, 3 * s, 10), '#F5A3B5', op=0.7)
    # hat
    c.p(P([(-30, -80), (30, -80), (26, -74), (-26, -74)]), JET, wob=0, sh=(3 * s, 4 * s), rim=False)
    c.p(P([(-16, -80), (-8, -110), (4, -128), (20, -134), (10, -122), (8, -104), (16, -80)]), JET, wob=0, sh=False, rim=False)
    c.flat(P([(-15, -81), (15, -81), (13, -88), (-13, -88)]), PUMP)


def skull(c, cx, cy, s=1.0, kind=0, sh=True):
    """A round friendly skull; kind 0 ivory, kind 1 jet with green eye glints. cy is its centre."""
    fill, shade, hole = (IVORY, '#CFC2A0', '#3A2A1F') if kind == 0 else (JET, '#000000', '#2A3A22')
    P = lambda pts: [(cx + x * s, cy + y * s) for x, y in pts]
    head = [(-30, 4), (-34, -14), (-28, -32), (-12, -42), (12, -42), (28, -32), (34, -14), (30, 4), (20, 12), (20, 28), (-20, 28), (-20, 12)]
    c.p(P(head), fill, wob=0, smooth=True, sh=(4 * s, 5 * s) if sh else False, rim=True)
    c.flat(P([(14, -36), (28, -26), (32, -8), (24, 8), (16, 4), (22, -14)]), shade, smooth=True)
    for sx in (-13, 13):
        c.flat(ell(cx + sx * s, cy - 10 * s, 9.5 * s, 10.5 * s, 16), hole if kind == 0 else '#000000')
        if kind == 1:
            c.flat(circ(cx + sx * s, cy - 10 * s, 3.2 * s, 10), LIME)
    c.flat(P([(-4, 6), (4, 6), (0, -1)]), hole if kind == 0 else '#000000')
    c.flat(P([(-16, 14), (16, 14), (16, 24), (-16, 24)]), hole if kind == 0 else '#000000')
    for i in range(4):
        x = -15 + i * 8
        c.flat(P([(x, 14), (x + 6.5, 14), (x + 6.5, 22), (x, 22)]), fill)


def frame(c):
    """Close-up frame: a night-plum card with a deckled edge on a pumpkin card (x 45..705, y 314..1134)."""
    x0, y0, x1, y1 = 53, 320, 691, 1118
    outer = wobble(rect(x0 - 6, y0 - 4, x1 - x0 + 10, y1 - y0 + 10), 2.5, 26)
    c.d(poly_d(tr(outer, 6, 8)), PUMP, sh=False, rim=False)
    c.d(poly_d(wobble(rect(x0, y0, x1 - x0, y1 - y0), 2.5, 26)), PLUM, sh=(6, 8), rim=True, grain=True)


def frame_clip():
    x0, y0, x1, y1 = 53, 320, 691, 1118
    return poly_d(wobble(rect(x0 + 6, y0 + 6, x1 - x0 - 12, y1 - y0 - 12), 2.5, 26))


def stars(c, key, n, x0, y0, x1, y1, avoid=None):
    r = rng('stars', key)
    for i in range(n):
        x, y = r.uniform(x0, x1), r.uniform(y0, y1)
        if avoid and math.hypot(x - avoid[0], y - avoid[1]) < avoid[2]:
            continue
        c.flat(star4(x, y, r.uniform(3, 7)), CREAM, op=r.uniform(0.5, 0.95))


def foliage(c, pts_base, key, fill=INK, amp=14):
    """A zig-zag leafy silhouette along a base outline."""
    r = rng('fol', key)
    out = []
    for i in range(len(pts_base) - 1):
        (x0, y0), (x1, y1) = pts_base[i], pts_base[i + 1]
        L = math.hypot(x1 - x0, y1 - y0)
        k = max(1, int(L / 16))
        nx, ny = -(y1 - y0) / L, (x1 - x0) / L
        for j in range(k):
            t = j / k
            d = amp * (1 if j % 2 else -0.3) * r.uniform(0.6, 1.2)
            out.append((x0 + (x1 - x0) * t + nx * d, y0 + (y1 - y0) * t + ny * d))
    out.append(pts_base[-1])
    return out
