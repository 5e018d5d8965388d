/*
 * Checks the image providers for avatars, screens, windows, window icons and outside pictures,
 * mostly by calling requestImage() directly and looking at the picture and the size it reports.
 * Apart from the test of the default screens, screens and windows come from functions the tests
 * hand in, so picture sizes and calling threads are known. The screen and window providers answer
 * a request they refuse with a small grey placeholder, while a picture that can't be had is a null
 * image. The threading tests ask from a second thread, which depends on the test's own thread
 * running events to be served.
 */
#include "../exif/ExifFixtures.h"
#include "TestRegistry.h"

#include "tool/exif/QExifImageHeader.h"
#include "tool/providers/AvatarProvider.h"
#include "tool/providers/ExternalImageProvider.h"
#include "tool/providers/ScreenProvider.h"
#include "tool/providers/WindowIconProvider.h"
#include "tool/providers/WindowProvider.h"

#include "WaitLimit.h"
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <thread>

using orvelle::test::waitLimit;

namespace {

// The format matters: pictures from filled() start as RGB32, so a real picture that happens to be
// 10x10 isn't taken for the placeholder.
bool isPlaceholder(const QImage &image) {
	return image.size() == QSize(10, 10) && image.format() == QImage::Format_Indexed8 &&
	       image.pixelColor(5, 5) == QColor(Qt::gray);
}

QImage filled(int width, int height, const QColor &color = Qt::darkGreen) {
	QImage image(width, height, QImage::Format_RGB32);
	image.fill(color);
	return image;
}

} // namespace

class ImageProvidersTest : public QObject {
	Q_OBJECT
private:
	// Shared by the whole class and removed with it. Files stay from row to row and from test to
	// test, so each test needs file names of its own.
	QTemporaryDir mDir;

private slots:
	void avatar_data() {
		QTest::addColumn<QString>("id");
		// An invalid size stands for a null picture. The rows only name files; avatar() creates
		// them.
		QTest::addColumn<QSize>("expected");
		QTest::newRow("stored avatar") << "1b4e28ba-2fa1-11d2-883f-0016d3cca427.png" << QSize(12, 7);
		QTest::newRow("missing") << "nothing.png" << QSize();
		QTest::newRow("empty id") << "" << QSize();
		// Ids that would leave the avatars folder: the files exist, but outside it.
		QTest::newRow("parent folder") << "../outside.png" << QSize();
		QTest::newRow("absolute path") << mDir.filePath("outside.png") << QSize();
		QTest::newRow("sub-folder") << "sub/inner.png" << QSize();
		QTest::newRow("backslash") << "..\\outside.png" << QSize();
		QTest::newRow("link to outside") << "link.png" << QSize();
	}

	void avatar() {
		QFETCH(QString, id);
		QFETCH(QSize, expected);
		const QString avatars = mDir.filePath("avatars");
		QDir().mkpath(avatars + "/sub");
		filled(12, 7).save(avatars + "/1b4e28ba-2fa1-11d2-883f-0016d3cca427.png");
		filled(5, 5).save(mDir.filePath("outside.png"));
		filled(5, 5).save(avatars + "/sub/inner.png");
		// The set-up runs again for each row. From the second row on the link already exists and
		// this call fails, which is ignored.
		QFile::link(mDir.filePath("outside.png"), avatars + "/link.png");

		// The folder path may come with or without its trailing separator.
		for (const QString &folder : {avatars, avatars + "/"}) {
			AvatarProvider provider(folder);
			// No picture has this size, so a provider that leaves the size unwritten on failure is
			// caught.
			QSize size(-5, -5);
			const QImage image = provider.requestImage(id, &size, QSize(100, 100));
			// A null QImage measures 0x0 while QSize() is -1x-1, so the expected value has to be
			// translated.
			QCOMPARE(image.size(), expected.isValid() ? expected : QSize(0, 0));
			QCOMPARE(size, image.size());
		}
	}

