"""Shared pieces of School2019's pictures: pictograms, keys, people, small props."""
import math
from kit import *


def picto(c, kind, cx, cy, s=40, col=CHALK, w=None):
    """The six timetable subjects as single-idea pictograms (s = the picture's size):
    0 reading (an open book), 1 maths (plus and minus), 2 art (a brush), 3 music (a note), 4 PE (a ball),
    5 science (a flask)."""
    w = w or max(1.6, s / 10)
    k = s / 40
    if kind == 0:
        c.line([(cx - 16 * k, cy - 8 * k), (cx, cy - 4 * k), (cx + 16 * k, cy - 8 * k), (cx + 16 * k, cy + 10 * k),
                (cx, cy + 14 * k), (cx - 16 * k, cy + 10 * k), (cx - 16 * k, cy - 8 * k)], w, col, wob=0)
        c.line([(cx, cy - 4 * k), (cx, cy + 14 * k)], w, col, wob=0)
    elif kind == 1:
        c.line([(cx - 15 * k, cy - 6 * k), (cx - 3 * k, cy - 6 * k)], w, col, wob=0)
        c.line([(cx - 9 * k, cy - 12 * k), (cx - 9 * k, cy)], w, col, wob=0)
        c.line([(cx + 3 * k, cy + 9 * k), (cx + 15 * k, cy + 9 * k)], w, col, wob=0)
    elif kind == 2:
        c.line([(cx + 13 * k, cy - 15 * k), (cx - 4 * k, cy + 4 * k)], w, col, wob=0)
        c.line([(cx - 4 * k, cy + 4 * k), (cx - 12 * k, cy + 8 * k), (cx - 15 * k, cy + 15 * k), (cx - 6 * k, cy + 13 * k), (cx - 1 * k, cy + 7 * k)], w, col, wob=0)
    elif kind == 3:
        c.flat(rot(ell(cx - 6 * k, cy + 10 * k, 6.5 * k, 4.6 * k, 12), cx - 6 * k, cy + 10 * k, -22), col, slip=False)
        c.line([(cx, cy + 8 * k), (cx, cy - 14 * k), (cx + 10 * k, cy - 6 * k)], w, col, wob=0)
    elif kind == 4:
        c.line(ell(cx, cy, 14 * k, 14 * k, 18) + [ell(cx, cy, 14 * k, 14 * k, 18)[0]], w, col, wob=0)
        c.line([(cx - 13 * k, cy - 4 * k), (cx - 4 * k, cy + 2 * k), (cx + 2 * k, cy + 13 * k)], w * 0.8, col, wob=0)
        c.line([(cx - 2 * k, cy - 13 * k), (cx + 4 * k, cy - 3 * k), (cx + 13 * k, cy + 4 * k)], w * 0.8, col, wob=0)
    elif kind == 5:
        c.line([(cx - 5 * k, cy - 15 * k), (cx - 5 * k, cy - 4 * k), (cx - 14 * k, cy + 13 * k), (cx + 14 * k, cy + 13 * k),
                (cx + 5 * k, cy - 4 * k), (cx + 5 * k, cy - 15 * k)], w, col, wob=0)
        c.line([(cx - 8 * k, cy - 15 * k), (cx + 8 * k, cy - 15 * k)], w, col, wob=0)
        c.line([(cx - 9 * k, cy + 5 * k), (cx + 9 * k, cy + 5 * k)], w * 0.7, col, wob=0)


