#include "Tovik7SmsAddress.h"

#include <QRegularExpression>
#include <QUrl>

QString Tovik7SmsAddress::fromCall(const QString &address) {
	static const QRegularExpression scheme(QStringLiteral("^(sips?|tel):"), QRegularExpression::CaseInsensitiveOption);
	static const QRegularExpression numeric(QStringLiteral("^\\+?[0-9 ().-]+$"));
	QString text = address.trimmed();
	if (text.contains('<')) {
		const qsizetype open = text.indexOf('<');
		const qsizetype close = text.indexOf('>');
		if (close < 0 || close < open) return {};
		text = text.mid(open + 1, close - open - 1).trimmed();
	}
	text.remove(scheme);
	for (const QChar stop : {QChar('@'), QChar(';'), QChar('?')})
		text = text.left(text.indexOf(stop) < 0 ? text.size() : text.indexOf(stop));
	text = QUrl::fromPercentEncoding(text.toUtf8());
	if (!numeric.match(text).hasMatch()) return {};
	QString digits;
	for (const QChar c : std::as_const(text))
		if (c.isDigit()) digits += c;
	if (digits.size() < 7 || digits.size() > 15) return {};
	return digits.size() == 10 ? '1' + digits : digits;
}