	void screen_data() {
		QTest::addColumn<QString>("id");
		QTest::addColumn<QSize>("requested");
		QTest::addColumn<bool>("placeholder");
		QTest::addColumn<QSize>("expected");
		QTest::newRow("no requested size") << "0" << QSize(0, 0) << true << QSize();
		QTest::newRow("index past the last screen") << "1" << QSize(200, 100) << true << QSize();
		QTest::newRow("negative index") << "-1" << QSize(200, 100) << true << QSize();
		// 1600x900 into 200x100 is limited by the height: 100 * 1600 / 900 = 177.7, cut to 177.
		// Letters mean screen 0 here, whereas the window providers refuse them.
		QTest::newRow("letters read as the first screen") << "abc" << QSize(200, 100) << false << QSize(177, 100);
		// A request of 0x0 gives the placeholder, but one with a single zero side gives the
		// unscaled picture.
		QTest::newRow("width only: full size") << "0" << QSize(200, 0) << false << QSize(1600, 900);
		QTest::newRow("scaled to fit") << "0" << QSize(200, 100) << false << QSize(177, 100);
	}

	void screen() {
		QFETCH(QString, id);
		QFETCH(QSize, requested);
		QFETCH(bool, placeholder);
		QFETCH(QSize, expected);
		ScreenProvider::ScreenSource source;
		source.count = [] { return 1; };
		// Null for any other index, so a provider that skipped its range check would fail the
		// placeholder rows.
		source.grab = [](int index) { return index == 0 ? filled(1600, 900) : QImage(); };
		source.describe = [](int) { return QStringLiteral("QRect(0,0 1600x900)"); };
		ScreenProvider provider(source);
		// Has to exist before the request, whose debug message it is there to catch.
		orvelle::test::MessageCapture messages;
		QSize size;
		const QImage image = provider.requestImage(id, &size, requested);
		QCOMPARE(isPlaceholder(image), placeholder);
		if (placeholder) return;
		QCOMPARE(image.size(), expected);
		QCOMPARE(size, expected);
		QCOMPARE(messages.count(QtDebugMsg, "Screen(0) = QRect(0,0 1600x900), QSize("), 1);
	}

	void applicationScreensAreUsedByDefault() {
		ScreenProvider provider;
		QSize size;
		QVERIFY(isPlaceholder(provider.requestImage("0", &size, QSize(0, 0))));
		// The number of screens is the first index past the last one, however many the machine
		// has.
		QVERIFY(isPlaceholder(
		    provider.requestImage(QString::number(QGuiApplication::screens().size()), &size, QSize(200, 100))));
		const QImage grabbed = provider.requestImage("0", &size, QSize(200, 100));
		QVERIFY(!isPlaceholder(grabbed));
		QCOMPARE(size, grabbed.size());
		// The offscreen platform paints its screen; a platform that cannot gives a null picture.
		if (!grabbed.isNull())
			QCOMPARE(grabbed.size(), QGuiApplication::screens().first()->size().scaled(200, 100, Qt::KeepAspectRatio));
	}

	// Qt Quick's loader thread asks; the screen list is read, and its screens grabbed and described,
	// in the application's thread, where a monitor unplugged deletes its screen.
	void screensAreReadInTheApplicationThread() {
		QThread *const applicationThread = QCoreApplication::instance()->thread();
		// Atomic, because the source may be called from either thread. The two pictures below are
		// plain, as the test reads them only after join().
		std::atomic<int> reads = 0;
		std::atomic<int> readElsewhere = 0;
		const auto reading = [&] {
			++reads;
			if (QThread::currentThread() != applicationThread) ++readElsewhere;
		};
		ScreenProvider::ScreenSource source;
		source.count = [&] {
			reading();
			return 1;
		};
		source.grab = [&](int) {
			reading();
			return filled(1600, 900);
		};
		source.describe = [&](int) {
			reading();
			return QStringLiteral("QRect(0,0 1600x900)");
		};
		ScreenProvider provider(source);
		QImage shown;
		QImage pastTheLast;
		std::atomic<bool> answered = false;
		std::thread loader([&] {
			shown = provider.requestImage("0", nullptr, QSize(200, 100));
			pastTheLast = provider.requestImage("1", nullptr, QSize(200, 100));
			answered = true;
		});
		// This wait runs the event loop, which lets the loader's calls be served here. Joining
		// straight away would block the thread the loader is waiting for.
		QTRY_VERIFY_WITH_TIMEOUT(answered, waitLimit(5000));
		loader.join();
		QCOMPARE(shown.size(), QSize(177, 100));
		QVERIFY(isPlaceholder(pastTheLast));
		QCOMPARE(readElsewhere.load(), 0);
		// Without a single read, the zero above would prove nothing.
		QVERIFY(reads > 0);
	}

