.pragma library
.import "Tovik7ChatTools.js" as Chat

// The messaging page's rules over its drafts and its directory: draft keys, when a confirmed
// send clears a draft, the limits of a forward, phone numbers for display and the directory
// filter. Pure functions of their arguments.

const AttachmentLimit = 5;

function text(value) {
	return value === undefined || value === null ? "" : String(value);
}

// The first code points of the blocks of ten decimal digits a keyboard may type (Arabic-Indic,
// Devanagari and the other Indic scripts, Thai, Lao, Tibetan, Myanmar, Khmer, Mongolian,
// full-width), as the service reads them.
const DigitBlocks = [0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6, 0x0C66, 0x0CE6,
					 0x0D66, 0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x17E0, 0x1810, 0xFF10];

// The text with each digit of those scripts written as its ASCII digit, and a full-width plus as
// "+": dropped, they would leave the digits of another party.
function asciiDigits(value) {
	return Array.prototype.map.call(text(value), c => {
		const code = c.charCodeAt(0);
		if (code === 0xFF0B)
			return "+";
		const block = DigitBlocks.find(first => code >= first && code < first + 10);
		return block === undefined ? c : String(code - block);
	}).join("");
}

// Whether the number carries its country code: a "+" before its first digit ("+47 …",
// "(+47) …", "tel:+47…").
function countryCode(value) {
	const written = asciiDigits(value);
	const first = written.search(/[0-9]/);
	return written.slice(0, first < 0 ? written.length : first).indexOf("+") >= 0;
}

// A phone number in the service's one form: digits only, a ten-digit number with a leading "1",
// or with its "+" when it carries its own country code.
function phone(value) {
	const digits = asciiDigits(value).replace(/[^0-9]/g, "");
	if (digits.length !== 10)
		return digits;
	return (countryCode(value) ? "+" : "1") + digits;
}

// Whether the number is a number and nothing else: a letter or an extension's mark makes its
// digits another party's ("+1 800 FLOWERS" is not 1800). A "tel:" before it names no other party.
function numberAlone(value) {
	const number = text(value).replace(/^\s*tel:/i, "");
	return !/[#*,;]/.test(number) && Array.prototype.every.call(number, c => c.toLowerCase() === c.toUpperCase());
}

// Whether the service accepts the number for a text conversation.
function validPhone(value) {
	const digits = phone(value).replace("+", "");
	return numberAlone(value) && digits.length >= 3 && digits.length <= 15;
}

// The new-text dialog's rule: the digits as typed, before the service adds its leading "1".
function digitCount(value) {
	return asciiDigits(value).replace(/[^0-9]/g, "").length;
}

// The key of a conversation's draft; empty when no conversation is open. A number is keyed in the
// service's form, so that a typed number and the conversation it opens share one draft.
function draftKey(sms, target) {
	const value = text(target);
	if (value === "")
		return "";
	return sms ? "sms:" + phone(value) : "chat:" + value;
}

// A confirmed send clears the draft only while it still holds what was sent: the same text and
// the same attached files, in order.
function clearsDraft(draft, pending, sentText) {
	if (!draft || !pending)
		return false;
	return text(pending.sentText) === text(sentText) && text(draft.text) === text(pending.text)
		&& JSON.stringify(draft.files || []) === JSON.stringify(pending.files || []);
}

// The remote addresses of the messages' attachments, in order. `links` turns a message's files
// into attachment descriptions (the service's attachmentLinks).
function forwardedAttachments(messages, links) {
	const urls = [];
	for (const message of messages || []) {
		const files = message && message.files !== undefined && message.files !== null ? message.files : "";
		for (const description of links(files) || []) {
			const original = text(description.originalUrl);
			urls.push(original !== "" ? original : text(description.url));
		}
	}
	return urls;
}

// Why a forward is refused ("tooMany", "draftFull"), or empty when it fits.
function forwardRefusal(collected, inDraft) {
	if (collected > AttachmentLimit)
		return "tooMany";
	if (collected + inDraft > AttachmentLimit)
		return "draftFull";
	return "";
}

// The composer's text with the forward appended: a blank line only after existing text.
function forwardText(existing, messages) {
	const current = text(existing);
	return current + (current !== "" ? "\n\n" : "") + Chat.forward(messages);
}

// "(555) 010-2000" for ten digits, or eleven that begin with 1; a number with its country code
// keeps its "+" and its own digits ("+1 (555) 010-2000", "+47 22 12 34 56" as given); anything
// else as given.
function displayNumber(value) {
	let digits = text(value).replace(/[^0-9]/g, "");
	const plus = countryCode(value);
	if (digits.length === 11 && digits[0] === "1")
		digits = digits.slice(1);
	else if (plus)
		return text(value);
	if (digits.length !== 10)
		return text(value);
	return (plus ? "+1 " : "") + "(" + digits.slice(0, 3) + ") " + digits.slice(3, 6) + "-" + digits.slice(6);
}

// The directory filter: lower-cased, never trimmed, found anywhere in the text.
function matches(value, filter) {
	return text(value).toLowerCase().indexOf(text(filter).toLowerCase()) >= 0;
}

// The key of a directory entry: a party's number as stored, or a room's id, as text.
function conversationKey(entry, sms) {
	return text(entry ? (sms ? entry.phone : entry.id) : "");
}

// The keys of the entries the filter shows. `title` gives a room's label; a party is matched on
// its stored number.
function filteredKeys(list, sms, filter, title) {
	const keys = [];
	for (const entry of list || []) {
		if (matches(sms ? conversationKey(entry, true) : title(entry), filter))
			keys.push(conversationKey(entry, sms));
	}
	return keys;
}

// Whether a directory entry is the open conversation; parties compare in the service's form.
function isOpen(entry, sms, selectedTarget) {
	const target = text(selectedTarget);
	if (target === "" || !entry)
		return false;
	return sms ? phone(entry.phone) === target : conversationKey(entry, false) === target;
}

// A directory entry's unread counter: "unreadCount" when the server gives it, else "unread", as
// the service counts its badges.
function unreadOf(entry) {
	if (!entry)
		return 0;
	return entry.unreadCount !== undefined ? entry.unreadCount : entry.unread;
}

// The unread pill's text, empty when there is nothing (or nothing readable) to count.
function unreadText(unread) {
	const count = Number(unread || 0);
	if (!(count > 0))
		return "";
	return count > 99 ? "99+" : String(count);
}

// The ids of the rows ({index, y, height, id}) whose bottom edge lies in the window from top down
// to top + height, with one pixel of tolerance at the bottom, in the list's order.
function seenIds(rows, top, height) {
	return rows.filter(row => row.y + row.height > top && row.y + row.height <= top + height + 1)
		.sort((a, b) => a.index - b.index)
		.map(row => row.id);
}
