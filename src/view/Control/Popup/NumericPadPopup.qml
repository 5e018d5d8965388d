import QtQuick
import QtQuick.Controls.Basic as Control
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// A popup around one dial pad: it relays the pad's signals, hands it the keys typed elsewhere
// (keyPadKeyPressed), and gives it the focus when it opens. It closes on Escape or close() only.
Control.Popup {
	id: mainItem

	property var currentCall
	property bool lastRowVisible: true
	property bool closeButtonVisible: true
	property bool roundedBottom: false
	property alias numericPad: numericPad

	signal buttonPressed(string text)
	signal launchCall
	signal wipe
	signal keyPadKeyPressed(var event)

	onKeyPadKeyPressed: event => numericPad.handleKeyPadEvent(event)
	onOpened: numericPad.forceActiveFocus(FocusNavigator.doesLastFocusWasKeyboard() ? Qt.TabFocusReason : Qt.OtherFocusReason)

	closePolicy: Control.Popup.CloseOnEscape
	focus: true
	padding: Utils.getSizeWithScreenRatio(20)
	topPadding: Utils.getSizeWithScreenRatio(closeButtonVisible ? 42 : 25)

	background: Rectangle {
		objectName: "padBackground"
		color: DefaultStyle.grey_100
		radius: Utils.getSizeWithScreenRatio(20)
		// Square lower corners unless asked for round ones.
		Rectangle {
			visible: !mainItem.roundedBottom
			anchors.left: parent.left
			anchors.right: parent.right
			anchors.bottom: parent.bottom
			height: parent.radius
			color: parent.color
		}
		Button {
			objectName: "closeButton"
			visible: mainItem.closeButtonVisible
			anchors.top: parent.top
			anchors.right: parent.right
			anchors.margins: Utils.getSizeWithScreenRatio(10)
			width: Utils.getSizeWithScreenRatio(24)
			height: Utils.getSizeWithScreenRatio(24)
			padding: 0
			style: ButtonStyle.noBackground
			icon.source: AppIcons.closeX
			icon.width: Utils.getSizeWithScreenRatio(24)
			icon.height: Utils.getSizeWithScreenRatio(24)
			Accessible.name: qsTr("close_numeric_pad_accessible_name")
			onClicked: mainItem.close()
		}
	}

	contentItem: Item {
		implicitWidth: numericPad.implicitWidth
		implicitHeight: numericPad.implicitHeight
		NumericPad {
			id: numericPad
			anchors.centerIn: parent
			currentCall: mainItem.currentCall
			lastRowVisible: mainItem.lastRowVisible
			onButtonPressed: text => mainItem.buttonPressed(text)
			onLaunchCall: mainItem.launchCall()
			onWipe: mainItem.wipe()
		}
	}
}
