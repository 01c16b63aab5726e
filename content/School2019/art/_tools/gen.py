"""Writes School2019's art/bg/*.svg.  Run: python3 gen.py [module...] (from this directory)."""
import importlib
import os
import sys
import kit
HERE = os.path.dirname(os.path.abspath(__file__))
kit.OUT = os.path.join(HERE, '..', 'bg')
MODS = ['s00', 's01', 's02', 's03', 's04', 'ending']
for name in sys.argv[1:] or MODS:
    if os.path.exists(os.path.join(HERE, name + '.py')):
        importlib.import_module(name).gen()
