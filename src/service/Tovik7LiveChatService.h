// The agent side of the website live chat: capabilities, presence, the agent's sites and
// conversations, alerts for new visitor messages and the visitor's details. Everything the Live
// Chat page shows is published in one map, `state`; the service is reached only through the
// transport the session hands over with the signed-in context.
#pragma once

#include "service/OrvelleConversationBatch.h"
#include "service/Tovik7BoundedStore.h"
#include "service/Tovik7Transport.h"
#include "tool/desktop/DesktopOpener.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <functional>

class Tovik7LiveChatService : public QObject {
	Q_OBJECT
	Q_PROPERTY(QObject *conversationBatch READ getConversationBatch CONSTANT)
	Q_PROPERTY(QVariantMap state READ getState NOTIFY changed)
public:
	using Clock = std::function<qint64()>; // milliseconds since the epoch
	using ApplicationState = std::function<Qt::ApplicationState()>;

	// An alert scan reads at most MaxScanPages pages of ScanPage conversations.
	static constexpr qsizetype MaxScanPages = 1000;
	static constexpr qsizetype ScanPage = 100;
	static constexpr int ActivePollMs = 5000;
	static constexpr int IdlePollMs = 30000;
	static constexpr int HeartbeatMs = 30000;
	static constexpr int TickMs = 1000;
	static constexpr int FirstBackoffMs = 10000;
	static constexpr int MaxBackoffMs = 60000;

	explicit Tovik7LiveChatService(QObject *parent = nullptr);
	~Tovik7LiveChatService() override;

	// Binds the signed-in user (all empty once signed out). The same scope only takes the new
	// transport; another one starts afresh and discovers what the account may use.
	void setContext(const QString &scopeKey, const QUrl &baseUrl, const QString &deviceId, const QString &storageDir,
	                Tovik7Transport request);
	// The final "away" at sign-out and quit.
	void leave();

	Q_INVOKABLE void conversationAction(const QVariantList &ids, const QString &action);
	Q_INVOKABLE void setVisible(bool visible);
	Q_INVOKABLE void setActive(bool active);
	Q_INVOKABLE void setAway(bool away);
	Q_INVOKABLE void refresh();
	Q_INVOKABLE void filters(QString search, const QString &site, const QString &status, bool mine, bool unread);
	Q_INVOKABLE void openThread(QString uuid);
	Q_INVOKABLE void closeThread();
	Q_INVOKABLE void moreThreads();
	Q_INVOKABLE void moreMessages();
	// The newest message the page shows completely.
	Q_INVOKABLE void markDisplayed(const QString &messageId);
	Q_INVOKABLE void draft(QString text);
	Q_INVOKABLE void chooseFile(const QUrl &url);
	Q_INVOKABLE void removeFile();
	// Saves the reply in the outbox, then sends it.
	Q_INVOKABLE void send();
	// Sends the saved reply again, unchanged.
	Q_INVOKABLE void retrySend();
	Q_INVOKABLE void setStatus(const QString &status);
	// An agent id (number or decimal text), or null or empty text for nobody.
	Q_INVOKABLE void assign(const QVariant &actor);
	Q_INVOKABLE void setMuted(bool muted);
	Q_INVOKABLE QVariantList visitorDetails(const QVariantMap &context, const QString &timestamp) const;
	Q_INVOKABLE void preferences(const QString &siteId, bool push, bool email);
	// Fetches an attachment of the open conversation, then "thumbnail", "preview", "save" or "copy".
	Q_INVOKABLE void attachment(const QString &message, int index, const QString &action = QStringLiteral("preview"));
	// A cached attachment to the file the user chose; replace: the user agreed to replace what is
	// there (a name taken otherwise is kept, and the save refused).
	Q_INVOKABLE void saveFile(const QUrl &source, const QUrl &destination, bool replace = false);
	Q_INVOKABLE void copyImage(const QUrl &source);
	Q_INVOKABLE void openFile(const QUrl &source);
	Q_INVOKABLE void clearError();

	QObject *getConversationBatch() const {
		return mConversationBatch;
	}
	QVariantMap getState() const {
		return mState;
	}

