"""sheet.py OUTDIR: every room and close-up composed with its overlay pieces at their design boxes, in the
first and the solved state, for a look at the whole episode at once (contact sheets in OUTDIR)."""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
BG, IT = os.path.join(HERE, '..', 'bg'), os.path.join(HERE, '..', 'items')
out = sys.argv[1] if len(sys.argv) > 1 else '/tmp'
sub = lambda k: ('%s/s00_p01_subject_%d.svg' % (IT, k))

# (name, background, close-up?, [(piece, cx, cy, w, h)...])
STATES = [
    ('s00', 's00', 0, [('s00_cupboard_door', 80, 640, 140, 300), ('s00_pointer', 330, 872, 220, 24), ('s00_folder', 560, 300, 170, 110)]),
    ('s00 open', 's00', 0, [('s00_paper', 80, 600, 70, 170), ('s00_doorway', 665, 620, 150, 400)]),
    ('s00_p01', 's00_p01', 1, [('drawer_front', 375, 540, 520, 220)] + [(sub(k), x, 560, 110, 110) for k, x in ((0, 195), (0, 315), (0, 435), (0, 555))]),
    ('s00_p01 open', 's00_p01', 1, [('s00_p01_key', 375, 500, 120, 60)]),
    ('s00_p02', 's00_p02', 1, [('s00_p02_key_tip', 375, 640, 60, 90), ('s00_p02_paper', 375, 255, 440, 80)]),
    ('s00_p02 key', 's00_p02', 1, [('s00_p02_paper_key', 375, 330, 440, 200)]),
    ('maths', 's00_p03_zuoyeOK_1_use', 1, []),
    ('science', 's00_p03_zuoyeOK_2_use', 1, []),
    ('s01', 's01', 0, []),
    ('s01 open', 's01', 0, [('s01_lab_open', 100, 620, 170, 420), ('s01_garden_open', 390, 760, 150, 260), ('s01_staff_open', 520, 720, 90, 280)]),
    ('s01_p01', 's01_p01', 1, [('s01_p01_door', 375, 600, 420, 700)]),
    ('s01_p01 open', 's01_p01', 1, [('s01_p01_coin', 375, 430, 80, 80)]),
    ('s01_p02 bottle', 's01_p02', 1, [('s01_p02_bottle', 330, 330, 90, 150)]),
    ('s01_p02 torch', 's01_p02', 1, [('s01_p02_torch', 330, 320, 130, 80)]),
    ('s03', 's03', 0, []),
    ('s03 lit', 's03', 0, [('flame', 520, 545, 50, 80), ('s03_card_digits', 520, 640, 180, 100)]),
    ('s03_p05', 's03_p05', 1, [('drawer_front', 375, 540, 520, 220)]),
    ('s03_p05 open', 's03_p05', 1, [('s03_p05_lighter', 300, 500, 80, 120), ('s03_p05_phone', 460, 500, 100, 160)]),
    ('zippo', 's03_p05_zippo_use', 1, [('flame', 400, 880, 70, 120)]),
    ('s03_p04', 's03_p04', 1, [('keybox_door', 375, 600, 420, 560)]),
    ('s03_p04 open', 's03_p04', 1, [('s03_p04_key', 375, 640, 80, 160)]),
    ('s02', 's02', 0, [('s02_ivy', 420, 860, 340, 320), ('s02_water', 630, 645, 150, 70), ('s02_cup', 650, 380, 90, 60)]),
    ('s02 open', 's02', 0, [('s02_staff_key', 630, 645, 80, 50), ('s02_gate_open', 420, 860, 320, 300)]),
    ('s02_p04', 's02_p04', 1, [('s02_p04_door', 375, 600, 500, 700)]),
    ('s02_p04 open', 's02_p04', 1, [('s02_p04_baton', 375, 450, 240, 50)]),
    ('s02_p05', 's02_p05', 1, [('s02_p05_pot1', 180, 480, 120, 170), ('s02_p05_pot3', 310, 480, 120, 170), ('s02_p05_pot0', 440, 480, 120, 170),
                               ('s02_p05_pot2', 570, 480, 120, 170), ('s02_p05_dark', 375, 450, 620, 460)]),
    ('s02_p05 done', 's02_p05', 1, [('s02_p05_done', 375, 480, 520, 180), ('s02_p05_shears', 375, 290, 200, 80)]),
    ('s02_p06', 's02_p06', 1, [('s02_p06_chain', 270, 600, 440, 380), ('s02_p06_padlock', 270, 520, 220, 240), ('s02_p06_box_door', 590, 640, 200, 480)]),
    ('s02_p06 on', 's02_p06', 1, [('s02_p06_chain', 270, 600, 440, 380), ('s02_p06_led', 545, 740, 40, 40), ('fun_board_gear', 590, 620, 140, 140)]),
    ('fun_board', 'fun_board', 1, [('fun_board_gear', x, 700, 140, 140) for x in (150, 300, 450, 600)]),
    ('s04', 's04', 0, [('%s/s04_switch_0.svg' % IT, x, 660, 44, 90) for x in (35, 85, 135, 185)]),
    ('s04 done', 's04', 0, [('s04_switches_done', 110, 660, 200, 160), ('s04_note', 470, 380, 140, 100)]),
    ('s04_p02', 's04_p02', 1, [('s04_p02_tin', 375, 600, 360, 260)] + [('%s/s04_p02_tea_0.svg' % IT, x, 600, 96, 96) for x in (265, 375, 485)]),
    ('s04_p02 open', 's04_p02', 1, [('s04_p02_opener', 375, 560, 150, 60)]),
    ('s04_p03', 's04_p03', 1, [('keybox_door', 375, 600, 420, 560)]),
    ('s04_p03 open', 's04_p03', 1, [('s04_p03_key', 375, 640, 80, 160)]),
    ('ending', 's02_garden_p03_over', 0, [('s02_over_teacher', 540, 640, 280, 520)]),
    ('UI_End', 'UI_End', 0, []),
]


def path(p):
    return p if p.endswith('.svg') else os.path.join(BG, p + '.svg')


pngs = []
for i, (label, bg, close, pieces) in enumerate(STATES):
    o = os.path.join(out, 'sheet_%02d.png' % i)
    args = ['python3', os.path.join(HERE, 'preview.py'), o, path(bg)]
    for p, cx, cy, w, h in pieces:
        args += [path(p), str(cx), str(cy), str(w), str(h)]
    subprocess.check_call(args, env=dict(os.environ, CLOSEUP='1' if close else '0'))
    pngs.append(o)
for k in range(0, len(pngs), 8):
    subprocess.check_call(['montage'] + pngs[k:k + 8] + ['-tile', '8x1', '-geometry', '375x667+4+4', os.path.join(out, 'School2019-sheet%d.png' % (k // 8))])
print('\n'.join(os.path.join(out, 'School2019-sheet%d.png' % (k // 8)) for k in range(0, len(pngs), 8)))
