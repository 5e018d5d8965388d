/*
 * Checks the life of a VariantObject: a request closure runs in the core thread, its answer
 * travels back, and valueChanged fires if the value differs from the one held. The tests cover
 * silent results, order, updates driven by signals, and deletion while a request is still queued.
 * Two more follow the ownership of QObject handles carried inside an answer. Since work is split
 * over two threads, the tests wait on counters or signal spies first and then sync the core thread
 * before claiming that nothing further happened.
 */
#include "../CoreThreadHelpers.h"
#include "TestRegistry.h"

#include "tool/thread/CallbackHelper.h"
#include "tool/thread/QmlHandle.h"
#include "tool/thread/VariantObject.h"

#include "WaitLimit.h"
#include <QPointer>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>
#include <atomic>

using namespace orvelle::test;

namespace {
// Made on the core side by the update tests, so that its signals are emitted in the core thread as
// well.
class Emitter : public QObject {
	Q_OBJECT
signals:
	void changed();
	void friendUpdated(QString address);
};
} // namespace

class VariantObjectTest : public QObject {
	Q_OBJECT
private slots:
	void resultEqualToDefaultIsSilent() {
		VariantObject object("test", QVariant(5));
		// Atomic because the closure counts in the core thread while the test polls from its own.
		std::atomic<int> runs{0};
		object.makeRequest([&] {
			++runs;
			return 5;
		});
		QSignalSpy spy(&object, &VariantObject::valueChanged);
		object.requestValue();
		QTRY_COMPARE_WITH_TIMEOUT(runs.load(), 1, waitLimit(5000));
		// The counter reaches 1 while the request is still running, so the core thread is synced
		// before the test concludes that no signal came.
		syncCoreThread();
		QCOMPARE(spy.count(), 0);
		QCOMPARE(object.getValue(), QVariant(5));
	}

