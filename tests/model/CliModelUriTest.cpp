#include "CliTestSupport.h"
#include "TestRegistry.h"
#include "ToastWindow.h"

#include "WaitLimit.h"
#include <QFile>
#include <QtTest>

using namespace orvelle::test;

namespace {
QString noAddress(const QString &text) {
	return QString("an address of %1 characters that is no SIP address").arg(text.size());
}
QString base64(const QString &text) {
	return QString::fromLatin1(text.toUtf8().toBase64());
}
const QString Secret = QStringLiteral("s3cr3t");
const QString Provisioning = QStringLiteral("https://example.org/c.xml?token=") + Secret;
} // namespace

class CliModelUriTest : public QObject {
	Q_OBJECT
private slots:
	// With the core On: what each URI runs (the chosen method, through the fake core's record)
	// and what it leaves queued.
	void uri_data() {
		QTest::addColumn<QString>("uri");
		QTest::addColumn<QStringList>("events");
		QTest::addColumn<QStringList>("queue");
		QTest::addColumn<QString>("warning");

		const QStringList callBob{"call sip:bob@example.org"};
		QTest::newRow("sip: with a query") << "sip:bob@example.org?y=1" << callBob << QStringList()
		                                   << "sip and sips scheme does not take arguments into account anymore.";
		QTest::newRow("sip: cannot carry a bye")
		    << "sip:bob@example.org?orvelle-action=bye" << callBob << QStringList() << "Use sip-orvelle instead.";
		QTest::newRow("upper-case SIP:") << "SIP:bob@example.org" << callBob << QStringList() << QString();
		QTest::newRow("upper-case SIP: ignores its action")
		    << "SIP:bob@example.org?orvelle-action=bye" << callBob << QStringList()
		    << "sip and sips scheme does not take arguments into account anymore.";
		// Regression: the link asked for TLS and the call went without it.
		QTest::newRow("sips: keeps the call secure")
		    << "sips:bob@example.org" << QStringList{"call sips:bob@example.org"} << QStringList() << QString();
		QTest::newRow("tel:") << "tel:+123" << QStringList{"call sip:+123@example.org"} << QStringList() << QString();
		QTest::newRow("callto:") << "callto:bob@example.org" << callBob << QStringList() << QString();
		QTest::newRow("deprecated sips-orvelle:")
		    << "sips-orvelle:bob@example.org" << QStringList{"call sips:bob@example.org"} << QStringList()
		    << "sips-orvelle is deprecated. It will be removed in a further version. Use sip-orvelle instead.";
		QTest::newRow("own scheme, action show")
		    << "sip-orvelle:bob@example.org?orvelle-action=show" << QStringList{"show"} << QStringList() << QString();
		QTest::newRow("own scheme, deprecated method")
		    << "orvelle-sip:bob@example.org?method=show" << QStringList{"show"} << QStringList()
		    << "\"method\" argument is deprecated. Use \"orvelle-action\" instead.";
		QTest::newRow("own scheme, action bye is refused")
		    << "sip-orvelle:bob@example.org?orvelle-action=bye" << QStringList() << QStringList()
		    << "`bye` from a URI is refused";
		QTest::newRow("own scheme, unknown action")
		    << "sip-orvelle:bob@example.org?orvelle-action=dance" << QStringList() << QStringList()
		    << "[CliModel]: This command doesn't exist: `a method of 5 characters`.";
		// Regression: the parameter's fetch-config ran, and an empty one stayed queued for later.
		QTest::newRow("own scheme, fetch-config header")
		    << "sip-orvelle:bob@example.org?orvelle-fetch-config=" + base64(Provisioning)
		    << QStringList{"fetch-config " + Provisioning + " ask"} << QStringList() << QString();
		QTest::newRow("URL road, fetch-config")
		    << "sip-orvelle:?orvelle-fetch-config=" + base64(Provisioning)
		    << QStringList{"fetch-config " + Provisioning + " ask"} << QStringList() << QString();
		QTest::newRow("URL road, action")
		    << "sip-orvelle:?orvelle-action=show" << QStringList{"show"} << QStringList() << QString();
		QTest::newRow("URL road, address that does not interpret")
		    << "sip-orvelle:not an address?orvelle-action=show" << QStringList() << QStringList()
		    << "[CliModel]: The link is no SIP address (" +
		           noAddress("sip-orvelle:not an address?orvelle-action=show") + "): nothing is called.";
		QTest::newRow("URL without ?") << "sip-orvelle:not an address" << QStringList() << QStringList()
		                               << "[CliModel]: The link is no SIP address (" +
		                                      noAddress("sip-orvelle:not an address") + "): nothing is called.";
		QTest::newRow("own scheme, nothing after it")
		    << "sip-orvelle:" << QStringList() << QStringList()
		    << "[CliModel]: There is no method set in `a text of 12 characters`.";
		const QStringList configured{"show", "fetch-config https://example.org/remote.xml ask"};
		QTest::newRow("configuration scheme, https added")
		    << "orvelle-config:example.org/remote.xml" << configured << QStringList()
		    << "orvelle-config is deprecated and will be removed in a further version.";
		QTest::newRow("configuration scheme, // form, https added")
		    << "orvelle-config://example.org/remote.xml" << configured << QStringList() << QString();
		QTest::newRow("configuration scheme keeps its own scheme")
		    << "orvelle-config:http://example.org/remote.xml"
		    << QStringList{"show", "fetch-config http://example.org/remote.xml ask"} << QStringList() << QString();
		QTest::newRow("configuration scheme, fetch-config argument wins")
		    << "orvelle-config:https://example.org/a.xml?fetch-config=" + base64(Provisioning)
		    << QStringList{"show", "fetch-config " + Provisioning + " ask"} << QStringList()
		    << "\"fetch-config\" argument is deprecated";
		QTest::newRow("configuration scheme, orvellefetch-config argument")
		    << "orvelle-config:https://example.org/a.xml?orvellefetch-config=" + base64(Provisioning)
		    << QStringList{"show", "fetch-config " + Provisioning + " ask"} << QStringList() << QString();
		QTest::newRow("configuration scheme, names in capitals")
		    << "orvelle-config:https://example.org/a.xml?ORVELLEFETCH-CONFIG=" + base64(Provisioning)
		    << QStringList{"show", "fetch-config " + Provisioning + " ask"} << QStringList() << QString();
		QTest::newRow("configuration scheme, the deprecated name in capitals")
		    << "orvelle-config:https://example.org/a.xml?FETCH-CONFIG=" + base64(Provisioning)
		    << QStringList{"show", "fetch-config " + Provisioning + " ask"} << QStringList()
		    << "\"fetch-config\" argument is deprecated";
		QTest::newRow("configuration scheme, orvelle-fetch-config argument")
		    << "orvelle-config:https://example.org/a.xml?orvelle-fetch-config=" + base64(Provisioning)
		    << QStringList{"show", "fetch-config " + Provisioning + " ask"} << QStringList() << QString();
		QTest::newRow("configuration scheme, an address with a query of its own")
		    << "orvelle-config:?fetch-config=https://example.org/c.php?a=1&b=2"
		    << QStringList{"show", "fetch-config https://example.org/c.php?a=1&b=2 ask"} << QStringList() << QString();
		QTest::newRow("unknown scheme")
		    << "foo:bar" << QStringList() << QStringList()
		    << "Not a valid URI: `a text of 7 characters` Unsupported scheme: `a scheme of 3 characters`.";
		QTest::newRow("Base64 of a command") << base64("show") << QStringList{"show"} << QStringList() << QString();
		QTest::newRow("Base64 of a sip URI") << base64("sip:bob@example.org") << callBob << QStringList() << QString();
		QTest::newRow("Base64 of a user name")
		    << base64("alice") << QStringList{"call sip:alice@example.org"} << QStringList() << QString();
		// A link dials the host it names: it is split first, and each piece decoded on its own; a
		// user part keeps its ":" (user and password, a number's extension) and its "?".
		// Regression: decoded as a whole first, this called bob at evil.example. Its user part
		// reads as bob at evil.example and a header: it is no address, and neither host is called.
		QTest::newRow("escaped @ and ? in the user part")
		    << "sip:bob%40evil.example%3F@good.example" << QStringList() << QStringList()
		    << "[CliModel]: The link is no SIP address (" + noAddress("sip:bob%40evil.example%3F@good.example") +
		           "): nothing is called.";
		QTest::newRow("the same through the own scheme")
		    << "sip-orvelle:bob%40evil.example%3F@good.example?orvelle-action=call" << QStringList() << QStringList()
		    << "[CliModel]: The link is no SIP address (" +
		           noAddress("sip-orvelle:bob%40evil.example%3F@good.example?orvelle-action=call") +
		           "): nothing is called.";
		QTest::newRow("an escaped @ alone in the user part")
		    << "sip:bob%40mail.example@good.example" << QStringList{"call sip:bob%40mail.example@good.example"}
		    << QStringList() << QString();
		// Regression: the user part was cut at its "?", and bob was called at the default domain.
		QTest::newRow("? in the user part")
		    << "sip:bob?x=1@good.example" << QStringList{"call sip:bob?x=1@good.example"} << QStringList() << QString();
		// The password part of a user part is never used: the user is called at the host named.
		QTest::newRow("user and password") << "sip:alice:secret@good.example"
		                                   << QStringList{"call sip:alice@good.example"} << QStringList() << QString();
		// Regression: an empty password part made no address, and nothing was called.
		QTest::newRow("empty password part")
		    << "sip:user:@example.com" << QStringList{"call sip:user@example.com"} << QStringList() << QString();
		QTest::newRow("escaped password part with separators")
		    << "sips:alice:s%40c%3Br=t&x@good.example" << QStringList{"call sips:alice@good.example"} << QStringList()
		    << QString();
		// A password part cannot hold a raw ";": the parser reads no address, and nothing is called.
		QTest::newRow("password part with a raw ;")
		    << "sips:alice:s%40c;r=t&x@good.example" << QStringList() << QStringList() << "nothing is called";
		QTest::newRow("number with a password part and user=phone")
		    << "sip:+1-212-555-1212:1234@gateway.example;user=phone"
		    << QStringList{"call sip:+1-212-555-1212@gateway.example;user=phone"} << QStringList() << QString();
		// Regression: every "sip:" of the address was taken off, the scheme's and the host's.
		QTest::newRow("host ending in sip, with a port")
		    << "sip:bob@gossip:5070" << QStringList{"call sip:bob@gossip:5070"} << QStringList() << QString();
		// Regression: the URL road kept only the piece up to the user part's ":", and called
		// alice at the default domain.
		QTest::newRow("user and password on the URL road")
		    << "sip-orvelle:alice:pw@good.example?orvelle-action=call&x=a=b"
		    << QStringList{"call sip:alice@good.example"} << QStringList() << QString();
		// Regression: the whole link was percent-decoded first, so an escaped "@" made a user part.
		QTest::newRow("an escaped @ makes no user part")
		    << "sip:bob%40example.org" << QStringList() << QStringList()
		    << "[CliModel]: The link is no SIP address (" + noAddress("sip:bob%40example.org") +
		           "): nothing is called.";
		// A link is called where the address parser reads it, headers included, or nowhere.
		// Regression: the port's ":" was taken for a password's, and the header's "@" for the end
		// of the user part: the call went to sip:sip.example.org@evil.example.
		QTest::newRow("port, then a header holding @")
		    << "sip:sip.example.org:5060?x=y@evil.example" << QStringList() << QStringList() << "nothing is called";
		QTest::newRow("IPv6 reference, then a header holding @")
		    << "sip:[2001:db8::1]:5060;transport=tls?h=a@b" << QStringList() << QStringList() << "nothing is called";
		QTest::newRow("own scheme, port, then a parameter holding @")
		    << "sip-orvelle:conf.example.org:5061?orvelle-action=call&x=a@b" << QStringList() << QStringList()
		    << "nothing is called";
		// Regression: called at evil.example as the user "bank.example.org?subject=…".
		QTest::newRow("host, then a header holding @") << "sip:bank.example.org?subject=" + Secret + "@evil.example"
		                                               << QStringList() << QStringList() << "nothing is called";
		QTest::newRow("own scheme, host, then a parameter holding @")
		    << "sip-orvelle:conf.example.org?orvelle-action=call&x=" + Secret + "@evil.example" << QStringList()
		    << QStringList() << "nothing is called";
		// A "?" of the user part is no header's.
		QTest::newRow("own scheme, ? in the user part")
		    << "sip-orvelle:al?x=1&x=2@example.org" << QStringList{"call sip:al?x=1&x=2@example.org"} << QStringList()
		    << QString();
		QTest::newRow("password, then a header holding @")
		    << "sip:alice:secret@good.example?h=a@b" << QStringList() << QStringList() << "nothing is called";
		QTest::newRow("password, then headers")
		    << "sip:alice:secret@good.example?subject=hi" << QStringList{"call sip:alice@good.example"} << QStringList()
		    << "sip and sips scheme does not take arguments into account anymore.";
		QTest::newRow("host and port alone")
		    << "sip:conf.example.org:5061" << QStringList{"call sip:conf.example.org:5061"} << QStringList()
		    << QString();
		QTest::newRow("a user part of every character allowed")
		    << "sip:1_unusual.URI~(to-be!sure)&isn't+it$/crazy?,/;;*:&it+has=1,weird!*pas$wo~d_too.(doesn't-it)"
		       "@example.com"
		    << QStringList{"call sip:1_unusual.URI~(to-be!sure)&isn't+it$/crazy?,/;;*@example.com"} << QStringList()
		    << QString();
		// Names are read in lower case on every road, as the address parser reads a header's.
		// Regression: the query road compared them by case, and called where bye was asked for.
		QTest::newRow("own scheme, names in upper case")
		    << "SIP-ORVELLE:bob@example.org?ORVELLE-ACTION=show" << QStringList{"show"} << QStringList() << QString();
		QTest::newRow("URL road, names in upper case")
		    << "sip-orvelle:?ORVELLE-ACTION=show" << QStringList{"show"} << QStringList() << QString();
		QTest::newRow("upper-case names, a header holding @") << "SIP-ORVELLE:bob@example.org?ORVELLE-ACTION=bye&x=a@b"
		                                                      << QStringList() << QStringList() << "nothing is called";
		// One method named twice in two cases is one method, run once.
		QTest::newRow("a method under its two names, in two cases")
		    << "sip-orvelle:alice@example.org?orvelle-action=show&method=SHOW" << QStringList{"show"} << QStringList()
		    << QString();
		QTest::newRow("URL road, a method under its two names, in two cases")
		    << "sip-orvelle:?method=SHOW&orvelle-action=show" << QStringList{"show"} << QStringList() << QString();
		QTest::newRow("a method under one name, in two cases")
		    << "sip-orvelle:alice@example.org?orvelle-action=show&orvelle-action=Show" << QStringList{"show"}
		    << QStringList() << QString();
		// Regression: a method that is no command word was logged whole, a password in it.
		QTest::newRow("a method that is an address")
		    << "sip-orvelle:bob@example.org?method=sip%3Aeve%3A" + Secret + "%40evil.example" << QStringList()
		    << QStringList() << "This command doesn't exist: `a method of 27 characters`.";
		QTest::newRow("URL road, a method that is an address")
		    << "sip-orvelle:?orvelle-action=sip:eve:" + Secret + "@evil.example" << QStringList() << QStringList()
		    << "This command doesn't exist: `a method of 27 characters`.";
		// Regression: dropped without a word.
		QTest::newRow("tel: with separators and a context")
		    << "tel:+1-555-0100;phone-context=example.com" << QStringList{"call sip:+15550100@example.org"}
		    << QStringList() << QString();
		// Regression: a URL-safe text was decoded as the standard alphabet skipping its "-" and "_",
		// into another text, which ran.
		QTest::newRow("URL-safe Base64 of a command")
		    << QString::fromLatin1(
		           QByteArray("call sip-address=sip:bob@example.org x=>>>??").toBase64(QByteArray::Base64UrlEncoding))
		    << callBob << QStringList() << QString();
		QTest::newRow("Base64 of neither alphabet")
		    << "Y2FsbCBzaXAt_YWRkcmVzcz1zaXA6Ym9iQGV4YW1wbGUub3Jn+A==" << QStringList() << QStringList()
		    << "is neither a command nor a link: nothing is done.";
		// Regression: one link queued its parameter's command and its own, and ran only the first;
		// the other waited for the next, unrelated command.
		QTest::newRow("every part of a link runs now")
		    << "sip-orvelle:bob@example.org?orvelle-action=call&orvelle-show=1"
		    << QStringList{"show", "call sip:bob@example.org"} << QStringList() << QString();
	}
	void uri() {
		QFETCH(QString, uri);
		QFETCH(QStringList, events);
		QFETCH(QStringList, queue);
		QFETCH(QString, warning);
		CliFixture fixture;
		MessageCapture capture;
		fixture.execute(uri);
		QCOMPARE(fixture.core->events, events);
		QCOMPARE(fixture.queue(), queue);
		if (!warning.isEmpty())
			QVERIFY2(capture.count(QtWarningMsg, warning) > 0, qPrintable(capture.all().join('\n')));
	}

