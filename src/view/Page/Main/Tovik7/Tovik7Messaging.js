.pragma library
.import "Tovik7ChatTools.js" as Chat

// The messaging page's rules over its drafts and its directory: draft keys, when a confirmed
// send clears a draft, the limits of a forward, phone numbers for display and the directory
// filter. Pure functions of their arguments.

const AttachmentLimit = 5;

function text(value) {
	return value === undefined || value === null ? "" : String(value);
}

// A party's key, as the service reads it (Tovik7SmsParty.cpp); one table of forms tests both.
// The first code points of the runs of ten decimal digits, 0 to 9, of every script (Unicode's
// decimal digits, outside the basic plane too): dropped, their digits left another party's.
const DigitZeros = [0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6, 0x0C66,
					0x0CE6, 0x0D66, 0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0, 0x1810, 0x1946,
					0x19D0, 0x1A80, 0x1A90, 0x1B50, 0x1BB0, 0x1C40, 0x1C50, 0xA620, 0xA8D0, 0xA900, 0xA9D0,
					0xA9F0, 0xAA50, 0xABF0, 0xFF10, 0x104A0, 0x10D30, 0x11066, 0x110F0, 0x11136, 0x111D0,
					0x112F0, 0x11450, 0x114D0, 0x11650, 0x116C0, 0x11730, 0x118E0, 0x11950, 0x11C50, 0x11D50,
					0x11DA0, 0x16A60, 0x16AC0, 0x16B50, 0x1D7CE, 0x1D7D8, 0x1D7E2, 0x1D7EC, 0x1D7F6, 0x1E140,
					0x1E2F0, 0x1E950, 0x1FBF0];
// What a number may hold beside its digits: blanks; brackets, dots and hyphens with their
// full-width and small forms and the dashes a document writes between groups of digits; the plus
// sign, full-width and small. Any other character refuses the number, and so do tabs and line
// breaks inside it (Breaks), which may only stand around it.
const Blanks = [0x20, 0xA0, 0x1680, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006, 0x2007, 0x2008, 0x2009,
				0x200A, 0x202F, 0x205F, 0x3000];
const Breaks = [0x09, 0x0A, 0x0B, 0x0C, 0x0D];
const Marks = [0x28, 0x29, 0x2E, 0x2D, 0x2010, 0x2011, 0x2012, 0x2013, 0x2212, 0xFE52, 0xFE59, 0xFE5A, 0xFE63,
			   0xFF08, 0xFF09, 0xFF0D, 0xFF0E];
const Pluses = [0x2B, 0xFE62, 0xFF0B];
// The opening brackets among the marks.
const Openings = [0x28, 0xFE59, 0xFF08];

// The text's code points (a character outside the basic plane is one, not two halves).
function codePoints(value) {
	const written = text(value);
	const points = [];
	for (let i = 0; i < written.length; i += points[points.length - 1] > 0xFFFF ? 2 : 1)
		points.push(written.codePointAt(i));
	return points;
}

// The value of a decimal digit of any script, or -1.
function digitOf(point) {
	const zero = DigitZeros.find(first => point >= first && point < first + 10);
	return zero === undefined ? -1 : point - zero;
}

// The characters a name cannot show as it is, as [first, last] code points: controls, format
// characters (bidirectional controls among them), line and paragraph separators, surrogates (a
// lone one) and noncharacters. They hide, reorder or break what is shown around them.
const Unshown = [[0x0000, 0x001F], [0x007F, 0x009F], [0x00AD, 0x00AD], [0x0600, 0x0605], [0x061C, 0x061C],
				 [0x06DD, 0x06DD], [0x070F, 0x070F], [0x0890, 0x0891], [0x08E2, 0x08E2], [0x180E, 0x180E],
				 [0x200B, 0x200F], [0x2028, 0x202E], [0x2060, 0x2064], [0x2066, 0x206F], [0xD800, 0xDFFF],
				 [0xFDD0, 0xFDEF], [0xFEFF, 0xFEFF], [0xFFF9, 0xFFFB], [0xFFFE, 0xFFFF], [0x110BD, 0x110BD],
				 [0x110CD, 0x110CD], [0x13430, 0x13438], [0x1BCA0, 0x1BCA3], [0x1D173, 0x1D17A], [0x1FFFE, 0x1FFFF],
				 [0x2FFFE, 0x2FFFF], [0x3FFFE, 0x3FFFF], [0x4FFFE, 0x4FFFF], [0x5FFFE, 0x5FFFF], [0x6FFFE, 0x6FFFF],
				 [0x7FFFE, 0x7FFFF], [0x8FFFE, 0x8FFFF], [0x9FFFE, 0x9FFFF], [0xAFFFE, 0xAFFFF], [0xBFFFE, 0xBFFFF],
				 [0xCFFFE, 0xCFFFF], [0xDFFFE, 0xDFFFF], [0xE0001, 0xE0001], [0xE0020, 0xE007F], [0xEFFFE, 0xEFFFF],
				 [0xFFFFE, 0xFFFFF], [0x10FFFE, 0x10FFFF]];
// The longest key, in UTF-16 code units (Tovik7SmsParty::Longest says why).
const Longest = 64;
// The zero-width non-joiner and joiner, which a name may hold between two characters they join.
const Joiners = [0x200C, 0x200D];

