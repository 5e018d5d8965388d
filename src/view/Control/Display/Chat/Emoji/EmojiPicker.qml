import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The panel from which one emoji is picked: a bar of category icons with a search field, the emoji
// grouped by category (or the search results), and a row of skin tones. A pick is inserted at the
// editor's cursor, when there is one, and emitted.
Item {
	id: mainItem

	property var editor
	property EmojiModel model: EmojiModel {
		iconsPath: "image://emoji/emojiSvgs/"
		iconsType: ".svg"
	}
	property var categories: ["Smileys & Emotion", "People & Body", "Animals & Nature", "Food & Drink",
		"Activities", "Travel & Places", "Objects", "Symbols", "Flags"]
	property ListModel searchModel: ListModel {}
	property bool searchMode: false
	property int skinColor: -1
	// Index of the highlighted category icon.
	property int current: 0
	readonly property var categoryIcons: ["emoji-smiley", "emoji-people", "emoji-animal", "emoji-food",
		"emoji-activity", "emoji-travel", "emoji-object", "emoji-symbol", "emoji-flag"]
	readonly property var skinColors: ["#ffb84d", "#ffdab3", "#d2a479", "#ac7139", "#734b26", "#26190d"]

	signal emojiClicked(string emoji)

	function changeSkinColor(index) {
		if (index === skinColor)
			return
		const previous = tones.itemAt(skinColor + 1)
		if (previous)
			previous.scale = 0.6
		const next = tones.itemAt(index + 1)
		if (next)
			next.scale = 1
		skinColor = index
	}

	function refreshSearchModel() {
		searchModel.clear()
		const paths = model.search(searchField.text, skinColor)
		for (let i = 0; i < paths.length; ++i)
			searchModel.append({ path: paths[i] })
	}

	function clearSearchField() {
		searchMode = false
		searchField.widthSize = 0
		searchField.text = ""
	}

	function openSearch(text) {
		searchMode = true
		searchField.widthSize = categoryBar.width - Utils.getSizeWithScreenRatio(25)
		if (text !== undefined)
			searchField.text = text
		searchField.forceActiveFocus()
	}

	// The catalogue writes some emoji with a variation selector the file name lacks (the heart).
	function pick(url) {
		const path = String(url)
		const text = model.text(path) || Utils.codepointFromFilename(UtilsCpp.getFilename(path))
		if (editor)
			editor.insert(editor.cursorPosition, text)
		emojiClicked(text)
	}

	function setCurrent(index) {
		if (index < 0 || index === current)
			return
		current = index
	}

	function showCategory(index) {
		setCurrent(index)
		list.positionViewAtIndex(index, ListView.Beginning)
	}

	focus: true
	Keys.onPressed: event => {
		if (event.text.length > 0 && event.text.charCodeAt(0) >= 0x20 && event.text.charCodeAt(0) !== 0x7f) {
			openSearch(event.text)
			event.accepted = true
		}
	}

	ColumnLayout {
		anchors.fill: parent
		spacing: 0

		RowLayout {
			id: categoryBar
			objectName: "categoryBar"
			Layout.preferredWidth: mainItem.width - Utils.getSizeWithScreenRatio(15)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(35)
			Layout.leftMargin: Utils.getSizeWithScreenRatio(5)
			Layout.alignment: Qt.AlignHCenter
			clip: true
			spacing: mainItem.searchMode ? Utils.getSizeWithScreenRatio(7) : Utils.getSizeWithScreenRatio(17)

			Image {
				objectName: "searchIcon"
				visible: !mainItem.searchMode
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(21)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(21)
				sourceSize.width: width
				sourceSize.height: height
				source: "image://emoji/icons/search.svg"
				HandCursorMouseArea {
					anchors.fill: parent
					onClicked: mainItem.openSearch()
				}
			}
			Image {
				objectName: "closeIcon"
				visible: mainItem.searchMode
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(21)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(21)
				sourceSize.width: width
				sourceSize.height: height
				source: "image://emoji/icons/close.svg"
				HandCursorMouseArea {
					anchors.fill: parent
					onClicked: mainItem.clearSearchField()
				}
			}
			Control.TextField {
				id: searchField
				objectName: "searchField"
				property real widthSize: 0
				Layout.preferredWidth: widthSize
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(28)
				visible: widthSize > 0
				//: "Search Emoji"
				placeholderText: qsTr("emoji_search_placeholder")
				background: Rectangle {
					radius: Utils.getSizeWithScreenRatio(10)
					border.color: DefaultStyle.main1_500_main
				}
				Behavior on widthSize {
					NumberAnimation { duration: 400 }
				}
				onTextChanged: {
					if (text.length > 0)
						mainItem.refreshSearchModel()
					else
						mainItem.searchModel.clear()
				}
			}
			Repeater {
				model: mainItem.categoryIcons
				delegate: Image {
					required property int index
					required property string modelData
					objectName: "categoryIcon" + index
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(20)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(20)
					sourceSize.width: width
					sourceSize.height: height
					source: "image://emoji/icons/" + modelData + (index === mainItem.current ? "-blue" : "") + ".svg"
					HandCursorMouseArea {
						anchors.fill: parent
						onClicked: mainItem.showCategory(index)
					}
				}
			}
			Item {
				Layout.fillWidth: true
			}
		}

		ListView {
			id: list
			objectName: "emojiList"
			Layout.fillWidth: true
			Layout.fillHeight: true
			model: mainItem.searchMode ? 1 : mainItem.categories
			spacing: Utils.getSizeWithScreenRatio(30)
			topMargin: Utils.getSizeWithScreenRatio(7)
			bottomMargin: Utils.getSizeWithScreenRatio(7)
			leftMargin: Utils.getSizeWithScreenRatio(12)
			clip: true
			onContentYChanged: {
				if (!mainItem.searchMode)
					mainItem.setCurrent(indexAt(0, contentY + 15))
			}
			delegate: GridLayout {
				id: block
				required property int index
				readonly property string category: mainItem.searchMode ? "" : mainItem.categories[index]
				readonly property int columnCount: Math.round(list.width / Utils.getSizeWithScreenRatio(50))
				width: list.width - list.leftMargin
				columns: Math.max(1, columnCount)
				columnSpacing: Utils.getSizeWithScreenRatio(5)

				Text {
					objectName: "blockTitle"
					Layout.columnSpan: block.columns
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(20)
					Layout.bottomMargin: Utils.getSizeWithScreenRatio(8)
					Layout.fillWidth: true
					//: "Search Result"
					text: mainItem.searchMode ? qsTr("emoji_search_result") : block.category
					color: "black"
					opacity: 0.5
					font.pixelSize: Utils.getSizeWithScreenRatio(15)
					horizontalAlignment: Text.AlignLeft
					leftPadding: Utils.getSizeWithScreenRatio(6)
				}
				Repeater {
					model: mainItem.searchMode ? mainItem.searchModel
						: mainItem.model.count(block.category)
					delegate: Rectangle {
						id: cell
						required property int index
						readonly property string path: mainItem.searchMode
							? (mainItem.searchModel.get(index) || { path: "" }).path
							: mainItem.model.path(block.category, index,
								block.category === "People & Body" ? mainItem.skinColor : -1)
						objectName: "emojiCell"
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(40)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(40)
						radius: Utils.getSizeWithScreenRatio(40)
						color: cellArea.containsMouse ? "#e6e6e6" : "#ffffff"
						Image {
							anchors.centerIn: parent
							width: Utils.getSizeWithScreenRatio(30)
							height: width
							sourceSize.width: width
							sourceSize.height: height
							asynchronous: true
							source: cell.path
						}
						HandCursorMouseArea {
							id: cellArea
							anchors.fill: parent
							onClicked: mainItem.pick(cell.path)
						}
					}
				}
			}
		}

		Row {
			objectName: "toneRow"
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(35)
			Layout.alignment: Qt.AlignHCenter
			spacing: 10
			Repeater {
				id: tones
				model: mainItem.skinColors
				delegate: Rectangle {
					required property int index
					required property string modelData
					objectName: "tone" + index
					anchors.bottom: parent ? parent.bottom : undefined
					anchors.bottomMargin: Utils.getSizeWithScreenRatio(3)
					width: Utils.getSizeWithScreenRatio(30)
					height: width
					radius: Utils.getSizeWithScreenRatio(30)
					color: modelData
					scale: 0.65
					Behavior on scale {
						NumberAnimation { duration: 100 }
					}
					HandCursorMouseArea {
						anchors.fill: parent
						onClicked: {
							mainItem.changeSkinColor(index - 1)
							if (mainItem.searchMode)
								mainItem.refreshSearchModel()
						}
					}
				}
			}
		}
	}

	Component.onCompleted: {
		const first = tones.itemAt(0)
		if (first)
			first.scale = 1
	}
}
