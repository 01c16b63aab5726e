"""Hanabi's thirty items: bar picture (64x64) and preview (400x400) from one drawing each."""
import math
from kit import *
from minigames import goldfish_top, FISH


def rot(x, y, a, cx=50, cy=50):
    r = math.radians(a)
    return (cx + (x - cx) * math.cos(r) - (y - cy) * math.sin(r), cy + (x - cx) * math.sin(r) + (y - cy) * math.cos(r))


def key(p, metal, angle=-40, bow=None, teeth='simple', ty=0):
    """A key lying diagonally: bow upper left, bit lower right. Returns the bow's centre."""
    p.open('translate(4 -17) rotate(%s 50 50) translate(0 %s)' % (f(angle), f(ty)))
    p.shape('M38 45.5H84Q87 45.5 87 48.5V51.5Q87 54.5 84 54.5H38Z', metal)
    if teeth == 'simple':
        p.shape('M70 53H86V66H81V60H76V67H70Z', metal)
    else:
        p.shape('M66 53H86V62H82V67H76V61H72V68H66Z', metal)
    p.shape(circle(26, 50, 15) + circle(26, 50, 6), metal, extra=' fill-rule="evenodd"')
    p.raw('<path d="%s" fill="none" stroke="%s" stroke-width="%s" fill-rule="evenodd"/>' % (circle(26, 50, 6), INK, f(p.w)))
    p.line('M17 42Q22 38 28 38.5', MOON, lw=p.d, opacity=0.7)
    p.line('M44 48H80', MOON, lw=p.d * 0.8, opacity=0.5)
    p.close()
    x, y = rot(26, 50 + ty, angle)
    return x + 4, y - 17


def tassel(p, x, y, color, length=26):
    p.line('M%s %sQ%s %s %s %s' % (f(x), f(y), f(x - 4), f(y + length * 0.4), f(x), f(y + length * 0.55)), INK, lw=p.w)
    p.line('M%s %sQ%s %s %s %s' % (f(x), f(y), f(x - 4), f(y + length * 0.4), f(x), f(y + length * 0.55)), color, lw=p.d)
    ty = y + length * 0.55
    p.shape(circle(x, ty, 3.8), color)
    p.shape('M%s %sL%s %sL%s %sZ' % (f(x - 3.5), f(ty + 3), f(x - 6.5), f(ty + length * 0.5), f(x + 6.5), f(ty + length * 0.5)),
            color)
    p.flat('M%s %sL%s %sL%s %sZ' % (f(x - 2), f(ty + 5), f(x - 3.5), f(ty + length * 0.46), f(x - 1), f(ty + length * 0.46)),
           mix(color, MOON, 0.35), 0.6)
    p.shape(rrect(x - 4.5, ty + 2.5, 9, 3, 1.2), LANTERN, shade=False, lw=p.d)


def goldfish_side(p, cx, cy, s, body, fin, spots=None, flip=False):
    """A goldfish from the side, facing right (or left), about 36 x 22 units at s = 1."""
    p.open('translate(%s %s) scale(%s %s)' % (f(cx), f(cy), f(-s if flip else s), f(s)))
    p.shape('M-8 0C-16 -9 -26 -14 -30 -10C-26 -4 -26 4 -30 10C-26 14 -16 9 -8 0Z', fin, lw=p.w / s)
    p.shape('M-2 -9C2 -16 8 -16 12 -10Z', fin, lw=p.w / s)
    p.shape(ellipse(2, 0, 15, 10), body, lw=p.w / s)
    if spots:
        for sx, sy, sr, sc in spots:
            p.flat(circle(sx, sy, sr), sc)
        p.raw('<path d="%s" fill="none" stroke="%s" stroke-width="%s"/>' % (ellipse(2, 0, 15, 10), INK, f(p.w / s)))
    p.shape('M0 3C4 6 6 9 3 11C0 9 -1 6 0 3Z', fin, shade=False, lw=p.d / s)
    p.flat(circle(10, -2, 2.4), MOON if body in ('#2A2428', LACQUER) else INK)
    p.line('M7 -5Q10 0 7 5', INK, lw=p.d / s * 0.8, opacity=0.5)
    p.close()


# ---- the items -------------------------------------------------------------------------------------------

def brass_key(p, kind):
    bx, by = key(p, BRASS, -38, ty=-6)
    tassel(p, bx - 2, by + 9, FEST_RED, 34)


FAN_FISH_X = [20.75, 40.25, 59.75, 79.25]  # the four goldfish's centres on the fan


