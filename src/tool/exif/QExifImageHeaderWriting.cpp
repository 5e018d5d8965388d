// Writing side of QExifImageHeader: the TIFF block with its directories, its size, and the
// EXIF segment of a JPEG file.
#include "QExifImageHeader.h"
#include "QExifImageHeaderPrivate.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <wholefile/WholeFileWriter.h>

namespace {

// TIFF header, IFD0's entry count and its Exif pointer entry, IFD1's offset.
constexpr quint32 Ifd0DataStart = 8 + 2 + 12 + 4;
// Tag and type of 2 bytes each, then count and value field of 4 bytes each.
constexpr quint32 EntrySize = 12;
// Entry count and the seven entries of the thumbnail directory.
constexpr quint32 ThumbnailDataStart = 2 + 7 * EntrySize;

constexpr quint16 MarkerStartOfImage = 0xFFD8;
constexpr quint16 MarkerApp0 = 0xFFE0;
constexpr quint16 MarkerApp1 = 0xFFE1;

// The explicit length keeps the two zero bytes, which a plain C string would lose.
const QByteArray ExifPayloadPrefix("Exif\0\0", 6);

void writeZeros(QDataStream &stream, int n) {
	for (int i = 0; i < n; ++i)
		stream << quint8(0);
}

void appendBigEndian(QByteArray &out, quint16 number) {
	out.append(char(number >> 8));
	out.append(char(number & 0xFF));
}

} // namespace

// A value's data lies outside its entry as soon as it exceeds the 4 bytes of the field. The limits
// here must match those in writeExifHeader(), or the offsets written would drift from the data.
// Three shorts take 12 + 6 = 18 bytes, two take only 12.
quint32 QExifImageHeader::sizeOf(const QExifValue &value) const {
	const quint32 count = value.count();
	switch (value.type()) {
	case QExifValue::Byte:
	case QExifValue::Ascii:
	case QExifValue::Undefined:
		return count <= 4 ? EntrySize : EntrySize + count;
	case QExifValue::Short:
		return count <= 2 ? EntrySize : EntrySize + 2 * count;
	case QExifValue::Long:
	case QExifValue::SignedLong:
		return count <= 1 ? EntrySize : EntrySize + 4 * count;
	case QExifValue::Rational:
	case QExifValue::SignedRational:
		return count == 0 ? EntrySize : EntrySize + 8 * count;
	}
	return EntrySize;
}

template <typename T> quint32 QExifImageHeader::calculateSize(const QMap<T, QExifValue> &values) const {
	// The 2 bytes of the entry count; even an empty directory takes them.
	quint32 size = 2;
	for (const QExifValue &value : values)
		size += sizeOf(value);
	return size;
}

// Writes one entry and returns the offset where the next out-of-line data may go. A value that
// fits goes into the field and leaves the offset unchanged; otherwise the field gets the offset,
// which then advances by the data's size. With offset 100, a text of count 6 is placed at 100 and
// 106 is returned.
quint32 QExifImageHeader::writeExifHeader(QDataStream &stream, quint16 tag, const QExifValue &value,
										  quint32 offset) const {
	const quint32 count = value.count();
	stream << tag << quint16(value.type()) << count;
	switch (value.type()) {
	case QExifValue::Byte:
		// Leaving the switch means that the value does not fit, and the offset is written below
		// it.
		if (count > 4) break;
		for (quint8 byte : value.toByteVector())
			stream << byte;
		writeZeros(stream, 4 - int(count));
		return offset;
	case QExifValue::Ascii:
	case QExifValue::Undefined: {
		if (count > 4) break;
		// An Ascii text's count includes its terminating zero, which the padding supplies.
		const QByteArray bytes = value.toByteArray();
		stream.writeRawData(bytes.constData(), int(bytes.size()));
		writeZeros(stream, 4 - int(bytes.size()));
		return offset;
	}
	case QExifValue::Short:
		if (count > 2) break;
		for (quint16 number : value.toShortVector())
			stream << number;
		// A single short is followed by 2 zero bytes, so the entry keeps its 12 bytes.
		writeZeros(stream, 2 * (2 - int(count)));
		return offset;
	case QExifValue::Long:
	case QExifValue::SignedLong:
		if (count > 1) break;
		stream << value.toLong();
		return offset;
	case QExifValue::Rational:
	case QExifValue::SignedRational:
		if (count > 0) break;
		stream << quint32(0);
		return offset;
	}
	stream << offset;
	// sizeOf() includes the entry itself, and only the data beyond it moves the offset.
	return offset + sizeOf(value) - EntrySize;
}

