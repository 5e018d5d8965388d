// The passwords that user parts of addresses carry, found in a text so that what is called, shown
// or logged goes without them. Inside one address the user part runs from its scheme (or from
// where the address begins) to the last "@" before its host, whatever it holds: a password may
// hold "/", "?", "#", blanks, quotes and angle brackets as well.
#include "UriTools.h"

#include "Constants.h"

#include <QRegularExpression>

namespace {
struct Cut {
	qsizetype from;
	qsizetype to;
};

// The text is made searchable once (UriTools::searchableText), not checked at each match: a text of
// many addresses would take time in the square of its length.
QRegularExpressionMatch matchAt(const QRegularExpression &pattern, const QString &text, qsizetype at) {
	return pattern.match(text, at, QRegularExpression::NormalMatch,
	                     QRegularExpression::AnchorAtOffsetMatchOption |
	                         QRegularExpression::DontCheckSubjectStringMatchOption);
}

// A host (a name, an IPv4 address or an IPv6 reference, or none) and its port, followed by what
// may come after an address's host: the end, parameters, headers, a path, a query or a fragment,
// the end of a display-name form or of a quoted argument, white space or the next parameter. An
// "@" that is not followed by this belongs to the password.
const QRegularExpression &hostPattern() {
	static const QRegularExpression pattern(
	    QStringLiteral(R"((?:\[[0-9A-Fa-f:.]+\]|\w(?:[\w.\-]*\w)?\.?)?(?::\d+)?(?=$|[;?/#>&,")\s]))"),
	    QRegularExpression::UseUnicodePropertiesOption);
	return pattern;
}

// A scheme followed by an authority: the user information ends at the authority's last "@".
const QRegularExpression &urlPattern() {
	static const QRegularExpression pattern(QStringLiteral(R"([A-Za-z][A-Za-z0-9+.\-]*://)"));
	return pattern;
}

