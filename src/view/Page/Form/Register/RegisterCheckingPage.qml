import QtQuick
import QtQuick.Layouts
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The code sent to a new account's e-mail address or phone number, typed one digit per box; the
// window forwards `sendCode` to the registration backend and reports a refusal in errorMessage.
LoginLayout {
	id: mainItem

	property bool registerWithEmail: false
	property string address: ""
	property string sipIdentityAddress: ""
	property string code: ""
	property alias errorMessage: codeItemLayout.errorMessage
	property bool ctrlIsPressed: false

	signal returnToRegister
	signal sendCode(string code)

	//: "email" / "phone number"
	readonly property string channelName: registerWithEmail ? qsTr("email") : qsTr("phone_number")

	function updateCode() {
		let text = ""
		for (let i = 0; i < codeRepeater.count; ++i)
			text += codeRepeater.itemAt(i) ? codeRepeater.itemAt(i).text : ""
		code = text
	}

	onCtrlIsPressedChanged: console.debug("ctrl is pressed", ctrlIsPressed)

	titleContent: [
		RowLayout {
			Layout.leftMargin: Utils.getSizeWithScreenRatio(119)
			spacing: Utils.getSizeWithScreenRatio(21)

			Button {
				id: backButton
				objectName: "backButton"
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
				style: ButtonStyle.noBackground
				icon.source: AppIcons.leftArrow
				//: "Return"
				Accessible.name: qsTr("return_accessible_name")
				onClicked: {
					console.debug("[RegisterCheckingPage] User: return to register")
					mainItem.returnToRegister()
				}
			}
			EffectImage {
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(34)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(34)
				fillMode: Image.PreserveAspectFit
				imageSource: AppIcons.profile
				colorizationColor: DefaultStyle.main2_600
			}
			Text {
				objectName: "title"
				wrapMode: Text.NoWrap
				//: "Register | Confirm your %1"
				text: qsTr("confirm_register_title").arg(mainItem.channelName)
				font.pixelSize: Typography.h1.pixelSize
				font.weight: Typography.h1.weight
				scaleLettersFactor: 1.1
			}
		},
		Item {
			Layout.fillWidth: true
		}
	]

	centerContent: [
		ColumnLayout {
			anchors.left: parent.left
			anchors.top: parent.top
			anchors.leftMargin: Utils.getSizeWithScreenRatio(127)
			spacing: Utils.getSizeWithScreenRatio(104)

			Text {
				objectName: "explanation"
				textFormat: Text.StyledText
				color: DefaultStyle.main2_700
				font.pixelSize: Typography.h3.pixelSize
				font.weight: Typography.h3.weight
				// The address comes from outside: escaped before it enters the markup.
				//: "We have sent you a verification code to your %1 %2<br>Please enter it below"
				text: qsTr("assistant_account_creation_confirmation_explanation").arg(mainItem.channelName)
					.arg(Utils.escapeRichText(mainItem.address))
			}
			FormItemLayout {
				id: codeItemLayout
				objectName: "codeItemLayout"
				errorTextTopMargin: Utils.getSizeWithScreenRatio(5)
				contentItem: RowLayout {
					spacing: Utils.getSizeWithScreenRatio(45)

					Repeater {
						id: codeRepeater
						objectName: "codeRepeater"

						signal pasteRequested(string text)

						model: 4

						DigitInput {
							id: digit
							required property int index

							objectName: "digit" + index
							// The layout sizes its items by their implicit size: the box's own.
							Layout.preferredWidth: inputSize * 0.9
							Layout.preferredHeight: inputSize
							isError: codeItemLayout.errorMessage.length > 0
							Accessible.name: (index + 1).toString()

							onTextChanged: {
								mainItem.updateCode()
								if (text.length > 0) {
									if (index < 3)
										nextItemInFocusChain(true).forceActiveFocus()
									// Only a whole code: a short one would spend an attempt.
									else if (mainItem.code.length === 4) {
										mainItem.sendCode(mainItem.code)
										mainItem.code = ""
									}
								} else if (index > 0) {
									nextItemInFocusChain(false).forceActiveFocus()
								}
							}
							Keys.onPressed: event => {
								if (event.key === Qt.Key_Backspace && text.length === 0) {
									nextItemInFocusChain(false).forceActiveFocus()
									event.accepted = true
								} else if (event.key === Qt.Key_Control) {
									mainItem.ctrlIsPressed = true
									event.accepted = false
								} else if (event.key === Qt.Key_V && mainItem.ctrlIsPressed) {
									const clipboard = UtilsCpp.getClipboardText()
									// The clipboard may hold anything: its length only.
									console.debug("paste", clipboard.length, "characters")
									codeRepeater.pasteRequested(clipboard)
									event.accepted = true
								} else {
									event.accepted = false
								}
							}
							Keys.onReleased: event => {
								if (event.key === Qt.Key_Control) {
									mainItem.ctrlIsPressed = false
									event.accepted = true
								}
							}
							Connections {
								target: codeRepeater
								function onPasteRequested(text) {
									console.debug("paste requested", digit.index)
									if (UtilsCpp.isInteger(text) && digit.index < text.length)
										digit.text = text[digit.index]
								}
							}
						}
					}
				}
			}
			RowLayout {
				spacing: Utils.getSizeWithScreenRatio(20)
				// No request can send the code again yet: the account-manager requests that send
				// it need the new account's credentials, which only the registration held.
				visible: false

				Text {
					//: "Didn't receive the code?"
					text: qsTr("assistant_account_creation_confirmation_did_not_receive_code")
					color: DefaultStyle.main2_700
					font.pixelSize: Typography.p1.pixelSize
					font.weight: Typography.p1.weight
				}
				BigButton {
					objectName: "resendButton"
					style: ButtonStyle.secondary
					//: "Resend code"
					text: qsTr("assistant_account_creation_confirmation_resend_code")
					onClicked: console.debug("[RegisterCheckingPage] User: Resend code")
				}
			}
		},
		Image {
			objectName: "verificationImage"
			anchors.top: parent.top
			anchors.right: parent.right
			anchors.topMargin: Utils.getSizeWithScreenRatio(140)
			anchors.rightMargin: Utils.getSizeWithScreenRatio(97)
			width: Utils.getSizeWithScreenRatio(477)
			height: Utils.getSizeWithScreenRatio(345)
			source: AppIcons.verif_page_image
			sourceSize.width: width
			sourceSize.height: height
			fillMode: Image.PreserveAspectFit
		}
	]
}
