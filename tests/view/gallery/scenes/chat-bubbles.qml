import QtQuick
import Kestrova
import OrvelleTest
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "../../fakes"

// Message bubbles of SIP conversations over real messages of the runner's core (no page shows
// them yet). Left: a received message, an own edited and read one, a reply with its quote, a
// forwarded message, a received one with two 👍 and an emoji-only message. Right: four files in
// a 2×2 grid, a voice message and a picture.
Rectangle {
	id: scene
	width: 1400
	height: 900
	color: DefaultStyle.grey_0

	// The rooms go with the scene: later scenes search contacts and must not meet them.
	Component.onDestruction: TestProbe.clearChats()

	function prepare(test) {
		const talk = "sip:alice@example.org"
		const media = "sip:bob@example.org"
		// The rooms first, so that the peers' messages arrive in them.
		TestProbe.chatWith(talk)
		TestProbe.chatWith(media)
		const hello = TestProbe.peerSends(talk, "Hi! Did you get the slides for tomorrow?")
		const typo = TestProbe.sendOwnMessage(talk, { text: "Yes, thanks. I fixed a tpyo" })
		TestProbe.sendOwnMessage(talk, { text: "Yes, thanks. I fixed a typo", replaces: typo })
		TestProbe.sendOwnMessage(talk, { text: "Here they are, page 4 is new", replyTo: hello })
		TestProbe.sendOwnMessage(talk, { forward: hello })
		const great = TestProbe.peerSends(talk, "Great, see you there")
		TestProbe.peerReacts(talk, great, "👍")
		TestProbe.ownReacts(great, "👍")
		TestProbe.sendOwnMessage(talk, { text: "🎉👍" })

		const pictures = ["plan.png", "room.png", "team.png", "board.png"].map((name, i) =>
			Utils.getSystemPathFromUri(TestProbe.writePicture("gallery-chat/" + name,
				["#4053C8", "#DBB820", "#DD5F5F", "#4AA8A4"][i], 120, 90)))
		TestProbe.sendOwnMessage(media, { text: "The four boards", files: pictures })
		TestProbe.sendOwnMessage(media, { voice: TestProbe.writeWav("gallery-chat/voice.wav", 12000), voiceMs: 12000 })
		TestProbe.peerSends(media, "And the room:")
		TestProbe.sendOwnMessage(media, {
			files: [Utils.getSystemPathFromUri(TestProbe.writePicture("gallery-chat/photo.png", "#6C7BD9", 320, 200))]
		})
		test.wait(300)
		left.open(talk)
		right.open(media)
		// Pictures come from a thread of the thumbnail provider: give them a moment.
		const start = Date.now()
		return () => left.history.count >= 5 && right.history.count >= 4 && Date.now() - start > 1500
	}

	ChatRoomFixture {
		id: left
	}
	ChatRoomFixture {
		id: right
	}

	Component {
		id: bubbleDelegate
		ChatMessage {
			readonly property var message: modelData && modelData.core ? modelData.core.chatMessageGui : null
			width: ListView.view.width
			maxWidth: Math.round(ListView.view.width * 3 / 4)
			chatMessage: message
			isFirstMessage: true
			backgroundColor: isRemoteMessage ? DefaultStyle.main2_100 : DefaultStyle.main1_100
		}
	}
	Row {
		anchors.fill: parent
		anchors.margins: 20
		spacing: 40
		ListView {
			width: 640
			height: parent.height
			verticalLayoutDirection: ListView.BottomToTop
			spacing: 10
			model: left.history
			delegate: bubbleDelegate
		}
		ListView {
			width: 640
			height: parent.height
			verticalLayoutDirection: ListView.BottomToTop
			spacing: 10
			model: right.history
			delegate: bubbleDelegate
		}
	}
}
