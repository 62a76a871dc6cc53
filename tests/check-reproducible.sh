#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# One commit, built twice: two clones of the sources (with any uncommitted
# change laid over them) at two different paths, the second's file times
# moved to 2001, one after the other: the first in its build/ folder, the
# second in a folder outside its sources (no map of the sources' folder
# covers it there).
# The programs and the .deb packages must be the same bytes; where they are
# not, diffoscope tells what differs.
#   check-reproducible.sh [WINDOWS-BUILD]: with the Windows build's folder,
#   the same for Windows (its toolchain and Qt, read from that folder):
#   talvira.exe (NSIS's installer is not compared: it differs between two
#   build folders).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d /tmp/talvira-rebuild.XXXXXX)
trap 'rm -rf "$work"' EXIT
tree=$work/tree.tar
(cd "$root" && git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf "$tree")

trees=("$work/one/src" "$work/second/place/talvira-3")
for t in "${trees[@]}"; do
  mkdir -p "$(dirname "$t")"
  git clone -q "$root" "$t"
  tar -xf "$tree" -C "$t"
done
find "${trees[1]}" -exec touch -h -d '2001-02-03 04:05:06' {} +

like=${1:-}
settings=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) generator=DEB files=(talvira "talvira_*_amd64.deb")
if [ -n "$like" ]; then
  setting() { sed -n "s/^$1:[A-Z]*=//p" "$like/CMakeCache.txt"; }
  settings=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$(setting CMAKE_TOOLCHAIN_FILE)"
            -DTALVIRA_WINDOWS_PREFIXES="$(setting TALVIRA_WINDOWS_PREFIXES)" -DQT_HOST_PATH="$(setting QT_HOST_PATH)"
            -DQT_HOST_PATH_CMAKE_DIR="$(setting QT_HOST_PATH_CMAKE_DIR)")
  generator=NSIS files=(talvira.exe)
fi
builds=("${trees[0]}/build" "$work/elsewhere/talvira-build")
for i in 0 1; do
  (cd "${trees[$i]}" && env -u SOURCE_DATE_EPOCH cmake -S . -B "${builds[$i]}" "${settings[@]}" \
       -DBUILD_TESTING=OFF >/dev/null \
     && cmake --build "${builds[$i]}" -j"$(nproc)" >/dev/null \
     && cd "${builds[$i]}" && env -u SOURCE_DATE_EPOCH cpack -G $generator >/dev/null)
done

status=0
for f in "${files[@]}"; do
  # shellcheck disable=SC2116,SC2086 # $f may be a pattern: echo gives the one file it names
  a=$(echo "${builds[0]}"/$f) b=$(echo "${builds[1]}"/$f)
  if cmp -s "$a" "$b"; then
    echo "same bytes: build/$(basename "$a") ($(stat -c %s "$a") bytes, sha256 $(sha256sum "$a" | cut -c1-16))"
  else
    echo "differs: build/$(basename "$a")"
    diffoscope --text - "$a" "$b" | head -n 200 || true
    status=1
  fi
done
exit $status
