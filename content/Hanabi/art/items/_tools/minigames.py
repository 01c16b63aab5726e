"""The two mini-games' pictures: the goldfish tiles and move dots of the stone lid (art/game_fish_*.svg)
and the nine blocks of the study's sliding picture (art/items/puzzle_a_CR.svg)."""
import math
from kit import *

# Goldfish kinds of the stone lid, K = board kind - 1: body, fins, eye.
FISH = [
    ('white', MOON, '#E6DDCB', INK),
    ('black', '#2A2428', '#4A4550', MOON),
    ('red', FEST_RED, ORANGE, INK),
    ('gold', FW_GOLD, LANTERN, INK),
    ('blue', HYDRANGEA, '#9CC0F0', INK),
]

FISH_BODY = 'M50 16C64 16 71 31 70 45C69 60 59 72 50 74C41 72 31 60 30 45C29 31 36 16 50 16Z'
FISH_TAIL = 'M50 66C42 76 23 82 24 102C33 95 42 95 50 86C58 95 67 95 76 102C77 82 58 76 50 66Z'


def goldfish_top(pen, body, fin, eye, tx=0, ty=0, s=1.0, lw=2.5, dl=1.6):
    """A goldfish seen from above, head up, in a 100x115 frame (transformable)."""
    pen.open('translate(%s %s) scale(%s)' % (f(tx), f(ty), f(s)))
    pen.shape(FISH_TAIL, fin, lw=lw)
    pen.line('M50 72L42 92M50 72L58 92M50 72L33 95M50 72L67 95', mix(fin, INK, 0.35), lw=dl * 0.7, opacity=0.6)
    for side in (-1, 1):
        pen.shape(poly([(50 + side * 15, 40), (50 + side * 29, 48), (50 + side * 27, 58), (50 + side * 15, 52)]),
                  fin, lw=lw)
    pen.shape(FISH_BODY, body, lw=lw)
    # scales: small arcs in the body's shade at 25 %
    sc = shade_of(body)
    for row, y in enumerate((44, 51, 58)):
        for x in ((42, 50, 58) if row != 1 else (46, 54)):
            pen.line('M%s %sQ%s %s %s %s' % (f(x - 4), f(y), f(x), f(y + 4), f(x + 4), f(y)), INK, lw=dl * 0.8,
                     opacity=0.25)
    pen.line('M50 30L50 64', mix(fin, INK, 0.2), lw=dl * 1.4, opacity=0.8)  # the dorsal fin from above
    for side in (-1, 1):
        pen.shape(circle(50 + side * 9, 27, 4.2), eye if eye != INK else MOON, shade=False, lw=dl)
        pen.flat(circle(50 + side * 9.6, 27.2, 2.2), INK if eye == INK else eye)
    pen.close()


def fish_tiles():
    for k, (nm, body, fin, eye) in enumerate(FISH):
        for sel in (0, 1):
            pen = Pen(2.5, 1.6, 3.5)
            hexd = hexagon(50, 57.5, 55.5)
            tile = STONE_LIGHT if sel == 0 else STONE
            pen.shape(hexd, tile, lw=2.5, off=4)
            # seigaiha ripples of the tile, in its shade at 25 %
            for cx, cy in ((30, 92), (70, 92), (50, 100), (50, 22)):
                for rr in (9, 6, 3):
                    pen.line('M%s %sA%s %s 0 0 1 %s %s' % (f(cx - rr), f(cy), f(rr), f(rr), f(cx + rr), f(cy)),
                             shade_of(tile), lw=1.2, opacity=0.5)
            if sel == 0:
                pen.line(hexagon(50, 57.5, 50.5), LANTERN, lw=5)
            goldfish_top(pen, body, fin, eye, tx=5, ty=4, s=0.9)
            comment = 'goldfish tile K %d (%s fish), %s' % (k, nm, 'selected: lighter tile, lantern-gold ring' if sel == 0 else 'not selected')
            picture('game_fish_%d_%d.svg' % (k, sel), 100, 115, comment,
                    pen.body(), pen.defs_xml())


