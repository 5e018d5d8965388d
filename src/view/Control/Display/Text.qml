import QtQuick as Quick
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The text element of the interface: its font, colour and plain-text defaults, as wide as its
// text on one line unless anchors or a layout size it, and an optional vertical stretch.
Quick.Text {
	id: mainItem

	property double scaleLettersFactor: 1.0

	// The width the text takes laid out on one line. The advance width of its font metrics
	// falls short of it by the last glyph's overhang, and the last word would then wrap.
	width: implicitWidth
	font.family: DefaultStyle.defaultFont
	font.pixelSize: Utils.getSizeWithScreenRatio(10)
	font.weight: Typography.p1.weight
	color: DefaultStyle.main2_600
	textFormat: Quick.Text.PlainText
	wrapMode: Quick.Text.Wrap
	elide: Quick.Text.ElideRight
	transformOrigin: Quick.Item.TopLeft
	transform: Quick.Scale {
		yScale: mainItem.scaleLettersFactor
	}
}