	// A grab the application's thread is slow to serve on a loaded machine is waited for; a wait
	// that gives up (here the application's thread waits for the loader and serves nothing) gives
	// the placeholder, not a null picture the engine reports as an error.
	void slowGrabsAreWaitedFor_data() {
		QTest::addColumn<int>("grabMs");
		QTest::addColumn<int>("longestWaitMs"); // 0: the provider's own
		QTest::addColumn<bool>("served");       // the test's thread runs events while the loader waits
		QTest::addColumn<bool>("placeholder");
		// This row keeps the serving thread busy for 2500 ms and still expects the picture. In the
		// next the grab takes no time, but nothing serves it within the 50 ms.
		QTest::newRow("slow grab") << 2500 << 0 << true << false;
		QTest::newRow("wait that gives up") << 0 << 50 << false << true;
	}
	void slowGrabsAreWaitedFor() {
		QFETCH(int, grabMs);
		QFETCH(int, longestWaitMs);
		QFETCH(bool, served);
		QFETCH(bool, placeholder);
		// The source refers to this local, and a late grab may run after the loader has its
		// answer. The wait at the end keeps the local alive until then.
		std::atomic<bool> grabbed = false;
		ScreenProvider::ScreenSource source;
		source.count = [] { return 1; };
		source.grab = [&](int) {
			QThread::msleep(grabMs);
			grabbed = true;
			return filled(1600, 900);
		};
		const auto longestWait = longestWaitMs ? std::chrono::milliseconds(longestWaitMs) : ScreenProvider::LongestWait;
		ScreenProvider provider(source, longestWait);
		QImage image;
		std::atomic<bool> answered = false;
		std::thread loader([&] {
			image = provider.requestImage("0", nullptr, QSize(200, 100));
			answered = true;
		});
		if (served) QTRY_VERIFY_WITH_TIMEOUT(answered, waitLimit(grabMs + 5000));
		// In the row that isn't served, this blocks the application's thread, so the loader's
		// request stays queued until its 50 ms are over.
		loader.join();
		QCOMPARE(isPlaceholder(image), placeholder);
		if (!placeholder) QCOMPARE(image.size(), QSize(177, 100));
		// The grab still runs, into nothing.
		QTRY_VERIFY_WITH_TIMEOUT(grabbed, waitLimit(5000));
	}

