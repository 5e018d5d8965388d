/*
 * Checks what the EXIF reader takes from hand-built bytes, both whole JPEG files and bare TIFF
 * blocks. The helpers build the input, wrap it in a read-only buffer and pass it to loadFromJpeg()
 * or read(); the tests then query the header by tag. One group covers finding the EXIF segment,
 * another the values in every directory and the thumbnail, and a last one counts and offsets far
 * larger than the data. Offsets in the blocks are literal numbers, so adding or removing an entry
 * means recomputing those behind it.
 */
#include "ExifFixtures.h"
#include "TestRegistry.h"

#include "tool/exif/QExifImageHeader.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace exiftest;
using Tags = QList<QExifImageHeader::ImageTag>;
using ExifTags = QList<QExifImageHeader::ExifExtendedTag>;
using GpsTags = QList<QExifImageHeader::GpsTag>;

namespace {

// An 8 x 4 picture: left half red, right half blue.
QImage twoColourImage() {
	QImage image(8, 4, QImage::Format_RGB32);
	image.fill(Qt::red);
	// Columns 4 to 7 turn blue. The two halves differ, so a turned thumbnail can be told by its
	// colours as well as by its size.
	for (int y = 0; y < 4; ++y)
		for (int x = 4; x < 8; ++x)
			image.setPixel(x, y, qRgb(0, 0, 255));
	return image;
}

// A block with every directory, laid out by hand:
//   8   IFD0: Make "Abc" (ASCII 4), Orientation 3, XResolution -> 106, DateTime -> 86,
//            Exif -> 114, GPS -> 205; IFD1 at 235
//   86  DateTime text (20)         106 XResolution 300/1 (8)
//   114 Exif: ExifVersion "0230", Interoperability -> 0, UserComment -> 192, a FLOAT entry,
//            PixelYDimension twice (SHORT 10, then LONG 20)
//   192 UserComment "ASCII\0\0\0Hello" (13)
//   205 GPS: GpsVersionId 2.2.0.0, GpsLatitudeRef "N"
//   235 IFD1: Compression 6, XResolution -> 313, unit 3, Orientation 6, 513 -> 321, 514 = n
//   313 180/2 (8)                 321 thumbnail bytes
QByteArray richBlock(QDataStream::ByteOrder order, const QByteArray &thumbnail) {
	Bytes b(order);
	b.tiffHeader();
	// A directory takes 2 bytes of count, 12 per entry and 4 for the offset of the next one: 8 + 2
	// + 6 * 12 + 4 = 86, where its data begins. DateTime stands before XResolution, out of tag
	// order.
	b.u16(6)
		.entryBytes(0x010F, 2, 4, "Abc")
		.entryShorts(0x0112, 1, 3)
		.entry(0x0132, 2, 20, 86)
		.entry(0x011A, 5, 1, 106)
		.entry(0x8769, 4, 1, 114)
		.entry(0x8825, 4, 1, 205)
		.u32(235);
	// The entries point to fixed offsets, so these assertions stop a debug build as soon as the
	// layout and the numbers drift apart.
	Q_ASSERT(b.size() == 86);
	// The length of 20 takes in the closing zero after the 19 characters.
	b.raw(QByteArray("2023:07:14 09:05:03", 20)).u32(300).u32(1);
	Q_ASSERT(b.size() == 114);
	// Ends at 114 + 2 + 6 * 12 + 4 = 192. The FLOAT entry has type 11 under the tag of
	// PixelXDimension.
	b.u16(6)
		.entryBytes(0x9000, 7, 4, "0230")
		.entry(0xA005, 4, 1, 0)
		.entry(0x9286, 7, 13, 192)
		.entry(0xA002, 11, 1, 0)
		.entryShorts(0xA003, 1, 10)
		.entry(0xA003, 4, 1, 20)
		.u32(0);
	Q_ASSERT(b.size() == 192);
	b.raw(QByteArray("ASCII\0\0\0Hello", 13));
	Q_ASSERT(b.size() == 205);
	// The explicit length keeps the two zero bytes, at which a plain C string would end. The
	// directory ends at 205 + 2 + 2 * 12 + 4 = 235.
	b.u16(2).entryBytes(0x0000, 1, 4, QByteArray("\x02\x02\x00\x00", 4)).entryBytes(0x0001, 2, 2, "N").u32(0);
	Q_ASSERT(b.size() == 235);
	// Ends at 235 + 2 + 6 * 12 + 4 = 313; the 8 bytes of the resolution then put the thumbnail at
	// 321.
	b.u16(6)
		.entryShorts(0x0103, 1, 6)
		.entry(0x011A, 5, 1, 313)
		.entryShorts(0x0128, 1, 3)
		.entryShorts(0x0112, 1, 6)
		.entry(0x0201, 4, 1, 321)
		.entry(0x0202, 4, 1, quint32(thumbnail.size()))
		.u32(0);
	Q_ASSERT(b.size() == 313);
	b.u32(180).u32(2).raw(thumbnail);
	return b.data;
}

// The parameter is a copy, so the buffer has an array of its own that lasts until the load
// returns.
bool loadBytes(QExifImageHeader &header, QByteArray bytes) {
	QBuffer buffer(&bytes);
	buffer.open(QIODevice::ReadOnly);
	return header.loadFromJpeg(&buffer);
}

// Reads a bare TIFF block, with no JPEG markers and no "Exif" prefix around it.
bool readBlock(QExifImageHeader &header, QByteArray block) {
	QBuffer buffer(&block);
	buffer.open(QIODevice::ReadOnly);
	return header.read(&buffer);
}

QByteArray afterApp0(const QByteArray &jpeg, const QByteArray &segments) {
	// The length counts its own two bytes but not the marker: with a length of 16, FF D8, FF E0
	// and those 16 bytes end at 20.
	const int app0End = 4 + app0Length(jpeg);
	return jpeg.left(app0End) + segments + jpeg.mid(app0End);
}

} // namespace

