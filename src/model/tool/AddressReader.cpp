#include "AddressReader.h"

#include "TextAsRead.h"
#include "TopLevelDomains.h"
#include "tool/Constants.h"
#include "tool/UtilsBase.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QUrl>
#include <algorithm>
#include <kestrova/address.h>
#include <optional>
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

// Decoded text as a reader sees it (TextAsRead): "＠" and "﹫" are "@", "．", "·" and "⸳" are
// ".", "；" is ";", and the spaces of every script are spaces.
QString asRead(const QString &text) {
	return TextAsRead::of(text);
}

// Whether a text is a host as the address grammar reads one once it is in its ASCII form: a
// name of any script with a dot, an IPv4 address or an IPv6 reference.
bool isHost(const QString &text) {
	// An IPv6 reference with a zone ("[fe80::1%eth0]") is the host it names in that zone, which
	// the address grammar has no words for.
	static const QRegularExpression zone(QStringLiteral("%[^\\]]*\\]$"));
	const QString ascii = text.startsWith(QLatin1Char('[')) ? QString(text).replace(zone, QStringLiteral("]"))
	                                                        : QUrl::toAce(text); // empty: none
	if (ascii.isEmpty()) return false;
	const auto host = kestrova::Address::parse("sip:" + ascii.toStdString());
	return host && namesAHost(*host);
}

// What a character is to a host a reader sees just before it: part of a word, a mark a name goes
// on with, or the end of the host.
enum class AfterAHost { Word, Name, End };

// A word is written with letters, digits and marks of any script (a character beyond the basic
// plane is left to a name's ASCII form to judge); each ASCII mark is decided in one table of them
// all: the hyphens, dots and the "_" of a user name are a word's; an apostrophe, parentheses,
// "=", "!", "*", "~", "$", "&" and "+" are what a name goes on with after a word
// ("john.o'brien", "jane.doe(work)", "first.last=1", "j.smith!home", "john.smith+work"); the
// URI's delimiters, quotes, brackets and the rest end a host, as blanks and controls do.
AfterAHost afterAHost(QChar c) {
	constexpr AfterAHost Word = AfterAHost::Word, Name = AfterAHost::Name, End = AfterAHost::End;
	if (c.isLetterOrNumber() || c.isMark() || c.isSurrogate()) return Word;
	static constexpr std::pair<char, AfterAHost> marks[]{
	    {'!', Name}, {'"', End},  {'#', End},  {'$', Name}, {'%', End},  {'&', Name}, {'\'', Name}, {'(', Name},
	    {')', Name}, {'*', Name}, {'+', Name}, {',', End},  {'-', Word}, {'.', Word}, {'/', End},   {':', End},
	    {';', End},  {'<', End},  {'=', Name}, {'>', End},  {'?', End},  {'@', End},  {'[', End},   {'\\', End},
	    {']', End},  {'^', End},  {'_', Word}, {'`', End},  {'{', End},  {'|', End},  {'}', End},   {'~', Name}};
	for (const auto &[mark, after] : marks)
		if (c == QLatin1Char(mark)) return after;
	return End;
}

bool ofAWord(QChar c) {
	return afterAHost(c) == AfterAHost::Word;
}

// Whether what follows a host at `end` ends it for a reader: a blank, a delimiter of the URI, a
// mark read as one, or a dot, hyphen or "_" no label takes. The marks a name goes on with
// followed by more of a word do not ("john.o'brien": "john.o" is no host a reader sees), nor
// does the end of the text.
bool endsAHost(QStringView text, qsizetype end) {
	while (end < text.size() && afterAHost(text[end]) == AfterAHost::Name)
		++end;
	return end < text.size() && (afterAHost(text[end]) == AfterAHost::End || QStringLiteral("-._").contains(text[end]));
}

// Where a host a reader sees in a text begins and ends.
using Span = std::pair<qsizetype, qsizetype>;

