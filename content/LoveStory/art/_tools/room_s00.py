"""s00: Little Star's front room at golden hour (and its dimmed state, the door ajar)."""
from common import *

FLOOR = 895


def jukebox(c):
    # x 25..175, y 574..894
    c.castsh(arch(30, 580, 146, 314), 10, 6)
    c.shape(arch(28, 578, 144, 316), TEAL, shade=('r', .3), deep=[(150, 560), (175, 560), (175, 900), (150, 900)])
    c.shape(arch(44, 596, 112, 150), PAPER, line=2.5, shade=('r', .25))
    # the arched window with records
    c.shape(arch(56, 612, 88, 118), NAVY, line=2, wob=0.6)
    for i, yy in enumerate((660, 684, 708)):
        c.flat(ell(100, yy, 34, 6, 16), NAVYSH)
        c.flat(ell(100, yy, 8, 2.5, 8), CORAL if i % 2 == 0 else SUN)
    # bubble tubes down the sides
    for x in (36, 154):
        c.shape(rect(x - 5, 640, 10, 160), CORAL, line=2, wob=0)
        for k in range(5):
            c.flat(ell(x + 3, 650 + k * 30, 2.5, 2.5, 8), PAPER)
    # the button row and the grille
    c.shape(rect(52, 760, 96, 26), PAPER, line=2, wob=0.5)
    for i, col in enumerate((ROSE, SUN, KIWI, JBLUE)):
        c.shape(ell(64 + i * 24, 773, 7), col, line=1.6, gap=False, wob=0)
    c.shape(rrect(50, 800, 100, 74, 10), SUN, shade=('r', .3), line=2.5)
    for k in range(6):
        c.line([(60, 810 + k * 11), (140, 810 + k * 11)], 2, color=HONEY, wob=0)
    c.shape(rect(126, 740, 10, 14), NAVY, line=1.5, wob=0)  # the coin slot
    c.flat(rect(36, 886, 128, 8), NAVY)


def window(c, night=False):
    # x 160..380, y 314..554 (the window box)
    c.shape(rect(164, 302, 212, 262), HONEY, shade=('r', .2), line=3)
    window_street(c, 178, 316, 184, 230, night)
    c.line([(270, 316), (270, 546)], 5, color=HONEY, wob=0)
    c.line([(178, 430), (362, 430)], 5, color=HONEY, wob=0)
    c.line([(270, 316), (270, 546)], 1.5, wob=0, op=0.6)
    c.line([(178, 430), (362, 430)], 1.5, wob=0, op=0.6)
    c.shape(rect(178, 316, 184, 230), None, line=2.5, gap=False)
    # glass glints (bare paper)
    if not night:
        c.flat([(190, 330), (214, 330), (186, 380), (180, 380)], PAPER, op=0.7)
        c.flat([(284, 444), (300, 444), (280, 480), (276, 480)], PAPER, op=0.6)
    # the sill and the coral curtains
    c.shape(rect(152, 560, 236, 16), HONEY, shade=('b', .4), cast=(6, 5))
    for side in (0, 1):
        x = 150 if side == 0 else 360
        pts = [(x, 290), (x + 30, 290), (x + 36 - side * 10, 420), (x + 26, 548), (x + 6, 552), (x - 2 + side * 8, 420)]
        c.shape(pts, CORAL, smooth=True, shade=('r', .4), line=2.5)
        c.line([(x + 14, 300), (x + 16, 540)], 1.6, color=ROSE, wob=1.5, op=0.6)
    c.line([(140, 292), (400, 292)], 4, wob=0)
    c.shape(ell(140, 292, 6), SUN, line=2, wob=0, gap=False)
    c.shape(ell(400, 292, 6), SUN, line=2, wob=0, gap=False)


