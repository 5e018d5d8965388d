// The runner itself: settings, the program it picks, its status texts, keep-awake, the program
// rows of the settings page, and the folder and environment its children get.
#include "Tovik7Assistant.h"

#include "service/Tovik7AssistantCli.h"
#include "tool/Paths.h"

#include <QDateTime>
#include <QDir>
#include <QSettings>

#include <algorithm>

using Cli = Tovik7AssistantCli;

namespace {
// The names the settings are saved under; under a changed name the user's saved value would no
// longer be found and the default would apply.
const QString Enabled = QStringLiteral("tovik7/assistant/enabled");
const QString Choice = QStringLiteral("tovik7/assistant/choice");
const QString KeepAwake = QStringLiteral("tovik7/assistant/keepAwake");
const QString Model = QStringLiteral("tovik7/assistant/model");
const QStringList Choices{QStringLiteral("auto"), QStringLiteral("claude"), QStringLiteral("codex")};

QString installCommand(const QString &kind) {
	return kind == u"claude" ? QStringLiteral("curl -fsSL https://claude.ai/install.sh | bash")
	                         : QStringLiteral("curl -fsSL https://chatgpt.com/codex/install.sh | sh");
}
QString installUrl(const QString &kind) {
	return kind == u"claude" ? QStringLiteral("https://code.claude.com/docs/en/setup")
	                         : QStringLiteral("https://developers.openai.com/codex/cli");
}
} // namespace

// One set of values for the whole process, made at first use. The constructor copies recheckMs
// into its timer and uses firstCheckMs at once, so both have to be set before a runner is created.
Tovik7Assistant::Seams &Tovik7Assistant::seams() {
	static Seams values;
	return values;
}

Tovik7Assistant::Tovik7Assistant(QObject *parent) : QObject(parent) {
	const QSettings settings;
	mEnabled = settings.value(Enabled, false).toBool();
	mChoice = settings.value(Choice, "auto").toString();
	// A stored value that is not on the list falls back without being written back; the model
	// below is treated the same way.
	if (!Choices.contains(mChoice)) mChoice = "auto";
	mRecheckTimer.setInterval(seams().recheckMs);
	connect(&mRecheckTimer, &QTimer::timeout, this, &Tovik7Assistant::recheck);
	mKeepAwake = settings.value(KeepAwake, true).toBool();
	mModel = settings.value(Model, Cli::DefaultModel).toString();
	if (!Cli::Models.contains(mModel)) mModel = Cli::DefaultModel;
	// Needs both mEnabled and mKeepAwake, so it comes after the two have been loaded.
	awake();
	mFollowTimer.setInterval(seams().followMs);
	connect(&mFollowTimer, &QTimer::timeout, this, &Tovik7Assistant::followUp);
	if (mEnabled) {
		mRecheckTimer.start();
		QTimer::singleShot(seams().firstCheckMs, this, &Tovik7Assistant::check);
	}
}

Tovik7Assistant::~Tovik7Assistant() {
	stop();
	// Cleared directly and not through setEnabled, which would save the runner as switched off for
	// the next start.
	mEnabled = false;
	mAssertion.release();
	// Checks still running end with the runner and report to nobody.
	endProcesses(findChildren<QProcess *>(QString(), Qt::FindDirectChildrenOnly), this);
}

qint64 Tovik7Assistant::now() const {
	return seams().now ? seams().now() : QDateTime::currentMSecsSinceEpoch();
}

void Tovik7Assistant::setEnabled(bool value) {
	if (value == mEnabled) return;
	mEnabled = value;
	QSettings().setValue(Enabled, value);
	if (value) {
		mRecheckTimer.start();
		check();
	} else {
		mRecheckTimer.stop();
		stop();
		forgetPass(true);
	}
	awake();
	emit changed();
}

void Tovik7Assistant::setKeepAwake(bool value) {
	if (value == mKeepAwake) return;
	mKeepAwake = value;
	QSettings().setValue(KeepAwake, value);
	awake();
	emit changed();
}

void Tovik7Assistant::setModel(const QString &value) {
	if (!Cli::Models.contains(value) || value == mModel) return;
	mModel = value;
	// Only a real change of model clears this; choosing the current one again returns above and
	// leaves it.
	mRefusedModel.clear();
	QSettings().setValue(Model, value);
	emit changed();
}

void Tovik7Assistant::setChoice(const QString &value) {
	if (!Choices.contains(value) || value == mChoice) return;
	mChoice = value;
	QSettings().setValue(Choice, value);
	// pick comes first because it rewrites mDetail, and the note about the ended run must replace
	// that text. When the chosen program is not installed, mKind is empty and pick's "was not
	// found" text stays. A change to "auto" ends no run.
	pick();
	if (value != u"auto") {
		const QString ended = endRunsExcept(value);
		if (!ended.isEmpty() && mKind == value)
			mDetail = Cli::title(value) + " answers from your next message. The " + Cli::title(ended) +
			          " run that was open has been ended.";
	}
	emit changed();
}

