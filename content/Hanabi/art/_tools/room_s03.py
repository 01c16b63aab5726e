"""s03: the tatami room (hub), with its pieces: photo dust, closet, stair door, study fusuma, veranda."""
from kit import *


def scroll(c):
    """Hanging scroll x 40..160, SVG y 304..604: willow (top), peony, star (bottom)."""
    c.rect(44, 300, 112, 10, DWOOD, 3)
    c.rect(52, 308, 96, 288, '#2B3A5E', 3, sh=(-6, 6))
    c.rect(60, 318, 80, 266, WASHI, 2)
    c.sky(62, 320, 76, 262, '#22305A', '#3B5B92')
    burst(c, 'willow', 100, 370, 34, [FGOLD])
    burst(c, 'peony', 100, 456, 30, [RED, FGOLD])
    burst(c, 'star', 100, 540, 28, [VIOLET])
    c.rect(48, 594, 104, 10, DWOOD, 3)
    c.line([(100, 300), (100, 284)], KEY, 2)


def closet(c, open_):
    x0, y0, w, h = 20, 734, 160, 260
    c.rect(x0, y0, w, h, DWOOD, 4)
    if open_:
        c.rect(x0 + 8, y0 + 8, w - 16, h - 16, LACQ, 0)
        c.rect(x0 + 14, y0 + 120, 130, 40, SAKURA, 2.5, pat=('asa', shade_of(SAKURA)), pop=0.5)
        c.rect(x0 + 14, y0 + 160, 130, 40, HYDR, 2.5, pat=('sei', shade_of(HYDR)), pop=0.5)
        c.rect(x0 + 14, y0 + 200, 130, 46, WASHI, 2.5)
        c.rect(x0 + 8, y0 + 110, w - 16, 8, WOOD, 2.5)
        c.rect(x0 + 8, y0 + 8, 34, h - 16, WOOD, 3, pat=('asa', DWOOD), pop=0.2)  # leaf slid aside
    else:
        for i in range(2):
            lx = x0 + 8 + i * 72
            c.rect(lx, y0 + 8, 72, h - 16, WASHI, 3, pat=('asa', PAPER), pop=0.8)
            c.circ(lx + (62 if i == 0 else 10), y0 + 130, 6, LACQ, 2)


def stair_door(c, open_):
    x0, y0, w, h = 190, 344, 120, 380
    c.rect(x0, y0, w, h, DWOOD, 4)
    if open_:
        c.rect(x0 + 8, y0 + 8, w - 16, h - 8, LACQ, 0)
        for i in range(9):
            y = y0 + 40 + i * 38
            c.rect(x0 + 14, y, w - 28, 12, WOOD, 2.5, shade=(rect_d(x0 + 14, y + 8, w, 6), DWOOD))
        c.glow(x0 + 60, y0 + 10, 80, SAKURA, 0.35)
    else:
        c.rect(x0 + 8, y0 + 8, w - 16, h - 8, WOOD, 3, pat=('boards', DWOOD), pop=0.5, shade=(rect_d(x0 + 86, y0, 30, h), shade_of(WOOD)))
        c.rect(x0 + 22, y0 + 190, 76, 34, BRASS, 2.5, r=4)
        for k in range(4):
            c.rect(x0 + 27 + k * 17.5, y0 + 195, 14, 24, LACQ, 1.5, r=2)
        c.circ(x0 + 60, y0 + 160, 13, WASHI, 2)  # Hana's winking sticker
        c.flat(circ_d(x0 + 55, y0 + 158, 1.8), KEY)
        c.line([(x0 + 62, y0 + 158), (x0 + 68, y0 + 158)], KEY, 1.8)
        c.line([(x0 + 55, y0 + 165), (x0 + 60, y0 + 167), (x0 + 65, y0 + 165)], KEY, 1.5)
        c.circ(x0 + 96, y0 + 250, 6, LACQ, 2)


