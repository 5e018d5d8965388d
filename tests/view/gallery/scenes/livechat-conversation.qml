import QtQuick
import Kestrova
import "../fixtures/livechat.js" as Fixture

// An open conversation: assigned to Ada with the team available, the visitor's messages with
// flag, IP address and entry page, an agent reply with a document and its receipt, a private
// note, an image, and the composer with a draft and the attachment limits.
Rectangle {
	id: scene

	property Item page

	width: 1400
	height: 1000
	color: "white"

	Component.onCompleted: {
		Fixture.conversation(Tovik7);
		page = pageComponent.createObject(this, { width: width, height: height });
	}
	function prepare(test) {
		const list = test.findChild(page, "livechatMessages");
		return () => list.count === 4 && list.atYEnd;
	}

	Component {
		id: pageComponent
		Tovik7LiveChatPage {}
	}
}
