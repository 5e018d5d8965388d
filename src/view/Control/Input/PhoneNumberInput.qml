import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// A phone number as two values in one rounded box: the calling code picked from the dial plans
// and the national number, digits only. The form that places it joins them as it needs.
ColumnLayout {
	id: mainItem

	property string label: ""
	property bool mandatory: false
	property string placeholderText: ""
	property alias errorMessage: errorText.text
	// Accepted from forms; the error line behaves the same either way.
	property bool enableErrorText: true
	property string initialPhoneNumber: ""
	readonly property string phoneNumber: numberField.text
	readonly property string countryCode: combobox.text
	property string defaultCallingCode: ""
	readonly property bool keyboardFocus: combobox.keyboardFocus || numberField.keyboardFocus
	property color keyboardFocusedBorderColor: DefaultStyle.main2_900
	property real borderWidth: Utils.getSizeWithScreenRatio(1)
	property real keyboardFocusedBorderWidth: Utils.getSizeWithScreenRatio(3)
	readonly property bool fieldFocused: combobox.activeFocus || numberField.activeFocus

	spacing: Utils.getSizeWithScreenRatio(5)

	Text {
		objectName: "label"
		visible: mainItem.label.length > 0
		text: mainItem.label + (mainItem.mandatory ? "*" : "")
		color: mainItem.fieldFocused ? DefaultStyle.main1_500_main : DefaultStyle.main2_600
		font.pixelSize: Typography.p2.pixelSize
		font.weight: Typography.p2.weight
		verticalAlignment: Text.AlignVCenter
	}

	Control.Control {
		objectName: "box"
		Layout.preferredWidth: mainItem.width
		Layout.preferredHeight: Utils.getSizeWithScreenRatio(49)

		background: Rectangle {
			objectName: "boxBackground"
			anchors.fill: parent
			radius: Utils.getSizeWithScreenRatio(63)
			color: DefaultStyle.grey_100
			border.width: mainItem.borderWidth
			border.color: mainItem.errorMessage.length > 0 ? DefaultStyle.danger_500_main
														   : mainItem.fieldFocused ? DefaultStyle.main1_500_main : DefaultStyle.grey_200
		}

		contentItem: RowLayout {
			CountryIndicatorCombobox {
				id: combobox
				objectName: "combobox"
				implicitWidth: Utils.getSizeWithScreenRatio(110)
				leftPadding: Utils.getSizeWithScreenRatio(16)
				Layout.fillHeight: true
				defaultCallingCode: mainItem.defaultCallingCode
				Accessible.name: qsTr("prefix_phone_number_accessible_name").arg(mainItem.Accessible.name)
			}
			Rectangle {
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(1)
				Layout.fillHeight: true
				Layout.topMargin: Utils.getSizeWithScreenRatio(10)
				Layout.bottomMargin: Utils.getSizeWithScreenRatio(10)
				color: DefaultStyle.main2_600
			}
			TextField {
				id: numberField
				objectName: "numberField"
				Layout.fillWidth: true
				Layout.fillHeight: true
				placeholderText: mainItem.placeholderText
				initialText: mainItem.initialPhoneNumber
				Accessible.name: qsTr("number_phone_number_accessible_name").arg(mainItem.Accessible.name)
				validator: RegularExpressionValidator {
					regularExpression: /[0-9]+/
				}
				background: Rectangle {
					objectName: "numberOutline"
					anchors.fill: parent
					visible: numberField.keyboardFocus
					color: "transparent"
					radius: Utils.getSizeWithScreenRatio(63)
					border.color: mainItem.keyboardFocusedBorderColor
					border.width: mainItem.keyboardFocusedBorderWidth
				}
			}
		}
	}

	TemporaryText {
		id: errorText
		objectName: "errorText"
		Layout.fillWidth: true
		Layout.topMargin: Utils.getSizeWithScreenRatio(-3)
		color: DefaultStyle.danger_500_main
		verticalAlignment: Text.AlignVCenter
		wrapMode: Text.WordWrap
		elide: Text.ElideRight
		font.pixelSize: Utils.getSizeWithScreenRatio(13)
		font.family: DefaultStyle.defaultFont
		font.bold: true
	}
}
