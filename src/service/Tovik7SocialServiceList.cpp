// The social inbox's left column: connected accounts, the paged thread list with its filters, the
// unread scan and the rows' previews.
#include "Tovik7SocialService.h"
#include "service/Tovik7BoundedStore.h"
#include "service/Tovik7JsonNumber.h"

#include <QJsonArray>
#include <QMap>
#include <climits>
#include <utility>

namespace {
// The service's acknowledgement of a visibility check: for this user, on this channel, done.
bool acknowledged(const QJsonObject &data) {
	return data.value("scope") == QJsonValue("user") && data.value("channel") == QJsonValue("social") &&
	       data.value("state") == QJsonValue("succeeded");
}

// An unread count of a thread row: a bool counts one or nothing, a whole number in int range itself.
int unreadOf(const QJsonObject &item) {
	// unreadCount wins over unread wherever the key is present: 7 beside unread true gives 7,
	// while a null unreadCount gives 0 and unread is not consulted.
	const QJsonValue value = item.contains("unreadCount") ? item.value("unreadCount") : item.value("unread");
	if (value.isBool()) return value.toBool() ? 1 : 0;
	bool number = false;
	// Going through QVariant also accepts a number written as text, such as "7".
	const double count = value.toVariant().toDouble(&number);
	if (!number || value.isNull() || value.isUndefined()) return 0;
	return int(Tovik7JsonNumber::whole(count, 0, INT_MAX).value_or(0));
}
} // namespace

// Returns a set, so callers can compare id lists without regard to order or duplicates: ["a", "b",
// "a"] equals ["b", "a"].
QSet<QString> Tovik7SocialService::strings(const QJsonArray &values) {
	QSet<QString> texts;
	for (const QJsonValue &value : values)
		texts.insert(text(value));
	return texts;
}

// Fresh entries are inserted last and so replace old ones with the same id; entries without an id
// are dropped. The map sorts by the id's text, so the result is in that order and not in page
// order.
QJsonArray Tovik7SocialService::merge(const QJsonArray &old, const QJsonArray &fresh) {
	QMap<QString, QJsonValue> byId;
	for (const QJsonArray &list : {old, fresh})
		for (const QJsonValue &value : list) {
			const QString key = text(value.toObject().value("id"));
			if (!key.isEmpty()) byId.insert(key, value);
		}
	QJsonArray merged;
	for (const QJsonValue &value : std::as_const(byId))
		merged.append(value);
	return merged;
}

// Besides filling the account list, this checks that the account being filtered by still exists.
void Tovik7SocialService::loadAccounts() {
	request("accounts", {}, {}, false, [this](int status, const QJsonObject &reply) {
		if (!ok(status, reply)) {
			problem(status);
			return;
		}
		const QVariantList accounts = reply.value("data").toObject().value("items").toArray().toVariantList();
		mState["accounts"] = accounts;
		// No account filter is always valid. Otherwise the account must be in the list and, if a
		// platform filter is set, belong to that platform.
		bool valid = mAccount.isEmpty();
		for (const QVariant &account : accounts) {
			const QVariantMap map = account.toMap();
			if (!valid && map.value("id").toString() == mAccount)
				valid = mPlatform.isEmpty() || map.value("platform").toString() == mPlatform;
		}
		// Drops only the account from the filter; search and platform stay. filters() then closes
		// the open thread and reloads the list.
		if (!valid) filters(mSearch, mPlatform, QString());
		update();
	});
}

void Tovik7SocialService::moreThreads() {
	// inbox(true) sends the cursor without looking at it, so the end of the list has to be caught
	// here.
	if (!mThreadsCursor.isEmpty()) inbox(true);
}

