/*
 * Plays the chat service for tests: the constructor hangs its routes and websocket upgrade on a
 * FakeTovik7Server, and the rest scripts and records what passes over the sockets. A client gets
 * the socket address and token from the bootstrap route, then offers that token in the handshake,
 * which accept() checks. From then on each text frame goes through onText(), which records it,
 * looks up the handler for its method and sends back what the handler returns. Handlers, token and
 * pong mode are read when a request or ping arrives, so a test can change them while a client is
 * connected.
 */
#include "FakeChatServer.h"

#include "FakeWebSocket.h"

#include <QJsonDocument>
#include <QSslSocket>

namespace orvelle::test {

// Two credentials are in play: bootstrap wants the account's authorization, while the REST routes
// want the chat token it hands out. The lambdas capture this, so the server must not call these
// routes once this object is gone.
FakeChatServer::FakeChatServer(FakeTovik7Server &server, FakeTovik7Account &account) {
	server.on("GET", FakeTovik7Account::apiPath("mobile/chat/bootstrap"),
	          account.authorized([this](const FakeRequest &) {
		          return FakeReply::envelope(
		              QJsonObject{{"websocket_url", socketUrl}, {"token", token}, {"user_id", userId}});
	          }));
	// The upgrade path comes from the constant SocketUrl ("/ws"), so a test that changes socketUrl
	// alters what bootstrap announces but not where this server listens.
	server.onUpgrade(QUrl(SocketUrl).path(),
	                 [this](QSslSocket *socket, const FakeRequest &request) { accept(socket, request); });
	// The messaging REST API: the chat token as bearer, else 401; tests add the routes they need.
	server.on("*", QString(RestPath) + '*', [this](const FakeRequest &request) {
		if (request.bearer() != token) return FakeReply::failure(401, "unauthorized");
		return FakeReply::envelope(QJsonObject{});
	});
	server.on("POST", QString(RestPath) + "visibility/*", [this](const FakeRequest &request) {
		return request.bearer() != token ? FakeReply::failure(401, "unauthorized") : visibility(request);
	});
	server.on("POST", QString(RestPath) + "conversation-visibility/*", [this](const FakeRequest &request) {
		return request.bearer() != token ? FakeReply::failure(401, "unauthorized") : conversationVisibility(request);
	});
}

namespace {
// "/api/visibility/sms" gives "sms"; a path ending in a slash gives an empty string.
QString lastSegment(const QString &path) {
	return path.section('/', -1);
}
// Keeps the order of ids, and repeats an id that was asked for twice.
QJsonArray among(const QJsonArray &ids, const QSet<QString> &set) {
	QJsonArray result;
	for (const QJsonValue &id : ids)
		if (set.contains(id.toString())) result << id;
	return result;
}
} // namespace

FakeReply FakeChatServer::visibility(const FakeRequest &request) {
	const QString channel = lastSegment(request.path);
	const QJsonObject body = request.json();
	const QJsonArray ids = body.value("messageIds").toArray();
	// operator[] creates an empty set for a channel seen for the first time, so every channel name
	// is accepted.
	QSet<QString> &hidden = hiddenMessages[channel];
	// Without a true "hide" the request is a plain query. With "a" hidden, asking about ["a","b"]
	// answers ["a"]; hiding ["b","c"] then answers ["b","c"], not the whole set.
	if (body.value("hide").toBool())
		for (const QJsonValue &id : ids)
			hidden.insert(id.toString());
	return FakeReply::envelope(QJsonObject{
	    {"scope", "user"}, {"channel", channel}, {"state", "succeeded"}, {"hiddenIds", among(ids, hidden)}});
}

FakeReply FakeChatServer::conversationVisibility(const FakeRequest &request) {
	const QString channel = lastSegment(request.path);
	const QJsonObject body = request.json();
	const QJsonArray ids = body.value("conversationIds").toArray();
	QSet<QString> &hidden = hiddenConversations[channel];
	if (body.value("hide").toBool())
		for (const QJsonValue &id : ids)
			hidden.insert(id.toString());
	QJsonObject data{{"scope", "user"},
	                 {"channel", channel},
	                 {"state", "succeeded"},
	                 {"conversationIds", ids},
	                 {"clearedConversationIds", among(ids, hidden)},
	                 {"hiddenConversationIds", among(ids, hidden)}};
	// Echoed with the JSON type it came in, and left out when the client sent none.
	if (body.contains("requestId")) data.insert("requestId", body.value("requestId"));
	return FakeReply::envelope(data);
}

FakeChatServer::~FakeChatServer() = default;

// With the token "chat-token-1", "chat-token-1#dev7" passes: the first '#' is at 12 and something
// follows it. "chat-token-1#" has no device part, a comma means several protocols were offered,
// and a missing header has no '#', so all three are refused. As the first '#' splits the value, a
// token set by a test must not contain one.
void FakeChatServer::accept(QSslSocket *socket, const FakeRequest &request) {
	const QByteArray protocol = request.header("Sec-WebSocket-Protocol");
	const qsizetype hash = protocol.indexOf('#');
	const bool accepted =
	    !protocol.contains(',') && hash > 0 && protocol.left(hash) == token.toUtf8() && hash + 1 < protocol.size();
	if (!accepted) {
		FakeWebSocket::refuse(socket, "401 Unauthorized");
		return;
	}
	FakeWebSocket::accept(socket, request, protocol);
	// The wrapper is a child of this server and is created after the handshake reply has been
	// written.
	auto *webSocket = new FakeWebSocket(socket, this);
	connect(webSocket, &FakeWebSocket::message, this,
	        [this, webSocket](const QByteArray &payload, bool) { onText(webSocket, payload); });
	// The wrong payload keeps the ping's length, "abc" becoming "xxx", so a client has to compare
	// the bytes. An empty ping therefore gets the same pong in both modes.
	connect(webSocket, &FakeWebSocket::ping, this, [this, webSocket](const QByteArray &payload) {
		mPings << payload;
		if (pong == Pong::Answer)
			webSocket->send(FakeWebSocket::Pong, payload);
		else if (pong == Pong::WrongPayload)
			webSocket->send(FakeWebSocket::Pong, QByteArray(payload.size(), 'x'));
	});
	connect(webSocket, &FakeWebSocket::closed, this, [this](int code) { mCloseCodes << code; });
	// Listed and connected before the signal goes out, so a slot on socketOpened() can push to the
	// new socket at once.
	mSockets << webSocket;
	emit socketOpened();
}

void FakeChatServer::onText(FakeWebSocket *socket, const QByteArray &text) {
	// Recorded raw before parsing. A frame that is no JSON object still lands in mCalls, as an
	// empty object, and gets no reply.
	mFrames << text;
	const QJsonObject request = QJsonDocument::fromJson(text).object();
	mCalls << request;
	// Emitted before the handler is looked up, so a directly connected slot can still script the
	// answer to this very call.
	emit callReceived(request);
	const QString method = request.value("method").toString();
	// A frame without method answers a request of ours: nothing to reply.
	if (method.isEmpty()) return;
	// A copy, so a handler may replace itself through on() while it runs.
	const Handler handler = mHandlers.value(method);
	const std::optional<QJsonObject> members =
	    handler ? handler(request) : std::optional<QJsonObject>(QJsonObject{{"result", QJsonArray()}});
	if (!members) return;
	QJsonObject reply = *members;
	// Set last, so these two win over members of the same name from the handler.
	reply.insert("jsonrpc", "2.0");
	reply.insert("id", request.value("id"));
	socket->send(FakeWebSocket::Text, QJsonDocument(reply).toJson(QJsonDocument::Compact));
}

void FakeChatServer::onResult(const QString &method, const QJsonValue &result) {
	on(method, [result](const QJsonObject &) { return QJsonObject{{"result", result}}; });
}

void FakeChatServer::onError(const QString &method, const QJsonValue &error) {
	on(method, [error](const QJsonObject &) { return QJsonObject{{"error", error}}; });
}

// Differs from leaving the method unscripted, which would get an empty array: here a handler
// exists and returns nothing.
void FakeChatServer::silence(const QString &method) {
	on(method, [](const QJsonObject &) { return std::nullopt; });
}

// The last script for a method replaces the earlier one; an empty Handler brings the default
// answer back.
void FakeChatServer::on(const QString &method, Handler handler) {
	mHandlers.insert(method, std::move(handler));
}

QList<QJsonObject> FakeChatServer::calls(const QString &method) const {
	QList<QJsonObject> result;
	for (const QJsonObject &call : mCalls)
		if (call.value("method").toString() == method) result << call;
	return result;
}

// Entries stay in mSockets after a socket closes, and a deleted one leaves a null pointer, hence
// both tests.
int FakeChatServer::openSockets() const {
	int open = 0;
	for (const auto &socket : mSockets)
		if (socket && socket->isOpen()) ++open;
	return open;
}

// Carries no id, which in JSON-RPC makes it a notification that the client does not answer.
void FakeChatServer::push(const QString &method, const QJsonArray &params) {
	sendText(QJsonDocument(QJsonObject{{"jsonrpc", "2.0"}, {"method", method}, {"params", params}})
	             .toJson(QJsonDocument::Compact));
}

void FakeChatServer::sendText(const QByteArray &text) {
	for (const auto &socket : std::as_const(mSockets))
		if (socket) socket->send(FakeWebSocket::Text, text);
}

void FakeChatServer::sendFragments(const QList<QByteArray> &parts, bool final) {
	for (const auto &socket : std::as_const(mSockets))
		if (socket) socket->sendFragments(FakeWebSocket::Text, parts, final);
}

// Goes to every socket, not just the one that asked. The id is sent as a JSON string, so it fits
// requests whose id was a string.
void FakeChatServer::reply(const QString &id, const QJsonObject &members) {
	QJsonObject reply = members;
	reply.insert("jsonrpc", "2.0");
	reply.insert("id", id);
	sendText(QJsonDocument(reply).toJson(QJsonDocument::Compact));
}

void FakeChatServer::closeAll() {
	for (const auto &socket : std::as_const(mSockets))
		if (socket) socket->close();
}

} // namespace orvelle::test
