#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# The test command's counts, sourced by scripts/test.sh and .ci/run (and by
# its own test, tests/check-test-count.sh).
# One closing line over everything that ran: each CTest test of both builds
# and each fuzzer counts once; a step that stops before its tests (a failed
# install or build) counts as one failure.
passed=0 failed=0
finish() {
  [ "$1" -ne 0 ] && [ "$failed" -eq 0 ] && failed=1
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ] || exit 1
}
# Adds the counts of a run's closing line (the test command's own "P
# passed, F failed", "N% tests passed, F tests failed out of T" for CTest,
# "fuzzers: P passed, F failed"); none is one failure.
count() {
  local line
  if line=$(grep -E '^[0-9]+ passed, [0-9]+ failed$' "$1" | tail -n 1); then
    read -r p _ f _ <<<"$line"
    passed=$((passed + p)) failed=$((failed + f))
  elif line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$1" | tail -n 1); then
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
