"""The run-and-write loop of every gen.py: which parts to redraw, and writing what they draw."""
import importlib
import os
import sys


def write(path, text):
    with open(path, 'w') as fh:
        fh.write(text)


def write_all(folder, pictures):
    """Writes (file name, text) pairs into `folder` (made if it is not there yet)."""
    os.makedirs(folder, exist_ok=True)
    for name, text in pictures:
        write(os.path.join(folder, name), text)


def item_folders(gen_file):
    """The folders an art/items/_tools/gen.py writes: art/items/ and art/hint_images/."""
    here = os.path.dirname(os.path.abspath(gen_file))
    return os.path.normpath(os.path.join(here, '..')), os.path.normpath(os.path.join(here, '..', '..', 'hint_images'))


def write_items(folder, names, bar, preview, previews=None, more=None):
    """Writes each item's bar picture NAME_i.svg and its preview NAME_p.svg (only for the names in
    `previews` when that is given: an item shown by a pop-up has no preview), then the (file name, text)
    pairs `more()` gives (the lock pictures, which live with the items in the atlas). `more` is called only
    after the items are drawn: prints that number ids across a run keep their order."""
    for name in names:
        write(os.path.join(folder, name + '_i.svg'), bar(name))
        if previews is None or name in previews:
            write(os.path.join(folder, name + '_p.svg'), preview(name))
    if more:
        write_all(folder, more())


def run_modules(here, modules, argv, entry='gen'):
    """Calls `entry` of each drawing module of `modules` (in that order) that is named in `argv`, or of all
    of them when argv is empty. A listed module whose file is not (yet) in `here` is passed over."""
    unknown = [a for a in argv if a not in modules]
    if unknown:
        sys.exit('gen.py: no drawing module %s here; the modules are: %s' % (', '.join(unknown), ' '.join(modules)))
    for name in modules:
        if (not argv or name in argv) and os.path.exists(os.path.join(here, name + '.py')):
            getattr(importlib.import_module(name), entry)()


def run_parts(parts, argv):
    """Runs the part named by argv[0] of `parts` (a dict of name to function), or all of them in order."""
    which = argv[0] if argv else 'all'
    if which != 'all' and which not in parts:
        sys.exit('gen.py: no part %r; say one of: all %s' % (which, ' '.join(parts)))
    for name, fn in parts.items():
        if which in ('all', name):
            fn()
