import QtQuick
import QtQuick.Layouts
import QtTest
import OrvelleTest
import Kestrova

TestCase {
	id: testCase
	name: "ServiceWidgets"
	when: windowShown
	visible: true
	width: 600
	height: 400

	Component {
		id: badgeComponent
		OrvelleUnreadBadge {}
	}
	Component {
		id: badgeInRow
		RowLayout {
			spacing: 0
			property alias badge: badge
			Rectangle {
				implicitWidth: 10
				implicitHeight: 10
			}
			OrvelleUnreadBadge {
				id: badge
			}
			Rectangle {
				objectName: "after"
				implicitWidth: 10
				implicitHeight: 10
			}
		}
	}
	Component {
		id: identityComponent
		Tovik7AccountIdentity {
			width: 300
		}
	}
	Component {
		id: brandComponent
		OrvelleBrand {}
	}

	function test_badge_data() {
		return [
			{ tag: "zero", count: 0, description: "unread", visible: false, label: "0", name: "0 unread" },
			{ tag: "negative", count: -3, description: "unread", visible: false, label: "-3", name: "-3 unread" },
			{ tag: "one digit", count: 7, description: "unread", visible: true, label: "7", name: "7 unread" },
			{ tag: "99 in full", count: 99, description: "unread", visible: true, label: "99", name: "99 unread" },
			{ tag: "above 99", count: 150, description: "unread", visible: true, label: "99+", name: "150 unread" },
			{ tag: "supervisor replies", count: 2, description: "unread replies", visible: true, label: "2", name: "2 unread replies" }
		]
	}
	function test_badge(data) {
		const badge = createTemporaryObject(badgeComponent, testCase, { count: data.count, description: data.description })
		compare(badge.visible, data.visible)
		compare(findChild(badge, "unreadCount").text, data.label)
		compare(badge.Accessible.name, data.name)
		compare(badge.implicitHeight, 20)
		verify(badge.implicitWidth >= 20)
	}

	function test_badgeShape() {
		const badge = createTemporaryObject(badgeComponent, testCase, { count: 7 })
		// One digit: a 20 px circle.
		compare(badge.implicitWidth, 20)
		compare(badge.radius, 10)
		badge.count = 150
		const label = findChild(badge, "unreadCount")
		compare(badge.implicitWidth, Math.max(20, label.implicitWidth + 12))
		verify(badge.implicitWidth > 20)
	}

	// A hidden badge leaves no gap between its neighbours.
	function test_hiddenBadgeTakesNoRoom() {
		const row = createTemporaryObject(badgeInRow, testCase)
		const after = findChild(row, "after")
		waitForRendering(row, TestProbe.waitLimit(5000))
		compare(after.x, 10)
		row.badge.count = 3
		tryCompare(after, "x", 30, TestProbe.waitLimit(5000))
	}

	function test_identity_data() {
		return [
			{ tag: "full", displayName: "Ada Lovelace", activeNumber: "+15550100", extension: "101",
				name: "Ada Lovelace", callerVisible: true, extensionText: "Extension 101" },
			{ tag: "no name", displayName: "", activeNumber: "+15550100", extension: "101",
				name: "Tovik7", callerVisible: true, extensionText: "Extension 101" },
			{ tag: "no number, no extension", displayName: "Ada", activeNumber: "", extension: "",
				name: "Ada", callerVisible: false, extensionText: "" },
			{ tag: "markup shown as typed", displayName: "<b>Ada</b>", activeNumber: "<i>1</i>", extension: "<u>7</u>",
				name: "<b>Ada</b>", callerVisible: true, extensionText: "Extension <u>7</u>" }
		]
	}
	function test_identity(data) {
		const identity = createTemporaryObject(identityComponent, testCase, {
			displayName: data.displayName, activeNumber: data.activeNumber, extension: data.extension })
		const name = findChild(identity, "tovik7AccountName")
		const caller = findChild(identity, "tovik7CallerId")
		const extension = findChild(identity, "tovik7Extension")
		compare(name.text, data.name)
		compare(caller.visible, data.callerVisible)
		compare(extension.text, data.extensionText)
		// The extension line stays even when empty.
		verify(extension.visible)
		for (const label of [name, caller, extension]) {
			compare(label.textFormat, Text.PlainText)
			compare(label.elide, Text.ElideRight)
		}
		if (data.callerVisible)
			compare(caller.Accessible.name, "Caller ID " + data.activeNumber)
	}

	function test_identityWithoutCallerTakesNoRoom() {
		const identity = createTemporaryObject(identityComponent, testCase, { displayName: "Ada", extension: "1" })
		waitForRendering(identity, TestProbe.waitLimit(5000))
		const name = findChild(identity, "tovik7AccountName")
		const extension = findChild(identity, "tovik7Extension")
		compare(extension.y, name.y + name.height + 2)
	}

	function test_brandSizes() {
		const brand = createTemporaryObject(brandComponent, testCase, { pixelSize: 24, markSize: 34 })
		waitForRendering(brand, TestProbe.waitLimit(5000))
		const mark = findChild(brand, "orvelleMark")
		const name = findChild(brand, "orvelleName")
		compare(mark.width, 34)
		compare(mark.height, 34)
		compare(name.font.pixelSize, 24)
		compare(name.x - (mark.x + mark.width), 6)
		compare(name.text, "Orvelle")
		compare(name.color, Qt.color("white"))
		verify(mark.Accessible.ignored)
		tryCompare(mark, "status", Image.Ready, TestProbe.waitLimit(5000))
	}
}
