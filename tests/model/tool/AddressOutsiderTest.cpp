// Links an outsider might send, read as the program reads every address: a user part that shows
// a host followed by more text calls nobody, whatever invisible character or ASCII form of a
// domain it hides the host with; the addresses people use are called where they say.
#include "TestRegistry.h"

#include "model/tool/AddressReader.h"
#include "model/tool/PartyName.h"

#include <QtTest>
#include <kestrova/address.h>

// Both tests pass percent-encoded text through AddressReader::read(): the first expects an empty
// reading, the second expects PartyName::reached() to show the given address.
class AddressOutsiderTest : public QObject {
	Q_OBJECT
private slots:
	void calledNowhere_data() {
		QTest::addColumn<QString>("text");
		// %CD%8F is U+034F, which is not drawn: a reader sees mybank.net with a parameter, while
		// the host after the "@" is calls.evil.test.
		QTest::newRow("a grapheme joiner before the host's dot") << "sip:mybank%CD%8F.net;id=1@calls.evil.test";
		QTest::newRow("a grapheme joiner in the domain") << "sip:mybank.n%CD%8Fet;id=1@calls.evil.test";
		QTest::newRow("a variation selector in the domain") << "sip:mybank.n%EF%B8%8Eet;id=1@calls.evil.test";
		QTest::newRow("a Hangul filler before the dot") << "sip:mybank%E3%85%A4.net?id=1@calls.evil.test";
		QTest::newRow("a Mongolian selector in the domain") << "sip:mybank.n%E1%A0%8Bet,x@calls.evil.test";
		// The same top-level domain as in the Cyrillic row below, written in ASCII, so a check for
		// letters of other scripts would not notice it.
		QTest::newRow("a domain in its ASCII form") << "sip:shop.xn--p1ai;id=1@calls.evil.test";
		QTest::newRow("another domain in its ASCII form") << "sip:shop.XN--FIQS8S/login@calls.evil.test";
		// Already refused, beside the new ones.
		QTest::newRow("a soft hyphen in the domain") << "sip:mybank.n%C2%ADet;id=1@calls.evil.test";
		QTest::newRow("a domain in Cyrillic") << "sip:shop.%D1%80%D1%84;id=1@calls.evil.test";
	}
	void calledNowhere() {
		QFETCH(QString, text);
		const AddressReading reading = AddressReader::read(text, QStringLiteral("calls.example"));
		// A reading that succeeds is the failure here, and the message then names who would have
		// been called; callee() is dereferenced just in that case.
		QVERIFY2(!reading, reading ? qPrintable(PartyName::reached(*reading.callee())) : "");
	}

	void calledWhereTheySay_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<QString>("reached");
		QTest::newRow("a user with dots") << "sip:ana.lucia.pereira@calls.example"
		                                  << "ana.lucia.pereira@calls.example";
		QTest::newRow("a user ending in a domain's word") << "sip:team.shop@calls.example"
		                                                  << "team.shop@calls.example";
		// Invisible characters can't be refused outright: U+200D after the virama U+094D is part
		// of how the word is spelled, and it must survive into the address shown.
		QTest::newRow("a Hindi user with a joiner after its virama")
		    << "sip:%E0%A4%95%E0%A5%8D%E2%80%8D%E0%A4%B7@calls.example"
		    << QString::fromUtf8("\u0915\u094D\u200D\u0937@calls.example");
		QTest::newRow("a Persian user with a non-joiner")
		    << "sip:%D9%85%DB%8C%E2%80%8C%D8%AE%D9%88%D8%A7%D9%87%D9%85@calls.example"
		    << QString::fromUtf8("\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645@calls.example");
		// The host stays in its ASCII form, followed by its readable form in parentheses.
		QTest::newRow("a host in its ASCII form")
		    << "sip:ivan@xn--80adxhks.xn--p1ai"
		    << QString::fromUtf8("ivan@xn--80adxhks.xn--p1ai (\u043C\u043E\u0441\u043A\u0432\u0430.\u0440\u0444)");
		// A ";" in the user part is no ground for refusal by itself: what precedes it here is a
		// number, not a host.
		QTest::newRow("a number with an extension") << "sip:+3512134567;ext=12@calls.example"
		                                            << "+3512134567;ext=12@calls.example";
	}
	void calledWhereTheySay() {
		QFETCH(QString, text);
		QFETCH(QString, reached);
		const AddressReading reading = AddressReader::read(text, QStringLiteral("calls.example"));
		QVERIFY(reading);
		QCOMPARE(PartyName::reached(*reading.callee()), reached);
	}
};

ORVELLE_TEST(AddressOutsiderTest)
#include "AddressOutsiderTest.moc"
