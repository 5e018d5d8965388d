// "image://window/<window number>": a preview of one window for the screen-sharing choice.
#pragma once

#include <QQuickImageProvider>
#include <functional>

// A picture of the platform window with that number (DesktopTools' window capture or icon);
// null when the platform gives none. Called in the engine's image-loading thread.
using WindowImageSource = std::function<QImage(quint64 windowId)>;

class WindowProvider : public QQuickImageProvider {
public:
	static const QString ProviderId;

	explicit WindowProvider(WindowImageSource takeScreenshot = {});

	QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

	// The request steps both window providers share.
	static QImage requestWindowImage(const QString &id, QSize *size, const QSize &requestedSize,
									 const WindowImageSource &source, Qt::TransformationMode mode);

private:
	const WindowImageSource mTakeScreenshot;
};