def study_door(c, open_):
    x0, y0, w, h = 340, 344, 180, 380
    c.rect(x0, y0, w, h, DWOOD, 4)
    if open_:
        c.rect(x0 + 8, y0 + 8, w - 16, h - 8, '#2A3A2E', 0)
        c.glow(x0 + 120, y0 + 200, 140, '#9BE09B', 0.35)
        for r in range(3):
            for k in range(8):
                col = (HYDR, RED, VIOLET, GOLD, S_GREEN, PAPER)[(k + r * 2) % 6]
                c.rect(x0 + 16 + k * 14, y0 + 30 + r * 70, 12, 58, col, 1.5)
            c.rect(x0 + 12, y0 + 88 + r * 70, 136, 8, WOOD, 2)
        c.rect(x0 + 100, y0 + 270, 60, 14, DWOOD, 2.5)
        c.poly([(x0 + 110, y0 + 234), (x0 + 150, y0 + 234), (x0 + 144, y0 + 250), (x0 + 116, y0 + 250)], S_GREEN, 2)
        c.line([(x0 + 130, y0 + 250), (x0 + 130, y0 + 270)], BRASS, 3)
        c.glow(x0 + 130, y0 + 256, 50, FGOLD, 0.7)
        c.rect(x0 + 8, y0 + 8, 40, h - 8, WASHI, 3, pat=('asa', PAPER), pop=0.8)  # leaf slid aside
    else:
        for i in range(2):
            lx = x0 + 8 + i * 82
            c.rect(lx, y0 + 8, 82, h - 8, WASHI, 3, pat=('asa', PAPER), pop=0.9, shade=(rect_d(lx + 64, y0, 30, h), '#E3D6B8'))
        c.rect(x0 + 74, y0 + 170, 32, 50, LACQ, 2.5, r=8)
        for k in range(4):
            c.rect(x0 + 78 + k * 6.5, y0 + 178, 5, 14, BRASS, 0)
        c.circ(x0 + 90, y0 + 206, 6, BRASS, 1.5)


def photo(c, dusty):
    x0, y0, w, h = 350, 194, 160, 120
    c.rect(x0 + 8, y0 + 8, w - 16, h - 16, DWOOD, 4, sh=(-6, 6))
    c.rect(x0 + 18, y0 + 18, w - 36, h - 36, '#E9DCC0', 2.5)
    c.group(clip=rect_d(x0 + 19, y0 + 19, w - 38, h - 38))
    c.sky(x0 + 20, y0 + 20, w - 40, 40, '#3B5B92', '#6F8FC8')
    burst(c, 'chrys', x0 + 100, y0 + 38, 16, [FGOLD], glow=False)
    grandpa(c, x0 + 62, y0 + 52, 0.34, False, 1.5)
    # strawberry shaved ice in his hand
    c.poly([(x0 + 80, y0 + 70), (x0 + 96, y0 + 70), (x0 + 92, y0 + 80), (x0 + 84, y0 + 80)], '#CFE3F0', 1.5)
    c.shape(smooth_d([(x0 + 79, y0 + 71), (x0 + 82, y0 + 60), (x0 + 88, y0 + 56), (x0 + 94, y0 + 60), (x0 + 97, y0 + 71)]), RED, 1.5)
    c.raw('<text x="%s" y="%s" font-family="DejaVu Sans" font-weight="bold" font-size="13" text-anchor="end" fill="%s">7·28</text>'
          % (x0 + w - 22, y0 + h - 22, VERM))
    c.end()
    if dusty:
        r = C('dust').rng
        c.flat(rect_d(x0 + 14, y0 + 14, w - 28, h - 28), '#9C9A8E', 0.93)
        for i in range(30):
            c.flat(circ_d(x0 + 18 + r.uniform(0, w - 36), y0 + 18 + r.uniform(0, h - 36), r.uniform(2, 6)), '#7E7C72', 0.6)
        for i in range(6):
            yy = y0 + 24 + i * 13
            c.line([(x0 + 20, yy), (x0 + w - 20, yy + 3)], '#B5B3A6', 2, 0.6)
        c.flat(ell_d(x0 + 30, y0 + 104, 12, 4), '#9C9A8E', 0.9)  # dust on the frame