class QExifImageHeaderReadTest : public QObject {
	Q_OBJECT
private slots:
	void segmentWalk_data() {
		QTest::addColumn<QByteArray>("bytes");
		QTest::addColumn<bool>("found");
		QTest::addColumn<int>("orientation");

		const QByteArray jpeg = plainJpeg();
		const QByteArray exif = exifSegment(orientationBlock(6));
		// The explicit length carries the text past the zero inside it.
		const QByteArray xmp = segment(0xFFE1, QByteArray("http://ns.adobe.com/xap/1.0/\0<x:xmpmeta/>", 42));
		QImage png(4, 4, QImage::Format_ARGB32);
		png.fill(Qt::transparent);
		QByteArray pngBytes;
		QBuffer pngBuffer(&pngBytes);
		pngBuffer.open(QIODevice::WriteOnly);
		png.save(&pngBuffer, "PNG");

		QTest::newRow("APP1 first") << insertSegments(jpegWithoutApp0(jpeg), exif) << true << 6;
		QTest::newRow("APP0 first") << afterApp0(jpeg, exif) << true << 6;
		QTest::newRow("big-endian block")
			<< afterApp0(jpeg, exifSegment(orientationBlock(8, QDataStream::BigEndian))) << true << 8;
		// The first APP1 segment decides: when it is not EXIF, the load fails although an EXIF
		// segment follows.
		QTest::newRow("XMP first") << afterApp0(jpeg, xmp + exif) << false << 0;
		QTest::newRow("no EXIF") << jpeg << false << 0;
		QTest::newRow("truncated before EXIF") << jpeg.left(jpeg.size() / 2) << false << 0;
		QTest::newRow("only FF D8") << QByteArray::fromHex("ffd8") << false << 0;
		QTest::newRow("PNG") << pngBytes << false << 0;
		QTest::newRow("empty") << QByteArray() << false << 0;
		QTest::newRow("one byte") << QByteArray::fromHex("ff") << false << 0;
		// A length of 4 leaves two bytes of payload, too few for the six of "Exif" and its two
		// zeros.
		QTest::newRow("APP1 length below 8")
			<< QByteArray::fromHex("ffd8ffe10004") + "Exif" + QByteArray(20, 'x') << false << 0;
		// The block ends inside IFD0's first entry: found, read, but no tag.
		QTest::newRow("EXIF segment cut short")
			<< insertSegments(jpegWithoutApp0(jpeg), exif).left(2 + 4 + 6 + 12) << true << 0;
		// A length below 2 does not even cover its own field. The walk has to end here rather than
		// step by zero and stay in place.
		QTest::newRow("zero lengths") << QByteArray::fromHex("ffd8ff000000ff000000") << false << 0;
	}

