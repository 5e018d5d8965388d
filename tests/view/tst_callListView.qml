import QtQuick
import QtTest
import Kestrova
import UtilsCpp
import OrvelleTest

// The call list over the calls of the runner's core, their remote sides played by simulated
// peers: which rows and buttons show in each mode, what a click asks of the call, and the hang-up
// marked as the user's before the calls window ends the call.
TestCase {
	id: testCase

	name: "CallListView"
	when: windowShown
	visible: true
	width: 600
	height: 400

	// The calls window as the list reaches it by name: the flag is read when it ends a call.
	QtObject {
		id: mainWindow

		property bool callTerminatedByUser: false
		property var endedCalls: []

		function endCall(call) {
			endedCalls = endedCalls.concat([{ address: call.core.remoteAddress, byUser: callTerminatedByUser }])
			call.core.lTerminate()
		}
	}

	Component {
		id: listComponent
		CallListView {
			width: 500
		}
	}

	function init() {
		mainWindow.callTerminatedByUser = false
		mainWindow.endedCalls = []
		TestProbe.setCoreStarted(true)
		TestProbe.addRegisteredAccount("sip:me@example.org")
		TestProbe.useCallList()
	}

	function cleanup() {
		TestProbe.clearTelephony()
		tryCompare(AppCpp.calls, "count", 0, TestProbe.waitLimit(5000))
		TestProbe.setCoreStarted(false)
	}

	function rowOf(list, address) {
		for (let i = 0; i < list.count; ++i) {
			const row = list.itemAtIndex(i)
			if (row && row.callCore && row.callCore.remoteAddress === address)
				return row
		}
		return null
	}

	// Whether the view shows count rows, the call core among none of them.
	function rowsLeaveOut(list, core, count) {
		if (list.count !== count)
			return false
		for (let i = 0; i < count; ++i) {
			const row = list.itemAtIndex(i)
			if (!row || row.callCore === core)
				return false
		}
		return true
	}

	// The row of that address once the view has made it.
	function waitRow(list, address) {
		tryVerify(() => rowOf(list, address) !== null, TestProbe.waitLimit(5000), address)
		return rowOf(list, address)
	}

	// A call placed to the address, answered by its peer unless `ringing`.
	function call(address, ringing) {
		const before = AppCpp.calls.count
		UtilsCpp.createCall(address)
		tryCompare(AppCpp.calls, "count", before + 1, TestProbe.waitLimit(5000))
		if (!ringing) {
			verify(TestProbe.peerAct(address, "answer"))
			tryVerify(() => {
				const current = AppCpp.calls.currentCall
				return !!current && current.core.remoteAddress === address
					&& current.core.state === KestrovaEnums.CallState.StreamsRunning
			}, TestProbe.waitLimit(5000))
		} else {
			tryVerify(() => AppCpp.calls.currentCall && AppCpp.calls.currentCall.core.remoteAddress === address
					  && AppCpp.calls.currentCall.core.state === KestrovaEnums.CallState.OutgoingRinging, TestProbe.waitLimit(5000))
		}
	}

	function test_pauseButtonFollowsState() {
		const list = createTemporaryObject(listComponent, testCase)
		compare(list.contentHeight, 0, "no call, no content: the embedder hides its pane")
		call("sip:bob@example.org")
		call("sip:carol@example.org")
		tryCompare(list, "count", 2, TestProbe.waitLimit(5000))
		verify(list.contentHeight > 0)
		const bob = waitRow(list, "sip:bob@example.org")
		const carol = waitRow(list, "sip:carol@example.org")
		compare(findChild(bob, "callName").textFormat, Text.PlainText)
		for (const row of [bob, carol]) {
			verify(!findChild(row, "transferButton").visible)
			verify(findChild(row, "endCallButton").visible)
			compare(findChild(row, "callState").text, "Ongoing Call")
		}
		const bobPause = findChild(bob, "pauseButton")
		compare(bobPause.icon.source, AppIcons.pause)
		compare(Qt.color(bobPause.color), Qt.color(DefaultStyle.grey_500))

		// The user holds bob from the list: green, the play icon, still enabled.
		mouseClick(bobPause)
		tryCompare(bob, "callState", KestrovaEnums.CallState.Paused, TestProbe.waitLimit(5000))
		compare(bobPause.icon.source, AppIcons.play)
		compare(Qt.color(bobPause.color), Qt.color(DefaultStyle.success_500_main))
		verify(bobPause.enabled)
		compare(findChild(bob, "callState").text, "Call paused")
		compare(bobPause.Accessible.name, "Resume bob@example.org call")

		// Carol holds the call from her side: the same state line, a grey disabled pause button.
		verify(TestProbe.peerAct("sip:carol@example.org", "hold"))
		tryCompare(carol, "callState", KestrovaEnums.CallState.PausedByRemote, TestProbe.waitLimit(5000))
		const carolPause = findChild(carol, "pauseButton")
		compare(carolPause.icon.source, AppIcons.pause)
		compare(Qt.color(carolPause.color), Qt.color(DefaultStyle.grey_500))
		verify(!carolPause.enabled)
		compare(findChild(carol, "callState").text, "Call paused")
		mouseClick(carolPause)
		wait(50)
		compare(carol.callState, KestrovaEnums.CallState.PausedByRemote, "a held call cannot be resumed here")

		// A second click sends the opposite of the call's paused flag: bob resumes.
		mouseClick(bobPause)
		tryCompare(bob, "callState", KestrovaEnums.CallState.StreamsRunning, TestProbe.waitLimit(5000))
		compare(bobPause.icon.source, AppIcons.pause)
	}

	// Guards a call ringing in during another that the call list showed as "omar, Ongoing Call"
	// with pause and hang-up only: it is the caller as named elsewhere (the address reached, for a
	// caller the user keeps no contact for), ringing in, and answered from its row.
	function test_callRingingInIsAnsweredFromItsRow() {
		const list = createTemporaryObject(listComponent, testCase)
		call("sip:bob@example.org")
		TestProbe.peerCallsIn("\"Omar Haddad\" <sip:omar@example.org>")
		const omar = waitRow(list, "sip:omar@example.org")
		tryCompare(omar, "callState", KestrovaEnums.CallState.IncomingReceived, TestProbe.waitLimit(5000))
		compare(findChild(omar, "callName").text, "omar@example.org")
		compare(findChild(omar, "avatar").initials, "OO")
		compare(findChild(omar, "callState").text, "Incoming call")
		verify(!findChild(omar, "pauseButton").visible, "a ringing call is not paused")
		const answer = findChild(omar, "answerButton")
		verify(answer.visible)
		compare(answer.Accessible.name, "Accept omar@example.org call")
		verify(findChild(omar, "endCallButton").visible)
		const bob = waitRow(list, "sip:bob@example.org")
		verify(!findChild(bob, "answerButton").visible)
		compare(findChild(bob, "callState").text, "Ongoing Call")

		mouseClick(answer)
		tryCompare(omar, "callState", KestrovaEnums.CallState.StreamsRunning, TestProbe.waitLimit(5000))
		compare(findChild(omar, "callState").text, "Ongoing Call")
		verify(!answer.visible)
		verify(findChild(omar, "pauseButton").visible)
	}

	function test_transferTargets() {
		// Made first: the call left out follows the current call as it moves from call to call.
		const list = createTemporaryObject(listComponent, testCase, { isTransferList: true })
		call("sip:bob@example.org")
		call("sip:carol@example.org", true)
		call("sip:dave@example.org")
		call("sip:bob@example.org")
		const spy = createTemporaryQmlObject("import QtQuick; import QtTest; SignalSpy { signalName: 'transferCallToAnotherRequested' }",
											 testCase)
		spy.target = list
		compare(list.currentRemoteAddress, "sip:bob@example.org")
		// The rows follow the current call an event after it moved (until then the call it left
		// has no row and the new one has): waited for, as the user sees the list settle.
		tryVerify(() => rowsLeaveOut(list, AppCpp.calls.currentCall.core, 3), TestProbe.waitLimit(5000),
				  "three rows, none of them the current call")
		const expected = { "sip:bob@example.org": false, "sip:carol@example.org": false, "sip:dave@example.org": true }
		for (const address in expected) {
			const row = waitRow(list, address)
			compare(findChild(row, "transferButton").visible, expected[address], address)
			verify(!findChild(row, "pauseButton").visible, address)
			verify(findChild(row, "endCallButton").visible, address)
		}
		const dave = waitRow(list, "sip:dave@example.org")
		mouseClick(findChild(dave, "transferButton"))
		compare(spy.count, 1)
		compare(spy.signalArguments[0][0].core.remoteAddress, "sip:dave@example.org")
		compare(spy.signalArguments[0][0], dave.modelData)
	}

	function test_hangUpIsTheUsers() {
		call("sip:bob@example.org")
		call("sip:carol@example.org")
		const list = createTemporaryObject(listComponent, testCase)
		tryCompare(list, "count", 2, TestProbe.waitLimit(5000))
		const rows = [waitRow(list, "sip:bob@example.org"), waitRow(list, "sip:carol@example.org")]
		tryCompare(list, "contentHeight", list.implicitHeight, TestProbe.waitLimit(5000))
		const height = list.implicitHeight
		verify(height >= rows[0].height + rows[1].height)
		mouseClick(findChild(rows[1], "endCallButton"))
		compare(mainWindow.endedCalls, [{ address: "sip:carol@example.org", byUser: true }])
		tryCompare(list.model, "count", 1, TestProbe.waitLimit(5000))
		verify(list.implicitHeight < height, "the pane's height follows the calls at once")
		tryCompare(list, "count", 1, TestProbe.waitLimit(5000))
		tryCompare(list, "contentHeight", list.implicitHeight, TestProbe.waitLimit(5000))
		compare(TestProbe.callees(), ["sip:bob@example.org"])
	}
}
