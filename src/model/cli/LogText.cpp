#include "LogText.h"

#include "CliModel.h"
#include "model/cli/CommandReading.h"
#include "model/core/FetchConfig.h"
#include "tool/UtilsBase.h"

#include <QStringList>
#include <QUrl>
#include <kestrova/address.h>

namespace {
QString unreadable(qsizetype length, const char *kind) {
	return QStringLiteral("an address of %1 characters that is no %2 address").arg(length).arg(kind);
}

// The value of a known argument, by the rule of its value.
QString argument(const CommandReading &reading, const QString &name, const QString &value) {
	// The address is read last: a command refused before has none to show, and a link that names
	// no address reads none of its parameters as one.
	const bool addressRead =
	    (reading.kind == CommandReading::Kind::Command || reading.refusal == CommandReading::Refusal::NoAddress) &&
	    !reading.addressLess;
	if (name == QLatin1String("sip-address") && (value.isEmpty() || value == QLatin1String("*"))) return value;
	if (name == QLatin1String("sip-address") && addressRead) return LogText::address(reading.address);
	if (CliModel::commandNamed(name) == QLatin1String("fetch-config")) return LogText::provisioning(value);
	return QLatin1Char('(') + LogText::length(value) + QLatin1Char(')');
}

QString commandLine(const CommandReading &reading) {
	QStringList parts;
	// "fetch-config=<url>" names its command with its pair.
	if (reading.arguments.isEmpty() || CliModel::commandNamed(reading.arguments.first().first) != reading.word)
		parts << reading.word;
	int others = 0;
	for (const auto &[name, value] : reading.arguments) {
		// Any other name is a piece of the text, as it came.
		if (CliModel::isKnownName(name))
			parts << name + QLatin1Char('=') + argument(reading, name, value);
		else
			++others;
	}
	if (others > 0) parts << QStringLiteral("(%1 other arguments)").arg(others);
	return parts.join(QLatin1Char(' '));
}
} // namespace

QString LogText::command(const CommandReading &reading) {
	using Kind = CommandReading::Kind;
	switch (reading.kind) {
	case Kind::Command:
		return commandLine(reading);
	case Kind::Link:
		return reading.address
		           ? address(reading.address)
		           : reading.scheme + QLatin1Char(':') + (reading.addressLess ? QStringLiteral("?…") : QString());
	case Kind::ConfigLink:
		return reading.scheme + QLatin1Char(':') + provisioning(reading.provisioning);
	case Kind::Refused:
		// A command refused for its arguments still shows its word.
		if (!reading.word.isEmpty() && CliModel::mCommands.contains(reading.word)) return commandLine(reading);
		break;
	}
	return QStringLiteral("a text of %1 characters").arg(reading.length);
}

QString LogText::address(const AddressReading &reading) {
	if (!reading.address && reading.length == 0) return QString();
	return reading.address ? address(reading.address) : unreadable(reading.length, "SIP");
}

QString LogText::address(const std::shared_ptr<const kestrova::Address> &address) {
	if (!address) return QString();
	// The URI holds no password, whoever made the address.
	const auto shown = address->clone();
	// Headers carry a link's arguments, which may be addresses and passwords of their own. The
	// display name is a person's name: left out, as the URI escapes everything else.
	const bool headers = !shown->getHeaders().empty();
	shown->clearHeaders();
	return UtilsBase::coreStringToAppString(shown->asStringUriOnly()) + (headers ? QStringLiteral("?…") : QString());
}

QString LogText::provisioning(const QString &given) {
	const QString text = given.trimmed();
	if (text.isEmpty()) return text;
	const QString address = FetchConfig::addressOf(text);
	const QString uri = address.isEmpty() ? address : FetchConfig::toProvisioningUri(address);
	return uri.isEmpty() ? unreadable(text.size(), "web") : webAddress(uri);
}

QString LogText::webAddress(const QString &given) {
	const QString text = given.trimmed();
	if (text.isEmpty()) return text;
	const QUrl url(text, QUrl::TolerantMode);
	const QString scheme = url.scheme().toLower();
	const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
	if (!url.isValid() || !(web || scheme == QLatin1String("file")) || (web && url.host().isEmpty()))
		return unreadable(text.size(), "web");
	// The user information and the query may carry credentials (a token), the fragment too.
	return url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::FullyEncoded) +
	       (url.hasQuery() || url.hasFragment() ? QStringLiteral("?…") : QString());
}

QString LogText::length(const QString &text) {
	return QStringLiteral("a text of %1 characters").arg(text.size());
}

QString LogText::word(const QString &word, bool known, const char *kind) {
	return known ? word : QStringLiteral("a %1 of %2 characters").arg(QLatin1String(kind)).arg(word.size());
}
