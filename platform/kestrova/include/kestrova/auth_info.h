// Authentication records of the telephony core stand-in: who is asked for credentials, and by
// which authorization server for a bearer token. A value object: any thread may read it.
#pragma once

#include <memory>
#include <mutex>
#include <string>

namespace kestrova {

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

private:
	mutable std::mutex mMutex;
	std::string mUsername;
	std::string mRealm;
	std::string mDomain;
	std::string mAuthorizationServer;
};

} // namespace kestrova
