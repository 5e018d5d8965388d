/*
 * Checks how addresses are read from text and written back. Most tests are tables: a function
 * ending in _data lists texts and expected results, and the function of the same name runs once
 * per row. Accepted texts are compared part by part and then go through a shared helper that
 * parses the written form again; refused texts must give no address at all. The remaining tests
 * change or compare addresses directly. Each test builds its own addresses, so none depends on the
 * order of the others.
 */
#include "TestRegistry.h"

#include <QtTest>
#include <kestrova/kestrova.h>

namespace {
// What asString writes parses back to an equal address, which writes the same text again; the
// address read back.
std::shared_ptr<kestrova::Address> checkRoundTrip(const std::shared_ptr<const kestrova::Address> &address) {
	// The text written without the password is the reference: the second address must equal the
	// first and also write exactly this text. Equality alone would miss an output that changes a
	// little with each pass.
	const std::string text = address->asString();
	auto again = kestrova::Address::parse(text);
	if (!again) {
		// qFail records the failure but does not leave the function, and the QFAIL macro returns
		// without a value, which does not compile here. So the function returns null itself, and
		// callers have to check for it.
		QTest::qFail(("not read back: " + text).c_str(), __FILE__, __LINE__);
		return nullptr;
	}
	if (!again->equal(address) || again->asString() != text)
		QTest::qFail(("read back differently: " + text + " -> " + again->asString()).c_str(), __FILE__, __LINE__);
	// Returned even when it differs, so the caller can go on and compare the single parts.
	return again;
}
} // namespace

