import QtQuick
import QtTest
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The linear and the round progress bars.
TestCase {
	id: testCase
	name: "ProgressBars"
	when: windowShown
	visible: true
	width: 400
	height: 200

	Component {
		id: progressBar
		ProgressBar {
			width: 200
			height: 28
		}
	}
	Component {
		id: roundBar
		RoundProgressBar {}
	}
	// The label's metrics as the bar measures them.
	TextMetrics {
		id: metrics
		font.pixelSize: Utils.getSizeWithScreenRatio(10)
		font.weight: Utils.getSizeWithScreenRatio(700)
	}

	function label(bar) {
		return findChild(bar, "innerText")
	}

	function test_label_data() {
		return [
			{ tag: "empty", value: 0, text: "0%", centred: true },
			{ tag: "eighth", value: 0.125, text: "13%", centred: true },
			{ tag: "half", value: 0.5, text: "50%", centred: false },
			{ tag: "full", value: 1, text: "100%", centred: false }
		]
	}

	function test_label(data) {
		const bar = createTemporaryObject(progressBar, testCase, { value: data.value, width: 100 })
		const text = label(bar)
		compare(text.text, data.text)
		compare(bar.centeredText, data.centred)
		verify(Qt.colorEqual(text.color, data.centred ? DefaultStyle.info_500_main : DefaultStyle.grey_0))
		compare(bar.barWidth, data.value * bar.width)
		// Regression: the full bar, as wide as the control, ran past the track's end by the padding.
		compare(findChild(bar, "bar").width, Math.min(bar.barWidth, bar.contentItem.width))
		// Centred over the track, or inside the bar.
		const area = data.centred ? bar.contentItem : findChild(bar, "bar")
		compare(text.width, area.width)
		compare(text.x + text.width / 2, area.width / 2)
	}

	function test_labelAsWideAsTheBarIsCentred() {
		const bar = createTemporaryObject(progressBar, testCase, { value: 0.5 })
		metrics.text = bar.innerText
		bar.barWidth = metrics.width
		verify(bar.centeredText)
		bar.barWidth = metrics.width + 0.5
		verify(!bar.centeredText)
		// Hiding the label does not change the measurement.
		bar.innerTextVisible = false
		verify(!label(bar).visible)
		bar.barWidth = metrics.width
		verify(bar.centeredText)
	}

	function test_scaledLook() {
		const bar = createTemporaryObject(progressBar, testCase)
		compare(bar.padding, Utils.getSizeWithScreenRatio(3))
		compare(bar.background.radius, Utils.getSizeWithScreenRatio(50))
		compare(findChild(bar, "bar").radius, Utils.getSizeWithScreenRatio(50))
		compare(label(bar).font.pixelSize, Utils.getSizeWithScreenRatio(10))
		compare(label(bar).font.weight, Utils.getSizeWithScreenRatio(700))
		// The track covers the padding, the content does not.
		compare([bar.background.width, bar.background.height], [bar.width, bar.height])
		compare(bar.contentItem.x, bar.padding)
	}

	// The round bar's paths, which are not items.
	function path(bar, name) {
		const shape = findChild(bar, "shape")
		for (let i = 0; i < shape.data.length; ++i) {
			if (shape.data[i].objectName === name)
				return shape.data[i]
		}
		return null
	}

	function test_roundGeometry_data() {
		return [
			{ tag: "default", width: 35, height: 35, radius: 11, centre: [13, 13] },
			{ tag: "wide", width: 61, height: 35, radius: 11, centre: [26, 13] },
			{ tag: "tall", width: 35, height: 80, radius: 11, centre: [13, 35] }
		]
	}

	function test_roundGeometry(data) {
		const bar = createTemporaryObject(roundBar, testCase, { width: data.width, height: data.height })
		const shape = findChild(bar, "shape")
		compare(shape.progressionRadius, data.radius)
		compare([shape.centerX, shape.centerY], data.centre)
		const ring = path(bar, "pathDial")
		compare(ring.sweepAngle, 360)
		compare(ring.strokeWidth, Utils.getSizeWithScreenRatio(3))
		verify(Qt.colorEqual(ring.strokeColor, DefaultStyle.main1_100))
	}

	function test_roundSweep_data() {
		return [
			{ tag: "empty", to: 100, value: 0, sweep: 0, text: "0%" },
			{ tag: "quarter", to: 100, value: 25, sweep: 90, text: "25%" },
			{ tag: "full", to: 100, value: 100, sweep: 360, text: "100%" },
			{ tag: "larger range", to: 200, value: 50, sweep: 90, text: "50%" },
			{ tag: "decimals", to: 100, value: 42.5, sweep: 153, text: "42.5%" }
		]
	}

	function test_roundSweep(data) {
		const bar = createTemporaryObject(roundBar, testCase, { to: data.to, value: data.value })
		const arc = path(bar, "pathProgress")
		fuzzyCompare(arc.sweepAngle, data.sweep, 1e-9)
		verify(Qt.colorEqual(arc.strokeColor, DefaultStyle.main1_500_main))
		compare(findChild(bar, "label").text, data.text)
	}

	function test_roundDefaults() {
		const bar = createTemporaryObject(roundBar, testCase)
		compare([bar.width, bar.height], [35, 35])
		compare(bar.to, 100)
		compare(bar.value, 0)
		compare(findChild(bar, "label").font.pixelSize, Typography.p4.pixelSize)
		compare(findChild(bar, "label").font.weight, Typography.p2.weight)
	}

	// The label's glyphs, measured in its own font.
	TextMetrics {
		id: roundMetrics
	}
	function inkDiagonal(label) {
		roundMetrics.font = label.font
		roundMetrics.text = label.text
		return Math.hypot(roundMetrics.tightBoundingRect.width, roundMetrics.tightBoundingRect.height)
	}

	// Regressions: "100%" ran over the ring on both sides at the default size, and "25%", as wide
	// as the hole, touched the ring with its corners.
	function test_roundLabelStaysInsideTheRing_data() {
		return [
			{ tag: "25%", value: 25, size: 35 },
			{ tag: "100%", value: 100, size: 35 },
			{ tag: "60% at 70", value: 60, size: 70 },
			{ tag: "100% at 105", value: 100, size: 105 }
		]
	}
	function test_roundLabelStaysInsideTheRing(data) {
		const bar = createTemporaryObject(roundBar, testCase, { value: data.value, width: data.size, height: data.size })
		const label = findChild(bar, "label")
		const hole = 2 * findChild(bar, "shape").progressionRadius - Utils.getSizeWithScreenRatio(3)
		compare(label.width, hole)
		compare(label.text, data.value + "%")
		verify(inkDiagonal(label) <= hole, inkDiagonal(label) + " > " + hole)
	}

	// The text is drawn to the ring's scale: the same value reads larger in a larger ring.
	function test_roundLabelGrowsWithTheRing() {
		const small = findChild(createTemporaryObject(roundBar, testCase, { value: 60 }), "label")
		const large = findChild(createTemporaryObject(roundBar, testCase, { value: 60, width: 70, height: 70 }), "label")
		verify(large.font.pixelSize >= 2 * small.font.pixelSize - 1, small.font.pixelSize + " then " + large.font.pixelSize)
	}
}
