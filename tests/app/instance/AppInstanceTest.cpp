// Two processes of the program meeting on the single-instance channel: the secondary's
// command line reaches the primary, also from a start under other temporary and runtime folders
// on the same data folder; and the options that end the program at once.
#include "ProgramProcess.h"
#include "TestRegistry.h"

#include "WaitLimit.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <unistd.h>

using orvelle::test::waitLimit;

namespace {
using orvelle::test::ProcessTimeout;

using orvelle::test::dataRootIn;
using orvelle::test::ProgramProcess;
using orvelle::test::runtimeFolderIn;

struct Result {
	int exitCode = -1;
	QString output;
	QString errors;
};

// In tmpDir, with its data folder there unless environment names another.
Result runInstance(const QString &tmpDir, const QStringList &arguments,
                   const QMap<QString, QString> &environment = {}) {
	QProcess process;
	QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
	env.insert("TMPDIR", tmpDir);
	env.insert("TOVIK7_DATA_DIR", dataRootIn(tmpDir));
	for (auto it = environment.begin(); it != environment.end(); ++it)
		env.insert(it.key(), it.value());
	process.setProcessEnvironment(env);
	process.start(ORVELLE_APP_INSTANCE, arguments);
	if (!process.waitForFinished(ProcessTimeout) || process.exitStatus() != QProcess::NormalExit) {
		process.kill();
		process.waitForFinished(waitLimit(30000));
		return {-1, QString::fromUtf8(process.readAllStandardOutput()),
		        QString::fromUtf8(process.readAllStandardError())};
	}
	return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
	        QString::fromUtf8(process.readAllStandardError())};
}

// Where a program on the data root keeps its lock.
QString lockOf(const QString &dataRoot) {
	return dataRoot + "/data/orvelle.lock";
}

// Holds a data folder's lock as a program would that no longer answers.
class HeldLock {
public:
	HeldLock(const QString &path, const QByteArray &record) {
		QDir().mkpath(QFileInfo(path).absolutePath());
		mFile = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
		mHeld = mFile >= 0 && ::flock(mFile, LOCK_EX | LOCK_NB) == 0 &&
		        ::write(mFile, record.constData(), size_t(record.size())) == record.size();
	}
	~HeldLock() {
		if (mFile >= 0) ::close(mFile);
	}
	bool held() const {
		return mHeld;
	}

private:
	int mFile = -1;
	bool mHeld = false;
};
} // namespace

class AppInstanceTest : public QObject {
	Q_OBJECT
private slots:
	void secondaryHandsItsCommandLineOver_data() {
		QTest::addColumn<QStringList>("arguments");
		QTest::addColumn<QStringList>("expected");
		QTest::newRow("no arguments") << QStringList{} << QStringList{"1 show"};
		QTest::newRow("commands in order") << QStringList{"a", "b"} << QStringList{"1 a", "1 b"};
		QTest::newRow("fetch-config last")
		    << QStringList{"--fetch-config", "remote.xml", "a"} << QStringList{"1 a", "1 fetch-config=remote.xml"};
		QTest::newRow("fetch-config alone, no show")
		    << QStringList{"--fetch-config=file:///c.xml"} << QStringList{"1 fetch-config=file:///c.xml"};
		// Regression: the option's value was handed over bare, and read as a command line of its own.
		QTest::newRow("fetch-config naming another command") << QStringList{"--fetch-config=file:///c.xml bye=*"}
		                                                     << QStringList{"1 fetch-config=\"file:///c.xml bye=*\""};
		// A backslash before the closing quote would escape it, and the value run on into the next.
		QTest::newRow("fetch-config twice, one ending in a backslash")
		    << QStringList{"--fetch-config=file:///c.xml\\", "--fetch-config= accept=1 z\\"}
		    << QStringList{"1 fetch-config=file:///c.xml\\ fetch-config=\"accept=1 z%5C\""};
		// Regression: handed over apart, both addresses were fetched in turn, the option's kept.
		QTest::newRow("fetch-config with a command giving its own")
		    << QStringList{"--fetch-config=a.xml", "show", "fetch-config b.xml"}
		    << QStringList{"1 show", "1 fetch-config b.xml fetch-config=a.xml"};
		QTest::newRow("command with blanks")
		    << QStringList{"call sip:bob@example.org"} << QStringList{"1 call sip:bob@example.org"};
		// Regression: an empty body announced no data, so the sender waited for its acknowledgement forever.
		QTest::newRow("empty command") << QStringList{""} << QStringList{"1 "};
	}
	void secondaryHandsItsCommandLineOver() {
		QFETCH(QStringList, arguments);
		QFETCH(QStringList, expected);
		QTemporaryDir tmp;
		ProgramProcess primary(ORVELLE_APP_INSTANCE, tmp.path());
		QVERIFY(primary.waitForReady());

		const Result secondary = runInstance(tmp.path(), arguments);
		QCOMPARE(secondary.exitCode, 0);
		QTRY_COMPARE_WITH_TIMEOUT(primary.linesAfter("ready"), expected, ProcessTimeout);
		QVERIFY2(primary.quit() == 0, qPrintable(primary.errors()));
	}

