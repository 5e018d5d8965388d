// The runs of a link's reading: sip, sips, tel and callto links, the program's own schemes
// carrying a command in their headers or query, and the configuration scheme; and the refusals,
// each with its warning and its notice.
#include "CliModel.h"

#include "model/cli/LogText.h"
#include "model/tool/AddressReader.h"
#include "tool/UtilsBase.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QDebug>
#include <kestrova/address.h>

// Runs a link that has been read, or tells why it was refused. A link's parameters become queued
// commands, with its own command added after them, and the queue is started once all are in. An
// address-less link takes its arguments from its query alone, while the others also carry the
// address to act on. Everything queued here is marked Origin::Uri, which lets a handler treat a
// link more strictly than the user's own command line. A refusal queues nothing: it logs a warning
// and shows a notice.
const QString CliModel::deprecatedConfigURI = CliModel::programName() + QStringLiteral("-config");
// Both lists copy deprecatedConfigURI, so they must stay below it: within one file such members
// are initialised in the order of their definitions, and above it they would copy an empty string.
const QStringList CliModel::validSchemes = AddressReader::callSchemes() + QStringList{CliModel::deprecatedConfigURI};
const QStringList CliModel::deprecatedSchemes{QStringLiteral("sips-") + CliModel::programName(),
                                              CliModel::deprecatedConfigURI};

namespace {
// An exact match on the lower-case scheme that readLink stores: "sip-orvelle", "tel" and "callto"
// are not SIP here, and keep their headers.
bool isSipScheme(const QString &scheme) {
	return scheme == QLatin1String("sip") || scheme == QLatin1String("sips");
}

// Drops the values, so that the log lines built from this list show which arguments came and not
// what they held.
QStringList namesOf(const QList<CommandReading::Pair> &pairs) {
	QStringList names;
	for (const auto &pair : pairs)
		names << pair.first;
	return names;
}
} // namespace

// Expects a reading of Kind::Link. readLink has already checked that the word is in mCommands, and
// that an address was read unless addressLess is set.
void CliModel::executeLink(const CommandReading &reading) {
	const QString n = programName();
	qInfo().noquote() << log().arg(QStringLiteral("Using scheme %1")).arg(reading.scheme);
	if (deprecatedSchemes.contains(reading.scheme))
		qWarning().noquote() << reading.scheme
		                     << QStringLiteral("is deprecated. It will be removed in a further version. Use sip-") + n
		                     << "instead.";
	// The link's text goes in with the last arg(), so a "%1" inside it is not taken for a
	// placeholder.
	qInfo().noquote() << log().arg(QStringLiteral("Detecting URI command: `%1`…")).arg(LogText::command(reading));

	const Command &entry = mCommands[reading.word];
	if (isSipScheme(reading.scheme)) {
		// A SIP link only calls: its headers are dropped.
		if (!reading.arguments.isEmpty()) {
			qWarning().noquote() << log().arg(
			    QStringLiteral("sip and sips scheme does not take arguments into account anymore. Use sip-") + n +
			    QStringLiteral(" instead."));
			qInfo().noquote() << QStringLiteral("Command has been reduced to ") +
			                         LogText::address(reading.address.callee());
		}
	} else {
		if (reading.deprecatedMethod)
			qWarning().noquote() << QStringLiteral("\"method\" argument is deprecated. Use \"") + n +
			                            QStringLiteral("-action\" instead.");
		qInfo().noquote() << "Using method" << reading.word;
	}
	// readLink reads no address for an address-less link, and executeUri would use one, so the two
	// cases must stay apart.
	if (reading.addressLess) {
		entry.executeUrl(reading, this);
	} else {
		qInfo().noquote() << "scheme is" << reading.scheme;
		entry.executeUri(reading, this);
	}
	// The calls above only add to the queue; without this the commands would stay there.
	runQueue();
}

void CliModel::executeConfigLink(const CommandReading &reading) {
	const QString n = programName();
	qWarning().noquote() << reading.scheme
	                     << QStringLiteral("is deprecated and will be removed in a further version. Please use sip-") +
	                            n
	                     << "with" << n + QStringLiteral("-fetch-config as an argument.");
	if (!reading.arguments.isEmpty()) qInfo().noquote() << "arg parsed" << namesForLog(namesOf(reading.arguments));
	if (reading.deprecatedMethod)
		qWarning().noquote() << QStringLiteral("\"fetch-config\" argument is deprecated and will be removed in "
		                                       "further version. Please use \"") +
		                            n + QStringLiteral("fetch-config\" instead");
	// The show command is executed directly, ahead of the queue, while the configuration waits for
	// runQueue. An empty provisioning address is not caught here: cliFetchConfig reports it to the
	// user.
	Arguments none;
	mCommands[QStringLiteral("show")].execute(none, this, Origin::Uri);
	addProcess(ProcessCommand(mCommands[QStringLiteral("fetch-config")],
	                          {{QStringLiteral("fetch-config"), reading.provisioning}}, 5, this, Origin::Uri));
	runQueue();
}

