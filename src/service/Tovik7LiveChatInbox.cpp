// Live chat: presence, site availability and notification choices; the conversation list, its
// filters, the sites and the alert scan that counts unread messages and announces new ones.
#include "service/Tovik7LiveChatService.h"

#include "service/Tovik7JsonNumber.h"

#include <QDateTime>
#include <QJsonValue>
#include <climits>

namespace {
// Counted in UTF-16 units after trimming; filters() cuts a longer search instead of refusing it.
constexpr qsizetype MaxSearch = 200;
// The conversations one page of the list asks for.
constexpr qsizetype ListPage = 50;
} // namespace

// Ids and cursors may arrive as a JSON string or number, and both become text here so that they
// can be compared. A whole number gives plain digits, 12 becoming "12"; any other number is
// printed with 17 significant digits, enough to keep a double exact. Null, booleans, arrays and
// objects give an empty string, which callers treat as missing.
QString Tovik7LiveChatService::textOf(const QJsonValue &value) {
	if (value.isString()) return value.toString();
	if (!value.isDouble()) return {};
	if (const auto number = Tovik7JsonNumber::whole(value)) return QString::number(*number);
	return QString::number(value.toDouble(), 'g', 17);
}

// Replaces the sites and the preferences together and rebuilds the push lookup that alerts()
// consults. The key is "siteId" as it came, and a later entry for the same site replaces an
// earlier one.
void Tovik7LiveChatService::takeSites(const QJsonArray &sites, const QJsonArray &preferences) {
	mSiteList = sites;
	mNotificationPreferences = preferences;
	mPushBySite.clear();
	for (const QJsonValue &preference : preferences) {
		const QJsonObject entry = preference.toObject();
		// Push counts as on unless the entry holds a real false: a missing, null or non-boolean
		// "push" maps to true, the same default alerts() uses for a site without an entry.
		mPushBySite.insert(entry.value("siteId"), !entry.value("push").isBool() || entry.value("push").toBool());
	}
	// Published here rather than at each update: the reply may hold any number of them.
	mState.insert("sites", mSiteList.toVariantList());
	mState.insert("preferences", mNotificationPreferences.toVariantList());
}

// Presence.

QString Tovik7LiveChatService::desiredPresence() const {
	return !mActive || mAway ? QStringLiteral("away") : QStringLiteral("available");
}

// Sends the wanted presence unless a presence request is still under way; the reply handler in
// sendPresence() calls back here if the wanted state has changed by then.
void Tovik7LiveChatService::heartbeat() {
	if (!permits("presence") || mPresenceBusy) return;
	if (qEnvironmentVariableIsSet("TOVIK7_LIVECHAT_VALIDATE_READ_ONLY")) return;
	const QString status = desiredPresence();
	// An "away" the service has confirmed is not repeated, while "available" is sent again on each
	// call.
	if (status == u"away" && mPresenceSent == u"away") return;
	sendPresence(status);
	update();
}

// Does not look at mPresenceBusy, so leave() can overtake a request. The serial decides which
// reply counts: if "available" went out as 4 and "away" as 5, reply 4 returns before it can clear
// the busy flag that now belongs to 5.
void Tovik7LiveChatService::sendPresence(const QString &status) {
	mPresenceBusy = true;
	mPresenceInFlight = status;
	const int serial = ++mPresenceSerial;
	request("presence", {}, {{"deviceId", mDeviceId}, {"status", status}}, true,
	        [this, status, serial](int code, const QJsonObject &reply) {
		        if (serial != mPresenceSerial) return; // overtaken by the final "away"
		        mPresenceBusy = false;
		        mPresenceInFlight.clear();
		        if (ok(code, reply)) {
			        // Recorded on confirmation, not on sending, so a failed "away" is not mistaken
			        // for a delivered one and the next heartbeat() sends it again.
			        mPresenceSent = status;
			        availability();
		        } else if (code == 401 || code == 403) {
			        problem(code, {}, false);
			        return;
		        }
		        // The wanted state may have changed while heartbeat() was held back by the busy
		        // flag. That flag has to be cleared above, or this call would return at once.
		        if (desiredPresence() != status) heartbeat();
		        update();
	        });
}

