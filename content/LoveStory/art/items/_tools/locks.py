"""The lock pictures the locks swap: the kitchen drawer's enamel knobs (96 px), the fridge's fruit magnets
and the cake dome's sugar toppers (110 px). Each set is told apart by shape and colour, never by words."""
import math
from kit import *

KNOBS = ['heart', 'star', 'moon', 'flower']          # s04_p02_knob_0..3
FRUITS = ['lemon', 'strawberry', 'cherry', 'orange']  # s01_p02_fruit_0..3
TOPPERS = ['strawberry', 'cherry', 'heart', 'kiwi']   # s01_p03_top_0..3


def cream_shape(p, kind, cx, cy, r):
    if kind == 'heart':
        return heart(cx, cy + r * 0.04, r * 1.7, r * 1.5)
    if kind == 'star':
        return smooth(star(cx, cy + r * 0.06, r * 0.98, r * 0.44), k=0.15)
    if kind == 'moon':
        return ('M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 1 %s %sZ' % (
            f(cx + r * 0.35), f(cy - r * 0.82), f(r * 0.9), f(r * 0.9), f(cx + r * 0.35), f(cy + r * 0.82),
            f(r * 0.68), f(r * 0.68), f(cx + r * 0.35), f(cy - r * 0.82)))
    # flower: five round petals
    pts = []
    for i in range(60):
        a = 2 * math.pi * i / 60
        rr = r * (0.62 + 0.38 * abs(math.cos(2.5 * (a + math.pi / 2))))
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return smooth(pts) + ' ' + circ(cx, cy, r * 0.22)


def knob(p, kind, cx, cy, R):
    o = [p.cast(circ(cx, cy, R), 3, 3)]
    o.append(p.shape(p.wcirc(cx, cy, R), SUN, shade='M%s %s L%s %s L%s %s Z' % (f(cx + R), f(cy - R), f(cx + R), f(cy + R), f(cx - R), f(cy + R)),
                     glint=ell(cx - R * 0.5, cy - R * 0.62, R * 0.2, R * 0.08), w='M'))
    r = R * 0.76
    o.append(p.shape(p.wcirc(cx, cy, r), TEAL, shade=circ(cx + r * 0.35, cy + r * 0.35, r), w='M'))
    o.append(p.flat(ell(cx - r * 0.45, cy - r * 0.5, r * 0.22, r * 0.1), TEALL, 0.9))
    sh = cream_shape(p, kind, cx, cy, r * 0.62)
    o.append(p.shape(sh, PAPER, shade=rect(cx + r * 0.1, cy + r * 0.1, r, r), w='S'))
    return ''.join(o)


