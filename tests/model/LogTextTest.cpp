// What log lines and notices show of commands, links, addresses and provisioning addresses: what
// their parsers read, without passwords, headers and queries; what they cannot read, by its
// length alone.
#include "CliTestSupport.h"
#include "TestRegistry.h"
#include "WaitLimit.h"

#include "model/cli/LogText.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <kestrova/address.h>

namespace {
QString noSipAddress(const QString &text) {
	return QString("an address of %1 characters that is no SIP address").arg(text.size());
}
QString noWebAddress(const QString &text) {
	return QString("an address of %1 characters that is no web address").arg(text.size());
}
// As base64 writes it: lines of 76 characters.
QString wrappedBase64(const QString &text) {
	const QString encoded = QString::fromLatin1(text.toUtf8().toBase64());
	QStringList lines;
	for (qsizetype at = 0; at < encoded.size(); at += 76)
		lines << encoded.mid(at, 76);
	return lines.join('\n') + '\n';
}
const QString RfcUser = "1_unusual.URI~(to-be!sure)&isn't+it$/crazy?,/;;*";
// The bound of a pass over 400 kB on a quiet machine, which takes milliseconds where its square
// takes minutes; the wait limit grows it with the sanitizer and the load.
constexpr int LinearBound = 10000;
const QString Domain = QStringLiteral("example.org");

// The command as the interpreter reads it, shown.
QString shownCommand(const QString &given) {
	orvelle::test::CliFixture fixture;
	QString shown;
	orvelle::test::runInCoreThread([&] { shown = LogText::command(fixture.cli->read(given)); });
	return shown;
}
} // namespace

