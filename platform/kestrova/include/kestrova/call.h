// Calls of the telephony core stand-in. A call goes through the states of Call::State as the
// core and the other party act on it; every change is reported in the core's iterate(), to the
// call's listeners first, then to the core's. The other party is a simulated peer (sim::Peer) or
// a call of another core whose account is registered at the called address: what one side does
// (answer, hold, DTMF, hang up …) reaches the other in its own core's next iterate(). The call
// and its log are one object each for the whole life of the call (the core hands out the same
// pointers).
#pragma once

#include "kestrova/base.h"
#include "kestrova/conference.h"
#include "kestrova/enums.h"

#include <atomic>
#include <ctime>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace kestrova {

class Account;
class Address;
class AudioDevice;
class Call;
class ChatRoom;
class ConferenceInfo;
class Config;
class Core;
class CoreListener;
class ErrorInfo;
class VideoSourceDescriptor;
namespace sim {
class Peer;
}

// A codec: as a call negotiated it (a value), or one of a core's codecs (payload_type.cpp), whose
// enabled state lives in the core's configuration.
class PayloadType {
public:
	PayloadType(std::string mimeType, int clockRate, std::string recvFmtp = {}, std::string encoderDescription = {});
	std::string getMimeType() const;
	int getClockRate() const;
	std::string getRecvFmtp() const;
	std::string getEncoderDescription() const;
	bool enabled() const;
	// 0; -1 for a codec that is no core's.
	int enable(bool enabled);
	// Library-internal: makes it a core's codec, its state kept in that configuration section.
	void attachTo(const std::shared_ptr<Config> &config, const std::string &section, bool enabledByDefault);

private:
	const std::string mMimeType;
	const int mClockRate;
	const std::string mRecvFmtp;
	const std::string mEncoderDescription;
	// A core's codec: where its state is kept.
	std::weak_ptr<Config> mConfig;
	std::string mSection;
	bool mEnabledByDefault = true;
};

// A video size by name ("720p", "vga" …).
class VideoDefinition {
public:
	explicit VideoDefinition(std::string name);
	std::string getName() const;

private:
	const std::string mName;
};

// Parameters of a call: what a new or accepted call is to use, and, for the current parameters,
// what its media negotiated. A value object.
class CallParams {
public:
	std::shared_ptr<CallParams> clone() const;

	bool videoEnabled() const;
	void enableVideo(bool enabled);
	bool cameraEnabled() const;
	void enableCamera(bool enabled);
	MediaDirection getVideoDirection() const;
	void setVideoDirection(MediaDirection direction);
	bool micEnabled() const;
	void enableMic(bool enabled);
	bool screenSharingEnabled() const;
	void enableScreenSharing(bool enabled);
	MediaEncryption getMediaEncryption() const;
	void setMediaEncryption(MediaEncryption encryption);
	std::string getRecordFile() const;
	void setRecordFile(const std::string &path);
	// Empty when the header was not added.
	std::string getCustomHeader(const std::string &name) const;
	void addCustomHeader(const std::string &name, const std::string &value);
	std::shared_ptr<Account> getAccount() const;
	void setAccount(const std::shared_ptr<Account> &account);
	// The layout of a conference call.
	Conference::Layout getConferenceVideoLayout() const;
	void setConferenceVideoLayout(Conference::Layout layout);
	// Whether the call records (Call::startRecording).
	bool isRecording() const;
	void setRecording(bool recording);
	// Whether the core can place or update a call with them (see sim::setCallParamsValid).
	bool isValid() const;
	void setValid(bool valid); // test side