def fan(p, kind):
    # handle
    p.shape('M46 66L54 66L55 96Q50 99 45 96Z', BAMBOO)
    p.line('M50 70V94', shade_of(BAMBOO), lw=p.d)
    # paper face on bamboo ribs
    p.shape(ellipse(50, 40, 44, 36), '#C9DAEC', off=3)
    for i in range(-6, 7):
        a = math.radians(90 + i * 14)
        p.line('M50 70L%s %s' % (f(50 + 44 * math.cos(a + math.pi)), f(40 - 36 * math.sin(a + math.pi) * -1)), MOON,
               lw=p.d * 0.6, opacity=0.35)
    # seigaiha at the bottom of the face
    p.open(clip=ellipse(50, 40, 44, 36))
    for row, y in enumerate((64, 71, 78)):
        for x in range(4 + 6 * (row % 2), 100, 12):
            for rr in (6, 3.5):
                p.line('M%s %sA%s %s 0 0 1 %s %s' % (f(x - rr), f(y), f(rr), f(rr), f(x + rr), f(y)), AI, lw=p.d * 0.7, opacity=0.3)
    p.close()
    # the four goldfish, left to right gold, black, red, white
    order = [FISH[3], FISH[1], FISH[2], FISH[0]]
    for i, (nm, body, fin, eye) in enumerate(order):
        goldfish_top(p, body, fin, eye, tx=FAN_FISH_X[i] - 50 * 0.23, ty=26.8, s=0.23, lw=p.w / 0.23 * 0.55, dl=p.d / 0.23 * 0.7)
    p.raw('<path d="%s" fill="none" stroke="%s" stroke-width="%s"/>' % (ellipse(50, 40, 44, 36), INK, f(p.w)))


def knife(p, kind):
    p.open('rotate(-35 50 50)')
    p.shape('M50 42L90 42L84 52L50 52Z', SILVER)
    p.line('M54 45H84', MOON, lw=p.d, opacity=0.8)
    for x in (62, 72):
        p.line('M%d 42L%d 52' % (x, x - 3), shade_of(SILVER), lw=p.d * 0.6, opacity=0.6)
    p.shape(rrect(8, 39, 48, 16, 7), AI)
    p.flat(rrect(12, 42, 40, 4, 2), DUSK, 0.8)
    p.shape(circle(48, 47, 3.2), SILVER, shade=False, lw=p.d)
    p.shape(rrect(24, 54, 12, 5, 2), SILVER, shade=False, lw=p.d)
    p.close()


def cloth(p, kind, clean=False):
    base = MOON if clean else '#8E8C84'
    if clean:
        p.shape('M14 46L58 30L88 44L44 62Z', base, off=3)
        p.shape('M14 46L44 62L44 74L14 58Z', '#E4DCC8')
        p.shape('M44 62L88 44L88 56L44 74Z', MOON)
        p.line('M24 46L62 33M30 51L70 37', HYDRANGEA, lw=p.d, opacity=0.5)
        p.line('M50 67L84 53', HYDRANGEA, lw=p.d, opacity=0.5)
        for x, y, r in ((70, 24, 4), (80, 30, 2.6), (62, 20, 2.2), (30, 30, 2.6)):
            p.shape(circle(x, y, r), '#CFE3F5', shade=False, lw=p.d)
        p.line('M84 14L84 22M80 18L88 18', LANTERN, lw=p.d * 1.2)
        p.line('M22 18L22 24M19 21L25 21', LANTERN, lw=p.d * 1.2)
    else:
        # a dropped handkerchief: four corners, folds running in, a stitched hem, grime
        rag = ('M10 30L36 20Q50 28 62 16L92 26Q84 44 90 60L80 90Q62 80 46 88L14 80Q20 62 8 50Q14 40 10 30Z')
        p.shape(rag, '#9A978C', shade='#74716A', off=4)
        p.raw('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-dasharray="%s %s" opacity="0.55" '
              'transform="translate(50 54) scale(0.86) translate(-50 -54)"/>' % (rag, INK, f(p.d * 0.7), f(p.d * 1.6), f(p.d * 1.4)))
        p.shape('M62 16L92 26Q78 32 70 40Q66 28 62 16Z', '#B3B0A5', lw=p.w * 0.8)
        p.shape('M14 80Q22 70 30 70Q36 78 46 88Z', '#7E7B72', lw=p.w * 0.8)
        p.line('M36 20Q40 36 50 46M50 46Q62 52 80 90M50 46Q34 52 14 66M50 46Q66 40 90 60', INK, lw=p.d, opacity=0.8)
        # grime: smears and drips rather than spots
        for d, w in (('M26 40Q34 36 42 42', 6), ('M58 58Q66 54 74 62', 7), ('M36 68Q42 64 48 70', 5),
                     ('M64 36Q70 34 76 40', 4), ('M22 56Q26 60 30 58', 4)):
            p.line(d, '#55514A', lw=w, opacity=0.45)
        for x, y in ((44, 44), (70, 66), (30, 60)):
            p.line('M%d %dq1 5 0 8' % (x, y), '#55514A', lw=2.4, opacity=0.5)


def token(p, kind):
    p.shape(circle(50, 50, 38), BRASS, off=4)
    p.raw('<path d="%s" fill="none" stroke="%s" stroke-width="%s"/>' % (circle(50, 50, 31), BRASS_SHADE, f(p.d * 1.4)))
    for i in range(24):
        a = math.radians(i * 15)
        p.line('M%s %sL%s %s' % (f(50 + 34 * math.cos(a)), f(50 + 34 * math.sin(a)), f(50 + 36.5 * math.cos(a)),
                                  f(50 + 36.5 * math.sin(a))), BRASS_SHADE, lw=p.d * 0.8)
    goldfish_side(p, 53, 50, 1.15, '#E8B85A', BRASS_SHADE)
    p.line('M24 34Q30 22 44 18', MOON, lw=p.d * 1.2, opacity=0.7)


