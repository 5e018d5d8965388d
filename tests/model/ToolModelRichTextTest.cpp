/*
 * Compares the rich text that ToolModel::encodeTextToQmlRichFormat makes of plain text with the
 * exact markup expected. The rows of encode_data give a text, a word to show in bold, two switches
 * and the result, and encode runs them one at a time. The small helpers build the expected markup,
 * so a row spells out only what is particular to it. A room with known participants is built anew
 * for each row that asks for one, as mentions are recognised only against its members.
 */
#include "TestRegistry.h"

#include "model/tool/ToolModel.h"

#include <QtTest>
#include <kestrova/address.h>
#include <kestrova/chat_room.h>

namespace {
// An escaped angle bracket is expected with the invisible character U+2063 in front of it; escaped
// ampersands and quotes have none. The comparison is exact, so a missing one fails the row
// although both strings look the same when printed.
const QString Lt = QChar(0x2063) + QStringLiteral("&lt;");
const QString Gt = QChar(0x2063) + QStringLiteral("&gt;");

// With pre-wrap, runs of blanks survive, which HTML would otherwise fold into one.
QString paragraph(const QString &html) {
	return "<p style='white-space: pre-wrap;'>" + html + "</p>";
}

// Both arguments go in as they are, so a row has to pass them already escaped, for instance with
// "&amp;" for an ampersand.
QString link(const QString &href, const QString &shown) {
	return "<a style=\"color:#4aa8ff;\" href=\"" + href + "\">" + shown + "</a>";
}

// The second argument is needed only where the visible text differs from "@" and the name, as it
// does when part of it is bold. The target keeps the plain name either way.
QString mention(const QString &username, const QString &shown = QString()) {
	return link("mention:sip:" + username + "@example.org", shown.isEmpty() ? "@" + username : shown);
}

std::shared_ptr<kestrova::ChatRoom> room() {
	auto room = std::make_shared<kestrova::ChatRoom>();
	// A hyphen and a dot inside the names make sure a mention is not cut short at such a
	// character.
	for (const char *name : {"alice", "bob-smith", "john.doe"})
		room->addParticipant(kestrova::Address::parse(std::string("sip:") + name + "@example.org"));
	// A participant added from a null address: the search for names has to get past it in each row
	// with a room.
	room->addParticipant(nullptr);
	return room;
}
} // namespace

class ToolModelRichTextTest : public QObject {
	Q_OBJECT
private slots:
	void encode_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<QString>("bold");
		QTest::addColumn<bool>("noLink");
		QTest::addColumn<bool>("withRoom");
		QTest::addColumn<QString>("expected");

