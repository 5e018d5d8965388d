/*
 * Checks the emoji catalogue through its static functions, through the service that wraps them and
 * through a catalogue object of its own: search, picture lookup and the turning of text into HTML.
 * Expected values come partly from fixed picture names and partly from the loaded data itself. The
 * last pair of slots checks which message ids a reply to a read mark confirms.
 */
#include "service/Tovik7Emoji.h"
#include "TestRegistry.h"
#include "service/OrvelleTeamMessage.h"
#include "service/Tovik7Service.h"

#include <QJsonDocument>
#include <QtTest>

namespace {
const QString Up = QStringLiteral("\U0001F44D");
// U+FE0F asks for the coloured form of the heart; images() also looks it up without that
// character.
const QString Heart = QStringLiteral("\u2764\uFE0F");
// Three people tied together by U+200D joiners, which must be handled as one emoji.
const QString Family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F466");
QStringList emoji(const QVariantList &results) {
	QStringList values;
	for (const QVariant &result : results)
		values << result.toMap().value("emoji").toString();
	return values;
}
// The range of n is 1 to 5: 1 gives U+1F3FB and 5 gives U+1F3FF. With 0 the result would be
// U+1F3FA, which is no skin tone.
QString tone(int n) {
	const char32_t modifier = 0x1F3FA + n; // U+1F3FB light … U+1F3FF dark
	return Up + QString::fromUcs4(&modifier, 1);
}
} // namespace

// The emoji catalogue on a small fixture at the program's resource path, and the read-mark
// acknowledgement rule.
class Tovik7EmojiTest : public QObject {
	Q_OBJECT
private slots:
	// Tone 0 lists the plain emoji and its five toned forms; a tone from 1 to 5 leaves the plain
	// one and that form.
	void search_data() {
		QTest::addColumn<QString>("query");
		QTest::addColumn<QString>("category");
		QTest::addColumn<int>("tone");
		QTest::addColumn<QStringList>("found");
		const QStringList ups{Up, tone(1), tone(2), tone(3), tone(4), tone(5)};
		QTest::newRow("name, any case, blanks around") << " THUMBS UP "
		                                               << "" << 0 << ups;
		QTest::newRow("the character itself") << Up << "" << 0 << ups;
		QTest::newRow("tone 3 keeps the untoned one") << "thumbs up"
		                                              << "" << 3 << QStringList{Up, tone(3)};
		QTest::newRow("a negative tone is no tone") << "thumbs up"
		                                            << "" << -2 << ups;
		QTest::newRow("category exactly") << ""
		                                  << "Symbols" << 0 << QStringList{"\u00A9\uFE0F", "1\uFE0F\u20E3"};
		// Names are matched in any case, but a category must be spelled exactly.
		QTest::newRow("category in other letters") << ""
		                                           << "symbols" << 0 << QStringList();
		QTest::newRow("nothing") << "unicorn"
		                         << "" << 0 << QStringList();
	}
	void search() {
		QFETCH(QString, query);
		QFETCH(QString, category);
		QFETCH(int, tone);
		QTEST(emoji(Tovik7Emoji::search(query, category, tone)), "found");
	}

	// An empty query and category give the whole catalogue in its own order. The expected values
	// are read from the same data, so the fixture can grow without a change here.
	void everyEntryWithItsPicture() {
		const QVariantList all = Tovik7Service().emojiSearch("", "");
		const QJsonArray entries = Tovik7Emoji::data().value("entries").toArray();
		// Compared first, because the loop uses one index for both lists.
		QCOMPARE(all.size(), entries.size());
		for (int i = 0; i < all.size(); ++i) {
			const QVariantMap result = all[i].toMap();
			QCOMPARE(result.value("emoji"), entries[i].toObject().value("emoji").toString());
			QCOMPARE(result.value("source").toString(),
			         "qrc:/data/tovik7-emoji/images/" + entries[i].toObject().value("image").toString() + ".png");
		}
	}

