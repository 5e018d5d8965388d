import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Kestrova
import SettingsCpp
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The side panel of the calls window: the frame with one body at a time. It empties its loader
// and header buttons before it loads a body, and follows the loaded body with the header's title
// and mode, the control bar's toggles and the keyboard's way in and out.
CallSettingsPanel {
	id: mainItem

	// The calls window this panel belongs to.
	required property var window
	readonly property alias numericPadContainer: numericPadContainer

	// Empties the header's button row and the loader, loads component and hands
	// it the given properties.
	// The empty loader between two bodies is not a hidden panel: the toggle that
	// asked for the new body stays checked.
	property bool replacing: false

	function replace(component, properties) {
		customHeaderButtons = []
		replacing = true
		contentLoader.sourceComponent = undefined
		replacing = false
		contentLoader.sourceComponent = component
		const item = contentLoader.item
		if (item && properties) {
			for (const key in properties)
				item[key] = properties[key]
		}
	}

	// The title, the header mode, the toggles and the focus chain follow the
	// loaded body.
	function followLoadedPanel() {
		const item = contentLoader.item
		const name = item ? item.objectName : ""
		if (replacing)
			return
		if (item) {
			switch (name) {
			case "callTransferPanel":
				//: "Transfer %1 to…"
				headerTitleText = qsTr("call_transfer_current_call_title").arg(
							window.callCore ? window.callCore.remoteName : "")
				break
			case "newCallPanel":
				//: "New call"
				headerTitleText = qsTr("call_action_start_new_call")
				break
			case "dialerPanel":
				//: "Dialer"
				headerTitleText = qsTr("call_action_show_dialer")
				break
			case "changeLayoutPanel":
				//: "Change layout"
				headerTitleText = qsTr("call_action_change_layout")
				break
			case "callListPanel":
				//: "Call list"
				headerTitleText = qsTr("call_action_go_to_calls_list")
				break
			case "chatPanel":
				headerTitleText = ""
				break
			case "settingsPanel":
				//: "Settings"
				headerTitleText = qsTr("call_action_go_to_settings")
				break
			case "screencastPanel":
				//: "Share your screen"
				headerTitleText = qsTr("conference_action_screen_sharing")
				break
			case "encryptionPanel":
				//: "Encryption"
				headerTitleText = qsTr("call_encryption_title")
				break
			case "statsPanel":
				//: "Statistics"
				headerTitleText = qsTr("call_stats_title")
				break
			}
		}
		if (name !== "participantListPanel")
			headerStack.currentIndex = 0
		const toggles = [[window.bottomButtonsLayout.transferCallButton, "callTransferPanel"], [window.bottomButtonsLayout.newCallButton, "newCallPanel"],
						 [window.bottomButtonsLayout.callListButton, "callListPanel"], [window.bottomButtonsLayout.screencastPanelButton, "screencastPanel"],
						 [window.bottomButtonsLayout.chatPanelButton, "chatPanel"], [window.bottomButtonsLayout.participantListButton, "participantListPanel"]]
		for (const [button, panel] of toggles) {
			if (name !== panel)
				button.checked = false
		}
		if (!item)
			return
		const first = Utils.getFirstFocusableItemInItem(item)
		firstContentFocusableItem = first ? first : window.firstButtonInBottomTab
		const last = Utils.getLastFocusableItemInItem(item)
		if (last)
			last.KeyNavigation.tab = window.firstButtonInBottomTab
	}

	objectName: "rightPanel"
	visible: false
	//: "Add"
	headerValidateButtonText: qsTr("add")
	leftPadding: window.loadedPanelName() === "chatPanel" ? 0 : Utils.getSizeWithScreenRatio(17)
	rightPadding: window.loadedPanelName() === "chatPanel" ? 0 : Utils.getSizeWithScreenRatio(5)
	KeyNavigation.tab: {
		const next = nextItemInFocusChain(true)
		return next && Utils.isDescendant(next, mainItem) ? next : window.bottomButtonsLayout.videoCameraButton
	}
	onVisibleChanged: {
		if (!visible)
			contentLoader.sourceComponent = undefined
	}
	Keys.onEscapePressed: event => {
		const name = window.loadedPanelName()
		if (name === "newCallPanel" || name === "encryptionPanel" || name === "statsPanel") {
			event.accepted = false
			return
		}
		mainItem.visible = false
		event.accepted = true
	}

	Connections {
		target: mainItem.contentLoader
		function onItemChanged() {
			mainItem.followLoadedPanel()
		}
	}

	Item {
		id: numericPadContainer

		objectName: "numericPadContainer"
		parent: mainItem
		anchors.bottom: parent.bottom
		anchors.left: parent.left
		anchors.right: parent.right
		height: childrenRect.height
		z: 1
	}
}
