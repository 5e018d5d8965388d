import QtQuick
import QtTest
import OrvelleTest
import Kestrova

TestCase {
	id: testCase
	name: "GroupCreationFormLayout"
	when: windowShown
	visible: true
	width: 600
	height: 800

	Component {
		id: panelComponent
		GroupCreationFormLayout {
			width: 500
			height: 700
			formTitle: "Group call"
			createGroupButtonText: "Start"
		}
	}
	SignalSpy {
		id: createRequests
		signalName: "groupCreationRequested"
	}
	SignalSpy {
		id: returnRequests
		signalName: "returnRequested"
	}

	function makePanel() {
		const panel = createTemporaryObject(panelComponent, testCase)
		createRequests.target = panel
		createRequests.clear()
		returnRequests.target = panel
		returnRequests.clear()
		return panel
	}

	function test_createNeedsAParticipantWhateverTheName_data() {
		return [
			{ tag: "nothing", name: "", participants: [], enabled: false },
			{ tag: "a name, no participant", name: "Team", participants: [], enabled: false },
			{ tag: "a participant, no name", name: "", participants: ["sip:bob@example.org"], enabled: true },
			{ tag: "both", name: "Team", participants: ["sip:bob@example.org", "sip:eve@example.org"], enabled: true }
		]
	}

	function test_createNeedsAParticipantWhateverTheName(data) {
		const panel = makePanel()
		panel.groupName.text = data.name
		panel.addParticipantsLayout.selectedParticipants = data.participants
		compare(panel.selectedParticipantsCount, data.participants.length)
		compare(panel.createGroupButton.enabled, data.enabled)
		mouseClick(panel.createGroupButton)
		compare(createRequests.count, data.enabled ? 1 : 0)
	}

	// The count follows the picker both ways: the last participant removed disables again.
	function test_countCopiedOnEachChange() {
		const panel = makePanel()
		compare(panel.selectedParticipantsCount, 0)
		panel.addParticipantsLayout.selectedParticipants = ["sip:bob@example.org"]
		compare(panel.selectedParticipantsCount, 1)
		verify(panel.createGroupButton.enabled)
		panel.addParticipantsLayout.selectedParticipants = []
		compare(panel.selectedParticipantsCount, 0)
		verify(!panel.createGroupButton.enabled)
	}

	function test_sideKeysOnBack_data() {
		return [
			{ tag: "Left, create disabled: stays", key: Qt.Key_Left, participants: 0, to: "backButton" },
			{ tag: "Right, create disabled: stays", key: Qt.Key_Right, participants: 0, to: "backButton" },
			{ tag: "Left, create enabled", key: Qt.Key_Left, participants: 1, to: "createButton" },
			{ tag: "Right, create enabled", key: Qt.Key_Right, participants: 1, to: "createButton" },
			{ tag: "Down: the name field", key: Qt.Key_Down, participants: 0, to: "groupName" }
		]
	}

	function test_sideKeysOnBack(data) {
		const panel = makePanel()
		if (data.participants)
			panel.addParticipantsLayout.selectedParticipants = ["sip:bob@example.org"]
		panel.backButton.forceActiveFocus(Qt.TabFocusReason)
		keyClick(data.key)
		verify(findChild(panel, data.to).activeFocus)
	}

	function test_keysFromCreateAndName() {
		const panel = makePanel()
		panel.addParticipantsLayout.selectedParticipants = ["sip:bob@example.org"]
		panel.createGroupButton.forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Right)
		verify(panel.backButton.activeFocus)
		panel.createGroupButton.forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Down)
		verify(panel.addParticipantsLayout.activeFocus)
		panel.groupName.forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Down)
		verify(panel.addParticipantsLayout.activeFocus)
	}

	function test_focusGoesToThePicker() {
		const panel = makePanel()
		panel.forceActiveFocus()
		verify(panel.addParticipantsLayout.searchBar.textField.activeFocus)
	}

	function test_back() {
		const panel = makePanel()
		compare(panel.backButton.Accessible.name, "Return")
		mouseClick(panel.backButton)
		compare(returnRequests.count, 1)
	}

	// The field shows its error colours exactly while the message shows, typing or not.
	function test_nameErrorColoursTheField() {
		const panel = makePanel()
		compare(panel.groupNameItem.label, "Group name")
		compare(panel.groupNameItem.labelIndication, "Required")
		verify(!panel.groupName.isError)
		panel.groupNameItem.errorMessage = "A name must be set for the group"
		verify(panel.groupName.isError)
		panel.groupName.forceActiveFocus()
		keyClick(Qt.Key_T)
		verify(panel.groupName.isError)
		compare(panel.groupNameItem.errorMessage, "A name must be set for the group")
		panel.groupNameItem.clearErrorText()
		verify(!panel.groupName.isError)
	}

	function test_longTitleCutToOneLine() {
		const panel = makePanel()
		panel.formTitle = "A group title far too long to fit in the header of this narrow panel beside its buttons"
		const title = findChild(panel, "formTitle")
		tryVerify(() => title.truncated, TestProbe.waitLimit(5000))
		compare(title.lineCount, 1)
	}
}
