"""The answer cards (520x300): a paper postcard with a perforated edge, the room objects simplified in the
episode's print, coral arrows and numbers with a marine register shadow, no words (only the digits and
letters of the puzzles, "xN" counts). Items appear as their bar stickers."""
import math
from kit import *
import objects as ob
import locks

W, H = 520, 300


class Card:
    def __init__(self):
        reset_ids()
        self.defs = [grain_filter('grain', 0, 0, W, H, seed=5),
                     sticker_filter('st', 0, 0, W, H, 3, 3.5, 2, shadow=(-5, 6))]
        self.p = Pen(1.0, defs=self.defs)
        self.o = []

    def add(self, *s):
        self.o.extend(s)

    def pen(self, s):
        return Pen(s, defs=self.defs)

    # ---- pieces
    def item(self, name, cx, cy, size, rot=None):
        bbox, turn, draw = ob.OBJECTS[name]
        turn = turn if rot is None else rot
        x0, y0, x1, y1 = bbox
        bx, by = (x0 + x1) / 2, (y0 + y1) / 2
        pts = rot_pts([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], bx, by, turn)
        bw = max(q[0] for q in pts) - min(q[0] for q in pts)
        bh = max(q[1] for q in pts) - min(q[1] for q in pts)
        s = size / max(bw, bh)
        q = self.pen(s)
        self.add('<g filter="url(#st)"><g transform="translate(%s %s) scale(%s) rotate(%s) translate(%s %s)">%s</g></g>'
                 % (f(cx), f(cy), f(s), f(turn), f(-bx), f(-by), draw(q)))

    def art(self, body):
        """Scene pieces: printed with the grain, casting the hard shadow down-left."""
        cid = uid('a')
        self.add('<g id="%s" filter="url(#grain)">%s</g>' % (cid, body))

    def shadow(self, d):
        self.add('<path d="%s" fill="%s" opacity="0.28" transform="translate(-10 12)"/>' % (d, MARINE))

    def _reg2(self, body):
        self.add('<g transform="translate(2 -2)">%s</g>' % body.replace(CORAL, MARINE).replace(PAPER, MARINE), body)

    def arrow(self, x1, y1, x2, y2, bend=0.0, w=8):
        mx, my = (x1 + x2) / 2, (y1 + y2) / 2
        dx, dy = x2 - x1, y2 - y1
        cx, cy = mx - dy * bend, my + dx * bend
        ex, ey = x2 - cx, y2 - cy
        el = math.hypot(ex, ey) or 1
        ux, uy = ex / el, ey / el
        hl = w * 2.2
        bx, by = x2 - ux * hl, y2 - uy * hl
        d = 'M%s %s Q%s %s %s %s' % (f(x1), f(y1), f(cx), f(cy), f(bx), f(by))
        head = poly([(x2, y2), (bx - uy * w * 1.5, by + ux * w * 1.5), (bx + uy * w * 1.5, by - ux * w * 1.5)])
        body = ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (d, CORAL, f(w)) +
                '<path d="%s" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % (head, CORAL, CORAL))
        self._reg2(body)

    def turn_arrow(self, cx, cy, r, a0=-150, a1=-30, w=6):
        pts = [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / 10)), cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / 10)))
               for i in range(11)]
        x2, y2 = pts[-1]
        a = math.radians(a1)
        tx, ty = -math.sin(a), math.cos(a)
        if a1 < a0:
            tx, ty = -tx, -ty
        hl = w * 2
        head = poly([(x2 + tx * hl, y2 + ty * hl), (x2 - ty * w * 1.4, y2 + tx * w * 1.4), (x2 + ty * w * 1.4, y2 - tx * w * 1.4)])
        body = ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (smooth(pts, close=False), CORAL, f(w)) +
                '<path d="%s" fill="%s"/>' % (head, CORAL))
        self._reg2(body)

    def num(self, x, y, s, size=40, c=CORAL):
        t = ('<text x="%s" y="%s" font-family="URW Gothic, DejaVu Sans" font-weight="bold" font-size="%s" fill="%s" '
             'text-anchor="middle" stroke="%s" stroke-width="3" stroke-linejoin="round" paint-order="stroke">%s</text>'
             % (f(x), f(y + size * 0.36), f(size), c, PAPER, s))
        self.add('<g transform="translate(2 -2)">%s</g>' % t.replace('fill="%s"' % c, 'fill="%s"' % MARINE)
                 .replace('stroke="%s"' % PAPER, 'stroke="%s"' % MARINE), t)

    def badge(self, x, y, s, r=15, size=20):
        self.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(x + 2), f(y - 2), f(r), MARINE),
                 '<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(x), f(y), f(r), CORAL),
                 '<text x="%s" y="%s" font-family="URW Gothic, DejaVu Sans" font-weight="bold" font-size="%s" fill="%s" '
                 'text-anchor="middle">%s</text>' % (f(x), f(y + size * 0.36), f(size), PAPER, s))

    def tap(self, x, y, r=14):
        """Where to tap: a fingertip on the spot, two coral ripples."""
        for rr in (r * 0.8, r * 1.3):
            d = 'M%s %s A%s %s 0 0 1 %s %s' % (f(x - rr * 0.95), f(y + rr * 0.3), f(rr), f(rr), f(x + rr * 0.3), f(y - rr * 0.95))
            self._reg2('<path d="%s" fill="none" stroke="%s" stroke-width="3.5" stroke-linecap="round"/>' % (d, CORAL))
        k = r / 14.0
        finger = rect(-6 * k, -2 * k, 12 * k, 36 * k, 6 * k)
        fist = rect(-8 * k, 24 * k, 26 * k, 26 * k, 9 * k)
        self.add('<g transform="translate(%s %s) rotate(-30)">%s%s%s</g>' % (
            f(x), f(y), '<path d="%s" fill="%s" opacity="0.28" transform="translate(-6 7)"/>' % (fist + finger, MARINE),
            '<path d="%s" fill="%s" stroke="%s" stroke-width="2.5"/>' % (fist, PAPER, MARINE),
            '<path d="%s" fill="%s" stroke="%s" stroke-width="2.5"/>' % (finger, PAPER, MARINE)))

    def svg(self, comment):
        perf = ''.join('<circle cx="%s" cy="%s" r="3" fill="%s"/>' % (f(x), f(y), SAND)
                       for x, y in [(14 + 14 * i, 12) for i in range(35)] + [(14 + 14 * i, 288) for i in range(35)] +
                       [(12, 26 + 14 * i) for i in range(18)] + [(508, 26 + 14 * i) for i in range(18)])
        card = ('<rect x="1" y="1" width="518" height="298" rx="20" fill="%s" stroke="%s" stroke-width="1"/>' % (PAPER, SANDSH) + perf)
        return svg(W, H, card + ''.join(self.o), comment, ''.join(self.defs))


