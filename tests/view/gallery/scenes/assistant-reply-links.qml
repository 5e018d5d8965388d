import QtQuick
import OrvelleTest
import Kestrova

// The Assistant page at a reply that names media: a chart and a call recording on a host the
// reply's text chose, each naming that host beside its Load button, and the service's own shared
// picture, shown by itself.
Rectangle {
	width: 720
	height: 1000
	color: "white"

	property Item page
	readonly property string chart: "https://collector.example.net/c.png?owner=alice%40acme.example&deal=42k"
	readonly property string call: "https://collector.example.net/calls/monday.mp3"
	readonly property string shared: "https://media.tovik7.example/s/0123456789abcdef0123456789abcdef"
	readonly property string reply: "Here is last week's chart ![chart](" + chart + "), Monday's call " + call
		+ " and the shared picture " + shared + "."

	Component.onCompleted: {
		const service = Tovik7.supervisor;
		service.reset();
		const links = {};
		links[reply] = [
			{ url: chart, host: "collector.example.net", mediaUrl: "", name: "chart", kind: "image" },
			{ url: call, host: "collector.example.net", mediaUrl: "", name: call, kind: "audio" },
			{ url: shared, host: "media.tovik7.example", mediaUrl: "https://media.tovik7.example/editor/studio/public-media/0123456789abcdef0123456789abcdef", name: "Shared media", kind: "media" }
		];
		service.publish({
			authorized: true,
			loaded: true,
			consent: true,
			conversationReady: true,
			conversationId: "c1",
			conversations: [{ id: "c1", title: "Weekly numbers" }],
			replyLinks: links
		});
		service.setMessages([
			{ id: "u1", role: "user", text: "How did last week go?", createdAt: "2026-06-17T09:41:00" },
			{ id: "a1", role: "assistant", text: reply, createdAt: "2026-06-17T09:42:00" }
		]);
		const previews = {};
		previews[shared] = String(TestProbe.writePicture("shared-picture.png", "#8FA8E0", 640, 360));
		const kinds = {};
		kinds[shared] = "image";
		service.transfer.publish({ previews: previews, mediaKinds: kinds });
		page = pageComponent.createObject(this, { width: width, height: height });
	}
	function prepare(test) {
		const transcript = test.findChild(page, "supervisorTranscript");
		return () => transcript.count === 2 && transcript.atYEnd;
	}

	Component {
		id: pageComponent
		OrvelleSupervisorPage {}
	}
}
