import QtQuick
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The calls window's layout panel: Grid, Active speaker, Audio only. It shows the layout the call
// reports and tells its owner which one the user clicked; the mark moves only when the call
// reports the change, so a change that did not take leaves the old choice marked.
FocusScope {
	id: mainItem

	property var call
	property int conferenceLayout: call ? call.core.conferenceVideoLayout : 0

	signal changeLayoutRequested(int index)

	implicitHeight: card.implicitHeight

	RoundedPane {
		id: card
		anchors.top: parent.top
		anchors.left: parent.left
		anchors.right: parent.right
		anchors.leftMargin: Utils.getSizeWithScreenRatio(16)
		anchors.rightMargin: Utils.getSizeWithScreenRatio(16)

		contentItem: ColumnLayout {
			spacing: 0
			Repeater {
				model: [
					{ text: qsTr("conference_layout_grid"), icon: AppIcons.layout, layout: KestrovaEnums.ConferenceLayout.Grid },
					{ text: qsTr("conference_layout_active_speaker"), icon: AppIcons.pip, layout: KestrovaEnums.ConferenceLayout.ActiveSpeaker },
					{ text: qsTr("conference_layout_audio_only"), icon: AppIcons.waveform, layout: KestrovaEnums.ConferenceLayout.AudioOnly }
				]
				delegate: RadioButton {
					id: choice
					required property var modelData
					required property int index

					objectName: "layoutChoice" + index
					Layout.fillWidth: true
					enabled: !!mainItem.call && !mainItem.call.core.paused
					// Unavailable choices are dimmed, as elsewhere in the interface.
					opacity: enabled ? 1 : 0.5
					checkOnClick: false
					checkable: false
					checked: mainItem.conferenceLayout === modelData.layout
					color: DefaultStyle.main1_500_main
					indicatorSize: Utils.getSizeWithScreenRatio(20)
					spacing: Utils.getSizeWithScreenRatio(8)
					leftPadding: indicator.width + spacing
					onClicked: mainItem.changeLayoutRequested(index)

					contentItem: RowLayout {
						spacing: Utils.getSizeWithScreenRatio(5)
						EffectImage {
							Layout.preferredWidth: Utils.getSizeWithScreenRatio(32)
							Layout.preferredHeight: Utils.getSizeWithScreenRatio(32)
							imageWidth: Utils.getSizeWithScreenRatio(32)
							imageHeight: Utils.getSizeWithScreenRatio(32)
							imageSource: choice.modelData.icon
							colorizationColor: DefaultStyle.main2_500_main
						}
						Text {
							objectName: "choiceText"
							Layout.fillWidth: true
							text: choice.modelData.text
							color: DefaultStyle.main2_500_main
							verticalAlignment: Text.AlignVCenter
							font.pixelSize: Utils.getSizeWithScreenRatio(14)
						}
					}
				}
			}
		}
	}
}
