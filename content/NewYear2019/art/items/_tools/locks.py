"""Lock pictures the code locks swap (fruit dials, lacquer knobs) and the four frames of the Damo figure."""
import math
from kit import *
SKIN = "#F5CDA7"

FRUITS = ['tangerine', 'peach', 'pomegranate', 'persimmon']
KNOBS = [('red', CINNABAR), ('gold', GOLD), ('green', JADE), ('blue', PORCELAIN)]


def fruit(p, kind, cx, cy, r):
    """A fruit of radius about r centred at cx, cy."""
    o = []
    if kind == 'tangerine':
        o.append(p.shape(ell(cx, cy + r * 0.08, r, r * 0.9), TANGERINE, shade='M%s %s A%s %s 0 0 1 %s %s V%s H%sZ' % (
            f(cx + r * 0.3), f(cy - r), f(r), f(r), f(cx - r), f(cy + r), f(cy + r * 2), f(cx + r * 2)), w='M',
            glint=ell(cx - r * 0.45, cy - r * 0.35, r * 0.18, r * 0.1)))
        for a in range(0, 360, 40):
            x, y = cx + r * 0.55 * math.cos(math.radians(a)), cy + r * 0.5 * math.sin(math.radians(a))
            o.append(p.flat(circ(x + p.u(p.slip[0]), y + p.u(p.slip[1]), r * 0.04), '#B9601B'))
        o.append(p.shape(ell(cx + r * 0.35, cy - r * 0.82, r * 0.38, r * 0.16), JADE, w='S'))
        o.append(p.shape(circ(cx, cy - r * 0.78, r * 0.1), PINE, w='S'))
    elif kind == 'peach':
        d = smooth([(cx, cy - r * 0.7), (cx + r * 0.55, cy - r * 0.95), (cx + r, cy - r * 0.1), (cx + r * 0.6, cy + r * 0.75),
                    (cx, cy + r * 0.95), (cx - r * 0.6, cy + r * 0.75), (cx - r, cy - r * 0.1), (cx - r * 0.55, cy - r * 0.95)], k=0.5)
        o.append(p.shape(d, PEACH, shade='M%s %s C%s %s %s %s %s %s H%s V%sZ' % (
            f(cx + r * 0.05), f(cy - r), f(cx + r * 0.7), f(cy - r * 0.3), f(cx + r * 0.6), f(cy + r * 0.6), f(cx - r * 0.2),
            f(cy + r), f(cx + r * 2), f(cy - r)), w='M', glint=ell(cx - r * 0.5, cy - r * 0.3, r * 0.14, r * 0.22)))
        o.append(p.line('M%s %s C%s %s %s %s %s %s' % (f(cx), f(cy - r * 0.7), f(cx + r * 0.25), f(cy - r * 0.1),
                                                       f(cx + r * 0.15), f(cy + r * 0.5), f(cx - r * 0.1), f(cy + r * 0.9)), 'S'))
        o.append(p.shape(ell(cx - r * 0.45, cy - r * 0.95, r * 0.42, r * 0.17), JADE, w='S'))
        o.append(p.shape(ell(cx + r * 0.2, cy - r * 1.02, r * 0.35, r * 0.14), JADE, w='S'))
    elif kind == 'pomegranate':
        o.append(p.shape(poly([(cx - r * 0.3, cy - r * 0.7), (cx - r * 0.35, cy - r * 1.05), (cx - r * 0.12, cy - r * 0.88),
                               (cx, cy - r * 1.1), (cx + r * 0.12, cy - r * 0.88), (cx + r * 0.35, cy - r * 1.05),
                               (cx + r * 0.3, cy - r * 0.7)]), CINSH, w='S'))
        o.append(p.shape(circ(cx, cy + r * 0.05, r * 0.9), CINNABAR, shade='M%s %s A%s %s 0 0 1 %s %s V%s H%sZ' % (
            f(cx + r * 0.2), f(cy - r), f(r), f(r), f(cx - r), f(cy + r), f(cy + r * 2), f(cx + r * 2)), w='M',
            glint=ell(cx - r * 0.4, cy - r * 0.35, r * 0.16, r * 0.1)))
        o.append(p.shape(ell(cx + r * 0.2, cy + r * 0.15, r * 0.38, r * 0.3), VERMILION, w='S'))
        for dx, dy in ((0.05, 0.08), (0.28, 0.05), (0.42, 0.2), (0.12, 0.26), (0.3, 0.3)):
            o.append(p.flat(circ(cx + r * dx, cy + r * dy, r * 0.06), '#FFD0D4'))
    elif kind == 'persimmon':
        d = smooth([(cx, cy - r * 0.7), (cx + r * 0.9, cy - r * 0.55), (cx + r, cy + r * 0.25), (cx + r * 0.55, cy + r * 0.78),
                    (cx - r * 0.55, cy + r * 0.78), (cx - r, cy + r * 0.25), (cx - r * 0.9, cy - r * 0.55)], k=0.45)
        o.append(p.shape(d, VERMILION, shade='M%s %s A%s %s 0 0 1 %s %s V%s H%sZ' % (
            f(cx + r * 0.3), f(cy - r), f(r), f(r), f(cx - r), f(cy + r), f(cy + r * 2), f(cx + r * 2)), w='M',
            glint=ell(cx - r * 0.5, cy - r * 0.2, r * 0.18, r * 0.1)))
        # the four-leaved calyx and its stalk
        o.append(p.shape(star(cx, cy - r * 0.62, r * 0.62, r * 0.2, 4, rot=-45), PINE, w='S'))
        o.append(p.shape(rect(cx - r * 0.07, cy - r * 0.95, r * 0.14, r * 0.3, r * 0.05), WOOD, w='S'))
    return ''.join(o)