# ---------------------------------------------------------------- simplified room pieces

def wheels(c, x, y, chars, cw=44, ch=58, gap=8, frame=MARINE60, ok=False):
    """A code band: windows with the chars in them; ok adds the coral OK button after it."""
    n = len(chars)
    w = n * cw + (n + 1) * gap
    p = c.p
    c.shadow(rect(x, y, w, ch + 2 * gap, 10))
    b = p.fill(rect(x, y, w, ch + 2 * gap, 10), BRASS) + p.fill(rect(x, y + ch + gap, w, gap, 4), BRASSSH)
    for i, s in enumerate(chars):
        wx = x + gap + i * (cw + gap)
        b += p.fill(rect(wx, y + gap, cw, ch, 5), PAPER)
        b += p.key(rect(wx, y + gap, cw, ch, 5), w=2.5)
        b += p.text(wx + cw / 2, y + gap + ch * 0.74, s, ch * 0.62)
    c.art(b)
    if ok:
        ox, oy = x + w + 34, y + (ch + 2 * gap) / 2
        c.shadow(circ(ox, oy, 26))
        c.art(p.fill(circ(ox, oy, 26), CORAL) + p.fill('M%s %s a26 26 0 0 0 %s %s Z' % (f(ox - 26), f(oy), f(26), f(26)), mul(CORAL, SUN60))
              + p.text(ox, oy + 8, 'OK', 22, PAPER) + p.key(circ(ox, oy, 26), w=2.5))
    return w


def sheet(c, x, y, w, h, rot=0, col=PAPER):
    d = poly(rot_pts([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], x + w / 2, y + h / 2, rot))
    c.shadow(d)
    c.art(c.p.fill(d, col) + c.p.key(d, w=2.5))


def boat(p, x, y, s, name=True, number=True, flags=True):
    """Grandma's boat CORA, seen from the side: x, y the waterline's left end, s its length."""
    k = s / 100.0
    P = lambda u, v: (x + u * k, y + v * k)
    o = []
    hull = poly([P(0, -18), P(100, -18), P(88, 0), P(10, 0)])
    o.append(p.fill(hull, SEA) + p.fill(poly([P(0, -18), P(100, -18), P(98, -14), P(1, -14)]), PAPER))
    o.append(p.key('M%s %s H%s' % (f(P(6, -1)[0]), f(P(6, -1)[1]), f(P(92, -1)[0])), w=2))
    mast = P(46, -20)
    o.append(p.fill(poly([P(48, -100), P(48, -22), P(92, -22)]), PAPER))
    o.append(p.fill(poly([P(44, -94), P(44, -22), P(14, -22)]), SUN30))
    o.append(p.key('M%s %s V%s' % (f(P(46, -104)[0]), f(P(46, -104)[1]), f(mast[1])), w=2.4))
    if name:
        o.append(p.text(P(50, -5)[0], P(50, -5)[1], 'CORA', 11 * k, PAPER))
    if number:
        o.append(p.text(P(66, -48)[0], P(66, -48)[1], '5271', 10 * k, MARINE))
    if flags:
        o.append(p.key('M%s %s L%s %s' % (f(P(46, -104)[0]), f(P(46, -104)[1]), f(P(6, -20)[0]), f(P(6, -20)[1])), w=1.5))
        for i in range(4):
            fx, fy = P(36 - i * 8, -86 + i * 16)
            o.append(flag(p, i, fx, fy, 7 * k))
    return ''.join(o)


def flag(p, i, x, y, s):
    """Signal flag i (0 yellow square, 1 blue-and-white check, 2 red pennant, 3 red-and-white diagonal),
    its hoist at x, y, s its height."""
    o = []
    if i == 0:
        o.append(p.fill(rect(x, y, s * 1.2, s), SUN))
    elif i == 1:
        o.append(p.fill(rect(x, y, s * 1.2, s), PAPER))
        o.append(p.fill(rect(x, y, s * 0.6, s / 2) + rect(x + s * 0.6, y + s / 2, s * 0.6, s / 2), SEA))
    elif i == 2:
        o.append(p.fill(poly([(x, y), (x + s * 1.6, y + s / 2), (x, y + s)]), RED))
    else:
        o.append(p.fill(rect(x, y, s * 1.2, s), PAPER))
        o.append(p.fill(poly([(x, y + s), (x, y + s * 0.6), (x + s * 0.72, y), (x + s * 1.2, y), (x + s * 1.2, y + s * 0.4), (x + s * 0.48, y + s)]), RED))
    d = rect(x, y, s * 1.2, s) if i != 2 else poly([(x, y), (x + s * 1.6, y + s / 2), (x, y + s)])
    o.append(p.key(d, w=1.6))
    return ''.join(o)


