"""The 520x300 answer cards: a page torn from an exercise book, the room's objects small, and the solution
in the teacher's red pen (arrows, rings, ticks, order numbers, "xN" counts). No words."""
import math

from kit import *
import objects
import locks

W, H = 520, 300


# ---------------------------------------------------------------- the page and the red pen

def page():
    a = Art(W, H, dots_op=0.3)
    a.L, a.S = 2.5, 1.5
    edge = rrect(4, 4, W - 8, H - 8, 14)
    a.shape(edge, PAPER, shade=None, line=0, wob=0, slip=False)
    cid = a.clip(poly_d(edge))
    a.raw('<g clip-path="url(#%s)">' % cid)
    for y in range(36, H, 24):
        a.raw('<path d="M4 %d H516" stroke="%s" stroke-width="1.5"/>' % (y, RULE))
    a.raw('<path d="M52 4 V296" stroke="%s" stroke-width="2"/>' % MARGIN)
    a.raw('</g>')
    a.shape(edge, None, line=3, wob=0.5)
    return a


def done(a, name, about):
    return (name, a.svg('answer card %s.png: %s' % (name, about)))


def red_ring(a, cx, cy, rx, ry=None, w=4):
    ry = rx if ry is None else ry
    pts = ell(cx, cy, rx, ry, 28, a0=-100)
    pts = pts + [(cx + rx * 1.05 * math.cos(math.radians(-80)), cy + ry * 1.1 * math.sin(math.radians(-80)))]
    a.line(pts, w=w, color=RED, smooth=True, wob=0.8)


def tick(a, x, y, s=1.0):
    a.line([(x - 12 * s, y - 2 * s), (x - 3 * s, y + 9 * s), (x + 14 * s, y - 14 * s)], w=5, color=RED, wob=0.4)


def red(a, x, y, s, size=30):
    a.text(x, y, s, size, fill=RED, family='DejaVu Sans')


def count(a, x, y, n, size=30):
    a.text(x, y, '\u00d7%d' % n, size, fill=RED)


def badge(a, x, y, n, r=13):
    a.shape(ell(x, y, r, r, 18), RED, shade=None, line=2, wob=0.3)
    a.text(x, y + r * 0.5, str(n), r * 1.35, fill=PAPER)


def finger(a, x, y, s=1.0, deg=0):
    """A mitten hand whose fingertip touches x, y (pointing down-left)."""
    with a.at(x, y, s, deg):
        a.shape([(4, -4), (10, -40), (20, -44), (26, -38), (24, -14), (48, -10), (58, 8), (50, 36), (20, 44), (2, 30), (-4, 8)], '#F6C8A0', shade=('rb', 0.3), smooth=True, wob=0.3)
        a.line([(24, -14), (22, 4)], w=1.5, wob=0)
        a.line([(-6, -8), (-16, -18)], w=3, color=RED, wob=0)
        a.line([(-10, 6), (-22, 6)], w=3, color=RED, wob=0)
        a.line([(2, -14), (-2, -28)], w=3, color=RED, wob=0)


def item(a, name, cx, cy, size):
    draw, bb, deg = objects.OBJECTS[name]
    x0, y0, x1, y1 = bb
    pts = rot([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], 0, 0, deg)
    X0, Y0, X1, Y1 = bbox(pts)
    s = size / max(X1 - X0, Y1 - Y0)
    ccx, ccy = (X0 + X1) / 2, (Y0 + Y1) / 2
    L, S = a.L, a.S
    a.L, a.S = 2.2, 1.2
    with a.at(cx - ccx * s, cy - ccy * s, s, deg):
        draw(a)
    a.L, a.S = L, S


def plus(a, x, y):
    a.line([(x - 10, y), (x + 10, y)], w=5, color=RED, wob=0)
    a.line([(x, y - 10), (x, y + 10)], w=5, color=RED, wob=0)


def equals(a, x, y):
    a.line([(x - 10, y - 5), (x + 10, y - 5)], w=5, color=RED, wob=0)
    a.line([(x - 10, y + 5), (x + 10, y + 5)], w=5, color=RED, wob=0)


# ---------------------------------------------------------------- small room objects

def digits_row(a, x, y, ds, w=30, h=40, fill=INK, tc=(240, 240, 230), size=26, gap=6):
    n = len(ds)
    x0 = x - (n * w + (n - 1) * gap) / 2
    for i, d in enumerate(ds):
        xx = x0 + i * (w + gap)
        a.shape(rrect(xx, y - h / 2, w, h, 4), fill, shade=None, line=2, wob=0.2)
        if d != '':
            a.text(xx + w / 2, y + size * 0.36, d, size, fill='#%02X%02X%02X' % tc)


def ok_key(a, x, y, w=54, h=26):
    a.shape(rrect(x - w / 2, y - h / 2, w, h, 6), LEAF, shade=('b', 0.35), line=2)
    a.line([(x - 8, y), (x - 2, y + 6), (x + 9, y - 6)], w=3, color=PAPER, wob=0)


def keypad(a, x, y, ds, plate=STEEL, w=None):
    w = w or len(ds) * 36 + 20
    a.shape(rrect(x - w / 2, y - 34, w, 100, 8), plate, shade=('rb', 0.35))
    digits_row(a, x, y, ds, tc=(120, 255, 160))
    ok_key(a, x, y + 44)


def desk(a, x, y, w, h=16, col=WOOD):
    a.shape(rect(x - w / 2 + 8, y + h - 2, 8, 40), WOODSH, shade=None, line=2)
    a.shape(rect(x + w / 2 - 16, y + h - 2, 8, 40), WOODSH, shade=None, line=2)
    a.shape(rrect(x - w / 2, y, w, h, 4), col, shade=('b', 0.4), rim=True)


