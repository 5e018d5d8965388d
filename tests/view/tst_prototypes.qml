import QtQuick
import QtTest
import Kestrova
import OrvelleTest
import "fakes"

// The developer windows and items: made with the runner's core and fakes, none may warn.
TestCase {
	id: testCase
	name: "Prototypes"
	when: windowShown
	visible: true
	width: 400
	height: 400

	Component {
		id: fakeCall
		QtObject {
			property QtObject core: QtObject {
				property int state: KestrovaEnums.CallState.StreamsRunning
				property string lastErrorMessage: "Busy here"
				property string remoteAddress: "sip:bob@sip.example.org"
			}
		}
	}

	function init() {
		failOnWarning(/.*/)
	}

	function cleanup() {
		TestProbe.setCoreStarted(false)
		TestProbe.clearTelephony()
	}

	function test_created_data() {
		return [
			{ tag: "AccountsPrototype", type: "AccountsPrototype { width: 300; height: 200 }" },
			{ tag: "CallPrototype", type: "CallPrototype {}" },
			{ tag: "CameraPrototype", type: "CameraPrototype {}" },
			{ tag: "FriendPrototype", type: "FriendPrototype {}" },
			{ tag: "CanvasCircle", type: "CanvasCircle { innerColor: \"red\"; borderColor: \"blue\" }" },
			{ tag: "ItemPrototype", type: "ItemPrototype { width: 200; height: 200 }" },
			{ tag: "PhoneNumberPrototype", type: "PhoneNumberPrototype { width: 300; height: 200 }" },
			{ tag: "RectangleTest", type: "RectangleTest { width: 50; height: 50 }" },
			{ tag: "ItemsTest", type: "ItemsTest {}" }
		]
	}

	function test_created(data) {
		const made = createTemporaryQmlObject("import Kestrova; " + data.type, testCase)
		verify(made)
		wait(50)
		if (made.close)
			made.close()
	}

	function test_callPrototypeState_data() {
		return [
			{ tag: "without a call", call: false, colour: "red", text: "State: None", error: "" },
			{ tag: "streams running", call: true, colour: "green", text: "State: " + KestrovaEnums.CallState.StreamsRunning,
			  error: "Busy here" }
		]
	}

	function test_callPrototypeState(data) {
		const window = createTemporaryQmlObject("import Kestrova; CallPrototype {}", testCase)
		if (data.call)
			window.call = createTemporaryObject(fakeCall, testCase)
		const bar = findChild(window.contentItem, "stateBar")
		compare(bar.color, Qt.color(data.colour))
		compare(findChild(window.contentItem, "stateText").text, data.text)
		compare(findChild(window.contentItem, "errorLine").text, data.error)
		window.close()
	}

	// Without any account the stack holds the login form, the square the login page's state.
	function test_callPrototypeWithoutAccount() {
		TestProbe.setCoreStarted(true)
		const window = createTemporaryQmlObject("import Kestrova; CallPrototype {}", testCase)
		const stack = findChild(window.contentItem, "accountStack")
		tryVerify(() => stack.currentItem && stack.currentItem.toString().indexOf("LoginForm") === 0, TestProbe.waitLimit(5000),
				  "login form shown")
		const S = KestrovaEnums.RegistrationState
		const state = LoginPageCpp.registrationState
		const colour = state === S.Ok ? "green" : state === S.Failed || state === S.None ? "red" : "orange"
		compare(findChild(window.contentItem, "registrationSquare").color, Qt.color(colour))
		window.close()
	}

	function test_canvasCircleAnimation() {
		const circle = createTemporaryQmlObject("import Kestrova; CanvasCircle { innerColor: \"red\"; borderColor: \"blue\" }",
												testCase)
		const timer = findChild(circle, "animationTimer")
		verify(!timer.running)
		circle.requestPaint(true)
		verify(timer.running)
		verify(circle.animated)
		tryVerify(() => circle.offset > 0, TestProbe.waitLimit(5000), "the dashes move")
		circle.requestPaint(false)
		verify(!timer.running)
		verify(!circle.animated)
	}

	// The red and the green square alternate, after the orange one.
	function test_itemPrototypeSteps() {
		const item = createTemporaryQmlObject("import Kestrova; ItemPrototype { width: 200; height: 200 }", testCase)
		const stack = findChild(item, "stack")
		compare(stack.currentItem.color, Qt.color("orange"))
		const timer = findChild(item, "stepTimer")
		// Only the steps made here: the timer's own second would add one under load.
		timer.running = false
		timer.triggered()
		tryCompare(stack, "busy", false, TestProbe.waitLimit(5000))
		compare(stack.currentItem.color, Qt.color("red"))
		timer.triggered()
		tryCompare(stack, "busy", false, TestProbe.waitLimit(5000))
		compare(stack.currentItem.color, Qt.color("green"))
	}

	function test_rectangleTestColours() {
		const first = createTemporaryQmlObject("import Kestrova; RectangleTest {}", testCase)
		const second = createTemporaryQmlObject("import Kestrova; RectangleTest {}", testCase)
		verify(/^#[0-9a-f]{6}$/.test(first.genRandomColor()))
		compare(first.opacity, 0.2)
		compare(first.border.width, 2)
		verify(first.color !== second.color || first.border.color !== second.border.color)
	}

	// The row at that address in the contacts window's list, or null.
	function friendRow(list, address) {
		for (let i = 0; i < list.count; ++i) {
			const row = list.itemAtIndex(i)
			if (row && findChild(row, "address").text === address)
				return row
		}
		return null
	}

	// A contact made in the first row is found by "Get", edited, reverted and removed in its row.
	function test_friendPrototypeLifecycle() {
		const window = createTemporaryQmlObject("import Kestrova; FriendPrototype {}", testCase)
		const content = window.contentItem
		const list = findChild(content, "contactList")
		compare(list.count, 0, "no search before Get")

		const name = findChild(content, "newName")
		name.text = "Ann"
		name.textEdited()
		compare(window.newContact.core.givenName, "Ann")
		const address = findChild(content, "newAddress")
		address.text = "sip:ann.proto@example.org"
		address.editingFinished()
		tryCompare(window.newContact.core.addresses, "length", 1, TestProbe.waitLimit(5000))
		mouseClick(findChild(content, "createButton"))
		tryCompare(window.newContact.core, "isSaved", true, TestProbe.waitLimit(5000))
		compare(findChild(content, "newIsSaved").text, "IsSaved: true")

		mouseClick(findChild(content, "getButton"))
		tryVerify(() => friendRow(list, "sip:ann.proto@example.org") !== null, TestProbe.waitLimit(5000), "the contact is listed")
		const row = friendRow(list, "sip:ann.proto@example.org")
		const field = findChild(row, "addressField")
		compare(field.text, "sip:ann.proto@example.org")
		field.text = "sip:anna.proto@example.org"
		field.editingFinished()
		tryCompare(findChild(row, "address"), "text", "sip:anna.proto@example.org", TestProbe.waitLimit(5000))
		compare(field.text, "sip:anna.proto@example.org", "the field follows the contact again")
		compare(findChild(row, "isSaved").text, "IsSaved: false")
		mouseClick(findChild(row, "revertButton"))
		tryCompare(findChild(row, "address"), "text", "sip:ann.proto@example.org", TestProbe.waitLimit(5000))
		tryCompare(findChild(row, "isSaved"), "text", "IsSaved: true", TestProbe.waitLimit(5000))

		mouseClick(findChild(row, "removeButton"))
		tryVerify(() => friendRow(list, "sip:ann.proto@example.org") === null, TestProbe.waitLimit(5000), "the contact is gone")
		window.close()
	}

	// State words of the accounts list.
	function test_accountStateWords_data() {
		const S = KestrovaEnums.RegistrationState
		return [
			{ tag: "Ok", state: S.Ok, word: "Online" },
			{ tag: "Failed", state: S.Failed, word: "Error" },
			{ tag: "Progress", state: S.Progress, word: "Connecting" },
			{ tag: "Refreshing", state: S.Refreshing, word: "Connecting" },
			{ tag: "Cleared", state: S.Cleared, word: "Offline" },
			{ tag: "None", state: S.None, word: "Offline" }
		]
	}

	function test_accountStateWords(data) {
		const list = createTemporaryQmlObject("import Kestrova; AccountsPrototype {}", testCase)
		compare(list.stateWord(data.state), data.word)
	}
}
