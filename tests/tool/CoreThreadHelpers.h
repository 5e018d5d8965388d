// Helpers for tests that cross between the UI thread and the core thread.
#pragma once

#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QSemaphore>
#include <functional>
#include <memory>

namespace orvelle::test {

inline QObject *coreContext() {
	return Thread::getKestrovaThread()->getThreadId();
}

// Runs fn in the core thread and waits for it.
inline void runInCoreThread(const std::function<void()> &fn) {
	ThreadHandoff::post(coreContext(), fn, Qt::BlockingQueuedConnection);
}

// Lets everything already queued to the core thread run, then delivers what it posted back.
inline void syncCoreThread() {
	runInCoreThread([] {});
	QCoreApplication::processEvents();
}

// Holds the core thread until released, so calls posted to it stay pending.
class CoreBlocker {
public:
	// The posted wait holds the gate itself: on a busy machine it may run after the blocker is
	// gone (and already released), and must not wait on freed memory.
	CoreBlocker() : mGate(std::make_shared<QSemaphore>()) {
		ThreadHandoff::post(
		    coreContext(), [gate = mGate] { gate->acquire(); }, Qt::QueuedConnection);
	}
	~CoreBlocker() {
		release();
	}
	void release() {
		if (!mReleased) mGate->release();
		mReleased = true;
	}

private:
	std::shared_ptr<QSemaphore> mGate;
	bool mReleased = false;
};

// A core-side object: lives in the core thread, released with a deferred deletion there.
template <class T, class... Args> std::shared_ptr<T> makeCoreSide(Args &&...args) {
	T *object = new T(std::forward<Args>(args)...);
	object->moveToThread(Thread::getKestrovaThread());
	return std::shared_ptr<T>(object, &ThreadHandoff::deleteLater);
}

template <class T, class... Args> QSharedPointer<T> makeUiSide(Args &&...args) {
	return QSharedPointer<T>(new T(std::forward<Args>(args)...), &ThreadHandoff::deleteLater);
}

} // namespace orvelle::test
