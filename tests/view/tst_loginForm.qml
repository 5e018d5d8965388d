import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import ConstantsCpp

// The SIP login form over the program's LoginPageCpp and a simulated registrar of the default
// SIP domain.
TestCase {
	id: testCase
	name: "LoginForm"
	when: windowShown
	visible: true
	width: 600
	height: 500

	property int run: 0

	Component {
		id: formComponent
		LoginForm {
			x: 20
			y: 20
		}
	}

	function cleanup() {
		TestProbe.clearTelephony()
		TestProbe.clearOpenedUrls()
	}

	function make(registrar) {
		TestProbe.setSipRegistrar(registrar || "accept")
		TestProbe.clearTelephony()
		const form = createTemporaryObject(formComponent, testCase)
		verify(form)
		return form
	}

	function item(form, name) {
		const found = findChild(form, name)
		verify(found, name)
		return found
	}

	// A user name of its own for each login: the core refuses a second account of the same.
	function fill(form, password) {
		++run
		item(form, "usernameEdit").text = "user" + run
		item(form, "passwordEdit").text = password === undefined ? "secret" : password
	}

	function busy(form) {
		return item(form, "connectionButtonContent").currentIndex === 1
	}

	function press(form) {
		mousePress(item(form, "connectionButton"))
		mouseRelease(item(form, "connectionButton"))
	}

	function test_missingFields_data() {
		return [{
				"tag": "both empty",
				"user": "",
				"password": "",
				"userError": "Please enter a username",
				"passwordError": "Please enter a password"
			}, {
				"tag": "password empty",
				"user": "alice",
				"password": "",
				"userError": "",
				"passwordError": "Please enter a password"
			}, {
				"tag": "user name empty",
				"user": "",
				"password": "secret",
				"userError": "Please enter a username",
				"passwordError": ""
			}]
	}

	function test_missingFields(data) {
		const form = make()
		item(form, "usernameEdit").text = data.user
		item(form, "passwordEdit").text = data.password
		press(form)
		compare(item(form, "username").errorMessage, data.userError)
		compare(item(form, "password").errorMessage, data.passwordError)
		verify(!busy(form))
		verify(item(form, "connectionButton").enabled)
		compare(TestProbe.accountCount(), 0)
		compare(item(form, "usernameEdit").isError, data.userError.length > 0)
		compare(item(form, "passwordEdit").isError, data.passwordError.length > 0)
	}

	function test_acceptedReturnsToTheLabel() {
		const form = make("accept")
		fill(form)
		press(form)
		verify(busy(form))
		verify(!item(form, "connectionButton").enabled)
		tryCompare(LoginPageCpp, "registrationState", KestrovaEnums.RegistrationState.Ok, TestProbe.waitLimit(5000))
		tryVerify(() => !busy(form), TestProbe.waitLimit(5000))
		verify(item(form, "connectionButton").enabled)
		compare(item(form, "connectionLabel").text, "Connection")
		compare(TestProbe.accountCount(), 1)
		verify(item(form, "usernameEdit").text.length > 0)
	}

	function test_noAnswerStaysBusy() {
		const form = make("silent")
		fill(form)
		press(form)
		tryCompare(LoginPageCpp, "registrationState", KestrovaEnums.RegistrationState.Progress, TestProbe.waitLimit(5000))
		compare(TestProbe.accountCount(), 1)
		verify(busy(form))
	}

	// Return in the password field while the first login registers started a second one, whose
	// "already connected" error brought the button back.
	function test_returnWhileBusyStartsNoSecondLogin() {
		const form = make("silent")
		fill(form)
		press(form)
		verify(busy(form))
		item(form, "passwordEdit").forceActiveFocus()
		keyClick(Qt.Key_Return)
		compare(TestProbe.accountCount(), 1)
		verify(busy(form))
		compare(LoginPageCpp.errorMessage, "")
	}

	function test_returnMovesOnThenLogsIn() {
		const form = make("accept")
		++run
		item(form, "usernameEdit").forceActiveFocus()
		keySequence("u")
		keyClick(Qt.Key_Return)
		verify(item(form, "passwordEdit").activeFocus)
		item(form, "usernameEdit").text = "user" + run
		keySequence("p")
		keyClick(Qt.Key_Return)
		// An accepting registrar may end the login before a check of the busy state could see it.
		tryVerify(() => TestProbe.accountCount() === 1, TestProbe.waitLimit(5000))
		tryVerify(() => !busy(form), TestProbe.waitLimit(5000))
	}

	function test_rejectedShowsTheErrorWhileAFieldHasText() {
		const form = make("reject")
		fill(form)
		press(form)
		const errorText = item(form, "loginErrorText")
		tryVerify(() => errorText.text.length > 0, TestProbe.waitLimit(5000))
		verify(errorText.visible)
		verify(!busy(form))
		verify(item(form, "usernameEdit").isError)
		verify(item(form, "passwordEdit").isError)
		// A field emptied by the user loses its error look; the other keeps it.
		item(form, "passwordEdit").text = ""
		verify(!item(form, "passwordEdit").isError)
		verify(item(form, "usernameEdit").isError)
		findChild(errorText, "autoHideErrorMessage").triggered()
		verify(!item(form, "usernameEdit").isError)
	}

	function test_rejectedWithBothFieldsEmptiedShowsNothing() {
		const form = make("reject")
		fill(form)
		press(form)
		item(form, "usernameEdit").text = ""
		item(form, "passwordEdit").text = ""
		tryVerify(() => LoginPageCpp.errorMessage.length > 0, TestProbe.waitLimit(5000))
		tryVerify(() => !busy(form), TestProbe.waitLimit(5000))
		compare(item(form, "loginErrorText").text, "")
		verify(!item(form, "loginErrorText").visible)
	}

	function test_forgottenPasswordOpensNothingWithoutAnAddress() {
		const form = make()
		compare(ConstantsCpp.PasswordRecoveryUrl, "")
		mouseClick(item(form, "forgottenButton"))
		compare(TestProbe.openedUrls(), [])
	}
}
