// The Assistant's voice stream of the fake service: the websocket
// "/app/command-center/voice-stream" on the CRM host. The opening request must carry the
// account's access token as bearer (else 401), and the first message must be the one
// "authenticate" with a ticket the Assistant issued and nobody used yet (else the socket is closed
// with 1008: a ticket serves one session). What the client sends is counted: 640-byte audio
// frames (binary messages of another size apart), "authenticate", "flush", "interrupt", "stop"
// and the close codes. The test scripts the server's side: "ready" (at once after
// authenticating, unless readyOnAuthenticate is false), "audio" and every other message,
// malformed ones, a close or a dropped connection; or a script answers the signals.
#pragma once

#include "FakeAssistant.h"
#include "FakeTovik7Account.h"
#include "FakeTovik7Server.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>

namespace orvelle::test {

class FakeWebSocket;

class FakeVoiceServer : public QObject {
	Q_OBJECT
public:
	static constexpr char Path[] = "/app/command-center/voice-stream";

	FakeVoiceServer(FakeTovik7Server &server, FakeAssistant &assistant);
	~FakeVoiceServer() override;

	bool readyOnAuthenticate = true;
	// The conversation the ticket of the latest authenticated session was asked for.
	QString conversationId;

	// What the client sent.
	int handshakes = 0;
	int authenticates = 0;
	int audioFrames = 0;
	int otherBinary = 0;
	int flushes = 0;
	int interrupts = 0;
	int stops = 0;
	QList<int> closeCodes;
	QList<QJsonObject> messages;
	QByteArray lastFrame;
	int openSockets() const;

	// To every open socket.
	void send(const QJsonObject &message);
	void send(const QString &type, QJsonObject members = {});
	void sendText(const QByteArray &text);
	void sendBinary(const QByteArray &bytes);
	// An "audio" message of pcm at rate.
	void audio(const QByteArray &pcm, int rate = 24000);
	// A close frame with code; the connection cut without one.
	void closeAll(quint16 code = 1000);
	void drop();

signals:
	void socketOpened();
	void received();
	// One binary message of the client (a frame of its microphone).
	void audioReceived(const QByteArray &pcm);
	// A session authenticated; the client's "stop" or close.
	void sessionStarted();
	void sessionEnded();

private:
	void accept(QSslSocket *socket, const FakeRequest &request);
	void onMessage(FakeWebSocket *socket, const QByteArray &payload, bool binary);

	FakeAssistant &mAssistant;
	QList<QPointer<FakeWebSocket>> mSockets;
	QHash<FakeWebSocket *, bool> mAuthenticated;
};

} // namespace orvelle::test
