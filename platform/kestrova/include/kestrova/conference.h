// Conferences and scheduled meetings of the telephony core stand-in. The core hosts the
// conferences it creates (Core::createConferenceWithParams): inviting participants calls each of
// them, and those calls belong to the conference; a participant's device is present once its
// call runs and leaves with it. A call to a simulated conference server (sim::addConferenceServer)
// joins this device to the server's conference, which the test side then scripts (join, leave,
// speaking, muting, sharing, states). Every change is reported to the conference's listeners (and
// a device's own) in the core's iterate().
#pragma once

#include "kestrova/participant.h"

#include <ctime>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>

namespace kestrova {

class Account;
class Address;
class AudioDevice;
class Call;
class CallParams;
class ChatRoom;
class ConferenceParams;
class Core;

class ConferenceListener;

class Conference : public Listenable<ConferenceListener>, public std::enable_shared_from_this<Conference> {
public:
	enum class SecurityLevel { None = 0, PointToPoint = 1, EndToEnd = 2 };
	enum class Layout { Grid = 0, ActiveSpeaker = 1 };
	enum class State {
		None = 0,
		Instantiated = 1,
		CreationPending = 2,
		Created = 3,
		CreationFailed = 4,
		TerminationPending = 5,
		Terminated = 6,
		TerminationFailed = 7,
		Deleted = 8
	};

	// me: the local participant.
	explicit Conference(std::shared_ptr<Participant> me = nullptr);
	// Made by the core over its parameters (copied), with the chat room the parameters ask for.
	Conference(std::weak_ptr<Core> core, std::shared_ptr<Participant> me,
	           std::shared_ptr<const ConferenceParams> params, std::shared_ptr<ChatRoom> chatRoom);

	std::shared_ptr<Participant> getMe() const;
	std::shared_ptr<Core> getCore() const;
	// Null for a conference not made by a core.
	std::shared_ptr<const ConferenceParams> getCurrentParams() const;
	std::string getSubject() const;
	// Null when the conference has no chat.
	std::shared_ptr<ChatRoom> getChatRoom() const;
	// The remote participants, in the order they were invited.
	std::list<std::shared_ptr<Participant>> getParticipantList() const;

	// Calls each address with the parameters (the core's defaults when null): 0, or -1 when the
	// list is empty, holds a null address or the core cannot place the calls (nobody is invited
	// then).
	int inviteParticipants(const std::list<std::shared_ptr<Address>> &addresses,
	                       const std::shared_ptr<const CallParams> &params);
	// Moves running calls into the conference (their remote parties become participants): 0, or
	// -1 for an empty list.
	int addParticipants(const std::list<std::shared_ptr<Call>> &calls);
	// Whether the conference records (the test side sets it).
	bool isRecording() const;
	void setRecording(bool recording);
	// Whether this device takes part in the conference's media (a new conference does);
	// leave() keeps the calls up while the user is away, enter() comes back.
	int enter();
	int leave();
	bool isIn() const;
	// Mutes this device's microphone towards every participant; unmuted, the conference's calls
	// have their microphone on. Muted also while the call that joined it has its microphone off.
	void setMicrophoneMuted(bool muted);
	bool getMicrophoneMuted() const;

	void stopRecording();

