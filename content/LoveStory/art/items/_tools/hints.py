"""The answer cards (520x300): a cream paper card, the room objects simplified in the episode's print,
coral arrows, order numbers and "xN" counts with the navy line, no words. A card that stands for a
single-blank answer shows the whole step: what to select, where to tap, how often, and what it gives."""
import math
from kit import *
import objects
import locks

W, H = 520, 300
# the jukebox buttons and the hearts under the framed record (see the README's palette)
JBLUE = '#4F86C6'


class Card:
    def __init__(self, seed):
        self.defs = []
        self.seed = seed
        self.p = self.pen(1.0)
        self.o = []

    def pen(self, s):
        q = Pen(s, seed=self.seed + len(self.defs), defs=self.defs)
        q.lw = {'L': 3.4, 'M': 2.8, 'S': 2.0}
        q.slip = (3.0, 2.0)
        q.wob = 0.7
        return q

    def add(self, s):
        self.o.append(s)

    def item(self, name, cx, cy, size, rot=0):
        w, h, bbox, turn, draw = objects.OBJECTS[name]
        x0, y0, x1, y1 = bbox
        s = size / max(x1 - x0, y1 - y0)
        q = self.pen(s)
        self.add('<g transform="translate(%s %s) rotate(%s) scale(%s) translate(%s %s)">%s</g>' %
                 (f(cx), f(cy), f(rot), f(s), f(-(x0 + x1) / 2), f(-(y0 + y1) / 2), draw(q)))

    def arrow(self, x1, y1, x2, y2, bend=0.0, w=7):
        mx, my = (x1 + x2) / 2, (y1 + y2) / 2
        dx, dy = x2 - x1, y2 - y1
        L = math.hypot(dx, dy) or 1
        cx, cy = mx - dy * bend, my + dx * bend
        ex, ey = x2 - cx, y2 - cy
        el = math.hypot(ex, ey) or 1
        ux, uy = ex / el, ey / el
        hl = w * 2.3
        bx, by = x2 - ux * hl, y2 - uy * hl
        d = 'M%s %s Q%s %s %s %s' % (f(x1), f(y1), f(cx), f(cy), f(bx), f(by))
        head = poly([(x2 + ux * 2, y2 + uy * 2), (bx - uy * w * 1.45, by + ux * w * 1.45), (bx + uy * w * 1.45, by - ux * w * 1.45)])
        self.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (d, PAPER, f(w + 9)))
        self.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (d, NAVY, f(w + 5)))
        self.add('<path d="%s" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % (head, NAVY, NAVY))
        self.add('<g transform="translate(1.5 1)"><path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
                 '<path d="%s" fill="%s"/></g>' % (d, CORAL, f(w - 1), head, CORAL))

    def turn_arrow(self, cx, cy, r, a0=200, a1=340, w=6):
        """A round arrow (turning, winding)."""
        pts = []
        for i in range(13):
            a = math.radians(a0 + (a1 - a0) * i / 12)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        d = smooth(pts, close=False)
        a = math.radians(a1)
        tx, ty = -math.sin(a), math.cos(a)
        if a1 < a0:
            tx, ty = -tx, -ty
        x2, y2 = pts[-1]
        hl = w * 2.2
        head = poly([(x2 + tx * hl, y2 + ty * hl), (x2 - ty * w * 1.5, y2 + tx * w * 1.5), (x2 + ty * w * 1.5, y2 - tx * w * 1.5)])
        self.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (d, NAVY, f(w + 5)))
        self.add('<path d="%s" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % (head, NAVY, NAVY))
        self.add('<g transform="translate(1.5 1)"><path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
                 '<path d="%s" fill="%s"/></g>' % (d, CORAL, f(w - 1), head, CORAL))

    def badge(self, x, y, s, r=14, size=19):
        self.add('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="2.5"/>' % (f(x), f(y), f(r), NAVY, NAVY))
        self.add('<circle cx="%s" cy="%s" r="%s" fill="%s" transform="translate(1.5 1)"/>' % (f(x), f(y), f(r - 2.5), CORAL))
        self.add(self.p.text(x, y + size * 0.36, s, size, fill=PAPER, slip=False))

    def count(self, x, y, s, size=34):
        """A coral "xN" with the navy line."""
        self.add(self.p.text(x, y + size * 0.36, s, size, fill=CORAL, halo=(NAVY, 5), slip=False))

    def big(self, x, y, s, size=40, fill=CORAL):
        self.add(self.p.text(x, y + size * 0.36, s, size, fill=fill, halo=(PAPER, 6), slip=False))

    def tap(self, x, y, r=16):
        """Where to tap: a fingertip touching the spot, two coral ripples around it."""
        for rr in (r * 0.75, r * 1.2):
            a0, a1 = math.radians(100), math.radians(260)
            d = 'M%s %s A%s %s 0 0 1 %s %s' % (f(x + rr * math.cos(a0)), f(y + rr * math.sin(a0)), f(rr), f(rr),
                                             f(x + rr * math.cos(a1)), f(y + rr * math.sin(a1)))
            self.add('<path d="%s" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % (d, NAVY))
            self.add('<path d="%s" fill="none" stroke="%s" stroke-width="2.6" stroke-linecap="round" transform="translate(1.5 1)"/>' % (d, CORAL))
        k = r / 16.0
        p = self.p
        # the hand comes in from the lower right, the index finger's tip on the spot
        finger = rect(-7 * k, -4 * k, 14 * k, 42 * k, 7 * k)
        fist = rect(-9 * k, 26 * k, 30 * k, 30 * k, 10 * k)
        g = '<g transform="translate(%s %s) rotate(-35)">%s%s%s%s</g>' % (
            f(x), f(y), p.cast(fist, 4, 3),
            '<path d="%s" fill="%s" stroke="%s" stroke-width="2.6" stroke-linejoin="round"/>' % (fist, PAPER, NAVY),
            '<path d="%s" fill="%s" stroke="%s" stroke-width="2.6" stroke-linejoin="round"/>' % (finger, PAPER, NAVY),
            '<path d="M%s %s h%s" stroke="%s" stroke-width="2" stroke-linecap="round"/>' % (f(-3 * k), f(2 * k), f(6 * k), PSHADE))
        self.add(g)

    def slot(self, cx, cy, name=None, sel=False, size=64, rot=0):
        """One box of the item bar, the item in it; `sel` frames it in coral (selected)."""
        p = self.p
        s = size
        self.add(p.shape(p.wrect(cx - s / 2, cy - s / 2, s, s, 10), NAVY, w='M'))
        self.add('<rect x="%s" y="%s" width="%s" height="%s" rx="7" fill="%s"/>' % (f(cx - s / 2 + 5), f(cy - s / 2 + 5), f(s - 10), f(s - 10), LAVENDER))
        if name:
            w, h, bbox, turn, draw = objects.OBJECTS[name]
            x0, y0, x1, y1 = bbox
            pts = rot_pts([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], 0, 0, turn)
            bw = max(q[0] for q in pts) - min(q[0] for q in pts)
            bh = max(q[1] for q in pts) - min(q[1] for q in pts)
            k = (s * 0.84) / max(bw, bh)
            self.item(name, cx, cy, k * max(x1 - x0, y1 - y0), turn)
        if sel:
            self.add('<rect x="%s" y="%s" width="%s" height="%s" rx="11" fill="none" stroke="%s" stroke-width="5" transform="translate(1.5 1)"/>'
                     % (f(cx - s / 2 - 4), f(cy - s / 2 - 4), f(s + 8), f(s + 8), CORAL))

    def svg(self, comment):
        p = self.p
        gid = uid('g')
        self.defs.append('<pattern id="%s" patternUnits="userSpaceOnUse" width="7" height="7">'
                         '<circle cx="3.5" cy="3.5" r="0.6" fill="%s" fill-opacity="0.35"/></pattern>' % (gid, GRAIN))
        card = ('<rect x="3" y="3" width="514" height="294" rx="20" fill="%s"/>' % PAPER +
                '<rect x="3" y="3" width="514" height="294" rx="20" fill="url(#%s)"/>' % gid)
        border = ('<rect x="4" y="4" width="512" height="292" rx="19" fill="none" stroke="%s" stroke-width="3.5" opacity="0.6" transform="translate(3 2)"/>' % CORAL +
                  '<rect x="4" y="4" width="512" height="292" rx="19" fill="none" stroke="%s" stroke-width="4" stroke-dasharray="1536 12"/>' % NAVY)
        return svg(W, H, card + ''.join(self.o) + border, comment, '<defs>%s</defs>' % ''.join(self.defs))


# ---------------------------------------------------------------- the clue notes

def note_mark(c, kind, cx, cy, r=22, letter=None):
    """A clue note on its mint sticker: 'q' black note, 'e' note with a flag, 'h' hollow note, 'b' two
    joined notes; the coral letter beside it."""
    p = c.p
    c.add(p.shape(p.wcirc(cx, cy, r), MINT, shade=circ(cx + r * 0.4, cy + r * 0.4, r), w='S'))
    s = r / 22.0
    ink = NAVY

    def head(x, y, hollow=False):
        d = '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" transform="rotate(-22 %s %s)" fill="%s" stroke="%s" stroke-width="%s"/>' % (
            f(x), f(y), f(6.4 * s), f(4.6 * s), f(x), f(y), MINT if hollow else ink, ink, f(2.8 * s))
        return d

    def stem(x, y0, y1):
        return '<path d="M%s %s V%s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (f(x), f(y0), f(y1), ink, f(2.4 * s))
    if kind in ('q', 'e', 'h'):
        hx, hy = cx - 3 * s, cy + 8 * s
        c.add(head(hx, hy, kind == 'h') + stem(hx + 5 * s, hy - 1 * s, cy - 13 * s))
        if kind == 'e':
            c.add('<path d="M%s %s q%s %s %s %s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (
                f(hx + 5 * s), f(cy - 13 * s), f(2 * s), f(7 * s), f(8 * s), f(10 * s), ink, f(2.4 * s)))
    else:
        for hx in (cx - 8 * s, cx + 6 * s):
            c.add(head(hx, cy + 9 * s) + stem(hx + 5 * s, cy + 8 * s, cy - 11 * s))
        c.add('<path d="M%s %s L%s %s" stroke="%s" stroke-width="%s"/>' % (f(cx - 3 * s), f(cy - 10 * s), f(cx + 11 * s), f(cy - 12 * s), ink, f(4.5 * s)))
    if letter:
        c.big(cx + r + 20 * s, cy, letter, size=36 * s)


# ---------------------------------------------------------------- small room objects

def table_top(c, cx, cy, rx, ry):
    p = c.p
    c.add(p.cast(ell(cx, cy, rx, ry), 6, 6))
    c.add(p.shape(p.wcirc(cx, cy, rx, ry), HONEY, shade=ell(cx + rx * 0.3, cy + ry * 0.3, rx, ry), w='M'))
    c.add(p.shape(p.wcirc(cx, cy - 3, rx * 0.88, ry * 0.84), PAPER, shade=ell(cx + rx * 0.4, cy + ry * 0.4, rx * 0.9, ry * 0.9), w='S'))
    # lace edge
    c.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="none" stroke="%s" stroke-width="2.4" stroke-dasharray="2 6" stroke-linecap="round"/>'
          % (f(cx), f(cy - 3), f(rx * 0.8), f(ry * 0.76), PSHADE))


