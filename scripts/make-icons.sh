#!/usr/bin/env bash
# Renders the program's icon (packaging/icons/app.svg) to the PNG sizes the hicolor theme and the
# window icon use. The PNGs are committed, so building needs no SVG renderer: run this after
# changing the drawing and commit what it writes. Needs rsvg-convert (scripts/install-deps.sh).
set -euo pipefail
cd "$(dirname "$0")/../packaging/icons"
command -v rsvg-convert >/dev/null || { echo "make-icons: rsvg-convert is missing; run scripts/install-deps.sh" >&2; exit 1; }
for size in 16 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" --format png app.svg --output "${size}x${size}.png"
done
echo "make-icons: wrote $(ls ./*x*.png | wc -l) PNGs in packaging/icons"
