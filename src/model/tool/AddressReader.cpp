#include "AddressReader.h"

#include "HostsAsRead.h"
#include "TextAsRead.h"
#include "tool/Constants.h"
#include "tool/UtilsBase.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <kestrova/address.h>
#include <unicode/uchar.h>

namespace {
// A function, not a static: the scheme lists of other files are built from it while the program
// loads.
QString own() {
	return QString::fromLatin1(Constants::ProgramName);
}

bool isOwnScheme(const QString &scheme) {
	return scheme.contains(own());
}

// Whether an address without a user names a server: a host with a dot, an IP address, a port. A
// single name is rather a user, at the default domain ("sip:alice").
bool namesAHost(const kestrova::Address &address) {
	if (!address.getUsername().empty()) return false;
	const std::string host = address.getDomain();
	return address.getPort() != 0 || host.find('.') != std::string::npos || host.find(':') != std::string::npos;
}

// A part of an address as the core decoded it, a leading byte order mark kept: UTF-8 text of Qt
// drops one.
QString decoded(const std::string &part) {
	QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
	return decoder(QByteArrayView(part.data(), qsizetype(part.size())));
}

// Decoded text as a reader sees it (TextAsRead): "＠" and "﹫" are "@", "．" is ".", "；" is ";",
// and the spaces of every script are spaces.
QString asRead(const QString &text) {
	return TextAsRead::of(text);
}

// The marks a user part takes unescaped (RFC 3261's "mark" and "user-unreserved") that end no
// host: a name may end in them after what reads as a host ("cash.money$").
bool endsAName(const TextAsRead::Character &character) {
	return character.code < 0x80 && QStringLiteral("-_.!~*'()&=+$").contains(QChar(character.code));
}

// The local part of an e-mail address: its letters and digits, of any script, and its marks.
bool isMailbox(const TextAsRead &text, qsizetype end) {
	if (end <= 0) return false;
	for (qsizetype at = 0; at < end; ++at) {
		const auto &character = text.characters()[at];
		if (character.kind == TextAsRead::Kind::Letter) continue;
		if (character.code >= 0x80 || !QStringLiteral("!#$%&'*+-/=?^_`{|}~.").contains(QChar(character.code)))
			return false;
	}
	return true;
}

// Whether the user part, as a reader sees it, holds a host (HostsAsRead) that anything follows but
// the marks a name may end in: a port, a parameter, a path, a header, a blank, a comma, a password,
// another word after a mark ("bank.example.org;x…", "[2001:db8::1]:5060", "bank。example。org;x",
// "bank·example·org;x", "bank.example.org&x", "paypal.com+x"), or a user at a host other than an
// e-mail address alone. The grammar lets all of it into a user part, which ends at the next "@":
// "sip:bank.example.org?subject=x@evil.example" is a user at evil.example, where the text reads as
// the host bank.example.org and a header. Names and numbers go on after their dots
// ("john.o'brien;x=1", "john.smith+work", "+1.555.0100;ext=1"): no host a reader knows ends them.
bool readsAsAHost(const QString &user) {
	const TextAsRead text(user);
	const auto &characters = text.characters();
	const QList<HostsAsRead::Host> hosts = HostsAsRead::in(text);
	for (const HostsAsRead::Host &host : hosts)
		if (!std::all_of(characters.cbegin() + host.end, characters.cend(), endsAName)) return true;
	// A user at a host: an e-mail address alone ("john.doe%40mail.example") is a user name as any
	// other.
	const auto at = std::find_if(characters.cbegin(), characters.cend(),
	                             [](const TextAsRead::Character &c) { return c.reading.contains(QLatin1Char('@')); });
	if (at == characters.cend()) return false;
	const qsizetype local = at - characters.cbegin();
	const bool oneAt = std::none_of(
	    at + 1, characters.cend(), [](const TextAsRead::Character &c) { return c.reading.contains(QLatin1Char('@')); });
	const bool mailbox =
	    oneAt && isMailbox(text, local) && std::any_of(hosts.cbegin(), hosts.cend(), [&](const auto &host) {
		    return host.begin == local + 1 && host.end == text.size();
	    });
	return !mailbox &&
	       std::any_of(hosts.cbegin(), hosts.cend(), [local](const auto &host) { return host.begin > local; });
}

// Judged as it reads and as it shows: a character no font draws parts no host to the eye
// ("bank\u034F.example.org;x").
bool userReadsAsAHost(const kestrova::Address &address) {
	QString user = decoded(address.getUsername());
	if (!address.getPassword().empty()) user += QLatin1Char(':') + decoded(address.getPassword());
	return readsAsAHost(user) || readsAsAHost(TextAsRead::drawn(user));
}

// Whether a zero-width non-joiner or joiner stands where a word of its script needs it, as IDNA
// allows one: after a virama (a Sinhala or Malayalam conjunct, a chillu), or a non-joiner between
// letters of a joining script that would join without it (Persian "می‌خواهم"), and not before what
// reads as a dot. Between Latin letters or next to a dot it shows nothing and hides what the text
// says.
bool joinerInPlace(const QList<uint> &points, qsizetype at) {
	const uint c = points[at];
	if (c != 0x200C && c != 0x200D) return false;
	if (at + 1 < points.size() && TextAsRead::of(char32_t(points[at + 1])).contains(QLatin1Char('.'))) return false;
	if (at > 0 && u_getCombiningClass(UChar32(points[at - 1])) == 9) return true; // a virama
	if (c != 0x200C) return false;
	const auto joining = [&points](qsizetype i) {
		return u_getIntPropertyValue(UChar32(points[i]), UCHAR_JOINING_TYPE);
	};
	qsizetype before = at - 1;
	while (before >= 0 && joining(before) == U_JT_TRANSPARENT)
		--before;
	qsizetype after = at + 1;
	while (after < points.size() && joining(after) == U_JT_TRANSPARENT)
		++after;
	return before >= 0 && after < points.size() &&
	       (joining(before) == U_JT_LEFT_JOINING || joining(before) == U_JT_DUAL_JOINING) &&
	       (joining(after) == U_JT_RIGHT_JOINING || joining(after) == U_JT_DUAL_JOINING);
}

// Whether the character at a place of a text is one no address shows there.
bool unshowableAt(const QList<uint> &points, qsizetype at) {
	return AddressReader::isUnshowable(points[at]) && !joinerInPlace(points, at);
}

// Whether the text holds a character that no address shows where it stands.
bool holdsControl(const QString &text) {
	const QList<uint> points = text.toUcs4();
	for (qsizetype at = 0; at < points.size(); ++at)
		if (unshowableAt(points, at)) return true;
	return false;
}

// Such a text is no address, nor is one whose user or display name holds, once decoded, what a
// raw text may not hold: "sip:%E2%80%AEgro.elpmaxe.knab@evil.example" would show its user as
// "bank.example.org" and call evil.example. Nor is one whose user part reads as another host than
// the one called.
std::shared_ptr<kestrova::Address> parse(const QString &text) {
	auto address = kestrova::Address::parse(UtilsBase::appStringToCoreString(text));
	if (!address || holdsControl(decoded(address->getUsername())) || holdsControl(decoded(address->getDisplayName())) ||
	    userReadsAsAHost(*address))
		return nullptr;
	return address;
}

// Where the headers of a URI begin, as the parser finds them: at the first "?" after the first
// "@", which ends the user part, or at the first "?" when there is none; -1 without headers.
qsizetype headerStart(const QString &uri) {
	const qsizetype at = uri.indexOf(QLatin1Char('@'));
	return uri.indexOf(QLatin1Char('?'), at < 0 ? 0 : at);
}

// The program's links carry Base64 values in their headers, whose padding is an "=" the address
// grammar does not allow there: every "=" of a header after the one ending its name is escaped.
// Should the header part's "?" lie in the user part, the escapes there decode to the same text.
QString withEscapedHeaderValues(const QString &uri) {
	const qsizetype question = headerStart(uri);
	if (question < 0) return uri;
	QStringList headers = uri.mid(question + 1).split(QLatin1Char('&'));
	for (QString &header : headers) {
		const qsizetype equals = header.indexOf(QLatin1Char('='));
		if (equals >= 0) header = header.left(equals + 1) + header.mid(equals + 1).replace("=", "%3D");
	}
	return uri.left(question + 1) + headers.join(QLatin1Char('&'));
}

// The headers of a URI that parsed, as it gives them: names in lower case, as the parser reads
// them.
QList<AddressReading::Header> headersOf(const QString &uri) {
	QList<AddressReading::Header> headers;
	const qsizetype question = headerStart(uri);
	if (question < 0) return headers;
	const auto decoded = [](const QString &text) {
		return QString::fromUtf8(QByteArray::fromPercentEncoding(text.toUtf8()));
	};
	for (const QString &header : uri.mid(question + 1).split(QLatin1Char('&'))) {
		const qsizetype equals = header.indexOf(QLatin1Char('='));
		headers.append(
		    {decoded(header.left(equals)).toLower(), equals < 0 ? QString() : decoded(header.mid(equals + 1))});
	}
	return headers;
}

// A telephone number's digits (with a leading "+"), its visual separators left out; empty when
// the text is no number.
QString phoneNumber(const QString &text) {
	QString digits;
	for (const QChar c : text) {
		if (c.isDigit() && c.unicode() < 0x80)
			digits += c;
		else if (c == QLatin1Char('+') && digits.isEmpty())
			digits += c;
		else if (!QStringLiteral(" .-()").contains(c))
			return QString();
	}
	return digits.size() > (digits.startsWith(QLatin1Char('+')) ? 1 : 0) ? digits : QString();
}

// A user name alone: letters, digits and the marks a user part takes unescaped.
bool isBareName(const QString &text) {
	return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
		return (c.unicode() < 0x80 && c.isLetterOrNumber()) || QStringLiteral("-_.!~*'()+").contains(c);
	});
}