def dish(p, cx, cy, r):
    o = [p.shape(circ(cx, cy, r), '#FFFFFF', shade='M%s %s A%s %s 0 0 1 %s %s V%s H%sZ' % (
        f(cx + r * 0.4), f(cy - r), f(r), f(r), f(cx - r), f(cy + r * 0.6), f(cy + r * 2), f(cx + r * 2)), w='M')]
    o.append(p.line(circ(cx, cy, r * 0.8), w=2.2, color=PORCELAIN))
    for i in range(12):
        a = math.radians(i * 30)
        o.append(p.flat(circ(cx + r * 0.9 * math.cos(a), cy + r * 0.9 * math.sin(a), r * 0.045), PORCELAIN))
        a2 = math.radians(i * 30 + 15)
        o.append(p.flat(circ(cx + r * 0.9 * math.cos(a2), cy + r * 0.9 * math.sin(a2), r * 0.025), PORCELAIN))
    return ''.join(o)


def bronze_ring(p, cx, cy, r, inner):
    d = circ(cx, cy, r) + ' ' + circ(cx, cy, inner)
    return ('<g fill-rule="evenodd">' + p.shape(d, BRONZE, shade='M%s %s A%s %s 0 0 1 %s %s V%s H%sZ' % (
        f(cx + r * 0.7), f(cy - r * 0.7), f(r), f(r), f(cx - r * 0.7), f(cy + r * 0.7), f(cy + r * 2), f(cx + r * 2)),
        w='L', glint='M%s %s A%s %s 0 0 1 %s %s' % (f(cx - r * 0.8), f(cy - r * 0.2), f(r * 0.85), f(r * 0.85), f(cx - r * 0.2), f(cy - r * 0.8))
        + 'L%s %s A%s %s 0 0 0 %s %sZ' % (f(cx - r * 0.2), f(cy - r * 0.72), f(r * 0.75), f(r * 0.75), f(cx - r * 0.72), f(cy - r * 0.2)))
        + '</g>')


def fruit_dial(p, kind, cx, cy, r):
    """The offering-table dial: a fruit on a blue-and-white dish in a bronze ring (r is the ring's radius)."""
    return bronze_ring(p, cx, cy, r, r * 0.8) + dish(p, cx, cy, r * 0.82) + fruit(p, kind, cx, cy + r * 0.03, r * 0.46)


