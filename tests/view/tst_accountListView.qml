import QtQuick
import QtTest
import Kestrova
import SettingsCpp
import OrvelleTest
import "fakes"

TestCase {
	id: testCase
	name: "AccountListView"
	when: windowShown
	visible: true
	width: 700
	height: 500

	Item {
		id: host
		width: 700
		height: 500
	}
	Component {
		id: listComponent
		AccountListView {
			getPreviousItem: index => null
			getNextItem: index => null
		}
	}
	Component {
		id: fakeAccount
		QtObject {
			property QtObject core: QtObject {
				property string pictureUri: "image://avatar/before.png"
			}
		}
	}

	property int maxAccountAtStart

	function initTestCase() {
		maxAccountAtStart = SettingsCpp.maxAccount
	}

	function cleanup() {
		TestProbe.setCoreStarted(false)
		TestProbe.clearTelephony()
		SettingsCpp.maxAccount = maxAccountAtStart
		tryCompare(SettingsCpp, "maxAccount", maxAccountAtStart, TestProbe.waitLimit(5000))
	}

	// The add button and its separator show while the limit is 0 (none) or above the count.
	function test_addButton_data() {
		return [
			{ tag: "no limit", limit: 0, shown: true },
			{ tag: "limit reached", limit: 1, shown: false },
			{ tag: "limit above the count", limit: 2, shown: true }
		]
	}

	function test_addButton(data) {
		TestProbe.setCoreStarted(true)
		TestProbe.addRegisteredAccount("sip:alice@sip.example.org")
		SettingsCpp.maxAccount = data.limit
		tryCompare(SettingsCpp, "maxAccount", data.limit, TestProbe.waitLimit(5000))
		const list = createTemporaryObject(listComponent, host)
		tryCompare(list.accountProxy, "count", 1, TestProbe.waitLimit(5000))
		waitForRendering(list, TestProbe.waitLimit(5000))
		verify(findChild(list, "accountCard0"))
		compare(findChild(list, "addAccountButton").visible, data.shown)
		compare(findChild(list, "addAccountSeparator").visible, data.shown)
		if (data.shown) {
			const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"addAccountRequest\" }", testCase)
			spy.target = list
			mouseClick(findChild(list, "addAccountButton"))
			compare(spy.count, 1)
		}
	}

	// A picture that cannot be copied (an empty path back) leaves the account's picture as it was.
	function test_avatar_data() {
		return [
			{ tag: "missing file", file: "file:///nonexistent/picture.png", changed: false },
			{ tag: "not a picture", file: Qt.resolvedUrl("tst_accountListView.qml"), changed: false },
			{ tag: "picture", file: Qt.resolvedUrl("../../src/data/image/orvelle-mark.png"), changed: true }
		]
	}

	function test_avatar(data) {
		const list = createTemporaryObject(listComponent, host)
		const account = createTemporaryObject(fakeAccount, testCase)
		list.setAvatar(account, data.file)
		if (data.changed) {
			verify(account.core.pictureUri !== "image://avatar/before.png")
			verify(account.core.pictureUri.endsWith(".png"))
		} else {
			compare(account.core.pictureUri, "image://avatar/before.png")
		}
	}

	// A click on an account's card makes that account the default one.
	function test_clickMakesTheDefault() {
		TestProbe.setCoreStarted(true)
		TestProbe.addRegisteredAccount("sip:alice@sip.example.org")
		TestProbe.addRegisteredAccount("sip:bob@sip.example.org")
		const list = createTemporaryObject(listComponent, host)
		tryCompare(list.accountProxy, "count", 2, TestProbe.waitLimit(5000))
		waitForRendering(list, TestProbe.waitLimit(5000))
		const cards = [findChild(list, "accountCard0"), findChild(list, "accountCard1")]
		tryVerify(() => cards.filter(card => card.isSelected).length === 1, TestProbe.waitLimit(5000), "one default account")
		const other = cards.find(card => !card.isSelected)
		const previous = list.accountProxy.defaultAccount.core
		// On the card, away from its avatar and buttons.
		mouseClick(other, other.width / 3, other.height / 2)
		tryVerify(() => other.isSelected, TestProbe.waitLimit(5000), "the clicked account is the default")
		verify(list.accountProxy.defaultAccount.core === other.account.core)
		verify(list.accountProxy.defaultAccount.core !== previous)
		verify(cards.filter(card => card.isSelected).length === 1)
	}

	function test_cardActions() {
		TestProbe.setCoreStarted(true)
		TestProbe.addRegisteredAccount("sip:alice@sip.example.org")
		const list = createTemporaryObject(listComponent, host)
		tryCompare(list.accountProxy, "count", 1, TestProbe.waitLimit(5000))
		const card = findChild(list, "accountCard0")
		tryVerify(() => card.isSelected, TestProbe.waitLimit(5000), "the default account's card is selected")
		const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"editAccount\" }", testCase)
		spy.target = list
		mouseClick(findChild(card, "editButton"))
		compare(spy.count, 1)
		compare(spy.signalArguments[0][0].core, list.accountProxy.defaultAccount.core)
	}
}
