import QtQuick
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// One call on a large stage tile with a strip of smaller tiles on the right. In a conference the
// stage shows the device that speaks and the strip the others (every device while someone shares
// a screen); a two-party call shows the remote party on the stage and no strip.
Item {
	id: mainItem

	property var call
	property var conference: call && call.core ? call.core.conference : null
	property var callState: call && call.core ? call.core.state : undefined
	// The address of the device on the stage; empty without one.
	property string activeSpeakerAddress: activeSpeakerSticker.stageDevice && activeSpeakerSticker.stageDevice.core
										  ? activeSpeakerSticker.stageDevice.core.address : ""
	// The devices of the strip, in the device list's order.
	property var participantDevices: deviceProxy
	readonly property int deviceCount: participantDevices ? participantDevices.count : 0
	readonly property bool screenSharing: !!conference && !!conference.core && conference.core.isScreenSharingEnabled
	property bool sideStickersVisible: deviceCount > 2 || screenSharing
	readonly property bool callEnded: callState === KestrovaEnums.CallState.End
									  || callState === KestrovaEnums.CallState.Released

	onDeviceCountChanged: console.log("Device count changed : " + deviceCount)

	ParticipantDeviceProxy {
		id: deviceProxy

		qmlName: "AS"
		currentCall: mainItem.call
		Component.onCompleted: console.log("Loaded : " + deviceProxy)
	}

	RowLayout {
		anchors.fill: parent
		anchors.rightMargin: Utils.getSizeWithScreenRatio(10)
		spacing: Utils.getSizeWithScreenRatio(16)

		Sticker {
			id: activeSpeakerSticker

			objectName: "activeSpeakerSticker"
			readonly property var stageDevice: mainItem.conference && mainItem.conference.core
											   ? mainItem.conference.core.activeSpeakerDevice : null

			Layout.fillWidth: true
			Layout.fillHeight: true
			participantDevice: stageDevice
			call: mainItem.call
			previewEnabled: false
			qmlName: "AS"
			displayPresence: false
			displayAll: !mainItem.conference
			videoEnabled: stageDevice && stageDevice.core ? stageDevice.core.videoEnabled
														  : !!mainItem.call && !!mainItem.call.core && mainItem.call.core.remoteVideoEnabled
			securityBreach: !mainItem.conference && !!mainItem.call && !!mainItem.call.core && mainItem.call.core.isMismatch
		}
		ListView {
			id: sideStickers

			objectName: "sideStickers"
			Layout.fillHeight: true
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(300)
			Layout.rightMargin: Utils.getSizeWithScreenRatio(10)
			Layout.bottomMargin: Utils.getSizeWithScreenRatio(10)
			visible: mainItem.sideStickersVisible
			clip: true
			snapMode: ListView.SnapOneItem
			spacing: 0
			model: mainItem.participantDevices

			delegate: Item {
				id: stripItem

				required property var modelData
				required property int index
				readonly property var device: modelData && modelData.core ? modelData : null

				// A hidden item takes no room.
				readonly property bool shown: !!device && !mainItem.callEnded
											  && (device.core.address !== mainItem.activeSpeakerAddress || mainItem.screenSharing)

				objectName: "sideSticker" + index
				visible: shown
				width: Utils.getSizeWithScreenRatio(300)
				height: shown ? Utils.getSizeWithScreenRatio(195) : 0

				Sticker {
					objectName: "stripTile"
					anchors.fill: parent
					anchors.bottomMargin: Utils.getSizeWithScreenRatio(15)
					participantDevice: stripItem.device
					previewEnabled: false
					qmlName: "S_" + stripItem.index
					displayAll: false
					displayPresence: false
					videoEnabled: (stripItem.index === 0 && !!mainItem.call && !!mainItem.call.core && mainItem.call.core.cameraEnabled)
								  || (!!stripItem.device && stripItem.device.core.videoEnabled)
					Component.onCompleted: console.log(qmlName + " is " + (stripItem.device ? "device " + stripItem.index : "-"))
				}
			}
		}
	}
}
