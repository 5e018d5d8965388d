import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The signed-in user's name, caller number and extension, one under the other. The texts come
// from the service and are shown as typed: no markup is interpreted.
ColumnLayout {
	id: mainItem

	property string displayName: ""
	property string activeNumber: ""
	property string extension: ""

	spacing: 2

	Label {
		objectName: "tovik7AccountName"
		Layout.fillWidth: true
		text: mainItem.displayName.length > 0 ? mainItem.displayName : "Tovik7"
		textFormat: Text.PlainText
		elide: Text.ElideRight
		color: "#142B50"
		font.pixelSize: 19
		font.weight: Font.DemiBold
	}
	Label {
		objectName: "tovik7CallerId"
		Layout.fillWidth: true
		visible: mainItem.activeNumber.length > 0
		text: mainItem.activeNumber
		textFormat: Text.PlainText
		elide: Text.ElideRight
		color: "#142B50"
		font.pixelSize: 15
		Accessible.name: "Caller ID " + mainItem.activeNumber
	}
	// Keeps its line when empty, so the header does not move as the extension arrives.
	Label {
		objectName: "tovik7Extension"
		Layout.fillWidth: true
		text: mainItem.extension.length > 0 ? "Extension " + mainItem.extension : ""
		textFormat: Text.PlainText
		elide: Text.ElideRight
		color: "#66738B"
		font.pixelSize: 12
	}
}
