import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import SettingsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

TestCase {
	id: testCase
	name: "ComboSetting"
	when: windowShown
	visible: true
	width: 600
	height: 500

	readonly property var devices: [
		{ id: "a", display_name: "Speaker A" },
		{ id: "b", display_name: "Speaker B" },
		{ id: "c", display_name: "Speaker C" }
	]

	Component {
		id: setting
		ComboSetting {
			x: 20
			y: 20
			width: 300
			height: 49
			textRole: "display_name"
		}
	}
	Component {
		id: owner
		QtObject {
			property var device
			property int writes: 0
			onDeviceChanged: ++writes
		}
	}
	Component {
		id: handle
		QtObject {
			property var core
		}
	}

	function make(properties) {
		const box = createTemporaryObject(setting, testCase)
		for (const key in properties)
			box[key] = properties[key]
		return box
	}

	function makeOwner(device) {
		const o = createTemporaryObject(owner, testCase, { device: device })
		o.writes = 0
		return o
	}

	function shownText(box) {
		return findChild(box, "selectedItemText").text
	}

	function choose(box, index) {
		box.popup.open()
		tryVerify(() => box.popup.opened, TestProbe.waitLimit(5000))
		box.listView.forceLayout()
		mouseClick(box.listView.itemAtIndex(index))
		tryVerify(() => !box.popup.visible, TestProbe.waitLimit(5000))
	}

	function test_lookup_data() {
		return [
			{ tag: "same object", value: devices[1], index: 1 },
			{ tag: "equal map", value: { id: "b", display_name: "Speaker B" }, index: 1 },
			{ tag: "extra key", value: { id: "b", display_name: "Speaker B", card: "x" }, index: -1 },
			{ tag: "missing key", value: { id: "b" }, index: -1 },
			{ tag: "empty map", value: {}, index: -1 },
			{ tag: "undefined", value: undefined, index: -1 }
		]
	}

	function test_lookup(data) {
		const o = makeOwner(data.value)
		const box = make({ entries: devices, propertyName: "device", propertyOwner: o })
		compare(box.indexForCurrentValue(), data.index)
		compare(box.currentIndex, data.index)
		compare(shownText(box), data.index >= 0 ? devices[data.index].display_name : "")
	}

	function test_refreshWritesNothing() {
		const o = makeOwner({ id: "b", display_name: "Speaker B" })
		const box = make({ entries: devices, propertyName: "device", propertyOwner: o })
		compare(box.currentIndex, 1)
		// A new list, reordered, that still holds the device.
		box.entries = [devices[2], { id: "a", display_name: "Speaker A" }, { id: "b", display_name: "Speaker B" }]
		compare(box.currentIndex, 2)
		compare(shownText(box), "Speaker B")
		// The device has gone: no text, and the owner keeps it.
		box.entries = [devices[0], devices[2]]
		compare(box.currentIndex, -1)
		compare(shownText(box), "")
		compare(o.device.id, "b")
		compare(o.writes, 0)
	}

	function test_choiceWritesThenFollowsTheOwner() {
		const o = makeOwner(devices[0])
		const box = make({ entries: devices, propertyName: "device", propertyOwner: o })
		choose(box, 2)
		compare(o.device.id, "c")
		compare(o.writes, 1)
		// Undone elsewhere: the box goes back.
		o.device = { id: "a", display_name: "Speaker A" }
		compare(box.currentIndex, 0)
		compare(shownText(box), "Speaker A")
	}

	function test_refusedValueComesBack() {
		const o = makeOwner(devices[0])
		o.deviceChanged.connect(() => {
			if (o.device.id === "c")
				o.device = devices[0]
		})
		const box = make({ entries: devices, propertyName: "device", propertyOwner: o })
		choose(box, 2)
		compare(box.currentIndex, 0)
	}

	function test_stepsOnTheClosedBoxWriteEachStep() {
		const o = makeOwner(devices[0])
		const box = make({ entries: devices, propertyName: "device", propertyOwner: o })
		box.forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Down)
		compare(o.device.id, "b")
		keyClick(Qt.Key_Down)
		compare(o.device.id, "c")
		keyClick(Qt.Key_Up)
		compare(o.device.id, "b")
		compare(o.writes, 3)
		verify(!box.popup.visible)
	}

	function test_handleWinsOverOwner() {
		const first = makeOwner(devices[1])
		const second = makeOwner(devices[2])
		const gui = createTemporaryObject(handle, testCase, { core: first })
		const box = make({ entries: devices, propertyName: "device", propertyOwner: second, propertyOwnerGui: gui })
		compare(box.currentIndex, 1)
		choose(box, 0)
		compare(first.device.id, "a")
		compare(second.writes, 0)
		compare(second.device.id, "c")
	}

	function test_withoutOwnerNothingIsWritten() {
		const box = make({ entries: devices, propertyName: "device" })
		compare(box.currentIndex, -1)
		choose(box, 1)
		// Bound again to the lookup, which finds nothing.
		compare(box.currentIndex, -1)
		compare(shownText(box), "")
		// Regression: a new list let the base control select its first row.
		box.entries = devices.slice()
		compare(box.currentIndex, -1)
	}

	function test_formatterShowsNameOwnerGetsTheWholeId() {
		const cameras = createTemporaryObject(owner, testCase, { device: "sim: Camera One" })
		const box = make({ textRole: "", entries: ["sim: Camera One", "sim: Camera Two"], propertyName: "device",
						   propertyOwner: cameras, textFormatter: Utils.deviceDisplayName })
		compare(shownText(box), "Camera One")
		choose(box, 1)
		compare(cameras.device, "sim: Camera Two")
		compare(shownText(box), "Camera Two")
	}

	SignalSpy {
		id: devicesSpy
		target: SettingsCpp
		signalName: "playbackDevicesChanged"
	}

	// The speaker choice of the settings, over the stand-in's devices.
	function test_settingsPlaybackDevice() {
		const box = make({ entries: Qt.binding(() => SettingsCpp.playbackDevices), propertyName: "playbackDevice",
						   propertyOwner: SettingsCpp })
		verify(SettingsCpp.playbackDevices.length >= 2, JSON.stringify(SettingsCpp.playbackDevices))
		const stored = SettingsCpp.playbackDevice.id
		const storedIndex = Utils.findIndex(SettingsCpp.playbackDevices, device => device.id === stored)
		compare(box.currentIndex, storedIndex)
		// A refreshed list that still holds the device writes nothing.
		SettingsCpp.isSaved = true
		devicesSpy.clear()
		SettingsCpp.accessCallSettings()
		devicesSpy.wait(TestProbe.waitLimit(5000))
		SettingsCpp.closeCallSettings()
		compare(box.currentIndex, storedIndex)
		verify(SettingsCpp.isSaved)
		// A choice goes to the editable copy; undo brings the box back.
		const other = storedIndex === 0 ? 1 : 0
		choose(box, other)
		compare(SettingsCpp.playbackDevice.id, SettingsCpp.playbackDevices[other].id)
		verify(!SettingsCpp.isSaved)
		compare(box.currentIndex, other)
		SettingsCpp.undo()
		tryCompare(box, "currentIndex", storedIndex, TestProbe.waitLimit(5000))
		compare(SettingsCpp.playbackDevice.id, stored)
	}
}
