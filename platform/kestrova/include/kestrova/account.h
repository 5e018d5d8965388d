// Accounts of the telephony core stand-in. Only what the settings read so far: the identity and
// the servers that decide whether secure and group chat are possible. Not persisted yet.
#pragma once

#include <memory>
#include <mutex>
#include <string>

namespace kestrova {

class Address;

// A value object: any thread may read it.
class AccountParams {
public:
	std::shared_ptr<AccountParams> clone() const;

	std::shared_ptr<const Address> getIdentityAddress() const;
	int setIdentityAddress(const std::shared_ptr<const Address> &address);
	std::string getLimeServerUrl() const;
	void setLimeServerUrl(const std::string &url);
	std::string getConferenceFactoryUri() const;
	void setConferenceFactoryUri(const std::string &uri);
	// The identity's domain, "" without an identity.
	std::string getDomain() const;
	// Where audio and video conferences are created; null when the account has none.
	std::shared_ptr<const Address> getAudioVideoConferenceFactoryAddress() const;
	void setAudioVideoConferenceFactoryAddress(const std::shared_ptr<const Address> &address);

private:
	mutable std::mutex mMutex;
	std::shared_ptr<const Address> mIdentity;
	std::string mLimeServerUrl;
	std::string mConferenceFactoryUri;
	std::shared_ptr<const Address> mAudioVideoConferenceFactory;
};

class Account {
public:
	explicit Account(std::shared_ptr<const AccountParams> params);

	std::shared_ptr<const AccountParams> getParams() const;
	int setParams(const std::shared_ptr<const AccountParams> &params);

private:
	mutable std::mutex mMutex;
	std::shared_ptr<const AccountParams> mParams;
};

} // namespace kestrova
