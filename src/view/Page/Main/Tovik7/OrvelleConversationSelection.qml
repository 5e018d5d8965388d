import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Kestrova as K

// The multi-select bar of a conversation list: select mode, select all, mark read, delete (after
// a confirmation) and refresh, with the bulk run's progress and error. It calls no service: the
// host turns `requested` and `refreshRequested` into service calls.
ColumnLayout {
	id: mainItem

	property var ids: []
	property var selected: []
	property bool selecting: false
	property bool available: true
	// Compact entry: while not selecting, a "⋯" button with the list's menu replaces select mode.
	property bool menuEntry: false
	property string scope: ""
	property bool moreAvailable: false
	property var controller: null
	property var batch: ({ busy: false, error: "" })
	property string deletionNotice: qsTr("This removes the selected conversations for you. Other participants keep their copies.")
	readonly property bool busy: !!batch && batch.busy === true
	readonly property bool allSelected: {
		const list = ids || [];
		if (list.length === 0)
			return false;
		return list.every(id => selected.indexOf(String(id)) >= 0);
	}

	// The list's menu and the delete confirmation, made on their first opening (every conversation
	// page has this bar, few visits use them); null until then.
	readonly property OrvelleActionMenu listMenu: listMenuHolder.object
	readonly property Dialog confirmation: confirmationHolder.object

	signal requested(string action, var ids)
	signal refreshRequested

	function toggle(id) {
		if (busy)
			return;
		selecting = true;
		const key = String(id);
		selected = selected.indexOf(key) >= 0 ? selected.filter(value => value !== key) : selected.concat([key]);
	}
	function reset() {
		selected = [];
		selecting = false;
		if (confirmation)
			confirmation.close();
	}
	function confirmDelete() {
		if (selected.length > 0 && !busy)
			confirmationHolder.make().open();
	}

	spacing: 4
	onScopeChanged: reset()
	onIdsChanged: {
		const listed = (ids || []).map(id => String(id));
		const kept = selected.filter(id => listed.indexOf(id) >= 0);
		if (kept.length !== selected.length)
			selected = kept;
	}

	// What a run could not do stays selected, but only where the list still shows it: after a
	// filter change during the run, the ids it no longer lists must not be selected (and then
	// deleted) unseen.
	Connections {
		target: mainItem.controller
		ignoreUnknownSignals: true
		function onFinished(action, succeeded, remaining) {
			const listed = (mainItem.ids || []).map(id => String(id));
			mainItem.selected = Array.prototype.slice.call(remaining || []).map(id => String(id)).filter(id => listed.indexOf(id) >= 0);
			mainItem.selecting = mainItem.selected.length > 0;
		}
	}

	RowLayout {
		Layout.fillWidth: true
		spacing: 3

		OrvelleIconButton {
			objectName: "conversationSelectMode"
			visible: !mainItem.menuEntry || mainItem.selecting
			glyph: mainItem.selecting ? "x" : "check-square-offset"
			label: mainItem.selecting ? qsTr("Finish selecting") : qsTr("Select conversations")
			enabled: !mainItem.busy
			onClicked: {
				if (mainItem.selecting)
					mainItem.reset();
				else
					mainItem.selecting = true;
			}
		}
		ToolButton {
			id: listMenuButton
			objectName: "conversationListMenu"
			visible: mainItem.menuEntry && !mainItem.selecting
			enabled: !mainItem.busy
			implicitWidth: 32
			implicitHeight: 32
			padding: 0
			Accessible.name: qsTr("Conversation list actions")
			onClicked: listMenuHolder.make().showFor(listMenuButton)

			contentItem: Text {
				text: "⋯"
				font.pixelSize: 23
				color: "#4053C8"
				horizontalAlignment: Text.AlignHCenter
				verticalAlignment: Text.AlignVCenter
			}
			background: Rectangle {
				radius: 16
				color: "white"
				border.width: 1
				border.color: listMenuButton.activeFocus ? "#4053C8" : "#E1E6F0"
			}
		}
		OrvelleIconButton {
			objectName: "conversationSelectAll"
			visible: mainItem.selecting
			glyph: mainItem.allSelected ? "check-square-offset" : "squares-four"
			label: mainItem.allSelected ? qsTr("Deselect all")
				: mainItem.moreAvailable ? qsTr("Select all loaded conversations") : qsTr("Select all conversations")
			enabled: !mainItem.busy
			onClicked: mainItem.selected = mainItem.allSelected ? [] : (mainItem.ids || []).map(id => String(id))
		}
		Label {
			objectName: "conversationSelectionStatus"
			Layout.fillWidth: true
			text: mainItem.busy ? (mainItem.batch.action === "delete" ? qsTr("Deleting…") : qsTr("Updating…"))
				: mainItem.selecting ? qsTr("%1 selected").arg(mainItem.selected.length) : ""
			color: "#526482"
			font.pixelSize: 11
			elide: Text.ElideRight
		}
		OrvelleIconButton {
			objectName: "conversationMarkRead"
			glyph: "checks"
			label: qsTr("Mark selected as read")
			enabled: mainItem.available && mainItem.selected.length > 0 && !mainItem.busy
			onClicked: mainItem.requested("read", mainItem.selected.slice())
		}
		OrvelleIconButton {
			objectName: "conversationDelete"
			glyph: "trash-simple"
			danger: true
			label: qsTr("Delete selected conversations")
			enabled: mainItem.available && mainItem.selected.length > 0 && !mainItem.busy
			onClicked: mainItem.confirmDelete()
		}
		OrvelleIconButton {
			objectName: "conversationRefresh"
			glyph: "arrow-clockwise"
			label: qsTr("Refresh conversations")
			enabled: !mainItem.busy
			onClicked: mainItem.refreshRequested()
		}
	}
	Label {
		objectName: "conversationSelectionNote"
		Layout.fillWidth: true
		visible: mainItem.selecting && mainItem.moreAvailable
		text: qsTr("Select all applies to loaded results.")
		color: "#62738F"
		font.pixelSize: 10
		wrapMode: Text.Wrap
	}
	Label {
		objectName: "conversationSelectionError"
		Layout.fillWidth: true
		visible: text !== ""
		text: mainItem.batch && mainItem.batch.error ? String(mainItem.batch.error) : ""
		textFormat: Text.PlainText
		color: "#9A3046"
		font.pixelSize: 11
		wrapMode: Text.Wrap
	}

	K.OrvelleLazyObject {
		id: listMenuHolder
		owner: mainItem

		OrvelleActionMenu {
			objectName: "conversationListActions"
			heading: qsTr("Conversations")
			actions: [
				{ key: "select", label: qsTr("Select conversations"), icon: "check-square-offset", enabled: (mainItem.ids || []).length > 0 },
				{ key: "all", label: mainItem.moreAvailable ? qsTr("Select all loaded") : qsTr("Select all"), icon: "squares-four", enabled: (mainItem.ids || []).length > 0 },
				{ key: "refresh", label: qsTr("Refresh"), icon: "arrow-clockwise" }
			]
			onChosen: key => {
				if (key === "refresh") {
					mainItem.refreshRequested();
					return;
				}
				if (key === "all")
					mainItem.selected = (mainItem.ids || []).map(id => String(id));
				mainItem.selecting = true;
			}
		}
	}

	K.OrvelleLazyObject {
		id: confirmationHolder
		owner: mainItem

		Dialog {
			id: confirmation
			objectName: "conversationDeleteConfirmation"
			parent: T.Overlay.overlay
			x: parent ? Math.round((parent.width - width) / 2) : 0
			y: parent ? Math.round((parent.height - height) / 2) : 0
			modal: true
			focus: true
			closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
			width: parent ? Math.min(420, parent.width - 32) : 420
			padding: 20
			title: mainItem.selected.length === 1 ? qsTr("Delete 1 conversation?")
				: qsTr("Delete %1 conversations?").arg(mainItem.selected.length)

			T.Overlay.modal: Rectangle {
				color: "#16142B50"
			}
			background: Rectangle {
				color: "white"
				radius: 14
				border.color: "#CCD7E9"
			}
			header: Label {
				text: confirmation.title
				padding: 20
				bottomPadding: 6
				color: "#142B50"
				font.pixelSize: 17
				font.weight: Font.DemiBold
				// One line: a wrapped header feeds the dialog's height back into itself.
				elide: Text.ElideRight
			}
			contentItem: Label {
				text: mainItem.deletionNotice
				color: "#526482"
				wrapMode: Text.Wrap
			}
			footer: RowLayout {
				spacing: 8
				Item {
					Layout.fillWidth: true
				}
				OrvelleAssistantButton {
					objectName: "conversationDeleteCancel"
					Layout.bottomMargin: 20
					text: qsTr("Cancel")
					onClicked: confirmation.close()
				}
				OrvelleAssistantButton {
					objectName: "conversationDeleteConfirm"
					Layout.rightMargin: 20
					Layout.bottomMargin: 20
					text: qsTr("Delete")
					onClicked: {
						const ids = mainItem.selected.slice();
						confirmation.close();
						mainItem.requested("delete", ids);
					}
				}
			}
		}
	}
}
