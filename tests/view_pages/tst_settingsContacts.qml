import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Window
import QtTest
import Kestrova
import OrvelleTest
import "../view/fakes"

// The Contacts settings page over fake directory handles, the LDAP and CardDAV forms over fakes
// and over real directories of the runner's core, and the About page.
TestCase {
	id: testCase
	name: "SettingsContacts"
	when: windowShown
	visible: true
	width: 1400
	height: 900

	readonly property string layouts: "qrc:/qt/qml/Kestrova/view/Page/Layout/Settings/"

	Control.StackView {
		id: stack
		width: 1200
		height: 880
	}

	// The main window as UtilsCpp reaches it: toasts recorded, confirmations answered at once.
	Window {
		id: fakeMainWindow

		property var toasts: []
		property var confirmations: []
		property bool confirm: true

		function showInformationPopup(title, description, isSuccess) {
			toasts = toasts.concat([[title, description, isSuccess]])
		}
		function showConfirmationLambdaPopup(title, text, details, callback) {
			confirmations = confirmations.concat([text])
			callback(confirm ? 1 : 0)
		}
	}

	Component {
		id: ldapComponent
		FakeLdapGui {}
	}
	Component {
		id: carddavComponent
		FakeCarddavGui {}
	}
	Component {
		id: proxyComponent
		FakeDirectoryProxy {}
	}
	Component {
		id: realLdapComponent
		LdapGui {}
	}
	Component {
		id: realCarddavComponent
		CarddavGui {}
	}
	SignalSpy {
		id: bookSaved
		signalName: "saved"
	}

	function init() {
		// Clicks of two tests at one place must not make a double click.
		wait(Qt.styleHints.mouseDoubleClickInterval + 20)
		fakeMainWindow.toasts = []
		fakeMainWindow.confirmations = []
		fakeMainWindow.confirm = true
		TestProbe.setMainWindow(fakeMainWindow)
		TestProbe.clearOpenedUrls()
	}
	function cleanup() {
		stack.clear(Control.StackView.Immediate)
		TestProbe.setMainWindow(null)
	}

	function push(name, properties) {
		properties.container = stack
		if (properties.titleText === undefined)
			properties.titleText = name
		const page = stack.push(layouts + name + ".qml", properties, Control.StackView.Immediate)
		verify(page, name)
		waitForRendering(page, TestProbe.waitLimit(5000))
		return page
	}

	// A contacts page over two fake lists.
	function contactsPage(ldapRows, carddavRows) {
		const ldap = createTemporaryObject(proxyComponent, testCase)
		const carddav = createTemporaryObject(proxyComponent, testCase)
		const page = push("ContactsSettingsLayout", { ldapProxy: ldap, carddavProxy: carddav, titleText: "Contacts" })
		ldap.model = ldapRows
		carddav.model = carddavRows
		return { page: page, ldap: ldap, carddav: carddav,
			ldapProvider: findChild(page, "ldapProvider"), carddavProvider: findChild(page, "carddavProvider") }
	}

	function rows(provider) {
		const found = []
		for (let i = 0; i < provider.children[0].children.length; ++i) {
			const child = provider.children[0].children[i]
			if (child.objectName === "sourceRow")
				found.push(child)
		}
		return found
	}

	function ldapFake(url) {
		const gui = createTemporaryObject(ldapComponent, testCase)
		gui.core.serverUrl = url
		return gui
	}

	// CardDAV "Add" only while the loaded list is empty; the lists reload when shown.
	function test_addButtons_data() {
		return [
			{ tag: "no address book", carddav: 0, carddavAdd: true },
			{ tag: "one address book", carddav: 1, carddavAdd: false }
		]
	}

	function test_addButtons(data) {
		const books = []
		for (let i = 0; i < data.carddav; ++i) {
			const book = createTemporaryObject(carddavComponent, testCase)
			book.core.displayName = "Office"
			books.push(book)
		}
		const shown = contactsPage([], books)
		verify(findChild(shown.ldapProvider, "addButton").visible)
		compare(findChild(shown.carddavProvider, "addButton").visible, data.carddavAdd)
		compare(rows(shown.carddavProvider).length, data.carddav)
		compare(shown.ldap.recorder.count("updateView"), 1)
		// Back from a form: reloaded.
		mouseClick(findChild(shown.ldapProvider, "addButton"))
		compare(stack.depth, 2)
		tryCompare(shown.page, "visible", false, TestProbe.waitLimit(5000))
		stack.pop(Control.StackView.Immediate)
		compare(shown.ldap.recorder.count("updateView"), 2)
	}

	// Each LDAP "Add" opens a fresh directory, with the defaults shown, made by the click and
	// released by the next one. Regression: a new directory (and a new address book) was made at
	// every reset of the lists, each through a wait for the core thread inside the reset
	// handler, and all were kept until the page closed.
	function test_addLdapOpensANewDirectory() {
		const shown = contactsPage([], [])
		shown.ldap.model = []
		shown.carddav.model = []
		compare(shown.ldapProvider.newItemGui, null)
		compare(shown.carddavProvider.newItemGui, null)
		mouseClick(findChild(shown.ldapProvider, "addButton"))
		const first = shown.ldapProvider.newItemGui
		verify(first)
		const form = stack.currentItem
		verify(form.isNew)
		verify(form.ldapGui === first)
		compare(form.titleText, "Add a LDAP server")
		verify(findChild(findChild(form, "tlsSwitch"), "switch").checked)
		compare(findChild(form, "delayField").text, "2000")
		compare(findChild(form, "timeoutField").text, "5")
		compare(findChild(form, "limitField").text, "50")
		compare(findChild(form, "minCharactersField").text, "")
		verify(!findChild(form, "deleteButton").visible)
		stack.pop(Control.StackView.Immediate)
		shown.ldap.model = []
		verify(shown.ldapProvider.newItemGui === first)
		mouseClick(findChild(shown.ldapProvider, "addButton"))
		verify(shown.ldapProvider.newItemGui && shown.ldapProvider.newItemGui !== first)
		verify(stack.currentItem.ldapGui === shown.ldapProvider.newItemGui)
		// Released: the handle no longer reaches an object.
		tryVerify(() => first.core === undefined || first.core === null, TestProbe.waitLimit(5000))
		compare(shown.carddavProvider.newItemGui, null)
	}

	// The CardDAV "Add" hands its form a new address book, made by the click.
	function test_addCarddavOpensANewAddressBook() {
		const shown = contactsPage([], [])
		compare(shown.carddavProvider.newItemGui, null)
		mouseClick(findChild(shown.carddavProvider, "addButton"))
		const form = stack.currentItem
		verify(form.isNew)
		verify(form.model === shown.carddavProvider.newItemGui)
		verify(form.model)
		compare(form.titleText, "Add a CardDAV address book")
	}

	// Save saves every source; one toast per directory whose flag turns true, none else.
	function test_saveEverySource() {
		const a = ldapFake("ldap://a.example.org")
		const b = ldapFake("ldap://b.example.org")
		const book = createTemporaryObject(carddavComponent, testCase)
		book.core.displayName = "Office"
		const shown = contactsPage([a, b], [book])
		compare(rows(shown.ldapProvider).map(row => findChild(row, "sourceTitle").text), ["ldap://a.example.org", "ldap://b.example.org"])
		mouseClick(findChild(shown.page, "saveButton"))
		compare(a.core.count("save"), 1)
		compare(b.core.count("save"), 1)
		compare(book.core.count("save"), 1)
		compare(fakeMainWindow.toasts, [])
		a.core.saved = true
		compare(fakeMainWindow.toasts, [["Success", "Changes have been saved", true]])
	}

	// The switch writes nothing until toggled; a toggle writes `enabled`.
	function test_ldapSwitch() {
		const a = ldapFake("ldap://a.example.org")
		const shown = contactsPage([a], [])
		const toggle = findChild(rows(shown.ldapProvider)[0], "useSwitch")
		verify(toggle.checked)
		mouseClick(toggle)
		verify(!a.core.enabled)
		verify(!a.core.saved)
	}

	function test_editPushesTheSource() {
		const a = ldapFake("ldap://a.example.org")
		const shown = contactsPage([a], [])
		mouseClick(findChild(rows(shown.ldapProvider)[0], "editButton"))
		const form = stack.currentItem
		compare(form.titleText, "Edit a LDAP server")
		verify(form.ldapGui === a)
		verify(!form.isNew)
		verify(form.container === stack)
		verify(findChild(form, "backButton").visible)
	}

	// --- LDAP form --------------------------------------------------------------------------

	function test_ldapInvalid_data() {
		return [
			{ tag: "no server", server: "", base: "dc=example" },
			{ tag: "no search base", server: "ldap://a", base: "" }
		]
	}

	function test_ldapInvalid(data) {
		const gui = ldapFake(data.server)
		gui.core.baseObject = data.base
		const form = push("LdapSettingsLayout", { model: gui })
		mouseClick(findChild(form, "saveButton"))
		compare(fakeMainWindow.toasts, [["Error", "An error occurred, the LDAP configuration was not saved!", false]])
		compare(gui.core.count("save"), 0)
	}

	function test_ldapDelete_data() {
		return [
			{ tag: "confirmed", confirm: true, removed: 1, depth: 1 },
			{ tag: "cancelled", confirm: false, removed: 0, depth: 2 }
		]
	}

	function test_ldapDelete(data) {
		push("NetworkSettingsLayout", {})
		const gui = ldapFake("ldap://a")
		const form = push("LdapSettingsLayout", { model: gui })
		fakeMainWindow.confirm = data.confirm
		mouseClick(findChild(form, "deleteButton"))
		compare(fakeMainWindow.confirmations, ["Delete LDAP server ?"])
		compare(gui.core.count("remove"), data.removed)
		compare(stack.depth, data.depth)
	}

	// Letters never reach a number field.
	function test_digitsOnly() {
		const form = push("LdapSettingsLayout", { model: ldapFake("ldap://a"), isNew: true })
		const field = findChild(form, "limitField")
		field.contentItem.forceActiveFocus()
		field.contentItem.selectAll()
		keyClick(Qt.Key_4)
		keyClick(Qt.Key_A)
		keyClick(Qt.Key_2)
		compare(field.text, "42")
	}

	// A real directory: saved after the flag turns true, its stored password never shown and kept.
	function test_realDirectory() {
		const gui = createTemporaryObject(realLdapComponent, testCase)
		const form = push("LdapSettingsLayout", { model: gui, isNew: true })
		findChild(form, "serverUrlField").text = "ldap://127.0.0.1:3899"
		findChild(form, "baseObjectField").text = "dc=example,dc=org"
		const password = findChild(form, "passwordField")
		password.contentItem.forceActiveFocus()
		for (const key of [Qt.Key_S, Qt.Key_E, Qt.Key_C])
			keyClick(key)
		tryCompare(gui.core, "serverUrl", "ldap://127.0.0.1:3899", TestProbe.waitLimit(5000))
		tryCompare(gui.core, "baseObject", "dc=example,dc=org", TestProbe.waitLimit(5000))
		tryCompare(gui.core, "password", "sec", TestProbe.waitLimit(5000))
		mouseClick(findChild(form, "saveButton"))
		tryCompare(gui.core, "saved", true, TestProbe.waitLimit(5000))
		compare(fakeMainWindow.toasts, [["Success", "LDAP server has been saved", true]])
		// Saved, the password is the directory's: no property holds it (regression: the mirror held
		// the stored password, for any page to read).
		compare(gui.core.password, "")
		// Opened again: the field starts empty, and an untouched field sends no password (the
		// stored one stays, LdapCoreTest).
		stack.clear(Control.StackView.Immediate)
		const again = push("LdapSettingsLayout", { model: gui })
		compare(findChild(again, "passwordField").text, "")
		mouseClick(findChild(again, "saveButton"))
		wait(100)
		compare(gui.core.password, "")
		gui.core.remove()
	}

	// A real directory saved with a password, then given another server URL in its form: the
	// form says that the password must be typed again, and no longer once one is typed.
	function test_realDirectoryNewServer() {
		const gui = createTemporaryObject(realLdapComponent, testCase)
		gui.core.serverUrl = "ldap://127.0.0.1:3899"
		gui.core.baseObject = "dc=example,dc=org"
		gui.core.password = "sec"
		tryCompare(gui.core, "serverUrl", "ldap://127.0.0.1:3899", TestProbe.waitLimit(5000))
		gui.core.save()
		tryCompare(gui.core, "saved", true, TestProbe.waitLimit(5000))
		const form = push("LdapSettingsLayout", { model: gui })
		const notice = findChild(form, "passwordDroppedNotice")
		verify(!notice.visible)
		findChild(form, "serverUrlField").text = "ldap://127.0.0.1:3900"
		tryCompare(notice, "visible", true, TestProbe.waitLimit(5000))
		compare(notice.text, "The password was kept for another server URL or bind DN: type it again, or the server is saved without one.")
		findChild(form, "passwordField").contentItem.forceActiveFocus()
		keyClick(Qt.Key_N)
		verify(!notice.visible)
		gui.core.remove()
	}

	// The contacts page over the core's own lists: what "Add" makes and the rows it lists.
	function realContactsPage() {
		push("NetworkSettingsLayout", {})
		return push("ContactsSettingsLayout", { titleText: "Contacts" })
	}

	// The form just pushed, once in place.
	function settledForm() {
		tryCompare(stack, "busy", false, TestProbe.waitLimit(5000))
		return stack.currentItem
	}

	// The provider's rows once they are the core's anew (a reload makes new sources), after a form.
	function reloadedRows(provider, before) {
		tryVerify(() => rows(provider).length > 0 && rows(provider)[0].source !== before, TestProbe.waitLimit(5000))
		return rows(provider)
	}

	// Regression: the form edited the directory itself: an address typed and left without Save
	// showed at once in the list, and was searched and kept. Back without saving, the saved
	// address shows again, in the list and in the form opened again.
	function test_realDirectoryLeftWithoutSave() {
		const page = realContactsPage()
		const provider = findChild(page, "ldapProvider")
		mouseClick(findChild(provider, "addButton"))
		let form = settledForm()
		findChild(form, "serverUrlField").text = "ldap://127.0.0.1:3899/"
		findChild(form, "baseObjectField").text = "dc=example,dc=org"
		findChild(form, "bindDnField").text = "cn=reader,dc=example,dc=org"
		tryCompare(form.ldapGui.core, "bindDn", "cn=reader,dc=example,dc=org", TestProbe.waitLimit(5000))
		tryCompare(form.ldapGui.core, "baseObject", "dc=example,dc=org", TestProbe.waitLimit(5000))
		mouseClick(findChild(form, "saveButton"))
		tryCompare(form.ldapGui.core, "saved", true, TestProbe.waitLimit(5000))
		const added = form.ldapGui.core
		mouseClick(findChild(form, "backButton"))
		tryCompare(stack, "busy", false, TestProbe.waitLimit(5000))
		let listed = reloadedRows(provider, added)
		compare(listed.length, 1)
		compare(findChild(listed[0], "sourceTitle").text, "ldap://127.0.0.1:3899/")

		mouseClick(findChild(listed[0], "editButton"))
		form = settledForm()
		findChild(form, "serverUrlField").text = "ldap://127.0.0.1:900/"
		findChild(form, "bindDnField").text = "cn=other"
		// The last field: scrolled into view first.
		form.flickable.contentY = form.flickable.contentHeight - form.flickable.height
		waitForRendering(form, TestProbe.waitLimit(5000))
		mouseClick(findChild(findChild(form, "debugSwitch"), "switch"))
		tryCompare(form.ldapGui.core, "serverUrl", "ldap://127.0.0.1:900/", TestProbe.waitLimit(5000))
		tryCompare(form.ldapGui.core, "bindDn", "cn=other", TestProbe.waitLimit(5000))
		tryCompare(form.ldapGui.core, "debug", true, TestProbe.waitLimit(5000))
		const edited = listed[0].source
		mouseClick(findChild(form, "backButton"))
		tryCompare(stack, "busy", false, TestProbe.waitLimit(5000))
		tryCompare(edited, "serverUrl", "ldap://127.0.0.1:3899/", TestProbe.waitLimit(5000))
		listed = reloadedRows(provider, edited)
		compare(findChild(listed[0], "sourceTitle").text, "ldap://127.0.0.1:3899/")
		mouseClick(findChild(listed[0], "editButton"))
		form = settledForm()
		compare(findChild(form, "serverUrlField").text, "ldap://127.0.0.1:3899/")
		compare(findChild(form, "bindDnField").text, "cn=reader,dc=example,dc=org")
		// The debug switch of a saved server applies at once, the rest of the form waiting for Save.
		verify(findChild(findChild(form, "debugSwitch"), "switch").checked)
		verify(!findChild(form, "passwordDroppedNotice").visible)
		form.ldapGui.core.remove()
	}

	// --- CardDAV form -----------------------------------------------------------------------

	// Regression: a book saved with every field filled showed its user name and realm empty when
	// opened again (its synchronisation failed or not), and what was typed and left without Save
	// stayed with it. It shows what was saved, the password never.
	function test_realAddressBookShowsWhatWasSaved() {
		const page = realContactsPage()
		const provider = findChild(page, "carddavProvider")
		tryVerify(() => findChild(provider, "addButton").visible, TestProbe.waitLimit(5000))
		mouseClick(findChild(provider, "addButton"))
		let form = settledForm()
		const typed = { displayName: "Office", uri: "https://127.0.0.1:9/dav/", username: "ann",
			password: "Book-Pw1", realm: "Office realm" }
		for (const name in typed)
			findChild(form, name + "Field").text = typed[name]
		for (const name in typed)
			tryCompare(form.carddavGui.core, name, typed[name], TestProbe.waitLimit(5000))
		bookSaved.clear()
		bookSaved.target = form.carddavGui.core
		mouseClick(findChild(form, "saveButton"))
		// The server is not there: the synchronisation fails.
		tryCompare(bookSaved, "count", 1, TestProbe.waitLimit(20000))
		verify(!bookSaved.signalArguments[0][0])
		const added = form.carddavGui.core
		mouseClick(findChild(form, "backButton"))
		tryCompare(stack, "busy", false, TestProbe.waitLimit(5000))
		let listed = reloadedRows(provider, added)
		mouseClick(findChild(listed[0], "editButton"))
		form = settledForm()
		const shown = name => findChild(form, name + "Field").text
		compare([shown("displayName"), shown("uri"), shown("username"), shown("password"), shown("realm")],
				["Office", "https://127.0.0.1:9/dav/", "ann", "", "Office realm"])

		findChild(form, "usernameField").text = "bob"
		findChild(form, "uriField").text = "https://127.0.0.1:10/dav/"
		tryCompare(form.carddavGui.core, "username", "bob", TestProbe.waitLimit(5000))
		const edited = listed[0].source
		mouseClick(findChild(form, "backButton"))
		tryCompare(stack, "busy", false, TestProbe.waitLimit(5000))
		tryCompare(edited, "username", "ann", TestProbe.waitLimit(5000))
		listed = reloadedRows(provider, edited)
		mouseClick(findChild(listed[0], "editButton"))
		form = settledForm()
		compare([shown("uri"), shown("username"), shown("realm")], ["https://127.0.0.1:9/dav/", "ann", "Office realm"])
		verify(!findChild(form, "passwordDroppedNotice").visible)
		form.carddavGui.core.remove()
	}


	// A real address book saved once, then given another server URL: the form says that the
	// password must be typed again, and no longer once one is typed.
	function test_realAddressBookNewAddress() {
		const gui = createTemporaryObject(realCarddavComponent, testCase)
		gui.core.displayName = "Office"
		gui.core.uri = "https://127.0.0.1:9/dav/"
		bookSaved.clear()
		bookSaved.target = gui.core
		gui.core.save()
		tryCompare(bookSaved, "count", 1, TestProbe.waitLimit(20000))
		const form = push("CarddavSettingsLayout", { model: gui })
		const notice = findChild(form, "passwordDroppedNotice")
		verify(!notice.visible)
		findChild(form, "uriField").text = "https://127.0.0.1:10/dav/"
		tryCompare(notice, "visible", true, TestProbe.waitLimit(5000))
		compare(notice.text, "A password kept for this address book is not used for another server URL or user name: type it again, or the address book is saved without one.")
		findChild(form, "passwordField").text = "new"
		tryCompare(notice, "visible", false, TestProbe.waitLimit(5000))
		gui.core.remove()
	}

	function test_carddavSync_data() {
		return [
			{ tag: "synchronised", success: true, message: "", toast: ["Success", "The CardDAV address book is synchronized.", true] },
			{ tag: "failed", success: false, message: "401", toast: ["Error", "Synchronization error : 401", false] }
		]
	}

	function test_carddavSync(data) {
		const book = createTemporaryObject(carddavComponent, testCase)
		book.core.displayName = "Office"
		book.core.uri = "dav.example.org"
		const form = push("CarddavSettingsLayout", { model: book })
		const save = findChild(form, "saveButton")
		mouseClick(save)
		compare(book.core.count("save"), 1)
		compare(fakeMainWindow.toasts, [])
		book.core.syncStarted()
		verify(!save.enabled)
		verify(form.syncing)
		mouseClick(save)
		compare(book.core.count("save"), 1)
		book.core.saved(data.success, data.message)
		verify(save.enabled)
		verify(!form.syncing)
		compare(fakeMainWindow.toasts, [data.toast])
	}

	function test_carddavInvalid() {
		const book = createTemporaryObject(carddavComponent, testCase)
		const form = push("CarddavSettingsLayout", { model: book, isNew: true })
		verify(!findChild(form, "deleteButton").visible)
		mouseClick(findChild(form, "saveButton"))
		compare(fakeMainWindow.toasts, [["Error", "Check that all information has been entered.", false]])
		compare(book.core.count("save"), 0)
	}

	// --- About ------------------------------------------------------------------------------

	function test_about() {
		const page = push("Tovik7AboutSettingsLayout", { titleText: "About Orvelle" })
		compare(findChild(page, "tovik7AboutVersion").text, "Version " + Qt.application.version + " · Linux")
		verify(!findChild(page, "saveButton").visible)
		const cards = findChild(page, "tovik7AboutCards")
		stack.width = 600
		tryCompare(cards, "columns", 1, TestProbe.waitLimit(5000))
		stack.width = 1200
		tryCompare(cards, "columns", 2, TestProbe.waitLimit(5000))
		for (const name of ["tovik7AboutWebLink", "tovik7AboutSupportLink", "tovik7AboutLicenceLink"])
			mouseClick(findChild(page, name))
		compare(TestProbe.openedUrls(), [page.webUrl, page.supportUrl, page.licenceUrl])
	}
}
