// Reading side of QExifImageHeader: the search for the EXIF segment of a JPEG file and the
// parsing of its TIFF block. The data may be hostile (chat files reach the thumbnail provider):
// every count and offset is bounded by the bytes that remain, so nothing reads or allocates
// beyond what the block holds.
#include "QExifImageHeader.h"
#include "QExifImageHeaderPrivate.h"

#include <QBuffer>
#include <QDebug>

namespace {

const QByteArray StartOfImage = QByteArray::fromHex("ffd8");
const QByteArray App1Marker = QByteArray::fromHex("ffe1");

// How many times the block's size its values may take together. A sound block stores each
// value's data once; only offsets that point at the same bytes again need more.
constexpr qint64 ReadBudgetFactor = 2;

// A sequential device has no size to compare with, so only the bytes already available count.
qint64 bytesLeft(const QIODevice *device) {
	if (device->isSequential()) return device->bytesAvailable();
	return qMax<qint64>(0, device->size() - device->pos());
}

// Moves to pos, or to the end of the data when pos lies beyond it, so that what follows reads
// nothing (a read-write QBuffer would otherwise grow to reach pos).
void seekWithin(QDataStream &stream, qint64 pos) {
	QIODevice *device = stream.device();
	if (!device->isSequential()) device->seek(qBound<qint64>(0, pos, device->size()));
	stream.resetStatus();
}

// Elements of elementSize bytes that may be taken at the current position: no more than the
// count, the bytes left and the block's remaining budget allow.
qint64 takeElements(QDataStream &stream, quint32 count, int elementSize, qint64 &budget) {
	// Call this after seeking to the value's data, since the bytes left are measured from the
	// current position.
	const qint64 available = qMin(bytesLeft(stream.device()), qMax<qint64>(0, budget));
	// Whole elements only: with 20 bytes available and 8-byte elements, a count of 5 is cut to 2,
	// and 16 bytes are taken off the budget.
	const qint64 n = qMin<qint64>(count, available / elementSize);
	budget -= n * elementSize;
	return n;
}

template <typename T> QList<T> readNumbers(QDataStream &stream, qint64 n) {
	QList<T> numbers;
	// The callers pass an n already limited by takeElements(), so a huge count in the file cannot
	// reserve a huge list.
	numbers.reserve(n);
	for (qint64 i = 0; i < n; ++i) {
		T number = 0;
		stream >> number;
		numbers.append(number);
	}
	return numbers;
}

template <typename T> QList<QPair<T, T>> readPairs(QDataStream &stream, qint64 n) {
	QList<QPair<T, T>> pairs;
	pairs.reserve(n);
	for (qint64 i = 0; i < n; ++i) {
		T numerator = 0;
		T denominator = 0;
		stream >> numerator >> denominator;
		pairs.append({numerator, denominator});
	}
	return pairs;
}

QByteArray readBytes(QDataStream &stream, qint64 n) {
	return stream.device()->read(n);
}

} // namespace

// Reads one entry and picks the form of its last four bytes by type and count. Fields of the other
// forms keep their zeros, so readIfdValue() has to use the same limits when it chooses which one
// to look at.
QDataStream &operator>>(QDataStream &stream, ExifIfdHeader &header) {
	stream >> header.tag >> header.type >> header.count;
	const bool bytesInField =
		header.type == QExifValue::Byte || header.type == QExifValue::Ascii || header.type == QExifValue::Undefined;
	if (bytesInField && header.count <= 4) {
		// Raw bytes keep the order of the file, whatever the byte order of the block.
		if (stream.readRawData(reinterpret_cast<char *>(header.offsetBytes), 4) != 4)
			std::fill(std::begin(header.offsetBytes), std::end(header.offsetBytes), 0);
	} else if (header.type == QExifValue::Short && header.count <= 2) {
		// Two 16-bit reads, because a short value sits in the first half of the field in either
		// byte order. In a big-endian block the bytes 00 06 00 00 give 6 here, while one 32-bit
		// read would give 0x00060000.
		stream >> header.offsetShorts[0] >> header.offsetShorts[1];
	} else {
		stream >> header.offset;
	}
	return stream;
}