	// Negotiated media, null or 0 until the streams run.
	std::shared_ptr<const PayloadType> getUsedAudioPayloadType() const;
	void setUsedAudioPayloadType(const std::shared_ptr<const PayloadType> &type);
	std::shared_ptr<const PayloadType> getUsedVideoPayloadType() const;
	void setUsedVideoPayloadType(const std::shared_ptr<const PayloadType> &type);
	std::shared_ptr<const VideoDefinition> getSentVideoDefinition() const;
	void setSentVideoDefinition(const std::shared_ptr<const VideoDefinition> &definition);
	std::shared_ptr<const VideoDefinition> getReceivedVideoDefinition() const;
	void setReceivedVideoDefinition(const std::shared_ptr<const VideoDefinition> &definition);
	float getSentFramerate() const;
	void setSentFramerate(float framerate);
	float getReceivedFramerate() const;
	void setReceivedFramerate(float framerate);

private:
	// Everything a clone copies.
	struct Fields {
		bool video = false;
		bool camera = true;
		MediaDirection videoDirection = MediaDirection::SendRecv;
		bool mic = true;
		bool screenSharing = false;
		MediaEncryption encryption = MediaEncryption::None;
		std::string recordFile;
		std::map<std::string, std::string> headers;
		std::shared_ptr<Account> account;
		Conference::Layout layout = Conference::Layout::Grid;
		bool recording = false;
		bool valid = true;
		std::shared_ptr<const PayloadType> audioPayload;
		std::shared_ptr<const PayloadType> videoPayload;
		std::shared_ptr<const VideoDefinition> sentDefinition;
		std::shared_ptr<const VideoDefinition> receivedDefinition;
		float sentFramerate = 0;
		float receivedFramerate = 0;
	};

	mutable std::mutex mMutex;
	Fields mFields;
};

// Media statistics of one stream of a call. The core keeps one object per stream and call and
// updates its figures; the setters are the test side's.
class CallStats {
public:
	enum class Type { Audio = 0, Video = 1, Text = 2 };
	explicit CallStats(Type type);
	Type getType() const;

	float getUploadBandwidth() const;
	void setUploadBandwidth(float kbits);
	float getDownloadBandwidth() const;
	void setDownloadBandwidth(float kbits);
	float getSenderLossRate() const;
	void setSenderLossRate(float percent);
	float getReceiverLossRate() const;
	void setReceiverLossRate(float percent);
	float getJitterBufferSizeMs() const;
	void setJitterBufferSizeMs(float ms);
	// The ZRTP algorithms in use, empty without ZRTP.
	std::string getZrtpCipherAlgo() const;
	std::string getZrtpKeyAgreementAlgo() const;
	std::string getZrtpHashAlgo() const;
	std::string getZrtpAuthTagAlgo() const;
	std::string getZrtpSasAlgo() const;
	bool isZrtpKeyAgreementAlgoPostQuantum() const;
	struct Zrtp {
		std::string cipher, keyAgreement, hash, authTag, sas;
		bool postQuantum = false;
	};
	void setZrtp(const Zrtp &zrtp);

private:
	const Type mType;
	mutable std::mutex mMutex;
	float mUpload = 0, mDownload = 0, mSenderLoss = 0, mReceiverLoss = 0, mJitter = 0;
	Zrtp mZrtp;
};

// An INFO request received during a call, and SIP headers (carried, never read by the core).
class InfoMessage {};
class Headers {};

class CallListener;

class Call : public Listenable<CallListener>, public std::enable_shared_from_this<Call> {
public:
	enum class State {
		Idle = 0,
		IncomingReceived = 1,
		PushIncomingReceived = 2,
		OutgoingInit = 3,
		OutgoingProgress = 4,
		OutgoingRinging = 5,
		OutgoingEarlyMedia = 6,
		Connected = 7,
		StreamsRunning = 8,
		Pausing = 9,
		Paused = 10,
		Resuming = 11,
		Referred = 12,
		Error = 13,
		End = 14,
		PausedByRemote = 15,
		UpdatedByRemote = 16,
		IncomingEarlyMedia = 17,
		Updating = 18,
		Released = 19,
		EarlyUpdatedByRemote = 20,
		EarlyUpdating = 21
	};
	enum class Status {
		Success = 0,
		Aborted = 1,
		Missed = 2,
		Declined = 3,
		EarlyAborted = 4,
		AcceptedElsewhere = 5,
		DeclinedElsewhere = 6
	};
	enum class Dir { Outgoing = 0, Incoming = 1 };
	// Statistics are reported this often (simulated clock) while the streams run.
	static constexpr long long StatsIntervalMs = 1000;

