#include "ScreenProvider.h"

#include <QDebug>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

const QString ScreenProvider::ProviderId = QStringLiteral("screen");

ScreenProvider::ScreenProvider() : ScreenProvider(applicationScreens()) {
}

ScreenProvider::ScreenProvider(ScreenSource source)
	: QQuickImageProvider(QQuickImageProvider::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading),
	  mSource(std::move(source)) {
}

QImage ScreenProvider::placeholder() {
	QImage image(10, 10, QImage::Format_Indexed8);
	image.setColorCount(1);
	image.setColor(0, QColor(Qt::gray).rgb());
	image.fill(0);
	return image;
}

ScreenProvider::ScreenSource ScreenProvider::applicationScreens() {
	const auto screenAt = [](int index) -> QScreen * {
		const QList<QScreen *> screens = QGuiApplication::screens();
		return index >= 0 && index < screens.size() ? screens.at(index) : nullptr;
	};
	ScreenSource source;
	source.count = [] { return int(QGuiApplication::screens().size()); };
	source.grab = [screenAt](int index) {
		QScreen *screen = screenAt(index);
		if (!screen) return QImage();
		const QRect geometry = screen->geometry();
		return screen->grabWindow(0, geometry.x(), geometry.y(), geometry.width(), geometry.height()).toImage();
	};
	source.describe = [screenAt](int index) {
		QScreen *screen = screenAt(index);
		if (!screen) return QString();
		QString text;
		QDebug(&text).nospace() << screen->geometry() << " VG:" << screen->virtualGeometry() << " / " << screen->size()
								<< " VS:" << screen->virtualSize() << " DeviceRatio: " << screen->devicePixelRatio();
		return text;
	};
	return source;
}

QImage ScreenProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize) {
	if (requestedSize.width() == 0 && requestedSize.height() == 0) return placeholder();
	const int index = id.toInt(); // not a number reads as screen 0
	if (index < 0 || !mSource.count || index >= mSource.count() || !mSource.grab) return placeholder();

	QImage image = mSource.grab(index);
	if (requestedSize.width() >= 1 && requestedSize.height() >= 1 && !image.isNull())
		image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::FastTransformation);
	if (size) *size = image.size();
	qDebug().nospace().noquote() << "Screen(" << index << ") = " << (mSource.describe ? mSource.describe(index) : "")
								 << ", " << image.size() << " / " << requestedSize;
	return image;
}
