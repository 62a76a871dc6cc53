#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# Runs a Windows program of the build under Wine: CTest's emulator for the
# Windows build (scripts/windows.sh sets WINEPREFIX and WINEPATH).
#   wine-run.sh PROGRAM.exe [ARGS...]
# Wine hides the Unix variables named QT_* from Windows programs; each is
# handed over as WINEQT_*, which the program sees as QT_*. Qt Test writes
# to the debugger unless QT_FORCE_STDERR_LOGGING is set. The program's
# output goes through files, written from inside Wine: Wine's helper
# processes would hold CTest's pipes open long after the program ended. Each program runs on a Wine
# desktop of its own, SCREEN wide and high (default 1280x1024): its screen
# is that size whatever the X server's, and tests running side by side do
# not share one. Wine's desktop returns no exit status: cmd says it.
set -uo pipefail
[ $# -gt 0 ] || { echo "usage: wine-run.sh PROGRAM [ARGS...]" >&2; exit 2; }
: "${WINEPREFIX:?wine-run.sh: WINEPREFIX is not set}"
export WINEDEBUG=${WINEDEBUG:--all}
while IFS= read -r name; do
  export "WINE$name=${!name}"
done < <(compgen -e | grep '^QT_')
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
size=${SCREEN:-1280x1024x24}
size=${size%x*}
# The command line as cmd reads it: a word with a blank in quotes.
quote() { case $1 in *' '*) printf '"%s"' "$1" ;; *) printf '%s' "$1" ;; esac; }
program=$1
shift
line=$(quote "$(winepath -w "$program" 2>/dev/null || echo "$program")")
for word in "$@"; do line+=" $(quote "$word")"; done
# The program's output goes to files from inside Wine: a program run on a
# Wine desktop does not write to Wine's own standard output (Wine 10).
marker=talvira-wine-run-exit=
o=$(winepath -w "$out/stdout") e=$(winepath -w "$out/stderr") x=$(winepath -w "$out/status")
wine explorer "/desktop=talvira-$$,$size" cmd /v:on /c "$line > $o 2> $e & echo $marker!errorlevel! > $x" \
  </dev/null >"$out/wine.out" 2>"$out/wine.err"
status=$?
cat "$out/stdout" 2>/dev/null
cat "$out/stderr" >&2 2>/dev/null
said=$(grep -a "^$marker" "$out/status" 2>/dev/null | tail -n 1 | sed "s/^$marker//" | tr -dc '0-9')
[ -n "$said" ] || { echo "wine-run.sh: no exit status from $program" >&2; exit 1; }
[ "$status" -eq 0 ] && status=$said
[ "$status" -ge 0 ] && [ "$status" -le 255 ] || status=1
exit "$status"
