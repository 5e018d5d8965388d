// What the messaging benchmarks share: the fake service with its chat server in a thread of its
// own (so that the UI thread carries only the client side), a clock comparable across threads,
// the wait on a condition while the event loop runs, and the longest stall of that loop.
#pragma once

#include "FakeChatServer.h"
#include "ServiceTestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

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

} // namespace orvelle::bench
