import QtQuick
import QtTest
import OrvelleTest
import Kestrova

// The service's sign-in page over the recording service fake: its modes, the main button's
// caption and enabled state, the calls it makes, the code field's rule, Enter and Return, focus
// after a code request, and the brand panel's threshold.
TestCase {
	id: testCase
	name: "Tovik7LoginPage"
	when: windowShown
	visible: true
	width: 1200
	height: 800

	Component {
		id: pageComponent
		Tovik7LoginPage {
			width: 1200
			height: 800
		}
	}

	function init() {
		Tovik7.reset()
	}
	function cleanup() {
		Tovik7.reset()
	}

	function makePage(properties) {
		const page = createTemporaryObject(pageComponent, testCase, properties || {})
		verify(page)
		return page
	}
	function child(page, name) {
		const item = findChild(page, name)
		verify(item, name)
		return item
	}
	// Typed key by key into the field, which takes the focus first.
	function type(field, text) {
		field.forceActiveFocus()
		for (let i = 0; i < text.length; ++i) {
			const c = text[i]
			if (c >= "0" && c <= "9")
				keyClick(Qt.Key_0 + (c.charCodeAt(0) - 48))
			else
				keyClick(c)
		}
	}
	// A click once the page's layout has settled (a mode change moves the form's items).
	function click(page, name) {
		waitForRendering(page, TestProbe.waitLimit(5000))
		mouseClick(child(page, name))
	}
	// The page in a mode, through the road a user takes: the mode buttons, or a code request.
	function toMode(page, mode) {
		if (mode === "request")
			page.showMode("request")
		else if (mode === "verification")
			Tovik7.loginCodeRequested()
		compare(page.loginMode, mode)
	}

	function test_mainButton_data() {
		return [
			{ tag: "password", mode: "password", caption: "Sign in", enabled: true },
			{ tag: "password, busy", mode: "password", busy: true, caption: "Signing in…", enabled: false },
			// The countdown of an earlier code request does not hold a password sign-in back.
			{ tag: "password, countdown", mode: "password", seconds: 42, caption: "Sign in", enabled: true },
			{ tag: "verification", mode: "verification", caption: "Verify and sign in", enabled: true },
			{ tag: "verification, busy", mode: "verification", busy: true, caption: "Signing in…", enabled: false },
			// A resend from the verification view is in flight: still the sign-in caption.
			{ tag: "verification, busy, countdown", mode: "verification", busy: true, seconds: 42, caption: "Signing in…", enabled: false },
			{ tag: "request", mode: "request", caption: "Send login code", enabled: true },
			{ tag: "request, countdown", mode: "request", seconds: 42, caption: "Send code in 42s", enabled: false },
			{ tag: "request, busy", mode: "request", busy: true, caption: "Sending…", enabled: false }
		]
	}
	function test_mainButton(data) {
		const page = makePage()
		toMode(page, data.mode)
		child(page, "tovik7Email").text = "ada@acme.example"
		child(page, "tovik7Password").text = "secret"
		child(page, "tovik7LoginCode").text = "123456"
		Tovik7.loginCodeResendSeconds = data.seconds || 0
		Tovik7.busy = !!data.busy
		const button = child(page, "tovik7SignIn")
		compare(button.text, data.caption)
		compare(button.enabled, data.enabled)
	}

	// The countdown moves the caption every second and frees the button at zero.
	function test_requestCountdown() {
		const page = makePage()
		toMode(page, "request")
		child(page, "tovik7Email").text = "ada@acme.example"
		const button = child(page, "tovik7SignIn")
		Tovik7.loginCodeResendSeconds = 42
		compare(button.text, "Send code in 42s")
		Tovik7.loginCodeResendSeconds = 41
		compare(button.text, "Send code in 41s")
		verify(!button.enabled)
		Tovik7.loginCodeResendSeconds = 0
		compare(button.text, "Send login code")
		verify(button.enabled)
	}

	function test_enabledByFields_data() {
		return [
			{ tag: "password: blank e-mail", mode: "password", email: "   ", password: "x", enabled: false },
			{ tag: "password: no password", mode: "password", email: "ada@acme.example", password: "", enabled: false },
			// No pattern check in password mode, and a password of blanks counts.
			{ tag: "password: any e-mail text", mode: "password", email: "ada", password: " ", enabled: true },
			{ tag: "request: blanks around", mode: "request", email: "  ada@acme.example ", enabled: true },
			{ tag: "request: no dot after @", mode: "request", email: "ada@acme", enabled: false },
			{ tag: "request: blank inside", mode: "request", email: "a da@acme.example", enabled: false },
			{ tag: "request: two @", mode: "request", email: "ada@@acme.example", enabled: false },
			{ tag: "request: dotted domain", mode: "request", email: "ada@mail.acme.example", enabled: true },
			{ tag: "verification: five digits", mode: "verification", code: "12345", enabled: false },
			{ tag: "verification: six digits", mode: "verification", code: "123456", enabled: true }
		]
	}
	function test_enabledByFields(data) {
		const page = makePage()
		toMode(page, data.mode)
		child(page, "tovik7Email").text = data.email || ""
		child(page, "tovik7Password").text = data.password || ""
		child(page, "tovik7LoginCode").text = data.code || ""
		compare(child(page, "tovik7SignIn").enabled, data.enabled)
		if (data.mode === "request")
			compare(page.emailValid, data.enabled)
	}

	function test_submit_data() {
		return [
			// The e-mail address goes untrimmed; the service trims it.
			{ tag: "password", mode: "password", email: " ada@acme.example ", password: "pw", remember: false,
				call: "signIn", args: [" ada@acme.example ", "pw", false], cleared: "tovik7Password" },
			{ tag: "verification", mode: "verification", code: "654321", remember: true,
				call: "verifyLoginCode", args: ["654321", true], cleared: "tovik7LoginCode" },
			{ tag: "request", mode: "request", email: " ada@acme.example", remember: true,
				call: "requestLoginCode", args: [" ada@acme.example"] }
		]
	}
	function test_submit(data) {
		const page = makePage()
		toMode(page, data.mode)
		child(page, "tovik7Email").text = data.email || ""
		child(page, "tovik7Password").text = data.password || ""
		child(page, "tovik7LoginCode").text = data.code || ""
		child(page, "tovik7RememberLogin").checked = data.remember
		click(page, "tovik7SignIn")
		compare(Tovik7.count(data.call), 1)
		compare(Tovik7.last(data.call), data.args)
		if (data.cleared)
			compare(child(page, data.cleared).text, "")
		// The e-mail address is kept for another attempt.
		compare(child(page, "tovik7Email").text, data.email || "")
		compare(page.loginMode, data.mode)
	}

	// submit() re-checks the button: nothing goes out while busy or with incomplete fields.
	function test_submitRefused() {
		const page = makePage()
		child(page, "tovik7Email").text = "ada@acme.example"
		page.submit()
		child(page, "tovik7Password").text = "pw"
		Tovik7.busy = true
		page.submit()
		compare(Tovik7.names(), [])
		compare(child(page, "tovik7Password").text, "pw")
	}

	function test_codeNormalised_data() {
		return [
			{ tag: "mixed", text: "12a3 4-56789", code: "123456", typed: true },
			{ tag: "ten digits", text: "0123456789", code: "012345", typed: true },
			{ tag: "letters only", text: "abc", code: "", typed: true },
			// Digits of other scripts are not ASCII digits.
			{ tag: "Arabic-Indic digits", text: "\u0661\u0662\u0663456", code: "456" }
		]
	}
	function test_codeNormalised(data) {
		const page = makePage()
		toMode(page, "verification")
		const code = child(page, "tovik7LoginCode")
		// Pasted: a programmatic change passes through the same rule.
		code.text = data.text
		compare(code.text, data.code)
		if (!data.typed)
			return
		code.clear()
		type(code, data.text)
		compare(code.text, data.code)
	}

	// The button follows each typed digit: on at the sixth, off again when one is deleted.
	function test_codeTypedDigitByDigit() {
		const page = makePage()
		toMode(page, "verification")
		const code = child(page, "tovik7LoginCode")
		const button = child(page, "tovik7SignIn")
		type(code, "12345")
		verify(!button.enabled)
		type(code, "67")
		compare(code.text, "123456")
		verify(button.enabled)
		keyClick(Qt.Key_Backspace)
		compare(code.text, "12345")
		verify(!button.enabled)
	}

	function test_showMode() {
		const page = makePage()
		const email = child(page, "tovik7Email")
		const password = child(page, "tovik7Password")
		email.text = "ada@acme.example"
		password.text = "pw"
		Tovik7.error = "Incorrect Tovik7 email or password."
		// The button of the mode already shown clears as well.
		click(page, "tovik7LoginMode-password")
		compare(page.loginMode, "password")
		compare(password.text, "")
		compare(Tovik7.error, "")
		compare(Tovik7.count("clearLoginCode"), 1)
		verify(email.activeFocus)

		click(page, "tovik7LoginMode-request")
		compare(page.loginMode, "request")
		compare(email.text, "ada@acme.example")
		verify(email.activeFocus)
		compare(Tovik7.count("clearLoginCode"), 2)

		// Busy: nothing changes and nothing is called.
		Tovik7.busy = true
		page.showMode("password")
		compare(page.loginMode, "request")
		compare(Tovik7.count("clearLoginCode"), 2)
	}

	// From request and from verification (a resend), a code request ends in verification, with
	// an empty code field holding the focus.
	function test_loginCodeRequested_data() {
		return [{ tag: "from request", from: "request" }, { tag: "resend", from: "verification" }]
	}
	function test_loginCodeRequested(data) {
		const page = makePage()
		toMode(page, data.from)
		const code = child(page, "tovik7LoginCode")
		code.text = "123"
		Tovik7.loginCodeEmail = "ada@acme.example"
		Tovik7.loginCodeRequested()
		compare(page.loginMode, "verification")
		verify(page.verifying)
		compare(code.text, "")
		verify(code.visible)
		verify(code.activeFocus)
		compare(child(page, "tovik7LoginTitle").text, "Check your email")
		compare(child(page, "tovik7LoginSubtitle").text, "Enter the six-digit code sent to ada@acme.example.")
		verify(!child(page, "tovik7Email").visible)
		verify(!child(page, "tovik7LoginMode-password").visible)
	}

	// The verification view's links: back to request or password, and the resend countdown.
	function test_verificationLinks() {
		const page = makePage()
		toMode(page, "verification")
		Tovik7.loginCodeEmail = "ada@acme.example"
		const resend = child(page, "tovik7ResendCode")
		Tovik7.loginCodeResendSeconds = 5
		compare(resend.text, "Resend in 5s")
		verify(!resend.enabled)
		Tovik7.loginCodeResendSeconds = 0
		compare(resend.text, "Resend code")
		verify(resend.enabled)
		click(page, "tovik7ResendCode")
		compare(Tovik7.last("requestLoginCode"), ["ada@acme.example"])
		compare(page.loginMode, "verification")

		// Changing the e-mail address leaves a running countdown to the service.
		Tovik7.loginCodeResendSeconds = 30
		click(page, "tovik7ChangeEmail")
		compare(page.loginMode, "request")
		compare(Tovik7.loginCodeResendSeconds, 30)
		verify(!child(page, "tovik7SignIn").enabled)

		Tovik7.loginCodeRequested()
		click(page, "tovik7UsePassword")
		compare(page.loginMode, "password")
		verify(child(page, "tovik7Email").activeFocus)
	}

	function test_enterInEmail_data() {
		return [
			// Focus moves on whatever the fields hold; nothing is sent.
			{ tag: "password", mode: "password", email: "", focus: "tovik7Password", requests: 0 },
			{ tag: "request, invalid", mode: "request", email: "ada@acme", focus: "tovik7Email", requests: 0 },
			{ tag: "request, countdown", mode: "request", email: "ada@acme.example", seconds: 9, focus: "tovik7Email", requests: 0 },
			{ tag: "request, valid", mode: "request", email: "ada@acme.example", focus: "tovik7Email", requests: 1 }
		]
	}
	function test_enterInEmail(data) {
		const page = makePage()
		toMode(page, data.mode)
		Tovik7.loginCodeResendSeconds = data.seconds || 0
		const email = child(page, "tovik7Email")
		email.text = data.email
		email.forceActiveFocus()
		keyClick(Qt.Key_Return)
		verify(child(page, data.focus).activeFocus)
		compare(Tovik7.count("requestLoginCode"), data.requests)
		compare(Tovik7.count("signIn"), 0)
	}

	// Return in the password field and Enter in the code field submit.
	function test_enterSubmits() {
		const page = makePage()
		child(page, "tovik7Email").text = "ada@acme.example"
		const password = child(page, "tovik7Password")
		password.text = "pw"
		password.forceActiveFocus()
		keyClick(Qt.Key_Return)
		compare(Tovik7.last("signIn"), ["ada@acme.example", "pw", true])

		toMode(page, "verification")
		child(page, "tovik7LoginCode").text = "123456"
		keyClick(Qt.Key_Enter)
		compare(Tovik7.last("verifyLoginCode"), ["123456", true])
	}

	// Every input is off while the service is busy; a field that had the focus does not get it
	// back afterwards.
	function test_busyDisablesInputs() {
		const page = makePage()
		const email = child(page, "tovik7Email")
		email.forceActiveFocus()
		Tovik7.busy = true
		for (const name of ["tovik7Email", "tovik7Password", "tovik7LoginCode", "tovik7LoginMode-password",
				"tovik7LoginMode-request", "tovik7ChangeEmail", "tovik7ResendCode", "tovik7RememberLogin",
				"tovik7SignIn", "tovik7UsePassword"])
			verify(!child(page, name).enabled, name)
		verify(!email.activeFocus)
		Tovik7.busy = false
		verify(email.enabled)
		verify(!email.activeFocus)
	}

	function test_opensEmpty() {
		const page = makePage()
		compare(page.loginMode, "password")
		verify(child(page, "tovik7RememberLogin").checked)
		compare(child(page, "tovik7Email").text, "")
		compare(child(page, "tovik7LoginTitle").text, "Welcome to Orvelle")
		// Nothing takes the focus on its own.
		for (const name of ["tovik7Email", "tovik7Password", "tovik7SignIn"])
			verify(!child(page, name).activeFocus, name)
	}

	// The notice above the error, both plain text and announced as alerts.
	function test_alerts() {
		const page = makePage()
		const notice = child(page, "tovik7SessionNotice")
		const error = child(page, "tovik7Error")
		verify(!notice.visible)
		verify(!error.visible)
		Tovik7.sessionNotice = "Your saved sign-in could not be read."
		Tovik7.error = "Incorrect Tovik7 email or password."
		verify(notice.visible)
		verify(error.visible)
		tryVerify(() => notice.y > 0 && notice.y < error.y, TestProbe.waitLimit(5000))
		compare(error.text, "Incorrect Tovik7 email or password.")
		compare(error.Accessible.role, Accessible.AlertMessage)
		compare(notice.Accessible.role, Accessible.AlertMessage)
	}

	// An address with markup characters is shown as it was typed, not as rich text.
	function test_subtitleIsPlainText() {
		const page = makePage()
		toMode(page, "verification")
		Tovik7.loginCodeEmail = "<b>ada</b>@acme.example"
		const subtitle = child(page, "tovik7LoginSubtitle")
		compare(subtitle.text, "Enter the six-digit code sent to <b>ada</b>@acme.example.")
		compare(subtitle.textFormat, Text.PlainText)
	}

	function test_brandPanel_data() {
		return [
			{ tag: "849", width: 849, panel: false },
			{ tag: "850", width: 850, panel: true, panelWidth: 365.5 },
			{ tag: "1200", width: 1200, panel: true, panelWidth: 516 }
		]
	}
	function test_brandPanel(data) {
		const page = makePage({ width: data.width })
		const panel = child(page, "tovik7BrandPanel")
		compare(panel.visible, data.panel)
		if (data.panel)
			fuzzyCompare(panel.width, data.panelWidth, 0.5)
	}

	// Form width max(240, min(390, W - 48)) of the scroll area's width W; below 240 the form
	// stays centred and overflows on both sides.
	function test_formWidth_data() {
		return [
			{ tag: "wide", width: 800, form: 390 },
			{ tag: "438", width: 438, form: 390 },
			{ tag: "400", width: 400, form: 352 },
			{ tag: "288", width: 288, form: 240 },
			{ tag: "200", width: 200, form: 240 }
		]
	}
	function test_formWidth(data) {
		const page = makePage({ width: data.width })
		const scroll = child(page, "tovik7LoginScroll")
		const form = child(page, "tovik7LoginForm")
		compare(scroll.availableWidth, data.width)
		compare(form.width, data.form)
		fuzzyCompare(form.x + form.width / 2, data.width / 2, 0.5)
	}

	// Regressions: the two mode buttons came out 182 and 200 px wide, and the check box stood
	// set in from the fields' edge with its text smaller than theirs.
	function test_formLinesUp() {
		const page = makePage()
		waitForRendering(page, TestProbe.waitLimit(5000))
		const form = child(page, "tovik7LoginForm")
		const password = child(page, "tovik7LoginMode-password")
		const request = child(page, "tovik7LoginMode-request")
		compare(password.width, request.width)
		compare(password.width + request.width + 8, form.width)
		const email = child(page, "tovik7Email")
		const remember = child(page, "tovik7RememberLogin")
		const box = child(page, "tovik7RememberBox")
		compare(box.mapToItem(form, 0, 0).x, email.mapToItem(form, 0, 0).x)
		compare([box.width, box.height, box.radius], [20, 20, 3])
		compare(remember.font.pixelSize, email.font.pixelSize)
		// Ticked: filled in the accent colour; the border thickens under the pointer.
		verify(Qt.colorEqual(box.color, "#4053C8"))
		compare(box.border.width, 2)
		mouseMove(remember, 5, remember.height / 2)
		tryVerify(() => box.border.width === 3, TestProbe.waitLimit(5000))
		remember.checked = false
		verify(Qt.colorEqual(box.color, "transparent"))
	}

	// A short page scrolls vertically, with room above and below the form.
	function test_shortPageScrolls() {
		const page = makePage({ height: 300 })
		const scroll = child(page, "tovik7LoginScroll")
		const form = child(page, "tovik7LoginForm")
		verify(scroll.contentHeight > 300)
		compare(scroll.contentHeight, form.implicitHeight + 64)
		compare(form.y, 32)
		compare(scroll.contentWidth, scroll.availableWidth)
	}
}