def fish_dots():
    pen = Pen(2.5, 1.6, 2.5)
    pen.raw('<circle cx="20" cy="20" r="17" fill="url(#g)"/>')
    pen.shape(circle(20, 20, 11.5), LANTERN, lw=2.5, off=2.5)
    pen.flat(ellipse(24, 15.5, 3.4, 2.4), MOON, 0.85)
    picture('game_fish_dot_1.svg', 40, 40, 'move dot, still available: a lit lantern-gold bubble',
            pen.body(), glow('g', FW_GOLD, 0.55) + pen.defs_xml())
    pen = Pen(2.5, 1.6)
    pen.raw('<circle cx="20" cy="20" r="11.5" fill="%s" fill-opacity="0.35" stroke="%s" stroke-width="4"/>' % (NIGHT, INK))
    pen.raw('<circle cx="20" cy="20" r="11.5" fill="none" stroke="%s" stroke-width="1.6" opacity="0.8"/>' % DUSK)
    picture('game_fish_dot_0.svg', 40, 40, 'move dot, used up: an empty indigo ring', pen.body(), pen.defs_xml())


# ---- the sliding picture: the Glimmer Chrysanthemum over the river, 795x795 -------------------------------

GLIMMER = [STAR_RED, STAR_GOLD, STAR_GREEN, STAR_BLUE, STAR_VIOLET]