def door(a, x, y, w, h, col=WOOD, keyhole=True, glass=True, ajar=False):
    """A door, its bottom edge at y (top-left x - w/2, y - h)."""
    a.shape(rect(x - w / 2 - 6, y - h - 6, w + 12, h + 6), WOODSH, shade=None, line=2.5)
    if ajar:
        a.shape(rect(x - w / 2, y - h, w, h), '#2A3A36', shade=None, line=2)
        a.glow(x, y - h * 0.4, w * 0.4, h * 0.4, LEAF, 0.5)
        a.shape([(x - w / 2, y - h), (x - w / 2 - w * 0.35, y - h + 10), (x - w / 2 - w * 0.35, y + 6), (x - w / 2, y)], col, shade=('all', 1))
        return
    a.shape(rect(x - w / 2, y - h, w, h), col, shade=('r', 0.3), rim=True)
    if glass:
        a.shape(rrect(x - w * 0.3, y - h * 0.88, w * 0.6, h * 0.3, 4), DUSK, shade=None, line=2)
    if keyhole:
        a.shape(rrect(x + w * 0.22 - 7, y - h * 0.48 - 14, 14, 28, 3), YELLOW, shade=None, line=1.5)
        a.shape(ell(x + w * 0.22, y - h * 0.48 - 3, 2.5, 2.5, 8), INK, shade=None, line=0, slip=False)
        a.shape(rect(x + w * 0.22 - 1, y - h * 0.48 - 2, 2, 7), INK, shade=None, line=0, slip=False, wob=0)


def sheet(a, x, y, w=90, h=14):
    a.shape([(x - w / 2, y - h / 2), (x + w / 2, y - h / 2 - 4), (x + w / 2 + 6, y + h / 2), (x - w / 2 - 6, y + h / 2 + 2)], PAPER, shade=('b', 0.3), line=2)


def flower(a, kind, x, y, s=1.0):
    """The four season flowers: 0 tulip, 1 sunflower, 2 chrysanthemum, 3 snowdrop; stem foot at x, y."""
    with a.at(x, y, s):
        if kind == 3:
            a.line([(0, 0), (0, -38), (6, -46), (12, -42)], w=2.5, color=LEAF, smooth=True, wob=0)
            a.line([(0, 0), (-8, -20)], w=2.5, color=LEAF, wob=0)
            a.shape([(12, -42), (20, -34), (18, -22), (12, -18), (6, -22), (4, -34)], '#FFFFFF', shade=None, smooth=True, line=1.8)
            a.shape(ell(12, -43, 3, 3, 8), LEAF, shade=None, line=1, slip=False)
            return
        a.line([(0, 0), (0, -40)], w=2.5, color=LEAF, wob=0)
        a.shape([(0, -14), (-14, -26), (-16, -20), (0, -8)], LEAF, shade=None, line=1.5, wob=0)
        if kind == 0:
            a.shape([(-12, -58), (-6, -48), (0, -58), (6, -48), (12, -58), (12, -44), (6, -36), (-6, -36), (-12, -44)], RED, shade=('r', 0.4), line=1.8, wob=0)
        elif kind == 1:
            a.shape(star(0, -50, 19, 12, n=12), YELLOW, shade=None, line=1.8, wob=0)
            a.shape(ell(0, -50, 8, 8, 14), WOODSH, shade=None, line=1.5)
        else:
            a.shape(star(0, -50, 18, 9, n=14), APRICOT, shade=None, line=1.5, wob=0)
            a.shape(star(0, -50, 11, 6, n=10, rot=-70), BRICK, shade=None, line=1.2, wob=0)


def pot(a, kind, x, y, s=1.0):
    with a.at(x, y, s):
        flower(a, kind, 0, -28)
        a.shape([(-18, -30), (18, -30), (14, 0), (-14, 0)], BRICK, shade=('r', 0.4), line=2)
        a.shape(rrect(-21, -34, 42, 9, 3), BRICK, shade=None, line=2)


def gate(a, x, y, w=120, h=110, ivy=False):
    """The back gate between its brick posts, bottom at y."""
    a.shape(rect(x - w / 2 - 22, y - h - 10, 22, h + 10), BRICK, shade=('r', 0.4))
    a.shape(rect(x + w / 2, y - h - 10, 26, h + 10), BRICK, shade=('r', 0.4))
    a.shape(rect(x - w / 2, y - h, w, h), DUSK, shade=None, line=2)
    for i in range(7):
        xx = x - w / 2 + 8 + i * (w - 16) / 6
        a.line([(xx, y - h + 4), (xx, y)], w=3, color=INK, wob=0)
    a.line([(x - w / 2, y - h + 10), (x + w / 2, y - h + 10)], w=3, color=INK, wob=0)
    a.line([(x - w / 2, y - 12), (x + w / 2, y - 12)], w=3, color=INK, wob=0)
    # the grey box on the right post
    a.shape(rrect(x + w / 2 + 3, y - h * 0.62, 20, 30, 3), STEEL, shade=None, line=1.8)
    if ivy:
        for k in range(22):
            r = rng('ivy', k)
            lx, ly = x - w / 2 + r.uniform(0, w + 20), y - h + r.uniform(0, h)
            a.shape(rot(ell(lx, ly, 11, 7, 10), lx, ly, r.uniform(0, 180)), LEAF, shade=None, line=1.5)


def gate_box(a, x, y, open_=True, s=1.0):
    with a.at(x, y, s):
        a.shape(rrect(-45, -80, 90, 160, 8), STEEL, shade=('r', 0.35))
        if open_:
            a.shape(rrect(-36, -70, 72, 140, 5), '#59647A', shade=None, line=2)
            a.shape(rrect(-26, -64, 52, 30, 3), PAPER, shade=None, line=1.5)
            for i, up in enumerate((1, 0, 0, 1)):
                sx = -18 + i * 12
                a.line([(sx, -54), (sx, -44)], w=2.5, wob=0)
                a.line([(sx, -49), (sx, -59 if up else -39)], w=2.5, color=RED, wob=0)
            a.shape(ell(0, -8, 20, 20, 20), INK, shade=None, line=2)
            a.shape(ell(0, 40, 20, 20, 20), LEAF, shade=('rb', 0.4), line=2.5)
        else:
            a.shape(ell(18, 0, 5, 5, 10), INK, shade=None, line=0, slip=False)
            gate_pictogram(a, -6, -30)


