#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# Talvira for 64-bit Windows, from Debian 13's own packages and sources
# (Qt 6.8, MinGW-w64's GCC 14, Wine 10):
#   bash scripts/windows.sh
# On Debian 13 it runs here; on Debian 12 it runs itself in a Debian 13
# chroot (scripts/in-chroot.sh, made once), whose /var/tmp keeps the cache,
# with build-windows/ of these sources as its build folder.
# As root, from nothing: installs what it needs (install-deps.sh --windows),
# adds the archive's deb-src lines once, builds Qt for MinGW-w64 from
# Debian's qt6-base source and SQLite from Debian's sqlite3 source (each
# once, kept in $TALVIRA_WINDOWS_CACHE, default /var/tmp/talvira-windows,
# under a name made of its version and build options, reused while they
# match; a failed build is never kept), builds Talvira into build-windows/
# with warnings as errors, runs its tests under Wine in a Wine prefix of its
# own, and makes the NSIS installer. Prints the tests' closing line, then
# as its last line the installer's path.
#   TALVIRA_WINDOWS_CACHE: where Qt, SQLite and their sources are kept
#   TALVIRA_WINDOWS_BUILD: the build folder (default build-windows/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${TALVIRA_WINDOWS_CACHE:-/var/tmp/talvira-windows}
build=${TALVIRA_WINDOWS_BUILD:-$root/build-windows}
jobs=$(nproc)
[ "$(id -u)" -eq 0 ] || { echo "windows.sh: needs root (apt-get)" >&2; exit 1; }
release=$(cut -d. -f1 /etc/debian_version 2>/dev/null || echo none)
if [ "$release" = 12 ] && [ -z "${TALVIRA_WINDOWS_BUILD:-}" ]; then
  # The paths it prints, as this machine sees them.
  bash "$root/scripts/in-chroot.sh" trixie env CI="${CI:-}" bash /src/scripts/windows.sh | sed -u "s#/src/#$root/#g"
  exit "${PIPESTATUS[0]}"
fi
if [ "$release" != 13 ]; then
  echo "windows.sh: made for Debian 13, whose Qt (6.8) it builds (on Debian 12, in a Debian 13 chroot)" >&2
  exit 1
fi
"$root/scripts/install-deps.sh" --windows
mkdir -p "$cache"
log=$(mktemp)
# The tests' closing line (scripts/test-count.sh); a step that fails before
# the tests counts as one failure.
# shellcheck source=test-count.sh
. "$root/scripts/test-count.sh"
installer=
# shellcheck disable=SC2154 # status: set by the trap itself as it runs
trap 'status=$?; rm -f "$log"; wineserver -k 2>/dev/null || true
      if [ -n "$installer" ]; then finish $status; echo "$installer"; else finish $status; fi' EXIT

# Runs a step quietly; its output is shown only where it fails.
quietly() {
  if ! "$@" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "windows.sh: failed: $*" >&2
    exit 1
  fi
}

# The archive's sources, beside its binary packages: the same suites and
# components, for Debian's own mirrors only.
add_deb_src() {
  apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package: qt6-base' && return
  local f made=
  for f in /etc/apt/sources.list.d/*.sources; do
    { [ -e "$f" ] && grep -q 'debian.org' "$f"; } || continue
    case $f in */talvira-deb-src-*) continue ;; esac
    sed 's/^Types: deb$/Types: deb-src/' "$f" >"/etc/apt/sources.list.d/talvira-deb-src-$(basename "$f")"
    made=1
  done
  if [ -z "$made" ] && [ -e /etc/apt/sources.list ]; then
    grep -E '^deb\s.*debian\.org' /etc/apt/sources.list | sed 's/^deb /deb-src /' \
      >/etc/apt/sources.list.d/talvira-deb-src.list
  fi
  echo "Adding the Debian archive's source lines (deb-src), once"
  quietly apt-get update
}

# Debian's source of package $1 at version $2, unpacked once into the cache;
# prints its folder.
debian_source() {
  local dir=$cache/src/$1_$2
  if [ ! -e "$dir/.complete" ]; then
    rm -rf "$dir" && mkdir -p "$dir"
    (cd "$dir" && quietly apt-get source --only-source "$1=$2")
    touch "$dir/.complete"
  fi
  find "$dir" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

# What Qt is built with: only what Talvira needs. Debian's source has no
# src/3rdparty/wintab (no tablets); the Windows plugin does not build
# without OpenGL (loaded at run time, never linked). Text is drawn by
# DirectWrite, whose font database Qt builds only with Direct2D's headers.
qt_options=(
  -DBUILD_SHARED_LIBS=ON -DCMAKE_BUILD_TYPE=Release
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
  -DFEATURE_vulkan=OFF -DFEATURE_printsupport=OFF -DFEATURE_icu=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_jpeg=OFF
)
toolchain=$root/packaging/windows/toolchain.cmake
compiler=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)

# A prefix built once by BUILDER from SOURCE, under NAME plus a digest of
# what made it (the compiler, the toolchain file, WHAT); prints its path.
# Built aside and moved into place whole.
cached_prefix() { # NAME WHAT BUILDER SOURCE
  local key prefix
  key=$( (printf '%s\n' "$compiler" "$2" "$4"; declare -f "$3"; cat "$toolchain") | sha256sum | cut -c1-12)
  prefix=$cache/$1-$key
  if [ ! -e "$prefix/.complete" ]; then
    rm -rf "$prefix" "$prefix.partial" "$prefix.build"
    "$3" "$4" "$prefix.partial" "$prefix.build"
    touch "$prefix.partial/.complete"
    rm -rf "$prefix.build"
    mv "$prefix.partial" "$prefix"
  fi
  echo "$prefix"
}

