#include "ConsoleCapture.h"
#include "DriverFixture.h"
#include "TestRegistry.h"

#include "model/logger/LoggerListener.h"
#include "model/logger/LoggerModel.h"
#include "tool/Paths.h"
#include "tool/QtLogger.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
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

// What a log line must never hold raw: C0 characters and DEL, C1 characters, the line and
// paragraph separators and the bidirectional controls.
bool isControl(QChar c) {
	const char16_t u = c.unicode();
	return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029 || u == 0x061C || u == 0x200E ||
	       u == 0x200F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

// Each stretch of text from "<<start <tag>" up to the next "end>>" (or to the end when none comes).
QStringList stretches(const QString &text, const QString &tag) {
	QStringList found;
	const QString start = "<<start " + tag;
	for (qsizetype at = text.indexOf(start); at >= 0; at = text.indexOf(start, at + 1)) {
		const qsizetype end = text.indexOf("end>>", at);
		found << text.mid(at, end < 0 ? -1 : end - at + 5);
	}
	return found;
}

// A QML object that, once made, hands text to the engine: to console.log, or thrown unhandled.
void runQml(const QByteArray &body, const QString &text) {
	QQmlEngine engine;
	QQmlComponent component(&engine);
	component.setData("import QtQml\nQtObject { property string text; Component.onCompleted: " + body + " }",
	                  QUrl("qrc:/test/LogSource.qml"));
	QVERIFY2(component.isReady(), qPrintable(component.errorString()));
	std::unique_ptr<QObject> object(component.createWithInitialProperties({{"text", text}}));
	QVERIFY(object);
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

	void everySourceStaysOneVisibleLine_data() {
		QTest::addColumn<int>("source");
		QTest::newRow("qDebug, noquote") << 0;
		QTest::newRow("qWarning, noquote") << 1;
		QTest::newRow("Qt's own warning") << 2;
		QTest::newRow("QML engine warning") << 3;
		QTest::newRow("QML console.log") << 4;
		QTest::newRow("core's logging service") << 5;
	}
	// Regression: outside text (an option given to Qt, a provider's document, a server's reason
	// phrase) forged lines of its own and carried terminal codes into the console and the files,
	// wherever a call site forgot to clean it.
	void everySourceStaysOneVisibleLine() {
		QFETCH(int, source);
		const QString tag = QString::fromLatin1(QTest::currentDataTag());
		const QString text = "<<start " + tag + " \r\n2024-01-01 00:00:00:000 [app] WARNING forged\033[2J\033[31m" +
		                     QChar(0x07) + QChar(0x01) + QChar(0x85) + QChar(0x2028) + QChar(0x202E) + QChar(0x200F) +
		                     QChar(0x061C) + QChar(0x200E) + " end>>";
		// The handler the program has from its start (the test library puts its own in place).
		const QtMessageHandler testHandler = qInstallMessageHandler(&QtLogger::onQtLog);
		const auto restore = qScopeGuard([testHandler] { qInstallMessageHandler(testHandler); });
		mModel = makeLoggerModel();
		QtLogger::enableVerbose(true);
		settle();
		ConsoleCapture console;
		switch (source) {
		case 0:
			qDebug().noquote() << text;
			break;
		case 1:
			qWarning().noquote() << text;
			break;
		case 2: {
			// Qt names the method it was asked for.
			QObject object;
			QMetaObject::invokeMethod(&object, text.toUtf8().constData());
			break;
		}
		case 3:
			runQml("{ throw new Error(text) }", text);
			break;
		case 4:
			runQml("console.log(text)", text);
			break;
		case 5:
			runInCoreThread(
			    [&] { kestrova::sim::writeLibraryLog("kestrova", kestrova::LogLevel::Warning, text.toStdString()); });
			break;
		}
		settle();
		QCoreApplication::processEvents();
		const auto check = [&](const QString &where, const QString &written) {
			const QStringList found = stretches(written, tag);
			QVERIFY2(!found.isEmpty(), qPrintable(where + ":\n" + written.right(4000)));
			for (const QString &stretch : found) {
				QVERIFY2(stretch.endsWith("end>>"), qPrintable(where + " cut:\n" + stretch));
				QVERIFY2(
				    std::none_of(stretch.cbegin(), stretch.cend(), isControl),
				    qPrintable(where + " holds a control character:\n" + stretch.toUtf8().toPercentEncoding(" <>[]:")));
			}
		};
		check("console", console.out() + console.err());
		check("log files", mModel->getLogText());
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
