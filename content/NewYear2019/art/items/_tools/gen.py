"""Writes NewYear2019's item, lock and figure pictures (art/items/) and answer pictures (art/hint_images/).

    python3 gen.py            # rewrite everything
    python3 gen.py items      # only art/items/
    python3 gen.py hints      # only art/hint_images/
"""
import math
import os
import sys

from kit import *
import kit
import objects
import locks
import hints

HERE = os.path.dirname(os.path.abspath(__file__))
ITEMS = os.path.normpath(os.path.join(HERE, '..'))
HINTS = os.path.normpath(os.path.join(HERE, '..', '..', 'hint_images'))

# What each item is, for the comment line of its files.
ABOUT = {
    's02_altar_key': 'the small brass altar key on its knotted red silk cord',
    's01_p03_citie_tuoluo_tuoluo': "Mei's wooden spinning top, red and gold rings, a magnet tip",
    's01_p03_match': 'the red box of matches with a gold firecracker',
    's02_p01_pig': 'the Pig tile: bronze plaque, a round pig in relief',
    's02_p02_kettle': "the keeper's dented tin kettle, steaming",
    's01_p01_key': 'the long iron storeroom key with a red tassel',
    's04_p06_bianzi_bianzi': 'the top whip: bamboo handle, braided cotton cord',
    's01_p03_citie_tuoluo_tuoluo2': 'the top with the whip cord wound round it',
    's00_p02_key': 'the heavy black iron bell-tower key, its bow a bell',
    's03_p06_dragon': 'the Dragon tile: bronze plaque, a coiled dragon in relief',
    's01_p02_handle': 'the wooden winch handle with its iron square socket',
    's01_p06_key': 'the stubby bronze gate-bar key, its bow a coin',
    's01_p04_rat': 'the Rat tile: bronze plaque, a rat holding a grain',
    's02_p02_dumpling': 'a hot pleated dumpling on a blue-and-white saucer',
    's02_dog': 'the Dog tile: bronze plaque, a sitting dog, on a red cord',
    's04_firecracker': 'a string of red firecrackers, gold paper end, fuse at the bottom',
}


def item_bar(name):
    w, h, draw = objects.OBJECTS[name]
    # square things (the tiles, the kettle) fill 41 px so their rounded corners stay inside the disc
    s = 41.0 / w if w == h else min(50.0 / max(w, h), 56.0 / math.hypot(w, h))
    p = Pen(s, small=True)
    body = draw(p)
    tx, ty = 32 - w * s / 2, 32 - h * s / 2
    out = ('<circle cx="32" cy="32" r="30" fill="%s"/><circle cx="32" cy="32" r="29" fill="none" stroke="%s" stroke-width="2"/>'
           '<g transform="translate(%s %s) scale(%s)">%s</g>' % (PAPER, INK, f(tx), f(ty), f(s), body))
    return svg(64, 64, out, 'item %s_i.png: %s, on the bar disc' % (name, ABOUT[name]), p.defs_svg())


def preview_size(name):
    w, h, _ = objects.OBJECTS[name]
    if w >= h:
        return 400, int(round(400 * h / w))
    return int(round(400 * w / h)), 400


def item_preview(name):
    w, h, draw = objects.OBJECTS[name]
    pw, ph = preview_size(name)
    s = min((pw - 40) / w, (ph - 40) / h) if min(pw, ph) < 300 else 320.0 / max(w, h)
    p = Pen(s)
    body = draw(p)
    tx, ty = pw / 2 - w * s / 2, ph / 2 - h * s / 2
    sh_w = w * s * 0.42
    defs = p.defs_svg().replace('<defs>', '<defs><filter id="soft" x="-30%" y="-80%" width="160%" height="260%">'
                                '<feGaussianBlur stdDeviation="5"/></filter>') if p.defs else \
        '<defs><filter id="soft" x="-30%" y="-80%" width="160%" height="260%"><feGaussianBlur stdDeviation="5"/></filter></defs>'
    out = ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="0.25" filter="url(#soft)"/>'
           '<g transform="translate(%s %s) scale(%s)">%s</g>' %
           (f(pw / 2 + 4), f(ty + h * s - min(8, ph * 0.03)), f(sh_w), f(min(14, ph * 0.05)), INK, f(tx), f(ty), f(s), body))
    return svg(pw, ph, out, 'preview %s_p.png: %s (also its pick-up picture)' % (name, ABOUT[name]), defs)


def write(path, text):
    with open(path, 'w') as fh:
        fh.write(text)


def main(which):
    if which in ('all', 'items'):
        for name in objects.OBJECTS:
            write(os.path.join(ITEMS, name + '_i.svg'), item_bar(name))
            write(os.path.join(ITEMS, name + '_p.svg'), item_preview(name))
        for fname, text in locks.pictures():
            write(os.path.join(ITEMS, fname), text)
    if which in ('all', 'hints'):
        # the answer pictures number their clip ids from 1 whatever ran before, so that rewriting
        # everything writes the same files as rewriting only them
        kit._COUNTER[0] = 0
        os.makedirs(HINTS, exist_ok=True)
        for n, text in hints.pictures():
            write(os.path.join(HINTS, 'a_h%d.svg' % n), text)


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else 'all')
