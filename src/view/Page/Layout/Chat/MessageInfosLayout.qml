import QtQuick
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The frame of the details panel's message pages: a title row with its back button, then a
// column with an optional tab bar (shown while tabbarModel is defined), an optional list (shown
// while listModel is defined) and whatever the page adds through `content`.
ColumnLayout {
	id: mainItem

	property string title
	property var chatMessageGui: null
	property var tabbarModel
	property var listModel
	property alias tabbar: tabbar
	property alias listView: listView
	default property alias content: contentLayout.data
	property bool showTitle: true

	signal goBackRequested

	spacing: Utils.getSizeWithScreenRatio(25)

	RowLayout {
		objectName: "titleRow"
		visible: mainItem.showTitle
		BigButton {
			objectName: "infosBackButton"
			icon.source: AppIcons.leftArrow
			style: ButtonStyle.noBackground
			onClicked: mainItem.goBackRequested()
		}
		Text {
			objectName: "infosTitle"
			Layout.fillWidth: true
			text: mainItem.title
			font: Typography.h4
		}
	}
	ColumnLayout {
		id: contentLayout
		Layout.fillWidth: true
		Layout.fillHeight: true
		Layout.leftMargin: Utils.getSizeWithScreenRatio(16)
		Layout.rightMargin: Utils.getSizeWithScreenRatio(16)
		spacing: Utils.getSizeWithScreenRatio(21)
		TabBar {
			id: tabbar
			objectName: "infosTabBar"
			visible: mainItem.tabbarModel !== undefined
			Layout.fillWidth: true
			Layout.preferredWidth: implicitWidth
			model: mainItem.tabbarModel
			pixelSize: Typography.h4.pixelSize
			textWeight: Typography.h4.weight
			spacing: Utils.getSizeWithScreenRatio(10)
		}
		ListView {
			id: listView
			objectName: "infosList"
			visible: mainItem.listModel !== undefined
			Layout.fillWidth: true
			Layout.fillHeight: true
			clip: true
			spacing: Utils.getSizeWithScreenRatio(11)
			model: mainItem.listModel
		}
	}
}
