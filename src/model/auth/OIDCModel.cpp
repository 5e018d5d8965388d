#include "OIDCModel.h"

#include "model/core/CoreModel.h"

#include <QDebug>

DEFINE_ABSTRACT_OBJECT(OIDCModel)

OIDCModel::OIDCModel(const std::shared_ptr<kestrova::AuthInfo> &authInfo, QObject *parent)
    : QObject(parent), mAuthInfo(authInfo), mTimeout(this) {
	mTimeout.setSingleShot(true);
	// A coarse timer may be scheduled up to 5% late: the countdown would start above two minutes.
	mTimeout.setTimerType(Qt::PreciseTimer);
	mTimeout.setInterval(TimeoutMs);
	connect(&mTimeout, &QTimer::timeout, this, &OIDCModel::forceTimeout);
}

void OIDCModel::start() {
	mTimeout.start();
	emit timeoutTimerStarted();
}

bool OIDCModel::isTimerRunning() const {
	return mTimeout.isActive();
}

int OIDCModel::getRemainingTimeBeforeTimeOut() const {
	return mTimeout.remainingTime();
}

void OIDCModel::forceTimeout() {
	qInfo().noquote() << log().arg("Froce timeout for OpenID connection.");
	mTimeout.stop();
	emit timeoutTimerStopped();
	if (const auto core = CoreModel::currentCore()) core->abortAuthentication(mAuthInfo);
	emit finished();
}
