import QtQuick
import Kestrova
import "../fixtures/livechat.js" as Fixture

// The Live Chat page with no conversation open: available on this device, both websites to filter
// by, four conversations with their unread badges (one above 99) and the welcome beside them.
Rectangle {
	width: 1200
	height: 800
	color: "white"

	Component.onCompleted: {
		Fixture.list(Tovik7);
		pageComponent.createObject(this, { width: width, height: height });
	}

	Component {
		id: pageComponent
		Tovik7LiveChatPage {}
	}
}
