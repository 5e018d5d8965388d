// The telephony core: owns the callback queue that iterate() drains.
#pragma once

#include "kestrova/base.h"
#include "kestrova/enums.h"

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace kestrova {

class Config;

class CoreListener : public Listener {
public:
	virtual void onGlobalStateChanged(const std::shared_ptr<Core> &core, GlobalState state,
									  const std::string &message) {
		(void)core, (void)state, (void)message;
	}
};

class Core : public Listenable<CoreListener>, public std::enable_shared_from_this<Core> {
public:
	explicit Core(std::shared_ptr<Config> config = nullptr);
	~Core() override;

	std::shared_ptr<Config> getConfig() const;

	// Lifecycle. start() leaves the core On when it returns; stop() brings it back Off.
	int start();
	void stop();
	GlobalState getGlobalState() const;

	// Delivers every queued callback, first in first out. Callbacks queued while
	// delivering are delivered in the same call.
	void iterate();

	// Queues a callback for the next iterate(); any thread may queue.
	void post(std::function<void()> callback);
	size_t pendingCallbacks() const;

	// Log collection, process-wide and usable from any thread: the logging service's messages
	// are appended to "<path>/<prefix>1.log"; a full file becomes "<prefix>2.log".
	static void setLogCollectionPath(const std::string &path);
	static std::string getLogCollectionPath();
	static void setLogCollectionPrefix(const std::string &prefix);
	static std::string getLogCollectionPrefix();
	static void setLogCollectionMaxFileSize(size_t size);
	static size_t getLogCollectionMaxFileSize();
	static void enableLogCollection(LogCollectionState state);
	static LogCollectionState logCollectionEnabled();

private:
	void setGlobalState(GlobalState state, const std::string &message);

	std::shared_ptr<Config> mConfig;
	mutable std::mutex mQueueMutex;
	std::deque<std::function<void()>> mQueue;
	GlobalState mGlobalState = GlobalState::Off;
};

} // namespace kestrova
