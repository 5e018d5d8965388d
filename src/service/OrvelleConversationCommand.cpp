/*
 * Derives a settings key for a command, keeps the request id under it and checks the service's
 * reply against that id. prepare() belongs before the send and acknowledged() after it. Nothing
 * here removes a stored id, so a later prepare() with the same key returns the same one.
 */
#include "OrvelleConversationCommand.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QSettings>
#include <QUuid>

QString OrvelleConversationCommand::key(const QString &scope, const QString &channel, const QString &conversationId) {
	// The separators keep the parts apart: "a" with "bc" and "ab" with "c" give different hashes.
	const QByteArray text = (scope + '\n' + channel + '\n' + conversationId).toUtf8();
	return QStringLiteral("orvelle/conversation-command/") +
	       QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex());
}

QString OrvelleConversationCommand::prepare(const QString &key) {
	QSettings settings;
	QString id = settings.value(key).toString();
	if (id.isEmpty()) id = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
	// Written again when reused: a store that cannot keep it any more is found out before sending.
	settings.setValue(key, id);
	// Writes now, so that status() can show a failed write.
	settings.sync();
	return settings.status() == QSettings::NoError ? id : QString();
}

bool OrvelleConversationCommand::acknowledged(int status, const QJsonObject &reply, const QString &channel,
                                              const QString &conversationId, const QString &requestId) {
	if (status < 200 || status > 299) return false;
	// The comparison is strict about the type: the string "true" or the number 1 is no success.
	if (reply.value("success") != QJsonValue(true)) return false;
	const QJsonObject data = reply.value("data").toObject();
	const QJsonArray one{conversationId};
	if (data.value("scope") != QJsonValue("user") || data.value("channel") != QJsonValue(channel) ||
	    data.value("state") != QJsonValue("succeeded") || data.value("requestId") != QJsonValue(requestId))
		return false;
	if (data.value("conversationIds") != QJsonValue(one) || data.value("clearedConversationIds") != QJsonValue(one))
		return false;
	// A missing field is not an array and refuses the reply.
	const QJsonValue hidden = data.value("hiddenConversationIds");
	return hidden.isArray() && (hidden.toArray().isEmpty() || hidden.toArray() == one);
}
