#!/usr/bin/env bash
# Starts the demo of `make demo` (see the Makefile): the demo service beside a Secret Service of its
# own, over a demo folder made anew (DEMO_KEEP=1 keeps what it holds). A demo that runs there already
# is found and left as it is: its folder holds its keyring session, the files it set aside and its
# logs, and a second program beside the first would share its data.
#   scripts/demo.sh <build folder> <demo folder> [arguments of the demo service…]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
folder=$2
shift 2

running() {
  echo "A demo is running in $folder already ($1): it was left as it is. Quit it first, or start another" \
    "one with DEMO_DIR=<another folder>." >&2
  exit 1
}
# The demo's own lock, held while it runs, beside its folder: it outlives the folder's removal.
mkdir -p "$(dirname "$folder")"
exec 9>>"$folder.lock"
flock -n 9 || running "another make demo holds $folder.lock"
# The program's hold on its data folder: a demo started by an earlier version of this, or by hand.
data_lock=$folder/tovik7/data/orvelle.lock
if [ -e "$data_lock" ] && ! flock -n "$data_lock" true; then
  running "its program holds $data_lock"
fi

[ "${DEMO_KEEP:-}" = 1 ] || rm -rf "$folder"
mkdir -p "$folder/home"
# The lock stays with this shell alone: a keyring daemon the demo leaves behind does not keep it.
status=0
ORVELLE_KEYRING_HOME=$(cd "$folder" && pwd)/home dbus-run-session -- bash tests/service/secret-service.sh \
  "$build/tests/orvelle_demo_service" --program "$build/tests/tst_app_program" --folder "$folder" "$@" \
  9>&- || status=$?
exit "$status"
