"""Summer's items, each drawn once in a 400x400 canvas (y down) and printed by a Pen.

OBJECTS[name] = (bbox, bar_turn, draw): bbox (x0, y0, x1, y1) is what the drawing covers, used to fit the
bar sticker (about 50 px) and the preview sticker (about 300 px); bar_turn tilts long things so they fill
the square. The sun is high on the right: shaded faces on the left and below, paper glints upper right.
"""
import math
from kit import *

OBJECTS = {}


def obj(name, bbox, turn=0):
    def deco(fn):
        OBJECTS[name] = (bbox, turn, fn)
        return fn
    return deco


# ---------------------------------------------------------------- little motifs (shared with the cards)

def gull(p, cx, cy, s, body=PAPER, flying=False):
    """The gull: paper-white, a marine wing tip, a sunflower beak; s is its length."""
    k = s / 100.0
    P = lambda x, y: (cx + x * k, cy + y * k)
    o = []
    if flying:
        wing = smooth([P(-50, -5), P(-20, -30), P(0, -4), P(22, -32), P(52, -6), P(20, 2), P(0, 8), P(-22, 2)], k=0.8)
        o.append(p.fill(wing, body))
        o.append(p.keyfill(smooth([P(-52, -5), P(-40, -16), P(-34, -6)], k=0.6)))
        o.append(p.keyfill(smooth([P(52, -6), P(40, -18), P(36, -6)], k=0.6)))
        o.append(p.key(wing))
        return ''.join(o)
    bod = smooth([P(-48, 8), P(-20, -12), P(18, -14), P(34, -34), P(50, -30), P(46, -16), P(32, 10), P(6, 26), P(-30, 22)], k=0.8)
    o.append(p.fill(bod, body))
    o.append(p.fill(poly([P(50, -30), P(66, -24), P(48, -18)]), SUN))
    wing = smooth([P(-44, 6), P(-10, -4), P(18, 4), P(-6, 16), P(-36, 16)], k=0.8)
    o.append(p.fill(wing, SEA30))
    o.append(p.keyfill(poly([P(-52, 10), P(-40, 2), P(-36, 16)])))
    o.append(p.keyfill(circ(*P(40, -25), 3.2 * k)))
    o.append(p.fill(poly([P(-4, 24), P(-2, 38), P(2, 38), P(4, 24)]), SUN))
    o.append(p.key(bod, w=2.4))
    return ''.join(o)


def shell(p, cx, cy, s, c=CORAL, ridge=None):
    """A scallop shell, hinge down; s is its width."""
    k = s / 100.0
    P = lambda x, y: (cx + x * k, cy + y * k)
    pts = [P(-12, 40), P(-46, 4), P(-42, -22), P(-22, -40), P(0, -46), P(22, -40), P(42, -22), P(46, 4), P(12, 40)]
    o = [p.shaded(smooth(pts, k=0.7), c, rect(cx - 60 * k, cy - 60 * k, 44 * k, 120 * k), mul(c, CORAL60) if c != CORAL else mul(CORAL, SUN60))]
    o.append(p.fill(poly([P(-16, 38), P(16, 38), P(20, 50), P(-20, 50)]), c))
    ridges = ''.join('M%s %s L%s %s' % (f(P(0, 40)[0]), f(P(0, 40)[1]), f(P(x, y)[0]), f(P(x, y)[1]))
                     for x, y in ((-36, -12), (-18, -34), (0, -40), (18, -34), (36, -12)))
    o.append(p.key(ridges, w=2.4, c=ridge or MARINE))
    return ''.join(o)


def starfish(p, cx, cy, s, c=CORAL, rot=-90):
    k = s / 100.0
    pts = star(cx, cy, 48 * k, 20 * k, 5, rot)
    d = smooth(pts, k=0.35)
    o = [p.shaded(d, c, rect(cx - 60 * k, cy, 120 * k, 60 * k), mul(c, SUN60) if c == CORAL else mul(c, CORAL60))]
    for i in range(5):
        a = math.radians(rot + i * 72)
        for t in (0.35, 0.6):
            o.append(p.keyfill(circ(cx + 48 * k * t * math.cos(a), cy + 48 * k * t * math.sin(a), 2.4 * k)))
    return ''.join(o)


