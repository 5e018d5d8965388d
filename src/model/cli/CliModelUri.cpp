// The URI road of the interpreter: sip, sips, tel and callto links, the program's own schemes
// carrying a command in their headers or query, and the configuration scheme.
#include "CliModel.h"

#include "model/cli/LogText.h"
#include "tool/UtilsBase.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QDebug>
#include <QUrl>
#include <kestrova/address.h>
#include <kestrova/factory.h>

const QString CliModel::deprecatedConfigURI = CliModel::programName() + QStringLiteral("-config");
const QStringList CliModel::validSchemes{QStringLiteral("sip"),
                                         QStringLiteral("sip-") + CliModel::programName(),
                                         QStringLiteral("sips"),
                                         QStringLiteral("sips-") + CliModel::programName(),
                                         CliModel::programName() + QStringLiteral("-sip"),
                                         CliModel::programName() + QStringLiteral("-sips"),
                                         QStringLiteral("tel"),
                                         QStringLiteral("callto"),
                                         CliModel::deprecatedConfigURI};
const QStringList CliModel::deprecatedSchemes{QStringLiteral("sips-") + CliModel::programName(),
                                              CliModel::deprecatedConfigURI};

namespace {
// One component of a link, its escapes decoded: a link is split first, then each piece is
// decoded, so an escaped "@", "?" or "&" stays inside its piece.
QString decodedComponent(const QString &component) {
	return QString::fromUtf8(QByteArray::fromPercentEncoding(component.toUtf8()));
}

// Where the query of a link the address parser does not read begins: at the first "?" after the
// first "@" (a user part may hold a "?"); -1 when there is none.
qsizetype headerStart(const QString &uri) {
	const qsizetype at = uri.indexOf(QLatin1Char('@'));
	return uri.indexOf(QLatin1Char('?'), at < 0 ? 0 : at);
}

// The address a link the parser read calls: itself without its headers, which carry the link's
// arguments (its password is taken off where the call is queued).
QString calledAddress(const kestrova::Address &link) {
	const auto address = link.clone();
	address->clearHeaders();
	return UtilsBase::coreStringToAppString(address->asString());
}

// A header of a parsed link; empty when absent.
QString headerOf(const std::map<std::string, std::string> &headers, const QString &name) {
	const auto found = headers.find(UtilsBase::appStringToCoreString(name.toLower()));
	return found == headers.end() ? QString() : UtilsBase::coreStringToAppString(found->second);
}
} // namespace

QByteArray CliModel::decodeBase64Url(const QString &text) {
	if (mCommands.contains(text)) return text.toLocal8Bit();
	// A link stays as it is: its escapes are decoded piece by piece once it is split, never
	// over the whole text first (an escaped "@" would move the host).
	const QUrl url(text, QUrl::TolerantMode);
	if (url.isValid() && !url.scheme().isEmpty()) return text.toUtf8();
	return QByteArray::fromBase64(text.toUtf8());
}

