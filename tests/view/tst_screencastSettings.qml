import QtQuick
import QtTest
import Kestrova
import OrvelleTest
import "fakes"

// The screen-sharing form over a fake call, conference and descriptor, with the program's screen
// and window lists (the windows listed by the probe).
TestCase {
	id: testCase
	name: "ScreencastSettings"
	when: windowShown
	visible: true
	width: 600
	height: 900

	Component {
		id: formComponent
		ScreencastSettings {
			width: 500
		}
	}
	Component {
		id: fakeCall
		FakeCall {}
	}
	Component {
		id: fakeConference
		FakeConference {}
	}
	Component {
		id: fakeDescriptor
		FakeVideoSourceDescriptor {}
	}

	readonly property var twoWindows: [{ windowId: 7, name: "Editor" }, { windowId: 3, name: "Browser" }]

	function init() {
		TestProbe.setListedWindows(twoWindows)
	}

	function cleanup() {
		TestProbe.setListedWindows([])
	}

	// A form on a call in a conference, with the descriptor given apart from the call's, so that
	// the form's writes of the call's video source show.
	function makeForm(options) {
		const call = createTemporaryObject(fakeCall, testCase)
		const conference = options && options.noConference ? null : createTemporaryObject(fakeConference, testCase)
		call.core.conference = conference
		const desc = createTemporaryObject(fakeDescriptor, testCase)
		const form = createTemporaryObject(formComponent, testCase, { call: call, desc: desc })
		call.clear()
		return { form: form, call: call, conference: conference, desc: desc }
	}

	// Views make their tiles once laid out.
	function child(form, name) {
		tryVerify(() => findChild(form, name), TestProbe.waitLimit(5000), name)
		return findChild(form, name)
	}

	function showTab(form, index) {
		const bar = child(form, "bar")
		mouseClick(bar.itemAt(index))
		compare(bar.currentIndex, index)
	}

	function test_noConferenceNoButton() {
		const f = makeForm({ noConference: true })
		verify(!f.form.isLocalScreenSharing)
		verify(!f.form.screenSharingAvailable)
		verify(!child(f.form, "shareButton").visible)
	}

	function test_defaultsFollowTheCall() {
		const call = createTemporaryObject(fakeCall, testCase)
		call.core.conference = createTemporaryObject(fakeConference, testCase)
		call.core.videoSourceDescriptor = createTemporaryObject(fakeDescriptor, testCase)
		const form = createTemporaryObject(formComponent, testCase, { call: call })
		verify(form.conference === call.core.conference)
		verify(form.desc === call.core.videoSourceDescriptor)
		call.core.conference.core.isLocalScreenSharing = true
		verify(form.isLocalScreenSharing)
	}

	// The screens tab at start: one tile per screen, labelled from 1, none current, nothing chosen.
	function test_screensAtStart() {
		const f = makeForm()
		compare(child(f.form, "bar").currentIndex, 0)
		const screens = child(f.form, "screensLayout")
		compare(screens.count, Qt.application.screens.length)
		compare(screens.currentIndex, -1)
		compare(findChild(child(f.form, "screenTile0"), "tileLabel").text, "Screen 1")
		verify(!child(f.form, "screenTile0").selected)
		compare(child(f.form, "windowsList").rowCount(), 0, "the windows are listed only once their tab shows")
		const button = child(f.form, "shareButton")
		verify(button.visible)
		compare(button.text, "Share")
		verify(!button.enabled)
	}

	// The click asks; the tile is drawn chosen only once the descriptor answers.
	function test_screenClickWaitsForTheDescriptor() {
		const f = makeForm()
		const tile = child(f.form, "screenTile0")
		mouseClick(tile)
		compare(f.desc.last("lSetScreenIndex"), [0])
		compare(child(f.form, "screensLayout").currentIndex, 0)
		verify(child(f.form, "shareButton").enabled)
		verify(!tile.selected, "chosen before the descriptor confirmed")
		f.desc.answer()
		verify(tile.selected)
		compare(f.call.count("lSetVideoSourceDescriptor"), 0, "nothing reaches the call while nobody shares")
	}

	// Choosing a window forgets the screen, and the reverse; the chosen tile follows the descriptor.
	function test_windowAndScreenExcludeEachOther() {
		const f = makeForm()
		f.desc.answersAtOnce = true
		mouseClick(child(f.form, "screenTile0"))
		verify(child(f.form, "screenTile0").selected)
		showTab(f.form, 1)
		const windows = child(f.form, "windowsLayout")
		compare(windows.count, 2)
		const browser = child(f.form, "windowTile1")
		compare(findChild(browser, "tileLabel").text, "Browser")
		verify(findChild(browser, "windowIcon").visible)
		mouseClick(browser)
		compare(f.desc.last("lSetWindowId"), [3])
		verify(browser.selected)
		verify(!child(f.form, "windowTile0").selected)
		compare(f.desc.core.screenSharingIndex, -1)
		verify(!child(f.form, "screenTile0").selected)
		showTab(f.form, 0)
		mouseClick(child(f.form, "screenTile0"))
		compare(f.desc.core.windowId, 0)
		verify(!browser.selected)
	}

	// Leaving a tab forgets its current tile (the button needs a new click); showing one rebuilds it.
	function test_tabSwitchForgetsAndRebuilds() {
		const f = makeForm()
		const button = child(f.form, "shareButton")
		mouseClick(child(f.form, "screenTile0"))
		verify(button.enabled)
		showTab(f.form, 1)
		compare(child(f.form, "screensLayout").currentIndex, -1)
		verify(!button.enabled)
		compare(child(f.form, "windowsLayout").count, 2)
		mouseClick(child(f.form, "windowTile0"))
		verify(button.enabled)
		showTab(f.form, 0)
		compare(child(f.form, "windowsLayout").currentIndex, -1)
		verify(!button.enabled)
		TestProbe.setListedWindows(twoWindows.concat([{ windowId: 12, name: "Terminal" }]))
		showTab(f.form, 1)
		compare(child(f.form, "windowsLayout").count, 3)
	}

	function test_sharing() {
		const f = makeForm()
		const button = child(f.form, "shareButton")
		mouseClick(child(f.form, "screenTile0"))
		mouseClick(button)
		compare(f.conference.count("lToggleScreenSharing"), 1)
		compare(button.text, "Share", "the text waits for the conference")
		compare(f.call.count("lSetVideoSourceDescriptor"), 0)
		// The conference reports that this user shares: the call shows the chosen source.
		f.conference.core.isLocalScreenSharing = true
		f.conference.core.isScreenSharingEnabled = true
		compare(f.call.count("lSetVideoSourceDescriptor"), 1)
		verify(f.call.core.videoSourceDescriptor === f.desc)
		compare(button.text, "Stop")
		verify(button.visible)
		verify(button.enabled)
		// A pick while sharing switches the shared source at once, without stopping.
		showTab(f.form, 1)
		verify(button.enabled, "Stop needs no tile")
		mouseClick(child(f.form, "windowTile0"))
		compare(f.desc.last("lSetWindowId"), [7])
		compare(f.call.count("lSetVideoSourceDescriptor"), 2)
		compare(f.conference.count("lToggleScreenSharing"), 1)
		mouseClick(button)
		compare(f.conference.count("lToggleScreenSharing"), 2)
		f.conference.core.isLocalScreenSharing = false
		f.conference.core.isScreenSharingEnabled = false
		compare(button.text, "Share")
		compare(f.call.count("lSetVideoSourceDescriptor"), 2, "stopping writes nothing")
	}

	// Someone else shares: no button, and a pick changes the descriptor only.
	function test_anotherParticipantShares() {
		const f = makeForm()
		f.conference.core.isScreenSharingEnabled = true
		verify(!f.form.screenSharingAvailable)
		verify(!child(f.form, "shareButton").visible)
		mouseClick(child(f.form, "screenTile0"))
		compare(f.desc.count("lSetScreenIndex"), 1)
		compare(f.call.count("lSetVideoSourceDescriptor"), 0)
	}

	// A form opened again shows the descriptor's choice, but no current tile.
	function test_reopenedFormShowsTheChoice() {
		const f = makeForm()
		f.desc.core.screenSharingIndex = 0
		f.desc.answer()
		const again = createTemporaryObject(formComponent, testCase, { call: f.call, desc: f.desc })
		verify(child(again, "screenTile0").selected)
		verify(!child(again, "shareButton").enabled)
	}
}