def knob(p, color, cx, cy, r):
    """The toy chest's lacquer knob in its bronze ring (r the ring's radius)."""
    o = [bronze_ring(p, cx, cy, r, r * 0.74)]
    o.append(p.shape(circ(cx, cy, r * 0.7), color, shade='M%s %s A%s %s 0 0 1 %s %s V%s H%sZ' % (
        f(cx + r * 0.5), f(cy - r * 0.8), f(r * 0.7), f(r * 0.7), f(cx - r * 0.7), f(cy + r * 0.5), f(cy + r * 2), f(cx + r * 2)),
        w='L'))
    o.append(p.flat(ell(cx - r * 0.28, cy - r * 0.3, r * 0.2, r * 0.11), PAPER, 0.9))
    o.append(p.flat(circ(cx - r * 0.05, cy - r * 0.42, r * 0.05), PAPER, 0.9))
    return ''.join(o)


# ---------------------------------------------------------------- Damo, the little wooden figure

def damo(p, view):
    """Damo in a 240x360 frame, standing on the bottom edge: view 0 front, 1 his right side (facing the
    viewer's right), 2 back, 3 his left side."""
    o = []
    cx = 120
    # wooden plinth
    o.append(p.shape(ell(cx, 338, 92, 16), WOOD, shade=ell(cx + 10, 346, 92, 14), w='L'))
    o.append(p.shape(rect(cx - 92, 322, 184, 16), WOOD, shade=rect(cx + 40, 322, 60, 16), w='M', line=False, paper=False))
    o.append(p.shape(ell(cx, 322, 92, 15), '#A6512F', w='L', grain=['M50 318 Q120 312 190 318', 'M60 326 Q120 332 180 326']))
    side = view in (1, 3)
    flip = view == 3
    g = '<g transform="translate(240 0) scale(-1 1)">' if flip else '<g>'
    o.append(g)
    # the robe: a round bell of red, wide at the hem
    if side:
        robe = smooth([(126, 118), (162, 150), (178, 240), (176, 318), (70, 318), (70, 240), (84, 150)], k=0.4)
    else:
        robe = smooth([(120, 112), (170, 140), (194, 240), (196, 318), (44, 318), (46, 240), (70, 140)], k=0.4)
    o.append(p.shape(robe, CINNABAR, shade='M150 100 C190 180 196 260 186 330 H240 V100Z', w='L'))
    # gold hem band
    o.append(p.shape('M%d 300 Q120 312 %d 300 L%d 318 Q120 330 %d 318Z' % ((44, 196, 196, 44) if not side else (70, 176, 176, 70)),
                     GOLD, w='S'))
    # the head and hood
    if view == 0:
        o.append(p.shape(circ(cx, 96, 62), CINNABAR, shade='M150 30 C186 70 180 130 140 160 H240 V30Z', w='L'))
        o.append(p.shape(circ(cx, 100, 44), SKIN, shade='M140 60 C166 90 160 130 132 146 H200 V60Z', w='M'))
        # bushy brows, round eyes, the beard
        o.append(p.shape('M82 80 Q98 62 116 78 Q100 74 84 86Z', INK, paper=False, w='S'))
        o.append(p.shape('M158 80 Q142 62 124 78 Q140 74 156 86Z', INK, paper=False, w='S'))
        for x in (100, 140):
            o.append(p.shape(circ(x, 96, 11), '#FFFFFF', w='M', shade_color=SNOWSH))
            o.append(p.flat(circ(x + 1, 97, 5), INK))
        o.append(p.shape(ell(cx, 112, 8, 6), '#E8A880', w='S'))
        beard = smooth([(82, 112), (100, 124), (120, 118), (140, 124), (158, 112), (156, 150), (138, 170), (120, 176),
                        (102, 170), (84, 150)], k=0.5)
        o.append(p.shape(beard, SLATE, shade='M126 110 C160 130 150 170 128 184 H200 V110Z', w='M'))
        o.append(p.line('M108 132 Q120 140 132 132', 'S', color=SNOWSH))
        o.append(p.line('M100 146 Q104 160 110 166 M120 148 V172 M140 146 Q136 160 130 166', 'S', color=NIGHT))
        # hands hidden in the sleeves, meeting in front
        o.append(p.shape(smooth([(62, 210), (120, 196), (178, 210), (182, 244), (120, 254), (58, 244)], k=0.4),
                         CINNABAR, shade='M120 230 H200 V260 H120Z', w='L'))
        o.append(p.line('M120 200 V250', 'M'))
        o.append(p.shape(rect(104, 214, 32, 26, 8), GOLD, w='S'))
    elif view == 2:
        o.append(p.shape(circ(cx, 96, 62), CINNABAR, shade='M150 30 C186 70 180 130 140 160 H240 V30Z', w='L'))
        o.append(p.line('M120 40 Q126 96 120 150', 'S', color=CINSH))
        # the painted clue: a gold bell and 108 under it
        o.append(p.shape(bell_outline(cx, 150, 60, 64), GOLD, w='M'))
        o.append(p.shape(rect(cx - 6, 146, 12, 8, 3), GOLD, w='S'))
        o.append(p.shape(circ(cx, 218, 6), GOLD, w='S'))
        o.append(p.line('M%d 196 H%d' % (cx - 24, cx + 24), 'S'))
        o.append(p.text(cx, 282, '108', 54, fill=GOLD, family='DejaVu Sans', stroke=(INK, 3)))
    else:
        # profile facing right: hood, face, one eye, brow, beard
        o.append(p.shape(circ(112, 96, 60), CINNABAR, shade='M140 30 C176 70 170 130 130 160 H240 V30Z', w='L'))
        face = smooth([(130, 56), (166, 74), (174, 100), (168, 130), (140, 150), (122, 136), (118, 96)], k=0.45)
        o.append(p.shape(face, SKIN, shade='M150 60 C180 90 176 130 146 156 H220 V60Z', w='M'))
        o.append(p.shape(ell(172, 108, 8, 7), '#E8A880', w='S'))
        o.append(p.shape('M138 80 Q152 64 170 80 Q154 76 140 88Z', INK, paper=False, w='S'))
        o.append(p.shape(circ(154, 96, 10), '#FFFFFF', w='M', shade_color=SNOWSH))
        o.append(p.flat(circ(159, 97, 4.5), INK))
        beard = smooth([(124, 118), (146, 124), (168, 120), (162, 152), (142, 172), (126, 166), (118, 140)], k=0.5)
        o.append(p.shape(beard, SLATE, shade='M146 116 C170 140 160 170 140 184 H200 V116Z', w='M'))
        o.append(p.line('M136 140 Q140 156 146 162 M152 136 Q152 150 150 158', 'S', color=NIGHT))
        # the sleeve seen from the side
        o.append(p.shape(smooth([(88, 200), (150, 198), (176, 218), (168, 246), (96, 250), (80, 228)], k=0.45),
                         CINNABAR, shade='M120 232 H200 V260 H120Z', w='L'))
        o.append(p.shape(ell(172, 228, 8, 18), CINSH, w='S'))
        o.append(p.line('M100 214 Q130 222 160 214', 'S', color=CINSH))
    o.append('</g>')
    return ''.join(o)