// Keeps the computer awake only while both switches are on; the setters call it after changing
// either.
void Tovik7Assistant::awake() {
	if (mEnabled && mKeepAwake)
		mAssertion.create();
	else
		mAssertion.release();
}

void Tovik7Assistant::recheck() {
	if (mEnabled && !answering()) check();
}

void Tovik7Assistant::followUp() {
	// Each tick uses up one count, even when the check below is skipped. From 16 the timer fires
	// sixteen times: the last tick finds 1 and stops it.
	if (mFollowCount-- <= 1) mFollowTimer.stop();
	if (!mChecking && !answering()) check();
}

// Calling it again during a series starts the full sixteen ticks anew.
void Tovik7Assistant::follow() {
	mFollowCount = 16;
	mFollowTimer.setInterval(seams().followMs);
	mFollowTimer.start();
}

// The result points into mFound and must not be kept once that list changes; null means the kind
// has no entry.
const Tovik7Assistant::Found *Tovik7Assistant::entry(const QString &kind) const {
	for (const Found &found : mFound)
		if (found.kind == kind) return &found;
	return nullptr;
}

// Settles which program answers and the text that explains it. A program chosen by name is never
// replaced by the other one: if it has no path, nothing is selected.
void Tovik7Assistant::pick() {
	const Found *selected = nullptr;
	if (mChoice != u"auto") {
		const Found *found = entry(mChoice);
		if (found && !found->path.isEmpty()) selected = found;
	} else {
		// From best to barely usable: signed in and connected, signed in, merely installed. With
		// Claude signed in but unconnected and Codex signed in and connected, Codex wins the first
		// pass, unless mPassState is 1, which stands in for a connection; then the first signed-in
		// entry of mFound wins.
		const std::function<bool(const Found &)> passes[] = {
		    [this](const Found &f) {
			    return !f.path.isEmpty() && f.signedIn && (mPassState == 1 || !f.connected.isEmpty());
		    },
		    [](const Found &f) { return !f.path.isEmpty() && f.signedIn; },
		    [](const Found &f) { return !f.path.isEmpty(); }};
		for (const auto &test : passes) {
			for (const Found &found : mFound)
				if (!selected && test(found)) selected = &found;
			if (selected) break;
		}
	}
	if (!selected) {
		mKind.clear();
		mPath.clear();
		mConnected.clear();
		mSignedIn = false;
		mDetail = mChoice == u"auto" ? QStringLiteral("Install Claude Code or Codex on this computer and sign in with "
		                                              "your own subscription. The setup steps are below.")
		                             : Cli::product(mChoice) + " was not found on this computer. The steps are below.";
		return;
	}
	const Found chosen = *selected;
	// The outcome of the last run belongs to the program that ran, so it is not shown for another.
	if (chosen.kind != mKind) mRunDetail.clear();
	mKind = chosen.kind;
	mPath = chosen.path;
	mSignedIn = chosen.signedIn;
	mConnected = chosen.connected;
	const QString name = Cli::name(mKind);
	// While a run is answering, mDetail is left as it is.
	const auto working = [this] {
		// A re-check keeps what the last run came to.
		if (!answering())
			mDetail =
			    !mRunDetail.isEmpty()
			        ? mRunDetail
			        : QStringLiteral("Messages in your assistant chat are answered on this computer while this app "
			                         "is open.");
	};
	// Signing in comes first, whatever mPassState says. After that 1 is enough by itself, 3 asks
	// for a connection, 2 leaves the text empty, and any other value shows the working text only
	// if a connection is known.
	if (!mSignedIn)
		mDetail = name + " is installed but not signed in. Use Sign in below.";
	else if (mPassState == 1)
		working();
	else if (mPassState == 3) {
		if (mConnected.isEmpty())
			mDetail = name + " is signed in. Open Details below to connect it to your workspace.";
		else
			working();
	} else if (mPassState == 2)
		mDetail.clear();
	else if (!mConnected.isEmpty())
		working();
	else
		mDetail = mOnline ? QStringLiteral("Checking your workspace account…")
		                  : QStringLiteral("Waiting for this app to connect to your workspace.");
}

// The same condition as the first pass in pick, plus the main switch; an empty mKind means that
// pick found nothing.
bool Tovik7Assistant::isReady() const {
	return mEnabled && !mKind.isEmpty() && mSignedIn && (mPassState == 1 || !mConnected.isEmpty());
}

QString Tovik7Assistant::status() const {
	// A live run takes precedence over the chosen program, so the status names the one actually
	// answering. From two runs on their number is added, as in " (2 requests)".
	const QString running = runningKind();
	QString text = !running.isEmpty()
	                   ? Cli::statusText(mEnabled, running, true, true, mOnline, true, false)
	                   : Cli::statusText(mEnabled, mKind, mSignedIn, mPassState == 1 || !mConnected.isEmpty(), mOnline,
	                                     false, mChecking);
	const int count = runs();
	if (count >= 2) text += QString(" (%1 requests)").arg(count);
	return text;
}

