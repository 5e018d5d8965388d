import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The participants of a call's conference, with the administrator's controls: who is an
// administrator, a switch granting or withdrawing the rights, a remove button, and below the rows
// a button asking for more participants. The controls act for an administrator only, and never
// on the user's own row.
ListView {
	id: mainItem

	property var call: null
	property var me: call && call.core && call.core.conference && call.core.conference.core
					 ? call.core.conference.core.me : null
	property bool isMeAdmin: !!me && !!me.core && me.core.isAdmin
	property bool displayNameCapitalization: true

	signal addParticipantRequested

	height: contentHeight
	visible: contentHeight > 0
	clip: true
	rightMargin: Utils.getSizeWithScreenRatio(5)
	spacing: Utils.getSizeWithScreenRatio(8)
	currentIndex: -1

	model: ParticipantProxy {
		currentCall: mainItem.call
	}

	Control.ScrollBar.vertical: ScrollBar {
		id: scrollBar
		objectName: "scrollBar"
		anchors.right: mainItem.right
		anchors.top: mainItem.top
		anchors.bottom: mainItem.bottom
		visible: mainItem.height < mainItem.contentHeight
	}

	delegate: Item {
		id: participantRow

		required property var modelData
		required property int index
		readonly property var participantCore: modelData ? modelData.core : null
		readonly property bool isMe: !!participantCore && participantCore.isMe
		readonly property bool isAdmin: !!participantCore && participantCore.isAdmin
		readonly property bool canAdminister: mainItem.isMeAdmin && !isMe

		function takeMe() {
			if (isMe)
				mainItem.me = modelData
		}

		objectName: "participantRow" + index
		width: mainItem.width
		height: Utils.getSizeWithScreenRatio(56)

		onIsMeChanged: takeMe()
		Component.onCompleted: takeMe()

		RowLayout {
			anchors.fill: parent
			anchors.rightMargin: scrollBar.width + Utils.getSizeWithScreenRatio(5)
			spacing: 0

			Avatar {
				objectName: "avatar"
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(45)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
				_address: participantRow.participantCore ? participantRow.participantCore.sipAddress : ""
				secured: friendSecurityLevel === KestrovaEnums.SecurityLevel.EndToEndEncryptedAndVerified
			}
			Text {
				objectName: "displayName"
				Layout.fillWidth: true
				Layout.leftMargin: Utils.getSizeWithScreenRatio(10)
				text: participantRow.participantCore ? participantRow.participantCore.displayName : ""
				font.capitalization: mainItem.displayNameCapitalization ? Font.Capitalize : Font.MixedCase
				font.pixelSize: Utils.getSizeWithScreenRatio(14)
				maximumLineCount: 1
				wrapMode: Text.NoWrap
				elide: Text.ElideRight
			}
			Item {
				Layout.fillWidth: true
			}
			RowLayout {
				Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
				spacing: Utils.getSizeWithScreenRatio(26)

				RowLayout {
					spacing: Utils.getSizeWithScreenRatio(10)

					Text {
						objectName: "adminLabel"
						visible: mainItem.isMeAdmin || participantRow.isAdmin
						text: qsTr("meeting_participant_is_admin_label")
						color: DefaultStyle.main2_400
						font.pixelSize: Utils.getSizeWithScreenRatio(12)
						font.weight: Utils.getSizeWithScreenRatio(300)
						wrapMode: Text.NoWrap
					}
					Switch {
						id: adminSwitch
						objectName: "adminSwitch"
						opacity: participantRow.canAdminister ? 1 : 0
						enabled: participantRow.canAdminister
						// Set once: the rebuilt row shows what the conference did with a toggle.
						Component.onCompleted: checked = participantRow.isAdmin
						onToggled: mainItem.model.setParticipantAdminStatus(participantRow.participantCore,
																			position === 1)
					}
				}
				SmallButton {
					objectName: "removeButton"
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(20)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(20)
					opacity: participantRow.canAdminister ? 1 : 0
					enabled: participantRow.canAdminister
					padding: Utils.getSizeWithScreenRatio(3)
					horizontalPadding: padding
					style: ButtonStyle.hoveredBackground
					color: DefaultStyle.main2_100
					icon.source: AppIcons.closeX
					icon.width: Utils.getSizeWithScreenRatio(14)
					icon.height: Utils.getSizeWithScreenRatio(14)
					onClicked: mainItem.model.removeParticipant(participantRow.participantCore)
				}
			}
		}
	}

	footer: Rectangle {
		objectName: "footer"
		width: mainItem.width
		height: mainItem.isMeAdmin ? addButton.height : 0
		visible: mainItem.isMeAdmin
		color: "transparent"

		MediumButton {
			id: addButton
			objectName: "addParticipantsButton"
			anchors.centerIn: parent
			icon.source: AppIcons.plusCircle
			text: qsTr("meeting_add_participants_title")
			style: ButtonStyle.tertiary
			onClicked: mainItem.addParticipantRequested()
		}
	}
}
