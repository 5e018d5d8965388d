/*
 * Checks how a D-Bus address is taken apart into a socket path and an abstract flag, and whether a
 * bus at an address is told to answer. Both tests run once per row of their _data function. The
 * second sets up a real daemon, a SilentBus or a bare TCP address as the row asks, then waits in
 * the event loop for the callback.
 */
#include "PrivateBus.h"
#include "SilentBus.h"
#include "TestRegistry.h"

#include "service/OrvelleBusProbe.h"

#include "WaitLimit.h"
#include <QtTest>
#include <optional>

using orvelle::test::waitLimit;

// Whether a bus answers, told without holding the asking thread.
class OrvelleBusProbeTest : public QObject {
	Q_OBJECT

private slots:
	void socketOf_data() {
		QTest::addColumn<QString>("address");
		QTest::addColumn<QString>("socket");
		QTest::addColumn<bool>("abstract");
		QTest::newRow("path") << "unix:path=/var/run/dbus/system_bus_socket"
		                      << "/var/run/dbus/system_bus_socket" << false;
		QTest::newRow("with a guid") << "unix:path=/tmp/bus,guid=0123abcd"
		                             << "/tmp/bus" << false;
		QTest::newRow("guid first") << "unix:guid=0123abcd,path=/tmp/bus"
		                            << "/tmp/bus" << false;
		// Escapes have to be decoded after the split at commas: with %2c decoded first, the path
		// would end at "/tmp/my bus" and lose ",1".
		QTest::newRow("escaped") << "unix:path=/tmp/my%20bus%2c1"
		                         << "/tmp/my bus,1" << false;
		QTest::newRow("abstract") << "unix:abstract=/tmp/dbus-x1"
		                          << "/tmp/dbus-x1" << true;
		QTest::newRow("first of several") << "unix:path=/tmp/a;unix:path=/tmp/b"
		                                  << "/tmp/a" << false;
		QTest::newRow("tcp") << "tcp:host=127.0.0.1,port=4000"
		                     << "" << false;
		QTest::newRow("unix without a path") << "unix:tmpdir=/tmp"
		                                     << "" << false;
		QTest::newRow("empty") << ""
		                       << "" << false;
	}
	void socketOf() {
		QFETCH(QString, address);
		QFETCH(QString, socket);
		QFETCH(bool, abstract);
		bool isAbstract = false;
		QCOMPARE(OrvelleBusProbe::socketOf(address, &isAbstract), socket);
		QCOMPARE(isAbstract, abstract);
	}

	void answers_data() {
		QTest::addColumn<QString>("bus");
		QTest::addColumn<bool>("answers");
		QTest::newRow("a bus") << "daemon" << true;
		QTest::newRow("a bus that never answers") << "silent" << false;
		QTest::newRow("a bus that closes") << "closing" << false;
		QTest::newRow("no bus") << "none" << false;
		// Only a connection tells: the answer is left to it.
		QTest::newRow("not a local socket") << "tcp" << true;
	}
	void answers() {
		QFETCH(QString, bus);
		QFETCH(bool, answers);
		orvelle::test::PrivateBus daemon;
		orvelle::test::SilentBus silent;
		// The "tcp" row keeps this address and starts no bus at all.
		QString address = "tcp:host=127.0.0.1,port=9";
		if (bus == "daemon") {
			QVERIFY2(daemon.start(), "dbus-daemon does not start");
			address = daemon.address();
		} else if (bus != "tcp") {
			QVERIFY(silent.start());
			address = silent.address();
			// Let go before the question is asked, while the "closing" row does so after the
			// connection.
			if (bus == "none") silent.letGo();
		}
		std::optional<bool> told;
		int calls = 0;
		// The silent row has to run into its limit, so that is short. 60000 lies far beyond the
		// 5000 waits, so the other rows show an answer that did not wait for the limit.
		OrvelleBusProbe::ask(address, bus == "silent" ? 300 : 60000, [&](bool answered) {
			++calls;
			told = answered;
		});
		if (bus == "closing") {
			QTRY_VERIFY_WITH_TIMEOUT(silent.accepted() > 0, waitLimit(5000));
			// Being accepted is not yet an answer.
			QVERIFY(!told);
			silent.letGo();
		}
		QTRY_VERIFY_WITH_TIMEOUT(told.has_value(), waitLimit(5000));
		QCOMPARE(*told, answers);
		QCOMPARE(calls, 1);
	}
};

ORVELLE_TEST_STARTING_PROCESSES(OrvelleBusProbeTest)
#include "OrvelleBusProbeTest.moc"