class AddressTest : public QObject {
	Q_OBJECT
private slots:
	// Valid addresses, among them the examples of RFC 3261 and the IPv6 references of RFC 5118:
	// what each part reads, and the URI written back.
	void parse_data() {
		// An empty text means that the part is absent, and port 0 that none was written. The
		// columns hold decoded parts, while uriOnly holds the escaped form.
		QTest::addColumn<QString>("text");
		QTest::addColumn<QString>("display");
		QTest::addColumn<QString>("user");
		QTest::addColumn<QString>("password");
		QTest::addColumn<QString>("domain");
		QTest::addColumn<int>("port");
		QTest::addColumn<QString>("uriOnly");

		// One argument per column, so a row that leaves out a value or swaps in a wrong type does
		// not compile.
		const auto row = [](const char *name, const QString &text, const QString &display, const QString &user,
		                    const QString &password, const QString &domain, int port, const QString &uriOnly) {
			QTest::newRow(name) << text << display << user << password << domain << port << uriOnly;
		};
		row("plain", "sip:alice@example.org", "", "alice", "", "example.org", 0, "sip:alice@example.org");
		// Scheme and host are written in lower case, as they do not depend on case.
		row("upper scheme, domain case", "SIP:bob@Example.ORG", "", "bob", "", "example.org", 0, "sip:bob@example.org");
		row("sips with port", "sips:carol@example.org:5061", "", "carol", "", "example.org", 5061,
		    "sips:carol@example.org:5061");
		// The backslashes before the inner quotes go when the name is read. The parameter's value
		// keeps its capitals, unlike the host.
		row("quoted name", "\"Alice \\\"A\\\" Doe\" <sip:alice@example.org;transport=TLS>", "Alice \"A\" Doe", "alice",
		    "", "example.org", 0, "sip:alice@example.org;transport=TLS");
		row("token name", "Alice Doe <sip:alice@example.org>", "Alice Doe", "alice", "", "example.org", 0,
		    "sip:alice@example.org");
		row("name without blank", "Alice<sip:alice@example.org>", "Alice", "alice", "", "example.org", 0,
		    "sip:alice@example.org");
		row("angle brackets alone", "<sip:alice@example.org>", "", "alice", "", "example.org", 0,
		    "sip:alice@example.org");
		// The end of the quoted name has to be found before looking for "<"; a search for the
		// first "<" would take the address inside the quotes.
		row("< inside a quoted name is text", "\"Bob <sip:bob@evil.example>\" <sip:bob@good.example>",
		    "Bob <sip:bob@evil.example>", "bob", "", "good.example", 0, "sip:bob@good.example");
		row("no user", "sip:example.org", "", "", "", "example.org", 0, "sip:example.org");
		row("user and password", "sip:alice:secretword@atlanta.com;transport=tcp", "", "alice", "secretword",
		    "atlanta.com", 0, "sip:alice@atlanta.com;transport=tcp");
		// Headers come back in name order, so priority now stands before subject. The blank in the
		// value stays escaped as %20.
		row("escaped header value", "sips:alice@atlanta.com?subject=project%20x&priority=urgent", "", "alice", "",
		    "atlanta.com", 0, "sips:alice@atlanta.com?priority=urgent&subject=project%20x");
		row("telephone number, password and user=phone", "sip:+1-212-555-1212:1234@gateway.com;user=phone", "",
		    "+1-212-555-1212", "1234", "gateway.com", 0, "sip:+1-212-555-1212@gateway.com;user=phone");
		// The "@" divides the two sides: ext=12 before it is part of the user, and user=phone
		// behind the port is a parameter.
		row("telephone number with an extension and a port", "sip:+33123456789;ext=12@example.org:5070;user=phone", "",
		    "+33123456789;ext=12", "", "example.org", 5070, "sip:+33123456789;ext=12@example.org:5070;user=phone");
		row("IPv4 host", "sip:alice@192.0.2.4", "", "alice", "", "192.0.2.4", 0, "sip:alice@192.0.2.4");
		row("escaped @ in a header", "sip:atlanta.com;method=REGISTER?to=alice%40atlanta.com", "", "", "",
		    "atlanta.com", 0, "sip:atlanta.com;method=REGISTER?to=alice%40atlanta.com");
		row("; and = in the user part", "sip:alice;day=tuesday@atlanta.com", "", "alice;day=tuesday", "", "atlanta.com",
		    0, "sip:alice;day=tuesday@atlanta.com");
		row("? in the user part", "sip:bob?x=1@example.org", "", "bob?x=1", "", "example.org", 0,
		    "sip:bob?x=1@example.org");
		row("escaped @ and ? in the user part", "sip:bob%40evil.example%3F@good.example", "", "bob@evil.example?", "",
		    "good.example", 0, "sip:bob%40evil.example?@good.example");
		// The colon stays escaped: written bare, it would begin a password.
		row("escaped : in the user part", "sip:user%3Aname@example.org", "", "user:name", "", "example.org", 0,
		    "sip:user%3Aname@example.org");
		row("needless escape", "sip:%61lice@atlanta.com", "", "alice", "", "atlanta.com", 0, "sip:alice@atlanta.com");
		// Parameters are put in name order too: maddr, ttl, lr becomes lr, maddr, ttl.
		row("parameters", "sip:alice@example.org;maddr=239.255.255.1;ttl=15;lr", "", "alice", "", "example.org", 0,
		    "sip:alice@example.org;lr;maddr=239.255.255.1;ttl=15");
		row("colons in a parameter", "sip:alice@example.org;gr=urn:uuid:f81d4fae-7dec-11d0-a765-00a0c91e6bf6", "",
		    "alice", "", "example.org", 0, "sip:alice@example.org;gr=urn:uuid:f81d4fae-7dec-11d0-a765-00a0c91e6bf6");
		row("escaped brackets in a header", "sip:user@example.com?Route=%3Csip:example.com%3E", "", "user", "",
		    "example.com", 0, "sip:user@example.com?route=%3Csip:example.com%3E");
		row("trailing dot", "sip:alice@example.org.", "", "alice", "", "example.org.", 0, "sip:alice@example.org.");
		row("digit-led label", "sip:alice@1und1.de", "", "alice", "", "1und1.de", 0, "sip:alice@1und1.de");
		row("phone number user", "sip:+33612345678@example.org", "", "+33612345678", "", "example.org", 0,
		    "sip:+33612345678@example.org");
		row("IPv6 with port", "sip:dave@[2001:db8::1]:5070", "", "dave", "", "[2001:db8::1]", 5070,
		    "sip:dave@[2001:db8::1]:5070");
		// The brackets decide: 5070 stands inside them, so it is a group of the address and the
		// port stays 0. In the row before it stands behind the bracket and is the port.
		row("IPv6 whose last group looks like a port", "sip:[2001:db8::10:5070]", "", "", "", "[2001:db8::10:5070]", 0,
		    "sip:[2001:db8::10:5070]");
		// The letters become lower case, but the zero groups are not shortened to "::".
		row("IPv6 in full", "sip:[2001:DB8:0:0:0:0:0:10]", "", "", "", "[2001:db8:0:0:0:0:0:10]", 0,
		    "sip:[2001:db8:0:0:0:0:0:10]");
		row("IPv6 with IPv4 tail", "sip:[::ffff:192.0.2.1]", "", "", "", "[::ffff:192.0.2.1]", 0,
		    "sip:[::ffff:192.0.2.1]");
		row("IPv6 loopback", "sip:bob@[::1]", "", "bob", "", "[::1]", 0, "sip:bob@[::1]");
		// The largest number a port can have; the refused table holds one beyond it.
		row("last port", "sip:alice@example.org:65535", "", "alice", "", "example.org", 65535,
		    "sip:alice@example.org:65535");
	}

