/*
 * Checks the thumbnail provider from outside: a test writes a picture into a temporary folder,
 * requests its thumbnail by path and compares size, colours or error text. The single requests go
 * through thumbnailOf, which makes a new provider each time; the threaded test shares one
 * provider, and the last test hands one to a QML engine. Colours are compared as letters, so
 * corners() turns a thumbnail into a text such as RGBY. Files stay in the shared folder from test
 * to test, so every test needs file names of its own.
 */
#include "../TestFiles.h"
#include "../exif/ExifFixtures.h"
#include "TestRegistry.h"

#include "tool/exif/QExifImageHeader.h"
#include "tool/providers/ThumbnailAsyncImageResponse.h"
#include "tool/providers/ThumbnailProvider.h"

#include "WaitLimit.h"
#include <QElapsedTimer>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickTextureFactory>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace exiftest;
using namespace orvelle::test;

namespace {

// TL red, TR green, BL blue, BR yellow.
QImage quadrants(int width, int height) {
	QImage image(width, height, QImage::Format_RGB32);
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x) {
			const bool right = x >= width / 2;
			const bool bottom = y >= height / 2;
			image.setPixel(x, y,
			               bottom ? (right ? qRgb(255, 255, 0) : qRgb(0, 0, 255))
			                      : (right ? qRgb(0, 255, 0) : qRgb(255, 0, 0)));
		}
	return image;
}

// Names a pixel by its channels above 160, which leaves room for the colour drift of JPEG
// compression and scaling. The order of the checks matters: white has to come before yellow, and
// yellow before red. Magenta would read as R and cyan as G.
char colourName(QRgb c) {
	const bool r = qRed(c) > 160, g = qGreen(c) > 160, b = qBlue(c) > 160;
	if (r && g && b) return 'w';
	if (r && g) return 'Y';
	if (r) return 'R';
	if (g) return 'G';
	if (b) return 'B';
	return '?';
}

// Corners, sampled 8 pixels in: top-left, top-right, bottom-left, bottom-right.
QString corners(const QImage &image) {
	// The last column is width - 1, so width - 9 lies 8 pixels in from it: 276 for 285 columns.
	// The image must measure at least 9 pixels each way, or a sample falls outside it.
	const int w = image.width() - 9, h = image.height() - 9;
	const char text[] = {colourName(image.pixel(8, 8)), colourName(image.pixel(w, 8)), colourName(image.pixel(8, h)),
	                     colourName(image.pixel(w, h)), '\0'};
	return QString::fromLatin1(text);
}

// A JPEG of the picture with the given EXIF orientation (0: no EXIF segment).
void writeJpeg(const QString &path, const QImage &image, quint16 orientation) {
	// The EXIF header is saved into an existing JPEG, so the picture has to be on disk first.
	writeFile(path, encodeJpeg(image));
	if (orientation == 0) return;
	QExifImageHeader header;
	header.setValue(QExifImageHeader::Orientation, orientation);
	// QVERIFY returns from this helper alone: a failure is recorded, but the calling test carries
	// on.
	QVERIFY(header.saveToJpeg(path));
}

struct Result {
	QImage image;
	QString error;
};

Result thumbnailOf(const QString &path) {
	ThumbnailProvider provider;
	// Declared after the provider, so the response is destroyed first. The expected sizes do not
	// follow the requested 40 x 40.
	std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(path, QSize(40, 40)));
	// Initialisers in braces run left to right, so imageOf has handled the response before its
	// error text is read.
	return {imageOf(*response), response->errorString()};
}

} // namespace

