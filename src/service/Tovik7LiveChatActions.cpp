// Live chat: the agent's actions on conversations. Status and assignment of the open one, and
// "read" or "delete" over a selection through the conversation batch, one at a time; a deletion
// keeps its request id until the service confirms it, so a retry repeats the same request.
#include "service/OrvelleConversationCommand.h"
#include "service/Tovik7JsonNumber.h"
#include "service/Tovik7LiveChatService.h"

#include <QPointer>
#include <QSettings>

namespace {
// An id from a number or decimal text; 0 when it is neither.
qint64 integer(const QVariant &value) {
	// Text must be a decimal number as a whole: "12" gives 12, "12a" gives 0.
	if (value.typeId() == QMetaType::QString) {
		bool valid = false;
		const qint64 n = value.toString().toLongLong(&valid);
		return valid ? n : 0;
	}
	// Checked as the number it holds: a 64-bit one past 2^53 is not rounded onto another id.
	return Tovik7JsonNumber::whole(value).value_or(0);
}

// Used both for the key of a saved deletion and for checking its acknowledgement, so the two have
// to agree.
const QString Channel = QStringLiteral("livechat");
} // namespace

void Tovik7LiveChatService::action(const QString &operation, QJsonObject body) {
	// One action at a time for the open conversation; a second one is dropped, not queued.
	if (id().isEmpty() || mActionBusy || !permits(operation)) return;
	body.insert("id", id());
	mActionBusy = true;
	const int generation = mThreadGeneration;
	request(operation, {}, body, true, [this, generation](int status, const QJsonObject &reply) {
		// closeConversation() raises the generation and clears mActionBusy itself. A late reply
		// must therefore not touch the flag, which may by now belong to an action on the next
		// conversation.
		if (generation != mThreadGeneration) return;
		mActionBusy = false;
		if (ok(status, reply)) {
			// The new status or assignee is not written locally: the history and the list are
			// asked for again and bring it.
			history(false);
			inbox(false);
		} else {
			problem(status, text(reply.value("error").toObject().value("code")), true);
			return;
		}
		update();
	});
}

void Tovik7LiveChatService::setStatus(const QString &status) {
	if (status == u"open" || status == u"resolved") action("status", {{"status", status}});
}

void Tovik7LiveChatService::assign(const QVariant &actor) {
	// No actor means unassign, sent as an explicit JSON null.
	if (actor.isNull() || actor.toString().isEmpty()) {
		action("assign", {{"actorId", QJsonValue::Null}});
		return;
	}
	const qint64 wanted = integer(actor);
	// Only an agent listed in the site's availability can be assigned. That list is emptied when a
	// conversation closes, so until it is loaded again the call sends nothing.
	for (const QJsonValue &agent : mSiteAvailability.value("agents").toArray()) {
		if (integer(agent.toObject().value("id").toVariant()) != wanted) continue;
		action("assign", {{"actorId", wanted}});
		return;
	}
}

void Tovik7LiveChatService::conversationAction(const QVariantList &ids, const QString &kind) {
	if (!mReady || mBlocked || mActionBusy || mSending) return;
	// The last message ids are taken once, when the batch starts. A message that reaches the list
	// while the batch runs is not covered by the read mark and stays unread.
	QHash<QString, qint64> lastMessages;
	for (const QJsonValue &entry : std::as_const(mThreads)) {
		const QJsonObject conversation = entry.toObject();
		lastMessages.insert(text(conversation.value("id")), integer(conversation.value("last_message_id").toVariant()));
	}
	// The batch calls back later, so each step checks that the service still exists before using
	// it.
	QPointer<Tovik7LiveChatService> self(this);
	mConversationBatch->start(
	    ids, kind,
	    [self, lastMessages](const QString &conversation, const QString &runAction,
	                         OrvelleConversationBatch::Done done) {
		    if (!self) return;
		    if (!validId(conversation)) {
			    done(false, QStringLiteral("Invalid conversation."));
			    return;
		    }
		    if (runAction == u"read")
			    self->bulkRead(conversation, lastMessages, std::move(done));
		    else
			    self->bulkDelete(conversation, std::move(done));
	    },
	    1);
}

void Tovik7LiveChatService::bulkRead(const QString &conversation, const QHash<QString, qint64> &lastMessages,
                                     OrvelleConversationBatch::Done done) {
	// A conversation absent from the list at the start has no message id to mark up to, so it
	// fails without a request.
	if (!lastMessages.contains(conversation) || !permits("read")) {
		done(false, QStringLiteral("Refresh the conversation list and try again."));
		return;
	}
	const qint64 last = lastMessages.value(conversation);
	// Without a usable last message id there is nothing to mark, which counts as success.
	if (last == 0) {
		done(true, {});
		return;
	}
	QPointer<Tovik7LiveChatService> self(this);
	request("read", {}, {{"id", conversation}, {"messageId", last}}, true,
	        [self, done](int status, const QJsonObject &reply) {
		        if (!self) return;
		        // A successful status is not enough: the reply must also say "read": true.
		        if (!ok(status, reply) || reply.value("data").toObject().value("read") != QJsonValue(true)) {
			        done(false, QStringLiteral("Mark as read was not confirmed."));
			        return;
		        }
		        // The counters move and mInboxBusy is cleared before alerts() and inbox() are
		        // called; bulkDelete() and markDisplayed() keep the same order.
		        ++self->mCountsEpoch;
		        ++self->mListGeneration;
		        self->mInboxBusy = false;
		        self->alerts({}, {});
		        self->inbox(false);
		        done(true, {});
	        });
}

void Tovik7LiveChatService::bulkDelete(const QString &conversation, OrvelleConversationBatch::Done done) {
	if (!permits("conversation-visibility")) {
		done(false, QStringLiteral("Conversation deletion is unavailable on this server. Refresh and try again."));
		return;
	}
	const QString key = OrvelleConversationCommand::key(mScopeKey, Channel, conversation);
	// The request id is obtained before anything is sent. An empty one means it could not be
	// saved, and a retry could then not repeat the same request.
	const QString requestId = OrvelleConversationCommand::prepare(key);
	if (requestId.isEmpty()) {
		done(false, QStringLiteral("Could not save the deletion request."));
		return;
	}
	++mListGeneration;
	mInboxBusy = false;
	QPointer<Tovik7LiveChatService> self(this);
	request("conversation-visibility", {},
	        {{"conversationIds", QJsonArray{conversation}}, {"hide", true}, {"requestId", requestId}}, true,
	        [self, conversation, key, requestId, done](int status, const QJsonObject &reply) {
		        if (!self) return;
		        // Without an acknowledgement for this very conversation and request id, the saved
		        // key and the local lists stay as they are.
		        if (!OrvelleConversationCommand::acknowledged(status, reply, Channel, conversation, requestId)) {
			        done(false, QStringLiteral("Deletion was not confirmed. Retry checks the saved request."));
			        return;
		        }
		        QSettings().remove(key);
		        ++self->mListGeneration;
		        ++self->mCountsEpoch;
		        self->mInboxBusy = false;
		        // Deleting the open conversation also drops its draft and its pending message.
		        if (self->id() == conversation) self->clearThread(true);
		        // Runs from the end because removeAt() shifts later entries down: removing index 2
		        // moves 3 to 2, which has already been checked.
		        for (qsizetype i = self->mThreads.size() - 1; i >= 0; --i)
			        if (text(self->mThreads.at(i).toObject().value("id")) == conversation) self->mThreads.removeAt(i);
		        self->mUnreadCounts.remove(conversation);
		        self->update();
		        self->alerts({}, {});
		        self->inbox(false);
		        done(true, {});
	        });
}
