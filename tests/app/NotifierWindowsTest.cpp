/*
 * Drives a Notifier against the screens of the running platform and checks where its windows land,
 * how long they stay, how they go and how many may be open. For each case init builds a fresh
 * engine and notifier, and cleanup closes the windows before the engine goes. The cases ask for
 * notifications through notify(), then look at the windows from outside through
 * notificationWindows(), which also lists windows made by a second, local notifier. One accepted
 * notification opens a window on every screen, so expected counts are worked out from
 * screenCount() and hold on any number of screens.
 */
#include "NotifierTestSupport.h"
#include "TestRegistry.h"

#include "WaitLimit.h"
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace orvelle::test;

class NotifierWindowsTest : public QObject {
	Q_OBJECT
private:
	// Owns the engine of the current case; a fresh one per case keeps QML state from passing
	// between cases.
	std::unique_ptr<QQmlEngine> mEngine;
	// Set anew by init and used through this plain pointer; valid until cleanup resets the engine.
	Notifier *mNotifier = nullptr;

	static int screenCount() {
		return int(QGuiApplication::screens().size());
	}
	// Returns whether the notifier accepted the request, which is not the same as a window having
	// opened: see windowsThatCannotBeMadeAreSkipped. The display name is read back from the window
	// in oneWindowPerScreenAtItsBottomRight.
	bool notify(Notifier::NotificationType type = AbstractNotificationBackend::ReceivedCall) {
		return mNotifier->createNotification(type, {{"displayName", "Ada"}, {"message", "Hello"}});
	}
	// The open window of each screen that sits lowest (or highest) there.
	static QQuickWindow *onScreen(QScreen *screen, bool lowest) {
		// Stays null when the screen has no notification window, so callers that dereference the
		// result need one to be open there. Since y grows downwards, the lowest window is the one
		// with the largest y.
		QQuickWindow *found = nullptr;
		for (QQuickWindow *window : notificationWindows()) {
			if (window->screen() != screen) continue;
			if (!found || (lowest ? window->y() > found->y() : window->y() < found->y())) found = window;
		}
		return found;
	}
	// QRect::bottom() is the last row inside the rectangle, so one is added to get the edge. An
	// available area starting at 0 and 1040 high has bottom() 1039, and this returns 1040, which a
	// window's y plus height can be compared with directly.
	static int bottomOf(QScreen *screen) {
		return screen->availableGeometry().bottom() + 1;
	}

private slots:
	void init() {
		mEngine = makeModuleEngine();
		mNotifier = new Notifier(mEngine.get());
	}
	void cleanup() {
		// The windows are closed while the notifier and its engine still exist.
		closeAllNotifications(mNotifier);
		mEngine.reset();
	}

