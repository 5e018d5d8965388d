/*
 * Checks the rich text made from a Markdown reply: which addresses become anchors, how they are
 * listed by name, kind and host, and what stays plain text. The render() rows go through
 * OrvelleAssistantRichText::render(), then contentOf() reads the HTML back through a text document
 * and linksOf() flattens the list, so that a row can state both as short strings. Further tests
 * pin the limits on links and text, the choice of a kind, and a document that yields no image. The
 * last one opens links through a supervisor and looks at what reached the fake browser.
 */
#include "FakeBrowser.h"
#include "TestRegistry.h"

#include "service/OrvelleAssistantRichText.h"
#include "service/OrvelleSupervisor.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

namespace {
const QString Media = "https://media.tovik7.example";
const QString Hex32 = "0123456789abcdef0123456789abcdef";
// Both the short /s/ path and this long one are listed with this form as their mediaUrl.
const QString Canonical = Media + "/editor/studio/public-media/" + Hex32;

// What the page's rich text holds, read back from its HTML: "href|text" of each anchor, and the
// number of image objects.
struct Content {
	QStringList anchors;
	int images = 0;
};

// Reading the HTML back tests what a Qt text view would hold, not how the markup is spelt. A
// fragment is a run of text in one format, so a link with mixed formatting would give several
// entries.
Content contentOf(const QString &html) {
	QTextDocument document;
	document.setHtml(html);
	Content content;
	for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
		for (auto it = block.begin(); !it.atEnd(); ++it) {
			const QTextCharFormat format = it.fragment().charFormat();
			if (format.isImageFormat()) ++content.images;
			// Either sign of an anchor is enough, so one without an address would show up as
			// "|text" and fail the row.
			if (format.isAnchor() || !format.anchorHref().isEmpty())
				content.anchors << format.anchorHref() + '|' + it.fragment().text();
		}
	return content;
}

QStringList linksOf(const QVariantMap &reply) {
	QStringList result;
	for (const QVariant &value : reply.value("links").toList()) {
		const QVariantMap link = value.toMap();
		QStringList fields{link.value("url").toString(), link.value("mediaUrl").toString(),
		                   link.value("name").toString(), link.value("kind").toString()};
		// The fifth key is the host, which host() checks by itself. Any other number of keys adds
		// a field here, so the comparison fails.
		if (link.size() != 5) fields << "and more keys";
		result << fields.join('|');
	}
	return result;
}

// The result is exactly the given number of units long: the head takes 25, so 12000 gives 11975
// letters after it. A number below 25 cannot be met.
QString longAddress(int units) {
	const QString head = "https://docs.example.org/";
	return head + QString(units - head.size(), 'a');
}
} // namespace

