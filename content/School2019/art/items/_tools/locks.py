"""The lock pictures the locks swap: the teacher's drawer subjects (110x110), the tea tin's ingredients
(96x96) and the staff room's light switches (44x90)."""
import math

from kit import *

SUBJECTS = ['an open book (reading)', 'a plus and a minus sign (maths)', 'a paintbrush (art)',
            'a music note (music)', 'a ball (PE)', 'a flask (science)']
TEAS = ['a lemon slice', 'a milk bottle', 'a sugar cube', 'a honey pot']


def chalk(a, pts, smooth=False, w=4.5):
    a.line(pts, w=w, color=CHALK, smooth=smooth, wob=0.5)


def chalk_ring(a, cx, cy, r, w=4.5):
    pts = ell(cx, cy, r, r, 24)
    chalk(a, pts + [pts[0], pts[1]], smooth=True, w=w)


def subject(i):
    a = Art(110, 110, dots_op=0.35)
    a.L, a.S = 2.5, 1.5
    subject_body(a, i)
    return a.svg('lock picture s00_p01_subject_%d.png: %s in chalk on a blackboard square with a wooden rim' % (i, SUBJECTS[i]))


def subject_body(a, i):
    a.shape(rrect(5, 4, 102, 102, 9), WOOD, shade=('rb', 0.3), rim=True, wob=0.5)
    a.shape(rrect(16, 14, 82, 82, 5), BOARD, shade=None, line=2, wob=0.4)
    a.dotted(rect(70, 13, 25, 80), op=0.18)
    cx, cy = 55, 53
    if i == 0:      # an open book
        chalk(a, [(cx, cy - 12), (cx - 10, cy - 18), (cx - 28, cy - 17), (cx - 28, cy + 16), (cx - 10, cy + 14), (cx, cy + 20)], smooth=True)
        chalk(a, [(cx, cy - 12), (cx + 10, cy - 18), (cx + 28, cy - 17), (cx + 28, cy + 16), (cx + 10, cy + 14), (cx, cy + 20)], smooth=True)
        chalk(a, [(cx, cy - 12), (cx, cy + 20)])
        for dy in (-6, 3):
            chalk(a, [(cx - 21, cy + dy), (cx - 8, cy + dy - 1)], w=2.5)
            chalk(a, [(cx + 8, cy + dy - 1), (cx + 21, cy + dy)], w=2.5)
    elif i == 1:    # plus and minus
        chalk(a, [(cx - 26, cy - 8), (cx - 4, cy - 8)], w=5)
        chalk(a, [(cx - 15, cy - 19), (cx - 15, cy + 3)], w=5)
        chalk(a, [(cx + 4, cy + 14), (cx + 26, cy + 14)], w=5)
    elif i == 2:    # a paintbrush
        chalk(a, [(cx + 22, cy - 24), (cx - 4, cy + 4)], w=6)
        a.shape([(cx - 2, cy + 2), (cx - 8, cy - 4), (cx - 24, cy + 16), (cx - 26, cy + 26), (cx - 16, cy + 24)], CHALK, shade=None, line=0, smooth=True, slip=False)
        chalk(a, [(cx - 10, cy - 2), (cx - 4, cy + 4)], w=3)
    elif i == 3:    # a music note
        a.shape(rot(ell(cx - 10, cy + 16, 10, 7, 16), cx - 10, cy + 16, -20), CHALK, shade=None, line=0, slip=False, wob=0)
        chalk(a, [(cx - 1, cy + 14), (cx - 1, cy - 24)], w=4.5)
        chalk(a, [(cx - 1, cy - 24), (cx + 8, cy - 16), (cx + 18, cy - 12), (cx + 16, cy)], smooth=True, w=4.5)
    elif i == 4:    # a ball
        chalk_ring(a, cx, cy, 24)
        chalk(a, arc(cx - 30, cy, 26, -42, 42, 8), smooth=True, w=3.5)
        chalk(a, arc(cx + 30, cy, 26, 138, 222, 8), smooth=True, w=3.5)
        chalk(a, [(cx - 22, cy - 9), (cx + 22, cy - 9)], w=3) if False else chalk(a, [(cx, cy - 24), (cx, cy + 24)], w=3.5)
    else:           # a conical flask
        chalk(a, [(cx - 7, cy - 24), (cx - 7, cy - 8), (cx - 24, cy + 22), (cx + 24, cy + 22), (cx + 7, cy - 8), (cx + 7, cy - 24)])
        chalk(a, [(cx - 11, cy - 24), (cx + 11, cy - 24)])
        chalk(a, [(cx - 15, cy + 8), (cx + 15, cy + 8)], w=3)
        for bx, by in ((cx - 4, cy + 14), (cx + 6, cy + 16)):
            chalk_ring(a, bx, by, 2.2, w=2)


def tea(i):
    a = Art(96, 96, dots_op=0.25)
    a.L, a.S = 2.5, 1.5
    tea_body(a, i)
    return a.svg('lock picture s04_p02_tea_%d.png: %s on a paper disc' % (i, TEAS[i]))


