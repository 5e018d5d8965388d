import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The toast: the outcome of an action in a window's bottom-right corner, in the success or the
// error look, with a title and a rich description. It closes by itself 5000 ms after it opened or
// after the pointer left it, never while the pointer rests on it; one that does not close by
// itself (`autoClose` false, a notice about what the user keeps) shows its close button always.
// The window stacks toasts and writes each one's place in its list (`index`); every close reports
// that place.
Popup {
	id: mainItem

	property bool isSuccess: true
	property string title
	property string description
	property int index: 0
	property bool autoClose: true
	readonly property color lookColor: isSuccess ? DefaultStyle.success_500_main : DefaultStyle.danger_500_main
	property alias autoClosePopup: autoClosePopupTimer

	signal closePopup(int index)

	// Only web addresses leave the program: a description is outside text.
	function openLink(link) {
		const scheme = String(link).split(":")[0].toLowerCase()
		if (scheme === "http" || scheme === "https")
			Qt.openUrlExternally(link)
	}

	closePolicy: Control.Popup.NoAutoClose
	x: parent ? parent.width - width : 0
	rightMargin: Utils.getSizeWithScreenRatio(20)
	bottomMargin: Utils.getSizeWithScreenRatio(20)
	padding: Utils.getSizeWithScreenRatio(20)
	underlineColor: lookColor
	radius: 0
	modal: false
	// Above a modal dialog and its dim: the outcome of an action stays readable while a question
	// is asked.
	z: 1
	// Toasts arrive at any time: they leave the keyboard where the user is typing.
	focus: false

	onAboutToShow: restartAutoClose()
	onHoveredChanged: hovered ? autoClosePopupTimer.stop() : restartAutoClose()
	onClosed: closePopup(index)

	function restartAutoClose() {
		if (autoClose)
			autoClosePopupTimer.restart()
	}

	Timer {
		id: autoClosePopupTimer

		interval: 5000
		onTriggered: mainItem.close()
	}

	contentItem: RowLayout {
		spacing: Utils.getSizeWithScreenRatio(24)
		Accessible.role: Accessible.AlertMessage
		Accessible.name: mainItem.title + ", " + mainItem.description

		EffectImage {
			objectName: "icon"
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(32)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(32)
			imageSource: mainItem.isSuccess ? AppIcons.smiley : AppIcons.smileySad
			colorizationColor: mainItem.lookColor
		}
		Rectangle {
			objectName: "divider"
			Layout.preferredWidth: 1
			Layout.fillHeight: true
			color: DefaultStyle.main2_200
		}
		ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(2)

			RowLayout {
				spacing: 0

				Text {
					objectName: "titleText"
					Layout.fillWidth: true
					text: mainItem.title
					textFormat: Text.RichText
					color: mainItem.lookColor
					font.pixelSize: Typography.h4.pixelSize
					font.weight: Typography.h4.weight
				}
				// The slot keeps its room while the button hides: the toast does not widen under
				// the pointer.
				Item {
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(20)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(20)
					Layout.alignment: Qt.AlignTop | Qt.AlignRight

					Button {
						id: closeButton

						objectName: "closeButton"
						anchors.fill: parent
						visible: !mainItem.autoClose || mainItem.hovered || hovered
						padding: 0
						leftPadding: 0
						rightPadding: 0
						icon.source: AppIcons.closeX
						icon.width: Utils.getSizeWithScreenRatio(20)
						icon.height: Utils.getSizeWithScreenRatio(20)
						style: ButtonStyle.noBackground
						onClicked: mainItem.close()
					}
				}
			}
			Text {
				objectName: "descriptionText"
				// Always as wide as the widest description: stacked toasts share one width and
				// one left edge whatever their texts.
				Layout.fillWidth: true
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(300)
				Layout.maximumWidth: Utils.getSizeWithScreenRatio(300)
				Layout.alignment: Qt.AlignHCenter
				text: mainItem.description
				textFormat: Text.RichText
				// A path has no blanks to break at: it breaks anywhere rather than leave the toast.
				wrapMode: Text.Wrap
				color: DefaultStyle.main2_500_main
				font.pixelSize: Utils.getSizeWithScreenRatio(12)
				font.weight: Font.Light
				onLinkActivated: link => mainItem.openLink(link)
			}
		}
	}
}
