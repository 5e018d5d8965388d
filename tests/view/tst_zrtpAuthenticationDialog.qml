import QtQuick
import QtTest
import Kestrova
import OrvelleTest
import "fakes"

TestCase {
	id: testCase
	name: "ZrtpAuthenticationDialog"
	when: windowShown
	visible: true
	width: 1000
	height: 800

	Component {
		id: dialogComponent
		ZrtpAuthenticationDialog {}
	}
	Component {
		id: fakeCallComponent
		FakeCall {
			Component.onCompleted: {
				core.localToken = "4F"
				core.remoteTokens = ["X7", "4F", "9Q", "B3"]
			}
		}
	}

	function findByName(item, name) {
		if (!item)
			return null
		if (item.objectName === name)
			return item
		const children = item.children || []
		for (let i = 0; i < children.length; ++i) {
			const found = findByName(children[i], name)
			if (found)
				return found
		}
		return null
	}
	function findAllByName(item, name, found) {
		found = found || []
		if (!item)
			return found
		if (item.objectName === name)
			found.push(item)
		const children = item.children || []
		for (let i = 0; i < children.length; ++i)
			findAllByName(children[i], name, found)
		return found
	}
	function part(dialog, name) {
		return findByName(dialog.contentItem, name) || findByName(dialog.background, name)
	}

	function openDialog(properties) {
		const call = createTemporaryObject(fakeCallComponent, testCase)
		const dialog = createTemporaryObject(dialogComponent, testCase, properties || {})
		dialog.call = call
		dialog.open()
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000))
		waitForRendering(dialog.contentItem, TestProbe.waitLimit(5000))
		return { dialog: dialog, call: call }
	}

	function test_states_data() {
		const plain = "To ensure encryption, we need to authenticate your contact's device. Please exchange your codes:"
		const warning = "To ensure encryption, we need to re-authenticate your contact's device. Exchange your codes:"
		return [
			{ tag: "verification", securityError: false, isMismatch: false, tokenVerified: false,
			  header: DefaultStyle.info_500_main, message: plain, button: "noMatchButton", skip: true },
			{ tag: "mismatch", securityError: false, isMismatch: true, tokenVerified: false,
			  header: DefaultStyle.warning_600, message: warning, button: "noMatchButton", skip: true },
			{ tag: "mismatch, token verified", securityError: false, isMismatch: true, tokenVerified: true,
			  header: DefaultStyle.warning_600, message: plain, button: "noMatchButton", skip: true },
			{ tag: "error", securityError: true, isMismatch: true, tokenVerified: false,
			  header: DefaultStyle.danger_500_main, message: null, button: "hangUpButton", skip: false },
			{ tag: "error without mismatch", securityError: true, isMismatch: false, tokenVerified: true,
			  header: DefaultStyle.danger_500_main, message: null, button: "hangUpButton", skip: false }
		]
	}
	function test_states(data) {
		const made = openDialog({ securityError: data.securityError })
		made.call.core.isMismatch = data.isMismatch
		made.call.core.tokenVerified = data.tokenVerified
		const dialog = made.dialog
		compare(part(dialog, "header").color, Qt.color(data.header))
		compare(part(dialog, "skipButton").visible, data.skip)
		compare(part(dialog, "warningIcon").visible, data.securityError)
		compare(part(dialog, "verificationColumn").visible, data.message !== null)
		compare(part(dialog, "errorColumn").visible, data.message === null)
		if (data.message !== null) {
			compare(part(dialog, "message").text, data.message)
			compare(part(dialog, "localToken").text, "4F")
		}
		for (const button of ["noMatchButton", "hangUpButton"])
			compare(part(dialog, button).visible, button === data.button, button)
		// The dialog's own confirm and cancel give way to the declared buttons.
		verify(!dialog.firstButton.visible)
		verify(!dialog.secondButton.visible)
	}

	function test_requests_data() {
		return [
			{ tag: "a candidate", target: "token", index: 2, request: "lCheckAuthenticationTokenSelected", args: ["9Q"], closes: false },
			{ tag: "no match is one space", target: "noMatchButton", request: "lCheckAuthenticationTokenSelected", args: [" "], closes: false },
			// Guards against the link over the header taking no press in the modal dialog.
			{ tag: "skip", target: "skipButton", request: "lSkipZrtpAuthentication", args: [], closes: true },
			{ tag: "hang up", target: "hangUpButton", securityError: true, request: "lTerminate", args: [], closes: false }
		]
	}
	function test_requests(data) {
		const made = openDialog({ securityError: !!data.securityError })
		const button = data.target === "token" ? findAllByName(made.dialog.contentItem, "token")[data.index]
											   : part(made.dialog, data.target)
		verify(button && button.visible, data.target)
		mouseClick(button)
		compare(made.call.names(), [data.request])
		compare(made.call.last(data.request), data.args)
		if (data.closes)
			tryVerify(() => !made.dialog.visible, TestProbe.waitLimit(5000))
		else
			verify(made.dialog.visible)
	}

	// Regression: the code the user clicked, and every code the dialog showed, went into the log.
	function test_tokensAreNotLogged() {
		TestProbe.startMessageCapture()
		const made = openDialog()
		made.call.core.remoteTokens = ["Q7ZK", "W3XJ"]
		tryCompare(findAllByName(made.dialog.contentItem, "token"), "length", 2, TestProbe.waitLimit(5000))
		const button = findAllByName(made.dialog.contentItem, "token")[1]
		waitForRendering(button, TestProbe.waitLimit(5000))
		mouseClick(button)
		compare(made.call.last("lCheckAuthenticationTokenSelected"), ["W3XJ"])
		const messages = TestProbe.capturedMessages()
		TestProbe.stopMessageCapture()
		for (const token of ["Q7ZK", "W3XJ"])
			verify(!messages.some(line => line.indexOf(token) >= 0), messages.join("\n"))
	}

	function test_candidatesInTheCallsOrder() {
		const made = openDialog()
		compare(findAllByName(made.dialog.contentItem, "token").map(button => button.text), ["X7", "4F", "9Q", "B3"])
		made.call.core.remoteTokens = ["AA", "BB"]
		tryCompare(findAllByName(made.dialog.contentItem, "token"), "length", 2, TestProbe.waitLimit(5000))
	}

	function test_escape_data() {
		return [
			{ tag: "verification", securityError: false, closes: true },
			// Guards against the warning vanishing while the compromised call goes on.
			{ tag: "error", securityError: true, closes: false }
		]
	}
	function test_escape(data) {
		const made = openDialog({ securityError: data.securityError })
		keyClick(Qt.Key_Escape)
		if (data.closes) {
			tryVerify(() => !made.dialog.visible, TestProbe.waitLimit(5000))
		} else {
			verify(made.dialog.visible)
			// The way out is still there.
			mouseClick(part(made.dialog, "hangUpButton"))
			compare(made.call.names(), ["lTerminate"])
		}
		verify(made.call.names().indexOf("lSkipZrtpAuthentication") < 0)
	}

	function test_closesWhenTheCallGoes() {
		const made = openDialog()
		made.dialog.call = null
		tryVerify(() => !made.dialog.visible, TestProbe.waitLimit(5000))
	}

	function test_withoutCall() {
		const dialog = createTemporaryObject(dialogComponent, testCase)
		dialog.open()
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000))
		compare(part(dialog, "localToken").text, "")
		compare(findAllByName(dialog.contentItem, "token").length, 0)
		mouseClick(part(dialog, "noMatchButton"))
		verify(dialog.visible)
	}
}
