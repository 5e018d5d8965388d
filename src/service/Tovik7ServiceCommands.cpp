// Conversation actions: bulk read marks and deletions of rooms and SMS parties, the deletion of
// the open conversation, hidden messages, and the server's hidden messages and conversations
// checked before histories and lists are shown.
#include "Tovik7Service.h"

#include "service/OrvelleConversationCommand.h"
#include "service/OrvelleTeamMessage.h"

#include <QJsonDocument>
#include <QSettings>

namespace {
const QString SaveFailed = QStringLiteral("Could not save the deletion request.");
const QString DeletionUnconfirmed = QStringLiteral("Deletion was not confirmed. Retry checks the saved request.");
const QString ReadTooDeep = QStringLiteral("This conversation has more history than could be checked at once. Open it "
                                           "to review older unread messages.");
const QString ReadUnloaded = QStringLiteral("Could not load the conversation\u2019s unread messages.");
const QString ReadInvalid = QStringLiteral("Invalid unread message receipt.");
const QString ReadUnconfirmed =
    QStringLiteral("Mark as read was not fully confirmed. Retry the remaining conversation.");
const QString HistoryRefused =
    QStringLiteral("Could not refresh your saved message history. Select Refresh to try again.");
const QString HideUnconfirmed =
    QStringLiteral("Message deletion was not confirmed. Refresh your history before trying again.");
const QString SingleSaveFailed = QStringLiteral("Could not save the deletion request on this computer.");
const QString SingleUnconfirmed =
    QStringLiteral("Conversation deletion was not confirmed. Retry checks the same saved request.");

QString channelOf(bool sms) {
	return sms ? QStringLiteral("sms") : QStringLiteral("team");
}

// A conversation as the messaging requests name it: a room's number, an SMS party's number; null
// for a room id that is no room number.
QJsonValue rpcConversation(const QString &id, bool sms) {
	return sms ? QJsonValue(id) : OrvelleTeamMessage::room(id);
}

QJsonObject replyObject(const QByteArray &body) {
	return QJsonDocument::fromJson(body).object();
}

// The texts of an array's elements (numbers in decimal).
QSet<QString> textSet(const QJsonValue &value) {
	QSet<QString> result;
	for (const QJsonValue &element : value.toArray())
		result.insert(element.isDouble() ? QString::number(element.toInteger()) : element.toString());
	return result;
}

// A reply of the visibility routes that the service applied for this user on this channel; its
// "data" in data.
bool visibilityApplied(int status, const QJsonObject &reply, const QString &channel, QJsonObject &data) {
	data = reply.value("data").toObject();
	return status >= 200 && status <= 299 && reply.value("success") == QJsonValue(true) &&
	       data.value("scope") == QJsonValue("user") && data.value("channel") == QJsonValue(channel) &&
	       data.value("state") == QJsonValue("succeeded");
}
} // namespace

// Keys ---------------------------------------------------------------------------------------

QString Tovik7Service::conversationDeleteKey(const QString &conversationId, bool sms) const {
	const QString scope = mSession.value("crm").toObject().value("api_base_url").toString() + '\n' + mCurrentUserId +
	                      '\n' + mLineIdentity;
	const QString key = OrvelleConversationCommand::key(scope, channelOf(sms), conversationId);
	const QString older = chatSettingKey(QLatin1String("conversationDeletes/"), channelOf(sms) + ':' + conversationId);
	QSettings settings;
	if (!settings.contains(key) && settings.contains(older)) {
		settings.setValue(key, settings.value(older));
		settings.sync();
	}
	return key;
}

bool Tovik7Service::conversationDeletePending() {
	return QSettings().contains(conversationDeleteKey(mActiveTarget, mActiveSms));
}

void Tovik7Service::saveHiddenConversations() {
	QSettings().setValue(chatSettingsKey() + "hiddenConversations",
	                     QStringList(mHiddenConversations.cbegin(), mHiddenConversations.cend()));
	countUnread();
}

void Tovik7Service::conversationRemoved(const QString &conversation, bool sms, const QString &key, bool hidden) {
	QSettings settings;
	settings.remove(key);
	settings.remove(chatSettingKey(QLatin1String("conversationDeletes/"), channelOf(sms) + ':' + conversation));
	if (hidden) mHiddenConversations.insert(channelOf(sms) + ':' + conversation);
	saveHiddenConversations();
	if (conversation == mActiveTarget && sms == mActiveSms) {
		mActiveTarget.clear();
		mActiveTitle.clear();
		mMessages.clear();
		messagesReplaced();
	}
	emit conversationDeleted();
	directory(false);
}

