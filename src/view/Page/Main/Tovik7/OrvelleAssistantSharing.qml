import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// "AI sharing": what the Assistant shares and with whom, the Assistant notifications (once the
// service has read them) and the one button that allows or withdraws sharing.
Dialog {
	id: mainItem

	property var service: null
	readonly property bool consent: !!service && service.consent === true

	objectName: "supervisorSharing"
	modal: true
	x: parent ? Math.round((parent.width - width) / 2) : 0
	y: parent ? Math.round((parent.height - height) / 2) : 0
	width: parent ? Math.min(520, parent.width - 40) : 520
	title: qsTr("AI sharing")
	standardButtons: Dialog.Close

	contentItem: ColumnLayout {
		Label {
			Layout.fillWidth: true
			text: qsTr("Assistant shares your messages and relevant CRM information with OpenRouter's AI providers, and voice audio with Google Gemini, to answer and perform requested tasks. AI credit may be charged. Files you send are stored in this chat and shared with your connected Assistant to prepare a reply. Review results before applying changes.")
			wrapMode: Text.WordWrap
			color: "#142B50"
		}
		Label {
			Layout.fillWidth: true
			text: qsTr("You can turn sharing off at any time. Requests already sent may still finish.")
			wrapMode: Text.WordWrap
			color: "#66738B"
		}
		CheckBox {
			objectName: "supervisorNotifications"
			visible: !!mainItem.service && mainItem.service.notificationsReady === true
			text: qsTr("Assistant notifications")
			checked: !!mainItem.service && mainItem.service.notificationsEnabled === true
			// The service answers with the server's value, which the box then shows.
			onClicked: {
				const wanted = checked;
				checked = Qt.binding(() => !!mainItem.service && mainItem.service.notificationsEnabled === true);
				mainItem.service.setNotifications(wanted);
			}
		}
		OrvelleAssistantActionButton {
			objectName: "supervisorConsent"
			text: mainItem.consent ? qsTr("Turn off AI sharing") : qsTr("Allow AI sharing")
			onClicked: {
				mainItem.service.allowAI(!mainItem.consent);
				mainItem.close();
			}
		}
	}
}