class LogTextTest : public QObject {
	Q_OBJECT
private slots:
	void command_data() {
		QTest::addColumn<QString>("given");
		QTest::addColumn<QString>("logged");
		QTest::newRow("word") << "show"
		                      << "show";
		QTest::newRow("own prefix") << "orvelle-show"
		                            << "show";
		QTest::newRow("password without a scheme") << "call sip-address=alice:s3cr3t@example.org"
		                                           << "call sip-address=sip:alice@example.org";
		QTest::newRow("names the program does not know") << "call sip-address=bob@example.org pw0rd=1 x=2"
		                                                 << "call sip-address=sip:bob@example.org (2 other arguments)";
		// A display name is a person's name: never shown.
		QTest::newRow("display-name form") << "call sip-address=\"Alice <sip:alice:s3cr3t@example.org>\""
		                                   << "call sip-address=sip:alice@example.org";
		QTest::newRow("what the core reads as a host") << "call sip-address=alice@example.org;transport=tls"
		                                               << "call sip-address=sip:alice@example.org;transport=tls";
		// Regression: the user part ended at the first "@" followed by something host-like, and
		// the rest of the password was logged as a host.
		QTest::newRow("@ and # in a password") << "call sip-address=sip:alice:Xk@9f#Qz@example.org"
		                                       << "call sip-address=" + noSipAddress("sip:alice:Xk@9f#Qz@example.org");
		QTest::newRow("@ and / in a password") << "call sip-address=alice:p@ss/w@example.org"
		                                       << "call sip-address=" + noSipAddress("alice:p@ss/w@example.org");
		QTest::newRow("IPv6 zone") << "call sip-address=sip:alice:secret@[fe80::1%25eth0]:5060"
		                           << "call sip-address=" + noSipAddress("sip:alice:secret@[fe80::1%25eth0]:5060");
		QTest::newRow("single quotes") << "call sip-address='alice:secret@example.org'"
		                               << "call sip-address=" + noSipAddress("'alice:secret@example.org'");
		QTest::newRow("query of a provisioning address") << "fetch-config=https://example.org/c.xml?token=s3cr3t"
		                                                 << "fetch-config=https://example.org/c.xml?…";
		QTest::newRow("user information of a provisioning address") << "fetch-config=https://u:s3cr3t@example.org/c.xml"
		                                                            << "fetch-config=https://example.org/c.xml";
		// Regression: a web address's user information ended at the first "/", "?" or "#".
		QTest::newRow("/ and # in a provisioning address's password")
		    << "fetch-config=https://admin:Zx/9#k@prov.example.org/c.xml"
		    << "fetch-config=" + noWebAddress("https://admin:Zx/9#k@prov.example.org/c.xml");
		// A file name names the file in the configuration folder, when there is one.
		QTest::newRow("file name") << "fetch-config=absent.xml"
		                           << "fetch-config=" + noWebAddress("absent.xml");
		QTest::newRow("word and value") << "fetch-config absent.xml"
		                                << "fetch-config=" + noWebAddress("absent.xml");
		QTest::newRow("Base64") << QString::fromLatin1(
		                               QByteArray("call sip-address=alice:s3cr3t@example.org").toBase64())
		                        << "call sip-address=sip:alice@example.org";
		// Regression: decoded strictly for the log but leniently to run, a command wrapped as
		// base64 writes it ran and was logged still encoded.
		QTest::newRow("Base64, wrapped") << wrappedBase64("call sip-address=sip:alice:s3cr3t@example.org;transport=tls"
		                                                  "?subject=a-subject-long-enough-to-wrap-the-line")
		                                 << "call sip-address=sip:alice@example.org;transport=tls?…";
		QTest::newRow("link") << "sip:alice:s3cr3t@example.org?x=secret2"
		                      << "sip:alice@example.org?…";
		QTest::newRow("own scheme") << "sip-orvelle:alice:s3cr3t@example.org?orvelle-action=call"
		                            << "sip:alice@example.org?…";
		QTest::newRow("every character a user part may hold")
		    << "sip:" + RfcUser + ":&it+has=1,weird!*pas$wo~d_too.(doesn't-it)@example.com"
		    << "sip:" + RfcUser + "@example.com";
		// Regression: the port's ":" was read as the start of a password, and the header's "@" as
		// the end of the user part: "sip:sip.example.org@evil.example".
		QTest::newRow("port, then a header holding @") << "sip:sip.example.org:5060?x=y@evil.example"
		                                               << "a text of 41 characters";
		QTest::newRow("IPv6 reference, then a header holding @") << "sip:[2001:db8::1]:5060;transport=tls?h=a@b"
		                                                         << "a text of 42 characters";
		// Regression: logged as "sip:bank.example.org?subject=…@evil.example", the header's text
		// as a user, and called there.
		QTest::newRow("host, then a header holding @") << "sip:bank.example.org?subject=Q7x@evil.example"
		                                               << "a text of 45 characters";
		QTest::newRow("configuration scheme, encoded")
		    << "orvelle-config:https%3A%2F%2Fexample.org%2Fc%3ftoken%3Dsecret"
		    << "orvelle-config:https://example.org/c?…";
		QTest::newRow("unsupported scheme") << "foo:bar"
		                                    << "a text of 7 characters";
		QTest::newRow("a number with blanks, refused") << "call sip-address=+1 (555) 010-0100"
		                                               << "call sip-address=(a text of 2 characters)";
	}
	void command() {
		QFETCH(QString, given);
		QFETCH(QString, logged);
		QCOMPARE(shownCommand(given), logged);
	}

	void address_data() {
		QTest::addColumn<QString>("given");
		QTest::addColumn<QString>("logged");
		QTest::newRow("empty") << ""
		                       << "";
		QTest::newRow("bare user name") << "bob"
		                                << "sip:bob@example.org";
		QTest::newRow("password without a scheme") << "bob:secret@remote.org"
		                                           << "sip:bob@remote.org";
		QTest::newRow("display name") << "Bob <sip:bob:secret@remote.org>"
		                              << "sip:bob@remote.org";
		QTest::newRow("sips, parameters kept") << "sips:bob:secret@remote.org;transport=tls"
		                                       << "sips:bob@remote.org;transport=tls";
		QTest::newRow("a scheme read as SIP's") << "callto:bob:secret@remote.org"
		                                        << "sip:bob@remote.org";
		QTest::newRow("escaped password") << "sip:bob:se%40cr%2Fet@remote.org"
		                                  << "sip:bob@remote.org";
		QTest::newRow("blank in a password") << "bob:secret x@remote.org" << noSipAddress("bob:secret x@remote.org");
		QTest::newRow("two addresses") << "sip:a:secret@a.example sip:b:secret@b.example"
		                               << noSipAddress("sip:a:secret@a.example sip:b:secret@b.example");
	}
	void address() {
		QFETCH(QString, given);
		QFETCH(QString, logged);
		QCOMPARE(LogText::address(AddressReader::read(given, Domain)), logged);
	}

