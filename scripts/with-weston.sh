#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# Runs a command with WAYLAND_DISPLAY set to a headless weston of its own,
# with its own runtime folder and socket, and stops weston when the command
# ends. Returns the command's status.
#   SCREEN (default 1280x1024): the output's size
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGS…]" >&2; exit 2; }
tmp=$(mktemp -d)
chmod 700 "$tmp"
socket=talvira-$$
size=${SCREEN:-1280x1024}
size=${size%x*x*}
XDG_RUNTIME_DIR=$tmp weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
  --width="${size%x*}" --height="${size#*x}" >"$tmp/weston.log" 2>&1 &
weston=$!
trap 'kill $weston 2>/dev/null || true; wait $weston 2>/dev/null || true; rm -rf "$tmp"' EXIT
# weston makes its socket once it accepts clients.
for _ in $(seq 200); do
  [ -S "$tmp/$socket" ] && break
  kill -0 $weston 2>/dev/null || break
  sleep 0.05
done
if [ ! -S "$tmp/$socket" ]; then
  echo "with-weston: weston did not start" >&2
  cat "$tmp/weston.log" >&2
  exit 1
fi
export XDG_RUNTIME_DIR=$tmp WAYLAND_DISPLAY=$socket
status=0
"$@" || status=$?
exit $status
