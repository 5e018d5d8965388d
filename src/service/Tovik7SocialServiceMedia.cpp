// The social inbox's media: attachments fetched on the service's own network access (no
// credentials, no cookies, no redirects, 25 MiB at most, stored only when the content is of the
// declared type) into a 100 MiB cache under generated names; preview, copy and save of cached
// files; the reply's attachment and its upload to the pre-signed slot.
#include "Tovik7SocialService.h"
#include "service/Tovik7CacheLeftovers.h"
#include "service/Tovik7JsonNumber.h"
#include "service/Tovik7Media.h"
#include "tool/UtilsBase.h"
#include "tool/file/ChosenFileWriter.h"
#include "tool/file/FileNameLimit.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeDatabase>
#include <QNetworkReply>
#include <QRegularExpression>
#include <memory>
#include <wholefile/WholeFileWriter.h>

namespace {
// Manual reuse keeps Qt from sending credentials it has cached for the host, on top of what
// isolatedRequest() sets.
QNetworkRequest transferRequest(const QUrl &url) {
	QNetworkRequest request = Tovik7Media::isolatedRequest(url, Tovik7SocialService::TransferTimeoutMs);
	request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
	return request;
}

// Judges by the bytes alone, so a misleading name or header does not affect the answer.
QString contentMime(const QByteArray &bytes) {
	return QMimeDatabase().mimeTypeForData(bytes).name();
}

// Accepts both the bare kinds and full types such as "image/png".
bool isImage(const QString &type) {
	return type == u"image" || type == u"photo" || type.startsWith(u"image/");
}
} // namespace

// Goes by the suffix in any letter case, so "photo.JPG" gives image/jpeg. Any other suffix gives
// an empty string, which chooseFile() and upload() treat as a refusal.
QString Tovik7SocialService::mediaMime(const QString &path) {
	const QString suffix = QFileInfo(path).suffix().toLower();
	if (suffix == u"jpg" || suffix == u"jpeg") return QStringLiteral("image/jpeg");
	if (suffix == u"png") return QStringLiteral("image/png");
	if (suffix == u"mp4") return QStringLiteral("video/mp4");
	return {};
}

// Applies to addresses for both download and upload. No port or an explicit 443 passes; port 8443,
// plain http or a user name in the address does not.
bool Tovik7SocialService::safeMedia(const QUrl &url) {
	return url.isValid() && url.scheme() == u"https" && !url.host().isEmpty() && url.userInfo().isEmpty() &&
	       (url.port() == -1 || url.port() == 443);
}

// Covers the drafts of all threads, not just the open one. Paths are made absolute to be
// comparable with those in mMediaOrder.
QSet<QString> Tovik7SocialService::composerFiles() const {
	QSet<QString> files;
	for (const QVariantMap &composer : mComposers) {
		const QString local = composer.value("file").toUrl().toLocalFile();
		if (!local.isEmpty()) files.insert(QFileInfo(local).absoluteFilePath());
	}
	return files;
}

// A file may be copied or saved only if it is in the cache or held by a draft, belongs to no
// hidden message and still exists on disk.
bool Tovik7SocialService::allowedFile(const QUrl &url) const {
	if (!url.isLocalFile()) return false;
	const QString path = QFileInfo(url.toLocalFile()).absoluteFilePath();
	// Exact names: two names differing in case are two files here.
	const bool known = mMediaOrder.contains(path) || composerFiles().contains(path);
	for (auto it = mMediaFiles.constBegin(); it != mMediaFiles.constEnd(); ++it) {
		if (it.value() != url) continue;
		// The keys are built in download() as thread/message/index, so the first two parts lead to
		// the thread's hidden ids.
		const QStringList parts = it.key().split('/');
		if (parts.size() == 3 && mHiddenMessages.value(parts.at(0)).contains(parts.at(1))) return false;
	}
	return known && QFileInfo(path).isFile();
}

// Download --------------------------------------------------------------------------------------

