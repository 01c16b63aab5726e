"""preview.py OUT.png BG.svg [PIECE.svg CX CY W H]... : a background with pieces at their design boxes, for checking.
Set CLOSEUP=1 when the background is a 660x820 close-up (shown at x 45..705, y 200..1020)."""
import os
import subprocess
import sys
out, bg = sys.argv[1], sys.argv[2]
rest = sys.argv[3:]
close = os.environ.get('CLOSEUP') == '1'
tmpdir = os.path.dirname(os.path.abspath(out))


def png(svg):
    p = os.path.join(tmpdir, 'pv_' + os.path.basename(svg) + '.png')
    subprocess.check_call(['rsvg-convert', svg, '-o', p])
    return os.path.basename(p)

W, H = 750, 1334
parts = ['<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="750" height="1334">',
         '<rect width="750" height="1334" fill="#4a4a4a"/>']
if close:
    parts.append('<image x="45" y="314" width="660" height="820" xlink:href="%s"/>' % png(bg))
else:
    parts.append('<image x="0" y="0" width="750" height="1334" xlink:href="%s"/>' % png(bg))
for i in range(0, len(rest), 5):
    p, cx, cy, w, h = rest[i], *map(float, rest[i + 1:i + 5])
    parts.append('<image x="%s" y="%s" width="%s" height="%s" xlink:href="%s" preserveAspectRatio="none"/>' % (cx - w / 2, 1334 - cy - h / 2, w, h, png(p)))
parts.append('</svg>')
tmp = out + '.svg'
open(tmp, 'w').write(''.join(parts))
subprocess.check_call(['rsvg-convert', '-w', '750', '-h', '1334', tmp, '-o', out])
