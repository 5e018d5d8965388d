// A stand-in for the Claude Code and Codex programs, copied by the tests and the demo under the
// names "claude" and "codex". Its answers come from "<name>.json" beside it: one object per
// command ("version", "status", "list", "add", "mcpLogin", "signIn", "run"), each with "out",
// "err", "exit", "delayMs", "hang" and "sets" (answers of other commands it writes into the file,
// as a sign-in changes what the status says afterwards). A "run" with an "answer" answers the
// owner through the service's MCP tools as the real programs do (FakeAgentAnswer.h), after its
// "delayMs", over the connection its instruction names: the run's own, or one of the top-level
// "servers" (its own configuration, name → {"url", "token"}). Every call appends one JSON line to
// "record.jsonl" beside it: argv, working folder, whether stdin was at its end, the names of the
// environment's variables, a SHA-256 of the pass (never the pass), in a run the tools it tried
// because its argv left them allowed, and in an answering run what it did (written at its end).
#include "FakeAgentAnswer.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QThread>
#include <cstdio>
#include <poll.h>
#include <unistd.h>

namespace {
QString command(const QStringList &args) {
	const QString first = args.value(0);
	if (first == "--version") return "version";
	if ((first == "auth" || first == "login") && args.value(1) == "status") return "status";
	if (first == "mcp") {
		const QString second = args.value(1);
		return second == "list" ? "list" : second == "add" ? "add" : second == "login" ? "mcpLogin" : "mcp";
	}
	if (first == "auth" || first == "login") return "signIn";
	if (first == "-p" || first == "exec") return "run";
	return "other";
}

// The threads this process has now.
qsizetype threadCount() {
	return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// Standard input closed by the parent reads as its end at once.
bool stdinAtEnd() {
	pollfd fd{STDIN_FILENO, POLLIN, 0};
	if (::poll(&fd, 1, 300) <= 0) return false;
	char byte;
	return ::read(STDIN_FILENO, &byte, 1) == 0;
}

QString valueAfter(const QStringList &args, const QString &option) {
	const qsizetype at = args.indexOf(option);
	return at < 0 ? QString() : args.value(at + 1);
}

// The tools a run would use: each one its argv does not deny.
QStringList attempts(const QString &name, const QStringList &args) {
	QStringList tried;
	if (name == "claude") {
		const QStringList denied = valueAfter(args, "--disallowedTools").split(',');
		const bool asks = valueAfter(args, "--permission-mode") != "dontAsk";
		for (const char *tool : {"Bash", "Read", "Grep", "Write", "Edit", "WebFetch", "WebSearch", "Task", "Agent"})
			if (!denied.contains(tool)) tried << tool;
		if (asks) tried << "ask";
		return tried;
	}
	// Codex is held by its sandbox: read-only, it writes nothing.
	if (valueAfter(args, "-s") != "read-only") tried << "write";
	if (!args.contains("--ephemeral")) tried << "keep";
	return tried;
}
} // namespace

int main(int argc, char *argv[]) {
	const QCoreApplication app(argc, argv);
	const QFileInfo self(QString::fromLocal8Bit(argv[0]));
	const QString name = self.fileName();
	const QDir dir = self.absoluteDir();
	QStringList args;
	for (int i = 1; i < argc; ++i)
		args << QString::fromLocal8Bit(argv[i]);
	const QString which = command(args);

	const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
	QStringList names = environment.keys();
	names.sort();
	const QByteArray pass = environment.value("TOVIK7_APP_PASS").toUtf8();
	QJsonObject record{
	    {"name", name},
	    {"command", which},
	    {"argv", QJsonArray::fromStringList(args)},
	    {"cwd", QDir::currentPath()},
	    {"stdinAtEnd", stdinAtEnd()},
	    {"env", QJsonArray::fromStringList(names)},
	    {"path", environment.value("PATH")},
	    {"passSha256", pass.isEmpty()
	                       ? QString()
	                       : QString::fromLatin1(QCryptographicHash::hash(pass, QCryptographicHash::Sha256).toHex())}};
	if (which == "run") record.insert("attempts", QJsonArray::fromStringList(attempts(name, args)));
	const auto keep = [&dir](const QJsonObject &line) {
		QFile log(dir.filePath("record.jsonl"));
		if (log.open(QIODevice::Append)) log.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
	};

	QFile control(dir.filePath(name + ".json"));
	const QJsonObject answers =
	    control.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(control.readAll()).object() : QJsonObject();
	const QJsonObject answer = answers.value(which).toObject();
	if (which == "run" && answer.value("answer").isString()) {
		QThread::msleep(answer.value("delayMs").toInt());
		const qsizetype threads = threadCount();
		const int exitCode =
		    orvelle::test::answerOwner(name, args, answer, answers.value("servers").toObject(), environment, record);
		keep(record);
		// The network thread of the run's connection ends a moment after the connection is gone. An
		// exit before that leaves its TLS state unfreed: the leak check of a sanitized build reports it
		// and fails a run that answered, which the program then reports or runs again.
		const QDeadlineTimer deadline(10000);
		while (threadCount() > threads && !deadline.hasExpired())
			QThread::msleep(5);
		return exitCode;
	}
	keep(record);
	// A command that changes what the program answers later (a sign-in done in a terminal).
	const QJsonObject sets = answer.value("sets").toObject();
	if (!sets.isEmpty()) {
		QJsonObject changed = answers;
		for (auto it = sets.begin(); it != sets.end(); ++it)
			changed.insert(it.key(), it.value());
		QFile rewrite(dir.filePath(name + ".json"));
		if (rewrite.open(QIODevice::WriteOnly | QIODevice::Truncate)) rewrite.write(QJsonDocument(changed).toJson());
	}
	const QByteArray out = answer.value("out").toString().toUtf8();
	const QByteArray err = answer.value("err").toString().toUtf8();
	std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
	std::fwrite(err.constData(), 1, size_t(err.size()), stderr);
	std::fflush(stdout);
	std::fflush(stderr);
	if (answer.value("hang").toBool())
		for (;;)
			QThread::sleep(60);
	QThread::msleep(answer.value("delayMs").toInt());
	return answer.value("exit").toInt();
}
