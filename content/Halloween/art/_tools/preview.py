"""preview.py OUT.png BG.svg [PIECE.svg CX CY W H]... : a background with pieces at their design boxes, for checking.
Set CLOSEUP=1 when the background is a 660x820 close-up (shown at x 45..705, y 200..1020)."""
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', '_tools'))  # artkit
from artkit.preview import main

main(sys.argv[1:])
