#include "PrivateBus.h"
#include "SilentBus.h"
#include "TestRegistry.h"

#include "service/OrvellePowerAssertion.h"

#include "WaitLimit.h"
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusUnixFileDescriptor>
#include <QElapsedTimer>
#include <QProcess>
#include <QSemaphore>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

using orvelle::test::waitLimit;

namespace {
const char Client[] = "orvelle-assertion-client";
const char Manager[] = "orvelle-assertion-manager";

// The login manager, answering in the test's own thread: a caller that waits for its answer
// without running the event loop never gets one. Each hold is the write end of a pipe whose read
// end the test keeps: the read end sees its end once every copy of the hold is closed.
class FakeLoginManager : public QObject, protected QDBusContext {
	Q_OBJECT
	Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
	~FakeLoginManager() override {
		for (const int fd : std::as_const(holds))
			::close(fd);
	}
	bool refuse = false;
	QStringList calls;
	// Read ends of the holds handed out, in order.
	QList<int> holds;

	// The hold's every copy is closed: its read end is at its end.
	bool ended(int index) const {
		char byte;
		return ::read(holds.value(index, -1), &byte, 1) == 0;
	}

public slots:
	QDBusUnixFileDescriptor Inhibit(const QString &what, const QString &who, const QString &why, const QString &mode) {
		calls << QStringList{what, who, why, mode}.join(' ');
		if (refuse) {
			sendErrorReply(QDBusError::AccessDenied, "not now");
			return {};
		}
		int ends[2];
		if (::pipe2(ends, O_NONBLOCK) != 0) return {};
		holds << ends[0];
		const QDBusUnixFileDescriptor hold(ends[1]); // its own copy
		::close(ends[1]);
		return hold;
	}
};

// The system bus of the program's own road, for one test.
class SystemBus {
public:
	explicit SystemBus(const QString &address)
	    : mWasSet(qEnvironmentVariableIsSet("DBUS_SYSTEM_BUS_ADDRESS")), mBefore(qgetenv("DBUS_SYSTEM_BUS_ADDRESS")) {
		qputenv("DBUS_SYSTEM_BUS_ADDRESS", address.toUtf8());
	}
	~SystemBus() {
		if (!mWasSet)
			qunsetenv("DBUS_SYSTEM_BUS_ADDRESS");
		else
			qputenv("DBUS_SYSTEM_BUS_ADDRESS", mBefore);
	}

private:
	const bool mWasSet;
	const QByteArray mBefore;
};
} // namespace

// The keep-awake hold against a login manager on a bus of the test's own.
class OrvellePowerAssertionTest : public QObject {
	Q_OBJECT
	orvelle::test::PrivateBus mBus;
	std::unique_ptr<FakeLoginManager> mManager;

	static QString inhibitCall() {
		return QStringLiteral("idle Orvelle ") + OrvellePowerAssertion::Name + " block";
	}

	// The program holding the assertion, on the system bus at address.
	static bool startProgram(QProcess &program, const QString &systemBus) {
		QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
		environment.insert("DBUS_SYSTEM_BUS_ADDRESS", systemBus);
		program.setProcessEnvironment(environment);
		program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
		program.start(KEEP_AWAKE_PROGRAM, QStringList());
		return program.waitForStarted(waitLimit(30000));
	}
	// Tells the program to quit; true when it went, and went well.
	static bool quitProgram(QProcess &program) {
		program.closeWriteChannel();
		if (!program.waitForFinished(waitLimit(30000))) {
			program.kill();
			program.waitForFinished(waitLimit(30000));
			return false;
		}
		return program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0;
	}

private slots:
	void init() {
		QVERIFY2(mBus.start(), "dbus-daemon does not start");
		QDBusConnection manager = QDBusConnection::connectToBus(mBus.address(), Manager);
		QDBusConnection client = QDBusConnection::connectToBus(mBus.address(), Client);
		QVERIFY(manager.isConnected() && client.isConnected());
		mManager = std::make_unique<FakeLoginManager>();
		QVERIFY(manager.registerObject("/org/freedesktop/login1", mManager.get(), QDBusConnection::ExportAllSlots));
		QVERIFY(manager.registerService("org.freedesktop.login1"));
		OrvellePowerAssertion::setBackend(OrvellePowerAssertion::loginManager(client), &OrvellePowerAssertion::endHold);
	}
	void cleanup() {
		OrvellePowerAssertion::setBackend({}, {});
		QDBusConnection(Manager).unregisterObject("/org/freedesktop/login1");
		QDBusConnection::disconnectFromBus(Manager);
		QDBusConnection::disconnectFromBus(Client);
		mManager.reset();
	}

	// Guards a hold asked for with a blocking call on the UI thread, which froze the window until
	// the login manager answered (here: never, until the call's own time-out).
	void asksWithoutWaiting() {
		OrvellePowerAssertion assertion;
		QElapsedTimer asked;
		asked.start();
		assertion.create();
		QVERIFY2(asked.elapsed() < waitLimit(1000), "the window waited for the login manager");
		QVERIFY(assertion.isPending());
		QVERIFY(!assertion.isHeld());
		QTRY_VERIFY_WITH_TIMEOUT(assertion.isHeld(), waitLimit(5000));
		QVERIFY(!assertion.isPending());
		QCOMPARE(mManager->calls, QStringList{inhibitCall()});
		QVERIFY(!mManager->ended(0));
		assertion.create(); // held: not asked again
		QCOMPARE(mManager->calls.size(), 1);
		assertion.release();
		QVERIFY(!assertion.isHeld());
		QVERIFY(mManager->ended(0));
	}

