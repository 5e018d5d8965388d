import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import SettingsCpp
import "fakes"

// The account's two lines: which show, how they align, and the identity's user part while SIP
// addresses are hidden.
TestCase {
	id: testCase
	name: "ContactDescription"
	when: windowShown
	visible: true
	width: 400
	height: 200

	Component {
		id: descriptionComponent
		ContactDescription {
			width: 300
			height: 60
		}
	}
	Component {
		id: accountComponent
		FakeAccount {}
	}

	function cleanup() {
		SettingsCpp.hideSipAddresses = false
		tryCompare(SettingsCpp, "hideSipAddresses", false, TestProbe.waitLimit(5000))
	}

	function test_lines_data() {
		return [
			{ tag: "no account", account: false, name: "", hide: false, top: false, bottom: false, bottomText: "" },
			{ tag: "both", account: true, name: "Margaret", hide: false, top: true, bottom: true, bottomText: "sip:me@example.org" },
			{ tag: "no display name", account: true, name: "", hide: false, top: false, bottom: true, bottomText: "sip:me@example.org" },
			{ tag: "hidden addresses", account: true, name: "Margaret", hide: true, top: true, bottom: true, bottomText: "me" }
		]
	}

	function test_lines(data) {
		SettingsCpp.hideSipAddresses = data.hide
		tryCompare(SettingsCpp, "hideSipAddresses", data.hide, TestProbe.waitLimit(5000))
		let account = null
		if (data.account) {
			account = createTemporaryObject(accountComponent, testCase)
			account.core.displayName = data.name
		}
		const item = createTemporaryObject(descriptionComponent, testCase, { account: account })
		const top = findChild(item, "topLine")
		const bottom = findChild(item, "bottomLine")
		compare(top.visible, data.top)
		compare(bottom.visible, data.bottom)
		compare(item.bottomText, data.bottomText)
		if (data.top && data.bottom) {
			compare(top.verticalAlignment, Text.AlignBottom)
			compare(bottom.verticalAlignment, Text.AlignTop)
		} else if (data.bottom) {
			compare(bottom.verticalAlignment, Text.AlignVCenter)
		}
	}
}
