/*
 * Holds the credentials for one user name, realm and domain, along with bearer tokens and the
 * settings for obtaining them. An AuthInfo keeps everything in mFields under mMutex, while a
 * BearerToken gets its values at construction and is read without a lock. matches decides whether
 * a record answers a given challenge, and isEqualButAlgorithms whether two records stand for the
 * same identity.
 */
#include "kestrova/auth_info.h"
#include "locked.h"
#include "sim_state.h"

namespace kestrova {

BearerToken::BearerToken(std::string token, time_t expirationTime)
    : mToken(std::move(token)), mExpirationTime(expirationTime) {
}

std::string BearerToken::getToken() const {
	return mToken;
}

// Expiry is only reported: getToken hands out the token whatever the time.
time_t BearerToken::getExpirationTime() const {
	return mExpirationTime;
}

std::shared_ptr<AuthInfo> AuthInfo::clone() const {
	auto copy = std::make_shared<AuthInfo>();
	std::lock_guard<std::mutex> guard(mMutex);
	// Only this object's mutex is needed, since the copy is not shared yet. Tokens are held by
	// pointer, so both records refer to the same ones.
	copy->mFields = mFields;
	return copy;
}

KESTROVA_LOCKED_PROPERTY(AuthInfo, std::string, getUsername, setUsername, mFields.username)
KESTROVA_LOCKED_PROPERTY(AuthInfo, std::string, getRealm, setRealm, mFields.realm)
KESTROVA_LOCKED_PROPERTY(AuthInfo, std::string, getDomain, setDomain, mFields.domain)
KESTROVA_LOCKED_PROPERTY(AuthInfo, std::string, getAuthorizationServer, setAuthorizationServer,
                         mFields.authorizationServer)
KESTROVA_LOCKED_GETTER(AuthInfo, std::string, getPassword, mFields.password)
KESTROVA_LOCKED_PROPERTY(AuthInfo, std::string, getUserid, setUserid, mFields.userid)
KESTROVA_LOCKED_PROPERTY(AuthInfo, std::string, getHa1, setHa1, mFields.ha1)
KESTROVA_LOCKED_PROPERTY(AuthInfo, std::string, getAlgorithm, setAlgorithm, mFields.algorithm)
KESTROVA_LOCKED_PROPERTY(AuthInfo, std::list<std::string>, getAlgorithms, setAlgorithms, mFields.algorithms)
KESTROVA_LOCKED_PROPERTY(AuthInfo, std::shared_ptr<const BearerToken>, getAccessToken, setAccessToken,
                         mFields.accessToken)
KESTROVA_LOCKED_PROPERTY(AuthInfo, std::shared_ptr<const BearerToken>, getRefreshToken, setRefreshToken,
                         mFields.refreshToken)
KESTROVA_LOCKED_PROPERTY(AuthInfo, std::string, getClientId, setClientId, mFields.clientId)
KESTROVA_LOCKED_PROPERTY(AuthInfo, std::string, getClientSecret, setClientSecret, mFields.clientSecret)
KESTROVA_LOCKED_PROPERTY(AuthInfo, std::string, getTokenEndpointUri, setTokenEndpointUri, mFields.tokenEndpointUri)

void AuthInfo::setPassword(const std::string &password) {
	// Runs before the mutex is taken and receives the method's name, not the password.
	sim::detail::recordOperation("AuthInfo::setPassword");
	std::lock_guard<std::mutex> guard(mMutex);
	mFields.password = password;
}

bool AuthInfo::isEqualButAlgorithms(const std::shared_ptr<const AuthInfo> &other) const {
	if (!other) return false;
	// The same object needs no comparison, and no lock.
	if (other.get() == this) return true;
	// Read each side under its own lock: never both at once.
	const std::string username = other->getUsername(), realm = other->getRealm(), domain = other->getDomain();
	// Holding both locks could deadlock two threads that compare the same pair in opposite order.
	std::lock_guard<std::mutex> guard(mMutex);
	return mFields.username == username && mFields.realm == realm && mFields.domain == domain;
}

bool AuthInfo::matches(const std::string &username, const std::string &realm, const std::string &domain) const {
	// An empty realm in the record fits any realm, but user name and domain must be equal.
	std::lock_guard<std::mutex> guard(mMutex);
	const Fields &f = mFields;
	// A record of no domain (a directory's or an address book's) answers no SIP domain.
	return f.username == username && (f.realm.empty() || f.realm == realm) && f.domain == domain;
}

} // namespace kestrova
