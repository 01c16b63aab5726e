"""Writes Hanabi's item, lock, mini-game and answer pictures.

    python3 gen.py              # everything
    python3 gen.py minigames    # one module: minigames, items, locks, hints
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', '..', '..', '_tools'))  # the shared kit, artkit
from artkit.run import run_modules

if __name__ == '__main__':
    run_modules(HERE, ['minigames', 'items', 'locks', 'hints'], sys.argv[1:], entry='run')
