// Sign-in and connection in a terminal: a small self-deleting script with the exact commands,
// every word quoted, opened in the user's terminal; then the programs are checked again for a while.
#include "Tovik7Assistant.h"

#include "service/Tovik7AssistantCli.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryFile>

using Cli = Tovik7AssistantCli;

namespace {
const QString CouldNotOpen = QStringLiteral(
    "The terminal window could not be opened from here. Copy the command and run it in a terminal yourself.");

// The first terminal program found, started detached on the script.
bool openTerminal(const QString &script) {
	// Each program comes with the option that precedes a command, so the last entry runs as xterm
	// -e followed by the script's path.
	const std::pair<const char *, QStringList> terminals[] = {
	    {"x-terminal-emulator", {"-e"}}, {"gnome-terminal", {"--"}}, {"konsole", {"-e"}}, {"xterm", {"-e"}}};
	for (const auto &[name, args] : terminals) {
		const QString program = QStandardPaths::findExecutable(QString::fromLatin1(name));
		if (!program.isEmpty()) return QProcess::startDetached(program, args + QStringList{script});
	}
	return false;
}
} // namespace

// With commands the script runs them, and openProgram adds the program itself; with none and
// openProgram true it just opens the program. Success or failure, mNotice is set and changed is
// emitted, so callers need not report a failure themselves.
bool Tovik7Assistant::console(const QString &kind, const QList<QStringList> &commands, bool openProgram) {
	// Called on the spot, so that each early return leads to the one failure notice below.
	const auto opened = [&]() -> bool {
		const Found *found = entry(kind);
		if (!found) return false;
		const QString program = QDir::toNativeSeparators(found->path);
		const QFileInfo info(program);
		if (!info.isFile() || !info.isExecutable()) return false;
		const QString script = Cli::terminalScript(program, folder(), commands, openProgram);
		if (script.isEmpty()) return false;
		// The name is made unique from the X letters. Automatic removal stays on until a terminal
		// has started, so a return before that leaves no script behind.
		QTemporaryFile file(folder() + "/sign-in-XXXXXX.command");
		if (!file.open()) return false;
		const QByteArray bytes = script.toUtf8();
		// The flush brings out a write error, such as a full disk, before the script is run. The
		// owner alone may read, change or execute it.
		if (file.write(bytes) != bytes.size() || !file.flush() ||
		    !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
			return false;
		file.close();
		// A terminal function set in seams() takes the place of the real one.
		const bool started = seams().terminal ? seams().terminal(file.fileName()) : openTerminal(file.fileName());
		// Once the terminal runs it, the script deletes itself.
		if (started) file.setAutoRemove(false);
		return started;
	}();
	if (opened) {
		if (!commands.isEmpty() || !openProgram)
			mNotice = QStringLiteral("A terminal window was opened. Finish the steps there; this page follows along.");
		else
			mNotice = Cli::name(kind) + " was opened in its own window.";
		// Commands can change the sign-in or connection, so the programs are watched afterwards;
		// just opening one needs no watch.
		if (!commands.isEmpty()) follow();
	} else {
		mNotice = CouldNotOpen;
	}
	emit changed();
	return opened;
}

bool Tovik7Assistant::openSignIn(const QString &kind) {
	if (!Cli::Kinds.contains(kind)) return false;
	return console(kind, {Cli::signInArgs(kind)}, false);
}

bool Tovik7Assistant::openConnect(const QString &kind) {
	if (!Cli::Kinds.contains(kind)) return false;
	const Found *found = entry(kind);
	// A connection already listed needs the login step alone, under the name it is listed by.
	// Otherwise it is added first under Cli::Connection and then logged in. An unknown entry also
	// goes on to console, which fails with its notice.
	if (found && !found->listed.isEmpty()) return console(kind, {Cli::connectLoginArgs(kind, found->listed)}, false);
	return console(kind, {Cli::connectAddArgs(kind), Cli::connectLoginArgs(kind, Cli::Connection)}, false);
}

// Opens the program after the steps it still lacks: add and login when nothing is listed, login
// alone when it is listed but not connected, none when connected.
bool Tovik7Assistant::openProgram(const QString &kind) {
	if (!Cli::Kinds.contains(kind)) return false;
	const Found *found = entry(kind);
	if (!found || found->path.isEmpty()) return false;
	if (found->listed.isEmpty())
		return console(kind, {Cli::connectAddArgs(kind), Cli::connectLoginArgs(kind, Cli::Connection)}, true);
	// The stored state may be out of date, as the user may have connected in the meantime, so the
	// program's own list is asked before a login is demanded.
	if (found->connected.isEmpty() && Cli::fixedWord(found->listed)) {
		mNotice = "Opening " + Cli::name(kind) + "…";
		emit changed();
		// Copied, because the answer comes after this call has returned and the callback should
		// not rely on the entry.
		const QString listed = found->listed;
		const bool claude = kind == u"claude";
		probe(found->path, {"mcp", "list"}, seams().listMs,
		      [this, kind, listed, claude](bool ok, int, const QByteArray &output) {
			      const QString text = QString::fromUtf8(output);
			      const QString connected = claude ? Cli::claudeListed(text, true) : Cli::codexListed(text, true);
			      // A failed probe counts as not connected and leads to the login step.
			      if (ok && !connected.isEmpty()) {
				      console(kind, {}, true);
				      if (!answering()) check();
			      } else {
				      console(kind, {Cli::connectLoginArgs(kind, listed)}, true);
			      }
		      });
		// True here means that the question was put; whether a window opened is told later by
		// console's notice.
		return true;
	}
	return console(kind, {}, true);
}

void Tovik7Assistant::copy(const QString &text) {
	// With a plain QCoreApplication there is no clipboard, and the call does nothing.
	if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
		if (QClipboard *clipboard = app->clipboard()) clipboard->setText(text);
}
