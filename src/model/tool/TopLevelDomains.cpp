#include "TopLevelDomains.h"
#include "TextAsRead.h"

#include <QFile>
#include <QSet>
#include <QUrl>
#include <algorithm>
#include <unicode/uscript.h>

namespace {
QSet<QString> read() {
	QSet<QString> domains{QStringLiteral("example"),   QStringLiteral("test"),  QStringLiteral("invalid"),
	                      QStringLiteral("localhost"), QStringLiteral("local"), QStringLiteral("internal")};
	QFile list(QStringLiteral(":/data/publicsuffix/public_suffix_list.dat"));
	if (!list.open(QIODevice::ReadOnly)) qFatal("The public suffix list is not built in");
	// One rule a line, comments after "//"; a top-level domain is a rule of one label.
	while (!list.atEnd()) {
		const QString rule = QString::fromUtf8(list.readLine()).section(QLatin1Char(' '), 0, 0).trimmed();
		if (!rule.isEmpty() && !rule.startsWith(QLatin1String("//")) && !rule.contains(QLatin1Char('.')))
			domains.insert(rule.toLower());
	}
	return domains;
}

const QSet<QString> &domains() {
	static const QSet<QString> all = read();
	return all;
}

QString unicodeForm(const QString &label) {
	const QString lower = label.toLower();
	// Whatever Qt's list of domains it shows in Unicode says: "xn--p1ai" is "рф" to the list.
	return lower.startsWith(QLatin1String("xn--"))
	           ? QUrl::fromAce(lower.toLatin1(), QUrl::AceProcessingOption::IgnoreIDNWhitelist)
	           : lower;
}
// The text without the diacritics every script shares (the combining marks of no script of their
// own): "cöm" and "coṃ" look like "com" to a reader who passes over them.
QString withoutSharedMarks(const QString &text) {
	QString bare;
	for (const char32_t c : text.normalized(QString::NormalizationForm_KD).toUcs4()) {
		UErrorCode error = U_ZERO_ERROR;
		if (QChar::isMark(c) && uscript_getScript(UChar32(c), &error) == USCRIPT_INHERITED) continue;
		bare += QString::fromUcs4(&c, 1);
	}
	return bare;
}
} // namespace

bool TopLevelDomains::contains(const QString &label) {
	return domains().contains(unicodeForm(label));
}

QString TopLevelDomains::look(const QString &text) {
	const QString folded = withoutSharedMarks(text.toCaseFolded()).toCaseFolded();
	return TextAsRead::skeleton(folded).toCaseFolded();
}

bool TopLevelDomains::readsAsOne(const QString &label) {
	static const QSet<QString> looks = [] {
		QSet<QString> all;
		for (const QString &domain : domains())
			all.insert(look(domain));
		return all;
	}();
	const QList<uint> points = label.toUcs4();
	if (points.isEmpty() || std::all_of(points.cbegin(), points.cend(), [](uint c) { return QChar::isDigit(c); }))
		return false;
	return contains(label) || looks.contains(look(unicodeForm(label)));
}
