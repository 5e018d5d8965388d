import QtQuick
import QtTest
import QtMultimedia
import Kestrova
import OrvelleTest

// The messaging page's attachment viewer playing a real sound file through its own player:
// "▶ Play" starts it, the position moves, the counter follows, Pause holds it, and the end of
// the file brings the button back. The run's wrapper gives it a private sound server.
TestCase {
	id: testCase
	name: "AttachmentViewerPlayback"
	when: windowShown
	visible: true
	width: 1200
	height: 860

	Component {
		id: pageComponent
		Tovik7MessagingPage {
			width: 1100
			height: 800
		}
	}

	function init() {
		Tovik7.reset()
		Tovik7.currentUserId = "me"
		Tovik7.connected = true
		Tovik7.rooms = [{ id: 1, name: "Design review" }]
	}
	function cleanup() {
		Tovik7.reset()
	}
	function part(viewer, name) {
		return findChild(viewer.contentItem, name)
	}

	function test_playsAWavToItsEnd() {
		const wav = TestProbe.writeWav("voice/Voice-1.wav", 1200)
		const page = createTemporaryObject(pageComponent, testCase)
		page.selectRoom(1, "Design review")
		waitForRendering(page, TestProbe.waitLimit(5000))
		page.previewAttachments([{ kind: "audio", name: "Voice-1.wav", url: "file://" + wav }], 0)
		const viewer = page.attachmentViewer
		tryVerify(() => viewer.opened, TestProbe.waitLimit(5000))
		verify(viewer.player, "the viewer made its own player")
		verify(part(viewer, "tovik7AttachmentPlayerRow").visible)

		const play = part(viewer, "tovik7PlayAttachment")
		compare(play.text, "▶ Play")
		mouseClick(play)
		tryVerify(() => viewer.playing, TestProbe.waitLimit(5000), "the player plays: " + viewer.player.errorString)
		compare(play.text, "Pause")
		tryVerify(() => viewer.player.position > 0, TestProbe.waitLimit(5000))
		tryCompare(viewer.player, "duration", 1200, TestProbe.waitLimit(5000))
		verify(/^0:0\d \/ 0:01$/.test(part(viewer, "tovik7AttachmentTime").text), part(viewer, "tovik7AttachmentTime").text)

		mouseClick(play)
		tryVerify(() => viewer.player.playbackState === MediaPlayer.PausedState, TestProbe.waitLimit(5000))
		compare(play.text, "▶ Play")
		mouseClick(play)
		tryVerify(() => viewer.playing, TestProbe.waitLimit(5000))

		// The end of the file stops the player by itself, without an error.
		tryCompare(viewer.player, "playbackState", MediaPlayer.StoppedState, TestProbe.waitLimit(10000))
		compare(viewer.player.error, MediaPlayer.NoError)
		verify(!viewer.playerFailed)
		compare(play.text, "▶ Play")
		viewer.close()
	}

	// A sound a message links is never given to the player as its link: the viewer asks the
	// service for its copy and plays that once it is there; one the service refused says so.
	function test_aLinkPlaysFromItsCopy() {
		const wav = TestProbe.writeWav("voice/Voice-2.wav", 1200)
		const link = "https://files.tovik7.example/v/Voice-2.wav?sig=1"
		const page = createTemporaryObject(pageComponent, testCase)
		page.selectRoom(1, "Design review")
		waitForRendering(page, TestProbe.waitLimit(5000))
		page.previewAttachments([{ kind: "audio", name: "Voice-2.wav", url: "https://files.tovik7.example/v/Voice-2.wav", originalUrl: link },
			{ kind: "audio", name: "Voice-3.wav", url: "https://files.tovik7.example/v/Voice-3.wav" }], 0)
		const viewer = page.attachmentViewer
		tryVerify(() => viewer.opened, TestProbe.waitLimit(5000))
		compare(String(viewer.player.source), "")
		compare(Tovik7.last("loadAttachmentMedia"), [link])
		mouseClick(part(viewer, "tovik7PlayAttachment"))
		verify(!viewer.playing)

		Tovik7.attachmentMedia = { url: link, file: "file://" + wav }
		compare(String(viewer.player.source), "file://" + wav)
		mouseClick(part(viewer, "tovik7PlayAttachment"))
		tryVerify(() => viewer.playing, TestProbe.waitLimit(5000), "the player plays: " + viewer.player.errorString)
		verify(!viewer.playerFailed)

		// The next one is asked for in its turn; a refusal shows as a player's failure.
		mouseClick(part(viewer, "tovik7PreviewNext"))
		compare(String(viewer.player.source), "")
		compare(Tovik7.last("loadAttachmentMedia"), ["https://files.tovik7.example/v/Voice-3.wav"])
		// Turned away while another transfer ran, it is asked for again once that one ends.
		const asked = Tovik7.count("loadAttachmentMedia")
		Tovik7.attachmentBusy = true
		Tovik7.attachmentBusy = false
		compare(Tovik7.count("loadAttachmentMedia"), asked + 1)
		Tovik7.attachmentMedia = { url: "https://files.tovik7.example/v/Voice-3.wav", failed: true }
		verify(viewer.playerFailed)
		compare(part(viewer, "tovik7AttachmentMessage").text, "This media could not be played. Open the file to try your default app.")
		viewer.close()
	}
}