	// The engine waits for its loader as it goes. Going from the application's thread while the
	// loader waits for that thread does not hold it until the longest wait.
	void engineGoingEndsTheWait() {
		// The engine's end within bound; the loader's longest wait well past it, so that an end
		// that waited for it fails however slow the machine.
		const int bound = waitLimit(10000);
		// A raw pointer, as the source below deletes the engine in the middle of a request. The
		// engine owns the provider added to it and is the component's parent, so both go with it.
		auto *engine = new QQmlEngine;
		std::unique_ptr<QObject> image;
		std::atomic<bool> gone = false;
		QElapsedTimer going;
		ScreenProvider::ScreenSource source;
		// Runs in the application's thread while the loader waits for the answer, the moment at
		// which engine and loader could hold each other up.
		source.count = [&] {
			going.start();
			// The item has to go before the engine that created it.
			image.reset();
			delete engine;
			gone = true;
			return 1;
		};
		source.grab = [](int) { return filled(1600, 900); };
		// With a bound of 10000 ms the loader may wait 60000 ms and the check below 70000 ms. An
		// end held up by the loader is thus still seen, and fails on the measured time.
		auto *provider = new ScreenProvider(source, std::chrono::milliseconds(6 * bound));
		provider->stopWaitingWith(engine);
		engine->addImageProvider(ScreenProvider::ProviderId, provider);
		auto *component = new QQmlComponent(engine, engine);
		// The asynchronous flag is what sends the load to the loader thread. The source size is
		// set because a 0x0 request just gets the placeholder.
		component->setData("import QtQuick\nImage { asynchronous: true; cache: false; sourceSize.width: 20; "
		                   "sourceSize.height: 10; source: \"image://screen/0\" }",
		                   QUrl());
		image.reset(component->create());
		QVERIFY2(image, qPrintable(component->errorString()));
		QTRY_VERIFY_WITH_TIMEOUT(gone, 7 * bound);
		QVERIFY2(going.elapsed() < bound, "the engine waited for its loader's wait");
	}

	void window_data() {
		QTest::addColumn<QString>("id");
		QTest::addColumn<QSize>("requested");
		QTest::addColumn<bool>("placeholder");
		QTest::addColumn<QSize>("expected");
		QTest::newRow("no requested size") << "42" << QSize(0, 0) << true << QSize();
		// Rows marked as placeholder are refused before the source is asked; window() checks that
		// it got no call.
		QTest::newRow("window 0") << "0" << QSize(200, 100) << true << QSize();
		QTest::newRow("negative") << "-7" << QSize(200, 100) << true << QSize();
		QTest::newRow("letters") << "abc" << QSize(200, 100) << true << QSize();
		// 800x200 into 200x100 is limited by the width: 200 * 200 / 800 = 50.
		QTest::newRow("scaled to fit") << "42" << QSize(200, 100) << false << QSize(200, 50);
		// This is 2^33 + 42, which doesn't fit 32 bits. A 32-bit QString conversion would fail and
		// give 0, a refused number.
		QTest::newRow("64-bit number") << "8589934634" << QSize(200, 100) << false << QSize(200, 50);
		// A 0 side must not scale the picture to nothing.
		QTest::newRow("height 0") << "42" << QSize(200, 0) << false << QSize(800, 200);
		QTest::newRow("negative size") << "42" << QSize(-1, -1) << false << QSize(800, 200);
		// An acceptable number without a window: the source is asked once and its null picture is
		// passed on, not replaced by the placeholder.
		QTest::newRow("no such window") << "43" << QSize(200, 100) << false << QSize();
	}

	void window() {
		QFETCH(QString, id);
		QFETCH(QSize, requested);
		QFETCH(bool, placeholder);
		QFETCH(QSize, expected);
		std::atomic<int> calls{0};
		const WindowImageSource source = [&calls](quint64 windowId) {
			++calls;
			return windowId == 42 || windowId == 8589934634ull ? filled(800, 200) : QImage();
		};
		WindowProvider windows(source);
		WindowIconProvider icons(source);
		// Both providers keep the same rules, so each row runs against both. The casts give the
		// list a single element type.
		for (QQuickImageProvider *provider :
		     {static_cast<QQuickImageProvider *>(&windows), static_cast<QQuickImageProvider *>(&icons)}) {
			calls = 0;
			QSize size(-3, -3);
			const QImage image = provider->requestImage(id, &size, requested);
			QCOMPARE(isPlaceholder(image), placeholder);
			QCOMPARE(calls.load(), placeholder ? 0 : 1);
			if (placeholder) continue;
			QCOMPARE(image.size(), expected.isValid() ? expected : QSize(0, 0));
			QCOMPARE(size, image.size());
		}
	}

