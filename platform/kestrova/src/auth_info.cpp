#include "kestrova/auth_info.h"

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
	copy->mAccessToken = mAccessToken;
	return copy;
}

#define KESTROVA_AUTH_INFO_TEXT(Name, member)                                                                          \
	std::string AuthInfo::get##Name() const {                                                                          \
		std::lock_guard<std::mutex> guard(mMutex);                                                                     \
		return member;                                                                                                 \
	}                                                                                                                  \
	void AuthInfo::set##Name(const std::string &value) {                                                               \
		std::lock_guard<std::mutex> guard(mMutex);                                                                     \
		member = value;                                                                                                \
	}

KESTROVA_AUTH_INFO_TEXT(Username, mUsername)
KESTROVA_AUTH_INFO_TEXT(Realm, mRealm)
KESTROVA_AUTH_INFO_TEXT(Domain, mDomain)
KESTROVA_AUTH_INFO_TEXT(AuthorizationServer, mAuthorizationServer)
KESTROVA_AUTH_INFO_TEXT(Password, mPassword)
#undef KESTROVA_AUTH_INFO_TEXT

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
