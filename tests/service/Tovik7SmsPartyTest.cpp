#include "service/Tovik7SmsParty.h"
#include "SmsPartyForms.h"
#include "TestRegistry.h"

#include <QtTest>
#include <algorithm>

using namespace orvelle::test;

namespace {
// The character alone (QString::fromUcs4 would take U+FEFF for a byte order mark and drop it).
QString text(char32_t point) {
	return QStringView(QChar::fromUcs4(point)).toString();
}
} // namespace

// The key of an SMS party, against the table of forms the page's rule is tested with too.
class Tovik7SmsPartyTest : public QObject {
	Q_OBJECT
private slots:
	void forms_data() {
		smsPartyFormRows();
	}
	// A form names its party or none; read again, a key names itself, and it shows as the page
	// shows it.
	void forms() {
		QFETCH(QString, form);
		QFETCH(QString, party);
		QFETCH(bool, opens);
		QCOMPARE(Tovik7SmsParty::key(form), party);
		QCOMPARE(Tovik7SmsParty::key(party), party);
		QCOMPARE(Tovik7SmsParty::isNumber(party), opens);
		QCOMPARE(Tovik7SmsParty::isKey(party), opens || Tovik7SmsParty::isName(party));
		if (!party.isEmpty()) QTEST(Tovik7SmsParty::display(party), "shown");
	}

	// The table's digits are every decimal digit Qt knows, and a number holds nothing else but
	// the table's separators and, before its digits, its pluses: any other character of the basic
	// plane refuses it (an ASCII letter makes it a sender name), as does any other number sign
	// beyond it (the only characters there a number could take for digits).
	void everyCharacterIsADigitASeparatorOrRefused() {
		QList<char32_t> zeros;
		for (char32_t c = 0; c <= 0x10FFFF; ++c)
			if (QChar::category(c) == QChar::Number_DecimalDigit && QChar::digitValue(c) == 0) zeros << c;
		QCOMPARE(zeros, smsPartyPoints("digitZeros"));
		const QList<char32_t> separators = smsPartyPoints("separators");
		const QList<char32_t> pluses = smsPartyPoints("pluses");
		for (char32_t c = 0; c <= 0x10FFFF; ++c) {
			const QChar::Category category = QChar::category(c);
			if (category == QChar::Number_DecimalDigit) {
				QCOMPARE(Tovik7SmsParty::key(text(c) + "5550100"), QString::number(QChar::digitValue(c)) + "5550100");
				continue;
			}
			const bool numeric = category == QChar::Number_Letter || category == QChar::Number_Other;
			if ((c > 0xFFFF && !numeric) || (c >= 0xD800 && c <= 0xDFFF) || (c < 0x80 && QChar::isLetter(c))) continue;
			const bool separator = separators.contains(c);
			const QString inside = Tovik7SmsParty::key("555" + text(c) + "0100");
			const QString ahead = Tovik7SmsParty::key(text(c) + "4722123456");
			if (inside != (separator ? "5550100" : "") || ahead != (pluses.contains(c) ? "+4722123456"
			                                                        : separator        ? "14722123456"
			                                                                           : ""))
				QFAIL(qPrintable(
				    QString("U+%1 reads as \"%2\" and \"%3\"").arg(uint(c), 4, 16, QChar('0')).arg(inside, ahead)));
		}
	}
};

ORVELLE_TEST(Tovik7SmsPartyTest)
#include "Tovik7SmsPartyTest.moc"
