import QtQuick
import Kestrova
import OrvelleTest
import "../fixtures/socialConversation.js" as Fixture

// An Instagram conversation on the Social tab: a day separator, white incoming and blue outgoing
// bubbles ending "· Read", a photo, reaction chips and the composer with its limits and Send.
Rectangle {
	id: scene

	property Item page

	width: 1300
	height: 1000
	color: "white"

	Component.onCompleted: {
		Tovik7.social.publish(Fixture.state(""));
		page = pageComponent.createObject(this, { width: width, height: height });
	}
	// The photo is drawn here and saved, then handed over as the service's cached thumbnail.
	function prepare(test) {
		let ready = false;
		const file = String(TestProbe.writePicture("social-corner.png", "#C9B79C", 640, 300)).replace("file://", "");
		photo.grabToImage(result => {
			result.saveToFile(file);
			Tovik7.social.publish(Fixture.state("file://" + file));
			ready = true;
		});
		return () => {
			const tile = test.findChild(page, "socialInlinePhoto");
			return ready && tile !== null && tile.ready;
		};
	}

	// The corner of a room, as the customer photographed it; beside the scene, drawn but not seen.
	Rectangle {
		id: photo
		x: scene.width
		width: 640
		height: 300
		gradient: Gradient {
			GradientStop { position: 0; color: "#E9E1D3" }
			GradientStop { position: 0.62; color: "#D8CCB8" }
			GradientStop { position: 0.63; color: "#A98C67" }
			GradientStop { position: 1; color: "#8C7153" }
		}
		Rectangle {
			x: 380; y: 70; width: 130; height: 150
			color: "#F6F2EA"
			border.color: "#CDBFA8"
		}
		Rectangle {
			x: 120; y: 170; width: 160; height: 50
			radius: 25
			color: "#5E7F6B"
		}
	}

	Component {
		id: pageComponent
		Tovik7SocialPage {}
	}
}
