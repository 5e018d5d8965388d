import QtQuick
import QtTest
import OrvelleTest
import Kestrova

TestCase {
	id: testCase
	name: "MediaProgressBar"
	when: windowShown
	visible: true
	width: 400
	height: 200

	Component {
		id: mediaBar
		MediaProgressBar {
			x: 10
			y: 10
			width: 300
			height: 48
		}
	}
	SignalSpy {
		id: endSpy
		signalName: "endReached"
	}
	SignalSpy {
		id: seekSpy
		signalName: "seekRequested"
	}
	SignalSpy {
		id: toggleSpy
		signalName: "playStopButtonToggled"
	}
	SignalSpy {
		id: refreshSpy
		signalName: "refreshPositionRequested"
	}

	function make(properties) {
		const bar = createTemporaryObject(mediaBar, testCase, properties || {})
		for (const spy of [endSpy, seekSpy, toggleSpy, refreshSpy]) {
			spy.target = bar
			spy.clear()
		}
		return bar
	}

	function buttonIcon(bar) {
		return String(findChild(bar, "mediaButton").icon.source)
	}

	function test_timeChip_data() {
		return [
			{ tag: "whole length", duration: 65000, position: 0, text: "01:05" },
			{ tag: "elapsed", duration: 65000, position: 5999, text: "00:05" },
			{ tag: "an hour on", duration: 3725000, position: 0, text: "01:02:05" },
			{ tag: "nothing known", duration: 0, position: 0, text: "00:00" }
		]
	}

	function test_timeChip(data) {
		const bar = make({ progressDuration: data.duration, progressPosition: data.position })
		compare(findChild(bar, "durationText").text, data.text)
	}

	function test_valueFollowsThePosition() {
		const bar = make({ progressDuration: 60000, progressPosition: 30000 })
		compare(bar.value, 50.5)
		compare(findChild(bar, "playedBand").width, bar.width * 50.5 / 101)
		// No length: an empty band rather than a division by zero.
		bar.progressDuration = 0
		compare(bar.value, 0)
	}

	function test_endWithTheDefaults() {
		const bar = make({ progressDuration: 60000 })
		bar.start()
		verify(bar.running)
		compare(buttonIcon(bar), AppIcons.pauseFill)
		let seenAtEnd
		endSpy.target.endReached.connect(() => seenAtEnd = [bar.running, bar.value, bar.progressPosition])
		bar.progressPosition = 59000
		bar.value = 101
		compare(endSpy.count, 1)
		// Reset before the signal.
		compare(seenAtEnd, [false, 0, 0])
		compare(buttonIcon(bar), AppIcons.playFill)
	}

	function test_endWithoutReset_data() {
		return [
			{ tag: "blocked", block: true, value: 100, position: 60000 },
			{ tag: "free", block: false, value: 101, position: 59000 }
		]
	}

	function test_endWithoutReset(data) {
		const bar = make({ progressDuration: 60000, resetAtEnd: false, blockValueAtEnd: data.block })
		bar.progressPosition = 59000
		bar.value = 101
		compare(endSpy.count, 1)
		compare(bar.value, data.value)
		compare(bar.progressPosition, data.position)
		if (data.block)
			compare(findChild(bar, "durationText").text, "01:00")
		else
			compare(findChild(bar, "playedBand").width, bar.width)
	}

	function test_lastPositionIsNotTheEnd() {
		const bar = make({ progressDuration: 60000 })
		bar.start()
		bar.value = 100
		compare(endSpy.count, 0)
		verify(bar.running)
		compare(findChild(bar, "playedBand").width, bar.width * 100 / 101)
		// Kept running when the end handling says so.
		bar.stopAtEnd = false
		bar.value = 101
		compare(endSpy.count, 1)
		verify(bar.running)
	}

	function test_resume_data() {
		return [
			{ tag: "after the end", value: 100, expected: 0 },
			{ tag: "in the middle", value: 40, expected: 40 }
		]
	}

	function test_resume(data) {
		const bar = make({ progressDuration: 60000 })
		bar.value = data.value
		bar.resume()
		verify(bar.running)
		compare(bar.value, data.expected)
		refreshSpy.wait(TestProbe.waitLimit(5000))
		bar.stop()
		verify(!bar.running)
		compare(buttonIcon(bar), AppIcons.playFill)
	}

	function test_recording() {
		const bar = make({ progressDuration: 4000, recording: true })
		verify(findChild(bar, "recordDot").visible)
		compare(buttonIcon(bar), AppIcons.playFill)
		bar.start()
		compare(buttonIcon(bar), AppIcons.stopFill)
		bar.recording = false
		verify(!findChild(bar, "recordDot").visible)
		compare(buttonIcon(bar), AppIcons.pauseFill)
		bar.recording = true
		compare(findChild(bar, "durationText").text, "00:04")
	}

	function test_seek_data() {
		return [
			{ tag: "middle", duration: 60000, fraction: 0.5, ms: 30000 },
			{ tag: "truncated", duration: 1000, fraction: 1 / 3, ms: 333 },
			{ tag: "no length", duration: 0, fraction: 0.5, ms: 0 }
		]
	}

	function test_seek(data) {
		const bar = make({ progressDuration: data.duration })
		mouseClick(bar, bar.width * data.fraction, 5)
		compare(seekSpy.count, 1)
		compare(seekSpy.signalArguments[0][0], data.ms)
	}

	function test_playButtonDoesNotSeek() {
		const bar = make({ progressDuration: 60000 })
		mouseClick(findChild(bar, "mediaButton"))
		compare(toggleSpy.count, 1)
		compare(seekSpy.count, 0)
	}
}
