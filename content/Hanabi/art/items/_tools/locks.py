"""The lock pictures the code locks swap: firework knobs (96x96) and washi dials (110x110)."""
import math
from kit import *
from items import goldfish_side

KNOBS = [('peony', 'peony', [STAR_RED, '#F27A6A']), ('chrysanthemum', 'chrysanthemum', [FW_GOLD, FW_GOLD]),
         ('willow', 'willow', [FW_GOLD]), ('star', 'star', ['#B597E6'])]


def lock_svg(path, px, comment, pen):
    picture(path, px, px, comment, '<g>%s</g>' % pen.body(), pen.defs_xml(), viewbox='0 0 100 100')


def knob(p, i):
        nm, kind, colors = KNOBS[i]
        p.shape(circle(50, 50, 46), BRASS, off=4)
        for a in range(0, 360, 30):
            x1, y1 = 50 + 42 * math.cos(math.radians(a)), 50 + 42 * math.sin(math.radians(a))
            x2, y2 = 50 + 45 * math.cos(math.radians(a)), 50 + 45 * math.sin(math.radians(a))
            p.line('M%s %sL%s %s' % (f(x1), f(y1), f(x2), f(y2)), BRASS_SHADE, lw=1.6)
        p.shape(circle(50, 50, 37), AI, shade=NIGHT, off=3)
        glow_id = p.uid('g')
        p.defs.append(glow(glow_id, colors[0], 0.45))
        p.raw('<circle cx="50" cy="50" r="34" fill="url(#%s)"/>' % glow_id)
        if kind == 'peony':
            p.raw(burst('peony', 50, 50, 26, colors, dot=3.6))
        elif kind == 'chrysanthemum':
            p.raw(burst('chrysanthemum', 50, 50, 30, colors, dot=2.8, lw=1.7, n=12))
        elif kind == 'willow':
            p.raw(burst('willow', 50, 42, 24, colors, dot=2.6, lw=1.8, n=9))
        else:
            p.raw(burst('star', 50, 52, 28, colors, dot=3.1, rot=0))
        p.line('M24 30Q32 18 46 15', MOON, lw=2, opacity=0.35)
        p.flat(circle(50, 8.5, 2.6), BRASS_SHADE)


def knobs():
    for i, (nm, kind, colors) in enumerate(KNOBS):
        p = Pen(2.8, 1.8, 3)
        knob(p, i)
        lock_svg('items/s03_p01_knob_%d.svg' % i, 96, 'firework knob %d: a %s burst on indigo enamel in a brass ring' % (i, nm), p)


def dial_frame(p):
    p.shape(circle(50, 50, 46), VERMILION, off=4)
    p.shape(circle(50, 50, 37), WASHI, off=3)
    p.shape(poly([(50, 10.5), (45.5, 3.5), (54.5, 3.5)]), LANTERN, shade=False, lw=1.8)


FISH_DIALS = [('white', MOON, '#E6DDCB', None), ('red', FEST_RED, ORANGE, None),
             ('calico', MOON, '#F2B48C', [(-4, -4, 4.5, ORANGE), (6, 3, 4, LACQUER), (8, -5, 2.5, FEST_RED), (-6, 5, 3, LACQUER)]),
             ('black', '#2A2428', '#4A4550', None)]


def fish_dial(p, i):
        nm, body, fin, spots = FISH_DIALS[i]
        dial_frame(p)
        for x in (30, 50, 70):
            for rr in (6, 3.5):
                p.line('M%s 78A%s %s 0 0 1 %s 78' % (f(x - rr), f(rr), f(rr), f(x + rr)), HYDRANGEA, lw=1.2, opacity=0.45)
        goldfish_side(p, 52, 50, 1.12, body, fin, spots)


def fish_dials():
    for i, (nm, body, fin, spots) in enumerate(FISH_DIALS):
        p = Pen(2.6, 1.7, 2.5)
        fish_dial(p, i)
        lock_svg('items/s06_p08_dial_%d.svg' % i, 110, 'basin dial %d: a %s goldfish on washi in a vermilion ring' % (i, nm), p)


def cucumber(p):
    p.shape('M24 64C30 44 52 30 74 30Q80 32 78 38C70 54 50 68 30 72Q22 72 24 64Z', '#4E8A3F')
    for x, y in ((38, 56), (48, 48), (58, 42), (66, 38), (44, 60), (56, 52)):
        p.flat(circle(x, y, 1.4), '#9DB46B')
    p.shape('M74 30L80 24L84 27L78 34Z', '#7A6A3A', shade=False, lw=1.6)
    p.line('M32 62C44 54 56 44 70 36', '#9DB46B', lw=1.6, opacity=0.8)

