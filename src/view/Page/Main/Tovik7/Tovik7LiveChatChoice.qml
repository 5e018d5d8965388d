import QtQuick
import QtQuick.Controls.Basic

// The Live Chat page's choice over entries {title, value}. New entries keep the chosen value
// where it is still offered (a poll renews the lists without changing them); `valueReplaced` tells
// when it is not and the choice moved to the first entry.
ComboBox {
	id: mainItem

	property var entries: []
	property string shownEntries: ""

	signal valueReplaced

	function takeEntries() {
		const list = Array.prototype.slice.call(entries || []);
		const key = JSON.stringify(list);
		if (key === shownEntries)
			return;
		const previous = currentIndex >= 0 ? currentValue : undefined;
		shownEntries = key;
		model = list;
		const at = previous === undefined ? -1 : indexOfValue(previous);
		currentIndex = at >= 0 ? at : (list.length > 0 ? 0 : -1);
		if (previous !== undefined && at < 0)
			valueReplaced();
	}

	implicitHeight: 40
	leftPadding: 12
	rightPadding: 28
	textRole: "title"
	valueRole: "value"
	onEntriesChanged: takeEntries()
	Component.onCompleted: takeEntries()

	contentItem: Tovik7ServiceLabel {
		text: mainItem.displayText
		font.pixelSize: 12
		elide: Text.ElideRight
		verticalAlignment: Text.AlignVCenter
	}
	indicator: Image {
		x: mainItem.width - 24
		y: 12
		width: 16
		height: 16
		source: "qrc:/data/tovik7-emoji/chevron.svg"
		sourceSize.width: 16
		sourceSize.height: 16
	}
	background: Rectangle {
		radius: 8
		color: "white"
		border.color: mainItem.visualFocus ? "#4053C8" : "#CCD7E9"
	}
	delegate: ItemDelegate {
		id: entry

		required property var modelData
		required property int index

		objectName: "livechatChoiceEntry"
		width: mainItem.width
		height: 42
		// For assistive tools and automation; the label below shows it.
		text: entry.modelData.title
		highlighted: mainItem.highlightedIndex === entry.index
		contentItem: Tovik7ServiceLabel {
			text: entry.modelData.title
			font.pixelSize: 12
			elide: Text.ElideRight
			verticalAlignment: Text.AlignVCenter
		}
		background: Rectangle {
			color: entry.highlighted ? "#E7EDF8" : "white"
		}
	}
	popup: Popup {
		y: mainItem.height + 4
		width: mainItem.width
		height: Math.min(280, list.contentHeight + 12)
		padding: 6
		contentItem: ListView {
			id: list
			clip: true
			implicitHeight: contentHeight
			model: mainItem.popup.visible ? mainItem.delegateModel : null
			currentIndex: mainItem.highlightedIndex
			ScrollBar.vertical: ScrollBar {}
		}
		background: Rectangle {
			radius: 8
			color: "white"
			border.color: "#CCD7E9"
		}
	}
}
