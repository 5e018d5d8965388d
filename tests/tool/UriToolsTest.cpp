#include "TestRegistry.h"

#include "tool/UriTools.h"

#include <QElapsedTimer>
#include <QtTest>

namespace {
// Segments written as "[match]" and plain text as itself, so a table row reads like the text.
QString render(const QList<UriTools::Segment> &segments) {
	QString result;
	for (const auto &[isMatch, text] : segments)
		result += isMatch ? "[" + text + "]" : text;
	return result;
}

void checkInvariants(const QString &input, const QList<UriTools::Segment> &segments) {
	QString joined;
	bool previousPlain = false;
	for (const auto &[isMatch, text] : segments) {
		joined += text;
		if (segments.size() > 1) QVERIFY2(!text.isEmpty(), "empty segment");
		QVERIFY2(isMatch || !previousPlain, "two plain segments side by side");
		previousPlain = !isMatch;
	}
	QCOMPARE(joined, input);
}
} // namespace

class UriToolsTest : public QObject {
	Q_OBJECT
private slots:
	void iri_data() {
		QTest::addColumn<QString>("input");
		QTest::addColumn<QString>("expected");
		QTest::newRow("empty") << ""
							   << "";
		QTest::newRow("no link") << "hello world"
								 << "hello world";
		QTest::newRow("scheme and path") << "see https://example.org/a?b=c#d now"
										 << "see [https://example.org/a?b=c#d] now";
		QTest::newRow("colon and blank is prose") << "Note: hello"
												  << "Note: hello";
		QTest::newRow("time is no scheme") << "at 10:30 today"
										   << "at 10:30 today";
		QTest::newRow("letter-led scheme") << "ab9:30"
										   << "[ab9:30]";
		QTest::newRow("abc:def") << "abc:def"
								 << "[abc:def]";
		QTest::newRow("empty authority") << "x:// y"
										 << "[x://] y";
		QTest::newRow("www") << "go www.example.org"
							 << "go [www.example.org]";
		QTest::newRow("WWW in capitals") << "WWW.Example.org"
										 << "[WWW.Example.org]";
		QTest::newRow("www. alone") << "www. then"
									<< "www. then";
		QTest::newRow("ends at blank") << "a:b c"
									   << "[a:b] c";
		QTest::newRow("ends at line break") << "a:b\nc"
											<< "[a:b]\nc";
		QTest::newRow("ends at <") << "a:b<c"
								   << "[a:b]<c";
		QTest::newRow("ends at >") << "a:b>c"
								   << "[a:b]>c";
		QTest::newRow("ends at apostrophe") << "a:b'c"
											<< "[a:b]'c";
		QTest::newRow("full stop is a link character") << "www.a.org."
													   << "[www.a.org.]";
		QTest::newRow("comma is a link character") << "www.a.org, ok"
												   << "[www.a.org,] ok";
		QTest::newRow("parenthesis, !, ;, quote") << "(x:y)!;\""
												  << "([x:y)!;\"]";
		QTest::newRow("second # ends the fragment") << "x:a#b#c"
													<< "[x:a#b]#c";
		QTest::newRow("query and fragment repeat ? and /") << "x:a?b?c/d#e/f?g"
														   << "[x:a?b?c/d#e/f?g]";
		QTest::newRow("two links") << "a:b c:d"
								   << "[a:b] [c:d]";
		QTest::newRow("user@host without scheme") << "bob@example.org"
												  << "bob@example.org";
		QTest::newRow("sip address") << "call sip:alice@example.org;transport=tls"
									 << "call [sip:alice@example.org;transport=tls]";
		QTest::newRow("percent-encoding") << "x:a%20b%zz"
										  << "[x:a%20b]%zz";
		QTest::newRow("unicode letters") << "http://exämple.org/päth"
										 << "[http://exämple.org/päth]";
		QTest::newRow("ucschar symbol") << "x:a\u00A9b"
										<< "[x:a\u00A9b]";
		QTest::newRow("private use in query") << "x:a?\uE000"
											  << "[x:a?\uE000]";
		QTest::newRow("IP literal not recognised") << "http://[::1]/"
												   << "[http://][::1]/";
	}
	void iri() {
		QFETCH(QString, input);
		QFETCH(QString, expected);
		const auto segments = UriTools::parseIri(input);
		checkInvariants(input, segments);
		QCOMPARE(render(segments), expected);
	}

	void emptyInputIsOnePlainSegment() {
		const auto segments = UriTools::parseIri(QString());
		QCOMPARE(segments.size(), 1);
		QCOMPARE(segments.first().first, false);
		QVERIFY(segments.first().second.isEmpty());
	}

	void uriDiffersFromIriOnNonWordCharacters_data() {
		QTest::addColumn<QString>("input");
		QTest::addColumn<QString>("iri");
		QTest::addColumn<QString>("uri");
		QTest::newRow("non-ASCII letters in both") << "x:é"
												   << "[x:é]"
												   << "[x:é]";
		QTest::newRow("symbol only in IRI") << "x:a\u00A9"
											<< "[x:a\u00A9]"
											<< "[x:a]\u00A9";
		QTest::newRow("private use only in IRI query") << "x:a?\uE000"
													   << "[x:a?\uE000]"
													   << "[x:a?]\uE000";
	}
	void uriDiffersFromIriOnNonWordCharacters() {
		QFETCH(QString, input);
		QFETCH(QString, iri);
		QFETCH(QString, uri);
		QCOMPARE(render(UriTools::parseIri(input)), iri);
		const auto segments = UriTools::parseUri(input);
		checkInvariants(input, segments);
		QCOMPARE(render(segments), uri);
	}

	void mention_data() {
		QTest::addColumn<QString>("input");
		QTest::addColumn<QString>("expected");
		QTest::newRow("hyphenated name") << "@ab-cd"
										 << "[@ab-cd]";
		QTest::newRow("comma separates") << "@ab,@cd"
										 << "[@ab],[@cd]";
		QTest::newRow("full stop ends the sentence") << "hi @alice."
													 << "hi [@alice].";
		QTest::newRow("colon ends the name") << "@alice: look"
											 << "[@alice]: look";
		QTest::newRow("dots inside a name") << "@john.doe."
											<< "[@john.doe].";
		QTest::newRow("@ alone") << "@ and @"
								 << "@ and @";
		QTest::newRow("no brackets or slashes") << "@a/b<c"
												<< "[@a]/b<c";
	}
	void mention() {
		QFETCH(QString, input);
		QFETCH(QString, expected);
		const auto segments = UriTools::parseMention(input);
		checkInvariants(input, segments);
		QCOMPARE(render(segments), expected);
	}

	// Regression: overlapping alternatives (\w and ucschar) made the engine backtrack
	// exponentially on a long non-ASCII host and give up at its match limit: the link was lost.
	void longUnicodeHostIsStillALink() {
		const QString input = "http://" + QString(2000, QChar(0xE9)) + " end";
		QElapsedTimer timer;
		timer.start();
		const auto segments = UriTools::parseIri(input);
		QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
		checkInvariants(input, segments);
		QCOMPARE(segments.first(), UriTools::Segment(true, input.chopped(4)));
	}
};

ORVELLE_TEST(UriToolsTest)
#include "UriToolsTest.moc"
