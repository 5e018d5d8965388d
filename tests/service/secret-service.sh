#!/usr/bin/env bash
# Runs a command beside a Secret Service of its own: an unlocked gnome-keyring on the private
# session bus that dbus-run-session made for it (ctest: dbus-run-session -- bash this-script cmd…).
# Its keyring lives in a temporary home, or in ORVELLE_KEYRING_HOME, which is kept.
set -euo pipefail
if [ -n "${ORVELLE_KEYRING_HOME:-}" ]; then
  HOME=$ORVELLE_KEYRING_HOME
else
  HOME=$(mktemp -d)
  trap 'rm -rf "$HOME"' EXIT
fi
export HOME
eval "$(printf 'orvelle-tests' | gnome-keyring-daemon --unlock --components=secrets | sed 's/^/export /')"
# The keychain round trip must run here, not be skipped.
export ORVELLE_REQUIRE_SECRET_SERVICE=1
"$@"
