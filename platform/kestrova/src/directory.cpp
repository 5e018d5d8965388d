/*
 * Takes user names and passwords out of server addresses, and holds the settings of remote contact
 * directories. A RemoteContactDirectory keeps its server, enabled state and delay in an LdapParams
 * object, whatever its type, and its own methods for these pass through to it. That object is
 * shared with whoever supplied or fetched it, so a change on either side shows on the other;
 * clone() gives an independent one.
 */
#include "kestrova/directory.h"
#include "locked.h"

#include <QByteArray>
#include <algorithm>

namespace kestrova {

namespace {
// Whether host[:port] (a bracketed IPv6 host aside) ends with a ":" and something else than a
// port: the "/", "?" or "#" after it is then part of a password, not the authority's end.
bool portless(const std::string &authority) {
	// Searching from the "]" skips the colons inside an IPv6 host: "[::1]:389" has a port, while
	// "bob:a" does not.
	const size_t host = authority.rfind(']');
	const size_t colon = authority.find(':', host == std::string::npos ? 0 : host);
	return colon != std::string::npos && authority.find_first_not_of("0123456789", colon + 1) != std::string::npos;
}
} // namespace

bool splitUserInfo(const std::string &address, std::string &rest, std::string &user, std::string &password) {
	const size_t scheme = address.find("://");
	// "://" counts as a scheme's end only if no other delimiter comes earlier; otherwise it may
	// belong to a password.
	const size_t start = scheme != std::string::npos && scheme == address.find_first_of(":/?#@") ? scheme + 3 : 0;
	size_t end = std::min(address.find_first_of("/?#", start), address.size());
	if (const size_t next = address.find('@', end);
	    next != std::string::npos && address.find('@', start) >= end && portless(address.substr(start, end - start)))
		end = std::min(address.find_first_of("/?#", next), address.size());
	// The last "@" is taken, so a password may hold one unencoded.
	const size_t at = end > start ? address.rfind('@', end - 1) : std::string::npos;
	rest = address;
	if (at == std::string::npos || at < start) return false;
	const std::string userInfo = address.substr(start, at - start);
	// Split before decoding: a "%3A" in the user name does not separate.
	const size_t colon = userInfo.find(':');
	const auto decoded = [](const std::string &text) {
		return QByteArray::fromPercentEncoding(QByteArray::fromStdString(text)).toStdString();
	};
	user = decoded(userInfo.substr(0, colon));
	if (colon != std::string::npos) password = decoded(userInfo.substr(colon + 1));
	rest = address.substr(0, start) + address.substr(at + 1);
	return true;
}

std::shared_ptr<LdapParams> LdapParams::clone() const {
	auto copy = std::make_shared<LdapParams>();
	copy->copyFrom(*this);
	return copy;
}

void LdapParams::copyFrom(const LdapParams &other) {
	// Locking the same mutex twice below would be undefined.
	if (&other == this) return;
	// Takes both locks without deadlock, even if another thread copies the opposite way. A field
	// added to the class needs a line below, or clone() loses it.
	std::scoped_lock guard(mMutex, other.mMutex);
	mServer = other.mServer;
	mEnabled = other.mEnabled;
	mDelay = other.mDelay;
	mBindDn = other.mBindDn;
	mPassword = other.mPassword;
	mAuthMethod = other.mAuthMethod;
	mTls = other.mTls;
	mCertMode = other.mCertMode;
	mBaseObject = other.mBaseObject;
	mFilter = other.mFilter;
	mNameAttribute = other.mNameAttribute;
	mSipAttribute = other.mSipAttribute;
	mSipDomain = other.mSipDomain;
	mDebugLevel = other.mDebugLevel;
}

KESTROVA_LOCKED_PROPERTY(LdapParams, std::string, getServer, setServer, mServer)
KESTROVA_LOCKED_PROPERTY(LdapParams, bool, getEnabled, setEnabled, mEnabled)
KESTROVA_LOCKED_PROPERTY(LdapParams, int, getDelay, setDelay, mDelay)
KESTROVA_LOCKED_PROPERTY(LdapParams, std::string, getBindDn, setBindDn, mBindDn)
KESTROVA_LOCKED_PROPERTY(LdapParams, std::string, getPassword, setPassword, mPassword)
KESTROVA_LOCKED_PROPERTY(LdapParams, Ldap::AuthMethod, getAuthMethod, setAuthMethod, mAuthMethod)
KESTROVA_LOCKED_PROPERTY(LdapParams, bool, tlsEnabled, enableTls, mTls)
KESTROVA_LOCKED_PROPERTY(LdapParams, Ldap::CertVerificationMode, getServerCertificatesVerificationMode,
                         setServerCertificatesVerificationMode, mCertMode)
KESTROVA_LOCKED_PROPERTY(LdapParams, std::string, getBaseObject, setBaseObject, mBaseObject)
KESTROVA_LOCKED_PROPERTY(LdapParams, std::string, getFilter, setFilter, mFilter)
KESTROVA_LOCKED_PROPERTY(LdapParams, std::string, getNameAttribute, setNameAttribute, mNameAttribute)
KESTROVA_LOCKED_PROPERTY(LdapParams, std::string, getSipAttribute, setSipAttribute, mSipAttribute)
KESTROVA_LOCKED_PROPERTY(LdapParams, std::string, getSipDomain, setSipDomain, mSipDomain)
KESTROVA_LOCKED_PROPERTY(LdapParams, Ldap::DebugLevel, getDebugLevel, setDebugLevel, mDebugLevel)
KESTROVA_LOCKED_PROPERTY(RemoteContactDirectory, unsigned int, getTimeout, setTimeout, mTimeout)
KESTROVA_LOCKED_PROPERTY(RemoteContactDirectory, unsigned int, getLimit, setLimit, mLimit)
KESTROVA_LOCKED_PROPERTY(RemoteContactDirectory, unsigned int, getMinCharacters, setMinCharacters, mMinCharacters)

RemoteContactDirectory::RemoteContactDirectory(Type type, std::string serverUrl)
    : mType(type), mParams(std::make_shared<LdapParams>()) {
	// Done for every type, as getServerUrl() reads it from there.
	mParams->setServer(serverUrl);
}

RemoteContactDirectory::RemoteContactDirectory(std::shared_ptr<LdapParams> params)
    : mType(Type::Ldap), mParams(params ? std::move(params) : std::make_shared<LdapParams>()) {
}

RemoteContactDirectory::Type RemoteContactDirectory::getType() const {
	return mType;
}

std::string RemoteContactDirectory::getServerUrl() const {
	return mParams->getServer();
}

void RemoteContactDirectory::setServerUrl(const std::string &url) {
	mParams->setServer(url);
}

bool RemoteContactDirectory::enabled() const {
	return mParams->getEnabled();
}

void RemoteContactDirectory::enable(bool enabled) {
	mParams->setEnabled(enabled);
}

int RemoteContactDirectory::getDelay() const {
	return mParams->getDelay();
}

void RemoteContactDirectory::setDelay(int delay) {
	mParams->setDelay(delay);
}

// Null for other types, although they hold such an object internally.
std::shared_ptr<LdapParams> RemoteContactDirectory::getLdapRemoteContactDirectory() const {
	return mType == Type::Ldap ? mParams : nullptr;
}

} // namespace kestrova
