#include "kestrova/call.h"
#include "kestrova/address.h"
#include "kestrova/core.h"
#include "locked.h"
#include "sim_state.h"

namespace kestrova {
namespace {
// Whole seconds since the call was answered; 0 while it was not (connectedAt < 0).
int secondsSince(long long connectedAt) {
	return connectedAt < 0 ? 0 : int((sim::detail::nowMs() - connectedAt) / 1000);
}
} // namespace

// Parameters --------------------------------------------------------------------------------

std::shared_ptr<CallParams> CallParams::clone() const {
	auto copy = std::make_shared<CallParams>();
	std::lock_guard<std::mutex> guard(mMutex);
	copy->mFields = mFields;
	return copy;
}

KESTROVA_LOCKED_PROPERTY(CallParams, bool, videoEnabled, enableVideo, mFields.video)
KESTROVA_LOCKED_PROPERTY(CallParams, bool, cameraEnabled, enableCamera, mFields.camera)
KESTROVA_LOCKED_PROPERTY(CallParams, MediaDirection, getVideoDirection, setVideoDirection, mFields.videoDirection)
KESTROVA_LOCKED_PROPERTY(CallParams, bool, micEnabled, enableMic, mFields.mic)
KESTROVA_LOCKED_PROPERTY(CallParams, bool, screenSharingEnabled, enableScreenSharing, mFields.screenSharing)
KESTROVA_LOCKED_PROPERTY(CallParams, MediaEncryption, getMediaEncryption, setMediaEncryption, mFields.encryption)
KESTROVA_LOCKED_PROPERTY(CallParams, std::string, getRecordFile, setRecordFile, mFields.recordFile)
KESTROVA_LOCKED_PROPERTY(CallParams, std::shared_ptr<Account>, getAccount, setAccount, mFields.account)

std::string CallParams::getCustomHeader(const std::string &name) const {
	std::lock_guard<std::mutex> guard(mMutex);
	const auto it = mFields.headers.find(name);
	return it == mFields.headers.end() ? std::string() : it->second;
}

void CallParams::addCustomHeader(const std::string &name, const std::string &value) {
	std::lock_guard<std::mutex> guard(mMutex);
	mFields.headers[name] = value;
}

CallStats::CallStats(Type type) : mType(type) {
}

CallStats::Type CallStats::getType() const {
	return mType;
}

// Calls ----------------------------------------------------------------------------------------

bool Call::isEnded(State state) {
	return state == State::End || state == State::Error || state == State::Released;
}

bool Call::isIncomingRinging(State state) {
	return state == State::IncomingReceived || state == State::IncomingEarlyMedia;
}

bool Call::isOutgoingRinging(State state) {
	return state == State::OutgoingProgress || state == State::OutgoingRinging;
}

Call::Call(std::weak_ptr<Core> core, Dir dir, std::shared_ptr<const Address> local,
           std::shared_ptr<const Address> remote, std::shared_ptr<CallParams> params, std::string callId,
           std::shared_ptr<ConferenceInfo> meeting)
    : mCore(std::move(core)), mDir(dir), mRemote(remote),
      mLog(std::make_shared<CallLog>(std::move(callId), dir, std::move(local), remote, std::move(meeting))),
      mParams(params ? std::move(params) : std::make_shared<CallParams>()), mCurrentParams(mParams->clone()),
      mRemoteParams(std::make_shared<CallParams>()) {
}

std::shared_ptr<Core> Call::getCore() const {
	return mCore.lock();
}

Call::State Call::getState() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mState;
}

Call::Dir Call::getDir() const {
	return mDir;
}

std::shared_ptr<const Address> Call::getRemoteAddress() const {
	return mRemote;
}

std::shared_ptr<const Address> Call::getToAddress() const {
	return mDir == Dir::Incoming ? mLog->getLocalAddress() : mRemote;
}

std::shared_ptr<CallLog> Call::getCallLog() const {
	return mLog;
}

std::shared_ptr<const CallParams> Call::getParams() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mParams;
}

std::shared_ptr<const CallParams> Call::getCurrentParams() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mCurrentParams;
}

std::shared_ptr<const CallParams> Call::getRemoteParams() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mRemoteParams;
}

Reason Call::getReason() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mReason;
}

int Call::getDuration() const {
	std::lock_guard<std::mutex> guard(mMutex);
	if (isEnded(mState)) return mLog->getDuration();
	return secondsSince(mConnectedAt);
}