def flower(c, kind, cx, cy, s=1.0, lw=2.5):
    """The four season flowers at the top of a stem (cx, cy = the bloom): 0 tulip, 1 sunflower,
    2 chrysanthemum, 3 snowdrop."""
    if kind == 0:
        c.shape([(cx - 14 * s, cy - 16 * s), (cx - 6 * s, cy - 6 * s), (cx, cy - 18 * s), (cx + 6 * s, cy - 6 * s), (cx + 14 * s, cy - 16 * s),
                 (cx + 13 * s, cy + 4 * s), (cx, cy + 14 * s), (cx - 13 * s, cy + 4 * s)], RED, shade=('r', .4), line=lw, smooth=False, wob=0)
    elif kind == 1:
        c.shape(star(cx, cy, 22 * s, 13 * s, 12), YELLOW, line=lw, wob=0)
        c.shape(ell(cx, cy, 9 * s), WOODSH, shade=('all', 1), line=lw * 0.8, wob=0)
    elif kind == 2:
        c.shape(star(cx, cy, 19 * s, 11 * s, 16), APRICOT, shade=('r', .4), line=lw, wob=0)
        c.shape(star(cx, cy, 10 * s, 6 * s, 10), BRICK, line=lw * 0.7, wob=0)
    else:
        c.shape([(cx - 4 * s, cy - 12 * s), (cx + 4 * s, cy - 12 * s), (cx + 11 * s, cy + 2 * s), (cx + 6 * s, cy + 14 * s),
                 (cx, cy + 8 * s), (cx - 6 * s, cy + 14 * s), (cx - 11 * s, cy + 2 * s)], PAPER, shade=('r', .3), line=lw, wob=0)
        c.line([(cx, cy - 12 * s), (cx + 2 * s, cy - 20 * s)], lw * 0.8, LEAF, wob=0)


def key(c, x, y, ang=90, s=1.0, col=YELLOW, tag=None, tagc=LEAF, lw=2.5, tagpic=None):
    """A key with its bow at (x, y), the blade pointing `ang` degrees (90 = down in SVG)."""
    def P(px, py):
        a = math.radians(ang - 90)
        return (x + (px * math.cos(a) - py * math.sin(a)) * s, y + (px * math.sin(a) + py * math.cos(a)) * s)
    if tag:
        c.line([P(0, -12), P(0, -24)], 1.6 * s, wob=0)
        tp = tag(P, s) if callable(tag) else [P(-14, -24), P(14, -24), P(14, -52), P(-14, -52)]
        c.shape(tp, tagc, line=lw * 0.8, wob=0, shade=('r', .3))
        if tagpic:
            tagpic(P, s)
    c.shape([P(-6, 10), P(6, 10), P(6, 58), P(12, 58), P(12, 64), P(6, 64), P(6, 70), P(10, 70), P(10, 76), P(0, 82), P(-6, 76)],
            col, shade=('r', .35), line=lw, wob=0)
    ring = [P(13 * math.cos(t * math.pi / 9), 13 * math.sin(t * math.pi / 9)) for t in range(18)]
    c.shape(ring, col, shade=('r', .35), line=lw, wob=0)
    c.shape([P(5 * math.cos(t * math.pi / 6), 5 * math.sin(t * math.pi / 6)) for t in range(12)], INK, line=0, wob=0, slip=False)


def notice(c, x, y, w, h, col, ang=0, kind=0):
    """A child's drawing pinned to a wall (no writing): a sun and a house, a cat, a rainbow..."""
    pts = rot(rect(x, y, w, h), x + w / 2, y + h / 2, ang)
    c.shape(pts, PAPER, line=2, shade=('rb', .25), wob=0.6)
    cx, cy = x + w / 2, y + h / 2
    if kind == 0:
        c.shape(ell(cx - w * 0.2, cy - h * 0.2, w * 0.12), YELLOW, line=1.5, wob=0)
        c.shape([(cx - w * 0.1, cy + h * 0.35), (cx - w * 0.1, cy), (cx + w * 0.12, cy - h * 0.18), (cx + w * 0.34, cy), (cx + w * 0.34, cy + h * 0.35)], col, line=1.5, wob=0)
    elif kind == 1:
        for i, cc in enumerate((RED, YELLOW, LEAF, DUSK)):
            r = w * (0.38 - i * 0.07)
            c.line([(cx - r, cy + h * 0.25)] + [(cx - r * math.cos(t * math.pi / 10), cy + h * 0.25 - r * math.sin(t * math.pi / 10)) for t in range(11)], 3, cc, wob=0)
    else:
        c.shape(ell(cx, cy + h * 0.1, w * 0.22, h * 0.22), col, line=1.5, wob=0)
        c.shape(ell(cx, cy - h * 0.18, w * 0.14), col, line=1.5, wob=0)
        c.line([(cx - w * 0.12, cy - h * 0.3), (cx - w * 0.08, cy - h * 0.4), (cx - w * 0.02, cy - h * 0.3)], 1.5, wob=0)
        c.line([(cx + w * 0.02, cy - h * 0.3), (cx + w * 0.08, cy - h * 0.4), (cx + w * 0.12, cy - h * 0.3)], 1.5, wob=0)
    c.shape(ell(x + w / 2, y + 4, 3.5), RED, line=1.2, wob=0)