void CliModel::executeUriCommand(QString command) {
	const QString n = programName();
	const QString ignoredArguments =
	    QStringLiteral("sip and sips scheme does not take arguments into account anymore. Use sip-") + n +
	    QStringLiteral(" instead.");

	// Every accepted scheme is read as sip.
	QString scheme = QStringLiteral("sip");
	const qsizetype schemeEnd = command.indexOf(QLatin1Char(':'));
	if (schemeEnd >= 0) {
		scheme = command.left(schemeEnd).toLower();
		qInfo().noquote() << log().arg(QStringLiteral("Using scheme %1")).arg(scheme);
		if (!validSchemes.contains(scheme)) {
			qWarning().noquote() << QStringLiteral("Not a valid URI: `%1` Unsupported scheme: `%2`.")
			                            .arg(LogText::decodedCommand(command), scheme);
			showError(tr("info_popup_cli_unsupported_scheme_message").arg(scheme));
			return;
		}
		if (deprecatedSchemes.contains(scheme))
			qWarning().noquote() << scheme
			                     << QStringLiteral("is deprecated. It will be removed in a further version. Use sip-") +
			                            n
			                     << "instead.";
	}
	if (scheme == deprecatedConfigURI) {
		executeConfigUri(command, scheme);
		return;
	}
	qInfo().noquote()
	    << log().arg(QStringLiteral("Detecting URI command: `%1`…")).arg(LogText::decodedCommand(command));

	// The link read as a SIP URI, headers included; a bare user name is an address too. What is
	// called is the address the parser reads, without its headers; its password is never used,
	// shown or logged. A link the parser does not read keeps a query in the form of a web
	// address's, split off the text for the own schemes' commands.
	const QString working = QStringLiteral("sip:") + command.mid(schemeEnd + 1);
	const auto address = kestrova::Factory::get()->createAddress(UtilsBase::appStringToCoreString(working));
	const bool isAddress = address || UtilsBase::isUsername(working);
	const auto parameters = address ? address->getHeaders() : std::map<std::string, std::string>();
	const qsizetype headers = address ? -1 : headerStart(working);
	const QString addressText = address ? calledAddress(*address) : headers < 0 ? working : working.left(headers);
	const QString query = headers < 0 ? QString() : working.mid(headers + 1);

	if (scheme == QLatin1String("sip") || scheme == QLatin1String("sips")) {
		// A SIP link only calls: its headers are dropped, but a link the parser does not read as
		// given (headers included) is called nowhere.
		if (!isAddress) {
			qWarning().noquote() << log()
			                            .arg(QStringLiteral("The link is no SIP address (%1): nothing is called."))
			                            .arg(LogText::address(working));
			showError(QCoreApplication::translate("ToolModel", "call_error_uninterpretable_sip_address"));
			return;
		}
		if (!parameters.empty()) {
			qWarning().noquote() << log().arg(ignoredArguments);
			qInfo().noquote() << QStringLiteral("Command has been reduced to ") + LogText::address(addressText);
		}
		mCommands[QStringLiteral("call")].executeUri(addressText, {}, {}, this);
		runQueue();
		return;
	}

	const QString deprecatedMethod =
	    QStringLiteral("\"method\" argument is deprecated. Use \"") + n + QStringLiteral("-action\" instead.");
	QString method;
	if (!isAddress) {
		if (headers >= 0) {
			for (const QString &parameter : query.split(QLatin1Char('&'))) {
				const qsizetype equals = parameter.indexOf(QLatin1Char('='));
				const QString name = decodedComponent(parameter.left(equals));
				const QString value = equals < 0 ? QString() : decodedComponent(parameter.mid(equals + 1));
				const bool hasValue = equals >= 0;
				if (name == QLatin1String("method") && hasValue) {
					qWarning().noquote() << deprecatedMethod;
					method = value;
				} else if (name.startsWith(n + QLatin1Char('-')) && hasValue) {
					method = QString(name).remove(n + QLatin1Char('-'));
					qInfo().noquote() << "Detecting parameter method" << method;
					if (method == QLatin1String("action")) {
						method = value;
						qInfo().noquote() << "Using method" << method;
					}
				}
				if (!method.isEmpty()) break;
			}
			if (method.isEmpty()) method = QStringLiteral("call");
		}
	} else {
		// The first header present names the method: its own value, or the given word.
		const QString methodHeader = QStringLiteral("method");
		const std::pair<QString, QString> namingHeaders[] = {
		    {methodHeader, QString()},
		    {n + QStringLiteral("-action"), QString()},
		    {n + QStringLiteral("-fetch-config"), QStringLiteral("fetch-config")},
		    {n + QStringLiteral("-use-sips"), QStringLiteral("use-sips")}};
		method = QStringLiteral("call");
		for (const auto &[name, word] : namingHeaders) {
			const QString value = headerOf(parameters, name);
			if (value.isEmpty()) continue;
			if (name == methodHeader) qWarning().noquote() << deprecatedMethod;
			method = word.isEmpty() ? value : word;
			break;
		}
	}

	method = method.toLower();
	if (method.isEmpty()) {
		qWarning().noquote()
		    << log().arg(QStringLiteral("There is no method set in `%1`.")).arg(LogText::decodedCommand(command));
		return;
	}
	if (!mCommands.contains(method)) {
		qWarning().noquote() << log().arg(QStringLiteral("This command doesn't exist: `%1`.")).arg(method);
		return;
	}
	const Command &entry = mCommands[method];
	if (!isAddress) {
		entry.executeUrl(addressText, query, this);
	} else {
		qInfo().noquote() << "scheme is" << scheme;
		Arguments arguments;
		for (const QString &name : entry.argumentScheme.keys())
			arguments.insert(name, headerOf(parameters, name));
		entry.executeUri(addressText, parameters, arguments, this);
	}
	runQueue();
}

