// What the sub-services get of the session: each a context (base, identity or scope key,
// folders) and closures that send its requests with the tokens of the moment, never the session
// itself; and the Assistant's voice ticket and the agent runner's pass.
#include "Tovik7Service.h"

#include "service/OrvelleSessionStore.h"
#include "service/OrvelleSupervisor.h"
#include "service/OrvelleSupervisorProtocol.h"
#include "service/Tovik7JsonNumber.h"
#include "service/Tovik7LiveChatService.h"
#include "service/Tovik7QueryEncoder.h"
#include "service/Tovik7SocialService.h"
#include "tool/Paths.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrlQuery>
#include <climits>

namespace {
const QString LiveChatPath = QStringLiteral("/app/api/v2/mobile/livechat/");
const QString SocialPath = QStringLiteral("/app/ad-manager/api/social-posting/");
constexpr int AssistantChatTimeoutMs = 120000;
constexpr int AssistantTimeoutMs = 30000;
constexpr int LiveChatSendTimeoutMs = 40000;
constexpr int SocialMediaTimeoutMs = 90000;
constexpr int VoiceTicketTimeoutMs = 30000;

bool succeeded(int status) {
	return status >= 200 && status <= 299;
}

QJsonObject replyObject(const QByteArray &body) {
	return QJsonDocument::fromJson(body).object();
}

bool present(const QJsonValue &value) {
	return !value.isUndefined() && !value.isNull();
}

QString withSlash(QString base) {
	if (!base.endsWith('/')) base += '/';
	return base;
}
} // namespace

void Tovik7Service::syncSupervisorContext() {
	const QJsonObject crm = mSession.value("crm").toObject();
	const QUrl base(crm.value("api_base_url").toString(), QUrl::TolerantMode);
	const QString identity = OrvelleSupervisorProtocol::actor(crm.value("user_id"));

	if (mSignedIn && !mProfileRequested) {
		mProfileRequested = true;
		const QJsonObject user = mSession.value("user").toObject();
		// Who the user is in the CRM, asked once per sign-in when the session does not say.
		if (!present(crm.value("role")) && !present(user.value("role")) && !present(user.value("category"))) {
			crmRequest(QUrl(withSlash(base.toString()) + "profile", QUrl::TolerantMode), {}, false,
			           [this, identity](int status, const QByteArray &body) {
				           const QJsonObject profile = replyObject(body).value("data").toObject();
				           const QString uid = OrvelleSupervisorProtocol::actor(profile.value("user_id"));
				           if (!succeeded(status) || uid.isEmpty() || (!identity.isEmpty() && identity != uid)) return;
				           QJsonObject crm = mSession.value("crm").toObject();
				           crm.insert("user_id", uid);
				           crm.insert("role", profile.value("category"));
				           mSession.insert("crm", crm);
				           saveSession();
				           syncSupervisorContext();
			           },
			           true, RequestTimeoutMs, {});
		}
	}

	const bool authorized = mSignedIn && OrvelleSupervisorProtocol::client(mSession);
	mSupervisor->context(
	    base, identity, authorized,
	    [this](const QString &path, const QJsonObject &body, bool hasBody, OrvelleSupervisor::RequestDone done) {
		    supervisorRequest(path, body, hasBody, std::move(done));
	    },
	    [this](const QString &key, std::function<void(bool, const QByteArray &)> done) {
		    // An item that does not exist reads as empty.
		    mSessionStore->read(key, [done = std::move(done)](const OrvelleSessionStore::ReadResult &result) {
			    done(result.status == OrvelleKeychain::Success || result.status == OrvelleKeychain::ItemNotFound,
			         result.data);
		    });
	    },
	    [this](const QString &key, const QByteArray &data, std::function<void(bool)> done) {
		    mSessionStore->replaceOrRemove(
		        key, data, [done = std::move(done)](qint32 status) { done(status == OrvelleKeychain::Success); });
	    });
}

void Tovik7Service::supervisorRequest(const QString &path, const QJsonObject &body, bool hasBody,
                                      std::function<void(int, const QJsonObject &)> done) {
	static const QStringList Allowed{"identity",     "supervisor", "history",   "chat",
	                                 "voice/ticket", "reports",    "transport", "notifications"};
	static const QRegularExpression Action(QStringLiteral("^actions/[a-fA-F0-9-]{36}(/decision)?$"));
	if (!Allowed.contains(path) && !Action.match(path).hasMatch()) {
		done(400, {});
		return;
	}
	crmRequest(crmUrl("assistant/" + path), body, hasBody,
	           [done = std::move(done)](int status, const QByteArray &bytes) {
		           const QJsonObject reply = replyObject(bytes);
		           // An answer too large to read is the server's failure, as one without success.
		           if (status == ReplyTooLarge || (succeeded(status) && reply.value("success") != QJsonValue(true))) {
			           done(502, {});
			           return;
		           }
		           QJsonObject data = reply.value("data").toObject();
		           if (!succeeded(status)) {
			           if (reply.value("error").isString())
				           data.insert("error", reply.value("error"));
			           else if (reply.value("code").isString())
				           data.insert("error", reply.value("code"));
		           }
		           done(status, data);
	           },
	           true, path == u"chat" ? AssistantChatTimeoutMs : AssistantTimeoutMs, {});
}

