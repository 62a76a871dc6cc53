#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# Configures and builds into build/ (or $1); incremental after the first run.
#   TALVIRA_TARGET: build only this target (and what it needs), not every program
#   and test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
shift || true
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" -j"$(nproc)" ${TALVIRA_TARGET:+--target "$TALVIRA_TARGET"}
