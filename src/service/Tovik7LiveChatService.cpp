/*
 * Keeps the live chat of one signed-in scope up to date. setContext resets the state and calls
 * discover, whose accepted reply sets mReady and starts the timers; pollTick then reloads the
 * list, the alerts and the conversation on screen. Operations go out through request, which drops
 * a reply once mGeneration has moved on. Failures go to problem, which slows the polling, drops
 * the open conversation or ends access. Methods change the members first and then call update,
 * which copies them into mState and emits changed, so a change is not visible to the page before
 * that call.
 */
#include "Tovik7LiveChatService.h"

#include "service/Tovik7Chat.h"
#include "service/Tovik7JsonNumber.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QJsonValue>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>

namespace {
// Only the presence of the variable counts: set to an empty value, it still makes request answer
// each write with 405 without calling the transport.
const char ReadOnlyVariable[] = "TOVIK7_LIVECHAT_VALIDATE_READ_ONLY";

} // namespace

Tovik7LiveChatService::Tovik7LiveChatService(QObject *parent)
    : QObject(parent), mConversationBatch(new OrvelleConversationBatch(this)),
      mClock([] { return QDateTime::currentMSecsSinceEpoch(); }),
      mApplicationState([] { return QGuiApplication::applicationState(); }) {
	// pollTick starts the timer again itself, so the delay can differ from one round to the next.
	mPollTimer.setSingleShot(true);
	mHeartbeatTimer.setInterval(HeartbeatMs);
	mTickTimer.setInterval(TickMs);
	connect(&mPollTimer, &QTimer::timeout, this, &Tovik7LiveChatService::pollTick);
	connect(&mHeartbeatTimer, &QTimer::timeout, this, &Tovik7LiveChatService::heartbeat);
	connect(&mTickTimer, &QTimer::timeout, this, &Tovik7LiveChatService::secondTick);
	mActive = mApplicationState() == Qt::ApplicationActive;
	// Under a plain QCoreApplication the cast gives null and neither signal is connected; state
	// changes are then noticed only by the comparison in secondTick.
	if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
		connect(application, &QGuiApplication::applicationStateChanged, this,
		        &Tovik7LiveChatService::applicationStateChange);
		connect(application, &QCoreApplication::aboutToQuit, this, &Tovik7LiveChatService::leave);
	}
	takeSites({}, {});
	update();
}

Tovik7LiveChatService::~Tovik7LiveChatService() {
	// No presence here: the final "away" went with `leave`. Replies still on their way are dropped.
	++mGeneration;
	++mListGeneration;
	++mThreadGeneration;
	tidyMedia();
}

// Timers and the application's state.

void Tovik7LiveChatService::pollTick() {
	if (mReady && !mBlocked) {
		inbox(false);
		alerts({}, {});
		if (mActive && mVisible && !id().isEmpty()) history(false);
		// mSitesLoadedAt is in seconds and now() in milliseconds, hence the division. With a poll
		// every 5 s, the sites are still reloaded only once 60 s have passed.
		if (now() / 1000 - mSitesLoadedAt >= 60) sites();
	}
	// The timer restarts even when nothing was loaded. A backoff outranks the page's state: with
	// mBackoffMs at 20000 the next round comes after 20 s even on a visible page, which otherwise
	// polls every 5 s, against 30 s when hidden or inactive.
	mPollTimer.start(mBackoffMs != 0 ? mBackoffMs : (mActive && mVisible ? ActivePollMs : IdlePollMs));
}

void Tovik7LiveChatService::secondTick() {
	// The application's state wins over setActive: a value that disagrees with it is replaced at
	// the next tick.
	if ((mApplicationState() == Qt::ApplicationActive) != mActive) applicationStateChange(mApplicationState());
	// Typing ends by the clock alone, with no reply to announce it. Comparing with the published
	// value means the whole map is rebuilt only when the answer flips.
	if (visitorTyping() != mState.value("visitorTyping").toBool()) update();
}

void Tovik7LiveChatService::applicationStateChange(Qt::ApplicationState state) {
	changeActive(state == Qt::ApplicationActive);
}

void Tovik7LiveChatService::changeActive(bool active) {
	if (active == mActive) return;
	mActive = active;
	heartbeat();
	// The running poll timer keeps its interval, which may be the idle 30 s, so coming back loads
	// at once instead of waiting for it.
	if (mActive && mReady) refresh();
	update();
}