def capsule(p, kind):
    # the two halves of the capsule, below
    p.shape('M10 88A19 19 0 0 1 48 88Z', FEST_RED)
    p.shape(rrect(10, 86, 38, 5, 2), mix(FEST_RED, INK, 0.2), shade=False)
    p.shape('M54 72A19 19 0 0 0 92 72Z', '#CFE3F5', off=2)
    p.line('M60 76Q73 88 86 76', MOON, lw=p.d, opacity=0.8)
    # Hana's slip
    p.shape('M6 8L94 6L95 62L5 64Z', WASHI, off=3)
    letters = 'AHAN'
    nums = '2143'
    for i in range(4):
        x = 15 + i * 16
        p.text(x, 33, letters[i], 18, INK)
        p.text(x, 53, nums[i], 12, VERMILION)
        p.line('M%s 39H%s' % (f(x - 5), f(x + 5)), INK, lw=p.d * 0.6, opacity=0.5)
    # winking stick-figure Hana on the right of the slip
    hx = 84
    p.raw('<path d="%s" fill="none" stroke="%s" stroke-width="%s"/>' % (circle(hx, 26, 7), INK, f(p.d)))
    p.flat('M%s 20Q%s 14 %s 20L%s 24L%s 24Z' % (f(hx - 7.5), f(hx), f(hx + 7.5), f(hx + 7.5), f(hx - 7.5)), INK)
    p.flat(circle(hx - 2.8, 27, 1.1), INK)
    p.line('M%s 27H%s' % (f(hx + 1.5), f(hx + 4.5)), INK, lw=p.d * 0.8)
    p.line('M%s 29.5Q%s 32 %s 29.5' % (f(hx - 2), f(hx), f(hx + 2)), INK, lw=p.d * 0.7)
    p.line('M%s 33V48M%s 38L%s 44M%s 38L%s 32M%s 48L%s 56M%s 48L%s 56' % (f(hx), f(hx), f(hx - 6), f(hx), f(hx + 7),
                                                                       f(hx), f(hx - 5), f(hx), f(hx + 5)),
           INK, lw=p.d)
    p.flat(circle(hx - 5, 29, 1.6), CHEEK, 0.9)
    p.flat(circle(hx + 5, 29, 1.6), CHEEK, 0.9)


def cartridge(p, kind, pen_only=False, tx=0, ty=0, s=1.0):
    p.open('translate(%s %s) scale(%s)' % (f(tx), f(ty), f(s)))
    p.shape('M18 12H72L82 22V88H18Z', '#D5D2CC')
    p.flat('M24 12V30M30 12V30M36 12V30', 'none')
    for x in range(26, 74, 6):
        p.line('M%d 80V88' % x, '#9C978F', lw=p.d)
    p.shape(rrect(26, 24, 48, 46, 3), '#5B8FD6', off=2)
    for x in range(34, 70, 12):
        for rr in (5, 3):
            p.line('M%s 62A%s %s 0 0 1 %s 62' % (f(x - rr), f(rr), f(rr), f(x + rr)), MOON, lw=p.d * 0.6, opacity=0.5)
    goldfish_side(p, 50, 44, 0.85, FEST_RED, ORANGE)
    p.shape(rrect(30, 14, 30, 5, 2), '#A9A59E', shade=False, lw=p.d)
    p.close()


def chime_body(p, cx, top, s=1.0, hook=True):
    """The glass furin: S-hook, dome, painted goldfish, clapper, paper strip."""
    if hook:
        p.line('M%s %sC%s %s %s %s %s %s C%s %s %s %s %s %s' % (
            f(cx), f(top + 12 * s), f(cx - 8 * s), f(top + 8 * s), f(cx - 6 * s), f(top - 2 * s), f(cx), f(top - 2 * s),
            f(cx + 6 * s), f(top - 2 * s), f(cx + 6 * s), f(top - 10 * s), f(cx + 1 * s), f(top - 12 * s)), INK, lw=p.w + 1.2)
        p.line('M%s %sC%s %s %s %s %s %s C%s %s %s %s %s %s' % (
            f(cx), f(top + 12 * s), f(cx - 8 * s), f(top + 8 * s), f(cx - 6 * s), f(top - 2 * s), f(cx), f(top - 2 * s),
            f(cx + 6 * s), f(top - 2 * s), f(cx + 6 * s), f(top - 10 * s), f(cx + 1 * s), f(top - 12 * s)), SILVER, lw=p.d)
    b = top + 12 * s
    p.line('M%s %sV%s' % (f(cx), f(b + 30 * s), f(b + 40 * s)), INK, lw=p.d)
    # paper strip
    p.shape(rrect(cx - 6 * s, b + 40 * s, 12 * s, 30 * s, 1), SAKURA, off=2)
    p.line('M%s %sH%s' % (f(cx - 3 * s), f(b + 50 * s), f(cx + 3 * s)), VERMILION, lw=p.d, opacity=0.6)
    p.shape(circle(cx, b + 34 * s, 3.2 * s), '#CFE3F5', shade=False, lw=p.d)
    dome = 'M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ' % (
        f(cx - 19 * s), f(b + 30 * s), f(cx - 20 * s), f(b + 6 * s), f(cx - 8 * s), f(b), f(cx), f(b),
        f(cx + 8 * s), f(b), f(cx + 20 * s), f(b + 6 * s), f(cx + 19 * s), f(b + 30 * s))
    p.shape(dome, '#D6E8F5', off=3)
    goldfish_side(p, cx + 1 * s, b + 19 * s, 0.42 * s, FEST_RED, ORANGE)
    p.line('M%s %sQ%s %s %s %s' % (f(cx + 10 * s), f(b + 5 * s), f(cx + 16 * s), f(b + 12 * s), f(cx + 15 * s), f(b + 22 * s)),
           MOON, lw=p.d * 1.2, opacity=0.9)
    p.shape(rrect(cx - 20 * s, b + 28 * s, 40 * s, 4 * s, 2 * s), '#B8D6EC', shade=False, lw=p.d)


