import QtQuick
import QtTest
import Kestrova
import OrvelleTest
import UtilsCpp

// The calls window's call-list panel on calls of the runner's core: the list, the merge button,
// and the calls ringing in beside the shown one.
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
		tryCompare(AppCpp.calls, "count", 0, TestProbe.waitLimit(5000))
		TestProbe.setCoreStarted(false)
	}

	// Guards a call ringing in during another that the calls window never showed: the call-list
	// button counts the calls waiting for an answer, and the list's row answers one.
	function test_waitingCallsAreCountedAndAnswered() {
		const window = createTemporaryObject(windowComponent, testCase)
		UtilsCpp.createCall("sip:bob@example.org")
		tryCompare(AppCpp.calls, "count", 1, TestProbe.waitLimit(5000))
		verify(TestProbe.peerAct("sip:bob@example.org", "answer"))
		tryVerify(() => window.callState === KestrovaEnums.CallState.StreamsRunning, TestProbe.waitLimit(5000))
		const badge = findChild(window.contentItem, "waitingCallsBadge")
		compare(badge.unread, 0, "the shown call waits for nothing")
		verify(!badge.visible)

		TestProbe.peerCallsIn("\"Omar Haddad\" <sip:omar@example.org>")
		tryCompare(badge, "unread", 1, TestProbe.waitLimit(5000))
		verify(badge.visible)
		compare(badge.Accessible.name, "Waiting calls notification badge : 1 unread")
		TestProbe.peerCallsIn("sip:carol@example.org")
		tryCompare(badge, "unread", 2, TestProbe.waitLimit(5000))
		verify(TestProbe.peerAct("sip:carol@example.org", "hangUp"))
		tryCompare(badge, "unread", 1, TestProbe.waitLimit(5000))
		compare(window.callCore.remoteAddress, "sip:bob@example.org", "the window still shows bob")

		mouseClick(findChild(window.contentItem, "callListButton"))
		const list = findChild(window.rightPanel, "panelCallList")
		tryCompare(list, "count", 2, TestProbe.waitLimit(5000))
		let omar = null
		tryVerify(() => {
			for (let i = 0; i < list.count; ++i) {
				const row = list.itemAtIndex(i)
				if (row && row.callCore && row.callCore.remoteAddress === "sip:omar@example.org")
					omar = row
			}
			return !!omar
		}, TestProbe.waitLimit(5000))
		compare(findChild(omar, "callName").text, "omar@example.org")
		const answer = findChild(omar, "answerButton")
		waitForRendering(window.contentItem, TestProbe.waitLimit(5000))
		mouseClick(answer)
		tryCompare(badge, "unread", 0, TestProbe.waitLimit(5000))
		tryVerify(() => !!window.callCore && window.callCore.remoteAddress === "sip:omar@example.org", TestProbe.waitLimit(5000),
				  "the answered call is shown")
	}

	// Guards a call woken by a push notification, which the call list shows ringing in, left out
	// of the waiting calls.
	function test_callsRingingInAreWaiting_data() {
		return [
			{ tag: "ringing in", state: KestrovaEnums.CallState.IncomingReceived, waiting: 1 },
			{ tag: "woken by a push notification", state: KestrovaEnums.CallState.PushIncomingReceived, waiting: 1 },
			{ tag: "early media", state: KestrovaEnums.CallState.IncomingEarlyMedia, waiting: 1 },
			{ tag: "ringing at the other end", state: KestrovaEnums.CallState.OutgoingRinging, waiting: 0 }
		]
	}
	function test_callsRingingInAreWaiting(data) {
		const window = createTemporaryObject(windowComponent, testCase)
		UtilsCpp.createCall("sip:bob@example.org")
		tryCompare(AppCpp.calls, "count", 1, TestProbe.waitLimit(5000))
		verify(TestProbe.peerAct("sip:bob@example.org", "answer"))
		tryVerify(() => window.callState === KestrovaEnums.CallState.StreamsRunning, TestProbe.waitLimit(5000))
		const badge = findChild(window.contentItem, "waitingCallsBadge")
		TestProbe.peerCallsIn("sip:carol@example.org")
		tryCompare(badge, "unread", 1, TestProbe.waitLimit(5000))
		verify(TestProbe.setListedCallState("sip:carol@example.org", data.state))
		compare(badge.unread, data.waiting)
		compare(badge.visible, data.waiting > 0)
	}

	function test_mergeOnlyWithTwoCalls() {
		const window = createTemporaryObject(windowComponent, testCase)
		UtilsCpp.createCall("sip:bob@example.org")
		tryCompare(AppCpp.calls, "count", 1, TestProbe.waitLimit(5000))
		tryVerify(() => window.call !== null, TestProbe.waitLimit(5000))
		window.showPanel(window.panelComponents.callListPanel)
		const merge = findChild(window.rightPanel, "mergeCallsButton")
		verify(merge)
		verify(!merge.visible, "one call: nothing to merge")
		const list = findChild(window.rightPanel, "panelCallList")
		tryCompare(list, "count", 1, TestProbe.waitLimit(5000))
		UtilsCpp.createCall("sip:carol@example.org")
		tryCompare(AppCpp.calls, "count", 2, TestProbe.waitLimit(5000))
		tryCompare(merge, "visible", true, TestProbe.waitLimit(5000))
		tryCompare(list, "count", 2, TestProbe.waitLimit(5000))
		// Another panel takes its own header buttons: the merge button goes with the call list.
		window.showPanel(window.panelComponents.statsPanel)
		tryVerify(() => {
			const button = findChild(window.rightPanel, "mergeCallsButton")
			return !button || !button.visible
		}, TestProbe.waitLimit(2000))
	}
}
