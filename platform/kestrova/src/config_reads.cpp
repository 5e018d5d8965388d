#include "config_reads.h"

#include "kestrova/sim.h"

#include <atomic>
#include <map>
#include <mutex>

namespace kestrova::detail {
namespace {
struct Watch {
	std::mutex mutex;
	sim::ConfigReadWatcher watcher;
	std::map<const Config *, int> watched;
};

Watch &watch() {
	static Watch state;
	return state;
}

// Without a watcher (the program itself) a read costs one load.
std::atomic<bool> gWatching{false};
thread_local int tUntold = 0;
} // namespace

void watchReadsOf(const Config *config, bool watched) {
	if (!config) return;
	Watch &state = watch();
	std::lock_guard<std::mutex> guard(state.mutex);
	const auto found = state.watched.find(config);
	if (watched)
		++state.watched[config];
	else if (found != state.watched.end() && --found->second == 0)
		state.watched.erase(found);
}

void tellRead(const Config &config, const std::string &section, const std::string &key) {
	if (!gWatching.load(std::memory_order_relaxed) || tUntold > 0) return;
	Watch &state = watch();
	std::lock_guard<std::mutex> guard(state.mutex);
	if (state.watcher && state.watched.count(&config)) state.watcher(section, key);
}

UntoldReads::UntoldReads() {
	++tUntold;
}

UntoldReads::~UntoldReads() {
	--tUntold;
}

} // namespace kestrova::detail

namespace kestrova::sim {

void watchConfigReads(ConfigReadWatcher watcher) {
	auto &state = detail::watch();
	std::lock_guard<std::mutex> guard(state.mutex);
	state.watcher = std::move(watcher);
	detail::gWatching = bool(state.watcher);
}

} // namespace kestrova::sim