// A process that is still starting counts as alive too.
bool Tovik7Assistant::alive(const QProcess *process) const {
	return process && process->state() != QProcess::NotRunning;
}

bool Tovik7Assistant::answering() const {
	return runs() > 0;
}

// mProcesses holds guarded pointers: a deleted process reads as null and is not counted, so the
// list may contain finished ones.
int Tovik7Assistant::runs() const {
	return int(std::count_if(mProcesses.begin(), mProcesses.end(),
	                         [this](const QPointer<QProcess> &process) { return alive(process); }));
}

// Relies on the "kind" property being set on each process; without it status would take the run
// for none.
QString Tovik7Assistant::runningKind() const {
	for (const auto &process : mProcesses)
		if (alive(process)) return process->property("kind").toString();
	return {};
}

QVariantList Tovik7Assistant::programList() const {
	QVariantList rows;
	for (const QString &kind : Cli::Kinds) {
		const Found *found = entry(kind);
		// An entry without a path counts as not installed; from here on a null found covers both
		// cases.
		if (found && found->path.isEmpty()) found = nullptr;
		const bool signedIn = found && found->signedIn;
		const bool connected = found && !found->connected.isEmpty();
		// Wider than connected: with mPassState 1 a signed-in program is ready although its state
		// still reads "not_connected", and needsConnect stays false.
		const bool ready = signedIn && (connected || mPassState == 1);
		// A connection the program already lists only needs its login; otherwise the text has two
		// lines, first adding the connection, then logging in to it.
		QString connect = found && !found->listed.isEmpty()
		                      ? Cli::shown(kind, Cli::connectLoginArgs(kind, found->listed))
		                      : Cli::shown(kind, Cli::connectAddArgs(kind)) + '\n' +
		                            Cli::shown(kind, Cli::connectLoginArgs(kind, Cli::Connection));
		QString state = !found ? "not_installed" : !signedIn ? "not_signed_in" : connected ? "ready" : "not_connected";
		QString stateText = !found      ? Cli::product(kind) + " was not found on this computer"
		                    : !signedIn ? QStringLiteral("Installed, not signed in yet")
		                    : connected ? QStringLiteral("Ready")
		                                : QStringLiteral("Signed in, not connected to your workspace yet");
		rows << QVariantMap{
		    {"kind", kind},
		    {"title", Cli::title(kind)},
		    {"cliName", Cli::name(kind)},
		    {"product", Cli::product(kind)},
		    {"subscription", kind == u"claude" ? "Claude subscription" : "ChatGPT subscription"},
		    {"found", found != nullptr},
		    {"path", found ? QDir::toNativeSeparators(found->path) : QString()},
		    {"version", found ? found->version : QString()},
		    {"byHand", found && found->byHand},
		    {"signedIn", signedIn},
		    {"listed", found && !found->listed.isEmpty()},
		    {"connected", connected},
		    {"ready", ready},
		    {"status", !found     ? "Not installed"
		               : signedIn ? "Connected"
		                          : "Not connected"},
		    {"button", !found     ? "Install"
		               : signedIn ? "Open"
		                          : "Sign in"},
		    {"needsConnect", signedIn && mPassState == 3 && !connected},
		    {"state", state},
		    {"stateText", stateText},
		    {"installCommand", installCommand(kind)},
		    {"installUrl", installUrl(kind)},
		    {"signInCommand", Cli::shown(kind, Cli::signInArgs(kind))},
		    {"connectCommand", connect},
		    {"inUse", mEnabled && kind == mKind && ready},
		};
	}
	return rows;
}

// Creates the folder on every call, which changes nothing when it exists; the path is returned
// whether or not that worked.
QString Tovik7Assistant::folder() {
	const QString path = Paths::getAppLocalDirPath() + "/assistant-run";
	QDir().mkpath(path);
	return path;
}

QProcessEnvironment Tovik7Assistant::environment() {
	QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
	// The programs answer with the user's own subscription, never an API key of the application's.
	for (const char *key : {"ANTHROPIC_API_KEY", "ANTHROPIC_AUTH_TOKEN", "OPENAI_API_KEY"})
		environment.remove(key);
	const QString home = QDir::homePath();
	// These folders go in front, as an application started from the desktop often gets a shorter
	// PATH than a terminal. The first of two equal entries stays: "/usr/bin:/usr/local/bin"
	// becomes the four folders followed by /usr/bin.
	QStringList path{home + "/.local/bin", home + "/.codex/bin", "/opt/homebrew/bin", "/usr/local/bin"};
	path += environment.value("PATH").split(':', Qt::SkipEmptyParts);
	path.removeDuplicates();
	environment.insert("PATH", path.join(':'));
	return environment;
}
