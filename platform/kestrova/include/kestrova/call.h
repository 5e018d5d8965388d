// Calls of the telephony core stand-in. A call goes through the states of Call::State as the
// core and the simulated remote party (sim::Peer) act on it; every change is reported in the
// core's iterate(), to the call's listeners first, then to the core's. The call and its log are
// one object each for the whole life of the call (the core hands out the same pointers).
#pragma once

#include "kestrova/base.h"
#include "kestrova/enums.h"

#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace kestrova {

class Account;
class Address;
class Call;
class Conference;
class ConferenceInfo;
class Core;
namespace sim {
class Peer;
}

// Parameters of a call: what a new or accepted call is to use. A value object.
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
	};

	mutable std::mutex mMutex;
	Fields mFields;
};

// Media statistics of a call.
class CallStats {
public:
	enum class Type { Audio = 0, Video = 1, Text = 2 };
	explicit CallStats(Type type);
	Type getType() const;

private:
	const Type mType;
};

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
	std::shared_ptr<const CallParams> getCurrentParams() const;
	// What the remote party offered.
	std::shared_ptr<const CallParams> getRemoteParams() const;
	Reason getReason() const;
	// Seconds since the call was answered; 0 before.
	int getDuration() const;
	// The conference that placed this call (Conference::inviteParticipants); null otherwise.
	std::shared_ptr<Conference> getConference() const;

	// Incoming calls ringing in: 0, or -1 in any other state.
	int accept();
	int acceptWithParams(const std::shared_ptr<const CallParams> &params);
	int decline(Reason reason);
	// Ends the call in any state but End, Error and Released: 0, or -1.
	int terminate();
	// Hands the remote party over to target; the call ends. 0, or -1 for a call not running.
	int transferTo(const std::shared_ptr<const Address> &target);
	// The target of the last transfer (test side).
	std::shared_ptr<const Address> getTransferTarget() const;

	// Linear gains of the call's speaker and microphone, 1 until set (call_media.cpp).
	float getSpeakerVolumeGain() const;
	void setSpeakerVolumeGain(float gain);
	float getMicrophoneVolumeGain() const;
	void setMicrophoneVolumeGain(float gain);
	// What the microphone in use hears, in dB (the simulated card's level); -120 when the
	// microphone is off or there is none.
	float getRecordVolume() const;

private:
	friend class Conference;
	friend class Core;
	friend class sim::Peer;

	// Changes the state now and reports it in the next iterate(). End, Error and Released take
	// the call off the core's running calls.
	void setState(State state, const std::string &message);
	void end(Status status, Reason reason, const std::string &message, bool error = false);
	void notifyDtmf(int dtmf);

	const std::weak_ptr<Core> mCore;
	const Dir mDir;
	const std::shared_ptr<const Address> mRemote;
	std::shared_ptr<class CallLog> mLog;
	mutable std::mutex mMutex;
	State mState = State::Idle;
	Reason mReason = Reason::None;
	std::shared_ptr<CallParams> mParams;
	std::shared_ptr<CallParams> mCurrentParams;
	std::shared_ptr<CallParams> mRemoteParams;
	std::shared_ptr<const Address> mTransferTarget;
	std::shared_ptr<Conference> mConference;
	long long mConnectedAt = -1; // simulated clock
	float mSpeakerGain = 1;
	float mMicrophoneGain = 1;
};

class CallListener : public Listener {
public:
	virtual void onStateChanged(const std::shared_ptr<Call> &call, Call::State state, const std::string &message) {
		(void)call, (void)state, (void)message;
	}
	virtual void onDtmfReceived(const std::shared_ptr<Call> &call, int dtmf) {
		(void)call, (void)dtmf;
	}
};

// The record of one call in the history.
class CallLog {
public:
	CallLog(std::string callId, Call::Dir dir, std::shared_ptr<const Address> local,
	        std::shared_ptr<const Address> remote, std::shared_ptr<ConferenceInfo> conferenceInfo);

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

private:
	friend class Call;

	const std::string mCallId;
	const Call::Dir mDir;
	const std::shared_ptr<const Address> mLocal;
	const std::shared_ptr<const Address> mRemote;
	const std::shared_ptr<ConferenceInfo> mConferenceInfo;
	const time_t mStartDate;
	mutable std::mutex mMutex;
	Call::Status mStatus = Call::Status::Success;
	int mDuration = 0;
};

} // namespace kestrova
