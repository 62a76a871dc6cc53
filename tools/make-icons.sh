#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# Redraws the sign icons (16 and 32 px), the program icon's PNG sizes and the
# donation button from their sources. Needs imagemagick, librsvg2-bin and
# fonts-dejavu-core. The results are committed; the build does not run this.
set -euo pipefail
here=$(cd "$(dirname "$0")/../resources" && pwd)
font=$(fc-match -f '%{file}' 'DejaVu Sans')

# name, zodiac glyph, element colour (fire, earth, air, water in turn)
signs=(
  "Bélier ♈ #c8401e"   "Taureau ♉ #3a7a26"   "Gémeaux ♊ #7a4bb0"  "Cancer ♋ #1e63b8"
  "Lion ♌ #c8401e"     "Vierge ♍ #3a7a26"    "Balance ♎ #7a4bb0"  "Scorpion ♏ #1e63b8"
  "Sagittaire ♐ #c8401e" "Capricorne ♑ #3a7a26" "Verseau ♒ #7a4bb0" "Poissons ♓ #1e63b8"
)
for entry in "${signs[@]}"; do
  read -r name glyph colour <<<"$entry"
  for size in 16 32; do
    convert -size ${size}x${size} xc:none -font "$font" -fill "$colour" \
      -pointsize $((size * 15 / 16)) -gravity center -annotate +0+0 "$glyph" \
      -define png:color-type=6 "$here/signs/$size/$name.png"
  done
done

for size in 16 32 48 64 128 256; do
  mkdir -p "$here/icons/${size}x${size}"
  png=$here/icons/${size}x${size}/talvira.png
  rsvg-convert -w $size -h $size "$here/talvira.svg" -o "$png"
  # Recompressed, the same pixels: rsvg-convert's 64 px stream held bytes
  # that lintian read as a misspelt word in the program.
  convert "$png" -strip -define png:compression-level=9 -define png:color-type=6 "$png"
done

# Tool-bar buttons: information and back, at 24 px and 48 px for 200% screens.
mkdir -p "$here/toolbar"
for size in 24 48; do
  s=$((size / 24))
  convert -size ${size}x${size} xc:none -fill '#2a6fd6' -draw "circle $((12 * s)),$((12 * s)) $((12 * s)),$((1 * s))" \
    -font "$font" -fill white -pointsize $((16 * s)) -gravity center -annotate +0+1 'i' \
    -define png:color-type=6 "$here/toolbar/info-$size.png"
  convert -size ${size}x${size} xc:none -fill none -stroke '#2a6fd6' -strokewidth $((3 * s)) \
    -draw "polyline $((15 * s)),$((4 * s)) $((7 * s)),$((12 * s)) $((15 * s)),$((20 * s))" \
    -define png:color-type=6 "$here/toolbar/back-$size.png"
done

for scale in 1 2; do
  out="$here/donate.png"; [ $scale = 2 ] && out="$here/donate@2x.png"
  convert -size $((80 * scale))x$((31 * scale)) xc:none -fill '#ffc439' -stroke '#d69e1e' -strokewidth $scale \
    -draw "roundrectangle 0,0 $((80 * scale - 1)),$((31 * scale - 1)) $((14 * scale)),$((14 * scale))" \
    -font "$font" -fill '#1b2a4e' -stroke none -pointsize $((11 * scale)) -gravity center -annotate +0+0 'Faire un don' \
    -define png:color-type=6 "$out"
done

# The Windows program icon: the PNG sizes above, each stored whole as PNG
# in one .ico (read so by Windows Vista and later, and by Wine).
python3 - "$here/talvira.ico" "$here"/icons/{16x16,32x32,48x48,64x64,128x128,256x256}/talvira.png <<'PY'
import struct, sys
out, pngs = sys.argv[1], [open(p, 'rb').read() for p in sys.argv[2:]]
head = struct.pack('<HHH', 0, 1, len(pngs))
entries, offset = b'', 6 + 16 * len(pngs)
for png in pngs:
    width, height = struct.unpack('>II', png[16:24])
    entries += struct.pack('<BBBBHHII', width % 256, height % 256, 0, 0, 1, 32, len(png), offset)
    offset += len(png)
open(out, 'wb').write(head + entries + b''.join(pngs))
PY