// A number or a name alone, as the user at the default domain; empty when the text is neither or
// there is no default domain.
QString atDefaultDomain(const QString &text, const QString &domain, bool secure) {
	const QString number = phoneNumber(text);
	if (domain.isEmpty() || (number.isEmpty() && !isBareName(text))) return QString();
	return (secure ? QStringLiteral("sips:") : QStringLiteral("sip:")) + (number.isEmpty() ? text : number) +
	       QLatin1Char('@') + domain;
}

// The digits of a tel URI's number, its visual separators left out: a global number's "+" and
// decimal digits, or a local number's hexadecimal digits, "*" and "#" ("*69", "#31#5550100");
// empty when the text is no number.
QString telephoneDigits(const QString &text) {
	if (text.startsWith(QLatin1Char('+'))) return phoneNumber(text);
	QString digits;
	for (const QChar c : text) {
		if (QStringLiteral("0123456789abcdefABCDEF*#").contains(c))
			digits += c;
		else if (!QStringLiteral(" .-()").contains(c))
			return QString();
	}
	return digits;
}

// A telephone number of a tel URI at the default domain, as a SIP address carries it: its
// parameters (an extension, a sub-address, post-dial digits) stay with it in the user part, so
// that no part of the number is lost. A local number's context is where its digits count: a
// global number's digits ("phone-context=+1-914-555") come before them, a domain's name says
// nothing a call at the default domain could use; a global number needs no context. A parameter
// named twice, or a context that is neither, makes the number none: which part it is, the text
// does not say.
QString telephoneUri(const QString &subscriber, const QString &domain) {
	const qsizetype semicolon = subscriber.indexOf(QLatin1Char(';'));
	QString number = telephoneDigits(subscriber.left(semicolon));
	if (number.isEmpty() || domain.isEmpty()) return QString();
	const bool global = number.startsWith(QLatin1Char('+'));
	// A parameter's name and value as a tel URI writes them; what a user part does not take as
	// it is, or would end it ("@") or begin a password (":"), is escaped.
	static const QRegularExpression written(QStringLiteral("^[A-Za-z0-9-]+(=[A-Za-z0-9\\-_.!~*'()&+$/%:\\[\\]]+)?$"));
	static const QRegularExpression domainName(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?\\.?$"));
	const auto escaped = [](QString text) {
		return text.replace(QLatin1Char('#'), QLatin1String("%23"))
		    .replace(QLatin1Char(':'), QLatin1String("%3A"))
		    .replace(QLatin1Char('['), QLatin1String("%5B"))
		    .replace(QLatin1Char(']'), QLatin1String("%5D"));
	};
	QString parameters;
	QStringList names;
	if (semicolon >= 0) {
		for (const QString &parameter : subscriber.mid(semicolon + 1).split(QLatin1Char(';'))) {
			if (!written.match(parameter).hasMatch()) return QString();
			const qsizetype equals = parameter.indexOf(QLatin1Char('='));
			const QString name = parameter.left(equals).toLower();
			if (names.contains(name)) return QString();
			names << name;
			if (name != QLatin1String("phone-context")) {
				parameters += QLatin1Char(';') + escaped(parameter);
				continue;
			}
			const QString context =
			    QString::fromUtf8(QByteArray::fromPercentEncoding(parameter.mid(equals + 1).toUtf8()));
			const QString digits = phoneNumber(context);
			if (!digits.startsWith(QLatin1Char('+')) && !domainName.match(context).hasMatch()) return QString();
			if (!global && digits.startsWith(QLatin1Char('+'))) number.prepend(digits);
		}
	}
	return QStringLiteral("sip:") + escaped(number) + parameters + QLatin1Char('@') + domain;
}

// The SIP URI text a URI given without a display name stands for; empty when none.
QString sipUriOf(const QString &given, const QString &domain) {
	const qsizetype colon = given.indexOf(QLatin1Char(':'));
	const QString scheme = colon > 0 ? given.left(colon).toLower() : QString();
	if (AddressReader::callSchemes().contains(scheme)) {
		const bool secure = AddressReader::isSecureScheme(scheme);
		const bool tel = scheme == QLatin1String("tel");
		const QString rest = given.mid(colon + 1);
		// A telephone number names no host: an "@" or headers would make one of its text, escaped
		// or in another form ("tel:+15550100;isub=%40evil.example") as a reader sees it too.
		if (tel) {
			const QString seen = asRead(QString::fromUtf8(QByteArray::fromPercentEncoding(rest.toUtf8())));
			if (seen.contains(QLatin1Char('@')) || seen.contains(QLatin1Char('?'))) return QString();
		}
		QString uri = (secure ? QStringLiteral("sips:") : QStringLiteral("sip:")) + rest;
		if (isOwnScheme(scheme)) uri = withEscapedHeaderValues(uri);
		const auto parsed = parse(uri);
		if (parsed && !tel) return uri;
		// After tel:, a number before a name: "tel:a1;phone-context=+1" is the number +1a1, not
		// the user a1 with a parameter of the address. A host is no number.
		if (tel) {
			const QString number = telephoneUri(rest, domain);
			return number.isEmpty() && parsed && !namesAHost(*parsed) ? uri : number;
		}
		// After any other scheme, the whole rest is the number or the name ("callto:alice").
		return atDefaultDomain(rest, domain, secure);
	}
	// Before an "@", a ":" separates the user from a password ("alice:secret@example.org").
	if (given.contains(QLatin1Char('@'))) return QStringLiteral("sip:") + given;
	if (colon >= 0) return QString();
	return atDefaultDomain(given, domain, false);
}

// A single name as a host ("sip:alice") is a user at the default domain. A password is kept by
// no reading: no callee needs one, and what is read is shown, logged and stored. Nor is a maddr
// parameter, which sends a request to the host it names, not to the one the address shows.
std::shared_ptr<kestrova::Address> completed(std::shared_ptr<kestrova::Address> address, const QString &domain) {
	if (address) {
		address->setPassword("");
		address->removeUriParam("maddr");
	}
	if (!address || !address->getUsername().empty() || namesAHost(*address)) return address;
	if (domain.isEmpty()) return nullptr;
	address->setUsername(address->getDomain());
	address->setDomain(UtilsBase::appStringToCoreString(domain));
	return address;
}
} // namespace

