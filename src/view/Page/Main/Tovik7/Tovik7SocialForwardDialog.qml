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
	readonly property var targets: rows(serviceState.forwardTargets)
	// The destination the user picked, by id, so that a renewed list of destinations (more
	// loaded, a new search) keeps it wherever it moved; the first one until the user picks.
	property string destination: ""
	readonly property string chosen: forwardChoice.currentIndex >= 0 && forwardChoice.currentIndex < targets.length
		? targets[forwardChoice.currentIndex].value : ""

	// The choice's rows: "<title> · <platform>", valued by the conversation's id.
	function rows(list) {
		return Array.prototype.map.call(list || [], target => ({
			title: text(target.title) + " · " + (host ? host.platformName(target.platform) : "Social"),
			value: text(target.id),
			platform: text(target.platform)
		}));
	}
	// New rows, then the choice put back on the chosen destination, or on the first row when it
	// is gone (the combo box alone would go back to its first row).
	function renew() {
		const list = rows(serviceState.forwardTargets);
		const at = list.findIndex(target => target.value === destination);
		forwardChoice.model = list;
		// Through -1, so that the current value is read again also when the index is the same.
		forwardChoice.currentIndex = -1;
		forwardChoice.currentIndex = at >= 0 ? at : (list.length > 0 ? 0 : -1);
	}
	function text(value) {
		return value === undefined || value === null ? "" : String(value);
	}

	objectName: "socialForwardDialog"
	onTargetsChanged: renew()
	Component.onCompleted: renew()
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
			textRole: "title"
			valueRole: "value"
			Accessible.name: qsTr("Destination")
			onActivated: index => mainItem.destination = mainItem.targets[index].value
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
