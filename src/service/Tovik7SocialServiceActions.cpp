// The social inbox's hiding: messages hidden for the user (remembered per thread in the settings
// store, so that they never come back), the deletion of the open conversation with its saved
// request, and "read" or "delete" over a selection of conversations on the batch.
#include "Tovik7SocialService.h"

#include "service/OrvelleConversationCommand.h"

#include <QCryptographicHash>
#include <QSettings>
#include <cmath>

namespace {
// A successful HTTP status alone does not confirm anything, so three fields must match as well.
// Comparing as QJsonValue makes a missing field, or one of another type, fail just like a wrong
// word.
bool acknowledged(const QJsonObject &data) {
	return data.value("scope") == QJsonValue("user") && data.value("channel") == QJsonValue("social") &&
	       data.value("state") == QJsonValue("succeeded");
}

// The thread id is hashed because QSettings treats "/" as a group separator, and the hex digest is
// 64 plain characters whatever the id holds. The scope in the path keeps the sets of different
// accounts apart.
QString hiddenKey(const QString &scope, const QString &threadId) {
	return "tovik7/social/" + scope + "/hidden/" +
	       QString::fromLatin1(QCryptographicHash::hash(threadId.toUtf8(), QCryptographicHash::Sha256).toHex());
}
} // namespace

// Works through a cache: the first call for a thread loads its stored ids into mHiddenMessages,
// and later calls answer from there.
QSet<QString> Tovik7SocialService::suppressed(const QString &threadId) const {
	auto found = mHiddenMessages.constFind(threadId);
	if (found != mHiddenMessages.constEnd()) return *found;
	// This empty answer is not cached, so the stored set is still read once an account scope is
	// present.
	if (mAccountScope.isEmpty() || threadId.isEmpty()) return {};
	const QStringList stored = QSettings().value(hiddenKey(mAccountScope, threadId)).toStringList();
	const QSet<QString> ids(stored.begin(), stored.end());
	mHiddenMessages.insert(threadId, ids);
	return ids;
}

// Ids are only ever added. With {a, b} known, suppressing {b} changes nothing and skips the disk,
// while {c} stores {a, b, c}.
void Tovik7SocialService::suppress(const QString &threadId, const QSet<QString> &ids) {
	if (threadId.isEmpty()) return;
	// Goes through suppressed() so that the stored ids are loaded first; otherwise setValue()
	// below would replace them with the new ones alone.
	const QSet<QString> old = suppressed(threadId);
	const QSet<QString> merged = old | ids;
	if (merged == old) return;
	mHiddenMessages.insert(threadId, merged);
	if (mAccountScope.isEmpty()) return;
	QSettings settings;
	settings.setValue(hiddenKey(mAccountScope, threadId), QStringList(merged.begin(), merged.end()));
	settings.sync();
}

void Tovik7SocialService::hideMessages(const QVariantList &ids) {
	const QString threadId = id();
	if (mActionBusy || threadId.isEmpty() || ids.isEmpty() || ids.size() > VisibilityBatch) return;
	QJsonArray messageIds;
	for (const QVariant &entry : ids) {
		const QVariantMap found = message(entry.toString());
		// One id that is not found cancels the whole request, before any state has changed.
		if (found.isEmpty()) return;
		messageIds.append(QJsonValue::fromVariant(found.value("id")));
	}
	mActionBusy = true;
	// Preview loads carry the epoch they began with and drop their result once it has moved, so a
	// row cannot get back the text of a message being hidden.
	++mHiddenEpoch;
	update();
	const int generation = mThreadGeneration;
	request("inbox-message-visibility", {}, {{"id", threadId}, {"messageIds", messageIds}, {"hide", true}}, true,
	        [this, generation, threadId, messageIds](int status, const QJsonObject &reply) {
		        // The busy flag is left alone on a stale reply, as it may already belong to later
		        // work; filters(), for one, resets it when it moves the generation.
		        if (generation != mThreadGeneration) return;
		        mActionBusy = false;
		        const QJsonObject data = reply.value("data").toObject();
		        const QSet<QString> asked = strings(messageIds);
		        // The confirmed set must equal the one asked for. If {1, 2} was asked and only [1]
		        // comes back, nothing is hidden locally and the error is shown.
		        if (ok(status, reply) && acknowledged(data) && strings(data.value("hiddenIds").toArray()) == asked) {
			        suppress(threadId, asked);
			        QJsonArray kept;
			        for (const QJsonValue &value : std::as_const(mMessages))
				        if (!asked.contains(text(value.toObject().value("id")))) kept.append(value);
			        mMessages = kept;
			        mPreviews.remove(threadId);
			        ++mHiddenEpoch;
		        } else
			        mState["error"] = QStringLiteral("Could not confirm the deletion. Refresh before trying again.");
		        // Reloads on both outcomes, since after an unconfirmed reply it is open what the
		        // service has hidden.
		        history(false);
		        update();
	        });
}

