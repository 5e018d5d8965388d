import QtQuick
import QtTest
import OrvelleTest
import QtQuick.Layouts
import Kestrova
import "fakes"
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The contact header: row arrangement from the threshold width, column below it, the note box
// only for a note, the caller's banner items after the avatar.
TestCase {
	id: testCase
	name: "ContactLayout"
	when: windowShown
	visible: true
	width: 1000
	height: 800

	Component {
		id: friendComponent
		FakeFriend {}
	}
	Component {
		id: layoutComponent
		ContactLayout {
			height: 700
			bannerContent: [
				Text {
					objectName: "bannerName"
					text: "Alice Martin"
				}
			]
			secondLineContent: Rectangle {
				objectName: "secondLineItem"
				width: 50
				height: 20
			}
			content: Rectangle {
				objectName: "detail"
			}
		}
	}

	function makeLayout(width, note) {
		const contact = createTemporaryObject(friendComponent, testCase)
		contact.core.fullName = "Alice Martin"
		contact.core.presenceNote = note
		return createTemporaryObject(layoutComponent, testCase, { width: width, contact: contact })
	}

	function test_arrangement_data() {
		const threshold = Utils.getSizeWithScreenRatio(756)
		return [
			{ tag: "at the threshold: row", width: threshold, vertical: false },
			{ tag: "one pixel below: column", width: threshold - 1, vertical: true },
			{ tag: "wide: row", width: 980, vertical: false },
			{ tag: "narrow: column", width: 500, vertical: true }
		]
	}

	function test_arrangement(data) {
		const layout = makeLayout(data.width, "Back at 3 pm")
		compare(layout.useVerticalLayout, data.vertical)
		const grid = findChild(layout, "headerGrid")
		compare(grid.columns, data.vertical ? 1 : 3)
		compare(findChild(layout, "secondLine").visible, data.vertical)
		compare(findChild(layout, "columnPresenceNote").visible, data.vertical)
		compare(findChild(layout, "presenceNoteStrip").visible, !data.vertical)
		const banner = findChild(layout, "bannerColumn")
		const button = findChild(layout, "headerButton")
		waitForRendering(layout, TestProbe.waitLimit(5000))
		if (data.vertical)
			verify(button.mapToItem(layout, 0, 0).y > banner.mapToItem(layout, 0, 0).y + banner.height - 1)
		else
			verify(button.mapToItem(layout, 0, 0).x >= banner.mapToItem(layout, 0, 0).x + banner.width)
		compare(findChild(layout, "detailArea").Layout.topMargin, data.vertical ? 0 : Utils.getSizeWithScreenRatio(30))
	}

	function test_noNoteBox_data() {
		return [
			{ tag: "row", width: 980 },
			{ tag: "column", width: 500 }
		]
	}

	function test_noNoteBox(data) {
		const layout = makeLayout(data.width, "")
		verify(!findChild(layout, "columnPresenceNote").visible)
		verify(!findChild(layout, "presenceNoteStrip").visible)
		// Nor without a contact.
		layout.contact = null
		verify(!findChild(layout, "presenceNoteStrip").visible)
	}

	function test_noteText() {
		const layout = makeLayout(980, "Back at 3 pm")
		compare(findChild(findChild(layout, "rowPresenceNote"), "presenceNoteText").text, "Back at 3 pm")
	}

	// The avatar first, the caller's items after it.
	function test_bannerContent() {
		const layout = makeLayout(980, "")
		const avatar = findChild(layout, "avatar")
		const name = findChild(layout, "bannerName")
		verify(avatar)
		verify(name)
		compare(name.parent, avatar.parent)
		verify(name.mapToItem(layout, 0, 0).x > avatar.mapToItem(layout, 0, 0).x)
		compare(avatar.contact, layout.contact)
		compare(findChild(layout, "detail").parent, findChild(layout, "detailArea"))
	}
}
