// The social inbox's open thread: opening, the history in pages with its visibility checks, the
// read mark and the provider refresh.
#include "Tovik7SocialService.h"
#include "service/Tovik7BoundedStore.h"

#include <QJsonArray>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// All three texts must match exactly; a missing field reads as undefined and fails. visibility()
// asks this on top of ok().
bool acknowledged(const QJsonObject &data) {
	return data.value("scope") == QJsonValue("user") && data.value("channel") == QJsonValue("social") &&
	       data.value("state") == QJsonValue("succeeded");
}

// Oldest first: by "createdAt" text, then by numeric id (anything not a number counting 0).
bool earlier(const QJsonValue &a, const QJsonValue &b) {
	const QString first = Tovik7SocialService::text(a.toObject().value("createdAt"));
	const QString second = Tovik7SocialService::text(b.toObject().value("createdAt"));
	if (first != second) return first < second;
	return Tovik7SocialService::text(a.toObject().value("id")).toLongLong() <
	       Tovik7SocialService::text(b.toObject().value("id")).toLongLong();
}

// A JSON number holding a whole value.
bool wholeNumber(const QJsonValue &value) {
	return value.isDouble() && std::floor(value.toDouble()) == value.toDouble() && std::isfinite(value.toDouble());
}
} // namespace

// The row already held in a list serves as the thread until history() brings its detail. An id
// found in neither list changes nothing, so the thread open before stays open.
void Tovik7SocialService::openThread(const QString &threadId) {
	if (threadId.isEmpty()) return;
	QJsonObject found;
	for (const QJsonArray *list : {&mThreads, &mForwardTargets}) {
		for (const QJsonValue &thread : *list)
			if (thread.toObject().value("id") == QJsonValue(threadId)) found = thread.toObject();
		if (!found.isEmpty()) break;
	}
	if (found.isEmpty()) return;
	// The reply handlers here drop an answer whose captured number is old, even when the same
	// thread is opened again. A dropped answer clears no flag, so mReadPending and mHistoryBusy
	// are reset below.
	++mThreadGeneration;
	mReadPending = false;
	mThread = found;
	mMessages = {};
	mSends = {};
	mOlderCursor.clear();
	mHistoryBusy = mHistoryReady = mSending = mActionBusy = false;
	for (const char *key : {"error", "providerWarning", "sendNotice"})
		mState[QLatin1String(key)] = QString();
	mState["muted"] = false;
	mState["muteAvailable"] = false;
	update();
	history(false);
	receipts({});
	const int generation = mThreadGeneration;
	request("inbox-notification-get", QUrlQuery{{"id", threadId}}, {}, false,
	        [this, generation, threadId](int status, const QJsonObject &reply) {
		        if (generation != mThreadGeneration) return;
		        const QJsonObject data = reply.value("data").toObject();
		        const bool available =
		            ok(status, reply) && data.value("id") == QJsonValue(threadId) && data.value("muted").isBool();
		        mState["muteAvailable"] = available;
		        if (available) mState["muted"] = data.value("muted").toBool();
		        update();
	        });
}

void Tovik7SocialService::moreMessages() {
	if (!mOlderCursor.isEmpty()) history(true);
}

