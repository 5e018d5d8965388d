#include "kestrova/account.h"
#include "kestrova/address.h"

namespace kestrova {

std::shared_ptr<AccountParams> AccountParams::clone() const {
	auto copy = std::make_shared<AccountParams>();
	std::lock_guard<std::mutex> guard(mMutex);
	copy->mIdentity = mIdentity;
	copy->mLimeServerUrl = mLimeServerUrl;
	copy->mConferenceFactoryUri = mConferenceFactoryUri;
	copy->mAudioVideoConferenceFactory = mAudioVideoConferenceFactory;
	return copy;
}

std::shared_ptr<const Address> AccountParams::getIdentityAddress() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mIdentity;
}

int AccountParams::setIdentityAddress(const std::shared_ptr<const Address> &address) {
	std::lock_guard<std::mutex> guard(mMutex);
	mIdentity = address;
	return 0;
}

std::string AccountParams::getLimeServerUrl() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mLimeServerUrl;
}

void AccountParams::setLimeServerUrl(const std::string &url) {
	std::lock_guard<std::mutex> guard(mMutex);
	mLimeServerUrl = url;
}

std::string AccountParams::getConferenceFactoryUri() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mConferenceFactoryUri;
}

void AccountParams::setConferenceFactoryUri(const std::string &uri) {
	std::lock_guard<std::mutex> guard(mMutex);
	mConferenceFactoryUri = uri;
}

std::string AccountParams::getDomain() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mIdentity ? mIdentity->getDomain() : std::string();
}

std::shared_ptr<const Address> AccountParams::getAudioVideoConferenceFactoryAddress() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mAudioVideoConferenceFactory;
}

void AccountParams::setAudioVideoConferenceFactoryAddress(const std::shared_ptr<const Address> &address) {
	std::lock_guard<std::mutex> guard(mMutex);
	mAudioVideoConferenceFactory = address;
}

Account::Account(std::shared_ptr<const AccountParams> params) : mParams(std::move(params)) {
}

std::shared_ptr<const AccountParams> Account::getParams() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mParams;
}

int Account::setParams(const std::shared_ptr<const AccountParams> &params) {
	if (!params) return -1;
	std::lock_guard<std::mutex> guard(mMutex);
	mParams = params;
	return 0;
}

} // namespace kestrova
