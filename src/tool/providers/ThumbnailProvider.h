// "image://thumbnail/<absolute path>": fixed-size previews of the image files of chat messages.
#pragma once

#include <QQuickAsyncImageProvider>

class ThumbnailProvider : public QQuickAsyncImageProvider {
public:
	static const QString ProviderId;

	// The requested size is not used: thumbnails have one size and the engine caches them.
	QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;
};
