import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// Live voice with the Assistant: rings that follow the microphone while listening, one central
// button (start, or interrupt the Assistant's speech), the status, Mute, End voice and Chat. The
// conversation itself belongs to the service's `voice`.
Item {
	id: mainItem

	property var service: null
	readonly property var voice: service ? service.voice : null
	readonly property string phase: voice && voice.phase ? String(voice.phase) : "idle"
	readonly property bool muted: !!voice && voice.muted === true
	readonly property bool starting: !!service && service.voiceStarting === true
	readonly property string buttonText: starting ? qsTr("Connecting…")
		: phase === "idle" ? qsTr("Start voice")
		: phase === "speaking" ? qsTr("Interrupt")
		: qsTr("Listening")
	readonly property string statusText: starting ? qsTr("Connecting…")
		: muted ? qsTr("Microphone muted")
		: phase === "idle" ? qsTr("Tap to connect")
		: phase

	// Voice needs AI sharing first: the page shows its sharing dialog.
	signal sharingRequested
	// Back to the transcript; the voice conversation has been ended already.
	signal chatRequested

	function activate() {
		if (phase === "idle") {
			if (service.consent === true)
				service.startVoice();
			else
				sharingRequested();
		} else if (phase === "speaking") {
			voice.interrupt();
		}
	}

	ColumnLayout {
		anchors.centerIn: parent
		width: Math.min(480, mainItem.width - 40)
		spacing: 22

		Label {
			objectName: "supervisorVoiceError"
			Layout.fillWidth: true
			visible: text !== ""
			text: mainItem.voice && mainItem.voice.error ? String(mainItem.voice.error) : ""
			textFormat: Text.PlainText
			color: "#90374A"
			wrapMode: Text.WordWrap
			horizontalAlignment: Text.AlignHCenter
		}
		Item {
			// The outer ring may grow past the square at full level; nothing clips it.
			Layout.preferredWidth: 240
			Layout.preferredHeight: 240
			Layout.alignment: Qt.AlignHCenter

			Repeater {
				model: 3
				delegate: Rectangle {
					required property int index
					objectName: "supervisorVoiceRing" + index
					anchors.centerIn: parent
					width: 170 + 26 * index
					height: width
					radius: width / 2
					color: "transparent"
					border.color: "#C5CCEF"
					border.width: 1
					scale: mainItem.phase === "listening" && mainItem.voice ? 1 + Number(mainItem.voice.level || 0) * 0.1 : 1
					Behavior on scale {
						NumberAnimation {
							duration: 90
						}
					}
				}
			}
			Button {
				id: central
				objectName: "supervisorVoiceButton"
				anchors.centerIn: parent
				width: 140
				height: 140
				padding: 0
				text: mainItem.buttonText
				Accessible.name: text
				enabled: !mainItem.starting
				onClicked: mainItem.activate()
				background: Rectangle {
					radius: 70
					color: "#EEF1FC"
					border.color: "#4053C8"
				}
				contentItem: Item {
					Image {
						objectName: "supervisorVoiceIcon"
						anchors.centerIn: parent
						source: "image://internal/" + (mainItem.muted ? "microphone-slash.svg" : "microphone.svg") + "?color=%234053C8"
						sourceSize.width: 42
						sourceSize.height: 42
					}
				}
			}
		}
		Label {
			objectName: "supervisorVoiceStatus"
			Layout.alignment: Qt.AlignHCenter
			text: mainItem.statusText
			color: "#66738B"
			horizontalAlignment: Text.AlignHCenter
		}
		RowLayout {
			Layout.alignment: Qt.AlignHCenter
			spacing: 12

			OrvelleAssistantActionButton {
				objectName: "supervisorMute"
				Layout.preferredWidth: 120
				text: mainItem.muted ? qsTr("Unmute") : qsTr("Mute")
				enabled: mainItem.phase !== "idle"
				onClicked: mainItem.voice.mute()
			}
			OrvelleAssistantActionButton {
				objectName: "supervisorEndVoice"
				Layout.preferredWidth: 120
				danger: true
				text: qsTr("End voice")
				enabled: mainItem.starting || mainItem.phase !== "idle"
				onClicked: mainItem.service.stopVoice()
			}
		}
		OrvelleAssistantActionButton {
			objectName: "supervisorVoiceChat"
			Layout.alignment: Qt.AlignHCenter
			text: qsTr("Chat")
			onClicked: {
				if (mainItem.service)
					mainItem.service.stopVoice();
				mainItem.chatRequested();
			}
		}
	}
}