def corn(p):
    p.shape('M50 84C38 76 34 54 40 34C44 22 56 22 60 34C66 54 62 76 50 84Z', FW_GOLD)
    for y in range(32, 80, 7):
        p.line('M40 %dH60' % y, '#C99A2E', lw=1.2, opacity=0.7)
    for x in (45, 50, 55):
        p.line('M%d 28V80' % x, '#C99A2E', lw=1.2, opacity=0.7)
    p.shape('M50 86C36 80 26 64 30 44C36 58 42 70 50 74Z', MATCHA)
    p.shape('M50 86C64 80 74 64 70 44C64 58 58 70 50 74Z', '#7C9A50')
    p.line('M48 24Q46 16 42 14M52 24Q54 16 58 15', WOOD, lw=1.6)

def eggplant(p):
    p.shape('M30 74C22 62 28 48 40 42C48 38 52 30 60 28C70 28 76 36 72 46C68 56 64 66 54 74C46 80 36 80 30 74Z',
            '#5B3A7A', shade='#3E2656')
    p.shape('M58 28C60 22 66 20 72 22C76 26 76 32 72 36C68 32 62 30 58 28Z', '#4E6B3F')
    p.line('M70 22L76 14', '#4E6B3F', lw=2.4)
    p.line('M36 64C38 56 44 50 50 48', '#A58AC8', lw=2, opacity=0.8)

def watermelon(p):
    p.shape('M18 46H82A32 32 0 0 1 18 46Z', '#4E8A3F', off=3)
    p.shape('M24 46H76A26 26 0 0 1 24 46Z', MOON, shade=False, lw=1.6)
    p.shape('M27 46H73A23 23 0 0 1 27 46Z', FEST_RED, shade=False, lw=1.4)
    for x, y in ((38, 54), (50, 58), (62, 54), (44, 62), (56, 62)):
        p.flat(ellipse(x, y, 1.4, 2.2), LACQUER)

VEGETABLES = [('cucumber', cucumber), ('corn', corn), ('eggplant', eggplant), ('watermelon', watermelon)]


def veg_dial(p, i):
    dial_frame(p)
    VEGETABLES[i][1](p)


def vegetable_dials():
    for i, (nm, draw) in enumerate(VEGETABLES):
        p = Pen(2.6, 1.7, 2.5)
        veg_dial(p, i)
        lock_svg('items/s04_p01_dial_%d.svg' % i, 110, 'freezer dial %d: a %s on washi in a vermilion ring' % (i, nm), p)


PIXEL_FRUIT = {
    # 10x10 pixel grids: . empty, k key line, colours by letter
    'banana': ['..........', '.......kk.', '......kyk.', '.....kyyk.', '....kyyyk.', '..kkyyyyk.', 'kkyyyyyk..',
               'kyyyyykk..', '.kkkkk....', '..........'],
    'grape': ['.....kk...', '....kgk...', '...kvvvk..', '..kvpvpvk.', '..kpvpvpk.', '...kvpvk..', '...kpvpk..',
              '....kvk...', '.....k....', '..........'],
    'watermelon': ['..........', '..........', 'kkkkkkkkkk', 'krrbrrbrrk', '.krrrrrrk.', '..kwrrwk..', '...kggk...',
                   '....kk....', '..........', '..........'],
    'cherry': ['......kk..', '.....kgk..', '....k.k...', '...k...k..', '..k....k..', '.kkk..kkk.', 'krrrk.krrk',
               'krwrk.kwrk', 'krrrk.krrk', '.kkk..kkk.'],
}
PIXEL_COLORS = {'k': INK, 'y': FW_GOLD, 'g': '#5FBF6A', 'v': VIOLET, 'p': '#B89AE0', 'r': FEST_RED, 'b': LACQUER,
                'w': MOON}


FRUITS = ['banana', 'grape', 'watermelon', 'cherry']


def fruit_dial(p, i):
        nm = FRUITS[i]
        dial_frame(p)
        grid = PIXEL_FRUIT[nm]
        cell = 5.2
        x0 = 50 - cell * 5
        y0 = 50 - cell * 5
        for r, row in enumerate(grid):
            for c, ch in enumerate(row):
                if ch != '.':
                    p.flat(rrect(x0 + c * cell, y0 + r * cell, cell + 0.15, cell + 0.15), PIXEL_COLORS[ch])


def fruit_dials():
    for i, nm in enumerate(FRUITS):
        p = Pen(2.6, 1.7, 2.5)
        fruit_dial(p, i)
        lock_svg('items/s12_p01_dial_%d.svg' % i, 110, 'game case dial %d: a pixel-art %s on washi in a vermilion ring' % (i, nm), p)


def run():
    knobs()
    fish_dials()
    vegetable_dials()
    fruit_dials()