void Tovik7SocialService::download(const QString &threadId, const QString &messageId, int index, DownloadDone done) {
	const QString key = threadId + "/" + messageId + "/" + QString::number(index);
	const QUrl cached = mMediaFiles.value(key);
	// boundCache() deletes files without removing their entry in mMediaFiles, so the file itself
	// must be looked for. If it is gone, it is fetched again.
	if (!cached.isEmpty() && QFileInfo::exists(cached.toLocalFile())) {
		done(cached, mediaMime(cached.toLocalFile()));
		return;
	}
	// A second request for an attachment on its way is not joined to the first; it gets the empty
	// answer at once.
	if (mDownloading.contains(key)) {
		done({}, {});
		return;
	}
	mDownloading.insert(key);
	const int generation = mRequestGeneration;
	request(
	    "inbox-attachment", QUrlQuery{{"id", threadId}, {"messageId", messageId}, {"index", QString::number(index)}},
	    {}, false, [this, key, generation, done](int status, const QJsonObject &reply) {
		    const QUrl url(reply.value("data").toObject().value("url").toString(), QUrl::TolerantMode);
		    if (ok(status, reply) && safeMedia(url)) {
			    // The key stays in mDownloading until transfer() has finished.
			    transfer(key, url, generation, done);
			    return;
		    }
		    // Every failure must release the key, or this attachment would be refused as already
		    // loading from then on.
		    mDownloading.remove(key);
		    mState["error"] = QStringLiteral("This attachment is unavailable. Refresh the conversation and try again.");
		    update();
		    done({}, {});
	    });
}

// Collects the body in memory and stores it only after size, status, declared type and contents
// have all been checked.
void Tovik7SocialService::transfer(const QString &key, const QUrl &url, int generation, DownloadDone done) {
	QNetworkReply *reply = mNetwork.get(transferRequest(url));
	auto buffer = std::make_shared<QByteArray>();
	connect(reply, &QNetworkReply::metaDataChanged, this, [reply] {
		// Stops early when the announced length is too large. A missing header reads as 0 and
		// passes, so the bytes received are counted below as well.
		if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > TransferLimit) reply->abort();
	});
	connect(reply, &QNetworkReply::readyRead, this, [reply, buffer] {
		buffer->append(reply->readAll());
		// abort() leads to finished with an error set, so the failure is reported there and not
		// here.
		if (buffer->size() > TransferLimit) reply->abort();
	});
	connect(reply, &QNetworkReply::finished, this, [this, reply, buffer, key, generation, done] {
		const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
		// Parameters are cut off and case is ignored: "Image/JPEG; q=1" becomes "image/jpeg".
		const QString declared =
		    reply->header(QNetworkRequest::ContentTypeHeader).toString().section(';', 0, 0).trimmed().toLower();
		if (reply->error() == QNetworkReply::NoError) buffer->append(reply->readAll());
		const bool acceptable = reply->error() == QNetworkReply::NoError && status >= 200 && status <= 299 &&
		                        !buffer->isEmpty() && buffer->size() <= TransferLimit &&
		                        (declared == u"image/jpeg" || declared == u"image/png" || declared == u"video/mp4");
		reply->deleteLater();
		// After a new request generation nothing is stored or reported, and done is not called.
		// The key is left alone, as it may stand for a newer download.
		if (generation != mRequestGeneration) return;
		mDownloading.remove(key);
		// The contents must be of the declared type, so a PNG announced as image/jpeg is refused.
		if (!acceptable || contentMime(*buffer) != declared) {
			mState["error"] = QStringLiteral("Could not load this photo or video. Try again.");
			update();
			done({}, {});
			return;
		}
		const QString folder = mStorageDir + "/" + mAccountScope;
		const QString suffix = declared == u"image/jpeg" ? ".jpg" : declared == u"image/png" ? ".png" : ".mp4";
		// The name is generated, and the suffix comes from the checked type. mediaMime() later
		// reads the type back from that suffix.
		const QString path = QDir(folder).absoluteFilePath(uid() + suffix);
		if (!QDir().mkpath(folder) || !WholeFileWriter::write(path, *buffer)) {
			mState["error"] = QStringLiteral("Could not save the attachment preview. Check available storage.");
			update();
			done({}, {});
			return;
		}
		// Appending keeps the list ordered from oldest to newest, which boundCache() relies on.
		mMediaOrder.append(path);
		const QUrl stored = QUrl::fromLocalFile(path);
		mMediaFiles.insert(key, stored);
		// Called after the file is listed, so that its size counts towards the total.
		boundCache(path);
		done(stored, declared);
	});
}

