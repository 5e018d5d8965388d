import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The telephone keypad: twelve round character keys and an optional last row with the call and
// erase keys. Every character goes out twice: as a DTMF tone (into the current call, or played
// locally) and through buttonPressed for the view that collects it. Keys are numbered 0 to 14
// (1–9, *, 0, #, call, call, erase); any index is taken modulo 15.
FocusScope {
	id: mainItem

	property var currentCall
	property bool lastRowVisible: true
	readonly property int keyCount: 15

	signal buttonPressed(string text)
	signal launchCall
	signal wipe

	implicitWidth: grid.implicitWidth
	implicitHeight: grid.implicitHeight
	width: implicitWidth
	height: implicitHeight

	// Arrow moves by index: [left, right, up, down]; 12 is the call key, 14 the erase key.
	readonly property var moves: [
		[14, 1, 12, 3], [0, 2, 12, 4], [1, 3, 14, 5],
		[2, 4, 0, 6], [3, 5, 1, 7], [4, 6, 2, 8],
		[5, 7, 3, 9], [6, 8, 4, 10], [7, 9, 5, 11],
		[8, 10, 6, 12], [9, 11, 7, 12], [10, 12, 8, 14],
		[14, 14, 10, 1], [14, 14, 10, 1], [12, 12, 11, 1]
	]

	// Every character, whoever emits it, becomes a tone: sent into the call, or played here.
	onButtonPressed: text => {
		if (currentCall)
			currentCall.core.lSendDtmf(text)
		else
			UtilsCpp.playDtmf(text)
	}

	function normalizedIndex(index) {
		return ((index % keyCount) + keyCount) % keyCount
	}

	// The character keys in index order, then the call key (12 and 13) and the erase key.
	function keyAt(index) {
		const i = normalizedIndex(index)
		return i < 12 ? grid.children[i] : i === 14 ? eraseButton : callButton
	}

	// A key press from the keyboard: the key flashes and clicks as under the mouse.
	function keypadKeyPressedAtIndex(index) {
		const key = keyAt(index)
		if (!key)
			return
		key.shadowEnabled = true
		key.clicked()
		flashTimer.restart()
	}

	// Number-pad keys and Return, by key code alone; accepts what it takes.
	function handleKeyPadEvent(event) {
		const key = event.key
		if (key === Qt.Key_0)
			keypadKeyPressedAtIndex(10)
		else if (key >= Qt.Key_1 && key <= Qt.Key_9)
			keypadKeyPressedAtIndex(key - Qt.Key_1)
		else if (key === Qt.Key_Asterisk)
			keypadKeyPressedAtIndex(9)
		else if (key === Qt.Key_Plus)
			buttonPressed("+")
		else if (key === Qt.Key_Enter || key === Qt.Key_Return)
			launchCall()
		else
			return
		event.accepted = true
	}

	// Where an arrow goes from a key: past hidden keys in the same direction, and nowhere when it
	// would come back to a key already passed.
	function nextIndex(from, direction) {
		const passed = [from]
		let index = moves[from][direction]
		while (!keyAt(index).visible) {
			if (passed.indexOf(index) >= 0)
				return from
			passed.push(index)
			index = moves[index][direction]
		}
		return passed.indexOf(index) >= 0 ? from : index
	}

	function focusedIndex() {
		for (let i = 0; i < keyCount; ++i) {
			if (keyAt(i).activeFocus)
				return i
		}
		return -1
	}

	function moveFocus(direction) {
		const from = focusedIndex()
		// From the pad itself, the first arrow enters the keys at "1".
		const to = from < 0 ? 0 : nextIndex(from, direction)
		keyAt(to).forceActiveFocus(direction === 0 || direction === 2 ? Qt.BacktabFocusReason : Qt.TabFocusReason)
	}

	Keys.onPressed: event => {
		event.accepted = false
		if ((event.modifiers & Qt.KeypadModifier) || event.key === Qt.Key_Return)
			handleKeyPadEvent(event)
		if (event.accepted)
			return
		const direction = [Qt.Key_Left, Qt.Key_Right, Qt.Key_Up, Qt.Key_Down].indexOf(event.key)
		if (event.key === Qt.Key_Backspace) {
			wipe()
			event.accepted = true
		} else if (direction >= 0) {
			moveFocus(direction)
			event.accepted = true
		}
	}

	// One timer clears every flash: quick presses stay lit until 250 ms after the last one.
	Timer {
		id: flashTimer
		objectName: "flashTimer"
		interval: 250
		onTriggered: {
			for (let i = 0; i < 12; ++i)
				mainItem.keyAt(i).shadowEnabled = false
		}
	}

	GridLayout {
		id: grid
		columns: 3
		columnSpacing: Utils.getSizeWithScreenRatio(40)
		rowSpacing: Utils.getSizeWithScreenRatio(10)

		Key { character: "1" }
		Key { character: "2" }
		Key { character: "3" }
		Key { character: "4" }
		Key { character: "5" }
		Key { character: "6" }
		Key { character: "7" }
		Key { character: "8" }
		Key { character: "9" }
		DrawnKey { character: "*" }
		DrawnKey { character: "0"; holdCharacter: "+" }
		DrawnKey { character: "#" }

		Item {
			objectName: "emptyCell"
			visible: mainItem.lastRowVisible
			implicitWidth: 1
			implicitHeight: 1
		}
		Button {
			id: callButton
			objectName: "callButton"
			visible: mainItem.lastRowVisible
			Layout.alignment: Qt.AlignHCenter
			implicitWidth: Utils.getSizeWithScreenRatio(75)
			implicitHeight: Utils.getSizeWithScreenRatio(55)
			radius: Utils.getSizeWithScreenRatio(71)
			style: ButtonStyle.phoneGreen
			icon.width: Utils.getSizeWithScreenRatio(32)
			icon.height: Utils.getSizeWithScreenRatio(32)
			Accessible.name: qsTr("call_accessible_name")
			onClicked: mainItem.launchCall()
		}
		Button {
			id: eraseButton
			objectName: "eraseButton"
			visible: mainItem.lastRowVisible
			Layout.alignment: Qt.AlignHCenter
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(38)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(38)
			padding: Utils.getSizeWithScreenRatio(5)
			style: ButtonStyle.noBackground
			icon.source: AppIcons.backspaceFill
			icon.width: Utils.getSizeWithScreenRatio(38)
			icon.height: Utils.getSizeWithScreenRatio(38)
			Accessible.name: qsTr("erase_accessible_name")
			background: Rectangle {
				color: "transparent"
				border.color: eraseButton.keyboardFocus ? eraseButton.keyboardFocusedBorderColor : "transparent"
				border.width: eraseButton.keyboardFocus ? eraseButton.keyboardFocusedBorderWidth : Utils.getSizeWithScreenRatio(1)
			}
			onClicked: mainItem.wipe()
		}
	}

	// A character key; a long press sends holdCharacter, when it has one. A digit key has none: a
	// press held a little long is still that digit, sent when it is released on the key.
	component Key: BigButton {
		id: key
		property string character
		property string holdCharacter
		property bool heldSendsCharacter: true
		property bool held: false

		objectName: "key_" + character
		Layout.alignment: Qt.AlignHCenter
		implicitWidth: Utils.getSizeWithScreenRatio(60)
		implicitHeight: Utils.getSizeWithScreenRatio(60)
		padding: 0
		radius: Utils.getSizeWithScreenRatio(71)
		style: ButtonStyle.dialKey
		text: character
		textSize: Utils.getSizeWithScreenRatio(32)
		textWeight: Utils.getSizeWithScreenRatio(400)
		Accessible.name: holdCharacter.length > 0 ? qsTr("numpad_longpress_accessible_name").replace("%1", character).replace("%2", holdCharacter) : character

		onPressed: held = false
		onClicked: mainItem.buttonPressed(character)
		// Handled on every key, so that a held press never ends in a click as well.
		onPressAndHold: {
			held = true
			if (holdCharacter.length > 0)
				mainItem.buttonPressed(holdCharacter)
		}
		// Released on the key only: a press that left it is cancelled.
		onReleased: {
			if (held && heldSendsCharacter)
				mainItem.buttonPressed(character)
		}
	}

	// "*", "0" and "#": the key draws its character centred, on the line of the other keys, in the
	// label colours with no hover change; a second character sits small under it, in the key's
	// lower rim. A long press sends the second character or nothing, never the key's own.
	component DrawnKey: Key {
		id: drawn
		readonly property color labelColor: down ? pressedTextColor : textColor

		heldSendsCharacter: false
		contentItem: Item {
			Text {
				objectName: "mainText"
				anchors.fill: parent
				horizontalAlignment: Text.AlignHCenter
				verticalAlignment: Text.AlignVCenter
				text: drawn.character
				color: drawn.labelColor
				font.pixelSize: Utils.getSizeWithScreenRatio(32)
				font.weight: Utils.getSizeWithScreenRatio(400)
			}
			Text {
				objectName: "secondText"
				visible: text.length > 0
				width: parent.width
				// The key's lower rim, between the main glyph and the key's edge (the key's own
				// height: the content lies within its paddings).
				y: Math.round(drawn.height * 0.7) - drawn.topPadding
				height: drawn.height - drawn.topPadding - y
				horizontalAlignment: Text.AlignHCenter
				verticalAlignment: Text.AlignVCenter
				text: drawn.holdCharacter
				color: drawn.labelColor
				font.pixelSize: Utils.getSizeWithScreenRatio(14)
				font.weight: Utils.getSizeWithScreenRatio(400)
			}
		}
	}
}
