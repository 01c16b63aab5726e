"""Shared pieces of LoveStory's backgrounds: the close-up card, the clue notes, small props."""
import math
from riso import *

JBLUE = '#4F86C6'  # the jukebox's blue button and heart (the same blue as the item artist's hint card)

# the close-up card in world space (x 45..705, y 314..1134 of the SVG space)
CX0, CY0, CW, CH = 45, 314, 660, 820


def card_shape(m=6):
    """The card's outline: rounded top corners (radius 28), a deckled bottom edge."""
    x0, y0, x1, y1 = CX0 + m, CY0 + m, CX0 + CW - m, CY0 + CH - m
    r = 28
    pts = []
    for cx, cy, a0 in ((x1 - r, y0 + r, -90),):
        pts += [(cx + r * math.cos(math.radians(a0 + 90 * i / 6)), cy + r * math.sin(math.radians(a0 + 90 * i / 6))) for i in range(7)]
    pts.append((x1, y1 - 14))
    rr = rng('deckle')
    x = x1
    while x > x0 + 8:
        pts.append((x, y1 - 10 + rr.uniform(-4, 5)))
        x -= rr.uniform(9, 16)
    pts.append((x0, y1 - 14))
    pts += [(x0 + r + r * math.cos(math.radians(180 + 90 * i / 6)), y0 + r + r * math.sin(math.radians(180 + 90 * i / 6))) for i in range(7)]
    return pts


def card(c, body, night=False):
    """Draws the close-up card: paper (or night-blue for the item close-ups), `body(c)` clipped to its inside,
    the 10 px riso border with its coral echo, and the heart stamp in the bottom-left corner."""
    outer = card_shape(6)
    fill = NAVY if night else PAPER
    c.flat(outer, fill)
    d = poly_d(outer)
    c.raw('<path d="%s" fill="%s"/>' % (d, c.grain()))
    c.group(body, clip=d)
    bord = PAPER if night else NAVY
    c.raw('<path d="%s" fill="none" stroke="%s" stroke-opacity="0.6" stroke-width="10" stroke-linejoin="round" '
          'transform="translate(3 2)"/>' % (poly_d(card_shape(11)), CORAL))
    c.raw('<path d="%s" fill="none" stroke="%s" stroke-width="10" stroke-linejoin="round"/>' % (poly_d(card_shape(11)), bord))
    # the heart stamp, bottom left
    c.shape(heart(96, 1070, 34, 30), CORAL, line=2, gap=False)
    c.shape(heart(96, 1070, 18, 16), PAPER if not night else NAVY, line=0, slip=True)


def note_sticker(c, cx, cy, kind, r=28, letter=None, lsize=None, glow=False):
    """A clue note on a mint sticker: 0 black note, 1 note with a flag, 2 hollow note, 3 two joined notes."""
    if glow:
        c.glow(cx, cy, r * 1.9, r * 1.9, MINT, 0.55)
    c.shape(ell(cx, cy, r), MINT, shade=('rb', .35), line=2.2, gap=False)
    k = r / 28
    if kind in (0, 1, 2):
        hx, hy = cx - 4 * k, cy + 10 * k
        head = rot(ell(hx, hy, 8 * k, 5.8 * k, 16), hx, hy, -22)
        if kind == 2:
            c.shape(head, MINT, line=3 * k, wob=0)
            c.flat(rot(ell(hx, hy, 4 * k, 2.2 * k, 12), hx, hy, -22), NAVY)
        else:
            c.flat(head, NAVY)
        c.line([(hx + 7.2 * k, hy - 2 * k), (hx + 7.2 * k, cy - 18 * k)], 2.6 * k, wob=0)
        if kind == 1:
            c.line([(hx + 7.2 * k, cy - 18 * k), (hx + 16 * k, cy - 9 * k), (hx + 14 * k, cy - 2 * k)], 2.4 * k, smooth=True, wob=0)
    else:
        for dx in (-9, 9):
            hx, hy = cx + dx * k - 3 * k, cy + 12 * k
            c.flat(rot(ell(hx, hy, 6.5 * k, 4.8 * k, 14), hx, hy, -22), NAVY)
            c.line([(hx + 5.8 * k, hy - 2 * k), (hx + 5.8 * k, cy - 14 * k)], 2.4 * k, wob=0)
        c.flat([(cx - 6.2 * k, cy - 17 * k), (cx + 12 * k, cy - 17 * k), (cx + 12 * k, cy - 11 * k), (cx - 6.2 * k, cy - 11 * k)], NAVY)
    if letter:
        s = lsize or r * 1.6
        c.text(cx + r + s * 0.5, cy + s * 0.36, letter, s, CORAL)


