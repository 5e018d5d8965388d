// A program started as a process in its own temporary folder (so with its own single-instance
// channel) and, unless the test names one, with its own data folder in it, collecting what it
// prints; shared by the tests that start instances.
#pragma once

#include "WaitLimit.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QtTest>
#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <memory>
#include <mutex>
#include <sys/resource.h>
#include <sys/types.h>
#include <unistd.h>

namespace orvelle::test {

// Read as the test starts: the load then, and the sanitizer.
inline const int ProcessTimeout = waitLimit(30000);
// As long as a loaded machine may need for one step of a program under its driver: X, the
// session bus, the window, a sign-in through the proxy.
constexpr int DriverStepTimeout = 180000;
// As long as a loaded machine may need from the start to "ready" (the window made, the core
// started, the accounts read). Capped: a program that does not come, its stacks taken and ended,
// fails the test well within the test library's five minutes per function.
inline const int ReadyTimeout = std::min(waitLimit(30000), 120000);

// The process groups of the programs running now. A program runs under wrappers (a session bus,
// a virtual X server): ending the wrapper alone would leave the program itself running, and a
// test that aborts (its time is up) runs no destructor, so an abort ends every group first.
inline std::array<std::atomic<pid_t>, 32> &runningGroups() {
	static std::array<std::atomic<pid_t>, 32> groups{};
	return groups;
}
inline void endRunningGroups() {
	for (std::atomic<pid_t> &group : runningGroups())
		if (const pid_t pid = group.exchange(0); pid > 0) ::kill(-pid, SIGKILL);
}
inline void endRunningGroupsOnAbort() {
	static std::once_flag installed;
	std::call_once(installed, [] {
		std::signal(SIGABRT, [](int signal) {
			endRunningGroups();
			std::signal(signal, SIG_DFL);
			std::raise(signal);
		});
	});
}

// The data folder a program started in tmpDir has unless the test names one.
inline QString dataRootIn(const QString &tmpDir) {
	return tmpDir + QStringLiteral("/tovik7");
}

// A runtime folder of the user's own in dir, as a session has one.
inline QString runtimeFolderIn(const QString &dir) {
	const QString folder = dir + QStringLiteral("/runtime");
	QDir().mkpath(folder);
	QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
	return folder;
}

class ProgramProcess {
public:
	// A null value in environment removes the variable.
	ProgramProcess(const QString &executable, const QString &tmpDir, const QStringList &arguments = {},
	               const QMap<QString, QString> &environment = {}) {
		QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
		env.insert("TMPDIR", tmpDir);
		// The test's own folder is held by the test's program.
		env.insert("TOVIK7_DATA_DIR", dataRootIn(tmpDir));
		for (auto it = environment.begin(); it != environment.end(); ++it) {
			if (it.value().isNull())
				env.remove(it.key());
			else
				env.insert(it.key(), it.value());
		}
		mProcess.setProcessEnvironment(env);
		// A group of its own, so that it ends with everything it started; and a program of no
		// crash report of its own (the installed one) leaves its core where the system puts it.
		mProcess.setChildProcessModifier([] {
			::setpgid(0, 0);
			rlimit core{};
			if (::getrlimit(RLIMIT_CORE, &core) == 0) {
				core.rlim_cur = core.rlim_max;
				::setrlimit(RLIMIT_CORE, &core);
			}
		});
		mStarted = QDateTime::currentDateTime().addSecs(-1);
		endRunningGroupsOnAbort();
		QObject::connect(&mProcess, &QProcess::readyReadStandardOutput,
		                 [this] { mOutput += QString::fromUtf8(mProcess.readAllStandardOutput()); });
		QObject::connect(&mProcess, &QProcess::readyReadStandardError,
		                 [this] { mErrors += QString::fromUtf8(mProcess.readAllStandardError()); });
		mProcess.start(executable, arguments);
		mGroup = pid_t(mProcess.processId());
		if (const pid_t pid = mGroup; pid > 0) {
			for (std::atomic<pid_t> &group : runningGroups()) {
				pid_t free = 0;
				if (group.compare_exchange_strong(free, pid)) break;
			}
		}
	}
	// Ends it normally when it can, so that it releases its channel.
	~ProgramProcess() {
		if (mProcess.state() != QProcess::NotRunning) {
			mProcess.closeWriteChannel();
			if (!mProcess.waitForFinished(ProcessTimeout)) kill();
		}
		forget();
	}
	// Complete lines printed so far.
	QStringList lines() const {
		QStringList all = mOutput.split('\n');
		all.removeLast();
		return all;
	}
	// The complete lines printed after the first one equal to line.
	QStringList linesAfter(const QString &line) const {
		const QStringList all = lines();
		return all.mid(all.indexOf(line) + 1);
	}
	bool waitForLine(const QString &line, int timeout = ProcessTimeout) {
		return waitUntil([&] { return lines().contains(line); }, timeout);
	}
	// The first of these lines printed from line number from on, or an empty string.
	QString waitForAnyLine(const QStringList &wanted, qsizetype from, int timeout = ProcessTimeout) {
		QString seen;
		waitUntil(
		    [&] {
			    const QStringList all = lines();
			    for (qsizetype i = from; i < all.size() && seen.isEmpty(); ++i)
				    if (wanted.contains(all[i])) seen = all[i];
			    return !seen.isEmpty();
		    },
		    timeout);
		return seen;
	}
	// Writes one line to its standard input.
	void send(const QString &line) {
		mProcess.write(line.toUtf8() + '\n');
	}
	// Waits until what it wrote (log lines included) contains text.
	bool waitForText(const QString &text, int timeout = ProcessTimeout) {
		return waitUntil([&] { return log().contains(text); }, timeout);
	}
	// Closing its input asks the program (test builds) to quit. -2 when it does not end normally.
	int quit() {
		closeInput();
		return finish();
	}
	// The same, without waiting for its end.
	void closeInput() {
		mProcess.closeWriteChannel();
	}
	// Ends a program that has no other way to be asked (the installed one) as a session would.
	void terminate() {
		mProcess.terminate();
		if (!mProcess.waitForFinished(ProcessTimeout)) kill();
	}
	// A sanitized program checks its whole heap for leaks as it ends: the limit grows with the
	// sanitizer, as every wait here does.
	int finish() {
		if (!mProcess.waitForFinished(ProcessTimeout)) {
			mStacks = stacks();
			return -2;
		}
		if (mProcess.exitStatus() != QProcess::NormalExit) return -2;
		QCoreApplication::processEvents();
		return mProcess.exitCode();
	}
	// How it ended (or that it did not), with the end of what it wrote on its error stream: what a
	// sanitizer found at exit, an abort's message; and, whole, the report of a crash.
	QString ending() const {
		const int code = mProcess.exitCode();
		const QString how =
		    mProcess.state() != QProcess::NotRunning       ? QStringLiteral("still running")
		    : mEndedHere                                   ? QStringLiteral("ended by the test, as it did not come")
		    : mProcess.exitStatus() == QProcess::CrashExit ? QStringLiteral("crashed")
		    // A wrapper (a session bus, a virtual X server) ends as the program it ran.
		    : code > 128
		        ? QStringLiteral("ended with %1, as a program ended by signal %2 ends").arg(code).arg(code - 128)
		        : QStringLiteral("ended with %1").arg(code);
		return how + "; its error output ends with:\n" + mErrors.right(8000) + mStacks + crashReports() + coreReport();
	}
	// The files the crash reports above are kept in, removed: an end the test asked for (a fatal
	// error of Qt's it was led to) is none to look into.
	void removeCrashReports() const {
		static const QRegularExpression keptIn(QStringLiteral("=== Crash report: .*; kept in (\\S+) ==="));
		for (auto it = keptIn.globalMatch(mErrors); it.hasNext();)
			QFile::remove(it.next().captured(1));
	}
	// Where the threads stood in the core file a program without a report of its own left in the
	// test's working folder (the system's core pattern "core"), read by the debugger; the core is
	// kept under the build folder.
	QString coreReport() const {
		const bool crashed = mProcess.state() == QProcess::NotRunning && !mEndedHere &&
		                     (mProcess.exitStatus() == QProcess::CrashExit || mProcess.exitCode() > 128);
		if (!crashed || !crashReports().isEmpty()) return {};
		if (mCoreReport.isEmpty()) mCoreReport = readCore();
		return mCoreReport;
	}
	// The reports of a crash that the test builds write (CrashReporter), whole, however long the
	// output after them: where each thread of the program stood as it crashed.
	QString crashReports() const {
		static const QString begin = QStringLiteral("=== Crash report: ");
		static const QString end = QStringLiteral("=== End of the crash report ===");
		QString reports;
		for (qsizetype at = mErrors.indexOf(begin); at >= 0; at = mErrors.indexOf(begin, at + 1)) {
			const qsizetype last = mErrors.indexOf(end, at);
			reports += "\n" + (last < 0 ? mErrors.mid(at) : mErrors.mid(at, last + end.size() - at));
		}
		return reports;
	}
	// Whether the driver said "ready" in time. One that did not is warned of, with the driver's
	// last lines (a window shown is no hang), its error output and where each of its threads
	// stood, and ended at once: waiting for its end too would pass the function's limit.
	bool waitForReady() {
		if (waitForLine("ready", ReadyTimeout)) return true;
		mStacks = stacks();
		if (mProcess.state() != QProcess::NotRunning) {
			kill();
			mEndedHere = true;
		}
		const QStringList said = driverLines();
		qWarning().noquote() << "No \"ready\"; the driver said last:\n" + said.mid(said.size() - 12).join('\n') + "\n" +
		                            ending();
		return false;
	}
	// The driver's own lines among what it printed, not the log lines between them.
	QStringList driverLines() const {
		static const QRegularExpression logLine(QStringLiteral("^(\\x1b|\\s|\\d{4}-\\d\\d-\\d\\d )"));
		QStringList answers;
		for (const QString &line : mOutput.split('\n'))
			if (!line.isEmpty() && !logLine.match(line).hasMatch()) answers << line;
		return answers;
	}
	QString errors() const {
		return mErrors;
	}
	// Everything it wrote, log lines included (they go to both streams with --verbose).
	QString log() const {
		return mOutput + mErrors;
	}
	QString output() const {
		return mOutput;
	}
	qint64 processId() const {
		return mProcess.processId();
	}

private:
	// Ends it and whatever it started.
	void kill() {
		if (const pid_t pid = pid_t(mProcess.processId()); pid > 0) ::kill(-pid, SIGKILL);
		mProcess.kill();
		mProcess.waitForFinished(waitLimit(30000));
	}
	void forget() {
		const pid_t pid = mGroup;
		if (pid <= 0) return;
		for (std::atomic<pid_t> &group : runningGroups()) {
			pid_t mine = pid;
			if (group.compare_exchange_strong(mine, 0)) break;
		}
	}

