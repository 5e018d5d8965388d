/*
 * Asks the two image providers for pictures by id and size and inspects what comes back: pixel
 * size, colours, alpha and the messages logged on the way. Each request builds its own provider
 * through one template helper, and the answer is checked against known pixels or against the
 * warning circle, the picture expected for a file that is missing or cannot be read. A
 * MessageCapture has to exist before the request whose log lines it counts.
 */
#include "TestFiles.h"
#include "TestRegistry.h"

#include "tool/providers/EmojiProvider.h"
#include "tool/providers/ImageProvider.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickTextureFactory>
#include <QResource>
#include <QScreen>
#include <QtTest>
#include <memory>

using namespace orvelle::test;

namespace {
// The caller owns the response, so the unique_ptr deletes it. Being declared after the provider it
// is destroyed first, once imageOf has produced the result. With no size given, the provider
// receives an invalid QSize (-1 x -1).
template <typename Provider> QImage request(const QString &id, const QSize &size = QSize()) {
	Provider provider;
	std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(id, size));
	return imageOf(*response);
}

QImage requestInternal(const QString &id, const QSize &size = QSize()) {
	return request<ImageProvider>(id, size);
}

QImage requestEmoji(const QString &id, const QSize &size = QSize()) {
	return request<EmojiProvider>(id, size);
}

// Loaded at its natural size with no tint. Comparing whole images with it therefore also shows
// that the placeholder ignores the request: nope.svg asked for in red at 48 x 48 gives exactly
// this picture.
QImage fallback() {
	return QImage(":/data/image/warning-circle.svg");
}

// The alpha channel alone, to compare shapes.
QImage alphaOf(const QImage &image) {
	return image.convertToFormat(QImage::Format_ARGB32).convertToFormat(QImage::Format_Alpha8);
}
} // namespace

