// Live chat: attachments of the open conversation, fetched on the service's own network access
// manager without credentials into a small cache that lives while the conversation stays open.
// Only the four accepted types, checked on the bytes, are ever stored, under generated names, so
// nothing executable reaches the desktop; received names reach the disk only made safe.
#include "service/Tovik7CacheLeftovers.h"
#include "service/Tovik7LiveChatService.h"
#include "service/Tovik7Media.h"
#include "tool/UtilsBase.h"
#include "tool/file/ChosenFileWriter.h"
#include "tool/file/FileNameLimit.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QNetworkReply>
#include <QPointer>
#include <QStandardPaths>
#include <QUuid>
#include <limits>
#include <wholefile/WholeFileWriter.h>

namespace {
constexpr qint64 MaxDownload = 5242880;
// Counted in files; the one downloaded longest ago goes first, however recently it was used.
constexpr int MaxCached = 20;
constexpr int DownloadTimeoutMs = 20000;
constexpr int MaxImageSide = 16000;
// Works together with the side limit: 8000 by 5000 is exactly 40000000 and passes, while 16000 by
// 16000 keeps to the side limit but fails here.
constexpr qint64 MaxImagePixels = 40000000;
const QString FilePath = QStringLiteral("/sms_chat_api/livechat/file/");

// The removal of a killed run's leftovers knows a cached file by these suffixes.
QString extension(const QString &mime) {
	if (mime == u"application/pdf") return QStringLiteral(".pdf");
	if (mime == u"image/png") return QStringLiteral(".png");
	if (mime == u"image/webp") return QStringLiteral(".webp");
	// Callers pass accepted types, so JPEG is what remains. A new type needs a line here as well
	// as in acceptedMime() and removeLeftovers().
	return QStringLiteral(".jpg");
}
} // namespace

