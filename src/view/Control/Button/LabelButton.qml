import QtQuick
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// A round icon button with a caption under it (call, message, video call… in headers).
ColumnLayout {
	id: mainItem

	property alias button: button
	property alias text: caption
	property string label

	spacing: Utils.getSizeWithScreenRatio(8)

	Button {
		id: button
		Layout.alignment: Qt.AlignHCenter
		Layout.preferredWidth: Utils.getSizeWithScreenRatio(56)
		Layout.preferredHeight: Utils.getSizeWithScreenRatio(56)
		padding: Utils.getSizeWithScreenRatio(16)
		horizontalPadding: padding
		style: ButtonStyle.grey
		radius: Utils.getSizeWithScreenRatio(40)
		contentImageColor: DefaultStyle.main2_600
		Accessible.name: mainItem.label
	}
	Text {
		id: caption
		Layout.alignment: Qt.AlignHCenter
		text: mainItem.label
		font.pixelSize: Typography.p1.pixelSize
		font.weight: Typography.p1.weight
	}
}
