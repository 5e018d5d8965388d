// Runs: when a message waits, the picked program is started once, non-interactively, confined to
// the service's tools, with the pass only in its environment; runs are spaced and bounded, and end
// with a sentence of their outcome.
#include "Tovik7Assistant.h"

#include "service/Tovik7AssistantCli.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <utility>

using Cli = Tovik7AssistantCli;

namespace {
constexpr qint64 RunSpacingMs = 12000;
constexpr qint64 EarlyFailureMs = 30000;
constexpr int StopWaitMs = 3000;
// The largest whole number of minutes below 2^31 ms.
constexpr qint64 LongestRunMinutes = 35791;

bool executableFile(const QString &path) {
	const QFileInfo info(path);
	return !path.isEmpty() && info.isFile() && info.isExecutable();
}
} // namespace

// What a run's end is judged by: the launch as it was.
struct Tovik7Assistant::Run {
	// Null once the process is destroyed, so finished can test it before use.
	QPointer<QProcess> process;
	QString model; // the model word passed, possibly empty
	bool withPass = false;
	qint64 at = 0;
	QString kind;
	QString path;
	QString modelSetting;
};

// A setting of 0, or one that is no number, gives 1; a setting of 9 gives 6.
int Tovik7Assistant::maxRuns() {
	return std::clamp(QSettings().value("tovik7/assistant/maxRuns", 3).toInt(), 1, 6);
}

// The first run needs no spacing. With one active and the last start 5 seconds ago the answer is
// no; after 12 seconds it is yes, as long as maxRuns allows a second.
bool Tovik7Assistant::room() const {
	const int active = runs();
	if (active == 0) return true;
	if (active >= maxRuns()) return false;
	return now() - mLastStart >= RunSpacingMs;
}

// Readiness is read before start or check runs, so the reply tells what was true when the question
// came, while answering() already counts a run started here.
QJsonObject Tovik7Assistant::wanted() {
	const bool ready = isReady();
	if (ready) {
		if (room()) start();
	} else if (mEnabled && !mChecking) {
		check();
	}
	return {{"version", 1}, {"enabled", mEnabled}, {"cli", mKind}, {"ready", ready}, {"answering", answering()}};
}

void Tovik7Assistant::start() {
	if (!room() || mStartWaiting || !isReady()) return;
	if (!executableFile(mPath)) {
		check();
		return;
	}
	// State 1 says that a pass was accepted, not that it is still fresh; requestPass below renews
	// it where needed.
	if (mPassState != 1) {
		launch(false);
		return;
	}
	// Set before the request, because a fresh pass calls the callback inside requestPass, and that
	// call must be the one to clear the flag.
	mStartWaiting = true;
	const quint64 epoch = mRunEpoch;
	requestPass([this, epoch](bool ok) {
		// stop and forgetPass raise the epoch and clear the flag themselves. The flag may by now
		// belong to a later start, so it is left alone here.
		if (mRunEpoch != epoch) return;
		mStartWaiting = false;
		if (!room()) return;
		// Without a pass, a program that has its own connection can still run.
		if (mEnabled && (ok || !mConnected.isEmpty())) launch(ok);
	});
}

void Tovik7Assistant::launch(bool withPass) {
	// The conditions are tested again because the wait for a pass may have changed them and
	// finished calls this directly. The spacing of room() is not applied, so a retry need not wait
	// for it.
	if (!isReady() || runs() >= maxRuns() || !executableFile(mPath)) return;
	if (!withPass && mConnected.isEmpty()) return;
	auto *process = new QProcess(this);
	mProcesses.removeIf([](const QPointer<QProcess> &entry) { return entry.isNull(); });
	mProcesses << process;
	const QString runFolder = folder();
	// An empty word means that no model is named: for the default setting, for the word that
	// failed before, and for programs other than claude.
	QString model = mModel == u"default" ? QString() : mModel;
	if (model == mRefusedModel || mKind != u"claude") model.clear();
	QProcessEnvironment env = environment();
	if (withPass) env.insert(Cli::PassVariable, mPassValue);
	// Kept on the process because mKind may change while it runs; endRunsExcept compares this
	// value.
	process->setProperty("kind", mKind);
	process->setProgram(mPath);
	process->setWorkingDirectory(runFolder);
	process->setProcessEnvironment(env);
	const bool claude = mKind == u"claude";
	if (withPass)
		process->setArguments(claude ? Cli::claudePassArgs(mPassUrl, model) : Cli::codexPassArgs(runFolder, mPassUrl));
	else
		process->setArguments(claude ? Cli::claudeArgs(mConnected, model) : Cli::codexArgs(runFolder, mConnected));
	const QString log = qEnvironmentVariable("TOVIK7_ASSISTANT_LOG");
	if (log.isEmpty()) {
		process->setStandardOutputFile(QProcess::nullDevice());
		process->setStandardErrorFile(QProcess::nullDevice());
	} else {
		process->setStandardOutputFile(log, QIODevice::Append);
		process->setStandardErrorFile(log, QIODevice::Append);
	}
	mLastStart = now();
	// Both the word passed and the setting are kept: the word may be empty where the setting is
	// not, and finished needs both to judge a failure.
	const Run run{process, model, withPass, mLastStart, mKind, mPath, mModel};
	connect(process, &QProcess::finished, this,
	        [this, run](int exitCode, QProcess::ExitStatus status) { finished(run, exitCode, status); });
	// QProcess does not emit finished for a program that could not start, so that case needs its
	// own cleanup.
	connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
		if (error == QProcess::FailedToStart) failedToStart(process);
	});
	// Zero, the default, sets no limit. A setting of 100000 is cut to 35791, which at 60000 ms a
	// minute is 2147460000 and still fits an int. The timer ends with the process, its context
	// object.
	const qint64 limit = QSettings().value("tovik7/assistant/runLimitMinutes", 0).toLongLong();
	if (limit >= 1)
		QTimer::singleShot(int(std::min(limit, LongestRunMinutes) * seams().minuteMs), Qt::CoarseTimer, process,
		                   &QProcess::kill);
	process->start(QIODevice::ReadWrite);
	// The program reads end of input at once and does not wait for someone to type.
	process->closeWriteChannel();
	emit changed();
}

