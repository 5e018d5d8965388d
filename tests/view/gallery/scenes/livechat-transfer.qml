import QtQuick
import Kestrova
import "../fixtures/livechat.js" as Fixture

// The transfer dialog over an open conversation, its choice of teammates opened, the current
// assignee picked.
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
		// Opened as the header's Transfer button does, which makes it.
		test.mouseClick(test.findChild(page, "livechatTransfer"));
		const dialog = test.findChild(page, "livechatTransferDialog");
		let choice = null;
		return () => {
			if (!dialog.opened)
				return false;
			if (!choice) {
				choice = test.findChild(dialog.contentItem, "livechatAssignee");
				choice.popup.open();
			}
			return choice.popup.opened;
		};
	}

	Component {
		id: pageComponent
		Tovik7LiveChatPage {}
	}
}