	void instanceIdsFollowTheOrderOfStart() {
		QTemporaryDir tmp;
		ProgramProcess primary(ORVELLE_APP_INSTANCE, tmp.path());
		QVERIFY(primary.waitForReady());
		QCOMPARE(runInstance(tmp.path(), {"first"}).exitCode, 0);
		QCOMPARE(runInstance(tmp.path(), {"second"}).exitCode, 0);
		QTRY_COMPARE_WITH_TIMEOUT(primary.linesAfter("ready"), (QStringList{"1 first", "2 second"}), ProcessTimeout);
	}

	void primaryEndingReleasesTheChannel() {
		QTemporaryDir tmp;
		{
			ProgramProcess first(ORVELLE_APP_INSTANCE, tmp.path());
			QVERIFY(first.waitForReady());
			QCOMPARE(first.quit(), 0);
		}
		ProgramProcess next(ORVELLE_APP_INSTANCE, tmp.path());
		QVERIFY(next.waitForReady());
	}

	// Regression: the channel's name comes from the temporary and runtime folders, and a start under
	// other ones than the running program's started a second program on the same data folder; both
	// wrote its files, and the one that ended last wrote over what the other had kept.
	void startOnAHeldDataFolderHandsItsCommandLineOver_data() {
		QTest::addColumn<bool>("otherTemporary");
		QTest::addColumn<bool>("otherRuntime");
		QTest::newRow("another temporary folder") << true << false;
		QTest::newRow("another runtime folder") << false << true;
		QTest::newRow("both") << true << true;
	}
	void startOnAHeldDataFolderHandsItsCommandLineOver() {
		QFETCH(bool, otherTemporary);
		QFETCH(bool, otherRuntime);
		QTemporaryDir first;
		QTemporaryDir second;
		const QString data = dataRootIn(first.path());
		ProgramProcess primary(ORVELLE_APP_INSTANCE, first.path(), {},
		                       {{"XDG_RUNTIME_DIR", runtimeFolderIn(first.path())}});
		QVERIFY(primary.waitForReady());

		const Result secondary = runInstance(
		    otherTemporary ? second.path() : first.path(), {"a", "b"},
		    {{"TOVIK7_DATA_DIR", data}, {"XDG_RUNTIME_DIR", runtimeFolderIn((otherRuntime ? second : first).path())}});
		QVERIFY2(secondary.exitCode == 0, qPrintable(secondary.output + secondary.errors));
		QTRY_COMPARE_WITH_TIMEOUT(primary.linesAfter("ready"), (QStringList{"1 a", "1 b"}), ProcessTimeout);
		QVERIFY2(primary.quit() == 0, qPrintable(primary.errors()));
		// Held for the primary's life only: the next start on the folder runs it.
		ProgramProcess next(ORVELLE_APP_INSTANCE, second.path(), {},
		                    {{"TOVIK7_DATA_DIR", data}, {"XDG_RUNTIME_DIR", runtimeFolderIn(second.path())}});
		QVERIFY(next.waitForReady());
	}