// One load is a chain of replies: detail, a page of messages, the visibility check, then
// finishHistory(). mHistoryBusy covers the whole chain, so each way out clears it, except after a
// thread change, where openThread() already has.
void Tovik7SocialService::history(bool more) {
	const QString threadId = id();
	if (threadId.isEmpty()) return;
	if (mHistoryBusy) {
		// The load running may have read the thread before what asks again (an answer, a reaction,
		// the user's Refresh): the newest page is read once more after it.
		if (!more) mHistoryRerun = mThreadGeneration;
		return;
	}
	mHistoryBusy = true;
	update();
	const int generation = mThreadGeneration;
	const int epoch = mHiddenEpoch;
	request("inbox-detail", QUrlQuery{{"id", threadId}}, {}, false,
	        [this, generation, epoch, threadId, more](int status, const QJsonObject &reply) {
		        if (generation != mThreadGeneration) return;
		        const QJsonObject detail = reply.value("data").toObject();
		        if (!ok(status, reply) || detail.value("id") != QJsonValue(threadId)) {
			        mHistoryBusy = false;
			        problem(status, true);
			        rerunHistory();
			        return;
		        }
		        // From here readThrough may be newer than the messages held; markVisibleRead()
		        // waits for mHistoryBusy to clear, so it does not pair the two.
		        mThread = detail;
		        QUrlQuery query{{"id", threadId}, {"limit", QString::number(MessagePage)}};
		        if (more) query.addQueryItem("before", mOlderCursor);
		        request("inbox-messages", query, {}, false,
		                [this, generation, epoch, more](int status, const QJsonObject &reply) {
			                if (generation != mThreadGeneration) return;
			                if (!ok(status, reply)) {
				                mHistoryBusy = false;
				                problem(status, true);
				                rerunHistory();
				                return;
			                }
			                const QJsonObject page = reply.value("data").toObject();
			                const QJsonArray merged = merge(
			                    mMessages, Tovik7BoundedStore<>::page(page.value("items").toArray(), MessagePage));
			                const QJsonValue next = page.value("next");
			                visibility(
			                    merged, 0, {},
			                    [this, generation, epoch, more, merged, next](bool good, const QSet<QString> &hidden) {
				                    if (generation != mThreadGeneration) return;
				                    mHistoryBusy = false;
				                    // mHiddenEpoch moved during the load, so this result is
				                    // dropped and the newest page read instead. An older page lost
				                    // this way leaves mOlderCursor alone, and moreMessages() can
				                    // ask for it again.
				                    if (epoch != mHiddenEpoch) {
					                    history(false);
					                    return;
				                    }
				                    if (good) {
					                    finishHistory(merged, next, more, hidden);
				                    } else {
					                    // Without a complete visibility answer no message stays,
					                    // not even those held before. The next load then also
					                    // takes its own cursor, matching the emptied list.
					                    mHistoryReady = false;
					                    mMessages = {};
					                    update();
				                    }
				                    rerunHistory();
			                    });
		                });
	        });
}

// The exchange clears the note even if it belongs to an earlier thread. Callers clear mHistoryBusy
// first; otherwise history(false) would only write the note again.
void Tovik7SocialService::rerunHistory() {
	if (std::exchange(mHistoryRerun, -1) == mThreadGeneration) history(false);
}

// Each reply starts the next batch: two full batches and one message more make three requests. An
// empty list reports success at once, without a request. After a thread change done is not called
// at all.
void Tovik7SocialService::visibility(const QJsonArray &messages, int first, QSet<QString> hidden, VisibilityDone done) {
	if (first >= messages.size()) {
		done(true, hidden);
		return;
	}
	QJsonArray ids;
	for (int i = first; i < messages.size() && i < first + VisibilityBatch; ++i)
		ids.append(messages.at(i).toObject().value("id"));
	const int generation = mThreadGeneration;
	request("inbox-message-visibility", {}, {{"id", id()}, {"messageIds", ids}, {"hide", false}}, true,
	        [this, generation, messages, first, hidden, ids, done](int status, const QJsonObject &reply) mutable {
		        if (generation != mThreadGeneration) return;
		        const QJsonObject data = reply.value("data").toObject();
		        const QSet<QString> found = strings(data.value("hiddenIds").toArray());
		        // hiddenIds may name only ids asked about in this batch; one foreign id fails the
		        // whole check, as a missing acknowledgement does.
		        if (!ok(status, reply) || !acknowledged(data) || !strings(ids).contains(found)) {
			        problem(status, true);
			        done(false, {});
			        return;
		        }
		        // Handed to suppress() per batch, before a later batch can fail and make done
		        // report an empty set.
		        suppress(id(), found);
		        hidden.unite(found);
		        visibility(messages, first + VisibilityBatch, hidden, std::move(done));
	        });
}

void Tovik7SocialService::finishHistory(const QJsonArray &messages, const QJsonValue &next, bool more,
                                        QSet<QString> hidden) {
	for (const QJsonValue &value : messages)
		if (value.toObject().value("deleted") == QJsonValue(true)) hidden.insert(text(value.toObject().value("id")));
	suppress(id(), hidden);
	hidden.unite(suppressed(id()));
	QList<QJsonValue> kept;
	for (const QJsonValue &value : messages)
		if (!hidden.contains(text(value.toObject().value("id")))) kept.append(value);
	// Puts the newest last: the preview below and markVisibleRead() both take the last element as
	// the newest message.
	std::sort(kept.begin(), kept.end(), earlier);
	mMessages = {};
	for (const QJsonValue &value : std::as_const(kept))
		mMessages.append(value);
	// Refreshing the newest page must not pull the cursor back: with three pages held, its next
	// points behind the first, and moreMessages() would fetch the second page again.
	if (more || !mHistoryReady) mOlderCursor = text(next);
	mHistoryReady = true;
	QString preview = QStringLiteral("No visible messages");
	if (!kept.isEmpty()) {
		const QJsonObject newest = kept.last().toObject();
		if (newest.value("unavailable") == QJsonValue(true))
			preview = QStringLiteral("Content unavailable");
		else {
			const QString body = text(newest.value("text"));
			preview = body.isEmpty() ? QStringLiteral("Attachment") : body;
		}
	}
	mPreviews.insert(id(), preview);
	update();
}

