// Hand-built JPEG and TIFF bytes for the EXIF tests: offsets are laid out in each test, not
// computed by the code under test.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDataStream>
#include <QImage>
#include <QImageWriter>

#include "tool/exif/QExifValue.h"

namespace exiftest {

// Numbers appended in one byte order.
class Bytes {
public:
	explicit Bytes(QDataStream::ByteOrder order = QDataStream::LittleEndian) : mOrder(order) {
	}
	Bytes &u16(quint16 n) {
		return mOrder == QDataStream::LittleEndian ? byte(n & 0xFF).byte(n >> 8) : byte(n >> 8).byte(n & 0xFF);
	}
	Bytes &u32(quint32 n) {
		return mOrder == QDataStream::LittleEndian ? u16(n & 0xFFFF).u16(n >> 16) : u16(n >> 16).u16(n & 0xFFFF);
	}
	Bytes &raw(const QByteArray &bytes) {
		data.append(bytes);
		return *this;
	}
	Bytes &byte(quint8 b) {
		data.append(char(b));
		return *this;
	}
	// TIFF header with IFD0 at offset 8.
	Bytes &tiffHeader(quint16 magic = 42) {
		raw(mOrder == QDataStream::LittleEndian ? "II" : "MM");
		return u16(magic).u32(8);
	}
	// One 12-byte entry with a 32-bit value field.
	Bytes &entry(quint16 tag, quint16 type, quint32 count, quint32 field) {
		return u16(tag).u16(type).u32(count).u32(field);
	}
	// One entry whose value field holds raw bytes (padded to four).
	Bytes &entryBytes(quint16 tag, quint16 type, quint32 count, const QByteArray &field) {
		u16(tag).u16(type).u32(count);
		return raw(field.leftJustified(4, '\0', true));
	}
	// One entry whose value field holds two 16-bit numbers.
	Bytes &entryShorts(quint16 tag, quint32 count, quint16 first, quint16 second = 0) {
		return u16(tag).u16(3).u32(count).u16(first).u16(second);
	}
	int size() const {
		return int(data.size());
	}

	QByteArray data;

private:
	QDataStream::ByteOrder mOrder;
};

inline QByteArray segment(quint16 marker, const QByteArray &payload) {
	QByteArray out;
	out.append(char(marker >> 8)).append(char(marker & 0xFF));
	const int length = int(payload.size()) + 2;
	out.append(char(length >> 8)).append(char(length & 0xFF));
	return out + payload;
}

inline QByteArray exifSegment(const QByteArray &tiff) {
	return segment(0xFFE1, QByteArray("Exif\0\0", 6) + tiff);
}

inline QByteArray encodeJpeg(const QImage &image) {
	QByteArray bytes;
	QBuffer buffer(&bytes);
	buffer.open(QIODevice::WriteOnly);
	QImageWriter writer(&buffer, "jpg");
	writer.setQuality(95);
	writer.write(image);
	return bytes;
}

// A JPEG as Qt writes it: FF D8, an APP0 "JFIF" segment, then the tables and the scan.
inline QByteArray plainJpeg(int width = 16, int height = 16, const QColor &color = Qt::red) {
	QImage image(width, height, QImage::Format_RGB32);
	image.fill(color);
	return encodeJpeg(image);
}

// The length field of the segment right after FF D8 (APP0 in plainJpeg): its bytes after FF E0.
inline int app0Length(const QByteArray &jpeg) {
	return (quint8(jpeg.at(4)) << 8) | quint8(jpeg.at(5));
}

// The same JPEG without its APP0 segment: FF D8 is followed by a quantisation table.
inline QByteArray jpegWithoutApp0(const QByteArray &jpeg) {
	if (jpeg.mid(2, 2) != QByteArray::fromHex("ffe0")) return jpeg;
	return jpeg.left(2) + jpeg.mid(4 + app0Length(jpeg));
}

// Segments put right after FF D8.
inline QByteArray insertSegments(const QByteArray &jpeg, const QByteArray &segments) {
	return jpeg.left(2) + segments + jpeg.mid(2);
}

// A minimal little- or big-endian block: IFD0 holding Orientation (SHORT) only.
inline QByteArray orientationBlock(quint16 orientation, QDataStream::ByteOrder order = QDataStream::LittleEndian) {
	Bytes b(order);
	b.tiffHeader().u16(1).entryShorts(0x0112, 1, orientation).u32(0);
	return b.data;
}

// The bytes a value holds, whatever its type.
inline qint64 valueBytes(const QExifValue &v) {
	return v.toByteArray().size() + v.toByteVector().size() + 2 * v.toShortVector().size() +
		   4 * (v.toLongVector().size() + v.toSignedLongVector().size()) +
		   8 * (v.toRationalVector().size() + v.toSignedRationalVector().size());
}

} // namespace exiftest
