// Remote contact directories of the telephony core stand-in: LDAP servers and CardDAV address
// books that contact searches may query (MagicSearch sources LdapServers and RemoteCardDAV).
#pragma once

#include <memory>
#include <mutex>
#include <string>

namespace kestrova {

namespace Ldap {
enum class AuthMethod { Anonymous = 0, Simple = 1 };
// Default follows the core's own rule, which verifies.
enum class CertVerificationMode { Default = -1, Disabled = 0, Enabled = 1 };
enum class DebugLevel { Off = 0, Verbose = 1 };
} // namespace Ldap

// A directory server's address without its user information ("scheme://user:password@host…",
// or "user:password@host…" without a scheme), whose user name and password it gives decoded:
// what comes before the last "@" of the authority, which ends at the first "/", "?" or "#" after
// the scheme, or, where what precedes that one is no host and port ("user:pa/ss"), at the first
// such after the next "@". A password may so hold any other character ("@", blanks, "/" among
// them), and an "@" in the path (a book named after a mail address) is no user information.
// False, the address left as it is, when it holds none (an empty one, "@host", counts).
bool splitUserInfo(const std::string &address, std::string &rest, std::string &user, std::string &password);

// The parameters of one LDAP server. Every value reads back as set. The server URL, the enabled
// flag and the delay between requests live here too, so that a directory made again from the same
// parameters keeps them. Any thread.
class LdapParams {
public:
	// A copy of every value, apart from these parameters: a form edits one without touching them.
	std::shared_ptr<LdapParams> clone() const;
	// Takes every value of other.
	void copyFrom(const LdapParams &other);

	std::string getServer() const;
	void setServer(const std::string &server);
	bool getEnabled() const;
	void setEnabled(bool enabled);
	int getDelay() const;
	void setDelay(int delay);

	std::string getBindDn() const;
	void setBindDn(const std::string &bindDn);
	// The bind password: held for the bind, never logged.
	std::string getPassword() const;
	void setPassword(const std::string &password);
	Ldap::AuthMethod getAuthMethod() const;
	void setAuthMethod(Ldap::AuthMethod method);
	// StartTLS on an ldap:// server (an ldaps:// one is always TLS).
	bool tlsEnabled() const;
	void enableTls(bool enabled);
	Ldap::CertVerificationMode getServerCertificatesVerificationMode() const;
	void setServerCertificatesVerificationMode(Ldap::CertVerificationMode mode);
	std::string getBaseObject() const;
	void setBaseObject(const std::string &baseObject);
	// A search filter where each "%s" stands for the escaped query.
	std::string getFilter() const;
	void setFilter(const std::string &filter);
	// Comma-separated attribute names.
	std::string getNameAttribute() const;
	void setNameAttribute(const std::string &attributes);
	std::string getSipAttribute() const;
	void setSipAttribute(const std::string &attributes);
	// The domain given to a SIP attribute that holds a bare user name.
	std::string getSipDomain() const;
	void setSipDomain(const std::string &domain);
	Ldap::DebugLevel getDebugLevel() const;
	void setDebugLevel(Ldap::DebugLevel level);

private:
	mutable std::mutex mMutex;
	std::string mServer;
	bool mEnabled = true;
	int mDelay = 500;
	std::string mBindDn;
	std::string mPassword;
	Ldap::AuthMethod mAuthMethod = Ldap::AuthMethod::Simple;
	bool mTls = false;
	Ldap::CertVerificationMode mCertMode = Ldap::CertVerificationMode::Enabled;
	std::string mBaseObject;
	std::string mFilter = "(cn=*%s*)";
	std::string mNameAttribute = "cn";
	std::string mSipAttribute = "mobile,telephoneNumber,homePhone";
	std::string mSipDomain;
	Ldap::DebugLevel mDebugLevel = Ldap::DebugLevel::Off;
};

// A remote directory. An LDAP one reads its URL, enabled flag and delay from its parameters; the
// time-out, the result limit and the minimum query length are its own.
class RemoteContactDirectory {
public:
	enum class Type { CardDav = 0, Ldap = 1 };

	// A directory of that type at that URL (its entries may be simulated: sim::addDirectoryContact).
	RemoteContactDirectory(Type type, std::string serverUrl);
	// An LDAP directory over those parameters (shared, not copied).
	explicit RemoteContactDirectory(std::shared_ptr<LdapParams> params);

	Type getType() const;
	std::string getServerUrl() const;
	void setServerUrl(const std::string &url);
	bool enabled() const;
	void enable(bool enabled);
	int getDelay() const;
	void setDelay(int delay);
	// Seconds.
	unsigned int getTimeout() const;
	void setTimeout(unsigned int timeout);
	unsigned int getLimit() const;
	void setLimit(unsigned int limit);
	unsigned int getMinCharacters() const;
	void setMinCharacters(unsigned int minCharacters);

	// The LDAP parameters; null for a CardDAV directory.
	std::shared_ptr<LdapParams> getLdapRemoteContactDirectory() const;

private:
	const Type mType;
	// A CardDAV directory keeps its URL, flag and delay in parameters of its own.
	const std::shared_ptr<LdapParams> mParams;
	mutable std::mutex mMutex;
	unsigned int mTimeout = 5;
	unsigned int mLimit = 50;
	unsigned int mMinCharacters = 0;
};

} // namespace kestrova