// Replies render with links only to safe web addresses, list what they link, never load an
// image, and leave the reply's own markup as text.
class OrvelleAssistantRichTextTest : public QObject {
	Q_OBJECT
private slots:
	void render_data() {
		QTest::addColumn<QString>("markdown");
		QTest::addColumn<QStringList>("anchors");
		QTest::addColumn<QStringList>("links");
		QTest::addColumn<QString>("plain");

		QTest::newRow("https link") << "[Guide](https://docs.example.org/guide)"
		                            << QStringList{"https://docs.example.org/guide|Guide"}
		                            << QStringList{"https://docs.example.org/guide||Guide|file"} << "Guide";
		// A refused link loses its address but keeps its words: no anchor, no entry in the list,
		// and "Old" as the text.
		QTest::newRow("http link") << "[Old](http://docs.example.org/)" << QStringList() << QStringList() << "Old";
		QTest::newRow("mail link") << "[Mail](mailto:a@docs.example.org)" << QStringList() << QStringList() << "Mail";
		QTest::newRow("relative link") << "[Here](/app/x)" << QStringList() << QStringList() << "Here";
		// A Markdown reader that links bare addresses by itself could turn this row and the next
		// two into anchors. They must stay text.
		QTest::newRow("bare http") << "see http://docs.example.org/x" << QStringList() << QStringList()
		                           << "see http://docs.example.org/x";
		QTest::newRow("bare www") << "see www.example.org" << QStringList() << QStringList() << "see www.example.org";
		QTest::newRow("bare e-mail") << "write a@example.org" << QStringList() << QStringList()
		                             << "write a@example.org";
		QTest::newRow("user info") << "[x](https://u:p@example.org/)" << QStringList() << QStringList() << "x";
		// The angle brackets let Markdown accept a space in the address, so it is the address
		// check that has to refuse it.
		QTest::newRow("space") << "[x](<https://example.org/a b>)" << QStringList() << QStringList() << "x";
		// The limit is inclusive: 12000 units still link, and the next row shows one more unit
		// losing the link.
		QTest::newRow("12000 units") << "[x](" + longAddress(12000) + ")" << QStringList{longAddress(12000) + "|x"}
		                             << QStringList{longAddress(12000) + "||x|file"} << "x";
		QTest::newRow("12001 units") << "[x](" + longAddress(12001) + ")" << QStringList() << QStringList() << "x";
		// Both anchors keep working, but the address is listed once, under the name it had first.
		QTest::newRow("duplicate") << "[a](https://e.example.org/x) and [b](https://e.example.org/x)"
		                           << QStringList{"https://e.example.org/x|a", "https://e.example.org/x|b"}
		                           << QStringList{"https://e.example.org/x||a|file"} << "a and b";

		// A bare https address does become a link. As its text is only the address, the list names
		// it "Shared media" instead.
		QTest::newRow("bare media") << Media + "/s/" + Hex32
		                            << QStringList{Media + "/s/" + Hex32 + '|' + Media + "/s/" + Hex32}
		                            << QStringList{Media + "/s/" + Hex32 + '|' + Canonical + "|Shared media|media"}
		                            << Media + "/s/" + Hex32;
		// The two addresses differ, but both lead to the same canonical one, so only the first is
		// listed, with its query kept in url and dropped from mediaUrl.
		QTest::newRow("media under both paths")
		    << QString("[one](%1/s/%2?x=1) [two](%3)").arg(Media, Hex32, Canonical)
		    << QStringList{Media + "/s/" + Hex32 + "?x=1|one", Canonical + "|two"}
		    << QStringList{Media + "/s/" + Hex32 + "?x=1|" + Canonical + "|one|media"} << "one two";
		// Near misses of a shared media address. Each still links as an ordinary file with an
		// empty mediaUrl: 31 digits are too few, 129 (4 times 32 and one more) too many, and an
		// explicit port disqualifies even when it is the default 443.
		const QList<std::pair<const char *, QString>> ordinary{
		    {"31 digits", Media + "/s/" + Hex32.left(31)},
		    {"129 digits", Media + "/s/" + Hex32.repeated(4) + "a"},
		    {"upper-case digits", Media + "/s/" + Hex32.toUpper()},
		    {"explicit port", "https://media.tovik7.example:443/s/" + Hex32},
		    {"another host", "https://files.tovik7.example/s/" + Hex32}};
		for (const auto &[name, address] : ordinary)
			QTest::newRow(name) << "[m](" + address + ")" << QStringList{address + "|m"}
			                    << QStringList{address + "||m|file"} << "m";

		// (Qt 6.4's reader drops an image without alternative text altogether.)
		QTest::newRow("image") << "![A cat](https://e.example.org/p.png)"
		                       << QStringList{"https://e.example.org/p.png|A cat"}
		                       << QStringList{"https://e.example.org/p.png||A cat|image"} << "A cat";
		// The image's address is refused as a link's would be, which leaves only its alternative
		// text.
		QTest::newRow("image of another scheme")
		    << "![A cat](ftp://e.example.org/p.png)" << QStringList() << QStringList() << "A cat";
		// The address has no suffix to go by, so the word "clip" in the link's text makes it a
		// video.
		QTest::newRow("clip") << "[a clip](https://e.example.org/watch)"
		                      << QStringList{"https://e.example.org/watch|a clip"}
		                      << QStringList{"https://e.example.org/watch||a clip|video"} << "a clip";
		QTest::newRow("PNG") << "[x](https://e.example.org/A.PNG)" << QStringList{"https://e.example.org/A.PNG|x"}
		                     << QStringList{"https://e.example.org/A.PNG||x|image"} << "x";
		// The tags must come out as visible characters. Were they read as HTML, the row would show
		// an anchor and an image object.
		QTest::newRow("raw html")
		    << "<b>bold</b> <img src=\"https://e.example.org/p.png\"> <a href=\"https://e.example.org\">x</a>"
		    << QStringList() << QStringList()
		    << "<b>bold</b> <img src=\"https://e.example.org/p.png\"> <a href=\"https://e.example.org\">x</a>";
	}
	void render() {
		QFETCH(QString, markdown);
		QFETCH(QStringList, anchors);
		QFETCH(QStringList, links);
		QFETCH(QString, plain);
		const QVariantMap reply = OrvelleAssistantRichText::render(markdown);
		// A QVariantMap returns its keys sorted, so this also rules out a key too many.
		QCOMPARE(reply.keys(), (QStringList{"html", "links", "plainText"}));
		const Content content = contentOf(reply.value("html").toString());
		QCOMPARE(content.anchors, anchors);
		QCOMPARE(content.images, 0);
		QCOMPARE(linksOf(reply), links);
		// Blank space around the text is left out of the comparison.
		QCOMPARE(reply.value("plainText").toString().trimmed(), plain);
	}