	void oneWindowPerScreenAtItsBottomRight() {
		QVERIFY(notify());
		QCOMPARE(mNotifier->getInstanceCount(), screenCount());
		const QList<QQuickWindow *> windows = notificationWindows();
		QCOMPARE(windows.size(), screenCount());
		for (QScreen *screen : QGuiApplication::screens()) {
			QQuickWindow *window = onScreen(screen, true);
			QVERIFY2(window, qPrintable(screen->name()));
			const QRect available = screen->availableGeometry();
			// right() is the last column inside the area, hence the added one, as in bottomOf.
			QCOMPARE(window->x() + window->width(), available.right() + 1);
			QCOMPARE(window->y() + window->height(), bottomOf(screen));
			QVERIFY(window->isVisible());
			QVERIFY(window->flags().testFlag(Qt::FramelessWindowHint));
			QVERIFY(window->flags().testFlag(Qt::WindowStaysOnTopHint));
			// Together with the two flags above: a notification has no frame, stays over other
			// windows and does not take the keyboard from the one in use.
			QVERIFY(window->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
			QCOMPARE(window->property("notificationData").toMap().value("displayName").toString(), QString("Ada"));
		}
	}

	void displayTimeDependsOnTheType_data() {
		QTest::addColumn<int>("type");
		QTest::addColumn<int>("milliseconds");
		QTest::newRow("call") << int(AbstractNotificationBackend::ReceivedCall) << 30000;
		QTest::newRow("message") << int(AbstractNotificationBackend::ReceivedMessage) << 10000;
	}
	void displayTimeDependsOnTheType() {
		QFETCH(int, type);
		QFETCH(int, milliseconds);
		QVERIFY(notify(Notifier::NotificationType(type)));
		for (QQuickWindow *window : notificationWindows()) {
			// The window carries its closing timer in a dynamic property; a missing property gives
			// a null pointer, which the next check catches before the interval is read.
			auto *timer = window->property("__timer").value<QTimer *>();
			QVERIFY(timer && timer->isActive());
			QCOMPARE(timer->interval(), milliseconds);
		}
	}

	void windowsStackUpwards() {
		QScreen *screen = QGuiApplication::primaryScreen();
		QVERIFY(notify());
		// Measured while a single notification is open, then used as the step between stacked
		// windows.
		const int height = onScreen(screen, true)->height();
		QVERIFY(height > 0);
		QVERIFY(notify());
		QCOMPARE(onScreen(screen, true)->y(), bottomOf(screen) - height);
		// The windows touch, with no gap between them. With a bottom edge of 1040 and windows 100
		// high, the first stands at 940 and the second at 840.
		QCOMPARE(onScreen(screen, false)->y(), bottomOf(screen) - 2 * height);
	}

	// Guards against the room of closed windows staying taken while any window is open: a
	// steady flow then climbed above the top of the screen.
	void roomOfClosedWindowsIsTakenAgain() {
		QScreen *screen = QGuiApplication::primaryScreen();
		QVERIFY(notify());
		QVERIFY(notify());
		const int height = onScreen(screen, true)->height();
		// Held by QPointer, so that the final comparison would meet null instead of a dangling
		// address if this window were deleted along with the lower one.
		QPointer<QQuickWindow> upper = onScreen(screen, false);
		const int upperY = upper->y();

		// The lower one of each screen goes; the next lands in its place, under the upper one.
		QList<QQuickWindow *> lower;
		for (QScreen *each : QGuiApplication::screens())
			lower.append(onScreen(each, true));
		for (QQuickWindow *window : lower)
			mNotifier->deleteNotification(QVariant::fromValue(window));
		QVERIFY(notify());
		// An open window is not moved to fill a gap. With a bottom edge of 1040 and a height of
		// 100, the upper one stays at 840 while the new one takes the freed place at 940.
		QCOMPARE(upper->y(), upperY);
		QCOMPARE(onScreen(screen, true)->y(), bottomOf(screen) - height);
		QCOMPARE(onScreen(screen, false), upper.get());

		// A long flow, each notification leaving after the next has come: all stay on the screen.
		// (From one open notification, so that three screens stay within the window limit.)
		closeAllNotifications(mNotifier);
		QVERIFY(notify());
		// A queue of batches, oldest first, one window per screen in each. A turn starts with one
		// batch, grows to two and drops the older, so at most two notifications are open at a
		// time.
		QList<QList<QQuickWindow *>> batches{notificationWindows()};
		const int top = screen->availableGeometry().top();
		// Twenty turns are enough to show a climb: if freed places were not reused, windows 100
		// high would need 21 places, or 2100 pixels, by the last turn.
		for (int i = 0; i < 20; ++i) {
			// Taken before the new notification, as the new windows are told apart by their
			// absence from this list.
			const QList<QQuickWindow *> before = notificationWindows();
			QVERIFY(notify());
			QList<QQuickWindow *> added;
			for (QQuickWindow *window : notificationWindows()) {
				if (!before.contains(window)) added.append(window);
				QVERIFY2(window->y() >= top, qPrintable(QString("notification %1 at %2").arg(i).arg(window->y())));
			}
			batches.append(added);
			for (QQuickWindow *window : batches.takeFirst())
				mNotifier->deleteNotification(QVariant::fromValue(window));
		}
	}

	void limitCountsOneWindowPerScreen() {
		int accepted = 0;
		// The bound of 10 ends the loop even if the notifier never refuses.
		while (accepted < 10 && notify())
			++accepted;
		// The limit is checked before a notification and not per window, so the last accepted one
		// may pass it. This is the division rounded up: a limit of 5 on 2 screens would give (5 +
		// 1) / 2 = 3 notifications and 6 windows.
		QCOMPARE(accepted, (Notifier::MaxInstanceCount + screenCount() - 1) / screenCount());
		QVERIFY(mNotifier->getInstanceCount() >= Notifier::MaxInstanceCount);

		// Started after the loop, whose last call may already have logged a refusal, so that
		// exactly one warning is expected below.
		MessageCapture capture;
		const int windows = int(notificationWindows().size());
		QVERIFY(!notify());
		QCOMPARE(capture.count(QtWarningMsg, "Unable to create another notification."), 1);
		QCOMPARE(int(notificationWindows().size()), windows);

		// One below the limit: one more notification is accepted, with a window on every screen.
		QList<QQuickWindow *> open = notificationWindows();
		// Taking windows off a copied list hands each one over once. The loop relies on the count
		// falling within the call, not when the window object is finally destroyed.
		while (mNotifier->getInstanceCount() > Notifier::MaxInstanceCount - 1)
			mNotifier->deleteNotification(QVariant::fromValue(open.takeLast()));
		QVERIFY(notify());
		QCOMPARE(mNotifier->getInstanceCount(), Notifier::MaxInstanceCount - 1 + screenCount());
		QVERIFY(!notify());
	}

	void aWindowIsDeletedOnce_data() {
		QTest::addColumn<QStringList>("ways");
		QTest::newRow("request twice") << QStringList{"request", "request"};
		QTest::newRow("close after the request") << QStringList{"request", "close"};
		QTest::newRow("request after closing") << QStringList{"close", "request"};
	}
	void aWindowIsDeletedOnce() {
		QFETCH(QStringList, ways);
		QVERIFY(notify());
		const int count = mNotifier->getInstanceCount();
		// Must still be set for the second way: the object outlives the first one, as its deletion
		// is deferred.
		QPointer<QQuickWindow> window = notificationWindows().first();
		for (const QString &way : ways) {
			if (way == "close")
				window->close();
			else
				QVERIFY(QMetaObject::invokeMethod(window, "deleteNotificationSlot"));
		}
		QCOMPARE(mNotifier->getInstanceCount(), count - 1);
		// No event loop runs in this case, so the deferred deletion is delivered by hand; after it
		// the QPointer reads null.
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		QVERIFY(!window);
	}

	void windowsGoByTimerBySignalOrByClosing_data() {
		QTest::addColumn<QString>("way");
		QTest::newRow("timer") << "timer";
		QTest::newRow("window's signal") << "signal";
		QTest::newRow("closed") << "close";
	}
	void windowsGoByTimerBySignalOrByClosing() {
		QFETCH(QString, way);
		QVERIFY(notify());
		const int count = mNotifier->getInstanceCount();
		QPointer<QQuickWindow> window = notificationWindows().first();
		if (way == "timer") {
			auto *timer = window->property("__timer").value<QTimer *>();
			// Restarts the running timer with 1 ms in place of its 10 or 30 seconds, so the real
			// timeout path is taken without the wait.
			timer->start(1);
		} else if (way == "signal") {
			// Emits the QML signal by name. Its parameter is a QML var, so the argument has to be
			// passed as a QVariant.
			QVERIFY(QMetaObject::invokeMethod(window, "deleteNotification",
			                                  Q_ARG(QVariant, QVariant::fromValue<QObject *>(window))));
		} else {
			window->close();
		}
		QTRY_COMPARE_WITH_TIMEOUT(mNotifier->getInstanceCount(), count - 1, waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(!window, waitLimit(5000));
	}

	void fullScreenWindowMakesToolWindows() {
		// Stays open until the end of the case, so it is there when the notifier picks the flags.
		QWindow fullScreen;
		fullScreen.showFullScreen();
		QVERIFY(notify());
		for (QQuickWindow *window : notificationWindows()) {
			QVERIFY(window->flags().testFlag(Qt::Tool));
			QVERIFY(!window->flags().testFlag(Qt::WindowStaysOnTopHint));
			QVERIFY(window->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
		}
	}

	// Guards against a notification window that cannot be made ending the program (and its
	// calls) or leaving the window count raised.
	void windowsThatCannotBeMadeAreSkipped() {
		QTemporaryDir dir;
		auto write = [&dir](const QString &name, const QByteArray &source) {
			QFile file(dir.filePath(name));
			// True only if the whole text was written. The file is closed as the lambda returns,
			// so its content is on disk before a notifier reads it.
			return file.open(QIODevice::WriteOnly) && file.write(source) == source.size();
		};
		// Two different failures: this window cannot be created because its required property is
		// not given, while the next file creates an object that is no window.
		QVERIFY(write("NotificationReceivedCall.qml", "import QtQuick\nWindow { required property int mustBeSet }\n"));
		QVERIFY(write("NotificationReceivedMessage.qml", "import QtQuick\nItem {}\n"));
		Notifier broken(mEngine.get(), QUrl::fromLocalFile(dir.path() + "/").toString());

		MessageCapture capture;
		// Accepted although no window comes of it; the failure shows as one critical message per
		// screen and a count that is back at 0.
		QVERIFY(broken.createNotification(AbstractNotificationBackend::ReceivedCall, {}));
		QCOMPARE(broken.getInstanceCount(), 0);
		QCOMPARE(capture.count(QtCriticalMsg, "could not be created"), screenCount());

		QVERIFY(broken.createNotification(AbstractNotificationBackend::ReceivedMessage, {}));
		QCOMPARE(broken.getInstanceCount(), 0);
		QCOMPARE(capture.count(QtCriticalMsg, "does not make a window"), screenCount());
		QVERIFY(notificationWindows().isEmpty());
	}

	// The window files are compiled on their first notification, not when the notifier is made at
	// start: a file that is not there yet at construction still shows, and one that does not
	// compile costs its windows only, each time, while the other type still shows.
	void windowFilesCompileOnFirstUse() {
		QTemporaryDir dir;
		auto write = [&dir](const QString &name, const QByteArray &source) {
			QFile file(dir.filePath(name));
			return file.open(QIODevice::WriteOnly) && file.write(source) == source.size();
		};
		MessageCapture capture;
		// The capture stands before this line so that a warning logged during construction would
		// be counted.
		Notifier lazy(mEngine.get(), QUrl::fromLocalFile(dir.path() + "/").toString());
		QCOMPARE(capture.count(QtWarningMsg, "Errors found"), 0);

		// A minimal window, without the timer property or the slot that other cases use on the
		// real ones.
		QVERIFY(write("NotificationReceivedCall.qml",
		              "import QtQuick\nWindow { width: 120; height: 40; property var notificationData\n"
		              "signal deleteNotification(var notification) }\n"));
		QVERIFY(write("NotificationReceivedMessage.qml", "import QtQuick\nWindow { width: \n"));
		QVERIFY(lazy.createNotification(AbstractNotificationBackend::ReceivedCall, {{"displayName", "Ada"}}));
		QCOMPARE(lazy.getInstanceCount(), screenCount());
		QCOMPARE(int(notificationWindows().size()), screenCount());
		for (QQuickWindow *window : notificationWindows()) {
			QVERIFY(window->isVisible());
			QCOMPARE(window->property("notificationData").toMap().value("displayName").toString(), QString("Ada"));
		}

		for (int attempt = 1; attempt <= 2; ++attempt) {
			QVERIFY(lazy.createNotification(AbstractNotificationBackend::ReceivedMessage, {}));
			// The warning comes once per notification, whatever the number of screens, so the
			// running total equals the attempt. The call windows opened above keep the count at
			// one per screen.
			QCOMPARE(capture.count(QtWarningMsg, "Errors found in `Notification` component 0:"), attempt);
			QCOMPARE(lazy.getInstanceCount(), screenCount());
		}
		// The second call window comes from the same compiled file, above the first.
		QVERIFY(lazy.createNotification(AbstractNotificationBackend::ReceivedCall, {{"displayName", "Bob"}}));
		QCOMPARE(int(notificationWindows().size()), 2 * screenCount());
		// cleanup closes the windows of mNotifier, so those of this local notifier are closed here
		// while it still exists.
		closeAllNotifications(&lazy);
	}
};

ORVELLE_TEST(NotifierWindowsTest)
#include "NotifierWindowsTest.moc"