// Deletes the oldest files first until the total fits. At a limit of 100 MiB, files of 40, 50 and
// 20 make 110; removing the 40 leaves 70 and the loop ends.
void Tovik7SocialService::boundCache(const QString &stored) {
	qint64 total = 0;
	for (const QString &path : std::as_const(mMediaOrder))
		total += QFileInfo(path).size();
	// Files in drafts, the file just stored and the one in preview are passed over, so the total
	// can stay above the limit.
	QSet<QString> kept = composerFiles();
	kept.insert(stored);
	const QString previewed = mState.value("preview").toUrl().toLocalFile();
	if (!previewed.isEmpty()) kept.insert(QFileInfo(previewed).absoluteFilePath());
	// Iterates over a copy because the loop removes entries from mMediaOrder.
	for (const QString &path : QStringList(mMediaOrder)) {
		if (total <= CacheLimit) break;
		if (kept.contains(path)) continue;
		const qint64 size = QFileInfo(path).size();
		// A file that cannot be removed stays listed and counted, so a later call tries it again.
		if (QFile::remove(path)) {
			mMediaOrder.removeOne(path);
			total -= size;
		}
	}
}

void Tovik7SocialService::tidyCache() {
	// A file a composer still holds (a prepared forward of another thread) is kept.
	const QSet<QString> held = composerFiles();
	const QStringList files = mMediaOrder;
	mMediaOrder.clear();
	for (const QString &path : files) {
		// A kept file must stay in mMediaOrder, or boundCache() would no longer count it or ever
		// remove it.
		if (held.contains(path))
			mMediaOrder.append(path);
		else
			QFile::remove(path);
	}
	// Lookups by message are forgotten even for kept files, so such an attachment is downloaded
	// anew when asked for again.
	mMediaFiles.clear();
	mDownloading.clear();
	mThumbnailRequests.clear();
	mState["media"] = QVariantMap();
}

void Tovik7SocialService::removeLeftovers(const QString &storageDir) {
	// Limited to files in scope folders that are named the way transfer() names them, with its
	// three suffixes.
	Tovik7CacheLeftovers::remove(storageDir, Tovik7CacheLeftovers::scopeFolder(), {},
	                             Tovik7CacheLeftovers::uuidFile({"jpg", "png", "mp4"}));
}

// Actions on attachments ------------------------------------------------------------------------

void Tovik7SocialService::attachment(const QString &messageId, int index, const QString &action) {
	const QVariantMap found = message(messageId);
	if (found.isEmpty() || found.value("deleted") == QVariant(true) || found.value("unavailable") == QVariant(true))
		return;
	QString name;
	bool listed = false;
	// The index is matched by value and not by position in the list, so the attachments may come
	// in any order.
	for (const QVariant &entry : found.value("attachments").toList())
		if (Tovik7JsonNumber::whole(entry.toMap().value("index")) == index) {
			name = entry.toMap().value("name").toString();
			listed = true;
			break;
		}
	if (!listed) return;
	const int generation = mThreadGeneration;
	mState["attachmentBusy"] = true;
	update();
	download(id(), messageId, index,
	         [this, generation, messageId, action, name](const QUrl &file, const QString &mime) {
		         // The busy flag is left as it is after a switch; filters(), for one, resets it
		         // itself.
		         if (generation != mThreadGeneration) return;
		         mState["attachmentBusy"] = false;
		         // The message may have been hidden or have left the list during the download, so
		         // both are checked again before the file is used.
		         if (!file.isEmpty() && !message(messageId).isEmpty() && !suppressed(id()).contains(messageId)) {
			         if (action == u"copy")
				         copyImage(file);
			         else if (action == u"save")
				         requestSave(file, name);
			         else if (action == u"open") {
				         mState["preview"] = file;
				         emit previewReady(file, mime, name);
			         }
		         }
		         update();
	         });
}

