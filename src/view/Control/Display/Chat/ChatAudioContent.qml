import QtQuick
import QtQuick.Layouts
import Kestrova
import UtilsCpp

// A voice message as a pill: the player of the content while it is a voice recording, or, with
// `recording` and no content, the recorder of a new voice message in the composer. Once the
// owner sets the recorded message's voice content, the same item plays it back.
Item {
	id: mainItem

	property var chatMessageContentGui
	property bool recording: false
	property var chatMessageObj
	property var chatMessage: chatMessageObj && chatMessageObj.value ? chatMessageObj.value : null
	readonly property bool isPlaying: !!soudPlayerLoader.item
		&& soudPlayerLoader.item.core.playbackState === KestrovaEnums.PlaybackState.PlayingState
	property var recorderGui: recorderLoader.item || null

	signal voiceRecordingMessageCreationRequested(var recorderGui)
	signal stopRecording()
	signal endOfFileReached()

	function requestPlaying() {
		soudPlayerLoader.play(true)
	}

	onIsPlayingChanged: {
		if (isPlaying)
			mediaProgressBar.resume()
		else
			mediaProgressBar.stop()
	}
	onStopRecording: if (recorderLoader.item) recorderLoader.item.core.lStop()

	Loader {
		id: soudPlayerLoader
		objectName: "soudPlayerLoader"
		property int duration: mainItem.chatMessageContentGui ? mainItem.chatMessageContentGui.core.fileDuration
			: item ? item.core.duration : 0
		property int position: item ? item.core.position : 0

		function play(restartIfPlaying) {
			if (!item)
				return
			if (mainItem.isPlaying && !restartIfPlaying)
				item.core.lPause()
			else if (restartIfPlaying)
				item.core.lRestart()
			else
				item.core.lPlay()
		}

		active: !!mainItem.chatMessageContentGui && !!mainItem.chatMessageContentGui.core
			&& mainItem.chatMessageContentGui.core.isVoiceRecording
		sourceComponent: SoundPlayerGui {
			id: player
			source: mainItem.chatMessageContentGui && mainItem.chatMessageContentGui.core
				? mainItem.chatMessageContentGui.core.filePath : ""
			function opened() {
				if (source === "")
					return
				core.lOpen()
				mediaProgressBar.value = 0
				core.lRefreshPosition()
			}
			onSourceChanged: opened()
			Component.onCompleted: opened()
			onPositionChanged: {
				mediaProgressBar.progressPosition = core.position
				const duration = soudPlayerLoader.duration
				mediaProgressBar.value = duration > 0 ? 100 * core.position / duration : 0
			}
			onStopped: mediaProgressBar.value = 101
			onEofReached: mainItem.endOfFileReached()
			onErrorChanged: error => UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"), error,
				false)
		}
	}
	Connections {
		target: soudPlayerLoader.item ? soudPlayerLoader.item.core : null
		// The player is made in the core thread after the view: a request sent before it exists is
		// lost, so the file is opened again once it does.
		function onModelRebuilt() {
			soudPlayerLoader.item.opened()
		}
	}

	Loader {
		id: recorderLoader
		objectName: "recorderLoader"
		property int duration: item ? item.core.duration : 0
		property int recorderState: item ? item.core.state : KestrovaEnums.RecorderState.Closed

		active: mainItem.recording && !mainItem.chatMessageContentGui
		sourceComponent: RecorderGui {
			onReady: core.lStart()
		}
		onRecorderStateChanged: {
			if (recorderState === KestrovaEnums.RecorderState.Running) {
				mediaProgressBar.start()
			} else if (recorderState === KestrovaEnums.RecorderState.Closed && item) {
				mediaProgressBar.stop()
				mainItem.voiceRecordingMessageCreationRequested(item)
			}
		}
	}

	MediaProgressBar {
		id: mediaProgressBar
		objectName: "mediaProgressBar"
		anchors.fill: parent
		progressDuration: soudPlayerLoader.item ? soudPlayerLoader.duration : recorderLoader.duration
		progressPosition: 0
		value: 0
		recording: recorderLoader.recorderState === KestrovaEnums.RecorderState.Running
		onEndReached: if (soudPlayerLoader.item) soudPlayerLoader.item.core.lStop()
		onPlayStopButtonToggled: {
			if (soudPlayerLoader.item)
				soudPlayerLoader.play(false)
			else if (recorderLoader.item)
				recorderLoader.item.core.lStop()
		}
		onRefreshPositionRequested: {
			if (soudPlayerLoader.item)
				soudPlayerLoader.item.core.lRefreshPosition()
			else if (recorderLoader.item)
				recorderLoader.item.core.lRefresh()
		}
		onSeekRequested: ms => {
			if (soudPlayerLoader.item)
				soudPlayerLoader.item.core.lSeek(ms)
		}
	}
}