void Tovik7LiveChatService::setVisible(bool visible) {
	if (visible == mVisible) return;
	mVisible = visible;
	if (mVisible && mReady) refresh();
	update();
}

void Tovik7LiveChatService::setActive(bool active) {
	changeActive(active);
}

void Tovik7LiveChatService::setAway(bool away) {
	mAway = away;
	heartbeat();
	update();
}

void Tovik7LiveChatService::refresh() {
	clearError();
	// loseAccess clears mReady as well, so after lost access a refresh goes through discover,
	// which lifts mBlocked and restarts the timers on success.
	if (!mReady) {
		discover();
		return;
	}
	sites();
	inbox(false);
	alerts({}, {});
	if (!id().isEmpty()) history(false);
}

// mTickTimer keeps running here, so the application's state is still followed after access is
// lost; setContext stops it separately.
void Tovik7LiveChatService::stopTimers() {
	mPollTimer.stop();
	mHeartbeatTimer.stop();
}

// The state map.

bool Tovik7LiveChatService::visitorTyping() const {
	if (!typingAllowed()) return false;
	// The field is a deadline, not a flag: the visitor counts as typing until that moment passes,
	// and an invalid time counts as not typing.
	const QDateTime until = Tovik7Chat::timestamp(text(mThread.value("visitor_typing_until")));
	return until.isValid() && until.toMSecsSinceEpoch() > now();
}

QVariantMap Tovik7LiveChatService::messageMap(const QJsonObject &message) const {
	// Starts from all fields of the message; the inserts below then add derived keys or replace a
	// field of the same name, as with createdAt.
	QVariantMap map = message.toVariantMap();
	const QJsonObject context = message.value("content_attributes").toObject().value("visitorContext").toObject();
	const QJsonObject country = context.value("country").toObject();
	const QString mode = text(context.value("mode"));
	map.insert("contextLine", text(message.value("direction")) == u"incoming"
	                              ? contextText(context, text(mThread.value("name")), text(mThread.value("email")))
	                              : QString());
	map.insert("hasCountry", !text(country.value("code")).isEmpty());
	map.insert("context", context.toVariantMap());
	QStringList location;
	// Goes from the narrowest place to the widest and skips blanks: city "Lyon", no region and
	// name "France" give "Lyon, France".
	for (const char *key : {"city", "region", "name"})
		if (const QString part = text(country.value(key)); !part.isEmpty()) location << part;
	map.insert("location", location.join(", "));
	map.insert("countryFlag", text(country.value("flag")));
	map.insert("contextSummary", mode == u"offline_message" ? QStringLiteral("Offline message")
	                             : mode == u"live_chat"     ? QStringLiteral("Live chat")
	                                                        : QString());
	map.insert("ipAddress", text(context.value("ipAddress")));
	const QString createdAt = text(message.value("createdAt"));
	// The text field wins when present. Otherwise created_at is read as seconds in UTC, so 86400
	// becomes 1970-01-02T00:00:00Z; with no usable number, 0 gives the start of 1970.
	map.insert("createdAt", !createdAt.isEmpty()
	                            ? createdAt
	                            : QDateTime::fromSecsSinceEpoch(
	                                  Tovik7JsonNumber::truncated(message.value("created_at")).value_or(0), Qt::UTC)
	                                  .toString(Qt::ISODate));
	return map;
}

