import QtQuick
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The devices of a call's conference, one row each with its name and the trust ring of its
// address.
ListView {
	id: mainItem

	property var call: null
	property bool displayNameCapitalization: true

	height: contentHeight
	Layout.preferredHeight: contentHeight
	visible: contentHeight > 0
	clip: true
	rightMargin: Utils.getSizeWithScreenRatio(5)
	spacing: Utils.getSizeWithScreenRatio(5)

	model: ParticipantDeviceProxy {
		currentCall: mainItem.call
	}

	delegate: Item {
		id: deviceRow

		required property var modelData
		required property int index
		readonly property var deviceCore: modelData ? modelData.core : null

		objectName: "deviceRow" + index
		width: mainItem.width
		height: Utils.getSizeWithScreenRatio(56)

		RowLayout {
			anchors.fill: parent
			anchors.leftMargin: Utils.getSizeWithScreenRatio(10)
			anchors.rightMargin: Utils.getSizeWithScreenRatio(10)
			spacing: Utils.getSizeWithScreenRatio(10)

			Avatar {
				objectName: "avatar"
				Layout.alignment: Qt.AlignVCenter
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(45)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
				_address: deviceRow.deviceCore ? deviceRow.deviceCore.address : ""
				secured: securityLevel === KestrovaEnums.SecurityLevel.EndToEndEncryptedAndVerified
			}
			Text {
				objectName: "displayName"
				Layout.alignment: Qt.AlignVCenter
				Layout.fillWidth: true
				text: deviceRow.deviceCore ? deviceRow.deviceCore.displayName : ""
				font.pixelSize: Utils.getSizeWithScreenRatio(14)
				font.capitalization: mainItem.displayNameCapitalization ? Font.Capitalize : Font.MixedCase
				maximumLineCount: 1
				wrapMode: Text.NoWrap
				elide: Text.ElideRight
			}
		}
	}
}