void Tovik7Assistant::finished(const Run &run, int exitCode, QProcess::ExitStatus exitStatus) {
	// Taken from the list before a retry below adds its own process.
	mProcesses.removeAll(run.process);
	if (run.process) run.process->deleteLater();
	const bool failed = exitCode != 0 || exitStatus == QProcess::CrashExit;
	const qint64 elapsed = now() - run.at;
	// A retry needs the same program, path and model setting as at launch, a model word that was
	// passed, and a failure within 30 seconds; a clock set back gives a negative time and no
	// retry. The second run has no model word, so its failure falls through to the message and
	// cannot loop.
	if (mKind == run.kind && mPath == run.path && mModel == run.modelSetting && !run.model.isEmpty() && failed &&
	    elapsed >= 0 && elapsed < EarlyFailureMs) {
		// The model word may be one this subscription does not offer: once more without it.
		mRefusedModel = run.model;
		if (mEnabled && !mKind.isEmpty() && mSignedIn) {
			// The retry keeps the way of the first run. If that used a pass which has since run
			// out, start asks for a new one.
			if (mPassState == 1) {
				if (!run.withPass)
					launch(false);
				else if (!mPassValue.isEmpty() && now() < mPassUntil)
					launch(true);
				else
					start();
				return;
			}
			if (!mConnected.isEmpty()) {
				if (run.withPass)
					start();
				else
					launch(false);
				return;
			}
		}
	}
	const QString time = QDateTime::fromMSecsSinceEpoch(now()).toString("h:mm AP");
	mDetail = !failed ? "Last answered at " + time + "."
	                  : "The last run ended with a problem at " + time + ". Open " + Cli::name(run.kind) +
	                        " once to check that it still works.";
	mRunDetail = mDetail;
	emit changed();
}

void Tovik7Assistant::failedToStart(QProcess *process) {
	mProcesses.removeAll(process);
	process->deleteLater();
	mDetail = Cli::name(mKind) + " could not be started.";
	emit changed();
	check();
}

// The receiver is disconnected first, so a killed run reaches neither the retry nor the message in
// finished. All are killed before the first wait, so they end side by side and the waits do not
// add up in the usual case.
void Tovik7Assistant::endProcesses(const QList<QProcess *> &processes, QObject *receiver) {
	for (QProcess *process : processes) {
		process->disconnect(receiver);
		if (process->state() != QProcess::NotRunning) process->kill();
	}
	for (QProcess *process : processes) {
		if (process->state() != QProcess::NotRunning) process->waitForFinished(StopWaitMs);
		process->deleteLater();
	}
}

void Tovik7Assistant::stop() {
	++mRunEpoch;
	mStartWaiting = false;
	// The list is emptied before the waits, and entries whose process is already destroyed are
	// dropped.
	QList<QProcess *> live;
	for (const auto &process : std::exchange(mProcesses, {}))
		if (process) live << process;
	endProcesses(live, this);
}

void Tovik7Assistant::stopRun() {
	// Counted before stop empties the list, as the wording depends on it.
	const int count = runs();
	if (count == 0) return;
	stop();
	mDetail = count >= 2 ? QStringLiteral("You stopped the runs. To cancel a request itself, send the word stop in its "
	                                      "chat.")
	                     : QStringLiteral("You stopped the run. To cancel the request itself, send the word stop in "
	                                      "the chat.");
	emit changed();
}

// Returns the kind of the first run ended, or an empty string when none had to end.
QString Tovik7Assistant::endRunsExcept(const QString &kind) {
	QList<QProcess *> ending;
	for (const auto &process : mProcesses)
		if (alive(process) && process->property("kind").toString() != kind) ending << process;
	if (ending.isEmpty()) return {};
	const QString first = ending.first()->property("kind").toString();
	// Done after the search, since removing entries while walking mProcesses would upset the loop.
	for (QProcess *process : ending)
		mProcesses.removeAll(process);
	endProcesses(ending, this);
	return first;
}
