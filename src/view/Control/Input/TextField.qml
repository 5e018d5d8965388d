import QtQuick
import QtQuick.Controls.Basic as Control
import CustomControls 1.0
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The single-line input of the pages: a rounded field whose border tells error, mouse focus and
// keyboard focus apart, an optional password eye and custom button, and an optional binding that
// validates the text (on Return, or after a pause with toValidate) and writes it into
// `propertyName` of its owner.
Control.TextField {
	id: mainItem

	property string initialText
	property bool hidden: false
	property bool isError: false
	property bool keyboardFocus: FocusHelper.keyboardFocus

	property bool backgroundVisible: true
	property color backgroundColor: DefaultStyle.grey_100
	property color disabledBackgroundColor: DefaultStyle.grey_200
	property color backgroundBorderColor: DefaultStyle.grey_200
	property color activeBorderColor: DefaultStyle.main1_500_main
	property color keyboardFocusedBorderColor: DefaultStyle.main2_900
	property color errorBorderColor: DefaultStyle.danger_500_main
	property real borderWidth: Utils.getSizeWithScreenRatio(1)
	property real keyboardFocusedBorderWidth: Utils.getSizeWithScreenRatio(3)
	property real pixelSize: Typography.p1.pixelSize
	property real weight: Typography.p1.weight

	property string customButtonIcon
	property var customCallback
	property string customButtonAccessibleName

	property string propertyName
	property var propertyOwner
	property var propertyOwnerGui
	property var isValid: function (text) {
		return true
	}
	property bool toValidate: false
	property int idleTimeOut: 200
	property bool canBeEmpty: true
	// Whether the owner's value is empty, until the first validation tells it for the text.
	property bool empty: {
		const owner = mainItem.owner()
		const value = owner ? owner[propertyName] : undefined
		return value !== undefined && value !== null && value.length === 0
	}

	property alias eyeButton: eyeButton
	property alias customButton: customButton
	property alias idleTimer: idleTimer

	signal validationChecked(bool valid)
	signal enterPressed

	// The object holding the property: the handle's core takes precedence.
	function owner() {
		return propertyOwnerGui ? propertyOwnerGui.core : propertyOwner
	}

	function resetText() {
		text = initialText
	}

	// Validates the text and, when it passes, writes it into the owner's property unless the
	// owner already holds an equal value (a number 30 equals "30").
	function updateText() {
		empty = text.length === 0
		if (empty && !canBeEmpty) {
			validationChecked(false)
			return
		}
		const target = owner()
		if (propertyName.length === 0 || !target || !isValid(text)) {
			validationChecked(false)
			return
		}
		const current = target[propertyName]
		if (current != text) {
			// A numeric setting takes a number: a text that is none would become 0 or break the
			// assignment, so it fails and the setting keeps its value.
			if (typeof current === "number") {
				const number = Number(text)
				if (text.trim().length === 0 || !isFinite(number)) {
					validationChecked(false)
					return
				}
				target[propertyName] = number
			} else {
				target[propertyName] = text
			}
		}
		validationChecked(true)
	}

	// Room at the right for the buttons that are shown, else the plain padding.
	readonly property real buttonsWidth: (eyeButton.visible ? eyeButton.width : 0)
										 + (customButton.visible ? customButton.width : 0)
										 + (eyeButton.visible && customButton.visible ? Utils.getSizeWithScreenRatio(5) : 0)

	implicitHeight: Utils.getSizeWithScreenRatio(49)
	leftPadding: Utils.getSizeWithScreenRatio(15)
	rightPadding: buttonsWidth > 0 ? Utils.getSizeWithScreenRatio(5) + buttonsWidth + eyeButton.rightMargin
								   : Utils.getSizeWithScreenRatio(15)
	verticalAlignment: TextInput.AlignVCenter
	color: isError ? DefaultStyle.danger_500_main : DefaultStyle.main2_600
	placeholderTextColor: DefaultStyle.placeholders
	font.family: DefaultStyle.defaultFont
	font.pixelSize: pixelSize
	font.weight: weight
	selectByMouse: true
	activeFocusOnTab: true
	echoMode: hidden && !eyeButton.checked ? TextInput.Password : TextInput.Normal
	// Bound until the creation step below.
	text: initialText

	KeyNavigation.right: eyeButton.visible ? eyeButton : null
	// Return and Enter go on to the field, which may emit accepted.
	Keys.onPressed: event => {
		if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
			mainItem.enterPressed()
		event.accepted = false
	}

	onTextChanged: {
		if (toValidate)
			idleTimer.restart()
	}
	onAccepted: {
		idleTimer.stop()
		updateText()
	}
	// The password echo is set up before the first key press: a first key would stall otherwise.
	Component.onCompleted: {
		text = "workaround"
		resetText()
	}

	background: Rectangle {
		objectName: "fieldBackground"
		visible: mainItem.backgroundVisible
		radius: Utils.getSizeWithScreenRatio(79)
		color: mainItem.enabled ? mainItem.backgroundColor : mainItem.disabledBackgroundColor
		border.color: mainItem.isError ? mainItem.errorBorderColor
									   : mainItem.keyboardFocus ? mainItem.keyboardFocusedBorderColor
																: mainItem.activeFocus ? mainItem.activeBorderColor
																					   : mainItem.backgroundBorderColor
		border.width: mainItem.keyboardFocus ? mainItem.keyboardFocusedBorderWidth : mainItem.borderWidth
	}

	// The field positions the bar and sizes its height; the bar blinks from its shown phase each
	// time the cursor becomes visible, and is hidden when it stops.
	cursorDelegate: Rectangle {
		id: cursor
		objectName: "cursor"
		width: Utils.getSizeWithScreenRatio(1)
		color: DefaultStyle.main1_500_main
		visible: false

		Timer {
			objectName: "cursorBlink"
			interval: 600
			repeat: true
			running: mainItem.cursorVisible
			onRunningChanged: cursor.visible = running
			onTriggered: cursor.visible = !cursor.visible
		}
	}

	Timer {
		id: idleTimer
		interval: mainItem.idleTimeOut
		repeat: false
		onTriggered: mainItem.accepted()
	}

	Button {
		id: eyeButton
		objectName: "eyeButton"
		property real rightMargin: Utils.getSizeWithScreenRatio(15)
		z: 1
		visible: mainItem.hidden
		checkable: true
		checked: false
		style: ButtonStyle.noBackground
		width: Utils.getSizeWithScreenRatio(20)
		height: Utils.getSizeWithScreenRatio(20)
		padding: 0
		horizontalPadding: 0
		icon.width: width
		icon.height: height
		icon.source: checked ? AppIcons.eyeShow : AppIcons.eyeHide
		anchors.right: parent.right
		anchors.rightMargin: rightMargin
		anchors.verticalCenter: parent.verticalCenter
		KeyNavigation.left: mainItem
		Accessible.name: (checked ? qsTr("hide_accessible_name") : qsTr("show_accessible_name")).replace("%1",
																									   mainItem.Accessible.name)
	}

	// Left of the eye button when both are shown.
	Button {
		id: customButton
		objectName: "customButton"
		z: 1
		visible: mainItem.customButtonIcon.length > 0
		style: ButtonStyle.noBackground
		width: visible ? Utils.getSizeWithScreenRatio(20) : 0
		height: Utils.getSizeWithScreenRatio(20)
		padding: 0
		horizontalPadding: 0
		icon.width: width
		icon.height: height
		icon.source: mainItem.customButtonIcon
		anchors.right: eyeButton.visible ? eyeButton.left : parent.right
		anchors.rightMargin: eyeButton.visible ? Utils.getSizeWithScreenRatio(5) : eyeButton.rightMargin
		anchors.verticalCenter: parent.verticalCenter
		KeyNavigation.left: mainItem
		// Both arguments in one pass: a name holding "%2" is not filled a second time.
		Accessible.name: qsTr("textfield_custom_button_accessible_name").replace(/%([12])/g, (match, number) => number
																				 === "1" ? mainItem.customButtonAccessibleName : mainItem.Accessible.name)
		onClicked: {
			if (typeof mainItem.customCallback === "function")
				mainItem.customCallback()
		}
	}
}