	void parse() {
		QFETCH(QString, text);
		QFETCH(QString, display);
		QFETCH(QString, user);
		QFETCH(QString, password);
		QFETCH(QString, domain);
		QFETCH(int, port);
		QFETCH(QString, uriOnly);
		auto address = kestrova::Factory::get()->createAddress(text.toStdString());
		QVERIFY(address);
		QCOMPARE(QString::fromStdString(address->getDisplayName()), display);
		QCOMPARE(QString::fromStdString(address->getUsername()), user);
		QCOMPARE(QString::fromStdString(address->getPassword()), password);
		QCOMPARE(QString::fromStdString(address->getDomain()), domain);
		QCOMPARE(address->getPort(), port);
		QCOMPARE(QString::fromStdString(address->asStringUriOnly()), uriOnly);
		// The password is compared above but not after this, since the written text leaves it out.
		const auto again = checkRoundTrip(address);
		QVERIFY(again);
		QCOMPARE(again->getDisplayName(), address->getDisplayName());
	}

	// Text the grammar refuses.
	void refused_data() {
		QTest::addColumn<QString>("text");
		// Many rows are near misses of accepted ones: example.1org fails because its last label
		// starts with a digit, while 1und1.de passes; seven IPv6 groups need a "::", while eight
		// stand without one. Loosening a rule of the parser should therefore break a row here.
		const char *rows[][2] = {
		    {"empty", ""},
		    {"no scheme", "alice@example.org"},
		    {"tel scheme", "tel:+123"},
		    {"empty user", "sip:@example.org"},
		    {"port too large", "sip:alice@example.org:99999"},
		    {"port zero", "sip:alice@example.org:0"},
		    {"port without digits", "sip:alice@example.org:"},
		    {"two ports", "sip:alice@example.org:5060:5060"},
		    {"blank in the host", "sip:alice@exa mple.org"},
		    {"no host", "sip:alice@"},
		    {"label starting with -", "sip:alice@-x.example.org"},
		    {"label ending with -", "sip:alice@x-.example.org"},
		    {"empty label", "sip:alice@example..org"},
		    {"lone dot", "sip:alice@."},
		    {"leading dot", "sip:alice@.example.org"},
		    {"top label starting with a digit", "sip:alice@example.1org"},
		    {"IPv4 octet too large", "sip:alice@256.1.1.1"},
		    {"underscore in the host", "sip:alice@ex_ample.org"},
		    {"IPv6 without brackets", "sip:alice@2001:db8::10"},
		    {"IPv6 unclosed", "sip:[2001:db8::10"},
		    {"IPv6 with :::", "sip:[2001:db8:::1]"},
		    {"IPv6 with two ::", "sip:[1::2::3]"},
		    {"IPv6 with nine groups", "sip:[1:2:3:4:5:6:7:8:9]"},
		    {"IPv6 with seven groups and no ::", "sip:[1:2:3:4:5:6:7]"},
		    {"IPv6 group too long", "sip:[12345::1]"},
		    {"IPv6 not hexadecimal", "sip:[2001:db8::g]"},
		    {"IPv6 bad IPv4 tail", "sip:[::ffff:192.0.2.256]"},
		    {"IPv6 IPv4 before ::", "sip:[192.0.2.1::1]"},
		    {"IPv6 empty", "sip:[]"},
		    {"short escape", "sip:bob%4@example.org"},
		    {"escape at the end", "sip:bob%@example.org"},
		    {"escape not hexadecimal", "sip:bob%zz@example.org"},
		    {"# in the user part", "sip:bob#1@example.org"},
		    {"blank in the user part", "sip:bob smith@example.org"},
		    {"second @", "sip:bob@evil.example@good.example"},
		    {"quote in a parameter", "sip:alice@example.org;p=\"q\""},
		    {"angle bracket in a parameter", "sip:alice@example.org;p=%3Cok%3E;q=<no>"},
		    {"= in a parameter value", "sip:alice@example.org;p=a=b"},
		    {"empty parameter", "sip:alice@example.org;"},
		    {"parameter without name", "sip:alice@example.org;=v"},
		    {"parameter with empty value", "sip:alice@example.org;p="},
		    {"stray text after the host", "sip:alice@example.org/x"},
		    {"empty headers", "sip:alice@example.org?"},
		    {"header without =", "sip:alice@example.org?subject"},
		    {"@ in a header", "sip:alice@example.org?to=bob@example.org"},
		    {"unclosed angle", "Alice <sip:alice@example.org"},
		    {"stray >", "sip:alice@example.org>"},
		    {"a second address", "<sip:alice@example.org> <sip:bob@example.org>"},
		    {"name, then two addresses", "\"Alice\" <sip:alice@example.org><sip:bob@example.org>"},
		    {"unterminated quoted name", "\"Alice <sip:alice@example.org>"},
		    {"text between a quoted name and <", "\"Alice\" x <sip:alice@example.org>"},
		    {"quote in an unquoted name", "Al\"ice <sip:alice@example.org>"},
		    {"comma in an unquoted name", "Doe, Alice <sip:alice@example.org>"},
		    {"line break in a quoted name", "\"Ali\nce\" <sip:alice@example.org>"},
		    {"name without address", "\"Alice\" sip:alice@example.org"},
		};
		// Each row is an array of two texts, so the binding names its halves: the label QtTest
		// shows and the input.
		for (const auto &[name, text] : rows)
			QTest::newRow(name) << QString::fromUtf8(text);
	}
	void refused() {
		QFETCH(QString, text);
		QVERIFY(!kestrova::Factory::get()->createAddress(text.toStdString()));
	}

