import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrova as K

// "AI sharing": what the Assistant shares and with whom, the Assistant notifications (once the
// service has read them) and the one button that allows or withdraws sharing, in the frame and
// with the controls of the other service pages.
OrvelleAssistantModal {
	id: mainItem

	property var service: null
	readonly property bool consent: !!service && service.consent === true
	readonly property bool notificationsOn: !!service && service.notificationsEnabled === true

	// The service answers with the server's value, which the box then shows.
	function toggleNotifications() {
		mainItem.service.setNotifications(!notificationsOn);
	}

	objectName: "supervisorSharing"
	width: parent ? Math.min(520, parent.width - 40) : 520
	title: qsTr("AI sharing")

	contentItem: ColumnLayout {
		spacing: 10

		Label {
			Layout.fillWidth: true
			text: qsTr("Assistant shares your messages and relevant CRM information with OpenRouter's AI providers, and voice audio with Google Gemini, to answer and perform requested tasks. AI credit may be charged. Files you send are stored in this chat and shared with your connected Assistant to prepare a reply. Review results before applying changes.")
			wrapMode: Text.WordWrap
			color: "#142B50"
			font.pixelSize: 14
		}
		Label {
			Layout.fillWidth: true
			text: qsTr("You can turn sharing off at any time. Requests already sent may still finish.")
			wrapMode: Text.WordWrap
			color: "#66738B"
			font.pixelSize: 13
		}
		RowLayout {
			objectName: "supervisorNotificationsRow"
			visible: !!mainItem.service && mainItem.service.notificationsReady === true
			spacing: 8

			K.CheckBox {
				objectName: "supervisorNotifications"
				Layout.preferredWidth: 26
				Layout.preferredHeight: 28
				padding: 0
				// The service's answer decides the tick, not the click.
				checkable: false
				checked: mainItem.notificationsOn
				Accessible.name: qsTr("Assistant notifications")
				onClicked: mainItem.toggleNotifications()
			}
			Label {
				text: qsTr("Assistant notifications")
				color: "#142B50"
				font.pixelSize: 14

				TapHandler {
					onTapped: mainItem.toggleNotifications()
				}
			}
		}
		OrvelleAssistantActionButton {
			objectName: "supervisorConsent"
			Layout.topMargin: 4
			text: mainItem.consent ? qsTr("Turn off AI sharing") : qsTr("Allow AI sharing")
			onClicked: {
				mainItem.service.allowAI(!mainItem.consent);
				mainItem.close();
			}
		}
	}
	footer: RowLayout {
		spacing: 8
		Item {
			Layout.fillWidth: true
		}
		OrvelleAssistantButton {
			objectName: "supervisorSharingClose"
			Layout.rightMargin: 20
			Layout.bottomMargin: 20
			text: qsTr("Close")
			onClicked: mainItem.close()
		}
	}
}