def bell_outline(cx, top, w, h):
    return smooth([(cx, top), (cx + w * 0.32, top + h * 0.1), (cx + w * 0.36, top + h * 0.5), (cx + w * 0.5, top + h * 0.9),
                   (cx + w * 0.5, top + h), (cx - w * 0.5, top + h), (cx - w * 0.5, top + h * 0.9), (cx - w * 0.36, top + h * 0.5),
                   (cx - w * 0.32, top + h * 0.1)], k=0.4)


def pictures():
    out = []
    for i, kind in enumerate(FRUITS):
        p = Pen(1.0)
        body = fruit_dial(p, kind, 55, 55, 52)
        out.append(('s01_p01_fruit_%d.svg' % i, svg(110, 110, body, 'offering-table dial %d: a %s on a blue-and-white dish in a bronze ring' % (i, kind), p.defs_svg())))
    for i, (name, col) in enumerate(KNOBS):
        p = Pen(1.0)
        body = knob(p, col, 48, 48, 45)
        out.append(('s04_p06_knob_%d.svg' % i, svg(96, 96, body, 'toy-chest knob %d: a %s lacquer dome in a bronze ring' % (i, name), p.defs_svg())))
    views = ['front', 'turned a quarter, his right side', 'the back: a gold bell and 108', 'turned three quarters, his left side']
    for i, v in enumerate(views):
        p = Pen(1.0)
        body = damo(p, i)
        out.append(('s03_p08_damoluo%d.svg' % i, svg(240, 360, body, 'the Damo figure, frame %d: %s' % (i, v), p.defs_svg())))
    return out
