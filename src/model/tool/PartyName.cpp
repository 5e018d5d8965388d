#include "PartyName.h"

#include "AddressReader.h"
#include "HostsAsRead.h"
#include "TextAsRead.h"
#include "TopLevelDomains.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <kestrova/address.h>
#include <unicode/uchar.h>
#include <unicode/uidna.h>

namespace {
QString decoded(const std::string &part) {
	QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
	return decoder(QByteArrayView(part.data(), qsizetype(part.size())));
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

// The value of a character Unicode gives as a digit, of its decimal digits or another form; -1 for
// any other.
int32_t digitOf(char32_t c) {
	const int32_t type = u_getIntPropertyValue(UChar32(c), UCHAR_NUMERIC_TYPE);
	if (type != U_NT_DECIMAL && type != U_NT_DIGIT) return -1;
	const double value = u_getNumericValue(UChar32(c));
	return value >= 0 && value <= 9 ? int32_t(value) : -1;
}

// The digits of a telephone number a text holds, as a reader sees them: three digits or more of
// any script, a plus before them, blanks, dots, dashes and parentheses between (the shortest
// numbers called, an emergency's, have three). Empty when it holds none.
QStringList numbersIn(const TextAsRead &text) {
	QStringList numbers;
	QString digits;
	const auto flush = [&] {
		if (std::count_if(digits.cbegin(), digits.cend(), [](QChar c) { return c.isDigit(); }) >= 3) numbers << digits;
		digits.clear();
	};
	for (const TextAsRead::Character &character : text.characters()) {
		// Any digit is one, in a circle ("①", "❶") as in a script's own form; a mark drawn on one
		// ("8️⃣") keeps it.
		const int32_t value = digitOf(character.code);
		if (value >= 0)
			digits += QChar(u'0' + value);
		else if (QChar::isMark(character.code) && !digits.isEmpty())
			continue;
		else if (character.reading == QLatin1String("+") && digits.isEmpty())
			digits += QLatin1Char('+');
		else if (character.kind == TextAsRead::Kind::Blank || QStringLiteral(".-()").contains(character.reading))
			continue;
		else
			flush();
	}
	flush();
	return numbers;
}

// The user's digits when it is a telephone number.
QString numberOf(const QString &user) {
	const QStringList numbers = numbersIn(TextAsRead(user));
	return numbers.size() == 1 ? numbers.first() : QString();
}

// A host's own form, its ASCII labels ("xn--…") decoded as the international domain names do; the
// host itself when it has none.
QString ownForm(const QString &host) {
	static UIDNA *const idna = [] {
		UErrorCode error = U_ZERO_ERROR;
		UIDNA *uts46 = uidna_openUTS46(UIDNA_NONTRANSITIONAL_TO_UNICODE, &error);
		return U_SUCCESS(error) ? uts46 : nullptr;
	}();
	if (!idna || !host.contains(QLatin1String("xn--"))) return host;
	UChar out[512];
	UIDNAInfo info = UIDNA_INFO_INITIALIZER;
	UErrorCode error = U_ZERO_ERROR;
	const int32_t size = uidna_nameToUnicode(idna, reinterpret_cast<const UChar *>(host.utf16()), int32_t(host.size()),
	                                         out, 512, &info, &error);
	if (U_FAILURE(error) || info.errors != 0) return host;
	return QString(reinterpret_cast<const QChar *>(out), size);
}

QString bare(const QString &number) {
	return QString(number).remove(QLatin1Char('+'));
}
} // namespace

QString PartyName::reached(const kestrova::Address &address) {
	const QString user = AddressReader::showable(decoded(address.getUsername()));
	const QString host = QString::fromStdString(address.getDomain()).toLower();
	const QString own = ownForm(host);
	QString shown = host;
	if (!own.isEmpty() && own != host) shown += QStringLiteral(" (%1)").arg(AddressReader::showable(own));
	return user.isEmpty() ? shown : user + QLatin1Char('@') + shown;
}

QString PartyName::claimed(const kestrova::Address &address) {
	return claimed(decoded(address.getDisplayName()), address);
}

QString PartyName::claimed(const QString &name, const kestrova::Address &address) {
	// A name holding what no address shows (a bidirectional control) is no name to show: written
	// as its codes, it would still read as what the codes hide.
	const QString trimmed = name.trimmed();
	if (trimmed.isEmpty() || AddressReader::showable(trimmed) != trimmed || readsAsAnotherAddress(trimmed, address) ||
	    readsAsAnotherAddress(TextAsRead::drawn(trimmed), address))
		return QString();
	return trimmed;
}

bool PartyName::readsAsAnotherAddress(const QString &name, const kestrova::Address &address) {
	const QString user = decoded(address.getUsername());
	const QString host = QString::fromStdString(address.getDomain()).toLower();
	const QStringList domains{host, ownForm(host)};
	// The address itself, as its name or within it, misleads nobody: "Alice (alice@example.org)".
	QString rest = name;
	for (const QString &domain : domains)
		rest.remove(user + QLatin1Char('@') + domain, Qt::CaseInsensitive);
	const TextAsRead text(rest);
	const QString read = text.reading().toLower();
	// A scheme in letters of another script ("sіp:" with a Cyrillic "і") is read as the scheme.
	if (holdsAScheme(read) || holdsAScheme(TopLevelDomains::look(read)) || read.contains(QLatin1Char('@'))) return true;
	const QList<HostsAsRead::Host> hosts = HostsAsRead::in(text);
	const bool otherHost = std::any_of(hosts.cbegin(), hosts.cend(), [&](const HostsAsRead::Host &shown) {
		return std::none_of(domains.cbegin(), domains.cend(), [&](const QString &domain) {
			return shown.name == domain || domain.endsWith(QLatin1Char('.') + shown.name);
		});
	});
	if (otherHost) return true;
	const QString own = numberOf(user);
	const QStringList numbers = numbersIn(text);
	return std::any_of(numbers.cbegin(), numbers.cend(),
	                   [&own](const QString &number) { return own.isEmpty() || bare(number) != bare(own); });
}