std::shared_ptr<kestrova::Address> AddressReading::callee() const {
	if (!address) return nullptr;
	auto called = address->clone();
	called->setPassword("");
	called->clearHeaders();
	return called;
}

const QStringList &AddressReader::callSchemes() {
	static const QStringList schemes{QStringLiteral("sip"),          QStringLiteral("sip-") + own(),
	                                 QStringLiteral("sips"),         QStringLiteral("sips-") + own(),
	                                 own() + QStringLiteral("-sip"), own() + QStringLiteral("-sips"),
	                                 QStringLiteral("tel"),          QStringLiteral("callto")};
	return schemes;
}

// A line break or another control character would forge a log line; a bidirectional control, a
// zero-width character or another format character turns what a name reads as, unseen.
bool AddressReader::isUnshowable(char32_t c) {
	switch (QChar::category(c)) {
	case QChar::Other_Control:
	case QChar::Other_Format:
	case QChar::Separator_Line:
	case QChar::Separator_Paragraph:
		return true;
	default:
		return false;
	}
}

QString AddressReader::showable(const QString &text) {
	QString shown;
	const QList<uint> points = text.toUcs4();
	for (qsizetype at = 0; at < points.size(); ++at) {
		const char32_t c = points[at];
		if (unshowableAt(points, at))
			shown += QStringLiteral("\\u") + QStringLiteral("%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
		else
			shown += QChar::fromUcs4(c);
	}
	return shown;
}

bool AddressReader::isSecureScheme(const QString &scheme) {
	const QString name = scheme.toLower();
	return name == QLatin1String("sips") || name == QStringLiteral("sips-") + own() ||
	       name == own() + QStringLiteral("-sips");
}

AddressReading AddressReader::read(const QString &text, const QString &defaultDomain) {
	AddressReading reading;
	reading.length = text.size();
	const QString given = text.trimmed();
	if (given.isEmpty() || holdsControl(given)) return reading;
	// A display name before angle brackets: the URI inside them is read alone, then the whole
	// again, so that the parser still judges the display name.
	const qsizetype open = given.endsWith(QLatin1Char('>')) ? given.lastIndexOf(QLatin1Char('<')) : -1;
	const QString inside = open < 0 ? given : given.mid(open + 1, given.size() - open - 2);
	if (auto address = parse(given)) {
		reading.address = completed(std::move(address), defaultDomain);
		if (reading.address) reading.headers = headersOf(inside);
		return reading;
	}
	const QString uri = sipUriOf(inside, defaultDomain);
	if (uri.isEmpty()) return reading;
	reading.address = completed(parse(open < 0 ? uri : given.left(open + 1) + uri + QLatin1Char('>')), defaultDomain);
	if (reading.address) reading.headers = headersOf(uri);
	return reading;
}
