/*
 * Serves the program's icons and holds the loading and drawing steps that other image responses
 * call. A request builds a response whose constructor splits the id into a file path and a colour,
 * loads or renders the file, tints it and finishes, with the warning circle when nothing was
 * loaded. The pixel ratio is read once, when the provider is made, and handed to each response.
 */
#include "ImageProvider.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QQuickTextureFactory>
#include <QScreen>
#include <QSvgRenderer>
#include <QUrl>
#include <QUrlQuery>
#include <limits>

const QString ImageProvider::ProviderId = QStringLiteral("internal");
const QString ImageProvider::UrlPrefix = QStringLiteral("image://internal/");
const QString ImageProvider::ResourceFolder = QStringLiteral(":/data/image/");

namespace {
const QString FallbackPath = QStringLiteral(":/data/image/warning-circle.svg");

int toPixels(qreal value) {
	// Halves away from zero, within the range of an int.
	const qreal rounded = std::round(value);
	// The bound comes before the cast, since converting an out-of-range floating value to int is
	// undefined. 2.5 gives 3 and -2.5 gives -3.
	return int(qBound<qreal>(std::numeric_limits<int>::min(), rounded, std::numeric_limits<int>::max()));
}

QImage loadPlain(const QString &path) {
	return QImage(path);
}

QImage renderIcon(const QString &path, const QSize &requestedSize, qreal pixelRatio) {
	QSvgRenderer renderer(path);
	if (!renderer.isValid()) {
		qWarning().noquote() << QStringLiteral("Invalid svg file: `%1`.").arg(path);
		return loadPlain(path);
	}
	QSize size = requestedSize;
	// One side below 1 discards both: a request of 40 x 0, with a default size of 24 x 24 and a
	// ratio of 1.5, draws at 36 x 36.
	if (size.width() < 1 || size.height() < 1) {
		const QSize defaultSize = renderer.defaultSize();
		size = QSize(toPixels(defaultSize.width() * pixelRatio), toPixels(defaultSize.height() * pixelRatio));
	}
	const QImage canvas =
		ImageAsyncImageResponse::renderSvg(renderer, size, QImage::Format_ARGB32_Premultiplied, Qt::KeepAspectRatio);
	if (canvas.isNull()) {
		qWarning().noquote() << QStringLiteral("Unable to create image from path: `%1`.").arg(path);
		return loadPlain(path);
	}
	return canvas;
}

// Every pixel takes the colour and keeps its own coverage.
QImage tint(QImage image, const QColor &color) {
	// This format gives the painter a surface it can paint on and SourceIn an alpha channel to
	// read. A half-covered pixel filled with opaque red comes out as half-covered red.
	image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
	QPainter painter(&image);
	painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
	painter.fillRect(image.rect(), color);
	return image;
}
} // namespace

qreal ImageAsyncImageResponse::screenPixelRatio() {
	const QScreen *screen = QGuiApplication::primaryScreen();
	return screen ? screen->devicePixelRatio() : 1.0;
}

QImage ImageAsyncImageResponse::loadResource(const QString &path, const QSize &requestedSize, qreal pixelRatio,
											 const QString &logPrefix, const QString &missingName) {
	if (!QFileInfo::exists(path)) {
		qDebug().noquote() << QStringLiteral("[%1] File doesn't exist: `%2`.").arg(logPrefix, missingName);
		return QImage();
	}
	// A trial open that only tells whether the file can be read: the loaders below open the path
	// themselves.
	QFile file(path);
	if (!file.open(QIODevice::ReadOnly)) {
		qWarning().noquote() << QStringLiteral("[%1] Unable to open file: `%2`.").arg(logPrefix, path);
		return QImage();
	}
	file.close();
	return QFileInfo(path).suffix() == QLatin1String("svg") ? renderIcon(path, requestedSize, pixelRatio)
															: loadPlain(path);
}

QImage ImageAsyncImageResponse::renderSvg(QSvgRenderer &renderer, const QSize &size, QImage::Format format,
										  Qt::AspectRatioMode mode) {
	QImage canvas(size, format);
	if (canvas.isNull()) return canvas;
	// A new QImage holds uninitialised memory, which would show wherever the drawing does not
	// cover.
	canvas.fill(Qt::transparent);
	renderer.setAspectRatioMode(mode);
	QPainter painter(&canvas);
	renderer.render(&painter);
	return canvas;
}

QImage ImageAsyncImageResponse::fallbackImage() {
	return loadPlain(FallbackPath);
}

ImageAsyncImageResponse::ImageAsyncImageResponse(const QString &id, const QSize &requestedSize, qreal pixelRatio) {
	const QUrl url(ImageProvider::UrlPrefix + id, QUrl::TolerantMode);
	const QColor color = QColor::fromString(QUrlQuery(url).queryItemValue("color", QUrl::FullyDecoded));
	// The parsed path starts with the slash after the host, which mid(1) drops: "a.svg?color=red"
	// loads ":/data/image/a.svg".
	mPath = ImageProvider::ResourceFolder + url.path(QUrl::FullyDecoded).mid(1);
	QImage image = loadResource(mPath, requestedSize, pixelRatio, QStringLiteral("ImageProvider"),
								ImageProvider::ResourceFolder + id);
	if (color.isValid() && !image.isNull()) image = tint(std::move(image), color);
	imageGrabbed(image.isNull() ? fallbackImage() : image);
}

ImageProvider::ImageProvider() : mPixelRatio(ImageAsyncImageResponse::screenPixelRatio()) {
}

QQuickImageResponse *ImageProvider::requestImageResponse(const QString &id, const QSize &requestedSize) {
	return new ImageAsyncImageResponse(id, requestedSize, mPixelRatio);
}
