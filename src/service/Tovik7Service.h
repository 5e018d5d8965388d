// The one object through which the user interface reaches the Tovik7 service ("Tovik7" in QML):
// its session and sign-in, the provisioning of the SIP line into the telephony core, its HTTP
// client and the CRM API calls with their token refresh, and its sub-services. Lives in the UI
// thread; reaches the core thread only by closures posted to CoreModel.
#pragma once

#include "service/OrvelleConversationBatch.h"
#include "service/OrvelleSessionRefresh.h"
#include "service/Tovik7Endpoints.h"
#include "tool/AbstractObject.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QNetworkAccessManager>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <atomic>
#include <functional>
#include <memory>

class OrvelleSessionStore;
class OrvelleSupervisor;
class Tovik7Assistant;
class Tovik7LiveChatService;
class Tovik7SocialService;

namespace kestrova {
class Account;
class Call;
class Core;
enum class RegistrationState;
} // namespace kestrova

class Tovik7Service : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(bool busy MEMBER mBusy NOTIFY changed)
	Q_PROPERTY(bool signedIn MEMBER mSignedIn NOTIFY changed)
	Q_PROPERTY(bool connected READ isConnected NOTIFY changed)
	Q_PROPERTY(QString error MEMBER mError NOTIFY changed)
	Q_PROPERTY(QString sessionNotice MEMBER mSessionNotice NOTIFY changed)
	Q_PROPERTY(QString loginCodeEmail MEMBER mLoginCodeEmail NOTIFY changed)
	Q_PROPERTY(int loginCodeResendSeconds READ loginCodeResendSeconds NOTIFY loginCodeCountdownChanged)
	Q_PROPERTY(QString displayName MEMBER mDisplayName NOTIFY changed)
	Q_PROPERTY(QString activeNumber MEMBER mActiveNumber NOTIFY changed)
	Q_PROPERTY(QString lineIdentity MEMBER mLineIdentity NOTIFY changed)
	Q_PROPERTY(QString callStatus MEMBER mCallStatus NOTIFY changed)
	Q_PROPERTY(QString currentUserId MEMBER mCurrentUserId NOTIFY changed)
	Q_PROPERTY(QObject *conversationBatch READ getConversationBatch CONSTANT)
	Q_PROPERTY(QObject *social READ getSocial CONSTANT)
	Q_PROPERTY(QObject *liveChat READ getLiveChat CONSTANT)
	Q_PROPERTY(QObject *supervisor READ getSupervisor CONSTANT)
	Q_PROPERTY(QObject *assistant READ getAssistant CONSTANT)

public:
	using HttpDone = std::function<void(int status, const QByteArray &body)>;
	using ApiDone = std::function<void(bool ok, const QJsonValue &data)>;
	using Clock = std::function<qint64()>;

	// Time-out of the sign-in, enrollment, refresh and CRM requests, in ms.
	static constexpr int RequestTimeoutMs = 20000;
	// Replies of the Assistant's paths larger than this are cut off.
	static constexpr qint64 AssistantReplyLimit = 4194304;
	static constexpr char DeviceIdKey[] = "tovik7/deviceId";

	explicit Tovik7Service(QObject *parent = nullptr);
	// Releases its members only: no sign-out, no request, the line stays in the core.
	~Tovik7Service() override;

	// Session and sign-in (Tovik7ServiceSignIn.cpp).
	Q_INVOKABLE void signIn(const QString &username, const QString &password, bool remember);
	Q_INVOKABLE void requestLoginCode(const QString &email);
	Q_INVOKABLE void verifyLoginCode(const QString &code, bool remember);
	Q_INVOKABLE void clearLoginCode();
	// Ends the session: replies and steps under way are dropped, the sign-in state is cleared.
	Q_INVOKABLE void signOut();
	// Whole seconds before another login code may be requested; never negative.
	int loginCodeResendSeconds() const;
	void startLoginCodeCountdown(int seconds);
	// Checks the provisioning login reply, keeps it as the session and fetches the enrollment.
	void completeLogin(const QByteArray &reply);
	// Keeps the session document in the keychain when the sign-in is remembered.
	void saveSession();
	// Reports a failed operation: error, not busy, changed.
	void fail(const QString &text);

	// The line (Tovik7ServiceProvisioning.cpp): the enrollment's five values, then the account,
	// its credentials and its registration in the core thread.
	void installEnrollment(const QByteArray &document);
	void installSip(QString identity, const QString &username, const QString &domain, const QString &realm,
	                const QString &ha1);
	// The line's caller-ID number from the CRM's provisioning (one request at a time).
	Q_INVOKABLE void refreshLineNumber();

	// HTTP client (Tovik7ServiceHttp.cpp). The service may contact url with scheme: the service's
	// own domain or a sub-domain, no user information, no port but 443.
	bool trusted(const QUrl &url, const QString &scheme) const;
	// Sends a JSON request and calls done(status, body) once, in the UI thread: status 0 when no
	// HTTP answer came. An untrusted URL calls back at once, before http returns, and sends
	// nothing; a reply that finishes after a sign-out calls nobody. Redirects are not followed.
	// verb "PUT", "PATCH" or "DELETE" selects that method; otherwise POST with a body, else GET.
	void http(const QUrl &url, const QJsonObject &body, bool hasBody, const QString &token, HttpDone done,
	          const QByteArray &verb, int timeoutMs);

	// CRM API (Tovik7ServiceCrm.cpp). A request with the session's access token; with retry, a 401
	// refreshes the token once and sends the request again.
	void crmRequest(const QUrl &url, const QJsonObject &body, bool hasBody, HttpDone done, bool retry, int timeoutMs,
	                const QByteArray &verb);
	// GET of path under the CRM API base; ok only for a 2xx reply whose "success" is true. data is
	// the reply's "data" in every case.
	void api(const QString &path, ApiDone done, bool retry);
	// Joins or starts the renewal of the access token; a new pair replaces the session's tokens.
	void refreshAccessToken(OrvelleSessionRefresh::Done done);

	bool isConnected() const;
	const Tovik7Endpoints &getEndpoints() const {
		return mEndpoints;
	}
	QString getDeviceId() const {
		return mDeviceId;
	}
	QObject *getConversationBatch();
	QObject *getSocial() const;
	QObject *getLiveChat() const;
	QObject *getSupervisor() const;
	QObject *getAssistant() const;

