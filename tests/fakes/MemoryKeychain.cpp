/*
 * Gives the session store a keychain made of three functions over one shared State. Each function
 * takes the mutex and goes through enter, which records the call, delays or holds it and may hand
 * back a failing status, before it touches the items. The test's own methods use the same mutex
 * but skip enter, so they are neither recorded nor affected by the lock, the delay, a pause or
 * forced statuses.
 */
#include "MemoryKeychain.h"

#include <QMap>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace orvelle::test {

struct MemoryKeychain::State {
	mutable std::mutex mutex;
	std::condition_variable resumed;
	QHash<QString, QByteArray> items;
	// Keyed by operation and account; a pair without an entry reads as 0, which means no forced
	// status.
	QMap<QPair<int, QString>, qint32> forced;
	QStringList calls;
	QSet<QThread *> threads;
	int delayMs = 0;
	bool locked = false;
	bool pausing = false;
	int waiting = 0;

	// Common entry of every call: records it, waits as told and returns the forced status, if any.
	qint32 enter(Operation operation, const QString &account, std::unique_lock<std::mutex> &locker) {
		// The letter is picked by the enum's order, Read, Write, Remove: reading account "a" is
		// recorded as "R:a". Reordering the enum would change the letters.
		calls << QString("RWD"[int(operation)]) + ':' + account;
		threads << QThread::currentThread();
		if (delayMs > 0) {
			// The mutex is free during the sleep, so the test can look at the state and other
			// calls can enter.
			locker.unlock();
			std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
			locker.lock();
		}
		++waiting;
		// The wait gives up the mutex until resume() and holds it again on return, so the caller
		// goes on to the items under the same lock.
		resumed.wait(locker, [this] { return !pausing; });
		--waiting;
		// Looked up after the delay and the pause, so what the test sets while a call is held
		// applies to that call. The lock wins over a forced status.
		if (locked) return operation == Operation::Read ? OrvelleKeychain::ItemNotFound : OrvelleKeychain::UserCanceled;
		return forced.value({int(operation), account}, 0);
	}
};

MemoryKeychain::MemoryKeychain() : mState(std::make_shared<State>()) {
}

OrvelleSessionStore::Backend MemoryKeychain::backend() const {
	// The functions share ownership of the state, so a backend stays usable after the
	// MemoryKeychain is gone.
	const std::shared_ptr<State> state = mState;
	OrvelleSessionStore::Backend backend;
	backend.read = [state](const QString &account) -> OrvelleKeychain::ReadResult {
		std::unique_lock<std::mutex> locker(state->mutex);
		if (const qint32 status = state->enter(Operation::Read, account, locker)) return {status, {}};
		if (account.isEmpty()) return {OrvelleKeychain::BadParameter, {}};
		if (!state->items.contains(account)) return {OrvelleKeychain::ItemNotFound, {}};
		return {OrvelleKeychain::Success, state->items.value(account)};
	};
	backend.write = [state](const QString &account, const QByteArray &data) -> qint32 {
		std::unique_lock<std::mutex> locker(state->mutex);
		if (const qint32 status = state->enter(Operation::Write, account, locker)) return status;
		// Comes after enter, so a call with bad parameters is still recorded and can still be
		// held.
		if (account.isEmpty() || data.isEmpty()) return OrvelleKeychain::BadParameter;
		state->items.insert(account, data);
		return OrvelleKeychain::Success;
	};
	backend.remove = [state](const QString &account) -> qint32 {
		std::unique_lock<std::mutex> locker(state->mutex);
		if (const qint32 status = state->enter(Operation::Remove, account, locker)) return status;
		if (account.isEmpty()) return OrvelleKeychain::BadParameter;
		// Reported as it is; the keychain's own remove turns it into success, replaceOrRemove too.
		return state->items.remove(account) ? OrvelleKeychain::Success : OrvelleKeychain::ItemNotFound;
	};
	return backend;
}

void MemoryKeychain::setItem(const QString &account, const QByteArray &data) {
	std::lock_guard<std::mutex> locker(mState->mutex);
	mState->items.insert(account, data);
}

bool MemoryKeychain::hasItem(const QString &account) const {
	std::lock_guard<std::mutex> locker(mState->mutex);
	return mState->items.contains(account);
}

QByteArray MemoryKeychain::item(const QString &account) const {
	std::lock_guard<std::mutex> locker(mState->mutex);
	// A missing item reads as an empty array; hasItem tells it from one stored empty through
	// setItem.
	return mState->items.value(account);
}

void MemoryKeychain::force(Operation operation, const QString &account, qint32 status) {
	std::lock_guard<std::mutex> locker(mState->mutex);
	if (status == 0)
		mState->forced.remove({int(operation), account});
	else
		mState->forced.insert({int(operation), account}, status);
}

void MemoryKeychain::setLocked(bool locked) {
	std::lock_guard<std::mutex> locker(mState->mutex);
	mState->locked = locked;
}

void MemoryKeychain::setDelay(int ms) {
	std::lock_guard<std::mutex> locker(mState->mutex);
	mState->delayMs = ms;
}

void MemoryKeychain::pause() {
	std::lock_guard<std::mutex> locker(mState->mutex);
	mState->pausing = true;
}

void MemoryKeychain::resume() {
	std::lock_guard<std::mutex> locker(mState->mutex);
	mState->pausing = false;
	mState->resumed.notify_all();
}

bool MemoryKeychain::hasWaitingCall() const {
	std::lock_guard<std::mutex> locker(mState->mutex);
	// After resume() the count stays up until the held thread wakes, so the pause is checked as
	// well.
	return mState->waiting > 0 && mState->pausing;
}

QStringList MemoryKeychain::calls() const {
	// Calls still sleeping or held are in the copy already, since they are recorded on entry.
	std::lock_guard<std::mutex> locker(mState->mutex);
	return mState->calls;
}

QSet<QThread *> MemoryKeychain::threads() const {
	std::lock_guard<std::mutex> locker(mState->mutex);
	return mState->threads;
}

} // namespace orvelle::test
