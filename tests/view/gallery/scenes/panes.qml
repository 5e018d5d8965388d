import QtQuick
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The contact banner's gradient rectangle (and a thick-bordered one to show the border's own
// gradient), rounded panes in white and grey_100 on a grey page, and one without its card.
Rectangle {
	width: 760
	height: 420
	color: DefaultStyle.grey_200

	Column {
		x: 20
		y: 20
		spacing: 20

		GradientRectangle {
			width: 600
			height: Utils.getSizeWithScreenRatio(100)
			radius: Utils.getSizeWithScreenRatio(15)
			borderGradient: Gradient {
				orientation: Gradient.Horizontal
				GradientStop { position: 0.0; color: DefaultStyle.grey_100 }
				GradientStop { position: 1.0; color: DefaultStyle.main2_200 }
			}
			gradient: Gradient {
				orientation: Gradient.Horizontal
				GradientStop { position: 0.0; color: DefaultStyle.grey_0 }
				GradientStop { position: 1.0; color: DefaultStyle.grey_100 }
			}
			Text {
				anchors.centerIn: parent
				text: "Contact banner"
			}
		}
		GradientRectangle {
			width: 600
			height: 60
			radius: 40
			borderWidth: 8
			borderGradient: Gradient {
				orientation: Gradient.Horizontal
				GradientStop { position: 0.0; color: DefaultStyle.main1_300 }
				GradientStop { position: 1.0; color: DefaultStyle.danger_500_main }
			}
			color: DefaultStyle.main2_100
		}
		Row {
			spacing: 20
			RoundedPane {
				contentItem: Text { text: "A white card\nwith two lines" }
			}
			RoundedPane {
				backgroundColor: DefaultStyle.grey_100
				contentItem: Text { text: "A grey_100 card" }
			}
			RoundedPane {
				width: 200
				height: 80
				contentItem: Rectangle { color: DefaultStyle.main1_200 }
			}
			RoundedPane {
				background.visible: false
				contentItem: Text { text: "No card, padding kept" }
			}
		}
	}
}
