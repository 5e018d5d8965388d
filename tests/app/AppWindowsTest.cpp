// The application object's windows and desktop events without a running core: the main window
// it stores, automatic presence, the mouse press that clears missed calls, open-URL events,
// the mark-as-read action, and what the core-side requests do with no core to reach.
#include "../tool/CoreThreadHelpers.h"
#include "TestRegistry.h"

#include "app/App.h"
#include "core/account/AccountList.h"
#include "core/setting/SettingsCore.h"
#include "tool/thread/ThreadHandoff.h"

#include "WaitLimit.h"
#include <QAction>
#include <QFileOpenEvent>
#include <QQuickWindow>
#include <QtTest>
#include <memory>

using orvelle::test::waitLimit;

using Presence = KestrovaEnums::Presence;

namespace {
App *app() {
	return App::getInstance();
}

// An account list holding one account, the default, with that presence.
QSharedPointer<AccountList> accountsWith(Presence presence, int missedCalls = 0) {
	// The one account is also the list's default, so a spy on getDefaultAccountCore() sees what is
	// asked of it. Its presence is set before the answering connection exists, and its missed
	// calls before the list receives it.
	auto list = orvelle::test::makeUiSide<AccountList>();
	const auto account = orvelle::test::makeUiSide<AccountCore>();
	account->onPresenceChanged(presence, false);
	// No model behind it: the requests are answered at once, as the model would report them.
	QObject::connect(account.get(), &AccountCore::lSetPresence, account.get(),
	                 [raw = account.get()](Presence asked, bool userInitiated, bool) {
		                 // The lambda keeps a plain pointer: a shared one, stored in the account's
		                 // own connection, would keep the account alive for good. With the account
		                 // as context object, the connection ends when the account does.
		                 raw->onPresenceChanged(asked, userInitiated);
	                 });
	account->setUnreadCallNotifications(missedCalls);
	list->setAccounts({account}, account);
	return list;
}

// The presences asked for, as numbers.
QList<int> presenceRequests(QSignalSpy &spy) {
	// Only the first argument is kept; the user-initiated flag and the one after it do not matter
	// here. Plain numbers let a data column hold the expected list.
	QList<int> requests;
	for (const auto &arguments : spy)
		requests << int(arguments.at(0).value<Presence>());
	return requests;
}

std::unique_ptr<QQuickWindow> shownWindow() {
	// show() only asks the platform for the window, so a test that needs it exposed or active has
	// to wait for that itself. The size leaves room for the click at (10, 10).
	auto window = std::make_unique<QQuickWindow>();
	window->resize(200, 120);
	window->show();
	return window;
}
} // namespace

class AppWindowsTest : public QObject {
	Q_OBJECT
private slots:
	void cleanup() {
		// Each test works on the same App instance and hands it objects that live no longer than
		// the test, so they are taken out here, after a failed test too. mainWindowIsStoredOnce
		// also counts on starting with no window.
		app()->setMainWindow(nullptr);
		app()->setAccountList(nullptr);
		app()->setSettings(nullptr);
	}

	void mainWindowIsStoredOnce() {
		QSignalSpy changed(app(), &App::mainWindowChanged);
		// Null over null is no change and gives no signal. Of the two calls with the window below,
		// only the first one signals, hence a count of 1.
		app()->setMainWindow(nullptr);
		QCOMPARE(changed.count(), 0);
		QQuickWindow window;
		app()->setMainWindow(&window);
		app()->setMainWindow(&window);
		QCOMPARE(changed.count(), 1);
		QCOMPARE(app()->getMainWindow(), &window);
	}