// The host a word holds, with the marks at its ends left off: the word itself, or the longest
// part of it after a dot that is one ("alice" and an unseen Hangul filler before
// "bank.example.org": no host name takes the first label). A part holding a "_" is a user
// name's, no host ("first.last_ext").
std::optional<Span> hostOf(QStringView text, qsizetype begin, qsizetype end) {
	for (qsizetype from = begin; from < end; from = text.indexOf(QLatin1Char('.'), from) + 1) {
		qsizetype first = from;
		qsizetype last = end;
		while (first < last && QStringLiteral("-._").contains(text[first]))
			++first;
		while (last > first && QStringLiteral("-._").contains(text[last - 1]))
			--last;
		const QStringView part = text.mid(first, last - first);
		if (!part.contains(QLatin1Char('_')) && isHost(part.toString())) return Span{first, last};
		if (text.mid(from, end - from).indexOf(QLatin1Char('.')) < 0) break;
	}
	return std::nullopt;
}

// The hosts a reader sees in a text: IPv6 references, and the hosts its words hold, a word ending
// at an empty label too ("bank.example.org...x").
QList<Span> hostsIn(QStringView text) {
	QList<Span> hosts;
	for (qsizetype at = 0; at < text.size();) {
		if (text[at] == QLatin1Char('[')) {
			const qsizetype close = text.indexOf(QLatin1Char(']'), at);
			if (close > at && isHost(text.mid(at, close - at + 1).toString())) hosts.append({at, close + 1});
			at = close > at ? close + 1 : at + 1;
			continue;
		}
		if (!ofAWord(text[at])) {
			++at;
			continue;
		}
		qsizetype end = at;
		while (end < text.size() && ofAWord(text[end]) && text.mid(end, 2) != QLatin1String(".."))
			++end;
		if (const auto host = hostOf(text, at, end)) hosts.append(*host);
		at = end < text.size() && text[end] == QLatin1Char('.') ? end + 1 : end; // past an empty label
	}
	return hosts;
}

// Whether a host of a text is a user's: an "@" comes before it, blanks or marks between.
bool afterAnAt(QStringView text, const Span &host) {
	qsizetype at = host.first - 1;
	while (at >= 0 && !ofAWord(text[at]) && text[at] != QLatin1Char('@'))
		--at;
	return at >= 0 && text[at] == QLatin1Char('@');
}

// The local part of an e-mail address: its letters, digits and marks, of any script.
bool isMailbox(QStringView local) {
	return !local.isEmpty() && std::all_of(local.cbegin(), local.cend(), [](QChar c) {
		return c.isLetterOrNumber() || c.isMark() || QStringLiteral("!#$%&'*+-/=?^_`{|}~.").contains(c);
	});
}

// Whether a host reads as one to anyone: an IP address, or a name whose last label is a top-level
// domain ("bank.example.org", "amazon.com"), where "J.R.R" and "col.lell" (a Catalan middle dot)
// are names.
bool readsAsAHost(const QString &host) {
	static const QRegularExpression ipv4(QStringLiteral("^([0-9]{1,3}\\.){3}[0-9]{1,3}$"));
	if (host.startsWith(QLatin1Char('[')) || ipv4.match(host).hasMatch()) return true;
	const qsizetype dot = host.lastIndexOf(QLatin1Char('.'));
	return dot >= 0 && TopLevelDomains::contains(host.mid(dot + 1));
}

