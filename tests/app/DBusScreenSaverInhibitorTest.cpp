/*
 * Runs the screen saver inhibitor against no bus, a bus without the service, and a private bus
 * with a fake service that grants or refuses. The fake lives in a second thread and records each
 * call as text, which the test thread reads back through calls(). The private bus keeps the
 * desktop's real screen saver out of the test.
 */
#include "PrivateBus.h"
#include "TestRegistry.h"

#include "tool/desktop/DBusScreenSaverInhibitor.h"
#include "tool/desktop/DesktopTools.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusError>
#include <QMutex>
#include <QThread>
#include <QtTest>
#include <atomic>

namespace {
// The desktop's screen saver service, answering from a thread of its own so that the
// inhibitor's blocking calls from the test thread get their answers.
class FakeScreenSaver : public QObject, protected QDBusContext {
	Q_OBJECT
	Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
	QStringList calls() const {
		// The service thread appends while the test thread reads, so both take the lock, and the
		// caller gets a copy of the list.
		QMutexLocker guard(&mMutex);
		return mCalls;
	}
	// Set by the test thread and read by Inhibit in the service thread, hence atomic.
	std::atomic<bool> refuse{false};

public slots:
	uint Inhibit(const QString &application, const QString &reason) {
		record(QString("Inhibit %1 %2").arg(application, reason));
		if (refuse) {
			// The error is the reply; the 0 returned after it is not sent to the caller.
			sendErrorReply(QDBusError::AccessDenied, "not now");
			return 0;
		}
		return 7;
	}
	void UnInhibit(uint cookie) {
		record(QString("UnInhibit %1").arg(cookie));
	}

private:
	void record(const QString &call) {
		QMutexLocker guard(&mMutex);
		mCalls.append(call);
	}
	mutable QMutex mMutex;
	QStringList mCalls;
};

} // namespace

class DBusScreenSaverInhibitorTest : public QObject {
	Q_OBJECT
private:
	orvelle::test::PrivateBus mBus;

private slots:
	void noSessionBusIsAFailureNotACrash() {
		QDBusConnection nowhere =
		    QDBusConnection::connectToBus("unix:path=/nonexistent/orvelle-bus", "orvelle-nowhere");
		QVERIFY(!nowhere.isConnected());
		orvelle::test::MessageCapture capture;
		DBusScreenSaverInhibitor inhibitor(nowhere);
		QVERIFY(!inhibitor.inhibit("video").has_value());
		QVERIFY(!inhibitor.uninhibit(3));
		// One warning from inhibit and one from uninhibit.
		QCOMPARE(capture.count(QtWarningMsg, "No session bus"), 2);

		DesktopTools::setScreenSaverInhibitor(std::make_shared<DBusScreenSaverInhibitor>(nowhere));
		{
			DesktopTools tools;
			// False asks for the screen saver to be held off. With no bus that fails, so the
			// status must still read true.
			tools.setScreenSaverStatus(false);
			QVERIFY(tools.getScreenSaverStatus());
		}
		// The inhibitor is shared by all DesktopTools objects, so it is taken out again for later
		// tests.
		DesktopTools::setScreenSaverInhibitor(nullptr);
		QDBusConnection::disconnectFromBus("orvelle-nowhere");
	}

	void talksToTheScreenSaverService() {
		if (!mBus.start()) QSKIP("dbus-daemon is not available");
		QDBusConnection client = QDBusConnection::connectToBus(mBus.address(), "orvelle-client");
		QDBusConnection service = QDBusConnection::connectToBus(mBus.address(), "orvelle-service");
		QVERIFY(client.isConnected());
		QVERIFY(service.isConnected());
		DBusScreenSaverInhibitor inhibitor(client);

		orvelle::test::MessageCapture capture;
		QVERIFY2(!inhibitor.inhibit("video").has_value(), "no service on the bus");
		QCOMPARE(capture.count(QtWarningMsg, "refused"), 1);

		QThread serviceThread;
		serviceThread.start();
		auto *screenSaver = new FakeScreenSaver;
		screenSaver->moveToThread(&serviceThread);
		// The object is registered before the name, so whoever finds the service also finds its
		// object.
		QVERIFY(service.registerObject(DBusScreenSaverInhibitor::Path, screenSaver, QDBusConnection::ExportAllSlots));
		QVERIFY(service.registerService(DBusScreenSaverInhibitor::Service));

		const std::optional<quint32> cookie = inhibitor.inhibit("Inhibit asked for video stream");
		QCOMPARE(cookie, std::optional<quint32>(7));
		QVERIFY(inhibitor.uninhibit(7));
		QCOMPARE(screenSaver->calls(),
		         (QStringList{"Inhibit " + QCoreApplication::applicationName() + " Inhibit asked for video stream",
		                      "UnInhibit 7"}));

		screenSaver->refuse = true;
		QVERIFY(!inhibitor.inhibit("video").has_value());

		service.unregisterObject(DBusScreenSaverInhibitor::Path);
		QDBusConnection::disconnectFromBus("orvelle-service");
		QDBusConnection::disconnectFromBus("orvelle-client");
		// The thread is stopped and awaited first: after that no slot of the fake can be running,
		// and this thread may delete it.
		serviceThread.quit();
		serviceThread.wait();
		delete screenSaver;
	}
};

ORVELLE_TEST_STARTING_PROCESSES(DBusScreenSaverInhibitorTest)
#include "DBusScreenSaverInhibitorTest.moc"
