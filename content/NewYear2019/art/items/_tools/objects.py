"""The episode's objects, each drawn once in its own unit box (y down) and printed by a Pen.

OBJECTS[name] = (width, height, draw) with draw(pen) -> SVG body. The box has the aspect of the object's
preview (and so of its pick-up node), which keeps the preview undistorted when a scene stretches it.
"""
import math
from kit import *

OBJECTS = {}


def obj(name, w, h):
    def deco(fn):
        OBJECTS[name] = (w, h, fn)
        return fn
    return deco


DOUGH = '#E9D9B0'
SKIN = '#F5CDA7'
TIN = SNOWSH
STRAW = '#D9B77A'


# ---------------------------------------------------------------- keys

def key_parts(p, bow, shaft_y, x0, x1, th, teeth, col, glint=True):
    """Shaft from x0 to x1 at shaft_y (thickness th) and a bit at the far end with `teeth` notches."""
    o = []
    o.append(p.shape(rect(x0, shaft_y - th / 2, x1 - x0, th, th / 2.5), col,
                     shade=rect(x0, shaft_y + th * 0.1, x1 - x0, th), w='M'))
    return o


@obj('s02_altar_key', 100, 50)
def altar_key(p):
    o = []
    # the red silk cord through the bow, knotted, two tails
    o.append(p.cord('M30 17 C18 6 6 10 8 20 C9 28 18 30 24 27', CINNABAR, w=p.lw['M'] * 1.1))
    o.append(p.cord('M8 22 C4 30 5 38 9 44', CINNABAR, w=p.lw['M'] * 1.1))
    o.append(p.cord('M9 22 C12 31 14 37 14 45', CINNABAR, w=p.lw['M'] * 1.1))
    o.append(p.shape(circ(9, 21, 4.5), CINNABAR, shade=rect(9, 21, 10, 10), w='S'))
    # brass bow with its hole
    bow = circ(33, 25, 13) + ' ' + circ(33, 25, 5.5)
    o.append('<g fill-rule="evenodd">' + p.shape(bow, GOLD, shade='M20 30 A13 13 0 0 0 46 25 L46 40 L20 40Z', w='M',
                                                 glint=ell(27, 17, 3.5, 1.6)) + '</g>')
    # shaft and bit
    o.append(p.shape(rect(44, 22, 48, 7, 2.5), GOLD, shade=rect(44, 26.5, 48, 4)))
    o.append(p.shape(poly([(76, 28), (92, 28), (92, 39), (87, 39), (87, 34), (82, 34), (82, 38), (76, 38)]), GOLD,
                     shade=rect(76, 35, 20, 5), w='S'))
    o.append(p.shape(rect(42, 19, 5, 13, 1.5), GOLD, shade=rect(44, 19, 4, 14), w='S'))
    return ''.join(o)


@obj('s01_p01_key', 100, 50)
def storeroom_key(p):
    o = []
    # tassel hanging from the bow
    o.append(p.cord('M14 26 C10 30 10 33 11 36', CINNABAR, w=p.lw['M']))
    o.append(p.shape(circ(11, 37, 3.2), GOLD, w='S'))
    tas = smooth([(11, 39), (16, 44), (19, 49.5), (3, 49.5), (6, 44)])
    o.append(p.shape(tas, CINNABAR, shade=rect(11, 38, 10, 14), w='S'))
    o.append(p.line('M9 43 L8 49 M11 42 L11 49 M13 43 L14 49', 'S'))
    # trefoil bow
    bow = (circ(18, 18, 7.5) + ' ' + circ(18, 32, 7.5) + ' ' + circ(9, 25, 7.5))
    o.append(p.shape(bow, SLATE, w='M'))
    o.append(p.shape(circ(15, 25, 9), SLATE, shade=rect(15, 25, 12, 12), w='M'))
    o.append(p.shape(circ(15, 25, 3.5), INK, w='S', paper=False))
    # long shaft and a two-step bit
    o.append(p.shape(rect(23, 22, 70, 6, 2.5), SLATE, shade=rect(23, 25.5, 70, 4), glint=rect(28, 22.6, 40, 1.1)))
    o.append(p.shape(poly([(78, 27), (94, 27), (94, 40), (89, 40), (89, 35), (84, 35), (84, 43), (78, 43)]), SLATE,
                     shade=rect(78, 38, 20, 6), w='S'))
    o.append(p.shape(rect(24, 20, 4, 10, 1.5), SLATE, w='S'))
    return ''.join(o)


