import QtQuick
import Kestrova
import "../fixtures/assistant.js" as Fixture

// The Assistant page at its newest message: the header with the "AI" mark and its five buttons, a
// reply with an image tile waiting for its turn ("Loading image…" while another file downloads), a
// file tile, a link tile, "Review proposed settings" and a workflow plan, then the user's bubble
// (markup shown as typed) while it is sent.
Rectangle {
	width: 820
	height: 1000
	color: "white"

	property Item page

	Component.onCompleted: {
		Fixture.fill(Tovik7.supervisor);
		Tovik7.supervisor.transfer.publish({ downloading: "another-file" });
		page = pageComponent.createObject(this, { width: width, height: height });
	}
	function prepare(test) {
		const transcript = test.findChild(page, "supervisorTranscript");
		return () => transcript.count === 3 && transcript.atYEnd;
	}

	Component {
		id: pageComponent
		OrvelleSupervisorPage {}
	}
}
