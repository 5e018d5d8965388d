/*
 * Drives one assistant conversation for a signed-in account. context() binds the service address,
 * the actor and the request and keychain callbacks, after wiping what the previous binding held.
 * enter() then checks identity, enablement and the keychain record in turn with mBusy set, and
 * restore() sets mLoaded, without which drafts and saving are refused. request() drops answers of
 * an earlier binding by comparing mRequestGeneration, and withdraws authorization on 401 or 403.
 * Each changed signal also rebinds the file transfer to the current conversation. Separate timers
 * poll the conversation, poll notifications and delay saving.
 */
#include "OrvelleSupervisor.h"

#include "service/OrvelleAssistantRichText.h"
#include "service/OrvelleSupervisorBuilder.h"
#include "service/OrvelleSupervisorProtocol.h"
#include "service/OrvelleSupervisorTransfer.h"
#include "service/OrvelleSupervisorVoice.h"
#include "service/OrvelleVoiceRecording.h"
#include "service/Tovik7Endpoints.h"
#include "service/Tovik7JsonNumber.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUuid>
#include <climits>

namespace {
constexpr int SaveMs = 350;
constexpr int PollMs = 4000;
constexpr int NotificationMs = 30000;
constexpr int WaitingMs = 15000;
// Compared with UTF-16 units for a draft and with UTF-8 bytes for a queued or in-flight message:
// 8000 plain ASCII letters meet both limits, while 5000 letters of two bytes each make 10000 bytes
// and fail validEntry().
constexpr int DraftLimit = 8000;
constexpr int DraftCount = 10;
constexpr int SavedMessages = 120;
constexpr qsizetype SavedMessageBytes = 240000;
// The in-flight entry counts too when a record is read: 19 queued and one in flight are accepted,
// 20 and one are refused.
constexpr int OutboxLimit = 20;
constexpr int DeletedLimit = 256;
// Saved in place of a plain true. restoreRecord() compares the whole string, so changing it makes
// every consent saved earlier read as not given.
const char ConsentMark[] = "orvelle-supervisor-1";

const char NotConnected[] = "Assistant could not connect. Check your connection and try again.";
const char OwnerOnly[] = "Assistant is available only to the client account owner.";
const char NotEnabled[] = "Assistant is not enabled for this account.";
const char Locked[] = "Unlock your Keychain to restore Assistant safely.";
const char HistoryRecovery[] = "Saved Assistant history needs recovery. No request was sent again.";
const char PreviousRecovery[] = "The previous request needs recovery. It has not been sent again.";
const char OutboxRecovery[] = "Saved outgoing messages need recovery.";
const char OutboxEntryRecovery[] = "Saved outgoing messages need recovery. Nothing was sent again.";
const char SaveFailed[] = "Assistant could not save securely. Your draft has been kept.";
const char Busy[] = "Check the previous reply before sending another request.";

const QStringList &replyLabels() {
	static const QStringList Labels{"Thinking…",          "Thinkerizing…",        "Pondering…",
	                                "Mulling it over…",   "Connecting the dots…", "Cogitating…",
	                                "Noodling…",          "Percolating…",         "Brewing ideas…",
	                                "Brainstorming…",     "Puzzling it out…",     "Letting ideas simmer…",
	                                "Stirring thoughts…", "Untangling thoughts…", "Turning the gears…",
	                                "Thought bubbling…",  "Wondering away…",      "Giving it a think…"};
	return Labels;
}

bool succeeded(int status) {
	return status >= 200 && status <= 299;
}

// Measures the UTF-8 bytes of the JSON as it is saved, brackets, quotes and escapes included; an
// empty array counts 2.
qsizetype compactSize(const QJsonArray &array) {
	return QJsonDocument(array).toJson(QJsonDocument::Compact).size();
}

// An outbox or in-flight entry of the open conversation whose user message passes the checks.
bool validEntry(const QJsonObject &entry, const QString &conversationId, bool needsText) {
	// The message is judged in the form OrvelleSupervisorProtocol::message() returns, while the
	// two ids of the entry itself are read from the raw JSON. needsText is set for outbox entries;
	// an in-flight one may have blank text.
	const QVariantMap message = OrvelleSupervisorProtocol::message(entry.value("message").toObject());
	const QString text = message.value("text").toString();
	return OrvelleSupervisorProtocol::uuid(entry.value("requestId").toString()) &&
	       entry.value("requestId").isString() && entry.value("conversationId") == QJsonValue(conversationId) &&
	       OrvelleSupervisorProtocol::uuid(message.value("id").toString()) &&
	       message.value("role").toString() == u"user" && (!needsText || !text.trimmed().isEmpty()) &&
	       text.toUtf8().size() <= DraftLimit;
}
} // namespace

