import QtQuick
import QtTest
import Kestrova
import OrvelleTest
import "fakes"

// The ringtone chooser on a fixture catalogue (two presets: a long one and a short one), with the
// program's ringtone list, import and sound player.
TestCase {
	id: testCase
	name: "RingtoneSetting"
	when: windowShown
	visible: true
	width: 900
	height: 600

	Component {
		id: settingsComponent
		FakeRingtoneSettings {}
	}
	Component {
		id: formComponent
		RingtoneSetting {
			width: 800
		}
	}
	Component {
		id: spyComponent
		SignalSpy {}
	}

	readonly property string generalHint: "Pick a ringtone or choose your own WAV / MKV file (up to 20 MB). Preview, then Save."
	readonly property string selectedHint: "Ringtone selected. Select Save to use it for incoming calls."
	property string fixtures: ""

	function initTestCase() {
		fixtures = TestProbe.writeRingtoneCatalog([
			{ name: "Long bells", file: "long.wav", lengthMs: 60000 },
			{ name: "Short chime", file: "short.wav", lengthMs: 300 }
		])
	}

	function presetPath(file) {
		return fixtures + "/tovik7/ringtones/" + file
	}

	// A form over fake settings whose pending ringtone is `path`, once its player is built.
	function makeForm(path, packageFolder) {
		const settings = createTemporaryObject(settingsComponent, testCase, {
			packageFolder: packageFolder === undefined ? fixtures : packageFolder,
			storeFolder: fixtures + "/store",
			ringtonePath: path
		})
		const form = createTemporaryObject(formComponent, testCase, { settings: settings })
		tryVerify(() => form.playerReady, TestProbe.waitLimit(5000), "the player was never built")
		return form
	}

	function child(form, name) {
		const item = findChild(form, name)
		verify(item, name)
		return item
	}

	function test_noPresetNoPath() {
		const form = makeForm("", fixtures + "/nothing")
		const picker = form.presetPicker
		compare(picker.count, 0)
		compare(picker.selectedValueText, "")
		compare(child(form, "statusLine").text, "0 available ringtones")
		verify(!child(form, "previewButton").enabled)
		compare(child(form, "messageLine").text, generalHint)
	}

	// What the closed list shows: the selected entry (by path or by content), else the custom one.
	function test_listShowsThePendingRingtone_data() {
		return [
			{ tag: "a preset's own file", path: "short.wav", shown: "Short chime", count: 2, index: 1 },
			{ tag: "a file outside the catalogue", path: "elsewhere.wav", shown: "elsewhere.wav (custom)", count: 3, index: 0 }
		]
	}

	function test_listShowsThePendingRingtone(data) {
		const path = data.path === "elsewhere.wav" ? TestProbe.writeWav("elsewhere.wav", 200) : presetPath(data.path)
		const form = makeForm(path)
		compare(form.presetPicker.currentIndex, data.index)
		compare(form.selectedPresetIndex(), data.index)
		compare(form.presetPicker.selectedValueText, data.shown)
		compare(child(form, "statusLine").text, data.count + " available ringtones")
		compare(form.filename, path.split("/").pop())
		verify(child(form, "previewButton").enabled)
	}

	// A pick goes through the import: the stored copy becomes pending and the list marks the
	// preset by its content; the player is built again before Preview is back; a save clears the hint.
	function test_pickImports() {
		const form = makeForm(presetPath("long.wav"))
		const settings = form.settings
		compare(child(form, "messageLine").text, generalHint)
		form.presetPicker.choose(1)
		compare(settings.count("importRingtone"), 1)
		compare(String(settings.last("importRingtone")[0]), "file://" + presetPath("short.wav"))
		verify(settings.ringtonePath.startsWith(fixtures + "/store/"), settings.ringtonePath)
		verify(settings.ringtonePath.endsWith("/short.wav"))
		compare(form.presetPicker.currentIndex, 1)
		compare(form.presetPicker.selectedValueText, "Short chime")
		verify(form.fileAdded)
		compare(child(form, "messageLine").text, selectedHint)
		compare(child(form, "messageLine").color, Qt.color("#66738B"))
		verify(!form.playerReady, "the player still has the old file")
		verify(!child(form, "previewButton").enabled)
		tryVerify(() => form.playerReady, TestProbe.waitLimit(5000))
		verify(child(form, "previewButton").enabled)
		// The same row again: nothing changes but the hint shows again after a save.
		settings.isSaved = true
		compare(child(form, "messageLine").text, generalHint)
		const stored = settings.ringtonePath
		form.presetPicker.choose(1)
		compare(settings.ringtonePath, stored)
		compare(child(form, "messageLine").text, selectedHint)
	}

	// The file chooser: refusals show the import's text in red and clear the hint flag.
	function test_chosenFile_data() {
		return [
			{ tag: "another format", file: "ring.mp3", error: "Choose a WAV or MKV audio file." },
			{ tag: "MKV named, WAV inside", file: "ring.mkv", error: "This is not a valid WAV or MKV file. Choose another audio file." },
			{ tag: "a WAV file", file: "ring.wav", error: "" }
		]
	}

	function test_chosenFile(data) {
		const form = makeForm(presetPath("long.wav"))
		const url = "file://" + TestProbe.writeWav("mine/" + data.file, 500)
		form.fileAdded = true
		mouseClick(child(form, "chooseButton"))
		tryVerify(() => form.chooser && form.chooser.visible, TestProbe.waitLimit(5000))
		form.chooser.selectedFile = url
		form.chooser.accepted()
		form.chooser.close()
		compare(form.errorText, data.error)
		compare(form.fileAdded, data.error === "")
		const line = child(form, "messageLine")
		compare(line.text, data.error !== "" ? data.error : selectedHint)
		compare(line.color, Qt.color(data.error !== "" ? "#B42318" : "#66738B"))
		if (data.error === "")
			compare(form.presetPicker.selectedValueText, "ring.wav (custom)")
		else
			compare(form.settings.ringtonePath, presetPath("long.wav"), "a refusal keeps the pending ringtone")
	}

	// The dialog is made by the first "Choose audio" only, then kept for the next ones.
	function test_chooseAudioOpensTheChooser() {
		const form = makeForm(presetPath("long.wav"))
		compare(form.chooser, null, "a dialog made before it is asked for")
		form.errorText = "an old error"
		mouseClick(child(form, "chooseButton"))
		compare(form.errorText, "")
		tryVerify(() => form.chooser && form.chooser.visible, TestProbe.waitLimit(5000))
		const first = form.chooser
		compare(first.title, "Choose ringtone audio")
		form.chooser.reject()
		compare(child(form, "messageLine").text, generalHint)
		tryVerify(() => !first.visible, TestProbe.waitLimit(5000))
		mouseClick(child(form, "chooseButton"))
		tryVerify(() => form.chooser.visible, TestProbe.waitLimit(5000))
		compare(form.chooser, first, "the dialog is kept")
		form.chooser.reject()
	}

	// Preview → pending (the button reads Stop at once) → playing → end of file → Preview.
	function test_previewToTheEnd() {
		const form = makeForm(presetPath("short.wav"))
		const states = createTemporaryObject(spyComponent, testCase, { target: form.player.core, signalName: "playbackStateChanged" })
		const ends = createTemporaryObject(spyComponent, testCase, { target: form.player, signalName: "eofReached" })
		const button = child(form, "previewButton")
		form.errorText = "an old error"
		mouseClick(button)
		verify(form.previewPending)
		compare(form.errorText, "")
		compare(button.text, "Stop")
		compare(button.Accessible.name, "Stop ringtone preview")
		ends.wait(TestProbe.waitLimit(10000))
		tryCompare(button, "text", "Preview", TestProbe.waitLimit(5000))
		verify(!form.previewPending)
		verify(!form.playing)
		compare(states.signalArguments.map(args => args[0]),
				[KestrovaEnums.PlaybackState.PlayingState, KestrovaEnums.PlaybackState.StoppedState])
		compare(child(form, "statusLine").text, "2 available ringtones")
	}

	// While playing: the status line says so; Stop, and hiding the control, stop the preview.
	function test_stopping_data() {
		return [
			{ tag: "Stop", stop: form => mouseClick(child(form, "previewButton")) },
			{ tag: "hidden", stop: form => form.visible = false }
		]
	}

	function test_stopping(data) {
		const form = makeForm(presetPath("long.wav"))
		mouseClick(child(form, "previewButton"))
		tryVerify(() => form.playing, TestProbe.waitLimit(5000))
		verify(!form.previewPending)
		const status = child(form, "statusLine")
		compare(status.text, "Playing preview…")
		compare(status.color, Qt.color("#3446B5"))
		data.stop(form)
		verify(!form.previewPending)
		tryVerify(() => !form.playing, TestProbe.waitLimit(5000))
		compare(status.text, "2 available ringtones")
		compare(child(form, "previewButton").text, "Preview")
	}

	function test_playerErrorShowsTheFixedText() {
		const form = makeForm(fixtures + "/gone.wav")
		const button = child(form, "previewButton")
		verify(button.enabled)
		mouseClick(button)
		tryCompare(form, "errorText", "Unable to preview this audio. Check your speakers or choose another WAV or MKV file.", TestProbe.waitLimit(5000))
		verify(!form.previewPending)
		compare(button.text, "Preview")
		compare(child(form, "messageLine").color, Qt.color("#B42318"))
	}

	function test_columns_data() {
		return [
			{ tag: "wide", width: 800, columns: 2 },
			{ tag: "narrow", width: 500, columns: 1 }
		]
	}

	function test_columns(data) {
		const form = makeForm(presetPath("long.wav"))
		form.width = data.width
		const content = child(form, "content")
		tryCompare(content, "columns", data.columns, TestProbe.waitLimit(5000))
		const ringtone = child(form, "ringtoneCell")
		const buttons = child(form, "buttonsCell")
		if (data.columns === 2) {
			tryVerify(() => buttons.x + buttons.width === content.width, TestProbe.waitLimit(5000), "aligned right")
			verify(Math.abs(buttons.y + buttons.height / 2 - (ringtone.y + ringtone.height / 2)) <= 1, "beside the ringtone")
		} else {
			tryVerify(() => buttons.y >= ringtone.y + ringtone.height, TestProbe.waitLimit(5000), "stacked under the ringtone")
			compare(buttons.x, 0, "aligned left")
		}
	}
}
