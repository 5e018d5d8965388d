import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// One labelled row of a form: the label (with "*" when mandatory and an information button when
// a tooltip is given), the content as wide as the row, and an error line that empties itself
// 5 s after it is set.
FocusScope {
	id: mainItem

	property string label
	property bool mandatory: false
	property string tooltip
	// Declared for the forms that set it; the error line works without it.
	property bool enableErrorText: false
	property Item contentItem
	property alias errorMessage: errorText.text
	readonly property bool errorTextVisible: errorText.text.length > 0

	function clearErrorText() {
		errorText.clear()
	}

	// Brings the row into the nearest enclosing flickable's view.
	function scrollIntoView() {
		let flickable = parent
		while (flickable && !(flickable instanceof Flickable))
			flickable = flickable.parent
		if (!flickable)
			return
		// The row's height once laid out: the layout grows with the new error line only later.
		const spacing = layout.spacing
		const rowHeight = (labelRow.visible ? labelRow.implicitHeight + spacing : 0) + contentArea.implicitHeight
						+ (errorText.text.length > 0 ? spacing + errorText.implicitHeight : 0)
		const top = mainItem.mapToItem(flickable.contentItem, 0, 0).y
		let y = flickable.contentY
		if (top < y)
			y = top
		else if (top + rowHeight > y + flickable.height)
			y = top + rowHeight - flickable.height
		flickable.contentY = Math.max(0, y)
	}

	implicitWidth: Math.max(labelRow.implicitWidth, contentArea.implicitWidth)
	implicitHeight: layout.implicitHeight

	onContentItemChanged: {
		if (!contentItem)
			return
		contentItem.parent = contentArea
		contentItem.width = Qt.binding(() => contentArea.width)
	}

	ColumnLayout {
		id: layout
		width: mainItem.width
		spacing: Utils.getSizeWithScreenRatio(5)

		RowLayout {
			id: labelRow
			objectName: "labelRow"
			visible: mainItem.label.length > 0
			Layout.fillWidth: true
			spacing: Utils.getSizeWithScreenRatio(5)

			Text {
				id: labelText
				objectName: "label"
				Layout.fillWidth: true
				text: mainItem.label + (mainItem.mandatory ? "*" : "")
				font: Typography.p2
				maximumLineCount: 1
				wrapMode: Text.NoWrap
				color: contentArea.activeFocus ? DefaultStyle.main1_500_main : DefaultStyle.main2_600
			}
			IconButton {
				id: tooltipButton
				objectName: "tooltipButton"
				visible: mainItem.tooltip.length > 0
				// As high as the label, so that the row keeps its height.
				Layout.preferredWidth: labelText.implicitHeight
				Layout.preferredHeight: labelText.implicitHeight
				padding: 0
				icon.source: AppIcons.info
				icon.width: labelText.implicitHeight
				icon.height: labelText.implicitHeight
				Accessible.name: mainItem.label
				onClicked: tooltipPopup.open()
			}
		}

		FocusScope {
			id: contentArea
			objectName: "contentArea"
			focus: true
			Layout.fillWidth: true
			implicitWidth: mainItem.contentItem ? mainItem.contentItem.implicitWidth : 0
			implicitHeight: mainItem.contentItem ? mainItem.contentItem.height : 0
		}

		TemporaryText {
			id: errorText
			objectName: "errorText"
			Layout.fillWidth: true
			visible: mainItem.errorTextVisible
			onTextChanged: {
				if (errorText.text.length > 0)
					mainItem.scrollIntoView()
			}
		}
	}

	Control.Popup {
		id: tooltipPopup
		objectName: "tooltipPopup"
		y: labelRow.y + labelRow.height
		width: Math.min(Utils.getSizeWithScreenRatio(300), Math.max(mainItem.width, Utils.getSizeWithScreenRatio(200)))
		padding: Utils.getSizeWithScreenRatio(10)
		background: Rectangle {
			color: DefaultStyle.grey_0
			radius: Utils.getSizeWithScreenRatio(10)
			border.color: DefaultStyle.grey_200
			border.width: Utils.getSizeWithScreenRatio(1)
		}
		contentItem: Column {
			spacing: Utils.getSizeWithScreenRatio(5)
			Text {
				width: parent.width
				text: mainItem.label
				font: Typography.p2
			}
			Text {
				width: parent.width
				text: mainItem.tooltip
				font: Typography.p1
			}
		}
	}
}
