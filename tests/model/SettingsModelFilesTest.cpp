/*
 * Feeds configuration text to the settings model and checks how it turns that text into shortcuts,
 * folders, a sound path and fonts, and what it stores and announces in return. Starting values go
 * in through writeConfig before start; afterwards changes go through inSettings and reads through
 * readSettings. Signal spies are attached after start, to the model instance that exists by then.
 * Qt Test runs init and cleanup around each data row too, so no row works on the fixture of
 * another.
 */
#include "DriverFixture.h"

#include "model/setting/SettingsModel.h"
#include "tool/Constants.h"

using namespace orvelle::test;

namespace {
// Fills in all four keys, since map equality compares keys as well as values. A link or icon left
// out is expected as empty text, not as a missing key.
QVariantMap shortcut(int id, const QString &name, const QString &link = {}, const QString &icon = {}) {
	return {{"id", id}, {"name", name}, {"link", link}, {"icon", icon}};
}
} // namespace

class SettingsModelFilesTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;

	DriverFixture &fixture() {
		return *mFixture;
	}
	static QVariantList shortcuts() {
		return readSettings<QVariantList>([](SettingsModel &m) { return m.getShortcuts(); });
	}

private slots:
	void init() {
		mFixture = std::make_unique<DriverFixture>();
	}
	void cleanup() {
		mFixture.reset();
	}

	void readShortcuts_data() {
		QTest::addColumn<QByteArray>("file");
		QTest::addColumn<QVariantList>("expected");
		QTest::newRow("name only") << QByteArray("[misc]\nx=1\n[shortcut_2]\nname=Docs\n")
		                           << QVariantList{shortcut(2, "Docs")};
		// The result keeps the order of the sections in the file: id 1 comes before id 0, and the
		// unrelated section between them is passed over.
		QTest::newRow("all keys, file order")
		    << QByteArray("[shortcut_1]\nname=B\nlink=https://b.test\nicon=b.svg\n[ui]\nx=1\n[shortcut_0]\nname=A\n")
		    << QVariantList{shortcut(1, "B", "https://b.test", "b.svg"), shortcut(0, "A")};
		// The prefix matches in any case, and the id is the part between the first and second
		// underscore, so ShortCut_7_extra gives 7.
		QTest::newRow("any case, more parts")
		    << QByteArray("[ShortCut_7_extra]\nname=Seven\n") << QVariantList{shortcut(7, "Seven")};
		// An id that is empty, not a number or too large for an int (99999999999 is above
		// 2147483647) becomes 0. Entries that end up with the same id are all kept.
		QTest::newRow("empty or non-numeric id")
		    << QByteArray("[shortcut_]\nname=E\n[SHORTCUT_a]\nname=N\n[shortcut_99999999999]\nname=Big\n")
		    << QVariantList{shortcut(0, "E"), shortcut(0, "N"), shortcut(0, "Big")};
		QTest::newRow("not shortcuts") << QByteArray("[shortcut]\nname=W\n[shortcuts_1]\nname=S\n[my_shortcut_1]\n")
		                               << QVariantList{};
	}
	void readShortcuts() {
		QFETCH(QByteArray, file);
		QFETCH(QVariantList, expected);
		// The row's text follows the ui section, so it has to open a section of its own or its
		// keys would land in ui.
		fixture().writeConfig("[ui]\nrc_version=7\n" + file);
		fixture().start();
		QCOMPARE(shortcuts(), expected);
	}

	// Storing a list replaces the old shortcut sections, whatever their case, and numbers the
	// entries by position. Mail is given with id 5 and is read back with id 0.
	void writeShortcuts() {
		fixture().writeConfig("[ui]\nrc_version=7\nshortcut_count=4\n[shortcut_5]\nname=Five\nlink=l5\n"
		                      "[SHORTCUT_a]\nname=Letter\n[misc]\ntone_indications=0\n");
		fixture().start();
		const auto config = fixture().config();
		QSignalSpy changed(SettingsModel::getInstance().get(), &SettingsModel::shortcutsChanged);
		// The value that is no map is not dropped: it takes position 2 and is read back with an
		// empty name.
		const QVariantList given{shortcut(5, "Mail", "https://mail.test", "mail.svg"), QVariantMap{{"name", "No link"}},
		                         QVariant("not a map")};
		inSettings([given](SettingsModel &m) { m.setShortcuts(given); });
		QCOMPARE(changed.size(), 1);
		// The signal carries the list as it was passed in, with id 5, not the renumbered one.
		QCOMPARE(changed.first().first().toList(), given);
		QVERIFY(!config->hasSection("shortcut_5"));
		QVERIFY(!config->hasSection("SHORTCUT_a"));
		QCOMPARE(shortcuts(), (QVariantList{shortcut(0, "Mail", "https://mail.test", "mail.svg"),
		                                    shortcut(1, "No link"), shortcut(2, "")}));
		QCOMPARE(config->getString("shortcut_2", "icon", "absent"), std::string());
		// This count is a setting of its own and stays 4 although three shortcuts are now stored.
		QCOMPARE(config->getInt("ui", "shortcut_count", 0), 4);
		QCOMPARE(config->getInt("misc", "tone_indications", 1), 0);

		// The list read back: nothing written, nothing announced.
		const QVariantList current = shortcuts();
		const size_t before = config->getWriteCount();
		inSettings([current](SettingsModel &m) { m.setShortcuts(current); });
		QCOMPARE(config->getWriteCount(), before);
		QCOMPARE(changed.size(), 1);
	}

	void downloadFolderTellsTheFactory() {
		fixture().start();
		QSignalSpy changed(SettingsModel::getInstance().get(), &SettingsModel::downloadFolderChanged);
		MessageCapture capture;
		inSettings([](SettingsModel &m) { m.setDownloadFolder("/data/received"); });
		// The trailing slash is added before the value goes to the configuration, the factory and
		// the signal, so all three agree.
		QCOMPARE(fixture().config()->getString("ui", "download_folder", ""), std::string("/data/received/"));
		QCOMPARE(kestrova::Factory::get()->getDownloadDir(), std::string("/data/received/"));
		QCOMPARE(changed.size(), 1);
		QCOMPARE(changed.first().first().toString(), QString("/data/received/"));
		QCOMPARE(capture.count(QtInfoMsg, "[SettingsModel]: Set download folder /data/received/"), 1);
		// This text already equals the stored form, slash included, so no second signal follows.
		inSettings([](SettingsModel &m) { m.setDownloadFolder("/data/received/"); });
		QCOMPARE(changed.size(), 1);
	}

	void savedCallsFolder_data() {
		QTest::addColumn<QByteArray>("keys");
		QTest::addColumn<QString>("expected"); // empty: the captures folder
		QTest::newRow("saved calls") << QByteArray("saved_calls_folder=/rec/calls\nsaved_videos_folder=/rec/old\n")
		                             << "/rec/calls/";
		// When the first key is missing this one is used, and the path is cleaned: /rec//old/
		// becomes /rec/old/.
		QTest::newRow("older key") << QByteArray("saved_videos_folder=/rec//old/\n") << "/rec/old/";
		QTest::newRow("neither") << QByteArray() << "";
	}
	void savedCallsFolder() {
		QFETCH(QByteArray, keys);
		QFETCH(QString, expected);
		if (expected.isEmpty()) expected = QDir::cleanPath(Paths::getCapturesDirPath()) + "/";
		fixture().writeConfig("[ui]\nrc_version=7\n" + keys);
		fixture().start();
		QCOMPARE(readSettings<QString>([](SettingsModel &m) { return m.getSavedCallsFolder(); }), expected);
	}

	void chatNotificationSound() {
		fixture().start();
		const QString defaultPath =
		    QString::fromStdString(kestrova::Factory::get()->getSoundResourcesDir()) + "/incoming_chat.wav";
		QCOMPARE(readSettings<QString>([](SettingsModel &m) { return m.getChatNotificationSoundPath(); }), defaultPath);
		QSignalSpy changed(SettingsModel::getInstance().get(), &SettingsModel::chatNotificationSoundPathChanged);
		// Both spellings clean to /sounds/chat.wav, yet both calls announce: this setter does not
		// skip an equal value.
		inSettings([](SettingsModel &m) { m.setChatNotificationSoundPath("/sounds/./chat.wav"); });
		inSettings([](SettingsModel &m) { m.setChatNotificationSoundPath("/sounds/chat.wav"); });
		QCOMPARE(changed.size(), 2);
		QCOMPARE(changed.first().first().toString(), QString("/sounds/chat.wav"));
		QCOMPARE(readSettings<QString>([](SettingsModel &m) { return m.getChatNotificationSoundPath(); }),
		         QString("/sounds/chat.wav"));
	}

	void fonts() {
		fixture().start();
		QFont emoji = readSettings<QFont>([](SettingsModel &m) { return m.getEmojiFont(); });
		QCOMPARE(emoji.family(), QFont(Constants::DefaultEmojiFont).family());
		QCOMPARE(emoji.pointSize(), 10);
		QFont text = readSettings<QFont>([](SettingsModel &m) { return m.getTextMessageFont(); });
		QCOMPARE(text.family(), App::font().family());
		QCOMPARE(text.pointSize(), 10);
		QVERIFY(!text.italic());

		const auto config = fixture().config();
		// These keys are set behind the model's back. The getters must show them without a
		// restart, so a font cached at start would fail here.
		config->setString("ui", "text_message_font", "Serif Test");
		config->setInt("ui", "text_message_font_size", 14);
		config->setInt("ui", "emoji_font_size", 20);
		text = readSettings<QFont>([](SettingsModel &m) { return m.getTextMessageFont(); });
		QCOMPARE(text.family(), QString("Serif Test"));
		QCOMPARE(text.pointSize(), 14);
		QCOMPARE(readSettings<QFont>([](SettingsModel &m) { return m.getEmojiFont(); }).pointSize(), 20);
	}
};

ORVELLE_TEST(SettingsModelFilesTest)
#include "SettingsModelFilesTest.moc"
