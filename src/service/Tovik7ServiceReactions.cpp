// Message reactions: one record per message, merged by version from the server's events, the
// refresh replies and the replies to the user's own changes. A change is saved in the settings
// before it is sent and sent again unchanged (same request id) until a reply settles it.
#include "Tovik7Service.h"
#include "service/Tovik7QueryEncoder.h"

#include "service/Tovik7Chat.h"
#include "service/Tovik7Emoji.h"

#include <QJsonDocument>
#include <QSettings>
#include <QUuid>

namespace {
const QString NotConfirmed =
    QStringLiteral("Reaction not confirmed. Use Check saved reaction to check the same request.");

// The id is percent-encoded because it forms one segment of the path: id 42 of an SMS gives
// "reactions/sms/42".
QString reactionPath(const QString &id, bool sms) {
	return QStringLiteral("reactions/") + (sms ? "sms/" : "team/") + Tovik7QueryEncoder::percentEncoded(id);
}
} // namespace

// The key is built from the open conversation, so it names the right request only while the
// message's conversation is the open one. Code that runs after a reply must use a key taken before
// the request, as submitReaction does.
QString Tovik7Service::reactionRequestKey(const QString &id) const {
	return chatSettingsKey() + QStringLiteral("reactions/") + messageKey(id, mActiveTarget, mActiveSms);
}

// Merges in both directions: the message first brings the kept record up to date, then the result
// is merged into the message, so a copy from the history also shows what an earlier event or reply
// had told.
QVariantMap Tovik7Service::cacheReaction(const QVariantMap &message, const QString &conversation, bool sms) {
	const QString key = messageKey(message.value("id").toString(), conversation, sms);
	const QVariantMap record = Tovik7Chat::merge(mReactionCache.value(key), message);
	keepReaction(key, record);
	return Tovik7Chat::merge(message, record);
}

void Tovik7Service::keepReaction(const QString &key, const QVariantMap &record) {
	// A record without reactions, version or capabilities merges as no record at all: most
	// messages have never had a reaction, and every room the user opens would leave one per message.
	if (record.value("reactions").toMap().isEmpty() && Tovik7Chat::version(record) == 0 &&
	    !record.contains("reactionCapabilities"))
		mReactionCache.remove(key);
	else
		mReactionCache.insert(key, record);
}

// The kept record is updated for any conversation, the visible row only when that conversation is
// open. An update for a closed one is picked up later through cacheReaction.
void Tovik7Service::applyReaction(const QVariantMap &update, const QString &conversation, bool sms) {
	const QString id = update.value("messageId").toString();
	if (id.isEmpty()) return;
	// An SMS and a team message could carry the same id, so an update must name the channel it is
	// applied to.
	if (update.value("channel").toString() != (sms ? "sms" : "team")) return;
	const QString key = messageKey(id, conversation, sms);
	const QVariantMap record = Tovik7Chat::merge(mReactionCache.value(key), update);
	keepReaction(key, record);
	if (conversation != mActiveTarget || sms != mActiveSms) return;
	const qsizetype row = rowOf(id);
	if (row < 0) return;
	mMessages[row] = Tovik7Chat::merge(mMessages.at(row).toMap(), record);
	rowChanged(id, false);
	changedLater();
}

bool Tovik7Service::knownConversation(const QString &conversation, bool sms) const {
	if (conversation == mActiveTarget && sms == mActiveSms) return true;
	return (sms ? mListedParties : mListedRooms).contains(conversation);
}

void Tovik7Service::forgetUnknownReactions() {
	mReactionCache.removeIf([this](const QString &key, const QVariantMap &) {
		// The key: "team:" or "sms:", the conversation's length, ":", the conversation, ":", the id.
		const bool sms = key.startsWith(QLatin1String("sms:"));
		// The length before the conversation lets the conversation hold colons itself. With
		// "sms:3:a:b:17", from is 4 and colon is 5, the length reads 3, and the three characters
		// from position 6 give "a:b".
		const qsizetype from = sms ? 4 : 5;
		const qsizetype colon = key.indexOf(u':', from);
		const QString conversation = key.mid(colon + 1, key.mid(from, colon - from).toLongLong());
		return !knownConversation(conversation, sms);
	});
}

// While a saved request exists, setReaction turns a new change away, so a request whose outcome is
// open is not overwritten.
bool Tovik7Service::reactionPending(const QString &id) const {
	return QSettings().contains(reactionRequestKey(id));
}

// The conversation is copied before the request because the user may open another one before the
// reply comes. A failed or mismatched reply is dropped without an error, and what is shown stays.
void Tovik7Service::refreshReaction(const QString &id) {
	if (mMessageActionBusy || messageById(id).isEmpty()) return;
	const QString conversation = mActiveTarget;
	const bool sms = mActiveSms;
	chatHttp(
	    reactionPath(id, sms), {}, "GET",
	    [this, id, conversation, sms](int status, const QByteArray &body) {
		    const QJsonObject reply = QJsonDocument::fromJson(body).object();
		    const QVariantMap data = reply.value("data").toObject().toVariantMap();
		    if (status < 200 || status > 299 || reply.value("success") != QJsonValue(true) ||
		        data.value("messageId").toString() != id)
			    return;
		    applyReaction(data, conversation, sms);
	    },
	    true);
}

