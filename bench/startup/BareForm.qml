// The bare counterpart of the sign-in page's first frame: a plain Qt Quick Controls window of the
// same size that draws what that frame draws and no more. A dark panel with the mark, the name and
// three texts; beside it the title, the subtitle, the two mode buttons, the two labelled fields
// with their placeholders, the ticked check box, the main button and the closing text, at the
// page's sizes and weights, in the default font as the page has it (the bundled faces are loaded
// by the process, as the program loads them).
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window

Window {
	width: Math.min(1512, Screen.desktopAvailableWidth)
	height: Math.min(982, Screen.desktopAvailableHeight)
	visible: true
	color: "#F4F6FC"

	RowLayout {
		anchors.fill: parent
		spacing: 0

		Rectangle {
			Layout.fillHeight: true
			Layout.preferredWidth: parent.width * 0.43
			color: "#142B50"

			ColumnLayout {
				anchors.centerIn: parent
				width: parent.width - 96
				spacing: 28

				RowLayout {
					spacing: 6

					Image {
						Layout.preferredWidth: 64
						Layout.preferredHeight: 64
						source: "qrc:/bench/mark.png"
						sourceSize.width: 64
						sourceSize.height: 64
					}
					Label {
						text: "Orvelle"
						color: "white"
						font.pixelSize: 38
						font.weight: Font.DemiBold
					}
				}
				Label {
					Layout.fillWidth: true
					text: "Your team.\nOne connection."
					color: "white"
					font.pixelSize: 38
					font.weight: Font.DemiBold
					wrapMode: Text.WordWrap
				}
				Label {
					Layout.fillWidth: true
					text: "Calls, team conversations and business text messages, together on your desktop."
					color: "#C4D2ED"
					font.pixelSize: 17
					wrapMode: Text.WordWrap
				}
				Label {
					text: "ORVELLE FOR LINUX"
					color: "#AABCE0"
					font.pixelSize: 12
					font.letterSpacing: 2
				}
			}
		}
		Item {
			Layout.fillWidth: true
			Layout.fillHeight: true

			ColumnLayout {
				anchors.centerIn: parent
				width: Math.max(240, Math.min(390, parent.width - 48))
				spacing: 14

				Label {
					Layout.fillWidth: true
					text: "Welcome to Orvelle"
					color: "#142B50"
					font.pixelSize: 29
					font.weight: Font.DemiBold
				}
				Label {
					Layout.fillWidth: true
					text: "Sign in with your business phone account."
					color: "#66738B"
					font.pixelSize: 15
				}
				RowLayout {
					Layout.fillWidth: true
					spacing: 8

					Button {
						Layout.fillWidth: true
						Layout.preferredHeight: 42
						text: "Password"
						font.pixelSize: 15
						font.weight: Font.DemiBold
						highlighted: true
					}
					Button {
						Layout.fillWidth: true
						Layout.preferredHeight: 42
						text: "Email code"
						font.pixelSize: 15
						font.weight: Font.DemiBold
					}
				}
				Label {
					text: "Email address"
				}
				TextField {
					Layout.fillWidth: true
					Layout.preferredHeight: 48
					font.pixelSize: 16
					placeholderText: "you@company.com"
				}
				Label {
					text: "Password"
				}
				TextField {
					Layout.fillWidth: true
					Layout.preferredHeight: 48
					font.pixelSize: 16
					placeholderText: "Enter your password"
					echoMode: TextInput.Password
				}
				CheckBox {
					font.pixelSize: 16
					text: "Keep me signed in on this computer"
					checked: true
				}
				Button {
					Layout.fillWidth: true
					Layout.preferredHeight: 48
					text: "Sign in"
					font.pixelSize: 16
					font.weight: Font.DemiBold
					enabled: false
				}
				Label {
					Layout.fillWidth: true
					text: "Your phone extension is set up automatically."
					color: "#66738B"
					font.pixelSize: 13
					wrapMode: Text.WordWrap
				}
			}
		}
	}
}
