import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import "../view/fakes"
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The code check page: one digit per box, the focus moving along, one sendCode for a whole code,
// Ctrl+V pasting the clipboard's digits, and the error look.
TestCase {
	id: testCase
	name: "RegisterCheckingPage"
	when: windowShown
	visible: true
	width: 1600
	height: 1100

	FakeMainWindow {
		id: mainWindow
	}

	Component {
		id: pageComponent
		RegisterCheckingPage {
			width: mainWindow.width
			height: mainWindow.height
			registerWithEmail: true
			address: "alice@example.org"
			sipIdentityAddress: "sip:alice@example.org"
		}
	}

	SignalSpy {
		id: sendSpy
		signalName: "sendCode"
	}
	SignalSpy {
		id: returnSpy
		signalName: "returnToRegister"
	}

	function cleanup() {
		sendSpy.target = null
		returnSpy.target = null
		sendSpy.clear()
		returnSpy.clear()
		TestProbe.stopMessageCapture()
		TestProbe.setClipboardText("")
	}

	function make(properties) {
		const page = createTemporaryObject(pageComponent, testCase, properties || {})
		verify(page)
		sendSpy.target = page
		returnSpy.target = page
		waitForRendering(page, TestProbe.waitLimit(5000))
		return page
	}
	function digit(page, index) {
		const found = findChild(page, "digit" + index)
		verify(found, "digit" + index)
		return found
	}
	function digits(page) {
		return [0, 1, 2, 3].map(index => digit(page, index).text)
	}
	function sent() {
		const codes = []
		for (let i = 0; i < sendSpy.count; ++i)
			codes.push(sendSpy.signalArguments[i][0])
		return codes
	}

	function test_typingMovesAlongAndSendsOnce() {
		const page = make()
		digit(page, 0).forceActiveFocus()
		const typed = ["4", "0", "7", "2"]
		for (let i = 0; i < 4; ++i) {
			verify(digit(page, i).activeFocus, "box " + i)
			keyClick(typed[i])
		}
		compare(sent(), ["4072"])
		compare(page.code, "")
		compare(digits(page), typed)
		// Deleting the last digit moves back; typing it again sends the code again.
		keyClick(Qt.Key_Backspace)
		compare(digit(page, 3).text, "")
		verify(digit(page, 2).activeFocus)
		digit(page, 3).forceActiveFocus()
		keyClick("9")
		compare(sent(), ["4072", "4079"])
	}

	// A digit in the last box while the others are empty spends no attempt.
	function test_shortCodeIsNotSent() {
		const page = make()
		digit(page, 3).forceActiveFocus()
		keyClick("5")
		compare(digit(page, 3).text, "5")
		compare(sendSpy.count, 0)
		compare(page.code, "5")
	}

	function test_backspace() {
		const page = make()
		digit(page, 0).forceActiveFocus()
		keyClick("1")
		verify(digit(page, 1).activeFocus)
		// In an empty box: to the previous box, nothing deleted.
		keyClick(Qt.Key_Backspace)
		verify(digit(page, 0).activeFocus)
		compare(digit(page, 0).text, "1")
		// In a filled box: the digit goes, the focus stays on the first box.
		keyClick(Qt.Key_Backspace)
		compare(digit(page, 0).text, "")
		verify(digit(page, 0).activeFocus)
	}

	function test_paste_data() {
		return [
			{ tag: "four digits", clipboard: "1234", boxes: ["1", "2", "3", "4"], sent: ["1234"] },
			{ tag: "eight digits", clipboard: "12345678", boxes: ["1", "2", "3", "4"], sent: ["1234"] },
			{ tag: "two digits", clipboard: "12", boxes: ["1", "2", "", "8"], sent: [] },
			{ tag: "a space inside", clipboard: "12 34", boxes: ["", "", "", "8"], sent: [] },
			{ tag: "a line break after", clipboard: "1234\n", boxes: ["", "", "", "8"], sent: [] }
		]
	}
	function test_paste(data) {
		const page = make()
		// The last box already holds a digit: only what the paste reaches changes.
		if (data.clipboard.length < 4 || !/^\d+$/.test(data.clipboard))
			digit(page, 3).text = "8"
		TestProbe.setClipboardText(data.clipboard)
		TestProbe.startMessageCapture()
		digit(page, 1).forceActiveFocus()
		keyPress(Qt.Key_Control)
		keyClick(Qt.Key_V, Qt.ControlModifier)
		keyRelease(Qt.Key_Control)
		compare(digits(page), data.boxes)
		compare(sent(), data.sent)
		verify(!page.ctrlIsPressed)
		// The clipboard may hold anything: no log line repeats it.
		const lines = TestProbe.capturedMessages()
		verify(lines.some(line => line.indexOf("paste") >= 0), lines.join("\n"))
		for (const line of lines)
			verify(line.indexOf(data.clipboard.trim()) < 0, line)
	}

	function test_errorLook() {
		const page = make()
		// The boxes stand 45 apart at their own size, the message under them (they overlapped).
		for (let i = 0; i < 3; ++i) {
			compare(digit(page, i).width, digit(page, i).inputSize * 0.9)
			fuzzyCompare(digit(page, i + 1).x - digit(page, i).x - digit(page, i).width, Utils.getSizeWithScreenRatio(45), 1)
		}
		page.errorMessage = "Error in validation code"
		const message = findChild(page, "codeItemLayout").errorTextItem
		verify(message.mapToItem(page, 0, 0).y >= digit(page, 0).mapToItem(page, 0, digit(page, 0).height).y)
		for (let i = 0; i < 4; ++i)
			verify(digit(page, i).isError, "box " + i)
		page.errorMessage = ""
		for (let i = 0; i < 4; ++i)
			verify(!digit(page, i).isError, "box " + i)
	}

	function test_texts_data() {
		return [
			{ tag: "e-mail", withEmail: true, address: "alice@example.org", title: "Register | Confirm your email",
				shown: "alice@example.org" },
			{ tag: "phone", withEmail: false, address: "+33 6 12 34 56 78", title: "Register | Confirm your phone number",
				shown: "+33 6 12 34 56 78" },
			// The address comes from outside: it cannot carry markup into the explanation.
			{ tag: "markup in the address", withEmail: true, address: "<b>x</b>@example.org",
				title: "Register | Confirm your email", shown: "&lt;b&gt;x&lt;/b&gt;@example.org" }
		]
	}
	function test_texts(data) {
		const page = make({ registerWithEmail: data.withEmail, address: data.address })
		compare(findChild(page, "title").text, data.title)
		const explanation = findChild(page, "explanation").text
		verify(explanation.indexOf(data.shown) >= 0, explanation)
		verify(explanation.indexOf("<b>") < 0, explanation)
	}

	function test_back() {
		const page = make()
		mouseClick(findChild(page, "backButton"))
		compare(returnSpy.count, 1)
	}
}
