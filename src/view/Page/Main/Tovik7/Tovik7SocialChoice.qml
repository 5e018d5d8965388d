import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as B

// A combo box of the Social page over records {title, value, platform}. A recomputed list of rows
// that holds the same rows changes nothing; a changed one finds the row chosen before by its value.
B.ComboBox {
	id: box

	property bool showPlatformLogo: false
	property var rows: []
	property var shownRows: []
	// The value last chosen; "" for the first row.
	property string chosen: ""
	readonly property var currentRow: currentIndex >= 0 && currentIndex < shownRows.length ? shownRows[currentIndex] : null
	// The current row's value as text, "" without one.
	readonly property string value: currentRow && currentRow.value !== undefined && currentRow.value !== null ? String(currentRow.value) : ""
	readonly property string selectedPlatform: currentRow && currentRow.platform ? String(currentRow.platform) : ""

	function showRows() {
		const next = Array.prototype.slice.call(rows || []);
		if (JSON.stringify(next) === JSON.stringify(shownRows))
			return;
		shownRows = next;
		// By value: the box's own lookup may not know the new rows yet.
		const index = next.findIndex(row => String(row.value) === chosen);
		if (index < 0)
			chosen = "";
		currentIndex = index >= 0 ? index : (next.length > 0 ? 0 : -1);
	}
	function choose(index) {
		currentIndex = index;
		chosen = value;
	}

	model: shownRows
	textRole: "title"
	valueRole: "value"
	implicitHeight: 40
	leftPadding: 12
	rightPadding: 28
	onRowsChanged: showRows()
	onActivated: chosen = value
	Component.onCompleted: showRows()

	contentItem: RowLayout {
		spacing: 9
		Tovik7SocialPlatformGlyph {
			objectName: "selectedAccountLogo"
			platform: box.selectedPlatform
			visible: box.showPlatformLogo && platform !== ""
		}
		Tovik7ServiceLabel {
			Layout.fillWidth: true
			text: box.displayText
			elide: Text.ElideRight
			verticalAlignment: Text.AlignVCenter
			font.pixelSize: 12
		}
	}
	indicator: Image {
		x: box.width - 24
		y: 12
		width: 16
		height: 16
		source: "qrc:/data/tovik7-emoji/chevron.svg"
	}
	background: Rectangle {
		color: "white"
		radius: 9
		border.color: box.activeFocus ? "#4053C8" : "#CCD7E9"
	}
	delegate: B.ItemDelegate {
		id: option

		required property var modelData
		required property int index

		width: box.width
		height: 42
		highlighted: box.highlightedIndex === index
		contentItem: RowLayout {
			spacing: 9
			Tovik7SocialPlatformGlyph {
				objectName: "accountOptionLogo"
				platform: option.modelData.platform ? String(option.modelData.platform) : ""
				visible: box.showPlatformLogo && platform !== ""
			}
			Tovik7ServiceLabel {
				Layout.fillWidth: true
				text: option.modelData.title
				elide: Text.ElideRight
				verticalAlignment: Text.AlignVCenter
				font.pixelSize: 12
			}
		}
		background: Rectangle {
			radius: 6
			color: option.highlighted ? "#E7EDF8" : "white"
		}
	}
	popup: B.Popup {
		y: box.height + 4
		width: box.width
		padding: 4
		height: Math.min(optionList.contentHeight + 8, 300)
		background: Rectangle {
			color: "white"
			radius: 8
			border.color: "#CCD7E9"
		}
		contentItem: ListView {
			id: optionList
			clip: true
			// Rows only while the list is open.
			model: box.popup.visible ? box.delegateModel : null
			currentIndex: box.highlightedIndex
			B.ScrollBar.vertical: B.ScrollBar {}
		}
	}
}
