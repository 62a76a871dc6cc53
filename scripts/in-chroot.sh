#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

# Runs a command of this repository inside a chroot of another Debian
# release, made with debootstrap the first time and reused after:
#   bash scripts/in-chroot.sh trixie bash scripts/test.sh --no-sanitizers
#   bash scripts/in-chroot.sh forky bash scripts/test.sh
# Needs root. The chroots live in $TALVIRA_CHROOTS (default
# /var/tmp/talvira-chroots), one folder per release. The sources are seen
# inside as /src (uncommitted changes included); the builds go to the
# chroot's own /var/tmp/talvira, never into the sources' build folders.
# With no command, it opens a shell there.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
suite=${1:?usage: in-chroot.sh RELEASE [COMMAND...]}
shift
chroots=${TALVIRA_CHROOTS:-/var/tmp/talvira-chroots}
mirror=${TALVIRA_MIRROR:-http://deb.debian.org/debian}
dir=$chroots/$suite
[ "$(id -u)" -eq 0 ] || { echo "in-chroot.sh: needs root (chroot, mount)" >&2; exit 1; }
"$root/scripts/install-deps.sh" --test

make_chroot() {
  local tmp=$dir.partial script=/usr/share/debootstrap/scripts/$suite
  # Releases newer than the host's debootstrap are made as unstable is.
  [ -e "$script" ] || script=/usr/share/debootstrap/scripts/sid
  rm -rf "$tmp"
  mkdir -p "$chroots"
  echo "Making a $suite chroot in $dir (once)"
  debootstrap --variant=minbase "$suite" "$tmp" "$mirror" "$script" >"$tmp.log" 2>&1 ||
    { tail -n 20 "$tmp.log" >&2; exit 1; }
  # A fixed snapshot of the archive outlives testing's Release file.
  echo 'Acquire::Check-Valid-Until "false";' >"$tmp/etc/apt/apt.conf.d/99talvira-snapshot"
  mkdir -p "$tmp/src"
  rm -f "$tmp.log"
  mv "$tmp" "$dir"
}
[ -d "$dir/src" ] || make_chroot
cp -L /etc/resolv.conf "$dir/etc/resolv.conf" 2>/dev/null || true

# The mounts live in a mount namespace of their own: they go when the
# command ends, however it ends.
inner=(env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root
       LANG=C.UTF-8 TERM="${TERM:-dumb}" CI="${CI:-}" TALVIRA_BUILDS=/var/tmp/talvira)
[ $# -gt 0 ] || set -- bash
# shellcheck disable=SC2016 # the inner bash expands these, not this one
exec unshare --mount --propagation private bash -c '
  set -e
  dir=$1 src=$2; shift 2
  mount -t proc proc "$dir/proc"
  mount -t sysfs sys "$dir/sys"
  mount --rbind /dev "$dir/dev"
  mount -t tmpfs tmpfs "$dir/dev/shm"
  mount -t tmpfs tmpfs "$dir/tmp"
  mount --bind "$src" "$dir/src"
  cd "$dir" && exec chroot "$dir" bash -c "cd /src && exec \"\$@\"" bash "$@"
' bash "$dir" "$root" "${inner[@]}" "$@"
