import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

TestCase {
	id: testCase
	name: "TextArea"
	when: windowShown
	visible: true
	width: 600
	height: 400

	Component {
		id: area
		TextArea {
			x: 20
			y: 20
			width: 400
			height: 100
			placeholderText: "Say something…"
		}
	}
	Component {
		id: richArea
		TextArea {
			x: 20
			y: 20
			width: 400
			height: 100
			color: "#aa0000"
			displayAsRichText: true
		}
	}

	Component {
		id: backedArea
		TextArea {
			x: 20
			y: 20
			width: 400
			height: 100
			color: "#000000"
			font.pixelSize: 48
			text: "MMMMMM"
			background: Rectangle {
				anchors.fill: parent
				color: "#ffffff"
			}
		}
	}

	function cleanup() {
		TestProbe.setCoreStarted(false)
		TestProbe.clearTelephony()
		TestProbe.clearOpenedUrls()
	}

	function rendering(a) {
		return findChild(a, "formattedText")
	}

	// A point of the rendering over its first link.
	function linkPoint(text) {
		const y = text.font.pixelSize / 2 + 1
		for (let x = 1; x < text.width; x += 2) {
			if (text.linkAt(x, y).length > 0)
				return { x: x + 2, y: y }
		}
		fail("no link in " + text.text)
	}

	function test_placeholder() {
		const a = createTemporaryObject(area, testCase)
		const placeholder = findChild(a, "placeholder")
		verify(placeholder.visible)
		compare(placeholder.text, "Say something…")
		compare(placeholder.x, Utils.getSizeWithScreenRatio(5))
		compare(placeholder.y + placeholder.height / 2, a.height / 2)
		verify(Qt.colorEqual(placeholder.color, a.color))
		compare(placeholder.font.pixelSize, Typography.p1.pixelSize)
		// Focus hides it while the area is still empty.
		a.forceActiveFocus()
		verify(!placeholder.visible)
		a.focus = false
		verify(placeholder.visible)
		a.text = "x"
		verify(!placeholder.visible)
		compare(a.leftPadding, Utils.getSizeWithScreenRatio(5))
		compare(a.bottomPadding, Utils.getSizeWithScreenRatio(5))
	}

	// An opaque background is drawn behind the typed text, never over it.
	function test_backgroundBehindTheText() {
		const a = createTemporaryObject(backedArea, testCase)
		waitForRendering(a, TestProbe.waitLimit(5000))
		const image = grabImage(a)
		let dark = 0
		let light = 0
		for (let x = 2; x < a.width - 2; x += 3) {
			for (let y = 2; y < a.height - 2; y += 3) {
				const pixel = image.pixel(x, y)
				if (pixel.r < 0.3)
					++dark
				else if (pixel.r > 0.9)
					++light
			}
		}
		verify(dark > 20, "the text shows: " + dark + " dark samples")
		verify(light > 20, "the background shows around it")
	}

	function test_noRenderingBeforeTheCoreHasStarted() {
		const a = createTemporaryObject(richArea, testCase, { text: "https://example.org" })
		compare(a.encodeTextObj, null)
		compare(a.richFormatText, "")
		verify(!rendering(a).visible)
	}

	function test_renderingFollowsEachEdit() {
		TestProbe.setCoreStarted(true)
		const a = createTemporaryObject(richArea, testCase, { text: "a & <b>" })
		// Completion hid the typed glyphs and kept their colour for the rendering.
		compare(a.color.a, 0)
		verify(Qt.colorEqual(a.textAreaColor, "#aa0000"))
		verify(Qt.colorEqual(rendering(a).color, "#aa0000"))
		tryVerify(() => a.richFormatText.length > 0, TestProbe.waitLimit(5000))
		verify(rendering(a).visible)
		verify(a.richFormatText.indexOf("&amp;") >= 0)
		verify(a.richFormatText.indexOf("&lt;") >= 0)
		const first = a.encodeTextObj
		a.insert(a.length, "c")
		verify(a.encodeTextObj !== first)
		compare(a.richFormatText, "")
		verify(!rendering(a).visible)
		tryVerify(() => a.richFormatText.indexOf("&gt;c") >= 0, TestProbe.waitLimit(5000))
		verify(rendering(a).visible)
	}

	function test_richDisplayTurnedOnLaterKeepsTheTypedText() {
		TestProbe.setCoreStarted(true)
		const a = createTemporaryObject(area, testCase, { text: "hello", color: "#0000aa" })
		a.displayAsRichText = true
		verify(Qt.colorEqual(a.color, "#0000aa"))
		tryVerify(() => rendering(a).visible, TestProbe.waitLimit(5000))
	}

	function test_links_data() {
		return [
			{ tag: "sips", text: "sips:bob@example.org", call: "sips:bob@example.org" },
			{ tag: "sip", text: "sip:carol@example.org", call: "sip:carol@example.org" },
			{ tag: "https", text: "https://example.org/page", opened: "https://example.org/page" },
			{ tag: "www", text: "www.example.org", opened: "http://www.example.org" }
		]
	}

	function test_links(data) {
		TestProbe.setCoreStarted(true)
		TestProbe.addRegisteredAccount("sip:me@example.org")
		TestProbe.clearOpenedUrls()
		const a = createTemporaryObject(richArea, testCase, { text: data.text })
		tryVerify(() => rendering(a).visible, TestProbe.waitLimit(5000))
		const at = linkPoint(rendering(a))
		mouseClick(rendering(a), at.x, at.y)
		if (data.call) {
			tryVerify(() => TestProbe.callees().indexOf(data.call) >= 0, TestProbe.waitLimit(5000))
			compare(TestProbe.openedUrls(), [])
		} else {
			compare(TestProbe.openedUrls(), [data.opened])
			compare(TestProbe.callees(), [])
		}
	}

	function test_hover() {
		const a = createTemporaryObject(area, testCase)
		const tracker = findChild(a, "mouseArea")
		compare(tracker.acceptedButtons, Qt.NoButton)
		mouseMove(a, 50, 50)
		tryVerify(() => a.hovered, TestProbe.waitLimit(5000))
		compare(tracker.cursorShape, Qt.IBeamCursor)
		mouseMove(testCase, 5, 5)
		tryVerify(() => !a.hovered, TestProbe.waitLimit(5000))
		compare(tracker.cursorShape, Qt.ArrowCursor)
		a.hoverEnabled = false
		verify(!tracker.enabled)
		mouseMove(a, 50, 50)
		wait(0)
		verify(!a.hovered)
		// Clicks reach the text edit through the tracker.
		mouseClick(a, 50, 50)
		verify(a.activeFocus)
	}

	function test_linkHoverTakesOver() {
		TestProbe.setCoreStarted(true)
		const a = createTemporaryObject(richArea, testCase, { text: "see https://example.org now" })
		tryVerify(() => rendering(a).visible, TestProbe.waitLimit(5000))
		const text = rendering(a)
		const at = linkPoint(text)
		mouseMove(text, at.x, at.y)
		tryVerify(() => text.hoveredLink.length > 0, TestProbe.waitLimit(5000))
		verify(a.hovered)
		// Off the link, inside the area: only the link counts now.
		mouseMove(text, 1, text.font.pixelSize / 2 + 1)
		tryVerify(() => text.hoveredLink.length === 0, TestProbe.waitLimit(5000))
		verify(!a.hovered)
	}
}
