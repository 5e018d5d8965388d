// Typed value of one EXIF field: its type code, its count and its elements. Immutable and
// implicitly shared, so values may be copied and read from any thread.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QPair>
#include <QString>

class QExifValuePrivate;

class QExifValue {
public:
	// TIFF field type codes that carry a value class.
	enum Type : quint16 {
		Byte = 1,
		Ascii = 2,
		Short = 3,
		Long = 4,
		Rational = 5,
		Undefined = 7,
		SignedLong = 9,
		SignedRational = 10
	};

	// Character code of a text kept in an Undefined value (its first eight bytes).
	enum TextEncoding {
		NoEncoding = 0,
		AsciiEncoding = 1,
		JisEncoding = 2,
		UnicodeEncoding = 3,
		UndefinedEncoding = 4
	};

	QExifValue();
	QExifValue(quint8 value);
	QExifValue(const QList<quint8> &value);
	QExifValue(const QString &value, TextEncoding encoding = NoEncoding);
	QExifValue(quint16 value);
	QExifValue(const QList<quint16> &value);
	QExifValue(quint32 value);
	QExifValue(const QList<quint32> &value);
	QExifValue(const QPair<quint32, quint32> &value);
	QExifValue(const QList<QPair<quint32, quint32>> &value);
	QExifValue(const QByteArray &value);
	QExifValue(qint32 value);
	QExifValue(const QList<qint32> &value);
	QExifValue(const QPair<qint32, qint32> &value);
	QExifValue(const QList<QPair<qint32, qint32>> &value);
	QExifValue(const QDateTime &value);
	QExifValue(const QExifValue &other);
	QExifValue &operator=(const QExifValue &other);
	~QExifValue();

	// True when both refer to one private object (a copy, or both null).
	bool operator==(const QExifValue &other) const;
	bool operator!=(const QExifValue &other) const {
		return !(*this == other);
	}

	bool isNull() const;
	Type type() const;
	// Elements as the entry states them; for Ascii the bytes of the UTF-8 text plus its zero.
	quint32 count() const;
	TextEncoding encoding() const;

	quint8 toByte() const;
	QList<quint8> toByteVector() const;
	quint16 toShort() const;
	QList<quint16> toShortVector() const;
	quint32 toLong() const;
	QList<quint32> toLongVector() const;
	qint32 toSignedLong() const;
	QList<qint32> toSignedLongVector() const;
	QPair<quint32, quint32> toRational() const;
	QList<QPair<quint32, quint32>> toRationalVector() const;
	QPair<qint32, qint32> toSignedRational() const;
	QList<QPair<qint32, qint32>> toSignedRationalVector() const;
	QByteArray toByteArray() const;
	QString toString() const;
	QDateTime toDateTime() const;

	// The EXIF date-time text format: 19 characters, count 20 with the terminating zero.
	static const QString DateTimeFormat;

private:
	explicit QExifValue(QExifValuePrivate *data);
	QExplicitlySharedDataPointer<QExifValuePrivate> d;
};
