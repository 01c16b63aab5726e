"""Shared pieces of Summer's pictures: the postcard frame, boxes in design space, seaside props."""
import math
from riso import *

# the close-up postcard in world space (x 45..705, y 314..1134 of the SVG space)
CX0, CY0, CW, CH = 45, 314, 660, 820
# the printed picture inside the deckled border
PX0, PY0, PX1, PY1 = CX0 + 14, CY0 + 14, CX0 + CW - 14, CY0 + CH - 14


def B(cx, cy, w, h):
    """A design box (centre, size, y up) as (x, y, w, h) in SVG space."""
    return (cx - w / 2, 1334 - cy - h / 2, w, h)


def BR(cx, cy, w, h):
    return rect(*B(cx, cy, w, h))


def postcard(c, body):
    """The close-up frame: a paper card (r 24, 1 px sand edge), a 10 px deckled border with perforation
    dots, `body(c)` printed inside, a coral gull stamp in the top-left corner."""
    card = rrect(CX0, CY0, CW, CH, 24, 6)
    c.flat(card, PAPER)
    c.raw('<path d="%s" fill="none" stroke="%s" stroke-width="1"/>' % (poly_d(card), SAND))
    inner = rrect(PX0, PY0, PX1 - PX0, PY1 - PY0, 10, 4)
    c.flat(inner, SAND)
    c.nograin = []
    c.group(body, clip=poly_d(inner))
    # the grain over the whole print, but never over the code windows
    d = poly_d(rect(PX0, PY0, PX1 - PX0, PY1 - PY0)) + ''.join(' ' + poly_d(list(reversed(w))) for w in c.nograin)
    cid = c.uid('g')
    c.defs[cid] = '<clipPath id="%s"><path d="%s" clip-rule="evenodd"/></clipPath>' % (cid, d)
    c.raw('<g clip-path="url(#%s)">' % cid)
    c.sheet_grain(PX0, PY0, PX1 - PX0, PY1 - PY0)
    c.raw('</g>')
    # perforation dots along the border, every 14 px
    x = CX0 + 26
    while x < CX0 + CW - 24:
        for y in (CY0 + 7, CY0 + CH - 7):
            c.flat(ell(x, y, 3, 3, 8), SAND)
        x += 14
    y = CY0 + 26
    while y < CY0 + CH - 24:
        for xx in (CX0 + 7, CX0 + CW - 7):
            c.flat(ell(xx, y, 3, 3, 8), SAND)
        y += 14
    stamp(c, PX0 + 18, PY0 + 16)


def stamp(c, x, y, w=70, h=84):
    """The small coral postage stamp with a gull."""
    c.castsh(rect(x, y, w, h), -4, 5)
    pts = []
    k = 0
    for (ax, ay), (bx, by) in (((x, y), (x + w, y)), ((x + w, y), (x + w, y + h)), ((x + w, y + h), (x, y + h)), ((x, y + h), (x, y))):
        n = 7
        for i in range(n):
            t = i / n
            px, py = ax + (bx - ax) * t, ay + (by - ay) * t
            pts.append((px, py))
    c.flat(pts, PAPER)
    c.flat(rect(x + 6, y + 6, w - 12, h - 12), CORAL)
    c.flat(ell(x + w * 0.68, y + h * 0.3, 9, 9, 14), SUN)
    gull(c, x + w / 2 - 4, y + h * 0.6, 0.55, flying=True, key=False)
    c.line([(x + 10, y + h - 16), (x + w - 10, y + h - 16)], 2, color=PAPER, wob=0, slip=None)


