/*
 * Checks that KeyboardShortcuts picks the right call and that the real key combinations reach it.
 * The shortcuts get their call list, the opener of the calls window and the quit action as
 * functions, which the tests replace with their own. The outcome is read from the request signals
 * of the CallCore objects, from the calls handed to the opener and from the log. Some tests call
 * the handlers directly, another sends key presses to a window.
 */
#include "TestRegistry.h"

#include "app/KeyboardShortcuts.h"
#include "core/call/CallList.h"

#include "WaitLimit.h"
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

using namespace orvelle::test;

namespace {
// KestrovaEnums::CallState values.
constexpr int IncomingReceived = 1;
constexpr int StreamsRunning = 8;
} // namespace

class KeyboardShortcutsTest : public QObject {
	Q_OBJECT
private:
	QQuickWindow *mWindow = nullptr;
	QSharedPointer<CallList> mCalls;
	// The same objects in the same order as in mCalls, so a position here names a call in the
	// expected results.
	QList<QSharedPointer<CallCore>> mCallCores;
	QList<QSharedPointer<CallCore>> mOpened;

	// Replaces the calls with one per state. The state is set before the list receives the call,
	// so the list never sees it half prepared.
	void setCalls(const QList<int> &states) {
		mCallCores.clear();
		for (int state : states) {
			QSharedPointer<CallCore> call(new CallCore);
			call->setState(KestrovaEnums::CallState(state));
			mCallCores.append(call);
		}
		mCalls->setCalls(mCallCores);
	}
	// The functions capture this and read the members when called, so setCalls() may come before
	// or after. The shortcuts must not outlive the test object.
	void connectTo(KeyboardShortcuts &shortcuts) {
		shortcuts.setCallListSource([this] { return mCalls; });
		shortcuts.setCallsWindowOpener([this](const QSharedPointer<CallCore> &call) { mOpened.append(call); });
	}
	int indexOf(const QSharedPointer<CallCore> &call) const {
		return int(mCallCores.indexOf(call));
	}

private slots:
	void init() {
		mWindow = new QQuickWindow;
		mCalls.reset(new CallList);
		mOpened.clear();
	}
	void cleanup() {
		delete mWindow;
	}

	// A target of -1 means that no call may be touched. In the last row the answered call at 0 is
	// passed over and the first ringing one, at 1, is taken, while the one at 2 is left alone.
	void actOnlyOnTheFirstRingingCall_data() {
		QTest::addColumn<QList<int>>("states");
		QTest::addColumn<int>("target");
		QTest::newRow("no call") << QList<int>{} << -1;
		QTest::newRow("answered call") << QList<int>{StreamsRunning} << -1;
		QTest::newRow("one ringing") << QList<int>{IncomingReceived} << 0;
		QTest::newRow("answered, then two ringing")
		    << QList<int>{StreamsRunning, IncomingReceived, IncomingReceived} << 1;
	}
	void actOnlyOnTheFirstRingingCall() {
		QFETCH(QList<int>, states);
		QFETCH(int, target);
		KeyboardShortcuts shortcuts(mWindow);
		connectTo(shortcuts);
		setCalls(states);
		QList<int> accepted, declined;
		// Listens to each call and not just the target, so a request sent to a wrong one, or to
		// two, shows in the lists.
		for (const auto &call : mCallCores) {
			connect(call.get(), &CallCore::lAccept, this, [&accepted, this, call](bool withVideo) {
				// A failed check leaves only this lambda, before the append, so a request with
				// video is missing from accepted as well.
				QVERIFY(!withVideo);
				accepted.append(indexOf(call));
			});
			connect(call.get(), &CallCore::lDecline, this, [&declined, this, call] { declined.append(indexOf(call)); });
		}
		MessageCapture capture;
		shortcuts.onAcceptCallShortcut();
		// Expected to find the same call as the accept before it: a request to accept must not by
		// itself stop the call from counting as ringing.
		shortcuts.onDeclineCallShortcut();
		const QList<int> expected = target < 0 ? QList<int>{} : QList<int>{target};
		QCOMPARE(accepted, expected);
		QCOMPARE(declined, expected);
		// Only accepting opens the calls window.
		QCOMPARE(mOpened.size(), expected.size());
		if (target >= 0) QCOMPARE(mOpened.first(), mCallCores.at(target));
		// One line for accepting and one for declining: 2 with a target, 0 without.
		QCOMPARE(capture.count(QtInfoMsg, "with shortcut"), 2 * int(expected.size()));
	}

