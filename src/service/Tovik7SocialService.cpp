/*
 * Binds the inbox to one account scope at a time, drives its timers, derives the page's state map
 * and passes requests to the service's closure. The members are the source and update() copies
 * them into the map, while a few keys such as "error", "accounts" and "attachmentBusy" are written
 * straight into it. setContext() ends the old scope in full before it starts the new one, and
 * setVisible() decides whether the list and account timers run. A failed request reaches
 * problem(), which may also close the open thread. Changes to members show only after update(),
 * which holdUpdates() can put off.
 */
#include "Tovik7SocialService.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QNetworkReply>
#include <QPointer>
#include <QUuid>
#include <algorithm>
#include <climits>
#include <utility>

namespace {
const QString Tiktok = QStringLiteral("tiktok");
const char *const ReadOnlyVariable = "TOVIK7_SOCIAL_VALIDATE_READ_ONLY";

// Unicode code points, a pair of surrogates counting once.
qsizetype codePoints(const QString &text) {
	// Counts what a reader sees as characters closer than size() does: "a" followed by one emoji
	// is 3 UTF-16 units but gives 2. A surrogate without its partner still counts as one.
	qsizetype count = 0;
	for (qsizetype i = 0; i < text.size(); ++i) {
		if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
		++count;
	}
	return count;
}
} // namespace

Tovik7SocialService::Tovik7SocialService(QObject *parent)
    : QObject(parent), mConversationBatch(this),
      mApplicationActive([] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }),
      mNow([] { return QDateTime::currentMSecsSinceEpoch(); }) {
	mRefreshTimer.setInterval(RefreshMs);
	mAccountsTimer.setInterval(AccountsMs);
	mUnreadTimer.setInterval(UnreadMs);
	// A tick while the page is hidden or the application inactive does nothing, but the timer
	// keeps running, so refreshing resumes with the next tick.
	connect(&mRefreshTimer, &QTimer::timeout, this, [this] {
		if (!mVisible || !mApplicationActive()) return;
		inbox(false);
		if (!id().isEmpty()) {
			history(false);
			receipts({});
		}
	});
	connect(&mAccountsTimer, &QTimer::timeout, this, [this] {
		if (mVisible && mApplicationActive()) loadAccounts();
	});
	// Unlike the two timers above, this one asks neither for visibility nor for activity: the
	// unread count stays current while the page is closed.
	connect(&mUnreadTimer, &QTimer::timeout, this, [this] { unreadSnapshot({}); });
	if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
		connect(application, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
			if (state == Qt::ApplicationActive) unreadSnapshot({});
		});
	update();
}

Tovik7SocialService::~Tovik7SocialService() {
	// Transfers still running end with the network object, after the members they report to.
	for (QNetworkReply *reply : mNetwork.findChildren<QNetworkReply *>())
		disconnect(reply, nullptr, this, nullptr);
	// What the inbox saved leaves with it, a file a composer held included.
	mComposers.clear();
	tidyCache();
}