def gull(c, x, y, s=1.0, flying=False, key=True, wings_half=False):
    """The gull: paper-white, marine wing tips, a sunflower beak (x, y its body's centre)."""
    if flying:
        for side in (-1, 1):
            w = [(x, y - 2 * s), (x + side * 22 * s, y - 16 * s), (x + side * 40 * s, y - 10 * s),
                 (x + side * 24 * s, y - 4 * s), (x + side * 6 * s, y + 4 * s)]
            c.flat(w, PAPER if key else PAPER)
            c.flat([(x + side * 30 * s, y - 14 * s), (x + side * 40 * s, y - 10 * s), (x + side * 28 * s, y - 7 * s)], MARINE)
        c.flat(ell(x, y, 9 * s, 6 * s, 12), PAPER)
        c.flat([(x + 8 * s, y - 1 * s), (x + 15 * s, y + 1 * s), (x + 8 * s, y + 3 * s)], SUN)
        return
    # standing: body, head, tail
    body = [(x - 34 * s, y - 4 * s), (x - 10 * s, y - 18 * s), (x + 16 * s, y - 16 * s), (x + 26 * s, y - 2 * s),
            (x + 14 * s, y + 16 * s), (x - 14 * s, y + 16 * s)]
    c.castsh(body, -10 * s, 12 * s, smooth=True)
    c.shape(body, PAPER, shade=('b', .3), smooth=True, line=2.5 * s, wob=0)
    c.shape(ell(x + 22 * s, y - 26 * s, 13 * s, 12 * s, 16), PAPER, line=2.5 * s, wob=0, gap=False)
    c.shape([(x + 33 * s, y - 28 * s), (x + 52 * s, y - 24 * s), (x + 33 * s, y - 20 * s)], SUN, line=1.6 * s, wob=0)
    c.flat([(x + 44 * s, y - 24 * s), (x + 48 * s, y - 24 * s), (x + 44 * s, y - 22 * s)], CORAL)
    c.flat(ell(x + 26 * s, y - 29 * s, 2.4 * s, 2.4 * s, 8), MARINE)
    # the wing
    if wings_half:
        # the wing raised behind the back, feathered along its trailing edge, marine at the tip
        wing = [(x + 6 * s, y - 10 * s), (x - 14 * s, y - 40 * s), (x - 40 * s, y - 60 * s), (x - 70 * s, y - 66 * s),
                (x - 60 * s, y - 52 * s), (x - 66 * s, y - 44 * s), (x - 52 * s, y - 36 * s), (x - 56 * s, y - 26 * s),
                (x - 40 * s, y - 20 * s), (x - 40 * s, y - 8 * s), (x - 22 * s, y - 2 * s)]
        c.shape(wing, PAPER, shade=[(x - 80 * s, y - 40 * s), (x + 10 * s, y - 20 * s), (x + 10 * s, y), (x - 80 * s, y)], ink=SKY, line=2 * s, wob=0)
        c.flat([(x - 40 * s, y - 60 * s), (x - 70 * s, y - 66 * s), (x - 60 * s, y - 52 * s), (x - 48 * s, y - 52 * s)], MARINE)
        return
    wing = [(x - 24 * s, y - 8 * s), (x + 2 * s, y - 14 * s), (x + 14 * s, y - 4 * s), (x - 4 * s, y + 6 * s), (x - 40 * s, y + 2 * s)]
    c.shape(wing, SKY, line=2 * s, wob=0, smooth=True)
    tip = [wing[-1], wing[0], (x - 16 * s, y + 4 * s)]
    c.flat(tip + [((tip[0][0] + tip[-1][0]) / 2, (tip[0][1] + tip[-1][1]) / 2 + 6 * s)], MARINE)


def starfish(c, x, y, r, fill=CORAL, rot_=-90, line=2.5):
    pts = star(x, y, r, r * 0.45, 5, rot_)
    c.shape(pts, fill, line=line, smooth=True, wob=0, gap=False, shade=('rb', .25))
    for i in range(5):
        a = math.radians(rot_ + i * 72)
        c.flat(ell(x + r * 0.45 * math.cos(a), y + r * 0.45 * math.sin(a), r * 0.07 + 0.8), PAPER)


