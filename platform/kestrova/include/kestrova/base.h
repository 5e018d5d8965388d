// Base types of the telephony core stand-in: objects, listeners and their registration.
#pragma once

#include <algorithm>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>

namespace kestrova {

class Core;

// Root of every listener interface of the library.
class Listener {
public:
	virtual ~Listener() = default;
};

namespace detail {
// Records an add/remove of a listener for the test side (sim::listenerCalls()).
void recordListenerCall(bool added, const void *object, const void *listener);
// Brings the contents' simulated state back to its start (sim::reset()).
void resetContents();
} // namespace detail

// A library object that listeners of interface L can follow.
// The library holds listeners strongly; removing an unknown listener does nothing.
template <typename L> class Listenable {
public:
	virtual ~Listenable() = default;

	void addListener(const std::shared_ptr<L> &listener) {
		if (!listener) return;
		detail::recordListenerCall(true, this, listener.get());
		std::lock_guard<std::mutex> guard(mListenersMutex);
		if (std::find(mListeners.begin(), mListeners.end(), listener) == mListeners.end())
			mListeners.push_back(listener);
	}

	void removeListener(const std::shared_ptr<L> &listener) {
		if (!listener) return;
		detail::recordListenerCall(false, this, listener.get());
		std::lock_guard<std::mutex> guard(mListenersMutex);
		mListeners.remove(listener);
	}

	std::list<std::shared_ptr<L>> getListeners() const {
		std::lock_guard<std::mutex> guard(mListenersMutex);
		return mListeners;
	}

protected:
	// Calls fn on every listener registered now; runs over a copy so listeners may
	// add or remove listeners while being called.
	void forEachListener(const std::function<void(const std::shared_ptr<L> &)> &fn) const {
		for (const auto &listener : getListeners())
			fn(listener);
	}

private:
	mutable std::mutex mListenersMutex;
	std::list<std::shared_ptr<L>> mListeners;
};

} // namespace kestrova
