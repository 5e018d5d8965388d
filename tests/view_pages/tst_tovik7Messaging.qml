import QtQuick
import QtTest
import OrvelleTest
import "qrc:/qt/qml/Kestrova/view/Page/Main/Tovik7/Tovik7Messaging.js" as Messaging

// The messaging page's rules: draft keys, when a confirmation clears a draft, forward limits,
// numbers for display and the directory filter.
TestCase {
	name: "Tovik7Messaging"

	// The table of forms the service's rule is tested against too (Tovik7SmsPartyTest).
	readonly property var partyForms: TestProbe.readJson(Qt.resolvedUrl("../service/fixtures/sms-party-forms.json"))

	function test_draftKey_data() {
		return [
			{ tag: "room", sms: false, target: 42, key: "chat:42" },
			{ tag: "room id kept as given", sms: false, target: " 7", key: "chat: 7" },
			{ tag: "nothing open", sms: false, target: "", key: "" },
			{ tag: "sms, nothing open", sms: true, target: undefined, key: "" },
			{ tag: "sms, service form", sms: true, target: "15550102000", key: "sms:15550102000" },
			{ tag: "sms, typed form", sms: true, target: "+1 (555) 010-2000", key: "sms:15550102000" },
			{ tag: "sms, ten digits", sms: true, target: "555 010 2000", key: "sms:15550102000" },
			{ tag: "sms, short code", sms: true, target: "555", key: "sms:555" },
			// Guards a draft of "+47 22 12 34 56" kept under the key of 1 472 212 3456.
			{ tag: "sms, ten digits abroad", sms: true, target: "+47 22 12 34 56", key: "sms:+4722123456" },
			{ tag: "sms, ten digits abroad, service form", sms: true, target: "+4722123456", key: "sms:+4722123456" },
			{ tag: "sms, ten digits at home", sms: true, target: "472 212 3456", key: "sms:14722123456" },
			// Two sender names shared the key "sms:" and one draft.
			{ tag: "sms, sender name", sms: true, target: "AMAZON", key: "sms:AMAZON" },
			{ tag: "sms, another sender name", sms: true, target: "BANK2FA", key: "sms:BANK2FA" },
			// Two parties the service sends in forms the typing rule refuses shared the key "sms:".
			{ tag: "sms, the service's number with an international prefix", sms: true, target: "004722123456", key: "sms:004722123456" },
			{ tag: "sms, the service's number with a trunk prefix", sms: true, target: "+44 (0)20 7946 0958", key: "sms:+44 (0)20 7946 0958" },
			{ tag: "sms, a name with joiners", sms: true, target: "\uD83D\uDC68\u200D\uD83D\uDC69 Family", key: "sms:\uD83D\uDC68\u200D\uD83D\uDC69 Family" }
		]
	}
	function test_draftKey(data) {
		compare(Messaging.draftKey(data.sms, data.target), data.key)
	}

	function test_clearsDraft_data() {
		const pending = { text: "Hi ", sentText: "Hi", files: ["file:///a", "file:///b"] }
		return [
			{ tag: "all hold", draft: { text: "Hi ", files: ["file:///a", "file:///b"] }, pending: pending, sent: "Hi", clears: true },
			{ tag: "sent text differs", draft: { text: "Hi ", files: ["file:///a", "file:///b"] }, pending: pending, sent: "Hi there", clears: false },
			{ tag: "draft text edited", draft: { text: "Hi!", files: ["file:///a", "file:///b"] }, pending: pending, sent: "Hi", clears: false },
			{ tag: "files reordered", draft: { text: "Hi ", files: ["file:///b", "file:///a"] }, pending: pending, sent: "Hi", clears: false },
			{ tag: "file removed", draft: { text: "Hi ", files: ["file:///a"] }, pending: pending, sent: "Hi", clears: false },
			{ tag: "no record", draft: { text: "Hi ", files: [] }, pending: null, sent: "Hi", clears: false },
			{ tag: "no draft", draft: null, pending: pending, sent: "Hi", clears: false },
			{ tag: "missing files on both", draft: { text: "" }, pending: { text: "", sentText: "" }, sent: "", clears: true }
		]
	}
	function test_clearsDraft(data) {
		compare(Messaging.clearsDraft(data.draft, data.pending, data.sent), data.clears)
	}

	function test_forward_data() {
		return [
			{ tag: "five, empty draft", collected: 5, inDraft: 0, refusal: "" },
			{ tag: "six", collected: 6, inDraft: 0, refusal: "tooMany" },
			{ tag: "six beats a full draft", collected: 6, inDraft: 5, refusal: "tooMany" },
			{ tag: "three into three", collected: 3, inDraft: 3, refusal: "draftFull" },
			{ tag: "two into three", collected: 2, inDraft: 3, refusal: "" },
			{ tag: "none into five", collected: 0, inDraft: 5, refusal: "" }
		]
	}
	function test_forward(data) {
		compare(Messaging.forwardRefusal(data.collected, data.inDraft), data.refusal)
	}

	// Original addresses first, then the cut ones; texts read as the service's links read them.
	function test_forwardedAttachments() {
		const links = files => (Array.isArray(files) ? files : files === "" ? [] : files.split(",")).map(url =>
			url.indexOf("cut") >= 0 ? { url: url, originalUrl: "" } : { url: url + "-short", originalUrl: url })
		const messages = [{ files: ["https://a/1", "https://a/cut"] }, { msg: "no files" }, { files: "https://b/2" }, null]
		compare(Messaging.forwardedAttachments(messages, links), ["https://a/1", "https://a/cut", "https://b/2"])
		compare(Messaging.forwardText("", [{ msg: "One" }, { msg: 2 }]), "Forwarded message:\nOne\n\n2")
		compare(Messaging.forwardText("Draft", [{ msg: "One" }]), "Draft\n\nForwarded message:\nOne")
	}

	function test_displayNumber_data() {
		return [
			{ tag: "ten digits", value: "5550102000", shown: "(555) 010-2000" },
			{ tag: "eleven with 1", value: "15550102000", shown: "(555) 010-2000" },
			// A number given with "+" shows it and its own digits: guards "+47 22 12 34 56" shown as
			// (472) 212-3456 and "+1 (555) 010-2000" without its "+1".
			{ tag: "punctuated eleven with plus", value: "+1 (555) 010-2000", shown: "+1 (555) 010-2000" },
			{ tag: "eleven with plus", value: "+15550102000", shown: "+1 (555) 010-2000" },
			{ tag: "ten abroad", value: "+4722123456", shown: "+4722123456" },
			{ tag: "ten abroad, plus in brackets", value: "(+47) 22 12 34 56", shown: "(+47) 22 12 34 56" },
			{ tag: "a number value", value: 5550102000, shown: "(555) 010-2000" },
			{ tag: "eleven without 1", value: "25550102000", shown: "25550102000" },
			{ tag: "twelve", value: "+44 20 7946 00001", shown: "+44 20 7946 00001" },
			{ tag: "short code", value: "555", shown: "555" },
			// A sender name, or a text that is no number, shows as given, never as the number its
			// digits would make.
			{ tag: "sender name of ten digits", value: "A5550198765", shown: "A5550198765" },
			{ tag: "refused number", value: "555-010\uFF032000", shown: "555-010\uFF032000" },
			{ tag: "full-width digits", value: "\uFF15\uFF15\uFF15\uFF10\uFF11\uFF10\uFF12\uFF10\uFF10\uFF10", shown: "(555) 010-2000" },
			{ tag: "empty", value: "", shown: "" },
			{ tag: "absent", value: undefined, shown: "" }
		]
	}
	function test_displayNumber(data) {
		compare(Messaging.displayNumber(data.value), data.shown)
	}

	// The page names the party the service names, refuses what it refuses and shows a party as
	// its notification does; a number the service sends in a form the typing rule refuses is
	// the service's own party.
	function test_partyForms_data() {
		return partyForms.forms.map(row => ({ tag: row.why, form: row.form, party: row.party, opens: row.opens, shown: row.shown,
											  service: row.service !== undefined ? row.service : row.party }))
	}
	function test_partyForms(data) {
		compare(Messaging.phone(data.form), data.party)
		compare(Messaging.phone(data.party), data.party)
		compare(Messaging.validPhone(data.form), data.opens)
		compare(Messaging.party(data.form), data.service)
		compare(Messaging.party(data.service), data.service)
		if (data.party !== "")
			compare(Messaging.displayNumber(data.party), data.shown)
		else if (data.service !== "")
			compare(Messaging.displayNumber(data.service), data.service)
	}

	// The page's digits, separators and pluses are the service's, and each run of ten digits,
	// outside the basic plane too, reads as 0 to 9.
	function test_partyTables() {
		const points = list => list.map(point => parseInt(point.slice(2), 16))
		compare(Messaging.DigitZeros, points(partyForms.digitZeros))
		compare(Messaging.Blanks.concat(Messaging.Marks).sort((a, b) => a - b), points(partyForms.separators))
		compare(Messaging.Breaks, points(partyForms.around))
		compare(Messaging.Joiners, points(partyForms.joiners))
		compare(Messaging.Pluses, points(partyForms.pluses))
		// The characters a name cannot show are the service's, a lone surrogate among them.
		compare(Messaging.Unshown, partyForms.unshown.map(range => points(range.split("-"))))
		for (const range of Messaging.Unshown) {
			for (const point of range) {
				const character = point >= 0xD800 && point <= 0xDFFF ? String.fromCharCode(point) : String.fromCodePoint(point)
				compare(Messaging.phone("AMA" + character + "ZON"), "", "U+" + point.toString(16))
			}
		}
		for (const zero of Messaging.DigitZeros) {
			let form = ""
			for (let digit = 0; digit < 10; ++digit)
				form += String.fromCodePoint(zero + digit)
			compare(Messaging.phone(form), "10123456789", "digits from " + zero.toString(16))
		}
	}

	// The new-text dialog counts the digits as typed, of any script.
	function test_digitCount_data() {
		return [
			{ tag: "punctuated", value: "+1 (555) 010-2000", digits: 11 },
			{ tag: "two", value: "55", digits: 2 },
			{ tag: "letters", value: "call me", digits: 0 },
			{ tag: "full-width digits", value: "555-\uFF10\uFF11\uFF10\uFF10", digits: 7 },
			{ tag: "mathematical digits", value: "555 \uD835\uDFD3\uD835\uDFD4", digits: 5 },
			{ tag: "superscript digit", value: "555\u2070", digits: 3 },
			{ tag: "an extension", value: "555-0100 ext. 12", digits: 9 }
		]
	}
	function test_digitCount(data) {
		compare(Messaging.digitCount(data.value), data.digits)
	}

	function test_filter_data() {
		const rooms = [{ id: 1, name: "Design Review" }, { id: 2, name: "Sales" }]
		const parties = [{ phone: "5550102000" }, { phone: "+1 (555) 010-3000" }]
		return [
			{ tag: "empty", list: rooms, sms: false, filter: "", keys: ["1", "2"] },
			{ tag: "case", list: rooms, sms: false, filter: "REVIEW", keys: ["1"] },
			{ tag: "not trimmed", list: rooms, sms: false, filter: "sales ", keys: [] },
			{ tag: "inner blank", list: rooms, sms: false, filter: "n r", keys: ["1"] },
			{ tag: "stored phone", list: parties, sms: true, filter: "(555", keys: ["+1 (555) 010-3000"] },
			{ tag: "digits", list: parties, sms: true, filter: "555", keys: ["5550102000", "+1 (555) 010-3000"] }
		]
	}
	function test_filter(data) {
		compare(Messaging.filteredKeys(data.list, data.sms, data.filter, room => room.name), data.keys)
	}

	function test_isOpen_data() {
		return [
			{ tag: "room", entry: { id: 4 }, sms: false, target: "4", open: true },
			{ tag: "room, nothing open", entry: { id: "" }, sms: false, target: "", open: false },
			{ tag: "party in another form", entry: { phone: "+1 (555) 010-2000" }, sms: true, target: "15550102000", open: true },
			{ tag: "party, other number", entry: { phone: "5550102001" }, sms: true, target: "15550102000", open: false },
			{ tag: "party abroad", entry: { phone: "+49 30 123456" }, sms: true, target: "+4930123456", open: true },
			{ tag: "party abroad, not the one at home", entry: { phone: "+49 30 123456" }, sms: true, target: "14930123456", open: false },
			{ tag: "party under a sender name", entry: { phone: "AMAZON" }, sms: true, target: "AMAZON", open: true },
			{ tag: "party under another sender name", entry: { phone: "BANK2FA" }, sms: true, target: "AMAZON", open: false },
			// Regression: a number the service sends in a form the typing rule refuses was no party,
			// and its row was never the open one.
			{ tag: "party in the service's own form", entry: { phone: "004722123456" }, sms: true, target: "004722123456", open: true },
			{ tag: "party in the service's own form, not the + one", entry: { phone: "004722123456" }, sms: true, target: "+4722123456", open: false }
		]
	}
	function test_isOpen(data) {
		compare(Messaging.isOpen(data.entry, data.sms, data.target), data.open)
	}

	function test_unreadText_data() {
		return [
			{ tag: "150", unread: 150, text: "99+" },
			{ tag: "100", unread: 100, text: "99+" },
			{ tag: "99", unread: 99, text: "99" },
			{ tag: "as text", unread: "7", text: "7" },
			{ tag: "0", unread: 0, text: "" },
			{ tag: "negative", unread: -3, text: "" },
			{ tag: "x", unread: "x", text: "" },
			{ tag: "absent", unread: undefined, text: "" }
		]
	}
	function test_unreadText(data) {
		compare(Messaging.unreadText(data.unread), data.text)
	}

	function test_unreadOf_data() {
		return [
			{ tag: "unread", entry: { unread: 4 }, count: 4 },
			{ tag: "unreadCount first", entry: { unreadCount: 7, unread: 4 }, count: 7 },
			{ tag: "unreadCount zero", entry: { unreadCount: 0, unread: 4 }, count: 0 },
			{ tag: "neither", entry: {}, count: undefined },
			{ tag: "no entry", entry: null, count: 0 }
		]
	}
	function test_unreadOf(data) {
		compare(Messaging.unreadOf(data.entry), data.count)
	}
}