def bell_shape(cx, top, w, h):
    """A temple bell silhouette: rounded crown, straight flanks flaring to the lip."""
    return smooth([(cx, top), (cx + w * 0.32, top + h * 0.08), (cx + w * 0.38, top + h * 0.45),
                   (cx + w * 0.5, top + h * 0.92), (cx + w * 0.5, top + h), (cx - w * 0.5, top + h),
                   (cx - w * 0.5, top + h * 0.92), (cx - w * 0.38, top + h * 0.45), (cx - w * 0.32, top + h * 0.08)],
                  k=0.4)


@obj('s00_p02_key', 100, 50)
def tower_key(p):
    o = []
    # the bow is a little temple bell hanging upright, the shaft growing from its crown loop
    o.append(p.shape(rect(20, 1, 10, 9, 4), SLATE, w='S'))
    o.append(p.shape(bell_shape(25, 7, 38, 38), SLATE, shade='M27 0 C40 14 40 30 46 50 H60 V0Z', w='L',
                     glint=ell(15, 24, 1.8, 7)))
    o.append(p.shape(rect(5, 38, 40, 5, 2), SLATE, w='S'))
    o.append(p.line('M12 30 H38', 'S'))
    o.append(p.shape(circ(25, 47, 3), SLATE, w='S'))
    o.append(p.shape(rect(40, 20, 48, 9, 3), SLATE, shade=rect(40, 25, 48, 5), glint=rect(46, 20.8, 30, 1.3)))
    o.append(p.shape(poly([(70, 28), (94, 28), (94, 46), (88, 46), (88, 38), (82, 38), (82, 46), (76, 46), (76, 38), (70, 38)]),
                     SLATE, shade=rect(70, 40, 30, 8), w='M'))
    return ''.join(o)


@obj('s01_p06_key', 100, 57)
def bar_key(p):
    o = []
    coin = circ(27, 28, 22) + ' ' + rect(21, 22, 12, 12)
    o.append('<g fill-rule="evenodd">' + p.shape(coin, BRONZE, shade='M8 40 A22 22 0 0 0 49 28 V58 H8Z', w='L',
                                                 glint=ell(18, 14, 5, 2.2)) + '</g>')
    o.append(p.line(circ(27, 28, 16), 'S'))
    for a in range(0, 360, 45):
        x = 27 + 19 * math.cos(math.radians(a + 22))
        y = 28 + 19 * math.sin(math.radians(a + 22))
        o.append(p.flat(circ(x, y, 1.3), GOLD))
    o.append(p.shape(rect(46, 22, 34, 12, 4), BRONZE, shade=rect(46, 29, 34, 6)))
    o.append(p.shape(poly([(68, 32), (92, 32), (92, 50), (84, 50), (84, 43), (76, 43), (76, 50), (68, 50)]), BRONZE,
                     shade=rect(68, 45, 30, 8), w='M'))
    o.append(p.shape(rect(44, 18, 7, 20, 2), BRONZEL, w='S'))
    return ''.join(o)


# ---------------------------------------------------------------- the top