QUrl Tovik7Service::crmWebBase() const {
	const QJsonObject crm = mSession.value("crm").toObject();
	const QUrl web(crm.value("base_url").toString(), QUrl::TolerantMode);
	return web.isEmpty() ? QUrl(crm.value("api_base_url").toString(), QUrl::TolerantMode) : web;
}

QString Tovik7Service::socialScopeKey() const {
	const QJsonObject scope{
	    {"crm", mSession.value("crm")}, {"identity", mLineIdentity}, {"user", mSession.value("user")}};
	return QString::fromLatin1(
	    QCryptographicHash::hash(QJsonDocument(scope).toJson(QJsonDocument::Compact), QCryptographicHash::Sha256)
	        .toHex());
}

void Tovik7Service::webRequest(const QString &prefix, const QString &operation, const QUrlQuery &query,
                               const QJsonObject &body, bool hasBody, int timeoutMs,
                               std::function<void(int, const QJsonObject &)> done) {
	// At the root of the web base's host, whatever path the base has.
	const QUrl url = Tovik7QueryEncoder::withQuery(crmWebBase().resolved(QUrl(prefix + operation)), query);
	crmRequest(url, body, hasBody,
	           [done = std::move(done)](int status, const QByteArray &bytes) { done(status, replyObject(bytes)); },
	           true, timeoutMs, {});
}

void Tovik7Service::syncSocialContext() {
	// Runs after every change of the service, hundreds of times in a burst of messages: the
	// sub-services take a new context only with a new scope, so it is worked out (folders read
	// from the settings on disk among it) only then.
	const QString scope = mSignedIn ? socialScopeKey() : QString();
	if (mSocialScope == scope) return;
	mSocialScope = scope;
	if (!mSignedIn) {
		mSocial->setContext({}, {}, {});
		mLiveChat->setContext({}, {}, {}, {}, {});
		return;
	}
	mLiveChat->setContext(
	    scope, crmWebBase(), mDeviceId, Paths::getAppLocalDirPath() + Tovik7LiveChatService::StorageFolderName,
	    [this](const QString &operation, const QUrlQuery &query, const QJsonObject &body, bool hasBody,
	           Tovik7TransportDone done) {
		    const QString host = crmWebBase().host();
		    if (host != mEndpoints.webHost && host != mEndpoints.secondWebHost) {
			    done(403, {});
			    return;
		    }
		    webRequest(LiveChatPath, operation, query, body, hasBody,
		               operation == u"send" ? LiveChatSendTimeoutMs : RequestTimeoutMs, std::move(done));
	    });
	mSocial->setContext(scope, Paths::getAppLocalDirPath() + Tovik7SocialService::StorageFolderName,
	                    [this](const QString &operation, const QUrlQuery &query, const QJsonObject &body, bool hasBody,
	                           Tovik7TransportDone done) {
		                    webRequest(SocialPath, operation, query, body, hasBody,
		                               operation == u"media-complete" ? SocialMediaTimeoutMs : RequestTimeoutMs,
		                               std::move(done));
	                    });
}

void Tovik7Service::supervisorVoiceTicket(const QJsonObject &body,
                                          std::function<void(int, const QJsonObject &, const QString &)> done,
                                          bool retry) {
	if (!mSignedIn || !OrvelleSupervisorProtocol::client(mSession)) {
		done(403, {}, {});
		return;
	}
	const QString token = accessToken();
	http(
	    crmUrl("assistant/voice/ticket"), body, true, token,
	    [this, body, done, retry, token](int status, const QByteArray &bytes) {
		    if (status == 401 && retry) {
			    // Another request renewed the token meanwhile: the new one may do.
			    if (accessToken() != token) {
				    supervisorVoiceTicket(body, done, false);
				    return;
			    }
			    refreshAccessToken([this, body, done](const OrvelleSessionRefresh::Result &result) {
				    if (result.ok)
					    supervisorVoiceTicket(body, done, false);
				    else
					    done(result.status, {}, {});
			    });
			    return;
		    }
		    const QJsonObject reply = replyObject(bytes);
		    if (status == ReplyTooLarge || (succeeded(status) && reply.value("success") != QJsonValue(true)))
			    status = 502;
		    done(status, reply.value("data").toObject(), token);
	    },
	    {}, VoiceTicketTimeoutMs);
}

void Tovik7Service::requestAssistantPass(
    std::function<void(int, const QString &, const QString &, int, const QString &)> done) {
	if (!mSignedIn || !trusted(crmUrl({}), "https")) {
		done(0, {}, {}, 0, {});
		return;
	}
	crmRequest(crmUrl("mobile/assistant/pass"), {{"device", mDeviceId}, {"access", "all"}}, true,
	           [done = std::move(done)](int status, const QByteArray &bytes) {
		           const QJsonObject reply = replyObject(bytes);
		           const QJsonObject data = reply.value("data").toObject();
		           const int expires =
		               int(Tovik7JsonNumber::whole(data.value("expiresInSeconds"), INT_MIN, INT_MAX).value_or(0));
		           done(status, data.value("url").toString(), data.value("token").toString(), expires,
		                reply.value("error").toObject().value("code").toString());
	           },
	           true, RequestTimeoutMs, {});
}

void Tovik7Service::endAssistantPass() {
	if (!mSignedIn || !trusted(crmUrl({}), "https")) return;
	crmRequest(crmUrl("mobile/assistant/pass/end"), {{"device", mDeviceId}}, true, [](int, const QByteArray &) {},
	           false, RequestTimeoutMs, {});
}