def chime(p, kind):
    chime_body(p, 50, 14, 1.0)


def pole_shape(p, with_hook):
    p.open('rotate(-45 50 50)')
    p.shape(rrect(-6, 46, 90, 8, 4), BAMBOO, off=2)
    for x in (10, 30, 50, 70):
        p.line('M%d 46V54' % x, shade_of(BAMBOO), lw=p.d * 1.2)
    # the fork
    p.shape('M82 46L98 38L100 42L86 50L100 58L98 62L82 54Z', BAMBOO, off=1.5)
    p.close()
    if with_hook:
        # the chime's S-hook tied into the fork with a red cord
        hx, hy = rot(92, 50, -45)
        p.line('M%s %sc-4 4-2 10 3 10c5 0 6-6 3-9' % (f(hx - 2), f(hy + 4)), INK, lw=p.w + 1.5)
        p.line('M%s %sc-4 4-2 10 3 10c5 0 6-6 3-9' % (f(hx - 2), f(hy + 4)), SILVER, lw=p.d * 1.2)
        p.line('M%s %sC%s %s %s %s %s %s' % (f(hx - 6), f(hy - 2), f(hx - 2), f(hy + 3), f(hx + 3), f(hy - 2), f(hx - 1), f(hy + 4)),
               FEST_RED, lw=p.d * 1.6)


def pole(p, kind):
    pole_shape(p, False)


def hook_pole(p, kind):
    pole_shape(p, True)


def crank(p, kind):
    # a cast-iron crank: the hub with its square socket, a straight arm, a turned wooden grip
    hx, hy, ex, ey, hw = 24, 30, 70, 62, 5.5
    ang = math.atan2(ey - hy, ex - hx)
    nx, ny = -math.sin(ang) * hw, math.cos(ang) * hw
    p.shape(poly([(hx + nx, hy + ny), (ex + nx, ey + ny), (ex - nx, ey - ny), (hx - nx, hy - ny)]), FEST_RED)
    p.shape(circle(hx, hy, 15), FEST_RED)
    p.shape(rrect(hx - 6, hy - 6, 12, 12, 1.5), IRON, shade=False, lw=p.d)
    p.shape(circle(ex, ey, 8), FEST_RED)
    p.shape(rrect(ex - 5, ey + 2, 10, 8, 2), IRON, shade=False, lw=p.d)
    p.shape('M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ' % (
        f(ex - 6), f(ey + 10), f(ex - 10), f(ey + 18), f(ex - 9), f(ey + 30), f(ex), f(ey + 32),
        f(ex + 9), f(ey + 30), f(ex + 10), f(ey + 18), f(ex + 6), f(ey + 10)), WOOD)
    p.line('M%s %sQ%s %s %s %s' % (f(ex + 3), f(ey + 14), f(ex + 6), f(ey + 20), f(ex + 4), f(ey + 27)), '#B07A55', lw=p.d)
    p.line('M%s %sL%s %s' % (f(hx + nx * 0.2 + 12), f(hy + ny * 0.2 + 5), f(ex - 10), f(ey - 3)), mix(FEST_RED, MOON, 0.45),
           lw=p.d, opacity=0.9)
    p.line('M14 22Q18 17 24 16', mix(FEST_RED, MOON, 0.45), lw=p.d, opacity=0.9)


def ice(p, kind):
    top = poly([(50, 14), (86, 30), (50, 46), (14, 30)])
    left = poly([(14, 30), (50, 46), (50, 88), (14, 72)])
    right = poly([(50, 46), (86, 30), (86, 72), (50, 88)])
    p.shape(left, '#A9CBE8', shade=False)
    p.shape(right, '#D6E8F5', shade=False)
    p.shape(top, '#EEF6FC', shade=False)
    p.line('M22 40L22 64M28 44L28 56', MOON, lw=p.d, opacity=0.8)
    p.line('M58 58L76 50M62 70L80 62', MOON, lw=p.d, opacity=0.7)
    p.line('M38 26L58 22', MOON, lw=p.d * 1.3, opacity=0.9)
    p.flat(circle(36, 60, 2), MOON, 0.7)
    p.flat(circle(68, 42, 1.5), MOON, 0.8)


