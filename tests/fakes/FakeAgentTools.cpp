/*
 * Answers an agent's JSON-RPC requests in memory, with tools fed by the callbacks a test sets. The
 * constructor routes one path to handle(), which checks host, method, bearer, JSON and session in
 * turn before it picks an answer. "initialize" must come first, as it opens the session; tool
 * calls then go to call(). A message enters mTaken and mHandedOut when it is taken, and leaves
 * mTaken when it is answered or its session stops.
 */
#include "FakeAgentTools.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace orvelle::test {

namespace {
constexpr int TextLimitBytes = 8000;

FakeReply rpc(const QJsonValue &id, const QString &member, const QJsonValue &value) {
	return FakeReply::json(200, QJsonObject{{"jsonrpc", "2.0"}, {"id", id}, {member, value}});
}
// The HTTP status and the JSON-RPC code are independent: an unknown session is a 404 with -32001,
// an unknown method a 200 with -32601.
FakeReply rpcError(int status, const QJsonValue &id, int code, const QString &message) {
	return FakeReply::json(
	    status,
	    QJsonObject{{"jsonrpc", "2.0"}, {"id", id}, {"error", QJsonObject{{"code", code}, {"message", message}}}});
}
// A tool's answer: one text content holding its JSON.
QJsonObject toolResult(const QJsonObject &answer, bool error = false) {
	QJsonObject result{
	    {"content",
	     QJsonArray{QJsonObject{{"type", "text"},
	                            {"text", QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact))}}}}};
	if (error) result.insert("isError", true);
	return result;
}
QJsonObject tool(const QString &name, const QString &description, const QJsonObject &properties,
                 const QJsonArray &required) {
	return {{"name", name},
	        {"description", description},
	        {"inputSchema", QJsonObject{{"type", "object"}, {"properties", properties}, {"required", required}}}};
}
} // namespace

FakeAgentTools::FakeAgentTools(FakeTovik7Server &server, FakeTovik7Account &account) : mAccount(account) {
	// Routed for any method, so that handle() can answer 405 itself. The route keeps this object's
	// address, so the object must stay in place while the server may call it.
	server.on("*", Path, [this](const FakeRequest &request) { return handle(request); });
}

FakeReply FakeAgentTools::handle(const FakeRequest &request) {
	if (request.host != QLatin1String(Host)) return FakeReply::failure(404, "not_found");
	if (request.method != "POST")
		return FakeReply::raw(405, "Method not allowed", "text/plain").withHeader("Allow", "POST");
	const QString bearer = request.bearer();
	const bool pass = mAccount.passHeld(bearer);
	// An empty connectionToken is ruled out first; otherwise a request with an empty bearer would
	// equal it and be let in.
	if (!pass && (connectionToken.isEmpty() || bearer != connectionToken))
		return FakeReply::json(401, QJsonObject{{"error", "invalid_token"}})
		    .withHeader("WWW-Authenticate", "Bearer error=\"invalid_token\"");
	QJsonParseError parsed{};
	const QJsonDocument document = QJsonDocument::fromJson(request.body, &parsed);
	if (parsed.error != QJsonParseError::NoError || !document.isObject())
		return rpcError(400, QJsonValue::Null, -32700, "Parse error");
	const QJsonObject message = document.object();
	const QString method = message.value("method").toString();
	const QJsonValue id = message.value("id");
	if (message.value("jsonrpc") != QJsonValue("2.0") || method.isEmpty())
		return rpcError(400, id.isUndefined() ? QJsonValue::Null : id, -32600, "Invalid request");

	// Handled before the session check, since this request creates the session.
	if (method == u"initialize") {
		const QString session = QString("session-%1").arg(++mSessions);
		mOpen.insert(session);
		const QString version = message.value("params").toObject().value("protocolVersion").toString("2025-03-26");
		return rpc(id, "result",
		           QJsonObject{{"protocolVersion", version},
		                       {"capabilities", QJsonObject{{"tools", QJsonObject{}}}},
		                       {"serverInfo", QJsonObject{{"name", "tovik7"}, {"version", "1.0"}}}})
		    .withHeader("Mcp-Session-Id", session.toUtf8());
	}
	const QString session = QString::fromUtf8(request.header("Mcp-Session-Id"));
	// A session ended by "stop" has left mOpen, so its later requests, notifications included, end
	// here.
	if (!mOpen.contains(session)) return rpcError(404, id, -32001, "Session not found");
	// A notification gets no answer of its own.
	if (id.isUndefined()) return FakeReply::raw(202, {});
	if (method == u"ping") return rpc(id, "result", QJsonObject{});
	if (method == u"tools/list") {
		const QJsonObject text{{"type", "string"}};
		return rpc(
		    id, "result",
		    QJsonObject{
		        {"tools", QJsonArray{tool("crm-app-chat-take", "Takes the next message the account owner left for you.",
		                                  {{"stop", QJsonObject{{"type", "boolean"}}}}, {}),
		                             tool("crm-app-chat-reply", "Answers a message you took.",
		                                  {{"messageId", text}, {"text", text}}, {"messageId", "text"})}}});
	}
	if (method != u"tools/call") return rpcError(200, id, -32601, "Method not found: " + method);
	// Set by call() for an unknown tool only, which becomes a JSON-RPC error. A tool that refuses
	// its arguments still gives a "result", marked isError.
	bool failed = false;
	const QJsonObject result = call(session, message.value("params").toObject(), pass ? "pass" : "connection", failed);
	return failed ? rpcError(200, id, -32602, result.value("message").toString()) : rpc(id, "result", result);
}

