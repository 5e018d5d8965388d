import QtQuick
import QtQuick.Layouts
import Kestrova
import "../../fakes"
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The contact header, left in its row arrangement (banner, then the button; the note box in a
// strip below), right below the threshold in its column arrangement (the note box under the
// banner, the second line and the button under it).
Rectangle {
	width: 1560
	height: 760
	color: DefaultStyle.grey_0

	FakeFriend {
		id: alice
		Component.onCompleted: {
			core.fullName = "Alice Martin"
			core.defaultAddress = "sip:alice@example.org"
			core.presenceIcon = AppIcons.presenceOnline
			core.presenceNote = "In meetings until 3 pm, call me after that."
		}
	}

	component Header: ContactLayout {
		id: header
		height: 700
		contact: alice
		button.text: "Edit"
		bannerContent: [
			ColumnLayout {
				Layout.fillWidth: true
				spacing: 2
				Text {
					Layout.fillWidth: true
					text: "Alice Martin"
					font: Typography.h2
					color: DefaultStyle.main2_800
				}
				Text {
					Layout.fillWidth: true
					text: "Online"
					font: Typography.p1
					color: DefaultStyle.success_500_main
				}
			}
		]
		secondLineContent: RowLayout {
			spacing: 20
			Repeater {
				model: [AppIcons.phone, AppIcons.videoCamera, AppIcons.chatTeardropText]
				RoundButton {
					required property string modelData
					width: 48
					style: ButtonStyle.grey
					icon.source: modelData
				}
			}
		}
		content: Rectangle {
			color: DefaultStyle.grey_100
			radius: 15
			Text {
				anchors.centerIn: parent
				text: "Contact details"
				font: Typography.p1
			}
		}
	}

	Header {
		x: 20
		y: 30
		width: 900
	}
	Rectangle {
		x: 940
		y: 0
		width: 1
		height: parent.height
		color: DefaultStyle.grey_200
	}
	Header {
		x: 960
		y: 30
		width: 580
	}
}
