"""s21: the closing picture: the shrine steps, Grandpa and Hana waving, the Glimmer Chrysanthemum over the river."""
import math
from kit import *


def glimmer(c, cx, cy, r):
    """The masterpiece: rings from the centre out red, gold, blue, violet, green (as the ending tells)."""
    c.glow(cx, cy, r * 1.5, FGOLD, 0.35)
    rings = ((S_GREEN, 1.0), (S_VIOLET, 0.8), (S_BLUE, 0.6), (S_GOLD, 0.4), (S_RED, 0.2))
    for ring, (col, rr) in enumerate(rings):
        n = 34 - ring * 5
        R = r * rr
        for i in range(n):
            a = 2 * math.pi * i / n + ring * 0.11
            c.line([(cx + R * 0.55 * math.cos(a), cy + R * 0.55 * math.sin(a)), (cx + R * 0.93 * math.cos(a), cy + R * 0.93 * math.sin(a))],
                   col, 3.5 - ring * 0.4)
            c.flat(circ_d(cx + R * math.cos(a), cy + R * math.sin(a), 5.5 - ring * 0.6), col)
    c.flat(circ_d(cx, cy, 8), MOON)


def draw():
    c = C('s21')
    base(c, NIGHT)
    c.sky(-4, -4, 758, 760, NIGHT, AI)
    for i in range(80):
        rr = C('s21sky%d' % i).rng
        c.flat(circ_d(rr.uniform(0, 750), rr.uniform(0, 600), rr.uniform(0.8, 2.2)), MOON, rr.uniform(0.3, 0.9))
    glimmer(c, 400, 380, 230)
    burst(c, 'peony', 130, 250, 60, [SAKURA, FGOLD], 0.8)
    burst(c, 'willow', 660, 200, 70, [FGOLD], 0.8)
    burst(c, 'ring', 640, 520, 40, [S_BLUE], 0.7)
    burst(c, 'star', 120, 520, 36, [VIOLET], 0.8)
    # far bank and river reflecting the burst
    c.shape(smooth_d([(-10, 700), (120, 660), (300, 680), (480, 650), (640, 670), (760, 650), (760, 720), (-10, 720)]), '#1D3A3A', 3)
    for i in range(20):
        c.glow(20 + i * 38, 690 - (i % 3) * 8, 6, GOLD, 0.9)
    g = c.lin(AI, NIGHT, 0, 710, 0, 860)
    c.flat(rect_d(-4, 710, 758, 160), g)
    c.flat(rect_d(-4, 710, 758, 160), c.pat('sei', DUSK), 0.3)
    for j, col in enumerate((S_GREEN, S_VIOLET, S_BLUE, S_GOLD, S_RED, S_GOLD, S_BLUE, S_VIOLET, S_GREEN)):
        c.flat(rect_d(300 + j * 22, 730 + (j % 2) * 20, 8, 50), col, 0.5)
    for i in range(10):
        x = 30 + i * 76
        c.glow(x, 780 + (i % 3) * 20, 14, GOLD, 0.8)
        c.flat(ell_d(x, 784 + (i % 3) * 20, 14, 4), LACQ)
    # the shrine's stone steps climbing up to the right, red lanterns along them
    steps = []
    for k in range(9):
        y = 1334 - k * 62
        x0 = -20 + k * 30
        c.rect(x0, y - 62, 820, 62, STONE_L if k % 2 else '#B7BCC3', 4, shade=(rect_d(x0, y - 16, 820, 16), STONE))
    c.flat(rect_d(-20, 780, 800, 560), NIGHT, 0.25)
    for k in range(4):
        x = 80 + k * 60
        y = 1200 - k * 124
        c.rect(x - 4, y - 60, 8, 60, DWOOD, 2.5)
        lantern(c, x, y - 84, 36, 46, VERM, True, 2.5, 110)
    c.rect(722, 820, 30, 300, VERM, 4)  # torii post on the right
    c.rect(690, 790, 80, 24, VERM, 4)
    # Grandpa and Hana waving from the steps (around 520, 520 in design space)
    c.shadow(ell_d(590, 940, 120, 16), 0.35)
    grandpa(c, 636, 762, 1.0, wave=True)
    hana(c, 540, 808, 0.95, wave=True)
    # the player in the foreground, from behind, fan in the sash
    px, py = 330, 1120
    c.shape(smooth_d([(px - 90, 1340), (px - 84, py + 40), (px - 50, py - 20), (px + 50, py - 20), (px + 84, py + 40), (px + 90, 1340)]), '#2E4A7D', 4,
            pat=('asa', DUSK), pop=0.5, shade=(rect_d(px + 30, py - 30, 70, 260), shade_of(AI, 0.8)))
    c.rect(px - 86, py + 80, 172, 30, FGOLD, 3)
    c.circ(px + 40, py + 64, 28, WASHI, 3)  # the fan tucked in the sash
    for i, col in enumerate((FGOLD, LACQ, RED, MOON)):
        c.flat(circ_d(px + 26 + i * 9, py + 64, 4), col)
    c.line([(px + 40, py + 92), (px + 40, py + 120)], WOOD, 5)
    c.circ(px, py - 60, 52, LACQ, 4)
    c.flat(ell_d(px - 14, py - 84, 18, 10), '#3A3A44', 0.9)
    c.flat(rect_d(-4, 1250, 758, 100), NIGHT, 0.3)
    vignette(c, 0.35, 380, 500)
    return c


def gen():
    draw().write('s21', ROOM, note='the festival: the Glimmer Chrysanthemum over the river')


if __name__ == '__main__':
    gen()
