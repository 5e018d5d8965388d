import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic
import "Tovik7Messaging.js" as Messaging

// The choice of the number an SMS is sent from, among the account's sending numbers.
ComboBox {
	id: senderBox

	readonly property var entries: Tovik7.senders || []

	objectName: "tovik7SmsSender"
	leftPadding: 14
	rightPadding: 38
	enabled: Tovik7.sending !== true
	model: entries
	textRole: "senderId"
	valueRole: "senderId"
	displayText: currentIndex >= 0 && currentIndex < entries.length
		? Messaging.displayNumber(entries[currentIndex].senderId) : qsTr("Choose a sending number")
	Accessible.name: qsTr("SMS sending number")

	contentItem: Label {
		text: senderBox.displayText
		textFormat: Text.PlainText
		color: "#142B50"
		font.pixelSize: 15
		verticalAlignment: Text.AlignVCenter
		elide: Text.ElideRight
	}
	indicator: Image {
		x: senderBox.width - width - 14
		y: (senderBox.height - height) / 2
		width: 18
		height: 18
		source: "image://internal/caret-down.svg?color=%23142B50"
		sourceSize.width: 18
		sourceSize.height: 18
		fillMode: Image.PreserveAspectFit
	}
	background: Rectangle {
		color: "white"
		radius: 9
		border.width: senderBox.activeFocus ? 2 : 1
		border.color: senderBox.activeFocus || senderBox.popup.visible ? "#4053C8" : "#C8D3E6"
	}
	delegate: ItemDelegate {
		id: senderOption

		required property var modelData
		required property int index

		width: senderBox.width - 12
		height: 44
		hoverEnabled: true
		highlighted: senderBox.highlightedIndex === index
		contentItem: Label {
			text: Messaging.displayNumber(senderOption.modelData.senderId)
			textFormat: Text.PlainText
			color: senderOption.highlighted ? "white" : "#142B50"
			font.pixelSize: 15
			verticalAlignment: Text.AlignVCenter
			elide: Text.ElideRight
		}
		background: Rectangle {
			radius: 6
			color: senderOption.highlighted ? "#142B50" : senderOption.hovered ? "#E9EEFA" : "white"
		}
	}
	popup: Popup {
		y: senderBox.height + 5
		width: senderBox.width
		height: Math.min(senderList.contentHeight + 12, 276)
		padding: 6
		contentItem: ListView {
			id: senderList
			clip: true
			model: senderBox.popup.visible ? senderBox.delegateModel : null
			currentIndex: senderBox.highlightedIndex
			ScrollIndicator.vertical: ScrollIndicator {}
		}
		background: Rectangle {
			color: "white"
			radius: 10
			border.color: "#BAC8E1"
		}
	}
}