// Whether the user part, as a reader sees it, holds a host that something follows (anything: a
// port, a parameter, a path, a header, a blank, a comma, a password), or a user at a host:
// "bank.example.org;x…", "[2001:db8::1]:5060", "alice＠bank.example.org;x", "bank。example。org;x",
// "alice bank.example.org;x", "bank.example.org+x" or "+15550100;isub=@evil.example". The grammar
// lets all of it into a user part, which ends at the next "@":
// "sip:bank.example.org?subject=x@evil.example" is a user at evil.example, where the text reads as
// the host bank.example.org and a header. An e-mail address alone ("john.doe%40mail.example") is a
// user name as any other.
bool userReadsAsAHost(const kestrova::Address &address) {
	QString user = asRead(decoded(address.getUsername()));
	if (!address.getPassword().empty()) user += QLatin1Char(':') + asRead(decoded(address.getPassword()));
	const QStringView seen(user);
	const qsizetype at = seen.indexOf(QLatin1Char('@'));
	const QList<Span> hosts = hostsIn(seen);
	// The e-mail address's domain is one host, all of it ("alice@[::1];x" is a host and more).
	if (at > 0 && at == seen.lastIndexOf(QLatin1Char('@')) && isMailbox(seen.left(at)) &&
	    hosts.contains(Span{at + 1, seen.size()}))
		return false;
	// A plus goes on with a name ("john.smith+work"), not with a host a reader knows as one
	// ("bank.example.org+x").
	const auto plusAfterAHost = [&seen](const Span &host) {
		return host.second < seen.size() && seen[host.second] == QLatin1Char('+') &&
		       readsAsAHost(seen.mid(host.first, host.second - host.first).toString().toLower());
	};
	return std::any_of(hosts.cbegin(), hosts.cend(), [&](const Span &host) {
		return endsAHost(seen, host.second) || afterAnAt(seen, host) || plusAfterAHost(host);
	});
}

// Whether a text holds, at the start of a word, a scheme of a call ("call sip:bank.example.org",
// "(tel:+15550100)") or any scheme before "//" ("see https://…").
bool holdsAScheme(const QString &text) {
	static const QRegularExpression scheme(QStringLiteral("([a-z][a-z0-9+.-]*):(//)?"));
	for (auto it = scheme.globalMatch(text); it.hasNext();) {
		const QRegularExpressionMatch match = it.next();
		const qsizetype start = match.capturedStart(1);
		if (start > 0 && (text[start - 1].isLetterOrNumber() || text[start - 1].isMark())) continue;
		if (match.hasCaptured(2) || AddressReader::callSchemes().contains(match.captured(1))) return true;
	}
	return false;
}

// The top-level domains every reader knows for one: after a short label and a dot they read as a
// host ("bank.com."), never as the abbreviation of a degree.
bool isKnownToEveryone(const QString &label) {
	static const QStringList known{"com", "net", "org", "edu", "gov", "mil", "int", "info", "biz"};
	return known.contains(label, Qt::CaseInsensitive);
}

// Whether a word of a display name, as written, is an abbreviation to a reader rather than a host:
// two labels of letters, the first short, the word ending in a dot ("Dr.med.", "M.Sc.",
// "Dipl.Ing.": a first label of four letters at most, a second that is no top-level domain
// everyone knows) or its first label of one or two letters and its second written with a capital
// ("B.Com", "Co.KG"). A third label ("www.bank.example.org."), a "www" or a digit makes it a host.
bool isAbbreviation(const QString &word) {
	const bool dotted = word.endsWith(QLatin1Char('.'));
	const QStringList labels = (dotted ? word.chopped(1) : word).split(QLatin1Char('.'));
	if (labels.size() != 2 || labels.first().compare(QLatin1String("www"), Qt::CaseInsensitive) == 0) return false;
	for (const QString &label : labels)
		if (label.isEmpty() || !std::all_of(label.cbegin(), label.cend(), [](QChar c) { return c.isLetter(); }))
			return false;
	if (labels.first().size() <= 2 && labels.last().front().isUpper()) return true;
	return dotted && labels.first().size() <= 4 && !isKnownToEveryone(labels.last());
}