signals:
	void changed();
	// A sign-in or restore finished with the line provisioned.
	void authenticated();
	void loginCodeRequested();
	void loginCodeCountdownChanged();

private:
	DECLARE_ABSTRACT_OBJECT
	friend struct Tovik7ServiceTestAccess;

	// Reads or makes the installation's identifier.
	static QString readDeviceId();
	// Once the core has started: calls and registrations are watched, a saved session restored.
	void startCoreWatch();
	void onCallStateChanged();
	void onRegistrationStateChanged(const std::shared_ptr<kestrova::Account> &account,
	                                kestrova::RegistrationState state);
	void countdownTick();
	// Posts a password or code sign-in request to the provisioning service.
	void postToProvisioning(const QString &path, const QJsonObject &body, HttpDone done);
	// Back from the core thread (Tovik7ServiceProvisioning.cpp).
	void onLineProvisioned();
	int currentEpoch() const;

	// The CRM API base with one "/" before path.
	QUrl crmUrl(const QString &path) const;
	QString accessToken() const;

	const Tovik7Endpoints mEndpoints = Tovik7Endpoints::fromSettings();
	OrvelleConversationBatch mConversationBatch{this};
	QNetworkAccessManager mNetwork;
	Tovik7SocialService *mSocial = nullptr;
	Tovik7LiveChatService *mLiveChat = nullptr;
	OrvelleSupervisor *mSupervisor = nullptr;
	Tovik7Assistant *mAssistant = nullptr;
	OrvelleSessionRefresh mSessionRefresh;
	// The messaging channel; `connected` follows its state.
	QWebSocket mSocket;
	QTimer mLineNumberTimer;
	bool mLineNumberPending = false;
	QTimer mCountdownTimer;
	QString mLoginCodeEmail;
	qint64 mLoginCodeDeadline = 0;
	// The session document: the provisioning login reply without its enrollment URL.
	QJsonObject mSession;
	QString mError;
	QString mDisplayName;
	QString mActiveNumber;
	QString mLineIdentity;
	QString mDeviceId;
	QString mCurrentUserId;
	QString mCallStatus = QStringLiteral("Offline");
	QString mSessionNotice;
	OrvelleSessionStore *mSessionStore = nullptr;
	bool mBusy = false;
	bool mSignedIn = false;
	bool mRemember = false;
	// Raised by sign-out (and by the destructor); replies and posted steps of an older value are
	// dropped. Shared, so that a step posted to the core thread compares it there without
	// touching the service.
	const std::shared_ptr<std::atomic<int>> mEpoch = std::make_shared<std::atomic<int>>(0);
	bool mCoreWatched = false;
	// Milliseconds since the epoch; tests turn it.
	Clock mNow;
};
