import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T

// A modal choice of one emoji of the catalogue, narrowed by a search, a category and a skin tone.
// Opened for a message it picks a reaction and says whether the message takes one; otherwise it
// picks an emoji for the caller's text. It only hands the emoji over and closes.
Popup {
	id: mainItem

	property string messageId: ""
	property int tone: 0
	property var reactionService: Tovik7
	property bool socialReaction: false
	property string category: ""
	property var results: []

	readonly property bool reaction: messageId !== ""
	// Only a reaction has a message: the picker for text reads no list.
	readonly property var message: {
		if (messageId === "")
			return {};
		const list = socialReaction ? (reactionService && reactionService.state ? reactionService.state.messages : [])
			: Tovik7.messages;
		const found = Array.prototype.find.call(list || [], entry => entry && String(entry.id) === messageId);
		return found || {};
	}
	readonly property bool permitted: !reaction || (!!reactionService && reactionService.canReact(message) === true)
	readonly property bool busy: socialReaction ? !!(reactionService && reactionService.state && reactionService.state.actionBusy === true)
		: Tovik7.messageActionBusy === true
	readonly property var categories: ["All emoji", "Smileys & Emotion", "People & Body", "Animals & Nature", "Food & Drink",
		"Travel & Places", "Activities", "Objects", "Symbols", "Flags"]
	readonly property var tones: ["All tones", "Light", "Medium-light", "Medium", "Medium-dark", "Dark"]

	signal chosen(string emoji)

	function showFor(id) {
		messageId = id;
		search.clear();
		category = "";
		// The reaction requests come with a later part of the service; without them there is
		// nothing to refresh.
		if (id !== "" && !socialReaction && typeof Tovik7.refreshReaction === "function")
			Tovik7.refreshReaction(id);
		open();
		refresh();
	}
	function refresh() {
		results = Tovik7.emojiSearch(search.text, category, tone);
		grid.positionViewAtBeginning();
	}
	function choose(emoji) {
		chosen(emoji);
		close();
	}

	objectName: "tovik7EmojiPicker"
	parent: T.Overlay.overlay
	anchors.centerIn: parent
	width: parent ? Math.min(460, parent.width - 24) : 460
	height: parent ? Math.min(540, parent.height - 24) : 540
	padding: 18
	modal: true
	focus: true
	closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
	onCategoryChanged: refresh()
	onToneChanged: refresh()
	onOpened: search.forceActiveFocus()

	T.Overlay.modal: Rectangle {
		color: "#50142B50"
	}
	background: Rectangle {
		color: "white"
		radius: 18
		border.color: "#CBD5E7"
	}

	contentItem: ColumnLayout {
		spacing: 12

		RowLayout {
			Layout.fillWidth: true

			Label {
				objectName: "tovik7EmojiTitle"
				Layout.fillWidth: true
				text: mainItem.reaction ? "Add a reaction" : "Choose an emoji"
				color: "#142B50"
				font.pixelSize: 20
				font.weight: Font.DemiBold
				elide: Text.ElideRight
			}
			AbstractButton {
				id: closeButton
				objectName: "tovik7EmojiClose"
				implicitWidth: 36
				implicitHeight: 36
				hoverEnabled: true
				Accessible.name: "Close emoji picker"
				onClicked: mainItem.close()
				background: Rectangle {
					radius: 10
					color: closeButton.hovered ? "#EDF1F9" : "transparent"
				}
				contentItem: Label {
					text: "×"
					horizontalAlignment: Text.AlignHCenter
					verticalAlignment: Text.AlignVCenter
					color: "#142B50"
					font.pixelSize: 24
				}
			}
		}
		Label {
			objectName: "tovik7EmojiNotice"
			Layout.fillWidth: true
			visible: mainItem.reaction
			text: !mainItem.permitted ? "Reactions are unavailable for this message."
				: !mainItem.socialReaction && Tovik7.activeSms === true ? "Visible to your team only. No text is sent."
				: "React with any emoji."
			color: "#65738A"
			font.pixelSize: 12
			wrapMode: Text.Wrap
		}
		TextField {
			id: search
			objectName: "tovik7EmojiSearch"
			Layout.fillWidth: true
			Layout.preferredHeight: 42
			placeholderText: "Search emoji"
			Accessible.name: placeholderText
			selectByMouse: true
			color: "#142B50"
			placeholderTextColor: "#65738A"
			onTextChanged: mainItem.refresh()
			background: Rectangle {
				color: "#F5F7FC"
				radius: 9
				border.color: search.activeFocus ? "#4053C8" : "#D4DDEA"
			}
		}
		RowLayout {
			Layout.fillWidth: true
			spacing: 8

			Choice {
				objectName: "tovik7EmojiCategory"
				Layout.fillWidth: true
				Accessible.name: "Emoji category"
				model: mainItem.categories
				currentIndex: Math.max(0, mainItem.categories.indexOf(mainItem.category))
				onActivated: index => mainItem.category = index === 0 ? "" : mainItem.categories[index]
			}
			Choice {
				objectName: "tovik7EmojiTone"
				Layout.preferredWidth: 125
				Accessible.name: "Emoji skin tone"
				model: mainItem.tones
				currentIndex: mainItem.tone
				onActivated: index => mainItem.tone = index
			}
		}
		GridView {
			id: grid
			objectName: "tovik7EmojiGrid"

			readonly property int columns: Math.max(1, Math.floor(width / 48))

			Layout.fillWidth: true
			Layout.fillHeight: true
			clip: true
			cellWidth: Math.floor(width / columns)
			cellHeight: 48
			model: mainItem.results
			boundsBehavior: Flickable.StopAtBounds
			ScrollBar.vertical: ScrollBar {}

			delegate: AbstractButton {
				id: tile

				required property var modelData

				objectName: "tovik7Emoji-" + modelData.image
				width: grid.cellWidth
				height: 48
				padding: 8
				hoverEnabled: true
				enabled: mainItem.permitted && !mainItem.busy
				Accessible.name: String(modelData.name)
				onClicked: mainItem.choose(String(modelData.emoji))

				ToolTip {
					id: tileTip
					visible: tile.hovered
					text: String(tile.modelData.name)
					contentItem: Text {
						text: tileTip.text
						textFormat: Text.PlainText
						font: tileTip.font
						color: tileTip.palette.toolTipText
					}
				}

				background: Rectangle {
					radius: 9
					color: tile.hovered || tile.activeFocus ? "#E9EEFA" : "transparent"
					border.width: tile.activeFocus ? 1 : 0
					border.color: "#4053C8"
				}
				contentItem: Image {
					source: tile.modelData.source || ""
					sourceSize.width: 40
					sourceSize.height: 40
					fillMode: Image.PreserveAspectFit
					opacity: tile.enabled ? 1 : 0.4
				}
			}

			Label {
				objectName: "tovik7EmojiEmpty"
				anchors.centerIn: parent
				visible: grid.count === 0
				text: "No matching emoji"
				color: "#65738A"
			}
		}
		Label {
			objectName: "tovik7EmojiCount"
			text: mainItem.results.length + " emoji"
			color: "#65738A"
			font.pixelSize: 11
		}
	}

	// The selectors: a white box with the current text and a chevron, rows of 38 px.
	component Choice: ComboBox {
		id: choice

		implicitHeight: 40
		leftPadding: 12
		rightPadding: 28

		contentItem: Label {
			text: choice.displayText
			color: "#142B50"
			font.pixelSize: 12
			verticalAlignment: Text.AlignVCenter
			elide: Text.ElideRight
		}
		indicator: Image {
			x: choice.width - 22
			y: 12
			width: 16
			height: 16
			source: "qrc:/data/tovik7-emoji/chevron.svg"
			sourceSize.width: 32
			sourceSize.height: 32
		}
		background: Rectangle {
			color: "white"
			radius: 8
			border.color: choice.activeFocus ? "#4053C8" : "#CBD5E7"
		}
		// Inside an inline component the row needs its own Component.
		delegate: Component {
			ItemDelegate {
				id: row

				required property var modelData
				required property int index

				width: choice.width
				height: 38
				highlighted: choice.highlightedIndex === index
				contentItem: Label {
					text: row.modelData
					color: row.highlighted ? "white" : "#142B50"
					font.pixelSize: 12
					verticalAlignment: Text.AlignVCenter
					elide: Text.ElideRight
				}
				background: Rectangle {
					color: row.highlighted ? "#4053C8" : "white"
				}
			}
		}
	}
}
