/*
 * Checks a value class for EXIF tags by building values from C++ types and comparing their type,
 * count and conversions. The scalar and text tests are table-driven: a slot ending in _data fills
 * rows, and the slot of the same name fetches them, once per row. A conversion that doesn't fit
 * the stored type or count is expected to answer with zero, an empty list, a null string or an
 * invalid date, not with an error. The JIS test takes one of two branches, according to the
 * converters Qt offers at run time.
 */
#include "TestRegistry.h"

#include "tool/exif/QExifValue.h"

#include <QStringEncoder>
#include <QtTest>

using Rational = QPair<quint32, quint32>;
using SignedRational = QPair<qint32, qint32>;

// Qt Test finds its tests among the private slots, so a new test has to be declared as one.
class QExifValueTest : public QObject {
	Q_OBJECT
private slots:
	void nullValue() {
		const QExifValue value;
		QVERIFY(value.isNull());
		// A null value reports Byte too, so type() can't tell it from a list of bytes.
		QCOMPARE(value.type(), QExifValue::Byte);
		QCOMPARE(value.count(), 0u);
		QCOMPARE(value.toByte(), quint8(0));
		QVERIFY(value.toByteVector().isEmpty());
		QVERIFY(value.toString().isNull());
		QCOMPARE(value, QExifValue());

		// Braces, because parentheses would make this line declare a function. An empty list has
		// the same type and count as null, yet is neither null nor equal to it.
		const QExifValue emptyBytes{QList<quint8>()};
		QVERIFY(!emptyBytes.isNull());
		QCOMPARE(emptyBytes.type(), QExifValue::Byte);
		QCOMPARE(emptyBytes.count(), 0u);
		QVERIFY(emptyBytes != value);
	}

	void sharingAndIdentity() {
		const QExifValue a(quint32(7));
		const QExifValue copy = a;
		QExifValue assigned;
		assigned = a;
		QCOMPARE(copy, a);
		QCOMPARE(assigned, a);
		// Equality doesn't compare content: two values built separately from 7 differ, while a
		// copy and an assigned value equal their source.
		QVERIFY(QExifValue(quint32(7)) != a);
	}

	void scalarConversions_data() {
		// Each cell has to match its column's type exactly, hence the casts and u suffixes. Enums
		// travel as int on both sides.
		QTest::addColumn<QExifValue>("value");
		QTest::addColumn<int>("type");
		QTest::addColumn<quint32>("count");
		QTest::addColumn<quint8>("byte");
		QTest::addColumn<quint16>("shortValue");
		QTest::addColumn<quint32>("longValue");
		QTest::addColumn<qint32>("signedLong");

		QTest::newRow("byte") << QExifValue(quint8(200)) << int(QExifValue::Byte) << 1u << quint8(200) << quint16(200)
							  << 200u << 200;
		// A number is widened but not narrowed: 6 would fit a byte, yet toByte() gives 0.
		QTest::newRow("short 6") << QExifValue(quint16(6)) << int(QExifValue::Short) << 1u << quint8(0) << quint16(6)
								 << 6u << 6;
		// Scalar reads need a count of 1. Even toShort() gives 0 here, not the first item, 3.
		QTest::newRow("short count 2") << QExifValue(QList<quint16>{3, 4}) << int(QExifValue::Short) << 2u << quint8(0)
									   << quint16(0) << 0u << 0;
		QTest::newRow("long") << QExifValue(quint32(70000)) << int(QExifValue::Long) << 1u << quint8(0) << quint16(0)
							  << 70000u << 70000;
		// The 32 bits are reinterpreted without a range check: 0xFFFFFFFF reads as -1, and the
		// next row shows the reverse.
		QTest::newRow("long all bits") << QExifValue(quint32(0xFFFFFFFF)) << int(QExifValue::Long) << 1u << quint8(0)
									   << quint16(0) << 0xFFFFFFFFu << -1;
		QTest::newRow("signed long -1") << QExifValue(qint32(-1)) << int(QExifValue::SignedLong) << 1u << quint8(0)
										<< quint16(0) << 0xFFFFFFFFu << -1;
		QTest::newRow("rational") << QExifValue(Rational(72, 1)) << int(QExifValue::Rational) << 1u << quint8(0)
								  << quint16(0) << 0u << 0;
		QTest::newRow("undefined") << QExifValue(QByteArray("0230")) << int(QExifValue::Undefined) << 4u << quint8(0)
								   << quint16(0) << 0u << 0;
	}

