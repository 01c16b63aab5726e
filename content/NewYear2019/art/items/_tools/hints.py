"""The answer pictures (520x300): a paper card, the objects in the episode's print style, cinnabar arrows
and numbers, no words. Answers given by picture alone carry every digit, letter, colour, order and target."""
import math
from kit import *
import objects
from objects import STRAW, DOUGH
import locks

W, H = 520, 300
SKIN = '#F5CDA7'


class Card:
    def __init__(self):
        self.p = Pen(1.0)
        self.o = []

    def add(self, s):
        self.o.append(s)

    # ---- placing a drawn object (an item) at a box
    def item(self, name, cx, cy, size, rot=0):
        w, h, draw = objects.OBJECTS[name]
        s = size / max(w, h)
        q = Pen(s)
        q.defs = self.p.defs
        body = draw(q)
        self.add('<g transform="translate(%s %s) rotate(%s) scale(%s) translate(%s %s)">%s</g>' %
                 (f(cx), f(cy), f(rot), f(s), f(-w / 2), f(-h / 2), body))

    def scaled(self, cx, cy, s, body_fn):
        q = Pen(s)
        q.defs = self.p.defs
        self.add('<g transform="translate(%s %s) scale(%s)">%s</g>' % (f(cx), f(cy), f(s), body_fn(q)))

    def arrow(self, x1, y1, x2, y2, bend=0.0, w=7):
        mx, my = (x1 + x2) / 2, (y1 + y2) / 2
        dx, dy = x2 - x1, y2 - y1
        L = math.hypot(dx, dy) or 1
        cx, cy = mx - dy / L * bend * L, my + dx / L * bend * L
        # direction at the end
        ex, ey = x2 - cx, y2 - cy
        el = math.hypot(ex, ey) or 1
        ux, uy = ex / el, ey / el
        hl = w * 2.6
        bx, by = x2 - ux * hl, y2 - uy * hl
        d = 'M%s %s Q%s %s %s %s' % (f(x1), f(y1), f(cx), f(cy), f(bx), f(by))
        head = poly([(x2, y2), (bx - uy * w * 1.5, by + ux * w * 1.5), (bx + uy * w * 1.5, by - ux * w * 1.5)])
        # a paper halo keeps the arrow readable where it crosses red lacquer
        self.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (d, PAPER, f(w + 5)))
        self.add('<path d="%s" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % (head, PAPER, PAPER))
        self.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (d, CINNABAR, f(w)))
        self.add('<path d="%s" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % (head, CINNABAR, CINNABAR))

    def badge(self, x, y, s, r=15, size=20):
        """A cinnabar number disc (order or count)."""
        self.add('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="2"/>' % (f(x), f(y), f(r), CINNABAR, INK))
        self.add(self.p.text(x, y + size * 0.36, s, size, fill=PAPER))

    def num(self, x, y, s, size=30, fill=CINNABAR):
        self.add(self.p.text(x, y + size * 0.36, s, size, fill=fill, stroke=(PAPER, 4)))

    def plus(self, x, y, r=12):
        self.add('<path d="M%s %sH%sM%s %sV%s" stroke="%s" stroke-width="7" stroke-linecap="round"/>' %
                 (f(x - r), f(y), f(x + r), f(x), f(y - r), f(y + r), CINNABAR))

    def svg(self, comment):
        card = ('<rect x="2" y="2" width="516" height="296" rx="16" fill="%s"/>' % PAPER +
                '<rect x="4" y="4" width="512" height="292" rx="14" fill="none" stroke="%s" stroke-width="4"/>' % INK)
        for (x, y, sx, sy) in ((4, 4, 1, 1), (516, 4, -1, 1), (4, 296, 1, -1), (516, 296, -1, -1)):
            card += '<path d="M%d %d l%d %d" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % (
                x + 4 * sx, y + 18 * sy, 14 * sx, -14 * sy, INK)
        return svg(W, H, card + ''.join(self.o), comment, self.p.defs_svg())


# ---------------------------------------------------------------- small room objects

def wheels(p, x, y, chars, cw=40, ch=54, box=BRONZE, face=NIGHT, color=GOLD, size=34, ok=False):
    """A lock's row of wheels showing `chars`, centred at x, y."""
    n = len(chars)
    bw = n * cw + (n + 1) * 8
    o = [p.shape(rect(x - bw / 2, y - ch / 2 - 8, bw, ch + 16, 8), box, shade=rect(x - bw / 2, y + ch / 2, bw, 20), w='M')]
    for i, c in enumerate(chars):
        wx = x - bw / 2 + 8 + i * (cw + 8)
        o.append(p.shape(rect(wx, y - ch / 2, cw, ch, 5), face, w='S', shade=rect(wx, y + ch * 0.3, cw, ch)))
        o.append(p.text(wx + cw / 2, y + size * 0.36, c, size, fill=color))
    if ok:
        o.append(p.shape(circ(x + bw / 2 + 32, y, 24), GOLD, shade=rect(x + bw / 2 + 32, y, 30, 30), w='M'))
        o.append(p.text(x + bw / 2 + 32, y + 7, 'OK', 19, fill=INK))
    return ''.join(o)


def red_lantern(p, cx, cy, r, color=CINNABAR, lit=False):
    o = []
    if lit:
        o.append(p.glow(cx, cy, r * 2.4))
    o.append(p.shape(rect(cx - r * 0.4, cy - r * 1.0, r * 0.8, r * 0.3, 2), GOLD, w='S'))
    o.append(p.shape(ell(cx, cy, r, r * 0.82), color, shade='M%s %s C%s %s %s %s %s %s H%s V%sZ' % (
        f(cx + r * 0.3), f(cy - r), f(cx + r * 0.7), f(cy - r * 0.4), f(cx + r * 0.7), f(cy + r * 0.4), f(cx + r * 0.3),
        f(cy + r), f(cx + r * 2), f(cy - r)), w='M'))
    o.append(p.line('M%s %s Q%s %s %s %s' % (f(cx), f(cy - r * 0.8), f(cx - r * 0.6), f(cy), f(cx), f(cy + r * 0.8)), 'S'))
    o.append(p.shape(rect(cx - r * 0.4, cy + r * 0.72, r * 0.8, r * 0.28, 2), GOLD, w='S'))
    o.append(p.line('M%s %s V%s' % (f(cx), f(cy + r), f(cy + r * 1.5)), 'S', color=GOLDSH))
    return ''.join(o)


