#include "Utils.h"

#include <QRandomGenerator>
#include <QRegularExpression>

int Utils::getRandomIndex(int size) {
	// bounded() requires a positive bound.
	if (size <= 0) return 0;
	return QRandomGenerator::global()->bounded(size);
}

QString Utils::getUsername(const QString &address) {
	QString username = address;
	if (username.startsWith(QLatin1String("sip:"))) username.remove(0, 4);
	const qsizetype at = username.lastIndexOf(QLatin1Char('@'));
	return at < 0 ? username : username.left(at);
}

bool Utils::isUsername(const QString &text) {
	static const QRegularExpression username(QStringLiteral("^(<?sips?:)?[a-zA-Z0-9+_.\\-]+>?$"));
	return username.match(text).hasMatch();
}
