"""Writes every art/bg/*.svg of Summer.  Run: python3 gen.py [module...] (from this directory)."""
import importlib
import os
import sys
import riso
HERE = os.path.dirname(os.path.abspath(__file__))
riso.OUT = os.path.join(HERE, '..', 'bg')
sys.path.insert(0, HERE)
MODS = ['room_s00', 'room_s01', 'room_s02', 'room_s03', 'closeups_s00', 'closeups_s01', 'closeups_s02',
        'closeups_s03', 'ending']
only = sys.argv[1:]
for name in MODS:
    if (not only or name in only) and os.path.exists(os.path.join(HERE, name + '.py')):
        importlib.import_module(name).gen()
