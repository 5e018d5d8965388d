#include "TestRegistry.h"

#include "app/App.h"
#include "tool/providers/EmojiProvider.h"
#include "tool/providers/ImageProvider.h"

#include "WaitLimit.h"
#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>

using orvelle::test::waitLimit;

// A page of tinted icons drawn by the scene graph: the provider's pictures reach the screen.
// Run under a display server (xvfb-run, QT_QPA_PLATFORM=xcb) it renders through OpenGL; with
// ORVELLE_SHOT_DIR set it also writes the page to <dir>/icons.png for a look.
class IconPageTest : public QObject {
	Q_OBJECT
private slots:
	void tintedIconsRender() {
		QQuickView view;
		view.engine()->addImportPath("qrc:/qt/qml");
		view.engine()->addImageProvider(ImageProvider::ProviderId, new ImageProvider());
		view.engine()->addImageProvider(EmojiProvider::ProviderId, new EmojiProvider());
		view.setColor(Qt::white);
		view.setResizeMode(QQuickView::SizeViewToRootObject);
		view.setSource(QUrl("qrc:/tests/IconPage.qml"));
		QVERIFY2(view.status() == QQuickView::Ready, qPrintable(QDebug::toString(view.errors())));
		view.show();
		QVERIFY(QTest::qWaitForWindowExposed(&view, waitLimit(5000)));
		QObject *page = view.rootObject();
		QTRY_VERIFY_WITH_TIMEOUT(page->property("ready").toBool(), waitLimit(5000));

		QImage shot;
		// The first frames may come before the textures; wait for the tint to show.
		const QPoint probe = page->property("probe").toPoint();
		const QColor tint(page->property("probeColor").toString());
		QTRY_VERIFY_WITH_TIMEOUT((shot = view.grabWindow(), shot.pixelColor(probe) == tint), waitLimit(10000));
		const QByteArray dir = qgetenv("ORVELLE_SHOT_DIR");
		if (!dir.isEmpty()) {
			QDir().mkpath(QString::fromLocal8Bit(dir));
			QVERIFY(shot.save(QString::fromLocal8Bit(dir) + "/icons.png"));
		}
		// The warning circle stands in for a missing icon, in its own colours.
		// (Scaled up from its natural size: the ring's edges blend a little.)
		const QColor ring = shot.pixelColor(page->property("fallbackProbe").toPoint());
		const QColor expected("#DD5F5F");
		QVERIFY2(qAbs(ring.red() - expected.red()) + qAbs(ring.green() - expected.green()) +
		                 qAbs(ring.blue() - expected.blue()) <=
		             24,
		         qPrintable(ring.name()));

		// Qt's software scene graph (offscreen) deletes the textures of released pictures on its
		// next frame only, never with the window: drop the page, purge the picture cache and draw
		// once more, so the leak check at exit holds every picture to account.
		view.setSource(QUrl());
		view.releaseResources();
		view.grabWindow();
	}
};

ORVELLE_TEST(IconPageTest)
#include "IconPageTest.moc"