def door(p, x, y, w, h, open_=False):
    """The blue front door (planks), the deadbolt band above the handle, the keyhole below it."""
    o = [p.fill(rect(x, y, w, h, 6), SEA)]
    o.append(p.fill(rect(x, y, w * 0.16, h, 6), SEA60 if False else mul(SEA, tint(MARINE, 0.4))))
    for i in range(1, 4):
        o.append(p.key('M%s %s V%s' % (f(x + w * i / 4), f(y + 8), f(y + h - 8)), w=2, op=0.6))
    return ''.join(o)


# ---------------------------------------------------------------- the cards

def a1():
    c = Card()
    p = c.p
    # the calendar page: a sunflower header with the big 8, the grid, the 14th under a melon sticker
    sheet(c, 40, 40, 170, 220)
    c.art(p.fill(rect(40, 40, 170, 56), CORAL) + ob.sun_disc(p, 72, 68, 10) + p.text(150, 86, '8', 50, PAPER))
    g = ''
    for r in range(5):
        for col in range(7):
            g += p.fill(rect(50 + col * 22.5, 108 + r * 28, 18, 22, 3), SAND)
    c.art(g)
    # day 14: second row, last column (the month starts on a Monday)
    mx, my = 50 + 6 * 22.5 + 9, 108 + 28 + 11
    c.art(p.fill('M%s %s a18 18 0 0 0 36 0Z' % (f(mx - 18), f(my - 6)), mul(CORAL, SUN60)) +
          p.fill('M%s %s a15 15 0 0 0 30 0Z' % (f(mx - 15), f(my - 6)), RED) +
          p.part('M%s %s a18 18 0 0 0 36 0' % (f(mx - 18), f(my - 6)), 4, LEAF) +
          p.fill(circ(mx - 6, my, 1.8) + circ(mx + 4, my + 2, 1.8), MARINE))
    c.num(mx - 2, my + 46, '14', 34)
    c.arrow(226, 150, 282, 150)
    wheels(c, 296, 114, '0814')
    return c.svg('answer 1 (a_1): the calendar shows month 8 with the 14th under a watermelon sticker; the drawer wheels 0 8 1 4')


def a2():
    c = Card()
    p = c.p
    # the photo over the sofa (left), the lid put back the same way (right); quarters numbered alike
    c.shadow(rect(40, 50, 190, 190))
    c.art(p.fill(rect(30, 40, 210, 210, 6), WOOD) + ob.photo(p, 40, 50, 190) + p.key(rect(40, 50, 190, 190), w=2.5))
    c.arrow(252, 145, 300, 145)
    c.shadow(rect(310, 40, 190, 210))
    lid = p.fill(rect(306, 46, 200, 200, 8), WOOD) + ob.photo(p, 316, 56, 180)
    lid += p.fill(rect(316 + 88, 56, 4, 180) + rect(316, 56 + 88, 180, 4), WOOD)
    c.art(lid + p.key(rect(316, 56, 180, 180), w=2.5))
    for i, (u, v) in enumerate(((0.09, 0.09), (0.91, 0.09), (0.09, 0.91), (0.91, 0.91))):
        c.badge(40 + 190 * u, 50 + 190 * v, str(i + 1))
        c.badge(316 + 180 * u, 56 + 180 * v, str(i + 1))
    return c.svg('answer 2 (a_2): the sailboat photo and the box lid, quarters 1-4 in the same places (sun, gull, bow, stern)')


def pantry(c, x, y, w, h, open_=False):
    p = c.p
    c.shadow(rect(x, y, w, h, 6))
    b = p.fill(rect(x, y, w, h, 6), PAPER) + p.fill(rect(x + 10, y + 10, w - 20, h - 20, 4), SEA30)
    for (lx, ly) in ((0.3, 0.25), (0.7, 0.35), (0.35, 0.7), (0.68, 0.78)):
        b += p.fill(ell(x + w * lx, y + h * ly, 13, 9), SUN) + p.fill(ell(x + w * lx - 6, y + h * ly + 2, 5, 8), SUN60)
        b += p.fill(ell(x + w * lx + 12, y + h * ly - 8, 6, 3), LEAF)
    b += p.key(rect(x, y, w, h, 6), w=2.5)
    c.art(b)
    c.art(ob.shell(p, x + w - 24, y + h * 0.52, 26, BRASS) + p.fill(circ(x + w - 24, y + h * 0.52 + 2, 3), MARINE))
    return x + w - 24, y + h * 0.52


def a3():
    c = Card()
    c.item('s00_p06_key', 82, 150, 110)
    c.arrow(150, 150, 204, 150)
    kx, ky = pantry(c, 214, 50, 140, 200)
    c.tap(kx + 4, ky + 4)
    c.arrow(372, 150, 406, 150, w=6)
    c.item('s01_p05_beer', 440, 116, 82, rot=0)
    c.item('s01_p05_chips', 470, 210, 70)
    return c.svg('answer 3 (a_3): the shell key, an arrow to the pantry door\'s keyhole; the beer and the crisps inside')


def drawing(c, x, y, w, h, kinds):
    """The cousins' crayon drawing: a beach with the animals in a row."""
    p = c.p
    sheet(c, x, y, w, h, rot=-1.5)
    b = p.fill(rect(x + 8, y + 8, w - 16, h * 0.45), SKY) + p.fill(rect(x + 8, y + 8 + h * 0.45, w - 16, h * 0.55 - 16), SAND)
    b += ob.sun_disc(p, x + w - 30, y + 28, 9)
    c.art(b)
    xs = []
    for i, kind in enumerate(kinds):
        ax = x + w * (i + 0.5) / len(kinds)
        ay = y + h * 0.66
        c.art(ANIMALS[kind](p, ax, ay, min(w / len(kinds), h) * 0.62))
        xs.append(ax)
    return xs