// A load takes two requests, the page and then the check for hidden threads. mInboxBusy covers
// both, and nothing of the page is shown before the check has passed.
void Tovik7SocialService::inbox(bool more) {
	if (mAccountScope.isEmpty()) return;
	// While a load runs, a request for the next page is simply dropped; only a reload of the first
	// page is remembered.
	if (mInboxBusy) {
		// The load running may have read the list before what asks again (a message came, a
		// conversation was deleted, the user's Refresh): the first page is read once more after it.
		if (!more) mInboxRerun = true;
		return;
	}
	// The first page about to be read also satisfies any reload that was waiting.
	if (!more) mInboxRerun = false;
	mInboxBusy = true;
	update();
	const int generation = ++mListGeneration;
	QUrlQuery query{{"kind", "dms"}, {"limit", QString::number(ThreadPage)}};
	if (!mSearch.isEmpty()) query.addQueryItem("search", mSearch);
	if (!mPlatform.isEmpty()) query.addQueryItem("platform", mPlatform);
	if (!mAccount.isEmpty()) query.addQueryItem("accountId", mAccount);
	if (more) query.addQueryItem("before", mThreadsCursor);
	request("inbox", query, {}, false, [this, generation, more](int status, const QJsonObject &reply) {
		// The busy flag is not cleared here: filters() and the deletions clear it themselves when
		// they move the generation, and a newer load may have set it again.
		if (generation != mListGeneration) return;
		if (!ok(status, reply)) {
			// Cleared before rerunInbox(), or inbox() would only note the reload once more.
			mInboxBusy = false;
			problem(status);
			rerunInbox();
			return;
		}
		const QJsonObject page = reply.value("data").toObject();
		const QJsonArray items = Tovik7BoundedStore<>::page(page.value("items").toArray(), ThreadPage);
		QJsonArray ids;
		for (const QJsonValue &item : items)
			ids.append(item.toObject().value("id"));
		// An empty first page empties the list, while an empty later page keeps what is loaded. In
		// both cases paging ends.
		if (ids.isEmpty()) {
			mInboxBusy = false;
			if (!more) mThreads = {};
			mThreadsCursor.clear();
			update();
			rerunInbox();
			return;
		}
		const QJsonObject body{{"conversationIds", ids}, {"hide", false}};
		request("inbox-conversation-visibility", {}, body, true,
		        [this, generation, more, page, items, ids](int status, const QJsonObject &reply) {
			        if (generation != mListGeneration) return;
			        mInboxBusy = false;
			        // Whatever this load's outcome, a reload asked for meanwhile follows it.
			        const auto rerun = qScopeGuard([this] { rerunInbox(); });
			        if (!ok(status, reply)) {
				        problem(status);
				        return;
			        }
			        const QJsonObject data = reply.value("data").toObject();
			        const QSet<QString> asked = strings(ids);
			        // The answer must cover exactly the ids asked about; with a partial one, a
			        // hidden thread could pass as visible.
			        if (!acknowledged(data) || strings(data.value("conversationIds").toArray()) != asked) {
				        problem(status);
				        return;
			        }
			        const QSet<QString> hidden = strings(data.value("hiddenConversationIds").toArray());
			        const QSet<QString> cleared = strings(data.value("clearedConversationIds").toArray());
			        // Every hidden thread must also be cleared, and every cleared one must have
			        // been asked about. The request itself succeeded here, so problem() gets 0 and
			        // not the status.
			        if (!cleared.contains(hidden) || !asked.contains(cleared)) {
				        problem(0);
				        return;
			        }
			        QJsonArray remaining;
			        for (const QJsonValue &item : items) {
				        const QJsonObject thread = item.toObject();
				        if (hidden.contains(text(thread.value("id"))) || thread.value("deleted") == QJsonValue(true))
					        continue;
				        remaining.append(item);
			        }
			        // Hidden threads are filtered again after the merge. If A was loaded earlier
			        // and this page reports it hidden, remaining lacks it, but merge() brings back
			        // the old entry, which only the second pass removes.
			        const QJsonArray list = more ? merge(mThreads, remaining) : remaining;
			        QJsonArray kept;
			        for (const QJsonValue &thread : list)
				        if (!hidden.contains(text(thread.toObject().value("id")))) kept.append(thread);
			        mThreads = kept;
			        mThreadsCursor = text(page.value("next"));
			        update();
		        });
	});
}

// The flag is cleared before the reload, so any number of requests made during one load lead to a
// single reload.
void Tovik7SocialService::rerunInbox() {
	if (std::exchange(mInboxRerun, false)) inbox(false);
}

// A changed filter also closes the open thread: replies for it become stale, and its messages,
// sends and busy flags are reset. mComposers is not touched, so drafts remain.
void Tovik7SocialService::filters(QString search, const QString &platform, const QString &account) {
	// Trimmed and cut before comparing, so "ab " after "ab" is no change and causes no reload.
	search = cut(search.trimmed(), SearchLength);
	if (search == mSearch && platform == mPlatform && account == mAccount) return;
	++mThreadGeneration;
	++mForwardGeneration;
	mReadPending = false;
	mThread = {};
	mMessages = {};
	mSends = {};
	mForwardTargets = {};
	mOlderCursor.clear();
	mForwardCursor.clear();
	// Replies made stale above return without clearing these flags, so they have to be cleared
	// here.
	mHistoryBusy = mHistoryReady = mSending = mActionBusy = false;
	for (const char *key : {"error", "providerWarning", "sendNotice", "preview"})
		mState.remove(QLatin1String(key));
	for (const char *key : {"muted", "muteAvailable", "attachmentBusy", "forwardBusy", "forwardMore"})
		mState[QLatin1String(key)] = false;
	mState["media"] = QVariantMap();
	mState["forwardTargets"] = QVariantList();
	mState["uploadProgress"] = 0.0;
	mThumbnailRequests.clear();
	mSearch = search;
	mPlatform = platform;
	mAccount = account;
	// Without the new generation and the cleared flag, inbox() below would only queue behind a
	// load made with the old filter.
	++mListGeneration;
	mInboxBusy = false;
	mThreads = {};
	mThreadsCursor.clear();
	inbox(false);
	update();
}

