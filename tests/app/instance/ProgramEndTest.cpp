// The program's ends as a session meets them: its quit, the signals of a logout, a terminal or a
// service manager, and a kill; and a start while it is ending.
#include "ProgramProcess.h"
#include "TestRegistry.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <memory>

using Program = orvelle::test::ProgramProcess;
using orvelle::test::dataRootIn;
using orvelle::test::ProcessTimeout;
using orvelle::test::runtimeFolderIn;
using orvelle::test::step;

namespace {
QByteArray readAll(const QString &path) {
	QFile file(path);
	return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The conversations file of a program started in tmpDir.
QString chatsIn(const QString &tmpDir) {
	return dataRootIn(tmpDir) + "/data/chats.json";
}

const QString Exited = QStringLiteral("[Main] Exiting app with the code : 0");

QString nameOf(int signal) {
	return signal == SIGTERM ? "SIGTERM" : signal == SIGINT ? "SIGINT" : signal == SIGHUP ? "SIGHUP" : "SIGKILL";
}
} // namespace

class ProgramEndTest : public QObject {
	Q_OBJECT
private slots:
	// Regression: the signal of a logout (SIGTERM), of a terminal's Ctrl+C (SIGINT) or of its closing
	// (SIGHUP) ended the program on the spot: no stop of the core, no "Exiting app", and the chat
	// journal left for the next start to replay. A second signal during the stop changes nothing; a
	// kill leaves the journal, which the next start reads.
	void anEndKeepsWhatChanged_data() {
		QTest::addColumn<QString>("end");
		QTest::addColumn<int>("signal");
		QTest::addColumn<bool>("stops");
		QTest::newRow("Ctrl+Q") << "keys" << 0 << true;
		QTest::newRow("SIGTERM") << "signal" << SIGTERM << true;
		QTest::newRow("SIGINT") << "signal" << SIGINT << true;
		QTest::newRow("SIGHUP") << "signal" << SIGHUP << true;
		QTest::newRow("SIGTERM again during the stop") << "twice" << SIGTERM << true;
		QTest::newRow("SIGKILL") << "signal" << SIGKILL << false;
	}
	void anEndKeepsWhatChanged() {
		QFETCH(QString, end);
		QFETCH(int, signal);
		QFETCH(bool, stops);
		QTemporaryDir tmp;
		const QString chats = chatsIn(tmp.path());
		auto program = std::make_unique<Program>(ORVELLE_TEST_PROGRAM, tmp.path(), QStringList{"--verbose"});
		QVERIFY(program->waitForReady());
		orvelle::test::await(*program, "tovik7Email");
		step(*program, "receive sip:carol@remote.org sip:ann@example.org Lunch at noon?", "received Lunch at noon?");
		// On disk as it came, in the journal.
		QTRY_VERIFY_WITH_TIMEOUT(readAll(chats + "-journal").contains("Lunch at noon?"), ProcessTimeout);

		const pid_t pid = pid_t(program->processId());
		if (end == "keys")
			program->send("key tovik7Email Ctrl+Q");
		else
			QCOMPARE(::kill(pid, signal), 0);
		if (end == "twice") {
			QVERIFY2(program->waitForText(Exited), qPrintable(program->ending()));
			QCOMPARE(::kill(pid, signal), 0);
		}
		if (!stops) {
			QCOMPARE(program->finish(), -2);
			QVERIFY(readAll(chats + "-journal").contains("Lunch at noon?"));
		} else {
			QVERIFY2(program->finish() == 0, qPrintable(program->ending()));
			QVERIFY2(program->log().contains(Exited), qPrintable(program->log()));
			if (signal) QVERIFY2(program->log().contains("Quit on " + nameOf(signal)), qPrintable(program->log()));
			// The core stopped: the journal went into the file.
			QVERIFY(!QFile::exists(chats + "-journal"));
			QVERIFY(readAll(chats).contains("Lunch at noon?"));
		}

		// The next start has the message, and leaves it in the file.
		program = std::make_unique<Program>(ORVELLE_TEST_PROGRAM, tmp.path(), QStringList{"--verbose"});
		QVERIFY(program->waitForReady());
		QVERIFY2(program->quit() == 0, qPrintable(program->ending()));
		QVERIFY(!QFile::exists(chats + "-journal"));
		QVERIFY(readAll(chats).contains("Lunch at noon?"));
	}

	// A signal ignored as the program was started (nohup keeps it through a terminal's closing) stays
	// ignored: the program goes on, and ends when asked.
	void aSignalIgnoredAtTheStartStaysIgnored() {
		QTemporaryDir tmp;
		Program program("nohup", tmp.path(), {ORVELLE_TEST_PROGRAM, "--verbose"});
		QVERIFY(program.waitForReady());
		QCOMPARE(::kill(pid_t(program.processId()), SIGHUP), 0);
		step(program, "receive sip:carol@remote.org sip:ann@example.org Still there?", "received Still there?");
		QVERIFY2(program.quit() == 0, qPrintable(program.ending()));
		QVERIFY2(!program.log().contains("Quit on SIGHUP"), qPrintable(program.log()));
	}