def fruit(p, kind, cx, cy, r):
    """A fruit (or sugar heart) about 2r across, in its own colour."""
    o = []
    if kind == 'lemon':
        d = smooth([(cx - r, cy), (cx - r * 0.6, cy - r * 0.7), (cx + r * 0.5, cy - r * 0.72), (cx + r, cy - r * 0.05),
                    (cx + r * 0.6, cy + r * 0.68), (cx - r * 0.5, cy + r * 0.72)])
        d = smooth(rot_pts([(cx - r * 1.05, cy), (cx - r * 0.6, cy - r * 0.68), (cx + r * 0.6, cy - r * 0.68), (cx + r * 1.05, cy),
                            (cx + r * 0.6, cy + r * 0.68), (cx - r * 0.6, cy + r * 0.68)], cx, cy, -25))
        o.append(p.shape(d, LEMON, shade=circ(cx + r * 0.5, cy + r * 0.5, r), glint=ell(cx - r * 0.3, cy - r * 0.3, r * 0.22, r * 0.1), w='M'))
        o.append(p.shape(smooth([(cx + r * 0.1, cy - r * 0.66), (cx + r * 0.5, cy - r * 1.05), (cx + r * 0.75, cy - r * 0.8)]), KIWI, w='S'))
    elif kind == 'strawberry':
        d = smooth([(cx, cy + r * 1.0), (cx - r * 0.8, cy + r * 0.05), (cx - r * 0.78, cy - r * 0.55), (cx, cy - r * 0.7),
                    (cx + r * 0.78, cy - r * 0.55), (cx + r * 0.8, cy + r * 0.05)], k=0.9)
        o.append(p.shape(d, STRAWB, shade=circ(cx + r * 0.55, cy + r * 0.45, r), w='M'))
        for (dx, dy) in ((-0.4, -0.2), (0.0, -0.3), (0.4, -0.2), (-0.2, 0.15), (0.2, 0.15), (0.0, 0.5), (-0.5, 0.1), (0.5, 0.1)):
            o.append(p.flat(ell(cx + dx * r, cy + dy * r, r * 0.06, r * 0.09), LEMON))
        o.append(p.shape(poly(star(cx, cy - r * 0.68, r * 0.55, r * 0.2, 5, -90)), KIWI, w='S'))
    elif kind == 'cherry':
        o.append(p.line('M%s %s Q%s %s %s %s M%s %s Q%s %s %s %s' % (
            f(cx - r * 0.45), f(cy + r * 0.1), f(cx - r * 0.2), f(cy - r * 0.7), f(cx + r * 0.25), f(cy - r * 0.95),
            f(cx + r * 0.5), f(cy + r * 0.2), f(cx + r * 0.4), f(cy - r * 0.5), f(cx + r * 0.25), f(cy - r * 0.95)), 'M', NAVY))
        o.append(p.shape(smooth([(cx + r * 0.25, cy - r * 0.95), (cx + r * 0.8, cy - r * 1.05), (cx + r * 0.9, cy - r * 0.7)]), KIWI, w='S'))
        for (x, y) in ((cx - r * 0.45, cy + r * 0.42), (cx + r * 0.5, cy + r * 0.5)):
            o.append(p.shape(p.wcirc(x, y, r * 0.46), CHERRY, shade=circ(x + r * 0.25, y + r * 0.25, r * 0.46), glint=ell(x - r * 0.17, y - r * 0.17, r * 0.12, r * 0.07), w='M'))
    elif kind == 'orange':
        o.append(p.shape(p.wcirc(cx, cy + r * 0.08, r * 0.9), ORANGE, shade=circ(cx + r * 0.45, cy + r * 0.5, r * 0.9),
                         glint=ell(cx - r * 0.38, cy - r * 0.3, r * 0.2, r * 0.1), w='M'))
        for (dx, dy) in ((-0.2, 0.1), (0.3, 0.3), (0.1, -0.3), (-0.4, 0.45)):
            o.append(p.flat(circ(cx + dx * r, cy + dy * r, r * 0.05), WOODSH, 0.6))
        o.append(p.shape(smooth([(cx, cy - r * 0.8), (cx + r * 0.45, cy - r * 1.1), (cx + r * 0.75, cy - r * 0.85), (cx + r * 0.3, cy - r * 0.72)]), KIWI, w='S'))
    elif kind == 'kiwi':
        o.append(p.shape(p.wcirc(cx, cy, r * 0.9), WOODSH, w='M'))
        o.append(p.shape(p.wcirc(cx, cy, r * 0.74), KIWI, shade=circ(cx + r * 0.4, cy + r * 0.4, r * 0.74), w='S'))
        o.append(p.flat(circ(cx, cy, r * 0.24), PAPER, 0.95))
        for i in range(10):
            a = math.radians(i * 36)
            o.append(p.flat(ell(cx + r * 0.45 * math.cos(a), cy + r * 0.45 * math.sin(a), r * 0.05, r * 0.05), NAVY))
    elif kind == 'heart':
        h = heart(cx, cy + r * 0.05, r * 1.8, r * 1.6)
        o.append(p.shape(h, CORAL, shade=rect(cx + r * 0.1, cy, r, r), glint=ell(cx - r * 0.45, cy - r * 0.4, r * 0.16, r * 0.08), w='M'))
    return ''.join(o)


def disc(p, cx, cy, R, sugar=False):
    o = [p.cast(circ(cx, cy, R), 3, 3)]
    o.append(p.shape(p.wcirc(cx, cy, R), PAPER, shade='M%s %s L%s %s L%s %s Z' % (f(cx + R), f(cy - R), f(cx + R), f(cy + R), f(cx - R), f(cy + R)),
                     w=p.lw['L'] * 1.3))
    if sugar:
        o.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="3" stroke-dasharray="1 6" stroke-linecap="round" transform="translate(3 2)"/>'
                 % (f(cx), f(cy), f(R * 0.82), CORAL))
    else:
        o.append(p.line(p.wcirc(cx, cy, R * 0.84), 'S', NAVYSH))
    return ''.join(o)


def pictures():
    out = []
    for i, k in enumerate(KNOBS):
        reset_ids()
        p = Pen(1.0, seed=40 + i)
        p.lw = {'L': 3.0, 'M': 2.5, 'S': 2.0}
        body = knob(p, k, 48, 48, 42)
        out.append(('s04_p02_knob_%d.svg' % i, svg(96, 96, body, 'kitchen drawer knob %d: teal enamel in a brass ring, a cream %s' % (i, k), p.defs_svg())))
    for i, k in enumerate(FRUITS):
        reset_ids()
        p = Pen(1.0, seed=50 + i)
        p.lw = {'L': 3.0, 'M': 2.5, 'S': 2.0}
        body = disc(p, 55, 55, 49) + fruit(p, k, 55, 56, 30)
        out.append(('s01_p02_fruit_%d.svg' % i, svg(110, 110, body, 'fridge magnet %d: a cream disc with a navy ring, a %s' % (i, k), p.defs_svg())))
    for i, k in enumerate(TOPPERS):
        reset_ids()
        p = Pen(1.0, seed=60 + i)
        p.lw = {'L': 3.0, 'M': 2.5, 'S': 2.0}
        body = disc(p, 55, 55, 49, sugar=True) + fruit(p, k, 55, 56, 30)
        out.append(('s01_p03_top_%d.svg' % i, svg(110, 110, body, 'cake dome topper %d: a cream sugar disc with a navy ring, a %s' % (i, k), p.defs_svg())))
    return out
