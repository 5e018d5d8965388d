import QtQuick as Quick
import QtQuick.Controls.Basic as Control
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The interface's tool tip: its own delay, a translucent rounded background under opaque text.
Control.ToolTip {
	id: mainItem

	delay: 800
	clip: true
	background: Quick.Rectangle {
		id: tooltipBackground
		color: DefaultStyle.main2_200
		opacity: 0.7
		radius: Utils.getSizeWithScreenRatio(15)
	}
	contentItem: Quick.Text {
		text: mainItem.text
		color: DefaultStyle.main2_600
		width: tooltipBackground.width
		wrapMode: Quick.Text.Wrap
		elide: Quick.Text.ElideRight
		font.family: DefaultStyle.defaultFont
		font.pixelSize: Utils.getSizeWithScreenRatio(10)
		font.weight: Typography.p1.weight
	}
}