// Writes the data that writeExifHeader() only announced. Values must come in the same order as
// their entries, since each offset assumes that the data before it is already there.
void QExifImageHeader::writeExifValue(QDataStream &stream, const QExifValue &value) const {
	// A size of one bare entry means that the value is already in its field.
	if (sizeOf(value) == EntrySize) return;
	switch (value.type()) {
	case QExifValue::Byte:
		for (quint8 byte : value.toByteVector())
			stream << byte;
		break;
	case QExifValue::Ascii: {
		const QByteArray text = value.toByteArray();
		stream.writeRawData(text.constData(), int(text.size()));
		// The text comes without its terminating zero, which the count and so the reserved space
		// include.
		stream << quint8(0);
		break;
	}
	case QExifValue::Undefined: {
		const QByteArray bytes = value.toByteArray();
		stream.writeRawData(bytes.constData(), int(bytes.size()));
		break;
	}
	case QExifValue::Short:
		for (quint16 number : value.toShortVector())
			stream << number;
		break;
	case QExifValue::Long:
		for (quint32 number : value.toLongVector())
			stream << number;
		break;
	case QExifValue::SignedLong:
		for (qint32 number : value.toSignedLongVector())
			stream << number;
		break;
	case QExifValue::Rational:
		for (const auto &[numerator, denominator] : value.toRationalVector())
			stream << numerator << denominator;
		break;
	case QExifValue::SignedRational:
		for (const auto &[numerator, denominator] : value.toSignedRationalVector())
			stream << numerator << denominator;
		break;
	}
}

namespace {

// The four stored values of the thumbnail directory or their defaults. ResolutionUnit and
// Orientation have no data area there, so a stored value that does not fit in its entry is
// replaced by the default.
struct ThumbnailValues {
	QExifValue xResolution;
	QExifValue yResolution;
	QExifValue resolutionUnit;
	QExifValue orientation;
};

ThumbnailValues thumbnailValues(const QExifImageHeaderPrivate *d, const QExifImageHeader &header) {
	const auto orDefault = [](const QExifValue &stored, const QExifValue &fallback) {
		return stored.isNull() ? fallback : stored;
	};
	const auto inlineOrDefault = [&](const QExifValue &stored, const QExifValue &fallback) {
		// write() does not advance its data offset for these two entries, so a value with data of
		// its own would make the thumbnail's offset wrong. Three shorts, for example, take 18
		// bytes instead of 12 and are replaced.
		return stored.isNull() || header.sizeOf(stored) != EntrySize ? fallback : stored;
	};
	const QExifValue dpi72(QPair<quint32, quint32>(72, 1));
	return {orDefault(d->thumbnailXResolution, dpi72), orDefault(d->thumbnailYResolution, dpi72),
			inlineOrDefault(d->thumbnailResolutionUnit, QExifValue(quint16(2))),
			inlineOrDefault(d->thumbnailOrientation, QExifValue(quint16(0)))};
}

} // namespace

// Adds up the layout of write() without writing and caches the result until a change resets it to
// -1. The two must be changed together.
qint64 QExifImageHeader::size() const {
	if (d->size >= 0) return d->size;
	// The 24 bytes are the TIFF header (8), the Exif pointer entry (12) and the offset of IFD1
	// (4). One inline image tag and no other content give 14 + 2 + 24 = 40.
	qint64 size = qint64(calculateSize(d->imageIfdValues)) + calculateSize(d->exifIfdValues) + 24;
	// The extra 12 bytes are the GPS pointer entry in IFD0.
	if (!d->gpsIfdValues.isEmpty()) size += calculateSize(d->gpsIfdValues) + 12;
	if (!d->thumbnailData.isEmpty()) {
		const ThumbnailValues values = thumbnailValues(d, *this);
		// ThumbnailDataStart already covers the seven entries, so only the data of the two
		// resolutions is added, 8 bytes each for the default 72/1.
		size += ThumbnailDataStart + (sizeOf(values.xResolution) - EntrySize) +
				(sizeOf(values.yResolution) - EntrySize) + d->thumbnailData.size();
	}
	d->size = size;
	return size;
}

