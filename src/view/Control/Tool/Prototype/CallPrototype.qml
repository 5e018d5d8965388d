import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import QtQuick.Controls.Basic as Control
import Kestrova
import ConstantsCpp
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The calls of the application and the sign-in on one window: the call list on the left; the
// accounts (or the login form), the registration state, a call to a typed user name, and the
// state and last error of `call` on the right.
Window {
	id: mainItem

	// A CallGui.
	property var call
	readonly property var callState: call && call.core ? call.core.state : undefined
	// Whether the core holds an account; undefined until the core has answered.
	readonly property var haveAccountResult: UtilsCpp.haveAccount()
	readonly property var haveAccount: haveAccountResult ? haveAccountResult.value : undefined
	readonly property int registrationState: accountProxy.count > 0 && accountProxy.defaultAccount
											 ? accountProxy.defaultAccount.core.registrationState
											 : LoginPageCpp.registrationState

	function showAccountPart() {
		console.log("HaveAccount: " + haveAccount)
		accountStack.replace(haveAccount ? accountList : loginForm)
	}

	width: 800
	height: 400
	visible: true
	onWidthChanged: console.log("Width: " + width)
	onCallChanged: console.log("New Call: " + call)
	onCallStateChanged: console.log("State: " + callState)
	onHaveAccountChanged: if (haveAccount !== undefined)
							  showAccountPart()
	onRegistrationStateChanged: console.log("State: " + registrationState)
	onClosing: gc()
	Component.onCompleted: if (haveAccount !== undefined)
							   showAccountPart()
	Component.onDestruction: gc()

	AccountProxy {
		id: accountProxy
		onCountChanged: console.log("AccountCount: " + count)
		onDefaultAccountChanged: console.log("DefaultAccount: " + defaultAccount)
	}

	Component {
		id: accountList
		ListView {
			model: AccountProxy {}
			delegate: Rectangle {
				required property var modelData
				width: ListView.view.width
				height: 20
				color: "#11111111"
				Text {
					text: modelData.core.identityAddress
				}
			}
		}
	}
	Component {
		id: loginForm
		LoginForm {}
	}
	Component {
		id: pinkSquare
		Rectangle {
			width: 100
			height: 100
			color: "pink"
		}
	}

	RowLayout {
		anchors.fill: parent
		spacing: 0

		Rectangle {
			Layout.preferredWidth: 200
			Layout.fillHeight: true
			color: "gray"
			opacity: 0.2

			ListView {
				objectName: "callList"
				anchors.fill: parent
				model: CallProxy {
					id: callProxy
					sourceModel: AppCpp.calls
					onCountChanged: console.log("count: " + count)
				}
				delegate: RectangleTest {
					required property var modelData
					readonly property string remoteAddress: modelData.core.remoteAddress
					width: ListView.view.width
					height: 40
					onRemoteAddressChanged: console.log("Remote address: " + remoteAddress.length + " characters")
					Component.onCompleted: console.log("Remote address: " + remoteAddress.length + " characters")

					Text {
						anchors.centerIn: parent
						text: parent.remoteAddress
					}
					MouseArea {
						anchors.fill: parent
						onClicked: callProxy.currentCall = parent.modelData
					}
				}
			}
		}
		ColumnLayout {
			Layout.fillWidth: true
			Layout.fillHeight: true
			spacing: 0

			RowLayout {
				Control.StackView {
					id: accountStack
					objectName: "accountStack"
					Layout.preferredWidth: 250
					Layout.preferredHeight: 250
					clip: true
				}
				Rectangle {
					objectName: "registrationSquare"
					Layout.preferredWidth: 50
					Layout.preferredHeight: 50
					color: mainItem.registrationState === KestrovaEnums.RegistrationState.Ok
						   ? "green"
						   : mainItem.registrationState === KestrovaEnums.RegistrationState.Failed
							 || mainItem.registrationState === KestrovaEnums.RegistrationState.None ? "red" : "orange"
					MouseArea {
						anchors.fill: parent
						onClicked: {
							accountStack.replace(loginForm)
							gc()
						}
					}
				}
				FormItemLayout {
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(250)
					label: "Username to call"
					contentItem: TextField {
						id: usernameToCall
						objectName: "usernameToCall"
					}
				}
				Button {
					text: "Call"
					onClicked: {
						const address = usernameToCall.text + "@" + ConstantsCpp.DefaultSipDomain
						console.log("Calling an address of " + address.length + " characters")
						UtilsCpp.createCall(address)
						itemPrototype.component1 = pinkSquare
					}
				}
			}
			Rectangle {
				objectName: "stateBar"
				Layout.fillWidth: true
				Layout.preferredHeight: 50
				color: mainItem.callState === undefined
					   ? "red"
					   : mainItem.callState === KestrovaEnums.CallState.StreamsRunning
						 ? "green" : mainItem.callState === KestrovaEnums.CallState.Released ? "pink" : "orange"

				Rectangle {
					anchors.centerIn: parent
					width: stateText.implicitWidth
					height: stateText.implicitHeight
					color: "white"

					Text {
						id: stateText
						objectName: "stateText"
						text: "State: " + (mainItem.callState ? mainItem.callState : "None")
					}
				}
			}
			Text {
				objectName: "errorLine"
				Layout.fillWidth: true
				color: "red"
				text: mainItem.call && mainItem.call.core ? mainItem.call.core.lastErrorMessage : ""
			}
			RowLayout {
				Layout.fillWidth: true
				Layout.fillHeight: true

				ItemPrototype {
					id: itemPrototype
					Layout.fillWidth: true
					Layout.fillHeight: true
				}
				Item {
					Layout.fillWidth: true
					Layout.fillHeight: true
				}
			}
		}
	}
}
