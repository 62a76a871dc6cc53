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

# One closing line over everything that ran (scripts/test-count.sh).
# shellcheck source=test-count.sh
. "$root/scripts/test-count.sh"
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
