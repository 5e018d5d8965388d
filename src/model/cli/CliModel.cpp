#include "CliModel.h"

#include "model/cli/LogText.h"
#include "tool/Constants.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutex>
#include <algorithm>
#include <optional>

DEFINE_ABSTRACT_OBJECT(CliModel)

namespace {
std::pair<QString, CliModel::Command> createCommand(const QString &name, const char *description,
                                                    CliModel::Handler handler,
                                                    const QHash<QString, CliModel::Argument> &argumentScheme,
                                                    bool acceptsExtraArguments) {
	const QString word = name.toLower();
	return {word, CliModel::Command{argumentScheme, word, description, handler, acceptsExtraArguments}};
}

QMap<QString, CliModel::Command> createCommands() {
	const QHash<QString, CliModel::Argument> none;
	QMap<QString, CliModel::Command> table;
	for (auto &&[word, command] : {
	         createCommand("show", "show_function_description", &CliModel::cliShow, none, true),
	         createCommand("fetch-config", "fetch_config_function_description", &CliModel::cliFetchConfig, none, true),
	         createCommand("call", "call_function_description", &CliModel::cliCall,
	                       {{"sip-address", {CliModel::String, false}}}, true),
	         createCommand("bye", "bye_function_description", &CliModel::cliBye, none, true),
	         createCommand("accept", "accept_function_description", &CliModel::cliAccept, none, true),
	         createCommand("decline", "decline_function_description", &CliModel::cliDecline, none, true),
	         createCommand("use-sips", "use_sips_function_description", &CliModel::cliUseSips, none, true),
	     })
		table.insert(word, command);
	return table;
}

// Sorted, so that "the first" missing or unknown argument is always the same one.
template <class T> QStringList sortedKeys(const QHash<QString, T> &hash) {
	QStringList keys = hash.keys();
	keys.sort();
	return keys;
}
} // namespace

std::shared_ptr<CliModel> CliModel::gCliModel;
const QMap<QString, CliModel::Command> CliModel::mCommands = createCommands();
const QRegularExpression CliModel::mRegExpFunctionName(QStringLiteral("^\\s*([a-z-]+)\\s*"));
const QRegularExpression CliModel::mRegExpArgs(
    QStringLiteral("(?:(?:([\\w-]+)\\s*)(?:=|\\s)(?:\"([^\"\\\\]*(?:\\\\.[^\"\\\\]*)*)\"|([^\\s]+)\\s*))"));

QString CliModel::programName() {
	return QString::fromLatin1(Constants::ProgramName);
}

CliModel::ProcessCommand::ProcessCommand(const Command &command, Arguments arguments, int priority, CliModel *parent,
                                         Origin origin)
    : Command(command), priority(priority), parent(parent), arguments(std::move(arguments)), origin(origin) {
}

std::shared_ptr<CliModel> CliModel::getInstance() {
	static QMutex mutex;
	QMutexLocker guard(&mutex);
	if (!gCliModel) gCliModel = create();
	return gCliModel;
}

std::shared_ptr<CliModel> CliModel::create(QObject *parent) {
	return std::shared_ptr<CliModel>(new CliModel(parent), &ThreadHandoff::deleteLater);
}

CliModel::CliModel(QObject *parent) : QObject(parent) {
	QThread *coreThread = Thread::getKestrovaThread();
	if (!parent && coreThread) moveToThread(coreThread);
	auto *access = new CliCoreAccess();
	access->moveToThread(thread());
	mCoreAccess = std::shared_ptr<CliCoreAccess>(access, &ThreadHandoff::deleteLater);
}

CliModel::~CliModel() = default;

void CliModel::setCoreAccess(std::shared_ptr<CliCoreAccess> access) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	if (!access || access == mCoreAccess) return;
	const auto previous = std::exchange(mCoreAccess, std::move(access));
	// Commands waiting on the previous access (one that never runs, before the driver started)
	// test again now, against this one.
	if (previous) emit previous->globalStateChanged();
}

std::shared_ptr<CliCoreAccess> CliModel::getCoreAccess() const {
	return mCoreAccess;
}

// Parsing ----------------------------------------------------------------------------------