function blank(point) {
	return Blanks.indexOf(point) >= 0 || Breaks.indexOf(point) >= 0;
}

// A number as written: its ASCII digits and whether a "+" came before them ({digits, plus,
// read, numeric}). Not read when it names no number: no digit, an international call prefix
// without "+" ("00", "011"), a "+" that is not the first character, before a 0, or a 0 in
// brackets after it, which name another party than the "+" form whichever way they are read.
// Numeric while it holds only digits, pluses and separators, so that, not read, it is no name
// either.
function written(value) {
	const points = codePoints(trimmed(value));
	let i = 0;
	const scheme = points.slice(i, i + 4);
	if (scheme.length === 4 && scheme.every((point, k) => point < 0x80 && String.fromCharCode(point).toLowerCase() === "tel:"[k]))
		i += 4;
	let digits = "";
	let plus = false;
	let misread = false;
	let opened = false; // the last character but blanks opened a bracket
	for (; i < points.length; ++i) {
		const point = points[i];
		const digit = digitOf(point);
		if (digit >= 0) {
			// After the country code, a 0 in brackets is a trunk prefix ("+44 (0)20 …"): it names
			// another party whichever way it is read.
			misread = misread || (opened && plus && digit === 0);
			digits += String(digit);
		} else if (Pluses.indexOf(point) >= 0) {
			misread = misread || plus || digits !== "";
			plus = true;
		} else if (Breaks.indexOf(point) >= 0 || (Blanks.indexOf(point) < 0 && Marks.indexOf(point) < 0))
			return { digits: "", plus: false, read: false, numeric: false };
		if (Blanks.indexOf(point) < 0)
			opened = Openings.indexOf(point) >= 0;
	}
	const read = !misread && digits !== "" && !(plus ? digits[0] === "0" : digits.startsWith("00") || digits.startsWith("011"));
	return { digits: digits, plus: plus, read: read, numeric: true };
}

// The text without the blanks around it.
function trimmed(value) {
	const written = text(value);
	let first = 0;
	let last = written.length;
	while (first < last && blank(written.charCodeAt(first)))
		++first;
	while (last > first && blank(written.charCodeAt(last - 1)))
		--last;
	return written.slice(first, last);
}

function unshown(point) {
	return Unshown.some(range => point >= range[0] && point <= range[1]);
}

// Whether a joiner's neighbour is one it joins: a character of a script or a picture, not an
// ASCII character, a digit or a blank, where it changes nothing shown.
function joins(point) {
	return point >= 0x80 && digitOf(point) < 0 && !blank(point) && !unshown(point);
}

// Whether a name shows as it is: none of its characters is unshown, but a joiner inside it
// between two characters it joins.
function showable(name) {
	const points = codePoints(name);
	return points.every((point, i) => Joiners.indexOf(point) >= 0
		? i > 0 && i + 1 < points.length && joins(points[i - 1]) && joins(points[i + 1])
		: !unshown(point));
}

// A number a conversation opens with when typed: 3 to 15 digits.
function isNumber(key) {
	return /^\+?[0-9]{3,15}$/.test(text(key));
}

// The party a text names, in the service's one form, or "" when it names none: a number's digits,
// ten of them with a leading "1", or with their "+" when they carry their own country code; any
// other text a name, as given with no blanks around, when it shows as it is.
function phone(value) {
	const number = written(value);
	if (number.read) {
		if (number.digits.length > Longest)
			return "";
		return number.digits.length !== 10 ? number.digits : (number.plus ? "+" : "1") + number.digits;
	}
	if (number.numeric)
		return "";
	const name = trimmed(value);
	return name.length <= Longest && showable(name) ? name : "";
}

// The party the service names, as Tovik7SmsParty::ofService reads it: its key, or the service's
// own form of a number the typing rule refuses ("004722123456"), with no blanks around.
function party(value) {
	const key = phone(value);
	if (key !== "")
		return key;
	const given = trimmed(value);
	return given.length <= Longest && showable(given) ? given : "";
}

// Whether the service opens a conversation for the typed number, with no party listed.
function validPhone(value) {
	return isNumber(phone(value));
}

// The new-text dialog's rule: the digits as typed, of any script, before the service adds its
// leading "1".
function digitCount(value) {
	return codePoints(value).filter(point => digitOf(point) >= 0).length;
}

// The key of a conversation's draft; empty when no conversation is open. A number is keyed in the
// service's form, so that a typed number and the conversation it opens share one draft.
function draftKey(sms, target) {
	const value = text(target);
	if (value === "")
		return "";
	return sms ? "sms:" + party(value) : "chat:" + value;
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
// else, a sender name too, as given.
function displayNumber(value) {
	const number = written(value);
	if (!number.read)
		return text(value);
	let digits = number.digits;
	if (digits.length === 11 && digits[0] === "1")
		digits = digits.slice(1);
	else if (number.plus)
		return text(value);
	if (digits.length !== 10)
		return text(value);
	return (number.plus ? "+1 " : "") + "(" + digits.slice(0, 3) + ") " + digits.slice(3, 6) + "-" + digits.slice(6);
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
	return sms ? party(entry.phone) === target : conversationKey(entry, false) === target;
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
