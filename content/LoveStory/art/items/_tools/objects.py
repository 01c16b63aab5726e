"""LoveStory's items, each drawn once in the canvas of its preview (y down) and printed by a Pen.

OBJECTS[name] = (W, H, bbox, bar_turn, draw): W x H is the preview canvas, which has the aspect of the
item's pick-up box in the scene (so the scene's stretch keeps it true); bbox (x0, y0, x1, y1) is what the
drawing covers, used to fit the bar picture; bar_turn tilts long things so they fill the 64 px sticker.
Light comes from the upper left: dots on the lower right, paper glints on the upper left.
"""
import math
from kit import *

OBJECTS = {}


def obj(name, w, h, bbox, turn=0):
    def deco(fn):
        OBJECTS[name] = (w, h, bbox, turn, fn)
        return fn
    return deco


# ---------------------------------------------------------------- shared parts

def fold_card(p, x, y, w, h, tilt=-3, heart_sticker=True):
    """A cream card folded in two, lying closed: the back half peeks out below the front flap."""
    o = []
    cx, cy = x + w / 2, y + h / 2
    back = rot_pts([(x + 6, y + 10), (x + w + 6, y + 10), (x + w + 8, y + h + 10), (x + 8, y + h + 12)], cx, cy, tilt)
    front = rot_pts([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], cx, cy, tilt)
    o.append(p.cast(poly(back), 8, 7))
    o.append(p.shape(p.wpoly(back), PAPER, shade=poly(back), shade_ink=PSHADE, w='M'))
    fr = p.wpoly(front)
    o.append(p.shape(fr, PAPER, shade=poly(rot_pts([(x + w * 0.72, y), (x + w + 10, y), (x + w + 10, y + h + 10), (x + w * 0.55, y + h + 10)], cx, cy, tilt)),
                     glint=poly(rot_pts([(x + 14, y + 12), (x + w * 0.4, y + 12), (x + w * 0.3, y + 20), (x + 14, y + 20)], cx, cy, tilt)),
                     w='L', gap=2 * (w + h)))
    # the fold along the top edge
    fa, fb = rot_pts([(x + 10, y + 9), (x + w - 10, y + 9)], cx, cy, tilt)
    o.append(p.line(p.wpoly([fa, fb], close=False), 'S', NAVYSH))
    if heart_sticker:
        hx, hy = rot_pts([(x + w, y + h / 2)], cx, cy, tilt)[0]
        o.append(p.shape(heart(hx - 4, hy, h * 0.42, h * 0.38), CORAL, shade=rect(hx, hy, 60, 60), w='M'))
        o.append(p.flat(ell(hx - 14, hy - 10, 5, 3), PAPER, 0.9))
    return ''.join(o)


def key(p, bow_fn, x0, x1, cy, th, fill, teeth=((0.55, 0.7), (0.78, 0.95))):
    """A key shaft from x0 to x1 at height cy with a bit at the far end; the bow is drawn by bow_fn."""
    o = []
    L = x1 - x0
    bit = [(x1 - L * 0.36, cy), (x1, cy), (x1, cy + th * 2.4)]
    # the bit's notches
    pts = [(x1 - L * 0.36, cy + th * 0.4)]
    pts += [(x1 - L * 0.36, cy + th * 2.2)]
    for a, b in teeth:
        pts += [(x1 - L * 0.36 * (1 - a), cy + th * 2.2), (x1 - L * 0.36 * (1 - a), cy + th * 1.4),
                (x1 - L * 0.36 * (1 - b), cy + th * 1.4), (x1 - L * 0.36 * (1 - b), cy + th * 2.2)]
    pts += [(x1, cy + th * 2.2), (x1, cy + th * 0.4)]
    o.append(p.shape(p.wpoly(pts), fill, shade=rect(x0, cy + th * 1.3, L, th * 2), w='M'))
    shaft = p.wrect(x0, cy - th / 2, L, th, th / 2)
    o.append(p.shape(shaft, fill, shade=rect(x0, cy + th * 0.1, L, th), glint=rect(x0 + 10, cy - th * 0.32, L * 0.5, th * 0.22, 2), w='M'))
    o.append(bow_fn())
    return ''.join(o)


