import QtQuick
import QtTest
import Kestrova
import OrvelleTest
import UtilsCpp

// The calls window's call-list panel on calls of the runner's core: the list and the merge button.
TestCase {
	id: testCase
	name: "CallsWindowCallList"
	when: windowShown

	Component {
		id: windowComponent
		CallsWindow {
			width: 1400
			height: 800
			visible: true
		}
	}

	function init() {
		TestProbe.setCoreStarted(true)
		TestProbe.addRegisteredAccount("sip:me@example.org")
		TestProbe.useCallList()
	}

	function cleanup() {
		TestProbe.clearTelephony()
		tryCompare(AppCpp.calls, "count", 0, 5000)
		TestProbe.setCoreStarted(false)
	}

	function test_mergeOnlyWithTwoCalls() {
		const window = createTemporaryObject(windowComponent, testCase)
		UtilsCpp.createCall("sip:bob@example.org")
		tryCompare(AppCpp.calls, "count", 1, 5000)
		tryVerify(() => window.call !== null, 5000)
		window.showPanel(window.panelComponents.callListPanel)
		const merge = findChild(window.rightPanel, "mergeCallsButton")
		verify(merge)
		verify(!merge.visible, "one call: nothing to merge")
		const list = findChild(window.rightPanel, "panelCallList")
		tryCompare(list, "count", 1, 5000)
		UtilsCpp.createCall("sip:carol@example.org")
		tryCompare(AppCpp.calls, "count", 2, 5000)
		tryCompare(merge, "visible", true, 5000)
		tryCompare(list, "count", 2, 5000)
		// Another panel takes its own header buttons: the merge button goes with the call list.
		window.showPanel(window.panelComponents.statsPanel)
		tryVerify(() => {
			const button = findChild(window.rightPanel, "mergeCallsButton")
			return !button || !button.visible
		}, 2000)
	}
}