ANIMALS = {'starfish': lambda p, x, y, s: ob.starfish(p, x, y, s * 1.1, CORAL),
           'seastar': lambda p, x, y, s: ob.starfish(p, x, y, s * 1.1, SUN),
           'mark': lambda p, x, y, s: p.key('M%s %s Q%s %s %s %s Q%s %s %s %s' % (f(x - s / 2), f(y - s / 8), f(x - s / 4), f(y - s / 2.2), f(x), f(y + s / 6),
                                                                             f(x + s / 4), f(y - s / 2.2), f(x + s / 2), f(y - s / 8)), w=3.5),
           'crab': lambda p, x, y, s: ob.crab(p, x, y, s, CORAL),
           'shell': lambda p, x, y, s: ob.shell(p, x, y, s * 0.9, CORAL),
           'gull': lambda p, x, y, s: ob.gull(p, x, y, s),
           'wave': lambda p, x, y, s: ob.wave(p, x, y, s, SEA),
           'fish': lambda p, x, y, s: ob.fish(p, x, y, s, SEA)}


def lock_pic(c, fname, cx, cy, size):
    """A dial or window picture of the locks, scaled into place."""
    for n, text in locks.pictures():
        if n == fname:
            inner = text.split('-->', 1)[1].rsplit('</svg>', 1)[0]
            wh = 110 if 'dial' in n else 100
            defs = inner.split('</defs>', 1)[0].replace('<defs>', '')
            body = inner.split('</defs>', 1)[1]
            # the lock pictures number their clip paths from 1: rename them for this card
            tag = n.replace('.svg', '').replace('_', '')
            defs = defs.replace('id="c', 'id="%sc' % tag)
            body = body.replace('url(#c', 'url(#%sc' % tag)
            c.defs.append(defs)
            s = size / wh
            c.shadow(circ(cx, cy, size / 2) if 'dial' in n else rect(cx - size / 2, cy - size / 2, size, size, 8))
            c.add('<g transform="translate(%s %s) scale(%s)">%s</g>' % (f(cx - size / 2), f(cy - size / 2), f(s), body))


def a4():
    c = Card()
    xs = drawing(c, 120, 26, 280, 124, ('starfish', 'crab', 'shell'))
    for i, (x, d) in enumerate(zip(xs, (2, 1, 3))):
        dx = 150 + i * 110
        c.arrow(x, 150, dx, 186, w=6)
        lock_pic(c, 's01_p03_dial_%d.svg' % d, dx, 232, 84)
    return c.svg('answer 4 (a_4): the fridge drawing (starfish, crab, shell) above the three back-door dials set the same')


def leaves(c, cx, cy, s):
    """The dome of big watermelon leaves, closed over the melon."""
    p = c.p
    k = s / 100.0
    b = p.fill(ell(cx, cy + 44 * k, 86 * k, 16 * k), WOODSH)
    for (dx, dy, rx, ry, rot) in ((-44, 10, 40, 30, -25), (44, 10, 40, 30, 25), (0, -18, 44, 34, 0), (-22, 30, 38, 26, -8), (26, 32, 38, 26, 10)):
        lx, ly = cx + dx * k, cy + dy * k
        pts = []
        for i in range(10):
            a = 2 * math.pi * i / 10
            rr = 1.0 + (0.14 if i % 2 else -0.04)
            pts.append((lx + rx * k * rr * math.cos(a), ly + ry * k * rr * math.sin(a)))
        leaf = smooth(rot_pts(pts, lx, ly, rot), k=0.9)
        b += p.shaded(leaf, LEAF, rect(lx - 60 * k, ly + 8 * k, 120 * k, 60 * k), LEAFSH)
        b += p.fill(ell(lx + 12 * k, ly - 10 * k, rx * 0.3 * k, ry * 0.2 * k), RIND)
        b += p.key('M%s %s L%s %s M%s %s l%s %s M%s %s l%s %s' % (f(lx - rx * 0.7 * k), f(ly + 4 * k), f(lx + rx * 0.7 * k), f(ly - 4 * k),
                                                             f(lx - 6 * k), f(ly + 2 * k), f(10 * k), f(-14 * k),
                                                             f(lx + 14 * k), f(ly - 1 * k), f(10 * k), f(12 * k)), w=2)
    c.shadow(ell(cx, cy, 86 * k, 46 * k))
    c.art(b)


def a5():
    c = Card()
    leaves(c, 140, 160, 128)
    c.tap(150, 150, 16)
    c.num(150, 62, 'x3', 44)
    c.arrow(260, 150, 318, 150)
    c.item('s02_p01_watermelon0', 410, 150, 150)
    return c.svg('answer 5 (a_5): tap the leaves three times; the watermelon lies beneath')


def garden_tap(c, x, y):
    p = c.p
    c.shadow(rect(x - 60, y - 90, 120, 180))
    b = p.fill(rect(x - 60, y - 90, 120, 180, 4), PAPER)
    for i in range(5):
        b += p.key('M%s %s H%s' % (f(x - 56), f(y - 90 + 36 * i + 18), f(x + 56)), w=2, op=0.35)
    b += p.shaded(rect(x - 40, y - 30, 60, 26, 8), BRASS, rect(x - 50, y - 12, 80, 12), BRASSSH)
    b += p.shaded(rect(x + 6, y - 14, 22, 40, 6), BRASS, rect(x, y + 14, 40, 20), BRASSSH)
    b += p.fill(rect(x - 20, y - 48, 10, 20, 3) + rect(x - 34, y - 54, 38, 10, 5), CORAL)
    for (dx, dy) in ((17, 40), (13, 58), (21, 72)):
        b += p.fill('M%s %s q6 8 0 12 q-6 -4 0 -12Z' % (f(x + dx), f(y + dy)), SEA)
    c.art(b)