def plate(c, cx, cy, r, doily=False):
    p = c.p
    c.add(p.shape(p.wcirc(cx, cy, r, r * 0.62), PAPER, shade=ell(cx + r * 0.3, cy + r * 0.25, r, r * 0.62), w='M'))
    c.add(p.line(p.wcirc(cx, cy, r * 0.72, r * 0.44), 'S', PSHADE))
    if doily:
        c.add(p.shape(p.wcirc(cx, cy, r * 0.66, r * 0.4), PAPER, w='S'))
        c.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="none" stroke="%s" stroke-width="2" stroke-dasharray="2 4"/>' % (
            f(cx), f(cy), f(r * 0.56), f(r * 0.33), BLUSH))
        c.add(p.shape(heart(cx, cy, r * 0.48, r * 0.32), BLUSH, w='S'))


def cup_top(c, cx, cy, r):
    p = c.p
    c.add(p.shape(p.wcirc(cx, cy, r, r * 0.7), PAPER, w='S'))
    c.add(p.shape(p.wcirc(cx, cy, r * 0.7, r * 0.48), WOODSH, w='S', shade_ink=NAVY, shade=ell(cx, cy, r, r)))
    c.add(p.shape(rect(cx + r * 0.9, cy - 4, r * 0.5, 8, 4), PAPER, w='S'))