def whisk_bow(p, cx, cy, r):
    """A balloon whisk: a brass handle and wire loops."""
    o = []
    # handle into the shaft
    o.append(p.shape(p.wrect(cx + r * 0.55, cy - r * 0.2, r * 0.75, r * 0.4, r * 0.15), HONEY,
                     shade=rect(cx + r * 0.5, cy + r * 0.02, r, r), w='M'))
    for k, sq in ((1.0, 1.0), (0.66, 0.95), (0.3, 0.9)):
        pts = []
        for i in range(24):
            a = 2 * math.pi * i / 24
            # teardrop: pointed toward the handle (+x)
            rr = r * (1 - 0.55 * max(0, math.cos(a)) ** 3)
            pts.append((cx - r * 0.2 + rr * math.cos(a), cy + rr * k * math.sin(a) * sq))
        o.append(p.line(smooth(pts), p.lw['L'] * 1.3, NAVY))
        o.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s"/>' % (smooth(pts), SUN, f(p.u(p.lw['L'] * 0.55))))
    o.append(p.shape(p.wcirc(cx + r * 0.55, cy, r * 0.14), SUN, w='S'))
    return ''.join(o)


# ---------------------------------------------------------------- the items

@obj('s00_p03_zuoyeOK_1', 400, 267, (50, 50, 360, 225))
def note1(p):
    return fold_card(p, 60, 58, 270, 150)


@obj('s01_p01_key', 400, 200, (28, 55, 372, 150), turn=-35)
def kitchen_key(p):
    return key(p, lambda: whisk_bow(p, 90, 100, 62), 150, 370, 100, 22, SUN)


@obj('s04_p02_qizi', 400, 180, (30, 30, 372, 150), turn=-30)
def opener(p):
    o = []
    cx, cy = 110, 90
    body = p.wcirc(cx, cy, 72) + ' ' + heart(cx, cy + 2, 62, 56)
    handle = p.wrect(150, 64, 220, 52, 26)
    o.append(p.cast(circ(cx, cy, 72) + rect(150, 64, 220, 52, 26), 7, 6))
    o.append(p.shape(handle, SUN, shade=rect(150, 96, 230, 30), glint=rect(170, 72, 150, 8, 4), w='L', gap=560))
    o.append(p.shape(body, SUN, evenodd=True, shade='M40 120 A72 72 0 0 0 182 90 L190 170 L40 170Z',
                     glint=ell(80, 40, 18, 7), w='L'))
    # the lip that catches the cap, inside the heart
    o.append(p.line('M%s %s q10 -8 20 0' % (f(cx - 10), f(cy - 16)), 'M'))
    # a teal enamel inlay on the handle, with the coral heart of the café
    o.append(p.shape(p.wrect(236, 76, 110, 28, 14), TEAL, shade=rect(236, 92, 120, 20), w='S'))
    o.append(p.shape(heart(291, 90, 22, 20), CORAL, w='S'))
    return ''.join(o)


@obj('s01_p02_pijiu', 200, 400, (48, 18, 152, 385), turn=-25)
def lemonade(p):
    o = []
    # bottle silhouette: neck, shoulders, body
    pts = [(84, 52), (116, 52), (118, 110), (146, 168), (150, 360), (138, 378), (62, 378), (50, 360), (54, 168), (82, 110)]
    body = smooth(p.wobble(pts), k=0.55)
    o.append(p.cast(poly(pts), 8, 6))
    o.append(p.shape(body, PAPER, w='L', line=False))
    # the pink lemonade inside (coral layer: slipped)
    liq = smooth([(60, 190), (100, 184), (142, 190), (146, 360), (136, 372), (64, 372), (54, 360)], k=0.5)
    o.append(p.shape(liq, BLUSH, shade='M110 180 L160 180 L160 380 L110 380Z', line=False))
    # bubbles
    for (bx, by, br) in ((80, 220, 4), (96, 250, 3), (72, 300, 3.5), (120, 210, 3)):
        o.append(p.flat(circ(bx, by, br), PAPER, 0.95))
    # label: cream with a lemon slice
    o.append(p.shape(p.wrect(56, 250, 90, 78, 6), PAPER, shade=rect(118, 250, 40, 80), w='M'))
    o.append(p.shape(p.wcirc(100, 289, 24), LEMON, shade=rect(100, 290, 40, 40), w='S'))
    for a in range(0, 360, 60):
        r = math.radians(a)
        o.append(p.line('M100 289 L%s %s' % (f(100 + 20 * math.cos(r)), f(289 + 20 * math.sin(r))), 'S', HONEY))
    o.append(p.shape(heart(132, 262, 14, 12), CORAL, line=False))
    # glass outline and glints
    o.append(p.outline(body, 'L', gap=820))
    o.append(p.flat(rect(64, 176, 9, 70, 4), PAPER, 0.9))
    o.append(p.flat(rect(90, 62, 6, 40, 3), PAPER, 0.8))
    # crown cap
    cap = p.wobble([(78, 22), (122, 22), (124, 48), (76, 48)])
    o.append(p.shape(poly(cap), SUN, shade=rect(104, 20, 30, 32), w='M'))
    for i in range(6):
        x = 80 + i * 8
        o.append(p.line('M%s 26 V46' % f(x), 'S', HONEY))
    return ''.join(o)


