"""Writes School2019's item and lock pictures (art/items/) and answer cards (art/hint_images/),
when run from here as python3 gen.py, or only one part of them: python3 gen.py items (or hints)."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', '..', '_tools'))  # artkit
from artkit.run import item_folders, run_parts, write_all, write_items
from kit import *
import objects
import locks
import hints

ITEMS, HINTS = item_folders(__file__)

# the school sticker of the bar pictures: a 3 px paper margin and a 1 px ink line around the drawing
STICKER = ('<filter id="sticker" filterUnits="userSpaceOnUse" x="0" y="0" width="64" height="64">'
           '<feMorphology in="SourceAlpha" operator="dilate" radius="3" result="m"/>'
           '<feFlood flood-color="%s"/><feComposite in2="m" operator="in" result="paper"/>'
           '<feMorphology in="SourceAlpha" operator="dilate" radius="4" result="m2"/>'
           '<feFlood flood-color="%s"/><feComposite in2="m2" operator="in" result="edge"/>'
           '<feMerge><feMergeNode in="edge"/><feMergeNode in="paper"/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
           % (PAPER, INK))


def turned(bb, deg):
    x0, y0, x1, y1 = bb
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    pts = rot([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], 0, 0, deg)
    X0, Y0, X1, Y1 = bbox(pts)
    c = rot([(cx, cy)], 0, 0, deg)[0]
    return c, X1 - X0, Y1 - Y0


def place(a, name, cx, cy, size):
    """Prints object `name` centred at cx, cy with its turned box `size` px on the long side."""
    draw, bb, deg = objects.OBJECTS[name]
    (ccx, ccy), w, h = turned(bb, deg)
    s = size / max(w, h)
    with a.at(cx - ccx * s, cy - ccy * s, s, deg):
        draw(a)


def bar_art():
    a = Art(64, 64, small=True, dots_op=0.25)
    a.L, a.S = 2.4, 1.1
    # the same off-register print shrunk with the sticker: a full 3 px slip would lift the colour
    # clean off a thing as thin as the baton at this size
    a.slip = (-1.5, -1)
    return a


def item_bar(name):
    # a trial print finds the drawing's true box; the real one fills the sticker's room with it: the
    # fill slips 3 px left and 2 px up, the line and the 4 px sticker edge go round everything
    t = bar_art()
    place(t, name, 0, 0, 100)
    x0, y0, x1, y1 = t.ext
    room = (2 + 4 + 3 + 1.2, 2 + 4 + 2 + 1.2, 64 - 2 - 4 - 1.2, 64 - 2 - 4 - 1.2)
    k = min((room[2] - room[0]) / (x1 - x0), (room[3] - room[1]) / (y1 - y0))
    cx = (room[0] + room[2]) / 2 - k * (x0 + x1) / 2
    cy = (room[1] + room[3]) / 2 - k * (y0 + y1) / 2
    a = bar_art()
    a.group_open('filter="url(#sticker)"')
    with a.at(cx, cy, k):
        place(a, name, 0, 0, 100)
    a.group_close()
    return a.svg('item %s_i.png: %s, as a school sticker' % (name, objects.ABOUT[name]), STICKER)


def preview_disc(a):
    """The paper disc (r 170) with its ring of school-yellow dots; transparent outside."""
    a.shape(ell(200, 200, 170, 170, 64), PAPER, shade=None, line=3, wob=0.6, slip=False)
    ring = ell(200, 200, 164, 164, 64) + list(reversed(ell(200, 200, 140, 140, 64)))
    a.raw('<path d="%s %s" fill="%s" fill-rule="evenodd"/>' % (poly_d(ell(200, 200, 164, 164, 64)), poly_d(ell(200, 200, 142, 142, 64)),
                                                                 a.dots(1.0, YELLOW, 2.0)))


def item_preview(name):
    a = Art(400, 400, small=False, dots_op=0.25)
    a.L, a.S = 3.0, 2.0
    preview_disc(a)
    place(a, name, 200, 200, 300)
    return a.svg('preview %s_p.png: %s' % (name, objects.ABOUT[name]))


if __name__ == '__main__':
    previews = [n for n in objects.OBJECTS if n not in objects.POP]
    run_parts({'items': lambda: write_items(ITEMS, objects.OBJECTS, item_bar, item_preview, previews, more=locks.pictures),
               'hints': lambda: write_all(HINTS, hints.pictures())}, sys.argv[1:])