	void presenceFollowsTheWindowsActivity_data() {
		QTest::addColumn<bool>("active");
		QTest::addColumn<int>("presence");
		QTest::addColumn<QList<int>>("requests");
		// Only two pairs lead to a request: Online without focus asks for Away, and Away with
		// focus asks for Online. Busy is left as it is either way, and Online with focus is
		// already right.
		QTest::newRow("inactive, online") << false << int(Presence::Online) << QList<int>{int(Presence::Away)};
		QTest::newRow("active, away") << true << int(Presence::Away) << QList<int>{int(Presence::Online)};
		QTest::newRow("inactive, busy") << false << int(Presence::Busy) << QList<int>{};
		QTest::newRow("active, busy") << true << int(Presence::Busy) << QList<int>{};
		QTest::newRow("active, online") << true << int(Presence::Online) << QList<int>{};
	}
	void presenceFollowsTheWindowsActivity() {
		QFETCH(bool, active);
		QFETCH(int, presence);
		const auto window = shownWindow();
		QWindow other;
		QWindow *focused = window.get();
		// For the inactive rows a second window takes the focus. Merely not activating the first
		// would leave it to the window manager, which may focus a window as it appears.
		if (!active) {
			other.show();
			focused = &other;
		}
		focused->requestActivate();
		// Activation is answered asynchronously, so the state is awaited before the App looks at
		// it.
		QTRY_VERIFY_WITH_TIMEOUT(focused->isActive(), waitLimit(5000));
		QCOMPARE(window->isActive(), active);
		app()->setMainWindow(window.get());
		const auto accounts = accountsWith(Presence(presence));
		// The spy is in place before the list is handed over, so a request made by setAccountList
		// itself would be counted too.
		QSignalSpy requests(accounts->getDefaultAccountCore().get(), &AccountCore::lSetPresence);
		app()->setAccountList(accounts);
		app()->handleAppActivity();
		// The whole list is compared, so a missing, a wrong and a repeated request each fail the
		// row.
		QTEST(presenceRequests(requests), "requests");
	}

	void activityWaitsOnceForTheAccountList() {
		const auto window = shownWindow();
		QWindow other;
		other.show();
		other.requestActivate();
		QTRY_VERIFY_WITH_TIMEOUT(other.isActive(), waitLimit(5000));
		app()->setMainWindow(window.get());
		// Both calls come while there is no account list. They must leave one pending check
		// between them, which runs when setAccountList brings the accounts: two calls, one request
		// for Away.
		app()->handleAppActivity();
		app()->handleAppActivity();
		const auto accounts = accountsWith(Presence::Online);
		QSignalSpy requests(accounts->getDefaultAccountCore().get(), &AccountCore::lSetPresence);
		app()->setAccountList(accounts);
		QCOMPARE(presenceRequests(requests), QList<int>{int(Presence::Away)});
		// The wait is over: another list is not followed by itself.
		const auto next = accountsWith(Presence::Online);
		QSignalSpy nextRequests(next->getDefaultAccountCore().get(), &AccountCore::lSetPresence);
		app()->setAccountList(next);
		QCOMPARE(nextRequests.count(), 0);
	}

	void pressInTheMainWindowClearsMissedCalls_data() {
		QTest::addColumn<bool>("inMainWindow");
		QTest::addColumn<int>("tab");
		QTest::addColumn<int>("missedCalls");
		QTest::addColumn<bool>("cleared");
		// This row meets the three conditions: the main window, tab 0 and a count above zero. Each
		// later row breaks exactly one of them and expects no request.
		QTest::newRow("calls tab") << true << 0 << 2 << true;
		QTest::newRow("other tab") << true << 1 << 2 << false;
		QTest::newRow("nothing missed") << true << 0 << 0 << false;
		QTest::newRow("other window") << false << 0 << 2 << false;
	}
	void pressInTheMainWindowClearsMissedCalls() {
		QFETCH(bool, inMainWindow);
		QFETCH(int, tab);
		QFETCH(int, missedCalls);
		const auto main = shownWindow();
		const auto other = shownWindow();
		// The click is sent to a window that is on screen, so both are awaited, whichever one the
		// row uses.
		QVERIFY(QTest::qWaitForWindowExposed(main.get(), waitLimit(5000)));
		QVERIFY(QTest::qWaitForWindowExposed(other.get(), waitLimit(5000)));
		app()->setMainWindow(main.get());
		const auto settings = QSharedPointer<SettingsCore>::create();
		settings->setLastActiveTabIndex(tab);
		app()->setSettings(settings);
		const auto accounts = accountsWith(Presence::Online, missedCalls);
		app()->setAccountList(accounts);
		QSignalSpy reset(accounts->getDefaultAccountCore().get(), &AccountCore::lResetMissedCalls);
		QTest::mouseClick(inMainWindow ? main.get() : other.get(), Qt::LeftButton, {}, QPoint(10, 10));
		// Only whether a request went out is checked, not how many. The account's own count is not
		// looked at, since no model answers lResetMissedCalls here.
		QTEST(!reset.isEmpty(), "cleared");
	}