	void scalarConversions() {
		QFETCH(QExifValue, value);
		QFETCH(int, type);
		QFETCH(quint32, count);
		QFETCH(quint8, byte);
		QFETCH(quint16, shortValue);
		QFETCH(quint32, longValue);
		QFETCH(qint32, signedLong);
		QVERIFY(!value.isNull());
		QCOMPARE(int(value.type()), type);
		QCOMPARE(value.count(), count);
		QCOMPARE(value.toByte(), byte);
		QCOMPARE(value.toShort(), shortValue);
		QCOMPARE(value.toLong(), longValue);
		QCOMPARE(value.toSignedLong(), signedLong);
	}

	void vectorsAndRationals() {
		const QExifValue shorts(QList<quint16>{1, 2, 3});
		QCOMPARE(shorts.toShortVector(), (QList<quint16>{1, 2, 3}));
		// Lists aren't widened, unlike a single Short, which toLong() accepts.
		QVERIFY(shorts.toLongVector().isEmpty());

		const QExifValue longs(QList<quint32>{5, 6});
		QCOMPARE(longs.count(), 2u);
		QCOMPARE(longs.toLongVector(), (QList<quint32>{5, 6}));
		QCOMPARE(longs.toLong(), 0u);

		const QExifValue signedLongs(QList<qint32>{-5, 6});
		QCOMPARE(signedLongs.toSignedLongVector(), (QList<qint32>{-5, 6}));

		const QExifValue rational(Rational(300, 7));
		QCOMPARE(rational.toRational(), Rational(300, 7));
		const QExifValue rationals(QList<Rational>{{1, 2}, {3, 4}});
		QCOMPARE(rationals.count(), 2u);
		// 0/0 stands for a rational that can't be read, here because there are two of them.
		QCOMPARE(rationals.toRational(), Rational(0, 0));
		QCOMPARE(rationals.toRationalVector(), (QList<Rational>{{1, 2}, {3, 4}}));
		QCOMPARE(rationals.toSignedRational(), SignedRational(0, 0));

		const QExifValue signedRational(SignedRational(-1, 3));
		QCOMPARE(signedRational.type(), QExifValue::SignedRational);
		QCOMPARE(signedRational.toSignedRational(), SignedRational(-1, 3));
		QCOMPARE(signedRational.toSignedRationalVector().size(), 1);
		QCOMPARE(signedRational.toRational(), Rational(0, 0));
	}

	void texts_data() {
		QTest::addColumn<QExifValue>("value");
		QTest::addColumn<int>("type");
		QTest::addColumn<quint32>("count");
		QTest::addColumn<int>("encoding");
		QTest::addColumn<QByteArray>("bytes");
		QTest::addColumn<QString>("text");

		// The count of Ascii text includes a closing NUL that toByteArray() leaves out: 5 + 1 = 6.
		// In the next row é takes two UTF-8 bytes, so 2 + 1 = 3.
		QTest::newRow("plain") << QExifValue(QStringLiteral("Canon")) << int(QExifValue::Ascii) << 6u
							   << int(QExifValue::NoEncoding) << QByteArray("Canon") << QStringLiteral("Canon");
		QTest::newRow("two-byte letter") << QExifValue(QStringLiteral("é")) << int(QExifValue::Ascii) << 3u
										 << int(QExifValue::NoEncoding) << QString("é").toUtf8() << QStringLiteral("é");
		QTest::newRow("encoding out of range")
			<< QExifValue(QStringLiteral("ab"), QExifValue::TextEncoding(9)) << int(QExifValue::Ascii) << 3u
			<< int(QExifValue::NoEncoding) << QByteArray("ab") << QStringLiteral("ab");
		// An encoding turns the text into Undefined data behind an eight-byte prefix, without a
		// closing NUL: 8 + 5 = 13. The explicit length keeps QByteArray from stopping at the first
		// NUL.
		QTest::newRow("ascii prefix") << QExifValue(QStringLiteral("Hello"), QExifValue::AsciiEncoding)
									  << int(QExifValue::Undefined) << 13u << int(QExifValue::AsciiEncoding)
									  << QByteArray("ASCII\0\0\0Hello", 13) << QStringLiteral("Hello");
		// A prefix with nothing behind it isn't reported as an encoding, and the text comes back
		// null.
		QTest::newRow("ascii prefix, empty text")
			<< QExifValue(QString(), QExifValue::AsciiEncoding) << int(QExifValue::Undefined) << 8u
			<< int(QExifValue::NoEncoding) << QByteArray("ASCII\0\0\0", 8) << QString();
		QTest::newRow("undefined prefix")
			<< QExifValue(QStringLiteral("x"), QExifValue::UndefinedEncoding) << int(QExifValue::Undefined) << 9u
			<< int(QExifValue::UndefinedEncoding) << QByteArray(8, '\0') + "x" << QStringLiteral("x");
		QTest::newRow("exif version bytes") << QExifValue(QByteArray("0230")) << int(QExifValue::Undefined) << 4u
											<< int(QExifValue::NoEncoding) << QByteArray("0230") << QString();
		// Long enough to hold a prefix, but the first eight bytes match no known one, so there is
		// no text to read.
		QTest::newRow("unknown prefix") << QExifValue(QByteArray("ABCDEFGHtext")) << int(QExifValue::Undefined) << 12u
										<< int(QExifValue::NoEncoding) << QByteArray("ABCDEFGHtext") << QString();
	}

