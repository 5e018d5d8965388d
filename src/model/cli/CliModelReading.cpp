// The one reading of a command: a command line's word and arguments, a link's scheme, address and
// method. What runs and what is logged both come from it.
#include "CliModel.h"

#include <QStringDecoder>
#include <QUrl>
#include <algorithm>
#include <kestrova/address.h>

namespace {
using Kind = CommandReading::Kind;
using Refusal = CommandReading::Refusal;

const QString SipAddress = QStringLiteral("sip-address");
const QString AllCalls = QStringLiteral("*");

CommandReading refused(CommandReading reading, Refusal why) {
	reading.kind = Kind::Refused;
	reading.refusal = why;
	return reading;
}

// One component of a link, its escapes decoded: a link is split first, then each piece is
// decoded, so an escaped "@", "?" or "&" stays inside its piece.
QString decodedComponent(const QString &component) {
	return QString::fromUtf8(QByteArray::fromPercentEncoding(component.toUtf8()));
}

bool holdsWords(const QString &text) {
	return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return !c.isSpace(); });
}

// The method a link names, under either of its names.
QString methodArgument() {
	return CliModel::programName() + QStringLiteral("-action");
}

// The argument a name stands for: a command word however it is written ("orvelle-fetch-config",
// "FETCH-CONFIG") is that word, as it runs; "method" is the deprecated name of "orvelle-action";
// any other name is itself, in lower case.
QString argumentOf(const QString &name) {
	const QString word = CliModel::commandNamed(name);
	if (!word.isEmpty()) return word;
	const QString lower = name.toLower();
	return lower == QLatin1String("method") ? methodArgument() : lower;
}

// Whether an argument was given before, and with which value. Given twice with different values,
// an argument would run one of them: which, the text does not say. A method is a command word in
// any case, and an empty one names none.
enum class Given { First, Same, Other };
Given note(QHash<QString, QString> &seen, const QString &argument, QString value) {
	if (argument == methodArgument()) {
		if (value.isEmpty()) return Given::First;
		value = value.toLower();
	}
	const auto given = seen.constFind(argument);
	if (given == seen.cend()) {
		seen.insert(argument, value);
		return Given::First;
	}
	return *given == value ? Given::Same : Given::Other;
}

// A quoted value as it is meant: a backslash writes the double quote or the backslash after it
// ("\"Alice\" <sip:alice@example.org>"), and stays before any other character (a path's).
QString unquoted(const QString &quoted) {
	QString value;
	value.reserve(quoted.size());
	for (qsizetype i = 0; i < quoted.size(); ++i) {
		const QChar next = i + 1 < quoted.size() ? quoted.at(i + 1) : QChar();
		if (quoted.at(i) == QLatin1Char('\\') && (next == QLatin1Char('"') || next == QLatin1Char('\\'))) ++i;
		value += quoted.at(i);
	}
	return value;
}

// The text of bytes that are UTF-8; empty when they are not.
QString utf8Text(const QByteArray &bytes) {
	QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
	const QString text = decoder.decode(bytes);
	return decoder.hasError() ? QString() : text;
}

// Whether an argument of the configuration scheme names its provisioning address: its own name
// ("orvellefetch-config"), or the command word under any of its names ("fetch-config",
// "orvelle-fetch-config").
bool isProvisioningName(const QString &name) {
	return name == CliModel::programName() + QStringLiteral("fetch-config") ||
	       argumentOf(name) == QLatin1String("fetch-config");
}

// The headers of a link whose first one present names its method: its own value, or the word.
QString methodOfHeaders(const std::shared_ptr<kestrova::Address> &address, bool &deprecated) {
	const QString n = CliModel::programName();
	const std::pair<QString, QString> namingHeaders[] = {{QStringLiteral("method"), QString()},
	                                                     {n + QStringLiteral("-action"), QString()},
	                                                     {n + QStringLiteral("-fetch-config"), "fetch-config"},
	                                                     {n + QStringLiteral("-use-sips"), "use-sips"}};
	for (const auto &[name, word] : namingHeaders) {
		const QString value = QString::fromStdString(address->getHeader(name.toStdString()));
		if (value.isEmpty()) continue;
		deprecated = word.isEmpty() && name == QLatin1String("method");
		return word.isEmpty() ? value : word;
	}
	return QStringLiteral("call");
}