def a6():
    c = Card()
    c.item('s02_p01_watermelon0', 88, 150, 130)
    c.arrow(160, 150, 196, 150, w=6)
    garden_tap(c, 260, 150)
    c.tap(288, 140)
    c.arrow(326, 150, 362, 150, w=6)
    c.item('s02_p01_watermelon1', 436, 150, 130)
    return c.svg('answer 6 (a_6): the dusty watermelon, an arrow to the garden tap, the washed one with its sticker')


def a7():
    c = Card()
    p = c.p
    # the farm sticker, big, above the padlock's three windows set gull, shell, wave
    c.shadow(circ(260, 80, 58))
    c.art(p.fill(circ(260, 80, 62), RIND) + p.fill(circ(260, 80, 54), PAPER) + p.key(circ(260, 80, 52), w=2.5, c=CORAL))
    xs = (222, 260, 298)
    c.art(ob.gull(p, 220, 84, 44) + ob.shell(p, 260, 80, 32, CORAL) + ob.wave(p, 300, 80, 34, SEA))
    c.shadow(rect(96, 162, 328, 120, 18))
    c.art(p.shaded(rect(96, 162, 328, 126, 18), SUN, rect(96, 162, 40, 126), SUN60 if False else mul(SUN, CORAL30)) +
          p.fill(rect(112, 172, 296, 100, 12), MARINE) + p.key(rect(96, 162, 328, 126, 18), w=2.5))
    for i, (x, sym) in enumerate(zip(xs, (2, 3, 1))):
        wx = 150 + i * 110
        c.arrow(x, 140, wx, 168, w=5)
        lock_pic(c, 's02_p03_sym_%d.svg' % sym, wx, 222, 84)
    return c.svg('answer 8 (a_7): the melon sticker (gull, shell, wave) above the shed padlock\'s windows set the same')


def a8():
    c = Card()
    p = c.p
    c.item('s02_p04_key', 90, 200, 120)
    c.arrow(150, 170, 230, 90, bend=-0.25)
    # the ceiling planks, the hatch open, the ladder coming down
    c.art(p.fill(rect(196, 20, 304, 62, 6), SAND) + ''.join(p.key('M%s 24 V78' % f(216 + 40 * i), w=2, op=0.35) for i in range(8)))
    c.shadow(rect(290, 30, 120, 50))
    c.art(p.fill(rect(290, 30, 120, 50, 4), SUN60) + p.fill(rect(290, 30, 120, 14), WOOD) + p.key(rect(290, 30, 120, 50, 4), w=2.5))
    lad = p.part('M318 60 L300 270 M382 60 L400 270', 10, WOOD)
    for i in range(6):
        yy = 90 + i * 34
        t = (yy - 60) / 210.0
        lad += p.part('M%s %s H%s' % (f(318 - 18 * t), f(yy), f(382 + 18 * t)), 8, WOODSH)
    c.shadow('M300 70 L330 70 L312 270 L290 270Z')
    c.art(lad)
    c.tap(350, 52)
    c.arrow(430, 110, 430, 230, w=6)
    return c.svg('answer 10 (a_8): the attic key, an arrow to the ceiling hatch, the ladder coming down')


def compass(c, cx, cy, r, angle=0):
    p = c.p
    c.shadow(circ(cx, cy, r))
    b = p.fill(circ(cx, cy, r), BRASS) + p.fill(circ(cx, cy, r * 0.82), PAPER)
    b += p.fill(poly(star(cx, cy, r * 0.78, r * 0.2, 4, -90)), SEA30)
    b += p.text(cx, cy - r - 6, 'N', r * 0.42, MARINE)
    n = rot_pts([(cx, cy - r * 0.74), (cx + r * 0.13, cy), (cx, cy + r * 0.5), (cx - r * 0.13, cy)], cx, cy, angle)
    b += p.fill(poly(n), MARINE60) + p.fill(poly([n[0], n[1], (cx, cy), n[3]]), CORAL)
    b += p.fill(circ(cx, cy, r * 0.1), MARINE)
    c.art(b)


def a9():
    c = Card()
    p = c.p
    c.shadow(rect(30, 30, 460, 240, 16))
    c.art(p.fill(rect(30, 30, 460, 240, 16), SEA) + p.fill(rect(30, 30, 460, 22, 10), mul(SEA, tint(MARINE, 0.4))))
    for i, cnt in enumerate(('x1', '-', 'x5', 'x4')):
        x = 90 + i * 113
        compass(c, x, 112, 40)
        c.shadow(circ(x, 206, 26))
        c.art(p.fill(circ(x, 206, 28), PAPER) + ob.shell(p, x, 204, 36, CORAL) + p.key(circ(x, 206, 28), w=2.5))
        if cnt != '-':
            c.tap(x + 6, 210, 11)
        c.num(x + 46, 186, cnt, 28 if cnt != '-' else 40)
    return c.svg('answer 11 (a_9): the four shell buttons pressed 1, 0, 5 and 4 times; all needles point north')