def wave(p, cx, cy, s, c=SEA):
    k = s / 100.0
    P = lambda x, y: (cx + x * k, cy + y * k)
    d = smooth([P(-48, 20), P(-40, -8), P(-14, -30), P(16, -28), P(30, -8), P(12, 0), P(2, -10), P(-8, 6), P(4, 20), P(48, 20)], k=0.7)
    o = [p.fill(d + ' ' + rect(cx - 48 * k, cy + 18 * k, 96 * k, 14 * k), c)]
    o.append(p.key(smooth([P(-40, -8), P(-14, -30), P(16, -28), P(30, -8)], close=False, k=0.8), w=2.4))
    return ''.join(o)


def sun_disc(p, cx, cy, r, c=SUN):
    rays = []
    for i in range(12):
        a = math.radians(i * 30)
        rays.append(poly([(cx + r * 1.15 * math.cos(a - 0.12), cy + r * 1.15 * math.sin(a - 0.12)),
                          (cx + r * 1.55 * math.cos(a), cy + r * 1.55 * math.sin(a)),
                          (cx + r * 1.15 * math.cos(a + 0.12), cy + r * 1.15 * math.sin(a + 0.12))]))
    return p.fill(' '.join(rays), c) + p.fill(circ(cx, cy, r), c) + p.key('M%s %s a%s %s 0 0 0 %s %s' % (
        f(cx - r * 0.6), f(cy + r * 0.2), f(r * 0.6), f(r * 0.6), f(r * 1.2), f(0)), w=2.4)


def crab(p, cx, cy, s, c=CORAL):
    k = s / 100.0
    P = lambda x, y: (cx + x * k, cy + y * k)
    o = []
    legs = ''
    for sx in (-1, 1):
        for i, y in enumerate((4, 14, 24)):
            legs += 'M%s %s L%s %s L%s %s ' % (f(P(sx * 26, y)[0]), f(P(sx * 26, y)[1]), f(P(sx * (44 + i * 2), y + 2)[0]),
                                               f(P(sx * (44 + i * 2), y + 2)[1]), f(P(sx * (48 + i * 2), y + 16)[0]), f(P(sx * (48 + i * 2), y + 16)[1]))
    o.append(p.part(legs, 5 * k, c))
    for sx in (-1, 1):
        o.append(p.part('M%s %s L%s %s' % (f(P(sx * 20, -8)[0]), f(P(sx * 20, -8)[1]), f(P(sx * 34, -26)[0]), f(P(sx * 34, -26)[1])), 6 * k, c))
        claw = smooth([P(sx * 30, -22), P(sx * 26, -40), P(sx * 38, -50), P(sx * 46, -40), P(sx * 40, -36), P(sx * 44, -28)], k=0.7)
        o.append(p.fill(claw, c))
    body = ell(cx, cy + 8 * k, 32 * k, 22 * k)
    o.append(p.shaded(body, c, rect(cx - 40 * k, cy + 12 * k, 80 * k, 30 * k), mul(c, SUN60) if c == CORAL else mul(c, CORAL60)))
    for sx in (-1, 1):
        o.append(p.keyfill(circ(*P(sx * 10, -2), 3.5 * k)))
    o.append(p.key('M%s %s q%s %s %s 0' % (f(P(-8, 14)[0]), f(P(-8, 14)[1]), f(8 * k), f(6 * k), f(16 * k)), w=2.2))
    return ''.join(o)


def fish(p, cx, cy, s, c=SEA, face=1):
    """A fish facing right (face=1) or left."""
    k = s / 100.0
    P = lambda x, y: (cx + face * x * k, cy + y * k)
    o = []
    o.append(p.fill(poly([P(-30, 0), P(-50, -20), P(-46, 0), P(-50, 20)]), c))
    body = smooth([P(-34, 0), P(-10, -24), P(22, -22), P(44, 0), P(22, 22), P(-10, 24)], k=0.8)
    o.append(p.shaded(body, c, rect(cx - 60 * k, cy + 6 * k, 120 * k, 40 * k), mul(c, tint(MARINE, 0.5))))
    o.append(p.keyfill(circ(*P(26, -6), 3.6 * k)))
    o.append(p.key('M%s %s q%s %s 0 %s' % (f(P(6, -16)[0]), f(P(6, -16)[1]), f(face * 8 * k), f(16 * k), f(32 * k)), w=2.4))
    return ''.join(o)