// The words of a text that are abbreviations (isAbbreviation), in lower case.
QSet<QString> abbreviationsIn(QStringView text) {
	QSet<QString> words;
	for (qsizetype at = 0; at < text.size();) {
		qsizetype end = at;
		while (end < text.size() && ofAWord(text[end]))
			++end;
		if (end > at && isAbbreviation(text.mid(at, end - at).toString()))
			words.insert(text.mid(at, end - at).toString().toLower());
		at = std::max(end, at + 1);
	}
	return words;
}

// Whether the host at a span of a display name lies in an abbreviation that a blank, a comma, a
// closing parenthesis or the end follows: a path, a port or more after it keeps it a host.
bool inAnAbbreviation(QStringView name, const Span &host, const QSet<QString> &abbreviations) {
	qsizetype begin = host.first;
	qsizetype end = host.second;
	while (begin > 0 && ofAWord(name[begin - 1]))
		--begin;
	while (end < name.size() && ofAWord(name[end]))
		++end;
	const bool followed =
	    end == name.size() || name[end].isSpace() || name[end] == QLatin1Char(',') || name[end] == QLatin1Char(')');
	return followed && abbreviations.contains(name.mid(begin, end - begin).toString());
}

// Whether a display name holds an address or a host other than the one it names, anywhere: a
// scheme of a call, a user at a host, a host and its port or parameters, an IP address, or a
// host a reader knows as one by its top-level domain ("www.bank.example.org", "bank.example.org/
// login", "Call sip:bank.example.org"). The calls window names the call by it. A host it shows is
// the one called, or one the called host lies within ("Amazon.com" for sip:support@amazon.com), and
// the address itself ("alice@example.org", "Alice (alice@example.org)") misleads nobody; names with
// dots that no reader takes for a host ("J.R.R. Tolkien", "Dr. J. Smith") and abbreviations
// ("Dr.med. K. Müller", "Jane Doe, M.Sc.", "Müller GmbH & Co.KG") are names.
bool nameIsAnotherAddress(const kestrova::Address &address) {
	const QString shown = asRead(decoded(address.getDisplayName())).trimmed();
	const QString name = shown.toLower();
	const QString domain = QString::fromStdString(address.getDomain()).toLower();
	const QString own = (asRead(decoded(address.getUsername())) + QLatin1Char('@') + domain).toLower();
	if (name.isEmpty() || name == own || name == QString::fromStdString(address.getScheme()) + QLatin1Char(':') + own)
		return false;
	if (holdsAScheme(name)) return true;
	// A port, or URI parameters ("bank.example.org;transport=tcp"), after a host.
	static const QRegularExpression port(QStringLiteral("^(:[0-9]+|;[a-z0-9-]+(=|;|\\s|$))"));
	const QList<Span> hosts = hostsIn(name);
	const QSet<QString> abbreviations = abbreviationsIn(shown);
	return std::any_of(hosts.cbegin(), hosts.cend(), [&](const Span &span) {
		const QString host = name.mid(span.first, span.second - span.first);
		if (afterAnAt(name, span)) {
			qsizetype local = name.lastIndexOf(QLatin1Char('@'), span.first);
			const qsizetype at = local;
			while (local > 0 && isMailbox(name.mid(local - 1, 1)))
				--local;
			return name.mid(local, span.second - local) != own || at + 1 != span.first;
		}
		if (port.match(name.mid(span.second)).hasMatch()) return true;
		return readsAsAHost(host) && host != domain && !domain.endsWith(QLatin1Char('.') + host) &&
		       !inAnAbbreviation(name, span, abbreviations);
	});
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
// "bank.example.org" and call evil.example. Nor is one whose user part or display name reads as
// another host than the one called.
std::shared_ptr<kestrova::Address> parse(const QString &text) {
	auto address = kestrova::Address::parse(UtilsBase::appStringToCoreString(text));
	if (!address || holdsControl(decoded(address->getUsername())) || holdsControl(decoded(address->getDisplayName())) ||
	    userReadsAsAHost(*address) || nameIsAnotherAddress(*address))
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