// Looks the attachment up in the loaded messages, then delivers it from the cache or downloads it
// first. An unknown action, message or index ends the call silently.
void Tovik7LiveChatService::attachment(const QString &message, int index, const QString &action) {
	if (action != u"preview" && action != u"thumbnail" && action != u"save" && action != u"copy") return;
	QJsonObject file;
	for (const QJsonValue &entry : std::as_const(mMessages)) {
		if (textOf(entry.toObject().value("id")) != message) continue;
		const QJsonArray attachments = entry.toObject().value("attachments").toArray();
		if (index >= 0 && index < attachments.size()) file = attachments.at(index).toObject();
		break;
	}
	if (file.isEmpty()) return;
	// Attachment 1 of message 812 has the key "812:1". The action is not part of it, so a preview
	// after a thumbnail is served from the same cached file.
	const QString key = message + ':' + QString::number(index);
	const QString mime = text(file.value("mime"));
	const QString name = FileNameLimit::safeName(text(file.value("name")));
	if (!acceptedMime(mime)) return;
	if (mMediaCache.contains(key)) {
		deliverMedia(mMediaCache.value(key), mime, name, action);
		return;
	}
	// One download per key: the action given with the first call is the one delivered when it
	// finishes.
	if (mMediaLoading.contains(key)) return;
	const QUrl relative(text(file.value("data_url")), QUrl::TolerantMode);
	const QUrl target = mBaseUrl.resolved(relative);
	// The address has to be relative; one with its own scheme or host is refused even if it names
	// the service. Host, https and path are then checked on the resolved address, because that is
	// what gets fetched.
	if (!relative.scheme().isEmpty() || !relative.host().isEmpty() || relative.hasFragment() ||
	    target.host() != mBaseUrl.host() || target.scheme() != u"https" ||
	    !target.path(QUrl::FullyDecoded).startsWith(FilePath))
		return;

	mMediaLoading.insert(key);
	const int threadGeneration = mThreadGeneration;
	const int generation = mGeneration;
	QNetworkRequest request = Tovik7Media::isolatedRequest(target, DownloadTimeoutMs);
	QNetworkReply *reply = mNetwork.get(request);
	// The total is -1 while the length is unknown, so the bytes received are checked too. A length
	// announced above the limit ends the download early.
	const auto guard = [reply](qint64 received, qint64 total) {
		if (received > MaxDownload || total > MaxDownload) reply->abort();
	};
	connect(reply, &QNetworkReply::downloadProgress, this, guard);
	connect(
	    reply, &QNetworkReply::finished, this,
	    [this, reply, key, mime, name, action, message, index, threadGeneration, generation] {
		    // Comes before the early returns below, so that the reply is released on each path.
		    reply->deleteLater();
		    if (generation != mGeneration || threadGeneration != mThreadGeneration) return;
		    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
		    const QNetworkReply::NetworkError error = reply->error();
		    // An aborted reply is closed and has nothing to read; its empty body then fails the
		    // checks further down.
		    const QByteArray body = error == QNetworkReply::OperationCanceledError ? QByteArray() : reply->readAll();
		    // Has to be removed before refreshMessage(), which ends in attachment() again and
		    // would be turned away there by the loading check.
		    mMediaLoading.remove(key);
		    // The stored address may no longer be valid, so the first refusal fetches the message
		    // again for a current one. mMediaRefreshed allows this once per key; a second refusal
		    // shows the error instead of going round for ever.
		    if (status == 401 || status == 403 || status == 404) {
			    if (mMediaRefreshed.contains(key)) {
				    mState.insert("error", QStringLiteral("This attachment is unavailable. Refresh the conversation "
				                                          "and try again."));
				    update();
				    return;
			    }
			    mMediaRefreshed.insert(key);
			    refreshMessage(message, index, action);
			    return;
		    }
		    // The status alone is not enough: a download aborted midway can already carry a 200.
		    // The type found in the bytes must equal the declared one, so a PDF announced as PNG
		    // is refused although both types are accepted.
		    if (status != 200 || error != QNetworkReply::NoError || body.size() > MaxDownload ||
		        fileMime(body) != mime) {
			    mState.insert("error", QStringLiteral("Could not load this attachment. Try again."));
			    update();
			    return;
		    }
		    // Makes room before the new file is added, so a cache of 20 goes to 19 and back to 20.
		    // The cache maps keys to addresses, hence the search by value to drop the entry of the
		    // deleted file.
		    if (mMediaOrder.size() >= MaxCached) {
			    const QString oldest = mMediaOrder.takeFirst();
			    QFile::remove(oldest);
			    const QUrl gone = QUrl::fromLocalFile(oldest);
			    for (auto entry = mMediaCache.begin(); entry != mMediaCache.end();)
				    entry = entry.value() == gone ? mMediaCache.erase(entry) : std::next(entry);
		    }
		    const QString folder = QDir(mStorageDir).filePath(mScopeKey + "/media");
		    // Kept as an absolute path because owned() compares absolute paths with this list.
		    const QString path =
		        QFileInfo(QDir(folder).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + extension(mime)))
		            .absoluteFilePath();
		    if (!QDir().mkpath(folder) || !WholeFileWriter::write(path, body)) {
			    mState.insert("error", QStringLiteral("Could not save the attachment cache."));
			    update();
			    return;
		    }
		    // Registered before delivery: copying an image and opening a document both ask
		    // owned(), which would refuse a file not yet listed.
		    mMediaOrder.append(path);
		    mMediaCache.insert(key, QUrl::fromLocalFile(path));
		    update();
		    deliverMedia(QUrl::fromLocalFile(path), mime, name, action);
	    });
}

// Fetches a single message by asking for the gap around its id: for 812 that is before 813 and
// after 811. The result is filtered by id again, so a neighbour in the reply cannot take its
// place.
void Tovik7LiveChatService::refreshMessage(const QString &message, int index, const QString &action) {
	const qint64 number = message.toLongLong();
	QUrlQuery query;
	query.addQueryItem("id", id());
	// An id at an end of the range has no neighbour past it: that bound is left out, not wrapped round.
	if (number < std::numeric_limits<qint64>::max()) query.addQueryItem("before", QString::number(number + 1));
	if (number > std::numeric_limits<qint64>::min()) query.addQueryItem("after", QString::number(number - 1));
	const int generation = mThreadGeneration;
	request("messages", query, {}, false,
	        [this, message, index, action, generation](int status, const QJsonObject &reply) {
		        if (generation != mThreadGeneration) return;
		        if (!ok(status, reply)) {
			        problem(status, {}, true);
			        return;
		        }
		        const QJsonObject data = reply.value("data").toObject();
		        if (data.value("conversation").toObject().value("id") != QJsonValue(id())) return;
		        QJsonArray kept;
		        for (const QJsonValue &entry : data.value("messages").toArray())
			        if (entry.toObject().value("conversation_id") == QJsonValue(id()) &&
			            textOf(entry.toObject().value("id")) == message)
				        kept.append(entry);
		        if (kept.isEmpty()) {
			        mState.insert("error", QStringLiteral("This attachment is no longer available."));
			        update();
			        return;
		        }
		        // Has to come before attachment(), which reads the address from the merged
		        // messages.
		        mergeMessages(kept);
		        update();
		        attachment(message, index, action);
	        });
}

