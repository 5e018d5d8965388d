// The download side of the Assistant's attachment transfer: previews in a private temporary
// folder, downloads to a chosen file or opened with the desktop's application, the poster frames
// of video previews. One fetch runs at a time; each asynchronous step carries the preview
// generation it started with and changes nothing visible once it has moved.
#include "OrvelleSupervisorTransfer.h"

#include "service/OrvelleAssistantRichText.h"
#include "service/OrvelleMediaPoster.h"
#include "service/OrvelleSupervisorMedia.h"
#include "service/OrvelleSupervisorProtocol.h"
#include "service/OrvelleWebHostCheck.h"
#include "service/Tovik7Media.h"
#include "tool/file/ChosenFileWriter.h"
#include "tool/file/FileNameLimit.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QImage>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryDir>
#include <QThreadPool>
#include <wholefile/WholeFileWriter.h>

namespace {
constexpr qint64 DownloadBytes = 500000000;
constexpr int TimeoutMs = 60000;
constexpr qint64 ChunkBytes = 65536;
constexpr qint64 ReadBufferBytes = 131072;

const char CannotOpen[] = "This attachment cannot be opened safely.";
const char AnotherFile[] = "Another file is downloading. Cancel it before opening a different preview.";
const char NotPreviewable[] = "This media address cannot be previewed.";
const char Unavailable[] = "This attachment is unavailable. Try again.";
const char NoFolder[] = "The preview folder could not be created.";
const char FolderUnavailable[] = "The preview folder is unavailable.";
const char NotSaved[] = "The attachment could not be saved at this location.";
const char TooLarge[] = "This file is too large for a preview. Use Save as instead.";
const char LinkFailed[] = "This link could not be previewed. Open the website, or try again.";
const char NotCompleted[] = "The attachment download was not completed. Try again.";

bool succeeded(int status) {
	return status >= 200 && status <= 299;
}

// The served type: the Content-Type up to its parameters, lower-cased.
QString servedType(const QNetworkReply *reply) {
	return QString::fromLatin1(reply->rawHeader("Content-Type")).section(';', 0, 0).trimmed().toLower();
}

QString fileUrl(const QString &path) {
	return QUrl::fromLocalFile(path).toString();
}

QString localPath(const QVariant &url) {
	return QUrl(url.toString()).toLocalFile();
}
} // namespace

// What the handlers of one fetch share.
struct OrvelleSupervisorTransfer::Fetch {
	std::unique_ptr<ChosenFileWriter> file;
	qint64 received = 0;
	qint64 size = 0;
	qint64 limit = 0;
	bool preview = false;
	bool webLink = false;
	QString key;
	QString kind;
	// A stored attachment's extension; a web link's file takes the one of its served type.
	QString extension;
	QString target; // empty until known
	Destination destination;
	quint64 generation = 0;
	bool stopped = false;    // aborted by a check
	bool saveFailed = false; // the target could not be written
	bool nameTaken = false;  // the user's file name was taken without their agreement
};

QString OrvelleSupervisorTransfer::webExtension(const QString &type) {
	static const QHash<QString, QString> Extensions{
	    {"image/jpeg", "jpg"},  {"image/png", "png"},   {"image/webp", "webp"}, {"image/gif", "gif"},
	    {"image/heic", "heic"}, {"image/heif", "heif"}, {"video/mp4", "mp4"},   {"video/quicktime", "mov"},
	    {"video/webm", "webm"}, {"audio/mpeg", "mp3"},  {"audio/mp4", "m4a"},   {"audio/wav", "wav"},
	    {"audio/x-wav", "wav"}, {"audio/ogg", "ogg"}};
	return Extensions.value(type);
}

void OrvelleSupervisorTransfer::setPreviewLimits(const PreviewLimits &limits) {
	mPreviewLimits = limits;
}

void OrvelleSupervisorTransfer::setPosterMaker(PosterMaker maker) {
	mPosterMaker = std::move(maker);
}

void OrvelleSupervisorTransfer::setResolver(Resolver resolver) {
	mResolver = std::move(resolver);
}

QString OrvelleSupervisorTransfer::saveName(const QVariantMap &item) const {
	return FileNameLimit::safeName(item.value("name").toString());
}

