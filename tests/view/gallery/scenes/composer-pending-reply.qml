import QtQuick
import Kestrova
import "../fixtures/messaging.js" as Fixture

// The composer of a team room while a send uploads: two attached files, the reply bar, the
// progress at half, and the banner of a saved message awaiting confirmation.
Rectangle {
	id: scene

	property Item page

	width: 1300
	height: 980
	color: "white"

	Component.onCompleted: {
		Fixture.fill(Tovik7);
		page = pageComponent.createObject(this, { width: width, height: height, sms: false });
		page.selectRoom(12, Tovik7.roomTitle(Tovik7.rooms[1]));
		Tovik7.messages = Fixture.teamMessages();
		Tovik7.pendingTeamMessage = { room: "12", msg: "Here are the revised floor plans for Thursday" };
		page.attachedFiles = ["qrc:/data/image/orvelle-mark.png", "file:///tmp/quarterly-report.pdf"];
		page.replyQuote = "Can you send the plans before the meeting?";
		page.focusComposer();
		Tovik7.sending = true;
		Tovik7.uploadStatus = "Uploading quarterly-report.pdf (2 of 2)…";
		Tovik7.uploadProgress = 0.5;
	}

	Component {
		id: pageComponent
		Tovik7MessagingPage {}
	}
}
