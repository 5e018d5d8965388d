// The command interpreter: commands of the command line, of a second instance and of the
// program's URIs, queued by priority and run in the core thread.
#pragma once

#include "model/cli/CliCoreAccess.h"
#include "model/cli/CommandReading.h"
#include "tool/AbstractObject.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <string>

class CliModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	// Where a command came from. A link (or any URI handed to the program) may show the window
	// and place a call, but not change the configuration or act on calls without the user.
	enum class Origin { CommandLine, Uri };

	enum ArgumentType : qint32 { String = 0 };
	struct Argument {
		ArgumentType type = String;
		bool optional = false; // false: required with a non-empty value
	};

	using Arguments = QHash<QString, QString>;
	using Handler = void (CliModel::*)(Arguments arguments, Origin origin);

	struct Command {
		QHash<QString, Argument> argumentScheme;
		QString functionName; // lower case
		const char *description = nullptr;
		Handler handler = nullptr;
		bool acceptsExtraArguments = true;

		// Checks the arguments against the scheme and calls the handler on parent.
		void execute(Arguments &arguments, CliModel *parent, Origin origin) const;
		// Queue this command, the method of a link, for the link's address (executeUri) or for no
		// address (executeUrl, a link of the program's own schemes that holds a query alone), after
		// the commands its parameters name.
		void executeUri(const CommandReading &link, CliModel *parent) const;
		void executeUrl(const CommandReading &link, CliModel *parent) const;
		// "word name=<str> [optional=<str>]", between double quotes.
		QString getFunctionSyntax() const;
	};

	struct ProcessCommand : Command {
		ProcessCommand(const Command &command, Arguments arguments, int priority, CliModel *parent, Origin origin);
		int priority = 0; // higher runs first
		CliModel *parent = nullptr;
		Arguments arguments;
		Origin origin = Origin::CommandLine;
	};

	// The process-wide interpreter, created on the first call and moved to the core thread.
	static std::shared_ptr<CliModel> getInstance();
	// A further interpreter, not the process-wide one.
	static std::shared_ptr<CliModel> create(QObject *parent = nullptr);
	// Without a parent the interpreter moves itself to the core thread.
	explicit CliModel(QObject *parent = nullptr);
	~CliModel() override;

	// Replaces the access to the telephony core (the handlers' "core is On" test and actions).
	void setCoreAccess(std::shared_ptr<CliCoreAccess> access);
	std::shared_ptr<CliCoreAccess> getCoreAccess() const;

	// Interprets one command line or URI, queues what it names and runs the queue: every part of
	// one command runs now, none is left for an unrelated later one. execute(read(command)).
	void executeCommand(QString command);
	// Reads a command once: its word and arguments, or a link's scheme, address and method. An
	// address is read with the default domain the core gives (AddressReader).
	CommandReading read(const QString &command) const;
	// Runs what read gave, logging that reading: queues what it names and runs the queue, or
	// refuses it with a warning and a notice that says why.
	void execute(const CommandReading &reading);
	void addProcess(ProcessCommand entry);
	// Runs and removes the first entry of the queue.
	void runProcess();
	void resetProcesses();
	const QList<ProcessCommand> &getProcesses() const;

	// The command word of a command (program prefix removed), or empty when there is none.
	QString parseFunctionName(const QString &command, bool silent) const;
	// parseFunctionName without a log line, from any thread.
	static QString commandWord(const QString &command);
	// The command an argument's name names: the whole name is a command word, in any case, the
	// program's prefix taken off ("orvelle-fetch-config"); empty when it names none
	// ("fetch-config2"). Any thread.
	static QString commandNamed(const QString &name);
	// The name=value (or name value) pairs of a text; a quoted value keeps its backslashes.
	// Logs the names in one line.
	Arguments parseArgs(const QString &command) const;
	// The pairs of parseArgs in the order the text gives them, without a log line.
	static QList<std::pair<QString, QString>> argumentPairs(const QString &text);
	// The bytes a command stands for: a command word or a URL as it is (a URL's escapes are
	// decoded piece by piece once it is split), anything else decoded from Base64, wrapped or
	// not, in the standard alphabet or the URL-safe one; empty when it is no Base64 of either.
	static QByteArray decodeBase64Url(const QString &text);
	// The text the interpreter reads for a command it is given: a command line as it is,
	// anything else through decodeBase64Url.
	static QString decodedCommand(const QString &command);

	// Names for one log line: the first few the program knows (command words, arguments), and
	// how many there are in all.
	static QString namesForLog(const QStringList &names);
	// A command word or argument name of the table, or a name a link's parameters go by, in any case.
	static bool isKnownName(const QString &name);
	// A command word, an argument name or a scheme the program takes.
	static bool isKnownWord(const QString &word);

	// "orvelle": the prefix of command words, URI schemes and URI parameters.
	static QString programName();
	// The error popup of the main window, from any thread.
	static void showError(const QString &message);

	// Handlers of the command table.
	void cliShow(Arguments arguments, Origin origin);
	void cliFetchConfig(Arguments arguments, Origin origin);
	void cliCall(Arguments arguments, Origin origin);
	void cliBye(Arguments arguments, Origin origin);
	void cliAccept(Arguments arguments, Origin origin);
	void cliDecline(Arguments arguments, Origin origin);
	void cliUseSips(Arguments arguments, Origin origin);

	static std::shared_ptr<CliModel> gCliModel;
	static const QMap<QString, Command> mCommands;
	static const QRegularExpression mRegExpFunctionName;
	static const QRegularExpression mRegExpArgs;
	static const QString deprecatedConfigURI;
	static const QStringList validSchemes;
	static const QStringList deprecatedSchemes;

signals:
	void showMainWindow();

private:
	// The readings of read: a command line, a link.
	CommandReading readCommandLine(const QString &command, const QString &word) const;
	CommandReading readLink(const QString &link) const;
	CommandReading readConfigLink(const QString &link, CommandReading reading) const;
	// The runs of execute.
	void executeCommandLine(const CommandReading &reading);
	void executeLink(const CommandReading &reading);
	void executeConfigLink(const CommandReading &reading);
	void refuse(const CommandReading &reading);
	// A pair naming the command itself (own) is its value, kept in its one entry so that nothing
	// stale runs later; a pair naming another command queues that command first (priority 1).
	void takePair(const QString &own, const QString &word, const QString &value, Arguments &arguments, Origin origin);
	// takePair for each parameter of a link whose name names a command; its value may be
	// Base64-encoded.
	void takeParameters(const Command &command, const CommandReading &link, Arguments &arguments);
	// parseArgs without its log line.
	static Arguments splitArgs(const QString &text);
	// Runs entries until the queue is empty.
	void runQueue();

	// Repeats handler with the same arguments at the next change of the core's state when the
	// core is not On; true when it has to wait.
	bool waitForCore(Handler handler, const Arguments &arguments, Origin origin);
	// bye, accept and decline: the current call, or the call of "sip-address" unless it is "*".
	void actOnCall(const Arguments &arguments, CliCoreAccess::CallAction action, const QString &notFound);

	QList<ProcessCommand> mQueue;
	std::shared_ptr<CliCoreAccess> mCoreAccess;
	DECLARE_ABSTRACT_OBJECT
};