def photo(p, x, y, s):
    """Grandma's sailboat photo (the box lid shows its quarters): sun top left, gull top right, Grandma at
    the bow bottom left, Grandpa at the tiller bottom right."""
    k = s / 100.0
    P = lambda u, v: (x + u * k, y + v * k)
    o = [p.fill(rect(x, y, s, s), SKY), p.fill(rect(x, y + 62 * k, s, 38 * k), SEA)]
    o.append(sun_disc(p, *P(22, 20), 9 * k))
    o.append(gull(p, *P(76, 22), 26 * k, flying=True))
    # hull across the bottom half, mast and sail up the middle
    o.append(p.fill(poly([P(6, 62), P(94, 62), P(84, 78), P(14, 78)]), PAPER))
    o.append(p.key(poly([P(6, 62), P(94, 62), P(84, 78), P(14, 78)]), w=2))
    o.append(p.fill(poly([P(50, 12), P(50, 58), P(20, 58)]), PAPER))
    o.append(p.fill(poly([P(54, 20), P(54, 58), P(78, 58)]), SUN60))
    o.append(p.key('M%s %s V%s' % (f(P(52, 10)[0]), f(P(52, 10)[1]), f(P(52, 62)[1])), w=2))
    # Grandma waving at the bow, Grandpa at the tiller
    o.append(p.fill(circ(*P(22, 50), 5 * k), CORAL60) + p.fill(rect(*P(17, 55), 10 * k, 8 * k), CORAL))
    o.append(p.part('M%s %s l%s %s' % (f(P(18, 52)[0]), f(P(18, 52)[1]), f(-6 * k), f(-9 * k)), 2.2 * k, CORAL60))
    o.append(p.fill(circ(*P(78, 50), 5 * k), CORAL60) + p.fill(rect(*P(73, 55), 10 * k, 8 * k), SEA60))
    o.append(p.part('M%s %s l%s %s' % (f(P(86, 62)[0]), f(P(86, 62)[1]), f(8 * k), f(-8 * k)), 2.5 * k, WOOD))
    return ''.join(o)


# ---------------------------------------------------------------- keys

def key_shaft(p, x0, x1, cy, th, fill, shade):
    """A key's shaft from x0 to the bit at x1 (teeth hang down)."""
    o = []
    L = x1 - x0
    bx = x1 - L * 0.32
    bit = [(bx, cy), (x1, cy), (x1, cy + th * 2.3), (x1 - L * 0.08, cy + th * 2.3), (x1 - L * 0.08, cy + th * 1.5),
           (x1 - L * 0.16, cy + th * 1.5), (x1 - L * 0.16, cy + th * 2.3), (bx, cy + th * 2.3)]
    o.append(p.shaded(poly(bit), fill, rect(bx - 5, cy + th * 1.2, L, th * 2), shade))
    o.append(p.shaded(rect(x0, cy - th / 2, L, th, th * 0.3), fill, rect(x0, cy + th * 0.15, L, th), shade))
    o.append(p.glint(rect(x0 + L * 0.2, cy - th * 0.32, L * 0.5, th * 0.2, 2)))
    o.append(p.key('M%s %s H%s' % (f(x0 + L * 0.1), f(cy + th * 0.5), f(x1)), w=2.4))
    return ''.join(o)


@obj('s00_p06_key', (40, 120, 370, 280), turn=-30)
def shell_key(p):
    o = [key_shaft(p, 170, 360, 200, 24, BRASS, BRASSSH)]
    o.append(shell(p, 112, 200, 150, BRASS))
    o.append(p.fill(circ(112, 184, 12), PAPER))
    o.append(p.key(circ(112, 184, 12), w=2.4))
    return ''.join(o)


@obj('s00_p06_doorkey', (20, 110, 385, 290), turn=-30)
def door_key(p):
    o = [key_shaft(p, 190, 382, 200, 30, BRASS, BRASSSH)]
    bow = circ(110, 200, 88)
    o.append(p.shaded(bow, BRASS, rect(20, 210, 200, 100), BRASSSH))
    o.append(p.fill(rect(180, 178, 26, 44, 6), BRASS))
    o.append(p.key(rect(180, 178, 26, 44, 6), w=2.4))
    o.append(p.key(circ(110, 200, 72), w=2.4))
    o.append(starfish(p, 110, 204, 150, CORAL))
    o.append(p.glint(ell(150, 138, 16, 7)))
    return ''.join(o)


