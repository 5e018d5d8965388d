#include "Tovik7AttachmentImageProvider.h"

#include "service/Tovik7AttachmentImageResponse.h"
#include "service/Tovik7Media.h"

namespace {
constexpr auto Encoding = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
} // namespace

QString Tovik7AttachmentImageProvider::source(const QUrl &link) {
	// A link a message names on any other host is the sender's choice of whom the desktop asks:
	// its picture waits for a click (the attachment's open or save).
	if (!Tovik7Media::serviceLink(link)) return {};
	return QStringLiteral("image://%1/%2")
	    .arg(QLatin1String(ProviderId), QString::fromLatin1(link.toEncoded().toBase64(Encoding)));
}

QUrl Tovik7AttachmentImageProvider::link(const QString &id) {
	const auto decoded =
	    QByteArray::fromBase64Encoding(id.toLatin1(), Encoding | QByteArray::AbortOnBase64DecodingErrors);
	if (!decoded) return {};
	const QUrl url = QUrl::fromEncoded(*decoded, QUrl::StrictMode);
	return Tovik7Media::serviceLink(url) ? url : QUrl();
}

QQuickImageResponse *Tovik7AttachmentImageProvider::requestImageResponse(const QString &id,
                                                                         const QSize &requestedSize) {
	return new Tovik7AttachmentImageResponse(link(id), requestedSize);
}
