// The Assistant chat: the client of the service's AI assistant for the signed-in account. It is
// bound to the account through context, opens by checking the owner's identity and the
// Assistant's enablement, restores its saved state from the keychain, keeps the composer draft
// per conversation, follows the service's work phase and mirrors the unread replies. Every
// request goes through request, whose generation drops answers that belong to an older binding.
#pragma once

#include "service/OrvelleConversationBatch.h"
#include "service/OrvelleSupervisorMessages.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <memory>

class OrvelleAudioBackend;
class OrvelleSupervisorBuilder;
class OrvelleSupervisorTransfer;
class OrvelleSupervisorVoice;
class OrvelleVoiceRecording;

class OrvelleSupervisor : public QObject {
	Q_OBJECT
	Q_PROPERTY(QObject *conversationBatch READ getConversationBatch CONSTANT)
	Q_PROPERTY(QVariantList reportableMessages READ getReportableMessages NOTIFY changed)
	Q_PROPERTY(bool notificationsReady MEMBER mNotificationsReady NOTIFY changed)
	Q_PROPERTY(bool notificationsEnabled MEMBER mNotificationsEnabled NOTIFY changed)
	Q_PROPERTY(int unread MEMBER mUnread NOTIFY changed)
	Q_PROPERTY(QVariantMap unreadConversations MEMBER mUnreadConversations NOTIFY changed)
	Q_PROPERTY(QObject *recording READ getRecordingObject CONSTANT)
	Q_PROPERTY(QObject *voice READ getVoiceObject CONSTANT)
	Q_PROPERTY(bool voiceStarting MEMBER mVoiceStarting NOTIFY changed)
	Q_PROPERTY(QObject *transfer READ getTransferObject CONSTANT)
	Q_PROPERTY(bool available READ isAvailable NOTIFY changed)
	Q_PROPERTY(bool authorized MEMBER mAuthorized NOTIFY changed)
	Q_PROPERTY(bool busy MEMBER mBusy NOTIFY changed)
	Q_PROPERTY(bool consent MEMBER mConsent NOTIFY changed)
	Q_PROPERTY(bool loaded MEMBER mLoaded NOTIFY changed)
	Q_PROPERTY(QString workPhase MEMBER mWorkPhase NOTIFY changed)
	Q_PROPERTY(bool pending READ pending NOTIFY changed)
	Q_PROPERTY(bool textRequestPending READ isTextRequestPending NOTIFY changed)
	// Whether newConversation starts one now: what offers it follows this, never a rule of its own.
	Q_PROPERTY(bool canStartConversation READ canStartConversation NOTIFY changed)
	Q_PROPERTY(bool textSending MEMBER mTextSending NOTIFY changed)
	Q_PROPERTY(bool acceptingMessage MEMBER mAcceptingMessage NOTIFY changed)
	Q_PROPERTY(bool outboxPaused MEMBER mOutboxPaused NOTIFY changed)
	Q_PROPERTY(int queuedMessages READ getQueuedMessages NOTIFY changed)
	Q_PROPERTY(QString replyLabel MEMBER mReplyLabel NOTIFY changed)
	Q_PROPERTY(bool conversationReady MEMBER mConversationReady NOTIFY changed)
	Q_PROPERTY(bool conversationUnavailable MEMBER mConversationUnavailable NOTIFY changed)
	Q_PROPERTY(bool hasOlder READ hasOlder NOTIFY changed)
	Q_PROPERTY(bool historyMore READ hasHistoryMore NOTIFY historyChanged)
	Q_PROPERTY(bool historyBusy MEMBER mHistoryBusy NOTIFY historyChanged)
	Q_PROPERTY(QString error MEMBER mError NOTIFY changed)
	Q_PROPERTY(QString draft MEMBER mDraft NOTIFY draftChanged)
	Q_PROPERTY(QString conversationId MEMBER mConversationId NOTIFY changed)
	Q_PROPERTY(QVariantList conversations MEMBER mConversations NOTIFY historyChanged)
	Q_PROPERTY(QAbstractItemModel *messages READ getMessages CONSTANT)
public:
	// The activity that owns the error line, so that its later success clears only its own error.
	// Hold: the open conversation's own unfinished work kept the user in it; the line goes once
	// nothing holds the conversation any more.
	enum ErrorSource : qint32 { General = 0, Conversation = 1, History = 2, Delivery = 3, Hold = 4 };
	Q_ENUM(ErrorSource)