class ThumbnailProviderTest : public QObject {
	Q_OBJECT
private:
	QTemporaryDir mDir;

private slots:
	// The longer side becomes 285 and the other is rounded down: 4000 x 3000 gives 285 * 3000 /
	// 4000 = 213.75, so 213. Up to a side ratio of 5 the whole picture is kept; beyond it a fixed
	// size of 285 x 345 is expected. 500 x 100 sits exactly on that limit, 3000 x 500 with ratio 6
	// is past it.
	void sizes_data() {
		QTest::addColumn<QSize>("picture");
		QTest::addColumn<int>("orientation");
		QTest::addColumn<QString>("format");
		QTest::addColumn<QSize>("expected");

		QTest::newRow("4:3 photo") << QSize(4000, 3000) << 0 << "jpg" << QSize(285, 213);
		QTest::newRow("4:3 photo, orientation 6") << QSize(4000, 3000) << 6 << "jpg" << QSize(213, 285);
		QTest::newRow("small picture grows") << QSize(100, 50) << 0 << "png" << QSize(285, 142);
		QTest::newRow("ratio exactly 5") << QSize(500, 100) << 0 << "png" << QSize(285, 57);
		QTest::newRow("panorama") << QSize(3000, 500) << 0 << "png" << QSize(285, 345);
		QTest::newRow("tall strip") << QSize(500, 3000) << 0 << "png" << QSize(285, 345);
		QTest::newRow("one-pixel strip") << QSize(20000, 1) << 0 << "png" << QSize(285, 345);
	}

	void sizes() {
		QFETCH(QSize, picture);
		QFETCH(int, orientation);
		QFETCH(QString, format);
		QFETCH(QSize, expected);
		const QString path = mDir.filePath(
		    QString("%1x%2-%3.%4").arg(picture.width()).arg(picture.height()).arg(orientation).arg(format));
		QImage image(picture, QImage::Format_RGB32);
		image.fill(Qt::darkCyan);
		if (format == "jpg")
			writeJpeg(path, image, quint16(orientation));
		else
			QVERIFY(image.save(path));

		// Started after the picture is written, so encoding it is not measured.
		QElapsedTimer timer;
		timer.start();
		const Result result = thumbnailOf(path);
		QVERIFY(result.error.isEmpty());
		QCOMPARE(result.image.size(), expected);
		// A thin strip is cut before it is scaled, never expanded to millions of pixels. The bound
		// is loose and for the strip alone: the large photos alone took over 5 s on a loaded machine.
		if (picture.height() == 1) QVERIFY(timer.elapsed() < waitLimit(30000));
	}

	void extremePicturesShowTheirTopLeftPart() {
		QImage panorama(3000, 500, QImage::Format_RGB32);
		panorama.fill(Qt::blue);
		// The temporary painter ends with this statement, so it is no longer active when the image
		// is saved.
		QPainter(&panorama).fillRect(0, 0, 600, 500, Qt::red);
		const QString path = mDir.filePath("panorama.png");
		QVERIFY(panorama.save(path));
		const QImage thumbnail = thumbnailOf(path).image;
		QCOMPARE(thumbnail.size(), QSize(285, 345));
		// 600 of 3000 pixels scaled by 345/500 cover the first 414 columns: the whole thumbnail.
		QCOMPARE(corners(thumbnail), QStringLiteral("RRRR"));

		QImage strip(500, 3000, QImage::Format_RGB32);
		strip.fill(Qt::blue);
		QPainter(&strip).fillRect(0, 0, 500, 300, Qt::green);
		const QString stripPath = mDir.filePath("strip.png");
		QVERIFY(strip.save(stripPath));
		// Scaled by 285/500, the green top 300 rows become 171 rows.
		const QImage top = thumbnailOf(stripPath).image;
		QCOMPARE(top.size(), QSize(285, 345));
		// Rows 100 and 250 lie on either side of the colour edge at row 171.
		QCOMPARE(colourName(top.pixel(140, 100)), 'G');
		QCOMPARE(colourName(top.pixel(140, 250)), 'B');
	}

