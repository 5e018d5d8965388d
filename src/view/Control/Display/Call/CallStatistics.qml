import QtQuick
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The live media statistics of one call: an audio card and, while the call sends or receives
// video, a video card. Every line is a text the call keeps up to date.
ColumnLayout {
	id: mainItem

	property var call
	readonly property var callCore: call && call.core ? call.core : null
	readonly property bool hasVideo: !!callCore && (callCore.localVideoEnabled || callCore.remoteVideoEnabled)

	// The lines of a statistics record, in order; empty without a call.
	function lines(stats, members) {
		return members.map(member => stats && stats[member] !== undefined ? String(stats[member]) : "")
	}

	objectName: "statsPanel"
	spacing: Utils.getSizeWithScreenRatio(20)

	component StatsCard: RoundedPane {
		id: card

		property string title
		property var lines: []

		Layout.fillWidth: true
		Layout.leftMargin: Utils.getSizeWithScreenRatio(16)
		Layout.rightMargin: Utils.getSizeWithScreenRatio(16)
		leftPadding: Utils.getSizeWithScreenRatio(16)
		rightPadding: Utils.getSizeWithScreenRatio(16)
		topPadding: Utils.getSizeWithScreenRatio(13)
		bottomPadding: Utils.getSizeWithScreenRatio(13)

		contentItem: ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(12)
			Text {
				objectName: "cardTitle"
				Layout.fillWidth: true
				horizontalAlignment: Text.AlignHCenter
				text: card.title
				font.pixelSize: Utils.getSizeWithScreenRatio(12)
				font.weight: Typography.p2.weight
			}
			ColumnLayout {
				Layout.fillWidth: true
				spacing: Utils.getSizeWithScreenRatio(8)
				Repeater {
					model: card.lines
					delegate: Text {
						required property var modelData
						objectName: "statsLine"
						Layout.fillWidth: true
						visible: text.length > 0
						horizontalAlignment: Text.AlignHCenter
						text: modelData
						font.pixelSize: Utils.getSizeWithScreenRatio(12)
						font.weight: Utils.getSizeWithScreenRatio(500)
					}
				}
			}
		}
	}

	StatsCard {
		objectName: "audioCard"
		Layout.topMargin: Utils.getSizeWithScreenRatio(13)
		//: "Audio"
		title: qsTr("call_stats_audio_title")
		lines: mainItem.lines(mainItem.callCore ? mainItem.callCore.audioStats : null,
							  ["codec", "bandwidth", "lossRate", "jitterBufferSize"])
	}
	StatsCard {
		objectName: "videoCard"
		visible: mainItem.hasVideo
		//: "Video"
		title: qsTr("call_stats_video_title")
		lines: mainItem.lines(mainItem.callCore ? mainItem.callCore.videoStats : null,
							  ["codec", "bandwidth", "lossRate", "resolution", "fps"])
	}
	Item {
		Layout.fillHeight: true
	}
}
