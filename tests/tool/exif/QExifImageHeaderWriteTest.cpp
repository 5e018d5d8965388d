/*
 * Checks the bytes the EXIF writer produces and how they are put into a JPEG. Most tests fill a
 * header, pass it through written() and compare the result with literal bytes, with fields picked
 * out by le16() and le32(), or with a second header that reads it back. Throughout, size() must
 * foretell the length of what write() puts out. The saveToJpeg() tests then cover where the
 * segment goes, how an old one is replaced, and that a refused save leaves the picture untouched.
 */
#include "../TestFiles.h"
#include "ExifFixtures.h"
#include "FullDisk.h"
#include "TestRegistry.h"

#include "tool/exif/QExifImageHeader.h"

#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

using namespace exiftest;
using namespace orvelle::test;
using Rational = QPair<quint32, quint32>;
using HeaderSetup = std::function<void(QExifImageHeader &)>;
// Lets a test table hold a function as a column, so each row can bring its own way of filling the
// header.
Q_DECLARE_METATYPE(HeaderSetup)

namespace {

// Returns what write() produced. If the returned count is wrong, it gives back a message in place
// of the bytes, so the caller's comparison fails; QCOMPARE cannot be used here, since it returns
// without a value.
QByteArray written(const QExifImageHeader &header) {
	QByteArray bytes;
	QBuffer buffer(&bytes);
	buffer.open(QIODevice::WriteOnly);
	const qint64 count = header.write(&buffer);
	if (count != bytes.size()) return QByteArray("write() count differs from the bytes written");
	return bytes;
}

quint32 le32(const QByteArray &bytes, int at) {
	// Each byte goes through quint8 so that values from 0x80 up are not sign-extended, and the top
	// byte is widened to unsigned before it reaches bit 31. The bytes 26 00 00 00 give 38. All
	// four must lie inside the array.
	return quint8(bytes[at]) | quint8(bytes[at + 1]) << 8 | quint8(bytes[at + 2]) << 16 |
		   quint32(quint8(bytes[at + 3])) << 24;
}

quint16 le16(const QByteArray &bytes, int at) {
	return quint16(quint8(bytes[at]) | quint8(bytes[at + 1]) << 8);
}

// Type, count and every element: what a reader can see of a value.
QString describe(const QExifValue &v) {
	// Type and count come first, so the number 1 stored as SHORT and as LONG gives different
	// texts.
	QStringList parts{QString::number(v.type()), QString::number(v.count()), QString(v.toByteArray().toHex())};
	for (auto n : v.toByteVector())
		parts << QString::number(n);
	for (auto n : v.toShortVector())
		parts << QString::number(n);
	for (auto n : v.toLongVector())
		parts << QString::number(n);
	for (auto n : v.toSignedLongVector())
		parts << QString::number(n);
	for (auto r : v.toRationalVector())
		parts << QString("%1/%2").arg(r.first).arg(r.second);
	for (auto r : v.toSignedRationalVector())
		parts << QString("%1/%2").arg(r.first).arg(r.second);
	return parts.join(' ');
}

// Covers the three tag maps. The thumbnail is not part of it and has to be compared separately.
QStringList describe(const QExifImageHeader &h) {
	QStringList out;
	for (auto tag : h.imageTags())
		out << QString("image %1: %2").arg(tag).arg(describe(h.value(tag)));
	for (auto tag : h.extendedTags())
		out << QString("exif %1: %2").arg(tag).arg(describe(h.value(tag)));
	for (auto tag : h.gpsTags())
		out << QString("gps %1: %2").arg(tag).arg(describe(h.value(tag)));
	return out;
}

// Wider than high, so a quarter turn shows in the size: 6 x 3 becomes 3 x 6.
QImage smallPicture() {
	QImage image(6, 3, QImage::Format_RGB32);
	image.fill(Qt::green);
	return image;
}

// Still a buffer that could seek; it merely says that it cannot. A refusal can therefore come from
// that answer alone.
class SequentialBuffer : public QBuffer {
public:
	using QBuffer::QBuffer;
	bool isSequential() const override {
		return true;
	}
};

} // namespace

