/*
 * Checks how a core delivers its callbacks: start(), stop() and post() only queue them, and
 * iterate() runs them in order on the caller's thread. StateRecorder notes each global state as a
 * number and can run a hook in the middle of a delivery, which lets a test change the listeners at
 * that moment.
 */
#include "TestRegistry.h"

#include <QtTest>
#include <kestrova/kestrova.h>
#include <kestrova/sim.h>

namespace {
class StateRecorder : public kestrova::CoreListener {
public:
	void onGlobalStateChanged(const std::shared_ptr<kestrova::Core> &, kestrova::GlobalState state,
	                          const std::string &) override {
		states.push_back(int(state));
		// The hook is optional, and calling an empty std::function would throw.
		if (onState) onState();
	}
	std::vector<int> states;
	std::function<void()> onState;
};
} // namespace

class CoreQueueTest : public QObject {
	Q_OBJECT
private slots:
	void init() {
		kestrova::sim::reset();
	}

	void callbacksWaitForIterateInOrder() {
		auto core = kestrova::Factory::get()->createCore("", "", nullptr);
		auto recorder = std::make_shared<StateRecorder>();
		core->addListener(recorder);
		QCOMPARE(core->start(), 0);
		QCOMPARE(core->getGlobalState(), kestrova::GlobalState::On);
		// The state itself has changed at once; only the news of it waits.
		QVERIFY(recorder->states.empty());
		core->stop();
		core->iterate();
		// start() queued 2, stop() queued 3 and 0, and one iterate() delivers all three.
		QCOMPARE(recorder->states, (std::vector<int>{2, 3, 0}));
		QCOMPARE(core->pendingCallbacks(), size_t(0));
	}

	void callbacksQueuedWhileDeliveringRunInTheSamePass() {
		auto core = std::make_shared<kestrova::Core>();
		std::vector<int> order;
		core->post([&] {
			order.push_back(1);
			core->post([&] { order.push_back(3); });
		});
		core->post([&] { order.push_back(2); });
		core->iterate();
		// The queue held 1 and 2 when the pass began; 3 was added behind 2 while 1 ran.
		QCOMPARE(order, (std::vector<int>{1, 2, 3}));
	}

	void dispatchRunsOverACopy() {
		auto core = std::make_shared<kestrova::Core>();
		auto first = std::make_shared<StateRecorder>();
		auto second = std::make_shared<StateRecorder>();
		core->addListener(first);
		core->addListener(second);
		// The first listener removes the second while being called: the second still hears
		// this event, and none after it.
		first->onState = [&] { core->removeListener(second); };
		core->start();
		core->iterate();
		QCOMPARE(second->states, std::vector<int>{2});
		core->stop();
		core->iterate();
		QCOMPARE(second->states, std::vector<int>{2});
		QCOMPARE(first->states, (std::vector<int>{2, 3, 0}));
	}

	void unknownOrRepeatedListenersAreHarmless() {
		auto core = std::make_shared<kestrova::Core>();
		auto recorder = std::make_shared<StateRecorder>();
		core->removeListener(recorder);
		core->addListener(recorder);
		core->addListener(recorder);
		QCOMPARE(core->getListeners().size(), size_t(1));
		// Each call is logged, even without effect: one removal and two additions, for a single
		// registered listener.
		QCOMPARE(kestrova::sim::listenerCalls().size(), size_t(3));
		kestrova::sim::reset();
		QVERIFY(kestrova::sim::listenerCalls().empty());
	}
};

ORVELLE_TEST(CoreQueueTest)
#include "CoreQueueTest.moc"
