import QtQuick
import Kestrova

// A window of the base's design size with a titled confirmation over it (Cancel outlined on the
// left, Confirm filled on the right, square corners) and a success and an error toast stacked at
// the bottom right, 20 from the edges.
Item {
	id: scene

	readonly property Item shotItem: window.contentItem

	function prepare(test) {
		window.showInformationPopup("Success", "The recording was saved in your recordings.")
		window.showInformationPopup("Error", "The call could not be transferred: the line is busy.", false)
		window.showConfirmationLambdaPopup("Delete the recording",
										   "This recording will be deleted from this device. You cannot undo it.", "",
										   () => {})
		return () => window.popupLayout.popupList.every(toast => toast.opened)
	}

	width: 10
	height: 10

	AbstractWindow {
		id: window

		// The virtual screen's pointer rests in its middle: with the window there, it lies beside
		// the dialog's buttons rather than over Confirm.
		x: 300
		visible: true
		color: DefaultStyle.grey_100

		Text {
			x: 40
			y: 40
			text: "Recordings"
			font.pixelSize: Typography.h3.pixelSize
			font.weight: Typography.h3.weight
			color: DefaultStyle.main2_900
		}
	}
}
