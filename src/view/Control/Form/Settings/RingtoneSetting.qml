import QtQuick
import QtQuick.Layouts
import QtQuick.Dialogs
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The ringtone chooser of the call settings: the pending ringtone among the presets, a file of
// the user's own (WAV or MKV, up to 20 MB), a preview on the speakers, and a line that says what
// to do next. A choice only changes the settings draft (the page saves or undoes it); every pick,
// preset or file, goes through the settings' import so the pending ringtone is always a stored
// copy. The texts are English and not translated.
ColumnLayout {
	id: mainItem

	required property var settings

	property string errorText: ""
	property bool fileAdded: false
	property bool playerReady: false
	property bool previewPending: false
	readonly property bool playing: player.core.playbackState === KestrovaEnums.PlaybackState.PlayingState
	readonly property string filename: settings && settings.ringtoneName ? settings.ringtoneName : ""
	// Read once per ringtone change: each read of the settings' list parses the catalogue and
	// digests the pending file.
	readonly property var presets: internal.presets
	readonly property SoundPlayerGui player: SoundPlayerGui {
		source: mainItem.settings ? mainItem.settings.ringtonePath : ""
		onSourceChanged: {
			mainItem.playerReady = false
			mainItem.previewPending = false
			mainItem.errorText = ""
		}
		onErrorChanged: {
			mainItem.previewPending = false
			mainItem.errorText = qsTr("Unable to preview this audio. Check your speakers or choose another WAV or MKV file.")
		}
		onEofReached: mainItem.previewPending = false
	}
	// The file dialog: made on the first "Choose audio", then kept; null until then. Most visits
	// of the calls settings never open it.
	readonly property alias chooser: chooserHolder.object
	readonly property alias presetPicker: picker

	function openChooser() {
		chooserHolder.make().open()
	}

	function stopPreview() {
		previewPending = false
		player.core.lStop()
	}

	function selectedPresetIndex() {
		const list = presets || []
		for (let i = 0; i < list.length; ++i) {
			if (list[i].selected)
				return i
		}
		return -1
	}

	function importRingtone(url) {
		errorText = settings.importRingtone(url)
		fileAdded = errorText === ""
	}

	spacing: Utils.getSizeWithScreenRatio(10)

	onVisibleChanged: {
		if (!visible)
			stopPreview()
	}
	Component.onDestruction: stopPreview()

	onSettingsChanged: internal.readPresets()
	Component.onCompleted: internal.readPresets()

	QtObject {
		id: internal

		property var presets: []

		function readPresets() {
			presets = mainItem.settings ? mainItem.settings.ringtonePresets : []
		}
	}
	OrvelleLazyObject {
		id: chooserHolder
		owner: mainItem
		FileDialog {
			title: qsTr("Choose ringtone audio")
			currentFolder: mainItem.settings ? mainItem.settings.ringtoneFolder : ""
			fileMode: FileDialog.OpenFile
			nameFilters: [qsTr("Audio files (*.wav *.mkv)"), qsTr("WAV audio (*.wav)"), qsTr("MKV audio (*.mkv)")]
			options: FileDialog.ReadOnly
			acceptLabel: qsTr("Choose audio")
			onAccepted: mainItem.importRingtone(selectedFile)
		}
	}
	Connections {
		target: mainItem.settings
		function onRingtoneChanged() {
			internal.readPresets()
		}
		function onIsSavedChanged() {
			if (mainItem.settings.isSaved)
				mainItem.fileAdded = false
		}
	}
	Connections {
		target: mainItem.player.core
		function onModelRebuilt() {
			mainItem.playerReady = true
		}
		function onPlaybackStateChanged() {
			mainItem.previewPending = false
		}
	}

	Text {
		objectName: "title"
		Layout.fillWidth: true
		text: qsTr("Ringtone")
		font: Typography.p2l
		color: "#142B50"
	}
	Rectangle {
		objectName: "card"
		Layout.fillWidth: true
		implicitHeight: content.implicitHeight + Utils.getSizeWithScreenRatio(32)
		color: "#F4F6FC"
		border.color: "#DCE3F1"
		border.width: 1
		radius: Utils.getSizeWithScreenRatio(12)

		GridLayout {
			id: content
			objectName: "content"

			readonly property bool twoColumns: width >= Utils.getSizeWithScreenRatio(580)

			anchors.left: parent.left
			anchors.right: parent.right
			anchors.top: parent.top
			anchors.margins: Utils.getSizeWithScreenRatio(16)
			columns: twoColumns ? 2 : 1
			columnSpacing: Utils.getSizeWithScreenRatio(20)
			rowSpacing: Utils.getSizeWithScreenRatio(16)

			RowLayout {
				objectName: "ringtoneCell"
				Layout.fillWidth: true
				spacing: Utils.getSizeWithScreenRatio(12)

				Rectangle {
					Layout.alignment: Qt.AlignTop
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(44)
					Layout.preferredHeight: width
					radius: Utils.getSizeWithScreenRatio(10)
					color: "#E3E9FA"

					EffectImage {
						anchors.centerIn: parent
						width: Utils.getSizeWithScreenRatio(24)
						height: Utils.getSizeWithScreenRatio(24)
						imageSource: AppIcons.musicNotes
						colorizationColor: "#4053C8"
					}
				}
				ColumnLayout {
					Layout.fillWidth: true
					spacing: Utils.getSizeWithScreenRatio(6)

					Text {
						Layout.fillWidth: true
						text: qsTr("Current ringtone")
						font: Typography.p1s
						color: "#142B50"
					}
					ComboBox {
						id: picker
						objectName: "presetPicker"
						Layout.fillWidth: true
						Layout.minimumWidth: Utils.getSizeWithScreenRatio(200)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(44)
						model: mainItem.presets
						textRole: "name"
						valueRole: "source"
						currentIndex: mainItem.selectedPresetIndex()
						accessibleLabel: qsTr("Current ringtone")
						showSelectedCheck: true
						maximumPopupHeight: Utils.getSizeWithScreenRatio(308)
						color: "white"
						textColor: "#142B50"
						borderColor: "#CCD6E8"
						oneLine: true
						shadowEnabled: false

						// The index may stay while the entry at it changes: show the selected one.
						onModelChanged: {
							const index = mainItem.selectedPresetIndex()
							selectedValueText = index >= 0 ? mainItem.presets[index].name : ""
						}
						onActivated: index => {
							mainItem.stopPreview()
							mainItem.importRingtone(mainItem.presets[index].source)
							// Show what the settings mark selected, not merely the clicked row.
							currentIndex = Qt.binding(() => mainItem.selectedPresetIndex())
						}
					}
					Text {
						objectName: "statusLine"
						Layout.fillWidth: true
						font: Typography.p1s
						wrapMode: Text.Wrap
						text: mainItem.playing ? qsTr("Playing preview…") : qsTr("%1 available ringtones").arg((mainItem.presets || []).length)
						color: mainItem.playing ? "#3446B5" : "#66738B"
					}
				}
			}
			RowLayout {
				objectName: "buttonsCell"
				Layout.alignment: content.twoColumns ? Qt.AlignRight | Qt.AlignVCenter : Qt.AlignLeft | Qt.AlignVCenter
				spacing: Utils.getSizeWithScreenRatio(10)

				Button {
					readonly property bool stops: mainItem.playing || mainItem.previewPending

					objectName: "previewButton"
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(116)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(42)
					radius: Utils.getSizeWithScreenRatio(8)
					textSize: Typography.p1.pixelSize
					style: ButtonStyle.secondary
					icon.source: stops ? AppIcons.stopFill : AppIcons.playFill
					text: stops ? qsTr("Stop") : qsTr("Preview")
					Accessible.name: stops ? qsTr("Stop ringtone preview") : qsTr("Play ringtone preview")
					enabled: mainItem.playerReady && !!mainItem.settings && !!mainItem.settings.ringtonePath
					onClicked: {
						if (stops) {
							mainItem.stopPreview()
							return
						}
						mainItem.errorText = ""
						mainItem.previewPending = true
						mainItem.player.core.lRestart()
					}
				}
				Button {
					objectName: "chooseButton"
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(144)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(42)
					radius: Utils.getSizeWithScreenRatio(8)
					textSize: Typography.p1.pixelSize
					style: ButtonStyle.main
					icon.source: AppIcons.filePlus
					text: qsTr("Choose audio")
					Accessible.name: qsTr("Choose ringtone audio file")
					onClicked: {
						mainItem.stopPreview()
						mainItem.errorText = ""
						mainItem.openChooser()
					}
				}
			}
		}
	}
	Text {
		objectName: "messageLine"
		Layout.fillWidth: true
		textFormat: Text.PlainText
		font: Typography.p1s
		wrapMode: Text.Wrap
		text: mainItem.errorText !== "" ? mainItem.errorText
				: mainItem.fileAdded ? qsTr("Ringtone selected. Select Save to use it for incoming calls.")
									 : qsTr("Pick a ringtone or choose your own WAV / MKV file (up to 20 MB). Preview, then Save.")
		color: mainItem.errorText !== "" ? "#B42318" : "#66738B"
	}
}
