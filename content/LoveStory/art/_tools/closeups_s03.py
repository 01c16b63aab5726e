"""The office's close-ups: the cut photo and its pieces, the wall safe, the desk drawer."""
from common import *
from closeups_s00 import cu, cpiece

# the photo frame (SVG space): x 155..595, y 534..854
PX, PY, PW, PH = 155, 534, 440, 320


def cork(c):
    c.flat(rect(0, 314, 750, 820), HONEY)
    c.dotted(rect(0, 314, 750, 820), WOODSH)
    r = rng('cork')
    for i in range(260):
        c.flat(ell(r.uniform(40, 710), r.uniform(320, 1130), r.uniform(1, 2.5)), WOODSH, op=0.5)
    c.raw('<rect x="0" y="314" width="750" height="820" fill="%s"/>' % c.grain())


def pin(c, x, y, col=CORAL):
    c.castsh(ell(x, y, 9), 4, 4)
    c.shape(ell(x, y, 9), col, line=1.8, gap=False, wob=0)
    c.flat(ell(x - 3, y - 3, 2.5), PAPER)


def photo(c, ox=0, oy=0):
    """The photo from the pier at sunset, drawn in a 440x320 box at (ox, oy)."""
    X = lambda x: ox + x
    Yy = lambda y: oy + y
    c.flat(rect(X(0), Yy(0), 440, 320), PAPER)
    c.flat(rect(X(12), Yy(12), 416, 296), CORAL, slip=False)
    c.flat(rect(X(12), Yy(12), 416, 120), SUN)
    c.flat(rect(X(12), Yy(100), 416, 60), CORAL, op=0.7, slip=False)
    c.glow(X(300), Yy(150), 110, 60, SUN, 0.8)
    c.shape(ell(X(300), Yy(160), 42), SUN, line=2, gap=False, wob=0)
    # the river and its glitter
    c.flat(rect(X(12), Yy(160), 416, 148), VIOLET)
    c.dotted(rect(X(12), Yy(160), 416, 148), NAVY)
    for k in range(6):
        c.line([(X(260 + k * 6), Yy(176 + k * 14)), (X(340 - k * 6), Yy(176 + k * 14))], 2.5, color=SUN, wob=0.6, op=0.8)
    # the wooden pier from the left, its posts
    c.shape([(X(12), Yy(210)), (X(250), Yy(196)), (X(250), Yy(214)), (X(12), Yy(240))], HONEY, shade=('b', .4), line=2.5)
    for x in (40, 110, 180, 240):
        c.line([(X(x), Yy(214)), (X(x), Yy(300))], 5, color=WOODSH, wob=0)
    # the two of us at the end of the pier, holding hands
    c.shape([(X(184), Yy(200)), (X(206), Yy(200)), (X(210), Yy(140)), (X(180), Yy(140))], NAVY, line=2)
    c.shape(ell(X(195), Yy(126), 14), PAPER, line=2, gap=False, wob=0)
    c.flat(ell(X(195), Yy(116), 15, 8), WOODSH)
    c.shape([(X(218), Yy(200)), (X(242), Yy(200)), (X(236), Yy(150)), (X(224), Yy(150))], TEAL, line=2)
    c.shape(ell(X(230), Yy(134), 13), PAPER, line=2, gap=False, wob=0)
    c.flat(ell(X(230), Yy(124), 14, 8), SUN)
    c.flat(ell(X(240), Yy(118), 6), SUN)
    c.line([(X(208), Yy(162)), (X(222), Yy(166))], 3, wob=0)
    # the heart drawn in the sky in ink
    c.shape(heart(X(120), Yy(62), 70, 60), None, line=3.5, lc=NAVY, gap=True)
    for x, y in ((360, 50), (390, 80), (60, 40)):
        c.line([(X(x - 8), Yy(y)), (X(x), Yy(y - 6)), (X(x + 8), Yy(y))], 2, smooth=True, wob=0)
    c.shape(rect(X(0), Yy(0), 440, 320), None, line=3, gap=False, wob=0.6)


