import QtQuick
import Kestrova
import OrvelleTest
import "../fixtures/assistant.js" as Fixture

// The question of the Assistant's "Save as" before a file the user already has is replaced, its
// long name wrapped, over the media preview it was asked from.
Rectangle {
	id: scene

	property Item page

	width: 1600
	height: 1000
	color: "white"

	Component.onCompleted: {
		Tovik7.supervisor.publish({ authorized: true, conversationReady: true, conversationId: "c1" });
		page = pageComponent.createObject(this, { width: width, height: height });
	}
	function prepare(test) {
		const record = { id: Fixture.imageId, name: "Quarterly review with the Lisbon team, final version.png", mime: "image/png" };
		page.showPreview(record);
		Tovik7.supervisor.transfer.finish("qrc:/data/image/welcome-logo.svg", "image");
		const kept = "file://" + TestProbe.writeMediaFile("saved/" + record.name, "text", "kept");
		const save = test.findChild(page, "assistantSaveAttachment");
		save.offer(record, kept.replace(".png", " (1).png"));
		save.files.close();
		save.existingFile = kept;
		const question = test.findChild(save, "assistantSaveAttachmentReplace");
		question.open();
		return () => question.opened;
	}

	Component {
		id: pageComponent
		OrvelleSupervisorPage {}
	}
}
