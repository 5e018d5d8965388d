// The one object through which the program reaches the Tovik7 service: its session, its HTTP
// client and the CRM API calls with their token refresh. Lives in the UI thread.
#pragma once

#include "service/OrvelleSessionRefresh.h"
#include "service/Tovik7Endpoints.h"
#include "tool/AbstractObject.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>
#include <atomic>
#include <functional>

class Tovik7Service : public QObject, public AbstractObject {
	Q_OBJECT
public:
	using HttpDone = std::function<void(int status, const QByteArray &body)>;
	using ApiDone = std::function<void(bool ok, const QJsonValue &data)>;

	// Time-out of the sign-in, enrollment, refresh and CRM requests, in ms.
	static constexpr int RequestTimeoutMs = 20000;
	// Replies of the Assistant's paths larger than this are cut off.
	static constexpr qint64 AssistantReplyLimit = 4194304;

	explicit Tovik7Service(QObject *parent = nullptr);
	~Tovik7Service() override;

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
	// Keeps the session document in the keychain when the sign-in is remembered.
	void saveSession();

	// Ends the session: replies and steps under way are dropped, the token refresh is cancelled.
	Q_INVOKABLE void signOut();

	const Tovik7Endpoints &getEndpoints() const {
		return mEndpoints;
	}

private:
	DECLARE_ABSTRACT_OBJECT
	friend struct Tovik7ServiceTestAccess;

	// The CRM API base with one "/" before path.
	QUrl crmUrl(const QString &path) const;
	QString accessToken() const;

	const Tovik7Endpoints mEndpoints = Tovik7Endpoints::fromSettings();
	QNetworkAccessManager mNetwork;
	OrvelleSessionRefresh mSessionRefresh;
	// The session document: the provisioning login reply without its enrollment URL.
	QJsonObject mSession;
	// Raised by sign-out; replies and posted steps of an older value are dropped. Atomic because
	// steps posted to the core thread compare it there.
	std::atomic<int> mEpoch{0};
};
