import QtQuick
import QtTest
import QtMultimedia
import Kestrova
import OrvelleTest

// The Assistant's media tile and preview playing a real sound file to its end: the player holds
// there, and Play starts the file over (it once played the last millisecond and stopped again).
// The run's wrapper gives it a private sound server.
TestCase {
	id: testCase
	name: "AssistantMediaPlayback"
	when: windowShown
	visible: true
	width: 900
	height: 700

	readonly property string noteId: "5a0f0c3e-6b1d-4c2e-8f3a-9b4c5d6e7f80"

	// The transfer as the tile and the preview read it: the note already filed as a preview.
	Component {
		id: transferComponent
		QtObject {
			property var previews: ({})
			property var mediaKinds: ({})
			property var posters: ({})
			property string downloading: ""
			property string mediaError: ""
			property real downloadProgress: 0
			signal mediaChanged
			function previewFile(file) {
			}
			function downloadFile(file, destination) {
			}
			function cancelPreview() {
			}
		}
	}
	Component {
		id: tileComponent
		OrvelleAssistantMedia {
			width: 500
			autoPreview: true
		}
	}
	Component {
		id: previewComponent
		OrvelleAssistantPreview {
			width: 700
			height: 600
		}
	}

	function test_playAfterTheEndStartsOver_data() {
		return [
			{ tag: "tile", component: tileComponent, player: "assistantInlinePlayer", play: "assistantInlinePlay" },
			{ tag: "preview", component: previewComponent, player: "assistantMediaPlayer", play: "assistantPlayMedia" }
		]
	}
	function test_playAfterTheEndStartsOver(data) {
		const wav = TestProbe.writeWav("assistant/note-" + data.tag + ".wav", 1500)
		const file = { id: noteId, name: "note.wav", mime: "audio/wav", kind: "audio" }
		const transfer = createTemporaryObject(transferComponent, testCase)
		let previews = {}
		previews[noteId] = "file://" + wav
		transfer.previews = previews
		const item = createTemporaryObject(data.component, testCase, { file: file, transfer: transfer })
		if (data.tag === "preview")
			item.showFile(file)
		const player = findChild(item, data.player)
		verify(player)
		tryCompare(player, "duration", 1500, TestProbe.waitLimit(10000))
		const play = findChild(item, data.play)
		tryVerify(() => play.enabled, TestProbe.waitLimit(5000))

		mouseClick(play)
		tryVerify(() => player.playbackState === MediaPlayer.PlayingState, TestProbe.waitLimit(5000), "plays: " + player.errorString)
		// The end: held on its last millisecond, paused.
		tryVerify(() => player.playbackState !== MediaPlayer.PlayingState && player.position >= 1400, TestProbe.waitLimit(10000))
		compare(play.glyph, "play")

		mouseClick(play)
		tryVerify(() => player.playbackState === MediaPlayer.PlayingState, TestProbe.waitLimit(5000))
		// From the beginning: well short of the end while it plays.
		verify(player.position < 1000, "position " + player.position)
		tryVerify(() => player.position > 0 && player.position < 1000, TestProbe.waitLimit(5000))
		compare(play.glyph, "pause")
		if (data.tag === "preview")
			item.close()
	}
}