// The "error" key is not among those written here: problem and clearError put it straight into
// mState, and it outlasts each update until it is written again or setContext clears the map.
void Tovik7LiveChatService::update() {
	// Summed in 64 bits and capped on publishing, because the sum can exceed an int: two counts of
	// 2000000000 are shown as 2147483647.
	qint64 unread = 0;
	for (int count : std::as_const(mUnreadCounts))
		unread += count;
	mState.insert("unreadCount", int(qMin<qint64>(unread, 2147483647)));
	mState.insert("accountScope", mScopeKey);
	mState.insert("ready", mReady);
	mState.insert("threads", mThreads.toVariantList());
	mState.insert("thread", mThread.toVariantMap());
	mState.insert("availability", mSiteAvailability.toVariantMap());
	mState.insert("site", mSiteFilter);
	mState.insert("search", mSearch);
	mState.insert("status", mStatusFilter);
	mState.insert("mine", mMineOnly);
	mState.insert("unread", mUnreadOnly);
	mState.insert("inboxBusy", mInboxBusy);
	mState.insert("historyBusy", mHistoryBusy);
	mState.insert("historyReady", !mHistoryBusy);
	// The list cursor has two halves, and without both of them no further page is offered.
	mState.insert("moreThreads", !mListBefore.isEmpty() && !mListBeforeId.isEmpty());
	mState.insert("moreMessages", mHasMoreMessages);
	mState.insert("actionBusy", mActionBusy);
	mState.insert("sending", mSending);
	mState.insert("away", mAway);
	mState.insert("presence", mPresenceSent);
	mState.insert("active", mActive);
	mState.insert("readOnlyValidation", qEnvironmentVariableIsSet(ReadOnlyVariable));

	const QVariantMap draft = mDrafts.value(id());
	mState.insert("draft", draft.value("text", QString()));
	mState.insert("file", draft.value("file", QUrl()));
	mState.insert("fileName", draft.value("fileName", QString()));
	mState.insert("fileMime", draft.value("mime", QString()));
	const bool pendingReply = !pending(id()).isEmpty();
	mState.insert("pending", pendingReply);
	const QJsonObject siteCapabilities = site().value("capabilities").toObject();
	const bool canAttach = !siteCapabilities.value("attachments").toArray().isEmpty();
	mState.insert("canAttach", canAttach);
	// A saved reply that is not yet settled keeps the composer closed, as there is room for one
	// per conversation. The site's "text" capability must be the boolean true; a missing site
	// gives an empty object and so a closed composer.
	const bool composerEnabled = !id().isEmpty() && permits("send") &&
	                             siteCapabilities.value("text") == QJsonValue(true) && !mSending && !pendingReply;
	mState.insert("composerEnabled", composerEnabled);
	const bool hasFile = draft.contains("file");
	// A file the site does not take blocks sending even when there is text beside it. Without a
	// file, the text must hold more than white space.
	mState.insert("canSend", composerEnabled && !(hasFile && !canAttach) &&
	                             (!draft.value("text").toString().trimmed().isEmpty() || hasFile));
	mState.insert("canAssign", permits("assign"));
	mState.insert("canResolve", permits("status"));
	mState.insert("muted", mMutedConversations.contains(id()));
	mState.insert("readReceipts", receiptsAllowed());
	mState.insert("visitorTyping", visitorTyping());

	QVariantList messages;
	for (const QJsonValue &message : std::as_const(mMessages))
		messages << messageMap(message.toObject());
	mState.insert("messages", messages);
	QVariantMap media;
	for (auto entry = mMediaCache.cbegin(); entry != mMediaCache.cend(); ++entry)
		media.insert(entry.key(), entry.value());
	mState.insert("media", media);
	emit changed();
}

// Context, requests and failures.

void Tovik7LiveChatService::setContext(const QString &scopeKey, const QUrl &baseUrl, const QString &deviceId,
                                       const QString &storageDir, Tovik7Transport request) {
	// With an unchanged scope the other arguments are ignored, and mGeneration stays, so replies
	// under way still count.
	if (scopeKey == mScopeKey) {
		mRequestFunction = std::move(request);
		return;
	}
	// Must run while mScopeKey and mStorageDir still name the old scope; further down they already
	// point to the new one.
	if (!mScopeKey.isEmpty()) clearOutbox();
	mConversationBatch->reset();
	++mGeneration;
	++mListGeneration;
	++mThreadGeneration;
	tidyMedia();
	++mCountsEpoch;
	mUnreadCounts.clear();
	mScanCounts.clear();
	mScanPages.clear();

	mScopeKey = scopeKey;
	// Cuts the address down to its scheme and authority; a path such as /app is dropped.
	mBaseUrl = baseUrl.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
	mDeviceId = deviceId;
	mStorageDir = storageDir;
	mRequestFunction = std::move(request);

	mState.clear();
	mDrafts.clear();
	mOutboxCache.clear();
	mOutboxChecked.clear();
	mLastSeenMessage.clear();
	mGoneConversations.clear();
	takeSites({}, {});
	mThreads = {};
	mMessages = {};
	mCapabilities = {};
	mThread = {};
	mSiteAvailability = {};
	mSearch.clear();
	mSiteFilter.clear();
	mStatusFilter.clear();
	mListBefore.clear();
	mListBeforeId.clear();
	mPresenceSent.clear();
	mPresenceInFlight.clear();
	++mPresenceSerial;
	mBackoffMs = 0;
	// Replies of the old generation never reach the callbacks that would clear the busy flags, so
	// they are reset by hand.
	mAway = mMineOnly = mUnreadOnly = mReady = mBlocked = mInboxBusy = mHistoryBusy = mSending = mActionBusy =
	    mReadBusy = mAlertsPrimed = mDiscovering = mPresenceBusy = mAlertsBusy = mHasMoreMessages = false;
	mOldestBefore = mNewestMessageId = mReadUpTo = mLastTypingAt = mSitesLoadedAt = 0;
	stopTimers();
	mTickTimer.stop();
	mMutedConversations.clear();
	// Needs the new mScopeKey and mStorageDir, which form the file's path. An empty scope, as
	// after signing out, reads no file and sends no request.
	if (!mScopeKey.isEmpty()) readMuted();
	update();
	if (!mScopeKey.isEmpty()) discover();
}