def lock_plate(p, cx, cy, s=1.0, filled=(), numbers=None, hi=None, ice=False):
    """The gate's zodiac lock plate: sockets 0 dog, 1 rat, 2 horse, 3 pig, 4 tiger, 5 dragon (two rows).
    `filled` names the sockets holding a tile (horse and tiger are always carved in); `numbers` maps a
    socket to an order number; `hi` rings one empty socket."""
    o = [p.shape(ell(cx, cy, 118 * s, 96 * s), BRONZE, shade=ell(cx + 20 * s, cy + 18 * s, 112 * s, 90 * s), w='L')]
    o.append(p.line(ell(cx, cy, 104 * s, 84 * s), 'S'))
    for i in range(6):
        x = cx + (i % 3 - 1) * 64 * s
        y = cy + (-1 if i < 3 else 1) * 34 * s
        t = 27 * s
        if i in (2, 4) or i in filled:
            o.append(p.shape(rect(x - t, y - t, 2 * t, 2 * t, 4 * s), BRONZEL, shade=rect(x - t, y + t * 0.5, 2 * t, t), w='S',
                             shade_color=BRONZE))
            o.append(head(p, ['dog', 'rat', 'horse', 'pig', 'tiger', 'dragon'][i], x, y, t * 0.8, relief=True))
        else:
            o.append(p.shape(rect(x - t, y - t, 2 * t, 2 * t, 3 * s), INK, w='S', paper=False))
        if hi == i:
            o.append('<rect x="%s" y="%s" width="%s" height="%s" rx="6" fill="none" stroke="%s" stroke-width="5" stroke-dasharray="9 6"/>'
                     % (f(x - t - 7), f(y - t - 7), f(2 * t + 14), f(2 * t + 14), CINNABAR))
        if numbers and i in numbers:
            o.append('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="2"/>' % (
                f(x + t * 0.75), f(y - t * 0.75), f(13 * s), CINNABAR, INK))
            o.append(p.text(x + t * 0.75, y - t * 0.75 + 6.5 * s, str(numbers[i]), 18 * s, fill=PAPER))
    if ice:
        o.append(p.shape(ell(cx, cy, 124 * s, 100 * s), '#D8E6F3', w='M', opacity=0.88, shade_color=SNOWSH,
                         shade=ell(cx + 30 * s, cy + 30 * s, 100 * s, 80 * s)))
        for k in range(-2, 3):
            o.append(p.shape(poly([(cx + k * 40 * s - 8 * s, cy + 90 * s), (cx + k * 40 * s + 8 * s, cy + 90 * s),
                                   (cx + k * 40 * s, cy + (118 + 8 * (k % 2)) * s)]), '#D8E6F3', w='S', shade_color=SNOWSH))
        o.append(p.line('M%s %s l20 16 l-6 20 M%s %s l-18 12' % (f(cx - 40 * s), f(cy - 40 * s), f(cx + 30 * s), f(cy - 20 * s)), 'S', color='#FFFFFF'))
    return ''.join(o)


def head(p, animal, x, y, r, relief=False, col=None):
    """A small zodiac head glyph of radius about r (the ring, the screen roundels, the plate in answers)."""
    c = col or (BRONZEL if relief else GOLD)
    sc = BRONZE if relief else GOLDSH
    o = []
    def sh(d, w='S', fill=None):
        o.append(p.shape(d, fill or c, w=w, shade_color=sc))
    def dot(dx, dy, rr=0.09):
        o.append(p.flat(circ(x + dx * r, y + dy * r, max(r * rr, 0.8)), INK))
    if animal == 'rat':
        sh(circ(x - r * 0.5, y - r * 0.45, r * 0.35)); sh(circ(x + r * 0.5, y - r * 0.45, r * 0.35))
        sh(smooth([(x, y - r * 0.6), (x + r * 0.6, y - r * 0.1), (x, y + r * 0.8), (x - r * 0.6, y - r * 0.1)]), 'M')
        dot(-0.22, 0.0); dot(0.22, 0.0); dot(0, 0.7, 0.12)
    elif animal == 'ox':
        o.append(p.line('M%s %s Q%s %s %s %s M%s %s Q%s %s %s %s' % (
            f(x - r * 0.5), f(y - r * 0.3), f(x - r * 1.0), f(y - r * 0.5), f(x - r * 0.8), f(y - r * 1.0),
            f(x + r * 0.5), f(y - r * 0.3), f(x + r * 1.0), f(y - r * 0.5), f(x + r * 0.8), f(y - r * 1.0)), 'M'))
        sh(rect(x - r * 0.55, y - r * 0.5, r * 1.1, r * 1.2, r * 0.4), 'M')
        sh(ell(x, y + r * 0.55, r * 0.45, r * 0.28))
        dot(-0.25, -0.1); dot(0.25, -0.1)
    elif animal == 'tiger':
        sh(circ(x - r * 0.55, y - r * 0.55, r * 0.25)); sh(circ(x + r * 0.55, y - r * 0.55, r * 0.25))
        sh(circ(x, y, r * 0.75), 'M', fill=c if relief else TANGERINE)
        o.append(p.line('M%s %s v%s M%s %s v%s M%s %s v%s' % (f(x - r * 0.2), f(y - r * 0.7), f(r * 0.3), f(x), f(y - r * 0.75),
                                                             f(r * 0.35), f(x + r * 0.2), f(y - r * 0.7), f(r * 0.3)), 'S'))
        dot(-0.3, 0.0); dot(0.3, 0.0); dot(0, 0.35, 0.12)
    elif animal == 'rabbit':
        sh(ell(x - r * 0.25, y - r * 0.65, r * 0.16, r * 0.45)); sh(ell(x + r * 0.25, y - r * 0.65, r * 0.16, r * 0.45))
        sh(circ(x, y + r * 0.25, r * 0.55), 'M')
        dot(-0.2, 0.2); dot(0.2, 0.2); dot(0, 0.45, 0.1)
    elif animal == 'dragon':
        o.append(p.line('M%s %s l%s %s l%s %s M%s %s l%s %s l%s %s' % (
            f(x - r * 0.3), f(y - r * 0.4), f(-r * 0.2), f(-r * 0.55), f(-r * 0.25), f(r * 0.05),
            f(x + r * 0.2), f(y - r * 0.45), f(r * 0.1), f(-r * 0.55), f(r * 0.3), f(-r * 0.05)), 'M'))
        sh(smooth([(x - r * 0.7, y - r * 0.2), (x, y - r * 0.5), (x + r * 0.9, y - r * 0.05), (x + r * 0.8, y + r * 0.35),
                   (x, y + r * 0.45), (x - r * 0.7, y + r * 0.3)]), 'M')
        dot(-0.1, -0.08, 0.12)
        o.append(p.line('M%s %s q%s %s %s %s' % (f(x + r * 0.7), f(y + r * 0.35), f(r * 0.3), f(r * 0.3), f(0), f(r * 0.6)), 'S'))
    elif animal == 'snake':
        o.append(p.cord('M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s' % (
            f(x - r * 0.7), f(y + r * 0.6), f(x - r * 0.2), f(y + r * 0.9), f(x + r * 0.6), f(y + r * 0.5), f(x + r * 0.2), f(y + r * 0.05),
            f(x - r * 0.3), f(y - r * 0.4), f(x + r * 0.1), f(y - r * 0.7), f(x + r * 0.45), f(y - r * 0.55)), c, w=max(r * 0.3, 1.5) * p.s, line='S'))
        sh(ell(x + r * 0.55, y - r * 0.58, r * 0.3, r * 0.22))
        dot(0.58, -0.66, 0.08)
    elif animal == 'horse':
        sh(poly([(x - r * 0.1, y - r * 0.7), (x + r * 0.1, y - r * 1.0), (x + r * 0.25, y - r * 0.65)]))
        sh(smooth([(x - r * 0.35, y + r * 0.8), (x - r * 0.4, y - r * 0.3), (x, y - r * 0.75), (x + r * 0.3, y - r * 0.55),
                   (x + r * 0.85, y + r * 0.15), (x + r * 0.7, y + r * 0.4), (x + r * 0.15, y + r * 0.2), (x + r * 0.1, y + r * 0.8)]), 'M')
        o.append(p.shape(smooth([(x - r * 0.4, y - r * 0.5), (x - r * 0.75, y - r * 0.0), (x - r * 0.65, y + r * 0.7),
                                 (x - r * 0.35, y + r * 0.6), (x - r * 0.2, y - r * 0.3)]), WOODSH if not relief else BRONZE, w='S'))
        dot(0.15, -0.3, 0.1)
    elif animal == 'goat':
        o.append(p.line('M%s %s c%s %s %s %s %s %s M%s %s c%s %s %s %s %s %s' % (
            f(x - r * 0.3), f(y - r * 0.5), f(-r * 0.6), f(-r * 0.4), f(-r * 0.9), f(r * 0.3), f(-r * 0.5), f(r * 0.45),
            f(x + r * 0.3), f(y - r * 0.5), f(r * 0.6), f(-r * 0.4), f(r * 0.9), f(r * 0.3), f(r * 0.5), f(r * 0.45)), 'M'))
        sh(smooth([(x, y - r * 0.6), (x + r * 0.45, y - r * 0.2), (x + r * 0.2, y + r * 0.5), (x - r * 0.2, y + r * 0.5),
                   (x - r * 0.45, y - r * 0.2)]), 'M', fill=c if relief else PAPER)
        sh(poly([(x - r * 0.12, y + r * 0.5), (x + r * 0.12, y + r * 0.5), (x, y + r * 0.95)]))
        dot(-0.18, -0.1); dot(0.18, -0.1)
    elif animal == 'monkey':
        sh(circ(x - r * 0.7, y, r * 0.28)); sh(circ(x + r * 0.7, y, r * 0.28))
        sh(circ(x, y, r * 0.7), 'M', fill=c if relief else WOOD)
        sh(smooth([(x, y - r * 0.25), (x + r * 0.45, y - r * 0.4), (x + r * 0.45, y + r * 0.35), (x, y + r * 0.6),
                   (x - r * 0.45, y + r * 0.35), (x - r * 0.45, y - r * 0.4)]), fill=BRONZE if relief else SKIN)
        dot(-0.2, -0.05); dot(0.2, -0.05)
        o.append(p.line('M%s %s q%s %s %s 0' % (f(x - r * 0.2), f(y + r * 0.3), f(r * 0.2), f(r * 0.15), f(r * 0.4)), 'S'))
    elif animal == 'rooster':
        sh(star(x - r * 0.05, y - r * 0.6, r * 0.35, r * 0.18, 3, rot=-90), fill=c if relief else CINNABAR)
        sh(circ(x, y, r * 0.55), 'M', fill=c if relief else PAPER)
        sh(poly([(x + r * 0.5, y - r * 0.1), (x + r * 0.95, y + r * 0.05), (x + r * 0.5, y + r * 0.2)]), fill=c if relief else GOLD)
        sh(ell(x + r * 0.35, y + r * 0.5, r * 0.13, r * 0.22), fill=c if relief else CINNABAR)
        dot(0.15, -0.1, 0.1)
    elif animal == 'dog':
        sh(circ(x, y, r * 0.62), 'M')
        sh(ell(x - r * 0.62, y - r * 0.05, r * 0.22, r * 0.45)); sh(ell(x + r * 0.62, y - r * 0.05, r * 0.22, r * 0.45))
        sh(ell(x, y + r * 0.3, r * 0.3, r * 0.22))
        dot(-0.24, -0.12); dot(0.24, -0.12); dot(0, 0.22, 0.12)
    elif animal == 'pig':
        sh(poly([(x - r * 0.6, y - r * 0.3), (x - r * 0.55, y - r * 0.8), (x - r * 0.2, y - r * 0.55)]))
        sh(poly([(x + r * 0.6, y - r * 0.3), (x + r * 0.55, y - r * 0.8), (x + r * 0.2, y - r * 0.55)]))
        sh(circ(x, y, r * 0.65), 'M', fill=c if relief else PEACH)
        sh(ell(x, y + r * 0.18, r * 0.3, r * 0.2), fill=c if relief else '#E98A93')
        dot(-0.1, 0.18, 0.07); dot(0.1, 0.18, 0.07); dot(-0.3, -0.2); dot(0.3, -0.2)
    return ''.join(o)


