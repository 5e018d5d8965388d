/*
 * Installs two scripted agent programs and plays the service that gives them work. The constructor
 * copies the program under both names with a JSON file of replies beside each, then connects the
 * MCP tools, the chat server and the account's server to this object. Messages reach the tools
 * through the waiting function and answers leave through answered; answerFor() ties both to a
 * FakeAssistant. announce() sends a numbered call over the chat, and matching results collect in
 * readiness. The servers and the chat are held by reference and must outlive the runner.
 */
#include "FakeDemoRunner.h"

#include "FakeAssistant.h"
#include "FakeChatServer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>

namespace orvelle::test {

namespace {
// One scripted reply: the text to print and the exit code, 0 unless given.
QJsonObject says(const QString &out, int exit = 0) {
	return {{"out", out}, {"exit", exit}};
}

// The {message} mark stays in the text as a placeholder; answerTo() fills it in to give the answer
// to expect. A kind other than "claude" gets the Codex wording.
QString answerTemplate(const QString &kind) {
	const QString product = kind == u"claude" ? QStringLiteral("Claude Code") : QStringLiteral("Codex");
	return "This answer comes from " + product +
	       " on your computer (the demo's stand-in for it). It took your message “{message}” through your "
	       "workspace's tools and answered it here, as your own " +
	       product + " would.";
}

QJsonObject run(const QString &kind, int thinkMs) {
	return {{"answer", answerTemplate(kind)}, {"delayMs", thinkMs}};
}
} // namespace

FakeDemoRunner::FakeDemoRunner(FakeTovik7Server &server, FakeTovik7Account &account, FakeChatServer &chat,
                               const QString &agentProgram, const QString &folder, Timing timing)
    : mAccount(account), mChat(chat), mTools(server, account), mTiming(timing) {
	const QString connected = "tovik7: " + QString("https://%1%2").arg(FakeAgentTools::Host, FakeAgentTools::Path) +
	                          " (HTTP) - ✓ Connected\n";
	const QJsonObject claude{
	    {"version", says("2.1.3 (Claude Code)\n")},
	    {"status", says(R"({"loggedIn": true, "authMethod": "claude.ai", "subscriptionType": "pro"})"
	                    "\n")},
	    {"list", says("No MCP servers configured. Use `claude mcp add` to add a server.\n")},
	    {"signIn", says("You are signed in with your Claude subscription.\n")},
	    // Open in a terminal: the connection is added and authorised, then the program would start.
	    {"add", QJsonObject{{"out", "Added HTTP MCP server tovik7 to user config\n"},
	                        {"sets", QJsonObject{{"list", says(connected)}}}}},
	    {"mcpLogin", says("Authentication successful. Connected to tovik7.\n")},
	    {"other", says("Claude Code would start here; the demo's stand-in ends at once.\n")},
	    {"run", run("claude", mTiming.thinkMs)}};
	// The status reply exits with 1 until the sign-in's "sets" entry puts another status reply in
	// its place, one that exits with 0.
	const QJsonObject codex{
	    {"version", says("codex-cli 0.9.1\n")},
	    {"status", says("Not logged in\n", 1)},
	    {"list", says("No MCP servers configured yet.\n")},
	    {"signIn", QJsonObject{{"out", "Successfully logged in\n"},
	                           {"sets", QJsonObject{{"status", says("Logged in using ChatGPT\n")}}}}},
	    {"other", says("Codex would start here; the demo's stand-in ends at once.\n")},
	    {"run", run("codex", mTiming.thinkMs)}};
	// The conditions run in order and stop at the first failure. mBin is set only when all of them
	// hold, so an empty bin() tells the caller that the setup failed.
	const QString bin = QDir(folder).absoluteFilePath("bin");
	// A demo started again in its folder begins a fresh record.
	if (QDir().mkpath(bin) && install(agentProgram, bin + "/claude", claude) &&
	    install(agentProgram, bin + "/codex", codex) &&
	    (!QFile::exists(bin + "/record.jsonl") || QFile::remove(bin + "/record.jsonl")))
		mBin = bin;

	// Both lambdas look up the public functions when called, so these may be set or replaced after
	// construction. Without them no message waits and answers are dropped.
	mTools.waiting = [this] { return waiting ? waiting() : QList<FakeAgentTools::Message>(); };
	mTools.answered = [this](const FakeAgentTools::Message &message, const QString &text) {
		if (answered) answered(message, text);
	};
	// Only results to announcements already made are kept: after two of them, ids 9001 and 9002
	// count and 9003 does not. Frames without a "result", such as errors, are ignored.
	connect(&chat, &FakeChatServer::callReceived, this, [this](const QJsonObject &frame) {
		const QJsonValue id = frame.value("id");
		if (frame.contains("result") && id.isDouble() && id.toInt() > FirstId && id.toInt() <= FirstId + mAnnounced)
			readiness << frame.value("result").toObject();
	});
	// A runner that comes back (takes a pass) gets the messages that waited for it.
	mReannounce.setSingleShot(true);
	// Starting a running timer restarts it, so several passes in quick succession lead to one
	// announcement, this long after the last.
	mReannounce.setInterval(mTiming.reannounceMs);
	// Asked again here because the messages may have been answered during the delay.
	connect(&mReannounce, &QTimer::timeout, this, [this] {
		if (waiting && !waiting().isEmpty()) announce();
	});
	connect(&server, &FakeTovik7Server::requestReceived, this, [this](const FakeRequest &request) {
		// Only what waited before: a message that comes meanwhile is announced on its own.
		if (request.method == "POST" && request.path == FakeTovik7Account::apiPath("mobile/assistant/pass") &&
		    waiting && !waiting().isEmpty())
			mReannounce.start();
	});
}

// Puts the program at file and its replies at file + ".json". The old copy goes first, since
// QFile::copy() does not overwrite.
bool FakeDemoRunner::install(const QString &agentProgram, const QString &file, const QJsonObject &answers) {
	QFile::remove(file);
	if (!QFile::copy(agentProgram, file) ||
	    !QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
		return false;
	QFile control(file + ".json");
	return control.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
	       control.write(QJsonDocument(answers).toJson()) > 0;
}

// The assistant is captured by reference, so it must live as long as these functions can be
// called. Both earlier functions are replaced.
void FakeDemoRunner::answerFor(FakeAssistant &assistant) {
	waiting = [&assistant] {
		// Oldest conversation first; in each, the owner's messages since its last answer.
		QList<FakeAgentTools::Message> list;
		for (auto it = assistant.conversations.crbegin(); it != assistant.conversations.crend(); ++it) {
			const QString conversation = it->value("id").toString();
			if (!assistant.waiting.contains(conversation)) continue;
			// An answer empties the list, so for question A, an answer, then questions B and C,
			// only B and C remain. The AgentWorking text does not count as an answer; otherwise a
			// question would vanish as soon as work on it showed.
			QList<FakeAgentTools::Message> asked;
			for (const QJsonValue &value : assistant.messages.value(conversation)) {
				const QJsonObject message = value.toObject();
				const QString text = FakeAssistant::textOf(message);
				if (message.value("role") == QJsonValue("user"))
					asked.append({message.value("id").toString(), conversation, text});
				else if (text != QLatin1String(FakeAssistant::AgentWorking))
					asked.clear();
			}
			list << asked;
		}
		return list;
	};
	answered = [&assistant](const FakeAgentTools::Message &message, const QString &text) {
		// The answer goes to the conversation as a whole; which of its messages was taken plays no
		// part.
		assistant.answerWaiting(message.conversationId, text);
	};
}

void FakeDemoRunner::announce() {
	// The count goes up before the call is sent, so its result already falls within the accepted
	// ids. The first id is 9001.
	const int id = FirstId + ++mAnnounced;
	mChat.sendText(
	    QJsonDocument(
	        QJsonObject{{"jsonrpc", "2.0"}, {"id", id}, {"method", "assistantWanted"}, {"params", QJsonArray()}})
	        .toJson(QJsonDocument::Compact));
}

QList<QJsonObject> FakeDemoRunner::records(const QString &command) const {
	QList<QJsonObject> list;
	QFile file(mBin + "/record.jsonl");
	// mBin is tested before the file is opened. A missing record gives an empty list, as before
	// the first call.
	if (mBin.isEmpty() || !file.open(QIODevice::ReadOnly)) return list;
	// The piece after the last newline is empty and parses to an empty object, which the check
	// below skips, as it does a line that is not JSON.
	for (const QByteArray &line : file.readAll().split('\n')) {
		const QJsonObject record = QJsonDocument::fromJson(line).object();
		if (!record.isEmpty() && (command.isEmpty() || record.value("command").toString() == command)) list << record;
	}
	return list;
}

QString FakeDemoRunner::answerTo(const QString &kind, const QString &text) {
	return answerTemplate(kind).replace("{message}", text);
}

bool FakeDemoRunner::limitRuns(const QString &configHome, int minutes) {
	QSettings settings(QDir(configHome).filePath("orvelle/orvelle.conf"), QSettings::IniFormat);
	settings.setValue("tovik7/assistant/runLimitMinutes", minutes);
	// Writes the file at once, so that status() reflects the write and a program started
	// afterwards reads the limit.
	settings.sync();
	return settings.status() == QSettings::NoError;
}

} // namespace orvelle::test