def piano(c):
    # x 350..570, y 574..854
    c.castsh(rect(356, 592, 210, 300), 12, 6)
    c.shape(rect(354, 586, 212, 22), TEAL, shade=('r', .25), line=3)            # top board
    c.shape(rect(362, 606, 196, 116), TEAL, shade=('r', .3), deep=('b', .15))   # upper case
    # carved panel with a heart
    c.shape(rrect(384, 624, 152, 70, 10), TEALL, line=2, shade=('r', .3))
    c.shape(heart(460, 660, 26, 22), CORAL, line=1.8, gap=False, wob=0)
    c.shape(rect(356, 720, 208, 28), TEAL, shade=('b', .4), line=3)             # the closed key lid
    c.shape(rect(452, 728, 16, 12), SUN, line=1.5, wob=0)                        # the little lock plate
    c.shape(rect(362, 746, 196, 110), TEAL, shade=('r', .3))                     # lower case
    c.shape(rrect(382, 762, 156, 74, 8), TEALL, line=2, shade=('r', .3))
    for x in (372, 548):
        c.shape(rect(x - 8, 746, 16, 130), TEAL, line=2.5, shade=('r', .5))
    c.shape(rect(356, 856, 208, 30), NAVYSH, line=2.5)
    for x in (440, 460, 480):
        c.shape(rect(x - 5, 866, 10, 14), SUN, line=1.4, wob=0)                  # pedals
    # candlesticks at the ends of the top
    for x in (372, 416):
        c.shape(rect(x - 4, 560, 8, 26), PAPER, line=1.8, wob=0)
        c.flat(ell(x, 554, 3, 6, 10), SUN)


def vase(c):
    # the vase on the piano top; the red rose (530,820 design: x 500..560, y 454..574) is the overlay
    c.castsh(ell(530, 572, 20, 8), 8, 3)
    for sx, top in ((-14, 486), (6, 478)):
        c.line([(530 + sx * 0.3, 560), (530 + sx, top + 14)], 2.2, color=TEAL, wob=0.8)
    c.shape(rot(ell(510, 512, 9, 5, 10), 510, 512, -30), KIWI, line=1.6, gap=False, wob=0)
    # two white roses
    for x, y in ((516, 492), (536, 482)):
        c.shape(ell(x, y, 13, 11), PAPER, shade=('rb', .4), line=2, gap=False)
        c.line([(x - 6, y), (x, y - 5), (x + 6, y + 1), (x, y + 5), (x - 3, y)], 1.6, wob=0, smooth=True)
    c.shape([(514, 540), (546, 540), (552, 560), (546, 584), (514, 584), (508, 560)], LAVENDER, smooth=True,
            shade=('r', .35), glint=[(516, 548), (520, 548), (518, 570), (515, 570)], line=2.5)


def record(c):
    # x 405..555, y 249..419
    c.castsh(rect(412, 254, 136, 132), 8, 6)
    c.shape(rect(410, 252, 140, 134), HONEY, shade=('r', .2), line=3)
    c.flat(rect(422, 264, 116, 110), PAPER)
    c.shape(ell(480, 319, 50), NAVY, line=2, gap=False, wob=0.5)
    for r in (40, 30):
        c.line(ell(480, 319, r, r, 30) + [ell(480, 319, r, r, 30)[0]], 1.2, color=VIOLET, wob=0)
    c.shape(ell(480, 319, 16), CORAL, line=1.6, gap=False, wob=0)
    c.flat(ell(480, 319, 3), PAPER)
    c.flat([(450, 290), (462, 284), (446, 312), (442, 308)], LAVENDER, op=0.8)
    # the four little hearts under it: blue, red, green, red
    for i, col in enumerate((JBLUE, ROSE, KIWI, ROSE)):
        c.shape(heart(432 + i * 32, 404, 20, 18, 18), col, line=1.8, gap=False, wob=0)


