/*
 * Tests the session store over an in-memory keychain that can be paused, slowed or made to fail,
 * then the keychain functions themselves, and last two stores working at once. Jobs are submitted
 * on the test's thread, run in order on another thread, and report back through the test thread's
 * event loop, which is why the tests wait with the QTRY macros. Completions records what came back
 * and on which thread. Flags live in QSettings, which outlasts a single test, so each flag test
 * uses a key of its own. Tests that need a Secret Service are skipped without one, unless the
 * environment demands it.
 */
#include "service/OrvelleSessionStore.h"
#include "MemoryKeychain.h"
#include "TestRegistry.h"
#include "WaitLimit.h"

#include "app/KeychainSecretStore.h"
#include "tool/thread/ThreadHandoff.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>
#include <atomic>
#include <mutex>
#include <qt6keychain/keychain.h>

using namespace orvelle::test;

namespace {
// The completions of one store: their statuses and threads in the order they came.
struct Completions {
	QStringList heard;
	QSet<QThread *> threads;

	// The callback holds a pointer to this object, which must therefore outlive the store's
	// pending jobs. A status of 0 for "write a" is noted as "write a=0".
	OrvelleSessionStore::StatusDone status(const QString &name) {
		return [this, name](qint32 status) {
			heard << name + '=' + QString::number(status);
			threads << QThread::currentThread();
		};
	}
	// Notes status and data, such as "read a=0:slow"; a missing item leaves nothing after the
	// colon, as in "=-25300:".
	OrvelleSessionStore::ReadDone read(const QString &name) {
		return [this, name](const OrvelleKeychain::ReadResult &result) {
			heard << name + '=' + QString::number(result.status) + ':' + QString::fromUtf8(result.data);
			threads << QThread::currentThread();
		};
	}
};

bool flag(const QString &key) {
	// A key that was not written reads as true, because the text "absent" converts to true. A
	// check for false therefore proves that false was really stored.
	return QSettings().value(key, "absent").toBool();
}

// Whether a Secret Service answers on the session bus (the service_keychain entry starts one).
bool secretServiceRuns() {
	QDBusConnection bus = QDBusConnection::sessionBus();
	// Without a connection there is no interface object to ask, so the connection has to be tested
	// first.
	return bus.isConnected() && bus.interface()->isServiceRegistered("org.freedesktop.secrets");
}

// A backend that notes the threads its calls run on.
struct ThreadRecorder {
	std::mutex mutex;
	QSet<QThread *> threads;

	// Returns the same three calls, each noting its thread before it passes on. The lambdas point
	// to this recorder, so it must outlive the stores that use them; several wrapped backends add
	// to the same set.
	OrvelleSessionStore::Backend wrap(OrvelleSessionStore::Backend backend) {
		const auto note = [this] {
			// Calls may come from several threads at once when the stores do not share a worker,
			// which is the very case the recorder has to detect.
			std::lock_guard<std::mutex> locker(mutex);
			threads << QThread::currentThread();
		};
		return {[note, read = backend.read](const QString &account) {
			        note();
			        return read(account);
		        },
		        [note, write = backend.write](const QString &account, const QByteArray &data) {
			        note();
			        return write(account, data);
		        },
		        [note, remove = backend.remove](const QString &account) {
			        note();
			        return remove(account);
		        }};
	}
	int count() {
		std::lock_guard<std::mutex> locker(mutex);
		return threads.size();
	}
};
} // namespace

class OrvelleSessionStoreTest : public QObject {
	Q_OBJECT
	std::unique_ptr<MemoryKeychain> mKeychain;
	// Declared after the keychain and so destroyed before it: a store still runs its queued jobs
	// against the keychain as it ends.
	std::unique_ptr<OrvelleSessionStore> mStore;
	Completions mDone;

private slots:
	void init() {
		mKeychain = std::make_unique<MemoryKeychain>();
		mStore = std::make_unique<OrvelleSessionStore>(mKeychain->backend());
		mDone = {};
	}
	void cleanup() {
		// Must come before the reset. The store's end waits for its queued jobs, and a test that
		// stopped early may have left the keychain paused, which would block it.
		mKeychain->resume();
		mStore.reset();
	}