	void openUrlEventGoesToTheInterpreter() {
		QSignalSpy received(app(), &SingleApplication::receivedMessage);
		QFileOpenEvent event(QUrl("orvelle:call?sip-address=sip:bob@example.org"));
		// sendEvent delivers the event before it returns, so the signal can be counted with no
		// wait.
		QCoreApplication::sendEvent(app(), &event);
		QCOMPARE(received.count(), 1);
		// SingleApplication's signal carries an instance id, then the message. The URL is passed
		// on as bytes, unchanged, under id 0.
		QCOMPARE(received.at(0).at(0).toUInt(), 0u);
		QCOMPARE(received.at(0).at(1).toByteArray(), QByteArray("orvelle:call?sip-address=sip:bob@example.org"));
	}

	void markAsReadResetsEveryAccount() {
		QQuickWindow window;
		const auto accounts = accountsWith(Presence::Online, 3);
		const auto first = accounts->getDefaultAccountCore();
		const auto second = orvelle::test::makeUiSide<AccountCore>();
		// The list is refilled with two accounts, the first still the default, so the test fails
		// if the action reaches the default account alone.
		accounts->setAccounts({first, second}, first);
		app()->setAccountList(accounts);
		// QSignalSpy cannot be copied, so the list holds shared pointers to the spies: two per
		// account, four in all.
		QList<std::shared_ptr<QSignalSpy>> requests;
		for (const auto &account : {first, second})
			requests << std::make_shared<QSignalSpy>(account.get(), &AccountCore::lResetMissedCalls)
			         << std::make_shared<QSignalSpy>(account.get(), &AccountCore::lResetUnreadMessages);
		QAction *action = app()->createMarkAsReadAction(&window);
		// The window owns the action and deletes it, so the test does not.
		QCOMPARE(action->parent(), &window);
		QCOMPARE(action->text(), QString("Mark all as read"));
		action->trigger();
		// Each account is asked once for each count.
		for (const auto &spy : requests)
			QCOMPARE(spy->count(), 1);
	}

	// Regression: a restart that cannot reach the core left the program restarting for good.
	void restartThatCannotReachTheCoreEnds() {
		QSignalSpy restarting(app(), &App::isRestartingChanged);
		QSignalSpy requested(app(), &App::restartCoreRequested);
		app()->restartCore();
		QVERIFY(!app()->isRestarting());
		// The flag goes up and down again within the call: no event loop runs between
		// restartCore() and these checks. The signal carries true, then false, and no request for
		// the core goes out.
		QCOMPARE(restarting.count(), 2);
		QCOMPARE(restarting.at(0).at(0).toBool(), true);
		QCOMPARE(restarting.at(1).at(0).toBool(), false);
		QCOMPARE(requested.count(), 0);
	}

	// A no-crash check: with no core model nothing observable happens; the request must not
	// reach for one, nor complain.
	void checkForUpdateWithoutCoreDoesNothing() {
		orvelle::test::MessageCapture capture;
		app()->checkForUpdate(true);
		// Lets anything the request has queued for this thread run before the warnings are
		// counted.
		QCoreApplication::processEvents();
		QCOMPARE(capture.count(QtWarningMsg, QString()), 0);
		QCOMPARE(capture.count(QtCriticalMsg, QString()), 0);
	}
};

ORVELLE_TEST(AppWindowsTest)
#include "AppWindowsTest.moc"
