import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic
import QtQuick.Layouts
import "Tovik7LiveChat.js" as LiveChat

// The agent's notification preferences, per website. The boxes take the stored values when the
// dialog opens and when another website is chosen, never at a poll: an unsaved change stays.
Dialog {
	id: dialog

	property var page: null
	readonly property var chat: page ? page.state : ({})

	// The stored value of "push" or "email" for the chosen website; on while nothing is stored.
	function prefValue(key) {
		const site = LiveChat.text(prefSite.currentValue);
		const entry = Array.prototype.find.call(chat.preferences || [], stored => stored && LiveChat.text(stored.siteId) === site);
		return entry ? entry[key] === true : true;
	}
	function load() {
		pushPref.checked = prefValue("push");
		emailPref.checked = prefValue("email");
	}

	objectName: "livechatPreferences"
	title: qsTr("Live Chat notifications")
	modal: true
	x: parent ? Math.round((parent.width - width) / 2) : 0
	y: parent ? Math.round((parent.height - height) / 2) : 0
	width: page ? Math.min(450, page.width - 32) : 450
	padding: 20
	closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
	onAboutToShow: load()

	background: Rectangle {
		radius: 12
		color: "white"
		border.color: "#CCD7E9"
	}
	header: Tovik7ServiceLabel {
		text: dialog.title
		padding: 20
		bottomPadding: 0
		font.pixelSize: 17
		font.weight: Font.DemiBold
		elide: Text.ElideRight
	}
	contentItem: ColumnLayout {
		spacing: 12
		Tovik7ServiceLabel {
			Layout.fillWidth: true
			text: qsTr("Choose a website to manage your notification preferences.")
			color: "#60718C"
			wrapMode: Text.Wrap
		}
		Tovik7LiveChatChoice {
			id: prefSite
			objectName: "livechatPrefSite"
			Layout.fillWidth: true
			entries: Array.prototype.map.call(dialog.chat.sites || [], site => ({ title: LiveChat.text(site.name), value: LiveChat.text(site.id) }))
			onActivated: dialog.load()
			onValueReplaced: dialog.load()
		}
		Tovik7LiveChatCheck {
			id: pushPref
			objectName: "livechatPushPref"
			Layout.fillWidth: true
			text: qsTr("Desktop and mobile notifications")
			pixelSize: 14
		}
		Tovik7LiveChatCheck {
			id: emailPref
			objectName: "livechatEmailPref"
			Layout.fillWidth: true
			text: qsTr("Email notifications")
			pixelSize: 14
		}
		RowLayout {
			Layout.fillWidth: true
			spacing: 8
			Item {
				Layout.fillWidth: true
			}
			Tovik7LiveChatButton {
				objectName: "livechatPrefCancel"
				text: qsTr("Cancel")
				onClicked: dialog.close()
			}
			Tovik7LiveChatButton {
				objectName: "livechatPrefSave"
				primary: true
				text: qsTr("Save")
				enabled: LiveChat.text(prefSite.currentValue) !== ""
				onClicked: {
					dialog.page.service.preferences(prefSite.currentValue, pushPref.checked, emailPref.checked);
					dialog.close();
				}
			}
		}
	}
}
