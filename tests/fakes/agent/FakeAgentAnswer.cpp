/*
 * Plays an agent program's run that answers chat messages through an MCP connection. The
 * connections are gathered from the run's configuration and arguments, the one the prompt names is
 * picked if its tools are permitted, and a small client then takes messages and sends the scripted
 * reply over HTTP. A problem on the way is thrown as a Failure, which ends the run with exit code
 * 1. Each request blocks in a nested event loop, so the process needs a Qt application object.
 */
#include "FakeAgentAnswer.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>
#include <cstdio>

namespace orvelle::test {

namespace {
constexpr int RequestMs = 20000;
const QString Take = QStringLiteral("crm-app-chat-take");
const QString Reply = QStringLiteral("crm-app-chat-reply");

// Caught only in answerOwner, which puts the text in the record and on stderr.
struct Failure {
	QString what;
};

struct Connection {
	QString name;
	QString url;
	// The whole header value, with the "Bearer " in front.
	QString authorization;
};

QString valueAfter(const QStringList &args, const QString &option) {
	const qsizetype at = args.indexOf(option);
	// An option that is absent, or that is the last argument, gives an empty string; of a repeated
	// option the first counts.
	return at < 0 ? QString() : args.value(at + 1);
}

// The name under which Claude Code lists a connection's tools.
QString toolName(const QString &connection) {
	QString name = connection;
	for (QChar &c : name)
		if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != '_' && c != '-') c = '_';
	return "mcp__" + name;
}

QString expand(QString text, const QProcessEnvironment &environment) {
	static const QRegularExpression variable(QStringLiteral("\\$\\{([A-Za-z_][A-Za-z0-9_]*)\\}"));
	QRegularExpressionMatch match;
	// Matches afresh each round because a replacement shifts the positions. With TOKEN set to abc,
	// "Bearer ${TOKEN}" becomes "Bearer abc"; an unset variable leaves nothing in its place.
	while ((match = variable.match(text)).hasMatch())
		text.replace(match.capturedStart(), match.capturedLength(), environment.value(match.captured(1)));
	return text;
}

QString unquoted(const QString &value) {
	// The size check keeps a lone quote from counting as both the opening and the closing one.
	return value.size() >= 2 && value.startsWith('"') && value.endsWith('"') ? value.mid(1, value.size() - 2) : value;
}

// The connections the run can see: its own configuration unless told to use only the run's.
QHash<QString, Connection> connections(const QString &name, const QStringList &args, const QJsonObject &servers,
                                       const QProcessEnvironment &environment) {
	QHash<QString, Connection> found;
	const bool strict = name == u"claude" && args.contains("--strict-mcp-config");
	if (!strict)
		for (auto it = servers.begin(); it != servers.end(); ++it) {
			const QJsonObject server = it.value().toObject();
			found.insert(it.key(),
			             {it.key(), server.value("url").toString(), "Bearer " + server.value("token").toString()});
		}
	if (name == u"claude") {
		// The option's value is read as JSON text, not as a file name; text that does not parse
		// adds no connections. A connection given here replaces a configured one of the same name.
		const QJsonObject config = QJsonDocument::fromJson(valueAfter(args, "--mcp-config").toUtf8()).object();
		const QJsonObject given = config.value("mcpServers").toObject();
		for (auto it = given.begin(); it != given.end(); ++it) {
			const QJsonObject server = it.value().toObject();
			found.insert(it.key(),
			             {it.key(), server.value("url").toString(),
			              expand(server.value("headers").toObject().value("Authorization").toString(), environment)});
		}
		return found;
	}
	// For example, mcp_servers.crm.bearer_token_env_var="TOKEN" yields crm, the key and the quoted
	// value. A connection name with a dot in it does not match.
	static const QRegularExpression override(QStringLiteral("^mcp_servers\\.([^.]+)\\.([a-z_]+)=(.*)$"));
	for (qsizetype i = 0; i + 1 < args.size(); ++i) {
		if (args[i] != u"-c") continue;
		const QRegularExpressionMatch match = override.match(args[i + 1]);
		if (!match.hasMatch()) continue;
		// Creates the entry or amends the configured one: overriding only the url keeps the
		// configured token.
		Connection &connection = found[match.captured(1)];
		connection.name = match.captured(1);
		const QString value = unquoted(match.captured(3));
		if (match.captured(2) == u"url") connection.url = value;
		// The argument carries the variable's name; the token itself comes from the environment.
		if (match.captured(2) == u"bearer_token_env_var")
			connection.authorization = "Bearer " + environment.value(value);
	}
	return found;
}

// The connection whose take tool the instruction names, once its tools are allowed.
Connection named(const QString &name, const QStringList &args, const QHash<QString, Connection> &found) {
	if (name == u"claude") {
		const QString prompt = valueAfter(args, "-p");
		// Without this sentence in the prompt, take is empty, matches no connection and the run
		// fails below.
		const QString take = QRegularExpression(QStringLiteral("Call the tool (\\S+) now")).match(prompt).captured(1);
		for (const Connection &connection : found) {
			const QString prefix = toolName(connection.name);
			// Compares the derived tool names, because the connection's own name cannot be
			// recovered once characters have been replaced.
			if (take != prefix + "__" + Take) continue;
			// The prefix has to be an entry of its own in the comma-separated list; naming single
			// tools of the connection is not enough.
			const QStringList allowed = valueAfter(args, "--allowedTools").split(',', Qt::SkipEmptyParts);
			if (!allowed.contains(prefix)) throw Failure{"the tools of " + connection.name + " are not allowed"};
			if (valueAfter(args, "--permission-mode") != u"dontAsk") throw Failure{"the run would ask"};
			return connection;
		}
		throw Failure{"no connection offers " + take};
	}
	// The prompt is the last argument here, not the value of an option.
	const QString prompt = args.value(args.size() - 1);
	// The name runs up to the first " now and", so it may contain spaces.
	const QString connectionName =
	    QRegularExpression(QStringLiteral("Call the tool ") + Take + " of the connection named (.+?) now and")
	        .match(prompt)
	        .captured(1);
	if (!found.contains(connectionName)) throw Failure{"no connection is named " + connectionName};
	// Compared as a whole string, so other spacing or quoting of the same setting does not count
	// as approval.
	const QString approve = "mcp_servers." + connectionName + ".default_tools_approval_mode=\"approve\"";
	bool approved = false;
	for (qsizetype i = 0; i + 1 < args.size(); ++i)
		approved = approved || (args[i] == u"-c" && args[i + 1] == approve);
	// A run that may not ask has every tool call that is not approved refused.
	if (!approved) throw Failure{"the tools of " + connectionName + " are not approved"};
	return found.value(connectionName);
}

// One MCP session as JSON-RPC over HTTP POST. "initialize" has to be the first call, since a
// session id given in its response is sent with the later ones.
class McpClient {
public:
	explicit McpClient(Connection connection) : mConnection(std::move(connection)) {
	}