void OrvelleSupervisorTransfer::previewFile(const QVariantMap &item, bool asked) {
	fetchFile(item, {}, true, asked);
}

void OrvelleSupervisorTransfer::downloadFile(const QVariantMap &item, const QUrl &destination, bool replace) {
	fetchFile(item, {destination, replace}, false, true);
}

void OrvelleSupervisorTransfer::cancelPreview() {
	++mPreviewGeneration;
	if (QNetworkReply *reply = mPreviewReply) {
		mPreviewReply = nullptr;
		reply->abort();
	}
	mDownloading.clear();
	mMediaError.clear();
	mDownloadProgress = 0;
	emit mediaChanged();
}

void OrvelleSupervisorTransfer::clearPreviews() {
	mPreviews.clear();
	mPosters.clear();
	mMediaKinds.clear();
	mPreviewFolder.reset(); // with every preview, poster and opened download in it
	emit mediaChanged();
}

void OrvelleSupervisorTransfer::mediaFailure(const QString &text) {
	mDownloading.clear();
	mMediaError = text;
	emit mediaChanged();
}

void OrvelleSupervisorTransfer::fetchFile(const QVariantMap &item, const Destination &destination, bool preview,
                                          bool asked) {
	if (mKey.isEmpty()) return;
	const QString id = item.value("id").toString();
	const QString name = item.value("name").toString();
	const QString url = item.value("url").toString();
	const QString key = id.isEmpty() ? url : id;
	if (key.isEmpty() ||
	    (!id.isEmpty() && (!OrvelleSupervisorProtocol::uuid(id) || OrvelleSupervisorMedia::mime(name).isEmpty())) ||
	    (!destination.file.isEmpty() && !destination.file.isLocalFile())) {
		// A refused item says so; a fetch already running goes on and keeps its place.
		mMediaError = QString::fromLatin1(CannotOpen);
		emit mediaChanged();
		return;
	}
	if (preview && mPreviews.contains(key) && QFileInfo::exists(localPath(mPreviews.value(key)))) {
		mMediaError.clear();
		emit mediaChanged();
		return;
	}
	if (!mDownloading.isEmpty()) {
		if (mDownloading == key) return;
		mMediaError = QString::fromLatin1(AnotherFile);
		emit mediaChanged();
		return;
	}
	const quint64 generation = ++mPreviewGeneration;
	mDownloading = key;
	mMediaError.clear();
	mDownloadProgress = 0;
	emit mediaChanged();

	if (id.isEmpty()) {
		const QUrl web = OrvelleAssistantRichText::webURL(url);
		const QUrl media = web.isEmpty() ? QUrl() : OrvelleAssistantRichText::mediaURL(web);
		if (!media.isEmpty()) {
			// The service's own media host, reached as its other hosts are.
			fetchURL(item, media, {}, destination, preview, generation, true);
			return;
		}
		// A host that a message's text chose: a preview only when the user asked for it, never of a
		// local name, and from an address the name resolves to only when every one is public.
		if (web.isEmpty() || (preview && !asked) || OrvelleWebHostCheck::localName(web.host(QUrl::FullyDecoded))) {
			mediaFailure(QString::fromLatin1(NotPreviewable));
			return;
		}
		resolveLink(item, web, destination, preview, generation);
		return;
	}
	if (!mRequester) {
		mediaFailure(QString::fromLatin1(Unavailable));
		return;
	}
	QPointer<OrvelleSupervisorTransfer> self(this);
	const quint64 transferGeneration = mGeneration;
	mRequester(
	    "transport", {{"action", "download"}, {"id", id}, {"conversationId", mConversationId}}, true,
	    [self, generation, transferGeneration, item, destination, preview, id](int status, const QJsonObject &reply) {
		    if (!self || self->mPreviewGeneration != generation || self->mGeneration != transferGeneration) return;
		    if (!succeeded(status) || !OrvelleSupervisorMedia::download(reply, id, self->originHost(), self->now())) {
			    self->mediaFailure(QString::fromLatin1(Unavailable));
			    return;
		    }
		    self->fetchURL(item, QUrl(reply.value("url").toString(), QUrl::TolerantMode), {}, destination, preview,
		                   generation, false);
	    });
}

