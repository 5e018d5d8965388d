// The OpenID Connect sign-in of one bearer-token authentication request of the core: discovers
// the provider's endpoints, opens its sign-in page in the browser, receives the redirect on a
// loopback listener, exchanges the code (with a proof key) for tokens and writes them into the
// core's credentials. A client secret the core keeps goes only to the token endpoint it was kept
// for; any other provider is asked as a public client. A time-out bounds the wait for the user.
// Core thread; the model deletes itself after finished().
#pragma once

#include "tool/AbstractObject.h"

#include <QByteArray>
#include <QOAuth2AuthorizationCodeFlow>
#include <QObject>
#include <QTimer>
#include <kestrova/auth_info.h>
#include <memory>

class OAuthHttpServerReplyHandler;
class QNetworkReply;

class OIDCModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	static constexpr int TimeoutMs = 120000;
	// Tests shorten the wait (0: back to TimeoutMs). Models made afterwards use it.
	static void setTimeoutForTests(int ms);

	// Reads the configuration ("app": "oidc_redirect_uri_port", "oidc_client_id",
	// "oidc_use_id_token") and prepares the flow; start() runs it.
	OIDCModel(const std::shared_ptr<kestrova::AuthInfo> &authInfo, QObject *parent = nullptr);
	~OIDCModel() override;

	// Starts the time-out (timeoutTimerStarted) and the discovery; called once the creator
	// listens. A listener that could not be opened fails here.
	void start();
	bool isTimerRunning() const;
	int getRemainingTimeBeforeTimeOut() const;
	// Ends the sign-in at once as a time-out: the core's pending authentication is aborted.
	void forceTimeout();

	// The token that becomes the access bearer token: the ID token when configured and received,
	// else the access token.
	QString idToken() const;
	// After a grant: writes the tokens and the user name into the credentials and adds them.
	void setBearers();
	void openIdConfigReceived(QNetworkReply *reply);

signals:
	void authenticated();
	void requestFailed(QString error);
	void statusChanged(QString status);
	void finished();
	void timeoutTimerStarted();
	void timeoutTimerStopped();

private:
	void onTimeout();
	void onStatusChanged(QAbstractOAuth::Status status);
	void onRequestFailed(QAbstractOAuth::Error error);
	void openBrowser(const QUrl &url);
	// Reports a failure that ends the sign-in.
	void fail(const char *messageId);
	void stopTimer();
	// finished() once, then the deferred deletion.
	void finish();

	QOAuth2AuthorizationCodeFlow mFlow;
	std::shared_ptr<kestrova::AuthInfo> mAuthInfo;
	QTimer mTimer;
	OAuthHttpServerReplyHandler *mReplyHandler = nullptr;
	QByteArray mCodeVerifier;
	bool mUseIdToken = false;
	bool mFinished = false;
	static int gTimeoutMs;
	DECLARE_ABSTRACT_OBJECT
};