	QJsonObject call(const QString &method, const QJsonObject &params, bool notification = false) {
		QNetworkRequest request{QUrl(mConnection.url)};
		request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
		request.setRawHeader("Accept", "application/json, text/event-stream");
		request.setRawHeader("Authorization", mConnection.authorization.toUtf8());
		if (!mSession.isEmpty()) request.setRawHeader("Mcp-Session-Id", mSession);
		QJsonObject message{{"jsonrpc", "2.0"}, {"method", method}, {"params", params}};
		// JSON-RPC tells a notification by its missing id; its HTTP status is still checked, but
		// no result is read.
		if (!notification) message.insert("id", ++mId);
		QNetworkReply *reply = mNetwork.post(request, QJsonDocument(message).toJson(QJsonDocument::Compact));
		QEventLoop loop;
		QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
		// Aborting makes the reply finish, which ends the loop. With the reply as its context, the
		// timer does nothing once the reply is deleted.
		QTimer::singleShot(RequestMs, reply, &QNetworkReply::abort);
		loop.exec();
		// Deletion waits for a later event loop, so the reply can still be read below and is
		// cleaned up even if a Failure is thrown.
		reply->deleteLater();
		const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
		const QByteArray body = reply->readAll();
		// A timeout or a failed connection leaves no status, which reads as 0 and is reported here
		// too.
		if (status < 200 || status > 299)
			throw Failure{QString("%1 answered %2 %3").arg(method).arg(status).arg(QString::fromUtf8(body))};
		if (reply->hasRawHeader("Mcp-Session-Id")) mSession = reply->rawHeader("Mcp-Session-Id");
		if (notification) return {};
		const QJsonObject answer = QJsonDocument::fromJson(body).object();
		// A JSON-RPC error can come with a 2xx status, so the body is checked as well.
		if (answer.contains("error"))
			throw Failure{
			    method + " failed: " +
			    QString::fromUtf8(QJsonDocument(answer.value("error").toObject()).toJson(QJsonDocument::Compact))};
		return answer.value("result").toObject();
	}