OrvelleSupervisor::OrvelleSupervisor(QObject *parent)
    : QObject(parent), mBatch(this), mMessages(this), mRecording(new OrvelleVoiceRecording(this)),
      mBuilder(new OrvelleSupervisorBuilder(this)), mVoice(new OrvelleSupervisorVoice(this)),
      mTransfer(new OrvelleSupervisorTransfer(this)) {
	// The cast gives null without a QGuiApplication, and mApplicationState then keeps its initial
	// value. The state is read once here because applicationStateChanged reports later changes
	// alone.
	if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
		mApplicationState = application->applicationState();
	mVoice->setApplicationState(mApplicationState);
	mRecording->setApplicationState(mApplicationState);

	connect(mVoice, &OrvelleSupervisorVoice::historyChanged, this, [this] {
		if (mAuthorized && !mConversationUnavailable && !mBusy) refresh(false);
	});
	connect(mTransfer, &OrvelleSupervisorTransfer::staged, this, [this] { mRecording->cancel(); });
	connect(mTransfer, &OrvelleSupervisorTransfer::conversationDeleted, this, [this] { recoverDeleted(); });
	connect(&mBatch, &OrvelleConversationBatch::finished, this, [this] {
		history(mHistoryQuery, mHistoryChannel);
		notificationRequest({{"action", "status"}});
	});
	connect(this, &OrvelleSupervisor::changed, this, &OrvelleSupervisor::rebindTransfer);
	// clearError() emits changed itself, which runs this handler again; the nested run finds
	// mError empty and returns, so the signal does not loop.
	connect(this, &OrvelleSupervisor::changed, this, [this] {
		if (!holdsConversation()) clearError(Hold);
	});
	// Live voice holds the conversation, so its start and end are announced here too. Queued: the
	// session also ends inside this object's own changes, which must not be announced half made.
	connect(
	    mVoice, &OrvelleSupervisorVoice::changed, this,
	    [this] {
		    // Lets through just the switch between active and inactive. Because the call is
		    // queued, a stop and a start may both be over by now, and then nothing has changed for
		    // listeners.
		    if (mVoice->active() == mVoiceActive) return;
		    mVoiceActive = mVoice->active();
		    emit changed();
	    },
	    Qt::QueuedConnection);
	connect(mTransfer, &OrvelleSupervisorTransfer::received, this, &OrvelleSupervisor::attachmentReceived);
	if (QCoreApplication::instance())
		connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &OrvelleSupervisor::shutDown);
	mNotificationTimer.setInterval(NotificationMs);
	connect(&mNotificationTimer, &QTimer::timeout, this, &OrvelleSupervisor::notificationTick);
	// Single shot and restarted by each edit, so a run of typing is saved once, SaveMs after its
	// last change.
	mSaveTimer.setSingleShot(true);
	mSaveTimer.setInterval(SaveMs);
	connect(&mSaveTimer, &QTimer::timeout, this, [this] { persist(); });
	if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
		connect(application, &QGuiApplication::applicationStateChanged, this, &OrvelleSupervisor::setApplicationState);
	mReplyPollTimer.setInterval(PollMs);
	connect(&mReplyPollTimer, &QTimer::timeout, this, &OrvelleSupervisor::pollTick);
}

OrvelleSupervisor::~OrvelleSupervisor() = default;

void OrvelleSupervisor::setClock(Clock now) {
	mNow = std::move(now);
}

void OrvelleSupervisor::setIntervals(int saveMs, int pollMs, int notificationMs) {
	mSaveTimer.setInterval(saveMs);
	mReplyPollTimer.setInterval(pollMs);
	mNotificationTimer.setInterval(notificationMs);
}

// Milliseconds since the epoch, from the clock given to setClock() or, when that is empty, from
// the system. mWaitingDeadline is on this scale, so a replacement clock must use the same unit.
qint64 OrvelleSupervisor::now() const {
	return mNow ? mNow() : QDateTime::currentMSecsSinceEpoch();
}

void OrvelleSupervisor::setApplicationState(Qt::ApplicationState state) {
	mApplicationState = state;
	mVoice->setApplicationState(state);
	mRecording->setApplicationState(state);
	// Polling pauses while the application is inactive, so the conversation is read at once on
	// return instead of at the next poll.
	if (state == Qt::ApplicationActive && mVisible && mAuthorized) refresh(false);
}

void OrvelleSupervisor::setCallActive(bool active) {
	mCallActive = active;
	if (!active) {
		emit changed();
		return;
	}
	// A phone call takes the microphone: live voice ends, a voice note is finished and kept.
	++mVoiceGeneration;
	mVoiceStarting = false;
	mVoice->stop();
	emit changed();
	mRecording->stop();
}

void OrvelleSupervisor::setMediaFolder(const QString &folder) {
	mMediaFolder = folder;
}

void OrvelleSupervisor::setVoiceTicketProvider(VoiceTicketProvider provider) {
	mVoiceTicketProvider = std::move(provider);
}

QObject *OrvelleSupervisor::getRecordingObject() const {
	return mRecording;
}

QObject *OrvelleSupervisor::getVoiceObject() const {
	return mVoice;
}

QObject *OrvelleSupervisor::getTransferObject() const {
	return mTransfer;
}

// Binding

