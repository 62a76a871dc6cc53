#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# Runs the Wayland smoke program under a headless weston of its own: it must
# end with 0 and write nothing on stderr.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 WAYLAND_SMOKE_PROGRAM" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
# Under the sanitizers, LeakSanitizer would list its suppressions there;
# and each allocation keeps its whole stack, so that a suppression can name
# a library (Mesa's EGL) that the short stack misses.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
err=$(mktemp) bin=$(mktemp -d)
trap 'rm -rf "$err" "$bin"' EXIT
# An xdg-open on the path, as every desktop has: the About box then hands
# its links to it, and the program must still end without a word.
printf '#!/bin/sh\nexit 0\n' >"$bin/xdg-open"
chmod +x "$bin/xdg-open"
status=0
PATH=$bin:$PATH QT_QPA_PLATFORM=wayland "$here/../scripts/with-weston.sh" "$1" 2>"$err" || status=$?
if [ $status -ne 0 ] || [ -s "$err" ]; then
  echo "exit code $status; stderr:" >&2
  cat "$err" >&2
  exit 1
fi
echo "window shown, ticks seen, closed with 0, stderr empty"