	// A data folder held by a program that does not answer is said to be in use, and the start ends;
	// a lock file that no running program holds (one that ended, or crashed) is taken over.
	void startOnADataFolderWhoseHolderDoesNotAnswer_data() {
		QTest::addColumn<QByteArray>("record");
		QTest::newRow("holder says nothing yet") << QByteArray();
		QTest::newRow("holder names no endpoint of this user's") << QByteArray(
		    R"({"pid":1,"endpoint":"/etc/passwd","channel":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA="})");
	}
	void startOnADataFolderWhoseHolderDoesNotAnswer() {
		QFETCH(QByteArray, record);
		QTemporaryDir tmp;
		const QString data = dataRootIn(tmp.path());
		{
			const HeldLock lock(lockOf(data), record);
			QVERIFY(lock.held());
			const Result refused = runInstance(tmp.path(), {"a"});
			QCOMPARE(refused.exitCode, 1);
			QVERIFY2(refused.errors.contains("is in use") && refused.errors.contains(QDir::toNativeSeparators(data)),
			         qPrintable(refused.errors));
			QVERIFY2(!refused.output.contains("ready"), qPrintable(refused.output));
		}
		ProgramProcess next(ORVELLE_APP_INSTANCE, tmp.path());
		QVERIFY(next.waitForReady());
		QVERIFY2(next.quit() == 0, qPrintable(next.errors()));
	}

	// Something else in the lock file's place keeps the folder to one program all the same: the
	// second start says it is in use and ends, and the thing is left as it was. Regression: no lock
	// could be had, and both programs ran a core on the same stores.
	void startOnADataFolderWhoseLockIsNoFile_data() {
		QTest::addColumn<QString>("form");
		QTest::newRow("a folder") << "folder";
		QTest::newRow("a link to a file") << "link";
		QTest::newRow("a link to nothing") << "dangling";
	}
	void startOnADataFolderWhoseLockIsNoFile() {
		QFETCH(QString, form);
		QTemporaryDir first;
		QTemporaryDir second;
		const QString data = dataRootIn(first.path());
		const QString lock = lockOf(data);
		QVERIFY(QDir().mkpath(form == "folder" ? lock + "/inside" : QFileInfo(lock).absolutePath()));
		if (form != "folder") {
			const QString target = first.filePath(form == "link" ? "elsewhere" : "nothing");
			if (form == "link") QVERIFY(QFile(target).open(QIODevice::WriteOnly));
			QVERIFY(QFile::link(target, lock));
		}
		ProgramProcess primary(ORVELLE_APP_INSTANCE, first.path(), {},
		                       {{"XDG_RUNTIME_DIR", runtimeFolderIn(first.path())}});
		QVERIFY(primary.waitForReady());
		const Result refused = runInstance(
		    second.path(), {"a"}, {{"TOVIK7_DATA_DIR", data}, {"XDG_RUNTIME_DIR", runtimeFolderIn(second.path())}});
		QCOMPARE(refused.exitCode, 1);
		QVERIFY2(refused.errors.contains("is in use"), qPrintable(refused.errors));
		QVERIFY2(!refused.output.contains("ready"), qPrintable(refused.output));
		// Said once, not at each of the tries of the wait for the holder (two hundred lines).
		QCOMPARE(refused.errors.count("Unable to open the folder's lock"), 1);
		QVERIFY2(primary.quit() == 0, qPrintable(primary.errors()));
		QCOMPARE(QFileInfo(lock).isSymLink(), form != "folder");
		if (form == "folder") QVERIFY(QFileInfo(lock + "/inside").isDir());
		ProgramProcess next(ORVELLE_APP_INSTANCE, second.path(), {},
		                    {{"TOVIK7_DATA_DIR", data}, {"XDG_RUNTIME_DIR", runtimeFolderIn(second.path())}});
		QVERIFY(next.waitForReady());
		QVERIFY2(next.quit() == 0, qPrintable(next.errors()));
	}

	void optionsThatEndTheProgram_data() {
		QTest::addColumn<QStringList>("arguments");
		QTest::addColumn<int>("exitCode");
		QTest::addColumn<QStringList>("shown");
		QTest::addColumn<QStringList>("notShown");
		const QStringList helpTexts{"Show this help",    "Show app version",
		                            "URL, path or file", "Specify the configuration file",
		                            "--qt-logs-only",    "[command]"};
		QTest::newRow("help") << QStringList{"--help"} << 0 << helpTexts << QStringList{"orvelle 1.0.5"};
		QTest::newRow("short help") << QStringList{"-h"} << 0 << helpTexts << QStringList{};
		QTest::newRow("version") << QStringList{"--version"} << 0 << QStringList{"orvelle 1.0.5"}
		                         << QStringList{"Show this help"};
		QTest::newRow("help wins over version")
		    << QStringList{"--version", "--help"} << 0 << helpTexts << QStringList{"orvelle 1.0.5"};
		QTest::newRow("unknown option") << QStringList{"--no-such-option"} << 1 << QStringList{} << QStringList{};
		QTest::newRow("missing value") << QStringList{"--fetch-config"} << 1 << QStringList{} << QStringList{};
	}
	void optionsThatEndTheProgram() {
		QFETCH(QStringList, arguments);
		QFETCH(int, exitCode);
		QFETCH(QStringList, shown);
		QFETCH(QStringList, notShown);
		QTemporaryDir tmp;
		// A running primary keeps the channel's block alive past these instances' abrupt end.
		ProgramProcess primary(ORVELLE_APP_INSTANCE, tmp.path());
		QVERIFY(primary.waitForReady());

		const Result result = runInstance(tmp.path(), arguments);
		QCOMPARE(result.exitCode, exitCode);
		for (const QString &text : shown)
			QVERIFY2(result.output.contains(text), qPrintable(result.output));
		for (const QString &text : notShown)
			QVERIFY2(!result.output.contains(text), qPrintable(result.output));
		QVERIFY2(primary.quit() == 0, qPrintable(primary.errors()));
		QCOMPARE(primary.linesAfter("ready"), QStringList{});
	}
};

ORVELLE_TEST_STARTING_PROCESSES(AppInstanceTest)
#include "AppInstanceTest.moc"