	// End, Error or Released: nothing more happens to the call.
	static bool isEnded(State state);
	// IncomingReceived or IncomingEarlyMedia: an incoming call waiting for a local answer.
	static bool isIncomingRinging(State state);
	// OutgoingProgress or OutgoingRinging: an outgoing call waiting for the remote answer.
	static bool isOutgoingRinging(State state);

	// Made by the core (Core::inviteAddressWithParams, or a remote party calling in).
	Call(std::weak_ptr<Core> core, Dir dir, std::shared_ptr<const Address> local, std::shared_ptr<const Address> remote,
	     std::shared_ptr<CallParams> params, std::string callId, std::shared_ptr<ConferenceInfo> meeting = nullptr);

	std::shared_ptr<Core> getCore() const;
	State getState() const;
	Dir getDir() const;
	// The other party.
	std::shared_ptr<const Address> getRemoteAddress() const;
	// Who was called: the local address for an incoming call, the remote one for an outgoing call.
	std::shared_ptr<const Address> getToAddress() const;
	std::shared_ptr<class CallLog> getCallLog() const;
	// What the call was placed or accepted with.
	std::shared_ptr<const CallParams> getParams() const;
	// What the streams negotiated (payload types, definitions), once they run.
	std::shared_ptr<const CallParams> getCurrentParams() const;
	// What the remote party offered.
	std::shared_ptr<const CallParams> getRemoteParams() const;
	Reason getReason() const;
	// What the call was ended with (terminateWithErrorInfo, or the other side's); null otherwise.
	std::shared_ptr<const ErrorInfo> getErrorInfo() const;
	// Seconds since the call was answered; 0 before.
	int getDuration() const;
	// The conference that placed this call (Conference::inviteParticipants); null otherwise.
	std::shared_ptr<Conference> getConference() const;
	// 0 (bad) to 5 (good); 4.5 on the simulated network unless the test side sets it.
	float getCurrentQuality() const;

	// Incoming calls ringing in: 0, or -1 in any other state.
	int accept();
	int acceptWithParams(const std::shared_ptr<const CallParams> &params);
	int decline(Reason reason);
	// Ends the call in any state but End, Error and Released: 0, or -1.
	int terminate();
	// Ends it with that error (a decline while it rings in): 0, or -1.
	int terminateWithErrorInfo(const std::shared_ptr<const ErrorInfo> &errorInfo);
	// Hold: Pausing then Paused (the other side: PausedByRemote). A running call only: 0, or -1.
	int pause();
	// Resuming then StreamsRunning again. A paused call only: 0, or -1.
	int resume();
	// Renegotiates with the parameters: Updating then StreamsRunning. A running call only.
	int update(const std::shared_ptr<const CallParams> &params);
	// Hands the remote party over to target (transfer states OutgoingInit, OutgoingProgress,
	// Connected); the call ends. 0, or -1 for a call not running.
	int transferTo(const std::shared_ptr<const Address> &target);
	// Attended transfer: this call's remote party is handed over to dest's remote party.
	int transferToAnother(const std::shared_ptr<Call> &dest);
	State getTransferState() const;
	// The target of the last transfer (test side).
	std::shared_ptr<const Address> getTransferTarget() const;
	// A keypad tone to the other side (onDtmfReceived there); recorded as "Call::sendDtmf <code>".
	int sendDtmf(char dtmf);

