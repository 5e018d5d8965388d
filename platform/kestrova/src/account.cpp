#include "kestrova/account.h"
#include "kestrova/address.h"
#include "kestrova/auth_info.h"
#include "kestrova/core.h"

namespace kestrova {

std::shared_ptr<AccountParams> AccountParams::clone() const {
	auto copy = std::make_shared<AccountParams>();
	std::lock_guard<std::mutex> guard(mMutex);
	copy->mIdentity = mIdentity;
	copy->mServer = mServer;
	copy->mRegisterEnabled = mRegisterEnabled;
	copy->mVoicemail = mVoicemail;
	copy->mLimeServerUrl = mLimeServerUrl;
	copy->mConferenceFactoryUri = mConferenceFactoryUri;
	copy->mAudioVideoConferenceFactory = mAudioVideoConferenceFactory;
	copy->mImEncryptionMandatory = mImEncryptionMandatory;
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

std::string AccountParams::getDomain() const {
	const auto identity = getIdentityAddress();
	return identity ? identity->getDomain() : std::string();
}

std::shared_ptr<const Address> AccountParams::getServerAddress() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mServer;
}

int AccountParams::setServerAddress(const std::shared_ptr<const Address> &address) {
	std::lock_guard<std::mutex> guard(mMutex);
	mServer = address;
	return 0;
}

bool AccountParams::registerEnabled() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mRegisterEnabled;
}

void AccountParams::enableRegister(bool enabled) {
	std::lock_guard<std::mutex> guard(mMutex);
	mRegisterEnabled = enabled;
}

std::shared_ptr<const Address> AccountParams::getVoicemailAddress() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mVoicemail;
}

void AccountParams::setVoicemailAddress(const std::shared_ptr<const Address> &address) {
	std::lock_guard<std::mutex> guard(mMutex);
	mVoicemail = address;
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

std::shared_ptr<const Address> AccountParams::getAudioVideoConferenceFactoryAddress() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mAudioVideoConferenceFactory;
}

void AccountParams::setAudioVideoConferenceFactoryAddress(const std::shared_ptr<const Address> &address) {
	std::lock_guard<std::mutex> guard(mMutex);
	mAudioVideoConferenceFactory = address;
}

bool AccountParams::getInstantMessagingEncryptionMandatory() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mImEncryptionMandatory;
}

void AccountParams::setInstantMessagingEncryptionMandatory(bool mandatory) {
	std::lock_guard<std::mutex> guard(mMutex);
	mImEncryptionMandatory = mandatory;
}

Account::Account(std::shared_ptr<const AccountParams> params, std::weak_ptr<Core> core)
    : mParams(std::move(params)), mCore(std::move(core)) {
}

std::shared_ptr<const AccountParams> Account::getParams() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mParams;
}

int Account::setParams(const std::shared_ptr<const AccountParams> &params) {
	if (!params) return -1;
	std::shared_ptr<const AccountParams> previous;
	{
		std::lock_guard<std::mutex> guard(mMutex);
		previous = mParams;
		mParams = params;
	}
	if (auto core = getCore()) core->onAccountParamsChanged(shared_from_this(), previous);
	return 0;
}

std::shared_ptr<Core> Account::getCore() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mCore.lock();
}

RegistrationState Account::getState() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mState;
}

std::shared_ptr<const Address> Account::getContactAddress() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mContact;
}

void Account::refreshRegister() {
	if (auto core = getCore()) core->startRegistration(shared_from_this());
}

std::shared_ptr<const AuthInfo> Account::findAuthInfo() const {
	const auto core = getCore();
	const auto params = getParams();
	const auto identity = params ? params->getIdentityAddress() : nullptr;
	if (!core || !identity) return nullptr;
	const auto server = params->getServerAddress();
	const std::string domain = server ? server->getDomain() : identity->getDomain();
	const auto records = core->getAuthInfoList();
	for (auto it = records.rbegin(); it != records.rend(); ++it) {
		const std::string recordDomain = (*it)->getDomain();
		if ((*it)->getUsername() == identity->getUsername() && (recordDomain.empty() || recordDomain == domain))
			return *it;
	}
	return nullptr;
}

} // namespace kestrova