	void jobsRunInOrderOffTheOwnerThread() {
		mKeychain->pause();
		mStore->write("a", "slow", mDone.status("write a"));
		mStore->read("a", mDone.read("read a"));
		mStore->remove("a", mDone.status("remove a"));
		// Once the write is held inside the keychain, the empty list below shows that submitting
		// does not wait and that nothing is reported early.
		QTRY_VERIFY_WITH_TIMEOUT(mKeychain->hasWaitingCall(), waitLimit(5000));
		QVERIFY(mDone.heard.isEmpty());
		mKeychain->resume();
		QTRY_COMPARE_WITH_TIMEOUT(mDone.heard.size(), 3, waitLimit(5000));
		QCOMPARE(mDone.heard, QStringList({"write a=0", "read a=0:slow", "remove a=0"}));
		// All three completions came on the thread that submitted the jobs, while the next check
		// shows that the keychain calls ran elsewhere.
		QCOMPARE(mDone.threads, QSet<QThread *>{QThread::currentThread()});
		QVERIFY(!mKeychain->threads().contains(QThread::currentThread()));
	}

	void statuses_data() {
		QTest::addColumn<QString>("operation");
		QTest::addColumn<QByteArray>("data");
		QTest::addColumn<bool>("existing");
		QTest::addColumn<QString>("heard");
		QTest::addColumn<bool>("kept");
		QTest::newRow("read of a missing item") << "read" << QByteArray() << false << "=-25300:" << false;
		QTest::newRow("read") << "read" << QByteArray() << true << "=0:old" << true;
		// A plain write refuses empty data and leaves the old item alone; replaceOrRemove takes
		// the same input as a request to remove.
		QTest::newRow("write with empty data") << "write" << QByteArray() << true << "=-50" << true;
		QTest::newRow("write replaces") << "write" << QByteArray("new") << true << "=0" << true;
		QTest::newRow("replace-or-remove with empty data") << "replace" << QByteArray() << true << "=0" << false;
		// Removing what is not there counts as success, so a caller need not look first.
		QTest::newRow("replace-or-remove of a missing item") << "replace" << QByteArray() << false << "=0" << false;
		QTest::newRow("replace-or-remove with data") << "replace" << QByteArray("new") << false << "=0" << true;
	}
	void statuses() {
		QFETCH(QString, operation);
		QFETCH(QByteArray, data);
		QFETCH(bool, existing);
		// Put straight into the keychain, so that the store's own write is not part of the setup.
		if (existing) mKeychain->setItem("profile-1", "old");
		if (operation == "read")
			mStore->read("profile-1", mDone.read(""));
		else if (operation == "write")
			mStore->write("profile-1", data, mDone.status(""));
		else
			mStore->replaceOrRemove("profile-1", data, mDone.status(""));
		QTRY_COMPARE_WITH_TIMEOUT(mDone.heard.size(), 1, waitLimit(5000));
		QTEST(mDone.heard.first(), "heard");
		QTEST(mKeychain->hasItem("profile-1"), "kept");
		// An item that is still there holds "old" if the job brought no data, otherwise the new
		// data.
		if (mKeychain->hasItem("profile-1")) QCOMPARE(mKeychain->item("profile-1"), data.isEmpty() ? "old" : data);
	}

	void writeRecordsItsOutcome_data() {
		QTest::addColumn<QByteArray>("data");
		QTest::addColumn<qint32>("forced");
		QTest::addColumn<qint32>("status");
		QTest::addColumn<bool>("flag");
		QTest::newRow("written") << QByteArray("doc") << 0 << 0 << true;
		QTest::newRow("keychain refused") << QByteArray("doc") << -25293 << -25293 << false;
		// Nothing is forced here: the -50 comes from the empty data alone, and the flag is turned
		// off just as for a refusal by the keychain.
		QTest::newRow("empty data") << QByteArray() << 0 << -50 << false;
	}
	void writeRecordsItsOutcome() {
		QFETCH(QByteArray, data);
		QFETCH(qint32, forced);
		QFETCH(qint32, status);
		QFETCH(bool, flag);
		const QString key = "orvelle/session-enabled/profile-1";
		QSettings().setValue(key, !flag); // so that the write must change it
		// The keychain answers this write with the forced status; 0 lets it succeed.
		mKeychain->force(MemoryKeychain::Operation::Write, "profile-1", forced);
		mStore->write("profile-1", data, mDone.status("w"), key);
		QTRY_COMPARE_WITH_TIMEOUT(mDone.heard.size(), 1, waitLimit(5000));
		QCOMPARE(mDone.heard.first(), "w=" + QString::number(status));
		// The fetched column hides the helper of the same name, hence the leading colons.
		QCOMPARE(::flag(key), flag);
	}