void OrvelleSupervisor::context(const QUrl &given, const QString &actorId, bool authorized, Requester requester,
                                KeychainReader keychainReader, KeychainWriter keychainWriter) {
	// Trailing slashes are cut so that ".../api/v2/" and ".../api/v2" give the same base. Both the
	// comparison with mBase and the hash in storageKey() depend on this: another spelling would
	// reset the session and look under another keychain entry.
	QUrl base = given;
	QString path = base.path(QUrl::FullyDecoded);
	while (path.endsWith('/'))
		path.chop(1);
	base.setPath(path, QUrl::DecodedMode);

	const Tovik7Endpoints endpoints = Tovik7Endpoints::fromSettings(mSettings);
	const QString host = base.host(QUrl::FullyDecoded);
	const QString apiPath = base.path(QUrl::FullyEncoded);
	// port(443) gives 443 when the address names no port, so a missing port and an explicit 443
	// both pass. User info, a query or a fragment makes the address unavailable, as does a host
	// other than the two configured ones.
	const bool available = authorized && !actorId.isEmpty() && base.scheme() == u"https" &&
	                       (host == endpoints.webHost || host == endpoints.secondWebHost) &&
	                       (apiPath == u"/app/api/v2" || apiPath == u"/api/v2") && base.port(443) == 443 &&
	                       base.userInfo().isEmpty() && !base.hasQuery() && !base.hasFragment();
	// An unchanged binding keeps the running session, and the callbacks passed with this call are
	// then dropped in favour of those already held.
	if (base == mBase && actorId == mActorId && available == mAvailable) return;

	// A draft typed just now still goes under the old account.
	if (mSaveTimer.isActive()) {
		// persist() builds the key and the record from the current fields, so it must run before
		// reset() clears the drafts and before mBase and mActorId change. Its completion is
		// ignored if it comes after reset() has raised mRequestGeneration.
		mSaveTimer.stop();
		persist();
	}
	reset();
	mBase = base;
	mActorId = actorId;
	mAvailable = available;
	mRequester = std::move(requester);
	mKeychainReader = std::move(keychainReader);
	mKeychainWriter = std::move(keychainWriter);
	emit changed();
	if (!mAvailable) return;
	mNotificationTimer.start();
	enter();
}

// Returns to the blank state of a binding not yet entered. Raising the counters comes with
// clearing the running flags: an answer that is dropped as outdated no longer clears its own flag,
// so mBusy, mNotificationRunning and the others must be cleared here.
void OrvelleSupervisor::reset() {
	++mOutboxGeneration;
	mOutboxPaused = mTextSending = mAcceptingMessage = false;
	mOutbox = {};

	++mWorkStatusGeneration;
	mWorkStatusRunning = false;
	mWorkPhase = QStringLiteral("idle");
	mWaitingDeadline = 0;
	mRefreshAgain = false;

	mRecording->cancel();
	mDeleted.clear();
	mRecoveryRecord = {};
	mRecovering = mConversationReady = false;
	mBatch.reset();

	// From here on, answers to request(), keychain reads and keychain writes begun earlier are
	// dropped by their callbacks.
	++mRequestGeneration;
	mConversationUnavailable = false;
	mErrorSource = General;
	// Must be false before the changed below, since rebindTransfer() runs on that signal and binds
	// with an empty key once mAuthorized is off.
	mAuthorized = false;
	mBuilder->close();

	++mVoiceGeneration;
	mVoiceStarting = false;
	mVoice->stop();
	emit changed();

	++mConsentGeneration;
	++mReadGeneration;
	++mHistoryGeneration;
	mSaveTimer.stop();
	mReplyPollTimer.stop();
	mNotificationTimer.stop();

	mNotificationRunning = mNotificationsReady = false;
	mUnread = 0;
	mUnreadConversations.clear();
	mNotificationRevision.clear();
	mLastReadBody.clear();
	mNotificationQueue.clear();
	mHistoryCursor.clear();
	mUsedHistoryCursors.clear();
	mHistoryBusy = mReplyPending = mReading = false;
	mAuthorized = mBusy = mConsent = mLoaded = false;

	// A first-time account has no saved record and goes on with this id; otherwise restoreRecord()
	// replaces it with the saved one.
	mConversationId = newId();

	mInFlight = {};
	mDrafts = {};
	mDraft.clear();
	mOlderCursor.clear();
	mError.clear();
	mMessages.replace({});
	mConversations.clear();
	mReportIds.clear();
	emit draftChanged();
	emit historyChanged();
}

// Names the keychain entry, the media subfolder and the start of the transfer keys of one account
// at one address. The line break keeps the two parts apart: base "x1" with actor "2" does not hash
// like base "x" with actor "12". Any change to the text hashed here hides the records already
// saved.
QString OrvelleSupervisor::storageKey() const {
	const QByteArray text = (mBase.toString() + '\n' + mActorId).toUtf8();
	return "assistant-v1-" + QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex());
}

// Requests and the error line

void OrvelleSupervisor::request(const QString &path, const QJsonObject &body, bool hasBody, RequestDone done) {
	// Without a binding, done is called before request() returns, so callers must have their state
	// set before the call. This 403 does not pass through deauthorize().
	if (!mAvailable || !mRequester) {
		if (done) done(403, {});
		return;
	}
	QPointer<OrvelleSupervisor> self(this);
	const quint64 generation = mRequestGeneration;
	mRequester(path, body, hasBody, [self, generation, done = std::move(done)](int status, const QJsonObject &data) {
		if (!self || self->mRequestGeneration != generation) return;
		// Runs before done, so the caller's handler already sees mAuthorized false and the
		// notification queue empty.
		if (status == 401 || status == 403) self->deauthorize();
		if (done) done(status, data);
	});
}

// Takes back access but keeps the messages, drafts, outbox and mLoaded. While the binding stays
// available, notificationTick() calls enter() again, which repeats the checks from the identity
// request on.
void OrvelleSupervisor::deauthorize() {
	mAuthorized = false;
	mNotificationsReady = false;
	mUnread = 0;
	mUnreadConversations.clear();
	mNotificationQueue.clear();
	++mVoiceGeneration;
	mVoiceStarting = false;
	mVoice->stop();
	emit changed();
	emit changed();
}

