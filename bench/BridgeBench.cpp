// Round trips UI thread -> core thread -> UI thread through our bridge and carriers, each timed
// alternately with a bare round trip of queued invocations between the same two threads: thread
// wake-ups dominate a round trip and vary with the machine's load, so both figures of a pair
// come from the same moments.
#include "BenchMain.h"
#include "CoreThreadHelpers.h"

#include "tool/thread/SafeConnection.h"
#include "tool/thread/VariantObject.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>

using namespace orvelle::test;

namespace {
using Clock = std::chrono::steady_clock;

// Serves the UI thread's queue until the answer is in.
void waitFor(const bool &done) {
	while (!done)
		QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

class RawRoundTrip {
public:
	void operator()() {
		mDone = false;
		QMetaObject::invokeMethod(
			mCore,
			[this] {
				QMetaObject::invokeMethod(
					&mUi, [this] { mDone = true; }, Qt::QueuedConnection);
			},
			Qt::QueuedConnection);
		waitFor(mDone);
	}

private:
	QObject mUi;
	QObject *mCore = coreContext();
	bool mDone = false;
};

// Alternates which one goes first, so neither always finds the other thread just woken.
template <class Ours> void pairWithRaw(benchmark::State &state, Ours &ours) {
	RawRoundTrip raw;
	double oursSeconds = 0, bareSeconds = 0;
	bool oursFirst = false;
	for (auto _ : state) {
		oursFirst = !oursFirst;
		const auto start = Clock::now();
		oursFirst ? ours() : raw();
		const auto middle = Clock::now();
		oursFirst ? raw() : ours();
		const auto end = Clock::now();
		const double first = std::chrono::duration<double>(middle - start).count();
		const double second = std::chrono::duration<double>(end - middle).count();
		oursSeconds += oursFirst ? first : second;
		bareSeconds += oursFirst ? second : first;
	}
	state.counters["ours"] = benchmark::Counter(oursSeconds, benchmark::Counter::kAvgIterations);
	state.counters["bare"] = benchmark::Counter(bareSeconds, benchmark::Counter::kAvgIterations);
	state.counters["ratio"] = oursSeconds / bareSeconds;
}

void BM_SafeConnectionRoundTrip(benchmark::State &state) {
	using Bridge = SafeConnection<QObject, QObject>;
	auto ui = makeUiSide<QObject>();
	auto model = makeCoreSide<QObject>();
	Bridge::Pointer bridge = Bridge::create(ui, model);
	Bridge *connection = bridge.get();
	bool done = false;
	auto ours = [&] {
		done = false;
		connection->invokeToModel([connection, &done] { connection->invokeToCore([&done] { done = true; }); });
		waitFor(done);
	};
	pairWithRaw(state, ours);
}

void BM_VariantObjectRoundTrip(benchmark::State &state) {
	VariantObject object("bench", QVariant(0));
	// Each answer differs from the last, so each one is announced.
	auto answers = std::make_shared<int>(0);
	object.makeRequest([answers] { return ++*answers; });
	bool done = false;
	QObject::connect(&object, &VariantObject::valueChanged, [&done] { done = true; });
	auto ours = [&] {
		done = false;
		object.requestValue();
		waitFor(done);
	};
	pairWithRaw(state, ours);
}
} // namespace

BENCHMARK(BM_SafeConnectionRoundTrip)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VariantObjectRoundTrip)->UseRealTime()->Unit(benchmark::kMicrosecond);

static const int gComparisons[] = {
	orvelle::bench::registerPaired("SafeConnection round trip vs raw queued round trip", "BM_SafeConnectionRoundTrip",
								   2.0),
	orvelle::bench::registerPaired("VariantObject request/answer vs raw queued round trip", "BM_VariantObjectRoundTrip",
								   2.0),
};
