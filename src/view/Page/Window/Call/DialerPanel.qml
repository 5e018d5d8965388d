import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The dialer panel of the calls window: sends tones on the current call; the display shows what
// was sent since the dialer opened.
Control.Control {
	// The calls window this panel belongs to.
	required property var window

	objectName: "dialerPanel"
	height: window.rightPanel.contentItemHeight
	padding: 0
	Keys.onEscapePressed: event => {
		window.rightPanel.visible = false
		event.accepted = true
	}
	contentItem: FocusScope {
		ColumnLayout {
			anchors.fill: parent
			spacing: Utils.getSizeWithScreenRatio(41)

			Item {
				Layout.fillHeight: true
			}
			SearchBar {
				id: dialerDisplay

				objectName: "dialerDisplay"
				Layout.fillWidth: true
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
				magnifierVisible: false
				color: DefaultStyle.grey_0
				borderColor: DefaultStyle.grey_200
				placeholderText: ""
				enabled: false
				numericPadPopup: dialerPad
				Component.onCompleted: numericPadButton.visible = false
			}
			NumericPad {
				id: dialerPad

				objectName: "dialerPad"
				Layout.alignment: Qt.AlignHCenter | Qt.AlignBottom
				Layout.bottomMargin: Utils.getSizeWithScreenRatio(18)
				currentCall: window.callsModel.currentCall
				lastRowVisible: false
			}
		}

		// Keys of the number pad typed anywhere in the window, and Backspace; the main
		// row's digits are not tones.
		Connections {
			target: window
			function onKeyPressedOnDialer(event) {
				if (event.key === Qt.Key_Backspace) {
					dialerPad.wipe()
					event.accepted = true
				} else if (event.modifiers & Qt.KeypadModifier) {
					dialerPad.handleKeyPadEvent(event)
				}
			}
		}
	}
}
