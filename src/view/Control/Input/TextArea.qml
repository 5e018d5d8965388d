import QtQuick
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The multi-line input: a text edit with a placeholder, a background slot, hover tracking with an
// I-beam pointer, and an optional rich rendering of the text whose links start a call (SIP
// addresses) or open in the desktop's application.
TextEdit {
	id: mainItem

	property string placeholderText
	property real placeholderPixelSize: Typography.p1.pixelSize
	property real placeholderWeight: Typography.p1.weight
	property color placeholderTextColor: color
	property alias background: background.data
	property bool hoverEnabled: true
	// Taken over by the link hover of the rich rendering once it first reports.
	property bool hovered: hoverEnabled && mouseArea.containsMouse
	property bool displayAsRichText: false
	// Renewed at each change of the text; null while the telephony core has not started.
	property var encodeTextObj: UtilsCpp.encodeTextToQmlRichFormat(text)
	property string richFormatText: encodeTextObj && encodeTextObj.value ? encodeTextObj.value : ""
	property color textAreaColor

	topPadding: Utils.getSizeWithScreenRatio(5)
	bottomPadding: Utils.getSizeWithScreenRatio(5)
	leftPadding: Utils.getSizeWithScreenRatio(5)
	rightPadding: Utils.getSizeWithScreenRatio(5)
	activeFocusOnTab: true
	KeyNavigation.priority: KeyNavigation.BeforeItem

	// The rendering draws the text in the colour of creation; a rich area hides its typed glyphs.
	Component.onCompleted: {
		textAreaColor = color
		if (displayAsRichText)
			color = "transparent"
	}

	MouseArea {
		id: mouseArea
		objectName: "mouseArea"
		anchors.fill: parent
		enabled: mainItem.hoverEnabled
		hoverEnabled: mainItem.hoverEnabled
		acceptedButtons: Qt.NoButton
		cursorShape: mainItem.hovered ? Qt.IBeamCursor : Qt.ArrowCursor
	}

	Item {
		id: background
		objectName: "background"
		anchors.fill: parent
		z: -1
	}

	Text {
		objectName: "placeholder"
		anchors.verticalCenter: parent.verticalCenter
		x: mainItem.leftPadding
		text: mainItem.placeholderText
		color: mainItem.placeholderTextColor
		font.pixelSize: mainItem.placeholderPixelSize
		font.weight: mainItem.placeholderWeight
		visible: mainItem.text.length === 0 && !mainItem.activeFocus
	}

	Text {
		id: formattedText
		objectName: "formattedText"
		anchors.fill: parent
		textFormat: Text.RichText
		text: mainItem.richFormatText
		font: mainItem.font
		wrapMode: mainItem.wrapMode
		color: mainItem.textAreaColor
		elide: Text.ElideRight
		activeFocusOnTab: false
		visible: mainItem.displayAsRichText && mainItem.richFormatText.length > 0

		onLinkActivated: link => {
			if (link.startsWith("sip"))
				UtilsCpp.createCall(link)
			else
				Qt.openUrlExternally(link)
		}
		onHoveredLinkChanged: mainItem.hovered = mainItem.displayAsRichText && hoveredLink.length > 0
	}
}