def tea_body(a, i):
    a.shape(ell(49, 49, 44, 44, 40), PAPER, shade=('rb', 0.2), wob=0.4, slip=False)
    cx, cy = 49, 49
    if i == 0:      # lemon slice
        a.shape(ell(cx, cy, 30, 30, 36), YELLOW, shade=('rb', 0.35))
        a.shape(ell(cx - 1, cy - 1, 24, 24, 32), LAMP, shade=None, line=a.S, slip=False)
        for k in range(8):
            ang = math.radians(k * 45 + 10)
            a.line([(cx - 1 + 4 * math.cos(ang), cy - 1 + 4 * math.sin(ang)), (cx - 1 + 21 * math.cos(ang), cy - 1 + 21 * math.sin(ang))], w=a.S + 0.5, color=YELLOW, wob=0)
        a.shape(ell(cx - 1, cy - 1, 3.5, 3.5, 10), YELLOW, shade=None, line=0, slip=False)
    elif i == 1:    # milk bottle
        body = [(cx - 9, cy - 24), (cx + 9, cy - 24), (cx + 9, cy - 16), (cx + 17, cy - 4), (cx + 17, cy + 28), (cx - 17, cy + 28), (cx - 17, cy - 4), (cx - 9, cy - 16)]
        a.shape(body, '#FFFFFF', shade=('r', 0.35), glint=None)
        a.shape(rrect(cx - 11, cy - 31, 22, 9, 3), BLUE, shade=None)
        a.shape(rrect(cx - 13, cy + 4, 26, 14, 3), TEALL, shade=None, line=a.S)
        a.line([(cx - 12, cy - 1), (cx - 12, cy + 22)], w=2.5, color=PAPER, wob=0)
    elif i == 2:    # sugar cube
        top = [(cx - 22, cy - 10), (cx, cy - 22), (cx + 22, cy - 10), (cx, cy + 2)]
        left = [(cx - 22, cy - 10), (cx, cy + 2), (cx, cy + 28), (cx - 22, cy + 16)]
        right = [(cx + 22, cy - 10), (cx, cy + 2), (cx, cy + 28), (cx + 22, cy + 16)]
        a.shape(left, CHALK, shade=None)
        a.shape(right, '#D9DED8', shade=('all', 1), dots_op=0.25)
        a.shape(top, '#FFFFFF', shade=None)
        for (x, y) in ((cx - 8, cy - 12), (cx + 6, cy - 8), (cx - 12, cy + 8), (cx - 6, cy + 16), (cx + 10, cy + 10)):
            a.shape(ell(x, y, 1.6, 1.6, 8), STEEL, shade=None, line=0, slip=False)
    else:           # honey pot with its dipper
        pot = [(cx - 20, cy - 10), (cx + 20, cy - 10), (cx + 25, cy + 8), (cx + 18, cy + 28), (cx - 18, cy + 28), (cx - 25, cy + 8)]
        a.shape(pot, APRICOT, shade=('r', 0.4), smooth=True, glint=[(cx - 17, cy), (cx - 13, cy - 4), (cx - 12, cy + 12), (cx - 16, cy + 14)])
        a.shape(rrect(cx - 23, cy - 17, 46, 10, 4), WOOD, shade=None)
        a.shape([(cx - 14, cy - 8), (cx - 4, cy - 8), (cx - 6, cy + 4), (cx - 10, cy + 6), (cx - 12, cy + 2)], YELLOW, shade=None, line=a.S, smooth=True)
        a.line([(cx + 8, cy - 14), (cx + 22, cy - 34)], w=4, color=INK, wob=0)
        a.line([(cx + 8, cy - 14), (cx + 22, cy - 34)], w=2, color=WOOD, wob=0)
        a.shape(rot(rrect(cx + 1, cy - 22, 12, 10, 4), cx + 7, cy - 17, -55), WOOD, shade=None, line=a.S)


def switch(up):
    a = Art(44, 90, dots_op=0.35)
    a.L, a.S = 2.5, 1.5
    switch_body(a, up)
    return a.svg('lock picture s04_switch_%d.png: a cream light switch on a brass plate, lever %s' % (1 if up else 0, 'up' if up else 'down'))


def switch_body(a, up):
    a.shape(rrect(5, 4, 36, 82, 6), YELLOW, shade=('r', 0.35), rim=False, wob=0.3)
    for y in (13, 77):
        a.shape(ell(23, y, 3.2, 3.2, 10), APRICOT, shade=None, line=1.2, slip=False)
        a.line([(21, y - 1.5), (25, y + 1.5)], w=1, wob=0)
    a.shape(rrect(12, 22, 20, 46, 4), '#EFE6CF', shade=None, line=2)
    if up:
        a.dotted(rect(13, 42, 18, 12), op=0.45)
        a.shape([(13, 44), (31, 44), (29, 25), (15, 25)], '#FBF6EA', shade=None, line=2, wob=0.2)
        a.line([(16, 28), (28, 28)], w=1.5, wob=0)
    else:
        a.dotted(rect(13, 66, 18, 4), op=0.45)
        a.shape([(13, 46), (31, 46), (29, 65), (15, 65)], '#FBF6EA', shade=None, line=2, wob=0.2)
        a.line([(16, 62), (28, 62)], w=1.5, wob=0)


def pictures():
    out = []
    for i in range(6):
        out.append(('s00_p01_subject_%d.svg' % i, subject(i)))
    for i in range(4):
        out.append(('s04_p02_tea_%d.svg' % i, tea(i)))
    out.append(('s04_switch_0.svg', switch(False)))
    out.append(('s04_switch_1.svg', switch(True)))
    return out