QJsonObject FakeAgentTools::call(const QString &session, const QJsonObject &params, const QString &bearer,
                                 bool &failed) {
	const QString name = params.value("name").toString();
	const QJsonObject arguments = params.value("arguments").toObject();
	calls << QJsonObject{{"name", name}, {"arguments", arguments}, {"bearer", bearer}};
	if (name == u"crm-app-chat-take") {
		if (arguments.value("stop").toBool()) {
			// Only unanswered messages are still in mTaken. With A answered and B not, stopping
			// releases B alone and A stays in mHandedOut.
			mOpen.remove(session);
			// What it took and left unanswered waits for the next run.
			for (const QString &id : mTaken.take(session).keys())
				mHandedOut.remove(id);
			return toolResult({{"status", "stopped"}});
		}
		const QList<Message> messages = waiting ? waiting() : QList<Message>();
		for (const Message &message : messages) {
			// waiting() may still list a message that is out or answered; skipping it lets the
			// next take reach the one after it.
			if (mHandedOut.contains(message.id)) continue;
			mHandedOut.insert(message.id);
			mTaken[session].insert(message.id, message);
			return toolResult(
			    {{"status", "message"},
			     {"message",
			      QJsonObject{{"id", message.id}, {"conversationId", message.conversationId}, {"text", message.text}}},
			     {"how", "Answer the owner's message in the Tovik7 app chat: call crm-app-chat-reply with this "
			             "messageId and your answer as text."}});
		}
		return toolResult({{"status", "no_message"}});
	}
	if (name == u"crm-app-chat-reply") {
		const QString messageId = arguments.value("messageId").toString();
		const QString text = arguments.value("text").toString().trimmed();
		if (!mTaken.value(session).contains(messageId))
			return toolResult({{"error", "This message was not taken in this session."}}, true);
		// The text is trimmed, so blanks alone count as empty. The limit is in UTF-8 bytes: 4000
		// two-byte letters fit, 4001 make 8002 and are refused. The message is still in mTaken
		// here, so the agent can try again.
		if (text.isEmpty() || text.toUtf8().size() > TextLimitBytes)
			return toolResult({{"error", "The answer must hold 1 to 8000 bytes of text."}}, true);
		// Removed before the callback runs, so a second reply to the same message is refused.
		const Message message = mTaken[session].take(messageId);
		if (answered) answered(message, text);
		return toolResult({{"status", "sent"}});
	}
	failed = true;
	return {{"message", "Unknown tool: " + name}};
}

} // namespace orvelle::test
