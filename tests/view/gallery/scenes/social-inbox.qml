import QtQuick
import Kestrova
import "../fixtures/social.js" as Fixture

// The Social page with conversations of Facebook, Instagram and TikTok (one with 150 unread) and
// no conversation open: the welcome state on the right.
Rectangle {
	width: 1200
	height: 800
	color: "white"

	Component.onCompleted: {
		Fixture.fill(Tovik7);
		pageComponent.createObject(this, { width: width, height: height });
	}

	Component {
		id: pageComponent
		Tovik7SocialPage {}
	}
}