@obj('s00_p04_boxkey', (60, 60, 350, 340), turn=0)
def box_key(p):
    o = []
    # the red thread, knotted through the bow, a short loop and two ends
    o.append(p.part(smooth([(128, 150), (96, 108), (120, 70), (160, 78), (168, 118), (150, 150)], close=False), 7, RED))
    o.append(p.part('M150 150 q30 4 44 -20 M150 150 q10 30 -6 54', 7, RED))
    o.append('<g transform="rotate(45 200 220)">')
    o.append(key_shaft(p, 200, 340, 220, 20, SKY, SEA60))
    bow = circ(150, 220, 50) + ' ' + circ(150, 220, 20)
    o.append(p.shaded(bow, SKY, rect(90, 226, 120, 60), SEA60, evenodd=True))
    o.append(p.key(circ(150, 220, 20), w=2.4))
    o.append(p.glint(ell(170, 188, 12, 5)))
    o.append('</g>')
    return ''.join(o)


@obj('s02_p04_key', (30, 70, 380, 330), turn=-20)
def attic_key(p):
    o = []
    # the cork float: a fat cylinder lying on its side
    o.append(p.shaded(rect(40, 220, 150, 100, 40), WOOD, rect(30, 280, 180, 60), WOODSH))
    o.append(p.fill(ell(170, 270, 28, 50), SANDSH))
    for (x, y) in ((80, 250), (110, 290), (140, 240), (70, 295), (178, 262), (160, 290)):
        o.append(p.fill(circ(x, y, 5), WOODSH))
    o.append(p.glint(rect(70, 228, 80, 10, 5)))
    # the ring through the cork and the key
    o.append(p.key(ell(200, 196, 34, 40), w=6, c=IRON))
    o.append('<g transform="rotate(-35 240 160)">')
    o.append(key_shaft(p, 250, 390, 160, 20, IRON, MARINE60))
    bow = circ(220, 160, 40) + ' ' + circ(220, 160, 18)
    o.append(p.shaded(bow, IRON, rect(170, 166, 100, 50), MARINE60, evenodd=True))
    o.append('</g>')
    return ''.join(o)


# ---------------------------------------------------------------- the puzzle box

def tiles(p, x, y, w, h):
    """The lid's four picture tiles: the sailboat photo foreshortened into the lid, cut in quarters."""
    s = 100.0
    pic = '<g transform="translate(%s %s) scale(%s %s)">%s</g>' % (f(x), f(y), f(w / s), f(h / s), photo(Pen(p.s * w / s, p.small, p.defs), 0, 0, s))
    gap = 4
    o = [p.fill(rect(x - gap, y - gap, w + 2 * gap, h + 2 * gap, 4), WOODSH)]
    for (u, v) in ((0, 0), (1, 0), (0, 1), (1, 1)):
        o.append(p.clip(rect(x + u * (w / 2 + gap / 2), y + v * (h / 2 + gap / 2), w / 2 - gap / 2, h / 2 - gap / 2), pic))
    return ''.join(o)


@obj('s00_p01_whatbox', (42, 92, 362, 318))
def whatbox(p):
    o = []
    lid = [(92, 100), (318, 100), (356, 180), (52, 180)]
    front = rect(52, 180, 304, 130, 6)
    o.append(p.shaded(front, WOOD, rect(40, 180, 60, 140), WOODSH))
    # driftwood grain
    o.append(p.key('M70 200 H150 M250 296 H330 M80 290 H120', w=2.4, op=0.6))
    o.append(p.shaded(poly(lid), SAND, poly([(92, 100), (140, 100), (100, 180), (52, 180)]), SANDSH))
    o.append(tiles(p, 122, 110, 166, 62))
    # the drawer and its tiny keyhole
    o.append(p.shaded(rect(130, 214, 148, 74, 6), WOOD, rect(120, 268, 170, 30), WOODSH))
    o.append(p.key(rect(130, 214, 148, 74, 6)))
    o.append(p.fill(circ(204, 240, 13), BRASS))
    o.append(p.keyfill(circ(204, 238, 4.5) + ' ' + poly([(201, 240), (207, 240), (208, 254), (200, 254)])))
    o.append(p.key('M52 180 H356'))
    o.append(p.glint(rect(290, 190, 50, 8, 4)))
    return ''.join(o)


