#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# The Windows build under Wine against the bare Qt window (bench/floor.cpp:
# a date input, fifteen fields, a status bar, a one-second timer) built with
# the same Qt for Windows, side by side under one Xvfb and one running Wine
# server: milliseconds from start to the map of the window, and CPU time
# while idle. Prints medians and ratios. Needs scripts/windows.sh first.
#   RUNS (default 5): starts of each program, alternating
#   IDLE (default 30): seconds of idle ticking measured per start
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-5} idle=${IDLE:-30}
# The Windows build is Debian 13's: on Debian 12 this runs in its chroot.
if [ "$(cut -d. -f1 /etc/debian_version)" = 12 ]; then
  exec bash "$root/scripts/in-chroot.sh" trixie env RUNS="$runs" IDLE="$idle" bash /src/bench/windows.sh "$@"
fi
build=$root/build-windows
if [ -z "${TALVIRA_XVFB:-}" ]; then
  [ -e "$build/CMakeCache.txt" ] || { echo "bench/windows.sh: run bash scripts/windows.sh first" >&2; exit 1; }
  cmake --build "$build" --target talvira talvira-floor >/dev/null
  mkdir -p "$root/build-bench"
  cc -O2 -o "$root/build-bench/launch" "$root/bench/launch.c" -lX11
  TALVIRA_XVFB=1 SCREEN=1024x768x24 exec "$root/scripts/with-xvfb.sh" "$0" "$@"
fi
# shellcheck source=../scripts/wine-env.sh
. "$root/scripts/wine-env.sh"
export LANG=fr_FR.UTF-8
wineserver -k 2>/dev/null || true
wineserver -p
trap 'wineserver -k 2>/dev/null || true' EXIT
# A first start of each, not counted: Wine's own first start in a server.
for prog in "$build/bench/talvira-floor.exe" "$build/talvira.exe"; do
  "$root/build-bench/launch" 1 1 -- wine "$prog" >/dev/null 2>&1 || true
done
results=$(mktemp)
for _ in $(seq 1 "$runs"); do
  for prog in floor talvira; do
    exe=$build/talvira.exe
    [ $prog = floor ] && exe=$build/bench/talvira-floor.exe
    echo "$prog $("$root/build-bench/launch" 3 "$idle" -- wine "$exe" 2>/dev/null)" >>"$results"
  done
done
echo "$runs starts each under Wine, alternating; idle CPU over ${idle}s"
python3 - "$results" <<'PY'
import statistics, sys
rows = {}
for line in open(sys.argv[1]):
    prog, start, rss, cpu = line.split()
    rows.setdefault(prog, []).append((float(start), float(cpu)))
med = {p: [statistics.median(x[i] for x in v) for i in range(2)] for p, v in rows.items()}
print(f"{'':34}{'floor':>10}{'talvira':>10}{'ratio':>8}{'target':>8}")
for i, name in enumerate(["start-up to visible window (ms)", "idle CPU time (ms)"]):
    f, t = med["floor"][i], med["talvira"][i]
    print(f"{name:34}{f:10.1f}{t:10.1f}{t / f if f else float('inf'):8.2f}{'<= 1.2':>8}")
for p, v in sorted(rows.items()):
    print(p, "starts (ms):", " ".join(f"{x[0]:.0f}" for x in v), "idle CPU (ms):", " ".join(f"{x[1]:.0f}" for x in v))
PY
rm -f "$results"
