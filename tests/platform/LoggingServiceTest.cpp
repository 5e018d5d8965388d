/*
 * Checks the logging service from two sides: what a listener is handed, and what stands in the
 * collected log files. Messages enter either through the service's own calls or through
 * sim::writeLibraryLog, which names its own domain. A fresh Recorder is attached around each test
 * and keeps what it hears, while files are read back from temporary folders. The service is shared
 * by all the tests, so domain, level and collection settings last until sim::reset() undoes them.
 */
#include "TestRegistry.h"
#include "WaitLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <kestrova/kestrova.h>
#include <kestrova/sim.h>
#include <mutex>
#include <atomic>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {
// One message as the listener received it. The thread is the one the callback ran on, which lets a
// test compare it with the thread that wrote.
struct Written {
	std::string domain;
	kestrova::LogLevel level;
	std::string message;
	std::thread::id thread;
};

class Recorder : public kestrova::LoggingServiceListener {
public:
	void onLogMessageWritten(const std::shared_ptr<kestrova::LoggingService> &service, const std::string &domain,
	                         kestrova::LogLevel level, const std::string &message) override {
		// Callbacks arrive on whatever thread writes, so the vector and lastService change only
		// under the lock. The tests read them without it, which holds only once the writing
		// threads have been joined.
		std::lock_guard<std::mutex> guard(mutex);
		lastService = service;
		written.push_back({domain, level, message, std::this_thread::get_id()});
	}
	std::mutex mutex;
	std::vector<Written> written;
	std::shared_ptr<kestrova::LoggingService> lastService;
};

// Gives an empty string for a file that can't be opened as well as for an empty one. A check that
// some text is absent therefore proves nothing alone and needs a check for present text beside it.
QString readAll(const QString &path) {
	QFile file(path);
	return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
} // namespace

class LoggingServiceTest : public QObject {
	Q_OBJECT
	std::shared_ptr<Recorder> mRecorder;
	// Lives as long as the test object, so tests sharing it pick different prefixes to keep their
	// files apart. Tests that count files or lines make a folder of their own.
	QTemporaryDir mDir;

private slots:
	// QtTest runs this before each test function and each data row. The reset comes first, so that
	// a test starts from default settings whatever ran before.
	void init() {
		kestrova::sim::reset();
		mRecorder = std::make_shared<Recorder>();
		kestrova::LoggingService::get()->addListener(mRecorder);
	}
	// The reset keeps listeners, so the recorder has to be taken off by hand. QtTest runs this
	// after a failed test too.
	void cleanup() {
		kestrova::LoggingService::get()->removeListener(mRecorder);
		kestrova::sim::reset();
	}

	void writesCarryTheServiceDomainAndLevel() {
		auto service = kestrova::LoggingService::get();
		service->setDomain("app");
		// The default level is Message, which would drop the debug and trace lines below.
		service->setLogLevel(kestrova::LogLevel::Debug);
		service->debug("d");
		service->trace("t");
		service->message("m");
		service->warning("w");
		service->error("e");
		service->fatal("f");
		kestrova::sim::writeLibraryLog("kestrova", kestrova::LogLevel::Message, "own");
		// A failed QCOMPARE leaves the function, so this size check also guards the indexing that
		// follows.
		QCOMPARE(mRecorder->written.size(), size_t(7));
		// The levels are single bits in rising order, from debug 1 to fatal 32. The last 4 is the
		// library's own Message line, which comes seventh.
		const std::vector<int> levels{1, 2, 4, 8, 16, 32, 4};
		for (size_t i = 0; i < levels.size(); ++i)
			QCOMPARE(int(mRecorder->written[i].level), levels[i]);
		QCOMPARE(mRecorder->written[5].domain, std::string("app"));
		// The library line keeps the domain it was written with, although the service's domain is
		// "app" by then.
		QCOMPARE(mRecorder->written[6].domain, std::string("kestrova"));
		QCOMPARE(mRecorder->lastService, service);
	}

