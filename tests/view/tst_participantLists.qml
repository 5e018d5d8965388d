import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import "fakes"

// The participant lists over fake models: who sees the administrator's controls, what they ask
// of the model, and the mention list's click.
TestCase {
	id: testCase

	name: "ParticipantLists"
	when: windowShown
	visible: true
	width: 600
	height: 600

	Component {
		id: participantComponent
		FakeParticipant {}
	}
	Component {
		id: proxyComponent
		FakeParticipantProxy {}
	}
	Component {
		id: listComponent
		ParticipantListView {
			width: 500
		}
	}
	Component {
		id: infoListComponent
		ParticipantInfoListView {
			width: 500
		}
	}

	function participant(name, isMe, isAdmin) {
		const made = createTemporaryObject(participantComponent, testCase)
		made.core.sipAddress = "sip:" + name + "@example.org"
		made.core.displayName = name
		made.core.username = name
		made.core.isMe = isMe
		made.core.isAdmin = isAdmin
		return made
	}

	function rowOf(list, index) {
		return findChild(list, "participantRow" + index)
	}

	function test_controlsMatrix_data() {
		return [
			{ tag: "member, other member", meAdmin: false, isMe: false, isAdmin: false, label: false, controls: false },
			{ tag: "member, other admin", meAdmin: false, isMe: false, isAdmin: true, label: true, controls: false },
			{ tag: "member, own row", meAdmin: false, isMe: true, isAdmin: false, label: false, controls: false },
			{ tag: "admin, other member", meAdmin: true, isMe: false, isAdmin: false, label: true, controls: true },
			{ tag: "admin, other admin", meAdmin: true, isMe: false, isAdmin: true, label: true, controls: true },
			{ tag: "admin, own row", meAdmin: true, isMe: true, isAdmin: true, label: true, controls: false }
		]
	}

	function test_controlsMatrix(data) {
		const me = participant("me", true, data.meAdmin)
		const rows = data.isMe ? [me] : [me, participant("bob", false, data.isAdmin)]
		const proxy = createTemporaryObject(proxyComponent, testCase, { model: rows })
		const list = createTemporaryObject(listComponent, testCase, { model: proxy })
		const index = rows.length - 1
		tryVerify(() => rowOf(list, index) !== null, TestProbe.waitLimit(5000))
		const row = rowOf(list, index)
		compare(list.me, me, "the own row makes the list's local participant")
		compare(list.isMeAdmin, data.meAdmin)
		compare(findChild(row, "adminLabel").visible, data.label)
		const adminSwitch = findChild(row, "adminSwitch")
		const remove = findChild(row, "removeButton")
		compare(adminSwitch.opacity, data.controls ? 1 : 0)
		compare(remove.opacity, data.controls ? 1 : 0)
		compare(adminSwitch.checked, data.isAdmin, "set from the flag at creation")
		compare(proxy.requests.names(), [], "nothing asked at creation")
		// Where a hidden control sits, a click does nothing.
		mouseClick(adminSwitch)
		mouseClick(remove)
		if (data.controls) {
			compare(proxy.requests.names(), ["setParticipantAdminStatus", "removeParticipant"])
			compare(proxy.requests.last("setParticipantAdminStatus"), [rows[index].core, !data.isAdmin])
			compare(proxy.requests.last("removeParticipant"), [rows[index].core])
		} else {
			compare(proxy.requests.names(), [])
		}
		const footer = findChild(list, "footer")
		compare(footer.visible, data.meAdmin)
		compare(findChild(list, "addParticipantsButton").visible, data.meAdmin)
	}

	function test_switchTogglesBothWays() {
		const rows = [participant("me", true, true), participant("bob", false, false)]
		const proxy = createTemporaryObject(proxyComponent, testCase, { model: rows })
		const list = createTemporaryObject(listComponent, testCase, { model: proxy })
		tryVerify(() => rowOf(list, 1) !== null, TestProbe.waitLimit(5000))
		const adminSwitch = findChild(rowOf(list, 1), "adminSwitch")
		mouseClick(adminSwitch)
		compare(proxy.requests.last("setParticipantAdminStatus"), [rows[1].core, true])
		mouseClick(adminSwitch)
		compare(proxy.requests.last("setParticipantAdminStatus"), [rows[1].core, false])
		compare(proxy.requests.count("setParticipantAdminStatus"), 2)
		// The flag changing later does not move the switch: the rebuilt row shows it.
		rows[1].core.isAdmin = true
		verify(!adminSwitch.checked)
		// The list goes here, while the file's engine lives: torn down with the engine after this
		// test, the toggled switch left its knob's slide to run into the next file and write
		// into the freed knob (a crash of the runner).
		const knob = findChild(adminSwitch, "knob")
		tryCompare(knob, "x", knob.margin, TestProbe.waitLimit(5000))
		list.destroy()
		wait(50)
	}

	function test_addParticipantsButton() {
		const rows = [participant("me", true, true)]
		const proxy = createTemporaryObject(proxyComponent, testCase, { model: rows })
		const list = createTemporaryObject(listComponent, testCase, { model: proxy })
		const spy = createTemporaryQmlObject("import QtQuick; import QtTest; SignalSpy { signalName: 'addParticipantRequested' }",
											 testCase)
		spy.target = list
		tryVerify(() => findChild(list, "addParticipantsButton") !== null, TestProbe.waitLimit(5000))
		const button = findChild(list, "addParticipantsButton")
		tryVerify(() => button.visible && button.width > 0, TestProbe.waitLimit(5000))
		mouseClick(button)
		compare(spy.count, 1)
	}

	function test_mentionClick() {
		const rows = [participant("me", true, false), participant("carol", false, false)]
		const proxy = createTemporaryObject(proxyComponent, testCase, { model: rows })
		const list = createTemporaryObject(infoListComponent, testCase, { model: proxy })
		const spy = createTemporaryQmlObject("import QtQuick; import QtTest; SignalSpy { signalName: 'participantClicked' }",
											 testCase)
		spy.target = list
		tryVerify(() => findChild(list, "participantInfoRow1") !== null, TestProbe.waitLimit(5000))
		compare(list.count, 2, "the user is listed too")
		mouseClick(findChild(list, "participantInfoRow1"))
		compare(spy.count, 1)
		compare(spy.signalArguments[0][0], "carol")
	}

	Component {
		id: deviceComponent
		QtObject {
			property QtObject core: QtObject {
				property string address
				property string displayName
			}
		}
	}
	Component {
		id: deviceListComponent
		ParticipantDeviceListView {
			width: 500
		}
	}
	Component {
		id: plainProxyComponent
		FakeListProxy {}
	}

	function test_deviceRows_data() {
		return [
			{ tag: "capitalised", capitalization: true, font: Font.Capitalize },
			{ tag: "as stored", capitalization: false, font: Font.MixedCase }
		]
	}

	function test_deviceRows(data) {
		const devices = ["ada lovelace", "grace hopper"].map(name => {
			const device = createTemporaryObject(deviceComponent, testCase)
			device.core.displayName = name
			device.core.address = "sip:" + name.split(" ")[0] + "@example.org;gr=1"
			return device
		})
		const proxy = createTemporaryObject(plainProxyComponent, testCase, { model: devices })
		const list = createTemporaryObject(deviceListComponent, testCase,
										   { model: proxy, displayNameCapitalization: data.capitalization })
		tryVerify(() => list.itemAtIndex(1) !== null, TestProbe.waitLimit(5000))
		compare(findChild(list.itemAtIndex(1), "displayName").text, "grace hopper")
		compare(findChild(list.itemAtIndex(1), "displayName").font.capitalization, data.font)
		verify(list.visible)
		compare(list.height, list.contentHeight)
		proxy.model = []
		tryCompare(list, "contentHeight", 0, TestProbe.waitLimit(5000))
		verify(!list.visible, "no device, no list")
	}
}
