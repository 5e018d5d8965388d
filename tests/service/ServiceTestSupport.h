// Shared pieces of the service tests: a look inside Tovik7Service and recorders of its callbacks.
#pragma once

#include "service/Tovik7Service.h"

#include <QJsonObject>
#include <QNetworkReply>

struct Tovik7ServiceTestAccess {
	static QJsonObject &session(Tovik7Service &service) {
		return service.mSession;
	}
	static QNetworkAccessManager &network(Tovik7Service &service) {
		return service.mNetwork;
	}
	static OrvelleSessionRefresh &refresh(Tovik7Service &service) {
		return service.mSessionRefresh;
	}
	static void setClock(Tovik7Service &service, Tovik7Service::Clock clock) {
		service.mNow = std::move(clock);
	}
	static void tickCountdown(Tovik7Service &service) {
		service.countdownTick();
	}
	static const QTimer &countdownTimer(Tovik7Service &service) {
		return service.mCountdownTimer;
	}
	// Signed in with the login document (its enrollment URL aside), without the line.
	static void signIn(Tovik7Service &service, QJsonObject document) {
		document.remove("enrollment_url");
		service.mSession = document;
		service.mSignedIn = true;
	}
	static QWebSocket &socket(Tovik7Service &service) {
		return service.mSocket;
	}
	static const OrvelleChatSocketHealth &health(Tovik7Service &service) {
		return service.mSocketHealth;
	}
	static const QTimer &reconnectTimer(Tovik7Service &service) {
		return service.mReconnectTimer;
	}
	static int reconnectDelay(Tovik7Service &service) {
		return service.mReconnectDelay;
	}
	static void setRpcTimeout(Tovik7Service &service, int ms) {
		service.mRpcTimeoutMs = ms;
	}
	static int pending(Tovik7Service &service) {
		return int(service.mPending.size());
	}
	static QString &chatToken(Tovik7Service &service) {
		return service.mChatToken;
	}
	static const QSet<QString> &hiddenConversations(Tovik7Service &service) {
		return service.mHiddenConversations;
	}
	// The socket's handlers, called as the socket would.
	static void socketConnected(Tovik7Service &service) {
		service.onSocketConnected();
	}
	static void socketDisconnected(Tovik7Service &service) {
		service.onSocketDisconnected();
	}
	static void socketError(Tovik7Service &service) {
		service.onSocketError();
	}
	// Replies still running or not yet deleted.
	static QList<QNetworkReply *> replies(Tovik7Service &service) {
		return service.mNetwork.findChildren<QNetworkReply *>();
	}
};

namespace orvelle::test {

// What a status callback received, and how often it ran.
struct HttpOutcome {
	int calls = 0;
	int status = -1;
	QByteArray body;

	Tovik7Service::HttpDone recorder() {
		return [this](int s, const QByteArray &b) {
			++calls;
			status = s;
			body = b;
		};
	}
};

} // namespace orvelle::test
