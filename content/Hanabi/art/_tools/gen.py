"""Writes every art/bg/*.svg of Hanabi.  Run: python3 gen.py [MODULE...] (from this directory)."""
import sys
import room_s00, room_s03, room_s04, room_s06, room_s08_s09, room_s12_s18, room_s21, closeups_a, closeups_b

mods = [room_s00, room_s03, room_s04, room_s06, room_s08_s09, room_s12_s18, room_s21, closeups_a, closeups_b]
only = sys.argv[1:]
for m in mods:
    if not only or m.__name__ in only:
        m.gen()