	void segmentWalk() {
		QFETCH(QByteArray, bytes);
		QFETCH(bool, found);
		QFETCH(int, orientation);
		QExifImageHeader header;
		QCOMPARE(loadBytes(header, bytes), found);
		// An absent tag reads as 0, which is why the rows without an orientation expect 0.
		QCOMPARE(int(header.value(QExifImageHeader::Orientation).toShort()), orientation);
		if (!found) QVERIFY(header.imageTags().isEmpty());
	}

	void readsEveryDirectory_data() {
		QTest::addColumn<int>("order");
		QTest::newRow("II") << int(QDataStream::LittleEndian);
		QTest::newRow("MM") << int(QDataStream::BigEndian);
	}

	void readsEveryDirectory() {
		QFETCH(int, order);
		const QByteArray thumbnail = encodeJpeg(twoColourImage());
		// Must exist before the load, because the warning about the FLOAT entry is logged while
		// reading.
		orvelle::test::MessageCapture messages;
		QExifImageHeader header;
		// The file still has its APP0 segment, which here comes after the EXIF segment.
		QVERIFY(loadBytes(
			header, insertSegments(plainJpeg(), exifSegment(richBlock(QDataStream::ByteOrder(order), thumbnail)))));

		QCOMPARE(int(header.byteOrder()), order);
		// The tags come back in tag order, not in file order, and the Exif and GPS pointers are
		// not listed among them.
		QCOMPARE(header.imageTags(), (Tags{QExifImageHeader::Make, QExifImageHeader::Orientation,
										   QExifImageHeader::XResolution, QExifImageHeader::DateTime}));
		QCOMPARE(header.value(QExifImageHeader::Make).toString(), QStringLiteral("Abc"));
		QCOMPARE(header.value(QExifImageHeader::Orientation).toShort(), quint16(3));
		QCOMPARE(header.value(QExifImageHeader::XResolution).toRational(), (QPair<quint32, quint32>(300, 1)));
		QCOMPARE(header.value(QExifImageHeader::DateTime).toDateTime(), QDateTime(QDate(2023, 7, 14), QTime(9, 5, 3)));

		// The Interoperability pointer is left out of the list. The FLOAT entry stays in it as a
		// tag with a null value.
		QCOMPARE(header.extendedTags(),
				 (ExifTags{QExifImageHeader::ExifVersion, QExifImageHeader::UserComment,
						   QExifImageHeader::PixelXDimension, QExifImageHeader::PixelYDimension}));
		QCOMPARE(header.value(QExifImageHeader::ExifVersion).toByteArray(), QByteArray("0230"));
		QCOMPARE(header.value(QExifImageHeader::UserComment).toString(), QStringLiteral("Hello"));
		QVERIFY(header.contains(QExifImageHeader::PixelXDimension));
		QVERIFY(header.value(QExifImageHeader::PixelXDimension).isNull());
		QCOMPARE(messages.count(QtWarningMsg, "Invalid Ifd Type 11"), 1);
		// The later of two entries with one tag wins.
		QCOMPARE(header.value(QExifImageHeader::PixelYDimension).type(), QExifValue::Long);
		QCOMPARE(header.value(QExifImageHeader::PixelYDimension).toLong(), 20u);

		QCOMPARE(header.gpsTags(), (GpsTags{QExifImageHeader::GpsVersionId, QExifImageHeader::GpsLatitudeRef}));
		// The value is compared as a list of bytes, so the two trailing zeros have to survive.
		QCOMPARE(header.value(QExifImageHeader::GpsVersionId).toByteVector(), (QList<quint8>{2, 2, 0, 0}));
		QCOMPARE(header.value(QExifImageHeader::GpsLatitudeRef).toString(), QStringLiteral("N"));

		// Orientation 6 turns the decoded 8 x 4 thumbnail by 90 degrees: red ends up on top.
		const QImage image = header.thumbnail();
		QCOMPARE(image.size(), QSize(4, 8));
		// The samples lie well inside each half and the limits are loose, because JPEG changes
		// colours slightly and blends them near the border.
		QVERIFY(qRed(image.pixel(2, 1)) > 200 && qBlue(image.pixel(2, 1)) < 60);
		QVERIFY(qBlue(image.pixel(2, 6)) > 200 && qRed(image.pixel(2, 6)) < 60);
	}