void Tovik7SocialService::setContext(const QString &scope, const QString &storageDir, RequestFunction requestFunction) {
	if (scope == mAccountScope) {
		// The generations stay as they are here, so replies to requests already under way are
		// still accepted.
		mRequestFunction = std::move(requestFunction);
		return;
	}
	mConversationBatch.reset();
	// The counters move before the transfers are aborted below: abort() can run finished handlers
	// within the call, and these must already find the new values.
	++mRequestGeneration;
	++mListGeneration;
	++mThreadGeneration;
	++mHiddenEpoch;
	++mUnreadGeneration;
	mUnreadCounts.clear();
	mUnreadScan.clear();
	mUnreadScanCursors.clear();
	mUnreadScanning = false;
	mReadPending = false;
	mUnreadTimer.stop();
	mRequestFunction = std::move(requestFunction);
	mAccountScope = scope;
	mStorageDir = storageDir;
	for (QNetworkReply *reply : mNetwork.findChildren<QNetworkReply *>())
		if (reply->isRunning()) reply->abort();
	// The composers go first: a file one held is of the scope that ends, and goes with its cache.
	mComposers.clear();
	tidyCache();
	mRefreshTimer.stop();
	mAccountsTimer.stop();
	// Also drops the keys update() does not rewrite, such as "error" and "accounts", which would
	// otherwise carry over to the next scope.
	mState.clear();
	mThreads = {};
	mMessages = {};
	mSends = {};
	mThread = {};
	mForwardTargets = {};
	mForwardCursor.clear();
	++mForwardGeneration;
	mPreviews.clear();
	mPreviewRequestedAt.clear();
	mPreviewsLoading.clear();
	mHiddenMessages.clear();
	mSearch.clear();
	mPlatform.clear();
	mAccount.clear();
	mThreadsCursor.clear();
	mOlderCursor.clear();
	mInboxBusy = mInboxRerun = mHistoryBusy = mHistoryReady = mSending = mActionBusy = false;
	mHistoryRerun = -1;
	update();
	if (scope.isEmpty()) return;
	mUnreadTimer.start();
	// Runs once control is back in the event loop. If the scope changes again before that, the
	// captured generation no longer matches and the snapshot is left to the newer call.
	QTimer::singleShot(0, this, [this, generation = mRequestGeneration] {
		if (generation == mRequestGeneration) unreadSnapshot({});
	});
	if (mVisible) {
		loadAccounts();
		inbox(false);
		mRefreshTimer.start();
		mAccountsTimer.start();
	}
}

void Tovik7SocialService::setVisible(bool visible) {
	if (visible == mVisible) return;
	mVisible = visible;
	// Without a scope only mVisible is recorded; setContext() reads it later and starts the loads
	// and timers itself.
	if (mVisible && !mAccountScope.isEmpty()) {
		const auto once = holdUpdates();
		loadAccounts();
		refresh();
		mRefreshTimer.start();
		mAccountsTimer.start();
	} else {
		mRefreshTimer.stop();
		mAccountsTimer.stop();
	}
}

void Tovik7SocialService::refresh() {
	const auto once = holdUpdates();
	clearError();
	inbox(false);
	if (!id().isEmpty()) {
		history(false);
		receipts({});
	}
}

void Tovik7SocialService::clearError() {
	mState["error"] = QString();
	update();
}

void Tovik7SocialService::clearPrivateThread() {
	// Taken first because id() reads mThread, which is emptied below.
	const QString open = id();
	mComposers.remove(open);
	mPreviews.remove(open);
	mMessages = {};
	mSends = {};
	mThread = {};
	mHistoryReady = false;
	mOlderCursor.clear();
	// Their replies die with the thread's generation: left set, these would block the next thread.
	mActionBusy = mSending = mHistoryBusy = false;
	mState["attachmentBusy"] = false;
	mState.remove("preview");
	// Comes after the composer is removed, since files a composer still holds are kept. Nothing
	// here calls update(), so the caller has to.
	tidyCache();
	++mThreadGeneration;
}

QString Tovik7SocialService::id() const {
	return text(mThread.value("id"));
}

QString Tovik7SocialService::title(const QJsonObject &thread) {
	for (const char *field : {"name", "participantHandle"}) {
		const QString value = text(thread.value(QLatin1String(field)));
		// A name of blanks only is passed over for the handle, but a name that is used keeps its
		// own surrounding blanks.
		if (!value.trimmed().isEmpty()) return value;
	}
	return QStringLiteral("Social conversation");
}

QString Tovik7SocialService::text(const QJsonValue &value) {
	return value.toVariant().toString();
}

QString Tovik7SocialService::cut(const QString &value, int length) {
	if (value.size() <= length) return value;
	// With length 3, "ab" plus an emoji has 4 units; unit 2 is the high half and unit 3 the low
	// one, so end drops to 2 and "ab" is returned. The size check above ensures that at(end)
	// exists.
	qsizetype end = length;
	if (end > 0 && value.at(end - 1).isHighSurrogate() && value.at(end).isLowSurrogate()) --end;
	return value.left(end);
}

bool Tovik7SocialService::readOnly() const {
	// Being set is enough, even to an empty value, and the variable is read anew at each call.
	return qEnvironmentVariableIsSet(ReadOnlyVariable);
}