QByteArray QExifImageHeader::extractExif(QIODevice *device) const {
	QDataStream stream(device);
	// JPEG markers and lengths are big-endian, independently of the byte order inside the EXIF
	// block.
	stream.setByteOrder(QDataStream::BigEndian);
	if (device->read(2) != StartOfImage) return QByteArray();

	forever {
		const QByteArray marker = device->read(2);
		if (marker.size() < 2) return QByteArray();
		quint16 length = 0;
		if (marker == App1Marker) {
			// QDataStream does not buffer, so reads through the stream and directly from the
			// device can alternate.
			stream >> length;
			if (device->read(4) != "Exif") return QByteArray();
			device->read(2);
			// The length counts its own 2 bytes, the 4 of "Exif" and the 2 after them, so the TIFF
			// block is 8 bytes shorter: a length of 108 leaves 100.
			return length < 8 ? QByteArray() : device->read(length - 8);
		}
		if (device->atEnd()) return QByteArray();
		stream >> length;
		if (stream.status() != QDataStream::Ok) return QByteArray();
		// A length below 2 still moves on: each turn advances by length + 2 >= 2 bytes.
		const qint64 next = device->pos() + length - 2;
		if (!device->isSequential() && next >= device->size()) return QByteArray();
		if (!device->seek(next)) return QByteArray();
	}
}

QList<ExifIfdHeader> QExifImageHeader::readIfdHeaders(QDataStream &stream) const {
	quint16 count = 0;
	stream >> count;
	// Entries past the end of the data would only be zeros.
	const qint64 n = qMin<qint64>(count, bytesLeft(stream.device()) / 12);
	QList<ExifIfdHeader> headers;
	headers.reserve(n);
	for (qint64 i = 0; i < n; ++i) {
		ExifIfdHeader header;
		stream >> header;
		headers.append(header);
	}
	return headers;
}

// Turns one entry into a value, either from the entry's own field or from data at an offset
// counted from base, the start of the TIFF block. Out-of-line data moves the stream and draws on
// the shared budget; when bytes or budget run out, the value comes back with fewer elements.
QExifValue QExifImageHeader::readIfdValue(QDataStream &stream, int base, const ExifIfdHeader &header) const {
	qint64 &budget = d->readBudget;
	const auto seekData = [&] { seekWithin(stream, qint64(quint32(base)) + header.offset); };
	const quint32 count = header.count;

	switch (header.type) {
	case QExifValue::Byte: {
		if (count <= 4) {
			return QList<quint8>(header.offsetBytes, header.offsetBytes + count);
		}
		seekData();
		const QByteArray bytes = readBytes(stream, takeElements(stream, count, 1, budget));
		return QList<quint8>(bytes.cbegin(), bytes.cend());
	}
	case QExifValue::Ascii: {
		QByteArray bytes;
		// A text with count 0 is still looked for in the field, up to the first zero byte or all
		// four bytes.
		if (count == 0) {
			const auto *field = reinterpret_cast<const char *>(header.offsetBytes);
			bytes = QByteArray(field, int(qstrnlen(field, 4)));
		} else if (count <= 4) {
			// The count includes the terminating zero, which is left out: count 2 with the bytes
			// 'N', 0 gives "N".
			bytes = QByteArray(reinterpret_cast<const char *>(header.offsetBytes), int(count) - 1);
		} else {
			seekData();
			bytes = readBytes(stream, takeElements(stream, count, 1, budget));
			bytes.chop(1);
		}
		return QExifValue(QString::fromUtf8(bytes));
	}
	case QExifValue::Short:
		if (count <= 2) return QList<quint16>(header.offsetShorts, header.offsetShorts + count);
		seekData();
		return readNumbers<quint16>(stream, takeElements(stream, count, 2, budget));
	case QExifValue::Long:
		// A single number is stored in the field itself, so only longer lists are followed to
		// their offset.
		if (count == 1) return QList<quint32>{header.offset};
		if (count == 0) return QList<quint32>();
		seekData();
		return readNumbers<quint32>(stream, takeElements(stream, count, 4, budget));
	case QExifValue::SignedLong:
		if (count == 1) return QList<qint32>{qint32(header.offset)};
		if (count == 0) return QList<qint32>();
		seekData();
		return readNumbers<qint32>(stream, takeElements(stream, count, 4, budget));
	case QExifValue::Rational:
		// A pair takes 8 bytes and never fits in the field, so the offset is followed for any
		// count.
		seekData();
		return readPairs<quint32>(stream, takeElements(stream, count, 8, budget));
	case QExifValue::SignedRational:
		seekData();
		return readPairs<qint32>(stream, takeElements(stream, count, 8, budget));
	case QExifValue::Undefined:
		if (count <= 4) return QByteArray(reinterpret_cast<const char *>(header.offsetBytes), int(count));
		seekData();
		return readBytes(stream, takeElements(stream, count, 1, budget));
	default:
		// An unknown type costs only this entry; the rest of the directory is still read.
		qWarning() << "Invalid Ifd Type" << header.type;
		return QExifValue();
	}
}