def gate_pictogram(a, x, y):
    objects.gate_pict(a, x, y, 0.6, color=INK, lw=2)


def vending(a, x, y, s=1.0):
    with a.at(x, y, s):
        a.shape(rrect(-60, -100, 120, 200, 8), BRICK, shade=('r', 0.3), rim=True)
        a.shape(rrect(-50, -88, 68, 120, 4), DUSK, shade=None, line=2)
        for r_ in range(3):
            for c_ in range(3):
                a.shape(rrect(-44 + c_ * 21, -80 + r_ * 38, 12, 30, 4), WOODSH if r_ == 2 else (TEAL, YELLOW, LEAF)[c_], shade=None, line=1.2)
        a.shape(rrect(-46, 44, 62, 36, 4), '#3A2A26', shade=None, line=2)
        a.shape(rrect(28, -60, 20, 22, 3), STEELD, shade=None, line=1.5)
        a.line([(38, -56), (38, -42)], w=3, wob=0)
        a.shape(rrect(26, -20, 24, 40, 3), INK, shade=None, line=1.5)
        a.shape(rrect(28, 26, 20, 10, 3), LEAF, shade=None, line=1.5)


def fountain(a, x, y, s=1.0, water=True):
    with a.at(x, y, s):
        a.shape(rect(-14, -40, 28, 80), STEEL, shade=('r', 0.35))
        a.shape(rrect(-40, -62, 80, 26, 5), STEEL, shade=('rb', 0.35))
        a.shape(rrect(-32, -58, 64, 12, 4), '#59647A' if water else '#8893A6', shade=None, line=1.5)
        a.line([(20, -62), (20, -78), (6, -78)], w=3, color=STEELD, wob=0)


def phone_box(a, x, y, s=1.0):
    """An item box of the bar with the phone in it."""
    with a.at(x, y, s):
        a.shape(rrect(-36, -36, 72, 72, 10), '#4B557A', shade=None, line=2.5)
        item(a, 's03_p05_shoujiScan', 0, 0, 56)


def double_tap(a, x, y):
    for r_ in (12, 22):
        a.line(arc(x, y, r_, 200, 340, 10), w=3, color=RED, smooth=True, wob=0)
    finger(a, x, y, 0.9)


def key_box_door(a, x, y, ds, s=1.0, col=STEEL):
    with a.at(x, y, s):
        a.shape(rrect(-60, -70, 120, 140, 8), col, shade=('r', 0.3))
        a.shape(ell(0, -30, 12, 12, 14), None, line=2.5)
        a.line([(0, -18), (0, 6), (8, 6)], w=3, wob=0)
        a.line([(0, -2), (6, -2)], w=3, wob=0)
    digits_row(a, x, y + 30 * s, ds, w=24, h=32, size=22, gap=4)


def mug(a, x, y, pic, s=1.0):
    with a.at(x, y, s):
        a.shape(rrect(-22, -24, 44, 48, 6), PAPER, shade=('r', 0.25))
        a.line(arc(24, 0, 12, -80, 80, 8), w=3.5, wob=0)
        with a.at(-24, -24, 0.5):
            locks.tea_body(a, pic)


def line_switch(a, x, y, up, s=0.7):
    with a.at(x - 22 * s, y - 45 * s, s):
        locks.switch_body(a, up)


def knob(a, x, y, r=20):
    a.shape(ell(x, y, r, r, 20), INK, shade=None, line=2)
    a.shape(ell(x - r * 0.3, y - r * 0.3, r * 0.3, r * 0.2, 10), '#59647A', shade=None, line=0, slip=False)


def gear_up(a, x, y, r=30):
    a.shape(gear(x, y, r, 10), YELLOW, shade=('rb', 0.35), wob=0)
    a.shape(ell(x, y, r * 0.35, r * 0.35, 14), APRICOT, shade=None, line=2)
    a.shape([(x, y - r * 0.95), (x - 8, y - r * 0.55), (x + 8, y - r * 0.55)], RED, shade=None, line=1.5, wob=0)
    a.line([(x, y - r * 0.6), (x, y - r * 0.3)], w=4, color=RED, wob=0)


def chain(a, x0, y0, x1, y1, n=8):
    for i in range(n):
        t = i / (n - 1)
        cx, cy = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
        if i % 2 == 0:
            a.shape(rot(ell(cx, cy, 10, 6, 14), cx, cy, ang), None, line=4.5, wob=0)
            a.shape(rot(ell(cx, cy, 10, 6, 14), cx, cy, ang), None, line=2.2, lc=STEEL, wob=0)
        else:
            a.shape(rot(ell(cx, cy, 9, 2.5, 10), cx, cy, ang), STEEL, shade=None, line=2.5, wob=0)


def podium(a, x, y, s=1.0):
    """The photo's podium in small: steps 2 1 3 4 left to right, the flags in their colours."""
    cols = [LEAF, RED, YELLOW, BLUE]
    order = [1, 0, 2, 3]
    for slot, place in enumerate(order):
        hh = (46, 36, 28, 20)[place] * s
        xx = x + (slot - 2) * 32 * s
        a.shape(rect(xx, y - hh, 30 * s, hh), PAPER, shade=('r', 0.3), line=2)
        a.line([(xx + 8 * s, y - hh), (xx + 8 * s, y - hh - 30 * s)], w=2, wob=0)
        a.shape([(xx + 8 * s, y - hh - 30 * s), (xx + 28 * s, y - hh - 24 * s), (xx + 8 * s, y - hh - 18 * s)], cols[place], shade=None, line=1.8, wob=0)
        a.text(xx + 15 * s, y - 5 * s, str(place + 1), 16 * s, fill=INK)


