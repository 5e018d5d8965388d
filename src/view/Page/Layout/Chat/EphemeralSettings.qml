import QtQuick
import QtQuick.Layouts
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// How long the conversation's messages live. The choice is held here and written to the
// conversation only by the back button, and only when it differs from the conversation's; leaving
// any other way writes nothing. A lifetime set elsewhere shows as an extra, greyed "Custom" choice.
ColumnLayout {
	id: mainItem

	property var chatGui
	property int selectedLifetime: chatGui && chatGui.core ? chatGui.core.ephemeralLifetime : 0
	property var model: [{
			//: "1 minute"
			title: qsTr("one_minute"),
			lifetime: 60
		}, {
			//: "1 hour"
			title: qsTr("one_hour"),
			lifetime: 3600
		}, {
			//: "1 day"
			title: qsTr("one_day"),
			lifetime: 86400
		}, {
			//: "1 week"
			title: qsTr("one_week"),
			lifetime: 7 * 86400
		}, {
			//: "Disabled"
			title: qsTr("disabled"),
			lifetime: 0
		}]

	signal done

	function goBack() {
		if (chatGui && chatGui.core && chatGui.core.ephemeralLifetime !== selectedLifetime)
			chatGui.core.ephemeralLifetime = selectedLifetime
		done()
	}

	spacing: Utils.getSizeWithScreenRatio(5)

	Component.onCompleted: {
		const lifetime = selectedLifetime
		if (!model.some(choice => choice.lifetime === lifetime)) {
			model = model.concat([{
					//: "Custom: "
					title: qsTr("custom") + UtilsCpp.getEphemeralFormatedTime(lifetime),
					lifetime: lifetime,
					disabled: true
				}])
		}
	}

	RowLayout {
		spacing: Utils.getSizeWithScreenRatio(5)
		BigButton {
			objectName: "ephemeralBackButton"
			style: ButtonStyle.noBackground
			icon.source: AppIcons.leftArrow
			onClicked: mainItem.goBack()
		}
		Text {
			Layout.fillWidth: true
			//: "Ephemeral messages"
			text: qsTr("title")
			color: DefaultStyle.main2_600
			maximumLineCount: 1
			font: Typography.h4
		}
	}
	Image {
		objectName: "ephemeralIllustration"
		Layout.preferredWidth: Utils.getSizeWithScreenRatio(130)
		Layout.preferredHeight: Utils.getSizeWithScreenRatio(112)
		Layout.topMargin: Utils.getSizeWithScreenRatio(31)
		Layout.alignment: Qt.AlignHCenter
		Layout.fillWidth: true
		source: AppIcons.ephemeralSettings
		sourceSize.width: Utils.getSizeWithScreenRatio(130)
		sourceSize.height: Utils.getSizeWithScreenRatio(112)
		fillMode: Image.PreserveAspectFit
	}
	Text {
		Layout.fillWidth: true
		Layout.topMargin: Utils.getSizeWithScreenRatio(31)
		Layout.leftMargin: Utils.getSizeWithScreenRatio(15)
		Layout.rightMargin: Utils.getSizeWithScreenRatio(15)
		//: "By enabling ephemeral messages in this chat, messages sent will be automatically deleted after the defined period."
		text: qsTr("explanations")
		wrapMode: Text.WordWrap
		horizontalAlignment: Text.AlignHCenter
		font: Typography.p1
		color: DefaultStyle.main2_600
	}
	RoundedPane {
		Layout.fillWidth: true
		Layout.leftMargin: Utils.getSizeWithScreenRatio(15)
		Layout.rightMargin: Utils.getSizeWithScreenRatio(15)
		Layout.topMargin: Utils.getSizeWithScreenRatio(31)
		backgroundColor: DefaultStyle.grey_100
		contentItem: ColumnLayout {
			spacing: 0
			Repeater {
				objectName: "choiceRepeater"
				model: mainItem.model
				ColumnLayout {
					id: choice
					required property var modelData
					Layout.fillWidth: true
					Layout.leftMargin: Utils.getSizeWithScreenRatio(8)
					RadioButton {
						objectName: "choice"
						readonly property int lifetime: choice.modelData.lifetime
						Layout.fillWidth: true
						color: DefaultStyle.main1_500_main
						// The check follows selectedLifetime alone: a click must not break that binding.
						checkable: false
						enabled: !choice.modelData.disabled
						opacity: choice.modelData.disabled ? 0.5 : 1.0
						checked: lifetime === mainItem.selectedLifetime
						spacing: Utils.getSizeWithScreenRatio(8)
						text: choice.modelData.title
						contentItem: Text {
							text: choice.modelData.title
							color: DefaultStyle.main2_600
							font: Typography.p1
							leftPadding: Utils.getSizeWithScreenRatio(20)
							wrapMode: Text.NoWrap
							elide: Text.ElideRight
							verticalAlignment: Text.AlignVCenter
						}
						onClicked: mainItem.selectedLifetime = lifetime
					}
					Rectangle {
						Layout.fillWidth: true
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(1)
						color: DefaultStyle.main2_200
					}
				}
			}
		}
	}
	Item {
		Layout.fillHeight: true
	}
}
