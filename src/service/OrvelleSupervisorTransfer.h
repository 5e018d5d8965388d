// The attachment pipeline of the Assistant chat: at most one staged file per conversation. A
// selected file is copied into the account's private folder with its SHA-256 and the MD5 of each
// 8 MiB part, described by a draft record kept in the keychain under the transport key, uploaded
// part by part to pre-signed object-store URLs the service hands out, verified by the service and
// finally attached to the conversation. Every step survives a pause, a failure or a restart: the
// record and the private copy stay until the service confirms the attachment or the user removes
// the file, and a new attempt resumes from the parts the service already holds.
//
// UI thread only, except the copy job, which gets plain values and reports back through a queued
// call. Every continuation carries the generation it started with and does nothing once pause
// (also called by context and remove) has moved it.
#pragma once

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <functional>

class QNetworkReply;
class QTimer;

class OrvelleSupervisorTransfer : public QObject {
	Q_OBJECT
	Q_PROPERTY(bool audioRecording MEMBER mAudioRecording NOTIFY changed)
	Q_PROPERTY(QUrl stagedAudio READ getStagedAudio NOTIFY changed)
	Q_PROPERTY(bool enabled MEMBER mEnabled NOTIFY changed)
	Q_PROPERTY(bool busy MEMBER mBusy NOTIFY changed)
	Q_PROPERTY(bool selected READ isSelected NOTIFY changed)
	Q_PROPERTY(QString name READ getName NOTIFY changed)
	Q_PROPERTY(qint64 bytes READ getBytes NOTIFY changed)
	// The service offers the "replyStatus" transport action.
	Q_PROPERTY(bool replyStatus MEMBER mReplyStatus NOTIFY changed)
	Q_PROPERTY(QString state MEMBER mState NOTIFY changed)
	Q_PROPERTY(QString error MEMBER mError NOTIFY changed)
	Q_PROPERTY(double progress MEMBER mProgress NOTIFY changed)
	Q_PROPERTY(QVariantMap previews MEMBER mPreviews NOTIFY mediaChanged)
	Q_PROPERTY(QVariantMap posters MEMBER mPosters NOTIFY mediaChanged)
	Q_PROPERTY(QVariantMap mediaKinds MEMBER mMediaKinds NOTIFY mediaChanged)
	Q_PROPERTY(QString downloading MEMBER mDownloading NOTIFY mediaChanged)
	Q_PROPERTY(QString mediaError MEMBER mMediaError NOTIFY mediaChanged)
	Q_PROPERTY(double downloadProgress MEMBER mDownloadProgress NOTIFY mediaChanged)
public:
	using RequestDone = std::function<void(int status, const QJsonObject &data)>;
	using Requester = std::function<void(const QString &path, const QJsonObject &body, bool hasBody, RequestDone done)>;
	using KeychainReader =
	    std::function<void(const QString &key, std::function<void(bool ok, const QByteArray &data)>)>;
	using KeychainWriter =
	    std::function<void(const QString &key, const QByteArray &data, std::function<void(bool ok)> done)>;
	using Clock = std::function<qint64()>;

	static constexpr qint64 PartSize = 8388608;
	static constexpr qint64 MaxBytes = 500000000;
	static constexpr int CaptionBytes = 8000;

	// The waits of the transfer: between two retries of a busy (409) request and between two
	// verification polls, how often a request is retried and how many polls one upload makes.
	struct Timing {
		int intervalMs = 2000;
		int retries = 90;
		int polls = 90;
	};

	explicit OrvelleSupervisorTransfer(QObject *parent = nullptr);
	~OrvelleSupervisorTransfer() override;

	// For tests: the clock the upload tickets are judged by (ms since the epoch) and the waits.
	void setClock(Clock now);
	void setTiming(const Timing &timing);

	// Binds the transfer to the draft item key (empty: unbound), the service's base URL, the
	// conversation, the account's private folder and the service's functions. The same key changes
	// nothing, whatever the other arguments; another key pauses, forgets the old draft in memory,
	// asks the service's capabilities and restores the new conversation's draft from the keychain.
	void context(const QString &key, const QUrl &base, const QString &conversationId, const QString &mediaDirectory,
	             Requester requester, KeychainReader keychainReader, KeychainWriter keychainWriter);