ZODIAC = ['rat', 'ox', 'tiger', 'rabbit', 'dragon', 'snake', 'horse', 'goat', 'monkey', 'rooster', 'dog', 'pig']


def ring(p, cx, cy, R, lit=True, arrow=True):
    """The ceiling ring: twelve roundels clockwise from the rat at the top."""
    o = []
    if lit:
        o.append(p.glow(cx, cy, R * 1.5))
    o.append(p.shape(circ(cx, cy, R * 1.2), NIGHT, w='M'))
    o.append(p.line(circ(cx, cy, R * 0.62), 'S', color=GOLD))
    for i, a in enumerate(ZODIAC):
        ang = math.radians(-90 + i * 30)
        x, y = cx + R * math.cos(ang), cy + R * math.sin(ang)
        o.append(p.shape(circ(x, y, R * 0.24), CINNABAR, w='S'))
        o.append(head(p, a, x, y, R * 0.2))
    if arrow:
        o.append('<path d="M%s %s A%s %s 0 0 1 %s %s" fill="none" stroke="%s" stroke-width="4"/>' % (
            f(cx - R * 0.26), f(cy - R * 0.42), f(R * 0.5), f(R * 0.5), f(cx + R * 0.4), f(cy - R * 0.28), GOLD))
        o.append('<path d="%s" fill="%s"/>' % (poly([(cx + R * 0.5, cy - R * 0.16), (cx + R * 0.46, cy - R * 0.38),
                                                      (cx + R * 0.28, cy - R * 0.2)]), GOLD))
    return ''.join(o)


def door(p, x, y, w, h, open_=False):
    o = [p.shape(rect(x - 6, y - 6, w + 12, h + 6, 3), WOODSH, w='M')]
    if open_:
        o.append(p.shape(rect(x, y, w, h), INK, w='S', paper=False))
        o.append(p.shape(poly([(x, y), (x + w * 0.28, y + h * 0.06), (x + w * 0.28, y + h * 0.94), (x, y + h)]), WOOD, w='M'))
    else:
        o.append(p.shape(rect(x, y, w, h), WOOD, shade=rect(x + w * 0.7, y, w, h), w='M',
                         grain=['M%s %s V%s' % (f(x + w * k), f(y + 4), f(y + h - 4)) for k in (0.3, 0.5, 0.7)]))
        o.append(p.shape(circ(x + w * 0.8, y + h * 0.55, 4), GOLD, w='S'))
    return ''.join(o)


# ---------------------------------------------------------------- the pictures

def h1():
    c = Card(); p = c.p
    # the eaves and four strings: 3, 1, 4, 2 lanterns
    c.add(p.shape(rect(20, 22, 480, 16, 4), CINNABAR, w='M'))
    counts = [3, 1, 4, 2]
    for i, n in enumerate(counts):
        x = 80 + i * 120
        c.add(p.line('M%d 38 V%d' % (x, 44 + n * 32), 'S'))
        for k in range(n):
            c.add(red_lantern(p, x, 58 + k * 32, 12))
        c.num(x + 34, 60 + (n - 1) * 16, str(n), 30)
    c.add(wheels(p, 260, 244, '3142', cw=44, ch=56, size=38))
    for i in range(4):
        c.arrow(80 + i * 120 + 18, 180, 260 - 78 + i * 52, 208, bend=0.0, w=5)
    return c.svg('answer 1: the four lantern strings count 3, 1, 4, 2; the lodge lock reads 3142')