	// Regression: an address's password was written wherever the address was, in log lines, on
	// screens, in the contacts' database and to peers. Its printable forms leave it out and keep
	// the rest; the parts read still hold it, for whoever asks for it by name.
	void printableFormsHoldNoPassword_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<QString>("full");
		QTest::addColumn<QString>("uriOnly");
		QTest::newRow("plain") << "sip:nina:secret@example.org"
		                       << "sip:nina@example.org"
		                       << "sip:nina@example.org";
		QTest::newRow("display name, port, parameters and headers")
		    << "\"Nina\" <sips:nina:secret@example.org:5061;transport=tcp?subject=hi>"
		    << "\"Nina\" <sips:nina@example.org:5061;transport=tcp?subject=hi>"
		    << "sips:nina@example.org:5061;transport=tcp?subject=hi";
		// The password decodes to s:cr@t. Its escaped "@" must not be taken for the one before the
		// host, or a piece of it would end up in the output.
		QTest::newRow("escaped password") << "sip:nina:s%3Acr%40t@example.org"
		                                  << "sip:nina@example.org"
		                                  << "sip:nina@example.org";
		QTest::newRow("telephone number") << "sip:+1-212-555-1212:secret@gateway.com;user=phone"
		                                  << "sip:+1-212-555-1212@gateway.com;user=phone"
		                                  << "sip:+1-212-555-1212@gateway.com;user=phone";
	}
	void printableFormsHoldNoPassword() {
		QFETCH(QString, text);
		auto address = kestrova::Address::parse(text.toStdString());
		QVERIFY(address);
		// Shows that a password was read at all; otherwise its absence from the output would prove
		// nothing.
		QVERIFY(!address->getPassword().empty());
		// QTEST compares with the column of this name in the current row, so no QFETCH is needed
		// for it.
		QTEST(QString::fromStdString(address->asString()), "full");
		QTEST(QString::fromStdString(address->asStringUriOnly()), "uriOnly");
		// Read back, the same address without its password.
		const auto again = kestrova::Address::parse(address->asString());
		// One address has a password and the other has none, and they must still be equal. The
		// password takes no part in the comparison.
		QVERIFY(again && again->equal(address) && again->getPassword().empty());
		// A password set later is left out as well.
		again->setPassword("other");
		// The address read back now has a password the first one does not share, and both still
		// write the same text.
		QCOMPARE(again->asString(), address->asString());
	}

	// Whatever the setters put in, what asString writes is an address that reads back the same.
	void settersRoundTrip() {
		auto address = kestrova::Address::parse("sip:x@example.org");
		// Holds what could end or break a quoted name: quotes, a backslash, control characters, a
		// line break and something that looks like an address. The blank after \x01 is needed, as
		// the next "a" would otherwise be read as part of the hex number.
		address->setDisplayName("A \"quoted\" \\ name\twith\x01 a line\nbreak <sip:evil@x.org>");
		// The setter takes plain text, not escaped text. Each reserved character has to be escaped
		// on writing, the last "%" included, since an escape cut short is refused when read.
		address->setUsername("a@b:c#d e%");
		address->setUriParam("Opaque", "<x y>;\"z\"");
		// An empty value makes a bare ";lr". Written as "lr=" it would be refused, like the row
		// with an empty value above.
		address->setUriParam("lr", "");
		// Each of "&", "=" and "?" has a meaning among headers, so unescaped they would split the
		// value in two or be refused.
		address->setHeader("subject", "a&b=c?d");
		const auto again = checkRoundTrip(address);
		QVERIFY(again);
		// A quoted name cannot hold a line break: it is written as a blank.
		QCOMPARE(again->getDisplayName(), std::string("A \"quoted\" \\ name\twith\x01 a line break <sip:evil@x.org>"));
		QCOMPARE(again->getUsername(), std::string("a@b:c#d e%"));
		// Set as "Opaque" and read as "opaque": names of parameters do not depend on case, nor do
		// those of headers below.
		QCOMPARE(again->getUriParam("opaque"), std::string("<x y>;\"z\""));
		QVERIFY(again->hasUriParam("lr"));
		QCOMPARE(again->getHeader("Subject"), std::string("a&b=c?d"));
	}

	void weakEquality() {
		auto a = kestrova::Address::parse("\"A\" <sip:alice@example.org;transport=tcp>");
		auto b = kestrova::Address::parse("sip:alice@EXAMPLE.org?x=1");
		auto c = kestrova::Address::parse("sip:alice@example.org:5070");
		// The two differ in display name, transport, header and the case of the host, and none of
		// that counts here. User, host and port do: the third address differs from the second's
		// target by its port alone and is told apart.
		QVERIFY(a->weakEqual(b));
		QVERIFY(!a->equal(b));
		QVERIFY(!a->weakEqual(c));
		QVERIFY(!a->weakEqual(nullptr));
	}

	void cleanKeepsTransport() {
		auto a = kestrova::Address::parse("sip:alice@example.org;transport=tls;gr=abc;tag=1?subject=x");
		// Drops the gr and tag parameters and the header, while the transport stays, as the
		// address may still be needed to reach the host in the same way.
		a->clean();
		QCOMPARE(QString::fromStdString(a->asStringUriOnly()), QString("sip:alice@example.org;transport=tls"));
		auto copy = a->clone();
		// The name goes into the copy alone; finding the original still without one shows that
		// clone() shares nothing of it.
		copy->setDisplayName("Other");
		QVERIFY(a->getDisplayName().empty());
	}
};

ORVELLE_TEST(AddressTest)
#include "AddressTest.moc"
