// The OpenID Connect sign-in of one bearer-token authentication request. Only its time-out
// part exists so far: the timer started by start(), the countdown it reports and the
// forced time-out; the authorization flow itself joins it with the account sign-in.
#pragma once

#include "tool/AbstractObject.h"

#include <QObject>
#include <QTimer>
#include <kestrova/auth_info.h>
#include <memory>

class OIDCModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	static constexpr int TimeoutMs = 120000;

	OIDCModel(const std::shared_ptr<kestrova::AuthInfo> &authInfo, QObject *parent = nullptr);

	// Starts the time-out countdown (timeoutTimerStarted); called once the owner listens.
	void start();
	bool isTimerRunning() const;
	int getRemainingTimeBeforeTimeOut() const;
	// Ends the sign-in at once: stops the timer, aborts the authentication in the core.
	void forceTimeout();

signals:
	void timeoutTimerStarted();
	void timeoutTimerStopped();
	void requestFailed(const QString &error);
	void finished();

private:
	std::shared_ptr<kestrova::AuthInfo> mAuthInfo;
	QTimer mTimeout;
	DECLARE_ABSTRACT_OBJECT
};
