/*
 * Turns a window number into a picture by calling a supplied source, then fits the result to the
 * requested size. One static function takes the source and the scaling mode, so that window
 * pictures and window icons share it.
 */
#include "WindowProvider.h"
#include "ScreenProvider.h"

const QString WindowProvider::ProviderId = QStringLiteral("window");

WindowProvider::WindowProvider(WindowImageSource takeScreenshot)
	: QQuickImageProvider(QQuickImageProvider::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading),
	  mTakeScreenshot(std::move(takeScreenshot)) {
}

QImage WindowProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize) {
	return requestWindowImage(id, size, requestedSize, mTakeScreenshot, Qt::FastTransformation);
}

QImage WindowProvider::requestWindowImage(const QString &id, QSize *size, const QSize &requestedSize,
										  const WindowImageSource &source, Qt::TransformationMode mode) {
	if (requestedSize.width() == 0 && requestedSize.height() == 0) return ScreenProvider::placeholder();
	bool ok = false;
	const qint64 windowId = id.toLongLong(&ok);
	// Zero and negative numbers are refused before the cast to unsigned below, which would turn -1
	// into 18446744073709551615.
	if (!ok || windowId <= 0) return ScreenProvider::placeholder();

	QImage image = source ? source(quint64(windowId)) : QImage();
	// Scaling into a size with a 0 side would give a null picture: only a full size scales.
	if (requestedSize.width() >= 1 && requestedSize.height() >= 1 && !image.isNull())
		image = image.scaled(requestedSize, Qt::KeepAspectRatio, mode);
	if (size) *size = image.size();
	return image;
}
