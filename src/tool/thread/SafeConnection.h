// The only road between a UI-side object A and its core-side partner B: runs a closure in
// the other side's thread only when both ends are alive, and keeps them alive until it ran.
#pragma once

#include "SafeSharedPointer.h"
#include "ThreadHandoff.h"

#include <QDebug>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QSharedPointer>
#include <QThread>
#include <QTimer>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

template <class A, class B> class SafeConnection : public QObject {
public:
	using Pointer = QSharedPointer<SafeConnection<A, B>>;

	static Pointer create(const QSharedPointer<A> &core, const std::shared_ptr<B> &model) {
		return adopt(new SafeConnection(core, model, core.get(), model.get()));
	}
	static Pointer create(const QSharedPointer<A> &core, const QSharedPointer<B> &model) {
		return adopt(new SafeConnection(core, model, core.get(), model.get()));
	}

	~SafeConnection() override {
		QMutexLocker guard(&mMutex);
		// Each relay context goes in its own thread, between that thread's emissions.
		for (QObject *context : mContexts) {
			if (context->thread() == QThread::currentThread()) delete context;
			else ThreadHandoff::deleteLater(context);
		}
		const QString coreName = QString::fromLatin1(typeid(A).name());
		const QString modelName = QString::fromLatin1(typeid(B).name());
		// A posted call dropped without running never released its lock: report any end that
		// outlives the connection by a second.
		if (mModelSide.lockCount() > 0) {
			QTimer::singleShot(1000, mModelSide.get(), [coreName, modelName] {
				qCritical().noquote() << "[SafeConnection] Destroyed 1s ago but a Model is still in memory."
				                      << "Core:" << coreName << "Model:" << modelName;
			});
		}
		if (mCoreSide.lockCount() > 0) {
			QTimer::singleShot(1000, mCoreSide.get(), [coreName, modelName] {
				qCritical().noquote() << "[SafeConnection] Destroyed 1s ago but a Core is still in memory."
				                      << "Core:" << coreName << "Model:" << modelName;
			});
		}
	}

	// Locks both sides or none.
	bool tryLock() {
		QMutexLocker guard(&mMutex);
		const bool coreLocked = mCoreSide.lock();
		const bool modelLocked = mModelSide.lock();
		if (coreLocked && modelLocked) return true;
		if (coreLocked) mCoreSide.unlock();
		if (modelLocked) mModelSide.unlock();
		return false;
	}
	static bool tryLock(const Pointer &connection) {
		return connection && connection->tryLock();
	}

	void unlock() {
		QMutexLocker guard(&mMutex);
		mCoreSide.unlock();
		mModelSide.unlock();
	}

	// Runs fn in B's thread (at once when already there). False when an end is gone and fn was
	// dropped.
	bool invokeToModel(std::function<void()> fn) {
		return invokeTo(false, std::move(fn));
	}
	// Runs fn in A's thread (at once when already there). False as above.
	bool invokeToCore(std::function<void()> fn) {
		return invokeTo(true, std::move(fn));
	}

	// A direct connection of a signal to a hop: read(args...) runs inside the emission, in the
	// emitting thread, and what it returns is handed to apply(A*, value) in A's thread, or
	// run(B*, value) in B's thread, while both ends live. The connection dies with the sender or
	// with the bridge, in the sender's thread (see contextIn); the closure holds the bridge
	// weakly, so it never keeps an end alive.
	template <class Sender, class Signal, class Read, class Apply>
	static QMetaObject::Connection relayToCore(const Pointer &bridge, Sender *sender, Signal signal, Read read,
	                                           Apply apply) {
		return relay<true>(bridge, sender, signal, std::move(read), std::move(apply));
	}
	template <class Sender, class Signal, class Read, class Run>
	static QMetaObject::Connection relayToModel(const Pointer &bridge, Sender *sender, Signal signal, Read read,
	                                            Run run) {
		return relay<false>(bridge, sender, signal, std::move(read), std::move(run));
	}

	// The same through a connection held weakly (by the handlers its owner connects), with the
	// end itself as argument: nothing runs once the connection or either end is gone.
	static bool toModel(const QWeakPointer<SafeConnection<A, B>> &weak, std::function<void(B &)> fn) {
		const Pointer connection = weak.toStrongRef();
		return connection &&
		       connection->invokeToModel([model = connection->mModel, fn = std::move(fn)] { fn(*model); });
	}
	static bool toCore(const QWeakPointer<SafeConnection<A, B>> &weak, std::function<void(A &)> fn) {
		const Pointer connection = weak.toStrongRef();
		return connection && connection->invokeToCore([core = connection->mCore, fn = std::move(fn)] { fn(*core); });
	}

	// Removes every signal connection between the two ends, both directions.
	void disconnectBoth() {
		if (!tryLock()) return;
		QObject::disconnect(mModel, nullptr, mCore, nullptr);
		QObject::disconnect(mCore, nullptr, mModel, nullptr);
		unlock();
	}

	A *getCore() const {
		return mCore;
	}
	B *getModel() const {
		return mModel;
	}
	int coreLockCount() const {
		QMutexLocker guard(&mMutex);
		return mCoreSide.lockCount();
	}
	int modelLockCount() const {
		QMutexLocker guard(&mMutex);
		return mModelSide.lockCount();
	}

	// The raw ends: senders and contexts of the signal connections made across the bridge.
	A *const mCore;
	B *const mModel;

private:
	template <class PA, class PB>
	SafeConnection(const PA &core, const PB &model, A *rawCore, B *rawModel)
	    : mCore(rawCore), mModel(rawModel), mCoreSide(core), mModelSide(model) {
	}

	static Pointer adopt(SafeConnection *connection) {
		Pointer pointer(connection, &ThreadHandoff::deleteLater);
		connection->mSelf = pointer;
		return pointer;
	}

	template <bool ToCore, class Sender, class Signal, class Read, class Apply>
	static QMetaObject::Connection relay(const Pointer &bridge, Sender *sender, Signal signal, Read read, Apply apply) {
		const QWeakPointer<SafeConnection<A, B>> weak = bridge;
		QObject *context = bridge->contextIn(sender->thread());
		return QObject::connect(
		    sender, signal, context,
		    [weak, read = std::move(read), apply = std::move(apply)](const auto &...args) {
			    const auto strong = weak.toStrongRef();
			    if (!strong) return;
			    auto value = read(args...);
			    SafeConnection *raw = strong.get();
			    strong->invokeTo(ToCore, [raw, apply, value = std::move(value)] {
				    if constexpr (ToCore)
					    apply(raw->mCore, value);
				    else
					    apply(raw->mModel, value);
			    });
		    },
		    Qt::DirectConnection);
	}

	// The context of the relays whose sender lives in thread: the bridge itself when it lives
	// there, else an object the bridge keeps in that thread. A relay's connection is then only
	// ever removed in the thread that emits its signal. Were its context an end living in the
	// other thread, that end's destruction would free the relay's functor there while an
	// emission here may be about to call it: Qt frees a dying receiver's functors at once and
	// does not lock a direct emission to another thread's receiver.
	QObject *contextIn(QThread *thread) {
		if (thread == this->thread()) return this;
		QMutexLocker guard(&mMutex);
		for (QObject *context : mContexts)
			if (context->thread() == thread) return context;
		auto *context = new QObject;
		context->moveToThread(thread);
		mContexts.push_back(context);
		return context;
	}

	// One posted call's lock. It is released once: when the call has run, or when the call is
	// dropped unrun (its target's thread ended, its events were removed). A lock never released
	// keeps both ends strongly, and an end that holds its connection then holds itself for ever.
	class LockTicket {
	public:
		LockTicket(SafeConnection *connection, Pointer keepAlive)
		    : mConnection(connection), mKeepAlive(std::move(keepAlive)) {
		}
		LockTicket(const LockTicket &) = delete;
		LockTicket &operator=(const LockTicket &) = delete;
		~LockTicket() {
			release();
		}
		void release() {
			if (SafeConnection *connection = std::exchange(mConnection, nullptr)) connection->unlock();
		}

	private:
		SafeConnection *mConnection;
		Pointer mKeepAlive;
	};

	bool invokeTo(bool toCore, std::function<void()> fn) {
		if (!tryLock()) return false;
		auto ticket = std::make_shared<LockTicket>(this, mSelf.toStrongRef());
		QObject *target = toCore ? static_cast<QObject *>(mCoreSide.get()) : static_cast<QObject *>(mModelSide.get());
		return ThreadHandoff::post(target, [fn = std::move(fn), ticket = std::move(ticket)]() {
			fn();
			ticket->release();
		});
	}

	mutable QMutex mMutex;
	SafeSharedPointer<A> mCoreSide;
	SafeSharedPointer<B> mModelSide;
	QWeakPointer<SafeConnection<A, B>> mSelf;
	std::vector<QObject *> mContexts; // under mMutex
};
