"""Writes every art/bg/*.svg of Summer.  Run: python3 gen.py [module...] (from this directory)."""
import os
import sys
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', '..', '_tools'))  # the shared kit, artkit
from artkit.run import run_modules
import riso
riso.FILES.out = os.path.join(HERE, '..', 'bg')
run_modules(HERE, ['room_s00', 'room_s01', 'room_s02', 'room_s03', 'closeups_s00', 'closeups_s01', 'closeups_s02',
                   'closeups_s03', 'ending'], sys.argv[1:])
