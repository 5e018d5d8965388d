// The fixed words of the local agent runner: the names it gives the service's MCP connection, the
// argument lists and instruction of a run, the readers of the programs' status output, the words
// of sign-in and connection, the Terminal script and the status texts. All pure functions; the
// argument lists go to the program directly (no shell), the script quotes every word itself.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class Tovik7AssistantCli {
public:
	// The two program kinds, in the order they are checked and listed.
	inline static const QStringList Kinds{QStringLiteral("claude"), QStringLiteral("codex")};
	inline static const QString Connection = QStringLiteral("tovik7");
	inline static const QString PassConnection = QStringLiteral("tovik7app");
	inline static const QString PassVariable = QStringLiteral("TOVIK7_APP_PASS");
	inline static const QString DefaultModel = QStringLiteral("opus");
	inline static const QStringList Models{QStringLiteral("opus"), QStringLiteral("sonnet"), QStringLiteral("default")};

	// Host of the service's MCP endpoint: "mcp." and the service's domain (a deployment setting).
	static QString address();
	// The MCP endpoint of the permanent connection: https, the address, path "/mcp".
	static QString url();

	// The Claude Code tools a run may not use: shell, files, web and sub-agents. Codex runs are
	// held by their read-only sandbox and the approval of the one connection instead.
	inline static const QString DisallowedTools =
	    QStringLiteral("Bash,Edit,Write,NotebookEdit,Read,Glob,Grep,WebFetch,WebSearch,Task,Agent");

	static QString statusText(bool enabled, const QString &kind, bool signedIn, bool connected, bool online,
	                          bool running, bool checking);
	// "Claude CLI", "Codex CLI", empty for another word.
	static QString name(const QString &kind);
	// "Claude" or "ChatGPT (Codex)".
	static QString title(const QString &kind);
	// "Claude Code" or "Codex".
	static QString product(const QString &kind);

	// The pass.
	static bool trustedPassUrl(const QString &url);
	static bool passToken(const QString &pass);
	static QString passConfig(const QString &url);

	// Command lines of a run and their instruction.
	static QStringList claudeArgs(const QString &connection, const QString &model);
	static QStringList claudePassArgs(const QString &url, const QString &model);
	static QStringList codexArgs(const QString &folder, const QString &connection);
	static QStringList codexPassArgs(const QString &folder, const QString &url);
	static QString prompt(const QString &take, const QString &reply, const QString &rule);
	static QString claudePrompt(const QString &connection);
	static QString codexPrompt(const QString &connection);
	static QString toolPrefix(const QString &connection);
	static QString codexApprove(const QString &connection);
	static bool codexPlainName(const QString &connection);

	// Readers of the programs' output.
	static QString version(const QString &text);
	static bool claudeSignedIn(const QByteArray &output, int exitCode);
	static bool codexSignedIn(const QString &text);
	static QString claudeListed(const QString &text, bool connectedOnly);
	static QString codexListed(const QString &text, bool connectedOnly);
	static bool acceptableMacFile(const QString &kind, const QString &fileName);

	// Sign-in and connection words, and the command line shown for them.
	static QStringList signInArgs(const QString &kind);
	static QStringList connectAddArgs(const QString &kind);
	static QStringList connectLoginArgs(const QString &kind, const QString &connection);
	static QString shown(const QString &kind, const QStringList &words);

	// The Terminal script; empty when a path or word is refused.
	static QString terminalScript(const QString &program, const QString &folder, const QList<QStringList> &commands,
	                              bool openProgram);
	static QString posixQuote(const QString &text);
	static bool fixedWord(const QString &word);
};