def table(c, night=False):
    # x 90..390, y 904..1104: our round table for two with two bentwood chairs
    for x, flip in ((110, -1), (372, 1)):
        c.line([(x, 930), (x + flip * 8, 1110)], 6, color=WOODSH, wob=0)
        c.line([(x, 930), (x - flip * 26, 1100)], 6, color=WOODSH, wob=0)
        c.shape(arch(x - 32, 840, 64, 100, 10), None, line=5, gap=False, lc=WOODSH)
        c.shape(ell(x - flip * 10, 1004, 40, 13), HONEY, shade=('b', .4), line=2.5)
    c.castsh(ell(250, 1096, 60, 14), 10, 4)
    c.shape(rect(234, 990, 28, 100), HONEY, shade=('r', .45), line=2.5)
    c.shape(ell(248, 1094, 56, 12), HONEY, shade=('b', .5), line=2.5)
    c.shape(ell(240, 970, 148, 48), PAPER, shade=[(240, 1000), (400, 1000), (400, 1040), (240, 1040)], line=3, cast=(8, 8))
    # the lace hem
    for i in range(14):
        a = math.pi * (0.08 + 0.84 * i / 13)
        c.shape(ell(240 - 148 * math.cos(a), 970 + 48 * math.sin(a) + 6, 9, 6, 10), PAPER, line=1.4, gap=False, wob=0)
    # the two plates, cups and the candle jar
    for x in (178, 302):
        c.shape(ell(x, 972, 40, 13), PAPER, shade=('b', .4), line=2)
        c.shape(ell(x, 972, 26, 8), BLUSH, line=0)
    c.shape(rect(226, 930, 28, 34), LAVENDER, shade=('r', .4), line=2, glint=[(230, 936), (234, 936), (234, 956), (230, 956)])
    c.flat(rect(234, 938, 12, 24), PAPER)
    c.glow(240, 928, 34, 30, SUN, 0.55 if not night else 0.8)
    c.flat(ell(240, 928, 3.5, 7, 10), SUN)
    for x in (130, 352):
        c.shape(rect(x - 12, 948, 24, 18), TEAL, shade=('r', .4), line=1.8)
        c.line([(x + 12, 952), (x + 19, 956), (x + 12, 962)], 1.8, wob=0)
    c.shape(ell(140, 962, 6, 3), CORAL, line=0)


def door(c, open_=False, night=False):
    # x 585..735, y 494..934; the dimmer above its frame at x 630..690, y 374..454
    c.shape(rect(580, 486, 162, 450), PAPER, line=3, shade=('r', .25))              # frame
    if open_:
        # the street at night through the open door, fairy lights across it
        c.flat(rect(592, 498, 138, 432), NAVY)
        c.dotted(rect(592, 498, 138, 200), VIOLET)
        c.flat([(592, 700), (640, 640), (700, 660), (730, 620), (730, 930), (592, 930)], NAVYSH)
        for x, y in ((604, 720), (650, 690), (700, 700), (716, 650)):
            c.flat(rect(x, y, 8, 12), SUN)
        fairy_lights(c, 592, 730, 530, 28, 7, True, 0.7)
        c.flat(rect(592, 880, 138, 50), VIOLET)
        c.flat(rect(592, 880, 138, 50), VIOLET)
        c.dotted(rect(592, 880, 138, 50), NAVY, True)
        # the door leaf swung in towards the room, seen edge-on
        c.shape([(592, 498), (624, 484), (624, 944), (592, 930)], HONEY, shade=('r', .5), line=3)
        c.flat([(598, 520), (618, 512), (618, 640), (598, 646)], LAVENDER, op=0.8)
        c.shape(ell(616, 720, 5), SUN, line=1.6, wob=0, gap=False)
        c.glow(660, 920, 70, 16, SUN, 0.5)
        return
    c.shape(rect(592, 498, 138, 432), HONEY, shade=('r', .3), deep=('b', .06))     # the leaf
    c.shape(arch(606, 514, 110, 150, 10), NAVY if night else SUN, line=2.5)         # the glass pane
    if not night:
        c.flat(arch(606, 590, 110, 74, 10)[:2] + [(716, 590), (716, 664), (606, 664)], CORAL, op=0.5, slip=False)
        c.flat([(618, 540), (632, 530), (614, 600), (610, 596)], PAPER, op=0.8)
    else:
        fairy_lights(c, 606, 716, 560, 16, 5, True, 0.6)
    c.line([(661, 514), (661, 664)], 2, wob=0)
    c.shape(rrect(606, 836, 110, 80, 6), HONEY, shade=('r', .35), line=2)          # the lower panel
    c.shape(ell(604, 760, 7), SUN, line=1.8, wob=0, gap=False)                       # the knob
    c.shape(rect(598, 772, 10, 26), SUN, line=1.5, wob=0)
    # the chalk menu board on a string
    c.line([(640, 690), (661, 668), (682, 690)], 1.6, wob=0)
    c.castsh(rect(626, 690, 72, 100), 6, 5)
    c.shape(rect(624, 690, 74, 102), NAVY, line=2.5, lc=HONEY)
    for i, y in enumerate((708, 730, 752, 774)):
        c.line([(634, y), (646, y)], 2, color=PAPER, wob=0.5)
        c.line([(652, y), (688, y)], 1.4, color=PAPER, wob=0.8, op=0.5)
    c.shape(heart(686, 700, 10, 9, 14), CORAL, line=0, wob=0)