// There is one error line: a new failure replaces the text and the source of the one before. The
// source decides which clearError() call may remove it.
void OrvelleSupervisor::failure(const QString &message, ErrorSource source) {
	mError = message;
	mErrorSource = source;
	emit changed();
}

void OrvelleSupervisor::clearError(ErrorSource source) {
	if (mErrorSource != source || mError.isEmpty()) return;
	mError.clear();
	mErrorSource = General;
	emit changed();
}

// Tells whether something may be sent, and shows the reason when not, so a refused check changes
// the error line. queued loosens the test: while mBusy is set it passes if the running operation
// is a text send, and otherwise it passes despite a read under way or a pending reply. Without
// queued, any of these refuses. Voice, a conversation that is not ready and missing consent refuse
// both kinds.
bool OrvelleSupervisor::writable(bool queued) {
	QString reason;
	ErrorSource source = General;
	if (mConversationUnavailable) {
		reason = QStringLiteral("Choose another conversation or start a new one before sending.");
		source = Conversation;
	} else if (!mAuthorized || !mLoaded) {
		reason = QStringLiteral("Reconnect Assistant before continuing.");
	} else if (!mConversationReady || (mBusy ? !(queued && mTextSending) : !(queued || !mReading)) || mVoiceStarting ||
	           mVoice->active() || (!queued && pending())) {
		reason = QString::fromUtf8(Busy);
	} else if (!mConsent) {
		reason = QStringLiteral("Allow AI sharing before sending a message or starting voice.");
	} else {
		return true;
	}
	failure(reason, source);
	return false;
}

// Covers work on both sides: entries not yet confirmed here, and a reply still awaited by flag or
// by work phase.
bool OrvelleSupervisor::pending() const {
	return !mInFlight.isEmpty() || !mOutbox.isEmpty() || mReplyPending || mWorkPhase == u"waiting" ||
	       mWorkPhase == u"thinking";
}

// Returns the reason for not leaving the conversation, empty when it may be left. This is narrower
// than pending(): a reply still awaited does not hold the conversation, an unsent message does.
QString OrvelleSupervisor::conversationHold() const {
	if (!mInFlight.isEmpty() || !mOutbox.isEmpty())
		return QStringLiteral("A message in this conversation is not sent yet. Change conversations once it is sent.");
	if (mVoiceStarting || mVoice->active())
		return QStringLiteral("Live voice is on in this conversation. End it before changing conversations.");
	if (mBusy)
		return QStringLiteral("An operation is under way in this conversation. Change conversations once it is done.");
	return {};
}