// Fetches an image for the message list and publishes it in the media state under the same key
// that download() uses.
void Tovik7SocialService::thumbnail(const QString &messageId, int index) {
	const QString key = id() + "/" + messageId + "/" + QString::number(index);
	// With three downloads running the request is dropped and not recorded, so it can be made
	// again later; with two it still goes through.
	if (mThumbnailRequests.contains(key) || mDownloading.size() > 2) return;
	const QVariantMap found = message(messageId);
	if (found.isEmpty() || found.value("deleted") == QVariant(true) || found.value("unavailable") == QVariant(true))
		return;
	QString type;
	bool listed = false;
	for (const QVariant &entry : found.value("attachments").toList())
		if (Tovik7JsonNumber::whole(entry.toMap().value("index")) == index) {
			type = entry.toMap().value("type").toString();
			listed = true;
		}
	if (!listed || !isImage(type)) return;
	// Recorded before the download, so a failed image is not asked for again until filters() or
	// tidyCache() clears the set.
	mThumbnailRequests.insert(key);
	const int generation = mThreadGeneration;
	download(id(), messageId, index, [this, generation, key, messageId](const QUrl &file, const QString &mime) {
		// The stored type decides here: an attachment listed as an image but delivered as a video
		// gets no thumbnail.
		if (generation != mThreadGeneration || file.isEmpty() || !mime.startsWith(u"image/") ||
		    message(messageId).isEmpty() || suppressed(id()).contains(messageId))
			return;
		// toMap() returns a copy, so the changed map has to be put back.
		QVariantMap media = mState.value("media").toMap();
		media.insert(key, file);
		mState["media"] = media;
		update();
	});
}

void Tovik7SocialService::copyImage(const QUrl &source) {
	if (!allowedFile(source)) {
		mState["error"] = QStringLiteral("This image is no longer available. Open it again.");
		update();
		return;
	}
	QImageReader reader(source.toLocalFile());
	// Applies the orientation stored in the photo, so that the pasted image is upright.
	reader.setAutoTransform(true);
	const QImage image = reader.read();
	// The clipboard needs a QGuiApplication; without one the copy is reported as failed.
	auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
	if (image.isNull() || !application) {
		mState["error"] = QStringLiteral("Could not copy this image.");
		update();
		return;
	}
	QGuiApplication::clipboard()->setImage(image, QClipboard::Clipboard);
}

// Writes nothing itself: it proposes a name and leaves the choice to whoever handles saveReady.
void Tovik7SocialService::requestSave(const QUrl &source, QString name) {
	if (!allowedFile(source)) {
		mState["error"] = QStringLiteral("This attachment is no longer available. Open it again.");
		update();
		return;
	}
	name = FileNameLimit::safeName(name);
	const QString ext = QFileInfo(source.toLocalFile()).suffix().toLower();
	// The bare name "Attachment" becomes "image.jpg" or "video.mp4". A name without a suffix gets
	// the file's own, "holiday" turning into "holiday.png", and one with a suffix keeps it.
	if (name == u"Attachment")
		name = (ext == u"mp4" ? "video." : "image.") + ext;
	else if (QFileInfo(name).suffix().isEmpty())
		name = FileNameLimit::safeName(name + "." + ext);
	const QString folder = mStorageDir + "/Saved images";
	QDir().mkpath(folder);
	emit saveReady(source, QUrl::fromLocalFile(UtilsBase::proposedSavePath(QDir(folder).absoluteFilePath(name))));
}

