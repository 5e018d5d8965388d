// "image://window_icon/<window number>": the icon of the application that owns a window.
#pragma once

#include "WindowProvider.h"

class WindowIconProvider : public QQuickImageProvider {
public:
	static const QString ProviderId;

	explicit WindowIconProvider(WindowImageSource getWindowIcon = {});

	QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
	const WindowImageSource mGetWindowIcon;
};
