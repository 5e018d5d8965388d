#include "TopLevelDomains.h"

#include <QFile>
#include <QSet>
#include <QUrl>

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
} // namespace

bool TopLevelDomains::contains(const QString &label) {
	static const QSet<QString> domains = read();
	const QString lower = label.toLower();
	return domains.contains(lower.startsWith(QLatin1String("xn--")) ? QUrl::fromAce(lower.toLatin1()) : lower);
}