def top_body(p, wound=False):
    o = []
    body = smooth([(50, 22), (80, 30), (88, 46), (78, 64), (56, 86), (44, 86), (22, 64), (12, 46), (20, 30)], k=0.45)
    o.append(p.shape(body, STRAW, shade='M50 0 C70 30 72 60 56 100 H100 V0Z', w='L'))
    cid = p.uid()
    p.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, body))
    ox, oy = p.u(p.slip[0]), p.u(p.slip[1])
    o.append('<g clip-path="url(#%s)"><g transform="translate(%s %s)">' % (cid, f(ox), f(oy)))
    # painted rings: red, gold, red
    o.append(p.flat('M0 37 Q50 45 100 37 V46 Q50 54 0 46Z', CINNABAR))
    o.append(p.flat('M0 52 Q50 60 100 52 V57 Q50 65 0 57Z', GOLD))
    o.append(p.flat('M0 63 Q50 70 100 63 V70 Q50 77 0 70Z', CINNABAR))
    o.append(p.flat('M62 0 C74 30 74 60 58 100 H100 V0Z', INK, 0.22))
    o.append('</g>')
    for y in (37, 46, 52, 57, 63, 70):
        o.append(p.line('M0 %d Q50 %d 100 %d' % (y, y + 8, y), 'S'))
    o.append('</g>')
    o.append(p.line(body, 'L'))
    if wound:
        cid2 = p.uid()
        p.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid2, body))
        o.append('<g clip-path="url(#%s)">' % cid2)
        for i in range(6):
            y = 34 + i * 8
            o.append(p.cord('M0 %d Q50 %d 100 %d' % (y + 4, y - 4, y - 2), PAPER, w=p.lw['M'] * 1.3))
        o.append('</g>')
    # the crown knob and the iron (magnet) tip
    o.append(p.shape(rect(42, 10, 16, 15, 4), WOOD, shade=rect(51, 10, 8, 16)))
    o.append(p.shape(ell(50, 11, 9, 4), CINNABAR, w='S'))
    o.append(p.shape(poly([(43, 84), (57, 84), (51, 98), (49, 98)]), SLATE, shade=poly([(50, 84), (57, 84), (51, 98)]), w='M'))
    o.append(p.flat(ell(30, 36, 6, 2.5), PAPER, 0.8))
    return o


@obj('s01_p03_citie_tuoluo_tuoluo', 85, 100)
def top(p):
    return '<g transform="translate(-7.5 0)">' + ''.join(top_body(p)) + '</g>'


@obj('s01_p03_citie_tuoluo_tuoluo2', 85, 100)
def wound_top(p):
    o = ['<g transform="translate(2 8) scale(0.84)">']
    o += top_body(p, wound=True)
    o.append('</g>')
    # the cord's end running up to the bamboo handle
    o.append(p.cord('M80 38 C90 30 84 18 74 14', PAPER, w=p.lw['M'] * 1.3))
    o.append('<g transform="rotate(-35 70 12)">')
    o.append(p.shape(rect(48, 8, 34, 8, 3), JADE, shade=rect(48, 12, 34, 5)))
    o.append(p.line('M59 8 V16 M70 8 V16', 'S'))
    o.append('</g>')
    return ''.join(o)


@obj('s04_p06_bianzi_bianzi', 100, 37.5)
def whip(p):
    o = []
    # the braided cord in a loose S
    cordd = 'M30 18 C45 4 58 6 64 18 C70 30 82 33 96 22'
    cw = p.lw['M'] * (2.2 if p.small else 1.6)
    o.append(p.cord(cordd, PAPER, w=cw))
    o.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-dasharray="%s %s" stroke-linecap="round"/>'
             % (cordd, SNOWSH, f(p.u(cw * 0.5)), f(p.u(cw * 0.6)), f(p.u(cw * 0.9))))
    o.append(p.shape(circ(96, 22, 1.8), PAPER, w='S'))
    # bamboo handle with nodes and a cord binding
    o.append('<g transform="rotate(-12 18 22)">')
    o.append(p.shape(rect(3, 18, 32, 8, 3), JADE, shade=rect(3, 22.5, 32, 5), glint=rect(6, 18.8, 18, 1.1)))
    o.append(p.line('M13 18 V26 M23 18 V26', 'S'))
    o.append(p.shape(rect(30, 16.5, 6, 11, 1.5), CINNABAR, w='S'))
    o.append('</g>')
    return ''.join(o)


# ---------------------------------------------------------------- matches, kettle, dumpling, handle, firecrackers

def firecracker(p, x, y, l, wd, rot):
    o = ['<g transform="rotate(%s %s %s)">' % (f(rot), f(x), f(y))]
    o.append(p.shape(rect(x - wd / 2, y, wd, l, wd * 0.25), CINNABAR, shade=rect(x, y, wd, l), w='S'))
    o.append(p.flat(rect(x - wd / 2 + p.u(p.slip[0]), y + l * 0.35 + p.u(p.slip[1]), wd, l * 0.18), GOLD))
    o.append(p.line('M%s %s V%s' % (f(x), f(y + l), f(y + l + wd * 0.6)), 'S'))
    o.append('</g>')
    return ''.join(o)


