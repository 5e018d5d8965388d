// The one key of an SMS party, whichever road names it (a typed number, the service's lists and
// events, a notification), and the form the page shows it in.
#pragma once

#include <QString>

class Tovik7SmsParty {
public:
	// The party a text names, or empty when it names none.
	// - A number: digits of any script, blanks, brackets, dots and hyphens, a "+" before the first
	//   digit, a "tel:" ahead. Its digits, ten of them with a leading "1", or with their "+" when
	//   they carry their own country code. Any other character refuses the number: dropped, it
	//   left the digits of another party. So does an international call prefix ("00", "011")
	//   without "+", a "+" before a 0 and a 0 in brackets after the "+" ("+44 (0)20 …"): read
	//   either way, it names another party than the "+" form.
	// - A sender name the service lists ("AMAZON", "BANK2FA"): up to 11 letters, digits and inner
	//   blanks, dots, hyphens, "_" or "&", one letter at least; as given.
	// The key of a key is that key.
	static QString key(const QString &text);
	// Whether the key is a number that a conversation opens with when typed: 3 to 15 digits.
	static bool isNumber(const QString &key);
	// Whether the key is a sender name.
	static bool isName(const QString &key);
	// Whether a text is a party's own key, a number or a name: what a notification may lead to.
	static bool isKey(const QString &text);
	// The text as the page shows a number: "(555) 019-8765" for ten digits, or eleven that begin
	// with 1 ("+1 (555) 019-8765" when written with "+"); any other text as given.
	static QString display(const QString &text);
};
