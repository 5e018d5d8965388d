/*
 * Two single-shot timers and one payload form a cycle: connecting sends a ping, the matching pong
 * starts the idle timer, and its timeout sends the next ping. A non-empty mPayload marks a ping as
 * outstanding; while it is set, the pong timer runs and the idle timer is stopped. Disconnecting
 * or a late pong clears the whole state.
 */
#include "OrvelleChatSocketHealth.h"

#include <QUuid>
#include <QWebSocket>

OrvelleChatSocketHealth::OrvelleChatSocketHealth(QWebSocket &socket, QObject *parent, int idleMs, int pongMs)
    : QObject(parent), mSocket(socket), mPongMs(pongMs) {
	mIdleTimer.setSingleShot(true);
	mIdleTimer.setInterval(idleMs);
	mPongTimer.setSingleShot(true);
	mPongTimer.setTimerType(Qt::PreciseTimer);
	connect(&mIdleTimer, &QTimer::timeout, this, &OrvelleChatSocketHealth::probe);
	connect(&mPongTimer, &QTimer::timeout, this, &OrvelleChatSocketHealth::onPongLate);
	connect(&mSocket, &QWebSocket::connected, this, &OrvelleChatSocketHealth::onConnected);
	connect(&mSocket, &QWebSocket::disconnected, this, &OrvelleChatSocketHealth::reset);
	connect(&mSocket, &QWebSocket::pong, this, &OrvelleChatSocketHealth::onPong);
}

OrvelleChatSocketHealth::~OrvelleChatSocketHealth() = default;

void OrvelleChatSocketHealth::reset() {
	mIdleTimer.stop();
	mPongTimer.stop();
	mPayload.clear();
}

void OrvelleChatSocketHealth::onConnected() {
	reset();
	probe();
}

void OrvelleChatSocketHealth::probe() {
	if (mSocket.state() != QAbstractSocket::ConnectedState || !mPayload.isEmpty()) return;
	// probe() may be called before the idle timeout, and both timers would then run side by side.
	mIdleTimer.stop();
	mPayload = QUuid::createUuid().toRfc4122();
	mPongTimer.start(mPongMs);
	mSocket.ping(mPayload);
}

void OrvelleChatSocketHealth::onPong(quint64, const QByteArray &payload) {
	// A pong that answers no ping of ours, or another one, proves nothing.
	if (mPayload.isEmpty() || payload != mPayload) return;
	mPayload.clear();
	mPongTimer.stop();
	// The interval counts from the pong; ordinary messages do not restart it.
	mIdleTimer.start();
}

void OrvelleChatSocketHealth::onPongLate() {
	reset();
	if (mSocket.state() == QAbstractSocket::ConnectedState) mSocket.abort();
}
