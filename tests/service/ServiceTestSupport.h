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
