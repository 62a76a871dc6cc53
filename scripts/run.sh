#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# Installs what is missing, builds, and starts the program.
# Without a display, it starts an Xvfb of its own for the program's lifetime.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
# The program alone, in a folder of its own with settings of its own: the
# tests' build (build/, warnings as errors) is scripts/test.sh's.
TALVIRA_TARGET=talvira "$root/scripts/build.sh" "$root/build-run" -DTALVIRA_WERROR=OFF -DBUILD_TESTING=OFF
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  # shellcheck disable=SC2016 # the inner bash expands these, not this one
  exec "$root/scripts/with-xvfb.sh" bash -c \
    'echo "No display: started Xvfb on $DISPLAY (see the window with: DISPLAY=$DISPLAY import -window root shot.png)"; exec "$0"' \
    "$root/build-run/talvira"
fi
exec "$root/build-run/talvira"
