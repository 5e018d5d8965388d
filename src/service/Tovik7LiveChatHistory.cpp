// Live chat: the open conversation, its messages page by page (newest first, then what is newer
// on every refresh, older pages on demand) and the read marks the agent's reading sends.
#include "service/Tovik7LiveChatService.h"

#include "service/Tovik7JsonNumber.h"

#include <QJsonValue>
#include <map>

namespace {
// A message id from a number or from decimal text; 0 when it is neither.
qint64 number(const QJsonValue &value) {
	// A JSON number with a fraction or beyond 2^53 gives 0, which merged() then leaves out.
	if (value.isDouble()) return Tovik7JsonNumber::whole(value).value_or(0);
	bool valid = false;
	const qint64 n = value.toString().toLongLong(&valid);
	return valid ? n : 0;
}

// Both pages by message id, ascending; the second's copy of an id wins; ids below 1 are left out.
QJsonArray merged(const QJsonArray &first, const QJsonArray &second) {
	// The map both sorts and removes duplicates: pages with ids 9, 10 and 10, 11 give 9, 10, 11,
	// with 10 from the second page. Numeric keys put 9 before 10, which text keys would not.
	std::map<qint64, QJsonValue> byId;
	for (const QJsonArray *part : {&first, &second})
		for (const QJsonValue &entry : *part)
			if (const qint64 id = number(entry.toObject().value("id")); id > 0) byId[id] = entry;
	QJsonArray result;
	for (const auto &[id, entry] : byId)
		result.append(entry);
	return result;
}
} // namespace

void Tovik7LiveChatService::openThread(QString uuid) {
	// Ids are compared exactly below, so the case is settled first.
	uuid = uuid.toLower();
	if (!validId(uuid) || mGoneConversations.contains(uuid) || !permits("messages")) return;
	// Opening the conversation already open only refreshes it; its messages and draft stay.
	if (uuid == id()) {
		history(false);
		return;
	}
	closeConversation();
	// The error line tells of the conversation left behind: the next one opens without it.
	mState.insert("error", QString());
	// A conversation missing from the list starts with its id alone; the first history reply
	// replaces mThread with the full one.
	mThread = QJsonObject{{"id", uuid}};
	for (const QJsonValue &entry : std::as_const(mThreads))
		if (text(entry.toObject().value("id")) == uuid) mThread = entry.toObject();
	// A message saved as pending goes back into the draft with its text and file name, marked as
	// pending.
	if (const QJsonObject saved = pending(uuid); !saved.isEmpty()) {
		QVariantMap &draft = mDrafts[uuid];
		draft.insert("text", saved.value("text").toString());
		draft.insert("pending", true);
		draft.insert("fileName", saved.value("file").toObject().value("name").toString());
	}
	history(false);
	update();
}

void Tovik7LiveChatService::closeThread() {
	closeConversation();
	update();
}

void Tovik7LiveChatService::closeConversation() {
	// Replies still under way carry the old generation and are dropped by their handlers. They
	// will not clear their busy flags, so this method has to do it.
	++mThreadGeneration;
	mThread = {};
	mMessages = {};
	mSiteAvailability = {};
	mHasMoreMessages = mHistoryBusy = mSending = mActionBusy = mReadBusy = false;
	// With the newest id back at 0, the next history() call asks without "after" and loads the
	// first page.
	mOldestBefore = mNewestMessageId = mReadUpTo = mLastTypingAt = 0;
	tidyMedia();
}

void Tovik7LiveChatService::clearThread(bool dropDraft) {
	// Must run before closeConversation(), which empties mThread and with it the id used here.
	if (dropDraft) {
		mDrafts.remove(id());
		finishPending(id());
	}
	closeConversation();
}

void Tovik7LiveChatService::moreMessages() {
	history(true);
}