	void requestsRunInCoreThreadAndArriveInOrder() {
		VariantObject object("test", QVariant("default"));
		std::atomic<int> runs{0};
		std::atomic<bool> inCore{true};
		object.makeRequest([&] {
			// The flag can only fall to false, so one run in the wrong thread is remembered even
			// if a later run is in the right one.
			if (!Thread::isInKestrovaThread()) inCore = false;
			return QString("result %1").arg(++runs);
		});
		QSignalSpy spy(&object, &VariantObject::valueChanged);
		object.requestValue();
		object.requestValue();
		QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, waitLimit(5000));
		QVERIFY(inCore);
		QCOMPARE(spy.at(0).at(0).toString(), QString("result 1"));
		QCOMPARE(object.getValue().toString(), QString("result 2"));
	}

	void destroyedBeforeTheAnswerIsClean() {
		// Keeps the core thread busy, so the request is still queued when the object is deleted.
		// It must be released before the sync below, which needs that thread to move again.
		CoreBlocker blocker;
		std::atomic<int> runs{0};
		auto *object = new VariantObject("test", QVariant(0));
		object->makeRequest([&] { return ++runs; });
		object->requestValue();
		delete object;
		blocker.release();
		syncCoreThread();
		// The test does not return to an event loop here, so pending deferred deletions are
		// carried out by hand; the second sync lets the core thread finish what they set off.
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		syncCoreThread();
		// The request posted before the deletion still runs once; its answer reaches nobody.
		QCOMPARE(runs.load(), 1);
	}

	void setDefaultValueReplacesSilently() {
		VariantObject object("test", QVariant(1));
		object.makeRequest([] { return 2; });
		QSignalSpy spy(&object, &VariantObject::valueChanged);
		object.requestValue();
		QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, waitLimit(5000));
		object.setDefaultValue(7);
		QCOMPARE(object.getValue(), QVariant(7));
		QCOMPARE(spy.count(), 1);
	}

	void updateSignalsRerunTheRequest() {
		auto emitter = makeCoreSide<Emitter>();
		VariantObject object("test", QVariant(0));
		std::atomic<int> runs{0};
		object.makeRequest([&] { return ++runs; });
		object.makeUpdate(emitter.get(), &Emitter::changed);
		object.makeUpdateCond(emitter.get(), &Emitter::friendUpdated,
		                      [](const QString &address) { return address == "sip:alice@example.org"; });
		object.requestValue();
		QTRY_COMPARE_WITH_TIMEOUT(runs.load(), 1, waitLimit(5000));

		runInCoreThread([&] { emit emitter->changed(); });
		QTRY_COMPARE_WITH_TIMEOUT(runs.load(), 2, waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(object.getValue(), QVariant(2), waitLimit(5000));

		// A false condition runs nothing: the next true one is the only further run.
		runInCoreThread([&] {
			emit emitter->friendUpdated("sip:bob@example.org");
			emit emitter->friendUpdated("sip:alice@example.org");
		});
		QTRY_COMPARE_WITH_TIMEOUT(object.getValue(), QVariant(3), waitLimit(5000));
		syncCoreThread();
		// The first request makes 1, changed makes 2 and the matching address makes 3; a run for
		// the other address would have made it 4.
		QCOMPARE(runs.load(), 3);
	}

	void updateAfterDestructionIsDropped() {
		auto emitter = makeCoreSide<Emitter>();
		std::atomic<int> runs{0};
		auto *object = new VariantObject("test", QVariant(0));
		object->makeRequest([&] { return ++runs; });
		object->makeUpdate(emitter.get(), &Emitter::changed);
		// The emitter outlives the object, so the signal below is really emitted with its former
		// receiver gone.
		delete object;
		runInCoreThread([&] { emit emitter->changed(); });
		syncCoreThread();
		QCOMPARE(runs.load(), 0);
	}

	// An answer that is a fresh handle for QML (made in the core thread, owned by the engine once
	// read) has no owner until QML reads it: unread ones go with the answer, read ones stay.
	void unreadHandlesAreDeleted_data() {
		QTest::addColumn<QString>("path");
		QTest::newRow("read by QML") << "read";
		QTest::newRow("left unread") << "unread";
		QTest::newRow("replaced unread") << "replaced";
		QTest::newRow("arrives after the answer is gone") << "late";
	}
	void unreadHandlesAreDeleted() {
		QFETCH(QString, path);
		// A QPointer turns null when its object is deleted, which lets the test see a deletion it
		// did not perform.
		QList<QPointer<QObject>> made;
		auto *object = new VariantObject("test");
		object->makeRequest([&made]() -> QVariant {
			auto *handle = new QObject();
			QmlHandle::adopt(handle);
			made << handle;
			return QVariant::fromValue(handle);
		});
		QSignalSpy spy(object, &VariantObject::valueChanged);
		// With the core thread held, the handle is made after the object that asked for it has
		// been deleted, so the answer finds no receiver.
		if (path == "late") {
			CoreBlocker blocker;
			object->requestValue();
			delete object;
			blocker.release();
			syncCoreThread();
		} else {
			object->requestValue();
			QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, waitLimit(5000));
			// This getValue call stands for QML's read and is what moves the handle out of the
			// answer's ownership; the other paths must not call it.
			if (path == "read") QVERIFY(object->getValue().value<QObject *>());
			if (path == "replaced") {
				object->requestValue();
				QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, waitLimit(5000));
				QVERIFY2(made.first().isNull(), "the unread first answer goes when the second comes");
			}
			delete object;
		}
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		// Without this an empty list would let the loop below pass without checking a handle.
		QVERIFY(!made.isEmpty());
		if (path == "read") {
			QVERIFY2(!made.first().isNull(), "a handle QML has read belongs to the engine");
			// No engine takes part in this test, so the handle that was read has to be freed here.
			delete made.first().data();
		} else {
			for (const auto &handle : made)
				QVERIFY(handle.isNull());
		}
	}

	// A handle QML has read is the engine's: once collected, the answer reads as null, never as
	// the pointer it held.
	void collectedHandleReadsAsNull() {
		auto *object = new VariantObject("test");
		object->makeRequest([]() -> QVariant {
			auto *handle = new QObject();
			QmlHandle::adopt(handle);
			return QVariant::fromValue(handle);
		});
		QSignalSpy spy(object, &VariantObject::valueChanged);
		object->requestValue();
		QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, waitLimit(5000));
		delete object->getValue().value<QObject *>(); // as the garbage collector does
		const QVariant after = object->getValue();
		// The answer keeps its pointer type and holds null, rather than turning into an invalid
		// variant.
		QCOMPARE(after.metaType(), QMetaType::fromType<QObject *>());
		QCOMPARE(after.value<QObject *>(), nullptr);
		delete object; // and nothing is freed twice
	}

	// Handed to QML without a parent: the JavaScript engine must own it, or each one leaks.
	void callbackHelperBelongsToJavaScript() {
		// No JavaScript value wraps the helper in this test, so the unique_ptr frees it.
		std::unique_ptr<CallbackHelper> helper(new CallbackHelper());
		QCOMPARE(QQmlEngine::objectOwnership(helper.get()), QQmlEngine::JavaScriptOwnership);
		QVariantList received;
		connect(
		    helper.get(), &CallbackHelper::cb, helper.get(), [&](QVariant value) { received << value; },
		    Qt::DirectConnection);
		emit helper->cb("a");
		emit helper->cb("b");
		QCOMPARE(received, (QVariantList{"a", "b"}));
	}
};

ORVELLE_TEST(VariantObjectTest)
#include "VariantObjectTest.moc"