	using RequestDone = std::function<void(int status, const QJsonObject &data)>;
	// (path under the Assistant's API, body, hasBody, done)
	using Requester = std::function<void(const QString &path, const QJsonObject &body, bool hasBody, RequestDone done)>;
	using KeychainReader =
	    std::function<void(const QString &key, std::function<void(bool ok, const QByteArray &data)>)>;
	using KeychainWriter =
	    std::function<void(const QString &key, const QByteArray &data, std::function<void(bool ok)> done)>;
	using TicketDone = std::function<void(int status, const QJsonObject &data, const QString &token)>;
	using VoiceTicketProvider = std::function<void(const QJsonObject &body, TicketDone done)>;
	using Clock = std::function<qint64()>;

	explicit OrvelleSupervisor(QObject *parent = nullptr);
	~OrvelleSupervisor() override;

	// For tests: the time in ms since the epoch, the three timers' intervals, the application state.
	void setClock(Clock now);
	void setIntervals(int saveMs, int pollMs, int notificationMs);
	// The application became active or went to the background.
	void setApplicationState(Qt::ApplicationState state);

	bool isCallActive() const {
		return mCallActive;
	}
	// Emits changed in every case. A call that starts ends live voice and finishes a voice note.
	void setCallActive(bool active);
	// The sound devices of live voice and voice notes (the system's when none is set).
	void setAudioBackend(std::shared_ptr<OrvelleAudioBackend> backend);

	QString getMediaFolder() const {
		return mMediaFolder;
	}
	void setMediaFolder(const QString &folder);
	void setVoiceTicketProvider(VoiceTicketProvider provider);
	const VoiceTicketProvider &getVoiceTicketProvider() const {
		return mVoiceTicketProvider;
	}

	// Binds the controller to the account: base is the CRM API base, actorId the user's id and
	// authorized whether the service lets the user use the Assistant. The same base, id and outcome
	// change nothing (the closures passed are then not taken); another binding resets the
	// controller and, when acceptable, opens it.
	void context(const QUrl &base, const QString &actorId, bool authorized, Requester requester,
	             KeychainReader keychainReader, KeychainWriter keychainWriter);
	QUrl getBase() const {
		return mBase;
	}
	QString getIdentity() const {
		return mActorId;
	}
	bool isAvailable() const {
		return mAvailable;
	}
	bool isAuthorized() const {
		return mAuthorized;
	}
	bool isBusy() const {
		return mBusy;
	}
	bool isLoaded() const {
		return mLoaded;
	}
	bool hasConsent() const {
		return mConsent;
	}
	const Requester &getRequester() const {
		return mRequester;
	}
	const KeychainReader &getKeychainReader() const {
		return mKeychainReader;
	}
	const KeychainWriter &getKeychainWriter() const {
		return mKeychainWriter;
	}

	// Sends one Assistant request; the answer reaches done only while the binding is unchanged. A
	// 401 or 403 drops the authorisation, the counts and live voice. Unbound: 403 at once.
	void request(const QString &path, const QJsonObject &body, bool hasBody, RequestDone done);
	QString getError() const {
		return mError;
	}
	ErrorSource getErrorSource() const {
		return mErrorSource;
	}
	// Sets the error line and its owner; emits changed.
	void failure(const QString &message, ErrorSource source);
	// Clears the error line when source set it.
	void clearError(ErrorSource source);
	// Whether a message may be sent (queued) or an idle-only operation may start; else the reason
	// goes on the error line.
	bool writable(bool queued);
	// Writes the saved state now; done (may be empty) learns whether it was written.
	void persist(std::function<void(bool ok)> done = {});
	// The keychain account of the saved state: "assistant-v1-" and the SHA-256 of base and actor.
	QString storageKey() const;
	// Forgets everything of the bound conversation; the binding stays.
	void reset();
	// A reply is expected: a message in flight or queued, or the service still working.
	bool pending() const;
	// Work of the open conversation that leaving it would strand, as the refusal to leave names it:
	// a message in flight or queued, live voice, a serialized operation; empty when there is none.
	// A reply the service is still producing is not: the service keeps it, and it shows when the
	// conversation is opened again.
	QString conversationHold() const;
	bool holdsConversation() const {
		return !conversationHold().isEmpty();
	}
	bool canStartConversation() const {
		return mAuthorized && !holdsConversation();
	}
	// A new random UUID, lower case, without braces.
	static QString newId();
	// The notifications request (its body's "action": "status", "read" or "settings"), sent or
	// merged into the queue while another runs.
	void notificationRequest(QJsonObject body);
	void drainNotifications();
	// Asks the service for the open conversation's work phase.
	void refreshWorkStatus();
	// A new label for the running reply, never the current one.
	void beginReply();

	// The members of the conversation work.
	// One page of a conversation: its latest, an older one, or the first of one being opened.
	void readConversation(const QString &id, bool older, bool opening);
	// One page of the conversation list, the next one when more.
	void historyPage(bool more);
	// The id joins the deleted conversations, leaves the list, the unread counts and the queue.
	void rememberDeleted(const QString &id);
	// The open conversation is gone on the service: its unsent work moves to a new conversation.
	void recoverDeleted();
	void finishDeletedRecovery();
	// The rows with the in-flight and queued messages merged in, each with its delivery state.
	QList<QVariant> withOutbox(const QList<QVariant> &list) const;
	// Sends the head of the outbox when nothing else runs.
	void drainOutbox();

