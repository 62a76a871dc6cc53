#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# Runs a command with DISPLAY set to an Xvfb of its own, on a display number
# that Xvfb picks itself and reports once it accepts clients (-displayfd),
# and stops that server when the command ends. Returns the command's status.
#   SCREEN (default 1280x1024x24): the screen's size and depth
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGS…]" >&2; exit 2; }
tmp=$(mktemp -d)
mkfifo "$tmp/display"
Xvfb -displayfd 3 -screen 0 "${SCREEN:-1280x1024x24}" -nolisten tcp 3>"$tmp/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; wait $xvfb 2>/dev/null || true; rm -rf "$tmp"' EXIT
if ! read -r -t 20 number <"$tmp/display"; then
  echo "with-xvfb: Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=:$number
status=0
"$@" || status=$?
exit $status
