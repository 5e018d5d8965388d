// The social inbox: direct messages of the Facebook, Instagram and TikTok accounts the signed-in
// user connected to the service. Everything the page shows is one map, `state`, rebuilt by
// update() after every change; the page's actions arrive as invokables. Every call to the
// service goes through request(), with the closure the service hands over in setContext();
// replies that outlive their context, thread or list are dropped through generation counters.
//
// Content the user hid fails closed: threads and messages are shown and counted only once the
// service has said which of them are hidden. Writes that must not be repeated blindly (replies,
// reactions) are saved in a journal in the settings store before they leave.
#pragma once

#include "service/OrvelleConversationBatch.h"
#include "service/Tovik7Transport.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QObject>
#include <QScopeGuard>
#include <QSet>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

class Tovik7SocialService : public QObject {
	Q_OBJECT
	Q_PROPERTY(QObject *conversationBatch READ getConversationBatch CONSTANT)
	Q_PROPERTY(QVariantMap state READ getState NOTIFY changed)
public:
	using RequestFunction = Tovik7Transport;
	using Callback = Tovik7TransportDone;
	using Clock = std::function<qint64()>;

	static constexpr int RefreshMs = 15000;
	static constexpr int AccountsMs = 300000;
	static constexpr int UnreadMs = 30000;
	static constexpr int SearchLength = 200;
	static constexpr int QuoteLength = 500;
	static constexpr int VisibilityBatch = 200;
	static constexpr int MaxUnreadPages = 1000;
	// What a page of the thread list (and of the forward targets) and one of the unread scan ask
	// for; a longer reply is cut to it.
	static constexpr qsizetype ThreadPage = 50;
	static constexpr qsizetype UnreadPage = 100;
	// Messages asked for per page of a thread's history, and for a row's preview.
	static constexpr qsizetype MessagePage = 50;
	static constexpr qsizetype PreviewPage = 10;
	static constexpr int PreviewsInFlight = 3;
	static constexpr qint64 PreviewIntervalMs = 60000;

	explicit Tovik7SocialService(QObject *parent = nullptr);
	~Tovik7SocialService() override;

	// Binds the inbox to a signed-in user (scope key, media folder, request closure). The same scope
	// again only swaps the closure; another one, the empty one included, starts from nothing.
	void setContext(const QString &scope, const QString &storageDir, RequestFunction requestFunction);

	// Starts "read" or "delete" over the selected conversations, one at a time, on the batch.
	Q_INVOKABLE void conversationAction(const QVariantList &ids, const QString &action);
	Q_INVOKABLE void setVisible(bool visible);
	Q_INVOKABLE void filters(QString search, const QString &platform, const QString &account);
	Q_INVOKABLE void refresh();
	Q_INVOKABLE void moreThreads();
	Q_INVOKABLE void loadPreview(const QString &threadId);
	Q_INVOKABLE void openThread(const QString &id);
	Q_INVOKABLE void moreMessages();
	Q_INVOKABLE void refreshProvider();
	Q_INVOKABLE void markVisibleRead(const QVariantList &visibleIds);
	Q_INVOKABLE void draft(const QString &text);
	Q_INVOKABLE void replyTo(const QString &id);
	Q_INVOKABLE void clearQuote();
	Q_INVOKABLE void chooseFile(const QUrl &url);
	Q_INVOKABLE void removeFile();
	Q_INVOKABLE void send();
	Q_INVOKABLE void checkDelivery();
	Q_INVOKABLE void setMuted(bool muted);
	Q_INVOKABLE bool canReact(const QVariantMap &message) const;
	Q_INVOKABLE bool reactionPending(const QString &messageId) const;
	Q_INVOKABLE void react(const QString &messageId, const QString &emoji);
	Q_INVOKABLE void retryReaction(const QString &messageId);
	// Drops the saved reaction of a message whose outcome stays open, so that it can be chosen anew.
	Q_INVOKABLE void discardReaction(const QString &messageId);
	// Hides 1 to 200 loaded messages of the open thread for the user.
	Q_INVOKABLE void hideMessages(const QVariantList &ids);
	// Deletes the open conversation for the user; a retry sends the saved request unchanged.
	Q_INVOKABLE void deleteConversation();
	Q_INVOKABLE void attachment(const QString &messageId, int index, const QString &action = QStringLiteral("open"));
	Q_INVOKABLE void thumbnail(const QString &messageId, int index);
	Q_INVOKABLE void copyImage(const QUrl &source);
	Q_INVOKABLE void requestSave(const QUrl &source, QString name = QString());
	// replace: the user agreed to replace what is at destination; a name taken otherwise is kept.
	Q_INVOKABLE void saveFile(const QUrl &source, const QUrl &destination, bool replace = false);
	Q_INVOKABLE void forwardTo(const QString &destination, const QVariantList &ids);
	Q_INVOKABLE void loadForwardTargets(QString search, bool more = false);
	Q_INVOKABLE void clearError();

