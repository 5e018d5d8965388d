import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import SettingsCpp
import "../view/fakes"

// The third-party SIP login page over the recording LoginPageCpp: its two steps, the checks and
// the one login after the pause, the button's state on the service's reports, and the settings
// that shape it.
TestCase {
	id: testCase
	name: "SIPLoginPage"
	when: windowShown
	visible: true
	width: 1600
	height: 1100

	FakeMainWindow {
		id: mainWindow
	}

	Component {
		id: pageComponent
		SIPLoginPage {
			width: mainWindow.width
			height: mainWindow.height
		}
	}

	SignalSpy {
		id: registerSpy
		signalName: "goToRegister"
	}
	SignalSpy {
		id: backSpy
		signalName: "goBack"
	}

	function init() {
		LoginPageCpp.reset()
	}
	function cleanup() {
		registerSpy.target = null
		backSpy.target = null
		registerSpy.clear()
		backSpy.clear()
		setSetting("assistantGoDirectlyToThirdPartySipAccountLogin", false)
		setSetting("assistantHideThirdPartyAccount", false)
		setSetting("assistantHideCreateAccount", false)
		setSetting("assistantThirdPartySipAccountTransport", "TLS")
		setSetting("assistantThirdPartySipAccountDomain", "")
		LoginPageCpp.reset()
	}

	// The settings read a written value back once the core thread has stored it.
	function setSetting(name, value) {
		SettingsCpp[name] = value
		tryCompare(SettingsCpp, name, value, TestProbe.waitLimit(5000))
	}

	function child(parentItem, name) {
		const found = findChild(parentItem, name)
		verify(found, name)
		return found
	}
	function make(properties) {
		const page = createTemporaryObject(pageComponent, testCase, properties || {})
		verify(page)
		registerSpy.target = page
		backSpy.target = page
		waitForRendering(page, TestProbe.waitLimit(5000))
		return page
	}
	// A page on its form step.
	function formPage(properties) {
		setSetting("assistantGoDirectlyToThirdPartySipAccountLogin", true)
		const page = make(properties)
		compare(child(page, "rootStackView").currentItem.objectName, "formStep")
		return page
	}
	function fill(page, values) {
		for (const name in values)
			child(page, name).text = values[name]
	}
	function press(page) {
		const button = child(page, "connectionButton")
		mousePress(button)
		mouseRelease(button)
	}
	function busy(page) {
		return child(page, "connectionButtonContent").currentIndex === 1
	}
	function errors(page) {
		return ["usernameItem", "passwordItem", "domainItem"].map(name => child(page, name).errorMessage)
	}

	function test_firstStep_data() {
		return [
			{ tag: "introduction", direct: false, first: "introductionStep" },
			{ tag: "straight to the form", direct: true, first: "formStep" }
		]
	}
	function test_firstStep(data) {
		setSetting("assistantGoDirectlyToThirdPartySipAccountLogin", data.direct)
		const page = make()
		const stack = child(page, "rootStackView")
		compare(stack.currentItem.objectName, data.first)
		// Read once: a later change leaves the open page's step alone.
		setSetting("assistantGoDirectlyToThirdPartySipAccountLogin", !data.direct)
		compare(stack.currentItem.objectName, data.first)
		if (!data.direct) {
			verify(child(page, "notice").text.indexOf("require a Orvelle account") >= 0)
			mouseClick(child(page, "understandButton"))
			tryCompare(stack, "busy", false, TestProbe.waitLimit(5000))
			compare(stack.currentItem.objectName, "formStep")
			compare(stack.depth, 1)
		}
	}

	function test_missingFields_data() {
		return [
			{ tag: "all empty", values: {}, expected: ["Please enter a username", "Please enter a password", "Please enter a domain"] },
			{ tag: "domain empty", values: { usernameEdit: "alice", passwordEdit: "secret" }, expected: ["", "", "Please enter a domain"] }
		]
	}
	function test_missingFields(data) {
		const page = formPage()
		fill(page, data.values)
		press(page)
		tryCompare(child(page, "loginDelay"), "running", false, TestProbe.waitLimit(5000))
		compare(errors(page), data.expected)
		compare(LoginPageCpp.count("login"), 0)
		verify(child(page, "connectionButton").enabled)
		verify(!busy(page))
	}

	// The messages clear themselves once their time is over.
	function test_missingFieldMessagesClear() {
		const page = formPage()
		press(page)
		tryCompare(child(page, "usernameItem"), "errorMessage", "Please enter a username", TestProbe.waitLimit(5000))
		tryCompare(child(page, "usernameItem"), "errorMessage", "", TestProbe.waitLimit(7000))
		compare(errors(page), ["", "", ""])
	}

	function test_loginArguments_data() {
		return [
			{ tag: "optional fields empty", values: { usernameEdit: "alice", passwordEdit: "secret", domainEdit: "sip.example.org" },
				expected: ["alice", "secret", "", "sip.example.org", KestrovaEnums.TransportType.Tls, "", "", ""] },
			{ tag: "every field, spaces kept", values: { usernameEdit: " ", passwordEdit: "p w", domainEdit: "sip.example.org ",
					displayName: "Alice", connectionIdEdit: "alice-auth", registrarUriEdit: "sip:reg.example.org",
					outboundProxyUriEdit: "sip:proxy.example.org;transport=tls" },
				expected: [" ", "p w", "Alice", "sip.example.org ", KestrovaEnums.TransportType.Tls, "sip:reg.example.org",
					"sip:proxy.example.org;transport=tls", "alice-auth"] }
		]
	}
	function test_loginArguments(data) {
		const page = formPage()
		fill(page, data.values)
		press(page)
		tryVerify(() => LoginPageCpp.count("login") === 1, TestProbe.waitLimit(5000))
		compare(LoginPageCpp.last("login"), data.expected)
		verify(busy(page))
		verify(!child(page, "connectionButton").enabled)
	}

	// Presses within the pause make one attempt, the pause counted from the last press.
	function test_pressesWithinThePauseMakeOneLogin() {
		const page = formPage()
		fill(page, { usernameEdit: "alice", passwordEdit: "secret", domainEdit: "sip.example.org" })
		press(page)
		wait(100)
		press(page)
		const second = Date.now()
		compare(LoginPageCpp.count("login"), 0)
		tryVerify(() => LoginPageCpp.count("login") === 1, TestProbe.waitLimit(5000))
		verify(Date.now() - second >= 190, Date.now() - second)
		compare(LoginPageCpp.count("login"), 1)
	}

	function test_buttonFollowsTheReports_data() {
		return [
			{ tag: "Progress", state: KestrovaEnums.RegistrationState.Progress, busy: true },
			{ tag: "Ok", state: KestrovaEnums.RegistrationState.Ok, busy: false },
			{ tag: "Refreshing", state: KestrovaEnums.RegistrationState.Refreshing, busy: false },
			{ tag: "Cleared", state: KestrovaEnums.RegistrationState.Cleared, busy: false },
			{ tag: "Failed", state: KestrovaEnums.RegistrationState.Failed, busy: false },
			{ tag: "error text", error: "Unable to add account.", busy: false }
		]
	}
	function test_buttonFollowsTheReports(data) {
		const page = formPage()
		fill(page, { usernameEdit: "alice", passwordEdit: "secret", domainEdit: "sip.example.org" })
		press(page)
		tryVerify(() => busy(page), TestProbe.waitLimit(5000))
		if (data.error)
			LoginPageCpp.errorMessage = data.error
		else
			LoginPageCpp.registrationState = data.state
		compare(busy(page), data.busy)
		compare(child(page, "connectionButton").enabled, !data.busy)
		compare(child(page, "errorText").text, data.error || "")
		// The fields keep their texts.
		compare(child(page, "usernameEdit").text, "alice")
	}

	// Wrong credentials: the error look on the user name and password, not on the domain.
	function test_badIds() {
		const page = formPage()
		fill(page, { usernameEdit: "alice", passwordEdit: "wrong", domainEdit: "sip.example.org" })
		LoginPageCpp.badIds = true
		LoginPageCpp.errorMessage = "Username and password do not match"
		compare([child(page, "usernameEdit").isError, child(page, "passwordEdit").isError, child(page, "domainEdit").isError],
			[true, true, false])
		// The next press clears every message before the new attempt.
		press(page)
		compare(child(page, "errorText").text, "")
		verify(!child(page, "usernameEdit").isError)
	}

	// Values an earlier attempt left on the shared service do not touch a new page.
	function test_staleServiceValues() {
		LoginPageCpp.errorMessage = "Error during connection"
		LoginPageCpp.registrationState = KestrovaEnums.RegistrationState.Progress
		LoginPageCpp.badIds = true
		const page = formPage()
		compare(child(page, "errorText").text, "")
		verify(!busy(page))
		verify(child(page, "connectionButton").enabled)
		verify(!child(page, "usernameEdit").isError)
	}

	function test_transportPreselection_data() {
		return [
			{ tag: "tls", setting: "tls", expected: "TLS" },
			{ tag: "TLS", setting: "TLS", expected: "TLS" },
			{ tag: "udp", setting: "udp", expected: "UDP" },
			{ tag: "dtls", setting: "Dtls", expected: "DTLS" },
			{ tag: "unknown", setting: "foo", expected: "" }
		]
	}
	function test_transportPreselection(data) {
		setSetting("assistantThirdPartySipAccountTransport", data.setting)
		const page = formPage()
		const box = child(page, "transportCbox")
		compare(box.currentIndex >= 0 ? box.currentText : "", data.expected)
		if (data.expected === "UDP") {
			fill(page, { usernameEdit: "alice", passwordEdit: "secret", domainEdit: "sip.example.org" })
			press(page)
			tryVerify(() => LoginPageCpp.count("login") === 1, TestProbe.waitLimit(5000))
			compare(LoginPageCpp.last("login")[4], KestrovaEnums.TransportType.Udp)
		}
	}

	// The domain follows its setting, replacing what was typed.
	function test_domainFollowsItsSetting() {
		setSetting("assistantThirdPartySipAccountDomain", "first.example.org")
		const page = formPage()
		const field = child(page, "domainEdit")
		compare(field.text, "first.example.org")
		field.text = "typed.example.org"
		setSetting("assistantThirdPartySipAccountDomain", "second.example.org")
		tryCompare(field, "text", "second.example.org", TestProbe.waitLimit(5000))
	}

	// Enter or Return in a field starts nothing: only the button signs in.
	function test_enterSignsNothingIn() {
		const page = formPage()
		fill(page, { usernameEdit: "alice", passwordEdit: "secret", domainEdit: "sip.example.org" })
		for (const name of ["usernameEdit", "passwordEdit", "domainEdit", "registrarUriEdit"]) {
			child(page, name).forceActiveFocus()
			keyClick(Qt.Key_Return)
			keyClick(Qt.Key_Enter)
			verify(!child(page, "loginDelay").running, name)
		}
		compare(LoginPageCpp.count("login"), 0)
	}

	function test_titleGroups_data() {
		return [
			{ tag: "both shown", hideThirdParty: false, hideCreate: false },
			{ tag: "third-party group hidden", hideThirdParty: true, hideCreate: false },
			{ tag: "register hidden", hideThirdParty: false, hideCreate: true }
		]
	}
	function test_titleGroups(data) {
		setSetting("assistantHideThirdPartyAccount", data.hideThirdParty)
		setSetting("assistantHideCreateAccount", data.hideCreate)
		const page = make({ showBackButton: true })
		compare(child(page, "backButton").visible, !data.hideThirdParty)
		compare(child(page, "registerGroup").visible, !data.hideCreate)
		if (!data.hideThirdParty) {
			mouseClick(child(page, "backButton"))
			compare(backSpy.count, 1)
		}
		// The introduction's create-account button stays and emits, whatever the setting.
		mouseClick(child(page, "createAccountButton"))
		compare(registerSpy.count, 1)
	}
}