QString OrvelleSupervisor::newId() {
	return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// UTF-8 bytes, the measure validEntry() applies to messages: "é" as one code point counts 2.
int OrvelleSupervisor::textBytes(const QString &text) const {
	return int(text.toUtf8().size());
}

// Opening

void OrvelleSupervisor::enter() {
	if (!mAvailable || mBusy) return;
	if (mAuthorized) {
		// A recovery left unfinished comes before reading, because its old conversation is among
		// the deleted ones.
		if (!mRecoveryRecord.isEmpty()) {
			recoverDeleted();
		} else {
			mReplyPollTimer.start();
			refresh(false);
		}
		return;
	}
	// Stays set through both requests and the keychain read, so a second enter() returns at once.
	// Each failing step clears it itself, and restore() clears it at the end.
	mBusy = true;
	mError.clear();
	emit changed();
	request("identity", {}, false, [this](int status, const QJsonObject &data) { identityAnswered(status, data); });
}

void OrvelleSupervisor::identityAnswered(int status, const QJsonObject &data) {
	if (succeeded(status) && OrvelleSupervisorProtocol::identity(data, mActorId)) {
		request("supervisor", {}, false,
		        [this](int status, const QJsonObject &data) { enablementAnswered(status, data); });
		return;
	}
	mBusy = false;
	// Status 0 and 5xx are told as a connection problem. The rest, such as a 404 or a 2xx reply
	// whose identity does not pass for mActorId, get the owner message.
	failure(QString::fromUtf8(status == 0 || status >= 500 ? NotConnected : OwnerOnly), General);
}

void OrvelleSupervisor::enablementAnswered(int status, const QJsonObject &data) {
	if (!succeeded(status) || data.value("enabled") != QJsonValue(true)) {
		mBusy = false;
		failure(QString::fromUtf8(NotEnabled), General);
		return;
	}
	// Set before the record is read. mBusy still blocks enter() and polling, and until a first
	// load sets mLoaded, writable() and persist() refuse.
	mAuthorized = true;
	QPointer<OrvelleSupervisor> self(this);
	const quint64 generation = mRequestGeneration;
	// Keychain answers do not come through request(), so this callback makes the same check of the
	// object and the generation itself.
	const auto restored = [self, generation](bool ok, const QByteArray &bytes) {
		if (!self || self->mRequestGeneration != generation) return;
		self->restore(ok, bytes);
	};
	if (mKeychainReader)
		mKeychainReader(storageKey(), restored);
	else
		restored(false, {});
}

void OrvelleSupervisor::restore(bool ok, const QByteArray &bytes) {
	mBusy = false;
	// Without the record it is unknown whether a message was in flight, so the session does not
	// open on an empty state. Authorization is withdrawn and a later enter() tries again.
	if (!ok) {
		mAuthorized = false;
		failure(QString::fromUtf8(Locked), General);
		return;
	}
	QByteArray data = bytes;
	const QJsonObject record = QJsonDocument::fromJson(data).object();
	data.fill('\0');
	// An ok read with empty bytes gives an empty object, which is accepted as an account without
	// history.
	if (!restoreRecord(record)) return;

	// On a first load persist() refuses up to this point, so a record that restoreRecord()
	// rejected is not overwritten with an empty one.
	mLoaded = true;
	mDraft = mDrafts.value(mConversationId).toString();
	// Deleted ids are kept in lower case, hence the conversion before the lookup.
	if (mDeleted.contains(mConversationId.toLower()) || !mRecoveryRecord.isEmpty()) {
		mMessages.replace({});
		// The unconfirmed message is not lost with its conversation: it waits at the head of the
		// outbox, paused, and the recovery carries it to the new conversation.
		if (!mInFlight.isEmpty()) {
			mOutbox.prepend(mInFlight);
			mOutboxPaused = true;
		}
		mInFlight = {};
		mConversationUnavailable = true;
	}
	emit draftChanged();
	emit changed();
	history(QString(), QStringLiteral("all"));
	if (mConversationUnavailable)
		recoverDeleted();
	else
		refresh(false);
	notificationRequest({{"action", "status"}});
	mNotificationTimer.start();
	if (mVisible) mReplyPollTimer.start();
}

// Reads the saved record with two degrees of strictness. A bad version, conversation id, in-flight
// entry or outbox refuses the whole record, since going on could lose or repeat a message. Bad
// messages, drafts and deleted ids are merely left out. Each refusal also withdraws authorization.
bool OrvelleSupervisor::restoreRecord(const QJsonObject &record) {
	const auto refuse = [this](const char *message) {
		mAuthorized = false;
		failure(QString::fromUtf8(message), General);
		return false;
	};
	if (!record.isEmpty()) {
		const QJsonValue version = record.value("version");
		if (!version.isDouble() || (version.toDouble() != 1 && version.toDouble() != 2) ||
		    !OrvelleSupervisorProtocol::uuid(record.value("conversationId").toString()) ||
		    !record.value("messages").isArray())
			return refuse(HistoryRecovery);
	}
	mOutbox = {};
	mInFlight = {};
	mOutboxPaused = false;
	if (record.isEmpty()) return true;

	mConversationId = record.value("conversationId").toString();
	for (const QJsonValue &id : record.value("deleted").toArray())
		if (OrvelleSupervisorProtocol::uuid(id.toString()) && mDeleted.size() < DeletedLimit &&
		    !mDeleted.contains(id.toString().toLower()))
			mDeleted.append(id.toString().toLower());
	// Taken over only when "from" is a known deleted conversation, "to" is a different id and the
	// open conversation is one of the two. A record that fails this is ignored rather than
	// refused.
	const QJsonObject recovery = record.value("recovery").toObject();
	const QJsonValue current(mConversationId);
	if (mDeleted.contains(recovery.value("from").toString().toLower()) &&
	    OrvelleSupervisorProtocol::uuid(recovery.value("to").toString()) &&
	    recovery.value("from") != recovery.value("to") &&
	    (recovery.value("from") == current || recovery.value("to") == current))
		mRecoveryRecord = recovery;
	mConsent = record.value("consent") == QJsonValue(ConsentMark);

	QList<QVariant> messages;
	for (const QJsonValue &value : record.value("messages").toArray()) {
		const QJsonObject message = value.toObject();
		const QJsonValue id = message.value("id");
		const QJsonValue role = message.value("role");
		const QJsonValue text = message.value("text");
		if (id.isString() && id.toString().size() <= 200 &&
		    (role == QJsonValue("user") || role == QJsonValue("assistant")) && text.isString() &&
		    text.toString().size() <= 80000)
			messages << message.toVariantMap();
	}
	// Keeps the newest rows: of 150 valid messages, mid(30) leaves the last 120.
	mMessages.replace(messages.mid(qMax<qsizetype>(0, messages.size() - SavedMessages)));

	const QJsonObject drafts = record.value("drafts").toObject();
	for (auto it = drafts.begin(); it != drafts.end() && mDrafts.size() < DraftCount; ++it)
		if (OrvelleSupervisorProtocol::uuid(it.key()) && it.value().isString() &&
		    it.value().toString().size() <= DraftLimit)
			mDrafts.insert(it.key(), it.value());

	const QJsonObject inFlight = record.value("pending").toObject();
	if (!inFlight.isEmpty()) {
		// Refused, not skipped: the request may already have reached the service, and dropping the
		// entry would lose the ids that identify it.
		if (!validEntry(inFlight, mConversationId, false)) return refuse(PreviousRecovery);
		mInFlight = inFlight;
	}

	// The in-flight entry takes a place of the outbox: it goes back to its head when it is refused,
	// and the outbox written then must still be read back.
	if (record.contains("outbox") &&
	    (!record.value("outbox").isArray() ||
	     record.value("outbox").toArray().size() + (mInFlight.isEmpty() ? 0 : 1) > OutboxLimit))
		return refuse(OutboxRecovery);
	// Request and message ids must be unique over the in-flight entry and the outbox together. One
	// repeat refuses the record, as the same message could otherwise go out twice.
	QSet<QString> requestIds;
	QSet<QString> messageIds;
	if (!mInFlight.isEmpty()) {
		requestIds.insert(mInFlight.value("requestId").toString());
		messageIds.insert(mInFlight.value("message").toObject().value("id").toString());
	}
	for (const QJsonValue &value : record.value("outbox").toArray()) {
		const QJsonObject entry = value.toObject();
		const QString requestId = entry.value("requestId").toString();
		const QString messageId = entry.value("message").toObject().value("id").toString();
		if (!validEntry(entry, mConversationId, true) || requestIds.contains(requestId) ||
		    messageIds.contains(messageId))
			return refuse(OutboxEntryRecovery);
		requestIds.insert(requestId);
		messageIds.insert(messageId);
		mOutbox.append(entry);
	}
	mOutboxPaused = record.value("outboxPaused").toBool(false);
	mMessages.replace(withOutbox(mMessages.rows()));
	return true;
}

// Saves the whole state as one record, always in version 2. When nothing can be saved yet, done
// gets false without an error being shown; a failed keychain write shows SaveFailed first. After a
// reset() the completion is dropped and done is not called.
void OrvelleSupervisor::persist(std::function<void(bool ok)> done) {
	if (!mLoaded || !mKeychainWriter || !mAvailable) {
		if (done) done(false);
		return;
	}
	const QList<QVariant> &rows = mMessages.rows();
	QJsonArray messages;
	for (qsizetype i = qMax<qsizetype>(0, rows.size() - SavedMessages); i < rows.size(); ++i)
		messages.append(QJsonObject::fromVariantMap(rows.at(i).toMap()));
	// Drops the oldest messages until the JSON is at most SavedMessageBytes. The last one stays
	// whatever its size, so the newest message is saved even when it alone is over the limit.
	while (messages.size() >= 2 && compactSize(messages) > SavedMessageBytes)
		messages.removeFirst();
	const QJsonArray deleted = QJsonArray::fromStringList(mDeleted);
	const QJsonObject record{{"version", 2},
	                         {"conversationId", mConversationId},
	                         {"messages", messages},
	                         {"outbox", mOutbox},
	                         {"outboxPaused", mOutboxPaused},
	                         {"pending", mInFlight},
	                         {"drafts", mDrafts},
	                         {"consent", mConsent ? QString::fromLatin1(ConsentMark) : QString()},
	                         {"deleted", deleted},
	                         {"recovery", mRecoveryRecord}};
	QPointer<OrvelleSupervisor> self(this);
	const quint64 generation = mRequestGeneration;
	mKeychainWriter(storageKey(), QJsonDocument(record).toJson(QJsonDocument::Compact),
	                [self, generation, done = std::move(done)](bool ok) {
		                if (!self || self->mRequestGeneration != generation) return;
		                if (!ok) self->failure(QString::fromUtf8(SaveFailed), General);
		                if (done) done(ok);
	                });
}

void OrvelleSupervisor::refresh(bool older) {
	if (!mRecoveryRecord.isEmpty()) {
		recoverDeleted();
		return;
	}
	if (mReading) {
		// Reads do not overlap. A request for the latest messages is noted in mRefreshAgain, while
		// one for older messages is dropped and must be made again.
		if (!older) mRefreshAgain = true;
		return;
	}
	readConversation(mConversationId, older, false);
}

// Showing enters or refreshes; hiding ends what needs the user present. A voice note is cancelled
// here, whereas setCallActive() stops it and keeps it. The notification timer runs on while
// hidden.
void OrvelleSupervisor::setVisible(bool value) {
	mVisible = value;
	if (value) {
		enter();
		return;
	}
	mReplyPollTimer.stop();
	mTransfer->pause();
	++mVoiceGeneration;
	mVoiceStarting = false;
	mVoice->stop();
	emit changed();
	mRecording->cancel();
}

// Withdrawal counts at once, with voice stopped and transfers paused before the record is saved.
// Consent that is given also shows at once but is taken back when it cannot be saved, so it does
// not last for this run alone.
void OrvelleSupervisor::allowAI(bool value) {
	if (!mLoaded) return;
	if (!value) {
		++mConsentGeneration;
		++mVoiceGeneration;
		mVoiceStarting = false;
		mVoice->stop();
		emit changed();
		mTransfer->pause();
	}
	mConsent = value;
	emit changed();
	persist([this, value](bool ok) {
		if (!value) return;
		if (ok) {
			// Queued messages wait for the saved consent, not just for the flag.
			drainOutbox();
		} else {
			mConsent = false;
			emit changed();
		}
	});
}

// Doubles as the retry after a failed entry or lost authorization: an available but unauthorized
// session calls enter() on each tick.
void OrvelleSupervisor::notificationTick() {
	if (mAuthorized)
		notificationRequest({{"action", "status"}});
	else if (mAvailable && !mBusy)
		enter();
}

void OrvelleSupervisor::pollTick() {
	if (!mVisible || !mAuthorized || mConversationUnavailable || mBusy || mReading) return;
	// Idle means nothing is on its way and no message is shown. A new, empty conversation
	// therefore causes no polling, while a single row is enough to keep it going.
	const bool idle = mInFlight.isEmpty() && mOutbox.isEmpty() && !mReplyPending && mWorkPhase != u"waiting" &&
	                  mWorkPhase != u"thinking" && mMessages.rowCount() == 0;
	if (!idle && mApplicationState == Qt::ApplicationActive) refresh(false);
}

void OrvelleSupervisor::shutDown() {
	mSaveTimer.stop();
	// Saved directly, since the stopped timer no longer will. mLoaded is checked because persist()
	// has nothing restored to save before that.
	if (mLoaded) persist();
	mAuthorized = false;
	mVoice->stop();
	mTransfer->pause();
	mBuilder->close();
}

// Runs on every changed signal. An empty key stands for no binding; a full one ends in the
// conversation id, so each conversation has its own transfer record.
void OrvelleSupervisor::rebindTransfer() {
	const bool bound =
	    mAuthorized && mLoaded && mConversationReady && !mConversationUnavailable && !mMediaFolder.isEmpty();
	const QString key = bound ? storageKey() + "-transport-" + mConversationId : QString();
	QPointer<OrvelleSupervisor> self(this);
	const auto transferRequester = [self](const QString &path, const QJsonObject &body, bool hasBody,
	                                      RequestDone done) {
		static const QStringList Uploading{"start", "parts", "complete", "attach"};
		// Authorization and consent are looked up when a request is made, not when the transfer is
		// bound, so withdrawing consent also stops the next upload step. Actions outside the list
		// need authorization alone. The 403 given here skips request() and so does not deauthorize
		// the session.
		if (!self || !self->mAuthorized || (!self->mConsent && Uploading.contains(body.value("action").toString()))) {
			if (done) done(403, {});
			return;
		}
		self->request(path, body, hasBody, std::move(done));
	};
	mTransfer->context(key, mBase, mConversationId, QDir(mMediaFolder).filePath(storageKey()), transferRequester,
	                   mKeychainReader, mKeychainWriter);
}

// Draft, reply label and work phase

void OrvelleSupervisor::setDraft(const QString &value) {
	if (!mLoaded || value.size() > DraftLimit || value == mDraft) return;
	mDraft = value;
	if (value.isEmpty())
		mDrafts.remove(mConversationId);
	else
		mDrafts.insert(mConversationId, value);
	// The keys come sorted, so the draft with the lowest id goes, not the oldest one. If the
	// lowest is the open conversation, the highest goes instead, and the text being typed is kept.
	while (mDrafts.size() > DraftCount) {
		const QStringList keys = mDrafts.keys();
		mDrafts.remove(keys.first() == mConversationId ? keys.last() : keys.first());
	}
	emit draftChanged();
	mSaveTimer.start();
}

void OrvelleSupervisor::beginReply() {
	QStringList labels = replyLabels();
	// Leaves out the label shown last, so two replies in a row never carry the same one.
	labels.removeAll(mReplyLabel);
	// Scales a 32-bit random number to an index below the size without a modulo: with 17 labels
	// left, 2^31 gives 8 and the largest value, 2^32 - 1, gives 16.
	const quint64 pick = (quint64(QRandomGenerator::global()->generate()) * quint64(labels.size())) >> 32;
	mReplyLabel = labels.at(int(pick));
}

void OrvelleSupervisor::refreshWorkStatus() {
	if (!mAuthorized || !mConversationReady || mConversationUnavailable || mWorkStatusRunning ||
	    !mTransfer->hasReplyStatus())
		return;
	mWorkStatusRunning = true;
	const quint64 generation = ++mWorkStatusGeneration;
	const QString conversationId = mConversationId;
	request("transport", {{"action", "replyStatus"}, {"conversationId", conversationId}}, true,
	        [this, generation, conversationId](int status, const QJsonObject &data) {
		        // The answer counts just for the latest status request and the conversation it
		        // asked about; reset() raises the generation and clears mWorkStatusRunning itself.
		        if (generation != mWorkStatusGeneration || conversationId != mConversationId) return;
		        mWorkStatusRunning = false;
		        const QString phase = data.value("phase").toString();
		        static const QStringList Phases{"idle", "waiting", "thinking"};
		        const QJsonValue version = data.value("version");
		        if (!succeeded(status) || !version.isDouble() || version.toDouble() != 1 ||
		            data.value("conversationId") != QJsonValue(conversationId) || !Phases.contains(phase))
			        return;
		        // Right after an attachment the service may still report idle. With a deadline set
		        // at 100000 + 15000, an idle answer at 104000 is ignored and one at 116000 is
		        // taken; waiting and thinking are taken at any time.
		        if (phase == u"idle" && now() < mWaitingDeadline) return;
		        if (mWorkPhase == phase) return;
		        mWorkPhase = phase;
		        emit changed();
	        });
}

void OrvelleSupervisor::attachmentReceived(const QString &caption) {
	// The draft is cleared only if it still matches the caption that was sent; text changed since
	// then stays.
	if (mDraft.trimmed() == caption) setDraft(QString());
	mWaitingDeadline = now() + WaitingMs;
	mWorkPhase = QStringLiteral("waiting");
	beginReply();
	emit changed();
	refresh(false);
	history(QString(), QStringLiteral("all"));
}

// Notifications

void OrvelleSupervisor::notificationRequest(QJsonObject body) {
	// One notification request runs at a time. Others wait in mNotificationQueue, where a request
	// with the same action and conversation is merged with the one waiting; two that name no
	// conversation also match.
	if (!mAuthorized) return;
	const QString action = body.value("action").toString();
	if (mNotificationRunning) {
		for (QJsonObject &queued : mNotificationQueue) {
			if (queued.value("action") != body.value("action") ||
			    queued.value("conversationId") != body.value("conversationId"))
				continue;
			// For other actions the latest body wins, so switching a setting twice while waiting
			// sends the last choice.
			if (action != u"read") {
				queued = body;
				return;
			}
			// Read marks add up instead: [a, b] waiting and [b, c] arriving become [a, b, c].
			// Above SavedMessages the ids at the front are dropped.
			QJsonArray ids = queued.value("messageIds").toArray();
			for (const QJsonValue &id : body.value("messageIds").toArray())
				if (!ids.contains(id)) ids.append(id);
			while (ids.size() > SavedMessages)
				ids.removeFirst();
			queued.insert("messageIds", ids);
			return;
		}
		mNotificationQueue.append(body);
		return;
	}
	// Filled in at sending time, because an answer received while the request was queued may have
	// brought a newer revision.
	if (action == u"settings") body.insert("revision", mNotificationRevision);
	mNotificationRunning = true;
	request("notifications", body, true,
	        [this, body](int status, const QJsonObject &data) { notificationAnswered(body, status, data); });
}

void OrvelleSupervisor::notificationAnswered(const QJsonObject &body, int status, const QJsonObject &data) {
	// Cleared before anything else, so that the drain at the end can send the next request,
	// whatever this answer held.
	mNotificationRunning = false;
	// At most 18 digits, which fit a 64-bit number, so toLongLong() below cannot overflow.
	static const QRegularExpression Revision(QStringLiteral("^[0-9]{1,18}\\z"));
	const QString revision = data.value("revision").toString();
	bool valid = succeeded(status) && data.value("enabled").isBool() && data.value("revision").isString() &&
	             Revision.match(revision).hasMatch() && Tovik7JsonNumber::whole(data.value("unread"), 0, INT_MAX);
	QVariantMap counts;
	if (valid && data.contains("conversations")) {
		const QJsonValue conversations = data.value("conversations");
		qint64 sum = 0;
		valid = conversations.isObject();
		const QJsonObject object = conversations.toObject();
		for (auto it = object.begin(); valid && it != object.end(); ++it) {
			const auto count = Tovik7JsonNumber::whole(it.value(), 1, INT_MAX);
			valid = OrvelleSupervisorProtocol::uuid(it.key()) && count;
			sum += count.value_or(0);
			counts.insert(it.key(), count.value_or(0));
		}
		// The counts must add up to the total: {A: 2, B: 3} needs "unread" 5. Otherwise the whole
		// answer is rejected.
		valid = valid && sum == Tovik7JsonNumber::whole(data.value("unread")).value_or(-1);
	}
	// Revisions are compared as numbers, since as text "9" would come after "10". An equal
	// revision is still accepted.
	const bool older = !mNotificationRevision.isEmpty() && revision.toLongLong() < mNotificationRevision.toLongLong();
	if (valid && !older) {
		if (body.value("action").toString() == u"read")
			mLastReadBody = QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact));
		mNotificationsReady = true;
		mNotificationsEnabled = data.value("enabled").toBool();
		mNotificationRevision = revision;
		// Deleted conversations are removed after the sum check, because the service's total may
		// still include them.
		for (auto it = counts.begin(); it != counts.end();)
			it = mDeleted.contains(it.key().toLower()) ? counts.erase(it) : std::next(it);
		mUnreadConversations = counts;
		// Counts conversations, not messages: {A: 2, B: 3} gives 2.
		mUnread = int(counts.size());
		emit changed();
	} else if (body.value("action").toString() == u"settings") {
		// An unusable or outdated answer does not show which setting holds now, so the status is
		// asked for again.
		mNotificationQueue.append({{"action", "status"}});
	}
	drainNotifications();
}

