#include "TestRegistry.h"

#include <QtTest>
#include <kestrova/kestrova.h>

class AddressTest : public QObject {
	Q_OBJECT
private slots:
	void parse_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<bool>("valid");
		QTest::addColumn<QString>("display");
		QTest::addColumn<QString>("user");
		QTest::addColumn<QString>("domain");
		QTest::addColumn<int>("port");
		QTest::addColumn<QString>("transport");
		QTest::addColumn<QString>("uriOnly");

		QTest::newRow("plain") << "sip:alice@example.org" << true << "" << "alice" << "example.org" << 0 << ""
		                       << "sip:alice@example.org";
		QTest::newRow("upper scheme, domain case") << "SIP:bob@Example.ORG" << true << "" << "bob" << "example.org" << 0
		                                          << "" << "sip:bob@example.org";
		QTest::newRow("sips") << "sips:carol@example.org:5061" << true << "" << "carol" << "example.org" << 5061 << ""
		                      << "sips:carol@example.org:5061";
		QTest::newRow("quoted name") << "\"Alice \\\"A\\\" Doe\" <sip:alice@example.org;transport=TLS>" << true
		                             << "Alice \"A\" Doe" << "alice" << "example.org" << 0 << "tls"
		                             << "sip:alice@example.org;transport=TLS";
		QTest::newRow("bare name") << "Alice Doe <sip:alice@example.org>" << true << "Alice Doe" << "alice"
		                           << "example.org" << 0 << "" << "sip:alice@example.org";
		QTest::newRow("no user") << "sip:example.org" << true << "" << "" << "example.org" << 0 << ""
		                         << "sip:example.org";
		QTest::newRow("ipv6 with port") << "sip:dave@[2001:db8::1]:5070" << true << "" << "dave" << "[2001:db8::1]"
		                                << 5070 << "" << "sip:dave@[2001:db8::1]:5070";
		QTest::newRow("headers") << "sip:eve@example.org?subject=hi" << true << "" << "eve" << "example.org" << 0
		                         << "" << "sip:eve@example.org?subject=hi";
		QTest::newRow("phone number user") << "sip:+33612345678@example.org" << true << "" << "+33612345678"
		                                   << "example.org" << 0 << "" << "sip:+33612345678@example.org";
		QTest::newRow("no scheme") << "alice@example.org" << false << "" << "" << "" << 0 << "" << "";
		QTest::newRow("tel scheme") << "tel:+123" << false << "" << "" << "" << 0 << "" << "";
		QTest::newRow("empty") << "" << false << "" << "" << "" << 0 << "" << "";
		QTest::newRow("empty user") << "sip:@example.org" << false << "" << "" << "" << 0 << "" << "";
		QTest::newRow("bad port") << "sip:alice@example.org:99999" << false << "" << "" << "" << 0 << "" << "";
		QTest::newRow("space in host") << "sip:alice@exa mple.org" << false << "" << "" << "" << 0 << "" << "";
		QTest::newRow("unclosed angle") << "Alice <sip:alice@example.org" << false << "" << "" << "" << 0 << ""
		                                << "";
	}

	void parse() {
		QFETCH(QString, text);
		QFETCH(bool, valid);
		auto address = kestrova::Factory::get()->createAddress(text.toStdString());
		QCOMPARE(bool(address), valid);
		if (!valid) return;
		QFETCH(QString, display);
		QFETCH(QString, user);
		QFETCH(QString, domain);
		QFETCH(int, port);
		QFETCH(QString, transport);
		QFETCH(QString, uriOnly);
		QCOMPARE(QString::fromStdString(address->getDisplayName()), display);
		QCOMPARE(QString::fromStdString(address->getUsername()), user);
		QCOMPARE(QString::fromStdString(address->getDomain()), domain);
		QCOMPARE(address->getPort(), port);
		QCOMPARE(QString::fromStdString(address->getTransport()), transport);
		QCOMPARE(QString::fromStdString(address->asStringUriOnly()), uriOnly);
		// What asString writes parses back to the same address.
		auto again = kestrova::Address::parse(address->asString());
		QVERIFY(again);
		QVERIFY(again->equal(address));
		QCOMPARE(again->getDisplayName(), address->getDisplayName());
	}

	void weakEquality() {
		auto a = kestrova::Address::parse("\"A\" <sip:alice@example.org;transport=tcp>");
		auto b = kestrova::Address::parse("sip:alice@EXAMPLE.org?x=1");
		auto c = kestrova::Address::parse("sip:alice@example.org:5070");
		QVERIFY(a->weakEqual(b));
		QVERIFY(!a->equal(b));
		QVERIFY(!a->weakEqual(c));
		QVERIFY(!a->weakEqual(nullptr));
	}

	void cleanKeepsTransport() {
		auto a = kestrova::Address::parse("sip:alice@example.org;transport=tls;gr=abc;tag=1?subject=x");
		a->clean();
		QCOMPARE(QString::fromStdString(a->asStringUriOnly()), QString("sip:alice@example.org;transport=tls"));
		auto copy = a->clone();
		copy->setDisplayName("Other");
		QVERIFY(a->getDisplayName().empty());
	}
};

ORVELLE_TEST(AddressTest)
#include "AddressTest.moc"