def crown_cap(p, cx, cy, r, tilt=0.82):
    o = []
    pts = []
    n = 42
    for i in range(n):
        a = 2 * math.pi * i / n
        rr = r * (1.0 if i % 2 == 0 else 0.9)
        pts.append((cx + rr * math.cos(a), cy + rr * tilt * math.sin(a)))
    # the skirt (thickness) seen below the top
    skirt = [(x, y + r * 0.16) for x, y in pts]
    o.append(p.cast(poly(skirt), 8, 7))
    o.append(p.shape(smooth(p.wobble(skirt, step=200), k=0.3), HONEY, shade=poly(skirt), w='M'))
    top = smooth(p.wobble(pts, step=200), k=0.3)
    o.append(p.shape(top, SUN, shade='M%s %s L%s %s L%s %s Z' % (f(cx + r), f(cy - r), f(cx + r), f(cy + r), f(cx - r), f(cy + r)),
                     glint=ell(cx - r * 0.45, cy - r * 0.42, r * 0.22, r * 0.09), w='M'))
    o.append(p.line(p.wcirc(cx, cy, r * 0.72, r * 0.72 * tilt), 'S', HONEY))
    # the heart stamped in it
    hp = heart(cx, cy, r * 0.78, r * 0.62)
    o.append(p.shape(hp, HONEY, shade=hp, w='M'))
    o.append(p.line('M%s %s q%s %s %s 0' % (f(cx - r * 0.26), f(cy - r * 0.12), f(r * 0.08), f(-r * 0.1), f(r * 0.2)), 'S', PAPER))
    return ''.join(o)


@obj('s04_p02_pinggai', 400, 400, (50, 70, 362, 350))
def cap(p):
    return crown_cap(p, 200, 195, 150)


@obj('s00_p02_key', 400, 200, (24, 30, 374, 155), turn=-35)
def terrace_key(p):
    def bow():
        pts = star(92, 98, 70, 32, 5, -90)
        d = smooth(p.wobble(pts, step=300), k=0.25) + ' ' + circ(92, 100, 14)
        return (p.shape(d, TEAL, evenodd=True, shade='M92 98 L180 98 L180 190 L20 190Z', glint=ell(72, 64, 10, 5), w='L')
                + p.shape(circ(92, 100, 20), SUN, evenodd=False, line=False, opacity=0) )
    o = [p.cast(rect(150, 90, 220, 20) + ' ' + poly(star(92, 98, 70, 32, 5, -90)), 7, 6)]
    o.append(key(p, bow, 150, 372, 98, 20, TEAL, teeth=((0.2, 0.35), (0.55, 0.72))))
    # a brass collar where the bow meets the shaft
    o.append(p.shape(p.wrect(148, 84, 16, 30, 4), SUN, shade=rect(156, 84, 12, 32), w='S'))
    return ''.join(o)


def baton(p, x0, x1, cy, r):
    o = []
    L = x1 - x0
    o.append(p.cast(rect(x0, cy - r, L, 2 * r, r * 0.5), 6, 6))
    body = p.wrect(x0, cy - r, L, 2 * r, r * 0.45)
    o.append(p.shape(body, HONEY, shade=rect(x0, cy + r * 0.2, L, r), deep=rect(x0, cy + r * 0.7, L, r),
                     glint=rect(x0 + 20, cy - r * 0.66, L * 0.6, r * 0.22, 3), w='L', gap=2 * L))
    # stripes: coral, teal, coral, teal (coral slipped)
    for i, (cx, col) in enumerate(((0.22, CORAL), (0.36, TEAL), (0.64, TEAL), (0.78, CORAL))):
        xs = x0 + L * cx
        band = p.wpoly([(xs - 14, cy - r), (xs + 14, cy - r), (xs + 14, cy + r), (xs - 14, cy + r)])
        o.append(p.shape(band, col, shade=rect(xs - 20, cy + r * 0.2, 40, r), line=False))
        o.append(p.line('M%s %s V%s M%s %s V%s' % (f(xs - 14), f(cy - r + 1), f(cy + r - 1), f(xs + 14), f(cy - r + 1), f(cy + r - 1)), 'S'))
    # end grain
    o.append(p.line(ell(x1 - r * 0.45, cy, r * 0.25, r * 0.8), 'S', WOODSH))
    return ''.join(o)


@obj('s02_p04_jielibang', 400, 100, (14, 18, 388, 84), turn=-40)
def baton_item(p):
    return baton(p, 18, 382, 48, 28)