def cleaner(p, kind):
    p.shape('M32 38H66L70 50V90Q70 94 66 94H32Q28 94 28 90V50Z', HYDRANGEA)
    p.shape(rrect(34, 58, 30, 22, 3), MOON, off=2)
    for i in range(3):
        p.shape(circle(42 + i * 8, 66 + (i % 2) * 6, 3.5), '#CFE3F5', shade=False, lw=p.d)
    p.shape(rrect(38, 28, 22, 12, 2), MOON)
    p.shape('M38 16H64L70 22V30H38Z', AI)
    p.shape('M64 22L78 22L78 26L66 28Z', AI, shade=False)
    p.shape('M44 30C42 38 46 42 50 40L52 30Z', MOON, lw=p.d * 1.5)
    for x, y in ((84, 16), (88, 24), (84, 30), (92, 20)):
        p.flat(circle(x, y, 1.8), HYDRANGEA)


def sheet_grid(p, x0, y0, cell, cut, holes=False):
    """The 5x5 sheet; cut cells dotted, or cut out as holes."""
    n = 5
    w = cell * n
    outer = rrect(x0 - 4, y0 - 4, w + 8, w + 8, 1.5)
    cells = [(1, 2), (2, 4), (4, 1), (5, 3)]  # row, column from the top left, 1-based: S, T, A, R
    if holes:
        d = outer + ''.join(rrect(x0 + (c - 1) * cell + 2, y0 + (r - 1) * cell + 2, cell - 4, cell - 4) for r, c in cells)
        p.shape(d, WASHI, off=2.5, extra=' fill-rule="evenodd"')
        p.raw('<path d="%s" fill="none" stroke="%s" stroke-width="%s" fill-rule="evenodd"/>' % (d, INK, f(p.w)))
    else:
        p.shape(outer, WASHI, off=2.5)
    for i in range(n + 1):
        p.line('M%s %sH%s' % (f(x0), f(y0 + i * cell), f(x0 + w)), DUSK, lw=p.d * 0.8)
        p.line('M%s %sV%s' % (f(x0 + i * cell), f(y0), f(y0 + w)), DUSK, lw=p.d * 0.8)
    if not holes:
        for r, c in cells:
            p.raw('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-dasharray="%s %s" stroke-linecap="round"/>'
                  % (rrect(x0 + (c - 1) * cell + 2, y0 + (r - 1) * cell + 2, cell - 4, cell - 4), VERMILION,
                     f(p.d * 1.3), f(p.d * 0.1), f(p.d * 2.4)))


def sheet(p, kind):
    p.open('rotate(-4 50 50)')
    sheet_grid(p, 14, 14, 14.4, True)
    p.close()


def stencil(p, kind):
    p.open('rotate(-4 50 50)')
    sheet_grid(p, 14, 14, 14.4, True, holes=True)
    p.close()


def shell_charm(p, x, y):
    p.line('M%s %sV%s' % (f(x), f(y), f(y + 8)), INK, lw=p.d)
    p.shape(circle(x, y + 17, 9), FEST_RED)
    p.line('M%s %sH%s' % (f(x - 9), f(y + 17), f(x + 9)), LANTERN, lw=p.d * 1.3)
    p.line('M%s %sQ%s %s %s %s' % (f(x + 4), f(y + 9), f(x + 9), f(y + 4), f(x + 12), f(y + 6)), WOOD, lw=p.d)
    p.flat(circle(x + 12.5, y + 5.5, 1.8), FW_GOLD)


def iron_key(p, kind):
    bx, by = key(p, '#5A6070', -38, teeth='double', ty=-6)
    shell_charm(p, bx + 1, by + 10)


def crane(p, x, y, s, color):
    p.open('translate(%s %s) scale(%s)' % (f(x), f(y), f(s)))
    p.shape('M0 0L-12 -6L-6 4Z', color, shade=False, lw=p.w / s)
    p.shape('M0 0L14 -10L6 4Z', color, shade=False, lw=p.w / s)
    p.shape('M-6 4L0 -12L6 4Z', mix(color, INK, 0.15), shade=False, lw=p.w / s)
    p.shape('M-6 4L-16 -2L-14 -10L-10 -4Z', color, shade=False, lw=p.w / s * 0.8)
    p.close()


def silver_key(p, kind):
    bx, by = key(p, SILVER, -38, ty=-6)
    p.line('M%s %sV%s' % (f(bx), f(by + 8), f(by + 16)), INK, lw=p.d)
    crane(p, bx, by + 24, 1.15, SAKURA)


