import QtQuick
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The first-start introduction: three slides beside a picture, Skip, and Next that becomes Start
// on the last slide. It reports that the user is done and navigates nowhere itself.
LoginLayout {
	id: mainItem

	signal startButtonPressed

	titleContent: [
		Text {
			objectName: "welcomeTitle"
			Layout.alignment: Qt.AlignVCenter
			Layout.leftMargin: Utils.getSizeWithScreenRatio(132)
			//: "Welcome"
			text: qsTr("welcome_page_title")
			color: DefaultStyle.main2_800
			font.pixelSize: Utils.getSizeWithScreenRatio(96)
			font.weight: Typography.h4.weight
			scaleLettersFactor: 1.1
		},
		Text {
			Layout.alignment: Qt.AlignBottom
			Layout.leftMargin: Utils.getSizeWithScreenRatio(29)
			Layout.bottomMargin: Utils.getSizeWithScreenRatio(19)
			//: "on %1"
			text: qsTr("welcome_page_subtitle").arg(applicationName)
			color: DefaultStyle.main2_800
			font.pixelSize: Typography.h1.pixelSize
			font.weight: Typography.h1.weight
			scaleLettersFactor: 1.1
		},
		Item {
			Layout.fillWidth: true
		},
		SmallButton {
			objectName: "skipButton"
			Layout.alignment: Qt.AlignVCenter | Qt.AlignRight
			Layout.rightMargin: Utils.getSizeWithScreenRatio(50)
			visible: carousel.currentIndex < carousel.itemsCount - 1
			style: ButtonStyle.noBackground
			underline: true
			//: "Skip"
			text: qsTr("welcome_carousel_skip")
			onClicked: {
				console.debug("[WelcomePage] User: Click skip")
				mainItem.startButtonPressed()
			}
		}
	]

	centerContent: ColumnLayout {
		anchors.left: parent.left
		anchors.top: parent.top
		anchors.leftMargin: Utils.getSizeWithScreenRatio(308)
		anchors.topMargin: Utils.getSizeWithScreenRatio(166)
		spacing: Utils.getSizeWithScreenRatio(76)

		RowLayout {
			spacing: Utils.getSizeWithScreenRatio(76)

			Image {
				objectName: "slidePicture"
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(153)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(156)
				source: carousel.currentIndex === 0 ? AppIcons.welcomeKestrovaLogo
					: carousel.currentIndex === 1 ? AppIcons.welcomeLock : AppIcons.welcomeOpenSource
				sourceSize.width: width
				sourceSize.height: height
				fillMode: Image.PreserveAspectFit
			}
			Carousel {
				id: carousel
				objectName: "carousel"
				Layout.leftMargin: Utils.getSizeWithScreenRatio(76)
				itemsCount: slides.model.length
				itemsList: Repeater {
					id: slides
					// The catalogue texts carry their own bold and line-break markup.
					model: [{
							"title": applicationName,
							//: "A <b>secured</b>,<br> <b>unified</b> and <b>business-ready</b> communication application."
							"text": qsTr("welcome_page_1_message")
						}, {
							//: "Secured"
							"title": qsTr("welcome_page_2_title"),
							//: "Your communications are secure thanks to <br><b>End-to-end encryption</b>."
							"text": qsTr("welcome_page_2_message")
						}, {
							//: "All in one"
							"title": qsTr("welcome_page_3_title"),
							//: "Calls, messages and meetings <br>in <b>one window</b>"
							"text": qsTr("welcome_page_3_message")
						}]
					ColumnLayout {
						required property var modelData
						required property int index

						spacing: Utils.getSizeWithScreenRatio(10)

						Text {
							objectName: "slideTitle" + parent.index
							text: parent.modelData.title
							textFormat: Text.StyledText
							font.pixelSize: Typography.h2.pixelSize
							font.weight: Typography.h2.weight
						}
						Text {
							objectName: "slideText" + parent.index
							Layout.maximumWidth: Utils.getSizeWithScreenRatio(361)
							text: parent.modelData.text
							textFormat: Text.StyledText
							wrapMode: Text.WordWrap
							font.pixelSize: Typography.p1.pixelSize
							font.weight: Typography.p1.weight
						}
					}
				}
			}
		}
		BigButton {
			objectName: "nextButton"
			Layout.leftMargin: Utils.getSizeWithScreenRatio(509)
			style: ButtonStyle.main
			readonly property bool lastSlide: carousel.currentIndex >= carousel.itemsCount - 1
			//: "Start" / "Next"
			text: lastSlide ? qsTr("start") : qsTr("next")
			onClicked: {
				if (lastSlide)
					mainItem.startButtonPressed()
				else
					carousel.goToSlide(carousel.currentIndex + 1)
			}
		}
	}
}
