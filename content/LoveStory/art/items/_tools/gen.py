"""Writes LoveStory's item and lock pictures (art/items/) and answer cards (art/hint_images/),
when run from here as python3 gen.py, or only one part of them: python3 gen.py items (or hints)."""
import math
import zlib
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', '..', '_tools'))  # artkit
from artkit.run import item_folders, run_parts, write_all, write_items
from kit import *
import objects
import locks
import hints

ITEMS, HINTS = item_folders(__file__)

ABOUT = {
    's00_p03_zuoyeOK_1': "Mia's first note: a cream card folded in two, sealed with a coral heart sticker",
    's01_p01_key': 'the kitchen key: a small brass key whose bow is a whisk',
    's04_p02_qizi': 'a brass bottle opener with a heart-shaped hole',
    's01_p02_pijiu': 'a bottle of pink lemonade with a gold crown cap',
    's04_p02_pinggai': 'the gold crown cap, a heart stamped in it',
    's00_p02_key': 'the terrace key: a long teal key with a star-shaped bow',
    's02_p04_jielibang': 'a wooden relay baton with coral and teal stripes',
    's02_p03_xipan': 'a big red rubber suction cup with a threaded socket',
    's02_p03_matongOK': 'the suction pole: the cup screwed onto the baton',
    's03_p01_key': 'a tiny silver key with a heart-shaped bow',
    's03_p05_zippo': "Mia's silver lighter, a heart engraved on the front",
    's03_p05_shoujiScan': "Mia's old phone, its camera open on a scanner frame",
    's03_p02_card': 'a blank cream card, slightly stiff',
    's00_p03_zuoyeOK_2': 'the same card with a brown drawing brought out by the heat',
    's04_p03_cutter': 'a copper heart-shaped cookie cutter',
    's04_cookie': 'a golden heart-shaped shortbread',
    's01_musicbox': 'a small wooden music box with a crank, a tiny dancing couple on its lid',
    's00_rose': 'one red rose with a coral ribbon',
}

STICKER = ('<filter id="sticker" filterUnits="userSpaceOnUse" x="0" y="0" width="64" height="64">'
           '<feMorphology in="SourceAlpha" operator="dilate" radius="3" result="m"/>'
           '<feFlood flood-color="%s"/><feComposite in2="m" operator="in" result="s"/>'
           '<feMorphology in="SourceAlpha" operator="dilate" radius="3.6" result="m2"/>'
           '<feFlood flood-color="%s" flood-opacity="0.9"/><feComposite in2="m2" operator="in"/>'
           '<feOffset dx="0.8" dy="1.1" result="e"/>'
           '<feMerge><feMergeNode in="e"/><feMergeNode in="s"/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
           % (PAPER, PSHADE))


def turned_box(bbox, deg):
    x0, y0, x1, y1 = bbox
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    pts = rot_pts([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], cx, cy, deg)
    xs, ys = [q[0] for q in pts], [q[1] for q in pts]
    return cx, cy, max(xs) - min(xs), max(ys) - min(ys)


def item_bar(name):
    W, H, bbox, turn, draw = objects.OBJECTS[name]
    reset_ids()
    cx, cy, bw, bh = turned_box(bbox, turn)
    s = 52.0 / max(bw, bh)
    p = Pen(s, small=True, seed=zlib.crc32(name.encode()))
    body = draw(p)
    out = ('<g filter="url(#sticker)"><g transform="translate(32 32) scale(%s) rotate(%s) translate(%s %s)">%s</g></g>'
           % (f(s), f(turn), f(-cx), f(-cy), body))
    defs = '<defs>%s%s</defs>' % (STICKER, ''.join(p.defs))
    return svg(64, 64, out, 'item %s_i.png: %s, on its cream sticker' % (name, ABOUT[name]), defs)


def item_preview(name):
    W, H, bbox, turn, draw = objects.OBJECTS[name]
    reset_ids()
    p = Pen(1.0, seed=zlib.crc32(name.encode()))
    body = draw(p)
    return svg(W, H, body, 'preview %s_p.png: %s (also its pick-up picture; the canvas has the aspect of its box)'
               % (name, ABOUT[name]), p.defs_svg())


if __name__ == '__main__':
    run_parts({'items': lambda: write_items(ITEMS, objects.OBJECTS, item_bar, item_preview, more=locks.pictures),
               'hints': lambda: write_all(HINTS, hints.pictures())}, sys.argv[1:])
