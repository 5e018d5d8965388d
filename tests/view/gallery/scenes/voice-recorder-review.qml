import QtQuick
import Kestrova
import "../fixtures/messaging.js" as Fixture

// The voice recorder after a take of 1:05, ready to preview or attach, over the team room whose
// Voice button opened it. The microphone is a stand-in: the machine that draws has none. It goes
// in as the page makes its recorder, before the first opening would make a real one.
Rectangle {
	id: scene

	property Item page

	width: 1600
	height: 1000
	color: "white"

	Component.onCompleted: {
		Fixture.fill(Tovik7);
		Tovik7.voiceFiles = ["file:///tmp/voice-drafts/Voice-1.m4a"];
		page = pageComponent.createObject(this, { width: width, height: height, sms: false });
		page.selectRoom(11, "Launch planning");
		Tovik7.messages = Fixture.teamMessages();
		page.voiceRecorderChanged.connect(() => {
			if (page.voiceRecorder && !page.voiceRecorder.capture)
				page.voiceRecorder.capture = captureComponent.createObject(scene);
		});
	}
	function prepare(test) {
		test.mouseClick(test.findChild(page, "tovik7RecordVoice"));
		const recorder = page.voiceRecorder;
		return () => {
			if (recorder.opened && !recorder.hasTake) {
				recorder.recordOrStop();
				recorder.capture.duration = 65000;
				recorder.recordOrStop();
			}
			return recorder.opened && recorder.hasTake;
		};
	}

	Component {
		id: pageComponent
		Tovik7MessagingPage {}
	}
	Component {
		id: captureComponent
		QtObject {
			property bool recording: false
			property real duration: 0
			property url actualLocation: ""
			property bool playing: false
			property url source: ""
			signal stopped
			signal failed(string message)
			function record(location) {
				actualLocation = location;
				recording = true;
			}
			function stop() {
				recording = false;
				stopped();
			}
			function play() {}
			function pause() {}
			function stopPlayback() {}
		}
	}
}