def altar_drawer(p, x, y, w, h, open_=False):
    o = [p.shape(rect(x, y, w, h, 6), WOOD, shade=rect(x, y + h * 0.7, w, h), w='L',
                 grain=['M%s %s H%s' % (f(x + 10), f(y + h * k), f(x + w - 10)) for k in (0.3, 0.55)])]
    if open_:
        o.append(p.shape(poly([(x + 20, y + h * 0.35), (x + w - 20, y + h * 0.35), (x + w, y + h + 30), (x, y + h + 30)]),
                         CINNABAR, w='M'))
        o.append(p.shape(rect(x, y + h + 30, w, 30, 4), WOOD, shade=rect(x, y + h + 45, w, 20), w='M'))
    else:
        o.append(p.shape(rect(x + w / 2 - 14, y + h / 2 - 12, 28, 24, 4), GOLD, w='S'))
        o.append(p.flat(circ(x + w / 2, y + h / 2 - 2, 3.5), INK) + p.flat(rect(x + w / 2 - 1.5, y + h / 2, 3, 8), INK))
    return ''.join(o)


def h3():
    c = Card(); p = c.p
    c.item('s02_altar_key', 80, 90, 110, rot=-10)
    c.add(altar_drawer(p, 40, 170, 170, 70))
    c.arrow(110, 120, 125, 190, bend=0.2)
    c.arrow(225, 200, 290, 200, w=7)
    c.add(altar_drawer(p, 300, 60, 190, 60, open_=True))
    c.item('s01_p03_citie_tuoluo_tuoluo', 360, 140, 80)
    c.item('s01_p03_match', 440, 150, 90)
    return c.svg('answer 3: the brass key opens the altar drawer; the top and the matches lie inside')


def drawing(p, x, y, w, h, letters=True):
    o = [p.shape(rect(x, y, w, h, 3), PAPER, shade=rect(x + w - 8, y, 10, h), w='M')]
    # girl and pig in crayon
    o.append(p.shape(circ(x + w * 0.3, y + h * 0.3, h * 0.12), SKIN, w='S'))
    o.append(p.shape(poly([(x + w * 0.3, y + h * 0.4), (x + w * 0.42, y + h * 0.7), (x + w * 0.18, y + h * 0.7)]), CINNABAR, w='S'))
    o.append(p.line('M%s %s q%s %s %s %s' % (f(x + w * 0.2), f(y + h * 0.22), f(w * 0.1), f(-h * 0.12), f(w * 0.2), f(0)), 'S'))
    o.append(head(p, 'pig', x + w * 0.68, y + h * 0.5, h * 0.22))
    if letters:
        o.append(p.text(x + w * 0.5, y + h * 0.93, 'M E I', h * 0.2, fill=PORCELAIN, family='DejaVu Sans'))
    return ''.join(o)


def h4():
    c = Card(); p = c.p
    c.add(drawing(p, 30, 40, 200, 220))
    c.arrow(240, 150, 300, 150)
    c.add(p.shape(rect(310, 70, 190, 170, 14), CINNABAR, shade=rect(310, 200, 190, 60), w='L'))
    c.add(head(p, 'pig', 405, 105, 24))
    c.add(wheels(p, 405, 190, 'MEI', cw=44, ch=54, box=GOLD, size=34))
    return c.svg("answer 4: Mei's drawing is signed M E I; her box's letter wheels read MEI")


def stove(p, x, y, w, h, lit=False):
    o = [p.shape(rect(x, y, w, h, 6), '#A6512F', shade=rect(x + w * 0.75, y, w, h), w='L',
                 grain=['M%s %s H%s' % (f(x + 4), f(y + h * k), f(x + w - 4)) for k in (0.2, 0.4, 0.6, 0.8)])]
    o.append(p.shape(rect(x + w * 0.25, y + h * 0.45, w * 0.5, h * 0.4, 5), INK, w='S', paper=False))
    for k in range(3):
        o.append(p.shape(rect(x + w * 0.3, y + h * (0.72 - k * 0.08), w * 0.4, h * 0.07, 2), WOOD, w='S'))
    if lit:
        o.append(p.glow(x + w / 2, y + h * 0.65, w * 0.5))
        o.append(p.shape(smooth([(x + w * 0.32, y + h * 0.8), (x + w * 0.38, y + h * 0.55), (x + w * 0.45, y + h * 0.62), (x + w * 0.5, y + h * 0.48),
                                 (x + w * 0.57, y + h * 0.6), (x + w * 0.63, y + h * 0.52), (x + w * 0.68, y + h * 0.8)], k=0.4), TANGERINE,
                         w='S', shade=rect(x, y + h * 0.7, w, h), shade_color=CINNABAR))
    return ''.join(o)


def h5():
    c = Card(); p = c.p
    c.item('s01_p03_match', 80, 200, 110)
    c.add(stove(p, 230, 110, 250, 160, lit=True))
    c.item('s02_p02_kettle', 310, 70, 100)
    c.item('s02_p02_dumpling', 420, 80, 90)
    c.arrow(130, 200, 270, 215, bend=-0.15)
    return c.svg('answer 5: the matches light the firebox; the kettle and the dumplings steam')


def h6():
    c = Card(); p = c.p
    c.add(lock_plate(p, 150, 165, 0.9, ice=True))
    c.item('s02_p02_kettle', 130, 60, 90, rot=-35)
    for wd, col in ((11, SNOWSH), (6, '#FFFFFF')):
        c.add('<path d="M94 74 C88 92 100 104 96 124" stroke="%s" stroke-width="%d" fill="none" stroke-linecap="round"/>' % (col, wd))
    for x, y in ((84, 128), (106, 126), (92, 136)):
        c.add(p.flat(circ(x, y, 3), '#FFFFFF', 0.9))
    c.arrow(275, 160, 335, 160)
    c.add(lock_plate(p, 420, 165, 0.75))
    return c.svg('answer 6: hot water from the kettle thaws the lock plate; four sockets are empty')


def socket_step(item, socket, comment):
    c = Card(); p = c.p
    c.item(item, 100, 150, 130)
    c.add(lock_plate(p, 350, 150, 1.05, hi=socket))
    x = 350 + (socket % 3 - 1) * 64 * 1.05
    y = 150 + (-1 if socket < 3 else 1) * 34 * 1.05
    c.arrow(170, 150 + (-40 if socket < 3 else 40), x - 34, y, bend=0.15 if socket < 3 else -0.15)
    return c.svg(comment)


def h7():
    return socket_step('s02_p01_pig', 3, 'answer 7: the Pig tile goes in the lower left socket')


