import QtQuick
import Kestrova
import SettingsCpp
import OrvelleTest

// The device card as the call settings page shows it (all four sections, no card background)
// and as the calls window shows it (white card, no ringer), both over the program's settings;
// the microphone hears -8 dB, so the meters stand about two thirds green.
Rectangle {
	width: 1240
	height: 760
	color: DefaultStyle.grey_100

	function prepare(test) {
		TestProbe.setMicrophoneLevel(-8)
		const meters = [test.findChild(page, "audioTestSlider"), test.findChild(panel, "audioTestSlider")]
		return () => meters.every(meter => meter.value > 0.5)
	}

	Component.onDestruction: TestProbe.setMicrophoneLevel(-40)

	Rectangle {
		x: 20
		y: 20
		width: 620
		height: 720
		color: DefaultStyle.grey_0
		radius: 15

		MultimediaSettings {
			id: page
			x: 30
			y: 30
			width: 560
			height: 660
			ringerDevicesVisible: true
			backgroundVisible: false
			spacing: 20
		}
	}
	MultimediaSettings {
		id: panel
		x: 680
		y: 20
		width: 400
		height: 720
		forceUpdatingDeviceWithoutSaving: true
	}
}
