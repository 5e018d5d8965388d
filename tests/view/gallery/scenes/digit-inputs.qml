import QtQuick
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// A code entry of four boxes, 45 scaled pixels apart, the second one focused; below, the same
// row in error.
Rectangle {
	width: 620
	height: 260
	color: DefaultStyle.grey_0

	function prepare(test) {
		focused.forceActiveFocus(Qt.TabFocusReason)
		return () => focused.activeFocus
	}

	Column {
		x: 30
		y: 24
		spacing: 30
		Row {
			spacing: Utils.getSizeWithScreenRatio(45)
			DigitInput {
				inputSize: Utils.getSizeWithScreenRatio(100)
				text: "4"
			}
			DigitInput {
				id: focused
				text: "2"
			}
			DigitInput {}
			DigitInput {}
		}
		Row {
			spacing: Utils.getSizeWithScreenRatio(45)
			Repeater {
				model: ["1", "9", "7", "3"]
				DigitInput {
					required property string modelData
					inputSize: Utils.getSizeWithScreenRatio(60)
					text: modelData
					isError: true
				}
			}
		}
	}
}