	void everyOrientation_data() {
		QTest::addColumn<int>("orientation");
		QTest::addColumn<QString>("expectedCorners");
		QTest::addColumn<QSize>("expectedSize");
		// What a viewer shows for each EXIF orientation of the stored picture RG/BY.
		QTest::newRow("none") << 0 << "RGBY" << QSize(285, 142);
		QTest::newRow("1") << 1 << "RGBY" << QSize(285, 142);
		QTest::newRow("2 mirrored") << 2 << "GRYB" << QSize(285, 142);
		QTest::newRow("3 turned 180") << 3 << "YBGR" << QSize(285, 142);
		QTest::newRow("4 flipped") << 4 << "BYRG" << QSize(285, 142);
		QTest::newRow("5 transposed") << 5 << "RBGY" << QSize(142, 285);
		// Turning RG/BY to the right brings blue to the top left and red to the top right, which
		// gives BR/YG. Orientations 5 to 8 also swap the sides, 285 x 142 becoming 142 x 285.
		QTest::newRow("6 turned right") << 6 << "BRYG" << QSize(142, 285);
		QTest::newRow("7 transversed") << 7 << "YGBR" << QSize(142, 285);
		QTest::newRow("8 turned left") << 8 << "GYRB" << QSize(142, 285);
		// A value outside 1 to 8 must leave the picture as stored.
		QTest::newRow("9 unknown") << 9 << "RGBY" << QSize(285, 142);
	}

	void everyOrientation() {
		QFETCH(int, orientation);
		QFETCH(QString, expectedCorners);
		QFETCH(QSize, expectedSize);
		const QString path = mDir.filePath(QString("oriented-%1.jpg").arg(orientation));
		writeJpeg(path, quadrants(80, 40), quint16(orientation));
		const QImage thumbnail = thumbnailOf(path).image;
		QCOMPARE(thumbnail.size(), expectedSize);
		QCOMPARE(corners(thumbnail), expectedCorners);
	}

	void transparencyBecomesWhite_data() {
		QTest::addColumn<int>("format");
		QTest::newRow("ARGB PNG") << int(QImage::Format_ARGB32);
		// A palette PNG loads as an indexed image, on which nothing can be painted.
		QTest::newRow("palette PNG") << int(QImage::Format_Indexed8);
	}

	void transparencyBecomesWhite() {
		QFETCH(int, format);
		QImage image(60, 60, QImage::Format_ARGB32);
		image.fill(Qt::transparent);
		// The red square covers pixels 20 to 39 of 60. Scaled by 285 / 60 = 4.75 it starts at 95
		// and ends before 190, so (142, 142) hits red and (5, 5) the transparent rim.
		QPainter(&image).fillRect(20, 20, 20, 20, Qt::red);
		image = image.convertToFormat(QImage::Format(format));
		const QString path = mDir.filePath(QString("transparent-%1.png").arg(format));
		QVERIFY(image.save(path));
		// Makes sure the file reloads in the format the row is about; otherwise the palette row
		// could pass without an indexed image.
		QCOMPARE(int(QImage(path).format()), format);

		const QImage thumbnail = thumbnailOf(path).image;
		QCOMPARE(thumbnail.size(), QSize(285, 285));
		QCOMPARE(thumbnail.pixelColor(5, 5), QColor(Qt::white));
		QCOMPARE(colourName(thumbnail.pixel(142, 142)), 'R');
	}

	void svgIsRenderedAtThumbnailSize() {
		const QString path = mDir.filePath("wide.svg");
		writeFile(path, "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='50' viewBox='0 0 100 50'>"
		                "<rect width='100' height='50' fill='#ff0000'/></svg>");
		const QImage thumbnail = thumbnailOf(path).image;
		QCOMPARE(thumbnail.size(), QSize(285, 345));
		// 2:1 kept: a 285 x 142 band in the middle, transparent above and below.
		QCOMPARE(qAlpha(thumbnail.pixel(142, 10)), 0);
		// The band starts near row (345 - 142) / 2 = 101 and ends near row 243, so 172 is its
		// middle.
		QCOMPARE(thumbnail.pixelColor(142, 172), QColor(Qt::red));
		QCOMPARE(qAlpha(thumbnail.pixel(142, 335)), 0);
	}