def tray(a, x, y, s=1.0):
    with a.at(x, y, s):
        a.shape([(-50, -10), (50, -10), (44, 14), (-44, 14)], STEEL, shade=('b', 0.4), line=2)
        for k in range(-40, 44, 12):
            a.line([(k, -8), (k * 0.9, 12)], w=1.5, wob=0)


def card_digits(a, x, y):
    """The lab's heated card: brown digits and a little key pictogram."""
    a.shape(rect(x - 60, y - 38, 120, 76), '#FFFFFF', shade=None, line=2.5)
    a.text(x, y + 4, '4 0 7 2', 28, fill=WOODSH)
    a.shape(ell(x - 12, y + 22, 5, 5, 10), None, line=2, lc=WOODSH, wob=0)
    a.line([(x - 7, y + 22), (x + 14, y + 22), (x + 14, y + 27)], w=2, color=WOODSH, wob=0)
    a.line([(x + 8, y + 22), (x + 8, y + 26)], w=2, color=WOODSH, wob=0)


def note(a, x, y, s=1.0, digits='6 1 9 2'):
    with a.at(x, y, s):
        a.shape(rot(rect(-50, -40, 100, 80), 0, 0, -4), YELLOW, shade=('rb', 0.25))
        a.shape(rrect(-16, -32, 32, 30, 4), None, line=2.5)
        a.line([(-8, -22), (-8, -12)], w=2, wob=0)
        a.line([(8, -22), (8, -12)], w=2, wob=0)
        a.text(0, 26, digits, 24, fill=INK, deg=-4)


# ---------------------------------------------------------------- the cards

