"""Writes every art/bg/*.svg of LoveStory.  Run: python3 gen.py [module...] (from this directory)."""
import os
import sys
import riso
riso.OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'bg')
import importlib
MODS = ['room_s00', 'room_s01', 'room_s02', 'room_s03', 'room_s04', 'closeups_s00', 'closeups_s01',
        'closeups_s02', 'closeups_s03', 'closeups_s04', 'notes', 'ending']
only = sys.argv[1:]
for name in MODS:
    if (not only or name in only) and os.path.exists(os.path.join(os.path.dirname(os.path.abspath(__file__)), name + '.py')):
        importlib.import_module(name).gen()
