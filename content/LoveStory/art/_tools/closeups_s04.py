"""The kitchen's close-ups: the cake box, the drawer, the oven."""
from common import *
from closeups_s00 import cu, cpiece
from room_s04 import checker


def kitchen_backdrop(c, split=620):
    checker(c, 0, 314, 750, split - 314, 48)
    c.shape(rect(-4, split, 758, 26), PAPER, line=3, shade=('b', .4))


# ------------------------------------------------------------------ s04_p01: the cake box

def phone_screen(c, x, y, w, h):
    """The phone's screen after the scan: an oven pictogram and 08:30 in coral digits."""
    c.flat(rrect(x, y, w, h, 14), TEAL)
    c.flat(rrect(x + 8, y + 8, w - 16, h - 16, 10), MINT)
    ox, oy = x + w / 2, y + h * 0.34
    c.shape(rrect(ox - 50, oy - 48, 100, 92, 10), PAPER, line=2.5)
    c.shape(rrect(ox - 36, oy - 18, 72, 52, 6), NAVY, line=2)
    for k in range(3):
        c.flat(ell(ox - 30 + k * 14, oy - 34, 4), NAVY)
    c.flat(rect(ox + 14, oy - 38, 26, 10), CORAL)
    c.shape(rrect(x + 20, y + h * 0.62, w - 40, 66, 10), NAVY, line=2)
    c.text(x + w / 2, y + h * 0.62 + 50, '08:30', 46, CORAL, slip=False)
    c.shape(heart(x + w - 26, y + 24, 16, 14, 14), CORAL, line=0, wob=0)


def cakebox(c, scanned=False):
    c.flat(rect(0, 314, 750, 820), HONEY)
    for x in range(0, 760, 70):
        c.line([(x, 314), (x + 20, 1134)], 1.8, color=WOODSH, wob=1.5, op=0.6)
    c.sheet_grain()
    # the box: its lid seen from above at a slant (y 560..800), its front (800..984)
    c.castsh([(140, 560), (610, 560), (640, 984), (110, 984)], 16, 12)
    c.shape([(130, 800), (620, 800), (620, 990), (130, 990)], BLUSH, shade=('r', .3), deep=('b', .1))
    c.shape([(160, 560), (590, 560), (630, 800), (120, 800)], BLUSH, shade=('r', .22), line=3)
    c.line([(120, 800), (630, 800)], 3, wob=0.8)
    c.dotted([(130, 940), (620, 940), (620, 990), (130, 990)], CORAL, True)
    # the ribbon: one band across, one down the right, a bow
    c.shape([(120, 752), (630, 752), (630, 780), (120, 780)][:2] + [(624, 776), (126, 776)], CORAL, line=2)
    c.shape([(505, 560), (531, 560), (551, 800), (525, 800)], CORAL, line=2)
    c.shape([(528, 810), (528, 990), (548, 990), (548, 810)], CORAL, line=2)
    for sx in (-1, 1):
        c.shape([(530, 764), (530 + sx * 70, 720), (530 + sx * 80, 780), (530 + sx * 20, 772)], CORAL, smooth=True, line=2.2, shade=('b', .4))
    c.shape([(524, 774), (500, 840), (514, 846), (534, 786)], CORAL, line=2)
    c.shape([(540, 774), (570, 838), (556, 846), (530, 786)], CORAL, line=2)
    c.shape(ell(530, 766, 16, 13), CORAL, line=2.2, gap=False)
    # the code sticker (375, 694): a grid of tiny hearts
    c.castsh(rect(315, 634, 120, 120), 5, 4)
    c.shape(rect(315, 634, 120, 120), PAPER, line=2.5)
    r = rng('sticker')
    for i in range(6):
        for j in range(6):
            if (i in (0, 5) and j in (0, 5)) or r.random() < 0.55:
                c.flat(heart(333 + i * 17, 652 + j * 17, 13, 12, 12), NAVY)
    for i, j in ((0, 0), (5, 0), (0, 5)):
        c.shape(rect(325 + i * 17, 643 + j * 17, 17, 17), None, line=2, gap=False, wob=0)
    # a cake server and a napkin beside the box
    c.shape(rot(rrect(600, 1020, 40, 110, 10), 620, 1075, 20), LAVENDER, line=2.5, shade=('r', .4))
    c.shape(rot(rect(100, 1010, 120, 90), 160, 1055, -8), PAPER, line=2.5, shade=('r', .3))
    c.raw('<path d="%s" fill="%s"/>' % (poly_d(rot(rect(100, 1010, 120, 90), 160, 1055, -8)), c.dots(TEAL, True)))
    if scanned:
        # the phone lying over the sticker (x 225..525, y 524..944)
        c.castsh(rrect(240, 536, 270, 396, 34), 10, 10)
        c.shape(rrect(236, 532, 276, 400, 36), NAVY, line=3, shade=('r', .2), ink=VIOLET)
        phone_screen(c, 254, 572, 240, 320)
        c.shape(rrect(350, 548, 48, 8, 4), NAVYSH, line=0)
        c.shape(ell(374, 912, 12), NAVYSH, line=1.6, gap=False, wob=0)