void CliModel::executeConfigUri(const QString &command, const QString &scheme) {
	const QString n = programName();
	qWarning().noquote() << scheme
	                     << QStringLiteral("is deprecated and will be removed in a further version. Please use sip-") +
	                            n
	                     << "with" << n + QStringLiteral("-fetch-config as an argument.");
	const Arguments arguments = parseArgs(command);
	const QString deprecatedKey = QStringLiteral("fetch-config");
	const QString key = n + QStringLiteral("fetch-config");
	QString url;
	if (arguments.contains(deprecatedKey) || arguments.contains(key)) {
		if (arguments.contains(deprecatedKey))
			qWarning().noquote() << QStringLiteral("\"fetch-config\" argument is deprecated and will be removed in "
			                                       "further version. Please use \"") +
			                            n + QStringLiteral("fetch-config\" instead");
		url = QString::fromUtf8(decodeBase64Url(decodedComponent(
		    arguments.contains(deprecatedKey) ? arguments.value(deprecatedKey) : arguments.value(key))));
	} else if (const QString text = decodedComponent(command.mid(deprecatedConfigURI.size() + 1)); !text.isEmpty()) {
		QUrl parsed(text, QUrl::TolerantMode);
		if (parsed.scheme().isEmpty()) {
			// "host/path" would read as a path alone: https needs the host as a host.
			if (!text.startsWith(QLatin1String("//"))) parsed = QUrl(QStringLiteral("//") + text, QUrl::TolerantMode);
			parsed.setScheme(QStringLiteral("https"));
		}
		url = parsed.toString();
	}
	Arguments none;
	mCommands[QStringLiteral("show")].execute(none, this, Origin::Uri);
	addProcess(ProcessCommand(mCommands[QStringLiteral("fetch-config")], {{QStringLiteral("fetch-config"), url}}, 5,
	                          this, Origin::Uri));
	runQueue();
}

QStringList CliModel::takeQueryParameters(const Command &command, const QString &query, Arguments &arguments) {
	QStringList names;
	for (const QString &parameter : query.split(QLatin1Char('&'))) {
		const Arguments pairs = splitArgs(parameter);
		for (auto pair = pairs.cbegin(); pair != pairs.cend(); ++pair) {
			names << pair.key();
			takeParameter(command, decodedComponent(pair.key()), decodedComponent(pair.value()), arguments);
		}
	}
	return names;
}

void CliModel::takeParameter(const Command &command, const QString &name, const QString &value, Arguments &arguments) {
	const QString word = parseFunctionName(name, true);
	if (word.isEmpty()) return;
	takePair(command.functionName, word, QString::fromUtf8(decodeBase64Url(value)), arguments, Origin::Uri);
}

void CliModel::queueForAddress(const Command &command, Arguments arguments, const QString &addressText) {
	const auto address = mCoreAccess->interpretUrl(addressText);
	if (!address) {
		qWarning().noquote() << "CliModel: Could not get sip address from" << LogText::address(addressText)
		                     << "; not adding process";
		if (command.functionName == QLatin1String("call"))
			showError(QCoreApplication::translate("ToolModel", "call_error_uninterpretable_sip_address"));
		return;
	}
	// The password of the address is used nowhere: the call goes to the user at the host.
	const auto callee = address->clone();
	callee->setPassword("");
	qInfo().noquote() << QStringLiteral("CliModel: getting sip address ") + LogText::address(callee);
	arguments.insert(QStringLiteral("sip-address"), UtilsBase::coreStringToAppString(callee->asStringUriOnly()));
	addProcess(ProcessCommand(command, arguments, 0, this, Origin::Uri));
}

void CliModel::showError(const QString &message) {
	const QString title = tr("info_popup_error_title");
	ThreadHandoff::post(
	    QCoreApplication::instance(), [title, message] { UtilsBase::showInformationPopup(title, message, false); },
	    Qt::QueuedConnection);
}

void CliModel::Command::executeUri(const QString &address, const std::map<std::string, std::string> &headers,
                                   Arguments arguments, CliModel *parent) const {
	QStringList names;
	for (const auto &header : headers)
		names << UtilsBase::coreStringToAppString(header.first);
	qInfo().noquote() << QStringLiteral("CliModel : execute uri : %1").arg(namesForLog(names));
	for (const auto &[name, value] : headers)
		parent->takeParameter(*this, UtilsBase::coreStringToAppString(name), UtilsBase::coreStringToAppString(value),
		                      arguments);
	parent->queueForAddress(*this, arguments, address);
}

void CliModel::Command::executeUrl(const QString &address, const QString &query, CliModel *parent) const {
	Arguments arguments;
	// The names alone: the values may carry credentials.
	const QStringList names = parent->takeQueryParameters(*this, query, arguments);
	qDebug().noquote() << QStringLiteral("CliModel : execute url : %1").arg(namesForLog(names));
	// As for a URI read as an address: a command for an address that does not interpret is dropped.
	if (address == QLatin1String("sip:"))
		parent->addProcess(ProcessCommand(*this, arguments, 0, parent, Origin::Uri));
	else
		parent->queueForAddress(*this, arguments, address);
}