@obj('s01_p03_match', 100, 69)
def matches(p):
    o = []
    # the tray slid out at the right, match heads showing
    o.append(p.shape(poly([(52, 20), (92, 12), (96, 24), (56, 32)]), STRAW, w='M'))
    for i in range(5):
        x = 60 + i * 7
        o.append(p.shape(ell(x, 22 - i * 1.3, 3, 2.2), CINNABAR, w='S'))
    # the box: top face and front
    o.append(p.shape(poly([(6, 30), (62, 20), (74, 30), (18, 40)]), VERMILION, w='M'))
    o.append(p.shape(poly([(18, 40), (74, 30), (74, 56), (18, 66)]), CINNABAR, shade=poly([(56, 33), (74, 30), (74, 56), (56, 60)]), w='L'))
    o.append(p.shape(poly([(6, 30), (18, 40), (18, 66), (6, 56)]), CINSH, w='M'))
    # the gold firecracker on the label
    o.append('<g transform="rotate(-10 44 49)">')
    o.append(p.shape(rect(34, 44, 20, 10, 2), GOLD, shade=rect(34, 50, 20, 5), w='S'))
    o.append(p.line('M54 49 C58 46 58 43 62 42', 'S'))
    o.append(p.flat(star(63, 41, 4, 1.6, 5), YELLOW))
    o.append('</g>')
    return ''.join(o)


@obj('s02_p02_kettle', 100, 100)
def kettle(p):
    o = []
    # steam, printed in paper with a faint line
    for d in ('M22 26 C16 18 26 14 20 6', 'M30 24 C26 16 34 12 30 2'):
        o.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" opacity="0.9"/>'
                 % (d, '#FFFFFF', f(p.u(p.lw['M'] * 2.2))))
        o.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
                 % (d, SNOWSH, f(p.u(1.2))))
    # handle arc
    o.append(p.cord('M34 42 C34 12 72 12 72 42', WOOD, w=p.lw['L'] * 1.3))
    # spout
    o.append(p.shape(poly([(30, 62), (12, 36), (19, 32), (40, 54)]), TIN, shade=poly([(16, 34), (19, 32), (40, 54), (34, 60)]), w='M'))
    body = smooth([(53, 38), (78, 44), (88, 70), (84, 88), (22, 88), (18, 70), (28, 44)], k=0.4)
    o.append(p.shape(body, TIN, shade='M62 30 C82 50 80 80 66 100 H100 V30Z', w='L',
                     glint=ell(34, 54, 4, 7)))
    # dents and the lid
    o.append(p.line('M66 62 q5 4 2 10 M40 76 q6 -2 9 3', 'S'))
    o.append(p.shape(ell(53, 41, 19, 5.5), TIN, shade=rect(53, 36, 25, 14), w='M'))
    o.append(p.shape(ell(53, 37, 5, 4), WOOD, w='S'))
    o.append(p.shape(rect(20, 86, 66, 5, 2), SLATE, w='S'))
    return ''.join(o)


@obj('s02_p02_dumpling', 100, 73)
def dumpling(p):
    o = []
    for d in ('M40 20 C34 12 44 8 38 1', 'M58 20 C54 12 62 8 58 1'):
        o.append('<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="%s" stroke-linecap="round" opacity="0.9"/>'
                 % (d, f(p.u(p.lw['M'] * 2))))
        o.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (d, SNOWSH, f(p.u(1.2))))
    # the saucer
    o.append(p.shape(ell(50, 56, 46, 14), '#FFFFFF', shade=ell(54, 60, 44, 12), w='M'))
    o.append(p.line(ell(50, 54, 34, 9), 'S', color=PORCELAIN))
    for i in range(10):
        a = math.radians(i * 36 + 10)
        x, y = 50 + 40 * math.cos(a), 56 + 11 * math.sin(a)
        o.append(p.flat(circ(x, y, 1.4), PORCELAIN))
    # the dumpling: a fat crescent with pleats along its top
    d = smooth([(16, 52), (26, 34), (50, 24), (74, 34), (84, 52), (50, 58)], k=0.45)
    o.append(p.shape(d, DOUGH, shade='M60 20 C80 36 86 50 82 60 H100 V20Z', w='L'))
    o.append(p.line('M24 40 C40 30 60 28 76 40', 'M'))
    for x in (32, 42, 52, 62, 70):
        o.append(p.line('M%d %d q2 -5 -1 -9' % (x, 36 - (2 if 38 < x < 66 else 0)), 'S'))
    o.append(p.flat(ell(34, 46, 6, 2.2), PAPER, 0.8))
    return ''.join(o)


