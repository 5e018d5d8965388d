/*
 * Keeps the addresses that count as conference servers, and a switch saying whether call params
 * are valid; tests set both and the library reads them.
 */
#include "sim_conference.h"
#include "kestrova/address.h"
#include "kestrova/sim.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace kestrova::sim {
namespace {
struct ConferenceServers {
	std::mutex mutex;
	std::vector<std::shared_ptr<Address>> uris;
	// Atomic, so it is read and set without the mutex, which guards the list.
	std::atomic<bool> paramsValid{true};
};

ConferenceServers &servers() {
	static ConferenceServers instance;
	return instance;
}
} // namespace

void addConferenceServer(const std::string &uri) {
	auto address = Address::parse(uri);
	// A URI that does not parse is ignored, so the list holds no null for the search to trip over.
	if (!address) return;
	std::lock_guard<std::mutex> guard(servers().mutex);
	servers().uris.push_back(address);
}

void setCallParamsValid(bool valid) {
	servers().paramsValid = valid;
}

bool detail::isConferenceServer(const std::shared_ptr<const Address> &address) {
	if (!address) return false;
	std::lock_guard<std::mutex> guard(servers().mutex);
	// A weak comparison: an address matches without being identical to the one added.
	return std::any_of(servers().uris.begin(), servers().uris.end(),
	                   [&](const auto &uri) { return uri->weakEqual(address); });
}

bool detail::callParamsValid() {
	return servers().paramsValid;
}

void detail::resetConferenceServers() {
	std::lock_guard<std::mutex> guard(servers().mutex);
	servers().uris.clear();
	servers().paramsValid = true;
}

} // namespace kestrova::sim
