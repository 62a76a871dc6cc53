#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# Runs the normal build's tests (build/, made by scripts/test.sh) again with
# the machine's clock set to each date given, through libfaketime: a test
# that reads the clock instead of setting its own fails on one of them.
#   bash scripts/test-at.sh '2028-02-29 12:00:00' '2099-12-31 23:59:58'
# The clock runs on from each date; the file times stay true
# (NO_FAKE_STAT=1): a Qt program run under faked file times would write
# fontconfig's cache with them, and every Qt program on the machine would
# then rescan its fonts at each start. Left out: wayland_smoke, whose weston
# does not start under libfaketime.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TALVIRA_BUILDS:-$root}/build
[ $# -gt 0 ] || { echo "usage: test-at.sh DATE..." >&2; exit 2; }
# shellcheck source=test-count.sh
. "$root/scripts/test-count.sh"
log=$(mktemp)
# shellcheck disable=SC2154 # status: set by the trap itself as it runs
trap 'status=$?; rm -f "$log"; finish $status' EXIT
"$root/scripts/install-deps.sh" --test || exit 1
[ -f "$build/CTestTestfile.cmake" ] || { echo "test-at.sh: no tests in $build (run scripts/test.sh first)" >&2; exit 1; }
for when in "$@"; do
  echo "== the tests with the clock at $when"
  (cd "$build" && QT_QPA_PLATFORM=offscreen FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1 \
     faketime "$when" ctest --output-on-failure -j"$(nproc)" -E '^wayland_smoke$') 2>&1 | tee "$log" || true
  count "$log"
done