	State getState() const;
	// The conference's own address (the server's for a joined conference); null when unknown.
	std::shared_ptr<const Address> getConferenceAddress() const;
	// Reports onSubjectChanged.
	void setSubject(const std::string &subject);
	// The call that joined this device to a conference server; null for a hosted conference.
	std::shared_ptr<Call> getCall() const;
	// Every device in the conference: the local participant's first, then the others' in the
	// order they joined.
	std::list<std::shared_ptr<ParticipantDevice>> getParticipantDeviceList() const;
	std::shared_ptr<ParticipantDevice> getActiveSpeakerParticipantDevice() const;
	// The device (and its participant) sharing a screen; null when nobody shares.
	std::shared_ptr<ParticipantDevice> getScreenSharingParticipantDevice() const;
	std::shared_ptr<Participant> getScreenSharingParticipant() const;
	// Invites the address (a hosted conference calls it, a server adds it): 0, or -1 for a null
	// address or a conference that cannot invite. Recorded as "Conference::addParticipant <uri>".
	int addParticipant(const std::shared_ptr<const Address> &address);
	// Takes the participant out (its call ends): 0, or -1 when it is not a participant.
	int removeParticipant(const std::shared_ptr<Participant> &participant);
	// Reports onParticipantAdminStatusChanged when the participant is one of the conference's.
	void setParticipantAdminStatus(const std::shared_ptr<Participant> &participant, bool admin);
	// Ends the calls of the conference; state Terminated.
	int terminate();
	// Sound devices of the conference; the core's own while unset.
	void setInputAudioDevice(const std::shared_ptr<AudioDevice> &device);
	std::shared_ptr<const AudioDevice> getInputAudioDevice() const;
	void setOutputAudioDevice(const std::shared_ptr<AudioDevice> &device);
	std::shared_ptr<const AudioDevice> getOutputAudioDevice() const;

	// Test side: the conference server's script. A participant joining (a device of the same
	// address, Present, comes with it; creation 0 = now), and leaving with its devices; null
	// stands for a participant without an address (no device then).
	std::shared_ptr<Participant> join(const std::shared_ptr<const Address> &address, time_t creationTime = 0);
	void leave(const std::shared_ptr<Participant> &participant);
	// Changes of a device, each reported to the conference's and the device's listeners.
	void setDeviceState(const std::shared_ptr<ParticipantDevice> &device, ParticipantDevice::State state);
	void setDeviceSpeaking(const std::shared_ptr<ParticipantDevice> &device, bool speaking);
	void setDeviceMuted(const std::shared_ptr<ParticipantDevice> &device, bool muted);
	void setDeviceStreamCapability(const std::shared_ptr<ParticipantDevice> &device, StreamType type,
	                               MediaDirection direction);
	void setDeviceStreamAvailability(const std::shared_ptr<ParticipantDevice> &device, StreamType type, bool available);
	void setDeviceScreenSharing(const std::shared_ptr<ParticipantDevice> &device, bool enabled);
	// Null: nobody speaks.
	void setActiveSpeaker(const std::shared_ptr<ParticipantDevice> &device);
	void setState(State state);

	// Library-internal: the calls of the conference tell it how they go.
	void onCallStateChanged(const std::shared_ptr<Call> &call, int state);
	void onCallUpdated(const std::shared_ptr<Call> &call, bool screenSharing);
	void attachCall(const std::shared_ptr<Call> &call, const std::shared_ptr<const Address> &address);

private:
	friend class Core;
	using Report =
	    std::function<void(const std::shared_ptr<ConferenceListener> &, const std::shared_ptr<Conference> &)>;
	// Delivers to the listeners in the core's next iterate().
	void report(Report fn);
	void reportDevice(const std::shared_ptr<ParticipantDevice> &device,
	                  std::function<void(const std::shared_ptr<ParticipantDeviceListener> &,
	                                     const std::shared_ptr<ParticipantDevice> &)>
	                      fn);
	std::shared_ptr<Participant> participantOf(const std::shared_ptr<const Address> &address) const;