	void host_data() {
		QTest::addColumn<QString>("address");
		QTest::addColumn<QString>("host");
		// Host names ignore case, so the host is shown in lower case.
		QTest::newRow("name") << "https://Files.Example.org/a.png"
		                      << "files.example.org";
		// Cyrillic letters that read "apple.com".
		QTest::newRow("look-alike letters") << QString::fromUtf8("https://аррӏе.com/a.png") << "xn--80ak6aa92e.com";
		// Letters outside ASCII are shown in their encoded "xn--" form, the one that name lookup
		// uses.
		QTest::newRow("international name")
		    << QString::fromUtf8("https://bücher.example/a.png") << "xn--bcher-kva.example";
		QTest::newRow("port") << "https://media.tovik7.example:8443/s/" + Hex32 << "media.tovik7.example:8443";
		// The brackets stay, since without them the port could not be told from the last group of
		// the address.
		QTest::newRow("IPv6 and a port") << "https://[2001:db8::5]:8443/u.webm"
		                                 << "[2001:db8::5]:8443";
		// 2130706433 is 127 times 16777216 plus 1, which is the IPv4 address 127.0.0.1.
		QTest::newRow("address as a number") << "https://2130706433/a.png"
		                                     << "127.0.0.1";
		// The dot is kept: the host is shown as it was given, not shortened to the more familiar
		// name.
		QTest::newRow("trailing dot") << "https://files.example.org./a.png"
		                              << "files.example.org.";
		// An empty part before the @ is accepted and not shown, whereas "u:p@" in render_data()
		// costs the address its link.
		QTest::newRow("empty user information") << "https://@files.example.org/a.png"
		                                        << "files.example.org";
	}
	// A link names the host and port it reaches as the network reads them: its Load prompt shows
	// that, never a look-alike of another host.
	void host() {
		QFETCH(QString, address);
		QFETCH(QString, host);
		const QVariantList links = OrvelleAssistantRichText::render("![x](" + address + ")").value("links").toList();
		// Stops the test before first() is called on an empty list.
		QCOMPARE(links.size(), 1);
		QCOMPARE(links.first().toMap().value("host").toString(), host);
	}

	// Sixteen addresses are listed; the seventeenth stays a working link.
	void seventeenLinks() {
		QStringList parts;
		// Each number gives a different address, so none of the seventeen drops out of the list as
		// a duplicate.
		for (int i = 1; i <= 17; ++i)
			parts << QString("[l%1](https://e.example.org/%1)").arg(i);
		const QVariantMap reply = OrvelleAssistantRichText::render(parts.join(' '));
		QCOMPARE(reply.value("links").toList().size(), 16);
		QCOMPARE(contentOf(reply.value("html").toString()).anchors.size(), 17);
		QCOMPARE(contentOf(reply.value("html").toString()).anchors.last(), "https://e.example.org/17|l17");
	}