// Reads page after page by calling itself with the next cursor. Counts gather in mUnreadScan and
// replace mUnreadCounts only after the last page, so a partial scan is not published.
void Tovik7SocialService::unreadSnapshot(const QString &before) {
	if (mAccountScope.isEmpty()) return;
	// An empty cursor means a new scan, and only one runs at a time. The generation noted here
	// tells at the end whether the counts are still current.
	if (before.isEmpty()) {
		if (mUnreadScanning) return;
		mUnreadScanning = true;
		mUnreadScan.clear();
		mUnreadScanCursors.clear();
		mUnreadScanGeneration = mUnreadGeneration;
	}
	// A cursor seen before would make the scan go round in circles, and the page limit bounds a
	// long list. Either way the scan ends and the former counts stay.
	if (mUnreadScanCursors.contains(before) || mUnreadScanCursors.size() >= MaxUnreadPages) {
		mUnreadScanning = false;
		return;
	}
	mUnreadScanCursors.insert(before);
	QUrlQuery query{{"kind", "dms"}, {"limit", QString::number(UnreadPage)}};
	if (!before.isEmpty()) query.addQueryItem("before", before);
	request("inbox", query, {}, false, [this](int status, const QJsonObject &reply) {
		const QJsonObject page = reply.value("data").toObject();
		if (!ok(status, reply) || !page.value("items").isArray()) {
			mUnreadScanning = false;
			return;
		}
		const QJsonArray items = Tovik7BoundedStore<>::page(page.value("items").toArray(), UnreadPage);
		// Counts the page once the service said which of its threads are hidden.
		auto count = [this, items, page](const QSet<QString> &hidden) {
			for (const QJsonValue &value : items) {
				const QJsonObject item = value.toObject();
				const QJsonValue threadId = item.value("id");
				if (!threadId.isString() || threadId.toString().isEmpty() || hidden.contains(threadId.toString()) ||
				    item.value("deleted") == QJsonValue(true))
					continue;
				// Keyed by thread, so one that turns up on two pages is counted once, with the
				// later value.
				mUnreadScan.insert(threadId.toString(), unreadOf(item));
			}
			const QString next = text(page.value("next"));
			if (!next.isEmpty()) {
				unreadSnapshot(next);
				return;
			}
			mUnreadScanning = false;
			// Something was marked read or deleted during the scan, so its counts are out of date
			// and are dropped.
			if (mUnreadScanGeneration != mUnreadGeneration) return;
			mUnreadCounts = mUnreadScan;
			update();
		};
		QJsonArray ids;
		for (const QJsonValue &value : items) {
			// Uses the same id test as count(), so every thread that can be counted has been asked
			// about.
			const QJsonValue threadId = value.toObject().value("id");
			if (threadId.isString() && !threadId.toString().isEmpty()) ids.append(threadId);
		}
		if (ids.isEmpty()) {
			count({});
			return;
		}
		request("inbox-conversation-visibility", {}, {{"conversationIds", ids}, {"hide", false}}, true,
		        [this, ids, count](int status, const QJsonObject &reply) {
			        const QJsonObject data = reply.value("data").toObject();
			        const QSet<QString> asked = strings(ids);
			        const QSet<QString> hidden = strings(data.value("hiddenConversationIds").toArray());
			        // Only the hidden ids matter for counting, so the cleared ones are not
			        // examined here.
			        if (!ok(status, reply) || !acknowledged(data) ||
			            strings(data.value("conversationIds").toArray()) != asked || !asked.contains(hidden)) {
				        mUnreadScanning = false;
				        return;
			        }
			        count(hidden);
		        });
	});
}

