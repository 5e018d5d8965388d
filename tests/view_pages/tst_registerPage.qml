import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import "../view/fakes"

// The account registration page over the recording RegisterPageCpp: every local check at once,
// the request of each tab, the service's errors routed to their field, the dialog that offers
// the e-mail way, and the terms sentence.
TestCase {
	id: testCase
	name: "RegisterPage"
	when: windowShown
	visible: true
	width: 1600
	height: 1100

	FakeMainWindow {
		id: mainWindow
	}

	Component {
		id: pageComponent
		RegisterPage {
			width: mainWindow.width
			height: mainWindow.height
		}
	}

	SignalSpy {
		id: browserSpy
		signalName: "browserValidationRequested"
	}
	SignalSpy {
		id: returnSpy
		signalName: "returnToLogin"
	}

	readonly property string missingUsername: "Please enter a username"
	readonly property string missingPassword: "Please enter a password"
	readonly property string mismatch: "Passwords do not match"
	readonly property string missingNumber: "Please enter a phone number"
	readonly property string missingEmail: "Please enter an email"

	// The number of requests made when the page asked for the captcha.
	property int requestsAtBrowserValidation: -1

	function init() {
		RegisterPageCpp.clear()
		requestsAtBrowserValidation = -1
	}
	function cleanup() {
		browserSpy.target = null
		returnSpy.target = null
		browserSpy.clear()
		returnSpy.clear()
	}

	function child(parentItem, name) {
		const found = findChild(parentItem, name)
		verify(found, name)
		return found
	}
	function make(properties) {
		const page = createTemporaryObject(pageComponent, testCase, properties || {})
		verify(page)
		browserSpy.target = page
		returnSpy.target = page
		page.browserValidationRequested.connect(() => requestsAtBrowserValidation = RegisterPageCpp.count(
			"registerNewAccount"))
		waitForRendering(page, TestProbe.waitLimit(5000))
		// The calling code is picked once the dial plans are in.
		tryCompare(page, "countryCode", "33", TestProbe.waitLimit(5000))
		return page
	}
	// A page on the given tab with its fields filled and the terms accepted.
	function filled(tab, values) {
		const page = make()
		child(page, "bar").currentIndex = tab
		for (const name in values) {
			const field = name === "phone" ? findChild(child(page, "phoneNumberInput"), "numberField") : child(page, name)
			field.text = values[name]
		}
		child(page, "termsCheckBox").checked = true
		return page
	}
	function create(page) {
		mouseClick(child(page, "createButton"))
	}
	// The messages under user name, phone, e-mail and password, and the general one.
	function errors(page) {
		return ["usernameItem", "phoneNumberInput", "emailItem", "passwordItem", "otherErrorText"].map(name => {
			const item = child(page, name)
			return item.errorMessage !== undefined ? item.errorMessage : item.text
		})
	}

	function test_checks_data() {
		return [
			{ tag: "all empty on the phone tab", tab: 0, values: {},
				expected: [missingUsername, missingNumber, "", missingPassword, ""] },
			{ tag: "both passwords empty", tab: 0, values: { usernameEdit: "alice", phone: "612345678" },
				expected: ["", "", "", missingPassword, ""] },
			{ tag: "password empty, confirmation typed", tab: 0,
				values: { usernameEdit: "alice", phone: "612345678", passwordConfirmationEdit: "secret" },
				expected: ["", "", "", mismatch, ""] },
			{ tag: "confirmation differs in case", tab: 0,
				values: { usernameEdit: "alice", phone: "612345678", passwordEdit: "Secret", passwordConfirmationEdit: "secret" },
				expected: ["", "", "", mismatch, ""] },
			{ tag: "e-mail tab: the phone is not looked at", tab: 1,
				values: { usernameEdit: "alice", passwordEdit: "secret", passwordConfirmationEdit: "secret" },
				expected: ["", "", missingEmail, "", ""] },
			{ tag: "phone tab: the e-mail is not looked at", tab: 0,
				values: { usernameEdit: "alice", passwordEdit: "secret", passwordConfirmationEdit: "secret" },
				expected: ["", missingNumber, "", "", ""] }
		]
	}
	function test_checks(data) {
		const page = filled(data.tab, data.values)
		create(page)
		compare(errors(page), data.expected)
		compare(RegisterPageCpp.count("registerNewAccount"), 0)
		compare(browserSpy.count, 0)
		// The confirmation shows no message of its own but turns red with the password.
		const passwordWrong = data.expected[3].length > 0
		compare([child(page, "passwordEdit").isError, child(page, "passwordConfirmationEdit").isError],
			[passwordWrong, passwordWrong])
		compare(child(page, "usernameEdit").isError, data.expected[0].length > 0)
	}

	// Guards against a message set twice per click (empty, then mismatch): a click that finds the
	// same faults leaves the shown texts alone, so their 5 s are not extended.
	function test_secondClickKeepsShownMessages() {
		const page = filled(0, { passwordConfirmationEdit: "secret" })
		create(page)
		compare(errors(page), [missingUsername, missingNumber, "", mismatch, ""])
		const spy = createTemporaryObject(signalSpyComponent, testCase, {
			target: child(page, "passwordItem").errorTextItem, signalName: "textChanged" })
		const usernameSpy = createTemporaryObject(signalSpyComponent, testCase, {
			target: child(page, "usernameItem").errorTextItem, signalName: "textChanged" })
		create(page)
		compare([spy.count, usernameSpy.count], [0, 0])
		compare(errors(page), [missingUsername, missingNumber, "", mismatch, ""])
	}
	Component {
		id: signalSpyComponent
		SignalSpy {}
	}

	function test_registerArguments_data() {
		return [
			{ tag: "phone tab", tab: 0,
				values: { usernameEdit: "alice", passwordEdit: "secret", passwordConfirmationEdit: "secret", phone: "612345678",
					emailEdit: "alice@example.org" },
				expected: ["alice", "secret", "", "33", "612345678"] },
			{ tag: "e-mail tab", tab: 1,
				values: { usernameEdit: "alice", passwordEdit: "secret", passwordConfirmationEdit: "secret", phone: "612345678",
					emailEdit: "alice@example.org" },
				expected: ["alice", "secret", "alice@example.org"] },
			{ tag: "nothing trimmed", tab: 1,
				values: { usernameEdit: " alice ", passwordEdit: " s ", passwordConfirmationEdit: " s ", emailEdit: "a@b " },
				expected: [" alice ", " s ", "a@b "] }
		]
	}
	function test_registerArguments(data) {
		const page = filled(data.tab, data.values)
		create(page)
		compare(RegisterPageCpp.count("registerNewAccount"), 1)
		compare(RegisterPageCpp.last("registerNewAccount"), data.expected)
		compare(browserSpy.count, 1)
		compare(requestsAtBrowserValidation, 0, "the captcha is announced before the request")
		compare(errors(page), ["", "", "", "", ""])
		// Each accepted click is a new request; the fields stay as typed.
		create(page)
		compare(RegisterPageCpp.count("registerNewAccount"), 2)
		compare(child(page, "usernameEdit").text, data.values.usernameEdit)
	}

	// Return in a field sends nothing: only the button does.
	function test_returnInAFieldSendsNothing() {
		const page = filled(1, { usernameEdit: "alice", passwordEdit: "secret", passwordConfirmationEdit: "secret",
			emailEdit: "alice@example.org" })
		for (const name of ["usernameEdit", "emailEdit", "passwordEdit", "passwordConfirmationEdit"]) {
			child(page, name).forceActiveFocus()
			keyClick(Qt.Key_Return)
			keyClick(Qt.Key_Enter)
		}
		compare(RegisterPageCpp.count("registerNewAccount"), 0)
		compare(browserSpy.count, 0)
	}

	function test_serviceErrors_data() {
		return [
			{ tag: "username", field: "username", expected: ["taken", "", "", "", ""] },
			{ tag: "password", field: "password", expected: ["", "", "", "taken", ""] },
			{ tag: "phone", field: "phone", expected: ["", "taken", "", "", ""] },
			{ tag: "email", field: "email", expected: ["", "", "taken", "", ""] },
			{ tag: "unknown name", field: "algo", expected: ["", "", "", "", "taken"] },
			{ tag: "name in another case", field: "Email", expected: ["", "", "", "", "taken"] },
			{ tag: "registration failed", failed: true, expected: ["", "", "", "", "taken"] }
		]
	}
	function test_serviceErrors(data) {
		const page = make()
		if (data.failed)
			RegisterPageCpp.registerNewAccountFailed("taken")
		else
			RegisterPageCpp.errorInField(data.field, "taken")
		compare(errors(page), data.expected)
	}

	// An empty failure clears the general text at once.
	function test_emptyFailureClearsTheGeneralText() {
		const page = make()
		RegisterPageCpp.registerNewAccountFailed("Captcha refused")
		compare(child(page, "otherErrorText").text, "Captcha refused")
		RegisterPageCpp.registerNewAccountFailed("")
		compare(child(page, "otherErrorText").text, "")
		verify(!child(child(page, "otherErrorText"), "autoHideErrorMessage").running)
	}

	function test_phoneValidationNotAvailable_data() {
		return [
			{ tag: "register with an e-mail", button: "firstButton", tab: 1 },
			{ tag: "cancel", button: "secondButton", tab: 0 }
		]
	}
	function test_phoneValidationNotAvailable(data) {
		const page = filled(0, { emailEdit: "kept@example.org", phone: "612345678" })
		const dialog = child(page, "phoneNumberNotAvailableDialog")
		RegisterPageCpp.phoneNumberValidationNotAvailable()
		tryCompare(dialog, "opened", true, TestProbe.waitLimit(5000))
		mouseClick(findChild(dialog.contentItem, data.button))
		tryCompare(dialog, "visible", false, TestProbe.waitLimit(5000))
		compare(child(page, "bar").currentIndex, data.tab)
		compare(child(page, "emailEdit").text, "kept@example.org")
		compare(page.email, "kept@example.org")
		compare(page.phoneNumber, "612345678")
	}

	function test_termsSentence_data() {
		return [
			{ tag: "no addresses", cgu: "", privacy: "" },
			{ tag: "both addresses", cgu: "https://example.org/terms", privacy: "https://example.org/privacy?a=1&b=2" }
		]
	}
	function test_termsSentence(data) {
		const page = make({ cguUrl: data.cgu, privacyPolicyUrl: data.privacy })
		const text = child(page, "termsText")
		const box = child(page, "termsCheckBox")
		const create = child(page, "createButton")
		verify(!create.enabled)
		verify(text.text.indexOf("terms of use") >= 0 && text.text.indexOf("privacy policy") >= 0)
		compare(text.text.indexOf("<a ") >= 0, data.cgu.length > 0)
		// The privacy label ends the sentence: a link there only when it has an address.
		const onLabel = Qt.point(text.width - 3, text.height / 2)
		compare(text.linkAt(onLabel.x, onLabel.y), data.privacy)
		// Words outside a link toggle the box, and the box enables Create.
		mouseClick(text, 2, text.height / 2)
		verify(box.checked)
		verify(create.enabled)
		if (data.privacy.length === 0) {
			mouseClick(text, onLabel.x, onLabel.y)
			verify(!box.checked)
			verify(!create.enabled)
		}
	}

	function test_backAndConnectionReturn_data() {
		return [{ tag: "back", button: "backButton" }, { tag: "connection", button: "connectionButton" }]
	}
	function test_backAndConnectionReturn(data) {
		const page = make()
		mouseClick(child(page, data.button))
		compare(returnSpy.count, 1)
	}
}