	// Regression: a program whose console went away (its output piped into a pager that was then
	// closed) was killed by its next line there, without its stop.
	void aConsoleThatWentAwayEndsNothing() {
		QTemporaryDir tmp;
		const QString chats = chatsIn(tmp.path());
		// What it prints is read up to "ready", as by a pager closed then; the shell ends with the
		// program's status.
		Program program("bash", tmp.path(),
		                {"-c",
		                 "set -o pipefail; \"$0\" \"$@\" | while read -r line; do echo \"$line\"; "
		                 "[ \"$line\" = ready ] && exit 0; done",
		                 ORVELLE_TEST_PROGRAM, "--verbose"});
		QVERIFY(program.waitForReady());
		// The driver answers, and the log goes on, on the console that is gone.
		program.send("receive sip:carol@remote.org sip:ann@example.org Still there?");
		QTRY_VERIFY_WITH_TIMEOUT(readAll(chats + "-journal").contains("Still there?"), ProcessTimeout);
		QVERIFY2(program.quit() == 0, qPrintable(program.ending()));
		// Its core stopped.
		QVERIFY(!QFile::exists(chats + "-journal"));
		QVERIFY(readAll(chats).contains("Still there?"));
	}

	// Under a file-size limit (ulimit -f) the program starts, keeps what fits and ends as it ends.
	// Regression: the limit's signal ended it at its start, as the QML engine made its stack.
	void aFileSizeLimitEndsNothing() {
		QTemporaryDir tmp;
		const QString chats = chatsIn(tmp.path());
		Program program("bash", tmp.path(),
		                {"-c", "ulimit -f 1024 && exec \"$0\" \"$@\"", ORVELLE_TEST_PROGRAM, "--verbose"});
		QVERIFY2(program.waitForReady(), qPrintable(program.ending()));
		step(program, "receive sip:carol@remote.org sip:ann@example.org Lunch at noon?", "received Lunch at noon?");
		QVERIFY2(program.quit() == 0, qPrintable(program.ending()));
		QVERIFY2(program.log().contains(Exited), qPrintable(program.log()));
		QVERIFY(!QFile::exists(chats + "-journal"));
		QVERIFY(readAll(chats).contains("Lunch at noon?"));
	}

	// Regression: a start as the program was quitting handed "show" to it and ended with 0, and no
	// program was left running. It now waits for the quitting one to end, and starts in its place.
	// A start from another channel (other temporary and runtime folders) on the same data folder
	// likewise: it asked the quitting one to show itself.
	void aStartWhileItQuitsStartsOnceItEnded_data() {
		QTest::addColumn<bool>("stopping");
		QTest::addColumn<bool>("otherChannel");
		QTest::newRow("as the quit begins") << false << false;
		QTest::newRow("as it stops") << true << false;
		QTest::newRow("as it stops, from another channel") << true << true;
	}
	void aStartWhileItQuitsStartsOnceItEnded() {
		QFETCH(bool, stopping);
		QFETCH(bool, otherChannel);
		QTemporaryDir tmp;
		QTemporaryDir other;
		Program first(ORVELLE_TEST_PROGRAM, tmp.path(), {"--verbose"},
		              {{"XDG_RUNTIME_DIR", runtimeFolderIn(tmp.path())}});
		QVERIFY(first.waitForReady());
		first.closeInput();
		if (stopping) QVERIFY2(first.waitForText(Exited), qPrintable(first.ending()));
		const QString home = otherChannel ? other.path() : tmp.path();
		Program second(ORVELLE_TEST_PROGRAM, home, {"--verbose"},
		               {{"XDG_RUNTIME_DIR", runtimeFolderIn(home)}, {"TOVIK7_DATA_DIR", dataRootIn(tmp.path())}});
		QVERIFY2(first.finish() == 0, qPrintable(first.ending()));
		QVERIFY2(second.waitForReady(), qPrintable(second.ending()));
		QVERIFY(second.lines().contains("main window"));
		QVERIFY2(second.quit() == 0, qPrintable(second.ending()));
	}

