import QtQuick
import QtTest
import OrvelleTest
import Kestrova

// The welcome page: Next walks the slides, Start and Skip finish the page, and the picture, the
// Skip button and the button's label follow the slide shown.
TestCase {
	id: testCase
	name: "WelcomePage"
	when: windowShown
	visible: true
	width: 1600
	height: 1100

	Component {
		id: pageComponent
		WelcomePage {
			width: 1512
			height: 1007
		}
	}

	SignalSpy {
		id: startSpy
		signalName: "startButtonPressed"
	}

	function cleanup() {
		startSpy.target = null
		startSpy.clear()
	}

	function child(parentItem, name) {
		const found = findChild(parentItem, name)
		verify(found, name)
		return found
	}
	function make() {
		const page = createTemporaryObject(pageComponent, testCase)
		verify(page)
		startSpy.target = page
		waitForRendering(page, TestProbe.waitLimit(5000))
		return page
	}
	// What the page shows for a slide: the picture, Skip and the button's label.
	function checkSlide(page, index) {
		const pictures = [AppIcons.welcomeKestrovaLogo, AppIcons.welcomeLock, AppIcons.welcomeOpenSource]
		compare(child(page, "carousel").currentIndex, index)
		compare(String(child(page, "slidePicture").source), pictures[index])
		compare(child(page, "skipButton").visible, index < 2)
		compare(child(page, "nextButton").text, index < 2 ? "Next" : "Start")
	}

	function test_nextWalksToStart() {
		const page = make()
		checkSlide(page, 0)
		const next = child(page, "nextButton")
		mouseClick(next)
		checkSlide(page, 1)
		mouseClick(next)
		checkSlide(page, 2)
		compare(startSpy.count, 0)
		mouseClick(next)
		compare(startSpy.count, 1)
		// Start leaves the last slide shown.
		checkSlide(page, 2)
	}

	function test_skip_data() {
		return [
			{ tag: "first slide", slide: 0 },
			{ tag: "second slide", slide: 1 }
		]
	}
	function test_skip(data) {
		const page = make()
		child(page, "carousel").goToSlide(data.slide)
		checkSlide(page, data.slide)
		mouseClick(child(page, "skipButton"))
		compare(startSpy.count, 1)
	}

	// Back from the last slide by a dot shows Skip and Next again.
	function test_backFromTheLastSlideByADot() {
		const page = make()
		const carousel = child(page, "carousel")
		mouseClick(child(carousel, "dot2"))
		checkSlide(page, 2)
		mouseClick(child(carousel, "dot0"))
		checkSlide(page, 0)
		// The dot of the slide shown changes nothing.
		mouseClick(child(carousel, "dot0"))
		checkSlide(page, 0)
		compare(startSpy.count, 0)
	}

	function test_slideTexts() {
		const page = make()
		// The first title is the product's name, not a catalogue text.
		compare(child(page, "slideTitle0").text, applicationName)
		compare(child(page, "slideTitle1").text, "Secured")
		compare(child(page, "slideTitle2").text, "All in one")
	}
}