def veranda(c, open_):
    x0, y0, w, h = 600, 364, 140, 620
    c.rect(x0, y0, w, h, DWOOD, 4)
    # the garden beyond (seen through glass, or open)
    c.sky(x0 + 8, y0 + 8, w - 16, h - 16, NIGHT, AI)
    c.glow(x0 + 90, y0 + 380, 120, GOLD, 0.45)
    c.poly([(x0 + 8, y0 + 420), (x0 + 60, y0 + 380), (x0 + 132, y0 + 400), (x0 + 132, y0 + h - 8), (x0 + 8, y0 + h - 8)], MOSS, 0)
    c.poly([(x0 + 70, y0 + 380), (x0 + 110, y0 + 380), (x0 + 104, y0 + 420), (x0 + 76, y0 + 420)], STONE_L, 2.5)
    c.rect(x0 + 80, y0 + 420, 20, 60, STONE, 2.5)
    c.rect(x0 + 78, y0 + 350, 24, 30, FGOLD, 2)
    c.glow(x0 + 90, y0 + 365, 50, FGOLD, 0.8)
    c.flat(circ_d(x0 + 40, y0 + 80, 14), MOON, 0.95)
    c.glow(x0 + 40, y0 + 80, 50, MOON, 0.4)
    c.rect(x0 + 8, y0 + h - 40, w - 16, 32, WOOD, 3, pat=('boards', DWOOD), pop=0.4)  # engawa
    if open_:
        c.rect(x0 + 8, y0 + 8, 26, h - 16, WOOD, 3)  # leaves stacked at the edge
        c.rect(x0 + 14, y0 + 8, 26, h - 16, WOOD, 3)
        c.flat(rect_d(x0 + 22, y0 + 20, 12, h - 40), '#CFE3F0', 0.5)
    else:
        for i in range(2):
            lx = x0 + 8 + i * 62
            c.rect(lx, y0 + 8, 62, h - 16, 'none', 4)
            c.flat(rect_d(lx + 6, y0 + 14, 50, h - 28), '#CFE3F0', 0.22)
            for k in range(1, 4):
                c.line([(lx, y0 + 8 + k * (h - 16) / 4), (lx + 62, y0 + 8 + k * (h - 16) / 4)], WOOD, 5)
            c.line([(lx + 10, y0 + 30), (lx + 30, y0 + 120)], MOON, 3, 0.4)
        # the latch: a lacquer bar with four glass beads, red, white, black, gold (top to bottom)
        c.rect(652, 560, 36, 260, LACQ, 3, r=10, sh=(-6, 6))
        for cy, col in ((584, RED), (654, MOON), (724, '#2B2B33'), (794, GOLD)):
            c.circ(670, cy, 22, col, 3, shade=(circ_d(680, cy + 8, 20), shade_of(col, 0.8)))
            c.flat(ell_d(663, cy - 8, 7, 5), MOON, 0.7)


