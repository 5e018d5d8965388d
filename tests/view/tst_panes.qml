import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The gradient rectangle and the rounded pane.
TestCase {
	id: testCase
	name: "Panes"
	when: windowShown
	visible: true
	width: 400
	height: 300

	Component {
		id: gradientRectangle
		GradientRectangle {
			width: 200
			height: 100
		}
	}
	Component {
		id: pane
		RoundedPane {
			contentItem: Rectangle {
				implicitWidth: 50
				implicitHeight: 30
				color: "green"
			}
		}
	}
	Component {
		id: fillGradient
		Gradient {
			GradientStop { position: 0.0; color: "#0000ff" }
			GradientStop { position: 1.0; color: "#0000ff" }
		}
	}

	function fill(rectangle) {
		return rectangle.children[0].children[0]
	}

	function test_border_data() {
		return [
			{ tag: "default", width: undefined, inset: Utils.getSizeWithScreenRatio(1) },
			{ tag: "none", width: 0, inset: 0 },
			{ tag: "thick", width: 6, inset: 6 }
		]
	}

	function test_border(data) {
		const r = createTemporaryObject(gradientRectangle, testCase,
										data.width === undefined ? {} : { borderWidth: data.width })
		const inner = fill(r)
		compare([inner.x, inner.y, inner.width, inner.height],
				[data.inset, data.inset, r.width - 2 * data.inset, r.height - 2 * data.inset])
	}

	function test_paint() {
		const r = createTemporaryObject(gradientRectangle, testCase, { color: "#ff0000", borderWidth: 10 })
		waitForRendering(r, TestProbe.waitLimit(5000))
		let image = grabImage(r)
		verify(Qt.colorEqual(image.pixel(100, 50), "#ff0000"))
		// The border band shows the default gradient, white to grey_100.
		verify(Qt.colorEqual(image.pixel(1, 50), DefaultStyle.grey_0))
		verify(Qt.colorEqual(image.pixel(198, 50), DefaultStyle.grey_100))
		// A gradient wins over the colour.
		r.gradient = createTemporaryObject(fillGradient, testCase)
		waitForRendering(r, TestProbe.waitLimit(5000))
		image = grabImage(r)
		verify(Qt.colorEqual(image.pixel(100, 50), "#0000ff"), String(image.pixel(100, 50)))
	}

	function test_paneKeepsItsPaddingWithoutCard() {
		const p = createTemporaryObject(pane, testCase)
		const padding = Utils.getSizeWithScreenRatio(10)
		compare(p.padding, padding)
		compare(p.background.radius, Utils.getSizeWithScreenRatio(15))
		verify(Qt.colorEqual(p.background.color, DefaultStyle.grey_0))
		p.background.visible = false
		compare([p.implicitWidth, p.implicitHeight], [50 + 2 * padding, 30 + 2 * padding])
		compare([p.contentItem.x, p.contentItem.y], [padding, padding])
		p.backgroundColor = DefaultStyle.grey_100
		verify(Qt.colorEqual(p.background.color, DefaultStyle.grey_100))
	}
}
