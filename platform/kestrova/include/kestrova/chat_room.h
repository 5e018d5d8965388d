// Chat rooms of the telephony core stand-in.
#pragma once

#include <list>
#include <memory>
#include <mutex>

namespace kestrova {

class Address;
class Participant;

class ChatRoom {
public:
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

	// The remote participants (the local user is not among them), in the order they joined.
	std::list<std::shared_ptr<Participant>> getParticipants() const;
	// Adds a remote participant; null stands for one whose address is unknown.
	void addParticipant(const std::shared_ptr<const Address> &address);

private:
	mutable std::mutex mMutex;
	std::list<std::shared_ptr<Participant>> mParticipants;
};

} // namespace kestrova
