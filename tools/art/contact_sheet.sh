#!/bin/sh
# Puts pictures side by side, to be looked at together. Needs rsvg-convert and montage.
# Usage: [SIZE=160] [COLUMNS=10] [BACKGROUND=colour] contact_sheet.sh OUT.png PICTURE.svg...
set -eu
out=$1
shift
size=${SIZE:-160}
work=$(mktemp -d)
trap 'rm -r "$work"' EXIT
index=1000
for picture; do
    index=$((index + 1))
    rsvg-convert --keep-aspect-ratio -w "$size" -h "$size" "$picture" -o "$work/$index.png"
done
montage "$work"/*.png -background "${BACKGROUND:-#8B93A6}" -tile "${COLUMNS:-10}x" -geometry +5+5 "$out"
