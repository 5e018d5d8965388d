#!/usr/bin/env bash
# Builds the binary resource of the emoji pictures, served by the "emoji" image provider as
# ":/data/emoji/emojiSvgs/<code points>.svg", from the npm package @twemoji/svg. Needs npm and
# the network, so it is not part of the default build: run `cmake --build build --target
# emoji-resource` (or this script with the output path). The program registers the file from
# its package folder (share/orvelle/emoji.rcc) when it is there.
set -euo pipefail

output="${1:?usage: $0 <output .rcc file> [unpacked @twemoji/svg package]}"
version=15.0.0
rcc="$(qtpaths6 --query QT_HOST_LIBEXECS 2>/dev/null || echo /usr/lib/qt6/libexec)/rcc"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
package="${2:-}"
if [ -z "$package" ]; then
	(cd "$scratch" && npm pack --silent "@twemoji/svg@$version" >/dev/null && tar xzf ./*.tgz)
	package="$scratch/package"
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

{
	echo '<!DOCTYPE RCC><RCC version="1.0"><qresource prefix="/data/emoji">'
	echo '<file>ATTRIBUTION.txt</file><file>LICENSE.twemoji-svg.txt</file>'
	(cd "$stage" && find emojiSvgs -name '*.svg' | LC_ALL=C sort | sed 's|.*|<file>&</file>|')
	echo '</qresource></RCC>'
} >"$stage/emoji.qrc"

mkdir -p "$(dirname "$output")"
"$rcc" --binary --compress-algo zlib -o "$output.tmp" "$stage/emoji.qrc"
mv "$output.tmp" "$output"
echo "Wrote $(find "$stage/emojiSvgs" -name '*.svg' | wc -l) emoji pictures to $output"
