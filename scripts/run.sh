#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
# Without a display, it starts one on Xvfb (:99) for the program's lifetime.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" = "" ]; then
  echo "No display: starting Xvfb on :99 (see the window with: DISPLAY=:99 import -window root shot.png)"
  Xvfb :99 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null || true' EXIT
  export DISPLAY=:99
  sleep 1
fi
"$root/build/talvira"
