// A deterministic fuzz run of the EXIF reader: mutated copies of well-formed files must
// neither crash, hang nor take memory beyond the block they come from.
#include "ExifFixtures.h"
#include "TestRegistry.h"

#include "tool/exif/QExifImageHeader.h"

#include <QElapsedTimer>
#include <QtTest>
#include <random>
#include <sys/resource.h>

using namespace exiftest;

namespace {

// The four seeds take turns, so each one gives 5,000 mutants.
constexpr int Iterations = 20000;

QtMessageHandler gPrevious = nullptr;
// Atomic because Qt calls the message handler on whichever thread logs.
std::atomic<int> gMessages{0};
void countMessage(QtMsgType, const QMessageLogContext &, const QString &) {
	++gMessages;
}

// ru_maxrss is a high-water mark that does not fall when memory is freed, so the difference of two
// calls tells how far the peak rose in between.
long peakRssKb() {
	rusage usage{};
	getrusage(RUSAGE_SELF, &usage);
	return usage.ru_maxrss;
}

// Works on its own copy of the JPEG. The result of the save is not looked at here; the test loads
// each seed before it mutates any.
QByteArray saved(QExifImageHeader &header, QByteArray jpeg) {
	QBuffer buffer(&jpeg);
	buffer.open(QIODevice::ReadWrite);
	header.saveToJpeg(&buffer);
	return jpeg;
}

// Well-formed files with every directory, the value types and a thumbnail, in both orders.
QList<QByteArray> seeds() {
	QList<QByteArray> out;
	for (auto order : {QDataStream::LittleEndian, QDataStream::BigEndian}) {
		QExifImageHeader header;
		// Reading a small block first is what gives the header its byte order, which the later
		// save then writes in.
		QByteArray block = orientationBlock(6, order);
		QBuffer buffer(&block);
		buffer.open(QIODevice::ReadOnly);
		header.read(&buffer);
		header.setValue(QExifImageHeader::Make, QExifValue(QStringLiteral("Maker and model")));
		header.setValue(QExifImageHeader::BitsPerSample, QExifValue(QList<quint16>{8, 8, 8}));
		header.setValue(QExifImageHeader::StripOffsets, QExifValue(QList<quint32>{1, 2, 3}));
		header.setValue(QExifImageHeader::XResolution, QExifValue(QPair<quint32, quint32>(72, 1)));
		header.setValue(QExifImageHeader::DateTime, QExifValue(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5))));
		header.setValue(QExifImageHeader::ExifVersion, QExifValue(QByteArray("0230")));
		header.setValue(QExifImageHeader::UserComment,
						QExifValue(QStringLiteral("comment"), QExifValue::AsciiEncoding));
		header.setValue(QExifImageHeader::ExposureBiasValue, QExifValue(QPair<qint32, qint32>(-1, 3)));
		header.setValue(QExifImageHeader::SubjectArea, QExifValue(QList<qint32>{-1, 2, 3}));
		// Five bytes, one more than an entry's value field holds, so the data has to lie outside
		// the entry.
		header.setValue(QExifImageHeader::GpsVersionId, QExifValue(QList<quint8>{2, 2, 0, 0, 9}));
		header.setValue(QExifImageHeader::GpsLatitude,
						QExifValue(QList<QPair<quint32, quint32>>{{1, 1}, {2, 1}, {3, 1}}));
		QImage thumbnail(8, 6, QImage::Format_RGB32);
		thumbnail.fill(Qt::blue);
		header.setThumbnail(thumbnail);
		// Two files per byte order: one with the JFIF segment ahead of the EXIF segment, one with
		// EXIF straight after FF D8.
		out << saved(header, plainJpeg(8, 8)) << saved(header, jpegWithoutApp0(plainJpeg(8, 8)));
	}
	return out;
}

