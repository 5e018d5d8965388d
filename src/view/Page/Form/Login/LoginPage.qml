import QtQuick
import QtQuick.Layouts
import Kestrova
import SettingsCpp
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// Sign-in to a SIP account with a user name and a password (the form signs in itself), with three
// ways out: registering, a SIP account of another provider, and a remote configuration link.
LoginLayout {
	id: mainItem

	property bool showBackButton: false

	signal goBack
	signal useSIPButtonClicked
	signal goToRegister
	// For holders; the page handles remote provisioning in its own dialog and never emits it.
	signal useRemoteConfigButtonClicked

	titleContent: [
		BigButton {
			objectName: "backButton"
			Layout.leftMargin: Utils.getSizeWithScreenRatio(79)
			style: ButtonStyle.noBackground
			icon.source: AppIcons.leftArrow
			// Hidden, it keeps its place so that the heading does not move when it shows.
			enabled: mainItem.showBackButton
			opacity: mainItem.showBackButton ? 1 : 0
			//: "Return"
			Accessible.name: qsTr("return_accessible_name")
			onClicked: {
				console.debug("[LoginPage] User: return")
				mainItem.goBack()
			}
		},
		RowLayout {
			Layout.leftMargin: Utils.getSizeWithScreenRatio(21)
			spacing: Utils.getSizeWithScreenRatio(15)

			EffectImage {
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(34)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(34)
				fillMode: Image.PreserveAspectFit
				imageSource: AppIcons.profile
				colorizationColor: DefaultStyle.main2_600
			}
			Text {
				//: "Connection"
				text: qsTr("assistant_account_login")
				font.pixelSize: Typography.h1.pixelSize
				font.weight: Typography.h1.weight
			}
		},
		Item {
			Layout.fillWidth: true
		},
		RowLayout {
			objectName: "registerGroup"
			visible: !SettingsCpp.assistantHideCreateAccount
			Layout.rightMargin: Utils.adaptiveMargin(51, 10, false, mainWindow)
			spacing: Utils.getSizeWithScreenRatio(20)

			Text {
				Layout.rightMargin: Utils.getSizeWithScreenRatio(15)
				//: "No account yet ?"
				text: qsTr("assistant_no_account_yet")
				font.pixelSize: Typography.p1.pixelSize
				font.weight: Typography.p1.weight
			}
			BigButton {
				objectName: "registerButton"
				Layout.alignment: Qt.AlignRight
				style: ButtonStyle.main
				//: "Register"
				text: qsTr("assistant_account_register")
				onClicked: {
					console.debug("[LoginPage] User: go to register")
					mainItem.goToRegister()
				}
			}
		}
	]

	centerContent: [
		ColumnLayout {
			objectName: "formColumn"
			anchors.left: parent.left
			anchors.top: parent.top
			anchors.leftMargin: Utils.getSizeWithScreenRatio(127)
			// Above the illustration, which is declared after it.
			z: 1
			spacing: 0

			LoginForm {
				id: loginForm
				objectName: "loginForm"
			}
			BigButton {
				objectName: "sipAccountButton"
				visible: !SettingsCpp.assistantHideThirdPartyAccount
				Layout.topMargin: Utils.getSizeWithScreenRatio(39)
				Layout.preferredWidth: loginForm.width
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(47)
				style: ButtonStyle.secondary
				//: "Third-party SIP account"
				text: qsTr("assistant_login_third_party_sip_account_title")
				onClicked: mainItem.useSIPButtonClicked()
			}
			BigButton {
				objectName: "remoteProvisioningButton"
				Layout.topMargin: Utils.getSizeWithScreenRatio(25)
				Layout.preferredWidth: loginForm.width
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(47)
				style: ButtonStyle.secondary
				//: "Remote provisioning"
				text: qsTr("assistant_login_remote_provisioning")
				onClicked: fetchConfigDialog.open()
			}
		},
		Image {
			objectName: "loginImage"
			anchors.top: parent.top
			anchors.right: parent.right
			anchors.topMargin: Utils.getSizeWithScreenRatio(129)
			anchors.rightMargin: Utils.getSizeWithScreenRatio(127)
			width: Utils.getSizeWithScreenRatio(395)
			height: Utils.getSizeWithScreenRatio(350)
			source: AppIcons.loginImage
			sourceSize.width: width
			sourceSize.height: height
			fillMode: Image.PreserveAspectFit
		}
	]

	Dialog {
		id: fetchConfigDialog
		objectName: "fetchConfigDialog"

		width: Utils.getSizeWithScreenRatio(637)
		height: Utils.getSizeWithScreenRatio(315)
		leftPadding: Utils.getSizeWithScreenRatio(33)
		rightPadding: Utils.getSizeWithScreenRatio(33)
		topPadding: Utils.getSizeWithScreenRatio(41)
		bottomPadding: Utils.getSizeWithScreenRatio(29)
		radius: 0
		//: "Download a remote configuration"
		title: qsTr("assistant_login_download_remote_config")
		//: "Please enter the setup link provided to you :"
		text: qsTr("assistant_login_remote_provisioning_url")
		firstButtonAccept: false
		secondButtonAccept: true
		//: "Cancel"
		firstButtonText: qsTr("cancel")
		//: "Confirm"
		secondButtonText: qsTr("validate")
		// The link goes as typed: no trimming and no check of its form, an empty one included.
		onAccepted: UtilsCpp.useFetchConfig(configUrl.text)

		content: TextField {
			id: configUrl
			objectName: "configUrl"
			Layout.preferredWidth: fetchConfigDialog.availableWidth
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(49)
			//: "Remote provisioning link"
			placeholderText: qsTr("settings_advanced_remote_provisioning_url")
		}
	}
}
