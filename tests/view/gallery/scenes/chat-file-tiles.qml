import QtQuick
import Kestrova
import OrvelleTest
import "../../fakes"

// The chat file tiles (no conversation page shows them yet): a card of a PDF not yet downloaded
// with its download hint under the pointer, a card whose transfer is at 25 %, the thumbnail of a
// PNG, a video on disk (black with the play sign) and a document as a row with its raw size.
Rectangle {
	width: 720
	height: 260
	color: DefaultStyle.grey_100

	function prepare(test) {
		transferring.contentGui.core.msgStateChanged(KestrovaEnums.ChatMessageState.StateFileTransferInProgress)
		test.mouseMove(hovered, 60, 60)
		const loader = test.findChild(hovered, "thumbnailProvider")
		return () => loader.state === "hovered"
	}

	FakeChatMessageContent {
		id: pdf
		Component.onCompleted: {
			core.name = "report.pdf"
			core.filePath = "/nonexistent/report.pdf"
			core.fileSize = 1536
		}
	}
	FakeChatMessageContent {
		id: upload
		Component.onCompleted: {
			core.name = "slides.pdf"
			core.filePath = "/nonexistent/slides.pdf"
			core.fileSize = 2048
			core.fileOffset = 512
			core.wasDownloaded = true
		}
	}
	FakeChatMessageContent {
		id: picture
		Component.onCompleted: {
			core.name = "photo.png"
			core.filePath = TestProbe.writeMediaFile("gallery/photo.png", "png")
			core.thumbnail = "file://" + core.filePath
			core.wasDownloaded = true
		}
	}
	FakeChatMessageContent {
		id: video
		Component.onCompleted: {
			core.name = "clip.mp4"
			core.filePath = TestProbe.writeMediaFile("gallery/clip.mp4", "bytes", "media")
			core.wasDownloaded = true
		}
	}
	FakeChatMessageContent {
		id: document
		Component.onCompleted: {
			core.name = "minutes of the meeting.txt"
			core.filePath = "/nonexistent/minutes of the meeting.txt"
			core.fileSize = 1234567
		}
	}

	Row {
		x: 20
		y: 20
		spacing: 20
		FileView { id: hovered; width: 120; height: 120; contentGui: pdf }
		FileView { id: transferring; width: 120; height: 120; contentGui: upload }
		FileView { width: 120; height: 120; contentGui: picture }
		FileView { width: 120; height: 120; contentGui: video }
	}
	FileView {
		x: 20
		y: 170
		width: 320
		height: 64
		showAsSquare: false
		contentGui: document
	}
}
