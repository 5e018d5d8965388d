import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Kestrova
import SettingsCpp
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The application's main window, a gate in front of the rest of the user interface: a splash
// until the telephony core runs, the single-sign-on wait while the core configures, then one
// stack view holding the service's sign-in page or the main layout, chosen by Tovik7.signedIn.
// The shell, the calls window and the pages call its functions by name.
AbstractWindow {
	id: mainWindow

	// The account list proxy of the started core, once it reports itself initialised.
	property var accountProxy
	// True while a password dialog is open.
	property bool authenticationPopupOpened: false
	// What the gate reads of the shell; tests drive them directly.
	property bool coreStarted: AppCpp.coreStarted
	property int coreGlobalState: AppCpp.coreGlobalState
	property Component accountProxyComponent: Component {
		AccountProxy {}
	}
	readonly property var stackView: mainStackViewLoader.item
	// The signed-in layout, compiled off the UI thread while a sign-in or a session restore waits
	// for the service, so that the layout's first frame waits only for its making. Null until
	// the first wait.
	property Component mainPageComponent: null

	signal callCreated

	function currentPage() {
		return stackView ? stackView.currentItem : null;
	}
	function currentPageName() {
		const page = currentPage();
		return page ? page.objectName : "";
	}
	function replaceWith(component) {
		if (!stackView)
			return;
		if (stackView.depth === 0)
			stackView.push(component, {}, Control.StackView.Immediate);
		else
			stackView.replace(component, {}, Control.StackView.Immediate);
	}
	// The main layout on top of the stack, or null.
	function mainLayout() {
		return currentPageName() === "mainPage" ? currentPage() : null;
	}

	// Starts compiling the signed-in layout in the background, once.
	function prepareMainPage() {
		if (mainPageComponent || !stackView)
			return;
		mainPageComponent = Qt.createComponent(stackView.mainPageUrl, Component.Asynchronous);
	}
	function openMainPage(connectionSucceed) {
		if (!Tovik7.signedIn)
			return;
		// Still compiling: the stack compiles the rest from the URL at once.
		if (currentPageName() !== "mainPage")
			replaceWith(!stackView ? null : mainPageComponent && mainPageComponent.status === Component.Ready ? mainPageComponent : stackView.mainPageUrl);
		if (connectionSucceed === true)
			//: "Connection succeed"
			showInformationPopup(qsTr("information_popup_connexion_succeed_title"),
				//: "You are logged in %1 mode"
				qsTr("information_popup_connexion_succeed_message").arg(
					//: "interoperable"
					qsTr("interoperable")), true);
	}
	// Runs `action` on the main layout once it is shown; nothing while signed out.
	function withMainLayout(action) {
		if (!Tovik7.signedIn)
			return;
		openMainPage();
		const layout = mainLayout();
		if (layout)
			action(layout);
	}
	function goToCallHistory() {
		withMainLayout(layout => layout.goToCallHistory());
	}
	function goToNewCall() {
		withMainLayout(layout => layout.goToNewCall());
	}
	function displayContactPage(contactAddress) {
		withMainLayout(layout => layout.displayContactPage(contactAddress));
	}
	function displayCreateContactPage(name, contactAddress) {
		withMainLayout(layout => layout.createContact(name, contactAddress));
	}
	function displayChatPage(contactAddress) {
		withMainLayout(layout => layout.displayChatPage(contactAddress));
	}
	function openChat(chat) {
		withMainLayout(layout => layout.openChat(chat));
	}
	function scheduleMeeting(subject, addresses) {
		openMainPage();
		const layout = mainLayout();
		if (layout)
			layout.scheduleMeeting(subject, addresses);
	}
	function transferCallSucceed() {
		openMainPage();
		//: "Call forwarded"
		showInformationPopup(qsTr("call_transfer_successful_toast_title"),
			//: "Your correspondent has been transferred to the selected contact"
			qsTr("call_transfer_successful_toast_message"), true);
	}
	function initStackViewItem() {
		if (!stackView || !accountProxy || !accountProxy.isInitialized)
			return;
		if (Tovik7.signedIn)
			openMainPage();
		else if (currentPageName() !== "tovik7LoginPage")
			replaceWith(stackView.tovik7LoginPageUrl);
	}
	function goToLogin() {
		if (stackView)
			replaceWith(stackView.tovik7LoginPageUrl);
	}
	// callback.cb(password) answers; cancelling answers nothing. One dialog at a time.
	function reauthenticateAccount(identity, domain, callback) {
		if (!Tovik7.signedIn || authenticationPopupOpened)
			return;
		const page = currentPageName();
		if (page === "loginPage" || page === "sipLoginPage")
			return;
		console.info("Showing authentication dialog");
		const dialog = authenticationPopupComp.createObject(mainWindow.contentItem, {
			"identity": identity,
			"domain": domain,
			"callback": callback
		});
		dialog.open();
	}
	function proposeH264CodecsDownload() {
		if (stackView)
			stackView.proposeH264CodecsDownload();
	}

	minimumWidth: Utils.getSizeWithScreenRatio(1020)
	minimumHeight: Utils.getSizeWithScreenRatio(700)
	title: typeof applicationName !== "undefined" ? applicationName : "Orvelle"
	color: DefaultStyle.grey_0
	flags: Qt.Window

	onCallCreated: {
		const layout = mainLayout();
		if (layout)
			layout.callCreated();
	}

	Connections {
		target: SettingsCpp
		// A save that succeeded, not any change of isSaved: a page marking the settings saved
		// shows nothing.
		function onSaveFinished(success) {
			if (success)
				//: "Saved"
				UtilsCpp.showInformationPopup(qsTr("information_popup_success_title"),
					//: "Changes have been saved"
					qsTr("information_popup_changes_saved"), true, mainWindow);
		}
	}
	// A setting of the plain SIP onboarding, which the settings may not offer yet.
	Connections {
		target: SettingsCpp
		ignoreUnknownSignals: true
		function onAssistantGoDirectlyToThirdPartySipAccountLoginChanged() {
			mainWindow.initStackViewItem();
		}
	}
	Connections {
		target: Tovik7
		function onAuthenticated() {
			mainWindow.openMainPage(false);
		}
		function onChanged() {
			if (!Tovik7.signedIn && !Tovik7.busy)
				mainWindow.initStackViewItem();
			// A sign-in under way, or a saved session being read back (its notice shows).
			if (!Tovik7.signedIn && (Tovik7.busy || !!Tovik7.sessionNotice))
				mainWindow.prepareMainPage();
		}
	}
	Connections {
		target: LoginPageCpp
		function onRegistrationStateChanged() {
			if (LoginPageCpp.registrationState === KestrovaEnums.RegistrationState.Ok) {
				mainWindow.openMainPage(true);
				mainWindow.proposeH264CodecsDownload();
			}
		}
	}

	component SplashLogo: Image {
		anchors.centerIn: parent
		width: Utils.getSizeWithScreenRatio(395)
		height: Utils.getSizeWithScreenRatio(395)
		source: AppIcons.splashscreenLogo
		sourceSize.width: width
		sourceSize.height: height
	}

	Loader {
		id: accountProxyLoader
		objectName: "accountProxyLoader"
		active: mainWindow.coreStarted
		sourceComponent: mainWindow.accountProxyComponent
		onItemChanged: mainWindow.accountProxy = undefined
		// A proxy already initialised when it is made (after a core restart) announces nothing:
		// the first page is chosen at once, else the window would stay blank.
		onLoaded: if (item.isInitialized) {
			mainWindow.accountProxy = item;
			mainWindow.initStackViewItem();
		}

		Connections {
			target: accountProxyLoader.item
			function onInitializedChanged() {
				const proxy = accountProxyLoader.item;
				if (proxy && proxy.isInitialized) {
					mainWindow.accountProxy = proxy;
					mainWindow.initStackViewItem();
				}
			}
		}
	}
	Loader {
		id: mainStackViewLoader
		objectName: "mainStackViewLoader"
		anchors.fill: parent
		active: mainWindow.coreStarted
		sourceComponent: MainWindowStackView {
			window: mainWindow
		}
	}
	Loader {
		objectName: "splashLoader"
		anchors.fill: parent
		active: !mainWindow.coreStarted
		sourceComponent: Rectangle {
			objectName: "splash"
			color: DefaultStyle.grey_0
			SplashLogo {}
		}
	}
	Loader {
		objectName: "ssoLoader"
		anchors.fill: parent
		active: mainWindow.coreGlobalState === 4
		sourceComponent: Rectangle {
			color: DefaultStyle.grey_0
			SplashLogo {
				id: logoImage
			}
			ColumnLayout {
				anchors.horizontalCenter: parent.horizontalCenter
				anchors.top: logoImage.bottom
				anchors.topMargin: Utils.getSizeWithScreenRatio(24)
				Text {
					Layout.alignment: Qt.AlignHCenter
					horizontalAlignment: Text.AlignHCenter
					//: "Trying to connect to single sign on on web page ..."
					text: qsTr("oidc_connection_waiting_message")
					font: Typography.h2
				}
				Text {
					objectName: "oidcCountdown"
					Layout.alignment: Qt.AlignHCenter
					horizontalAlignment: Text.AlignHCenter
					text: UtilsCpp.formatDuration(AppCpp.remainingTimeBeforeOidcTimeout)
					font: Typography.h3m
				}
				Button {
					objectName: "oidcCancelButton"
					Layout.alignment: Qt.AlignHCenter
					//: "Cancel"
					text: qsTr("cancel")
					onClicked: AppCpp.lForceOidcTimeout()
				}
			}
		}
	}

	Component {
		id: authenticationPopupComp

		AuthenticationDialog {
			onAboutToShow: mainWindow.authenticationPopupOpened = true
			onClosed: {
				mainWindow.authenticationPopupOpened = false;
				destroy();
			}
		}
	}
}