void OrvelleSupervisorTransfer::resolveLink(const QVariantMap &item, const QUrl &link, const Destination &destination,
                                            bool preview, quint64 generation) {
	const QHostAddress literal = OrvelleWebHostCheck::literal(link);
	if (!literal.isNull()) {
		const QHostAddress judged = OrvelleWebHostCheck::judge({literal});
		if (judged.isNull()) {
			mediaFailure(QString::fromLatin1(NotPreviewable));
			return;
		}
		QUrl exact = link; // the address as judged, nothing left for a lookup
		exact.setHost(judged.toString());
		fetchURL(item, exact, {}, destination, preview, generation, true);
		return;
	}
	QPointer<OrvelleSupervisorTransfer> self(this);
	const quint64 transferGeneration = mGeneration;
	auto resolved = [self, generation, transferGeneration, item, link, destination,
	                 preview](const QList<QHostAddress> &addresses) {
		if (!self || self->mPreviewGeneration != generation || self->mGeneration != transferGeneration) return;
		const QHostAddress address = OrvelleWebHostCheck::judge(addresses);
		if (address.isNull()) {
			self->mediaFailure(QString::fromLatin1(addresses.isEmpty() ? LinkFailed : NotPreviewable));
			return;
		}
		// Connected to the address judged, not to whatever a second lookup of the name would give.
		self->fetchURL(item, link, address, destination, preview, generation, true);
	};
	const QString host = link.host(QUrl::FullyDecoded);
	if (mResolver) {
		mResolver(host, std::move(resolved));
		return;
	}
	QHostInfo::lookupHost(host, this, [resolved = std::move(resolved)](const QHostInfo &info) {
		resolved(info.error() == QHostInfo::NoError ? info.addresses() : QList<QHostAddress>());
	});
}

void OrvelleSupervisorTransfer::fetchURL(const QVariantMap &item, const QUrl &source, const QHostAddress &address,
                                         const Destination &destination, bool preview, quint64 generation,
                                         bool webLink) {
	if (generation != mPreviewGeneration) return;
	if (mMediaDirectory.isEmpty() || !QDir().mkpath(mMediaDirectory)) {
		mediaFailure(QString::fromLatin1(NoFolder));
		return;
	}
	if (!mPreviewFolder)
		mPreviewFolder = std::make_unique<QTemporaryDir>(QDir(mMediaDirectory).filePath("preview-XXXXXX"));
	if (!mPreviewFolder->isValid()) {
		mPreviewFolder.reset(); // the next fetch tries again
		mediaFailure(QString::fromLatin1(FolderUnavailable));
		return;
	}

	auto fetch = std::make_shared<Fetch>();
	fetch->generation = generation;
	fetch->preview = preview;
	fetch->webLink = webLink;
	fetch->destination = destination;
	fetch->key = item.value("id").toString().isEmpty() ? item.value("url").toString() : item.value("id").toString();
	// A stored attachment's name passed the type table, so its suffix is one of the table's.
	fetch->extension = QFileInfo(item.value("name").toString()).suffix().toLower();
	if (!destination.file.isEmpty())
		fetch->target = destination.file.toLocalFile();
	else if (!webLink)
		fetch->target =
		    QDir(mPreviewFolder->path())
		        .filePath(QString::fromLatin1(
		                      QCryptographicHash::hash(fetch->key.toUtf8(), QCryptographicHash::Sha256).toHex()) +
		                  '.' + fetch->extension);
	// A web link's file is named once its served type is known.
	if (!fetch->target.isEmpty() && !openTarget(*fetch)) {
		mediaFailure(QString::fromLatin1(fetch->nameTaken ? ChosenFileWriter::TakenText : NotSaved));
		return;
	}
	fetch->size = qMax<qint64>(0, item.value("size").toLongLong());
	fetch->kind = item.value("kind").toString();
	if (fetch->kind.isEmpty()) fetch->kind = OrvelleAssistantRichText::kind(item.value("name").toString(), {});
	fetch->limit = preview && fetch->kind == u"image" ? ImagePreviewBytes : DownloadBytes;
	if (fetch->size > fetch->limit) {
		fetch->file.reset();
		mediaFailure(QString::fromLatin1(TooLarge));
		return;
	}

	// Nothing of the client's session goes with it, and a redirect is an answer, not followed.
	QNetworkRequest request = Tovik7Media::isolatedRequest(source, TimeoutMs);
	if (!address.isNull()) request = OrvelleWebHostCheck::pinned(request, address);
	QNetworkReply *reply = mNetwork.get(request);
	reply->setReadBufferSize(ReadBufferBytes);
	mPreviewReply = reply;
	connect(reply, &QNetworkReply::readyRead, this, [this, fetch, reply] {
		if (!fetch->stopped) drain(*fetch, reply);
	});
	connect(reply, &QNetworkReply::downloadProgress, this, [this, fetch, reply](qint64 received, qint64 total) {
		if (fetch->generation != mPreviewGeneration || fetch->stopped) return;
		if (total > fetch->limit) {
			fetch->stopped = true;
			reply->abort();
			return;
		}
		mDownloadProgress = total < 1 ? 0 : double(received) / double(total);
		emit mediaChanged();
	});
	connect(reply, &QNetworkReply::finished, this, [this, fetch, reply] { fetched(fetch, reply); });
}

