// The party the program shows for an address from outside: its user and its host as the call
// uses them, and a name beside it only where that name is the address's own.
#include "TestRegistry.h"

#include "model/tool/PartyName.h"

#include <QtTest>
#include <kestrova/address.h>

class PartyNameTest : public QObject {
	Q_OBJECT
private slots:
	void reached_data() {
		QTest::addColumn<QString>("address");
		QTest::addColumn<QString>("shown");
		QTest::newRow("a user at a host") << "sip:alice@example.org"
		                                  << "alice@example.org";
		QTest::newRow("the display name left out, the host in lower case")
		    << "\"Alice\" <sips:alice@Example.ORG;transport=tls>"
		    << "alice@example.org";
		QTest::newRow("a number") << "sip:+15550100@example.org;user=phone"
		                          << "+15550100@example.org";
		QTest::newRow("a user decoded") << "sip:%C3%A9lodie@example.org"
		                                << "élodie@example.org";
		QTest::newRow("an internationalised host, its own form beside") << "sip:bob@xn--bcher-kva.example"
		                                                                << "bob@xn--bcher-kva.example (bücher.example)";
		QTest::newRow("a look-alike host, its own form beside") << "sip:bob@xn--pypal-4ve.com"
		                                                        << "bob@xn--pypal-4ve.com (pаypal.com)";
		QTest::newRow("an IPv6 host") << "sip:alice@[2001:db8::1]:5060"
		                              << "alice@[2001:db8::1]";
		QTest::newRow("a host alone") << "sip:conf.example.org"
		                              << "conf.example.org";
		// A peer's user part is what the network gave: shown whole, its host after it.
		QTest::newRow("a user that reads as a host") << "sip:bank.example.org;x@evil.example"
		                                             << "bank.example.org;x@evil.example";
		QTest::newRow("a mark no address shows, written as its code") << "sip:%E2%80%AEgro.elpmaxe.knab@evil.example"
		                                                              << "\\u202Egro.elpmaxe.knab@evil.example";
	}
	void reached() {
		QFETCH(QString, address);
		QFETCH(QString, shown);
		const auto parsed = kestrova::Address::parse(address.toStdString());
		QVERIFY(parsed);
		QCOMPARE(PartyName::reached(*parsed), shown);
	}

	// The name beside the address is the address's own, or a name that reads as no other address;
	// the address itself, its host or a domain it lies within in a name mislead nobody.
	void claimed_data() {
		QTest::addColumn<QString>("address");
		QTest::addColumn<QString>("claimed");
		QTest::newRow("a name") << "\"Alice Smith\" <sip:alice@example.org>"
		                        << "Alice Smith";
		QTest::newRow("blanks around") << "\"  Alice  \" <sip:alice@example.org>"
		                               << "Alice";
		QTest::newRow("none") << "sip:alice@example.org"
		                      << "";
		QTest::newRow("the host reached") << "\"Amazon.com\" <sip:support@amazon.com>"
		                                  << "Amazon.com";
		QTest::newRow("a domain the host lies within") << "\"Support (Amazon.com)\" <sip:support@sip.amazon.com>"
		                                               << "Support (Amazon.com)";
		QTest::newRow("the host reached, in its own form") << "\"Bücher.example\" <sip:info@xn--bcher-kva.example>"
		                                                   << "Bücher.example";
		QTest::newRow("the address itself") << "\"Alice (alice@example.org)\" <sip:alice@example.org>"
		                                    << "Alice (alice@example.org)";
		QTest::newRow("the address's own number") << "\"+1 555 0100\" <sip:+15550100@example.org>"
		                                          << "+1 555 0100";
		QTest::newRow("another number") << "\"+1 555 0199\" <sip:+15550100@example.org>"
		                                << "";
		QTest::newRow("a number for a name") << "\"Desk 1001\" <sip:alice@example.org>"
		                                     << "";
		QTest::newRow("a short number in a name") << "\"Agent 7\" <sip:alice@example.org>"
		                                          << "Agent 7";
		QTest::newRow("a subdomain of the host reached") << "\"www.amazon.com\" <sip:support@amazon.com>"
		                                                 << "";
		QTest::newRow("the host reached, its look-alike")
		    << QString::fromUtf8("\"amazon.c\u043Em\" <sip:support@amazon.com>") << "";
		QTest::newRow("another user at the host reached") << "\"bob@example.org\" <sip:alice@example.org>"
		                                                  << "";
		QTest::newRow("a bidirectional control") << QString::fromUtf8("\"Al\u202Eice\" <sip:alice@example.org>") << "";
		QTest::newRow("a scheme") << "\"sip:alice@example.org\" <sip:alice@example.org>"
		                          << "";
	}
	void claimed() {
		QFETCH(QString, address);
		QFETCH(QString, claimed);
		const auto parsed = kestrova::Address::parse(address.toStdString());
		QVERIFY(parsed);
		QCOMPARE(PartyName::claimed(*parsed), claimed);
	}

	// A name a directory gave for an address is judged as the address's own would be.
	void aDirectorysName() {
		const auto address = kestrova::Address::parse("sip:alice@evil.example");
		QCOMPARE(PartyName::claimed("Alice Smith", *address), QString("Alice Smith"));
		QCOMPARE(PartyName::claimed("PayPal.com", *address), QString());
	}
};

ORVELLE_TEST(PartyNameTest)
#include "PartyNameTest.moc"
