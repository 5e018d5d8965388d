import QtQuick
import Kestrova
import OrvelleTest

// The chats page's new-conversation form: back arrow and title, the contact search, the
// "New group" button (the account has a conference factory) and the contact list.
Rectangle {
	width: 1200
	height: 760
	color: DefaultStyle.grey_0

	Component.onDestruction: {
		TestProbe.clearContacts()
		TestProbe.clearTelephony()
		TestProbe.setCoreStarted(false)
	}

	function prepare(test) {
		TestProbe.setCoreStarted(true)
		TestProbe.addRegisteredAccount("sip:me@example.org")
		TestProbe.addContacts([{ name: "Dana Scully", address: "sip:dana@example.org" }])
		loader.active = true
		let opened = false
		return () => {
			const page = loader.item
			if (!page || page.chatListView.loading || !page.account || !page.account.core)
				return false
			if (!opened) {
				opened = true
				page.account.core.conferenceFactoryAddress = "sip:factory@conference.example.org"
				page.goToNewChat()
				return false
			}
			return page.listStackView.currentItem.newChatForm.contactList.count > 0
		}
	}

	Loader {
		id: loader
		anchors.fill: parent
		active: false
		sourceComponent: ChatPage {}
	}
}
