import QtQuick
import QtQuick.Controls.Basic as Control
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The pill of a voice message: a play, pause or stop button, a lighter band over the played part,
// a time chip and click-to-seek. It knows no player: its user feeds the position and duration,
// answers the 5-ms position requests while it runs, and acts on its signals. Values run from 0
// to 101: 100 is the last position, anything above it marks the end.
ProgressBar {
	id: mainItem

	property int progressDuration: 0
	property int progressPosition: 0
	property bool stopAtEnd: true
	property bool resetAtEnd: true
	property bool blockValueAtEnd: true
	property bool recording: false
	// The position poller runs (the button shows pause, or stop while recording).
	readonly property bool running: animationTest.running

	signal playStopButtonToggled()
	signal refreshPositionRequested()
	signal endReached()
	signal seekRequested(int ms)

	function start() {
		value = 0
		animationTest.start()
	}

	function resume() {
		if (value >= 100)
			value = 0
		animationTest.start()
	}

	function stop() {
		animationTest.stop()
	}

	padding: 0
	clip: true
	to: 101
	// Nothing is known of the media while its length is 0: the band stays empty.
	value: progressDuration > 0 ? progressPosition * to / progressDuration : 0

	onValueChanged: {
		if (value <= 100)
			return
		if (stopAtEnd)
			stop()
		if (resetAtEnd) {
			value = 0
			progressPosition = 0
		} else if (blockValueAtEnd) {
			value = 100
			progressPosition = progressDuration
		}
		endReached()
	}

	Timer {
		id: animationTest
		interval: 5
		repeat: true
		onTriggered: mainItem.refreshPositionRequested()
	}

	background: Item {
		Rectangle {
			id: backgroundArea
			anchors.fill: parent
			radius: Utils.getSizeWithScreenRatio(70)
			gradient: Gradient {
				orientation: Gradient.Horizontal
				GradientStop { position: 0.0; color: DefaultStyle.main1_300 }
				GradientStop { position: 1.0; color: DefaultStyle.main1_500_main }
			}
		}
		Rectangle {
			id: mask
			anchors.fill: parent
			radius: backgroundArea.radius
			visible: false
		}
		// Drawn only through the effect below, which cuts it to the pill's outline.
		Item {
			id: progressRectangle
			anchors.fill: parent
			visible: false
			Rectangle {
				objectName: "playedBand"
				width: mainItem.barWidth
				height: parent.height
				color: DefaultStyle.grey_0
				opacity: 0.5
			}
		}
		ShaderEffect {
			id: opacityEffect
			anchors.fill: parent
			property var source: ShaderEffectSource {
				sourceItem: progressRectangle
			}
			property var maskSource: ShaderEffectSource {
				sourceItem: mask
			}
			fragmentShader: "qrc:/data/shaders/opacityMask.frag.qsb"
		}
		MouseArea {
			id: progression
			objectName: "seekArea"
			anchors.fill: parent
			onClicked: mouse => {
				const ms = Math.trunc(mouse.x * mainItem.progressDuration / width)
				mainItem.seekRequested(isNaN(ms) ? 0 : ms)
			}
		}
	}

	contentItem: Item {
		id: contentRect

		RoundButton {
			id: mediaButton
			objectName: "mediaButton"
			z: 1
			anchors.left: parent.left
			anchors.leftMargin: Utils.getSizeWithScreenRatio(9)
			anchors.verticalCenter: parent.verticalCenter
			style: ButtonStyle.player
			icon.width: Utils.getSizeWithScreenRatio(14)
			icon.height: Utils.getSizeWithScreenRatio(14)
			icon.source: !mainItem.running ? AppIcons.playFill : mainItem.recording ? AppIcons.stopFill : AppIcons.pauseFill
			onClicked: mainItem.playStopButtonToggled()
		}
		Control.Control {
			anchors.right: parent.right
			anchors.rightMargin: Utils.getSizeWithScreenRatio(9)
			anchors.verticalCenter: parent.verticalCenter
			leftPadding: Utils.getSizeWithScreenRatio(18)
			rightPadding: Utils.getSizeWithScreenRatio(18)
			topPadding: Utils.getSizeWithScreenRatio(5)
			bottomPadding: Utils.getSizeWithScreenRatio(5)
			background: Rectangle {
				color: DefaultStyle.grey_0
				radius: Utils.getSizeWithScreenRatio(50)
			}
			contentItem: Row {
				spacing: mainItem.recording ? Utils.getSizeWithScreenRatio(5) : 0
				EffectImage {
					objectName: "recordDot"
					anchors.verticalCenter: parent.verticalCenter
					visible: mainItem.recording
					width: Utils.getSizeWithScreenRatio(14)
					height: Utils.getSizeWithScreenRatio(14)
					imageSource: AppIcons.recordFill
					colorizationColor: DefaultStyle.danger_500_main
				}
				Text {
					id: durationText
					objectName: "durationText"
					anchors.verticalCenter: parent.verticalCenter
					// The elapsed time while a position is known, the whole length otherwise.
					text: UtilsCpp.formatElapsedTime(Math.trunc((mainItem.progressPosition > 0 ? mainItem.progressPosition
																							  : mainItem.progressDuration) / 1000))
					font.pixelSize: Typography.p1.pixelSize
					font.weight: Typography.p1.weight
				}
			}
		}
	}
}
