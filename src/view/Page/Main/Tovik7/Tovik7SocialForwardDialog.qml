import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic
import QtQuick.Layouts

// qsTr("Forward to a conversation"): a searchable list of the conversations that take replies. The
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
	readonly property var targets: Array.prototype.map.call(serviceState.forwardTargets || [], target => ({
		title: text(target.title) + " · " + (host ? host.platformName(target.platform) : "Social"),
		value: text(target.id),
		platform: text(target.platform)
	}))
	// The destination the user picked, by id, so that a renewed list of destinations (more
	// loaded, a new search) keeps it wherever it moved; the first one until the user picks.
	property string destination: ""
	readonly property int chosenIndex: {
		const at = targets.findIndex(target => target.value === destination);
		return at >= 0 ? at : (targets.length > 0 ? 0 : -1);
	}
	readonly property string chosen: chosenIndex >= 0 ? targets[chosenIndex].value : ""

	function text(value) {
		return value === undefined || value === null ? "" : String(value);
	}

	objectName: "socialForwardDialog"
	title: qsTr("Forward to a conversation")
	onAboutToShow: {
		searchTimer.stop();
		destination = "";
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

		Tovik7SocialLabel {
			Layout.fillWidth: true
			text: qsTr("Choose a destination. You can review the draft before sending.")
			color: "#62748D"
			wrapMode: Text.WordWrap
		}
		TextField {
			id: forwardSearch
			objectName: "socialForwardSearch"
			Layout.fillWidth: true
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
		ComboBox {
			id: forwardChoice
			objectName: "socialForwardChoice"
			Layout.fillWidth: true
			model: mainItem.targets
			textRole: "title"
			valueRole: "value"
			Accessible.name: qsTr("Destination")
			currentIndex: mainItem.chosenIndex
			onActivated: index => {
				mainItem.destination = mainItem.targets[index].value;
				currentIndex = Qt.binding(() => mainItem.chosenIndex);
			}
		}
		Tovik7SocialButton {
			objectName: "socialForwardMore"
			visible: mainItem.serviceState.forwardMore === true
			enabled: mainItem.serviceState.forwardBusy !== true
			text: qsTr("Load more destinations")
			onClicked: mainItem.service.loadForwardTargets(forwardSearch.text, true)
		}
		Tovik7SocialLabel {
			objectName: "socialForwardEmpty"
			Layout.fillWidth: true
			visible: mainItem.serviceState.forwardBusy !== true && forwardChoice.count === 0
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
				enabled: mainItem.chosen !== "" && mainItem.serviceState.actionBusy !== true
				text: qsTr("Prepare draft")
				onClicked: {
					mainItem.service.forwardTo(mainItem.chosen, Array.prototype.slice.call(mainItem.host.selected || []));
					mainItem.close();
				}
			}
		}
	}
}
