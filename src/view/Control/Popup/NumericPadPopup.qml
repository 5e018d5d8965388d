import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// A popup around one dial pad, lent to whoever opened it: the pad's keys, call and erase requests
// come out as the popup's own signals, and key events typed elsewhere are handed in through
// keyPadKeyPressed. What is typed while the pad has the focus and the pad leaves (a letter, a digit
// of the main keyboard) comes out as textTyped, for the field it feeds. Only Escape (or the owner)
// closes it: a press outside leaves it open, so the user can go on typing in that field.
Control.Popup {
	id: mainItem

	property bool closeButtonVisible: true
	property bool roundedBottom: false
	property bool lastRowVisible: true
	property var currentCall
	property alias numericPad: numericPad

	signal buttonPressed(string text)
	signal keyPadKeyPressed(var event)
	signal launchCall
	signal wipe
	signal textTyped(string text)

	// Read before the popup takes the focus itself at opening, which would always read as "other".
	property bool _openedFromKeyboard: false

	onKeyPadKeyPressed: event => numericPad.handleKeyPadEvent(event)
	onAboutToShow: _openedFromKeyboard = FocusNavigator.doesLastFocusWasKeyboard()
	onOpened: numericPad.forceActiveFocus(_openedFromKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason)

	closePolicy: Control.Popup.CloseOnEscape
	modal: false
	focus: true
	padding: Utils.getSizeWithScreenRatio(10)

	background: Item {
		Rectangle {
			id: backgroundRect
			objectName: "padBackground"
			anchors.fill: parent
			color: DefaultStyle.grey_100
			radius: Utils.getSizeWithScreenRatio(20)
			// No per-corner radius here: a square strip over the lower half of the rounding.
			Rectangle {
				objectName: "squareBottom"
				visible: !mainItem.roundedBottom
				anchors.left: parent.left
				anchors.right: parent.right
				anchors.bottom: parent.bottom
				height: parent.radius
				color: parent.color
			}
		}
		ShadowEffect {
			anchors.fill: backgroundRect
			source: backgroundRect
			z: -1
			shadowColor: DefaultStyle.grey_1000
			shadowOpacity: 0.1
			shadowBlur: 0.1
		}
		// A click beside the keys gives the keyboard back to the pad.
		MouseArea {
			objectName: "backgroundArea"
			anchors.fill: parent
			onClicked: numericPad.forceActiveFocus(Qt.MouseFocusReason)
		}
	}

	contentItem: ColumnLayout {
		spacing: 0
		Accessible.role: Accessible.Dialog
		// Keys the pad passed on: printable text without a shortcut modifier (Escape and the
		// shortcuts go on to the popup and the window).
		Keys.onPressed: event => {
			// A paste goes to the field as well, as if it had been typed.
			if (event.matches(StandardKey.Paste)) {
				const pasted = UtilsCpp.getClipboardText()
				if (pasted.length > 0)
					mainItem.textTyped(pasted)
				event.accepted = true
				return
			}
			const shortcut = event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)
			if (shortcut || !/^[^\x00-\x1f\x7f]+$/.test(event.text))
				return
			mainItem.textTyped(event.text)
			event.accepted = true
		}
		//: "Numeric Pad"
		Accessible.name: qsTr("numeric_pad_accessible_name")

		BigButton {
			objectName: "closeButton"
			visible: mainItem.closeButtonVisible
			Layout.alignment: Qt.AlignRight
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
			padding: 0
			leftPadding: 0
			rightPadding: 0
			topPadding: 0
			bottomPadding: 0
			style: ButtonStyle.noBackground
			icon.source: AppIcons.closeX
			icon.width: Utils.getSizeWithScreenRatio(24)
			icon.height: Utils.getSizeWithScreenRatio(24)
			//: "Close numeric pad"
			Accessible.name: qsTr("close_numeric_pad_accessible_name")
			onClicked: mainItem.close()
		}
		NumericPad {
			id: numericPad
			objectName: "numericPad"
			Layout.alignment: Qt.AlignHCenter
			Layout.bottomMargin: Utils.getSizeWithScreenRatio(5)
			currentCall: mainItem.currentCall
			lastRowVisible: mainItem.lastRowVisible
			onButtonPressed: text => mainItem.buttonPressed(text)
			onLaunchCall: mainItem.launchCall()
			onWipe: mainItem.wipe()
		}
	}
}
