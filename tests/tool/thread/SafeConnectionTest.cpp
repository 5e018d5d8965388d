#include "../CoreThreadHelpers.h"
#include "TestRegistry.h"

#include "tool/thread/SafeConnection.h"

#include "WaitLimit.h"
#include <QPointer>
#include <QtTest>
#include <atomic>

using namespace orvelle::test;

namespace {
class UiSide : public QObject {
	Q_OBJECT
public:
	bool pingConnected() const {
		return isSignalConnected(QMetaMethod::fromSignal(&UiSide::lPing));
	}
signals:
	void lPing();
};

class ModelSide : public QObject {
	Q_OBJECT
public:
	int pingedReceivers() const {
		return receivers(SIGNAL(pinged()));
	}
signals:
	void pinged();
};

using Bridge = SafeConnection<UiSide, ModelSide>;
} // namespace

class SafeConnectionTest : public QObject {
	Q_OBJECT
private slots:
	void deadModelPostsNothing() {
		auto ui = makeUiSide<UiSide>();
		auto model = makeCoreSide<ModelSide>();
		auto bridge = Bridge::create(ui, model);
		model.reset();
		bool ran = false;
		bridge->invokeToModel([&] { ran = true; });
		syncCoreThread();
		QVERIFY(!ran);
		QCOMPARE(bridge->coreLockCount(), 0);
		QCOMPARE(bridge->modelLockCount(), 0);
		QVERIFY(!bridge->tryLock());
	}

	void callFromTargetThreadRunsAtOnce() {
		auto ui = makeUiSide<UiSide>();
		auto model = makeCoreSide<ModelSide>();
		auto bridge = Bridge::create(ui, model);

		bool ranBeforeReturn = false;
		runInCoreThread([&] {
			bool ran = false;
			bridge->invokeToModel([&] { ran = true; });
			ranBeforeReturn = ran;
		});
		QVERIFY(ranBeforeReturn);

		// From the UI thread, the same call is queued to the core thread.
		std::atomic<QThread *> ranIn{nullptr};
		{
			CoreBlocker blocker;
			bridge->invokeToModel([&] { ranIn = QThread::currentThread(); });
			QCOMPARE(ranIn.load(), nullptr);
		}
		syncCoreThread();
		QCOMPARE(ranIn.load(), Thread::getKestrovaThread());

		// And back: invokeToCore from the core thread runs in the UI thread.
		QThread *coreRanIn = nullptr;
		runInCoreThread([&] { bridge->invokeToCore([&] { coreRanIn = QThread::currentThread(); }); });
		QCOMPARE(coreRanIn, nullptr);
		QTRY_COMPARE_WITH_TIMEOUT(coreRanIn, QThread::currentThread(), waitLimit(5000));
		QCOMPARE(bridge->coreLockCount(), 0);
		QCOMPARE(bridge->modelLockCount(), 0);
	}

	void pendingCallsCountLocks() {
		auto ui = makeUiSide<UiSide>();
		auto model = makeCoreSide<ModelSide>();
		auto bridge = Bridge::create(ui, model);
		std::atomic<int> runs{0};
		{
			CoreBlocker blocker;
			for (int i = 0; i < 3; ++i)
				bridge->invokeToModel([&] { ++runs; });
			QCOMPARE(bridge->coreLockCount(), 3);
			QCOMPARE(bridge->modelLockCount(), 3);
		}
		syncCoreThread();
		QCOMPARE(runs.load(), 3);
		QCOMPARE(bridge->coreLockCount(), 0);
		QCOMPARE(bridge->modelLockCount(), 0);
	}