	const std::weak_ptr<Core> mCore;
	const std::shared_ptr<Participant> mMe;
	const std::shared_ptr<const ConferenceParams> mParams;
	const std::shared_ptr<ChatRoom> mChatRoom;
	mutable std::mutex mMutex;
	std::list<std::shared_ptr<Participant>> mParticipants;
	bool mIn = true;
	bool mMicrophoneMuted = false;
	bool mRecording = false;
	State mState = State::Created;
	std::string mSubject;
	std::shared_ptr<const Address> mAddress;
	std::weak_ptr<Call> mCall;
	std::shared_ptr<ParticipantDevice> mActiveSpeaker;
	std::shared_ptr<AudioDevice> mInputDevice;
	std::shared_ptr<AudioDevice> mOutputDevice;
};

class ConferenceListener : public Listener {
public:
	using ConferencePtr = std::shared_ptr<Conference>;
	using DevicePtr = std::shared_ptr<const ParticipantDevice>;
	virtual void onActiveSpeakerParticipantDevice(const ConferencePtr &conference, const DevicePtr &device) {
		(void)conference, (void)device;
	}
	virtual void onParticipantAdded(const ConferencePtr &conference, const std::shared_ptr<Participant> &participant) {
		(void)conference, (void)participant;
	}
	virtual void onParticipantRemoved(const ConferencePtr &conference,
	                                  const std::shared_ptr<const Participant> &participant) {
		(void)conference, (void)participant;
	}
	virtual void onParticipantAdminStatusChanged(const ConferencePtr &conference,
	                                             const std::shared_ptr<const Participant> &participant) {
		(void)conference, (void)participant;
	}
	virtual void onParticipantDeviceAdded(const ConferencePtr &conference,
	                                      const std::shared_ptr<ParticipantDevice> &device) {
		(void)conference, (void)device;
	}
	virtual void onParticipantDeviceRemoved(const ConferencePtr &conference, const DevicePtr &device) {
		(void)conference, (void)device;
	}
	virtual void onParticipantDeviceStateChanged(const ConferencePtr &conference, const DevicePtr &device,
	                                             ParticipantDevice::State state) {
		(void)conference, (void)device, (void)state;
	}
	virtual void onParticipantDeviceMediaCapabilityChanged(const ConferencePtr &conference, const DevicePtr &device) {
		(void)conference, (void)device;
	}
	virtual void onParticipantDeviceMediaAvailabilityChanged(const ConferencePtr &conference, const DevicePtr &device) {
		(void)conference, (void)device;
	}
	virtual void onParticipantDeviceIsSpeakingChanged(const ConferencePtr &conference, const DevicePtr &device,
	                                                  bool isSpeaking) {
		(void)conference, (void)device, (void)isSpeaking;
	}
	virtual void onParticipantDeviceScreenSharingChanged(const ConferencePtr &conference, const DevicePtr &device,
	                                                     bool enabled) {
		(void)conference, (void)device, (void)enabled;
	}
	virtual void onStateChanged(const ConferencePtr &conference, Conference::State state) {
		(void)conference, (void)state;
	}
	virtual void onSubjectChanged(const ConferencePtr &conference, const std::string &subject) {
		(void)conference, (void)subject;
	}
	virtual void onAudioDeviceChanged(const ConferencePtr &conference,
	                                  const std::shared_ptr<const AudioDevice> &device) {
		(void)conference, (void)device;
	}
	virtual void onParticipantDeviceIsMuted(const ConferencePtr &conference, const DevicePtr &device, bool isMuted) {
		(void)conference, (void)device, (void)isMuted;
	}
};

// One person invited to a scheduled meeting.
class ParticipantInfo {
public:
	explicit ParticipantInfo(std::shared_ptr<const Address> address);
	std::shared_ptr<ParticipantInfo> clone() const;

	std::shared_ptr<const Address> getAddress() const;
	Participant::Role getRole() const;
	void setRole(Participant::Role role);

private:
	mutable std::mutex mMutex;
	const std::shared_ptr<const Address> mAddress;
	Participant::Role mRole = Participant::Role::Unknown;
};

// A scheduled meeting. A value object until a scheduler submits it: the scheduler and the core's
// store keep copies (clone()).
class ConferenceInfo {
public:
	enum class State { New = 0, Updated = 1, Cancelled = 2 };

	std::shared_ptr<ConferenceInfo> clone() const;

