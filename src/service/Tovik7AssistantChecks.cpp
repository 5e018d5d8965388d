// Finding the programs and checking them: for each kind the first candidate file (or the one the
// user chose) is asked its version, its sign-in and its MCP servers, one command at a time. A
// newer cycle makes every step of an older one stop where it is.
#include "Tovik7Assistant.h"

#include "service/Tovik7AssistantCli.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <memory>
#include <utility>

using Cli = Tovik7AssistantCli;

namespace {
// Shared by chosen(), choosePath() and clearPath(), which must agree on the key: "codex" gives
// "tovik7/assistant/codexPath".
QString pathKey(const QString &kind) {
	return "tovik7/assistant/" + kind + "Path";
}
// A directory can carry the execute bit too, so isFile() is tested as well. An empty path gives
// false.
bool executableFile(const QString &path) {
	const QFileInfo info(path);
	return !path.isEmpty() && info.isFile() && info.isExecutable();
}
} // namespace

// The stored path is tested again on each call. If the file has gone or lost its execute bit, the
// result is empty and checkNext() falls back to the search, while the setting itself stays.
QString Tovik7Assistant::chosen(const QString &kind) {
	const QString path = QSettings().value(pathKey(kind)).toString();
	return executableFile(path) ? path : QString();
}

// Order is priority, because checkNext() takes only the first candidate: the search path first,
// then the usual install folders, then for codex the environment variable and the app bundles.
// Names that were not found are empty strings here and drop out in the last loop.
QStringList Tovik7Assistant::programs(const QString &kind) {
	const QString home = QDir::homePath();
	QStringList files{QStandardPaths::findExecutable(kind)};
	for (const QString &dir : {home + "/.local/bin", home + "/.codex/bin", home + "/.cargo/bin",
	                           QStringLiteral("/opt/homebrew/bin"), QStringLiteral("/usr/local/bin")})
		files << dir + '/' + kind;
	if (kind == u"codex") {
		files << QDir::fromNativeSeparators(qEnvironmentVariable("CODEX_CLI_PATH"));
		QStringList apps = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
		apps << "/Applications" << home + "/Applications";
		apps.removeDuplicates();
		for (const QString &dir : apps)
			for (const char *bundle : {"Codex.app", "ChatGPT.app"}) {
				const QString prefix = dir + '/' + bundle + "/Contents/Resources/";
				files << prefix + "codex" << prefix + "codex-cli/CodexCLI.app/Contents/MacOS/codex";
			}
	}
	QStringList candidates;
	for (const QString &file : files)
		if (executableFile(file) && !candidates.contains(file)) candidates << file;
	return candidates;
}

// Runs one command without blocking and calls done at most once. ok means that the program ended
// by itself, even with a non-zero exit code, so callers judge the code themselves. Standard error
// is appended after standard output, so readers must tolerate extra text around what they look
// for.
void Tovik7Assistant::probe(const QString &program, const QStringList &args, int timeoutMs, ProbeDone done) {
	auto *process = new QProcess(this);
	process->setProgram(program);
	process->setArguments(args);
	process->setWorkingDirectory(folder());
	process->setProcessEnvironment(environment());
	// The lambda is copied into both connections below, so the flag sits behind a shared pointer;
	// a plain bool would be separate in each copy.
	auto finish = [process, done = std::move(done), called = std::make_shared<bool>(false)](bool ok, int exitCode) {
		if (std::exchange(*called, true)) return;
		const QByteArray output = process->readAllStandardOutput() + process->readAllStandardError();
		process->deleteLater();
		done(ok, exitCode, output);
	};
	connect(process, &QProcess::finished, this,
	        [finish](int exitCode, QProcess::ExitStatus status) { finish(status == QProcess::NormalExit, exitCode); });
	connect(process, &QProcess::errorOccurred, this, [finish](QProcess::ProcessError error) {
		if (error == QProcess::FailedToStart) finish(false, -1);
	});
	// A killed program reports a crash exit, so a timeout reaches done as ok = false through
	// finished. With the process as context, the timer's call lapses once the process is deleted.
	QTimer::singleShot(timeoutMs, process, &QProcess::kill);
	process->start(QIODevice::ReadWrite);
	// The child sees end of input at once, so a command that tries to ask something does not sit
	// waiting for an answer until the timeout.
	process->closeWriteChannel();
}