// The first parameter of a query that names a method: "method=<word>", "orvelle-action=<word>" or
// "orvelle-<word>=…".
QString methodOfQuery(const QList<CommandReading::Pair> &parameters, const QList<bool> &valued, bool &deprecated) {
	const QString prefix = CliModel::programName() + QLatin1Char('-');
	for (qsizetype i = 0; i < parameters.size(); ++i) {
		const auto &[name, value] = parameters.at(i);
		if (!valued.at(i)) continue;
		if (name == QLatin1String("method")) {
			deprecated = true;
			return value;
		}
		if (name.startsWith(prefix)) {
			const QString word = name.mid(prefix.size());
			return word == QLatin1String("action") ? value : word;
		}
	}
	return QStringLiteral("call");
}
} // namespace

QByteArray CliModel::decodeBase64Url(const QString &text) {
	if (mCommands.contains(text)) return text.toLocal8Bit();
	// A link stays as it is: its escapes are decoded piece by piece once it is split, never
	// over the whole text first (an escaped "@" would move the host).
	const QUrl url(text, QUrl::TolerantMode);
	if (url.isValid() && !url.scheme().isEmpty()) return text.toUtf8();
	// Base64 as base64 writes it (lines of 76 characters) or in one line, in the standard alphabet
	// or the URL-safe one. Only a text that is the very encoding of what it decodes to is taken:
	// a lenient decoder skips what it does not know, and runs another text than the one sent.
	QByteArray compact;
	for (const QChar c : text) {
		if (c.isSpace()) continue;
		if (c.unicode() > 0x7F) return {};
		compact += char(c.unicode());
	}
	const bool urlSafe = compact.contains('-') || compact.contains('_');
	const auto alphabet = urlSafe ? QByteArray::Base64UrlEncoding : QByteArray::Base64Encoding;
	const auto decoded = QByteArray::fromBase64Encoding(compact, alphabet | QByteArray::AbortOnBase64DecodingErrors);
	if (!decoded) return {};
	QByteArray unpadded = compact;
	while (unpadded.endsWith('='))
		unpadded.chop(1);
	const bool padded = unpadded.size() != compact.size();
	if (decoded.decoded.toBase64(alphabet | QByteArray::OmitTrailingEquals) != unpadded ||
	    (padded && decoded.decoded.toBase64(alphabet) != compact))
		return {};
	return decoded.decoded;
}

QString CliModel::decodedCommand(const QString &command) {
	return commandWord(command).isEmpty() ? utf8Text(decodeBase64Url(command)) : command;
}

CommandReading CliModel::read(const QString &command) const {
	// Blanks around a link, as a copy from a page brings them, are no part of it.
	const QString decoded = decodedCommand(command.trimmed());
	const QString word = commandWord(decoded);
	if (!word.isEmpty()) return readCommandLine(decoded, word);
	if (!holdsWords(decoded)) {
		CommandReading reading;
		reading.length = command.size();
		return refused(reading, Refusal::Unreadable);
	}
	return readLink(decoded.trimmed());
}

