// The emoji catalogue (counts, picture paths in a tone, keyword search) on a small fixture
// catalogue, the shipped catalogue's shape, and the reactions view filtered by emoji.
#include "TestRegistry.h"

#include "core/emoji/EmojiModel.h"
#include "core/emoji/EmojiProxy.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

namespace {
const QString Fixture = QStringLiteral(":/tests/emoji/emoji.json");

QList<Reaction> reactions(const QStringList &bodies) {
	QList<Reaction> result;
	for (const QString &body : bodies) {
		Reaction reaction;
		reaction.body = body;
		reaction.address = "sip:" + QString::number(result.size()) + "@example.org";
		result << reaction;
	}
	return result;
}

QStringList bodies(const EmojiProxy &proxy) {
	QStringList result;
	for (int row = 0; row < proxy.rowCount(); ++row)
		result << proxy.data(proxy.index(row, 0), 0).value<Reaction>().body;
	return result;
}
} // namespace

class EmojiModelTest : public QObject {
	Q_OBJECT
	std::unique_ptr<EmojiModel> fixtureModel() {
		auto model = std::make_unique<EmojiModel>(Fixture, nullptr);
		model->setIconsPath("image://emoji/emojiSvgs/");
		model->setIconsType(".svg");
		return model;
	}

private slots:
	void countsByCategory_data() {
		QTest::addColumn<QString>("category");
		QTest::addColumn<int>("count");
		QTest::newRow("people") << "People & Body" << 3;
		QTest::newRow("component") << "Component" << 1;
		QTest::newRow("missing") << "Nowhere" << 0;
		QTest::newRow("case matters") << "component" << 0;
	}
	void countsByCategory() {
		QFETCH(QString, category);
		QFETCH(int, count);
		QCOMPARE(fixtureModel()->count(category), count);
	}

	void pathsInATone_data() {
		QTest::addColumn<QString>("category");
		QTest::addColumn<int>("index");
		QTest::addColumn<int>("skinColor");
		QTest::addColumn<QString>("code"); // empty: no path
		QTest::newRow("default") << "Smileys & Emotion" << 0 << -1 << "1f600";
		QTest::newRow("no variants, tone asked") << "Smileys & Emotion" << 0 << 2 << "1f600";
		QTest::newRow("variant") << "People & Body" << 0 << 2 << "1f44b-1f3fd";
		QTest::newRow("darkest variant") << "People & Body" << 1 << 4 << "1f44d-1f3ff";
		QTest::newRow("variants, default asked") << "People & Body" << 0 << -1 << "1f44b";
		QTest::newRow("tone out of range") << "People & Body" << 0 << 5 << "1f44b";
		QTest::newRow("index past the end") << "People & Body" << 3 << -1 << "";
		QTest::newRow("negative index") << "People & Body" << -1 << -1 << "";
		QTest::newRow("missing category") << "Nowhere" << 0 << -1 << "";
	}
	void pathsInATone() {
		QFETCH(QString, category);
		QFETCH(int, index);
		QFETCH(int, skinColor);
		QFETCH(QString, code);
		const QString expected = code.isEmpty() ? QString() : "image://emoji/emojiSvgs/" + code + ".svg";
		QCOMPARE(fixtureModel()->path(category, index, skinColor), expected);
	}

