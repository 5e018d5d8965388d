import QtQuick
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// Text fields in each border state (the mouse focus is real; one window has one focus, so the
// keyboard looks are drawn through keyboardFocus), password fields masked and shown, a custom
// button, a disabled field, and settings rows with their error lines.
Rectangle {
	width: 1000
	height: 520
	color: DefaultStyle.grey_0

	function prepare(test) {
		test.mouseClick(mouseFocused)
		showPassword.eyeButton.checked = true
		unknownFormat.text = "voicemail.example.org."
		unknownFormat.contentItem.updateText()
		// The cursor blinks: drawn in its shown phase.
		return () => mouseFocused.activeFocus && test.findChild(mouseFocused, "cursor").visible
					 && unknownFormat.errorTextVisible && emptyRow.errorTextVisible
	}

	component Caption: Text {
		width: 200
		font: Typography.p1s
		anchors.verticalCenter: parent.verticalCenter
	}

	Column {
		x: 24
		y: 24
		spacing: 14

		Row {
			spacing: 16
			Caption {
				text: "rest"
			}
			TextField {
				width: 300
				placeholderText: "Display name"
			}
			TextField {
				width: 300
				initialText: "Alice Martin"
			}
		}
		Row {
			spacing: 16
			Caption {
				text: "mouse focus"
			}
			TextField {
				id: mouseFocused
				width: 300
				initialText: "sip.example.org"
			}
		}
		Row {
			spacing: 16
			Caption {
				text: "Tab focus look"
			}
			TextField {
				width: 300
				initialText: "alice"
				keyboardFocus: true
			}
		}
		Row {
			spacing: 16
			Caption {
				text: "error / with Tab focus"
			}
			TextField {
				width: 300
				initialText: "not an address"
				isError: true
			}
			TextField {
				width: 300
				initialText: "not an address"
				isError: true
				keyboardFocus: true
			}
		}
		Row {
			spacing: 16
			Caption {
				text: "password / shown"
			}
			TextField {
				width: 300
				hidden: true
				initialText: "correct horse"
			}
			TextField {
				id: showPassword
				width: 300
				hidden: true
				initialText: "correct horse"
			}
		}
		Row {
			spacing: 16
			Caption {
				text: "custom button / disabled"
			}
			TextField {
				width: 300
				initialText: "/home/alice/Downloads"
				customButtonIcon: AppIcons.closeX
				customCallback: () => {}
			}
			TextField {
				width: 300
				initialText: "read only"
				enabled: false
			}
		}
		Row {
			spacing: 16
			Caption {
				text: "settings rows"
			}
			Item {
				width: 300
				height: unknownFormat.height
				DecoratedTextField {
					id: unknownFormat
					title: "MWI server address"
					isValid: text => !text.endsWith(".")
				}
			}
			Item {
				width: 300
				height: emptyRow.height
				DecoratedTextField {
					id: emptyRow
					title: "Display name"
					tooltip: "Shown to the people you call"
					propertyOwner: ({ value: "" })
					canBeEmpty: false
					toValidate: true
				}
			}
		}
	}
}
