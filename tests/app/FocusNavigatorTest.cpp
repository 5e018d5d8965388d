/*
 * Moves the focus between two items of a real window and checks what FocusNavigator makes of it:
 * which item had it last, and whether the keyboard brought it there. The navigator is given no
 * window or item; it is created first and then follows the focus changes of the application. Each
 * test starts with an active window in which neither item has been given the focus.
 */
#include "TestRegistry.h"

#include "app/accessibility/FocusNavigator.h"

#include "WaitLimit.h"
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

using orvelle::test::waitLimit;

class FocusNavigatorTest : public QObject {
	Q_OBJECT
private:
	QQuickWindow *mWindow = nullptr;
	QQuickItem *mFirst = nullptr;
	QQuickItem *mSecond = nullptr;

	QQuickItem *addItem(int x) {
		// The content item becomes the parent, so deleting the window in cleanup() deletes the
		// items too.
		auto *item = new QQuickItem(mWindow->contentItem());
		item->setPosition(QPointF(x, 0));
		item->setSize(QSizeF(40, 40));
		// Without this the Tab key would pass the item by.
		item->setActiveFocusOnTab(true);
		item->setAcceptedMouseButtons(Qt::LeftButton);
		return item;
	}

private slots:
	void init() {
		mWindow = new QQuickWindow;
		mWindow->resize(200, 100);
		mFirst = addItem(0);
		mSecond = addItem(100);
		mWindow->show();
		mWindow->requestActivate();
		// An item has active focus only while its window is active, so the tests cannot start
		// before this.
		QVERIFY(QTest::qWaitForWindowActive(mWindow, waitLimit(5000)));
	}
	void cleanup() {
		delete mWindow;
	}

	// With two items in the tab chain, which wraps around, both keys lead from the first to the
	// second.
	void tabFocusIsKeyboardFocus_data() {
		QTest::addColumn<int>("key");
		QTest::newRow("tab") << int(Qt::Key_Tab);
		QTest::newRow("backtab") << int(Qt::Key_Backtab);
	}
	void tabFocusIsKeyboardFocus() {
		QFETCH(int, key);
		FocusNavigator navigator;
		// Done before the spies exist, so its signals are not counted, and with the mouse as
		// reason, so the keyboard flag has to change.
		mFirst->forceActiveFocus(Qt::MouseFocusReason);
		QSignalSpy focusSpy(&navigator, &FocusNavigator::focusChanged);
		QSignalSpy itemSpy(&navigator, &FocusNavigator::lastFocusItemChanged);
		QTest::keyClick(mWindow, Qt::Key(key));
		QVERIFY(mSecond->hasActiveFocus());
		QVERIFY(navigator.doesLastFocusWasKeyboard());
		QCOMPARE(navigator.getLastFocusItem(), mSecond);
		QCOMPARE(focusSpy.count(), 1);
		QCOMPARE(focusSpy.at(0).at(0).value<QQuickItem *>(), mSecond);
		QCOMPARE(focusSpy.at(0).at(1).toBool(), true);
		QCOMPARE(itemSpy.count(), 1);
	}

	void otherFocusIsNotKeyboardFocus() {
		FocusNavigator navigator;
		// The reason alone decides: no key is pressed, yet this counts as keyboard focus.
		mFirst->forceActiveFocus(Qt::TabFocusReason);
		QVERIFY(navigator.doesLastFocusWasKeyboard());
		QSignalSpy focusSpy(&navigator, &FocusNavigator::focusChanged);
		mSecond->forceActiveFocus(Qt::MouseFocusReason);
		QVERIFY(!navigator.doesLastFocusWasKeyboard());
		QCOMPARE(focusSpy.count(), 1);
		QCOMPARE(focusSpy.at(0).at(1).toBool(), false);
	}

	void focusOutsideQtQuickClearsSilently() {
		FocusNavigator navigator;
		mFirst->forceActiveFocus(Qt::TabFocusReason);
		QCOMPARE(navigator.getLastFocusItem(), mFirst);
		QSignalSpy focusSpy(&navigator, &FocusNavigator::focusChanged);
		QSignalSpy itemSpy(&navigator, &FocusNavigator::lastFocusItemChanged);
		QWindow plain;
		plain.resize(50, 50);
		plain.show();
		plain.requestActivate();
		// Activation comes from the window system some time later, so the change has to be waited
		// for.
		QTRY_VERIFY_WITH_TIMEOUT(!navigator.getLastFocusItem(), waitLimit(5000));
		// Clearing the last item is a change, yet neither signal is sent for it.
		QCOMPARE(focusSpy.count(), 0);
		QCOMPARE(itemSpy.count(), 0);
	}
};

ORVELLE_TEST(FocusNavigatorTest)
#include "FocusNavigatorTest.moc"
