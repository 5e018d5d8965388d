import QtQuick
import Kestrova

// Closed combo boxes: strings, a picture entry (tinted in the text colour), a long entry on two
// lines, a flag, a disabled one, one reached by Tab and one hovered (soft shadow).
Rectangle {
	width: 360
	height: 480
	color: DefaultStyle.grey_0

	function prepare(test) {
		test.mouseMove(hovered, 40, hovered.height / 2)
		tabbed.forceActiveFocus(Qt.TabFocusReason)
		const picture = test.findChild(withPicture, "selectedItemImg")
		return () => tabbed.keyboardFocus && hovered.hovered && picture.isImageReady
	}

	Column {
		x: 20
		y: 20
		spacing: 16
		width: 300

		ComboBox {
			width: 300
			height: 49
			model: ["Speaker (built-in)", "Headset", "HDMI output"]
		}
		ComboBox {
			id: withPicture
			width: 300
			height: 49
			model: [{ text: "Video call", img: AppIcons.videoCamera }, { text: "Phone call", img: AppIcons.phone }]
		}
		ComboBox {
			width: 300
			height: 49
			model: ["A device whose name is far too long to be shown on one single line of the box"]
		}
		ComboBox {
			width: 300
			height: 49
			flagRole: "flag"
			model: [{ text: "France (+33)", flag: "🇫🇷" }]
		}
		ComboBox {
			width: 300
			height: 49
			enabled: false
			model: ["Disabled choice"]
		}
		ComboBox {
			id: tabbed
			width: 300
			height: 49
			model: ["Tab focus"]
		}
		ComboBox {
			id: hovered
			width: 300
			height: 49
			model: ["Hovered"]
		}
	}
}