	// Guards the first connection to the system bus made in the thread that asks (the window's):
	// it loads the D-Bus library and waits for the bus to let it in, for ever on a bus that does
	// not answer. Here the bus lets it in only when the test says.
	void connectsToTheBusAside() {
		QSemaphore letIn;
		std::atomic<QThread *> connectedOn = nullptr;
		std::atomic<bool> connected = false;
		OrvellePowerAssertion::setBackend(OrvellePowerAssertion::connectingLoginManager([&] {
			                                  connectedOn = QThread::currentThread();
			                                  letIn.tryAcquire(1, 5000);
			                                  connected = true;
			                                  return QDBusConnection(Client);
		                                  }),
		                                  &OrvellePowerAssertion::endHold);
		OrvellePowerAssertion assertion;
		assertion.create();
		// The bus has not let the client in yet: asking must not have waited for it.
		QVERIFY2(!connected, "the window waited for the bus");
		QVERIFY(assertion.isPending());
		letIn.release();
		QTRY_VERIFY_WITH_TIMEOUT(assertion.isHeld(), waitLimit(5000));
		QVERIFY(connectedOn.load() != QThread::currentThread());
		QCOMPARE(mManager->calls, QStringList{inhibitCall()});
		assertion.release();
		QVERIFY(mManager->ended(0));
	}

	// The program's own road to the system bus does not wait for it either: here a bus that takes
	// the connection and never answers, until the test lets it go.
	void systemBusIsNotWaitedFor() {
		orvelle::test::SilentBus bus(10000);
		QVERIFY(bus.start());
		const SystemBus system(bus.address());
		OrvellePowerAssertion::setBackend({}, {});
		OrvellePowerAssertion assertion;
		assertion.create();
		QVERIFY2(assertion.isPending(), "asking waited for the bus");
		QTRY_VERIFY_WITH_TIMEOUT(bus.accepted() > 0, waitLimit(5000));
		bus.letGo();
		QTRY_VERIFY_WITH_TIMEOUT(!assertion.isPending(), waitLimit(5000));
		QVERIFY(!assertion.isHeld());
	}

	// A system bus that answers: the program's own road holds through its login manager until the
	// program quits. In a program of its own: Qt keeps the first system bus a process asked for.
	void systemBusHolds() {
		QProcess program;
		QVERIFY(startProgram(program, mBus.address()));
		QTRY_COMPARE_WITH_TIMEOUT(mManager->calls, QStringList{inhibitCall()}, waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(mManager->holds.size(), 1, waitLimit(5000));
		QVERIFY(!mManager->ended(0));
		QVERIFY(quitProgram(program));
		QVERIFY(mManager->ended(0));
	}

	// A bus that never answered does not hold the program's exit: Qt's D-Bus thread would wait for
	// it for ever, and the exit for that thread.
	void silentSystemBusDoesNotHoldTheExit() {
		orvelle::test::SilentBus bus;
		QVERIFY(bus.start());
		QProcess program;
		QVERIFY(startProgram(program, bus.address()));
		QTRY_VERIFY_WITH_TIMEOUT(bus.accepted() > 0, waitLimit(5000)); // it asked
		QVERIFY2(quitProgram(program), "the exit waited for the bus");
	}

	void endsAHoldThatComesLate_data() {
		QTest::addColumn<bool>("destroyed"); // the assertion goes, else it is released
		QTest::newRow("released while asked for") << false;
		QTest::newRow("gone while asked for") << true;
	}
	void endsAHoldThatComesLate() {
		QFETCH(bool, destroyed);
		auto assertion = std::make_unique<OrvellePowerAssertion>();
		assertion->create();
		assertion->create(); // asked for: not asked twice
		if (destroyed)
			assertion.reset();
		else
			assertion->release();
		QTRY_COMPARE_WITH_TIMEOUT(mManager->holds.size(), 1, waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(mManager->ended(0), waitLimit(5000));
		QCOMPARE(mManager->calls.size(), 1);
		if (assertion) {
			QVERIFY(!assertion->isHeld());
			QVERIFY(!assertion->isPending());
		}
	}

	// Released and asked for again before the answer: the answer holds.
	void askedAgainBeforeTheAnswer() {
		OrvellePowerAssertion assertion;
		assertion.create();
		assertion.release();
		assertion.create();
		QTRY_VERIFY_WITH_TIMEOUT(assertion.isHeld(), waitLimit(5000));
		QCOMPARE(mManager->calls.size(), 1);
		QVERIFY(!mManager->ended(0));
	}

	void refusalIsAskedAgain_data() {
		QTest::addColumn<bool>("bus");
		QTest::newRow("the login manager refuses") << true;
		QTest::newRow("no bus") << false;
	}
	void refusalIsAskedAgain() {
		QFETCH(bool, bus);
		if (!bus)
			OrvellePowerAssertion::setBackend(
			    OrvellePowerAssertion::loginManager(QDBusConnection::connectToBus("unix:path=/nowhere", "nowhere")),
			    &OrvellePowerAssertion::endHold);
		mManager->refuse = true;
		OrvellePowerAssertion assertion;
		assertion.create();
		QTRY_VERIFY_WITH_TIMEOUT(!assertion.isPending(), waitLimit(5000));
		QVERIFY(!assertion.isHeld());
		QCOMPARE(mManager->calls.size(), bus ? 1 : 0);
		mManager->refuse = false;
		assertion.create();
		if (bus) QTRY_VERIFY_WITH_TIMEOUT(assertion.isHeld(), waitLimit(5000));
		QCOMPARE(mManager->calls.size(), bus ? 2 : 0);
		QDBusConnection::disconnectFromBus("nowhere");
	}
};

ORVELLE_TEST_STARTING_PROCESSES(OrvellePowerAssertionTest)
#include "OrvellePowerAssertionTest.moc"