// "call sip-address=<address>" gives its pairs after the word; "fetch-config=<url>" and
// "fetch-config <url>" give the word itself as the name of their value. Every word after the
// command word belongs to a pair: "name=value", or a name the program knows, a blank and its
// value. A name begins with a letter and is compared in lower case. What is glued to the command
// word ("show2", "call+1(555)") makes no argument either.
CommandReading CliModel::readCommandLine(const QString &command, const QString &word) const {
	static const QRegularExpression pairsAfterWord(QStringLiteral("^(\\s*[A-Za-z-]+)\\s+[\\w-]+\\s*="));
	static const QRegularExpression commandWordItself(QStringLiteral("^\\s*[A-Za-z-]+"));
	CommandReading reading;
	reading.kind = Kind::Command;
	reading.word = word;
	reading.length = command.size();

	const QRegularExpressionMatch after = pairsAfterWord.match(command);
	const qsizetype from = after.hasMatch() ? after.capturedEnd(1) : 0;
	// Read up to here; the command word itself is read. It ends at a blank, or at the "=" of its
	// own pair: "call2=x" is no call.
	const qsizetype wordEnd = commandWordItself.match(command).capturedEnd();
	qsizetype read = after.hasMatch() ? from : wordEnd;
	const bool glued = wordEnd < command.size() && !command.at(wordEnd).isSpace() && command.at(wordEnd) != '=';
	bool stray = false;
	QHash<QString, QString> seen;
	auto matches = mRegExpArgs.globalMatch(command, from);
	while (matches.hasNext()) {
		const QRegularExpressionMatch match = matches.next();
		if (match.capturedStart() > read && holdsWords(command.mid(read, match.capturedStart() - read))) stray = true;
		read = std::max(read, match.capturedEnd());
		const QString name = match.captured(1).toLower();
		const bool quoted = match.capturedStart(2) >= 0;
		const QString value = quoted ? unquoted(match.captured(2)) : match.captured(3);
		const qsizetype valueStart = quoted ? match.capturedStart(2) - 1 : match.capturedStart(3);
		const bool equals = command.mid(match.capturedEnd(1), valueStart - match.capturedEnd(1)).contains('=');
		if (!name.at(0).isLetter() || (!equals && !isKnownName(name))) stray = true;
		// A pair named by a command word queues that command with its value ("show
		// fetch-config=<url>"), given with "=". Only fetch-config reads a value under its own word:
		// "call <address>" or a second "call sip-address=…" on the line would be dropped unsaid.
		if (const QString named = commandNamed(name); !named.isEmpty()) {
			if (named == word ? word != QLatin1String("fetch-config") : !equals) stray = true;
		}
		const Given given = note(seen, argumentOf(name), value);
		if (given == Given::Same) continue;
		if (given == Given::Other) {
			reading.refusedName = name;
			return refused(reading, Refusal::RepeatedArgument);
		}
		reading.arguments.append({name, value});
	}
	if (stray || glued || holdsWords(command.mid(read))) return refused(reading, Refusal::StrayWords);

	// The address it acts on is read now, once: the handler gets it as it is called.
	for (auto &[name, value] : reading.arguments) {
		// "*" is every call to the commands that act on calls; to a call it is the name "*".
		if (name != SipAddress || value.isEmpty() || (value == AllCalls && word != QLatin1String("call"))) continue;
		reading.address = mCoreAccess->readAddress(value);
		if (!reading.address) return refused(reading, Refusal::NoAddress);
		value = QString::fromStdString(reading.address.callee()->asStringUriOnly());
	}
	return reading;
}

CommandReading CliModel::readLink(const QString &link) const {
	CommandReading reading;
	reading.length = link.size();
	const qsizetype colon = link.indexOf(QLatin1Char(':'));
	// A text without a scheme (the Base64 of an address) is read as an address.
	reading.scheme = colon < 0 ? QStringLiteral("sip") : link.left(colon).toLower();
	if (!validSchemes.contains(reading.scheme)) return refused(reading, Refusal::UnsupportedScheme);

	if (reading.scheme == deprecatedConfigURI) return readConfigLink(link, reading);

	const QString rest = colon < 0 ? link : link.mid(colon + 1);
	const bool sip = reading.scheme == QLatin1String("sip") || reading.scheme == QLatin1String("sips");
	const bool own = reading.scheme.contains(programName());
	QList<bool> valued;
	if (own && rest.startsWith(QLatin1Char('?'))) {
		// A link of the program's own that names no address: its query alone.
		reading.addressLess = true;
		QHash<QString, QString> seen;
		for (const QString &parameter : rest.mid(1).split(QLatin1Char('&'))) {
			const qsizetype equals = parameter.indexOf(QLatin1Char('='));
			const QString name = decodedComponent(parameter.left(equals)).toLower();
			const QString value = equals < 0 ? QString() : decodedComponent(parameter.mid(equals + 1));
			if (note(seen, argumentOf(name), value) == Given::Other) {
				reading.refusedName = name;
				return refused(reading, Refusal::RepeatedArgument);
			}
			reading.arguments.append({name, value});
			valued.append(equals >= 0);
		}
	} else if (own && rest.isEmpty()) {
		return refused(reading, Refusal::NoMethod);
	} else {
		reading.address = mCoreAccess->readAddress(link);
		if (!reading.address) return refused(reading, Refusal::NoAddress);
		// Every header as the link gives it: the parser keeps one value of a name, and a command
		// named twice, under one name or two, would run one of them unsaid. A SIP link's headers
		// are dropped, one of a name as the parser keeps them.
		QList<CommandReading::Pair> headers = reading.address.headers;
		if (sip) {
			headers.clear();
			for (const auto &[header, headerValue] : reading.address.address->getHeaders())
				headers.append({QString::fromStdString(header), QString::fromStdString(headerValue)});
		}
		QHash<QString, QString> seen;
		for (const auto &[name, value] : std::as_const(headers)) {
			const Given given = note(seen, argumentOf(name), value);
			if (given == Given::Same) continue;
			if (given == Given::Other) {
				reading.refusedName = name;
				return refused(reading, Refusal::RepeatedArgument);
			}
			reading.arguments.append({name, value});
		}
	}

	// A SIP link only calls; the program's own links name their method in their headers or query.
	QString method = QStringLiteral("call");
	if (!sip)
		method = reading.addressLess ? methodOfQuery(reading.arguments, valued, reading.deprecatedMethod)
		                             : methodOfHeaders(reading.address.address, reading.deprecatedMethod);
	method = method.toLower();
	if (!mCommands.contains(method)) {
		reading.refusedName = method;
		return refused(reading, Refusal::UnknownMethod);
	}
	reading.word = method;
	// A link never ends, answers or declines a call, whether as its method or as a command one
	// of its parameters names: the link is refused whole, and nothing of it runs.
	if (!sip) {
		QStringList words{method};
		for (const auto &pair : reading.arguments)
			words << commandNamed(pair.first);
		for (const QString &action : {QStringLiteral("bye"), QStringLiteral("accept"), QStringLiteral("decline")}) {
			if (!words.contains(action)) continue;
			reading.refusedName = action;
			return refused(reading, Refusal::ActionOnCalls);
		}
	}
	// A call needs the address the link does not name.
	if (reading.addressLess && method == QLatin1String("call")) return refused(reading, Refusal::NoAddress);
	reading.kind = Kind::Link;
	return reading;
}

