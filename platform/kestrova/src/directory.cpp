#include "kestrova/directory.h"
#include "locked.h"

namespace kestrova {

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

std::shared_ptr<LdapParams> RemoteContactDirectory::getLdapRemoteContactDirectory() const {
	return mType == Type::Ldap ? mParams : nullptr;
}

} // namespace kestrova