def candle_jar(c, cx, by, w, h, lit=False):
    p = c.p
    if lit:
        c.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="0.55"/>' % (f(cx), f(by - h - 10), f(w * 0.9), f(w * 0.9), SUN))
    c.add('<path d="%s" fill="%s" opacity="0.35"/>' % (rect(cx - w / 2, by - h, w, h, 8), LAVENDER))
    c.add(p.shape(rect(cx - w / 2 + 7, by - h * 0.6, w - 14, h * 0.6 - 6, 3), PAPER, shade=rect(cx + w * 0.1, by - h, w, h), w='S'))
    c.add(p.outline(p.wrect(cx - w / 2, by - h, w, h, 8), 'M'))
    c.add(p.flat(rect(cx - w / 2 + 5, by - h + 8, 4, h * 0.5, 2), PAPER, 0.9))
    c.add(p.line('M%s %s v%s' % (f(cx), f(by - h * 0.6), f(-8)), 'S'))
    if lit:
        fl = smooth([(cx, by - h * 0.6 - 36), (cx + 9, by - h * 0.6 - 14), (cx, by - h * 0.6 - 6), (cx - 9, by - h * 0.6 - 14)], k=0.9)
        c.add(p.shape(fl, CORAL, w='S'))
        c.add(p.flat(ell(cx, by - h * 0.6 - 14, 3.5, 7), SUN))


def door(c, x, y, w, h, porthole=True, color=TEAL):
    p = c.p
    c.add(p.shape(p.wrect(x, y, w, h, 6), color, shade=rect(x + w * 0.65, y, w, h), w='M'))
    if porthole:
        c.add(p.shape(p.wcirc(x + w / 2, y + h * 0.3, w * 0.26), TEALL, shade=circ(x + w * 0.6, y + h * 0.34, w * 0.26), w='S'))
        c.add(p.shape(p.wcirc(x + w / 2, y + h * 0.3, w * 0.34), SUN, line=True, opacity=0) )
    c.add(p.shape(rect(x + w * 0.1, y + h * 0.55, w * 0.8, h * 0.08, 3), SUN, w='S'))


def counter(c, x, y, w, h):
    p = c.p
    c.add(p.shape(p.wrect(x, y, w, h, 4), HONEY, shade=rect(x, y + h * 0.35, w, h), w='M'))
    c.add(p.shape(rect(x - 6, y - 8, w + 12, 12, 4), WOODSH, w='M', shade_ink=NAVY))


def till(c, cx, by, w, h):
    p = c.p
    c.add(p.shape(p.wrect(cx - w / 2, by - h, w, h, 8), SUN, shade=rect(cx + w * 0.2, by - h, w, h), w='M'))
    c.add(p.shape(rect(cx - w * 0.36, by - h * 0.78, w * 0.72, h * 0.26, 3), PAPER, w='S'))
    c.add(p.shape(rect(cx - w * 0.44, by - h * 0.34, w * 0.88, h * 0.22, 3), HONEY, w='S'))


def jar(c, cx, by, w, h, fill):
    p = c.p
    c.add(p.shape(p.wrect(cx - w / 2, by - h, w, h, 6), fill, shade=rect(cx + w * 0.2, by - h, w, h), w='S'))
    c.add(p.shape(rect(cx - w / 2 - 2, by - h - 6, w + 4, 8, 3), CORAL, w='S'))


def cake_dome(c, cx, by, w, h):
    p = c.p
    c.add(p.shape(rect(cx - w * 0.55, by - 10, w * 1.1, 10, 4), SUN, w='S'))
    c.add(p.shape(p.wrect(cx - w * 0.36, by - h * 0.42, w * 0.72, h * 0.32, 6), BLUSH, w='S'))
    dome = 'M%s %s C%s %s %s %s %s %sZ' % (f(cx - w / 2), f(by - 10), f(cx - w / 2), f(by - h * 1.25), f(cx + w / 2), f(by - h * 1.25), f(cx + w / 2), f(by - 10))
    c.add('<path d="%s" fill="%s" opacity="0.45"/>' % (dome, LAVENDER))
    c.add(p.line(dome, 'M'))
    c.add(p.flat(ell(cx - w * 0.25, by - h * 0.6, 4, 12), PAPER, 0.9))


def brass_stand(c, cx, by, w):
    p = c.p
    c.add(p.shape(p.wrect(cx - w / 2, by - 10, w, 10, 4), SUN, shade=rect(cx, by - 10, w, 10), w='S'))
    c.add(p.shape(rect(cx - w * 0.12, by - 22, w * 0.24, 12, 2), HONEY, w='S'))
    c.add(p.shape(rect(cx - w * 0.4, by - 28, w * 0.8, 7, 3), SUN, w='S'))


def open_card(c, cx, cy, w, h, tilt=-2):
    p = c.p
    pts = rot_pts([(cx - w / 2, cy - h / 2), (cx + w / 2, cy - h / 2), (cx + w / 2, cy + h / 2), (cx - w / 2, cy + h / 2)], cx, cy, tilt)
    c.add(p.cast(poly(pts), 6, 5))
    c.add(p.shape(p.wpoly(pts), PAPER, shade=poly(rot_pts([(cx + w * 0.3, cy - h / 2), (cx + w / 2, cy - h / 2), (cx + w / 2, cy + h / 2), (cx + w * 0.2, cy + h / 2)], cx, cy, tilt)), w='M'))
    a, b = rot_pts([(cx, cy - h / 2 + 4), (cx, cy + h / 2 - 4)], cx, cy, tilt)
    c.add(p.line(poly([a, b], close=False), 'S', PSHADE))