def dimmer(c, night=False):
    c.shape(rrect(636, 382, 48, 64, 10), PAPER, shade=('r', .35), line=2.5, cast=(5, 4))
    c.shape(ell(660, 414, 16), SUN, shade=('rb', .4), line=2.2, gap=False)
    c.line([(660, 414), (660, 402)], 3, wob=0)
    for a in range(-60, 61, 30):
        x = 660 + 22 * math.sin(math.radians(a))
        y = 414 - 22 * math.cos(math.radians(a))
        c.flat(ell(x, y, 1.6), NAVY)


def room(c, night=False, open_=False):
    c.paper()
    # wall: cream with the tiny heart pattern, a coral wainscot, a cornice
    c.raw('<rect x="0" y="0" width="750" height="%d" fill="%s"/>' % (FLOOR, c.hearts(CORAL, 0.22)))
    c.dotted([(700, 148), (750, 148), (750, 690), (720, 690)], PSHADE)  # the corner away from the windows
    c.shape(rect(-4, 130, 758, 18), HONEY, line=2.5, shade=('b', .5), wob=0.8)
    c.shape(rect(-4, 690, 758, FLOOR - 690), CORAL, line=0, wob=0)
    c.dotted(rect(420, 690, 330, FLOOR - 690), ROSE)
    for x in range(20, 750, 74):
        c.shape(rrect(x + 4, 712, 62, FLOOR - 736, 6), CORAL, line=1.8, shade=('r', .2), slip=False)
    c.shape(rect(-4, 682, 758, 12), HONEY, line=2.5, shade=('b', .5))
    plank_floor(c, FLOOR, 1334)
    c.shape(rect(-4, FLOOR - 12, 758, 14), WOODSH, line=2.5)
    # the sun patch on the floor from the window
    if not night:
        c.flat([(170, 904), (380, 904), (520, 1130), (250, 1130)], SUN, op=0.45)
    # ceiling: bunting across and a pendant lamp
    bunting(c, -10, 760, 158, 36, 12)
    window(c, night)
    record(c)
    piano(c)
    vase(c)
    jukebox(c)
    dimmer(c, night)
    door(c, open_, night)
    # a rug under the table
    c.shape(ell(250, 1080, 210, 60), TEAL, shade=('r', .35), line=2.5)
    c.shape(ell(250, 1080, 180, 46), None, line=1.8, gap=False, lc=MINT)
    table(c, night)
    # a potted plant in the front right corner, a coat hook by the door
    PX, PY = 560, 1110
    c.shape([(PX - 40, PY), (PX + 40, PY), (PX + 30, PY + 90), (PX - 30, PY + 90)], CORAL, shade=('r', .4), cast=(8, 5))
    for a in (-50, -20, 10, 40, 70):
        x = PX + 70 * math.sin(math.radians(a))
        y = PY - 70 * math.cos(math.radians(a)) * 0.9
        c.shape([(PX, PY), ((PX + x) / 2 - 12, (PY + y) / 2), (x, y), ((PX + x) / 2 + 12, (PY + y) / 2)], KIWI,
                smooth=True, line=2, shade=('r', .4))
    # the heart mat at the door, a crate of lemons, the shade under the front of the floor
    c.shape(heart(676, 966, 100, 36, 24), CORAL, shade=('r', .4), line=2.5)
    c.castsh(rect(30, 1150, 150, 80), 10, 6)
    c.shape(rect(30, 1150, 150, 80), HONEY, shade=('r', .3), line=3)
    for y in (1176, 1204):
        c.line([(34, y), (176, y)], 2, color=WOODSH, wob=0.5)
    for x, y in ((56, 1142), (86, 1136), (118, 1142), (148, 1138), (72, 1126), (134, 1124)):
        c.shape(ell(x, y, 17, 13), LEMON, shade=('rb', .35), line=2, gap=False,
                glint=ell(x - 6, y - 5, 4, 2.5, 8))
    c.shape(rot(ell(100, 1112, 10, 5, 10), 100, 1112, -25), KIWI, line=1.6, wob=0, gap=False)
    c.dotted(rect(0, 1230, 750, 104), WOODSH, True)
    c.dotted(rect(0, 1180, 750, 50), WOODSH)
    # a star sconce above the jukebox (the café's little star) and a pendant lamp over the table
    c.glow(100, 300, 70, 70, SUN, 0.5)
    c.shape(star(100, 300, 40, 17), SUN, shade=('rb', .3), line=2.5, cast=(6, 5))
    c.shape(ell(100, 300, 6), PAPER, line=0)
    pendant(c, 260, 148, 236, 30)
    if night:
        veil(c)


