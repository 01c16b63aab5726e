"""Writes Summer's item and lock pictures (art/items/) and answer cards (art/hint_images/),
when run from here as python3 gen.py, or only one part of them: python3 gen.py items (or hints)."""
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
    's00_p01_whatbox': "Grandma's puzzle box: driftwood, a lid of four picture tiles, a drawer with a tiny keyhole",
    's00_p06_key': 'a small brass key with a shell-shaped bow',
    's01_p05_beer': 'a brown bottle of beer with a yellow sun label, capped',
    's01_p05_chips': 'a crinkly bag of potato crisps, coral and yellow',
    's02_p01_watermelon0': 'the watermelon, just picked, caked in dry soil',
    's02_p01_watermelon1': 'the watermelon washed, dark-green stripes, the round farm sticker (gull, shell, wave)',
    's02_p01_watermelon2': "the clean watermelon in Grandpa's string net",
    's02_p01_watermelon3': 'the netted watermelon, ice-cold, beaded with drops, a frosty sheen',
    's02_p03_qizi': 'a brass bottle opener shaped like a fish',
    's02_p03_spade': "a child's red beach spade",
    's01_p05_Openbeer': 'the opened bottle, foam at the neck, the cap gone',
    's02_p04_key': 'the attic key: an iron key on a cork float',
    's03_chest_net': "Grandpa's string net bag, aqua cord with a wooden handle",
    's02_p02_lens': "the telescope's brass eyepiece, a little sandy",
    's03_p03_pick': 'an ice pick with a wooden handle',
    's01_p02_ice': 'a clear bag full of ice cubes',
    's00_p04_boxkey': 'a tiny silver key on a red thread',
    's00_p06_doorkey': 'the front-door key: big, brass, a starfish on its bow',
}


def fitted(name, size, small, cx, cy, defs):
    """The drawing of `name` scaled so its turned box is `size` px on the long side, centred at cx, cy."""
    bbox, turn, draw = objects.OBJECTS[name]
    x0, y0, x1, y1 = bbox
    bx, by = (x0 + x1) / 2, (y0 + y1) / 2
    pts = rot_pts([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], bx, by, turn)
    bw = max(q[0] for q in pts) - min(q[0] for q in pts)
    bh = max(q[1] for q in pts) - min(q[1] for q in pts)
    s = size / max(bw, bh)
    p = Pen(s, small=small, defs=defs)
    return ('<g transform="translate(%s %s) scale(%s) rotate(%s) translate(%s %s)">%s</g>'
            % (f(cx), f(cy), f(s), f(turn), f(-bx), f(-by), draw(p)))


def item_bar(name):
    reset_ids()
    defs = [grain_filter('grain', 0, 0, 64, 64, freq=1.1), sticker_filter('sticker', 0, 0, 64, 64, 3, 3, 1.2)]
    body = fitted(name, 47, True, 31.4, 32.6, defs)
    out = '<g filter="url(#sticker)"><g filter="url(#grain)">%s</g></g>' % body
    return svg(64, 64, out, 'item %s_i.png: %s, as a die-cut sticker' % (name, ABOUT[name]), ''.join(defs))


def item_preview(name):
    reset_ids()
    defs = [grain_filter('grain', 0, 0, 400, 400), sticker_filter('sticker', 0, 0, 400, 400, 6, 8, 2, shadow=(-10, 12))]
    body = fitted(name, 290, False, 202, 196, defs)
    disc = '<circle cx="200" cy="200" r="170" fill="%s"/>' % SUN30
    out = disc + '<g filter="url(#sticker)"><g filter="url(#grain)">%s</g></g>' % body
    return svg(400, 400, out, 'preview %s_p.png: %s, the sticker on a sun disc' % (name, ABOUT[name]), ''.join(defs))


if __name__ == '__main__':
    run_parts({'items': lambda: write_items(ITEMS, objects.OBJECTS, item_bar, item_preview, more=locks.pictures),
               'hints': lambda: write_all(HINTS, hints.pictures())}, sys.argv[1:])