# ---------------------------------------------------------------- the cards

CARDS = []


def card(fname, comment):
    def deco(fn):
        CARDS.append((fname, comment, fn))
        return fn
    return deco


@card('a_h2', "our table for two seen from above; a tap on the folded note on our (left) plate puts it in the bar")
def h2(c):
    table_top(c, 200, 160, 170, 110)
    plate(c, 130, 175, 58)
    plate(c, 275, 175, 58, doily=True)
    cup_top(c, 150, 95, 20)
    cup_top(c, 250, 95, 20)
    candle_jar(c, 205, 150, 30, 38)
    c.item('s00_p03_zuoyeOK_1', 130, 168, 86, -6)
    c.tap(142, 172)
    c.arrow(200, 250, 420, 210, bend=0.18)
    c.slot(440, 150, 's00_p03_zuoyeOK_1', size=76)


@card('a_h3', "note 1 selected in the bar and tapped again (x2), then the card tapped: it opens on two cups, a till and 27·04")
def h3(c):
    c.slot(70, 110, 's00_p03_zuoyeOK_1', sel=True, size=80)
    c.tap(82, 118)
    c.count(70, 190, 'x2')
    c.arrow(130, 120, 200, 140, bend=-0.15)
    open_card(c, 355, 150, 290, 200)
    cup_top(c, 262, 118, 22)
    cup_top(c, 318, 118, 22)
    c.add(c.p.shape(heart(290, 80, 26, 22), CORAL, w='S'))
    till(c, 290, 225, 80, 62)
    c.big(435, 150, '27·04', size=44)


@card('a_h5', "the whisk key selected, a tap on the swing door with the porthole on the left of the counter room")
def h5(c):
    c.slot(70, 150, 's01_p01_key', sel=True, size=84)
    c.arrow(122, 150, 215, 150, bend=-0.2)
    # the counter room: sunflower wall, the kitchen door on the left
    p = c.p
    c.add(p.shape(p.wrect(230, 40, 260, 220, 10), SUN, shade=rect(230, 40, 260, 220), w='M', shade_ink=HONEY))
    c.add(p.shape(rect(230, 200, 260, 60, 10), HONEY, w='S'))
    door(c, 244, 66, 70, 180)
    counter(c, 340, 170, 140, 60)
    till(c, 380, 166, 50, 40)
    c.tap(279, 190)


@card('a_h7', "the specials board's three fruits (cherry, lemon, strawberry) arrowed down onto the three fridge magnets")
def h7(c):
    p = c.p
    c.add(p.shape(p.wrect(100, 24, 320, 110, 10), WOODSH, w='M', shade_ink=NAVY, shade=rect(300, 24, 200, 110)))
    c.add(p.shape(p.wrect(112, 34, 296, 90, 6), NAVY, w='S'))
    for i, k in enumerate(('cherry', 'lemon', 'strawberry')):
        q = c.pen(1.0)
        c.add(locks.fruit(q, k, 170 + i * 90, 80, 28))
    c.add(p.shape(p.wrect(80, 190, 360, 96, 40), LAVENDER, shade=rect(260, 190, 200, 96), w='M'))
    for i, k in enumerate(('cherry', 'lemon', 'strawberry')):
        x = 170 + i * 90
        c.arrow(x, 122, x, 184, w=6)
        q = c.pen(1.0)
        c.add(locks.disc(q, x, 238, 40) + locks.fruit(q, k, x, 239, 24))
        c.badge(x + 34, 206, str(i + 1), r=12, size=16)


@card('a_h9', "the four hearts under the framed record numbered 1 to 4 (blue, red, green, red), and the jukebox buttons pressed in that order")
def h9(c):
    p = c.p
    c.add(p.shape(p.wrect(200, 12, 120, 96, 6), PAPER, w='M', shade=rect(290, 12, 40, 96)))
    c.add(p.shape(p.wcirc(260, 60, 38), NAVY, w='S'))
    c.add(p.flat(circ(260, 60, 12), CORAL))
    c.add(p.flat(circ(260, 60, 3), PAPER))
    cols = (JBLUE, ROSE, KIWI, ROSE)
    for i, col in enumerate(cols):
        x = 170 + i * 60
        c.add(p.shape(heart(x, 132, 30, 26), col, w='S'))
        c.badge(x, 160, str(i + 1), r=11, size=15)
    # the jukebox's button row: red, yellow, green, blue
    c.add(p.shape(p.wrect(70, 196, 380, 92, 30), TEAL, shade=rect(260, 196, 200, 92), w='M'))
    bx = {ROSE: 125, SUN: 215, KIWI: 305, JBLUE: 395}
    for col, x in bx.items():
        c.add(p.shape(p.wcirc(x, 240, 26), col, shade=circ(x + 10, 250, 26), glint=ell(x - 9, 231, 7, 3), w='M'))
    marks = {ROSE: '2 4', KIWI: '3', JBLUE: '1'}
    for col, s in marks.items():
        for j, n in enumerate(s.split()):
            c.badge(bx[col] + 24 + j * 24, 208, n, r=11, size=15)


