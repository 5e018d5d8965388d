import QtQuick
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The voicemail button with its message-waiting badge at the top right: the count (99+ above 99)
// or, when messages wait without a count, a red bell dot. Its user decides what a click does.
Rectangle {
	id: mainItem

	property int voicemailCount: 0
	property bool showMwi: false
	property real scaleFactor: 1.0

	// "count", "bell" or "" (no badge); a negative count shows none.
	readonly property string badge: !showMwi || voicemailCount < 0 ? "" : voicemailCount === 0 ? "bell" : "count"

	signal clicked

	function scaled(size) {
		return Utils.getSizeWithScreenRatio(size * scaleFactor)
	}

	width: scaled(42)
	height: scaled(36)
	color: "transparent"

	IconButton {
		objectName: "voicemailButton"
		anchors.left: parent.left
		anchors.bottom: parent.bottom
		width: mainItem.scaled(33)
		height: width
		padding: 0
		style: ButtonStyle.noBackground
		icon.source: AppIcons.voicemail
		icon.width: width
		icon.height: width
		//: "Voicemail"
		Accessible.name: qsTr("voicemail_accessible_name")
		onClicked: mainItem.clicked()
	}
	Text {
		objectName: "voicemailCount"
		// Over the icon button, which would otherwise cover it.
		z: 1
		anchors.top: parent.top
		anchors.right: parent.right
		// The badge's square; a wider count spills over its sides evenly rather than being cut,
		// as "99" and "99+" would be down to nothing.
		width: mainItem.scaled(14)
		height: width
		visible: mainItem.badge === "count"
		text: mainItem.voicemailCount >= 100 ? "99+" : String(mainItem.voicemailCount)
		horizontalAlignment: Text.AlignHCenter
		wrapMode: Text.NoWrap
		elide: Text.ElideNone
		maximumLineCount: 1
		color: DefaultStyle.danger_500_main
		font.weight: Typography.p2.weight
		font.pixelSize: Typography.p2.pixelSize * mainItem.scaleFactor
	}
	Rectangle {
		objectName: "voicemailBell"
		z: 1
		anchors.top: parent.top
		anchors.right: parent.right
		width: mainItem.scaled(14)
		height: width
		radius: width / 2
		visible: mainItem.badge === "bell"
		color: DefaultStyle.danger_500_main

		EffectImage {
			anchors.fill: parent
			anchors.margins: mainItem.scaled(1.5)
			imageSource: AppIcons.bell
			colorizationColor: DefaultStyle.grey_0
		}
	}
}