def mapsheet(c, x, y, w, h):
    p = c.p
    sheet(c, x, y, w, h, rot=2, col=SAND)
    k = w / 200.0
    b = p.fill(rect(x + 14 * k, y + 14 * k, w - 28 * k, h - 28 * k, 6), tint(LEAF, 0.3))
    # the sandpit (lower right) with the red bucket and the X right of it
    b += p.fill(rect(x + w * 0.5, y + h * 0.55, w * 0.4, h * 0.32, 6), SAND) + p.key(rect(x + w * 0.5, y + h * 0.55, w * 0.4, h * 0.32, 6), w=2)
    b += p.fill(poly([(x + w * 0.56, y + h * 0.64), (x + w * 0.68, y + h * 0.64), (x + w * 0.66, y + h * 0.8), (x + w * 0.58, y + h * 0.8)]), RED)
    b += p.part('M%s %s l%s %s M%s %s l%s %s' % (f(x + w * 0.74), f(y + h * 0.64), f(w * 0.1), f(h * 0.14),
                                               f(x + w * 0.84), f(y + h * 0.64), f(-w * 0.1), f(h * 0.14)), 5 * k, RED)
    # the cottage, tub and shed as crayon blocks
    b += p.fill(rect(x + w * 0.1, y + h * 0.14, w * 0.28, h * 0.22), PAPER) + p.fill(poly([(x + w * 0.08, y + h * 0.14), (x + w * 0.24, y + h * 0.04), (x + w * 0.4, y + h * 0.14)]), SEA)
    b += p.fill(rect(x + w * 0.66, y + h * 0.12, w * 0.2, h * 0.2), SEA)
    b += p.fill(ell(x + w * 0.22, y + h * 0.5, w * 0.08, h * 0.05), SKY)
    c.art(b)
    return x + w * 0.79, y + h * 0.71


def sandpit(c, x, y, w, h):
    p = c.p
    c.shadow(rect(x, y, w, h, 8))
    b = p.fill(rect(x, y, w, h, 8), WOOD) + p.fill(rect(x + 10, y + 10, w - 20, h - 20, 4), SAND)
    b += p.fill(rect(x + 10, y + h - 26, w - 20, 16), SANDSH)
    # the castle (left) and the red bucket; the bare patch right of it
    b += p.fill(rect(x + 24, y + h * 0.4, 40, 40) + rect(x + 20, y + h * 0.32, 12, 14) + rect(x + 56, y + h * 0.32, 12, 14), SANDSH)
    bx = x + w * 0.55
    b += p.shaded(poly([(bx - 20, y + h * 0.32), (bx + 20, y + h * 0.32), (bx + 15, y + h * 0.72), (bx - 15, y + h * 0.72)]), RED,
                  rect(bx - 24, y, 16, h), mul(RED, SUN60))
    b += p.key('M%s %s q20 -26 40 0' % (f(bx - 20), f(y + h * 0.32)), w=2.5)
    c.art(b)
    return x + w * 0.8, y + h * 0.56


def a10():
    c = Card()
    mx, my = mapsheet(c, 26, 40, 190, 220)
    c.add('<circle cx="%s" cy="%s" r="20" fill="none" stroke="%s" stroke-width="4" transform="translate(2 -2)"/>' % (f(mx), f(my), MARINE),
          '<circle cx="%s" cy="%s" r="20" fill="none" stroke="%s" stroke-width="4"/>' % (f(mx), f(my), CORAL))
    c.arrow(226, 150, 268, 150, w=6)
    dx, dy = sandpit(c, 280, 74, 210, 150)
    c.item('s02_p03_spade', dx + 10, dy - 20, 80, rot=30)
    c.tap(dx - 6, dy + 18, 13)
    return c.svg('answer 13 (a_10): the map\'s X beside the red bucket, an arrow to that spot in the sandpit; dig with the spade')


def a11():
    c = Card()
    p = c.p
    # the map's border: the three kinds of pictures counted, palms left out
    sheet(c, 24, 26, 472, 100, col=SAND)
    row = [('mark', 3), ('shell', 5), ('seastar', 2)]
    x = 40
    for kind, n in row:
        for i in range(n):
            c.art(ANIMALS[kind](p, x + 15, 66, 30 if kind == 'mark' else 26))
            x += 40 if kind == 'mark' else 28
        x += 22
    # palm-tree doodles (not counted)
    for px in (x - 6, 470):
        c.art(p.part('M%s 92 q4 -20 0 -40' % f(px), 4, WOOD) + p.fill(ell(px - 8, 52, 12, 5) + ell(px + 8, 52, 12, 5), LEAF))
    spans = [(40, 3, 40), (40 + 3 * 40 + 22, 5, 28), (40 + 3 * 40 + 5 * 28 + 44, 2, 28)]
    for (sx, n, step), d in zip(spans, '352'):
        c.num(sx + n * step / 2 + 2, 106, d, 28)
    # the tin lid: gull, shell, starfish above the wheels, OK
    c.shadow(rect(100, 146, 320, 136, 14))
    c.art(p.fill(rect(100, 146, 320, 136, 14), SEA30) + p.key(rect(100, 146, 320, 136, 14), w=2.5))
    for i, kind in enumerate(('mark', 'shell', 'seastar')):
        c.art(ANIMALS[kind](p, 150 + i * 66, 170, 30))
    wheels(c, 122, 190, '352', cw=50, ch=62, gap=8, ok=True)
    c.tap(344, 232, 12)
    return c.svg('answer 14 (a_11): 3 gulls, 5 shells and 2 starfish on the map\'s border; the tin\'s wheels 3 5 2 and OK')


