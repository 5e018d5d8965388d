import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T

// A modal grid of labelled icon entries under the control that opened it. It reports the key of
// the entry chosen; the page does the rest.
Popup {
	id: mainItem

	// Entries: {key, label, icon, danger, visible, enabled}; only an explicit false hides or
	// disables one.
	property var actions: []
	property string heading: ""
	property Item anchorItem: null

	signal chosen(string key)

	function showFor(item) {
		anchorItem = item;
		open();
	}
	// Under the anchor's bottom-left corner, or centred, kept 12 px inside the window; placed as
	// the menu is about to show, never while it is open.
	function place() {
		const area = parent;
		if (!area)
			return;
		const w = width;
		const h = height;
		let point = Qt.point((area.width - w) / 2, (area.height - h) / 2);
		if (anchorItem)
			point = anchorItem.mapToItem(area, 0, anchorItem.height);
		x = Math.max(12, Math.min(point.x, area.width - w - 12));
		y = Math.max(12, Math.min(point.y + 4, area.height - h - 12));
	}

	parent: T.Overlay.overlay
	modal: true
	focus: true
	closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
	padding: 12
	width: parent ? Math.min(280, parent.width - 24) : 280
	onAboutToShow: place()

	T.Overlay.modal: Rectangle {
		color: "#16142B50"
	}
	background: Rectangle {
		color: "white"
		radius: 14
		border.color: "#CCD7E9"
	}

	contentItem: ColumnLayout {
		spacing: 8

		Label {
			objectName: "actionMenuHeading"
			Layout.fillWidth: true
			visible: mainItem.heading !== ""
			text: mainItem.heading
			color: "#526482"
			font.pixelSize: 12
			font.weight: Font.DemiBold
			elide: Text.ElideRight
		}
		GridLayout {
			columns: 3
			rowSpacing: 4
			columnSpacing: 4

			Repeater {
				model: mainItem.actions
				delegate: Button {
					id: entry

					required property var modelData
					readonly property bool danger: modelData.danger === true
					readonly property string tint: !enabled ? "#A0AAC0" : danger ? "#B33850" : "#4053C8"

					objectName: "actionMenuEntry-" + modelData.key
					visible: modelData.visible !== false
					enabled: modelData.enabled !== false
					Layout.preferredWidth: 80
					Layout.preferredHeight: 62
					hoverEnabled: true
					padding: 4
					text: modelData.label
					Accessible.name: text
					onClicked: {
						const key = String(modelData.key);
						mainItem.close();
						mainItem.chosen(key);
					}

					background: Rectangle {
						radius: 9
						color: entry.hovered || entry.visualFocus ? (entry.danger ? "#FDEBF0" : "#EDF1FA") : "transparent"
					}
					contentItem: ColumnLayout {
						spacing: 4
						Image {
							Layout.alignment: Qt.AlignHCenter
							Layout.preferredWidth: 21
							Layout.preferredHeight: 21
							source: "image://internal/" + entry.modelData.icon + ".svg?color=" + encodeURIComponent(entry.tint)
							sourceSize.width: 21
							sourceSize.height: 21
						}
						Label {
							Layout.fillWidth: true
							horizontalAlignment: Text.AlignHCenter
							text: entry.text
							color: !entry.enabled ? "#A0AAC0" : entry.danger ? "#B33850" : "#142B50"
							font.pixelSize: 11
							// Two short lines rather than a cut label ("Delete for me").
							wrapMode: Text.WordWrap
							maximumLineCount: 2
							elide: Text.ElideRight
						}
						// The rest of the cell, so that the icons of a row line up whether their
						// labels take one line or two.
						Item {
							Layout.fillHeight: true
						}
					}
				}
			}
		}
	}
}
