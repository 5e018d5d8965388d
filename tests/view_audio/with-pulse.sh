#!/bin/bash
# Runs a command beside a private PulseAudio daemon that plays into a null sink and records from a
# null source (silence): the sound of a test goes nowhere and needs no sound card, session bus or
# user session. The daemon lives in its own runtime folder and is gone with the command. A daemon
# that does not start fails the run: a playback test without sound would prove nothing.
set -u
runtime=$(mktemp -d "${TMPDIR:-/tmp}/orvelle-pulse.XXXXXX") || exit 1
chmod 700 "$runtime"
daemon=
finish() {
	[ -n "$daemon" ] && kill "$daemon" 2>/dev/null && wait "$daemon" 2>/dev/null
	rm -rf "$runtime"
}
trap finish EXIT

if ! command -v pulseaudio >/dev/null; then
	echo "with-pulse: pulseaudio is not installed (scripts/install-deps.sh adds it)" >&2
	exit 1
fi
HOME="$runtime" XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$runtime/config" \
	pulseaudio -n --daemonize=no --exit-idle-time=-1 --disable-shm=yes --use-pid-file=no \
	--log-target=file:"$runtime/daemon.log" \
	-L "module-native-protocol-unix socket=$runtime/native auth-anonymous=1" \
	-L "module-null-sink sink_name=orvelle_null" -L "module-null-source source_name=orvelle_silence" \
	-L "module-always-sink" &
daemon=$!
for _ in $(seq 100); do
	[ -S "$runtime/native" ] && break
	kill -0 "$daemon" 2>/dev/null || break
	sleep 0.1
done
if [ ! -S "$runtime/native" ]; then
	echo "with-pulse: the private PulseAudio daemon did not start" >&2
	cat "$runtime/daemon.log" >&2 2>/dev/null
	exit 1
fi
PULSE_SERVER="unix:$runtime/native" PULSE_SINK=orvelle_null XDG_RUNTIME_DIR="$runtime" "$@"
