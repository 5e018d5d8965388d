// Switching the Assistant between conversations, starting and deleting them, bulk actions over a
// selection, and the recovery that moves the user's unsent work to a new conversation when the
// open one is gone on the service.
#include "OrvelleSupervisor.h"

#include "service/OrvelleAssistantDraftRecovery.h"
#include "service/OrvelleSupervisorBuilder.h"
#include "service/OrvelleSupervisorProtocol.h"
#include "service/OrvelleSupervisorTransfer.h"
#include "service/OrvelleSupervisorVoice.h"
#include "service/OrvelleVoiceRecording.h"

#include <QDir>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>

namespace {
// Length to which rememberDeleted trims mDeleted.
constexpr int DeletedLimit = 256;
constexpr int DeleteParallel = 4;

bool succeeded(int status) {
	return status >= 200 && status <= 299;
}

const char NotDeleted[] = "Deletion was not confirmed. Try again.";
} // namespace

// Only starts a read: mConversationId changes in readAnswered once a valid page has come, so a
// failed read leaves the open conversation in place. mDeleted holds lower-case ids, hence toLower
// before the lookup.
void OrvelleSupervisor::openConversation(const QString &id) {
	if (mDeleted.contains(id.toLower()) || id == mConversationId) return;
	if (const QString hold = conversationHold(); !hold.isEmpty()) {
		failure(hold, Hold);
		return;
	}
	mRecording->cancel();
	readConversation(id, false, true);
}

void OrvelleSupervisor::newConversation() {
	if (!canStartConversation()) return;
	// A read on its way belongs to the conversation left: it is dropped, not waited for.
	++mReadGeneration;
	// The dropped answer does not reach readAnswered, which would clear mReading; left true, the
	// flag would block later calls of readConversation.
	mReading = mRefreshAgain = false;
	mRecording->cancel();
	// A fresh id has nothing to load, so the conversation is ready at once; readMissing accepts a
	// 404 for it while nothing is shown or pending.
	mConversationReady = true;
	mConversationUnavailable = false;
	if (mVisible) mReplyPollTimer.start();
	mConversationId = newId();
	mMessages.replace({});
	mDraft.clear();
	mOlderCursor.clear();
	mReplyPending = false;
	resetWorkStatus();
	mError.clear();
	persist();
	emit draftChanged();
	emit changed();
}

// Confirmation takes a 2xx status, a literal true in "deleted" and the same id echoed back. A 200
// that names another id, or sends 1 instead of true, counts as not confirmed.
void OrvelleSupervisor::deleteRequest(const QString &id, std::function<void(bool confirmed)> done) {
	request("history", {{"action", "delete"}, {"conversationId", id}}, true,
	        [id, done = std::move(done)](int status, const QJsonObject &data) {
		        done(succeeded(status) && data.value("deleted") == QJsonValue(true) &&
		             data.value("id") == QJsonValue(id));
	        });
}

// A deletion the service confirmed.
void OrvelleSupervisor::deleted(const QString &id) {
	rememberDeleted(id);
	// recoverDeleted saves as part of the move, so only the other branch persists here.
	if (id == mConversationId)
		recoverDeleted();
	else
		persist();
}

void OrvelleSupervisor::deleteConversation(const QString &id) {
	if (!mAuthorized || mBusy || pending() || !OrvelleSupervisorProtocol::uuid(id)) return;
	mBusy = true;
	emit changed();
	deleteRequest(id, [this, id](bool confirmed) {
		// Released before deleted(): for the open conversation that call starts a recovery which
		// sets mBusy again, and clearing the flag afterwards would lift the recovery's hold.
		mBusy = false;
		if (!confirmed) {
			failure(QString::fromUtf8(NotDeleted), General);
			return;
		}
		deleted(id);
		history(QString(), QStringLiteral("all"));
		notificationRequest({{"action", "status"}});
		emit changed();
	});
}