	// Mute of the call's own microphone and speaker. The microphone is muted exactly when the
	// call's parameters have it off (CallParams::enableMic, at placing, accepting or updating).
	bool getMicrophoneMuted() const;
	void setMicrophoneMuted(bool muted);
	bool getSpeakerMuted() const;
	void setSpeakerMuted(bool muted);
	// Sound devices of this call; the core's own while unset. Setting one reports
	// onAudioDeviceChanged.
	std::shared_ptr<const AudioDevice> getInputAudioDevice() const;
	void setInputAudioDevice(const std::shared_ptr<AudioDevice> &device);
	std::shared_ptr<const AudioDevice> getOutputAudioDevice() const;
	void setOutputAudioDevice(const std::shared_ptr<AudioDevice> &device);

	// Recording into the parameters' record file (a container of the simulated media), from
	// the start while the streams run; the other side learns it (onRemoteRecording).
	void startRecording();
	void stopRecording();

	// ZRTP (a call whose current parameters use it), once the streams run: this side's token,
	// the candidates of the other side's (one of them right), the user's pick
	// (onAuthenticationTokenVerified) and the peer cache.
	std::string getLocalAuthenticationToken() const;
	std::list<std::string> getRemoteAuthenticationTokens() const;
	void checkAuthenticationTokenSelected(const std::string &token);
	bool getAuthenticationTokenVerified() const;
	void skipZrtpAuthentication();
	bool getZrtpCacheMismatchFlag() const;

	// Statistics of the running streams; null before they run and for a stream the call has not.
	std::shared_ptr<CallStats> getAudioStats() const;
	std::shared_ptr<CallStats> getVideoStats() const;
	std::shared_ptr<CallStats> getTextStats() const;
	std::shared_ptr<CallStats> getStats(CallStats::Type type) const;

	// What this call shares instead of the camera; null for the camera.
	std::shared_ptr<const VideoSourceDescriptor> getVideoSource() const;
	void setVideoSource(const std::shared_ptr<const VideoSourceDescriptor> &descriptor);

	// The renderer the remote video draws into: a new one (see sim::setVideoRendererFactory),
	// and the one in use (null: none).
	void *createNativeVideoWindowId() const;
	void setNativeVideoWindowId(void *windowId);
	void *getNativeVideoWindowId() const;

	// Linear gains of the call's speaker and microphone, 1 until set (call_media.cpp).
	float getSpeakerVolumeGain() const;
	void setSpeakerVolumeGain(float gain);
	float getMicrophoneVolumeGain() const;
	void setMicrophoneVolumeGain(float gain);
	// What the microphone in use hears, in dB (the simulated card's level); -120 when the
	// microphone is off (muted, here or in the call's conference), or there is none.
	float getRecordVolume() const;

	// Test side.
	void setCurrentQuality(float quality);
	void setZrtpCacheMismatchFlag(bool mismatch);
	// Replaces what the streams negotiated.
	void setCurrentParams(const std::shared_ptr<CallParams> &params);
	// Reports the stream's statistics now (onStatsUpdated), even for a stream the call has not.
	void reportStats(CallStats::Type type);
	// A button of the headset in use, as its driver reports it (onHeadset… callbacks).
	enum class HeadsetButton { Answer, End, Hold, Resume, Reject, MuteOn, MuteOff };
	void pressHeadsetButton(HeadsetButton button);
	// The call of the other core at the other end; null for a peer.
	std::shared_ptr<Call> getLinkedCall() const;

private:
	friend class CallLog;
	friend class Conference;
	friend class Core;
	friend class sim::Peer;

