import QtQuick
import Kestrova
import OrvelleTest

// The chats page with no conversation: "No conversation in history" on the left, the empty state
// with its "New conversation" button on the right.
Rectangle {
	id: scene

	width: 1200
	height: 760
	color: DefaultStyle.grey_0

	Component.onDestruction: {
		TestProbe.clearChats()
		TestProbe.setCoreStarted(false)
	}

	function prepare(test) {
		TestProbe.setCoreStarted(true)
		TestProbe.clearChats()
		loader.active = true
		return () => !!loader.item && !loader.item.chatListView.loading && loader.item.showDefaultItem
	}

	Loader {
		id: loader
		anchors.fill: parent
		active: false
		sourceComponent: ChatPage {}
	}
}