def gen_cakebox():
    cu('s04_p01', lambda c: cakebox(c), 's04_p01: the pink cake box tied with a coral ribbon, a code sticker of tiny hearts on its lid')
    cpiece('s04_p01_scan', 375, 600, 300, 420, lambda c: cakebox(c, scanned=True),
           's04_p01_scan: the phone over the sticker, its screen showing an oven and 08:30 in coral')


# ------------------------------------------------------------------ s04_p02: the kitchen drawer

def drawer_face(c, open_=False):
    kitchen_backdrop(c, 600)
    c.flat(rect(0, 626, 750, 508), TEAL)
    c.dotted(rect(560, 626, 190, 508), NAVY)
    if not open_:
        c.castsh(rrect(110, 662, 530, 326, 20), 10, 8)
        c.shape(rrect(110, 662, 530, 326, 20), TEALL, shade=('r', .28), deep=('b', .1), line=3)
        c.shape(rrect(140, 690, 470, 270, 14), TEALL, line=2, shade=('r', .3))
        # the brass band with the three knob windows (x 255, 375, 495 at y 714)
        c.shape(rrect(180, 652, 390, 124, 50), SUN, shade=('b', .3), line=3)
        for x in (255, 375, 495):
            c.shape(ell(x, 714, 52), HONEY, line=2.5, gap=False)
        c.shape(rrect(300, 860, 150, 40, 16), SUN, shade=('b', .4), line=2.5)
        c.shape(heart(375, 930, 34, 30), CORAL, line=1.8, gap=False)
    else:
        # the drawer pulled out: its inside from above, wooden spoons and a ball of string
        c.flat(rect(100, 654, 550, 60), NAVY)
        c.castsh([(100, 700), (650, 700), (650, 994), (100, 994)], 10, 8)
        c.shape([(120, 700), (630, 700), (650, 900), (100, 900)], HONEY, line=3, shade=('r', .3))
        c.shape([(136, 712), (614, 712), (630, 890), (120, 890)], WOODSH, line=2)
        c.dotted([(136, 712), (614, 712), (630, 890), (120, 890)], NAVYSH)
        for k, (x, a) in enumerate(((200, -12), (250, 8))):
            c.shape(rot(ell(x, 740, 18, 26, 14), x, 740, a), HONEY, line=2, gap=False, shade=('rb', .3))
            c.shape(rot(rrect(x - 5, 760, 10, 110, 5), x, 760, a), HONEY, line=2)
        c.shape(ell(560, 790, 40, 36), BLUSH, line=2.2, gap=False, shade=('rb', .35))
        for k in range(4):
            c.line([(528, 770 + k * 12), (592, 790 + k * 8)], 1.6, color=CORAL, wob=0.5)
        c.line([(590, 810), (620, 860), (600, 880)], 2, color=CORAL, smooth=True)
        c.shape([(100, 900), (650, 900), (650, 994), (100, 994)], TEALL, shade=('r', .3), line=3)
        c.shape(rrect(300, 924, 150, 40, 16), SUN, shade=('b', .4), line=2.5)