@card('a_h10', "the telescope tapped three times turns from the street up toward the river and its boats")
def h10(c):
    p = c.p
    # river beyond the railing
    c.add(p.shape(p.wrect(300, 40, 200, 220, 14), VIOLET, shade=rect(300, 40, 200, 120), shade_ink=NAVY, w='M'))
    c.add(p.shape(rect(300, 170, 200, 90, 14), TEAL, shade=rect(300, 200, 200, 60), w='S'))
    for x in (345, 400, 455):
        c.add(p.shape(poly([(x - 18, 186), (x + 18, 186), (x + 12, 198), (x - 12, 198)]), HONEY, w='S'))
        c.add(p.flat(circ(x + 14, 180, 4), SUN))
    c.add(p.line('M300 170 H500', 'M'))
    # tripod and tube, tipped up
    c.add(p.line('M150 180 L110 275 M150 180 L190 275 M150 180 V275', 'M'))
    tube = poly(rot_pts([(90, 160), (230, 160), (230, 186), (90, 186)], 150, 174, -24))
    c.add(p.shape(tube, SUN, shade=poly(rot_pts([(90, 175), (230, 175), (230, 190), (90, 190)], 150, 174, -24)), w='M'))
    c.add(p.shape(p.wcirc(*rot_pts([(232, 173)], 150, 174, -24)[0], 15), HONEY, w='S'))
    # a ghost of the tipped-down tube
    ghost = poly(rot_pts([(90, 160), (230, 160), (230, 186), (90, 186)], 150, 174, 22))
    c.add('<path d="%s" fill="none" stroke="%s" stroke-width="2.5" stroke-dasharray="6 6" opacity="0.6"/>' % (ghost, NAVY))
    c.turn_arrow(150, 174, 100, 30, -20)
    c.count(70, 60, 'x3')
    c.tap(126, 188, r=12)
    c.arrow(250, 120, 300, 150, bend=0.1, w=5)


@card('a_h11', "the deck box by the railing with its lid up, the striped baton coming out of it")
def h11(c):
    p = c.p
    # lid up behind
    c.add(p.shape(p.wpoly([(130, 150), (390, 150), (400, 50), (140, 60)]), HONEY, shade=rect(280, 40, 140, 120), w='M'))
    c.add(p.shape(p.wrect(120, 150, 280, 120, 8), HONEY, shade=rect(300, 150, 120, 130), deep=rect(120, 240, 300, 40), w='M'))
    for y in (180, 210, 240):
        c.add(p.line('M124 %d H396' % y, 'S', WOODSH))
    c.add(p.shape(rect(130, 140, 260, 16, 4), WOODSH, shade_ink=NAVY, w='S'))
    c.add(p.shape(p.wrect(244, 160, 30, 36, 6), SUN, w='S'))
    c.item('s02_p04_jielibang', 270, 120, 200, -20)
    c.arrow(390, 110, 460, 60, w=6)


@card('a_h12', "the watering can in the flower box moved aside to the left, the red suction cup under where it stood")
def h12(c):
    p = c.p
    c.add(p.shape(p.wrect(40, 170, 440, 100, 8), HONEY, shade=rect(40, 230, 440, 40), w='M'))
    c.add(p.shape(rect(52, 160, 416, 22, 6), WOODSH, shade_ink=NAVY, w='S'))
    for i, x in enumerate(range(70, 460, 46)):
        col = ROSE if i % 2 else SUN
        c.add(p.line('M%d 162 V118' % x, 'M', TEAL))
        c.add(p.shape(p.wpoly([(x - 11, 118), (x - 12, 96), (x - 4, 104), (x, 92), (x + 4, 104), (x + 12, 96), (x + 11, 118)]), col, w='S'))
    # the can, now on the left; its old place dashed
    def can(x, y, dashed=False):
        body = rect(x - 40, y - 60, 80, 60, 10)
        if dashed:
            c.add('<path d="%s" fill="none" stroke="%s" stroke-width="2.5" stroke-dasharray="6 6" opacity="0.7"/>' % (body, NAVY))
            return
        c.add(p.shape(poly([(x + 34, y - 40), (x + 80, y - 78), (x + 88, y - 72), (x + 40, y - 22)]), KIWI, w='S'))
        c.add(p.shape(p.wrect(x - 40, y - 60, 80, 60, 10), KIWI, shade=rect(x + 10, y - 60, 40, 60), w='M'))
        c.add(p.line('M%s %s q40 -44 80 0' % (f(x - 40), f(y - 56)), 'M'))
    can(130, 168)
    can(360, 168, dashed=True)
    c.item('s02_p03_xipan', 360, 140, 70)
    c.arrow(330, 60, 180, 60, bend=-0.2, w=6)
    c.tap(360, 140, r=13)


@card('a_h14', "the mended photo in its 2x2 grid: the two of us on the pier at sunset, a heart drawn in the sky")
def h14(c):
    p = c.p
    x, y, w, h = 110, 24, 300, 220
    c.add(p.cast(rect(x, y, w, h, 4), 6, 5))
    c.add(p.shape(rect(x, y, w, h * 0.62), CORAL, shade=rect(x, y + h * 0.4, w, h * 0.3), line=False, slip=False))
    c.add(p.flat(circ(x + w * 0.7, y + h * 0.5, 34), SUN))
    c.add(p.shape(rect(x, y + h * 0.62, w, h * 0.38), TEAL, shade=rect(x, y + h * 0.8, w, h), line=False))
    # the pier
    c.add(p.shape(poly([(x + 40, y + h), (x + 150, y + h * 0.62), (x + 190, y + h * 0.62), (x + 160, y + h)]), HONEY, shade=poly([(x + 120, y + h), (x + 175, y + h * 0.62), (x + 190, y + h * 0.62), (x + 160, y + h)]), w='S'))
    # the two of us
    for (px, col, hair) in ((x + 160, TEAL, SUN), (x + 182, NAVY, WOODSH)):
        c.add(p.shape(p.wrect(px - 8, y + h * 0.62 - 40, 16, 40, 5), col, w='S'))
        c.add(p.shape(circ(px, y + h * 0.62 - 50, 10), hair, w='S'))
    c.add(p.line(heart(x + w * 0.3, y + h * 0.24, 64, 54), 'M'))
    c.add(p.line(rect(x, y, w, h, 4), 'M'))
    c.add('<path d="M%s %s V%s M%s %s H%s" stroke="%s" stroke-width="3" stroke-dasharray="8 5"/>' % (
        f(x + w / 2), f(y), f(y + h), f(x), f(y + h / 2), f(x + w), PAPER))
    for i, (bx, by) in enumerate(((x + 18, y + 18), (x + w - 18, y + 18), (x + 18, y + h - 18), (x + w - 18, y + h - 18))):
        c.badge(bx, by, str(i + 1), r=11, size=15)
    c.item('s03_p01_key', 460, 250, 70, -20)


