#!/bin/sh
# Brings the catalogues of src/data/languages up to date with the texts of the sources (C++ and
# QML): new texts come in unfinished, texts no longer in the sources go. Translate what is
# unfinished in fr.ts and de.ts (and give en.ts the English of identifier-style texts) before
# committing: the translations test fails on any text left without a finished translation.
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=$(command -v lupdate || true)
[ -n "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
cd "$root/src"
"$lupdate" -locations none -no-obsolete -recursive . -extensions cpp,h,qml,js \
  -ts data/languages/en.ts data/languages/fr.ts data/languages/de.ts