def poster(p, x, y, w, h):
    """The lodge's New Year picture: a chubby child in red hugging a big carp, three fruits below."""
    o = [p.shape(rect(x, y, w, h, 4), CINNABAR, w='M')]
    o.append(p.shape(rect(x + 8, y + 8, w - 16, h - 16, 3), PAPER, w='S'))
    cx = x + w * 0.5
    o.append(p.shape(ell(cx, y + h * 0.42, w * 0.26, h * 0.16), CINNABAR, w='S'))
    for dx in (-0.14, 0.14):
        o.append(p.shape(circ(cx + w * dx, y + h * 0.14, h * 0.04), INK, paper=False, w='S'))
    o.append(p.shape(circ(cx, y + h * 0.23, h * 0.09), SKIN, w='S'))
    o.append(p.flat(circ(cx - h * 0.03, y + h * 0.23, 2), INK) + p.flat(circ(cx + h * 0.03, y + h * 0.23, 2), INK))
    o.append(p.shape(smooth([(cx - w * 0.34, y + h * 0.5), (cx, y + h * 0.44), (cx + w * 0.3, y + h * 0.5),
                             (cx + w * 0.38, y + h * 0.44), (cx + w * 0.36, y + h * 0.6), (cx + w * 0.28, y + h * 0.55),
                             (cx, y + h * 0.62), (cx - w * 0.34, y + h * 0.56)], k=0.4), TANGERINE, w='S'))
    o.append(p.flat(circ(cx - w * 0.24, y + h * 0.52, 2.5), INK))
    o.append(p.line('M%s %s H%s' % (f(x + 10), f(y + h * 0.72), f(x + w - 10)), 'S', color=GOLDSH))
    return ''.join(o)


def h8():
    c = Card(); p = c.p
    c.add(poster(p, 30, 30, 140, 240))
    for i, k in enumerate(['persimmon', 'peach', 'tangerine']):
        c.add(locks.fruit(p, k, 60 + i * 40, 222, 16))
    c.arrow(180, 150, 225, 150)
    c.add(p.shape(rect(235, 90, 265, 130, 10), WOOD, shade=rect(235, 190, 265, 40), w='L'))
    for i, k in enumerate(['persimmon', 'peach', 'tangerine']):
        c.add(locks.fruit_dial(p, k, 280 + i * 88, 155, 40))
        c.badge(280 + i * 88, 236, str(i + 1), r=14, size=18)
    return c.svg('answer 8: the picture shows persimmon, peach, tangerine; the dials are set to them in that order')


def h9():
    c = Card(); p = c.p
    c.item('s01_p01_key', 100, 150, 150)
    # the hall's back right: a pillar, the screen edge, the small door
    c.add(p.shape(rect(220, 30, 34, 250), CINNABAR, shade=rect(240, 30, 20, 250), w='L'))
    c.add(door(p, 300, 110, 80, 150))
    c.arrow(180, 150, 290, 180, bend=-0.2)
    c.arrow(392, 185, 412, 185, w=5)
    c.add(door(p, 425, 110, 80, 150, open_=True))
    return c.svg('answer 9: the key with the red tassel opens the small back door of the hall')


def h10():
    c = Card(); p = c.p
    c.add(p.shape(rect(60, 100, 400, 12, 3), WOOD, w='M'))
    cols = [JADE, CINNABAR, GOLD]
    for i, col in enumerate(cols):
        c.add(red_lantern(p, 150 + i * 110, 68, 26, color=col))
    c.add(p.shape(rect(60, 160, 400, 120, 12), CINNABAR, shade=rect(60, 250, 400, 40), w='L'))
    for i, col in enumerate(cols):
        c.add(locks.knob(p, col, 150 + i * 110, 220, 36))
        c.arrow(150 + i * 110, 112, 150 + i * 110, 174, w=5)
    return c.svg('answer 10: the shelf lanterns green, red, gold; the chest knobs set green, red, gold')


def pond(p, x, y, w, h):
    o = [p.shape(ell(x, y, w, h), '#8FA3C4', shade=ell(x + w * 0.2, y + h * 0.2, w, h), w='L', shade_color='#7487AA')]
    o.append(p.line('M%s %s l30 10 l20 -8 M%s %s l-24 14' % (f(x - w * 0.5), f(y - h * 0.2), f(x + w * 0.4), f(y + h * 0.1)), 'S', color='#FFFFFF'))
    return ''.join(o)


def h11():
    c = Card(); p = c.p
    c.item('s04_p06_bianzi_bianzi', 70, 80, 100)
    c.plus(70, 130)
    c.item('s01_p03_citie_tuoluo_tuoluo', 70, 190, 80)
    c.arrow(120, 140, 165, 140, w=6)
    c.item('s01_p03_citie_tuoluo_tuoluo2', 210, 140, 90)
    c.add(pond(p, 400, 165, 105, 80))
    c.item('s00_p02_key', 410, 130, 60)
    c.item('s01_p03_citie_tuoluo_tuoluo', 380, 230, 44)
    c.arrow(262, 150, 330, 220, bend=-0.1, w=6)
    c.add('<path d="M382 208 C370 170 380 140 398 138" fill="none" stroke="%s" stroke-width="5" stroke-dasharray="10 7"/>' % CINNABAR)
    c.add('<path d="M428 140 C444 170 430 200 410 214" fill="none" stroke="%s" stroke-width="5" stroke-dasharray="10 7"/>' % CINNABAR)
    c.add('<path d="%s" fill="%s"/>' % (poly([(404, 222), (422, 220), (408, 206)]), CINNABAR))
    return c.svg('answer 11: whip and top make the wound top; spun on the pond it fetches the key back')


def courtyard_tower(p, x, y):
    o = [p.shape(rect(x, y, 110, 180, 4), '#8593B0', shade=rect(x + 80, y, 40, 180), w='L')]
    o.append(p.shape(poly([(x - 16, y + 6), (x + 55, y - 40), (x + 126, y + 6)]), NIGHT, w='L'))
    o.append(p.flat(poly([(x - 10, y + 2), (x + 55, y - 36), (x + 120, y + 2), (x + 55, y - 20)]), '#FFFFFF', 0.9))
    o.append(p.shape(circ(x + 55, y + 40, 16), INK, paper=False, w='S'))
    o.append(door(p, x + 30, y + 95, 50, 85))
    return ''.join(o)


def h12():
    c = Card(); p = c.p
    c.item('s00_p02_key', 110, 140, 160)
    # courtyard: the hall on the left in small, the tower on the right
    c.add(p.shape(rect(220, 130, 110, 140, 2), CINNABAR, shade=rect(300, 130, 30, 140), w='L'))
    c.add(p.shape(poly([(206, 134), (275, 90), (344, 134)]), NIGHT, w='L'))
    c.add(courtyard_tower(p, 380, 90))
    c.arrow(190, 170, 405, 225, bend=-0.25)
    return c.svg('answer 12: the bell-bowed iron key opens the tower door on the right of the courtyard')


def h13():
    c = Card(); p = c.p
    c.scaled(40, 20, 0.72, lambda q: locks.damo(q, 2))
    c.arrow(225, 150, 285, 150)
    # the padlock with its three wheels
    c.add(p.line('M330 60 V40 Q400 0 470 40 V60', w=14, color=INK))
    c.add('<path d="M330 60 V40 Q400 0 470 40 V60" fill="none" stroke="%s" stroke-width="8"/>' % SNOWSH)
    c.add(p.shape(rect(300, 60, 200, 200, 24), GOLD, shade=rect(300, 210, 200, 60), w='L'))
    c.add(p.shape(locks.bell_outline(400, 76, 44, 44), GOLDSH, w='S'))
    c.add(wheels(p, 400, 190, '108', cw=46, ch=58, size=38))
    return c.svg('answer 13: the back of the Damo figure shows a bell and 108; the padlock wheels read 108')


