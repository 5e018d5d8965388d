import QtQuick
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// A settings row: title and subtitle, and a switch bound to the boolean `propertyName` of its
// owner (`propertyOwnerGui.core` when given, else `propertyOwner`). The switch follows the owner;
// only the user's toggle writes to it, and then `toggled()` is emitted, owner or not.
RowLayout {
	id: mainItem

	property string titleText
	property string subTitleText
	property string propertyName
	property var propertyOwner
	property var propertyOwnerGui
	// The row's own: handed to the switch only, the texts stay as they are.
	property bool enabled: true
	property alias checked: switchButton.checked

	signal toggled()

	function owner() {
		return propertyOwnerGui ? propertyOwnerGui.core : propertyOwner
	}

	function ownerValue() {
		const o = owner()
		return o ? !!o[propertyName] : false
	}

	spacing: Utils.getSizeWithScreenRatio(20)

	ColumnLayout {
		Layout.fillWidth: true
		Layout.minimumHeight: Utils.getSizeWithScreenRatio(32)
		spacing: Utils.getSizeWithScreenRatio(4)
		Text {
			objectName: "title"
			text: mainItem.titleText
			font: Typography.p2l
			wrapMode: Text.WordWrap
			color: DefaultStyle.main2_600
			Layout.fillWidth: true
		}
		Text {
			objectName: "subTitle"
			text: mainItem.subTitleText
			font: Typography.p1
			wrapMode: Text.WordWrap
			color: DefaultStyle.main2_600
			visible: mainItem.subTitleText.length > 0
			Layout.fillWidth: true
		}
	}

	Switch {
		id: switchButton
		objectName: "switch"
		Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
		implicitHeight: Utils.getSizeWithScreenRatio(30)
		enabled: mainItem.enabled
		Accessible.name: "%1 %2".replace(/%([12])/g, (match, n) => n === "1" ? mainItem.titleText : mainItem.subTitleText)
		// The user's toggle sets `checked` from the control, which keeps this binding in force.
		checked: mainItem.ownerValue()
		onToggled: {
			const o = mainItem.owner()
			if (o)
				o[mainItem.propertyName] = checked
			mainItem.toggled()
		}
	}
}
