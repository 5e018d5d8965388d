// The account-manager client and its simulated server.
#include "kestrova/account_manager_services.h"
#include "kestrova/address.h"
#include "kestrova/core.h"
#include "locked.h"
#include "sim_state.h"

#include <algorithm>
#include <deque>
#include <map>

namespace kestrova {

// Dictionary ------------------------------------------------------------------------------------

std::string Dictionary::getString(const std::string &key) const {
	// A missing key gives an empty string, just like an entry with an empty value; hasKey tells
	// the two apart.
	std::lock_guard<std::mutex> guard(mMutex);
	for (const auto &[name, value] : mEntries)
		if (name == key) return value;
	return std::string();
}

bool Dictionary::hasKey(const std::string &key) const {
	std::lock_guard<std::mutex> guard(mMutex);
	return std::any_of(mEntries.begin(), mEntries.end(), [&](const auto &entry) { return entry.first == key; });
}

std::list<std::string> Dictionary::getKeys() const {
	std::lock_guard<std::mutex> guard(mMutex);
	std::list<std::string> keys;
	for (const auto &entry : mEntries)
		keys.push_back(entry.first);
	return keys;
}

// Replaces the value in place when the key exists, so keys stay unique and getKeys lists them in
// the order they were first set.
void Dictionary::setString(const std::string &key, const std::string &value) {
	std::lock_guard<std::mutex> guard(mMutex);
	for (auto &entry : mEntries)
		if (entry.first == key) {
			entry.second = value;
			return;
		}
	mEntries.emplace_back(key, value);
}

// AccountDevice ---------------------------------------------------------------------------------

AccountDevice::AccountDevice(std::string uuid, std::string name, std::string userAgent, time_t lastUpdateTimestamp)
    : mUuid(std::move(uuid)), mName(std::move(name)), mUserAgent(std::move(userAgent)),
      mLastUpdateTimestamp(lastUpdateTimestamp) {
}

// The getters of this class take no lock: the fields get their values in the constructor. A setter
// added later would need one.
std::string AccountDevice::getUuid() const {
	return mUuid;
}

std::string AccountDevice::getName() const {
	return mName;
}

std::string AccountDevice::getUserAgent() const {
	return mUserAgent;
}

time_t AccountDevice::getLastUpdateTimestamp() const {
	return mLastUpdateTimestamp;
}

// Requests --------------------------------------------------------------------------------------

AccountManagerServicesRequest::AccountManagerServicesRequest(std::weak_ptr<Core> core, Type type,
                                                             std::vector<std::string> arguments,
                                                             std::shared_ptr<AccountDevice> device)
    : mCore(std::move(core)), mType(type), mArguments(std::move(arguments)), mDevice(std::move(device)) {
}

AccountManagerServicesRequest::Type AccountManagerServicesRequest::getType() const {
	return mType;
}

std::vector<std::string> AccountManagerServicesRequest::getArguments() const {
	return mArguments;
}

// Works out the answer at once but delivers it through core->post, so listeners are not called
// from inside submit. A request runs once: later calls do nothing, even if the first found the
// core gone, because the flag is set before that check. The request must be owned by a shared_ptr,
// as make ensures.
void AccountManagerServicesRequest::submit() {
	{
		// Test and set happen under one lock, so two threads submitting together send the request
		// once.
		std::lock_guard<std::mutex> guard(mMutex);
		if (mSubmitted) return;
		mSubmitted = true;
	}
	const auto core = mCore.lock();
	if (!core) return;
	// Recorded before the answer is chosen, so requests that fail are in the record too.
	sim::detail::recordAccountManagerRequest(int(mType), mArguments);
	// The lookup has to stay first in the condition below: it fills in the answer and uses up a
	// scripted one, also for the device requests that the later tests exempt from the 503.
	sim::AccountManagerAnswer answer;
	// Unscripted, the server knows devices only.
	if (!sim::detail::accountManagerAnswer(int(mType), answer) && mType != Type::GetDevicesList &&
	    mType != Type::DeleteDevice)
		answer = {503, "", "Service unavailable", {}};
	// Captures by reference and is evaluated anew at each call, so it sees the 404 that may
	// replace the answer further down.
	const auto succeeds = [&answer] { return answer.statusCode >= 200 && answer.statusCode < 300; };
	// The device requests carry the identity as their first argument, and the simulated server
	// keys its devices by that same string. For other types the first argument may be something
	// else, but it is used for those two only.
	const std::string identity = mArguments.empty() ? std::string() : mArguments.front();
	// The device is removed only if the answer is a success so far; a scripted failure leaves it
	// in place. A null device, or one not listed under this identity, turns the success into a
	// 404.
	if (succeeds() && mType == Type::DeleteDevice &&
	    !(mDevice && sim::detail::removeAccountDevice(identity, mDevice->getUuid())))
		answer = {404, "", "Device not found", {}};

	// The posted tasks hold this pointer, so the request lives until its answer is delivered even
	// if the caller drops it.
	const std::shared_ptr<const AccountManagerServicesRequest> self = shared_from_this();
	// The listeners when the answer arrives.
	const auto listeners = [self] { return self->getListeners(); };
	// A device list is reported through its own callback, not onRequestSuccessful. The list is
	// captured now, so a device removed between submit and delivery still appears in it.
	if (succeeds() && mType == Type::GetDevicesList) {
		core->post([self, listeners, devices = sim::detail::accountDevices(identity)] {
			for (const auto &listener : listeners())
				listener->onDevicesListFetched(self, devices);
		});
		return;
	}
	if (succeeds()) {
		core->post([self, listeners, data = answer.data] {
			for (const auto &listener : listeners())
				listener->onRequestSuccessful(self, data);
		});
		return;
	}
	// Stays null when the answer names no faulty fields, so listeners must be ready for null.
	// Otherwise all of them get the same dictionary.
	std::shared_ptr<Dictionary> errors;
	if (!answer.parameterErrors.empty()) {
		errors = std::make_shared<Dictionary>();
		for (const auto &[field, message] : answer.parameterErrors)
			errors->setString(field, message);
	}
	// The answer is captured by value because the local one is gone when the task runs.
	core->post([self, listeners, answer, errors] {
		for (const auto &listener : listeners())
			listener->onRequestError(self, answer.statusCode, answer.errorMessage, errors);
	});
}

// Builders --------------------------------------------------------------------------------------

namespace {
// A null address becomes an empty string, so the request is still built. For device requests the
// text must equal the identity passed to addAccountDevice, or no device is found.
std::string uri(const std::shared_ptr<const Address> &address) {
	return address ? address->asStringUriOnly() : std::string();
}
} // namespace

AccountManagerServices::AccountManagerServices(std::weak_ptr<Core> core) : mCore(std::move(core)) {
}

// All the builders below end here. The order of the arguments matters: it is the order in which
// they are recorded, and submit reads the first one as the identity.
std::shared_ptr<AccountManagerServicesRequest>
AccountManagerServices::make(AccountManagerServicesRequest::Type type, std::vector<std::string> arguments,
                             std::shared_ptr<AccountDevice> device) const {
	return std::make_shared<AccountManagerServicesRequest>(mCore, type, std::move(arguments), std::move(device));
}

using Type = AccountManagerServicesRequest::Type;

std::shared_ptr<AccountManagerServicesRequest>
AccountManagerServices::createGetAccountCreationRequestTokenRequest() const {
	return make(Type::AccountCreationRequestToken, {});
}

std::shared_ptr<AccountManagerServicesRequest>
AccountManagerServices::createGetAccountCreationTokenFromRequestTokenRequest(const std::string &requestToken) const {
	return make(Type::AccountCreationTokenFromAccountCreationRequestToken, {requestToken});
}

std::shared_ptr<AccountManagerServicesRequest>
AccountManagerServices::createNewAccountUsingTokenRequest(const std::string &username, const std::string &password,
                                                          const std::string &algorithm,
                                                          const std::string &token) const {
	return make(Type::CreateAccountUsingToken, {username, password, algorithm, token});
}

std::shared_ptr<AccountManagerServicesRequest>
AccountManagerServices::createSendPhoneNumberLinkingCodeBySmsRequest(const std::shared_ptr<const Address> &sipIdentity,
                                                                     const std::string &phoneNumber) const {
	return make(Type::SendPhoneNumberLinkingCodeBySms, {uri(sipIdentity), phoneNumber});
}

std::shared_ptr<AccountManagerServicesRequest> AccountManagerServices::createLinkPhoneNumberToAccountUsingCodeRequest(
    const std::shared_ptr<const Address> &sipIdentity, const std::string &code) const {
	return make(Type::LinkPhoneNumberUsingCode, {uri(sipIdentity), code});
}

std::shared_ptr<AccountManagerServicesRequest>
AccountManagerServices::createSendEmailLinkingCodeByEmailRequest(const std::shared_ptr<const Address> &sipIdentity,
                                                                 const std::string &emailAddress) const {
	return make(Type::SendEmailLinkingCodeByEmail, {uri(sipIdentity), emailAddress});
}

std::shared_ptr<AccountManagerServicesRequest>
AccountManagerServices::createLinkEmailToAccountUsingCodeRequest(const std::shared_ptr<const Address> &sipIdentity,
                                                                 const std::string &code) const {
	return make(Type::LinkEmailUsingCode, {uri(sipIdentity), code});
}

std::shared_ptr<AccountManagerServicesRequest>
AccountManagerServices::createGetDevicesListRequest(const std::shared_ptr<const Address> &sipIdentity) const {
	return make(Type::GetDevicesList, {uri(sipIdentity)});
}

// The UUID argument is what gets recorded, while removal uses the device object passed along. A
// null device gives an empty UUID and can only end in an error.
std::shared_ptr<AccountManagerServicesRequest>
AccountManagerServices::createDeleteDeviceRequest(const std::shared_ptr<const Address> &sipIdentity,
                                                  const std::shared_ptr<AccountDevice> &device) const {
	return make(Type::DeleteDevice, {uri(sipIdentity), device ? device->getUuid() : std::string()}, device);
}

// weak_from_this yields an empty pointer if no shared_ptr owns the core; requests made from it
// would then return from submit without any callback.
std::shared_ptr<AccountManagerServices> Core::createAccountManagerServices() {
	return std::make_shared<AccountManagerServices>(weak_from_this());
}

// The simulated server --------------------------------------------------------------------------

namespace sim {
namespace {
// Kept apart from the mutex so that resetAccountManager can replace all of it in one assignment.
struct ServerState {
	std::map<int, std::deque<AccountManagerAnswer>> answers;
	std::map<std::string, std::list<std::shared_ptr<AccountDevice>>> devices;
	std::vector<AccountManagerRequest> requests;
};
struct Server : ServerState {
	std::mutex mutex;
};
// Created on first use, which C++ makes thread-safe. Every access to its state takes the mutex
// first.
Server &server() {
	static Server instance;
	return instance;
}
} // namespace

// Replaces what was scripted for the type, including answers not yet used. An empty vector makes
// the type unscripted again.
void setAccountManagerAnswers(int requestType, const std::vector<AccountManagerAnswer> &answers) {
	std::lock_guard<std::mutex> guard(server().mutex);
	server().answers[requestType] = std::deque<AccountManagerAnswer>(answers.begin(), answers.end());
}

// Appends without looking for duplicates; a UUID added twice is listed twice, and one removal
// takes out both.
void addAccountDevice(const std::string &identity, const std::string &uuid, const std::string &name,
                      const std::string &userAgent, long long lastUpdateTimestamp) {
	std::lock_guard<std::mutex> guard(server().mutex);
	server().devices[identity].push_back(
	    std::make_shared<AccountDevice>(uuid, name, userAgent, time_t(lastUpdateTimestamp)));
}

std::vector<AccountManagerRequest> accountManagerRequests() {
	std::lock_guard<std::mutex> guard(server().mutex);
	return server().requests;
}

namespace detail {
// Hands out the answers in order and repeats the last one for good: with A and B scripted, the
// calls get A, B, B and so on. When nothing is scripted it returns false and leaves the caller's
// answer untouched.
bool accountManagerAnswer(int requestType, AccountManagerAnswer &answer) {
	std::lock_guard<std::mutex> guard(server().mutex);
	auto &queue = server().answers[requestType];
	if (queue.empty()) return false;
	answer = queue.front();
	if (queue.size() > 1) queue.pop_front();
	return true;
}

// Returns a copy of the list, so later additions and removals do not show in it; the devices
// themselves are shared.
std::list<std::shared_ptr<AccountDevice>> accountDevices(const std::string &identity) {
	std::lock_guard<std::mutex> guard(server().mutex);
	return server().devices[identity];
}

// The change in size tells whether anything matched: two devices down to one gives true, an
// unknown UUID or identity gives false.
bool removeAccountDevice(const std::string &identity, const std::string &uuid) {
	std::lock_guard<std::mutex> guard(server().mutex);
	auto &devices = server().devices[identity];
	const auto before = devices.size();
	devices.remove_if([&](const auto &device) { return device->getUuid() == uuid; });
	return devices.size() != before;
}

void recordAccountManagerRequest(int requestType, const std::vector<std::string> &arguments) {
	std::lock_guard<std::mutex> guard(server().mutex);
	server().requests.push_back({requestType, arguments});
}

// Assigns only the ServerState part of the server. The mutex stays out of it: it is locked at this
// moment, and a std::mutex cannot be assigned.
void resetAccountManager() {
	std::lock_guard<std::mutex> guard(server().mutex);
	static_cast<ServerState &>(server()) = ServerState{};
}
} // namespace detail
} // namespace sim

} // namespace kestrova
