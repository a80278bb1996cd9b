#!/usr/bin/env bash
# Renders the application icon's pixel sizes from its drawing (developers only; the
# PNGs are kept in the repository). Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../src/resources/desktop"
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "icons/${size}x${size}"
  rsvg-convert -w "$size" -h "$size" org.pellmora.Nivorel3.svg -o "icons/${size}x${size}/org.pellmora.Nivorel3.png"
done