@obj('s01_p02_handle', 65, 100)
def handle(p):
    o = []
    # wooden arm
    o.append(p.shape(poly([(26, 16), (40, 14), (44, 78), (30, 80)]), WOOD, shade=poly([(34, 15), (40, 14), (44, 78), (37, 79)]), w='L',
                     grain=['M31 22 L35 74', 'M35 20 L38 70']))
    # iron socket block at the top, its square hole
    o.append(p.shape(rect(20, 4, 26, 22, 3), SLATE, shade=rect(33, 4, 14, 23), w='M'))
    o.append(p.shape(rect(28, 10, 10, 10), INK, paper=False, line=False))
    # the grip: a turned wooden peg sticking out
    o.append(p.shape(rect(30, 76, 28, 14, 6), STRAW, shade=rect(30, 84, 30, 8), w='M', grain=['M38 80 H54']))
    o.append(p.shape(ell(57, 83, 5, 7.5), WOOD, w='M'))
    o.append(p.shape(rect(24, 74, 12, 18, 3), SLATE, w='S'))
    return ''.join(o)


@obj('s04_firecracker', 50, 100)
def firecrackers(p):
    o = []
    # gold paper end at the top with a loop for the hook
    o.append(p.cord('M25 12 C18 2 32 2 25 12', CINNABAR, w=p.lw['S'] * 1.2))
    o.append(p.shape(poly([(25, 10), (36, 22), (14, 22)]), GOLD, shade=poly([(25, 10), (36, 22), (25, 22)]), w='S'))
    o.append(p.shape(rect(15, 20, 20, 6, 1.5), GOLD, w='S'))
    o.append(p.line('M18 26 L16 32 M25 26 V33 M32 26 L34 32', 'S', color=GOLDSH))
    # the cord and the crackers in pairs
    o.append(p.cord('M25 26 V90', CINNABAR, w=p.lw['S']))
    for i in range(9):
        y = 30 + i * 6.5
        o.append(firecracker(p, 25, y, 12, 5.2, 62))
        o.append(firecracker(p, 25, y, 12, 5.2, -62))
    # the fuse at the bottom
    o.append(p.cord('M25 88 C22 92 28 94 25 99', '#E9D9B0', w=p.lw['S'] * 0.9))
    return ''.join(o)


# ---------------------------------------------------------------- the zodiac tiles

def plaque(p, x, y, s, rim=0.12):
    o = []
    o.append(p.shape(rect(x, y, s, s, s * 0.1), BRONZE,
                     shade=poly([(x + s, y), (x + s, y + s), (x, y + s), (x + s * 0.1, y + s * 0.9), (x + s * 0.9, y + s * 0.9), (x + s * 0.9, y + s * 0.1)]),
                     w='L', glint=rect(x + s * 0.12, y + s * 0.045, s * 0.5, s * 0.025)))
    o.append(p.shape(rect(x + s * rim, y + s * rim, s * (1 - 2 * rim), s * (1 - 2 * rim), s * 0.05), BRONZESH, w='S'))
    if not p.small:
        for cx, cy in ((x + s * 0.06, y + s * 0.06), (x + s * 0.94, y + s * 0.06), (x + s * 0.06, y + s * 0.94), (x + s * 0.94, y + s * 0.94)):
            o.append(p.shape(circ(cx, cy, s * 0.022), BRONZEL, w=1.5, shade_color=BRONZE))
    return ''.join(o)


