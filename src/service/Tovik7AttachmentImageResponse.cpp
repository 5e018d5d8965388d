/*
 * Fetches one picture over the network, decodes it and hands it to Qt Quick as a texture. The
 * constructor queues the start; fetch sends a request, and fetched either follows a permitted
 * redirect through fetch again or decodes the body. Every path ends in finish, which stores the
 * image or the error before it emits finished, since the engine reads them after that signal.
 * mDone lets the first ending win, so a cancel and a late reply cannot both report.
 */
#include "Tovik7AttachmentImageResponse.h"

#include "service/Tovik7Media.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkReply>
#include <QTimer>

namespace {
const QString Unavailable = QStringLiteral("The picture could not be loaded.");

// The picture in bytes, decoded upright and, when it is larger, within requested: the reader
// scales before it turns the picture, so a turned one is bounded by the bound turned.
QImage decode(const QByteArray &bytes, const QSize &requested) {
	QBuffer buffer;
	buffer.setData(bytes);
	buffer.open(QIODevice::ReadOnly);
	QImageReader reader(&buffer);
	reader.setAutoTransform(true);
	const QSize size = reader.size();
	QSize bound = requested;
	// A 4000x3000 picture stored on its side and asked for within 300x400 gets the bound 400x300,
	// is scaled to that and then turned to 300x400. The bit test also holds for a turn by 270
	// degrees.
	if (reader.transformation() & QImageIOHandler::TransformationRotate90) bound.transpose();
	// Smaller pictures are not enlarged. A request with a width or height of zero or less sets no
	// bound, and the picture keeps its full size.
	if (size.isValid() && !bound.isEmpty() && (size.width() > bound.width() || size.height() > bound.height()))
		reader.setScaledSize(size.scaled(bound, Qt::KeepAspectRatio));
	return reader.read();
}
} // namespace

Tovik7AttachmentImageResponse::Tovik7AttachmentImageResponse(const QUrl &link, const QSize &requestedSize)
    : mLink(link), mRequestedSize(requestedSize) {
	// The engine connects to finished once this object is handed over: nothing ends before.
	QTimer::singleShot(0, this, [this] {
		if (mDone) return;
		if (!mLink.isValid())
			finish({}, Unavailable);
		else
			fetch(mLink);
	});
}

void Tovik7AttachmentImageResponse::fetch(const QUrl &url) {
	QNetworkRequest request = Tovik7Media::isolatedRequest(url, TimeoutMs);
	// Without compression, the announced length and the bytes counted below are those of the
	// picture itself.
	request.setRawHeader("Accept-Encoding", "identity");
	QNetworkReply *reply = mNetwork.get(request);
	mReply = reply;
	// The header may be missing or understate the body, so the waiting bytes are counted as well.
	const auto tooLarge = [reply] {
		bool known = false;
		const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
		return (known && length > ImageLimit) || reply->bytesAvailable() > ImageLimit;
	};
	// The one extra byte lets the buffer pass the limit; with room for exactly ImageLimit bytes
	// the test above could not see a body that is too large.
	reply->setReadBufferSize(ImageLimit + 1);
	connect(reply, &QNetworkReply::metaDataChanged, this, [reply, tooLarge] {
		if (tooLarge()) reply->abort();
	});
	connect(reply, &QNetworkReply::readyRead, this, [reply, tooLarge] {
		if (tooLarge()) reply->abort();
	});
	connect(reply, &QNetworkReply::finished, this, [this, reply] { fetched(reply); });
}

void Tovik7AttachmentImageResponse::fetched(QNetworkReply *reply) {
	reply->deleteLater();
	mReply = nullptr;
	if (mDone) return;
	const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
	const bool answered = reply->error() == QNetworkReply::NoError;
	if (answered && status >= 300 && status < 400 && reply->hasRawHeader("Location")) {
		// Each hop is judged against the link first asked for, never against the hop before it.
		const QUrl next = reply->url().resolved(QUrl::fromEncoded(reply->rawHeader("Location")));
		// Three redirects are followed. A fourth, or one not permitted, falls through and fails
		// because its status is not 200.
		if (mHops < MaxRedirects && Tovik7Media::allowRedirect(mLink, next)) {
			++mHops;
			fetch(next);
			return;
		}
	}
	const QByteArray bytes = answered && status == 200 && reply->isOpen() ? reply->readAll() : QByteArray();
	const QImage image = bytes.isEmpty() || bytes.size() > ImageLimit ? QImage() : decode(bytes, mRequestedSize);
	finish(image, image.isNull() ? Unavailable : QString());
}

void Tovik7AttachmentImageResponse::finish(const QImage &image, const QString &error) {
	if (mDone) return;
	mDone = true;
	mImage = image;
	mError = error;
	emit finished();
}

QQuickTextureFactory *Tovik7AttachmentImageResponse::textureFactory() const {
	return QQuickTextureFactory::textureFactoryForImage(mImage);
}

QString Tovik7AttachmentImageResponse::errorString() const {
	return mError;
}

void Tovik7AttachmentImageResponse::cancel() {
	if (mReply) {
		// Disconnected first, because abort emits finished and would otherwise call fetched.
		mReply->disconnect(this);
		mReply->abort();
		mReply->deleteLater();
	}
	finish({}, QStringLiteral("Cancelled."));
}