def cards():
    out = []

    # 1: the desks, the blue folder on the front right one
    a = page()
    for i, (x, y) in enumerate(((140, 110), (250, 110), (360, 110), (160, 200), (400, 210))):
        desk(a, x, y, 90 if i < 3 else 120)
    a.shape(rot(rrect(370, 186, 62, 26, 4), 400, 199, -6), BLUE, shade=('rb', 0.35))
    a.shape(rot(rect(378, 180, 40, 10), 398, 185, -6), PAPER, shade=None, line=1.5)
    red_ring(a, 400, 196, 48, 28)
    arrow(a, [(250, 250), (310, 262), (346, 224)])
    out.append(done(a, 'a_h1', 'the classroom desks, the blue folder on the front right desk ringed'))

    # 2: the circled timetable column and the drawer's four windows
    a = page()
    a.shape(rrect(70, 24, 170, 250, 8), BOARD, shade=None, line=2.5)
    for c in range(4):
        for r_ in range(4):
            a.line([(84 + c * 28, 48 + r_ * 58), (100 + c * 28, 44 + r_ * 58)], w=2.5, color=CHALK, op=0.5, wob=0.5)
    for r_, subj in enumerate((5, 1, 4, 2)):
        with a.at(190, 32 + r_ * 60, 0.48):
            locks.subject_body(a, subj)
    a.line(ell(216, 150, 30, 116, 30) + [ell(216, 150, 30, 116, 30)[0]], w=3, color=CHALK, smooth=True, wob=1)
    red_ring(a, 216, 152, 36, 118)
    a.shape(rrect(280, 90, 226, 110, 10), WOOD, shade=('rb', 0.3), rim=True)
    for i, subj in enumerate((5, 1, 4, 2)):
        x = 290 + i * 53
        with a.at(x, 118, 0.44):
            locks.subject_body(a, subj)
        badge(a, x + 24, 222, i + 1, 12)
    arrow(a, [(254, 150), (270, 150)], w=5, head=12, smooth=False)
    out.append(done(a, 'a_h2', "today's timetable column (flask, plus-minus, ball, brush) and the drawer set to it in order"))

    # 3: key to the cupboard, the paper roll inside
    a = page()
    item(a, 's00_p01_key', 130, 150, 110)
    arrow(a, [(190, 120), (250, 100), (300, 130)])
    a.shape(rect(310, 40, 170, 230), WOOD, shade=('r', 0.3), rim=True)
    a.shape(rect(322, 52, 146, 206), '#59647A', shade=None, line=2)
    for y in (120, 190):
        a.shape(rect(322, y, 146, 8), WOODSH, shade=None, line=2)
    for k, c in enumerate((RED, TEAL, YELLOW)):
        a.shape(rrect(334 + k * 24, 96, 18, 24, 4), c, shade=None, line=1.5)
    with a.at(430, 190, 0.42, -90):
        objects.paper_roll(a)
    red_ring(a, 430, 190, 30, 66)
    out.append(done(a, 'a_h3', 'the little key, an arrow to the art cupboard, the paper roll ringed inside'))

    # 4: the sheet slid under the door
    a = page()
    door(a, 300, 230, 150, 210)
    a.shape(rect(70, 230, 430, 50), WOODSH, shade=('all', 1), line=2)
    a.flat(rect(226, 229, 148, 4), LEAF, slip=False)
    item(a, 's00_paper', 120, 120, 100)
    sheet(a, 300, 246, 120, 14)
    arrow(a, [(130, 180), (170, 240), (230, 252)])
    arrow(a, [(300, 262), (300, 236)], w=4, head=10)
    out.append(done(a, 'a_h4', 'the door, the sheet slid under it'))

    # 5: the pointer from the ledge into the keyhole, the key falls onto the sheet
    a = page()
    a.shape(rect(70, 30, 150, 60), BOARD, shade=None, line=2.5)
    a.shape(rect(66, 90, 158, 8), WOOD, shade=None, line=2)
    item(a, 's00_pointer', 145, 84, 130) if False else None
    with a.at(145, 84, 0.42):
        objects.pointer(a)
    red_ring(a, 145, 84, 78, 18)
    door(a, 380, 240, 150, 215)
    kx, ky = 380 + 150 * 0.22, 240 - 215 * 0.48
    arrow(a, [(200, 110), (280, 118), (kx - 14, ky - 2)])
    sheet(a, 380, 258, 110, 12)
    with a.at(420, 248, 0.18, 20):
        objects.door_key(a)
    arrow(a, [(kx + 18, ky + 12), (kx + 34, ky + 60), (430, 236)], w=4, head=10)
    out.append(done(a, 'a_h5', 'the pointer from the chalk ledge pushed into the keyhole, the key dropping onto the sheet'))

    # 6: pull the sheet back in with the key on it
    a = page()
    door(a, 300, 200, 170, 180)
    a.shape(rect(70, 200, 430, 80), WOODSH, shade=('all', 1), line=2)
    a.flat(rect(216, 199, 168, 4), LEAF, slip=False)
    sheet(a, 300, 240, 150, 26)
    with a.at(300, 236, 0.22, -10):
        objects.door_key(a)
    arrow(a, [(300, 206), (300, 276)], w=5)
    red_ring(a, 300, 238, 70, 26)
    out.append(done(a, 'a_h6', 'the sheet pulled back under the door with the key on it'))

    # 7: the green-tag key into the keyhole, the door opens
    a = page()
    item(a, 's00_p02_doorkey', 130, 150, 110)
    door(a, 300, 260, 120, 220)
    kx, ky = 300 + 120 * 0.22, 260 - 220 * 0.48
    arrow(a, [(180, 120), (240, 110), (kx - 12, ky - 4)])
    door(a, 440, 260, 100, 220, ajar=True)
    arrow(a, [(360, 150), (400, 150)], w=4, head=10)
    out.append(done(a, 'a_h7', 'the green-tag key, an arrow to the keyhole, the door open'))

    # 8: the shape sums and the locker wheels 6 7 4 2
    a = page()
    rows = [('ci', '6'), ('tri', '7'), ('st', '4'), ('sq', '2')]

    def shape_mark(x, y, sh, sz=11, col=RED):
        if sh == 'tri':
            a.shape([(x - sz, y + sz * 0.8), (x, y - sz), (x + sz, y + sz * 0.8)], col, shade=None, line=1.8, wob=0)
        elif sh == 'sq':
            a.shape(rect(x - sz * 0.85, y - sz * 0.85, sz * 1.7, sz * 1.7), col, shade=None, line=1.8, wob=0)
        elif sh == 'ci':
            a.shape(ell(x, y, sz * 0.95, sz * 0.95, 16), col, shade=None, line=1.8, wob=0)
        else:
            a.shape(star(x, y, sz * 1.2, sz * 0.5), col, shade=None, line=1.8, wob=0)
    sums = {'tri': '3+4=7', 'sq': '9\u22127=2', 'ci': '2\u00d73=6', 'st': '8\u00f72=4'}
    for i, (sh, d) in enumerate(rows):
        y = 56 + i * 60
        shape_mark(90, y, sh, 13, INK)
        a.text(112, y + 9, sums[sh], 26, fill=STEELD, anchor='start', weight='normal')
    a.shape(rrect(300, 40, 200, 220, 8), TEAL, shade=('r', 0.3), rim=True)
    for i, (sh, d) in enumerate(rows):
        x = 332 + i * 45
        a.shape(rrect(x - 18, 110, 36, 50, 4), INK, shade=None, line=2)
        a.text(x, 145, d, 30, fill=PAPER)
        shape_mark(x, 190, sh, 11, PAPER)
    for i in range(4):
        a.line([(308 + k * 18, 60) for k in range(2)], w=2, wob=0) if False else None
    arrow(a, [(226, 150), (262, 150), (300, 136)])
    out.append(done(a, 'a_h8', 'the four shape sums, the locker wheels set to 6 7 4 2 over circle, triangle, star, square'))

    # 9: the coin into the slot, the bottle in the flap
    a = page()
    item(a, 's01_p01_coin', 120, 110, 80)
    vending(a, 340, 150, 1.2)
    arrow(a, [(150, 80), (260, 50), (382, 72)])
    with a.at(318, 222, 0.22, 90):
        objects.bottle(a)
    red_ring(a, 318, 222, 46, 24)
    out.append(done(a, 'a_h9', 'the coin, an arrow to the coin slot, the bottle in the flap'))

    # 10: the thermometers 3 8 1 5, the keypad
    a = page()
    for i, v in enumerate((3, 8, 1, 5)):
        x = 90 + i * 40
        a.shape(rrect(x - 8, 40, 16, 170, 8), PAPER, shade=None, line=2)
        top = 190 - v * 15
        a.shape(rect(x - 4, top, 8, 196 - top), RED, shade=None, line=0, slip=False)
        a.shape(ell(x, 214, 14, 14, 16), RED, shade=None, line=2)
        for t in range(11):
            a.line([(x + 8, 190 - t * 15), (x + (14 if t % 5 == 0 else 11), 190 - t * 15)], w=1.2, wob=0)
        red(a, x, 262, str(v), 30)
    arrow(a, [(250, 150), (300, 150)])
    keypad(a, 410, 130, '3815')
    arrow(a, [(470, 250), (448, 186)], w=4, head=10)
    tick(a, 480, 250)
    out.append(done(a, 'a_h10', 'the four thermometers reading 3 8 1 5, the keypad set to 3815 and its OK key'))

    # 12: the open lighter, x3 at the wheel, a flame
    a = page()
    with a.at(220, 180, 0.55):
        a.shape(rrect(-70, -40, 140, 180, 16), STEEL, shade=('r', 0.4))
        a.shape(rot(rrect(-210, -110, 140, 80, 14), -70, -40, -20), STEEL, shade=('r', 0.4))
        a.shape(rrect(-10, -100, 70, 60, 6), STEELD, shade=None, line=2)
        a.shape(ell(-34, -66, 24, 24, 18), STEELD, shade=('all', 1), line=2.5)
        for k in range(-20, 24, 8):
            a.line([(-34 + k, -88), (-34 + k, -44)], w=1.5, wob=0)
    arrow(a, [(130, 80), (170, 126), (196, 140)])
    count(a, 110, 70, 3, 34)
    arrow(a, [(300, 170), (350, 170)])
    with a.at(420, 100, 1.0):
        a.glow(0, 50, 70, 70, LAMP, 0.7)
        a.shape([(0, 110), (-26, 80), (-18, 40), (0, 0), (4, 30), (22, 40), (26, 80)], APRICOT, shade=None, smooth=True, line=2.5)
        a.shape([(0, 100), (-10, 82), (0, 50), (10, 82)], LAMP, shade=None, smooth=True, line=0, slip=False)
    tick(a, 470, 240)
    out.append(done(a, 'a_h12', 'the open lighter, its wheel flicked three times, the flame'))

    # 13: lighter to burner, the card's digits
    a = page()
    item(a, 's03_p05_zippo', 110, 190, 80)
    with a.at(113, 140, 0.6):
        a.shape([(0, 0), (-12, -16), (-6, -34), (0, -50), (6, -34), (12, -16)], APRICOT, shade=None, smooth=True, line=2)
    arrow(a, [(150, 170), (220, 200), (280, 215)])
    a.shape(rrect(300, 232, 60, 20, 4), STEELD, shade=None, line=2)
    a.shape(rect(322, 196, 16, 36), STEEL, shade=None, line=2)
    a.line([(290, 160), (370, 160)], w=4, wob=0)
    a.line([(296, 160), (290, 250)], w=3, wob=0)
    a.line([(364, 160), (370, 250)], w=3, wob=0)
    with a.at(330, 190, 0.5):
        a.shape([(0, 0), (-12, -20), (-6, -44), (0, -64), (6, -44), (12, -20)], APRICOT, shade=None, smooth=True, line=2)
    card_digits(a, 440, 86)
    arrow(a, [(350, 140), (380, 124)], w=4, head=10)
    out.append(done(a, 'a_h13', 'the lit lighter, an arrow to the Bunsen burner, the card showing 4 0 7 2'))

    # 14: card to the key cabinet, the leaf-tag key
    a = page()
    card_digits(a, 139, 140)
    arrow(a, [(210, 138), (250, 138)])
    key_box_door(a, 330, 140, '4072', 1.2)
    arrow(a, [(400, 150), (430, 150)], w=4, head=10)
    item(a, 's03_p04_gardenkey', 470, 150, 80)
    out.append(done(a, 'a_h14', 'the card, the key cabinet set to 4 0 7 2, the leaf-tag key'))

    # 15: nudge and answer: the leaf-tag key, the glass door with the leaf sign
    def glass_door(a, x, y, open_=False):
        a.shape(rrect(x - 30, y - 194, 60, 22, 5), LEAF, shade=None, line=2)
        a.shape(rot(ell(x, y - 183, 12, 7, 12), x, y - 183, -30), CHALK, shade=None, line=1.5)
        if open_:
            a.shape(rect(x - 70, y - 160, 140, 160), VIOLET, shade=None, line=2.5)
            a.shape(rect(x - 70, y - 50, 140, 50), LEAF, shade=('all', 1), line=0, slip=False)
            a.glow(x + 40, y - 120, 40, 40, LAMP, 0.7)
            a.shape(rect(x - 96, y - 160, 26, 160), TEALL, shade=None, line=2, op=0.8)
            a.shape(rect(x + 70, y - 160, 26, 160), TEALL, shade=None, line=2, op=0.8)
        else:
            for dx in (-70, 0):
                a.shape(rect(x + dx, y - 160, 70, 160), TEALL, shade=('r', 0.3), line=2.5)
                a.flat(rect(x + dx + 8, y - 150, 8, 80), PAPER, op=0.6, slip=False)
    a = page()
    item(a, 's03_p04_gardenkey', 150, 150, 130)
    glass_door(a, 380, 260)
    out.append(done(a, 'h_h15', 'the leaf-tag key beside the glass door with the green leaf sign'))
    a = page()
    item(a, 's03_p04_gardenkey', 120, 120, 100)
    glass_door(a, 380, 270, open_=True)
    arrow(a, [(160, 100), (240, 130), (300, 160)])
    out.append(done(a, 'a_h15', 'the leaf-tag key, an arrow to the glass door, the garden beyond'))

    # 16: nudge: the phone in its item box, tapped twice
    a = page()
    phone_box(a, 200, 140, 2.0)
    double_tap(a, 246, 176)
    a.text(360, 170, '\u00d72', 48, fill=RED)
    out.append(done(a, 'h_h16', 'the phone in an item box, tapped twice'))
    a = page()
    podium(a, 160, 230, 1.5)
    arrow(a, [(250, 160), (300, 160)])
    a.shape(rrect(310, 80, 190, 120, 8), '#4E6E3A', shade=('r', 0.3))
    for i, (c, n) in enumerate(((RED, 2), (YELLOW, 3), (LEAF, 1), (BLUE, 4))):
        x = 340 + i * 44
        a.shape(ell(x, 140, 18, 18, 18), c, shade=('rb', 0.35), line=2.5)
        badge(a, x, 96 if False else 226, n, 14)
        arrow(a, [(x, 210), (x, 166)], w=3, head=8)
    out.append(done(a, 'a_h16', "the photo's podium (1st green, 2nd red, 3rd yellow, 4th blue) and the shed buttons numbered in that order"))

    # 17: the cup at the fountain's foot (the whole answer)
    a = page()
    fountain(a, 230, 200, 1.7)
    a.shape(rect(70, 268, 430, 30), STEEL, shade=('all', 1), line=2)
    with a.at(350, 246, 0.42, -15):
        objects.rubber_cup(a)
    red_ring(a, 350, 246, 58, 36)
    finger(a, 392, 236, 1.1)
    out.append(done(a, 'a_h17', 'the drinking fountain, the red rubber cup on the paving tapped'))

    # 18: baton + cup = plunger, to the fountain, the blue-tag key
    a = page()
    item(a, 's02_p04_jielibang', 105, 80, 70)
    plus(a, 160, 80)
    item(a, 's02_p03_xipan', 210, 80, 60)
    equals(a, 262, 80)
    item(a, 's02_p03_matongOK', 320, 80, 80)
    arrow(a, [(330, 130), (300, 180), (250, 196)])
    fountain(a, 190, 250, 1.3)
    arrow(a, [(290, 240), (360, 240)], w=4, head=10)
    item(a, 's02_p03_staffkey', 430, 220, 90)
    out.append(done(a, 'a_h18', 'baton plus cup makes the plunger, an arrow to the fountain, the blue-tag key'))

    # 19: the blue-tag key to the door with the mug sign
    a = page()
    item(a, 's02_p03_staffkey', 130, 140, 110)
    door(a, 370, 270, 110, 220, glass=False, keyhole=True)
    a.shape(rrect(345, 70, 50, 40, 6), PAPER, shade=None, line=2)
    objects.mug_pict(a, 368, 90, 0.75, color=PAPER, lw=2)
    arrow(a, [(190, 120), (270, 110), (336, 96)])
    red_ring(a, 370, 90, 36)
    out.append(done(a, 'a_h19', 'the blue-tag key, an arrow to the staff room door with the mug sign'))

    # 20: the whiteboard mugs and the tin's windows milk, honey, lemon
    a = page()
    a.shape(rrect(150, 18, 330, 104, 6), '#FFFFFF', shade=None, line=2.5)
    with a.at(100, 70, 0.5):
        a.shape(rrect(-40, -40, 80, 80, 10), BRICK, shade=None, line=3)
    a.line([(84, 60), (116, 60)], w=1.5, wob=0)
    for i, pic in enumerate((1, 3, 0)):
        mug(a, 232 + i * 100, 70, pic, 1.0)
    a.shape(rrect(170, 176, 320, 110, 12), BRICK, shade=('r', 0.3))
    a.shape(rect(170, 200, 320, 62), YELLOW, shade=None, line=2)
    for i, pic in enumerate((1, 3, 0)):
        with a.at(202 + i * 100, 199, 0.66):
            locks.tea_body(a, pic)
        arrow(a, [(234 + i * 100, 126), (234 + i * 100, 190)], w=4, head=10)
    out.append(done(a, 'a_h20', "the whiteboard's mugs (milk, honey, lemon) and the tea tin's windows set the same"))

    # 21: bottle + opener = cap 583, keypad, torch
    a = page()
    item(a, 's01_p02_pijiu', 90, 80, 80)
    plus(a, 130, 80)
    item(a, 's04_p02_qizi', 180, 80, 66)
    equals(a, 226, 80)
    with a.at(292, 84, 0.44):
        objects.cap_below(a)
    arrow(a, [(262, 140), (262, 200), (296, 222)])
    a.shape(rrect(300, 170, 150, 110, 8), BRICK, shade=('r', 0.3))
    digits_row(a, 375, 204, '583', fill='#3A1010', tc=(255, 90, 60))
    ok_key(a, 375, 252)
    arrow(a, [(450, 226), (470, 190)], w=4, head=10)
    item(a, 's01_p02_torch', 470, 130, 80)
    out.append(done(a, 'a_h21', 'the ginger beer opened with the fish opener, the cap showing 5 8 3, the vending keypad, the torch'))

    # 22: the torch on the dark bed, the four pots lit
    a = page()
    a.shape(rrect(150, 150, 350, 120, 10), WOOD, shade=('rb', 0.3))
    a.shape(rect(162, 160, 326, 40), '#3A2A22', shade=None, line=2)
    a.raw('<path d="M70 20 L110 20" stroke="none"/>')
    a.flat([(140, 62), (470, 100), (470, 205), (152, 84)], LAMP, op=0.5, slip=False)
    a.glow(325, 170, 180, 90, LAMP, 0.7)
    for i, k in enumerate((1, 3, 0, 2)):
        pot(a, k, 200 + i * 84, 196, 0.9)
    item(a, 's01_p02_torch', 110, 80, 90)
    arrow(a, [(100, 130), (120, 200), (170, 220)])
    out.append(done(a, 'a_h22', 'the torch, an arrow to the dark flower bed, the light on the four pots'))

    # 23: the seasons poster above the pots in order, two swap arrows
    a = page()
    for i, (k, bg) in enumerate(((0, LAMP), (1, '#BFD8E8'), (2, APRICOT), (3, '#FFFFFF'))):
        x = 100 + i * 100
        a.shape(rrect(x - 34, 20, 68, 90, 6), bg, shade=None, line=2)
        flower(a, k, x, 102, 0.9)
        badge(a, x + 28, 28, i + 1, 11)
        pot(a, k, x, 270, 0.9)
        arrow(a, [(x, 116), (x, 150)], w=3, head=8)
    for x0, x1 in ((100, 200), (300, 400)):
        a.line(arc((x0 + x1) / 2, 282, 50, 200, 340, 12), w=3.5, color=RED, smooth=True, wob=0.5)
    out.append(done(a, 'a_h23', 'the seasons poster (tulip, sunflower, chrysanthemum, snowdrop) above the four pots in that order, two swaps'))

    # 24: secateurs to the ivy, the gate behind
    a = page()
    item(a, 's02_p05_shears', 130, 130, 120)
    gate(a, 380, 270, 140, 180, ivy=True)
    arrow(a, [(200, 110), (270, 100), (320, 130)])
    out.append(done(a, 'a_h24', 'the secateurs, an arrow to the ivy over the gate'))

    # 25: both pages into the tray, the note 6 1 9 2
    a = page()
    item(a, 's00_p03_zuoyeOK_1', 100, 80, 80)
    item(a, 's00_p03_zuoyeOK_2', 200, 80, 80)
    badge(a, 80, 30, 1, 12)
    badge(a, 180, 30, 2, 12)
    tray(a, 190, 230, 1.5)
    arrow(a, [(100, 130), (130, 190), (160, 214)], w=4, head=10)
    arrow(a, [(200, 130), (210, 180), (206, 212)], w=4, head=10)
    arrow(a, [(280, 220), (340, 200)])
    note(a, 420, 170, 1.3)
    out.append(done(a, 'a_h25', 'the two homework pages into the tray, the sticky note with 6 1 9 2'))

    # 26: the note to the key box, the red-tag key
    a = page()
    note(a, 130, 150, 1.2)
    arrow(a, [(200, 150), (240, 150)])
    key_box_door(a, 320, 140, '6192', 1.2, col='#8893A6')
    arrow(a, [(392, 150), (424, 150)], w=4, head=10)
    item(a, 's04_p03_boxkey', 466, 150, 80)
    out.append(done(a, 'a_h26', 'the note, the key box set to 6 1 9 2, the red-tag key'))

    # 27: the red-tag key to the grey box on the post
    a = page()
    item(a, 's04_p03_boxkey', 130, 140, 110)
    a.shape(rect(300, 20, 140, 280), BRICK, shade=('r', 0.35))
    gate_box(a, 370, 150, open_=False, s=0.95)
    arrow(a, [(190, 110), (260, 100), (330, 140)])
    red_ring(a, 370, 150, 56, 86)
    out.append(done(a, 'a_h27', 'the red-tag key, an arrow to the grey box on the gate post'))

    # 28: the sticker's switches up, down, down, up, set on the staff room's plate
    a = page()
    a.shape(rrect(80, 70, 150, 110, 8), PAPER, shade=None, line=2.5)
    for i, up in enumerate((1, 0, 0, 1)):
        x = 104 + i * 34
        a.shape(rrect(x - 9, 96, 18, 50, 4), STEEL, shade=None, line=2)
        if up:
            arrow(a, [(x, 160), (x, 134)], w=3, head=7, smooth=False) if False else None
        a.shape(rrect(x - 6, 98 if up else 122, 12, 22, 3), PAPER, shade=None, line=1.8)
    a.line([(150, 150), (140, 166), (156, 166), (146, 182)], w=3, color=YELLOW, wob=0) if False else None
    a.shape([(156, 150), (146, 164), (154, 164), (148, 176), (162, 160), (154, 160), (160, 150)], YELLOW, shade=None, line=1.5, wob=0)
    arrow(a, [(240, 125), (290, 125)])
    a.shape(rrect(300, 50, 200, 150, 8), YELLOW, shade=('r', 0.3))
    for i, up in enumerate((1, 0, 0, 1)):
        x = 334 + i * 44
        line_switch(a, x, 125, bool(up), 0.95)
        if up:
            arrow(a, [(x, 272), (x, 216)], w=5, head=12, smooth=False)
        else:
            arrow(a, [(x, 212), (x, 268)], w=5, head=12, smooth=False)
    out.append(done(a, 'a_h28', "the sticker's four switches (up, down, down, up) and the staff room's switches set the same"))

    # 29: the gears: knob taps x1, -, x5, x4 and every arrow up (the whole answer)
    a = page()
    a.shape(rrect(70, 20, 430, 266, 12), YELLOW, shade=('rb', 0.3))
    for i, n in enumerate((1, 0, 5, 4)):
        x = 124 + i * 108
        gear_up(a, x, 84, 34)
        a.line([(x, 38), (x, 30)], w=3, color=RED, wob=0)
        knob(a, x, 180, 22)
        if n:
            count(a, x, 248, n, 30)
            finger(a, x + 6, 186, 0.7)
        else:
            a.line([(x - 12, 240), (x + 12, 240)], w=4, color=STEELD, wob=0)
    tick(a, 478, 46, 0.8)
    out.append(done(a, 'a_h29', 'the four knobs under the gears tapped once, not at all, five times and four times; all arrows up'))

    # 31: pull the chain three times (the whole answer)
    a = page()
    for x in range(90, 330, 34):
        a.line([(x, 20), (x, 290)], w=6, color=INK, wob=0)
        a.line([(x, 20), (x, 290)], w=2.5, color='#59647A', wob=0)
    chain(a, 90, 160, 330, 150, 11)
    chain(a, 330, 150, 410, 190, 5)
    finger(a, 430, 196, 1.2, 180) if False else None
    with a.at(430, 200, 1.1):
        a.shape([(-20, -20), (10, -26), (30, -10), (30, 16), (4, 26), (-20, 18)], '#F6C8A0', shade=('rb', 0.3), smooth=True)
        a.line([(-10, -10), (14, -10)], w=1.5, wob=0)
        a.line([(-10, 2), (14, 2)], w=1.5, wob=0)
    arrow(a, [(380, 240), (460, 260)])
    count(a, 400, 100, 3, 40)
    out.append(done(a, 'a_h31', 'the chain through the bars, pulled three times'))

    # 32: nudge and answer: the green button, the gate sliding aside
    a = page()
    gate_box(a, 150, 150, open_=True, s=1.5)
    red_ring(a, 150, 210, 40)
    gate(a, 380, 250, 130, 160)
    arrow(a, [(300, 60), (460, 60)])
    out.append(done(a, 'h_h32', 'the green button in the open gate box, a sliding-gate arrow'))
    a = page()
    gate_box(a, 150, 150, open_=True, s=1.5)
    finger(a, 152, 212, 1.3)
    a.shape(rect(250, 90, 240, 160), VIOLET, shade=None, line=2.5)
    a.glow(320, 140, 60, 50, LAMP, 0.6)
    gate(a, 440, 250, 80, 160)
    arrow(a, [(290, 60), (470, 60)])
    out.append(done(a, 'a_h32', 'a finger on the green button, the gate sliding open onto the lit lane'))

    return out


def pictures():
    return [('%s.svg' % n, t) for n, t in cards()]
