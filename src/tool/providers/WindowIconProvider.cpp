/*
 * Runs icon requests through WindowProvider's shared routine with this provider's own source, so
 * that ids, placeholders and sizes follow the same rules as for window pictures.
 */
#include "WindowIconProvider.h"

const QString WindowIconProvider::ProviderId = QStringLiteral("window_icon");

WindowIconProvider::WindowIconProvider(WindowImageSource getWindowIcon)
	: QQuickImageProvider(QQuickImageProvider::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading),
	  mGetWindowIcon(std::move(getWindowIcon)) {
}

QImage WindowIconProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize) {
	// Icons are small and seen closely: smooth scaling.
	return WindowProvider::requestWindowImage(id, size, requestedSize, mGetWindowIcon, Qt::SmoothTransformation);
}
