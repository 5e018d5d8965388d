import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import "../view/fakes"
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The frame of the sign-in pages: margins that follow the main window, its two slots, the bottom
// strip and the about dialog.
TestCase {
	id: testCase
	name: "LoginLayout"
	when: windowShown
	visible: true
	width: 1600
	height: 1100

	// The main window whose size the sign-in frame reads.
	FakeMainWindow {
		id: mainWindow
	}

	Component {
		id: emptyLayout
		LoginLayout {
			width: mainWindow.width
			height: mainWindow.height
		}
	}
	Component {
		id: filledLayout
		LoginLayout {
			width: mainWindow.width
			height: mainWindow.height
			titleContent: Rectangle {
				objectName: "heading"
				implicitWidth: 200
				implicitHeight: 40
			}
			centerContent: [
				Rectangle {
					objectName: "body"
					anchors.fill: parent
				},
				Item {
					objectName: "aside"
				}
			]
		}
	}

	function cleanup() {
		mainWindow.width = DefaultStyle.defaultWidth
		mainWindow.height = DefaultStyle.defaultHeight
	}

	function child(parentItem, name) {
		const found = findChild(parentItem, name)
		verify(found, name)
		return found
	}

	// The four margins as laid out: top and right of the top bar, top of the title row and of
	// the centre area.
	function margins(layout) {
		const topBar = child(layout, "topBar")
		const title = child(layout, "titleLayout")
		const centre = child(layout, "centerLayout")
		return {
			top: topBar.y,
			right: layout.width - topBar.x - topBar.width,
			title: title.y - topBar.y - topBar.height,
			centre: centre.y - title.y - title.height
		}
	}

	function test_margins_data() {
		const S = Utils.getSizeWithScreenRatio
		return [
			{ tag: "minimum size", width: S(1020), height: S(700), expected: [S(5), S(5), S(10), S(15)] },
			{ tag: "reference size", width: 1512, height: 1007, expected: [S(25), S(42), S(40), S(70)] },
			{ tag: "larger than the reference", width: 1900, height: 1300, above: [S(25), S(42), S(40), S(70)] },
			// Halfway between minimum and reference, the linear part: above the floors, below the bases.
			{ tag: "between", width: Math.round((S(1020) + 1512) / 2), height: Math.round((S(700) + 1007) / 2),
				above: [S(5), S(5), S(10), S(15)], below: [S(25), S(42), S(40), S(70)] }
		]
	}
	// Made at the reference size, then resized: the margins follow the window.
	function test_margins(data) {
		const layout = createTemporaryObject(emptyLayout, testCase)
		mainWindow.width = data.width
		mainWindow.height = data.height
		waitForRendering(layout, TestProbe.waitLimit(5000))
		const found = margins(layout)
		const values = [found.top, found.right, found.title, found.centre]
		if (data.expected)
			compare(values, data.expected)
		for (let i = 0; data.above && i < 4; ++i)
			verify(values[i] > data.above[i], i + ": " + values[i] + " ≤ " + data.above[i])
		for (let i = 0; data.below && i < 4; ++i)
			verify(values[i] < data.below[i], i + ": " + values[i] + " ≥ " + data.below[i])
		// The strip keeps its height and spans the page at every size.
		const strip = child(layout, "bottomMountains")
		verify(strip.visible)
		compare(strip.height, Utils.getSizeWithScreenRatio(108))
		compare(strip.width, layout.width)
		compare(strip.y + strip.height, layout.height)
	}

	function test_slots() {
		const layout = createTemporaryObject(filledLayout, testCase)
		waitForRendering(layout, TestProbe.waitLimit(5000))
		const title = child(layout, "titleLayout")
		const centre = child(layout, "centerLayout")
		compare(child(layout, "heading").parent, title)
		compare(child(layout, "body").parent, centre)
		compare(child(layout, "aside").parent, centre)
		compare(title.height, 40)
		// The centre item places itself against the centre area, which fills down to the strip.
		compare(child(layout, "body").height, centre.height)
		compare(centre.y + centre.height, child(layout, "bottomMountains").y)

		// Nothing in the title row: zero height, the centre area right below its own margins.
		const empty = createTemporaryObject(emptyLayout, testCase)
		waitForRendering(empty, TestProbe.waitLimit(5000))
		compare(child(empty, "titleLayout").height, 0)
		compare(child(empty, "titleLayout").children.length, 0)
		compare(child(empty, "centerLayout").children.length, 0)
	}

	SignalSpy {
		id: contentSpy
		signalName: "contentClicked"
	}

	function test_aboutDialog_data() {
		return [
			{ tag: "privacy", line: "aboutPrivacy", title: "Privacy Policy", text: "Visit our privacy policy", clickable: true },
			{ tag: "version", line: "aboutVersion", title: "Version", text: Qt.application.version, clickable: false },
			{ tag: "licence", line: "aboutLicence", title: "Licence", text: applicationLicence, clickable: false },
			{ tag: "copyright", line: "aboutCopyright", title: "Copyright", text: "Orvelle", clickable: false }
		]
	}
	function test_aboutDialog(data) {
		const layout = createTemporaryObject(emptyLayout, testCase)
		const about = child(layout, "aboutButton")
		compare(about.text, "About Orvelle")
		const dialog = child(layout, "aboutPopup")
		verify(!dialog.visible)
		mouseClick(about)
		tryCompare(dialog, "opened", true, TestProbe.waitLimit(5000))
		compare(dialog.title, "About Orvelle")
		// The dialog's own two buttons give way to Close.
		verify(!child(dialog.contentItem, "firstButton").visible)
		verify(!child(dialog.contentItem, "secondButton").visible)

		const line = child(dialog.contentItem, data.line)
		verify(line.title === data.title && line.text === data.text, line.title + " / " + line.text)
		contentSpy.target = line
		contentSpy.clear()
		const content = child(line, "content")
		waitForRendering(content, TestProbe.waitLimit(5000))
		mouseClick(content)
		compare(contentSpy.count, data.clickable ? 1 : 0)
		// The empty privacy address opens nothing and the dialog stays.
		verify(dialog.opened)

		mouseClick(child(dialog.contentItem, "aboutCloseButton"))
		tryCompare(dialog, "visible", false, TestProbe.waitLimit(5000))
		contentSpy.target = null
	}

	function test_aboutClosesWithEscape() {
		const layout = createTemporaryObject(emptyLayout, testCase)
		const dialog = child(layout, "aboutPopup")
		mouseClick(child(layout, "aboutButton"))
		tryCompare(dialog, "opened", true, TestProbe.waitLimit(5000))
		keyClick(Qt.Key_Escape)
		tryCompare(dialog, "visible", false, TestProbe.waitLimit(5000))
	}
}
