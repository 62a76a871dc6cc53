#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# Watches the real window's seconds for two minutes (DURATION) while two
# busy loops load both cores; reports skipped or repeated seconds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
duration=${DURATION:-120}
build=$root/build-bench
"$root/scripts/install-deps.sh" --test
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target talvira-tickwatch >/dev/null
pids=()
for _ in 1 2; do (while :; do :; done) & pids+=($!); done
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen "$build/bench/talvira-tickwatch" "$duration" 2>/dev/null
