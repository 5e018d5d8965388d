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

#include "tool/desktop/DesktopOpener.h"

#include <QHostAddress>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <memory>

class QImage;
class QNetworkReply;
class QTemporaryDir;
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

	// How many previews, and how many bytes of them, the preview folder keeps.
	struct PreviewLimits {
		int count = 7;
		qint64 bytes = 600000000;
	};
	// Makes the poster frame of a local video (a null image when it cannot); runs on a pool thread.
	using PosterMaker = std::function<QImage(const QString &path)>;
	// Looks up a host name; done gets its addresses (none when the name does not resolve).
	using Resolver = std::function<void(const QString &host, std::function<void(const QList<QHostAddress> &)> done)>;

	static constexpr qint64 ImagePreviewBytes = 25000000;

	explicit OrvelleSupervisorTransfer(QObject *parent = nullptr);
	~OrvelleSupervisorTransfer() override;

	// For tests: the clock the upload tickets are judged by (ms since the epoch) and the waits.
	void setClock(Clock now);
	void setTiming(const Timing &timing);
	// For tests: smaller caps of the preview folder and another poster maker.
	void setPreviewLimits(const PreviewLimits &limits);
	void setPosterMaker(PosterMaker maker);
	// For tests: the name lookup of web links (the system's resolver otherwise).
	void setResolver(Resolver resolver);
	// What hands an opened download to the desktop's application (tests set its launchers).
	DesktopOpener &getOpener() {
		return mOpener;
	}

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
	// The upload is over (removed or received): the draft leaves the keychain, then its private
	// copy goes and the transfer rests in state; a failed save keeps the draft (the save step
	// reported why). after gets the draft that left.
	void dropDraft(const QString &state, bool resetProgress, std::function<void(const QJsonObject &)> after = {});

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
	// Files of replies ("id" of a stored attachment, or "url" of a web link; "name", "size",
	// "kind"): a download saves to the chosen local file, or without one into the preview folder
	// and opens it with the desktop's application; a preview lands in the preview folder and in
	// previews. One fetch at a time. A link to another host than the service's media host is
	// fetched only when the user asked for it (a download always is; a preview says so with
	// asked), and only from an address its name resolves to that is public, the very address
	// that was judged.
	// replace: the user agreed to replace what is at destination; a name taken otherwise (by then
	// too) is kept, and the download refused.
	Q_INVOKABLE void downloadFile(const QVariantMap &file, const QUrl &destination = QUrl(), bool replace = false);
	Q_INVOKABLE void previewFile(const QVariantMap &file, bool asked = false);
	Q_INVOKABLE void cancelPreview();
	// The item's received name made safe for a "Save as" proposal ("Attachment" when none is left).
	Q_INVOKABLE QString saveName(const QVariantMap &item) const;

	// The served types a web link may have, and the extension its file gets for each.
	static QString webExtension(const QString &servedType);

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
	struct Fetch;
	void mediaFailure(const QString &text);
	// A fetch's file: the one the user chose and whether they agreed to replace what is there,
	// or none for one of the program's own.
	struct Destination {
		QUrl file;
		bool replace = false;
	};
	void fetchFile(const QVariantMap &item, const Destination &destination, bool preview, bool asked);
	void resolveLink(const QVariantMap &item, const QUrl &link, const Destination &destination, bool preview,
	                 quint64 generation);
	// address: the judged address to connect to; null to connect by the URL's own host.
	void fetchURL(const QVariantMap &item, const QUrl &source, const QHostAddress &address,
	              const Destination &destination, bool preview, quint64 generation, bool webLink);
	bool openTarget(Fetch &fetch);
	bool drain(Fetch &fetch, QNetworkReply *reply);
	void fetched(const std::shared_ptr<Fetch> &fetch, QNetworkReply *reply);
	void recordPreview(const QString &key, const QString &target, const QString &kind);
	void startPoster(const QString &key, const QString &target);
	void openDownloaded(const QString &target);
	void posterMade(const QString &transportKey, const QString &key, const QString &poster);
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
	QPointer<QNetworkReply> mPreviewReply;
	std::unique_ptr<QTemporaryDir> mPreviewFolder;
	PreviewLimits mPreviewLimits;
	PosterMaker mPosterMaker;
	Resolver mResolver;
	DesktopOpener mOpener;
};
