import QtQuick
import QtQuick.Controls.Basic as Control
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The waiting spinner: the busy ring tinted in one colour, turning once every 15 s while the
// indicator is visible. Hidden (itself or through an ancestor) it stops; shown again it starts
// over from the upright position.
Item {
	id: mainItem

	property color indicatorColor: DefaultStyle.main1_500_main
	// Of the inner control. Until a height of its own is set, the width alone keeps it square.
	property real indicatorWidth: Utils.getSizeWithScreenRatio(60)
	property real indicatorHeight: indicatorWidth

	implicitWidth: busyIndicator.width
	implicitHeight: busyIndicator.height
	width: busyIndicator.width
	height: busyIndicator.height

	Control.BusyIndicator {
		id: busyIndicator
		objectName: "busyIndicator"
		width: mainItem.indicatorWidth
		height: mainItem.indicatorHeight
		anchors.centerIn: parent
		running: mainItem.visible

		contentItem: EffectImage {
			objectName: "busyImage"
			imageSource: AppIcons.busyIndicator
			colorizationColor: mainItem.indicatorColor
			imageWidth: mainItem.width
			imageHeight: mainItem.height

			RotationAnimator on rotation {
				objectName: "rotation"
				running: busyIndicator.running
				from: 0
				to: 360
				duration: 15000
				loops: Animation.Infinite
			}
		}
	}
}
