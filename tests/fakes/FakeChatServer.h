// The chat server of the fake Tovik7 service: the CRM's "mobile/chat/bootstrap" route, the
// messaging websocket (JSON-RPC 2.0 in text frames) and the messaging REST API under
// "sms_chat_api". The websocket side is written by hand, frame by frame, so that a test decides
// what the client's pings get back.
//
// The handshake wants exactly one subprotocol, "<token>#<device id>" with the current token;
// anything else is refused with 401 (the client never connects). Every JSON-RPC request is
// recorded; a method answers with its scripted result or error, or not at all; an unscripted
// method answers an empty array. Pushes and raw frames go to every open socket.
#pragma once

#include "FakeTovik7Account.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <optional>

class QSslSocket;

namespace orvelle::test {

class FakeWebSocket;

class FakeChatServer : public QObject {
	Q_OBJECT
public:
	static constexpr char SocketUrl[] = "wss://chat.tovik7.example/ws";
	// Where the messaging REST API lives (FakeTovik7Account::ChatApi).
	static constexpr char RestPath[] = "/api/";

	enum class Pong { Answer, WrongPayload, None };
	// The reply frame's members besides "id" and "jsonrpc"; nothing for no answer at all.
	using Handler = std::function<std::optional<QJsonObject>(const QJsonObject &request)>;

	FakeChatServer(FakeTovik7Server &server, FakeTovik7Account &account);
	~FakeChatServer() override;

	// The token the bootstrap hands out and the handshake wants, and the chat user id.
	QString token = "chat-token-1";
	QJsonValue userId = "u-42";
	QString socketUrl = SocketUrl;
	Pong pong = Pong::Answer;
	// What the user hid on the server, by channel ("team", "sms"): the routes "visibility/<channel>"
	// and "conversation-visibility/<channel>" answer from them and add to them as the service
	// does. Tests script other replies with routes of their own.
	QHash<QString, QSet<QString>> hiddenMessages;
	QHash<QString, QSet<QString>> hiddenConversations;

	void onResult(const QString &method, const QJsonValue &result);
	void onError(const QString &method, const QJsonValue &error = QJsonObject{{"code", -32000}});
	void silence(const QString &method);
	void on(const QString &method, Handler handler);

	// Requests received, in order (whole frames as objects).
	const QList<QJsonObject> &calls() const {
		return mCalls;
	}
	QList<QJsonObject> calls(const QString &method) const;
	QList<QByteArray> frames() const {
		return mFrames;
	}
	// Payloads of the pings received.
	QList<QByteArray> pings() const {
		return mPings;
	}
	int openSockets() const;

	// A notification {"jsonrpc", "method", "params"} to every open socket.
	void push(const QString &method, const QJsonArray &params);
	void sendText(const QByteArray &text);
	// A text message in several frames (FakeWebSocket::sendFragments).
	void sendFragments(const QList<QByteArray> &parts, bool final = true);
	// The codes of the client's close frames, in order.
	QList<int> closeCodes() const {
		return mCloseCodes;
	}
	// A reply frame for a request id, whenever the test wants it.
	void reply(const QString &id, const QJsonObject &members);
	// Closes every socket with a close frame.
	void closeAll();

signals:
	void socketOpened();
	void callReceived(const QJsonObject &request);

private:
	void accept(QSslSocket *socket, const FakeRequest &request);
	void onText(FakeWebSocket *socket, const QByteArray &text);
	FakeReply visibility(const FakeRequest &request);
	FakeReply conversationVisibility(const FakeRequest &request);

	QList<QPointer<FakeWebSocket>> mSockets;
	QHash<QString, Handler> mHandlers;
	QList<QJsonObject> mCalls;
	QList<QByteArray> mFrames;
	QList<QByteArray> mPings;
	QList<int> mCloseCodes;
};

} // namespace orvelle::test