	void searchesKeywordPrefixes_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<int>("skinColor");
		QTest::addColumn<QStringList>("codes");
		// "thumbs down" sorts before "thumbs up".
		QTest::newRow("keyword order") << "thumb" << -1 << QStringList{"1f44e", "1f44d"};
		// Category by name ("People & Body" first), the tone applied where there are variants;
		// the keyword listed twice gives its emoji once.
		QTest::newRow("tone and repeats") << "wave" << 2 << QStringList{"1f44b-1f3fd", "1f30a"};
		QTest::newRow("lower case") << "ufo" << -1 << QStringList{"1f47d", "1f6f8"};
		QTest::newRow("upper case") << "UFO" << -1 << QStringList{"1f47d"};
		QTest::newRow("no capital match") << "Smile" << -1 << QStringList{};
		QTest::newRow("one keyword, two emoji") << "smile" << -1 << QStringList{"1f600", "1f642"};
		// "hand" then "handshake": the run of the prefix, and nothing of "hat" after it.
		QTest::newRow("prefix run") << "han" << -1 << QStringList{"1f44b", "1f44d", "1f44e"};
		QTest::newRow("nothing") << "zebra" << -1 << QStringList{};
		// Every emoji with a keyword, once; the component has none.
		QTest::newRow("empty text") << "" << -1 << QStringList{"1f47d", "1f600", "1f642", "1f6f8", "1f44b",
		                                                       "1f44d", "1f44e", "1f3a9", "1f30a"};
	}
	void searchesKeywordPrefixes() {
		QFETCH(QString, text);
		QFETCH(int, skinColor);
		QFETCH(QStringList, codes);
		QStringList expected;
		for (const QString &code : codes)
			expected << "image://emoji/emojiSvgs/" + code + ".svg";
		QCOMPARE(fixtureModel()->search(text, skinColor), expected);
	}

	void unreadableCatalogueIsEmpty() {
		EmojiModel model(QStringLiteral(":/tests/emoji/none.json"), nullptr);
		QCOMPARE(model.count("Smileys & Emotion"), 0);
		QVERIFY(model.search("").isEmpty());
		QVERIFY(model.path("Smileys & Emotion", 0).isEmpty());
	}

	// The shipped catalogue: each shown category has entries; codes (and variants) are the
	// pictures' names, lower-case hexadecimal code points.
	void shippedCatalogueLoads() {
		EmojiModel model;
		const QStringList shown{"Smileys & Emotion", "People & Body",   "Animals & Nature",
		                        "Food & Drink",      "Travel & Places", "Activities",
		                        "Objects",           "Symbols",         "Flags"};
		for (const QString &category : shown)
			QVERIFY2(model.count(category) > 0, qPrintable(category));
		QFile file(EmojiModel::CataloguePath);
		QVERIFY(file.open(QIODevice::ReadOnly));
		const QJsonObject catalogue = QJsonDocument::fromJson(file.readAll()).object();
		const QRegularExpression code("^[0-9a-f]+(-[0-9a-f]+)*$");
		for (const auto &category : catalogue) {
			for (const auto &value : category.toArray()) {
				const QJsonObject entry = value.toObject();
				QVERIFY2(code.match(entry["code"].toString()).hasMatch(), qPrintable(entry["code"].toString()));
				const QJsonArray types = entry["types"].toArray();
				QVERIFY(types.isEmpty() || types.size() == 5);
				for (const auto &variant : types)
					QVERIFY(code.match(variant.toString()).hasMatch());
			}
		}
		QVERIFY(!model.search("smile").isEmpty());
	}

	// A pick reads as the catalogue writes it, so the picked heart is the reactions' heart.
	void textOfAPicture_data() {
		QTest::addColumn<QString>("path");
		QTest::addColumn<QString>("text");
		QTest::newRow("heart keeps its selector") << "image://emoji/emojiSvgs/2764.svg"
		                                          << "\u2764\uFE0F";
		QTest::newRow("skin-tone variant") << "image://emoji/emojiSvgs/1f44b-1f3fc.svg"
		                                   << "\U0001F44B\U0001F3FC";
		QTest::newRow("underscores count as dashes") << "1f44b_1f3fc.svg"
		                                             << "\U0001F44B\U0001F3FC";
		QTest::newRow("not a code") << "image://emoji/icons/search.svg"
		                            << "";
	}
	void textOfAPicture() {
		QFETCH(QString, path);
		QFETCH(QString, text);
		EmojiModel model;
		QCOMPARE(model.text(path), text);
	}

	void reactionsFilteredByEmoji_data() {
		QTest::addColumn<QString>("filter");
		QTest::addColumn<QStringList>("shown");
		const QString thumb = QString::fromUtf8("👍");
		const QString toned = QString::fromUtf8("👍🏽");
		const QString heart = QString::fromUtf8("❤️");
		QTest::newRow("all") << "" << QStringList{thumb, heart, toned};
		// A toned reaction contains its plain emoji.
		QTest::newRow("plain emoji") << thumb << QStringList{thumb, toned};
		QTest::newRow("toned emoji") << toned << QStringList{toned};
		QTest::newRow("none") << QString::fromUtf8("🎉") << QStringList{};
	}
	void reactionsFilteredByEmoji() {
		QFETCH(QString, filter);
		QFETCH(QStringList, shown);
		EmojiProxy proxy;
		proxy.setReactions(
		    reactions({QString::fromUtf8("👍"), QString::fromUtf8("❤️"), QString::fromUtf8("👍🏽")}));
		proxy.setFilter(filter);
		QCOMPARE(bodies(proxy), shown);
		QCOMPARE(proxy.getCount(), shown.size());
	}

	void reactionsAnnounceEveryWrite() {
		EmojiProxy proxy;
		QSignalSpy changed(&proxy, &EmojiProxy::reactionsChanged);
		QSignalSpy filter(&proxy, &EmojiProxy::filterChanged);
		const auto list = reactions({QString::fromUtf8("👍")});
		proxy.setReactions(list);
		proxy.setReactions(list);
		QCOMPARE(changed.count(), 2);
		QCOMPARE(proxy.getReactions(), list);
		proxy.setFilter(QString::fromUtf8("❤️"));
		proxy.setFilter(QString::fromUtf8("❤️"));
		QCOMPARE(filter.count(), 1);
		QCOMPARE(proxy.getCount(), 0);
		// A new list is filtered by the filter in force.
		proxy.setReactions(reactions({QString::fromUtf8("❤️"), QString::fromUtf8("👍")}));
		QCOMPARE(proxy.getCount(), 1);
	}
};

ORVELLE_TEST(EmojiModelTest)
#include "EmojiModelTest.moc"
