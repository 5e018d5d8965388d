import QtQuick
import QtTest
import OrvelleTest
import Kestrova

// The security mode page: the card checked last is what Continue reports.
TestCase {
	id: testCase
	name: "SecurityModePage"
	when: windowShown
	visible: true
	width: 1600
	height: 1100

	Component {
		id: pageComponent
		SecurityModePage {
			width: 1512
			height: 1007
		}
	}

	SignalSpy {
		id: selectedSpy
		signalName: "modeSelected"
	}

	function child(parentItem, name) {
		const found = findChild(parentItem, name)
		verify(found, name)
		return found
	}

	function test_continueReportsTheLastCheckedCard_data() {
		return [
			{ tag: "untouched", clicks: [], expected: 0 },
			{ tag: "interoperable", clicks: [1], expected: 1 },
			{ tag: "interoperable, then encryption again", clicks: [1, 0], expected: 0 },
			{ tag: "the checked card clicked", clicks: [0], expected: 0 },
			{ tag: "interoperable clicked twice", clicks: [1, 1], expected: 1 }
		]
	}
	function test_continueReportsTheLastCheckedCard(data) {
		const page = createTemporaryObject(pageComponent, testCase)
		waitForRendering(page, TestProbe.waitLimit(5000))
		const cards = [child(page, "securityMode0"), child(page, "securityMode1")]
		compare(cards.map(card => card.checked), [true, false])
		compare(cards[0].title, "End to end encryption")
		compare(cards[1].title, "Interoperable")
		for (const index of data.clicks)
			mouseClick(cards[index])
		compare(cards.map(card => card.checked), [data.expected === 0, data.expected === 1])

		selectedSpy.target = page
		selectedSpy.clear()
		const button = child(page, "continueButton")
		mouseClick(button)
		// Continue can be pressed again; each press reports the choice of that moment.
		mouseClick(button)
		compare(selectedSpy.count, 2)
		compare(selectedSpy.signalArguments[0][0], data.expected)
		compare(selectedSpy.signalArguments[1][0], data.expected)
		selectedSpy.target = null
	}
}
