// The one key of an SMS party, whichever road names it (a typed number, the service's lists and
// events, a notification), and the form the page shows it in.
#pragma once

#include <QString>

class Tovik7SmsParty {
public:
	// The longest key, in UTF-16 code units as the page counts them too. The network carries no
	// longer party: a number has at most 15 digits (20 in an SMS's address field) and a sender
	// name 11 characters. A service's own label may run longer ("ABCDEFGHIJKL"), so the bound
	// leaves it room, and still keeps a row's name, a notification and its route short.
	static constexpr qsizetype Longest = 64;

	// The party a typed text names, or empty when it names none.
	// - A number: digits of any script, blanks, brackets, dots and hyphens, a "+" before the first
	//   digit, a "tel:" ahead; tabs and line breaks around it, never inside, where they would join
	//   the lines of a pasted list. Its digits, ten of them with a leading "1", or with their "+" when
	//   they carry their own country code. Written with these alone, a text names no party when
	//   it holds no digit, an international call prefix ("00", "011") without "+", a "+" before a
	//   0 or a 0 in brackets after the "+" ("+44 (0)20 …"): read either way, it names another
	//   party than the "+" form.
	// - Any other text is a name ("AMAZON", "Yahoo!", "Café"), taken as the service lists it, with
	//   no blanks around: a character is never dropped, as its digits left another party's
	//   ("555-0100＃12" is no 555010012). Unless it cannot be shown as it is: a control, format
	//   (bidirectional controls among them), line or paragraph separator character, a lone
	//   surrogate or a noncharacter hides, reorders or breaks what is shown around it. A joiner
	//   (U+200C, U+200D) inside a name, between two characters of a script or pictures other than
	//   ASCII characters and digits, is a part of its word or emoji ("👨‍👩‍👧 Family", "می‌خواهم").
	// A key longer than Longest is refused. The key of a key is that key.
	static QString key(const QString &text);
	// The party the service names (its lists, its events, a notification's route): its key, or,
	// when the typing rule refuses a number ("004722123456", "+44 (0)20 7946 0958"), the service's
	// own form of it, with no blanks around, so that every SMS it delivers has a conversation. A
	// name that cannot be shown as it is stays refused. The party of a party is that party, and no
	// key of a typed text is the service's form of a number it refused.
	static QString ofService(const QString &text);
	// Whether the key is a number that a conversation opens with when typed: 3 to 15 digits.
	static bool isNumber(const QString &key);
	// Whether a text is a party as the service names it (ofService): what a notification may lead to.
	static bool isKey(const QString &text);
	// The text as the page shows a number: "(555) 019-8765" for ten digits, or eleven that begin
	// with 1 ("+1 (555) 019-8765" when written with "+"); any other text as given.
	static QString display(const QString &text);
};