class QExifImageHeaderWriteTest : public QObject {
	Q_OBJECT
private slots:
	void exactLayouts_data() {
		QTest::addColumn<HeaderSetup>("setup");
		QTest::addColumn<QByteArray>("expected");

		// The Exif pointer is written even when there are no Exif tags: 8 bytes of header, 2 of
		// count, 12 for the pointer and 4 for the next offset put an empty Exif directory at 26
		// (1a), and its count of zero ends the block at 28.
		QTest::newRow("empty header, 28 bytes") << HeaderSetup([](QExifImageHeader &) {})
												<< QByteArray::fromHex("49492a0008000000"
																	   "0100"
																	   "6987040001000000"
																	   "1a000000"
																	   "00000000"
																	   "0000");
		// One more entry of 12 bytes moves the Exif directory from 26 to 38 (26 in hex). The SHORT
		// sits in the first half of its value field and zeros fill the rest.
		QTest::newRow("orientation, 40 bytes")
			<< HeaderSetup([](QExifImageHeader &h) { h.setValue(QExifImageHeader::Orientation, quint16(1)); })
			<< QByteArray::fromHex("49492a0008000000"
								   "0200"
								   "120103000100000001000000"
								   "698704000100000026000000"
								   "00000000"
								   "0000");
		// The 20 bytes of text do not fit in the entry, so they follow IFD0 at 38, and the Exif
		// directory moves behind them to 58 (3a).
		QTest::newRow("date-time, 60 bytes")
			<< HeaderSetup([](QExifImageHeader &h) {
				   h.setValue(QExifImageHeader::DateTime, QExifValue(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5))));
			   })
			<< QByteArray::fromHex("49492a0008000000"
								   "0200"
								   "320102001400000026000000"
								   "69870400010000003a000000"
								   "00000000") +
				   QByteArray("2024:01:02 03:04:05\0", 20) + QByteArray::fromHex("0000");
		// The order read from the block is used again for writing. A big-endian SHORT also fills
		// the first two bytes of its field, so 6 is 00 06 00 00 and not 00 00 00 06.
		QTest::newRow("big-endian, read from an MM block") << HeaderSetup([](QExifImageHeader &h) {
			QByteArray block = orientationBlock(6, QDataStream::BigEndian);
			QBuffer buffer(&block);
			buffer.open(QIODevice::ReadOnly);
			h.read(&buffer);
		})
														   << QByteArray::fromHex("4d4d002a00000008"
																				  "0002"
																				  "011200030000000100060000"
																				  "876900040000000100000026"
																				  "00000000"
																				  "0000");
	}

	void exactLayouts() {
		QFETCH(HeaderSetup, setup);
		QFETCH(QByteArray, expected);
		QExifImageHeader header;
		setup(header);
		// Compared as hex so that a failure prints readable bytes.
		QCOMPARE(written(header).toHex(), expected.toHex());
		QCOMPARE(header.size(), qint64(expected.size()));
	}

	void directoryOffsets() {
		QExifImageHeader header;
		header.setValue(QExifImageHeader::Orientation, quint16(1));
		header.setValue(QExifImageHeader::UserComment, QExifValue(QByteArray("ABCDEFGH")));
		// IFD0 has two entries, at 10 and 22. The value of the second, the Exif pointer, is at 30
		// and the offset of the next directory at 34, so IFD0 ends at 38.
		QByteArray bytes = written(header);
		// Exif directory at 38: its one entry's data lies after count and entry, at 38 + 14.
		QCOMPARE(le32(bytes, 30), 38u); // Exif pointer
		QCOMPARE(le32(bytes, 34), 0u);	// no IFD1
		QCOMPARE(le16(bytes, 38), quint16(1));
		QCOMPARE(le32(bytes, 40 + 8), 38u + 14u);
		QCOMPARE(bytes.mid(52, 8), QByteArray("ABCDEFGH"));
		// 38 bytes up to the Exif directory, then 2 of count, 12 of entry and 8 of data. No
		// next-directory offset follows an Exif directory.
		QCOMPARE(bytes.size(), 60);

		// A GPS map adds its pointer to IFD0: the data starts 12 bytes later and the GPS
		// directory follows the Exif directory.
		header.setValue(QExifImageHeader::GpsLatitudeRef, QExifValue(QStringLiteral("N")));
		header.setValue(QExifImageHeader::GpsAltitude, QExifValue(Rational(120, 1)));
		bytes = written(header);
		// Orientation and the two pointers.
		QCOMPARE(le16(bytes, 8), quint16(3));
		QCOMPARE(le16(bytes, 10 + 12), quint16(0x8769));
		QCOMPARE(le32(bytes, 10 + 12 + 8), 50u);
		// Count, one entry and the 8 bytes of the comment: 22 bytes, which puts the GPS directory
		// at 72.
		const quint32 exifSize = 2 + 12 + 8;
		QCOMPARE(le16(bytes, 10 + 24), quint16(0x8825));
		QCOMPARE(le32(bytes, 10 + 24 + 8), 50u + exifSize);
		QCOMPARE(le16(bytes, 50 + exifSize), quint16(2));
		QCOMPARE(header.size(), qint64(bytes.size()));
	}

	void thumbnailDirectory() {
		QExifImageHeader header;
		header.setThumbnail(smallPicture());
		const QByteArray bytes = written(header);
		// The length of a header without tags; IFD1 comes right after its empty Exif directory.
		const int start = 28;
		QCOMPARE(le32(bytes, 22), quint32(start)); // IFD1 offset
		QCOMPARE(le16(bytes, start), quint16(7));
		const int e = start + 2;
		// Tag, type, count and value field of the first six entries. Seven entries end at 2 + 7 *
		// 12 = 86, where the X resolution starts; Y follows at 94 and the JPEG at 102. With
		// nothing stored, the resolution is 72/1, the unit 2 and the orientation 0.
		const QList<QList<quint32>> entries{{0x0103, 3, 1, 6},
											{0x011A, 5, 1, quint32(start + 86)},
											{0x011B, 5, 1, quint32(start + 94)},
											{0x0128, 3, 1, 2},
											{0x0112, 3, 1, 0},
											{0x0201, 4, 1, quint32(start + 102)}};
		for (int i = 0; i < entries.size(); ++i) {
			QCOMPARE(le16(bytes, e + 12 * i), quint16(entries[i][0]));
			QCOMPARE(le16(bytes, e + 12 * i + 2), quint16(entries[i][1]));
			QCOMPARE(le32(bytes, e + 12 * i + 4), entries[i][2]);
			// A SHORT and the two zero bytes behind it read as one 32-bit number of the same value
			// in little-endian order, so one check does for both types.
			QCOMPARE(le32(bytes, e + 12 * i + 8), entries[i][3]);
		}
		// The length depends on the JPEG encoder, so it is read from the entry and then held
		// against the end of the block.
		const quint32 length = le32(bytes, e + 12 * 6 + 8);
		QCOMPARE(le16(bytes, e + 12 * 6), quint16(0x0202));
		QCOMPARE(le32(bytes, start + 86), 72u);
		QCOMPARE(le32(bytes, start + 90), 1u);
		QCOMPARE(le32(bytes, start + 94), 72u);
		QCOMPARE(bytes.size(), start + 102 + int(length));
		QCOMPARE(header.size(), qint64(bytes.size()));
		QVERIFY(QImage::fromData(bytes.mid(start + 102), "JPG").size() == QSize(6, 3));
	}

	// Stored thumbnail values are written back; a resolution unit that does not fit in its
	// entry (the directory has no data area for it) falls back to inches.
	void storedThumbnailValues() {
		const QByteArray jpeg = encodeJpeg(smallPicture());
		Bytes b;
		// IFD1 starts at 14 and ends at 14 + 2 + 5 * 12 + 4 = 80. Behind it lie two X resolutions
		// (16 bytes), two LONG units at 96 (8 bytes) and the JPEG at 104. There is no Y
		// resolution.
		b.tiffHeader().u16(0).u32(14).u16(5);
		b.entry(0x011A, 5, 2, 80).entry(0x0128, 4, 2, 96).entryShorts(0x0112, 1, 6);
		b.entry(0x0201, 4, 1, 104).entry(0x0202, 4, 1, quint32(jpeg.size())).u32(0);
		QCOMPARE(b.size(), 80);
		b.u32(300).u32(1).u32(300).u32(1).u32(2).u32(2).raw(jpeg);
		QBuffer in(&b.data);
		in.open(QIODevice::ReadOnly);
		QExifImageHeader header;
		QVERIFY(header.read(&in));
		// Orientation 6 swaps the sides of the 6 x 3 picture.
		QCOMPARE(header.thumbnail().size(), QSize(3, 6));

		const QByteArray bytes = written(header);
		QCOMPARE(header.size(), qint64(bytes.size()));
		const int start = 28;
		const int entries = start + 2;
		// Both X values are kept. They take 16 bytes from 86 on, so Y moves from 94 to 102 and the
		// JPEG from 102 to 110.
		QCOMPARE(le32(bytes, entries + 12 * 1 + 4), 2u);				   // X resolution count
		QCOMPARE(le32(bytes, entries + 12 * 2 + 8), quint32(start + 102)); // Y after 16 bytes of X
		// Two LONG values need 8 bytes where the entry has 4, so a single SHORT 2 is written in
		// their place.
		QCOMPARE(le16(bytes, entries + 12 * 3 + 2), quint16(3));		   // unit: SHORT 2
		QCOMPARE(le16(bytes, entries + 12 * 3 + 8), quint16(2));
		QCOMPARE(le16(bytes, entries + 12 * 4 + 8), quint16(6)); // orientation kept
		QCOMPARE(le32(bytes, entries + 12 * 5 + 8), quint32(start + 110));
		// The stored JPEG bytes are written back as they were, without decoding and encoding them
		// again.
		QCOMPARE(bytes.mid(start + 110), jpeg);

		// The buffer needs an array it may change, and the written bytes are const.
		QByteArray copyBytes = bytes;
		QBuffer again(&copyBytes);
		again.open(QIODevice::ReadOnly);
		QExifImageHeader copy;
		QVERIFY(copy.read(&again));
		QCOMPARE(copy.thumbnail().size(), QSize(3, 6));
	}

	// size() must equal the bytes write() produces for every type on both sides of the
	// threshold where its data leaves the entry.
	void sizeEqualsBytesWritten_data() {
		QTest::addColumn<HeaderSetup>("setup");
		// Tag and value are captured by copy, because the function runs in the test, after this
		// data function has returned.
		const auto image = [](QExifImageHeader::ImageTag tag, QExifValue value) {
			return HeaderSetup([=](QExifImageHeader &h) { h.setValue(tag, value); });
		};
		// Four bytes is the most that stays in the entry; from five on, the data lies outside and
		// the entry holds its offset.
		QTest::newRow("byte 4") << image(QExifImageHeader::Make, QExifValue(QList<quint8>{1, 2, 3, 4}));
		QTest::newRow("byte 5") << image(QExifImageHeader::Make, QExifValue(QList<quint8>{1, 2, 3, 4, 5}));
		// The closing zero counts, so three letters fill the entry and four spill over.
		QTest::newRow("ascii 4") << image(QExifImageHeader::Make, QExifValue(QStringLiteral("abc")));
		QTest::newRow("ascii 5") << image(QExifImageHeader::Make, QExifValue(QStringLiteral("abcd")));
		QTest::newRow("short 2") << image(QExifImageHeader::BitsPerSample, QExifValue(QList<quint16>{8, 8}));
		QTest::newRow("short 3") << image(QExifImageHeader::BitsPerSample, QExifValue(QList<quint16>{8, 8, 8}));
		// No elements at all: the entry is still written, with no data behind it.
		QTest::newRow("long 0") << image(QExifImageHeader::ImageWidth, QExifValue(QList<quint32>()));
		QTest::newRow("long 2") << image(QExifImageHeader::ImageWidth, QExifValue(QList<quint32>{1, 2}));
		QTest::newRow("signed long 2") << image(QExifImageHeader::ImageWidth, QExifValue(QList<qint32>{-1, 2}));
		QTest::newRow("rational 0") << image(QExifImageHeader::XResolution, QExifValue(QList<Rational>()));
		QTest::newRow("rational 2") << image(QExifImageHeader::WhitePoint, QExifValue(QList<Rational>{{1, 2}, {3, 4}}));
		QTest::newRow("signed rational") << image(QExifImageHeader::WhitePoint,
												  QExifValue(QPair<qint32, qint32>(-1, 2)));
		QTest::newRow("undefined 4") << image(QExifImageHeader::Copyright, QExifValue(QByteArray("abcd")));
		// An encoding prefix of 8 bytes and one letter make 9.
		QTest::newRow("undefined 9") << image(QExifImageHeader::Copyright,
											  QExifValue(QStringLiteral("x"), QExifValue::UndefinedEncoding));
		// A tag can be present with a null value, and both functions have to treat it alike.
		QTest::newRow("null value") << image(QExifImageHeader::Software, QExifValue());
		// Puts data behind IFD0, Exif, GPS and IFD1 at once, so a wrong length in one of them
		// would move those after it.
		QTest::newRow("everything") << HeaderSetup([](QExifImageHeader &h) {
			h.setValue(QExifImageHeader::Make, QExifValue(QStringLiteral("A maker")));
			h.setValue(QExifImageHeader::ExposureTime, QExifValue(Rational(1, 250)));
			h.setValue(QExifImageHeader::UserComment, QExifValue(QStringLiteral("hi"), QExifValue::UnicodeEncoding));
			h.setValue(QExifImageHeader::GpsLatitude, QExifValue(QList<Rational>{{1, 1}, {2, 1}, {3, 1}}));
			h.setThumbnail(smallPicture());
		});
	}

	void sizeEqualsBytesWritten() {
		QFETCH(HeaderSetup, setup);
		QExifImageHeader header;
		setup(header);
		// Asked before writing, so the answer cannot depend on anything write() leaves behind.
		const qint64 predicted = header.size();
		const QByteArray bytes = written(header);
		QCOMPARE(predicted, qint64(bytes.size()));
		// Writing twice gives the same bytes.
		QCOMPARE(written(header), bytes);
	}

	void roundTrip() {
		QExifImageHeader header;
		header.setValue(QExifImageHeader::Make, QExifValue(QStringLiteral("Maker")));
		header.setValue(QExifImageHeader::Orientation, quint16(6));
		header.setValue(QExifImageHeader::ImageWidth, quint32(4000));
		header.setValue(QExifImageHeader::XResolution, QExifValue(Rational(300, 1)));
		header.setValue(QExifImageHeader::StripOffsets, QExifValue(QList<quint32>{1, 2, 3}));
		header.setValue(QExifImageHeader::DateTime, QExifValue(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9))));
		header.setValue(QExifImageHeader::ExifVersion, QExifValue(QByteArray("0230")));
		// The comparison below is with what the header holds after encoding, not with the text
		// given here.
		header.setValue(QExifImageHeader::UserComment, QExifValue(QStringLiteral("Héllo"), QExifValue::AsciiEncoding));
		header.setValue(QExifImageHeader::ExposureBiasValue, QExifValue(QPair<qint32, qint32>(-1, 3)));
		header.setValue(QExifImageHeader::SubjectArea, QExifValue(QList<quint16>{1, 2, 3, 4}));
		header.setValue(QExifImageHeader::GpsVersionId, QExifValue(QList<quint8>{2, 2, 0, 0}));
		header.setValue(QExifImageHeader::GpsAltitude, QExifValue(Rational(12, 1)));
		// Signed numbers under a tag that usually holds text: the type written is that of the
		// value, whatever the tag.
		header.setValue(QExifImageHeader::GpsProcessingMethod, QExifValue(QList<qint32>{-7, 8}));
		header.setThumbnail(smallPicture());
		const QList<QExifImageHeader::ImageTag> tagsBefore = header.imageTags();

		QByteArray bytes = written(header);
		// Writing adds the Exif pointer, and here the GPS pointer, to the block but must not leave
		// them among the header's own tags.
		QCOMPARE(header.imageTags(), tagsBefore);
		QBuffer buffer(&bytes);
		buffer.open(QIODevice::ReadOnly);
		QExifImageHeader copy;
		QVERIFY(copy.read(&buffer));
		QCOMPARE(describe(copy), describe(header));
		// The size stands for the thumbnail here; its bytes are covered by the comparison of whole
		// blocks that follows.
		QCOMPARE(copy.thumbnail().size(), QSize(6, 3));
		QCOMPARE(written(copy), bytes);
	}

	void directoryPointersCannotBeSet() {
		QExifImageHeader header;
		orvelle::test::MessageCapture messages;
		// The offsets are computed while writing, so a caller's number could not be right. Each
		// call is ignored with a warning, and the block stays at the 28 bytes of an empty header.
		header.setValue(QExifImageHeader::ExifIfdPointer, quint32(100));
		header.setValue(QExifImageHeader::GpsInfoIfdPointer, quint32(100));
		QVERIFY(header.imageTags().isEmpty());
		QCOMPARE(written(header).size(), 28);
		QCOMPARE(messages.count(QtWarningMsg, "directory pointer"), 2);
	}

	void saveToJpegLayouts_data() {
		QTest::addColumn<QByteArray>("before");
		QTest::addColumn<QByteArray>("expectedPrefix"); // up to and including the new segment
		QTest::addColumn<QByteArray>("expectedRest");

		const QByteArray jpeg = plainJpeg();
		// End of the APP0 segment: FF D8, the marker, and the length, which counts itself.
		const int app0End = 4 + app0Length(jpeg);
		const QByteArray app0 = jpeg.mid(2, app0End - 2);
		const QByteArray afterApp0 = jpeg.mid(app0End);
		const QByteArray noApp0 = jpegWithoutApp0(jpeg);

		// A JFIF segment keeps its place right after FF D8, and EXIF goes behind it. Without one,
		// EXIF comes first.
		QTest::newRow("JFIF without EXIF") << jpeg << QByteArray::fromHex("ffd8") + app0 << afterApp0;
		QTest::newRow("first segment a table") << noApp0 << QByteArray::fromHex("ffd8") << noApp0.mid(2);
		// Expects the same file as the row without EXIF: the old segment is replaced, not joined
		// by a second one. Its block has 26 bytes and the new one at least 40, so the rest of the
		// picture has to move back.
		QTest::newRow("JFIF then EXIF") << jpeg.left(app0End) + exifSegment(orientationBlock(3)) + afterApp0
										<< QByteArray::fromHex("ffd8") + app0 << afterApp0;
		QTest::newRow("EXIF first") << insertSegments(noApp0, exifSegment(orientationBlock(3)))
									<< QByteArray::fromHex("ffd8") << noApp0.mid(2);
	}

	void saveToJpegLayouts() {
		QFETCH(QByteArray, before);
		QFETCH(QByteArray, expectedPrefix);
		QFETCH(QByteArray, expectedRest);

		QExifImageHeader header;
		header.setValue(QExifImageHeader::Orientation, quint16(8));
		header.setValue(QExifImageHeader::Software, QExifValue(QStringLiteral("Orvelle test")));
		const QByteArray block = written(header);
		const QByteArray newSegment = exifSegment(block);

		QByteArray bytes = before;
		QBuffer buffer(&bytes);
		QVERIFY(buffer.open(QIODevice::ReadWrite));
		QVERIFY(header.saveToJpeg(&buffer));
		// The whole file is compared, so the tables and the scan behind the segment must come
		// through unchanged as well.
		QCOMPARE(bytes.toHex(), (expectedPrefix + newSegment + expectedRest).toHex());

		QExifImageHeader reread;
		QVERIFY(buffer.seek(0));
		QVERIFY(reread.loadFromJpeg(&buffer));
		QCOMPARE(reread.value(QExifImageHeader::Orientation).toShort(), quint16(8));
		QImage decoded;
		// A picture that still decodes shows that the markers around the new segment line up.
		QVERIFY(decoded.loadFromData(bytes, "JPG"));
		QCOMPARE(decoded.size(), QSize(16, 16));
	}

	void saveToJpegPadsALongerOldSegment() {
		QExifImageHeader big;
		// Makes the old segment longer than the one that will replace it.
		big.setValue(QExifImageHeader::ImageDescription, QExifValue(QString(300, 'd')));
		const QByteArray oldPayload = QByteArray("Exif\0\0", 6) + written(big);
		QByteArray bytes = insertSegments(jpegWithoutApp0(plainJpeg()), segment(0xFFE1, oldPayload));
		const int before = bytes.size();

		QExifImageHeader small;
		small.setValue(QExifImageHeader::Orientation, quint16(2));
		QBuffer buffer(&bytes);
		QVERIFY(buffer.open(QIODevice::ReadWrite));
		QVERIFY(small.saveToJpeg(&buffer));
		// A shorter block leaves the file size alone: the old segment keeps its length and zeros
		// fill what is left, so nothing behind it has to move.
		QCOMPARE(bytes.size(), before);
		const QByteArray payload = QByteArray("Exif\0\0", 6) + written(small);
		QCOMPARE(bytes.mid(2, 4), segment(0xFFE1, oldPayload).left(4)); // the old length
		// The payload starts at 6, after FF D8, the marker and the length.
		QCOMPARE(bytes.mid(6, payload.size()), payload);
		const int padding = int(oldPayload.size() - payload.size());
		QCOMPARE(bytes.mid(6 + payload.size(), padding), QByteArray(padding, '\0'));

		QExifImageHeader reread;
		QVERIFY(buffer.seek(0));
		QVERIFY(reread.loadFromJpeg(&buffer));
		QCOMPARE(reread.value(QExifImageHeader::Orientation).toShort(), quint16(2));
		// The old description must be gone, both from the directory and from the bytes the padding
		// covers.
		QVERIFY(!reread.contains(QExifImageHeader::ImageDescription));
	}

	void saveToJpegRefusals_data() {
		QTest::addColumn<QByteArray>("before");
		QTest::addColumn<bool>("tooLarge");
		const QByteArray jpeg = plainJpeg();
		const QByteArray noApp0 = jpegWithoutApp0(jpeg);
		const QByteArray xmp = segment(0xFFE1, "http://ns.adobe.com/xap/1.0/");

		QTest::newRow("PNG") << QByteArray("\x89PNG\r\n\x1a\n....", 12) << false;
		QTest::newRow("empty") << QByteArray() << false;
		QTest::newRow("only FF D8") << QByteArray::fromHex("ffd8") << false;
		// An APP1 segment with other content is neither overwritten nor stepped over; the save is
		// refused.
		QTest::newRow("APP1 not EXIF") << insertSegments(noApp0, xmp) << false;
		QTest::newRow("APP0 not JFIF") << insertSegments(noApp0, segment(0xFFE0, "JFXX....")) << false;
		// 20 is where the APP0 segment ends: 4 bytes and a length of 16.
		QTest::newRow("APP0 then APP1 not EXIF") << jpeg.left(20) + xmp + jpeg.mid(20) << false;
		// The length says 256, but four bytes follow.
		QTest::newRow("APP1 cut short") << QByteArray::fromHex("ffd8ffe10100") + "Exif" << false;
		// The length field holds at most 65,535 and counts its own two bytes, which leaves 65,533
		// for the payload.
		QTest::newRow("payload over 65533 bytes") << jpeg << true;
	}

	// Every refusal leaves the device as it was.
	void saveToJpegRefusals() {
		QFETCH(QByteArray, before);
		QFETCH(bool, tooLarge);
		QExifImageHeader header;
		header.setValue(QExifImageHeader::Orientation, quint16(1));
		// 65,520 bytes of data, 52 for the header, counts, entries and next offset, and 6 for the
		// "Exif" prefix make 65,578, which is over the limit.
		if (tooLarge) header.setValue(QExifImageHeader::MakerNote, QExifValue(QByteArray(65520, 'm')));
		QByteArray bytes = before;
		QBuffer buffer(&bytes);
		QVERIFY(buffer.open(QIODevice::ReadWrite));
		QVERIFY(!header.saveToJpeg(&buffer));
		// The buffer is open for writing on this very array, so a partial change would show here.
		QCOMPARE(bytes, before);
	}

	void saveToJpegFiles() {
		QTemporaryDir dir;
		QExifImageHeader header;
		header.setValue(QExifImageHeader::Orientation, quint16(6));

		// A missing file is not created.
		const QString missing = dir.filePath("missing.jpg");
		QVERIFY(!header.saveToJpeg(missing));
		QVERIFY(!QFile::exists(missing));

		const QString path = dir.filePath("photo.jpg");
		writeFile(path, plainJpeg(40, 20));
		QVERIFY(header.saveToJpeg(path));
		QExifImageHeader reread(path);
		QCOMPARE(reread.value(QExifImageHeader::Orientation).toShort(), quint16(6));
		// Qt's own reader applies the orientation, which checks the saved tag without the code
		// under test: 40 x 20 comes out as 20 x 40.
		QImageReader reader(path);
		reader.setAutoTransform(true);
		QCOMPARE(reader.read().size(), QSize(20, 40));
	}

	// Regression: the file was rewritten in place, and a disk that refused the rest cut the picture
	// short while the save said it was done.
	void saveToJpegOnAFullDiskKeepsThePicture() {
		QTemporaryDir dir;
		const QString path = dir.filePath("photo.jpg");
		const QByteArray before = plainJpeg(40, 20);
		writeFile(path, before);
		QExifImageHeader header;
		header.setValue(QExifImageHeader::Orientation, quint16(6));
		header.setValue(QExifImageHeader::ImageDescription, QExifValue(QString(200, 'd')));
		{
			// Allows 16 bytes more than the old picture, while the description alone adds over
			// 200, so the write has to fail partway. The block ends the limit before the file is
			// read back.
			const FullDisk full(rlim_t(before.size() + 16));
			QVERIFY(!header.saveToJpeg(path));
		}
		QFile file(path);
		QVERIFY(file.open(QIODevice::ReadOnly));
		QCOMPARE(file.readAll().toHex(), before.toHex());
		// Hidden files are listed too, so a temporary file left behind by the failed save would be
		// found.
		QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"photo.jpg"});
	}

	void saveToJpegRefusesASequentialDevice() {
		QExifImageHeader header;
		QByteArray bytes = plainJpeg();
		const QByteArray before = bytes;
		SequentialBuffer device(&bytes);
		QVERIFY(device.open(QIODevice::ReadWrite));
		QVERIFY(!header.saveToJpeg(&device));
		// Refused before anything was read: the position has not moved.
		QCOMPARE(device.pos(), 0);
		QCOMPARE(bytes, before);
	}
};

ORVELLE_TEST(QExifImageHeaderWriteTest)
#include "QExifImageHeaderWriteTest.moc"
