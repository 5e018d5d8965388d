#include "FakeChatServer.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QSslSocket>
#include <QtEndian>

namespace orvelle::test {

namespace {
enum Opcode : quint8 { Continuation = 0x0, Text = 0x1, Binary = 0x2, Close = 0x8, Ping = 0x9, PongFrame = 0xA };

QByteArray frame(quint8 opcode, const QByteArray &payload) {
	QByteArray bytes(1, char(0x80 | opcode)); // final, unmasked (server to client)
	const qsizetype size = payload.size();
	if (size < 126) {
		bytes.append(char(size));
	} else if (size <= 0xFFFF) {
		bytes.append(char(126));
		quint16 length = qToBigEndian(quint16(size));
		bytes.append(reinterpret_cast<const char *>(&length), 2);
	} else {
		bytes.append(char(127));
		quint64 length = qToBigEndian(quint64(size));
		bytes.append(reinterpret_cast<const char *>(&length), 8);
	}
	return bytes + payload;
}
} // namespace

// One accepted websocket: reads the client's masked frames, answers pings as told.
class FakeChatServer::Socket : public QObject {
public:
	Socket(FakeChatServer *server, QSslSocket *socket) : QObject(server), mServer(server), mSocket(socket) {
		socket->setParent(this);
		connect(socket, &QSslSocket::readyRead, this, &Socket::read);
		connect(socket, &QSslSocket::disconnected, this, &QObject::deleteLater);
	}
	void send(quint8 opcode, const QByteArray &payload) {
		if (mSocket->state() == QAbstractSocket::ConnectedState) mSocket->write(frame(opcode, payload));
	}
	void close() {
		send(Close, QByteArray::fromHex("03e8")); // 1000, normal closure
		mSocket->disconnectFromHost();
	}
	bool isOpen() const {
		return mSocket->state() == QAbstractSocket::ConnectedState;
	}

private:
	void read() {
		mBuffer += mSocket->readAll();
		for (;;) {
			if (mBuffer.size() < 2) return;
			const quint8 first = quint8(mBuffer[0]), second = quint8(mBuffer[1]);
			qsizetype offset = 2;
			quint64 length = second & 0x7F;
			if (length == 126) {
				if (mBuffer.size() < 4) return;
				length = qFromBigEndian<quint16>(mBuffer.constData() + 2);
				offset = 4;
			} else if (length == 127) {
				if (mBuffer.size() < 10) return;
				length = qFromBigEndian<quint64>(mBuffer.constData() + 2);
				offset = 10;
			}
			const bool masked = second & 0x80;
			const qsizetype total = offset + (masked ? 4 : 0) + qsizetype(length);
			if (mBuffer.size() < total) return;
			QByteArray payload = mBuffer.mid(offset + (masked ? 4 : 0), qsizetype(length));
			if (masked)
				for (qsizetype i = 0; i < payload.size(); ++i)
					payload[i] = char(payload[i] ^ mBuffer[offset + (i % 4)]);
			mBuffer.remove(0, total);
			handle(first & 0x0F, first & 0x80, payload);
		}
	}
	void handle(quint8 opcode, bool final, const QByteArray &payload) {
		switch (opcode) {
		case Text:
		case Binary:
		case Continuation:
			mMessage += payload;
			if (final) mServer->onText(this, std::exchange(mMessage, {}));
			break;
		case Ping:
			mServer->mPings << payload;
			if (mServer->pong == Pong::Answer)
				send(PongFrame, payload);
			else if (mServer->pong == Pong::WrongPayload)
				send(PongFrame, QByteArray(payload.size(), 'x'));
			break;
		case Close:
			close();
			break;
		default:
			break;
		}
	}

