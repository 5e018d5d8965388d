import QtQuick
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// A list of ephemeral-message lifetimes (one checked, one unavailable, one hovered with its ring
// shadow), the larger layout chooser ring, and two security cards side by side, the first checked.
Rectangle {
	width: 1000
	height: 420
	color: DefaultStyle.grey_0

	function prepare(test) {
		test.mouseMove(hovered, 8, hovered.height / 2)
		return () => hovered.hovered
	}

	component Lifetime: RadioButton {
		id: lifetime
		color: DefaultStyle.main1_500_main
		spacing: Utils.getSizeWithScreenRatio(8)
		contentItem: Text {
			text: lifetime.text
			leftPadding: Utils.getSizeWithScreenRatio(20)
			verticalAlignment: Text.AlignVCenter
			font.pixelSize: Typography.p1.pixelSize
		}
	}

	Column {
		x: 20
		y: 20
		spacing: 4
		Lifetime { text: "Off" }
		Lifetime { text: "1 minute"; checked: true }
		Lifetime { id: hovered; text: "1 hour" }
		Lifetime { text: "1 day (unavailable)"; enabled: false; opacity: 0.5 }
		Lifetime { text: "1 week" }
		RadioButton {
			color: DefaultStyle.main1_500_main
			indicatorSize: Utils.getSizeWithScreenRatio(20)
			checkable: false
			checked: true
			text: "Grid (layout chooser)"
		}
	}

	Row {
		x: 220
		y: 20
		spacing: 20
		SecurityRadioButton {
			width: 360
			height: 170
			title: "Standard"
			contentText: "Calls and messages are end-to-end encrypted with your devices' keys."
			imgUrl: "image://internal/trusted.svg"
			color: DefaultStyle.main1_500_main
			checked: true
		}
		SecurityRadioButton {
			width: 360
			height: 170
			title: "Interoperable"
			contentText: "Works with any SIP service; only the transport is encrypted."
			imgUrl: "image://internal/lock.svg"
			color: DefaultStyle.main1_500_main
		}
	}
}