	void misnamedFileIsRecognisedByItsContent() {
		const QString path = mDir.filePath("photo.txt");
		writeJpeg(path, quadrants(80, 40), 0);
		// This is the size expected for an 80 x 40 picture, so the .txt ending did not keep the
		// JPEG from being read.
		QCOMPARE(thumbnailOf(path).image.size(), QSize(285, 142));
	}

	void noPictureEndsWithAnError_data() {
		QTest::addColumn<QString>("path");
		QTest::newRow("missing") << "missing.png";
		QTest::newRow("folder") << "";
		QTest::newRow("not an image") << "notes.txt";
		QTest::newRow("corrupt JPEG") << "corrupt.jpg";
	}

	void noPictureEndsWithAnError() {
		QFETCH(QString, path);
		// Both files are rewritten for each data row, so a row can also run by itself.
		writeFile(mDir.filePath("notes.txt"), "just some words");
		writeFile(mDir.filePath("corrupt.jpg"), QByteArray::fromHex("ffd8ffe000104a464946") + QByteArray(100, 'x'));
		const Result result = thumbnailOf(mDir.filePath(path));
		QVERIFY(result.image.isNull());
		QVERIFY(!result.error.isEmpty());
	}

	// The engine asks for several thumbnails at once from its loading threads.
	void requestsRunInParallel() {
		const QString path = mDir.filePath("parallel.jpg");
		writeJpeg(path, quadrants(80, 40), 6);
		ThumbnailProvider provider;
		std::atomic<int> good{0};
		// Plain threads: the thread sanitizer sees their start and join (not a thread pool's queue).
		std::vector<std::thread> threads;
		for (int t = 0; t < 4; ++t)
			threads.emplace_back([&] {
				for (int i = 0; i < 4; ++i) {
					std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(path, QSize()));
					// The workers just count successes, because a failing QCOMPARE would return
					// from the lambda alone. The verdict, 4 threads times 4 requests, is given on
					// the test thread.
					if (imageOf(*response).size() == QSize(142, 285)) ++good;
				}
			});
		// The threads capture locals by reference, so they must be joined before those go out of
		// scope.
		for (std::thread &thread : threads)
			thread.join();
		QCOMPARE(good.load(), 16);
	}

	// Through the QML engine: every request ends, with a picture or with the error state.
	void responsesAlwaysFinishInQml() {
		const QString photo = mDir.filePath("qml.jpg");
		writeJpeg(photo, quadrants(80, 40), 6);
		QQmlEngine engine;
		// The engine takes ownership of the provider, so nothing here deletes it.
		engine.addImageProvider(ThumbnailProvider::ProviderId, new ThumbnailProvider);
		QQmlComponent component(&engine);
		component.setData("import QtQuick\nItem {\n"
		                  "  property alias good: good.status\n  property alias bad: bad.status\n"
		                  "  property alias goodSize: good.sourceSize\n"
		                  "  Image { id: good; asynchronous: true; cache: false }\n"
		                  "  Image { id: bad; asynchronous: true; cache: false }\n"
		                  "}",
		                  QUrl());
		std::unique_ptr<QObject> root(component.create());
		QVERIFY2(root, qPrintable(component.errorString()));
		// The children come in the order of their declaration: images[0] is good, images[1] is
		// bad.
		auto images = root->findChildren<QQuickItem *>();
		QCOMPARE(images.size(), 2);
		images[0]->setProperty("source", QUrl("image://thumbnail/" + photo));
		images[1]->setProperty("source", QUrl("image://thumbnail/" + mDir.filePath("missing.jpg")));
		// Loading is asynchronous, so the status is polled while the event loop runs.
		QTRY_COMPARE_WITH_TIMEOUT(root->property("good").toInt(), 1 /* Image.Ready */, waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(root->property("bad").toInt(), 3 /* Image.Error */, waitLimit(5000));
		QCOMPARE(root->property("goodSize").toSize(), QSize(142, 285));
	}
};

ORVELLE_TEST(ThumbnailProviderTest)
#include "ThumbnailProviderTest.moc"