	// The program sets its working folder to its own, where the core pattern "core" leaves it; the
	// program may run under wrappers, among whose arguments it then is.
	QString readCore() const {
		QStringList folders{QDir::currentPath()};
		for (const QString &file : QStringList{mProcess.program()} + mProcess.arguments())
			if (const QFileInfo info(file); info.isAbsolute() && info.isFile() && info.isExecutable())
				folders << info.absolutePath();
		QFileInfoList cores;
		for (const QString &folder : folders)
			cores << QDir(folder).entryInfoList({"core", "core.*"}, QDir::Files);
		std::sort(cores.begin(), cores.end(), [](const QFileInfo &one, const QFileInfo &other) {
			return one.lastModified() > other.lastModified();
		});
		const auto core = std::find_if(cores.begin(), cores.end(),
		                               [this](const QFileInfo &file) { return file.lastModified() >= mStarted; });
		if (core == cores.end())
			return "\n=== no core file in " + folders.join(", ") + " (the system's core pattern: " +
			       QString::fromUtf8(readAll("/proc/sys/kernel/core_pattern")).trimmed() + ") ===";
		QString kept = core->absoluteFilePath();
#ifdef ORVELLE_BUILD_DIR
		const QString folder = QStringLiteral(ORVELLE_BUILD_DIR "/crash-reports");
		QDir().mkpath(folder);
		const QString target = folder + "/" + core->fileName() + "-" + QString::number(mGroup);
		QFile::remove(target);
		if (QFile::rename(kept, target)) kept = target;
#endif
		const QString gdb = QStandardPaths::findExecutable("gdb");
		if (gdb.isEmpty()) return "\n=== a core file in " + kept + "; no debugger (gdb) to read it ===";
		// The core names the program that left it.
		static const QRegularExpression generatedBy("Core was generated by `([^ `']+)");
		const QString program = generatedBy.match(debug(gdb, {"-batch", "-nx", "-c", kept})).captured(1);
		const QStringList files = program.isEmpty() ? QStringList{"-c", kept} : QStringList{program, kept};
		return "\n=== Core file " + kept + " of " + program + " ===\n" +
		       debug(gdb, QStringList{"-batch", "-nx", "-ex", "thread apply all bt 30"} + files).right(60000);
	}
	static QByteArray readAll(const QString &path) {
		QFile file(path);
		return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
	}
	static QString debug(const QString &gdb, const QStringList &arguments) {
		QProcess debugger;
		debugger.setProcessChannelMode(QProcess::MergedChannels);
		debugger.start(gdb, arguments);
		if (!debugger.waitForFinished(waitLimit(120000))) debugger.kill(), debugger.waitForFinished(waitLimit(30000));
		return QString::fromUtf8(debugger.readAll());
	}

