// Where an alert card takes the pointer, asked of the X server that routes it: runs under a
// virtual X server of its own (ctest "app_notification_input_xvfb"), drawn through xcb.
#include "NotifierTestSupport.h"
#include "TestRegistry.h"

#include "WaitLimit.h"
#include <QPointer>
#include <QRasterWindow>
#include <QScreen>
#include <QtTest>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

using namespace orvelle::test;

class NotificationInputTest : public QObject {
	Q_OBJECT
private:
	std::unique_ptr<QQmlEngine> mEngine;
	Notifier *mNotifier = nullptr;
	xcb_connection_t *mConnection = nullptr;
	xcb_screen_t *mScreen = nullptr;

	// The top-level window a click at that point of the screen reaches: the pointer is moved
	// there and the server says which window it is over.
	xcb_window_t windowAt(const QPoint &point) {
		xcb_warp_pointer(mConnection, XCB_NONE, mScreen->root, 0, 0, 0, 0, int16_t(point.x()), int16_t(point.y()));
		const auto reply = std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)>(
		    xcb_query_pointer_reply(mConnection, xcb_query_pointer(mConnection, mScreen->root), nullptr), &std::free);
		return reply ? reply->child : XCB_NONE;
	}

private slots:
	void initTestCase() {
		if (QGuiApplication::platformName() != "xcb") return;
		mConnection = xcb_connect(nullptr, nullptr);
		QVERIFY(!xcb_connection_has_error(mConnection));
		mScreen = xcb_setup_roots_iterator(xcb_get_setup(mConnection)).data;
	}
	void init() {
		if (!mConnection) QSKIP("needs its own X server: ctest -R app_notification_input_xvfb");
		mEngine = makeModuleEngine();
		mNotifier = new Notifier(mEngine.get());
	}
	void cleanup() {
		if (mNotifier) closeAllNotifications(mNotifier);
		mEngine.reset();
		mNotifier = nullptr;
	}
	void cleanupTestCase() {
		if (mConnection) xcb_disconnect(mConnection);
	}

	// Guards the transparent margin around the card at the screen's corner, which took the clicks
	// meant for what lies under it.
	void onlyTheCardTakesThePointer_data() {
		QTest::addColumn<int>("type");
		QTest::newRow("message") << int(AbstractNotificationBackend::ReceivedMessage);
		QTest::newRow("call") << int(AbstractNotificationBackend::ReceivedCall);
	}
	void onlyTheCardTakesThePointer() {
		QFETCH(int, type);
		// What lies under the corner: another program's window, here one of the test's own.
		QScreen *screen = QGuiApplication::primaryScreen();
		QRasterWindow under;
		under.setGeometry(screen->geometry());
		under.show();
		QVERIFY(QTest::qWaitForWindowExposed(&under, waitLimit(5000)));

		QVERIFY(mNotifier->createNotification(Notifier::NotificationType(type),
		                                      {{"displayName", "Ada"}, {"message", "Lunch?"}}));
		const QList<QQuickWindow *> windows = notificationWindows();
		QCOMPARE(windows.size(), 1);
		QPointer<QQuickWindow> card = windows.first();
		QVERIFY(QTest::qWaitForWindowExposed(card, waitLimit(5000)));
		const qreal margin = card->property("cardMargin").toReal();
		QVERIFY(margin >= 10);
		const QRect frame = card->geometry();
		const QSize size(qRound(card->property("overriddenWidth").toReal()),
		                 qRound(card->property("overriddenHeight").toReal()));
		QVERIFY(frame.width() >= size.width() + margin - 1 && frame.height() >= size.height() + margin - 1);

		// The card itself, then the margin at its right and below it, and the corner between.
		QTRY_COMPARE_WITH_TIMEOUT(windowAt(frame.topLeft() + QPoint(size.width() / 2, size.height() / 2)),
		                          card->winId(), waitLimit(5000));
		const int half = qRound(margin / 2);
		QTRY_COMPARE_WITH_TIMEOUT(windowAt(frame.topLeft() + QPoint(size.width() + half, size.height() / 2)),
		                          under.winId(), waitLimit(5000));
		QCOMPARE(windowAt(frame.topLeft() + QPoint(size.width() / 2, size.height() + half)), under.winId());
		QCOMPARE(windowAt(frame.topLeft() + QPoint(size.width() + half, size.height() + half)), under.winId());
	}
};

ORVELLE_TEST(NotificationInputTest)
#include "NotificationInputTest.moc"
