#include "kestrova/auth_info.h"

namespace kestrova {

std::shared_ptr<AuthInfo> AuthInfo::clone() const {
	auto copy = std::make_shared<AuthInfo>();
	std::lock_guard<std::mutex> guard(mMutex);
	copy->mUsername = mUsername;
	copy->mRealm = mRealm;
	copy->mDomain = mDomain;
	copy->mAuthorizationServer = mAuthorizationServer;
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

} // namespace kestrova