def board(c, whole=False):
    cork(c)
    # tickets, a pressed flower and a postcard round the empty frame
    c.shape(rot(rect(90, 380, 170, 80), 175, 420, -6), BLUSH, line=2.5, shade=('r', .3))
    c.line(rot([(110, 404), (240, 404)], 175, 420, -6), 1.6, color=CORAL, dash='5 5')
    c.text(175, 444, '27·04', 30, CORAL)
    pin(c, 110, 392)
    c.shape(rot(rect(470, 360, 190, 120), 565, 420, 5), TEALL, line=2.5, shade=('r', .3))
    c.shape(rot(rect(482, 374, 80, 92), 522, 420, 5), PAPER, line=1.8)
    c.shape(star(522, 420, 20, 9), SUN, line=1.6, gap=False, wob=0)
    for k in range(3):
        c.line(rot([(580, 390 + k * 20), (640, 390 + k * 20)], 565, 420, 5), 1.6, color=NAVY, op=0.6)
    pin(c, 565, 372, SUN)
    c.line([(640, 1000), (610, 900)], 2.5, color=TEAL, wob=0.5)
    for a in range(0, 360, 60):
        c.shape(rot(ell(610, 878, 9, 20, 10), 610, 900, a), BLUSH, line=1.4, gap=False, wob=0)
    c.shape(ell(610, 900, 8), SUN, line=1.4, gap=False, wob=0)
    c.shape(rot(rect(90, 940, 150, 100), 165, 990, 8), SUN, line=2.5, shade=('r', .3))
    c.shape(heart(165, 990, 40, 34), CORAL, line=1.8, gap=False)
    pin(c, 165, 948, TEAL)
    # the empty 2x2 frame where the photo goes
    c.castsh(rect(PX - 12, PY - 12, PW + 24, PH + 24), 10, 8)
    c.shape(rect(PX - 12, PY - 12, PW + 24, PH + 24), PAPER, line=3, shade=('r', .2))
    c.flat(rect(PX, PY, PW, PH), NAVYSH)
    c.line([(PX + PW / 2, PY), (PX + PW / 2, PY + PH)], 2, color=LAVENDER, dash='6 6')
    c.line([(PX, PY + PH / 2), (PX + PW, PY + PH / 2)], 2, color=LAVENDER, dash='6 6')
    for x, y in ((PX - 4, PY - 4), (PX + PW + 4, PY - 4)):
        pin(c, x, y)
    # the pin under the photo where the tiny key hangs
    pin(c, 375, 906, SUN)
    if whole:
        photo(c, PX, PY)


