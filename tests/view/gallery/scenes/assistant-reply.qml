import QtQuick
import Kestrova
import "../fixtures/assistant.js" as Fixture

// The Assistant page: the header with the "AI" mark and its five buttons, the user's bubble
// (markup shown as typed) and a reply with a link tile, an image tile waiting for its turn
// ("Loading image…" while another file downloads), a file tile, "Review proposed settings" and
// a workflow plan.
Rectangle {
	width: 1400
	height: 1000
	color: "white"

	Component.onCompleted: {
		Fixture.fill(Tovik7.supervisor);
		Tovik7.supervisor.transfer.publish({ downloading: "another-file" });
		pageComponent.createObject(this, { width: width, height: height });
	}

	Component {
		id: pageComponent
		OrvelleSupervisorPage {}
	}
}