	// Where each of its threads stands, when a debugger is at hand: what a program that does not
	// end is waiting for.
	QString stacks() const {
		const QString gdb = QStandardPaths::findExecutable("gdb");
		if (gdb.isEmpty() || mProcess.state() == QProcess::NotRunning) return {};
		QProcess debugger;
		debugger.setProcessChannelMode(QProcess::MergedChannels);
		debugger.start(gdb,
		               {"-p", QString::number(mProcess.processId()), "-batch", "-nx", "-ex", "thread apply all bt 30"});
		if (!debugger.waitForFinished(waitLimit(60000))) debugger.kill(), debugger.waitForFinished(waitLimit(30000));
		return "\n=== where it stands ===\n" + QString::fromUtf8(debugger.readAll()).right(60000);
	}

	// While the program runs, for at most timeout.
	template <class Condition> bool waitUntil(Condition done, int timeout = ProcessTimeout) {
		QElapsedTimer time;
		time.start();
		while (!done() && time.elapsed() < timeout && mProcess.state() != QProcess::NotRunning)
			QTest::qWait(20);
		return done();
	}

	QProcess mProcess;
	pid_t mGroup = 0;
	QString mOutput;
	QString mErrors;
	QString mStacks;
	QDateTime mStarted;
	mutable QString mCoreReport;
	bool mEndedHere = false;
};

#ifdef ORVELLE_SECRET_SERVICE_SCRIPT
// Program (with its arguments) started as a desktop session would start it: on a session bus of
// its own with a private Secret Service, on a virtual X server with a screen of that size
// ("1920x1080"), drawn through xcb; with windowManager, openbox manages its windows, as a desktop's
// window manager would (it places, frames and restacks them).
inline std::unique_ptr<ProgramProcess> startInSession(const QString &tmpDir, const QString &screen,
                                                      const QStringList &program,
                                                      const QMap<QString, QString> &environment = {},
                                                      bool windowManager = false) {
	QStringList arguments{"--", "bash", ORVELLE_SECRET_SERVICE_SCRIPT, "xvfb-run",
	                      "-a", "-s",   "-screen 0 " + screen + "x24"};
	if (windowManager)
		arguments << "bash"
		          << "-c"
		          << "openbox --sm-disable >/dev/null 2>&1 & exec \"$@\""
		          << "session";
	arguments << "env"
	          << "QT_QPA_PLATFORM=xcb";
	return std::make_unique<ProgramProcess>("dbus-run-session", tmpDir, arguments + program, environment);
}
#endif

// The driver of the program's test builds: sends a command and fails the test unless its answer
// line comes in time. "await <name> [condition]" is answered "seen <name>".
inline void step(ProgramProcess &program, const QString &command, const QString &answer) {
	const qsizetype from = program.lines().size();
	program.send(command);
	// An item that is not there is answered before the step's own time runs out.
	const QString missing = "missing " + command.section(' ', 1, 1);
	if (program.waitForAnyLine({answer, missing}, from, waitLimit(DriverStepTimeout)) == answer) return;
	// The driver's own answers first.
	const QStringList answers = program.driverLines();
	QFAIL(qPrintable(QString("No \"%1\" after \"%2\"; the driver said last:\n%3\n%4%5")
	                     .arg(answer, command, answers.mid(answers.size() - 12).join('\n'), program.log().right(4000),
	                          program.crashReports())));
}
inline void await(ProgramProcess &program, const QString &name, const QString &condition = {}) {
	step(program, "await " + name + (condition.isEmpty() ? QString() : " " + condition), "seen " + name);
}

} // namespace orvelle::test
