// CRM API requests and the renewal of the access token.
#include "Tovik7Service.h"

#include <QJsonDocument>

// Sends CRM requests with the access token the session holds at that moment, and renews the token
// when a reply is 401. api() wraps crmRequest() and unpacks the JSON reply; crmRequest() goes
// through http() and repeats a refused call at most once. The renewed tokens are stored in
// mSession, which accessToken() reads for each request.
QString Tovik7Service::accessToken() const {
	return mSession.value("tokens").toObject().value("access_token").toString();
}

QUrl Tovik7Service::crmUrl(const QString &path) const {
	QString base = mSession.value("crm").toObject().value("api_base_url").toString();
	// The slash joins base and path: "host/api" and "auth/refresh" give "host/api/auth/refresh".
	if (!base.endsWith('/')) base += '/';
	return QUrl(base + path, QUrl::TolerantMode);
}

void Tovik7Service::crmRequest(const QUrl &url, const QJsonObject &body, bool hasBody, HttpDone done, bool retry,
                               int timeoutMs, const QByteArray &verb) {
	const QString token = accessToken();
	http(
	    url, body, hasBody, token,
	    [this, url, body, hasBody, done, retry, timeoutMs, verb, token](int status, const QByteArray &reply) {
		    if (status != 401 || !retry) {
			    done(status, reply);
			    return;
		    }
		    // Another request renewed the token meanwhile: the new one may do.
		    if (accessToken() != token) {
			    // The repeat runs with retry false, so a second 401 goes to the caller and cannot
			    // loop.
			    crmRequest(url, body, hasBody, done, false, timeoutMs, verb);
			    return;
		    }
		    refreshAccessToken([this, url, body, hasBody, done, timeoutMs, verb](const auto &result) {
			    if (result.ok)
				    crmRequest(url, body, hasBody, done, false, timeoutMs, verb);
			    else
				    done(result.status, result.body);
		    });
	    },
	    verb, timeoutMs);
}

void Tovik7Service::api(const QString &path, ApiDone done, bool retry) {
	crmRequest(crmUrl(path), {}, false,
	           [done = std::move(done)](int status, const QByteArray &body) {
		           const QJsonObject reply = QJsonDocument::fromJson(body).object();
		           // A 2xx reply still fails unless success is JSON true; a body that is no JSON
		           // object parses to an empty object and fails here too.
		           const bool ok = status >= 200 && status <= 299 && reply.value("success") == QJsonValue(true);
		           done(ok, reply.value("data"));
	           },
	           retry, RequestTimeoutMs, {});
}

void Tovik7Service::refreshAccessToken(OrvelleSessionRefresh::Done done) {
	const QJsonObject tokens = mSession.value("tokens").toObject();
	mSessionRefresh.request(
	    tokens,
	    [this, tokens](const OrvelleSessionRefresh::Reply &reply) {
		    // Through http itself: a refused refresh is never refreshed in turn.
		    http(crmUrl("auth/refresh"), {{"refresh_token", tokens.value("refresh_token")}}, true, {}, reply, {},
		         RequestTimeoutMs);
	    },
	    [this](const QJsonObject &newTokens) {
		    mSession.insert("tokens", newTokens);
		    saveSession();
	    },
	    std::move(done));
}