// What may stand before an address's user part and is no part of it: a quoted display name before
// its "<", a scheme the program knows, the name of a command's argument, a query's parameter (a
// parameter without a value holds no address), a word of a command or of a display name, white
// space, the brackets of a display-name form and quotes.
const QRegularExpression &prefixPattern() {
	static const QRegularExpression pattern(
	    QStringLiteral(R"("(?:[^"\\]|\\.)*"\s*<|([A-Za-z][A-Za-z0-9+.\-]*):(?!//)|([\w-]+=|[?&][^=&#\s"<>]*=?)|)"
	                   R"([\w\-.!%*+`'~]+(?=\s)|\s+|[;,<>"()])"),
	    QRegularExpression::UseUnicodePropertiesOption);
	return pattern;
}

// The schemes written before a user part without "//": those the program takes, and mail's. Any
// other word before a ":" is a user name, as the telephony core reads "alice:secret@example.org".
bool isAddressScheme(QStringView word) {
	return word.compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0 ||
	       UriTools::commandSchemes().contains(word, Qt::CaseInsensitive);
}

bool isSchemeCharacter(QChar c) {
	return c.isLetterOrNumber() || c == QLatin1Char('+') || c == QLatin1Char('.') || c == QLatin1Char('-');
}

// Where the scheme that ends at the colon begins, not before from; -1 when no scheme ends there.
qsizetype schemeBefore(const QString &text, qsizetype from, qsizetype colon) {
	qsizetype start = colon;
	while (start > from && text.at(start - 1).unicode() < 128 && isSchemeCharacter(text.at(start - 1)))
		--start;
	return start < colon && text.at(start).isLetter() ? start : -1;
}

// What follows the prefixes at position. Before the user part of an address alone (ownOnly), no
// argument or parameter stands.
qsizetype afterPrefixes(const QString &text, qsizetype position, bool ownOnly) {
	while (position < text.size()) {
		const QRegularExpressionMatch match = matchAt(prefixPattern(), text, position);
		if (!match.hasMatch()) break;
		if (match.capturedLength(1) > 0 && !isAddressScheme(match.capturedView(1))) break;
		if (ownOnly && match.capturedLength(2) > 0) break;
		position = match.capturedEnd();
	}
	return position;
}

qsizetype indexOfAny(const QString &text, qsizetype from, QStringView characters) {
	for (qsizetype i = from; i < text.size(); ++i)
		if (characters.contains(text.at(i)) || text.at(i).isSpace()) return i;
	return text.size();
}

// The password of the URL's authority, which begins at start; returns where its query begins
// (its path and fragment hold no user part).
qsizetype cutUrl(const QString &text, qsizetype start, QList<Cut> &cuts) {
	const qsizetype authority = matchAt(urlPattern(), text, start).capturedEnd();
	const qsizetype end = indexOfAny(text, authority, u"/?#\"<>");
	const QStringView userinfo = QStringView(text).mid(authority, end - authority);
	const qsizetype at = userinfo.lastIndexOf(QLatin1Char('@'));
	const qsizetype colon = at < 0 ? -1 : userinfo.left(at).indexOf(QLatin1Char(':'));
	if (colon >= 0) cuts.append({authority + colon, authority + at});
	qsizetype next = end < text.size() && text.at(end) == QLatin1Char('/') ? indexOfAny(text, end, u"?#\"<>") : end;
	if (next < text.size() && text.at(next) == QLatin1Char('#')) next = indexOfAny(text, next, u"\"<>");
	return next;
}

QList<Cut> passwordCuts(const QString &given, bool ownOnly) {
	const QString text = UriTools::searchableText(given);
	QList<Cut> cuts;
	qsizetype position = 0;
	// The first "@" at or after position that a host follows, and the host's end, and the first
	// ":": each found once for all the positions before it.
	qsizetype at = -1;
	qsizetype hostEnd = -1;
	qsizetype colon = -2;
	while (position < text.size()) {
		position = afterPrefixes(text, position, ownOnly);
		if (matchAt(urlPattern(), text, position).hasMatch()) {
			position = cutUrl(text, position, cuts);
			if (ownOnly) break;
			continue;
		}
		// An address alone has no user part when its headers or query come at once.
		if (ownOnly && position < text.size() && text.at(position) == QLatin1Char('?')) break;
		if (at < position) {
			at = -1;
			for (qsizetype i = text.indexOf(QLatin1Char('@'), position); i >= 0;
			     i = text.indexOf(QLatin1Char('@'), i + 1)) {
				const QRegularExpressionMatch host = matchAt(hostPattern(), text, i + 1);
				if (host.hasMatch()) {
					at = i;
					hostEnd = host.capturedEnd();
					break;
				}
			}
			if (at < 0) break;
		}
		if (colon != -1 && colon < position) colon = text.indexOf(QLatin1Char(':'), position);
		if (colon >= 0 && colon < at) {
			// A URL or a known scheme that the prefixes did not reach (after a word that ends no
			// prefix): the user part begins after it.
			const qsizetype scheme = schemeBefore(text, position, colon);
			if (scheme >= 0 && QStringView(text).mid(colon + 1, 2) == u"//") {
				position = cutUrl(text, scheme, cuts);
				if (ownOnly) break;
				continue;
			}
			if (scheme >= 0 && isAddressScheme(QStringView(text).mid(scheme, colon - scheme))) {
				position = colon + 1;
				continue;
			}
			cuts.append({colon, at});
		}
		if (ownOnly) break;
		position = hostEnd;
	}
	return cuts;
}

QString withoutCuts(const QString &text, const QList<Cut> &cuts) {
	QString result = text;
	for (auto cut = cuts.crbegin(); cut != cuts.crend(); ++cut)
		result.remove(cut->from, cut->to - cut->from);
	return result;
}
} // namespace

const QStringList &UriTools::commandSchemes() {
	static const QStringList schemes = [] {
		const QString name = QString::fromLatin1(Constants::ProgramName);
		return QStringList{QStringLiteral("sip"), "sip-" + name,  QStringLiteral("sips"), "sips-" + name,
		                   name + "-sip",         name + "-sips", QStringLiteral("tel"),  QStringLiteral("callto"),
		                   name + "-config"};
	}();
	return schemes;
}

QString UriTools::withoutPassword(const QString &text) {
	return withoutCuts(text, passwordCuts(text, false));
}

QString UriTools::withoutOwnPassword(const QString &address) {
	return withoutCuts(address, passwordCuts(address, true));
}
