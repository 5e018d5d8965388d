// The URI road of the interpreter: sip, sips, tel and callto links, the program's own schemes
// carrying a command in their headers or query, and the configuration scheme.
#include "CliModel.h"

#include "model/core/FetchConfig.h"
#include "tool/UriTools.h"
#include "tool/UtilsBase.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QDebug>
#include <QUrl>
#include <kestrova/address.h>
#include <kestrova/factory.h>

const QString CliModel::deprecatedConfigURI = CliModel::programName() + QStringLiteral("-config");
// The very schemes the password stripping knows as schemes, never as user names.
const QStringList CliModel::validSchemes = UriTools::commandSchemes();
const QStringList CliModel::deprecatedSchemes{QStringLiteral("sips-") + CliModel::programName(),
                                              CliModel::deprecatedConfigURI};

namespace {
// The parameter names of a query, for the log: the values may carry credentials.
QString parameterNames(const QString &query) {
	QStringList names;
	for (const QString &parameter : query.split(QLatin1Char('&')))
		names << parameter.section(QLatin1Char('='), 0, 0);
	return CliModel::namesForLog(names);
}

// One component of a link, its escapes decoded: a link is split first, then each piece is
// decoded, so an escaped "@", "?" or "&" stays inside its piece.
QString decodedComponent(const QString &component) {
	return QString::fromUtf8(QByteArray::fromPercentEncoding(component.toUtf8()));
}

// Where the headers of a SIP URI begin: at the first "?" after the host, which comes after the
// userinfo's "@" (the user part itself may hold a "?"); -1 when there are none.
qsizetype headerStart(const QString &uri) {
	const qsizetype at = uri.indexOf(QLatin1Char('@'));
	return uri.indexOf(QLatin1Char('?'), at < 0 ? 0 : at);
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
	if (command.startsWith(QLatin1String("sip:")) || command.startsWith(QLatin1String("sips:"))) {
		const qsizetype headers = headerStart(command);
		if (headers >= 0 && headers + 1 < command.size()) {
			qWarning().noquote() << log().arg(ignoredArguments);
			command.truncate(headers);
			qInfo().noquote() << QStringLiteral("Command has been reduced to ") + UriTools::withoutPassword(command);
		}
	}

	// Every accepted scheme is read as sip.
	QString scheme = QStringLiteral("sip");
	const qsizetype schemeEnd = command.indexOf(QLatin1Char(':'));
	if (schemeEnd >= 0) {
		scheme = command.left(schemeEnd).toLower();
		qInfo().noquote() << log().arg(QStringLiteral("Using scheme %1")).arg(scheme);
		if (!validSchemes.contains(scheme)) {
			qWarning().noquote() << QStringLiteral("Not a valid URI: `%1` Unsupported scheme: `%2`.")
			                            .arg(FetchConfig::withoutQuery(command), scheme);
			const QString title = tr("info_popup_error_title");
			const QString message =
			    tr("info_popup_cli_unsupported_scheme_message").arg(UriTools::withoutPassword(command), scheme);
			ThreadHandoff::post(
			    QCoreApplication::instance(),
			    [title, message] { UtilsBase::showInformationPopup(title, message, false); }, Qt::QueuedConnection);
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
	// The password of the address's user part is never used, shown or logged: the user at the
	// host is called. The query is left as it is: an address it carries is its command's.
	command = UriTools::withoutOwnPassword(command);
	const QString workingUri = schemeEnd < 0 ? QStringLiteral("sip:") + command
	                                         : QStringLiteral("sip") + command.mid(command.indexOf(QLatin1Char(':')));

	// A bare user name gets a placeholder domain to be read as an address, then loses it.
	const auto factory = kestrova::Factory::get();
	std::shared_ptr<kestrova::Address> address;
	QString target = workingUri;
	if (!UtilsBase::isUsername(workingUri)) {
		address = factory->createAddress(UtilsBase::appStringToCoreString(workingUri));
	} else {
		address = factory->createAddress(UtilsBase::appStringToCoreString(workingUri + QStringLiteral("@to.remove")));
		if (address) {
			address->setDomain("");
			const QString text = UtilsBase::coreStringToAppString(address->asString());
			if (!text.isEmpty()) target = text;
		}
	}
	qInfo().noquote()
	    << log().arg(QStringLiteral("Detecting URI command: `%1`…")).arg(FetchConfig::withoutQuery(command));

	const bool plainSip = scheme == QLatin1String("sip") || scheme == QLatin1String("sips");
	const QString deprecatedMethod =
	    QStringLiteral("\"method\" argument is deprecated. Use \"") + n + QStringLiteral("-action\" instead.");
	QString method;
	auto ignoreArguments = [&] {
		qWarning().noquote() << log().arg(ignoredArguments);
		method = QStringLiteral("call");
	};
	auto header = [&address](const QString &name) {
		return UtilsBase::coreStringToAppString(address->getHeader(UtilsBase::appStringToCoreString(name)));
	};
	if (!address) {
		const qsizetype question = command.indexOf(QLatin1Char('?'));
		if (question >= 0) {
			if (plainSip) {
				ignoreArguments();
			} else {
				for (const QString &parameter : command.mid(question + 1).split(QLatin1Char('&'))) {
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
			const QString value = header(name);
			if (value.isEmpty()) continue;
			if (plainSip) {
				ignoreArguments();
			} else {
				if (name == methodHeader) qWarning().noquote() << deprecatedMethod;
				method = word.isEmpty() ? value : word;
			}
			break;
		}
	}

	method = method.toLower();
	if (method.isEmpty()) {
		qWarning().noquote()
		    << log().arg(QStringLiteral("There is no method set in `%1`.")).arg(FetchConfig::withoutQuery(command));
		return;
	}
	if (!mCommands.contains(method)) {
		qWarning().noquote() << log().arg(QStringLiteral("This command doesn't exist: `%1`.")).arg(method);
		return;
	}
	const Command &entry = mCommands[method];
	if (!address) {
		entry.executeUrl(command, this);
	} else {
		qInfo().noquote() << "scheme is" << scheme;
		Arguments arguments;
		for (const QString &name : entry.argumentScheme.keys())
			arguments.insert(name, header(name));
		entry.executeUri(target, arguments, this);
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

void CliModel::takeQueryParameters(const Command &command, const QString &query, Arguments &arguments) {
	for (const QString &parameter : query.split(QLatin1Char('&'))) {
		const Arguments pairs = splitArgs(parameter);
		for (auto pair = pairs.cbegin(); pair != pairs.cend(); ++pair) {
			const QString word = parseFunctionName(decodedComponent(pair.key()), true);
			if (word.isEmpty()) continue;
			const QString value = QString::fromUtf8(decodeBase64Url(decodedComponent(pair.value())));
			takePair(command.functionName, word, value, arguments, Origin::Uri);
		}
	}
}

void CliModel::queueForAddress(const Command &command, Arguments arguments, const QString &addressText,
                               const QString &shown) {
	const auto address = mCoreAccess->interpretUrl(addressText);
	const QString uri = address ? UtilsBase::coreStringToAppString(address->asStringUriOnly()) : QString();
	qInfo().noquote() << QStringLiteral("CliModel: getting sip address ") + (address ? uri : QStringLiteral("null !"));
	if (!address) {
		qWarning().noquote() << "CliModel: Could not get sip address from" << shown << "; not adding process";
		return;
	}
	arguments.insert(QStringLiteral("sip-address"), uri);
	addProcess(ProcessCommand(command, arguments, 0, this, Origin::Uri));
}

void CliModel::Command::executeUri(const QString &target, Arguments arguments, CliModel *parent) const {
	const qsizetype headers = headerStart(target);
	const QString query = headers < 0 ? QString() : target.mid(headers + 1);
	qInfo().noquote() << QStringLiteral("CliModel : execute uri : %1").arg(parameterNames(query));
	parent->takeQueryParameters(*this, query, arguments);
	// The scheme is taken off once; the rest (user, host, parameters) goes to the core as it is.
	QString addressText = headers < 0 ? target : target.left(headers);
	if (addressText.startsWith(QLatin1String("sip:"))) addressText.remove(0, 4);
	parent->queueForAddress(*this, arguments, addressText,
	                        FetchConfig::withoutQuery(arguments.value(QStringLiteral("sip-address"))));
}

void CliModel::Command::executeUrl(const QString &url, CliModel *parent) const {
	const qsizetype question = url.indexOf(QLatin1Char('?'));
	const QString query = question < 0 ? url : url.mid(question + 1);
	// Everything after the scheme.
	QString addressText;
	if (question >= 0) {
		const qsizetype colon = url.left(question).indexOf(QLatin1Char(':'));
		if (colon >= 0) addressText = url.mid(colon + 1, question - colon - 1);
	}
	qDebug().noquote() << QStringLiteral("CliModel : execute url : %1").arg(parameterNames(query));

	Arguments arguments;
	parent->takeQueryParameters(*this, query, arguments);
	// As for a URI read as an address: a command for an address that does not interpret is dropped.
	if (addressText.isEmpty())
		parent->addProcess(ProcessCommand(*this, arguments, 0, parent, Origin::Uri));
	else
		parent->queueForAddress(*this, arguments, addressText, addressText);
}