std::shared_ptr<Conference> Call::getConference() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mConference;
}

int Call::accept() {
	return acceptWithParams(nullptr);
}

int Call::acceptWithParams(const std::shared_ptr<const CallParams> &params) {
	if (!isIncomingRinging(getState())) return -1;
	{
		std::lock_guard<std::mutex> guard(mMutex);
		mCurrentParams = params ? params->clone() : mParams->clone();
	}
	setState(State::Connected, "Connected");
	setState(State::StreamsRunning, "Streams running");
	return 0;
}

int Call::decline(Reason reason) {
	if (!isIncomingRinging(getState())) return -1;
	end(Status::Declined, reason, "Call declined");
	return 0;
}

int Call::terminate() {
	if (isEnded(getState())) return -1;
	bool answered;
	{
		std::lock_guard<std::mutex> guard(mMutex);
		answered = mConnectedAt >= 0;
	}
	const Status status = answered ? Status::Success : mDir == Dir::Incoming ? Status::Declined : Status::Aborted;
	end(status, Reason::None, "Call terminated");
	return 0;
}

int Call::transferTo(const std::shared_ptr<const Address> &target) {
	if (!target || isEnded(getState())) return -1;
	{
		std::lock_guard<std::mutex> guard(mMutex);
		mTransferTarget = target;
	}
	end(Status::Success, Reason::Transferred, "Call transferred");
	return 0;
}

std::shared_ptr<const Address> Call::getTransferTarget() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mTransferTarget;
}

void Call::setState(State state, const std::string &message) {
	{
		std::lock_guard<std::mutex> guard(mMutex);
		mState = state;
		if (state == State::Connected) mConnectedAt = sim::detail::nowMs();
	}
	const auto core = getCore();
	if (!core) return;
	const auto self = shared_from_this();
	core->notifyObjectAndCore(
	    self, [self, state, message](const auto &listener) { listener->onStateChanged(self, state, message); },
	    [self, state, message](const auto &listener, const auto &current) {
		    listener->onCallStateChanged(current, self, state, message);
	    });
}

void Call::end(Status status, Reason reason, const std::string &message, bool error) {
	{
		std::lock_guard<std::mutex> guard(mMutex);
		mReason = reason;
		std::lock_guard<std::mutex> logGuard(mLog->mMutex);
		mLog->mStatus = status;
		mLog->mDuration = secondsSince(mConnectedAt);
	}
	setState(error ? State::Error : State::End, message);
	if (const auto core = getCore()) core->onCallEnded(shared_from_this());
	setState(State::Released, "Call released");
}

void Call::notifyDtmf(int dtmf) {
	const auto core = getCore();
	if (!core) return;
	const auto self = shared_from_this();
	core->notifyObjectAndCore(
	    self, [self, dtmf](const auto &listener) { listener->onDtmfReceived(self, dtmf); },
	    [self, dtmf](const auto &listener, const auto &current) { listener->onDtmfReceived(current, self, dtmf); });
}

// Logs -----------------------------------------------------------------------------------------

CallLog::CallLog(std::string callId, Call::Dir dir, std::shared_ptr<const Address> local,
                 std::shared_ptr<const Address> remote, std::shared_ptr<ConferenceInfo> conferenceInfo)
    : mCallId(std::move(callId)), mDir(dir), mLocal(std::move(local)), mRemote(std::move(remote)),
      mConferenceInfo(std::move(conferenceInfo)), mStartDate(std::time(nullptr)) {
}

std::string CallLog::getCallId() const {
	return mCallId;
}

Call::Dir CallLog::getDir() const {
	return mDir;
}

Call::Status CallLog::getStatus() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mStatus;
}

std::shared_ptr<const Address> CallLog::getFromAddress() const {
	return mDir == Call::Dir::Incoming ? mRemote : mLocal;
}

std::shared_ptr<const Address> CallLog::getToAddress() const {
	return mDir == Call::Dir::Incoming ? mLocal : mRemote;
}

std::shared_ptr<const Address> CallLog::getLocalAddress() const {
	return mLocal;
}

std::shared_ptr<const Address> CallLog::getRemoteAddress() const {
	return mRemote;
}

time_t CallLog::getStartDate() const {
	return mStartDate;
}

int CallLog::getDuration() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mDuration;
}

std::shared_ptr<ConferenceInfo> CallLog::getConferenceInfo() const {
	return mConferenceInfo;
}

} // namespace kestrova