bool OrvelleSupervisorTransfer::openTarget(Fetch &fetch) {
	// The program's own files (previews, an opened download) are its to replace.
	const bool own = fetch.destination.file.isEmpty();
	auto file = std::make_unique<ChosenFileWriter>(fetch.target, own || fetch.destination.replace);
	if (!file->open() || !file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
		fetch.saveFailed = true;
		fetch.nameTaken = file->failure() == ChosenFileWriter::Failure::Taken;
		return false;
	}
	fetch.file = std::move(file);
	return true;
}

bool OrvelleSupervisorTransfer::drain(Fetch &fetch, QNetworkReply *reply) {
	const auto stop = [&fetch, reply] {
		fetch.stopped = true;
		reply->abort();
		return false;
	};
	while (reply->bytesAvailable() > 0) {
		const QByteArray chunk = reply->read(ChunkBytes);
		fetch.received += chunk.size();
		const bool image = reply->rawHeader("Content-Type").startsWith("image/");
		if (fetch.received > fetch.limit || (fetch.preview && image && fetch.received > ImagePreviewBytes) ||
		    (fetch.size >= 1 && fetch.received > fetch.size))
			return stop();
		if (!fetch.file) {
			// A web link's preview file: the extension of its served type, never one of the link.
			const QString extension = webExtension(servedType(reply));
			if (extension.isEmpty() || fetch.generation != mPreviewGeneration || !mPreviewFolder) return stop();
			fetch.target =
			    QDir(mPreviewFolder->path())
			        .filePath(QString::fromLatin1(
			                      QCryptographicHash::hash(fetch.key.toUtf8(), QCryptographicHash::Sha256).toHex()) +
			                  '.' + extension);
			if (!openTarget(fetch)) return stop();
		}
		if (fetch.file->write(chunk) < chunk.size()) return stop();
	}
	return true;
}