// Lays the block out as TIFF header, IFD0 with its data, Exif directory, GPS directory if it has
// tags, then the thumbnail directory and its JPEG bytes. Offsets are computed ahead of the data
// and count from the start of the block, not of the device.
qint64 QExifImageHeader::write(QIODevice *device) const {
	const qint64 start = device->pos();
	QDataStream stream(device);
	stream.setByteOrder(d->byteOrder);
	stream.writeRawData(d->byteOrder == QDataStream::BigEndian ? "MM" : "II", 2);
	stream << quint16(42) << quint32(8);

	const bool hasGps = !d->gpsIfdValues.isEmpty();
	const bool hasThumbnail = !d->thumbnailData.isEmpty();
	const auto imageTagCount = quint32(d->imageIfdValues.size());
	// The Exif pointer is always written, even to an empty directory; the GPS pointer only when
	// there are GPS tags.
	stream << quint16(imageTagCount + 1 + (hasGps ? 1 : 0));

	// The first free byte after IFD0's entries and the offset of IFD1. With one image tag and no
	// GPS tags it is 26 + 12 = 38.
	quint32 offset = Ifd0DataStart + EntrySize * imageTagCount + (hasGps ? EntrySize : 0);
	for (auto it = d->imageIfdValues.cbegin(); it != d->imageIfdValues.cend(); ++it)
		offset = writeExifHeader(stream, it.key(), it.value(), offset);

	// Once all image tags have reserved their data, the offset reached is where the Exif directory
	// begins.
	const quint32 exifStart = offset;
	writeExifHeader(stream, ExifIfdPointer, QExifValue(exifStart), offset);
	const quint32 gpsStart = exifStart + calculateSize(d->exifIfdValues);
	quint32 thumbnailStart = gpsStart;
	if (hasGps) {
		writeExifHeader(stream, GpsInfoIfdPointer, QExifValue(gpsStart), offset);
		thumbnailStart = gpsStart + calculateSize(d->gpsIfdValues);
	}
	// Zero tells a reader that there is no IFD1.
	stream << quint32(hasThumbnail ? thumbnailStart : 0);
	for (const QExifValue &value : d->imageIfdValues)
		writeExifValue(stream, value);

	const auto writeDirectory = [&](const auto &values, quint32 directoryStart) {
		stream << quint16(values.size());
		// The directory's data begins behind its entry count and all its entries.
		quint32 dataOffset = directoryStart + 2 + EntrySize * quint32(values.size());
		for (auto it = values.cbegin(); it != values.cend(); ++it)
			dataOffset = writeExifHeader(stream, it.key(), it.value(), dataOffset);
		for (const QExifValue &value : values)
			writeExifValue(stream, value);
	};
	writeDirectory(d->exifIfdValues, exifStart);
	if (hasGps) writeDirectory(d->gpsIfdValues, gpsStart);

	if (hasThumbnail) {
		const ThumbnailValues values = thumbnailValues(d, *this);
		stream << quint16(7);
		quint32 dataOffset = thumbnailStart + ThumbnailDataStart;
		dataOffset = writeExifHeader(stream, Compression, QExifValue(quint16(6)), dataOffset);
		dataOffset = writeExifHeader(stream, XResolution, values.xResolution, dataOffset);
		dataOffset = writeExifHeader(stream, YResolution, values.yResolution, dataOffset);
		writeExifHeader(stream, ResolutionUnit, values.resolutionUnit, dataOffset);
		writeExifHeader(stream, Orientation, values.orientation, dataOffset);
		// The JPEG bytes follow the data of the two resolutions, and dataOffset already points
		// there. With the directory at 200 and default resolutions, the data starts at 286 and the
		// JPEG at 302.
		writeExifHeader(stream, JpegInterchangeFormat, QExifValue(dataOffset), dataOffset);
		writeExifHeader(stream, JpegInterchangeFormatLength, QExifValue(quint32(d->thumbnailData.size())), dataOffset);
		writeExifValue(stream, values.xResolution);
		writeExifValue(stream, values.yResolution);
		stream.writeRawData(d->thumbnailData.constData(), int(d->thumbnailData.size()));
	}

	// Measured as a difference, because the block may start anywhere in the device.
	const qint64 written = device->pos() - start;
	if (stream.status() != QDataStream::Ok) return -1;
	d->size = written;
	return written;
}

bool QExifImageHeader::saveToJpeg(const QString &fileName) const {
	// The picture's new form is made in memory and written whole: a full disk leaves the picture
	// as it was, where a rewrite in place left it cut at the point the disk refused. ExistingOnly:
	// a missing file is not made by a refused save.
	QFile file(fileName);
	if (!file.open(QIODevice::ReadOnly | QIODevice::ExistingOnly)) return false;
	QByteArray bytes = file.readAll();
	if (file.error() != QFileDevice::NoError) return false;
	file.close();
	QBuffer buffer(&bytes);
	// The checks run in order, so the file is written only after the picture in memory was updated
	// completely.
	return buffer.open(QIODevice::ReadWrite) && saveToJpeg(&buffer) && WholeFileWriter::write(fileName, bytes);
}