void Tovik7SocialService::markVisibleRead(const QVariantList &visibleIds) {
	if (mReadPending || !mVisible || !mHistoryReady || mHistoryBusy) return;
	const QJsonValue readThrough = mThread.value("readThrough");
	if (mThread.value("unread") != QJsonValue(true) || !readThrough.isDouble() || !mApplicationActive()) return;
	if (!wholeNumber(readThrough) || readThrough.toDouble() < 1) return;
	if (mMessages.isEmpty()) return;
	QSet<QString> seen;
	for (const QVariant &visible : visibleIds)
		seen.insert(visible.toString());
	// Both must be on screen: with readThrough 41 and a newest message 42, the view has to report
	// 41 and 42.
	if (!seen.contains(text(mMessages.last().toObject().value("id"))) || !seen.contains(text(readThrough))) return;
	mReadPending = true;
	const QString threadId = id();
	const int generation = mThreadGeneration;
	request("inbox-read", {}, {{"id", threadId}, {"requestId", uid()}, {"readThrough", readThrough}}, true,
	        [this, generation, threadId](int status, const QJsonObject &reply) {
		        // Checked before the flag is cleared, since mReadPending may by now belong to a
		        // request for the newly opened thread.
		        if (generation != mThreadGeneration) return;
		        mReadPending = false;
		        confirmRead(status, reply, threadId);
	        });
}

void Tovik7SocialService::confirmRead(int status, const QJsonObject &reply, const QString &threadId) {
	const QJsonObject data = reply.value("data").toObject();
	const QJsonValue readThrough = data.value("readThrough");
	// mThread may have been reloaded since the request; an answer whose readThrough is behind the
	// one held now is ignored without a message.
	if (!ok(status, reply) || data.value("id") != QJsonValue(threadId) || !data.value("unread").isBool() ||
	    !wholeNumber(readThrough) || readThrough.toDouble() < mThread.value("readThrough").toDouble())
		return;
	// Lists and counts being fetched at this moment may predate the mark. The counters move and
	// mInboxBusy is released before both are asked for again below.
	++mUnreadGeneration;
	++mListGeneration;
	mInboxBusy = false;
	// Cleared at once only when the marks agree: with 42 on both sides the unread state goes,
	// while an answer of 45 leaves the rows to the reload below.
	if (data.value("unread") == QJsonValue(false) && readThrough == mThread.value("readThrough")) {
		mThread["unread"] = false;
		mThread["unreadCount"] = 0;
		mUnreadCounts.remove(threadId);
		for (qsizetype i = 0; i < mThreads.size(); ++i) {
			QJsonObject row = mThreads.at(i).toObject();
			// A row with a different activityAt does not describe the state that was read, so it
			// keeps its unread mark until the list is loaded again.
			if (row.value("id") != QJsonValue(threadId) || row.value("activityAt") != mThread.value("activityAt"))
				continue;
			row["unread"] = false;
			row["unreadCount"] = 0;
			mThreads.replace(i, row);
		}
		update();
	}
	unreadSnapshot({});
	inbox(false);
}

void Tovik7SocialService::refreshProvider() {
	const QJsonValue source = mThread.value("sourceId");
	if (id().isEmpty() || !source.isString() || source.toString().isEmpty()) return;
	const int generation = mThreadGeneration;
	request(
	    "inbox-refresh-messages", {}, {{"id", source}}, true, [this, generation](int status, const QJsonObject &reply) {
		    if (generation != mThreadGeneration) return;
		    mState["providerWarning"] =
		        ok(status, reply) ? QString()
		                          : QStringLiteral("Could not refresh the connected account. Showing saved messages.");
		    // Saved messages are read again after a failure too. If a load is running, this notes
		    // a rerun behind it.
		    history(false);
		    update();
	    });
}
