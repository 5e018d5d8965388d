/*
 * Keeps the answers that tests script for the simulated servers, and records what the library did
 * so that tests can read it back. Tests go through kestrova::sim and the library through
 * sim::detail, where false means that nothing was scripted. The servers share one state under one
 * mutex; the recorded listener calls stand apart under their own. reset() brings these and the
 * other simulated parts back to their start.
 */
#include "kestrova/sim.h"
#include "kestrova/base.h"
#include "kestrova/friend.h"
#include "kestrova/logging.h"
#include "sim_chat.h"
#include "sim_conference.h"
#include "sim_media.h"
#include "sim_state.h"
#include "sim_video.h"
#include "sqlite_db.h"

#include <map>
#include <mutex>
#include <optional>

namespace kestrova {
namespace {
// Kept apart from the servers' state, so resetServers() does not touch the calls;
// clearListenerCalls() empties them.
std::mutex gListenerCallsMutex;
std::vector<sim::ListenerCall> gListenerCalls;
} // namespace

void detail::recordListenerCall(bool added, const void *object, const void *listener) {
	std::lock_guard<std::mutex> guard(gListenerCallsMutex);
	// Object and listener are kept as bare addresses, to be compared and not followed: an entry
	// does not keep them alive and may outlast both.
	gListenerCalls.push_back({added, object, listener});
}

namespace sim {
namespace {
struct VersionAnswer {
	std::string latestVersion;
	std::string downloadUrl;
};

// Everything a reset brings back to its start.
struct ServersState {
	std::map<std::string, std::string> provisioning;
	std::map<std::string, VersionAnswer> versions;
	std::map<std::string, std::string> logServers;
	std::map<std::string, std::vector<std::string>> uploads;
	bool limeAvailable = true;
	std::vector<std::string> abortedAuthentications;
	std::vector<Operation> operations;
	// Unset means that no plans were scripted. A list set empty is still an answer, for which
	// detail::dialPlans() returns true.
	std::optional<std::list<std::shared_ptr<DialPlan>>> dialPlans;
};

// The mutex stays out of the base so that resetServers() can assign a whole new state while
// holding it; a mutex cannot be assigned.
struct Servers : ServersState {
	std::mutex mutex;
};

Servers &servers() {
	// Made at the first call; the language runs this once even when several threads arrive
	// together.
	static Servers instance;
	return instance;
}

// A copy of what one of the servers holds under key; nothing when it holds nothing there.
template <typename T>
std::optional<T> findAnswer(std::map<std::string, T> ServersState::*answers, const std::string &key) {
	// The member pointer picks the map, so one function serves the maps of every value type. The
	// value is copied under the lock, because a reference into the map could be changed by another
	// thread once the lock is gone.
	Servers &s = servers();
	std::lock_guard<std::mutex> guard(s.mutex);
	const auto &map = s.*answers;
	const auto it = map.find(key);
	return it == map.end() ? std::nullopt : std::optional<T>(it->second);
}
} // namespace

void setProvisioningAnswer(const std::string &uri, const std::string &content) {
	std::lock_guard<std::mutex> guard(servers().mutex);
	// A second answer for the same uri replaces the first.
	servers().provisioning[uri] = content;
}

void setVersionServer(const std::string &urlRoot, const std::string &latestVersion, const std::string &downloadUrl) {
	std::lock_guard<std::mutex> guard(servers().mutex);
	servers().versions[urlRoot] = {latestVersion, downloadUrl};
}

void setLogUploadServer(const std::string &url, const std::string &link) {
	std::lock_guard<std::mutex> guard(servers().mutex);
	servers().logServers[url] = link;
}

std::vector<std::string> uploadedLogs(const std::string &url) {
	// A server that got no upload gives an empty list, and asking does not add an entry for it.
	return findAnswer(&ServersState::uploads, url).value_or(std::vector<std::string>());
}

void setLimeAvailable(bool available) {
	std::lock_guard<std::mutex> guard(servers().mutex);
	servers().limeAvailable = available;
}

std::vector<std::string> abortedAuthentications() {
	std::lock_guard<std::mutex> guard(servers().mutex);
	return servers().abortedAuthentications;
}

std::vector<Operation> operations() {
	std::lock_guard<std::mutex> guard(servers().mutex);
	return servers().operations;
}

void clearOperations() {
	std::lock_guard<std::mutex> guard(servers().mutex);
	servers().operations.clear();
}

// Writes into the contact itself under the contact's own mutex. The devices are not part of the
// servers' state, so resetServers() leaves them; a null contact is ignored.
void setFriendDevices(const std::shared_ptr<Friend> &contact, const std::list<std::shared_ptr<FriendDevice>> &devices) {
	if (!contact) return;
	std::lock_guard<std::mutex> guard(contact->mMutex);
	contact->mDevices = devices;
}

void setDialPlans(const std::list<std::shared_ptr<DialPlan>> &plans) {
	std::lock_guard<std::mutex> guard(servers().mutex);
	servers().dialPlans = plans;
}

namespace detail {
bool dialPlans(std::list<std::shared_ptr<DialPlan>> &plans) {
	std::lock_guard<std::mutex> guard(servers().mutex);
	// On false, plans keeps what the caller had in it.
	if (!servers().dialPlans) return false;
	plans = *servers().dialPlans;
	return true;
}

bool provisioningAnswer(const std::string &uri, std::string &content) {
	const auto answer = findAnswer(&ServersState::provisioning, uri);
	// Content is changed only when there is an answer. An answer scripted as empty text still
	// counts: the result is true and content becomes empty.
	if (answer) content = *answer;
	return bool(answer);
}

bool versionServer(const std::string &urlRoot, std::string &latestVersion, std::string &downloadUrl) {
	const auto answer = findAnswer(&ServersState::versions, urlRoot);
	if (!answer) return false;
	latestVersion = answer->latestVersion;
	downloadUrl = answer->downloadUrl;
	return true;
}

bool logUploadServer(const std::string &url, std::string &link) {
	const auto answer = findAnswer(&ServersState::logServers, url);
	if (answer) link = *answer;
	return bool(answer);
}

void recordLogUpload(const std::string &url, const std::string &content) {
	std::lock_guard<std::mutex> guard(servers().mutex);
	// Uploads to one url add up in order; the first one creates the list.
	servers().uploads[url].push_back(content);
}

bool limeAvailable() {
	std::lock_guard<std::mutex> guard(servers().mutex);
	return servers().limeAvailable;
}

void recordAbortedAuthentication(const std::string &username) {
	std::lock_guard<std::mutex> guard(servers().mutex);
	servers().abortedAuthentications.push_back(username);
}

void recordOperation(const std::string &name) {
	std::lock_guard<std::mutex> guard(servers().mutex);
	// The thread is noted along with the name, so a test can tell where the library ran the
	// operation.
	servers().operations.push_back({name, std::this_thread::get_id()});
}

void resetServers() {
	Servers &s = servers();
	std::lock_guard<std::mutex> guard(s.mutex);
	// The cast assigns only the base part, so the mutex that is locked right now stays as it is.
	static_cast<ServersState &>(s) = ServersState{};
}
} // namespace detail

std::vector<ListenerCall> listenerCalls() {
	std::lock_guard<std::mutex> guard(gListenerCallsMutex);
	return gListenerCalls;
}

void clearListenerCalls() {
	std::lock_guard<std::mutex> guard(gListenerCallsMutex);
	gListenerCalls.clear();
}

void setSynchronousStorage(bool synchronous) {
	kestrova::detail::gSynchronousStorage.store(synchronous);
}

void setStorageBusyTimeout(int ms) {
	kestrova::detail::gBusyTimeoutMs.store(ms);
}

// The parts are reset one after another with no lock over the whole: a thread that still uses the
// simulation meanwhile can meet some parts reset and others not yet.
void reset() {
	setStorageBusyTimeout(kestrova::detail::DefaultBusyTimeoutMs);
	clearListenerCalls();
	kestrova::detail::resetContents();
	LoggingService::get()->reset();
	kestrova::detail::resetLogCollection();
	detail::resetServers();
	detail::resetNetwork();
	detail::resetAccountManager();
	detail::resetMediaDevices();
	detail::resetVideoRenderers();
	detail::resetConferenceServers();
	detail::resetMeetingServer();
	detail::resetChat();
}

void writeLibraryLog(const std::string &domain, LogLevel level, const std::string &message) {
	LoggingService::get()->write(domain, level, message);
}

} // namespace sim
} // namespace kestrova