void OrvelleSupervisor::conversationAction(const QVariantList &ids, const QString &action) {
	if (!mAuthorized || mBusy || pending() || mVoiceStarting || mVoice->active()) return;
	// Turns null when this object is destroyed, which the runner and current() test first.
	QPointer<OrvelleSupervisor> self(this);
	const auto runner = [self](const QString &id, const QString &action, OrvelleConversationBatch::Done done) {
		static const QRegularExpression Uuid(QStringLiteral("^[a-fA-F0-9]{8}(?:-[a-fA-F0-9]{4}){3}-[a-fA-F0-9]{12}$"));
		if (!self) return;
		if (!Uuid.match(id).hasMatch()) {
			done(false, QStringLiteral("Invalid conversation."));
			return;
		}
		if (action == u"delete") {
			// The batch run is not compared here: a confirmed deletion has happened on the
			// service, so it is recorded locally even if the batch has ended since.
			self->deleteRequest(id, [self, id, done](bool confirmed) {
				if (!confirmed) {
					done(false, QString::fromUtf8(NotDeleted));
					return;
				}
				self->deleted(id);
				done(true, QString());
			});
			return;
		}
		// Pins the two answers below to this run; once the batch has ended or a new run has begun,
		// they are dropped without calling done.
		const quint64 run = self->mBatch.run();
		const auto current = [self, run] { return self && self->mBatch.busy() && self->mBatch.run() == run; };
		self->request(
		    "notifications", {{"action", "status"}}, true,
		    [self, id, done, current](int status, const QJsonObject &data) {
			    if (!current()) return;
			    // Up to 18 digits fit a signed 64-bit integer. The value stays a string and goes
			    // back unchanged, since a double holds whole numbers exactly only up to 2^53.
			    static const QRegularExpression Through(QStringLiteral("^[0-9]{1,18}$"));
			    const QJsonValue through = data.value("readThrough");
			    if (!succeeded(status) || !through.isString() || !Through.match(through.toString()).hasMatch()) {
				    done(false, QStringLiteral("Could not load the unread snapshot."));
				    return;
			    }
			    self->request(
			        "notifications",
			        {{"action", "read_conversations"}, {"conversationIds", QJsonArray{id}}, {"through", through}}, true,
			        [done, current](int status, const QJsonObject &data) {
				        if (!current()) return;
				        const bool accepted = succeeded(status) && data.value("enabled").isBool() &&
				                              data.value("conversations").isObject() &&
				                              data.value("unread").isDouble() && data.value("unread").toDouble() >= 0 &&
				                              data.value("revision").isString();
				        if (accepted)
					        done(true, QString());
				        else
					        done(false, QStringLiteral("Mark as read was not confirmed."));
			        });
		    });
	};
	mBatch.start(ids, action, runner, action == u"delete" ? DeleteParallel : 1);
}

void OrvelleSupervisor::rememberDeleted(const QString &id) {
	const QString current = mConversationId.toLower();
	const QString added = id.toLower();
	// Oldest first: an id deleted again counts from now, and a full list forgets the deletion made
	// longest ago (never the open conversation's), not one made a moment ago in the same batch.
	mDeleted.removeOne(added);
	mDeleted.append(added);
	// With 257 ids and the open conversation's at index 0, i steps to 1, the entry there is
	// removed, the size is 256 and the loop ends. i does not advance after a removal, because the
	// next entry has moved into its place.
	for (qsizetype i = 0; mDeleted.size() > DeletedLimit;)
		if (mDeleted.at(i) == current)
			++i;
		else
			mDeleted.removeAt(i);
	// Runs backwards so that a removal does not shift the entries still to be checked.
	for (qsizetype i = mConversations.size() - 1; i >= 0; --i)
		if (mConversations.at(i).toMap().value("id").toString().compare(id, Qt::CaseInsensitive) == 0)
			mConversations.removeAt(i);
	mUnreadConversations.remove(id);
	mUnread = int(mUnreadConversations.size());
	for (qsizetype i = mNotificationQueue.size() - 1; i >= 0; --i)
		if (mNotificationQueue.at(i).value("conversationId") == QJsonValue(id)) mNotificationQueue.removeAt(i);
	emit historyChanged();
	emit changed();
}