# ---------------------------------------------------------------- drinks and snacks

def bottle(p, opened):
    o = []
    pts = [(182, 70), (218, 70), (220, 140), (250, 196), (252, 350), (240, 364), (160, 364), (148, 350), (150, 196), (180, 140)]
    body = smooth(pts, k=0.55)
    o.append(p.shaded(body, BROWN, rect(130, 60, 56, 320), BROWNSH))
    # the yellow sun label
    o.append(p.fill(rect(152, 230, 98, 86, 4), SUN))
    o.append(p.fill(rect(152, 230, 30, 86), SUN60))
    o.append(sun_disc(p, 206, 272, 16, CORAL))
    o.append(p.fill(rect(180, 150, 40, 22, 4), SUN))
    o.append(p.glint(rect(226, 200, 10, 130, 5)))
    o.append(p.glint(rect(204, 86, 6, 46, 3)))
    if opened:
        # no cap: the open glass lip and foam spilling out
        o.append(p.fill(rect(178, 58, 44, 16, 6), BROWN))
        foam = smooth([(176, 62), (186, 36), (204, 44), (214, 26), (230, 40), (226, 64), (236, 90), (224, 108), (218, 76), (186, 70)], k=0.8)
        o.append(p.fill(foam, PAPER))
        o.append(p.fill(circ(230, 104, 6), PAPER))
        o.append(p.key(smooth([(186, 36), (204, 44), (214, 26), (230, 40)], close=False), w=2.4, op=0.7))
    else:
        cap = [(176, 46), (224, 46), (226, 76), (174, 76)]
        o.append(p.shaded(poly(cap), BRASS, rect(170, 40, 18, 40), BRASSSH))
        o.append(p.key('M182 50 V72 M194 50 V72 M206 50 V72 M218 50 V72', w=2))
    o.append(p.key(smooth(pts[3:9], close=False, k=0.55), w=3))
    return ''.join(o)


@obj('s01_p05_beer', (140, 30, 262, 368), turn=-28)
def beer(p):
    return bottle(p, False)


@obj('s01_p05_Openbeer', (140, 24, 262, 368), turn=-28)
def open_beer(p):
    return bottle(p, True)


@obj('s01_p05_chips', (60, 50, 340, 350))
def chips(p):
    o = []
    zig_top = [(80 + i * 20, 70 if i % 2 == 0 else 56) for i in range(13)]
    zig_bot = [(320 - i * 20, 330 if i % 2 == 0 else 344) for i in range(13)]
    body = poly(zig_top + [(330, 110), (336, 300)] + zig_bot + [(64, 300), (70, 110)])
    o.append(p.shaded(body, CORAL, rect(40, 40, 70, 320), mul(CORAL, SUN60)))
    o.append(p.fill(poly([(70, 150), (332, 150), (334, 250), (66, 250)]), SUN))
    o.append(p.fill(rect(66, 150, 40, 100), SUN60))
    # crisps printed on the band
    for (x, y, r) in ((160, 200, 34), (220, 194, 30), (268, 210, 26)):
        o.append(p.fill(ell(x, y, r, r * 0.72), SAND))
        o.append(p.key('M%s %s q%s %s %s 0' % (f(x - r * 0.6), f(y), f(r * 0.6), f(-r * 0.3), f(r * 1.2)), w=2.2))
    o.append(p.key('M76 110 H326 M74 296 H330', w=2.4, op=0.8))
    o.append(p.key('M120 90 q20 30 0 60 M260 260 q20 30 0 60', w=2.2, op=0.6))
    o.append(p.glint(rect(280, 90, 30, 10, 5)))
    o.append(p.glint(rect(300, 270, 16, 8, 4)))
    return ''.join(o)


# ---------------------------------------------------------------- the watermelon's four stages

MCX, MCY, MRX, MRY = 200, 212, 150, 118


