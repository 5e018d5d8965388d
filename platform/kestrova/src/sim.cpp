#include "kestrova/sim.h"
#include "kestrova/base.h"
#include "kestrova/logging.h"

#include <mutex>

namespace kestrova {
namespace {
std::mutex gListenerCallsMutex;
std::vector<sim::ListenerCall> gListenerCalls;
} // namespace

void detail::recordListenerCall(bool added, const void *object, const void *listener) {
	std::lock_guard<std::mutex> guard(gListenerCallsMutex);
	gListenerCalls.push_back({added, object, listener});
}

namespace sim {

std::vector<ListenerCall> listenerCalls() {
	std::lock_guard<std::mutex> guard(gListenerCallsMutex);
	return gListenerCalls;
}

void clearListenerCalls() {
	std::lock_guard<std::mutex> guard(gListenerCallsMutex);
	gListenerCalls.clear();
}

void reset() {
	clearListenerCalls();
	detail::resetContents();
	LoggingService::get()->reset();
	detail::resetLogCollection();
}

void writeLibraryLog(const std::string &domain, LogLevel level, const std::string &message) {
	LoggingService::get()->write(domain, level, message);
}

} // namespace sim
} // namespace kestrova
