"""Writes every art/bg/*.svg of NewYear2019.  Run: python3 gen.py [module...] (from this directory)."""
import importlib
import sys

MODS = ['room_s00', 'room_s01', 'room_s02', 'room_s03', 'room_s04', 'gate', 'closeups_hall', 'closeups_other', 'ending']
only = sys.argv[1:]
for name in MODS:
    if only and name not in only:
        continue
    try:
        m = importlib.import_module(name)
    except ModuleNotFoundError as e:
        if e.name == name:
            continue
        raise
    m.gen()
