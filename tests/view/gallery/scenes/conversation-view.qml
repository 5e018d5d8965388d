import QtQuick
import Kestrova
import OrvelleTest
import "../../fakes"

// A SIP conversation in its view (no page places it yet): the header with the search bar open,
// the history with bubbles and a participant notice, the bar replying to Alice with a picture and
// a document, and a three-line text in the composer.
Rectangle {
	width: 1100
	height: 800
	color: DefaultStyle.grey_0

	// The rooms go with the scene (later scenes search contacts and must not meet them), and the
	// core is left as the gallery had it.
	Component.onDestruction: {
		TestProbe.clearChats()
		TestProbe.setCoreStarted(false)
	}

	function prepare(test) {
		// Attachments are prepared by the core, which the gallery has to start.
		TestProbe.setCoreStarted(true)
		const peer = "sip:alice@example.org"
		const chat = TestProbe.chatWith(peer)
		TestProbe.scriptHistory(peer, "Notes from the workshop, part", 4, 2, 6)
		TestProbe.sendOwnMessage(peer, { text: "Thanks Alice, I read them all." })
		const question = TestProbe.peerSends(peer, "Could you send the two photos of the whiteboard?")
		view.chat = chat
		room.open(peer)
		// Local paths, as the composer hands them over (a file URL names no file for the list).
		const files = [TestProbe.writeMediaFile("gallery-view/whiteboard.png", "png", ""),
			TestProbe.writeMediaFile("gallery-view/minutes.pdf", "bytes", "%PDF-1.4\n")]
		let replied = false
		return () => {
			if (room.history.count < 5 || view.messagesLoading)
				return false
			if (!replied) {
				replied = true
				test.findChild(view, "chatMessagesListView").replyToMessageRequested(room.message(0))
				view.contents.addFiles(files)
				view.showSearchBar(true)
				test.findChild(view, "chatMessagesSearchBar").textField.text = "photos"
				test.findChild(view, "messageSender").text = "Here they are:\nthe left board\nand the right one"
			}
			return view.contents.count === 2
		}
	}

	ChatRoomFixture {
		id: room
	}
	SelectedChatView {
		id: view
		anchors.fill: parent
	}
}
