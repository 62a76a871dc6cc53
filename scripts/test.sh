#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# Installs what is missing, builds, and runs every test headless: first the
# normal build (warnings are errors), then the tests again built with
# AddressSanitizer (leak checking on) and UndefinedBehaviorSanitizer, where
# any report fails; last, each fuzzer for 20 s over its corpus.
#   --quick: the normal build's tests only, for day-to-day work.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
quick=false
[ "${1:-}" = --quick ] && quick=true

# One closing line over everything that ran: each CTest test of both builds
# and each fuzzer counts once; a step that stops before its tests (a failed
# install or build) counts as one failure.
passed=0 failed=0
finish() {
  [ "$1" -ne 0 ] && [ "$failed" -eq 0 ] && failed=1
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ] || exit 1
}
# Adds the counts of a run's closing line ("N% tests passed, F tests failed
# out of T" for CTest, "fuzzers: P passed, F failed"); none is one failure.
count() {
  local line
  if line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$1" | tail -n 1); then
    local f t
    f=$(sed -E 's/.* ([0-9]+) tests? failed out of.*/\1/' <<<"$line")
    t=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
    passed=$((passed + t - f)) failed=$((failed + f))
  elif line=$(grep -E '^fuzzers: [0-9]+ passed, [0-9]+ failed$' "$1" | tail -n 1); then
    read -r _ p _ f _ <<<"$line"
    passed=$((passed + p)) failed=$((failed + f))
  else
    failed=$((failed + 1))
  fi
}
log=$(mktemp)
trap 'status=$?; rm -f "$log"; finish $status' EXIT

"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build" -DTALVIRA_WERROR=ON
export QT_QPA_PLATFORM=offscreen
(cd "$root/build" && ctest --output-on-failure -j"$(nproc)") 2>&1 | tee "$log" || true
count "$log"
$quick && exit 0

"$root/scripts/build.sh" "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DTALVIRA_SANITIZE=ON -DTALVIRA_WERROR=ON
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
(cd "$root/build-asan" && ctest --output-on-failure -j"$(nproc)" -LE packaging) 2>&1 | tee "$log" || true
count "$log"

"$root/scripts/fuzz.sh" 20 2>&1 | tee "$log" || true
count "$log"
