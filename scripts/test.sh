#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# Installs what is missing, builds, and runs every test headless: first the
# normal build (warnings are errors), then the tests again built with
# AddressSanitizer (leak checking on) and UndefinedBehaviorSanitizer, where
# any report fails; last, each fuzzer for 20 s over its corpus.
#   --quick: the normal build's tests only, for day-to-day work.
#   --no-sanitizers: the normal build's tests and the fuzzers (a chroot of
#     another release runs these: scripts/in-chroot.sh).
# The builds go to build/ and build-asan/ beside the sources, or under
# $TALVIRA_BUILDS where it is set.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
builds=${TALVIRA_BUILDS:-$root}
quick=false sanitizers=true
case "${1:-}" in
  --quick) quick=true ;;
  --no-sanitizers) sanitizers=false ;;
  "") ;;
  *) echo "usage: test.sh [--quick | --no-sanitizers]" >&2; exit 2 ;;
esac

# One closing line over everything that ran (scripts/test-count.sh).
# shellcheck source=test-count.sh
. "$root/scripts/test-count.sh"
log=$(mktemp)
# shellcheck disable=SC2154 # status: set by the trap itself as it runs
trap 'status=$?; rm -f "$log"; finish $status' EXIT

"$root/scripts/install-deps.sh" --test
"$root/scripts/build.sh" "$builds/build" -DTALVIRA_WERROR=ON
export QT_QPA_PLATFORM=offscreen
(cd "$builds/build" && ctest --output-on-failure -j"$(nproc)") 2>&1 | tee "$log" || true
count "$log"
$quick && exit 0

if $sanitizers; then
  "$root/scripts/build.sh" "$builds/build-asan" -DCMAKE_BUILD_TYPE=Debug -DTALVIRA_SANITIZE=ON -DTALVIRA_WERROR=ON
  export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=0
  export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  (cd "$builds/build-asan" && ctest --output-on-failure -j"$(nproc)" -LE packaging) 2>&1 | tee "$log" || true
  count "$log"
fi

"$root/scripts/fuzz.sh" 20 2>&1 | tee "$log" || true
count "$log"
