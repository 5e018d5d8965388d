import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// A clickable row of a help list: a tinted icon, a bold title over an optional subtitle, and an
// optional arrow at the far right. Clicked by the mouse, Space, Enter or Return.
Control.Control {
	id: mainItem

	property string iconSource
	property string title
	property string subTitle
	property real iconSize: Utils.getSizeWithScreenRatio(32)
	property bool shadowEnabled: hovered || activeFocus
	property bool arrowImageVisible: false
	property alias image: image
	property int titleLineCount: 1

	signal clicked

	width: implicitWidth
	height: implicitHeight
	hoverEnabled: true
	activeFocusOnTab: true

	Keys.onPressed: event => {
		if (event.key === Qt.Key_Space || event.key === Qt.Key_Enter || event.key === Qt.Key_Return) {
			mainItem.clicked()
			event.accepted = true
		}
	}

	contentItem: RowLayout {
		id: row
		spacing: 0

		EffectImage {
			id: image
			Layout.preferredWidth: mainItem.iconSize
			Layout.preferredHeight: mainItem.iconSize
			imageSource: mainItem.iconSource
			colorizationColor: DefaultStyle.main1_500_main
		}
		ColumnLayout {
			Layout.leftMargin: Utils.getSizeWithScreenRatio(16)
			Layout.fillWidth: true
			spacing: 0
			Text {
				objectName: "title"
				Layout.fillWidth: true
				Layout.fillHeight: true
				text: mainItem.title
				font: Typography.p2
				color: DefaultStyle.main2_600
				maximumLineCount: mainItem.titleLineCount
				verticalAlignment: Text.AlignBottom
			}
			Text {
				objectName: "subTitle"
				Layout.fillWidth: true
				Layout.fillHeight: true
				visible: mainItem.subTitle.length > 0
				text: mainItem.subTitle
				font: Typography.p1
				color: DefaultStyle.main2_500_main
				maximumLineCount: 2
				verticalAlignment: Text.AlignTop
			}
		}
		Item {
			Layout.fillWidth: true
		}
		EffectImage {
			objectName: "arrow"
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
			visible: mainItem.arrowImageVisible
			imageSource: AppIcons.rightArrow
			colorizationColor: DefaultStyle.main2_600
		}
	}

	ShadowEffect {
		anchors.fill: row
		source: row
		visible: mainItem.shadowEnabled
		opacity: mainItem.shadowEnabled ? 1 : 0
		shadowColor: DefaultStyle.grey_1000
		shadowBlur: 0.1
		shadowOpacity: 0.5
	}

	MouseArea {
		anchors.fill: parent
		cursorShape: mainItem.hovered ? Qt.PointingHandCursor : Qt.ArrowCursor
		onClicked: mainItem.clicked()
	}
}
