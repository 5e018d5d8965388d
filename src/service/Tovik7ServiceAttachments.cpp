// Attachments of team and SMS messages: their descriptions, opening and saving them with a
// bounded download, and the voice-draft files.
#include "Tovik7Service.h"

#include "service/OrvelleSupervisorMedia.h"
#include "service/Tovik7CacheLeftovers.h"
#include "service/Tovik7Media.h"
#include "tool/Paths.h"
#include "tool/UtilsBase.h"
#include "tool/file/ChosenFileWriter.h"
#include "tool/file/FileNameLimit.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUuid>

namespace {
// Both the local copy and the download work in pieces of this size and check the size limit after
// each, so at most one piece beyond the limit is in hand when they stop.
constexpr qint64 ChunkBytes = 65536;
constexpr qint64 ReadBufferBytes = 131072;
// Hops count from 0 and must be below this to go on, so one download sends at most four requests:
// the first and three redirects.
constexpr int MaxRedirects = 3;
// Handed to the request of each hop; the watchdog separately bounds all hops together.
constexpr int DownloadTransferTimeoutMs = 60000;

const QString CouldNotSave = QStringLiteral("Could not save the file. Check the selected folder.");
const QString NotSaved = QStringLiteral("The file could not be saved.");
const QString NotFinished = QStringLiteral("The download did not finish. Try again.");
// What a preview's name leaves for the attachment's own name: a UUID and "-" come first.
constexpr qsizetype PreviewNameBytes = FileNameLimit::NameBytes - 37;
const QString Saved = QStringLiteral("Saved.");
const QString CouldNotOpen = QStringLiteral("The file could not be opened.");
const QString PreviewsFolder = QStringLiteral("attachment-previews");

// Adds no separator, so the path from Paths has to end with one.
QString appFolder(const QString &name) {
	return Paths::getAppLocalDirPath() + name;
}

} // namespace

// What the hops of one download share.
struct Tovik7Service::AttachmentDownload {
	ChosenFileWriter save;
	// Stays the same across hops, because redirects are checked against it.
	QUrl start;
	bool preview = false;
	// A copy for the viewer's player, kept rather than opened.
	bool media = false;
	// The epoch at the start. A different current epoch at the end means the result no longer
	// belongs to the session on screen.
	int epoch = 0;
	int hops = 0;
	// Counts only bytes of replies with status 200; anything above 0 also rules out following a
	// redirect.
	qint64 received = 0;
	// Set when the download stops itself over size or a failed write. An abort by the watchdog
	// leaves it false and shows as a network error instead.
	bool failed = false;
	// Aborts the running hop once the whole download's time is up.
	QTimer watchdog;

	AttachmentDownload(const QString &path, bool replace) : save(path, replace) {
		watchdog.setSingleShot(true);
	}
};

QVariantList Tovik7Service::attachmentLinks(const QVariant &files) const {
	return Tovik7Media::parse(files);
}

QVariantMap Tovik7Service::attachmentInfo(const QUrl &url) const {
	return Tovik7Media::describe(url, true);
}

QString Tovik7Service::attachmentName(const QUrl &url) const {
	return Tovik7Media::describe(url, true).value("name").toString();
}

// The empty destination is what tells transferAttachment to preview rather than save.
void Tovik7Service::openAttachment(const QUrl &url) {
	transferAttachment(url, QUrl(), false);
}

// Saves nothing itself: it emits a proposed path, and the writing is left to saveAttachment. While
// a download runs, or for a link without a description, no signal comes.
void Tovik7Service::requestAttachmentSave(const QUrl &url) {
	const QVariantMap description = Tovik7Media::describe(url, true);
	if (description.isEmpty() || mAttachmentBusy) return;
	const QString folder = appFolder("Saved attachments");
	QDir().mkpath(folder);
	emit attachmentSaveReady(url, QUrl::fromLocalFile(UtilsBase::proposedSavePath(
	                                  folder + '/' + Tovik7Media::safeName(description.value("name").toString()))));
}