		QTest::newRow("plain") << "hello"
		                       << "" << false << false << paragraph("hello");
		// Even an empty text gets its paragraph around it.
		QTest::newRow("empty") << ""
		                       << "" << false << false << paragraph("");
		QTest::newRow("markup is shown, not applied")
		    << "<b>x</b> & \"q\" 'a'"
		    << "" << false << false
		    << paragraph(Lt + "b" + Gt + "x" + Lt + "/b" + Gt + " &amp; &quot;q&quot; &#039;a&#039;");
		QTest::newRow("tag injection") << "<img src=x onerror=alert(1)>"
		                               << "" << false << false << paragraph(Lt + "img src=x onerror=alert(1)" + Gt);
		QTest::newRow("line break") << "a\nb"
		                            << "" << false << false << paragraph("a<br>b");
		// What was typed is shown literally: the ampersand of a typed entity is escaped like any
		// other, and the "amp;" behind it stays.
		QTest::newRow("& escaped once") << "&amp;"
		                                << "" << false << false << paragraph("&amp;amp;");
		QTest::newRow("link") << "see https://x.org now"
		                      << "" << false << false
		                      << paragraph("see " + link("https://x.org", "https://x.org") + " now");
		QTest::newRow("link at the end gets a blank")
		    << "www.x.org"
		    << "" << false << false << paragraph(link("http://www.x.org", "www.x.org") + " ");
		QTest::newRow("WWW keeps its text") << "WWW.x.org"
		                                    << "" << false << false << paragraph(link("WWW.x.org", "WWW.x.org") + " ");
		// The comma ends the link and stays outside it. As text follows, no blank is put in
		// between.
		QTest::newRow("comma after a link")
		    << "see www.a.org, ok"
		    << "" << false << false << paragraph("see " + link("http://www.a.org", "www.a.org") + ", ok");
		QTest::newRow("comma ending the text") << "ok,"
		                                       << "" << false << false << paragraph("ok,");
		// The input has no blank: the link stops at the angle bracket, and one is inserted before
		// the escaped bracket.
		QTest::newRow("blank after a link")
		    << "sip:b<c"
		    << "" << false << false << paragraph(link("sip:b", "sip:b") + " " + Lt + "c");
		// Regression: any scheme made a link, "javascript:" included, and prose such as
		// "display:none" became one and had a blank pushed after it.
		QTest::newRow("other schemes stay text")
		    << "javascript:alert(1) data:text/html,x file:///etc/passwd display:none;x"
		    << "" << false << false
		    << paragraph("javascript:alert(1) data:text/html,x file:///etc/passwd display:none;x");
		// Regression: bidirectional controls went into the target and reordered the link shown.
		QTest::newRow("bidi override in a link")
		    << "see http://evil.example/\u202Egro.elgoog ok"
		    << "" << false << false
		    << paragraph("see " +
		                 link("http://evil.example/%E2%80%AEgro.elgoog", "http://evil.example/%E2%80%AEgro.elgoog") +
		                 " ok");
		// Each control character becomes its UTF-8 bytes in percent form, U+2066 giving %E2%81%A6,
		// in the visible text as well as in the target.
		QTest::newRow("bidi isolates and marks in a link")
		    << "www.a.org/\u2066x\u2069\u200F"
		    << "" << false << false
		    << paragraph(
		           link("http://www.a.org/%E2%81%A6x%E2%81%A9%E2%80%8F", "www.a.org/%E2%81%A6x%E2%81%A9%E2%80%8F") +
		           " ");
		QTest::newRow("& in a link") << "http://x.org/?a=1&b=2"
		                             << "" << false << false
		                             << paragraph(link("http://x.org/?a=1&amp;b=2", "http://x.org/?a=1&amp;b=2") + " ");
		QTest::newRow("attribute injection through a link")
		    << "http://x.org/\"onmouseover=\"alert(1)"
		    << "" << false << false
		    << paragraph(link("http://x.org/&quot;onmouseover=&quot;alert(1)",
		                      "http://x.org/&quot;onmouseover=&quot;alert(1)") +
		                 " ");
		// Regression: "noLink" passed the text through unescaped, so markup in it was applied.
		QTest::newRow("noLink still escapes")
		    << "<b>x</b> www.a.org"
		    << "" << true << true << paragraph(Lt + "b" + Gt + "x" + Lt + "/b" + Gt + " www.a.org");

		// Matching ignores case but keeps the letters typed: "AN" finds "an" twice in Banana,
		// giving B, an, an, a with a separate bold pair for each hit.
		QTest::newRow("bold in text and link, never in href")
		    << "Banana www.banana.org"
		    << "AN" << false << false
		    << paragraph("B<b>an</b><b>an</b>a " + link("http://www.banana.org", "www.b<b>an</b><b>an</b>a.org") + " ");
		// Regression: the highlight ran over finished markup and broke tags and entities.
		QTest::newRow("bold color") << "http://color.org color"
		                            << "color" << false << false
		                            << paragraph(link("http://color.org", "http://<b>color</b>.org") + " <b>color</b>");
		QTest::newRow("bold a") << "a <b>"
		                        << "a" << false << false << paragraph("<b>a</b> " + Lt + "b" + Gt);
		// The tag made from the line break must stay whole while the typed "br" turns bold, so the
		// search has to see the text and not the markup.
		QTest::newRow("bold br") << "a\nbr"
		                         << "br" << false << false << paragraph("a<br><b>br</b>");
		QTest::newRow("bold amp") << "a & amp"
		                          << "amp" << false << false << paragraph("a &amp; <b>amp</b>");
		// The option switches off links and mentions, not the highlight.
		QTest::newRow("bold with noLink") << "x & y"
		                                  << "X" << true << false << paragraph("<b>x</b> &amp; y");

