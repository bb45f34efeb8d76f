#!/usr/bin/env bash
# Renders the toolbar and application icons from their SVG drawings into the
# PNG files the program ships (Qt reads PNG without any extra module), and
# the application icon in the sizes desktops look for.
# Needs rsvg-convert (Debian: librsvg2-bin). Run after changing a drawing.
set -euo pipefail
cd "$(dirname "$0")/../src/ui/icons"
for svg in svg/*.svg; do
    name=$(basename "$svg" .svg)
    rsvg-convert -w 24 -h 24 "$svg" -o "$name.png"
    rsvg-convert -w 48 -h 48 "$svg" -o "$name@2x.png"
done
for size in 16 24 32 48 64 128 256; do
    rsvg-convert -w $size -h $size svg/qx2480.svg \
        -o "../../../packaging/icons/org.qx2480.Editor-$size.png"
done