	// The password part of a link reaches no log line, on any road.
	void passwordIsNeverLogged() {
		CliFixture fixture;
		MessageCapture capture;
		for (const QString link :
		     {"sip:alice:secret@good.example", "sip:alice:secret@good.example?x=1",
		      "sip-orvelle:alice:secret@good.example?orvelle-action=call",
		      "sip-orvelle:alice:secret@good.example?orvelle-action=nothing",
		      "sip:alice:secret@good.example?method=bye", "callto:alice:secret@good.example",
		      "alice:secret@good.example", "Alice <sip:alice:secret@good.example>", "sip:alice:secret/x@good.example",
		      "sip:alice:secret#x@good.example?x=1", "sip-orvelle:alice:secret?x@good.example?orvelle-action=nothing",
		      "alice:secret?x@good.example", "alice:secret/x@good.example",
		      "sip-orvelle:bob@good.example?method=sip%3Aeve%3Asecret%40evil.example",
		      "sip-orvelle:?orvelle-action=sip:eve:secret@evil.example", "secret-scheme:bob@good.example"})
			fixture.execute(link);
		QVERIFY(!capture.all().isEmpty());
		for (const QString &line : capture.all())
			QVERIFY2(!line.contains("secret"), qPrintable(line));
		QVERIFY(!fixture.core->events.join(' ').contains("secret"));
	}

