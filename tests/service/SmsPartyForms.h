// The table of forms of an SMS party (fixtures/sms-party-forms.json) that the service's rule and
// the page's are both tested against.
#pragma once

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QtTest>

namespace orvelle::test {

inline QJsonObject smsPartyForms() {
	QFile file(QStringLiteral(SMS_PARTY_FORMS));
	if (!file.open(QIODevice::ReadOnly)) qFatal("The SMS party forms cannot be read: %s", SMS_PARTY_FORMS);
	return QJsonDocument::fromJson(file.readAll()).object();
}

// The code points of a list of "U+XXXX".
inline QList<char32_t> smsPartyPoints(const char *list) {
	QList<char32_t> points;
	for (const QJsonValue &point : smsPartyForms().value(QLatin1String(list)).toArray())
		points << char32_t(point.toString().mid(2).toUInt(nullptr, 16));
	return points;
}

// The ranges of a list of "U+XXXX-U+YYYY", first and last.
inline QList<std::pair<char32_t, char32_t>> smsPartyRanges(const char *list) {
	QList<std::pair<char32_t, char32_t>> ranges;
	for (const QJsonValue &range : smsPartyForms().value(QLatin1String(list)).toArray()) {
		const QStringList ends = range.toString().split(u'-');
		ranges.append(
		    {char32_t(ends.first().mid(2).toUInt(nullptr, 16)), char32_t(ends.last().mid(2).toUInt(nullptr, 16))});
	}
	return ranges;
}

// A _data table of the forms: form (text), party (text, empty when refused), opens (bool),
// shown (text), service (text: the party the service names with the form, its party unless the
// table says otherwise).
inline void smsPartyFormRows() {
	QTest::addColumn<QString>("form");
	QTest::addColumn<QString>("party");
	QTest::addColumn<bool>("opens");
	QTest::addColumn<QString>("shown");
	QTest::addColumn<QString>("service");
	for (const QJsonValue &row : smsPartyForms().value(QLatin1String("forms")).toArray()) {
		const QJsonObject form = row.toObject();
		const QString party = form.value("party").toString();
		QTest::newRow(qPrintable(form.value("why").toString()))
		    << form.value("form").toString() << party << form.value("opens").toBool() << form.value("shown").toString()
		    << form.value("service").toString(party);
	}
}

} // namespace orvelle::test
