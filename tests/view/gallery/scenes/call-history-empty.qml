import QtQuick
import Kestrova
import OrvelleTest

// The Calls tab with an empty history: "No call in history" under the title row on the left and
// the "Empty call history" view with its "New call" button on the right.
Rectangle {
	id: scene

	function prepare(test) {
		TestProbe.setCoreStarted(true)
		TestProbe.addRegisteredAccount("sip:me@example.org")
		loader.active = true
		const start = Date.now()
		return () => !!loader.item && !loader.item.listStackView.currentItem.listView.loading && Date.now() - start > 800
	}

	Component.onDestruction: {
		TestProbe.clearTelephony()
		TestProbe.setCoreStarted(false)
	}

	width: 1200
	height: 800
	color: DefaultStyle.grey_0

	Loader {
		id: loader
		anchors.fill: parent
		active: false
		sourceComponent: CallPage {}
	}
}