// Bulk actions -------------------------------------------------------------------------------

void Tovik7Service::conversationAction(const QVariantList &ids, const QString &action, bool sms) {
	if (!isConnected() || mMessageActionBusy || mSending) return;
	mConversationBatch.start(
	    ids, action,
	    [this, sms](const QString &id, const QString &what, BatchDone done) {
		    runConversationAction(id, what, sms, std::move(done));
	    },
	    1);
}

void Tovik7Service::runConversationAction(QString id, const QString &action, bool sms, BatchDone done) {
	if (sms) id = phone(id);
	if (action == "read") {
		if (rpcConversation(id, sms).isNull()) {
			done(false, ReadUnloaded);
			return;
		}
		conversationReadPage(id, sms, 0, {}, mConversationBatch.run(), std::move(done));
		return;
	}
	const QString channel = channelOf(sms);
	const QString key = conversationDeleteKey(id, sms);
	const QString requestId = OrvelleConversationCommand::prepare(key);
	if (requestId.isEmpty()) {
		done(false, SaveFailed);
		return;
	}
	++mVisibilityGeneration;
	++mConversationGeneration;
	mMessageActionBusy = true;
	emit changed();
	const QJsonObject body{{"conversationIds", QJsonArray{id}}, {"hide", true}, {"requestId", requestId}};
	chatHttp(
	    "conversation-visibility/" + channel, body, "POST",
	    [this, id, sms, channel, key, requestId, done](int status, const QByteArray &bytes) {
		    mMessageActionBusy = false;
		    const QJsonObject reply = replyObject(bytes);
		    const bool ok = OrvelleConversationCommand::acknowledged(status, reply, channel, id, requestId);
		    if (ok) {
			    ++mVisibilityGeneration;
			    ++mConversationGeneration;
			    const QJsonArray hidden = reply.value("data").toObject().value("hiddenConversationIds").toArray();
			    conversationRemoved(id, sms, key, hidden.contains(QJsonValue(id)));
		    }
		    emit changed();
		    done(ok, ok ? QString() : DeletionUnconfirmed);
	    },
	    true);
}

bool Tovik7Service::batchRunCurrent(quint64 run) const {
	return mConversationBatch.busy() && mConversationBatch.run() == run;
}

void Tovik7Service::conversationReadPage(const QString &id, bool sms, int offset, QSet<QString> unread, quint64 run,
                                         BatchDone done) {
	if (!batchRunCurrent(run)) return;
	if (offset >= ReadOffsetLimit) {
		done(false, ReadTooDeep);
		return;
	}
	rpc(
	    sms ? "getSmsMessagesV2" : "getChatMessagesV2", {rpcConversation(id, sms), offset},
	    [this, id, sms, offset, unread, run, done](bool ok, const QJsonValue &result) mutable {
		    if (!batchRunCurrent(run)) return;
		    const QJsonValue list = result.toObject().value("list");
		    if (!ok || !list.isArray()) {
			    done(false, ReadUnloaded);
			    return;
		    }
		    const QJsonArray messages = list.toArray();
		    for (const QJsonValue &element : messages) {
			    const QJsonObject message = element.toObject();
			    const bool inbound =
			        sms ? message.value("dir") == QJsonValue("i") : jsonText(message.value("from")) != mCurrentUserId;
			    if (message.value("unread") != QJsonValue(true) || !inbound) continue;
			    const QString messageId = jsonText(message.value("id"));
			    if (messageId.isEmpty()) {
				    done(false, ReadInvalid);
				    return;
			    }
			    unread.insert(messageId);
		    }
		    if (messages.size() < ReadPage)
			    conversationReadCommit(id, sms, QList<QString>(unread.cbegin(), unread.cend()), run, done);
		    else
			    conversationReadPage(id, sms, offset + int(messages.size()), unread, run, done);
	    },
	    false);
}