// Expects a refused reading. Each case picks its own log line and notice, and the one showError at
// the end shows it, so a new Refusal needs a case here or its notice is empty.
void CliModel::refuse(const CommandReading &reading) {
	using Refusal = CommandReading::Refusal;
	const QString shown = LogText::command(reading);
	QString notice;
	switch (reading.refusal) {
	case Refusal::None:
	case Refusal::Unreadable:
		qWarning().noquote()
		    << log().arg(QStringLiteral("`%1` is neither a command nor a link: nothing is done.")).arg(shown);
		notice = tr("info_popup_cli_unreadable_command_message");
		break;
	case Refusal::UnsupportedScheme:
		// Both texts go in with a single arg() call: with two chained calls, a "%2" inside the
		// shown link would be replaced by the scheme.
		qWarning().noquote() << QStringLiteral("Not a valid URI: `%1` Unsupported scheme: `%2`.")
		                            .arg(shown, LogText::word(reading.scheme, false, "scheme"));
		notice = tr("info_popup_cli_unsupported_scheme_message");
		break;
	case Refusal::NoAddress:
		// Three ways lead here. A command line has no scheme, as only readLink sets one; an
		// address-less link asked for a call, as "sip-orvelle:?method=call" does; or the link's
		// address could not be read.
		if (reading.scheme.isEmpty())
			qWarning().noquote() << "CliModel: Could not get sip address from" << LogText::address(reading.address)
			                     << "; not adding process";
		else if (reading.addressLess)
			qWarning().noquote() << log().arg(QStringLiteral("The link names no address to call: nothing is called."));
		else
			qWarning().noquote() << log()
			                            .arg(QStringLiteral("The link is no SIP address (%1): nothing is called."))
			                            .arg(LogText::address(reading.address));
		notice = QCoreApplication::translate("ToolModel", "call_error_uninterpretable_sip_address");
		break;
	case Refusal::NoMethod:
		// Reached when nothing follows the colon of one of the program's own schemes, as in
		// "sip-orvelle:".
		qWarning().noquote() << log().arg(QStringLiteral("There is no method set in `%1`.")).arg(shown);
		notice = tr("info_popup_cli_unknown_method_message");
		break;
	case Refusal::UnknownMethod:
		qWarning().noquote() << log()
		                            .arg(QStringLiteral("This command doesn't exist: `%1`."))
		                            .arg(LogText::word(reading.refusedName, false, "method"));
		notice = tr("info_popup_cli_unknown_method_message");
		break;
	case Refusal::RepeatedArgument:
		qWarning().noquote() << log()
		                            .arg(QStringLiteral(
		                                "`%1` gives the argument %2 twice, with different values: nothing "
		                                "is done."))
		                            .arg(shown,
		                                 LogText::word(reading.refusedName, isKnownName(reading.refusedName), "name"));
		notice = tr("info_popup_cli_repeated_argument_message");
		break;
	case Refusal::ActionOnCalls:
		// The name is logged as it is, since readLink sets it to one of its own three words and
		// not to text from the link.
		qWarning().noquote() << log()
		                            .arg(QStringLiteral("`%1` from a URI is refused: a link cannot end, accept or "
		                                                "decline a call. Nothing is done."))
		                            .arg(reading.refusedName);
		notice = tr("info_popup_cli_refused_action_message");
		break;
	case Refusal::StrayWords:
		qWarning().noquote()
		    << log().arg(QStringLiteral("`%1` holds words that make no argument: nothing is done.")).arg(shown);
		notice = tr("info_popup_cli_stray_words_message");
		break;
	}
	showError(notice);
}

// Only parameters named by a command word are taken; any other name gives an empty word and is
// skipped. Keeping the first of a repeated command loses nothing, because readLink refuses a link
// that gives it two different values.
void CliModel::takeParameters(const Command &command, const CommandReading &link, Arguments &arguments) {
	// Each command once per link, however many parameters name it ("orvelle-show" and "show"):
	// a link of thousands of them would otherwise run, and log, as many commands.
	QStringList taken;
	for (const auto &[name, value] : link.arguments) {
		const QString word = commandNamed(name);
		if (word.isEmpty() || taken.contains(word)) continue;
		taken << word;
		takePair(command.functionName, word, QString::fromUtf8(decodeBase64Url(value)), arguments, Origin::Uri);
	}
}

// The popup is queued to the application object instead of being opened here, so the caller does
// not wait for it. The lambda holds its own copies of both texts, as this call may have returned
// before it runs.
void CliModel::showError(const QString &message) {
	const QString title = tr("info_popup_error_title");
	ThreadHandoff::post(
	    QCoreApplication::instance(), [title, message] { UtilsBase::showInformationPopup(title, message, false); },
	    Qt::QueuedConnection);
}

void CliModel::Command::executeUri(const CommandReading &link, CliModel *parent) const {
	qInfo().noquote() << QStringLiteral("CliModel : execute uri : %1").arg(namesForLog(namesOf(link.arguments)));
	Arguments arguments;
	// The headers of a SIP link stop here, which is what the warning in executeLink announces.
	if (!isSipScheme(link.scheme)) parent->takeParameters(*this, link, arguments);
	// The password of the address is used nowhere: the call goes to the user at the host.
	const auto callee = link.address.callee();
	qInfo().noquote() << QStringLiteral("CliModel: getting sip address ") + LogText::address(callee);
	// Set after takeParameters, so the address that was read has the last word in the arguments.
	arguments.insert(QStringLiteral("sip-address"), UtilsBase::coreStringToAppString(callee->asStringUriOnly()));
	parent->addProcess(ProcessCommand(*this, arguments, 0, parent, Origin::Uri));
}

void CliModel::Command::executeUrl(const CommandReading &link, CliModel *parent) const {
	qDebug().noquote() << QStringLiteral("CliModel : execute url : %1").arg(namesForLog(namesOf(link.arguments)));
	Arguments arguments;
	parent->takeParameters(*this, link, arguments);
	parent->addProcess(ProcessCommand(*this, arguments, 0, parent, Origin::Uri));
}
