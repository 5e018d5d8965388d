// Process-wide factory of the telephony core stand-in. Safe to use from any thread.
#pragma once

#include <ctime>
#include <list>
#include <memory>
#include <mutex>
#include <string>

namespace kestrova {

class Address;
class AuthInfo;
class BearerToken;
class ConferenceInfo;
class ParticipantInfo;
class Content;
class Core;
class DialPlan;
class ErrorInfo;
class FriendPhoneNumber;
class Vcard;
class VideoSourceDescriptor;

class Factory {
public:
	static std::shared_ptr<Factory> get();

	// Creates a core over the user configuration file and the read-only factory file; its
	// databases go to the data folder set now.
	std::shared_ptr<Core> createCore(const std::string &configPath, const std::string &factoryConfigPath,
	                                 void *systemContext);
	// Null when text is not a valid address.
	std::shared_ptr<Address> createAddress(const std::string &text) const;
	// A bearer token; expirationTime in seconds since 1970-01-01 UTC.
	std::shared_ptr<BearerToken> createBearerToken(const std::string &token, time_t expirationTime) const;
	// One plan per country, in a stable order (by country name); the same objects each time.
	std::list<std::shared_ptr<DialPlan>> getDialPlans() const;
	std::shared_ptr<FriendPhoneNumber> createFriendPhoneNumber(const std::string &phoneNumber,
	                                                           const std::string &label) const;
	std::shared_ptr<Vcard> createVcard() const;

	void setFwpluginsDir(const std::string &path);
	void setTopResourcesDir(const std::string &path);
	void setDataDir(const std::string &path);
	void setDownloadDir(const std::string &path);
	void setConfigDir(const std::string &path);
	std::string getFwpluginsDir() const;
	std::string getTopResourcesDir() const;
	std::string getDataDir() const;
	std::string getDownloadDir() const;
	std::string getConfigDir() const;
	// The library's own sounds, under the top resources folder.
	std::string getSoundResourcesDir() const;
	// A content describing the file at filePath; null when there is no such file.
	std::shared_ptr<Content> createContentFromFile(const std::string &filePath);
	std::shared_ptr<ErrorInfo> createErrorInfo() const;
	std::shared_ptr<VideoSourceDescriptor> createVideoSourceDescriptor() const;
	// The meeting of an invitation; null for any other content or one that cannot be read.
	std::shared_ptr<ConferenceInfo> createConferenceInfo() const;
	std::shared_ptr<ParticipantInfo> createParticipantInfo(const std::shared_ptr<const Address> &address) const;
	std::shared_ptr<ConferenceInfo> createConferenceInfoFromIcalendarContent(const std::shared_ptr<Content> &content);
	// Digest credentials; ha1 stands for the password when the password is empty.
	std::shared_ptr<AuthInfo> createAuthInfo(const std::string &username, const std::string &userid,
	                                         const std::string &password, const std::string &ha1,
	                                         const std::string &realm, const std::string &domain,
	                                         const std::string &algorithm) const;

private:
	mutable std::mutex mMutex;
	std::string mFwpluginsDir;
	std::string mTopResourcesDir;
	std::string mDataDir;
	std::string mDownloadDir;
	std::string mConfigDir;
};

} // namespace kestrova
