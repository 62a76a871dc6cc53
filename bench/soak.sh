#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# Runs the real program under Xvfb for ten minutes (DURATION seconds) and
# prints its resident memory and open file descriptors every INTERVAL
# seconds, then the growth from the first sample to the last.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
duration=${DURATION:-600} interval=${INTERVAL:-30}
if [ -z "${TALVIRA_XVFB:-}" ]; then
  "$root/scripts/install-deps.sh" --test
  "$root/scripts/build.sh" >/dev/null
  TALVIRA_XVFB=1 SCREEN=1024x768x24 exec "$root/scripts/with-xvfb.sh" "$0" "$@"
fi
"$root/build/talvira" 2>/dev/null &
app=$!
trap 'kill $app 2>/dev/null || true' EXIT
sleep 3 # let start-up settle before the first sample
first_rss="" first_fd=""
printf '%8s %10s %5s\n' "seconds" "RSS (KiB)" "fds"
for ((t = 0; t <= duration; t += interval)); do
  rss=$(awk '/^VmRSS/ {print $2}' /proc/$app/status)
  fds=$(find "/proc/$app/fd" -mindepth 1 -maxdepth 1 | wc -l)
  printf '%8d %10d %5d\n' "$t" "$rss" "$fds"
  [ -n "$first_rss" ] || { first_rss=$rss; first_fd=$fds; }
  [ "$t" -lt "$duration" ] && sleep "$interval"
done
echo "growth over ${duration}s: RSS $((rss - first_rss)) KiB, file descriptors $((fds - first_fd))"
