// A participant of a chat room or conference.
#pragma once

#include <atomic>
#include <memory>

namespace kestrova {

class Address;

class Participant {
public:
	enum class Role { Speaker = 0, Listener = 1, Unknown = 2 };

	explicit Participant(std::shared_ptr<const Address> address, bool admin = false);

	// Null for a participant known without an address.
	std::shared_ptr<const Address> getAddress() const;
	// Whether the participant administers its group chat room (may add, remove, promote and
	// rename); ChatRoom::setParticipantAdminStatus changes it.
	bool isAdmin() const;

private:
	friend class ChatRoom;
	friend struct ChatRoomAccess;
	const std::shared_ptr<const Address> mAddress;
	std::atomic<bool> mAdmin;
};

} // namespace kestrova