def veil(c):
    """The dimmed room: a navy veil at 55 % with soft holes of warm light."""
    mid = 'dimmask'
    holes = [(270, 430, 150, 170), (240, 928, 90, 70), (661, 740, 80, 100), (661, 560, 70, 70)]
    m = ['<mask id="%s" maskUnits="userSpaceOnUse" x="0" y="0" width="750" height="1334">' % mid,
         '<rect x="0" y="0" width="750" height="1334" fill="#fff"/>']
    c.defs['hole'] = ('<radialGradient id="hole"><stop offset="0" stop-color="#000"/><stop offset="0.55" stop-color="#000" stop-opacity="0.8"/>'
                      '<stop offset="1" stop-color="#000" stop-opacity="0"/></radialGradient>')
    for x, y, rx, ry in holes:
        m.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#hole)"/>' % (x, y, rx, ry))
    m.append('</mask>')
    c.defs[mid] = ''.join(m)
    c.raw('<rect x="0" y="0" width="750" height="1334" fill="%s" fill-opacity="0.55" mask="url(#%s)"/>' % (NAVY, mid))
    c.raw('<rect x="0" y="0" width="750" height="1334" fill="%s" mask="url(#%s)"/>' % (c.dots(VIOLET, False, 0.35), mid))
    for x, y, rx, ry in holes:
        c.glow(x, y, rx * 0.8, ry * 0.8, SUN, 0.22)


def veil_only(c):
    veil(c)


def gen():
    world('s00', lambda c: room(c), 's00: the front room at golden hour (the red rose is the overlay `rose`)')
    world('s00_dim', veil_only, 's00_dim: the dimmed lights, a navy veil with warm holes at the window, the candle and the menu')
    piece('s00_door_open', 660, 620, 150, 440, lambda c: room(c, night=True, open_=True),
          's00_door_open: the front door ajar on the street at night (the room dimmed)')
