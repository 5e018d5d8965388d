#!/usr/bin/env bash
# Prints a short digest of the last ctest run's failures: for each failed test, its failing
# functions with their locations, its fatal messages, and the last lines it wrote before it
# ended. A failure stays readable when only the end of a long log can be seen.
# Usage: scripts/test-digest.sh [build-dir]
set -uo pipefail
log="${1:-build}/Testing/Temporary/LastTest.log"
[ -f "$log" ] || { echo "No test log at $log"; exit 0; }
awk '
	/^[0-9]+\/[0-9]+ Testing: / { name = $3; n = 0; inout = 0; next }
	/^Output:$/ { inout = 1; getline; next }
	/^<end of output>$/ { inout = 0; next }
	inout { out[++n] = $0; next }
	/^Test (Failed|Passed)|^Test time|^Other|^\*\*\*/ { status = $0 }
	/^"[^"]+" end time:/ {
		if (status !~ /Test Passed/) {
			printf "==== %s: %s\n", name, status
			shown = 0
			for (i = 1; i <= n; ++i)
				if (out[i] ~ /FAIL!|QFATAL|XPASS|Received signal|terminate called|Destroyed while|AddressSanitizer|runtime error/) {
					print "  " out[i]
					if (i < n && out[i + 1] ~ /Loc: \[/) print "  " out[i + 1]
					if (++shown == 12) break
				}
			print "  -- its last lines:"
			for (i = (n > 30 ? n - 29 : 1); i <= n; ++i) print "  | " substr(out[i], 1, 300)
		}
		status = ""
	}
' "$log"
