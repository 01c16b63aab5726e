"""Writes every art/bg/*.svg of Halloween.  Run: python3 gen.py (from this directory)."""
import os
import sys
import paper
paper.OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'bg')
import room_s00, room_s01, room_s02, room_s03, room_s04, gate_scenes, closeups_a, closeups_b
mods = [room_s00, room_s01, room_s02, room_s03, room_s04, gate_scenes, closeups_a, closeups_b]
only = sys.argv[1:]
for m in mods:
    if not only or m.__name__ in only:
        m.gen()
