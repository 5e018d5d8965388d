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
		// As the service announces the history it loaded: the list moves to its end.
		Tovik7.liveChat.changed();
	}
	function prepare(test) {
		const list = test.findChild(page, "livechatMessages");
		return () => {
			const photo = test.findChild(list, "livechatPhoto");
			return list.count === 4 && list.atYEnd && !!photo && photo.contentItem.status === Image.Ready;
		};
	}

	Component {
		id: pageComponent
		Tovik7LiveChatPage {}
	}
}