class ImageProviderTest : public QObject {
	Q_OBJECT
private slots:
	void initTestCase() {
		const int expected = qEnvironmentVariableIntValue("ORVELLE_TEST_PIXEL_RATIO");
		// An unset variable or one that is not a number reads as 0, which skips the check.
		if (expected > 0) QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), qreal(expected));
	}

	void tintKeepsAlpha() {
		const QImage plain = requestInternal("gear.svg", QSize(24, 24));
		const QImage tinted = requestInternal("gear.svg?color=%23DDE7FB", QSize(24, 24));
		QCOMPARE(tinted.size(), QSize(24, 24));
		QCOMPARE(alphaOf(tinted), alphaOf(plain));
		int opaque = 0;
		int transparent = 0;
		for (int y = 0; y < tinted.height(); ++y)
			for (int x = 0; x < tinted.width(); ++x) {
				const QColor pixel = tinted.pixelColor(x, y);
				if (pixel.alpha() == 0) ++transparent;
				// Only fully opaque pixels must match the tint exactly; translucent edge pixels
				// may be off by rounding if the picture is stored premultiplied.
				if (pixel.alpha() != 255) continue;
				++opaque;
				QCOMPARE(pixel.rgb(), QColor("#DDE7FB").rgb());
			}
		// The loop alone would accept a picture with no opaque pixel at all, so both kinds must be
		// present among the 576 pixels.
		QVERIFY(opaque > 20);
		QVERIFY(transparent > 20);
	}

	void untintedWithoutOrWithABadColour_data() {
		QTest::addColumn<QString>("id");
		QTest::newRow("no query") << "gear.svg";
		QTest::newRow("not a colour") << "gear.svg?color=notacolour";
		QTest::newRow("other key") << "gear.svg?colour=%23FF0000";
	}
	void untintedWithoutOrWithABadColour() {
		QFETCH(QString, id);
		const QImage image = requestInternal(id, QSize(24, 24));
		QCOMPARE(image.size(), QSize(24, 24));
		// The glyph keeps its own colour (currentColor renders black).
		for (int y = 0; y < image.height(); ++y)
			for (int x = 0; x < image.width(); ++x)
				if (image.pixelColor(x, y).alpha() == 255) QCOMPARE(image.pixelColor(x, y).rgb(), qRgb(0, 0, 0));
	}

	void svgSize_data() {
		QTest::addColumn<QString>("id");
		QTest::addColumn<QSize>("requested");
		QTest::addColumn<QSize>("defaultSize");
		QTest::newRow("requested") << "gear.svg" << QSize(40, 30) << QSize();
		QTest::newRow("0 x 0: default size") << "gear.svg" << QSize(0, 0) << QSize(24, 24);
		// One zero side makes the whole size count as not given: the result is 24 x 24, not 40 x
		// 24.
		QTest::newRow("40 x 0: default size") << "gear.svg" << QSize(40, 0) << QSize(24, 24);
		QTest::newRow("invalid size: default size") << "presence_away.svg" << QSize(-1, -1) << QSize(16, 16);
	}
	void svgSize() {
		QFETCH(QString, id);
		QFETCH(QSize, requested);
		QFETCH(QSize, defaultSize);
		const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
		// Default sizes grow with the screen's pixel ratio while requested sizes are already
		// pixels. At ratio 2, 0 x 0 gives 48 x 48 but 40 x 30 stays 40 x 30. An invalid
		// defaultSize marks the rows of the second kind.
		const QSize expected = defaultSize.isValid() ? defaultSize * ratio : requested;
		QCOMPARE(requestInternal(id, requested).size(), expected);
	}

	void nonSquareSvgIsCentred() {
		const QImage image = requestInternal("fixtures/wide.svg", QSize(32, 32));
		QCOMPARE(image.size(), QSize(32, 32));
		// The wide drawing keeps its proportions: rows 4 and 27, equally far from the top and
		// bottom edges, stay empty, while column 0 is already painted.
		QCOMPARE(image.pixelColor(16, 4).alpha(), 0);
		QCOMPARE(image.pixelColor(16, 27).alpha(), 0);
		QCOMPARE(image.pixelColor(16, 16), QColor(Qt::red));
		QCOMPARE(image.pixelColor(0, 9), QColor(Qt::red));
	}

	void pngIsTintedAtItsNaturalSize() {
		const QImage image = requestInternal("fixtures/half.png?color=%23FF0000", QSize(64, 64));
		QCOMPARE(image.size(), QSize(8, 8));
		QCOMPARE(image.pixelColor(1, 1), QColor(255, 0, 0, 255));
		const QColor half = image.pixelColor(6, 6);
		QCOMPARE(half.alpha(), 128);
		QCOMPARE(half.red(), 255);
		QCOMPARE(half.green(), 0);
	}

	void upperCaseSuffixLoadsAsPlainImage() {
		// The suffix test is case-sensitive, so ".SVG" skips the scaling path and the requested 64
		// x 64 has no effect.
		const QImage image = requestInternal("fixtures/square.SVG", QSize(64, 64));
		QCOMPARE(image.size(), QSize(10, 10));
		QCOMPARE(image.pixelColor(5, 5), QColor(Qt::blue));
	}

	void percentEncodedSpaceIsDecoded() {
		QCOMPARE(requestInternal("fixtures/with%20space.svg", QSize(6, 6)).pixelColor(3, 3), QColor(Qt::green));
	}

	void missingFileGivesTheWarningCircle() {
		MessageCapture capture;
		const QImage image = requestInternal("nope.svg?color=%23FF0000", QSize(48, 48));
		QCOMPARE(image, fallback());
		QCOMPARE(
			capture.count(QtDebugMsg, "[ImageProvider] File doesn't exist: `:/data/image/nope.svg?color=%23FF0000`."),
			1);
	}

	void unreadableSvgGivesTheWarningCircle() {
		MessageCapture capture;
		QCOMPARE(requestInternal("fixtures/broken.svg", QSize(16, 16)), fallback());
		QCOMPARE(capture.count(QtWarningMsg, "Invalid svg file: `:/data/image/fixtures/broken.svg`."), 1);
	}

	void canvasTooLargeFallsBackToThePlainImage() {
		MessageCapture capture;
		// A canvas of 2^30 pixels a side cannot be allocated. The icon still arrives, at its
		// natural size, instead of the warning circle.
		const QImage image = requestInternal("gear.svg", QSize(0x40000000, 0x40000000));
		QCOMPARE(image.size(), QSize(24, 24));
		QCOMPARE(capture.count(QtWarningMsg, "Unable to create image from path: `:/data/image/gear.svg`."), 1);
	}

	void emoji_data() {
		QTest::addColumn<QString>("id");
		QTest::addColumn<QSize>("requested");
		QTest::addColumn<bool>("found");
		QTest::newRow("emoji picture") << "emojiSvgs/1f600.svg" << QSize(32, 32) << true;
		QTest::newRow("picker icon") << "icons/search.svg" << QSize(20, 20) << true;
		QTest::newRow("selected picker icon") << "icons/emoji-smiley-blue.svg" << QSize(20, 20) << true;
		QTest::newRow("a query is part of the name") << "icons/search.svg?color=%23FF0000" << QSize(20, 20) << false;
		QTest::newRow("no decoding") << "emojiSvgs/x%20y.svg" << QSize(32, 32) << true;
		QTest::newRow("missing") << "emojiSvgs/ffffff.svg" << QSize(32, 32) << false;
	}
	void emoji() {
		QFETCH(QString, id);
		QFETCH(QSize, requested);
		QFETCH(bool, found);
		MessageCapture capture;
		const QImage image = requestEmoji(id, requested);
		if (found) {
			QCOMPARE(image.size(), requested);
		} else {
			QCOMPARE(image, fallback());
			QCOMPARE(capture.count(QtDebugMsg, "[EmojiProvider] File doesn't exist: `:/data/emoji/" + id + "`."), 1);
		}
	}

	void picturesFromTheirBinaryResource() {
		// The picture must be absent first, or the success below would not prove that it came from
		// the registered file.
		QCOMPARE(requestEmoji("emojiSvgs/2764.svg", QSize(16, 16)), fallback());
		QVERIFY(EmojiProvider::registerPictures(EMOJI_FIXTURE_RCC));
		const QImage heart = requestEmoji("emojiSvgs/2764.svg", QSize(36, 36));
		QCOMPARE(heart.size(), QSize(36, 36));
		QCOMPARE(heart.pixelColor(18, 20), QColor("#DD2E44"));
		QVERIFY(QResource::unregisterResource(EMOJI_FIXTURE_RCC));

		MessageCapture capture;
		QVERIFY(!EmojiProvider::registerPictures(QDir::temp().filePath("no-such-emoji.rcc")));
		QCOMPARE(capture.count(QtInfoMsg, "[EmojiProvider] No emoji pictures at"), 1);
	}

	// The engine calls the providers from its loading threads, several requests at once.
	void concurrentRequests() {
		QList<QThread *> threads;
		std::atomic<int> good{0};
		for (int i = 0; i < 8; ++i)
			threads << QThread::create([&good, i] {
				for (int n = 0; n < 20; ++n) {
					// QString::arg fills the lowest-numbered marker, so %1 is replaced and %23,
					// the encoded "#", survives. Thread 1 gets 100016, written as "0186b0".
					const QImage image =
						requestInternal(QString("gear.svg?color=%23%1").arg(i * 100000 + 0x10, 6, 16, QChar('0')),
										QSize(16 + i, 16 + i));
					// Each thread asks for its own size, 16 to 23 pixels, so an answer mixed up
					// between threads is not counted. The workers only count; the verdict is left
					// to the test's own thread.
					if (image.size() == QSize(16 + i, 16 + i)) ++good;
				}
			});
		for (QThread *thread : threads)
			thread->start();
		for (QThread *thread : threads) {
			QVERIFY(thread->wait(30000));
			delete thread;
		}
		QCOMPARE(good.load(), 8 * 20);
	}
};

ORVELLE_TEST(ImageProviderTest)
#include "ImageProviderTest.moc"