	void withoutACallListNothingHappens() {
		// connectTo() is left out on purpose, so the handlers run with no source for the call list
		// and have to return without acting.
		KeyboardShortcuts shortcuts(mWindow);
		MessageCapture capture;
		shortcuts.onAcceptCallShortcut();
		shortcuts.onDeclineCallShortcut();
		QVERIFY(capture.all().filter("with shortcut").isEmpty());
	}

	// Guards against shortcuts that never fire: a QShortcut owned by a Qt Quick window does not
	// in a QApplication.
	void keysReachTheHandlers_data() {
		QTest::addColumn<int>("key");
		QTest::addColumn<int>("modifiers");
		QTest::addColumn<int>("accepts");
		QTest::addColumn<int>("declines");
		QTest::addColumn<int>("quits");
		// The rows with one modifier missing or one too many expect zeros: a shortcut answers to
		// its exact combination only.
		const int controlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
		QTest::newRow("ctrl+shift+a") << int(Qt::Key_A) << controlShift << 1 << 0 << 0;
		QTest::newRow("ctrl+shift+d") << int(Qt::Key_D) << controlShift << 0 << 1 << 0;
		QTest::newRow("ctrl+a") << int(Qt::Key_A) << int(Qt::ControlModifier) << 0 << 0 << 0;
		QTest::newRow("shift+d") << int(Qt::Key_D) << int(Qt::ShiftModifier) << 0 << 0 << 0;
		QTest::newRow("ctrl+shift+x") << int(Qt::Key_X) << controlShift << 0 << 0 << 0;
		// Regression: nothing quit the program on a desktop without a tray menu.
		QTest::newRow("ctrl+q") << int(Qt::Key_Q) << int(Qt::ControlModifier) << 0 << 0 << 1;
		QTest::newRow("q") << int(Qt::Key_Q) << int(Qt::NoModifier) << 0 << 0 << 0;
		QTest::newRow("ctrl+shift+q") << int(Qt::Key_Q) << controlShift << 0 << 0 << 0;
	}
	void keysReachTheHandlers() {
		QFETCH(int, key);
		QFETCH(int, modifiers);
		QFETCH(int, accepts);
		QFETCH(int, declines);
		QFETCH(int, quits);
		KeyboardShortcuts shortcuts(mWindow);
		connectTo(shortcuts);
		int quitRequests = 0;
		shortcuts.setQuitHandler([&quitRequests] { ++quitRequests; });
		// A ringing call is needed, or the accept and decline keys would have nothing to act on
		// and their rows would fail.
		setCalls({IncomingReceived});
		QSignalSpy acceptSpy(mCallCores.first().get(), &CallCore::lAccept);
		QSignalSpy declineSpy(mCallCores.first().get(), &CallCore::lDecline);
		// Another window of the program has the focus: the shortcuts work in every window.
		QQuickWindow other;
		other.show();
		other.requestActivate();
		// The key press must come after the activation, as shortcuts depend on which window is
		// active.
		QVERIFY(QTest::qWaitForWindowActive(&other, waitLimit(5000)));
		QTest::keyClick(&other, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
		QCOMPARE(acceptSpy.count(), accepts);
		QCOMPARE(declineSpy.count(), declines);
		QCOMPARE(quitRequests, quits);
	}

	void oneInstancePerProcess() {
		// Holds because the other tests construct their shortcuts directly; only create() is
		// expected to set the shared instance.
		QVERIFY(!KeyboardShortcuts::getInstance());
		auto first = KeyboardShortcuts::create(mWindow);
		QQuickWindow other;
		auto second = KeyboardShortcuts::create(&other);
		QCOMPARE(second, first);
		QCOMPARE(KeyboardShortcuts::getInstance(), first);
		// The second create() returned the existing object and its window argument had no effect.
		QCOMPARE(first->getWindow(), mWindow);
	}
};

ORVELLE_TEST(KeyboardShortcutsTest)
#include "KeyboardShortcutsTest.moc"