	// The one-line summary of a visitor context shown under an incoming message.
	static QString contextText(const QJsonObject &context, const QString &name, const QString &email);
	// A conversation id: a UUID in 8-4-4-4-12 form, either letter case.
	static bool validId(const QString &text);

	// Operations the timers, the owner and the other operations call.
	void discover();
	void heartbeat();
	void availability();
	void sites();
	void inbox(bool more);
	void alerts(const QString &before, const QString &beforeId);
	void problem(int status, const QString &code, bool dropThread);
	bool permits(const QString &operation) const;
	QString id() const;
	QJsonObject site() const;

	void history(bool older);
	void historyPage(QUrlQuery query, QJsonArray collected, qint64 after, bool older, int generation);
	void mergeMessages(const QJsonArray &page);
	void clearThread(bool dropDraft);
	// The outbox: one saved reply per conversation, on disk until the service settles it.
	QString journal(const QString &conversationId) const;
	QJsonObject pending(const QString &conversationId) const;
	bool savePending(const QString &conversationId, const QJsonObject &record);
	void finishPending(const QString &conversationId);
	void clearOutbox();
	void submit(const QJsonObject &record);
	// Sends an operation about the open conversation, then reloads it and the list.
	void action(const QString &operation, QJsonObject body);
	// Attachments: the four types taken, the type the bytes show.
	static bool acceptedMime(const QString &mime);
	static QString fileMime(const QByteArray &bytes);
	// Media: a cached file of this service, and what an action does with it.
	bool owned(const QUrl &url) const;
	void deliverMedia(const QUrl &file, const QString &mime, const QString &name, const QString &action);
	// Hands a cached document to the desktop's default application, and says so when none takes it.
	void openDocument(const QUrl &file);
	DesktopOpener &getOpener() {
		return mOpener;
	}
	void tidyMedia();
	// The folder of the live chat's stores under the application's data folder.
	static constexpr char StorageFolderName[] = "livechat";
	// Removes the media a run that ended without its stop left in storageDir's cache: called as
	// the program starts, before any context. The scopes' preferences and outboxes stay.
	static void removeLeftovers(const QString &storageDir);
	bool typingAllowed() const;
	bool receiptsAllowed() const;

	// Tests: time, the application's state and the timers.
	void setClock(Clock clock) {
		mClock = std::move(clock);
	}
	void setApplicationState(ApplicationState state) {
		mApplicationState = std::move(state);
	}
	const QTimer &pollTimer() const {
		return mPollTimer;
	}
	const QTimer &heartbeatTimer() const {
		return mHeartbeatTimer;
	}
	const QTimer &tickTimer() const {
		return mTickTimer;
	}
	void pollTick();
	void secondTick();
	int backoff() const {
		return mBackoffMs;
	}
	bool isReady() const {
		return mReady;
	}
	// The conversations whose last message the alert scans remember.
	qsizetype lastSeenKept() const {
		return mLastSeenMessage.size();
	}
	bool isBlocked() const {
		return mBlocked;
	}
	QString getPresenceSent() const {
		return mPresenceSent;
	}
	QString getScopeKey() const {
		return mScopeKey;
	}
	QUrl getBase() const {
		return mBaseUrl;
	}
	QString getDeviceId() const {
		return mDeviceId;
	}
	QString getFolder() const {
		return mStorageDir;
	}
	const Tovik7Transport &getTransport() const {
		return mRequestFunction;
	}
	QString getOpenThread() const {
		return id();
	}

signals:
	void changed();
	// A new visitor message that deserves a desktop notification.
	void notification(QString conversation, QString title, QString messageId);
	void previewReady(QUrl source, QString mime, QString name);
	// suggestion: a file in the user's download folder.
	void saveReady(QUrl source, QUrl suggestion);

private:
	// A reply the service accepted: a 2xx status with "success" true.
	static bool ok(int status, const QJsonObject &reply);
	// A string field of a reply, or empty.
	static QString text(const QJsonValue &value);
	void update();
	void request(const QString &operation, const QUrlQuery &query, const QJsonObject &body, bool write,
	             Tovik7TransportDone done);
	void applicationStateChange(Qt::ApplicationState state);
	void bulkRead(const QString &conversation, const QHash<QString, qint64> &lastMessages,
	              OrvelleConversationBatch::Done done);
	void bulkDelete(const QString &conversation, OrvelleConversationBatch::Done done);
	void refreshMessage(const QString &message, int index, const QString &action);
	void changeActive(bool active);
	void sendPresence(const QString &status);
	QString desiredPresence() const;
	void closeConversation();
	void loseAccess();
	void growBackoff();
	void stopTimers();
	void readMuted();
	void writeMuted();
	qint64 now() const {
		return mClock();
	}
	bool visitorTyping() const;
	// A cursor or message id as the service sends it, string or number, as text.
	static QString textOf(const QJsonValue &value);
	QVariantMap messageMap(const QJsonObject &message) const;