void Tovik7Service::conversationReadCommit(const QString &id, bool sms, QList<QString> messageIds, quint64 run,
                                           BatchDone done) {
	if (!batchRunCurrent(run)) return;
	if (messageIds.isEmpty()) {
		directory(true);
		done(true, {});
		return;
	}
	QJsonArray chunk;
	for (const QString &messageId : messageIds.mid(0, ReadChunk))
		chunk << messageId;
	rpc(
	    sms ? "markSmsMessagesReadV2" : "markChatMessagesReadV2", {rpcConversation(id, sms), chunk},
	    [this, id, sms, messageIds, chunk, run, done](bool ok, const QJsonValue &result) {
		    if (!batchRunCurrent(run)) return;
		    const QJsonArray confirmed = OrvelleTeamMessage::acknowledged(result.toObject(), channelOf(sms), id, chunk);
		    if (!ok || confirmed.size() != chunk.size()) {
			    directory(true);
			    done(false, ReadUnconfirmed);
			    return;
		    }
		    noteReadMarks(confirmed, id, sms, true);
		    emit changed();
		    conversationReadCommit(id, sms, messageIds.mid(ReadChunk), run, done);
	    },
	    false);
}

// Hidden messages ----------------------------------------------------------------------------

void Tovik7Service::refreshVisibility(quint32 generation, const QString &target, bool sms, const QVariantList &list,
                                      int offset, const QVariantList &visibleSoFar) {
	if (generation != mConversationGeneration || target != mActiveTarget || sms != mActiveSms) return;
	QJsonArray ids;
	QSet<QString> requested;
	for (qsizetype i = offset; i < qMin(list.size(), qsizetype(offset) + VisibilityPage); ++i) {
		const QString id = list.at(i).toMap().value("id").toString();
		ids << id;
		requested.insert(id);
	}
	if (ids.isEmpty()) {
		// What came for this party while the check ran goes in again: events merged their records
		// into the list shown meanwhile. What it showed stays, though the newest page no longer
		// covers it; the page updates the messages it has.
		mMessages = sms ? mSmsState.merge(visibleSoFar, target, mMessages) : withCheckEvents(visibleSoFar);
		mHistoryCheck = {};
		messagesReplaced();
		mHistoryReady = true;
		emit changed();
		return;
	}
	const QString channel = channelOf(sms);
	chatHttp(
	    "visibility/" + channel, QJsonObject{{"messageIds", ids}, {"hide", false}}, "POST",
	    [this, generation, target, sms, list, offset, visibleSoFar, channel, requested](int status,
	                                                                                    const QByteArray &bytes) {
		    if (generation != mConversationGeneration || target != mActiveTarget || sms != mActiveSms) return;
		    QJsonObject data;
		    const bool applied = visibilityApplied(status, replyObject(bytes), channel, data);
		    const QSet<QString> hidden = textSet(data.value("hiddenIds"));
		    if (!applied || !(hidden - requested).isEmpty()) {
			    mError = HistoryRefused;
			    mHistoryReady = false;
			    emit changed();
			    return;
		    }
		    QVariantList visible = visibleSoFar;
		    for (qsizetype i = offset; i < qMin(list.size(), qsizetype(offset) + VisibilityPage); ++i) {
			    const QVariant &message = list.at(i);
			    const QString id = message.toMap().value("id").toString();
			    const QString key = messageKey(id, target, sms);
			    if (hidden.contains(id)) {
				    mHiddenMessageKeys.insert(key);
				    continue;
			    }
			    mHiddenMessageKeys.remove(key);
			    // Its reactions go into the cache, and it is shown merged with the cached record.
			    visible << cacheReaction(message.toMap(), target, sms);
		    }
		    refreshVisibility(generation, target, sms, list, offset + VisibilityPage, visible);
	    },
	    true);
}

void Tovik7Service::hideMessages(const QVariantList &ids) {
	if (mMessageActionBusy || ids.isEmpty() || ids.size() > VisibilityPage || !isConnected()) return;
	QJsonArray sent;
	QSet<QString> requested;
	for (const QVariant &element : ids) {
		const QString id = element.toString();
		if (messageById(id).isEmpty()) return;
		if (requested.contains(id)) continue;
		requested.insert(id);
		sent << id;
	}
	++mConversationGeneration;
	const QString conversation = mActiveTarget;
	const bool sms = mActiveSms;
	const QString channel = channelOf(sms);
	mMessageActionBusy = true;
	emit changed();
	chatHttp(
	    "visibility/" + channel, QJsonObject{{"messageIds", sent}, {"hide", true}}, "POST",
	    [this, conversation, sms, channel, requested](int status, const QByteArray &bytes) {
		    mMessageActionBusy = false;
		    QJsonObject data;
		    const bool confirmed = visibilityApplied(status, replyObject(bytes), channel, data) &&
		                           textSet(data.value("hiddenIds")) == requested;
		    if (!confirmed) mError = HideUnconfirmed;
		    if (conversation == mActiveTarget && sms == mActiveSms) {
			    if (confirmed) {
				    for (const QString &id : requested)
					    mHiddenMessageKeys.insert(messageKey(id, conversation, sms));
				    QVariantList kept;
				    for (const QVariant &message : std::as_const(mMessages))
					    if (!requested.contains(message.toMap().value("id").toString())) kept << message;
				    mMessages = kept;
				    messagesReplaced();
				    emit messagesHidden();
			    }
			    loadMessages();
		    }
		    emit changed();
	    },
	    true);
}