	void parsedAddressKeepsItsPassword() {
		const auto address = kestrova::Address::parse("\"Bob\" <sip:bob:secret@remote.org?x=1>");
		QCOMPARE(LogText::address(address), "sip:bob@remote.org?…");
		QCOMPARE(address->getPassword(), "secret");
		QCOMPARE(address->getHeader("x"), "1");
	}

	void provisioning_data() {
		QTest::addColumn<QString>("given");
		QTest::addColumn<QString>("logged");
		QTest::newRow("user information, query and fragment") << "https://u:secret@example.org/c.xml?token=x#frag"
		                                                      << "https://example.org/c.xml?…";
		QTest::newRow("fragment alone") << "https://example.org/c.xml#secret"
		                                << "https://example.org/c.xml?…";
		QTest::newRow("a line break in the path") << "https://example.org/a\nb.xml"
		                                          << "https://example.org/a%0Ab.xml";
		// Escaped as any other character of a line break's kind.
		QTest::newRow("NEL in the path") << QString("https://example.org/a") + QChar(0x85) + "b.xml"
		                                 << "https://example.org/a%C2%85b.xml";
		QTest::newRow("a line separator in the path") << QString("https://example.org/a") + QChar(0x2028) + "b.xml"
		                                              << "https://example.org/a%E2%80%A8b.xml";
		QTest::newRow("file") << "file:///home/me/c.xml"
		                      << "file:///home/me/c.xml";
		QTest::newRow("other scheme") << "ftp://example.org/c.xml" << noWebAddress("ftp://example.org/c.xml");
		QTest::newRow("no host") << "https:///c.xml" << noWebAddress("https:///c.xml");
	}
	void provisioning() {
		QFETCH(QString, given);
		QFETCH(QString, logged);
		QCOMPARE(LogText::provisioning(given), logged);
	}

	// Regression: a file given by its name was logged as no address, then fetched as the file.
	void aProvisioningFileIsShownAsTheFileFetched() {
		QTemporaryDir dir;
		const QString file = dir.filePath("c.xml");
		QVERIFY(QFile(file).open(QIODevice::WriteOnly));
		QCOMPARE(LogText::provisioning(file), "file://" + file);
		QCOMPARE(LogText::provisioning(dir.filePath("missing.xml")), noWebAddress(dir.filePath("missing.xml")));
	}

	// A long text of many pairs or addresses takes time in proportion to its length, not its square.
	void longTextsAreReadInLinearTime_data() {
		QTest::addColumn<QString>("unit");
		QTest::newRow("pairs") << "a=b@c ";
		QTest::newRow("addresses") << "x:p@y.example ";
		QTest::newRow("at signs") << "@";
		QTest::newRow("quoted values") << "a=\"b c\" ";
	}
	void longTextsAreReadInLinearTime() {
		QFETCH(QString, unit);
		const QString text = unit.repeated(400000 / unit.size());
		orvelle::test::CliFixture fixture;
		QElapsedTimer timer;
		timer.start();
		orvelle::test::runInCoreThread([&] {
			LogText::command(fixture.cli->read("call " + text));
			LogText::command(fixture.cli->read(text));
		});
		LogText::address(AddressReader::read(text, Domain));
		QVERIFY2(timer.elapsed() < orvelle::test::waitLimit(LinearBound), qPrintable(QString::number(timer.elapsed())));
	}

	void length() {
		QCOMPARE(LogText::length("hello"), "a text of 5 characters");
	}
};

ORVELLE_TEST(LogTextTest)
#include "LogTextTest.moc"
