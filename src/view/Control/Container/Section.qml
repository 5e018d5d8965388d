import QtQuick
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// A block of content followed by a thin separator line.
ColumnLayout {
	id: mainItem

	property alias content: contentColumn.data
	readonly property alias contentLayout: contentColumn

	spacing: Utils.getSizeWithScreenRatio(15)

	ColumnLayout {
		id: contentColumn

		Layout.fillWidth: true
		spacing: Utils.getSizeWithScreenRatio(8)
	}
	Rectangle {
		objectName: "separator"
		Layout.fillWidth: true
		Layout.preferredHeight: 1
		color: DefaultStyle.main2_200
	}
}