def shell(c, x, y, r, fill=SUN, line=2.5):
    pts = [(x, y + r * 0.8)] + [(x + r * math.cos(math.radians(a)), y - r * 0.2 + r * 0.9 * math.sin(math.radians(a))) for a in range(190, 351, 16)]
    c.shape(pts, fill, line=line, smooth=True, wob=0, gap=False, shade=('r', .25))
    for a in range(215, 340, 25):
        ex, ey = x + r * 0.95 * math.cos(math.radians(a)), y - r * 0.2 + r * 0.85 * math.sin(math.radians(a))
        c.line([(x, y + r * 0.7), (ex, ey)], max(1.2, line * 0.6), wob=0)
    c.shape(rect(x - r * 0.3, y + r * 0.6, r * 0.6, r * 0.3), fill, line=line * 0.8, wob=0)


def crab(c, x, y, r, fill=CORAL):
    for side in (-1, 1):
        for k in range(3):
            c.line([(x + side * r * 0.6, y + r * 0.1 + k * r * 0.18), (x + side * r * 1.1, y + r * 0.3 + k * r * 0.25)], max(2, r * 0.09), wob=0)
        c.line([(x + side * r * 0.5, y - r * 0.3), (x + side * r * 0.9, y - r * 0.8)], max(2, r * 0.1), wob=0)
        cl = ell(x + side * r * 0.95, y - r * 0.95, r * 0.3, r * 0.26, 12)
        c.shape(cl, fill, line=2, wob=0, gap=False)
        c.flat([(x + side * r * 0.95, y - r * 0.95), (x + side * r * 1.3, y - r * 1.3), (x + side * r * 0.9, y - r * 1.3)], PAPER)
    c.shape(ell(x, y, r * 0.75, r * 0.5, 20), fill, shade=('b', .3), line=2.5, wob=0, gap=False)
    for side in (-1, 1):
        c.line([(x + side * r * 0.2, y - r * 0.45), (x + side * r * 0.25, y - r * 0.7)], 2, wob=0)
        c.flat(ell(x + side * r * 0.25, y - r * 0.72, r * 0.08 + 1), MARINE)


def fish(c, x, y, r, fill=SEA):
    body = [(x - r, y), (x - r * 0.2, y - r * 0.55), (x + r * 0.6, y - r * 0.3), (x + r * 0.7, y), (x + r * 0.6, y + r * 0.3), (x - r * 0.2, y + r * 0.55)]
    c.shape([(x + r * 0.55, y), (x + r * 1.05, y - r * 0.45), (x + r * 1.05, y + r * 0.45)], fill, line=2.2, wob=0)
    c.shape(body, fill, line=2.5, smooth=True, wob=0, gap=False, shade=('b', .3))
    c.flat(ell(x - r * 0.55, y - r * 0.08, r * 0.09 + 1), MARINE)


def sun_sym(c, x, y, r, fill=SUN):
    for i in range(10):
        a = math.radians(i * 36)
        c.line([(x + r * 0.75 * math.cos(a), y + r * 0.75 * math.sin(a)), (x + r * math.cos(a), y + r * math.sin(a))], max(2, r * 0.12), color=fill, slip=None, wob=0)
    c.shape(ell(x, y, r * 0.58), fill, line=2.2, wob=0, gap=False)


def wave_sym(c, x, y, r, fill=SEA):
    pts = [(x - r, y + r * 0.4)]
    for i in range(9):
        t = i / 8
        pts.append((x - r + 2 * r * t, y + r * 0.1 - r * 0.4 * math.sin(t * math.pi * 2)))
    pts += [(x + r, y + r * 0.5)]
    c.shape(pts, fill, line=2.2, smooth=True, wob=0)
    c.line([(x - r * 0.8, y + r * 0.75), (x - r * 0.3, y + r * 0.6), (x + r * 0.2, y + r * 0.75), (x + r * 0.7, y + r * 0.6)], 2.4, smooth=True, color=fill, slip=None, wob=0)


def palm(c, x, y, r):
    c.line([(x, y + r), (x + r * 0.1, y)], 3, color=WOOD, wob=0, slip=None)
    for a in (200, 240, 300, 340):
        aa = math.radians(a)
        c.line([(x + r * 0.1, y), (x + r * 0.1 + r * 0.8 * math.cos(aa), y + r * 0.8 * math.sin(aa) + r * 0.2)], 3, color=LEAF, smooth=False, wob=0, slip=None)


