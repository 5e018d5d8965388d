#include "ScreenProvider.h"

#include "tool/thread/ThreadHandoff.h"

#include <QDebug>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <condition_variable>
#include <optional>
#include <mutex>

const QString ScreenProvider::ProviderId = QStringLiteral("screen");

// What the application's thread hands back for one request.
struct ScreenProvider::Shot {
	bool found = false; // the index named one of the screens
	QImage image;
	QString description;
};

// Where the loaders wait for their shots; shared with the grabs under way, which may outlive the
// provider.
struct ScreenProvider::Waits {
	std::mutex mutex;
	std::condition_variable changed;
	bool stopped = false;

	void stop() {
		std::lock_guard<std::mutex> lock(mutex);
		stopped = true;
		changed.notify_all();
	}
};

// The grab's end of one request. Dropped without having run (the application's queue went with
// its object), it answers with no shot, so the loader does not wait for it.
class ScreenProvider::Delivery {
public:
	Delivery(std::shared_ptr<Waits> waits, std::shared_ptr<std::optional<Shot>> reply)
	    : mWaits(std::move(waits)), mReply(std::move(reply)) {
	}
	~Delivery() {
		give(Shot());
	}
	Delivery(const Delivery &) = delete;
	Delivery &operator=(const Delivery &) = delete;

	void give(Shot shot) {
		std::lock_guard<std::mutex> lock(mWaits->mutex);
		if (mReply->has_value()) return;
		*mReply = std::move(shot);
		mWaits->changed.notify_all();
	}

private:
	const std::shared_ptr<Waits> mWaits;
	const std::shared_ptr<std::optional<Shot>> mReply;
};

ScreenProvider::ScreenProvider() : ScreenProvider(applicationScreens()) {
}

ScreenProvider::ScreenProvider(ScreenSource source, std::chrono::milliseconds longestWait)
	: QQuickImageProvider(QQuickImageProvider::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading),
	  mSource(std::move(source)), mLongestWait(longestWait), mWaits(std::make_shared<Waits>()) {
}

void ScreenProvider::stopWaitingWith(QObject *engine) {
	connect(engine, &QObject::destroyed, this, [waits = mWaits] { waits->stop(); });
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

ScreenProvider::Shot ScreenProvider::shoot(const ScreenSource &source, int index) {
	if (index < 0 || !source.count || index >= source.count() || !source.grab) return Shot();
	return Shot{true, source.grab(index), source.describe ? source.describe(index) : QString()};
}

ScreenProvider::Shot ScreenProvider::shootInApplicationThread(int index) const {
	QCoreApplication *application = QCoreApplication::instance();
	if (!application || application->thread() == QThread::currentThread()) return shoot(mSource, index);
	const auto reply = std::make_shared<std::optional<Shot>>();
	// Held here: the engine may let the provider go as soon as the wait stops. The source is
	// copied, as the provider may go before the grab runs.
	const std::shared_ptr<Waits> waits = mWaits;
	ThreadHandoff::post(
	    application,
	    [source = mSource, index, delivery = std::make_shared<Delivery>(waits, reply)] {
		    delivery->give(shoot(source, index));
	    },
	    Qt::QueuedConnection);
	std::unique_lock<std::mutex> lock(waits->mutex);
	waits->changed.wait_for(lock, mLongestWait, [&] { return reply->has_value() || waits->stopped; });
	return reply->has_value() ? std::move(**reply) : Shot();
}

QImage ScreenProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize) {
	if (requestedSize.width() == 0 && requestedSize.height() == 0) return placeholder();
	const int index = id.toInt(); // not a number reads as screen 0
	if (index < 0) return placeholder();

	// A wait that ended without a shot gives the placeholder too: a null picture is an error.
	Shot shot = shootInApplicationThread(index);
	if (!shot.found) return placeholder();
	QImage image = std::move(shot.image);
	if (requestedSize.width() >= 1 && requestedSize.height() >= 1 && !image.isNull())
		image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::FastTransformation);
	if (size) *size = image.size();
	qDebug().nospace().noquote() << "Screen(" << index << ") = " << shot.description << ", " << image.size() << " / "
								 << requestedSize;
	return image;
}
