#include "kestrova/core.h"
#include "kestrova/config.h"
#include "kestrova/logging.h"

namespace kestrova {

Core::Core(std::shared_ptr<Config> config) : mConfig(config ? std::move(config) : Config::newEmpty()) {
}

Core::~Core() = default;

std::shared_ptr<Config> Core::getConfig() const {
	return mConfig;
}

int Core::start() {
	if (mGlobalState == GlobalState::On) return 0;
	setGlobalState(GlobalState::On, "Started");
	LoggingService::get()->write("kestrova", LogLevel::Message, "Core started");
	return 0;
}

void Core::stop() {
	if (mGlobalState == GlobalState::Off) return;
	setGlobalState(GlobalState::Shutdown, "Shutdown");
	mConfig->sync();
	setGlobalState(GlobalState::Off, "Off");
	LoggingService::get()->write("kestrova", LogLevel::Message, "Core stopped");
}

GlobalState Core::getGlobalState() const {
	return mGlobalState;
}

void Core::setGlobalState(GlobalState state, const std::string &message) {
	mGlobalState = state;
	std::weak_ptr<Core> weak = weak_from_this();
	post([weak, state, message] {
		if (auto core = weak.lock())
			core->forEachListener([&](const auto &listener) { listener->onGlobalStateChanged(core, state, message); });
	});
}

void Core::post(std::function<void()> callback) {
	std::lock_guard<std::mutex> guard(mQueueMutex);
	mQueue.push_back(std::move(callback));
}

size_t Core::pendingCallbacks() const {
	std::lock_guard<std::mutex> guard(mQueueMutex);
	return mQueue.size();
}

void Core::iterate() {
	for (;;) {
		std::function<void()> callback;
		{
			std::lock_guard<std::mutex> guard(mQueueMutex);
			if (mQueue.empty()) return;
			callback = std::move(mQueue.front());
			mQueue.pop_front();
		}
		callback();
	}
}

} // namespace kestrova