build_qt() { # SOURCE PREFIX WORK
  echo "Building Qt $qt_upstream for Windows from Debian's source (once; $jobs jobs)" >&2
  quietly cmake -S "$1" -B "$3" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$2" "${qt_options[@]}"
  quietly cmake --build "$3" -j"$jobs"
  quietly cmake --install "$3"
  # Qt's French texts (Debian's qt6-translations-l10n) where this Qt looks
  # for them: the tests' programs load them as the installed one does.
  mkdir -p "$2/translations"
  cp /usr/share/qt6/translations/qtbase_fr.qm "$2/translations/"
}

build_sqlite() { # SOURCE PREFIX WORK
  echo "Building SQLite $sqlite_upstream for Windows from Debian's source (once)" >&2
  mkdir -p "$3" "$2/include" "$2/lib"
  # The amalgamation, made by the source's own tools on this machine.
  (cd "$3" && quietly "$1/configure" --disable-tcl && quietly make sqlite3.c)
  quietly x86_64-w64-mingw32-gcc-posix -O2 -DSQLITE_THREADSAFE=1 -DSQLITE_OMIT_LOAD_EXTENSION \
    -c "$3/sqlite3.c" -o "$3/sqlite3.o"
  quietly x86_64-w64-mingw32-ar rcsD "$2/lib/libsqlite3.a" "$3/sqlite3.o"
  cp "$3/sqlite3.h" "$3/sqlite3ext.h" "$2/include/"
}

add_deb_src
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_upstream=${qt_version%%+*}
sqlite_version=$(dpkg-query -W -f='${Version}' libsqlite3-dev)
sqlite_upstream=${sqlite_version%%-*}
qt_source=$(debian_source qt6-base "$qt_version")
qt=$(cached_prefix "qt-$qt_upstream" "${qt_options[*]}" build_qt "$qt_source")
sqlite_source=$(debian_source sqlite3 "$sqlite_version")
sqlite=$(cached_prefix "sqlite-$sqlite_upstream" "-O2 -DSQLITE_THREADSAFE=1 -DSQLITE_OMIT_LOAD_EXTENSION" build_sqlite "$sqlite_source")

# A build folder made by another compiler, Qt or checkout starts afresh.
made_by="$compiler $qt $sqlite $root"
if [ -e "$build/CMakeCache.txt" ] && [ "$(cat "$build/.made-by" 2>/dev/null)" != "$made_by" ]; then
  echo "Starting $build afresh (made by another compiler, Qt or checkout)"
  rm -rf "$build"
fi
mkdir -p "$build"
echo "$made_by" >"$build/.made-by"
echo "Building Talvira for Windows into $build"
quietly cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DTALVIRA_WINDOWS_PREFIXES="$qt;$sqlite" -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DCMAKE_BUILD_TYPE=Release \
  -DTALVIRA_WERROR=ON -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/wine-run.sh"
quietly cmake --build "$build" -j"$jobs"

# A Wine prefix of the build's own, with Wine's fonts where Windows keeps
# them (Wine reads none from /usr/share/wine/fonts until they are there);
# Qt and the MinGW runtime on Wine's PATH.
# shellcheck source=wine-env.sh
. "$root/scripts/wine-env.sh"
if [ ! -e "$WINEPREFIX/.complete" ] || ! grep -q -i "tahoma (truetype)" "$WINEPREFIX/system.reg"; then
  echo "Making a Wine prefix for the tests"
  # The build may have run a program under Wine in it: its server saves the
  # registry as it ends, into a prefix that must still be there.
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  rm -rf "$WINEPREFIX"
  quietly wineboot --init
  wineserver -w
  cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
  # Registered too, as a font's installer does: DirectWrite reads the
  # registry's list, not the folder (without them it drew a serif font).
  for font in "Tahoma:tahoma.ttf" "Tahoma Bold:tahomabd.ttf"; do
    quietly wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts' /v "${font%%:*} (TrueType)" \
      /t REG_SZ /d "${font#*:}" /f
  done
  wineserver -w
  touch "$WINEPREFIX/.complete"
fi

echo "Testing under Wine $(wine --version | sed 's/^wine-//'), on an X server of its own"
# A Wine server left from an earlier run keeps the X server it started on.
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
# shellcheck disable=SC2016 # the inner bash expands these, not this one
(cd "$build" && SCREEN=1280x1024x24 "$root/scripts/with-xvfb.sh" bash -c \
  'wineserver -p; ctest --output-on-failure -j"$1" -LE linux; status=$?; wineserver -k; exit $status' _ "$jobs") \
  >"$log" 2>&1 || true
grep -a -E -A2 '^ *[0-9]+/[0-9]+ Test.*Failed|FAIL!|^\s+[0-9]+ - ' "$log" || true
grep -a -E '^ *[0-9]+/[0-9]+ Test|tests passed' "$log" || true
count "$log"

echo "Making the installer"
(cd "$build" && quietly cpack -G NSIS)
installer=$(ls "$build"/Talvira-*-win64.exe)
echo "Trying the installer under Wine: the Start menu entry, the uninstaller"
"$root/scripts/with-xvfb.sh" "$root/tests/check-installer.sh" "$installer" >"$log" 2>&1 || true
grep -a -E '^(ok|FAILED|the entry)' "$log" || true
count "$log"