	void smallFields() {
		// ASCII of count 0 takes the field up to its first zero; an absent tag is null.
		Bytes b;
		b.tiffHeader().u16(2).entryBytes(0x010E, 2, 0, "ab").entryBytes(0x013B, 2, 4, "xyz").u32(0);
		QExifImageHeader header;
		QVERIFY(readBlock(header, b.data));
		QCOMPARE(header.value(QExifImageHeader::ImageDescription).toString(), QStringLiteral("ab"));
		QCOMPARE(header.value(QExifImageHeader::Artist).toString(), QStringLiteral("xyz"));
		// The count is the one stored in the entry and includes the closing zero, so three letters
		// give 4.
		QCOMPARE(header.value(QExifImageHeader::Artist).count(), 4u);
		QVERIFY(header.value(QExifImageHeader::Copyright).isNull());
		QCOMPARE(header.value(QExifImageHeader::Copyright).toShort(), quint16(0));
	}

	void pointerOfWrongTypeGivesNoDirectory() {
		Bytes b;
		// The offset 26 is right: 8 + 2 + 12 + 4, where a directory with one entry really starts.
		// The SHORT type of the pointer is thus the one reason not to follow it.
		b.tiffHeader().u16(1).entryShorts(0x8769, 1, 26).u32(0).u16(1).entryShorts(0x9000, 1, 1);
		QExifImageHeader header;
		QVERIFY(readBlock(header, b.data));
		QVERIFY(header.imageTags().isEmpty());
		QVERIFY(header.extendedTags().isEmpty());
	}

	void badHeaders() {
		QExifImageHeader header;
		QVERIFY(!readBlock(header, QByteArray("XX")));
		// Half a byte-order mark.
		QVERIFY(!readBlock(header, QByteArray("I")));
		Bytes magic43(QDataStream::BigEndian);
		magic43.tiffHeader(43).u16(0).u32(0);
		QVERIFY(!readBlock(header, magic43.data));
		// The order is taken from "MM" before the magic number is checked, so it stays big-endian
		// although the read failed.
		QCOMPARE(header.byteOrder(), QDataStream::BigEndian);
	}

	void thumbnailNeedsLongOffsetAndLength() {
		const QByteArray jpeg = encodeJpeg(twoColourImage());
		// IFD0 empty, IFD1 at 14; 513 and 514 as SHORT values.
		Bytes shorts;
		shorts.tiffHeader().u16(0).u32(14).u16(2).entryShorts(0x0201, 1, 40).entryShorts(0x0202, 1, 10).u32(0);
		QExifImageHeader header;
		QVERIFY(readBlock(header, shorts.data + jpeg));
		QVERIFY(header.thumbnail().isNull());

		// Orientation 6 stored as LONG leaves the thumbnail as decoded.
		Bytes longOrientation;
		// IFD1 starts at 14 and ends at 14 + 2 + 3 * 12 + 4 = 56, where the JPEG is appended.
		longOrientation.tiffHeader()
			.u16(0)
			.u32(14)
			.u16(3)
			.entry(0x0112, 4, 1, 6)
			.entry(0x0201, 4, 1, 56)
			.entry(0x0202, 4, 1, quint32(jpeg.size()))
			.u32(0);
		QCOMPARE(longOrientation.size(), 56);
		// The same header object is used again, so this also shows that a header without a
		// thumbnail can take one from a later read.
		QVERIFY(readBlock(header, longOrientation.data + jpeg));
		QCOMPARE(header.thumbnail().size(), QSize(8, 4));

		// A null image removes the thumbnail.
		header.setThumbnail(QImage());
		QVERIFY(header.thumbnail().isNull());
	}

	void fileLoading() {
		QTemporaryDir dir;
		const QString path = dir.filePath("photo.jpg");
		QFile file(path);
		QVERIFY(file.open(QIODevice::WriteOnly));
		file.write(insertSegments(jpegWithoutApp0(plainJpeg()), exifSegment(orientationBlock(5))));
		// Closing flushes the bytes to disk before the header opens the file by its path.
		file.close();

		QExifImageHeader fromConstructor(path);
		QCOMPARE(fromConstructor.value(QExifImageHeader::Orientation).toShort(), quint16(5));

		// A file that cannot be opened leaves the header as it was.
		QVERIFY(!fromConstructor.loadFromJpeg(dir.filePath("missing.jpg")));
		QCOMPARE(fromConstructor.value(QExifImageHeader::Orientation).toShort(), quint16(5));

		fromConstructor.clear();
		QVERIFY(fromConstructor.imageTags().isEmpty());
		QCOMPARE(fromConstructor.byteOrder(), QDataStream::LittleEndian);
	}