	FakeChatServer *mServer;
	QSslSocket *mSocket;
	QByteArray mBuffer;
	QByteArray mMessage;
};

FakeChatServer::FakeChatServer(FakeTovik7Server &server, FakeTovik7Account &account) {
	server.on("GET", FakeTovik7Account::apiPath("mobile/chat/bootstrap"),
	          account.authorized([this](const FakeRequest &) {
		          return FakeReply::envelope(
		              QJsonObject{{"websocket_url", socketUrl}, {"token", token}, {"user_id", userId}});
	          }));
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
QString lastSegment(const QString &path) {
	return path.section('/', -1);
}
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
	QSet<QString> &hidden = hiddenMessages[channel];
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
	if (body.contains("requestId")) data.insert("requestId", body.value("requestId"));
	return FakeReply::envelope(data);
}

FakeChatServer::~FakeChatServer() = default;

void FakeChatServer::accept(QSslSocket *socket, const FakeRequest &request) {
	const QByteArray protocol = request.header("Sec-WebSocket-Protocol");
	const qsizetype hash = protocol.indexOf('#');
	const bool accepted =
	    !protocol.contains(',') && hash > 0 && protocol.left(hash) == token.toUtf8() && hash + 1 < protocol.size();
	if (!accepted) {
		socket->write("HTTP/1.1 401 Unauthorized\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
		socket->disconnectFromHost();
		connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
		return;
	}
	const QByteArray key = request.header("Sec-WebSocket-Key") + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
	const QByteArray acceptKey = QCryptographicHash::hash(key, QCryptographicHash::Sha1).toBase64();
	socket->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
	              "Sec-WebSocket-Accept: " +
	              acceptKey + "\r\nSec-WebSocket-Protocol: " + protocol + "\r\n\r\n");
	mSockets << new Socket(this, socket);
	emit socketOpened();
}

void FakeChatServer::onText(Socket *socket, const QByteArray &text) {
	mFrames << text;
	const QJsonObject request = QJsonDocument::fromJson(text).object();
	mCalls << request;
	emit callReceived(request);
	const QString method = request.value("method").toString();
	// A frame without method answers a request of ours: nothing to reply.
	if (method.isEmpty()) return;
	const Handler handler = mHandlers.value(method);
	const std::optional<QJsonObject> members =
	    handler ? handler(request) : std::optional<QJsonObject>(QJsonObject{{"result", QJsonArray()}});
	if (!members) return;
	QJsonObject reply = *members;
	reply.insert("jsonrpc", "2.0");
	reply.insert("id", request.value("id"));
	socket->send(Text, QJsonDocument(reply).toJson(QJsonDocument::Compact));
}

void FakeChatServer::onResult(const QString &method, const QJsonValue &result) {
	on(method, [result](const QJsonObject &) { return QJsonObject{{"result", result}}; });
}

void FakeChatServer::onError(const QString &method, const QJsonValue &error) {
	on(method, [error](const QJsonObject &) { return QJsonObject{{"error", error}}; });
}

void FakeChatServer::silence(const QString &method) {
	on(method, [](const QJsonObject &) { return std::nullopt; });
}

void FakeChatServer::on(const QString &method, Handler handler) {
	mHandlers.insert(method, std::move(handler));
}

QList<QJsonObject> FakeChatServer::calls(const QString &method) const {
	QList<QJsonObject> result;
	for (const QJsonObject &call : mCalls)
		if (call.value("method").toString() == method) result << call;
	return result;
}

int FakeChatServer::openSockets() const {
	int open = 0;
	for (const auto &socket : mSockets)
		if (socket && socket->isOpen()) ++open;
	return open;
}

void FakeChatServer::push(const QString &method, const QJsonArray &params) {
	sendText(QJsonDocument(QJsonObject{{"jsonrpc", "2.0"}, {"method", method}, {"params", params}})
	             .toJson(QJsonDocument::Compact));
}

void FakeChatServer::sendText(const QByteArray &text) {
	for (const auto &socket : std::as_const(mSockets))
		if (socket) socket->send(Text, text);
}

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
