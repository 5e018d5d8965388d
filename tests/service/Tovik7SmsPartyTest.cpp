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
	// shows it. Sent by the service, a number the typing rule refuses is the service's own party,
	// shown as it was sent, and a notification may lead to it.
	void forms() {
		QFETCH(QString, form);
		QFETCH(QString, party);
		QFETCH(bool, opens);
		QFETCH(QString, service);
		QCOMPARE(Tovik7SmsParty::key(form), party);
		QCOMPARE(Tovik7SmsParty::key(party), party);
		QCOMPARE(Tovik7SmsParty::isNumber(party), opens);
		QCOMPARE(Tovik7SmsParty::ofService(form), service);
		QCOMPARE(Tovik7SmsParty::ofService(service), service);
		QCOMPARE(Tovik7SmsParty::isKey(service), !service.isEmpty());
		if (!party.isEmpty()) QTEST(Tovik7SmsParty::display(party), "shown");
		if (party.isEmpty() && !service.isEmpty()) QCOMPARE(Tovik7SmsParty::display(service), service);
	}

	// The table's digits are every decimal digit Qt knows, and its unshown characters every
	// control, format, surrogate, line or paragraph separator and noncharacter. A number holds
	// nothing but digits, the table's separators and, before its digits, its pluses; any other
	// character makes the text a name, whole, or no party when it cannot be shown (a lone
	// surrogate among them).
	void everyCharacterIsADigitASeparatorOrAName() {
		QList<char32_t> zeros;
		for (char32_t c = 0; c <= 0x10FFFF; ++c)
			if (QChar::category(c) == QChar::Number_DecimalDigit && QChar::digitValue(c) == 0) zeros << c;
		QCOMPARE(zeros, smsPartyPoints("digitZeros"));
		const QList<char32_t> separators = smsPartyPoints("separators");
		const QList<char32_t> around = smsPartyPoints("around");
		const QList<char32_t> pluses = smsPartyPoints("pluses");
		const auto ranges = smsPartyRanges("unshown");
		for (char32_t c = 0; c <= 0x10FFFF; ++c) {
			const QChar::Category category = QChar::category(c);
			const bool unshown = std::any_of(ranges.cbegin(), ranges.cend(),
			                                 [c](const auto &range) { return c >= range.first && c <= range.second; });
			const bool hidden = category == QChar::Other_Control || category == QChar::Other_Format ||
			                    category == QChar::Other_Surrogate || category == QChar::Separator_Line ||
			                    category == QChar::Separator_Paragraph || (c >= 0xFDD0 && c <= 0xFDEF) ||
			                    (c & 0xFFFE) == 0xFFFE;
			if (unshown != hidden)
				QFAIL(qPrintable(QString("U+%1 is %2 the unshown characters")
				                     .arg(uint(c), 4, 16, QChar('0'))
				                     .arg(hidden ? "missing from" : "wrongly among")));
			if (category == QChar::Number_DecimalDigit) {
				QCOMPARE(Tovik7SmsParty::key(text(c) + "5550100"), QString::number(QChar::digitValue(c)) + "5550100");
				continue;
			}
			// Beyond the basic plane, what a number could take for digits, what cannot be shown and
			// a sample of the rest: reading every one took seconds.
			const bool numeric = category == QChar::Number_Letter || category == QChar::Number_Other;
			if (c > 0xFFFF && !numeric && !unshown && c % 251 != 0) continue;
			const bool separator = separators.contains(c);
			const bool blankAround = around.contains(c); // inside, it refuses the number
			const bool plus = pluses.contains(c);
			const QString inside = "555" + text(c) + "0100";
			const QString ahead = text(c) + "4722123456";
			const QString name = unshown ? QString() : inside;
			if (Tovik7SmsParty::key(inside) != (separator ? "5550100"
			                                    : plus    ? ""
			                                              : name) ||
			    Tovik7SmsParty::key(ahead) != (plus                       ? "+4722123456"
			                                   : separator || blankAround ? "14722123456"
			                                   : unshown                  ? ""
			                                                              : ahead))
				QFAIL(qPrintable(QString("U+%1 reads as \"%2\" and \"%3\"")
				                     .arg(uint(c), 4, 16, QChar('0'))
				                     .arg(Tovik7SmsParty::key(inside), Tovik7SmsParty::key(ahead))));
		}
	}
};

ORVELLE_TEST(Tovik7SmsPartyTest)
#include "Tovik7SmsPartyTest.moc"
