#!/usr/bin/env bash
# Copies the icon glyphs the program uses from the npm package @phosphor-icons/core (MIT) into
# src/data/, under the program's own file names, with an explicit size and currentColor kept.
# Run by hand when a glyph is added to the table below; the copies are committed, so neither the
# build nor CI needs npm. Usage: scripts/import-icons.sh [path of an unpacked package]
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
version=2.1.1

# destination (relative to src/data) | weight | glyph | size | colour ("" keeps currentColor)
table=(
	"image/gear.svg|regular|gear|24|"
	"image/lock.svg|regular|lock|24|"
	"image/users-three.svg|regular|users-three|24|"
	"image/users-three-filled.svg|fill|users-three|24|"
	"image/user.svg|regular|user|24|"
	# Control and style icons.
	"image/download-simple.svg|regular|download-simple|24|"
	"image/play-fill.svg|fill|play|24|"
	"image/pause-fill.svg|fill|pause|24|"
	"image/stop-filled.svg|fill|stop|24|"
	"image/record-fill.svg|fill|record|24|"
	"image/file.svg|regular|file|24|"
	"image/file-image.svg|regular|file-image|24|"
	"image/file-pdf.svg|regular|file-pdf|24|"
	"image/file-text.svg|regular|file-text|24|"
	"image/clock-countdown.svg|regular|clock-countdown|24|"
	"image/file-plus.svg|regular|file-plus|24|"
	"image/music-notes.svg|regular|music-notes|24|"
	"image/eye-slash.svg|regular|eye-slash|24|"
	"image/eye.svg|regular|eye|24|"
	"image/magnifying-glass.svg|regular|magnifying-glass|24|"
	"image/numpad.svg|regular|numpad|24|"
	"image/x.svg|regular|x|24|"
	"image/phone.svg|regular|phone|24|"
	"image/phone-disconnect.svg|regular|phone-disconnect|24|"
	"image/backspace-fill.svg|fill|backspace|24|"
	"image/caret-left.svg|regular|caret-left|24|"
	"image/caret-right.svg|regular|caret-right|24|"
	"image/caret-down.svg|regular|caret-down|24|"
	"image/layout.svg|regular|layout|24|"
	"image/picture-in-picture.svg|regular|picture-in-picture|24|"
	"image/waveform.svg|regular|waveform|24|"
	"image/bell-ringing.svg|regular|bell-ringing|24|"
	"image/bell.svg|regular|bell|24|"
	"image/speaker-high.svg|regular|speaker-high|24|"
	"image/microphone.svg|regular|microphone|24|"
	"image/video-camera.svg|regular|video-camera|24|"
	"image/check.svg|regular|check|24|"
	"image/info.svg|regular|info|24|"
	"image/dots-three-vertical.svg|regular|dots-three-vertical|24|"
	"image/caret-up.svg|regular|caret-up|24|"
	"image/plus-circle.svg|regular|plus-circle|24|"
	# Call display.
	"image/pause.svg|regular|pause|24|"
	"image/microphone-slash.svg|regular|microphone-slash|24|"
	"image/share-network.svg|regular|share-network|24|"
	# Call, participant, meeting and recording lists.
	"image/phone-transfer.svg|regular|phone-transfer|24|"
	"image/play.svg|regular|play|24|"
	"image/trash-simple.svg|regular|trash-simple|24|"
	"image/video-conference.svg|regular|video-conference|24|"
	"image/calendar-blank.svg|regular|calendar-blank|24|"
	# Calls window control bar.
	"image/phone-pause.svg|regular|phone-pause|24|"
	"image/phone-plus.svg|regular|phone-plus|24|"
	"image/phone-list.svg|regular|phone-list|24|"
	"image/video-camera-slash.svg|regular|video-camera-slash|24|"
	"image/speaker-slash.svg|regular|speaker-slash|24|"
	"image/screencast.svg|regular|screencast|24|"
	"image/chat-teardrop-text.svg|regular|chat-teardrop-text|24|"
	"image/users.svg|regular|users|24|"
	"image/corners-out.svg|regular|corners-out|24|"
	# Help page.
	"image/detective.svg|regular|detective|24|"
	"image/license.svg|regular|certificate|24|"
	"image/world.svg|regular|globe|24|"
	"image/wrench.svg|regular|wrench|24|"
	# About dialog of the sign-in pages.
	"image/check-square-offset.svg|regular|check-square-offset|24|"
	"image/copyright.svg|regular|copyright|24|"
	# Contact display controls (their share and trash glyphs are above and below).
	"image/note-pencil.svg|regular|note-pencil|24|"
	"image/heart.svg|regular|heart|24|"
	"image/heart-fill.svg|fill|heart|24|"
	# Toasts.
	"image/smiley.svg|regular|smiley|24|"
	"image/smiley-sad.svg|regular|smiley-sad|24|"
	# Conversation selection bar.
	"image/squares-four.svg|regular|squares-four|24|"
	"image/checks.svg|regular|checks|24|"
	"image/arrow-clockwise.svg|regular|arrow-clockwise|24|"
	# Live chat header: reopen, beside the refresh of the arrow-clockwise above.
	"image/arrow-u-up-left.svg|regular|arrow-u-up-left|24|"
	# Message actions of the team chat and SMS page.
	"image/arrow-elbow-left.svg|regular|arrow-elbow-left|24|"
	"image/copy.svg|regular|copy|24|"
	"image/arrow-right.svg|regular|arrow-right|24|"
	# Meeting pages.
	"image/presentation.svg|regular|presentation|24|"
	"image/clock.svg|regular|clock|24|"
	"image/note.svg|regular|note|24|"
	"image/user-rectangle.svg|regular|user-rectangle|24|"
	"image/calendar-plus.svg|regular|calendar-plus|24|"
	# Calls window header, security row and merge button.
	"image/lock-key.svg|regular|lock-key|24|"
	"image/lock-simple.svg|regular|lock-simple|24|"
	"image/lock-simple-open.svg|regular|lock-simple-open|24|"
	"image/cell-signal-full.svg|regular|cell-signal-full|24|"
	"image/cell-signal-medium.svg|regular|cell-signal-medium|24|"
	"image/cell-signal-low.svg|regular|cell-signal-low|24|"
	"image/cell-signal-none.svg|regular|cell-signal-none|24|"
	"image/arrow-up-right.svg|regular|arrow-up-right|24|"
	"image/arrow-down-left.svg|regular|arrow-down-left|24|"
	"image/arrows-merge.svg|regular|arrows-merge|24|"
	"image/link.svg|regular|link|24|"
	# Contacts page.
	"image/pencil-simple.svg|regular|pencil-simple|24|"
	"image/question.svg|regular|question|24|"
	"image/camera.svg|regular|camera|24|"
	# Settings pages.
	"image/arrow-square-out.svg|regular|arrow-square-out|24|"
	"image/app-window.svg|regular|app-window|24|"
	"image/package.svg|regular|package|24|"
	"image/device-mobile.svg|regular|device-mobile|24|"
	"image/desktop.svg|regular|desktop|24|"
	# Account card: voicemail indicator (its bell is the team chat's above), settings button (its
	# reload glyph is the arrow-clockwise above).
	"image/voicemail.svg|regular|voicemail|24|"
	"image/user-circle-gear.svg|regular|user-circle-gear|24|"
	# Message bubble, contents and meeting invitation card.
	"image/arrow-bend-up-right.svg|regular|arrow-bend-up-right|24|"
	"image/arrow-bend-up-left.svg|regular|arrow-bend-up-left|24|"
	"image/hourglass.svg|regular|hourglass|24|"
	"image/envelope.svg|regular|envelope|24|"
	# Conversation view and composer.
	"image/paperclip.svg|regular|paperclip|24|"
	"image/paper-plane-right.svg|regular|paper-plane-right|24|"
	"image/bell-slash.svg|regular|bell-slash|24|"
	# Call history page.
	"image/phone-outgoing.svg|regular|phone-outgoing|24|"
	"image/address-book.svg|regular|address-book|24|"
	# Conversation details panel.
	"image/image.svg|regular|image|24|"
	"image/sign-out.svg|regular|sign-out|24|"
	"emoji/icons/search.svg|regular|magnifying-glass|24|"
	"emoji/icons/close.svg|regular|x|24|"
	# Assistant page: its voice-mode button in voice mode.
	"image/chat-text.svg|regular|chat-text|24|"
)
# The emoji picker's category icons: a plain form and the selected ("-blue") form.
for pair in smiley:smiley people:user animal:paw-print food:hamburger activity:basketball \
	travel:airplane-tilt object:lightbulb symbol:heart flag:flag; do
	table+=("emoji/icons/emoji-${pair%%:*}.svg|regular|${pair#*:}|24|")
	table+=("emoji/icons/emoji-${pair%%:*}-blue.svg|regular|${pair#*:}|24|#4053C8")
done

package="${1:-}"
if [ -z "$package" ]; then
	scratch="$(mktemp -d)"
	trap 'rm -rf "$scratch"' EXIT
	(cd "$scratch" && npm pack --silent "@phosphor-icons/core@$version" >/dev/null && tar xzf ./*.tgz)
	package="$scratch/package"
fi

for entry in "${table[@]}"; do
	IFS='|' read -r destination weight glyph size colour <<<"$entry"
	suffix=""
	[ "$weight" = regular ] || suffix="-$weight"
	source="$package/assets/$weight/$glyph$suffix.svg"
	target="$root/src/data/$destination"
	mkdir -p "$(dirname "$target")"
	svg="$(sed "s|<svg |<svg width=\"$size\" height=\"$size\" |" "$source")"
	[ -z "$colour" ] || svg="${svg//currentColor/$colour}"
	printf '%s\n' "$svg" >"$target"
done

for folder in image emoji/icons; do
	cp "$package/LICENSE" "$root/src/data/$folder/LICENSE.phosphor-icons.txt"
done
echo "Copied ${#table[@]} glyphs of @phosphor-icons/core $version."
