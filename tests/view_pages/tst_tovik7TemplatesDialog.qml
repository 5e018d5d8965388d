import QtQuick
import QtTest
import OrvelleTest
import Kestrova

// The templates dialog over the recording service: opening, the delayed search, the markers that
// keep a late answer out of another conversation, permissions, and saving and deleting with the
// template's revision.
TestCase {
	id: testCase
	name: "Tovik7TemplatesDialog"
	when: windowShown
	visible: true
	width: 900
	height: 760

	readonly property var library: [
		{ id: 7, title: "Greeting", preview: "Hello <b>there</b>" },
		{ id: "8", title: "", preview: "No title" }
	]

	Component {
		id: dialogComponent
		Tovik7TemplatesDialog {}
	}

	function init() {
		Tovik7.reset()
		Tovik7.lineIdentity = "sip:me@example.com"
		Tovik7.currentUserId = "me"
		Tovik7.messageTemplates = library
		Tovik7.templatesCanCreate = true
		Tovik7.templatesCanUpdate = true
		Tovik7.templatesCanDelete = true
	}
	function cleanup() {
		Tovik7.reset()
	}
	function make(properties) {
		const dialog = createTemporaryObject(dialogComponent, testCase, Object.assign({ contextKey: "chat:1" }, properties || {}))
		dialog.openLibrary()
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000))
		waitForRendering(dialog.contentItem, TestProbe.waitLimit(5000))
		return dialog
	}
	function child(dialog, name) {
		return findChild(dialog.contentItem, name)
	}
	function rowButton(dialog, row, name) {
		return findChild(child(dialog, "tovik7TemplateRow-" + row), name)
	}
	function chosenTexts(dialog) {
		const texts = []
		dialog.chosen.connect(content => texts.push(content))
		return texts
	}
	// The dialog in the form of template 7, loaded with the given revision.
	function editing(dialog, revision) {
		mouseClick(rowButton(dialog, 0, "tovik7TemplateEdit"))
		compare(Tovik7.last("loadTemplate"), ["7"])
		Tovik7.templateLoaded({ id: 7, revision: revision, title: "Greeting", content: "Hello there" })
		compare(dialog.mode, "edit")
		compare([dialog.editId, dialog.editRevision], ["7", revision])
	}

	// The library's buttons are drawn like the pages' own: the accent fill for the main actions,
	// white for Edit; never the plain grey of an unstyled button.
	function test_buttonLook_data() {
		return [
			{ tag: "create", row: -1, name: "tovik7TemplateCreate", fill: "#4053C8" },
			{ tag: "use", row: 0, name: "tovik7TemplateUse", fill: "#4053C8" },
			{ tag: "edit", row: 0, name: "tovik7TemplateEdit", fill: "white" }
		]
	}
	function test_buttonLook(data) {
		const dialog = make()
		const button = data.row < 0 ? child(dialog, data.name) : rowButton(dialog, data.row, data.name)
		verify(button.enabled)
		mouseMove(dialog.contentItem, 1, 1)
		waitForRendering(dialog.contentItem, TestProbe.waitLimit(5000))
		// The window's picture: the dialog lies on its overlay.
		const point = button.mapToItem(testCase, 6, button.height / 2)
		const pixel = grabImage(testCase).pixel(Math.round(point.x), Math.round(point.y))
		verify(Qt.colorEqual(pixel, data.fill), String(pixel))
	}

	// Each opening shows the library without search and reloads it; a hidden page opens nothing.
	function test_openLibrary() {
		const hidden = createTemporaryObject(dialogComponent, testCase, { contextActive: false })
		hidden.openLibrary()
		verify(!hidden.visible)
		compare(Tovik7.count("refreshTemplates"), 0)

		const dialog = make()
		compare(Tovik7.last("refreshTemplates"), [""])
		editing(dialog, "3")
		child(dialog, "tovik7TemplateSearch").text = "gre"
		dialog.close()
		tryVerify(() => !dialog.visible, TestProbe.waitLimit(5000))
		dialog.openLibrary()
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000))
		compare([dialog.mode, dialog.editId, dialog.editRevision, child(dialog, "tovik7TemplateSearch").text], ["list", "", "", ""])
		compare(Tovik7.count("refreshTemplates"), 2)
		compare(child(dialog, "tovik7TemplateTitle-0").text, "Greeting")
		compare(child(dialog, "tovik7TemplateTitle-1").text, "Untitled")
		compare(child(dialog, "tovik7TemplatePreview-0").textFormat, Text.PlainText)
	}

	// Keystrokes closer than the pause give one reload with all of them; Enter gives one at once.
	function test_search() {
		const dialog = make()
		Tovik7.clear()
		const search = child(dialog, "tovik7TemplateSearch")
		// The pause is 250 ms; stretched to 1000 ms here so that keys 400 ms apart stay within it even on
		// a loaded machine, each one restarting it.
		const delay = findChild(dialog, "tovik7TemplateSearchDelay")
		compare(delay.interval, 250)
		delay.interval = 1000
		search.forceActiveFocus()
		keyClick(Qt.Key_A)
		wait(400)
		keyClick(Qt.Key_B)
		wait(400)
		keyClick(Qt.Key_C)
		compare(Tovik7.count("refreshTemplates"), 0)
		tryCompare(Tovik7, "requests", [{ name: "refreshTemplates", args: ["abc"] }], TestProbe.waitLimit(5000))
		keyClick(Qt.Key_D)
		keyClick(Qt.Key_Return)
		compare(Tovik7.count("refreshTemplates"), 2)
		compare(Tovik7.last("refreshTemplates"), ["abcd"])
		verify(!findChild(dialog, "tovik7TemplateSearchDelay").running, "no second reload is waiting")
	}

	// "Use": the record is fetched, its content handed on, the dialog closes; a template without
	// content is handed on too, as the empty text (once it was dropped and nothing was inserted).
	function test_use_data() {
		return [
			{ tag: "content", record: { content: "Thanks!" }, chosen: "Thanks!" },
			{ tag: "empty content", record: { content: "" }, chosen: "" },
			{ tag: "no content", record: {}, chosen: "" }
		]
	}
	function test_use(data) {
		const dialog = make()
		const texts = chosenTexts(dialog)
		mouseClick(rowButton(dialog, 1, "tovik7TemplateUse"))
		compare(Tovik7.last("loadTemplate"), ["8"])
		Tovik7.templateBusy = true
		compare([rowButton(dialog, 0, "tovik7TemplateUse").text, rowButton(dialog, 1, "tovik7TemplateUse").text], ["Loading…", "Loading…"])
		verify(!rowButton(dialog, 0, "tovik7TemplateEdit").enabled)
		Tovik7.templateBusy = false
		Tovik7.templateLoaded(Object.assign({ id: "8", revision: "1", title: "" }, data.record))
		compare(texts, [data.chosen])
		tryVerify(() => !dialog.visible, TestProbe.waitLimit(5000))
	}

	// A template fetched before the context changed, or fetched for someone else, goes nowhere.
	function test_lateAnswer_data() {
		return [
			{ tag: "another conversation", change: dialog => dialog.contextKey = "chat:2", closes: true },
			{ tag: "another line", change: () => Tovik7.lineIdentity = "sip:other@example.com", closes: true },
			{ tag: "another user", change: () => Tovik7.currentUserId = "you", closes: true },
			{ tag: "page hidden", change: dialog => dialog.contextActive = false, closes: true },
			{ tag: "another id", change: () => {}, id: 9, closes: false }
		]
	}
	function test_lateAnswer(data) {
		const dialog = make()
		const texts = chosenTexts(dialog)
		mouseClick(rowButton(dialog, 0, "tovik7TemplateUse"))
		data.change(dialog)
		if (data.closes) {
			tryVerify(() => !dialog.visible, TestProbe.waitLimit(5000))
			compare([dialog.pendingId, dialog.pendingAction], ["", ""])
		}
		Tovik7.templateLoaded({ id: data.id || 7, revision: "1", title: "Greeting", content: "Hello there" })
		compare(texts, [])
		compare(dialog.visible, !data.closes)
		compare(dialog.mode, "list")
	}

	function test_permissions_data() {
		return [
			{ tag: "all", create: true, update: true, remove: true, busy: false },
			{ tag: "none", create: false, update: false, remove: false, busy: false },
			{ tag: "update only", create: false, update: true, remove: false, busy: false },
			{ tag: "busy", create: true, update: true, remove: true, busy: true }
		]
	}
	function test_permissions(data) {
		Tovik7.templatesCanCreate = data.create
		Tovik7.templatesCanUpdate = data.update
		Tovik7.templatesCanDelete = data.remove
		const dialog = make()
		Tovik7.templateBusy = data.busy
		compare(child(dialog, "tovik7TemplateCreate").enabled, data.create && !data.busy)
		compare(rowButton(dialog, 0, "tovik7TemplateEdit").visible, data.update)
		compare(rowButton(dialog, 0, "tovik7TemplateUse").enabled, !data.busy)
		compare(rowButton(dialog, 0, "tovik7TemplateUse").text, "Use")
		dialog.requestEdit(7)
		compare(Tovik7.count("loadTemplate"), data.busy ? 0 : 1)
		Tovik7.templateBusy = false
		if (data.busy)
			return
		Tovik7.templateLoaded({ id: 7, revision: "2", title: "Greeting", content: "Hello there" })
		compare(child(dialog, "tovik7TemplateDelete").visible, data.remove)
		// A new template has nothing to delete.
		dialog.beginCreate()
		verify(!child(dialog, "tovik7TemplateDelete").visible)
	}

	// Saving carries the revision and the texts as typed; the answer returns to the list.
	function test_save() {
		const dialog = make()
		editing(dialog, "3")
		compare([child(dialog, "tovik7TemplateTitle").text, child(dialog, "tovik7TemplateContent").text], ["Greeting", "Hello there"])
		compare(child(dialog, "tovik7TemplatesTitle").text, "Edit template")
		const save = child(dialog, "tovik7TemplateSave")
		child(dialog, "tovik7TemplateContent").text = "   "
		verify(!save.enabled, "blanks only")
		child(dialog, "tovik7TemplateContent").text = " Hi again "
		mouseClick(save)
		compare(Tovik7.last("saveTemplate"), ["7", "3", "Greeting", " Hi again "])
		Tovik7.templateBusy = true
		compare(save.text, "Saving…")
		Tovik7.templateBusy = false
		Tovik7.templateSaved({ id: 7 })
		compare([dialog.mode, dialog.editId, dialog.editRevision, dialog.pendingMutation], ["list", "", "", ""])
	}

	// Delete sends the revision after the confirmation; a record without one is refused on the
	// form's line and nothing starts.
	function test_delete_data() {
		return [
			{ tag: "with a revision", revision: "3" },
			{ tag: "without a revision", revision: "" }
		]
	}
	function test_delete(data) {
		const dialog = make()
		editing(dialog, data.revision)
		mouseClick(child(dialog, "tovik7TemplateDelete"))
		const confirm = findChild(dialog, "tovik7TemplateDeleteConfirm")
		if (data.revision === "") {
			compare(child(dialog, "tovik7TemplateFormError").text, "Refresh this template before deleting it.")
			verify(child(dialog, "tovik7TemplateFormError").visible)
			verify(!confirm.visible)
			dialog.confirmDelete()
			compare(Tovik7.count("deleteTemplate"), 0)
			compare(dialog.mode, "edit")
			return
		}
		tryVerify(() => confirm.opened, TestProbe.waitLimit(5000))
		compare(Tovik7.count("deleteTemplate"), 0)
		confirm.accept()
		compare(Tovik7.last("deleteTemplate"), ["7", "3"])
		Tovik7.templateDeleted("8")
		compare(dialog.mode, "edit", "another template's answer")
		Tovik7.templateDeleted(7)
		compare([dialog.mode, dialog.editId], ["list", ""])
	}

	// Back during a save: the later answer is ignored by the dialog.
	function test_backIgnoresLateSave() {
		const dialog = make()
		editing(dialog, "3")
		mouseClick(child(dialog, "tovik7TemplateSave"))
		Tovik7.templateBusy = true
		verify(child(dialog, "tovik7TemplateBack").enabled)
		mouseClick(child(dialog, "tovik7TemplateBack"))
		compare([dialog.mode, dialog.pendingMutation], ["list", ""])
		Tovik7.templateBusy = false
		dialog.beginCreate()
		Tovik7.templateSaved({ id: 7 })
		compare(dialog.mode, "edit")
	}

	// The error line, the empty line and "Load more".
	function test_listStates() {
		Tovik7.messageTemplates = []
		const dialog = make()
		compare(child(dialog, "tovik7TemplateEmpty").text, "No templates yet. Create one to reuse in any conversation.")
		verify(!child(dialog, "tovik7TemplateMore").visible)
		Tovik7.templateHasMore = true
		Tovik7.templatesLoading = true
		compare(child(dialog, "tovik7TemplateMore").text, "Loading…")
		verify(!child(dialog, "tovik7TemplateMore").enabled)
		verify(!child(dialog, "tovik7TemplateEmpty").visible)
		Tovik7.templatesLoading = false
		mouseClick(child(dialog, "tovik7TemplateMore"))
		compare(Tovik7.count("moreTemplates"), 1)
		Tovik7.templateError = "Too many template requests. Wait a moment and try again."
		verify(child(dialog, "tovik7TemplateListError").visible)
		verify(!child(dialog, "tovik7TemplateEmpty").visible)
	}

	// Escape closes; a press outside does not.
	function test_closing() {
		const dialog = make()
		mouseClick(testCase, 4, 4)
		verify(dialog.visible)
		keyClick(Qt.Key_Escape)
		tryVerify(() => !dialog.visible, TestProbe.waitLimit(5000))
	}
}