// Replaces the EXIF segment at the front of the JPEG or inserts one, building the whole result in
// out before writing it from position 0. Accepted are files that begin with an Exif segment, with
// a JFIF segment, or with another marker, before which the new segment is put. The device must be
// readable, writable and seekable.
bool QExifImageHeader::saveToJpeg(QIODevice *device) const {
	if (device->isSequential()) return false;

	QByteArray block;
	QBuffer buffer(&block);
	if (!buffer.open(QIODevice::WriteOnly) || write(&buffer) < 0) return false;
	QByteArray payload = ExifPayloadPrefix + block;
	// The limit leaves room for the two length bytes, so the length written by appendSegment()
	// still fits in 16 bits.
	if (payload.size() > MaxSegmentPayload) {
		qWarning() << "QExifImageHeader: the EXIF block of" << payload.size()
				   << "bytes does not fit in one JPEG segment";
		return false;
	}

	// Every check and read comes before the first write; a segment cut short by the end of
	// the data is refused rather than rewritten with lengths that no longer match.
	if (!device->seek(0)) return false;
	QDataStream stream(device);
	stream.setByteOrder(QDataStream::BigEndian);
	const auto readMarker = [&stream](quint16 &marker, quint16 &length) {
		stream >> marker >> length;
		return stream.status() == QDataStream::Ok;
	};
	const auto readPayload = [device](quint16 length, QByteArray &segmentPayload) {
		// A segment's length includes its own two bytes, so anything below 2 is malformed and
		// would give a negative read size.
		if (length < 2) return false;
		segmentPayload = device->read(length - 2);
		return segmentPayload.size() == length - 2;
	};
	// Zeros fill up a payload shorter than the one it replaces: 300 bytes in place of 500 get 200
	// more. The result is thus never shorter than the old content, which matters because the final
	// write does not truncate the device.
	const auto padTo = [&payload](const QByteArray &old) {
		if (old.size() > payload.size()) payload.append(QByteArray(old.size() - payload.size(), '\0'));
	};

	quint16 start = 0;
	stream >> start;
	if (stream.status() != QDataStream::Ok || start != MarkerStartOfImage) return false;

	QByteArray out;
	appendBigEndian(out, MarkerStartOfImage);
	const auto appendSegment = [&out](quint16 marker, const QByteArray &segmentPayload) {
		appendBigEndian(out, marker);
		appendBigEndian(out, quint16(segmentPayload.size() + 2));
		out.append(segmentPayload);
	};

	quint16 marker = 0;
	quint16 length = 0;
	if (!readMarker(marker, length)) return false;
	if (marker == MarkerApp1) {
		QByteArray old;
		// An APP1 segment may carry other data than EXIF; such a file is refused and its segment
		// is not overwritten.
		if (!readPayload(length, old) || !old.startsWith("Exif")) return false;
		padTo(old);
		appendSegment(MarkerApp1, payload);
	} else if (marker == MarkerApp0) {
		QByteArray app0;
		if (!readPayload(length, app0) || !app0.startsWith("JFIF")) return false;
		quint16 next = 0;
		quint16 nextLength = 0;
		if (!readMarker(next, nextLength)) return false;
		// JFIF requires its APP0 segment right after the start marker, so the EXIF segment goes
		// behind it.
		appendSegment(MarkerApp0, app0);
		if (next == MarkerApp1) {
			QByteArray old;
			if (!readPayload(nextLength, old) || !old.startsWith("Exif")) return false;
			padTo(old);
			appendSegment(MarkerApp1, payload);
		} else {
			appendSegment(MarkerApp1, payload);
			// The marker and length of the following segment were already consumed, so they are
			// put back by hand; its payload comes with the rest of the data below.
			appendBigEndian(out, next);
			appendBigEndian(out, nextLength);
		}
	} else {
		appendSegment(MarkerApp1, payload);
		appendBigEndian(out, marker);
		appendBigEndian(out, length);
	}
	// Everything from the current position on is carried over unchanged, including the compressed
	// picture.
	out.append(device->readAll());

	if (!device->seek(0)) return false;
	// A short write counts as a failure, though part of the device may then already be
	// overwritten.
	return device->write(out) == out.size();
}
