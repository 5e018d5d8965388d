/*
 * Runs the three parsers of UriTools over short texts and compares the segments they return with a
 * bracketed rendering of the expected result. The tables cover parseIri(), the places where
 * parseUri() differs from it, and parseMention(). Besides the rendering, checkInvariants()
 * verifies that the segments still add up to the input. The last tests use long inputs and a time
 * limit to catch parsing that grows faster than the text.
 */
#include "TestRegistry.h"

#include "tool/UriTools.h"

#include "WaitLimit.h"
#include <QElapsedTimer>
#include <QtTest>

using orvelle::test::waitLimit;

namespace {
// Segments written as "[match]" and plain text as itself, so a table row reads like the text.
QString render(const QList<UriTools::Segment> &segments) {
	QString result;
	for (const auto &[isMatch, text] : segments)
		result += isMatch ? "[" + text + "]" : text;
	return result;
}

// Holds for every parser: the segments joined in order give back the input, and plain text between
// two matches comes as one segment. "@ab,@cd" therefore gives a match, the plain comma and a
// match. Two matches may stand side by side, two plain segments may not.
void checkInvariants(const QString &input, const QList<UriTools::Segment> &segments) {
	QString joined;
	bool previousPlain = false;
	for (const auto &[isMatch, text] : segments) {
		joined += text;
		// An empty input is returned as a single empty segment, so emptiness is only an error when
		// there are others.
		if (segments.size() > 1) QVERIFY2(!text.isEmpty(), "empty segment");
		QVERIFY2(isMatch || !previousPlain, "two plain segments side by side");
		previousPlain = !isMatch;
	}
	QCOMPARE(joined, input);
}

// The bound of a pass over 400 kB on a quiet machine, which takes milliseconds where its square
// takes minutes; the wait limit grows it with the sanitizer and the load.
constexpr int LinearBound = 10000;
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
		// Digits before the colon do not make a link, while the next row shows that digits after
		// it are fine.
		QTest::newRow("time is no scheme") << "at 10:30 today"
		                                   << "at 10:30 today";
		QTest::newRow("scheme and path character") << "tel:30"
		                                           << "[tel:30]";
		QTest::newRow("empty authority") << "http:// y"
		                                 << "[http://] y";
		QTest::newRow("www") << "go www.example.org"
		                     << "go [www.example.org]";
		QTest::newRow("WWW in capitals") << "WWW.Example.org"
		                                 << "[WWW.Example.org]";
		QTest::newRow("www. alone") << "www. then"
		                            << "www. then";
		// This row and the four after it put one delimiter each behind "sip:b". The delimiter and
		// the "c" after it must come back as plain text.
		QTest::newRow("ends at blank") << "sip:b c"
		                               << "[sip:b] c";
		QTest::newRow("ends at line break") << "sip:b\nc"
		                                    << "[sip:b]\nc";
		QTest::newRow("ends at <") << "sip:b<c"
		                           << "[sip:b]<c";
		QTest::newRow("ends at >") << "sip:b>c"
		                           << "[sip:b]>c";
		QTest::newRow("ends at apostrophe") << "sip:b'c"
		                                    << "[sip:b]'c";
		// Punctuation at the end of a sentence stays in the link here, unlike in parseMention(),
		// where the last full stop is left out.
		QTest::newRow("full stop is a link character") << "www.a.org."
		                                               << "[www.a.org.]";
		QTest::newRow("comma is a link character") << "www.a.org, ok"
		                                           << "[www.a.org,] ok";
		// The opening parenthesis stands before the scheme and stays outside; the closing one is a
		// link character like the marks after it.
		QTest::newRow("parenthesis, !, ;, quote") << "(tel:1)!;\""
		                                          << "([tel:1)!;\"]";
		// The first # opens the fragment, which cannot contain another one, so the link ends at
		// "http:a#b".
		QTest::newRow("second # ends the fragment") << "http:a#b#c"
		                                            << "[http:a#b]#c";
		QTest::newRow("query and fragment repeat ? and /") << "http:a?b?c/d#e/f?g"
		                                                   << "[http:a?b?c/d#e/f?g]";
		QTest::newRow("two links") << "sip:b tel:d"
		                           << "[sip:b] [tel:d]";
		QTest::newRow("user@host without scheme") << "bob@example.org"
		                                          << "bob@example.org";
		QTest::newRow("sip address") << "call sip:alice@example.org;transport=tls"
		                             << "call [sip:alice@example.org;transport=tls]";
		// A percent sign belongs to the link only with two hexadecimal digits behind it: %20
		// passes, %zz ends the link before the sign.
		QTest::newRow("percent-encoding") << "http:a%20b%zz"
		                                  << "[http:a%20b]%zz";
		QTest::newRow("unicode letters") << "http://exämple.org/päth"
		                                 << "[http://exämple.org/päth]";
		QTest::newRow("ucschar symbol") << "http:a\u00A9b"
		                                << "[http:a\u00A9b]";
		// U+E000 is a private use character, accepted here behind the question mark.
		QTest::newRow("private use in query") << "http:a?\uE000"
		                                      << "[http:a?\uE000]";
		// U+1F600 takes two UTF-16 units in a QString. The pair must be read as one character, or
		// the link would break off after "http:a".
		QTest::newRow("character beyond the first plane") << "http:a\U0001F600b c"
		                                                  << "[http:a\U0001F600b] c";
		// A lone surrogate is no link character, and the text around it comes back whole.
		QTest::newRow("lone surrogate") << QString("http:a") + QChar(0xD800) + "b sip:c"
		                                << QString("[http:a]") + QChar(0xD800) + "b [sip:c]";
		// Only the web, mail and call schemes link; any other scheme, and a word with a colon, stays
		// text, whole.
		const char *links[] = {"http://a.org/x", "HTTPS://a.org",    "sip:bob@a.org;transport=tls",
		                       "SIPS:bob@a.org", "tel:+33123456789", "mailto:bob@a.org?subject=hi",
		                       "www.a.org"};
		// Each text serves as its own row name and must be matched from end to end, whatever the
		// case of its scheme.
		for (const char *link : links)
			QTest::newRow(link) << QString(link) << QString("[%1]").arg(link);
		// Some of these end in a known scheme, such as "xhttp:", "mysip:" and "e.g.http:". A
		// letter or a full stop right before the scheme keeps it from starting a link.
		const char *texts[] = {"javascript:alert(1)", "JavaScript:alert(document.cookie)",
		                       "vbscript:msgbox(1)",  "data:text/html;base64,PHNjcmlwdD4=",
		                       "file:///etc/passwd",  "smb://host/share",
		                       "ftp://a.org/f",       "display:none;color:red x",
		                       "xhttp://a.org",       "mysip:bob@a.org",
		                       "e.g.http://a.org"};
		for (const char *text : texts)
			QTest::newRow(text) << QString(text) << QString(text);
		// A colon, unlike a letter or a full stop, may stand right before a link, so the match
		// starts at "http" and leaves "javascript:" as text.
		QTest::newRow("a link after another scheme's colon") << "javascript:http://a.org"
		                                                     << "javascript:[http://a.org]";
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