	OrvelleConversationBatch *mConversationBatch;
	QVariantMap mState;
	Tovik7Transport mRequestFunction;
	QString mScopeKey;
	QString mDeviceId;
	QString mStorageDir;
	QString mSearch;
	QString mSiteFilter;
	QString mStatusFilter;
	QString mListBefore;
	QString mListBeforeId;
	QUrl mBaseUrl;
	QJsonObject mCapabilities;
	QJsonObject mThread;
	QJsonObject mSiteAvailability;
	QJsonArray mSiteList;
	QJsonArray mThreads;
	QJsonArray mMessages;
	QJsonArray mNotificationPreferences;
	// Whether a site's new messages are announced, by the site's id, as the last of its
	// preferences says: the alert scan asks for each conversation it reads.
	QHash<QJsonValue, bool> mPushBySite;
	// The sites reply's lists, and what is worked out of them.
	void takeSites(const QJsonArray &sites, const QJsonArray &preferences);
	QHash<QString, QVariantMap> mDrafts;
	mutable QHash<QString, QJsonObject> mOutboxCache;
	mutable QSet<QString> mOutboxChecked;
	// A conversation's last message as the alert scan saw it: one scan sees at most what it
	// asks for, MaxScanPages pages of ScanPage, and the entries seen longest ago go first.
	Tovik7BoundedStore<QString, QString> mLastSeenMessage{MaxScanPages * ScanPage};
	QHash<QString, int> mUnreadCounts;
	QHash<QString, int> mScanCounts;
	QSet<QString> mScanPages;
	int mCountsEpoch = 0;
	int mScanEpoch = 0;
	QSet<QString> mGoneConversations;
	QSet<QString> mMutedConversations;
	QHash<QString, QUrl> mMediaCache;
	QSet<QString> mMediaLoading;
	QSet<QString> mMediaRefreshed;
	QStringList mMediaOrder;
	QNetworkAccessManager mNetwork;
	DesktopOpener mOpener;
	QTimer mPollTimer;
	QTimer mHeartbeatTimer;
	QTimer mTickTimer;
	int mGeneration = 0;
	int mListGeneration = 0;
	int mThreadGeneration = 0;
	int mBackoffMs = 0;
	bool mVisible = false;
	bool mActive = false;
	bool mAway = false;
	bool mMineOnly = false;
	bool mUnreadOnly = false;
	bool mReady = false;
	bool mBlocked = false;
	bool mInboxBusy = false;
	bool mHistoryBusy = false;
	bool mSending = false;
	bool mActionBusy = false;
	bool mReadBusy = false;
	bool mAlertsPrimed = false;
	bool mDiscovering = false;
	bool mPresenceBusy = false;
	bool mAlertsBusy = false;
	bool mHasMoreMessages = false;
	qint64 mOldestBefore = 0;
	qint64 mNewestMessageId = 0;
	qint64 mReadUpTo = 0;
	qint64 mLastTypingAt = 0;
	qint64 mSitesLoadedAt = 0;
	QString mPresenceSent;
	// The presence request under way and its serial: `leave` may overtake an "available" with
	// its "away", whose reply then alone counts.
	QString mPresenceInFlight;
	int mPresenceSerial = 0;
	Clock mClock;
	ApplicationState mApplicationState;
};
