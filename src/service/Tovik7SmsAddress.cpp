#include "Tovik7SmsAddress.h"

#include "service/Tovik7SmsParty.h"

#include <QRegularExpression>
#include <QUrl>

QString Tovik7SmsAddress::fromCall(const QString &address) {
	static const QRegularExpression scheme(QStringLiteral("^(sips?|tel):"), QRegularExpression::CaseInsensitiveOption);
	// Digits, blanks, brackets, dots and hyphens, and a "+" for the country code before the first
	// digit ("+47 …", "(+47) …").
	static const QRegularExpression numeric(QStringLiteral("^[ ().-]*\\+?[0-9 ().-]+$"));
	static const QRegularExpression phoneContext(QStringLiteral(";\\s*phone-context\\s*="),
	                                             QRegularExpression::CaseInsensitiveOption);
	QString text = address.trimmed();
	if (text.contains('<')) {
		const qsizetype open = text.indexOf('<');
		const qsizetype close = text.indexOf('>');
		if (close < 0 || close < open) return {};
		text = text.mid(open + 1, close - open - 1).trimmed();
	}
	text.remove(scheme);
	text = text.left(text.indexOf('@') < 0 ? text.size() : text.indexOf('@'));
	// A number of a phone context is local to it: its digits alone name another party than the
	// one of its context, whose "+" form it does not carry.
	if (QUrl::fromPercentEncoding(text.toUtf8()).contains(phoneContext)) return {};
	for (const QChar stop : {QChar(';'), QChar('?')})
		text = text.left(text.indexOf(stop) < 0 ? text.size() : text.indexOf(stop));
	text = QUrl::fromPercentEncoding(text.toUtf8());
	if (!numeric.match(text).hasMatch()) return {};
	qsizetype digits = 0;
	for (const QChar c : std::as_const(text))
		if (c.isDigit()) ++digits;
	if (digits < 7 || digits > 15) return {};
	// The party's number as every SMS road reads it: "+47 22 12 34 56" is not "1 472 212 3456",
	// and "0047 …" is refused as it is typed.
	return Tovik7SmsParty::key(text);
}