void OrvelleSupervisor::drainNotifications() {
	// mNotificationRunning is tested again because a listener to changed may have started a
	// request meanwhile.
	if (mNotificationQueue.isEmpty() || !mAuthorized || mNotificationRunning) return;
	notificationRequest(mNotificationQueue.takeFirst());
}

void OrvelleSupervisor::setNotifications(bool enabled) {
	// Needs a first valid answer, which brings the revision to send. mNotificationsEnabled does
	// not change here but when the answer arrives.
	if (!mNotificationsReady || enabled == mNotificationsEnabled) return;
	notificationRequest({{"action", "settings"}, {"enabled", enabled}, {"revision", mNotificationRevision}});
}

// Links and replies

QVariantMap OrvelleSupervisor::formatReply(const QString &text) const {
	return OrvelleAssistantRichText::render(text);
}

// Tries the service's own link form first, then a general web address. The second way leaves out
// paths with an "api" segment, after percent-decoding and in any letter case: "/app/API/v2" is
// refused, "/apidocs" is not.
void OrvelleSupervisor::openLink(const QString &url) {
	QUrl target = OrvelleSupervisorProtocol::link(url, mBase);
	if (target.isEmpty()) {
		const QUrl safe = OrvelleAssistantRichText::webURL(url);
		static const QRegularExpression Api(QStringLiteral("/api(?:/|$)"), QRegularExpression::CaseInsensitiveOption);
		if (!safe.isEmpty() && !Api.match(QUrl::fromPercentEncoding(safe.path(QUrl::FullyEncoded).toUtf8())).hasMatch())
			target = safe;
	}
	if (target.isEmpty()) {
		failure(QStringLiteral("This link is not a valid HTTPS website address."), General);
		return;
	}
	QDesktopServices::openUrl(target);
}
