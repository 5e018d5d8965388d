import QtQuick
import Kestrova

// An open tool tip over a word, and a second one with a text long enough to wrap.
Rectangle {
	width: 560
	height: 260
	color: DefaultStyle.grey_0

	function prepare(test) {
		shortTip.visible = true
		longTip.visible = true
		return () => shortTip.opened && longTip.opened
	}

	Text {
		id: anchorWord
		x: 60
		y: 100
		text: "Hover target"
		font: Typography.p1
		ToolTip {
			id: shortTip
			delay: 0
			text: "Start a call"
		}
	}
	Text {
		x: 260
		y: 200
		text: "Long tip"
		font: Typography.p1
		ToolTip {
			id: longTip
			delay: 0
			width: 260
			text: "A long tip whose words wrap inside the rounded background instead of widening it"
		}
	}
}