		QTest::newRow("mention") << "hi @alice"
		                         << "" << false << true << paragraph("hi " + mention("alice"));
		// The full stop is no part of the name here, whereas the first dot in "@john.doe." is: the
		// participants decide where a name ends.
		QTest::newRow("mention before a full stop") << "hi @alice."
		                                            << "" << false << true << paragraph("hi " + mention("alice") + ".");
		QTest::newRow("mention before a colon") << "@alice: look"
		                                        << "" << false << true << paragraph(mention("alice") + ": look");
		QTest::newRow("hyphenated name") << "@bob-smith hi"
		                                 << "" << false << true << paragraph(mention("bob-smith") + " hi");
		QTest::newRow("dotted name") << "@john.doe."
		                             << "" << false << true << paragraph(mention("john.doe") + ".");
		// Unlike the bold search, names are compared with their case.
		QTest::newRow("case-sensitive") << "@Alice"
		                                << "" << false << true << paragraph("@Alice");
		QTest::newRow("no such participant") << "@carol"
		                                     << "" << false << true << paragraph("@carol");
		QTest::newRow("no room, no mention") << "@alice"
		                                     << "" << false << false << paragraph("@alice");
		QTest::newRow("noLink, no mention") << "@alice"
		                                    << "" << true << true << paragraph("@alice");
		// Regression: mentions were searched in the finished markup and rewrote anchors' text.
		QTest::newRow("no mention inside a link")
		    << "http://x.org/@alice"
		    << "" << false << true << paragraph(link("http://x.org/@alice", "http://x.org/@alice") + " ");
		// The last blank comes from the link; a mention that ends the text, as in the rows above,
		// gets none.
		QTest::newRow("mention then link")
		    << "@alice www.a.org"
		    << "" << false << true << paragraph(mention("alice") + " " + link("http://www.a.org", "www.a.org") + " ");
		// The highlight splits the visible name only; the target still holds "alice" in one piece.
		QTest::newRow("bold inside a mention") << "@alice"
		                                       << "LI" << false << true << paragraph(mention("alice", "@a<b>li</b>ce"));
		QTest::newRow("mention among escaped text")
		    << "<i>@alice</i>"
		    << "" << false << true << paragraph(Lt + "i" + Gt + mention("alice") + Lt + "/i" + Gt);
	}
	void encode() {
		QFETCH(QString, text);
		QFETCH(QString, bold);
		QFETCH(bool, noLink);
		QFETCH(bool, withRoom);
		QFETCH(QString, expected);
		QVariantMap options;
		// The key is left out when false, so these rows also cover a missing option. An explicit
		// false has its own test below.
		if (noLink) options["noLink"] = true;
		QCOMPARE(ToolModel::encodeTextToQmlRichFormat(text, bold, options, withRoom ? room() : nullptr), expected);
	}

	void noLinkFalseIsTheDefault() {
		const QString expected = paragraph(link("tel:1", "tel:1") + " ");
		QCOMPARE(ToolModel::encodeTextToQmlRichFormat("tel:1", {}, {{"noLink", false}}, nullptr), expected);
		QCOMPARE(ToolModel::encodeTextToQmlRichFormat("tel:1", {}, {}, nullptr), expected);
	}
};

ORVELLE_TEST(ToolModelRichTextTest)
#include "ToolModelRichTextTest.moc"