	void windowWithoutSourceGivesNoPicture() {
		WindowProvider provider;
		QSize size;
		// The number and size are acceptable, so the null picture is due to the lack of a source.
		QVERIFY(provider.requestImage("42", &size, QSize(20, 20)).isNull());
	}

	void external_data() {
		QTest::addColumn<QSize>("picture");
		QTest::addColumn<QSize>("requested");
		QTest::addColumn<QSize>("expected");
		// A very long picture is cut, not scaled: the short side stays and the long one follows
		// the ratio asked for, 100 * 50 / 100 = 50. Unless both sides asked for are positive, the
		// cut is a square, 100x100.
		QTest::newRow("tall, 2:1 asked") << QSize(100, 1000) << QSize(100, 50) << QSize(100, 50);
		QTest::newRow("tall, nothing asked") << QSize(100, 1000) << QSize(0, 0) << QSize(100, 100);
		QTest::newRow("tall, height 0") << QSize(100, 1000) << QSize(200, 0) << QSize(100, 100);
		QTest::newRow("tall, width 0") << QSize(100, 1000) << QSize(0, 200) << QSize(100, 100);
		QTest::newRow("tall, negative") << QSize(100, 1000) << QSize(-1, -1) << QSize(100, 100);
		// A ratio of 1:100 would need a height of 100 * 100 = 10000, more than the 1000 there are,
		// so the picture stays whole.
		QTest::newRow("tall, cut never grows it") << QSize(100, 1000) << QSize(1, 100) << QSize(100, 1000);
		QTest::newRow("wide, 1:2 asked") << QSize(1000, 100) << QSize(50, 100) << QSize(50, 100);
		QTest::newRow("wide, nothing asked") << QSize(1000, 100) << QSize() << QSize(100, 100);
		QTest::newRow("wide, cut never grows it") << QSize(1000, 100) << QSize(1000, 1) << QSize(1000, 100);
		// At 3:2 nothing is cut, and the picture isn't scaled down to the 10x10 asked for either.
		QTest::newRow("normal ratio kept") << QSize(300, 200) << QSize(10, 10) << QSize(300, 200);
	}

	void external() {
		QFETCH(QSize, picture);
		QFETCH(QSize, requested);
		QFETCH(QSize, expected);
		const QString path = mDir.filePath(QString("my picture %1x%2.png").arg(picture.width()).arg(picture.height()));
		QVERIFY(filled(picture.width(), picture.height()).save(path));
		ExternalImageProvider provider;
		QSize size;
		// The space in the file name makes the encoding count: the provider receives %20 and has
		// to decode it to find the file. Slashes are left as they are.
		const QImage image =
		    provider.requestImage(QString::fromUtf8(QUrl::toPercentEncoding(path, "/")), &size, requested);
		QCOMPARE(image.size(), expected);
		QCOMPARE(size, expected);
	}

	void externalTurnsPicturesUpright() {
		const QString path = mDir.filePath("turned.jpg");
		QFile file(path);
		QVERIFY(file.open(QIODevice::WriteOnly));
		file.write(exiftest::encodeJpeg(filled(80, 40)));
		file.close();
		QExifImageHeader header;
		// Orientation 6 calls for a quarter turn, so the stored 80x40 has to come out as 40x80.
		// The plain JPEG is closed first, because saveToJpeg() works on the file by its path.
		header.setValue(QExifImageHeader::Orientation, quint16(6));
		QVERIFY(header.saveToJpeg(path));

		ExternalImageProvider provider;
		QSize size;
		QCOMPARE(provider.requestImage(path, &size, QSize(40, 80)).size(), QSize(40, 80));
		QVERIFY(provider.requestImage(mDir.filePath("missing.png"), &size, QSize(40, 80)).isNull());
		// The call before left 40x80 here, so a failed load has to overwrite the size.
		QCOMPARE(size, QSize(0, 0));
	}
};

ORVELLE_TEST(ImageProvidersTest)
#include "ImageProvidersTest.moc"