def paper_box(p, kind):
    # a square box at three-quarter view, the lid folded shut by four flaps like a pinwheel
    p.shape(poly([(14, 44), (50, 60), (50, 90), (14, 74)]), '#2E4A7D', shade=False)
    p.shape(poly([(50, 60), (86, 44), (86, 74), (50, 90)]), '#4F6FA8', shade=False)
    for i, x in enumerate((20, 30, 40)):
        p.line('M%d %dl4 6l-4 6' % (x, 56 + i * 4), MOON, lw=p.d * 0.7, opacity=0.4)
    top = poly([(14, 44), (50, 28), (86, 44), (50, 60)])
    p.shape(top, WASHI, shade=False)
    c = (50, 44)
    flaps = [[(14, 44), (50, 28), (44, 42)], [(50, 28), (86, 44), (56, 40)], [(86, 44), (50, 60), (56, 46)],
             [(50, 60), (14, 44), (44, 48)]]
    for i, fl in enumerate(flaps):
        p.shape(poly(fl + [c]), [WASHI, PAPER_SHADE, WASHI, PAPER_SHADE][i], shade=False, lw=p.d)
    p.shape(circle(50, 44, 3), VERMILION, shade=False, lw=p.d)


def recipe_card(p, kind):
    p.shape(rrect(8, 10, 84, 80, 3), WASHI, off=3)
    p.raw('<path d="%s" fill="none" stroke="%s" stroke-width="%s"/>' % (rrect(12, 14, 76, 72, 2), VERMILION, f(p.d * 0.8)))
    # the burst, printed in ink
    p.raw(burst('chrysanthemum', 50, 38, 21, [INK, VERMILION], dot=1.5, lw=0.9, n=14))
    p.line('M18 62H82', PAPER_SHADE, lw=p.d)
    glyphs(p, [20, 35, 50, 65, 80], 74, 5.4, ['triangle', 'circle', 'wave', 'diamond', 'cross'], INK)


def glyph(p, kind, x, y, r, color, lw=None):
    lw = lw or p.d * 1.7
    if kind == 'triangle':
        d = poly([(x, y - r), (x + r * 1.05, y + r * 0.8), (x - r * 1.05, y + r * 0.8)])
    elif kind == 'circle':
        d = circle(x, y, r * 0.95)
    elif kind == 'wave':
        d = 'M%s %sQ%s %s %s %sT%s %sT%s %s' % (f(x - r * 1.2), f(y), f(x - r * 0.9), f(y - r * 0.9), f(x - r * 0.4), f(y),
                                            f(x + r * 0.4), f(y), f(x + r * 1.2), f(y))
    elif kind == 'diamond':
        d = poly([(x, y - r * 1.1), (x + r * 0.85, y), (x, y + r * 1.1), (x - r * 0.85, y)])
    else:  # cross
        d = 'M%s %sL%s %sM%s %sL%s %s' % (f(x - r * 0.85), f(y - r * 0.85), f(x + r * 0.85), f(y + r * 0.85),
                                          f(x + r * 0.85), f(y - r * 0.85), f(x - r * 0.85), f(y + r * 0.85))
    p.line(d, color, lw=lw)


def glyphs(p, xs, y, r, kinds, color):
    for x, k in zip(xs, kinds):
        glyph(p, k, x, y, r, color)


def lens(p, kind):
    p.open('rotate(-30 50 50)')
    p.shape(rrect(22, 34, 40, 32, 3), BRASS)
    p.shape(rrect(58, 30, 10, 40, 2), BRASS)
    p.shape(rrect(14, 38, 10, 24, 2), BRASS_SHADE)
    p.line('M30 34V66M40 34V66', BRASS_SHADE, lw=p.d)
    p.shape(ellipse(70, 50, 8, 20), '#7FA8D8', off=2)
    p.line('M70 36Q76 44 74 52', MOON, lw=p.d * 1.3, opacity=0.9)
    p.line('M26 40H56', MOON, lw=p.d, opacity=0.6)
    p.close()


def console_body(p, with_cart):
    if with_cart:
        cartridge(p, None, tx=30, ty=2, s=0.4)
    p.shape(rrect(18, 20, 64, 72, 10), '#F2A7B8', off=3)
    p.shape(rrect(26, 28, 48, 34, 4), INK if not with_cart else '#9DB46B', shade=False)
    if with_cart:
        goldfish_side(p, 50, 45, 0.6, FEST_RED, ORANGE)
        p.line('M30 56H70', MOON, lw=p.d * 0.8, opacity=0.6)
    else:
        p.line('M32 32L40 40', DUSK, lw=p.d * 1.2, opacity=0.7)
        p.shape(rrect(32, 14, 36, 8, 2), '#1B2A4A', shade=False, lw=p.d)
    p.shape('M28 72H34V66H40V72H46V78H40V84H34V78H28Z', IRON, shade=False, lw=p.d)
    p.shape(circle(62, 80, 4.5), FEST_RED, shade=False, lw=p.d)
    p.shape(circle(72, 72, 4.5), LANTERN, shade=False, lw=p.d)
    p.flat(circle(50, 24, 1.3), INK)


def console(p, kind):
    console_body(p, False)


def console_full(p, kind):
    console_body(p, True)