void Tovik7LiveChatService::leave() {
	if (mScopeKey.isEmpty() || !mRequestFunction || !mReady) return;
	// Set before either branch, because heartbeat() takes its status from desiredPresence(), which
	// answers "away" from here on even while mActive is true.
	mAway = true;
	// An "available" under way would leave the agent available once sign-out cuts it off: the
	// "away" goes out now, and its reply alone counts.
	if (mPresenceBusy && mPresenceInFlight == u"available" && permits("presence") &&
	    !qEnvironmentVariableIsSet("TOVIK7_LIVECHAT_VALIDATE_READ_ONLY"))
		sendPresence(QStringLiteral("away"));
	else
		heartbeat();
	stopTimers();
	update();
}

// Asks about the site that site() gives at the moment of the call. A change of conversation or
// filters can make the answer stale, so the reply is dropped if either generation has moved on.
void Tovik7LiveChatService::availability() {
	const QString siteId = text(site().value("id"));
	if (siteId.isEmpty() || !permits("availability")) return;
	const int threadGeneration = mThreadGeneration;
	const int listGeneration = mListGeneration;
	QUrlQuery query;
	query.addQueryItem("siteId", siteId);
	request("availability", query, {}, false,
	        [this, threadGeneration, listGeneration](int status, const QJsonObject &reply) {
		        if (threadGeneration != mThreadGeneration || listGeneration != mListGeneration) return;
		        if (ok(status, reply)) {
			        mSiteAvailability = reply.value("data").toObject();
		        } else if (status == 401 || status == 403 || status == 404) {
			        // A refusal empties the earlier answer; other failures, such as a 500, leave
			        // the last known availability in place.
			        mSiteAvailability = {};
			        problem(status, {}, !id().isEmpty());
		        }
		        update();
	        });
}

void Tovik7LiveChatService::preferences(const QString &siteId, bool push, bool email) {
	bool known = false;
	for (const QJsonValue &entry : std::as_const(mSiteList))
		known = known || text(entry.toObject().value("id")) == siteId;
	// An id that is not in the current site list is dropped without a request.
	if (!known || !permits("preferences")) return;
	request("preferences", {}, {{"siteId", siteId}, {"push", push}, {"email", email}}, true,
	        [this](int status, const QJsonObject &reply) {
		        // The sites are read again instead of patching the local lookup, so it follows
		        // what the service returns.
		        if (ok(status, reply))
			        sites();
		        else
			        problem(status, {}, false);
	        });
}

// Muting acts on the open conversation and is written out at once. It silences the announcement in
// alerts() but not the unread count.
void Tovik7LiveChatService::setMuted(bool muted) {
	if (!validId(id()) || mScopeKey.isEmpty()) return;
	if (muted)
		mMutedConversations.insert(id());
	else
		mMutedConversations.remove(id());
	writeMuted();
	update();
}

// The conversation list.