// Asks for a row's newest messages, then for those that are hidden; previewChecked() makes the
// text. Calls beyond the limits are dropped, not queued.
void Tovik7SocialService::loadPreview(const QString &threadId) {
	if (mActionBusy) return;
	if (mPreviewsLoading.contains(threadId) || mPreviewsLoading.size() >= PreviewsInFlight) return;
	const qint64 now = mNow();
	// Measured from the start of the last request. With now at 5000 and the last one at 4000, the
	// row waits unless PreviewIntervalMs is 1000 or less.
	if (now - mPreviewRequestedAt.value(threadId, 0) < PreviewIntervalMs) return;
	const bool listed = std::any_of(mThreads.begin(), mThreads.end(), [&threadId](const QJsonValue &thread) {
		return thread.toObject().value("id") == QJsonValue(threadId);
	});
	if (!listed) return;
	mPreviewsLoading.insert(threadId);
	mPreviewRequestedAt.insert(threadId, now);
	const int epoch = mHiddenEpoch;
	request("inbox-messages", QUrlQuery{{"id", threadId}, {"limit", QString::number(PreviewPage)}}, {}, false,
	        [this, threadId, epoch](int status, const QJsonObject &reply) {
		        // Messages were hidden meanwhile, so the result is dropped. Removing the request
		        // time lets the row ask again without waiting out the interval.
		        if (epoch != mHiddenEpoch) {
			        mPreviewsLoading.remove(threadId);
			        mPreviewRequestedAt.remove(threadId);
			        return;
		        }
		        if (!ok(status, reply)) {
			        mPreviewsLoading.remove(threadId);
			        // After a failure the old preview goes too, and the request time stays, so the
			        // next attempt waits for the interval.
			        mPreviews.remove(threadId);
			        update();
			        return;
		        }
		        const QJsonArray items =
		            Tovik7BoundedStore<>::page(reply.value("data").toObject().value("items").toArray(), PreviewPage);
		        QJsonArray ids;
		        for (const QJsonValue &item : items)
			        ids.append(item.toObject().value("id"));
		        if (ids.isEmpty()) {
			        mPreviewsLoading.remove(threadId);
			        mPreviews.insert(threadId, QStringLiteral("No saved messages"));
			        update();
			        return;
		        }
		        request("inbox-message-visibility", {}, {{"id", threadId}, {"messageIds", ids}, {"hide", false}}, true,
		                [this, threadId, epoch, items, ids](int status, const QJsonObject &reply) {
			                previewChecked(threadId, epoch, status, reply, items, ids);
		                });
	        });
}

void Tovik7SocialService::previewChecked(const QString &threadId, int epoch, int status, const QJsonObject &reply,
                                         const QJsonArray &items, const QJsonArray &ids) {
	// Done first on every path, because an id left in the set would block this row and use up one
	// of the places in flight.
	mPreviewsLoading.remove(threadId);
	if (epoch != mHiddenEpoch) {
		mPreviewRequestedAt.remove(threadId);
		return;
	}
	mPreviews.remove(threadId);
	const QJsonObject data = reply.value("data").toObject();
	QSet<QString> hidden = strings(data.value("hiddenIds").toArray());
	if (!ok(status, reply) || !acknowledged(data) || !strings(ids).contains(hidden)) {
		update();
		return;
	}
	// Deleted messages join the hidden ones before suppress(), so they are remembered in the
	// settings as well.
	for (const QJsonValue &item : items)
		if (item.toObject().value("deleted") == QJsonValue(true)) hidden.insert(text(item.toObject().value("id")));
	suppress(threadId, hidden);
	// Adds what was hidden earlier, which this reply need not mention.
	hidden.unite(suppressed(threadId));
	QJsonObject newest;
	bool found = false;
	for (const QJsonValue &value : items) {
		const QJsonObject item = value.toObject();
		if (hidden.contains(text(item.value("id")))) continue;
		const QString created = item.value("createdAt").toString();
		const QString best = newest.value("createdAt").toString();
		// The later createdAt wins, compared as text. On a tie the larger numeric id wins, 42 over
		// 41; ids that are not numbers count as 0, so the first one seen stays.
		const bool later = !found || created > best ||
		                   (item.value("createdAt") == newest.value("createdAt") &&
		                    item.value("id").toInteger(0) > newest.value("id").toInteger(0));
		if (later) newest = item;
		found = true;
	}
	QString preview;
	if (!found)
		preview = QStringLiteral("No visible messages");
	else if (newest.value("unavailable") == QJsonValue(true))
		preview = QStringLiteral("Content unavailable");
	else {
		// Line breaks and runs of spaces become single spaces to fit one row. A message without
		// text is taken to be an attachment.
		const QString body = newest.value("text").toString().simplified();
		preview = body.isEmpty() ? QStringLiteral("Attachment") : body;
	}
	mPreviews.insert(threadId, preview);
	update();
}