// An empty destination would be taken for a preview and opened, so only a local path that is not
// empty goes on; others are dropped without a status.
void Tovik7Service::saveAttachment(const QUrl &source, const QUrl &destination, bool replace) {
	if (destination.isLocalFile() && !destination.toLocalFile().isEmpty())
		transferAttachment(source, destination, replace);
}

// mAttachmentMedia tells the state: "url" alone while the copy is on its way, "file" added once it
// can be played, "failed" when it cannot be. A download that breaks off clears the map, so the
// same link can be tried again.
void Tovik7Service::loadAttachmentMedia(const QUrl &url) {
	if (mAttachmentBusy || !mSignedIn) return;
	const QVariantMap description = Tovik7Media::describe(url, false);
	const QString kind = description.value("kind").toString();
	if (description.isEmpty() || (kind != u"audio" && kind != u"video")) return;
	const QString asked = url.toString(QUrl::FullyEncoded);
	// A link that failed is not fetched again, and a finished copy is reused while its file
	// exists. If the file has gone, the download starts over.
	if (mAttachmentMedia.value("url") == asked &&
	    (mAttachmentMedia.value("failed").toBool() ||
	     QFileInfo::exists(QUrl(mAttachmentMedia.value("file").toString()).toLocalFile())))
		return;
	const QString name = Tovik7Media::safeName(description.value("name").toString(), PreviewNameBytes);
	const QString folder = previewFolder();
	mAttachmentStatus.clear();
	if (!Tovik7Media::openable(name) || folder.isEmpty()) {
		mAttachmentMedia = {{"url", asked}, {"failed", true}};
		emit changed();
		return;
	}
	// Known by the link asked for while it comes, then with its copy.
	mAttachmentMedia = {{"url", asked}};
	download(description, folder + '/' + QUuid::createUuid().toString(QUuid::WithoutBraces) + '-' + name, true, false,
	         true);
}

void Tovik7Service::clearAttachmentStatus() {
	// Keeps the progress text in place while a download runs.
	if (mAttachmentBusy) return;
	mAttachmentStatus.clear();
	emit changed();
}

void Tovik7Service::removePreviewLeftovers() {
	// A session's folder is a temporary one ("session-" and six characters of its own), and
	// each copy in it is named by a new UUID, "-" and the attachment's name.
	static const QRegularExpression session(QStringLiteral("^session-[A-Za-z0-9]{6}$"));
	Tovik7CacheLeftovers::remove(appFolder(PreviewsFolder), session, {}, Tovik7CacheLeftovers::uuidNamedFile());
}

QString Tovik7Service::previewFolder() {
	if (!mPreviewDir) {
		const QString parent = appFolder(PreviewsFolder);
		QDir().mkpath(parent);
		// Qt replaces the six X's with characters of its own. The pattern in
		// removePreviewLeftovers has to match this template, or old folders stay on disk.
		mPreviewDir = std::make_unique<QTemporaryDir>(parent + "/session-XXXXXX");
	}
	if (mPreviewDir->isValid()) return mPreviewDir->path();
	// An invalid object kept here would make every later preview of the session fail.
	mPreviewDir.reset(); // the next preview tries again
	return {};
}

