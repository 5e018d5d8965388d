#include "ThumbnailAsyncImageResponse.h"

#include "app/Constants.h"
#include "tool/exif/QExifImageHeader.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QTransform>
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

QImage renderSvg(const QString &path, QImage::Format format, const QSize &size, Qt::AspectRatioMode mode) {
	QSvgRenderer renderer(path);
	if (!renderer.isValid()) return QImage();
	QImage canvas(size, paintableFormat(format));
	if (canvas.isNull()) return canvas;
	canvas.fill(Qt::transparent);
	renderer.setAspectRatioMode(mode);
	QPainter painter(&canvas);
	renderer.render(&painter);
	return canvas;
}

} // namespace

ThumbnailAsyncImageResponse::ThumbnailAsyncImageResponse(const QString &id) : mPath(id) {
	QImage image;
	if (QFileInfo(mPath).isFile()) {
		image.load(mPath);
		if (image.isNull()) {
			QImageReader reader(mPath);
			reader.setDecideFormatFromContent(true);
			const QByteArray format = reader.format();
			if (!format.isEmpty()) image.load(mPath, format.constData());
		}
	}
	const QImage thumbnail = createThumbnail(mPath, image);
	if (thumbnail.isNull()) {
		fail(QStringLiteral("No thumbnail can be made from `%1`.").arg(mPath));
	} else {
		imageGrabbed(thumbnail);
	}
}

QImage ThumbnailAsyncImageResponse::createThumbnail(const QString &path, const QImage &image) {
	if (image.isNull()) return QImage();

	quint16 orientation = 0;
	QExifImageHeader exif;
	if (exif.loadFromJpeg(path)) orientation = exif.value(QExifImageHeader::Orientation).toShort();

	const double ratio = double(image.width()) / image.height();
	const bool extreme = ratio > 5 || ratio < 0.2;
	const Qt::AspectRatioMode mode = extreme ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
	const QSize size(Constants::ThumbnailImageFileWidth, Constants::ThumbnailImageFileHeight);

	QImage thumbnail;
	if (QImageReader(path).format() == "svg") thumbnail = renderSvg(path, image.format(), size, mode);
	if (thumbnail.isNull()) thumbnail = scaleOnWhite(image, size, extreme);

	if (orientation != 0) {
		QTransform turn;
		switch (orientation) {
		case 3:
		case 4:
			turn.rotate(180);
			break;
		case 5:
		case 6:
			turn.rotate(90);
			break;
		case 7:
		case 8:
			turn.rotate(-90);
			break;
		default:
			break;
		}
		if (!turn.isIdentity()) thumbnail = thumbnail.transformed(turn, Qt::FastTransformation);
		if (orientation == 2 || orientation == 4 || orientation == 5 || orientation == 7)
			thumbnail = thumbnail.mirrored(true, false);
	}
	return thumbnail;
}