	void messagesBelowTheLevelAreDropped() {
		auto service = kestrova::LoggingService::get();
		QCOMPARE(service->getLogLevel(), kestrova::LogLevel::Message);
		kestrova::Core::setLogCollectionPath(mDir.path().toStdString());
		kestrova::Core::setLogCollectionPrefix("dropped");
		kestrova::Core::enableLogCollection(kestrova::LogCollectionState::Enabled);
		service->debug("hidden debug");
		service->trace("hidden trace");
		service->message("shown");
		QCOMPARE(mRecorder->written.size(), size_t(1));
		QCOMPARE(mRecorder->written[0].message, std::string("shown"));
		// The file in use is named by the prefix followed by "1.log".
		const QString collected = readAll(mDir.filePath("dropped1.log"));
		// Finding "shown" proves that the file was there and was read, which gives the next check
		// its meaning.
		QVERIFY(collected.contains("shown"));
		QVERIFY(!collected.contains("hidden"));
	}

	void listenersRunInTheWritingThread() {
		// Eight threads write at once: every message arrives exactly once, in its own thread.
		constexpr int threads = 8, perThread = 200;
		std::vector<std::thread> writers;
		// Sized before a thread starts, so each thread writes only its own element and the vector
		// never reallocates under them. The elements are read after the joins, so no lock is
		// needed.
		std::vector<std::thread::id> ids(threads);
		for (int t = 0; t < threads; ++t)
			writers.emplace_back([t, &ids] {
				ids[size_t(t)] = std::this_thread::get_id();
				for (int i = 0; i < perThread; ++i)
					kestrova::sim::writeLibraryLog("kestrova", kestrova::LogLevel::Warning,
					                               std::to_string(t) + ":" + std::to_string(i));
			});
		for (auto &writer : writers)
			writer.join();
		QCOMPARE(mRecorder->written.size(), size_t(threads * perThread));
		// The count of 1600 alone could hide one message lost and another doubled. With 1600
		// different texts as well, each one arrived once.
		std::set<std::string> seen;
		for (const auto &entry : mRecorder->written) {
			seen.insert(entry.message);
			// The text names its writer: "3:17" is message 17 of thread 3, so its callback must
			// have run on the thread in ids[3].
			const int writer = std::stoi(entry.message.substr(0, entry.message.find(':')));
			QCOMPARE(entry.thread, ids[size_t(writer)]);
		}
		QCOMPARE(seen.size(), size_t(threads * perThread));
	}

	void collectionIsOffUntilEnabled() {
		kestrova::Core::setLogCollectionPath(mDir.path().toStdString());
		kestrova::Core::setLogCollectionPrefix("off");
		// Path and prefix are already set here, yet no file may appear, since only
		// enableLogCollection starts the collection.
		kestrova::LoggingService::get()->warning("not collected");
		QVERIFY(!QFile::exists(mDir.filePath("off1.log")));
		kestrova::Core::enableLogCollection(kestrova::LogCollectionState::Enabled);
		kestrova::LoggingService::get()->warning("collected é");
		const QString text = readAll(mDir.filePath("off1.log"));
		// A collected line holds domain and level joined by a hyphen, then the message. The
		// accented letter shows that the text is stored as UTF-8, which is how readAll decodes it.
		QVERIFY2(text.contains("kestrova-warning collected é"), qPrintable(text));
		QCOMPARE(kestrova::Core::getLogCollectionPrefix(), std::string("off"));
		QCOMPARE(kestrova::Core::getLogCollectionPath(), mDir.path().toStdString());
	}

	void fullFileRollsOver() {
		QTemporaryDir dir;
		kestrova::Core::setLogCollectionPath(dir.path().toStdString());
		kestrova::Core::setLogCollectionPrefix("roll");
		kestrova::Core::setLogCollectionMaxFileSize(300);
		kestrova::Core::enableLogCollection(kestrova::LogCollectionState::Enabled);
		for (int i = 0; i < 20; ++i)
			kestrova::LoggingService::get()->warning("line " + std::to_string(i));
		const QStringList files = QDir(dir.path()).entryList({"roll*.log"}, QDir::Files, QDir::Name);
		// Two files remain however often the limit was reached. The newest lines are in roll1.log
		// and earlier ones in roll2.log.
		QCOMPARE(files, (QStringList{"roll1.log", "roll2.log"}));
		QVERIFY(QFileInfo(dir.filePath("roll1.log")).size() <= 300);
		QVERIFY(readAll(dir.filePath("roll1.log")).contains("line 19"));
		QVERIFY(readAll(dir.filePath("roll2.log")).contains("line"));
	}

