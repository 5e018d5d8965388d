import QtQuick
import QtQml.Models
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The grid view of a conference: one video tile per device of the call's conference, in the
// device list's order, with no upper limit. A two-party call shows its remote party twice.
Mosaic {
	id: mainItem

	property var call
	property var conference: call && call.core ? call.core.conference : null
	readonly property bool isConference: !!call && !!call.core && call.core.isConference
	property int participantCount: delegateModel.count
	readonly property bool callEnded: !!call && !!call.core && (call.core.state === KestrovaEnums.CallState.End
																|| call.core.state === KestrovaEnums.CallState.Released)

	margins: 0

	ParticipantDeviceProxy {
		id: participantDevices

		qmlName: "G"
		currentCall: mainItem.call
		Component.onCompleted: console.log("Loaded : " + participantDevices + " = " + participantDevices.count)
	}

	delegateModel: DelegateModel {
		id: gridModel

		model: mainItem.isConference ? participantDevices : [0, 1]
		delegate: Item {
			id: cell

			required property var modelData
			required property int index
			readonly property var device: mainItem.isConference ? modelData : null

			// A gap between the tiles.
			width: mainItem.cellWidth - Utils.getSizeWithScreenRatio(10)
			height: mainItem.cellHeight - Utils.getSizeWithScreenRatio(10)
			// A device taken away while its cell goes: the tile lets go of its video first.
			onDeviceChanged: {
				if (index < 0)
					tile.enabled = false
				console.log("grid device " + index + ": " + (device && device.core ? "a participant device" : "NULL"))
			}

			Sticker {
				id: tile

				objectName: "gridTile" + cell.index
				anchors.fill: parent
				visible: !mainItem.callEnded && enabled
				previewEnabled: false
				qmlName: "G_" + cell.index
				call: mainItem.isConference ? null : mainItem.call
				account: null
				displayAll: false
				displayPresence: false
				participantDevice: cell.device
				secured: securityLevel === KestrovaEnums.SecurityLevel.EndToEndEncryptedAndVerified
				Component.onCompleted: console.log(qmlName + " is " + (mainItem.call && mainItem.call.core && !mainItem.isConference
					? "the call's remote party"
					: participantDevice && participantDevice.core ? "a participant device" : "addr_NotDefined"))
			}
		}
	}
}
