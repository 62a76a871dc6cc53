#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# Builds the libFuzzer targets with clang (build-fuzz/, under $TALVIRA_BUILDS
# where it is set) and runs each for
# SECONDS (default 60) over its seed corpus in tests/fuzz/corpus. New inputs
# go to build-fuzz/corpus; a crash leaves its input in build-fuzz/crashes and
# fails the run (add it to the seed corpus once mended).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
"$root/scripts/install-deps.sh" --test
build=${TALVIRA_BUILDS:-$root}/build-fuzz
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTALVIRA_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
targets=(fuzz_paste fuzz_statustext fuzz_reading)
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$root/tests/fuzz/lsan.supp
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
mkdir -p "$build/crashes"
# Anything libFuzzer writes without a prefix lands in the build folder too.
cd "$build"
passed=0 failed=0
for target in "${targets[@]}"; do
  mkdir -p "$build/corpus/$target"
  rm -f "$build/crashes/$target-"*
  echo "== $target, $seconds s"
  "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$build/crashes/$target-" "$build/corpus/$target" "$root/tests/fuzz/corpus/$target" \
    2>&1 | grep -E '^(==|#[0-9]+ +DONE|stat::number_of_executed_units|stat::peak_rss|SUMMARY|ERROR|.*(ours|expected|abort))' || true
  # libFuzzer's own status is lost in the pipe: a crash leaves a file.
  if compgen -G "$build/crashes/$target-*" >/dev/null; then
    echo "$target: crash, input in $build/crashes" >&2
    failed=$((failed + 1))
  else
    passed=$((passed + 1))
  fi
done
echo "fuzzers: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
