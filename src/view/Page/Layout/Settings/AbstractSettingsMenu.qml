import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// A settings menu: the families of settings on the left, the selected family's page on the right,
// loaded by name from `layoutsPath`. Family entries: { title, layout, visible, model }. Selecting a
// family (again) clears the stack and builds its page afresh; nothing is saved or dropped here.
AbstractMainPage {
	id: mainItem

	property string layoutsPath
	property string titleText
	property var families: []
	property int defaultIndex: -1
	property int selectedIndex: defaultIndex !== -1 ? defaultIndex : 0
	readonly property alias familiesList: familiesList

	signal goBackRequested
	signal goBack

	function layoutUrl(name) {
		return layoutsPath + "/" + name + ".qml"
	}

	function openFamily(index) {
		const family = families[index]
		if (!family)
			return
		rightPanelStackView.clear(Control.StackView.Immediate)
		rightPanelStackView.push(layoutUrl(family.layout), {
									 "titleText": family.title,
									 "model": family.model,
									 "container": rightPanelStackView
								 }, Control.StackView.Immediate)
	}

	function selectFamily(index) {
		selectedIndex = index
		openFamily(index)
	}

	showDefaultItem: false

	Control.StackView.onActivated: {
		familiesList.forceActiveFocus(FocusNavigator.doesLastFocusWasKeyboard() ? Qt.TabFocusReason : Qt.MouseFocusReason)
	}

	leftPanelContent: ColumnLayout {
		Layout.fillWidth: true
		Layout.fillHeight: true
		spacing: 0

		Component.onCompleted: {
			mainItem.openFamily(mainItem.selectedIndex)
			familiesList.currentIndex = mainItem.selectedIndex
		}

		RowLayout {
			Layout.fillWidth: true
			Layout.leftMargin: Utils.getSizeWithScreenRatio(45)
			Layout.rightMargin: Utils.getSizeWithScreenRatio(45)
			spacing: Utils.getSizeWithScreenRatio(5)

			Button {
				objectName: "menuBackButton"
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(30)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
				focus: true
				icon.source: AppIcons.leftArrow
				icon.width: Utils.getSizeWithScreenRatio(24)
				icon.height: Utils.getSizeWithScreenRatio(24)
				padding: 0
				style: ButtonStyle.noBackground
				//: "Back to previous menu"
				Accessible.name: qsTr("back_previous_menu_accessible_name")
				onClicked: mainItem.goBackRequested()
			}
			Text {
				objectName: "menuTitle"
				text: mainItem.titleText
				color: DefaultStyle.main2_700
				font: Typography.h3
			}
			Item {
				Layout.fillWidth: true
			}
		}
		ListView {
			id: familiesList
			objectName: "familiesList"

			Layout.fillWidth: true
			Layout.fillHeight: true
			Layout.topMargin: Utils.getSizeWithScreenRatio(41)
			Layout.leftMargin: Utils.getSizeWithScreenRatio(45)
			clip: true
			activeFocusOnTab: true
			keyNavigationEnabled: false
			boundsBehavior: Flickable.StopAtBounds
			model: mainItem.families
			Accessible.role: Accessible.List
			//: "Settings page selection"
			Accessible.name: qsTr("settings_page_selection_accessible_name")

			// The gap below a line belongs to the line, so that a hidden one leaves none.
			delegate: FocusScope {
				id: line
				required property var modelData
				required property int index
				readonly property bool shown: modelData.visible === undefined || !!modelData.visible
				property alias titleText: entry.titleText
				property alias isSelected: entry.isSelected

				objectName: "family_" + modelData.layout
				width: ListView.view ? ListView.view.width : 0
				height: shown ? entry.height + Utils.getSizeWithScreenRatio(5) : 0
				visible: shown
				enabled: shown
				activeFocusOnTab: shown
				focus: index === 0

				SettingsMenuItem {
					id: entry
					anchors.top: parent.top
					focus: true
					titleText: line.modelData.title
					isSelected: mainItem.selectedIndex === line.index
					onSelected: mainItem.selectFamily(line.index)
				}
			}
		}
	}
}
