import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import CustomControls 1.0
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The calling-code picker: the chosen country's flag and "+code" over a list of every country by
// name. It follows `defaultCallingCode` once the dial plans have arrived, until the user's first
// click on a country fixes the choice.
Control.ComboBox {
	id: mainItem

	property string defaultCallingCode: ""
	property bool enableBackgroundColors: false
	property bool keyboardFocus: FocusHelper.keyboardFocus
	property color keyboardFocusedBorderColor: DefaultStyle.main2_900
	property real borderWidth: Utils.getSizeWithScreenRatio(1)
	property real keyboardFocusedBorderWidth: Utils.getSizeWithScreenRatio(3)
	readonly property string text: currentEntry ? currentEntry.countryCallingCode : ""
	readonly property var currentEntry: currentIndex >= 0 && model.count > 0 ? model.getAt(currentIndex) : null

	onKeyboardFocusChanged: console.debug("keyboard focus combobox " + keyboardFocus)

	model: PhoneNumberProxy {
		id: phoneNumbers
	}
	// Replaced by the first click on a country.
	currentIndex: phoneNumbers.count === 0 ? -1 : Math.max(0, phoneNumbers.findIndexByCountryCallingCode(defaultCallingCode))

	background: Rectangle {
		objectName: "pickerBackground"
		anchors.fill: parent
		radius: Utils.getSizeWithScreenRatio(63)
		color: mainItem.enableBackgroundColors ? DefaultStyle.grey_100 : "transparent"
		border.color: mainItem.keyboardFocus ? mainItem.keyboardFocusedBorderColor
											 : mainItem.enableBackgroundColors ? DefaultStyle.grey_200 : "transparent"
		border.width: mainItem.keyboardFocus ? mainItem.keyboardFocusedBorderWidth : mainItem.borderWidth
	}

	contentItem: RowLayout {
		spacing: 0
		Text {
			objectName: "boxFlag"
			visible: text.length > 0
			text: mainItem.currentEntry ? mainItem.currentEntry.flag : ""
			font.family: DefaultStyle.flagFont
			font.pixelSize: Utils.getSizeWithScreenRatio(21)
		}
		Text {
			objectName: "boxCode"
			Layout.fillWidth: true
			text: mainItem.currentEntry ? "+" + mainItem.currentEntry.countryCallingCode : ""
			color: DefaultStyle.main2_600
			elide: Text.ElideRight
			font: Typography.p1
		}
	}

	indicator: EffectImage {
		objectName: "indicator"
		z: 1
		anchors.right: parent.right
		anchors.rightMargin: Utils.getSizeWithScreenRatio(15)
		anchors.verticalCenter: parent.verticalCenter
		width: Utils.getSizeWithScreenRatio(15)
		height: Utils.getSizeWithScreenRatio(15)
		imageSource: AppIcons.downArrow
		fillMode: Image.PreserveAspectFit
		colorizationColor: DefaultStyle.main2_600
	}

	popup: Control.Popup {
		objectName: "countryPopup"
		x: 0
		y: mainItem.height - 1
		width: Utils.getSizeWithScreenRatio(311)
		height: Utils.getSizeWithScreenRatio(250)

		onOpened: countryList.positionViewAtIndex(mainItem.currentIndex, ListView.Center)

		background: Item {
			anchors.fill: parent
			Rectangle {
				id: popupBackground
				anchors.fill: parent
				radius: Utils.getSizeWithScreenRatio(15)
				color: DefaultStyle.grey_100
			}
			ShadowEffect {
				anchors.fill: popupBackground
				source: popupBackground
				shadowColor: DefaultStyle.grey_1000
				shadowBlur: 0.1
				shadowOpacity: 0.1
			}
		}

		contentItem: ListView {
			id: countryList
			objectName: "countryList"
			anchors.fill: parent
			clip: true
			// Its own proxy: the same rows in the same order as the picker's.
			model: PhoneNumberProxy {}
			currentIndex: mainItem.highlightedIndex >= 0 ? mainItem.highlightedIndex : 0
			keyNavigationEnabled: true
			keyNavigationWraps: true
			maximumFlickVelocity: 1500
			spacing: Utils.getSizeWithScreenRatio(10)
			highlight: Rectangle {
				width: countryList.width
				height: countryList.height
				color: DefaultStyle.main2_300
			}
			Control.ScrollIndicator.vertical: Control.ScrollIndicator {}

			delegate: Item {
				id: row
				required property int index
				required property var model
				readonly property var entry: model["$modelData"]

				objectName: "country" + index
				width: countryList.width
				height: rowContent.implicitHeight

				RowLayout {
					id: rowContent
					anchors.fill: parent
					anchors.leftMargin: Utils.getSizeWithScreenRatio(20)
					spacing: Utils.getSizeWithScreenRatio(5)
					Text {
						visible: text.length > 0
						text: row.entry ? row.entry.flag : ""
						font.family: DefaultStyle.flagFont
						font.pixelSize: Utils.getSizeWithScreenRatio(28)
					}
					Text {
						objectName: "countryName"
						text: row.entry ? row.entry.country : ""
						color: DefaultStyle.main2_500_main
						font.pixelSize: Typography.p1.pixelSize
						font.weight: Typography.p1.weight
						elide: Text.ElideRight
					}
					Rectangle {
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(1)
						Layout.preferredHeight: mainItem.height / 2
						color: DefaultStyle.main2_500_main
					}
					Text {
						text: row.entry ? "+" + row.entry.countryCallingCode : ""
						color: DefaultStyle.main2_500_main
						font.pixelSize: Typography.p1.pixelSize
						font.weight: Typography.p1.weight
						elide: Text.ElideRight
					}
					Item {
						Layout.fillWidth: true
					}
				}
				MouseArea {
					id: rowArea
					anchors.fill: parent
					hoverEnabled: true
					onClicked: {
						mainItem.currentIndex = row.index
						mainItem.popup.close()
					}
					Rectangle {
						anchors.fill: parent
						visible: rowArea.containsMouse
						opacity: 0.1
						radius: Utils.getSizeWithScreenRatio(15)
						color: DefaultStyle.main2_500_main
					}
				}
			}
		}
	}
}
