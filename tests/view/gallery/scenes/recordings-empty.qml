import QtQuick
import Kestrova
import OrvelleTest

// The recordings page over an empty saved-calls folder: no search field, the illustration and
// "No record"; the right side white.
Rectangle {
	function prepare(test) {
		TestProbe.useSavedCallsFolder()
		loader.active = true
		return () => loader.item && !loader.item.recordList.loading && loader.item.recordList.count === 0
	}

	width: 1200
	height: 700
	color: DefaultStyle.grey_0

	Loader {
		id: loader
		anchors.fill: parent
		active: false
		sourceComponent: RecordPage {}
	}
}
