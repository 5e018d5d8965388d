import QtQuick
import Kestrova
import OrvelleTest
import "../fixtures/livechat.js" as Fixture

// The Live Chat tab's "Save as": Qt's own file dialog over the open conversation, proposing the
// next free name beside the file of the visitor's name already in the folder.
Rectangle {
	id: scene

	property Item page

	width: 1200
	height: 800
	color: "white"

	Component.onCompleted: {
		Fixture.conversation(Tovik7);
		page = pageComponent.createObject(this, { width: width, height: height });
	}
	function prepare(test) {
		const kept = "file://" + TestProbe.writeMediaFile("downloads/jacket-size-chart.png", "png");
		const save = test.findChild(page, "livechatSave");
		save.offer("file:///tmp/cache/a.png", kept.replace(".png", " (1).png"));
		return () => save.files && save.files.visible;
	}

	Component {
		id: pageComponent
		Tovik7LiveChatPage {}
	}
}