def planks(c, x, y, w, h, fill=PAPER, step=46, vertical=True, col=SAND):
    c.flat(rect(x, y, w, h), fill)
    if vertical:
        xx = x + step
        while xx < x + w:
            c.line([(xx, y), (xx, y + h)], 2.2, color=col, wob=0.6, slip=None)
            xx += step
    else:
        yy = y + step
        while yy < y + h:
            c.line([(x, yy), (x + w, yy)], 2.2, color=col, wob=0.6, slip=None)
            yy += step


def melon(c, cx, cy, rx, ry, stage=1):
    """The watermelon: 0 caked in soil, 1 clean with its farm sticker, 2 in the net, 3 in the net, cold."""
    body = ell(cx, cy, rx, ry, 40)
    c.castsh(body, -14, 16)
    c.shape(body, LEAF, line=3.5, wob=0, gap=False)
    # the stripes
    for k in range(-3, 4):
        xs = cx + k * rx * 0.27
        pts = []
        for i in range(13):
            t = -1 + 2 * i / 12
            yy = cy + t * ry * 0.96
            half = rx * math.sqrt(max(0, 1 - t * t))
            off = math.sin(i * 1.7 + k) * rx * 0.03
            pts.append((cx + (xs - cx) * half / rx + off, yy))
        c.line(pts, rx * 0.09, color=MARINE, smooth=True, wob=0, op=0.75, slip=None)
    c.flat(ell(cx + rx * 0.1, cy + ry * 0.45, rx * 0.75, ry * 0.32, 30), MARINE, op=0.25)
    c.flat(ell(cx - rx * 0.45, cy - ry * 0.5, rx * 0.2, ry * 0.1, 14), RIND, op=0.9)
    c.flat(rot(ell(cx - rx * 0.3, cy - ry * 0.62, rx * 0.12, ry * 0.05, 12), cx - rx * 0.3, cy - ry * 0.62, -20), PAPER, op=0.85)
    # the stalk
    c.line([(cx - rx * 0.98, cy - ry * 0.05), (cx - rx * 1.1, cy - ry * 0.2), (cx - rx * 1.05, cy - ry * 0.3)], 4, color=WOOD, smooth=True, wob=0, slip=None)
    if stage == 0:
        r = rng('soil', cx, cy)
        for i in range(40):
            a = r.uniform(0, 2 * math.pi)
            d = math.sqrt(r.random()) * 0.9
            px, py = cx + rx * d * math.cos(a), cy + ry * d * math.sin(a) + ry * 0.2
            if (px - cx) ** 2 / rx ** 2 + (py - cy) ** 2 / ry ** 2 < 0.8:
                c.flat(ell(px, py, r.uniform(rx * 0.06, rx * 0.16), r.uniform(ry * 0.04, ry * 0.1), 9), WOOD, op=0.9)
        c.mult(ell(cx, cy + ry * 0.4, rx * 0.9, ry * 0.5, 30), SANDSH, 0.8)
    else:
        sticker(c, cx + rx * 0.5, cy - ry * 0.53, min(rx, ry) * 0.4)
    if stage >= 2:
        net(c, cx, cy, rx, ry)
    if stage == 3:
        c.glow(cx, cy, rx * 1.1, ry * 1.1, AQUA, 0.6)
        r = rng('drops', cx, cy)
        for i in range(26):
            a = r.uniform(0, 2 * math.pi)
            d = math.sqrt(r.random()) * 0.9
            px, py = cx + rx * d * math.cos(a), cy + ry * d * math.sin(a)
            s = r.uniform(rx * 0.025, rx * 0.05)
            c.flat([(px, py - s * 2.2), (px + s, py), (px, py + s), (px - s, py)], PAPER, op=0.95, smooth=True)
            c.flat(ell(px + s * 0.3, py + s * 0.3, s * 0.5, s * 0.5, 8), AQUA, op=0.8)
        for dx in (-0.3, 0.35):
            sx, sy = cx + rx * dx, cy - ry * 0.2
            c.line([(sx - 8, sy), (sx + 8, sy)], 2.5, color=PAPER, slip=None, wob=0)
            c.line([(sx, sy - 8), (sx, sy + 8)], 2.5, color=PAPER, slip=None, wob=0)