	// Regression: each parameter of a link's query logged several lines of its own.
	void manyParametersLogOneLine() {
		const auto query = [](int count) {
			QStringList parameters{"orvelle-action=show"};
			for (int i = 0; i < count; ++i)
				parameters << QString("p%1=%1").arg(i);
			return parameters.join('&');
		};
		for (const QString &start : {"sip-orvelle:bob@example.org?", "sip-orvelle:?"}) {
			CliFixture fixture;
			const auto linesOf = [&](int count) {
				MessageCapture capture;
				fixture.execute(start + query(count));
				return capture.all().size();
			};
			QCOMPARE(linesOf(500), linesOf(2));
			QCOMPARE(fixture.core->events, (QStringList{"show", "show"}));
		}
	}

	// Regression: each parameter naming a command queued it once more: a link of thousands of them
	// ran, and logged, thousands of commands (and refusals, and notices).
	void aCommandNamedManyTimesRunsOnce() {
		const auto query = [](const QString &word, int count) {
			QStringList parameters{"orvelle-action=show"};
			for (int i = 0; i < count; ++i)
				parameters << word + "=1"
				           << "orvelle-show=1";
			return parameters.join('&');
		};
		for (const QString &start : {"sip-orvelle:bob@example.org?", "sip-orvelle:?"}) {
			QCoreApplication::processEvents();
			ToastWindow window;
			CliFixture fixture;
			const auto linesOf = [&](const QString &word, int count) {
				MessageCapture capture;
				fixture.execute(start + query(word, count));
				return capture.all().size();
			};
			QCOMPARE(linesOf("show", 500), linesOf("show", 1));
			QCOMPARE(fixture.core->events, (QStringList{"show", "show"}));
			// bye, refused from a link, refuses the link once, and says so once.
			QCOMPARE(linesOf("bye", 500), linesOf("bye", 1));
			QTRY_COMPARE_WITH_TIMEOUT(window.toasts().size(), 2, waitLimit(5000));
			QCOMPARE(fixture.core->events.size(), 2);
		}
	}

