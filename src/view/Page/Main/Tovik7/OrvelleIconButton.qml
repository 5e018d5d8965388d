import QtQuick
import QtQuick.Controls.Basic
import Kestrova as K

// A square tool button with one glyph of the internal icons, tinted by its state: grey when
// disabled, red for a destructive action, white on the accent fill, accent otherwise. Its label is
// the tool tip and the accessible name.
ToolButton {
	id: mainItem

	property string glyph: ""
	property string label: ""
	property bool danger: false
	property bool accented: false
	readonly property string glyphColor: !enabled ? "#A0AAC0" : danger ? "#B33850" : accented ? "#FFFFFF" : "#4053C8"

	implicitWidth: 32
	implicitHeight: 32
	padding: 7
	hoverEnabled: true
	Accessible.name: label

	contentItem: Image {
		objectName: "iconButtonGlyph"
		visible: mainItem.glyph !== ""
		source: mainItem.glyph === "" ? "" : "image://internal/" + mainItem.glyph + ".svg?color=" + encodeURIComponent(mainItem.glyphColor)
		sourceSize.width: 20
		sourceSize.height: 20
		fillMode: Image.PreserveAspectFit
	}
	background: Rectangle {
		radius: 8
		color: mainItem.accented && mainItem.enabled ? "#4053C8"
			: mainItem.hovered || mainItem.down ? (mainItem.danger ? "#FDEBF0" : "#E8EDFA") : "transparent"
		border.width: mainItem.activeFocus ? 2 : 0
		border.color: "#4053C8"
	}

	K.ToolTip {
		objectName: "iconButtonToolTip"
		visible: mainItem.hovered && mainItem.label !== ""
		delay: 450
		text: mainItem.label
	}
}
