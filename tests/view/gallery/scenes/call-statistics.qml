import QtQuick
import Kestrova
import "../../fakes"

// The statistics panel of a video call, as the calls window's right panel shows it: the audio
// card and the video card with every line filled.
Rectangle {
	width: 420
	height: 520
	color: DefaultStyle.grey_100

	FakeCall {
		id: videoCall
		Component.onCompleted: {
			core.state = KestrovaEnums.CallState.StreamsRunning
			core.localVideoEnabled = true
			core.remoteVideoEnabled = true
			core.audioStats = {
				codec: "Codec: audio/opus / 48 kHz",
				bandwidth: "Bandwidth : ↑ 38 kbits/s ↓ 41 kbits/s",
				lossRate: "Loss rate: 0% 0.4%",
				jitterBufferSize: "Jitter buffer : 60 ms"
			}
			core.videoStats = {
				codec: "Codec: video/VP8 / 90 kHz",
				bandwidth: "Bandwidth : ↑ 812 kbits/s ↓ 765 kbits/s",
				lossRate: "Loss rate: 0% 1.2%",
				resolution: "Video resolution: ↑ 720p ↓ vga",
				fps: "FPS : ↑ 30 ↓ 24"
			}
		}
	}

	CallStatistics {
		anchors.fill: parent
		call: videoCall
	}
}
