import QtQuick
import QtQuick.Layouts
import Kestrova
import "../../fakes"
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// Account cards: one registered and available with its presence chooser open, unread messages and
// a voicemail waiting; one still connecting. Beside them the note editor with its counter and the
// three voicemail badges (bell, a count, "99+").
Rectangle {
	width: 1120
	height: 560
	color: DefaultStyle.grey_100

	function prepare(test) {
		// The editor as it opens on the account's note.
		noteEditor.reset()
		registered.statusPopup.open()
		return () => registered.statusPopup.popup.opened
	}

	FakeAccount {
		id: online
		Component.onCompleted: report({ unreadNotifications: 3, voicemailAddress: "sip:voicemail@example.org",
											 showMwi: true, voicemailCount: 2 })
	}
	FakeAccount {
		id: connecting
		Component.onCompleted: report({ displayName: "Ada Lovelace", identityAddress: "sip:ada@example.org",
											 registrationState: KestrovaEnums.RegistrationState.Progress,
											 unreadNotifications: 120 })
	}
	FakeAccount {
		id: noted
		Component.onCompleted: report({ presenceNote: "In a meeting until 3 pm, back after lunch",
										 maxPresenceNoteSize: 60 })
	}

	Contact {
		id: registered
		x: 20
		y: 20
		width: 560
		account: online
		style: ButtonStyle.whiteSelected
		isSelected: true
	}
	Contact {
		x: 20
		y: 470
		width: 560
		account: connecting
		style: ButtonStyle.whiteSelected
	}
	Rectangle {
		x: 640
		y: 20
		width: 320
		height: 280
		radius: 16
		color: DefaultStyle.grey_0
		PresenceSetCustomStatus {
			id: noteEditor
			anchors.fill: parent
			anchors.margins: 20
			accountGui: noted
		}
	}
	RowLayout {
		x: 640
		y: 340
		spacing: 30
		Repeater {
			model: [0, 99, 100]
			Voicemail {
				required property int modelData
				showMwi: true
				voicemailCount: modelData
			}
		}
	}
}