def draw(dust=True, closet_open=False, stair=False, study=False, veranda_open=False):
    c = C('s03')
    base(c)
    # walls: plaster between posts, the paper lamp's warm light
    c.rect(-4, 140, 758, 600, '#E2D2AE', 0)
    c.glow(330, 260, 560, GOLD, 0.45)
    c.rect(-4, 120, 758, 34, DWOOD, 4)  # ceiling edge
    c.rect(-4, 140, 758, 10, LACQ, 0)
    for i in range(8):
        c.rect(i * 100 - 4, 0, 60, 124, WOOD, 3, shade=(rect_d(i * 100 + 40, 0, 20, 124), shade_of(WOOD)))
    c.rect(-4, 0, 758, 20, LACQ, 0)
    # tokonoma alcove
    c.rect(10, 270, 180, 460, '#D6C49C', 4, shade=(rect_d(150, 270, 40, 460), '#C2AF86'))
    c.rect(10, 720, 180, 14, DWOOD, 4)
    scroll(c)
    c.rect(180, 150, 20, 860, DWOOD, 4)
    # the lintel (nageshi) and the back wall openings
    c.rect(180, 330, 430, 16, WOOD, 4)
    photo(c, dust)
    stair_door(c, stair)
    study_door(c, study)
    c.rect(320, 330, 20, 400, DWOOD, 4)
    c.rect(520, 330, 20, 400, DWOOD, 4)
    c.rect(590, 150, 20, 860, DWOOD, 4)
    # a tiny shelf with a goldfish bowl between the doors and the lamp
    # floor
    tatami_floor(c, 728, 1340, 180, 600, -160, 910, rows=4, cols=3)
    c.rect(-4, 724, 758, 10, DWOOD, 3)
    closet(c, closet_open)
    veranda(c, veranda_open)
    c.rect(732, 150, 30, 860, DWOOD, 4)
    # moonlight through the veranda glass, laid on the mats
    c.flat(pts_d([(600, 990), (740, 990), (560, 1200), (330, 1200)]), '#CFE3F0', 0.16)
    # the tansu chest
    x0, y0 = 214, 796
    c.rect(x0, y0, 232, 214, DWOOD, 4, sh=True, shade=(rect_d(x0 + 190, y0, 50, 220), LACQ))
    for r in range(3):
        c.rect(x0 + 12, y0 + 14 + r * 66, 208, 58, WOOD, 3, shade=(rect_d(x0 + 180, y0, 50, 220), shade_of(WOOD)))
        c.rect(x0 + 96, y0 + 36 + r * 66, 40, 14, IRON, 2.5, r=4)
        c.rect(x0 + 12, y0 + 14 + r * 66, 14, 14, IRON, 2)
        c.rect(x0 + 206, y0 + 14 + r * 66, 14, 14, IRON, 2)
    for k in range(3):
        c.circ(x0 + 60 + k * 56, y0 + 36, 8, AI, 2)
    # a vase of hydrangea on the chest
    c.poly([(398, 796), (430, 796), (424, 740), (404, 740)], AI, 3, shade=(rect_d(418, 736, 14, 64), shade_of(AI)))
    for (hx, hy) in ((404, 722), (424, 716), (414, 704), (396, 706), (430, 732)):
        c.circ(hx, hy, 11, HYDR, 2)
    for (hx, hy) in ((400, 714), (420, 708), (428, 724)):
        c.flat(circ_d(hx, hy, 3), MOON, 0.7)
    c.ell(388, 744, 12, 6, MOSS, 2)
    # the paper lamp
    c.line([(260, 150), (260, 180)], KEY, 2.5)
    c.glow(260, 240, 220, GOLD, 0.6)
    c.ell(260, 236, 44, 56, WASHI, 3, shade=(rect_d(276, 170, 40, 130), PAPER))
    for t in (-30, -10, 10, 30):
        c.line([(222, 236 + t), (298, 236 + t)], PAPER, 1.5)
    c.flat(ell_d(250, 230, 22, 30), FGOLD, 0.35)
    # a zabuton and a low tray with barley tea
    c.shadow(pts_d([(420, 1110), (640, 1110), (660, 1190), (400, 1190)]))
    c.poly([(430, 1100), (620, 1100), (640, 1180), (410, 1180)], VIOLET, 4, pat=('asa', shade_of(VIOLET)), pop=0.5)
    c.rect(480, 1110, 80, 14, LACQ, 3, r=4)
    c.rect(500, 1088, 24, 26, '#CFE3F0', 2.5)
    c.flat(rect_d(502, 1096, 20, 16), '#C08A4A', 0.8)
    c.flat(rect_d(-4, 1190, 758, 150), NIGHT, 0.3)
    vignette(c, 0.55, 330, 420)
    return c


def gen():
    # the background shows the photo clean under the dust piece
    draw(dust=False).write('s03', ROOM, note='the tatami room under the paper lamp (photo drawn clean, the dust is a piece)')
    draw(dust=True).write('s03_photo_dust', piece_view(430, 1080, 160, 120), note='dust over the photo')
    draw(dust=False, closet_open=True).write('s03_closet_open', piece_view(100, 470, 160, 260), note='closet slid open')
    draw(dust=False, stair=True).write('s03_stair_open', piece_view(250, 800, 120, 380), note='stair door open, stairs up')
    draw(dust=False, study=True).write('s03_study_open', piece_view(430, 800, 180, 380), note='fusuma open onto the study')
    draw(dust=False, veranda_open=True).write('s03_veranda_open', piece_view(670, 660, 140, 620), note='veranda doors open')


if __name__ == '__main__':
    gen()
