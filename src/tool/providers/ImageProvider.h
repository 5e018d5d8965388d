// "image://internal/<file>[?color=<colour>]": the program's icons from ":/data/image/", SVG
// drawn at the requested size, tinted on request, the warning circle when a file is missing.
#pragma once

#include "ImmediateImageResponse.h"

#include <QImage>
#include <QQuickAsyncImageProvider>

class QSvgRenderer;

class ImageAsyncImageResponse : public ImmediateImageResponse {
	Q_OBJECT
public:
	// Does all the work here, in the calling (image-loading) thread: complete on return.
	ImageAsyncImageResponse(const QString &id, const QSize &requestedSize, qreal pixelRatio);

	// The picture of a resource file: an SVG (suffix "svg", case-sensitive) rendered at
	// requestedSize, or at its default size times pixelRatio when either side of requestedSize
	// is below 1; any other file at its natural size. Null when unreadable. logPrefix names the
	// provider in the messages of a missing or unreadable file.
	static QImage loadResource(const QString &path, const QSize &requestedSize, qreal pixelRatio,
							   const QString &logPrefix, const QString &missingName);
	// The primary screen's pixel ratio; UI thread only (the providers read it when they are made,
	// never from the image-loading thread).
	static qreal screenPixelRatio();
	// The warning circle, untinted, at its natural size.
	static QImage fallbackImage();
	// A valid renderer's picture on a transparent canvas of size and format, fitted as mode
	// says; null when no such canvas can be made.
	static QImage renderSvg(QSvgRenderer &renderer, const QSize &size, QImage::Format format, Qt::AspectRatioMode mode);

private:
	QString mPath;
};

class ImageProvider : public QQuickAsyncImageProvider {
public:
	static const QString ProviderId;
	// "image://internal/": the URLs this provider answers.
	static const QString UrlPrefix;
	// ":/data/image/": the resource folder of the files it serves.
	static const QString ResourceFolder;

	// UI thread.
	ImageProvider();

	QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

private:
	const qreal mPixelRatio;
};