// Hidden conversations -----------------------------------------------------------------------

void Tovik7Service::refreshConversationVisibility(bool sms, const QVariantList &list, int offset, int generation) {
	if (generation >= 0 && generation != mVisibilityGeneration) return;
	QJsonArray ids;
	QSet<QString> requested;
	for (qsizetype i = offset; i < qMin(list.size(), qsizetype(offset) + VisibilityPage); ++i) {
		const QVariantMap entry = list.at(i).toMap();
		const QString id = sms ? phone(entry.value("phone").toString()) : entry.value("id").toString();
		ids << id;
		requested.insert(id);
	}
	if (ids.isEmpty()) return;
	const int current = mVisibilityGeneration;
	const QString channel = channelOf(sms);
	chatHttp(
	    "conversation-visibility/" + channel, QJsonObject{{"conversationIds", ids}, {"hide", false}}, "POST",
	    [this, sms, list, offset, current, channel, requested](int status, const QByteArray &bytes) {
		    if (current != mVisibilityGeneration) return;
		    QJsonObject data;
		    if (!visibilityApplied(status, replyObject(bytes), channel, data)) return;
		    const QSet<QString> hidden = textSet(data.value("hiddenConversationIds"));
		    const QSet<QString> cleared = textSet(data.value("clearedConversationIds"));
		    if (textSet(data.value("conversationIds")) != requested || !cleared.contains(hidden) ||
		        !requested.contains(cleared))
			    return;
		    const QSet<QString> before = mHiddenConversations;
		    for (const QString &id : requested) {
			    const QString entry = channel + ':' + id;
			    if (hidden.contains(id))
				    mHiddenConversations.insert(entry);
			    else
				    mHiddenConversations.remove(entry);
		    }
		    // Most pages of a long directory change nothing: saving and counting every unread
		    // again for each of them made the pages' answers quadratic in the directory.
		    if (mHiddenConversations != before) {
			    saveHiddenConversations();
			    emit changed();
		    }
		    refreshConversationVisibility(sms, list, offset + VisibilityPage, current);
	    },
	    true);
}

void Tovik7Service::deleteConversation() {
	if (mActiveTarget.isEmpty() || !isConnected() || mMessageActionBusy) return;
	const QString conversation = mActiveTarget;
	const bool sms = mActiveSms;
	const QString channel = channelOf(sms);
	const QString key = conversationDeleteKey(conversation, sms);
	const QString requestId = OrvelleConversationCommand::prepare(key);
	if (requestId.isEmpty()) {
		fail(SingleSaveFailed);
		return;
	}
	++mVisibilityGeneration;
	++mConversationGeneration;
	mMessageActionBusy = true;
	emit changed();
	const QJsonObject body{{"conversationIds", QJsonArray{conversation}}, {"hide", true}, {"requestId", requestId}};
	chatHttp(
	    "conversation-visibility/" + channel, body, "POST",
	    [this, conversation, sms, channel, key, requestId](int status, const QByteArray &bytes) {
		    mMessageActionBusy = false;
		    QJsonObject data;
		    const QJsonValue one = QJsonArray{conversation};
		    const bool confirmed = visibilityApplied(status, replyObject(bytes), channel, data) &&
		                           data.value("requestId") == QJsonValue(requestId) &&
		                           data.value("conversationIds") == one && data.value("clearedConversationIds") == one;
		    if (confirmed)
			    conversationRemoved(conversation, sms, key,
			                        data.value("hiddenConversationIds").toArray().contains(QJsonValue(conversation)));
		    else
			    mError = SingleUnconfirmed;
		    emit changed();
	    },
	    true);
}
