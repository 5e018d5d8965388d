import QtQuick
import QtQuick.Window
import QtTest
import Kestrova

// Scaled sizes of the controls, run on the three screen shapes like tst_style.qml (ctest view,
// view_1024x768_controls, view_1080x1920_controls): the tables are keyed by the screen.
TestCase {
	id: testCase
	name: "ControlSizes"
	when: windowShown

	readonly property string screenKey: Screen.width + "x" + Screen.height
	readonly property var expectations: ({
			"1920x1080": {
				slider: { groove: [196, 4], handle: [16, 16] }
			},
			"1024x768": {
				slider: { groove: [178, 4], handle: [14, 14] }
			},
			"1080x1920": {
				slider: { groove: [75, 1], handle: [6, 6] }
			}
		})

	function expected() {
		const entry = expectations[screenKey]
		verify(entry, "no expectations for a screen of " + screenKey)
		return entry
	}

	Component {
		id: slider
		Slider {}
	}

	function test_slider() {
		const s = createTemporaryObject(slider, testCase)
		compare([s.background.implicitWidth, s.background.implicitHeight], expected().slider.groove)
		compare([s.handle.width, s.handle.height], expected().slider.handle)
	}
}