	// The result is never an empty list, so first() can be used on it without a check.
	void emptyInputIsOnePlainSegment() {
		const auto segments = UriTools::parseIri(QString());
		QCOMPARE(segments.size(), 1);
		QCOMPARE(segments.first().first, false);
		QVERIFY(segments.first().second.isEmpty());
	}

	// Each row gives one input with the rendering expected from each parser, so a change that
	// makes the two agree shows up.
	void uriDiffersFromIriOnNonWordCharacters_data() {
		QTest::addColumn<QString>("input");
		QTest::addColumn<QString>("iri");
		QTest::addColumn<QString>("uri");
		QTest::newRow("non-ASCII letters in both") << "http:é"
		                                           << "[http:é]"
		                                           << "[http:é]";
		QTest::newRow("symbol only in IRI") << "http:a\u00A9"
		                                    << "[http:a\u00A9]"
		                                    << "[http:a]\u00A9";
		QTest::newRow("private use only in IRI query") << "http:a?\uE000"
		                                               << "[http:a?\uE000]"
		                                               << "[http:a?]\uE000";
		// parseIri() links a fixed set of schemes, while parseUri() takes unknown ones too,
		// including a scheme with a digit such as "ab9".
		QTest::newRow("any scheme only in URI") << "abc:def ab9:30"
		                                        << "abc:def ab9:30"
		                                        << "[abc:def] [ab9:30]";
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
		// A full stop is part of a name only with more of the name behind it: this one stays
		// outside, and "@john.doe." two rows below keeps the inner one and loses the last.
		QTest::newRow("full stop ends the sentence") << "hi @alice."
		                                             << "hi [@alice].";
		QTest::newRow("colon ends the name") << "@alice: look"
		                                     << "[@alice]: look";
		QTest::newRow("dots inside a name") << "@john.doe."
		                                    << "[@john.doe].";
		// Without a name behind it, the sign stays plain text and the whole input is one segment.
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

	// Regression: every search checked the whole text again, so a text of many matches took time
	// in the square of its length (seconds at 400 kB, where it now takes milliseconds).
	void parsingIsLinear_data() {
		// Selects the function under test: 0 is parseIri(), 1 is parseUri() and 2 is
		// parseMention().
		QTest::addColumn<int>("parser");
		QTest::addColumn<QString>("unit");
		QTest::addColumn<int>("matchesPerUnit");
		QTest::newRow("links") << 0 << "www.a.b " << 1;
		// The same unit as in the next row, but parseIri() does not link the scheme "a", so this
		// times a text full of colons without a single match.
		QTest::newRow("prose with colons") << 0 << "a:b " << 0;
		QTest::newRow("URIs") << 1 << "a:b " << 1;
		QTest::newRow("mentions") << 2 << "@a " << 1;
	}
	void parsingIsLinear() {
		QFETCH(int, parser);
		QFETCH(QString, unit);
		QFETCH(int, matchesPerUnit);
		const int units = 400000 / int(unit.size());
		const QString input = unit.repeated(units);
		QElapsedTimer timer;
		timer.start();
		const auto segments = parser == 0   ? UriTools::parseIri(input)
		                      : parser == 1 ? UriTools::parseUri(input)
		                                    : UriTools::parseMention(input);
		QVERIFY2(timer.elapsed() < waitLimit(LinearBound), qPrintable(QString::number(timer.elapsed())));
		// A parser that gave up early would be fast as well, so the matches are counted: 50000 for
		// the links, 0 for the prose. The blank in each unit keeps neighbouring matches apart.
		QCOMPARE(std::count_if(segments.begin(), segments.end(), [](const auto &segment) { return segment.first; }),
		         qsizetype(units * matchesPerUnit));
	}

	// Regression: overlapping alternatives (\w and ucschar) made the engine backtrack
	// exponentially on a long non-ASCII host and give up at its match limit: the link was lost.
	void longUnicodeHostIsStillALink() {
		// The input has 2011 characters: 7 for the scheme and slashes, 2000 times é, and 4 for "
		// end".
		const QString input = "http://" + QString(2000, QChar(0xE9)) + " end";
		QElapsedTimer timer;
		timer.start();
		const auto segments = UriTools::parseIri(input);
		QVERIFY2(timer.elapsed() < waitLimit(2000), qPrintable(QString::number(timer.elapsed())));
		checkInvariants(input, segments);
		// Removing the last 4 characters leaves the 2007 of the link, which must be one match from
		// the very start of the text.
		QCOMPARE(segments.first(), UriTools::Segment(true, input.chopped(4)));
	}
};

ORVELLE_TEST(UriToolsTest)
#include "UriToolsTest.moc"