def suction_cup(p, cx, by, w, h):
    """Side view, mouth down at by; the threaded socket on top."""
    o = []
    top = by - h
    bell = smooth([(cx - w * 0.5, by), (cx - w * 0.47, by - h * 0.3), (cx - w * 0.33, by - h * 0.68),
                   (cx - w * 0.13, top + h * 0.04), (cx, top), (cx + w * 0.13, top + h * 0.04), (cx + w * 0.33, by - h * 0.68),
                   (cx + w * 0.47, by - h * 0.3), (cx + w * 0.5, by)], k=1.0)
    o.append(p.cast(ell(cx, by, w * 0.52, h * 0.1), 8, 4))
    # socket
    sock = p.wrect(cx - w * 0.11, top - h * 0.12, w * 0.22, h * 0.36, 6)
    o.append(p.shape(sock, LAVENDER, shade=rect(cx, top - h * 0.2, w * 0.2, h * 0.6), w='M'))
    for k in range(3):
        y = top - h * 0.04 + k * h * 0.08
        o.append(p.line('M%s %s l%s %s' % (f(cx - w * 0.1), f(y), f(w * 0.2), f(h * 0.04)), 'S', VIOLET))
    o.append(p.shape(bell, CORAL, shade='M%s %s H%s V%s H%s Z' % (f(cx + w * 0.05), f(top), f(cx + w), f(by + 10), f(cx + w * 0.05)),
                     deep=ell(cx + w * 0.5, by, w * 0.3, h * 0.5),
                     line=False))
    o.append(p.outline(bell, 'L'))
    # the rim
    o.append(p.shape(p.wrect(cx - w * 0.52, by - h * 0.1, w * 1.04, h * 0.14, h * 0.07), ROSE,
                     shade=rect(cx, by - h * 0.2, w, h * 0.3), w='M'))
    o.append(p.flat(ell(cx - w * 0.2, by - h * 0.55, w * 0.05, h * 0.16), PAPER, 0.85))
    return ''.join(o)


@obj('s02_p03_xipan', 400, 338, (50, 40, 360, 312))
def cup(p):
    return suction_cup(p, 200, 290, 300, 210)


@obj('s02_p03_matongOK', 400, 400, (65, 80, 385, 370))
def pole(p):
    # the baton, tipped, the cup screwed on its lower end facing out along it
    inner = baton(p, 40, 300, 200, 22) + '<g transform="translate(292 200) rotate(-90) translate(-200 %s)">' % f(1.12 * 120) + \
        suction_cup(p, 200, 0, 170, 120) + '</g>'
    return '<g transform="translate(200 200) scale(0.84) rotate(40) translate(-233 -200)">%s</g>' % inner


@obj('s03_p01_key', 400, 233, (30, 40, 372, 190), turn=-30)
def tiny_key(p):
    def bow():
        d = heart(98, 112, 140, 128) + ' ' + heart(98, 106, 52, 46)
        return p.shape(d, LAVENDER, evenodd=True, shade='M98 60 L190 60 L190 200 L98 200Z',
                       deep='M140 120 L190 120 L190 200 L120 200Z', glint=ell(64, 80, 14, 6), w='L')
    o = [p.cast(rect(150, 104, 220, 20) + heart(98, 112, 140, 128), 7, 6)]
    o.append(key(p, bow, 160, 370, 112, 20, LAVENDER))
    return ''.join(o)


def lighter(p, x, y, w, h, engraved=True):
    o = []
    o.append(p.cast(rect(x, y, w, h, 16), 8, 6))
    lid_h = h * 0.34
    body = p.wrect(x, y + lid_h, w, h - lid_h, 14)
    lid = p.wrect(x, y, w, lid_h + 6, 14)
    sh = rect(x + w * 0.68, y - 5, w, h + 10)
    o.append(p.shape(body, LAVENDER, shade=sh, deep=rect(x + w * 0.86, y, w, h + 10),
                     glint=rect(x + w * 0.1, y + lid_h + 18, w * 0.1, h * 0.46, 5), w='L'))
    o.append(p.shape(lid, LAVENDER, shade=sh, deep=rect(x + w * 0.86, y, w, h), glint=rect(x + w * 0.1, y + 12, w * 0.1, lid_h * 0.5, 4), w='L'))
    # the hinge
    o.append(p.shape(p.wrect(x + w - 16, y + lid_h - 8, 20, 30, 6), VIOLET, w='S'))
    o.append(p.line('M%s %s H%s' % (f(x + 6), f(y + lid_h + 4), f(x + w - 6)), 'M'))
    if engraved:
        hp = heart(x + w * 0.46, y + lid_h + (h - lid_h) * 0.48, w * 0.42, w * 0.38)
        o.append(p.shape(hp, BLUSH, line=False))
        o.append(p.line(hp, 'M', NAVYSH))
        o.append(p.line(heart(x + w * 0.46, y + lid_h + (h - lid_h) * 0.48, w * 0.26, w * 0.22), 'S', VIOLET))
    return ''.join(o)


