// Conferences and scheduled meetings of the telephony core stand-in. The core hosts the
// conferences it creates (Core::createConferenceWithParams): inviting participants calls each of
// them, and those calls belong to the conference.
#pragma once

#include "kestrova/participant.h"

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <string>

namespace kestrova {

class Address;
class Call;
class CallParams;
class ChatRoom;
class ConferenceParams;
class Core;

// A device of a conference participant.
class ParticipantDevice {
public:
	enum class State {
		Joining = 0,
		Present = 1,
		Leaving = 2,
		Left = 3,
		ScheduledForJoining = 4,
		ScheduledForLeaving = 5,
		OnHold = 6,
		Alerting = 7,
		MutedByFocus = 8
	};

	explicit ParticipantDevice(std::shared_ptr<const Address> address);
	std::shared_ptr<const Address> getAddress() const;

	// The renderer the device's video draws into: a new one (see sim::setVideoRendererFactory),
	// and the one in use (null: none).
	void *createNativeVideoWindowId() const;
	void setNativeVideoWindowId(void *windowId);
	void *getNativeVideoWindowId() const;

private:
	const std::shared_ptr<const Address> mAddress;
	std::atomic<void *> mNativeVideoWindowId{nullptr};
};

class Conference : public std::enable_shared_from_this<Conference> {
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
	// Mutes this device's microphone towards every participant.
	void setMicrophoneMuted(bool muted);
	bool getMicrophoneMuted() const;

	// Test side: a participant joining by other means; null stands for one without an address.
	void addParticipant(const std::shared_ptr<const Address> &address);

private:
	const std::weak_ptr<Core> mCore;
	const std::shared_ptr<Participant> mMe;
	const std::shared_ptr<const ConferenceParams> mParams;
	const std::shared_ptr<ChatRoom> mChatRoom;
	mutable std::mutex mMutex;
	std::list<std::shared_ptr<Participant>> mParticipants;
	bool mIn = true;
	bool mMicrophoneMuted = false;
	bool mRecording = false;
};

// A scheduled meeting.
class ConferenceInfo {
public:
	enum class State { New = 0, Updated = 1, Cancelled = 2 };

	std::string getSubject() const;
	void setSubject(const std::string &subject);
	std::shared_ptr<const Address> getUri() const;
	void setUri(const std::shared_ptr<const Address> &uri);
	State getState() const;
	void setState(State state);

private:
	mutable std::mutex mMutex;
	std::string mSubject;
	std::shared_ptr<const Address> mUri;
	State mState = State::New;
};

class ConferenceScheduler {
public:
	enum class State { Idle = 0, Error = 1, AllocationPending = 2, Ready = 3, Updating = 4 };
};

} // namespace kestrova