namespace {
// The word a command begins with, the program's prefix taken off; none when it begins with none.
std::optional<QString> leadingWord(const QString &command) {
	const QRegularExpressionMatch match = CliModel::mRegExpFunctionName.match(command.toLower());
	if (!match.hasMatch()) return std::nullopt;
	QString word = match.captured(1);
	const QString prefix = CliModel::programName() + QLatin1Char('-');
	if (word.startsWith(prefix)) word.remove(prefix);
	return word;
}
} // namespace

QString CliModel::commandWord(const QString &command) {
	const auto word = leadingWord(command);
	return word && mCommands.contains(*word) ? *word : QString();
}

QString CliModel::commandNamed(const QString &name) {
	QString word = name.toLower();
	const QString prefix = programName() + QLatin1Char('-');
	if (word.startsWith(prefix)) word.remove(0, prefix.size());
	return mCommands.contains(word) ? word : QString();
}

QString CliModel::parseFunctionName(const QString &command, bool silent) const {
	const auto word = leadingWord(command);
	if (!word) {
		if (!silent)
			qWarning().noquote()
			    << QStringLiteral("Unable to parse function name of command: `%1`.").arg(LogText::length(command));
		return QString();
	}
	if (mCommands.contains(*word)) {
		qDebug().noquote() << QStringLiteral("Function parsed : %1").arg(*word);
		return *word;
	}
	if (!silent)
		qWarning().noquote() << QStringLiteral("This command doesn't exist: `%1`.")
		                            .arg(LogText::word(*word, isKnownWord(*word), "word"));
	return QString();
}

QList<std::pair<QString, QString>> CliModel::argumentPairs(const QString &text) {
	QList<std::pair<QString, QString>> pairs;
	auto matches = mRegExpArgs.globalMatch(text);
	while (matches.hasNext()) {
		const QRegularExpressionMatch match = matches.next();
		const QString quoted = match.captured(2);
		pairs.append({match.captured(1), quoted.isEmpty() ? match.captured(3) : quoted});
	}
	return pairs;
}

CliModel::Arguments CliModel::splitArgs(const QString &text) {
	Arguments arguments;
	for (const auto &[name, value] : argumentPairs(text))
		arguments.insert(name, value);
	return arguments;
}

CliModel::Arguments CliModel::parseArgs(const QString &command) const {
	const Arguments arguments = splitArgs(command);
	// Names only, and one line for all: a value may come from a link's query and carry
	// credentials, and a link may carry many pairs.
	if (!arguments.isEmpty()) qInfo().noquote() << "arg parsed" << namesForLog(sortedKeys(arguments));
	return arguments;
}

bool CliModel::isKnownWord(const QString &word) {
	return isKnownName(word) || validSchemes.contains(word.toLower());
}

bool CliModel::isKnownName(const QString &name) {
	QString word = name.toLower();
	const QString prefix = programName() + QLatin1Char('-');
	if (word.startsWith(prefix)) word.remove(0, prefix.size());
	if (mCommands.contains(word)) return true;
	// The arguments of the table, and the names a link's method and provisioning address go by.
	static const QStringList others = [] {
		QStringList names{QStringLiteral("method"), QStringLiteral("action"), programName() + "fetch-config"};
		for (const Command &command : mCommands)
			names << command.argumentScheme.keys();
		return names;
	}();
	return others.contains(word);
}

QString CliModel::namesForLog(const QStringList &names) {
	constexpr int Shown = 10;
	// Any other name is a piece of the text, as it came: counted, not shown.
	QStringList shown;
	for (const QString &name : names)
		if (shown.size() < Shown && isKnownName(name)) shown << name.toLower();
	QString text = shown.join(QLatin1Char(' '));
	if (shown.size() < names.size()) text += QStringLiteral(" … (%1 in all)").arg(names.size());
	return text.trimmed();
}

// Commands ---------------------------------------------------------------------------------

