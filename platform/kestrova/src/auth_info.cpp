#include "kestrova/auth_info.h"
#include "sim_state.h"

namespace kestrova {

BearerToken::BearerToken(std::string token, time_t expirationTime)
    : mToken(std::move(token)), mExpirationTime(expirationTime) {
}

std::string BearerToken::getToken() const {
	return mToken;
}

time_t BearerToken::getExpirationTime() const {
	return mExpirationTime;
}

std::shared_ptr<AuthInfo> AuthInfo::clone() const {
	auto copy = std::make_shared<AuthInfo>();
	std::lock_guard<std::mutex> guard(mMutex);
	copy->mUsername = mUsername;
	copy->mRealm = mRealm;
	copy->mDomain = mDomain;
	copy->mAuthorizationServer = mAuthorizationServer;
	copy->mPassword = mPassword;
	copy->mAlgorithms = mAlgorithms;
	copy->mAccessToken = mAccessToken;
	return copy;
}

#define KESTROVA_AUTH_INFO_GETTER(Name, member)                                                                        \
	std::string AuthInfo::get##Name() const {                                                                          \
		std::lock_guard<std::mutex> guard(mMutex);                                                                     \
		return member;                                                                                                 \
	}
#define KESTROVA_AUTH_INFO_TEXT(Name, member)                                                                          \
	KESTROVA_AUTH_INFO_GETTER(Name, member)                                                                            \
	void AuthInfo::set##Name(const std::string &value) {                                                               \
		std::lock_guard<std::mutex> guard(mMutex);                                                                     \
		member = value;                                                                                                \
	}

KESTROVA_AUTH_INFO_TEXT(Username, mUsername)
KESTROVA_AUTH_INFO_TEXT(Realm, mRealm)
KESTROVA_AUTH_INFO_TEXT(Domain, mDomain)
KESTROVA_AUTH_INFO_TEXT(AuthorizationServer, mAuthorizationServer)
KESTROVA_AUTH_INFO_GETTER(Password, mPassword)
#undef KESTROVA_AUTH_INFO_TEXT
#undef KESTROVA_AUTH_INFO_GETTER

void AuthInfo::setPassword(const std::string &password) {
	sim::detail::recordOperation("AuthInfo::setPassword");
	std::lock_guard<std::mutex> guard(mMutex);
	mPassword = password;
}

std::list<std::string> AuthInfo::getAlgorithms() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mAlgorithms;
}

void AuthInfo::setAlgorithms(const std::list<std::string> &algorithms) {
	std::lock_guard<std::mutex> guard(mMutex);
	mAlgorithms = algorithms;
}

bool AuthInfo::isEqualButAlgorithms(const std::shared_ptr<const AuthInfo> &other) const {
	if (!other) return false;
	if (other.get() == this) return true;
	// Read each side under its own lock: never both at once.
	const std::string username = other->getUsername(), realm = other->getRealm(), domain = other->getDomain();
	std::lock_guard<std::mutex> guard(mMutex);
	return mUsername == username && mRealm == realm && mDomain == domain;
}

std::shared_ptr<const BearerToken> AuthInfo::getAccessToken() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mAccessToken;
}

void AuthInfo::setAccessToken(const std::shared_ptr<const BearerToken> &token) {
	std::lock_guard<std::mutex> guard(mMutex);
	mAccessToken = token;
}

bool AuthInfo::matches(const std::string &username, const std::string &realm, const std::string &domain) const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mUsername == username && (mRealm.empty() || mRealm == realm) && (mDomain.empty() || mDomain == domain);
}

} // namespace kestrova