	void disableCancelsTheFlagOfQueuedWrites() {
		const QString key = "orvelle/session-enabled/profile-2";
		mKeychain->pause();
		// Occupies the worker, so that the write with the flag is still queued when disable() is
		// called.
		mStore->write("team-message-v1-x", "first", mDone.status("first"));
		QTRY_VERIFY_WITH_TIMEOUT(mKeychain->hasWaitingCall(), waitLimit(5000));
		mStore->write("profile-2", "doc", mDone.status("save"), key);
		// Takes effect at once on this thread, although the keychain is paused, and returns
		// whether the flag was saved.
		QVERIFY(mStore->disable(key));
		QCOMPARE(flag(key), false);
		mKeychain->resume();
		QTRY_COMPARE_WITH_TIMEOUT(mDone.heard.size(), 2, waitLimit(5000));
		// The queued write still stores its document and reports success; it only loses the right
		// to turn the flag back on.
		QCOMPARE(mDone.heard.last(), "save=0");
		QCOMPARE(mKeychain->item("profile-2"), "doc");
		QCOMPARE(flag(key), false);
		// A write submitted after the disable records its flag again.
		mStore->write("profile-2", "doc", mDone.status("again"), key);
		QTRY_COMPARE_WITH_TIMEOUT(mDone.heard.size(), 3, waitLimit(5000));
		QCOMPARE(flag(key), true);
	}

