#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# Under Wine, ShellExecuteW hands an https link to xdg-open and a mailto
# link to xdg-email. Stand-ins for both, first on PATH, write what they were
# given; each link the program handed the shell must reach them exact.
#   check-wine-shell.sh WINE-RUN PROGRAM
set -euo pipefail
run=$1 program=$2
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
for opener in xdg-open xdg-email; do
  printf '#!/bin/sh\nprintf "%%s\\n" "$@" >> "%s/%s.given"\n' "$bin" "$opener" >"$bin/$opener"
  chmod +x "$bin/$opener"
done
out=$(PATH="$bin:$PATH" "$run" "$program" | tr -d '\r')
echo "$out"
donation=$(sed -n 's/^taken \(https:.*\)$/\1/p' <<<"$out")
mail=$(sed -n 's/^taken \(mailto:.*\)$/\1/p' <<<"$out")
if [ -z "$donation" ] || [ -z "$mail" ]; then
  echo "the shell refused a link"
  exit 1
fi
# The openers run apart from the program: give them a moment.
for _ in $(seq 50); do
  [ -s "$bin/xdg-open.given" ] && [ -s "$bin/xdg-email.given" ] && break
  sleep 0.1
done
echo "xdg-open was given: $(cat "$bin/xdg-open.given" 2>/dev/null)"
echo "xdg-email was given: $(cat "$bin/xdg-email.given" 2>/dev/null)"
[ "$(cat "$bin/xdg-open.given")" = "$donation" ] || { echo "xdg-open was not given the donation link exact"; exit 1; }
[ "$(cat "$bin/xdg-email.given")" = "$mail" ] || { echo "xdg-email was not given the e-mail link exact"; exit 1; }
echo "both links reached the desktop exact"