def melon_base(p):
    """Leaf green with wide wavy dark stripes from the stalk down, as the garden's watermelon."""
    o = []
    outline = ell(MCX, MCY, MRX, MRY)
    stripes = []
    dark = mul(LEAF, tint(MARINE, 0.7))
    for i in range(-4, 5):
        pts_l, pts_r = [], []
        for j in range(13):
            t = j / 12.0
            y = MCY - MRY - 6 + t * (2 * MRY + 12)
            spread = math.sqrt(max(0.0, 1 - ((y - MCY) / (MRY + 6)) ** 2))
            x = MCX + i * 38 * (0.35 + 0.65 * spread) + (6 if j % 2 else -6) * spread
            wdt = 10 * (0.3 + 0.7 * spread)
            pts_l.append((x - wdt, y))
            pts_r.append((x + wdt, y))
        stripes.append(smooth(pts_l + list(reversed(pts_r)), k=0.8))
    o.append(p.clip(outline, p.fill(outline, LEAF) + p.fill(' '.join(stripes), dark)
                    + p.fill(ell(MCX - 40, MCY + 56, MRX, MRY), dark, op=0.25)
                    + p.fill(ell(MCX + 60, MCY - 70, 50, 16), RIND, op=0.9)))
    # the stalk
    o.append(p.part('M%s %s q-6 -20 10 -30' % (f(MCX + 6), f(MCY - MRY + 4)), 9, WOOD))
    return o


def farm_sticker(p, cx, cy, r):
    o = [p.fill(circ(cx, cy, r), PAPER), p.key(circ(cx, cy, r - 2), w=2.4, c=CORAL)]
    o.append(gull(p, cx - r * 0.6, cy + r * 0.04, r * 0.7))
    o.append(shell(p, cx + r * 0.04, cy, r * 0.54, CORAL))
    o.append(wave(p, cx + r * 0.62, cy + r * 0.02, r * 0.54, SEA))
    return ''.join(o)


def net(p, cx, cy, rx, ry, handle_y):
    o = []
    lines = []
    for i in range(-4, 5):
        lines.append('M%s %s L%s %s' % (f(cx + i * 52 - 120), f(cy - ry - 20), f(cx + i * 52 + 120), f(cy + ry + 20)))
        lines.append('M%s %s L%s %s' % (f(cx + i * 52 + 120), f(cy - ry - 20), f(cx + i * 52 - 120), f(cy + ry + 20)))
    mesh = ' '.join(lines)
    o.append(p.clip(ell(cx, cy, rx + 6, ry + 6), p.part(mesh, 8, MARINE) + p.part(mesh, 4.5, AQUA)))
    # the cords gathered up to the wooden handle
    o.append(p.part('M%s %s L%s %s M%s %s L%s %s' % (f(cx - 70), f(cy - ry + 20), f(cx - 26), f(handle_y + 6),
                                                   f(cx + 70), f(cy - ry + 20), f(cx + 26), f(handle_y + 6)), 6, AQUA))
    o.append(p.shaded(rect(cx - 56, handle_y - 10, 112, 20, 10), WOOD, rect(cx - 60, handle_y + 2, 120, 12), WOODSH))
    o.append(p.key(rect(cx - 56, handle_y - 10, 112, 20, 10), w=2.4))
    return ''.join(o)


