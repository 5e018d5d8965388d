#include "LogText.h"

#include "CliModel.h"
#include "tool/UtilsBase.h"

#include <QStringList>
#include <QUrl>
#include <kestrova/address.h>

namespace {
QString unreadable(const QString &text, const char *kind) {
	return QStringLiteral("an address of %1 characters that is no %2 address").arg(text.size()).arg(kind);
}

// The text as the core reads an address: itself when it is one (a SIP URI, maybe after a display
// name); otherwise a SIP URI once a scheme the interpreter takes for SIP's is replaced, or once
// "sip:" is put before it, as the core reads "alice:secret@example.org" (any other word before a
// ":" is a user name).
std::shared_ptr<kestrova::Address> readAddress(const QString &text) {
	if (auto address = kestrova::Address::parse(UtilsBase::appStringToCoreString(text))) return address;
	const qsizetype colon = text.indexOf(QLatin1Char(':'));
	const QString scheme = colon < 0 ? QString() : text.left(colon).toLower();
	const bool sipScheme = CliModel::validSchemes.contains(scheme) && scheme != CliModel::deprecatedConfigURI;
	const QString uri = QStringLiteral("sip:") + (sipScheme ? text.mid(colon + 1) : text);
	return kestrova::Address::parse(UtilsBase::appStringToCoreString(uri));
}

// A link handed to the interpreter: the configuration scheme carries a provisioning address, every
// other scheme an address.
QString link(const QString &text) {
	const qsizetype colon = text.indexOf(QLatin1Char(':'));
	if (colon >= 0 && text.left(colon).compare(CliModel::deprecatedConfigURI, Qt::CaseInsensitive) == 0)
		return text.left(colon + 1) + LogText::provisioning(QUrl::fromPercentEncoding(text.mid(colon + 1).toUtf8()));
	return LogText::address(text);
}
} // namespace

QString LogText::command(const QString &given) {
	return decodedCommand(CliModel::decodedCommand(given));
}

QString LogText::decodedCommand(const QString &text) {
	const QString word = CliModel::commandWord(text);
	if (word.isEmpty()) return link(text.trimmed());
	const auto pairs = CliModel::commandPairs(text);
	QStringList parts;
	// "fetch-config=<url>" names its command with its pair.
	if (pairs.isEmpty() || CliModel::commandWord(pairs.first().first) != word) parts << word;
	int others = 0;
	for (const auto &[name, value] : pairs) {
		// Any other name is a piece of the text, as it came.
		if (!CliModel::isKnownName(name)) {
			++others;
			continue;
		}
		const bool provisioningValue = CliModel::commandWord(name) == QLatin1String("fetch-config");
		parts << name + QLatin1Char('=') + (provisioningValue ? provisioning(value) : address(value));
	}
	if (others > 0) parts << QStringLiteral("(%1 other arguments)").arg(others);
	return parts.join(QLatin1Char(' '));
}

QString LogText::address(const QString &given) {
	const QString text = given.trimmed();
	if (text.isEmpty()) return text;
	const auto address = readAddress(text);
	return address ? LogText::address(address) : unreadable(text, "SIP");
}

QString LogText::address(const std::shared_ptr<const kestrova::Address> &address) {
	if (!address) return QString();
	const auto shown = address->clone();
	shown->setPassword("");
	// Headers carry a link's arguments, which may be addresses and passwords of their own.
	const bool headers = !shown->getHeaders().empty();
	shown->clearHeaders();
	return UtilsBase::coreStringToAppString(shown->asString()) + (headers ? QStringLiteral("?…") : QString());
}

QString LogText::provisioning(const QString &given) {
	const QString text = given.trimmed();
	if (text.isEmpty()) return text;
	const QUrl url(text, QUrl::TolerantMode);
	const QString scheme = url.scheme().toLower();
	const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
	if (!url.isValid() || !(web || scheme == QLatin1String("file")) || (web && url.host().isEmpty()))
		return unreadable(text, "web");
	// The query may carry credentials (a token), as the password does.
	return url.toString(QUrl::RemovePassword | QUrl::RemoveQuery | QUrl::RemoveFragment) +
	       (url.hasQuery() ? QStringLiteral("?…") : QString());
}

QString LogText::length(const QString &text) {
	return QStringLiteral("a text of %1 characters").arg(text.size());
}