	// A draft record the client could have made for this conversation of the service at originHost.
	static bool validDraftFor(const QJsonObject &record, const QString &originHost, const QString &conversationId);
	// The same for the bound service and conversation.
	bool validDraft(const QJsonObject &record) const;
	// The private copy of the staged file; empty when nothing is staged.
	QString path() const;
	// Writes the draft (nothing staged: removes the item); done learns the outcome unless the
	// transfer was paused or destroyed meanwhile.
	void save(std::function<void(bool ok)> done);
	// One "transport" request with the action, the bound conversation and the staged upload's id.
	// A busy answer (409) is retried; a deleted conversation pauses the transfer and emits
	// conversationDeleted instead of answering. Unbound: 403 at once.
	void request(const QString &action, QJsonObject body, RequestDone done, int attempt = 0);
	// The step at hand failed: the text goes to error, the draft stays.
	void fail(const QString &text);

	QString getKey() const {
		return mKey;
	}
	QString getConversationId() const {
		return mConversationId;
	}
	QString getMediaDirectory() const {
		return mMediaDirectory;
	}
	const Requester &getRequester() const {
		return mRequester;
	}
	QJsonObject getDraft() const {
		return mDraft;
	}
	QString getState() const {
		return mState;
	}
	QString getError() const {
		return mError;
	}
	bool isEnabled() const {
		return mEnabled;
	}
	bool isBusy() const {
		return mBusy;
	}
	bool isSelected() const {
		return !mDraft.isEmpty();
	}
	QString getName() const;
	qint64 getBytes() const;
	double getProgress() const {
		return mProgress;
	}
	bool hasReplyStatus() const {
		return mReplyStatus;
	}
	bool hasAudioRecording() const {
		return mAudioRecording;
	}
	QUrl getStagedAudio() const;

	// Stages a local file: copies it into the private folder with its digests and saves the draft.
	Q_INVOKABLE void select(const QUrl &file);
	// Uploads the staged file and attaches it with the caption; resumes from the saved parts.
	Q_INVOKABLE void send(const QString &caption);
	// Stops what runs; the draft stays for a later resume.
	Q_INVOKABLE void pause();
	// Withdraws the staged file, on the service too.
	Q_INVOKABLE void remove();
	// Fetching files of replies arrives with the download side; for now these do nothing.
	Q_INVOKABLE void downloadFile(const QVariantMap &file, const QUrl &destination = QUrl());
	Q_INVOKABLE void previewFile(const QVariantMap &file);
	Q_INVOKABLE void cancelPreview();

	// The outcome of a copy job, handed back to the UI thread.
	struct Copied;

signals:
	void staged();
	void conversationDeleted();
	void changed();
	void received(const QString &caption);
	void mediaChanged();

private:
	void capabilitiesAnswered(quint64 generation, int status, const QJsonObject &reply);
	void restored(bool ok, QByteArray data);
	void copyFinished(const Copied &result);
	void run();
	void checkStatus(const QJsonObject &reply);
	void nextPart(const QJsonObject &reply);
	void uploadPart(int number, const QJsonObject &reply);
	void attach();
	void clearPreviews();
	QString originHost() const;
	qint64 now() const;

	bool mAudioRecording = false;
	bool mEnabled = false;
	bool mBusy = false;
	bool mReplyStatus = false;
	QString mState = QStringLiteral("idle");
	QString mError;
	double mProgress = 0;
	QVariantMap mPreviews;
	QVariantMap mPosters;
	QVariantMap mMediaKinds;
	QString mDownloading;
	QString mMediaError;
	double mDownloadProgress = 0;

	QString mKey;
	QUrl mBase;
	QString mConversationId;
	QString mMediaDirectory;
	QJsonObject mDraft;
	bool mLoading = false;
	bool mTextWithAttachment = false;
	bool mAudioOffered = false;
	QSet<QString> mAcceptedTypes;
	quint64 mGeneration = 0;
	quint64 mPreviewGeneration = 0;
	int mStatusPolls = 0;
	Requester mRequester;
	KeychainReader mKeychainReader;
	KeychainWriter mKeychainWriter;
	Clock mNow;
	Timing mTiming;
	QNetworkAccessManager mNetwork;
	QPointer<QNetworkReply> mPartReply;
};