def strawberry(p, x, y, s):
    p.shape('M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ' % (
        f(x), f(y + 9 * s), f(x - 9 * s), f(y + 2 * s), f(x - 8 * s), f(y - 6 * s), f(x), f(y - 6 * s),
        f(x + 8 * s), f(y - 6 * s), f(x + 9 * s), f(y + 2 * s), f(x), f(y + 9 * s)), FEST_RED, off=1.5 * s)
    p.shape('M%s %sL%s %sL%s %sL%s %sL%s %sZ' % (f(x - 6 * s), f(y - 5 * s), f(x - 2 * s), f(y - 9 * s), f(x), f(y - 5.5 * s),
                                              f(x + 2 * s), f(y - 9 * s), f(x + 6 * s), f(y - 5 * s)), MATCHA, shade=False,
            lw=p.d)
    for dx, dy in ((-3, -1), (3, -1), (0, 2), (-2, 5), (2, 5), (0, -3)):
        p.flat(ellipse(x + dx * s, y + dy * s, 0.7 * s, 1 * s), FW_GOLD)


def tiny_key(p, kind):
    bx, by = key(p, BRASS, -38, ty=-6)
    p.line('M%s %sV%s' % (f(bx), f(by + 8), f(by + 14)), INK, lw=p.d)
    strawberry(p, bx, by + 24, 1.2)


def syrup(p, kind):
    p.shape('M40 8H60V18H40Z', MOON, off=2)
    p.shape('M38 18H62V30Q74 38 74 50V88Q74 94 68 94H32Q26 94 26 88V50Q26 38 38 30Z', '#E9F2F8', off=2)
    p.shape('M29 48Q29 42 38 40H62Q71 42 71 48V88Q71 91 68 91H32Q29 91 29 88Z', FEST_RED)
    p.shape(rrect(30, 56, 40, 26, 3), WASHI, off=2)
    strawberry(p, 50, 69, 1.2)
    p.line('M64 44V84', MOON, lw=p.d * 1.4, opacity=0.6)


def fox_mask(p, kind):
    face = ('M50 90C36 90 24 78 20 62L12 20C22 24 30 30 36 36Q50 30 64 36C70 30 78 24 88 20L80 62C76 78 64 90 50 90Z')
    p.shape(face, MOON, off=3)
    p.shape('M16 26L30 38L20 50Z', SAKURA, shade=False, lw=p.d)
    p.shape('M84 26L70 38L80 50Z', SAKURA, shade=False, lw=p.d)
    # red markings: over the eyes, on the forehead, on the cheeks
    p.flat('M26 54Q36 44 44 52Q36 50 26 54Z', VERMILION)
    p.flat('M74 54Q64 44 56 52Q64 50 74 54Z', VERMILION)
    p.line('M34 55Q38 51 42 55', INK, lw=p.w)
    p.line('M58 55Q62 51 66 55', INK, lw=p.w)
    p.flat('M50 36Q46 42 50 48Q54 42 50 36Z', VERMILION)
    p.flat('M44 40Q42 44 44 46ZM56 40Q58 44 56 46Z', VERMILION)
    p.line('M28 66Q32 68 36 66M64 66Q68 68 72 66', VERMILION, lw=p.d * 1.3)
    p.shape(ellipse(50, 78, 5, 3.5), INK, shade=False, lw=p.d)
    p.line('M44 84Q50 88 56 84', INK, lw=p.d)
    p.line('M20 62C8 66 6 76 10 82M80 62C92 66 94 76 90 82', FEST_RED, lw=p.d * 1.5)


def chart(p, kind):
    p.shape(rrect(14, 6, 72, 88, 3), WASHI, off=3)
    p.shape(rrect(10, 4, 80, 7, 3), WOOD, shade=False, lw=p.d)
    rows = [('circle', STAR_RED), ('triangle', STAR_GOLD), ('wave', STAR_BLUE), ('cross', STAR_GREEN), ('diamond', STAR_VIOLET)]
    for i, (g, c) in enumerate(rows):
        y = 21 + i * 16
        glyph(p, g, 32, y, 5.6, INK)
        p.line('M44 %sH54' % f(y), PAPER_SHADE, lw=p.d, dash='%s %s' % (f(p.d * 0.1), f(p.d * 2)))
        p.shape(poly(star_pts(68, y + 0.5, 7.5, 3.3)), c, shade=False, lw=p.d * 1.1)
        if i < 4:
            p.line('M22 %sH78' % f(y + 8), PAPER_SHADE, lw=p.d * 0.6)


def dish(p, syrup_on):
    # footed glass dish
    p.shape('M40 82H60L64 92H36Z', '#D6E8F5', off=1.5)
    p.shape('M46 72H54V84H46Z', '#D6E8F5', shade=False)
    p.shape('M14 52H86Q84 74 50 76Q16 74 14 52Z', '#D6E8F5', off=2)
    p.line('M22 58Q30 68 46 70', MOON, lw=p.d * 1.2, opacity=0.9)
    for i in range(6):
        p.line('M%d 56Q%d 66 %d 72' % (22 + i * 11, 24 + i * 11, 26 + i * 10), '#A9CBE8', lw=p.d * 0.7, opacity=0.6)
    # the mound of ice
    mound = 'M16 54C14 40 26 32 34 32C36 20 48 14 56 20C64 16 76 24 74 34C84 36 88 46 84 54Z'
    p.shape(mound, MOON, shade='#D8E4EE', off=3)
    for x, y in ((30, 44), (44, 30), (60, 28), (70, 44), (50, 46), (38, 50), (62, 50)):
        p.line('M%d %dl3 -2' % (x, y), '#A9CBE8', lw=p.d * 0.8)
    if syrup_on:
        p.shape('M26 36C32 26 46 20 56 22C66 20 74 28 74 36C70 42 66 38 62 44C58 38 52 46 48 40C42 46 38 38 34 44'
                'C30 40 26 44 26 36Z', FEST_RED, shade=False, lw=p.d * 1.4)
        p.line('M36 30Q44 24 52 26', '#F27A6A', lw=p.d * 1.4, opacity=0.9)
        strawberry(p, 52, 16, 1.3)


