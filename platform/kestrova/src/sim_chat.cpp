/*
 * Simulates the chat network in memory: the cores that can be reached, the factories that accept
 * or refuse, and a file server. Cores join and leave as they start and stop, and coreAt() finds
 * the one that has an account at an address. One mutex guards it all and is let go before a core
 * is asked anything. resetChat() drops scripted answers and stored files and keeps the cores.
 */
#include "sim_chat.h"
#include "addresses.h"
#include "kestrova/address.h"
#include "kestrova/core.h"
#include "kestrova/sim.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <vector>

namespace kestrova::sim {
namespace {
// Everything a reset brings back to its start (the cores stay: they leave when they stop).
struct ChatServersState {
	std::map<std::string, bool> chatServers; // by factory URI: accepts
	FileServer fileServer;
	std::map<std::string, std::string> files;
	// Both the count of stored files and the number in the next key. It returns to 0 along with
	// the files, so a key may come back after a reset.
	int uploads = 0;
};

struct ChatNetwork : ChatServersState {
	std::mutex mutex;
	// Weak, so the network does not keep alive a core that never left.
	std::vector<std::weak_ptr<Core>> cores;
};

ChatNetwork &chatNetwork() {
	static ChatNetwork instance;
	return instance;
}

constexpr char FileServerUrl[] = "https://127.0.0.1/sim-files/";
} // namespace

void setChatServerAccepts(const std::string &factoryUri, bool accepts) {
	const auto address = Address::parse(factoryUri);
	if (!address) return;
	ChatNetwork &n = chatNetwork();
	std::lock_guard<std::mutex> guard(n.mutex);
	// The URI is parsed and written out again so that the key has the form chatServerAccepts()
	// looks up; one that does not parse is ignored.
	n.chatServers[address->asStringUriOnly()] = accepts;
}

void setFileServer(const FileServer &server) {
	ChatNetwork &n = chatNetwork();
	std::lock_guard<std::mutex> guard(n.mutex);
	n.fileServer = server;
	// A transfer takes at least one step: 0 and -3 both become 1.
	if (n.fileServer.steps < 1) n.fileServer.steps = 1;
}

int uploadedFileCount() {
	ChatNetwork &n = chatNetwork();
	std::lock_guard<std::mutex> guard(n.mutex);
	return n.uploads;
}

namespace detail {
namespace {
// Drops the cores that are gone, and `core`. The caller holds the lock.
void dropCores(ChatNetwork &n, const Core *core) {
	n.cores.erase(std::remove_if(n.cores.begin(), n.cores.end(),
	                             [core](const auto &weak) {
		                             const auto current = weak.lock();
		                             // Comparing addresses is enough; `core` is never followed, so
		                             // it may be null or on its way out.
		                             return !current || current.get() == core;
	                             }),
	              n.cores.end());
}
} // namespace

void joinNetwork(const std::shared_ptr<Core> &core) {
	ChatNetwork &n = chatNetwork();
	std::lock_guard<std::mutex> guard(n.mutex);
	// Taking the core out first keeps it listed once, however often it joins.
	dropCores(n, core.get());
	n.cores.push_back(core);
}

void leaveNetwork(const Core *core) {
	ChatNetwork &n = chatNetwork();
	std::lock_guard<std::mutex> guard(n.mutex);
	dropCores(n, core);
}

std::shared_ptr<Core> coreAt(const std::shared_ptr<const Address> &address) {
	if (!address) return nullptr;
	std::vector<std::weak_ptr<Core>> cores;
	{
		ChatNetwork &n = chatNetwork();
		std::lock_guard<std::mutex> guard(n.mutex);
		// The cores are asked from a copy, after the lock is let go: a core takes locks of its own
		// and may call back into this network, which would deadlock here.
		cores = n.cores;
	}
	for (const auto &weak : cores) {
		const auto core = weak.lock();
		if (core && core->getGlobalState() == GlobalState::On &&
		    kestrova::detail::accountWithIdentity(core->getAccountList(), address))
			return core;
	}
	return nullptr;
}

bool chatServerAccepts(const std::shared_ptr<const Address> &factory) {
	if (!factory) return false;
	ChatNetwork &n = chatNetwork();
	std::lock_guard<std::mutex> guard(n.mutex);
	const auto it = n.chatServers.find(factory->asStringUriOnly());
	// A factory that nobody scripted accepts; only one set to false refuses.
	return it == n.chatServers.end() || it->second;
}

std::string uniqueId(const std::string &prefix) {
	static std::atomic<unsigned> counter{0};
	// The start time of the process keeps identifiers apart from those of earlier runs.
	static const auto start =
	    std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
	        .count();
	// With a start of 5000, "msg-" gives "msg-5000-1", then "msg-5000-2". The start is read once,
	// at the first call; the atomic counter keeps threads from getting the same number.
	return prefix + std::to_string(start) + "-" + std::to_string(++counter);
}

std::string storeFile(const std::string &bytes) {
	ChatNetwork &n = chatNetwork();
	std::lock_guard<std::mutex> guard(n.mutex);
	const std::string key = FileServerUrl + std::to_string(++n.uploads);
	n.files[key] = bytes;
	return key;
}

bool fetchFile(const std::string &key, std::string &bytes) {
	ChatNetwork &n = chatNetwork();
	std::lock_guard<std::mutex> guard(n.mutex);
	const auto it = n.files.find(key);
	// An unknown key leaves bytes untouched.
	if (it == n.files.end()) return false;
	bytes = it->second;
	return true;
}

int fileTransferSteps() {
	ChatNetwork &n = chatNetwork();
	std::lock_guard<std::mutex> guard(n.mutex);
	return n.fileServer.steps;
}

bool fileServerFails() {
	ChatNetwork &n = chatNetwork();
	std::lock_guard<std::mutex> guard(n.mutex);
	return n.fileServer.fails;
}

void resetChat() {
	ChatNetwork &n = chatNetwork();
	std::lock_guard<std::mutex> guard(n.mutex);
	static_cast<ChatServersState &>(n) = ChatServersState{};
}
} // namespace detail
} // namespace kestrova::sim