def great_bell(p, cx, top, w, h):
    o = [p.shape(objects.bell_shape(cx, top, w, h), BRONZE, shade='M%s %s C%s %s %s %s %s %s H%s V%sZ' % (
        f(cx + w * 0.1), f(top), f(cx + w * 0.4), f(top + h * 0.3), f(cx + w * 0.3), f(top + h * 0.6), f(cx + w * 0.3), f(top + h),
        f(cx + w), f(top)), w='L')]
    for k in range(3):
        for j in range(-1, 2):
            o.append(p.shape(circ(cx + j * w * 0.16, top + h * (0.3 + k * 0.12), w * 0.035), BRONZEL, w='S'))
    o.append(p.line('M%s %s H%s' % (f(cx - w * 0.46), f(top + h * 0.82), f(cx + w * 0.46)), 'S'))
    return ''.join(o)


def h14():
    c = Card(); p = c.p
    c.add(p.shape(rect(180, 20, 260, 14, 3), WOOD, w='M'))
    c.add(great_bell(p, 320, 40, 180, 190))
    c.add(p.line('M60 34 V110 M130 34 V110', 'S'))
    c.add(p.shape(rect(40, 108, 180, 34, 14), WOOD, shade=rect(40, 128, 180, 20), w='L',
                  grain=['M60 118 H200', 'M60 126 H190']))
    c.arrow(222, 125, 250, 125, w=6)
    for i in range(5):
        c.badge(262 + i * 36, 260, str(i + 1), r=14, size=18)
    c.item('s03_p06_dragon', 450, 240, 70, rot=15)
    c.arrow(400, 80, 450, 190, bend=-0.3, w=5)
    return c.svg('answer 14: the striker rings the bell five times; the Dragon tile drops from the loop')


def h15():
    return socket_step('s03_p06_dragon', 5, 'answer 15: the Dragon tile goes in the lower right socket')


def cylinder(p, cx, cy):
    o = []
    for k, a in enumerate((-14, -4, 8)):
        o.append(p.shape(rect(cx - 20 + k * 12, cy - 70, 6, 50, 2), STRAW, w='S', paper=True))
    o.append(p.shape(rect(cx - 30, cy - 34, 60, 90, 6), JADE, shade=rect(cx + 12, cy - 34, 30, 90), w='L'))
    o.append(p.line('M%s %s H%s M%s %s H%s' % (f(cx - 30), f(cy - 10), f(cx + 30), f(cx - 30), f(cy + 30), f(cx + 30)), 'S'))
    return ''.join(o)


def stick7(p, cx, cy, w=140):
    o = [p.shape(rect(cx - w / 2, cy - 14, w, 28, 8), STRAW, shade=rect(cx - w / 2, cy + 5, w, 12), w='M')]
    o.append(p.shape(rect(cx - w / 2 + 2, cy - 12, 18, 24, 6), CINNABAR, w='S'))
    o.append(p.text(cx + 10, cy + 10, '7', 28, fill=CINNABAR))
    return ''.join(o)


def h16():
    c = Card(); p = c.p
    c.add('<g transform="rotate(-12 150 170)">' + cylinder(p, 150, 170) + '</g>')
    for i in range(3):
        c.badge(60, 90 + i * 48, str(i + 1), r=14, size=18)
    c.add(p.line('M200 90 q14 10 0 22 M212 80 q20 18 0 40', 'S', color=CINNABAR))
    c.arrow(230, 170, 290, 170)
    c.add(stick7(p, 400, 170, 170))
    return c.svg('answer 16: shaking the fortune cylinder three times drops the stick numbered 7')