def melon(stage):
    def draw(p):
        o = melon_base(p)
        if stage == 0:
            soil = [(110, 250, 48, 30), (170, 300, 56, 26), (250, 280, 44, 30), (290, 200, 30, 40), (150, 170, 36, 22),
                    (220, 140, 30, 18), (90, 190, 22, 30), (260, 330 - 20, 30, 12)]
            o.append(p.clip(ell(MCX, MCY, MRX, MRY), ''.join(p.fill(ell(x, y, rx, ry), WOOD, op=0.92) for x, y, rx, ry in soil)
                            + ''.join(p.fill(circ(x, y, 5), WOODSH) for x, y in ((120, 240), (180, 296), (246, 272), (292, 206), (160, 170)))))
            o.append(p.fill(ell(MCX - 20, MCY + MRY - 6, 60, 10), WOOD, op=0.9))
        else:
            o.append(p.glint(ell(MCX + 70, MCY - 70, 34, 14)))
            o.append(p.glint(circ(MCX + 112, MCY - 42, 7)))
            o.append(farm_sticker(p, MCX + 40, MCY - 4, 70))
        if stage >= 2:
            o.append(net(p, MCX, MCY, MRX, MRY, MCY - MRY - 44))
        if stage == 3:
            # a frosty aqua sheen and cold drops
            o.append(p.clip(ell(MCX, MCY, MRX, MRY), p.fill(ell(MCX + 40, MCY - 84, 150, 64), AQUA30, op=0.6) + p.fill(ell(MCX + 64, MCY - 84, 60, 18), PAPER, op=0.55)))
            for (x, y, r) in ((110, 150, 13), (150, 268, 12), (268, 266, 13), (306, 214, 10), (80, 226, 10), (206, 304, 11), (240, 136, 10)):
                o.append(p.fill('M%s %s q%s %s 0 %s q%s %s 0 %s Z' % (f(x), f(y - r * 1.8), f(r * 1.3), f(r * 1.8), f(r * 2.4),
                                                                 f(-r * 1.3), f(-r * 0.6), f(-r * 2.4)), PAPER))
                o.append(p.key('M%s %s q%s %s 0 %s' % (f(x), f(y - r * 1.8), f(-r * 1.1), f(r * 1.6), f(r * 2.3)), w=2, c=SEA))
            o.append(p.fill(poly(star(MCX + 100, MCY - 70, 34, 7, 4, 0)), PAPER))
            o.append(p.fill(poly(star(MCX - 90, MCY - 56, 24, 5, 4, 0)), PAPER))
        return ''.join(o)
    return draw


for _i in range(4):
    top = MCY - MRY - (58 if _i >= 2 else 30)
    OBJECTS['s02_p01_watermelon%d' % _i] = ((MCX - MRX - 4, top, MCX + MRX + 4, MCY + MRY + 4), 0, melon(_i))


# ---------------------------------------------------------------- garden and attic things

@obj('s02_p03_qizi', (40, 110, 370, 290), turn=-25)
def fish_opener(p):
    o = []
    # tail
    o.append(p.shaded(poly([(300, 200), (370, 136), (356, 200), (370, 264)]), BRASS, rect(290, 205, 90, 70), BRASSSH))
    body = smooth([(56, 200), (110, 128), (220, 120), (310, 200), (220, 280), (110, 272)], k=0.8)
    hole = smooth([(84, 200), (110, 176), (140, 180), (148, 200), (140, 220), (110, 224)], k=0.8)
    o.append(p.shaded(body + ' ' + hole, BRASS, rect(40, 214, 300, 80), BRASSSH, evenodd=True))
    # the lip that catches the cap
    o.append(p.key(hole, w=3))
    o.append(p.keyfill(circ(176, 172, 7)))
    for x in (210, 244, 278):
        o.append(p.key('M%s 156 q14 44 0 88' % f(x), w=2.4, op=0.8))
    o.append(p.glint(ell(230, 140, 30, 7)))
    return ''.join(o)


@obj('s02_p03_spade', (110, 20, 290, 390), turn=40)
def spade(p):
    o = []
    o.append(p.shaded(rect(150, 26, 100, 30, 14), RED, rect(140, 44, 120, 20), mul(RED, SUN60)))
    o.append(p.shaded(rect(186, 40, 28, 190, 10), RED, rect(180, 40, 14, 200), mul(RED, SUN60)))
    blade = smooth([(124, 232), (276, 232), (282, 320), (200, 388), (118, 320)], k=0.5)
    o.append(p.shaded(blade, RED, rect(100, 230, 52, 170), mul(RED, SUN60)))
    o.append(p.key('M200 250 V360', w=3))
    o.append(p.glint(rect(236, 246, 12, 60, 6)))
    o.append(p.glint(rect(220, 32, 20, 8, 4)))
    return ''.join(o)


@obj('s03_chest_net', (70, 30, 330, 380))
def net_bag(p):
    o = []
    bag = smooth([(200, 110), (300, 160), (324, 270), (270, 362), (200, 378), (130, 362), (76, 270), (100, 160)], k=0.8)
    o.append(p.fill(bag, AQUA30))
    lines = []
    for i in range(-8, 9):
        lines.append('M%s 60 L%s 420' % (f(200 + i * 34 - 180), f(200 + i * 34 + 180)))
        lines.append('M%s 60 L%s 420' % (f(200 + i * 34 + 180), f(200 + i * 34 - 180)))
    mesh = ' '.join(lines)
    o.append(p.clip(bag, p.part(mesh, 9, MARINE) + p.part(mesh, 5.5, AQUA)))
    o.append(p.part('M110 160 L170 60 M290 160 L230 60 M200 110 V60', 6, AQUA))
    o.append(p.shaded(rect(130, 36, 140, 24, 12), WOOD, rect(120, 50, 160, 14), WOODSH))
    o.append(p.key(rect(130, 36, 140, 24, 12), w=2.4))
    return ''.join(o)


