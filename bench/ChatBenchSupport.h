// What the messaging benchmarks share: the fake service with its chat server in a thread of its
// own (so that the UI thread carries only the client side), a clock comparable across threads,
// the wait on a condition while the event loop runs, the longest stall of that loop, and the cost
// of one event at the end of the open conversation.
#pragma once

#include "BenchMain.h"
#include "FakeChatServer.h"
#include "ServiceTestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvelle::bench {

inline qint64 nowNs() {
	return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
	    .count();
}

// Runs the event loop until condition holds; false after waitMs.
inline bool waitFor(const std::function<bool()> &condition, int waitMs = 120000) {
	QElapsedTimer timer;
	timer.start();
	while (!condition()) {
		if (timer.elapsed() > waitMs) return false;
		QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
	}
	return true;
}

// The fake service, its chat server and whatever data a benchmark serves from them, all built
// and used in a thread of their own.
class FakeChatThread {
public:
	// Runs fn in the fake's thread and returns once it has run.
	template <typename Fn> auto run(Fn fn) {
		using Result = decltype(fn());
		if constexpr (std::is_void_v<Result>) {
			QMetaObject::invokeMethod(&mContext, fn, Qt::BlockingQueuedConnection);
		} else {
			Result result{};
			QMetaObject::invokeMethod(
			    &mContext, [&] { result = fn(); }, Qt::BlockingQueuedConnection);
			return result;
		}
	}
	// setup runs in the fake's thread once the chat server is made: the benchmark's handlers.
	explicit FakeChatThread(const std::function<void(test::FakeChatServer &)> &setup) {
		mThread.start();
		mContext.moveToThread(&mThread);
		run([this, &setup] {
			mServer = std::make_unique<test::FakeTovik7Server>();
			mAccount = std::make_unique<test::FakeTovik7Account>(*mServer);
			mChat = std::make_unique<test::FakeChatServer>(*mServer, *mAccount);
			setup(*mChat);
		});
	}
	~FakeChatThread() {
		run([this] {
			mChat.reset();
			mAccount.reset();
			mServer.reset();
		});
		mThread.quit();
		mThread.wait();
	}
	// Runs fn in the fake's thread; returns at once.
	void post(std::function<void()> fn) {
		QMetaObject::invokeMethod(&mContext, std::move(fn));
	}
	// The chat server: in the fake's thread only.
	test::FakeChatServer &chat() {
		return *mChat;
	}
	QJsonObject loginDocument() {
		return run([this] { return mAccount->loginDocument(); });
	}
	int openSockets() {
		return run([this] { return mChat->openSockets(); });
	}

private:
	QThread mThread;
	QObject mContext;
	std::unique_ptr<test::FakeTovik7Server> mServer;
	std::unique_ptr<test::FakeTovik7Account> mAccount;
	std::unique_ptr<test::FakeChatServer> mChat;
};

// Signed in to the fake and connected, with the first requests answered.
inline bool connectToTheFake(Tovik7Service &service, FakeChatThread &fake) {
	Tovik7ServiceTestAccess::signIn(service, fake.loginDocument());
	service.bootstrap();
	return waitFor([&] { return service.isConnected() && Tovik7ServiceTestAccess::pending(service) == 0; });
}

// The longest time the UI thread's event loop went without running a 1 ms timer.
class StallProbe {
public:
	StallProbe() {
		mTimer.setTimerType(Qt::PreciseTimer);
		mTimer.setInterval(1);
		QObject::connect(&mTimer, &QTimer::timeout, [this] {
			const qint64 now = nowNs();
			mLongestNs = qMax(mLongestNs, now - mLastNs);
			mLastNs = now;
		});
		mLastNs = nowNs();
		mTimer.start();
	}
	double longestMs() const {
		return qMax<qint64>(mLongestNs, nowNs() - mLastNs) / 1e6;
	}

private:
	QTimer mTimer;
	qint64 mLastNs = 0, mLongestNs = 0;
};

// The median of times in nanoseconds, in seconds.
inline double medianOf(std::vector<qint64> values) {
	std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
	return values[values.size() / 2] / 1e9;
}

// Runs the event loop until the service has settled and stays so for a few turns: no reload due,
// no request or reply open. The time its last work ended, or -1 after waitMs.
inline qint64 settledAt(Tovik7Service &service, int waitMs) {
	QElapsedTimer limit;
	limit.start();
	qint64 idleSince = 0;
	for (int quiet = 0; quiet < 20;) {
		if (limit.elapsed() > waitMs) return -1;
		QCoreApplication::sendPostedEvents();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		if (!Tovik7ServiceTestAccess::settled(service)) {
			quiet = 0;
			idleSince = 0;
			// Until the timer, a reply or the fake's data comes.
			QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
			continue;
		}
		if (!idleSince) idleSince = nowNs();
		++quiet;
		QThread::msleep(1);
		QCoreApplication::processEvents();
	}
	return idleSince;
}

