import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The sources of one kind on the Contacts settings page: a row per source (title, edit button,
// and an on/off switch where the kind has one) and "Add". Adding or editing pushes the source's
// form onto the owner's stack; save() makes every row save its source.
RowLayout {
	id: mainItem

	property string addText
	property string editText
	property string accessibleEditButtonText
	property string accessibleUseButtonText
	// Makes the source "Add" hands to its form (a new one, not yet in the core).
	property var newItemFactory
	// The source of the last "Add": made by its click, so every "Add" starts from a new source,
	// and released by the next one (or with the page).
	property var newItemGui: null
	property bool makingNewItem: false
	property string settingsLayout
	property var proxyModel
	property var owner
	property string titleProperty
	property bool supportsEnableDisable: false
	property bool showAddButton: false

	signal save

	function addNewItem() {
		// A second click while the first one's source is being made opens nothing more.
		if (!newItemFactory || makingNewItem)
			return
		makingNewItem = true
		try {
			const previous = newItemGui
			newItemGui = null
			// Its form has left the stack: this page shows again.
			if (previous)
				previous.destroy()
			newItemGui = newItemFactory()
		} finally {
			makingNewItem = false
		}
		if (newItemGui)
			pushForm(addText, newItemGui, true)
	}

	function pushForm(title, source, isNew) {
		owner.container.push(settingsLayout, {
								 "titleText": title,
								 "model": source,
								 "container": owner.container,
								 "isNew": isNew
							 })
	}

	spacing: Utils.getSizeWithScreenRatio(5)

	// Reloaded when made and each time it shows again (back from a form, for one).
	onVisibleChanged: if (visible && proxyModel)
						  proxyModel.updateView()
	Component.onCompleted: if (proxyModel)
							   proxyModel.updateView()

	ColumnLayout {
		Layout.fillWidth: true
		spacing: Utils.getSizeWithScreenRatio(16)

		Repeater {
			model: mainItem.proxyModel

			RowLayout {
				id: row
				required property var modelData
				readonly property var source: modelData && modelData.core ? modelData.core : null
				readonly property string title: source ? String(source[mainItem.titleProperty] ?? "") : ""

				objectName: "sourceRow"
				Layout.fillWidth: true
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(74)
				spacing: Utils.getSizeWithScreenRatio(20)

				Connections {
					target: mainItem
					function onSave() {
						if (row.source)
							row.source.save()
					}
				}
				// Only LDAP directories carry the flag; a list under a form says nothing.
				Connections {
					target: row.source
					ignoreUnknownSignals: true
					function onSavedChanged() {
						if (row.source.saved && mainItem.visible)
							//: "Success"
							UtilsCpp.showInformationPopup(qsTr("information_popup_success_title"),
														  //: "Changes have been saved"
														  qsTr("information_popup_changes_saved"), true)
					}
				}

				Text {
					objectName: "sourceTitle"
					Layout.fillWidth: true
					text: row.title
					font: Typography.p2l
					wrapMode: Text.WordWrap
					color: DefaultStyle.main2_600
				}
				Button {
					objectName: "editButton"
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(30)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
					style: ButtonStyle.noBackground
					padding: 0
					icon.source: AppIcons.pencil
					icon.width: Utils.getSizeWithScreenRatio(24)
					icon.height: Utils.getSizeWithScreenRatio(24)
					Accessible.name: mainItem.accessibleEditButtonText.arg(row.title)
					onClicked: mainItem.pushForm(mainItem.editText, row.modelData, false)
				}
				Switch {
					objectName: "useSwitch"
					Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
					visible: mainItem.supportsEnableDisable
					checked: !!(row.source && row.source.enabled)
					Accessible.name: mainItem.accessibleUseButtonText.arg(row.title)
					// Nothing is written before the first toggle; from then on every change.
					onToggled: {
						if (row.source)
							row.source.enabled = checked
					}
				}
			}
		}
		RowLayout {
			Layout.fillWidth: true
			Item {
				Layout.fillWidth: true
			}
			MediumButton {
				objectName: "addButton"
				visible: mainItem.showAddButton
				style: ButtonStyle.main
				//: "Add"
				text: qsTr("add")
				Accessible.name: mainItem.addText
				onClicked: mainItem.addNewItem()
			}
		}
	}
}
