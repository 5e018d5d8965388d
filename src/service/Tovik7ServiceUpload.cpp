// The upload of a message's files: per file a pre-signed upload asked of the messaging API, then
// the bytes PUT straight to the object store.
#include "Tovik7Service.h"

#include "service/Tovik7Media.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMimeDatabase>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {
constexpr int PutTransferTimeoutMs = 120000;

bool succeeded(int status) {
	return status >= 200 && status < 300;
}
} // namespace

void Tovik7Service::uploadFiles(QVariantList files, QJsonArray uploaded, const QString &token, quint32 generation,
                                UploadDone done) {
	if (generation != mSendGeneration) return;
	if (files.isEmpty()) {
		done(true, uploaded);
		return;
	}
	const QUrl url = files.takeFirst().toUrl();
	const QFileInfo info(url.isLocalFile() ? url.toLocalFile() : QString());
	// Opened once here, streamed by the PUT and held until it ends.
	auto file = std::make_shared<QFile>(info.absoluteFilePath());
	if (!url.isLocalFile() || !info.isFile() || !file->open(QIODevice::ReadOnly) ||
	    file->size() > Tovik7Media::UploadLimit) {
		done(false, {});
		return;
	}
	const qsizetype count = uploaded.size() + files.size() + 1;
	// One arg() for all: the name is not read again for places.
	mUploadStatus = QStringLiteral("Uploading %1 (%2 of %3)")
	                    .arg(info.fileName(), QString::number(uploaded.size() + 1), QString::number(count));
	emit changed();

	const QString name = info.fileName();
	const qsizetype dot = name.lastIndexOf('.');
	const QString mimeType = QMimeDatabase().mimeTypeForFile(info).name();
	const QJsonObject body{{"name", dot < 0 ? name : name.left(dot)},
	                       {"ext", Tovik7Media::suffix(name)},
	                       {"type", mimeType},
	                       {"size", double(file->size())}};
	QString base = mSession.value("services").toObject().value("sms_chat_api").toString();
	if (!base.endsWith('/')) base += '/';
	http(
	    QUrl(base + "upload", QUrl::TolerantMode), body, true, token,
	    [=, files = std::move(files), uploaded = std::move(uploaded), done = std::move(done)](int status,
	                                                                                          const QByteArray &reply) {
		    if (generation != mSendGeneration) return;
		    const QJsonObject answer = QJsonDocument::fromJson(reply).object();
		    // A link without a host could never be checked again later: refused like the others. The
		    // file goes only where a pre-signed upload may be, with headers the server cannot extend.
		    if (!succeeded(status) ||
		        !Tovik7Media::uploadTarget(QUrl(answer.value("putUrl").toString(), QUrl::StrictMode)) ||
		        !Tovik7Media::remoteLink(QUrl(answer.value("getUrl").toString(), QUrl::StrictMode)) ||
		        !Tovik7Media::headerValue(answer.value("contentDisposition").toString())) {
			    done(false, {});
			    return;
		    }
		    putUpload(file, mimeType, answer, files, uploaded, token, generation, done);
	    },
	    "POST", RequestTimeoutMs);
}

void Tovik7Service::putUpload(const std::shared_ptr<QFile> &file, const QString &mimeType, const QJsonObject &answer,
                              QVariantList files, QJsonArray uploaded, const QString &token, quint32 generation,
                              UploadDone done) {
	// The store checks the signature: nothing of the client's session goes with the file.
	QNetworkRequest request =
	    Tovik7Media::isolatedRequest(QUrl(answer.value("putUrl").toString(), QUrl::StrictMode), PutTransferTimeoutMs);
	request.setHeader(QNetworkRequest::ContentTypeHeader, mimeType);
	if (answer.contains("contentDisposition"))
		request.setRawHeader("Content-Disposition", answer.value("contentDisposition").toString().toUtf8());
	QNetworkReply *reply = mNetwork.put(request, file.get());
	const int epoch = currentEpoch();
	const qsizetype index = uploaded.size();
	const qsizetype count = index + files.size() + 1;
	// Qt reports (0, 0) once more as the reply ends: the bar must not fall back to the file's start.
	auto reported = std::make_shared<bool>(false);
	connect(reply, &QNetworkReply::uploadProgress, this,
	        [this, generation, index, count, reported](qint64 sent, qint64 total) {
		        if (generation != mSendGeneration || (total <= 0 && *reported)) return;
		        *reported = true;
		        mUploadProgress = (double(index) + (total > 0 ? double(sent) / double(total) : 0.0)) / double(count);
		        emit changed();
	        });
	connect(&socket(), &QWebSocket::disconnected, reply, &QNetworkReply::abort);
	const QString link = QUrl(answer.value("getUrl").toString(), QUrl::StrictMode).toString();
	connect(reply, &QNetworkReply::finished, this,
	        [=, files = std::move(files), uploaded = std::move(uploaded), done = std::move(done)]() mutable {
		        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
		        reply->deleteLater();
		        file->close();
		        if (epoch != currentEpoch() || generation != mSendGeneration) return;
		        if (!succeeded(status)) {
			        done(false, {});
			        return;
		        }
		        uploaded.append(link);
		        uploadFiles(std::move(files), std::move(uploaded), token, generation, std::move(done));
	        });
}