void Tovik7SocialService::deleteConversation() {
	const QString threadId = id();
	if (mActionBusy || threadId.isEmpty()) return;
	// A saved request means that an earlier attempt was not confirmed. It goes out again with its
	// old requestId, not as a new deletion.
	QJsonObject body = pending("delete", {});
	if (body.isEmpty()) {
		body = {{"conversationIds", QJsonArray{threadId}}, {"hide", true}, {"requestId", uid()}};
		// The request is saved before it is sent. If that fails nothing is sent, because a retry
		// would have no request to repeat.
		if (!savePending("delete", body, {})) return;
	}
	mActionBusy = true;
	// A list load under way may still contain this thread, so its reply is made stale. Such a
	// reply returns without clearing mInboxBusy, hence the flag is cleared here; otherwise inbox()
	// would go on waiting.
	++mListGeneration;
	mInboxBusy = false;
	update();
	const int generation = mThreadGeneration;
	request("inbox-conversation-visibility", {}, body, true,
	        [this, generation, threadId, body](int status, const QJsonObject &reply) {
		        if (generation != mThreadGeneration) return;
		        mActionBusy = false;
		        const QJsonObject data = reply.value("data").toObject();
		        const QSet<QString> asked = strings(body.value("conversationIds").toArray());
		        // The echoed and the cleared ids must equal those asked for, while the hidden ones
		        // need only lie among them: for {A}, an empty hidden list passes and [B] fails.
		        const bool confirmed = ok(status, reply) && acknowledged(data) &&
		                               data.value("requestId") == body.value("requestId") &&
		                               strings(data.value("conversationIds").toArray()) == asked &&
		                               strings(data.value("clearedConversationIds").toArray()) == asked &&
		                               asked.contains(strings(data.value("hiddenConversationIds").toArray()));
		        if (!confirmed) {
			        mState["error"] =
			            QStringLiteral("Deletion is unconfirmed. Check deletion to retry the same request.");
			        update();
			        // The list's load this deletion set aside may have had a reload waiting.
			        rerunInbox();
			        return;
		        }
		        // The loaded messages are remembered as hidden too, so that they stay away if the
		        // thread is listed again later.
		        QSet<QString> loaded;
		        for (const QJsonValue &value : std::as_const(mMessages))
			        loaded.insert(text(value.toObject().value("id")));
		        suppress(threadId, loaded);
		        finishPending("delete", {});
		        QJsonArray kept;
		        for (const QJsonValue &thread : std::as_const(mThreads))
			        if (thread.toObject().value("id") != QJsonValue(threadId)) kept.append(thread);
		        mThreads = kept;
		        clearPrivateThread();
		        inbox(false);
		        update();
	        });
}

void Tovik7SocialService::conversationAction(const QVariantList &ids, const QString &action) {
	if (mAccountScope.isEmpty() || mActionBusy || mSending) return;
	mConversationBatch.start(
	    ids, action,
	    [this](const QString &conversationId, const QString &what, OrvelleConversationBatch::Done done) {
		    runAction(conversationId, what, std::move(done));
	    },
	    1);
}

