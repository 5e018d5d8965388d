import QtQuick
import QtQuick.Layouts
import Kestrova
import UtilsCpp
import OrvelleTest

// The call list over three calls of the runner's core: on the left in its normal mode (bob held
// by the user: green play button; carol holding from her side: grey disabled pause button; dave
// ongoing), on the right as the transfer list, without the current call and with a transfer
// button on the rows that can take a transfer.
Rectangle {
	id: scene

	readonly property var addresses: ["sip:bob@example.org", "sip:carol@example.org", "sip:dave@example.org"]

	function stateOf(address) {
		for (let i = 0; i < normalList.count; ++i) {
			const row = normalList.itemAtIndex(i)
			if (row && row.callCore && row.callCore.remoteAddress === address)
				return row.callState
		}
		return -1
	}

	function prepare(test) {
		TestProbe.setCoreStarted(true)
		TestProbe.addRegisteredAccount("sip:me@example.org")
		TestProbe.useCallList()
		let step = 0
		return () => {
			if (step < addresses.length) {
				// One call at a time, answered before the next is placed.
				if (TestProbe.callees().length === step)
					UtilsCpp.createCall(addresses[step])
				if (TestProbe.callees().length === step + 1 && TestProbe.peerAct(addresses[step], "answer"))
					++step
				return false
			}
			if (step === addresses.length) {
				if (!addresses.every(a => stateOf(a) === KestrovaEnums.CallState.StreamsRunning))
					return false
				normalList.itemAtIndex(0).callCore.lSetPaused(true)
				TestProbe.peerAct(addresses[1], "hold")
				++step
				return false
			}
			return stateOf(addresses[0]) === KestrovaEnums.CallState.Paused
				&& stateOf(addresses[1]) === KestrovaEnums.CallState.PausedByRemote && transferList.count === 2
		}
	}

	width: 1000
	height: 330
	color: DefaultStyle.grey_0

	Component.onDestruction: {
		TestProbe.clearTelephony()
		TestProbe.setCoreStarted(false)
	}

	RowLayout {
		anchors.fill: parent
		anchors.margins: 30
		spacing: 60

		ColumnLayout {
			Layout.preferredWidth: 420
			Layout.alignment: Qt.AlignTop
			spacing: 16
			Text {
				text: "Ongoing calls"
				font.pixelSize: Typography.h4.pixelSize
				font.weight: Typography.h4.weight
			}
			CallListView {
				id: normalList
				Layout.fillWidth: true
				Layout.preferredHeight: contentHeight
			}
		}
		ColumnLayout {
			Layout.preferredWidth: 420
			Layout.alignment: Qt.AlignTop
			spacing: 16
			Text {
				text: "Transfer to"
				font.pixelSize: Typography.h4.pixelSize
				font.weight: Typography.h4.weight
			}
			CallListView {
				id: transferList
				isTransferList: true
				Layout.fillWidth: true
				Layout.preferredHeight: contentHeight
			}
		}
	}
}
