import QtQuick
import QtTest
import Kestrova
import SettingsCpp
import OrvelleTest
import "fakes"
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The device form over the program's settings and the telephony stand-in: draft edits without a
// call, at once with one (or when forced), the microphone test's references and the meter.
TestCase {
	id: testCase
	name: "MultimediaSettings"
	when: windowShown
	visible: true
	width: 700
	height: 1000

	Component {
		id: formComponent
		MultimediaSettings {
			width: 600
		}
	}
	Component {
		id: fakeCall
		FakeCall {}
	}

	// Every request the form can send to the core.
	readonly property var requestNames: ["lSetPlaybackDevice", "lSetCaptureDevice", "lSetVideoDevice", "lSetPlaybackGain", "lSetCaptureGain"]
	property var spies: ({})
	// Declared, not temporary: a destroyed spy's handler would stay connected to the settings.
	SignalSpy {
		id: levelAnswered
		target: SettingsCpp
		signalName: "micVolumeChanged"
	}
	SignalSpy {
		id: graphAnnounced
		target: SettingsCpp
		signalName: "captureGraphRunningChanged"
	}
	Component {
		id: spyComponent
		SignalSpy {
			target: SettingsCpp
		}
	}

	// The draft as the run found it.
	property var original: ({})
	readonly property var draftNames: ["playbackDevice", "captureDevice", "ringerDevice", "videoEnabled", "playbackGain", "captureGain"]

	function initTestCase() {
		for (const name of requestNames)
			spies[name] = spyComponent.createObject(testCase, { signalName: name })
		tryVerify(() => SettingsCpp.playbackDevices.length >= 2 && SettingsCpp.captureDevices.length >= 2, TestProbe.waitLimit(5000))
	}

	function init() {
		for (const name of draftNames)
			original[name] = SettingsCpp[name]
		SettingsCpp.isSaved = true
		for (const name of requestNames)
			spies[name].clear()
	}

	// Puts the core's devices and the draft back as they were.
	function cleanup() {
		SettingsCpp.lSetPlaybackDevice(original.playbackDevice)
		SettingsCpp.lSetCaptureDevice(original.captureDevice)
		tryVerify(() => TestProbe.outputAudioDevice() === original.playbackDevice.id, TestProbe.waitLimit(5000))
		for (const name of draftNames)
			SettingsCpp[name] = original[name]
		SettingsCpp.isSaved = true
		TestProbe.setMicrophoneLevel(-40)
	}

	// A form whose opening announcements (devices, gains) have arrived: its meter's first answer
	// comes after them.
	function makeForm(properties) {
		levelAnswered.clear()
		const form = createTemporaryObject(formComponent, testCase, properties || {})
		verify(form)
		levelAnswered.wait(TestProbe.waitLimit(5000))
		return form
	}

	// A row of the chooser other than the current one, picked as the user does.
	function pickAnother(chooser) {
		const row = chooser.currentIndex === 0 ? 1 : 0
		chooser.choose(row)
		return chooser.model[row]
	}

	// A request posted before this returns has been handled in the core thread.
	function coreBarrier() {
		return TestProbe.outputAudioDevice()
	}

	function test_speakerChoice_data() {
		return [
			{ tag: "settings page: draft only", withCall: false, forced: false, live: false },
			{ tag: "calls window with a call", withCall: true, forced: false, live: true },
			{ tag: "waiting room, forced", withCall: false, forced: true, live: true }
		]
	}

	function test_speakerChoice(data) {
		const form = makeForm({
			call: data.withCall ? createTemporaryObject(fakeCall, testCase) : null,
			forceUpdatingDeviceWithoutSaving: data.forced
		})
		const chooser = findChild(form, "outputAudioDeviceCBox")
		tryVerify(() => chooser.currentIndex >= 0, TestProbe.waitLimit(5000))
		const before = TestProbe.outputAudioDevice()
		const chosen = pickAnother(chooser)
		verify(chosen.id !== before)
		compare(SettingsCpp.playbackDevice.id, chosen.id, "the draft takes the choice in both modes")
		verify(!SettingsCpp.isSaved)
		compare(spies.lSetPlaybackDevice.count, data.live ? 1 : 0)
		if (data.live)
			tryVerify(() => TestProbe.outputAudioDevice() === chosen.id, TestProbe.waitLimit(5000), "the core plays on the chosen speaker")
		else
			compare(coreBarrier(), before, "nothing reaches the core before the page saves")
	}

	// Each chooser: which request a pick sends while live, and that the ringer sends none.
	function test_choosersWhileLive_data() {
		return [
			{ tag: "ringer", chooser: "ringerDevicesCbox", request: "" },
			{ tag: "speakers", chooser: "outputAudioDeviceCBox", request: "lSetPlaybackDevice" },
			{ tag: "microphone", chooser: "inputAudioDeviceCBox", request: "lSetCaptureDevice" },
			{ tag: "camera", chooser: "videoDevicesCbox", request: "lSetVideoDevice" }
		]
	}

	function test_choosersWhileLive(data) {
		const form = makeForm({ call: createTemporaryObject(fakeCall, testCase), ringerDevicesVisible: true })
		const chooser = findChild(form, data.chooser)
		tryVerify(() => chooser.count > 0, TestProbe.waitLimit(5000))
		const row = chooser.count > 1 ? (chooser.currentIndex === 0 ? 1 : 0) : 0
		chooser.choose(row)
		for (const name of requestNames)
			compare(spies[name].count, name === data.request ? 1 : 0, name)
		if (data.request !== "")
			compare(spies[data.request].signalArguments[0][0], chooser.model[row], "the chosen entry is sent")
	}

	// Regression: the ringer chooser stood empty while the core listed ringer devices, as long as
	// no device had been chosen for ringing. The ringer then rings on the speakers' device, which
	// the chooser shows; a chosen device is shown as it is.
	function test_ringerShowsWhereItRings() {
		SettingsCpp.ringerDevice = ({ id: "", display_name: "" })
		const form = makeForm({ ringerDevicesVisible: true })
		const chooser = findChild(form, "ringerDevicesCbox")
		tryVerify(() => chooser.count > 1, TestProbe.waitLimit(5000))
		verify(!SettingsCpp.ringerDevice.id)
		tryVerify(() => chooser.currentIndex >= 0, TestProbe.waitLimit(5000))
		compare(chooser.model[chooser.currentIndex].id, SettingsCpp.playbackDevice.id)
		compare(chooser.selectedValueText, SettingsCpp.playbackDevice.display_name)
		const chosen = pickAnother(chooser)
		compare(SettingsCpp.ringerDevice.id, chosen.id)
		compare(chooser.model[chooser.currentIndex].id, chosen.id)
		compare(chooser.selectedValueText, chosen.display_name)
	}

	function test_volumeMove_data() {
		return [
			{ tag: "speakers, draft", slider: "speakerVolume", gain: "playbackGain", request: "lSetPlaybackGain", live: false },
			{ tag: "microphone, draft", slider: "microVolume", gain: "captureGain", request: "lSetCaptureGain", live: false },
			{ tag: "speakers, live", slider: "speakerVolume", gain: "playbackGain", request: "lSetPlaybackGain", live: true },
			{ tag: "microphone, live", slider: "microVolume", gain: "captureGain", request: "lSetCaptureGain", live: true }
		]
	}

	function test_volumeMove(data) {
		const form = makeForm({ call: data.live ? createTemporaryObject(fakeCall, testCase) : null })
		const slider = findChild(form, data.slider)
		// The form's microphone test runs, so a live gain applies.
		tryVerify(() => SettingsCpp.captureGraphRunning, TestProbe.waitLimit(5000))
		const start = SettingsCpp[data.gain]
		compare(slider.value, start, "the slider shows the settings' gain")
		slider.forceActiveFocus()
		keyClick(start < 0.5 ? Qt.Key_Right : Qt.Key_Left)
		const moved = slider.value
		verify(Math.abs(moved - start) > 0.05)
		compare(spies[data.request].count, data.live ? 1 : 0)
		if (data.live) {
			// Not written by the form: the core's echo brings the value, and the draft stays saved.
			compare(spies[data.request].signalArguments[0][0], moved)
			tryCompare(SettingsCpp, data.gain, moved, TestProbe.waitLimit(5000))
			verify(SettingsCpp.isSaved)
		} else {
			compare(SettingsCpp[data.gain], moved)
			verify(!SettingsCpp.isSaved)
		}
	}

	// The meter asks every 50 ms and shows the level the microphone test hears, 0..1 from -20 dB.
	function test_meterFollowsTheMicrophone() {
		const form = makeForm()
		const meter = findChild(form, "audioTestSlider")
		verify(findChild(form, "audioTestSliderTimer").running)
		verify(!meter.enabled)
		tryVerify(() => SettingsCpp.captureGraphRunning, TestProbe.waitLimit(5000))
		TestProbe.setMicrophoneLevel(0)
		tryCompare(meter, "value", 1, TestProbe.waitLimit(5000))
		TestProbe.setMicrophoneLevel(-120)
		tryCompare(meter, "value", 0, TestProbe.waitLimit(5000))
		// Whatever the settings announce, from wherever it comes.
		SettingsCpp.micVolumeChanged(0.25)
		compare(meter.value, 0.25)
		const track = findChild(form, "meterTrack")
		compare(findChild(form, "meterFill").width, 0.25 * track.width)
	}

	// One test reference per form: the second form keeps the test when the first one goes.
	function test_twoFormsShareTheMicrophoneTest() {
		const first = formComponent.createObject(testCase)
		const second = formComponent.createObject(testCase)
		tryVerify(() => SettingsCpp.captureGraphRunning, TestProbe.waitLimit(5000))
		// Each release announces whether the test still runs.
		graphAnnounced.clear()
		first.destroy()
		graphAnnounced.wait(TestProbe.waitLimit(5000))
		verify(SettingsCpp.captureGraphRunning, "the second form still holds the test")
		second.destroy()
		tryVerify(() => !SettingsCpp.captureGraphRunning, TestProbe.waitLimit(5000))
	}

	function test_sections_data() {
		return [
			{ tag: "settings page", ringer: true, video: true, background: false },
			{ tag: "calls window", ringer: false, video: true, background: true },
			{ tag: "video disabled", ringer: true, video: false, background: true }
		]
	}

	function test_sections(data) {
		if (SettingsCpp.videoEnabled !== data.video)
			SettingsCpp.videoEnabled = data.video
		const form = makeForm({ ringerDevicesVisible: data.ringer, backgroundVisible: data.background, spacing: 20 })
		const names = ["ringerSection", "speakerSection", "microphoneSection", "cameraSection"]
		const shown = names.filter(name => findChild(form, name).visible)
		const expected = names.filter(name => (name !== "ringerSection" || data.ringer) && (name !== "cameraSection" || data.video))
		compare(shown, expected)
		// Shown sections keep their order, `spacing` apart.
		for (let i = 1; i < shown.length; ++i) {
			const above = findChild(form, shown[i - 1])
			compare(findChild(form, shown[i]).y, above.y + above.height + 20, shown[i])
		}
		const card = findChild(form, "card")
		compare(card.background.visible, data.background)
		compare(card.leftPadding, data.background ? Math.round(25 * DefaultStyle.dp) : 0)
		compare(card.topPadding, card.leftPadding)
	}

	// The choosers show the devices' names, the camera's without its back-end prefix.
	function test_choosersFollowTheSettings() {
		const form = makeForm()
		const speakers = findChild(form, "outputAudioDeviceCBox")
		tryVerify(() => speakers.currentIndex >= 0, TestProbe.waitLimit(5000))
		compare(speakers.currentText, SettingsCpp.playbackDevice.display_name)
		compare(form.speakerDevice, speakers.currentText)
		compare(form.microDevice, SettingsCpp.captureDevice.display_name)
		// A change that does not come from the user moves the chooser and sends nothing.
		const other = SettingsCpp.playbackDevices.find(device => device.id !== SettingsCpp.playbackDevice.id)
		SettingsCpp.playbackDevice = other
		compare(speakers.currentText, other.display_name)
		compare(spies.lSetPlaybackDevice.count, 0)
		const camera = findChild(form, "videoDevicesCbox")
		tryVerify(() => camera.currentIndex >= 0, TestProbe.waitLimit(5000))
		compare(camera.selectedValueText, SettingsCpp.videoDevice)
		compare(camera.textFormatter(camera.selectedValueText), Utils.deviceDisplayName(SettingsCpp.videoDevice))
	}
}
