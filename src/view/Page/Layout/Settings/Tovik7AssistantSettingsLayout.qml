import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import QtQuick.Layouts
import Kestrova as K

// The AI Integration page: lets the local agent runner answer the assistant chat with the user's
// own Claude Code or Codex program, one card per program with one main button (Install, Sign in or
// Open) and the rest behind Details. Every value is the runner's; every action is a write or a
// call on it, and the page shows what the runner publishes next. Sizes are unscaled pixels.
AbstractSettingsLayout {
	id: mainItem

	width: parent ? parent.width : implicitWidth
	saveButtonVisible: false
	contentModel: [
		{
			title: "",
			subTitle: "",
			contentComponent: integrationContent
		}
	]

	// A text link: accent, grey when disabled, underlined while hovered or focused.
	component LinkButton: Button {
		id: link
		padding: 0
		implicitHeight: 28
		hoverEnabled: true
		background: null
		Accessible.name: text
		contentItem: Label {
			text: link.text
			color: link.enabled ? "#4053C8" : "#9AA6BA"
			font.pixelSize: 13
			font.underline: link.hovered || link.activeFocus
			verticalAlignment: Text.AlignVCenter
		}
		HoverHandler {
			cursorShape: Qt.PointingHandCursor
		}
	}
	// A filled accent button.
	component ActionButton: Button {
		id: action
		implicitHeight: 32
		leftPadding: 16
		rightPadding: 16
		Accessible.name: text
		contentItem: Label {
			text: action.text
			color: "#FFFFFF"
			font.pixelSize: 13
			font.weight: Font.DemiBold
			horizontalAlignment: Text.AlignHCenter
			verticalAlignment: Text.AlignVCenter
		}
		background: Rectangle {
			radius: 16
			color: action.down ? "#33429F" : "#4053C8"
		}
		HoverHandler {
			cursorShape: Qt.PointingHandCursor
		}
	}
	// A choice among a few values; the current one is filled.
	component Pill: Button {
		id: pill
		property string value
		property bool current: false
		property int pillHeight: 28
		implicitHeight: pillHeight
		leftPadding: 12
		rightPadding: 12
		contentItem: Label {
			text: pill.text
			font.pixelSize: 13
			color: pill.current ? "#FFFFFF" : "#142B50"
			horizontalAlignment: Text.AlignHCenter
			verticalAlignment: Text.AlignVCenter
		}
		background: Rectangle {
			radius: pill.pillHeight / 2
			color: pill.current ? "#4053C8" : "#FFFFFF"
			border.color: pill.current ? "#4053C8" : "#C9D3E4"
		}
		HoverHandler {
			cursorShape: Qt.PointingHandCursor
		}
	}
	// One shell command with a Copy link that reads "Copied" until 1.8 s after the last click.
	component CommandBox: Rectangle {
		id: box
		property string command
		property var assistant
		Layout.fillWidth: true
		implicitHeight: commandRow.implicitHeight + 16
		radius: 8
		color: "#FFFFFF"
		border.color: "#D5DDEA"
		Timer {
			id: copied
			interval: 1800
		}
		RowLayout {
			id: commandRow
			anchors.left: parent.left
			anchors.right: parent.right
			anchors.leftMargin: 10
			anchors.rightMargin: 10
			anchors.verticalCenter: parent.verticalCenter
			spacing: 10
			Label {
				Layout.fillWidth: true
				text: box.command
				textFormat: Text.PlainText
				color: "#142B50"
				// Consolas where installed, else the system's monospace font.
				font.family: Qt.fontFamilies().indexOf("Consolas") >= 0 ? "Consolas" : "monospace"
				font.pixelSize: 12
				wrapMode: Text.WrapAnywhere
			}
			LinkButton {
				objectName: "tovik7AiCopy"
				text: copied.running ? qsTr("Copied") : qsTr("Copy")
				Accessible.name: qsTr("Copy the command")
				onClicked: {
					if (box.assistant)
						box.assistant.copy(box.command);
					copied.restart();
				}
			}
		}
	}

	Component {
		id: integrationContent

		ColumnLayout {
			id: content
			objectName: "tovik7AssistantContent"

			readonly property var assistant: K.Tovik7.assistant
			property string pickFor: ""
			readonly property alias programDialog: programDialog
			readonly property var models: [
				{ value: "opus", name: qsTr("Opus") },
				{ value: "sonnet", name: qsTr("Sonnet") },
				{ value: "default", name: qsTr("My Claude default") }
			]
			readonly property var choices: [
				{ value: "auto", name: qsTr("Whichever is connected") },
				{ value: "claude", name: qsTr("Claude") },
				{ value: "codex", name: qsTr("ChatGPT (Codex)") }
			]

			// The runner's row of that kind, or an empty map.
			function rowOf(kind) {
				const rows = assistant ? assistant.programs || [] : [];
				for (const row of rows) {
					if (String(row.kind) === kind)
						return row;
				}
				return {};
			}
			// One card a kind, kept while the runner lists the kind: a new list of rows changes
			// what the cards show, not the cards (an open Details stays open).
			function syncKinds() {
				const kinds = (assistant ? assistant.programs || [] : []).map(row => String(row.kind));
				for (let at = cardKinds.count - 1; at >= 0; --at) {
					if (kinds.indexOf(cardKinds.get(at).kind) < 0)
						cardKinds.remove(at);
				}
				kinds.forEach((kind, wanted) => {
					let at = -1;
					for (let index = 0; index < cardKinds.count; ++index) {
						if (cardKinds.get(index).kind === kind)
							at = index;
					}
					if (at < 0)
						cardKinds.insert(Math.min(wanted, cardKinds.count), { kind: kind });
					else if (at !== wanted)
						cardKinds.move(at, wanted, 1);
				});
			}
			// Writes a switch's state to the runner, only when it differs from the runner's value.
			function write(name, value) {
				if (assistant && assistant[name] !== value)
					assistant[name] = value;
			}

			spacing: 16
			Component.onCompleted: {
				syncKinds();
				if (assistant && !assistant.checked && !assistant.checking)
					assistant.check();
			}

			ListModel {
				id: cardKinds
			}
			Connections {
				target: content.assistant
				function onChanged() {
					content.syncKinds();
				}
			}
			FileDialog {
				id: programDialog
				objectName: "tovik7AssistantFileDialog"
				title: content.pickFor === "codex" ? qsTr("Choose codex") : qsTr("Choose claude")
				fileMode: FileDialog.OpenFile
				nameFilters: [qsTr("All files (*)")]
				onAccepted: content.assistant.choosePath(content.pickFor, selectedFile)
			}

			Label {
				Layout.fillWidth: true
				text: qsTr("Use Claude or ChatGPT to answer messages in your assistant chat from this computer, using your existing subscription. When enabled, your AI tool can use the connected business products available to your account.")
				wrapMode: Text.WordWrap
				color: "#526482"
				font.pixelSize: 14
				lineHeight: 1.25
			}

			// Status panel.
			Rectangle {
				Layout.fillWidth: true
				implicitHeight: panel.implicitHeight + 32
				radius: 12
				color: "#F4F7FC"
				border.color: "#E0E7F2"

				ColumnLayout {
					id: panel
					anchors.left: parent.left
					anchors.right: parent.right
					anchors.top: parent.top
					anchors.margins: 16
					spacing: 12

					RowLayout {
						Layout.fillWidth: true
						spacing: 12
						Label {
							Layout.fillWidth: true
							text: qsTr("Answer my assistant chat on this computer")
							wrapMode: Text.WordWrap
							color: "#142B50"
							font.pixelSize: 15
							font.weight: Font.DemiBold
						}
						Switch {
							objectName: "tovik7AssistantEnabled"
							Accessible.name: qsTr("Answer my assistant chat on this computer")
							checked: content.assistant ? content.assistant.enabled : false
							onCheckedChanged: content.write("enabled", checked)
						}
					}
					RowLayout {
						Layout.fillWidth: true
						visible: content.assistant && content.assistant.enabled
						spacing: 10
						Rectangle {
							objectName: "tovik7AssistantDot"
							implicitWidth: 10
							implicitHeight: 10
							radius: 5
							color: content.assistant.answering ? "#4053C8"
								: content.assistant.ready && String(content.assistant.status).endsWith("connected") ? "#1F9D55" : "#D9822B"
						}
						Label {
							objectName: "tovik7AssistantStatus"
							Layout.fillWidth: true
							text: content.assistant.status
							textFormat: Text.PlainText
							// One line: a wrapped label here kept a stale height beside the dot.
							elide: Text.ElideRight
							color: "#142B50"
							font.pixelSize: 14
						}
						LinkButton {
							objectName: "tovik7AssistantStopRun"
							visible: content.assistant.answering
							text: content.assistant.runCount > 1 ? qsTr("Stop these runs") : qsTr("Stop this run")
							onClicked: content.assistant.stopRun()
						}
					}
					RowLayout {
						Layout.fillWidth: true
						visible: content.assistant && content.assistant.enabled
						spacing: 12
						Label {
							Layout.fillWidth: true
							text: qsTr("Keep this computer awake while answering is on")
							wrapMode: Text.WordWrap
							color: "#142B50"
							font.pixelSize: 14
						}
						Switch {
							objectName: "tovik7AssistantKeepAwake"
							Accessible.name: qsTr("Keep this computer awake while answering is on")
							checked: content.assistant ? content.assistant.keepAwake : false
							onCheckedChanged: content.write("keepAwake", checked)
						}
					}
					Label {
						objectName: "tovik7AssistantDetail"
						Layout.fillWidth: true
						visible: content.assistant && content.assistant.enabled && text !== ""
						text: content.assistant ? content.assistant.detail : ""
						textFormat: Text.PlainText
						wrapMode: Text.WordWrap
						color: "#526482"
						font.pixelSize: 13
						lineHeight: 1.25
					}
					Label {
						objectName: "tovik7AssistantNotice"
						Layout.fillWidth: true
						visible: text !== ""
						text: content.assistant ? content.assistant.notice : ""
						textFormat: Text.PlainText
						wrapMode: Text.WordWrap
						color: "#8A5A12"
						font.pixelSize: 13
						lineHeight: 1.25
					}
				}
			}

			// Program cards.
			Repeater {
				model: cardKinds
				delegate: Rectangle {
					id: card

					required property string kind
					readonly property var row: content.assistant ? content.rowOf(kind, content.assistant.programs) : ({})
					readonly property bool connected: row.status === "Connected"
					readonly property bool checked: content.assistant && content.assistant.checked
					readonly property bool found: row.found === true
					readonly property bool signedIn: row.signedIn === true
					property bool details: false

					objectName: "tovik7AiCard_" + kind
					Layout.fillWidth: true
					implicitHeight: cardColumn.implicitHeight + 28
					radius: 12
					color: "#F4F7FC"
					border.color: connected ? "#BFE3CD" : "#E0E7F2"

					ColumnLayout {
						id: cardColumn
						anchors.left: parent.left
						anchors.right: parent.right
						anchors.top: parent.top
						anchors.margins: 14
						spacing: 10

						RowLayout {
							Layout.fillWidth: true
							spacing: 10
							Rectangle {
								implicitWidth: 10
								implicitHeight: 10
								radius: 5
								color: card.connected ? "#1F9D55" : "#9AA6BA"
							}
							Label {
								text: String(card.row.title || "")
								textFormat: Text.PlainText
								color: "#142B50"
								font.pixelSize: 15
								font.weight: Font.DemiBold
							}
							Label {
								objectName: "tovik7AiStatus_" + card.kind
								Layout.fillWidth: true
								text: !card.checked ? qsTr("Looking…")
									: String(card.row.status || "") + (card.row.inUse === true ? qsTr(" · answering your chat") : "")
								textFormat: Text.PlainText
								color: card.connected ? "#1F7A45" : "#526482"
								font.pixelSize: 14
								elide: Text.ElideRight
								maximumLineCount: 1
							}
							ActionButton {
								objectName: "tovik7AiButton_" + card.kind
								visible: card.checked && String(card.row.button || "") !== ""
								text: String(card.row.button || "")
								Accessible.name: text + " " + String(card.row.title || "")
								onClicked: {
									if (!card.found)
										Qt.openUrlExternally(String(card.row.installUrl || ""));
									else if (card.signedIn)
										content.assistant.openProgram(card.kind);
									else
										content.assistant.openSignIn(card.kind);
								}
							}
							LinkButton {
								objectName: "tovik7AiFind_" + card.kind
								visible: card.checked && !card.found
								enabled: !content.assistant.checking
								text: content.assistant.checking ? qsTr("Looking…") : qsTr("Find again")
								onClicked: content.assistant.check()
							}
							LinkButton {
								objectName: "tovik7AiDetails_" + card.kind
								text: card.details ? qsTr("Hide details") : qsTr("Details")
								onClicked: card.details = !card.details
							}
						}
						Label {
							objectName: "tovik7AiInstallHint_" + card.kind
							Layout.fillWidth: true
							Layout.leftMargin: 20
							visible: card.checked && !card.found
							text: qsTr("Install takes you to the install page of %1. Install it, then choose Find again.").arg(String(card.row.product || ""))
							textFormat: Text.PlainText
							wrapMode: Text.WordWrap
							color: "#526482"
							font.pixelSize: 13
						}
						Label {
							objectName: "tovik7AiSignInHint_" + card.kind
							Layout.fillWidth: true
							Layout.leftMargin: 20
							visible: card.found && !card.signedIn
							text: qsTr("Sign in opens a terminal window and your browser. Sign in with the account that has your %1, then come back here.").arg(String(card.row.subscription || ""))
							textFormat: Text.PlainText
							wrapMode: Text.WordWrap
							color: "#526482"
							font.pixelSize: 13
						}
						RowLayout {
							objectName: "tovik7AiModels_" + card.kind
							Layout.fillWidth: true
							Layout.leftMargin: 20
							visible: card.kind === "claude" && card.found && card.signedIn
							spacing: 10
							Label {
								text: qsTr("Model")
								color: "#526482"
								font.pixelSize: 13
							}
							Repeater {
								model: content.models
								delegate: Pill {
									required property var modelData
									objectName: "tovik7AiModel_" + modelData.value
									value: modelData.value
									text: modelData.name
									Accessible.name: qsTr("Claude model %1").arg(modelData.name)
									current: content.assistant.model === value
									onClicked: content.assistant.model = value
								}
							}
							Item {
								Layout.fillWidth: true
							}
						}
						ColumnLayout {
							objectName: "tovik7AiDetailsBlock_" + card.kind
							Layout.fillWidth: true
							Layout.leftMargin: 20
							visible: card.details
							spacing: 8

							Label {
								objectName: "tovik7AiLocation_" + card.kind
								Layout.fillWidth: true
								visible: card.found
								text: String(card.row.product || "") + (String(card.row.version || "") !== "" ? " " + card.row.version : "")
									+ qsTr(" at ") + String(card.row.path || "")
								textFormat: Text.PlainText
								wrapMode: Text.WrapAnywhere
								color: "#526482"
								font.pixelSize: 12
							}
							RowLayout {
								spacing: 16
								LinkButton {
									objectName: "tovik7AiChoose_" + card.kind
									text: card.found ? qsTr("Choose another file…") : qsTr("It is installed: choose the file…")
									onClicked: {
										content.pickFor = card.kind;
										programDialog.open();
									}
								}
								LinkButton {
									objectName: "tovik7AiAutomatic_" + card.kind
									visible: card.row.byHand === true
									text: qsTr("Find it automatically")
									onClicked: content.assistant.clearPath(card.kind)
								}
								LinkButton {
									objectName: "tovik7AiFindDetails_" + card.kind
									enabled: !content.assistant.checking
									text: content.assistant.checking ? qsTr("Looking…") : qsTr("Find again")
									onClicked: content.assistant.check()
								}
							}
							Label {
								visible: !card.found
								text: qsTr("To install from a terminal window with the maker's own installer:")
								color: "#526482"
								font.pixelSize: 12
							}
							CommandBox {
								objectName: "tovik7AiInstallCommand_" + card.kind
								visible: !card.found
								assistant: content.assistant
								command: String(card.row.installCommand || "")
							}
							Label {
								visible: card.found && !card.signedIn
								text: qsTr("To sign in from a terminal yourself:")
								color: "#526482"
								font.pixelSize: 12
							}
							CommandBox {
								objectName: "tovik7AiSignInCommand_" + card.kind
								visible: card.found && !card.signedIn
								assistant: content.assistant
								command: String(card.row.signInCommand || "")
							}
							Label {
								Layout.fillWidth: true
								visible: card.row.needsConnect === true
								text: qsTr("Connect the assistant to your workspace once. Use the same account you use in this app.")
								wrapMode: Text.WordWrap
								color: "#526482"
								font.pixelSize: 12
							}
							ActionButton {
								objectName: "tovik7AiConnect_" + card.kind
								visible: card.row.needsConnect === true
								text: qsTr("Connect workspace")
								onClicked: content.assistant.openConnect(card.kind)
							}
							CommandBox {
								objectName: "tovik7AiConnectCommand_" + card.kind
								visible: card.row.needsConnect === true
								assistant: content.assistant
								command: String(card.row.connectCommand || "")
							}
						}
					}
				}
			}

			RowLayout {
				objectName: "tovik7AssistantChoice"
				Layout.fillWidth: true
				visible: content.assistant && content.assistant.enabled
				spacing: 10
				Label {
					text: qsTr("Answer with")
					color: "#526482"
					font.pixelSize: 13
				}
				Repeater {
					model: content.choices
					delegate: Pill {
						required property var modelData
						objectName: "tovik7AssistantChoice_" + modelData.value
						pillHeight: 30
						value: modelData.value
						text: modelData.name
						Accessible.name: qsTr("Answer with %1").arg(modelData.name)
						current: content.assistant.choice === value
						onClicked: content.assistant.choice = value
					}
				}
				Item {
					Layout.fillWidth: true
				}
			}
			Label {
				Layout.fillWidth: true
				text: qsTr("The assistant uses your connected workspace account. Keep this app open and signed in, and your computer awake, to receive replies. Requests sent while it is unavailable stay saved for when it returns. Your AI provider’s subscription limits apply.")
				wrapMode: Text.WordWrap
				color: "#526482"
				font.pixelSize: 13
				lineHeight: 1.25
			}
		}
	}
}