def sticker(c, x, y, r):
    """The round farm sticker: a gull, a shell and a wave in a row."""
    c.shape(ell(x, y, r), PAPER, line=2.5, wob=0, gap=False)
    c.flat(ell(x, y, r * 0.88), SUN3)
    k = r / 60
    sticker_gull(c, x - r * 0.6, y + 2 * k, r * 0.62)
    shell(c, x - r * 0.02, y, r * 0.27, CORAL, line=1.8)
    wave_sym(c, x + r * 0.57, y, r * 0.27, SEA)


def sticker_gull(c, x, y, w):
    """The sticker's gull in flight, outlined as the shed padlock's hint prints it: a plain white gull
    vanishes on the cream sticker (w its wingspan)."""
    k = w / 104
    P = lambda px, py: (x + px * k, y + py * k)
    wing = [P(-50, -5), P(-20, -30), P(0, -4), P(22, -32), P(52, -6), P(20, 2), P(0, 8), P(-22, 2)]
    c.shape(wing, PAPER, line=max(1.4, 3.2 * k), smooth=True, wob=0, gap=False)
    for side in (-1, 1):
        c.flat([P(side * 52, -5), P(side * 40, -17), P(side * 35, -6)], MARINE, smooth=True)


def net(c, cx, cy, rx, ry):
    for k in range(-4, 5):
        pts = []
        for i in range(15):
            t = -1 + 2 * i / 14
            yy = cy + t * ry * 1.02
            half = rx * 1.02 * math.sqrt(max(0, 1 - t * t))
            pts.append((cx + half * (k / 5) + half * 0.25 * t * (1 if k % 2 else -1) * 0.2, yy))
        c.line(pts, 3, color=AQUA, smooth=True, wob=0, slip=None)
    for k in range(-3, 4):
        t = k / 4
        yy = cy + t * ry
        half = rx * 1.02 * math.sqrt(max(0, 1 - t * t))
        c.line([(cx - half, yy), (cx, yy + ry * 0.08), (cx + half, yy)], 3, color=AQUA, smooth=True, wob=0, slip=None)
    # gathered at the top with the wooden handle
    c.line([(cx - rx * 0.4, cy - ry * 0.9), (cx, cy - ry * 1.12), (cx + rx * 0.4, cy - ry * 0.9)], 3.5, color=AQUA, wob=0, slip=None)
    c.shape(rrect(cx - rx * 0.25, cy - ry * 1.2, rx * 0.5, ry * 0.12, 6), WOOD, line=2.5, wob=0)


