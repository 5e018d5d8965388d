/*
 * Tests when a listener object is registered on a core and how long it lives. A follower is
 * registered only while it has both a monitor, the core, and a self reference, a shared pointer to
 * itself; the simulated library logs the calls and calls() turns them into short strings to
 * compare. The self reference also keeps the follower alive until it is cleared, directly or
 * through removeListener.
 */
#include "TestRegistry.h"

#include "tool/AbstractObject.h"
#include "tool/thread/Listener.h"
#include "tool/thread/ThreadHandoff.h"

#include <QPointer>
#include <QtTest>
#include <kestrova/kestrova.h>
#include <kestrova/sim.h>

namespace {
class CoreFollower : public Listener<kestrova::Core, kestrova::CoreListener>,
                     public kestrova::CoreListener,
                     public AbstractObject {
public:
	explicit CoreFollower(std::shared_ptr<kestrova::Core> core)
	    : ::Listener<kestrova::Core, kestrova::CoreListener>(std::move(core)) {
	}
	QString getClassName() const override {
		return "CoreFollower";
	}
};

// The deleter defers destruction, so tests send DeferredDelete events after dropping the last
// reference.
std::shared_ptr<CoreFollower> makeFollower(const std::shared_ptr<kestrova::Core> &core) {
	return std::shared_ptr<CoreFollower>(new CoreFollower(core), &ThreadHandoff::deleteLater);
}

// "+" for addListener, "-" for removeListener, with the object they were made on.
QStringList calls(const std::vector<const void *> &objects) {
	QStringList result;
	for (const auto &call : kestrova::sim::listenerCalls()) {
		// The digit is the position in objects, so "-1" is a removal on the second object. An
		// object not in the vector gets the vector's size.
		const auto it = std::find(objects.begin(), objects.end(), call.object);
		result << QString("%1%2").arg(call.added ? "+" : "-").arg(it - objects.begin());
	}
	return result;
}

// The Listenable base may lie at another address than the Core itself, and void pointers compare
// by plain address, so the cast has to come first.
const void *listenable(const std::shared_ptr<kestrova::Core> &core) {
	return static_cast<const kestrova::Listenable<kestrova::CoreListener> *>(core.get());
}
} // namespace

class ListenerTest : public QObject {
	Q_OBJECT
private slots:
	void init() {
		// QtTest runs init before each test, so none sees calls logged by the one before.
		kestrova::sim::reset();
	}

	void registrationFollowsMonitorAndSelf() {
		auto core = std::make_shared<kestrova::Core>();
		auto other = std::make_shared<kestrova::Core>();
		const std::vector<const void *> objects{listenable(core), listenable(other)};

		auto follower = makeFollower(core);
		QCOMPARE(calls(objects), QStringList{});
		follower->setSelf(follower);
		QCOMPARE(calls(objects), QStringList{"+0"});
		QCOMPARE(core->getListeners().size(), size_t(1));

		// The same pointer again: unregistered, then registered anew.
		follower->setSelf(follower);
		QCOMPARE(calls(objects), (QStringList{"+0", "-0", "+0"}));

		follower->setMonitor(nullptr);
		QCOMPARE(calls(objects), (QStringList{"+0", "-0", "+0", "-0"}));
		QVERIFY(follower->mSelf);
		follower->setMonitor(other);
		QCOMPARE(calls(objects), (QStringList{"+0", "-0", "+0", "-0", "+1"}));
		QVERIFY(core->getListeners().empty());
		QCOMPARE(other->getListeners().size(), size_t(1));

		// Breaks the cycle: mSelf would keep the follower alive after the local pointer is gone.
		follower->setSelf(nullptr);
	}

	void removeListenerIsQueued() {
		auto core = std::make_shared<kestrova::Core>();
		const std::vector<const void *> objects{listenable(core)};
		auto follower = makeFollower(core);
		follower->setSelf(follower);
		kestrova::sim::clearListenerCalls();

		emit follower->removeListener();
		QCOMPARE(calls(objects), QStringList{});
		QCoreApplication::processEvents();
		QCOMPARE(calls(objects), QStringList{"-0"});
		QVERIFY(!follower->mSelf);
		QCOMPARE(follower->mMonitor, core);

		// A second request changes nothing.
		emit follower->removeListener();
		QCoreApplication::processEvents();
		QCOMPARE(calls(objects), QStringList{"-0"});
	}

	void selfReferenceKeepsModelUntilDetached() {
		auto core = std::make_shared<kestrova::Core>();
		auto follower = makeFollower(core);
		follower->setSelf(follower);
		QPointer<QObject> watch = follower.get();
		// Queued while the pointer still exists. Sending only DeferredDelete events below leaves
		// this call waiting, so mSelf still holds the follower.
		emit follower->removeListener();
		follower.reset();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		QVERIFY(watch);

		// Delivers the queued call, which clears mSelf, the last reference; only then is there a
		// deletion for the next line to carry out.
		QCoreApplication::sendPostedEvents(watch.data(), QEvent::MetaCall);
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		QVERIFY(!watch);
		QVERIFY(core->getListeners().empty());
	}

	void destroyingWithoutSelfCallsNothing() {
		auto core = std::make_shared<kestrova::Core>();
		{
			auto follower = makeFollower(core);
			follower.reset();
			QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		}
		// Never registered without a self reference, the follower has nothing to remove when
		// destroyed.
		QVERIFY(kestrova::sim::listenerCalls().empty());
	}
};

ORVELLE_TEST(ListenerTest)
#include "ListenerTest.moc"
