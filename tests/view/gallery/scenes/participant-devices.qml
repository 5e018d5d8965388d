import QtQuick
import Kestrova
import "../../fakes"

// The devices of a conference, one row per device with its name, over a fake model: the list no
// page of the program shows.
Rectangle {
	id: scene

	width: 560
	height: 260
	color: DefaultStyle.grey_0

	Component {
		id: deviceComponent
		QtObject {
			property QtObject core: QtObject {
				property string address
				property string displayName
			}
		}
	}
	FakeListProxy {
		id: devices
	}

	Component.onCompleted: {
		devices.model = ["ada lovelace", "grace hopper", "linus pauling"].map(name => {
			const device = deviceComponent.createObject(scene)
			device.core.displayName = name
			device.core.address = "sip:" + name.split(" ")[0] + "@example.org;gr=1"
			return device
		})
		list.model = devices
	}

	ParticipantDeviceListView {
		id: list
		x: 30
		y: 30
		width: 500
	}
}
