import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

TestCase {
	id: testCase
	name: "AuthenticationDialog"
	when: windowShown
	visible: true
	width: 1000
	height: 700

	// A callback object that counts its answers and its end.
	Component {
		id: callbackComponent
		QtObject {
			property var answers: []
			function cb(value) {
				answers = answers.concat([value])
			}
		}
	}
	Component {
		id: dialogComponent
		AuthenticationDialog {
			identity: "alice"
			domain: "digest.example"
		}
	}

	property var callback: null
	property int callbackEnds: 0

	function makeDialog() {
		callbackEnds = 0
		callback = callbackComponent.createObject(testCase)
		callback.Component.destruction.connect(() => ++testCase.callbackEnds)
		const dialog = dialogComponent.createObject(testCase, { callback: callback })
		dialog.open()
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000))
		waitForRendering(dialog.contentItem, TestProbe.waitLimit(5000))
		return dialog
	}

	function answers() {
		return callback ? callback.answers : []
	}

	// Guards the padding that never took effect: the base dialog's own side paddings won over it.
	function test_paddingOnEverySide_data() {
		return ["left", "right", "top", "bottom"].map(side => ({ tag: side, side: side }))
	}
	function test_paddingOnEverySide(data) {
		const dialog = makeDialog()
		compare(dialog[data.side + "Padding"], Utils.getSizeWithScreenRatio(20))
		dialog.destroy()
	}

	function test_texts() {
		const dialog = makeDialog()
		const message = findChild(dialog.contentItem, "passwordMessage")
		compare(message.text, "Login failed for account alice. You can enter your password again or check your account settings.")
		verify(message.text.indexOf("digest.example") < 0)
		verify(!dialog.firstButton.visible && !dialog.secondButton.visible)
		compare(findChild(dialog.contentItem, "cancelButton").text, "Cancel")
		compare(findChild(dialog.contentItem, "connectionButton").text, "Connection")
		compare(findChild(dialog.contentItem, "passwordField").hidden, true)
		dialog.destroy()
	}

	// What Connection does with the field's text.
	function test_connection_data() {
		return [
			{ tag: "empty", password: "", answers: [], error: "Please enter a password", open: true },
			{ tag: "spaces only", password: "   ", answers: ["   "], error: "", open: false },
			{ tag: "password", password: "s3cret", answers: ["s3cret"], error: "", open: false }
		]
	}

	function test_connection(data) {
		const dialog = makeDialog()
		const field = findChild(dialog.contentItem, "passwordField")
		const item = findChild(dialog.contentItem, "passwordItem")
		field.text = data.password
		mouseClick(findChild(dialog.contentItem, "connectionButton"))
		compare(answers(), data.answers)
		compare(item.errorMessage, data.error)
		compare(field.isError, data.error.length > 0)
		compare(dialog.visible, data.open)
		dialog.destroy()
		tryCompare(testCase, "callbackEnds", 1, TestProbe.waitLimit(5000))
	}

	// Cancel, Escape and Return answer nothing; the callback still dies with the dialog.
	function test_noAnswer_data() {
		return [
			{ tag: "Cancel", action: "cancel", closes: true },
			{ tag: "Escape", action: Qt.Key_Escape, closes: true },
			{ tag: "Return in the field", action: Qt.Key_Return, closes: false },
			{ tag: "Enter in the field", action: Qt.Key_Enter, closes: false }
		]
	}

	function test_noAnswer(data) {
		const dialog = makeDialog()
		const field = findChild(dialog.contentItem, "passwordField")
		field.text = "s3cret"
		if (data.action === "cancel") {
			mouseClick(findChild(dialog.contentItem, "cancelButton"))
		} else {
			field.forceActiveFocus()
			keyClick(data.action)
		}
		if (data.closes)
			tryVerify(() => !dialog.visible, TestProbe.waitLimit(5000))
		else
			verify(dialog.visible)
		compare(answers(), [])
		dialog.destroy()
		tryCompare(testCase, "callbackEnds", 1, TestProbe.waitLimit(5000))
	}

	// The error stays while the user types; the next Connection clears it before checking.
	function test_errorClearedByTheNextConnection() {
		const dialog = makeDialog()
		const field = findChild(dialog.contentItem, "passwordField")
		const item = findChild(dialog.contentItem, "passwordItem")
		const connection = findChild(dialog.contentItem, "connectionButton")
		mouseClick(connection)
		compare(item.errorMessage, "Please enter a password")
		field.forceActiveFocus()
		keyClick(Qt.Key_A)
		compare(item.errorMessage, "Please enter a password")
		mouseClick(connection)
		compare(item.errorMessage, "")
		compare(answers(), ["a"])
		dialog.destroy()
	}

	function test_withoutCallback() {
		const dialog = dialogComponent.createObject(testCase)
		dialog.open()
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000))
		findChild(dialog.contentItem, "passwordField").text = "x"
		mouseClick(findChild(dialog.contentItem, "connectionButton"))
		tryVerify(() => !dialog.visible, TestProbe.waitLimit(5000))
		dialog.destroy()
	}
}