void OrvelleSupervisorTransfer::fetched(const std::shared_ptr<Fetch> &fetch, QNetworkReply *reply) {
	const bool drained = !fetch->stopped && drain(*fetch, reply);
	const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
	const QString type = servedType(reply);
	const bool error = reply->error() != QNetworkReply::NoError;
	reply->deleteLater();
	if (fetch->generation != mPreviewGeneration) {
		fetch->file.reset(); // discarded: a target that existed keeps its content
		return;
	}
	mPreviewReply = nullptr;
	bool ok = succeeded(status) && drained && !error && fetch->received >= 1 &&
	          (fetch->size == 0 || fetch->size == fetch->received);
	if (ok && fetch->webLink)
		ok = !webExtension(type).isEmpty() &&
		     (fetch->kind == u"file" || fetch->kind == u"media" || type.startsWith(fetch->kind + '/'));
	if (ok && fetch->file && !fetch->file->commit()) {
		ok = false;
		fetch->saveFailed = true;
		fetch->nameTaken = fetch->file->failure() == ChosenFileWriter::Failure::Taken;
	}
	ok = ok && fetch->file;
	fetch->file.reset();
	if (!ok) {
		mediaFailure(QString::fromLatin1(fetch->nameTaken    ? ChosenFileWriter::TakenText
		                                 : fetch->saveFailed ? NotSaved
		                                 : fetch->webLink    ? LinkFailed
		                                                     : NotCompleted));
		return;
	}
	const QString kind = fetch->kind == u"media" ? type.section('/', 0, 0) : fetch->kind;
	// The player would follow the addresses of a playlist served as a video or a sound.
	if (fetch->preview && (kind == u"video" || kind == u"audio") && !OrvelleSupervisorMedia::playable(fetch->target)) {
		QFile::remove(fetch->target);
		mediaFailure(QString::fromLatin1(fetch->webLink ? LinkFailed : CannotOpen));
		return;
	}
	mDownloading.clear();
	mMediaError.clear();
	mDownloadProgress = 1.0;
	if (fetch->preview) {
		recordPreview(fetch->key, fetch->target, kind);
		if (kind == u"video") startPoster(fetch->key, fetch->target);
	}
	emit mediaChanged();
	if (!fetch->preview && fetch->destination.file.isEmpty()) openDownloaded(fetch->target);
}

void OrvelleSupervisorTransfer::openDownloaded(const QString &target) {
	// The desktop answers later: once another fetch started or the conversation changed, the
	// notice would speak of a file the user no longer looks at.
	const quint64 generation = mPreviewGeneration;
	mOpener.open(target, [this, generation](bool opened) {
		if (opened || generation != mPreviewGeneration) return;
		mMediaError = QString::fromLatin1(DesktopOpener::NotOpenedText);
		emit mediaChanged();
	});
}

void OrvelleSupervisorTransfer::recordPreview(const QString &key, const QString &target, const QString &kind) {
	mPreviews.insert(key, fileUrl(target));
	mMediaKinds.insert(key, kind);
	qint64 sum = 0;
	for (const QVariant &url : std::as_const(mPreviews))
		sum += QFileInfo(localPath(url)).size();
	// In key order, not by age; the new preview always stays.
	const QStringList keys = mPreviews.keys();
	for (const QString &other : keys) {
		if (mPreviews.size() < mPreviewLimits.count && sum <= mPreviewLimits.bytes) break;
		if (other == key) continue;
		const QString path = localPath(mPreviews.take(other));
		sum -= QFileInfo(path).size();
		QFile::remove(path);
		mMediaKinds.remove(other);
		if (mPosters.contains(other)) QFile::remove(localPath(mPosters.take(other)));
	}
}

void OrvelleSupervisorTransfer::startPoster(const QString &key, const QString &target) {
	const PosterMaker maker = mPosterMaker ? mPosterMaker : PosterMaker(&OrvelleMediaPoster::video);
	const QString transportKey = mKey;
	const QString poster = target + ".png";
	// The pool thread never reads the guard: it travels to the UI thread and is looked at there.
	auto guard = std::make_shared<QPointer<OrvelleSupervisorTransfer>>(this);
	QThreadPool::globalInstance()->start([maker, guard, transportKey, key, target, poster]() mutable {
		const QImage image = maker(target);
		if (image.isNull()) return;
		// Encoded whole first: saved straight to its file, the last bytes' refusal by a full disk
		// went unheard and a cut picture stood as the poster.
		QByteArray png;
		QBuffer buffer(&png);
		if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG") ||
		    !WholeFileWriter::write(poster, png, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
			return;
		QMetaObject::invokeMethod(
		    QCoreApplication::instance(),
		    [guard = std::move(guard), transportKey, key, poster] {
			    if (*guard)
				    (*guard)->posterMade(transportKey, key, poster);
			    else
				    QFile::remove(poster);
		    },
		    Qt::QueuedConnection);
	});
}

void OrvelleSupervisorTransfer::posterMade(const QString &transportKey, const QString &key, const QString &poster) {
	if (transportKey != mKey || !mPreviews.contains(key) ||
	    !QFile::setPermissions(poster, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
		QFile::remove(poster);
		return;
	}
	mPosters.insert(key, fileUrl(poster));
	emit mediaChanged();
}