// Anything other than "read" is carried out as a deletion. Reading takes two requests: the
// thread's read position is loaded, then sent back as read.
void Tovik7SocialService::runAction(const QString &conversationId, const QString &action,
                                    OrvelleConversationBatch::Done done) {
	if (action == u"read") {
		const quint64 run = mConversationBatch.run();
		request(
		    "inbox-detail", QUrlQuery{{"id", conversationId}}, {}, false,
		    [this, conversationId, run, done](int status, const QJsonObject &reply) {
			    // A reply from an earlier run must not report into the current one, so it ends
			    // without calling done.
			    if (!mConversationBatch.busy() || mConversationBatch.run() != run) return;
			    const QJsonObject data = reply.value("data").toObject();
			    const QJsonValue readThrough = data.value("readThrough");
			    // The position must be a whole JSON number from 0 up: 12.5, -1 and the text "12"
			    // are all refused.
			    if (!ok(status, reply) || data.value("id") != QJsonValue(conversationId) || !readThrough.isDouble() ||
			        std::floor(readThrough.toDouble()) != readThrough.toDouble() || readThrough.toDouble() < 0) {
				    done(false, QStringLiteral("Could not load the conversation’s read position."));
				    return;
			    }
			    // With position 0 there is nothing to mark, which counts as success without a
			    // second request.
			    if (readThrough.toDouble() == 0) {
				    done(true, {});
				    return;
			    }
			    request("inbox-read", {}, {{"id", conversationId}, {"requestId", uid()}, {"readThrough", readThrough}},
			            true, [this, conversationId, readThrough, done](int status, const QJsonObject &reply) {
				            const QJsonObject data = reply.value("data").toObject();
				            const QJsonValue through = data.value("readThrough");
				            // The service may have got further than asked. For a position of 40, a
				            // reply of 42 passes and 39 fails.
				            if (!ok(status, reply) || data.value("id") != QJsonValue(conversationId) ||
				                !data.value("unread").isBool() || !through.isDouble() ||
				                std::floor(through.toDouble()) < readThrough.toDouble()) {
					            done(false, QStringLiteral("Mark as read was not confirmed."));
					            return;
				            }
				            // Unread scans and list loads begun before the marking hold old
				            // counts, so both are made stale before new ones are asked for.
				            ++mUnreadGeneration;
				            ++mListGeneration;
				            mInboxBusy = false;
				            unreadSnapshot({});
				            inbox(false);
				            done(true, {});
			            });
		    });
		return;
	}
	// prepare() hands back the id under which the deletion is saved for this account and
	// conversation; an empty id means it was not saved, and nothing is sent.
	const QString key = OrvelleConversationCommand::key(mAccountScope, "social", conversationId);
	const QString requestId = OrvelleConversationCommand::prepare(key);
	if (requestId.isEmpty()) {
		done(false, QStringLiteral("Could not save the deletion request."));
		return;
	}
	++mListGeneration;
	mInboxBusy = false;
	request("inbox-conversation-visibility", {},
	        {{"conversationIds", QJsonArray{conversationId}}, {"hide", true}, {"requestId", requestId}}, true,
	        [this, conversationId, key, requestId, done](int status, const QJsonObject &reply) {
		        if (!OrvelleConversationCommand::acknowledged(status, reply, "social", conversationId, requestId)) {
			        rerunInbox();
			        done(false, QStringLiteral("Deletion was not confirmed. Retry checks the saved request."));
			        return;
		        }
		        // The saved request goes only after the acknowledgement, so that a retry after any
		        // failure can still use it.
		        QSettings().remove(key);
		        ++mHiddenEpoch;
		        ++mUnreadGeneration;
		        // Moved a second time because a list load may have started while the deletion was
		        // on its way.
		        ++mListGeneration;
		        mInboxBusy = false;
		        // mMessages holds the open thread's messages, so they can be remembered as hidden
		        // only when that thread is the deleted one.
		        if (id() == conversationId) {
			        QSet<QString> loaded;
			        for (const QJsonValue &value : std::as_const(mMessages))
				        loaded.insert(text(value.toObject().value("id")));
			        suppress(conversationId, loaded);
			        clearPrivateThread();
		        }
		        QJsonArray kept;
		        for (const QJsonValue &thread : std::as_const(mThreads))
			        if (thread.toObject().value("id") != QJsonValue(conversationId)) kept.append(thread);
		        mThreads = kept;
		        mUnreadCounts.remove(conversationId);
		        update();
		        unreadSnapshot({});
		        inbox(false);
		        done(true, {});
	        });
}
