#include "ExternalImageProvider.h"

#include "tool/UtilsBase.h"

#include <QUrl>

const QString ExternalImageProvider::ProviderId = QStringLiteral("external");

ExternalImageProvider::ExternalImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading) {
}

QImage ExternalImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize) {
	const QString path = QUrl::fromPercentEncoding(id.toUtf8());
	QImage image = UtilsBase::getImage(path);

	if (!image.isNull()) {
		// No requested size (or an empty one) asks for a square: a 0 must never divide.
		const bool sized = requestedSize.width() > 0 && requestedSize.height() > 0;
		const double requestedRatio = sized ? double(requestedSize.width()) / requestedSize.height() : 1.0;
		const double ratio = double(image.width()) / image.height();
		// The cut never grows the picture: it keeps at most its own width and height.
		if (ratio < 0.2) {
			const int height = qBound(1, int(image.width() / requestedRatio), image.height());
			image = image.copy(0, 0, image.width(), height);
		} else if (ratio > 5) {
			const int width = qBound(1, int(requestedRatio * image.height()), image.width());
			image = image.copy(0, 0, width, image.height());
		}
	}
	if (size) *size = image.size();
	return image;
}
