// Accounts of the core, their registration and the credentials it asks for. Accounts live in
// the "proxy_<n>" sections of the configuration; credentials stay in memory.
#include "kestrova/account.h"
#include "kestrova/address.h"
#include "kestrova/auth_info.h"
#include "kestrova/config.h"
#include "kestrova/core.h"
#include "sim_state.h"

#include <algorithm>

namespace kestrova {
namespace {
constexpr char DefaultSection[] = "sip";
constexpr char DefaultKey[] = "default_proxy";
constexpr char IdentityKey[] = "reg_identity";

std::string accountSection(size_t index) {
	return "proxy_" + std::to_string(index);
}

std::string text(const std::shared_ptr<const Address> &address) {
	return address ? address->asString() : std::string();
}

bool sameAddress(const std::shared_ptr<const Address> &a, const std::shared_ptr<const Address> &b) {
	return text(a) == text(b);
}
} // namespace

std::shared_ptr<AccountParams> Core::createAccountParams() const {
	return std::make_shared<AccountParams>();
}

std::shared_ptr<Account> Core::createAccount(const std::shared_ptr<AccountParams> &params) {
	return params ? std::make_shared<Account>(params, weak_from_this()) : nullptr;
}

void Core::loadAccounts() const {
	if (mAccountsLoaded) return;
	mAccountsLoaded = true;
	const std::weak_ptr<Core> self = const_cast<Core *>(this)->weak_from_this();
	for (size_t i = 0; mConfig->hasEntry(accountSection(i), IdentityKey); ++i) {
		const std::string section = accountSection(i);
		auto params = std::make_shared<AccountParams>();
		params->setIdentityAddress(Address::parse(mConfig->getString(section, IdentityKey, "")));
		params->setServerAddress(Address::parse(mConfig->getString(section, "reg_proxy", "")));
		params->enableRegister(mConfig->getInt(section, "reg_sendregister", 1) != 0);
		params->setVoicemailAddress(Address::parse(mConfig->getString(section, "voicemail_uri", "")));
		params->setLimeServerUrl(mConfig->getString(section, "lime_server_url", ""));
		params->setConferenceFactoryUri(mConfig->getString(section, "conference_factory_uri", ""));
		params->setInstantMessagingEncryptionMandatory(mConfig->getInt(section, "im_encryption_mandatory", 0) != 0);
		mAccounts.push_back(std::make_shared<Account>(params, self));
	}
	const int defaultIndex = mConfig->getInt(DefaultSection, DefaultKey, -1);
	if (defaultIndex >= 0 && size_t(defaultIndex) < mAccounts.size())
		mDefaultAccount = *std::next(mAccounts.begin(), defaultIndex);
}

void Core::saveAccounts() {
	size_t index = 0;
	int defaultIndex = -1;
	for (const auto &account : mAccounts) {
		const std::string section = accountSection(index);
		const auto params = account->getParams();
		mConfig->setString(section, IdentityKey, text(params->getIdentityAddress()));
		mConfig->setString(section, "reg_proxy", text(params->getServerAddress()));
		mConfig->setInt(section, "reg_sendregister", params->registerEnabled() ? 1 : 0);
		mConfig->setString(section, "voicemail_uri", text(params->getVoicemailAddress()));
		mConfig->setString(section, "lime_server_url", params->getLimeServerUrl());
		mConfig->setString(section, "conference_factory_uri", params->getConferenceFactoryUri());
		mConfig->setInt(section, "im_encryption_mandatory", params->getInstantMessagingEncryptionMandatory() ? 1 : 0);
		if (account == mDefaultAccount) defaultIndex = int(index);
		++index;
	}
	// The sections of removed accounts go, with whatever else was kept there.
	for (; mConfig->hasSection(accountSection(index)); ++index)
		mConfig->cleanSection(accountSection(index));
	mConfig->setInt(DefaultSection, DefaultKey, defaultIndex);
}

int Core::addAccount(const std::shared_ptr<Account> &account) {
	loadAccounts();
	if (!account || std::find(mAccounts.begin(), mAccounts.end(), account) != mAccounts.end()) return -1;
	{
		std::lock_guard<std::mutex> guard(account->mMutex);
		account->mCore = weak_from_this();
	}
	mAccounts.push_back(account);
	saveAccounts();
	notify([account](const auto &listener, const auto &core) { listener->onAccountAdded(core, account); });
	startRegistration(account);
	return 0;
}

void Core::removeAccount(const std::shared_ptr<Account> &account) {
	loadAccounts();
	const auto it = std::find(mAccounts.begin(), mAccounts.end(), account);
	if (!account || it == mAccounts.end()) return;
	mAccounts.erase(it);
	if (account->getState() != RegistrationState::None && account->getState() != RegistrationState::Cleared)
		setRegistrationState(account, RegistrationState::Cleared, "Unregistration done");
	{
		std::lock_guard<std::mutex> guard(account->mMutex);
		account->mAttemptDue = false;
		account->mWaitingForCredentials = false;
		account->mTimeoutAt = -1;
	}
	if (mDefaultAccount == account) setDefaultAccount(nullptr);
	saveAccounts();
	notify([account](const auto &listener, const auto &core) { listener->onAccountRemoved(core, account); });
}

std::list<std::shared_ptr<Account>> Core::getAccountList() const {
	loadAccounts();
	return mAccounts;
}

void Core::setDefaultAccount(const std::shared_ptr<Account> &account) {
	loadAccounts();
	if (account == mDefaultAccount) return;
	mDefaultAccount = account;
	saveAccounts();
	notify([account](const auto &listener, const auto &core) { listener->onDefaultAccountChanged(core, account); });
}

std::shared_ptr<Account> Core::getDefaultAccount() const {
	loadAccounts();
	return mDefaultAccount;
}

void Core::onAccountParamsChanged(const std::shared_ptr<Account> &account,
                                  const std::shared_ptr<const AccountParams> &previous) {
	if (std::find(mAccounts.begin(), mAccounts.end(), account) == mAccounts.end()) return;
	saveAccounts();
	const auto params = account->getParams();
	const bool changed = !previous || !sameAddress(previous->getIdentityAddress(), params->getIdentityAddress()) ||
	                     !sameAddress(previous->getServerAddress(), params->getServerAddress()) ||
	                     previous->registerEnabled() != params->registerEnabled();
	if (!changed) return;
	if (!params->registerEnabled()) {
		{
			std::lock_guard<std::mutex> guard(account->mMutex);
			account->mAttemptDue = false;
			account->mWaitingForCredentials = false;
			account->mTimeoutAt = -1;
		}
		if (account->getState() == RegistrationState::Ok)
			setRegistrationState(account, RegistrationState::Cleared, "Unregistration done");
		return;
	}
	startRegistration(account);
}

// Registration ------------------------------------------------------------------------------

void Core::refreshRegisters() {
	sim::detail::recordOperation("Core::refreshRegisters");
	for (const auto &account : getAccountList())
		startRegistration(account);
}

void Core::startRegistration(const std::shared_ptr<Account> &account) {
	const auto params = account->getParams();
	if (mGlobalState != GlobalState::On || !params || !params->getIdentityAddress() || !params->registerEnabled())
		return;
	{
		std::lock_guard<std::mutex> guard(account->mMutex);
		account->mAttemptDue = true;
		account->mWaitingForCredentials = false;
		account->mTimeoutAt = -1;
	}
	setRegistrationState(account, RegistrationState::Progress, "Registration in progress");
}

void Core::processRegistrations() {
	if (mGlobalState != GlobalState::On) return;
	const long long now = sim::detail::nowMs();
	for (const auto &account : std::list<std::shared_ptr<Account>>(mAccounts)) {
		bool due, timedOut;
		{
			std::lock_guard<std::mutex> guard(account->mMutex);
			due = account->mAttemptDue;
			timedOut = account->mTimeoutAt >= 0 && now >= account->mTimeoutAt;
			if (timedOut) account->mTimeoutAt = -1;
		}
		if (due)
			attemptRegistration(account);
		else if (timedOut)
			setRegistrationState(account, RegistrationState::Failed, "Request Timeout");
	}
}

void Core::attemptRegistration(const std::shared_ptr<Account> &account) {
	{
		std::lock_guard<std::mutex> guard(account->mMutex);
		account->mAttemptDue = false;
	}
	const auto params = account->getParams();
	const auto identity = params->getIdentityAddress();
	const auto server = params->getServerAddress();
	const std::string domain = server ? server->getDomain() : identity->getDomain();
	sim::Registrar registrar;
	if (!sim::detail::registrar(domain, registrar)) {
		setRegistrationState(account, RegistrationState::Failed, "Service Unavailable");
		return;
	}
	using Mode = sim::Registrar::Mode;
	switch (registrar.mode) {
	case Mode::Accept:
		break;
	case Mode::Reject:
		setRegistrationState(account, RegistrationState::Failed, registrar.reason);
		return;
	case Mode::NoAnswer: {
		std::lock_guard<std::mutex> guard(account->mMutex);
		account->mTimeoutAt = sim::detail::nowMs() + sim::RegistrationTimeoutMs;
		return;
	}
	case Mode::RequireDigest:
	case Mode::RequireBearer: {
		const bool bearer = registrar.mode == Mode::RequireBearer;
		const std::string realm = registrar.realm.empty() ? domain : registrar.realm;
		const std::string username = identity->getUsername();
		const auto credentials = findAuthInfo(realm, username, domain);
		const auto token = credentials ? credentials->getAccessToken() : nullptr;
		const bool present = credentials && (bearer ? bool(token) : !credentials->getPassword().empty());
		if (!present) {
			{
				std::lock_guard<std::mutex> guard(account->mMutex);
				account->mWaitingForCredentials = true;
			}
			auto request = std::make_shared<AuthInfo>();
			request->setUsername(username);
			request->setRealm(realm);
			request->setDomain(domain);
			if (bearer) request->setAuthorizationServer(registrar.authorizationServer);
			const AuthMethod method = bearer ? AuthMethod::Bearer : AuthMethod::HttpDigest;
			notify([request, method](const auto &listener, const auto &core) {
				listener->onAuthenticationRequested(core, request, method);
			});
			return;
		}
		const bool accepted =
		    bearer ? token->getToken() == registrar.token : credentials->getPassword() == registrar.password;
		if (!accepted) {
			setRegistrationState(account, RegistrationState::Failed, "Unauthorized");
			return;
		}
		break;
	}
	}
	auto contact = identity->clone();
	contact->setDisplayName("");
	{
		std::lock_guard<std::mutex> guard(account->mMutex);
		account->mContact = contact;
	}
	setRegistrationState(account, RegistrationState::Ok, "Registration successful");
}

void Core::setRegistrationState(const std::shared_ptr<Account> &account, RegistrationState state,
                                const std::string &message) {
	{
		std::lock_guard<std::mutex> guard(account->mMutex);
		account->mState = state;
		if (state != RegistrationState::Ok) account->mContact.reset();
	}
	post([account, state, message] {
		account->forEachListener(
		    [&](const auto &listener) { listener->onRegistrationStateChanged(account, state, message); });
	});
	notify([account, state, message](const auto &listener, const auto &core) {
		listener->onAccountRegistrationStateChanged(core, account, state, message);
	});
}

// Credentials -------------------------------------------------------------------------------

void Core::addAuthInfo(const std::shared_ptr<const AuthInfo> &authInfo) {
	sim::detail::recordOperation("Core::addAuthInfo");
	if (!authInfo) return;
	mAuthInfos.push_back(authInfo->clone());
	for (const auto &account : mAccounts) {
		std::lock_guard<std::mutex> guard(account->mMutex);
		if (!account->mWaitingForCredentials) continue;
		account->mWaitingForCredentials = false;
		account->mAttemptDue = true;
	}
}

void Core::removeAuthInfo(const std::shared_ptr<const AuthInfo> &authInfo) {
	if (!authInfo) return;
	mAuthInfos.remove_if([&](const auto &kept) {
		return kept == authInfo ||
		       (kept->getUsername() == authInfo->getUsername() && kept->getRealm() == authInfo->getRealm() &&
		        kept->getDomain() == authInfo->getDomain());
	});
}

std::list<std::shared_ptr<const AuthInfo>> Core::getAuthInfoList() const {
	return mAuthInfos;
}

std::shared_ptr<const AuthInfo> Core::findAuthInfo(const std::string &realm, const std::string &username,
                                                   const std::string &domain) const {
	// The newest record wins: a later answer replaces an earlier one.
	for (auto it = mAuthInfos.rbegin(); it != mAuthInfos.rend(); ++it)
		if ((*it)->matches(username, realm, domain)) return *it;
	return nullptr;
}

void Core::clearAllAuthInfo() {
	mAuthInfos.clear();
}

void Core::abortAuthentication(const std::shared_ptr<const AuthInfo> &authInfo) {
	if (!authInfo) return;
	sim::detail::recordAbortedAuthentication(authInfo->getUsername());
	for (const auto &account : std::list<std::shared_ptr<Account>>(mAccounts)) {
		const auto identity = account->getParams()->getIdentityAddress();
		bool waiting;
		{
			std::lock_guard<std::mutex> guard(account->mMutex);
			waiting = account->mWaitingForCredentials && identity && identity->getUsername() == authInfo->getUsername();
			if (waiting) account->mWaitingForCredentials = false;
		}
		if (waiting) setRegistrationState(account, RegistrationState::Failed, "Authentication aborted");
	}
}

} // namespace kestrova
