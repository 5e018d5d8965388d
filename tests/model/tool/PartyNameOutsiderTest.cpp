// Names a caller gives itself, tried as an outsider would: those that a reader takes for another
// address, host, scheme or number are never shown beside the address reached; the names of people
// in every script are.
#include "TestRegistry.h"

#include "model/tool/PartyName.h"

#include <QtTest>
#include <kestrova/address.h>

using namespace Qt::Literals::StringLiterals;

// Both tests pass a bare name and the same fixed address to the two-argument PartyName::claimed:
// the first table's names must give an empty string, the second's must come back unchanged. The
// tables hold each other in check, since keycaps, circled digits and U+FE0F occur in both, so
// refusing a name for merely containing such a character fails the second.
class PartyNameOutsiderTest : public QObject {
	Q_OBJECT
private slots:
	void namesThatReadAsAnotherParty_data() {
		QTest::addColumn<QString>("name");
		QTest::newRow("a number in keycaps")
		    << u"8\uFE0F\u20E30\uFE0F\u20E30\uFE0F\u20E3 4\uFE0F\u20E34\uFE0F\u20E32\uFE0F\u20E3"_s;
		QTest::newRow("a number in keycaps without their selector") << u"9\u20E01\u20E31\u20E3"_s;
		QTest::newRow("a number in circled digits") << u"\u2460\u2467\u24EA\u24EA"_s;
		// Reads 180: three digits are enough to be refused, while the two of "Desk 12" below are
		// not.
		QTest::newRow("a number in negative circled digits") << u"\u2776\u277D\u24FF"_s;
		QTest::newRow("a host with a grapheme joiner before its dot") << u"mybank\u034F.net"_s;
		QTest::newRow("a host with a grapheme joiner in its domain") << u"mybank.n\u034Fet"_s;
		QTest::newRow("a host with a variation selector in its domain") << u"mybank.n\uFE0Eet"_s;
		// U+3164 counts as a letter in Unicode though it is drawn blank, so skipping only marks
		// and format characters would miss it.
		QTest::newRow("a host with a Hangul filler before its dot") << u"mybank\u3164.net"_s;
		QTest::newRow("a host with a half-width Hangul filler") << u"mybank.\uFFA0net"_s;
		// U+0456 is drawn like a Latin i, so this looks like sip:support.
		QTest::newRow("a call scheme in Cyrillic letters") << u"s\u0456p:support"_s;
		QTest::newRow("a number in parenthesised digits") << u"\u2474\u247B\u2474 \u2478"_s;
		QTest::newRow("a number in superscripts") << u"Call \u00B9\u2078\u2070\u2070"_s;
		QTest::newRow("a call scheme in capitals of another script") << u"\u0405IP: helpdesk"_s;
		QTest::newRow("a host whose domain is in its ASCII form") << u"mybank.xn--p1ai"_s;
		// Forms the rule already refused, kept beside the new ones.
		QTest::newRow("a host in fullwidth letters") << u"\uFF4D\uFF59\uFF42\uFF41\uFF4E\uFF4B.net"_s;
		QTest::newRow("a host with an ideographic full stop") << u"mybank\u3002net"_s;
		QTest::newRow("a number in Arabic-Indic digits") << u"\u0660\u0668\u0660\u0660 \u0664\u0664\u0662"_s;
	}
	void namesThatReadAsAnotherParty() {
		QFETCH(QString, name);
		const auto address = kestrova::Address::parse("sip:kofi@calls.example");
		QVERIFY(address);
		// QString compares null and empty as equal, so either result passes.
		QCOMPARE(PartyName::claimed(name, *address), QString());
	}

	void namesOfPeople_data() {
		QTest::addColumn<QString>("name");
		QTest::newRow("Irish") << u"Siobhán Ní Bhriain"_s;
		QTest::newRow("with a heart") << u"Kofi \u2764\uFE0F"_s;
		QTest::newRow("with a flag") << u"Ines \U0001F1F5\U0001F1F9"_s;
		// The non-joiner U+200C is ordinary spelling here, so an invisible character alone must
		// not refuse a name.
		QTest::newRow("Persian, a non-joiner") << u"\u0646\u0627\u0645\u200C\u0647\u0627"_s;
		QTest::newRow("Tamil") << u"\u0B95\u0BBE\u0BB0\u0BCD\u0BA4\u0BCD\u0BA4\u0BBF"_s;
		QTest::newRow("Amharic") << u"\u12A0\u1260\u1260"_s;
		QTest::newRow("Vietnamese") << u"Trần Thị Hương"_s;
		QTest::newRow("Catalan") << u"Pau Vil·la"_s;
		QTest::newRow("a colon after a word") << u"Re: Lena"_s;
		QTest::newRow("a short number") << u"Desk 12"_s;
		QTest::newRow("a circled short number") << u"Team \u2461"_s;
		QTest::newRow("a keycap short number") << u"Floor 3\uFE0F\u20E3"_s;
	}
	void namesOfPeople() {
		QFETCH(QString, name);
		const auto address = kestrova::Address::parse("sip:kofi@calls.example");
		QVERIFY(address);
		// Compared with the untouched input, so any folding done to judge a name must not reach
		// the text returned.
		QCOMPARE(PartyName::claimed(name, *address), name);
	}
};

ORVELLE_TEST(PartyNameOutsiderTest)
#include "PartyNameOutsiderTest.moc"
