/*
 * Checks which thread the assertions of Thread accept, how a thread's event loop reacts to exit
 * codes, and the prefix a class name puts on log lines. One check has to run before an application
 * object exists, so its outcome is parked in two globals that a test slot reads later. Most other
 * checks set the test's own thread against closures handed to runInCoreThread, which write their
 * result into a captured local.
 */
#include "../CoreThreadHelpers.h"
#include "TestRegistry.h"

#include "tool/AbstractObject.h"
#include "tool/thread/Thread.h"

#include "WaitLimit.h"
#include <QtTest>
#include <clocale>
#include <langinfo.h>

using namespace orvelle::test;

namespace {
bool gAssertionBeforeApp = false;
QStringList gMessagesBeforeApp;

void checkBeforeApp() {
	// The capture has to stand before the assertion runs, or a message it prints would miss the
	// list the test later expects to be empty.
	MessageCapture capture;
	gAssertionBeforeApp = Thread::mustBeInKestrovaThread("before the application");
	gMessagesBeforeApp = capture.all();
}

class Named : public AbstractObject {
public:
	QString getClassName() const override {
		return "VariantObject";
	}
};
} // namespace

ORVELLE_BEFORE_APP(checkBeforeApp)

class ThreadTest : public QObject {
	Q_OBJECT
private slots:
	void assertionBeforeApplicationPasses() {
		QVERIFY(gAssertionBeforeApp);
		QVERIFY(gMessagesBeforeApp.isEmpty());
	}

	void coreAssertionFromUiThreadFails() {
		MessageCapture capture;
		QVERIFY(!Thread::mustBeInKestrovaThread("void Test::run()"));
		QCOMPARE(capture.messages(QtCriticalMsg),
		         QStringList{"[Thread] Not processing in Kestrova thread from void Test::run()"});
	}

	void mainAssertionPerThread() {
		MessageCapture capture;
		QVERIFY(Thread::mustBeInMainThread("ui"));
		// Starts at the opposite of the expected result, so a closure that did not run would fail
		// the check.
		bool fromCore = true;
		runInCoreThread([&] { fromCore = Thread::mustBeInMainThread("core"); });
		QVERIFY(!fromCore);
		QCOMPARE(capture.messages(QtCriticalMsg), QStringList{"[Thread] Not processing in Main thread from core"});

		bool coreFromCore = false;
		runInCoreThread([&] { coreFromCore = Thread::mustBeInKestrovaThread("core"); });
		QVERIFY(coreFromCore);
		// Still the one message from the failure above: an assertion that passes logs nothing.
		QCOMPARE(capture.messages(QtCriticalMsg).size(), 1);
	}

	void isInKestrovaThread() {
		QVERIFY(!Thread::isInKestrovaThread());
		bool inCore = false;
		runInCoreThread([&] { inCore = Thread::isInKestrovaThread(); });
		QVERIFY(inCore);
	}

	// Regression: the core thread set the process's locale while the UI thread was reading it.
	void utf8CharactersInTheCoreThreadOnly() {
		QByteArray codeset;
		runInCoreThread([&] { codeset = nl_langinfo(CODESET); });
		QCOMPARE(codeset, QByteArray("UTF-8"));
		// The test main runs in the C locale (LC_ALL=C), which the UI thread keeps.
		QCOMPARE(QByteArray(setlocale(LC_CTYPE, nullptr)), QByteArray("C"));
	}

	void contextObjectLivesInTheThread() {
		Thread thread;
		QVERIFY(!thread.getThreadId());
		thread.start();
		// The id stays null until the started thread has made its context object, hence the
		// polling.
		QTRY_VERIFY_WITH_TIMEOUT(thread.getThreadId(), waitLimit(5000));
		QCOMPARE(thread.getThreadId()->thread(), &thread);
		thread.exit(0);
		QVERIFY(thread.wait(5000));
	}

	void positiveExitCodeRunsTheLoopAgain() {
		Thread thread;
		thread.start();
		QTRY_VERIFY_WITH_TIMEOUT(thread.getThreadId(), waitLimit(5000));
		thread.exit(2);
		// The loop runs again: a closure posted now still runs.
		bool ran = false;
		// The blocking connection returns once the closure has run, so ran can be read straight
		// after; without a loop to take the closure it would not return.
		ThreadHandoff::post(
		    thread.getThreadId(), [&] { ran = true; }, Qt::BlockingQueuedConnection);
		QVERIFY(ran);
		QVERIFY(thread.isRunning());
		thread.exit(0);
		QVERIFY(thread.wait(5000));
	}

	void logPrefix() {
		Named named;
		QCOMPARE(named.log().arg("Starting Thread"), QString("[VariantObject]: Starting Thread"));
	}
};

ORVELLE_TEST(ThreadTest)
#include "ThreadTest.moc"
