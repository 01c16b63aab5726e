"""Writes every art/bg/*.svg of Hanabi.  Run: python3 gen.py [MODULE...] (from this directory)."""
import os
import sys
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', '..', '_tools'))  # the shared kit, artkit
from artkit.run import run_modules
run_modules(HERE, ['room_s00', 'room_s03', 'room_s04', 'room_s06', 'room_s08_s09', 'room_s12_s18', 'room_s21', 'closeups_a',
                   'closeups_b'], sys.argv[1:])