def exit_sign(c, cx, cy, w=70, h=34, glow=True):
    """The green emergency-exit pictogram: a running figure and an arrow into a doorway."""
    if glow:
        c.glow(cx, cy, w * 1.6, h * 2.2, LEAF, 0.7)
    c.shape(rrect(cx - w / 2, cy - h / 2, w, h, 4), LEAF, line=2, wob=0)
    k = h / 34
    c.line([(cx + 10 * k, cy - 12 * k), (cx + 24 * k, cy - 12 * k), (cx + 24 * k, cy + 12 * k), (cx + 10 * k, cy + 12 * k)], 2 * k, PAPER, wob=0)
    c.flat(ell(cx - 6 * k, cy - 9 * k, 3.2 * k), PAPER, slip=False)
    c.line([(cx - 8 * k, cy - 4 * k), (cx - 12 * k, cy + 4 * k), (cx - 18 * k, cy + 10 * k)], 2.2 * k, PAPER, wob=0)
    c.line([(cx - 12 * k, cy + 4 * k), (cx - 4 * k, cy + 8 * k), (cx - 2 * k, cy + 13 * k)], 2.2 * k, PAPER, wob=0)
    c.line([(cx - 16 * k, cy - 2 * k), (cx - 8 * k, cy - 4 * k), (cx - 1 * k, cy + 1 * k)], 2 * k, PAPER, wob=0)
    c.line([(cx + 2 * k, cy), (cx + 16 * k, cy)], 2 * k, PAPER, wob=0)
    c.line([(cx + 12 * k, cy - 4 * k), (cx + 16 * k, cy), (cx + 12 * k, cy + 4 * k)], 2 * k, PAPER, wob=0)


def mug_picto(c, cx, cy, s=1.0, col=PAPER, w=3):
    c.line([(cx - 10 * s, cy - 10 * s), (cx - 10 * s, cy + 10 * s), (cx + 8 * s, cy + 10 * s), (cx + 8 * s, cy - 10 * s)], w * s, col, wob=0)
    c.line([(cx + 8 * s, cy - 5 * s), (cx + 15 * s, cy - 5 * s), (cx + 15 * s, cy + 4 * s), (cx + 8 * s, cy + 4 * s)], w * s, col, wob=0)


def leaf_picto(c, cx, cy, s=1.0, col=PAPER, w=3):
    c.line([(cx - 12 * s, cy + 12 * s), (cx - 12 * s, cy - 2 * s), (cx - 2 * s, cy - 12 * s), (cx + 12 * s, cy - 12 * s),
            (cx + 12 * s, cy + 2 * s), (cx + 2 * s, cy + 12 * s), (cx - 12 * s, cy + 12 * s)], w * s, col, wob=0, smooth=True)
    c.line([(cx - 12 * s, cy + 12 * s), (cx + 6 * s, cy - 6 * s)], w * 0.7 * s, col, wob=0)


def flask_picto(c, cx, cy, s=1.0, col=PAPER, w=3):
    picto(c, 5, cx, cy, 40 * s, col, w)


def digit_window(c, cx, cy, w, h, r=6, fill=INK):
    """A dark window for a code digit (the digit itself is a Text of the scene)."""
    c.shape(rrect(cx - w / 2, cy - h / 2, w, h, r), fill, line=2.5, wob=0)
    c.line([(cx - w / 2 + 5, cy - h / 2 + 4), (cx + w / 2 - 5, cy - h / 2 + 4)], 2, '#4A5468', wob=0)