void Tovik7LiveChatService::deliverMedia(const QUrl &file, const QString &mime, const QString &name,
                                         const QString &action) {
	if (action == u"thumbnail") {
		update();
	} else if (action == u"save") {
		// A whole path in the user's download folder: a bare name would land in the program's own.
		const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
		// Nothing is copied here: the signal carries the cached file and a proposed destination,
		// and saveFile() does the writing.
		emit saveReady(file, QUrl::fromLocalFile(UtilsBase::proposedSavePath(QDir(folder).absoluteFilePath(name))));
	} else if (action == u"copy") {
		copyImage(file);
	} else if (mime.startsWith("image/")) {
		emit previewReady(file, mime, name);
	} else if (owned(file)) {
		// Of the accepted types just PDF gets this far; images are shown through previewReady
		// instead.
		openDocument(file);
	}
}

void Tovik7LiveChatService::openDocument(const QUrl &file) {
	// The desktop may answer after the agent has moved on: the notice belongs where it was asked.
	const int threadGeneration = mThreadGeneration;
	const int generation = mGeneration;
	mOpener.open(file.toLocalFile(), [this, threadGeneration, generation](bool opened) {
		if (opened || generation != mGeneration || threadGeneration != mThreadGeneration) return;
		mState.insert("error", QString::fromLatin1(DesktopOpener::NotOpenedText));
		update();
	});
}

// mMediaOrder is the register of files this cache wrote. Addresses handed in from outside are
// checked against it, so any other local file, or one already dropped from the cache, is refused.
bool Tovik7LiveChatService::owned(const QUrl &url) const {
	return url.isLocalFile() && mMediaOrder.contains(QFileInfo(url.toLocalFile()).absoluteFilePath());
}

void Tovik7LiveChatService::copyImage(const QUrl &source) {
	if (!owned(source)) return;
	QImageReader reader(source.toLocalFile());
	reader.setAutoTransform(true);
	// The size is read without decoding the picture, so the limits apply before read() takes
	// memory for all its pixels.
	const QSize size = reader.size();
	if (size.width() > MaxImageSide || size.height() > MaxImageSide ||
	    qint64(size.width()) * size.height() > MaxImagePixels)
		return;
	const QImage image = reader.read();
	if (!image.isNull() && QGuiApplication::clipboard()) QGuiApplication::clipboard()->setImage(image);
}

void Tovik7LiveChatService::openFile(const QUrl &source) {
	if (owned(source)) openDocument(source);
}

void Tovik7LiveChatService::saveFile(const QUrl &source, const QUrl &destination, bool replace) {
	// Source and destination must differ, or the cached file would be the target of its own copy.
	if (!owned(source) || !destination.isLocalFile() || source == destination) return;
	QFile in(source.toLocalFile());
	ChosenFileWriter out(destination.toLocalFile(), replace);
	const QByteArray bytes = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
	// Checked from left to right, with commit() last: it is reached once the source was opened and
	// all its bytes were accepted.
	if (!in.isOpen() || !out.open() || out.write(bytes) != bytes.size() || !out.commit()) {
		mState.insert("error", out.failureText(QStringLiteral("Could not save this file.")));
		update();
	}
}

// The suffixes repeat those of extension(); one missing here would leave its files behind after a
// killed run.
void Tovik7LiveChatService::removeLeftovers(const QString &storageDir) {
	Tovik7CacheLeftovers::remove(storageDir, Tovik7CacheLeftovers::scopeFolder(), QStringLiteral("media"),
	                             Tovik7CacheLeftovers::uuidFile({"pdf", "png", "webp", "jpg"}));
}

void Tovik7LiveChatService::tidyMedia() {
	// abort() emits finished, so the handler in attachment() can run inside this loop. It stays
	// quiet if a generation was raised beforehand; otherwise it posts a loading error.
	for (QNetworkReply *reply : mNetwork.findChildren<QNetworkReply *>())
		reply->abort();
	const QStringList files = std::exchange(mMediaOrder, {});
	for (const QString &path : files)
		QFile::remove(path);
	mMediaCache.clear();
	mMediaLoading.clear();
	mMediaRefreshed.clear();
}