void CliModel::Command::execute(Arguments &arguments, CliModel *parent, Origin origin) const {
	if (!acceptsExtraArguments) {
		for (const QString &name : sortedKeys(arguments)) {
			if (argumentScheme.contains(name)) continue;
			qWarning().noquote() << QStringLiteral("Command with invalid argument: `%1 (%2)`.").arg(functionName, name);
			return;
		}
	}
	for (const QString &name : sortedKeys(argumentScheme)) {
		if (argumentScheme.value(name).optional || !arguments.value(name).isEmpty()) continue;
		qWarning().noquote() << QStringLiteral("Missing argument for command: '%1' (%2).").arg(functionName, name);
		// A call asked for without an address places none: the user hears why.
		if (name == QLatin1String("sip-address"))
			showError(QCoreApplication::translate("ToolModel", "call_error_uninterpretable_sip_address"));
		return;
	}
	qDebug().noquote() << "Execute" << functionName;
	(parent->*handler)(arguments, origin);
}

QString CliModel::Command::getFunctionSyntax() const {
	QString syntax = QLatin1Char('"') + functionName;
	for (const QString &name : sortedKeys(argumentScheme)) {
		const Argument argument = argumentScheme.value(name);
		syntax += QLatin1Char(' ');
		if (argument.optional) syntax += QLatin1Char('[');
		syntax += name + QStringLiteral("=<") + (argument.type == String ? "str" : "value") + QLatin1Char('>');
		if (argument.optional) syntax += QLatin1Char(']');
	}
	return syntax + QLatin1Char('"');
}

void CliModel::executeCommand(QString command) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	execute(read(command));
}

void CliModel::execute(const CommandReading &reading) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	switch (reading.kind) {
	case CommandReading::Kind::Command:
		executeCommandLine(reading);
		return;
	case CommandReading::Kind::Link:
		executeLink(reading);
		return;
	case CommandReading::Kind::ConfigLink:
		executeConfigLink(reading);
		return;
	case CommandReading::Kind::Refused:
		refuse(reading);
		return;
	}
}

void CliModel::executeCommandLine(const CommandReading &reading) {
	qInfo().noquote() << log().arg(QStringLiteral("Detecting cli command: `%1`…")).arg(LogText::command(reading));
	QStringList names;
	for (const auto &pair : reading.arguments)
		names << pair.first;
	names.sort();
	if (!names.isEmpty()) qInfo().noquote() << "arg parsed" << namesForLog(names);

	// Pairs that name no command are this command's arguments; fetch-config=<url> names itself.
	Arguments kept;
	for (const auto &[name, value] : reading.arguments) {
		const QString word = commandNamed(name);
		if (word.isEmpty())
			kept.insert(name, value);
		else
			takePair(reading.word, word, value, kept, Origin::CommandLine);
	}
	addProcess(ProcessCommand(mCommands.value(reading.word), kept, 0, this, Origin::CommandLine));
	runQueue();
}

void CliModel::takePair(const QString &own, const QString &word, const QString &value, Arguments &arguments,
                        Origin origin) {
	if (word == own)
		arguments.insert(word, value);
	else
		addProcess(ProcessCommand(mCommands.value(word), {{word, value}}, 1, this, origin));
}

// Queue ------------------------------------------------------------------------------------

void CliModel::addProcess(ProcessCommand entry) {
	// After the entries of the same or a higher priority: the queue stays sorted without a sort
	// per entry, which a link of many parameters would make quadratic.
	const auto at =
	    std::upper_bound(mQueue.begin(), mQueue.end(), entry.priority,
	                     [](int priority, const ProcessCommand &queued) { return priority > queued.priority; });
	mQueue.insert(at, std::move(entry));
}

void CliModel::runProcess() {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	if (mQueue.isEmpty()) {
		qInfo().noquote() << log().arg("Queue is empty. Nothing to do.");
		return;
	}
	qInfo().noquote() << log().arg("Processing command from queue");
	// Taken off first: whatever the handler queues cannot be the entry removed in its place.
	ProcessCommand entry = mQueue.takeFirst();
	entry.execute(entry.arguments, entry.parent, entry.origin);
}

void CliModel::runQueue() {
	while (!mQueue.isEmpty())
		runProcess();
}

void CliModel::resetProcesses() {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	mQueue.clear();
}

const QList<CliModel::ProcessCommand> &CliModel::getProcesses() const {
	return mQueue;
}
