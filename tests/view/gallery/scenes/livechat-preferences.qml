import QtQuick
import Kestrova
import "../fixtures/livechat.js" as Fixture

// The notification preferences dialog over the list: the help center chosen, its desktop
// notifications turned off, e-mail still on; the program's own check boxes.
Rectangle {
	id: scene

	property Item page

	width: 1200
	height: 800
	color: "white"

	Component.onCompleted: {
		Fixture.list(Tovik7);
		page = pageComponent.createObject(this, { width: width, height: height });
	}
	function prepare(test) {
		test.mouseClick(test.findChild(page, "livechatPreferencesButton"));
		const dialog = test.findChild(page, "livechatPreferences");
		let chosen = false;
		return () => {
			if (!dialog.opened)
				return false;
			if (!chosen) {
				const site = test.findChild(dialog.contentItem, "livechatPrefSite");
				site.currentIndex = 1;
				site.activated(1);
				test.mouseClick(test.findChild(dialog.contentItem, "livechatPushPref"));
				chosen = true;
			}
			return !test.findChild(dialog.contentItem, "livechatPushPref").checked;
		};
	}

	Component {
		id: pageComponent
		Tovik7LiveChatPage {}
	}
}
