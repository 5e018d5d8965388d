import QtQuick
import QtTest
import Kestrova
import "fakes"

TestCase {
	id: testCase
	name: "CallStatistics"
	when: windowShown
	visible: true
	width: 400
	height: 600

	Component {
		id: statsComponent
		CallStatistics {
			width: 360
		}
	}
	Component {
		id: fakeCall
		FakeCall {}
	}

	function lines(card) {
		const texts = []
		for (let i = 0; i < card.lines.length; ++i)
			texts.push(card.lines[i])
		return texts
	}

	function test_noCall() {
		const stats = createTemporaryObject(statsComponent, testCase)
		compare(stats.objectName, "statsPanel")
		const audio = findChild(stats, "audioCard")
		const video = findChild(stats, "videoCard")
		verify(audio.visible)
		compare(findChild(audio, "cardTitle").text, "Audio")
		compare(lines(audio), ["", "", "", ""])
		verify(!video.visible)
	}

	function test_videoCard_data() {
		return [
			{ tag: "audio only", local: false, remote: false, shown: false },
			{ tag: "camera on", local: true, remote: false, shown: true },
			{ tag: "video received", local: false, remote: true, shown: true }
		]
	}

	function test_videoCard(data) {
		const call = createTemporaryObject(fakeCall, testCase)
		call.core.localVideoEnabled = data.local
		call.core.remoteVideoEnabled = data.remote
		const stats = createTemporaryObject(statsComponent, testCase, { call: call })
		compare(findChild(stats, "videoCard").visible, data.shown)
	}

	// The lines are the call's texts, in order, replaced as the call publishes new ones.
	function test_linesFollowTheCall() {
		const call = createTemporaryObject(fakeCall, testCase)
		call.core.remoteVideoEnabled = true
		const stats = createTemporaryObject(statsComponent, testCase, { call: call })
		const audio = findChild(stats, "audioCard")
		const video = findChild(stats, "videoCard")
		compare(lines(audio), ["", "", "", ""])
		compare(lines(video), ["", "", "", "", ""])
		compare(findChild(video, "cardTitle").text, "Video")
		call.core.audioStats = { codec: "Codec: audio/opus / 48 kHz", bandwidth: "Bandwidth : ↑ 32 kbits/s ↓ 30 kbits/s",
			lossRate: "Loss rate: 0% 1.5%", jitterBufferSize: "Jitter buffer : 60 ms" }
		call.core.videoStats = { codec: "Codec: video/VP8 / 90 kHz", bandwidth: "Bandwidth : ↑ 500 kbits/s ↓ 480 kbits/s",
			lossRate: "Loss rate: 0% 0%", resolution: "Video resolution: ↑ vga ↓ 720p", fps: "FPS : ↑ 30 ↓ 25" }
		compare(lines(audio), ["Codec: audio/opus / 48 kHz", "Bandwidth : ↑ 32 kbits/s ↓ 30 kbits/s", "Loss rate: 0% 1.5%",
				"Jitter buffer : 60 ms"])
		compare(lines(video), ["Codec: video/VP8 / 90 kHz", "Bandwidth : ↑ 500 kbits/s ↓ 480 kbits/s", "Loss rate: 0% 0%",
				"Video resolution: ↑ vga ↓ 720p", "FPS : ↑ 30 ↓ 25"])
		call.core.remoteVideoEnabled = false
		verify(!video.visible)
		stats.call = null
		compare(lines(audio), ["", "", "", ""])
	}
}
