import QtQuick
import QtQuick.Window
import QtTest
import Kestrova
import OrvelleTest
import SettingsCpp
import UtilsCpp

// The Contacts page over contacts of the runner's core, inside a window as the program has it:
// the right panel's states, creation and its checks, cancel and leaving the tab, deletion, the
// details' visibility rules, device verification, sharing and the contact asked for by address.
TestCase {
	id: testCase
	name: "ContactPage"
	when: windowShown
	visible: true
	width: 200
	height: 200

	Component {
		id: windowComponent
		AbstractWindow {
			id: mainWindow
			property alias page: page
			property var calls: []
			property var chats: []
			function startCallWithContact(contact, video, parentItem) {
				calls = calls.concat([[contact.core.fullName, video]])
			}
			function sendMessageToContact(contact) {
				chats = chats.concat([contact.core.fullName])
			}
			width: 1400
			height: 1000
			visible: true
			ContactPage {
				id: page
				anchors.fill: parent
			}
		}
	}

	property var window: null
	property var page: null

	function init() {
		SettingsCpp.setDisplayDeviceCheckConfirmation(true)
		TestProbe.setCoreStarted(true)
		TestProbe.clearOpenedUrls()
	}

	function cleanup() {
		TestProbe.stopMessageCapture()
		TestProbe.setMainWindow(null)
		TestProbe.clearContacts()
		TestProbe.clearTelephony()
		if (AppCpp.calls)
			tryCompare(AppCpp.calls, "count", 0, TestProbe.waitLimit(5000))
		TestProbe.setCoreStarted(false)
		SettingsCpp.disableChatFeature = false
		SettingsCpp.videoEnabled = true
		SettingsCpp.setDisplayDeviceCheckConfirmation(true)
		window = null
		page = null
	}

	function open(contacts) {
		if (contacts)
			TestProbe.addContacts(contacts)
		window = createTemporaryObject(windowComponent, testCase)
		TestProbe.setMainWindow(window)
		window.requestActivate()
		tryVerify(() => window.active, TestProbe.waitLimit(5000))
		page = window.page
		tryCompare(page.contactList, "loading", false, TestProbe.waitLimit(5000))
		if (contacts)
			tryCompare(page.contactList, "count", contacts.length, TestProbe.waitLimit(5000))
		return page
	}

	function current() {
		return page.rightPanelStackView.currentItem
	}

	function openPopup(name) {
		for (const holder of [window.popupLayout, window.contentItem]) {
			const popup = findChild(holder, name)
			if (popup && popup.opened)
				return popup
		}
		return null
	}

	function toastTitles() {
		return window.popupLayout.popupList.map(p => p.title)
	}

	// A search the new contacts set off may still land after the first results and reset the
	// list's selection (which empties the right panel): select again until the selection holds.
	function select(address) {
		for (let attempt = 0; attempt < 10; ++attempt) {
			tryCompare(page.contactList, "loading", false, TestProbe.waitLimit(5000))
			if (page.contactList.selectContact(address) === -1) {
				wait(100)
				continue
			}
			tryVerify(() => current() && current().objectName === "contactDetail", TestProbe.waitLimit(5000))
			wait(200)
			if (page.selectedContact && current() && current().objectName === "contactDetail")
				return current()
		}
		fail("the selection of " + address + " does not hold")
	}

	function test_empty() {
		open(null)
		verify(page.showDefaultItem)
		compare(findChild(page, "emptyListText").text, "No contact at the moment")
		compare(findChild(page, "noItemButton").text, "Add a contact")
		verify(!findChild(page, "contactSearchBar").visible)
		compare(findChild(page, "contactListEmptyText").text, "No contact at the moment")
		verify(findChild(page, "contactListEmptyText").visible)
		mousePress(findChild(page, "noItemButton"))
		mouseRelease(findChild(page, "noItemButton"))
		compare(current().objectName, "contactEdition")
		verify(!page.leftPanelEnabled)
		verify(!findChild(page, "createContactButton").visible)
	}

	function test_rightPanelStates() {
		open([{ name: "Ann Lee", address: "sip:ann@example.org" }, { name: "Bob Ray", address: "sip:bob@example.org" }])
		verify(findChild(page, "contactSearchBar").visible)
		const detail = select("sip:ann@example.org")
		compare(page.selectedContact.core.fullName, "Ann Lee")
		// Another selection updates the view already shown.
		select("sip:bob@example.org")
		compare(current(), detail)
		compare(page.rightPanelStackView.depth, 1)
		// Create while showing details pushes the form; a second request leaves it alone.
		page.createContact("Jean Paul Sartre", "sip:jps@example.org")
		const form = current()
		compare(form.objectName, "contactEdition")
		compare(form.contact.core.givenName, "Jean")
		compare(form.contact.core.familyName, "Paul Sartre")
		page.createContact("Other", "")
		compare(current(), form)
		compare(page.rightPanelStackView.depth, 2)
		// A selection while editing leaves the form.
		page.contactList.selectContact("sip:ann@example.org")
		compare(current(), form)
		// Closing goes back to the details with Edit focused, then selects the redirect.
		form.closeEdition("")
		compare(page.rightPanelStackView.depth, 1)
		compare(current().objectName, "contactDetail")
		verify(findChild(current(), "editButton").activeFocus)
		page.editContact(page.selectedContact)
		current().closeEdition("sip:bob@example.org")
		compare(current().objectName, "contactDetail")
		tryCompare(page, "initialFriendToDisplay", "", TestProbe.waitLimit(5000))
		compare(page.selectedContact.core.fullName, "Bob Ray")
		// Hiding the tab empties the panel and the selection.
		page.visible = false
		compare(page.rightPanelStackView.depth, 0)
		compare(page.selectedContact, null)
		page.visible = true
	}

	function test_nameSplit_data() {
		return [
			{ tag: "three words", name: "Jean Paul Sartre", given: "Jean", family: "Paul Sartre" },
			{ tag: "one word", name: "Cher", given: "Cher", family: "" },
			{ tag: "empty", name: "", given: "", family: "" }
		]
	}

	function test_nameSplit(data) {
		open(null)
		page.createContact(data.name, "")
		compare(current().contact.core.givenName, data.given)
		compare(current().contact.core.familyName, data.family)
	}

	function test_createChecks_data() {
		return [
			{ tag: "nothing", given: "", company: "", address: "", firstError: true, addressError: false },
			{ tag: "last name only", given: "", family: "Lee", company: "", address: "sip:x@example.org", firstError: true, addressError: false },
			{ tag: "no address", given: "Ann", company: "", address: "", firstError: false, addressError: true },
			{ tag: "company and number", given: "", company: "Acme", phone: "+3312345678", firstError: false, addressError: false }
		]
	}

	function test_createChecks(data) {
		open(null)
		page.createContact("", "")
		const form = current()
		const core = form.contact.core
		core.givenName = data.given
		core.familyName = data.family || ""
		core.organization = data.company
		if (data.address)
			core.appendAddress(data.address)
		if (data.phone)
			core.appendPhoneNumber("Phone", data.phone)
		tryVerify(() => core.addresses.length + core.phoneNumbers.length === (data.address || data.phone ? 1 : 0), TestProbe.waitLimit(5000))
		const saveButton = findChild(form, "saveButton")
		const saves = []
		core.saved.connect(() => saves.push(1))
		mouseClick(saveButton)
		mouseClick(saveButton)
		if (!data.firstError && !data.addressError) {
			tryCompare(core, "isSaved", true, TestProbe.waitLimit(5000))
			tryVerify(() => current() === null || current().objectName !== "contactEdition", TestProbe.waitLimit(5000))
			wait(300)
			compare(saves.length, 1, "a double click saves once")
			return
		}
		tryVerify(() => !form.saveTimer.running, TestProbe.waitLimit(5000))
		compare(form.firstNameBlock.errorMessage.length > 0, data.firstError)
		compare(form.addressErrorText.text.length > 0, data.addressError)
		compare(current(), form)
	}

	// The new-address field keeps its text until the contact lists the address; a refused one stays.
	function test_newAddressField_data() {
		return [
			{ tag: "accepted", text: "sip:zed@example.org", kept: false },
			{ tag: "refused", text: "sip:", kept: true }
		]
	}

	function test_newAddressField(data) {
		open(null)
		page.createContact("Zed", "")
		const form = current()
		form.newAddressField.text = data.text
		form.newAddressField.editingFinished()
		compare(form.newAddressField.text, data.text, "kept until the contact answers")
		if (data.kept) {
			wait(500)
			compare(form.contact.core.addresses.length, 0)
			compare(form.newAddressField.text, data.text)
		} else {
			tryCompare(form.contact.core.addresses, "length", 1, TestProbe.waitLimit(5000))
			compare(form.newAddressField.text, "")
		}
	}

	// A new contact's form with these rows, once they are built.
	function formWithRows(addresses, phones) {
		open(null)
		page.createContact("Zed Zulu", "")
		const form = current()
		const core = form.contact.core
		for (let i = 0; i < addresses; ++i)
			core.appendAddress("sip:zed" + i + "@example.org")
		for (let i = 0; i < phones; ++i)
			core.appendPhoneNumber("Phone", "+3312345670" + i)
		tryVerify(() => core.addresses.length === addresses && core.phoneNumbers.length === phones, TestProbe.waitLimit(5000))
		tryVerify(() => (addresses === 0 || findChild(form, "addressField" + (addresses - 1)))
				  && (phones === 0 || findChild(form, "phoneField" + (phones - 1))), TestProbe.waitLimit(5000))
		waitForRendering(form, TestProbe.waitLimit(5000))
		return form
	}

	// Up and Down walk the fields in order through the address and phone rows, also from a
	// row's remove button.
	function test_editFormKeys_data() {
		return [
			{ tag: "no rows", addresses: 0, phones: 0 },
			{ tag: "two of each", addresses: 2, phones: 2 }
		]
	}

	function test_editFormKeys(data) {
		const form = formWithRows(data.addresses, data.phones)
		const order = ["jobField"]
		for (let i = 0; i < data.addresses; ++i)
			order.push("addressField" + i)
		order.push("newAddressField")
		for (let i = 0; i < data.phones; ++i)
			order.push("phoneField" + i)
		order.push("newPhoneField", "saveButton")
		findChild(form, "jobField").forceActiveFocus(Qt.TabFocusReason)
		for (let i = 1; i < order.length; ++i) {
			keyClick(Qt.Key_Down)
			verify(findChild(form, order[i]).activeFocus, "down to " + order[i])
		}
		for (let i = order.length - 2; i >= 0; --i) {
			keyClick(Qt.Key_Up)
			verify(findChild(form, order[i]).activeFocus, "up to " + order[i])
		}
		if (data.addresses > 0) {
			findChild(form, "removeAddressButton0").forceActiveFocus(Qt.TabFocusReason)
			keyClick(Qt.Key_Up)
			verify(findChild(form, "jobField").activeFocus)
			findChild(form, "removePhoneButton" + (data.phones - 1)).forceActiveFocus(Qt.TabFocusReason)
			keyClick(Qt.Key_Down)
			verify(findChild(form, "newPhoneField").activeFocus)
		}
	}

	// Adding a row pushes its "new" field down: the form brings that field back into view.
	function test_editFormScrollsToNewField_data() {
		return [
			{ tag: "address", field: "newAddressField", block: "newAddressBlock", text: "sip:more@example.org" },
			{ tag: "phone", field: "newPhoneField", block: "newPhoneBlock", text: "+33999" }
		]
	}

	function test_editFormScrollsToNewField(data) {
		const form = formWithRows(4, 10)
		const flickable = form.flickable
		const block = form[data.block]
		verify(flickable.contentHeight > flickable.height, "the form scrolls")
		// Down to the field's block, as a user would, then the field commits.
		flickable.contentY = Math.max(0, block.y + block.height - flickable.height)
		const before = block.y
		form[data.field].text = data.text
		form[data.field].editingFinished()
		tryVerify(() => block.y > before, TestProbe.waitLimit(5000), "the added row pushes the block down")
		verify(!form.scrollRequested)
		verify(flickable.contentY <= block.y && flickable.contentY + flickable.height >= block.y + block.height,
			   "the block is in view")
	}

	function test_saveSelectsNewContact() {
		open([{ name: "Ann Lee", address: "sip:ann@example.org" }])
		page.createContact("Zed Zulu", "sip:zed@example.org")
		const form = current()
		tryCompare(form.contact.core.addresses, "length", 1, TestProbe.waitLimit(5000))
		mouseClick(findChild(form, "saveButton"))
		tryVerify(() => page.selectedContact && page.selectedContact.core.fullName === "Zed Zulu", TestProbe.waitLimit(5000))
		compare(current().objectName, "contactDetail")
	}

	function test_cancelAndLeaveUndo() {
		open([{ name: "Ann Lee", address: "sip:ann@example.org" }])
		select("sip:ann@example.org")
		page.editContact(page.selectedContact)
		let form = current()
		const core = form.contact.core
		const stored = core.givenName
		core.givenName = "Changed"
		verify(!core.isSaved)
		mouseClick(findChild(form, "closeButton"))
		const dialog = openPopup("confirmationPopup")
		verify(dialog)
		mouseClick(dialog.firstButton)
		tryCompare(core, "givenName", stored, TestProbe.waitLimit(5000))
		tryVerify(() => current().objectName === "contactDetail", TestProbe.waitLimit(5000))
		// Leaving the tab with unsaved edits restores the stored values too.
		page.editContact(page.selectedContact)
		current().contact.core.givenName = "Again"
		page.visible = false
		page.visible = true
		select("sip:ann@example.org")
		tryCompare(page.selectedContact.core, "givenName", stored, TestProbe.waitLimit(5000))
	}

	function test_delete_data() {
		return [
			{ tag: "confirm", answer: "confirm", removed: true },
			{ tag: "cancel", answer: "cancel", removed: false },
			{ tag: "escape", answer: "escape", removed: false }
		]
	}

	function test_delete(data) {
		open([{ name: "Ann Lee", address: "sip:ann@example.org" }, { name: "Bob Ray", address: "sip:bob@example.org" }])
		const detail = select("sip:ann@example.org")
		findChild(detail, "deleteEntry").clicked()
		const dialog = openPopup("confirmationPopup")
		verify(dialog)
		compare(dialog.title, "Delete Ann Lee?")
		compare(toastTitles().indexOf("Contact deleted"), -1)
		waitForRendering(dialog.contentItem, TestProbe.waitLimit(5000))
		if (data.answer === "escape")
			keyClick(Qt.Key_Escape)
		else
			mouseClick(data.answer === "confirm" ? dialog.secondButton : dialog.firstButton)
		tryVerify(() => !openPopup("confirmationPopup"), TestProbe.waitLimit(5000))
		if (data.removed) {
			tryCompare(page.contactList, "count", 1, TestProbe.waitLimit(5000))
			tryVerify(() => toastTitles().indexOf("Contact deleted") !== -1, TestProbe.waitLimit(5000))
			compare(page.rightPanelStackView.depth, 0)
		} else {
			wait(100)
			compare(page.contactList.count, 2)
			compare(toastTitles().indexOf("Contact deleted"), -1)
			compare(current(), detail)
		}
	}

	function test_visibility_data() {
		return [
			{ tag: "stored", ldap: false, chat: false, video: true, edit: true, message: true, videoCall: true },
			{ tag: "chat off", ldap: false, chat: true, video: true, edit: true, message: false, videoCall: true },
			{ tag: "video off", ldap: false, chat: false, video: false, edit: true, message: true, videoCall: false }
		]
	}

	function test_visibility(data) {
		SettingsCpp.disableChatFeature = data.chat
		SettingsCpp.videoEnabled = data.video
		open([{ name: "Ann Lee", address: "sip:ann@example.org", ldap: data.ldap }])
		const detail = select("sip:ann@example.org")
		for (const name of ["editButton", "editEntry", "favoriteEntry", "deleteEntry"])
			compare(findChild(detail, name).visible, data.edit, name)
		verify(findChild(detail, "shareEntry").visible)
		const actions = findChild(detail, "bannerActions")
		compare(findChild(actions, "messageAction").visible, data.message)
		compare(findChild(actions, "videoAction").visible, data.videoCall)
		compare(findChild(detail, "sharedSection").visible, !data.chat)
	}

	// A directory contact is listed once a search is typed; its details offer no Edit, favourite
	// or delete, only Share.
	function test_directoryContact() {
		TestProbe.addContacts([{ name: "Lee Adams", address: "sip:lee@example.org", ldap: true }])
		open(null)
		findChild(page, "contactSearchBar").text = "Lee"
		tryCompare(page.contactList, "count", 1, TestProbe.waitLimit(5000))
		const detail = select("sip:lee@example.org")
		verify(page.selectedContact.core.readOnly)
		for (const name of ["editButton", "editEntry", "favoriteEntry", "deleteEntry"])
			verify(!findChild(detail, name).visible, name)
		verify(findChild(detail, "shareEntry").visible)
	}

	// The page's two dialogs are made on their first opening, then kept.
	function test_dialogsMadeOnFirstUse() {
		TestProbe.useCallList()
		SettingsCpp.setDisplayDeviceCheckConfirmation(true)
		open([{ name: "Ann Lee", address: "sip:ann@example.org", devices: [KestrovaEnums.SecurityLevel.EndToEndEncrypted] }])
		TestProbe.addRegisteredAccount("sip:me@example.org")
		const detail = select("sip:ann@example.org")
		compare(page.trustInfoDialog, null)
		compare(page.verifyDevicePopup, null)
		verify(!findChild(page, "trustInfoDialog"))
		verify(!findChild(page, "verifyDevicePopup"))

		const help = findChild(findChild(detail, "trustSection"), "sectionIconButton")
		tryVerify(() => help.visible, TestProbe.waitLimit(5000))
		mouseClick(help)
		const trust = page.trustInfoDialog
		verify(trust)
		tryCompare(trust, "opened", true, TestProbe.waitLimit(5000))
		mouseClick(findChild(trust.contentItem, "trustOkButton"))
		tryCompare(trust, "opened", false, TestProbe.waitLimit(5000))
		mouseClick(help)
		compare(page.trustInfoDialog, trust)
		tryCompare(trust, "opened", true, TestProbe.waitLimit(5000))
		trust.close()
		tryCompare(trust, "opened", false, TestProbe.waitLimit(5000))

		tryVerify(() => findChild(detail, "verifyButton") && findChild(detail, "verifyButton").visible, TestProbe.waitLimit(5000))
		mouseClick(findChild(detail, "verifyButton"))
		const verifyDialog = page.verifyDevicePopup
		verify(verifyDialog)
		tryCompare(verifyDialog, "opened", true, TestProbe.waitLimit(5000))
		compare(verifyDialog.deviceAddress, "sip:ann@example.org")
		mouseClick(findChild(verifyDialog.contentItem, "verifyCancelButton"))
		tryCompare(verifyDialog, "opened", false, TestProbe.waitLimit(5000))
		mouseClick(findChild(detail, "verifyButton"))
		compare(page.verifyDevicePopup, verifyDialog)
		tryCompare(verifyDialog, "opened", true, TestProbe.waitLimit(5000))
		mouseClick(findChild(verifyDialog.contentItem, "verifyCancelButton"))
		tryCompare(verifyDialog, "opened", false, TestProbe.waitLimit(5000))
		compare(TestProbe.callees().length, 0)
	}

	function test_verifyDevice_data() {
		return [
			{ tag: "ask, ticked", confirm: true, tick: true, answer: "call", stored: false, called: true },
			{ tag: "ask, clear", confirm: true, tick: false, answer: "call", stored: true, called: true },
			{ tag: "ask, cancel", confirm: true, tick: true, answer: "cancel", stored: true, called: false },
			{ tag: "no dialog", confirm: false, answer: "", stored: false, called: true }
		]
	}

	function test_verifyDevice(data) {
		TestProbe.useCallList()
		SettingsCpp.setDisplayDeviceCheckConfirmation(data.confirm)
		open([{ name: "Ann Lee", address: "sip:ann@example.org", devices: [KestrovaEnums.SecurityLevel.EndToEndEncrypted] }])
		TestProbe.addRegisteredAccount("sip:me@example.org")
		const detail = select("sip:ann@example.org")
		tryVerify(() => findChild(detail, "verifyButton") && findChild(detail, "verifyButton").visible, TestProbe.waitLimit(5000))
		mouseClick(findChild(detail, "verifyButton"))
		// Made by the first question only.
		const dialog = page.verifyDevicePopup
		compare(!!dialog && dialog.opened, data.confirm)
		if (data.confirm) {
			compare(findChild(dialog.contentItem, "doNotShowAgain").checked, false)
			if (data.tick)
				mouseClick(findChild(dialog.contentItem, "doNotShowAgain"))
			mouseClick(findChild(dialog.contentItem, data.answer === "call" ? "verifyCallButton" : "verifyCancelButton"))
			tryCompare(dialog, "opened", false, TestProbe.waitLimit(5000))
		}
		compare(SettingsCpp.getDisplayDeviceCheckConfirmation(), data.stored, "stored")
		if (data.called) {
			tryVerify(() => TestProbe.callees().length === 1, TestProbe.waitLimit(5000))
		} else {
			wait(100)
			compare(TestProbe.callees().length, 0)
		}
		// A call placed from the row itself is kept by the row.
		if (!data.confirm) {
			const row = findChild(detail, "deviceRow0")
			tryVerify(() => !!row.callObj, TestProbe.waitLimit(5000))
			compare(row.callObj.core.remoteAddress, "sip:ann@example.org")
		}
	}

	// The stand-in core gives no vCard text: that is a failure, with no file and no mail.
	function test_shareEmptyVCard() {
		open([{ name: "Ann Lee", address: "sip:ann@example.org" }])
		const detail = select("sip:ann@example.org")
		compare(page.selectedContact.core.getVCard(), "")
		findChild(detail, "shareEntry").clicked()
		tryVerify(() => toastTitles().indexOf("Error") !== -1, TestProbe.waitLimit(5000))
		compare(window.popupLayout.popupList[toastTitles().indexOf("Error")].description, "VCard creation failed")
		compare(toastTitles().indexOf("VCard created"), -1)
		compare(TestProbe.openedUrls().length, 0)
	}

	// A contact with a card: the file holds the card of the moment, and the mail carries it.
	function test_shareVCard() {
		open([{ name: "Ann Lee", address: "sip:ann@example.org", vcard: true }])
		const detail = select("sip:ann@example.org")
		const card = page.selectedContact.core.getVCard()
		verify(card.indexOf("BEGIN:VCARD") === 0, card)
		findChild(detail, "shareEntry").clicked()
		tryVerify(() => toastTitles().indexOf("VCard created") !== -1, TestProbe.waitLimit(5000))
		compare(toastTitles().indexOf("Error"), -1)
		const description = window.popupLayout.popupList[toastTitles().indexOf("VCard created")].description
		const prefix = "VCard has been saved in "
		compare(description.indexOf(prefix), 0, description)
		const path = description.substring(prefix.length)
		verify(/\/vcards\/AnnLee\.vcf$/.test(path), path)
		verify(TestProbe.fileExists(path), path)
		const urls = TestProbe.openedUrls()
		compare(urls.length, 1)
		verify(urls[0].indexOf("mailto:?") === 0, urls[0])
		const query = urls[0].substring("mailto:?".length).split("&")
		compare(decodeURIComponent(query[1]), "subject=Share contact")
		compare(decodeURIComponent(query[2].substring("body=".length)), card)
	}

	// Regression: a contact's address holding a password showed it on the card, in the call
	// button's accessible name and in the card shared.
	function test_addressesShowNoPassword() {
		open([{ name: "Nina Ray", address: "sip:nina:secret@example.org", addresses: ["sips:nina:secret@work.org"],
				vcard: true }])
		const detail = select("sip:nina@example.org")
		const list = findChild(detail, "addressList")
		tryCompare(list, "count", 2, TestProbe.waitLimit(5000))
		const shown = []
		for (let i = 0; i < list.count; ++i) {
			tryVerify(() => list.itemAtIndex(i), TestProbe.waitLimit(5000))
			shown.push(findChild(list.itemAtIndex(i), "addressText").text)
			compare(findChild(list.itemAtIndex(i), "callAddressButton").Accessible.name,
					"Call address " + shown[i])
		}
		compare(shown, ["sip:nina@example.org", "sips:nina@work.org"])
		verify(page.selectedContact.core.getVCard().indexOf("secret") === -1)
	}

	function test_bannerNameIsLiteral() {
		open([{ name: "<b>x</b>", address: "sip:x@example.org" }])
		const detail = select("sip:x@example.org")
		const name = findChild(detail, "bannerName")
		verify(name.text.indexOf("&lt;b&gt;") !== -1, name.text)
	}

	function test_initialFriendPending() {
		open([{ name: "Ann Lee", address: "sip:ann@example.org" }])
		TestProbe.startMessageCapture()
		page.initialFriendToDisplay = "sip:nobody@example.org"
		compare(page.initialFriendToDisplay, "sip:nobody@example.org")
		// Guards the address asked for written to the log as given while it is not listed yet.
		const lines = TestProbe.capturedMessages()
		TestProbe.stopMessageCapture()
		verify(lines.length > 0)
		for (const line of lines)
			verify(line.indexOf("nobody@") < 0, line)
		TestProbe.addContacts([{ name: "No Body", address: "sip:nobody@example.org" }])
		findChild(page, "contactSearchBar").text = "No"
		tryCompare(page, "initialFriendToDisplay", "", TestProbe.waitLimit(5000))
		compare(page.selectedContact.core.fullName, "No Body")
	}
}