def h17():
    c = Card(); p = c.p
    c.add(stick7(p, 100, 80, 130))
    c.add(p.shape(rect(230, 30, 240, 240, 8), WOOD, w='L'))
    for i in range(9):
        x, y = 242 + (i % 3) * 76, 42 + (i // 3) * 76
        c.add(p.shape(rect(x, y, 68, 68, 4), '#A6512F', w='M'))
        c.add(p.shape(rect(x + 20, y + 8, 28, 20, 3), GOLD, w='S'))
        c.add(p.text(x + 34, y + 25, str(i + 1), 17, fill=INK))
    c.add('<rect x="236" y="188" width="80" height="80" rx="8" fill="none" stroke="%s" stroke-width="5" stroke-dasharray="10 6"/>' % CINNABAR)
    c.arrow(150, 100, 232, 214, bend=-0.2)
    c.item('s01_p02_handle', 120, 220, 90, rot=-90)
    c.arrow(232, 244, 176, 236, w=5)
    return c.svg('answer 17: stick 7 opens drawer 7, bottom row left; the winch handle is inside')


def great_lantern(p, cx, cy, s=1.0, lit=False, digits=False):
    o = []
    if lit:
        o.append(p.glow(cx, cy, 110 * s))
    o.append(p.shape(rect(cx - 36 * s, cy - 56 * s, 72 * s, 12 * s, 3), WOOD, w='M'))
    o.append(p.shape(rect(cx - 50 * s, cy - 46 * s, 100 * s, 92 * s, 10 * s), YELLOW if lit else CINNABAR,
                     shade=rect(cx + 30 * s, cy - 46 * s, 30 * s, 92 * s), w='L'))
    for k in range(1, 4):
        o.append(p.line('M%s %s V%s' % (f(cx - 50 * s + k * 25 * s), f(cy - 46 * s), f(cy + 46 * s)), 'S', color=WOODSH))
    if digits:
        for k, d in enumerate('2019'):
            o.append(p.text(cx - 37.5 * s + k * 25 * s, cy + 11 * s, d, 30 * s, fill=CINNABAR))
    o.append(p.shape(rect(cx - 36 * s, cy + 44 * s, 72 * s, 12 * s, 3), WOOD, w='M'))
    for k in (-24, 0, 24):
        o.append(p.line('M%s %s V%s' % (f(cx + k * s), f(cy + 56 * s), f(cy + 76 * s)), w=4, color=GOLD))
    return ''.join(o)


def h18():
    c = Card(); p = c.p
    c.item('s01_p02_handle', 70, 150, 130)
    c.add(p.shape(rect(180, 20, 40, 270), CINNABAR, shade=rect(204, 20, 20, 270), w='L'))
    c.add(p.shape(rect(168, 140, 64, 50, 8), WOOD, w='M'))
    c.add(p.shape(circ(200, 165, 10), SLATE, w='S'))
    c.arrow(110, 130, 165, 160, bend=-0.15)
    c.add(p.line('M200 140 Q260 20 380 22 V70', 'S'))
    c.add(great_lantern(p, 380, 80 + 60, 0.9))
    c.add('<path d="M470 40 V150" stroke="%s" stroke-width="6" stroke-dasharray="10 7"/>' % CINNABAR)
    c.add('<path d="%s" fill="%s"/>' % (poly([(458, 146), (482, 146), (470, 166)]), CINNABAR))
    c.add(altar_drawer(p, 280, 230, 200, 50))
    return c.svg('answer 18: the handle on the winch lowers the great lantern above the altar')


def h19():
    c = Card(); p = c.p
    c.item('s01_p03_match', 70, 220, 100)
    c.add(great_lantern(p, 230, 160, 1.2, lit=True, digits=True))
    c.add(p.shape(rect(215, 205, 30, 40, 4), CINNABAR, w='S'))
    c.add(p.shape('M230 186 q-8 10 0 20 q8 -10 0 -20Z', GOLD, w='S'))
    c.arrow(110, 220, 210, 225, bend=0.1)
    c.add(ring(p, 420, 150, 72))
    c.arrow(300, 100, 340, 100, w=5)
    return c.svg('answer 19: lit with the matches, the lantern glows 2 0 1 9 and the ceiling ring shows')


def h20():
    c = Card(); p = c.p
    c.add(great_lantern(p, 110, 140, 1.3, lit=True, digits=True))
    c.arrow(210, 150, 250, 150)
    c.add(p.shape(rect(262, 60, 230, 190, 10), CINNABAR, shade=rect(262, 220, 230, 40), w='L'))
    c.add(p.shape(rect(340, 72, 70, 10, 3), GOLD, w='S'))
    c.add(wheels(p, 350, 150, '2019', cw=36, ch=50, size=30, ok=True))
    c.add('<circle cx="%s" cy="150" r="32" fill="none" stroke="%s" stroke-width="4" stroke-dasharray="8 5"/>' % (f(350 + 86 + 32), CINNABAR))
    return c.svg('answer 20: the lantern numbers 2019 go on the merit box wheels, then OK')


def panel(p, x, y, w, h, animal, sel=False):
    o = [p.shape(rect(x, y, w, h, 4), INK, w='M', paper=False)]
    if sel:
        o.append('<rect x="%s" y="%s" width="%s" height="%s" rx="4" fill="none" stroke="%s" stroke-width="5"/>' % (
            f(x + 3), f(y + 3), f(w - 6), f(h - 6), GOLD))
    o.append('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="2.5"/>' % (f(x + w / 2), f(y + h / 2), f(w * 0.38), NIGHT, GOLD))
    o.append(head(p, animal, x + w / 2, y + h / 2, w * 0.3))
    return ''.join(o)


def h21():
    c = Card(); p = c.p
    c.add(ring(p, 100, 150, 72))
    # the ring's run rabbit, dragon, snake, horse marked by numbers
    for k, i in enumerate((3, 4, 5, 6)):
        ang = math.radians(-90 + i * 30)
        c.badge(100 + 106 * math.cos(ang), 150 + 106 * math.sin(ang), str(k + 1), r=12, size=15)
    order = ['snake', 'horse', 'rabbit', 'dragon']
    for i, a in enumerate(order):
        c.add(panel(p, 228 + i * 66, 90, 58, 150, a))
    # swap arrows: 1<->3, 2<->4 above and below
    c.add('<g transform="translate(-22 0)">')
    c.add('<path d="M279 84 Q345 30 411 84" fill="none" stroke="%s" stroke-width="5"/>' % CINNABAR)
    c.add('<path d="%s" fill="%s"/><path d="%s" fill="%s"/>' % (poly([(272, 76), (290, 78), (280, 92)]), CINNABAR,
                                                               poly([(418, 76), (400, 78), (410, 92)]), CINNABAR))
    c.add('<path d="M345 246 Q411 300 477 246" fill="none" stroke="%s" stroke-width="5"/>' % CINNABAR)
    c.add('<path d="%s" fill="%s"/><path d="%s" fill="%s"/>' % (poly([(338, 254), (356, 252), (346, 238)]), CINNABAR,
                                                               poly([(484, 254), (466, 252), (476, 238)]), CINNABAR))
    c.add('</g>')
    c.badge(323, 44, '1', r=12, size=15)
    c.badge(389, 282, '2', r=12, size=15)

    return c.svg('answer 21: swap panels 1 and 3, then 2 and 4: rabbit, dragon, snake, horse, as on the ring')


def h22():
    return socket_step('s01_p04_rat', 1, 'answer 22: the Rat tile goes in the top middle socket')


def doudou(p, cx, cy, s=1.0, tile=False):
    o = [p.shape(ell(cx, cy + 40 * s, 80 * s, 24 * s), WOOD, w='L', grain=['M%s %s H%s' % (f(cx - 60 * s), f(cy + 40 * s), f(cx + 60 * s))])]
    o.append(p.shape(ell(cx + 8 * s, cy + 8 * s, 46 * s, 34 * s), GOLD, shade=ell(cx + 22 * s, cy + 22 * s, 40 * s, 24 * s), w='L'))
    o.append(p.line('M%s %s c%s %s %s %s %s %s' % (f(cx + 48 * s), f(cy - 6 * s), f(18 * s), f(-10 * s), f(18 * s), f(-30 * s),
                                                  f(2 * s), f(-26 * s)), w=5, color=INK))
    o.append(p.shape(circ(cx - 24 * s, cy - 26 * s, 30 * s), GOLD, shade=rect(cx - 6 * s, cy - 56 * s, 40 * s, 60 * s), w='L'))
    o.append(p.shape(ell(cx - 50 * s, cy - 26 * s, 10 * s, 20 * s), GOLDSH, w='M'))
    o.append(p.shape(ell(cx + 2 * s, cy - 26 * s, 10 * s, 20 * s), GOLDSH, w='M'))
    o.append(p.flat(circ(cx - 34 * s, cy - 30 * s, 3.5 * s), INK) + p.flat(circ(cx - 14 * s, cy - 30 * s, 3.5 * s), INK))
    o.append(p.flat(ell(cx - 24 * s, cy - 18 * s, 5 * s, 4 * s), INK))
    o.append(p.shape(rect(cx - 44 * s, cy - 2 * s, 42 * s, 9 * s, 4 * s), CINNABAR, w='S'))
    return ''.join(o)


def h23():
    c = Card(); p = c.p
    c.item('s02_p02_dumpling', 80, 150, 120)
    c.add(doudou(p, 290, 160, 1.2))
    c.arrow(140, 150, 230, 150, bend=-0.1)
    c.arrow(330, 190, 400, 210, bend=0.2, w=5)
    c.item('s02_dog', 450, 200, 90)
    return c.svg('answer 23: the dumpling for Doudou; the Dog tile hangs from his collar')


def h24():
    return socket_step('s02_dog', 0, 'answer 24: the Dog tile goes in the top left socket')


def gate_bar(p, x, y, w, lifted=False):
    o = [p.shape(rect(x, y, w, 34, 6), WOOD, shade=rect(x, y + 22, w, 14), w='L', grain=['M%s %s H%s' % (f(x + 10), f(y + 12), f(x + w - 10))])]
    if not lifted:
        o.append(p.shape(circ(x + w / 2, y + 17, 24), BRONZE, shade=rect(x + w / 2, y, 30, 50), w='M'))
        o.append(p.shape(rect(x + w / 2 - 6, y + 11, 12, 12), INK, paper=False, line=False))
    return ''.join(o)


def gate_doors(p, x, y, w, h, gap=0):
    o = []
    for k in range(2):
        dx = x + k * (w / 2 + gap)
        o.append(p.shape(rect(dx, y, w / 2 - gap / 2 if k == 0 else w / 2 - gap / 2, h, 3), CINNABAR,
                         shade=rect(dx + w * 0.35, y, w * 0.2, h), w='L'))
        for r in range(3):
            for cc in range(2):
                o.append(p.flat(circ(dx + w * 0.12 + cc * w * 0.2, y + h * 0.2 + r * h * 0.3, 4), GOLD))
    return ''.join(o)


def h25():
    c = Card(); p = c.p
    c.item('s01_p06_key', 80, 150, 120)
    c.add(gate_doors(p, 190, 50, 140, 230))
    c.add(gate_bar(p, 170, 100, 180))
    c.arrow(130, 150, 236, 120, bend=0.15)
    c.arrow(356, 160, 384, 160, w=5)
    c.add(gate_doors(p, 390, 100, 110, 180, gap=10))
    c.add('<g transform="rotate(-8 445 50)">' + gate_bar(p, 385, 32, 120, lifted=True) + '</g>')
    c.add('<path d="M445 96 V76" stroke="%s" stroke-width="6"/><path d="%s" fill="%s"/>' % (CINNABAR, poly([(433, 78), (457, 78), (445, 64)]), CINNABAR))
    return c.svg('answer 25: the coin-bowed bronze key opens the padlock; the bar lifts and the gate parts')


def lion_head(p, cx, cy, s=1.0, open_=True):
    o = [p.shape(circ(cx, cy, 70 * s), CINNABAR, shade=rect(cx + 30 * s, cy - 70 * s, 50 * s, 140 * s), w='L')]
    for k in range(10):
        a = math.radians(k * 36)
        o.append(p.shape(circ(cx + 64 * s * math.cos(a), cy + 64 * s * math.sin(a), 14 * s), GOLD, w='S'))
    o.append(p.shape(circ(cx, cy - 8 * s, 52 * s), CINNABAR, w='M'))
    for x in (-22, 22):
        o.append(p.shape(circ(cx + x * s, cy - 22 * s, 14 * s), '#FFFFFF', w='M', shade_color=SNOWSH))
        o.append(p.flat(circ(cx + x * s, cy - 20 * s, 6 * s), INK))
    o.append(p.shape(ell(cx, cy + 0 * s, 14 * s, 10 * s), GOLD, w='S'))
    if open_:
        o.append(p.shape(ell(cx, cy + 30 * s, 34 * s, 18 * s), INK, w='S', paper=False))
        o.append(p.shape(rect(cx - 30 * s, cy + 18 * s, 60 * s, 8 * s, 3), '#FFFFFF', w='S'))
    return ''.join(o)


def h26():
    c = Card(); p = c.p
    c.add(lion_head(p, 160, 120, 1.2))
    for i in range(3):
        c.badge(40, 70 + i * 50, str(i + 1), r=14, size=18)
    c.item('s04_firecracker', 200, 230, 110, rot=-70)
    c.arrow(160, 180, 150, 215, w=5)
    c.arrow(300, 230, 370, 200, bend=0.1)
    c.item('s04_firecracker', 440, 150, 190)
    return c.svg('answer 26: three taps on the lion head drop the string of firecrackers from its mouth')


def h27():
    c = Card(); p = c.p
    c.item('s04_firecracker', 90, 150, 220)
    c.add(gate_doors(p, 220, 24, 264, 250, gap=24))
    c.add(p.shape(rect(348, 24, 12, 250), INK, paper=False, line=False))
    c.add(p.shape(rect(300, 70, 14, 34, 4), SLATE, w='S'))
    c.add(p.line('M307 104 q2 24 -16 20', w=9, color=INK))
    c.add(p.line('M307 104 q2 24 -16 20', w=4, color=SNOWSH))
    c.add('<circle cx="302" cy="104" r="32" fill="none" stroke="%s" stroke-width="4" stroke-dasharray="8 5"/>' % CINNABAR)
    c.arrow(140, 90, 264, 104, bend=-0.15)
    return c.svg('answer 27: the firecrackers hang on the iron hook by the crack of the gate')


def nian(p, cx, cy, s=1.0):
    o = [p.shape(ell(cx, cy, 70 * s, 56 * s), CINNABAR, shade=ell(cx + 20 * s, cy + 20 * s, 60 * s, 40 * s), w='L')]
    for k in range(8):
        a = math.radians(-160 + k * 20)
        o.append(p.shape(circ(cx + 64 * s * math.cos(a), cy + 50 * s * math.sin(a), 12 * s), GOLD, w='S'))
    o.append(p.shape(poly([(cx - 8 * s, cy - 50 * s), (cx, cy - 78 * s), (cx + 10 * s, cy - 50 * s)]), GOLD, w='M'))
    for x in (-24, 24):
        o.append(p.shape(circ(cx + x * s, cy - 12 * s, 15 * s), '#FFFFFF', w='M', shade_color=SNOWSH))
        o.append(p.flat(circ(cx + x * s + 4 * s, cy - 12 * s, 7 * s), INK))
    o.append(p.line('M%s %s q%s %s %s 0' % (f(cx - 16 * s), f(cy + 22 * s), f(16 * s), f(12 * s), f(32 * s)), 'M'))
    o.append(p.shape(poly([(cx - 10 * s, cy + 25 * s), (cx - 6 * s, cy + 34 * s), (cx - 2 * s, cy + 27 * s)]), '#FFFFFF', w='S'))
    o.append(p.shape(poly([(cx + 2 * s, cy + 27 * s), (cx + 6 * s, cy + 34 * s), (cx + 10 * s, cy + 25 * s)]), '#FFFFFF', w='S'))
    return ''.join(o)


def h28():
    c = Card(); p = c.p
    c.item('s01_p03_match', 70, 230, 100)
    c.item('s04_firecracker', 170, 130, 200)
    c.arrow(110, 210, 160, 235, bend=0.2, w=6)
    # the bang
    c.add(p.shape(star(220, 240, 40, 18, 9), YELLOW, w='M'))
    c.add(p.shape(star(220, 240, 22, 10, 7, rot=-70), VERMILION, w='S'))
    c.add(nian(p, 400, 150, 0.95))
    c.add(p.line('M300 110 h-30 M296 140 h-40 M300 170 h-30', 'M', color=CINNABAR))
    c.arrow(460, 210, 500, 230, w=6)
    c.add(p.line('M470 70 L505 40 M486 84 L508 70', 'M', color=CINNABAR))
    return c.svg('answer 28: the matches light the fuse; the bang sends Nian running')


def h29():
    c = Card(); p = c.p
    c.add(ring(p, 115, 150, 82))
    for k, i in enumerate((0, 2, 4, 6, 10, 11)):
        ang = math.radians(-90 + i * 30)
        c.badge(115 + 122 * math.cos(ang), 150 + 122 * math.sin(ang), str(k + 1), r=12, size=15)
    c.add(lock_plate(p, 375, 150, 1.12, filled=(0, 1, 3, 5), numbers={1: 1, 4: 2, 5: 3, 2: 4, 0: 5, 3: 6}))
    return c.svg('answer 29: in zodiac order the tiles go rat 1, tiger 2, dragon 3, horse 4, dog 5, pig 6')


def pictures():
    fns = {1: h1, 3: h3, 4: h4, 5: h5, 6: h6, 7: h7, 8: h8, 9: h9, 10: h10, 11: h11, 12: h12, 13: h13, 14: h14,
           15: h15, 16: h16, 17: h17, 18: h18, 19: h19, 20: h20, 21: h21, 22: h22, 23: h23, 24: h24, 25: h25,
           26: h26, 27: h27, 28: h28, 29: h29}
    return [(n, fn()) for n, fn in sorted(fns.items())]