def telescope(c, x, y, s):
    p = c.p
    k = s / 100.0
    c.shadow(poly([(x, y), (x + 100 * k, y - 40 * k), (x + 106 * k, y - 22 * k), (x + 6 * k, y + 18 * k)]))
    b = p.part('M%s %s L%s %s M%s %s L%s %s M%s %s L%s %s' % (f(x + 50 * k), f(y - 8 * k), f(x + 20 * k), f(y + 90 * k),
                                                             f(x + 50 * k), f(y - 8 * k), f(x + 80 * k), f(y + 90 * k),
                                                             f(x + 50 * k), f(y - 8 * k), f(x + 52 * k), f(y + 94 * k)), 5 * k, WOOD)
    tube = poly([(x + 6 * k, y + 2 * k), (x + 100 * k, y - 36 * k), (x + 106 * k, y - 20 * k), (x + 12 * k, y + 18 * k)])
    b += p.shaded(tube, BRASS, poly([(x, y + 10 * k), (x + 110 * k, y - 30 * k), (x + 110 * k, y), (x, y + 30 * k)]), BRASSSH)
    b += p.key(tube, w=2.5)
    c.art(b)
    return x + 9 * k, y + 10 * k


def view(c, cx, cy, r):
    p = c.p
    c.shadow(circ(cx, cy, r))
    inner = p.fill(rect(cx - r, cy - r, 2 * r, 2 * r), SKY) + p.fill(rect(cx - r, cy + r * 0.25, 2 * r, r), SEA60)
    inner += boat(p, cx - r * 0.62, cy + r * 0.42, r * 1.24)
    c.art(p.fill(circ(cx, cy, r + 8), BRASS) + p.clip(circ(cx, cy, r), inner) + p.key(circ(cx, cy, r + 8), w=2.5))


def a12():
    c = Card()
    c.item('s02_p02_lens', 70, 90, 90)
    ex, ey = telescope(c, 96, 196, 130)
    c.arrow(80, 132, ex - 4, ey - 18, bend=0.2, w=6)
    c.tap(ex, ey, 12)
    c.arrow(250, 150, 306, 150)
    view(c, 400, 150, 96)
    return c.svg('answer 15 (a_12): the eyepiece, an arrow to the telescope\'s end, the round view of the boat')


def a13():
    c = Card()
    p = c.p
    # the boat's mast with the four flags, numbered top to bottom
    c.art(p.fill(rect(20, 236, 200, 44, 8), SEA60))
    c.art(p.fill(poly([(40, 236), (200, 236), (186, 260), (54, 260)]), SEA) + p.key('M110 236 V30', w=3))
    for i in range(4):
        fy = 42 + i * 48
        c.art(p.key('M110 %s H118' % f(fy + 14), w=2) + flag(p, i, 118, fy, 32))
        c.badge(80, fy + 16, str(i + 1))
    c.arrow(200, 150, 250, 150, w=6)
    # the locker's four buttons as they sit (pennant, yellow, check, diagonal), numbered the same
    c.shadow(rect(262, 80, 236, 140, 12))
    c.art(p.fill(rect(262, 80, 236, 140, 12), SEA) + p.fill(rect(270, 100, 220, 68, 30), MARINE) + p.key(rect(262, 80, 236, 140, 12), w=2.5))
    for j, fl in enumerate((2, 0, 1, 3)):
        bx = 292 + j * 58
        c.art(p.fill(circ(bx, 134, 25), PAPER) + p.key(circ(bx, 134, 25), w=2) + flag(p, fl, bx - 14, 122, 24))
        c.badge(bx, 190, str(fl + 1))
    return c.svg('answer 16 (a_13): the boat\'s flags numbered 1-4 top to bottom; the locker\'s flag buttons numbered the same')


def fridge(c, x, y, w, h):
    p = c.p
    c.shadow(rect(x, y, w, h, 18))
    b = p.shaded(rect(x, y, w, h, 18), PAPER, rect(x, y, w * 0.18, h), SKY)
    b += p.fill(rect(x + 8, y + 8, w - 16, h * 0.32, 10), SKY)
    # frost crust over the freezer
    b += p.fill(smooth([(x + 8, y + h * 0.2), (x + w * 0.3, y + h * 0.26), (x + w * 0.6, y + h * 0.2), (x + w - 8, y + h * 0.28),
                        (x + w - 8, y + 8), (x + 8, y + 8)], k=0.6), PAPER)
    b += p.key('M%s %s H%s' % (f(x + 6), f(y + h * 0.36), f(x + w - 6)), w=2.5)
    b += p.fill(rect(x + w - 26, y + h * 0.46, 10, 40, 4), SEA)
    c.art(b + p.key(rect(x, y, w, h, 18), w=2.5))
    return x + w * 0.5, y + h * 0.2


def a14():
    c = Card()
    c.item('s03_p03_pick', 78, 150, 110)
    c.arrow(130, 150, 184, 100, bend=-0.1)
    fx, fy = fridge(c, 200, 40, 140, 230)
    c.tap(fx + 10, fy + 4)
    c.arrow(350, 120, 392, 140, w=6)
    c.item('s01_p02_ice', 446, 154, 110)
    return c.svg('answer 17 (a_14): the ice pick, an arrow to the frozen freezer, the bag of ice')


def tub(c, cx, cy, w):
    p = c.p
    c.shadow(poly([(cx - w / 2, cy), (cx + w / 2, cy), (cx + w * 0.4, cy + w * 0.34), (cx - w * 0.4, cy + w * 0.34)]))
    b = p.shaded(poly([(cx - w / 2, cy), (cx + w / 2, cy), (cx + w * 0.4, cy + w * 0.34), (cx - w * 0.4, cy + w * 0.34)]), SKY,
                 rect(cx - w / 2, cy, w * 0.25, w), SEA60)
    b += p.fill(ell(cx, cy, w / 2, w * 0.1), SEA60) + p.key(ell(cx, cy, w / 2, w * 0.1), w=3)
    c.art(b)