void Tovik7LiveChatService::inbox(bool more) {
	if (!permits("list") || mInboxBusy) return;
	if (more && (mListBefore.isEmpty() || mListBeforeId.isEmpty())) return;
	mInboxBusy = true;
	const int generation = mListGeneration;
	QUrlQuery query;
	query.addQueryItem("limit", QString::number(ListPage));
	if (!mSiteFilter.isEmpty()) query.addQueryItem("siteId", mSiteFilter);
	if (!mSearch.isEmpty()) query.addQueryItem("search", mSearch);
	if (!mStatusFilter.isEmpty()) query.addQueryItem("status", mStatusFilter);
	if (mMineOnly) query.addQueryItem("assignedToMe", "true");
	if (mUnreadOnly) query.addQueryItem("unread", "true");
	if (more) {
		query.addQueryItem("before", mListBefore);
		query.addQueryItem("beforeId", mListBeforeId);
	}
	request("list", query, {}, false, [this, generation, more](int status, const QJsonObject &reply) {
		// The busy flag is left alone for a stale reply: filters() has already cleared it, and it
		// may now belong to the request for the new filters.
		if (generation != mListGeneration) return;
		mInboxBusy = false;
		if (!ok(status, reply)) {
			problem(status, {}, false);
			return;
		}
		mBackoffMs = 0;
		const QJsonObject data = reply.value("data").toObject();
		// A first page starts from an empty list, so a refresh drops the rows that earlier "more"
		// calls had added.
		QJsonArray result = more ? mThreads : QJsonArray();
		QSet<QString> listed;
		for (const QJsonValue &entry : std::as_const(result))
			listed.insert(text(entry.toObject().value("id")));
		for (const QJsonValue &entry : Tovik7BoundedStore<>::page(data.value("conversations").toArray(), ListPage)) {
			const QString conversation = text(entry.toObject().value("id"));
			// Conversations can move between pages while new messages arrive, so an id already
			// listed keeps its first place and is not added twice. With 50 rows loaded and 2 of
			// the next 50 already among them, the list grows to 98.
			if (!validId(conversation) || mGoneConversations.contains(conversation) || listed.contains(conversation))
				continue;
			listed.insert(conversation);
			result.append(entry);
		}
		mThreads = result;
		// Without a further page both parts become empty, and inbox(true) then stops at its cursor
		// check.
		mListBefore = textOf(data.value("next"));
		mListBeforeId = textOf(data.value("nextId"));
		update();
	});
	update();
}

void Tovik7LiveChatService::moreThreads() {
	inbox(true);
}

void Tovik7LiveChatService::filters(QString search, const QString &site, const QString &status, bool mine,
                                    bool unread) {
	// Trimmed and cut before the comparison below, so a trailing blank does not count as a new
	// search and does not close the open conversation.
	search = search.trimmed();
	if (search.size() > MaxSearch) search.truncate(MaxSearch);
	// An empty site or status means no filter. Any other unaccepted value makes the whole call a
	// no-op, leaving the current filters as they are.
	if (!site.isEmpty() && !validId(site)) return;
	if (status != u"" && status != u"open" && status != u"resolved") return;
	if (search == mSearch && site == mSiteFilter && status == mStatusFilter && mine == mMineOnly &&
	    unread == mUnreadOnly)
		return;
	closeConversation();
	// Raised before the new request, so that replies to the old filters are ignored; the busy flag
	// is cleared with it, or inbox() would refuse to start while an old request is still out.
	++mListGeneration;
	mInboxBusy = false;
	mThreads = {};
	mListBefore.clear();
	mListBeforeId.clear();
	mSearch = search;
	mSiteFilter = site;
	mStatusFilter = status;
	mMineOnly = mine;
	mUnreadOnly = unread;
	if (mReady) inbox(false);
	availability();
	update();
}

void Tovik7LiveChatService::sites() {
	request("sites", {}, {}, false, [this](int status, const QJsonObject &reply) {
		if (!ok(status, reply)) {
			problem(status, {}, false);
			return;
		}
		// now() counts milliseconds and this field whole seconds: 90500 is kept as 90.
		mSitesLoadedAt = now() / 1000;
		const QJsonObject data = reply.value("data").toObject();
		takeSites(data.value("sites").toArray(), data.value("preferences").toArray());
		QSet<QString> known;
		for (const QJsonValue &entry : std::as_const(mSiteList))
			known.insert(text(entry.toObject().value("id")));
		const QString openSite = text(mThread.value("site_id"));
		// An open conversation that carries no site id is left open, since nothing shows that its
		// site is gone.
		if (!id().isEmpty() && !openSite.isEmpty() && !known.contains(openSite)) clearThread(true);
		QJsonArray kept;
		for (const QJsonValue &entry : std::as_const(mThreads))
			if (known.contains(text(entry.toObject().value("site_id")))) kept.append(entry);
		mThreads = kept;
		// A filter on a vanished site would match nothing, so it is lifted through filters(),
		// which also restarts the list; the other filters are passed on unchanged.
		if (!mSiteFilter.isEmpty() && !known.contains(mSiteFilter))
			filters(mSearch, {}, mStatusFilter, mMineOnly, mUnreadOnly);
		availability();
		update();
	});
}

// The alert scan: every unread conversation, page after page, for the counts and the news.

