import QtQuick
import QtTest
import Kestrova

TestCase {
	name: "AppCpp"

	SignalSpy {
		id: remainingSpy
		target: AppCpp
		signalName: "remainingTimeBeforeOidcTimeoutChanged"
	}

	function test_constants() {
		compare(AppCpp.shortApplicationVersion, "1.0.5")
		compare(AppCpp.gitBranchName, "fix/mac-codex-tool-approval-20261116")
		compare(AppCpp.sdkVersion, "1.0.0")
		verify(AppCpp.qtVersion.length > 0)
		// The account list is made by the first account proxy (an earlier test file may have made one).
		if (AppCpp.accounts === null) {
			const proxy = Qt.createQmlObject("import Kestrova; AccountProxy {}", this)
			verify(AppCpp.accounts !== null)
			proxy.destroy()
		}
		compare(AppCpp.currentAccount, null)
	}

	function test_remainingTimeWrittenFromQml() {
		remainingSpy.clear()
		const before = AppCpp.remainingTimeBeforeOidcTimeout
		AppCpp.remainingTimeBeforeOidcTimeout = before
		compare(remainingSpy.count, 0)
		AppCpp.remainingTimeBeforeOidcTimeout = before + 1000
		compare(remainingSpy.count, 1)
		AppCpp.remainingTimeBeforeOidcTimeout = before
	}
}
