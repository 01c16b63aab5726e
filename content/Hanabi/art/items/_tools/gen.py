"""Writes Hanabi's item, lock, mini-game and answer pictures.

    python3 gen.py              # everything
    python3 gen.py minigames    # one module: minigames, items, locks, hints
"""
import importlib
import sys

MODULES = ['minigames', 'items', 'locks', 'hints']

if __name__ == '__main__':
    for name in (sys.argv[1:] or MODULES):
        importlib.import_module(name).run()
