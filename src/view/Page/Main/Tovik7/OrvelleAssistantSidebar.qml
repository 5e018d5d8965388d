import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrova as K

// The Assistant's conversation list: search (one request per pause in typing), channel filter,
// new conversation, bulk selection and paging. It keeps no list of its own: every request goes to
// the service, whose `conversations` it shows.
Rectangle {
	id: mainItem

	property var service: null
	// The page's width decides between the narrow and the wide column.
	property real pageWidth: 0
	// Time label of a row from its date text; the page gives its own `historyDate`.
	property var dateText: value => ""
	readonly property real columnWidth: pageWidth < 900 ? 290 : 340
	readonly property alias search: search
	readonly property alias historySearch: historySearch
	readonly property alias channel: channel
	readonly property alias conversationSelection: conversationSelection
	readonly property alias historyList: historyList
	// Any change resets the selection: the signed-in line, the connection and the filters.
	readonly property string scope: K.Tovik7.lineIdentity + ":" + (!!service && service.authorized === true ? "true" : "false")
		+ ":" + search.text + ":" + (channel.currentValue === undefined ? "" : channel.currentValue)

	// A conversation is about to be opened from the list (the page then follows its newest message).
	signal opening(string id)

	function requestHistory(value) {
		if (service)
			service.history(search.text, value === undefined ? channel.currentValue : value);
	}

	objectName: "supervisorSidebar"
	color: "#F1F4FB"
	implicitWidth: columnWidth
	Layout.preferredWidth: columnWidth
	Layout.fillHeight: true

	Timer {
		id: historySearch
		interval: 300
		repeat: false
		onTriggered: mainItem.requestHistory()
	}

	ColumnLayout {
		anchors.fill: parent
		anchors.margins: 20
		spacing: 12

		Label {
			text: qsTr("Assistant")
			font.pixelSize: 24
			font.weight: Font.DemiBold
			color: "#142B50"
		}
		Label {
			Layout.fillWidth: true
			Layout.bottomMargin: 6
			text: qsTr("Your business conversations with AI")
			color: "#526482"
			font.pixelSize: 13
			elide: Text.ElideRight
		}
		TextField {
			id: search
			objectName: "supervisorSearch"
			Layout.fillWidth: true
			Layout.preferredHeight: 46
			padding: 12
			font.pixelSize: 14
			placeholderText: qsTr("Search conversations")
			Accessible.name: placeholderText
			color: "#142B50"
			placeholderTextColor: "#62738F"
			selectByMouse: true
			onTextEdited: historySearch.restart()
			onAccepted: {
				historySearch.stop();
				mainItem.requestHistory();
			}
			background: Rectangle {
				color: "white"
				radius: 9
				border.color: search.activeFocus ? "#4053C8" : "#C8D3E6"
				border.width: search.activeFocus ? 2 : 1
			}
		}
		OrvelleAssistantActionButton {
			objectName: "supervisorNewConversation"
			Layout.fillWidth: true
			primary: true
			text: qsTr("+ New conversation")
			enabled: !!mainItem.service && mainItem.service.canStartConversation === true
			onClicked: mainItem.service.newConversation()
		}
		OrvelleAssistantChoice {
			id: channel
			Layout.fillWidth: true
			Accessible.name: qsTr("Conversation type")
			textRole: "text"
			valueRole: "value"
			model: [
				{ text: qsTr("All conversations"), value: "all" },
				{ text: qsTr("Text"), value: "text" },
				{ text: qsTr("Voice"), value: "voice" }
			]
			// Also for the entry already shown: choosing it asks again.
			onActivated: index => mainItem.requestHistory(valueAt(index))
		}
		OrvelleConversationSelection {
			id: conversationSelection
			Layout.fillWidth: true
			menuEntry: true
			available: !!mainItem.service && mainItem.service.authorized === true && !mainItem.service.busy
				&& !mainItem.service.pending && !!mainItem.service.voice && mainItem.service.voice.phase === "idle"
			ids: mainItem.service ? (mainItem.service.conversations || []).map(row => String(row.id)) : []
			scope: mainItem.scope
			moreAvailable: !!mainItem.service && mainItem.service.historyMore === true
			controller: mainItem.service && mainItem.service.conversationBatch ? mainItem.service.conversationBatch : null
			batch: controller ? controller.state : ({ busy: false, error: "" })
			onRequested: (action, ids) => mainItem.service.conversationAction(ids, action)
			onRefreshRequested: mainItem.requestHistory()
		}
		ListView {
			id: historyList
			objectName: "supervisorHistory"
			Layout.fillWidth: true
			Layout.fillHeight: true
			Layout.topMargin: 8
			clip: true
			spacing: 8
			model: mainItem.service ? mainItem.service.conversations : []
			ScrollBar.vertical: ScrollBar {}

			delegate: ItemDelegate {
				id: historyRow

				required property var modelData
				readonly property string conversationId: String(modelData.id)
				readonly property bool current: !!mainItem.service && modelData.id === mainItem.service.conversationId
				readonly property int unread: {
					const counts = mainItem.service ? mainItem.service.unreadConversations : null;
					return counts && counts[conversationId] ? Number(counts[conversationId]) : 0;
				}

				objectName: "supervisorConversation-" + conversationId
				width: ListView.view.width
				height: 104
				padding: 12
				clip: true
				hoverEnabled: true
				highlighted: current
				text: modelData.title ? String(modelData.title) : qsTr("Conversation")
				Accessible.name: text
				onClicked: {
					if (conversationSelection.selecting) {
						conversationSelection.toggle(conversationId);
						return;
					}
					mainItem.opening(conversationId);
					mainItem.service.openConversation(conversationId);
				}

				background: Rectangle {
					radius: 12
					color: historyRow.current ? "#142B50" : historyRow.hovered ? "#E5EBF8" : "white"
					border.width: 1
					border.color: historyRow.activeFocus ? "#4053C8" : historyRow.current ? "#142B50" : "#D7E0EF"
				}
				contentItem: RowLayout {
					spacing: 8

					CheckBox {
						objectName: "supervisorConversationCheck"
						visible: conversationSelection.selecting
						// The bar owns the selection: the box only shows it and asks to toggle.
						checkable: false
						checked: conversationSelection.selected.indexOf(historyRow.conversationId) >= 0
						enabled: !conversationSelection.busy
						Accessible.name: qsTr("Select conversation")
						Layout.preferredWidth: 26
						Layout.preferredHeight: 28
						onClicked: conversationSelection.toggle(historyRow.conversationId)
					}
					Rectangle {
						Layout.preferredWidth: 40
						Layout.preferredHeight: 40
						Layout.alignment: Qt.AlignTop
						radius: 12
						color: historyRow.current ? "#4053C8" : "#E7ECFA"
						Label {
							anchors.centerIn: parent
							text: "AI"
							font.pixelSize: 17
							font.bold: true
							color: historyRow.current ? "white" : "#4053C8"
						}
					}
					ColumnLayout {
						Layout.fillWidth: true
						Layout.alignment: Qt.AlignTop
						spacing: 6

						Label {
							objectName: "supervisorConversationTitle"
							Layout.fillWidth: true
							text: historyRow.text
							textFormat: Text.PlainText
							elide: Text.ElideRight
							font.pixelSize: 15
							font.weight: Font.DemiBold
							color: historyRow.current ? "white" : "#142B50"
						}
						Label {
							objectName: "supervisorConversationChannel"
							Layout.fillWidth: true
							text: historyRow.modelData.channel === "voice" ? qsTr("Voice conversation") : qsTr("Assistant conversation")
							elide: Text.ElideRight
							font.pixelSize: 13
							color: historyRow.current ? "#D8E2FF" : "#526482"
						}
						RowLayout {
							Layout.fillWidth: true
							spacing: 6
							Label {
								objectName: "supervisorConversationTime"
								Layout.fillWidth: true
								text: historyRow.modelData.updatedAt ? mainItem.dateText(String(historyRow.modelData.updatedAt)) : ""
								horizontalAlignment: Text.AlignRight
								elide: Text.ElideRight
								font.pixelSize: 11
								color: historyRow.current ? "#D8E2FF" : "#65738A"
							}
							OrvelleUnreadBadge {
								objectName: "supervisorConversationUnread"
								count: historyRow.unread
								description: qsTr("unread replies")
							}
						}
					}
				}
			}

			Label {
				objectName: "supervisorHistoryEmpty"
				anchors.centerIn: parent
				width: parent.width
				visible: historyList.count === 0 && !!mainItem.service && mainItem.service.historyBusy !== true
				text: search.text !== "" ? qsTr("No matching conversations") : qsTr("Your conversations will appear here")
				wrapMode: Text.WordWrap
				horizontalAlignment: Text.AlignHCenter
				color: "#66738B"
				font.pixelSize: 13
			}
		}
		OrvelleAssistantActionButton {
			objectName: "supervisorMoreHistory"
			Layout.fillWidth: true
			visible: !!mainItem.service && mainItem.service.historyMore === true
			text: mainItem.service && mainItem.service.historyBusy ? qsTr("Loading…") : qsTr("Load more conversations")
			enabled: !!mainItem.service && !mainItem.service.historyBusy
			onClicked: mainItem.service.moreHistory()
		}
	}
}