QByteArray mutate(QByteArray bytes, std::mt19937 &random) {
	// Gives 0 to n - 1, and 0 when n is zero or less.
	const auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, qMax(0, n - 1))(random)); };
	static const quint8 interesting[] = {0x00, 0x01, 0x02, 0x04, 0x05, 0x07, 0x0B, 0x7F, 0x80, 0xFE, 0xFF};
	static const quint32 bigNumbers[] = {0xFFFFFFFF, 0x7FFFFFFF, 0x80000000, 0x0000FFFF, 0x00010000, 0xFFFFFFF0};
	const int mutations = 1 + pick(6);
	// Truncating at 0 leaves nothing to index into, so the loop also ends once the bytes are gone.
	for (int m = 0; m < mutations && !bytes.isEmpty(); ++m) {
		// Mostly inside the EXIF segment, where the parsing happens.
		const int limit = qMin(int(bytes.size()), 600);
		const int at = pick(limit);
		switch (pick(6)) {
		case 0:
			bytes[at] = char(random());
			break;
		case 1:
			bytes[at] = char(interesting[pick(sizeof(interesting))]);
			break;
		case 2: {
			const quint32 n = bigNumbers[pick(sizeof(bigNumbers) / sizeof(quint32))];
			// Lowest byte first and cut off at the end of the file: 0x0000FFFF goes in as FF FF 00
			// 00, or as FF FF when two bytes are left.
			for (int i = 0; i < 4 && at + i < bytes.size(); ++i)
				bytes[at + i] = char(n >> (8 * i));
			break;
		}
		case 3:
			bytes.truncate(at);
			break;
		case 4:
			// Repeats a piece of 1 to 24 bytes from near the start; mid() shortens it where the
			// file ends.
			bytes.insert(at, bytes.mid(pick(limit), 1 + pick(24)));
			break;
		default:
			bytes.remove(at, 1 + pick(12));
			break;
		}
	}
	return bytes;
}

// Sums the values of the three tag maps; the thumbnail is not counted.
qint64 headerBytes(const QExifImageHeader &h) {
	qint64 total = 0;
	for (auto tag : h.imageTags())
		total += valueBytes(h.value(tag));
	for (auto tag : h.extendedTags())
		total += valueBytes(h.value(tag));
	for (auto tag : h.gpsTags())
		total += valueBytes(h.value(tag));
	return total;
}

} // namespace

class ExifFuzzTest : public QObject {
	Q_OBJECT
private slots:
	void mutatedFilesAreReadSafely() {
		const QList<QByteArray> inputs = seeds();
		for (const QByteArray &seed : inputs) {
			QExifImageHeader header;
			QByteArray copy = seed;
			QBuffer buffer(&copy);
			buffer.open(QIODevice::ReadOnly);
			QVERIFY(header.loadFromJpeg(&buffer));
			// Orientation from the block that was read, plus the five image tags set in seeds().
			QCOMPARE(header.imageTags().size(), 6);
		}

		// The fixed seed repeats the same mutants on every run with the same standard library, so
		// a reported iteration number can be replayed.
		std::mt19937 random(20240516);
		// Taken after the seeds were built and loaded, so their memory is already in the baseline.
		const long rssBefore = peakRssKb();
		QElapsedTimer timer;
		timer.start();
		gMessages = 0;
		gPrevious = qInstallMessageHandler(countMessage);
		int loaded = 0;
		qint64 largest = 0;
		for (int i = 0; i < Iterations; ++i) {
			QByteArray bytes = mutate(inputs[i % inputs.size()], random);
			QBuffer buffer(&bytes);
			buffer.open(QIODevice::ReadOnly);
			QExifImageHeader header;
			if (!header.loadFromJpeg(&buffer)) continue;
			++loaded;
			// Whatever was read must write back exactly as large as size() says.
			QByteArray out;
			QBuffer outBuffer(&out);
			outBuffer.open(QIODevice::WriteOnly);
			const qint64 predicted = header.size();
			const qint64 written = header.write(&outBuffer);
			if (predicted != written) {
				// QFAIL returns from the test, so the handler has to be put back first.
				qInstallMessageHandler(gPrevious);
				QFAIL(qPrintable(QString("iteration %1: size() %2, write() %3").arg(i).arg(predicted).arg(written)));
			}
			largest = qMax(largest, headerBytes(header));
			header.thumbnail();
		}
		// Put back before the summary below, which would otherwise be counted instead of printed.
		qInstallMessageHandler(gPrevious);
		const qint64 elapsed = timer.elapsed();
		const long rssGrowthKb = peakRssKb() - rssBefore;
		qInfo().noquote() << QString("EXIF fuzz: %1 mutants, %2 read, %3 ms, %4 log lines, largest header %5 bytes, "
									 "peak RSS growth %6 KiB")
								 .arg(Iterations)
								 .arg(loaded)
								 .arg(elapsed)
								 .arg(gMessages.load())
								 .arg(largest)
								 .arg(rssGrowthKb);
		// At least a quarter of the mutants must still load; otherwise the checks in the loop
		// would have tested very little.
		QVERIFY(loaded > Iterations / 4);
		// A block is at most 65,527 bytes; its values take at most twice that.
		QVERIFY(largest <= 2 * 65536);
#if !defined(__SANITIZE_ADDRESS__)
		// (AddressSanitizer keeps freed memory in quarantine, which makes the peak meaningless.)
		QVERIFY(rssGrowthKb < 64 * 1024);
#endif
	}
};

ORVELLE_TEST(ExifFuzzTest)
#include "ExifFuzzTest.moc"
