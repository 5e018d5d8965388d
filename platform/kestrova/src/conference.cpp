#include "kestrova/conference.h"
#include "kestrova/address.h"
#include "kestrova/call.h"
#include "kestrova/conference_params.h"
#include "kestrova/core.h"

namespace kestrova {

// Parameters -----------------------------------------------------------------------------------

std::shared_ptr<ChatParams> ChatParams::clone() const {
	auto copy = std::make_shared<ChatParams>();
	std::lock_guard<std::mutex> guard(mMutex);
	copy->mBackend = mBackend;
	copy->mEphemeral = mEphemeral;
	return copy;
}

ChatParams::Backend ChatParams::getBackend() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mBackend;
}

void ChatParams::setBackend(Backend backend) {
	std::lock_guard<std::mutex> guard(mMutex);
	mBackend = backend;
}

bool ChatParams::ephemeralEnabled() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mEphemeral;
}

void ChatParams::activateEphemeral() {
	std::lock_guard<std::mutex> guard(mMutex);
	mEphemeral = true;
}

void ChatParams::deactivateEphemeral() {
	std::lock_guard<std::mutex> guard(mMutex);
	mEphemeral = false;
}

std::shared_ptr<ConferenceParams> ConferenceParams::clone() const {
	auto copy = std::make_shared<ConferenceParams>();
	std::lock_guard<std::mutex> guard(mMutex);
	copy->mChat = mChat;
	copy->mGroup = mGroup;
	copy->mAudio = mAudio;
	copy->mVideo = mVideo;
	copy->mSubject = mSubject;
	copy->mAccount = mAccount;
	copy->mSecurityLevel = mSecurityLevel;
	copy->mChatParams = mChatParams->clone();
	return copy;
}

#define KESTROVA_CONFERENCE_PARAM(Type, Getter, Setter, member)                                                        \
	Type ConferenceParams::Getter() const {                                                                            \
		std::lock_guard<std::mutex> guard(mMutex);                                                                     \
		return member;                                                                                                 \
	}                                                                                                                  \
	void ConferenceParams::Setter(Type value) {                                                                        \
		std::lock_guard<std::mutex> guard(mMutex);                                                                     \
		member = value;                                                                                                \
	}

KESTROVA_CONFERENCE_PARAM(bool, chatEnabled, enableChat, mChat)
KESTROVA_CONFERENCE_PARAM(bool, isGroupEnabled, enableGroup, mGroup)
KESTROVA_CONFERENCE_PARAM(bool, audioEnabled, enableAudio, mAudio)
KESTROVA_CONFERENCE_PARAM(bool, videoEnabled, enableVideo, mVideo)
KESTROVA_CONFERENCE_PARAM(Conference::SecurityLevel, getSecurityLevel, setSecurityLevel, mSecurityLevel)
#undef KESTROVA_CONFERENCE_PARAM

std::string ConferenceParams::getSubject() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mSubject;
}

void ConferenceParams::setSubject(const std::string &subject) {
	std::lock_guard<std::mutex> guard(mMutex);
	mSubject = subject;
}

std::shared_ptr<Account> ConferenceParams::getAccount() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mAccount;
}

void ConferenceParams::setAccount(const std::shared_ptr<Account> &account) {
	std::lock_guard<std::mutex> guard(mMutex);
	mAccount = account;
}

std::shared_ptr<ChatParams> ConferenceParams::getChatParams() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mChat ? mChatParams : nullptr;
}

// Conferences ----------------------------------------------------------------------------------

ParticipantDevice::ParticipantDevice(std::shared_ptr<const Address> address) : mAddress(std::move(address)) {
}

std::shared_ptr<const Address> ParticipantDevice::getAddress() const {
	return mAddress;
}

Conference::Conference(std::shared_ptr<Participant> me) : mMe(std::move(me)) {
}

Conference::Conference(std::weak_ptr<Core> core, std::shared_ptr<Participant> me,
                       std::shared_ptr<const ConferenceParams> params, std::shared_ptr<ChatRoom> chatRoom)
    : mCore(std::move(core)), mMe(std::move(me)), mParams(params ? params->clone() : nullptr),
      mChatRoom(std::move(chatRoom)) {
}

std::shared_ptr<Participant> Conference::getMe() const {
	return mMe;
}

std::shared_ptr<Core> Conference::getCore() const {
	return mCore.lock();
}

std::shared_ptr<const ConferenceParams> Conference::getCurrentParams() const {
	return mParams;
}

std::string Conference::getSubject() const {
	return mParams ? mParams->getSubject() : std::string();
}

std::shared_ptr<ChatRoom> Conference::getChatRoom() const {
	return mChatRoom;
}

std::list<std::shared_ptr<Participant>> Conference::getParticipantList() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mParticipants;
}

int Conference::inviteParticipants(const std::list<std::shared_ptr<Address>> &addresses,
                                   const std::shared_ptr<const CallParams> &params) {
	const auto core = getCore();
	if (!core || core->getGlobalState() != GlobalState::On || addresses.empty()) return -1;
	for (const auto &address : addresses)
		if (!address) return -1;
	for (const auto &address : addresses) {
		auto call = core->inviteAddressWithParams(address, params);
		if (!call) continue;
		{
			std::lock_guard<std::mutex> guard(call->mMutex);
			call->mConference = shared_from_this();
		}
		addParticipant(address);
	}
	return 0;
}

void Conference::addParticipant(const std::shared_ptr<const Address> &address) {
	std::lock_guard<std::mutex> guard(mMutex);
	mParticipants.push_back(std::make_shared<Participant>(address ? address->clone() : nullptr));
}

// Meetings -------------------------------------------------------------------------------------

std::string ConferenceInfo::getSubject() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mSubject;
}

void ConferenceInfo::setSubject(const std::string &subject) {
	std::lock_guard<std::mutex> guard(mMutex);
	mSubject = subject;
}

std::shared_ptr<const Address> ConferenceInfo::getUri() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mUri;
}

void ConferenceInfo::setUri(const std::shared_ptr<const Address> &uri) {
	std::lock_guard<std::mutex> guard(mMutex);
	mUri = uri;
}

ConferenceInfo::State ConferenceInfo::getState() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mState;
}

void ConferenceInfo::setState(State state) {
	std::lock_guard<std::mutex> guard(mMutex);
	mState = state;
}

} // namespace kestrova
