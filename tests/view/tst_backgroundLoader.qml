import QtQuick
import QtTest
import Kestrova
import OrvelleTest

// The loader that makes pages and forms in the background: let go at any moment of a making, the
// program goes on and what it made goes whole. Regression: a form of combo boxes let go half made
// (its page left, or gone, while the form was on its way) crashed the program, as Qt 6.4 deleted
// the form part by part and a combo box then read a part already deleted.
TestCase {
	id: testCase
	name: "BackgroundLoader"
	when: windowShown
	visible: true
	width: 800
	height: 600

	// Combo boxes completed so far.
	property int made: 0

	// A combo box of the program, counted once complete.
	component Choice: ComboBox {
		model: ["a", "b"]
		Component.onCompleted: ++testCase.made
	}
	// Enough combo boxes that a frame does not make them all.
	Component {
		id: form
		Flow {
			width: 800
			Choice {}
			Choice {}
			Choice {}
			Choice {}
			Choice {}
			Choice {}
			Choice {}
			Choice {}
			Choice {}
			Choice {}
			Choice {}
			Choice {}
			Choice {}
			Choice {}
			Choice {}
			Choice {}
			Choice {}
			Choice {}
			Choice {}
			Choice {}
		}
	}
	// The loader inside a page, as the pages hold theirs.
	Component {
		id: page
		Item {
			property alias loader: loader
			width: 800
			height: 600
			BackgroundLoader {
				id: loader
				anchors.fill: parent
				sourceComponent: form
			}
		}
	}
	// The loader as the whole of what goes, as a stack or a list holds theirs.
	Component {
		id: bare
		BackgroundLoader {
			width: 800
			height: 600
			sourceComponent: form
		}
	}

	function init() {
		made = 0
	}

	function test_madeWhole() {
		const loader = createTemporaryObject(page, testCase).loader
		tryCompare(loader, "status", Loader.Ready, TestProbe.waitLimit(5000))
		compare(made, 20)
		verify(loader.item.visible && loader.item.height > 0)
	}

	function test_letGoWhileMaking_data() {
		return [
			{ tag: "its page goes", component: page, letGo: holder => holder.destroy() },
			{ tag: "it goes", component: bare, letGo: holder => holder.destroy() },
			{ tag: "no longer wanted", component: page, letGo: holder => holder.loader.wanted = false }
		]
	}

	// Let go after each number of frames of its making, from the first on.
	function test_letGoWhileMaking(data) {
		let underWay = 0
		for (let frames = 1; frames <= 10; ++frames) {
			made = 0
			const holder = createTemporaryObject(data.component, testCase)
			const loader = holder.loader || holder
			for (let frame = 0; frame < frames && loader.status !== Loader.Ready; ++frame)
				wait(0)
			if (loader.status === Loader.Loading)
				++underWay
			data.letGo(holder)
			if (loader.wanted === false)
				tryCompare(loader, "status", Loader.Null, TestProbe.waitLimit(5000))
			wait(0)
			// Nothing was left half made.
			compare(made, 20, "after " + frames + " frames")
		}
		verify(underWay > 0, "never let go while it was making")
	}
}
