"""Composes a background and its pieces into one PNG for checking:
preview.py OUT.png BG.svg [PIECE.svg CX CY W H]...   (design boxes; CLOSEUP=1 for a close-up background)"""
import os, subprocess, sys
out, bg = sys.argv[1], sys.argv[2]
rest = sys.argv[3:]
parts = ['<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="750" height="1334">']
def png(svg, w, h):
    p = '/tmp/NewYear2019-pv_%s.png' % os.path.basename(svg)[:-4]
    subprocess.check_call(['rsvg-convert', '-w', str(w), '-h', str(h), svg, '-o', p])
    return p
closeup = bool(os.environ.get('CLOSEUP'))
bw, bh, bx, by = (660, 820, 45, 314) if closeup else (750, 1334, 0, 0)
if closeup:
    parts.append('<rect width="750" height="1334" fill="#333"/>')
parts.append('<image x="%d" y="%d" width="%d" height="%d" xlink:href="%s"/>' % (bx, by, bw, bh, png(bg, bw, bh)))
for i in range(0, len(rest), 5):
    s, cx, cy, w, h = rest[i], float(rest[i+1]), float(rest[i+2]), int(rest[i+3]), int(rest[i+4])
    parts.append('<image x="%g" y="%g" width="%d" height="%d" xlink:href="%s"/>' % (cx - w/2, 1334 - cy - h/2, w, h, png(s, w, h)))
parts.append('</svg>')
open('/tmp/NewYear2019-pv.svg', 'w').write('\n'.join(parts))
subprocess.check_call(['rsvg-convert', '/tmp/NewYear2019-pv.svg', '-o', out])
