import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import SettingsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The main window as a gate, its navigation functions and its password dialog, over the
// recording service fake; the core's state and the account list proxy are given by the test.
TestCase {
	id: testCase
	name: "MainWindow"
	when: windowShown
	visible: true
	width: 200
	height: 200

	Component {
		id: fakeProxy
		QtObject {
			property bool isInitialized: false
			property bool haveAccount: false
			signal initializedChanged
		}
	}
	Component {
		id: initialisedProxy
		QtObject {
			property bool isInitialized: true
			property bool haveAccount: false
			signal initializedChanged
		}
	}
	Component {
		id: windowComponent
		MainWindow {
			width: 1200
			height: 800
			visible: true
		}
	}
	Component {
		id: callbackComponent
		QtObject {
			property var answers: []
			function cb(value) {
				answers = answers.concat([value])
			}
		}
	}

	function init() {
		Tovik7.reset()
	}
	function cleanup() {
		Tovik7.reset()
	}

	function makeWindow(properties) {
		const window = createTemporaryObject(windowComponent, testCase, Object.assign({
			coreStarted: true, coreGlobalState: 2, accountProxyComponent: fakeProxy }, properties || {}))
		verify(window)
		return window
	}
	// A window whose proxy reported itself initialised.
	function startedWindow() {
		const window = makeWindow()
		const proxy = findChild(window, "accountProxyLoader").item
		proxy.isInitialized = true
		proxy.initializedChanged()
		return window
	}
	function pageName(window) {
		const stack = window.stackView
		return stack && stack.currentItem ? stack.currentItem.objectName : ""
	}
	function toasts(window) {
		return window.popupLayout.popupList.map(popup => popup.title)
	}
	function signIn() {
		Tovik7.signedIn = true
		Tovik7.busy = false
		Tovik7.changed()
		Tovik7.authenticated()
	}
	function signOut() {
		Tovik7.signedIn = false
		Tovik7.busy = false
		Tovik7.changed()
	}

	function test_gate_data() {
		return [
			{ tag: "core not started", started: false, state: 0, shown: "splash" },
			{ tag: "single sign-on", started: false, state: 4, shown: "sso" },
			{ tag: "started, proxy not initialised", started: true, state: 2, proxy: "later", init: false, shown: "empty" },
			{ tag: "proxy initialised later, signed out", started: true, state: 2, proxy: "later", init: true, shown: "tovik7LoginPage" },
			{ tag: "proxy initialised later, signed in", started: true, state: 2, proxy: "later", init: true, signedIn: true, shown: "mainPage" },
			{ tag: "proxy initialised at creation, signed out", started: true, state: 2, proxy: "created", shown: "tovik7LoginPage" },
			{ tag: "proxy initialised at creation, signed in", started: true, state: 2, proxy: "created", signedIn: true, shown: "mainPage" },
			{ tag: "busy restoring the session", started: true, state: 2, proxy: "created", busy: true, shown: "tovik7LoginPage" }
		]
	}
	function test_gate(data) {
		Tovik7.signedIn = !!data.signedIn
		Tovik7.busy = !!data.busy
		const window = makeWindow({ coreStarted: data.started, coreGlobalState: data.state,
			accountProxyComponent: data.proxy === "created" ? initialisedProxy : fakeProxy })
		const splash = findChild(window, "splashLoader")
		const sso = findChild(window, "ssoLoader")
		compare(splash.active, !data.started)
		compare(sso.active, data.state === 4)
		compare(window.stackView !== null && window.stackView !== undefined, data.started)
		if (data.init) {
			const proxy = findChild(window, "accountProxyLoader").item
			proxy.isInitialized = true
			proxy.initializedChanged()
		}
		if (data.shown === "splash" || data.shown === "sso")
			return
		if (data.shown === "empty") {
			compare(window.stackView.depth, 0)
			compare(window.accountProxy, undefined)
			return
		}
		compare(pageName(window), data.shown)
	}

	function test_ssoPage() {
		const window = makeWindow({ coreStarted: false, coreGlobalState: 4 })
		const sso = findChild(window, "ssoLoader")
		verify(findChild(sso.item, "oidcCountdown"))
		verify(findChild(sso.item, "oidcCancelButton"))
		window.coreGlobalState = 2
		verify(!sso.active)
	}

	function test_signInAndOut() {
		const window = startedWindow()
		compare(pageName(window), "tovik7LoginPage")
		const loginPage = window.stackView.currentItem
		// A change notice while signed out and already on the sign-in page keeps the same page.
		Tovik7.changed()
		compare(window.stackView.currentItem, loginPage)
		signIn()
		compare(pageName(window), "mainPage")
		const layout = window.stackView.currentItem
		compare(layout.currentTab, 0)
		layout.currentTab = 3
		// A change notice while signed in, or while busy, changes nothing.
		Tovik7.changed()
		compare(window.stackView.currentItem, layout)
		Tovik7.signedIn = false
		Tovik7.busy = true
		Tovik7.changed()
		compare(window.stackView.currentItem, layout)
		signOut()
		compare(pageName(window), "tovik7LoginPage")
		const second = window.stackView.currentItem
		Tovik7.changed()
		compare(window.stackView.currentItem, second)
		signIn()
		compare(pageName(window), "mainPage")
		compare(window.stackView.currentItem.currentTab, 0)
	}

	// The signed-in layout is compiled in the background while the service works on a sign-in or
	// a saved session, and nowhere else; the layout then shown is the same whether that compile
	// has finished or not, and it is made anew at the next sign-in.
	function test_mainPagePreparedWhileSigningIn_data() {
		return [
			{ tag: "signing in, compiled", busy: true, prepared: true, wait: true },
			{ tag: "signing in, still compiling", busy: true, prepared: true, wait: false },
			{ tag: "restoring a saved session", notice: "Restoring your saved sign-in.", prepared: true, wait: true },
			{ tag: "signed out, idle", prepared: false }
		]
	}
	function test_mainPagePreparedWhileSigningIn(data) {
		const window = startedWindow()
		compare(window.mainPageComponent, null)
		Tovik7.busy = !!data.busy
		Tovik7.sessionNotice = data.notice || ""
		Tovik7.changed()
		compare(pageName(window), "tovik7LoginPage")
		if (!data.prepared) {
			compare(window.mainPageComponent, null)
			return
		}
		verify(window.mainPageComponent)
		if (data.wait)
			tryCompare(window.mainPageComponent, "status", Component.Ready, TestProbe.waitLimit(5000))
		Tovik7.sessionNotice = ""
		signIn()
		compare(pageName(window), "mainPage")
		const layout = window.stackView.currentItem
		compare(layout.currentTab, 0)
		verify(findChild(layout, "callsPage"))
		// Sign-out and a new sign-in: a new layout.
		signOut()
		compare(pageName(window), "tovik7LoginPage")
		signIn()
		compare(pageName(window), "mainPage")
		verify(window.stackView.currentItem !== layout)
	}

	function test_signedOutNavigationChangesNothing() {
		const window = startedWindow()
		const page = window.stackView.currentItem
		window.goToNewCall()
		window.displayContactPage("sip:bob@example.com")
		window.openChat(null)
		window.goToCallHistory()
		window.displayChatPage("sip:bob@example.com")
		window.openMainPage(true)
		compare(window.stackView.currentItem, page)
		compare(toasts(window), [])
		window.transferCallSucceed()
		compare(window.stackView.currentItem, page)
		compare(toasts(window), ["Call forwarded"])
	}

	function test_signedInNavigation() {
		const window = startedWindow()
		signIn()
		const layout = window.stackView.currentItem
		window.displayContactPage("sip:bob@example.com")
		compare(layout.currentTab, 4)
		window.openChat(null)
		compare(layout.currentTab, 1)
		window.callCreated()
		compare(layout.currentTab, 0)
		window.displayCreateContactPage("", "sip:eve@example.com")
		compare(layout.currentTab, 4)
		window.goToNewCall()
		compare(layout.currentTab, 0)
		compare(findChild(layout, "callsPage").listStackView.currentItem.objectName, "newCallItem")
		// The layout on top stays, with its tab; only the asked-for toast shows.
		layout.currentTab = 3
		window.openMainPage()
		compare(window.stackView.currentItem, layout)
		compare(toasts(window), [])
		window.openMainPage(true)
		compare(window.stackView.currentItem, layout)
		compare(layout.currentTab, 3)
		compare(toasts(window), ["Connection succeed"])
		window.goToLogin()
		compare(pageName(window), "tovik7LoginPage")
	}

	function test_reauthenticateAccount() {
		const window = startedWindow()
		// The dialog destroys its callback with itself: one per request.
		const callback = () => callbackComponent.createObject(testCase)
		// Signed out: nothing.
		window.reauthenticateAccount("alice", "example.com", callback())
		verify(!window.authenticationPopupOpened)
		signIn()
		window.reauthenticateAccount("alice", "example.com", callback())
		tryVerify(() => window.authenticationPopupOpened, TestProbe.waitLimit(5000))
		const first = findChild(window, "passwordDialog")
		verify(first)
		compare(first.identity, "alice")
		// A second request while it is open is ignored: the same dialog stays the only one.
		window.reauthenticateAccount("bob", "example.com", callback())
		compare(findChild(window, "passwordDialog"), first)
		compare(first.identity, "alice")
		first.close()
		tryVerify(() => !window.authenticationPopupOpened, TestProbe.waitLimit(5000))
		// Closed, it is destroyed; the next request opens a new one.
		tryVerify(() => findChild(window, "passwordDialog") === null, TestProbe.waitLimit(5000))
		window.reauthenticateAccount("carol", "example.com", callback())
		tryVerify(() => window.authenticationPopupOpened, TestProbe.waitLimit(5000))
		compare(findChild(window, "passwordDialog").identity, "carol")
		findChild(window, "passwordDialog").close()
		tryVerify(() => !window.authenticationPopupOpened, TestProbe.waitLimit(5000))
		// Not over the plain SIP login pages.
		window.stackView.replace(window.stackView.loginPageUrl)
		compare(pageName(window), "loginPage")
		window.reauthenticateAccount("alice", "example.com", callback())
		verify(!window.authenticationPopupOpened)
	}

	// The "Saved" toast follows a save that succeeded, not any change of isSaved.
	function test_savedToast() {
		const window = startedWindow()
		SettingsCpp.isSavedChanged(true)
		SettingsCpp.saveFinished(false)
		compare(toasts(window), [])
		SettingsCpp.saveFinished(true)
		tryCompare(window.popupLayout, "popupCount", 1, TestProbe.waitLimit(5000))
		compare(toasts(window), ["Saved"])
		compare(window.popupLayout.popupList[0].description, "Changes have been saved")
	}

	// Outside text: the registration's error message is escaped before the styled toast.
	function test_registrationErrorIsEscaped() {
		const window = startedWindow()
		window.stackView.replace(window.stackView.loginPageUrl)
		window.stackView.currentItem.goToRegister()
		tryCompare(window.stackView, "busy", false, TestProbe.waitLimit(5000))
		RegisterPageCpp.registerNewAccountFailed("<img src='x'>taken")
		tryCompare(window.popupLayout, "popupCount", 1, TestProbe.waitLimit(5000))
		compare(toasts(window), ["Error while creating"])
		const description = window.popupLayout.popupList[0].description
		verify(description.indexOf("<img") < 0)
		verify(description.indexOf("taken") >= 0)
	}

	// A plain SIP login that registers opens the main page with the "connected" toast.
	// The downloadable codecs are listed then, not with the window.
	function test_sipRegistrationOpensMainPage() {
		const window = startedWindow()
		compare(window.stackView.downloadableVideoCodecs, null)
		signIn()
		LoginPageCpp.registrationState = 1
		compare(toasts(window), [])
		compare(window.stackView.downloadableVideoCodecs, null)
		LoginPageCpp.registrationState = 2
		compare(pageName(window), "mainPage")
		compare(toasts(window), ["Connection succeed"])
		const codecs = window.stackView.downloadableVideoCodecs
		verify(codecs)
		compare(codecs.filterType, PayloadTypeProxy.Video | PayloadTypeProxy.Downloadable)
		// A second registration offers the same list again.
		LoginPageCpp.registrationState = 1
		LoginPageCpp.registrationState = 2
		compare(window.stackView.downloadableVideoCodecs, codecs)
		LoginPageCpp.registrationState = 0
	}

	// The sign-in pages find the window they are shown in by its id: their margins follow it.
	function test_signInPagesReadTheWindow() {
		const window = startedWindow()
		window.stackView.replace(window.stackView.loginPageUrl)
		tryCompare(window.stackView, "busy", false, TestProbe.waitLimit(5000))
		const topBar = findChild(window.stackView.currentItem, "topBar")
		verify(topBar)
		window.height = 900
		tryCompare(topBar, "y", Utils.adaptiveMargin(25, 5, true, window), TestProbe.waitLimit(5000))
		window.height = window.minimumHeight
		tryCompare(topBar, "y", Utils.getSizeWithScreenRatio(5), TestProbe.waitLimit(5000))
	}

	// The pages other than the first come from their own files when pushed: each still reaches
	// the stack and the window it is shown in, and leads where it did.
	function test_signUpPagesLeadOn() {
		const window = startedWindow()
		const stack = window.stackView
		stack.replace(stack.loginPageUrl)
		compare(pageName(window), "loginPage")
		stack.currentItem.useSIPButtonClicked()
		compare(pageName(window), "sipLoginPage")
		compare(stack.depth, 2)
		tryCompare(stack, "busy", false, TestProbe.waitLimit(5000))
		// Reached straight from the onboarding, the SIP login offers a way back.
		verify(stack.currentItem.showBackButton)
		stack.currentItem.goToRegister()
		compare(pageName(window), "registerPage")
		RegisterPageCpp.newAccountCreationSucceed(true, "alice@example.com", "sip:alice@example.com")
		compare(pageName(window), "registerCheckingPage")
		const checking = stack.currentItem
		compare(checking.registerWithEmail, true)
		compare(checking.sipIdentityAddress, "sip:alice@example.com")
		checking.sendCode("1234")
		compare(RegisterPageCpp.last("linkNewAccountUsingCode"), ["1234", true, "sip:alice@example.com"])
		RegisterPageCpp.linkingNewAccountWithCodeFailed("")
		compare(checking.errorMessage, "Error in validation code")
		checking.returnToRegister()
		compare(pageName(window), "registerPage")
		RegisterPageCpp.newAccountCreationSucceed(false, "+33600000000", "sip:bob@example.com")
		compare(pageName(window), "registerCheckingPage")
		RegisterPageCpp.linkingNewAccountWithCodeSucceed()
		compare(pageName(window), "tovik7LoginPage")
		tryCompare(window.popupLayout, "popupCount", 1, TestProbe.waitLimit(5000))
		compare(toasts(window), ["Account created"])
	}

	function test_welcomeAndSecurityModePages() {
		const window = startedWindow()
		const stack = window.stackView
		stack.replace(stack.welcomePageUrl)
		compare(pageName(window), "welcomePage")
		stack.currentItem.startButtonPressed()
		compare(pageName(window), "tovik7LoginPage")
		signIn()
		stack.replace(stack.securityModePageUrl)
		compare(pageName(window), "securityModePage")
		stack.currentItem.modeSelected(1)
		compare(pageName(window), "mainPage")
	}
}