	void failedFlagFlushIsAnIoError() {
		// A folder where the settings file belongs: no one can write it, root included.
		QTemporaryDir dir;
		QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
		// The path is set for the whole process, so later tests would look for their settings in
		// the deleted folder. The guard is declared after the folder and so runs before it is
		// removed.
		const auto restore = qScopeGuard([] {
			QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, qEnvironmentVariable("XDG_CONFIG_HOME"));
		});
		QVERIFY(QDir().mkpath(QSettings().fileName()));
		mStore->write("profile-3", "doc", mDone.status("save"), "orvelle/session-enabled/profile-3");
		QTRY_COMPARE_WITH_TIMEOUT(mDone.heard.size(), 1, waitLimit(5000));
		// The keychain took the document, yet the job reports -36 because its flag could not be
		// saved. The item is not rolled back.
		QCOMPARE(mDone.heard.first(), "save=-36");
		QCOMPARE(mKeychain->item("profile-3"), "doc");
		QVERIFY(!mStore->disable("orvelle/session-enabled/profile-3"));
	}

	void destructionRunsQueuedJobsAndCallsNoOne() {
		// Slows each call, so that jobs are still queued when the store is destroyed.
		mKeychain->setDelay(20);
		for (const char *account : {"a", "b", "c"})
			mStore->write(account, "x", mDone.status(account));
		// Returns only after the queued jobs have run, as the full list of calls right after it
		// shows.
		mStore.reset();
		QCOMPARE(mKeychain->calls(), QStringList({"W:a", "W:b", "W:c"}));
		// Delivers whatever was already posted to this thread, so the empty list means that
		// completions were dropped and not merely late.
		QCoreApplication::sendPostedEvents();
		QCoreApplication::processEvents();
		QVERIFY(mDone.heard.isEmpty());
	}

	void keychainStatuses_data() {
		QTest::addColumn<int>("error");
		QTest::addColumn<qint32>("status");
		QTest::newRow("no error") << int(QKeychain::NoError) << 0;
		QTest::newRow("not found") << int(QKeychain::EntryNotFound) << -25300;
		QTest::newRow("denied by the user") << int(QKeychain::AccessDeniedByUser) << -128;
		QTest::newRow("denied") << int(QKeychain::AccessDenied) << -25293;
		QTest::newRow("no backend") << int(QKeychain::NoBackendAvailable) << -25291;
		QTest::newRow("not implemented") << int(QKeychain::NotImplemented) << -4;
		QTest::newRow("could not delete") << int(QKeychain::CouldNotDeleteEntry) << -26276;
		// Shares its status with the failed deletion above, so the two cannot be told apart from
		// the number.
		QTest::newRow("other") << int(QKeychain::OtherError) << -26276;
	}
	void keychainStatuses() {
		QFETCH(int, error);
		QTEST(OrvelleKeychain::status(error), "status");
	}

	void keychainBadInputTouchesNothing() {
		// The answer is -50 with or without a session bus, so the input has to be checked before
		// the bus: a missing bus would give -25291.
		QCOMPARE(OrvelleKeychain::read({}).status, -50);
		QCOMPARE(OrvelleKeychain::write({}, "x"), -50);
		QCOMPARE(OrvelleKeychain::write("profile-x", {}), -50);
		QCOMPARE(OrvelleKeychain::remove({}), -50);
	}

	// Regression: without a session bus a keychain job waited for ever, and the store's owner
	// with it when it ended.
	void noSessionBusAnswersAtOnce() {
		if (QDBusConnection::sessionBus().isConnected()) QSKIP("a session bus is there (the service_keychain entry)");
		// These calls return their status directly, without a store or worker, so a wait without
		// end would hang the test right here.
		QCOMPARE(OrvelleKeychain::read("profile-x").status, -25291);
		QCOMPARE(OrvelleKeychain::write("profile-x", "x"), -25291);
		QCOMPARE(OrvelleKeychain::remove("profile-x"), -25291);
	}

	void secretServiceRoundTrip() {
		if (!secretServiceRuns()) {
			// Where the service is meant to be running, its absence must fail the test; a skip
			// would hide that nothing was checked.
			if (qEnvironmentVariableIsSet("ORVELLE_REQUIRE_SECRET_SERVICE")) QFAIL("The Secret Service did not start");
			QSKIP("No Secret Service answers on a session bus here (the service_keychain entry provides one)");
		}
		OrvelleSessionStore store;
		// A fresh name for each run, since this store writes to the real keychain and must not
		// meet items left there by others.
		const QString account = "orvelle-test-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
		Completions done;
		store.write(account, "secret", done.status("write"));
		store.read(account, done.read("read"));
		store.remove(account, done.status("remove"));
		store.read(account, done.read("missing"));
		// Removing the item a second time still gives 0, while the read before it reports the item
		// as missing.
		store.remove(account, done.status("again"));
		QTRY_COMPARE_WITH_TIMEOUT(done.heard.size(), 5, waitLimit(20000));
		QCOMPARE(done.heard, QStringList({"write=0", "read=0:secret", "remove=0", "missing=-25300:", "again=0"}));
	}

	// Regression: the core's secrets and the service's session each had a keychain worker of their
	// own. The keychain library keeps one job scheduler for the whole process, without a lock: with
	// jobs on both threads it read jobs already gone (a crash), or waited for ever on a worker that
	// had ended. Here the two stores' jobs interleave as the start and the Assistant make them.
	void bothStoresRunTheirJobsOnOneWorker_data() {
		QTest::addColumn<bool>("secretService");
		QTest::newRow("in memory") << false;
		QTest::newRow("Secret Service") << true;
	}
	void bothStoresRunTheirJobsOnOneWorker() {
		QFETCH(bool, secretService);
		if (secretService && !secretServiceRuns()) {
			if (qEnvironmentVariableIsSet("ORVELLE_REQUIRE_SECRET_SERVICE")) QFAIL("The Secret Service did not start");
			QSKIP("No Secret Service answers on a session bus here (the service_keychain entry provides one)");
		}
		// Three jobs a round, so 600 for each store.
		constexpr int Rounds = 200;
		ThreadRecorder recorder;
		// Called once for each store: each gets its own backend, but both note their threads in
		// the one recorder.
		const auto backend = [&] {
			return recorder.wrap(secretService
			                         ? OrvelleSessionStore::Backend{&OrvelleKeychain::read, &OrvelleKeychain::write,
			                                                        &OrvelleKeychain::remove}
			                         : mKeychain->backend());
		};
		QThread coreThread;
		QObject coreContext;
		// Work posted to this object, and the completions given it as context, then run on the
		// core thread.
		coreContext.moveToThread(&coreThread);
		coreThread.start();
		// As the program ends: the core thread first, then its keychain.
		std::unique_ptr<KeychainSecretStore> secrets;
		// Also covers a check that fails and returns early. The thread has to stop before the
		// secrets go, because functions posted to it still use them. After a normal run, the
		// second quit and wait have nothing left to do.
		const auto end = qScopeGuard([&] {
			coreThread.quit();
			coreThread.wait();
			secrets.reset();
		});
		secrets = std::make_unique<KeychainSecretStore>(backend(), &coreThread);
		auto session = std::make_unique<OrvelleSessionStore>(backend());

		const QString tag = QUuid::createUuid().toString(QUuid::WithoutBraces);
		const QString coreAccount = "orvelle-test-core-" + tag;
		const QString sessionAccount = "orvelle-test-session-" + tag;
		// What each store heard, in order: its own thread writes it, the test reads it once all came.
		QStringList coreHeard;
		// Lets the test's thread follow the progress without touching the list, which the core
		// thread may still be writing.
		std::atomic<int> coreCount{0};
		QStringList sessionHeard;
		for (int round = 0; round < Rounds; ++round) {
			const QByteArray value = QByteArray::number(round);
			// The core asks from its own thread, as its start does with the directories' secrets.
			ThreadHandoff::post(
			    &coreContext,
			    [&, value] {
				    const auto heard = [&](const QString &text) {
					    coreHeard << text;
					    // Counted after the text is added, so the count does not run ahead of the
					    // list.
					    ++coreCount;
				    };
				    // The completions take their own copy of heard, since they run after this
				    // posted function has returned.
				    secrets->write(coreAccount, "core-" + value, &coreContext,
				                   [heard](qint32 status) { heard("write=" + QString::number(status)); });
				    secrets->read(coreAccount, &coreContext, [heard](SecretStore::ReadResult &result) {
					    heard("read=" + QString::number(result.status) + ':' + QString::fromUtf8(result.data));
				    });
				    secrets->remove(coreAccount, &coreContext,
				                    [heard](qint32 status) { heard("remove=" + QString::number(status)); });
			    },
			    Qt::QueuedConnection);
			// The service asks from the user-interface thread, as the Assistant saves its state.
			session->write(sessionAccount, "session-" + value,
			               [&](qint32 status) { sessionHeard << "write=" + QString::number(status); });
			session->read(sessionAccount, [&](OrvelleKeychain::ReadResult &result) {
				sessionHeard << "read=" + QString::number(result.status) + ':' + QString::fromUtf8(result.data);
			});
			session->remove(sessionAccount,
			                [&](qint32 status) { sessionHeard << "remove=" + QString::number(status); });
			// Lets session completions arrive while jobs are still being submitted, in rounds 0,
			// 16, 32 and so on up to 192.
			if (round % 16 == 0) QCoreApplication::processEvents();
		}
		// No job waits without end: all of them come back.
		QTRY_COMPARE_WITH_TIMEOUT(sessionHeard.size(), 3 * Rounds, waitLimit(120000));
		QTRY_COMPARE_WITH_TIMEOUT(coreCount.load(), 3 * Rounds, waitLimit(120000));
		QStringList expectedCore;
		QStringList expectedSession;
		for (int round = 0; round < Rounds; ++round) {
			// Round 7 must give "write=0", "read=0:core-7", "remove=0". The account is the same in
			// every round, so a job out of order would show as a wrong value or a missing item.
			expectedCore << "write=0"
			             << "read=0:core-" + QString::number(round) << "remove=0";
			expectedSession << "write=0"
			                << "read=0:session-" + QString::number(round) << "remove=0";
		}
		QCOMPARE(sessionHeard, expectedSession);
		session.reset();
		coreThread.quit();
		// Only after the thread has ended may its list be read here without a lock.
		coreThread.wait();
		QCOMPARE(coreHeard, expectedCore);
		// Both stores' keychain calls, from two different owner threads, ran on a single thread.
		QCOMPARE(recorder.count(), 1);
	}
};

ORVELLE_TEST(OrvelleSessionStoreTest)
#include "OrvelleSessionStoreTest.moc"
