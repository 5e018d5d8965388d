import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic
import QtQuick.Layouts

// A confirmation of the Social page: a sentence, "Cancel" and the primary "Delete for me".
Tovik7SocialModal {
	id: mainItem

	property string message: ""
	// The confirm button waits while the service could not take the request.
	property bool confirmEnabled: true

	signal confirmed

	contentItem: ColumnLayout {
		spacing: 18

		Tovik7ServiceLabel {
			objectName: "socialConfirmText"
			Layout.fillWidth: true
			text: mainItem.message
			wrapMode: Text.WordWrap
		}
		RowLayout {
			Layout.fillWidth: true
			spacing: 9

			Item {
				Layout.fillWidth: true
			}
			Tovik7SocialButton {
				objectName: "socialConfirmCancel"
				text: qsTr("Cancel")
				onClicked: mainItem.close()
			}
			Tovik7SocialButton {
				objectName: "socialConfirmDelete"
				primary: true
				enabled: mainItem.confirmEnabled
				text: qsTr("Delete for me")
				onClicked: mainItem.confirmed()
			}
		}
	}
}