def pendant(c, cx, top, bottom, r=34, lit=True):
    c.line([(cx, top), (cx, bottom - r * 0.4)], 2.2, wob=0)
    if lit:
        c.glow(cx, bottom + r * 0.5, r * 3.2, r * 2.4, SUN, 0.45)
    c.shape([(cx - r, bottom + r * 0.55), (cx - r * 0.35, bottom - r * 0.35), (cx + r * 0.35, bottom - r * 0.35), (cx + r, bottom + r * 0.55)],
            TEAL, shade=('r', .35), line=2.5)
    c.shape(ell(cx, bottom + r * 0.62, r * 0.45, r * 0.25), SUN if lit else PSHADE, line=2, gap=False, wob=0)


def bunting(c, x0, x1, y, sag=24, n=9, colors=(CORAL, SUN, TEAL, BLUSH)):
    pts = [(x0 + (x1 - x0) * i / 20, y + sag * math.sin(math.pi * i / 20)) for i in range(21)]
    c.line(pts, 2, smooth=True, wob=0)
    for i in range(n):
        t = (i + 0.5) / n
        x = x0 + (x1 - x0) * t
        yy = y + sag * math.sin(math.pi * t)
        col = colors[i % len(colors)]
        c.shape(heart(x, yy + 13, 20, 18, 18), col, line=1.8, gap=False, wob=0)


def fairy_lights(c, x0, x1, y, sag=30, n=12, lit=True, glow_op=0.5):
    pts = [(x0 + (x1 - x0) * i / 24, y + sag * math.sin(math.pi * i / 24)) for i in range(25)]
    c.line(pts, 1.8, smooth=True, wob=0)
    for i in range(n):
        t = (i + 0.5) / n
        x = x0 + (x1 - x0) * t
        yy = y + sag * math.sin(math.pi * t) + 5
        if lit:
            c.glow(x, yy + 3, 14, 14, SUN, glow_op)
        c.shape(ell(x, yy + 3, 4, 5, 10), SUN if lit else PSHADE, line=1.4, gap=False, wob=0)


def plank_floor(c, y0, y1, x0=0, x1=750, vx=375, base=HONEY, dark=WOODSH, n=14):
    """A honey plank floor in perspective from y0 (the wall) to y1 (the viewer)."""
    c.shape(rect(x0, y0, x1 - x0, y1 - y0), base, line=0, wob=0)
    for i in range(n + 1):
        xa = x0 + (x1 - x0) * i / n
        xb = vx + (xa - vx) * 2.6
        c.line([(xa, y0), (xb, y1 + 10)], 1.8, color=dark, wob=0.6, op=0.8)
    yy = y0
    step = 20
    k = 0
    while yy < y1:
        yy += step
        step *= 1.28
        k += 1
        c.line([(x0, yy), (x1, yy)], 1.4, color=dark, wob=0.8, op=0.45)
    c.sheet_grain(x0, y0, x1 - x0, y1 - y0)


def window_street(c, x, y, w, h, night=False):
    """What the café's windows see: the street at golden hour (or night), a lamp coming on, roofs across."""
    sky = NAVY if night else SUN
    c.flat(rect(x, y, w, h), sky)
    if not night:
        c.flat(rect(x, y + h * 0.45, w, h * 0.55), CORAL, op=0.55, slip=False)
        c.dotted(rect(x, y, w, h * 0.4), HONEY, op=0.6)
    else:
        c.dotted(rect(x, y, w, h * 0.5), VIOLET)
    # houses across the street
    r = rng('houses', x, y)
    hx = x - 10
    while hx < x + w:
        hw = r.uniform(40, 70)
        top = y + h * r.uniform(0.35, 0.55)
        col = VIOLET if not night else NAVYSH
        c.flat([(hx, y + h), (hx, top + 14), (hx + hw / 2, top - 8), (hx + hw, top + 14), (hx + hw, y + h)], col)
        for wy in (top + 26, top + 56):
            if wy < y + h - 20:
                c.flat(rect(hx + hw * 0.25, wy, 8, 12), SUN if r.random() < (0.8 if night else 0.5) else LAVENDER)
                c.flat(rect(hx + hw * 0.62, wy, 8, 12), SUN if r.random() < (0.6 if night else 0.3) else LAVENDER)
        hx += hw + 4
    # the lamp post
    lx = x + w * 0.7
    c.line([(lx, y + h), (lx, y + h * 0.35)], 4, color=NAVY, wob=0)
    c.glow(lx, y + h * 0.33, 34, 34, SUN, 0.8)
    c.shape(ell(lx, y + h * 0.33, 7, 9, 10), PAPER, line=2, wob=0, gap=False)