void Tovik7Service::setReaction(const QString &id, const QString &emoji) {
	const QVariantMap message = messageById(id);
	if (mMessageActionBusy || !isConnected()) return;
	if (!Tovik7Chat::permits(message, mActiveSms) || reactionPending(id) || Tovik7Emoji::image(emoji).isEmpty()) return;
	// Choosing an emoji toggles it: if the message has a badge with this emoji marked as the
	// user's own, the request removes it, otherwise it adds it.
	bool remove = false;
	for (const QVariant &badge : Tovik7Chat::badges(message, mCurrentUserId))
		if (badge.toMap().value("emoji").toString() == emoji) remove = badge.toMap().value("mine").toBool();
	const QJsonObject body{{"emoji", emoji},
	                       {"remove", remove},
	                       {"requestId", QUuid::createUuid().toString(QUuid::WithoutBraces)},
	                       {"version", Tovik7Chat::version(message)},
	                       {"scope", mActiveSms ? "workspace" : "conversation"}};
	QSettings settings;
	settings.setValue(reactionRequestKey(id), QJsonDocument(body).toJson(QJsonDocument::Compact));
	// Writing out now makes a storage failure visible in status() before anything is sent. Without
	// a stored copy, a request with a lost reply could not be repeated under its id.
	settings.sync();
	if (settings.status() != QSettings::NoError) {
		fail(QStringLiteral("The reaction could not be saved on this computer. Please try again."));
		return;
	}
	submitReaction(id, body, false);
}

void Tovik7Service::submitReaction(const QString &id, const QJsonObject &body, bool retry) {
	mMessageActionBusy = true;
	mError.clear();
	emit changed();
	const QString conversation = mActiveTarget;
	const bool sms = mActiveSms;
	// Taken now, since by the time of the reply another conversation may be open and the key would
	// name a different entry.
	const QString savedKey = reactionRequestKey(id);
	chatHttp(
	    reactionPath(id, sms), body, "POST",
	    [this, id, conversation, sms, savedKey, retry](int status, const QByteArray &bytes) {
		    // Cleared before the rest of the reply is handled: refreshReaction below returns at
		    // once while this is set.
		    mMessageActionBusy = false;
		    const QJsonObject reply = QJsonDocument::fromJson(bytes).object();
		    const QVariantMap data = reply.value("data").toObject().toVariantMap();
		    const QString state = data.value("state").toString();
		    const bool matched = status >= 200 && status <= 299 && reply.value("success") == QJsonValue(true) &&
		                         data.value("messageId").toString() == id &&
		                         data.value("channel").toString() == (sms ? "sms" : "team");
		    if (matched) applyReaction(data, conversation, sms);
		    // A matching reply with any other state leaves the outcome open, so the saved request
		    // stays.
		    const bool final = matched && (state == "succeeded" || state == "failed");
		    // A refusal settles only a first sending. 408 and 429 are a timeout and a rate limit,
		    // after which the same request may still succeed. On a retry, a 4xx answers the repeat
		    // and does not tell how the first sending ended: a 409 removes the request the first
		    // time but keeps it on a retry.
		    const bool definitive4xx = status >= 400 && status <= 499 && status != 408 && status != 429 && !retry;
		    if (final || (!matched && definitive4xx)) {
			    QSettings().remove(savedKey);
			    if (!(matched && state == "succeeded"))
				    mError = status == 409
				                 ? QStringLiteral(
				                       "This message changed on another device. Review its reactions and try again.")
				                 : QStringLiteral("The reaction was not saved.");
		    } else {
			    // The request stays in the settings for retryReaction or discardReaction, for
			    // example after a 500 or an unreadable body.
			    mError = NotConfirmed;
		    }
		    if (conversation == mActiveTarget && sms == mActiveSms) refreshReaction(id);
		    emit changed();
	    },
	    true);
}

// Sends the saved body as it is, with its first request id and version, even if the message has
// changed since. An absent or unreadable entry parses to an empty object and ends at the request
// id check.
void Tovik7Service::retryReaction(const QString &id) {
	if (mMessageActionBusy || messageById(id).isEmpty() || !isConnected()) return;
	const QJsonObject saved = QJsonDocument::fromJson(QSettings().value(reactionRequestKey(id)).toByteArray()).object();
	if (saved.value("requestId").toString().isEmpty()) return;
	submitReaction(id, saved, true);
}

// Forgets the local request only. Nothing is sent, so a change the server has already taken stays
// there.
void Tovik7Service::discardReaction(const QString &id) {
	if (mMessageActionBusy || mActiveTarget.isEmpty() || !reactionPending(id)) return;
	QSettings().remove(reactionRequestKey(id));
	emit changed();
}
