// Authentication records of the telephony core stand-in: who is asked for credentials, and by
// which authorization server for a bearer token. A value object: any thread may read it.
#pragma once

#include <ctime>
#include <list>
#include <memory>
#include <mutex>
#include <string>

namespace kestrova {

// An access token handed out by an authorization server. Immutable.
class BearerToken {
public:
	BearerToken(std::string token, time_t expirationTime);

	std::string getToken() const;
	time_t getExpirationTime() const;

private:
	const std::string mToken;
	const time_t mExpirationTime;
};

class AuthInfo {
public:
	std::shared_ptr<AuthInfo> clone() const;

	std::string getUsername() const;
	void setUsername(const std::string &username);
	std::string getRealm() const;
	void setRealm(const std::string &realm);
	std::string getDomain() const;
	void setDomain(const std::string &domain);
	std::string getAuthorizationServer() const;
	void setAuthorizationServer(const std::string &server);
	// Digest credentials: the password, or its HA1 digest (hexadecimal MD5 of
	// "user:realm:password") with the algorithm it was made with.
	std::string getPassword() const;
	void setPassword(const std::string &password);
	std::string getUserid() const;
	void setUserid(const std::string &userid);
	std::string getHa1() const;
	void setHa1(const std::string &ha1);
	std::string getAlgorithm() const;
	void setAlgorithm(const std::string &algorithm);
	// Bearer credentials; null when none.
	std::shared_ptr<const BearerToken> getAccessToken() const;
	void setAccessToken(const std::shared_ptr<const BearerToken> &token);
	std::shared_ptr<const BearerToken> getRefreshToken() const;
	void setRefreshToken(const std::shared_ptr<const BearerToken> &token);
	// The OAuth client that obtains the bearer tokens, and where it exchanges them.
	std::string getClientId() const;
	void setClientId(const std::string &clientId);
	std::string getClientSecret() const;
	void setClientSecret(const std::string &clientSecret);
	std::string getTokenEndpointUri() const;
	void setTokenEndpointUri(const std::string &uri);

	// Hash algorithms of a digest ("MD5", "SHA-256"); empty for any.
	std::list<std::string> getAlgorithms() const;
	void setAlgorithms(const std::list<std::string> &algorithms);
	// The same user name, realm and domain: the same credentials whatever their algorithms and
	// secrets. False for null.
	bool isEqualButAlgorithms(const std::shared_ptr<const AuthInfo> &other) const;

	// The record answers a request for that user, realm and domain: an empty realm of the record
	// matches any, its domain only the same one (none only none).
	bool matches(const std::string &username, const std::string &realm, const std::string &domain) const;

private:
	// Everything a clone copies.
	struct Fields {
		std::string username;
		std::string realm;
		std::string domain;
		std::string authorizationServer;
		std::string password;
		std::string userid;
		std::string ha1;
		std::string algorithm;
		std::list<std::string> algorithms;
		std::shared_ptr<const BearerToken> accessToken;
		std::shared_ptr<const BearerToken> refreshToken;
		std::string clientId;
		std::string clientSecret;
		std::string tokenEndpointUri;
	};

	mutable std::mutex mMutex;
	Fields mFields;
};

} // namespace kestrova