	QObject *getConversationBatch() {
		return &mConversationBatch;
	}
	QVariantMap getState() const {
		return mState;
	}

	// Requests and their failures.
	void request(const QString &op, const QUrlQuery &query, const QJsonObject &body, bool write, Callback callback);
	static bool ok(int status, const QJsonObject &reply);
	// Shows the sentence of the status; aboutThread: the request concerned the open thread, which a
	// 403 or 404 then closes and drops from the list and the counts.
	void problem(int status, bool aboutThread = false);

	// The thread list.
	void loadAccounts();
	void inbox(bool more);
	// The texts of the elements: strings as they are, numbers in decimal, anything else empty.
	static QSet<QString> strings(const QJsonArray &values);
	// Union of two object lists by "id" text, fresh over old, without empty ids, ordered by id text.
	static QJsonArray merge(const QJsonArray &old, const QJsonArray &fresh);

	// Unread counts.
	void unreadSnapshot(const QString &before);

	// The open thread.
	using VisibilityDone = std::function<void(bool ok, const QSet<QString> &hidden)>;
	void history(bool more);
	void visibility(const QJsonArray &messages, int first, QSet<QString> hidden, VisibilityDone done);
	void finishHistory(const QJsonArray &messages, const QJsonValue &next, bool more, QSet<QString> hidden);
	QString id() const;
	void clearPrivateThread();
	void update();
	// Until the returned guard goes, update() only notes that it is due; the last guard to go runs
	// it once. A step that changes several things (a show: accounts, list, thread, error) is then
	// one `changed`, so the page's bindings read the state once.
	using UpdateHold = QScopeGuard<std::function<void()>>;
	[[nodiscard]] UpdateHold holdUpdates();

	// Composer, sending and the journal. receipts' continuation learns whether the service gave a
	// consistent account of the thread's sends.
	using ReceiptsDone = std::function<void(bool consistent)>;
	QVariantMap message(const QString &id) const;
	QString outgoingText() const;
	bool permitsSending() const;
	void receipts(ReceiptsDone done);
	void applyReceipt(const QJsonObject &record);
	QString journal(const QString &kind, const QString &key) const;
	QJsonObject pending(const QString &kind, const QString &key) const;
	bool savePending(const QString &kind, const QJsonObject &record, const QString &key);
	void finishPending(const QString &kind, const QString &key);
	void submitReaction(const QJsonObject &body, const QString &key, bool retry);

	// Hidden message ids per thread, kept in the settings store; the set only grows.
	void suppress(const QString &threadId, const QSet<QString> &ids);
	QSet<QString> suppressed(const QString &threadId) const;
	// Media: one attachment's local copy (an empty URL on failure), the cache emptied (files a
	// composer holds are kept, while the scope lasts), the attachment upload (the continuation gets
	// "" without attachment, "!error" after a failure, else the asset id).
	using DownloadDone = std::function<void(const QUrl &file, const QString &mime)>;
	static constexpr qint64 TransferLimit = 26214400;
	static constexpr qint64 CacheLimit = 104857600;
	static constexpr qint64 TiktokLimit = 3145728;
	static constexpr int TransferTimeoutMs = 90000;
	void download(const QString &threadId, const QString &messageId, int index, DownloadDone done);
	void tidyCache();
	// The folder of the caches under the application's data folder.
	static constexpr char StorageFolderName[] = "social-media";
	// Removes the cached files a run that ended without its stop (a kill, a crash, a power cut)
	// left in storageDir, which no later run lists: called as the program starts, before any
	// context. The saved images and anything else of the folder stay.
	static void removeLeftovers(const QString &storageDir);
	void upload(std::function<void(const QString &mediaId)> done);
	static QString mediaMime(const QString &path);
	static bool safeMedia(const QUrl &url);
	bool allowedFile(const QUrl &url) const;