// Four cases meet here: a local preview opens the original file, a remote one is downloaded into
// the session's folder, a local save is copied at once, and a remote save is downloaded to the
// chosen path.
void Tovik7Service::transferAttachment(const QUrl &source, const QUrl &destination, bool replace) {
	if (mAttachmentBusy || !mSignedIn) return;
	const QVariantMap description = Tovik7Media::describe(source, true);
	if (description.isEmpty()) return;
	mAttachmentStatus.clear();
	emit changed();
	const bool local = description.value("local").toBool();
	const bool preview = destination.isEmpty();
	// A preview's file name starts with a UUID and "-": the name keeps room for them.
	const QString name = Tovik7Media::safeName(description.value("name").toString(),
	                                           preview ? PreviewNameBytes : FileNameLimit::NameBytes);
	QUrl target = destination;
	if (preview) {
		// Tested on the shortened name, the one the copy would carry, and before any request is
		// sent.
		if (!Tovik7Media::openable(name)) {
			mAttachmentStatus = QStringLiteral("Use Save as to save this type of file.");
			emit changed();
			return;
		}
		if (local) {
			const QString path = source.toLocalFile();
			if (QFileInfo(path).isFile()) return openWithDefaultApp(path, CouldNotOpen);
			mAttachmentStatus = CouldNotOpen;
			emit changed();
			return;
		}
		const QString folder = previewFolder();
		if (folder.isEmpty()) {
			mAttachmentStatus = QStringLiteral("The preview folder could not be created.");
			emit changed();
			return;
		}
		target = QUrl::fromLocalFile(folder + '/' + QUuid::createUuid().toString(QUuid::WithoutBraces) + '-' + name);
	}
	if (!target.isLocalFile()) return;
	if (local) {
		ChosenFileWriter save(target.toLocalFile(), replace);
		// Permissions are narrowed before the first byte is written, so the contents are never in
		// the file under wider ones. The copy then runs to its end within this call, which is why
		// the busy flag is not set.
		if (!save.open() || !save.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
			mAttachmentStatus = save.failureText(CouldNotSave);
		else
			mAttachmentStatus = copyLocal(source.toLocalFile(), save);
		emit changed();
		return;
	}
	download(description, target.toLocalFile(), preview, replace);
}

// Returns the status text to show. The size is checked up front and again while copying, since the
// source may grow meanwhile. An empty file skips the loop and goes straight to the commit, unlike
// an empty download, which counts as unfinished.
QString Tovik7Service::copyLocal(const QString &source, ChosenFileWriter &save) {
	QFile in(source);
	if (!in.open(QIODevice::ReadOnly) || in.size() > Tovik7Media::DownloadLimit) {
		save.cancelWriting();
		return NotSaved;
	}
	qint64 total = 0;
	while (!in.atEnd()) {
		const QByteArray piece = in.read(ChunkBytes);
		total += piece.size();
		// An empty piece before the end means a read error; without this test the loop could run
		// forever.
		if (piece.isEmpty() || total > Tovik7Media::DownloadLimit || save.write(piece) != piece.size()) {
			save.cancelWriting();
			return NotSaved;
		}
	}
	return save.commit() ? Saved : save.failureText(NotSaved);
}

void Tovik7Service::download(const QVariantMap &description, const QString &destination, bool preview, bool replace,
                             bool media) {
	// The handlers of the running reply share ownership, which carries the open file from one hop
	// to the next.
	const auto transfer = std::make_shared<AttachmentDownload>(destination, replace);
	if (!transfer->save.open() || !transfer->save.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
		transfer->save.cancelWriting();
		mAttachmentStatus = transfer->save.failureText(CouldNotSave);
		emit changed();
		return;
	}
	// Set only once the file is open, so the early return above has no flag to undo. From here
	// endDownload or resetAttachments clears it.
	mAttachmentBusy = true;
	mAttachmentStatus = QStringLiteral("Downloading…");
	emit changed();
	transfer->start = QUrl(description.value("url").toString(), QUrl::StrictMode);
	transfer->preview = preview;
	transfer->media = media;
	transfer->epoch = currentEpoch();
	// Looks up the active reply when it fires, so it hits whichever hop is running. The abort
	// brings on that reply's finished handler, which ends the download as failed.
	connect(&transfer->watchdog, &QTimer::timeout, this, [this] {
		if (mActiveTransfer && mActiveTransfer->isRunning()) mActiveTransfer->abort();
	});
	// Started once and not restarted by redirects, so every hop draws on the same time.
	transfer->watchdog.start(mDownloadLimitMs);
	fetchAttachment(transfer, transfer->start);
}

// Redirects are followed here rather than by Qt: Qt 6.4 sends the request again and ends with a
// bogus status when two redirects follow each other on one connection.
void Tovik7Service::fetchAttachment(const std::shared_ptr<AttachmentDownload> &transfer, const QUrl &url) {
	QNetworkRequest request = Tovik7Media::isolatedRequest(url, DownloadTransferTimeoutMs);
	// Without this Qt asks for compression and unpacks the body itself, and the bytes received
	// would no longer match the announced length.
	request.setRawHeader("Accept-Encoding", "identity");
	request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
	QNetworkReply *reply = mNetwork.get(request);
	// Bounds what the reply holds unread to two pieces, so a fast server cannot fill memory before
	// the limit is checked.
	reply->setReadBufferSize(ReadBufferBytes);
	mActiveTransfer = reply;

	// The flag comes first because abort() can run the finished handler before it returns, and
	// that handler reads the flag.
	const auto stop = [transfer, reply] {
		transfer->failed = true;
		reply->abort();
	};
	const auto status = [reply] { return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); };
	// A missing or unreadable length gives 0, which passes the early size check and leaves the
	// limit to the count of received bytes.
	const auto announced = [reply] {
		bool ok = false;
		const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
		return ok ? length : 0;
	};
	const auto read = [transfer, reply, stop, status] {
		if (transfer->failed || !reply->isOpen()) return;
		// The body of a redirect or an error page is thrown away: it must not reach the file, and
		// received has to stay 0 for a redirect to be followed.
		if (status() != 200) {
			reply->readAll();
			return;
		}
		while (reply->bytesAvailable() > 0) {
			const QByteArray piece = reply->read(ChunkBytes);
			transfer->received += piece.size();
			// The limit is tested before the write, so the piece that crosses it is not written.
			if (piece.isEmpty() || transfer->received > Tovik7Media::DownloadLimit ||
			    transfer->save.write(piece) != piece.size()) {
				stop();
				return;
			}
		}
	};
	// Refuses a file announced as too large before its body is read.
	connect(reply, &QNetworkReply::metaDataChanged, this, [announced, stop] {
		if (announced() > Tovik7Media::DownloadLimit) stop();
	});
	connect(reply, &QNetworkReply::readyRead, this, read);
	connect(reply, &QNetworkReply::finished, this, [this, transfer, reply, read, status, announced] {
		// Collects what is still buffered; without it the last bytes could be missing and a
		// complete file would be judged short.
		read();
		reply->disconnect(this);
		reply->deleteLater();
		const int code = status();
		const bool answered = !transfer->failed && reply->error() == QNetworkReply::NoError;
		if (answered && code >= 300 && code < 400 && reply->hasRawHeader("Location")) {
			// Each hop is judged against the link first asked for, never against the hop before it.
			const QUrl next = reply->url().resolved(QUrl::fromEncoded(reply->rawHeader("Location")));
			// A refused redirect falls through to the check below, where its status, not being
			// 200, ends the download as unfinished.
			if (transfer->epoch == currentEpoch() && transfer->received == 0 && transfer->hops < MaxRedirects &&
			    Tovik7Media::allowRedirect(transfer->start, next, mEndpoints)) {
				++transfer->hops;
				// The next hop takes over the open file and the busy flag, so endDownload must not
				// run yet.
				fetchAttachment(transfer, next);
				return;
			}
		}
		const qint64 length = announced();
		// With 5000 bytes announced and 4096 received the download is unfinished; with no length
		// announced, any amount above 0 passes.
		const bool whole =
		    answered && code == 200 && transfer->received > 0 && (length < 1 || length == transfer->received);
		// Why, without the link: a stored file's link carries its signature.
		if (!whole)
			qWarning().noquote() << QStringLiteral("[Attachments] download ended unfinished: status %1, %2 of %3 "
			                                       "bytes, network error %4%5")
			                            .arg(code)
			                            .arg(transfer->received)
			                            .arg(length)
			                            .arg(int(reply->error()))
			                            .arg(transfer->failed ? QStringLiteral(", stopped") : QString());
		endDownload(transfer, whole);
	});
}

