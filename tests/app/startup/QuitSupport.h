// Calls on the stand-in's peers and the program's calls window as the tests meet them, and the
// question a quit asks while calls are listed: shared by the calls window's tests and by the
// start-up's, where the tray is made.
#pragma once

#include "StartupSupport.h"
#include "WaitLimit.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSystemTrayIcon>
#include <algorithm>
#include <kestrova/call.h>
#include <memory>

namespace orvelle::test {

inline QQuickWindow *callsWindow() {
	return app()->getCallsWindow();
}

inline QObject *named(QQuickWindow *window, const char *name) {
	QObject *found = window->findChild<QObject *>(name);
	return found ? found : window->contentItem()->findChild<QObject *>(name);
}

// A call placed to a peer that answers, once the window shows it running.
inline std::shared_ptr<kestrova::Call> runningCallTo(const std::string &address) {
	kestrova::sim::peer(address)->setAnswer(kestrova::sim::Peer::Answer::Accept);
	const auto call = placeCall(address);
	const bool running = call && QTest::qWaitFor(
	                                 [] {
		                                 return callsWindow() && callsWindow()->property("callState").toInt() ==
		                                                             int(KestrovaEnums::CallState::StreamsRunning);
	                                 },
	                                 // The first call also builds the window.
	                                 waitLimit(5000));
	return running ? call : nullptr;
}

// A call from the peer, ringing in.
inline std::shared_ptr<kestrova::Call> ringingCallFrom(const std::string &address) {
	std::shared_ptr<kestrova::Call> call;
	runInCoreThread([&] { call = kestrova::sim::peer(address)->call(core(), "sip:me@local.example"); });
	return call;
}

// The dialog's first button (Confirm) or second (Cancel), pressed.
inline void answerDialog(QObject *dialog, bool confirm) {
	auto *content = dialog->property("contentItem").value<QObject *>();
	QVERIFY(content);
	QObject *button = content->findChild<QObject *>(confirm ? "firstButton" : "secondButton");
	QVERIFY(button);
	QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
}

// The application's quits are counted instead, until the guard goes; the main window is shown
// again then, for the next test.
inline auto standInForQuitting(int &quits) {
	App::setQuitStandIn([&quits] { ++quits; });
	return qScopeGuard([] {
		App::setQuitStandIn(nullptr);
		App::setSystemTrayAvailability(nullptr);
		app()->getMainWindow()->show();
	});
}

// The user asks to quit: by the Quit keys ("keys"), by the tray's Quit ("tray", the tray made if
// need be), or by closing the main window on a desktop without a tray ("close").
inline void requestQuitBy(const QString &road) {
	if (road == "keys") {
		QTest::keyClick(app()->getMainWindow(), Qt::Key_Q, Qt::ControlModifier);
	} else if (road == "tray") {
		app()->setSysTrayIcon();
		const QList<QAction *> entries = app()->getSysTrayIcon()->contextMenu()->actions();
		const auto quit =
		    std::find_if(entries.begin(), entries.end(), [](const QAction *entry) { return entry->text() == "Quit"; });
		QVERIFY(quit != entries.end());
		(*quit)->trigger();
	} else {
		App::setSystemTrayAvailability([] { return false; });
		app()->getMainWindow()->close();
	}
}

struct QuitRow {
	const char *name;
	const char *road;
	bool ringing;
};

// The columns of checkQuitAsksBeforeEndingTheCalls: each case answered Cancel, then Confirm.
inline void quitRows(std::initializer_list<QuitRow> rows) {
	QTest::addColumn<QString>("road");
	QTest::addColumn<bool>("ringing");
	QTest::addColumn<bool>("confirm");
	for (const QuitRow &row : rows)
		for (const bool confirm : {false, true})
			QTest::addRow("%s, %s", row.name, confirm ? "Confirm" : "Cancel")
			    << QString(row.road) << row.ringing << confirm;
}

// A quit while a call runs or rings asks what closing the calls window asks, in the calls window
// (opened for a call that only rings), saying that the program quits; Cancel keeps the calls and
// the program as it was, shown, so that the caller's hang-up later ends nothing more; Confirm ends
// the calls and quits.
inline void checkQuitAsksBeforeEndingTheCalls() {
	QFETCH(QString, road);
	QFETCH(bool, ringing);
	QFETCH(bool, confirm);
	const std::string address = ringing ? "sip:ned@remote.example" : "sip:max@remote.example";
	const auto call = ringing ? ringingCallFrom(address) : runningCallTo(address);
	QVERIFY(call);
	if (ringing) {
		QTRY_VERIFY_WITH_TIMEOUT(app()->getCallList()->getHaveCall(), waitLimit(5000));
		QVERIFY(!callsWindow());
	}
	int quits = 0;
	const auto restore = standInForQuitting(quits);
	const auto dialogOpened = [] {
		QObject *dialog = callsWindow() ? named(callsWindow(), "terminateAllCallsDialog") : nullptr;
		return dialog && dialog->property("opened").toBool() ? dialog : nullptr;
	};

	requestQuitBy(road);
	QTRY_VERIFY_WITH_TIMEOUT(dialogOpened(), waitLimit(5000));
	QVERIFY(callsWindow()->isVisible());
	QCOMPARE(quits, 0);
	QCOMPARE(dialogOpened()->property("text").toString(),
	         QString("Orvelle is about to quit. This will end all current calls."));
	QPointer<QObject> dialog = dialogOpened();
	answerDialog(dialog, confirm);
	if (confirm) {
		QCOMPARE(quits, 1);
		// The stand-in quit nothing: shown again before the calls window goes, whose close would
		// otherwise find no window left.
		app()->getMainWindow()->show();
		QTRY_VERIFY_WITH_TIMEOUT(!app()->getCallList()->getHaveCall(), waitLimit(5000));
		return;
	}
	QTRY_VERIFY_WITH_TIMEOUT(!dialog->property("visible").toBool(), waitLimit(5000));
	// The program as it was before the quit, the main window shown again after a close that asked.
	QTRY_VERIFY_WITH_TIMEOUT(app()->getMainWindow()->isVisible(), waitLimit(5000));
	settle();
	QVERIFY(app()->getCallList()->getHaveCall());
	QVERIFY(callsWindow()->isVisible());
	QCOMPARE(quits, 0);
	// The calls window's own close still speaks of the window.
	callsWindow()->close();
	QTRY_VERIFY_WITH_TIMEOUT(dialogOpened(), waitLimit(5000));
	QCOMPARE(dialogOpened()->property("text").toString(),
	         QString("The window is about to be closed. This will end all current calls."));
	answerDialog(dialogOpened(), false);
	QCOMPARE(quits, 0);
	// The caller gives up: the calls window closes itself, and the program runs on, shown.
	runInCoreThread([&] { kestrova::sim::peer(address)->hangUp(call); });
	QTRY_VERIFY_WITH_TIMEOUT(!app()->getCallList()->getHaveCall(), waitLimit(5000));
	// No missed call counted for the next test.
	runInCoreThread([] { CoreModel::getInstance()->getCore()->resetMissedCallsCount(); });
	QTRY_VERIFY_WITH_TIMEOUT(!callsWindow(), waitLimit(10000));
	// What the window's close set off.
	QCoreApplication::sendPostedEvents(app(), QEvent::MetaCall);
	QCOMPARE(quits, 0);
	QVERIFY(app()->getMainWindow()->isVisible());
}

} // namespace orvelle::test