@card('a_h15', "the tiny heart key selected, a tap on the desk drawer; the drawer open with the lighter and the phone in it")
def h15(c):
    c.slot(60, 150, 's03_p01_key', sel=True, size=80)
    c.arrow(108, 150, 168, 150, w=6)
    p = c.p
    c.add(p.shape(p.wrect(180, 60, 300, 90, 6), HONEY, shade=rect(380, 60, 100, 90), w='M'))
    c.add(p.shape(rect(168, 50, 324, 14, 4), WOODSH, shade_ink=NAVY, w='S'))
    # the drawer pulled out
    c.add(p.shape(p.wpoly([(200, 150), (460, 150), (490, 270), (170, 270)]), HONEY, shade=rect(330, 150, 200, 130), deep=rect(160, 240, 360, 40), w='M'))
    c.add(p.shape(p.wpoly([(214, 160), (446, 160), (466, 236), (194, 236)]), WOODSH, w='S', shade_ink=NAVY, shade=rect(160, 150, 360, 100)))
    c.add(p.flat(heart(330, 252, 16, 14), NAVY))
    c.item('s03_p05_zippo', 270, 196, 70, -10)
    c.item('s03_p05_shoujiScan', 380, 196, 78, 76)
    c.tap(330, 110)


@card('a_h16', "the lighter selected and tapped again (x2); its lid flipped open, 15·06 engraved inside under a heart")
def h16(c):
    c.slot(64, 110, 's03_p05_zippo', sel=True, size=80)
    c.tap(76, 118)
    c.count(64, 190, 'x2')
    c.arrow(118, 120, 190, 150, bend=-0.15)
    p = c.p
    # the open lighter: body, the lid flipped back to the right
    c.add(c.p.shape(p.wrect(220, 150, 90, 120, 10), LAVENDER, shade=rect(280, 150, 40, 120), w='M'))
    c.add(p.shape(heart(265, 210, 34, 30), BLUSH, w='S'))
    fl = smooth([(262, 96), (276, 128), (262, 146), (248, 128)], k=0.9)
    c.add(p.shape(p.wrect(240, 130, 44, 22, 4), LAVENDER, w='S'))
    c.add(p.shape(fl, CORAL, w='S'))
    c.add(p.flat(ell(262, 132, 5, 9), SUN))
    lid = p.wrect(318, 40, 150, 130, 12)
    c.add(p.shape(lid, LAVENDER, shade=rect(420, 40, 60, 130), w='M'))
    c.add(p.shape(p.wrect(330, 52, 126, 106, 8), PAPER, w='S', shade=rect(420, 52, 60, 110)))
    c.add(p.shape(heart(393, 76, 30, 24), CORAL, w='S'))
    c.big(393, 124, '15·06', size=34, fill=NAVY)
    c.add(p.shape(rect(306, 150, 16, 22, 4), VIOLET, w='S'))


@card('a_h17', "1: the lighter lights the candle in its jar; 2: the blank card held over the flame shows brown lines")
def h17(c):
    c.badge(30, 34, '1')
    c.item('s03_p05_zippo', 80, 110, 90, -18)
    c.arrow(120, 90, 180, 110, bend=-0.2, w=6)
    candle_jar(c, 230, 260, 70, 90, lit=True)
    c.badge(300, 34, '2')
    body, pts = objects.blank_card(c.pen(0.45), 60, 50, 280, 180)
    c.add('<g transform="translate(330 40) scale(0.45)">%s%s</g>' % (body, objects.note2_drawing(c.pen(0.45), 200, 140, 1.1)))
    c.arrow(400, 150, 290, 170, bend=0.2, w=6)
    for x in (232, 246, 218):
        c.add('<path d="M%d 150 q6 -10 0 -20 q-6 -10 0 -20" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round" opacity="0.8" transform="translate(1.5 1)"/>' % (x, CORAL))


@card('a_h18', "the warmed card selected and tapped again (x2), then its drawing tapped: a phone scanning a cake box, a cake with cherry, heart, strawberry")
def h18(c):
    c.slot(64, 110, 's00_p03_zuoyeOK_2', sel=True, size=80)
    c.tap(76, 118)
    c.count(64, 190, 'x2')
    c.arrow(118, 120, 180, 150, bend=-0.15)
    open_card(c, 345, 150, 310, 220, tilt=0)
    q = c.pen(1.0)
    c.add(objects.note2_drawing(q, 345, 150, 1.4))
    c.tap(430, 120, r=12)


@card('a_h19', "the phone selected and held over the cake box's heart sticker; its screen shows an oven and 08:30")
def h19(c):
    p = c.p
    # cake box
    c.add(p.shape(p.wpoly([(40, 150), (260, 150), (280, 280), (20, 280)]), BLUSH, shade=rect(180, 150, 120, 140), w='M'))
    c.add(p.shape(p.wpoly([(30, 130), (270, 130), (262, 158), (38, 158)]), BLUSH, w='M'))
    c.add(p.shape(rect(140, 130, 22, 150), CORAL, w='S'))
    c.add(p.shape(p.wrect(170, 190, 60, 60, 4), PAPER, w='S'))
    for i in range(3):
        for j in range(3):
            if (i + j) % 2 == 0 or (i, j) == (1, 2):
                c.add(p.flat(heart(182 + i * 18, 204 + j * 18, 12, 11), NAVY))
    c.arrow(140, 100, 190, 185, bend=0.25, w=6)
    c.slot(90, 70, 's03_p05_shoujiScan', sel=True, size=76)
    # the phone's screen big
    q = c.pen(1.0)
    c.add(objects.phone(q, 330, 26, 150, 250, screen=None))
    c.add(p.shape(p.wrect(365, 70, 80, 70, 6), PAPER, w='S'))
    c.add(p.shape(rect(375, 92, 60, 40, 4), NAVY, w='S'))
    for x in (380, 395, 410):
        c.add(p.flat(circ(x, 80, 3.5), NAVY))
    c.big(405, 188, '08:30', size=36)