def ice_dish(p, kind):
    dish(p, False)


def strawberry_ice(p, kind):
    dish(p, True)


def fox_key(p, kind):
    bx, by = key(p, '#2E3038', -38, teeth='double', ty=-6)
    # fox-tail tassel: white, orange-tipped, curling
    x, y = bx, by + 8
    p.line('M%s %sV%s' % (f(x), f(y), f(y + 6)), INK, lw=p.d)
    p.shape('M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ' % (
        f(x), f(y + 5), f(x - 10), f(y + 12), f(x - 10), f(y + 28), f(x + 4), f(y + 36),
        f(x + 2), f(y + 26), f(x + 8), f(y + 14), f(x), f(y + 5)), ORANGE)
    p.flat('M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ' % (
        f(x - 6), f(y + 24), f(x - 6), f(y + 30), f(x), f(y + 35), f(x + 4), f(y + 36),
        f(x + 2), f(y + 30), f(x + 1), f(y + 26), f(x - 6), f(y + 24)), MOON)
    p.raw('<path d="M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (
        f(x), f(y + 5), f(x - 10), f(y + 12), f(x - 10), f(y + 28), f(x + 4), f(y + 36),
        f(x + 2), f(y + 26), f(x + 8), f(y + 14), f(x), f(y + 5), INK, f(p.w)))
    p.shape(rrect(x - 3.5, y + 3, 7, 4, 1.5), VERMILION, shade=False, lw=p.d)


ITEMS = [
    ('s00_p01_key', 'a small brass key with a red silk tassel', brass_key),
    ('s03_p01_uchiwa', "Grandpa's round paper fan, four goldfish in a row: gold, black, red, white", fan),
    ('s06_p01_xiaodao', 'a folding craft knife with an indigo handle', knife),
    ('s06_p08_mobu', 'a grimy grey cloth', lambda p, k: cloth(p, k, False)),
    ('s06_p03_token', 'a brass token stamped with a goldfish', token),
    ('s00_p03_capsule', "an open red capsule and Hana's slip: A H A N over 2 1 4 3, a winking Hana", capsule),
    ('s12_p01_youxika', 'a game cartridge with a goldfish label', cartridge),
    ('s04_p02_fengling', 'a glass wind chime with a painted goldfish and its S-hook', chime),
    ('s03_p02_yicha', 'a forked bamboo laundry pole', pole),
    ('s04_p05_yicha', "the laundry pole with the chime's S-hook tied into its fork", hook_pole),
    ('s04_p05_handle', "the ice shaver's red crank handle", crank),
    ('s04_p01_ice', 'a clear block of ice', ice),
    ('s04_p04_qingjieji', 'a blue spray bottle of cleaner', cleaner),
    ('s06_p08_cleanmobu', 'the cloth, sprayed and clean', lambda p, k: cloth(p, k, True)),
    ('s09_p02_dayinzhi', 'the printed sheet: a 5x5 grid, four cells dotted to be cut', sheet),
    ('s09_p01_key', 'an iron key with a tiny firework-shell charm', iron_key),
    ('s08_p01_zhihe', 'a folded paper box sealed by four flaps', paper_box),
    ('s08_p01_card', "Grandpa's recipe card: a chrysanthemum burst over triangle, circle, wave, diamond, cross", recipe_card),
    ('s08_p02_lens', 'a brass telescope eyepiece', lens),
    ('s00_p04_yizhangzhi', 'the stencil: the printed sheet with four square windows cut out', stencil),
    ('s09_p03_key', 'a small silver key with a paper-crane charm', silver_key),
    ('s18_youxiji', "Hana's handheld console, its slot empty", console),
    ('s18_youxijizuhe', "Hana's console with the goldfish cartridge in", console_full),
    ('s12_p03_key', 'a tiny key with a strawberry charm', tiny_key),
    ('s19_p04_guozhi', 'a bottle of strawberry syrup', syrup),
    ('s08_p03_mask', 'a white fox mask with red markings', fox_mask),
    ('s09_p04_chart', "Grandpa's glyph chart: circle red, triangle gold, wave blue, cross green, diamond violet", chart),
    ('s13_p02_baobingi', 'a glass dish of plain shaved ice', ice_dish),
    ('s13_p02_juciei', 'strawberry shaved ice', strawberry_ice),
    ('s06_p05_key', 'the spare door key: black iron, a fox-tail tassel', fox_key),
]


def run():
    for name, comment, draw in ITEMS:
        item_pictures(name, comment, draw)