@obj('s03_p05_zippo', 277, 400, (55, 40, 232, 372))
def zippo(p):
    return lighter(p, 62, 44, 160, 318)


def phone(p, x, y, w, h, screen='scan'):
    o = []
    o.append(p.cast(rect(x, y, w, h, 26), 8, 7))
    o.append(p.shape(p.wrect(x, y, w, h, 26), NAVY, shade=rect(x + w * 0.75, y, w, h), glint=rect(x + 10, y + 40, 6, h * 0.3, 3), w='L',
                     gap=2 * (w + h)))
    sx, sy, sw, shh = x + w * 0.1, y + h * 0.11, w * 0.8, h * 0.76
    o.append(p.shape(rect(sx, sy, sw, shh, 8), TEAL, shade=rect(sx + sw * 0.6, sy, sw, shh), line=False))
    o.append(p.line(rect(sx, sy, sw, shh, 8), 'S', NAVYSH))
    o.append(p.flat(rect(x + w * 0.38, y + h * 0.05, w * 0.24, 5, 2.5), NAVYSH))
    o.append(p.flat(circ(x + w * 0.5, y + h * 0.935, w * 0.06), NAVYSH))
    if screen == 'scan':
        # scanner frame: four cream corner brackets, a heart in the top-right corner
        fx, fy, fw = sx + sw * 0.16, sy + shh * 0.3, sw * 0.68
        c = fw * 0.26
        d = ('M%s %s v%s h%s M%s %s h%s v%s M%s %s v%s h%s M%s %s h%s v%s' % (
            f(fx), f(fy + c), f(-c), f(c), f(fx + fw - c), f(fy), f(c), f(c),
            f(fx + fw), f(fy + fw - c), f(c), f(-c), f(fx + c), f(fy + fw), f(-c), f(-c)))
        o.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>'
                 % (d, PAPER, f(p.u(p.lw['L']))))
        o.append(p.line('M%s %s H%s' % (f(fx + 8), f(fy + fw / 2), f(fx + fw - 8)), 'S', MINT))
        o.append(p.shape(heart(fx + fw - c * 0.3, fy + c * 0.3, fw * 0.2, fw * 0.18), CORAL, w='S'))
    return ''.join(o)


@obj('s03_p05_shoujiScan', 253, 400, (50, 30, 212, 378))
def phone_item(p):
    return phone(p, 54, 34, 150, 336)


def blank_card(p, x, y, w, h, tilt=4):
    o = []
    cx, cy = x + w / 2, y + h / 2
    pts = rot_pts([(x, y), (x + w, y), (x + w, y + h - 26), (x + w - 30, y + h), (x, y + h)], cx, cy, tilt)
    o.append(p.cast(poly(pts), 8, 7))
    o.append(p.shape(p.wpoly(pts), PAPER, shade=poly(rot_pts([(x + w * 0.7, y - 4), (x + w + 6, y - 4), (x + w + 6, y + h + 6), (x + w * 0.6, y + h + 6)], cx, cy, tilt)),
                     glint=poly(rot_pts([(x + 14, y + 12), (x + w * 0.45, y + 12), (x + w * 0.38, y + 20), (x + 14, y + 20)], cx, cy, tilt)), w='L',
                     gap=2 * (w + h)))
    # the lifted corner (it is stiff)
    corner = rot_pts([(x + w, y + h - 26), (x + w - 30, y + h), (x + w - 26, y + h - 24)], cx, cy, tilt)
    o.append(p.shape(poly(corner), PSHADE, w='S'))
    return ''.join(o), pts


@obj('s03_p02_card', 400, 275, (40, 35, 365, 245))
def card(p):
    return blank_card(p, 60, 50, 280, 180)[0]


