import QtQuick
import QtQuick.Layouts
import QtTest
import Kestrova
import OrvelleTest
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The base popup, the toast and the busy popup.
TestCase {
	id: testCase
	name: "Popups"
	when: windowShown
	visible: true
	width: 900
	height: 700

	Component {
		id: basePopup
		Popup {
			x: 100
			y: 100
			width: 200
			height: 100
			contentItem: Item {}
		}
	}
	Component {
		id: replacedBackgroundPopup
		Popup {
			x: 100
			y: 100
			width: 200
			height: 100
			background: Rectangle {
				color: "pink"
			}
		}
	}
	Component {
		id: toastComponent
		InformationPopup {
			title: "Success"
			description: "Saved"
		}
	}
	Component {
		id: loadingComponent
		LoadingPopup {}
	}
	Component {
		id: spyComponent
		SignalSpy {}
	}

	function findByName(item, name) {
		if (!item)
			return null
		if (item.objectName === name)
			return item
		for (let i = 0; i < item.children.length; ++i) {
			const found = findByName(item.children[i], name)
			if (found)
				return found
		}
		return null
	}

	function openPopup(component, properties) {
		const popup = createTemporaryObject(component, testCase, properties || {})
		popup.open()
		tryVerify(() => popup.opened, TestProbe.waitLimit(5000))
		waitForRendering(popup.contentItem, TestProbe.waitLimit(5000))
		return popup
	}

	function init() {
		mouseMove(testCase, 1, 1)
		TestProbe.clearOpenedUrls()
	}

	function test_hoveredFollowsThePointer_data() {
		return [
			{ tag: "default background", component: basePopup, tracked: true },
			{ tag: "replaced background", component: replacedBackgroundPopup, tracked: false }
		]
	}

	function test_hoveredFollowsThePointer(data) {
		const popup = openPopup(data.component)
		compare(popup.hovered, false)
		mouseMove(testCase, 150, 150)
		tryCompare(popup, "hovered", data.tracked, TestProbe.waitLimit(5000))
		mouseMove(testCase, 600, 600)
		tryCompare(popup, "hovered", false, TestProbe.waitLimit(5000))
		compare(popup.keyboardFocus, false)
	}

	function test_baseLook() {
		const popup = openPopup(basePopup)
		compare(popup.padding, 0)
		compare(popup.radius, Utils.getSizeWithScreenRatio(16))
		const card = findByName(popup.background, "card")
		const underline = findByName(popup.background, "underline")
		compare(card.color, Qt.color(DefaultStyle.grey_0))
		compare(card.height, popup.height)
		compare(underline.color, Qt.color(DefaultStyle.main1_500_main))
		compare(underline.height, popup.height + Utils.getSizeWithScreenRatio(2))
		popup.underlineColor = "red"
		compare(underline.color, Qt.color("red"))
	}

	// Toast.

	function test_toastLook_data() {
		return [
			{ tag: "default is success", isSuccess: undefined, colour: DefaultStyle.success_500_main, icon: AppIcons.smiley },
			{ tag: "error", isSuccess: false, colour: DefaultStyle.danger_500_main, icon: AppIcons.smileySad }
		]
	}

	function test_toastLook(data) {
		const toast = openPopup(toastComponent, data.isSuccess === undefined ? {} : { isSuccess: data.isSuccess })
		compare(toast.underlineColor, Qt.color(data.colour))
		compare(findByName(toast.contentItem, "titleText").color, Qt.color(data.colour))
		compare(findByName(toast.contentItem, "icon").imageSource, data.icon)
		compare(toast.radius, 0)
		compare(toast.padding, Utils.getSizeWithScreenRatio(20))
		compare(toast.contentItem.Accessible.name, "Success, Saved")
		// Its right edge on its parent's, kept 20 from the window's edge by its margin.
		fuzzyCompare(toast.x + toast.width, testCase.width - Utils.getSizeWithScreenRatio(20), 1)
	}

	function test_toastMarkupRendered() {
		const toast = openPopup(toastComponent, { description: "<b>bold</b> and <a href='https://x.example'>a link</a>" })
		const description = findByName(toast.contentItem, "descriptionText")
		compare(description.textFormat, Text.RichText)
		// Rendered: the tags are not counted as text on the line.
		verify(description.implicitWidth < Utils.getSizeWithScreenRatio(12) * 40)
		compare(description.Layout.maximumWidth, Utils.getSizeWithScreenRatio(300))
	}

	// A toast link leaves the program only when it is a web address.
	function test_toastLinks_data() {
		return [
			{ tag: "https", link: "https://dl.example/a", opened: true },
			{ tag: "http", link: "http://dl.example/a", opened: true },
			{ tag: "upper-case scheme", link: "HTTPS://dl.example/a", opened: true },
			{ tag: "file", link: "file:///etc/passwd", opened: false },
			{ tag: "sip", link: "sip:bob@example.org", opened: false },
			{ tag: "relative", link: "evil", opened: false }
		]
	}

	function test_toastLinks(data) {
		const toast = openPopup(toastComponent)
		findByName(toast.contentItem, "descriptionText").linkActivated(data.link)
		compare(TestProbe.openedUrls().length, data.opened ? 1 : 0)
	}

	// Regression: a toast took the keyboard focus and swallowed what the user was typing.
	function test_toastTakesNoFocus() {
		const field = createTemporaryQmlObject("import QtQuick; TextInput { width: 100; height: 20 }", testCase)
		field.forceActiveFocus()
		openPopup(toastComponent)
		verify(field.activeFocus)
		keyClick(Qt.Key_X)
		compare(field.text, "x")
	}

	function test_toastHeldWhileHovered() {
		const toast = createTemporaryObject(toastComponent, testCase)
		toast.autoClosePopup.interval = 200
		toast.open()
		tryVerify(() => toast.opened, TestProbe.waitLimit(5000))
		waitForRendering(toast.contentItem, TestProbe.waitLimit(5000))
		verify(toast.autoClosePopup.running)
		const closeButton = findByName(toast.contentItem, "closeButton")
		verify(!closeButton.visible)
		mouseMove(toast.contentItem, 2, 2)
		tryCompare(toast, "hovered", true, TestProbe.waitLimit(5000))
		verify(!toast.autoClosePopup.running)
		verify(closeButton.visible)
		wait(400)
		verify(toast.visible)
		mouseMove(testCase, 1, 1)
		tryCompare(toast, "hovered", false, TestProbe.waitLimit(5000))
		// A fresh full interval, not the rest of the first one.
		verify(toast.autoClosePopup.running)
		tryVerify(() => !toast.visible, TestProbe.waitLimit(2000))
	}

	function test_toastClosesItselfAndReportsIndex() {
		const toast = createTemporaryObject(toastComponent, testCase, { index: 3 })
		const spy = createTemporaryObject(spyComponent, testCase, { target: toast, signalName: "closePopup" })
		toast.autoClosePopup.interval = 50
		toast.open()
		spy.wait(TestProbe.waitLimit(2000))
		compare(spy.signalArguments[0][0], 3)
		// Opened again: a fresh timer.
		toast.index = 1
		toast.open()
		verify(toast.autoClosePopup.running)
		spy.wait(TestProbe.waitLimit(2000))
		compare(spy.signalArguments[1][0], 1)
	}

	function test_toastKeptByEscapeAndOutsidePress() {
		const toast = openPopup(toastComponent)
		keyClick(Qt.Key_Escape)
		mouseClick(testCase, 5, 5)
		wait(50)
		verify(toast.visible)
	}

	function test_toastCloseButtonSendsCurrentIndex() {
		const toast = openPopup(toastComponent, { index: 0 })
		const spy = createTemporaryObject(spyComponent, testCase, { target: toast, signalName: "closePopup" })
		toast.index = 2
		const closeButton = findByName(toast.contentItem, "closeButton")
		mouseMove(closeButton, closeButton.width / 2, closeButton.height / 2)
		tryVerify(() => closeButton.visible, TestProbe.waitLimit(5000))
		mouseClick(closeButton)
		tryVerify(() => !toast.visible, TestProbe.waitLimit(5000))
		compare(spy.count, 1)
		compare(spy.signalArguments[0][0], 2)
	}

	// Busy popup.

	function test_loadingKeptByEscapeAndOutsidePress() {
		const loading = openPopup(loadingComponent, { text: "Transferring…" })
		verify(loading.modal)
		keyClick(Qt.Key_Escape)
		mouseClick(testCase, 5, 5)
		wait(50)
		verify(loading.visible)
		compare(findByName(loading.contentItem, "cancelButton").visible, false)
		compare(findByName(loading.contentItem, "messageText").text, "Transferring…")
	}

	function test_loadingCancel_data() {
		return [
			{ tag: "with callback", withCallback: true },
			{ tag: "without callback", withCallback: false }
		]
	}

	function test_loadingCancel(data) {
		let calls = 0
		let openWhenCalled = false
		const loading = openPopup(loadingComponent, { cancelButtonVisible: true })
		if (data.withCallback)
			loading.callback = () => {
				++calls
				openWhenCalled = loading.visible
			}
		const cancel = findByName(loading.contentItem, "cancelButton")
		verify(cancel.visible)
		compare(cancel.text, "Cancel")
		mouseClick(cancel)
		tryVerify(() => !loading.visible, TestProbe.waitLimit(5000))
		compare(calls, data.withCallback ? 1 : 0)
		compare(openWhenCalled, data.withCallback)
		loading.close()
		compare(calls, data.withCallback ? 1 : 0)
	}
}
