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
	// The screens of the application (QGuiApplication::screens()).
	static ScreenSource applicationScreens();

private:
	const ScreenSource mSource;
};
