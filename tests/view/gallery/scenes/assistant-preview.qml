import QtQuick
import Kestrova
import "../../fakes"
import "../fixtures/assistant.js" as Fixture

// The media preview with an image fetched: title, the image fitted on the stage, Open, Save as
// and Close.
Rectangle {
	id: scene

	width: 1600
	height: 1000
	color: "#D8DEEA"

	function prepare(test) {
		preview.showFile({ id: Fixture.imageId, name: "opening-hours.png", mime: "image/png" });
		transfer.finish("qrc:/data/image/welcome-logo.svg", "image");
		return () => preview.opened && test.findChild(preview.contentItem, "assistantFullImage").status === Image.Ready;
	}

	FakeSupervisorTransfer {
		id: transfer
	}
	OrvelleAssistantPreview {
		id: preview
		transfer: transfer
	}
}
