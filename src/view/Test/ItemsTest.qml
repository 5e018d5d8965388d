import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Kestrova

// A developer's window of sample controls, to look at them side by side. Nothing opens it.
Window {
	id: mainItem

	width: 960
	height: 600
	visible: true
	title: "Test"

	ColumnLayout {
		anchors.fill: parent
		anchors.margins: 10

		RowLayout {
			ColumnLayout {
				Text {
					text: "Combobox with image"
				}
				ComboBox {
					objectName: "comboWithImage"
					Layout.preferredWidth: 200
					model: [{ text: "item 1", img: AppIcons.info }, { text: "item 2", img: AppIcons.info }, { text: "item 3", img: AppIcons.info }]
				}
			}
			ColumnLayout {
				Text {
					text: "Combobox without image"
				}
				ComboBox {
					objectName: "comboWithoutImage"
					Layout.preferredWidth: 200
					model: ["item 1", "item 2", "item 3"]
				}
			}
		}
		RowLayout {
			Button {
				text: "button"
			}
			Button {
				text: "capital button"
				capitalization: Font.AllUppercase
			}
			Button {
				id: tooltipButton
				objectName: "tooltipButton"
				text: "button with long tooltip"
				hoverEnabled: true

				ToolTip {
					objectName: "longToolTip"
					visible: tooltipButton.hovered
					delay: 1000
					text: "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore et dolore magna aliqua. Ut enim ad minim veniam, quis nostrud exercitation ullamco laboris nisi ut aliquip ex ea commodo consequat. Duis aute irure dolor in reprehenderit in voluptate velit esse cillum dolore eu fugiat nulla pariatur. Excepteur sint occaecat cupidatat non proident, sunt in culpa qui officia deserunt mollit anim id est laborum. Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore et dolore magna aliqua. Ut enim ad minim veniam, quis nostrud exercitation ullamco laboris nisi ut aliquip ex ea commodo consequat. Duis aute irure dolor in reprehenderit in voluptate velit esse cillum dolore eu fugiat nulla pariatur. Excepteur sint occaecat cupidatat non proident, sunt in culpa qui officia deserunt mollit anim id est laborum. Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore et dolore magna aliqua. Ut enim ad minim veniam, quis nostrud exercitation ullamco laboris nisi ut aliquip ex ea commodo consequat. Duis aute irure dolor in reprehenderit in voluptate velit esse cillum dolore eu fugiat nulla pariatur. Excepteur sint occaecat cupidatat non proident, sunt in culpa qui officia deserunt mollit anim id est laborum. Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore et dolore magna aliqua. Ut enim ad minim veniam, quis nostrud exercitation ullamco laboris nisi ut aliquip ex ea commodo consequat. Duis aute irure dolor in repre"
				}
			}
		}
		// Its dots hang below it: the text under it keeps their room.
		Carousel {
			objectName: "carousel"
			Layout.fillHeight: false
			itemsCount: 4
			itemsList: [
				Column {
					Text { text: "item 1" }
					Text { text: "item 1" }
				},
				Row {
					Text { text: "item 2" }
					Text { text: "item 2" }
				},
				Text { text: "item 3" },
				Text { text: "item 4" }
			]
		}
		Text {
			Layout.topMargin: 20
			text: "default text"
		}
		// The stretch is a transform: the layout keeps the room of its second half.
		Text {
			Layout.bottomMargin: implicitHeight
			text: "scaled text"
			scaleLettersFactor: 2
		}
		RowLayout {
			Repeater {
				model: [
					{ caption: "mandatory text input", placeholder: "default text" },
					{ caption: "password text input", placeholder: "default text", hidden: true },
					{ caption: "text input with long long looooooooooooooooooooooooooooooooooooooooooooooooooooooooong label",
					  placeholder: "long long long default text" },
					{ caption: "number text input", placeholder: "", numbers: true }
				]

				ColumnLayout {
					required property var modelData
					Layout.preferredWidth: 200

					Text {
						Layout.fillWidth: true
						text: modelData.caption
						maximumLineCount: 1
					}
					TextField {
						Layout.fillWidth: true
						placeholderText: modelData.placeholder
						hidden: !!modelData.hidden
						validator: modelData.numbers ? integers : null
					}
				}
			}
			IntValidator {
				id: integers
			}
		}
		ColumnLayout {
			Text {
				text: "4 digit inputs"
			}
			Row {
				spacing: 10
				Repeater {
					model: 4
					DigitInput {}
				}
			}
		}
		TabBar {
			objectName: "tabBar"
			spacing: 10
			contentWidth: 400
			model: ["A", "Lot", "Of", "Tab", "Buttons (which one has a very long label)", "For", "The", "Tab", "Bar", "To",
				"Not", "Have", "Enough", "Space", "To", "Display", "Them", "All"]
		}
	}
}
