import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Qt.labs.platform as Platform
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The saved call recordings: a searchable list on the left, a player for the selected one on the
// right (audio, or video over the same player) with export and delete. Playback stops whenever the
// selection changes or the page goes away.
AbstractMainPage {
	id: mainItem

	readonly property var selectedRecording: recordList.selectedRecording
	readonly property var selectedCore: selectedRecording ? selectedRecording.core : null
	// Set by stopPlayback() until the player reports its next state: it reports asynchronously.
	property bool stopRequested: false
	readonly property bool isPlaying: !stopRequested && soundPlayer.core.playbackState
									  === KestrovaEnums.PlaybackState.PlayingState
	readonly property int playerDuration: selectedCore && selectedCore.duration > 0 ? selectedCore.duration
																				   : soundPlayer.core.duration
	property int playerPosition: 0
	readonly property alias soundPlayer: soundPlayer
	readonly property alias positionTimer: positionTimer
	readonly property alias exportDialog: exportDialog
	readonly property alias recordList: recordList

	function stopPlayback() {
		positionTimer.stop()
		stopRequested = true
		soundPlayer.core.lStop(true)
		playerPosition = 0
	}
	function togglePlayback() {
		if (!selectedCore)
			return
		if (isPlaying)
			soundPlayer.core.lPause()
		else
			soundPlayer.core.lPlay()
	}
	// The bar's width maps onto the duration; nothing while the duration is unknown.
	function seekAt(x, barWidth) {
		if (playerDuration <= 0 || barWidth <= 0)
			return
		const ms = Math.round(x * playerDuration / barWidth)
		soundPlayer.core.lSeek(ms)
		playerPosition = ms
	}
	function exportRecording() {
		if (!selectedCore)
			return
		const path = selectedCore.filePath
		// The dialog shown starts in its folder, whatever file it was given before it was made.
		exportDialog.folder = Utils.getUriFromSystemPath(path.substring(0, path.lastIndexOf("/")))
		exportDialog.currentFile = Utils.getUriFromSystemPath(path)
		exportDialog.open()
	}
	// The URL becomes a local path with its escapes decoded ("My%20Music" is "My Music").
	function exportTo(fileUrl) {
		if (!selectedCore)
			return
		// The dialog asked before it handed back an existing file.
		if (!selectedCore.exportTo(Utils.getSystemPathFromUri(String(fileUrl)), UtilsCpp.fileDialogAskedToReplace(fileUrl)))
			UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"),
										  qsTr("record_export_error_message"), false)
	}
	// Stops, closes the player, then removes the file: the list drops the recording once gone.
	function deleteRecording() {
		const window = UtilsCpp.getMainWindow()
		if (!selectedCore || !window)
			return
		window.showConfirmationLambdaPopup("", qsTr("record_delete_confirmation_message"), "", function (confirmed) {
			if (!confirmed || !mainItem.selectedCore)
				return
			mainItem.stopPlayback()
			const core = mainItem.selectedCore
			recordList.resetSelections()
			core.removeFile()
		})
	}

	showDefaultItem: false
	rightPanelColor: DefaultStyle.grey_0

	onSelectedCoreChanged: {
		stopPlayback()
		if (selectedCore) {
			soundPlayer.source = selectedCore.filePath
			if (rightPanelStackView.depth === 0)
				rightPanelStackView.replace(playerComponent, {}, Control.StackView.Immediate)
		} else {
			soundPlayer.source = ""
			rightPanelStackView.clear(Control.StackView.Immediate)
		}
	}
	onVisibleChanged: if (!visible)
		stopPlayback()
	Component.onDestruction: stopPlayback()

	SoundPlayerGui {
		id: soundPlayer
		onSourceChanged: if (source !== "")
			core.lOpen()
		onPositionChanged: mainItem.playerPosition = core.position
		onEofReached: {
			positionTimer.stop()
			mainItem.playerPosition = 0
		}
		onErrorChanged: error => UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"), error, false)
	}
	Connections {
		target: soundPlayer.core
		// Reads the state itself: the binding of isPlaying may not have followed it yet here.
		function onPlaybackStateChanged() {
			mainItem.stopRequested = false
			if (soundPlayer.core.playbackState === KestrovaEnums.PlaybackState.PlayingState)
				positionTimer.start()
			else
				positionTimer.stop()
		}
	}
	Timer {
		id: positionTimer
		interval: 200
		repeat: true
		onTriggered: soundPlayer.core.lRefreshPosition()
	}
	// Qt.labs.platform's dialog takes a proposed file; QtQuick.Dialogs' save dialog proposes none
	// in this Qt.
	Platform.FileDialog {
		id: exportDialog
		objectName: "exportDialog"
		fileMode: Platform.FileDialog.SaveFile
		onAccepted: mainItem.exportTo(file)
	}

	leftPanelContent: ColumnLayout {
		id: leftColumn
		Layout.fillWidth: true
		Layout.fillHeight: true
		Layout.leftMargin: Utils.getSizeWithScreenRatio(45)
		spacing: 0

		Text {
			objectName: "recordListTitle"
			Layout.fillWidth: true
			Layout.rightMargin: Utils.getSizeWithScreenRatio(38)
			text: qsTr("record_list_title")
			color: DefaultStyle.main2_700
			font.pixelSize: Typography.h2.pixelSize
			font.weight: Typography.h2.weight
			wrapMode: Text.NoWrap
		}
		SearchBar {
			id: searchBar
			objectName: "recordSearchBar"
			Layout.fillWidth: true
			Layout.topMargin: Utils.getSizeWithScreenRatio(18)
			Layout.rightMargin: Utils.getSizeWithScreenRatio(38)
			placeholderText: qsTr("record_list_search_hint")
			visible: recordList.count !== 0 || text.length !== 0
			KeyNavigation.down: recordList
		}
		ColumnLayout {
			objectName: "emptyState"
			Layout.fillWidth: true
			Layout.fillHeight: true
			Layout.rightMargin: Utils.getSizeWithScreenRatio(38)
			spacing: 0
			visible: recordList.count === 0 && !recordList.loading

			Image {
				Layout.alignment: Qt.AlignHCenter
				Layout.topMargin: Utils.getSizeWithScreenRatio(46)
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(359)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(314)
				source: AppIcons.noRecordImage
				sourceSize.width: Utils.getSizeWithScreenRatio(359)
				sourceSize.height: Utils.getSizeWithScreenRatio(314)
				fillMode: Image.PreserveAspectFit
			}
			Text {
				objectName: "emptyText"
				Layout.alignment: Qt.AlignHCenter
				Layout.topMargin: Utils.getSizeWithScreenRatio(39)
				horizontalAlignment: Text.AlignHCenter
				text: searchBar.text.length !== 0 ? qsTr("list_filter_no_result_found") : qsTr("record_list_empty")
				color: DefaultStyle.main2_700
				font.pixelSize: Typography.h4.pixelSize
				font.weight: Typography.h4.weight
			}
			Item {
				Layout.fillHeight: true
			}
		}
		RecordListView {
			id: recordList
			objectName: "recordList"
			Layout.fillWidth: true
			Layout.fillHeight: true
			Layout.topMargin: Utils.getSizeWithScreenRatio(38) - Utils.getSizeWithScreenRatio(24)
			visible: count !== 0 || loading
			searchBarText: searchBar.text
			playingFilePath: mainItem.selectedCore ? mainItem.selectedCore.filePath : ""
			playing: mainItem.isPlaying
			Keys.onEscapePressed: event => {
				searchBar.forceActiveFocus(Qt.ShortcutFocusReason)
				event.accepted = true
			}
			onPlayRequested: mainItem.togglePlayback()
		}
	}

	Component {
		id: playerComponent

		ColumnLayout {
			objectName: "recordPlayer"
			spacing: 0

			RowLayout {
				Layout.fillWidth: true
				Layout.leftMargin: Utils.getSizeWithScreenRatio(16)
				Layout.rightMargin: Utils.getSizeWithScreenRatio(16)
				Layout.topMargin: Utils.getSizeWithScreenRatio(10)
				Layout.bottomMargin: Utils.getSizeWithScreenRatio(10)
				spacing: Utils.getSizeWithScreenRatio(8)

				Button {
					objectName: "backButton"
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(30)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
					style: ButtonStyle.noBackground
					padding: 0
					horizontalPadding: 0
					icon.source: AppIcons.leftArrow
					icon.width: Utils.getSizeWithScreenRatio(24)
					icon.height: Utils.getSizeWithScreenRatio(24)
					Accessible.name: qsTr("back_previous_menu_accessible_name")
					onClicked: recordList.resetSelections()
				}
				ColumnLayout {
					Layout.fillWidth: true
					spacing: Utils.getSizeWithScreenRatio(2)

					Text {
						objectName: "playerName"
						Layout.fillWidth: true
						text: mainItem.selectedCore ? mainItem.selectedCore.displayName : ""
						color: DefaultStyle.main2_700
						font.pixelSize: Typography.p2.pixelSize
						font.weight: Typography.p2.weight
						maximumLineCount: 1
						wrapMode: Text.NoWrap
						elide: Text.ElideRight
					}
					Text {
						objectName: "playerDate"
						Layout.fillWidth: true
						text: mainItem.selectedCore ? UtilsCpp.toDateString(mainItem.selectedCore.dateTime, "d MMMM")
													  + " · " + UtilsCpp.toDateHourString(mainItem.selectedCore.dateTime)
													: ""
						color: DefaultStyle.main2_500_main
						font.pixelSize: Typography.p1.pixelSize
						font.weight: Typography.p1.weight
						maximumLineCount: 1
						wrapMode: Text.NoWrap
						elide: Text.ElideRight
					}
				}
				Button {
					objectName: "exportButton"
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(30)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
					style: ButtonStyle.noBackground
					padding: 0
					horizontalPadding: 0
					icon.source: AppIcons.download
					icon.width: Utils.getSizeWithScreenRatio(24)
					icon.height: Utils.getSizeWithScreenRatio(24)
					Accessible.name: qsTr("record_export_accessible_name")
					onClicked: mainItem.exportRecording()
				}
				Button {
					objectName: "deleteButton"
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(30)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
					style: ButtonStyle.noBackground
					padding: 0
					horizontalPadding: 0
					icon.source: AppIcons.trashCan
					icon.width: Utils.getSizeWithScreenRatio(24)
					icon.height: Utils.getSizeWithScreenRatio(24)
					Accessible.name: qsTr("record_delete_accessible_name")
					onClicked: mainItem.deleteRecording()
				}
			}
			Rectangle {
				id: mediaArea
				objectName: "mediaArea"
				Layout.fillWidth: true
				Layout.fillHeight: true
				color: DefaultStyle.grey_1000

				EffectImage {
					objectName: "musicNotes"
					anchors.centerIn: parent
					width: Utils.getSizeWithScreenRatio(48)
					height: Utils.getSizeWithScreenRatio(48)
					visible: !(mainItem.selectedCore && mainItem.selectedCore.isVideo)
					imageSource: AppIcons.musicNotes
					colorizationColor: DefaultStyle.grey_0
				}
				Loader {
					id: videoLoader
					objectName: "videoLoader"
					property bool reset: false
					anchors.left: parent.left
					anchors.right: parent.right
					anchors.top: parent.top
					anchors.bottom: transportBar.top
					anchors.bottomMargin: Utils.getSizeWithScreenRatio(20)
					active: !!mainItem.selectedCore && mainItem.selectedCore.isVideo && !reset
					sourceComponent: CameraGui {
						qmlName: "recordPlayer"
						player: soundPlayer
					}

				}
				// Fires at once, then again 1 ms later: the loader drops its view and builds a
				// new one bound to the player.
				Timer {
					id: resetTimer
					interval: 1
					triggeredOnStart: true
					onTriggered: videoLoader.reset = !videoLoader.reset
				}
				Connections {
					target: mainItem
					function onSelectedCoreChanged() {
						resetTimer.restart()
					}
					function onIsPlayingChanged() {
						if (mainItem.isPlaying)
							resetTimer.restart()
					}
				}
				RowLayout {
					id: transportBar
					objectName: "transportBar"
					anchors.left: parent.left
					anchors.right: parent.right
					anchors.bottom: parent.bottom
					anchors.margins: Utils.getSizeWithScreenRatio(20)
					spacing: Utils.getSizeWithScreenRatio(16)

					EffectImage {
						objectName: "transportPlayButton"
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(20)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(20)
						imageSource: mainItem.isPlaying ? AppIcons.pauseFill : AppIcons.playFill
						colorizationColor: DefaultStyle.grey_0

						MouseArea {
							anchors.fill: parent
							cursorShape: Qt.PointingHandCursor
							onClicked: mainItem.togglePlayback()
						}
					}
					Item {
						id: progressBar
						objectName: "progressBar"
						Layout.fillWidth: true
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(16)

						Rectangle {
							id: track
							anchors.left: parent.left
							anchors.right: parent.right
							anchors.verticalCenter: parent.verticalCenter
							height: Utils.getSizeWithScreenRatio(3)
							radius: height / 2
							color: DefaultStyle.grey_0
							opacity: 0.4
						}
						Rectangle {
							objectName: "progressFill"
							anchors.left: track.left
							anchors.verticalCenter: track.verticalCenter
							height: track.height
							radius: track.radius
							width: mainItem.playerDuration > 0
								   ? track.width * Math.min(1, mainItem.playerPosition / mainItem.playerDuration) : 0
							color: DefaultStyle.main1_500_main
						}
						MouseArea {
							objectName: "seekArea"
							anchors.fill: parent
							cursorShape: Qt.PointingHandCursor
							onClicked: mouse => mainItem.seekAt(mouse.x, width)
						}
					}
					Text {
						objectName: "timeText"
						text: UtilsCpp.formatDuration(mainItem.playerPosition > 0 ? mainItem.playerPosition
																				   : mainItem.playerDuration)
						color: DefaultStyle.grey_0
						font.pixelSize: Typography.p1.pixelSize
						font.weight: Typography.p1.weight
						wrapMode: Text.NoWrap
					}
				}
			}
		}
	}
}
