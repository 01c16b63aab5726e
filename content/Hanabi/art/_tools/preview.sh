#!/bin/sh
# Render art/bg/NAME.svg files to /tmp/Hanabi-NAME.png for a look.
cd "$(dirname "$0")/../bg" || exit 1
for n in "$@"; do
  w=$(sed -n 's/.*<svg[^>]* width="\([0-9]*\)".*/\1/p' "$n.svg" | head -1)
  h=$(sed -n 's/.*<svg[^>]* height="\([0-9]*\)".*/\1/p' "$n.svg" | head -1)
  rsvg-convert -w "$w" -h "$h" "$n.svg" -o "/tmp/Hanabi-$n.png" || echo "FAILED $n"
done
