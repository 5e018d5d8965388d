import QtQuick
import QtQuick.Controls.Basic as Control
import Kestrova

// The Security / Encryption page as a host offers it, alone in its stack.
Rectangle {
	width: 1100
	height: 700
	color: DefaultStyle.grey_0

	function prepare(test) {
		stack.push("qrc:/qt/qml/Kestrova/view/Page/Layout/Settings/SecuritySettingsLayout.qml",
				   { "titleText": "Security / Encryption", "container": stack }, Control.StackView.Immediate)
		return () => stack.currentItem !== null
	}

	Control.StackView {
		id: stack
		anchors.fill: parent
	}
}