void Tovik7LiveChatService::history(bool older) {
	if (!permits("messages") || id().isEmpty() || mHistoryBusy) return;
	if (older && !mHasMoreMessages) return;
	mHistoryBusy = true;
	QUrlQuery query;
	query.addQueryItem("id", id());
	qint64 after = 0;
	if (older) {
		query.addQueryItem("before", QString::number(mOldestBefore));
	} else if (mNewestMessageId >= 2) {
		// Newest id 120 asks for what follows 119, which leaves room for message 120 itself to
		// come again; merged() then replaces the copy held.
		after = mNewestMessageId - 1;
		query.addQueryItem("after", QString::number(after));
	}
	historyPage(query, {}, after, older, mThreadGeneration);
	update();
}

// Each call asks for one page. A refresh whose gap spans several pages calls itself with what it
// has collected, and stores the messages only when the last page is in; mHistoryBusy stays set
// throughout, so no second load runs alongside.
void Tovik7LiveChatService::historyPage(QUrlQuery query, QJsonArray collected, qint64 after, bool older,
                                        int generation) {
	request("messages", query, {}, false,
	        [this, query, collected, after, older, generation](int status, const QJsonObject &reply) mutable {
		        if (generation != mThreadGeneration) return;
		        if (!ok(status, reply)) {
			        mHistoryBusy = false;
			        problem(status, text(reply.value("error").toObject().value("code")), true);
			        return;
		        }
		        const QJsonObject data = reply.value("data").toObject();
		        QJsonObject conversation = data.value("conversation").toObject();
		        const QString open = id();
		        // A reply about another conversation is refused before it changes anything shown.
		        if (text(conversation.value("id")) != open) {
			        mHistoryBusy = false;
			        problem(503, {}, false);
			        return;
		        }
		        QSet<QString> hidden;
		        for (const QJsonValue &entry : data.value("hiddenMessageIds").toArray())
			        hidden.insert(textOf(entry));
		        const auto isHidden = [&hidden](const QJsonValue &entry) {
			        return hidden.contains(textOf(entry.toObject().value("id")));
		        };
		        // Messages hidden since the last load are taken out of those already held; merging
		        // alone would only add or replace.
		        if (!hidden.isEmpty()) {
			        QJsonArray shown;
			        for (const QJsonValue &entry : std::as_const(mMessages))
				        if (!isHidden(entry)) shown.append(entry);
			        mMessages = shown;
		        }
		        QJsonArray page;
		        for (const QJsonValue &entry : data.value("messages").toArray())
			        if (text(entry.toObject().value("conversation_id")) == open && !isHidden(entry)) page.append(entry);
		        collected = merged(collected, page);
		        const qint64 nextBefore = number(data.value("nextBefore"));
		        // A refresh walks back from the newest message toward "after": with after 119 and
		        // a page whose nextBefore is 251, the next request asks for the same range before
		        // 251.
		        if (!older && after > 0 && data.value("hasMore").toBool()) {
			        const qint64 previous = query.queryItemValue("before").toLongLong();
			        // The position must fall with each page and stay above "after". If 251 were
			        // followed by 251 again, the requests would never end, so the refresh stops
			        // with an error.
			        if (nextBefore <= after || (previous != 0 && nextBefore >= previous)) {
				        mHistoryBusy = false;
				        problem(503, {}, false);
				        return;
			        }
			        // QUrlQuery keeps duplicate keys, so the old position is removed before the
			        // new one is added.
			        query.removeAllQueryItems("before");
			        query.addQueryItem("before", QString::number(nextBefore));
			        historyPage(query, collected, after, false, generation);
			        return;
		        }
		        if (text(conversation.value("site_name")).isEmpty())
			        conversation.insert("site_name", conversation.value("site").toObject().value("name"));
		        mThread = conversation;
		        // Only a first load or an older page moves the old end of the history. In a
		        // refresh these values describe the gap to the newest messages and would spoil the
		        // position moreMessages() continues from.
		        if (after == 0) {
			        mHasMoreMessages = data.value("hasMore").toBool();
			        mOldestBefore = nextBefore;
		        }
		        mergeMessages(collected);
		        mHistoryBusy = false;
		        mBackoffMs = 0;
		        availability();
		        update();
	        });
}