void Tovik7SocialService::saveFile(const QUrl &source, const QUrl &destination, bool replace) {
	// The source is tested again, as it may have been hidden or dropped from the cache since the
	// save was proposed.
	if (!allowedFile(source) || !destination.isLocalFile() || destination.toLocalFile().isEmpty()) {
		mState["error"] = QStringLiteral("Choose a local file location for this attachment.");
		update();
		return;
	}
	// Exact comparison: another letter case is another file on this system.
	if (QFileInfo(source.toLocalFile()).absoluteFilePath() == QFileInfo(destination.toLocalFile()).absoluteFilePath())
		return;
	QFile in(source.toLocalFile());
	ChosenFileWriter out(destination.toLocalFile(), replace);
	if (!in.open(QIODevice::ReadOnly) || !out.open()) {
		mState["error"] = out.failureText(QStringLiteral("Could not save the attachment. Check the selected folder."));
		update();
		return;
	}
	const QString shortText = QStringLiteral("Could not finish saving the attachment. Check available storage.");
	// Copied in pieces of 64 KiB, so a long video is not held in memory as a whole.
	while (!in.atEnd()) {
		const QByteArray chunk = in.read(65536);
		// An empty piece before the end means a read error; without this test the loop would never
		// finish. Both failures return before commit().
		if (chunk.isEmpty() || out.write(chunk) != chunk.size()) {
			mState["error"] = shortText;
			update();
			return;
		}
	}
	// The save counts as done only when commit() succeeds, even if every write went well.
	if (!out.commit()) {
		mState["error"] = out.failureText(shortText);
		update();
	}
}

// The reply's attachment --------------------------------------------------------------------------

void Tovik7SocialService::chooseFile(const QUrl &url) {
	const QString threadId = threadKey();
	if (mSending || threadId.isEmpty()) return;
	const bool tiktok = mThread.value("platform") == QJsonValue("tiktok");
	const QFileInfo info(url.toLocalFile());
	const QString mime = mediaMime(info.filePath());
	// Empty files are refused, and TikTok threads take a smaller limit and no video. The type is
	// judged by the suffix here; upload() examines the contents.
	const bool accepted = url.isLocalFile() && info.isFile() && info.size() >= 1 &&
	                      info.size() <= (tiktok ? TiktokLimit : TransferLimit) && !mime.isEmpty() &&
	                      !(tiktok && mime == u"video/mp4");
	if (!accepted) {
		mState["error"] =
		    tiktok ? QStringLiteral("Choose one JPG or PNG up to 3 MB. TikTok photos cannot include a caption.")
		           : QStringLiteral("Choose one JPG, PNG, or MP4 up to 25 MB.");
		update();
		return;
	}
	mComposers[threadId]["file"] = url;
	// Each chosen file gets a new asset id. It stays with the draft, so a repeated upload of the
	// same choice uses the same id.
	mComposers[threadId]["assetId"] = uid();
	mState["error"] = QString();
	update();
}

void Tovik7SocialService::removeFile() {
	const QString threadId = threadKey();
	// The test for an existing composer matters, because operator[] would create an empty one.
	if (mSending || !mComposers.contains(threadId)) return;
	mComposers[threadId].remove("file");
	mComposers[threadId].remove("assetId");
	update();
}

