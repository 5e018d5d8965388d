// "image://screen/<index>": a preview of one screen for the screen-sharing choice.
#pragma once

#include <QQuickImageProvider>
#include <functional>

class ScreenProvider : public QQuickImageProvider {
public:
	static const QString ProviderId;

	// Where the screens come from: the application's screens, or a test's.
	struct ScreenSource {
		std::function<int()> count;
		// The whole screen at index (0 <= index < count()); null when it cannot be grabbed.
		std::function<QImage(int index)> grab;
		// Geometry and ratios of the screen, for the debug line of a grab.
		std::function<QString(int index)> describe;
	};

	ScreenProvider();
	explicit ScreenProvider(ScreenSource source);

	QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

	// The 10 x 10 gray picture of a request that cannot be served (also for windows).
	static QImage placeholder();
	// The screens of the application (QGuiApplication::screens()), grabbed in its thread.
	static ScreenSource applicationScreens();
	// What grab gives, run in the application's thread. The pictures are asked for in Qt Quick's
	// loader thread, and a screen grabbed there read the windows' pictures while the application's
	// thread painted or deleted them. A loader waits waitMs at most: an application thread that
	// waits for the loader itself (its engine going) gets no picture, not a deadlock.
	static QImage inApplicationThread(const std::function<QImage()> &grab, int waitMs = 2000);

private:
	const ScreenSource mSource;
};
