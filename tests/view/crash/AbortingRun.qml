import QtQuick
import QtTest
import OrvelleTest

// A run of the Qt Quick tests that aborts (crash-report.cmake reads what it leaves).
TestCase {
	name: "AbortingRun"

	function test_abort() {
		TestProbe.abortHere()
	}
}