	// Changes the state now and reports it in the next iterate(). End, Error and Released take
	// the call off the core's running calls.
	void setState(State state, const std::string &message);
	void end(Status status, Reason reason, const std::string &message, bool error = false);
	void notifyDtmf(int dtmf);
	// Reaching StreamsRunning: negotiated media, ZRTP, statistics.
	void startStreams();
	// A simulated peer (or conference server) takes this outgoing call, answering the video
	// offered (or none), then the streams start.
	void answeredByPeer();
	// The other side (call_control.cpp): what reaches the linked call, in its own core.
	void toLinked(std::function<void(const std::shared_ptr<Call> &)> fn) const;
	void remotePaused(bool paused);
	void remoteRecording(bool recording);
	void remoteEnded(const std::shared_ptr<const ErrorInfo> &errorInfo, Reason reason, bool error);
	void reportTransferState(State state);
	void reportEncryption();
	// Reports onStatsUpdated when the streams ran StatsIntervalMs since the last report.
	void reportStatsIfDue(long long now);
	// Reports to the call's listeners, then (when given) to the core's, in the next iterate().
	void report(std::function<void(const std::shared_ptr<CallListener> &, const std::shared_ptr<Call> &)> own,
	            std::function<void(const std::shared_ptr<CoreListener> &, const std::shared_ptr<Core> &,
	                               const std::shared_ptr<Call> &)>
	                shared = nullptr);

	const std::weak_ptr<Core> mCore;
	const Dir mDir;
	const std::shared_ptr<const Address> mRemote;
	std::shared_ptr<class CallLog> mLog;
	mutable std::mutex mMutex;
	State mState = State::Idle;
	State mTransferState = State::Idle;
	Reason mReason = Reason::None;
	std::shared_ptr<const ErrorInfo> mErrorInfo;
	std::shared_ptr<CallParams> mParams;
	std::shared_ptr<CallParams> mCurrentParams;
	std::shared_ptr<CallParams> mRemoteParams;
	std::shared_ptr<const Address> mTransferTarget;
	std::shared_ptr<Conference> mConference;
	std::weak_ptr<Call> mLinked;
	std::shared_ptr<const VideoSourceDescriptor> mVideoSource;
	std::shared_ptr<AudioDevice> mInputDevice;
	std::shared_ptr<AudioDevice> mOutputDevice;
	std::shared_ptr<CallStats> mAudioStats;
	std::shared_ptr<CallStats> mVideoStats;
	long long mConnectedAt = -1; // simulated clock
	long long mLastStatsAt = -1;
	long long mRecordingSince = -1;
	long long mRecordedMs = 0;
	float mSpeakerGain = 1;
	float mMicrophoneGain = 1;
	float mQuality = 4.5f;
	bool mSpeakerMuted = false;
	bool mPausedLocally = false;
	bool mPausedByRemote = false;
	bool mTokenVerified = false;
	bool mCacheMismatch = false;
	bool mEncryptionReported = false;
	std::string mRemoteToken; // the right one among the candidates
	std::atomic<void *> mNativeVideoWindowId{nullptr};
};

