import QtQuick
import QtQuick.Window
import QtTest
import OrvelleTest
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
				slider: { groove: [196, 4], handle: [16, 16] },
				switchIndicator: [32, 20], knob: 12, knobX: [4, 16], settingSwitchHeight: 29,
				contactRowAvatar: 44
			},
			"1024x768": {
				slider: { groove: [178, 4], handle: [14, 14] },
				switchIndicator: [29, 18], knob: 11, knobX: [4, 14], settingSwitchHeight: 27,
				contactRowAvatar: 40
			},
			"1080x1920": {
				slider: { groove: [75, 1], handle: [6, 6] },
				switchIndicator: [11, 7], knob: 4, knobX: [2, 5], settingSwitchHeight: 11,
				contactRowAvatar: 17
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
	Component {
		id: contactRow
		ContactListItem {
			width: 400
		}
	}

	Component {
		id: switchButton
		Switch {}
	}
	Component {
		id: switchSetting
		SwitchSetting {}
	}

	function test_switch() {
		const s = createTemporaryObject(switchButton, testCase)
		const knob = findChild(s, "knob")
		const track = findChild(s, "track")
		compare([s.indicator.width, s.indicator.height], expected().switchIndicator)
		compare(track.radius, Math.round(s.indicator.height / 2))
		compare([knob.width, knob.height, knob.radius], [expected().knob, expected().knob, Math.round(expected().knob / 2)])
		compare(knob.x, expected().knobX[0])
		s.checked = true
		tryCompare(knob, "x", expected().knobX[1], TestProbe.waitLimit(5000))
		compare(findChild(createTemporaryObject(switchSetting, testCase), "switch").height, expected().settingSwitchHeight)
	}

	function test_slider() {
		const s = createTemporaryObject(slider, testCase)
		compare([s.background.implicitWidth, s.background.implicitHeight], expected().slider.groove)
		compare([s.handle.width, s.handle.height], expected().slider.handle)
	}

	// The avatar of a contact row.
	function test_contactRow() {
		const row = createTemporaryObject(contactRow, testCase)
		compare(findChild(row, "avatar").width, expected().contactRowAvatar)
	}
}
