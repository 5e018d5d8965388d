import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import SettingsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "fakes"

TestCase {
	id: testCase
	name: "VerticalTabBar"
	when: windowShown
	visible: true
	width: 300
	height: 800

	readonly property var entries: [
		{ label: "Calls", accessibilityLabel: "Calls tab", icon: AppIcons.phone, selectedIcon: AppIcons.endCall },
		{ label: "Contacts", accessibilityLabel: "Contacts tab", icon: AppIcons.profile, selectedIcon: AppIcons.usersThree },
		{ label: "Chat", accessibilityLabel: "Chat tab", icon: AppIcons.smiley, selectedIcon: AppIcons.smileySad },
		{ label: "Meetings", accessibilityLabel: "Meetings tab", icon: AppIcons.info, selectedIcon: AppIcons.check, colored: true }
	]

	Component {
		id: barComponent
		VerticalTabBar {
			height: 700
			width: 100
		}
	}
	Component {
		id: accountComponent
		QtObject {
			property Recorder core: Recorder {
				property int unreadCallNotifications: 0
				property int unreadMessageNotifications: 0
				function lRefreshNotifications() {
					record("lRefreshNotifications", arguments)
				}
			}
		}
	}

	property bool chatFeatureAtStart

	function initTestCase() {
		chatFeatureAtStart = SettingsCpp.disableChatFeature
	}

	function cleanup() {
		if (SettingsCpp.disableChatFeature !== chatFeatureAtStart) {
			SettingsCpp.disableChatFeature = chatFeatureAtStart
			tryCompare(SettingsCpp, "disableChatFeature", chatFeatureAtStart, TestProbe.waitLimit(5000))
		}
		mouseMove(testCase, testCase.width - 1, testCase.height - 1)
	}

	function makeBar(model) {
		const bar = createTemporaryObject(barComponent, testCase, { model: model || entries })
		bar.initButtons()
		tryCompare(bar, "visibleCount", (model || entries).filter(e => e.visible !== false).length, TestProbe.waitLimit(5000))
		waitForRendering(bar, TestProbe.waitLimit(5000))
		return bar
	}

	function tab(bar, index) {
		return findChild(bar, "tab" + index)
	}

	function test_noTabBeforeInit() {
		const bar = createTemporaryObject(barComponent, testCase, { model: entries })
		waitForRendering(bar, TestProbe.waitLimit(5000))
		verify(!tab(bar, 0))
		compare(bar.visibleCount, 0)
		bar.initButtons()
		verify(tab(bar, 3))
		tryCompare(bar, "visibleCount", 4, TestProbe.waitLimit(5000))
		compare(bar.currentIndex, 0)
		compare(bar.cornerRadius, Utils.getSizeWithScreenRatio(25))
		// Each label shows once its icon has loaded and moves the tabs below it: the click waits
		// for them, else it may land on the next tab.
		tryVerify(() => [0, 1, 2, 3].every(i => findChild(tab(bar, i), "label").visible), TestProbe.waitLimit(5000))
		waitForRendering(bar, TestProbe.waitLimit(5000))
		// A click makes a tab current: its selected icon and a bold label.
		mouseClick(tab(bar, 2))
		compare(bar.currentIndex, 2)
		compare(findChild(tab(bar, 2), "icon").imageSource, Qt.url(AppIcons.smileySad))
		compare(findChild(tab(bar, 2), "label").font.weight, 800)
		compare(findChild(tab(bar, 0), "icon").imageSource, Qt.url(AppIcons.phone))
		// The bar grows to its widest label with its icon.
		verify(bar.implicitWidth > Utils.getSizeWithScreenRatio(24))
	}

	// Badges: the calls count on the first tab, the messages count on the third, never elsewhere.
	function test_badges_data() {
		return [
			{ tag: "no account", account: false, calls: 0, messages: 0, shown: [false, false, false, false] },
			{ tag: "counts at zero", account: true, calls: 0, messages: 0, shown: [false, false, false, false] },
			{ tag: "missed calls", account: true, calls: 3, messages: 0, shown: [true, false, false, false] },
			{ tag: "both", account: true, calls: 2, messages: 7, shown: [true, false, true, false] }
		]
	}

	function test_badges(data) {
		const bar = makeBar()
		let account = null
		if (data.account) {
			account = createTemporaryObject(accountComponent, testCase)
			account.core.unreadCallNotifications = data.calls
			account.core.unreadMessageNotifications = data.messages
			bar.defaultAccount = account
			compare(account.core.count("lRefreshNotifications"), 1)
		}
		const badges = [0, 1, 2, 3].map(i => findChild(tab(bar, i), "badge"))
		compare(badges.map(b => b.visible), data.shown)
		if (data.shown[0])
			compare(badges[0].unread, data.calls)
		if (data.shown[2])
			compare(badges[2].unread, data.messages)
		compare(badges[0].badgeType, "Calls")
		// Counts follow the account.
		if (account) {
			account.core.unreadMessageNotifications = 4
			compare(badges[2].visible, true)
			compare(badges[1].visible, false)
		}
	}

	// Arrows move the focus along the Tab chain within the visible tabs, never the current tab.
	function test_arrows_data() {
		return [
			{ tag: "Up on the first tab stays", from: 0, key: Qt.Key_Up, to: "tab0" },
			{ tag: "Down on the last tab stays", from: 3, key: Qt.Key_Down, to: "tab3" },
			{ tag: "Down goes to the next tab", from: 1, key: Qt.Key_Down, to: "tab2" },
			{ tag: "Up goes to the previous tab", from: 2, key: Qt.Key_Up, to: "tab1" },
			{ tag: "Down goes to a shown badge", from: 0, key: Qt.Key_Down, to: "badge", calls: 1 }
		]
	}

	function test_arrows(data) {
		const bar = makeBar()
		if (data.calls) {
			const account = createTemporaryObject(accountComponent, testCase)
			account.core.unreadCallNotifications = data.calls
			bar.defaultAccount = account
		}
		tab(bar, data.from).forceActiveFocus(Qt.TabFocusReason)
		keyClick(data.key)
		const focused = data.to === "badge" ? findChild(tab(bar, data.from), "badge") : findChild(bar, data.to)
		verify(focused.activeFocus, data.to)
		compare(bar.currentIndex, 0)
		if (data.to !== "badge" && data.to !== "tab" + data.from)
			verify(focused.keyboardFocus, "the ring shows on a tab reached by an arrow")
	}

	function test_keysSignal_data() {
		return [
			{ tag: "Return", key: Qt.Key_Return, signal: "enterPressed" },
			{ tag: "Enter", key: Qt.Key_Enter, signal: "enterPressed" },
			{ tag: "Space", key: Qt.Key_Space, signal: "spacePressed" }
		]
	}

	function test_keysSignal(data) {
		const bar = makeBar()
		const spy = createTemporaryQmlObject("import QtTest; SignalSpy {}", testCase)
		spy.target = bar
		spy.signalName = data.signal
		tab(bar, 1).forceActiveFocus(Qt.TabFocusReason)
		keyClick(data.key)
		compare(spy.count, 1)
	}

	function test_hiddenEntry() {
		const model = entries.slice()
		model[1] = Object.assign({}, entries[1], { visible: false })
		const bar = makeBar(model)
		compare(bar.visibleCount, 3)
		const hidden = tab(bar, 1)
		verify(!hidden.visible)
		compare(hidden.height, 0)
		// The tab after it sits right below the first one.
		tryCompare(tab(bar, 2), "y", tab(bar, 0).y + tab(bar, 0).height + bar.spacing, TestProbe.waitLimit(5000))
		// Tab skips it.
		tab(bar, 0).forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Tab)
		verify(tab(bar, 2).activeFocus)
	}

	// A change of either feature switch makes the tabs again from the current model.
	function test_featureSwitchRebuilds() {
		const bar = makeBar()
		const renamed = entries.map(e => Object.assign({}, e, { label: e.label + "!" }))
		bar.model = renamed
		compare(findChild(tab(bar, 0), "label").text, "Calls")
		SettingsCpp.disableChatFeature = !SettingsCpp.disableChatFeature
		tryVerify(() => tab(bar, 0) && findChild(tab(bar, 0), "label").text === "Calls!", TestProbe.waitLimit(5000), "tabs made again")
	}

	// Hovering a tab that is not current grows its icon and sets its label's weight to 600.
	function test_hover_data() {
		return [
			{ tag: "other tab", index: 1, side: 26, weight: 600 },
			{ tag: "current tab", index: 0, side: 24, weight: 800 }
		]
	}

	function test_hover(data) {
		const bar = makeBar()
		const target = tab(bar, data.index)
		const icon = findChild(target, "icon")
		const label = findChild(target, "label")
		tryVerify(() => label.visible, TestProbe.waitLimit(5000), "label shown once the icon has loaded")
		compare(icon.width, Utils.getSizeWithScreenRatio(24))
		mouseMove(target, target.width / 2, target.height / 2)
		tryCompare(target, "hovered", true, TestProbe.waitLimit(5000))
		compare(icon.width, Utils.getSizeWithScreenRatio(data.side))
		compare(label.font.weight, data.weight)
	}

	function test_labelWaitsForIcon() {
		const bar = makeBar([{ label: "Broken", accessibilityLabel: "Broken", icon: "file:///nonexistent/icon.svg",
							   selectedIcon: "file:///nonexistent/icon.svg" }, entries[1]])
		tryVerify(() => findChild(tab(bar, 1), "label").visible, TestProbe.waitLimit(5000))
		verify(!findChild(tab(bar, 0), "label").visible)
	}
}