// Runs prepare, PUT and complete in turn. done gets an empty string when there is no file,
// "!error" on failure and the asset id once the service reports it ready.
void Tovik7SocialService::upload(std::function<void(const QString &)> done) {
	const QVariantMap composer = mComposers.value(threadKey());
	const QString path = composer.value("file").toUrl().toLocalFile();
	if (path.isEmpty()) {
		done(QString());
		return;
	}
	const QString mime = mediaMime(path);
	const bool tiktok = mThread.value("platform") == QJsonValue("tiktok");
	QFile file(path);
	// The limits are applied again because the file may have changed or vanished since it was
	// chosen.
	if (!file.open(QIODevice::ReadOnly) || file.size() < 1 || file.size() > (tiktok ? TiktokLimit : TransferLimit) ||
	    mime.isEmpty() || (tiktok && mime == u"video/mp4")) {
		mState["error"] = QStringLiteral("The attachment is unavailable or exceeds the connected account’s limit.");
		done(QStringLiteral("!error"));
		return;
	}
	const QByteArray bytes = file.readAll();
	// A PNG renamed to end in .jpg passes chooseFile() but is refused here.
	if (contentMime(bytes) != mime) {
		mState["error"] =
		    QStringLiteral("The attachment’s contents do not match its file type. Choose a JPG, PNG, or MP4.");
		done(QStringLiteral("!error"));
		return;
	}
	const QString assetId = composer.value("assetId").toString();
	const int requestGeneration = mRequestGeneration;
	const int threadGeneration = mThreadGeneration;
	mState["uploadProgress"] = 0.0;
	update();
	const QJsonObject body{
	    {"id", assetId}, {"name", QFileInfo(path).fileName()}, {"mime", mime}, {"size", double(bytes.size())}};
	request(
	    "media-prepare", {}, body, true,
	    [this, done, assetId, mime, bytes, requestGeneration, threadGeneration](int status, const QJsonObject &reply) {
		    // The user has left the thread; done still gets "!error", so the caller is not left
		    // waiting.
		    if (threadGeneration != mThreadGeneration) {
			    done(QStringLiteral("!error"));
			    return;
		    }
		    const QJsonObject data = reply.value("data").toObject();
		    const QJsonObject asset = data.value("asset").toObject();
		    const QJsonObject slot = data.value("upload").toObject();
		    if (!ok(status, reply) || asset.value("id") != QJsonValue(assetId)) {
			    mState["error"] = QStringLiteral("Could not prepare the attachment. Please try again.");
			    done(QStringLiteral("!error"));
			    return;
		    }
		    // The service already has this asset, for instance from an earlier attempt, so the
		    // bytes are not sent again.
		    if (asset.value("state") == QJsonValue("ready")) {
			    done(assetId);
			    return;
		    }
		    const QUrl url(slot.value("url").toString());
		    // The slot must expect a PUT with the very type set on the request below, and its
		    // address must pass the same test as a download.
		    if (!safeMedia(url) || slot.value("method") != QJsonValue("PUT") ||
		        slot.value("headers").toObject().value("Content-Type") != QJsonValue(mime)) {
			    mState["error"] = QStringLiteral("The attachment upload could not be verified.");
			    done(QStringLiteral("!error"));
			    return;
		    }
		    QNetworkRequest put = transferRequest(url);
		    put.setHeader(QNetworkRequest::ContentTypeHeader, mime);
		    QNetworkReply *sent = mNetwork.put(put, bytes);
		    connect(sent, &QNetworkReply::uploadProgress, this,
		            [this, requestGeneration, threadGeneration](qint64 done, qint64 total) {
			            // Here done is the number of bytes sent and hides the callback of the same
			            // name. 5 of 20 gives 0.25, and an unknown or zero total gives 0 without a
			            // division.
			            if (requestGeneration != mRequestGeneration || threadGeneration != mThreadGeneration) return;
			            mState["uploadProgress"] = total > 0 ? double(done) / double(total) : 0.0;
			            update();
		            });
		    connect(
		        sent, &QNetworkReply::finished, this, [this, sent, done, assetId, requestGeneration, threadGeneration] {
			        const int code = sent->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
			        const bool stored = sent->error() == QNetworkReply::NoError && code >= 200 && code <= 299;
			        sent->deleteLater();
			        // A new request generation ends the upload without calling done, whereas a
			        // mere change of thread reports "!error".
			        if (requestGeneration != mRequestGeneration) return;
			        if (threadGeneration != mThreadGeneration) {
				        done(QStringLiteral("!error"));
				        return;
			        }
			        // The composer is not changed on failure, so file and asset id are still there
			        // for the next attempt.
			        if (!stored) {
				        mState["error"] =
				            QStringLiteral("The attachment did not finish uploading. Your draft is still available.");
				        done(QStringLiteral("!error"));
				        return;
			        }
			        request("media-complete", {}, {{"id", assetId}}, true,
			                [this, done, assetId, threadGeneration](int status, const QJsonObject &reply) {
				                if (threadGeneration != mThreadGeneration) {
					                done(QStringLiteral("!error"));
					                return;
				                }
				                const QJsonObject data = reply.value("data").toObject();
				                // A stored file is not enough: the id is handed on only when the
				                // service names this asset and calls it ready.
				                if (ok(status, reply) && data.value("id") == QJsonValue(assetId) &&
				                    data.value("state") == QJsonValue("ready")) {
					                done(assetId);
					                return;
				                }
				                mState["error"] = QStringLiteral("The attachment is not ready. Please try again.");
				                done(QStringLiteral("!error"));
			                });
		        });
	    });
}
