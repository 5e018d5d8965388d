// "image://external/<percent-encoded path>": a local picture, upright, with extreme aspect
// ratios cut down to the requested ratio. Not registered by the application.
#pragma once

#include <QQuickImageProvider>

class ExternalImageProvider : public QQuickImageProvider {
public:
	static const QString ProviderId;

	ExternalImageProvider();

	QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

};
