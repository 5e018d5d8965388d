// Conferences and scheduled meetings of the telephony core stand-in. The core does not host or
// join conferences yet: these are the objects the program reads, made directly where needed.
#pragma once

#include "kestrova/participant.h"

#include <memory>
#include <mutex>
#include <string>

namespace kestrova {

class Address;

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

private:
	const std::shared_ptr<const Address> mAddress;
};

class Conference {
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
	std::shared_ptr<Participant> getMe() const;

private:
	const std::shared_ptr<Participant> mMe;
};

// A scheduled meeting.
class ConferenceInfo {
public:
	enum class State { New = 0, Updated = 1, Cancelled = 2 };

	std::string getSubject() const;
	void setSubject(const std::string &subject);
	std::shared_ptr<const Address> getUri() const;
	void setUri(const std::shared_ptr<const Address> &uri);

private:
	mutable std::mutex mMutex;
	std::string mSubject;
	std::shared_ptr<const Address> mUri;
};

class ConferenceScheduler {
public:
	enum class State { Idle = 0, Error = 1, AllocationPending = 2, Ready = 3, Updating = 4 };
};

} // namespace kestrova