def relief(p, d, shade=None, w='S'):
    return p.shape(d, BRONZEL, shade=shade, w=w, shade_color=BRONZE)


def animal_pig(p):
    o = []
    o.append(p.line('M72 52 c6 -2 6 -8 2 -8 c-4 0 -3 6 1 5', 'S'))
    for x in (38, 46, 60, 67):
        o.append(relief(p, rect(x - 3, 62, 6, 10, 2)))
    o.append(relief(p, ell(54, 54, 19, 13), shade='M40 62 Q54 70 74 56 V80 H40Z', w='M'))
    o.append(relief(p, poly([(30, 34), (38, 26), (40, 38)]), w='S'))
    o.append(relief(p, circ(35, 47, 11), shade='M24 52 Q36 60 46 50 V70 H24Z', w='M'))
    o.append(relief(p, ell(25, 50, 4.5, 5.5), w='S'))
    o.append(p.flat(circ(24, 48.5, 0.9), INK) + p.flat(circ(24, 52, 0.9), INK))
    o.append(p.flat(circ(34, 43, 1.6), INK))
    return ''.join(o)


def animal_rat(p):
    o = []
    o.append(p.line('M58 70 C76 74 80 62 72 56', 'M'))
    o.append(relief(p, ell(52, 58, 13, 15), shade='M52 72 Q66 66 66 50 V80 H52Z', w='M'))
    o.append(relief(p, circ(41, 30, 5)) + relief(p, circ(59, 30, 5)))
    o.append(relief(p, smooth([(50, 25), (60, 32), (58, 43), (50, 50), (42, 43), (40, 32)]), w='M'))
    o.append(p.flat(circ(46, 37, 1.5), INK) + p.flat(circ(54, 37, 1.5), INK) + p.flat(circ(50, 48, 1.4), INK))
    # paws holding a grain
    o.append(p.shape(ell(50, 56, 4, 6.5), GOLD, w='S'))
    o.append(relief(p, ell(44, 58, 4, 3)) + relief(p, ell(56, 58, 4, 3)))
    for x in (44, 58):
        o.append(relief(p, ell(x, 72, 5, 2.5)))
    return ''.join(o)


def animal_dog(p):
    o = []
    o.append(p.line('M68 52 c10 -4 10 -14 4 -14 c-5 0 -5 7 0 7', 'M'))
    o.append(relief(p, ell(57, 62, 14, 12), shade='M50 72 Q68 72 72 58 V80 H50Z', w='M'))
    o.append(relief(p, smooth([(36, 42), (48, 40), (50, 62), (46, 74), (36, 74), (34, 58)]), w='M'))
    o.append(relief(p, rect(38, 60, 7, 15, 2)))
    o.append(relief(p, ell(60, 74, 8, 3)))
    o.append(relief(p, circ(38, 34, 10), w='M'))
    o.append(relief(p, ell(28, 38, 7, 5), w='S'))
    o.append(relief(p, smooth([(42, 26), (48, 30), (47, 42), (43, 40)]), w='S'))
    o.append(p.flat(circ(22, 37, 1.6), INK) + p.flat(circ(35, 31, 1.6), INK))
    o.append(p.line('M32 44 Q38 48 43 45', 'S'))
    return ''.join(o)


def spiral_pts(cx, cy, r0, r1, turns, n=60, a0=0.0):
    pts = []
    for i in range(n + 1):
        t = i / n
        a = a0 + t * turns * 2 * math.pi
        r = r0 + (r1 - r0) * t
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a), a))
    return pts


