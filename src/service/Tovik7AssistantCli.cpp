/*
 * Turns connection names, pass addresses and program kinds into argument lists, prompts and a
 * shell script, and reads the programs' text output back into names and flags. No state is kept
 * between calls, but the service domain and pass prefix come from the endpoint settings at each
 * use. A connection name found by the list readers can go into the argument builders, which derive
 * the tool prefix or approval key from it. Runs with a pass use a fixed connection name instead
 * and refer to the pass by its environment variable. Refused input gives an empty result or false,
 * which callers must test.
 */
#include "Tovik7AssistantCli.h"

#include "service/Tovik7Endpoints.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace {
const QString Claude = QStringLiteral("claude");

// Anchored at both ends, so one character outside the pattern fails the whole text; a plain match
// would accept a fitting part in the middle.
bool matchesWhole(const QString &pattern, const QString &text) {
	return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}
// Adds the quotes without escaping, so the text must not contain a double quote or backslash.
QString quoted(const QString &text) {
	return '"' + text + '"';
}
QStringList trimmedLines(const QString &text) {
	QStringList lines = text.split('\n');
	for (QString &line : lines)
		line = line.trimmed();
	return lines;
}
} // namespace

QString Tovik7AssistantCli::address() {
	return "mcp." + Tovik7Endpoints::fromSettings().domain;
}

QString Tovik7AssistantCli::url() {
	return "https://" + address() + "/mcp";
}

// The order of the tests decides the text. A missing connection hides a running answer, and a
// running answer hides a lost channel: connected and running but not online still shows
// "answering".
QString Tovik7AssistantCli::statusText(bool enabled, const QString &kind, bool signedIn, bool connected, bool online,
                                       bool running, bool checking) {
	if (!enabled) return QStringLiteral("Off");
	if (kind.isEmpty())
		return checking ? QStringLiteral("Checking…") : QStringLiteral("No Claude or Codex CLI found on this computer");
	const QString n = name(kind);
	if (!signedIn) return n + ": not signed in";
	if (connected && running) return n + ": answering";
	if (connected && online) return n + ": connected";
	if (connected) return n + ": waiting for the workspace connection";
	return n + ": workspace is not connected";
}

QString Tovik7AssistantCli::name(const QString &kind) {
	if (kind == Claude) return QStringLiteral("Claude CLI");
	if (kind == u"codex") return QStringLiteral("Codex CLI");
	return {};
}

QString Tovik7AssistantCli::title(const QString &kind) {
	return kind == Claude ? QStringLiteral("Claude") : QStringLiteral("ChatGPT (Codex)");
}

QString Tovik7AssistantCli::product(const QString &kind) {
	return kind == Claude ? QStringLiteral("Claude Code") : QStringLiteral("Codex");
}

bool Tovik7AssistantCli::trustedPassUrl(const QString &text) {
	const QUrl url(text, QUrl::StrictMode);
	if (!url.isValid() || url.scheme() != u"https" || !url.userInfo().isEmpty() || url.port() != -1) return false;
	if (url.path(QUrl::FullyDecoded) != u"/mcp" || url.hasQuery() || url.hasFragment()) return false;
	const QString domain = QRegularExpression::escape(Tovik7Endpoints::fromSettings().domain);
	return matchesWhole("mcp\\.(?:[a-z0-9-]+\\.)?" + domain, url.host(QUrl::FullyDecoded));
}

// The configured prefix, then "crm_" or "mcp_", then exactly 43 characters of the given set;
// surrounding spaces or a line end make it fail.
bool Tovik7AssistantCli::passToken(const QString &pass) {
	const QString prefix = QRegularExpression::escape(Tovik7Endpoints::fromSettings().passPrefix);
	return matchesWhole(prefix + "(?:crm|mcp)_[A-Za-z0-9_-]{43}", pass);
}

QString Tovik7AssistantCli::passConfig(const QString &url) {
	// The agent program expands the variable from its own environment: the pass is never written here.
	const QJsonObject server{
	    {"headers", QJsonObject{{"Authorization", "Bearer ${" + PassVariable + "}"}}}, {"type", "http"}, {"url", url}};
	const QJsonObject document{{"mcpServers", QJsonObject{{PassConnection, server}}}};
	return QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Compact));
}

