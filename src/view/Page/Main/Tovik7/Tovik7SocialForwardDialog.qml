import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic
import QtQuick.Layouts

// "Forward to a conversation": a searchable list of the conversations that take replies. The
// chosen one gets a draft of the selected messages; nothing is sent from here.
Tovik7SocialModal {
	id: mainItem

	// The page: service, state, selected and platformName().
	property var host: null
	// Between the last keystroke in the search field and the new list.
	property int searchDelay: 350
	readonly property alias search: forwardSearch
	readonly property alias choice: forwardChoice

	readonly property var service: host ? host.service : null
	readonly property var serviceState: host && host.state ? host.state : ({})
	// The destinations as rows of the choice: "<title> · <platform>", valued by the conversation's id.
	// The choice keeps the destination picked by its value when the rows are renewed (more
	// loaded), so that the draft goes where the user chose.
	readonly property var targets: Array.prototype.map.call(serviceState.forwardTargets || [], target => ({
		title: text(target.title) + " · " + (host ? host.platformName(target.platform) : "Social"),
		value: text(target.id),
		platform: text(target.platform)
	}))

	function text(value) {
		return value === undefined || value === null ? "" : String(value);
	}

	objectName: "socialForwardDialog"
	title: qsTr("Forward to a conversation")
	onAboutToShow: {
		searchTimer.stop();
		forwardChoice.chosen = "";
		forwardSearch.clear();
		service.loadForwardTargets("");
	}
	onClosed: searchTimer.stop()

	Timer {
		id: searchTimer
		interval: mainItem.searchDelay
		onTriggered: mainItem.service.loadForwardTargets(forwardSearch.text)
	}

	contentItem: ColumnLayout {
		spacing: 16

		Tovik7ServiceLabel {
			Layout.fillWidth: true
			text: qsTr("Choose a destination. You can review the draft before sending.")
			color: "#62748D"
			wrapMode: Text.WordWrap
		}
		TextField {
			id: forwardSearch
			objectName: "socialForwardSearch"
			Layout.fillWidth: true
			Layout.preferredHeight: 40
			leftPadding: 12
			placeholderText: qsTr("Find a destination")
			color: "#142B50"
			selectByMouse: true
			Accessible.name: qsTr("Find a destination")
			// Only the user's typing waits for a new list; clearing on opening does not.
			onTextEdited: searchTimer.restart()
			background: Rectangle {
				color: "white"
				radius: 8
				border.color: "#CCD7E9"
			}
		}
		Tovik7SocialChoice {
			id: forwardChoice
			objectName: "socialForwardChoice"
			Layout.fillWidth: true
			rows: mainItem.targets
			Accessible.name: qsTr("Destination")
		}
		Tovik7SocialButton {
			objectName: "socialForwardMore"
			visible: mainItem.serviceState.forwardMore === true
			enabled: mainItem.serviceState.forwardBusy !== true
			text: qsTr("Load more destinations")
			onClicked: mainItem.service.loadForwardTargets(forwardSearch.text, true)
		}
		Tovik7ServiceLabel {
			objectName: "socialForwardEmpty"
			Layout.fillWidth: true
			visible: mainItem.serviceState.forwardBusy !== true && forwardChoice.shownRows.length === 0
			text: qsTr("No available conversations match.")
			color: "#62748D"
			font.pixelSize: 12
			wrapMode: Text.WordWrap
		}
		RowLayout {
			Layout.fillWidth: true
			spacing: 9

			Item {
				Layout.fillWidth: true
			}
			Tovik7SocialButton {
				text: qsTr("Cancel")
				onClicked: mainItem.close()
			}
			Tovik7SocialButton {
				objectName: "socialForwardPrepare"
				primary: true
				enabled: forwardChoice.value !== "" && mainItem.serviceState.actionBusy !== true
				text: qsTr("Prepare draft")
				onClicked: {
					mainItem.service.forwardTo(forwardChoice.value, Array.prototype.slice.call(mainItem.host.selected || []));
					mainItem.close();
				}
			}
		}
	}
}