	// What stands at the log file's name and is no regular file takes no line and holds no one.
	// Regression: a FIFO there, nobody reading it, held the first line written for good, and every
	// thread's next one behind it: the program's start never came to its window.
	void aLogFileThatIsNoFileHoldsNoOne_data() {
		QTest::addColumn<QString>("kind");
		QTest::newRow("a FIFO nobody reads") << "fifo";
		QTest::newRow("a folder") << "folder";
	}
	void aLogFileThatIsNoFileHoldsNoOne() {
		QFETCH(QString, kind);
		QTemporaryDir dir;
		const QString file = dir.filePath("odd1.log");
		// Takes the very name that the collection will use for the prefix "odd", before collection
		// is enabled.
		QVERIFY(kind == "fifo" ? ::mkfifo(QFile::encodeName(file).constData(), 0600) == 0 : QDir().mkdir(file));
		kestrova::Core::setLogCollectionPath(dir.path().toStdString());
		kestrova::Core::setLogCollectionPrefix("odd");
		kestrova::Core::enableLogCollection(kestrova::LogCollectionState::Enabled);
		std::atomic<bool> written{false};
		// The line is written on a thread of its own, so that a write that blocks can't hang the
		// test itself. The atomic flag tells the waiting thread when it has returned.
		std::thread writer([&written] {
			kestrova::LoggingService::get()->warning("a line");
			written = true;
		});
		const bool came = QTest::qWaitFor([&written] { return written.load(); }, orvelle::test::waitLimit(5000));
		// A writer still waiting is let go, so that the test can end whatever it found.
		const int reader = kind == "fifo" ? ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK) : -1;
		// No check may come before this join: a failing one would leave the function, and
		// destroying a thread still joinable ends the whole program. The reading end stays open
		// until then, as a blocked open for writing returns once a reader is there.
		writer.join();
		if (reader >= 0) ::close(reader);
		QVERIFY(came);
		const QFileInfo left(file);
		// The odd entry must still be in place, neither deleted nor replaced by a regular file.
		QVERIFY(kind == "fifo" ? !left.isFile() && left.exists() : left.isDir());
		// The service goes on, and a regular file takes the lines again once it is there.
		QVERIFY(kind == "fifo" ? QFile::remove(file) : QDir(file).removeRecursively());
		kestrova::LoggingService::get()->warning("a later line");
		QVERIFY(readAll(file).contains("a later line"));
		// The line written while the name was taken is dropped, not held back and added later.
		QVERIFY(!readAll(file).contains("a line\n"));
		kestrova::Core::enableLogCollection(kestrova::LogCollectionState::Disabled);
	}

	void controlCharactersAreShownEscaped_data() {
		QTest::addColumn<QByteArray>("given");
		QTest::addColumn<QByteArray>("shown");
		QTest::newRow("line feed") << QByteArray("a\nb") << QByteArray("a\\nb");
		QTest::newRow("carriage return, line feed") << QByteArray("a\r\nb") << QByteArray("a\\r\\nb");
		QTest::newRow("tab") << QByteArray("a\tb") << QByteArray("a\\tb");
		// The length is given because QByteArray would otherwise stop at the zero byte and hold
		// only "a".
		QTest::newRow("nul") << QByteArray("a\0b", 3) << QByteArray("a\\x00b");
		QTest::newRow("escape sequence") << QByteArray("a\x1b[2Jb") << QByteArray("a\\x1B[2Jb");
		QTest::newRow("bell, backspace, unit separator") << QByteArray("\x07\x08\x1f") << QByteArray("\\x07\\x08\\x1F");
		QTest::newRow("delete") << QByteArray("a\x7f") << QByteArray("a\\x7F");
		QTest::newRow("next line") << QByteArray("a\u0085b") << QByteArray("a\\u0085b");
		QTest::newRow("control sequence introducer") << QByteArray("\u009b31m") << QByteArray("\\u009B31m");
		QTest::newRow("line separator") << QByteArray("a\u2028b") << QByteArray("a\\u2028b");
		QTest::newRow("paragraph separator") << QByteArray("a\u2029b") << QByteArray("a\\u2029b");
		QTest::newRow("right-to-left override") << QByteArray("gpj.\u202Eexe") << QByteArray("gpj.\\u202Eexe");
		QTest::newRow("left-to-right embedding") << QByteArray("\u202A") << QByteArray("\\u202A");
		QTest::newRow("isolates") << QByteArray("\u2066\u2069") << QByteArray("\\u2066\\u2069");
		// Regression: the marks reached the console raw.
		QTest::newRow("left-to-right and right-to-left marks")
		    << QByteArray("a\u200Eb\u200Fc") << QByteArray("a\\u200Eb\\u200Fc");
		QTest::newRow("Arabic letter mark") << QByteArray("\u061C12") << QByteArray("\\u061C12");
		// Bytes that are no UTF-8 (a lone C1 byte, an overlong line feed) are not passed on either.
		QTest::newRow("lone byte") << QByteArray("a\x9b-") << QByteArray("a\\x9B-");
		QTest::newRow("overlong line feed") << QByteArray("a\xc0\x8a-") << QByteArray("a\\xC0\\x8A-");
		QTest::newRow("cut sequence") << QByteArray("a\xe2\x80") << QByteArray("a\\xE2\\x80");
		// U+2027 comes directly before the escaped U+2028 and so marks the edge of that range. The
		// backslash isn't doubled, which is what lets text already escaped pass through unchanged.
		QTest::newRow("letters, marks and pictures stay") << QByteArray("é ✓ \u2027 \U0001F600 100% back\\slash")
		                                                  << QByteArray("é ✓ \u2027 \U0001F600 100% back\\slash");
		// A text shown once is shown the same again: the console prints what the service handed it.
		QTest::newRow("already shown") << QByteArray("a\\nb\\x1B") << QByteArray("a\\nb\\x1B");
	}
	// Regression: a message holding a line break or an escape sequence wrote a line of its own into
	// the log file, and handed the listeners (the console) the raw terminal codes.
	void controlCharactersAreShownEscaped() {
		QFETCH(QByteArray, given);
		QFETCH(QByteArray, shown);
		QTemporaryDir dir;
		kestrova::Core::setLogCollectionPath(dir.path().toStdString());
		kestrova::Core::setLogCollectionPrefix("shown");
		kestrova::Core::enableLogCollection(kestrova::LogCollectionState::Enabled);
		// The same text goes in by both routes, the library's and the service's, as each has to
		// escape it for the listeners and for the file.
		kestrova::sim::writeLibraryLog("sip", kestrova::LogLevel::Warning, given.toStdString());
		kestrova::LoggingService::get()->warning(given.toStdString());
		QCOMPARE(kestrova::escapeLogText(given.toStdString()), shown.toStdString());
		QCOMPARE(mRecorder->written.size(), size_t(2));
		for (const auto &entry : mRecorder->written)
			QCOMPARE(QByteArray::fromStdString(entry.message), shown);
		QFile file(dir.filePath("shown1.log"));
		QVERIFY(file.open(QIODevice::ReadOnly));
		// A line break let through raw would add a piece to this split.
		const QList<QByteArray> lines = file.readAll().split('\n');
		QCOMPARE(lines.size(), qsizetype(3)); // two lines and the empty rest after the last line feed
		// Only the end of the line is compared, since what precedes the domain isn't fixed by the
		// test.
		QVERIFY2(lines[0].endsWith(" sip-warning " + shown), lines[0].constData());
		QVERIFY2(lines[1].endsWith(" kestrova-warning " + shown), lines[1].constData());
	}

	void resetRestoresDefaultsButKeepsListeners() {
		auto service = kestrova::LoggingService::get();
		service->setDomain("app");
		service->setLogLevel(kestrova::LogLevel::Error);
		kestrova::Core::enableLogCollection(kestrova::LogCollectionState::Enabled);
		kestrova::sim::reset();
		QCOMPARE(service->getDomain(), std::string("kestrova"));
		QCOMPARE(service->getLogLevel(), kestrova::LogLevel::Message);
		QCOMPARE(kestrova::Core::logCollectionEnabled(), kestrova::LogCollectionState::Disabled);
		// With the level still at Error this message would be dropped, so hearing it proves both
		// the restored level and the kept listener.
		service->message("still heard");
		QCOMPARE(mRecorder->written.size(), size_t(1));
	}
};

ORVELLE_TEST(LoggingServiceTest)
#include "LoggingServiceTest.moc"
