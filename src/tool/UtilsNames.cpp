// Names, initials and address checks: the text side of addresses and person names.
#include "UtilsBase.h"

#include <QRegularExpression>
#include <cstring>

namespace {
// Cuts user names, given and family names and initials out of text, and checks or picks addresses.
// The functions keep no state beyond constant expressions, so each result depends on the arguments
// and, for upper-casing, on the default locale. The maps built here share the key "address", which
// getAddressToDisplay() reads back from its list.
const QString SipScheme = QStringLiteral("sip:");

// Whether a non-empty text starts with a surrogate pair (one code point in two units).
bool startsWithPair(QStringView word) {
	return word.size() > 1 && word.at(0).isHighSurrogate() && word.at(1).isLowSurrogate();
}

// The first code point of a non-empty text.
QString firstCodePoint(QStringView word) {
	return word.left(startsWithPair(word) ? 2 : 1).toString();
}

// The text must not be empty, as its first unit is read unchecked. A pair such as D83D DE00 is
// joined into the single value 1F600.
uint firstUcs4(QStringView word) {
	return startsWithPair(word) ? QChar::surrogateToUcs4(word.at(0), word.at(1)) : word.at(0).unicode();
}
} // namespace

QString UtilsBase::getUsername(const QString &address) {
	QString username = address;
	if (username.startsWith(SipScheme)) username.remove(SipScheme);
	// The last "@" separates the host, so "a@b@c" gives "a@b". Without one the text is returned
	// whole.
	const qsizetype at = username.lastIndexOf(QLatin1Char('@'));
	return at < 0 ? username : username.left(at);
}

QString UtilsBase::getGivenNameFromFullName(const QString &fullName) {
	if (fullName.isEmpty()) return QString();
	return fullName.section(QLatin1Char(' '), 0, 0);
}

QString UtilsBase::getFamilyNameFromFullName(const QString &fullName) {
	if (fullName.isEmpty()) return QString();
	// Everything after the first space belongs here: "one two three" splits into "one" and "two
	// three". A single word has no family name.
	const qsizetype space = fullName.indexOf(QLatin1Char(' '));
	return space < 0 ? QString() : fullName.mid(space + 1);
}

QString UtilsBase::getInitials(const QString &username, int letterCount) {
	static const QRegularExpression separators(QStringLiteral("[\\s\\.]+"));
	QString initials;
	int count = 0;
	// Two initials at most. The first word is taken without looking at this limit, so a
	// letterCount of 0 still gives one.
	const int wanted = qMin(letterCount, 2);
	// The words are views into username and copy nothing. Empty parts are skipped, so "jane. doe"
	// gives "JD" and a text of dots alone gives "".
	for (const QStringView word : QStringView(username).split(separators, Qt::SkipEmptyParts)) {
		if (count == 0) {
			initials = firstCodePoint(word);
			++count;
			// An emoji is a picture of its own: it stands alone and is not upper-cased.
			if (codepointIsEmoji(firstUcs4(word))) return initials;
		} else if (count < wanted) {
			initials += firstCodePoint(word);
			++count;
		} else {
			break;
		}
	}
	return QLocale().toUpper(initials);
}

bool UtilsBase::isUsername(const QString &txt) {
	// There is no "@" in the set, so "sip:bob" passes and "bob@host" does not.
	static const QRegularExpression username(QStringLiteral("^(<?sips?:)?[a-zA-Z0-9+_.\\-]+>?$"));
	return username.match(txt).hasMatch();
}

bool UtilsBase::isValidURL(const QString &url) {
	return !url.isEmpty() && QUrl(url, QUrl::TolerantMode).isValid();
}

QString UtilsBase::getAddressToDisplay(const QVariantList &addressList, const QString &filter,
                                       const QString &defaultAddress) {
	if (filter.isEmpty()) return defaultAddress;
	for (const QVariant &entry : addressList) {
		const QString address = entry.toMap().value(QStringLiteral("address")).toString();
		// The first match in list order wins, and case counts. An entry without an address yields
		// an empty text, which cannot contain the filter.
		if (address.contains(filter)) return address;
	}
	return defaultAddress;
}

const char *UtilsBase::rstrstr(const char *text, const char *pattern) {
	const size_t textLength = std::strlen(text);
	const size_t patternLength = std::strlen(pattern);
	// Also keeps the unsigned subtraction below from wrapping round.
	if (patternLength > textLength) return nullptr;
	// Walks from the last possible start down to 0; the test comes before the decrement because at
	// is unsigned. For "abcabc" and "bc" it begins at 6 - 2 = 4 and matches there. An empty
	// pattern matches at the end of the text. The result points into text and lives only as long
	// as it does.
	for (size_t at = textLength - patternLength + 1; at-- > 0;)
		if (std::strncmp(text + at, pattern, patternLength) == 0) return text + at;
	return nullptr;
}

QVariantMap UtilsBase::createFriendAddressVariant(const QString &label, const QString &address) {
	return {{QStringLiteral("label"), label}, {QStringLiteral("address"), address}};
}

QVariantMap UtilsBase::createFriendDeviceVariant(const QString &name, const QString &address,
                                                 KestrovaEnums::SecurityLevel securityLevel) {
	return {{QStringLiteral("name"), name},
	        {QStringLiteral("address"), address},
	        {QStringLiteral("securityLevel"), QVariant::fromValue(securityLevel)}};
}

QVariantMap UtilsBase::createDeviceVariant(const QString &id, const QString &name) {
	return {{QStringLiteral("id"), id}, {QStringLiteral("name"), name}};
}

std::optional<QString> UtilsBase::getDisplayNamePlaceholder(const QString &address) {
	QStringList parts = address.split(QLatin1Char(':'));
	// Cutting at each ":" also drops a port: "sip:bob@host:5060" gives the parts "sip", "bob@host"
	// and "5060", and in the end "bob".
	if (parts.first() == QLatin1String("sip")) parts.removeFirst();
	// Reached with no parts only when the address is just "sip". An empty address still has one
	// empty part and gives an empty text, not nullopt.
	if (parts.isEmpty()) return std::nullopt;
	return parts.first().section(QLatin1Char('@'), 0, 0);
}
