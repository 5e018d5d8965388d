import QtQuick
import Kestrova

// The busy ring (default and a small dark one), round bars at 25, 100 and 60 (and three times
// larger below), linear bars at 0, 0.125, 0.5 and 1, media bars on a dark backdrop: one playing
// at 40 % (lighter band clipped to the pill), one stopped half way, one recording.
Rectangle {
	width: 760
	height: 520
	color: DefaultStyle.grey_0

	function prepare(test) {
		playing.start()
		playing.value = 40
		playing.progressPosition = 24000
		recorder.start()
		return () => playing.running && recorder.running
	}

	Row {
		x: 20
		y: 20
		spacing: 30
		BusyIndicator {}
		BusyIndicator {
			indicatorWidth: 15
			indicatorColor: DefaultStyle.main1_700
			anchors.verticalCenter: parent.verticalCenter
		}
		RoundProgressBar { value: 25; anchors.verticalCenter: parent.verticalCenter }
		RoundProgressBar { value: 100; anchors.verticalCenter: parent.verticalCenter }
		RoundProgressBar { value: 60; width: 70; height: 70; anchors.verticalCenter: parent.verticalCenter }
	}

	// The round bars and the small ring three times larger.
	Row {
		x: 20
		y: 300
		spacing: 20
		scale: 3
		transformOrigin: Item.TopLeft
		RoundProgressBar { value: 25 }
		RoundProgressBar { value: 100 }
		BusyIndicator { indicatorWidth: 15; indicatorColor: DefaultStyle.main1_700 }
	}

	Column {
		x: 20
		y: 110
		spacing: 14
		Repeater {
			model: [0, 0.125, 0.5, 1]
			ProgressBar {
				required property real modelData
				width: 300
				height: 28
				value: modelData
			}
		}
	}

	// A darker backdrop shows where the played band is cut to the pill's rounded ends.
	Rectangle {
		x: 370
		y: 100
		width: 380
		height: 186
		color: DefaultStyle.main2_700
	}
	Column {
		x: 380
		y: 110
		spacing: 14
		MediaProgressBar {
			id: playing
			width: 269
			height: 48
			progressDuration: 60000
		}
		MediaProgressBar {
			width: 269
			height: 48
			progressDuration: 65000
			progressPosition: 32500
		}
		MediaProgressBar {
			id: recorder
			width: 360
			height: 48
			recording: true
			progressDuration: 7000
		}
	}
}
