// Keep-alive of the messaging websocket: after a quiet period it pings with a fresh 16-byte
// payload and drops the socket when the matching pong does not come back in time, so that the
// service's reconnection takes over.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>

class QWebSocket;

class OrvelleChatSocketHealth : public QObject {
	Q_OBJECT
public:
	OrvelleChatSocketHealth(QWebSocket &socket, QObject *parent, int idleMs, int pongMs);
	~OrvelleChatSocketHealth() override;

	// Pings at once when the socket is connected and no ping is outstanding.
	void probe();
	// Sign-out: both timers stop and the outstanding ping is forgotten.
	void reset();

	bool isPingOutstanding() const {
		return !mPayload.isEmpty();
	}
	const QTimer &idleTimer() const {
		return mIdleTimer;
	}
	const QTimer &pongTimer() const {
		return mPongTimer;
	}

private:
	void onConnected();
	void onPong(quint64 elapsed, const QByteArray &payload);
	void onPongLate();

	QWebSocket &mSocket;
	QTimer mIdleTimer;
	QTimer mPongTimer;
	QByteArray mPayload;
	int mPongMs;
};