// Every download that got as far as a request ends here once, after its last hop.
void Tovik7Service::endDownload(const std::shared_ptr<AttachmentDownload> &transfer, bool ok) {
	transfer->watchdog.stop();
	// The busy flag and the active reply may already belong to a newer session's download, so they
	// are left alone.
	if (transfer->epoch != currentEpoch()) {
		transfer->save.cancelWriting();
		return;
	}
	mAttachmentBusy = false;
	mActiveTransfer = nullptr;
	// The commit is tried only for a whole download, so a partial one never becomes the finished
	// file.
	if (!ok || !transfer->save.commit()) {
		transfer->save.cancelWriting();
		mAttachmentStatus = transfer->save.failureText(NotFinished);
		if (transfer->media) mAttachmentMedia.clear(); // asked again at the next opening
	} else if (transfer->media) {
		const QString file = transfer->save.fileName();
		const QString asked = mAttachmentMedia.value("url").toString();
		mAttachmentStatus.clear();
		// A playlist or a manifest served under a sound's name never reaches the player.
		if (OrvelleSupervisorMedia::playable(file)) {
			mAttachmentMedia = {{"url", asked}, {"file", QUrl::fromLocalFile(file).toString()}};
		} else {
			// The copy goes but the failure stays recorded under its link, which keeps
			// loadAttachmentMedia from fetching it again.
			QFile::remove(file);
			mAttachmentMedia = {{"url", asked}, {"failed", true}};
		}
	} else if (transfer->preview) {
		mAttachmentStatus.clear();
		openWithDefaultApp(transfer->save.fileName(),
		                   QStringLiteral("The file downloaded, but no app could open it. Use Save as."));
	} else {
		mAttachmentStatus = Saved;
	}
	emit changed();
}

