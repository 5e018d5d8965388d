/*
 * Holds the tags and thumbnail of an EXIF header in memory and gives access to them. Loading from
 * a JPEG first empties the header, then extracts the EXIF block into a buffer and lets read() fill
 * the maps of the private object. Setters and removers change those maps and mark the cached
 * serialised size stale with -1, which size() and write() later replace. The thumbnail is kept as
 * encoded JPEG bytes and decoded on each request.
 */
#include "QExifImageHeader.h"
#include "QExifImageHeaderPrivate.h"

#include <QBuffer>
#include <QFile>
#include <QTransform>

QExifImageHeader::QExifImageHeader() : d(new QExifImageHeaderPrivate) {
}

// A file that cannot be opened or has no EXIF block leaves an empty header; nothing reports the
// failure.
QExifImageHeader::QExifImageHeader(const QString &fileName) : QExifImageHeader() {
	QFile file(fileName);
	if (file.open(QIODevice::ReadOnly)) loadFromJpeg(&file);
}

QExifImageHeader::~QExifImageHeader() {
	clear();
	delete d;
}

bool QExifImageHeader::loadFromJpeg(const QString &fileName) {
	QFile file(fileName);
	if (!file.open(QIODevice::ReadOnly)) return false;
	return loadFromJpeg(&file);
}

bool QExifImageHeader::loadFromJpeg(QIODevice *device) {
	// Emptied before the search, so after a failed load no tags of an earlier picture remain.
	clear();
	QByteArray block = extractExif(device);
	if (block.isEmpty()) return false;
	QBuffer buffer(&block);
	if (!buffer.open(QIODevice::ReadOnly)) return false;
	return read(&buffer);
}

QDataStream::ByteOrder QExifImageHeader::byteOrder() const {
	return d->byteOrder;
}

void QExifImageHeader::clear() {
	d->imageIfdValues.clear();
	d->exifIfdValues.clear();
	d->gpsIfdValues.clear();
	d->thumbnailData.clear();
	d->size = -1;
}

QList<QExifImageHeader::ImageTag> QExifImageHeader::imageTags() const {
	return d->imageIfdValues.keys();
}

QList<QExifImageHeader::ExifExtendedTag> QExifImageHeader::extendedTags() const {
	return d->exifIfdValues.keys();
}

QList<QExifImageHeader::GpsTag> QExifImageHeader::gpsTags() const {
	return d->gpsIfdValues.keys();
}

bool QExifImageHeader::contains(ImageTag tag) const {
	return d->imageIfdValues.contains(tag);
}

bool QExifImageHeader::contains(ExifExtendedTag tag) const {
	return d->exifIfdValues.contains(tag);
}

bool QExifImageHeader::contains(GpsTag tag) const {
	return d->gpsIfdValues.contains(tag);
}

QExifValue QExifImageHeader::value(ImageTag tag) const {
	return d->imageIfdValues.value(tag);
}

QExifValue QExifImageHeader::value(ExifExtendedTag tag) const {
	return d->exifIfdValues.value(tag);
}

QExifValue QExifImageHeader::value(GpsTag tag) const {
	return d->gpsIfdValues.value(tag);
}

void QExifImageHeader::setValue(ImageTag tag, const QExifValue &value) {
	// Both pointers hold offsets that depend on the final layout, which is known only when write()
	// computes it.
	if (tag == ExifIfdPointer || tag == GpsInfoIfdPointer) {
		qWarning() << "QExifImageHeader: the directory pointer" << quint16(tag) << "is written by the header itself";
		return;
	}
	d->imageIfdValues.insert(tag, value);
	d->size = -1;
}

void QExifImageHeader::setValue(ExifExtendedTag tag, const QExifValue &value) {
	d->exifIfdValues.insert(tag, value);
	d->size = -1;
}

void QExifImageHeader::setValue(GpsTag tag, const QExifValue &value) {
	d->gpsIfdValues.insert(tag, value);
	d->size = -1;
}

void QExifImageHeader::remove(ImageTag tag) {
	d->imageIfdValues.remove(tag);
	d->size = -1;
}

void QExifImageHeader::remove(ExifExtendedTag tag) {
	d->exifIfdValues.remove(tag);
	d->size = -1;
}

void QExifImageHeader::remove(GpsTag tag) {
	d->gpsIfdValues.remove(tag);
	d->size = -1;
}

QImage QExifImageHeader::thumbnail() const {
	QImage image = QImage::fromData(d->thumbnailData, "JPG");
	if (image.isNull()) return image;
	const QExifValue &orientation = d->thumbnailOrientation;
	// Only a single Byte or Short is taken as an orientation; otherwise the picture is returned as
	// decoded.
	if (orientation.isNull() || orientation.count() != 1 ||
		(orientation.type() != QExifValue::Short && orientation.type() != QExifValue::Byte))
		return image;

	return oriented(image, orientation.toShort());
}

QImage QExifImageHeader::oriented(const QImage &image, int orientation) {
	QTransform turn;
	// Value 6 is a quarter turn clockwise. Value 5 is the same turn followed by the flip, which
	// together swap rows and columns: the pixel at (x, y) lands at (y, x).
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
	QImage result = turn.isIdentity() ? image : image.transformed(turn, Qt::FastTransformation);
	// The mirrored values: each is its neighbour's turn, then a left-right flip.
	if (orientation == 2 || orientation == 4 || orientation == 5 || orientation == 7)
		result = result.mirrored(true, false);
	return result;
}

void QExifImageHeader::setThumbnail(const QImage &thumbnail) {
	d->size = -1;
	if (thumbnail.isNull()) {
		d->thumbnailData.clear();
		return;
	}
	QByteArray encoded;
	QBuffer buffer(&encoded);
	// When encoding fails the previous thumbnail stays.
	if (!buffer.open(QIODevice::WriteOnly) || !thumbnail.save(&buffer, "JPG", -1)) return;
	d->thumbnailData = encoded;
	// The orientation belonged to the replaced thumbnail; kept, it would make thumbnail() turn the
	// new picture.
	d->thumbnailOrientation = QExifValue();
}
