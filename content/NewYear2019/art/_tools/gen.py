"""Writes every art/bg/*.svg of NewYear2019.  Run: python3 gen.py [module...] (from this directory)."""
import os
import sys
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', '..', '_tools'))  # the shared kit, artkit
from artkit.run import run_modules
run_modules(HERE, ['room_s00', 'room_s01', 'room_s02', 'room_s03', 'room_s04', 'gate', 'closeups_hall', 'closeups_other',
                   'ending'], sys.argv[1:])