	void pendingCallsKeepBothEndsAlive() {
		auto ui = makeUiSide<UiSide>();
		auto model = makeCoreSide<ModelSide>();
		QPointer<UiSide> uiWatch = ui.get();
		std::weak_ptr<ModelSide> modelWatch = model;
		auto bridge = Bridge::create(ui, model);
		QPointer<QObject> bridgeWatch = bridge.get();

		std::atomic<int> runs{0};
		std::atomic<bool> endsAliveWhileRunning{true};
		CoreBlocker blocker;
		for (int i = 0; i < 3; ++i)
			bridge->invokeToModel([&, uiWatch] {
				if (modelWatch.expired() || !uiWatch) endsAliveWhileRunning = false;
				++runs;
			});
		// The owner lets go of everything while the calls are pending.
		bridge.reset();
		ui.reset();
		model.reset();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		QVERIFY(uiWatch);
		QVERIFY(!modelWatch.expired());
		QVERIFY(bridgeWatch);

		blocker.release();
		QTRY_COMPARE_WITH_TIMEOUT(runs.load(), 3, waitLimit(5000));
		QVERIFY(endsAliveWhileRunning);
		// Once the last call has run, both ends and the connection go away.
		QTRY_VERIFY_WITH_TIMEOUT(modelWatch.expired(), waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(!uiWatch, waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(!bridgeWatch, waitLimit(5000));
	}

	// A call dropped before it ran (its events removed, its thread ended) releases its lock: a
	// lock kept would hold both ends for ever, and an end holding its connection would never go.
	void droppedCallReleasesItsLock() {
		auto ui = makeUiSide<UiSide>();
		auto model = makeCoreSide<ModelSide>();
		const QWeakPointer<UiSide> uiWatch = ui;
		auto bridge = Bridge::create(ui, model);
		bool ran = false, posted = false;
		runInCoreThread([&] { posted = bridge->invokeToCore([&] { ran = true; }); });
		QVERIFY(posted);
		QCOMPARE(bridge->coreLockCount(), 1);
		QCoreApplication::removePostedEvents(ui.get(), QEvent::MetaCall);
		QCOMPARE(bridge->coreLockCount(), 0);
		QCOMPARE(bridge->modelLockCount(), 0);
		QVERIFY(!ran);
		ui.reset();
		QVERIFY(uiWatch.isNull());
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	}

	void tooMuchUnlockingWarns() {
		auto ui = makeUiSide<UiSide>();
		auto model = makeCoreSide<ModelSide>();
		auto bridge = Bridge::create(ui, model);
		MessageCapture capture;
		bridge->unlock();
		QCOMPARE(capture.count(QtWarningMsg, "[SafeConnection] too much unlocking on"), 2);
		QCOMPARE(bridge->coreLockCount(), 0);
		QVERIFY(!Bridge::tryLock(Bridge::Pointer()));
	}

	void disconnectBothRemovesEveryConnection() {
		auto ui = makeUiSide<UiSide>();
		auto model = makeCoreSide<ModelSide>();
		auto bridge = Bridge::create(ui, model);
		int uiToModel = 0, modelToUi = 0;
		connect(
		    ui.get(), &UiSide::lPing, model.get(), [&] { ++uiToModel; }, Qt::DirectConnection);
		connect(
		    model.get(), &ModelSide::pinged, ui.get(), [&] { ++modelToUi; }, Qt::DirectConnection);
		emit ui->lPing();
		emit model->pinged();
		QCOMPARE(uiToModel, 1);
		QCOMPARE(modelToUi, 1);

		bridge->disconnectBoth();
		emit ui->lPing();
		emit model->pinged();
		QCOMPARE(uiToModel, 1);
		QCOMPARE(modelToUi, 1);
		QCOMPARE(bridge->coreLockCount(), 0);
	}

	// A relay's connection is removed only in the thread that emits its signal: the UI end dying
	// leaves it to the bridge, which goes in the core thread. Removed in the UI thread, Qt would
	// free the relay's functor there while a core-thread emission may be calling it.
	void relayIsRemovedInTheEmittingThread() {
		auto ui = makeUiSide<UiSide>();
		auto model = makeCoreSide<ModelSide>();
		Bridge::Pointer bridge;
		runInCoreThread([&] { bridge = Bridge::create(ui, model); });
		std::atomic<int> applied{0};
		Bridge::relayToCore(
		    bridge, model.get(), &ModelSide::pinged, [] { return 1; },
		    [&applied](UiSide *, int value) { applied += value; });
		const auto receivers = [&model] {
			int count = -1;
			runInCoreThread([&] { count = model->pingedReceivers(); });
			return count;
		};
		const auto ping = [&model] { runInCoreThread([&] { emit model->pinged(); }); };
		ping();
		QTRY_COMPARE_WITH_TIMEOUT(applied.load(), 1, waitLimit(5000));

		ui.reset();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		QCOMPARE(receivers(), 1);
		ping();
		QCoreApplication::processEvents();
		QCOMPARE(applied.load(), 1);

		bridge.reset();
		syncCoreThread();
		QCOMPARE(receivers(), 0);
	}

	// The same the other way: a relay from the UI end to a bridge made in the core thread gets a
	// context in the UI thread, which goes there with the bridge.
	void relayToModelIsRemovedInTheEmittingThread() {
		auto ui = makeUiSide<UiSide>();
		auto model = makeCoreSide<ModelSide>();
		Bridge::Pointer bridge;
		runInCoreThread([&] { bridge = Bridge::create(ui, model); });
		std::atomic<int> ran{0};
		Bridge::relayToModel(
		    bridge, ui.get(), &UiSide::lPing, [] { return 1; }, [&ran](ModelSide *, int value) { ran += value; });
		emit ui->lPing();
		syncCoreThread();
		QCOMPARE(ran.load(), 1);

		model.reset();
		runInCoreThread([] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); });
		QVERIFY(ui->pingConnected());
		emit ui->lPing();
		syncCoreThread();
		QCOMPARE(ran.load(), 1);

		runInCoreThread([&] { bridge.reset(); });
		QTRY_VERIFY_WITH_TIMEOUT(!ui->pingConnected(), waitLimit(5000));
	}

	void destroyedWhileLockedReportsLiveModel() {
		auto ui = makeUiSide<UiSide>();
		auto model = makeCoreSide<ModelSide>();
		auto bridge = Bridge::create(ui, model);
		MessageCapture capture;
		// A lock that is never released stands for a posted call that was dropped.
		QVERIFY(bridge->tryLock());
		bridge.reset();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		QTRY_COMPARE_WITH_TIMEOUT(capture.count(QtCriticalMsg, "Destroyed 1s ago but a Model is still in memory."), 1,
		                          waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(capture.count(QtCriticalMsg, "Destroyed 1s ago but a Core is still in memory."), 1,
		                          waitLimit(5000));
	}
};

ORVELLE_TEST(SafeConnectionTest)
#include "SafeConnectionTest.moc"
