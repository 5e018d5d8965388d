import QtQuick
import Kestrova
import OrvelleTest
import "../fixtures/socialConversation.js" as Fixture

// A photo of a social conversation in the Social tab's media preview: its name as the title, the
// picture fitted, "Copy image", "Save as" and "Close".
Rectangle {
	id: scene

	property Item page

	width: 1600
	height: 1000
	color: "white"

	Component.onCompleted: {
		Tovik7.social.publish(Fixture.state(""));
		page = pageComponent.createObject(this, { width: width, height: height });
	}
	function prepare(test) {
		let ready = false;
		const file = String(TestProbe.writePicture("social-preview.png", "#C9B79C", 900, 600)).replace("file://", "");
		photo.grabToImage(result => {
			result.saveToFile(file);
			Tovik7.social.previewReady("file://" + file, "image/png", "corner.jpg");
			ready = true;
		});
		// The preview is made when the service hands it the file.
		return () => {
			const preview = ready ? test.findChild(page, "socialMediaPreview") : null;
			return !!preview && preview.opened && test.findChild(preview.contentItem, "socialPreviewImage").status === Image.Ready;
		};
	}

	// Beside the scene, drawn but not seen.
	Rectangle {
		id: photo
		x: scene.width
		width: 900
		height: 600
		gradient: Gradient {
			GradientStop { position: 0; color: "#E9E1D3" }
			GradientStop { position: 0.62; color: "#D8CCB8" }
			GradientStop { position: 0.63; color: "#A98C67" }
			GradientStop { position: 1; color: "#8C7153" }
		}
		Rectangle {
			x: 510; y: 170; width: 210; height: 270
			color: "#F6F2EA"
			border.color: "#CDBFA8"
		}
		Rectangle {
			x: 170; y: 330; width: 230; height: 85
			radius: 42
			color: "#5E7F6B"
		}
	}

	Component {
		id: pageComponent
		Tovik7SocialPage {}
	}
}