void Tovik7SocialService::update() {
	if (mUpdatesHeld > 0) {
		mUpdateHeld = true;
		return;
	}
	// Summed in 64 bits and capped, so that many large counts cannot overflow the int the page
	// gets.
	qint64 sum = 0;
	for (int count : std::as_const(mUnreadCounts))
		sum += count;
	mState["unreadCount"] = int(std::min<qint64>(sum, INT_MAX));
	mState["readOnlyValidation"] = readOnly();

	const QString open = id();
	if (!open.isEmpty()) {
		// Hidden and deleted messages are taken out of mMessages itself, not just out of the map,
		// so later steps do not find them there either.
		const QSet<QString> hidden = suppressed(open);
		QJsonArray kept;
		for (const QJsonValue &value : std::as_const(mMessages)) {
			const QJsonObject message = value.toObject();
			if (hidden.contains(text(message.value("id"))) || message.value("deleted") == QJsonValue(true)) continue;
			kept.append(value);
		}
		mMessages = kept;
	}

	QVariantList rows = mThreads.toVariantList();
	// Newest first, by comparing the times as text; a row without a time goes last and equal ones
	// keep their order. Only the copy is sorted, mThreads stays as it is.
	std::stable_sort(rows.begin(), rows.end(), [](const QVariant &a, const QVariant &b) {
		return a.toMap().value("activityAt").toString() > b.toMap().value("activityAt").toString();
	});
	for (QVariant &row : rows) {
		QVariantMap map = row.toMap();
		map["title"] = title(QJsonObject::fromVariantMap(map));
		map["preview"] = mPreviews.value(map.value("id").toString(), QStringLiteral("Open conversation"));
		row = map;
	}
	mState["threads"] = rows;
	mState["thread"] = open.isEmpty() ? QVariantMap() : mThread.toVariantMap();
	mState["title"] = open.isEmpty() ? QString() : title(mThread);
	mState["messages"] = mMessages.toVariantList();
	mState["sends"] = mSends.toVariantList();

	mState["inboxBusy"] = mInboxBusy;
	mState["historyBusy"] = mHistoryBusy;
	mState["historyReady"] = mHistoryReady;
	mState["sending"] = mSending;
	mState["actionBusy"] = mActionBusy;
	mState["hasMoreThreads"] = !mThreadsCursor.isEmpty();
	mState["hasMoreMessages"] = !mOlderCursor.isEmpty();
	mState["search"] = mSearch;
	mState["platform"] = mPlatform;
	mState["account"] = mAccount;
	mState["signedIn"] = !mAccountScope.isEmpty();
	mState["accountScope"] = mAccountScope;

	const QVariantMap composer = mComposers.value(open);
	mState["draft"] = composer.value("text");
	mState["quote"] = composer.value("quote");
	mState["file"] = composer.value("file");
	const QString local = composer.value("file").toUrl().toLocalFile();
	mState["fileName"] = local.isEmpty() ? QString() : QFileInfo(local).fileName();

	// An unsettled send counts whether it is in this client's journal or reported by the thread's
	// "openSend"; either one blocks the next send.
	const bool unresolved = !pending("send", {}).isEmpty() || !mThread.value("openSend").toObject().isEmpty();
	mState["unresolved"] = unresolved;
	mState["deletePending"] = !pending("delete", {}).isEmpty();

	const QString outgoing = outgoingText();
	const QString platform = text(mThread.value("platform"));
	const bool file = !composer.value("file").toUrl().isEmpty();
	const bool permitted = permitsSending();
	const bool tiktokCaption = platform == Tiktok && file && !outgoing.isEmpty();
	bool canSend = false;
	if (permitted && !unresolved && !mSending && (!outgoing.isEmpty() || file))
		canSend = codePoints(outgoing) <= (platform == Tiktok ? 6000 : 10000) && !tiktokCaption;
	mState["canSend"] = canSend;
	mState["composerEnabled"] = permitted;

	QString notice;
	if (!open.isEmpty() && !permitted) {
		// Only a JSON true matches; a missing field, 1 or "true" does not, and so ends in the
		// reconnect notice.
		if (mThread.value("deleted") == QJsonValue(true))
			notice = QStringLiteral("This conversation was deleted. Replies are unavailable.");
		else if (mThread.value("connectionCurrent") == QJsonValue(true))
			notice = QStringLiteral("Replies are unavailable for this conversation.");
		else
			notice = QStringLiteral("Reconnect this social account in Tovik7’s web inbox to reply.");
	}
	if (!open.isEmpty() && tiktokCaption) notice = QStringLiteral("Send a TikTok photo without a caption.");
	mState["replyNotice"] = notice;
	emit changed();
}