void Tovik7LiveChatService::discover() {
	if (mDiscovering || mScopeKey.isEmpty()) return;
	mDiscovering = true;
	request("capabilities", {}, {}, false, [this](int status, const QJsonObject &reply) {
		// Cleared before any exit, or a failed attempt would make each later discover return at
		// once.
		mDiscovering = false;
		if (!ok(status, reply)) {
			// No conversation is concerned, so dropThread is false: a 403 or 404 here ends access
			// instead of closing the open conversation.
			problem(status, {}, false);
			return;
		}
		const QJsonObject data = reply.value("data").toObject();
		const QJsonValue version = data.value("version");
		// An answer of another category, or with a version not accepted for the range 2 to 5, is
		// treated as a 503, which grows the backoff and does not end access.
		if (!Tovik7JsonNumber::whole(version, 2, 5) || data.value("category") != QJsonValue("livechat")) {
			problem(503, {}, false);
			return;
		}
		mCapabilities = data;
		// permits answers false until mReady is set and mBlocked cleared, so both come before the
		// loads.
		mReady = true;
		mBlocked = false;
		mBackoffMs = 0;
		sites();
		inbox(false);
		alerts({}, {});
		heartbeat();
		mHeartbeatTimer.start();
		mTickTimer.start();
		mPollTimer.start(ActivePollMs);
		update();
	});
}

void Tovik7LiveChatService::request(const QString &operation, const QUrlQuery &query, const QJsonObject &body,
                                    bool write, Tovik7TransportDone done) {
	// The early answers call done before request returns, so a caller has to set its busy flag
	// before the call, as discover does.
	if (mScopeKey.isEmpty() || !mRequestFunction) {
		done(401, {});
		return;
	}
	if (write && qEnvironmentVariableIsSet(ReadOnlyVariable)) {
		done(405, {});
		return;
	}
	// The reply may arrive after the service is destroyed or its context has changed. In both
	// cases done is not called at all, so whoever raises mGeneration must also reset the flags
	// that done would have cleared.
	QPointer<Tovik7LiveChatService> self(this);
	const int generation = mGeneration;
	// The transport may be replaced (or dropped) from inside its own call.
	const Tovik7Transport function = mRequestFunction;
	function(operation, query, body, write,
	         [self, generation, done = std::move(done)](int status, const QJsonObject &reply) {
		         if (self && self->mGeneration == generation) done(status, reply);
	         });
}

bool Tovik7LiveChatService::permits(const QString &operation) const {
	return mReady && !mBlocked && mCapabilities.value("operations").toArray().contains(operation);
}

void Tovik7LiveChatService::growBackoff() {
	// Successive failures give 10000, 20000, 40000 and then 60000 ms, where it stays.
	mBackoffMs = mBackoffMs == 0 ? FirstBackoffMs : qMin(mBackoffMs * 2, MaxBackoffMs);
}

