/*
 * Implements calls with their parameters, statistics and log entries. A Call moves through its
 * states by setState, which records the state under the call's mutex and then, with the mutex
 * released, tells the call's listeners, the core's listeners and the conference. end is the path
 * to the final states: it completes the CallLog first, so that whoever hears of the end finds the
 * final status and duration. Where the mutexes of a call and its log are both needed, the call's
 * is taken first.
 */
#include "kestrova/call.h"
#include "kestrova/address.h"
#include "kestrova/core.h"
#include "locked.h"
#include "sim_state.h"

namespace kestrova {
namespace {
// Whole seconds since the call was answered; 0 while it was not (connectedAt < 0).
int secondsSince(long long connectedAt) {
	// Milliseconds are cut, not rounded: a call answered at 1000 and read at 4999 has lasted 3
	// seconds.
	return connectedAt < 0 ? 0 : int((sim::detail::nowMs() - connectedAt) / 1000);
}
} // namespace

// Media values --------------------------------------------------------------------------------

VideoDefinition::VideoDefinition(std::string name) : mName(std::move(name)) {
}

std::string VideoDefinition::getName() const {
	return mName;
}

// Parameters --------------------------------------------------------------------------------

std::shared_ptr<CallParams> CallParams::clone() const {
	// The account, payload types and video definitions are held by pointer, so the copy refers to
	// the same objects; changing a setting on the copy leaves this one as it was.
	auto copy = std::make_shared<CallParams>();
	std::lock_guard<std::mutex> guard(mMutex);
	copy->mFields = mFields;
	return copy;
}

KESTROVA_LOCKED_PROPERTY(CallParams, bool, videoEnabled, enableVideo, mFields.video)
KESTROVA_LOCKED_PROPERTY(CallParams, bool, isValid, setValid, mFields.valid)
KESTROVA_LOCKED_PROPERTY(CallParams, bool, cameraEnabled, enableCamera, mFields.camera)
KESTROVA_LOCKED_PROPERTY(CallParams, MediaDirection, getVideoDirection, setVideoDirection, mFields.videoDirection)
KESTROVA_LOCKED_PROPERTY(CallParams, bool, micEnabled, enableMic, mFields.mic)
KESTROVA_LOCKED_PROPERTY(CallParams, bool, screenSharingEnabled, enableScreenSharing, mFields.screenSharing)
KESTROVA_LOCKED_PROPERTY(CallParams, MediaEncryption, getMediaEncryption, setMediaEncryption, mFields.encryption)
KESTROVA_LOCKED_PROPERTY(CallParams, std::string, getRecordFile, setRecordFile, mFields.recordFile)
KESTROVA_LOCKED_PROPERTY(CallParams, std::shared_ptr<Account>, getAccount, setAccount, mFields.account)
KESTROVA_LOCKED_PROPERTY(CallParams, Conference::Layout, getConferenceVideoLayout, setConferenceVideoLayout,
                         mFields.layout)
KESTROVA_LOCKED_PROPERTY(CallParams, bool, isRecording, setRecording, mFields.recording)
KESTROVA_LOCKED_PROPERTY(CallParams, std::shared_ptr<const PayloadType>, getUsedAudioPayloadType,
                         setUsedAudioPayloadType, mFields.audioPayload)
KESTROVA_LOCKED_PROPERTY(CallParams, std::shared_ptr<const PayloadType>, getUsedVideoPayloadType,
                         setUsedVideoPayloadType, mFields.videoPayload)
KESTROVA_LOCKED_PROPERTY(CallParams, std::shared_ptr<const VideoDefinition>, getSentVideoDefinition,
                         setSentVideoDefinition, mFields.sentDefinition)
KESTROVA_LOCKED_PROPERTY(CallParams, std::shared_ptr<const VideoDefinition>, getReceivedVideoDefinition,
                         setReceivedVideoDefinition, mFields.receivedDefinition)
KESTROVA_LOCKED_PROPERTY(CallParams, float, getSentFramerate, setSentFramerate, mFields.sentFramerate)
KESTROVA_LOCKED_PROPERTY(CallParams, float, getReceivedFramerate, setReceivedFramerate, mFields.receivedFramerate)

std::string CallParams::getCustomHeader(const std::string &name) const {
	std::lock_guard<std::mutex> guard(mMutex);
	const auto it = mFields.headers.find(name);
	// An absent header and one with an empty value look the same to the caller.
	return it == mFields.headers.end() ? std::string() : it->second;
}

void CallParams::addCustomHeader(const std::string &name, const std::string &value) {
	std::lock_guard<std::mutex> guard(mMutex);
	// Adding a name that is already there replaces its value.
	mFields.headers[name] = value;
}

// Statistics ----------------------------------------------------------------------------------

CallStats::CallStats(Type type) : mType(type) {
}

CallStats::Type CallStats::getType() const {
	return mType;
}

// Each figure is read and written on its own, so two reads in a row may come from different
// updates. The ZRTP details are replaced together by setZrtp.
KESTROVA_LOCKED_PROPERTY(CallStats, float, getUploadBandwidth, setUploadBandwidth, mUpload)
KESTROVA_LOCKED_PROPERTY(CallStats, float, getDownloadBandwidth, setDownloadBandwidth, mDownload)
KESTROVA_LOCKED_PROPERTY(CallStats, float, getSenderLossRate, setSenderLossRate, mSenderLoss)
KESTROVA_LOCKED_PROPERTY(CallStats, float, getReceiverLossRate, setReceiverLossRate, mReceiverLoss)
KESTROVA_LOCKED_PROPERTY(CallStats, float, getJitterBufferSizeMs, setJitterBufferSizeMs, mJitter)
KESTROVA_LOCKED_GETTER(CallStats, std::string, getZrtpCipherAlgo, mZrtp.cipher)
KESTROVA_LOCKED_GETTER(CallStats, std::string, getZrtpKeyAgreementAlgo, mZrtp.keyAgreement)
KESTROVA_LOCKED_GETTER(CallStats, std::string, getZrtpHashAlgo, mZrtp.hash)
KESTROVA_LOCKED_GETTER(CallStats, std::string, getZrtpAuthTagAlgo, mZrtp.authTag)
KESTROVA_LOCKED_GETTER(CallStats, std::string, getZrtpSasAlgo, mZrtp.sas)
KESTROVA_LOCKED_GETTER(CallStats, bool, isZrtpKeyAgreementAlgoPostQuantum, mZrtp.postQuantum)
KESTROVA_LOCKED_SETTER(CallStats, CallStats::Zrtp, setZrtp, mZrtp)

// Calls ----------------------------------------------------------------------------------------

bool Call::isEnded(State state) {
	// Released counts as ended too, so a call stays ended through the last two steps of end.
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
	// Until the other side answers or offers, it sends no video.
	mRemoteParams->setVideoDirection(MediaDirection::Inactive);
}

// The call holds its core weakly and does not keep it alive; callers must be ready for null.
std::shared_ptr<Core> Call::getCore() const {
	return mCore.lock();
}

KESTROVA_LOCKED_GETTER(Call, Call::State, getState, mState)
KESTROVA_LOCKED_GETTER(Call, Call::State, getTransferState, mTransferState)
KESTROVA_LOCKED_GETTER(Call, std::shared_ptr<const CallParams>, getParams, mParams)
KESTROVA_LOCKED_GETTER(Call, std::shared_ptr<const CallParams>, getCurrentParams, mCurrentParams)
KESTROVA_LOCKED_GETTER(Call, std::shared_ptr<const CallParams>, getRemoteParams, mRemoteParams)
KESTROVA_LOCKED_GETTER(Call, Reason, getReason, mReason)
KESTROVA_LOCKED_GETTER(Call, std::shared_ptr<const ErrorInfo>, getErrorInfo, mErrorInfo)
KESTROVA_LOCKED_GETTER(Call, std::shared_ptr<Conference>, getConference, mConference)
KESTROVA_LOCKED_PROPERTY(Call, float, getCurrentQuality, setCurrentQuality, mQuality)
KESTROVA_LOCKED_GETTER(Call, std::shared_ptr<const Address>, getTransferTarget, mTransferTarget)
KESTROVA_LOCKED_GETTER(Call, std::shared_ptr<const VideoSourceDescriptor>, getVideoSource, mVideoSource)
KESTROVA_LOCKED_SETTER(Call, std::shared_ptr<const VideoSourceDescriptor>, setVideoSource, mVideoSource)
KESTROVA_LOCKED_SETTER(Call, std::shared_ptr<CallParams>, setCurrentParams, mCurrentParams)

Call::Dir Call::getDir() const {
	return mDir;
}

std::shared_ptr<const Address> Call::getRemoteAddress() const {
	return mRemote;
}

std::shared_ptr<const Address> Call::getToAddress() const {
	// The callee is the local side of an incoming call and the remote side of an outgoing one. The
	// local address is kept only in the log.
	return mDir == Dir::Incoming ? mLog->getLocalAddress() : mRemote;
}

std::shared_ptr<CallLog> Call::getCallLog() const {
	return mLog;
}

std::shared_ptr<Call> Call::getLinkedCall() const {
	std::lock_guard<std::mutex> guard(mMutex);
	// Null when no call is linked or the linked one is gone, as the link does not keep it alive.
	return mLinked.lock();
}

int Call::getDuration() const {
	std::lock_guard<std::mutex> guard(mMutex);
	// Once ended, the duration is the one end stored in the log, so it stops growing. Before that
	// it is counted from the answer up to now, and is 0 while unanswered.
	if (isEnded(mState)) return mLog->getDuration();
	return secondsSince(mConnectedAt);
}

void Call::report(std::function<void(const std::shared_ptr<CallListener> &, const std::shared_ptr<Call> &)> own,
                  std::function<void(const std::shared_ptr<CoreListener> &, const std::shared_ptr<Core> &,
                                     const std::shared_ptr<Call> &)>
                      shared) {
	// Without a core there is nobody to deliver the event, so it is dropped.
	const auto core = getCore();
	if (!core) return;
	// The call must already be owned by a shared_ptr, so nothing may be reported from its
	// constructor. The callbacks hold self by value, which keeps the call alive as long as they
	// exist.
	const auto self = shared_from_this();
	core->notifyObjectAndCore(
	    self, [self, own](const auto &listener) { own(listener, self); },
	    [self, shared](const auto &listener, const auto &current) {
		    // The core-wide callback may be left empty; the call's own is invoked without a check
		    // and must be given.
		    if (shared) shared(listener, current, self);
	    });
}

void Call::setState(State state, const std::string &message) {
	{
		// The lock ends with this block, before anyone is notified, because a listener may well
		// call getState or getDuration, which take the same mutex.
		std::lock_guard<std::mutex> guard(mMutex);
		mState = state;
		// Only the first Connected starts the clock; reaching that state again does not reset the
		// duration.
		if (state == State::Connected && mConnectedAt < 0) mConnectedAt = sim::detail::nowMs();
	}
	report([state, message](const auto &listener, const auto &self) { listener->onStateChanged(self, state, message); },
	       [state, message](const auto &listener, const auto &core, const auto &self) {
		       listener->onCallStateChanged(core, self, state, message);
	       });
	// The conference is told after the listeners' report has been issued, and gets the state as a
	// plain int.
	if (const auto conference = getConference()) conference->onCallStateChanged(shared_from_this(), int(state));
}

void Call::end(Status status, Reason reason, const std::string &message, bool error) {
	// A second call does nothing, so the log keeps its first status and duration. This also covers
	// a listener that calls end again while it is being told of the end.
	if (isEnded(getState())) return;
	// Comes before the lock and before the state changes, while the call does not yet count as
	// ended.
	stopRecording();
	{
		std::lock_guard<std::mutex> guard(mMutex);
		// The reason is stored before setState, so listeners told of the end can already read it.
		mReason = reason;
		mLastStatsAt = -1;
		// Status and duration are set under the log's own mutex, so its readers do not see one
		// without the other being written in the same step. getDuration takes the two mutexes in
		// this order as well; reversing it in one place could deadlock.
		std::lock_guard<std::mutex> logGuard(mLog->mMutex);
		mLog->mStatus = status;
		// A call answered at 10000 ms and ended at 72500 ms is logged with 62 seconds; one never
		// answered, with 0.
		mLog->mDuration = secondsSince(mConnectedAt);
	}
	// Listeners hear of two changes: End or Error first, then Released once the core has been told
	// that the call is over.
	setState(error ? State::Error : State::End, message);
	if (const auto core = getCore()) core->onCallEnded(shared_from_this());
	setState(State::Released, "Call released");
}

void Call::notifyDtmf(int dtmf) {
	// Passes the digit on to both kinds of listener and leaves the call's state alone.
	report([dtmf](const auto &listener, const auto &self) { listener->onDtmfReceived(self, dtmf); },
	       [dtmf](const auto &listener, const auto &core, const auto &self) {
		       listener->onDtmfReceived(core, self, dtmf);
	       });
}

// Logs -----------------------------------------------------------------------------------------

CallLog::CallLog(std::string callId, Call::Dir dir, std::shared_ptr<const Address> local,
                 std::shared_ptr<const Address> remote, std::shared_ptr<ConferenceInfo> conferenceInfo,
                 time_t startDate)
    : mCallId(std::move(callId)), mDir(dir), mLocal(std::move(local)), mRemote(std::move(remote)),
      mConferenceInfo(std::move(conferenceInfo)), mStartDate(startDate) {
}

// Call id, direction, addresses, start date and conference are set by the constructor and read
// without the mutex; status, duration and chat room change later and need it.
std::string CallLog::getCallId() const {
	return mCallId;
}

Call::Dir CallLog::getDir() const {
	return mDir;
}

KESTROVA_LOCKED_GETTER(CallLog, Call::Status, getStatus, mStatus)
KESTROVA_LOCKED_GETTER(CallLog, int, getDuration, mDuration)

std::shared_ptr<const Address> CallLog::getFromAddress() const {
	// The caller is the remote side of an incoming call and the local side of an outgoing one;
	// getToAddress is the mirror image.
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

std::shared_ptr<ConferenceInfo> CallLog::getConferenceInfo() const {
	return mConferenceInfo;
}

bool CallLog::wasConference() const {
	// The conference details given at construction are the only mark of a conference; without them
	// the entry counts as an ordinary call.
	return mConferenceInfo != nullptr;
}

KESTROVA_LOCKED_PROPERTY(CallLog, std::shared_ptr<ChatRoom>, getChatRoom, setChatRoom, mChatRoom)

} // namespace kestrova
