// Two processes of the program meeting on the single-instance channel: the secondary's
// command line reaches the primary, and the options that end the program at once.
#include "ProgramProcess.h"
#include "TestRegistry.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
using orvelle::test::ProcessTimeout;

using orvelle::test::ProgramProcess;

struct Result {
	int exitCode = -1;
	QString output;
};

Result runInstance(const QString &tmpDir, const QStringList &arguments) {
	QProcess process;
	QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
	environment.insert("TMPDIR", tmpDir);
	process.setProcessEnvironment(environment);
	process.start(ORVELLE_APP_INSTANCE, arguments);
	if (!process.waitForFinished(ProcessTimeout) || process.exitStatus() != QProcess::NormalExit) {
		process.kill();
		return {};
	}
	return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
}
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
		QTest::newRow("fetch-config naming another command")
			<< QStringList{"--fetch-config=file:///c.xml bye=*"} << QStringList{"1 fetch-config=\"file:///c.xml bye=*\""};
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

	void optionsThatEndTheProgram_data() {
		QTest::addColumn<QStringList>("arguments");
		QTest::addColumn<int>("exitCode");
		QTest::addColumn<QStringList>("shown");
		QTest::addColumn<QStringList>("notShown");
		const QStringList helpTexts{"Show this help",	 "Show app version",
									"URL, path or file", "Specify the configuration file",
									"--qt-logs-only",	 "[command]"};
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
