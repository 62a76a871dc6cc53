#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# Talvira against two floor programs side by side under one Xvfb: a bare Qt
# window (floor) and the window's own widget tree with no logic
# (floor-window). Start-up to a visible window, resident memory after start,
# CPU time while idle; the instructions from exec to the event loop
# (callgrind, which repeats exactly, unlike a time); then the cost of one
# refresh. Prints medians and ratios.
#   RUNS (default 5): starts of each program, alternating
#   IDLE (default 60): seconds of idle ticking measured per start
#   SETTLE (default 3): seconds after start before memory is read
#   BASE (a commit, optional): that commit's program is built too
#     (build-bench-base/) and measured in the same run, as "base"
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-5} idle=${IDLE:-60} settle=${SETTLE:-3}
build=$root/build-bench
base_build=$root/build-bench-base
if [ -z "${TALVIRA_XVFB:-}" ]; then
  "$root/scripts/install-deps.sh" --test
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$build" -j"$(nproc)" --target talvira talvira-floor talvira-floor-window \
    talvira-refresh-bench >/dev/null
  if [ -n "${BASE:-}" ]; then
    rm -rf "$base_build" && mkdir -p "$base_build"
    git -C "$root" archive "$BASE" | tar -x -C "$base_build" --one-top-level=src
    cmake -S "$base_build/src" -B "$base_build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$base_build" -j"$(nproc)" --target talvira talvira-refresh-bench >/dev/null
  fi
  # Without a font cache every Qt program spends billions of instructions
  # scanning fonts: the figures would measure fontconfig.
  fc-cache >/dev/null 2>&1 || true
  cc -O2 -o "$build/launch" "$root/bench/launch.c" -lX11
  TALVIRA_XVFB=1 SCREEN=1024x768x24 exec "$root/scripts/with-xvfb.sh" "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb
# All three programs in the same French locale, as the program's users run
# it (Qt reads the name even where glibc lacks the locale).
french=(env LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8)

binary() { case $1 in floor) echo "$build/bench/talvira-floor" ;; floor-window) echo "$build/bench/talvira-floor-window" ;;
                     base) echo "$base_build/talvira" ;; *) echo "$build/talvira" ;; esac; }
programs=(floor floor-window talvira)
[ -n "${BASE:-}" ] && programs+=(base)

# Instructions up to the event loop: callgrind dumps when exec is entered.
instructions() {
  local out
  out=$(mktemp -d)
  "${french[@]}" valgrind --tool=callgrind --dump-before='QCoreApplication::exec*' --callgrind-out-file="$out/cg" \
    "$(binary "$1")" >/dev/null 2>&1 &
  local pid=$!
  for _ in $(seq 600); do [ -s "$out/cg.1" ] && break; sleep 0.1; done
  sleep 0.5
  kill $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
  awk '/^(summary|totals):/ {print $2; exit}' "$out/cg.1"
  rm -rf "$out"
}
echo "instructions from exec to the event loop (callgrind):"
declare -A counted
for prog in "${programs[@]}"; do
  counted[$prog]=$(instructions "$prog")
  printf '  %-14s %14s\n' "$prog" "${counted[$prog]}"
done
python3 -c "import sys; f, w, t = map(int, sys.argv[1:4]); print(f'  talvira / floor-window: {t / w:.3f} (target <= 1.12); talvira / floor: {t / f:.3f}')
if len(sys.argv) > 4: print(f'  talvira / base: {t / int(sys.argv[4]):.4f}')" \
  "${counted[floor]}" "${counted[floor-window]}" "${counted[talvira]}" ${counted[base]:+"${counted[base]}"}

results=$(mktemp)
for _ in $(seq 1 "$runs"); do
  for prog in "${programs[@]}"; do
    echo "$prog $("${french[@]}" "$build/launch" "$settle" "$idle" -- "$(binary "$prog")" 2>/dev/null)" >>"$results"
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
print(f"{'':34}{'floor':>10}{'window':>10}{'talvira':>10}{'/floor':>8}{'/window':>8}{'target':>8}")
for i, n in enumerate(names):
    f, w, t = med["floor"][i], med["floor-window"][i], med["talvira"][i]
    ratio = t / f if f else float("inf")
    wratio = t / w if w else float("inf")
    print(f"{n:34}{f:10.1f}{w:10.1f}{t:10.1f}{ratio:8.2f}{wratio:8.2f}{'<= ' + str(targets[i]):>8}")
print("memory against floor-window: target <= 1.10")
if "base" in med:
    for i, n in enumerate(names):
        b, t = med["base"][i], med["talvira"][i]
        print(f"{n:34} base {b:10.1f}  talvira / base {t / b if b else float('inf'):6.3f}")
PY
rm -f "$results"
QT_QPA_PLATFORM=offscreen "${french[@]}" "$build/bench/talvira-refresh-bench" 2>/dev/null
if [ -n "${BASE:-}" ]; then
  echo "base ($BASE):"
  # Older commits built the benchmarks at the build folder's top.
  base_bench=$base_build/bench/talvira-refresh-bench
  [ -x "$base_bench" ] || base_bench=$base_build/talvira-refresh-bench
  QT_QPA_PLATFORM=offscreen "${french[@]}" "$base_bench" 2>/dev/null
fi