	// Hostile counts and offsets: nothing beyond the block is read or set aside.
	void hostileCountsAreBoundedByTheData_data() {
		QTest::addColumn<QByteArray>("block");
		QTest::addColumn<int>("maxBytes");

		Bytes hugeUndefined;
		// The block is 26 bytes long, so from offset 8 there are 18 bytes to take, whatever the
		// count says.
		hugeUndefined.tiffHeader().u16(1).entry(0x8298, 7, 0xFFFFFFFF, 8).u32(0);
		QTest::newRow("UNDEFINED count 2^32-1") << hugeUndefined.data << hugeUndefined.size();

		Bytes hugeShorts;
		hugeShorts.tiffHeader().u16(1).entry(0x0102, 3, 0xFFFFFFFF, 0).u32(0);
		QTest::newRow("SHORT count 2^32-1") << hugeShorts.data << hugeShorts.size();

		Bytes hugeRationals;
		// 0x7FFFFFFF values of 8 bytes are 17,179,869,176 bytes, a product that does not fit in 32
		// bits.
		hugeRationals.tiffHeader().u16(1).entry(0x011A, 5, 0x7FFFFFFF, 8).u32(0);
		QTest::newRow("RATIONAL count 2^31-1") << hugeRationals.data << hugeRationals.size();

		Bytes farOffset;
		// In 32 bits, 0xFFFFFFF0 + 50 wraps round to 34, so an end computed that way would look
		// like a small offset. Nothing may be taken.
		farOffset.tiffHeader().u16(1).entry(0x010E, 2, 50, 0xFFFFFFF0).u32(0);
		QTest::newRow("offset past the end") << farOffset.data << 0;

		Bytes manyEntries;
		// One entry is present where 65,535 are announced. It is kept, with the 5 bytes it asks
		// for from offset 0.
		manyEntries.tiffHeader().u16(0xFFFF).entry(0x010E, 2, 5, 0).u32(0);
		QTest::newRow("entry count past the end") << manyEntries.data << 5;

		// Thousands of entries reading the same bytes again stay within twice the block.
		Bytes repeated;
		// The block is 8 + 2 + 4000 * 12 + 4 = 48,014 bytes. Were each entry given all of it, the
		// values would add up to about 192 MB; the limit is 96,028 bytes. The tags differ, so no
		// entry replaces an earlier one.
		repeated.tiffHeader().u16(4000);
		for (int i = 0; i < 4000; ++i)
			repeated.entry(quint16(i), 7, 60000, 0);
		repeated.u32(0);
		QTest::newRow("entries sharing their data") << repeated.data << 2 * repeated.size();
	}

	void hostileCountsAreBoundedByTheData() {
		QFETCH(QByteArray, block);
		QFETCH(int, maxBytes);
		QExifImageHeader header;
		QBuffer buffer(&block);
		// Read-write: seeking past the end must not grow the buffer either.
		QVERIFY(buffer.open(QIODevice::ReadWrite));
		const qint64 before = block.size();
		// Impossible counts do not make the read fail; they limit what the values hold.
		QVERIFY(header.read(&buffer));
		// The buffer works directly on this array, so any growth of the device would show in its
		// size.
		QCOMPARE(block.size(), before);
		qint64 taken = 0;
		for (auto tag : header.imageTags())
			taken += valueBytes(header.value(tag));
		QVERIFY2(taken <= maxBytes, qPrintable(QString::number(taken)));
	}

	void hostileThumbnailLengthIsBounded() {
		Bytes b;
		// Both fields are LONG, as a thumbnail requires, so the length alone is at fault. Written
		// back, the block takes 28 bytes without tags, 102 for IFD1 with its two resolutions, and
		// the 44 bytes taken as the thumbnail: 174 in all.
		b.tiffHeader().u16(0).u32(14).u16(2).entry(0x0201, 4, 1, 0).entry(0x0202, 4, 1, 0xFFFFFFFF).u32(0);
		QExifImageHeader header;
		QVERIFY(readBlock(header, b.data));
		// The whole block from offset 0 is all there is to take.
		QCOMPARE(header.size(), 28 + 102 + b.size());
	}
};

ORVELLE_TEST(QExifImageHeaderReadTest)
#include "QExifImageHeaderReadTest.moc"