	OrvelleSupervisorTransfer *transfer() const {
		return mTransfer;
	}
	OrvelleSupervisorVoice *voice() const {
		return mVoice;
	}
	OrvelleVoiceRecording *recording() const {
		return mRecording;
	}
	OrvelleSupervisorMessages *messageList() {
		return &mMessages;
	}
	QString getDraft() const {
		return mDraft;
	}
	QString getWorkPhase() const {
		return mWorkPhase;
	}
	QString getReplyLabel() const {
		return mReplyLabel;
	}
	QString getConversationId() const {
		return mConversationId;
	}
	QJsonObject getDrafts() const {
		return mDrafts;
	}
	QJsonArray getOutbox() const {
		return mOutbox;
	}
	QJsonObject getInFlight() const {
		return mInFlight;
	}
	// Oldest deletion first.
	QStringList getDeletedConversations() const {
		return mDeleted;
	}
	QJsonObject getRecoveryRecord() const {
		return mRecoveryRecord;
	}
	QVariantList getConversations() const {
		return mConversations;
	}
	bool isReading() const {
		return mReading;
	}
	int getUnread() const {
		return mUnread;
	}
	QVariantMap getUnreadConversations() const {
		return mUnreadConversations;
	}
	bool areNotificationsReady() const {
		return mNotificationsReady;
	}
	QList<QJsonObject> getNotificationQueue() const {
		return mNotificationQueue;
	}

	Q_INVOKABLE void conversationAction(const QVariantList &ids, const QString &action);
	Q_INVOKABLE void startRecording();
	Q_INVOKABLE void attachRecording();
	Q_INVOKABLE void startVoice();
	Q_INVOKABLE void stopVoice();
	Q_INVOKABLE void moreHistory();
	Q_INVOKABLE void markDisplayed(const QVariantList &visibleIds);
	Q_INVOKABLE void setNotifications(bool enabled);
	// Opens the Assistant for the bound account: identity, enablement, then the saved state.
	Q_INVOKABLE void enter();
	Q_INVOKABLE void setVisible(bool value);
	// The consent to share the conversation with the AI; saved with the state.
	Q_INVOKABLE void allowAI(bool value);
	Q_INVOKABLE void setDraft(const QString &value);
	Q_INVOKABLE void send();
	Q_INVOKABLE void retryQueuedMessages();
	Q_INVOKABLE void refresh(bool older = false);
	Q_INVOKABLE void history(const QString &query = QString(), const QString &channel = QStringLiteral("all"));
	Q_INVOKABLE void openConversation(const QString &id);
	Q_INVOKABLE void newConversation();
	Q_INVOKABLE void deleteConversation(const QString &id);
	// Opens a page of the service's web application, or a safe https address without an api
	// segment, in the browser; anything else only sets the error line.
	Q_INVOKABLE void openLink(const QString &url);
	// The reply's Markdown as the page shows it: {"html", "links", "plainText"}.
	Q_INVOKABLE QVariantMap formatReply(const QString &text) const;
	Q_INVOKABLE int textBytes(const QString &text) const;
	Q_INVOKABLE void report(const QString &messageId, const QString &reason, const QString &details);
	Q_INVOKABLE void action(const QString &id);
	Q_INVOKABLE void approveAction(const QString &id, const QString &digest);
	Q_INVOKABLE void workflow(const QString &messageId, const QString &target);

