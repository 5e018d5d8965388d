import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// Choice of the security mode (0 end-to-end encryption, 1 interoperable).
Item {
	id: mainItem

	signal modeSelected(int index)

	RowLayout {
		anchors.centerIn: parent
		Button {
			text: "Encryption"
			onClicked: mainItem.modeSelected(0)
		}
		Button {
			text: "Interoperable"
			onClicked: mainItem.modeSelected(1)
		}
	}
}
