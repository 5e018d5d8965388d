#!/usr/bin/env bash
# Times what CI does: `make test` on a fresh clone of the committed tree with an empty compiler
# cache, with JOBS jobs (2, as on CI's two cores). Prints the build and the test time apart, the
# total against its target, the machine's load before and after (a loaded machine stretches every
# figure), and the slowest compilations, which is where making the build faster starts.
# Usage: scripts/build-time.sh [repository, default: this one] (JOBS=2 TARGET_MIN=30 KEEP=1)
set -euo pipefail
repo="$(cd "${1:-$(dirname "$0")/..}" && pwd)"
jobs="${JOBS:-2}"
target_min="${TARGET_MIN:-30}"
work="$(mktemp -d "${TMPDIR:-/tmp}/orvelle-build-time.XXXXXX")"
[ -n "${KEEP:-}" ] || trap 'rm -rf "$work"' EXIT

# Its own empty cache: the shared one stays as it is, and nothing compiled before helps.
export CCACHE_DIR="$work/ccache"
git clone -q "$repo" "$work/src"
cd "$work/src"
echo "Commit $(git rev-parse --short HEAD), JOBS=$jobs, $(nproc) processors"
echo "Load before: $(uptime)"

seconds() { date +%s.%N; }
start=$(seconds)
status=0
make build JOBS="$jobs" >"$work/build.log" 2>&1 || status=$?
built=$(seconds)
# At once: the suite may take long on a loaded machine.
awk -v start="$start" -v built="$built" 'BEGIN { printf "make build (configure and compile)   %6.1f min\n", (built - start) / 60 }'
echo "Load:        $(uptime)"
if [ "$status" -eq 0 ]; then
	make test JOBS="$jobs" >"$work/test.log" 2>&1 || status=$?
fi
tested=$(seconds)
echo "Load after:  $(uptime)"

awk -v start="$start" -v built="$built" -v tested="$tested" -v target="$target_min" -v status="$status" 'BEGIN {
	tests = (tested - built) / 60; total = (tested - start) / 60
	printf "make test (the suite, already built) %6.1f min\n", tests
	printf "total %6.1f min  (target < %d min) %s%s\n", total, target, total < target ? "ok" : "over",
		status == 0 ? "" : "  -- FAILED, see the logs"
}'

# .ninja_log: start and end (ms), output and command hash of each step since the build began. A
# step with several outputs (moc's timestamp and its compilation unit) is listed once per output:
# count each command once.
echo "Slowest compilations:"
awk -F'\t' 'NR > 1 && !seen[$5]++ { printf "%8.1f s  %s\n", ($2 - $1) / 1000, $4 }' build/.ninja_log | sort -rn | head -15
echo "Compiler seconds in all: $(awk -F'\t' 'NR > 1 && !seen[$5]++ { sum += $2 - $1 } END { printf "%.0f", sum / 1000 }' build/.ninja_log)"
if [ "$status" -ne 0 ]; then
	echo "Logs: $work/build.log $work/test.log (kept)"
	trap - EXIT
	exit "$status"
fi