namespace {
// Shared by both kinds of Claude run. The allowed entry is the bare connection prefix, which
// covers all tools of that connection. Nobody can answer a permission question in such a run, so
// "dontAsk" has other tools denied instead. An empty model leaves the choice to the program.
QStringList claudeTail(const QString &connection, const QString &model) {
	QStringList args{"--allowedTools",          Tovik7AssistantCli::toolPrefix(connection),
	                 "--disallowedTools",       Tovik7AssistantCli::DisallowedTools,
	                 "--permission-mode",       "dontAsk",
	                 "--output-format",         "json",
	                 "--no-session-persistence"};
	if (!model.isEmpty()) args << "--model" << model;
	return args;
}
QStringList codexHead(const QString &folder) {
	return {"exec", "--skip-git-repo-check", "--ephemeral", "-s", "read-only", "-C", folder};
}
} // namespace

QStringList Tovik7AssistantCli::claudeArgs(const QString &connection, const QString &model) {
	return QStringList{"-p", claudePrompt(connection)} + claudeTail(connection, model);
}

// The strict flag makes the program ignore the user's own MCP entries, so the one server in
// passConfig() is the only one. Its name there and in the prompt and tool prefix must be the same
// PassConnection.
QStringList Tovik7AssistantCli::claudePassArgs(const QString &url, const QString &model) {
	return QStringList{"-p", claudePrompt(PassConnection), "--strict-mcp-config", "--mcp-config", passConfig(url)} +
	       claudeTail(PassConnection, model);
}

// The approval setting is a dotted key, so a name with a dot or space would not fit in it. Such a
// name still gets its run, only without the approval override.
QStringList Tovik7AssistantCli::codexArgs(const QString &folder, const QString &connection) {
	QStringList args = codexHead(folder);
	if (codexPlainName(connection)) args << "-c" << codexApprove(connection);
	return args << codexPrompt(connection);
}

// Defines the server for this run alone through -c overrides. The pass itself is not in the
// arguments, only the name of the variable that holds it, so the child's environment must carry
// that variable.
QStringList Tovik7AssistantCli::codexPassArgs(const QString &folder, const QString &url) {
	const QString server = "mcp_servers." + PassConnection;
	QStringList args = codexHead(folder);
	args << "-c" << server + ".url=" + quoted(url) << "-c" << server + ".bearer_token_env_var=" + quoted(PassVariable)
	     << "-c" << codexApprove(PassConnection);
	return args << codexPrompt(PassConnection);
}

// The rule must be a complete sentence, as " Call the tool" follows it directly. The text sets up
// a loop of take, work and reply, which ends after two no_message answers in a row and a last call
// with stop set.
QString Tovik7AssistantCli::prompt(const QString &take, const QString &reply, const QString &rule) {
	return "The Tovik7 desktop app started you because the account owner sent a message in the Tovik7 app chat. "
	       "Nobody reads what you write here, so never ask a question here. " +
	       rule + " Call the tool " + take +
	       " now and do exactly what its answer says under how: do the work with those Tovik7 tools only, then "
	       "answer with " +
	       reply + ", then call " + take + " again. When " + take +
	       " answers no_message two times in a row, call it one last time with stop set to true and end. If a "
	       "Tovik7 tool is refused or missing, say so in your reply to the owner and carry on.";
}

// Claude sees full tool names, so the connection tovik7 gives "mcp__tovik7__crm-app-chat-take".
// Codex gets the connection named in words instead.
QString Tovik7AssistantCli::claudePrompt(const QString &connection) {
	const QString prefix = toolPrefix(connection) + "__";
	return prompt(prefix + "crm-app-chat-take", prefix + "crm-app-chat-reply",
	              "Use only the tools whose names begin with " + prefix +
	                  " and no other connection, even if another one offers tools with the same names.");
}

