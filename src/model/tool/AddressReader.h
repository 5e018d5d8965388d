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
	// A user part and a display name are judged as a reader sees them: decoded, each character as
	// TextAsRead reads it ("＠" is "@", "。", "．", "·", "⸳" and a combining dot below are ".",
	// "ː" is ":", every script's spaces and a Hangul filler are blanks).
	// A user part that holds a host (a name of any script, an IPv4 address, an IPv6 reference)
	// followed by what ends a host for a reader (a port, parameters, a path, headers, a blank, a
	// comma, a password, or what reads as one; a plus after a host named by its top-level domain or an
	// IP address), or a user at a host other than an e-mail address alone, is none: the grammar would
	// make its "@" the end of the user part ("sip:bank.example.org?subject=x@evil.example",
	// "sip:alice%EF%BC%A0bank.example.org;x@evil.example"). After a word, an apostrophe, parentheses,
	// "=", "!", "*", "~", "$", "&" and "+" go on with a name ("john.o'brien", "jane.doe(work)",
	// "john.smith+work"). An address whose display name holds another address or host anywhere (a
	// scheme of a call, a user at a host, an IP address, a host and its port or parameters, a name
	// ending in a top-level domain, unless it is an abbreviation: "Dr.med.", "M.Sc.", "B.Com",
	// "Co.KG") than the one called is none too: the calls window names the call by it. A tel: number
	// holding an "@" or "?" as read is none. Without a default domain a number or a name alone is
	// none. The address read holds no password, whatever the text held, and no maddr parameter, which
	// would send the call to another host than the one it shows.
	static AddressReading read(const QString &text, const QString &defaultDomain);
};
