/*
 * Checks two small items by what can be observed from outside: emitted signals, paint calls and
 * painted pixels. The repaint case shows the item in a real window and counts paint calls through
 * a subclass, while the outline and pen cases call paint directly on a transparent image and look
 * at which rows turned red. The pen case also changes the screen ratio on the App instance, and
 * has to put it back. The dialog case needs no window, as it only compares setter calls with
 * signal counts.
 */
#include "TestRegistry.h"

#include "app/App.h"
#include "app/item/DashRectangle.h"
#include "app/item/RequestDialog.h"

#include "WaitLimit.h"
#include <QPainter>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

using orvelle::test::waitLimit;

namespace {
class CountingDashRectangle : public DashRectangle {
public:
	using DashRectangle::DashRectangle;
	void paint(QPainter *painter) override {
		++paints;
		DashRectangle::paint(painter);
	}
	int paints = 0;
};

// Rows of image that hold a pixel of colour, between columns from and to.
QList<int> paintedRows(const QImage &image, int from, int to, const QColor &colour) {
	QList<int> rows;
	for (int y = 0; y < image.height(); ++y)
		for (int x = from; x < to; ++x)
			if (image.pixelColor(x, y).red() > 128 && colour == Qt::red) {
				rows.append(y);
				// One hit is enough. Leaving the inner loop lists a row once, so callers can count
				// rows to measure the thickness of an edge.
				break;
			}
	return rows;
}
} // namespace

class SmallItemsTest : public QObject {
	Q_OBJECT
private slots:
	void dashRectangleRepaintsOnlyOnChange() {
		QQuickWindow window;
		window.resize(120, 80);
		auto *dash = new CountingDashRectangle(window.contentItem());
		dash->setSize(QSizeF(100, 60));
		dash->setColor(Qt::red);
		dash->setRadius(4);
		window.show();
		QVERIFY(QTest::qWaitForWindowExposed(&window, waitLimit(5000)));
		// grabWindow renders a frame before it returns, so a paint still due from the setup
		// happens here and does not disturb the counts below.
		window.grabWindow();
		const int painted = dash->paints;
		QVERIFY(painted > 0);

		// The spies start after the setup, so the first setColor and setRadius calls are not in
		// their counts.
		QSignalSpy radiusSpy(dash, &DashRectangle::radiusChanged);
		QSignalSpy colorSpy(dash, &DashRectangle::colorChanged);
		dash->setRadius(4);
		dash->setColor(Qt::red);
		window.grabWindow();
		QCOMPARE(radiusSpy.count(), 0);
		QCOMPARE(colorSpy.count(), 0);
		QCOMPARE(dash->paints, painted);

		dash->setRadius(8);
		window.grabWindow();
		QCOMPARE(radiusSpy.count(), 1);
		QCOMPARE(dash->paints, painted + 1);
		dash->setColor(Qt::blue);
		window.grabWindow();
		QCOMPARE(colorSpy.count(), 1);
		QCOMPARE(dash->paints, painted + 2);
	}

	// Guards against drawing the outline at the item's position inside its own coordinates,
	// which pushed it off the item as soon as the item was not at its parent's origin.
	void dashRectangleOutlinesItsOwnArea() {
		DashRectangle dash;
		dash.setPosition(QPointF(30, 20));
		dash.setSize(QSizeF(100, 60));
		dash.setColor(Qt::red);
		QImage image(100, 60, QImage::Format_ARGB32_Premultiplied);
		image.fill(Qt::transparent);
		QPainter painter(&image);
		dash.paint(&painter);
		painter.end();
		// Columns 40 to 59 are in the middle of the 100-pixel width, away from the sides and the
		// rounded corners, so only the top and bottom edges can show up.
		const QList<int> rows = paintedRows(image, 40, 60, Qt::red);
		QVERIFY2(!rows.isEmpty() && rows.first() < 3, "the top edge is at the top of the item");
		// A failed check returns from the test, so last() is not reached with an empty list.
		QVERIFY2(rows.last() > 56, "the bottom edge is at the bottom of the item");
		for (int row : rows)
			QVERIFY2(row < 3 || row > 56, "nothing is drawn inside the outline");
	}

	void dashRectanglePenFollowsScreenRatio() {
		App *app = App::getInstance();
		const float ratio = app->getScreenRatio();
		DashRectangle dash;
		dash.setSize(QSizeF(100, 60));
		dash.setColor(Qt::red);
		auto topRows = [&dash] {
			QImage image(100, 60, QImage::Format_ARGB32_Premultiplied);
			image.fill(Qt::transparent);
			QPainter painter(&image);
			dash.paint(&painter);
			painter.end();
			int count = 0;
			for (int row : paintedRows(image, 40, 60, Qt::red))
				if (row < 20) ++count;
			return count;
		};
		app->setScreenRatio(1);
		const int thin = topRows();
		app->setScreenRatio(2);
		const int thick = topRows();
		// Restored before the comparisons, because a failing QCOMPARE returns at once and would
		// leave the ratio at 2 for whatever uses App next.
		app->setScreenRatio(ratio);
		QCOMPARE(thin, 2);  // half of a 4-pixel pen lies outside the item
		QCOMPARE(thick, 4); // and half of an 8-pixel one
	}

	void requestDialogSignalsOnlyChanges() {
		RequestDialog dialog("Apply the configuration?", "from provisioning");
		QSignalSpy messageSpy(&dialog, &RequestDialog::messageChanged);
		QSignalSpy detailsSpy(&dialog, &RequestDialog::detailsChanged);
		dialog.setMessage("Apply the configuration?");
		dialog.setDetails("from provisioning");
		QCOMPARE(messageSpy.count(), 0);
		QCOMPARE(detailsSpy.count(), 0);
		dialog.setMessage("Replace the configuration?");
		dialog.setDetails("");
		QCOMPARE(messageSpy.count(), 1);
		QCOMPARE(detailsSpy.count(), 1);
		QCOMPARE(dialog.getMessage(), QString("Replace the configuration?"));
		QCOMPARE(dialog.getDetails(), QString());
	}
};

ORVELLE_TEST(SmallItemsTest)
#include "SmallItemsTest.moc"
