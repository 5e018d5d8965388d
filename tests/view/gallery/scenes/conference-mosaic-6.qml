import QtQuick
import QtQml.Models
import Kestrova
import OrvelleTest
import "../../fakes"

// A conference grid of six tiles on the calls window's dark background: initials of five
// devices, the speaking one with its thick border, one on hold ("Paused"), one joining, one with
// the muted badge, and the user's own preview with (filled) video, cut to rounded corners with
// the thin grey rim.
Rectangle {
	id: scene
	width: 1200
	height: 720
	color: DefaultStyle.main2_900

	function prepare(test) {
		return () => {
			const preview = mosaic.grid.itemAtIndex(5)
			return preview && preview.tile.videoShown
		}
	}

	Component.onCompleted: TestProbe.useFilledVideoRenderers("#4E9A76")
	Component.onDestruction: TestProbe.useFilledVideoRenderers("")

	component Device: FakeParticipantDevice {
		property string name
		property string address
		Component.onCompleted: {
			core.displayName = name
			core.address = address
		}
	}
	Device {
		id: ada
		name: "Ada Lovelace"
		address: "sip:ada@example.org"
		Component.onCompleted: core.isSpeaking = true
	}
	Device {
		id: grace
		name: "Grace Hopper"
		address: "sip:grace@example.org"
		Component.onCompleted: core.isPaused = true
	}
	Device {
		id: alan
		name: "Alan Turing"
		address: "sip:alan@example.org"
		Component.onCompleted: core.state = KestrovaEnums.ParticipantDeviceState.Joining
	}
	Device {
		id: linus
		name: "Linus Torvalds"
		address: "sip:linus@example.org"
		Component.onCompleted: core.isMuted = true
	}
	Device {
		id: katherine
		name: "Katherine Johnson"
		address: "sip:katherine@example.org"
	}
	FakeAccount {
		id: me
	}

	Mosaic {
		id: mosaic
		anchors.fill: parent
		anchors.margins: 10
		delegateModel: DelegateModel {
			model: [ada, grace, alan, linus, katherine, null]
			delegate: Item {
				required property var modelData
				required property int index
				property alias tile: tile
				width: mosaic.cellWidth - 10
				height: mosaic.cellHeight - 10
				Sticker {
					id: tile
					anchors.fill: parent
					qmlName: "G_" + parent.index
					participantDevice: parent.modelData
					previewEnabled: !parent.modelData
					account: parent.modelData ? null : me
					videoEnabled: !parent.modelData
					displayAll: false
					displayPresence: false
				}
			}
		}
	}
}
