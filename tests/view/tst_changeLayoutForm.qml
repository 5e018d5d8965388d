import QtQuick
import QtTest
import Kestrova
import "fakes"

TestCase {
	id: testCase
	name: "ChangeLayoutForm"
	when: windowShown
	visible: true
	width: 500
	height: 400

	Component {
		id: formComponent
		ChangeLayoutForm {
			width: 400
		}
	}
	Component {
		id: fakeCall
		FakeCall {}
	}
	SignalSpy {
		id: requested
		signalName: "changeLayoutRequested"
	}

	function choices(form) {
		return [0, 1, 2].map(index => findChild(form, "layoutChoice" + index))
	}

	function marks(form) {
		return choices(form).map(choice => choice.checked)
	}

	function makeForm(call) {
		const form = createTemporaryObject(formComponent, testCase, { call: call })
		requested.target = form
		requested.clear()
		return form
	}

	// The mark follows the call's report only: a click asks, it does not mark.
	function test_clickAsksAndTheCallMarks() {
		const call = createTemporaryObject(fakeCall, testCase)
		const form = makeForm(call)
		compare(choices(form).map(choice => findChild(choice, "choiceText").text),
				["Grid", "Active speaker", "Audio only"])
		compare(marks(form), [true, false, false])
		mouseClick(choices(form)[2])
		compare(requested.count, 1)
		compare(requested.signalArguments[0][0], 2)
		compare(marks(form), [true, false, false])
		call.core.conferenceVideoLayout = KestrovaEnums.ConferenceLayout.AudioOnly
		compare(marks(form), [false, false, true])
		// The marked choice asks again, and nothing else moves.
		mouseClick(choices(form)[2])
		compare(requested.count, 2)
		compare(requested.signalArguments[1][0], 2)
		compare(marks(form), [false, false, true])
		call.core.conferenceVideoLayout = 7
		compare(marks(form), [false, false, false])
	}

	function test_enabled_data() {
		return [
			{ tag: "no call: Grid marked, all disabled", hasCall: false, paused: false, enabled: false, marks: [true, false, false] },
			{ tag: "paused: the last layout stays marked", hasCall: true, paused: true, enabled: false, marks: [false, true, false] },
			{ tag: "running", hasCall: true, paused: false, enabled: true, marks: [false, true, false] }
		]
	}
	function test_enabled(data) {
		const call = data.hasCall ? createTemporaryObject(fakeCall, testCase) : null
		if (call) {
			call.core.conferenceVideoLayout = KestrovaEnums.ConferenceLayout.ActiveSpeaker
			call.core.paused = data.paused
		}
		const form = makeForm(call)
		compare(choices(form).map(choice => choice.enabled), [data.enabled, data.enabled, data.enabled])
		compare(marks(form), data.marks)
		mouseClick(choices(form)[0])
		compare(requested.count, data.enabled ? 1 : 0)
		if (call && data.paused) {
			call.core.paused = false
			verify(choices(form).every(choice => choice.enabled))
		}
	}
}
