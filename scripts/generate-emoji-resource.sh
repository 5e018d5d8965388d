#!/usr/bin/env bash
# Builds the binary resource of the emoji pictures, served by the "emoji" image provider as
# ":/data/emoji/emojiSvgs/<code points>.svg", from the npm package @twemoji/svg, and the service
# pages' emoji catalogue ":/data/tovik7-emoji/catalog.json" with its pictures
# ":/data/tovik7-emoji/images/<code>.png", from the npm package emojibase-data and the same
# pictures (scripts/generate-tovik7-emoji.py; needs python3 and rsvg-convert). Needs npm and
# the network, so it is not part of the default build: run `cmake --build build --target
# emoji-resource` (or this script with the output path). The program registers the file from
# its package folder (share/orvelle/emoji.rcc) when it is there.
set -euo pipefail

output="${1:?usage: $0 <output .rcc file> [unpacked @twemoji/svg package] [unpacked emojibase-data package]}"
version=15.0.0
emojibase_version=17.0.0
here="$(cd "$(dirname "$0")" && pwd)"
rcc="$(qtpaths6 --query QT_HOST_LIBEXECS 2>/dev/null || echo /usr/lib/qt6/libexec)/rcc"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
package="${2:-}"
if [ -z "$package" ]; then
	(cd "$scratch" && npm pack --silent "@twemoji/svg@$version" >/dev/null && tar xzf ./*.tgz)
	package="$scratch/package"
fi
emojibase="${3:-}"
if [ -z "$emojibase" ]; then
	mkdir -p "$scratch/emojibase"
	(cd "$scratch/emojibase" && npm pack --silent "emojibase-data@$emojibase_version" >/dev/null && tar xzf ./*.tgz)
	emojibase="$scratch/emojibase/package"
fi

stage="$scratch/stage"
mkdir -p "$stage/emojiSvgs"
cp "$package"/*.svg "$stage/emojiSvgs/"
cp "$package/license" "$stage/LICENSE.twemoji-svg.txt"
cat >"$stage/ATTRIBUTION.txt" <<EOF
Emoji pictures: Twemoji, from the npm package @twemoji/svg $version.
Copyright 2019 Twitter, Inc and other contributors; copyright 2023 jdecked and other contributors.
The graphics are licensed under CC-BY 4.0: https://creativecommons.org/licenses/by/4.0/
The package's own files are under the MIT licence (LICENSE.twemoji-svg.txt).
EOF

# The service pages' catalogue, its pictures as PNG and the pages' icons.
tovik7="$stage/tovik7-emoji"
python3 "$here/generate-tovik7-emoji.py" "$emojibase" "$package" "$tovik7"
cp "$emojibase/LICENSE" "$tovik7/LICENSE.emojibase-data.txt"
cp "$stage/ATTRIBUTION.txt" "$stage/LICENSE.twemoji-svg.txt" "$tovik7/"
cat >"$tovik7/ORIGIN.txt" <<EOF
catalog.json: made by scripts/generate-tovik7-emoji.py from the npm package emojibase-data
$emojibase_version (MIT, LICENSE.emojibase-data.txt). images/: the Twemoji pictures above,
rendered to PNG (CC-BY 4.0, ATTRIBUTION.txt).
EOF
cp "$here/../src/data/image/smiley.svg" "$tovik7/reaction.svg" 2>/dev/null || true
cp "$here/../src/data/image/dots-three-vertical.svg" "$tovik7/more.svg"
cp "$here/../src/data/image/caret-down.svg" "$tovik7/chevron.svg"

{
	echo '<!DOCTYPE RCC><RCC version="1.0"><qresource prefix="/data/emoji">'
	echo '<file>ATTRIBUTION.txt</file><file>LICENSE.twemoji-svg.txt</file>'
	(cd "$stage" && find emojiSvgs -name '*.svg' | LC_ALL=C sort | sed 's|.*|<file>&</file>|')
	echo '</qresource><qresource prefix="/data">'
	(cd "$stage" && find tovik7-emoji -type f | LC_ALL=C sort | sed 's|.*|<file>&</file>|')
	echo '</qresource></RCC>'
} >"$stage/emoji.qrc"

mkdir -p "$(dirname "$output")"
"$rcc" --binary --compress-algo zlib -o "$output.tmp" "$stage/emoji.qrc"
mv "$output.tmp" "$output"
echo "Wrote $(find "$stage/emojiSvgs" -name '*.svg' | wc -l) emoji pictures and the service catalogue to $output"