def boat(c, x, y, s=1.0, flags=True, letters=True):
    """Grandma's sailboat CORA (x, y: the waterline at the middle of the hull); the sail shows 5271."""
    # mainsail and jib
    mast = x + 10 * s
    c.castsh([(mast, y - 300 * s), (mast, y - 40 * s), (mast + 170 * s, y - 40 * s)], -8 * s, 8 * s)
    c.shape([(mast + 4 * s, y - 300 * s), (mast + 4 * s, y - 44 * s), (mast + 168 * s, y - 44 * s)], PAPER, shade=('b', .12), line=3 * s, wob=0)
    c.shape([(mast - 4 * s, y - 260 * s), (mast - 4 * s, y - 50 * s), (mast - 120 * s, y - 50 * s)], SUN3, line=3 * s, wob=0)
    c.line([(mast, y - 310 * s), (mast, y - 38 * s)], 5 * s, color=WOOD, wob=0, slip=None)
    if letters:
        c.text(mast + 70 * s, y - 110 * s, '5271', 46 * s, MARINE)
    # the forestay and its flags (top to bottom: yellow, blue-white check, red pennant, red-white diagonal)
    bow = x - 150 * s
    c.line([(mast, y - 300 * s), (bow, y - 30 * s)], 2 * s, wob=0)
    if flags:
        for i in range(4):
            t = 0.22 + i * 0.15
            fx, fy = mast + (bow - mast) * t, y - 300 * s + (270 * s) * t
            fw, fh = 34 * s, 24 * s
            fx0 = fx - fw - 4 * s
            if i == 0:
                c.shape(rect(fx0, fy, fw, fh), SUN, line=2 * s, wob=0)
            elif i == 1:
                c.shape(rect(fx0, fy, fw, fh), PAPER, line=0, wob=0)
                for a in range(2):
                    for b in range(2):
                        if (a + b) % 2 == 0:
                            c.flat(rect(fx0 + a * fw / 2, fy + b * fh / 2, fw / 2, fh / 2), SEA)
                c.shape(rect(fx0, fy, fw, fh), None, line=2 * s, wob=0)
            elif i == 2:
                c.shape([(fx - 4 * s, fy), (fx - 4 * s - fw * 1.2, fy + fh / 2), (fx - 4 * s, fy + fh)], WMRED, line=2 * s, wob=0)
            else:
                c.shape(rect(fx0, fy, fw, fh), PAPER, line=0, wob=0)
                c.flat([(fx0, fy), (fx0 + fw, fy), (fx0 + fw, fy + fh)], WMRED)
                c.shape(rect(fx0, fy, fw, fh), None, line=2 * s, wob=0)
    # the hull
    hull = [(x - 160 * s, y - 36 * s), (x + 190 * s, y - 36 * s), (x + 170 * s, y + 8 * s), (x - 110 * s, y + 14 * s)]
    c.shape(hull, SEA, shade=('b', .3), line=3 * s, wob=0)
    c.flat(rect(x - 150 * s, y - 36 * s, 330 * s, 7 * s), PAPER)
    if letters:
        c.text(x + 10 * s, y - 2 * s, 'CORA', 30 * s, PAPER)
    for k in range(3):
        c.line([(x - 120 * s + k * 110 * s, y + 22 * s), (x - 70 * s + k * 110 * s, y + 22 * s)], 2.5 * s, color=PAPER, wob=0, slip=None)


def sea_bands(c, x, y, w, h):
    c.flat(rect(x, y, w, h), SEA)
    c.flat(rect(x, y, w, h * 0.35), AQUA)
    for k in range(10):
        yy = y + h * 0.12 + k * h * 0.09
        for j in range(6):
            xx = x + (j * 137 + k * 61) % max(1, int(w)) - 40
            c.line([(xx, yy), (xx + 30, yy)], 2.5, color=PAPER, op=0.7, wob=0, slip=None)


def sky(c, x, y, w, h):
    gid = 'skyg'
    if gid not in c.defs:
        c.defs[gid] = ('<linearGradient id="skyg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
                       '<stop offset="1" stop-color="%s"/></linearGradient>' % (SKY, PAPER))
    c.raw('<rect x="%s" y="%s" width="%s" height="%s" fill="url(#skyg)"/>' % (f(x), f(y), f(w), f(h)))


def brass_key(c, x, y, s=1.0, bow='starfish', ang=0):
    """A key lying flat, bow at the left (x, y the bow's centre)."""
    def body(c):
        c.shape(rect(x + 14 * s, y - 5 * s, 90 * s, 10 * s), BRASS, line=2.5, wob=0)
        c.shape([(x + 80 * s, y + 4 * s), (x + 80 * s, y + 22 * s), (x + 90 * s, y + 22 * s), (x + 90 * s, y + 14 * s),
                 (x + 98 * s, y + 14 * s), (x + 98 * s, y + 4 * s)], BRASS, line=2.2, wob=0)
        if bow == 'starfish':
            starfish(c, x, y, 24 * s, SUN)
        elif bow == 'shell':
            shell(c, x, y, 20 * s, SUN)
        else:
            c.shape(ell(x, y, 18 * s), BRASS, line=2.5, gap=False, wob=0)
            c.flat(ell(x, y, 8 * s), PAPER)
    c.group(body, transform='rotate(%s %s %s)' % (f(ang), f(x), f(y)))


def halftone(c, pts):
    c.dotted(pts, MARINE, True, op=0.2)
