"""The preview compositor: a background with its overlay pieces at their design boxes, as one PNG, for
checking that the pieces line up (rsvg-convert renders the SVGs).

    preview.py OUT.png BG.svg [PIECE.svg CX CY W H]...

CLOSEUP=1 in the environment when the background is a 660x820 close-up (shown at x 45..705, y 200..1020 of
the design space); the rest of the screen is then a dark grey.
"""
import os
import subprocess
import sys
import tempfile

from .crops import CLOSEUP, box


def _png(svg, w, h, tmp):
    p = os.path.join(tmp, '%d_%s.png' % (len(os.listdir(tmp)), os.path.basename(svg)))
    subprocess.check_call(['rsvg-convert', '-w', str(int(w)), '-h', str(int(h)), svg, '-o', p])
    return p


def compose(out, bg, pieces, closeup=False):
    """Writes `out`: `bg` full screen (or where a close-up is shown) and each (svg, cx, cy, w, h) piece."""
    bx, by, bw, bh = CLOSEUP if closeup else (0, 0, 750, 1334)
    with tempfile.TemporaryDirectory() as tmp:
        parts = ['<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="750" height="1334">',
                 '<rect width="750" height="1334" fill="#333"/>']
        parts.append('<image x="%d" y="%d" width="%d" height="%d" xlink:href="%s"/>' % (bx, by, bw, bh, _png(bg, bw, bh, tmp)))
        for svg, cx, cy, w, h in pieces:
            x, y, w, h = box(cx, cy, w, h)
            parts.append('<image x="%g" y="%g" width="%g" height="%g" xlink:href="%s" preserveAspectRatio="none"/>'
                         % (x, y, w, h, _png(svg, w, h, tmp)))
        parts.append('</svg>')
        sheet = os.path.join(tmp, 'sheet.svg')
        with open(sheet, 'w') as fh:
            fh.write('\n'.join(parts))
        subprocess.check_call(['rsvg-convert', '-w', '750', '-h', '1334', sheet, '-o', out])


def main(argv):
    if len(argv) < 2 or (len(argv) - 2) % 5:
        sys.exit(__doc__.strip())
    rest = argv[2:]
    pieces = [(rest[i], *map(float, rest[i + 1:i + 5])) for i in range(0, len(rest), 5)]
    compose(argv[0], argv[1], pieces, os.environ.get('CLOSEUP') == '1')
