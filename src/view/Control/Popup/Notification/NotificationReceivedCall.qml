import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The desktop window of an incoming call: the caller, Accept and Decline. It never closes on a
// click: it follows the call, and closes once the call leaves the ringing state, whoever moved it.
Notification {
	id: mainItem

	readonly property var call: notificationData && notificationData.call ? notificationData.call : null
	readonly property var displayName: notificationData && notificationData.displayName !== undefined
									   ? notificationData.displayName : undefined
	// What the caller calls itself, beside the party the notifier named (the address reached, for a
	// caller the user does not keep as a contact).
	readonly property string claimedName: notificationData && notificationData.claimedName
										  ? notificationData.claimedName : ""
	property var state: call && call.core ? call.core.state : undefined
	property var status: call && call.core ? call.core.status : undefined

	radius: Utils.getSizeWithScreenRatio(10)
	backgroundColor: DefaultStyle.grey_0
	backgroundOpacity: 1
	overriddenWidth: Utils.getSizeWithScreenRatio(400)
	// The popup keeps within its window: its own height would stay at the window's first one.
	overriddenHeight: content.implicitHeight

	onStateChanged: {
		if (state !== undefined && state !== KestrovaEnums.CallState.IncomingReceived)
			close()
	}
	onStatusChanged: {
		if (status !== undefined)
			console.log("status", status)
	}

	Popup {
		id: content

		objectName: "content"
		visible: mainItem.visible
		// Centred on the card, which leaves the window's margin free.
		x: Math.round((mainItem.overriddenWidth - width) / 2)
		y: Math.round((mainItem.overriddenHeight - height) / 2)
		leftPadding: Utils.getSizeWithScreenRatio(32)
		rightPadding: Utils.getSizeWithScreenRatio(32)
		topPadding: Utils.getSizeWithScreenRatio(9)
		bottomPadding: Utils.getSizeWithScreenRatio(18)
		// The window's own rounded background shows through.
		background: Item {}
		closePolicy: Control.Popup.NoAutoClose

		contentItem: ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(9)

			RowLayout {
				Layout.alignment: Qt.AlignHCenter
				spacing: Utils.getSizeWithScreenRatio(4)

				Image {
					objectName: "logo"
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(16)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(16)
					source: AppIcons.logo
					sourceSize.width: 48
					sourceSize.height: 48
					fillMode: Image.PreserveAspectFit
				}
				Text {
					text: "Orvelle"
					color: DefaultStyle.main1_700
					font.pixelSize: Utils.getSizeWithScreenRatio(12)
					font.weight: Typography.b3.weight
					font.capitalization: Font.Capitalize
				}
			}
			ColumnLayout {
				spacing: Utils.getSizeWithScreenRatio(17)

				ColumnLayout {
					Layout.alignment: Qt.AlignHCenter
					spacing: Utils.getSizeWithScreenRatio(14)

					Avatar {
						objectName: "avatar"
						Layout.alignment: Qt.AlignHCenter
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(60)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(60)
						call: mainItem.call
						displayNameVal: mainItem.displayName || ""
						isConference: !!(mainItem.call && mainItem.call.core && mainItem.call.core.isConference)
						secured: securityLevel === KestrovaEnums.SecurityLevel.EndToEndEncryptedAndVerified
					}
					ColumnLayout {
						spacing: 0

						Text {
							objectName: "callerName"
							// At most the window's width, elided there; set as its width too, which the
							// text's own one-line width binding would otherwise restore.
							readonly property real widthLimit: mainItem.overriddenWidth - content.leftPadding - content.rightPadding
							width: Math.min(implicitWidth, widthLimit)
							Layout.preferredWidth: width
							Layout.alignment: Qt.AlignHCenter
							text: mainItem.displayName || ""
							textFormat: Text.PlainText
							horizontalAlignment: Text.AlignHCenter
							// An address too long for the window is drawn smaller first, then loses its
							// middle, so that its host stays in sight. One line without a line count: only
							// a single line elides in its middle.
							wrapMode: Text.NoWrap
							elide: Text.ElideMiddle
							fontSizeMode: Text.HorizontalFit
							minimumPixelSize: Utils.getSizeWithScreenRatio(12)
							color: DefaultStyle.main1_700
							font.pixelSize: Utils.getSizeWithScreenRatio(20)
							font.weight: Typography.b3.weight
						}
						Text {
							objectName: "claimedName"
							readonly property real widthLimit: mainItem.overriddenWidth - content.leftPadding - content.rightPadding
							width: Math.min(implicitWidth, widthLimit)
							Layout.preferredWidth: width
							Layout.alignment: Qt.AlignHCenter
							visible: mainItem.claimedName.length > 0
							//: "“%1”": the name a caller gives itself, beside its address
							text: mainItem.claimedName.length > 0 ? qsTr("call_claimed_name").arg(mainItem.claimedName) : ""
							textFormat: Text.PlainText
							horizontalAlignment: Text.AlignHCenter
							wrapMode: Text.NoWrap
							elide: Text.ElideRight
							color: DefaultStyle.main2_500_main
							font.pixelSize: Utils.getSizeWithScreenRatio(14)
						}
						Text {
							objectName: "subtitle"
							Layout.alignment: Qt.AlignHCenter
							//: "Incoming call"
							text: qsTr("call_audio_incoming")
							horizontalAlignment: Text.AlignHCenter
							color: DefaultStyle.main1_700
							font.pixelSize: Utils.getSizeWithScreenRatio(14)
							font.weight: 500
						}
					}
				}
				RowLayout {
					Layout.fillWidth: true
					Layout.alignment: Qt.AlignHCenter
					spacing: Utils.getSizeWithScreenRatio(26)

					component CallButton: Button {
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(118)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(32)
						asynchronous: false
						icon.width: Utils.getSizeWithScreenRatio(19)
						icon.height: Utils.getSizeWithScreenRatio(19)
						spacing: Utils.getSizeWithScreenRatio(6)
						textSize: Utils.getSizeWithScreenRatio(14)
						textWeight: 500
					}
					CallButton {
						objectName: "acceptButton"
						style: ButtonStyle.phoneGreen
						//: "Accept"
						text: qsTr("dialog_accept")
						onClicked: {
							console.debug("[NotificationReceivedCall] Accept click")
							if (!mainItem.call)
								return
							UtilsCpp.openCallsWindow(mainItem.call)
							mainItem.call.core.lAccept(false)
						}
					}
					CallButton {
						objectName: "declineButton"
						style: ButtonStyle.phoneRed
						//: "Decline"
						text: qsTr("dialog_deny")
						onClicked: {
							console.debug("[NotificationReceivedCall] Decline click")
							if (mainItem.call)
								mainItem.call.core.lDecline()
						}
					}
				}
			}
		}
	}
}
