// The server's side of one websocket, framed by hand so that a test decides every frame: text
// and binary messages (fragments joined), pings, and close frames with their codes. The fake's
// websocket servers (chat, voice) take their sockets over from FakeTovik7Server::onUpgrade and
// answer the handshake with accept.
#pragma once

#include "FakeExchange.h"

#include <QByteArray>
#include <QObject>

class QSslSocket;

namespace orvelle::test {

class FakeWebSocket : public QObject {
	Q_OBJECT
public:
	enum Opcode : quint8 { Continuation = 0x0, Text = 0x1, Binary = 0x2, Close = 0x8, Ping = 0x9, Pong = 0xA };

	// Answers the opening request with 101 and the accept key (and protocol, when given).
	static void accept(QSslSocket *socket, const FakeRequest &request, const QByteArray &protocol = {});
	// Answers the opening request with status and closes the connection.
	static void refuse(QSslSocket *socket, const QByteArray &status);

	// Takes socket over (it becomes a child).
	FakeWebSocket(QSslSocket *socket, QObject *parent);

	void send(quint8 opcode, const QByteArray &payload);
	// One message in several frames: the first with opcode, the others continuations, the last
	// final; with final false the message never ends.
	void sendFragments(quint8 opcode, const QList<QByteArray> &parts, bool final = true);
	// A close frame with code (and no reason), then the connection ends.
	void close(quint16 code = 1000);
	bool isOpen() const;

signals:
	void message(const QByteArray &payload, bool binary);
	void ping(const QByteArray &payload);
	// The client's close frame: its code, or 1005 when it carried none. The server answers it.
	void closed(int code);

private:
	void read();
	void handle(quint8 opcode, bool final, const QByteArray &payload);

	QSslSocket *mSocket;
	QByteArray mBuffer;
	QByteArray mMessage;
	bool mBinary = false;
};

} // namespace orvelle::test