class CallListener : public Listener {
public:
	using CallPtr = std::shared_ptr<Call>;
	virtual void onDtmfReceived(const CallPtr &call, int dtmf) {
		(void)call, (void)dtmf;
	}
	virtual void onGoclearAckSent(const CallPtr &call) {
		(void)call;
	}
	virtual void onSecurityLevelDowngraded(const CallPtr &call) {
		(void)call;
	}
	virtual void onEncryptionChanged(const CallPtr &call, bool on, const std::string &authenticationToken) {
		(void)call, (void)on, (void)authenticationToken;
	}
	virtual void onAuthenticationTokenVerified(const CallPtr &call, bool verified) {
		(void)call, (void)verified;
	}
	virtual void onSendMasterKeyChanged(const CallPtr &call, const std::string &key) {
		(void)call, (void)key;
	}
	virtual void onReceiveMasterKeyChanged(const CallPtr &call, const std::string &key) {
		(void)call, (void)key;
	}
	virtual void onInfoMessageReceived(const CallPtr &call, const std::shared_ptr<const InfoMessage> &message) {
		(void)call, (void)message;
	}
	virtual void onStateChanged(const CallPtr &call, Call::State state, const std::string &message) {
		(void)call, (void)state, (void)message;
	}
	virtual void onStatsUpdated(const CallPtr &call, const std::shared_ptr<const CallStats> &stats) {
		(void)call, (void)stats;
	}
	virtual void onTransferStateChanged(const CallPtr &call, Call::State state) {
		(void)call, (void)state;
	}
	virtual void onBaudotDetected(const CallPtr &call, int standard) {
		(void)call, (void)standard;
	}
	virtual void onAckProcessing(const CallPtr &call, const std::shared_ptr<Headers> &ack, bool isReceived) {
		(void)call, (void)ack, (void)isReceived;
	}
	virtual void onTmmbrReceived(const CallPtr &call, int streamIndex, int tmmbr) {
		(void)call, (void)streamIndex, (void)tmmbr;
	}
	virtual void onSnapshotTaken(const CallPtr &call, const std::string &filePath) {
		(void)call, (void)filePath;
	}
	virtual void onNextVideoFrameDecoded(const CallPtr &call) {
		(void)call;
	}
	virtual void onCameraNotWorking(const CallPtr &call, const std::string &cameraName) {
		(void)call, (void)cameraName;
	}
	virtual void onVideoDisplayErrorOccurred(const CallPtr &call, int errorCode) {
		(void)call, (void)errorCode;
	}
	virtual void onAudioDeviceChanged(const CallPtr &call, const std::shared_ptr<AudioDevice> &device) {
		(void)call, (void)device;
	}
	virtual void onRemoteRecording(const CallPtr &call, bool recording) {
		(void)call, (void)recording;
	}
	virtual void onReferRequested(const CallPtr &call, const std::shared_ptr<const Address> &referTo) {
		(void)call, (void)referTo;
	}
	virtual void onHeadsetAnswerCallRequested(const CallPtr &call) {
		(void)call;
	}
	virtual void onHeadsetEndCallRequested(const CallPtr &call) {
		(void)call;
	}
	virtual void onHeadsetHoldCallRequested(const CallPtr &call) {
		(void)call;
	}
	virtual void onHeadsetMicrophoneMuteToggled(const CallPtr &call, bool muted) {
		(void)call, (void)muted;
	}
	virtual void onHeadsetRejectCallRequested(const CallPtr &call) {
		(void)call;
	}
	virtual void onHeadsetResumeCallRequested(const CallPtr &call) {
		(void)call;
	}
};

// The record of one call in the history.
class CallLog {
public:
	CallLog(std::string callId, Call::Dir dir, std::shared_ptr<const Address> local,
	        std::shared_ptr<const Address> remote, std::shared_ptr<ConferenceInfo> conferenceInfo,
	        time_t startDate = std::time(nullptr));

	std::string getCallId() const;
	Call::Dir getDir() const;
	Call::Status getStatus() const;
	std::shared_ptr<const Address> getFromAddress() const;
	std::shared_ptr<const Address> getToAddress() const;
	std::shared_ptr<const Address> getLocalAddress() const;
	std::shared_ptr<const Address> getRemoteAddress() const;
	time_t getStartDate() const;
	// Seconds the call was answered for.
	int getDuration() const;
	// The meeting the call went to; null for a plain call.
	std::shared_ptr<ConferenceInfo> getConferenceInfo() const;
	// Whether the call was a conference (a meeting's).
	bool wasConference() const;
	// The chat room that goes with the call (a meeting's); null when none. The setter is the
	// test side's.
	std::shared_ptr<ChatRoom> getChatRoom() const;
	void setChatRoom(const std::shared_ptr<ChatRoom> &room);

private:
	friend class Call;
	friend class Core;

	const std::string mCallId;
	const Call::Dir mDir;
	const std::shared_ptr<const Address> mLocal;
	const std::shared_ptr<const Address> mRemote;
	const std::shared_ptr<ConferenceInfo> mConferenceInfo;
	const time_t mStartDate;
	mutable std::mutex mMutex;
	Call::Status mStatus = Call::Status::Success;
	int mDuration = 0;
	std::shared_ptr<ChatRoom> mChatRoom;
};

} // namespace kestrova
