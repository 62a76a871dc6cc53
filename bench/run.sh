#!/usr/bin/env bash
# Talvira against a bare Qt floor program, side by side under one Xvfb:
# start-up to a visible window, resident memory after start, CPU time while
# idle; then the cost of one refresh. Prints medians and ratios.
#   RUNS (default 5): starts of each program, alternating
#   IDLE (default 60): seconds of idle ticking measured per start
#   SETTLE (default 3): seconds after start before memory is read
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-5} idle=${IDLE:-60} settle=${SETTLE:-3}
build=$root/build-bench
if [ -z "${TALVIRA_XVFB:-}" ]; then
  "$root/scripts/install-deps.sh"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$build" -j"$(nproc)" --target talvira talvira-floor talvira-refresh-bench >/dev/null
  cc -O2 -o "$build/launch" "$root/bench/launch.c" -lX11
  TALVIRA_XVFB=1 SCREEN=1024x768x24 exec "$root/scripts/with-xvfb.sh" "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb

results=$(mktemp)
for i in $(seq 1 "$runs"); do
  for prog in floor talvira; do
    bin=$build/talvira-floor
    [ $prog = talvira ] && bin=$build/talvira
    echo "$prog $("$build/launch" "$settle" "$idle" -- "$bin" 2>/dev/null)" >>"$results"
  done
done

echo "$runs starts each, alternating; idle CPU over ${idle}s, memory ${settle}s after start"
python3 - "$results" <<'PY'
import statistics, sys
rows = {}
for line in open(sys.argv[1]):
    prog, start, rss, cpu = line.split()
    rows.setdefault(prog, []).append((float(start), int(rss), float(cpu)))
med = {p: [statistics.median(x[i] for x in v) for i in range(3)] for p, v in rows.items()}
names = ["start-up to visible window (ms)", "resident memory (KiB)", "idle CPU time (ms)"]
targets = [1.10, 1.10, 1.0]
print(f"{'':34}{'floor':>10}{'talvira':>10}{'ratio':>8}{'target':>8}")
for i, n in enumerate(names):
    f, t = med["floor"][i], med["talvira"][i]
    ratio = t / f if f else float("inf")
    verdict = "ok" if ratio <= targets[i] else "OVER"
    print(f"{n:34}{f:10.1f}{t:10.1f}{ratio:8.2f}{'<= ' + str(targets[i]):>8}  {verdict}")
PY
rm -f "$results"
QT_QPA_PLATFORM=offscreen "$build/talvira-refresh-bench" 2>/dev/null