CommandReading CliModel::readConfigLink(const QString &link, CommandReading reading) const {
	reading.kind = Kind::ConfigLink;
	QString value;
	QHash<QString, QString> seen;
	for (const auto &[given, pairValue] : argumentPairs(link)) {
		const QString name = given.toLower();
		const bool provisioning = isProvisioningName(name);
		const Given again = note(seen, provisioning ? QStringLiteral("fetch-config") : argumentOf(name), pairValue);
		if (again == Given::Same) continue;
		if (again == Given::Other) {
			reading.refusedName = name;
			return refused(reading, Refusal::RepeatedArgument);
		}
		reading.arguments.append({name, pairValue});
		if (!provisioning) continue;
		reading.deprecatedMethod = reading.deprecatedMethod || name == QLatin1String("fetch-config");
		value = pairValue;
	}
	// The pairs above run to a blank, where a link's query parts them at "&": a second
	// provisioning address behind one ("?fetch-config=A&orvellefetch-config=B", or the same
	// without the "?") would be read as part of the first. Two of them, with different values,
	// are one argument given twice. A name follows the last "?" before its "=": the address a
	// link begins with is no name ("https://c.example/3.xml?fetch-config=A").
	{
		static const QRegularExpression separators(QStringLiteral("[&\\s]"));
		QHash<QString, QString> named;
		const QString parameters = link.mid(link.indexOf(QLatin1Char(':')) + 1);
		for (const QString &parameter : parameters.split(separators, Qt::SkipEmptyParts)) {
			const qsizetype equals = parameter.indexOf(QLatin1Char('='));
			if (equals < 0) continue;
			const QString before = parameter.left(equals);
			const QString name = decodedComponent(before.mid(before.lastIndexOf(QLatin1Char('?')) + 1)).toLower();
			if (!isProvisioningName(name)) continue;
			if (note(named, QStringLiteral("fetch-config"), decodedComponent(parameter.mid(equals + 1))) ==
			    Given::Other) {
				reading.refusedName = name;
				return refused(reading, Refusal::RepeatedArgument);
			}
		}
	}
	if (!value.isNull()) {
		reading.provisioning = utf8Text(decodeBase64Url(decodedComponent(value)));
	} else if (const QString text = decodedComponent(link.mid(link.indexOf(QLatin1Char(':')) + 1));
	           !text.isEmpty()) {
		QUrl parsed(text, QUrl::TolerantMode);
		if (parsed.scheme().isEmpty()) {
			// "host/path" would read as a path alone: https needs the host as a host.
			if (!text.startsWith(QLatin1String("//"))) parsed = QUrl(QStringLiteral("//") + text, QUrl::TolerantMode);
			parsed.setScheme(QStringLiteral("https"));
		}
		reading.provisioning = parsed.toString();
	}
	return reading;
}
