#include "ConsoleCapture.h"
#include "DriverFixture.h"
#include "TestRegistry.h"

#include "model/logger/LoggerListener.h"
#include "model/logger/LoggerModel.h"
#include "tool/Paths.h"
#include "tool/QtLogger.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <kestrova/kestrova.h>
#include <kestrova/sim.h>
#include <mutex>
#include <thread>

using namespace orvelle::test;

namespace {
struct Entry {
	std::string domain;
	kestrova::LogLevel level;
	std::string message;
};

class ServiceRecorder : public kestrova::LoggingServiceListener {
public:
	void onLogMessageWritten(const std::shared_ptr<kestrova::LoggingService> &, const std::string &domain,
	                         kestrova::LogLevel level, const std::string &message) override {
		std::lock_guard<std::mutex> guard(mutex);
		entries.push_back({domain, level, message});
	}
	int count(const std::string &domain, kestrova::LogLevel level, const std::string &message) {
		std::lock_guard<std::mutex> guard(mutex);
		return int(std::count_if(entries.begin(), entries.end(), [&](const Entry &e) {
			return e.domain == domain && e.level == level && e.message == message;
		}));
	}
	std::mutex mutex;
	std::vector<Entry> entries;
};

// As the core model does it: built and initialised in the UI thread, then moved to the core thread.
std::shared_ptr<LoggerModel> makeLoggerModel() {
	auto *model = new LoggerModel();
	model->init();
	model->moveToThread(App::getKestrovaThread());
	return std::shared_ptr<LoggerModel>(model, &ThreadHandoff::deleteLater);
}

void writeFile(const QString &path, const QByteArray &content, const QDateTime &modified) {
	QFile file(path);
	QVERIFY(file.open(QIODevice::WriteOnly));
	file.write(content);
	// Written out first: a later flush would stamp the file with the current time again.
	QVERIFY(file.flush());
	QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}
} // namespace

class LoggerModelTest : public QObject {
	Q_OBJECT
	std::shared_ptr<ServiceRecorder> mRecorder;
	std::shared_ptr<LoggerModel> mModel; // in the core thread, released by cleanup()

	// Lets the queued hand-overs run: UI → core (program messages, switches), then core → UI.
	void settle() {
		QCoreApplication::processEvents();
		syncCoreThread();
	}

private slots:
	void init() {
		kestrova::sim::reset();
		mRecorder = std::make_shared<ServiceRecorder>();
		kestrova::LoggingService::get()->addListener(mRecorder);
	}
	void cleanup() {
		kestrova::LoggingService::get()->removeListener(mRecorder);
		QtLogger::enableVerbose(false);
		QtLogger::enableQtOnly(false);
		settle();
		// Released once nothing is queued to it any more.
		mModel.reset();
		syncCoreThread();
		kestrova::sim::reset();
	}

	void initConfiguresServiceAndCollection() {
		mModel = makeLoggerModel();
		auto service = kestrova::LoggingService::get();
		QCOMPARE(service->getDomain(), std::string("app"));
		QCOMPARE(service->getLogLevel(), kestrova::LogLevel::Debug);
		QCOMPARE(QString::fromStdString(kestrova::Core::getLogCollectionPath()), Paths::getLogsDirPath());
		QCOMPARE(kestrova::Core::getLogCollectionPrefix(), std::string("orvelle"));
		QCOMPARE(kestrova::Core::getLogCollectionMaxFileSize(), size_t(52428800));
		QCOMPARE(kestrova::Core::logCollectionEnabled(), kestrova::LogCollectionState::Enabled);
		QCOMPARE(service->getListeners().size(), size_t(2));

		// The listener is also reachable as the library's interface through the meta object.
		auto listeners = service->getListeners();
		auto *listener = dynamic_cast<LoggerListener *>(listeners.back().get());
		QVERIFY(listener);
		QCOMPARE(listener->qt_metacast("kestrova::LoggingServiceListener"),
		         static_cast<void *>(static_cast<kestrova::LoggingServiceListener *>(listener)));

		mModel.reset();
		syncCoreThread();
		QCOMPARE(service->getListeners().size(), size_t(1)); // the destructor removed its listener
	}

	void programMessagesReachTheServiceSilently_data() {
		QTest::addColumn<int>("type");
		QTest::addColumn<int>("level");
		QTest::newRow("debug") << int(QtDebugMsg) << 1;
		QTest::newRow("info") << int(QtInfoMsg) << 4;
		QTest::newRow("warning") << int(QtWarningMsg) << 8;
		QTest::newRow("critical") << int(QtCriticalMsg) << 16;
	}
	void programMessagesReachTheServiceSilently() {
		QFETCH(int, type);
		QFETCH(int, level);
		mModel = makeLoggerModel();
		ConsoleCapture console;
		QtLogger::onQtLog(QtMsgType(type), QMessageLogContext(), "[Sample]: quiet");
		settle();
		QCOMPARE(mRecorder->count("app", kestrova::LogLevel(level), "[Sample]: quiet"), 1);
		QCOMPARE(console.out() + console.err(), QString());
		QVERIFY(mModel->getLogText().contains("[Sample]: quiet"));
	}