def river_picture():
    """Markup of the whole 795x795 picture (SVG space) and its defs."""
    defs = ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="0.72" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
            '<linearGradient id="water" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>' % (NIGHT, AI, DUSK, AI, NIGHT))
    defs += glow('gl', FW_GOLD, 0.45) + glow('gr', STAR_RED, 0.5) + glow('lg', LANTERN, 0.7)
    p = Pen(4, 2.5, 5)
    p.raw('<rect width="795" height="795" fill="url(#sky)"/>')
    # small stars of the sky (different in every top block so each reads on its own)
    for x, y, r in ((40, 40, 2.2), (120, 95, 1.6), (230, 30, 2), (560, 45, 1.8), (700, 110, 2.4), (760, 30, 1.6),
                    (60, 230, 1.6), (740, 260, 1.8), (330, 60, 1.4), (470, 25, 1.6), (650, 200, 1.4)):
        p.raw('<circle cx="%d" cy="%d" r="%s" fill="%s"/>' % (x, y, r, MOON))
    # the moon, upper left
    p.raw('<circle cx="110" cy="130" r="70" fill="url(#gl)" opacity="0.6"/>')
    p.shape(circle(110, 130, 36), MOON, lw=3, off=5)
    p.flat(circle(98, 122, 6), '#E4DCC8', 0.8)
    p.flat(circle(122, 142, 4), '#E4DCC8', 0.8)
    # the main burst: rings from the centre out red, gold, green, blue, violet
    p.raw('<circle cx="400" cy="300" r="270" fill="url(#gl)" opacity="0.55"/>')
    p.raw(burst('chrysanthemum', 400, 300, 250, GLIMMER, dot=6.5, lw=4, rot=4))
    # side bursts: a gold willow to the right, a small red peony to the left
    p.raw('<circle cx="690" cy="380" r="95" fill="url(#gl)" opacity="0.35"/>')
    p.raw(burst('willow', 690, 360, 85, [FW_GOLD], dot=4, lw=3, n=11))
    p.raw('<circle cx="120" cy="380" r="70" fill="url(#gr)" opacity="0.35"/>')
    p.raw(burst('peony', 120, 380, 55, [STAR_RED, SAKURA], dot=4.2))
    # hills and the town on the far bank
    p.shape('M0 560C60 520 130 505 200 520C270 535 320 500 400 505C480 510 540 530 620 515C690 502 750 520 795 540L795 600L0 600Z',
            '#23345C', lw=4)
    for i, x in enumerate(range(30, 795, 46)):
        y = 570 + (i % 3) * 6
        p.raw('<circle cx="%d" cy="%d" r="9" fill="url(#lg)"/>' % (x, y))
        p.raw('<circle cx="%d" cy="%d" r="3" fill="%s"/>' % (x, y, LANTERN))
    # the river
    p.raw('<rect y="592" width="795" height="203" fill="url(#water)"/>')
    p.line('M0 592L795 592', INK, lw=4)
    # reflections of the burst
    for i, c in enumerate(GLIMMER):
        y = 615 + i * 22
        w = 180 - i * 18
        p.line('M%d %dL%d %d' % (400 - w / 2, y, 400 + w / 2, y), c, lw=5, opacity=0.55, dash='18 12')
    # seigaiha on the water at 25 %
    for row, y in enumerate(range(640, 800, 34)):
        for x in range(-20 if row % 2 else 0, 820, 60):
            for rr in (26, 18, 10):
                p.line('M%d %dA%d %d 0 0 1 %d %d' % (x - rr, y + 10, rr, rr, x + rr, y + 10), MOON, lw=2, opacity=0.12)
    # the wooden bridge, an arched span across the lower left and middle
    deck_top = 'M-10 700Q300 560 610 700'
    p.shape('M-10 700Q300 560 610 700L610 724Q300 588 -10 724Z', WOOD, lw=4, off=6)
    for x in range(20, 600, 48):
        t = (x + 10) / 620.0
        y = (1 - t) ** 2 * 700 + 2 * (1 - t) * t * 560 + t * t * 700
        p.shape(rrect(x - 5, y - 44, 10, 44, 2), DARK_WOOD, shade=False, lw=2.5)
    p.line('M-10 656Q300 516 610 656', INK, lw=4)
    p.shape('M-10 650Q300 510 610 650L610 662Q300 522 -10 662Z', VERMILION, lw=3, off=3)
    # piers
    for x in (110, 300, 490):
        t = (x + 10) / 620.0
        y = (1 - t) ** 2 * 724 + 2 * (1 - t) * t * 588 + t * t * 724
        p.shape(rrect(x - 11, y - 4, 22, 795 - y + 10), DARK_WOOD, lw=3)
    # the shrine's torii on the right bank
    p.shape('M640 795L640 640L795 640L795 795Z', '#2B3D2E', shade=False, lw=0.01)
    p.shape('M630 660C680 640 740 640 795 650L795 795L610 795Z', MOSS, lw=4, off=6)
    p.shape(rrect(668, 545, 14, 120, 3), VERMILION, lw=3.5)
    p.shape(rrect(748, 545, 14, 120, 3), VERMILION, lw=3.5)
    p.shape(rrect(655, 560, 120, 12, 3), VERMILION, lw=3)
    p.shape('M644 534Q715 548 788 534L792 522Q715 536 640 522Z', VERMILION, lw=3.5)
    p.shape(rrect(648, 530, 136, 8, 3), LACQUER, shade=False, lw=2.5)
    # lantern on the torii path
    p.raw('<circle cx="715" cy="620" r="26" fill="url(#lg)"/>')
    p.shape(rrect(705, 602, 20, 28, 8), LANTERN, lw=2.5)
    # a lantern boat on the river, lower right of the bridge
    p.shape('M520 760L600 760L588 778L532 778Z', DARK_WOOD, lw=3)
    p.raw('<circle cx="560" cy="748" r="16" fill="url(#lg)"/>')
    p.shape(rrect(552, 738, 16, 20, 6), FEST_RED, lw=2.5)
    return p.body(), defs + p.defs_xml()


def puzzle_blocks():
    body, defs = river_picture()
    for c in range(3):
        for r in range(3):
            x, y = c * 265, (2 - r) * 265
            border = ('<rect x="%d" y="%d" width="265" height="265" fill="none" stroke="%s" stroke-width="8"/>'
                      '<rect x="%d" y="%d" width="265" height="265" fill="none" stroke="%s" stroke-width="1.5" opacity="0.6"/>'
                      % (x, y, WASHI, x + 4, y + 4, INK))
            border = border.replace('width="265" height="265" fill="none" stroke="%s" stroke-width="1.5"' % INK,
                                    'width="257" height="257" fill="none" stroke="%s" stroke-width="1.5"' % INK)
            picture('items/puzzle_a_%d%d.svg' % (c, r), 265, 265,
                    'sliding picture block: column %d from the left, row %d from the bottom, of the Glimmer '
                    'Chrysanthemum over the river' % (c, r),
                    body + '\n' + border, defs, viewbox='%d %d 265 265' % (x, y))


def run():
    fish_tiles()
    fish_dots()
    puzzle_blocks()