def animal_dragon(p):
    o = []
    pts = spiral_pts(44, 60, 4, 20, 1.5, n=40, a0=math.radians(130))
    # dorsal spikes on the outer side of the coil
    for i in range(8, len(pts) - 4, 3):
        x, y, a = pts[i]
        nx, ny = math.cos(a), math.sin(a)
        tx, ty = -ny, nx
        w = 5.5 if i > 14 else 4
        o.append(relief(p, poly([(x + nx * 3 - tx * w / 2, y + ny * 3 - ty * w / 2), (x + nx * 10, y + ny * 10),
                                 (x + nx * 3 + tx * w / 2, y + ny * 3 + ty * w / 2)]), w='S'))
    d = 'M' + ' L'.join('%s %s' % (f(x), f(y)) for x, y, a in pts)
    o.append(p.cord(d, BRONZEL, w=p.lw['M'] * 2.6 * (1 if p.s > 2 else 0.8), line='S'))
    o.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-dasharray="%s %s"/>' %
             (d, BRONZE, f(p.u(p.lw['S'] * 0.8)), f(p.u(2)), f(p.u(5))))
    # the head at the outer end, facing right: mane, antlers, open jaws, eye, whiskers
    hx, hy, _ = pts[-1]
    o.append('<g transform="translate(%s %s) scale(0.78)">' % (f(hx - 2), f(hy)))
    o.append(relief(p, poly([(0, -6), (-9, -14), (-5, -5), (-13, -3), (-5, 1), (-10, 7), (0, 4)]), w='S'))
    o.append(p.line('M4 -9 L0 -19 M1.5 -16 L-4 -18 M9 -10 L9 -21 M9 -17 L13 -20', 'M'))
    o.append(relief(p, smooth([(4, 3), (16, 2), (24, 6), (15, 10), (4, 9)], k=0.4), w='S'))
    o.append(relief(p, smooth([(0, -8), (10, -11), (20, -9), (28, -5), (26, 0), (12, 1), (0, 4)], k=0.4), w='M'))
    o.append(p.shape(circ(10, -5, 2.8), PAPER, w='S'))
    o.append(p.flat(circ(10.6, -4.8, 1.4), INK))
    o.append(p.flat(circ(24.5, -5, 0.9), INK))
    o.append(p.line('M6 -9 Q10 -11 14 -8', 'S'))
    o.append(p.line('M27 -3 C33 -6 32 -12 36 -13 M22 8 C24 14 20 16 22 20', 'S'))
    o.append('</g>')
    o.append(p.line('M30 50 l-5 -3 M30 50 l-4 2 M38 76 l-2 5 M38 76 l3 4', 'S'))
    return ''.join(o)


ANIMALS = {'pig': animal_pig, 'rat': animal_rat, 'dog': animal_dog, 'dragon': animal_dragon}


def tile(p, animal):
    if p.small:
        # in the bar the relief must read at 44 px: a narrower rim, the animal a size larger
        return plaque(p, 2, 2, 96, rim=0.08) + '<g transform="translate(50 52) scale(1.2) translate(-50 -52)">' + ANIMALS[animal](p) + '</g>'
    return plaque(p, 4, 4, 92) + ANIMALS[animal](p)


@obj('s02_p01_pig', 100, 100)
def pig_tile(p):
    return tile(p, 'pig')


@obj('s01_p04_rat', 100, 100)
def rat_tile(p):
    return tile(p, 'rat')


@obj('s03_p06_dragon', 100, 100)
def dragon_tile(p):
    return tile(p, 'dragon')


@obj('s02_dog', 100, 100)
def dog_tile(p):
    o = []
    if p.small:
        o.append(p.cord('M38 16 C34 -2 66 -2 62 16', CINNABAR, w=p.lw['M'] * 1.2))
        o.append('<g transform="translate(6 10) scale(0.88)">')
        o.append(plaque(p, 2, 2, 96, rim=0.08))
        o.append('<g transform="translate(50 52) scale(1.2) translate(-50 -52)">' + animal_dog(p) + '</g>')
        o.append('</g>')
        o.append(p.shape(circ(38, 16, 3), GOLD, w='S') + p.shape(circ(62, 16, 3), GOLD, w='S'))
        return ''.join(o)
    o.append(p.cord('M36 24 C30 -2 70 -2 64 24', CINNABAR, w=p.lw['M'] * 1.2))
    o.append('<g transform="translate(12 18) scale(0.8)">')
    o.append(plaque(p, 4, 4, 92))
    o.append(p.shape(circ(50, 10, 4), INK, paper=False, line=False))
    o.append(animal_dog(p))
    o.append('</g>')
    o.append(p.shape(circ(36, 24, 3), GOLD, w='S') + p.shape(circ(64, 24, 3), GOLD, w='S'))
    return ''.join(o)