	std::string getSubject() const;
	void setSubject(const std::string &subject);
	std::string getDescription() const;
	void setDescription(const std::string &description);
	std::shared_ptr<const Address> getUri() const;
	void setUri(const std::shared_ptr<const Address> &uri);
	State getState() const;
	void setState(State state);
	// Seconds since the epoch; -1 for no start.
	time_t getDateTime() const;
	void setDateTime(time_t dateTime);
	// Minutes.
	unsigned int getDuration() const;
	void setDuration(unsigned int duration);
	std::shared_ptr<const Address> getOrganizer() const;
	void setOrganizer(const std::shared_ptr<const Address> &organizer);
	std::list<std::shared_ptr<ParticipantInfo>> getParticipantInfos() const;
	void setParticipantInfos(const std::list<std::shared_ptr<ParticipantInfo>> &infos);
	bool getCapability(StreamType type) const;
	void setCapability(StreamType type, bool enabled);
	Conference::SecurityLevel getSecurityLevel() const;
	void setSecurityLevel(Conference::SecurityLevel level);

private:
	struct Fields {
		std::string subject;
		std::string description;
		std::shared_ptr<const Address> uri;
		State state = State::New;
		time_t dateTime = -1;
		unsigned int duration = 0;
		std::shared_ptr<const Address> organizer;
		std::list<std::shared_ptr<ParticipantInfo>> participants;
		bool audio = true;
		bool video = false;
		bool text = false;
		Conference::SecurityLevel securityLevel = Conference::SecurityLevel::None;
	};
	mutable std::mutex mMutex;
	Fields mFields;
};

class ConferenceSchedulerListener;

// Submits a meeting to the conference server of its account (sim::setMeetingServer scripts the
// answers), cancels it and sends the invitations. Every report reaches the listeners in the
// core's iterate().
class ConferenceScheduler : public Listenable<ConferenceSchedulerListener>,
                            public std::enable_shared_from_this<ConferenceScheduler> {
public:
	enum class State { Idle = 0, Error = 1, AllocationPending = 2, Ready = 3, Updating = 4 };

	ConferenceScheduler(std::weak_ptr<Core> core, std::shared_ptr<Account> account);

	std::shared_ptr<Account> getAccount() const;
	void setAccount(const std::shared_ptr<Account> &account);
	// The meeting as the server confirmed it (with its URI once allocated); null before setInfo.
	std::shared_ptr<ConferenceInfo> getInfo() const;
	State getState() const;
	// Creates the meeting on the server (AllocationPending) or, for one with a URI, updates it
	// (Updating); then Ready with the confirmed copy kept in the core's store, or Error.
	void setInfo(const std::shared_ptr<ConferenceInfo> &info);
	// Updating, then Ready with the meeting Cancelled (or Error).
	void cancelConference(const std::shared_ptr<ConferenceInfo> &info);
	// Sends the current meeting to each participant as an iCalendar chat message made with the
	// parameters; reports onInvitationsSent with the addresses that could not be reached.
	void sendInvitations(const std::shared_ptr<ConferenceParams> &params);

private:
	void submit(const std::shared_ptr<ConferenceInfo> &info, State progress, bool cancel);
	void setState(State state);

	const std::weak_ptr<Core> mCore;
	mutable std::mutex mMutex;
	std::shared_ptr<Account> mAccount;
	std::shared_ptr<ConferenceInfo> mInfo;
	State mState = State::Idle;
};

class ConferenceSchedulerListener : public Listener {
public:
	virtual void onStateChanged(const std::shared_ptr<ConferenceScheduler> &scheduler,
	                            ConferenceScheduler::State state) {
		(void)scheduler, (void)state;
	}
	virtual void onInvitationsSent(const std::shared_ptr<ConferenceScheduler> &scheduler,
	                               const std::list<std::shared_ptr<Address>> &failedInvitations) {
		(void)scheduler, (void)failedInvitations;
	}
};

} // namespace kestrova