void Tovik7LiveChatService::problem(int status, const QString &code, bool dropThread) {
	QString sentence;
	switch (status) {
	case 401:
		sentence = QStringLiteral("Your Tovik7 session expired. Sign in again.");
		break;
	case 403:
		sentence = QStringLiteral("Live Chat access is unavailable for this account.");
		break;
	case 404:
		sentence = QStringLiteral("This website or conversation is no longer available.");
		break;
	case 429:
		sentence = QStringLiteral("Please wait before trying again.");
		break;
	default:
		sentence =
		    code == u"request_conflict"
		        ? QStringLiteral("This reply needs review. The saved request was already used with different content.")
		        : QStringLiteral("Could not connect to Live Chat. Your draft is still saved.");
	}
	mState.insert("error", sentence);
	// A 401 ends access whatever dropThread says. A 403 or 404 costs only the open conversation if
	// dropThread is set and one is open, and ends access otherwise. Other statuses, such as 429 or
	// 500, only lengthen the polling delay.
	if (status != 401 && status != 403 && status != 404) {
		growBackoff();
	} else if (status != 401 && dropThread && !id().isEmpty()) {
		// Copied before clearThread, because id() reads the open thread and the loop below still
		// needs the value.
		const QString gone = id();
		++mCountsEpoch;
		mUnreadCounts.remove(gone);
		mGoneConversations.insert(gone);
		clearThread(true);
		// Runs backwards so that a removal does not shift the entries still to be checked.
		for (qsizetype i = mThreads.size() - 1; i >= 0; --i)
			if (text(mThreads.at(i).toObject().value("id")) == gone) mThreads.removeAt(i);
	} else {
		loseAccess();
	}
	update();
}

// Keeps mScopeKey and the transport, so a later refresh can try discover again for the same
// account.
void Tovik7LiveChatService::loseAccess() {
	++mGeneration;
	++mCountsEpoch;
	mUnreadCounts.clear();
	clearOutbox();
	mOutboxCache.clear();
	mOutboxChecked.clear();
	mDiscovering = mPresenceBusy = mAlertsBusy = mInboxBusy = false;
	mPresenceInFlight.clear();
	mReady = false;
	mBlocked = true;
	stopTimers();
	takeSites({}, {});
	mThreads = {};
	mLastSeenMessage.clear();
	clearThread(true);
	mDrafts.clear();
	++mListGeneration;
}

QString Tovik7LiveChatService::id() const {
	return text(mThread.value("id"));
}

bool Tovik7LiveChatService::validId(const QString &text) {
	static const QRegularExpression pattern("^[a-fA-F0-9]{8}(-[a-fA-F0-9]{4}){3}-[a-fA-F0-9]{12}$");
	return pattern.match(text).hasMatch();
}

QJsonObject Tovik7LiveChatService::site() const {
	// The open conversation's site comes before the filter. With neither, or with a site not in
	// the list, the result is an empty object, in which every capability is absent.
	QString siteId = text(mThread.value("site_id"));
	if (siteId.isEmpty()) siteId = mSiteFilter;
	if (siteId.isEmpty()) return {};
	for (const QJsonValue &entry : mSiteList)
		if (text(entry.toObject().value("id")) == siteId) return entry.toObject();
	return {};
}

void Tovik7LiveChatService::clearError() {
	mState.insert("error", QString());
	update();
}

// The muted conversations of the scope, kept on this computer.

void Tovik7LiveChatService::readMuted() {
	const QSettings file(mStorageDir + '/' + mScopeKey + "/preferences.ini", QSettings::IniFormat);
	// Entries that are not conversation ids are skipped, and they vanish from the file at the next
	// writeMuted, which stores the whole set.
	for (const QString &entry : file.value("muted").toStringList())
		if (validId(entry)) mMutedConversations.insert(entry);
}

void Tovik7LiveChatService::writeMuted() {
	QDir().mkpath(mStorageDir + '/' + mScopeKey);
	QSettings file(mStorageDir + '/' + mScopeKey + "/preferences.ini", QSettings::IniFormat);
	file.setValue("muted", QStringList(mMutedConversations.cbegin(), mMutedConversations.cend()));
	file.sync();
}

bool Tovik7LiveChatService::ok(int status, const QJsonObject &reply) {
	// Both parts are needed: a 200 without "success", or with the text "true" instead of the
	// boolean, counts as a failure.
	return status >= 200 && status <= 299 && reply.value("success") == QJsonValue(true);
}

QString Tovik7LiveChatService::text(const QJsonValue &value) {
	return value.isString() ? value.toString() : QString();
}