QString Tovik7AssistantCli::codexPrompt(const QString &connection) {
	return prompt("crm-app-chat-take of the connection named " + connection,
	              QStringLiteral("crm-app-chat-reply of that same connection"),
	              "Use only the tools of the connection named " + connection +
	                  " and no other connection, even if another one offers tools with the same names.");
}

// Must give the same prefix that Claude Code builds for the connection, or the allowed list and
// the prompt would name tools that do not exist. "my.server one" becomes "mcp__my_server_one". The
// ASCII test is needed because isLetterOrNumber() also accepts letters of other scripts.
QString Tovik7AssistantCli::toolPrefix(const QString &connection) {
	QString name = connection;
	for (QChar &c : name)
		if (!(c.unicode() < 128 && (c.isLetterOrNumber() || c == '_' || c == '-'))) c = '_';
	return "mcp__" + name;
}

QString Tovik7AssistantCli::codexApprove(const QString &connection) {
	return "mcp_servers." + connection + ".default_tools_approval_mode=" + quoted("approve");
}

bool Tovik7AssistantCli::codexPlainName(const QString &connection) {
	return matchesWhole("[A-Za-z0-9_-]+", connection);
}

// Takes the first number with a dot, so "codex-cli 1.2.3" gives "1.2.3"; without one the result is
// empty.
QString Tovik7AssistantCli::version(const QString &text) {
	return QRegularExpression("[0-9]+\\.[0-9]+(\\.[0-9]+)?").match(text).captured(0);
}

bool Tovik7AssistantCli::claudeSignedIn(const QByteArray &output, int exitCode) {
	// The output may have warnings around the JSON, since probe() joins both streams, so only the
	// part from the first to the last brace is parsed. If that part is not valid JSON, the object
	// is empty and the answer is false.
	const qsizetype first = output.indexOf('{');
	const qsizetype last = output.lastIndexOf('}');
	if (first < 0 || last < 0 || first >= last) return false;
	const QJsonObject status = QJsonDocument::fromJson(output.mid(first, last - first + 1)).object();
	if (status.isEmpty()) return false;
	// Only a sign-in with the user's own subscription counts, never an API key or console account.
	const QString method = status.value("authMethod").toString().toLower();
	if (method.contains(u"console") || method.contains(u"api") || method == u"none") return false;
	// An explicit loggedIn decides alone, whatever the exit code. Without it, a zero exit code and
	// a named method are both needed.
	if (status.value("loggedIn").isBool()) return status.value("loggedIn").toBool();
	return exitCode == 0 && !method.isEmpty();
}

// "Not logged in" contains "logged in" when case is ignored, so the first test alone would accept
// a signed-out program.
bool Tovik7AssistantCli::codexSignedIn(const QString &text) {
	return text.contains(u"Logged in", Qt::CaseInsensitive) && !text.contains(u"Not logged in", Qt::CaseInsensitive) &&
	       !text.contains(u"API key", Qt::CaseInsensitive);
}

QString Tovik7AssistantCli::claudeListed(const QString &text, bool connectedOnly) {
	const QString server = "://" + address() + "/";
	for (const QString &line : trimmedLines(text)) {
		const qsizetype at = line.indexOf(u": http");
		if (at < 1 || !line.contains(server)) continue;
		if (connectedOnly && (!line.contains(u"Connected") || line.contains(u"Failed", Qt::CaseInsensitive) ||
		                      line.contains(u"Needs auth", Qt::CaseInsensitive)))
			continue;
		return line.left(at).trimmed();
	}
	return {};
}

// Here the name is the first word of the line. Usable is judged the other way round from
// claudeListed(): a line counts as connected unless it holds one of the unusable words, so a new
// wording for a bad state has to be added to that list.
QString Tovik7AssistantCli::codexListed(const QString &text, bool connectedOnly) {
	const QString server = "://" + address() + "/";
	static const QStringList unusable{"disabled", "not logged in", "unauthenticated", "needs auth"};
	for (const QString &line : trimmedLines(text)) {
		if (!line.contains(server)) continue;
		if (connectedOnly && std::any_of(unusable.begin(), unusable.end(), [&line](const QString &word) {
			    return line.contains(word, Qt::CaseInsensitive);
		    }))
			continue;
		const QString word = line.split(QRegularExpression("\\s+")).value(0);
		if (!word.isEmpty()) return word;
	}
	return {};
}

