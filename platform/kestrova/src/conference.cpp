#include "kestrova/conference.h"
#include "kestrova/address.h"
#include "kestrova/call.h"
#include "kestrova/conference_params.h"
#include "kestrova/core.h"
#include "locked.h"
#include "sim_video.h"

namespace kestrova {

// Parameters -----------------------------------------------------------------------------------

std::shared_ptr<ChatParams> ChatParams::clone() const {
	auto copy = std::make_shared<ChatParams>();
	std::lock_guard<std::mutex> guard(mMutex);
	copy->mBackend = mBackend;
	copy->mEphemeral = mEphemeral;
	return copy;
}

KESTROVA_LOCKED_PROPERTY(ChatParams, ChatParams::Backend, getBackend, setBackend, mBackend)
KESTROVA_LOCKED_GETTER(ChatParams, bool, ephemeralEnabled, mEphemeral)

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
	copy->mFields = mFields;
	copy->mFields.chatParams = mFields.chatParams->clone();
	return copy;
}

KESTROVA_LOCKED_PROPERTY(ConferenceParams, bool, chatEnabled, enableChat, mFields.chat)
KESTROVA_LOCKED_PROPERTY(ConferenceParams, bool, isGroupEnabled, enableGroup, mFields.group)
KESTROVA_LOCKED_PROPERTY(ConferenceParams, bool, audioEnabled, enableAudio, mFields.audio)
KESTROVA_LOCKED_PROPERTY(ConferenceParams, bool, videoEnabled, enableVideo, mFields.video)
KESTROVA_LOCKED_PROPERTY(ConferenceParams, std::string, getSubject, setSubject, mFields.subject)
KESTROVA_LOCKED_PROPERTY(ConferenceParams, std::shared_ptr<Account>, getAccount, setAccount, mFields.account)
KESTROVA_LOCKED_PROPERTY(ConferenceParams, Conference::SecurityLevel, getSecurityLevel, setSecurityLevel,
                         mFields.securityLevel)

std::shared_ptr<ChatParams> ConferenceParams::getChatParams() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mFields.chat ? mFields.chatParams : nullptr;
}

// Conferences ----------------------------------------------------------------------------------

ParticipantDevice::ParticipantDevice(std::shared_ptr<const Address> address) : mAddress(std::move(address)) {
}

std::shared_ptr<const Address> ParticipantDevice::getAddress() const {
	return mAddress;
}

void *ParticipantDevice::createNativeVideoWindowId() const {
	return sim::detail::createVideoRenderer();
}

void ParticipantDevice::setNativeVideoWindowId(void *windowId) {
	sim::detail::recordWindowIdAttachment("ParticipantDevice::setNativeVideoWindowId", this, windowId);
	mNativeVideoWindowId = windowId;
}

void *ParticipantDevice::getNativeVideoWindowId() const {
	return mNativeVideoWindowId;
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

int Conference::enter() {
	std::lock_guard<std::mutex> guard(mMutex);
	mIn = true;
	return 0;
}

int Conference::leave() {
	std::lock_guard<std::mutex> guard(mMutex);
	mIn = false;
	return 0;
}

KESTROVA_LOCKED_GETTER(Conference, bool, isIn, mIn)
KESTROVA_LOCKED_PROPERTY(Conference, bool, isRecording, setRecording, mRecording)

int Conference::addParticipants(const std::list<std::shared_ptr<Call>> &calls) {
	if (calls.empty()) return -1;
	for (const auto &call : calls) {
		if (!call) continue;
		{
			std::lock_guard<std::mutex> guard(call->mMutex);
			if (call->mConference.get() == this) continue;
			call->mConference = shared_from_this();
		}
		addParticipant(call->getRemoteAddress());
	}
	return 0;
}
KESTROVA_LOCKED_PROPERTY(Conference, bool, getMicrophoneMuted, setMicrophoneMuted, mMicrophoneMuted)

void Conference::addParticipant(const std::shared_ptr<const Address> &address) {
	std::lock_guard<std::mutex> guard(mMutex);
	mParticipants.push_back(std::make_shared<Participant>(address ? address->clone() : nullptr));
}

// Meetings -------------------------------------------------------------------------------------

KESTROVA_LOCKED_PROPERTY(ConferenceInfo, std::string, getSubject, setSubject, mSubject)
KESTROVA_LOCKED_PROPERTY(ConferenceInfo, std::shared_ptr<const Address>, getUri, setUri, mUri)
KESTROVA_LOCKED_PROPERTY(ConferenceInfo, ConferenceInfo::State, getState, setState, mState)

} // namespace kestrova
