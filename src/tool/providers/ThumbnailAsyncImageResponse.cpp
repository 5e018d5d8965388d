#include "ThumbnailAsyncImageResponse.h"

#include "ImageProvider.h"
#include "tool/Constants.h"
#include "tool/exif/QExifImageHeader.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

DEFINE_ABSTRACT_OBJECT(ThumbnailAsyncImageResponse)

namespace {

// QPainter cannot paint on indexed or monochrome images (palette PNGs, GIFs): such pictures
// are composed on a 32-bit canvas instead.
QImage::Format paintableFormat(QImage::Format format) {
	switch (format) {
	case QImage::Format_Invalid:
	case QImage::Format_Mono:
	case QImage::Format_MonoLSB:
	case QImage::Format_Indexed8:
		return QImage::Format_ARGB32_Premultiplied;
	default:
		return format;
	}
}

// The picture on white, scaled into size. An extreme picture is cut to the part that ends up
// in the top-left size rectangle before it is scaled, so that a thin strip never becomes a
// gigantic intermediate image.
QImage scaleOnWhite(const QImage &image, const QSize &size, bool extreme) {
	QImage canvas(image.size(), paintableFormat(image.format()));
	if (canvas.isNull()) return QImage();
	canvas.fill(Qt::white);
	{
		QPainter painter(&canvas);
		painter.drawImage(0, 0, image);
	}
	if (!extreme) return canvas.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);

	const double scale = qMax(double(size.width()) / canvas.width(), double(size.height()) / canvas.height());
	const int width = qMin(canvas.width(), int(std::ceil(size.width() / scale)) + 1);
	const int height = qMin(canvas.height(), int(std::ceil(size.height() / scale)) + 1);
	return canvas.copy(0, 0, width, height)
	    .scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)
	    .copy(QRect(QPoint(0, 0), size));
}

} // namespace

ThumbnailAsyncImageResponse::ThumbnailAsyncImageResponse(const QString &id) : mPath(id) {
	const QImage thumbnail = QFileInfo(mPath).isFile() ? createThumbnail(mPath) : QImage();
	if (thumbnail.isNull()) {
		fail(QStringLiteral("No thumbnail can be made from `%1`.").arg(mPath));
	} else {
		imageGrabbed(thumbnail);
	}
}

QImage ThumbnailAsyncImageResponse::createThumbnail(const QString &path) {
	// The format is sniffed once: an SVG is drawn once, straight at the thumbnail's size.
	QImageReader reader(path);
	const bool svg = reader.format() == "svg";
	QImage image;
	QSize natural;
	if (svg) {
		natural = reader.size();
	} else {
		image = reader.read();
		if (image.isNull()) {
			QImageReader sniffer(path);
			sniffer.setDecideFormatFromContent(true);
			const QByteArray format = sniffer.format();
			if (!format.isEmpty()) image.load(path, format.constData());
		}
		natural = image.size();
	}
	if (natural.isEmpty()) return QImage();

	quint16 orientation = 0;
	QExifImageHeader exif;
	if (exif.loadFromJpeg(path)) orientation = exif.value(QExifImageHeader::Orientation).toShort();

	const double ratio = double(natural.width()) / natural.height();
	const bool extreme = ratio > 5 || ratio < 0.2;
	const Qt::AspectRatioMode mode = extreme ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
	const QSize size(Constants::ThumbnailImageFileWidth, Constants::ThumbnailImageFileHeight);

	QImage thumbnail;
	if (svg) {
		QSvgRenderer renderer(path);
		if (renderer.isValid())
			thumbnail = ImageAsyncImageResponse::renderSvg(renderer, size, QImage::Format_ARGB32_Premultiplied, mode);
	} else {
		thumbnail = scaleOnWhite(image, size, extreme);
	}

	thumbnail = QExifImageHeader::oriented(thumbnail, orientation);
	return thumbnail;
}
