/*
 * Checks that the log settings reach the library itself and not just the configuration: each
 * change is compared with the collection state, level, path or upload address the library reports,
 * with the stored key, or with the signals sent. Folder and switch are applied when the driver
 * starts, so tests that need them write the configuration first. Starting the same fixture again
 * shows which values last and which are dropped.
 */
#include "DriverFixture.h"

#include "model/setting/SettingsModel.h"

using namespace orvelle::test;

class SettingsModelLogsTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;

	DriverFixture &fixture() {
		return *mFixture;
	}

private slots:
	void init() {
		mFixture = std::make_unique<DriverFixture>();
	}
	void cleanup() {
		mFixture.reset();
	}

	// Regression: collection was switched on at every start whatever the user had chosen, and
	// "logs_enabled" read Off on a fresh profile.
	void theSettingDecidesAtEveryStart_data() {
		QTest::addColumn<QByteArray>("setting");
		QTest::addColumn<bool>("collected");
		// A missing key counts as on, so a fresh profile collects logs.
		QTest::newRow("absent") << QByteArray() << true;
		QTest::newRow("off") << QByteArray("logs_enabled=0\n") << false;
		QTest::newRow("on") << QByteArray("logs_enabled=1\n") << true;
	}
	void theSettingDecidesAtEveryStart() {
		QFETCH(QByteArray, setting);
		QFETCH(bool, collected);
		const QString folder = fixture().path("logs");
		// The start's first lines, before the settings are read, go to the default folder.
		const QFileInfo first(QDir(Paths::getLogsDirPath()).filePath("orvelle1.log"));
		// The file may already exist from an earlier start, so the test measures growth instead of
		// presence. A missing file counts as 0 bytes.
		const qint64 firstSize = first.exists() ? first.size() : 0;
		fixture().writeConfig("[ui]\nrc_version=7\nlogs_folder=" + folder.toUtf8() + "\n" + setting);
		fixture().start();
		fixture().pump();
		kestrova::sim::writeLibraryLog("kestrova", kestrova::LogLevel::Message, "a line for the collection");
		// With the setting off, both checks must fail to find output: no file in the chosen folder
		// and no growth of the default one.
		QCOMPARE(!QDir(folder).entryList({"orvelle*.log"}, QDir::Files).isEmpty(), collected);
		// A new QFileInfo is needed because the first one caches what it read before the start and
		// could return the old size.
		QCOMPARE(QFileInfo(first.filePath()).size() > firstSize, collected);
		QCOMPARE(readSettings<bool>([](SettingsModel &m) { return m.getLogsEnabled(); }), collected);
	}

	void logsSwitchActsAtOnceAndLasts() {
		fixture().writeConfig("[ui]\nrc_version=7\n");
		fixture().start();
		QSignalSpy changed(SettingsModel::getInstance().get(), &SettingsModel::logsEnabledChanged);
		// As it is (a save writes it back): neither the collection nor the key is touched.
		inSettings([](SettingsModel &m) { m.setLogsEnabled(true); });
		QCOMPARE(changed.size(), 0);
		QVERIFY(!fixture().config()->hasEntry("ui", "logs_enabled"));
		QCOMPARE(kestrova::Core::logCollectionEnabled(), kestrova::LogCollectionState::Enabled);

		inSettings([](SettingsModel &m) { m.setLogsEnabled(false); });
		QCOMPARE(kestrova::Core::logCollectionEnabled(), kestrova::LogCollectionState::Disabled);
		// The fallback of -1 tells a stored 0 from a key that was not written.
		QCOMPARE(fixture().config()->getInt("ui", "logs_enabled", -1), 0);
		QCOMPARE(changed.size(), 1);
		inSettings([](SettingsModel &m) { m.setLogsEnabled(false); });
		QCOMPARE(changed.size(), 1);
		QCOMPARE(readSettings<bool>([](SettingsModel &m) { return m.getCrashReporterEnabled(); }), true); // its own key

		// Switched off, it stays off at the next start.
		fixture().release();
		// The configuration outlives the release, so this start reads the 0 stored above.
		fixture().start();
		QCOMPARE(kestrova::Core::logCollectionEnabled(), kestrova::LogCollectionState::Disabled);
		QVERIFY(!readSettings<bool>([](SettingsModel &m) { return m.getLogsEnabled(); }));
		inSettings([](SettingsModel &m) { m.setLogsEnabled(true); });
		QCOMPARE(kestrova::Core::logCollectionEnabled(), kestrova::LogCollectionState::Enabled);
		QCOMPARE(fixture().config()->getInt("ui", "logs_enabled", -1), 1);

		// The switch shows what the logger does, not a key changed since the start.
		fixture().config()->setInt("ui", "logs_enabled", 0);
		QVERIFY(readSettings<bool>([](SettingsModel &m) { return m.getLogsEnabled(); }));

		// Without a configuration the static readers fall back to their defaults: collection and
		// crash reporting on, full logs off.
		QVERIFY(SettingsModel::getLogsEnabled(nullptr));
		QVERIFY(SettingsModel::getCrashReporterEnabled(nullptr));
		QVERIFY(!SettingsModel::getFullLogsEnabled(nullptr));
	}

	// Crosses the two switches both ways. Turning logs on must leave the crash reporter at 0, and
	// turning the crash reporter on must leave logs at 0; they are stored under different keys in
	// different sections.
	void crashReporterKeepsItsOwnValue() {
		fixture().writeConfig("[ui]\nrc_version=7\nlogs_enabled=1\n");
		fixture().start();
		inSettings([](SettingsModel &m) { m.setCrashReporterEnabled(false); });
		inSettings([](SettingsModel &m) { m.setLogsEnabled(true); });
		QCOMPARE(fixture().config()->getInt("app", "send_logs_to_crashlytics", -1), 0);
		QVERIFY(!SettingsModel::getCrashReporterEnabled(fixture().config()));
		inSettings([](SettingsModel &m) { m.setLogsEnabled(false); });
		inSettings([](SettingsModel &m) { m.setCrashReporterEnabled(true); });
		QCOMPARE(fixture().config()->getInt("app", "send_logs_to_crashlytics", -1), 1);
		QCOMPARE(fixture().config()->getInt("ui", "logs_enabled", -1), 0);
	}

	void fullLogsSetTheLevel() {
		fixture().start();
		QSignalSpy changed(SettingsModel::getInstance().get(), &SettingsModel::fullLogsEnabledChanged);
		inSettings([](SettingsModel &m) { m.setFullLogsEnabled(true); });
		QCOMPARE(kestrova::LoggingService::get()->getLogLevel(), kestrova::LogLevel::Debug);
		inSettings([](SettingsModel &m) { m.setFullLogsEnabled(false); });
		inSettings([](SettingsModel &m) { m.setFullLogsEnabled(false); });
		QCOMPARE(kestrova::LoggingService::get()->getLogLevel(), kestrova::LogLevel::Message);
		QCOMPARE(fixture().config()->getInt("ui", "full_logs_enabled", -1), 0);
		// Three calls give three signals although the third repeats the second: this setter does
		// not compare.
		QCOMPARE(changed.size(), 3);
	}

	void logsFolder() {
		fixture().start();
		// With no folder configured, the model and the library both report the default one.
		QCOMPARE(readSettings<QString>([](SettingsModel &m) { return m.getLogsFolder(); }), Paths::getLogsDirPath());
		QCOMPARE(QString::fromStdString(kestrova::Core::getLogCollectionPath()), Paths::getLogsDirPath());
		fixture().release();

		const QString folder = fixture().path("my logs");
		// Written between release and start, because the folder is taken over when the core is
		// created. The space in the name checks that the value is read whole.
		fixture().writeConfig("[ui]\nrc_version=7\nlogs_folder=" + folder.toUtf8() + "\n");
		fixture().start();
		QCOMPARE(readSettings<QString>([](SettingsModel &m) { return m.getLogsFolder(); }), folder);
		QCOMPARE(QString::fromStdString(kestrova::Core::getLogCollectionPath()), folder); // applied at creation
	}

	void uploadAddressIsCompared() {
		fixture().start();
		QSignalSpy changed(SettingsModel::getInstance().get(), &SettingsModel::logsUploadUrlChanged);
		// The address starts out empty, so setting it to empty text changes nothing and stays
		// silent.
		inSettings([](SettingsModel &m) { m.setLogsUploadUrl(""); });
		QCOMPARE(changed.size(), 0);
		inSettings([](SettingsModel &m) { m.setLogsUploadUrl("https://logs.test/upload"); });
		inSettings([](SettingsModel &m) { m.setLogsUploadUrl("https://logs.test/upload"); });
		QCOMPARE(changed.size(), 1);
		QCOMPARE(fixture().core()->getLogCollectionUploadServerUrl(), std::string("https://logs.test/upload"));
		fixture().restart(); // the driver empties it at every start
		QCOMPARE(readSettings<QString>([](SettingsModel &m) { return m.getLogsUploadUrl(); }), QString());
	}

	void sendAndCleanLogs() {
		const QString folder = fixture().path("logs");
		fixture().writeConfig("[ui]\nrc_version=7\nlogs_enabled=1\nlogs_folder=" + folder.toUtf8() + "\n");
		fixture().start();
		fixture().pump();
		kestrova::sim::writeLibraryLog("kestrova", kestrova::LogLevel::Message, "a line for the collection");
		// A file must exist at this point, or the empty folder checked after cleanLogs would prove
		// nothing.
		QVERIFY(!QDir(folder).entryList({"orvelle*.log"}, QDir::Files).isEmpty());

		// Pairs the upload address with the link that a delivered upload reports back; the same
		// link is expected in the last signal below.
		kestrova::sim::setLogUploadServer("https://logs.test/upload", "https://logs.test/view/7");
		inSettings([](SettingsModel &m) { m.setLogsUploadUrl("https://logs.test/upload"); });
		auto driver = CoreModel::getInstance();
		// The outcome of an upload is announced by the core model. The recorder on the settings
		// model stays empty through both sending and cleaning.
		QSignalSpy outcome(driver.get(), &CoreModel::logCollectionUploadStateChanged);
		const auto settingsSignals = SignalRecorder::inThreadOf(SettingsModel::getInstance().get());
		MessageCapture capture;
		inSettings([](SettingsModel &m) { m.sendLogs(); });
		QCOMPARE(capture.count(QtInfoMsg, "Send logs to: `https://logs.test/upload` from `" + folder + "`."), 1);
		fixture().pump();
		QCOMPARE(outcome.size(), 2);
		// The first index picks the emission and the second its argument: argument 1 is the state,
		// argument 2 the text that comes with it, here the view link. InProgress has to come
		// before Delivered.
		QCOMPARE(outcome.at(0).at(1).value<kestrova::LogCollectionUploadState>(),
		         kestrova::LogCollectionUploadState::InProgress);
		QCOMPARE(outcome.at(1).at(1).value<kestrova::LogCollectionUploadState>(),
		         kestrova::LogCollectionUploadState::Delivered);
		QCOMPARE(outcome.at(1).at(2).value<std::string>(), std::string("https://logs.test/view/7"));
		QCOMPARE(kestrova::sim::uploadedLogs("https://logs.test/upload").size(), size_t(1));

		inSettings([](SettingsModel &m) { m.cleanLogs(); });
		QVERIFY(QDir(folder).entryList({"orvelle*.log"}, QDir::Files).isEmpty());
		QCOMPARE(settingsSignals->take(), QStringList());
	}
};

ORVELLE_TEST(SettingsModelLogsTest)
#include "SettingsModelLogsTest.moc"
