import QtQuick
import QtQuick.Layouts
import Kestrova
import UtilsCpp

// The accounts of the telephony core, one row each: picture, display name and registration state.
// A click swaps the row's picture and logs the account's values.
ListView {
	id: mainItem

	// The word for a registration state.
	function stateWord(state) {
		switch (state) {
		case KestrovaEnums.RegistrationState.Ok:
			return "Online"
		case KestrovaEnums.RegistrationState.Failed:
			return "Error"
		case KestrovaEnums.RegistrationState.Progress:
		case KestrovaEnums.RegistrationState.Refreshing:
			return "Connecting"
		default:
			return "Offline"
		}
	}

	model: AccountProxy {}
	delegate: Item {
		id: row

		required property var modelData
		readonly property var account: modelData.core
		// The user part at once, the resolved name later; none before the core has started.
		readonly property var displayNameResult: UtilsCpp.getDisplayName(account.identityAddress)
		readonly property string displayName: displayNameResult ? displayNameResult.value || "" : ""
		property int clicks: 0

		width: ListView.view.width
		height: 50
		onDisplayNameChanged: console.log("[ProtoAccounts] Async account displayName of " + displayName.length
										  + " characters")

		RowLayout {
			anchors.fill: parent

			Image {
				Layout.preferredWidth: 50
				Layout.preferredHeight: 50
				source: row.account.pictureUri
			}
			Text {
				objectName: "displayName"
				text: row.displayName
			}
			Text {
				objectName: "stateWord"
				Layout.fillWidth: true
				text: mainItem.stateWord(row.account.registrationState)
			}
		}
		MouseArea {
			anchors.fill: parent
			onClicked: {
				++row.clicks
				row.account.pictureUri = row.clicks % 2 === 1 ? AppIcons.eyeShow : AppIcons.loginImage
				for (const name in row.account) {
					const value = row.account[name]
					// Its kind only: the values are addresses and names.
					if (typeof value !== "function")
						console.log(name + ": " + (value === null || value === undefined ? "Empty" : typeof value))
				}
				console.debug("[ProtoAccounts] Account Select, registration state " + row.account.registrationState)
			}
		}
	}
}
