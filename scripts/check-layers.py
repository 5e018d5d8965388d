#!/usr/bin/env python3
"""Checks that includes under src/ point down the layers: tool, then model, then core and service
(side by side), then app. Prints each include that points up or sideways and exits 1 when there is
one. The linker checks calls (the layer-check programs); this checks what a header alone brings in,
such as a type or an inline function of a higher layer."""
import os
import re
import sys

# What each folder may include besides itself.
ALLOWED = {
    "tool": set(),
    "model": {"tool"},
    "core": {"tool", "model"},
    "service": {"tool", "model"},
    "app": {"tool", "model", "core", "service"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    src = os.path.normpath(src)
    files = {}
    for folder, _, names in os.walk(src):
        for name in names:
            if name.endswith((".h", ".cpp")):
                path = os.path.join(folder, name)
                files[os.path.relpath(path, src)] = path
    faults = []
    for relative, path in sorted(files.items()):
        layer = relative.split(os.sep)[0]
        if layer not in ALLOWED:
            continue
        with open(path, encoding="utf-8", errors="replace") as source:
            text = source.read()
        for name in INCLUDE.findall(text):
            beside = os.path.normpath(os.path.join(os.path.dirname(relative), name))
            target = beside if beside in files else name if name in files else None
            if target is None:
                continue
            other = target.split(os.sep)[0]
            if other != layer and other in ALLOWED and other not in ALLOWED[layer]:
                faults.append(f"{relative}: includes {target} ({layer} may not use {other})")
    for fault in faults:
        print(fault)
    print(f"{len(faults)} includes against the layers in {len(files)} files")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