	// The application quits: the state is saved at once and everything running stops.
	void shutDown();

signals:
	void changed();
	void draftChanged();
	void historyChanged();
	void actionReady(const QVariantMap &value);
	void sent();

private:
	QObject *getConversationBatch() {
		return &mBatch;
	}
	QAbstractItemModel *getMessages() {
		return &mMessages;
	}
	QVariantList getReportableMessages() const;
	QObject *getRecordingObject() const;
	QObject *getVoiceObject() const;
	QObject *getTransferObject() const;
	bool isTextRequestPending() const {
		return !mInFlight.isEmpty();
	}
	int getQueuedMessages() const {
		return int(mOutbox.size());
	}
	bool hasOlder() const {
		return !mOlderCursor.isEmpty();
	}
	bool hasHistoryMore() const {
		return !mHistoryCursor.isEmpty();
	}
	qint64 now() const;
	void deauthorize();
	void identityAnswered(int status, const QJsonObject &data);
	void enablementAnswered(int status, const QJsonObject &data);
	void restore(bool ok, const QByteArray &bytes);
	// The checks of the saved record after its frame: false when it was refused.
	bool restoreRecord(const QJsonObject &record);
	void notificationAnswered(const QJsonObject &body, int status, const QJsonObject &data);
	void rebindTransfer();
	void attachmentReceived(const QString &caption);
	void notificationTick();
	void pollTick();
	// The chat request of the in-flight entry, and its reply.
	void sendChat();
	void chatAnswered(const QJsonObject &entry, int status, const QJsonObject &data);
	// A message that was not sent leaves the outbox and the transcript; its text goes back to the
	// composer, before what the user typed since.
	void withdraw(const QJsonObject &entry, const QString &text);
	// Every unsent message: the outbox, the in-flight entry and a pending recovery's messages.
	int unsentCount() const;
	void listAnswered(bool more, const QString &before, int status, const QJsonObject &data);
	void readAnswered(const QString &id, bool older, bool opening, int status, const QJsonObject &data);
	void readMissing(const QString &id, bool opening, const QJsonObject &data);
	// The work phase goes back to idle, and a reply-status answer on its way is dropped.
	void resetWorkStatus();
	// The delete request; done learns whether the service confirmed it.
	void deleteRequest(const QString &id, std::function<void(bool confirmed)> done);
	void deleted(const QString &id);
	void voicePermissionAnswered(bool granted, quint64 request, quint64 consent, quint64 voice);
	void voiceTicketAnswered(int status, const QJsonObject &ticket, const QString &token, quint64 request,
	                         quint64 consent, quint64 voice);
	// True while the conversation and its latest plan are still those of the hand-off.
	std::function<bool()> workflowGuard(const QString &messageId);

	OrvelleConversationBatch mBatch;
	OrvelleSupervisorMessages mMessages;
	QTimer mSaveTimer;
	QTimer mReplyPollTimer;
	QTimer mNotificationTimer;
	// Read at every change of the service's context, hundreds of times in a burst of messages:
	// one object kept, which sees writes through any other QSettings of this process at once.
	const QSettings mSettings;
	OrvelleVoiceRecording *mRecording = nullptr;
	OrvelleSupervisorBuilder *mBuilder = nullptr;
	OrvelleSupervisorVoice *mVoice = nullptr;
	OrvelleSupervisorTransfer *mTransfer = nullptr;

	QUrl mBase;
	QString mActorId;
	bool mAvailable = false;
	Requester mRequester;
	KeychainReader mKeychainReader;
	KeychainWriter mKeychainWriter;
	VoiceTicketProvider mVoiceTicketProvider;
	QString mMediaFolder;
	Clock mNow;
	Qt::ApplicationState mApplicationState = Qt::ApplicationActive;

	QString mConversationId;
	QString mDraft;
	QString mError;
	ErrorSource mErrorSource = General;
	bool mAuthorized = false;
	bool mBusy = false;
	bool mConsent = false;
	bool mLoaded = false;
	bool mVisible = false;
	bool mConversationReady = false;
	bool mConversationUnavailable = false;
	QString mWorkPhase = QStringLiteral("idle");
	QString mReplyLabel = QStringLiteral("Thinking…");
	QJsonArray mOutbox;
	QJsonObject mInFlight;
	bool mOutboxPaused = false;
	bool mTextSending = false;
	bool mAcceptingMessage = false;
	// Live voice as changed last announced it.
	bool mVoiceActive = false;
	QJsonObject mDrafts;
	qint64 mWaitingDeadline = 0;
	bool mWorkStatusRunning = false;
	bool mReplyPending = false;
	bool mReading = false;
	bool mRefreshAgain = false;
	QString mOlderCursor;
	QVariantList mConversations;
	QString mHistoryQuery;
	QString mHistoryChannel = QStringLiteral("all");
	QString mHistoryCursor;
	QSet<QString> mUsedHistoryCursors;
	bool mHistoryBusy = false;
	// Lower-case, oldest deletion first.
	QStringList mDeleted;
	QJsonObject mRecoveryRecord;
	bool mRecovering = false;
	bool mNotificationsReady = false;
	bool mNotificationsEnabled = true;
	int mUnread = 0;
	QVariantMap mUnreadConversations;
	QList<QJsonObject> mNotificationQueue;
	QString mNotificationRevision;
	QString mLastReadBody;
	bool mNotificationRunning = false;
	QHash<QString, QString> mReportIds;
	bool mVoiceStarting = false;
	bool mCallActive = false;

	quint64 mRequestGeneration = 0;
	quint64 mOutboxGeneration = 0;
	quint64 mWorkStatusGeneration = 0;
	quint64 mVoiceGeneration = 0;
	quint64 mConsentGeneration = 0;
	quint64 mReadGeneration = 0;
	quint64 mHistoryGeneration = 0;
};
