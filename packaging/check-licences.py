#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2014-2026 Talvira developers
#
# SPDX-License-Identifier: MIT

"""The licence data two ways, and whether they agree: `reuse lint` must pass,
and for every file of the sources the licence and copyright that its SPDX
lines (or .reuse/dep5) give must be those of the last paragraph of Debian's
copyright file whose Files patterns match it (Debian says Expat for MIT)."""
import fnmatch
import re
import subprocess
import sys

root = sys.argv[1]
lint = subprocess.run(["reuse", "--root", root, "lint"], capture_output=True, text=True)
if lint.returncode != 0:
    print(lint.stdout + lint.stderr)
    sys.exit(1)

spdx = subprocess.run(["reuse", "--root", root, "spdx"], capture_output=True, text=True, check=True).stdout
files = {}
for block in spdx.split("\n\n"):
    name = re.search(r"^FileName: \./(.*)$", block, re.M)
    if name:
        licences = sorted(set(re.findall(r"^LicenseInfoInFile: (.*)$", block, re.M)))
        text = re.search(r"^FileCopyrightText: <text>(.*?)</text>", block, re.M | re.S)
        holders = sorted({re.sub("^SPDX-" + "FileCopyrightText: ", "", line.strip())
                          for line in (text.group(1).splitlines() if text else []) if line.strip()})
        files[name.group(1)] = (" or ".join(licences), holders)

paragraphs = []
with open(f"{root}/packaging/copyright", encoding="utf-8") as copyright_file:
    for para in copyright_file.read().split("\n\n"):
        fields = dict(re.findall(r"^(Files|Copyright|License): (.*)$", para, re.M))
        if "Files" in fields:
            paragraphs.append((fields["Files"].split(), fields["License"], fields["Copyright"]))

debian_name = {"MIT": "Expat"}
wrong = []
for path, (licence, holders) in sorted(files.items()):
    matching = [p for p in paragraphs if any(fnmatch.fnmatchcase(path, g) for g in p[0])]
    if not matching:
        wrong.append(f"{path}: no paragraph of debian copyright")
        continue
    _, deb_licence, deb_holder = matching[-1]
    if debian_name.get(licence, licence) != deb_licence:
        wrong.append(f"{path}: {licence} here, {deb_licence} in debian copyright")
    # (Reuse also reads the © of texts the program shows: the holder named
    # by Debian must be among what it reads.)
    if deb_holder not in holders:
        wrong.append(f"{path}: {holders} here, {deb_holder} in debian copyright")
print("\n".join(wrong) if wrong else f"reuse lint passes; {len(files)} files, debian copyright agrees")
sys.exit(1 if wrong else 0)
