#include "../CoreThreadHelpers.h"
#include "TestRegistry.h"

#include "tool/thread/CallbackHelper.h"
#include "tool/thread/VariantObject.h"

#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>
#include <atomic>

using namespace orvelle::test;

namespace {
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
		std::atomic<int> runs{0};
		object.makeRequest([&] {
			++runs;
			return 5;
		});
		QSignalSpy spy(&object, &VariantObject::valueChanged);
		object.requestValue();
		QTRY_COMPARE(runs.load(), 1);
		syncCoreThread();
		QCOMPARE(spy.count(), 0);
		QCOMPARE(object.getValue(), QVariant(5));
	}

	void requestsRunInCoreThreadAndArriveInOrder() {
		VariantObject object("test", QVariant("default"));
		std::atomic<int> runs{0};
		std::atomic<bool> inCore{true};
		object.makeRequest([&] {
			if (!Thread::isInKestrovaThread()) inCore = false;
			return QString("result %1").arg(++runs);
		});
		QSignalSpy spy(&object, &VariantObject::valueChanged);
		object.requestValue();
		object.requestValue();
		QTRY_COMPARE(spy.count(), 2);
		QVERIFY(inCore);
		QCOMPARE(spy.at(0).at(0).toString(), QString("result 1"));
		QCOMPARE(object.getValue().toString(), QString("result 2"));
	}

	void destroyedBeforeTheAnswerIsClean() {
		CoreBlocker blocker;
		std::atomic<int> runs{0};
		auto *object = new VariantObject("test", QVariant(0));
		object->makeRequest([&] { return ++runs; });
		object->requestValue();
		delete object;
		blocker.release();
		syncCoreThread();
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
		QTRY_COMPARE(spy.count(), 1);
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
		QTRY_COMPARE(runs.load(), 1);

		runInCoreThread([&] { emit emitter->changed(); });
		QTRY_COMPARE(runs.load(), 2);
		QTRY_COMPARE(object.getValue(), QVariant(2));

		// A false condition runs nothing: the next true one is the only further run.
		runInCoreThread([&] {
			emit emitter->friendUpdated("sip:bob@example.org");
			emit emitter->friendUpdated("sip:alice@example.org");
		});
		QTRY_COMPARE(object.getValue(), QVariant(3));
		syncCoreThread();
		QCOMPARE(runs.load(), 3);
	}

	void updateAfterDestructionIsDropped() {
		auto emitter = makeCoreSide<Emitter>();
		std::atomic<int> runs{0};
		auto *object = new VariantObject("test", QVariant(0));
		object->makeRequest([&] { return ++runs; });
		object->makeUpdate(emitter.get(), &Emitter::changed);
		delete object;
		runInCoreThread([&] { emit emitter->changed(); });
		syncCoreThread();
		QCOMPARE(runs.load(), 0);
	}

	// Handed to QML without a parent: the JavaScript engine must own it, or each one leaks.
	void callbackHelperBelongsToJavaScript() {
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