Tovik7SocialService::UpdateHold Tovik7SocialService::holdUpdates() {
	// Holds nest. In setVisible() the count is 1, refresh() makes it 2 and its clearError() only
	// sets the flag; leaving refresh() brings it to 1, and the outer guard reaches 0 and updates
	// once. The guard captures this, so it must not outlive the service.
	++mUpdatesHeld;
	return UpdateHold([this] {
		if (--mUpdatesHeld == 0 && std::exchange(mUpdateHeld, false)) update();
	});
}

// Requests -------------------------------------------------------------------------------------

void Tovik7SocialService::request(const QString &op, const QUrlQuery &query, const QJsonObject &body, bool write,
                                  Callback callback) {
	if (mAccountScope.isEmpty() || !mRequestFunction) {
		// Answers within the call, before request() returns, so a caller must have its own state
		// ready first.
		callback(401, {});
		return;
	}
	if (write && readOnly()) {
		// This request is sent as a write but with "hide" false only asks what is hidden, so
		// read-only mode lets it through. A body without "hide" is refused.
		const bool visibilityCheck = (op == u"inbox-message-visibility" || op == u"inbox-conversation-visibility") &&
		                             body.value("hide") == QJsonValue(false);
		if (!visibilityCheck) {
			callback(405, {});
			return;
		}
	}
	QPointer<Tovik7SocialService> self(this);
	mRequestFunction(
	    op, query, body, write,
	    [self, generation = mRequestGeneration, callback = std::move(callback)](int status, const QJsonObject &reply) {
		    // A reply of an earlier generation is dropped without calling back. Busy flags a
		    // callback would have cleared must therefore be reset by whoever moves the generation,
		    // as setContext() does.
		    if (self && self->mRequestGeneration == generation) callback(status, reply);
	    });
}

bool Tovik7SocialService::ok(int status, const QJsonObject &reply) {
	return status >= 200 && status <= 299 && reply.value("success") == QJsonValue(true);
}

void Tovik7SocialService::problem(int status, bool aboutThread) {
	switch (status) {
	case 401:
		mState["error"] = QStringLiteral("Your Tovik7 session expired. Sign in again.");
		break;
	case 403:
		mState["error"] = QStringLiteral("This account no longer has access to this conversation.");
		break;
	case 404:
		mState["error"] = QStringLiteral("This conversation is no longer available.");
		break;
	case 429:
		mState["error"] = QStringLiteral("Please wait a moment before refreshing again.");
		break;
	default:
		mState["error"] = QStringLiteral("Could not connect to Social. Check your connection and try again.");
	}
	if (status == 401) {
		// An expired session removes all private content on show, whatever the request was about;
		// the error text stays, as clearPrivateThread() does not touch it.
		++mUnreadGeneration;
		mUnreadCounts.clear();
		mThreads = {};
		mState["accounts"] = QVariantList();
		clearPrivateThread();
	} else if ((status == 403 || status == 404) && aboutThread && !id().isEmpty()) {
		// Only a refusal about the open thread itself closes it: a 404 of the list leaves it alone.
		const QString open = id();
		// Moved along with the removal, so that an unread scan already under way counts as
		// outdated.
		++mUnreadGeneration;
		mUnreadCounts.remove(open);
		QJsonArray kept;
		for (const QJsonValue &thread : std::as_const(mThreads))
			if (text(thread.toObject().value("id")) != open) kept.append(thread);
		mThreads = kept;
		clearPrivateThread();
	}
	update();
}

QString Tovik7SocialService::uid() {
	return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

bool Tovik7SocialService::terminal(const QString &state) {
	// Any other state, an empty or unknown one included, counts as not yet settled.
	return state == u"sent" || state == u"confirmed_sent" || state == u"failed" || state == u"confirmed_unsent";
}