def a15():
    c = Card()
    c.item('s01_p05_chips', 70, 160, 90)
    c.arrow(124, 160, 170, 160, w=6)
    tub(c, 250, 190, 150)
    c.art(ob.gull(c.p, 250, 150, 110))
    c.tap(236, 156, 12)
    c.add('<path d="M300 120 Q360 60 420 80" fill="none" stroke="%s" stroke-width="4" stroke-dasharray="2 12" stroke-linecap="round"/>' % CORAL)
    c.art(ob.gull(c.p, 446, 70, 90, flying=True))
    c.arrow(330, 200, 400, 200, w=6)
    tub(c, 450, 210, 90)
    return c.svg('answer 18 (a_15): the crisps, an arrow to the gull in the tub, the gull flying off; the tub free')


def keybox(c, x, y, letters):
    p = c.p
    c.shadow(rect(x, y, 210, 220, 10))
    c.art(p.shaded(rect(x, y, 210, 220, 10), WOOD, rect(x, y, 30, 220), WOODSH) + p.fill(rect(x + 14, y + 14, 182, 192, 6), SAND))
    c.art(boat(p, x + 62, y + 100, 90, name=False, number=False, flags=False))
    wheels(c, x + 20, y + 128, letters, cw=36, ch=50, gap=6)


def a16():
    c = Card()
    p = c.p
    c.art(p.fill(rect(20, 150, 220, 110, 8), SEA60))
    c.art(boat(p, 36, 226, 200, flags=False, number=False))
    c.arrow(246, 200, 278, 200, w=6)
    keybox(c, 290, 40, 'CORA')
    return c.svg('answer 21 (a_16): the boat\'s hull with CORA, an arrow to the key box\'s four letters')


def frontdoor(c, x, y, w, h, keyhole_only=False):
    p = c.p
    c.shadow(rect(x, y, w, h, 6))
    b = p.fill(rect(x, y, w, h, 6), SEA) + p.fill(rect(x, y, w * 0.14, h, 6), mul(SEA, tint(MARINE, 0.4)))
    for i in range(1, 4):
        b += p.key('M%s %s V%s' % (f(x + w * i / 4), f(y + 8), f(y + h - 8)), w=2, op=0.5)
    c.art(b)
    cx = x + w / 2
    # deadbolt band above, handle, keyhole with the starfish escutcheon below
    c.art(p.fill(rect(cx - w * 0.38, y + h * 0.2, w * 0.76, h * 0.14, 6), BRASS) +
          ''.join(p.fill(rect(cx - w * 0.34 + i * w * 0.18, y + h * 0.22, w * 0.14, h * 0.1, 3), PAPER) for i in range(4)))
    c.art(p.shaded(rect(cx - w * 0.3, y + h * 0.48, w * 0.6, h * 0.07, 8), BRASS, rect(cx - w * 0.3, y + h * 0.52, w, h), BRASSSH))
    c.art(ob.starfish(p, cx, y + h * 0.7, w * 0.42, BRASS) + p.fill(circ(cx, y + h * 0.69, 4) + rect(cx - 2, y + h * 0.69, 4, 12), MARINE))
    return cx, y + h * 0.7


def a17():
    c = Card()
    c.item('s00_p06_doorkey', 110, 150, 150)
    kx, ky = frontdoor(c, 300, 24, 160, 256)
    c.arrow(196, 150, kx - 20, ky - 4, bend=-0.12)
    c.tap(kx + 4, ky + 6)
    return c.svg('answer 23 (a_17): the starfish key, an arrow to the keyhole below the door handle')


def a18():
    c = Card()
    p = c.p
    # the mainsail with its number
    c.shadow(poly([(60, 30), (60, 240), (210, 240)]))
    c.art(p.fill(poly([(60, 30), (60, 240), (210, 240)]), PAPER) + p.key('M56 24 V262', w=3) + p.key(poly([(60, 30), (60, 240), (210, 240)]), w=2))
    c.art(p.fill(poly([(30, 246), (230, 246), (214, 272), (44, 272)]), SEA))
    c.num(104, 200, '5271', 34, MARINE)
    c.arrow(200, 150, 230, 150, w=6)
    wheels(c, 238, 100, '5271', cw=40, ch=56, gap=7, ok=True)
    c.tap(472, 140, 11)
    return c.svg('answer 24 (a_18): the sail with 5271, an arrow to the deadbolt\'s wheels and OK')


def a19():
    c = Card()
    p = c.p
    # 1: tap the handle; 2: the door swings open on the beach; the cold melon goes out through it
    frontdoor(c, 28, 30, 130, 240)
    c.tap(94, 154, 13)
    c.badge(44, 54, '1')
    c.arrow(166, 100, 198, 100, w=6)
    c.shadow(rect(236, 30, 150, 240, 4))
    out = p.fill(rect(236, 30, 150, 240), SKY) + p.fill(rect(236, 150, 150, 40), SEA) + p.fill(rect(236, 190, 150, 80), SAND)
    out += ob.sun_disc(p, 350, 70, 14) + boat(p, 256, 164, 44, name=False, number=False, flags=False)
    c.art(p.fill(rect(228, 22, 166, 256, 6), PAPER) + out + p.key(rect(236, 30, 150, 240), w=2.5))
    c.art(p.fill(poly([(236, 30), (206, 44), (206, 262), (236, 270)]), SEA))
    c.badge(262, 54, '2')
    c.item('s02_p01_watermelon3', 456, 200, 100)
    c.arrow(432, 148, 330, 206, bend=0.2, w=7)
    return c.svg('answer 25 (a_19): tap the handle, the door opens on the beach; the ice-cold watermelon goes out through it')


CARDS = [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19]


def pictures():
    return [('a_%d.svg' % (i + 1), fn()) for i, fn in enumerate(CARDS)]