def gen_drawer():
    cu('s04_p02', lambda c: drawer_face(c), 's04_p02: the teal drawer front, three knob windows in a brass band')
    cpiece('s04_p02_open', 375, 510, 560, 340, lambda c: drawer_face(c, open_=True),
           's04_p02_open: the drawer out: wooden spoons and a ball of string')


# ------------------------------------------------------------------ s04_p03: the oven

def oven_face(c, open_=False):
    c.flat(rect(0, 314, 750, 820), TEAL)
    c.dotted(rect(600, 314, 150, 820), NAVY)
    c.castsh(rrect(70, 340, 610, 780, 30), 12, 8)
    c.shape(rrect(70, 340, 610, 780, 30), PAPER, shade=('r', .22), line=3)
    # knobs along the top, the timer (x 195..555, y 419..529) with four navy LED windows
    for k, x in enumerate((120, 630)):
        c.shape(ell(x, 474, 28), NAVY, line=2.5, gap=False, shade=('rb', .3))
        c.line([(x, 474), (x + 12, 452)], 3, color=PAPER, wob=0)
    c.shape(rrect(180, 410, 390, 130, 16), LAVENDER, shade=('b', .3), line=3)
    for x in (240, 330, 420, 510):
        c.shape(rrect(x - 34, 430, 68, 88, 8), NAVY, line=2.2)
    c.flat(ell(375, 474, 3), NAVY)
    c.line([(110, 600), (640, 600)], 8, color=LAVENDER, wob=0)
    c.line([(110, 600), (640, 600)], 2.2, wob=0)
    if not open_:
        # the door with its dark glass window (y 650..1060)
        c.shape(rrect(110, 650, 530, 410, 24), PAPER, shade=('r', .3), deep=('b', .08), line=3)
        c.shape(rrect(150, 690, 450, 200, 16), NAVY, line=3)
        c.dotted(rrect(150, 690, 450, 200, 16), VIOLET)
        c.flat([(176, 704), (206, 704), (170, 860), (162, 860)], LAVENDER, op=0.7)
        c.shape(rrect(260, 664, 230, 22, 10), LAVENDER, line=2.2, shade=('b', .4))
        c.shape(heart(375, 970, 40, 34), CORAL, line=2, gap=False)
    else:
        # the door folded down, a cold baking tray inside
        c.shape(rrect(110, 650, 530, 260, 18), NAVY, line=3)
        c.dotted(rrect(110, 650, 530, 260, 18), VIOLET)
        for y in (720, 800):
            c.line([(130, y), (620, y)], 2.5, color=LAVENDER, wob=0)
        c.castsh([(190, 820), (560, 820), (580, 900), (170, 900)], 6, 6)
        c.shape([(190, 820), (560, 820), (580, 900), (170, 900)], LAVENDER, shade=('b', .4), line=2.5)
        c.shape([(98, 910), (652, 910), (672, 1060), (78, 1060)], PAPER, shade=('r', .3), line=3)
        c.shape([(160, 930), (590, 930), (604, 1030), (146, 1030)], NAVY, line=2.5)
        c.dotted([(160, 930), (590, 930), (604, 1030), (146, 1030)], VIOLET)
        c.shape(rrect(260, 1036, 230, 18, 8), LAVENDER, line=2)
    c.shape(rect(90, 1080, 570, 30), NAVYSH, line=2.5)


def gen_oven():
    cu('s04_p03', lambda c: oven_face(c), 's04_p03: the cream enamel oven: the timer with four LED windows, the dark glass door')
    cpiece('s04_p03_open', 375, 480, 560, 420, lambda c: oven_face(c, open_=True),
           's04_p03_open: the door folded down, a cold baking tray inside')


def gen():
    gen_cakebox()
    gen_drawer()
    gen_oven()