def note2_drawing(p, cx, cy, sc, ink=WOODSH):
    """The heat-ink drawing: a phone over a cake box (arrow to its sticker), a cake with cherry, heart,
    strawberry on top. Drawn in one brown ink, thin, centred at cx, cy; sc = scale of a 200 x 110 box."""
    def T(x, y):
        return cx + (x - 100) * sc, cy + (y - 55) * sc
    o = []
    lw = max(1.2, 2.2 * sc * p.s) / p.s if not p.small else p.u(1.1)

    def ln(d):
        return '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>' % (d, ink, f(lw))
    # cake box with sticker
    x, y = T(10, 60)
    o.append(ln(rect(x, y, 70 * sc, 40 * sc, 3 * sc)))
    o.append(ln('M%s %s v%s M%s %s h%s' % (f(x + 35 * sc), f(y), f(40 * sc), f(x), f(y + 14 * sc), f(70 * sc))))
    sx, sy = T(48, 66)
    o.append('<path d="%s" fill="%s"/>' % (rect(sx, sy, 14 * sc, 14 * sc), ink))
    # phone above
    px, py = T(18, 4)
    o.append(ln(rect(px, py, 22 * sc, 38 * sc, 4 * sc)))
    a1, a2 = T(42, 26), T(52, 60)
    o.append(ln('M%s %s Q%s %s %s %s' % (f(a1[0]), f(a1[1]), f(T(52, 30)[0]), f(T(52, 30)[1]), f(a2[0]), f(a2[1]))))
    o.append(ln('M%s %s l%s %s M%s %s l%s %s' % (f(a2[0]), f(a2[1]), f(-4 * sc), f(-6 * sc), f(a2[0]), f(a2[1]), f(5 * sc), f(-5 * sc))))
    # cake: two tiers seen from the side
    bx, by = T(110, 62)
    o.append(ln(rect(bx, by, 84 * sc, 38 * sc, 4 * sc)))
    o.append(ln('M%s %s q%s %s %s 0 q%s %s %s 0 q%s %s %s 0' % (f(bx), f(by + 12 * sc), f(14 * sc), f(8 * sc), f(28 * sc), f(14 * sc), f(8 * sc), f(28 * sc), f(14 * sc), f(8 * sc), f(28 * sc))))
    # toppers: cherry, heart, strawberry
    c1 = T(126, 50)
    o.append(ln(circ(c1[0], c1[1], 7 * sc) + ' M%s %s q%s %s %s %s' % (f(c1[0]), f(c1[1] - 7 * sc), f(2 * sc), f(-8 * sc), f(8 * sc), f(-12 * sc))))
    c2 = T(152, 48)
    o.append(ln(heart(c2[0], c2[1], 17 * sc, 15 * sc)))
    c3 = T(178, 50)
    o.append(ln(smooth([(c3[0] - 8 * sc, c3[1] - 6 * sc), (c3[0] + 8 * sc, c3[1] - 6 * sc), (c3[0], c3[1] + 10 * sc)], k=0.6)
                + ' M%s %s l%s %s l%s %s l%s %s' % (f(c3[0] - 6 * sc), f(c3[1] - 7 * sc), f(3 * sc), f(-4 * sc), f(3 * sc), f(3 * sc), f(3 * sc), f(-3 * sc))))
    return ''.join(o)


@obj('s00_p03_zuoyeOK_2', 400, 400, (40, 95, 365, 310))
def note2(p):
    body, pts = blank_card(p, 60, 110, 280, 180)
    return body + '<g transform="rotate(4 200 200)">%s</g>' % note2_drawing(p, 200, 200, 1.2)


def cutter(p, cx, cy, w, h, depth):
    o = []
    outer = heart(cx, cy, w, h)
    outer_lo = heart(cx, cy + depth, w, h)
    inner = heart(cx, cy + h * 0.03, w * 0.78, h * 0.74)
    inner_lo = heart(cx, cy + h * 0.03 + depth, w * 0.78, h * 0.74)
    o.append(p.cast(outer_lo, 8, 7))
    # outer wall below the rim
    o.append(p.shape(outer_lo, HONEY, shade=outer_lo, deep=rect(cx, cy - h, w, 2 * h), w='L'))
    # the rim
    o.append(p.shape(outer + ' ' + inner, HONEY, evenodd=True, shade=rect(cx + w * 0.1, cy, w, h),
                     glint=ell(cx - w * 0.28, cy - h * 0.3, w * 0.08, h * 0.035), w='L'))
    # through the hole: the inside of the far wall
    cid = uid('c')
    p.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, inner))
    far = rect(cx - w, cy - h, 2 * w, 2 * h) + ' ' + inner_lo
    o.append('<g clip-path="url(#%s)"><path d="%s" fill="%s" fill-rule="evenodd"/><path d="%s" fill="%s" fill-rule="evenodd"/></g>'
             % (cid, far, HONEY, far, p.dots(WOODSH, True)))
    o.append(p.line(inner, 'M'))
    return ''.join(o)


@obj('s04_p03_cutter', 400, 369, (45, 40, 360, 340))
def cutter_item(p):
    return cutter(p, 200, 175, 290, 250, 34)