	void texts() {
		QFETCH(QExifValue, value);
		QFETCH(int, type);
		QFETCH(quint32, count);
		QFETCH(int, encoding);
		QFETCH(QByteArray, bytes);
		QFETCH(QString, text);
		QCOMPARE(int(value.type()), type);
		QCOMPARE(value.count(), count);
		QCOMPARE(int(value.encoding()), encoding);
		QCOMPARE(value.toByteArray(), bytes);
		QCOMPARE(value.toString(), text);
		// QCOMPARE takes a null and an empty QString as equal, so nullness needs its own check.
		QCOMPARE(value.toString().isNull(), text.isNull());
	}

	void unicodeText() {
		const QString text = QStringLiteral("Grüße ☀");
		const QExifValue value(text, QExifValue::UnicodeEncoding);
		QCOMPARE(value.type(), QExifValue::Undefined);
		// The sample has 7 UTF-16 units, so the count is 8 + 14 = 22, which leaves no room for a
		// byte-order mark or a NUL.
		QCOMPARE(value.count(), quint32(8 + 2 * text.size()));
		QVERIFY(value.toByteArray().startsWith(QByteArray("UNICODE\0", 8)));
		QCOMPARE(value.encoding(), QExifValue::UnicodeEncoding);
		QCOMPARE(value.toString(), text);

		// A leading byte-order mark chooses the byte order and is dropped.
		const QExifValue bigEndian(QByteArray("UNICODE\0", 8) + QByteArray::fromHex("feff00410042"));
		// fe ff means big-endian, so 00 41 00 42 reads as U+0041 U+0042. In the other order it
		// would be U+4100 U+4200.
		QCOMPARE(bigEndian.toString(), QStringLiteral("AB"));
	}

	// "JIS X 0208" is not among the converters of this Qt build: the text stays null.
	void jisTextFollowsThePlatformConverter() {
		const QString text = QStringLiteral("日本");
		const QExifValue value(text, QExifValue::JisEncoding);
		// Made from raw bytes, so encoding() can be checked by the prefix even where no converter
		// exists and the value above is null.
		const QExifValue stored(QByteArray("JIS\0\0\0\0\0", 8) + QByteArray("\x46\x7c", 2));
		QCOMPARE(stored.encoding(), QExifValue::JisEncoding);
		if (!QStringEncoder("JIS X 0208").isValid()) {
			QVERIFY(value.isNull());
			QVERIFY(stored.toString().isNull());
		} else {
			QCOMPARE(value.encoding(), QExifValue::JisEncoding);
			QCOMPARE(value.toString(), text);
		}
	}

	void dateTimes() {
		const QDateTime when(QDate(2023, 7, 14), QTime(9, 5, 3));
		const QExifValue value(when);
		QCOMPARE(value.type(), QExifValue::Ascii);
		// 19 characters and the closing NUL.
		QCOMPARE(value.count(), 20u);
		QCOMPARE(value.toString(), QStringLiteral("2023:07:14 09:05:03"));
		QCOMPARE(value.toDateTime(), when);

		// An invalid date is stored as empty text, whose count of 1 is the NUL. The braces again
		// avoid declaring a function.
		const QExifValue invalid{QDateTime()};
		QCOMPARE(invalid.count(), 1u);
		QVERIFY(invalid.toString().isEmpty());
		QVERIFY(!invalid.toDateTime().isValid());

		QVERIFY(!QExifValue(QStringLiteral("2023:07:14 09:05")).toDateTime().isValid()); // count 17
		// This text has 19 characters, so its count of 20 is that of a real date and it is refused
		// for its content. The next one holds a proper date, but its prefix makes it Undefined
		// with a count of 27.
		QVERIFY(!QExifValue(QStringLiteral("not a date at all!!")).toDateTime().isValid());
		QVERIFY(!QExifValue(QStringLiteral("2023:07:14 09:05:03"), QExifValue::AsciiEncoding).toDateTime().isValid());
	}
};

ORVELLE_TEST(QExifValueTest)
#include "QExifValueTest.moc"