void Tovik7LiveChatService::mergeMessages(const QJsonArray &page) {
	const QJsonArray all = merged(mMessages, page);
	QJsonArray shown;
	for (const QJsonValue &entry : all) {
		const QJsonObject message = entry.toObject();
		// Counted before the filter: activity entries and messages hidden for the agent move the
		// newest id too, so the next refresh does not start behind them again.
		mNewestMessageId = qMax(mNewestMessageId, number(message.value("id")));
		if (text(message.value("direction")) != u"activity" && message.value("hiddenForMe") != QJsonValue(true))
			shown.append(entry);
	}
	mMessages = shown;
}

void Tovik7LiveChatService::markDisplayed(const QString &messageId) {
	bool valid = false;
	qint64 n = messageId.toLongLong(&valid);
	// Unreadable text becomes 0, which the test against mReadUpTo turns away, as that never falls
	// below 0.
	if (!valid) n = 0;
	if (!mVisible || !mActive || mHistoryBusy || mReadBusy || !permits("read") || n <= mReadUpTo) return;
	bool shown = false;
	for (const QJsonValue &entry : std::as_const(mMessages))
		shown = shown || number(entry.toObject().value("id")) == n;
	// Only a message currently held can be marked as read.
	if (!shown) return;
	mReadBusy = true;
	const int generation = mThreadGeneration;
	request("read", {}, {{"id", id()}, {"messageId", n}}, true,
	        [this, generation, n](int status, const QJsonObject &reply) {
		        if (generation != mThreadGeneration) return;
		        mReadBusy = false;
		        if (ok(status, reply) && reply.value("data").toObject().value("read") == QJsonValue(true)) {
			        mReadUpTo = qMax(mReadUpTo, n);
			        ++mCountsEpoch;
			        ++mListGeneration;
			        mInboxBusy = false;
			        const QString open = id();
			        // The open conversation counts as read only when the mark reaches its newest
			        // known message: with 122 known, a mark at 120 leaves it unread.
			        if (n >= qMax(number(mThread.value("last_message_id")), mNewestMessageId)) {
				        mThread.insert("unread", false);
				        mThread.insert("unreadCount", 0);
				        mUnreadCounts.remove(open);
			        }
			        for (qsizetype i = 0; i < mThreads.size(); ++i) {
				        QJsonObject entry = mThreads.at(i).toObject();
				        // A list entry whose last message is newer than the mark keeps its unread
				        // state.
				        if (text(entry.value("id")) != open || number(entry.value("last_message_id")) > n) continue;
				        entry.insert("unread", false);
				        entry.insert("unreadCount", 0);
				        mThreads[i] = entry;
			        }
			        alerts({}, {});
			        inbox(false);
		        } else if (status == 401 || status == 403 || status == 404) {
			        // Other failures raise no problem here; mReadUpTo is unchanged, so the same
			        // message can be marked again.
			        problem(status, {}, true);
			        return;
		        }
		        update();
	        });
}

bool Tovik7LiveChatService::typingAllowed() const {
	const QJsonObject settings = mThread.value("site").toObject().value("settings").toObject();
	// A setting of the conversation's site decides when present, and only a literal true allows;
	// otherwise the site's capability does, and a missing capability allows.
	if (settings.contains("typingIndicators")) return settings.value("typingIndicators") == QJsonValue(true);
	const QJsonValue typing = site().value("capabilities").toObject().value("typing");
	return typing.isUndefined() || typing.toBool();
}

bool Tovik7LiveChatService::receiptsAllowed() const {
	const QJsonObject settings = mThread.value("site").toObject().value("settings").toObject();
	// Same order as in typingAllowed(): "readReceipts": false refuses even where the capability
	// "readState" is true.
	if (settings.contains("readReceipts")) return settings.value("readReceipts") == QJsonValue(true);
	const QJsonValue receipts = site().value("capabilities").toObject().value("readState");
	return receipts.isUndefined() || receipts.toBool();
}
