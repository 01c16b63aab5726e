"""Answer pictures (art/hint_images/a_*.svg, 520x300): washi cards with the solution drawn in the room's
objects, vermilion arrows and number badges, no words."""
import math
from kit import *
import items as it
import locks as lk
from minigames import river_picture, goldfish_top, FISH

W, H = 520, 300
ARROW = VERMILION


class Card(Pen):
    def __init__(self):
        Pen.__init__(self, 2.5, 1.6, 3.5)
        self.shape(rrect(2, 2, W - 4, H - 4, 20), WASHI, shade=False, lw=4)
        # a faint seigaiha band along the bottom, like the close-up frames
        self.open(clip=rrect(2, 2, W - 4, H - 4, 20))
        for x in range(0, W + 30, 30):
            for rr in (14, 9, 4):
                self.line('M%s %sA%s %s 0 0 1 %s %s' % (f(x - rr), H - 2, rr, rr, f(x + rr), H - 2), PAPER_SHADE, lw=1.5,
                          opacity=0.8)
        self.close()

    # ---- marks -------------------------------------------------------------------------------------------
    def arrow(self, x1, y1, x2, y2, bend=0.0, lw=6):
        """A vermilion arrow; bend > 0 curves it to the left of its direction."""
        mx, my = (x1 + x2) / 2, (y1 + y2) / 2
        dx, dy = x2 - x1, y2 - y1
        cx, cy = mx - dy * bend, my + dx * bend
        hl = 16
        ang = math.atan2(y2 - cy, x2 - cx)
        ex, ey = x2 - math.cos(ang) * hl * 0.6, y2 - math.sin(ang) * hl * 0.6
        self.line('M%s %sQ%s %s %s %s' % (f(x1), f(y1), f(cx), f(cy), f(ex), f(ey)), ARROW, lw=lw)
        pts = [(x2, y2), (x2 - hl * math.cos(ang - 0.5), y2 - hl * math.sin(ang - 0.5)),
               (x2 - hl * math.cos(ang + 0.5), y2 - hl * math.sin(ang + 0.5))]
        self.raw('<path d="%s" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (poly(pts), ARROW, ARROW))

    def num(self, x, y, n, r=14):
        self.shape(circle(x, y, r), ARROW, shade=False, lw=2.5)
        self.text(x, y + r * 0.42, str(n), r * 1.25, WASHI)

    def tap(self, x, y, r=16, hand=1.0):
        """Where to tap: a small hand pointing at the spot with two vermilion rings."""
        self.raw('<path d="%s" fill="none" stroke="%s" stroke-width="3"/>' % (circle(x, y, r * 0.55), ARROW))
        self.raw('<path d="%s" fill="none" stroke="%s" stroke-width="3" opacity="0.6"/>' % (circle(x, y, r), ARROW))
        self.open('translate(%s %s) scale(%s)' % (f(x + 2), f(y + 4), f(hand)))
        self.shape('M0 0C4 -2 8 2 7 8L6 14C12 12 22 14 24 20C26 28 22 36 14 40L2 40C-4 36 -8 28 -10 22'
                   'C-12 18 -8 14 -4 18L-2 20L-4 4C-4 1 -2 0 0 0Z', MOON, shade=False, lw=2.2 / hand)
        self.close()

    def embed(self, draw, cx, cy, size, rot=0):
        """An item or lock drawing (100x100 space) at a centre and size, with key lines for this card."""
        s = size / 100.0
        keep = (self.w, self.d, self.off)
        self.w, self.d, self.off = 2.4 / s, 1.5 / s, 3 / s
        self.open('translate(%s %s) rotate(%s) scale(%s) translate(-50 -50)' % (f(cx), f(cy), f(rot), f(s)))
        draw(self, 'p')
        self.close()
        self.w, self.d, self.off = keep

    def wheel(self, x, y, ch, tint=None, w=40, h=52):
        self.shape(rrect(x - w / 2 - 5, y - h / 2 - 5, w + 10, h + 10, 6), tint or BRASS, shade=False, lw=2.5)
        self.shape(rrect(x - w / 2, y - h / 2, w, h, 4), IRON, shade=False, lw=2)
        self.text(x, y + h * 0.26, ch, h * 0.62, WASHI)

    def write(self, n, comment):
        picture('hint_images/%s.svg' % n, W, H, comment, self.body(), self.defs_xml())


def burst_on(p, kind, cx, cy, r, colors, **kw):
    p.raw(burst(kind, cx, cy, r, colors, **kw))


BURST_OF_KNOB = [('peony', [STAR_RED, '#F27A6A']), ('chrysanthemum', [FW_GOLD, FW_GOLD]), ('willow', [FW_GOLD]),
                 ('star', ['#B597E6'])]


def dark_disc(p, cx, cy, r, knob):
    kind, colors = BURST_OF_KNOB[knob]
    p.shape(circle(cx, cy, r), AI, shade=False, lw=2.5)
    burst_on(p, kind, cx, cy - (r * 0.1 if kind == 'willow' else 0), r * 0.68, colors, dot=max(1.4, r * 0.07),
             lw=max(1, r * 0.04))


# ---- the pictures --------------------------------------------------------------------------------------

def a_1():
    p = Card()
    p.open('translate(0 36)')
    # the menu board: four cups, red, green, yellow, blue, with 3 1 4 2 dots
    p.shape(rrect(24, 40, 232, 150, 8), WOOD, lw=3)
    p.shape(rrect(34, 50, 212, 130, 5), WASHI, shade=False, lw=2.5)
    cups = [(FEST_RED, 3), ('#5FBF6A', 1), (FW_GOLD, 4), (HYDRANGEA, 2)]
    for i, (c, n) in enumerate(cups):
        x = 62 + i * 52
        p.shape('M%s 92A19 16 0 0 1 %s 92Z' % (f(x - 19), f(x + 19)), c, lw=2.2)
        p.shape('M%s 92H%sL%s 128H%sZ' % (f(x - 18), f(x + 18), f(x + 11), f(x - 11)), '#D6E8F5', shade=False, lw=2.2)
        for k in range(n):
            p.flat(circle(x - (n - 1) * 5 + k * 10, 150, 3.6), INK)
    p.arrow(262, 115, 302, 115)
    # the register's four wheels, tinted like the cups, set to 3 1 4 2
    p.shape(rrect(306, 60, 196, 116, 12), BRASS, lw=3)
    for i, (c, n) in enumerate(cups):
        p.wheel(335 + i * 46, 118, str(n), tint=c, w=32, h=46)
    p.close()
    p.write('a_1', 'the menu counts 3 1 4 2 dots under the red, green, yellow and blue cups; the register is set to 3142')


def a_3():
    p = Card()
    # the fridge door with its magnets, numbered by Hana
    p.shape(rrect(28, 26, 150, 248, 14), '#EFE6CF', lw=3)
    mags = [('lemon', FW_GOLD), ('peach', SAKURA), ('grape', VIOLET), ('melon', '#9DB46B')]
    for i, (nm, c) in enumerate(mags):
        y = 62 + i * 56
        fruit_icon(p, nm, 80, y, 20)
        p.text(132, y + 11, str(i + 1), 30, ARROW, family='DejaVu Sans')
    p.arrow(190, 150, 232, 150)
    # the child lock's buttons: peach, lemon, melon, grape, pressed 2 1 4 3
    p.shape(rrect(238, 104, 262, 96, 20), '#CFE3F5', lw=3)
    order = {'peach': 2, 'lemon': 1, 'melon': 4, 'grape': 3}
    for i, nm in enumerate(['peach', 'lemon', 'melon', 'grape']):
        x = 272 + i * 64
        p.shape(circle(x, 152, 24), MOON, shade=False, lw=2.5)
        fruit_icon(p, nm, x, 152, 14)
        p.num(x, 78, order[nm])
    p.write('a_3', 'the fridge magnets lemon 1, peach 2, grape 3, melon 4; the child lock pressed lemon, peach, grape, melon')


def fruit_icon(p, nm, x, y, r):
    if nm == 'lemon':
        p.shape(ellipse(x, y, r * 1.2, r * 0.85), FW_GOLD, lw=2.2)
        p.flat(ellipse(x - r * 0.3, y - r * 0.3, r * 0.35, r * 0.2), MOON, 0.7)
    elif nm == 'peach':
        p.shape('M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ' % (
            f(x), f(y + r), f(x - r * 1.3), f(y + r * 0.9), f(x - r * 1.1), f(y - r), f(x), f(y - r * 0.6),
            f(x + r * 1.1), f(y - r), f(x + r * 1.3), f(y + r * 0.9), f(x), f(y + r)), SAKURA, lw=2.2)
        p.shape('M%s %sQ%s %s %s %sQ%s %s %s %sZ' % (f(x), f(y - r * 0.6), f(x + r * 0.5), f(y - r * 1.3), f(x + r * 1.1),
                                                  f(y - r * 1.1), f(x + r * 0.8), f(y - r * 0.5), f(x), f(y - r * 0.6)),
                MATCHA, shade=False, lw=1.8)
    elif nm == 'grape':
        for dx, dy in ((-0.55, -0.5), (0, -0.5), (0.55, -0.5), (-0.3, 0.05), (0.3, 0.05), (0, 0.6)):
            p.shape(circle(x + dx * r, y + dy * r, r * 0.36), VIOLET, shade=False, lw=1.8)
        p.line('M%s %sL%s %s' % (f(x), f(y - r * 0.85), f(x + r * 0.3), f(y - r * 1.25)), WOOD, lw=2.4)
    else:  # melon
        p.shape(circle(x, y, r), '#9DB46B', lw=2.2)
        p.line('M%s %sQ%s %s %s %sM%s %sQ%s %s %s %s' % (f(x - r), f(y), f(x), f(y - r * 0.5), f(x + r), f(y),
                                                      f(x), f(y - r), f(x - r * 0.4), f(y), f(x), f(y + r)),
               '#E6EFC8', lw=1.6)


def scroll(p, x, y0, y1, bursts):
    p.shape(rrect(x - 34, y0 + 8, 68, y1 - y0 - 16, 3), WASHI, lw=2.5)
    p.shape(rrect(x - 40, y0, 80, 10, 4), DARK_WOOD, shade=False, lw=2.5)
    p.shape(rrect(x - 40, y1 - 10, 80, 10, 4), DARK_WOOD, shade=False, lw=2.5)
    step = (y1 - y0 - 30) / len(bursts)
    for i, k in enumerate(bursts):
        cy = y0 + 20 + step * (i + 0.5)
        p.shape(rrect(x - 28, cy - step / 2 + 3, 56, step - 6, 3), NIGHT, shade=False, lw=1.8)
        kind, colors = BURST_OF_KNOB[k]
        burst_on(p, kind, x, cy - (3 if kind == 'willow' else 0), step * 0.32, colors, dot=2, lw=1.4)
    return [y0 + 20 + step * (i + 0.5) for i in range(len(bursts))]


def a_4():
    p = Card()
    ys = scroll(p, 80, 24, 276, [2, 0, 3])
    for i, y in enumerate(ys):
        p.num(136, y, i + 1)
    # the tansu's three knobs: willow, peony, star
    p.shape(rrect(210, 92, 286, 116, 10), DARK_WOOD, lw=3)
    for i, k in enumerate([2, 0, 3]):
        x = 262 + i * 92
        p.embed(lambda q, _k, kk=k: lk.knob(q, kk), x, 150, 84)
        p.num(x, 62, i + 1)
    p.arrow(156, 150, 206, 150)
    p.write('a_4', 'the scroll top to bottom willow, peony, star; the chest knobs set willow, peony, star')


def a_5():
    p = Card()
    # the shed with its door slid open, the knife inside
    p.shape('M40 80L150 40L260 80V270H40Z', WOOD, lw=3)
    p.shape(rrect(70, 110, 160, 160, 3), '#2A1C18', shade=False, lw=3)
    p.embed(it.knife, 150, 200, 96)
    p.shape(rrect(222, 110, 80, 160, 3), '#A87452', lw=3)
    for x in (242, 262, 282):
        p.line('M%d 114V266' % x, DARK_WOOD, lw=1.6)
    p.arrow(296, 190, 360, 190)
    p.tap(280, 170)
    # x3 badge: three taps
    p.text(420, 208, '×3', 64, ARROW)
    p.write('a_5', 'tap the stuck shed door three times; the craft knife lies inside')


def beads(p, x, y0, step, colors, r=18):
    p.shape(rrect(x - 26, y0 - 30, 52, step * (len(colors) - 1) + 60, 14), DARK_WOOD, lw=2.5)
    for i, c in enumerate(colors):
        p.shape(circle(x, y0 + i * step, r), c, lw=2.5)
        p.flat(ellipse(x + r * 0.35, y0 + i * step - r * 0.4, r * 0.3, r * 0.2), MOON, 0.8)


def a_7():
    p = Card()
    p.embed(it.fan, 120, 140, 220)
    # the fan's order numbered under its fish: gold 1, black 2, red 3, white 4
    for i, x in enumerate(it.FAN_FISH_X):
        p.num(120 + (x - 50) * 2.2, 162, i + 1, 12)
    p.arrow(238, 150, 300, 150)
    # the latch: red, white, black, gold, top to bottom
    beads(p, 400, 54, 64, [FEST_RED, MOON, '#2A2428', FW_GOLD])
    for y, n in zip((54, 118, 182, 246), (3, 4, 2, 1)):
        p.num(460, y, n)
    p.write('a_7', 'the fan shows gold, black, red, white; tap the latch beads in that order: gold, black, red, white')


def a_10():
    p = Card()
    p.embed(it.pole, 52, 86, 86)
    p.text(106, 98, '+', 40, ARROW)
    p.embed(it.chime, 146, 86, 80)
    p.arrow(186, 86, 222, 86)
    p.embed(it.hook_pole, 270, 100, 120)
    # the top cupboard with its iron ring, the hook reaching it, the crank handle falling
    p.shape(rrect(352, 26, 150, 100, 6), '#C9A27A', lw=3)
    p.line('M427 30V122', DARK_WOOD, lw=2)
    p.shape(circle(470, 104, 9) + circle(470, 104, 4.5), IRON, shade=False, extra=' fill-rule="evenodd"')
    p.arrow(320, 54, 456, 100, bend=-0.25)
    p.embed(it.crank, 440, 222, 80, rot=30)
    p.line('M400 170L408 182M388 186L398 196M404 148L410 158', ARROW, lw=3)
    p.arrow(470, 134, 470, 178)
    p.write('a_10', 'laundry pole plus wind chime make a hook; pull the top cupboard open by its ring: the crank handle drops')


def gacha(p, x, y):
    p.shape(circle(x, y - 50, 46), '#D6E8F5', off=4)
    for dx, dy, c in ((-20, -40, FEST_RED), (4, -62, FW_GOLD), (22, -38, HYDRANGEA), (-6, -30, '#5FBF6A'), (-24, -64, SAKURA),
                      (18, -70, VIOLET)):
        p.shape(circle(x + dx, y + dy, 11), c, shade=False, lw=1.8)
    p.shape(rrect(x - 46, y - 8, 92, 110, 8), FEST_RED, lw=3)
    p.shape(rrect(x - 14, y + 8, 28, 20, 4), IRON, shade=False, lw=2)
    p.line('M%s %sH%s' % (f(x - 6), f(y + 18), f(x + 6)), MOON, lw=2.5)
    p.shape(rrect(x - 22, y + 56, 44, 34, 6), LACQUER, shade=False, lw=2.5)
    return (x, y + 18), (x, y + 73)


def a_11():
    p = Card()
    p.embed(it.token, 80, 110, 100)
    slot, tray = gacha(p, 260, 150)
    p.arrow(128, 120, slot[0] - 20, slot[1], bend=-0.2)
    p.arrow(306, 222, 366, 222)
    p.embed(it.capsule, 436, 160, 150)
    p.write('a_11', 'the goldfish token into the capsule machine slot; the capsule drops out with Hana\'s slip')


def a_12():
    p = Card()
    p.embed(it.tiny_key, 74, 120, 110)
    # the syrup fridge: four bottles, the red one padlocked away
    p.shape(rrect(170, 40, 190, 220, 12), MOON, lw=3)
    p.shape(rrect(184, 56, 162, 150, 6), '#CFE3F5', shade=False, lw=2.5)
    for i, c in enumerate([FEST_RED, '#5FBF6A', FW_GOLD, HYDRANGEA]):
        x = 208 + i * 38
        p.shape('M%s 110H%sV96H%sV110Q%s 116 %s 124V190H%sV124Q%s 116 %s 110Z' % (
            f(x - 6), f(x - 6), f(x + 6), f(x + 14), f(x + 14), f(x - 14), f(x - 14), f(x - 6)), c, shade=False, lw=2)
    p.shape(rrect(334, 124, 30, 28, 5), BRASS, shade=False, lw=2.5)
    p.line('M340 124V114Q349 104 358 114V124', INK, lw=3)
    it.strawberry(p, 349, 138, 0.9)
    p.arrow(124, 100, 330, 120, bend=-0.18)
    p.tap(349, 140, 14)
    p.arrow(372, 200, 412, 200)
    p.embed(it.syrup, 460, 170, 110)
    p.write('a_12', 'the strawberry key opens the syrup fridge padlock; take the red strawberry syrup')


def a_13():
    """Answer of the stair door (hint 14's row)."""
    p = Card()
    p.shape('M20 30L330 26L332 118L18 122Z', WASHI, lw=2.5)
    letters, nums = 'AHAN', '2143'
    for i in range(4):
        x = 58 + i * 78
        p.text(x, 80, letters[i], 44, INK)
        p.text(x, 110, nums[i], 22, ARROW)
    # the letters moved into the numbers' order
    target = {'1': 0, '2': 1, '3': 2, '4': 3}
    for i in range(4):
        t = target[nums[i]]
        p.arrow(58 + i * 78, 130, 58 + t * 78, 178, lw=4)
    out = 'HANA'
    for t in range(4):
        p.num(58 + t * 78 - 30, 206, t + 1, 11)
        p.text(58 + t * 78, 222, out[t], 44, INK)
    p.arrow(340, 200, 372, 200)
    p.shape(rrect(376, 160, 128, 84, 10), BRASS, lw=3)
    for i, ch in enumerate(out):
        p.wheel(395 + i * 30, 202, ch, w=24, h=44)
    p.write('a_13', 'Hana\'s slip A H A N numbered 2 1 4 3 reads H A N A in order; the stair door\'s wheels set to HANA')


def bridge_fish(p):
    # the red arched bridge over the pond, three goldfish resting under it
    p.flat(rrect(16, 150, 250, 126, 12), AI)
    for x in range(30, 260, 40):
        for rr in (12, 7):
            p.line('M%s 266A%s %s 0 0 1 %s 266' % (f(x - rr), rr, rr, f(x + rr)), MOON, lw=1.5, opacity=0.3)
    p.shape('M16 120Q141 40 266 120L266 138Q141 62 16 138Z', VERMILION, lw=3)
    for x in (50, 100, 182, 232):
        p.shape(rrect(x - 5, 96 if x in (50, 232) else 74, 10, 160 - (96 if x in (50, 232) else 74)), DARK_WOOD, shade=False, lw=2)
    fishes = [('#2A2428', '#4A4550', None), (FEST_RED, ORANGE, None),
              (MOON, '#F2B48C', [(-4, -4, 4.5, ORANGE), (6, 3, 4, LACQUER), (8, -5, 2.5, FEST_RED), (-6, 5, 3, LACQUER)])]
    for i, (b, fi, sp) in enumerate(fishes):
        it.goldfish_side(p, 66 + i * 76, 200, 1.35, b, fi, sp)


def a_14():
    """Answer of the water basin (hint 13's row)."""
    p = Card()
    bridge_fish(p)
    p.shape(rrect(296, 110, 206, 100, 10), WOOD, lw=3)
    for i, d in enumerate([3, 1, 2]):
        x = 332 + i * 67
        p.embed(lambda q, _k, dd=d: lk.fish_dial(q, dd), x, 160, 62)
        p.num(x, 80, i + 1, 12)
    for i in range(3):
        p.num(66 + i * 76, 244, i + 1, 12)
    p.arrow(262, 200, 300, 176)
    p.write('a_14', 'the fish under the bridge, left to right black, red, calico; the basin box dials set the same')


def a_15():
    p = Card()
    # rule: tap a group (selected), then tap a fish next to it: the whole group takes that colour
    def hexfish(x, y, k, sel=False, r=19):
        tile = STONE_LIGHT if sel else STONE
        p.shape(hexagon(x, y, r), tile, shade=False, lw=2)
        if sel:
            p.line(hexagon(x, y, r - 3), LANTERN, lw=3)
        nm, body, fin, eye = FISH[k]
        s = r * 2 / 115.0 * 0.95
        keep = (p.w, p.d)
        goldfish_top(p, body, fin, eye, tx=x - 50 * s, ty=y - 57.5 * s, s=s, lw=2 / s, dl=1.2 / s)
    r = 24
    dx, dy = math.sqrt(3) * r, 1.5 * r
    # before: a red pair selected beside a blue fish; 1 tap the group, 2 tap the blue fish
    for (i, j, k, s) in ((0, 0, 2, True), (1, 0, 2, True), (2, 0, 4, False), (0.5, 1, 0, False), (1.5, 1, 3, False)):
        hexfish(50 + i * dx, 70 + j * dy, k, s, r)
    p.tap(50, 70, 11, 0.7)
    p.num(22, 40, 1, 12)
    p.tap(50 + 2 * dx, 70, 11, 0.7)
    p.num(50 + 2 * dx + 28, 40, 2, 12)
    p.arrow(168, 130, 204, 130)
    # after: the pair has turned blue, one move used
    for (i, j, k) in ((0, 0, 4), (1, 0, 4), (2, 0, 4), (0.5, 1, 0), (1.5, 1, 3)):
        hexfish(232 + i * dx, 70 + j * dy, k, False, r)
    # the goal: the whole lid red, within the eight move dots
    p.arrow(380, 80, 400, 150, bend=-0.2)
    rr = 15
    for row in range(4):
        for col in range(5 - (row % 2)):
            hexfish(366 + col * math.sqrt(3) * rr + (math.sqrt(3) * rr / 2 if row % 2 else 0), 172 + row * 1.5 * rr, 2, r=rr)
    for i in range(8):
        p.shape(circle(60 + i * 26, 250, 8), LANTERN, shade=False, lw=1.8)
    p.shape(circle(60 + 7 * 26, 250, 8), NIGHT, shade=False, lw=2.5)
    p.write('a_15', 'tap a group of goldfish, then a fish beside it: the whole group takes its colour; make every fish red')


def poster(p, x, y, w, h, fruits):
    p.shape(rrect(x, y, w, h, 4), '#FBE3EA', lw=2.5)
    n = len(fruits)
    for i, fr in enumerate(fruits):
        cx = x + w * (i + 0.5) / n
        grid = lk.PIXEL_FRUIT[fr]
        cell = min(w / n, h) * 0.08
        for r, row in enumerate(grid):
            for c, ch in enumerate(row):
                if ch != '.':
                    p.flat(rrect(cx - cell * 5 + c * cell, y + h / 2 - cell * 5 + r * cell, cell + 0.1, cell + 0.1),
                           lk.PIXEL_COLORS[ch])
    return [x + w * (i + 0.5) / n for i in range(n)]


def a_18():
    p = Card()
    xs = poster(p, 70, 22, 380, 104, ['watermelon', 'cherry', 'banana', 'grape'])
    for i, x in enumerate(xs):
        p.num(x - 40, 40, i + 1, 12)
    p.shape(rrect(56, 172, 408, 108, 12), '#D6E8F5', lw=3)
    for i, (x, d) in enumerate(zip(xs, [2, 3, 0, 1])):
        p.embed(lambda q, _k, dd=d: lk.fruit_dial(q, dd), x, 226, 88)
        p.arrow(x, 132, x, 172, lw=5)
    p.write('a_18', 'the poster\'s fruits left to right watermelon, cherry, banana, grape; the game case dials set the same')


def a_19():
    p = Card()
    # the bamboo basket: corn, eggplant, watermelon
    p.shape('M30 120H250L232 200H48Z', BAMBOO, lw=3)
    for x in range(56, 240, 22):
        p.line('M%d 124L%d 196' % (x, x - 4), shade_of(BAMBOO), lw=1.6)
    for i, d in enumerate([1, 2, 3]):
        p.open('translate(%s 58) scale(0.85)' % f(48 + i * 70))
        keep = (p.w, p.d)
        p.w, p.d = 2.5 / 0.85, 1.6 / 0.85
        lk.VEGETABLES[d][1](p)
        p.w, p.d = keep
        p.close()
        p.num(90 + i * 70, 232, i + 1, 12)
    p.arrow(264, 150, 300, 150)
    p.shape(rrect(304, 100, 198, 100, 10), '#E9F2F8', lw=3)
    for i, d in enumerate([1, 2, 3]):
        x = 338 + i * 65
        p.embed(lambda q, _k, dd=d: lk.veg_dial(q, dd), x, 150, 60)
        p.num(x, 76, i + 1, 12)
    p.write('a_19', 'the basket left to right corn, eggplant, watermelon; the freezer dials set the same')


def view_quarters(p, cx, cy, r, order, gap=0):
    """The telescope's round view; order[j] = which quarter is drawn in place j (0 TL, 1 TR, 2 BL, 3 BR)."""
    offs = [(-1, -1), (1, -1), (-1, 1), (1, 1)]
    for place, q in enumerate(order):
        ox, oy = offs[place]
        qx, qy = offs[q]
        clip = 'M%s %sL%s %sA%s %s 0 0 %d %s %sZ' % (
            f(cx), f(cy), f(cx + qx * r), f(cy), f(r), f(r), 1 if qx * qy > 0 else 0, f(cx), f(cy + qy * r))
        # quarter q lives at offset (qx, qy); place it at (ox, oy): shift by r along each axis that differs
        sx = 0 if ox == qx else ox * r
        sy = 0 if oy == qy else oy * r
        p.open('translate(%s %s)' % (f(sx + ox * gap), f(sy + oy * gap)))
        p.open(clip=clip)
        river_view(p, cx, cy, r)
        p.close()
        p.line(clip, INK, lw=2.5)
        p.close()


def river_view(p, cx, cy, r):
    p.flat(rrect(cx - r, cy - r, 2 * r, r * 1.05, 0), NIGHT)
    p.flat(rrect(cx - r, cy + r * 0.05, 2 * r, r * 0.95, 0), AI)
    p.raw(burst('ring', cx - r * 0.45, cy - r * 0.5, r * 0.22, [STAR_GOLD], dot=1.6, n=12))
    p.raw(burst('peony', cx + r * 0.45, cy - r * 0.45, r * 0.22, [STAR_RED], dot=1.6))
    p.line('M%s %sH%s' % (f(cx - r), f(cy + r * 0.05), f(cx + r)), INK, lw=2)
    for i in range(5):
        x = cx - r * 0.8 + i * r * 0.4
        p.flat(circle(x, cy + r * 0.15, 2.5), LANTERN)
    # the barge with four flags, two in each bottom quarter
    p.shape('M%s %sH%sL%s %sH%sZ' % (f(cx - r * 0.8), f(cy + r * 0.55), f(cx + r * 0.8), f(cx + r * 0.65), f(cy + r * 0.75),
                                     f(cx - r * 0.65)), DARK_WOOD, shade=False, lw=2)
    for i, k in enumerate([2, 3, 0, 1]):
        x = cx - r * 0.6 + i * r * 0.4
        p.line('M%s %sV%s' % (f(x), f(cy + r * 0.55), f(cy + r * 0.22)), INK, lw=1.8)
        p.shape(rrect(x, cy + r * 0.22, r * 0.2, r * 0.17, 1), WASHI, shade=False, lw=1.5)
        kind, colors = BURST_OF_KNOB[k]
        p.raw(burst(kind, x + r * 0.1, cy + r * 0.305 - (1 if kind == 'willow' else 0), r * 0.06,
                    [mix(c, INK, 0.25) for c in colors], dot=0.9, lw=0.7, n=7 if kind != 'peony' else None))


def a_21():
    p = Card()
    # the jumbled view as it starts: places TL, TR, BL, BR show quarters 3, 2, 0, 1
    view_quarters(p, 126, 148, 84, [3, 2, 0, 1], gap=5)
    # the three swaps: the left pair, the right pair, then the bottom pair (the tiles have moved by then)
    p.line('M50 112Q28 154 50 196', ARROW, lw=4)
    p.num(30, 154, 1, 12)
    p.line('M202 112Q224 154 202 196', ARROW, lw=4)
    p.num(222, 154, 2, 12)
    p.line('M86 258Q126 274 166 258', ARROW, lw=4)
    p.num(126, 272, 3, 12)
    p.arrow(240, 154, 286, 154)
    view_quarters(p, 400, 154, 104, [0, 1, 2, 3])
    p.write('a_21', 'swap the telescope\'s quarters: the left pair, the right pair, then the bottom pair, until the river view is whole')


def a_26():
    p = Card()
    body, defs = river_picture()
    body = body.replace('id="c', 'id="rp').replace('url(#c', 'url(#rp')
    defs = defs.replace('id="c', 'id="rp').replace('url(#c', 'url(#rp')
    p.defs.append(defs)
    # a jumbled three by three on the left, the finished picture on the right
    s = 150 / 795.0
    order = [(2, 0), (0, 2), (1, 1), (2, 2), (0, 0), (1, 2), (0, 1), (2, 1), (1, 0)]
    for i, (c, r) in enumerate(order):
        gx, gy = i % 3, i // 3
        cid = p.uid()
        p.defs.append('<clipPath id="%s"><rect x="%d" y="%d" width="265" height="265"/></clipPath>' % (cid, c * 265, r * 265))
        p.raw('<g transform="translate(%s %s) scale(%s) translate(%d %d)"><g clip-path="url(#%s)">%s</g></g>' % (
            f(30 + gx * 50), f(75 + gy * 50), f(s), -c * 265, -r * 265, cid, body))
        p.raw('<rect x="%s" y="%s" width="50" height="50" fill="none" stroke="%s" stroke-width="2"/>' % (f(30 + gx * 50), f(75 + gy * 50), WASHI))
    p.raw('<rect x="30" y="75" width="150" height="150" fill="none" stroke="%s" stroke-width="3"/>' % INK)
    p.tap(130, 125, 12)
    p.arrow(124, 120, 80, 175, bend=0.3, lw=4)
    p.arrow(196, 150, 246, 150)
    s2 = 236 / 795.0
    p.shape(rrect(256, 22, 256, 256, 8), DARK_WOOD, shade=False, lw=3)
    p.raw('<g transform="translate(266 32) scale(%s)">%s</g>' % (f(s2), body))
    p.raw('<rect x="266" y="32" width="236" height="236" fill="none" stroke="%s" stroke-width="2.5"/>' % INK)
    p.write('a_26', 'drag the nine pieces until the picture is whole: the firework over the river and the bridge')


def door(p, x, y, w, h, fill=WOOD):
    p.shape(rrect(x, y, w, h, 4), fill, lw=3)
    for i in range(1, 4):
        p.line('M%s %sV%s' % (f(x + w * i / 4), f(y + 4), f(y + h - 4)), DARK_WOOD, lw=1.6)
    p.shape(rrect(x + w * 0.72, y + h * 0.48, 14, 22, 3), IRON, shade=False, lw=2)


def a_27():
    p = Card()
    p.embed(it.iron_key, 110, 140, 150)
    p.arrow(190, 130, 300, 150, bend=-0.15)
    door(p, 310, 34, 170, 236, '#7A4E33')
    p.shape('M300 34L395 10L490 34Z', DARK_WOOD, shade=False, lw=3)
    p.tap(442, 160)
    p.write('a_27', 'the iron key opens the workshop door in the garden')


def shells(p, x0, y, step, knobs):
    p.shape(rrect(x0 - 40, y + 40, step * len(knobs) + 20, 12, 3), WOOD, shade=False, lw=2.5)
    xs = []
    for i, k in enumerate(knobs):
        x = x0 + i * step
        p.shape(circle(x, y, 40), '#8A3A2A', lw=2.5)
        p.line('M%s %sQ%s %s %s %s' % (f(x), f(y - 40), f(x + 8), f(y - 52), f(x + 14), f(y - 48)), WOOD, lw=2.5)
        p.shape(rrect(x - 24, y - 16, 48, 36, 3), WASHI, shade=False, lw=2)
        kind, colors = BURST_OF_KNOB[k]
        p.raw(burst(kind, x, y + 1 - (2 if kind == 'willow' else 0), 13, [mix(c, INK, 0.15) for c in colors], dot=1.5, lw=1.1,
                    n=10 if kind == 'chrysanthemum' else None))
        xs.append(x)
    return xs


def a_29():
    p = Card()
    xs = shells(p, 110, 76, 100, [1, 2, 0, 3])
    p.shape(rrect(50, 168, 420, 112, 10), DARK_WOOD, lw=3)
    for i, (x, k) in enumerate(zip(xs, [1, 2, 0, 3])):
        p.embed(lambda q, _k, kk=k: lk.knob(q, kk), x, 224, 86)
        p.num(x + 44, 36, i + 1, 12)
        p.arrow(x, 130, x, 170, lw=5)
    p.write('a_29', 'the shells\' labels left to right chrysanthemum, willow, peony, star; the cabinet knobs set the same')


LETTERS = ['KSMOE', 'ULNTP', 'GIWEO', 'AYDCU', 'BHRFN']  # a jumble; S r1c2, T r2c4, A r4c1, R r5c3 (rows from the top)
STAR_CELLS = [(0, 1), (1, 3), (3, 0), (4, 2)]


def letter_board(p, x, y, cell, stencil=True, lit=True):
    p.shape(rrect(x - 8, y - 8, cell * 5 + 16, cell * 5 + 16, 6), WOOD, lw=3)
    for r in range(5):
        for c in range(5):
            p.shape(rrect(x + c * cell + 2, y + r * cell + 2, cell - 4, cell - 4, 3), WASHI, shade=False, lw=1.5)
            p.text(x + c * cell + cell / 2, y + r * cell + cell * 0.7, LETTERS[r][c], cell * 0.55, INK)
    if stencil:
        d = rrect(x - 4, y - 4, cell * 5 + 8, cell * 5 + 8, 2) + ''.join(
            rrect(x + c * cell + 1, y + r * cell + 1, cell - 2, cell - 2) for r, c in STAR_CELLS)
        p.raw('<path d="%s" fill="%s" fill-rule="evenodd" opacity="0.96" stroke="%s" stroke-width="2.5"/>' % (d, WASHI, INK))
        for i in range(6):
            p.line('M%s %sH%s' % (f(x), f(y + i * cell), f(x + cell * 5)), DUSK, lw=1, opacity=0.5)
            p.line('M%s %sV%s' % (f(x + i * cell), f(y), f(y + cell * 5)), DUSK, lw=1, opacity=0.5)
        if lit:
            for r, c in STAR_CELLS:
                p.raw('<path d="%s" fill="none" stroke="%s" stroke-width="3"/>' % (rrect(x + c * cell + 1, y + r * cell + 1, cell - 2, cell - 2), LANTERN))


def a_31():
    p = Card()
    p.embed(it.stencil, 70, 110, 110)
    p.arrow(118, 120, 160, 140)
    letter_board(p, 176, 36, 44)
    p.arrow(420, 150, 444, 150, lw=5)
    for i, (ch, (r, c)) in enumerate(zip('STAR', STAR_CELLS)):
        p.shape(rrect(452, 46 + i * 54, 46, 46, 4), WASHI, shade=False, lw=2)
        p.text(475, 80 + i * 54, ch, 30, INK)
    p.write('a_31', 'the stencil laid on the shop\'s letter board shows S, T, A, R through its windows')


def desk_drawer(p, x, y, w, h, letters, open_=False):
    p.shape(rrect(x, y, w, h, 6), '#5A3A2A', lw=3)
    p.shape(rrect(x + 20, y + 20, w - 40, 64, 8), BRASS, shade=False, lw=2.5)
    for i, ch in enumerate(letters):
        p.wheel(x + w / 2 - 66 + i * 44, y + 52, ch, w=32, h=44)
    if open_:
        p.shape('M%s %sH%sL%s %sH%sZ' % (f(x + 10), f(y + h), f(x + w - 10), f(x + w + 16), f(y + h + 56), f(x - 16)),
                '#7A4E33', lw=3)
        p.shape('M%s %sH%sL%s %sH%sZ' % (f(x + 22), f(y + h + 6), f(x + w - 22), f(x + w - 4), f(y + h + 46), f(x + 4)),
                '#2A1C18', shade=False, lw=2)


def a_32():
    p = Card()
    desk_drawer(p, 60, 40, 250, 130, 'STAR', open_=True)
    p.embed(it.silver_key, 190, 200, 70)
    p.arrow(330, 190, 380, 160, bend=0.2)
    p.embed(it.silver_key, 440, 130, 130)
    p.write('a_32', 'the desk drawer\'s wheels set to STAR; the drawer opens on the silver key')


def a_h32():
    p = Card()
    letter_board(p, 40, 44, 42)
    desk_drawer(p, 300, 70, 200, 110, '    ')
    p.text(400, 250, '?', 80, ARROW)
    p.arrow(270, 150, 296, 130, lw=5)
    p.write('a_h32', 'the stencil on the letter board beside the desk drawer\'s four blank wheels: which word?')


def a_33():
    p = Card()
    p.embed(it.silver_key, 80, 130, 130)
    p.arrow(136, 120, 200, 140, bend=-0.2)
    # Hana's window, open onto the roof platform and the night
    p.shape(rrect(210, 30, 150, 240, 6), '#F2D7DE', lw=3)
    p.shape(rrect(226, 46, 118, 208, 4), NIGHT, shade=False, lw=2.5)
    p.raw(burst('ring', 290, 100, 22, [STAR_GOLD], dot=2))
    for x in range(232, 344, 16):
        p.line('M%d 210V250' % x, TATAMI, lw=5)
    p.line('M226 210H344', WOOD, lw=3)
    p.tap(320, 160)
    p.arrow(372, 200, 430, 200)
    # the platform: boards and the railing
    p.shape('M436 170H500V260H436Z', WOOD, lw=3)
    for y in (190, 210, 230):
        p.line('M438 %dH498' % y, DARK_WOOD, lw=1.6)
    p.line('M436 150H500M446 150V170M468 150V170M490 150V170', WOOD, lw=4)
    p.write('a_33', 'the silver key opens Hana\'s window: climb out onto the roof platform')


def a_34():
    p = Card()
    # the TV's score page: a crown and 5826
    p.shape(rrect(30, 40, 210, 150, 12), IRON, lw=3)
    p.shape(rrect(44, 54, 182, 122, 6), '#9DB46B', shade=False, lw=2.5)
    p.shape(poly([(100, 92), (108, 72), (122, 86), (135, 66), (148, 86), (162, 72), (170, 92)]), FW_GOLD, shade=False, lw=2)
    p.text(135, 148, '5826', 44, INK, family='DejaVu Sans Mono')
    p.shape(rrect(100, 196, 70, 16, 4), '#5A3A2A', shade=False, lw=2.5)
    p.arrow(252, 120, 296, 140)
    # the treasure tin with its four wheels
    p.shape(ellipse(404, 110, 96, 30), HYDRANGEA, lw=3)
    p.shape('M308 110V210Q404 250 500 210V110Q404 150 308 110Z', HYDRANGEA, lw=3)
    for x, y, c in ((326, 132, SAKURA), (488, 136, FW_GOLD), (330, 226, '#5FBF6A'), (480, 224, SAKURA)):
        p.shape(circle(x, y, 7), c, shade=False, lw=1.5)
    p.shape(rrect(330, 150, 148, 64, 8), BRASS, shade=False, lw=2.5)
    for i, ch in enumerate('5826'):
        p.wheel(353 + i * 34, 182, ch, w=26, h=44)
    p.write('a_34', 'Hana\'s best score on the TV, 5826, set on the treasure tin\'s wheels')


def shrine(p, x, y, open_, s=1.0):
    p.open('translate(%s %s) scale(%s) translate(%s %s)' % (f(x), f(y), f(s), f(-x), f(-y)))
    _shrine(p, x, y, open_)
    p.close()


def _shrine(p, x, y, open_):
    p.shape(rrect(x - 90, y + 150, 180, 26, 3), STONE_LIGHT, lw=3)
    p.shape(rrect(x - 70, y + 30, 140, 122, 3), VERMILION, lw=3)
    p.shape('M%s %sL%s %sL%s %sZ' % (f(x - 100), f(y + 36), f(x), f(y - 20), f(x + 100), f(y + 36)), DARK_WOOD, lw=3)
    p.shape(rrect(x - 5, y + 14, 10, 16, 2), WOOD, shade=False, lw=2)
    if open_:
        p.shape(rrect(x - 56, y + 44, 112, 104, 2), '#2A1C18', shade=False, lw=2.5)
        # the white stone fox, the key in its jaws
        p.shape('M%s %sL%s %sL%s %sQ%s %s %s %sL%s %sL%s %sQ%s %s %s %sZ' % (
            f(x - 22), f(y + 140), f(x - 22), f(y + 80), f(x - 18), f(y + 58), f(x), f(y + 62), f(x + 18), f(y + 58),
            f(x + 22), f(y + 80), f(x + 22), f(y + 140), f(x), f(y + 146), f(x - 22), f(y + 140)), MOON, lw=2.5)
        p.flat(circle(x - 8, y + 80, 2.2), VERMILION)
        p.flat(circle(x + 8, y + 80, 2.2), VERMILION)
        p.shape(rrect(x - 24, y + 92, 48, 6, 2), '#2E3038', shade=False, lw=1.5)
    else:
        p.line('M%s %sV%s' % (f(x), f(y + 30), f(y + 152)), INK, lw=3)
        for dx in (-35, 35):
            p.line('M%s %sV%s' % (f(x + dx), f(y + 40), f(y + 140)), mix(VERMILION, INK, 0.3), lw=1.6)


def a_35():
    p = Card()
    p.embed(it.fox_mask, 80, 130, 120)
    p.arrow(140, 110, 200, 70, bend=-0.1)
    shrine(p, 264, 60, False, 0.78)
    p.embed(it.fox_mask, 264, 60 + 0.78 * 0, 36)
    p.arrow(344, 150, 376, 150, lw=5)
    shrine(p, 440, 60, True, 0.78)
    p.embed(it.fox_mask, 440, 60, 36)
    p.write('a_35', 'hang the fox mask on the shrine\'s peg: the shrine\'s doors open')


def a_36():
    p = Card()
    # the picture's rings, centre out red, gold, green, blue, violet
    p.shape(rrect(24, 30, 176, 176, 6), NIGHT, lw=3)
    ring_colors = [STAR_RED, STAR_GOLD, STAR_GREEN, STAR_BLUE, STAR_VIOLET]
    p.raw(burst('chrysanthemum', 112, 118, 80, ring_colors, dot=3.2, lw=2, rot=4))
    p.arrow(206, 120, 238, 120, lw=5)
    # the five books: blue, red, violet, gold, green, pulled red 1, gold 2, green 3, blue 4, violet 5
    books = [(STAR_BLUE, 4), (STAR_RED, 1), (STAR_VIOLET, 5), (STAR_GOLD, 2), (STAR_GREEN, 3)]
    p.shape(rrect(246, 208, 256, 16, 3), WOOD, shade=False, lw=2.5)
    for i, (c, n) in enumerate(books):
        x = 262 + i * 50
        p.shape(rrect(x - 18, 80, 36, 128, 4), c, lw=2.5)
        p.line('M%s 100H%s M%s 188H%s' % (f(x - 18), f(x + 18), f(x - 18), f(x + 18)), mix(c, INK, 0.35), lw=2)
        p.num(x, 54, n, 14)
    for i in range(5):
        p.num(36 + i * 38, 258, i + 1, 12)
        p.shape(circle(54 + i * 38, 258, 6), ring_colors[i], shade=False, lw=1.5)
    p.write('a_36', 'the firework picture\'s rings, centre out red, gold, green, blue, violet; pull the books in that order')


def a_42():
    p = Card()
    # the card's five glyphs, each looked up on the chart, give the stars' order
    kinds = ['triangle', 'circle', 'wave', 'diamond', 'cross']
    color_of = {'circle': STAR_RED, 'triangle': STAR_GOLD, 'wave': STAR_BLUE, 'cross': STAR_GREEN, 'diamond': STAR_VIOLET}
    p.shape(rrect(24, 24, 300, 70, 6), WASHI, lw=2.5)
    for i, k in enumerate(kinds):
        x = 54 + i * 60
        it.glyph(p, k, x, 58, 14, INK, lw=4)
        p.arrow(x, 98, x, 130, lw=4)
        p.shape(poly(star_pts(x, 152, 20, 9)), color_of[k], shade=False, lw=2.5)
        p.num(x + 22, 128, i + 1, 11)
    p.arrow(334, 60, 372, 60, lw=5)
    # the door, slid open onto the lantern-lit lane
    p.shape(rrect(382, 20, 120, 160, 4), '#C9DAEC', lw=3)
    p.shape(rrect(420, 26, 76, 148, 3), NIGHT, shade=False, lw=2.5)
    p.raw(burst('chrysanthemum', 458, 74, 26, [STAR_RED, STAR_GOLD, STAR_GREEN], dot=1.8, lw=1.2))
    for x in (430, 470):
        p.flat(circle(x, 150, 5), LANTERN)
    # the door's star lock in its own order, numbered: red 2, gold 1, green 5, blue 3, violet 4
    p.shape(rrect(40, 196, 440, 84, 12), BRASS, lw=3)
    for i, (c, n) in enumerate(((STAR_RED, 2), (STAR_GOLD, 1), (STAR_GREEN, 5), (STAR_BLUE, 3), (STAR_VIOLET, 4))):
        x = 88 + i * 86
        p.shape(poly(star_pts(x, 240, 26, 11)), c, lw=2.5)
        p.num(x + 30, 216, n, 12)
    p.write('a_42', 'the recipe card\'s glyphs read through the chart: gold, red, blue, violet, green; tap the door\'s stars in that order')


def run():
    for fn in (a_1, a_3, a_4, a_5, a_7, a_10, a_11, a_12, a_13, a_14, a_15, a_18, a_19, a_21, a_26, a_27, a_29, a_31,
               a_32, a_h32, a_33, a_34, a_35, a_36, a_42):
        fn()