void Tovik7LiveChatService::alerts(const QString &before, const QString &beforeId) {
	if (!permits("list")) return;
	// An empty cursor starts a new scan and is refused while one is running. The call for a
	// following page has a cursor and passes, although mAlertsBusy is still set.
	if (before.isEmpty()) {
		if (mAlertsBusy) return;
		mScanCounts.clear();
		mScanPages.clear();
		mScanEpoch = mCountsEpoch;
	}
	const QString key = before + '/' + beforeId;
	// Ends a scan whose cursor leads back to a page already visited, or that has used up its
	// pages. Such a scan is incomplete, so the published counts stay as they were.
	if (mScanPages.contains(key) || mScanPages.size() >= MaxScanPages) {
		mAlertsBusy = false;
		return;
	}
	mScanPages.insert(key);
	mAlertsBusy = true;
	QUrlQuery query;
	query.addQueryItem("unread", "true");
	query.addQueryItem("limit", QString::number(ScanPage));
	if (!before.isEmpty()) {
		query.addQueryItem("before", before);
		query.addQueryItem("beforeId", beforeId);
	}
	request("list", query, {}, false, [this](int status, const QJsonObject &reply) {
		if (!ok(status, reply)) {
			mAlertsBusy = false;
			problem(status, {}, false);
			return;
		}
		const QJsonObject data = reply.value("data").toObject();
		if (!data.value("conversations").isArray()) {
			mAlertsBusy = false;
			return;
		}
		for (const QJsonValue &entry : Tovik7BoundedStore<>::page(data.value("conversations").toArray(), ScanPage)) {
			const QJsonObject conversation = entry.toObject();
			const QString conversationId = text(conversation.value("id"));
			const QString last = textOf(conversation.value("last_message_id"));
			if (!validId(conversationId) || mGoneConversations.contains(conversationId) || last.isEmpty()) continue;
			// "unreadCount" is preferred. Without it "unread" may be a boolean or a number: true
			// counts as 1, 7 as 7, and a string as 0.
			const QJsonValue unread =
			    conversation.contains("unreadCount") ? conversation.value("unreadCount") : conversation.value("unread");
			int count = 0;
			if (unread.isBool()) {
				count = unread.toBool() ? 1 : 0;
			} else if (unread.isDouble()) {
				count = int(Tovik7JsonNumber::whole(unread, INT_MIN, INT_MAX).value_or(0));
			}
			mScanCounts.insert(conversationId, count);
			const bool push = mPushBySite.value(conversation.value("site_id"), true);
			// Until one scan has reached its end nothing is announced; that scan just fills
			// mLastSeenMessage, so old unread messages raise no notice. Afterwards a new last
			// message is announced once: with 41 recorded, 41 again is silent and 42 is news.
			bool due = mAlertsPrimed && conversation.value("unread") == QJsonValue(true) && push &&
			           mLastSeenMessage.value(conversationId) != last;
			if (mVisible && mActive && conversationId == id()) due = false;
			if (mMutedConversations.contains(conversationId)) due = false;
			if (due) {
				const QString name = text(conversation.value("name"));
				emit notification(conversationId,
				                  (name.isEmpty() ? QStringLiteral("Website visitor") : name) + " · " +
				                      text(conversation.value("site_name")),
				                  "livechat-" + last);
			}
			// Recorded even when nothing was announced, so a message held back by muting, or
			// already on screen, does not become news later.
			mLastSeenMessage.insert(conversationId, last);
		}
		const QString next = textOf(data.value("next"));
		const QString nextId = textOf(data.value("nextId"));
		if (!next.isEmpty() && !nextId.isEmpty()) {
			alerts(next, nextId);
			return;
		}
		mAlertsBusy = false;
		// Half a cursor does not prove that the end was reached, so neither the counts nor
		// mAlertsPrimed change.
		if (next.isEmpty() != nextId.isEmpty()) return;
		mAlertsPrimed = true;
		// If the epoch moved while the pages were being read, the collected counts may be out of
		// date and the present ones are kept.
		if (mScanEpoch == mCountsEpoch) mUnreadCounts = mScanCounts;
		update();
	});
}