	void images() {
		QVERIFY(!Tovik7Emoji::image(Heart).isEmpty());
		QCOMPARE(Tovik7Emoji::image("\u2764"), Tovik7Emoji::image(Heart));
		QCOMPARE(Tovik7Service().emojiImage(Up), QString("qrc:/data/tovik7-emoji/images/11.png"));
		// A lookup takes the text as it is: a blank in front is not trimmed, and a lone "1" has no
		// picture although the keycap emoji begins with it.
		for (const QString &text : {QString("heart"), " " + Up, QString(), QString("1")})
			QVERIFY2(Tovik7Emoji::image(text).isEmpty(), qPrintable(text));
	}

	void richText_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<QString>("html");
		// The two-argument arg() fills both places in one pass, so nothing in the alt text can be
		// taken for a place marker.
		const auto img = [](const char *code, const QString &alt) {
			return QString("<img src=\"qrc:/data/tovik7-emoji/images/%1.png\" width=\"22\" height=\"22\" alt=\"%2\" />")
			    .arg(code, alt);
		};
		// Only the line feed becomes a break; the carriage return passes through unchanged.
		QTest::newRow("escapes, heart, line feed") << "a<b & \"c\"" + Heart + "\nd\r"
		                                           << "a&lt;b &amp; &quot;c&quot;" + img("10", Heart) + "<br/>d\r";
		QTest::newRow("a family is one picture") << Family << img("1d", Family);
		// The sign is found without U+FE0F, and the alt text keeps the characters as they were
		// typed.
		QTest::newRow("copyright sign, not a digit") << "\u00A9 1" << img("1f", "\u00A9") + " 1";
		QTest::newRow("an unknown emoji passes") << "\U0001F984"
		                                         << "\U0001F984";
		QTest::newRow("empty") << ""
		                       << "";
	}
	void richText() {
		QFETCH(QString, text);
		QTEST(Tovik7Service().emojiText(text), "html");
	}

	// The size goes into both width and height; the service's own output above uses 22.
	void richTextSize() {
		QVERIFY(Tovik7Emoji::richText(Up, 23).contains("width=\"23\" height=\"23\""));
	}

	// Without its file a catalogue finds nothing, but text is still escaped and broken into lines,
	// with the emoji left as characters.
	void missingCatalogue() {
		const Tovik7Emoji::Catalogue none(":/data/tovik7-emoji/none.json");
		QVERIFY(none.search("", "", 0).isEmpty());
		QVERIFY(none.image(Up).isEmpty());
		QCOMPARE(none.richText("a<" + Up + "\n", 22), "a&lt;" + Up + "<br/>");
	}

	// The read mark was sent for "a" and "b" of team target "5". A reply counts only when its
	// channel and target match as text and its list holds nothing but those ids.
	void acknowledgements_data() {
		QTest::addColumn<QByteArray>("reply");
		QTest::addColumn<QStringList>("confirmed");
		QTest::newRow("repeats once") << QByteArray(R"({"channel":"team","target":"5","readIds":["a","a","b"]})")
		                              << QStringList{"a", "b"};
		// One id that was not asked for voids the whole reply, so "a" is not confirmed either.
		QTest::newRow("one foreign id") << QByteArray(R"({"channel":"team","target":"5","readIds":["a","c"]})")
		                                << QStringList();
		QTest::newRow("an id that is no text")
		    << QByteArray(R"({"channel":"team","target":"5","readIds":["a",5]})") << QStringList();
		QTest::newRow("another target") << QByteArray(R"({"channel":"team","target":"6","readIds":["a"]})")
		                                << QStringList();
		QTest::newRow("the target as a number")
		    << QByteArray(R"({"channel":"team","target":5,"readIds":["a"]})") << QStringList();
		QTest::newRow("another channel") << QByteArray(R"({"channel":"sms","target":"5","readIds":["a"]})")
		                                 << QStringList();
		QTest::newRow("no list") << QByteArray(R"({"channel":"team","target":"5","readIds":"a"})") << QStringList();
	}
	void acknowledgements() {
		QFETCH(QByteArray, reply);
		QFETCH(QStringList, confirmed);
		const QJsonArray result =
		    OrvelleTeamMessage::acknowledged(QJsonDocument::fromJson(reply).object(), "team", "5", {"a", "b"});
		// Both sides become variant lists, so the order of the ids is compared as well.
		QCOMPARE(result.toVariantList(), QVariant(confirmed).toList());
	}
};

ORVELLE_TEST(Tovik7EmojiTest)
#include "Tovik7EmojiTest.moc"
