#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# The documents say today's figures: the test command's closing line that
# the README and docs/testing.md give is the count of what it runs (each
# test of the normal build, each of the sanitizer build, which leaves out
# the packaging tests, and each fuzzer), and docs/testing.md names every
# script that .ci/run runs.
#   check-docs.sh BUILD   (the normal build, whose tests are counted)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: check-docs.sh BUILD}
status=0
total() { ctest --test-dir "$build" -N "$@" | sed -n 's/^Total Tests: //p'; }
normal=$(total) packaging=$(total -L packaging)
fuzzers=$(grep -c '^talvira_fuzzer(' "$root/tests/fuzz/CMakeLists.txt")
expected="$((normal + normal - packaging + fuzzers)) passed, 0 failed"
for doc in README.md docs/testing.md; do
  # shellcheck disable=SC2016 # the backquotes are the document's, not a command
  said=$(grep -o 'today `[0-9]* passed, 0 failed`' "$root/$doc" | head -n 1 | tr -d '`' | sed 's/^today //')
  if [ "$said" != "$expected" ]; then
    echo "$doc gives the test command's closing line as '${said:-nothing}'; it is '$expected'"
    status=1
  fi
done
while read -r script; do
  if ! grep -q "$script" "$root/docs/testing.md"; then
    echo "docs/testing.md does not name $script, which .ci/run runs"
    status=1
  fi
done < <(grep -o '^bash scripts/[a-z.-]*' "$root/.ci/run" | sed 's/^bash //' | sort -u)
[ $status -eq 0 ] && echo "the documents give today's closing line ($expected) and every stage of CI"
exit $status
