// Hands a closure to another thread through Qt's event queue. The queue lives in an
// uninstrumented library, so under the thread sanitizer this also marks the hand-over
// (and, for blocking calls, the hand-back) as the ordering it really is.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QSharedPointer>
#include <QThread>
#include <future>
#include <utility>

#if defined(__SANITIZE_THREAD__)
#define ORVELLE_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ORVELLE_TSAN 1
#endif
#endif

#ifdef ORVELLE_TSAN
extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);
#endif

class ThreadHandoff {
public:
	ThreadHandoff() {
		release(this);
	}
	ThreadHandoff(const ThreadHandoff &) {
		release(this);
	}
	ThreadHandoff(ThreadHandoff &&) noexcept {
		release(this);
	}
	ThreadHandoff &operator=(const ThreadHandoff &) = delete;

	// Called first thing in the receiving thread.
	void acquire() const {
		acquire(this);
	}

	static void release(const void *address) {
#ifdef ORVELLE_TSAN
		__tsan_release(const_cast<void *>(address));
#else
		Q_UNUSED(address)
#endif
	}
	static void acquire(const void *address) {
#ifdef ORVELLE_TSAN
		__tsan_acquire(const_cast<void *>(address));
#else
		Q_UNUSED(address)
#endif
	}

	// Deleter of shared pointers to QObjects: a deferred deletion in the object's own thread.
	// The application's event hook acquires what this releases.
	static void deleteLater(QObject *object) {
		release(object);
		object->deleteLater();
	}

	// Shares an object made in this thread with owner's thread (none: it stays here), where
	// the last reference deletes it.
	template <class T> static QSharedPointer<T> shareInThreadOf(T *object, const QObject *owner) {
		if (owner) object->moveToThread(owner->thread());
		return QSharedPointer<T>(object, &ThreadHandoff::deleteLater);
	}

	// Runs fn in target's thread: at once when already there (automatic type), queued
	// otherwise, or waiting for it with Qt::BlockingQueuedConnection.
	template <class F> static bool post(QObject *target, F &&fn, Qt::ConnectionType type = Qt::AutoConnection);
};

namespace detail {
// The hand-off is the last member, so it is constructed after everything it covers.
// Whichever thread drops the last reference to the posted task destroys it, through a
// reference count the sanitizer cannot see either: the run releases, the destructor acquires.
template <class F> struct HandoffTask {
	F fn;
	std::promise<void> *done;
	ThreadHandoff handoff;
	void operator()() {
		handoff.acquire();
		fn();
		std::promise<void> *waiter = done;
		ThreadHandoff::release(&handoff);
		if (waiter) waiter->set_value();
	}
	HandoffTask(HandoffTask &&) = default;
	HandoffTask(const HandoffTask &) = default;
	~HandoffTask() {
		handoff.acquire();
	}
};
} // namespace detail

template <class F> bool ThreadHandoff::post(QObject *target, F &&fn, Qt::ConnectionType type) {
	// Run in place without Qt's dispatch, so only real hand-overs pass through the posting call
	// that the sanitizer's suppressions name.
	if (!target) return false;
	const bool here = target->thread() == QThread::currentThread();
	if (type == Qt::DirectConnection || (type == Qt::AutoConnection && here)) {
		fn();
		return true;
	}
	if (type != Qt::BlockingQueuedConnection) {
		return QMetaObject::invokeMethod(target, detail::HandoffTask<std::decay_t<F>>{std::forward<F>(fn), nullptr, {}},
										 type);
	}
	if (here) {
		fn();
		return true;
	}
	// Waiting on a promise rather than Qt's own blocking call keeps the hand-back visible to
	// the thread sanitizer.
	std::promise<void> done;
	auto finished = done.get_future();
	if (!QMetaObject::invokeMethod(target, detail::HandoffTask<std::decay_t<F>>{std::forward<F>(fn), &done, {}},
								   Qt::QueuedConnection))
		return false;
	finished.wait();
	return true;
}