	// A crash leaves where the program's threads stood, the crashing one first, in what the test
	// shows of the program's end and in a file under the build folder, which outlives the test's
	// own. Regression: a fault in the end-to-end day said "Segmentation fault" and nothing more.
	void aCrashLeavesItsStacks_data() {
		QTest::addColumn<QString>("command");
		QTest::addColumn<QString>("signal");
		// A frame only that thread's stack has.
		QTest::addColumn<QString>("thread");
		QTest::newRow("a fault in the window thread") << "crash segv"
		                                              << "SEGV"
		                                              << "main (";
		QTest::newRow("an abort in the core thread") << "crash abort core"
		                                             << "SIGABRT"
		                                             << "Thread::run";
	}
	void aCrashLeavesItsStacks() {
		QFETCH(QString, command);
		QFETCH(QString, signal);
		QFETCH(QString, thread);
		QTemporaryDir tmp;
		Program program(ORVELLE_TEST_PROGRAM, tmp.path(), {"--verbose"});
		QVERIFY(program.waitForReady());
		program.send(command);
#ifdef __SANITIZE_ADDRESS__
		// The address sanitizer takes a fault itself and writes the crashing thread's stack.
		if (signal == "SEGV") {
			program.finish();
			const QString errors = program.errors();
			QVERIFY2(errors.contains("ERROR: AddressSanitizer: SEGV") && errors.contains("CrashReporter::crashHere") &&
			             errors.contains("ProgramDriver"),
			         qPrintable(program.ending()));
			return;
		}
#endif
		const QString reportEnd = QStringLiteral("=== End of the crash report ===");
		// The debugger reads every thread of the program, which takes a while on a loaded machine.
		QVERIFY2(program.waitForText(reportEnd, orvelle::test::waitLimit(180000)), qPrintable(program.ending()));
		QCOMPARE(program.finish(), -2);
		const QString ending = program.ending();
		QVERIFY2(ending.startsWith("crashed"), qPrintable(ending));
		QVERIFY2(ending.contains("ended by signal") && ending.contains(signal), qPrintable(ending));
		// The crashing thread's own frames, named: the fault and what led to it.
		const QString crashed =
		    ending.section("--- the thread that crashed ---", 1).section("--- every thread ---", 0, 0);
		QVERIFY2(crashed.contains("CrashReporter::crashHere") && crashed.contains("ProgramDriver") &&
		             crashed.contains(thread),
		         qPrintable(ending));
		QVERIFY2(ending.contains("--- every thread ---"), qPrintable(ending));

		const QRegularExpression keptIn("; kept in (\\S+) ===");
		const QString kept = keptIn.match(ending).captured(1);
		QVERIFY2(kept.startsWith(QStringLiteral(ORVELLE_BUILD_DIR) + "/"), qPrintable(ending));
		QFile report(kept);
		QVERIFY2(report.open(QIODevice::ReadOnly), qPrintable(kept));
		const QString written = QString::fromUtf8(report.readAll());
		report.close();
		QVERIFY(written.contains("CrashReporter::crashHere"));
		QVERIFY(written.contains(reportEnd));
		// A crash made on purpose is not one to look into.
		QVERIFY(report.remove());
	}

	// The program itself, without the test builds' report: its core file, read by the debugger, in
	// what the test shows of its end, and kept under the build folder.
	void aCrashOfTheProgramItselfLeavesItsCore() {
		if (readAll("/proc/sys/kernel/core_pattern").startsWith('|'))
			QSKIP("The system hands core files to a program of its own (kernel.core_pattern)");
		QTemporaryDir tmp;
		Program program(ORVELLE_PROGRAM, tmp.path(), {"--verbose"});
		QVERIFY2(program.waitForText("[Main] Running application"), qPrintable(program.ending()));
		QCOMPARE(::kill(pid_t(program.processId()), SIGSEGV), 0);
		QCOMPARE(program.finish(), -2);
		// A sanitized build reports the fault itself, with its stack, and leaves no core.
		if (program.errors().contains("ERROR: AddressSanitizer: SEGV")) {
			QVERIFY2(program.errors().contains(QRegularExpression("ERROR: AddressSanitizer: SEGV.*\\n(.*\\n)*\\s+#0 ")),
			         qPrintable(program.errors()));
			return;
		}
		const QString ending = program.ending();
		const QRegularExpression keptIn("=== Core file (\\S+) of (\\S+) ===");
		const QRegularExpressionMatch kept = keptIn.match(ending);
		QVERIFY2(kept.hasMatch(), qPrintable(ending));
		QCOMPARE(QFileInfo(kept.captured(2)).fileName(), QFileInfo(ORVELLE_PROGRAM).fileName());
		QVERIFY2(kept.captured(1).startsWith(QStringLiteral(ORVELLE_BUILD_DIR) + "/"), qPrintable(ending));
		// Every thread, from the window thread on.
		QVERIFY2(ending.contains(QRegularExpression("\\nThread 1 \\(.*\\n#0 ")), qPrintable(ending));
		QVERIFY(QFile::remove(kept.captured(1)));
	}
};

ORVELLE_TEST(ProgramEndTest)
#include "ProgramEndTest.moc"