template <typename T>
QMap<T, QExifValue> QExifImageHeader::readIfdValues(QDataStream &stream, int base,
													const QList<ExifIfdHeader> &headers) const {
	QMap<T, QExifValue> values;
	// The headers were all read beforehand, so the seeks made for one value do not disturb the
	// next entry. When a tag occurs twice, the last entry wins.
	for (const ExifIfdHeader &header : headers)
		values.insert(T(header.tag), readIfdValue(stream, base, header));
	return values;
}

template <typename T>
QMap<T, QExifValue> QExifImageHeader::readIfdValues(QDataStream &stream, int base, const QExifValue &pointer) const {
	// An absent or malformed pointer gives an empty directory, not an error.
	if (pointer.type() != QExifValue::Long || pointer.count() != 1) return QMap<T, QExifValue>();
	seekWithin(stream, qint64(quint32(base)) + pointer.toLong());
	return readIfdValues<T>(stream, base, readIfdHeaders(stream));
}

bool QExifImageHeader::read(QIODevice *device) {
	clear();
	// Offsets in the block count from its first byte, which need not be the start of the device.
	const int base = int(device->pos());
	// Set before any value is read and shared by all directories: a block of 1000 bytes may yield
	// 2000 bytes of out-of-line values in total.
	d->readBudget = ReadBudgetFactor * bytesLeft(device);
	QDataStream stream(device);

	const QByteArray order = device->read(2);
	if (order == "II")
		d->byteOrder = QDataStream::LittleEndian;
	else if (order == "MM")
		d->byteOrder = QDataStream::BigEndian;
	else
		return false;
	stream.setByteOrder(d->byteOrder);

	quint16 magic = 0;
	quint32 ifd0Offset = 0;
	stream >> magic >> ifd0Offset;
	if (magic != 42) return false;

	seekWithin(stream, qint64(quint32(base)) + ifd0Offset);
	const QList<ExifIfdHeader> ifd0 = readIfdHeaders(stream);
	quint32 ifd1Offset = 0;
	// The offset of IFD1 directly follows the entries of IFD0, so it has to be read before
	// readIfdValues() moves the stream away.
	stream >> ifd1Offset;

	d->imageIfdValues = readIfdValues<ImageTag>(stream, base, ifd0);
	// The pointers are taken out of the map, since write() adds its own entries for them.
	const QExifValue exifPointer = d->imageIfdValues.take(ExifIfdPointer);
	const QExifValue gpsPointer = d->imageIfdValues.take(GpsInfoIfdPointer);
	d->exifIfdValues = readIfdValues<ExifExtendedTag>(stream, base, exifPointer);
	d->gpsIfdValues = readIfdValues<GpsTag>(stream, base, gpsPointer);
	// The directory this points to is not read, and its old offset would mean nothing in a newly
	// written block.
	d->exifIfdValues.remove(InteroperabilityIfdPointer);

	if (ifd1Offset != 0) {
		seekWithin(stream, qint64(quint32(base)) + ifd1Offset);
		const QMap<quint16, QExifValue> ifd1 = readIfdValues<quint16>(stream, base, readIfdHeaders(stream));
		const QExifValue offset = ifd1.value(JpegInterchangeFormat);
		const QExifValue length = ifd1.value(JpegInterchangeFormatLength);
		const auto isSingleLong = [](const QExifValue &v) { return v.type() == QExifValue::Long && v.count() == 1; };
		if (isSingleLong(offset) && isSingleLong(length)) {
			seekWithin(stream, qint64(quint32(base)) + offset.toLong());
			// The thumbnail does not draw on the value budget; it is read once and limited by the
			// bytes left.
			d->thumbnailData = readBytes(stream, qMin<qint64>(length.toLong(), bytesLeft(device)));
			d->thumbnailXResolution = ifd1.value(XResolution);
			d->thumbnailYResolution = ifd1.value(YResolution);
			d->thumbnailResolutionUnit = ifd1.value(ResolutionUnit);
			d->thumbnailOrientation = ifd1.value(Orientation);
		}
	}
	return true;
}
