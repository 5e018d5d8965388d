import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import CustomControls 1.0
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The modal question card: an optional heading, a message, an italic note, the caller's content
// and a row of buttons, by default one that accepts and one that rejects. A heading switches the
// whole layout (wide paddings, square corners, left-aligned text, buttons at the right). Escape
// closes it without an answer; buttons a declaration adds replace the two default ones.
Popup {
	id: mainItem

	property string title
	property color titleColor: DefaultStyle.main1_500_main
	property string text
	property string details
	property bool firstButtonAccept: true
	property bool secondButtonAccept: false
	//: "Confirm" / "Cancel"
	property string firstButtonText: firstButtonAccept ? qsTr("dialog_confirm") : qsTr("dialog_cancel")
	property string secondButtonText: secondButtonAccept ? qsTr("dialog_confirm") : qsTr("dialog_cancel")
	property alias content: contentLayout.data
	// Buttons of the caller, placed after the two default ones, which then hide. A declaration
	// adds to the row (an empty list adds nothing) instead of replacing its children.
	property list<Item> buttons
	readonly property alias firstButton: firstButtonItem
	readonly property alias secondButton: secondButtonItem
	property Item itemToFocusOnClose: null
	// Set by the first closing key pressed in this dialog object, never cleared.
	property bool quitWithKeyboard: false
	// Escape closes the dialog unless a dialog must stay until its question is answered.
	property bool closeOnEscape: true

	readonly property bool hasTitle: title.length > 0

	signal accepted
	signal rejected

	function placeButtons() {
		for (let i = 0; i < buttons.length; ++i)
			buttons[i].parent = buttonsLayout
	}

	function updateQuitWithKeyboardPress(event) {
		if (!visible)
			return
		const key = event.key
		if (key === Qt.Key_Escape || key === Qt.Key_Enter || key === Qt.Key_Return || key === Qt.Key_Space)
			quitWithKeyboard = true
	}

	modal: true
	anchors.centerIn: parent
	closePolicy: Control.Popup.NoAutoClose
	underlineColor: DefaultStyle.main1_500_main
	radius: hasTitle ? 0 : Utils.getSizeWithScreenRatio(16)
	leftPadding: Utils.getSizeWithScreenRatio(hasTitle ? 33 : 10)
	rightPadding: Utils.getSizeWithScreenRatio(hasTitle ? 33 : 10)
	topPadding: Utils.getSizeWithScreenRatio(hasTitle ? 37 : 10)
	bottomPadding: Utils.getSizeWithScreenRatio(hasTitle ? 37 : 10)

	onButtonsChanged: placeButtons()
	Component.onCompleted: placeButtons()
	// The item to give the focus back to is the one that had it before this dialog opened.
	onAboutToShow: itemToFocusOnClose = FocusNavigator.lastFocusItem
	onAboutToHide: {
		if (itemToFocusOnClose && itemToFocusOnClose.visible && quitWithKeyboard)
			itemToFocusOnClose.forceActiveFocus(Qt.TabFocusReason)
		itemToFocusOnClose = null
	}

	contentItem: FocusScope {
		id: contentScope

		implicitWidth: column.implicitWidth
		implicitHeight: column.implicitHeight
		Accessible.role: Accessible.Dialog
		Accessible.name: mainItem.title
		Accessible.description: mainItem.details

		onVisibleChanged: {
			if (visible)
				forceActiveFocus(FocusNavigator.doesLastFocusWasKeyboard() ? Qt.TabFocusReason : Qt.OtherFocusReason)
		}
		Keys.onPressed: event => {
			mainItem.updateQuitWithKeyboardPress(event)
			if (event.key === Qt.Key_Escape && mainItem.visible) {
				if (mainItem.closeOnEscape)
					mainItem.close()
				event.accepted = true
			}
		}

		ColumnLayout {
			id: column

			anchors.fill: parent
			spacing: Utils.getSizeWithScreenRatio(15)

			Text {
				objectName: "titleText"
				Layout.fillWidth: true
				visible: text.length > 0
				text: mainItem.title
				color: mainItem.titleColor
				font.pixelSize: Typography.h3.pixelSize
				font.weight: Typography.h3.weight
				wrapMode: Text.Wrap
				horizontalAlignment: Text.AlignLeft
			}
			Rectangle {
				objectName: "titleSeparator"
				Layout.fillWidth: true
				Layout.preferredHeight: 1
				visible: mainItem.hasTitle
				color: DefaultStyle.main2_400
			}
			Text {
				objectName: "messageText"
				Layout.fillWidth: true
				Layout.alignment: Qt.AlignCenter
				visible: text.length > 0
				text: mainItem.text
				font.pixelSize: Typography.p1.pixelSize
				font.weight: Typography.p1.weight
				wrapMode: Text.Wrap
				horizontalAlignment: mainItem.hasTitle ? Text.AlignLeft : Text.AlignHCenter
			}
			Text {
				objectName: "detailsText"
				Layout.fillWidth: true
				Layout.alignment: Qt.AlignCenter
				visible: text.length > 0
				text: mainItem.details
				font.pixelSize: Typography.p1.pixelSize
				font.weight: Typography.p1.weight
				font.italic: true
				wrapMode: Text.Wrap
				horizontalAlignment: Text.AlignHCenter
			}
			ColumnLayout {
				id: contentLayout

				Layout.alignment: Qt.AlignHCenter
				Layout.fillHeight: false
			}
			RowLayout {
				id: buttonsLayout

				Layout.alignment: Qt.AlignBottom | (mainItem.hasTitle ? Qt.AlignRight : Qt.AlignHCenter)
				spacing: Utils.getSizeWithScreenRatio(mainItem.hasTitle ? 20 : 10)

				onVisibleChanged: {
					if (visible)
						(mainItem.firstButtonAccept ? firstButtonItem : secondButtonItem).forceActiveFocus()
				}

				MediumButton {
					id: firstButtonItem

					objectName: "firstButton"
					visible: buttonsLayout.children.length === 2
					text: mainItem.firstButtonText
					style: mainItem.firstButtonAccept ? ButtonStyle.main : ButtonStyle.secondary
					focus: !mainItem.firstButtonAccept
					focusPolicy: Qt.StrongFocus
					keyboardFocus: FocusHelper.keyboardFocus || FocusHelper.otherFocus
					KeyNavigation.left: secondButtonItem
					KeyNavigation.right: secondButtonItem
					Keys.onPressed: event => {
						mainItem.updateQuitWithKeyboardPress(event)
						event.accepted = false
					}
					onClicked: {
						if (mainItem.firstButtonAccept)
							mainItem.accepted()
						else
							mainItem.rejected()
						mainItem.close()
					}
				}
				MediumButton {
					id: secondButtonItem

					objectName: "secondButton"
					visible: buttonsLayout.children.length === 2
					text: mainItem.secondButtonText
					style: mainItem.firstButtonAccept ? ButtonStyle.secondary : ButtonStyle.main
					focus: !mainItem.secondButtonAccept
					focusPolicy: Qt.StrongFocus
					keyboardFocus: FocusHelper.keyboardFocus || FocusHelper.otherFocus
					KeyNavigation.left: firstButtonItem
					KeyNavigation.right: firstButtonItem
					Keys.onPressed: event => {
						mainItem.updateQuitWithKeyboardPress(event)
						event.accepted = false
					}
					onClicked: {
						if (mainItem.secondButtonAccept)
							mainItem.accepted()
						else
							mainItem.rejected()
						mainItem.close()
					}
				}
			}
		}
	}
}