@card('a_h20', "the suction pole selected, a tap on the top shelf behind the counter: the music box comes down into the bar")
def h20(c):
    p = c.p
    c.add(p.shape(p.wrect(150, 20, 350, 260, 12), SUN, shade=rect(150, 20, 350, 260), shade_ink=HONEY, w='M'))
    c.add(p.shape(rect(170, 96, 310, 14, 3), WOODSH, shade_ink=NAVY, w='S'))
    jar(c, 200, 96, 30, 40, MINT)
    jar(c, 240, 96, 30, 50, BLUSH)
    jar(c, 450, 96, 30, 44, LEMON)
    c.item('s01_musicbox', 340, 66, 80)
    counter(c, 160, 230, 330, 50)
    c.slot(70, 220, 's02_p03_matongOK', sel=True, size=84)
    # the pole reaching up to the box
    c.add('<g transform="translate(262 182) rotate(-89) scale(0.62) translate(-200 -200)">%s</g>' % objects.pole(c.pen(0.62)))
    c.tap(392, 62)
    c.arrow(300, 60, 110, 100, bend=0.25, w=6)
    c.slot(70, 110, 's01_musicbox', size=64)


@card('a_h21', "the music box selected, put on the little brass stand on the counter beside the cake dome")
def h21(c):
    c.slot(70, 120, 's01_musicbox', sel=True, size=86)
    c.arrow(122, 120, 360, 150, bend=-0.22)
    counter(c, 170, 240, 330, 50)
    cake_dome(c, 250, 240, 110, 120)
    brass_stand(c, 400, 240, 90)
    c.add('<rect x="355" y="150" width="90" height="62" rx="8" fill="none" stroke="%s" stroke-width="3" stroke-dasharray="7 6"/>' % NAVY)
    c.tap(400, 225)


@card('a_h21_1', "the music box's crank wound four times (x4): the drawer in its base slides out, a ♫ note and the letter S")
def h21_1(c):
    q = c.pen(1.0)
    c.add(objects.music_box(q, 50, 118, 200, 140))
    c.turn_arrow(278, 174, 34, 200, 520)
    c.count(330, 80, 'x4')
    c.tap(279, 174, r=12)
    c.arrow(310, 180, 360, 210, w=6)
    p = c.p
    c.add(p.shape(p.wrect(350, 190, 150, 90, 6), HONEY, shade=rect(450, 190, 60, 90), w='M'))
    c.add(p.shape(rect(360, 198, 130, 74, 4), WOODSH, shade_ink=NAVY, w='S'))
    note_mark(c, 'b', 400, 236, 26, 'S')


@card('a_h22', "the oven timer set to 08:30; the oven door folds down and the heart cutter lies inside")
def h22(c):
    p = c.p
    c.add(p.shape(p.wrect(120, 20, 280, 270, 18), PAPER, shade=rect(320, 20, 100, 270), w='M'))
    c.add(p.shape(p.wrect(150, 36, 220, 70, 8), NAVY, w='S'))
    for i, d in enumerate('0830'):
        x = 182 + i * 52
        c.add(p.shape(rect(x - 20, 46, 40, 50, 4), NAVYSH, w='S'))
        c.big(x, 72, d, size=36)
    c.add(p.flat(circ(260, 71, 3), CORAL) + p.flat(circ(260, 81, 3), CORAL))
    # the door down, the cutter on the tray inside
    c.add(p.shape(p.wrect(150, 120, 220, 110, 8), NAVY, w='S'))
    c.add(p.shape(rect(160, 190, 200, 20, 4), LAVENDER, w='S'))
    c.item('s04_p03_cutter', 260, 170, 80)
    c.add(p.shape(p.wpoly([(150, 232), (370, 232), (400, 284), (120, 284)]), PAPER, shade=rect(300, 232, 120, 60), w='M'))
    c.add(p.shape(p.wpoly([(180, 240), (340, 240), (356, 270), (164, 270)]), NAVY, w='S'))
    c.tap(260, 170, r=12)


@card('a_h1', "the heart cutter selected, a tap on the slab of shortbread on its board: a heart shortbread comes out into the bar")
def h1(c):
    c.slot(70, 90, 's04_p03_cutter', sel=True, size=86)
    c.arrow(118, 110, 175, 170, bend=-0.2)
    p = c.p
    c.add(p.shape(p.wrect(170, 160, 200, 110, 12), HONEY, shade=rect(300, 160, 80, 110), w='M'))
    c.add(p.shape(p.wcirc(360, 216, 10), HONEY, w='S'))
    c.add(p.shape(p.wrect(190, 178, 150, 74, 6), SUN, shade=rect(280, 178, 60, 74), w='M'))
    c.add(p.shape(heart(265, 215, 54, 46), HONEY, w='S', shade=heart(265, 215, 54, 46)))
    c.tap(265, 210, r=12)
    c.arrow(300, 150, 420, 110, bend=-0.25)
    c.slot(450, 90, 's04_cookie', size=80)


@card('a_h23', "the heart shortbread selected and put on Mia's plate with the heart doily; her place card turns over: a black note and O")
def h23(c):
    c.slot(64, 90, 's04_cookie', sel=True, size=80)
    c.arrow(110, 110, 200, 190, bend=-0.2)
    plate(c, 260, 220, 80, doily=True)
    c.item('s04_cookie', 260, 214, 70)
    # the place card, turned
    p = c.p
    c.add(p.shape(p.wpoly([(330, 40), (490, 40), (500, 150), (320, 150)]), PAPER, shade=rect(440, 40, 80, 120), w='M'))
    note_mark(c, 'q', 385, 96, 30, 'O')
    c.turn_arrow(260, 110, 60, 200, 320, w=5)


@card('b_h23', "Mia's empty plate with the paper doily and the heart cut in its middle, her place card behind it")
def bh23(c):
    p = c.p
    table_top(c, 260, 170, 230, 120)
    c.add(p.shape(p.wpoly([(200, 50), (320, 50), (326, 110), (194, 110)]), PAPER, shade=rect(290, 50, 40, 60), w='M'))
    c.add(p.shape(heart(260, 80, 30, 26), CORAL, w='S'))
    plate(c, 260, 195, 110, doily=True)
    c.add(p.line(heart(260, 195, 60, 42), 'M'))


