"""Writes School2019's art/bg/*.svg.  Run: python3 gen.py [module...] (from this directory)."""
import os
import sys
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', '..', '_tools'))  # the shared kit, artkit
from artkit.run import run_modules
import kit
kit.FILES.out = os.path.join(HERE, '..', 'bg')
run_modules(HERE, ['s00', 's01', 's02', 's03', 's04', 'ending'], sys.argv[1:])
