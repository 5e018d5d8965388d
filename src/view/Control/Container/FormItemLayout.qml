import QtQuick
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The frame of one form field: a label row (label, "*" when mandatory, an information button
// when a tooltip is given, a small indication at the right end), the field below it as wide as
// the frame, and an error line under the field. The form decides when a value is wrong and
// writes the message into errorMessage; the line empties itself 5 s later and the nearest
// enclosing scroll view brings the whole field into sight. The error line always takes its
// height, so a message never moves what lies below the field.
FocusScope {
	id: mainItem

	property string label: ""
	property string labelIndication
	property string tooltip: ""
	property bool mandatory: false
	// Set by some forms; the error line behaves the same either way.
	property bool enableErrorText: false
	property Item contentItem
	property alias errorMessage: errorText.text
	property alias errorTextItem: errorText
	readonly property bool errorTextVisible: errorText.isVisible
	property int errorTextTopMargin: 0

	function clearErrorText() {
		errorText.clear()
	}

	// Brings the whole frame into the view of the nearest ancestor that has a content item. Such
	// an ancestor ends the walk: a scroll view is moved, any other control (a dialog, a page) is
	// not, so a field in a dialog never scrolls what lies behind the dialog.
	function scrollIntoView() {
		for (let current = mainItem; current.parent; current = current.parent) {
			const view = current.parent
			if (view.contentItem === undefined)
				continue
			if (view.contentY === undefined || !view.contentItem)
				return
			const top = mainItem.mapToItem(view.contentItem, 0, 0).y
			const bottom = top + mainItem.height
			if (view.contentY > top)
				view.contentY = top
			else if (view.contentY + view.height < bottom)
				view.contentY = bottom - view.height
			return
		}
	}

	// As wide as its field unless the form sizes it.
	implicitWidth: contentItem ? contentItem.implicitWidth : 0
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
			Layout.fillWidth: true
			spacing: Utils.getSizeWithScreenRatio(8)

			Text {
				id: labelText
				objectName: "label"
				visible: mainItem.label.length > 0
				// Left-aligned over the free width: the indication and the button stay at the end.
				Layout.fillWidth: true
				Layout.alignment: Qt.AlignVCenter
				text: mainItem.label + (mainItem.mandatory ? "*" : "")
				// Styled rather than full rich text: the markup labels use, and it can still elide.
				textFormat: Text.StyledText
				maximumLineCount: 1
				font.pixelSize: Typography.p2.pixelSize
				font.weight: Typography.p2.weight
				color: contentArea.activeFocus ? DefaultStyle.main1_500_main : DefaultStyle.main2_600
			}
			Item {
				visible: !labelText.visible
				Layout.fillWidth: true
			}
			PopupButton {
				id: tooltipButton
				objectName: "tooltipButton"
				visible: mainItem.tooltip.length > 0
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
				style: ButtonStyle.noBackground
				icon.source: AppIcons.info
				contentImageColor: DefaultStyle.main2_600
				popUpTitle: mainItem.label
				popup.contentItem: Text {
					objectName: "tooltipText"
					text: mainItem.tooltip
				}
			}
			Text {
				id: indication
				objectName: "indication"
				// Even empty it gives the row the height of one of its lines.
				Layout.preferredWidth: implicitWidth
				text: mainItem.labelIndication
				font.pixelSize: Utils.getSizeWithScreenRatio(12)
				font.weight: Font.Light
			}
		}

		Item {
			objectName: "fieldArea"
			Layout.fillWidth: true
			implicitHeight: errorText.y + errorText.height

			FocusScope {
				id: contentArea
				objectName: "contentArea"
				focus: true
				width: parent.width
				height: childrenRect.height
			}

			TemporaryText {
				id: errorText
				objectName: "errorText"
				anchors.top: contentArea.bottom
				anchors.topMargin: mainItem.errorTextTopMargin
				anchors.left: contentArea.left
				// One line as wide as its message, past the field's right edge if need be.
				width: implicitWidth
				wrapMode: Text.NoWrap
				onTextChanged: {
					if (errorText.text.length > 0)
						mainItem.scrollIntoView()
				}
			}
		}
	}
}
