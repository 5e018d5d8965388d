#!/usr/bin/env python3
"""Checks that every file the build puts in its package data folder (share/orvelle), which the
program reads at run time (its ringtones, its ring and chat sounds), is made on the way to each
given target: a target that starts the program without them (make demo, make screenshots, a test
that starts the program) shows a program whose ring is missing and whose every Settings Save is
refused.

    check-package-data.py <ninja> <build folder> <target>…

Asks the build's own graph rather than a list of the files, so that a file added to the package
data later is checked as well: the command that makes each such file is among the commands that
build each target (ninja -t commands follows every kind of dependency). Prints each target and what
it goes without, and exits 1 when one goes without anything."""
import os
import subprocess
import sys

PACKAGE_DATA = os.path.join("share", "orvelle") + os.sep


def ninja_lines(ninja, build, *arguments):
    return subprocess.run([ninja, "-C", build, "-t", *arguments], check=True, capture_output=True,
                          text=True).stdout.splitlines()


def package_data(ninja, build):
    """The files of the package data folder the build makes, relative to the build folder."""
    files = set()
    for line in ninja_lines(ninja, build, "targets", "all"):
        path = line.rsplit(": ", 1)[0]
        path = os.path.normpath(os.path.relpath(path, build) if os.path.isabs(path) else path)
        if path.startswith(PACKAGE_DATA):
            files.add(path)
    return sorted(files)


def main():
    if len(sys.argv) < 4:
        print(__doc__)
        return 2
    ninja, build, targets = sys.argv[1], os.path.abspath(sys.argv[2]), sys.argv[3:]
    data = package_data(ninja, build)
    if not data:
        print("The build makes nothing in " + PACKAGE_DATA + ": the check would pass whatever the targets")
        return 1
    makers = {path: ninja_lines(ninja, build, "commands", "-s", path)[-1] for path in data}
    faults = 0
    for target in targets:
        commands = set(ninja_lines(ninja, build, "commands", target))
        for path in data:
            if makers[path] not in commands:
                print(f"{target} is built without {path}, which the program reads at run time")
                faults += 1
    if faults:
        return 1
    print(f"{', '.join(targets)}: each built with the {len(data)} files of {PACKAGE_DATA} ({', '.join(data)})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
