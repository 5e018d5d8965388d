// "image://screen/<index>": a preview of one screen for the screen-sharing choice.
#pragma once

#include <QQuickImageProvider>
#include <chrono>
#include <functional>
#include <memory>

class ScreenProvider : public QQuickImageProvider {
public:
	static const QString ProviderId;
	// How long a picture waits for the application's thread at most. That thread may be busy for
	// seconds on a loaded machine; the known ways it cannot come at all end the wait sooner
	// (stopWaitingWith), so this bound only ends a wait nothing else would.
	static constexpr std::chrono::milliseconds LongestWait{30000};

	// Where the screens come from: the application's screens, or a test's. The pictures are asked
	// for in Qt Quick's loader thread, but every function here runs in the application's thread:
	// there the screen list and its screens are read, painted and deleted (a monitor unplugged).
	struct ScreenSource {
		std::function<int()> count;
		// The whole screen at index (0 <= index < count()); null when it cannot be grabbed.
		std::function<QImage(int index)> grab;
		// Geometry and ratios of the screen, for the debug line of a grab.
		std::function<QString(int index)> describe;
	};

	ScreenProvider();
	explicit ScreenProvider(ScreenSource source, std::chrono::milliseconds longestWait = LongestWait);

	// The engine the provider serves: as it goes it waits for its loader, which may be waiting
	// for the application's thread, the very one going. Its going ends those waits.
	void stopWaitingWith(QObject *engine);

	QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

	// The 10 x 10 gray picture of a request that cannot be served (also for windows).
	static QImage placeholder();
	// The screens of the application (QGuiApplication::screens()).
	static ScreenSource applicationScreens();

private:
	struct Shot;
	struct Waits;
	class Delivery;
	static Shot shoot(const ScreenSource &source, int index);
	// The shot of the screen at index, taken in the application's thread; none when the wait
	// ended without it.
	Shot shootInApplicationThread(int index) const;

	const ScreenSource mSource;
	const std::chrono::milliseconds mLongestWait;
	const std::shared_ptr<Waits> mWaits;
};