void Tovik7Service::openWithDefaultApp(const QString &path, const QString &failure) {
	// The desktop answers later; once the user signed out the notice has no conversation.
	const int epoch = currentEpoch();
	mOpener.open(path, [this, epoch, failure](bool opened) {
		if (opened || epoch != currentEpoch()) return;
		mAttachmentStatus = failure;
		emit changed();
	});
}

// The caller has to advance the epoch first; otherwise the abort would run endDownload as for a
// live session.
void Tovik7Service::resetAttachments() {
	// The epoch has moved on: the download's end only drops its file.
	if (mActiveTransfer) mActiveTransfer->abort();
	mActiveTransfer = nullptr;
	mAttachmentBusy = false;
	mAttachmentStatus.clear();
	mAttachmentMedia.clear();
	// Destroying the temporary folder deletes the copies in it, so it comes after the abort and
	// after the media entry that may point to one of them.
	mPreviewDir.reset();
}

// Voice drafts --------------------------------------------------------------------------------

QUrl Tovik7Service::voiceRecordingFile() {
	const QString folder = appFolder("voice-drafts");
	if (!QDir().mkpath(folder)) {
		fail(QStringLiteral("A voice recording could not be prepared."));
		return {};
	}
	return QUrl::fromLocalFile(folder + "/Voice-" + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".m4a");
}

void Tovik7Service::discardVoiceRecording(const QUrl &file) {
	if (!file.isLocalFile()) return;
	const QString drafts = QFileInfo(appFolder("voice-drafts")).canonicalFilePath();
	// A path that does not exist also resolves to an empty one, so without this return two empty
	// paths would compare equal below.
	if (drafts.isEmpty()) return;
	// The file's own folder, links and ".." resolved: only a draft directly in the folder goes.
	const QFileInfo info(file.toLocalFile());
	// A path such as "voice-drafts/../Voice-a.m4a" resolves to the parent folder and is left
	// alone.
	if (info.canonicalPath() == drafts && info.fileName().startsWith(QLatin1String("Voice-")))
		QFile::remove(info.absoluteFilePath());
}