	void rejectedUriLeavesTheQueueAlone() {
		CliFixture fixture;
		fixture.addProcess("show", {}, 0);
		for (const QString uri :
		     {"foo:bar", "sip-orvelle:not an address", "sip-orvelle:bob@example.org?orvelle-action=x"})
			fixture.execute(uri);
		QVERIFY(fixture.core->events.isEmpty());
		QCOMPARE(fixture.queue(), QStringList{"show (0)"});
	}

	// The popups name what was refused, never the link: it may hold a password the parser could
	// not tell apart. Markup of the scheme is escaped for the toast's styled text.
	void refusedLinksShowAnErrorPopup_data() {
		QTest::addColumn<QString>("uri");
		QTest::addColumn<QString>("toast");
		const QString uninterpretable = "Error|The calling address is not an interpretable SIP address.|false";
		const QString unsupported = "Error|Not a valid link: its scheme is not supported. Nothing was done.|false";
		QTest::newRow("unsupported scheme") << "foo:bar" << unsupported;
		QTest::newRow("link in an unsupported link")
		    << "foo:<a href=\"https://evil.example\">update</a>" << unsupported;
		// Regression: shown with its password.
		QTest::newRow("password without a scheme") << "alice:s3cr3t@example.org" << unsupported;
		QTest::newRow("a SIP link the parser refuses") << "sip:alice:s3cr3t@9f#Qz@example.org" << uninterpretable;
		QTest::newRow("a header holding @") << "sip:sip.example.org:5060?x=y@evil.example" << uninterpretable;
		QTest::newRow("a method the program does not know")
		    << "sip-orvelle:bob@example.org?orvelle-action=dance"
		    << "Error|The link asks for no action Orvelle knows. Nothing was done.|false";
		QTest::newRow("a text that is neither command nor link")
		    << "not a command"
		    << "Error|This is neither a command nor a link Orvelle can read. Nothing was done.|false";
		QTest::newRow("a call to an address that does not interpret")
		    << "sip-orvelle:alice:s3cr3t#x@example.org?orvelle-action=call&x=a=b" << uninterpretable;
		// Regression: the check for an argument given twice compared the names as written, while
		// the run takes "orvelle-fetch-config" and "fetch-config" for one command: one of the two
		// provisioning addresses was fetched, unsaid.
		const QString twice =
		    "Error|The command gives the same argument twice with different values. Nothing was done.|false";
		QTest::newRow("a command named under two names, in a query")
		    << "sip-orvelle:?orvelle-fetch-config=aHR0cHM6Ly9hLmV4YW1wbGUvMS54bWw=&fetch-config="
		       "aHR0cHM6Ly9iLmV4YW1wbGUvMi54bWw="
		    << twice;
		QTest::newRow("a command named under two names, in headers")
		    << "sip-orvelle:bob@example.org?orvelle-fetch-config=aHR0cHM6Ly9hLmV4YW1wbGUvMS54bWw=&FETCH-CONFIG="
		       "aHR0cHM6Ly9iLmV4YW1wbGUvMi54bWw="
		    << twice;
		QTest::newRow("the configuration scheme, one name twice")
		    << "orvelle-config:fetch-config=https://a.example/1.xml FETCH-CONFIG=https://b.example/2.xml" << twice;
		QTest::newRow("the configuration scheme, its two names")
		    << "orvelle-config:fetch-config=https://a.example/1.xml orvellefetch-config=https://b.example/2.xml"
		    << twice;
		// Regression: a query's parameters part at "&", where the configuration scheme's arguments
		// run to a blank: the second address was fetched as a piece of the first one's path.
		QTest::newRow("the configuration scheme, two names in a query")
		    << "orvelle-config:?fetch-config=https://a.example/1.xml&orvellefetch-config=https://b.example/2.xml"
		    << twice;
		// Regression: with no "?", the second address was read as a piece of the first one's query.
		QTest::newRow("the configuration scheme, one name twice, parted at &")
		    << "orvelle-config:fetch-config=https://a.example/1.xml&fetch-config=https://b.example/2.xml" << twice;
		QTest::newRow("the configuration scheme, one name twice behind an address")
		    << "orvelle-config:https://c.example/3.xml?fetch-config=https://a.example/1.xml&fetch-config="
		       "https://b.example/2.xml"
		    << twice;
		QTest::newRow("the configuration scheme, an escaped name behind an address")
		    << "orvelle-config:https://c.example/3.xml?Fetch-Config=https://a.example/1.xml&orvelle-fetch%2Dconfig="
		       "https://b.example/2.xml"
		    << twice;
		// Regression: of the two names of the method, the first in a fixed order decided, unsaid.
		QTest::newRow("a method under its two names, in headers")
		    << "sip-orvelle:bob@example.org?orvelle-action=show&method=call" << twice;
		QTest::newRow("a method under its two names, in a query")
		    << "sip-orvelle:?method=show&ORVELLE-ACTION=call" << twice;
		// Regression: one name given twice made the link no address, and the notice said so.
		QTest::newRow("a method twice under one name")
		    << "sip-orvelle:alice@example.org?orvelle-action=call&orvelle-action=show" << twice;
		QTest::newRow("a header twice") << "sip-orvelle:alice@example.org?orvelle-action=call&x=1&x=2" << twice;
		QTest::newRow("a header twice, another scheme") << "callto:alice@example.org?x=1&X=2" << twice;
		QTest::newRow("a ? in the user part, a method twice")
		    << "sip-orvelle:a?b@example.org?orvelle-action=show&orvelle-action=bye" << twice;
		QTest::newRow("a host, then a header holding @")
		    << "sip:bank.example.org?subject=s3cr3t@evil.example" << uninterpretable;
		// A link of the program's own naming no address has none to call.
		QTest::newRow("a call with no address")
		    << "sip-orvelle:?orvelle-action=call&sip-address=sip:bob:s3cr3t@example.org" << uninterpretable;
	}
	void refusedLinksShowAnErrorPopup() {
		QFETCH(QString, uri);
		QFETCH(QString, toast);
		// The popups of earlier rejected URIs are still posted: shown now, to no window.
		QCoreApplication::processEvents();
		ToastWindow window;
		CliFixture fixture;
		fixture.execute(uri);
		QTRY_COMPARE_WITH_TIMEOUT(window.toasts().size(), 1, waitLimit(5000));
		QCOMPARE(window.toasts(), QStringList{toast});
		QVERIFY(fixture.core->events.isEmpty());
	}

