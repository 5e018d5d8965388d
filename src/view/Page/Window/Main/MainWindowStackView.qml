import QtQuick
import QtQuick.Controls.Basic as Control
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The main window's stack view and the pages it puts on it. It exists only while the telephony
// core runs; replacing a page destroys it.
Control.StackView {
	id: mainWindowStackView
	objectName: "mainWindowStackView"

	// The main window whose functions the pages call.
	property var window
	// The pages, by URL: the stack compiles a page's file only when it is first pushed, so the
	// signed-in layout costs nothing before the sign-in page shows.
	readonly property url tovik7LoginPageUrl: Qt.resolvedUrl("../../Main/Tovik7/Tovik7LoginPage.qml")
	readonly property url mainPageUrl: Qt.resolvedUrl("MainWindowMainPage.qml")
	readonly property url welcomePageUrl: Qt.resolvedUrl("MainWindowWelcomePage.qml")
	readonly property url loginPageUrl: Qt.resolvedUrl("MainWindowLoginPage.qml")
	readonly property url sipLoginPageUrl: Qt.resolvedUrl("MainWindowSipLoginPage.qml")
	readonly property url registerPageUrl: Qt.resolvedUrl("MainWindowRegisterPage.qml")
	readonly property url registerCheckingPageUrl: Qt.resolvedUrl("MainWindowRegisterCheckingPage.qml")
	readonly property url securityModePageUrl: Qt.resolvedUrl("MainWindowSecurityModePage.qml")

	// The downloadable video codecs, listed on the first offer: listing them keeps the core and
	// the UI thread busy while the sign-in page, which never offers them, makes its first frame.
	readonly property alias downloadableVideoCodecs: downloadableVideoCodecsHolder.object

	// Offers the H.264 codec among the downloadable video codecs.
	function proposeH264CodecsDownload() {
		codecDownloader.model = downloadableVideoCodecsHolder.make();
	}

	OrvelleLazyObject {
		id: downloadableVideoCodecsHolder
		owner: mainWindowStackView

		PayloadTypeProxy {
			filterType: PayloadTypeProxy.Video | PayloadTypeProxy.Downloadable
		}
	}
	Repeater {
		id: codecDownloader
		model: 0
		delegate: Item {
			required property var modelData
			visible: false
			Component.onCompleted: {
				if (modelData.core.mimeType === "H264" && typeof Utils.openCodecOnlineInstallerDialog === "function")
					Utils.openCodecOnlineInstallerDialog(mainWindowStackView.window, modelData.core);
			}
		}
	}
}
