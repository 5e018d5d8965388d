/*
 * Checks the helpers that turn plain text into rich text, with or without a highlighted part, and
 * those that recognise emoji. The expected markup is written out in full, with Lt and Gt standing
 * for escaped angle brackets. Emoji are checked twice: as whole strings, including joined
 * sequences, and as single code points at both ends of each accepted range.
 */
#include "TestRegistry.h"

#include "app/utils/Utils.h"

#include <QtTest>

namespace {
// An escaped bracket is the entity with an invisible separator, U+2063, in front of it. Leaving it
// out of an expected text makes the comparison fail although both look the same in print.
const QString Lt = QChar(0x2063) + QStringLiteral("&lt;");
const QString Gt = QChar(0x2063) + QStringLiteral("&gt;");
} // namespace

class UtilsTextTest : public QObject {
	Q_OBJECT
private slots:
	void boldTextPart_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<QString>("part");
		QTest::addColumn<QString>("expected");
		QTest::newRow("every occurrence") << "Banana"
		                                  << "an"
		                                  << "B<b>an</b><b>an</b>a";
		QTest::newRow("the text's own case is shown") << "Banana"
		                                              << "AN"
		                                              << "B<b>an</b><b>an</b>a";
		QTest::newRow("search case differs") << "Hello"
		                                     << "hel"
		                                     << "<b>Hel</b>lo";
		// "ana" occurs at positions 1 and 3. The match at 1 takes up 1 to 3, the search goes on at
		// 4, and the "na" left there no longer matches.
		QTest::newRow("no overlap") << "Banana"
		                            << "ana"
		                            << "B<b>ana</b>na";
		// An empty string is found at every position, so it has to be treated as "nothing to
		// highlight".
		QTest::newRow("empty part") << "Banana"
		                            << ""
		                            << "Banana";
		QTest::newRow("absent part") << "Banana"
		                             << "x"
		                             << "Banana";
		QTest::newRow("whole text") << "abc"
		                            << "ABC"
		                            << "<b>abc</b>";
		// The search runs on the plain text: markup words and entities are never matched.
		QTest::newRow("text is escaped") << "<i>x</i> & y"
		                                 << "" << Lt + "i" + Gt + "x" + Lt + "/i" + Gt + " &amp; y";
		// Searching the escaped text "a &amp; amp" would also hit the entity and break it apart.
		QTest::newRow("searching amp") << "a & amp"
		                               << "amp"
		                               << "a &amp; <b>amp</b>";
		// The line break becomes a tag of the same letters, which must stay out of the search.
		QTest::newRow("searching br") << "br\nbr"
		                              << "br"
		                              << "<b>br</b><br><b>br</b>";
		QTest::newRow("searching a") << "a<b"
		                             << "a"
		                             << "<b>a</b>" + Lt + "b";
		// The matched part is escaped too, so the outer pair of tags is the only markup in the
		// result.
		QTest::newRow("searching a tag") << "x <b> y"
		                                 << "<b>"
		                                 << "x <b>" + Lt + "b" + Gt + "</b> y";
		QTest::newRow("quotes") << "\"it's\""
		                        << "it"
		                        << "&quot;<b>it</b>&#039;s&quot;";
	}
	void boldTextPart() {
		QFETCH(QString, text);
		QFETCH(QString, part);
		QFETCH(QString, expected);
		QCOMPARE(Utils::boldTextPart(text, part), expected);
	}

	void escapeRichText() {
		// The line break becomes <br>, since rich text would show a bare one as a blank.
		QCOMPARE(Utils::escapeRichText("a&b<c>d\"e'f\ng"), "a&amp;b" + Lt + "c" + Gt + "d&quot;e&#039;f<br>g");
		// "&" first: an entity in the text is shown as typed, not decoded.
		QCOMPARE(Utils::escapeRichText("&lt;"), QStringLiteral("&amp;lt;"));
	}

	void encodeEmojiKeepsTheText() {
		// Tags pass through untouched, so this helper does not replace escaping: plain text has to
		// go through escapeRichText() first.
		QCOMPARE(Utils::encodeEmojiToQmlRichFormat("<b>x</b> \U0001F600"), QStringLiteral("<b>x</b> \U0001F600"));
	}

	void isOnlyEmojis_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<bool>("expected");
		QTest::newRow("empty") << "" << false;
		// Blanks alone count as "only emojis", while the empty text does not. A caller who needs
		// at least one real emoji has to check for it.
		QTest::newRow("a blank") << " " << true;
		QTest::newRow("line breaks and tabs") << "\n\t" << true;
		QTest::newRow("smiley") << "\U0001F600" << true;
		// Code points above U+FFFF take two UTF-16 units, U+1F44D being D83D DC4D, so the text
		// must be walked by code point and not by QChar.
		QTest::newRow("thumbs up with skin tone") << "\U0001F44D\U0001F3FD" << true;
		QTest::newRow("red heart with VS16") << "\u2764\uFE0F" << true;
		// Joined sequences need no special case, because the joiner U+200D is itself one of the
		// accepted code points.
		QTest::newRow("family joined by ZWJ") << "\U0001F468\u200D\U0001F469\u200D\U0001F467" << true;
		QTest::newRow("flag (regional indicators)") << "\U0001F1EB\U0001F1F7" << true;
		QTest::newRow("two emoji and a blank") << "\U0001F600 \U0001F680" << true;
		QTest::newRow("emoji and a letter") << "\U0001F600a" << false;
		QTest::newRow("star U+2B50") << "\u2B50" << false;
		QTest::newRow("copyright sign") << "\u00A9" << false;
		// U+FE0F is accepted, but the digit in front of it is not, and one refused code point
		// decides the answer.
		QTest::newRow("keycap sequence") << "1\uFE0F\u20E3" << false;
		QTest::newRow("non-breaking space") << "\u00A0\U0001F600" << false;
	}
	void isOnlyEmojis() {
		QFETCH(QString, text);
		QFETCH(bool, expected);
		QCOMPARE(Utils::isOnlyEmojis(text), expected);
	}

	void codepointIsEmojiRangeEnds_data() {
		QTest::addColumn<uint>("codePoint");
		QTest::addColumn<bool>("expected");
		const QList<QPair<uint, uint>> ranges{
		    {0x200D, 0x200D},   {0x2194, 0x2199},   {0x21A9, 0x21AA},   {0x2300, 0x23FF},  {0x25AA, 0x25AB},
		    {0x25B6, 0x25C0},   {0x25FB, 0x25FE},   {0x2600, 0x27BF},   {0xFE0F, 0xFE0F},  {0x1F000, 0x1F02F},
		    {0x1F0A0, 0x1F64F}, {0x1F680, 0x1F77F}, {0x1F800, 0x1F9FF}, {0x1FA70, 0x1FAFF}};
		// Both ends belong to the range: {0x2194, 0x2199} accepts 2194 and 2199 and refuses 2193
		// and 219A. The outer two rows hold only while no two ranges touch, so a range that grows
		// up to its neighbour has to be merged with it here.
		for (const auto &[from, to] : ranges) {
			const QByteArray name = QByteArray::number(from, 16);
			QTest::newRow(name + " first") << from << true;
			QTest::newRow(name + " last") << to << true;
			QTest::newRow(name + " before") << from - 1 << false;
			QTest::newRow(name + " after") << to + 1 << false;
		}
	}
	void codepointIsEmojiRangeEnds() {
		QFETCH(uint, codePoint);
		QFETCH(bool, expected);
		QCOMPARE(Utils::codepointIsEmoji(codePoint), expected);
	}
};

ORVELLE_TEST(UtilsTextTest)
#include "UtilsTextTest.moc"
