#!/usr/bin/env python3
"""Prints, one a line and relative to FOLDER, every file under FOLDER's
Images/ and Sounds/ that an strace log (strace -s 4096 -e trace=%file) shows
the program looking for, found or not: what it asked for, not what it got.

    opened_files.py FOLDER STRACE_LOG
"""
import os
import re
import sys

# A path argument as strace prints it: quoted, with C escapes.
QUOTED = re.compile(r'"((?:[^"\\]|\\.)*)"')
ART_FOLDERS = ("Images", "Sounds")


def art_paths(folder, lines):
    prefix = folder.rstrip("/") + "/"
    names = set()
    for line in lines:
        for path in QUOTED.findall(line):
            if not path.startswith(prefix):
                continue
            rest = path[len(prefix):].rstrip("/")
            top, _, below = rest.partition("/")
            # Folders are looked at too; only files count.
            if top in ART_FOLDERS and below and not os.path.isdir(prefix + rest):
                names.add(rest)
    return sorted(names)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[2], errors="replace") as log:
        for name in art_paths(sys.argv[1], log):
            print(name)


if __name__ == "__main__":
    main()