// Allows the bare name or a name with a suffix after a hyphen: "codex" and "codex-arm64" pass,
// "codex.sh" does not. Testing the kind first also means that only a plain word enters the
// pattern.
bool Tovik7AssistantCli::acceptableMacFile(const QString &kind, const QString &fileName) {
	if (!Kinds.contains(kind)) return false;
	return matchesWhole(kind + "(?:-[A-Za-z0-9._-]+)?", fileName);
}

QStringList Tovik7AssistantCli::signInArgs(const QString &kind) {
	if (kind == Claude) return {"auth", "login", "--claudeai"};
	return {"login"};
}

QStringList Tovik7AssistantCli::connectAddArgs(const QString &kind) {
	if (kind == Claude) return {"mcp", "add", "--transport", "http", "--scope", "user", Connection, url()};
	return {"mcp", "add", Connection, "--url", url()};
}

// The name is a parameter because an entry the user already has may be called something other than
// Connection.
QStringList Tovik7AssistantCli::connectLoginArgs(const QString &, const QString &connection) {
	return {"mcp", "login", connection};
}

// Joined without quoting, so the result is text to show; terminalScript() quotes its words
// separately.
QString Tovik7AssistantCli::shown(const QString &kind, const QStringList &words) {
	return (kind == Claude ? QStringLiteral("claude ") : QStringLiteral("codex ")) + words.join(' ');
}

// Builds the whole script or nothing: a relative path, an empty command or a single refused word
// gives an empty string, never a shorter script.
QString Tovik7AssistantCli::terminalScript(const QString &program, const QString &folder,
                                           const QList<QStringList> &commands, bool openProgram) {
	if (!program.startsWith('/') || !folder.startsWith('/') || (commands.isEmpty() && !openProgram)) return {};
	const QString quotedProgram = posixQuote(program);
	const QString quotedFolder = posixQuote(folder);
	// Empty can only mean refusal here, because even an empty text would come back as a pair of
	// quotes.
	if (quotedProgram.isEmpty() || quotedFolder.isEmpty()) return {};
	// Without the unset, keys from the user's shell could take the place of the subscription
	// sign-in. The trap deletes the script file when the shell exits, also after a failed step.
	QStringList lines{"#!/bin/sh", "unset ANTHROPIC_API_KEY ANTHROPIC_AUTH_TOKEN OPENAI_API_KEY",
	                  "trap 'rm -f -- \"$0\"' EXIT", "cd " + quotedFolder + " || exit 1"};
	for (const QStringList &command : commands) {
		if (command.isEmpty()) return {};
		QStringList words;
		for (const QString &word : command) {
			if (!fixedWord(word)) return {};
			words << posixQuote(word);
		}
		// A failed command ends the script with its own exit code, so a login does not run after a
		// failed add.
		lines << quotedProgram + ' ' + words.join(' ') + " || exit $?";
	}
	// Started without an exit test, so the closing message is printed whatever code the program
	// returns.
	if (openProgram) lines << quotedProgram;
	lines << "printf '\\nReturn to Orvelle when sign-in is complete.\\n'";
	return lines.join('\n') + '\n';
}

// Inside single quotes the shell treats no character as special, so only the quote itself needs
// care: it is closed, written escaped and reopened, and "it's" becomes 'it'\''s'. Line breaks and
// null characters are refused with an empty result.
QString Tovik7AssistantCli::posixQuote(const QString &text) {
	if (text.contains(QChar(0)) || text.contains('\r') || text.contains('\n')) return {};
	return '\'' + QString(text).replace('\'', QStringLiteral("'\\''")) + '\'';
}

// At least one character, all from this set. The service URL passes, while a connection name with
// a space fails and so empties the whole script.
bool Tovik7AssistantCli::fixedWord(const QString &word) {
	return matchesWhole("[A-Za-z0-9_.:/=-]+", word);
}
