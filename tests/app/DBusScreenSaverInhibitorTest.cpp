#include "TestRegistry.h"

#include "app/desktop/DBusScreenSaverInhibitor.h"
#include "app/desktop/DesktopTools.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusError>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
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
		QMutexLocker guard(&mMutex);
		return mCalls;
	}
	std::atomic<bool> refuse{false};

public slots:
	uint Inhibit(const QString &application, const QString &reason) {
		record(QString("Inhibit %1 %2").arg(application, reason));
		if (refuse) {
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

// Listens on %1 only; anyone may own a name and talk to anyone.
const char *const BusConfig = "<busconfig>\n"
                              "  <type>session</type>\n"
                              "  <listen>unix:path=%1</listen>\n"
                              "  <auth>EXTERNAL</auth>\n"
                              "  <policy context=\"default\">\n"
                              "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                              "    <allow eavesdrop=\"true\"/>\n"
                              "    <allow own=\"*\"/>\n"
                              "  </policy>\n"
                              "</busconfig>\n";
} // namespace

class DBusScreenSaverInhibitorTest : public QObject {
	Q_OBJECT
private:
	QTemporaryDir mDir;
	QProcess mDaemon;
	QString mAddress;

	// A bus of the test's own: nothing on it can start a real screen saver.
	bool startBus() {
		const QString program = QStandardPaths::findExecutable("dbus-daemon");
		if (program.isEmpty()) return false;
		QFile config(mDir.filePath("bus.conf"));
		if (!config.open(QIODevice::WriteOnly)) return false;
		config.write(QString(BusConfig).arg(mDir.filePath("bus")).toUtf8());
		config.close();
		mDaemon.start(program, {"--config-file=" + config.fileName(), "--nofork", "--print-address=1"});
		if (!mDaemon.waitForStarted() || !mDaemon.waitForReadyRead(10000)) return false;
		mAddress = QString::fromUtf8(mDaemon.readLine()).trimmed();
		return !mAddress.isEmpty();
	}

private slots:
	void cleanupTestCase() {
		if (mDaemon.state() == QProcess::NotRunning) return;
		mDaemon.terminate();
		mDaemon.waitForFinished();
	}

	void noSessionBusIsAFailureNotACrash() {
		QDBusConnection nowhere =
		    QDBusConnection::connectToBus("unix:path=/nonexistent/orvelle-bus", "orvelle-nowhere");
		QVERIFY(!nowhere.isConnected());
		orvelle::test::MessageCapture capture;
		DBusScreenSaverInhibitor inhibitor(nowhere);
		QVERIFY(!inhibitor.inhibit("video").has_value());
		QVERIFY(!inhibitor.uninhibit(3));
		QCOMPARE(capture.count(QtWarningMsg, "No session bus"), 2);

		DesktopTools::setScreenSaverInhibitor(std::make_shared<DBusScreenSaverInhibitor>(nowhere));
		{
			DesktopTools tools;
			tools.setScreenSaverStatus(false);
			QVERIFY(tools.getScreenSaverStatus());
		}
		DesktopTools::setScreenSaverInhibitor(nullptr);
		QDBusConnection::disconnectFromBus("orvelle-nowhere");
	}

	void talksToTheScreenSaverService() {
		if (!startBus()) QSKIP("dbus-daemon is not available");
		QDBusConnection client = QDBusConnection::connectToBus(mAddress, "orvelle-client");
		QDBusConnection service = QDBusConnection::connectToBus(mAddress, "orvelle-service");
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
		serviceThread.quit();
		serviceThread.wait();
		delete screenSaver;
	}
};

ORVELLE_TEST_STARTING_PROCESSES(DBusScreenSaverInhibitorTest)
#include "DBusScreenSaverInhibitorTest.moc"
