import QtQuick
import Kestrova
import OrvelleTest
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The shared medias of a conversation: five pictures in square cells, four on the first row
// and one on the second.
Rectangle {
	width: 420
	height: 480
	color: DefaultStyle.grey_0

	Component.onDestruction: {
		TestProbe.clearChats()
		TestProbe.setCoreStarted(false)
	}

	function prepare(test) {
		TestProbe.setCoreStarted(true)
		const peer = "sip:alice@example.org"
		const chat = TestProbe.chatWith(peer)
		const pictures = ["one", "two", "three", "four", "five"].map((name, i) =>
			Utils.getSystemPathFromUri(TestProbe.writePicture("gallery-shared/" + name + ".png",
				["#4053C8", "#DBB820", "#DD5F5F", "#4AA8A4", "#6C7BD9"][i], 160, 120)))
		TestProbe.sendOwnMessage(peer, { text: "The boards", files: pictures })
		test.wait(300)
		page.chatGui = chat
		const start = Date.now()
		return () => !page.loading && Date.now() - start > 1500
	}

	MessageSharedFilesInfos {
		id: page
		x: 0
		y: 39
		width: 405
		height: 430
		title: "Shared medias"
		showAsSquare: true
		filter: ChatMessageFileProxy.FilterContentType.Medias
	}
}
