// State of QExifImageHeader, shared by its model, reading and writing sources.
#pragma once

#include "QExifImageHeader.h"

class QExifImageHeaderPrivate {
public:
	QDataStream::ByteOrder byteOrder = QDataStream::LittleEndian;
	// Serialised size, -1 while stale.
	mutable qint64 size = -1;
	QMap<QExifImageHeader::ImageTag, QExifValue> imageIfdValues;
	QMap<QExifImageHeader::ExifExtendedTag, QExifValue> exifIfdValues;
	QMap<QExifImageHeader::GpsTag, QExifValue> gpsIfdValues;
	QByteArray thumbnailData;
	QExifValue thumbnailXResolution;
	QExifValue thumbnailYResolution;
	QExifValue thumbnailResolutionUnit;
	QExifValue thumbnailOrientation;
	// Out-of-line bytes the values of the block being read may still take: the offsets of a
	// hostile block can make every entry read the same bytes again.
	mutable qint64 readBudget = 0;
};

// One 12-byte directory entry; the value field is kept in the form its type reads it.
struct ExifIfdHeader {
	quint16 tag = 0;
	quint16 type = 0;
	quint32 count = 0;
	quint32 offset = 0;
	quint16 offsetShorts[2] = {0, 0};
	quint8 offsetBytes[4] = {0, 0, 0, 0};
};
