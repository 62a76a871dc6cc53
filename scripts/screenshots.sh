#!/usr/bin/env bash
# Remakes the README's screenshots from the real windows under Xvfb:
# both layouts, the About tab and box, a dark palette and 200% scale.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
cmake --build "$root/build" --target talvira-screenshots >/dev/null
out=${1:-$root/docs/screenshots}
mkdir -p "$out"
display=:$((100 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
# Qt reads the locale name from the environment even where glibc lacks it.
export DISPLAY=$display QT_QPA_PLATFORM=xcb LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8
"$root/build/talvira-screenshots" "$out"
"$root/build/talvira-screenshots" "$out" -dark --dark
QT_SCALE_FACTOR=2 "$root/build/talvira-screenshots" "$out" -200
echo "Screenshots in $out"