// One event at the end of the open conversation: a new message, an edit of the last one, its
// deletion or a reaction to it.
enum class EventKind { New, Edit, Deletion, Reaction };
inline constexpr EventKind EventKinds[] = {EventKind::New, EventKind::Edit, EventKind::Deletion, EventKind::Reaction};
inline const char *const EventKindNames[] = {"new", "edit", "deletion", "reaction"};
inline constexpr int ConversationLengths[] = {100, 10000};

struct ServerEvent {
	const char *method = nullptr;
	QJsonObject payload;
};

// Seconds per event, by kind: handled at once (the service's work and the window's, which reads
// the rows it hears of), and with what follows from it until the list settles. The reload's own
// wait of 250 ms is not work and is left out; what the reload does is counted.
struct EventCosts {
	std::string error;
	double atOnce[4] = {}, settled[4] = {};
};

// rounds of the four kinds on service, its conversation open: event gives each event of a round
// (the server's data changed first, as the server stores before it pushes).
inline EventCosts timeEvents(Tovik7Service &service, int rounds, int waitMs,
                             const std::function<ServerEvent(EventKind, int)> &event) {
	// The window: the whole list when it was replaced, the one row otherwise.
	qsizetype read = 0;
	qint64 firedNs = 0;
	const QMetaObject::Connection connections[] = {
	    QObject::connect(&service, &Tovik7Service::messagesChanged, &service,
	                     [&] { read += service.messages().size(); }),
	    QObject::connect(&service, &Tovik7Service::messageUpdated, &service,
	                     [&](const QString &, const QVariantMap &message) { read += !message.isEmpty(); }),
	    QObject::connect(&service, &Tovik7Service::messageAdded, &service,
	                     [&](const QVariantMap &message) { read += !message.isEmpty(); }),
	    QObject::connect(&Tovik7ServiceTestAccess::reloadTimer(service), &QTimer::timeout, &service,
	                     [&] { firedNs = nowNs(); })};
	const auto disconnect = qScopeGuard([&connections] {
		for (const QMetaObject::Connection &connection : connections)
			QObject::disconnect(connection);
	});
	std::vector<qint64> atOnce[4], settled[4];
	for (int round = 0; round < rounds; ++round) {
		for (const EventKind kind : EventKinds) {
			const ServerEvent next = event(kind, round);
			firedNs = 0;
			const qint64 start = nowNs();
			Tovik7ServiceTestAccess::frame(
			    service,
			    QJsonObject{{"jsonrpc", "2.0"}, {"method", next.method}, {"params", QJsonArray{next.payload}}});
			// The turn ends: the window hears of the change.
			QCoreApplication::sendPostedEvents();
			const qint64 handled = nowNs();
			const qint64 end = settledAt(service, waitMs);
			if (end < 0) return {"the open conversation did not settle"};
			atOnce[int(kind)].push_back(handled - start);
			settled[int(kind)].push_back((handled - start) + (firedNs ? end - firedNs : end - handled));
		}
	}
	benchmark::DoNotOptimize(read);
	EventCosts costs;
	for (int k = 0; k < 4; ++k) {
		costs.atOnce[k] = medianOf(atOnce[k]);
		costs.settled[k] = medianOf(settled[k]);
	}
	return costs;
}

// The costs at each of ConversationLengths as counters ("new100", "newSettled100", …): costsAt
// times a conversation of a length, and no socket stays open after it.
inline void countCosts(benchmark::State &state, const std::function<EventCosts(int)> &costsAt,
                       const std::function<int()> &openSockets) {
	for (auto _ : state) {
		for (const int length : ConversationLengths) {
			const EventCosts costs = costsAt(length);
			if (!costs.error.empty()) {
				state.SkipWithError(costs.error.c_str());
				return;
			}
			for (int k = 0; k < 4; ++k) {
				state.counters[EventKindNames[k] + std::to_string(length)] = costs.atOnce[k];
				state.counters[EventKindNames[k] + std::string("Settled") + std::to_string(length)] = costs.settled[k];
			}
			if (!waitFor([&openSockets] { return openSockets() == 0; })) {
				state.SkipWithError("a socket stayed open");
				return;
			}
		}
	}
}

// The figures of countCosts, 10,000 against 100, each kind at once and until settled.
inline int registerEventCosts(const std::string &conversation, const std::string &benchmark) {
	static const char *const Kinds[] = {"a new message", "an edit", "a deletion", "a reaction"};
	for (int k = 0; k < 4; ++k) {
		const std::string name = EventKindNames[k];
		registerCounters(conversation + ", " + Kinds[k] + " at once: 10,000 messages vs 100", benchmark, name + "10000",
		                 name + "100", 1.5);
		registerCounters("The same until the list settles", benchmark, name + "Settled10000", name + "Settled100", 1.5);
	}
	return 0;
}

} // namespace orvelle::bench