	// One character over the limit: 80001 go in and 80000 come out, so a long reply is cut, not
	// refused.
	void longReply() {
		const QVariantMap reply = OrvelleAssistantRichText::render(QString(80001, 'a'));
		QCOMPARE(reply.value("plainText").toString().size(), 80000);
	}

	void loadsNothing() {
		OrvelleAssistantRichText::Document document;
		// Asks for an image directly, as a text document does when its content names one. A null
		// image must come back even for a local file.
		const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl("file:///etc/passwd"));
		QVERIFY(resource.value<QImage>().isNull());
	}

	void kind_data() {
		QTest::addColumn<QString>("url");
		QTest::addColumn<QString>("hint");
		QTest::addColumn<QString>("expected");
		QTest::newRow("jpeg") << "https://e.example.org/a.JPEG"
		                      << ""
		                      << "image";
		QTest::newRow("m4v") << "https://e.example.org/a.m4v"
		                     << ""
		                     << "video";
		QTest::newRow("ogg") << "a.ogg"
		                     << ""
		                     << "audio";
		// The suffix outweighs the hint: ".mp3" makes this audio although the text says video.
		QTest::newRow("suffix first") << "https://e.example.org/a.mp3"
		                              << "a video"
		                              << "audio";
		QTest::newRow("movie") << "https://e.example.org/a"
		                       << "Our Movie"
		                       << "video";
		QTest::newRow("photo") << "https://e.example.org/a"
		                       << "the photo"
		                       << "image";
		// Hint words count only as whole words, so "photography" is not a "photo".
		QTest::newRow("word inside another") << "https://e.example.org/a"
		                                     << "photography"
		                                     << "file";
		// The suffix is taken from the path, so a ".png" inside the query does not make an image.
		QTest::newRow("query") << "https://e.example.org/a?x=b.png"
		                       << ""
		                       << "file";
	}
	void kind() {
		QFETCH(QString, url);
		QFETCH(QString, hint);
		QFETCH(QString, expected);
		QCOMPARE(OrvelleAssistantRichText::kind(url, hint), expected);
	}

	// An empty second column means the link is refused and no page opens.
	void openLink_data() {
		QTest::addColumn<QString>("url");
		QTest::addColumn<QString>("opened");
		QTest::newRow("web page") << "https://e.example.org/apis"
		                          << "https://e.example.org/apis";
		// A path that begins with a slash replaces the whole path of the bound base, so
		// /app/api/v2 leaves no trace in the result.
		QTest::newRow("app page") << "/app/inbox"
		                          << "https://app.tovik7.example/app/inbox";
		// "api" is matched as a whole path segment in any case and on any host, so "API" is
		// refused here while "apis" in the first row opens.
		QTest::newRow("API segment") << "https://e.example.org/v1/API/x"
		                             << "";
		QTest::newRow("api at the end") << "https://e.example.org/api"
		                                << "";
		QTest::newRow("http") << "http://e.example.org/"
		                      << "";
		QTest::newRow("script") << "javascript:alert(1)"
		                        << "";
	}
	void openLink() {
		QFETCH(QString, url);
		QFETCH(QString, opened);
		FakeBrowser browser;
		OrvelleSupervisor supervisor;
		// Bound but not opened: the links resolve on the bound base.
		supervisor.context(QUrl("https://app.tovik7.example/app/api/v2"), "42", false, {}, {}, {});
		supervisor.openLink(url);
		if (opened.isEmpty()) {
			// A refusal has to show in both places: nothing reached the browser, and the error is
			// set under the general source.
			QVERIFY(browser.pages().isEmpty());
			QCOMPARE(supervisor.getError(), "This link is not a valid HTTPS website address.");
			QCOMPARE(supervisor.getErrorSource(), OrvelleSupervisor::General);
		} else {
			QCOMPARE(browser.pages(), QList<QUrl>{QUrl(opened)});
			QCOMPARE(supervisor.getError(), "");
		}
	}
};

ORVELLE_TEST(OrvelleAssistantRichTextTest)
#include "OrvelleAssistantRichTextTest.moc"