// First half of the move away from a deleted conversation. It gathers both ids and the unsent
// messages in mRecoveryRecord, stops what still works on the old conversation and saves;
// finishDeletedRecovery runs only once that save has succeeded.
void OrvelleSupervisor::recoverDeleted() {
	if (mRecovering || !mAuthorized || !mLoaded) return;
	// Outdates the persist and move callbacks of an earlier recovery, which compare this number
	// and return.
	++mOutboxGeneration;
	mTextSending = mAcceptingMessage = false;

	// Every unsent message goes with the recovery: the one in flight first, paused with the rest,
	// and messages queued since a recovery was left pending follow those it already carries.
	QJsonArray unsent;
	if (!mInFlight.isEmpty()) unsent.append(mInFlight);
	for (const QJsonValue &entry : std::as_const(mOutbox))
		unsent.append(entry);
	if (mRecoveryRecord.isEmpty()) {
		// The new id is picked once. A later attempt finds the record and keeps its "to", so a
		// draft that was already moved is not left behind under another id.
		mRecoveryRecord = {{"from", mConversationId}, {"to", newId()}, {"outbox", unsent}};
	} else {
		QJsonArray carried = mRecoveryRecord.value("outbox").toArray();
		QSet<QString> known;
		for (const QJsonValue &entry : std::as_const(carried))
			known.insert(entry.toObject().value("requestId").toString());
		// With r1 and r2 carried and r2 and r3 unsent, only r3 is added, giving r1, r2, r3.
		for (const QJsonValue &entry : std::as_const(unsent))
			if (!known.contains(entry.toObject().value("requestId").toString())) carried.append(entry);
		mRecoveryRecord.insert("outbox", carried);
	}
	mOutbox = {};
	mOutboxPaused = false;

	mRecovering = true;
	mConversationReady = false;
	// Reads, deletions and batch actions return at once while this is set, so none starts in the
	// middle of the recovery.
	mBusy = true;
	mConversationUnavailable = true;
	++mReadGeneration;
	mReading = false;

	mReplyPollTimer.stop();
	mSaveTimer.stop();
	mRecording->cancel();
	mTransfer->pause();
	++mVoiceGeneration;
	mVoiceStarting = false;
	mVoice->stop();
	emit changed();
	mBuilder->close();

	mMessages.replace({});
	mInFlight = {};
	mReplyPending = false;
	resetWorkStatus();
	mOlderCursor.clear();
	mError.clear();
	rememberDeleted(mRecoveryRecord.value("from").toString());

	const quint64 generation = mOutboxGeneration;
	persist([this, generation](bool ok) {
		if (generation != mOutboxGeneration) return;
		if (ok) {
			finishDeletedRecovery();
			return;
		}
		// The record is kept and the conversation stays unavailable, but with both flags down
		// recoverDeleted can run again.
		mBusy = mRecovering = false;
		emit changed();
	});
}

// Second half: moves the stored draft to the new id, then switches the state in memory, then
// saves. The request generation is handed to the move as its condition to go on; the outbox
// generation decides whether its result still counts.
void OrvelleSupervisor::finishDeletedRecovery() {
	const QString from = mRecoveryRecord.value("from").toString();
	const QString to = mRecoveryRecord.value("to").toString();
	QPointer<OrvelleSupervisor> self(this);
	const quint64 generation = mRequestGeneration;
	const quint64 outbox = mOutboxGeneration;
	OrvelleAssistantDraftRecovery::move(
	    storageKey(), mBase, QDir(mMediaFolder).filePath(storageKey()), from, to, mKeychainReader, mKeychainWriter,
	    [self, generation] { return self && self->mRequestGeneration == generation; },
	    [this, outbox, from, to](bool moved) {
		    if (outbox != mOutboxGeneration) return;
		    if (!moved) {
			    mBusy = mRecovering = false;
			    failure(QStringLiteral("Your draft could not be restored securely. Try connecting again."), General);
			    return;
		    }
		    // In a repeat after a failed save the entry already sits under the new id; nothing is
		    // moved then, and the lookup below still finds the draft.
		    if (mDrafts.contains(from)) {
			    mDrafts.insert(to, mDrafts.value(from));
			    mDrafts.remove(from);
		    }
		    mConversationId = to;
		    mDraft = mDrafts.value(to).toString();
		    mOutbox = {};
		    for (const QJsonValue &value : mRecoveryRecord.value("outbox").toArray()) {
			    QJsonObject entry = value.toObject();
			    // Otherwise the entry would still name the deleted conversation. Its requestId
			    // stays the same, which is how recoverDeleted recognises it in a repeat.
			    entry.insert("conversationId", to);
			    mOutbox.append(entry);
		    }
		    mOutboxPaused = !mOutbox.isEmpty();
		    mMessages.replace(withOutbox({}));
		    const QJsonObject record = mRecoveryRecord;
		    // Emptied before persist runs, and put back from the copy if the save fails, so the
		    // recovery can be repeated.
		    mRecoveryRecord = {};
		    persist([this, outbox, record](bool ok) {
			    if (outbox != mOutboxGeneration) return;
			    mBusy = mRecovering = false;
			    if (!ok) {
				    mRecoveryRecord = record;
				    emit changed();
				    return;
			    }
			    mConversationUnavailable = false;
			    mConversationReady = true;
			    if (mOutboxPaused)
				    mError = QStringLiteral("Your unsent messages are saved in this new chat. Use Retry unsent in the "
				                            "chat menu when ready.");
			    else
				    mError.clear();
			    mLastReadBody.clear();
			    if (mVisible) mReplyPollTimer.start();
			    emit draftChanged();
			    emit changed();
		    });
	    });
}