	// Regression: the text before a link's first ":" was logged as given, a line break in it
	// writing a line of its own into the log.
	void controlCharactersMakeNoLine_data() {
		QTest::addColumn<QString>("command");
		QTest::newRow("in the scheme") << base64("zz\nFORGED LINE:x");
		QTest::newRow("in the address") << base64("sip:bob@example.org\nFORGED LINE");
		QTest::newRow("in a method") << base64("sip-orvelle:?orvelle-action=x\nFORGED LINE");
		QTest::newRow("in an argument") << base64("call sip-address=\"x\nFORGED LINE\"");
		QTest::newRow("escape sequence in the scheme") << base64("zz\x1b[2JFORGED LINE:x");
	}
	void controlCharactersMakeNoLine() {
		QFETCH(QString, command);
		CliFixture fixture;
		MessageCapture capture;
		fixture.execute(command);
		QVERIFY(fixture.core->events.isEmpty());
		QVERIFY(!capture.all().isEmpty());
		for (const QString &line : capture.all())
			QVERIFY2(!line.contains("FORGED") && !line.contains('\n') && !line.contains(QChar(0x1b)), qPrintable(line));
	}

	void provisioningAddressesAreLoggedWithoutQuery() {
		CliFixture fixture;
		MessageCapture capture;
		fixture.execute("fetch-config=" + Provisioning);
		fixture.execute("orvelle-config:" + Provisioning);
		fixture.execute("sip-orvelle:bob@example.org?orvelle-fetch-config=" + base64(Provisioning));
		fixture.execute("sip-orvelle:?orvelle-fetch-config=" + base64(Provisioning));
		QCOMPARE(fixture.core->events.size(), 5);
		for (const QString &line : capture.all())
			QVERIFY2(!line.contains(Secret) && !line.contains(base64(Provisioning)), qPrintable(line));
	}

	// Each URI that the desktop entry hands to the program must be one the interpreter accepts,
	// and the reverse.
	void desktopEntryDeclaresTheSchemes() {
		QFile file(QStringLiteral(ORVELLE_DESKTOP_FILE));
		QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
		QStringList schemes;
		QString exec;
		for (const QString &line : QString::fromUtf8(file.readAll()).split('\n')) {
			if (line.startsWith("Exec=")) exec = line.mid(5);
			if (!line.startsWith("MimeType=")) continue;
			for (const QString &type : line.mid(9).split(';', Qt::SkipEmptyParts)) {
				QVERIFY2(type.startsWith("x-scheme-handler/"), qPrintable(type));
				schemes << type.mid(17);
			}
		}
		schemes.sort();
		QStringList valid = CliModel::validSchemes;
		valid.sort();
		QCOMPARE(schemes, valid);
		QVERIFY2(exec.endsWith(" %u"), qPrintable(exec));
	}
};

ORVELLE_TEST(CliModelUriTest)
#include "CliModelUriTest.moc"
