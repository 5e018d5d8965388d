import QtQuick
import Kestrova
import "../fixtures/messaging.js" as Fixture

// The attachment viewer on the first of three attachments, a picture, with a status line.
Rectangle {
	id: scene

	property Item page

	width: 1600
	height: 1000
	color: "white"

	Component.onCompleted: {
		Fixture.fill(Tovik7);
		page = pageComponent.createObject(this, { width: width, height: height, sms: false });
		page.selectRoom(11, "Launch planning");
		Tovik7.messages = Fixture.teamMessages();
	}
	function prepare(test) {
		page.previewAttachments([
			{ kind: "image", name: "orvelle-mark.png", url: "qrc:/data/image/orvelle-mark.png", image: "qrc:/data/image/orvelle-mark.png" },
			{ kind: "audio", name: "voice-note-0412.m4a", url: "https://files.example/voice-note-0412.m4a" },
			{ kind: "file", name: "quarterly-report.pdf", url: "https://files.example/quarterly-report.pdf" }
		], 0);
		const viewer = page.attachmentViewer;
		const image = test.findChild(viewer.contentItem, "tovik7FullImagePreview");
		return () => {
			if (viewer.opened && Tovik7.attachmentStatus === "")
				Tovik7.attachmentStatus = "Saved.";
			return viewer.opened && image.status === Image.Ready;
		};
	}

	Component {
		id: pageComponent
		Tovik7MessagingPage {}
	}
}
