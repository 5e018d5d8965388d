import QtQuick
import QtTest
import Kestrova
import OrvelleTest
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

TestCase {
	id: testCase
	name: "CreationFormLayout"
	when: windowShown
	visible: true
	width: 900
	height: 800

	Component {
		id: formComponent
		// The form in a panel, with its pad beside it, as the calls tab holds them.
		Item {
			property alias form: form
			property alias pad: pad
			width: 900
			height: 800
			CreationFormLayout {
				id: form
				width: 450
				height: 700
				startGroupButtonText: "Group call"
				numPadPopup: pad
			}
			NumericPadPopup {
				id: pad
				x: 460
				width: 400
			}
		}
	}
	Component {
		id: bareForm
		CreationFormLayout {
			width: 450
			height: 700
		}
	}
	SignalSpy {
		id: groupRequests
		signalName: "groupCreationRequested"
	}
	SignalSpy {
		id: contactClicks
		signalName: "contactClicked"
	}

	function makePanel() {
		const panel = createTemporaryObject(formComponent, testCase)
		groupRequests.target = panel.form
		groupRequests.clear()
		contactClicks.target = panel.form
		contactClicks.clear()
		return panel
	}

	function fieldOf(form) {
		return form.searchBar.textField
	}

	// Guards the group button's width going round a binding loop each time the form opened.
	function test_opensWithoutABindingLoop() {
		failOnWarning(/Binding loop/)
		for (const component of [formComponent, bareForm]) {
			const form = createTemporaryObject(component, testCase)
			waitForRendering(form, TestProbe.waitLimit(5000))
			const button = findChild(form, "groupCreationButton")
			fuzzyCompare(button.width, Utils.getSizeWithScreenRatio(320), 1)
			fuzzyCompare(button.height, Utils.getSizeWithScreenRatio(44), 1)
		}
	}

	function test_padKeysEditTheSearch() {
		const panel = makePanel()
		panel.pad.open()
		tryVerify(() => panel.pad.opened, TestProbe.waitLimit(5000))
		for (const key of ["0", "6", "+"])
			panel.pad.buttonPressed(key)
		compare(fieldOf(panel.form).text, "06+")
		panel.pad.wipe()
		compare(fieldOf(panel.form).text, "06")
	}

	function test_dialButtonOnlyWithAPad() {
		const panel = makePanel()
		const dialer = findChild(panel.form.searchBar, "dialerButton")
		verify(dialer.visible)
		mouseClick(dialer)
		tryVerify(() => panel.pad.opened, TestProbe.waitLimit(5000))
		verify(!findChild(createTemporaryObject(bareForm, testCase), "dialerButton").visible)
	}

	function test_hidingTheSearchClosesThePad_data() {
		return [
			{ tag: "form hidden", hide: "form" },
			{ tag: "panel holding it hidden", hide: "panel" }
		]
	}

	function test_hidingTheSearchClosesThePad(data) {
		const panel = makePanel()
		panel.pad.open()
		tryVerify(() => panel.pad.opened, TestProbe.waitLimit(5000))
		if (data.hide === "form")
			panel.form.visible = false
		else
			panel.visible = false
		tryVerify(() => !panel.pad.visible, TestProbe.waitLimit(5000))
		// Nothing opens it again.
		panel.form.visible = true
		panel.visible = true
		verify(!panel.pad.visible)
	}

	function test_downFromTheSearchField_data() {
		return [
			{ tag: "to the group button", groupButton: true, to: "groupCreationButton" },
			{ tag: "to the list when the button is hidden", groupButton: false, to: "contactList" }
		]
	}

	function test_downFromTheSearchField(data) {
		const panel = makePanel()
		panel.form.startGroupButtonVisible = data.groupButton
		panel.form.forceActiveFocus()
		verify(fieldOf(panel.form).activeFocus)
		keyClick(Qt.Key_Down)
		verify(findChild(panel.form, data.to).activeFocus)
	}

	function test_groupButtonKeys() {
		const panel = makePanel()
		const button = panel.form.groupCreationButton
		button.forceActiveFocus(Qt.TabFocusReason)
		compare(findChild(button, "groupButtonBackground").border.width, 3)
		compare(button.Accessible.name, "Group call")
		keyClick(Qt.Key_Space)
		compare(groupRequests.count, 1)
		keyClick(Qt.Key_Down)
		verify(panel.form.contactList.activeFocus)
		button.forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Up)
		verify(fieldOf(panel.form).activeFocus)
		mouseClick(button)
		compare(groupRequests.count, 2)
	}

	// The list follows what is typed in the search bar.
	function test_searchNarrowsTheContacts() {
		TestProbe.addContacts([{ name: "Alice", address: "sip:alice@example.org" },
							   { name: "Bob", address: "sip:bob@example.org" }])
		const panel = makePanel()
		const contacts = findChild(panel.form.contactList, "contactsList")
		tryVerify(() => contacts.count === 2, TestProbe.waitLimit(5000))
		const field = fieldOf(panel.form)
		field.forceActiveFocus()
		keyClick(Qt.Key_B)
		keyClick(Qt.Key_O)
		compare(field.text, "bo")
		tryVerify(() => contacts.count === 1 && contacts.itemAtIndex(0) !== null, TestProbe.waitLimit(5000))
		compare(contacts.itemAtIndex(0).searchResultItem.core.fullName, "Bob")
		field.clear()
		tryVerify(() => contacts.count === 2, TestProbe.waitLimit(5000))
		TestProbe.clearContacts()
	}

	// The contact of the row clicked, as the search gave it.
	function test_contactPassesThroughUnchanged() {
		TestProbe.addContacts([{ name: "Alice", address: "sip:alice@example.org" },
							   { name: "Bob", address: "sip:bob@example.org" }])
		const panel = makePanel()
		const contacts = findChild(panel.form.contactList, "contactsList")
		tryVerify(() => contacts.count === 2 && contacts.itemAtIndex(1) !== null, TestProbe.waitLimit(5000))
		const row = contacts.itemAtIndex(1)
		mouseClick(row)
		compare(contactClicks.count, 1)
		verify(contactClicks.signalArguments[0][0] === row.searchResultItem)
		compare(contactClicks.signalArguments[0][0].core.fullName, "Bob")
		TestProbe.clearContacts()
	}

	Component {
		id: formWithTop
		CreationFormLayout {
			width: 450
			height: 700
			topContent: [
				Rectangle {
					width: 100
					height: 40
				}
			]
		}
	}

	function test_topBlock_data() {
		return [
			{ tag: "empty: no block", form: bareForm, rule: undefined, visible: false },
			{ tag: "one item: shown", form: formWithTop, rule: undefined, visible: true },
			{ tag: "the user's rule hides it", form: formWithTop, rule: false, visible: false }
		]
	}

	function test_topBlock(data) {
		const form = createTemporaryObject(data.form, testCase)
		if (data.rule !== undefined)
			form.topLayoutVisible = data.rule
		const top = findChild(form, "topLayout")
		compare(top.visible, data.visible)
		// Without the block the search bar comes first, with no spacing above it.
		const expected = data.visible ? top.height + Utils.getSizeWithScreenRatio(22) : 0
		tryVerify(() => Math.abs(form.searchBar.mapToItem(form, 0, 0).y - expected) < 0.5, TestProbe.waitLimit(5000))
	}
}
