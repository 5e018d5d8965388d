import QtQuick
import QtTest
import Kestrova
import OrvelleTest
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

TestCase {
	id: testCase
	name: "HelpPage"
	when: windowShown
	visible: true
	width: 1200
	height: 900

	Component {
		id: pageComponent
		HelpPage {
			width: 1200
			height: 900
		}
	}

	function init() {
		TestProbe.clearOpenedUrls()
	}

	function makePage(properties) {
		const page = createTemporaryObject(pageComponent, testCase, properties || {})
		waitForRendering(page, TestProbe.waitLimit(5000))
		return page
	}

	function openTroubleshooting(page) {
		mouseClick(findChild(page, "troubleshootingEntry"))
		tryCompare(page.rightPanelStackView, "busy", false, TestProbe.waitLimit(5000))
	}

	function test_texts() {
		const page = makePage()
		compare(findChild(page, "aboutHeading").text, "About Orvelle")
		compare(findChild(page, "privacyEntry").subTitle, "What information does Orvelle collect and use")
		compare(findChild(findChild(page, "licenceEntry"), "subTitle").text, "2024-2026 Orvelle")
		// The right panel shows its (empty) stack, not the empty-list placeholder.
		verify(!findChild(page, "defaultItem").visible)
		compare(page.rightPanelStackView.depth, 0)
	}

	// Clicking Troubleshooting again replaces the page: one debug page, titled and tied to the stack.
	function test_troubleshootingTwice() {
		const page = makePage()
		openTroubleshooting(page)
		openTroubleshooting(page)
		const stack = page.rightPanelStackView
		compare(stack.depth, 1)
		compare(stack.currentItem.titleText, "Troubleshooting")
		compare(stack.currentItem.container, stack)
	}

	// Each outside entry clears the right panel; only an address that exists goes to the desktop.
	function test_outsideEntries_data() {
		return [
			{ tag: "licence", entry: "licenceEntry", opened: ["https://www.gnu.org/licenses/gpl-3.0.html"] },
			{ tag: "privacy policy without an address", entry: "privacyEntry", opened: [] },
			{ tag: "translations without an address", entry: "translationEntry", opened: [] }
		]
	}

	function test_outsideEntries(data) {
		const page = makePage()
		openTroubleshooting(page)
		mouseClick(findChild(page, data.entry))
		compare(page.rightPanelStackView.depth, 0)
		compare(TestProbe.openedUrls(), data.opened)
	}

	function test_aboutPicture_data() {
		return [
			{ tag: "no address", url: "", shown: false, margin: 24 },
			{ tag: "picture", url: "qrc:/data/image/orvelle-mark.png", shown: true, margin: 41 },
			{ tag: "failed load", url: "file:///nonexistent/about.png", shown: false, margin: 24 }
		]
	}

	function test_aboutPicture(data) {
		const page = makePage({ aboutPictureUrl: data.url })
		const picture = findChild(page, "aboutPicture")
		if (data.url.length > 0)
			tryVerify(() => picture.status === Image.Ready || picture.status === Image.Error, TestProbe.waitLimit(5000))
		compare(picture.visible, data.shown)
		// The heading's distance from what is above it: the picture when shown, else the title row.
		const above = data.shown ? picture : findChild(page, "titleRow")
		const heading = findChild(page, "aboutHeading")
		tryVerify(() => Math.abs(heading.y - (above.y + above.height) - Utils.getSizeWithScreenRatio(5)
								 - Utils.getSizeWithScreenRatio(data.margin)) < 0.5, TestProbe.waitLimit(1000),
				  "heading " + data.margin + " below " + above.objectName)
	}

	function test_licenceSubtitle_data() {
		return [
			{ tag: "both empty", range: "", vendor: "", subtitle: "" },
			{ tag: "vendor only", range: "", vendor: "Orvelle", subtitle: "Orvelle" },
			{ tag: "range only", range: "2025", vendor: "", subtitle: "2025" }
		]
	}

	function test_licenceSubtitle(data) {
		const page = makePage({ copyrightRange: data.range, vendorName: data.vendor })
		const subtitle = findChild(findChild(page, "licenceEntry"), "subTitle")
		compare(subtitle.text, data.subtitle)
		compare(subtitle.visible, data.subtitle.length > 0)
	}

	function test_goBack() {
		const page = makePage()
		const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"goBack\" }", testCase)
		spy.target = page
		mouseClick(findChild(page, "backButton"))
		compare(spy.count, 1)
	}
}
