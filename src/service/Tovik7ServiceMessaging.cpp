// The messaging REST client and the keys that name messages and chat settings.
#include "Tovik7Service.h"

#include <QCryptographicHash>
#include <QJsonDocument>

void Tovik7Service::chatHttp(const QString &path, const QJsonObject &body, const QByteArray &verb, HttpDone done,
                             bool retry) {
	if (mChatToken.isEmpty()) {
		// A token of our own, from the bootstrap; the websocket is left as it is.
		api(
		    "mobile/chat/bootstrap",
		    [this, path, body, verb, done, retry](bool ok, const QJsonValue &reply) {
			    const QJsonObject data = reply.toObject();
			    const QString token = data.value("token").toString();
			    if (!ok || token.isEmpty() || jsonText(data.value("user_id")) != mCurrentUserId) {
				    done(0, {});
				    return;
			    }
			    mChatToken = token;
			    chatHttp(path, body, verb, done, retry);
		    },
		    true);
		return;
	}
	QString base = mSession.value("services").toObject().value("sms_chat_api").toString();
	if (!base.endsWith('/')) base += '/';
	http(
	    QUrl(base + path, QUrl::TolerantMode), body, verb != "GET", mChatToken,
	    [this, path, body, verb, done, retry](int status, const QByteArray &reply) {
		    if (status == 401 && retry) {
			    mChatToken.clear();
			    chatHttp(path, body, verb, done, false);
			    return;
		    }
		    done(status, reply);
	    },
	    verb, RequestTimeoutMs);
}

QString Tovik7Service::jsonText(const QJsonValue &value) {
	return value.isDouble() ? QString::number(value.toInteger()) : value.toString();
}

QString Tovik7Service::messageKey(const QString &id, const QString &conversation, bool sms) const {
	return QString(sms ? "sms:" : "team:") + QString::number(conversation.size()) + ':' + conversation + ':' + id;
}

QString Tovik7Service::chatSettingKey(QLatin1String group, const QString &conversation) const {
	QString name = conversation;
	if (name.contains(u'%') || name.contains(u'/') || name.contains(u'\\'))
		name.replace(u'%', QLatin1String("%25"))
		    .replace(u'/', QLatin1String("%2F"))
		    .replace(u'\\', QLatin1String("%5C"));
	return chatSettingsKey() + group + name;
}

QString Tovik7Service::chatSettingsKey() const {
	// Asked for every inbound message: the session kept with the key is the same object while it
	// has not changed, which makes the check a pointer comparison; the digest is made again only
	// when what it covers moved.
	ChatSettingsScope scope{mSession, mLineIdentity, mCurrentUserId};
	if (!mChatSettingsPrefix.isEmpty() && scope == mChatSettingsScope) return mChatSettingsPrefix;
	QJsonObject object;
	const auto add = [&object](const char *key, const QJsonValue &value) {
		if (!value.isUndefined()) object.insert(key, value);
	};
	add("crm", mSession.value("crm"));
	add("identity", mLineIdentity);
	add("services", mSession.value("services"));
	add("user", mCurrentUserId);
	const QByteArray digest =
	    QCryptographicHash::hash(QJsonDocument(object).toJson(QJsonDocument::Compact), QCryptographicHash::Sha256);
	mChatSettingsScope = std::move(scope);
	mChatSettingsPrefix = "tovik7/chat/" + QString::fromLatin1(digest.toHex()) + '/';
	return mChatSettingsPrefix;
}
