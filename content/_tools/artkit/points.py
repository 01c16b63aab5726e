"""Point-list shapes and the hand-traced wobble, in whatever space the caller draws in.

The wobble is seeded by the shape's own points, never by the order of drawing, so a piece cut from the
same drawing in another state (an overlay) wobbles exactly like its background.
"""
import hashlib
import math
import random


def rng(*key):
    """A random stream fixed by `key`, so every redraw draws the same."""
    return random.Random(hashlib.md5(repr(key).encode()).hexdigest())


def rect(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def rrect(x, y, w, h, r, n=4):
    """A box with round corners, `n` segments a corner."""
    r = min(r, w / 2, h / 2)
    pts = []
    for cx, cy, a0 in ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180)):
        for i in range(n + 1):
            a = math.radians(a0 + 90 * i / n)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def ell(cx, cy, rx, ry=None, n=None, a0=0.0, a1=2 * math.pi, spacing=4, fewest=14):
    """An ellipse (or the arc a0..a1) as points: `n`, or one every `spacing` px of rx + ry, `fewest` at
    the least. A full turn does not repeat its first point."""
    ry = rx if ry is None else ry
    n = n or max(fewest, int((rx + ry) / spacing))
    full = abs(a1 - a0 - 2 * math.pi) < 1e-6
    m = n if full else n + 1
    return [(cx + rx * math.cos(a0 + (a1 - a0) * i / n), cy + ry * math.sin(a0 + (a1 - a0) * i / n)) for i in range(m)]


def arch(x, y, w, h, n=12):
    """A round-topped arch in its box (x, y its top left)."""
    r = w / 2
    pts = [(x, y + h), (x, y + r)]
    for i in range(1, n):
        a = math.pi + math.pi * i / n
        pts.append((x + r + r * math.cos(a), y + r + r * math.sin(a)))
    return pts + [(x + w, y + r), (x + w, y + h)]


def star(cx, cy, r1, r2=None, n=5, rot=-90):
    """A star of `n` points, the first at `rot` degrees; the inner radius is 0.45 of the outer unless given."""
    r2 = r1 * 0.45 if r2 is None else r2
    return [(cx + (r1 if i % 2 == 0 else r2) * math.cos(math.radians(rot + i * 180 / n)),
             cy + (r1 if i % 2 == 0 else r2) * math.sin(math.radians(rot + i * 180 / n))) for i in range(2 * n)]


def heart(cx, cy, w, h, n=28):
    """A heart (point down) filling a w x h box centred at cx, cy."""
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        pts.append((cx + x / 32 * w, cy + (y + 2.5) / 29 * h))
    return pts


def gear(cx, cy, r, teeth=10, depth=None):
    depth = r * 0.18 if depth is None else depth
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        rr = r if (i % 4) in (1, 2) else r - depth
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def tr(pts, dx=0, dy=0, s=1.0, ox=0, oy=0):
    """Moved by dx, dy after scaling by `s` about ox, oy."""
    return [(ox + (x - ox) * s + dx, oy + (y - oy) * s + dy) for x, y in pts]


def rot(pts, cx, cy, deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in pts]


def bbox(pts):
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


def area(pts):
    """The signed area (its sign tells which way round the points go)."""
    return sum(pts[i][0] * pts[(i + 1) % len(pts)][1] - pts[(i + 1) % len(pts)][0] * pts[i][1] for i in range(len(pts))) / 2


def side(pts, name, k):
    """The part of the block's box (4 px larger all round) on side `name` ('r', 'l', 'b', 't'), the
    fraction `k` of it deep; 'rb' and 'lb' are the lower corners cut on the diagonal, 'all' the box."""
    x0, y0, x1, y1 = bbox(pts)
    x0, y0, x1, y1 = x0 - 4, y0 - 4, x1 + 4, y1 + 4
    W, H = x1 - x0, y1 - y0
    if name == 'r':
        return rect(x1 - W * k, y0, W * k, H)
    if name == 'l':
        return rect(x0, y0, W * k, H)
    if name == 'b':
        return rect(x0, y1 - H * k, W, H * k)
    if name == 't':
        return rect(x0, y0, W, H * k)
    if name == 'rb':
        return [(x1, y1 - H * k * 2), (x1, y1), (x1 - W * k * 2, y1)]
    if name == 'lb':
        return [(x0, y1 - H * k * 2), (x0, y1), (x0 + W * k * 2, y1)]
    if name == 'all':
        return rect(x0, y0, W, H)
    raise ValueError('no side %r (r, l, b, t, rb, lb or all)' % (name,))


def traced(pts):
    """The points as the wobble's seed sees them (to a tenth of a pixel, so float noise does not reseed)."""
    return [(round(x, 1), round(y, 1)) for x, y in pts]


def wobble(pts, amp, step, closed=True, seed=None):
    """A hand-traced (or scissor-cut) edge: a point every `step` px pushed sideways by up to `amp`.
    `seed` is the key of its random stream, by default the traced points, amp and step; a print whose
    wobble was seeded otherwise passes its own."""
    r = rng(*(('w', traced(pts), amp, step) if seed is None else seed))
    out = []
    n = len(pts)
    for i in range(n if closed else n - 1):
        x0, y0 = pts[i]
        x1, y1 = pts[(i + 1) % n]
        L = math.hypot(x1 - x0, y1 - y0) or 1
        k = max(1, int(L / step))
        nx, ny = -(y1 - y0) / L, (x1 - x0) / L
        for j in range(k):
            t = j / k
            d = 0 if j == 0 else r.uniform(-amp, amp)
            out.append((x0 + (x1 - x0) * t + nx * d, y0 + (y1 - y0) * t + ny * d))
    if not closed:
        out.append(pts[-1])
    return out


def open_outline(pts, gap=7.0):
    """The closed outline as an open line that stops `gap` px short of where it started."""
    x0, y0 = pts[0]
    x1, y1 = pts[-1]
    L = math.hypot(x0 - x1, y0 - y1)
    if L <= gap + 1:
        return pts[:-1]
    t = 1 - gap / L
    return pts + [(x1 + (x0 - x1) * t, y1 + (y0 - y1) * t)]
