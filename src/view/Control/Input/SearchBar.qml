import QtQuick
import QtQuick.Controls.Basic as Control
import CustomControls 1.0
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The one-line search field: magnifier, field, clear button and, with a dial pad attached, the
// button that opens it. What was typed is published as `text` once typing pauses for 300 ms (at
// once without delaySearch); flush() publishes it now, for a reader that acts on it at once. Pad
// characters are appended to the field; keypad keys and Return typed in the field go to the pad
// while it is open, and text typed on the pad that it does not take brings the user back here.
FocusScope {
	id: mainItem

	property bool magnifierVisible: true
	property var validator: RegularExpressionValidator {}
	property var numericPadPopup
	property alias numericPadButton: dialerButton
	readonly property bool hasActiveFocus: textField.activeFocus
	property alias color: backgroundItem.color
	property bool delaySearch: true
	property bool handleNumericPadPopupButtonsPressed: true
	property color borderColor: "transparent"
	property color focusedBorderColor: DefaultStyle.main2_500_main
	property color keyboardFocusedBorderColor: DefaultStyle.main2_900
	property real borderWidth: Utils.getSizeWithScreenRatio(1)
	property real keyboardFocusedBorderWidth: Utils.getSizeWithScreenRatio(3)
	property string placeholderText: ""
	property color placeholderTextColor: DefaultStyle.main2_400
	property real textInputWidth: Utils.getSizeWithScreenRatio(350)
	property string text: textField.searchText
	property alias textField: textField

	signal openNumericPadRequested

	function clearText() {
		textField.text = ""
	}

	// Publishes the field's text now, cancelling the pending delay: a reader that acts at once
	// (a call placed right after typing) gets what the user sees.
	function flush() {
		textField.delayTimer.stop()
		textField.searchText = textField.text
	}

	readonly property bool hasPad: numericPadPopup !== undefined && numericPadPopup !== null

	implicitWidth: textInputWidth
	implicitHeight: Utils.getSizeWithScreenRatio(50)

	Rectangle {
		id: backgroundItem
		objectName: "backgroundItem"
		anchors.fill: parent
		radius: Utils.getSizeWithScreenRatio(28)
		color: DefaultStyle.grey_100
		border.color: textField.keyboardFocus ? mainItem.keyboardFocusedBorderColor
											  : textField.activeFocus ? mainItem.focusedBorderColor : mainItem.borderColor
		border.width: textField.keyboardFocus ? mainItem.keyboardFocusedBorderWidth : mainItem.borderWidth
	}

	EffectImage {
		id: magnifier
		objectName: "magnifier"
		visible: mainItem.magnifierVisible
		anchors.left: parent.left
		anchors.leftMargin: Utils.getSizeWithScreenRatio(10)
		anchors.verticalCenter: parent.verticalCenter
		width: Utils.getSizeWithScreenRatio(20)
		height: Utils.getSizeWithScreenRatio(20)
		imageWidth: width
		imageHeight: height
		imageSource: AppIcons.magnifier
		colorizationColor: DefaultStyle.main2_500_main
	}

	Control.TextField {
		id: textField
		objectName: "textField"

		property string searchText
		property bool keyboardFocus: FocusHelper.keyboardFocus
		property alias delayTimer: delayTimer

		anchors.left: mainItem.magnifierVisible ? magnifier.right : parent.left
		anchors.leftMargin: mainItem.magnifierVisible ? 0 : Utils.getSizeWithScreenRatio(10)
		anchors.right: clearTextButton.left
		anchors.verticalCenter: parent.verticalCenter
		focus: true
		font.family: DefaultStyle.defaultFont
		font.pixelSize: Typography.p1.pixelSize
		font.weight: Typography.p1.weight
		color: DefaultStyle.main2_600
		placeholderText: mainItem.placeholderText
		placeholderTextColor: mainItem.placeholderTextColor
		selectByMouse: true
		echoMode: TextInput.Normal
		validator: mainItem.validator
		background: Item {
			opacity: 0
		}
		cursorDelegate: Rectangle {
			visible: textField.cursorVisible
			color: DefaultStyle.main2_500_main
			width: Utils.getSizeWithScreenRatio(1)
		}
		Accessible.name: qsTr("search_bar_accessible_name").replace("%1", mainItem.placeholderText)

		onTextChanged: {
			if (mainItem.delaySearch)
				delayTimer.restart()
			else
				searchText = text
		}

		// Seen before the field's own editing. Return and Enter publish the text first, so that
		// a placer acting on them reads it whole. While the pad is open, keypad keys and Return
		// are the pad's: it presses its key, and the character comes back through the pad. Escape
		// closes the pad here too, as it does on the pad: a key the pad passed on left the focus here.
		Keys.onPressed: event => {
			event.accepted = false
			if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
				mainItem.flush()
			const pad = mainItem.numericPadPopup
			if (mainItem.hasPad && pad.opened === true && event.key === Qt.Key_Escape
					&& typeof pad.close === "function") {
				pad.close()
				event.accepted = true
				return
			}
			if (mainItem.hasPad && pad.opened === true
					&& ((event.modifiers & Qt.KeypadModifier) || event.key === Qt.Key_Return)) {
				pad.keyPadKeyPressed(event)
				event.accepted = true
			}
		}

		Timer {
			id: delayTimer
			objectName: "delayTimer"
			interval: 300
			onTriggered: textField.searchText = textField.text
		}
	}

	Button {
		id: dialerButton
		objectName: "dialerButton"
		visible: mainItem.hasPad && textField.text.length === 0
		checkable: false
		checked: mainItem.hasPad && mainItem.numericPadPopup.visible === true
		anchors.right: parent.right
		anchors.rightMargin: Utils.getSizeWithScreenRatio(20)
		anchors.verticalCenter: parent.verticalCenter
		width: Utils.getSizeWithScreenRatio(30)
		height: Utils.getSizeWithScreenRatio(30)
		padding: 0
		style: ButtonStyle.noBackground
		icon.source: AppIcons.dialer
		icon.width: Utils.getSizeWithScreenRatio(24)
		icon.height: Utils.getSizeWithScreenRatio(24)
		contentImageColor: checked ? DefaultStyle.main1_500_main : DefaultStyle.main2_600
		hoveredImageColor: contentImageColor
		pressedImageColor: DefaultStyle.main2_800
		Accessible.name: qsTr("open_dialer_acccessibility_label")
		onClicked: {
			const pad = mainItem.numericPadPopup
			if (!mainItem.hasPad)
				return
			if (checked) {
				if (typeof pad.close === "function")
					pad.close()
			} else {
				mainItem.openNumericPadRequested()
				if (typeof pad.open === "function")
					pad.open()
			}
		}
	}

	Button {
		id: clearTextButton
		objectName: "clearTextButton"
		visible: textField.text.length > 0 && mainItem.enabled
		anchors.right: parent.right
		anchors.rightMargin: Utils.getSizeWithScreenRatio(20)
		width: Utils.getSizeWithScreenRatio(24)
		height: mainItem.height
		padding: 0
		style: ButtonStyle.noBackground
		icon.source: AppIcons.closeX
		icon.width: Utils.getSizeWithScreenRatio(24)
		icon.height: Utils.getSizeWithScreenRatio(24)
		Accessible.name: qsTr("clear_text_input_acccessibility_label")
		onClicked: mainItem.clearText()
	}

	// The pad's characters are appended at the end, wherever the cursor is; an erase request
	// removes the last one.
	Connections {
		target: mainItem.hasPad ? mainItem.numericPadPopup : null
		enabled: mainItem.handleNumericPadPopupButtonsPressed
		ignoreUnknownSignals: true
		function onButtonPressed(text) {
			textField.text += text
		}
		function onWipe() {
			textField.text = textField.text.slice(0, -1)
		}
		// Typed while the pad had the focus: the user goes on in the field, the pad still open.
		function onTextTyped(text) {
			textField.forceActiveFocus()
			textField.insert(textField.cursorPosition, text)
		}
	}
	// A call asked for from the pad is placed with the whole number.
	Connections {
		target: mainItem.hasPad ? mainItem.numericPadPopup : null
		ignoreUnknownSignals: true
		function onLaunchCall() {
			mainItem.flush()
		}
	}
}
