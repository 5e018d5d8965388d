import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

TestCase {
	id: testCase
	name: "Carousel"
	when: windowShown
	visible: true
	width: 600
	height: 400

	// Slides given one by one.
	Component {
		id: listed
		Carousel {
			width: 300
			itemsCount: 3
			itemsList: [
				Rectangle { implicitWidth: 300; implicitHeight: 120; color: "red" },
				Rectangle { implicitWidth: 300; implicitHeight: 120; color: "green" },
				Rectangle { implicitWidth: 300; implicitHeight: 120; color: "blue" }
			]
		}
	}
	// Slides made by a Repeater, as the welcome page gives them.
	Component {
		id: repeated
		Carousel {
			width: 300
			itemsCount: 3
			itemsList: Repeater {
				model: 3
				Rectangle {
					required property int index
					objectName: "slide" + index
					implicitWidth: 300
					implicitHeight: 80
				}
			}
		}
	}

	function dot(carousel, index) {
		return findChild(carousel, "dot" + index)
	}

	function pillCentre(carousel) {
		const pill = findChild(carousel, "pill")
		return pill.x + pill.width / 2
	}

	function dotCentre(carousel, index) {
		const d = dot(carousel, index)
		return d.x + d.width / 2
	}

	function settle(carousel) {
		tryCompare(findChild(carousel, "slideTransition"), "running", false, TestProbe.waitLimit(5000))
	}

	function test_creation_data() {
		return [
			{ tag: "listed slides", component: listed, slideHeight: 120 },
			{ tag: "repeated slides", component: repeated, slideHeight: 80 }
		]
	}

	function test_creation(data) {
		const carousel = createTemporaryObject(data.component, testCase)
		waitForRendering(carousel, TestProbe.waitLimit(5000))
		const slides = carousel.slides()
		compare(slides.length, 3)
		compare(slides.map(s => s.visible), [true, false, false])
		compare(carousel.currentIndex, 0)
		compare(carousel.currentItem, dot(carousel, 0))
		verify(!dot(carousel, 3))
		// The first slide is shown without a transition.
		verify(!findChild(carousel, "slideTransition").running)
		compare(slides[0].opacity, 1)
		// Dots do not add to the height: the stack plus the spacing.
		compare(carousel.spacing, Utils.getSizeWithScreenRatio(61))
		compare(carousel.implicitHeight, data.slideHeight + carousel.spacing)
		// Dots 7.5 apart, the pill centred on the first one, overhanging it on both sides.
		compare(dot(carousel, 1).x - dot(carousel, 0).x - dot(carousel, 0).width, Utils.getSizeWithScreenRatio(7.5))
		tryPill(carousel, 0)
	}

	function tryPill(carousel, index) {
		tryVerify(() => Math.abs(pillCentre(carousel) - dotCentre(carousel, index)) < 0.01, TestProbe.waitLimit(1000),
				  "pill centred on dot " + index)
	}

	// The slide that becomes current comes in from the side of its index, whatever the distance.
	function test_jump_data() {
		return [
			{ tag: "forward by one", from: 0, to: 1, side: 1 },
			{ tag: "forward by two", from: 0, to: 2, side: 1 },
			{ tag: "backward by two", from: 2, to: 0, side: -1 },
			{ tag: "backward by one", from: 2, to: 1, side: -1 },
			{ tag: "same slide", from: 1, to: 1, side: 0 }
		]
	}

	function test_jump(data) {
		const carousel = createTemporaryObject(listed, testCase)
		waitForRendering(carousel, TestProbe.waitLimit(5000))
		carousel.goToSlide(data.from)
		settle(carousel)
		tryPill(carousel, data.from)
		const pill = findChild(carousel, "pill")
		const pillX = pill.x
		const slides = carousel.slides()
		const shift = findChild(carousel, "slideShift")

		carousel.goToSlide(data.to)
		compare(carousel.currentIndex, data.to)
		compare(slides.map(s => s.visible), [0, 1, 2].map(i => i === data.to))
		const transition = findChild(carousel, "slideTransition")
		if (data.side === 0) {
			verify(!transition.running)
			compare(slides[data.to].opacity, 1)
			compare(shift.x, 0)
			compare(pill.x, pillX)
			return
		}
		verify(transition.running)
		verify(slides[data.to].transform.length > 0)
		fuzzyCompare(shift.x, data.side * slides[data.to].width / 3, 0.01)
		verify(slides[data.to].opacity < 0.01)
		settle(carousel)
		compare(shift.x, 0)
		compare(slides[data.to].opacity, 1)
		tryPill(carousel, data.to)
	}

	function test_dotClick() {
		const carousel = createTemporaryObject(repeated, testCase)
		waitForRendering(carousel, TestProbe.waitLimit(5000))
		mouseClick(dot(carousel, 2))
		compare(carousel.currentIndex, 2)
		compare(carousel.currentItem, dot(carousel, 2))
		verify(findChild(carousel, "slide2").visible)
		verify(findChild(carousel, "slideTransition").running)
		tryPill(carousel, 2)
	}

	// A jump during a transition restarts it on the new slide; the one coming in is hidden.
	function test_jumpDuringTransition() {
		const carousel = createTemporaryObject(listed, testCase)
		waitForRendering(carousel, TestProbe.waitLimit(5000))
		const slides = carousel.slides()
		carousel.goToSlide(2)
		wait(50)
		carousel.goToSlide(1)
		const transition = findChild(carousel, "slideTransition")
		verify(transition.running)
		verify(!slides[2].visible)
		verify(slides[1].visible)
		// From 2 to 1 is backwards, even though the first jump went forwards.
		fuzzyCompare(findChild(carousel, "slideShift").x, -slides[1].width / 3, 0.01)
		settle(carousel)
		compare(slides[1].opacity, 1)
	}

	// Writing currentIndex is a reading aid only: the slide stays.
	function test_writingCurrentIndexKeepsSlide() {
		const carousel = createTemporaryObject(listed, testCase)
		waitForRendering(carousel, TestProbe.waitLimit(5000))
		carousel.currentIndex = 2
		compare(carousel.slides().map(s => s.visible), [true, false, false])
		verify(!findChild(carousel, "slideTransition").running)
	}
}