	static QString uid();
	static QString title(const QJsonObject &thread);
	static bool terminal(const QString &state);
	// The text of a JSON value: a string as it is, a number in decimal, a bool as "true" or "false",
	// anything else empty.
	static QString text(const QJsonValue &value);
	// The first length UTF-16 units, one less when the cut would split a surrogate pair.
	static QString cut(const QString &value, int length);

	// Tests run without a window: the application's activity and the clock are theirs to set.
	void setApplicationActive(std::function<bool()> active) {
		mApplicationActive = std::move(active);
	}
	void setClock(Clock clock) {
		mNow = std::move(clock);
	}
	QString getScopeKey() const {
		return mAccountScope;
	}
	QString getCacheFolder() const {
		return mStorageDir;
	}
	const RequestFunction &getTransport() const {
		return mRequestFunction;
	}

signals:
	void changed();
	void previewReady(QUrl url, QString mime, QString name);
	void saveReady(QUrl source, QUrl suggestion);

private:
	friend struct Tovik7SocialServiceTestAccess;
	QString threadKey() const;
	QString draftHash(const QString &text, const QVariant &file) const;
	bool readOnly() const;
	void confirmRead(int status, const QJsonObject &reply, const QString &threadId);
	// Runs the reload asked for while the last load of the same thread ran.
	void rerunHistory();
	// Runs the list's reload asked for while a load of the list ran.
	void rerunInbox();
	void boundCache(const QString &stored);
	QSet<QString> composerFiles() const;
	void transfer(const QString &key, const QUrl &url, int generation, DownloadDone done);
	void runAction(const QString &conversationId, const QString &action, OrvelleConversationBatch::Done done);
	void previewChecked(const QString &threadId, int epoch, int status, const QJsonObject &reply,
	                    const QJsonArray &items, const QJsonArray &ids);

	OrvelleConversationBatch mConversationBatch;
	QVariantMap mState;
	RequestFunction mRequestFunction;
	QString mAccountScope;
	QString mStorageDir;
	QString mSearch;
	QString mPlatform;
	QString mAccount;
	QString mThreadsCursor;
	QString mOlderCursor;
	QString mForwardCursor;
	QJsonArray mThreads;
	QJsonArray mMessages;
	QJsonArray mSends;
	QJsonArray mForwardTargets;
	QJsonObject mThread;
	QHash<QString, QVariantMap> mComposers;
	QHash<QString, QString> mPreviews;
	QHash<QString, qint64> mPreviewRequestedAt;
	QSet<QString> mPreviewsLoading;
	mutable QHash<QString, QSet<QString>> mHiddenMessages; // read through from the settings store
	QHash<QString, QUrl> mMediaFiles;
	QSet<QString> mDownloading;
	QSet<QString> mThumbnailRequests;
	QStringList mMediaOrder;
	QNetworkAccessManager mNetwork;
	QTimer mRefreshTimer;
	QTimer mAccountsTimer;
	QTimer mUnreadTimer;
	QHash<QString, int> mUnreadCounts;
	QHash<QString, int> mUnreadScan;
	QSet<QString> mUnreadScanCursors;
	bool mUnreadScanning = false;
	bool mReadPending = false;
	int mUnreadGeneration = 0;
	int mUnreadScanGeneration = 0;
	int mRequestGeneration = 0;
	int mListGeneration = 0;
	int mThreadGeneration = 0;
	int mHiddenEpoch = 0;
	int mForwardGeneration = 0;
	bool mVisible = false;
	int mUpdatesHeld = 0;
	bool mUpdateHeld = false;
	bool mInboxBusy = false;
	// The first page of the list was asked for while a load ran.
	bool mInboxRerun = false;
	bool mHistoryBusy = false;
	// The thread generation of a reload asked for during a load; -1 for none.
	int mHistoryRerun = -1;
	bool mHistoryReady = false;
	bool mSending = false;
	bool mActionBusy = false;

	std::function<bool()> mApplicationActive;
	Clock mNow;
};