	void consoleMatrix_data() {
		QTest::addColumn<bool>("verbose");
		QTest::addColumn<bool>("qtOnly");
		QTest::addColumn<int>("programLines");
		QTest::addColumn<int>("libraryLines");
		QTest::newRow("quiet") << false << false << 0 << 0;
		QTest::newRow("qt-only alone") << false << true << 0 << 0;
		QTest::newRow("verbose") << true << false << 1 << 1;
		QTest::newRow("verbose, qt-only") << true << true << 1 << 0;
	}
	void consoleMatrix() {
		QFETCH(bool, verbose);
		QFETCH(bool, qtOnly);
		QFETCH(int, programLines);
		QFETCH(int, libraryLines);
		mModel = makeLoggerModel();
		QtLogger::enableVerbose(verbose);
		QtLogger::enableQtOnly(qtOnly);
		settle();
		QCOMPARE(inCore<bool>([&] { return mModel->isVerbose(); }), verbose);
		QCOMPARE(inCore<bool>([&] { return mModel->qtOnlyEnabled(); }), qtOnly);

		ConsoleCapture console;
		QtLogger::onQtLog(QtWarningMsg, QMessageLogContext(), "program line");
		runInCoreThread(
		    [] { kestrova::sim::writeLibraryLog("kestrova", kestrova::LogLevel::Warning, "library line"); });
		settle();
		QCOMPARE(console.err().count("program line"), programLines);
		QCOMPARE(console.err().count("library line"), libraryLines);
		QCOMPARE(mRecorder->count("app", kestrova::LogLevel::Warning, "program line"), 1);
	}

	void appMessagesAreNeverPrintedTwice() {
		// Regression: switching qt-only off gave the service an empty domain, so the program's
		// messages came back as library messages and were printed a second time.
		mModel = makeLoggerModel();
		QtLogger::enableVerbose(true);
		QtLogger::enableQtOnly(true);
		settle();
		QtLogger::enableQtOnly(false);
		settle();
		QCOMPARE(kestrova::LoggingService::get()->getDomain(), std::string("app"));

		ConsoleCapture console;
		QtLogger::onQtLog(QtWarningMsg, QMessageLogContext(), "said once");
		// A library message that carries the program's domain is not printed again either.
		runInCoreThread([] { kestrova::sim::writeLibraryLog("app", kestrova::LogLevel::Error, "said once"); });
		settle();
		QCOMPARE(console.err().count("said once"), 1);
	}

	void libraryMessagesFromAnyThreadArePrintedInTheUiThread() {
		mModel = makeLoggerModel();
		QtLogger::enableVerbose(true);
		settle();
		ConsoleCapture console;
		std::thread worker([] { kestrova::sim::writeLibraryLog("media", kestrova::LogLevel::Message, "from worker"); });
		worker.join();
		settle(); // worker → core thread (queued), then core → UI thread (queued)
		QCoreApplication::processEvents();
		QCOMPARE(console.out().count("\033[1;33m[media]"), 1);
		QCOMPARE(console.out().count("MESSAGE\033[0m from worker"), 1);
	}

	void programFatalIsPrintedAndCollectedAtOnce() {
		// Regression: Qt aborts right after the handler returns, so a fatal message that was
		// only handed over queued (and not printed with verbose off) was lost without a trace.
		mModel = makeLoggerModel();
		ConsoleCapture console;
		QtLogger::onQtLog(QtFatalMsg, QMessageLogContext(), "cannot go on");
		QVERIFY(console.err().contains("FATAL\033[0m cannot go on"));
		QCOMPARE(mRecorder->count("app", kestrova::LogLevel::Fatal, "cannot go on"), 1);
		settle();
		QCOMPARE(mRecorder->count("app", kestrova::LogLevel::Fatal, "cannot go on"), 1);
	}

	void switchesSignalOnlyChanges() {
		LoggerModel model;
		QSignalSpy verbose(&model, &LoggerModel::verboseEnabledChanged);
		QSignalSpy qtOnly(&model, &LoggerModel::qtOnlyEnabledChanged);
		model.enableVerbose(false);
		model.enableQtOnly(false);
		QCOMPARE(verbose.size() + qtOnly.size(), 0);
		model.enableVerbose(true);
		model.enableVerbose(true);
		model.enableQtOnly(true);
		model.enableQtOnly(true);
		QCOMPARE(verbose.size(), 1);
		QCOMPARE(qtOnly.size(), 1);
		QVERIFY(model.isVerbose() && model.qtOnlyEnabled());
	}

