import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import SettingsCpp

// The main layout left, its tabs switched and every settings family left at every moment of its
// making, as a hurried user (or a sign-out) does: the program goes on, and what shows at the end
// is whole.
TestCase {
	id: testCase
	name: "LeavingPages"
	when: windowShown
	visible: true
	width: 1400
	height: 900

	Component {
		id: layoutComponent
		MainLayout {
			width: 1300
			height: 850
		}
	}

	function init() {
		Tovik7.reset()
	}
	function cleanup() {
		if (!SettingsCpp.isSaved)
			SettingsCpp.undo()
		Tovik7.reset()
	}
	function make() {
		const layout = createTemporaryObject(layoutComponent, testCase)
		waitForRendering(layout, TestProbe.waitLimit(5000))
		return layout
	}

	// The layout let go of (a sign-out) while the later pages are made in the background.
	function test_goneWhileItsPagesAreMadeInTheBackground() {
		for (let ms = 0; ms < 40; ms += 2) {
			const layout = createTemporaryObject(layoutComponent, testCase)
			const timer = findChild(layout, "pagePreloadTimer")
			timer.interval = 1
			timer.restart()
			wait(ms)
			layout.destroy()
			wait(ms % 3)
		}
		const layout = make()
		layout.currentTab = 5
		tryVerify(() => findChild(layout, "settingsPage") !== null && findChild(layout, "settingsPage").visible,
				  TestProbe.waitLimit(5000))
	}

	// Every tab after every other, faster than a page is made, then each shown whole.
	function test_tabsSwitchedFasterThanTheyAreMade() {
		const layout = make()
		const order = [5, 3, 7, 1, 6, 2, 4, 0, 7, 5, 2, 6, 3, 1, 4]
		for (let round = 0; round < 4; ++round)
			for (let i = 0; i < order.length; ++i) {
				layout.currentTab = order[i]
				wait((i + round) % 4)
			}
		const pages = findChild(layout, "mainPages")
		for (const [tab, index] of [[0, 0], [1, 1], [3, 2], [4, 3], [5, 4], [6, 5], [7, 6]]) {
			layout.currentTab = tab
			compare(pages.currentIndex, index)
			waitForRendering(layout, TestProbe.waitLimit(5000))
		}
	}

	// Each family of the Settings tab chosen, then the tab left, at each moment of the family's
	// making; and the families chosen one after the other without a pause.
	function test_everySettingsFamilyLeftWhileItIsMade() {
		const layout = make()
		layout.currentTab = 5
		tryVerify(() => findChild(layout, "settingsPage") !== null, TestProbe.waitLimit(5000))
		const menu = findChild(layout, "settingsPage")
		const count = menu.families.length
		for (let family = 0; family < count; ++family)
			for (let ms = 0; ms < 30; ++ms) {
				layout.currentTab = 5
				menu.selectFamily(family)
				wait(ms)
				layout.currentTab = (family + ms) % 2 === 0 ? 0 : 4
				wait(ms % 4)
			}
		layout.currentTab = 5
		for (let round = 0; round < 3; ++round)
			for (let family = 0; family < count; ++family) {
				menu.selectFamily((family * 5 + round) % count)
				wait(round)
			}
		menu.selectFamily(0)
		tryVerify(() => menu.rightPanelStackView.currentItem && menu.rightPanelStackView.currentItem.titleText === "Calls",
				  TestProbe.waitLimit(5000))
		waitForRendering(layout, TestProbe.waitLimit(5000))
	}
}
