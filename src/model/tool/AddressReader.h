// The one reading of an address given as text. Every road a text takes to a call (a link, a call
// command, a second start, the New call field, a contact's field) reads it here, and the log
// lines and notices about it show what this reading gave back: two readers would sooner or later
// disagree, and the call would go where the log does not say. Any thread: the default domain is
// given by the caller.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>

namespace kestrova {
class Address;
}

// What one reading of a text gave: the address, or none and the length of the text refused.
struct AddressReading {
	using Header = std::pair<QString, QString>;

	std::shared_ptr<kestrova::Address> address;
	qsizetype length = 0;
	// The headers as the text gives them, in order, names in lower case and values unescaped: the
	// address keeps one value of a name, and a link naming its command twice must be seen to.
	QList<Header> headers;

	explicit operator bool() const {
		return bool(address);
	}
	// The address as it is called: without its password and its headers (which carry a link's
	// arguments, never SIP headers of the call); null when none was read.
	std::shared_ptr<kestrova::Address> callee() const;
};

class AddressReader {
public:
	// The schemes read as SIP's: sip, sips, tel, callto and the program's own. sips and the
	// program's secure schemes keep the call secure.
	static const QStringList &callSchemes();
	static bool isSecureScheme(const QString &scheme);

	// Whether a character is one no address shows: a control, a line or paragraph separator, or a
	// format character (a bidirectional control, a zero-width character, the Arabic letter mark).
	// A zero-width non-joiner or joiner is shown, and read, where a word of its script needs it:
	// after a virama, or a non-joiner between joining letters ("می‌خواهم").
	static bool isUnshowable(char32_t c);
	// The text with each such character written as its code ("\u202E"), the rest as it is: how a
	// name a peer gives (its display name, its user) is shown.
	static QString showable(const QString &text);

	// Reads, in this order, whatever the text is:
	// - a SIP address as the address parser reads it, maybe after a display name, in angle brackets;
	// - the same with any scheme of callSchemes() in place of "sip:" (alone or in angle brackets);
	//   the program's own schemes allow an unescaped "=" in a header's value (Base64 padding);
	//   after a scheme, a telephone number (its visual separators left out, a tel URI's parameters
	//   kept in the user part, a local number's global context put before it) or a bare name is
	//   the user at the default domain; after tel:, a number before a name, and never a host, an
	//   "@" or headers;
	// - without a scheme: "user@host", "user:password@host", or a number or a name alone, at the
	//   default domain. A number may hold blanks, dots, dashes and parentheses; a name holds
	//   letters, digits and "-_.!~*'()+" alone.
	// A SIP address without a user whose host is a single name ("sip:alice") names the user at the
	// default domain. Text holding a character isUnshowable() names is no address, nor is one
	// whose user part or display name holds one once decoded ("sip:%E2%80%AEalice@example.org").
	// A user part is judged as a reader sees it (TextAsRead): decoded, each character as it reads
	// ("＠" is "@", "；" is ";", every script's spaces are blanks). A user part that holds a host a
	// reader sees (HostsAsRead: a name ending in a top-level domain of the public suffix list or a
	// look-alike of one, its labels joined by a dot or by any mark that is no ASCII one, an IPv4
	// address, an IPv6 reference) followed by anything but the marks a user name may end in
	// ("cash.money$"), or a user at a host other than an e-mail address alone, is none: the
	// grammar would make its "@" the end of the user part
	// ("sip:bank.example.org?subject=x@evil.example", "sip:bank·example·org;x@evil.example",
	// "sip:www.paypal.com(login)@evil.example"). Names go on after their dots and marks
	// ("john.o'brien", "jane.doe(work)", "john.smith+work"). A display name is judged here for
	// what no address shows alone: what the program shows of a party is the address reached, and
	// the name beside it only where it reads as no other address (PartyName). A tel: number
	// holding an "@" or "?"
	// as read is none. Without a default domain a number or a name alone is none. The address
	// read holds no password, whatever the text held, and no maddr parameter, which would send the
	// call to another host than the one it shows.
	static AddressReading read(const QString &text, const QString &defaultDomain);
};
