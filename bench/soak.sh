#!/usr/bin/env bash
# Runs the real program under Xvfb for ten minutes (DURATION seconds) and
# prints its resident memory and open file descriptors every INTERVAL
# seconds, then the growth from the first sample to the last.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
duration=${DURATION:-600} interval=${INTERVAL:-30}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" >/dev/null
display=:$((300 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
DISPLAY=$display "$root/build/talvira" 2>/dev/null &
app=$!
trap 'kill $app $xvfb 2>/dev/null || true' EXIT
sleep 3
first_rss="" first_fd=""
printf '%8s %10s %5s\n' "seconds" "RSS (KiB)" "fds"
for ((t = 0; t <= duration; t += interval)); do
  rss=$(awk '/^VmRSS/ {print $2}' /proc/$app/status)
  fds=$(ls /proc/$app/fd | wc -l)
  printf '%8d %10d %5d\n' "$t" "$rss" "$fds"
  [ -n "$first_rss" ] || { first_rss=$rss; first_fd=$fds; }
  [ $t -lt $duration ] && sleep "$interval"
done
echo "growth over ${duration}s: RSS $((rss - first_rss)) KiB, file descriptors $((fds - first_fd))"