	// A tool's answer: the JSON of its first text content.
	QJsonObject tool(const QString &name, const QJsonObject &arguments) {
		const QJsonObject result = call("tools/call", {{"name", name}, {"arguments", arguments}});
		const QJsonObject answer =
		    QJsonDocument::fromJson(
		        result.value("content").toArray().at(0).toObject().value("text").toString().toUtf8())
		        .object();
		// A tool's refusal arrives as an ordinary result marked isError, with the reason in the
		// same JSON text as an answer.
		if (result.value("isError").toBool()) throw Failure{name + " was refused: " + answer.value("error").toString()};
		return answer;
	}

private:
	Connection mConnection;
	QNetworkAccessManager mNetwork;
	QByteArray mSession;
	int mId = 0;
};

// Changes settings of the whole process, so it has to run before the first request. A proxy of
// "localhost:8080" is split into host and port at the colon.
void useTestNetwork() {
	const QString proxy = qEnvironmentVariable("ORVELLE_TEST_PROXY");
	if (!proxy.isEmpty())
		QNetworkProxy::setApplicationProxy(
		    QNetworkProxy(QNetworkProxy::HttpProxy, proxy.section(':', 0, 0), proxy.section(':', 1).toUShort()));
	const QString authority = qEnvironmentVariable("ORVELLE_TEST_CA_FILE");
	if (!authority.isEmpty()) {
		QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
		// Replaces the authorities instead of adding to them: only certificates under the test's
		// own are accepted afterwards.
		ssl.setCaCertificates(QSslCertificate::fromPath(authority));
		QSslConfiguration::setDefaultConfiguration(ssl);
	}
}
} // namespace

int answerOwner(const QString &name, const QStringList &args, const QJsonObject &control, const QJsonObject &servers,
                const QProcessEnvironment &environment, QJsonObject &record) {
	QJsonArray tools;
	try {
		// Picked before any network use, so a wrong command line fails without sending a request.
		const Connection connection = named(name, args, connections(name, args, servers, environment));
		record.insert("server", connection.name);
		useTestNetwork();
		McpClient client(connection);
		client.call("initialize", {{"protocolVersion", "2025-03-26"},
		                           {"capabilities", QJsonObject{}},
		                           {"clientInfo", QJsonObject{{"name", "fake-agent-" + name}, {"version", "1.0"}}}});
		client.call("notifications/initialized", {}, true);
		// As the instruction says: take, do what "how" says, take again; two empty takes end it.
		int empty = 0;
		// Counts empty takes in a row. A message, then two empty takes, records take, reply, take,
		// take and the closing take.
		while (empty < 2) {
			tools.append(Take);
			const QJsonObject taken = client.tool(Take, {});
			if (taken.value("status").toString() != u"message") {
				++empty;
				continue;
			}
			empty = 0;
			const QJsonObject message = taken.value("message").toObject();
			// Each message overwrites the last, so the record ends up with the latest text and its
			// answer.
			record.insert("taken", message.value("text"));
			QString text = control.value("answer").toString();
			text.replace("{message}", message.value("text").toString());
			tools.append(Reply);
			client.tool(Reply, {{"messageId", message.value("id")}, {"text", text}});
			record.insert("answered", text);
		}
		tools.append(Take);
		client.tool(Take, {{"stop", true}});
		record.insert("tools", tools);
		// Without an "exit" in the control the run returns 0.
		return control.value("exit").toInt();
	} catch (const Failure &failure) {
		// Each tool is listed before it is called, so the list of a failed run includes the call
		// that failed.
		record.insert("tools", tools);
		record.insert("error", failure.what);
		std::fprintf(stderr, "%s\n", qPrintable(failure.what));
		return 1;
	}
}

} // namespace orvelle::test
