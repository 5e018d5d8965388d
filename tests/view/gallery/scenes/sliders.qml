import QtQuick
import Kestrova

// Sliders at rest (empty, part way, full), one reached by Tab (handle border, no groove shadow),
// one focused by code (groove shadow) and one hovered (groove shadow); each row drawn again 2.5
// times larger at the right to show the shadows.
Rectangle {
	width: 1100
	height: 420
	color: DefaultStyle.grey_0

	function prepare(test) {
		test.mouseMove(hovered, hovered.width / 4, hovered.height / 2)
		byCode.forceActiveFocus(Qt.OtherFocusReason)
		byTab.forceActiveFocus(Qt.TabFocusReason)
		return () => byTab.keyboardFocus && hovered.hovered
	}

	Grid {
		x: 20
		y: 20
		columns: 2
		columnSpacing: 20
		rowSpacing: 16
		verticalItemAlignment: Grid.AlignVCenter

		Text { text: "rest, 0"; width: 140 }
		Slider { value: 0 }
		Text { text: "rest, 0.3"; width: 140 }
		Slider { value: 0.3 }
		Text { text: "rest, 1"; width: 140 }
		Slider { value: 1 }
		Text { text: "Tab focus, 0.6"; width: 140 }
		Slider { id: byTab; value: 0.6 }
		Text { text: "focus by code, 0.6"; width: 140 }
		Slider { id: byCode; value: 0.6 }
		Text { text: "hovered, 0.45"; width: 140 }
		Slider { id: hovered; value: 0.45 }
	}

	Column {
		x: 460
		y: 20
		spacing: 30
		scale: 2.5
		transformOrigin: Item.TopLeft
		Slider { value: 0.3; width: 230 }
		Slider { value: 0.6; width: 230; keyboardFocus: true }
		Slider { value: 0.6; width: 230; shadowEnabled: true }
	}
}