@obj('s02_p02_lens', (40, 110, 362, 296), turn=-20)
def lens(p):
    o = []
    o.append(p.shaded(rect(60, 150, 220, 100, 10), BRASS, rect(50, 214, 240, 50), BRASSSH))
    o.append(p.shaded(rect(120, 132, 40, 136, 8), BRASS, rect(110, 230, 60, 50), BRASSSH))
    o.append(p.key('M120 140 V262 M160 140 V262', w=2.4))
    o.append(p.shaded(ell(300, 200, 52, 82), BRASS, rect(240, 240, 120, 60), BRASSSH))
    o.append(p.fill(ell(306, 200, 34, 58), SKY))
    o.append(p.fill(ell(316, 180, 10, 18), PAPER))
    o.append(p.key(ell(306, 200, 34, 58), w=3))
    o.append(p.fill(ell(56, 200, 16, 50), BRASSSH))
    # sand still sticking to it
    for (x, y) in ((80, 236), (96, 246), (200, 242), (214, 236), (260, 250), (70, 164), (188, 160), (240, 244)):
        o.append(p.fill(circ(x, y, 5), SANDSH))
    o.append(p.glint(rect(180, 160, 80, 10, 5)))
    return ''.join(o)


@obj('s03_p03_pick', (40, 150, 370, 250), turn=-35)
def ice_pick(p):
    o = []
    o.append(p.shaded(rect(44, 160, 160, 80, 34), WOOD, rect(30, 206, 190, 40), WOODSH))
    o.append(p.key('M70 182 H170 M80 214 H180', w=2.4, op=0.6))
    o.append(p.shaded(rect(196, 172, 30, 56, 6), SEA30, rect(190, 206, 40, 24), SEA60))
    spike = poly([(224, 190), (330, 194), (368, 200), (330, 206), (224, 210)])
    o.append(p.shaded(spike, SKY, rect(220, 201, 160, 12), SEA60))
    o.append(p.key('M230 200 H350', w=2))
    o.append(p.glint(rect(80, 168, 80, 9, 4)))
    return ''.join(o)


@obj('s01_p02_ice', (60, 40, 340, 370))
def ice_bag(p):
    o = []
    bag = smooth([(170, 96), (230, 96), (310, 150), (330, 290), (290, 360), (110, 360), (70, 290), (90, 150)], k=0.7)
    o.append(p.fill(bag, SKY))
    cubes = [(120, 210, -10), (176, 190, 8), (236, 214, -4), (270, 280, 12), (150, 280, 6), (208, 300, -12), (110, 310, 4),
             (246, 160, 10), (186, 250, 0)]
    cb = ''
    for (x, y, r) in cubes:
        q = rot_pts([(x - 26, y - 26), (x + 26, y - 26), (x + 26, y + 26), (x - 26, y + 26)], x, y, r)
        cb += p.fill(poly(q), PAPER) + p.fill(poly(rot_pts([(x - 26, y + 8), (x + 26, y + 8), (x + 26, y + 26), (x - 26, y + 26)], x, y, r)), AQUA30)
        cb += p.key(poly(q), w=2, c=SEA)
    o.append(p.clip(bag, cb + p.fill(rect(40, 60, 60, 330), SEA30, op=0.5)))
    o.append(p.fill(poly([(170, 100), (190, 60), (210, 60), (230, 100)]), SKY))
    o.append(p.part('M176 82 Q200 70 224 82', 10, CORAL))
    o.append(p.fill(poly([(200, 76), (168, 40), (186, 38), (200, 70), (214, 38), (232, 40)]), CORAL))
    o.append(p.glint(rect(280, 170, 12, 110, 6)))
    o.append(p.key(smooth([(230, 96), (310, 150), (330, 290), (290, 360)], close=False, k=0.7), w=3))
    return ''.join(o)