	void withoutServiceNothingIsWritten() {
		LoggerModel model; // no init(): no logging service held
		model.onQtLog(QtWarningMsg, "lost");
		model.enableFullLogs(true);
		QCOMPARE(mRecorder->entries.size(), size_t(0));
		QCOMPARE(kestrova::LoggingService::get()->getLogLevel(), kestrova::LogLevel::Message);
	}

	// "logs enabled" decides at the start, before the first line and when the settings are read:
	// on unless the user switched it off.
	void configDecidesTheCollection_data() {
		QTest::addColumn<bool>("withConfig");
		QTest::addColumn<int>("setting"); // -1: absent
		QTest::addColumn<bool>("collected");
		QTest::newRow("on") << true << 1 << true;
		QTest::newRow("off") << true << 0 << false;
		QTest::newRow("absent") << true << -1 << true;
		QTest::newRow("no configuration") << false << -1 << true;
	}
	void configDecidesTheCollection() {
		QFETCH(bool, withConfig);
		QFETCH(int, setting);
		QFETCH(bool, collected);
		const std::string tag = QTest::currentDataTag();
		QTemporaryDir folder;
		std::shared_ptr<kestrova::Config> config;
		if (withConfig) {
			config = kestrova::Config::newEmpty();
			config->setString("ui", "logs_folder", folder.path().toStdString());
			config->setInt("ui", "full_logs_enabled", 1);
			if (setting >= 0) config->setInt("ui", "logs_enabled", setting);
		}
		LoggerModel model;
		model.init(config);
		kestrova::sim::writeLibraryLog("kestrova", kestrova::LogLevel::Message, "first line, " + tag);
		QCOMPARE(model.getLogText().contains(QString::fromStdString("first line, " + tag)), collected);

		model.enable(!collected); // whatever came in between, the settings decide again
		runInCoreThread([&] { model.applyConfig(config); });
		QCOMPARE(QString::fromStdString(kestrova::Core::getLogCollectionPath()),
		         withConfig ? folder.path() : Paths::getLogsDirPath());
		QCOMPARE(kestrova::LoggingService::get()->getLogLevel(),
		         withConfig ? kestrova::LogLevel::Debug : kestrova::LogLevel::Message);
		kestrova::sim::writeLibraryLog("kestrova", kestrova::LogLevel::Message, "read line, " + tag);
		QCOMPARE(model.getLogText().contains(QString::fromStdString("read line, " + tag)), collected);
		QCOMPARE(model.isEnabled(), collected);
	}

	void switchesActAtOnce() {
		LoggerModel model;
		model.init();
		model.enableFullLogs(false);
		QCOMPARE(kestrova::LoggingService::get()->getLogLevel(), kestrova::LogLevel::Message);
		model.enableFullLogs(true);
		QCOMPARE(kestrova::LoggingService::get()->getLogLevel(), kestrova::LogLevel::Debug);
		model.enable(false);
		QVERIFY(!model.isEnabled());
		QCOMPARE(kestrova::Core::logCollectionEnabled(), kestrova::LogCollectionState::Disabled);
		model.enable(true);
		QVERIFY(model.isEnabled());
		QCOMPARE(kestrova::Core::logCollectionEnabled(), kestrova::LogCollectionState::Enabled);
	}

	void logTextIsOldestFirstAndUtf8() {
		QTemporaryDir folder;
		const QDateTime now = QDateTime::currentDateTime();
		writeFile(folder.filePath("orvelle1.log"), "newer ✓\n", now);
		writeFile(folder.filePath("orvelle2.log"), "older é\n", now.addSecs(-60));
		writeFile(folder.filePath("other1.log"), "not ours\n", now);
		writeFile(folder.filePath("orvelle3.txt"), "not a log\n", now);
		QVERIFY(QFile::link(folder.filePath("orvelle2.log"), folder.filePath("orvelle9.log")));
		kestrova::Core::setLogCollectionPath(folder.path().toStdString());
		kestrova::Core::setLogCollectionPrefix("orvelle");
		LoggerModel model;
		QCOMPARE(model.getLogText(), QStringLiteral("older é\nnewer ✓\n"));

		kestrova::Core::setLogCollectionPath(QDir(folder.path()).filePath("missing").toStdString());
		QCOMPARE(model.getLogText(), QString());
	}
};

ORVELLE_TEST(LoggerModelTest)
#include "LoggerModelTest.moc"