def shortbread(p, cx, cy, w, h, depth):
    o = []
    top = heart(cx, cy, w, h)
    side = heart(cx, cy + depth, w, h)
    o.append(p.cast(side, 8, 7))
    o.append(p.shape(side, HONEY, shade=side, w='L'))
    o.append(p.shape(top, SUN, shade=heart(cx + w * 0.12, cy + h * 0.1, w, h), glint=ell(cx - w * 0.26, cy - h * 0.22, w * 0.08, h * 0.035), w='L'))
    # fork pricks and sugar
    for (dx, dy) in ((-0.2, 0.0), (0.0, 0.12), (0.2, 0.0), (0.0, -0.1), (-0.1, 0.3), (0.1, 0.3)):
        x, y = cx + dx * w, cy + dy * h
        o.append(p.flat(circ(x - w * 0.02, y, w * 0.012), WOODSH) + p.flat(circ(x + w * 0.02, y, w * 0.012), WOODSH))
    for (dx, dy) in ((-0.3, -0.12), (0.28, -0.16), (0.1, 0.16), (-0.05, 0.2), (0.18, 0.06)):
        o.append(p.flat(rect(cx + dx * w, cy + dy * h, w * 0.016, w * 0.016), PAPER, 0.95))
    return ''.join(o)


@obj('s04_cookie', 400, 400, (45, 55, 362, 345))
def cookie(p):
    return shortbread(p, 200, 190, 300, 260, 30)


def couple(p, cx, by, s):
    """Two tiny dancers on a brass pin: Mia's teal dress, my navy suit."""
    o = []
    o.append(p.line('M%s %s V%s' % (f(cx), f(by), f(by - 14 * s)), 'S', HONEY))
    # her: teal dress, sunflower hair
    o.append(p.shape(poly([(cx - 2 * s, by - 14 * s), (cx - 18 * s, by - 14 * s), (cx - 10 * s, by - 40 * s), (cx - 6 * s, by - 40 * s)]), TEAL, w='S'))
    o.append(p.shape(circ(cx - 8 * s, by - 47 * s, 7 * s), PAPER, w='S'))
    o.append(p.shape(circ(cx - 11 * s, by - 53 * s, 4.5 * s), SUN, w='S'))
    # him: navy suit
    o.append(p.shape(p.wrect(cx + 2 * s, by - 42 * s, 12 * s, 30 * s, 3 * s), NAVY, w='S'))
    o.append(p.shape(circ(cx + 8 * s, by - 49 * s, 7 * s), PAPER, w='S'))
    o.append(p.flat('M%s %s a%s %s 0 0 1 %s 0Z' % (f(cx + 1 * s), f(by - 50 * s), f(7 * s), f(6 * s), f(14 * s)), WOODSH))
    # joined hands
    o.append(p.line('M%s %s Q%s %s %s %s' % (f(cx - 6 * s), f(by - 32 * s), f(cx), f(by - 38 * s), f(cx + 4 * s), f(by - 34 * s)), 'S'))
    return ''.join(o)


def music_box(p, x, y, w, h, open_=False):
    """A wooden box, lid on top, the crank on its right side, the couple on the lid."""
    o = []
    lid_h = h * 0.26
    o.append(p.cast(rect(x, y + lid_h, w, h - lid_h, 8), 8, 6))
    # crank (behind the box's right side)
    o.append(p.line('M%s %s h%s v%s' % (f(x + w - 4), f(y + h * 0.62), f(w * 0.14), f(-h * 0.2)), p.lw['L'] * 2.4, NAVY))
    o.append('<path d="M%s %s h%s v%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>'
             % (f(x + w - 4), f(y + h * 0.62), f(w * 0.14), f(-h * 0.2), SUN, f(p.u(p.lw['L'] * 1.1))))
    o.append(p.shape(p.wcirc(x + w + w * 0.14, y + h * 0.4, w * 0.05), SUN, w='S'))
    body = p.wrect(x, y + lid_h, w, h - lid_h, 8)
    o.append(p.shape(body, HONEY, shade=rect(x + w * 0.62, y, w, h), deep=rect(x, y + h * 0.9, w, h), w='L', gap=2 * (w + h)))
    # front panel with a coral heart inlay
    o.append(p.line(p.wrect(x + w * 0.1, y + lid_h + h * 0.12, w * 0.8, h * 0.5, 6), 'S', WOODSH))
    o.append(p.shape(heart(x + w * 0.5, y + lid_h + h * 0.37, w * 0.16, h * 0.2), CORAL, w='S'))
    # lid
    lid = p.wrect(x - w * 0.03, y, w * 1.06, lid_h + 4, 8)
    o.append(p.shape(lid, WOODSH, shade=rect(x + w * 0.6, y, w, lid_h + 8), glint=rect(x + w * 0.06, y + 6, w * 0.36, 5, 2.5), w='L',
                     shade_ink=NAVY))
    o.append(couple(p, x + w * 0.5, y + 2, w / 125.0))
    # brass feet
    for fx in (x + w * 0.12, x + w * 0.88):
        o.append(p.shape(p.wrect(fx - w * 0.06, y + h - 2, w * 0.12, h * 0.07, 3), SUN, w='S'))
    return ''.join(o)


