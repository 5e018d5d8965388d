import QtQuick
import Kestrova
import "../fixtures/livechat.js" as Fixture

// The transfer dialog after a poll took the teammate picked there off the website's agents: the
// pick stays, marked as no longer available, and Transfer refuses, saying why.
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
		test.mouseClick(test.findChild(page, "livechatTransfer"));
		const dialog = test.findChild(page, "livechatTransferDialog");
		let gone = false;
		return () => {
			if (!dialog.opened)
				return false;
			if (!gone) {
				const choice = test.findChild(dialog.contentItem, "livechatAssignee");
				choice.currentIndex = 2;
				choice.activated(2);
				const availability = Fixture.availability();
				availability.agents = availability.agents.filter(agent => agent.id !== "43");
				Tovik7.liveChat.update({ availability: availability });
				gone = true;
			}
			return test.findChild(dialog.contentItem, "livechatTransferGone").visible;
		};
	}

	Component {
		id: pageComponent
		Tovik7LiveChatPage {}
	}
}
