pragma Singleton
import QtQuick
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/styleSingletons.js" as StyleSingletons

// The fonts of the interface: one family, scaled pixel sizes, a weight per role. The module is not
// imported here (see styleSingletons.js).
QtObject {
	function scaledFont(size, weight) {
		return Qt.font({
			family: StyleSingletons.defaultStyle().defaultFont,
			pixelSize: Utils.getSizeWithScreenRatio(size),
			weight: weight
		})
	}

	// Headings.
	property font h1: scaledFont(36, Font.ExtraBold)
	property font h2: scaledFont(29, Font.ExtraBold)
	property font h3: scaledFont(22, Font.ExtraBold)
	property font h4: scaledFont(16, Font.ExtraBold)
	property font h3m: scaledFont(16, Font.Bold)
	// A form's title beside its back button, lighter than a page's.
	property font h2m: scaledFont(24, Font.Bold)
	// Buttons.
	property font b1: scaledFont(18, Font.DemiBold)
	property font b2: scaledFont(15, Font.DemiBold)
	property font b3: scaledFont(13, Font.DemiBold)
	// Paragraphs.
	property font p1: scaledFont(14, Font.Normal)
	// p1 one step larger, for a hovered row.
	property font p1b: scaledFont(15, Font.Normal)
	property font p1i: Qt.font({
		family: StyleSingletons.defaultStyle().defaultFont,
		pixelSize: Utils.getSizeWithScreenRatio(14),
		weight: Font.Normal,
		italic: true
	})
	property font p1s: scaledFont(13, Font.Normal)
	property font p2: scaledFont(13, Font.Bold)
	property font p2l: scaledFont(14, Font.Bold)
	property font p3: scaledFont(12, Font.Light)
	property font p4: scaledFont(10, Font.Light)
	// Captions (file names and sizes on tiles).
	property font f1: scaledFont(11, Font.Normal)
	property font f1l: scaledFont(11, Font.Light)
	// Messages made of emoji alone.
	property font emoji: scaledFont(60, Font.ExtraBold)
}
