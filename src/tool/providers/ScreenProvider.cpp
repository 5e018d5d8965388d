#include "ScreenProvider.h"

#include "tool/thread/ThreadHandoff.h"

#include <QDebug>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <chrono>
#include <future>
#include <memory>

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
		return inApplicationThread([screenAt, index] {
			QScreen *screen = screenAt(index);
			if (!screen) return QImage();
			const QRect geometry = screen->geometry();
			return screen->grabWindow(0, geometry.x(), geometry.y(), geometry.width(), geometry.height()).toImage();
		});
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

QImage ScreenProvider::inApplicationThread(const std::function<QImage()> &grab, int waitMs) {
	QCoreApplication *application = QCoreApplication::instance();
	if (!application || application->thread() == QThread::currentThread()) return grab();
	// The answer outlives a wait that gave up: the grab still runs, into nothing.
	const auto answer = std::make_shared<std::promise<QImage>>();
	std::future<QImage> grabbed = answer->get_future();
	if (!ThreadHandoff::post(
	        application, [grab, answer] { answer->set_value(grab()); }, Qt::QueuedConnection))
		return QImage();
	return grabbed.wait_for(std::chrono::milliseconds(waitMs)) == std::future_status::ready ? grabbed.get() : QImage();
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