def piece_svg(j, sel):
    x, y = (j % 2) * 220, (j // 2) * 160

    def draw(c):
        photo(c)
        # the cut line's faint edge
        c.shape(rect(x + 1, y + 1, 218, 158), None, line=2, gap=False, wob=0, lc=PAPER)
        if sel:
            c.raw('<rect x="%d" y="%d" width="214" height="154" fill="none" stroke="%s" stroke-width="6" transform="translate(3 2)"/>' % (x + 3, y + 3, CORAL))
            c.raw('<rect x="%d" y="%d" width="214" height="154" fill="none" stroke="%s" stroke-width="2"/>' % (x + 3, y + 3, NAVY))
    return (x, y), draw


def gen_photo():
    cu('s03_p01', lambda c: board(c), 's03_p01: the cork board with tickets, a postcard and a pressed flower round an empty 2x2 frame')
    write('s03_p01_whole', 440, 320, (0, 0, 440, 320), lambda c: photo(c),
          's03_p01_whole: the mended photo: the two of us on the pier at sunset, an ink heart in the sky')
    for j in range(4):
        for sel in (False, True):
            (x, y), draw = piece_svg(j, sel)
            name = 's03_p01_piece%d%s' % (j, '_sel' if sel else '')
            write(name, 220, 160, (x, y, 220, 160), draw,
                  '%s: quarter %d of the photo%s' % (name, j, ' with the coral border of the selected piece' if sel else ''))


# ------------------------------------------------------------------ s03_p02: the wall safe

def safe_face(c, open_=False):
    c.flat(rect(0, 314, 750, 820), BLUSH)
    c.raw('<rect x="0" y="314" width="750" height="820" fill="%s"/>' % c.hearts(CORAL, 0.3))
    c.glow(120, 400, 300, 200, SUN, 0.35)
    # the safe's body (x 95..655, y 400..1070)
    c.castsh(rrect(95, 404, 560, 666, 40), 14, 10)
    c.shape(rrect(95, 404, 560, 666, 40), PAPER, shade=('r', .22), deep=('b', .06), line=3)
    if not open_:
        c.shape(rrect(125, 444, 500, 586, 28), PAPER, shade=('r', .28), line=2.5)
        # the tiny flame engraved above the keypad (375, 544)
        c.line([(375, 506), (392, 540), (384, 570), (375, 578), (366, 570), (358, 540), (375, 506)], 2.5, color=WOODSH, smooth=True, wob=0)
        c.line([(375, 540), (381, 556), (375, 566), (369, 556), (375, 540)], 1.8, color=WOODSH, smooth=True, wob=0)
        # the four number windows (x 195..555, y 659..769)
        c.shape(rrect(186, 650, 378, 128, 14), LAVENDER, shade=('b', .3), line=3)
        for x in (240, 330, 420, 510):
            c.shape(rrect(x - 34, 670, 68, 88, 8), PAPER, shade=('t', .12), line=2.2)
        # the OK key's socket (the key is its own picture at 375, 839)
        c.shape(rrect(296, 796, 158, 86, 14), PSHADE, line=2)
        # the handle on the right, hinges on the left
        c.shape(ell(574, 880, 30), SUN, shade=('rb', .4), line=2.5, gap=False)
        c.line([(574, 880), (574, 920)], 7, color=SUN, wob=0)
        c.line([(574, 880), (574, 920)], 2, wob=0, op=0.6)
        for y in (520, 960):
            c.shape(rrect(110, y - 30, 24, 60, 8), SUN, line=2, shade=('r', .4))
        c.shape(heart(375, 980, 36, 30), CORAL, line=1.8, gap=False)
    else:
        # the door swung open to the right: an empty shelf inside
        c.shape(rrect(125, 444, 470, 586, 20), NAVY, line=3)
        c.dotted(rrect(125, 444, 470, 586, 20), VIOLET)
        c.shape(rect(135, 800, 450, 20), LAVENDER, line=2.5, shade=('b', .4))
        c.flat(rect(140, 820, 440, 30), NAVY, op=0.4)
        c.shape([(595, 444), (650, 420), (650, 1060), (595, 1030)], PAPER, shade=('r', .5), line=3)
        c.shape(ell(622, 740, 10, 24), SUN, line=2, gap=False)


def ok_key(c):
    c.castsh(rrect(6, 6, 124, 54, 14), 4, 4)
    c.shape(rrect(6, 6, 124, 54, 14), CORAL, shade=('b', .35), line=2.5)
    c.text(68, 47, 'OK', 34, PAPER, slip=True)


def gen_safe():
    cu('s03_p02', lambda c: safe_face(c), 's03_p02: the cream wall safe: a tiny engraved flame, four number windows, the handle')
    cpiece('s03_p02_open', 375, 600, 560, 600, lambda c: safe_face(c, open_=True), 's03_p02_open: the door swung open on an empty shelf')
    alone('s03_p02_ok', 140, 70, ok_key, 's03_p02_ok: the round-cornered coral OK key')


# ------------------------------------------------------------------ s03_p05: the desk drawer

def desk_face(c, open_=False):
    c.flat(rect(0, 314, 750, 820), BLUSH)
    c.raw('<rect x="0" y="314" width="750" height="820" fill="%s"/>' % c.hearts(CORAL, 0.3))
    c.glow(560, 420, 300, 200, SUN, 0.5)
    # the desk top with a cup of pencils and a stack of recipe cards
    c.shape([(70, 600), (680, 600), (700, 700), (50, 700)], HONEY, shade=('b', .35), line=3)
    c.castsh(rect(470, 520, 90, 90), 8, 4)
    c.shape(rect(470, 500, 90, 110), TEAL, line=2.5, shade=('r', .4))
    for k, col in enumerate((CORAL, SUN, LAVENDER, KIWI)):
        c.line([(484 + k * 20, 500), (476 + k * 26, 420 + k * 6)], 8, color=col, wob=0)
        c.line([(484 + k * 20, 500), (476 + k * 26, 420 + k * 6)], 1.6, wob=0, op=0.6)
    for k in range(4):
        c.shape(rot(rect(150 + k * 4, 560 - k * 12, 200, 120), 250, 620, -4 + k * 3), PAPER, line=2, shade=('r', .25))
    c.line([(190, 540), (300, 534)], 1.6, color=NAVYSH, op=0.6)
    c.line([(190, 560), (290, 556)], 1.6, color=NAVYSH, op=0.6)
    c.shape(heart(320, 570, 22, 20), CORAL, line=0, wob=0)
    # the front (x 95..655, below y 700) and the drawer (x 125..625, y 734..974)
    c.shape(rect(60, 700, 630, 420), HONEY, shade=('r', .3), deep=('b', .08), line=3)
    if not open_:
        c.shape(rrect(125, 734, 500, 240, 14), HONEY, shade=('r', .3), line=2.8)
        c.shape(rrect(145, 754, 460, 200, 10), HONEY, line=1.8, shade=('r', .3))
        c.shape(rrect(325, 900, 100, 26, 12), SUN, line=2)
        c.shape(rrect(345, 800, 60, 64, 12), SUN, shade=('r', .4), line=2.2)
        c.flat(heart(375, 826, 22, 20), NAVY)
        c.flat(rect(372, 830, 6, 20), NAVY)
    else:
        # the drawer pulled out toward me: paper clips, a ribbon
        c.flat(rect(125, 704, 500, 40), NAVY)
        c.shape([(120, 730), (630, 730), (655, 960), (95, 960)], HONEY, line=3, shade=('r', .3))
        c.shape([(136, 744), (614, 744), (636, 950), (114, 950)], WOODSH, line=2)
        c.dotted([(136, 744), (614, 744), (636, 950), (114, 950)], NAVYSH)
        for x, y, a in ((170, 780, 20), (560, 930, -30), (590, 780, 60), (160, 920, -10)):
            c.shape(rot(rrect(x - 12, y - 5, 24, 10, 5), x, y, a), None, line=2, lc=LAVENDER, gap=False, wob=0)
        c.line([(380, 760), (400, 820), (360, 880), (390, 940)], 6, color=CORAL, smooth=True, wob=0)
        c.line([(380, 760), (400, 820), (360, 880), (390, 940)], 1.6, smooth=True, wob=0, op=0.5)
        c.shape([(95, 960), (655, 960), (655, 1024), (95, 1024)], HONEY, shade=('r', .3), line=3)
        c.shape(rrect(325, 978, 100, 24, 12), SUN, line=2)


def gen_desk():
    cu('s03_p05', lambda c: desk_face(c), 's03_p05: the desk: a drawer with a tiny heart keyhole, pencils and recipe cards on top')
    cpiece('s03_p05_open', 375, 470, 560, 320, lambda c: desk_face(c, open_=True), 's03_p05_open: the drawer pulled out: paper clips and a ribbon')


def gen():
    gen_photo()
    gen_safe()
    gen_desk()
