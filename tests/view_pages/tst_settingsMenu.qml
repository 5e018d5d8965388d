import QtQuick
import QtTest
import Kestrova
import SettingsCpp
import OrvelleTest

// The settings tab: its families, the page each one pushes, and leaving it.
TestCase {
	id: testCase
	name: "SettingsMenu"
	when: windowShown
	visible: true
	width: 1400
	height: 900

	Component {
		id: settingsComponent
		SettingsPage {
			width: 1300
			height: 850
		}
	}
	Component {
		id: layoutComponent
		MainLayout {
			width: 1300
			height: 850
		}
	}
	// Every save announces the auto-start value at once, before it is written.
	SignalSpy {
		id: saveSpy
		target: SettingsCpp
		signalName: "autoStartChanged"
	}

	// Feature flags travel through the settings model: wait for the value to come back.
	function setFlag(name, value) {
		if (SettingsCpp[name] === value)
			return
		SettingsCpp[name] = value
		tryCompare(SettingsCpp, name, value, TestProbe.waitLimit(5000))
	}

	function settle() {
		if (!SettingsCpp.isSaved) {
			SettingsCpp.save()
			tryCompare(SettingsCpp, "isSaved", true, TestProbe.waitLimit(5000))
		}
	}

	function init() {
		// Clicks of two tests at one place must not make a double click.
		wait(Qt.styleHints.mouseDoubleClickInterval + 20)
		Tovik7.reset()
		settle()
		saveSpy.clear()
	}
	function cleanup() {
		setFlag("disableCallForward", true)
		setFlag("disableChatFeature", false)
		setFlag("disableMeetingsFeature", false)
		settle()
		Tovik7.reset()
	}

	function line(menu, layout) {
		const list = menu.familiesList
		waitForRendering(list, TestProbe.waitLimit(5000))
		for (let i = 0; i < list.count; ++i) {
			if (list.itemAtIndex(i).objectName === "family_" + layout)
				return list.itemAtIndex(i)
		}
		return null
	}

	function shownLines(menu) {
		const list = menu.familiesList
		const lines = []
		for (let i = 0; i < list.count; ++i) {
			const line = list.itemAtIndex(i)
			if (line && line.visible)
				lines.push(line.titleText)
		}
		return lines
	}

	function test_families_data() {
		const all = ["Calls", "Call forward", "Conversations", "Contacts", "Meetings", "Network",
					 "Advanced parameters", "AI Integration", "About Orvelle"]
		return [
			{ tag: "default", flags: {}, lines: all.filter(t => t !== "Call forward") },
			{ tag: "call forward on", flags: { disableCallForward: false }, lines: all },
			{ tag: "no chat", flags: { disableChatFeature: true }, lines: all.filter(t => t !== "Call forward" && t !== "Conversations") },
			{ tag: "no meetings", flags: { disableMeetingsFeature: true }, lines: all.filter(t => t !== "Call forward" && t !== "Meetings") }
		]
	}

	// A hidden line takes no height and no focus; the indices stay those of the full table.
	function test_families(data) {
		for (const name in data.flags)
			setFlag(name, data.flags[name])
		const menu = createTemporaryObject(settingsComponent, testCase)
		waitForRendering(menu, TestProbe.waitLimit(5000))
		compare(menu.familiesList.count, 9)
		compare(shownLines(menu), data.lines)
		for (let i = 0; i < menu.familiesList.count; ++i) {
			const line = menu.familiesList.itemAtIndex(i)
			if (line.visible)
				continue
			compare(line.height, 0)
			verify(!line.enabled)
			verify(!line.activeFocusOnTab)
		}
		// Opens on Calls, with no back arrow on the page.
		compare(menu.selectedIndex, 0)
		compare(menu.rightPanelStackView.depth, 1)
		compare(menu.rightPanelStackView.currentItem.titleText, "Calls")
		verify(!findChild(menu.rightPanelStackView.currentItem, "backButton").visible)
	}

	// A flag changed while the tab exists rebuilds the list and keeps the page.
	function test_flagChangeKeepsThePage() {
		const menu = createTemporaryObject(settingsComponent, testCase)
		mouseClick(line(menu, "NetworkSettingsLayout"))
		const page = menu.rightPanelStackView.currentItem
		setFlag("disableCallForward", false)
		tryCompare(line(menu, "CallForwardSettingsLayout"), "visible", true, TestProbe.waitLimit(5000))
		compare(menu.selectedIndex, 5)
		verify(menu.rightPanelStackView.currentItem === page)
	}

	// Selecting pushes the family's file with its title, model and the stack; selecting it again
	// builds the page afresh. Pending settings stay pending.
	function test_selectPushesThePage() {
		const menu = createTemporaryObject(settingsComponent, testCase)
		const stack = menu.rightPanelStackView
		compare(menu.layoutUrl("NetworkSettingsLayout"), "qrc:/qt/qml/Kestrova/view/Page/Layout/Settings/NetworkSettingsLayout.qml")
		const network = line(menu, "NetworkSettingsLayout")
		mouseClick(network)
		compare(menu.selectedIndex, 5)
		verify(network.isSelected)
		verify(!line(menu, "CallSettingsLayout").isSelected)
		const page = stack.currentItem
		compare(page.titleText, "Network")
		verify(page.container === stack)
		compare(page.model, undefined)
		compare(stack.depth, 1)
		SettingsCpp.ipv6Enabled = !SettingsCpp.ipv6Enabled
		verify(!SettingsCpp.isSaved)
		network.forceActiveFocus()
		keyClick(Qt.Key_Return)
		verify(stack.currentItem !== page)
		compare(stack.currentItem.titleText, "Network")
		verify(!SettingsCpp.isSaved)
		SettingsCpp.ipv6Enabled = !SettingsCpp.ipv6Enabled
	}

	function test_everyFamilyHasItsPage() {
		const menu = createTemporaryObject(settingsComponent, testCase)
		for (let i = 0; i < menu.families.length; ++i) {
			menu.selectFamily(i)
			verify(menu.rightPanelStackView.currentItem, menu.families[i].layout)
			compare(menu.rightPanelStackView.currentItem.titleText, menu.families[i].title)
		}
	}

	// Guards the About page's header as the menu opens it: the version line kept the height the
	// title had at the page's first, narrow width, and lay over the summary below.
	function test_aboutHeaderStaysAboveTheSummary() {
		const menu = createTemporaryObject(settingsComponent, testCase)
		mouseClick(line(menu, "Tovik7AboutSettingsLayout"))
		const page = menu.rightPanelStackView.currentItem
		const title = findChild(page, "tovik7AboutTitle")
		const version = findChild(page, "tovik7AboutVersion")
		const summary = findChild(page, "tovik7AboutSummary")
		waitForRendering(page, TestProbe.waitLimit(5000))
		const bottom = item => item.mapToItem(page, 0, item.height).y
		const top = item => item.mapToItem(page, 0, 0).y
		verify(bottom(title) <= top(version), "the version line under the title")
		verify(bottom(version) <= top(summary), "the summary under the version line: " + bottom(version) + " > " + top(summary))
		compare(title.height, title.implicitHeight, "the title's own height at its width")
	}

	// Regression: the tab marked the settings saved when created, so edits pending at sign-in
	// were never written.
	function test_creationKeepsPendingEdits() {
		SettingsCpp.hideFps = !SettingsCpp.hideFps
		verify(!SettingsCpp.isSaved)
		createTemporaryObject(settingsComponent, testCase)
		verify(!SettingsCpp.isSaved)
		SettingsCpp.hideFps = !SettingsCpp.hideFps
	}

	function test_backArrow_data() {
		return [
			{ tag: "pending edit", edit: true, saves: 1 },
			{ tag: "nothing pending", edit: false, saves: 0 }
		]
	}

	// The arrow leaves to the Calls tab, saving only what is pending, without a question.
	function test_backArrow(data) {
		const layout = createTemporaryObject(layoutComponent, testCase)
		waitForRendering(layout, TestProbe.waitLimit(5000))
		layout.currentTab = 5
		const menu = findChild(layout, "settingsPage")
		const stored = TestProbe.storedSetting("ui", "hide_fps")
		if (data.edit)
			SettingsCpp.hideFps = !SettingsCpp.hideFps
		mouseClick(findChild(menu, "menuBackButton"))
		compare(layout.currentTab, 0)
		compare(saveSpy.count, data.saves)
		if (data.edit) {
			tryCompare(SettingsCpp, "isSaved", true, TestProbe.waitLimit(5000))
			verify(TestProbe.storedSetting("ui", "hide_fps") !== stored)
			SettingsCpp.hideFps = !SettingsCpp.hideFps
		}
	}
}