@obj('s01_musicbox', 400, 311, (40, 30, 375, 300))
def musicbox_item(p):
    return music_box(p, 70, 116, 250, 174)


def rose(p, cx, top, s, ribbon=True):
    """One red rose on a teal stem, a coral ribbon bow; s scales a 200 x 400 drawing."""
    def T(x, y):
        return cx + (x - 100) * s, top + (y - 20) * s
    o = []
    a = T(100, 120)
    b = T(102, 380)
    stem = 'M%s %s C%s %s %s %s %s %s' % (f(a[0]), f(a[1]), f(T(92, 200)[0]), f(T(92, 200)[1]), f(T(110, 300)[0]), f(T(110, 300)[1]), f(b[0]), f(b[1]))
    sw = 14 * s  # the stem's width in drawing units, inside its navy line
    o.append(p.line(stem, sw * p.s + 2 * p.lw['M']))
    o.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (stem, TEAL, f(sw)))
    for (lx, ly, ang) in ((98, 210, -40), (104, 268, 35)):
        c = T(lx, ly)
        leaf = smooth(rot_pts([(c[0], c[1]), (c[0] + 34 * s, c[1] - 22 * s), (c[0] + 78 * s, c[1]), (c[0] + 34 * s, c[1] + 18 * s)], c[0], c[1], ang + (180 if lx < 100 else 0)), k=0.8)
        o.append(p.shape(leaf, TEAL, shade=leaf, w='S'))
    # bloom: a cup of petals
    bl = [T(x, y) for x, y in ((58, 70), (72, 34), (100, 24), (130, 32), (144, 66), (132, 104), (100, 124), (68, 106))]
    o.append(p.cast(smooth(bl), 6, 5))
    bloom = smooth(p.wobble(bl, step=300), k=0.9)
    o.append(p.shape(bloom, ROSE, shade=smooth([T(100, 60), T(150, 50), T(150, 130), T(80, 130)]), deep=smooth([T(120, 90), T(150, 80), T(140, 130), T(100, 130)]), w='M'))
    # petal lines: a spiral
    sp = smooth([T(100, 46), T(122, 56), T(118, 82), T(96, 88), T(82, 70), T(94, 58), T(106, 66)], close=False)
    o.append(p.line(sp, 'S', CHERRY))
    o.append(p.line('M%s %s Q%s %s %s %s' % (f(T(64, 86)[0]), f(T(64, 86)[1]), f(T(100, 116)[0]), f(T(100, 116)[1]), f(T(138, 84)[0]), f(T(138, 84)[1])), 'S', CHERRY))
    g = T(80, 44)
    o.append(p.flat(ell(g[0], g[1], 9 * s, 4 * s), PAPER, 0.8))
    # sepals
    sp1 = T(100, 122)
    o.append(p.shape(poly([(sp1[0] - 22 * s, sp1[1] - 8 * s), (sp1[0], sp1[1] + 10 * s), (sp1[0] + 22 * s, sp1[1] - 8 * s), (sp1[0], sp1[1] - 2 * s)]), TEAL, w='S'))
    if ribbon:
        r = T(101, 236)
        bow = [smooth([(r[0], r[1]), (r[0] - 34 * s, r[1] - 22 * s), (r[0] - 38 * s, r[1] + 6 * s)]),
               smooth([(r[0], r[1]), (r[0] + 34 * s, r[1] - 20 * s), (r[0] + 38 * s, r[1] + 8 * s)]),
               poly([(r[0] - 2 * s, r[1]), (r[0] - 20 * s, r[1] + 40 * s), (r[0] - 10 * s, r[1] + 42 * s), (r[0] + 2 * s, r[1] + 6 * s)]),
               poly([(r[0] + 2 * s, r[1]), (r[0] + 22 * s, r[1] + 36 * s), (r[0] + 30 * s, r[1] + 30 * s), (r[0] + 4 * s, r[1])])]
        for d in bow:
            o.append(p.shape(d, CORAL, shade=rect(r[0], r[1], 60 * s, 60 * s), w='S'))
        o.append(p.shape(p.wcirc(r[0] + 1 * s, r[1] + 1 * s, 8 * s), CORAL, shade=circ(r[0] + 4 * s, r[1] + 4 * s, 8 * s), w='S'))
    return ''.join(o)


@obj('s00_rose', 200, 400, (40, 30, 160, 388), turn=-25)
def rose_item(p):
    return rose(p, 100, 22, 1.0)
