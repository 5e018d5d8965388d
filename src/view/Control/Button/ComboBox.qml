import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import CustomControls 1.0
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The single-choice drop-down: a rounded box showing the current entry (image, flag, text) with a
// chevron, over a popup list of every entry. Entries may be strings, objects with `text` and
// `img`, objects read through `textRole` and `flagRole`, or rows of the program's list models
// (read through getAt and "$modelData"). The popup commits a choice itself: it sets
// `currentIndex`, then emits `activated`, then closes. `textFormatter` changes only what is shown
// and spoken, never `currentValue` nor `selectedValueText`.
Control.ComboBox {
	id: mainItem

	property alias listView: listView
	property string constantImageSource: ""
	property real pixelSize: Typography.p1.pixelSize
	property real weight: Typography.p1.weight
	property real leftMargin: Utils.getSizeWithScreenRatio(10)
	property bool oneLine: false
	property bool showSelectedCheck: false
	// The enclosing window document's `mainWindow` (main or calls window), else this window.
	property real maximumPopupHeight: typeof mainWindow !== "undefined" && mainWindow ? mainWindow.height : Window.height
	property var textFormatter: function (value) {
		return value
	}
	// The raw text of the current entry.
	property string selectedValueText: ""
	property bool shadowEnabled: activeFocus || hovered
	property string flagRole: ""
	property var indicatorColor: DefaultStyle.main2_600
	property int indicatorRightMargin: Utils.getSizeWithScreenRatio(20)
	property bool keyboardFocus: FocusHelper.keyboardFocus
	property color textColor: DefaultStyle.main2_600
	property color disabledTextColor: DefaultStyle.grey_400
	property color borderColor: DefaultStyle.grey_200
	property color disabledBorderColor: DefaultStyle.grey_400
	property color activeFocusedBorderColor: DefaultStyle.main1_500_main
	property color keyboardFocusedBorderColor: DefaultStyle.main2_900
	property real borderWidth: Utils.getSizeWithScreenRatio(1)
	property real keyboardFocusedBorderWidth: Utils.getSizeWithScreenRatio(3)
	property color color: DefaultStyle.grey_100
	property color disabledColor: DefaultStyle.grey_200
	property string accessibleLabel: ""

	function generateAccessibleName() {
		if (currentText.length === 0)
			return accessibleLabel
		const value = textFormatter(currentText)
		// One pass, so that a label holding "%2" is not filled again.
		return qsTr("combobox_with_value_accessible_name").replace(/%([12])/g, (match, n) => n === "1" ? accessibleLabel : value)
	}

	// The raw text of an entry: its `textRole` member, else its non-empty `text`, else itself.
	function entryText(entry) {
		const text = textRole ? entry[textRole] : entry.text ? entry.text : entry
		return text === undefined || text === null ? "" : String(text)
	}

	// What the box shows follows the index only: a new model with the same index shows the same.
	function showCurrentEntry() {
		if (!model || currentIndex < 0) {
			selectedValueText = ""
			return
		}
		let entry = model[currentIndex]
		if ((entry === undefined || entry === null) && typeof model.getAt === "function")
			entry = model.getAt(currentIndex)
		if (entry === undefined || entry === null)
			return
		selectedValueText = entryText(entry)
		if (flagRole)
			selectedItemFlag.text = entry[flagRole] || ""
		selectedItemImg.imageSource = constantImageSource ? constantImageSource : entry.img ? entry.img : ""
	}

	function choose(index) {
		currentIndex = index
		activated(index)
		mainItem.popup.close()
	}

	function opensOn(key) {
		return (key === Qt.Key_Space || key === Qt.Key_Enter || key === Qt.Key_Return)
			&& !(contentItem && contentItem.activeFocus)
	}

	leftPadding: Utils.getSizeWithScreenRatio(10)
	rightPadding: indicator.width + indicatorRightMargin
	Accessible.name: generateAccessibleName()

	onCurrentIndexChanged: showCurrentEntry()
	Component.onCompleted: showCurrentEntry()
	onConstantImageSourceChanged: {
		if (constantImageSource)
			selectedItemImg.imageSource = constantImageSource
	}
	onCurrentTextChanged: Accessible.name = generateAccessibleName()

	// The base control would toggle its popup on the release as well.
	Keys.onPressed: event => {
		if (opensOn(event.key)) {
			mainItem.popup.open()
			event.accepted = true
		}
	}
	Keys.onReleased: event => {
		if (opensOn(event.key))
			event.accepted = true
	}

	background: Item {
		Rectangle {
			id: boxBackground
			objectName: "boxBackground"
			anchors.fill: parent
			radius: Math.round(height / 2)
			color: mainItem.enabled ? mainItem.color : mainItem.disabledColor
			border.color: !mainItem.enabled ? mainItem.disabledBorderColor
											: mainItem.keyboardFocus ? mainItem.keyboardFocusedBorderColor
																	 : mainItem.activeFocus || mainItem.popup.opened ? mainItem.activeFocusedBorderColor
																											: mainItem.borderColor
			border.width: mainItem.keyboardFocus ? mainItem.keyboardFocusedBorderWidth : mainItem.borderWidth
		}
		ShadowEffect {
			objectName: "boxShadow"
			anchors.fill: boxBackground
			source: boxBackground
			enabled: mainItem.shadowEnabled
			visible: mainItem.shadowEnabled
			shadowColor: DefaultStyle.grey_1000
			shadowBlur: 0.5
			shadowOpacity: mainItem.shadowEnabled ? 0.1 : 0.0
		}
	}

	contentItem: RowLayout {
		spacing: Utils.getSizeWithScreenRatio(5)

		EffectImage {
			id: selectedItemImg
			objectName: "selectedItemImg"
			readonly property bool hasImage: String(imageSource).length > 0
			visible: hasImage
			Layout.preferredWidth: hasImage ? Utils.getSizeWithScreenRatio(24) : 0
			Layout.preferredHeight: hasImage ? Utils.getSizeWithScreenRatio(24) : 0
			Layout.leftMargin: mainItem.leftMargin
			Layout.alignment: Qt.AlignVCenter
			fillMode: Image.PreserveAspectFit
			colorizationColor: mainItem.enabled ? mainItem.textColor : mainItem.disabledTextColor
			imageSource: mainItem.constantImageSource
		}
		Text {
			id: selectedItemFlag
			objectName: "selectedItemFlag"
			Layout.preferredWidth: implicitWidth
			Layout.leftMargin: selectedItemImg.hasImage ? 0 : Utils.getSizeWithScreenRatio(5)
			Layout.alignment: Qt.AlignCenter
			color: selectedItemImg.colorizationColor
			font.family: DefaultStyle.flagFont
			font.pixelSize: mainItem.pixelSize
			font.weight: mainItem.weight
		}
		Text {
			id: selectedItemText
			objectName: "selectedItemText"
			text: mainItem.textFormatter(mainItem.selectedValueText)
			Layout.fillWidth: true
			Layout.leftMargin: selectedItemImg.hasImage ? 0 : Utils.getSizeWithScreenRatio(5)
			Layout.rightMargin: Utils.getSizeWithScreenRatio(20)
			Layout.alignment: Qt.AlignVCenter
			color: mainItem.enabled ? mainItem.textColor : mainItem.disabledTextColor
			elide: Text.ElideRight
			maximumLineCount: mainItem.oneLine ? 1 : 2
			wrapMode: Text.WrapAnywhere
			font.family: DefaultStyle.defaultFont
			font.pixelSize: mainItem.pixelSize
			font.weight: mainItem.weight
		}
	}

	indicator: EffectImage {
		id: indicImage
		objectName: "indicator"
		z: 1
		anchors.right: parent.right
		anchors.rightMargin: mainItem.indicatorRightMargin
		anchors.verticalCenter: parent.verticalCenter
		width: Utils.getSizeWithScreenRatio(15)
		height: Utils.getSizeWithScreenRatio(15)
		imageSource: AppIcons.downArrow
		fillMode: Image.PreserveAspectFit
		colorizationColor: mainItem.indicatorColor
		rotation: mainItem.popup.opened ? 180 : 0
		Behavior on rotation {
			NumberAnimation {
				duration: 200
				easing.type: Easing.InOutQuad
			}
		}
	}

	popup: Control.Popup {
		id: popup
		objectName: "popup"
		x: 0
		// Over the box's bottom edge by one pixel.
		y: mainItem.height - 1
		width: mainItem.width
		// The padding counts, so that a list that fits shows whole.
		implicitHeight: Math.min(listView.implicitHeight + topPadding + bottomPadding, mainItem.maximumPopupHeight)
		padding: Utils.getSizeWithScreenRatio(1)

		onOpened: {
			listView.currentIndex = mainItem.highlightedIndex >= 0 ? mainItem.highlightedIndex : Math.max(0, mainItem.currentIndex)
			listView.positionViewAtIndex(listView.currentIndex, ListView.Center)
			listView.forceActiveFocus()
		}

		background: Item {
			implicitWidth: mainItem.width
			implicitHeight: Utils.getSizeWithScreenRatio(30)
			Rectangle {
				id: cboxBg
				anchors.fill: parent
				radius: Utils.getSizeWithScreenRatio(15)
			}
			ShadowEffect {
				anchors.fill: cboxBg
				source: cboxBg
				shadowColor: DefaultStyle.grey_1000
				shadowBlur: 0.1
				shadowOpacity: 0.1
			}
		}

		contentItem: ListView {
			id: listView
			objectName: "listView"
			clip: true
			implicitHeight: contentHeight
			// Rows exist only while the popup shows.
			model: visible ? mainItem.model : []
			currentIndex: mainItem.highlightedIndex >= 0 ? mainItem.highlightedIndex : Math.max(0, mainItem.currentIndex)
			highlightFollowsCurrentItem: true
			highlightMoveDuration: -1
			highlightMoveVelocity: -1
			highlight: Rectangle {
				width: listView.width
				color: DefaultStyle.main2_200
				radius: Utils.getSizeWithScreenRatio(15)
			}
			Control.ScrollIndicator.vertical: Control.ScrollIndicator {}

			Keys.onPressed: event => {
				if (event.key === Qt.Key_Space || event.key === Qt.Key_Enter || event.key === Qt.Key_Return) {
					event.accepted = true
					mainItem.choose(listView.currentIndex)
				}
			}

			delegate: Item {
				id: delegate
				objectName: "row" + index

				// The view's entry, else the list model's "$modelData" role.
				readonly property bool fromModelData: typeof modelData !== "undefined" && modelData !== undefined
				readonly property var entry: fromModelData ? modelData : model["$modelData"]
				readonly property bool current: index === mainItem.currentIndex
				property string valueText: {
					if (entry === undefined || entry === null)
						return ""
					if (fromModelData)
						return mainItem.entryText(entry)
					const text = mainItem.textRole ? entry[mainItem.textRole] : entry
					return text === undefined || text === null ? "" : String(text)
				}
				property string displayValueText: mainItem.textFormatter(valueText)

				width: mainItem.width
				height: mainItem.height
				Accessible.role: Accessible.MenuItem
				Accessible.name: displayValueText + (mainItem.showSelectedCheck && current ? qsTr(", selected") : "")

				RowLayout {
					anchors.fill: parent

					EffectImage {
						id: delegateImg
						objectName: "delegateImg"
						readonly property bool hasImage: String(imageSource).length > 0
						visible: hasImage
						Layout.preferredWidth: hasImage ? Utils.getSizeWithScreenRatio(20) : 0
						Layout.fillHeight: true
						Layout.leftMargin: Utils.getSizeWithScreenRatio(10)
						imageWidth: Utils.getSizeWithScreenRatio(20)
						imageSource: delegate.fromModelData && delegate.entry && delegate.entry.img ? delegate.entry.img : ""
						fillMode: Image.PreserveAspectFit
					}
					Text {
						id: flagItem
						objectName: "flagItem"
						visible: mainItem.flagRole.length > 0
						Layout.preferredWidth: implicitWidth
						Layout.leftMargin: delegateImg.hasImage ? 0 : Utils.getSizeWithScreenRatio(5)
						Layout.alignment: Qt.AlignCenter
						font.family: DefaultStyle.flagFont
						font.pixelSize: mainItem.pixelSize
						font.weight: mainItem.weight
						text: mainItem.flagRole && delegate.entry ? delegate.entry[mainItem.flagRole] || "" : ""
					}
					Text {
						objectName: "rowText"
						text: delegate.displayValueText
						Layout.fillWidth: true
						Layout.leftMargin: delegateImg.hasImage ? 0 : flagItem.visible ? Utils.getSizeWithScreenRatio(5)
																				  : Utils.getSizeWithScreenRatio(25)
						Layout.rightMargin: Utils.getSizeWithScreenRatio(20)
						Layout.alignment: Qt.AlignVCenter
						color: mainItem.textColor
						elide: Text.ElideRight
						maximumLineCount: 1
						wrapMode: Text.WrapAnywhere
						font.family: DefaultStyle.defaultFont
						font.pixelSize: Utils.getSizeWithScreenRatio(15)
						font.weight: Font.Normal
					}
					EffectImage {
						objectName: "check"
						visible: mainItem.showSelectedCheck
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(20)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(20)
						Layout.rightMargin: Utils.getSizeWithScreenRatio(16)
						Layout.alignment: Qt.AlignVCenter
						imageSource: AppIcons.check
						colorizationColor: mainItem.textColor
						// The column keeps its width on every row.
						opacity: delegate.current ? 1 : 0
					}
				}

				MouseArea {
					id: rowArea
					anchors.fill: parent
					hoverEnabled: true
					onClicked: mainItem.choose(index)
					Rectangle {
						anchors.fill: parent
						visible: rowArea.containsMouse
						opacity: 0.1
						radius: Utils.getSizeWithScreenRatio(15)
						color: DefaultStyle.main2_500_main
					}
				}
			}
		}
	}
}