@card('a_h25', "the piano's key lid tapped three times (x3): it folds up, a hollow note and the letter R on the keys")
def h25(c):
    p = c.p
    c.add(p.shape(p.wrect(30, 40, 220, 230, 10), TEAL, shade=rect(180, 40, 80, 230), w='M'))
    c.add(p.shape(p.wrect(44, 150, 192, 70, 6), TEAL, shade=rect(180, 150, 60, 80), w='M'))
    c.add(p.shape(rect(126, 176, 28, 18, 3), SUN, w='S'))
    c.tap(140, 186)
    c.count(140, 110, 'x3')
    c.arrow(255, 180, 300, 180, w=6)
    # the keys with the sticker
    c.add(p.shape(p.wrect(300, 120, 200, 130, 8), TEAL, w='M'))
    c.add(p.shape(rect(312, 170, 176, 70, 3), PAPER, w='S'))
    for i in range(1, 11):
        c.add(p.line('M%d 172 V238' % (312 + i * 16), 'S', PSHADE))
    for i in (0, 1, 3, 4, 5, 7, 8, 9):
        x = 312 + i * 16 + 11
        c.add(p.flat(rect(x, 172, 10, 38, 2), NAVY))
    c.add(p.shape(rect(306, 128, 188, 40, 6), TEAL, shade=rect(306, 128, 188, 40), w='S'))
    note_mark(c, 'h', 380, 210, 26, 'R')


@card('a_h26', "the dimmer switch by the front door turned three times (x3): the front room goes dark")
def h26(c):
    p = c.p
    c.add(p.shape(p.wrect(40, 80, 120, 120, 16), PAPER, shade=rect(120, 80, 60, 120), w='M'))
    c.add(p.shape(p.wcirc(100, 140, 40), SUN, shade=circ(115, 155, 40), w='M'))
    c.add(p.shape(p.wcirc(100, 140, 24), HONEY, w='S'))
    c.add(p.line('M100 140 L100 120', 'M'))
    c.turn_arrow(100, 140, 62, 200, 330)
    c.count(100, 240, 'x3')
    c.arrow(180, 140, 240, 140, w=6)
    # the room before and after
    c.add(p.shape(p.wrect(250, 40, 240, 220, 12), PAPER, w='M'))
    c.add(p.shape(rect(250, 190, 240, 70, 12), CORAL, w='S'))
    c.add(p.shape(rect(275, 70, 70, 100, 4), LAVENDER, w='S'))
    c.add(p.shape(rect(410, 90, 60, 170, 4), HONEY, w='S'))
    c.add('<path d="%s" fill="%s" opacity="0.8"/>' % (rect(250, 40, 240, 220, 12), NAVY))
    for (x, y) in ((300, 100), (440, 90), (370, 170)):
        c.add('<circle cx="%d" cy="%d" r="20" fill="%s" opacity="0.45"/><circle cx="%d" cy="%d" r="7" fill="%s"/>' % (x, y, SUN, x, y, SUN))
    c.add(p.line(rect(250, 40, 240, 220, 12), 'M'))


@card('a_h27', "the rose selected and put in the ring holder at the tip of the brass heart; the heart swings aside on four letter windows")
def h27(c):
    p = c.p
    c.slot(56, 64, 's00_rose', sel=True, size=80)
    # the closed cover: the brass heart on the door, its ring holder at the tip
    c.add(p.shape(p.wrect(100, 40, 170, 240, 8), HONEY, shade=rect(220, 40, 60, 240), w='S'))
    c.add(p.shape(heart(185, 140, 150, 130), SUN, shade=heart(200, 156, 150, 130), glint=ell(140, 100, 12, 5), w='M'))
    c.add(p.shape(p.wcirc(185, 222, 11), HONEY, w='M'))
    c.add(p.flat(circ(185, 222, 5), PAPER))
    c.arrow(84, 110, 170, 222, bend=-0.3, w=6)
    c.tap(186, 222, r=13)
    c.arrow(282, 150, 318, 150, w=6)
    # open: the windows in their brass band, the heart swung to the left with the rose in its holder
    c.add(p.shape(p.wrect(330, 40, 170, 240, 8), HONEY, shade=rect(450, 40, 60, 240), w='S'))
    c.add(p.shape(p.wrect(338, 150, 156, 62, 8), SUN, shade=rect(440, 150, 60, 62), w='M'))
    for i in range(4):
        c.add(p.shape(rect(346 + i * 37, 158, 30, 46, 4), PAPER, w='S'))
    q = c.pen(1.0)
    hh = heart(372, 84, 104, 90)
    c.add('<g transform="rotate(-30 372 84)">%s%s</g>' % (q.shape(hh, SUN, shade=heart(384, 94, 104, 90), w='M'),
                                                        q.shape(q.wcirc(372, 132, 8), HONEY, w='S')))
    c.item('s00_rose', 420, 104, 84, 40)


@card('a_h29', "in the dark, the glowing menu: four notes top to bottom (black note, flag note, hollow note, two joined notes) with O, U, R, S")
def h29(c):
    p = c.p
    c.add(p.shape(p.wrect(150, 14, 220, 272, 12), WOODSH, shade_ink=NAVY, w='M'))
    c.add(p.shape(p.wrect(162, 26, 196, 248, 8), NAVY, w='S'))
    for i, (k, l) in enumerate((('q', 'O'), ('e', 'U'), ('h', 'R'), ('b', 'S'))):
        y = 58 + i * 62
        c.add('<circle cx="240" cy="%d" r="30" fill="%s" opacity="0.35"/>' % (y, MINT))
        note_mark(c, k, 240, y, 24)
        c.add(c.p.text(320, y + 40 * 0.36, l, 40, fill=CORAL, halo=(NAVY, 4)))
        c.badge(120, y, str(i + 1), r=13, size=17)


def pictures():
    out = []
    for i, (fname, comment, fn) in enumerate(CARDS):
        reset_ids()
        c = Card(100 + 17 * i)
        fn(c)
        out.append((fname + '.svg', c.svg('answer picture %s.png: %s' % (fname, comment))))
    return out