void Tovik7Assistant::check() {
	++mCheckCycle;
	mChecking = true;
	emit changed();
	checkNext(Cli::Kinds, {}, mCheckCycle);
}

// Handles one kind and calls itself with the rest; the results so far travel in the arguments, and
// members change only in settle(). Each callback compares the cycle again, because check() may
// have been called while its command ran.
void Tovik7Assistant::checkNext(QStringList kinds, QList<Found> found, int cycle) {
	if (cycle != mCheckCycle) return;
	if (kinds.isEmpty()) {
		settle(found);
		return;
	}
	Found entry;
	entry.kind = kinds.takeFirst();
	const QString byHand = chosen(entry.kind);
	entry.path = byHand.isEmpty() ? programs(entry.kind).value(0) : byHand;
	entry.byHand = !byHand.isEmpty();
	// A kind without a program is still recorded, with an empty path, so the result has an entry
	// for each kind.
	if (entry.path.isEmpty()) {
		found << entry;
		checkNext(kinds, found, cycle);
		return;
	}
	const bool claude = entry.kind == u"claude";
	// The three commands run in sequence, each started from the callback of the one before. A
	// failed one leaves its fields empty or false and the next still runs. The entry is copied
	// into each lambda, hence mutable.
	probe(entry.path, {"--version"}, seams().versionMs, [=](bool ok, int, const QByteArray &output) mutable {
		if (cycle != mCheckCycle) return;
		if (ok) entry.version = Cli::version(QString::fromUtf8(output));
		const QStringList status = claude ? QStringList{"auth", "status"} : QStringList{"login", "status"};
		probe(entry.path, status, seams().statusMs, [=](bool ok, int exitCode, const QByteArray &output) mutable {
			if (cycle != mCheckCycle) return;
			entry.signedIn =
			    ok && (claude ? Cli::claudeSignedIn(output, exitCode) : Cli::codexSignedIn(QString::fromUtf8(output)));
			probe(entry.path, {"mcp", "list"}, seams().listMs, [=](bool ok, int, const QByteArray &output) mutable {
				if (cycle != mCheckCycle) return;
				if (ok) {
					const QString text = QString::fromUtf8(output);
					entry.listed = claude ? Cli::claudeListed(text, false) : Cli::codexListed(text, false);
					entry.connected = claude ? Cli::claudeListed(text, true) : Cli::codexListed(text, true);
				}
				found << entry;
				checkNext(kinds, found, cycle);
			});
		});
	});
}

void Tovik7Assistant::settle(const QList<Found> &found) {
	mFound = found;
	mChecking = false;
	mChecked = true;
	pick();
	const bool anySigned =
	    std::any_of(mFound.begin(), mFound.end(), [](const Found &f) { return !f.path.isEmpty() && f.signedIn; });
	// Asks only when no pass was held or refused so far: states 2 and 3 are not retried from here.
	if (mEnabled && mOnline && mPassState == 0 && anySigned) requestPass([](bool) {});
	if (mFollowTimer.isActive()) {
		// The follow timer goes on while an installed program is signed out, even if the other
		// kind is signed in, and also while the pass is not offered (state 3).
		const bool waiting =
		    std::any_of(mFound.begin(), mFound.end(), [](const Found &f) { return !f.path.isEmpty() && !f.signedIn; });
		if (!waiting && mPassState != 3) mFollowTimer.stop();
	}
	emit changed();
}

bool Tovik7Assistant::choosePath(const QString &kind, const QUrl &file) {
	if (!Cli::Kinds.contains(kind)) return false;
	const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
	// Both tests must hold: the file name fits the kind and the file can be run. Otherwise the
	// earlier choice stays stored and only the notice changes.
	if (Cli::acceptableMacFile(kind, QFileInfo(path).fileName()) && executableFile(path)) {
		QSettings().setValue(pathKey(kind), QFileInfo(path).absoluteFilePath());
		mNotice.clear();
		check();
		return true;
	}
	mNotice = "That file is not the " + Cli::product(kind) + " program. Choose the file named " + kind + ".";
	emit changed();
	return false;
}

void Tovik7Assistant::clearPath(const QString &kind) {
	if (!Cli::Kinds.contains(kind)) return;
	QSettings().remove(pathKey(kind));
	mNotice.clear();
	check();
}
