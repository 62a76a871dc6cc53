# shellcheck shell=bash
# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# Sourced with the Windows build folder in $build (scripts/windows.sh made
# it): Wine's settings for running its programs. The build's own Wine
# prefix; Qt's libraries (the first of the prefixes the build was
# configured with) and the MinGW runtime on Wine's PATH.
# shellcheck disable=SC2154 # build: the sourcing script's
qt=$(sed -n 's/^TALVIRA_WINDOWS_PREFIXES:[A-Z]*=\([^;]*\).*/\1/p' "$build/CMakeCache.txt")
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
export WINEPREFIX=$build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
WINEPATH="$(winepath -w "$qt/bin");$(winepath -w "$runtime");$(winepath -w /usr/x86_64-w64-mingw32/lib)"
export WINEPATH
